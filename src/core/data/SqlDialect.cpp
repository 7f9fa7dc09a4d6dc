/*
 * Turns table, column and index definitions into SQLite or PostgreSQL statements, reads back each
 * engine's catalog, and converts values between the program and the database. The base class
 * builds CREATE TABLE, ADD COLUMN and CREATE INDEX text from a TableDef, asking the subclass for
 * engine() and columnType(). The two subclasses answer catalog questions (tables, columns, foreign
 * keys, indexes), manage identity counters (reseed, nextIdentity) and set per-connection options
 * in prepareConnection. Catalog readers return an empty list when their query fails rather than
 * reporting an error. The static helpers quote identifiers, build LIKE patterns and parse stored
 * dates and padded text the same way for both engines.
 */
#include "core/data/SqlDialect.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

// Gives an empty string when there is no default, so columnSql can append the result
// unconditionally; defaultSql is inserted as SQL text, not bound as a value.
QString defaultClause(const ColumnDef &c)
{
    return c.defaultSql.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + c.defaultSql;
}

// Runs the statement directly when there are no values; otherwise it prepares it and binds the
// values by position, in list order. On failure the driver's message goes to *error when given.
// When out is given the query is moved there so the caller can read its rows, whether or not it
// succeeded.
bool execOn(QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error,
            QSqlQuery *out = nullptr)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            for (const auto &v : values)
                q.addBindValue(v);
            ok = q.exec();
        }
    }
    if (!ok && error)
        *error = q.lastError().text();
    if (out)
        *out = std::move(q);
    return ok;
}

// ---------------------------------------------------------------- SQLite
class SqliteDialect final : public SqlDialect
{
public:
    DbEngine engine() const override { return DbEngine::SQLite; }
    QString driverName() const override { return QStringLiteral("QSQLITE"); }

    // Both identity kinds become INTEGER because SQLite allows AUTOINCREMENT only on an INTEGER
    // PRIMARY KEY column, which columnSql appends.
    QString columnType(const ColumnDef &c) const override
    {
        switch (c.type) {
        case ColType::Identity:
        case ColType::SmallIdentity:
            return QStringLiteral("INTEGER");
        case ColType::Int:
            return QStringLiteral("INT");
        case ColType::SmallInt:
            return QStringLiteral("SMALLINT");
        case ColType::TinyInt:
            return QStringLiteral("TINYINT");
        case ColType::Float:
            return QStringLiteral("FLOAT");
        case ColType::Real:
            return QStringLiteral("REAL");
        case ColType::Decimal:
            return QStringLiteral("DECIMAL(%1,%2)").arg(c.size).arg(c.scale);
        case ColType::Char:
            return QStringLiteral("CHAR(%1)").arg(c.size);
        case ColType::VarChar:
            // A size of 0 or less means unbounded text; a size of 40 gives VARCHAR(40).
            return c.size > 0 ? QStringLiteral("VARCHAR(%1)").arg(c.size) : QStringLiteral("TEXT");
        case ColType::NVarChar:
            return QStringLiteral("NVARCHAR(%1)").arg(c.size);
        case ColType::Bit:
            return QStringLiteral("BOOLEAN");
        case ColType::DateTime:
            return QStringLiteral("DATETIME");
        case ColType::Blob:
            return QStringLiteral("BLOB");
        case ColType::Variant:
            return QStringLiteral("TEXT");
        }
        // Reached only for a value outside the enumerators, since every case returns.
        return QStringLiteral("TEXT");
    }

    // SQLite has no boolean storage class, so booleans are stored as 1 and 0.
    QVariant boolValue(bool value) const override { return value ? 1 : 0; }

