// The users' windows: the first administrator from the login window, the
// users window with its rights list, adding, editing and deleting users,
// and the change of one's own password.

#include "UsersSupport.h"

#include "core/shell/Options.h"
#include "core/shell/Password.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/TAddUserForm.h"
#include "gui/shell/TChangePassForm.h"
#include "gui/shell/TUsersForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

using namespace UsersSupport;

namespace {
// Exact message that duplicateLoginNameIsRefused expects when the login name is already in use. It
// is compared as a whole string, so any change to the form's wording must be made here as well.
const QString kNameTaken = QStringLiteral("اسم المستخدم موجود مسبقاً");
// Exact message expected for every row of incompletePasswordsAreRefused_data: passwords that
// differ, empty passwords, or an empty login name.
const QString kBadData = QStringLiteral("خطأ في البيانات المدخلة");

// Looks a widget up by its objectName with findChild, which searches all descendants; the result
// is null when no child has both that name and that type.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// One rights list, inside the users form held by the session control, is refilled for whichever
// user row is selected.
QListWidget *rightsList(TStoreForm &w)
{
    return child<QListWidget>(w.sessionControl().usersForm(), "RightsList");
}

// Builds one character per row: '1' if the item is fully checked, '0' otherwise. For example, the
// clerk's stored "0;1;0;0;0;1;0;0;0;0;0;0;0;0;0;" reads back as "010001000000000".
QString checks(QListWidget *list)
{
    QString flags;
    for (int i = 0; i < list->count(); ++i)
        flags += list->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
    return flags;
}

// Marks '1' where the item lacks Qt::ItemIsUserCheckable, so the user cannot tick it.
// "000001000000000" means only page 5 is locked.
QString lockedPages(QListWidget *list)
{
    QString flags;
    for (int i = 0; i < list->count(); ++i)
        flags += list->item(i)->flags().testFlag(Qt::ItemIsUserCheckable) ? u'0' : u'1';
    return flags;
}

// Matches the exact text of column 0, the login name. Selecting the row is what refills the rights
// list and the detail fields for that user.
void selectRow(TStoreForm &w, const QString &loginName)
{
    auto *grid = child<QTableWidget>(w.sessionControl().usersForm(), "UsersGrd");
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, 0)->text() == loginName) {
            grid->selectRow(row);
            return;
        }
    // QFAIL returns only from this helper. The caller goes on with whatever row was selected
    // before.
    QFAIL(qPrintable("no row for " + loginName));
}

// Clicks a radio button on its indicator.
void choose(QRadioButton *radio)
{
    QVERIFY(radio);
    // Clicks six pixels in from the left edge at half height, so the click lands on the indicator
    // and not the label. The check after it proves the click took.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
    QVERIFY(radio->isChecked());
}

// Presses Space on a page of the rights list, as a user ticks it.
void toggle(QListWidget *list, int page)
{
    // Focus and the current row must be set first, because Space acts on the current item of the
    // focused list.
    list->setFocus();
    list->setCurrentRow(page);
    QTest::keyClick(list->viewport(), Qt::Key_Space);
}

// Fills the add/edit window: a new account through "Add Name", the login
// name and the passwords.
void fillNewUser(TAddUserForm *form, const QString &account, const QString &loginName,
                 const QString &password, const QString &repeat)
{
    // The account name is queued before the click, because the prompt behind AddNameBtn takes its
    // answer while the click is being handled. The QCOMPARE below confirms the name reached the
    // combo box.
    MsgBox::queueInput(account);
    click(form, "AddNameBtn");
    // A failed compare returns from this helper only, which is why callers check
    // QTest::currentTestFailed before going on.
    QCOMPARE(child<QComboBox>(form, "UserCB")->currentText(), account);
    retype(child<QLineEdit>(form, "UNameEd"), loginName);
    retype(child<QLineEdit>(form, "PassEd"), password);
    retype(child<QLineEdit>(form, "Pass2Ed"), repeat);
}
} // namespace

