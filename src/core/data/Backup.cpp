#include "core/data/Backup.h"
#include "core/data/YearDatabases.h"

#include "core/data/SchemaDef.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/TDataFormSQL.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

const QByteArray kMagic = QByteArrayLiteral("QARVEL-BACKUP");
constexpr qint64 kChunk = 1 << 20;
constexpr int kMaxHeaderLines = 16;

QByteArray engineWord(DbEngine engine)
{
    return engine == DbEngine::SQLite ? QByteArrayLiteral("sqlite")
                                      : QByteArrayLiteral("postgresql");
}

YearBackup::Result failure(const QString &error, const YearBackup::Header &header = {})
{
    YearBackup::Result r;
    r.error = error;
    r.header = header;
    return r;
}

QString notABackup()
{
    return QCoreApplication::translate("YearBackup",
                                       "The file is not a backup of a year database.");
}

// Reads and checks the header; *payloadStart is where the payload begins.
bool readHeader(QFile &in, YearBackup::Header *header, qint64 *payloadStart, QString *error)
{
    const QByteArray first = in.readLine(64).trimmed();
    const QList<QByteArray> magic = first.split(' ');
    bool numeric = false;
    if (magic.size() != 2 || magic[0] != kMagic
        || (header->format = magic[1].toInt(&numeric), !numeric)) {
        *error = notABackup();
        return false;
    }
    if (header->format > YearBackup::kFormatVersion || header->format < 1) {
        *error = QCoreApplication::translate(
            "YearBackup", "The backup was made by a newer version of the program.");
        return false;
    }
    bool haveEngine = false, haveName = false, haveSchema = false, haveLength = false;
    static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    static const QRegularExpression hexRe(QStringLiteral("^[0-9a-f]{64}$"));
    for (int i = 0; i < kMaxHeaderLines; ++i) {
        const QByteArray raw = in.readLine(256);
        if (raw.isEmpty() || !raw.endsWith('\n')) {
            *error = notABackup();
            return false;
        }
        const QByteArray line = raw.chopped(1);
        if (line.isEmpty()) {
            *payloadStart = in.pos();
            const bool complete = haveEngine && haveName && haveSchema && haveLength
                && hexRe.match(QString::fromLatin1(header->sha256)).hasMatch();
            if (!complete)
                *error = notABackup();
            return complete;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        bool ok = true;
        if (key == "engine") {
            haveEngine =
                value == engineWord(DbEngine::SQLite) || value == engineWord(DbEngine::PostgreSQL);
            header->engine =
                value == engineWord(DbEngine::SQLite) ? DbEngine::SQLite : DbEngine::PostgreSQL;
        } else if (key == "database") {
            header->database = QString::fromUtf8(value);
            haveName = nameRe.match(header->database).hasMatch();
        } else if (key == "schema") {
            header->schemaVersion = value.toInt(&ok);
            haveSchema = ok && header->schemaVersion >= 0;
        } else if (key == "length") {
            header->payloadLength = value.toLongLong(&ok);
            haveLength = ok && header->payloadLength > 0;
        } else if (key == "sha256") {
            header->sha256 = value;
        }
    }
    *error = notABackup();
    return false;
}

// Header, length and checksum of a backup file.
YearBackup::Result checkFile(const QString &file, qint64 *payloadStart)
{
    YearBackup::Header header;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot open the backup file %1: %2")
                .arg(file, in.errorString()));
    QString error;
    if (!readHeader(in, &header, payloadStart, &error))
        return failure(error, header);
    if (header.schemaVersion > Schema::currentVersion())
        return failure(QCoreApplication::translate(
                           "YearBackup",
                           "The backup holds a database of a newer version of the program "
                           "(version %1; this program knows up to %2).")
                           .arg(header.schemaVersion)
                           .arg(Schema::currentVersion()),
                       header);
    const qint64 present = in.size() - *payloadStart;
    if (present != header.payloadLength)
        return failure(
            present < header.payloadLength
                ? QCoreApplication::translate("YearBackup",
                                              "The backup file is incomplete (%1 of %2 bytes).")
                      .arg(present)
                      .arg(header.payloadLength)
                : QCoreApplication::translate(
                    "YearBackup", "The backup file is damaged: it is longer than its header says."),
            header);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return failure(
                QCoreApplication::translate("YearBackup", "Cannot read the backup file %1: %2")
                    .arg(file, in.errorString()),
                header);
        hash.addData(chunk);
    }
    if (hash.result().toHex() != header.sha256)
        return failure(
            QCoreApplication::translate("YearBackup",
                                        "The backup file is damaged: its checksum does not match."),
            header);
    YearBackup::Result r;
    r.ok = true;
    r.header = header;
    return r;
}

