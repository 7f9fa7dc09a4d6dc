// Damaged, empty and half-made year databases: refused when the program opens
// or upgrades them, reported in full by qarvel-admin check, and a creation
// cut off half-way is no year.

#include "TestDb.h"

#include "AdminRun.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/StartupOpen.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearCheck.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Used both as the database name and as the file stem, so a test that damages it spoils exactly
// the year that StartupOpen looks for on the date init sets.
const QString kYear = QStringLiteral("QarvelDATA2026"); // the year the clock is in

// A file that cannot be opened reads as an empty array, so in the missing row of adminCheck the
// before and after snapshots are both empty and still compare equal.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts from the SQLite server parameters for appDir and swaps in the database name; passing an
// empty name gives parameters for the directory as a whole, which listDatabases uses in
// leftoverOfACutCreationIsNoYear.
ConnectionParams yearParams(const QString &appDir, const QString &name = kYear)
{
    ConnectionParams p = TestDb::serverParams(DbEngine::SQLite, appDir);
    p.database = name;
    return p;
}

// A year with enough diary rows that most of its pages belong to one table,
// with everything written into the file itself (no log beside it).
bool makeFullYear(const ConnectionParams &p)
{
    // The year is created with its tables first, so only the Diary rows below are added on top of
    // a normal year.
    if (!YearDatabases::create(p))
        return false;
    TDataFormSQL d;
    if (!d.OpenDB(p))
        return false;
    {
        TTransaction tx(d);
        // 3000 rows of a numbered note plus 80 filler characters come to roughly a quarter of a
        // megabyte, far more than the ten pages damageInnerPage needs, so the middle page lands in
        // Diary data.
        for (int i = 0; i < 3000; ++i)
            if (!d.DoSqlNEW(QStringLiteral(R"(INSERT INTO "Diary"("Note") VALUES(?))"),
                            {QStringLiteral("note %1 ").arg(i) + QString(80, u'x')}))
                return false;
        if (!tx.commit())
            return false;
    }
    // TRUNCATE moves the log into the main file and empties it, so the bytes overwritten later are
    // the ones the engine reads; the result is not checked here because the return value below
    // checks the log instead.
    d.DoSqlNEW(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    d.CloseDB();
    return !QFile::exists(p.sqliteFile() + "-wal")
        || QFileInfo(p.sqliteFile() + "-wal").size() == 0;
}

// Garbage over one page in the middle of the file, as a failing disk leaves it.
bool damageInnerPage(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = f.read(100);
    // Per the SQLite file format the page size is a big-endian 16-bit value at byte offset 16 of
    // the 100-byte header, and the stored value 1 stands for 65536.
    int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 pages = f.size() / pageSize;
    // With at least ten pages the middle page is never the first page, which holds the header and
    // schema; with 70 pages of 4096 bytes the write starts at 35 * 4096 = 143360.
    if (pages < 10)
        return false;
    return f.seek((pages / 2) * pageSize) && f.write(QByteArray(pageSize, '\xA5')) == pageSize;
}

// A database file that holds something else than a year.
bool makeForeignFile(const ConnectionParams &p)
{
    // Opening write-only creates or truncates the file, so OpenDB below meets an empty file of the
    // year's name rather than an existing year.
    QFile f(p.sqliteFile());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    TDataFormSQL d;
    if (!d.OpenDB(p))
        return false;
    // One table that is not a year table, holding one row, leaves a valid database that simply
    // lacks every table a year has.
    const bool ok = d.DoSqlNEW(QStringLiteral("CREATE TABLE \"Notes\"(\"Text\" TEXT)"))
        && d.DoSqlNEW(QStringLiteral("INSERT INTO \"Notes\" VALUES('mine')"));
    d.CloseDB();
    return ok;
}

// Stored as plain int in test rows; adminCheck uses -1 and -2 next to these values, so they must
// stay non-negative.
enum class Damage { InnerPage, ZeroLength, Foreign };

bool prepare(Damage damage, const ConnectionParams &p)
{
    switch (damage) {
    case Damage::InnerPage:
        return makeFullYear(p) && damageInnerPage(p.sqliteFile());
    // Opening write-only leaves a file of zero bytes, and the QFile closes it when the case
    // returns.
    case Damage::ZeroLength: {
        QFile f(p.sqliteFile());
        return f.open(QIODevice::WriteOnly);
    }
    case Damage::Foreign:
        return makeForeignFile(p);
    }
    // Reached only for an int that matches no enumerator.
    return false;
}

// The inner page row expects an empty problem text, and since every string contains the empty
// string, that row checks the rest of the message without fixing the engine's own wording.
void addDamageRows()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("problem");
    QTest::newRow("damaged inner page") << int(Damage::InnerPage) << "";
    QTest::newRow("zero length") << int(Damage::ZeroLength) << YearCheck::emptyFileProblem();
    QTest::newRow("no year tables") << int(Damage::Foreign) << YearCheck::notAYearProblem();
}

