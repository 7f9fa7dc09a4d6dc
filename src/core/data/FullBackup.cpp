/*
 * Makes the backup folder, then copies either the open year database or the latest year of each
 * company prefix into dated files through YearBackup::backup, keeping one Copy per database in an
 * Outcome. folder() and namePrefix() build the path that every file name starts with, and
 * BackupSchedule::dailyFileName adds the date. If the folder cannot be made or the databases
 * cannot be listed, the run stops with Outcome::error set and no copies. A failed database is
 * recorded in its own Copy and the loop goes on. Outcome::ok, files and failures read the result
 * back.
 */
#include "core/data/FullBackup.h"

#include "core/data/BackupSchedule.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// QDir::mkpath also returns true when the folder already exists. error must not be null, because
// it is written without a check.
bool makeFolder(const QString &path, QString *error)
{
    if (QDir().mkpath(path))
        return true;
    *error = QCoreApplication::translate("FullBackup", "Cannot make the backup folder: %1")
                 .arg(QDir::toNativeSeparators(path));
    return false;
}

} // namespace

namespace FullBackup {

// Examples: "  /srv/bk " becomes "/srv/bk/", and an empty setting becomes AppDir + "/backup/".
// Callers append file names directly, so the trailing '/' matters.
QString folder(const QString &configured)
{
    QString path = configured.trimmed();
    if (path.isEmpty())
        path = QDir(appState().AppDir).filePath(QStringLiteral("backup"));
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// With the folder "/srv/bk/" and the prefix "DATABR", this gives "/srv/bk/DATABR-". Passing a
// result of folder() through folder() again leaves it unchanged.
QString namePrefix(const QString &folderPath, const QString &companyPrefix)
{
    const QString base = folder(folderPath);
    return companyPrefix.isEmpty() ? base : base + companyPrefix + QLatin1Char('-');
}

// With no copies and no error, the result is true. This happens, for example, when no prefix had a
// year database.
bool Outcome::ok() const
{
    if (!error.isEmpty())
        return false;
    for (const Copy &copy : copies)
        if (!copy.result.ok)
            return false;
    return true;
}

QStringList Outcome::files() const
{
    QStringList out;
    for (const Copy &copy : copies)
        if (copy.result.ok)
            out << copy.file;
    return out;
}

// A start error, when there is one, comes first. After it comes one line per failed copy.
QStringList Outcome::failures() const
{
    QStringList out;
    if (!error.isEmpty())
        out << error;
    for (const Copy &copy : copies)
        if (!copy.result.ok)
            out << QDir::toNativeSeparators(copy.file) + QStringLiteral(": ") + copy.result.error;
    return out;
}

// Step is called before the copy so the wait panel can show the database name. The file name
// carries no company prefix.
Outcome backupOpen(TDataFormSQL &data, const QString &folderPath, const QDate &day,
                   const Step &step)
{
    Outcome out;
    const QString dir = folder(folderPath);
    if (!makeFolder(dir, &out.error))
        return out;
    Copy copy;
    copy.database = data.params().database;
    copy.file = BackupSchedule::dailyFileName(namePrefix(dir), day);
    if (step)
        step(copy.database);
    copy.result = YearBackup::backup(data, copy.file);
    out.copies << copy;
    return out;
}

Outcome backupCompanies(TDataFormSQL &data, const QStringList &prefixes, const QString &folderPath,
                        const QDate &day, const Step &step)
{
    Outcome out;
    const QString dir = folder(folderPath);
    if (!makeFolder(dir, &out.error))
        return out;
    // These server parameters are used both for listing databases and as the base of each extra
    // connection. The database is cleared and readOnly is forced off for both uses.
    ConnectionParams server = data.params();
    server.database.clear();
    server.readOnly = false;
    bool listed = false;
    QString listError;
    const QStringList names = YearDatabases::listDatabases(server, &listed, &listError);
    if (!listed) {
        out.error =
            QCoreApplication::translate("FullBackup", "The year databases could not be listed: %1")
                .arg(listError);
        return out;
    }
    for (const QString &prefix : prefixes) {
        const QList<int> years = YearDatabases::years(names, prefix);
        if (years.isEmpty())
            continue;
        Copy copy;
        copy.prefix = prefix;
        // The last entry of years() is the year that gets copied.
        copy.database = YearDatabases::databaseName(prefix, years.last());
        copy.file = BackupSchedule::dailyFileName(namePrefix(dir, prefix), day);
        if (step)
            step(copy.database);
        // The open database is matched by name without regard to case. It is backed up on the
        // caller's connection rather than a second one.
        if (data.isOpen()
            && copy.database.compare(data.params().database, Qt::CaseInsensitive) == 0) {
            copy.result = YearBackup::backup(data, copy.file);
        } else {
            // A connection of its own, so the open company stays open.
            ConnectionParams params = server;
            params.database = copy.database;
            TDataFormSQL other;
            if (other.OpenDB(params)) {
                copy.result = YearBackup::backup(other, copy.file);
                other.CloseDB();
            } else {
                copy.result.ok = false;
                copy.result.error = QCoreApplication::translate("FullBackup", "Cannot open %1: %2")
                                        .arg(copy.database, other.lastErrorText());
            }
        }
        out.copies << copy;
    }
    return out;
}

} // namespace FullBackup
