/*
 * Tests FreeSql, which runs one read-only statement of the user against a year database, and its
 * splitter singleStatement, once for each engine row that TestDb::addEngines adds. Most tests
 * build a fresh ScratchYear, call FreeSql::run with the year's connection parameters and either
 * positional limits or an Options value (rowLimit, byteLimit, stop, header, sink). They then check
 * the Result's status, error, columns, rows, truncated flag and limitNote. Refusals are checked
 * against a fingerprint of the year taken before the run, and the data module's own connection is
 * used afterwards to show it still works. Cancellation shares a FreeSql::Stop between the test
 * thread and a worker thread.
 */
#include "TestDb.h"

#include "core/reports/FreeSql.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <memory>

// Registers FreeSql::Status with Qt's meta-type system so it can be a QTest data column;
// addColumn<FreeSql::Status> and QFETCH would not compile without it.
Q_DECLARE_METATYPE(FreeSql::Status)

namespace {

// What a statement could have changed: the tables and the accounts.
QString fingerprint(TDataFormSQL &data)
{
    // Tables are sorted case-insensitively so the comparison does not depend on the order the
    // driver lists them in; the row count catches inserts and deletes, the greatest name catches
    // an update such as setting every AName to 'x'.
    QStringList tables = data.database().tables();
    tables.sort(Qt::CaseInsensitive);
    const QVariant accounts = data.scalar(QStringLiteral(R"(SELECT count(*) FROM "Address")"));
    const QVariant names = data.scalar(QStringLiteral(R"(SELECT max("AName") FROM "Address")"));
    return tables.join(u',') + u'|' + accounts.toString() + u'|' + names.toString();
}

// A statement that reads nothing from the year but keeps the engine busy
// for far longer than any limit here (a thousand million rows).
QString heavyStatement()
{
    // Three cross-joined copies of a 1000-row sequence give 1000 x 1000 x 1000 rows to count, yet
    // the result is a single row, so the time comes from the engine's work and not from fetching.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < 1000) SELECT count(*) FROM n a, n b, n c");
}

// Fifty rows of a text of a million characters each.
QString largeRowsStatement(DbEngine engine)
{
    // SQLite has no repeat(); hex of 500000 zero bytes gives two characters per byte, the same
    // 1000000 characters PostgreSQL builds with repeat.
    const QString text = engine == DbEngine::SQLite ? QStringLiteral("hex(zeroblob(500000))")
                                                    : QStringLiteral("repeat('0', 1000000)");
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < 50) SELECT i, %1 AS t FROM n ORDER BY i")
        .arg(text);
}

} // namespace

// Free statements of the user: one statement, read only, whatever the
// text tries; the rows and the limits the caller shows.
class TstFreeSql : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }

    void reads_data();
    void reads();
    void refusesWrites_data();
    void refusesWrites();
    void rowLimit_data();
    void rowLimit();
    void timeLimit();
    void cancel();
    void cancelBeforeStart();
    void refusedCalls_data();
    void refusedCalls();
    void byteLimit_data();
    void byteLimit();
    void rowsStreamed();

    void statementSplit_data();
    void statementSplit();
};

void TstFreeSql::reads_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<int>("rowCount");

    // Relies on the fresh scratch year holding three accounts with ID 1 first, the same count
    // cancel checks at the end.
    QTest::newRow("accounts") << QStringLiteral(
        R"(SELECT "ID", "AName" FROM "Address" ORDER BY "ID")")
                              << QStringList{"ID", "AName"} << "1" << 3;
    QTest::newRow("semicolon inside a string")
        << QStringLiteral("SELECT 'a;b' AS t") << QStringList{"t"} << "a;b" << 1;
    QTest::newRow("doubled quote before a semicolon")
        << QStringLiteral("SELECT 'it''s; drop table \"Address\"' AS t") << QStringList{"t"}
        << "it's; drop table \"Address\"" << 1;
    // Leading blanks, one closing semicolon and trailing comments still make a single statement,
    // not MoreThanOne or Empty.
    QTest::newRow("closing semicolon and comment")
        << QStringLiteral("  select 7 as n ;  -- the end\n /* ; */ ") << QStringList{"n"} << "7"
        << 1;
    QTest::newRow("quoted name with semicolon")
        << QStringLiteral(R"(SELECT 1 AS "a;b")") << QStringList{"a;b"} << "1" << 1;
}