    // An invalid date becomes a null string, so the column gets NULL. A valid one is stored as
    // text without milliseconds, in the layout fixedDateTime reads back quickly.
    QVariant dateValue(const QDateTime &value) const override
    {
        if (!value.isValid())
            return QVariant(QMetaType::fromType<QString>());
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // Leaves out SQLite's own tables such as sqlite_sequence. Temporary tables live in
    // sqlite_temp_master and are not listed.
    QStringList tableNames(QSqlDatabase &db) const override
    {
        QStringList names;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                                  "LIKE 'sqlite_%' ORDER BY name")))
            while (q.next())
                names << q.value(0).toString();
        return names;
    }

    QStringList columnNames(QSqlDatabase &db, const QString &table) const override
    {
        QStringList names;
        QSqlQuery q(db);
        // table_xinfo also lists generated columns.
        if (q.exec(QStringLiteral("PRAGMA table_xinfo(%1)").arg(quote(table))))
            while (q.next())
                names << q.value(1).toString();
        return names;
    }

    QStringList foreignKeys(QSqlDatabase &db, const QString &table) const override
    {
        QStringList keys;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(quote(table))))
            while (q.next())
                keys << q.value(3).toString() + u'>' + q.value(2).toString() + u'.'
                        + q.value(4).toString();
        keys.sort(Qt::CaseInsensitive);
        return keys;
    }

    // The LIKE filter drops the automatic indexes SQLite makes for UNIQUE and PRIMARY KEY
    // constraints, leaving only named indexes.
    QStringList indexNames(QSqlDatabase &db, const QString &table) const override
    {
        QStringList names;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? "
                                 "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        q.addBindValue(table);
        if (q.exec())
            while (q.next())
                names << q.value(0).toString();
        return names;
    }

    // Looks in both the main and the temp schema, ignoring case; the same name is bound to both
    // placeholders.
    bool tableExists(QSqlDatabase &db, const QString &table) const override
    {
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE "
                           "NOCASE UNION ALL SELECT 1 FROM sqlite_temp_master WHERE "
                           "type='table' AND name=? COLLATE NOCASE"));
        q.addBindValue(table);
        q.addBindValue(table);
        return q.exec() && q.next();
    }

    // The column argument is unused because sqlite_sequence is keyed by table name only.
    bool reseed(QSqlDatabase &db, const QString &table, const QString &, qint64 seed,
                QString *error) const override
    {
        // AUTOINCREMENT keeps the last number in sqlite_sequence; temporary
        // tables keep theirs in the temp schema.
        const QString schema = isTemp(db, table) ? QStringLiteral("temp") : QStringLiteral("main");
        // The schema is pasted into the text because schema names cannot be bound as parameters.
        QString seqTable = schema + QStringLiteral(".sqlite_sequence");
        QSqlQuery probe(db);
        // sqlite_sequence exists only after some AUTOINCREMENT table has been created in that
        // schema.
        if (!probe.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(seqTable))) {
            // No AUTOINCREMENT table in that schema yet: nothing to reseed,
            // the next row takes max + 1 anyway.
            return true;
        }
        // The UPDATE comes first, then an INSERT only if the table has no row yet. With seed 100
        // the next AUTOINCREMENT id is 101.
        if (!execOn(db, QStringLiteral("UPDATE %1 SET seq=? WHERE name=?").arg(seqTable),
                    {seed, table}, error))
            return false;
        QSqlQuery q(db);
        if (!execOn(db, QStringLiteral("SELECT 1 FROM %1 WHERE name=?").arg(seqTable), {table},
                    error, &q))
            return false;
        // With seed 0 and no row nothing is inserted, so the next row simply takes max + 1.
        if (!q.next() && seed > 0)
            return execOn(db, QStringLiteral("INSERT INTO %1(name,seq) VALUES(?,?)").arg(seqTable),
                          {table, seed}, error);
        return true;
    }

    // Returns the larger of the stored sequence and the column's current maximum, plus one, as
    // AUTOINCREMENT does. For example, sequence 10 with max 7 after deletions gives 11, and an
    // empty table with no sequence row gives 1.
    qint64 nextIdentity(QSqlDatabase &db, const QString &table,
                        const QString &column) const override
    {
        const QString schema = isTemp(db, table) ? QStringLiteral("temp") : QStringLiteral("main");
        qint64 seq = 0;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name=?").arg(schema));
        q.addBindValue(table);
        if (q.exec() && q.next())
            seq = q.value(0).toLongLong();
        QSqlQuery m(db);
        if (m.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(quote(column), quote(table)))
            && m.next())
            seq = std::max(seq, m.value(0).toLongLong());
        return seq + 1;
    }

    bool prepareConnection(QSqlDatabase &db, bool readOnly, QString *error) const override
    {
        // With a size limit the log kept at close is emptied once checkpointed
        // (keepWriteAheadLog), and kept within 64 MB while open.
        QStringList pragmas{QStringLiteral("PRAGMA foreign_keys=ON"),
                            QStringLiteral("PRAGMA journal_size_limit=67108864")};
        if (!readOnly)
            pragmas << QStringLiteral("PRAGMA journal_mode=WAL")
                    << QStringLiteral("PRAGMA synchronous=FULL");
        for (const auto &p : pragmas) {
            QSqlQuery q(db);
            if (!q.exec(p)) {
                if (error)
                    *error = q.lastError().text();
                return false;
            }
        }
        return true;
    }

