/*
 * Runs one user-typed SQL statement read-only against SQLite or PostgreSQL, on a connection of its
 * own. run first checks the text with singleStatement (exactly one statement), startsWithRead
 * (select, with or values) and refusedCall (PostgreSQL function names). All three are built on
 * Scanner, which skips quotes and comments the way the engine does. run then opens a fresh named
 * connection, runs guard statements and starts a Stop::Watch thread that stops the statement at
 * the time limit or on cancel. Rows are kept up to row and byte limits or handed to a sink, and
 * the watcher is finished before the connection is removed.
 */
#include "core/reports/FreeSql.h"

#include "core/data/SqlDialect.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Keeps the time limit and the cancel of one run. A thread of its own waits
// for the deadline or the cancel and then stops the statement: PostgreSQL
// through the server's cancel request (again every 200 ms until the run
// ends, so a cancel that comes before the statement reached the server is
// not lost); SQLite through a progress handler that the running statement
// itself calls, so no other thread touches its connection.
struct FreeSql::Stop::Watch
{
    using Clock = std::chrono::steady_clock;

    std::mutex mutex;
    std::condition_variable wake;
    // Starts true so that the destructor's finish on a watch that never started only finds no
    // thread to join.
    bool done = true;
    bool hasDeadline = false;
    Clock::time_point deadline;
    std::function<void()> interrupter; // the engine's own stop; may block
    std::thread thread;

    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> timedOut{false};
    std::atomic<bool> interrupt{false}; // read by the SQLite progress handler

    ~Watch() { finish(); }

    // run calls this once per run, after the engine stop is built, and calls finish before the
    // connection goes away. The deadline is computed even with no limit but is read only when
    // hasDeadline is set.
    void start(int timeLimitMs, std::function<void()> engineStop)
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = false;
        hasDeadline = timeLimitMs > 0;
        deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
        interrupter = std::move(engineStop);
        thread = std::thread([this] { loop(); });
    }

    // Clearing the interrupter under the lock means the loop cannot start a new engine stop after
    // this. The join still waits for a stop call already under way, which may block.
    void finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            interrupter = {};
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }

    // May be called from any thread, even before start. Setting interrupt here, and not only in
    // the loop, lets the SQLite progress handler and the row loop of run see the cancel at once.
    void cancel()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            cancelRequested = true;
            interrupt = true;
        }
        wake.notify_all();
    }

    bool stopped() const { return interrupt.load(); }

    // Once the deadline passes or a cancel arrives, it calls the engine stop outside the lock,
    // because that call may block, and then repeats it every 200 ms until finish sets done. With a
    // 5000 ms limit it sleeps until the deadline, sets timedOut and interrupt, and sends the stop.
    // With no limit it sleeps until woken. Spurious wake-ups simply go round the loop again.
    void loop()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done) {
            const bool due = hasDeadline && Clock::now() >= deadline;
            // A cancel that was asked first wins: the run is then reported as cancelled, not timed
            // out.
            if (due && !cancelRequested)
                timedOut = true;
            if (due || cancelRequested) {
                interrupt = true;
                const std::function<void()> stop = interrupter;
                lock.unlock();
                if (stop)
                    stop();
                lock.lock();
                if (!done)
                    wake.wait_for(lock, std::chrono::milliseconds(200));
            } else if (hasDeadline) {
                wake.wait_until(lock, deadline);
            } else {
                wake.wait(lock);
            }
        }
    }
};

FreeSql::Stop::Stop()
    : m_watch(std::make_unique<Watch>())
{ }

FreeSql::Stop::~Stop() = default;

void FreeSql::Stop::cancel()
{
    m_watch->cancel();
}

bool FreeSql::Stop::cancelled() const
{
    return m_watch->cancelRequested;
}

