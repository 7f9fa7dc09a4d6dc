// Backup files of a year database: the round trip, the files a restore
// refuses without touching the current database, backups made while other
// connections write, and the qarvel-admin commands around them, on both
// engines: the embedded engine's file copy and the server's dump made and
// restored with the PostgreSQL client tools.

#include "AdminRun.h"
#include "SmallShop.h"
#include "TestDb.h"

#include "core/data/Backup.h"
#include "core/data/PgTools.h"
#include "core/data/SchemaDef.h"
#include "core/data/YearDatabases.h"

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
    // Table names are read from the engine's own catalog: on SQLite the internal sqlite_ tables
    // are left out, and on PostgreSQL only the public schema is listed. Each digest has the form
    // "rows:hex". For example, two rows give "2:" followed by the SHA-256 of both rows' text.
    QMap<QString, QByteArray> digests;
    QStringList tables;
    QSqlQuery names = data.exec(
        data.engine() == DbEngine::SQLite
            ? QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
            : QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public'"));
    while (names.next())
        tables << names.value(0).toString();
    for (const QString &table : std::as_const(tables)) {
        // The names are mixed case, such as "Address", and PostgreSQL folds unquoted names to
        // lower case. The double quotes keep the exact name on both engines.
        const QString quoted = u'"' + table + u'"';
        // LIMIT 0 returns no rows but still gives the record, so the column count is known before
        // the real query.
        QSqlQuery probe = data.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoted));
        QStringList order;
        // The ORDER BY uses column positions and lists every column. For four columns it reads
        // "ORDER BY 1,2,3,4". That gives the same row order in the original and in a restored
        // database, whatever order the rows are stored in.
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
        // The row count in front lets a test check for an empty table by the "0:" prefix without
        // knowing any hash.
        digests.insert(table, QByteArray::number(count) + ':' + hash.result().toHex());
    }
    return digests;
}

// Returns an empty array when the file cannot be opened. Callers check for empty so that a missing
// file cannot pass as "unchanged".
QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

// An empty array means the file could not be opened.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Existing content is truncated. The result is true only if the file opened and every byte was
// written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The header ends at the first blank line, and the payload starts right after it. For
// "A\nB\n\nXYZ" the blank line is found at 3, so 5 is returned, which points at 'X'. It returns -1
// when there is no blank line.
qint64 payloadStart(const QByteArray &file)
{
    const qsizetype end = file.indexOf("\n\n");
    return end < 0 ? -1 : end + 2;
}

// A backup file around a payload, with a header that tells the truth about it.
QByteArray wrap(const QByteArray &payload, const QString &database, int schemaVersion,
                DbEngine engine = DbEngine::SQLite)
{
    YearBackup::Header h;
    h.format = YearBackup::kFormatVersion;
    h.engine = engine;
    h.database = database;
    h.schemaVersion = schemaVersion;
    // The length and checksum are taken from the exact payload, so verify's length and checksum
    // checks pass. Any refusal of a wrapped file must then come from the version fields or the
    // payload's content.
    h.payloadLength = payload.size();
    h.sha256 = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    return YearBackup::headerText(h) + payload;
}

bool generateSmall(TDataFormSQL &data)
{
    return SmallShop::generate(data, 40, 12, 300, 30, 7);
}

// Each test with these rows runs once per engine. The engine is stored as an int and turned back
// into a DbEngine by FETCH_ENGINE.
void addEngineRows()
{
    QTest::addColumn<int>("engineRow");
    QTest::newRow("sqlite") << int(DbEngine::SQLite);
    QTest::newRow("postgres") << int(DbEngine::PostgreSQL);
}

// Databases a test makes besides its ScratchYear, removed at its end.
struct ExtraDatabase
{
    ConnectionParams params;
    // Tests hold this as a local object, so the drop also runs when a failed QVERIFY returns from
    // the test early.
    ~ExtraDatabase() { YearDatabases::drop(params); }
};

// Keeps the engine, server, login and data folder of the scratch year and only gives the database
// a new unique name for the given year.
ConnectionParams sibling(const ScratchYear &db, int year = 2026)
{
    ConnectionParams p = db.params();
    p.database = TestDb::uniqueName(year);
    return p;
}

