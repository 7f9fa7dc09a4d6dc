// The main window's start-up: opening the year database, the first-show
// work (automatic administrator session or the login window) and the
// upgrade probe.

#include "StoreFixture.h"

#include "core/data/SchemaUpgrade.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/TLogInForm.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>

// Each test here runs once per engine row that TestDb::addEngines adds as global data. Each one
// builds its own StoreFixture, creates the year databases it needs, starts the window and then
// checks the application state, the visible widgets and the messages recorded by MsgBox.
class TestStoreFormStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }

    void firstStartWithoutAdministratorLogsInAsAdministrator();
    void administratorPresentShowsTheLogin();
    void missingYearDatabaseLeavesTheProgramNotConnected();
    void emptyDataFolderCreatesTheFirstYear();
    void outdatedDatabaseAnsweredNoIsAskedAgain();
    void outdatedDatabaseAnsweredYesUpgradesAndRestarts();
    void currentDatabaseAsksNoUpgrade();
    void yearListShowsTheCompanysYears();
};

void TestStoreFormStartup::initTestCase()
{
    // Set once for the whole run, before any window is started. Tests that need a particular
    // answer still queue it with MsgBox::queueAnswer, and some of them check that the answer was
    // used.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestStoreFormStartup::firstStartWithoutAdministratorLogsInAsAdministrator()
{
    // Reads the engine of the current global data row, so the same body checks each engine.
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    // Only the year database is made and no Users row is added, which is the case where start
    // opens an administrator session by itself.
    QVERIFY(f.createYear());
    QVERIFY(f.start());

    TStoreForm &w = f.window();
    QVERIFY(!appState().FirstShow);
    QCOMPARE(appState().CurYear, StoreFixture::kYear);
    QCOMPARE(appState().ThisYear, StoreFixture::kYear);
    // The work date shows in the status panel below as "10/12/2026", with the day first.
    QCOMPARE(appState().WorkDate, QDate(2026, 12, 10));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Main الرئيسي"));
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(appState().IsAdminSession);
    QVERIFY(!w.actions().isSuspended());
    QVERIFY(w.note()->isVisible());
    // The first-time panel invites adding the administrator; the main menu
    // waits for a real login.
    QVERIFY(w.loginForm()->isVisible());
    // Although the session is already logged in, the login window stays up with its first-time
    // panel at that panel's fixed height.
    QVERIFY(w.loginForm()->firstTimePanelShowing());
    QCOMPARE(w.loginForm()->height(), TLogInForm::kFirstTimePanelHeight);
    QVERIFY(!w.menuBar()->isVisible());
    // The read-only marker stays hidden because the open year is also ThisYear. It shows only
    // after a past year is chosen.
    QVERIFY(!w.findChild<QWidget *>("NoModifyLb")->isVisible());
    QVERIFY(w.findChild<QLabel *>("StatusPanel2")->text().startsWith("10/12/2026"));
    // A freshly created year database is current, so start never asks the upgrade question.
    QVERIFY(!MsgBox::shownTexts().contains(Texts::upgradeQuestion));
}

void TestStoreFormStartup::administratorPresentShowsTheLogin()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    // A Users row that exists before start turns the automatic session off. Nobody is logged in,
    // actions stay suspended and the login window offers the user panel with its LogInBtn.
    QVERIFY(f.exec(R"(INSERT INTO "Users" ("EID", "UName", "Pass", "UKind") VALUES (1, ?, ?, 0))",
                   {QStringLiteral("boss"), QStringLiteral("x")}));
    QVERIFY(f.start());

    TStoreForm &w = f.window();
    QVERIFY(!w.sessionControl().isLoggedIn());
    QVERIFY(!appState().IsAdminSession);
    QVERIFY(w.actions().isSuspended());
    QVERIFY(!w.note()->isVisible());
    QVERIFY(!w.menuBar()->isVisible());
    QVERIFY(w.loginForm()->isVisible());
    QVERIFY(!w.loginForm()->firstTimePanelShowing());
    QCOMPARE(w.loginForm()->height(), TLogInForm::kUserPanelHeight);
    QVERIFY(w.findChild<QWidget *>("LogInBtn")->isVisible());
}

void TestStoreFormStartup::missingYearDatabaseLeavesTheProgramNotConnected()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    // Only an older year exists: the current one cannot be opened.
    QVERIFY(f.createYear(2020));
    QVERIFY(!f.start());

    TStoreForm &w = f.window();
    QVERIFY(!f.data().isOpen());
    const QStringList shown = MsgBox::shownTexts();
    QVERIFY2(shown.size() >= 2, qPrintable(shown.join('|')));
    // The checks count from the end of the list so that earlier messages do not matter. The last
    // two must be the connection error, then Texts::dbError.
    QVERIFY(shown.at(shown.size() - 2).startsWith("SQL Server Error OR Database is not exists:"));
    QCOMPARE(shown.last(), Texts::dbError);
    QVERIFY(!w.menuBar()->isVisible());
    QVERIFY(!w.note()->isVisible());
    QVERIFY(w.actions().isSuspended());
    QVERIFY(w.loginForm()->isVisible());
    QVERIFY(w.loginForm()->firstTimePanelShowing());
    // With the database closed the first-show work is not done, so FirstShow is still set.
    QVERIFY(appState().FirstShow); // page work stays off
}