// Moves the modification time back by the given minutes; a failing QVERIFY marks the test failed
// and returns from setOld only, so the caller carries on.
void setOld(const QString &path, int minutes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutes),
                          QFileDevice::FileModificationTime));
}

} // namespace

class TestYearCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void damagedYearIsRefusedAtStart_data() { addDamageRows(); }
    void damagedYearIsRefusedAtStart();
    void damagedYearIsNotUpgraded_data() { addDamageRows(); }
    void damagedYearIsNotUpgraded();
    void adminCheck_data();
    void adminCheck();
    void emptyDatabaseIsRefusedOnBothEngines_data() { TestDb::addEngines(); }
    void emptyDatabaseIsRefusedOnBothEngines();
    void leftoverOfACutCreationIsNoYear_data();
    void leftoverOfACutCreationIsNoYear();
};

void TestYearCheck::init()
{
    // Fixes the clock at 10 December 2026 so the current year matches kYear, and resets the shared
    // application state so no test sees another's leftovers.
    Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
    appState().resetForTests();
}

void TestYearCheck::cleanup()
{
    Clock::reset();
}

void TestYearCheck::damagedYearIsRefusedAtStart()
{
    QFETCH(int, damage);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const ConnectionParams p = yearParams(appDir);
    QVERIFY(prepare(Damage(damage), p));
    // Snapshot taken so the end of the test can prove that a refused start wrote nothing into the
    // file.
    const QByteArray before = readAll(p.sqliteFile());

    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    QStringList shown;
    open.progress = [&](const QString &text) { shown << text; };
    const StartupOpen::Result r = open.run(data, appDir);
    QVERIFY(!r.ok);
    QVERIFY(r.yearDamaged);
    QVERIFY(!r.settingsDamaged);
    QVERIFY(!r.createdFirstYear);
    QVERIFY(!data.isOpen());
    QVERIFY2(r.message.contains(kYear), qPrintable(r.message));
    QVERIFY2(r.message.contains(QStringLiteral("qarvel-admin restore")), qPrintable(r.message));
    QVERIFY2(r.message.contains(problem), qPrintable(r.message));
    QVERIFY(shown.isEmpty()); // the same pages would be found again
    QCOMPARE(readAll(p.sqliteFile()), before);
    // Exactly one SQLite file remains, so the start neither created a fresh year nor left any
    // other file beside the damaged one.
    QCOMPARE(QDir(appDir).entryList({"*.sqlite"}, QDir::Files), QStringList{kYear + ".sqlite"});
}