private:
    // Matches the name exactly as written, unlike tableExists, which ignores case.
    static bool isTemp(QSqlDatabase &db, const QString &table)
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type='table' AND name=?"));
        q.addBindValue(table);
        return q.exec() && q.next();
    }
};

// ------------------------------------------------------------ PostgreSQL
class PostgresDialect final : public SqlDialect
{
public:
    DbEngine engine() const override { return DbEngine::PostgreSQL; }
    QString driverName() const override { return QStringLiteral("QPSQL"); }

    // PostgreSQL has no one-byte integer, so TinyInt shares smallint with SmallInt. Identity
    // columns get only their base type here; columnSql adds the identity clause.
    QString columnType(const ColumnDef &c) const override
    {
        switch (c.type) {
        case ColType::Identity:
            return QStringLiteral("integer");
        case ColType::SmallIdentity:
            return QStringLiteral("smallint");
        case ColType::Int:
            return QStringLiteral("integer");
        case ColType::SmallInt:
        case ColType::TinyInt:
            return QStringLiteral("smallint");
        case ColType::Float:
            return QStringLiteral("double precision");
        case ColType::Real:
            return QStringLiteral("real");
        case ColType::Decimal:
            return QStringLiteral("numeric(%1,%2)").arg(c.size).arg(c.scale);
        case ColType::Char: // no blank padding: codes read back as they were written
        case ColType::VarChar:
        case ColType::NVarChar:
            return c.size > 0 ? QStringLiteral("varchar(%1)").arg(c.size) : QStringLiteral("text");
        case ColType::Bit:
            return QStringLiteral("boolean");
        case ColType::DateTime:
            return QStringLiteral("timestamp");
        case ColType::Blob:
            return QStringLiteral("bytea");
        case ColType::Variant:
            return QStringLiteral("text");
        }
        return QStringLiteral("text");
    }

    // PostgreSQL takes a real boolean parameter.
    QVariant boolValue(bool value) const override { return value; }