// What a restore may leave beside a year database while it works: the
// embedded engine's staging file, the server's staging and replaced
// databases. None of it may stay.
QStringList leftovers(const ConnectionParams &year)
{
    // On the embedded engine only the staging file is looked for, and it is reported under the
    // name "<year>.restore". On the server, any database whose name starts with the year's name
    // and an underscore is reported.
    QStringList found;
    if (year.engine == DbEngine::SQLite) {
        if (QFileInfo::exists(year.dataDir + year.database + QStringLiteral(".restore.sqlite")))
            found << year.database + QStringLiteral(".restore");
        return found;
    }
    for (const QString &name : YearDatabases::listDatabases(year))
        if (name.startsWith(year.database + u'_'))
            found << name;
    return found;
}

QString nameOfAccount(TDataFormSQL &data, int id)
{
    // A missing row gives a null value, which becomes an empty string.
    return data.scalar(QStringLiteral("SELECT \"AName\" FROM \"Address\" WHERE \"ID\" = ?"), {id})
        .toString();
}

// Each value is one way to spoil or replace a good backup file. The test builds each one from a
// freshly made backup.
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

// Put first in a test, so a skip or failure happens before any database is made. The PostgreSQL
// row fails instead of skipping when the environment requires the server.
#define FETCH_ENGINE(var)                                                                          \
    QFETCH(int, engineRow);                                                                        \
    const DbEngine var = static_cast<DbEngine>(engineRow);                                         \
    if (var == DbEngine::PostgreSQL && !TestDb::postgresConfigured()) {                            \
        if (TestDb::postgresRequired())                                                            \
            QFAIL("PostgreSQL is required but QARVEL_TEST_PG_HOST is not set");                    \
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");                                  \
    }

// Each slot with a _data partner is run once per data row. For most slots that means once per
// engine.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void roundTripRestoresEveryTable_data() { addEngineRows(); }
    void roundTripRestoresEveryTable();
    void restoreCreatesAMissingYear_data() { addEngineRows(); }
    void restoreCreatesAMissingYear();
    void copyMakesANewDatabaseOnly_data() { addEngineRows(); }
    void copyMakesANewDatabaseOnly();
    void damagedOrForeignFileIsRefused_data();
    void damagedOrForeignFileIsRefused();
    void backupOfTheOtherEngineIsRefused();
    void backupHoldsRowsOtherConnectionsCommitted_data() { addEngineRows(); }
    void backupHoldsRowsOtherConnectionsCommitted();
    void backupNeverOverwritesTheDatabase();
    void restoreWhileAnotherConnectionIsOpen_data() { addEngineRows(); }
    void restoreWhileAnotherConnectionIsOpen();
    void serverRestoreAsThePlainOwnerOfTheDatabase();
    void serverRestoreFailingHalfWayChangesNothing_data();
    void serverRestoreFailingHalfWayChangesNothing();
    void serverBackupWithoutTheClientTools();
    void serverPasswordStaysOffTheCommandLine();
    void adminCommands_data() { addEngineRows(); }
    void adminCommands();
    void adminArguments_data();
    void adminArguments();
};

void TestBackup::roundTripRestoresEveryTable()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    // The scratch year must exist before the generator fills it.
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(generateSmall(db.data()));
    const QMap<QString, QByteArray> before = tableDigests(db.data());
    // Checks that the catalog query found real tables, so the digest comparisons below are not
    // between two empty maps.
    QVERIFY(before.contains(QStringLiteral("Address")));

    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("year.bak"));
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY2(made.ok, qPrintable(made.error));
    QVERIFY(made.header.engine == engine);
    QCOMPARE(made.header.database, db.params().database);
    QCOMPARE(made.header.schemaVersion, Schema::currentVersion());
    const YearBackup::Result checked = YearBackup::verify(file);
    QVERIFY2(checked.ok, qPrintable(checked.error));
    const YearBackup::Result checkedOnServer = YearBackup::verify(file, db.params());
    QVERIFY2(checkedOnServer.ok, qPrintable(checkedOnServer.error));

    // Changes after the backup are gone again after the restore.
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" > 3"),
                           {QStringLiteral("changed")}));
    QVERIFY(db.data().DoSqlNEW(QStringLiteral("DELETE FROM \"Pay\"")));
    // Makes sure the changes are visible in the digests, so the restore must really undo
    // something.
    QVERIFY(tableDigests(db.data()) != before);
    // The program's own connection is closed before a restore. On the embedded engine an open
    // connection makes the restore refuse with "in use".
    db.data().CloseDB();

    const YearBackup::Result restored = YearBackup::restore(db.params(), file);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    // SQLite would read a write-ahead log left beside the restored file on the next open. None may
    // remain.
    if (engine == DbEngine::SQLite)
        QVERIFY(!QFileInfo::exists(db.params().sqliteFile() + QStringLiteral("-wal")));
    QCOMPARE(leftovers(db.params()), QStringList());
    QVERIFY(db.reopen());
    const QMap<QString, QByteArray> after = tableDigests(db.data());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(after.keys(), before.keys());
}

