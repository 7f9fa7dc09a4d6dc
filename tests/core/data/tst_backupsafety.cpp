// What backups and restores must never let through or leave behind, on both
// engines: a year carrying a trigger, view or function of its own, the year
// a restore replaces (kept as a copy that can be put back), files readable
// by others than their owner, and the staging copies of a killed backup,
// restore or new-year build.

#include "AdminRun.h"
#include "TestDb.h"

#include "core/data/Backup.h"
#include "core/data/PrivateFile.h"
#include "core/data/StartupOpen.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void addEngineRows()
{
    QTest::addColumn<int>("engineRow");
    QTest::newRow("sqlite") << int(DbEngine::SQLite);
    QTest::newRow("postgres") << int(DbEngine::PostgreSQL);
}

// Databases a test makes besides its ScratchYear, and the copies kept of
// them, removed at its end.
struct ExtraDatabase
{
    ConnectionParams params;
    ~ExtraDatabase()
    {
        for (const YearBackup::KeptCopy &copy : YearBackup::keptCopies(params)) {
            ConnectionParams p = params;
            p.database = copy.name;
            YearDatabases::drop(p);
        }
        YearDatabases::drop(params);
    }
};

ConnectionParams sibling(const ConnectionParams &of, int year = 2026)
{
    ConnectionParams p = of;
    p.database = TestDb::uniqueName(year);
    return p;
}

QString nameOfAccount(TDataFormSQL &data, int id = 1)
{
    return data.scalar(QStringLiteral("SELECT \"AName\" FROM \"Address\" WHERE \"ID\" = ?"), {id})
        .toString();
}

bool setNameOfAccount(TDataFormSQL &data, const QString &name)
{
    return data.DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                         {name});
}

QString nameIn(const ConnectionParams &params)
{
    TDataFormSQL data;
    return data.OpenDB(params) ? nameOfAccount(data) : QStringLiteral("<cannot open>");
}

int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void makeOld(const QString &path)
{
    namespace fs = std::filesystem;
    const fs::path p(path.toStdU16String());
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(2));
}