void TstFreeSql::reads()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, sql);
    QFETCH(QStringList, columns);
    QFETCH(QString, firstCell);
    QFETCH(int, rowCount);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));

    const FreeSql::Result r = FreeSql::run(year.params(), sql);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.columns, columns);
    QCOMPARE(r.rows.size(), rowCount);
    // The first cell is compared as text, so the integer ID 1 must read as "1".
    QCOMPARE(r.rows.first().first().toString(), firstCell);
    QVERIFY(!r.truncated);
    // A result that was not cut carries no note.
    QVERIFY(FreeSql::limitNote(r).isEmpty());
}

void TstFreeSql::refusesWrites_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<FreeSql::Status>("status");
    using S = FreeSql::Status;

    QTest::newRow("insert") << QStringLiteral(
        R"(INSERT INTO "Address" ("ID", "AName") VALUES (99, 'x'))")
                            << S::NotARead;
    QTest::newRow("update") << QStringLiteral(R"(update "Address" set "AName" = 'x')")
                            << S::NotARead;
    QTest::newRow("delete") << QStringLiteral(R"(DELETE FROM "Address")") << S::NotARead;
    QTest::newRow("create") << QStringLiteral("create table x (a int)") << S::NotARead;
    QTest::newRow("drop") << QStringLiteral(R"(DROP TABLE "Address")") << S::NotARead;
    // The split is checked before anything runs, so the select is not run either and the create
    // never reaches the engine.
    QTest::newRow("create after a select")
        << QStringLiteral("select 1; create table x(a int)") << S::MoreThanOne;
    QTest::newRow("session switched to read write")
        << QStringLiteral("set session characteristics as transaction read write; "
                          "create table x(a int)")
        << S::MoreThanOne;
    QTest::newRow("semicolon after a comment")
        << QStringLiteral("select 1 /* ; */ ; create table x(a int)") << S::MoreThanOne;
    // Without E, a backslash is an ordinary character, so the second quote closes the string and
    // the semicolon after it separates a second statement; compare the E'' row of statementSplit,
    // where the same text is one statement.
    QTest::newRow("backslash does not escape a quote")
        << QStringLiteral("select '\\'; create table x(a int); --'") << S::MoreThanOne;
    QTest::newRow("commit and write")
        << QStringLiteral(R"(select 1; commit; delete from "Address")") << S::MoreThanOne;
    // These begin with WITH and pass the split and the first check, so they reach the engine; the
    // expected status is Failed, an error from running them, and the fingerprint shows nothing was
    // deleted.
    QTest::newRow("delete behind a with")
        << QStringLiteral(R"(WITH d AS (SELECT 1) DELETE FROM "Address")") << S::Failed;
    QTest::newRow("delete inside a with")
        << QStringLiteral(R"(WITH d AS (DELETE FROM "Address" RETURNING "ID") SELECT * FROM d)")
        << S::Failed;
    QTest::newRow("open quote") << QStringLiteral("select 'a; delete from x") << S::Unterminated;
    // Only a comment and a semicolon: no statement at all, reported as Empty rather than Ok with
    // no rows.
    QTest::newRow("nothing") << QStringLiteral("  -- only a note\n ; ") << S::Empty;
}

void TstFreeSql::refusesWrites()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, sql);
    QFETCH(FreeSql::Status, status);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Taken through the data module's connection, not FreeSql's, so it shows the state any other
    // user of the year sees.
    const QString before = fingerprint(year.data());

    const FreeSql::Result r = FreeSql::run(year.params(), sql);
    QCOMPARE(r.status, status);
    // Every refused or failed run must say why and must hand back no rows.
    QVERIFY(!r.error.isEmpty());
    QVERIFY(r.rows.isEmpty());
    QCOMPARE(fingerprint(year.data()), before);

    // the year database is still writable by the program itself
    QVERIFY2(
        year.data().DoSqlNEW(QStringLiteral(R"(UPDATE "Address" SET "AName" = ? WHERE "ID" = 1)"),
                             {QStringLiteral("Capital!")}),
        qPrintable(year.data().lastErrorText()));
}

void TstFreeSql::rowLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<QString>("note");
    // Fifty rows with limit 10 keep rows 1 to 10 and set truncated; a limit of 50 keeps all 50
    // without a note because nothing was left out, and 0 is read as no limit.
    QTest::newRow("cut") << 10 << 10 << true << "First 10 rows shown";
    QTest::newRow("exactly all") << 50 << 50 << false << "";
    QTest::newRow("no limit") << 0 << 50 << false << "";
}

