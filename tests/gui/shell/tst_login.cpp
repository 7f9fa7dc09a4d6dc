// Logging in and out: the login window's fields and button, the rights of
// the user on the pages, menus and bars, the page selector style and the
// controls of an unlocked session.

#include "UsersSupport.h"

#include "core/data/OptionsStore.h"
#include "core/shell/Options.h"
#include "gui/shell/AboutPage.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TAddUserForm.h"
#include "gui/shell/YearControl.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

using namespace UsersSupport;

namespace {
// The one message any rejected login shows, whatever the cause; failing rows expect exactly this
// text and nothing else, and passing rows expect it never appeared.
const QString kLoginError = QStringLiteral("Error in Username or Password");
// A login name in Arabic script, used both to create the user and to type at the login, so
// matching is checked beyond Latin letters; the expected person pairs it with " person", as with
// boss.
const QString kArabicName = QStringLiteral("أحمد");

// Builds one character per page index, from 0 up to StorePages::kCount - 1: '1' if the page is
// visible and '0' if not. A whole visibility state can then be compared at once; for example,
// "100001000000000" means only pages 0 and 5 show. The expected strings in this file all have
// fifteen characters.
QString visiblePages(const TStoreForm &w)
{
    QString flags;
    for (int i = 0; i < StorePages::kCount; ++i)
        flags += w.isPageVisible(i) ? u'1' : u'0';
    return flags;
}
} // namespace

// Each private slot is a Qt Test case, and a slot ending in _data supplies the rows for its
// partner. initTestCase_data adds global rows from TestDb::addEngines, which every test reads with
// QARVEL_FETCH_ENGINE, so each case runs once per engine row.
class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }
    void init();

    void login_data();
    void login();
    void typedLoginReplacesThePasswordField();
    void pointOfSaleUserSeesTheSalePageOnly_data();
    void pointOfSaleUserSeesTheSalePageOnly();
    void normalUserSeesThePagesOfHisRights();
    void administratorSeesEverything();
    void logoutReturnsToTheLoginWindow_data();
    void logoutReturnsToTheLoginWindow();
    void pageSelectorStyleFollowsTheUser_data();
    void pageSelectorStyleFollowsTheUser();
    void barsFollowTheOptions_data();
    void barsFollowTheOptions();
    void languageSwitchOnlyForBothLanguages();
    void supervisorPasswordIsTheEditPermissionHolders();
    void companySwitchKeepsTheLoginOfTheMainCompany_data();
    void companySwitchKeepsTheLoginOfTheMainCompany();
    void addAdminNeverWritesIntoAPastYear();
};

