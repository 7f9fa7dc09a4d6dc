/*
 * Builds and removes the throwaway year databases that tests run against, on SQLite or on a
 * PostgreSQL server given by the QARVEL_TEST_PG_* environment variables. serverParams supplies the
 * server half of a connection, and uniqueName supplies a database name that is new for each call
 * in each process. ScratchYear combines the two: it creates the database in the requested state,
 * opens it, and drops it again when destroyed. refuseUpdates and acceptUpdates add and remove a
 * trigger named refuse, so a test can make updates fail partway through an operation and then
 * allow them again.
 */
#include "TestDb.h"

#include "core/data/SchemaUpgrade.h"
#include "core/data/YearDatabases.h"

#include <QCoreApplication>
#include <QFile>

namespace TestDb {

void addEngines()
{
    // Each row carries the engine as an int. QARVEL_FETCH_ENGINE casts it back, and skips or fails
    // the postgres row when no host is configured.
    QTest::addColumn<int>("engineRow");
    QTest::newRow("sqlite") << static_cast<int>(DbEngine::SQLite);
    QTest::newRow("postgres") << static_cast<int>(DbEngine::PostgreSQL);
}

bool postgresConfigured()
{
    return !qEnvironmentVariableIsEmpty("QARVEL_TEST_PG_HOST");
}

bool postgresRequired()
{
    return !qEnvironmentVariableIsEmpty("QARVEL_TEST_PG_REQUIRED");
}

ConnectionParams serverParams(DbEngine engine, const QString &dataDir)
{
    ConnectionParams p;
    p.engine = engine;
    p.dataDir = dataDir;
    if (engine == DbEngine::PostgreSQL) {
        p.host = qEnvironmentVariable("QARVEL_TEST_PG_HOST");
        p.port = qEnvironmentVariableIntValue("QARVEL_TEST_PG_PORT");
        // An unset or non-numeric port reads as 0 and falls back to the PostgreSQL default, 5432.
        if (p.port == 0)
            p.port = 5432;
        // For SQLite only engine and dataDir are set. Here the user defaults to postgres, and the
        // password stays empty when unset.
        p.user = qEnvironmentVariable("QARVEL_TEST_PG_USER", QStringLiteral("postgres"));
        p.password = qEnvironmentVariable("QARVEL_TEST_PG_PASSWORD");
    }
    return p;
}

ConnectionParams superuserParams(const QString &database)
{
    ConnectionParams p = serverParams(DbEngine::PostgreSQL, QString());
    // Each superuser value falls back to the ordinary test login when it is not configured.
    p.user = qEnvironmentVariable("QARVEL_TEST_PG_SUPERUSER", p.user);
    p.password = qEnvironmentVariable("QARVEL_TEST_PG_SUPERUSER_PASSWORD", p.password);
    p.database = database;
    return p;
}

QString engineName(DbEngine engine)
{
    return engine == DbEngine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

QString uniqueName(int year)
{
    // The counter is static, so each call in this process gets a new number. For example, pid 4242
    // gives T4242X1, then T4242X2, and databaseName then adds the year.
    static int counter = 0;
    return YearDatabases::databaseName(
        QStringLiteral("T%1X%2").arg(QCoreApplication::applicationPid()).arg(++counter), year);
}

bool refuseUpdates(TDataFormSQL &data, const QString &table)
{
    // On both engines the trigger is named refuse, which is the name acceptUpdates drops.
    const QString t = SqlDialect::quote(table);
    if (data.engine() == DbEngine::SQLite)
        return data.DoSqlNEW(
            QStringLiteral("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON %1 BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END")
                .arg(t));
    // A PostgreSQL trigger calls a function, so the function is created or replaced first.
    // acceptUpdates drops only the trigger, so the function stays.
    return data.DoSqlNEW(QStringLiteral(
               "CREATE OR REPLACE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE "
               "EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"))
        && data.DoSqlNEW(
            QStringLiteral("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE "
                           "FUNCTION refuse()")
                .arg(t));
}

bool acceptUpdates(TDataFormSQL &data, const QString &table)
{
    // SQLite trigger names are unique per database and PostgreSQL ones per table, so only the
    // server form needs the ON clause.
    if (data.engine() == DbEngine::SQLite)
        return data.DoSqlNEW(QStringLiteral("DROP TRIGGER \"refuse\""));
    return data.DoSqlNEW(
        QStringLiteral("DROP TRIGGER \"refuse\" ON %1").arg(SqlDialect::quote(table)));
}

} // namespace TestDb

ScratchYear::ScratchYear(DbEngine engine, Content content, int year)
{
    m_params = TestDb::serverParams(engine, dataDir());
    m_params.database = TestDb::uniqueName(year);
    m_data = std::make_unique<TDataFormSQL>();
    // Template gives the full database as YearDatabases::create makes it, then opens it.
    if (content == Content::Template) {
        m_ok = YearDatabases::create(m_params, &m_error) && m_data->OpenDB(m_params);
    } else {
        // An old database: made empty, then given the base tables only.
        ConnectionParams p = m_params;
        // Opening the file for writing creates it, or truncates it, to zero bytes, which SQLite
        // opens as a database without tables.
        if (engine == DbEngine::SQLite) {
            QFile f(p.sqliteFile());
            m_ok = f.open(QIODevice::WriteOnly);
            f.close();
        } else {
            // Create through the template path's server connection, then
            // drop everything the template made.
            m_ok = YearDatabases::create(p, &m_error);
            if (m_ok && m_data->OpenDB(p)) {
                m_ok = m_data->DoSqlNEW(QStringLiteral("DROP SCHEMA public CASCADE"))
                    && m_data->DoSqlNEW(QStringLiteral("CREATE SCHEMA public"));
                // The connection is closed so that the open below, shared with the SQLite path,
                // starts fresh on m_params.
                m_data->CloseDB();
            }
        }
        m_ok = m_ok && m_data->OpenDB(m_params);
        // Base adds only the tables createBaseSchema makes. Empty stays without tables.
        if (m_ok && content == Content::Base)
            m_ok = SchemaUpgrade::createBaseSchema(*m_data, &m_error);
    }
    // A failed step that did not fill m_error leaves the connection's last error as the reason.
    if (!m_ok && m_error.isEmpty())
        m_error = m_data->lastErrorText();
}

ScratchYear::~ScratchYear()
{
    // Closed first, because PostgreSQL refuses to drop a database that still has connections. The
    // result of the drop is not checked.
    m_data->CloseDB();
    YearDatabases::drop(m_params);
}

bool ScratchYear::reopen()
{
    // Uses the same TDataFormSQL object and parameters. What is stored in the database survives,
    // while the connection starts over.
    m_data->CloseDB();
    return m_data->OpenDB(m_params);
}
