// Backup files of a year database: the round trip, the files a restore
// refuses without touching the current database, backups made while other
// connections write, and the qarvel-admin commands around them.
// The embedded engine.

#include "AdminRun.h"
#include "TestDb.h"

#include "core/data/Backup.h"
#include "core/data/SchemaDef.h"
#include "core/data/YearDatabases.h"
#include "tools/DataGenerator.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every permanent table, its rows in a fixed order, as one digest per table.
QMap<QString, QByteArray> tableDigests(TDataFormSQL &data)
{
    QMap<QString, QByteArray> digests;
    QStringList tables;
    QSqlQuery names = data.exec(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (names.next())
        tables << names.value(0).toString();
    for (const QString &table : std::as_const(tables)) {
        const QString quoted = u'"' + table + u'"';
        QSqlQuery probe = data.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoted));
        QStringList order;
        for (int i = 1; i <= probe.record().count(); ++i)
            order << QString::number(i);
        QSqlQuery q =
            data.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(quoted, order.join(u',')));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 count = 0;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            hash.addData(cells.join(u'|').toUtf8());
            hash.addData("\n");
            ++count;
        }
        digests.insert(table, QByteArray::number(count) + ':' + hash.result().toHex());
    }
    return digests;
}

QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

qint64 payloadStart(const QByteArray &file)
{
    const qsizetype end = file.indexOf("\n\n");
    return end < 0 ? -1 : end + 2;
}

// A backup file around a payload, with a header that tells the truth about it.
QByteArray wrap(const QByteArray &payload, const QString &database, int schemaVersion)
{
    YearBackup::Header h;
    h.format = YearBackup::kFormatVersion;
    h.engine = DbEngine::SQLite;
    h.database = database;
    h.schemaVersion = schemaVersion;
    h.payloadLength = payload.size();
    h.sha256 = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    return YearBackup::headerText(h) + payload;
}

bool generateSmall(TDataFormSQL &data)
{
    DataGeneratorOptions o;
    o.items = 40;
    o.accounts = 12;
    o.lines = 300;
    o.vouchers = 30;
    o.seed = 7;
    QString error;
    const bool ok = DataGenerator(data, o).run(&error);
    if (!ok)
        qWarning("generation failed: %s", qPrintable(error));
    return ok;
}

enum class Damage {
    Truncated,
    BitFlipped,
    TextFile,
    PlainDatabaseFile,
    NewerFormat,
    NewerSchemaInHeader,
    NewerSchemaInDatabase,
    NotAYearDatabase,
    LongerThanHeader,
};

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void roundTripRestoresEveryTable();
    void restoreCreatesAMissingYear();
    void copyMakesANewDatabaseOnly();
    void damagedOrForeignFileIsRefused_data();
    void damagedOrForeignFileIsRefused();
    void backupHoldsRowsOtherConnectionsCommitted();
    void backupNeverOverwritesTheDatabase();
    void restoreRefusedWhileTheDatabaseIsOpen();
    void adminCommands();
    void adminArguments_data();
    void adminArguments();
};

void TestBackup::roundTripRestoresEveryTable()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(generateSmall(db.data()));
    const QMap<QString, QByteArray> before = tableDigests(db.data());
    QVERIFY(before.contains(QStringLiteral("Address")));

    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("year.bak"));
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY2(made.ok, qPrintable(made.error));
    QCOMPARE(made.header.database, db.params().database);
    QCOMPARE(made.header.schemaVersion, Schema::currentVersion());
    const YearBackup::Result checked = YearBackup::verify(file);
    QVERIFY2(checked.ok, qPrintable(checked.error));

    // Changes after the backup are gone again after the restore.
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" > 3"),
                           {QStringLiteral("changed")}));
    QVERIFY(db.data().DoSqlNEW(QStringLiteral("DELETE FROM \"Pay\"")));
    QVERIFY(tableDigests(db.data()) != before);
    db.data().CloseDB();

    const YearBackup::Result restored = YearBackup::restore(db.params(), file);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QVERIFY(!QFileInfo::exists(db.params().sqliteFile() + QStringLiteral("-wal")));
    QVERIFY(db.reopen());
    const QMap<QString, QByteArray> after = tableDigests(db.data());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(after.keys(), before.keys());
}

void TestBackup::restoreCreatesAMissingYear()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(generateSmall(db.data()));
    const QMap<QString, QByteArray> before = tableDigests(db.data());
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);

    ConnectionParams other = db.params();
    other.database = YearDatabases::databaseName(QStringLiteral("COPY"), 2027);
    const YearBackup::Result r = YearBackup::restore(other, file);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(!QFileInfo::exists(other.database + QStringLiteral(".restore.sqlite")));
    TDataFormSQL copy;
    QVERIFY2(copy.OpenDB(other), qPrintable(copy.lastErrorText()));
    QCOMPARE(tableDigests(copy), before);
}