void TestBackup::restoreCreatesAMissingYear()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(generateSmall(db.data()));
    const QMap<QString, QByteArray> before = tableDigests(db.data());
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);

    const ExtraDatabase other{sibling(db, 2027)};
    // The target must not exist, so the restore has to create the database itself.
    QVERIFY(!YearDatabases::exists(other.params));
    const YearBackup::Result r = YearBackup::restore(other.params, file);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(leftovers(other.params), QStringList());
    // A separate connection opens the new database, so nothing depends on the scratch year's own
    // connection.
    TDataFormSQL copy;
    QVERIFY2(copy.OpenDB(other.params), qPrintable(copy.lastErrorText()));
    QCOMPARE(tableDigests(copy), before);
}

void TestBackup::copyMakesANewDatabaseOnly()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(generateSmall(db.data()));
    const QMap<QString, QByteArray> before = tableDigests(db.data());

    const ExtraDatabase next{sibling(db, 2099)};
    const YearBackup::Result r = YearBackup::copyTo(db.data(), next.params);
    QVERIFY2(r.ok, qPrintable(r.error));
    {
        TDataFormSQL copy;
        QVERIFY2(copy.OpenDB(next.params), qPrintable(copy.lastErrorText()));
        QCOMPARE(tableDigests(copy), before);
        // Emptying "Pay" in the copy marks it. If a second copy replaced it, the rows would come
        // back.
        QVERIFY(copy.DoSqlNEW(QStringLiteral("DELETE FROM \"Pay\"")));
    }
    // A second copy onto the same name would replace a year: refused, and
    // the existing copy keeps its own changes.
    const YearBackup::Result again = YearBackup::copyTo(db.data(), next.params);
    QVERIFY(!again.ok);
    QVERIFY2(again.error.contains(next.params.database), qPrintable(again.error));
    TDataFormSQL copy;
    QVERIFY(copy.OpenDB(next.params));
    // "0:" means the copy still has no "Pay" rows, so it was not replaced.
    QVERIFY(tableDigests(copy).value(QStringLiteral("Pay")).startsWith("0:"));
    // The copy is a database of its own: the original keeps its rows.
    QCOMPARE(tableDigests(db.data()), before);
}

void TestBackup::damagedOrForeignFileIsRefused_data()
{
    QTest::addColumn<int>("engineRow");
    QTest::addColumn<Damage>("damage");
    // The reason is matched case-insensitively in the messages of verify and restore alike.
    QTest::addColumn<QString>("reason"); // a word of the message

    struct Row
    {
        const char *name;
        Damage damage;
        const char *reason;
    };
    const Row rows[] = {
        {"truncated", Damage::Truncated, "incomplete"},
        {"bit flipped in the payload", Damage::BitFlipped, "checksum"},
        {"longer than its header", Damage::LongerThanHeader, "longer"},
        {"a text file", Damage::TextFile, "not a backup"},
        {"a database file itself", Damage::PlainDatabaseFile, "not a backup"},
        {"newer file format", Damage::NewerFormat, "newer"},
        {"header claims a newer schema", Damage::NewerSchemaInHeader, "newer"},
        {"database of a newer schema", Damage::NewerSchemaInDatabase, "newer"},
        {"database of another kind", Damage::NotAYearDatabase, "year database"},
    };
    // Every damage is tried on both engines: 9 kinds times 2 engines gives 18 rows, each named
    // "<engine>: <damage>".
    for (const DbEngine engine : {DbEngine::SQLite, DbEngine::PostgreSQL})
        for (const Row &row : rows)
            QTest::addRow("%s: %s", qPrintable(TestDb::engineName(engine)), row.name)
                << int(engine) << row.damage << QString::fromLatin1(row.reason);
}

