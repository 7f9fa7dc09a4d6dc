// qarvel-admin commands, run in-process.

#include "TestDb.h"

#include "AdminRun.h"
#include "core/data/DbSettings.h"
#include "core/data/SchemaDef.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/YearDatabases.h"
#include "core/reports/FreeSql.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {
using Run = AdminRun;

// Points the data folder's settings at the engine under test.
void connectTo(DbEngine engine, const QString &appDir)
{
    // SQLite databases are files in the data folder, so no settings file is written for that
    // engine.
    if (engine == DbEngine::SQLite)
        return;
    // The server is stored as host:port in one field, the same form that set-connection takes.
    const ConnectionParams p = TestDb::serverParams(engine, appDir);
    DbSettings s;
    s.server = p.host + u':' + QString::number(p.port);
    s.user = p.user;
    s.password = p.password;
    // QVERIFY in a void helper returns only from the helper, so the calling test goes on after a
    // failed save.
    QVERIFY(s.save(appDir + DbSettings::kFileName));
}
} // namespace

// Runs the admin commands in-process through admin() and checks the exit status, standard output
// and error text. Each test uses its own temporary data folder.
class TestAdmin : public QObject
{
    Q_OBJECT
private slots:
    // Global data: Qt runs every test function once for each engine row added here.
    void initTestCase_data() { TestDb::addEngines(); }
    void createListQueryAndUpgrade();
    void refusals_data();
    void refusals();
    void queryStopsAtTheTimeLimit();
    void bothEnginesHaveTheSameTables();
    void damagedSettingsStopEveryCommand_data();
    void damagedSettingsStopEveryCommand();
    void damagedSettingsAreReplacedOnlyWhenAllIsGiven();
    void setConnectionRefusesWhatTheFileCannotKeep_data();
    void setConnectionRefusesWhatTheFileCannotKeep();
};

void TestAdmin::createListQueryAndUpgrade()
{
    QARVEL_FETCH_ENGINE(engine);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    connectTo(engine, appDir);
    // The prefix includes the process id, so concurrent runs on a shared server get different
    // database names.
    const QString prefix = QStringLiteral("A%1").arg(QCoreApplication::applicationPid());
    const QString name = YearDatabases::databaseName(prefix, 2026);

    // The status is 0 on success, 1 when a command fails while running, and 2 for refused
    // arguments, as the refusals rows show.
    Run r = admin({"--data", appDir, "create-year", "--company", prefix, "2026"});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains(name), qPrintable(r.out + r.err));
    if (engine == DbEngine::SQLite)
        QVERIFY(QFile::exists(appDir + name + ".sqlite"));
    // a second time it refuses
    r = admin({"--data", appDir, "create-year", "--company", prefix, "2026"});
    QCOMPARE(r.status, 1);
    QVERIFY(r.err.contains("exists"));
    QCOMPARE(admin({"--data", appDir, "create-year", "--company", prefix, "2024"}).status, 0);

    // Years are listed in ascending order even though 2026 was made first, one tab-separated line
    // each.
    r = admin({"--data", appDir, "list-years", "--company", prefix});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out,
             QStringLiteral("2024\t%1\n2026\t%2\n")
                 .arg(YearDatabases::databaseName(prefix, 2024), name));

    // Query output is a header line followed by tab-separated rows. A new year starts with three
    // fixed accounts.
    r = admin({"--data", appDir, "query", name,
               R"(SELECT "ID","AName","CashOnly" FROM "Address" ORDER BY "ID")"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out,
             QStringLiteral("ID\tAName\tCashOnly\n1\tCapital\t0\n2\tBeginning Inventory Cost\t0\n"
                            "3\tOpening Cash\t0\n"));

    // Upgrading a year that was just created goes from the current schema version to itself.
    r = admin({"--data", appDir, "upgrade", name});
    QCOMPARE(r.status, 0);
    QVERIFY2(
        r.out.contains(QStringLiteral("schema version %1 -> %1").arg(Schema::currentVersion())),
        qPrintable(r.out));

    for (int y : {2024, 2026}) {
        ConnectionParams p = TestDb::serverParams(engine, appDir);
        p.database = YearDatabases::databaseName(prefix, y);
        YearDatabases::drop(p);
    }
}

