/*
 * Brings a year database, on SQLite or PostgreSQL, to the schema that Schema describes, and builds
 * fresh databases of any version. DataMaintain() refuses damaged files and databases of a newer
 * version. Otherwise, for each version above the stored one, it runs that version's steps and then
 * records the version, and it finishes with the maintenance steps of the current schema. Steps run
 * in order, each in its own transaction unless it manages one itself, and each reports through a
 * shared changed flag. runSteps() collects in the Result the names of the steps that altered
 * something. The inspection helpers read the live columns, keys and indexes that the steps compare
 * with the definitions.
 */
#include "core/data/SchemaUpgrade.h"

#include "core/data/SchemaDef.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearCheck.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SchemaUpgrade", text);
}

QString q(const QString &identifier)
{
    return SqlDialect::quote(identifier);
}

// Executes one statement with bound values. On failure the error holds the engine's message
// followed by the statement in brackets, so a failed step shows what it ran.
bool run(TDataFormSQL &data, const QString &sql, const QVariantList &values, QString *error)
{
    if (data.DoSqlNEW(sql, values))
        return true;
    if (error)
        *error = data.lastErrorText() + QStringLiteral(" [") + sql + u']';
    return false;
}

bool isSqlite(TDataFormSQL &data)
{
    return data.engine() == DbEngine::SQLite;
}

// ------------------------------------------------------------ inspection

struct ColumnInfo
{
    QString name;
    QString type;
    bool notNull = false;
    QString defaultValue;
};

// Returns the columns in table order as name, type, not-null flag and default text. On SQLite,
// table_xinfo also lists generated columns, and types are upper-cased. On PostgreSQL the type is
// format_type's text (such as integer or numeric(11,3)), and identity columns get " identity"
// after their default. A missing table yields an empty list.
QList<ColumnInfo> columnInfo(TDataFormSQL &data, const QString &table)
{
    QList<ColumnInfo> out;
    if (isSqlite(data)) {
        QSqlQuery query = data.exec(QStringLiteral("PRAGMA table_xinfo(%1)").arg(q(table)));
        while (query.next())
            out << ColumnInfo{query.value(1).toString(), query.value(2).toString().toUpper(),
                              query.value(3).toInt() != 0, query.value(4).toString()};
    } else {
        // The name is passed quoted so that to_regclass keeps its case instead of folding it to
        // lower case.
        QSqlQuery query = data.exec(
            QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
                           "coalesce(pg_get_expr(d.adbin, d.adrelid), '') || "
                           "CASE WHEN a.attidentity <> '' THEN ' identity' ELSE '' END "
                           "FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid "
                           "AND d.adnum = a.attnum WHERE a.attrelid = to_regclass(?) AND "
                           "a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
            {q(table)});
        while (query.next())
            out << ColumnInfo{query.value(0).toString(), query.value(1).toString(),
                              query.value(2).toBool(), query.value(3).toString()};
    }
    return out;
}

QStringList existingColumns(TDataFormSQL &data, const QString &table)
{
    QStringList names;
    for (const auto &c : columnInfo(data, table))
        names << c.name;
    return names;
}

QStringList foreignKeys(TDataFormSQL &data, const QString &table)
{
    QSqlDatabase db = data.database();
    return data.dialect().foreignKeys(db, table);
}