    // The null carries the QDateTime type so the parameter is still sent as a typed NULL.
    QVariant dateValue(const QDateTime &value) const override
    {
        if (!value.isValid())
            return QVariant(QMetaType::fromType<QDateTime>());
        // Sent as text so that no time-zone conversion can shift it.
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // Only tables in the public schema are listed; session temporary tables are not.
    QStringList tableNames(QSqlDatabase &db) const override
    {
        QStringList names;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname='public' ORDER "
                                  "BY tablename")))
            while (q.next())
                names << q.value(0).toString();
        return names;
    }

    // The quoted name keeps mixed-case names exact in to_regclass, which yields NULL for an
    // unknown table, so the query returns no rows. attnum > 0 skips system columns, and dropped
    // columns are excluded.
    QStringList columnNames(QSqlDatabase &db, const QString &table) const override
    {
        QStringList names;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT a.attname FROM pg_attribute a WHERE a.attrelid = "
                                 "to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY "
                                 "a.attnum"));
        q.addBindValue(quote(table));
        if (q.exec())
            while (q.next())
                names << q.value(0).toString();
        return names;
    }

    // Only the first column of each constraint is read (conkey[1], confkey[1]), so a multi-column
    // key gives a single entry. The format matches the SQLite reader.
    QStringList foreignKeys(QSqlDatabase &db, const QString &table) const override
    {
        QStringList keys;
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "SELECT a.attname, r.relname, b.attname FROM pg_constraint c "
            "JOIN pg_class r ON r.oid = c.confrelid "
            "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1] "
            "JOIN pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = c.confkey[1] "
            "WHERE c.contype = 'f' AND c.conrelid = to_regclass(?)"));
        q.addBindValue(quote(table));
        if (q.exec())
            while (q.next())
                keys << q.value(0).toString() + u'>' + q.value(1).toString() + u'.'
                        + q.value(2).toString();
        keys.sort(Qt::CaseInsensitive);
        return keys;
    }

    // Only the primary key index is excluded; indexes behind UNIQUE constraints are still listed.
    QStringList indexNames(QSqlDatabase &db, const QString &table) const override
    {
        QStringList names;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT i.relname FROM pg_index x JOIN pg_class i ON i.oid = "
                                 "x.indexrelid WHERE x.indrelid = to_regclass(?) AND NOT "
                                 "x.indisprimary ORDER BY i.relname"));
        q.addBindValue(quote(table));
        if (q.exec())
            while (q.next())
                names << q.value(0).toString();
        return names;
    }

    bool tableExists(QSqlDatabase &db, const QString &table) const override
    {
        // Exact name first (tables are created with quoted names), then
        // any spelling of it.
        QSqlQuery q(db);
        // Matches ordinary and partitioned tables ('r', 'p') in the public schema or in this
        // session's temporary schema.
        q.prepare(QStringLiteral("SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                 "c.relnamespace WHERE c.relkind IN ('r','p') AND (n.nspname = "
                                 "'public' OR n.oid = pg_my_temp_schema()) AND lower(c.relname) = "
                                 "lower(?)"));
        q.addBindValue(table);
        return q.exec() && q.next();
    }

    // With seed 100, setval(...,100,true) makes the next id 101. With seed 0 or below,
    // setval(...,1,false) makes the next id 1.
    bool reseed(QSqlDatabase &db, const QString &table, const QString &column, qint64 seed,
                QString *error) const override
    {
        // setval(seq, n, true) makes the next value n + 1; with no rows the
        // sequence starts again at 1.
        if (seed > 0)
            return execOn(db,
                          QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), ?, true)"),
                          {quote(table), column, seed}, error);
        return execOn(db, QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), 1, false)"),
                      {quote(table), column}, error);
    }

    // Returns -1 when the column has no sequence or a query fails.
    qint64 nextIdentity(QSqlDatabase &db, const QString &table,
                        const QString &column) const override
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT pg_get_serial_sequence(?, ?)"));
        q.addBindValue(quote(table));
        q.addBindValue(column);
        if (!q.exec() || !q.next())
            return -1;
        const QString seq = q.value(0).toString();
        QSqlQuery s(db);
        // The sequence name comes from the catalog and is concatenated because a relation name
        // cannot be bound.
        s.prepare(QStringLiteral("SELECT last_value, is_called FROM ") + seq);
        if (!s.exec() || !s.next())
            return -1;
        const qint64 last = s.value(0).toLongLong();
        // is_called false means last_value has not been handed out yet, so it is the next one. A
        // fresh sequence (1, false) gives 1; after one insert (1, true) it gives 2.
        return s.value(1).toBool() ? last + 1 : last;
    }

    // ISO, DMY makes dates come back in ISO form and reads ambiguous input as day-month-year. The
    // read-only setting is a session default, so it applies to every later transaction on this
    // connection.
    bool prepareConnection(QSqlDatabase &db, bool readOnly, QString *error) const override
    {
        QStringList statements{QStringLiteral("SET client_min_messages TO WARNING"),
                               QStringLiteral("SET DateStyle TO ISO, DMY")};
        if (readOnly)
            statements << QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
        for (const auto &s : statements) {
            QSqlQuery q(db);
            if (!q.exec(s)) {
                if (error)
                    *error = q.lastError().text();
                return false;
            }
        }
        return true;
    }
};

} // namespace