// In args, @ stands for the name of the scratch database, which refusals fills in.
void TestAdmin::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // A statement that writes is refused before it runs, with status 2.
    QTest::newRow("write query") << QStringList{"query", "@", R"(DELETE FROM "Address")"} << 2
                                 << "read-only";
    // A write placed after a first statement is caught only when the query runs, so it fails with
    // status 1.
    QTest::newRow("write hidden after select")
        << QStringList{"query", "@", R"(SELECT 1; DELETE FROM "Address")"} << 1 << "query failed";
    // Switching the session to read-write is refused because the query holds more than one
    // statement.
    QTest::newRow("session switched to read write")
        << QStringList{"query", "@",
                       "select 1; set session characteristics as transaction read write; "
                       "create table x(a int)"}
        << 1 << "one statement";
    QTest::newRow("update") << QStringList{"query", "@", R"(update "Address" set "AName"='x')"} << 2
                            << "read-only";
    QTest::newRow("bad sql") << QStringList{"query", "@", "SELECT * FROM nowhere"} << 1
                             << "query failed";
    QTest::newRow("unknown database")
        << QStringList{"query", "QarvelDATA1901", "SELECT 1"} << 1 << "cannot open";
    QTest::newRow("unknown command") << QStringList{"explode"} << 2 << "unknown command";
    QTest::newRow("bad year") << QStringList{"create-year", "20x6"} << 2 << "not a year";
    // A semicolon is not allowed in a company prefix.
    QTest::newRow("bad prefix") << QStringList{"create-year", "--company", "A;B", "2026"} << 2
                                << "prefix";
}

void TestAdmin::refusals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    connectTo(engine, appDir);
    ConnectionParams p = TestDb::serverParams(engine, appDir);
    // A unique name keeps this row's database apart from any other on a shared server.
    p.database = TestDb::uniqueName();
    QVERIFY(YearDatabases::create(p));
    args.replaceInStrings("@", p.database);
    // --data comes before the command's own arguments.
    const Run r = admin(QStringList{"--data", appDir} + args);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // nothing was changed
    TDataFormSQL d;
    QVERIFY(d.OpenDB(p));
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Address")").toInt(), 3);
    QVERIFY(!d.TableExists(QStringLiteral("x")));
    d.CloseDB();
    YearDatabases::drop(p);
}

// A query is held to the free reports window's time limit. The limit itself
// is kept by the same code on both engines; once is enough for this wait.
void TestAdmin::queryStopsAtTheTimeLimit()
{
    // Runs only for the SQLite global row, because the test has to wait as long as the limit.
    QFETCH_GLOBAL(int, engineRow);
    if (engineRow != static_cast<int>(DbEngine::SQLite))
        QSKIP("waits out the limit once");
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QElapsedTimer clock;
    clock.start();
    // Four cross joins of 1000 rows make 10^12 rows to count, far more than can finish within the
    // limit.
    const Run r = admin({"--data", year.dataDir(), "query", year.params().database,
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                         "i < 1000) SELECT count(*) FROM n a, n b, n c, n d"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("time limit"), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    const qint64 limit = FreeSql::DefaultTimeLimitMs;
    // The elapsed time must reach the limit and stop within 10 seconds after it.
    QVERIFY2(clock.elapsed() >= limit && clock.elapsed() < limit + 10000,
             qPrintable(QString::number(clock.elapsed())));
}

// Makes a year on each engine and compares the schema descriptions. It runs once, on the SQLite
// row, and only when PostgreSQL is configured.
void TestAdmin::bothEnginesHaveTheSameTables()
{
    if (!TestDb::postgresConfigured())
        QSKIP("PostgreSQL not configured");
    QFETCH_GLOBAL(int, engineRow);
    if (engineRow != static_cast<int>(DbEngine::SQLite))
        QSKIP("compares the two engines once");
    QStringList shapes[2];
    for (DbEngine e : {DbEngine::SQLite, DbEngine::PostgreSQL}) {
        ScratchYear year(e);
        QVERIFY2(year.ok(), qPrintable(year.error()));
        QStringList names;
        for (QString line : SchemaUpgrade::describe(year.data())) {
            // names only: the column types are each engine's own
            if (line.startsWith("  column "))
                line = line.section(u' ', 0, 3);
            names << line;
        }
        // Slot 0 holds SQLite and slot 1 holds PostgreSQL.
        shapes[e == DbEngine::SQLite ? 0 : 1] = names;
    }
    QCOMPARE(shapes[0], shapes[1]);
}

// Every command, including the ones that only read, must stop on a settings file it cannot read.
void TestAdmin::damagedSettingsStopEveryCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("list-years") << QStringList{"list-years"};
    QTest::newRow("create-year") << QStringList{"create-year", "2026"};
    QTest::newRow("generate") << QStringList{"generate", "QarvelDATA2026", "--items", "5"};
    QTest::newRow("upgrade") << QStringList{"upgrade", "QarvelDATA2026"};
    QTest::newRow("check") << QStringList{"check", "QarvelDATA2026"};
    QTest::newRow("new-year") << QStringList{"new-year"};
    // Without a login name, set-connection would have to keep the rest of the unreadable file, so
    // it must stop as well.
    QTest::newRow("set-connection without login")
        << QStringList{"set-connection", "db.example:6543"};
}

// A terminal's tool must not take the defaults for a settings file it
// cannot read: it would make or change local databases in place of the
// server's.
void TestAdmin::damagedSettingsStopEveryCommand()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const QString path = appDir + DbSettings::kFileName;
    const QByteArray damaged = QByteArray("10.0.0.5") + QByteArray(2, '\0') + "\r\nowner\r\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // No password comes from the environment, so set-connection has nothing to complete a new file
    // with.
    qunsetenv("QARVEL_PASSWORD");
    const Run r = admin(QStringList{"--data", appDir} + args);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(path), qPrintable(r.err));
    QVERIFY2(r.err.contains("Line 1"), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    // No other file, such as a local database, appears in the folder, and the damaged file keeps
    // every byte.
    QCOMPARE(QDir(appDir).entryList(QDir::Files), QStringList{DbSettings::kFileName});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), damaged);
}

