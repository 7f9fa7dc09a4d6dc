#pragma once

#include "core/data/DbEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDataFormSQL;

// Year databases: one per company and fiscal year, named
// "Qarvel" + company prefix + four-digit year.
namespace YearDatabases {

QString productWord(); // "Qarvel"
QString databaseName(const QString &prefix, int year);
// Splits a name into prefix and year. False when the name is no year
// database name. A name whose last four characters are no number gives year 0.
bool parseName(const QString &name, QString *prefix, int *year);

// All database names the server (or the data folder) holds. A year still
// being made (or one whose making was cut off: "<name>.part") is none, nor
// is a copy a restore kept (YearBackup::isKeptCopyName).
QStringList listDatabases(const ConnectionParams &server, bool *ok = nullptr,
                          QString *error = nullptr);
// The years of one company, sorted.
QList<int> years(const QStringList &databaseNames, const QString &prefix);
bool exists(const ConnectionParams &params, QString *error = nullptr);

// Whether name may stand in a statement on whole databases (CREATE, DROP,
// ALTER DATABASE), where it cannot be a bound value: letters, digits and
// '_' only, at most 63 characters.
bool isSafeName(const QString &name);
// Opens the connection connectionName to the PostgreSQL server's
// maintenance database, for statements on whole databases. The caller
// closes and removes it.
bool openMaintenance(const ConnectionParams &server, const QString &connectionName,
                     QString *error = nullptr);

// Creates params.database from the template: the current schema, the
// system accounts 1..3, no user. Fails when it exists already.
bool create(const ConnectionParams &params, QString *error = nullptr);
// The embedded engine builds a new year as "<name>.part.sqlite" and renames
// it when complete. A part file no write has touched for kLeftoverMinutes
// was left by a creation that was cut off (a create takes seconds): it is
// removed, with its log files. Returns the files removed.
constexpr int kLeftoverMinutes = 60;
QStringList removeLeftovers(const ConnectionParams &server);
// Removes a year database (tests and failed creations).
bool drop(const ConnectionParams &params, QString *error = nullptr);
// Gives the database params.database the name newName on the same engine
// and server. Refused when newName exists already or while the database is
// open (an embedded database with a write-ahead log still in use).
bool rename(const ConnectionParams &params, const QString &newName, QString *error = nullptr);

// Writes the template rows into an open, empty year database.
bool writeTemplateRows(TDataFormSQL &data, QString *error = nullptr);

} // namespace YearDatabases
