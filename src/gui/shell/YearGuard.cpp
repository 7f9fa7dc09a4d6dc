/*
 * Reports through an error box, and returns true, when ChangeGuard::yearAllowsChange refuses
 * changes.
 */
#include "gui/shell/YearGuard.h"

#include "core/shell/ChangeGuard.h"
#include "gui/shell/MsgBox.h"

bool ShowCurYearErrorIfPast(QWidget *parent)
{
    return !ChangeGuard::yearAllowsChange(
        [parent](const QString &message) { MsgBox::error(parent, message); });
}