// Copies the payload of a checked backup file into its own file.
bool extractPayload(const QString &file, qint64 payloadStart, const QString &target, QString *error)
{
    QFile in(file);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(payloadStart)) {
        *error = QCoreApplication::translate("YearBackup", "Cannot read the backup file %1: %2")
                     .arg(file, in.errorString());
        return false;
    }
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                     .arg(target, out.errorString());
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if ((chunk.isEmpty() && in.error() != QFileDevice::NoError)
            || out.write(chunk) != chunk.size()) {
            *error = QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                         .arg(target, out.errorString());
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *error = QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                     .arg(target, out.errorString());
        return false;
    }
    return true;
}

void removeSqliteFiles(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-journal"));
}

// The restored copy itself: readable, intact, not newer, a year database.
bool checkYearDatabase(const ConnectionParams &copy, QString *error)
{
    ConnectionParams params = copy;
    params.readOnly = true;
    TDataFormSQL data;
    if (!data.OpenDB(params)) {
        *error = QCoreApplication::translate("YearBackup",
                                             "The database in the backup cannot be opened: %1")
                     .arg(data.lastErrorText());
        return false;
    }
    bool ok = false;
    const QVariant integrity = data.scalar(QStringLiteral("PRAGMA integrity_check"), {}, &ok);
    if (!ok || integrity.toString() != u"ok") {
        *error =
            QCoreApplication::translate("YearBackup", "The database in the backup is damaged: %1")
                .arg(ok ? integrity.toString() : data.lastErrorText());
        return false;
    }
    const bool yearTables = data.TableExists(QStringLiteral("CodeTb"))
        && data.TableExists(QStringLiteral("Address"))
        && data.TableExists(QStringLiteral("SchemaVersion"));
    const QVariant accounts = yearTables
        ? data.scalar(QStringLiteral("SELECT count(*) FROM \"Address\" "
                                     "WHERE \"ID\" IN (1, 2, 3)"),
                      {}, &ok)
        : QVariant();
    if (!yearTables || !ok || accounts.toInt() != 3) {
        *error =
            QCoreApplication::translate("YearBackup", "The backup does not hold a year database.");
        return false;
    }
    const int version = SchemaUpgrade::storedVersion(data);
    if (version > Schema::currentVersion()) {
        *error = QCoreApplication::translate(
                     "YearBackup",
                     "The backup holds a database of a newer version of the program "
                     "(version %1; this program knows up to %2).")
                     .arg(version)
                     .arg(Schema::currentVersion());
        return false;
    }
    return true;
}

// The embedded engine's payload: a consistent copy made on the connection.
bool sqlitePayload(TDataFormSQL &data, const QString &target, QString *error)
{
    if (!data.DoSqlNEW(QStringLiteral("VACUUM INTO ?"), {target})) {
        *error = QCoreApplication::translate("YearBackup", "Cannot copy the database: %1")
                     .arg(data.lastErrorText());
        return false;
    }
    return true;
}

} // namespace

namespace YearBackup {

QByteArray headerText(const Header &header)
{
    QByteArray text = kMagic + ' ' + QByteArray::number(header.format) + '\n';
    text += "engine=" + engineWord(header.engine) + '\n';
    text += "database=" + header.database.toUtf8() + '\n';
    text += "schema=" + QByteArray::number(header.schemaVersion) + '\n';
    text += "length=" + QByteArray::number(header.payloadLength) + '\n';
    text += "sha256=" + header.sha256 + '\n';
    text += '\n';
    return text;
}

Result backup(TDataFormSQL &data, const QString &file)
{
    Header header;
    header.format = kFormatVersion;
    header.engine = data.engine();
    header.database = data.params().database;
    if (!data.isOpen())
        return failure(QCoreApplication::translate("YearBackup", "No database is open."), header);
    if (data.transactionDepth() > 0)
        return failure(QCoreApplication::translate("YearBackup",
                                                   "A backup cannot be made inside a transaction."),
                       header);
    if (header.engine == DbEngine::SQLite) {
        // Writing the backup over the database itself (or its log) would
        // replace the year with its own copy's header and lose the log.
        const QString own = QFileInfo(data.params().sqliteFile()).canonicalFilePath();
        const QString target = QFileInfo(file).canonicalFilePath();
        if (!target.isEmpty()
            && (target == own || target == own + QStringLiteral("-wal")
                || target == own + QStringLiteral("-shm")))
            return failure(
                QCoreApplication::translate(
                    "YearBackup", "A backup cannot be written over the database itself: %1")
                    .arg(file),
                header);
    }
    header.schemaVersion = SchemaUpgrade::storedVersion(data);

    QTemporaryDir work;
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()),
            header);
    const QString payload = work.filePath(QStringLiteral("payload"));
    QString error;
    bool made = false;
    switch (header.engine) {
    case DbEngine::SQLite:
        made = sqlitePayload(data, payload, &error);
        break;
    case DbEngine::PostgreSQL:
        // The server's payload is its custom-format dump; not built yet.
        error = QCoreApplication::translate(
            "YearBackup", "Backup of a server database is not available in this version.");
        break;
    }
    if (!made)
        return failure(error, header);

    QFile in(payload);
    if (!in.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("YearBackup", "Cannot read %1: %2")
                           .arg(payload, in.errorString()),
                       header);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in))
        return failure(QCoreApplication::translate("YearBackup", "Cannot read %1: %2")
                           .arg(payload, in.errorString()),
                       header);
    header.sha256 = hash.result().toHex();
    header.payloadLength = in.size();
    if (!in.seek(0))
        return failure(QCoreApplication::translate("YearBackup", "Cannot read %1: %2")
                           .arg(payload, in.errorString()),
                       header);

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return failure(QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                           .arg(file, out.errorString()),
                       header);
    const QByteArray head = headerText(header);
    bool written = out.write(head) == head.size();
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        written = !(chunk.isEmpty() && in.error() != QFileDevice::NoError)
            && out.write(chunk) == chunk.size();
    }
    if (!written) {
        out.cancelWriting();
        return failure(QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                           .arg(file, out.errorString()),
                       header);
    }
    if (!out.commit())
        return failure(QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                           .arg(file, out.errorString()),
                       header);
    Result r;
    r.ok = true;
    r.header = header;
    return r;
}