void TestLogin::initTestCase()
{
    // Set once, before any test builds a window; qputenv changes the process environment, so it
    // holds for every test that follows.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestLogin::init()
{
    // options() is shared by every test, so resetting it before each one keeps one test's option
    // changes from reaching the next.
    options().resetToDefaults();
}

void TestLogin::login_data()
{
    // Columns: the name and password typed, whether the login must succeed, and the person name
    // expected in appState and the status panel when it does.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("person");
    QTest::newRow("right name and password") << "boss"
                                             << "s3cret" << true << "boss person";
    QTest::newRow("wrong password") << "boss"
                                    << "s3creT" << false << "";
    // A trailing blank, like the one changed letter in the row above, must fail, so the password
    // is compared exactly.
    QTest::newRow("password with a blank more") << "boss"
                                                << "s3cret " << false << "";
    QTest::newRow("unknown name") << "nobody"
                                  << "s3cret" << false << "";
    // Quote-laden text in either field must be refused like any unknown name or wrong password,
    // and the Users table must still hold its two rows afterwards.
    QTest::newRow("injection in the name") << "x' or '1'="
                                           << "s3cret" << false << "";
    QTest::newRow("injection in the password") << "boss"
                                               << "' or 1=1--" << false << "";
    QTest::newRow("arabic login name")
        << kArabicName << QStringLiteral("سر١٢") << true << "أحمد person";
    QTest::newRow("arabic name, wrong password")
        << kArabicName << QStringLiteral("سر١") << false << "";
}

void TestLogin::login()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    QFETCH(QString, person);

    // addUser returns the new user's id, and a zero id counts as failure in the QVERIFY below.
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    const int boss = addUser(f, {"boss", "s3cret", Users::Administrator});
    // A Normal user whose rights string holds fifteen 1 fields, one per page.
    const int ahmad = addUser(
        f, {kArabicName, QStringLiteral("سر١٢"), Users::Normal, "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"});
    QVERIFY(boss && ahmad);
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    // Right after start the login window is up and nobody is logged in.
    QVERIFY(!w.sessionControl().isLoggedIn());
    // Clears the recorded message texts, so the checks below see only messages raised by this
    // login attempt.
    MsgBox::clearShown();

    loginThroughWindow(w, name, password);
    // loginThroughWindow lives in a helper, where a failed check only returns from the helper
    // itself; checking currentTestFailed stops this test too.
    if (QTest::currentTestFailed())
        return;

    auto *pass = w.loginForm()->findChild<QLineEdit *>("PEdit");
    QCOMPARE(w.sessionControl().isLoggedIn(), ok);
    if (ok) {
        // The expected values give CurUKind 0 for the administrator and 1 for the Normal user.
        QCOMPARE(appState().CurUID, name == "boss" ? boss : ahmad);
        QCOMPARE(appState().CurUKind, name == "boss" ? 0 : 1);
        QCOMPARE(appState().CurUserName, person);
        QCOMPARE(appState().IsAdminSession, name == "boss");
        QVERIFY(!w.loginForm()->isVisible());
        QVERIFY(w.note()->isVisible());
        QVERIFY(w.menuBar()->isVisible());
        QCOMPARE(w.currentPage(), int(StorePages::About));
        QVERIFY(!w.actions().isSuspended());
        // The status panel ends with seven blanks, "User: " and the person name, e.g. "
        // User: boss person".
        QVERIFY(w.findChild<QLabel *>("StatusPanel2")->text().endsWith("       User: " + person));
        QVERIFY(!MsgBox::shownTexts().contains(kLoginError));
    } else {
        // Both kinds of failure get the same message; the password is
        // selected for typing again.
        QCOMPARE(MsgBox::shownTexts(), QStringList{kLoginError});
        // A failed login leaves CurUID at 0 and no administrator session.
        QCOMPARE(appState().CurUID, 0);
        QVERIFY(!appState().IsAdminSession);
        QVERIFY(w.loginForm()->isVisible());
        QVERIFY(!w.note()->isVisible());
        QVERIFY(!w.menuBar()->isVisible());
        QVERIFY(w.actions().isSuspended());
        // The whole password is selected, so the next typing replaces it; the non-empty check
        // keeps this from passing trivially on an empty field.
        QCOMPARE(pass->selectedText(), pass->text());
        QVERIFY(!pass->text().isEmpty());
    }

    // The users are as they were.
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users")").toInt(), 2);
}

// As a user types: the name, Enter, the password, Enter; at start (the
// password field holds its placeholder) and after a wrong password.
void TestLogin::typedLoginReplacesThePasswordField()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "s3cret", Users::Administrator}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    auto *user = w.loginForm()->findChild<QLineEdit *>("UEdit");
    auto *pass = w.loginForm()->findChild<QLineEdit *>("PEdit");
    QVERIFY(user && pass);
    // Before any typing, the password field already holds text; the later successful login proves
    // that typed keys replace it rather than append to it.
    QVERIFY(!pass->text().isEmpty()); // the placeholder
    // Return in the name field must move focus to the password field. Keys are then sent to
    // whatever has focus, so a wrong focus would send the password elsewhere.
    const auto typeLogin = [&](const QString &password) {
        user->setFocus();
        user->clear();
        QTest::keyClicks(user, QStringLiteral("boss"));
        QTest::keyClick(user, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), pass);
        QTest::keyClicks(QApplication::focusWidget(), password);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    // A wrong password first, so the second attempt starts from the field state a failed login
    // leaves behind.
    typeLogin(QStringLiteral("wrong"));
    QVERIFY(!w.sessionControl().isLoggedIn());
    typeLogin(QStringLiteral("s3cret"));
    QVERIFY(w.sessionControl().isLoggedIn());
}

void TestLogin::pointOfSaleUserSeesTheSalePageOnly_data()
{
    // The stored rights range over all, none, empty and malformed text; the expected pages are the
    // same for every row, so a point-of-sale user's rights are ignored.
    QTest::addColumn<QString>("rights");
    QTest::newRow("every page in the rights") << "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;";
    QTest::newRow("no page in the rights") << "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;";
    QTest::newRow("empty rights") << "";
    QTest::newRow("garbage") << "x;1;1;yes";
}