void TestBackup::damagedOrForeignFileIsRefused()
{
    FETCH_ENGINE(engine);
    QFETCH(Damage, damage);
    QFETCH(QString, reason);

    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    // The marked row is looked up again after the refused restore.
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                           {QStringLiteral("Kept")}));
    const QString good = db.dataDir() + QStringLiteral("good.bak");
    QVERIFY(YearBackup::backup(db.data(), good).ok);
    const QByteArray bytes = readAll(good);
    const qint64 start = payloadStart(bytes);
    // A good backup must have a header followed by a blank line. Otherwise the payload offsets
    // below mean nothing.
    QVERIFY(start > 0);
    const QByteArray payload = bytes.mid(start);

    QByteArray bad;
    switch (damage) {
    case Damage::Truncated:
        // Cuts 4096 bytes, or half the payload if that is smaller, so the header stays whole and
        // only the length check can notice. A 10000-byte payload loses 4096 bytes, and a 3000-byte
        // payload loses 1500.
        bad = bytes.left(bytes.size() - std::min<qsizetype>(4096, payload.size() / 2));
        break;
    case Damage::BitFlipped:
        bad = bytes;
        // Flips one bit of the middle payload byte. The length stays the same, so only the
        // checksum can catch it.
        bad[start + payload.size() / 2] = char(bad[start + payload.size() / 2] ^ 0x10);
        break;
    case Damage::LongerThanHeader:
        // 100 zero bytes beyond the length the header states.
        bad = bytes + QByteArray(100, '\0');
        break;
    case Damage::TextFile:
        // Any text without a backup header.
        bad = "Date;Amount\n01/01/2026;100\n";
        break;
    case Damage::PlainDatabaseFile:
        // The payload without its header. On the embedded engine this is the database file's own
        // bytes.
        bad = payload;
        break;
    case Damage::NewerFormat:
        bad = bytes;
        // Only the format number in the header's first line changes. Length and checksum still
        // hold.
        bad.replace("QARVEL-BACKUP 1\n", "QARVEL-BACKUP 2\n");
        break;
    case Damage::NewerSchemaInHeader:
        // A correct length and checksum, with a schema one above the program's.
        bad = wrap(payload, db.params().database, Schema::currentVersion() + 1, engine);
        break;
    case Damage::NewerSchemaInDatabase:
    case Damage::NotAYearDatabase: {
        // A database changed after the fact, wrapped with a true header.
        TDataFormSQL other;
        ConnectionParams p = db.params();
        std::unique_ptr<ScratchYear> server;
        // On the embedded engine the payload is a database file. It is written beside the year as
        // "Other" and opened there. The server's payload is a custom-format dump that no
        // connection can open, so a fresh scratch year is changed and backed up instead.
        if (engine == DbEngine::SQLite) {
            p.database = QStringLiteral("Other");
            QVERIFY(writeAll(p.sqliteFile(), payload));
            QVERIFY2(other.OpenDB(p), qPrintable(other.lastErrorText()));
        } else {
            server = std::make_unique<ScratchYear>(engine);
            QVERIFY2(server->ok(), qPrintable(server->error()));
        }
        // Whichever database was just opened gets the change.
        TDataFormSQL &changed = server ? server->data() : other;
        if (damage == Damage::NewerSchemaInDatabase)
            QVERIFY(changed.DoSqlNEW(QStringLiteral("UPDATE \"SchemaVersion\" SET \"Version\" = ?"),
                                     {Schema::currentVersion() + 1}));
        else
            QVERIFY(changed.DoSqlNEW(engine == DbEngine::SQLite
                                         ? QStringLiteral("DROP TABLE \"CodeTb\"")
                                         : QStringLiteral("DROP TABLE \"CodeTb\" CASCADE")));
        QByteArray changedPayload;
        if (server) {
            const QString dump = db.dataDir() + QStringLiteral("changed.bak");
            const YearBackup::Result made = YearBackup::backup(changed, dump);
            QVERIFY2(made.ok, qPrintable(made.error));
            const QByteArray whole = readAll(dump);
            // The server payload is cut out of a real backup file of the changed database.
            changedPayload = whole.mid(payloadStart(whole));
        } else {
            // Closing the only connection lets SQLite write the change into the main file before
            // its bytes are read.
            other.CloseDB();
            changedPayload = readAll(p.sqliteFile());
        }
        // The header is true for the changed payload and names the scratch year. Only the database
        // content inside can make it refuse.
        bad = wrap(changedPayload, db.params().database, Schema::currentVersion(), engine);
        break;
    }
    }
    const QString file = db.dataDir() + QStringLiteral("bad.bak");
    QVERIFY(writeAll(file, bad));

    const YearBackup::Result checked = YearBackup::verify(file);
    QVERIFY(!checked.ok);
    QVERIFY2(checked.error.contains(reason, Qt::CaseInsensitive), qPrintable(checked.error));
    const YearBackup::Result checkedOnServer = YearBackup::verify(file, db.params());
    QVERIFY(!checkedOnServer.ok);
    QVERIFY2(checkedOnServer.error.contains(reason, Qt::CaseInsensitive),
             qPrintable(checkedOnServer.error));

    // The program has closed its connection, as before a real restore.
    const QMap<QString, QByteArray> tables = tableDigests(db.data());
    db.data().CloseDB();
    const QString current = db.params().sqliteFile();
    // For SQLite this is the hash of the year's file, and an empty value would mean it could not
    // be read. The server has no file to hash, so a fixed non-empty value lets the check pass.
    // Only its table digests and leftovers are compared.
    const QByteArray digest = engine == DbEngine::SQLite ? fileDigest(current) : QByteArray("-");
    QVERIFY(!digest.isEmpty());
    const YearBackup::Result restored = YearBackup::restore(db.params(), file);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(reason, Qt::CaseInsensitive), qPrintable(restored.error));
    if (engine == DbEngine::SQLite)
        QCOMPARE(fileDigest(current), digest);
    QCOMPARE(leftovers(db.params()), QStringList());
    QVERIFY(db.reopen());
    QCOMPARE(nameOfAccount(db.data(), 1), QStringLiteral("Kept"));
    QCOMPARE(tableDigests(db.data()), tables);
}

