// The logged-in and logged-out states of the main window: the login, the
// user's rights, the controls of an unlocked session, the menus and bars
// that follow options and rights, the page selector style and the users'
// windows (also the login window's "Add ADMIN").

#include "gui/shell/SessionControl.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/shell/AboutPage.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TAddUserForm.h"
#include "gui/shell/TChangePassForm.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/TUsersForm.h"
#include "gui/shell/YearGuard.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int kNoSelector = 5;

bool pointOfSaleSession()
{
    const AppState &state = appState();
    return state.CurUID != 0 && state.CurUKind == Users::PointOfSale;
}

} // namespace

SessionControl::SessionControl(TStoreForm &window, TDataFormSQL &data)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
{
    setObjectName(QStringLiteral("SessionControl"));
    m_usersForm = new TUsersForm(m_data, &window);
    m_addUserForm = new TAddUserForm(m_data, &window);
    m_changePassForm = new TChangePassForm(m_data, &window);

    connect(m_window.m_login, &TLogInForm::loginRequested, this,
            [this](const QString &name, const QString &password) { logIn(name, password); });
    connect(m_window.m_login, &TLogInForm::addAdminRequested, this,
            &SessionControl::addFirstAdministrator);

    QAction *users = m_window.m_actions->action(QStringLiteral("UsersAction"));
    m_window.m_actions->markReady(users);
    m_window.m_actions->setAllowed(users, false); // administrators only, from PassOk on
    connect(users, &QAction::triggered, this, &SessionControl::openUsersForm);

    QAction *changePass = m_window.m_actions->action(QStringLiteral("ChangePassAction"));
    m_window.m_actions->markReady(changePass);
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
    connect(m_addUserForm, &TAddUserForm::closed, this, &SessionControl::addUserFormClosed);
}

// -- login -------------------------------------------------------------

bool SessionControl::logIn(const QString &loginName, const QString &password)
{
    AppState &state = appState();
    // The name is looked up as a value, never as part of the statement.
    std::optional<Users::User> user;
    if (m_data.isOpen())
        user = Users::find(m_data, loginName);
    if (!user || !Users::passwordMatches(*user, password)) {
        // An unknown name and a wrong password get the same answer.
        state.CurUID = 0;
        MsgBox::error(m_window.m_login, TStoreForm::tr("Error in Username or Password"));
        m_window.m_login->showLoginFailed();
        return false;
    }

    try {
        m_user = *user;
        state.CurUID = user->UID;
        state.CurUKind = user->UKind;
        state.CurUserName = user->AName;
        PassOk(user->UKind == Users::Administrator, user->AName);
        m_window.m_login->hide();
        applyRights(*user);
        applyOptionsAfterLogin();
        state.SupervisorPassword = Users::supervisorPassword(m_data);
        CheckMenu();
        // The cashier starts on the sale screen, everybody else on page 5.
        m_window.GoTab(pointOfSaleSession() ? StorePages::POS : StorePages::About);
    } catch (...) {
        PassNotOK();
        return false;
    }
    return true;
}

void SessionControl::applyRights(const Users::User &user)
{
    const QVector<bool> pages = Users::visiblePages(user);
    for (int i = 0; i < StorePages::kCount; ++i)
        m_window.setPageVisible(i, pages.value(i));
}

// The options of the open year database are read again at every login,
// then the user's language right is applied.
void SessionControl::applyOptionsAfterLogin()
{
    // Loads the options of the open year and applies them (reports a
    // failure itself), then the user's own language right.
    m_window.optionsControl().LoadOptions();
    m_window.applyUserLanguage(m_user.Lang);
}

// -- sessions ----------------------------------------------------------

