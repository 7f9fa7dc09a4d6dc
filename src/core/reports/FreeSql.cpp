#include "core/reports/FreeSql.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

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

FreeSql::Result FreeSql::run(const ConnectionParams &params, const QString &sql, int rowLimit,
                             int timeLimitMs)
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

    const bool sqlite = params.engine == DbEngine::SQLite;
    if (sqlite && !QFileInfo::exists(params.sqliteFile())) {
        result.status = Status::CannotOpen;
        result.error = tr("Database does not exist: %1").arg(params.sqliteFile());
        return result;
    }

    OwnConnection own{
        QStringLiteral("qarvel-freesql-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1) + 1)};
    QSqlDatabase db = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), own.name);
    if (sqlite) {
        db.setDatabaseName(params.sqliteFile());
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

    // The guard statements are the program's own, with no user text in them.
    QStringList guards;
    if (sqlite) {
        guards << QStringLiteral("PRAGMA query_only=1");
    } else {
        guards << QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")
               << QStringLiteral("BEGIN TRANSACTION READ ONLY");
        if (timeLimitMs > 0)
            guards << QStringLiteral("SET LOCAL statement_timeout = %1").arg(timeLimitMs);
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

    QElapsedTimer clock;
    clock.start();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(statement) || !q.exec()) {
            const QSqlError e = q.lastError();
            result.status = e.nativeErrorCode() == u"57014" ? Status::TimedOut : Status::Failed;
            result.error = e.text();
        } else {
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                result.columns << rec.fieldName(i);
            result.status = Status::Ok;
            while (q.next()) {
                if (rowLimit > 0 && result.rows.size() >= rowLimit) {
                    result.truncated = true;
                    break;
                }
                QVariantList row;
                row.reserve(rec.count());
                for (int i = 0; i < rec.count(); ++i)
                    row << q.value(i);
                result.rows << row;
                if (timeLimitMs > 0 && clock.elapsed() > timeLimitMs) {
                    result.status = Status::TimedOut;
                    break;
                }
            }
            if (result.status == Status::Ok && q.lastError().isValid()) {
                const QSqlError e = q.lastError();
                result.status = e.nativeErrorCode() == u"57014" ? Status::TimedOut : Status::Failed;
                result.error = e.text();
            }
        }
        q.finish();
    }
    if (result.status == Status::TimedOut && result.error.isEmpty())
        result.error = statusText(Status::TimedOut);
    if (!sqlite) {
        QSqlQuery end(db);
        end.exec(QStringLiteral("ROLLBACK"));
    }
    return result;
}

QString FreeSql::limitNote(const Result &result)
{
    if (!result.truncated)
        return {};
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
    }
    return {};
}