void TestBackup::backupOfTheOtherEngineIsRefused()
{
    if (!TestDb::postgresConfigured()) {
        if (TestDb::postgresRequired())
            QFAIL("PostgreSQL is required but QARVEL_TEST_PG_HOST is not set");
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    }
    ScratchYear embedded(DbEngine::SQLite), server(DbEngine::PostgreSQL);
    QVERIFY2(embedded.ok(), qPrintable(embedded.error()));
    QVERIFY2(server.ok(), qPrintable(server.error()));
    const QString embeddedFile = embedded.dataDir() + QStringLiteral("embedded.bak");
    const QString serverFile = embedded.dataDir() + QStringLiteral("server.bak");
    QVERIFY(YearBackup::backup(embedded.data(), embeddedFile).ok);
    QVERIFY(YearBackup::backup(server.data(), serverFile).ok);
    // The rows are marked after both backups, so the "Kept" value shows that neither refused
    // restore replaced a database.
    for (ScratchYear *db : {&embedded, &server})
        QVERIFY(db->data().DoSqlNEW(
            QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
            {QStringLiteral("Kept")}));
    embedded.data().CloseDB();
    server.data().CloseDB();

    // A file from the embedded engine restored onto the server must be refused, and the message
    // names the file's engine. The reverse case follows.
    YearBackup::Result r = YearBackup::restore(server.params(), embeddedFile);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("embedded")), qPrintable(r.error));
    r = YearBackup::restore(embedded.params(), serverFile);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("server")), qPrintable(r.error));
    for (ScratchYear *db : {&embedded, &server}) {
        QVERIFY(db->reopen());
        QCOMPARE(nameOfAccount(db->data(), 1), QStringLiteral("Kept"));
        QCOMPARE(leftovers(db->params()), QStringList());
    }
}

void TestBackup::backupHoldsRowsOtherConnectionsCommitted()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    TDataFormSQL writer;
    QVERIFY2(writer.OpenDB(db.params()), qPrintable(writer.lastErrorText()));
    // A second connection writes while the test's own connection stays open.
    QVERIFY(writer.DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 2"),
                            {QStringLiteral("Written")}));
    // Still only in the write-ahead log while both connections stay open.
    if (engine == DbEngine::SQLite)
        QVERIFY(QFileInfo(db.params().sqliteFile() + QStringLiteral("-wal")).size() > 0);

    const QString file = db.dataDir() + QStringLiteral("busy.bak");
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY2(made.ok, qPrintable(made.error));
    QVERIFY(YearBackup::verify(file).ok);

    const ExtraDatabase copy{sibling(db)};
    // Restored into a sibling, so the scratch year itself is not touched.
    const YearBackup::Result r = YearBackup::restore(copy.params, file);
    QVERIFY2(r.ok, qPrintable(r.error));
    TDataFormSQL restored;
    QVERIFY(restored.OpenDB(copy.params));
    QCOMPARE(nameOfAccount(restored, 2), QStringLiteral("Written"));
}

