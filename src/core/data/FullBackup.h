#pragma once

#include "core/data/Backup.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataFormSQL;

// The full backup of the daily and exit backups: the open year database, or
// with several companies the latest year of each, into dated files of the
// backup folder. The open company is never switched: the other databases
// are copied through connections of their own.
namespace FullBackup {

// The folder the backups go to, ending in a separator: the configured one,
// or the folder "backup" under the data folder when none is configured.
QString folder(const QString &configured);

// The part of a daily file's name before the date: the folder alone, or the
// folder and the company prefix with a dash ("DATABR-") for a company's copy.
QString namePrefix(const QString &folder, const QString &companyPrefix = QString());

struct Copy
{
    QString prefix;   // company prefix, empty for the open year alone
    QString database; // the year database copied
    QString file;     // the backup file
    YearBackup::Result result;
};

struct Outcome
{
    QList<Copy> copies;
    QString error; // why nothing could be started (folder, list of databases)

    bool ok() const;
    // The files written.
    QStringList files() const;
    // One line per failure: the file and the reason.
    QStringList failures() const;
};

// Called before each database is copied (for the wait panel).
using Step = std::function<void(const QString &database)>;

// The open year database into namePrefix(folder) + yyyyMMdd + ".bak".
Outcome backupOpen(TDataFormSQL &data, const QString &folder, const QDate &day,
                   const Step &step = {});

// For each company prefix that has a year database on the server (or in the
// data folder) of data: its latest year into namePrefix(folder, prefix) +
// yyyyMMdd + ".bak". Companies without a year database are left out. The
// database open in data is copied on that connection; data stays open on it.
Outcome backupCompanies(TDataFormSQL &data, const QStringList &prefixes, const QString &folder,
                        const QDate &day, const Step &step = {});

} // namespace FullBackup
