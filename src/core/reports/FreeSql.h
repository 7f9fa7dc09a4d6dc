#pragma once

#include "core/data/DbEngine.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Runs one statement typed by the user against a year database without any
// way to change it: a connection of its own (SQLite opened read-only with
// query_only; PostgreSQL a read-only session inside a read-only transaction
// that is rolled back), one statement only, a row limit the caller shows and
// a time limit.
class FreeSql
{
    Q_DECLARE_TR_FUNCTIONS(FreeSql)
public:
    static constexpr int DefaultRowLimit = 1000;
    static constexpr int DefaultTimeLimitMs = 30000;

    enum class Status {
        Ok,
        Empty,        // nothing but blanks and comments
        NotARead,     // does not start with SELECT / WITH / VALUES
        MoreThanOne,  // a second statement after the first ';'
        Unterminated, // an open quote or comment at the end
        CannotOpen,
        Failed,   // the database refused or could not run it
        TimedOut, // stopped at the time limit
    };

    struct Result
    {
        Status status = Status::Failed;
        QString error;
        QStringList columns;
        QList<QVariantList> rows;
        bool truncated = false; // more rows than the limit; only the first ones are in rows

        bool ok() const { return status == Status::Ok; }
    };

    // rowLimit <= 0 reads every row; timeLimitMs <= 0 means no limit.
    static Result run(const ConnectionParams &params, const QString &sql,
                      int rowLimit = DefaultRowLimit, int timeLimitMs = DefaultTimeLimitMs);

    // The one statement of text without its closing ';' and surrounding
    // blanks, or the reason it is not a single statement. Quotes, quoted
    // names, comments and dollar-quoted bodies are respected.
    static Status singleStatement(DbEngine engine, const QString &text, QString *statement);

    // "First 1000 rows shown" style note for a truncated result.
    static QString limitNote(const Result &result);
    static QString statusText(Status status);
};
