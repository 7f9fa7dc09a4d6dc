/*
 * Answers the Session interface by passing each call on to the main window, its session and year
 * controls, or the application state. It is parented to the window and holds a reference to it.
 * Voucher opening and the cash caption go through optional callbacks.
 */
#include "gui/shell/StoreSessionDoors.h"

#include "core/shell/AppState.h"
#include "gui/shell/Guard.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/TChangePassForm.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/YearControl.h"
#include "gui/shell/YearGuard.h"

StoreSessionDoors::StoreSessionDoors(TStoreForm &window)
    : Session(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("StoreSessionDoors"));
}

const Users::User &StoreSessionDoors::user() const
{
    return m_window.sessionControl().currentUser();
}

bool StoreSessionDoors::isLoggedIn() const
{
    return m_window.sessionControl().isLoggedIn();
}

int StoreSessionDoors::year() const
{
    return appState().CurYear;
}

int StoreSessionDoors::company() const
{
    return m_window.yearControl().currentCompany();
}

bool StoreSessionDoors::isArabic() const
{
    return appState().IsArabic;
}

bool StoreSessionDoors::yearAllowsChange(QWidget *parent)
{
    // A change is allowed exactly when ShowCurYearErrorIfPast returns false.
    return !ShowCurYearErrorIfPast(parent);
}

bool StoreSessionDoors::confirmByPassword(QWidget *parent, const QString &text)
{
    return ConfirmByPassword(parent, text);
}

int StoreSessionDoors::currentPage() const
{
    return m_window.currentPage();
}

bool StoreSessionDoors::isPageVisible(int page) const
{
    return m_window.isPageVisible(page);
}

void StoreSessionDoors::goToPage(int page)
{
    m_window.GoTab(page);
}

void StoreSessionDoors::logOut()
{
    // Logging out takes the session control's own logged-out path.
    m_window.sessionControl().PassNotOK();
}

void StoreSessionDoors::showChangePassword()
{
    QWidget *form = m_window.sessionControl().changePassForm();
    // With no form nothing happens; otherwise the form is shown, raised and activated.
    if (!form)
        return;
    form->show();
    form->raise();
    form->activateWindow();
}

void StoreSessionDoors::setKeyboardLanguage(bool arabic)
{
    m_window.SetKeyBoardLanguage(arabic);
}

void StoreSessionDoors::setDocumentKind(int kind)
{
    m_window.appearance().setDocumentKind(kind);
}

void StoreSessionDoors::registerPagePanel(int page, QWidget *panel)
{
    m_window.appearance().registerPanel(page, panel);
}

void StoreSessionDoors::registerPanelWidth(const QString &key, QWidget *panel)
{
    m_window.appearance().registerWidthPanel(key, panel);
}

void StoreSessionDoors::openVoucher(Vouchers::Kind kind, int accountId, const QString &about)
{
    // When no callback is set, this request and the cash caption refresh do nothing.
    if (m_openVoucher)
        m_openVoucher(kind, accountId, about);
}

void StoreSessionDoors::refreshCashCaption()
{
    if (m_cashCaption)
        m_cashCaption();
}