// Each test builds its own StoreFixture for the engine row it runs under. m_boss and m_clerk hold
// the UIDs set by startWithUsersWindow.
class TestUsersWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Global data: every test function runs once for each engine row that addEngines adds.
    void initTestCase_data() { TestDb::addEngines(); }
    void init();

    void firstAdministratorFromTheLoginWindowRestarts();
    void cancellingTheFirstAdministratorRestartsToo();
    void usersWindowIsForAdministratorsOnly();
    void usersListAndRights();
    void tickingAPageWritesTheRightsString();
    void deletingTheNewestUserReusesItsNumber();
    void duplicateLoginNameIsRefused();
    void incompletePasswordsAreRefused_data();
    void incompletePasswordsAreRefused();
    void editKeepsAccountAndLoginName();
    void changeOwnPassword();

private:
    // Adds an administrator "boss" and a normal "clerk" to the year, starts
    // and logs in as boss with the users window open.
    bool startWithUsersWindow(StoreFixture &f);
    // UID returned by addUser. A value of 0 is treated as failure by startWithUsersWindow.
    int m_boss = 0;
    int m_clerk = 0;
};

void TestUsersWindow::initTestCase()
{
    // Set once here so it holds for every test function and every engine row.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestUsersWindow::init()
{
    // Resets the options before every test, so one test's option changes cannot reach the next.
    options().resetToDefaults();
}

bool TestUsersWindow::startWithUsersWindow(StoreFixture &f)
{
    m_boss = addUser(f, {"boss", "b1", Users::Administrator});
    // The rights string holds one semicolon-terminated flag per page, 15 in all. Here pages 1 and
    // 5 are ticked.
    m_clerk = addUser(f, {"clerk", "c1", Users::Normal, "0;1;0;0;0;1;0;0;0;0;0;0;0;0;0;"});
    // Short-circuits: the window is started only if both users were added.
    if (!m_boss || !m_clerk || !f.start())
        return false;
    loginThroughWindow(f.window(), "boss", "b1");
    if (!f.window().sessionControl().isLoggedIn())
        return false;
    // Opens the users window through the same action a user would. The visibility check reports
    // whether the administrator check let it open.
    f.window().actions()["UsersAction"]->trigger();
    return f.window().sessionControl().usersForm()->isVisible();
}

void TestUsersWindow::firstAdministratorFromTheLoginWindowRestarts()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    // A year with no users makes the login window show the first-time panel.
    QVERIFY(w.loginForm()->firstTimePanelShowing());

    click(w.loginForm(), "AddAdminBtn");
    TAddUserForm *form = w.sessionControl().addUserForm();
    QVERIFY(form->isVisible());
    QVERIFY(form->isNewUser());
    // The kind is fixed at administrator.
    QVERIFY(child<QRadioButton>(form, "UKind0")->isChecked());
    QVERIFY(!child<QGroupBox>(form, "UKindRG")->isEnabled());
    // For a new user the change-password box starts ticked, so the password fields take part in
    // the save.
    QVERIFY(child<QCheckBox>(form, "ChangePassChk")->isChecked());
    QVERIFY(child<QLineEdit>(form, "UNameEd")->isEnabled());

    fillNewUser(form, QStringLiteral("المدير العام"), "chief", "pw123", "pw123");
    if (QTest::currentTestFailed())
        return;
    // No launch is recorded yet, so the launch checked later can only come from the save.
    QVERIFY(f.launches.isEmpty());
    click(form, "SaveBtn");

    // The new UID is not known in advance, so it is found by login name.
    const QVariant uid = f.scalar(R"(SELECT "UID" FROM "Users" WHERE "UName" = 'chief')");
    QVERIFY(uid.isValid());
    const auto chief = readUser(f, uid.toInt());
    QVERIFY(chief);
    QCOMPARE(chief->UKind, int(Users::Administrator));
    QCOMPARE(chief->password, QStringLiteral("pw123"));
    QCOMPARE(chief->AName, QStringLiteral("المدير العام"));
    // An administrator is stored with all 15 pages ticked.
    QCOMPARE(chief->options, QStringLiteral("1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"));
    // The new administrator takes effect through a new start.
    QCOMPARE(f.launches, QStringList{QCoreApplication::applicationFilePath()});
    QVERIFY(appState().Restarting);
    QVERIFY(!w.isVisible());

    // Cleared so this second start does not count the earlier launch. The first-time panel is gone
    // now because the Users table is no longer empty.
    f.launches.clear();
    QVERIFY(f.start());
    QVERIFY(!f.window().loginForm()->firstTimePanelShowing());
    loginThroughWindow(f.window(), "chief", "pw123");
    QVERIFY(f.window().sessionControl().isLoggedIn());
    QVERIFY(appState().IsAdminSession);
}

