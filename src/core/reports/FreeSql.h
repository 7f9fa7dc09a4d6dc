#pragma once

#include "core/data/DbEngine.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// Runs one statement typed by the user against a year database without any
// way to change it: a connection of its own (SQLite opened read-only with
// query_only; PostgreSQL a read-only session inside a read-only transaction
// that is rolled back, calls that act beyond the statement refused), one
// statement only, a row and a byte limit the caller shows, and a time limit
// kept on both engines. The connection is made, used and closed inside
// run(), so run() may be called from any thread; another thread stops it
// through a Stop.
class FreeSql
{
    Q_DECLARE_TR_FUNCTIONS(FreeSql)
public:
    static constexpr int DefaultRowLimit = 1000;
    static constexpr int DefaultTimeLimitMs = 30000;
    static constexpr qint64 DefaultByteLimit = 32 * 1024 * 1024;

    enum class Status {
        Ok,
        Empty,        // nothing but blanks and comments
        NotARead,     // does not start with SELECT / WITH / VALUES
        MoreThanOne,  // a second statement after the first ';'
        Unterminated, // an open quote or comment at the end
        CannotOpen,
        Failed,    // the database refused or could not run it
        TimedOut,  // stopped at the time limit
        Cancelled, // stopped by Stop::cancel()
        Refused,   // calls a function that acts beyond reading (PostgreSQL)
    };

    struct Result
    {
        Status status = Status::Failed;
        QString error;
        QStringList columns;
        QList<QVariantList> rows;
        bool truncated = false; // more rows than the limits; only the first ones are in rows
        qint64 cutAtBytes = 0;  // ... and the byte limit that cut them, when it was that

        bool ok() const { return status == Status::Ok; }
    };

    // Stops a run from another thread. One Stop serves one run; it may be
    // cancelled before the run starts, while it runs or after it ended.
    class Stop
    {
    public:
        Stop();
        ~Stop();
        Stop(const Stop &) = delete;
        Stop &operator=(const Stop &) = delete;

        void cancel();
        bool cancelled() const;

    private:
        friend class FreeSql;
        struct Watch;
        std::unique_ptr<Watch> m_watch;
    };

    // Receives each row instead of Result::rows (the row and byte limits
    // then do not apply: nothing is kept); the header first, once the
    // statement ran.
    using RowSink = std::function<void(const QVariantList &row)>;
    using HeaderSink = std::function<void(const QStringList &columns)>;

    struct Options
    {
        int rowLimit = DefaultRowLimit;       // <= 0: every row
        int timeLimitMs = DefaultTimeLimitMs; // <= 0: no limit
        qint64 byteLimit = DefaultByteLimit;  // <= 0: no limit
        Stop *stop = nullptr;
        RowSink sink;
        HeaderSink header;
    };

    static Result run(const ConnectionParams &params, const QString &sql, const Options &options);
    // rowLimit <= 0 reads every row; timeLimitMs <= 0 means no limit.
    static Result run(const ConnectionParams &params, const QString &sql,
                      int rowLimit = DefaultRowLimit, int timeLimitMs = DefaultTimeLimitMs);

    // The one statement of text without its closing ';' and surrounding
    // blanks, or the reason it is not a single statement. Quotes, quoted
    // names, comments and dollar-quoted bodies are respected.
    static Status singleStatement(DbEngine engine, const QString &text, QString *statement);

    // The first name in statement of a function that may not be called from
    // a free statement on engine (empty when there is none): on PostgreSQL
    // the read-only transaction still lets a login end or cancel the other
    // sessions of the same login (the till's), change settings, work large
    // objects and advisory locks, or run SQL text handed to a function.
    static QString refusedCall(DbEngine engine, const QString &statement);

    // "First 1000 rows shown" style note for a truncated result.
    static QString limitNote(const Result &result);
    static QString statusText(Status status);
};