void TestBackup::backupNeverOverwritesTheDatabase()
{
    ScratchYear db(DbEngine::SQLite);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString own = db.params().sqliteFile();
    // The target is the database's own file.
    const YearBackup::Result r = YearBackup::backup(db.data(), own);
    QVERIFY(!r.ok);
    // The file still opens and still holds its rows after the refused backup.
    QVERIFY(db.reopen());
    QCOMPARE(db.data().scalar(QStringLiteral("SELECT count(*) FROM \"Address\"")).toInt(), 3);
}

void TestBackup::restoreWhileAnotherConnectionIsOpen()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);
    // Another workstation's connection writes and stays open.
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 3"),
                           {QStringLiteral("Later")}));

    // The scratch year's own connection is still open during this restore.
    const YearBackup::Result r = YearBackup::restore(db.params(), file);
    if (engine == DbEngine::SQLite) {
        // A file in use cannot be swapped safely: refused, nothing changed.
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("in use")), qPrintable(r.error));
        QCOMPARE(nameOfAccount(db.data(), 3), QStringLiteral("Later"));
    } else {
        // The server disconnects the other session (the same login) and the
        // backup takes the database's place.
        QVERIFY2(r.ok, qPrintable(r.error));
        bool ok = true;
        // That session was ended by the restore, so its next query fails and clears ok.
        db.data().scalar(QStringLiteral("SELECT count(*) FROM \"Address\""), {}, &ok);
        QVERIFY(!ok);
        QVERIFY(db.reopen());
        // The value written after the backup is gone, because the restored backup was taken before
        // it.
        QVERIFY(nameOfAccount(db.data(), 3) != QStringLiteral("Later"));
    }
    QCOMPARE(leftovers(db.params()), QStringList());
}

void TestBackup::serverRestoreAsThePlainOwnerOfTheDatabase()
{
    if (!TestDb::postgresConfigured())
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    // A shop's login owns its year databases and may create databases,
    // nothing more. It can disconnect its own sessions on every
    // workstation, not those of a superuser.
    ScratchYear year(DbEngine::PostgreSQL);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL adminLink;
    QVERIFY2(adminLink.OpenDB(TestDb::superuserParams(year.params().database)),
             qPrintable(adminLink.lastErrorText()));
    // Creating a login needs a superuser. Other test logins skip the test.
    if (!adminLink
             .scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = "
                                    "current_user"))
             .toBool())
        QSKIP("the test login cannot make another login");
    // The process id keeps the role name apart from other test runs on the same server.
    const QString role = QStringLiteral("qarvel_owner_%1").arg(QCoreApplication::applicationPid());
    QVERIFY(adminLink.DoSqlNEW(
        QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB PASSWORD 'owner-pw'").arg(role)));
    ConnectionParams owner = year.params();
    owner.user = role;
    owner.password = QStringLiteral("owner-pw");
    owner.database = TestDb::uniqueName();
    // The database is dropped before the role. PostgreSQL refuses to drop a role that still owns a
    // database. adminLink is declared earlier, so it is still open when this destructor runs.
    struct Cleanup
    {
        ConnectionParams database;
        TDataFormSQL &admin;
        QString role;
        ~Cleanup()
        {
            YearDatabases::drop(database);
            admin.DoSqlNEW(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        }
    } cleanup{year.params(), adminLink, role};
    // The drop uses the test login's parameters with the owner's database name, not the owner
    // login.
    cleanup.database.database = owner.database;

    QString error;
    // Created by the owner login, so that role owns the new year.
    QVERIFY2(YearDatabases::create(owner, &error), qPrintable(error));
    TDataFormSQL shop;
    QVERIFY2(shop.OpenDB(owner), qPrintable(shop.lastErrorText()));
    const QString file = year.dataDir() + QStringLiteral("owner.bak");
    const YearBackup::Result made = YearBackup::backup(shop, file);
    QVERIFY2(made.ok, qPrintable(made.error));
    QVERIFY(shop.DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                          {QStringLiteral("After")}));
    shop.CloseDB();

    // A superuser's session cannot be ended by the owner: refused, and the
    // database stays as it was, open to its users again.
    ConnectionParams superParams = TestDb::superuserParams(owner.database);
    {
        TDataFormSQL superSession;
        // A superuser session stays connected through the first restore.
        QVERIFY(superSession.OpenDB(superParams));
        const YearBackup::Result refused = YearBackup::restore(owner, file);
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(QStringLiteral("in use")), qPrintable(refused.error));
        // The superuser session still reads the value written after the backup, so nothing was
        // replaced.
        QCOMPARE(nameOfAccount(superSession, 1), QStringLiteral("After"));
    }
    // The owner cannot see every database, so the leftover check runs with the superuser's
    // parameters.
    QCOMPARE(leftovers(superParams), QStringList());
    QVERIFY2(shop.OpenDB(owner), qPrintable(shop.lastErrorText()));
    QCOMPARE(nameOfAccount(shop, 1), QStringLiteral("After"));

    // Another workstation of the same login is disconnected and the
    // restore goes through.
    TDataFormSQL workstation;
    // A second connection of the owner login, as another workstation would hold.
    QVERIFY(workstation.OpenDB(owner));
    shop.CloseDB();
    const YearBackup::Result restored = YearBackup::restore(owner, file);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QVERIFY(shop.OpenDB(owner));
    QVERIFY(nameOfAccount(shop, 1) != QStringLiteral("After"));
    // The backup was made right after create, so the row count is that of a new year.
    QCOMPARE(shop.scalar(QStringLiteral("SELECT count(*) FROM \"Address\"")).toInt(), 3);
    shop.CloseDB();
    workstation.CloseDB();
    QCOMPARE(leftovers(superParams), QStringList());
}