void TstFreeSql::rowLimit()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, limit);
    QFETCH(int, shown);
    QFETCH(bool, truncated);
    QFETCH(QString, note);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));

    const FreeSql::Result r = FreeSql::run(
        year.params(),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "50) SELECT i FROM n ORDER BY i"),
        limit);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.rows.size(), shown);
    // Rows come ordered 1..50, so the last kept value equalling the count shows the first rows are
    // kept, in order.
    QCOMPARE(r.rows.last().first().toInt(), shown);
    QCOMPARE(r.truncated, truncated);
    QCOMPARE(FreeSql::limitNote(r), note);
}

// A heavy statement is stopped at the limit on both engines, whatever it is
// busy with.
void TstFreeSql::timeLimit()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QStringList statements{heavyStatement()};
    // pg_sleep waits instead of computing, so PostgreSQL is also checked against a statement that
    // is idle while it runs.
    if (engine == DbEngine::PostgreSQL)
        statements << QStringLiteral("SELECT pg_sleep(30)");
    for (const QString &sql : statements) {
        QElapsedTimer clock;
        clock.start();
        // The third argument is the row limit, as in rowLimit; the fourth is the time limit the
        // comment above refers to.
        const FreeSql::Result r = FreeSql::run(year.params(), sql, 100, 300);
        QCOMPARE(r.status, FreeSql::Status::TimedOut);
        QCOMPARE(r.error, FreeSql::statusText(FreeSql::Status::TimedOut));
        // A loose bound, far below both the billion-row count and pg_sleep's 30 seconds, so it
        // only fails when the limit was not applied.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }
}

// Another thread stops the running statement; the run ends at once and
// says it was cancelled, not timed out.
void TstFreeSql::cancel()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FreeSql::Stop stop;
    FreeSql::Result r;
    const ConnectionParams params = year.params();
    // The lambda captures stop and r by reference; r is read only after wait has returned true,
    // which orders the worker's write before the test's read.
    std::unique_ptr<QThread> runner(QThread::create([&] {
        FreeSql::Options o;
        o.stop = &stop;
        r = FreeSql::run(params, heavyStatement(), o);
    }));
    runner->start();
    // wait returning false after 500 means the statement is still running, so the cancel below
    // hits a running statement and not one that has yet to start.
    QVERIFY(!runner->wait(500)); // still busy
    QElapsedTimer clock;
    clock.start();
    stop.cancel();
    QVERIFY(stop.cancelled());
    QVERIFY(runner->wait(5000));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(r.status, FreeSql::Status::Cancelled);
    QCOMPARE(r.error, FreeSql::statusText(FreeSql::Status::Cancelled));
    // the year database goes on
    QCOMPARE(year.data().scalar(QStringLiteral(R"(SELECT count(*) FROM "Address")")).toInt(), 3);
}

void TstFreeSql::cancelBeforeStart()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FreeSql::Stop stop;
    // The stop is already set when run is called, so run must notice it before starting the
    // billion-row statement and still report Cancelled, not Ok or TimedOut.
    stop.cancel();
    FreeSql::Options o;
    o.stop = &stop;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(FreeSql::run(year.params(), heavyStatement(), o).status, FreeSql::Status::Cancelled);
    QVERIFY(clock.elapsed() < 5000);
}

