#include "core/data/YearCheck.h"

#include "core/data/SchemaDef.h"
#include "core/data/SqlDialect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The engine's report is cut after so many lines: enough to tell a damaged
// file, and a badly damaged one still answers quickly.
constexpr int kMaxReported = 20;

QStringList sqliteCheck(QSqlDatabase db, YearCheck::Depth depth)
{
    QSqlQuery q(db);
    // The rows are read once, in order, so the query need not keep them for scrolling back.
    q.setForwardOnly(true);
    const QString pragma = depth == YearCheck::Depth::Quick
        ? QStringLiteral("PRAGMA quick_check(%1)").arg(kMaxReported)
        : QStringLiteral("PRAGMA integrity_check(%1)").arg(kMaxReported);
    if (!q.exec(pragma))
        return {q.lastError().text()};
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    // A sound file answers with the single row "ok"; any other rows are the problems themselves.
    if (lines == QStringList{QStringLiteral("ok")})
        return {};
    // No rows at all count as a failure and are reported with the query's error text.
    if (lines.isEmpty())
        return {q.lastError().text()};
    return lines;
}

// Every table of a server database read to the end: a table the server
// cannot read fails here rather than on the first day of use.
QStringList serverTablesReadable(QSqlDatabase db)
{
    // No tables at all is no damage: the check of the year tables says it.
    const QStringList tables = SqlDialect::create(DbEngine::PostgreSQL)->tableNames(db);
    QStringList out;
    for (const QString &table : tables) {
        QSqlQuery q(db);
        // count(*) makes the server read the whole table; the name is quoted so any table name
        // forms a valid statement.
        if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(SqlDialect::quote(table))))
            out << table + QStringLiteral(": ") + q.lastError().text();
        // Stops once 20 tables have failed, so a badly damaged server still answers quickly.
        if (out.size() >= kMaxReported)
            break;
    }
    return out;
}

// Objects of the server's catalogue outside the system's own schemas and
// not part of an extension.
const char *const kServerForeignObjects = R"sql(
SELECT 'trigger', quote_ident(t.tgname) || ' on ' || quote_ident(c.relname)
  FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
  JOIN pg_namespace n ON n.oid = c.relnamespace
 WHERE NOT t.tgisinternal AND n.nspname <> 'information_schema' AND n.nspname NOT LIKE 'pg\_%'
UNION ALL
SELECT CASE c.relkind WHEN 'm' THEN 'materialized view' ELSE 'view' END, quote_ident(c.relname)
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
 WHERE c.relkind IN ('v', 'm') AND n.nspname <> 'information_schema'
   AND n.nspname NOT LIKE 'pg\_%'
   AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                   AND d.objid = c.oid AND d.deptype = 'e')
UNION ALL
SELECT 'rule', quote_ident(r.rulename) || ' on ' || quote_ident(c.relname)
  FROM pg_rewrite r JOIN pg_class c ON c.oid = r.ev_class
  JOIN pg_namespace n ON n.oid = c.relnamespace
 WHERE r.rulename <> '_RETURN' AND n.nspname <> 'information_schema'
   AND n.nspname NOT LIKE 'pg\_%'
UNION ALL
SELECT 'function', quote_ident(p.proname)
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE n.nspname <> 'information_schema' AND n.nspname NOT LIKE 'pg\_%'
   AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass
                   AND d.objid = p.oid AND d.deptype = 'e')
UNION ALL
SELECT 'event trigger', quote_ident(evtname) FROM pg_event_trigger
UNION ALL
SELECT 'schema', quote_ident(nspname) FROM pg_namespace
 WHERE nspname NOT IN ('public', 'information_schema') AND nspname NOT LIKE 'pg\_%'
ORDER BY 1, 2)sql";

bool answers(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    // Only whether the statement runs counts, not whether it returns rows, so an empty table still
    // answers.
    return q.exec(sql);
}

} // namespace