void TestBackup::serverRestoreFailingHalfWayChangesNothing_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("the year cannot be renamed") << QStringLiteral("rename the year");
    QTest::newRow("the copy cannot take its name") << QStringLiteral("rename the copy");
}

void TestBackup::serverRestoreFailingHalfWayChangesNothing()
{
    QFETCH(QString, step);
    if (!TestDb::postgresConfigured())
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    ScratchYear db(DbEngine::PostgreSQL);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString file = db.dataDir() + QStringLiteral("year.bak");
    QVERIFY(YearBackup::backup(db.data(), file).ok);
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                           {QStringLiteral("Kept")}));
    const QMap<QString, QByteArray> before = tableDigests(db.data());
    db.data().CloseDB();

    // The hook is asked at each named server step, and returning false stops the restore there.
    // Each row fails at a different rename.
    YearBackup::setServerStepHook([step](const QString &now) { return now != step; });
    struct Reset
    {
        // Clears the hook when the test ends, also on an early return, so later tests run the
        // steps normally.
        ~Reset() { YearBackup::setServerStepHook({}); }
    } reset;
    const YearBackup::Result r = YearBackup::restore(db.params(), file);
    QVERIFY(!r.ok);
    // The message names the year the failed restore left in place.
    QVERIFY2(r.error.contains(db.params().database), qPrintable(r.error));
    // The year is back under its name, open to every workstation, as it was.
    QVERIFY2(db.reopen(), qPrintable(db.data().lastErrorText()));
    QCOMPARE(tableDigests(db.data()), before);
    QCOMPARE(leftovers(db.params()), QStringList());
}

void TestBackup::serverBackupWithoutTheClientTools()
{
    if (!TestDb::postgresConfigured())
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    ScratchYear db(DbEngine::PostgreSQL);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString good = db.dataDir() + QStringLiteral("good.bak");
    // The good backup is made before the tools are hidden. It is used later to test verify and
    // restore without them.
    QVERIFY(YearBackup::backup(db.data(), good).ok);
    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                           {QStringLiteral("Kept")}));

    QTemporaryDir empty;
    // An empty folder makes the client tools unfindable.
    PgTools::setToolFolder(empty.path());
    struct Reset
    {
        // Restores the tool folder when the test ends, also on an early return.
        ~Reset() { PgTools::setToolFolder(QString()); }
    } reset;
    const QString file = db.dataDir() + QStringLiteral("none.bak");
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY(!made.ok);
    QVERIFY2(made.error.startsWith(QStringLiteral("Backup is available on SERVER only")),
             qPrintable(made.error));
    QVERIFY2(made.error.contains(QStringLiteral("client tools")), qPrintable(made.error));
    // The failed backup leaves no partial file behind.
    QVERIFY(!QFileInfo::exists(file));

    // Checking an existing server backup also needs the client tools, and the message says so.
    const YearBackup::Result checked = YearBackup::verify(good);
    QVERIFY(!checked.ok);
    QVERIFY2(checked.error.contains(QStringLiteral("client tools")), qPrintable(checked.error));
    db.data().CloseDB();
    const YearBackup::Result restored = YearBackup::restore(db.params(), good);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(QStringLiteral("client tools")), qPrintable(restored.error));
    QVERIFY(db.reopen());
    QCOMPARE(nameOfAccount(db.data(), 1), QStringLiteral("Kept"));
    QCOMPARE(leftovers(db.params()), QStringList());
}