void TestYearCheck::damagedYearIsNotUpgraded()
{
    QFETCH(int, damage);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const ConnectionParams p = yearParams(appDir);
    QVERIFY(prepare(Damage(damage), p));
    const QByteArray before = readAll(p.sqliteFile());

    // The admin upgrade must fail with status 1, point to restore and never reach the point where
    // it reports a schema version.
    const AdminRun r = admin({"--data", appDir, "upgrade", kYear});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("qarvel-admin restore")), qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("schema version")));
    QCOMPARE(readAll(p.sqliteFile()), before);

    // Opened without the check, the upgrade itself still refuses: an empty
    // file does not become an empty year without system accounts.
    TDataFormSQL data;
    // A plain OpenDB without verification still opens every damaged variant, so the upgrade's own
    // refusal is tested apart from the startup check.
    QVERIFY2(data.OpenDB(p), qPrintable(data.lastErrorText()));
    const SchemaUpgrade::Result upgraded = SchemaUpgrade::DataMaintain(data);
    QVERIFY(!upgraded.ok);
    QVERIFY2(upgraded.error.contains(QStringLiteral("Restore")), qPrintable(upgraded.error));
    QVERIFY(upgraded.done.isEmpty());
    // The damaged full year was made by YearDatabases::create and so already has its tables; only
    // the empty and foreign files show that the refused upgrade added none.
    if (Damage(damage) != Damage::InnerPage) {
        QVERIFY(!data.TableExists(QStringLiteral("CodeTb")));
        QVERIFY(!data.TableExists(QStringLiteral("SchemaVersion")));
    }
}

void TestYearCheck::adminCheck_data()
{
    QTest::addColumn<int>("damage"); // -1: sound, -2: missing
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::newRow("sound") << -1 << 0 << "ok\n";
    QTest::newRow("damaged inner page") << int(Damage::InnerPage) << 1 << "";
    QTest::newRow("zero length") << int(Damage::ZeroLength) << 1
                                 << YearCheck::emptyFileProblem() + u'\n';
    QTest::newRow("no year tables")
        << int(Damage::Foreign) << 1 << YearCheck::notAYearProblem() + u'\n';
    QTest::newRow("missing") << -2 << 1 << "";
}

void TestYearCheck::adminCheck()
{
    QFETCH(int, damage);
    QFETCH(int, status);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    const ConnectionParams p = yearParams(appDir);
    // -1 builds a sound full year, -2 prepares nothing so the file is missing, and non-negative
    // values go through prepare.
    if (damage == -1)
        QVERIFY(makeFullYear(p));
    else if (damage >= 0)
        QVERIFY(prepare(Damage(damage), p));
    const QByteArray before = readAll(p.sqliteFile());

    const AdminRun r = admin({"--data", appDir, "check", kYear});
    QCOMPARE(r.status, status);
    // Rows with empty output, the inner page and the missing file, have no fixed text to compare.
    if (!output.isEmpty())
        QCOMPARE(r.out, output);
    if (damage == int(Damage::InnerPage)) {
        // The engine's own report of what it found.
        QVERIFY2(!r.out.isEmpty() && r.out != u"ok\n", qPrintable(r.out));
    }
    if (damage == -2)
        QVERIFY2(r.err.contains(QStringLiteral("cannot open")), qPrintable(r.err));
    // Looking changes nothing.
    QCOMPARE(readAll(p.sqliteFile()), before);
    // The check must not create the file when it is missing nor delete it when it is damaged.
    QCOMPARE(QFile::exists(p.sqliteFile()), damage != -2);
}

