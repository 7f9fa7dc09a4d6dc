/*
 * Tests three static parts of BackupSchedule against fixed cases. The first is isDue, which
 * decides from a configured time, the current moment and the last daily backup whether a backup
 * should run now. The second is dailyFileName and dayOfDailyFile, which turn a prefix and a day
 * into a file path and back. The third is prune, which deletes the oldest dated files past a keep
 * count. Each _data slot adds rows and its matching slot fetches and compares them. The retention
 * test writes real files into a temporary directory.
 */
#include "core/data/BackupSchedule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Parses only the exact "yyyy-MM-dd HH:mm:ss" form. Any other text gives an invalid QDateTime,
// which would quietly change what a row tests.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Creates or truncates the file. It is true only when the file opens and all six bytes of "backup"
// are written.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("backup") == 6;
}

// Lists plain files only, leaving out subdirectories, sorted by name.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// The daily backup's hour, its dated file and how many of those stay.
class TstBackupSchedule : public QObject
{
    Q_OBJECT
private slots:
    void due_data();
    void due();
    void dailyFile_data();
    void dailyFile();
    void retention_data();
    void retention();
};

void TstBackupSchedule::due_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("lastDaily");
    QTest::addColumn<bool>("due");
    const QTime one = QTime(13, 0);
    // A default-constructed QDateTime is invalid and stands for "no daily backup yet".
    const QDateTime never;

    // The window runs half an hour either side of the time, inclusive at both ends. For 13:00 it
    // is 12:30:00 through 13:30:00, and one second outside either end is not due.
    QTest::newRow("window opens") << one << at("2026-12-13 12:30:00") << never << true;
    QTest::newRow("just before") << one << at("2026-12-13 12:29:59") << never << false;
    QTest::newRow("window closes") << one << at("2026-12-13 13:30:00") << never << true;
    QTest::newRow("just after") << one << at("2026-12-13 13:30:01") << never << false;
    // A backup made at 12:31 is inside today's window, so at 13:20 no second one is due.
    QTest::newRow("made in this window")
        << one << at("2026-12-13 13:20:00") << at("2026-12-13 12:31:00") << false;
    QTest::newRow("made yesterday")
        << one << at("2026-12-13 12:45:00") << at("2026-12-12 13:00:00") << true;
    // A backup from 09:00 the same day lies outside the window, so it does not count.
    QTest::newRow("made this morning at exit")
        << one << at("2026-12-13 12:45:00") << at("2026-12-13 09:00:00") << true;
    // For 00:10 the window starts at 23:40 on the day before, so 23:45 on the 12th is inside it.
    QTest::newRow("over midnight, evening side")
        << QTime(0, 10) << at("2026-12-12 23:45:00") << never << true;
    // The window from 23:40 to 00:40 spans midnight. A backup at 23:41 falls in the same window as
    // 00:35, so none is due.
    QTest::newRow("over midnight, made before it")
        << QTime(0, 10) << at("2026-12-13 00:35:00") << at("2026-12-12 23:41:00") << false;
    // For 23:50 the window runs on past midnight to 00:20, so 00:15 on the next date is inside.
    QTest::newRow("late evening time, after midnight")
        << QTime(23, 50) << at("2026-12-13 00:15:00") << never << true;
    // 01:00 shows the same hour as 13:00 on a twelve-hour clock, yet it lies far outside the
    // window.
    QTest::newRow("twelve hours off") << one << at("2026-12-13 01:00:00") << never << false;
}

void TstBackupSchedule::due()
{
    QFETCH(QTime, time);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, lastDaily);
    QFETCH(bool, due);
    QCOMPARE(BackupSchedule::isDue(time, now, lastDaily), due);
}

void TstBackupSchedule::dailyFile_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("name");
    // The name is the prefix plus yyyyMMdd plus ".bak". "/backups/Shop" with 7 March 2026 gives
    // "/backups/Shop20260307.bak". A prefix ending in "/" gives a bare date name.
    QTest::newRow("folder and lead")
        << "/backups/Shop" << QDate(2026, 3, 7) << "/backups/Shop20260307.bak";
    QTest::newRow("folder only") << "/backups/" << QDate(2026, 12, 31) << "/backups/20261231.bak";
}

void TstBackupSchedule::dailyFile()
{
    QFETCH(QString, prefix);
    QFETCH(QDate, day);
    QFETCH(QString, name);
    QCOMPARE(BackupSchedule::dailyFileName(prefix, day), name);
    // dayOfDailyFile must read the date back from the full path when given the same prefix.
    QCOMPARE(BackupSchedule::dayOfDailyFile(prefix, name), day);
    // the same day gives the same file: a second backup rewrites it
    QCOMPARE(BackupSchedule::dailyFileName(prefix, day), name);
}

void TstBackupSchedule::retention_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("left");
    // 35 files under DefaultKeep must leave 30. Four files under a keep of 10 lose none. A keep of
    // 0 still leaves the newest file.
    QTest::newRow("default keeps thirty") << 35 << BackupSchedule::DefaultKeep << 30;
    QTest::newRow("fewer than kept") << 4 << 10 << 4;
    QTest::newRow("keeps at least one") << 3 << 0 << 1;
}

void TstBackupSchedule::retention()
{
    QFETCH(int, days);
    QFETCH(int, keep);
    QFETCH(int, left);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every dated file becomes <dir>/Shop<yyyyMMdd>.bak.
    const QString prefix = dir.path() + QStringLiteral("/Shop");
    // written out of order: the day in the name decides, not the file's age
    const QDate first(2026, 11, 20);
    QList<QDate> daysMade;
    // i runs from days-1 down to 0, so files are written newest first, two days apart. With 3 days
    // that is 24, 22 and then 20 November, so write order is the reverse of date order.
    for (int i = days - 1; i >= 0; --i) {
        daysMade << first.addDays(i * 2);
        QVERIFY(touch(BackupSchedule::dailyFileName(prefix, daysMade.last())));
    }
    // These names look close to daily files but must survive prune: a seven-digit date, an extra
    // suffix, another lead, a dashed date, a date that does not exist, an unrelated file and a
    // trailing character.
    const QStringList others{"Shop2026112.bak",    "Shop20261120.bak.part", "Other20261120.bak",
                             "Shop2026-11-20.bak", "Shop20261399.bak",      "notes.txt",
                             "Shop20261120x.bak"};
    for (const QString &name : others)
        QVERIFY(touch(dir.filePath(name)));

    const BackupSchedule::Pruned pruned = BackupSchedule::prune(prefix, keep);
    QVERIFY(pruned.failed.isEmpty());
    // The count of removed files must be days minus left, for example 35 - 30 = 5.
    QCOMPARE(pruned.removed.size(), days - left);

    // Sorting the dates newest first makes the first `left` entries the files that must remain.
    std::sort(daysMade.begin(), daysMade.end(), std::greater<>());
    QStringList expected = others;
    for (int i = 0; i < left; ++i)
        expected << QFileInfo(BackupSchedule::dailyFileName(prefix, daysMade[i])).fileName();
    expected.sort();
    QStringList actual = filesIn(dir.path());
    // Both lists are sorted the same way so that QCOMPARE checks the set of names.
    actual.sort();
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TstBackupSchedule)
#include "tst_backupschedule.moc"