void TestBackup::serverPasswordStaysOffTheCommandLine()
{
    if (!TestDb::postgresConfigured())
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    ScratchYear db(DbEngine::PostgreSQL);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    // With an empty password there is nothing to keep off the command line.
    if (db.params().password.isEmpty())
        QSKIP("the test server takes no password");
    // A pg_dump that tells what it was given and fails as one older than
    // the server does.
    QTemporaryDir tools;
    const QString script = tools.filePath(QStringLiteral("pg_dump"));
    // The shell script runs in place of pg_dump. It writes its arguments one per line to "args"
    // and the PGPASSWORD environment value to "password" in its own folder. Then it fails with a
    // version-mismatch message on stderr.
    QVERIFY(writeAll(script,
                     "#!/bin/sh\n"
                     "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n"
                     "printf '%s' \"$PGPASSWORD\" > \"$(dirname \"$0\")/password\"\n"
                     "echo 'pg_dump: error: aborting because of server version mismatch' "
                     ">&2\n"
                     "exit 1\n"));
    // Only the owner may run it, and it must be executable to be started.
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PgTools::setToolFolder(tools.path());
    struct Reset
    {
        ~Reset() { PgTools::setToolFolder(QString()); }
    } reset;

    const QString file = db.dataDir() + QStringLiteral("year.bak");
    const YearBackup::Result made = YearBackup::backup(db.data(), file);
    QVERIFY(!made.ok);
    QVERIFY2(made.error.contains(QStringLiteral("server version mismatch")),
             qPrintable(made.error));
    // The tool's error text reaches the message, but the password does not.
    QVERIFY(!made.error.contains(db.params().password));
    QVERIFY(!QFileInfo::exists(file));
    const QString args = QString::fromUtf8(readAll(tools.filePath(QStringLiteral("args"))));
    // The arguments name the database and the custom dump format, but never the password.
    QVERIFY2(args.contains(QStringLiteral("--dbname=") + db.params().database), qPrintable(args));
    QVERIFY(args.contains(QStringLiteral("--format=custom")));
    QVERIFY(!args.contains(db.params().password));
    // The password reached the tool only through its environment.
    QCOMPARE(QString::fromUtf8(readAll(tools.filePath(QStringLiteral("password")))),
             db.params().password);
}

void TestBackup::adminCommands()
{
    FETCH_ENGINE(engine);
    ScratchYear db(engine);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    // The admin command must be set to reach this engine and data folder before any command below.
    QVERIFY(adminConnectTo(engine, db.dataDir()));
    const QString name = db.params().database;
    const QString file = db.dataDir() + QStringLiteral("nightly.bak");

    AdminRun r =
        admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("backup"), name, file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("verify"), file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // verify prints the database name recorded in the file.
    QVERIFY(r.out.contains(name));

    QVERIFY(
        db.data().DoSqlNEW(QStringLiteral("UPDATE \"Address\" SET \"AName\" = ? WHERE \"ID\" = 1"),
                           {QStringLiteral("After")}));
    db.data().CloseDB();
    // The program's connection is closed before the restore, as in the library tests.
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("restore"), name, file});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(db.reopen());
    QVERIFY(nameOfAccount(db.data(), 1) != QStringLiteral("After"));

    // A damaged file: failure status, the reason on the error stream.
    QByteArray bytes = readAll(file);
    // Ten bytes fewer than the header states, so verify reports the file as incomplete.
    bytes.chop(10);
    QVERIFY(writeAll(file, bytes));
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("verify"), file});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("incomplete")), qPrintable(r.err));
    // The reopen above opened the connection again, so it is closed before the second restore.
    db.data().CloseDB();
    r = admin({QStringLiteral("--data"), db.dataDir(), QStringLiteral("restore"), name, file});
    // Restoring the damaged file also ends with status 1.
    QCOMPARE(r.status, 1);
}

void TestBackup::adminArguments_data()
{
    // Status 2 is expected for a missing argument or a name that is not a year, such as "../x".
    // Status 1 is expected when the year or file does not exist.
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
    // Every command runs against an empty temporary data folder.
    const AdminRun r = admin(QStringList{QStringLiteral("--data"), dir.path()} + args);
    QCOMPARE(r.status, status);
    // None of these commands may create a year file in the data folder while failing.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("QarvelDATA2026.sqlite"))));
}

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