// Builds keys in the form "column>refTable.refColumn" and sorts them without regard to case, for
// sameKeys() to compare with the dialect's list.
QStringList definedKeys(const TableDef &t)
{
    QStringList keys;
    for (const auto &k : t.foreignKeys)
        keys << k.column + u'>' + k.refTable + u'.' + k.refColumn;
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

// Compares position by position, so both lists must be in the same order. A different count or any
// differing entry is a mismatch.
bool sameKeys(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// The declared column of a fresh table, as SQLite reports it.
ColumnInfo expectedSqliteColumn(const SqlDialect &dialect, const ColumnDef &c)
{
    // Identity and generated columns are expected to report no not-null flag, and a generated
    // column no default.
    ColumnInfo info;
    info.name = c.name;
    info.type = dialect.columnType(c).toUpper();
    info.notNull = !c.nullable && c.generated.isEmpty() && c.type != ColType::Identity
        && c.type != ColType::SmallIdentity;
    info.defaultValue = c.generated.isEmpty() ? c.defaultSql : QString();
    return info;
}

bool sqliteTableMatches(TDataFormSQL &data, const TableDef &t)
{
    // Any difference in column count, order, name, declared type, not-null flag, default or
    // foreign keys counts as a mismatch, and rebuildSqliteTables() then rebuilds the whole table.
    const QList<ColumnInfo> have = columnInfo(data, t.name);
    if (have.size() != t.columns.size())
        return false;
    for (int i = 0; i < have.size(); ++i) {
        const ColumnInfo want = expectedSqliteColumn(data.dialect(), t.columns[i]);
        if (have[i].name.compare(want.name, Qt::CaseInsensitive) != 0 || have[i].type != want.type
            || have[i].notNull != want.notNull
            || have[i].defaultValue.compare(want.defaultValue, Qt::CaseInsensitive) != 0)
            return false;
    }
    return sameKeys(foreignKeys(data, t.name), definedKeys(t));
}

// ------------------------------------------------------------ steps

using StepFunction = std::function<bool(TDataFormSQL &, bool &changed, QString *error)>;

struct Step
{
    QString name;
    // Returns false on failure; sets changed when it altered the database.
    StepFunction apply;
    bool outsideTransaction = false; // SQLite table rebuilds manage their own
};

bool createMissingTables(TDataFormSQL &data, const QList<TableDef> &tables, bool &changed,
                         QString *error)
{
    // Only absent tables are created, with every statement the dialect gives for them. A table
    // that exists but differs is left to the later column, key and rebuild steps.
    for (const TableDef &t : tables) {
        if (data.TableExists(t.name))
            continue;
        for (const QString &sql : data.dialect().createTableSql(t))
            if (!run(data, sql, {}, error))
                return false;
        changed = true;
    }
    return true;
}

bool addMissingColumns(TDataFormSQL &data, const QList<TableDef> &tables, bool &changed,
                       QString *error)
{
    // Columns are matched by name regardless of case and appended at the end of the table, which
    // is why new columns must be defined last.
    for (const TableDef &t : tables) {
        const QStringList have = existingColumns(data, t.name);
        for (const ColumnDef &c : t.columns) {
            if (have.contains(c.name, Qt::CaseInsensitive))
                continue;
            if (!run(data, data.dialect().addColumnSql(t.name, c), {}, error))
                return false;
            changed = true;
        }
    }
    return true;
}

bool widenBankOptions(TDataFormSQL &data, bool &changed, QString *error)
{
    // Compares with "text" as format_type reports it. Any other type of Options, e.g. character
    // varying(255), is altered once.
    if (isSqlite(data))
        return true; // SQLite text has no width
    for (const auto &c : columnInfo(data, QStringLiteral("Bank"))) {
        if (c.name == u"Options" && c.type != u"text") {
            changed = true;
            return run(data,
                       QStringLiteral("ALTER TABLE \"Bank\" ALTER COLUMN \"Options\" TYPE text"),
                       {}, error);
        }
    }
    return true;
}

bool dropOrphanOpeningStock(TDataFormSQL &data, bool &changed, QString *error)
{
    // Counting first lets the step report changed only when rows are actually deleted. A failed
    // count fails the step with the engine's message.
    bool ok = false;
    const int orphans =
        data.scalar(QStringLiteral("SELECT count(*) FROM \"FGood\" WHERE \"ItemId\" IS NULL"), {},
                    &ok)
            .toInt();
    if (!ok) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    if (orphans == 0)
        return true;
    changed = true;
    return run(data, QStringLiteral("DELETE FROM \"FGood\" WHERE \"ItemId\" IS NULL"), {}, error);
}

// The vehicle sheet's figures become whole numbers, not null, default 0.
// Their values are kept (rounded), not dropped.
bool wholeNumberWeekFigures(TDataFormSQL &data, bool &changed, QString *error)
{
    if (isSqlite(data))
        return true; // the table rebuild below converts them
    for (const auto &c : columnInfo(data, QStringLiteral("WeekCase"))) {
        if (c.name != u"Dhs" && c.name != u"KM" && c.name != u"Galons")
            continue;
        // Columns already converted (integer, not null, default 0) are skipped, so a second run
        // does nothing.
        if (c.type == u"integer" && c.notNull && c.defaultValue == u"0")
            continue;
        const QString col = q(c.name);
        // Nulls become 0 before the type change and before SET NOT NULL, which would fail on any
        // null left. The rounding turns 12.6 into 13.
        if (!run(data, QStringLiteral("UPDATE \"WeekCase\" SET %1 = 0 WHERE %1 IS NULL").arg(col),
                 {}, error)
            || !run(data,
                    QStringLiteral("ALTER TABLE \"WeekCase\" ALTER COLUMN %1 TYPE integer USING "
                                   "round(%1)::integer")
                        .arg(col),
                    {}, error)
            || !run(
                data,
                QStringLiteral("ALTER TABLE \"WeekCase\" ALTER COLUMN %1 SET DEFAULT 0").arg(col),
                {}, error)
            || !run(
                data,
                QStringLiteral("ALTER TABLE \"WeekCase\" ALTER COLUMN %1 SET NOT NULL").arg(col),
                {}, error))
            return false;
        changed = true;
    }
    return true;
}

// The same six header tables as Schema's header list, each with a UID column of version 2.
const QStringList &documentHeaders()
{
    static const QStringList t{QStringLiteral("Sales"),  QStringLiteral("BFromUsS"),
                               QStringLiteral("BToUsS"), QStringLiteral("InvoiceS"),
                               QStringLiteral("PListS"), QStringLiteral("IndTB")};
    return t;
}

// Documents made before users were recorded get the lowest user number, so
// that their user key can hold.
bool assignDocumentUsers(TDataFormSQL &data, bool &changed, QString *error)
{
    // Uses the lowest Users.UID. With users 1 and 5, rows holding UID 0 (the column's default) get
    // 1. With no users at all min() is null, nothing changes, and UID 0 stays in place for the key
    // step.
    bool ok = false;
    const QVariant minUid =
        data.scalar(QStringLiteral("SELECT min(\"UID\") FROM \"Users\""), {}, &ok);
    if (!ok) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    if (minUid.isNull())
        return true;
    for (const QString &t : documentHeaders()) {
        const int rows =
            data.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"UID\" = 0").arg(q(t)))
                .toInt();
        if (rows == 0)
            continue;
        if (!run(data, QStringLiteral("UPDATE %1 SET \"UID\" = ? WHERE \"UID\" = 0").arg(q(t)),
                 {minUid.toInt()}, error))
            return false;
        changed = true;
    }
    return true;
}

