// The users' windows of the main window: the users window, the add/edit
// window (also the login window's "Add ADMIN") and the change of password.

#include "gui/shell/TStoreForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/TAddUserForm.h"
#include "gui/shell/TChangePassForm.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/TUsersForm.h"
#include "gui/shell/YearGuard.h"

#include <QAction>

void TStoreForm::wireSession()
{
    m_usersForm = new TUsersForm(m_data, this);
    m_addUserForm = new TAddUserForm(m_data, this);
    m_changePassForm = new TChangePassForm(m_data, this);

    connect(m_login, &TLogInForm::loginRequested, this,
            [this](const QString &name, const QString &password) { logIn(name, password); });
    connect(m_login, &TLogInForm::addAdminRequested, this, &TStoreForm::addFirstAdministrator);

    QAction *users = m_actions->action(QStringLiteral("UsersAction"));
    m_actions->markReady(users);
    m_actions->setAllowed(users, false); // administrators only, from PassOk on
    connect(users, &QAction::triggered, this, &TStoreForm::openUsersForm);

    QAction *changePass = m_actions->action(QStringLiteral("ChangePassAction"));
    m_actions->markReady(changePass);
    connect(changePass, &QAction::triggered, this, [this] {
        m_changePassForm->show();
        m_changePassForm->raise();
        m_changePassForm->activateWindow();
    });
    // The guard asks the supervisor's password as it is now.
    connect(m_changePassForm, &TChangePassForm::passwordChanged, this,
            [this] { appState().SupervisorPassword = Users::supervisorPassword(m_data); });

    connect(m_usersForm, &TUsersForm::addRequested, this,
            [this](const QVector<bool> &rights) { openAddUserForm(rights, false); });
    connect(m_usersForm, &TUsersForm::editRequested, this,
            [this](const Users::User &user, const QVector<bool> &rights) {
                m_usersForm->hide();
                m_addUserForm->openEdit(user, rights);
            });
    connect(m_addUserForm, &TAddUserForm::closed, this, &TStoreForm::addUserFormClosed);
}

void TStoreForm::openUsersForm()
{
    if (!m_loggedIn || !appState().IsAdminSession)
        return;
    m_usersForm->show();
    m_usersForm->raise();
    m_usersForm->activateWindow();
}

void TStoreForm::openAddUserForm(const QVector<bool> &rights, bool firstAdministrator)
{
    m_usersForm->hide();
    // While the login window is up nobody works in the program yet: the
    // user added is its first administrator.
    m_addUserForm->openNew(rights, firstAdministrator || m_login->isVisible());
}

void TStoreForm::addFirstAdministrator()
{
    if (!m_data.isOpen()) {
        MsgBox::error(
            m_login,
            tr("No year database is open. Check the database options or restore a backup."));
        return;
    }
    // A past year is read-only, its users too.
    if (ShowCurYearErrorIfPast(m_login))
        return;
    if (Users::hasAdministrator(m_data)) {
        // Somebody added one meanwhile: he logs in.
        refreshLoginPanel();
        return;
    }
    openAddUserForm(QVector<bool>(Users::kPageCount, true), true);
}

void TStoreForm::addUserFormClosed()
{
    // A first administrator takes effect through a new start.
    if (m_login->isVisible()) {
        restart();
        return;
    }
    const int saved = m_addUserForm->savedUid();
    m_usersForm->show();
    m_usersForm->reload(saved);
}