void TestUsersWindow::cancellingTheFirstAdministratorRestartsToo()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(f.start());
    click(f.window().loginForm(), "AddAdminBtn");
    QVERIFY(f.window().sessionControl().addUserForm()->isVisible());
    click(f.window().sessionControl().addUserForm(), "CancelBtn");
    // Cancelling writes no user, yet still asks for one relaunch.
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users")").toInt(), 0);
    QCOMPARE(f.launches.size(), 1);
}

void TestUsersWindow::usersWindowIsForAdministratorsOnly()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "b1", Users::Administrator}));
    // The clerk has every page ticked, yet the users action below stays disabled, so page rights
    // alone do not open the users window.
    QVERIFY(addUser(f, {"clerk", "c1", Users::Normal, "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "clerk", "c1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QAction *users = w.actions()["UsersAction"];
    QVERIFY(!users->isEnabled());
    // Fired directly as well, to show the window stays shut even when the action is triggered.
    users->trigger();
    QVERIFY(!w.sessionControl().usersForm()->isVisible());

    // PassNotOK ends the session, after which the login window accepts another user.
    w.sessionControl().PassNotOK();
    loginThroughWindow(w, "boss", "b1");
    QVERIFY(users->isEnabled());
    users->trigger();
    QVERIFY(w.sessionControl().usersForm()->isVisible());
    // Logging out closes it.
    w.sessionControl().PassNotOK();
    QVERIFY(!w.sessionControl().usersForm()->isVisible());
}

void TestUsersWindow::usersListAndRights()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(
        addUser(f, {"cashier", "p1", Users::PointOfSale, "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;", {}, 2}));
    QVERIFY(startWithUsersWindow(f));
    TStoreForm &w = f.window();
    TUsersForm *users = w.sessionControl().usersForm();
    QCOMPARE(users->windowTitle(), QStringLiteral("System Users"));

    auto *grid = child<QTableWidget>(users, "UsersGrd");
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Login Name"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Admin"));
    // Three rows: cashier, boss and clerk.
    QCOMPARE(grid->rowCount(), 3);
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + "=" + grid->item(r, 1)->text();
    QCOMPARE(rows, (QStringList{"cashier=No", "boss=Yes", "clerk=No"}));

    QListWidget *list = rightsList(w);
    QCOMPARE(list->count(), 15);
    QCOMPARE(list->item(3)->text(), QStringLiteral("Codes"));
    QCOMPARE(list->item(11)->text(), QStringLiteral("Cash"));

    selectRow(w, "boss");
    // An administrator shows every page ticked and every page locked.
    QCOMPARE(checks(list), QStringLiteral("111111111111111"));
    QCOMPARE(lockedPages(list), QStringLiteral("111111111111111"));
    QCOMPARE(child<QLabel>(users, "ANameLB")->text(), QStringLiteral("boss person"));

    selectRow(w, "cashier");
    // The cashier is stored with all 15 flags set but shows only page 0 ticked, with every page
    // locked. The list shows rights that follow the point-of-sale kind, not the stored string.
    QCOMPARE(checks(list), QStringLiteral("100000000000000"));
    QCOMPARE(lockedPages(list), QStringLiteral("111111111111111"));
    QCOMPARE(child<QLineEdit>(users, "TabShowView")->text(), QStringLiteral("None"));
    QCOMPARE(child<QLineEdit>(users, "KindView")->text(), QStringLiteral("Point of Sale POS"));

    selectRow(w, "clerk");
    // Follows the clerk's stored string "0;1;0;0;0;1;…".
    QCOMPARE(checks(list), QStringLiteral("010001000000000"));
    // Only page 5 is locked for a normal user; it is the about page, which cannot be taken away.
    QCOMPARE(lockedPages(list), QStringLiteral("000001000000000"));
    QCOMPARE(child<QLineEdit>(users, "KindView")->text(), QStringLiteral("Normal"));
    QCOMPARE(child<QLineEdit>(users, "TabShowView")->text(), QStringLiteral("Buttons"));

    QVERIFY(child<QPushButton>(users, "PrintPassBtn")->isEnabled());
}