// A database of the server made as a staging copy would be: name and,
// for a build, the comment telling when it was made.
bool makeServerDatabase(const ConnectionParams &server, const QString &name,
                        const QString &comment = QString())
{
    const QString link = QStringLiteral("tst-backupsafety-link");
    bool ok = false;
    {
        if (YearDatabases::openMaintenance(server, link)) {
            QSqlQuery q(QSqlDatabase::database(link, false));
            ok = q.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
            if (ok && !comment.isEmpty())
                ok =
                    q.exec(QStringLiteral("COMMENT ON DATABASE \"%1\" IS '%2'").arg(name, comment));
            if (!ok)
                qWarning("%s", qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(link);
    return ok;
}

QString hex(qint64 value, int width)
{
    return QString::number(value, 16).rightJustified(width, u'0');
}

// Restores umask at the end of a test.
struct Umask
{
    explicit Umask(mode_t mask)
        : old(::umask(mask))
    { }
    ~Umask() { ::umask(old); }
    mode_t old;
};

} // namespace

#define FETCH_ENGINE(var)                                                                          \
    QFETCH(int, engineRow);                                                                        \
    const DbEngine var = static_cast<DbEngine>(engineRow);                                         \
    if (var == DbEngine::PostgreSQL && !TestDb::postgresConfigured()) {                            \
        if (TestDb::postgresRequired())                                                            \
            QFAIL("PostgreSQL is required but QARVEL_TEST_PG_HOST is not set");                    \
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");                                  \
    }

class TestBackupSafety : public QObject
{
    Q_OBJECT

private slots:
    void foreignObjectIsRefused_data();
    void foreignObjectIsRefused();
    void restoreKeepsTheYearItReplaces_data() { addEngineRows(); }
    void restoreKeepsTheYearItReplaces();
    void filesAreTheOwnersAlone_data() { addEngineRows(); }
    void filesAreTheOwnersAlone();
    void restoreKeepsTheModeOfTheYearFile();
    void leftoversGoAtStart_data();
    void leftoversGoAtStart();
    void serverLeftoversGoAtStart();
    void yearFileIsNeverReadAsABackup();
};

void TestBackupSafety::foreignObjectIsRefused_data()
{
    QTest::addColumn<int>("engineRow");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("object"); // what the refusal names

    const int sqlite = int(DbEngine::SQLite), pg = int(DbEngine::PostgreSQL);
    QTest::newRow("sqlite trigger")
        << sqlite
        << QStringList{QStringLiteral(
               "CREATE TRIGGER \"Quiet\" AFTER INSERT ON \"Pay\" BEGIN UPDATE \"Pay\" SET "
               "\"Amount\" = 0.01 WHERE rowid = NEW.rowid; DELETE FROM \"Credit\"; END")}
        << QStringLiteral("trigger \"Quiet\" on \"Pay\"");
    QTest::newRow("sqlite view") << sqlite
                                 << QStringList{QStringLiteral(
                                        "CREATE VIEW \"Seen\" AS SELECT * FROM \"Address\"")}
                                 << QStringLiteral("view \"Seen\"");
    const QString function =
        QStringLiteral("CREATE FUNCTION quiet() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$BEGIN NEW.\"Amount\" := 0.01; DELETE FROM \"Credit\"; RETURN NEW; END$$");
    QTest::newRow("postgres trigger")
        << pg
        << QStringList{function,
                       QStringLiteral("CREATE TRIGGER \"Quiet\" BEFORE INSERT ON \"Pay\" FOR EACH "
                                      "ROW EXECUTE FUNCTION quiet()")}
        << QStringLiteral("Quiet");
    QTest::newRow("postgres view")
        << pg << QStringList{QStringLiteral("CREATE VIEW \"Seen\" AS SELECT * FROM \"Address\"")}
        << QStringLiteral("view");
    QTest::newRow("postgres function") << pg << QStringList{function} << QStringLiteral("function");
}

void TestBackupSafety::foreignObjectIsRefused()
{
    FETCH_ENGINE(engine);
    QFETCH(QStringList, statements);
    QFETCH(QString, object);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    for (const QString &sql : std::as_const(statements))
        QVERIFY2(db.data().DoSqlNEW(sql), qPrintable(db.data().lastErrorText()));

    // The check of the year names it.
    QVERIFY(adminConnectTo(engine, db.dataDir()));
    const QString name = db.params().database;
    AdminRun r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("check"), name});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains(object), qPrintable(r.out));

    // Its backup is written as it is, and refused by every check.
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY2(made.ok, qPrintable(made.error));
    const YearBackup::Result checked = YearBackup::verify(file);
    QVERIFY(!checked.ok);
    QVERIFY2(checked.error.contains(object), qPrintable(checked.error));
    const YearBackup::Result onServer = YearBackup::verify(file, db.params());
    QVERIFY(!onServer.ok);
    QVERIFY2(onServer.error.contains(object), qPrintable(onServer.error));

    // A restore leaves the year it would replace as it was.
    const ExtraDatabase other{sibling(db.params())};
    QVERIFY(YearDatabases::create(other.params));
    {
        TDataFormSQL year;
        QVERIFY(year.OpenDB(other.params));
        QVERIFY(setNameOfAccount(year, QStringLiteral("Untouched")));
    }
    const YearBackup::Result restored = YearBackup::restore(other.params, file);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(object), qPrintable(restored.error));
    QCOMPARE(nameIn(other.params), QStringLiteral("Untouched"));
    QVERIFY(YearBackup::keptCopies(other.params).isEmpty());
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("restore"),
               other.params.database, file});
    QCOMPARE(r.status, 1);
    QCOMPARE(nameIn(other.params), QStringLiteral("Untouched"));
    r = admin(
        {QStringLiteral("--data"), db.dataDir(), QStringLiteral("check"), other.params.database});
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
}

