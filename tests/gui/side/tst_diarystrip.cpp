/*
 * Drives the store's main window through a fixture and checks the top bar's diary strip, the diary
 * window and the strip's navigator. Each test builds a year and an administrator, writes
 * appointments straight into the "Diary" table, starts the window and logs in through it, then
 * reads the DiaryPanel found by object name under the top bar. The cases expect an appointment
 * from the day before, the same day or the day after the clock's date to appear. Ones two days
 * back or weeks ahead keep the strip hidden. DiaryControl's checks are called by hand after moving
 * Clock, so the test need not wait.
 */
#include "../shell/UsersSupport.h"

#include "core/shell/Options.h"
#include "core/side/Diary.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/side/DiaryInstall.h"
#include "gui/side/DiaryPanel.h"
#include "gui/side/TDiaryForm.h"
#include "gui/side/TNewAppForm.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

// The diary in the main window: the top bar's strip of near appointments
// (shown only while there are any, after login, at once after an
// appointment is added, moving on with the date), its navigator, and the
// diary button that shows and closes the diary window.
class TstDiaryStrip : public QObject
{
    Q_OBJECT
private slots:
    // Set before any test opens a window, so it holds for every row and every engine of the run.
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    // Each test runs once per engine row added here, and QARVEL_FETCH_ENGINE picks up that row's
    // engine.
    void initTestCase_data() { TestDb::addEngines(); }
    // Options go back to their defaults before each test, so a setting changed in one test does
    // not carry into the next.
    void init() { options().resetToDefaults(); }

    void stripAfterLogin();
    void addedAppointmentShowsAtOnce();
    void stripNavigator();

private:
    // Writes past every window, as another workstation would. `when` is stored as "yyyy-MM-dd
    // hh:mm:ss" and the strip shows it as dd/MM/yyyy. The result is exec's, for QVERIFY.
    static bool addAppointment(StoreFixture &f, const char *when, const char *note)
    {
        return f.exec(QStringLiteral(R"(INSERT INTO "Diary" ("NDate", "Note") VALUES (?, ?))"),
                      {QString::fromLatin1(when), QString::fromLatin1(note)});
    }
    // Gives null when the top bar has no child by that name, which stripAfterLogin checks before
    // using it.
    static DiaryPanel *strip(TStoreForm &w)
    {
        return w.topBar()->findChild<DiaryPanel *>(QStringLiteral("DiaryPanel"));
    }
};

void TstDiaryStrip::stripAfterLogin()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine); // now: 10/12/2026 09:30
    QVERIFY(f.createYear());
    QVERIFY(UsersSupport::addUser(f, {"boss", "1", Users::Administrator}));
    // Fifteen days after the clock's 10/12, too far off to show in the strip.
    QVERIFY(addAppointment(f, "2026-12-25 10:00:00", "far away"));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    DiaryPanel *panel = strip(w);
    QVERIFY(panel);
    QCOMPARE(panel->toolTip(), QStringLiteral("Diary"));
    QVERIFY(!w.topBar()->isVisible());
    QVERIFY(!panel->isVisible());
    // written by another workstation while the login window waits
    QVERIFY(addAppointment(f, "2026-12-11 23:59:59", "pay the cheque of Salim"));

    // This appointment was written after start, so it can only appear if login reads the diary
    // again. The far one stays out.
    UsersSupport::loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(w.topBar()->isVisible());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->dateLabel()->text(), QStringLiteral("11/12/2026 23:59:59"));
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("pay the cheque of Salim"));
    QVERIFY(panel->noteLabel()->wordWrap());

    // logged out the top bar goes, the strip with it
    QTest::mouseClick(w.topBar()->logoutButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

void TstDiaryStrip::addedAppointmentShowsAtOnce()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(UsersSupport::addUser(f, {"boss", "1", Users::Administrator}));
    // Two days before the clock's date, so after login the strip stays hidden.
    QVERIFY(addAppointment(f, "2026-12-08 23:59:59", "the day before yesterday"));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    UsersSupport::loginThroughWindow(w, "boss", "1");
    QVERIFY(w.topBar()->isVisible());
    DiaryPanel *panel = strip(w);
    QVERIFY(!panel->isVisible());

    // the top bar's diary button shows the window and closes it again
    auto *button = w.topBar()->findChild<QToolButton *>(QStringLiteral("DiaryBtn"));
    QVERIFY(button && button->isVisible() && button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Diary"));
    auto *form = w.findChild<TDiaryForm *>();
    QVERIFY(form && !form->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(form->isVisible());
    // The diary window lists the past appointment that the strip leaves out.
    QCOMPARE(form->allRows().size(), 1);

    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("NewBtn")), Qt::LeftButton);
    TNewAppForm *dialog = form->appForm();
    QVERIFY(dialog->isVisible());
    // The new-appointment dialog is modal, so the keystrokes that follow reach it.
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QTest::keyClicks(dialog->dateEdit(), QStringLiteral("10/12/2026 15:00:00"));
    QTest::keyClicks(dialog->noteEdit(), QStringLiteral("Meet the accountant"));
    // Return in the note accepts the dialog. The strip then shows the new 10/12 15:00 appointment
    // without a new login.
    QTest::keyClick(dialog->noteEdit(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("Meet the accountant"));

    // The action and the top bar button toggle the same window, so this second activation closes
    // it.
    w.actions().action(QStringLiteral("DiaryAction"))->trigger();
    QVERIFY(!form->isVisible());

    // the near list moves on with the date
    auto *control = w.findChild<DiaryControl *>();
    QVERIFY(control);
    // At 23:59 on the 11th, the 10/12 appointment is a day back and still shown. At 00:01 on the
    // 12th it is two days back and the strip hides.
    Clock::setNow(QDateTime(QDate(2026, 12, 11), QTime(23, 59)));
    control->checkDate();
    QVERIFY(panel->isVisible());
    Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(0, 1)));
    control->checkDate();
    QVERIFY(!panel->isVisible());
}

void TstDiaryStrip::stripNavigator()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(UsersSupport::addUser(f, {"boss", "1", Users::Administrator}));
    // Inserted out of date order. The strip orders them by date, so "first" (09/12) leads and
    // "third" (11/12) ends.
    QVERIFY(addAppointment(f, "2026-12-11 08:00:00", "third"));
    QVERIFY(addAppointment(f, "2026-12-09 00:00:00", "first"));
    QVERIFY(addAppointment(f, "2026-12-10 12:00:00", "second"));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    UsersSupport::loginThroughWindow(w, "boss", "1");
    DiaryPanel *panel = strip(w);
    QVERIFY(panel->isVisible());
    // QVERIFY2 inside the lambda returns only from the lambda: a missing or disabled button fails
    // the test, yet the body runs on.
    const auto press = [panel](const char *name) {
        auto *b = panel->findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY2(b && b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    };
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("first"));
    QCOMPARE(panel->dateLabel()->text(), QStringLiteral("09/12/2026 00:00:00"));
    press("DiaryNavNext");
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("second"));
    press("DiaryNavLast");
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("third"));
    // On the last appointment, Next is disabled.
    QVERIFY(!panel->findChild<QToolButton *>(QStringLiteral("DiaryNavNext"))->isEnabled());
    press("DiaryNavPrior");
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("second"));
    // a check keeps the appointment shown
    w.findChild<DiaryControl *>()->recheck();
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("second"));
    press("DiaryNavFirst");
    QCOMPARE(panel->noteLabel()->text(), QStringLiteral("first"));
}

QTEST_MAIN(TstDiaryStrip)
#include "tst_diarystrip.moc"
