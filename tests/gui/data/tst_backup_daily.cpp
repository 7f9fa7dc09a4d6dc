// The daily backup: AutoSaveTimer runs while "Auto save" is on; a tick
// inside the half hour around the configured time writes the dated file
// once in that window, a tick outside writes nothing; the oldest daily
// files go beyond the number kept; with the company panel every company's
// latest year is saved and the program stays on its own.

#include "BackupSupport.h"

#include "core/data/Backup.h"
#include "core/shell/Companies.h"
#include "gui/data/TOptForm.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/StoreTopBar.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

using namespace BackupSupport;
using namespace OptionRows;

// Drives the daily backup by setting the clock and calling the timer's slot directly, so no test
// waits for a real timer tick.
class TestBackupDaily : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timerRunsWhileAutoSaveIsOn();
    void tickWritesTheDatedFileOnlyInsideTheWindow_data();
    void tickWritesTheDatedFileOnlyInsideTheWindow();
    void onceInAWindowThenAgainTheNextDay();
    void oldDailyFilesBeyondTheKeptNumberGo();
    void everyCompanyIsSavedAndTheProgramStaysOnItsOwn();
    void aFailedDailyBackupIsToldOnTheStatusBarAndTriedAgain();

private:
    // Sets the clock first because the slot decides on the time it reads from Clock, then runs one
    // tick synchronously.
    void tickAt(const QDateTime &when)
    {
        Clock::setNow(when);
        control()->AutoSaveTimerTimer();
    }
    // Looked up on each call because init builds a new window for every test.
    BackupControl *control() { return BackupSupport::control(m_f->window()); }
    // Ends in a slash so file names can be appended directly.
    QString folder() const { return m_out.path() + QLatin1Char('/'); }
    // With the company panel hidden only the current year is saved, under a dated name with no
    // company prefix.
    void singleCompany() { m_f->window().topBar()->companyPanel()->hide(); }

    std::unique_ptr<StoreFixture> m_f;
    // One folder shared by all tests; init empties it so each test sees only its own files.
    QTemporaryDir m_out;
};

void TestBackupDaily::initTestCase()
{
    // Lets message boxes return without a user; answers come from MsgBox::queueAnswer, and
    // shownTexts records what was asked.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestBackupDaily::init()
{
    // Options live outside the window, so they are reset before it is built; the window then
    // starts with "Auto save" off.
    options().resetToDefaults();
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(addAdministrator(*m_f));
    QVERIFY(m_f->start());
    logIn(m_f->window());
    MsgBox::clearShown();
    QVERIFY(control());
    for (const QString &name : filesIn(folder()))
        QFile::remove(folder() + name);
}

void TestBackupDaily::cleanup()
{
    // The window goes first, then the options, so the next test inherits neither.
    m_f.reset();
    options().resetToDefaults();
}

void TestBackupDaily::timerRunsWhileAutoSaveIsOn()
{
    TStoreForm &w = m_f->window();
    QTimer *timer = control()->autoSaveTimer();
    QCOMPARE(timer->objectName(), QStringLiteral("AutoSaveTimer"));
    // Ticks less than a minute apart: the half-hour window gets about 32 of them (1800 / 55).
    QCOMPARE(timer->interval(), 55 * 1000);
    QVERIFY(!timer->isActive()); // "Auto save" is off at first

    TOptForm *form = w.optionsControl().optForm();
    // Goes through the real options window: OK applies the tick box, and the timer follows it both
    // ways.
    for (bool on : {true, false}) {
        w.actions()["OptAction"]->trigger();
        QVERIFY(form->isVisible());
        form->findChild<QCheckBox *>(QStringLiteral("AutoSaveChk"))->setChecked(on);
        form->findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
        QCOMPARE(timer->isActive(), on);
    }
}

void TestBackupDaily::tickWritesTheDatedFileOnlyInsideTheWindow_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("written");
    // With 13:00 configured the window runs from 12:30 to 13:30: 12:30 is on its edge and counts,
    // 13:29 is inside, 13:31 and 9:00 are outside.
    QTest::newRow("half an hour before") << QTime(12, 30, 0) << true;
    QTest::newRow("just before") << QTime(12, 59, 0) << true;
    QTest::newRow("just after") << QTime(13, 29, 0) << true;
    QTest::newRow("too late") << QTime(13, 31, 0) << false;
    QTest::newRow("morning") << QTime(9, 0, 0) << false;
}

void TestBackupDaily::tickWritesTheDatedFileOnlyInsideTheWindow()
{
    QFETCH(QTime, now);
    QFETCH(bool, written);
    singleCompany();
    setBackupOptions(folder(), true, QStringLiteral("13:00:00"));
    // The file name comes from the date of the tick, not from the computer's own clock.
    tickAt(QDateTime(QDate(2026, 12, 10), now));
    QCOMPARE(filesIn(folder()),
             written ? QStringList{QStringLiteral("20261210.bak")} : QStringList{});
    if (written) {
        // The header must name the fixture's database, so the file really is this year's backup.
        const YearBackup::Result check = YearBackup::verify(folder() + "20261210.bak");
        QVERIFY2(check.ok, qPrintable(check.error));
        QCOMPARE(check.header.database, m_f->data().params().database);
    }
    QVERIFY(MsgBox::shownTexts().isEmpty()); // nothing modal at the till
}