void TestLogin::pointOfSaleUserSeesTheSalePageOnly()
{
    QFETCH(QString, rights);
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator}));
    // The stored page-selector style is 2, yet tabShowStyle reads 5 below, so this user's stored
    // style is overridden.
    QVERIFY(addUser(f, {"cashier", "2", Users::PointOfSale, rights, {}, /*tabShow*/ 2}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "cashier", "2");
    QVERIFY(w.sessionControl().isLoggedIn());

    // Only pages 0 and 5 show, and the current page is the sale page.
    QCOMPARE(visiblePages(w), QStringLiteral("100001000000000"));
    QCOMPARE(w.currentPage(), int(StorePages::POS));
    // No menu, no top bar, no page selector; the action list rests on the
    // sale page.
    QVERIFY(!w.menuBar()->isVisible());
    QVERIFY(!w.topBar()->isVisible());
    QCOMPARE(w.sessionControl().tabShowStyle(), 5);
    QVERIFY(!w.note()->tabBar()->isVisible());
    // The action list stays suspended even though this user is logged in.
    QVERIFY(w.actions().isSuspended());
    QVERIFY(!appState().IsAdminSession);
}

void TestLogin::normalUserSeesThePagesOfHisRights()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator}));
    // Fields 1, 3 and 7 are set. The expected string "010101010000000" shows those pages and also
    // page 5, whose field is 0.
    QVERIFY(addUser(f, {"clerk", "2", Users::Normal, "0;1;0;1;0;0;0;1;0;0;0;0;0;0;0;"}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "clerk", "2");
    QVERIFY(w.sessionControl().isLoggedIn());

    QCOMPARE(visiblePages(w), QStringLiteral("010101010000000"));
    QCOMPARE(w.currentPage(), int(StorePages::About));
    QVERIFY(w.menuBar()->isVisible());
    QVERIFY(w.topBar()->isVisible());
    // The menu items follow the pages.
    StoreActions &a = w.actions();
    // Actions are looked up by object name through StoreActions.
    QVERIFY(a["SaleAction"]->isVisible());
    QVERIFY(a["CodeAction"]->isVisible());
    QVERIFY(a["CrdAction"]->isVisible());
    QVERIFY(!a["SumAction"]->isVisible());
    QVERIFY(!a["StoreAction"]->isVisible());
    QVERIFY(!a["PayAction"]->isVisible());
    QVERIFY(!a["NamesAction"]->isVisible());
    QVERIFY(!a["CashAction"]->isVisible());
    QVERIFY(!a["DebitAction"]->isVisible());
    // Administrators' things stay out of reach.
    QVERIFY(!a["UsersAction"]->isEnabled());
    QVERIFY(!a["OptAction"]->isVisible());
    QVERIFY(!w.menus().otherMenu()->menuAction()->isEnabled());
    QVERIFY(a["ChangePassAction"]->isEnabled());

    // A shortcut to a page he may not see does nothing; one he may, works.
    QVERIFY(f.activate());
    // F5 leads to a page this user may not see, so the page stays About; F4 then moves to
    // ItemCode.
    QTest::keyClick(&w, Qt::Key_F5);
    QCOMPARE(w.currentPage(), int(StorePages::About));
    QTest::keyClick(&w, Qt::Key_F4);
    QCOMPARE(w.currentPage(), int(StorePages::ItemCode));
}

void TestLogin::administratorSeesEverything()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    // An administrator's stored rights do not matter.
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator, "0;0;0;"}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QCOMPARE(visiblePages(w), QStringLiteral("111111111111111"));
    QVERIFY(w.actions()["UsersAction"]->isEnabled());
    QVERIFY(w.actions()["OptAction"]->isVisible());
    QVERIFY(w.menus().otherMenu()->menuAction()->isEnabled());
    QVERIFY(w.menus().otherMenu()->menuAction()->isVisible());
    QVERIFY(appState().IsAdminSession);
}

void TestLogin::logoutReturnsToTheLoginWindow_data()
{
    // Three ways to log out, each expected to reach the same state.
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+F1") << "ctrl+f1";
    QTest::newRow("logout button") << "button";
    QTest::newRow("lock") << "lock";
}