void SessionControl::PassOk(bool isAdmin, const QString &name)
{
    AppState &state = appState();
    m_loggedIn = true;
    state.IsAdminSession = isAdmin;
    const bool posUser = pointOfSaleSession();
    if (state.CurUID == 0) {
        // The automatic administrator session (no administrator yet) has
        // every right.
        m_user = Users::User();
        for (int i = 0; i < StorePages::kCount; ++i)
            m_window.setPageVisible(i, true);
    }

    m_window.m_note->show();
    m_window.m_actions->setSuspended(m_window.currentPage() == StorePages::POS);
    m_window.m_actions->action(QStringLiteral("OptAction"))->setVisible(isAdmin);
    m_window.m_menus->otherMenu()->menuAction()->setEnabled(isAdmin);
    m_window.m_actions->setAllowed(m_window.m_actions->action(QStringLiteral("UsersAction")),
                                   isAdmin);
    m_window.m_topBar->setVisible(m_window.m_showTopBarOption && state.CurUID != 0 && !posUser);
    m_window.m_topBar->logoutButton()->setVisible(!m_window.m_login->firstTimePanelShowing());
    m_window.m_loginButton->hide();
    m_userName = name;
    m_window.updateUserStatus();
    OldPass(true);
    m_window.setMainMenuShown(!posUser);
    TabShow(posUser ? kNoSelector : m_user.TabShow);
    emit m_window.session().loggedIn();
}

void SessionControl::PassNotOK()
{
    AppState &state = appState();
    m_loggedIn = false;
    m_window.m_actions->setSuspended(true);
    m_window.m_login->userEdit()->clear();
    m_window.m_login->passwordEdit()->setText(QStringLiteral("**"));
    state.IsAdminSession = false;
    state.CurUID = 0;
    state.CurUKind = 0;
    state.CurUserName.clear();
    m_user = Users::User();
    m_window.setMainMenuShown(false);
    m_window.m_topBar->hide();
    m_window.m_note->hide();
    // The users' windows belong to the session that ends.
    m_usersForm->hide();
    m_changePassForm->hide();
    if (!m_window.m_login->isVisible())
        m_addUserForm->hide();
    m_window.m_loginButton->show();
    m_window.m_loginButton->setFocus();
    if (!m_window.m_login->firstTimePanelShowing())
        m_window.m_login->showUserPanel();
    m_window.m_topBar->logoutButton()->hide();
    m_userName.clear();
    m_window.updateUserStatus();
    OldPass(false);
    m_window.m_login->present();
    emit m_window.session().loggedOut();
}

void SessionControl::refreshLoginPanel()
{
    const bool administrator = m_data.isOpen() && Users::hasAdministrator(m_data);
    if (administrator) {
        m_window.m_login->showUserPanel();
        if (m_loggedIn && appState().CurUID == 0) {
            // The automatic session was only for adding the first
            // administrator; this database has one, who logs in.
            PassNotOK();
        } else if (m_loggedIn && m_window.m_login->isVisible()) {
            // The session goes on in the database opened again.
            m_window.m_login->hide();
        }
    } else {
        m_window.m_login->showFirstTimePanel();
    }
}

void SessionControl::showLoginAgain()
{
    if (m_window.m_note->isHidden() && !m_window.m_login->isVisible())
        m_window.m_login->present();
}

// -- controls of an unlocked session -------------------------------------

void SessionControl::OldPass(bool flag)
{
    m_window.m_menus->otherMenu()->menuAction()->setVisible(flag);
    for (const auto &apply : std::as_const(m_advanced))
        apply(flag);
}

void SessionControl::addAdvancedControl(QWidget *widget)
{
    const QPointer<QWidget> guarded(widget);
    m_advanced.append([guarded](bool shown) {
        if (guarded)
            guarded->setVisible(shown);
    });
}

void SessionControl::addAdvancedControl(QAction *action)
{
    const QPointer<QAction> guarded(action);
    m_advanced.append([guarded](bool shown) {
        if (guarded)
            guarded->setVisible(shown);
    });
}

void SessionControl::addAdvancedControl(std::function<void(bool)> apply)
{
    m_advanced.append(std::move(apply));
}