void TstFreeSql::refusedCalls_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<FreeSql::Status>("status");
    using S = FreeSql::Status;
    // Only the sessions of this test's own database, should one get through.
    const QString others = QStringLiteral(
        " FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()");

    QTest::newRow("end the till's session")
        << QStringLiteral("SELECT pg_terminate_backend(pid)") + others << S::Refused;
    QTest::newRow("cancel its statement, qualified")
        << QStringLiteral("SELECT pg_catalog.pg_cancel_backend(pid)") + others << S::Refused;
    QTest::newRow("quoted name") << QStringLiteral(R"(SELECT "PG_TERMINATE_BACKEND"(pid))") + others
                                 << S::Refused;
    // A Unicode-escaped identifier is still the same function name and must be refused.
    QTest::newRow("escaped name") << QStringLiteral(R"(SELECT U&"pg_terminate_backend"(1))")
                                  << S::Refused;
    QTest::newRow("lift the time limit")
        << QStringLiteral("SELECT set_config('statement_timeout', '0', false)") << S::Refused;
    QTest::newRow("large object") << QStringLiteral("SELECT lo_create(0)") << S::Refused;
    QTest::newRow("read a server file")
        << QStringLiteral("SELECT lo_import('/etc/hostname')") << S::Refused;
    QTest::newRow("advisory lock") << QStringLiteral("SELECT pg_advisory_lock(1)") << S::Refused;
    // The inner call is only inside string literals, which the name-in-a-string row shows are
    // allowed, so the refusal here comes from query_to_xml itself running text.
    QTest::newRow("text run by a function") << QStringLiteral(
        "SELECT query_to_xml('select pg_terminate_backend(' || '1)', true, true, '')")
                                            << S::Refused;
    QTest::newRow("notify") << QStringLiteral("SELECT pg_notify('c', 'x')") << S::Refused;
    // COPY is not a SELECT, so it is turned away as NotARead rather than by the call check.
    QTest::newRow("copy") << QStringLiteral(R"(COPY "Address" TO STDOUT)") << S::NotARead;
    // the names alone, in text, comments and other names, are no calls
    QTest::newRow("name in a string")
        << QStringLiteral("SELECT 'pg_terminate_backend(1)' AS t") << S::Ok;
    QTest::newRow("name in a comment")
        << QStringLiteral("SELECT 1 AS n -- set_config(\n /* lo_import */") << S::Ok;
    QTest::newRow("longer name") << QStringLiteral("SELECT 1 AS my_set_config") << S::Ok;
    // Reading a setting with current_setting is allowed, while changing one with set_config is
    // refused.
    QTest::newRow("settings read")
        << QStringLiteral("SELECT current_setting('DateStyle') AS d") << S::Ok;
}

// On PostgreSQL the read-only transaction does not stop a login from ending
// the other sessions of the same login (the till's, here the data
// module's), changing settings or working large objects: such calls are
// refused before the statement is sent.
void TstFreeSql::refusedCalls()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, sql);
    QFETCH(FreeSql::Status, status);
    if (engine != DbEngine::PostgreSQL)
        QSKIP("the SQLite connection has no such functions");
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // The data module's backend pid; if its session had been ended and reopened the pid would
    // differ afterwards.
    const QVariant before = year.data().scalar(QStringLiteral("SELECT pg_backend_pid()"));

    const FreeSql::Result r = FreeSql::run(year.params(), sql);
    QCOMPARE(r.status, status);
    if (status == FreeSql::Status::Refused)
        QVERIFY2(r.error.contains(QStringLiteral("may not call")), qPrintable(r.error));
    // the data module's session is the one it was, untouched
    QCOMPARE(year.data().scalar(QStringLiteral("SELECT pg_backend_pid()")), before);
}

void TstFreeSql::byteLimit_data()
{
    // With 0 no Options are built, so run's own default byte limit applies.
    QTest::addColumn<qint64>("byteLimit"); // 0: the default options
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("note");
    // each row costs two million bytes and a little more
    QTest::newRow("default") << qint64(0) << 16
                             << "First 16 rows shown: the result was cut at 32 MB";
    QTest::newRow("small") << qint64(5 * 1024 * 1024) << 2
                           << "First 2 rows shown: the result was cut at 5 MB";
    QTest::newRow("all fit") << qint64(200 * 1024 * 1024) << 50 << "";
}

// Large values fill the memory long before the row limit: the rows kept
// stop at a number of bytes, and the note says the result was cut.
void TstFreeSql::byteLimit()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(qint64, byteLimit);
    QFETCH(int, kept);
    QFETCH(QString, note);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));

    const QString sql = largeRowsStatement(engine);
    FreeSql::Result r;
    if (byteLimit == 0) {
        r = FreeSql::run(year.params(), sql);
    } else {
        FreeSql::Options o;
        o.byteLimit = byteLimit;
        r = FreeSql::run(year.params(), sql, o);
    }
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.rows.size(), kept);
    QCOMPARE(r.rows.last().first().toInt(), kept);
    // The last kept value is still a full million characters: whole rows are dropped, values are
    // never shortened.
    QCOMPARE(r.rows.last().last().toString().size(), 1000000);
    QCOMPARE(r.truncated, !note.isEmpty());
    QCOMPARE(FreeSql::limitNote(r), note);
}