void TestLogin::logoutReturnsToTheLoginWindow()
{
    QFETCH(QString, how);
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(addUser(f, {"clerk", "2", Users::Normal, "0;0;1;"}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();

    // A control of an unlocked session comes and goes with the login.
    auto *costButton = new QPushButton(w.page(StorePages::ItemCode));
    w.sessionControl().addAdvancedControl(costButton);
    bool advanced = false;
    // The callback form of addAdvancedControl receives true on login and false on logout.
    w.sessionControl().addAdvancedControl([&advanced](bool on) { advanced = on; });

    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(!costButton->isHidden());
    QVERIFY(advanced);

    if (how == "ctrl+f1") {
        QVERIFY(f.activate());
        QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
    } else if (how == "button") {
        QTest::mouseClick(w.topBar()->logoutButton(), Qt::LeftButton);
    } else {
        w.menus().lockItem()->trigger();
    }

    QVERIFY(!w.sessionControl().isLoggedIn());
    QCOMPARE(appState().CurUID, 0);
    QVERIFY(!appState().IsAdminSession);
    QVERIFY(!w.note()->isVisible());
    QVERIFY(!w.topBar()->isVisible());
    QVERIFY(!w.menuBar()->isVisible());
    QVERIFY(w.actions().isSuspended());
    QVERIFY(w.loginForm()->isVisible());
    // An administrator exists in this database, so logout shows the ordinary login panel, not the
    // first-time one.
    QVERIFY(!w.loginForm()->firstTimePanelShowing());
    QCOMPARE(w.loginForm()->userEdit()->text(), QString());
    // The password field holds two characters after logout, so it is not the one-character
    // password typed before.
    QCOMPARE(w.loginForm()->passwordEdit()->text().size(), 2);
    QVERIFY(costButton->isHidden());
    QVERIFY(!advanced);
    QVERIFY(!w.menus().otherMenu()->menuAction()->isVisible());

    // The next user gets his own rights, not those of the last one.
    loginThroughWindow(w, "clerk", "2");
    QVERIFY(w.sessionControl().isLoggedIn());
    // Rights "0;0;1;" set page 2; page 5 shows as well, as for the other Normal users, and nothing
    // remains from boss's pages.
    QCOMPARE(visiblePages(w), QStringLiteral("001001000000000"));
    QCOMPARE(appState().CurUserName, QStringLiteral("clerk person"));
    QVERIFY(!w.actions()["UsersAction"]->isEnabled());
}

void TestLogin::pageSelectorStyleFollowsTheUser_data()
{
    // Each stored style number maps to a tab position and to whether the selector bar shows: 3
    // puts it West, 4 East, and 5 hides it.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("selector");
    QTest::newRow("buttons") << 0 << int(QTabWidget::North) << true;
    QTest::newRow("flat buttons") << 1 << int(QTabWidget::North) << true;
    QTest::newRow("tabs") << 2 << int(QTabWidget::North) << true;
    QTest::newRow("left") << 3 << int(QTabWidget::West) << true;
    QTest::newRow("right") << 4 << int(QTabWidget::East) << true;
    QTest::newRow("none") << 5 << int(QTabWidget::North) << false;
}

void TestLogin::pageSelectorStyleFollowsTheUser()
{
    QFETCH(int, style);
    QFETCH(int, position);
    QFETCH(bool, selector);
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    // The style is stored in the user's record and applied at login.
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator, {}, {}, style}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QCOMPARE(w.sessionControl().tabShowStyle(), style);
    QCOMPARE(int(w.note()->tabPosition()), position);
    QCOMPARE(w.note()->tabBar()->isVisible(), selector);
    // Without a selector the pages still change by shortcut.
    QVERIFY(f.activate());
    // Even with style 5, where the selector is hidden, F4 still reaches ItemCode.
    QTest::keyClick(&w, Qt::Key_F4);
    QCOMPARE(w.currentPage(), int(StorePages::ItemCode));
}

void TestLogin::barsFollowTheOptions_data()
{
    QTest::addColumn<QString>("topBar");
    QTest::addColumn<QString>("bottomBar");
    QTest::newRow("both on") << "True"
                             << "True";
    QTest::newRow("top bar off") << "False"
                                 << "True";
    QTest::newRow("bottom bar off") << "True"
                                    << "False";
}

void TestLogin::barsFollowTheOptions()
{
    QFETCH(QString, topBar);
    QFETCH(QString, bottomBar);
    QARVEL_FETCH_ENGINE(engine);
    if (engine != DbEngine::SQLite)
        QSKIP("the general options travel only with the main company's databases");
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(addUser(f, {"cashier", "2", Users::PointOfSale}));
    QVERIFY(f.start());
    {
        // Another workstation changes the options meanwhile; the login
        // reads them again.
        TDataFormSQL own;
        QVERIFY(own.OpenDB(f.yearParams()));
        OptionsStore store(own);
        QVERIFY(store.save(OptKey::TopBar, topBar));
        QVERIFY(store.save(OptKey::BottomBar, bottomBar));
    }
    TStoreForm &w = f.window();
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QCOMPARE(w.topBar()->isVisible(), topBar == "True");
    QCOMPARE(w.statusBar()->isVisible(), bottomBar == "True");

    // Never a top bar for the cashier.
    w.sessionControl().PassNotOK();
    loginThroughWindow(w, "cashier", "2");
    QVERIFY(w.sessionControl().isLoggedIn());
    // The cashier gets no top bar even when the option allows it, while the status bar follows the
    // option for both users.
    QVERIFY(!w.topBar()->isVisible());
    QCOMPARE(w.statusBar()->isVisible(), bottomBar == "True");
}

void TestLogin::languageSwitchOnlyForBothLanguages()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    // The user stored with lang 0 gets the language button and menu; the one with lang 1 below
    // does not.
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator, {}, {}, 0, /*lang*/ 0}));
    QVERIFY(addUser(f, {"arab", "2", Users::Normal, "1;1;", {}, 0, /*lang*/ 1}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    // The menu is fetched once, and the same object is checked after each of the two logins.
    QMenu *language = w.menus().menu("LanguageMenu");

    loginThroughWindow(w, "arab", "2");
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(w.topBar()->isVisible());
    QVERIFY(!w.topBar()->languageButton()->isVisible());
    QVERIFY(!language->menuAction()->isVisible());

    w.sessionControl().PassNotOK();
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(w.topBar()->languageButton()->isVisible());
    QVERIFY(language->menuAction()->isVisible());
}

void TestLogin::supervisorPasswordIsTheEditPermissionHolders()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "bosspw", Users::Administrator}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "boss", "bosspw");
    // With no EditPermission user yet, the supervisor password after login equals the
    // administrator's.
    QCOMPARE(appState().SupervisorPassword.value_or(QString()), QStringLiteral("bosspw"));

    // Loaded again at every login.
    QVERIFY(addUser(f, {"keeper", "guard1", Users::EditPermission, "1;"}));
    w.sessionControl().PassNotOK();
    QVERIFY(appState().SupervisorPassword == QStringLiteral("bosspw"));
    loginThroughWindow(w, "boss", "bosspw");
    QVERIFY(w.sessionControl().isLoggedIn());
    QCOMPARE(appState().SupervisorPassword.value_or(QString()), QStringLiteral("guard1"));
}