bool addForeignKeysPostgres(TDataFormSQL &data, const QList<TableDef> &tables, bool &changed,
                            QString *error)
{
    // SQLite gets its keys through the table rebuild instead. A key counts as present when the
    // dialect lists "column>refTable.refColumn" for the table, whatever the constraint's name.
    if (isSqlite(data))
        return true;
    for (const TableDef &t : tables) {
        const QStringList have = foreignKeys(data, t.name);
        for (const ForeignKeyDef &k : t.foreignKeys) {
            const QString key = k.column + u'>' + k.refTable + u'.' + k.refColumn;
            if (have.contains(key, Qt::CaseInsensitive))
                continue;
            const QString sql =
                QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY(%3) "
                               "REFERENCES %4(%5)")
                    .arg(q(t.name), q(k.name), q(k.column), q(k.refTable), q(k.refColumn));
            // Rows older than the key (documents of a database that has no
            // user yet) must not block it: the key is then added for new
            // rows only.
            TTransaction inner(data);
            // A failed plain ADD CONSTRAINT is rolled back within the inner transaction only and
            // then retried with NOT VALID. PostgreSQL then skips the check of existing rows but
            // still checks rows written later.
            if (data.DoSqlNEW(sql)) {
                inner.commit();
            } else {
                inner.rollback();
                if (!run(data, sql + QStringLiteral(" NOT VALID"), {}, error))
                    return false;
            }
            changed = true;
        }
    }
    return true;
}

