#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The year-database schema, described once in C++. Both engines' DDL is
// generated from these definitions (SqlDialect), and the upgrade compares
// a database with them.
//
// Versions. Every table, column, foreign key and index carries the schema
// version that added it (`since`); a column whose type, width, nullability
// or default changed keeps its earlier shapes in `earlier`. The current
// version is the highest version the definitions and the upgrade steps
// name, so a change to the schema is made like this:
//   1. Give each new table, column, key or index `since = N`, where N is
//      the current version + 1. New columns go at the end of their table
//      (the upgrade appends them there). A changed column gets an entry in
//      `earlier` with `until = N` describing its shape before.
//   2. Add upgradeToV<N> in SchemaUpgrade.cpp and list it in the version
//      steps there: the structural steps bound to N, plus whatever the
//      data needs (values to fill, types to convert on PostgreSQL).
//   3. The tests then create a database of every older version, upgrade it
//      and compare it with a fresh one.

enum class ColType {
    Identity,      // int identity(1,1), primary key unless told otherwise
    SmallIdentity, // smallint identity
    Int,
    SmallInt,
    TinyInt,
    Float,   // double precision
    Real,    // single precision
    Decimal, // decimal(precision, scale)
    Char,    // char(size)
    VarChar, // varchar(size); size 0 = varchar(max)
    NVarChar,
    Bit,
    DateTime,
    Blob,   // image
    Variant // sql_variant (kept as text)
};

// The shape of a column before version `until` changed it.
struct ColumnShape
{
    int until = 0;
    ColType type = ColType::Int;
    int size = 0;
    bool nullable = true;
    QString defaultSql;
};

struct ColumnDef
{
    QString name;
    ColType type = ColType::Int;
    int size = 0;  // text width, or decimal precision
    int scale = 0; // decimal scale
    bool nullable = true;
    QString defaultSql; // portable default expression ("0", "FALSE", "10.68"), empty for none
    QString generated;  // computed column: expression over other columns (quoted names)
    int since = 1;      // schema version that added the column
    QList<ColumnShape> earlier; // its shapes before later versions changed it
};

struct ForeignKeyDef
{
    QString name; // constraint name
    QString column;
    QString refTable;
    QString refColumn;
    int since = 1;
};

struct IndexDef
{
    QString name;
    QStringList columns;
    bool unique = false;
    int since = 1;
};

struct TableDef
{
    QString name;
    QList<ColumnDef> columns;
    QList<ForeignKeyDef> foreignKeys;
    QList<IndexDef> indexes;
    QString primaryKey;   // non-identity primary key column, if any
    int since = 1;        // schema version that added the table
    bool scratch = false; // connection-local temporary table, never in the file

    const ColumnDef *column(const QString &name) const;
    QStringList columnNames() const;
};

namespace Schema {

// Every table of a current year database, in creation order (referenced
// tables before the tables that reference them).
const QList<TableDef> &tables();
const TableDef *table(const QString &name);

// Only the permanent tables / only the scratch tables.
QList<TableDef> permanentTables();
QList<TableDef> scratchTables();

// The permanent tables as a database of the given version has them: the
// objects of later versions left out, changed columns in their shape of
// then. tablesAt(currentVersion()) equals permanentTables().
QList<TableDef> tablesAt(int version);
// The schema of an old year database from before the upgrade
// (tablesAt(kBaseVersion)). Used to make upgrade fixtures.
QList<TableDef> baseTables();

// Version stored in the database (table SchemaVersion). 1 is the base
// schema (databases that have no SchemaVersion table yet).
constexpr int kBaseVersion = 1;
// The highest version named by the definitions and the upgrade steps.
int currentVersion();
// The highest version named by the definitions alone.
int definedVersion();

} // namespace Schema