// Rows handed to a sink are not kept, so neither limit cuts them.
void TstFreeSql::rowsStreamed()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QStringList header;
    int rows = 0;
    qint64 characters = 0;
    FreeSql::Options o;
    o.rowLimit = 10;
    o.byteLimit = 1024 * 1024;
    o.header = [&](const QStringList &columns) {
        // The header must arrive before the first row.
        QCOMPARE(rows, 0);
        header = columns;
    };
    // Both limits are set low on purpose; 50 streamed rows of a million characters each prove
    // neither applies to rows handed to the sink.
    o.sink = [&](const QVariantList &row) {
        ++rows;
        characters += row.last().toString().size();
    };
    const FreeSql::Result r = FreeSql::run(year.params(), largeRowsStatement(engine), o);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(header, (QStringList{"i", "t"}));
    QCOMPARE(rows, 50);
    QCOMPARE(characters, qint64(50) * 1000000);
    // Streamed rows are not kept in the Result and do not mark it truncated.
    QVERIFY(r.rows.isEmpty());
    QVERIFY(!r.truncated);
}

void TstFreeSql::statementSplit_data()
{
    // -1 runs the row on both engines; otherwise the value is compared with the global engineRow,
    // which holds int(DbEngine), as pg and lite below do.
    QTest::addColumn<int>("engineRowOnly"); // -1: the same on both engines
    QTest::addColumn<QString>("text");
    QTest::addColumn<FreeSql::Status>("status");
    QTest::addColumn<QString>("statement");
    using S = FreeSql::Status;
    const int both = -1;
    const int pg = int(DbEngine::PostgreSQL);
    const int lite = int(DbEngine::SQLite);

    QTest::newRow("plain") << both << "select 1" << S::Ok << "select 1";
    // The statement handed back is trimmed and loses its closing semicolon.
    QTest::newRow("closing semicolon") << both << " select 1 ;\n" << S::Ok << "select 1";
    // The comment is left inside the returned statement, and its semicolon does not split it.
    QTest::newRow("line comment hides a semicolon")
        << both << "select 1 -- ; drop\n from t" << S::Ok << "select 1 -- ; drop\n from t";
    QTest::newRow("two") << both << "select 1; select 2" << S::MoreThanOne << "";
    // An empty second statement still counts, so a doubled semicolon is MoreThanOne rather than
    // one statement.
    QTest::newRow("two empty ones") << both << "select 1;;" << S::MoreThanOne << "";
    QTest::newRow("open comment") << both << "select 1 /* ;" << S::Unterminated << "";
    QTest::newRow("open quoted name") << both << "select \"a; drop" << S::Unterminated << "";
    QTest::newRow("dollar quoted body")
        << pg << "select $x$ ; drop table t; $x$" << S::Ok << "select $x$ ; drop table t; $x$";
    QTest::newRow("dollar quote left open") << pg << "select $$ ;" << S::Unterminated << "";
    QTest::newRow("escape string")
        << pg << "select E'\\'; drop table t; --'" << S::Ok << "select E'\\'; drop table t; --'";
    QTest::newRow("nested comments") << pg << "select 1 /* /* */ ; drop table t; */" << S::Ok
                                     << "select 1 /* /* */ ; drop table t; */";
    QTest::newRow("comments do not nest")
        << lite << "select 1 /* /* */ ; drop table t; */" << S::MoreThanOne << "";
    QTest::newRow("bracketed name")
        << lite << "select [a;b] from t" << S::Ok << "select [a;b] from t";
    QTest::newRow("backquoted name")
        << lite << "select `a;b` from t" << S::Ok << "select `a;b` from t";
    // A dollar-quote tag cannot start with a digit, so $1 is a parameter and the semicolon after
    // it separates statements.
    QTest::newRow("numbered parameter is no dollar quote")
        << pg << "select $1; drop table t; $1" << S::MoreThanOne << "";
}

void TstFreeSql::statementSplit()
{
    QFETCH_GLOBAL(int, engineRow);
    QFETCH(int, engineRowOnly);
    QFETCH(QString, text);
    QFETCH(FreeSql::Status, status);
    QFETCH(QString, statement);
    // Engine-specific rows are skipped on the other engine instead of being given a second
    // expected result.
    if (engineRowOnly >= 0 && engineRowOnly != engineRow)
        QSKIP("the other engine reads this text differently");

    QString one;
    // On any status but Ok the out text stays empty, which the expected empty statements check.
    QCOMPARE(FreeSql::singleStatement(static_cast<DbEngine>(engineRow), text, &one), status);
    QCOMPARE(one, statement);
}

QTEST_GUILESS_MAIN(TstFreeSql)
#include "tst_freesql.moc"