namespace {

// SQLite calls this during a running statement, every 1000 steps as registered in run. A non-zero
// return makes SQLite abort that statement.
int sqliteProgress(void *flag)
{
    return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    // The type name is checked before the cast, so the handle of another driver is never read as
    // an sqlite3 pointer.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

PGconn *postgresHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    // The driver's type is named after the struct behind the typedef.
    if (!v.isValid()
        || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(v.constData());
}

// What a value costs to keep, roughly: its payload and the cell around it.
qint64 keptBytes(const QVariant &v)
{
    // A QString counts two bytes per UTF-16 unit, so a 10-character string costs 32 + 20 = 52.
    // Numbers and nulls count only the cell.
    constexpr qint64 cell = 32;
    switch (v.typeId()) {
    case QMetaType::QString:
        return cell + 2 * qint64(v.toString().size());
    case QMetaType::QByteArray:
        return cell + qint64(v.toByteArray().size());
    default:
        return cell;
    }
}

// Functions a free statement may not call on PostgreSQL, by name and by the
// start of the name.
const QStringList &refusedNames()
{
    // These are matched as whole words after lowercasing, in both bare and double-quoted form.
    static const QStringList names{
        // other sessions of the same login
        QStringLiteral("pg_terminate_backend"), QStringLiteral("pg_cancel_backend"),
        QStringLiteral("pg_signal_backend"), QStringLiteral("pg_log_backend_memory_contexts"),
        // settings (one of them the time limit)
        QStringLiteral("set_config"),
        // SQL text run by a function, out of reach of this check
        QStringLiteral("query_to_xml"), QStringLiteral("query_to_xmlschema"),
        QStringLiteral("query_to_xml_and_xmlschema"), QStringLiteral("cursor_to_xml"),
        QStringLiteral("cursor_to_xmlschema"), QStringLiteral("ts_stat"),
        QStringLiteral("ts_rewrite"),
        // large objects
        QStringLiteral("loread"), QStringLiteral("lowrite"),
        // messages and the server itself
        QStringLiteral("pg_notify"), QStringLiteral("pg_logical_emit_message"),
        QStringLiteral("pg_reload_conf"), QStringLiteral("pg_rotate_logfile"),
        QStringLiteral("pg_promote"), QStringLiteral("pg_switch_wal"),
        QStringLiteral("pg_import_system_collations"), QStringLiteral("pg_read_file"),
        QStringLiteral("pg_read_binary_file")};
    return names;
}

const QStringList &refusedPrefixes()
{
    static const QStringList prefixes{QStringLiteral("lo_"),
                                      QStringLiteral("pg_advisory_"),
                                      QStringLiteral("pg_try_advisory_"),
                                      QStringLiteral("dblink"),
                                      QStringLiteral("pg_file_"),
                                      QStringLiteral("pg_stat_reset"),
                                      QStringLiteral("pg_replication_"),
                                      QStringLiteral("pg_create_"),
                                      QStringLiteral("pg_drop_replication_slot"),
                                      QStringLiteral("pg_backup_"),
                                      QStringLiteral("pg_start_backup"),
                                      QStringLiteral("pg_stop_backup"),
                                      QStringLiteral("pg_wal_replay_")};
    return prefixes;
}

// Expects an already lowercased name; both callers lowercase before calling.
bool refusedName(const QString &name)
{
    if (refusedNames().contains(name))
        return true;
    for (const QString &prefix : refusedPrefixes())
        if (name.startsWith(prefix))
            return true;
    return false;
}

// Makes each run's connection name unique, so runs on different threads never share one of the
// process-wide named connections.
QAtomicInt g_connectionCounter;

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Reads the text one piece at a time: blanks, comments, quoted pieces and
// plain characters, the way the database's own lexer splits them.
class Scanner
{
public:
    // Keeps a reference to the text, which must outlive the scanner.
    Scanner(DbEngine engine, const QString &text)
        : m_engine(engine)
        , m_text(text)
    { }

    bool atEnd() const { return m_pos >= m_text.size(); }
    qsizetype pos() const { return m_pos; }
    bool unterminated() const { return m_unterminated; }

    // Skips blanks and comments; false if a comment is left open.
    bool skipBlanks()
    {
        while (!atEnd()) {
            const QChar c = m_text[m_pos];
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == u'-' && peek(1) == u'-') {
                const qsizetype eol = m_text.indexOf(u'\n', m_pos);
                m_pos = eol < 0 ? m_text.size() : eol + 1;
            } else if (c == u'/' && peek(1) == u'*') {
                if (!skipBlockComment())
                    return false;
            } else {
                break;
            }
        }
        return true;
    }

    // Moves past one piece that is not a blank or comment. Returns the
    // character if it was a plain one, or a null QChar for a quoted piece.
    QChar step()
    {
        // Must not be called at the end of the text.
        const QChar c = m_text[m_pos];
        const QChar before = m_pos > 0 ? m_text[m_pos - 1] : QChar();
        if (c == u'\'') {
            // E'..' strings of PostgreSQL take backslash escapes.
            const bool escapes = m_engine == DbEngine::PostgreSQL
                && (before == u'e' || before == u'E')
                && (m_pos < 2 || !isWordChar(m_text[m_pos - 2]));
            closeQuote(u'\'', escapes);
            return {};
        }
        if (c == u'"') {
            closeQuote(u'"', false);
            return {};
        }
        if (m_engine == DbEngine::SQLite && (c == u'`' || c == u'[')) {
            closeQuote(c == u'[' ? u']' : u'`', false);
            return {};
        }
        // A $ that follows a word character belongs to a name, as in a$b. "$1" fails the tag
        // pattern and is stepped as a plain character, while $$ and $tag$ open a quote that runs
        // to the same tag.
        if (m_engine == DbEngine::PostgreSQL && c == u'$' && !isWordChar(before)) {
            static const QRegularExpression tag(
                QStringLiteral("\\G\\$([A-Za-z_][A-Za-z0-9_]*)?\\$"));
            const QRegularExpressionMatch m = tag.match(m_text, m_pos);
            if (m.hasMatch()) {
                const QString delimiter = m.captured(0);
                const qsizetype close = m_text.indexOf(delimiter, m_pos + delimiter.size());
                if (close < 0) {
                    m_unterminated = true;
                    m_pos = m_text.size();
                } else {
                    m_pos = close + delimiter.size();
                }
                return {};
            }
        }
        ++m_pos;
        return c;
    }

private:
    QChar peek(qsizetype ahead) const
    {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : QChar();
    }

    bool skipBlockComment()
    {
        // PostgreSQL nests block comments, SQLite does not.
        int depth = 0;
        while (!atEnd()) {
            if (m_text[m_pos] == u'/' && peek(1) == u'*'
                && (depth == 0 || m_engine == DbEngine::PostgreSQL)) {
                ++depth;
                m_pos += 2;
            } else if (m_text[m_pos] == u'*' && peek(1) == u'/') {
                m_pos += 2;
                if (--depth == 0)
                    return true;
            } else {
                ++m_pos;
            }
        }
        m_unterminated = true;
        return false;
    }

    // With escapes a backslash skips the next character. A doubled close character is part of the
    // text, except for ']', which SQLite does not double. An unclosed quote runs to the end and
    // sets m_unterminated.
    void closeQuote(QChar close, bool backslashEscapes)
    {
        ++m_pos;
        while (!atEnd()) {
            const QChar c = m_text[m_pos];
            if (backslashEscapes && c == u'\\') {
                m_pos += 2;
                continue;
            }
            if (c == close) {
                if (peek(1) == close && close != u']') {
                    m_pos += 2; // doubled: the quote character itself
                    continue;
                }
                ++m_pos;
                return;
            }
            ++m_pos;
        }
        m_unterminated = true;
        m_pos = m_text.size();
    }

    DbEngine m_engine;
    const QString &m_text;
    qsizetype m_pos = 0;
    bool m_unterminated = false;
};

bool startsWithRead(DbEngine engine, const QString &statement)
{
    Scanner s(engine, statement);
    while (s.skipBlanks() && !s.atEnd() && statement[s.pos()] == u'(')
        s.step();
    // \G anchors the match at the scanner's position, and \b refuses longer words such as
    // "selected".
    static const QRegularExpression read(QStringLiteral("\\G(select|with|values)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return read.match(statement, s.pos()).hasMatch();
}

// Removes its connection when the run ends, whatever way it ends.
struct OwnConnection
{
    QString name;
    ~OwnConnection()
    {
        if (name.isEmpty())
            return;
        {
            // The QSqlDatabase copy is destroyed in this inner scope before removeDatabase runs,
            // so the connection is no longer in use when it is removed.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

} // namespace

FreeSql::Status FreeSql::singleStatement(DbEngine engine, const QString &text, QString *statement)
{
    // A ';' inside quotes or comments is never seen, because step returns a null QChar for quoted
    // pieces. "select 'a;b'" is Ok, "select 1; -- done" gives "select 1", "select 1; select 2" is
    // MoreThanOne, and ";" alone is Empty.
    Scanner s(engine, text);
    if (!s.skipBlanks())
        return Status::Unterminated;
    if (s.atEnd())
        return Status::Empty;
    const qsizetype begin = s.pos();
    qsizetype end = -1;
    while (!s.atEnd()) {
        if (!s.skipBlanks())
            return Status::Unterminated;
        if (s.atEnd())
            break;
        const qsizetype at = s.pos();
        if (s.step() == u';') {
            end = at;
            break;
        }
    }
    // step reaches the end of an unclosed quote without an error return, so the scanner's flag is
    // checked here.
    if (s.unterminated())
        return Status::Unterminated;
    if (end < 0)
        end = text.size();
    // Only blanks and comments may follow the closing ';'.
    if (!s.skipBlanks())
        return Status::Unterminated;
    if (!s.atEnd())
        return Status::MoreThanOne;
    const QString one = text.mid(begin, end - begin).trimmed();
    if (one.isEmpty())
        return Status::Empty;
    if (statement)
        *statement = one;
    return Status::Ok;
}

// Every word is checked, not only those followed by '(', so a refused name is caught wherever it
// appears. Double-quoted names are checked after undoubling their quotes, so "pg_read_file"(...)
// is refused too.
QString FreeSql::refusedCall(DbEngine engine, const QString &statement)
{
    // The SQLite connection opens the file read-only and has no function
    // that reaches beyond it.
    if (engine != DbEngine::PostgreSQL)
        return {};
    Scanner s(engine, statement);
    while (s.skipBlanks() && !s.atEnd()) {
        const qsizetype at = s.pos();
        const QChar c = statement[at];
        if (c.isLetter() || c == u'_') {
            qsizetype end = at;
            while (end < statement.size() && isWordChar(statement[end]))
                ++end;
            const QString word = statement.mid(at, end - at);
            // U&"..." names may spell any name in escapes: none is taken.
            if (word.compare(u"u", Qt::CaseInsensitive) == 0 && end + 1 < statement.size()
                && statement[end] == u'&' && statement[end + 1] == u'"')
                return statement.mid(at, 3);
            if (refusedName(word.toLower()))
                return word;
            // The word was measured directly; stepping the scanner through it keeps the scanner at
            // the same place.
            while (s.pos() < end)
                s.step();
            continue;
        }
        s.step();
        if (c == u'"') {
            // The slice leaves out the opening and closing quote characters.
            QString name = statement.mid(at + 1, s.pos() - at - 2);
            name.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            if (refusedName(name.toLower()))
                return name;
        }
    }
    return {};
}

FreeSql::Result FreeSql::run(const ConnectionParams &params, const QString &sql, int rowLimit,
                             int timeLimitMs)
{
    Options o;
    o.rowLimit = rowLimit;
    o.timeLimitMs = timeLimitMs;
    return run(params, sql, o);
}

// The order of checks matters: text checks, then the file check, then a cancel made before the
// run. None of these needs a connection, so a refused statement never reaches the database.
FreeSql::Result FreeSql::run(const ConnectionParams &params, const QString &sql,
                             const Options &options)
{
    Result result;
    QString statement;
    result.status = singleStatement(params.engine, sql, &statement);
    if (result.status == Status::Ok && !startsWithRead(params.engine, statement))
        result.status = Status::NotARead;
    if (result.status != Status::Ok) {
        result.error = statusText(result.status);
        return result;
    }
    if (const QString call = refusedCall(params.engine, statement); !call.isEmpty()) {
        result.status = Status::Refused;
        result.error = tr("A free statement may not call %1").arg(call);
        return result;
    }

    const bool sqlite = params.engine == DbEngine::SQLite;
    if (sqlite && !QFileInfo::exists(params.sqliteFile())) {
        result.status = Status::CannotOpen;
        result.error = tr("Database does not exist: %1").arg(params.sqliteFile());
        return result;
    }

    // Declared before the connection: it outlives it.
    Stop ownStop;
    // A caller's Stop lets another thread cancel this run; otherwise the local one gives the time
    // limit alone.
    Stop::Watch &watch = *(options.stop ? options.stop : &ownStop)->m_watch;
    if (watch.cancelRequested) {
        result.status = Status::Cancelled;
        result.error = statusText(result.status);
        return result;
    }

    OwnConnection own{
        QStringLiteral("qarvel-freesql-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1) + 1)};
    QSqlDatabase db = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), own.name);
    if (sqlite) {
        db.setDatabaseName(params.sqliteFile());
        // Opens the file read-only and waits up to 5 s on a locked database before failing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        db.setHostName(params.host);
        db.setPort(params.port);
        db.setUserName(params.user);
        db.setPassword(params.password);
        db.setDatabaseName(params.database);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    if (!db.open()) {
        result.status = Status::CannotOpen;
        result.error = db.lastError().text();
        return result;
    }
    // Like every connection of the program: it never removes the log of a
    // year that is open elsewhere.
    if (!SqlDialect::keepWriteAheadLog(db, &result.error)) {
        result.status = Status::CannotOpen;
        return result;
    }

    // The guard statements are the program's own, with no user text in them.
    QStringList guards;
    // For PostgreSQL the read-only transaction is opened explicitly. SET LOCAL settings last only
    // until the ROLLBACK at the end of run.
    if (sqlite) {
        guards << QStringLiteral("PRAGMA query_only=1");
    } else {
        guards << QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")
               << QStringLiteral("BEGIN TRANSACTION READ ONLY");
        // The server keeps the limit too, should the cancel request not reach it.
        if (options.timeLimitMs > 0)
            guards << QStringLiteral("SET LOCAL statement_timeout = %1").arg(options.timeLimitMs);
        // Quotes are read the way the statement check above reads them.
        guards << QStringLiteral("SET LOCAL standard_conforming_strings = on");
        // Takes the transaction's first snapshot: from here on its read-only
        // mode can no longer be switched off from inside.
        guards << QStringLiteral("SELECT 1");
    }
    for (const QString &guard : guards) {
        QSqlQuery g(db);
        if (!g.exec(guard)) {
            result.status = Status::Failed;
            result.error = g.lastError().text();
            return result;
        }
    }

    // Stays empty for SQLite. The watcher then only sets interrupt, which the progress handler
    // reads inside the running statement.
    std::function<void()> engineStop;
    sqlite3 *lite = sqlite ? sqliteHandle(db) : nullptr;
    if (sqlite) {
        if (!lite) {
            result.status = Status::CannotOpen;
            result.error = tr("The SQLite driver gives no handle to stop a statement");
            return result;
        }
        // The handler reads watch.interrupt, which outlives the statement. It is unregistered only
        // after watch.finish.
        sqlite3_progress_handler(lite, 1000, &sqliteProgress, &watch.interrupt);
    } else {
        PGconn *pg = postgresHandle(db);
        PGcancel *request = pg ? PQgetCancel(pg) : nullptr;
        if (!request) {
            result.status = Status::CannotOpen;
            result.error = tr("The PostgreSQL driver gives no handle to stop a statement");
            return result;
        }
        // The request is a copy of what it needs: it may outlive the connection.
        const std::shared_ptr<PGcancel> shared(request, &PQfreeCancel);
        // The error text of PQcancel is not used. A failed request is simply sent again on the
        // watcher's next 200 ms round.
        engineStop = [shared] {
            char error[256];
            PQcancel(shared.get(), error, int(sizeof error));
        };
    }
    watch.start(options.timeLimitMs, engineStop);

    // How the run was stopped, once it was.
    const auto stoppedStatus = [&watch](const QSqlError &e) {
        if (watch.cancelRequested)
            return Status::Cancelled;
        if (watch.timedOut || e.nativeErrorCode() == u"57014")
            return Status::TimedOut;
        return Status::Failed;
    };

    QElapsedTimer clock;
    clock.start();
    {
        QSqlQuery q(db);
        // Forward-only reading lets the driver drop rows that were already read.
        q.setForwardOnly(true);
        if (!q.prepare(statement) || !q.exec()) {
            const QSqlError e = q.lastError();
            result.status = stoppedStatus(e);
            result.error = e.text();
        } else {
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                result.columns << rec.fieldName(i);
            if (options.header)
                options.header(result.columns);
            result.status = Status::Ok;
            // With a sink every row is handed on, and the row and byte limits are not applied.
            const bool keep = !options.sink;
            qint64 bytes = 0;
            while (q.next()) {
                // The limit is tested after next() succeeds, so truncated means at least one more
                // row existed. With rowLimit 100, the 101st row sets it.
                if (keep && options.rowLimit > 0 && result.rows.size() >= options.rowLimit) {
                    result.truncated = true;
                    break;
                }
                QVariantList row;
                row.reserve(rec.count());
                qint64 rowBytes = 0;
                for (int i = 0; i < rec.count(); ++i) {
                    row << q.value(i);
                    rowBytes += keptBytes(row.last());
                }
                // With byteLimit 1000 and rows of three 10-character strings (156 each), six rows
                // keep 936 bytes. The seventh would reach 1092, so it is dropped and cutAtBytes
                // becomes 1000.
                if (keep && options.byteLimit > 0 && bytes + rowBytes > options.byteLimit) {
                    result.truncated = true;
                    result.cutAtBytes = options.byteLimit;
                    break;
                }
                bytes += rowBytes;
                if (keep)
                    result.rows << row;
                else
                    options.sink(row);
                // Tested after each row, because PostgreSQL has no progress handler between
                // fetches. The clock test ends the run at the limit even if the watcher has not
                // yet acted.
                if (watch.stopped()
                    || (options.timeLimitMs > 0 && clock.elapsed() > options.timeLimitMs)) {
                    result.status = watch.cancelRequested ? Status::Cancelled : Status::TimedOut;
                    break;
                }
            }
            // next() returning false may be an error rather than the end of the rows.
            if (result.status == Status::Ok && q.lastError().isValid()) {
                const QSqlError e = q.lastError();
                result.status = stoppedStatus(e);
                result.error = e.text();
            }
        }
        q.finish();
    }
    // Once finish returns no cancel request can be sent, so none can reach the ROLLBACK below.
    watch.finish();
    if (lite)
        sqlite3_progress_handler(lite, 0, nullptr, nullptr);
    // Replaces the driver's error text with the plain status text.
    if (result.status == Status::TimedOut || result.status == Status::Cancelled)
        result.error = statusText(result.status);
    if (!sqlite) {
        QSqlQuery end(db);
        // Ends the read-only transaction. Its result is not checked, since OwnConnection closes
        // the connection next.
        end.exec(QStringLiteral("ROLLBACK"));
    }
    return result;
}

QString FreeSql::limitNote(const Result &result)
{
    if (!result.truncated)
        return {};
    if (result.cutAtBytes > 0)
        return tr("First %1 rows shown: the result was cut at %2 MB")
            .arg(result.rows.size())
            .arg(QString::number(double(result.cutAtBytes) / (1024 * 1024), 'g', 3));
    return tr("First %1 rows shown").arg(result.rows.size());
}

QString FreeSql::statusText(Status status)
{
    switch (status) {
    case Status::Ok:
        return {};
    case Status::Empty:
        return tr("There is no statement to run");
    case Status::NotARead:
        return tr("Only a query that reads (SELECT ...) can be run");
    case Status::MoreThanOne:
        return tr("Only one statement can be run at a time");
    case Status::Unterminated:
        return tr("A quote or comment is not closed");
    case Status::CannotOpen:
        return tr("The database cannot be opened");
    case Status::Failed:
        return tr("The query failed");
    case Status::TimedOut:
        return tr("The query was stopped at the time limit");
    case Status::Cancelled:
        return tr("The query was cancelled");
    case Status::Refused:
        return tr("The query calls a function that is not allowed here");
    }
    return {};
}