void TestUsersWindow::tickingAPageWritesTheRightsString()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(startWithUsersWindow(f));
    TStoreForm &w = f.window();
    QListWidget *list = rightsList(w);
    selectRow(w, "clerk");

    const auto rightsOf = [&f](int uid) {
        return f
            .scalar(QStringLiteral(R"(SELECT "options" FROM "Users" WHERE "UID" = %1)").arg(uid))
            .toString();
    };
    // Takes the clerk from "0;1;0;0;0;1;…" to "0;1;0;1;0;1;…". The toggle is written to the
    // database at once, with no save button.
    toggle(list, 3);
    QCOMPARE(rightsOf(m_clerk), QStringLiteral("0;1;0;1;0;1;0;0;0;0;0;0;0;0;0;"));
    // Unticking page 1 gives "0;0;0;1;0;1;…".
    toggle(list, 1);
    QCOMPARE(rightsOf(m_clerk), QStringLiteral("0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;"));
    // The list shows what was written, on the same user.
    QCOMPARE(checks(list), QStringLiteral("000101000000000"));
    // Row 1 is the clerk (row 0 is boss), so the refresh after writing keeps the same user
    // selected.
    QCOMPARE(child<QTableWidget>(w.sessionControl().usersForm(), "UsersGrd")->currentRow(), 1);

    // The about page and an administrator's pages cannot be taken away.
    toggle(list, 5);
    // Page 5 is locked, so Space leaves the string unchanged.
    QCOMPARE(rightsOf(m_clerk), QStringLiteral("0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;"));
    // Boss's rights are captured as they stand, so the check does not depend on how administrator
    // rights are stored.
    const QString bossRights = rightsOf(m_boss);
    selectRow(w, "boss");
    toggle(list, 2);
    QCOMPARE(rightsOf(m_boss), bossRights);

    // The clerk's next login follows the new rights.
    w.sessionControl().PassNotOK();
    // Page visibility is worked out at login, so the new rights show only after the clerk logs in
    // again.
    loginThroughWindow(w, "clerk", "c1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(w.isPageVisible(3));
    QVERIFY(!w.isPageVisible(1));
}