void TestYearCheck::emptyDatabaseIsRefusedOnBothEngines()
{
    QFETCH(int, engineRow);
    const DbEngine engine = static_cast<DbEngine>(engineRow);
    // Without a configured server the PostgreSQL row fails when the server is required and is
    // skipped otherwise.
    if (engine == DbEngine::PostgreSQL && !TestDb::postgresConfigured()) {
        if (TestDb::postgresRequired())
            QFAIL("PostgreSQL is required but QARVEL_TEST_PG_HOST is not set");
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    }
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    // Points the admin tool's settings at the engine under test, so the later admin calls reach
    // the same engine.
    QVERIFY(adminConnectTo(engine, appDir));

    ScratchYear sound(engine);
    QVERIFY2(sound.ok(), qPrintable(sound.error()));
    ScratchYear empty(engine, ScratchYear::Content::Empty);
    QVERIFY2(empty.ok(), qPrintable(empty.error()));

    for (ScratchYear *year : {&sound, &empty}) {
        ConnectionParams p = year->params();
        // The scratch year's own connection is closed so that a fresh connection with verifyOnOpen
        // set does the opening.
        year->data().CloseDB();
        p.verifyOnOpen = true;
        TDataFormSQL data;
        const bool opened = data.OpenDB(p);
        QCOMPARE(opened, year == &sound);
        QCOMPARE(data.openRefusedAsDamaged(), year == &empty);
        if (!opened)
            QVERIFY2(data.lastErrorText().contains(YearCheck::notAYearProblem()),
                     qPrintable(data.lastErrorText()));
        data.CloseDB();
    }

    // The admin tool's full check, on the settings' engine.
    const QString dataDir = engine == DbEngine::SQLite ? sound.dataDir() : appDir;
    AdminRun r = admin({"--data", dataDir, "check", sound.params().database});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("ok\n"));
    r = admin({"--data", engine == DbEngine::SQLite ? empty.dataDir() : appDir, "check",
               empty.params().database});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, YearCheck::notAYearProblem() + u'\n');
}

void TestYearCheck::leftoverOfACutCreationIsNoYear_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<int>("minutesOld");
    QTest::addColumn<bool>("kept");
    // Today every start found this year "present" and failed to open it.
    QTest::newRow("this year, cut off") << kYear << 0 << false;
    // The expectations: a leftover of last year a minute old stays, the same one three hours old
    // is removed, and this year's leftover goes even at age zero.
    QTest::newRow("last year, just now") << "QarvelDATA2025" << 1 << true;
    QTest::newRow("last year, long ago") << "QarvelDATA2025" << 3 * 60 << false;
}

void TestYearCheck::leftoverOfACutCreationIsNoYear()
{
    QFETCH(QString, leftover);
    QFETCH(int, minutesOld);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString appDir = dir.path() + u'/';
    // The leftover is named after a year with a .part stem, beside the directory's other files.
    const QString part = appDir + leftover + ".part.sqlite";
    {
        QFile f(part);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3"); // cut off at the start
        // An empty log beside the cut-off file, as a creation stopped early leaves it; both files
        // close at the end of the block, before their times are set below.
        QFile wal(part + "-wal");
        QVERIFY(wal.open(QIODevice::WriteOnly));
    }
    setOld(part, minutesOld);
    setOld(part + "-wal", minutesOld);

    const ConnectionParams server = yearParams(appDir, QString());
    // Neither the cut-off file nor its log may count as a year database before the start runs.
    QCOMPARE(YearDatabases::listDatabases(server), QStringList());

    TDataFormSQL data;
    StartupOpen open;
    open.pauseMs = 0;
    const StartupOpen::Result r = open.run(data, appDir);
    QVERIFY2(r.ok, qPrintable(r.message));
    QVERIFY(r.createdFirstYear);
    QCOMPARE(data.params().database, kYear);
    // The first year that start creates holds three Address rows.
    QCOMPARE(data.scalar(R"(SELECT count(*) FROM "Address")").toInt(), 3);
    data.CloseDB();

    QCOMPARE(QFile::exists(part), kept);
    QCOMPARE(QFile::exists(part + "-wal"), kept);
    QCOMPARE(YearDatabases::listDatabases(server), QStringList{kYear});
    // years() turns each name carrying the given marker into its year number, here QarvelDATA2026
    // into 2026.
    QCOMPARE(YearDatabases::years(YearDatabases::listDatabases(server), "DATA"), QList<int>{2026});
}

QTEST_GUILESS_MAIN(TestYearCheck)
#include "tst_yearcheck.moc"
