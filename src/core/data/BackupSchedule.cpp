/*
 * Decides from a configured time of day and the current moment whether the daily backup window is
 * open and not yet used, and names, recognizes and prunes the dated daily files. occurrence()
 * underlies isDue(); dayOfDailyFile() reverses dailyFileName() and is how prune() picks its files,
 * so both must agree on the prefix + yyyyMMdd + ".bak" form.
 */
#include "core/data/BackupSchedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace BackupSchedule {

namespace {

// 30 minutes gives 1800 seconds on each side of the configured time.
constexpr qint64 WindowSecs = qint64(WindowMinutes) * 60;

QString folderOf(const QString &pathPrefix)
{
    return QFileInfo(pathPrefix).absolutePath();
}

// The leading part of the file names (empty when the prefix is a folder).
QString namePrefixOf(const QString &pathPrefix)
{
    // A trailing separator makes the prefix a bare folder, so daily names begin with the date:
    // "/b/" gives "", "/b/year" gives "year".
    if (pathPrefix.endsWith(u'/') || pathPrefix.endsWith(u'\\'))
        return {};
    return QFileInfo(pathPrefix).fileName();
}

} // namespace

QDateTime occurrence(const QTime &at, const QDateTime &now)
{
    if (!at.isValid() || !now.isValid())
        return {};
    // Trying yesterday, today and tomorrow covers windows over midnight: at 00:10 with now 23:50
    // on the 4th, offset 1 gives 00:10 on the 5th, 1200 s away.
    for (int offset : {-1, 0, 1}) {
        QDateTime scheduled = now;
        scheduled.setDate(now.date().addDays(offset));
        scheduled.setTime(at);
        // Inclusive: exactly 30 minutes off still counts.
        if (std::abs(scheduled.secsTo(now)) <= WindowSecs)
            return scheduled;
    }
    return {};
}

bool isDue(const QTime &at, const QDateTime &now, const QDateTime &lastDaily)
{
    const QDateTime scheduled = occurrence(at, now);
    if (!scheduled.isValid())
        return false;
    if (!lastDaily.isValid())
        return true;
    // For scheduled 02:00, a last backup at 01:45 gives -900, inside the window, so not due; one
    // from yesterday gives -86400, so due.
    const qint64 apart = scheduled.secsTo(lastDaily);
    return apart < -WindowSecs || apart > WindowSecs;
}

QString dailyFileName(const QString &pathPrefix, const QDate &day)
{
    return pathPrefix + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".bak");
}

QDate dayOfDailyFile(const QString &pathPrefix, const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const QString prefix = namePrefixOf(pathPrefix);
    static const QString suffix = QStringLiteral(".bak");
    // The suffix matches in any case ("…20260105.BAK" counts); the prefix must match exactly.
    if (name.size() != prefix.size() + 8 + suffix.size() || !name.startsWith(prefix)
        || !name.endsWith(suffix, Qt::CaseInsensitive))
        return {};
    const QString digits = name.mid(prefix.size(), 8);
    // Only ASCII digits pass; fromString then turns an impossible date such as month 13 into an
    // invalid QDate.
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    return QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
}

Pruned prune(const QString &pathPrefix, int keep)
{
    // At least one daily file always stays.
    keep = std::max(keep, 1);
    Pruned result;
    const QDir folder(folderOf(pathPrefix));
    QList<std::pair<QDate, QString>> daily;
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        // Symbolic links are never counted or deleted.
        if (file.isSymLink())
            continue;
        const QDate day = dayOfDailyFile(pathPrefix, file.fileName());
        if (day.isValid())
            daily.append({day, file.absoluteFilePath()});
    }
    if (daily.size() <= keep)
        return result;
    // Sorted newest first by the date in the name, not by file times, so every entry from index
    // keep onward is older.
    std::sort(daily.begin(), daily.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype i = keep; i < daily.size(); ++i) {
        // A file that cannot be deleted is reported and the rest are still tried.
        if (QFile::remove(daily[i].second))
            result.removed << daily[i].second;
        else
            result.failed << daily[i].second;
    }
    return result;
}

} // namespace BackupSchedule