void TestLogin::companySwitchKeepsTheLoginOfTheMainCompany_data()
{
    // The row decides whether the question about creating the branch's missing year is answered
    // Yes or No.
    QTest::addColumn<bool>("create");
    QTest::newRow("branch year declined") << false;
    QTest::newRow("branch year created") << true;
}

void TestLogin::companySwitchKeepsTheLoginOfTheMainCompany()
{
    QFETCH(bool, create);
    QARVEL_FETCH_ENGINE(engine);
    if (engine != DbEngine::SQLite)
        QSKIP("fixed company prefixes: embedded engine only");
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(!w.loginForm()->isVisible());

    // Ctrl+2: the branch has no year database.
    MsgBox::queueAnswer(create ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(f.activate());
    QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
    // An empty queue shows the queued answer was consumed, so the question was asked.
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    // The company becomes 2 only when the branch year was created; declining stays on company 1
    // with its database still open.
    QCOMPARE(w.yearControl().currentCompany(), create ? 2 : 1);
    QVERIFY(f.data().isOpen());
    // The session goes on; nothing pops up over it.
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(!w.loginForm()->isVisible());
    // The new branch database has no administrator yet.
    QCOMPARE(w.loginForm()->firstTimePanelShowing(), create);

    // Ctrl+1, then log out: the main company's users log in again.
    QVERIFY(f.activate());
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    // Ctrl+1 reopens the same year database the fixture created for the main company.
    QCOMPARE(f.data().params().database, f.yearParams().database);
    w.sessionControl().PassNotOK();
    QVERIFY(w.loginForm()->isVisible());
    QVERIFY(!w.loginForm()->firstTimePanelShowing());
    QVERIFY(w.loginForm()->userEdit()->isVisible());
    MsgBox::clearShown();
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    // Logging back in to the main company raises no message, in particular no login error.
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TestLogin::addAdminNeverWritesIntoAPastYear()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    // The past year is created first, with one Address row and no users.
    QVERIFY(f.createYear(StoreFixture::kYear - 1)); // nobody in it
    QVERIFY(f.exec(QStringLiteral(R"(INSERT INTO "Address" ("AName") VALUES ('old person'))"), {},
                   StoreFixture::kYear - 1));
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    QVERIFY(!w.loginForm()->firstTimePanelShowing());
    loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());

    // The past year has no administrator: its login window shows the
    // first-time panel.
    QComboBox *years = w.topBar()->yearList();
    const int past = years->findText(QString::number(StoreFixture::kYear - 1));
    QVERIFY(past >= 0);
    years->setCurrentIndex(past);
    // setCurrentIndex does not emit activated, which QComboBox sends only on user choice, so it is
    // emitted by hand to switch the year.
    emit years->activated(past);
    QCOMPARE(appState().CurYear, StoreFixture::kYear - 1);
    w.sessionControl().PassNotOK();
    QVERIFY(w.loginForm()->isVisible());
    QVERIFY(w.loginForm()->firstTimePanelShowing());

    // Counts the rows of a table in the past year's database.
    const auto count = [&f](const char *table) {
        return f
            .scalar(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)),
                    StoreFixture::kYear - 1)
            .toInt();
    };
    // The Address count before the attempts, compared again at the end.
    const int accounts = count("Address");
    MsgBox::clearShown();
    click(w.loginForm(), "AddAdminBtn");
    QCOMPARE(MsgBox::shownTexts(),
             QStringList{QStringLiteral("You can change only the current year data!!!")});
    QVERIFY(!w.sessionControl().addUserForm()->isVisible());
    // The past-year refusal is shown over the login window, not behind it.
    QCOMPARE(MsgBox::lastOwner(), static_cast<QWidget *>(w.loginForm()));

    // Nor does the add-user window itself write into a past year.
    w.sessionControl().addUserForm()->openNew(QVector<bool>(Users::kPageCount, true), true);
    auto *form = w.sessionControl().addUserForm();
    MsgBox::clearShown();
    // One input is queued for the name prompt; the count stays 1 below, which shows the prompt
    // never appeared.
    MsgBox::queueInput(QStringLiteral("new person"));
    click(form, "AddNameBtn");
    QCOMPARE(MsgBox::shownTexts(),
             QStringList{QStringLiteral("You can change only the current year data!!!")});
    QCOMPARE(MsgBox::queuedInputs(), 1); // not even asked
    // Drops the unused input so that no later prompt consumes it.
    MsgBox::clearQueues();
    auto *account = form->findChild<QComboBox *>("UserCB");
    QVERIFY(account && account->count() > 0);
    account->setCurrentIndex(0);
    retype(form->findChild<QLineEdit *>("UNameEd"), "adm2");
    retype(form->findChild<QLineEdit *>("PassEd"), "9");
    retype(form->findChild<QLineEdit *>("Pass2Ed"), "9");
    MsgBox::clearShown();
    click(form, "SaveBtn");
    QCOMPARE(MsgBox::shownTexts(),
             QStringList{QStringLiteral("You can change only the current year data!!!")});
    // No user, no new account and no launch reached the past year.
    QCOMPARE(count("Users"), 0);
    QCOMPARE(count("Address"), accounts);
    QVERIFY(f.launches.isEmpty());
    // Closes the add-user window, leaving nothing open after the test.
    form->reject();
}

// QTEST_MAIN supplies main and the application object, and the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