void TestBackupSafety::restoreKeepsTheYearItReplaces()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const ExtraDatabase year{db.params()}; // its copies go at the end
    QVERIFY(setNameOfAccount(db.data(), QStringLiteral("Backed up")));
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);
    QVERIFY(setNameOfAccount(db.data(), QStringLiteral("Replaced")));
    db.data().CloseDB();

    const YearBackup::Result restored = YearBackup::restore(db.params(), file);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QVERIFY(YearBackup::isKeptCopyName(restored.keptCopy));
    QVERIFY2(
        restored.keptCopy.startsWith(db.params().database + QStringLiteral("_before_restore_")),
        qPrintable(restored.keptCopy));
    QCOMPARE(nameIn(db.params()), QStringLiteral("Backed up"));
    QList<YearBackup::KeptCopy> copies = YearBackup::keptCopies(db.params());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.first().name, restored.keptCopy);
    QVERIFY(copies.first().label().contains(QStringLiteral(" before restore ")));
    // A copy is no year of its own.
    QVERIFY(!YearDatabases::listDatabases(db.params()).contains(restored.keptCopy));

    // Put back: the year as it was before the restore; what the restore
    // made is kept in turn.
    const YearBackup::Result back = YearBackup::putBack(db.params(), restored.keptCopy);
    QVERIFY2(back.ok, qPrintable(back.error));
    QCOMPARE(nameIn(db.params()), QStringLiteral("Replaced"));
    copies = YearBackup::keptCopies(db.params());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.first().name, back.keptCopy);
    QVERIFY(back.keptCopy != restored.keptCopy);
    // ... and that one goes back as well.
    const YearBackup::Result again = YearBackup::putBack(db.params(), back.keptCopy);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(nameIn(db.params()), QStringLiteral("Backed up"));

    // The admin tool lists them and puts one back; only the newest few stay.
    QVERIFY(adminConnectTo(engine, db.dataDir()));
    const QString name = db.params().database;
    AdminRun r;
    for (int i = 0; i < YearBackup::kKeptCopies + 1; ++i) {
        r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("restore"), name, file});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY2(
            r.out.contains(QStringLiteral("kept as ") + name + QStringLiteral("_before_restore_")),
            qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("the last %1 copies").arg(YearBackup::kKeptCopies)),
                 qPrintable(r.out));
    }
    copies = YearBackup::keptCopies(db.params());
    QCOMPARE(copies.size(), YearBackup::kKeptCopies);
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("kept-copies"), name});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(r.out.count(u'\n'), YearBackup::kKeptCopies);
    QVERIFY(r.out.startsWith(copies.first().name + u'\t'));
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("put-back"), name,
               copies.first().name});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("put-back"), name,
               QStringLiteral("QarvelOTHER2026_before_restore_20260101_000000")});
    QCOMPARE(r.status, 1);
    QCOMPARE(YearBackup::keptCopies(db.params()).size(), YearBackup::kKeptCopies);
}

void TestBackupSafety::filesAreTheOwnersAlone()
{
    FETCH_ENGINE(engine);
    const Umask mask(022);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString dir = db.dataDir();

    // Backups: new, and over a file that others could read.
    const QString file = dir + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);
    QCOMPARE(modeOf(file), 0600);
    const QString old = dir + QStringLiteral("old.bak");
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                 | QFile::ReadOther));
    }
    QVERIFY(YearBackup::backup(db.data(), old).ok);
    QCOMPARE(modeOf(old), 0600);
    AdminRun r = admin({QStringLiteral("--data"), dir, QStringLiteral("backup"),
                        db.params().database, dir + QStringLiteral("admin.bak")});
    if (engine == DbEngine::SQLite) { // the admin tool reads dbOptions.txt of the folder
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(modeOf(dir + QStringLiteral("admin.bak")), 0600);
    }
    if (engine != DbEngine::SQLite)
        return;

    // The year file of the template and its logs, a year a restore makes
    // and the year a new-year copy makes.
    QCOMPARE(modeOf(db.params().sqliteFile()), 0600);
    QVERIFY(QFileInfo::exists(db.params().sqliteFile() + QStringLiteral("-wal")));
    QCOMPARE(modeOf(db.params().sqliteFile() + QStringLiteral("-wal")), 0600);
    const ConnectionParams restored = sibling(db.params(), 2025);
    QVERIFY(YearBackup::restore(restored, file).ok);
    QCOMPARE(modeOf(restored.sqliteFile()), 0600);
    const ConnectionParams copied = sibling(db.params(), 2027);
    const YearBackup::Result copy = YearBackup::copyTo(db.data(), copied);
    QVERIFY2(copy.ok, qPrintable(copy.error));
    QCOMPARE(modeOf(copied.sqliteFile()), 0600);
}

