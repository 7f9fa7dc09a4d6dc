#pragma once

#include "core/data/DbEngine.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TDataFormSQL;

// Checks that a year database is sound before it is used.
//
// The quick check runs whenever the program opens a year database from its
// settings and before an upgrade: an embedded file of zero length, one whose
// pages SQLite's quick_check finds damaged (linear in the file's size, no
// index is compared with its table), or a database without the year tables
// is refused. On a server only a cheap query on the year tables is made; the
// server keeps its own files sound.
//
// The full check (qarvel-admin check, and the check of a restored backup)
// reads everything: SQLite's integrity_check (indexes against their tables
// too) or every table of a server database read to the end, then the tables
// and the system accounts of a year database, a schema version the
// program can open and no object the schema does not define.
namespace YearCheck {

enum class Depth { Quick, Full };

// An embedded year database whose file is there but empty.
bool isEmptyFile(const ConnectionParams &params);

// What the engine finds damaged (empty when nothing).
QStringList integrity(QSqlDatabase db, DbEngine engine, Depth depth);
// Whether the year tables are there; with system accounts also the three
// system accounts and the table of the schema version.
bool hasYearTables(QSqlDatabase db, bool systemAccounts = false);

// The triggers, views, rules and functions present that the schema does not
// define (it defines tables and indexes only), one text each, such as
// "trigger \"t\" on \"Pay\"". Each of them could change or delete rows
// behind the program's back; on a server every schema but "public" counts
// too, since it could hide the year's tables. Part of the full check.
QStringList foreignObjects(QSqlDatabase db, DbEngine engine, QString *error = nullptr);
QString foreignObjectProblem(const QString &object);

// Every problem of the database open on db, for the given depth (empty
// when it is sound).
QStringList problems(QSqlDatabase db, DbEngine engine, Depth depth);

// Refusal texts; they point to a restore from a backup.
QString emptyFileProblem();
QString notAYearProblem();
QString refusedMessage(const QString &database, const QStringList &problems);

} // namespace YearCheck
