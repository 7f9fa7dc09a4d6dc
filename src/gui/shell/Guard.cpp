/*
 * Asks for a password in an input box and passes the answer and an error display to
 * ChangeGuard::ConfirmByPassword, which makes the decision.
 */
#include "gui/shell/Guard.h"

#include "core/shell/ChangeGuard.h"
#include "core/shell/Password.h"
#include "gui/shell/MsgBox.h"

QString Guard::presetText()
{
    // A run of asterisks two characters longer than Password::kMaxLength, used as the preset text
    // of the password box.
    return QString(Password::kMaxLength + 2, u'*');
}

bool ConfirmByPassword(QWidget *parent, const QString &text)
{
    const auto ask = [parent](const QString &caption) -> std::optional<QString> {
        bool ok = false;
        const QString entry = MsgBox::inputText(parent, caption, caption, QLineEdit::Password,
                                                Guard::presetText(), &ok);
        // A cancelled box gives nullopt, so ChangeGuard can tell a cancel from an entered text.
        if (!ok)
            return std::nullopt;
        return entry;
    };
    const auto showError = [parent](const QString &message) { MsgBox::error(parent, message); };
    return ChangeGuard::ConfirmByPassword(text, ask, showError);
}
