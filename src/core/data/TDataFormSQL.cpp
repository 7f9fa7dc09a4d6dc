/*
 * Owns one named Qt SQL connection to a year database, plus the dialect object for its engine, and
 * runs statements on it. OpenDB closes any earlier connection and refuses missing or empty SQLite
 * files. It then opens with short retries on transient errors, keeps the write-ahead log,
 * optionally checks the year, prepares the session and creates scratch tables. Every statement
 * helper goes through runOn, which records or clears the last error text. Nested transactions are
 * counted in m_txDepth, with savepoints below the outer level, and TTransaction wraps one level
 * and rolls it back on destruction.
 */
#include "core/data/TDataFormSQL.h"

#include "core/data/SchemaDef.h"
#include "core/data/YearCheck.h"
#include "core/shell/AppState.h"
#include "core/shell/TypedNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

namespace {
// The most recently constructed instance that is still alive. Each instance remembers the one
// before it, so the instances form a stack.
TDataFormSQL *g_current = nullptr;
// Gives each opened connection its own name within the process; it is never reset.
int g_connectionCounter = 0;

// A server that is still starting or a file held for a moment by another
// workstation: worth another try. A missing database or a wrong password
// is not.
bool isTransient(const QString &error)
{
    // The driver's error text is matched by case-insensitive substring against these signs.
    for (const char *sign : {"starting up", "Connection refused", "could not connect", "is locked",
                             "timeout expired", "shutting down"})
        if (error.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

TDataFormSQL::TDataFormSQL(QObject *parent)
    : QObject(parent)
    , m_dialect(SqlDialect::create(DbEngine::SQLite))
{
    m_previous = g_current;
    g_current = this;
}

TDataFormSQL::~TDataFormSQL()
{
    CloseDB();
    // Only an instance that is current restores its predecessor. One destroyed out of order leaves
    // g_current untouched.
    if (g_current == this)
        g_current = m_previous;
}

TDataFormSQL *TDataFormSQL::current()
{
    return g_current;
}

bool TDataFormSQL::isOpen() const
{
    // Passing false looks up the named connection without opening it.
    return !m_connectionName.isEmpty() && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase TDataFormSQL::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool TDataFormSQL::OpenDB(const ConnectionParams &params)
{
    CloseDB();
    m_params = params;
    // The dialect is replaced before any early return, so even a failed open leaves the dialect of
    // the requested engine.
    m_dialect = SqlDialect::create(params.engine);
    m_lastError.clear();
    m_refusedAsDamaged = false;

    if (params.engine == DbEngine::SQLite && !QFileInfo::exists(params.sqliteFile())) {
        m_lastError = tr("Database does not exist: %1").arg(params.sqliteFile());
        return false;
    }
    // SQLite would take an empty file for a new database and write into it.
    if (params.verifyOnOpen && YearCheck::isEmptyFile(params)) {
        m_lastError = YearCheck::refusedMessage(params.database, {YearCheck::emptyFileProblem()});
        m_refusedAsDamaged = true;
        return false;
    }

    // The third open in a process, for example, gets the name "qarvel-main-3".
    m_connectionName = QStringLiteral("qarvel-main-%1").arg(++g_connectionCounter);
    QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect->driverName(), m_connectionName);
    QStringList options;
    if (params.engine == DbEngine::SQLite) {
        db.setDatabaseName(params.sqliteFile());
        options << QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
        if (params.readOnly)
            options << QStringLiteral("QSQLITE_OPEN_READONLY");
    } else {
        db.setHostName(params.host);
        db.setPort(params.port);
        db.setUserName(params.user);
        db.setPassword(params.password);
        db.setDatabaseName(params.database);
        options << QStringLiteral("connect_timeout=5");
    }
    db.setConnectOptions(options.join(u';'));

    // A server that is starting, or a file held by another workstation's
    // checkpoint, gets short retries for a few seconds; never an endless loop.
    bool opened = false;
    QElapsedTimer clock;
    clock.start();
    // Each failure records its error. The loop stops once more than 3000 ms have passed or the
    // error is not transient, so with 300 ms pauses a quickly failing open is tried about ten
    // times at most.
    for (int attempt = 1; !opened; ++attempt) {
        opened = db.open();
        if (opened)
            break;
        m_lastError = db.lastError().text();
        if (clock.elapsed() > 3000 || !isTransient(m_lastError))
            break;
        IncGauge(tr("Wait DB Open %1").arg(attempt));
        QThread::msleep(300);
    }
    // The gauge is hidden whether or not the open succeeded.
    hideGauge();
    if (opened && !SqlDialect::keepWriteAheadLog(db, &m_lastError)) {
        db.close();
        opened = false;
    }
    if (!opened) {
        // The local handle is dropped before removeDatabase so that the connection is no longer
        // referenced when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
        return false;
    }

    // Checked before the connection is set up, which writes to the file.
    if (params.verifyOnOpen) {
        const QStringList problems =
            YearCheck::problems(db, params.engine, YearCheck::Depth::Quick);
        // This path removes the connection directly rather than through CloseDB, so no
        // aboutToClose or connectionChanged signal is emitted.
        if (!problems.isEmpty()) {
            m_lastError = YearCheck::refusedMessage(params.database, problems);
            m_refusedAsDamaged = true;
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            m_connectionName.clear();
            return false;
        }
    }

    QString error;
    if (!m_dialect->prepareConnection(db, params.readOnly, &error)) {
        m_lastError = error;
        // The connection name is set by now, so CloseDB tears everything down and emits its
        // signals.
        CloseDB();
        return false;
    }

    // The shared query that DoSqlNEW and CloseTables work on.
    m_sql1 = std::make_unique<QSqlQuery>(db);
    AppState &state = appState();
    state.DateOrder = 1; // dates travel as bound values; the order is fixed
    state.IsServer = params.engine == DbEngine::SQLite || params.host == u"127.0.0.1"
        || params.host.compare(u"localhost", Qt::CaseInsensitive) == 0;
    OpenTables();
    emit connectionChanged();
    return true;
}

void TDataFormSQL::CloseDB()
{
    if (m_connectionName.isEmpty())
        return;
    // Emitted while the connection is still open, so listeners can still use it.
    emit aboutToClose();
    CloseTables();
    m_sql1.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
    // Any transaction still open is abandoned with the connection.
    m_txDepth = 0;
    emit connectionChanged();
}

void TDataFormSQL::OpenTables()
{
    // SQLite keeps a connection's temporary tables apart from the file, so a
    // read-only connection has them too; a read-only server session cannot
    // create any.
    if (!m_params.readOnly || m_params.engine == DbEngine::SQLite)
        createScratchTables();
}

void TDataFormSQL::CloseTables()
{
    if (m_sql1)
        m_sql1->finish();
}

void TDataFormSQL::createScratchTables()
{
    // Scratch tables live in the connection's temporary schema: two
    // workstations never see each other's rows, and a half-done fill
    // vanishes with the connection.
    QSqlDatabase db = database();
    for (const TableDef &t : Schema::scratchTables()) {
        // On SQLite a table already in the temporary schema is skipped.
        if (m_dialect->engine() == DbEngine::SQLite) {
            QSqlQuery probe(db);
            probe.prepare(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE name=?"));
            probe.addBindValue(t.name);
            if (probe.exec() && probe.next())
                continue;
        }
        for (const QString &sql : m_dialect->createTableSql(t)) {
            QString statement = sql;
            // Only statements that start with exactly this prefix gain IF NOT EXISTS.
            if (m_dialect->engine() == DbEngine::PostgreSQL)
                statement.replace(QStringLiteral("CREATE TEMPORARY TABLE "),
                                  QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS "));
            QSqlQuery q(db);
            // A failure is recorded, but the remaining statements and tables are still tried.
            if (!q.exec(statement))
                m_lastError = q.lastError().text();
        }
    }
}

bool TDataFormSQL::runOn(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!isOpen()) {
        m_lastError = tr("No database is open");
        return false;
    }
    // Releases any previous result set on this query before it is reused.
    query.finish();
    bool ok;
    if (values.isEmpty()) {
        // Statements without values run as they are (PostgreSQL cannot
        // prepare DDL).
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant &v : values)
                query.addBindValue(v);
            ok = query.exec();
        }
    }
    // A success clears the error, so lastErrorText describes only the latest statement.
    if (!ok)
        m_lastError = query.lastError().text();
    else
        m_lastError.clear();
    return ok;
}

bool TDataFormSQL::DoSqlNEW(const QString &sql, const QVariantList &values)
{
    if (!m_sql1) {
        m_lastError = tr("No database is open");
        return false;
    }
    return runOn(*m_sql1, sql, values);
}

bool TDataFormSQL::DoSql(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    return runOn(query, sql, values);
}

QSqlQuery TDataFormSQL::exec(const QString &sql, const QVariantList &values, bool *ok)
{
    QSqlQuery q(database());
    // Forward-only suits callers that read the rows once with next().
    q.setForwardOnly(true);
    const bool done = runOn(q, sql, values);
    if (ok)
        *ok = done;
    return q;
}

QVariant TDataFormSQL::scalar(const QString &sql, const QVariantList &values, bool *ok)
{
    bool done = false;
    QSqlQuery q = exec(sql, values, &done);
    if (ok)
        *ok = done;
    // Returns the first column of the first row, or an invalid QVariant on failure or when there
    // are no rows.
    if (done && q.next())
        return q.value(0);
    return {};
}

bool TDataFormSQL::TableExists(const QString &table)
{
    if (!isOpen())
        return false;
    QSqlDatabase db = database();
    return m_dialect->tableExists(db, table);
}

bool TDataFormSQL::ColumnExists(const QString &table, const QString &column)
{
    if (!isOpen())
        return false;
    QSqlDatabase db = database();
    return m_dialect->columnNames(db, table).contains(column, Qt::CaseInsensitive);
}

bool TDataFormSQL::ResetSeed(const QString &column, const QString &table, int emptyValue)
{
    bool ok = false;
    const QVariant max = scalar(QStringLiteral("SELECT max(%1) FROM %2")
                                    .arg(SqlDialect::quote(column), SqlDialect::quote(table)),
                                {}, &ok);
    if (!ok)
        return false;
    // An empty table gives a null max, so the seed is emptyValue - 1 and the next identity is
    // emptyValue. With a max of 57, the next is 58.
    const qint64 seed = max.isNull() || !max.isValid() ? emptyValue - 1 : max.toLongLong();
    QSqlDatabase db = database();
    QString error;
    if (!m_dialect->reseed(db, table, column, seed, &error)) {
        m_lastError = error;
        return false;
    }
    return true;
}

QVariant TDataFormSQL::ToSqlDate(const QString &displayText) const
{
    const QString text = TypedNumber::latinDigits(displayText.trimmed());
    // The formats are tried in order, day first: zero-padded forms first, then unpadded. Text that
    // matches none becomes the dialect's value for an invalid QDateTime.
    for (const char *format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                               "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(format));
        if (dt.isValid())
            return m_dialect->dateValue(dt);
    }
    return m_dialect->dateValue(QDateTime());
}

QVariant TDataFormSQL::ToSqlDate(const QDateTime &value) const
{
    return m_dialect->dateValue(value);
}

QVariant TDataFormSQL::ToSqlDate(const QDate &value) const
{
    return m_dialect->dateValue(value);
}

bool TDataFormSQL::beginTransaction()
{
    if (!isOpen())
        return false;
    bool ok;
    // Depth 0 starts a real transaction. A deeper level takes a savepoint named after the current
    // depth, so the second level creates "sp1".
    if (m_txDepth == 0) {
        ok = database().transaction();
        if (!ok)
            m_lastError = database().lastError().text();
    } else {
        QSqlQuery q(database());
        ok = q.exec(QStringLiteral("SAVEPOINT sp%1").arg(m_txDepth));
        if (!ok)
            m_lastError = q.lastError().text();
    }
    if (ok)
        ++m_txDepth;
    return ok;
}

bool TDataFormSQL::commitTransaction()
{
    if (m_txDepth <= 0 || !isOpen())
        return false;
    bool ok;
    if (m_txDepth == 1) {
        ok = database().commit();
        // A failed outer commit is rolled back so that the connection does not stay inside a
        // transaction.
        if (!ok) {
            m_lastError = database().lastError().text();
            database().rollback();
        }
    } else {
        QSqlQuery q(database());
        // Releases the savepoint that was created when the depth was one less.
        ok = q.exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_txDepth - 1));
        if (!ok)
            m_lastError = q.lastError().text();
    }
    // The depth drops even when the commit fails, keeping it in step with the caller's nesting.
    --m_txDepth;
    return ok;
}