void TestBackup::copyMakesANewDatabaseOnly()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(generateSmall(db.data()));
    const QMap<QString, QByteArray> before = tableDigests(db.data());

    ConnectionParams next = db.params();
    next.database = YearDatabases::databaseName(QStringLiteral("DATA"), 2099);
    const YearBackup::Result r = YearBackup::copyTo(db.data(), next);
    QVERIFY2(r.ok, qPrintable(r.error));
    {
        TDataFormSQL copy;
        QVERIFY2(copy.OpenDB(next), qPrintable(copy.lastErrorText()));
        QCOMPARE(tableDigests(copy), before);
        QVERIFY(copy.DoSqlNEW(QStringLiteral("DELETE FROM \"Pay\"")));
    }
    // A second copy onto the same name would replace a year: refused, and
    // the existing copy keeps its own changes.
    const YearBackup::Result again = YearBackup::copyTo(db.data(), next);
    QVERIFY(!again.ok);
    QVERIFY2(again.error.contains(next.database), qPrintable(again.error));
    TDataFormSQL copy;
    QVERIFY(copy.OpenDB(next));
    QVERIFY(tableDigests(copy).value(QStringLiteral("Pay")).startsWith("0:"));
}

void TestBackup::damagedOrForeignFileIsRefused_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("reason"); // a word of the message

    QTest::newRow("truncated") << Damage::Truncated << QStringLiteral("incomplete");
    QTest::newRow("bit flipped in the payload") << Damage::BitFlipped << QStringLiteral("checksum");
    QTest::newRow("longer than its header") << Damage::LongerThanHeader << QStringLiteral("longer");
    QTest::newRow("a text file") << Damage::TextFile << QStringLiteral("not a backup");
    QTest::newRow("a database file itself")
        << Damage::PlainDatabaseFile << QStringLiteral("not a backup");
    QTest::newRow("newer file format") << Damage::NewerFormat << QStringLiteral("newer");
    QTest::newRow("header claims a newer schema")
        << Damage::NewerSchemaInHeader << QStringLiteral("newer");
    QTest::newRow("database of a newer schema")
        << Damage::NewerSchemaInDatabase << QStringLiteral("newer");
    QTest::newRow("database of another kind")
        << Damage::NotAYearDatabase << QStringLiteral("year database");
}

void TestBackup::damagedOrForeignFileIsRefused()
{
    QFETCH(Damage, damage);
    QFETCH(QString, reason);

    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                           {QStringLiteral("Kept")}));
    const QString good = db.dataDir() + QStringLiteral("good.bak");
    QVERIFY(YearBackup::backup(db.data(), good).ok);
    const QByteArray bytes = readAll(good);
    const qint64 start = payloadStart(bytes);
    QVERIFY(start > 0);
    const QByteArray payload = bytes.mid(start);

    QByteArray bad;
    switch (damage) {
    case Damage::Truncated:
        bad = bytes.left(bytes.size() - 4096);
        break;
    case Damage::BitFlipped:
        bad = bytes;
        bad[start + payload.size() / 2] = char(bad[start + payload.size() / 2] ^ 0x10);
        break;
    case Damage::LongerThanHeader:
        bad = bytes + QByteArray(100, '\0');
        break;
    case Damage::TextFile:
        bad = "Date;Amount\n01/01/2026;100\n";
        break;
    case Damage::PlainDatabaseFile:
        bad = payload;
        break;
    case Damage::NewerFormat:
        bad = bytes;
        bad.replace("QARVEL-BACKUP 1\n", "QARVEL-BACKUP 2\n");
        break;
    case Damage::NewerSchemaInHeader:
        bad = wrap(payload, db.params().database, Schema::currentVersion() + 1);
        break;
    case Damage::NewerSchemaInDatabase:
    case Damage::NotAYearDatabase: {
        // A database file changed after the fact, wrapped with a true header.
        TDataFormSQL other;
        ConnectionParams p = db.params();
        p.database = QStringLiteral("Other");
        QVERIFY(writeAll(p.sqliteFile(), payload));
        QVERIFY2(other.OpenDB(p), qPrintable(other.lastErrorText()));
        if (damage == Damage::NewerSchemaInDatabase)
            QVERIFY(other.DoSqlNEW(QStringLiteral("UPDATE \"SchemaVersion\" SET \"Version\" = ?"),
                                   {Schema::currentVersion() + 1}));
        else
            QVERIFY(other.DoSqlNEW(QStringLiteral("DROP TABLE \"CodeTb\"")));
        other.CloseDB();
        bad = wrap(readAll(p.sqliteFile()), db.params().database, Schema::currentVersion());
        break;
    }
    }
    const QString file = db.dataDir() + QStringLiteral("bad.bak");
    QVERIFY(writeAll(file, bad));

    const YearBackup::Result checked = YearBackup::verify(file);
    QVERIFY(!checked.ok);
    QVERIFY2(checked.error.contains(reason, Qt::CaseInsensitive), qPrintable(checked.error));

    // The program has closed its connection, as before a real restore.
    db.data().CloseDB();
    const QString current = db.params().sqliteFile();
    const QByteArray digest = fileDigest(current);
    QVERIFY(!digest.isEmpty());
    const YearBackup::Result restored = YearBackup::restore(db.params(), file);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(reason, Qt::CaseInsensitive), qPrintable(restored.error));
    QCOMPARE(fileDigest(current), digest);
    QVERIFY(!QFileInfo::exists(db.dataDir() + db.params().database
                               + QStringLiteral(".restore.sqlite")));
    QVERIFY(db.reopen());
    QCOMPARE(db.data()
                 .scalar(QStringLiteral("SELECT \"AName\" FROM \"Address\" WHERE \"ID\" = 1"))
                 .toString(),
             QStringLiteral("Kept"));
}

