// Opening the year database when the program starts.

#include "TestDb.h"

#include "core/data/DbSettings.h"
#include "core/data/StartupOpen.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QtTest>

class TestStartupOpen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartCreatesTheCurrentYear();
    void secondStartOpensWithoutCreating();
    void missingCurrentYearFailsAfterThreeAttempts();
    void postgresServerFromSettings();
    void unreachableServerFails();
    void damagedSettingsFileStopsTheStart_data();
    void damagedSettingsFileStopsTheStart();
};

void TestStartupOpen::init()
{
    // With the clock fixed at 10 December 2026, the current year is 2026, which is why the tests
    // expect the 2026 database name and that WorkDate. appState() is shared by all test functions,
    // so it is reset here before each one.
    Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
    appState().resetForTests();
}

void TestStartupOpen::cleanup()
{
    // Undoes setNow so that the fixed time cannot reach code run after this test.
    Clock::reset();
}

void TestStartupOpen::firstStartCreatesTheCurrentYear()
{
    QTemporaryDir dir;
    // No settings file is written in this folder, so run has no server to use and works on a local
    // SQLite file inside appDir.
    const QString appDir = dir.path() + u'/';
    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    const StartupOpen::Result r = open.run(data, appDir);
    QVERIFY2(r.ok, qPrintable(r.message));
    QVERIFY(r.createdFirstYear);
    // The name carries the year taken from the fixed clock, and the same name is used for the file
    // on disk.
    QCOMPARE(r.database, QStringLiteral("QarvelDATA2026"));
    QVERIFY(QFile::exists(appDir + "QarvelDATA2026.sqlite"));
    QVERIFY(r.message.contains("QarvelDATA2026"));
    QVERIFY(data.isOpen());
    QCOMPARE(appState().CurYear, 2026);
    QCOMPARE(appState().ThisYear, 2026);
    QCOMPARE(appState().WorkDate, QDate(2026, 12, 10));
    // A year created on the first start already holds three Address rows.
    QCOMPARE(data.scalar(R"(SELECT count(*) FROM "Address")").toInt(), 3);
}

void TestStartupOpen::secondStartOpensWithoutCreating()
{
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    {
        TDataFormSQL data;
        StartupOpen open;
        open.pauseMs = 0;
        QVERIFY(open.run(data, appDir).ok);
        // This diary row is the marker: reading it back shows that the second run reopened the
        // same file rather than building a new year over it.
        QVERIFY(data.DoSqlNEW(R"(INSERT INTO "Diary"("Note") VALUES('mine'))"));
    }
    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    const StartupOpen::Result r = open.run(data, appDir);
    QVERIFY(r.ok);
    QVERIFY(!r.createdFirstYear);
    QCOMPARE(data.scalar(R"(SELECT "Note" FROM "Diary")").toString(), QStringLiteral("mine"));
}

void TestStartupOpen::missingCurrentYearFailsAfterThreeAttempts()
{
    // Only last year's database is there: the new year must be built (or
    // restored) first; the program does not invent one.
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    // Only the 2025 database is created in the folder, so the 2026 database that run looks for is
    // absent.
    ConnectionParams last = TestDb::serverParams(DbEngine::SQLite, appDir);
    last.database = "QarvelDATA2025";
    QVERIFY(YearDatabases::create(last));

    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    QStringList shown;
    // The lambda gathers every status text run reports, so the attempt counter can be checked
    // afterwards.
    open.progress = [&](const QString &text) { shown << text; };
    const StartupOpen::Result r = open.run(data, appDir);
    QVERIFY(!r.ok);
    QVERIFY(!r.createdFirstYear);
    QVERIFY(!data.isOpen());
    QVERIFY2(r.message.startsWith("SQL Server Error OR Database is not exists:QarvelDATA2026"),
             qPrintable(r.message));
    // The texts count the attempts as "n / 3", and the last attempt also shows its wait counter;
    // the absence of "4 / 3" shows run stops after the third attempt.
    QVERIFY(shown.contains("Try to open DB: 2 / 3"));
    QVERIFY(shown.contains("Try to open DB: 3 / 3   wait: 100 / 100"));
    QVERIFY(!shown.contains("Try to open DB: 4 / 3"));
    // A failed start must not leave a 2026 file behind.
    QVERIFY(!QFile::exists(appDir + "QarvelDATA2026.sqlite"));
}