namespace YearCheck {

bool isEmptyFile(const ConnectionParams &params)
{
    // A server database has no file, so it is never empty in this sense; a missing file gives
    // false as well.
    if (params.engine != DbEngine::SQLite)
        return false;
    const QFileInfo file(params.sqliteFile());
    return file.exists() && file.isFile() && file.size() == 0;
}

QStringList integrity(QSqlDatabase db, DbEngine engine, Depth depth)
{
    if (engine == DbEngine::SQLite)
        return sqliteCheck(db, depth);
    // The server keeps its files sound; the quick check has nothing to
    // add to the query on the year tables.
    return depth == Depth::Full ? serverTablesReadable(db) : QStringList();
}

bool hasYearTables(QSqlDatabase db, bool systemAccounts)
{
    const QString limit = SqlDialect::limit(1);
    // The dialect's limit keeps each probe to one row; a statement that fails means the table is
    // missing or cannot be read.
    if (!answers(db, QStringLiteral("SELECT 1 FROM \"CodeTb\"") + limit)
        || !answers(db, QStringLiteral("SELECT 1 FROM \"Address\"") + limit))
        return false;
    if (!systemAccounts)
        return true;
    if (!answers(db, QStringLiteral("SELECT 1 FROM \"SchemaVersion\"") + limit))
        return false;
    QSqlQuery q(db);
    // Exactly three rows must have ID 1, 2 or 3; a missing system account leaves fewer and the
    // check fails.
    return q.exec(QStringLiteral("SELECT count(*) FROM \"Address\" WHERE \"ID\" IN (1, 2, 3)"))
        && q.next() && q.value(0).toInt() == 3;
}

QStringList foreignObjects(QSqlDatabase db, DbEngine engine, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // On SQLite, sqlite_master lists views and triggers beside tables and indexes; each name is
    // double-quoted with inner quotes doubled, and a trigger gets " on " and its table, as in
    // trigger "t" on "Pay". The server query gives the same two columns, kind and quoted name.
    const bool read = engine == DbEngine::SQLite
        ? q.exec(QStringLiteral("SELECT type, '\"' || replace(name, '\"', '\"\"') || '\"' || "
                                "CASE type WHEN 'trigger' THEN ' on \"' || "
                                "replace(tbl_name, '\"', '\"\"') || '\"' ELSE '' END "
                                "FROM sqlite_master WHERE type NOT IN ('table', 'index') "
                                "ORDER BY 1, 2"))
        : q.exec(QString::fromLatin1(kServerForeignObjects));
    // A failed listing returns an empty list, the same as a database with no such objects; only
    // the error text tells the two apart.
    if (!read) {
        if (error)
            *error = QCoreApplication::translate("YearCheck",
                                                 "The objects of the database cannot be listed: %1")
                         .arg(q.lastError().text());
        return {};
    }
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + u' ' + q.value(1).toString();
    return out;
}

QString foreignObjectProblem(const QString &object)
{
    return QCoreApplication::translate("YearCheck",
                                       "It holds an object the program does not define: %1.")
        .arg(object);
}

QStringList problems(QSqlDatabase db, DbEngine engine, Depth depth)
{
    QStringList out = integrity(db, engine, depth);
    // A damaged file may answer anything; what it holds is not looked at.
    if (!out.isEmpty())
        return out;
    // The quick depth asks only for the tables; the full depth also asks for SchemaVersion and the
    // three system accounts.
    if (!hasYearTables(db, depth == Depth::Full))
        return {notAYearProblem()};
    if (depth == Depth::Full) {
        QSqlQuery q(db);
        // A NULL maximum reads as 0 and never exceeds the current version, so an empty
        // SchemaVersion passes this test.
        if (q.exec(QStringLiteral("SELECT max(\"Version\") FROM \"SchemaVersion\"")) && q.next()
            && q.value(0).toInt() > Schema::currentVersion())
            out << QCoreApplication::translate("YearCheck",
                                               "It was made by a newer version of the program "
                                               "(schema %1; this program knows up to %2).")
                       .arg(q.value(0).toInt())
                       .arg(Schema::currentVersion());
        QString error;
        // Each foreign object becomes one problem; a listing error is appended after them.
        for (const QString &object : foreignObjects(db, engine, &error))
            out << foreignObjectProblem(object);
        if (!error.isEmpty())
            out << error;
    }
    return out;
}

QString emptyFileProblem()
{
    return QCoreApplication::translate("YearCheck", "The file is empty (0 bytes).");
}

QString notAYearProblem()
{
    return QCoreApplication::translate(
        "YearCheck", "It is not a year database: its tables or its system accounts are missing.");
}

QString refusedMessage(const QString &database, const QStringList &problems)
{
    // %1 appears twice and arg(database, ...) fills both with the database name, while %2 gets the
    // problems one per line.
    return QCoreApplication::translate(
               "YearCheck",
               "The year database %1 is damaged or empty and cannot be used:\n%2\n\nRestore it "
               "from a backup: \"Restore DB from (.BAK) File\" in the login window or Services > "
               "Restore in the program, or qarvel-admin restore %1 FILE.")
        .arg(database, problems.join(QLatin1Char('\n')));
}

} // namespace YearCheck
