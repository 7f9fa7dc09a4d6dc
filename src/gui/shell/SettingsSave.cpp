/*
 * Writes the given option keys to the current year database through Options::saveKeys. A failure
 * is shown over the parent and gives false. Keys that this company or year does not keep are
 * reported in a notice, unless the caller turns that off.
 */
#include "gui/shell/SettingsSave.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/Options.h"
#include "gui/shell/MsgBox.h"

#include <QCoreApplication>
#include <QWidget>

namespace SettingsSave {

bool save(QWidget *parent, const QStringList &keys, bool tellNotKept)
{
    TDataFormSQL *data = TDataFormSQL::current();
    // No current database, a closed one or no keys all count as success without writing, so a
    // caller's OK goes on.
    if (!data || !data->isOpen() || keys.isEmpty())
        return true;
    const Options::Result result = options().saveKeys(*data, keys);
    if (!result.ok) {
        MsgBox::error(parent, result.message);
        return false;
    }
    // The notice is shown once for the whole save, however many keys were not kept.
    if (tellNotKept && !result.notKept.isEmpty())
        MsgBox::information(parent,
                            QCoreApplication::translate(
                                "SettingsSave",
                                "These settings apply now, but only the current year of the main "
                                "company keeps them: they are lost when the program closes or "
                                "another year is opened."));
    return true;
}

} // namespace SettingsSave
