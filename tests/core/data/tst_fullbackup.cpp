// The full backup of the daily and exit backups: the open year alone, or
// the latest year of every company that has one, each into its dated file,
// without leaving the open database.

#include "TestDb.h"

#include "core/data/Backup.h"
#include "core/data/FullBackup.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fixed day, so the dated backup file names expected below are known in advance.
const QDate kDay(2026, 12, 13);

} // namespace

class TstFullBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openYearAloneGoesIntoTheDatedFile();
    void eachCompanysLatestYearWithoutLeavingTheOpenOne();
    void aDatabaseThatCannotBeCopiedDoesNotStopTheOthers();
    void folderDefaultsToBackupUnderTheDataFolder_data();
    void folderDefaultsToBackupUnderTheDataFolder();
    void anUnusableFolderIsReported();

private:
    bool create(const QString &prefix, int year);
    // The "saves" folder is not created by the test, so each backup must make it; the trailing
    // slash lets expected paths be built by concatenation.
    QString folder() const { return m_dir->filePath(QStringLiteral("saves")) + QLatin1Char('/'); }

    std::unique_ptr<QTemporaryDir> m_dir;
    ConnectionParams m_server;
    std::unique_ptr<TDataFormSQL> m_data;
};

void TstFullBackup::init()
{
    // A fresh temporary folder for each test; the application's data folder points into it, so the
    // default backup folder and the SQLite files land there.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    appState().AppDir = m_dir->path() + QLatin1Char('/');
    // SQLite databases live as files in the temporary folder, which lets the broken-file test put
    // a non-database under a year database's name.
    m_server = TestDb::serverParams(DbEngine::SQLite, m_dir->path() + QLatin1Char('/'));
    m_data = std::make_unique<TDataFormSQL>();
}

void TstFullBackup::cleanup()
{
    // The connection closes before its database files are removed.
    m_data.reset();
    m_dir.reset();
}

// Creates the year database of that prefix and year under YearDatabases::databaseName's name,
// logging the error and returning false if this fails.
bool TstFullBackup::create(const QString &prefix, int year)
{
    ConnectionParams p = m_server;
    p.database = YearDatabases::databaseName(prefix, year);
    QString error;
    if (!YearDatabases::create(p, &error)) {
        qWarning("%s: %s", qPrintable(p.database), qPrintable(error));
        return false;
    }
    return true;
}

void TstFullBackup::openYearAloneGoesIntoTheDatedFile()
{
    QVERIFY(create(QStringLiteral("DATA"), 2025));
    QVERIFY(create(QStringLiteral("DATA"), 2026));
    ConnectionParams p = m_server;
    // A past year is opened while a later one exists, so backupOpen has to save the open year and
    // not the latest.
    p.database = QStringLiteral("QarvelDATA2025");
    QVERIFY(m_data->OpenDB(p));

    QStringList stepped;
    // The callback receives each database name as it is backed up; exactly one is expected.
    const FullBackup::Outcome out = FullBackup::backupOpen(
        *m_data, folder(), kDay, [&stepped](const QString &db) { stepped << db; });
    QVERIFY2(out.ok(), qPrintable(out.failures().join(u'\n')));
    // The open-year backup is one file named by the day alone, without a company prefix.
    QCOMPARE(out.files(), QStringList{folder() + QStringLiteral("20261213.bak")});
    QCOMPARE(stepped, QStringList{QStringLiteral("QarvelDATA2025")});
    // verify reads the file back, and its header names the database that was saved.
    const YearBackup::Result check = YearBackup::verify(out.files().first());
    QVERIFY2(check.ok, qPrintable(check.error));
    QCOMPARE(check.header.database, QStringLiteral("QarvelDATA2025"));
    QVERIFY(m_data->isOpen());
}

