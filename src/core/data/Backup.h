#pragma once

#include "core/data/DbEngine.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;
class TDataFormSQL;

// Backup files of a year database.
//
// A backup file is a short text header followed by the payload:
//
//     QARVEL-BACKUP 1
//     engine=sqlite
//     database=QarvelDATA2026
//     schema=5
//     length=<payload bytes>
//     sha256=<hex digest of the payload>
//     <empty line>
//     <payload>
//
// The embedded engine's payload is a consistent copy of the database file,
// made on the open connection with VACUUM INTO, so a database in WAL mode
// that other connections are writing to is copied with everything they have
// committed. A server database's payload is its custom-format dump, made by
// pg_dump on this workstation (core/data/PgTools.h); without the client tools
// a server database cannot be backed up or restored here.
//
// verify() checks the header, the length and the checksum, then the payload:
// an embedded database is restored under a temporary name and checked
// itself (its integrity, a schema version the program can open, not newer
// than its own, and the tables and system accounts of a year database); a
// server dump is read as an archive and its tables, system accounts and
// schema version checked without a server, or, given one, restored there
// under a temporary name and checked like a restore does. restore() always
// restores and checks the copy first and only then puts it in place of the
// year database, so a damaged, foreign or newer file never touches the
// current database. On a server the other sessions of the year database are
// disconnected and the copy takes its place by renaming.
//
// Only what the schema defines may come back from a backup: a year that
// carries a trigger, view, rule or function of its own (which could change
// or delete rows behind the program's back) is refused by verify() and
// restore(), however sound the file is.
//
// The database a restore replaces is not thrown away: it is kept as
// "<name>_before_restore_<yyyyMMdd_HHmmss>" (a file beside the year file, or
// a database of the server), of which the last kKeptCopies of each year
// stay; putBack() puts one of them in place of the year again.
//
// Backup files and the files a restore makes are their owner's alone (mode
// 0600 from their creation); a restored year file keeps the mode and group
// of the file it replaces.
namespace YearBackup {

constexpr int kFormatVersion = 1;

struct Header
{
    int format = 0;
    DbEngine engine = DbEngine::SQLite;
    QString database;
    int schemaVersion = 0;
    qint64 payloadLength = 0;
    QByteArray sha256; // hex
};

struct Result
{
    bool ok = false;
    QString error; // why it failed, when !ok
    Header header;
    // The copy the replaced year database is kept as (restore, putBack);
    // empty when there was none to replace.
    QString keptCopy;
};

// Writes a backup of the database open in data to file. The file appears
// complete or not at all (written under a temporary name, then renamed).
// Not inside a transaction of data.
Result backup(TDataFormSQL &data, const QString &file);

// Reads the header at the start of in and checks the payload after it
// against the header's length and checksum, as verify() does before it looks
// into the payload; name is the file as messages give it. *payloadStart is
// where the payload begins.
Result check(QIODevice &in, const QString &name, qint64 *payloadStart = nullptr);

// Checks a backup file without changing anything.
Result verify(const QString &file);
// The same; a server backup is also restored on server under a temporary
// name, checked there and dropped again.
Result verify(const QString &file, const ConnectionParams &server);

// Replaces (or creates) the year database target.database with the backup
// in file, after verifying it. The caller closes its own connections to the
// database first. An embedded database another connection still holds open
// is left alone and reported; on a server the other sessions of the database are
// disconnected (those the login may end: its own on every workstation);
// one that cannot be ended is reported. On any failure the current database
// is unchanged.
Result restore(const ConnectionParams &target, const QString &file);

// Copies the database open in data into a new database target.database
// (on the same engine and server) through a backup file in a temporary
// folder, verified on the way. A database of that name must not exist yet.
Result copyTo(TDataFormSQL &data, const ConnectionParams &target);

// How many copies of a year made before a restore are kept; an older one
// goes when a newer one is made.
constexpr int kKeptCopies = 3;

struct KeptCopy
{
    QString name;          // the database (or file) name of the copy
    QDateTime taken;       // when the restore replaced it
    QString label() const; // "<year> before restore <date time>"
};

// The copies of target.database kept before its restores, newest first.
QList<KeptCopy> keptCopies(const ConnectionParams &target, QString *error = nullptr);
// Puts the kept copy `copyName` in place of target.database; the database
// as it is now is kept as a copy in turn. The caller closes its own
// connections to the database first.
Result putBack(const ConnectionParams &target, const QString &copyName);
// Whether name is a copy kept before a restore (never a year of its own).
bool isKeptCopyName(const QString &name);

// What killed backups, restores and new-year builds leave behind and no
// process has written to for YearDatabases::kLeftoverMinutes: temporary
// work folders of this user, files being written beside a year or a
// backup, staging copies of a restore or a build (a file in the data
// folder, or a database of the server no session uses). Returns what was
// removed.
QStringList removeLeftovers(const ConnectionParams &server);
// The start of the name of the temporary folders backups and restores work
// in (in the system's temporary folder).
QString workFolderPrefix();

// The header as written at the start of a backup file.
QByteArray headerText(const Header &header);

// Test seam: asked before each step of a server restore that changes
// names ("rename the year", "rename the copy"); false makes that step fail
// as if the server had refused it. Empty: every step runs.
void setServerStepHook(std::function<bool(const QString &step)> hook);

} // namespace YearBackup
