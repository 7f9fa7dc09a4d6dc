#pragma once

#include "core/shell/Users.h"

#include <QList>
#include <QObject>
#include <QVector>

#include <functional>

class QAction;
class QWidget;
class TAddUserForm;
class TChangePassForm;
class TDataFormSQL;
class TStoreForm;
class TUsersForm;

// The logged-in and logged-out states of the main window: the login, the
// user's rights, the controls of an unlocked session, the menus and bars
// that follow options and rights, the page selector style and the users'
// windows. The main window owns it.
class SessionControl : public QObject
{
    Q_OBJECT
public:
    SessionControl(TStoreForm &window, TDataFormSQL &data);

    // The login of the login window: finds the user by login name, checks
    // the password and enters the logged-in state with the user's rights.
    bool logIn(const QString &loginName, const QString &password);
    void PassOk(bool isAdmin, const QString &name);
    void PassNotOK();
    bool isLoggedIn() const { return m_loggedIn; }
    // The name shown in the status bar while somebody is logged in.
    QString userName() const { return m_userName; }
    // The login window's panel follows the open database: the user panel
    // when it has an administrator, the first-time panel when it has none
    // or when no database is open. A session whose database is open again
    // hides the login window that a failed opening brought up.
    void refreshLoginPanel();
    // The login window again, from the main window's login button.
    void showLoginAgain();
    // The logged-in user (UID 0 when nobody, or the automatic session).
    const Users::User &currentUser() const { return m_user; }

    // Shows (true) or hides the controls kept for an unlocked session.
    void OldPass(bool flag);
    // Controls that OldPass shows and hides; a function receives the flag.
    void addAdvancedControl(QWidget *widget);
    void addAdvancedControl(QAction *action);
    void addAdvancedControl(std::function<void(bool)> apply);
    // Applies the options and the user's rights to menus and bars.
    void CheckMenu();
    // More work for CheckMenu (sub-pages that follow options, ...).
    void addMenuCheck(std::function<void()> check) { m_menuChecks.append(std::move(check)); }
    // Page selector style: 0 buttons, 1 flat buttons, 2 tabs, 3 tabs on the
    // left, 4 on the right, 5 none (pages change by actions only).
    void TabShow(int style);
    int tabShowStyle() const { return m_tabShow; }

    // The users' windows.
    TUsersForm *usersForm() const { return m_usersForm; }
    TAddUserForm *addUserForm() const { return m_addUserForm; }
    TChangePassForm *changePassForm() const { return m_changePassForm; }

private:
    void applyRights(const Users::User &user);
    void applyOptionsAfterLogin();
    void openUsersForm();
    void openAddUserForm(const QVector<bool> &rights, bool firstAdministrator);
    // "Add ADMIN" of the first-time panel: only into an open database of
    // the current year that has no administrator yet.
    void addFirstAdministrator();
    void addUserFormClosed();

    TStoreForm &m_window;
    TDataFormSQL &m_data;
    TUsersForm *m_usersForm = nullptr;
    TAddUserForm *m_addUserForm = nullptr;
    TChangePassForm *m_changePassForm = nullptr;
    Users::User m_user;
    int m_tabShow = 0;
    QList<std::function<void(bool)>> m_advanced;
    QList<std::function<void()>> m_menuChecks;
    bool m_loggedIn = false;
    QString m_userName;
};