void TestStartupOpen::postgresServerFromSettings()
{
    // The test needs a configured PostgreSQL server; where one is required, its absence is a
    // failure rather than a skip.
    if (!TestDb::postgresConfigured()) {
        if (TestDb::postgresRequired())
            QFAIL("PostgreSQL required");
        QSKIP("PostgreSQL not configured");
    }
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const ConnectionParams server = TestDb::serverParams(DbEngine::PostgreSQL, appDir);
    DbSettings settings;
    // The settings hold host and port together as "host:port".
    settings.server = server.host + u':' + QString::number(server.port);
    settings.user = server.user;
    settings.password = server.password;
    QVERIFY(settings.save(appDir + DbSettings::kFileName));

    // A company of its own so that parallel tests never meet.
    appState().DataPrefix = QStringLiteral("T%1S").arg(QCoreApplication::applicationPid());
    ConnectionParams year = server;
    year.database = YearDatabases::databaseName(appState().DataPrefix, 2026);
    YearDatabases::drop(year);

    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    StartupOpen::Result r = open.run(data, appDir);
    // The same StartupOpen and TDataFormSQL are used again below once the database exists, so run
    // can be called a second time after a failure.
    QVERIFY(!r.ok); // never created on a server
    QVERIFY(!r.createdFirstYear);

    QVERIFY(YearDatabases::create(year));
    r = open.run(data, appDir);
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(data.engine(), DbEngine::PostgreSQL);
    QCOMPARE(data.params().database, year.database);
    // The connection is closed before the drop, because PostgreSQL refuses to drop a database that
    // still has a session open on it.
    data.CloseDB();
    QVERIFY(YearDatabases::drop(year));
}

void TestStartupOpen::unreachableServerFails()
{
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    DbSettings settings;
    // Port 1 on the local machine, so every attempt fails on the connection rather than on a
    // missing database.
    settings.server = "127.0.0.1:1"; // nothing listens there
    QVERIFY(settings.save(appDir + DbSettings::kFileName));
    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    QElapsedTimer t;
    t.start();
    const StartupOpen::Result r = open.run(data, appDir);
    QVERIFY(!r.ok);
    QVERIFY(r.message.startsWith("SQL Server Error OR Database is not exists:"));
    // bounded: a few seconds per attempt at most
    QVERIFY2(t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
}

// A terminal whose settings file cannot be read stays off every database:
// no defaults, no new local year, and the file keeps its bytes.
void TestStartupOpen::damagedSettingsFileStopsTheStart_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder"); // a folder where the file should be

    // WriteBom puts a byte order mark before the UTF-16LE text, so the file starts with bytes that
    // the settings reader must reject instead of reading them as a server and a user.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("saved as UTF-16")
        << QByteArray(utf16.encode(QStringLiteral("10.0.0.5\r\nsa\r\n"))) << false;
    // The length 14 is passed explicitly so that the QByteArray keeps the NUL byte and everything
    // after it instead of stopping at the NUL.
    QTest::newRow("disk damage in line 1") << QByteArray("10.0\x00\x13.5\r\nsa\r\n", 14) << false;
    // 70000 lies above 65535, the largest TCP port.
    QTest::newRow("port out of range") << QByteArray("10.0.0.5:70000\r\nsa\r\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // In this row the content is not written; a folder takes the file's name instead.
    QTest::newRow("folder in its place") << QByteArray() << true;
}

void TestStartupOpen::damagedSettingsFileStopsTheStart()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const QString path = appDir + DbSettings::kFileName;
    if (folder) {
        QVERIFY(QDir(appDir).mkdir(DbSettings::kFileName));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // For the empty row this writes zero bytes and so leaves an empty file on disk.
        QCOMPARE(file.write(content), content.size());
    }

    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    QStringList shown;
    open.progress = [&](const QString &text) { shown << text; };
    DbSettings settings;
    // Giving the settings a value beforehand shows whether run wrote into the caller's settings
    // object when the file could not be read.
    settings.server = QStringLiteral("untouched");
    const StartupOpen::Result r = open.run(data, appDir, &settings);
    QVERIFY(!r.ok);
    QVERIFY(r.settingsDamaged);
    QVERIFY(!r.yearDamaged);
    QVERIFY(!r.createdFirstYear);
    QVERIFY(!data.isOpen());
    QVERIFY2(r.message.contains(path), qPrintable(r.message));
    // No progress text means run made no further attempt after finding the file damaged.
    QVERIFY(shown.isEmpty()); // no second attempt: the file will not mend itself
    QCOMPARE(settings.server, QStringLiteral("untouched"));
    // Nothing was made in the data folder, and the file is as it was.
    QCOMPARE(QDir(appDir).entryList({"*.sqlite*"}, QDir::Files), QStringList());
    if (!folder) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

QTEST_GUILESS_MAIN(TestStartupOpen)
#include "tst_startupopen.moc"
