/*
 * Guards changes to the data: a change is allowed only in the current year and, through
 * ConfirmByPassword, only after the supervisor password is typed the required number of times.
 * Both callbacks are optional: without showError nothing is shown, and without ask no password can
 * be entered.
 */
#include "core/shell/ChangeGuard.h"

#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QCoreApplication>

namespace ChangeGuard {

QString pastYearMessage()
{
    return QCoreApplication::translate("ChangeGuard",
                                       "You can change only the current year data!!!");
}

QString wrongPasswordMessage()
{
    return QStringLiteral("Password Error!!!!!!");
}

QString editText()
{
    return QCoreApplication::translate("ChangeGuard", "Password required 3 times to Edit");
}

bool yearAllowsChange(const ShowError &showError)
{
    if (appState().isCurrentYear())
        return true;
    if (showError)
        showError(pastYearMessage());
    return false;
}

bool ConfirmByPassword(const QString &text, const AskPassword &ask, const ShowError &showError,
                       int times)
{
    if (!yearAllowsChange(showError))
        return false;
    // A negative times reads the ConfPass option, clamped to 0..3 with 3 as fallback; a count of 0
    // asks nothing, so only the year check decides.
    const int n = times >= 0 ? times : std::clamp(options().number(OptKey::ConfPass, 3), 0, 3);
    for (int i = 1; i <= n; ++i) {
        const std::optional<QString> entry =
            ask ? ask(QStringLiteral("%1-Password  %2").arg(i).arg(text)) : std::nullopt;
        // Cancelling counts as a wrong entry.
        const std::optional<QString> &known = appState().SupervisorPassword;
        // One miss ends the question at once: no ask callback, no supervisor password known, or an
        // entry that differs all give the same error.
        if (!entry || !known || *entry != *known) {
            if (showError)
                showError(wrongPasswordMessage());
            return false;
        }
    }
    return true;
}

} // namespace ChangeGuard