Result verify(const QString &file)
{
    qint64 payloadStart = 0;
    Result r = checkFile(file, &payloadStart);
    if (!r.ok)
        return r;
    if (r.header.engine != DbEngine::SQLite)
        return failure(QCoreApplication::translate(
                           "YearBackup",
                           "Checking a backup of a server database is not available in this "
                           "version."),
                       r.header);
    QTemporaryDir work;
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()),
            r.header);
    ConnectionParams copy;
    copy.engine = DbEngine::SQLite;
    copy.dataDir = work.path() + u'/';
    copy.database = QStringLiteral("check");
    QString error;
    if (!extractPayload(file, payloadStart, copy.sqliteFile(), &error)
        || !checkYearDatabase(copy, &error))
        return failure(error, r.header);
    return r;
}

Result restore(const ConnectionParams &target, const QString &file)
{
    qint64 payloadStart = 0;
    Result r = checkFile(file, &payloadStart);
    if (!r.ok)
        return r;
    if (r.header.engine != target.engine || target.engine != DbEngine::SQLite)
        return failure(
            target.engine == DbEngine::SQLite
                ? QCoreApplication::translate(
                    "YearBackup",
                    "The backup holds a server database; it cannot be restored "
                    "into an embedded one.")
                : QCoreApplication::translate(
                    "YearBackup", "Restoring a server database is not available in this version."),
            r.header);

    // The copy is restored and checked beside the database, so that the
    // final rename stays on one file system.
    ConnectionParams staging = target;
    staging.readOnly = true;
    staging.database = target.database + QStringLiteral(".restore");
    const QString stagingFile = staging.sqliteFile();
    removeSqliteFiles(stagingFile);
    QString error;
    if (!extractPayload(file, payloadStart, stagingFile, &error)
        || !checkYearDatabase(staging, &error)) {
        removeSqliteFiles(stagingFile);
        return failure(error, r.header);
    }
    QFile::remove(stagingFile + QStringLiteral("-wal"));
    QFile::remove(stagingFile + QStringLiteral("-shm"));

    // Committed pages still in the write-ahead log of the current database
    // would be replayed onto the restored file: fold them in first. When a
    // connection is still open the log stays, and the restore stops.
    const QString current = target.sqliteFile();
    const QString wal = current + QStringLiteral("-wal");
    if (QFileInfo::exists(current)) {
        if (QFileInfo::exists(wal)) {
            ConnectionParams probe = target;
            probe.readOnly = false;
            TDataFormSQL data;
            if (data.OpenDB(probe))
                data.DoSqlNEW(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            data.CloseDB();
        }
        if (QFileInfo::exists(wal)) {
            removeSqliteFiles(stagingFile);
            return failure(QCoreApplication::translate(
                               "YearBackup",
                               "The database %1 is in use by another connection; close it "
                               "everywhere before restoring.")
                               .arg(target.database),
                           r.header);
        }
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(stagingFile.toStdU16String()),
                            std::filesystem::path(current.toStdU16String()), ec);
    if (ec) {
        removeSqliteFiles(stagingFile);
        return failure(QCoreApplication::translate("YearBackup", "Cannot replace %1: %2")
                           .arg(current, QString::fromLocal8Bit(ec.message().c_str())),
                       r.header);
    }
    QFile::remove(current + QStringLiteral("-shm"));
    return r;
}

Result copyTo(TDataFormSQL &data, const ConnectionParams &target)
{
    QString error;
    if (YearDatabases::exists(target, &error))
        return failure(QCoreApplication::translate("YearBackup", "The database %1 exists already.")
                           .arg(target.database));
    QTemporaryDir work;
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()));
    const QString file = work.filePath(QStringLiteral("copy.bak"));
    Result made = backup(data, file);
    if (!made.ok)
        return made;
    return restore(target, file);
}

} // namespace YearBackup
