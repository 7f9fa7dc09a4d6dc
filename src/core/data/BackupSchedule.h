#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

// When the daily backup runs, what its file is called and how many of those
// files stay in the backup folder. Nothing here makes a backup.
namespace BackupSchedule {

// The daily backup runs from this long before to this long after the
// configured time of day.
constexpr int WindowMinutes = 30;
// Daily files kept in the folder unless the shop chooses otherwise.
constexpr int DefaultKeep = 30;

// The scheduled moment (configured time on some day) whose window holds
// now, or an invalid QDateTime outside every window. A window may reach
// over midnight: for 00:10 it opens at 23:40 the evening before.
QDateTime occurrence(const QTime &at, const QDateTime &now);

// Whether the daily backup should run now: inside the window and not yet
// made in this window (lastDaily: when the last daily backup was made,
// invalid if never).
bool isDue(const QTime &at, const QDateTime &now, const QDateTime &lastDaily);

// The dated daily file: pathPrefix (folder plus an optional leading part of
// the name) + yyyyMMdd + ".bak". One file per day; a second backup on the
// same day rewrites it.
QString dailyFileName(const QString &pathPrefix, const QDate &day);

// The day in the name of a daily file of pathPrefix, or an invalid QDate if
// fileName is not one.
QDate dayOfDailyFile(const QString &pathPrefix, const QString &fileName);

struct Pruned
{
    QStringList removed; // full paths deleted
    QStringList failed;  // full paths that could not be deleted
};

// Keeps the newest keep (at least one) daily files of pathPrefix in its
// folder, by the day in their names, and deletes the older ones. Other
// files of the folder are never touched.
Pruned prune(const QString &pathPrefix, int keep = DefaultKeep);

} // namespace BackupSchedule