void TestStoreFormStartup::emptyDataFolderCreatesTheFirstYear()
{
    QARVEL_FETCH_ENGINE(engine);
    if (engine != DbEngine::SQLite)
        QSKIP("only the embedded engine makes its first year by itself");
    StoreFixture f(engine);
    QVERIFY(f.start());
    // The file name joins Qarvel, the DATA prefix and the year, for example QarvelDATA2026, with
    // the .sqlite suffix.
    QVERIFY(QFile::exists(f.dataDir() + "QarvelDATA2026.sqlite"));
    const QStringList shown = MsgBox::shownTexts();
    // Exactly one message is shown, and it names the database that was made.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains("QarvelDATA2026"), qPrintable(shown.first()));
    QVERIFY(f.window().sessionControl().isLoggedIn());
}

void TestStoreFormStartup::outdatedDatabaseAnsweredNoIsAskedAgain()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    // Without this table the database no longer matches the current schema, which is what makes
    // start ask the upgrade question.
    QVERIFY(f.exec(R"(DROP TABLE "SNoFGood")"));

    // Two starts in a row, each answered No. Each asks exactly once, uses the queued answer, opens
    // normally and launches nothing, so a refusal is not remembered between starts.
    for (int start = 1; start <= 2; ++start) {
        MsgBox::clearShown();
        MsgBox::queueAnswer(QMessageBox::No);
        QVERIFY(f.start());
        QCOMPARE(MsgBox::shownTexts().count(Texts::upgradeQuestion), 1);
        QCOMPARE(MsgBox::queuedAnswers(), 0);
        QVERIFY(f.window().isVisible());
        QVERIFY(f.data().isOpen());
        QVERIFY(f.launches.isEmpty());
        QVERIFY(!appState().FirstShow);
        f.stop();
    }
    // The table is still missing after both refusals: a No never changes the database.
    QVERIFY(!f.exec(R"(SELECT "ID" FROM "SNoFGood")"));
}

void TestStoreFormStartup::outdatedDatabaseAnsweredYesUpgradesAndRestarts()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(f.exec(R"(DROP TABLE "SNoFGood")"));

    // With Yes the fixture records one launch of the program's own executable. The window closes
    // with the database and Restarting is set.
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(f.start());
    QCOMPARE(MsgBox::shownTexts().count(Texts::upgradeQuestion), 1);
    QCOMPARE(f.launches, QStringList{QCoreApplication::applicationFilePath()});
    QVERIFY(appState().Restarting);
    QVERIFY(!f.window().isVisible());
    QVERIFY(!f.data().isOpen());
    // The restart closes without the exit question.
    QVERIFY(!MsgBox::shownTexts().contains(Texts::exitQuestion));

    // The table is back, and the next start asks nothing.
    QVERIFY(f.exec(R"(SELECT "ID" FROM "SNoFGood")"));
    // The record of shown texts and launches is cleared so the second start is judged on its own.
    MsgBox::clearShown();
    f.launches.clear();
    QVERIFY(f.start());
    QVERIFY(!MsgBox::shownTexts().contains(Texts::upgradeQuestion));
    QVERIFY(f.launches.isEmpty());
}

void TestStoreFormStartup::currentDatabaseAsksNoUpgrade()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(f.start());
    // needsUpgrade agrees with the window that a freshly created database needs nothing.
    QVERIFY(!SchemaUpgrade::needsUpgrade(f.data()));
    QVERIFY(!MsgBox::shownTexts().contains(Texts::upgradeQuestion));
    QVERIFY(f.launches.isEmpty());
}

void TestStoreFormStartup::yearListShowsTheCompanysYears()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    // Two years with one missing between them, which the list must still show.
    QVERIFY(f.createYear(2024));
    QVERIFY(f.createYear());
    QVERIFY(f.start());
    QComboBox *years = f.window().findChild<QComboBox *>("YearSP");
    QVERIFY(years);
    QCOMPARE(years->toolTip(), QStringLiteral("Working Year"));
    QStringList shown;
    for (int i = 0; i < years->count(); ++i)
        shown << years->itemText(i);
    // Every year from the lowest to the highest, gaps included.
    QCOMPARE(shown, (QStringList{"2024", "2025", "2026"}));
    // The highest year is the one selected after start.
    QCOMPARE(years->currentText(), QStringLiteral("2026"));
}

QTEST_MAIN(TestStoreFormStartup)
#include "tst_storeform_startup.moc"