void TestBackupDaily::onceInAWindowThenAgainTheNextDay()
{
    singleCompany();
    setBackupOptions(folder(), true, QStringLiteral("13:00:00"));
    // The first tick writes the file; removing it shows that later ticks in the same window are
    // held back by the control's memory of the window, not by the file being there.
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(12, 40)));
    QVERIFY(QFile::remove(folder() + "20261210.bak"));
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(12, 41)));
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(13, 20)));
    QVERIFY(filesIn(folder()).isEmpty());

    // A new day opens a new window, so the tick writes again.
    tickAt(QDateTime(QDate(2026, 12, 11), QTime(12, 45)));
    QCOMPARE(filesIn(folder()), QStringList{QStringLiteral("20261211.bak")});
}

void TestBackupDaily::oldDailyFilesBeyondTheKeptNumberGo()
{
    singleCompany();
    // Ten older daily files and two that are not daily files.
    QStringList older;
    // Ten daily-style names, all older than the one the tick writes.
    for (int d = 1; d <= 10; ++d)
        older << QDate(2026, 11, d).toString(QStringLiteral("yyyyMMdd")) + ".bak";
    for (const QString &name : older + QStringList{"notes.txt", "shop.bak"}) {
        QFile f(folder() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Keep 3: with the new file there are 11 daily files; the three newest by name stay and the
    // other eight go, while names that are not daily files are left alone.
    setBackupOptions(folder(), true, QStringLiteral("13:00:00"), 3);
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(13, 0)));
    QCOMPARE(
        filesIn(folder()),
        (QStringList{"20261109.bak", "20261110.bak", "20261210.bak", "notes.txt", "shop.bak"}));
}

void TestBackupDaily::everyCompanyIsSavedAndTheProgramStaysOnItsOwn()
{
    // The branch has two years, the transport company none.
    QVERIFY(m_f->exec(QStringLiteral("SELECT 1"))); // the fixture's year is there
    // Two years for the second company; only its latest year is expected in the backup.
    for (int year : {2024, 2025}) {
        ConnectionParams p = m_f->yearParams();
        p.database = YearDatabases::databaseName(QStringLiteral("DATABR"), year);
        QVERIFY(YearDatabases::create(p));
    }
    TStoreForm &w = m_f->window();
    QVERIFY(!w.topBar()->companyPanel()->isHidden());
    setBackupOptions(folder(), true, QStringLiteral("13:00:00"), 5);
    // With the panel shown every company is saved, each file prefixed with its data prefix.
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(12, 50)));

    QCOMPARE(
        filesIn(folder()),
        (QStringList{QStringLiteral("DATA-20261210.bak"), QStringLiteral("DATABR-20261210.bak")}));
    QCOMPARE(YearBackup::verify(folder() + "DATABR-20261210.bak").header.database,
             QStringLiteral("QarvelDATABR2025"));
    QCOMPARE(YearBackup::verify(folder() + "DATA-20261210.bak").header.database,
             QStringLiteral("QarvelDATA2026"));
    // After saving the other company the program is back on its own company, with the same
    // database open and the same caption.
    QCOMPARE(appState().DataPrefix, QStringLiteral("DATA"));
    QCOMPARE(m_f->data().params().database, QStringLiteral("QarvelDATA2026"));
    QVERIFY(m_f->data().isOpen());
    QCOMPARE(w.windowTitle().trimmed(), Companies::byNumber(1)->windowCaption.trimmed());
    QVERIFY(statusText(w).contains(QStringLiteral("DATABR-20261210.bak")));
}

void TestBackupDaily::aFailedDailyBackupIsToldOnTheStatusBarAndTriedAgain()
{
    singleCompany();
    // A file stands where the folder should be.
    QFile blocker(folder() + "plain");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = folder() + "plain/daily";
    setBackupOptions(target, true, QStringLiteral("13:00:00"));
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(12, 40)));
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QVERIFY2(statusText(m_f->window()).startsWith(QStringLiteral("Daily backup failed: ")),
             qPrintable(statusText(m_f->window())));
    // No daily backup counted, so the window is not used up and the next tick tries again.
    QVERIFY(!control()->lastDaily().isValid());

    // The folder is put right: the next tick in the window makes it.
    QVERIFY(QFile::remove(folder() + "plain"));
    tickAt(QDateTime(QDate(2026, 12, 10), QTime(12, 41)));
    QCOMPARE(filesIn(target), QStringList{QStringLiteral("20261210.bak")});
    QVERIFY(control()->lastDaily().isValid());
}

QTEST_MAIN(TestBackupDaily)
#include "tst_backup_daily.moc"