void TestUsersWindow::deletingTheNewestUserReusesItsNumber()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(startWithUsersWindow(f));
    // Added behind the open window's back, which is why reload is needed before the user appears
    // in the grid.
    const int newest = addUser(f, {"temp", "t1", Users::Normal});
    QVERIFY(newest > m_clerk);
    TStoreForm &w = f.window();
    TUsersForm *users = w.sessionControl().usersForm();
    users->reload();

    // Answering No keeps the user.
    selectRow(w, "temp");
    // Cleared so shownTexts holds only this delete's question.
    MsgBox::clearShown();
    // The answer is queued before the click that asks the question.
    MsgBox::queueAnswer(QMessageBox::No);
    click(users, "DelBtn");
    // Ties the static deleteQuestion text to what the button actually shows.
    QCOMPARE(MsgBox::shownTexts(), QStringList{TUsersForm::deleteQuestion("temp")});
    QVERIFY(
        MsgBox::shownTexts().first().startsWith(QStringLiteral("هل أنت متأكد من حذف المستخدم")));
    // Three users remain: boss, clerk and temp.
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users")").toInt(), 3);

    MsgBox::queueAnswer(QMessageBox::Yes);
    click(users, "DelBtn");
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users")").toInt(), 2);
    QCOMPARE(child<QTableWidget>(users, "UsersGrd")->rowCount(), 2);

    // Adding hides the users window while the add form is open, and it comes back after the save.
    click(users, "AddBtn");
    TAddUserForm *form = w.sessionControl().addUserForm();
    QVERIFY(form->isVisible());
    QVERIFY(!users->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Add New User"));
    QVERIFY(child<QGroupBox>(form, "UKindRG")->isEnabled());
    choose(child<QRadioButton>(form, "UKind1"));
    fillNewUser(form, "Sami", "sami", "s1", "s1");
    if (QTest::currentTestFailed())
        return;
    click(form, "SaveBtn");
    QVERIFY(!form->isVisible());
    // The UID freed by deleting the highest one is handed out again to the next new user.
    QCOMPARE(form->savedUid(), newest);
    QCOMPARE(f.scalar(R"(SELECT "UName" FROM "Users" WHERE "UID" = )" + QString::number(newest))
                 .toString(),
             QStringLiteral("sami"));
    // Back in the users window, on the new user; no restart.
    QVERIFY(users->isVisible());
    QCOMPARE(users->currentUser()->UID, newest);
    QVERIFY(f.launches.isEmpty());
}

void TestUsersWindow::duplicateLoginNameIsRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(startWithUsersWindow(f));
    TStoreForm &w = f.window();
    click(w.sessionControl().usersForm(), "AddBtn");
    TAddUserForm *form = w.sessionControl().addUserForm();
    fillNewUser(form, "Other Clerk", "clerk", "x1", "x1");
    if (QTest::currentTestFailed())
        return;
    MsgBox::clearShown();
    click(form, "SaveBtn");
    // The form stays open and no second "clerk" row is written.
    QCOMPARE(MsgBox::shownTexts(), QStringList{kNameTaken});
    QVERIFY(form->isVisible());
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users" WHERE "UName" = 'clerk')").toInt(), 1);

    // Another name goes through.
    retype(child<QLineEdit>(form, "UNameEd"), "clerk2");
    // Only the login name is changed; the account and passwords are kept from the first try.
    click(form, "SaveBtn");
    QVERIFY(!form->isVisible());
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users")").toInt(), 3);
}

void TestUsersWindow::incompletePasswordsAreRefused_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    // The two passwords differ by one character.
    QTest::newRow("different") << "newbie"
                               << "abc"
                               << "abd";
    // Both passwords are empty.
    QTest::newRow("empty") << "newbie"
                           << ""
                           << "";
    // Matching passwords with an empty login name.
    QTest::newRow("no login name") << ""
                                   << "abc"
                                   << "abc";
}

void TestUsersWindow::incompletePasswordsAreRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, loginName);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(startWithUsersWindow(f));
    click(f.window().sessionControl().usersForm(), "AddBtn");
    TAddUserForm *form = f.window().sessionControl().addUserForm();
    fillNewUser(form, "Someone", loginName, password, repeat);
    if (QTest::currentTestFailed())
        return;
    MsgBox::clearShown();
    click(form, "SaveBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{kBadData});
    QVERIFY(form->isVisible());
    // Still only boss and clerk, for every row.
    QCOMPARE(f.scalar(R"(SELECT count(*) FROM "Users")").toInt(), 2);
}

