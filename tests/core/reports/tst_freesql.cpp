#include "TestDb.h"

#include "core/reports/FreeSql.h"

#include <QSqlDatabase>
#include <QtTest>

Q_DECLARE_METATYPE(FreeSql::Status)

namespace {

// What a statement could have changed: the tables and the accounts.
QString fingerprint(TDataFormSQL &data)
{
    QStringList tables = data.database().tables();
    tables.sort(Qt::CaseInsensitive);
    const QVariant accounts = data.scalar(QStringLiteral(R"(SELECT count(*) FROM "Address")"));
    const QVariant names = data.scalar(QStringLiteral(R"(SELECT max("AName") FROM "Address")"));
    return tables.join(u',') + u'|' + accounts.toString() + u'|' + names.toString();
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

    void statementSplit_data();
    void statementSplit();
};

void TstFreeSql::reads_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<int>("rowCount");

    QTest::newRow("accounts") << QStringLiteral(
        R"(SELECT "ID", "AName" FROM "Address" ORDER BY "ID")")
                              << QStringList{"ID", "AName"} << "1" << 3;
    QTest::newRow("semicolon inside a string")
        << QStringLiteral("SELECT 'a;b' AS t") << QStringList{"t"} << "a;b" << 1;
    QTest::newRow("doubled quote before a semicolon")
        << QStringLiteral("SELECT 'it''s; drop table \"Address\"' AS t") << QStringList{"t"}
        << "it's; drop table \"Address\"" << 1;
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
    QCOMPARE(r.rows.first().first().toString(), firstCell);
    QVERIFY(!r.truncated);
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
    QTest::newRow("create after a select")
        << QStringLiteral("select 1; create table x(a int)") << S::MoreThanOne;
    QTest::newRow("session switched to read write")
        << QStringLiteral("set session characteristics as transaction read write; "
                          "create table x(a int)")
        << S::MoreThanOne;
    QTest::newRow("semicolon after a comment")
        << QStringLiteral("select 1 /* ; */ ; create table x(a int)") << S::MoreThanOne;
    QTest::newRow("backslash does not escape a quote")
        << QStringLiteral("select '\\'; create table x(a int); --'") << S::MoreThanOne;
    QTest::newRow("commit and write")
        << QStringLiteral(R"(select 1; commit; delete from "Address")") << S::MoreThanOne;
    QTest::newRow("delete behind a with")
        << QStringLiteral(R"(WITH d AS (SELECT 1) DELETE FROM "Address")") << S::Failed;
    QTest::newRow("delete inside a with")
        << QStringLiteral(R"(WITH d AS (DELETE FROM "Address" RETURNING "ID") SELECT * FROM d)")
        << S::Failed;
    QTest::newRow("open quote") << QStringLiteral("select 'a; delete from x") << S::Unterminated;
    QTest::newRow("nothing") << QStringLiteral("  -- only a note\n ; ") << S::Empty;
}

void TstFreeSql::refusesWrites()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, sql);
    QFETCH(FreeSql::Status, status);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const QString before = fingerprint(year.data());

    const FreeSql::Result r = FreeSql::run(year.params(), sql);
    QCOMPARE(r.status, status);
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
    QCOMPARE(r.rows.last().first().toInt(), shown);
    QCOMPARE(r.truncated, truncated);
    QCOMPARE(FreeSql::limitNote(r), note);
}

void TstFreeSql::timeLimit()
{
    QARVEL_FETCH_ENGINE(engine);
    if (engine != DbEngine::PostgreSQL)
        QSKIP("the server cuts a statement off at the time limit");
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const FreeSql::Result r =
        FreeSql::run(year.params(), QStringLiteral("SELECT pg_sleep(30)"), 100, 200);
    QCOMPARE(r.status, FreeSql::Status::TimedOut);
}

void TstFreeSql::statementSplit_data()
{
    QTest::addColumn<int>("engineRowOnly"); // -1: the same on both engines
    QTest::addColumn<QString>("text");
    QTest::addColumn<FreeSql::Status>("status");
    QTest::addColumn<QString>("statement");
    using S = FreeSql::Status;
    const int both = -1;
    const int pg = int(DbEngine::PostgreSQL);
    const int lite = int(DbEngine::SQLite);

    QTest::newRow("plain") << both << "select 1" << S::Ok << "select 1";
    QTest::newRow("closing semicolon") << both << " select 1 ;\n" << S::Ok << "select 1";
    QTest::newRow("line comment hides a semicolon")
        << both << "select 1 -- ; drop\n from t" << S::Ok << "select 1 -- ; drop\n from t";
    QTest::newRow("two") << both << "select 1; select 2" << S::MoreThanOne << "";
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
    if (engineRowOnly >= 0 && engineRowOnly != engineRow)
        QSKIP("the other engine reads this text differently");

    QString one;
    QCOMPARE(FreeSql::singleStatement(static_cast<DbEngine>(engineRow), text, &one), status);
    QCOMPARE(one, statement);
}

QTEST_GUILESS_MAIN(TstFreeSql)
#include "tst_freesql.moc"