// -- menus and bars ----------------------------------------------------

void SessionControl::CheckMenu()
{
    const AppState &state = appState();
    // The menu items of a page follow the page.
    for (int page : {StorePages::Purchase, StorePages::Sum, StorePages::ItemCode, StorePages::Store,
                     StorePages::Pay, StorePages::Credit, StorePages::Names, StorePages::Cash,
                     StorePages::Dept}) {
        for (QAction *action : m_window.m_actions->pageActions(page))
            action->setVisible(m_window.isPageVisible(page));
    }
    if (QMenu *invoices = m_window.m_menus->menu(QStringLiteral("InvoicesMenu")))
        invoices->menuAction()->setVisible(m_window.isPageVisible(StorePages::Purchase));

    // Only a user allowed both languages gets the language switch.
    const bool bothLanguages = state.CurUID == 0 || m_user.Lang == 0;
    m_window.m_topBar->languageButton()->setVisible(bothLanguages);
    m_window.m_about->languageButton()->setVisible(bothLanguages);
    if (QMenu *language = m_window.m_menus->menu(QStringLiteral("LanguageMenu")))
        language->menuAction()->setVisible(bothLanguages);

    m_window.setTopBarOption(options().isOn(QString::fromLatin1(OptKey::TopBar)));
    m_window.m_topBar->setVisible(m_loggedIn && m_window.m_showTopBarOption && state.CurUID != 0
                                  && !pointOfSaleSession());
    m_window.statusBar()->setVisible(options().isOn(QString::fromLatin1(OptKey::BottomBar)));

    for (const auto &check : std::as_const(m_menuChecks))
        check();
}

void SessionControl::TabShow(int style)
{
    m_tabShow = style >= 0 && style <= kNoSelector ? style : 0;
    switch (m_tabShow) {
    case 3:
        m_window.m_note->setTabPosition(QTabWidget::West);
        break;
    case 4:
        m_window.m_note->setTabPosition(QTabWidget::East);
        break;
    default:
        m_window.m_note->setTabPosition(QTabWidget::North);
        break;
    }
    m_window.m_note->setDocumentMode(m_tabShow == 1);
    m_window.m_note->setTabShape(m_tabShow == 2 ? QTabWidget::Triangular : QTabWidget::Rounded);
    m_window.m_note->tabBar()->setExpanding(false);
    // Without a selector the pages change through actions and shortcuts.
    m_window.m_note->tabBar()->setVisible(m_tabShow != kNoSelector);
}

void SessionControl::openUsersForm()
{
    if (!m_loggedIn || !appState().IsAdminSession)
        return;
    m_usersForm->show();
    m_usersForm->raise();
    m_usersForm->activateWindow();
}

void SessionControl::openAddUserForm(const QVector<bool> &rights, bool firstAdministrator)
{
    m_usersForm->hide();
    // While the login window is up nobody works in the program yet: the
    // user added is its first administrator.
    m_addUserForm->openNew(rights, firstAdministrator || m_window.m_login->isVisible());
}

void SessionControl::addFirstAdministrator()
{
    if (!m_data.isOpen()) {
        MsgBox::error(
            m_window.m_login,
            TStoreForm::tr(
                "No year database is open. Check the database options or restore a backup."));
        return;
    }
    // A past year is read-only, its users too.
    if (ShowCurYearErrorIfPast(m_window.m_login))
        return;
    if (Users::hasAdministrator(m_data)) {
        // Somebody added one meanwhile: he logs in.
        refreshLoginPanel();
        return;
    }
    openAddUserForm(QVector<bool>(Users::kPageCount, true), true);
}

void SessionControl::addUserFormClosed()
{
    // A first administrator takes effect through a new start.
    if (m_window.m_login->isVisible()) {
        m_window.restart();
        return;
    }
    const int saved = m_addUserForm->savedUid();
    m_usersForm->show();
    m_usersForm->reload(saved);
}