// The file's port, 99999, makes it unreadable. A set-connection that gives the server, the login
// and a password from QARVEL_PASSWORD replaces the file whole. A later port of 0 is refused with a
// message naming 65535, and the good file is kept.
void TestAdmin::damagedSettingsAreReplacedOnlyWhenAllIsGiven()
{
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const QString path = appDir + DbSettings::kFileName;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("db.example:99999\r\n");
    }
    // The password is passed through the environment, not on the command line.
    qputenv("QARVEL_PASSWORD", "pw2");
    const Run r = admin({"--data", appDir, "set-connection", "db.example:6543", "owner"});
    // Unset here so that later rows do not inherit the password.
    qunsetenv("QARVEL_PASSWORD");
    QCOMPARE(r.status, 0);
    DbSettings s;
    QCOMPARE(s.load(path), DbSettings::LoadResult::Read);
    QCOMPARE(s.server, QStringLiteral("db.example:6543"));
    QCOMPARE(s.user, QStringLiteral("owner"));
    QCOMPARE(s.password, QStringLiteral("pw2"));

    // A port out of range is refused, and the file stays.
    const Run bad = admin({"--data", appDir, "set-connection", "db.example:0"});
    QCOMPARE(bad.status, 1);
    QVERIFY2(bad.err.contains("65535"), qPrintable(bad.err));
    QCOMPARE(s.load(path), DbSettings::LoadResult::Read);
    QCOMPARE(s.server, QStringLiteral("db.example:6543"));
}

void TestAdmin::setConnectionRefusesWhatTheFileCannotKeep_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    // Eleven characters is one over the ten that the stored form keeps.
    QTest::newRow("eleven characters")
        << "db.example"
        << "0123456789A"
        << "The password is longer than 10 characters; the stored form keeps at most 10.";
    QTest::newRow("10 000 characters")
        << "db.example" << QString(10000, u'p') << "The password is longer than 10 characters";
    // The message names the character that the file's code page cannot hold.
    QTest::newRow("a character outside the code page")
        << "db.example" << QString::fromUtf8("pw密")
        << QString::fromUtf8("The password holds the character \"密\"");
    // The \x01 in the server name is refused as a control character.
    QTest::newRow("control character in the server")
        << "db.example\x01"
        << "pw"
        << "The server or the login name holds control characters.";
}

// A password the stored form would cut short (or change) is refused with a
// message, never written as if it were saved: the terminal could no longer
// log in.
void TestAdmin::setConnectionRefusesWhatTheFileCannotKeep()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const QString path = appDir + DbSettings::kFileName;

    // No file: none is made.
    qputenv("QARVEL_PASSWORD", password.toUtf8());
    Run r = admin({"--data", appDir, "set-connection", server, "owner"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(path));

    // A good file stays as it was.
    qputenv("QARVEL_PASSWORD", "0123456789");
    // A ten-character password sits exactly at the limit and is accepted.
    r = admin({"--data", appDir, "set-connection", "db.example:6543", "owner"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("connection: db.example:6543\n"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // The same refused input now meets an existing good file. That file must keep every byte and
    // still load the old password.
    qputenv("QARVEL_PASSWORD", password.toUtf8());
    r = admin({"--data", appDir, "set-connection", server, "owner"});
    qunsetenv("QARVEL_PASSWORD");
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    DbSettings s;
    QCOMPARE(s.load(path), DbSettings::LoadResult::Read);
    QCOMPARE(s.password, QStringLiteral("0123456789"));
}

QTEST_GUILESS_MAIN(TestAdmin)
#include "tst_admin.moc"