// SQLite cannot add keys or change column types in place: such a table is
// rebuilt from its definition and its rows copied over.
bool rebuildSqliteTables(TDataFormSQL &data, const QList<TableDef> &tables, bool &changed,
                         QString *error)
{
    // Only tables whose live shape differs from the definition are rebuilt. When none differs,
    // foreign key enforcement is left untouched.
    if (!isSqlite(data))
        return true;
    QList<TableDef> pending;
    for (const TableDef &t : tables)
        if (!sqliteTableMatches(data, t))
            pending << t;
    if (pending.isEmpty())
        return true;

    if (!run(data, QStringLiteral("PRAGMA foreign_keys=OFF"), {}, error))
        return false;
    bool ok = true;
    {
        TTransaction tx(data);
        for (const TableDef &t : pending) {
            const QList<ColumnInfo> old = columnInfo(data, t.name);
            // The table's AUTOINCREMENT counter is read before the drop removes its
            // sqlite_sequence row. It stays -1 when the table has no such row.
            qint64 seq = -1;
            {
                bool found = false;
                const QVariant v =
                    data.scalar(QStringLiteral("SELECT seq FROM main.sqlite_sequence WHERE name=?"),
                                {t.name}, &found);
                if (found && v.isValid())
                    seq = v.toLongLong();
            }
            TableDef fresh = t;
            // The new table is made under a temporary name and without indexes. createIndexes()
            // runs after this step and makes them anew.
            fresh.name = t.name + QStringLiteral("_rebuild");
            fresh.indexes.clear();
            for (auto &k : fresh.foreignKeys)
                if (k.refTable == t.name)
                    k.refTable = t.name; // self keys keep the final name
            QStringList targets, sources;
            // Copies only columns that exist in the old table and are not generated; new columns
            // take their defaults. Example: an old WeekCase.Dhs of type FLOAT holding 12.6 is
            // copied as CAST(round(12.6) AS INTEGER) = 13, and a NULL is copied as coalesce(NULL,
            // 0) = 0.
            for (const ColumnDef &c : t.columns) {
                if (!c.generated.isEmpty())
                    continue;
                const ColumnInfo *was = nullptr;
                for (const auto &o : old)
                    if (o.name.compare(c.name, Qt::CaseInsensitive) == 0)
                        was = &o;
                if (!was)
                    continue;
                QString expr = q(c.name);
                const bool intTarget = c.type == ColType::Int || c.type == ColType::SmallInt
                    || c.type == ColType::TinyInt;
                if (intTarget && !was->type.contains(u"INT"))
                    expr = QStringLiteral("CAST(round(%1) AS INTEGER)").arg(expr);
                if (!c.nullable && !c.defaultSql.isEmpty())
                    expr = QStringLiteral("coalesce(%1, %2)").arg(expr, c.defaultSql);
                targets << q(c.name);
                sources << expr;
            }
            // Only the first statement of createTableSql is used. Create, copy, drop and rename
            // stop at the first failure, and the rename gives the new table the old name.
            ok = run(data, data.dialect().createTableSql(fresh).first(), {}, error)
                && run(data,
                       QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                           .arg(q(fresh.name), targets.join(u','), sources.join(u','), q(t.name)),
                       {}, error)
                && run(data, QStringLiteral("DROP TABLE %1").arg(q(t.name)), {}, error)
                && run(data,
                       QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(fresh.name), q(t.name)),
                       {}, error);
            // After ResetSeed on the first column, the counter is raised to at least the saved
            // value, so new ids continue beyond where the old table had reached.
            if (ok && seq >= 0)
                ok = data.ResetSeed(t.columns.first().name, t.name)
                    && run(data,
                           QStringLiteral(
                               "UPDATE main.sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
                           {seq, t.name}, error);
            if (!ok)
                break;
        }
        // A failure in any table leaves ok false, and the transaction is then not committed.
        ok = ok && tx.commit();
    }
    // Enforcement is turned back on whether or not the rebuild succeeded. The result of this
    // statement is not checked.
    data.DoSqlNEW(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (ok)
        changed = true;
    return ok;
}

bool createIndexes(TDataFormSQL &data, const QList<TableDef> &tables, bool &changed, QString *error)
{
    QSqlDatabase db = data.database();
    // Existing indexes are found by name, so an index on the same columns under another name does
    // not count.
    for (const TableDef &t : tables) {
        const QStringList have = data.dialect().indexNames(db, t.name);
        for (const IndexDef &i : t.indexes) {
            if (have.contains(i.name, Qt::CaseInsensitive))
                continue;
            if (i.unique) {
                // Item codes are unique by rule; an old database may still
                // hold a code twice, which the user must correct first.
                QStringList cols;
                for (const auto &c : i.columns)
                    cols << q(c);
                QSqlQuery dup =
                    data.exec(QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 HAVING count(*) > 1")
                                  .arg(cols.join(u','), q(t.name)));
                QStringList values;
                // Collects at most 20 duplicate values, and only the first column's value of each,
                // for a message such as "These values of CodeTb.ItemCode are used more than once:
                // A1, B7".
                while (dup.next() && values.size() < 20)
                    values << dup.value(0).toString().trimmed();
                if (!values.isEmpty()) {
                    if (error)
                        *error = QCoreApplication::translate(
                                     "SchemaUpgrade",
                                     "These values of %1.%2 are used more than once: %3")
                                     .arg(t.name, i.columns.join(u','),
                                          values.join(QStringLiteral(", ")));
                    return false;
                }
            }
            if (!run(data, data.dialect().createIndexSql(t, i), {}, error))
                return false;
            changed = true;
        }
    }
    return true;
}

bool storeVersion(TDataFormSQL &data, int version, bool &changed, QString *error)
{
    // Skipped when the stored maximum already equals version. Otherwise every row is deleted
    // before the insert, so the table holds one row.
    if (SchemaUpgrade::storedVersion(data) == version)
        return true;
    changed = true;
    return run(data, QStringLiteral("DELETE FROM \"SchemaVersion\""), {}, error)
        && run(data, QStringLiteral("INSERT INTO \"SchemaVersion\"(\"Version\") VALUES(?)"),
               {version}, error);
}

// The structural steps, bound to the tables of one version.
using StructureFunction = bool (*)(TDataFormSQL &, const QList<TableDef> &, bool &, QString *);

// The tables of version are taken each time the step runs, not when the step is built.
Step structure(const char *name, StructureFunction apply, int version,
               bool outsideTransaction = false)
{
    return {QString::fromLatin1(name),
            [apply, version](TDataFormSQL &data, bool &changed, QString *error) {
                return apply(data, Schema::tablesAt(version), changed, error);
            },
            outsideTransaction};
}

Step createTablesStep(int version)
{
    return structure("create missing tables", createMissingTables, version);
}
Step addColumnsStep(int version)
{
    return structure("add missing columns", addMissingColumns, version);
}
Step foreignKeysStep(int version)
{
    return structure("add foreign keys", addForeignKeysPostgres, version);
}
Step rebuildStep(int version)
{
    return structure("rebuild tables", rebuildSqliteTables, version, true);
}
Step indexesStep(int version)
{
    return structure("create indexes", createIndexes, version);
}

// ------------------------------------------------------------ versions

// Version 2: opening-stock and document serial numbers, claims, trucks,
// users on documents and payments, the quick keyboard and coupon flags,
// the program's keys and indexes; the vehicle sheet's figures become whole
// numbers and the cheque layout a long text.
QList<Step> upgradeToV2()
{
    constexpr int v = 2;
    // Order matters. Tables and columns come first, because assignDocumentUsers needs the new UID
    // columns. Users are assigned before the key step, so the keys to Users hold. On SQLite the
    // whole-number step leaves the conversion to the rebuild. Indexes come last because rebuilt
    // tables lose theirs.
    return {
        createTablesStep(v),
        addColumnsStep(v),
        {QStringLiteral("widen the cheque layout"), widenBankOptions},
        {QStringLiteral("remove opening stock without item"), dropOrphanOpeningStock},
        {QStringLiteral("whole-number vehicle figures"), wholeNumberWeekFigures},
        {QStringLiteral("assign users to old documents"), assignDocumentUsers},
        foreignKeysStep(v),
        rebuildStep(v),
        indexesStep(v),
    };
}

// Version 3: the table of saved free report statements.
QList<Step> upgradeToV3()
{
    constexpr int v = 3;
    return {
        createTablesStep(v),
    };
}

struct VersionSteps
{
    int target;
    QList<Step> (*steps)();
};

// Every upgrade, in rising target version. A database below a target runs
// that target's steps and then records the target as its version.
const QList<VersionSteps> &versionSteps()
{
    // lastStepVersion() reads the last target here, so adding an entry raises currentVersion().
    static const QList<VersionSteps> all{
        {2, upgradeToV2},
        {3, upgradeToV3},
    };
    return all;
}

// Run on every maintenance, whatever the version: the current structure is
// checked again (a table or index lost since is made anew) and the rows the
// keys of the current schema reject are put right.
QList<Step> maintenance()
{
    // Uses the current version's tables. The orphan-stock and document-user fixes run again before
    // the keys, but the widening and whole-number conversions of version 2 are not repeated.
    const int v = Schema::currentVersion();
    return {
        createTablesStep(v),
        addColumnsStep(v),
        {QStringLiteral("remove opening stock without item"), dropOrphanOpeningStock},
        {QStringLiteral("assign users to old documents"), assignDocumentUsers},
        foreignKeysStep(v),
        rebuildStep(v),
        indexesStep(v),
    };
}

// Runs the steps in order; false (with result.error set) at the first failure.
bool runSteps(TDataFormSQL &data, const QList<Step> &steps, SchemaUpgrade::Result &result)
{
    // Each step first shows its name in the progress gauge. tx.isActive() guards against a
    // transaction that failed to open, and an error the step left empty takes the connection's
    // last error. A step's name enters result.done only once, although maintenance repeats names
    // of the version steps.
    for (const Step &step : steps) {
        data.IncGauge(
            QCoreApplication::translate("SchemaUpgrade", "Data Maintenance: %1").arg(step.name));
        bool changed = false;
        QString error;
        bool ok;
        if (step.outsideTransaction) {
            ok = step.apply(data, changed, &error);
        } else {
            TTransaction tx(data);
            ok = tx.isActive() && step.apply(data, changed, &error);
            ok = ok && tx.commit();
            if (!ok && error.isEmpty())
                error = data.lastErrorText();
        }
        if (!ok) {
            result.ok = false;
            result.error = step.name + QStringLiteral(": ") + error;
            return false;
        }
        if (changed && !result.done.contains(step.name))
            result.done << step.name;
    }
    return true;
}

} // namespace