void TestUsersWindow::editKeepsAccountAndLoginName()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(startWithUsersWindow(f));
    TStoreForm &w = f.window();
    selectRow(w, "clerk");
    click(w.sessionControl().usersForm(), "EditBtn");
    TAddUserForm *form = w.sessionControl().addUserForm();
    QVERIFY(form->isVisible());
    QVERIFY(!form->isNewUser());
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit User"));
    // When editing, the account and login name are fixed, and NoChangeLB says so.
    QVERIFY(!child<QComboBox>(form, "UserCB")->isEnabled());
    QVERIFY(!child<QLineEdit>(form, "UNameEd")->isEnabled());
    QVERIFY(!child<QLabel>(form, "NoChangeLB")->isHidden());
    // The change-password box starts unticked, so saving keeps the old password.
    QVERIFY(!child<QCheckBox>(form, "ChangePassChk")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "UNameEd")->text(), QStringLiteral("clerk"));
    QVERIFY(child<QCheckBox>(form, "QkbChk")->isHidden());

    // A cashier gets the quick-key choice and no page selector.
    choose(child<QRadioButton>(form, "UKind2"));
    // Switching to UKind2, which is stored as PointOfSale, reveals QkbChk and selects TabShow5.
    QVERIFY(!child<QCheckBox>(form, "QkbChk")->isHidden());
    QVERIFY(child<QRadioButton>(form, "TabShow5")->isChecked());
    child<QCheckBox>(form, "QkbChk")->setChecked(true);
    click(form, "SaveBtn");
    QVERIFY(!form->isVisible());

    const auto clerk = readUser(f, m_clerk);
    QVERIFY(clerk);
    QCOMPARE(clerk->UKind, int(Users::PointOfSale));
    QCOMPARE(clerk->TabShow, 5);
    QVERIFY(clerk->Qkb);
    // Saving as point of sale rewrites the rights string: the clerk's "0;1;0;0;0;1;…" becomes
    // "1;0;0;0;0;1;…", which is page 0 plus the locked page 5.
    QCOMPARE(clerk->options, QStringLiteral("1;0;0;0;0;1;0;0;0;0;0;0;0;0;0;"));
    // The password stays as it was.
    QCOMPARE(clerk->password, QStringLiteral("c1"));
    // The login name is left as it was.
    QCOMPARE(clerk->UName, QStringLiteral("clerk"));
}

void TestUsersWindow::changeOwnPassword()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(addUser(f, {"boss", "b1", Users::Administrator}));
    const int clerk = addUser(f, {"clerk", "c1", Users::Normal, "1;1;"});
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    loginThroughWindow(w, "clerk", "c1");
    QVERIFY(w.sessionControl().isLoggedIn());
    w.actions()["ChangePassAction"]->trigger();
    TChangePassForm *form = w.sessionControl().changePassForm();
    QVERIFY(form->isVisible());

    // One attempt: old password, new password, confirmation.
    struct Try
    {
        QString old, fresh, confirm;
    };
    // Two refused attempts, a wrong old password and a confirmation that does not match. Both give
    // the same message, clear the old and new fields, and leave the stored password as "c1".
    for (const Try &t : {Try{"c2", "n1", "n1"}, Try{"c1", "n1", "n2"}}) {
        retype(child<QLineEdit>(form, "OldPassEd"), t.old);
        retype(child<QLineEdit>(form, "NewPassEd"), t.fresh);
        retype(child<QLineEdit>(form, "ConfirmPassEd"), t.confirm);
        MsgBox::clearShown();
        click(form, "ChangeBtn");
        QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("Wrong Password")});
        QVERIFY(form->isVisible());
        QCOMPARE(child<QLineEdit>(form, "OldPassEd")->text(), QString());
        QCOMPARE(child<QLineEdit>(form, "NewPassEd")->text(), QString());
        QCOMPARE(readUser(f, clerk)->password, QStringLiteral("c1"));
    }

    // A normal user can change their own password through ChangePassAction.
    retype(child<QLineEdit>(form, "OldPassEd"), "c1");
    retype(child<QLineEdit>(form, "NewPassEd"), "n1");
    retype(child<QLineEdit>(form, "ConfirmPassEd"), "n1");
    click(form, "ChangeBtn");
    QVERIFY(!form->isVisible());
    QCOMPARE(readUser(f, clerk)->password, QStringLiteral("n1"));

    // After logging out, the old password no longer logs in and the new one does.
    w.sessionControl().PassNotOK();
    loginThroughWindow(w, "clerk", "c1");
    QVERIFY(!w.sessionControl().isLoggedIn());
    loginThroughWindow(w, "clerk", "n1");
    QVERIFY(w.sessionControl().isLoggedIn());
}

QTEST_MAIN(TestUsersWindow)
#include "tst_userswindow.moc"