// Succeeds without doing anything on non-SQLite drivers. The type name is checked before the raw
// handle is cast to sqlite3*. SQLITE_FCNTL_PERSIST_WAL set to 1 keeps the -wal file when the
// connection closes; set to 0, the file is removed as usual. When there is no handle or the file
// control fails, it returns false with a message.
bool SqlDialect::keepWriteAheadLog(QSqlDatabase &db, QString *error, bool keep)
{
    if (db.driverName() != QLatin1String("QSQLITE"))
        return true;
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    sqlite3 *connection = nullptr;
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        connection = *static_cast<sqlite3 *const *>(handle.constData());
    int on = keep ? 1 : 0;
    if (connection
        && sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &on) == SQLITE_OK)
        return true;
    if (error)
        *error = QStringLiteral("The connection to %1 cannot keep its write-ahead log.")
                     .arg(db.databaseName());
    return false;
}

// Every engine other than PostgreSQL gets the SQLite dialect.
std::unique_ptr<SqlDialect> SqlDialect::create(DbEngine engine)
{
    if (engine == DbEngine::PostgreSQL)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

// Double quotes with embedded quotes doubled, a form both engines accept: a"b becomes "a""b".
QString SqlDialect::quote(const QString &identifier)
{
    QString inner = identifier;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// Identity columns are made the primary key themselves and return early, so nullable, default and
// t.primaryKey are not applied to them. Generated columns also return early, without NOT NULL or
// DEFAULT.
QString SqlDialect::columnSql(const ColumnDef &c, const TableDef &t) const
{
    QString sql = quote(c.name) + u' ' + columnType(c);
    if (c.type == ColType::Identity || c.type == ColType::SmallIdentity) {
        if (engine() == DbEngine::SQLite)
            sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        else
            sql += QStringLiteral(" GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
        return sql;
    }
    if (!c.generated.isEmpty()) {
        QString expression = c.generated;
        // PostgreSQL rounds to the column's scale on store; SQLite must be told.
        if (engine() == DbEngine::SQLite && c.type == ColType::Decimal)
            expression = QStringLiteral("round(%1, %2)").arg(expression).arg(c.scale);
        sql += QStringLiteral(" GENERATED ALWAYS AS (") + expression + u')';
        sql +=
            engine() == DbEngine::SQLite ? QStringLiteral(" VIRTUAL") : QStringLiteral(" STORED");
        return sql;
    }
    // Only a single-column primary key named in the TableDef is placed on the column itself.
    if (!t.primaryKey.isEmpty() && t.primaryKey == c.name)
        sql += QStringLiteral(" PRIMARY KEY");
    if (!c.nullable)
        sql += QStringLiteral(" NOT NULL");
    sql += defaultClause(c);
    return sql;
}

// Returns CREATE TABLE first, then one CREATE INDEX per index; they must run in this order because
// each index needs the table. Foreign keys become named table constraints after the columns, and
// scratch tables are created as temporary.
QStringList SqlDialect::createTableSql(const TableDef &t) const
{
    QStringList parts;
    for (const auto &c : t.columns)
        parts << columnSql(c, t);
    for (const auto &k : t.foreignKeys) {
        parts << QStringLiteral("CONSTRAINT %1 FOREIGN KEY(%2) REFERENCES %3(%4)")
                     .arg(quote(k.name), quote(k.column), quote(k.refTable), quote(k.refColumn));
    }
    const QString head =
        t.scratch ? QStringLiteral("CREATE TEMPORARY TABLE ") : QStringLiteral("CREATE TABLE ");
    QStringList statements{head + quote(t.name) + QStringLiteral(" (")
                           + parts.join(QStringLiteral(", ")) + u')'};
    for (const auto &i : t.indexes)
        statements << createIndexSql(t, i);
    return statements;
}

QString SqlDialect::addColumnSql(const QString &table, const ColumnDef &c) const
{
    // An empty TableDef has no primary key, so an added column is never made the key, although
    // identity and generated rules still apply.
    TableDef none;
    return QStringLiteral("ALTER TABLE ") + quote(table) + QStringLiteral(" ADD COLUMN ")
        + columnSql(c, none);
}

QString SqlDialect::createIndexSql(const TableDef &t, const IndexDef &i) const
{
    QStringList cols;
    for (const auto &c : i.columns)
        cols << quote(c);
    // IF NOT EXISTS lets the same statement run again on a database that already has the index.
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), quote(i.name), quote(t.name),
             cols.join(u','));
}

// Removes trailing U+0020 spaces only. Leading spaces and other whitespace stay, unlike
// QString::trimmed, so "AB  " becomes "AB". A null or invalid value gives an empty string.
QString SqlDialect::trimmedRight(const QVariant &stored)
{
    QString s = stored.toString();
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    s.truncate(n);
    return s;
}

// '!' is the escape character, so the query must say ESCAPE '!'. With exact false, 50%_a becomes
// %50!%!_a%.
QString SqlDialect::likePattern(const QString &text, bool exact)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'!')
            escaped += u'!';
        escaped += c;
    }
    return exact ? escaped : u'%' + escaped + u'%';
}