namespace SchemaUpgrade {

int storedVersion(TDataFormSQL &data)
{
    // Returns the highest Version in SchemaVersion. When that table is missing or empty, a
    // database with CodeTb counts as the base version 1, and one without it as 0.
    if (data.TableExists(QStringLiteral("SchemaVersion"))) {
        bool ok = false;
        const QVariant v =
            data.scalar(QStringLiteral("SELECT max(\"Version\") FROM \"SchemaVersion\""), {}, &ok);
        if (ok && !v.isNull())
            return v.toInt();
    }
    return data.TableExists(QStringLiteral("CodeTb")) ? Schema::kBaseVersion : 0;
}

// A failing probe, such as one on a missing SNoFGood table, means an upgrade is needed without
// reading the stored version. Otherwise the stored version is compared with the current one.
bool needsUpgrade(TDataFormSQL &data)
{
    // The probe of older versions: the serial numbers of the opening stock
    // came with the upgrade.
    if (!data.DoSqlNEW(QStringLiteral("SELECT \"ID\" FROM \"SNoFGood\"") + SqlDialect::limit(1)))
        return true;
    return storedVersion(data) < Schema::currentVersion();
}

int lastStepVersion()
{
    // With targets 2 and 3 listed this returns 3; with none it returns kBaseVersion.
    return versionSteps().isEmpty() ? Schema::kBaseVersion : versionSteps().last().target;
}

Result DataMaintain(TDataFormSQL &data)
{
    Result result;
    // An upgrade rewrites tables: on damaged pages it would spread the
    // damage, and on an empty file it would make an empty year.
    const QStringList problems =
        YearCheck::problems(data.database(), data.engine(), YearCheck::Depth::Quick);
    if (!problems.isEmpty()) {
        result.ok = false;
        result.error = YearCheck::refusedMessage(data.params().database, problems);
        return result;
    }
    // Example: a base database reads 1, so the steps to 2 and then to 3 run, each followed by
    // storing its target, and then the maintenance steps. A database already at 3 runs only
    // maintenance.
    result.fromVersion = storedVersion(data);
    const int current = Schema::currentVersion();
    if (result.fromVersion > current) {
        // Fitting the tables of a newer program to this one's would drop
        // what that version added.
        result.ok = false;
        result.error = tr("This database has schema version %1, made by a newer version of the "
                          "program; this program knows versions up to %2.")
                           .arg(result.fromVersion)
                           .arg(current);
        result.toVersion = result.fromVersion;
        return result;
    }
    for (const VersionSteps &version : versionSteps()) {
        if (version.target <= result.fromVersion)
            continue;
        const int target = version.target;
        QList<Step> steps = version.steps();
        steps << Step{QStringLiteral("store schema version"),
                      [target](TDataFormSQL &d, bool &changed, QString *error) {
                          return storeVersion(d, target, changed, error);
                      }};
        // A failed version stops the loop with result.ok false, so later versions and the
        // maintenance steps are skipped.
        if (!runSteps(data, steps, result))
            break;
    }
    if (result.ok)
        runSteps(data, maintenance(), result);
    data.hideGauge();
    // Read back from the database, so after a failure toVersion is the last target actually
    // stored.
    result.toVersion = storedVersion(data);
    return result;
}

// Creates only the permanent tables, in definition order so that referenced tables exist first,
// and records the current version.
bool createSchema(TDataFormSQL &data, QString *error)
{
    for (const TableDef &t : Schema::permanentTables())
        for (const QString &sql : data.dialect().createTableSql(t))
            if (!run(data, sql, {}, error))
                return false;
    return run(data, QStringLiteral("INSERT INTO \"SchemaVersion\"(\"Version\") VALUES(?)"),
               {Schema::currentVersion()}, error);
}

// Builds a database as a given version had it, used for upgrade fixtures. Version 1 has no
// SchemaVersion table, so nothing is recorded, and storedVersion() later derives 1 from CodeTb.
bool createSchemaAt(TDataFormSQL &data, int version, QString *error)
{
    const QList<TableDef> tables = Schema::tablesAt(version);
    bool hasVersionTable = false;
    for (const TableDef &t : tables) {
        for (const QString &sql : data.dialect().createTableSql(t))
            if (!run(data, sql, {}, error))
                return false;
        hasVersionTable = hasVersionTable || t.name == u"SchemaVersion";
    }
    if (!hasVersionTable)
        return true;
    return run(data, QStringLiteral("INSERT INTO \"SchemaVersion\"(\"Version\") VALUES(?)"),
               {version}, error);
}

bool createBaseSchema(TDataFormSQL &data, QString *error)
{
    return createSchemaAt(data, Schema::kBaseVersion, error);
}

// Lists every table sorted by name, then each table's columns as "  column Name type" with
// optional " not null" and " default x", then its keys and its indexes, one entry per string.
QStringList describe(TDataFormSQL &data)
{
    QStringList out;
    QSqlDatabase db = data.database();
    QStringList tables = data.dialect().tableNames(db);
    tables.sort(Qt::CaseInsensitive);
    for (const QString &t : tables) {
        out << QStringLiteral("table %1").arg(t);
        for (const ColumnInfo &c : columnInfo(data, t))
            out << QStringLiteral("  column %1 %2%3%4")
                       .arg(c.name, c.type, c.notNull ? QStringLiteral(" not null") : QString(),
                            c.defaultValue.isEmpty()
                                ? QString()
                                : QStringLiteral(" default ") + c.defaultValue);
        for (const QString &k : data.dialect().foreignKeys(db, t))
            out << QStringLiteral("  key %1").arg(k);
        for (const QString &i : data.dialect().indexNames(db, t))
            out << QStringLiteral("  index %1").arg(i);
    }
    return out;
}

} // namespace SchemaUpgrade