bool TDataFormSQL::rollbackTransaction()
{
    if (m_txDepth <= 0 || !isOpen())
        return false;
    bool ok;
    if (m_txDepth == 1) {
        ok = database().rollback();
    } else {
        QSqlQuery q(database());
        // Rolling back to the savepoint and then releasing it undoes this level only, and the
        // outer transaction carries on.
        ok = q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp%1").arg(m_txDepth - 1))
            && q.exec(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_txDepth - 1));
    }
    --m_txDepth;
    return ok;
}

void TDataFormSQL::IncGauge(const QString &caption)
{
    emit gaugeStep(caption);
    // User input is excluded, so the gauge repaints without the user acting mid-operation.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TDataFormSQL::hideGauge()
{
    emit gaugeHidden();
}

// ------------------------------------------------------------ TTransaction

TTransaction::TTransaction(TDataFormSQL &data)
    : m_data(data)
{
    // The wrapper is active only if the begin succeeded, so a failed begin is never committed or
    // rolled back.
    m_active = m_data.beginTransaction();
}

TTransaction::~TTransaction()
{
    if (m_active)
        rollback();
}

bool TTransaction::commit()
{
    if (!m_active)
        return false;
    // Cleared before committing, so the destructor never rolls back after a commit attempt, even
    // one that failed.
    m_active = false;
    return m_data.commitTransaction();
}

void TTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_data.rollbackTransaction();
}