namespace {

// The digits of text[at, at + count) as a number, or -1.
int digitsAt(const QString &text, qsizetype at, qsizetype count)
{
    // The caller's length check keeps every index inside the text, and at most four digits are
    // read, so value cannot overflow.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The form the program stores, "yyyy-MM-dd HH:mm:ss" (or with 'T', or
// with ".zzz"), read without a format parser: long lists read thousands of
// dates. Anything else, or no valid date, gives an invalid result.
QDateTime fixedDateTime(const QString &text)
{
    // Only lengths 19 and 23 pass: separators at 4 and 7 ('-'), 10 (space or 'T'), 13 and 16
    // (':'), and at 19 ('.') in the 23-character form.
    if ((text.size() != 19 && text.size() != 23) || text[4] != u'-' || text[7] != u'-'
        || (text[10] != u' ' && text[10] != u'T') || text[13] != u':' || text[16] != u':'
        || (text.size() == 23 && text[19] != u'.'))
        return {};
    const int parts[] = {digitsAt(text, 0, 4),
                         digitsAt(text, 5, 2),
                         digitsAt(text, 8, 2),
                         digitsAt(text, 11, 2),
                         digitsAt(text, 14, 2),
                         digitsAt(text, 17, 2),
                         text.size() == 23 ? digitsAt(text, 20, 3) : 0};
    // Any field containing a non-digit rejects the whole text.
    for (int part : parts)
        if (part < 0)
            return {};
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5], parts[6]);
    // QDate and QTime reject out-of-range fields such as month 13 or hour 24 that passed the digit
    // check.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace

// A null value gives an invalid result. A native QDateTime passes through, and a QDate becomes
// midnight of that day. Text is trimmed and tried on the fast path first.
QDateTime SqlDialect::toDateTime(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    if (stored.typeId() == QMetaType::QDateTime)
        return stored.toDateTime();
    if (stored.typeId() == QMetaType::QDate)
        return QDateTime(stored.toDate(), QTime(0, 0));
    const QString text = stored.toString().trimmed();
    if (const QDateTime fixed = fixedDateTime(text); fixed.isValid())
        return fixed;
    // The first four formats repeat the fast path's layouts; the last two add text with minutes
    // only and text with a date only.
    for (const char *format :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

bool SqlDialect::tableExists(QSqlDatabase &db, const QString &table) const
{
    // Compares case-insensitively against the full table list. Both dialects override this with a
    // single catalog query.
    return tableNames(db).contains(table, Qt::CaseInsensitive);
}