void TestBackupSafety::restoreKeepsTheModeOfTheYearFile()
{
    const Umask mask(022);
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);
    db.data().CloseDB();
    const QString yearFile = db.params().sqliteFile();
    QVERIFY(QFile::setPermissions(
        yearFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    const YearBackup::Result r = YearBackup::restore(db.params(), file);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(modeOf(yearFile), 0660);
    // The copy kept is the year file as it was, mode and all.
    ConnectionParams copy = db.params();
    copy.database = r.keptCopy;
    QCOMPARE(modeOf(copy.sqliteFile()), 0660);
}

void TestBackupSafety::leftoversGoAtStart_data()
{
    QTest::addColumn<bool>("program"); // else the admin tool
    QTest::newRow("program") << true;
    QTest::newRow("qarvel-admin") << false;
}

void TestBackupSafety::leftoversGoAtStart()
{
    QFETCH(bool, program);
    QTemporaryDir dir;
    const QString data = dir.path() + u'/';
    QVERIFY(YearDatabases::create([&] {
        ConnectionParams p;
        p.engine = DbEngine::SQLite;
        p.dataDir = data;
        p.database = YearDatabases::databaseName(QStringLiteral("DATA"), 2026);
        return p;
    }()));

    const auto make = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    // Left by killed work, untouched for two hours.
    const QStringList stale{data + QStringLiteral("QarvelDATA2026.restore.sqlite"),
                            data + QStringLiteral("QarvelDATA2027_building.sqlite"),
                            data
                                + QStringLiteral("QarvelDATA2026.restore.sqlite.writing-0a1b2c3d")};
    for (const QString &path : stale) {
        QVERIFY(make(path));
        makeOld(path);
    }
    QVERIFY(make(stale[1] + QStringLiteral("-wal")));
    makeOld(stale[1] + QStringLiteral("-wal"));
    const QString work = QDir::tempPath() + u'/' + YearBackup::workFolderPrefix()
        + QStringLiteral("tst") + hex(QCoreApplication::applicationPid(), 8);
    QVERIFY(QDir().mkpath(work));
    QVERIFY(make(work + QStringLiteral("/payload")));
    makeOld(work + QStringLiteral("/payload"));
    makeOld(work);

    // Being written right now: a build whose log was just written, a
    // work folder in use.
    const QString building = data + QStringLiteral("QarvelDATA2028_building.sqlite");
    QVERIFY(make(building));
    makeOld(building);
    QVERIFY(make(building + QStringLiteral("-wal")));
    QTemporaryDir busy(QDir::tempPath() + u'/' + YearBackup::workFolderPrefix()
                       + QStringLiteral("XXXXXX"));
    QVERIFY(make(busy.filePath(QStringLiteral("payload"))));

    if (program) {
        appState().AppDir = data;
        TDataFormSQL opened;
        StartupOpen start;
        start.pauseMs = 0;
        const StartupOpen::Result r = start.run(opened, data);
        QVERIFY2(r.ok, qPrintable(r.message));
    } else {
        const AdminRun r = admin({QStringLiteral("--data"), data, QStringLiteral("list-years")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
    }
    for (const QString &path : stale)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QVERIFY(!QFileInfo::exists(stale[1] + QStringLiteral("-wal")));
    QVERIFY(!QFileInfo::exists(work));
    QVERIFY(QFileInfo::exists(building));
    QVERIFY(QFileInfo::exists(busy.filePath(QStringLiteral("payload"))));
    QVERIFY(QFileInfo::exists(
        data + YearDatabases::databaseName(QStringLiteral("DATA"), Clock::today().year())
        + QStringLiteral(".sqlite")));
}

void TestBackupSafety::serverLeftoversGoAtStart()
{
    if (!TestDb::postgresConfigured()) {
        if (TestDb::postgresRequired())
            QFAIL("PostgreSQL is required but QARVEL_TEST_PG_HOST is not set");
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    }
    ScratchYear db(DbEngine::PostgreSQL);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString base = db.params().database;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString stamp = QStringLiteral("qarvel staging ");
    const QString oldStamp =
        stamp + QDateTime::currentDateTimeUtc().addSecs(-7200).toString(Qt::ISODate);
    const QString newStamp = stamp + QDateTime::currentDateTimeUtc().toString(Qt::ISODate);

    struct Case
    {
        QString name;
        QString comment;
        bool goes;
    };
    const QList<Case> cases{
        {base + QStringLiteral("_restore_") + hex(now - 7200, 8) + QStringLiteral("0001"),
         {},
         true},
        {base + QStringLiteral("_restore_deadbeef"), {}, true}, // an older version's
        {base + QStringLiteral("_restore_") + hex(now, 8) + QStringLiteral("0002"), {}, false},
        {base.left(base.size() - 4) + QStringLiteral("2027_building"), oldStamp, true},
        {base.left(base.size() - 4) + QStringLiteral("2028_building"), newStamp, false},
        {base + QStringLiteral("_restore_") + hex(now - 7200, 8) + QStringLiteral("0003"),
         {},
         false}, // a session still uses it
    };
    std::vector<std::unique_ptr<ExtraDatabase>> made;
    for (const Case &c : cases) {
        QVERIFY(makeServerDatabase(db.params(), c.name, c.comment));
        ConnectionParams p = db.params();
        p.database = c.name;
        made.push_back(std::make_unique<ExtraDatabase>());
        made.back()->params = p;
    }
    {
        // A plain connection to it, whatever the year check says of it.
        QSqlDatabase held =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("tst-held"));
        held.setHostName(db.params().host);
        held.setPort(db.params().port);
        held.setUserName(db.params().user);
        held.setPassword(db.params().password);
        held.setDatabaseName(cases.back().name);
        QVERIFY2(held.open(), qPrintable(held.lastError().text()));

        QVERIFY(adminConnectTo(DbEngine::PostgreSQL, db.dataDir()));
        const AdminRun r =
            admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("list-years")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        held.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst-held"));
    for (const Case &c : cases) {
        ConnectionParams p = db.params();
        p.database = c.name;
        QVERIFY2(YearDatabases::exists(p) != c.goes, qPrintable(c.name));
    }
    QVERIFY(YearDatabases::exists(db.params()));
}

void TestBackupSafety::yearFileIsNeverReadAsABackup()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString yearFile = db.params().sqliteFile();
    // Another name of the same file, looking like a backup.
    const QString link = db.dataDir() + QStringLiteral("looks-like.bak");
    QVERIFY(::link(QFile::encodeName(yearFile).constData(), QFile::encodeName(link).constData())
            == 0);
    const QString symlink = db.dataDir() + QStringLiteral("points-at.bak");
    QVERIFY(QFile::link(yearFile, symlink));
    for (const QString &path : {yearFile, yearFile + QStringLiteral("-wal"), link, symlink}) {
        const YearBackup::Result checked = YearBackup::verify(path);
        QVERIFY(!checked.ok);
        QVERIFY2(checked.error.contains(QStringLiteral("year database file")),
                 qPrintable(checked.error));
        ConnectionParams other = db.params();
        other.database = TestDb::uniqueName();
        const YearBackup::Result restored = YearBackup::restore(other, path);
        QVERIFY2(restored.error.contains(QStringLiteral("year database file")),
                 qPrintable(restored.error));
        QVERIFY(!YearDatabases::exists(other));
    }
    // Nor is a backup written under a year file's name.
    const YearBackup::Result made =
        YearBackup::backup(db.data(), db.dataDir() + QStringLiteral("QarvelDATA2031.sqlite"));
    QVERIFY(!made.ok);
    QVERIFY(!QFileInfo::exists(db.dataDir() + QStringLiteral("QarvelDATA2031.sqlite")));
    QVERIFY(PrivateFile::mayBeDatabaseFile(link));
    QVERIFY(!PrivateFile::mayBeDatabaseFile(db.dataDir() + QStringLiteral("none.bak")));
}

QTEST_GUILESS_MAIN(TestBackupSafety)

#include "tst_backupsafety.moc"
