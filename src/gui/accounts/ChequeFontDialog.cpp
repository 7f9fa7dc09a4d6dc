/*
 * Asks for a font, either through the standard font dialog or, in tests, by taking the next queued
 * answer. A queued font is written into `font` and gives true; a queued cancel gives false and
 * leaves `font` as it was. Every call counts toward asked(), even when no dialog appears.
 * clearQueue() empties the queue and resets that count.
 */
#include "gui/accounts/ChequeFontDialog.h"

#include <QFontDialog>
#include <QList>

#include <optional>

namespace {
QList<std::optional<QFont>> &queue()
{
    static QList<std::optional<QFont>> q;
    return q;
}
int &askedCount()
{
    static int n = 0;
    return n;
}
} // namespace

bool ChequeFontDialog::choose(QWidget *parent, QFont &font)
{
    ++askedCount();
    if (!queue().isEmpty()) {
        const std::optional<QFont> answer = queue().takeFirst();
        if (answer)
            font = *answer;
        return answer.has_value();
    }
    if (qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER"))
        return false;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok)
        font = chosen;
    return ok;
}

void ChequeFontDialog::queueFont(const QFont &font)
{
    queue().append(font);
}

void ChequeFontDialog::queueCancel()
{
    queue().append(std::nullopt);
}

void ChequeFontDialog::clearQueue()
{
    queue().clear();
    askedCount() = 0;
}

int ChequeFontDialog::asked()
{
    return askedCount();
}