void TestBackup::backupHoldsRowsOtherConnectionsCommitted()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    TDataFormSQL writer;
    QVERIFY2(writer.OpenDB(db.params()), qPrintable(writer.lastErrorText()));
    QVERIFY(writer.DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 2"),
                            {QStringLiteral("Written")}));
    // Still only in the write-ahead log while both connections stay open.
    QVERIFY(QFileInfo(db.params().sqliteFile() + QStringLiteral("-wal")).size() > 0);

    const QString file = db.dataDir() + QStringLiteral("busy.bak");
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY2(made.ok, qPrintable(made.error));
    QVERIFY(YearBackup::verify(file).ok);

    ConnectionParams copy = db.params();
    copy.database = YearDatabases::databaseName(QStringLiteral("BUSY"), 2026);
    const YearBackup::Result r = YearBackup::restore(copy, file);
    QVERIFY2(r.ok, qPrintable(r.error));
    TDataFormSQL restored;
    QVERIFY(restored.OpenDB(copy));
    QCOMPARE(restored.scalar(QStringLiteral("SELECT \"AName\" FROM \"Address\" WHERE \"ID\" = 2"))
                 .toString(),
             QStringLiteral("Written"));
}

void TestBackup::backupNeverOverwritesTheDatabase()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString own = db.params().sqliteFile();
    const YearBackup::Result r = YearBackup::backup(db.data(), own);
    QVERIFY(!r.ok);
    QVERIFY(db.reopen());
    QCOMPARE(db.data().scalar(QStringLiteral("SELECT count(*) FROM \"Address\"")).toInt(), 3);
}

void TestBackup::restoreRefusedWhileTheDatabaseIsOpen()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);
    // Another workstation's connection writes and stays open.
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 3"),
                           {QStringLiteral("Later")}));

    const YearBackup::Result r = YearBackup::restore(db.params(), file);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("in use")), qPrintable(r.error));
    QCOMPARE(db.data()
                 .scalar(QStringLiteral("SELECT \"AName\" FROM \"Address\" WHERE \"ID\" = 3"))
                 .toString(),
             QStringLiteral("Later"));
    QVERIFY(!QFileInfo::exists(db.dataDir() + db.params().database
                               + QStringLiteral(".restore.sqlite")));
}

void TestBackup::adminCommands()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString name = db.params().database;
    const QString file = db.dataDir() + QStringLiteral("nightly.bak");

    AdminRun r =
        admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("backup"), name, file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("verify"), file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(name));

    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                           {QStringLiteral("After")}));
    db.data().CloseDB();
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("restore"), name, file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(db.reopen());
    QVERIFY(db.data()
                .scalar(QStringLiteral("SELECT \"AName\" FROM \"Address\" WHERE \"ID\" = 1"))
                .toString()
            != QStringLiteral("After"));

    // A damaged file: failure status, the reason on the error stream.
    QByteArray bytes = readAll(file);
    bytes.chop(10);
    QVERIFY(writeAll(file, bytes));
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("verify"), file});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("incomplete")), qPrintable(r.err));
    db.data().CloseDB();
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("restore"), name, file});
    QCOMPARE(r.status, 1);
}

void TestBackup::adminArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");

    QTest::newRow("backup without a file")
        << QStringList{QStringLiteral("backup"), QStringLiteral("QarvelDATA2026")} << 2;
    QTest::newRow("backup of no year name")
        << QStringList{QStringLiteral("backup"), QStringLiteral("../x"), QStringLiteral("f.bak")}
        << 2;
    QTest::newRow("backup of a missing year")
        << QStringList{QStringLiteral("backup"), QStringLiteral("QarvelNONE2026"),
                       QStringLiteral("f.bak")}
        << 1;
    QTest::newRow("verify without a file") << QStringList{QStringLiteral("verify")} << 2;
    QTest::newRow("verify of a missing file")
        << QStringList{QStringLiteral("verify"), QStringLiteral("none.bak")} << 1;
    QTest::newRow("restore into no year name")
        << QStringList{QStringLiteral("restore"), QStringLiteral("../x"), QStringLiteral("f.bak")}
        << 2;
    QTest::newRow("restore from a missing file")
        << QStringList{QStringLiteral("restore"), QStringLiteral("QarvelDATA2026"),
                       QStringLiteral("none.bak")}
        << 1;
}

void TestBackup::adminArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QTemporaryDir dir;
    const AdminRun r = admin(QStringList{QStringLiteral("--data"), dir.path()} + args);
    QCOMPARE(r.status, status);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("QarvelDATA2026.sqlite"))));
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