void TstFullBackup::eachCompanysLatestYearWithoutLeavingTheOpenOne()
{
    QVERIFY(create(QStringLiteral("DATA"), 2025));
    QVERIFY(create(QStringLiteral("DATA"), 2026));
    QVERIFY(create(QStringLiteral("DATABR"), 2023));
    QVERIFY(create(QStringLiteral("DATABR"), 2024));
    ConnectionParams p = m_server;
    p.database = QStringLiteral("QarvelDATA2025"); // a past year is open
    QVERIFY(m_data->OpenDB(p));
    // Something only the open connection has: it must still be there after.
    QVERIFY(m_data->DoSqlNEW(QStringLiteral("CREATE TEMPORARY TABLE keepme (x INTEGER)")));

    // DATATR has no year database at all.
    const FullBackup::Outcome out = FullBackup::backupCompanies(
        *m_data, {QStringLiteral("DATA"), QStringLiteral("DATABR"), QStringLiteral("DATATR")},
        folder(), kDay);
    QVERIFY2(out.ok(), qPrintable(out.failures().join(u'\n')));
    // No year database of DATATR: no file, no failure.
    QCOMPARE(out.files(),
             (QStringList{folder() + QStringLiteral("DATA-20261213.bak"),
                          folder() + QStringLiteral("DATABR-20261213.bak")}));
    // The latest year of each company is expected, not the past year that is open.
    const QStringList expected{QStringLiteral("QarvelDATA2026"),
                               QStringLiteral("QarvelDATABR2024")};
    for (int i = 0; i < 2; ++i) {
        const YearBackup::Result check = YearBackup::verify(out.files().at(i));
        QVERIFY2(check.ok, qPrintable(check.error));
        QCOMPARE(check.header.database, expected.at(i));
    }
    // Exactly the two backups are in the folder, with no leftover files.
    QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 2);

    // The program stays where it was, on the same connection.
    QVERIFY(m_data->isOpen());
    QCOMPARE(m_data->params().database, QStringLiteral("QarvelDATA2025"));
    // current() still points at the same object as before the backups.
    QCOMPARE(TDataFormSQL::current(), m_data.get());
    // A temporary table exists only on its own connection, so finding it proves the open
    // connection was kept throughout.
    QVERIFY(m_data->DoSqlNEW(QStringLiteral("SELECT COUNT(*) FROM keepme")));
}

void TstFullBackup::aDatabaseThatCannotBeCopiedDoesNotStopTheOthers()
{
    QVERIFY(create(QStringLiteral("DATA"), 2026));
    QVERIFY(create(QStringLiteral("DATATR"), 2026));
    // The branch's file is no database at all.
    QFile broken(m_dir->filePath(QStringLiteral("QarvelDATABR2026.sqlite")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x' give a file under the database's name that is no SQLite database.
    broken.write(QByteArray(8192, 'x'));
    broken.close();
    ConnectionParams p = m_server;
    p.database = QStringLiteral("QarvelDATA2026");
    QVERIFY(m_data->OpenDB(p));

    const FullBackup::Outcome out = FullBackup::backupCompanies(
        *m_data, {QStringLiteral("DATA"), QStringLiteral("DATABR"), QStringLiteral("DATATR")},
        folder(), kDay);
    QVERIFY(!out.ok());
    // copies has an entry for each of the three companies, the failed one included.
    QCOMPARE(out.copies.size(), 3);
    QCOMPARE(out.files(),
             (QStringList{folder() + QStringLiteral("DATA-20261213.bak"),
                          folder() + QStringLiteral("DATATR-20261213.bak")}));
    QCOMPARE(out.failures().size(), 1);
    QVERIFY2(out.failures().first().contains(QStringLiteral("DATABR-20261213.bak")),
             qPrintable(out.failures().first()));
    // The failed copy leaves no partial file behind.
    QVERIFY(!QFile::exists(folder() + QStringLiteral("DATABR-20261213.bak")));
    QVERIFY(m_data->isOpen());
}

void TstFullBackup::folderDefaultsToBackupUnderTheDataFolder_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("folder"); // "@" stands for the data folder
    // Blank or missing configuration falls back to backup/ under the data folder.
    QTest::newRow("none") << QString() << "@backup/";
    QTest::newRow("blank") << "   "
                           << "@backup/";
    // A missing trailing separator is added.
    QTest::newRow("without separator") << "/srv/saves"
                                       << "/srv/saves/";
    QTest::newRow("with separator") << "/srv/saves/"
                                    << "/srv/saves/";
}

void TstFullBackup::folderDefaultsToBackupUnderTheDataFolder()
{
    QFETCH(QString, configured);
    QFETCH(QString, folder);
    folder.replace(QLatin1Char('@'), appState().AppDir);
    // namePrefix is the folder followed by the company name and a hyphen.
    QCOMPARE(FullBackup::folder(configured), folder);
    QCOMPARE(FullBackup::namePrefix(configured, QStringLiteral("DATABR")),
             folder + QStringLiteral("DATABR-"));
}

void TstFullBackup::anUnusableFolderIsReported()
{
    QVERIFY(create(QStringLiteral("DATA"), 2026));
    ConnectionParams p = m_server;
    p.database = QStringLiteral("QarvelDATA2026");
    QVERIFY(m_data->OpenDB(p));
    // A file stands where the folder should be made.
    QFile blocker(m_dir->filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString under = blocker.fileName() + QStringLiteral("/saves");
    // Both entry points must report exactly one failure and produce no files.
    for (const FullBackup::Outcome &out :
         {FullBackup::backupOpen(*m_data, under, kDay),
          FullBackup::backupCompanies(*m_data, {QStringLiteral("DATA")}, under, kDay)}) {
        QVERIFY(!out.ok());
        QVERIFY(out.files().isEmpty());
        QCOMPARE(out.failures().size(), 1);
    }
}

QTEST_GUILESS_MAIN(TstFullBackup)
#include "tst_fullbackup.moc"
