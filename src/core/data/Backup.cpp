/*
 * Writes, checks and restores backup files of a year database, for the embedded SQLite engine and
 * for the PostgreSQL server. A backup is a text header followed by the payload: a VACUUM INTO copy
 * for SQLite, or a pg_dump custom archive for the server. The header is a magic word and format,
 * then key=value lines, then a blank line, and it records the payload's length and SHA-256. A
 * restore first builds a staging copy and checks it fully, and only then puts it in the year's
 * place. The previous year is kept under a timestamped "_before_restore_" name, and old copies,
 * work folders and staging names are later removed by pruning and removeLeftovers.
 */
#include "core/data/Backup.h"
#include "core/data/YearDatabases.h"

#include "core/data/PgTools.h"
#include "core/data/PrivateFile.h"
#include "core/data/SchemaDef.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearCheck.h"
#include "core/shell/Clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The first word of a backup's first line; a space and the format number follow it.
const QByteArray kMagic = QByteArrayLiteral("QARVEL-BACKUP");
// Payloads are streamed in chunks of 1 MiB, so a large database is never held in memory whole.
constexpr qint64 kChunk = 1 << 20;
// At most 16 lines are read after the first. A header that has not reached its blank line by then
// is rejected as not a backup.
constexpr int kMaxHeaderLines = 16;

// The word written after "engine=" in the header; readHeader compares the stored value against
// these same two words.
QByteArray engineWord(DbEngine engine)
{
    return engine == DbEngine::SQLite ? QByteArrayLiteral("sqlite")
                                      : QByteArrayLiteral("postgresql");
}

// A failed Result holding the error text and as much of the header as was known when the failure
// happened.
YearBackup::Result failure(const QString &error, const YearBackup::Header &header = {})
{
    YearBackup::Result r;
    r.error = error;
    r.header = header;
    return r;
}

// The temporary folder a backup, check or restore works in, named so that
// one a killed process left is found again (YearBackup::removeLeftovers).
QString workTemplate()
{
    // QTemporaryDir replaces the trailing XXXXXX with random characters. The fixed prefix in front
    // is what removeLeftovers matches.
    return QDir::tempPath() + u'/' + YearBackup::workFolderPrefix() + QStringLiteral("XXXXXX");
}

QString notABackup()
{
    return QCoreApplication::translate("YearBackup",
                                       "The file is not a backup of a year database.");
}

QString notAYearDatabase()
{
    return QCoreApplication::translate("YearBackup", "The backup does not hold a year database.");
}

QString newerDatabase(int version)
{
    return QCoreApplication::translate(
               "YearBackup",
               "The backup holds a database of a newer version of the program "
               "(version %1; this program knows up to %2).")
        .arg(version)
        .arg(Schema::currentVersion());
}

QString foreignObjects(const QStringList &objects)
{
    return QCoreApplication::translate(
               "YearBackup",
               "The database in the backup holds objects the program does not define, which could "
               "change or delete its data: %1.")
        .arg(objects.join(QStringLiteral(", ")));
}

QString inUse(const QString &database)
{
    return QCoreApplication::translate("YearBackup",
                                       "The database %1 is in use by another connection; close it "
                                       "everywhere before restoring.")
        .arg(database);
}

// Reads and checks the header; *payloadStart is where the payload begins.
bool readHeader(QIODevice &in, YearBackup::Header *header, qint64 *payloadStart, QString *error)
{
    // The first line is read with a 64-byte limit, so a binary file yields no long line. The line
    // must split on the space into exactly the magic word and an integer.
    const QByteArray first = in.readLine(64).trimmed();
    const QList<QByteArray> magic = first.split(' ');
    bool numeric = false;
    // The comma expression stores the format in the header before its numeric test decides the
    // outcome.
    if (magic.size() != 2 || magic[0] != kMagic
        || (header->format = magic[1].toInt(&numeric), !numeric)) {
        *error = notABackup();
        return false;
    }
    // A format below 1 is as invalid as a missing one. A format above kFormatVersion comes from a
    // newer writer and gets its own message.
    if (header->format > YearBackup::kFormatVersion || header->format < 1) {
        *error = QCoreApplication::translate(
            "YearBackup", "The backup was made by a newer version of the program.");
        return false;
    }
    bool haveEngine = false, haveName = false, haveSchema = false, haveLength = false;
    // Database names must be 1 to 64 letters, digits or underscores. This is what lets the name
    // appear in file names and server statements.
    static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    // The checksum must be 64 lowercase hex digits, which is the form QByteArray::toHex writes in
    // backup().
    static const QRegularExpression hexRe(QStringLiteral("^[0-9a-f]{64}$"));
    for (int i = 0; i < kMaxHeaderLines; ++i) {
        const QByteArray raw = in.readLine(256);
        // A line without its newline means the file ended, or the line ran past 256 bytes, before
        // the blank line that closes the header.
        if (raw.isEmpty() || !raw.endsWith('\n')) {
            *error = notABackup();
            return false;
        }
        const QByteArray line = raw.chopped(1);
        // The blank line ends the header, and the payload begins right after it. The header is
        // accepted only if engine, database, schema and length all passed their tests and the
        // checksum has the right form.
        if (line.isEmpty()) {
            *payloadStart = in.pos();
            const bool complete = haveEngine && haveName && haveSchema && haveLength
                && hexRe.match(QString::fromLatin1(header->sha256)).hasMatch();
            if (!complete)
                *error = notABackup();
            return complete;
        }
        const qsizetype eq = line.indexOf('=');
        // A line without '=', or one that starts with it, is skipped, and so is an unknown key. A
        // repeated key overwrites the earlier value.
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        bool ok = true;
        if (key == "engine") {
            // An unknown engine word leaves haveEngine false, so the header fails at the blank
            // line even though the engine field was set to PostgreSQL.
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
            // The length must be positive, so a backup with an empty payload is rejected.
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
    // A year file is never opened outside SQLite: closing it would drop
    // the locks SQLite holds on it in this process.
    if (PrivateFile::mayBeDatabaseFile(file))
        return failure(QCoreApplication::translate("YearBackup",
                                                   "%1 is a year database file, not a backup file.")
                           .arg(file));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot open the backup file %1: %2")
                .arg(file, in.errorString()));
    // The file was just opened, so check() reads the header from its first byte.
    return YearBackup::check(in, file, payloadStart);
}

// Copies the payload of a checked backup file into its own file.
bool extractPayload(const QString &file, qint64 payloadStart, const QString &target, QString *error,
                    const QString &like = QString())
{
    // The target is opened only after the source is open and positioned at the payload. When like
    // is given, it names the file whose mode and group the new file takes.
    QFile in(file);
    PrivateFile::SaveFile out(target, like);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(payloadStart)) {
        *error = QCoreApplication::translate("YearBackup", "Cannot read the backup file %1: %2")
                     .arg(file, in.errorString());
        return false;
    }
    if (!out.open()) {
        *error = QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                     .arg(target, out.errorString());
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty read with no error is simply the end of the file. An empty read with an error,
        // or a short write, cancels the output and fails.
        if ((chunk.isEmpty() && in.error() != QFileDevice::NoError)
            || out.write(chunk) != chunk.size()) {
            *error = QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                         .arg(target, out.errorString());
            out.cancel();
            return false;
        }
    }
    // The copy counts as done only when commit() succeeds. A failed commit is reported like a
    // failed write.
    if (!out.commit()) {
        *error = QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                     .arg(target, out.errorString());
        return false;
    }
    return true;
}

// Removes the database file and the write-ahead log, shared-memory and journal files SQLite may
// keep beside it. Files that are not there are skipped silently.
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
    // The copy is opened read-only so the check cannot change it, and with the open-time check off
    // because the Full integrity check below covers it.
    ConnectionParams params = copy;
    params.readOnly = true;
    params.verifyOnOpen = false; // the full check follows
    TDataFormSQL data;
    if (!data.OpenDB(params)) {
        *error = QCoreApplication::translate("YearBackup",
                                             "The database in the backup cannot be opened: %1")
                     .arg(data.lastErrorText());
        return false;
    }
    // Damage is reported first. A broken file is never judged on its tables, objects or version.
    const QStringList damage =
        YearCheck::integrity(data.database(), params.engine, YearCheck::Depth::Full);
    if (!damage.isEmpty()) {
        *error =
            QCoreApplication::translate("YearBackup", "The database in the backup is damaged: %1")
                .arg(damage.join(QStringLiteral("; ")));
        return false;
    }
    if (!YearCheck::hasYearTables(data.database(), true)) {
        *error = notAYearDatabase();
        return false;
    }
    QString listError;
    const QStringList foreign =
        YearCheck::foreignObjects(data.database(), params.engine, &listError);
    if (!listError.isEmpty()) {
        *error = listError;
        return false;
    }
    if (!foreign.isEmpty()) {
        *error = foreignObjects(foreign);
        return false;
    }
    // Older schema versions pass this check; only a version above what this program knows is
    // refused.
    const int version = SchemaUpgrade::storedVersion(data);
    if (version > Schema::currentVersion()) {
        *error = newerDatabase(version);
        return false;
    }
    return true;
}

// The embedded engine's payload: a consistent copy made on the connection.
bool sqlitePayload(TDataFormSQL &data, const QString &target, QString *error)
{
    // VACUUM INTO writes a compacted, consistent copy through the open connection, with the target
    // path bound as a value. The target here is a new name inside a fresh work folder.
    if (!data.DoSqlNEW(QStringLiteral("VACUUM INTO ?"), {target})) {
        *error = QCoreApplication::translate("YearBackup", "Cannot copy the database: %1")
                     .arg(data.lastErrorText());
        return false;
    }
    return true;
}

// ---- The server engine ----------------------------------------------------

// The server's payload: its custom-format dump, made by pg_dump on this
// workstation over the same connection settings as the program.
bool serverPayload(const ConnectionParams &params, const QString &target, QString *error)
{
    // The name is checked before it reaches pg_dump's arguments.
    if (!YearDatabases::isSafeName(params.database)) {
        *error = QCoreApplication::translate("YearBackup", "Not a valid database name: %1")
                     .arg(params.database);
        return false;
    }
    // The custom format is the archive that pg_restore reads later, both offline in checkArchive
    // and onto the server in restoreInto.
    const PgTools::RunResult r = PgTools::run(
        QStringLiteral("pg_dump"),
        QStringList{QStringLiteral("--format=custom"), QStringLiteral("--file=") + target}
            + PgTools::connectionArgs(params, params.database),
        &params);
    if (!r.ok) {
        // The server's own copy used to be the only way; without the client
        // tools this computer still cannot make one.
        *error = r.missing
            ? QCoreApplication::translate("YearBackup", "Backup is available on SERVER only") + u' '
                + r.error
            : QCoreApplication::translate("YearBackup", "The backup of %1 failed: %2")
                  .arg(params.database, r.error);
        return false;
    }
    // A successful exit that left an empty or missing file still fails, because QFileInfo reports
    // size 0 for a missing file.
    if (QFileInfo(target).size() <= 0) {
        *error = QCoreApplication::translate("YearBackup", "The backup of %1 failed: %2")
                     .arg(params.database,
                          QCoreApplication::translate("YearBackup", "pg_dump wrote nothing."));
        return false;
    }
    return true;
}

// The rows of the COPY blocks of a data-only script of pg_restore.
struct CopyRows
{
    QStringList columns;
    QList<QStringList> rows;
};

// Parses a plain script. "COPY schema.table (columns) FROM stdin;" starts a block, each following
// line is one tab-separated row, and a line "\." ends it. Quotes are dropped from names, so `COPY
// public."Address" ("ID", "Name") FROM stdin;` gives block Address with columns ID and Name.
// Values keep COPY's text form, such as \N for null. A file that cannot be opened gives no blocks.
QMap<QString, CopyRows> readCopyBlocks(const QString &script)
{
    static const QRegularExpression copyRe(
        QStringLiteral(R"re(^COPY [^ ]+\."?([^"]+)"? \((.*)\) FROM stdin;$)re"));
    QMap<QString, CopyRows> blocks;
    QFile in(script);
    if (!in.open(QIODevice::ReadOnly))
        return blocks;
    CopyRows *current = nullptr;
    while (!in.atEnd()) {
        QByteArray raw = in.readLine();
        if (raw.endsWith('\n'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        if (current) {
            if (line == u"\\.")
                current = nullptr;
            else
                current->rows << line.split(u'\t');
            continue;
        }
        const QRegularExpressionMatch m = copyRe.match(line);
        if (m.hasMatch()) {
            // blocks[] creates the entry on first use. A second block for the same table adds its
            // rows to the same entry.
            current = &blocks[m.captured(1)];
            for (QString column : m.captured(2).split(QStringLiteral(", ")))
                current->columns << column.remove(u'"');
        }
    }
    return blocks;
}

// The archive of a server backup read without a server: a readable
// archive holding the tables of a year database, the system accounts and a
// schema version this program can open.
bool checkArchive(const QString &payload, const QString &workDir, QString *error)
{
    // --list prints the archive's table of contents without any server. A failure here means
    // pg_restore cannot parse the archive at all.
    const PgTools::RunResult list =
        PgTools::run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), payload});
    if (!list.ok) {
        *error = list.missing
            ? list.error
            : QCoreApplication::translate(
                  "YearBackup", "The backup file is damaged: its archive cannot be read. %1")
                  .arg(list.error);
        return false;
    }
    // A table entry of the contents reads "<id>; <oid> <oid> TABLE public <name> <owner>"; group 1
    // is the table's name.
    static const QRegularExpression tableRe(QStringLiteral(R"(^\d+; \d+ \d+ TABLE public (\S+) )"),
                                            QRegularExpression::MultilineOption);
    QSet<QString> tables;
    for (auto it = tableRe.globalMatch(QString::fromUtf8(list.output)); it.hasNext();)
        tables.insert(it.next().captured(1));
    // These three tables must all be present; any one missing makes the archive "not a year
    // database".
    for (const char *needed : {"CodeTb", "Address", "SchemaVersion"})
        if (!tables.contains(QString::fromLatin1(needed))) {
            *error = notAYearDatabase();
            return false;
        }
    // The schema defines tables and indexes only; what else the archive
    // would create could change or delete rows behind the program's back.
    static const QRegularExpression foreignRe(
        QStringLiteral(R"(^\d+; \d+ \d+ (FUNCTION|PROCEDURE|AGGREGATE|TRIGGER|EVENT TRIGGER|)"
                       R"(MATERIALIZED VIEW|VIEW|RULE|SCHEMA) (\S+) (.+) \S+$)"),
        QRegularExpression::MultilineOption);
    QStringList foreign;
    for (auto it = foreignRe.globalMatch(QString::fromUtf8(list.output)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The public schema appears in ordinary dumps and is allowed. Every other schema is
        // refused, as are functions, procedures, aggregates, triggers, views and rules.
        if (m.captured(1) == u"SCHEMA" && m.captured(3) == u"public")
            continue;
        // Group 2 is the schema and group 3 runs up to the last field, the owner. An entry
        // "FUNCTION public f() owner" is therefore reported as "function f()".
        foreign << m.captured(1).toLower() + u' ' + m.captured(3);
    }
    if (!foreign.isEmpty()) {
        *error = foreignObjects(foreign);
        return false;
    }

    const QString script = workDir + QStringLiteral("/check.sql");
    // Only the two small tables are extracted, as a data-only script in the work folder, and the
    // script is deleted once it is read.
    const PgTools::RunResult data = PgTools::run(
        QStringLiteral("pg_restore"),
        {QStringLiteral("--data-only"), QStringLiteral("--table=SchemaVersion"),
         QStringLiteral("--table=Address"), QStringLiteral("--file=") + script, payload});
    if (!data.ok) {
        *error = QCoreApplication::translate(
                     "YearBackup", "The backup file is damaged: its archive cannot be read. %1")
                     .arg(data.error);
        return false;
    }
    const QMap<QString, CopyRows> blocks = readCopyBlocks(script);
    QFile::remove(script);

    const CopyRows address = blocks.value(QStringLiteral("Address"));
    // The ID column is found by name, so the column order of the dump does not matter. A missing
    // column or a short row counts as id 0, which never matches.
    const qsizetype idColumn = address.columns.indexOf(QStringLiteral("ID"));
    QSet<qint64> system;
    for (const QStringList &row : address.rows) {
        const qint64 id = idColumn >= 0 && idColumn < row.size() ? row[idColumn].toLongLong() : 0;
        // Each of IDs 1, 2 and 3 must appear among the Address rows. Duplicates count once because
        // the set keeps distinct values.
        if (id >= 1 && id <= 3)
            system.insert(id);
    }
    if (system.size() != 3) {
        *error = notAYearDatabase();
        return false;
    }
    const CopyRows versions = blocks.value(QStringLiteral("SchemaVersion"));
    const qsizetype versionColumn = versions.columns.indexOf(QStringLiteral("Version"));
    // With no readable row, the version stays at kBaseVersion. Otherwise the highest readable
    // Version wins, so rows "3", "5" and "x" give 5.
    int version = Schema::kBaseVersion;
    bool any = false;
    for (const QStringList &row : versions.rows) {
        bool ok = false;
        const int v =
            versionColumn >= 0 && versionColumn < row.size() ? row[versionColumn].toInt(&ok) : 0;
        if (ok) {
            version = any ? std::max(version, v) : v;
            any = true;
        }
    }
    if (version > Schema::currentVersion()) {
        *error = newerDatabase(version);
        return false;
    }
    return true;
}

// One connection to the server's maintenance database, for the statements
// that act on whole databases.
class ServerLink
{
public:
    // Qt's named connections are shared across the whole process, so every link takes a new
    // numbered name from the counter and two links never collide.
    explicit ServerLink(const ConnectionParams &params)
        : m_name(QStringLiteral("qarvel-backup-%1").arg(++s_count))
    {
        // An open failure leaves its text in m_error. Callers test isOpen() before using the link.
        YearDatabases::openMaintenance(params, m_name, &m_error);
    }
    ~ServerLink()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ServerLink(const ServerLink &) = delete;
    ServerLink &operator=(const ServerLink &) = delete;

    bool isOpen() const { return QSqlDatabase::database(m_name, false).isOpen(); }
    QString connectionName() const { return m_name; }
    // Records a refusal that came from no statement. The error code is cleared, so the 55006 retry
    // in swapIn does not apply to it.
    void fail(const QString &why)
    {
        m_error = why;
        m_code.clear();
    }
    QString error() const { return m_error; }
    QString errorCode() const { return m_code; }

    bool exec(const QString &sql, const QVariantList &values = {},
              QList<QVariant> *column = nullptr)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        // Statements on whole databases cannot be prepared: they go as they
        // are, with names checked by YearDatabases::isSafeName(); values are always bound.
        bool done = false;
        // Without values the text runs as it is, which statements on whole databases need. With
        // values the statement is prepared and the values are bound in order.
        if (values.isEmpty()) {
            done = q.exec(sql);
        } else {
            q.prepare(sql);
            for (const QVariant &v : values)
                q.addBindValue(v);
            done = q.exec();
        }
        if (!done) {
            // The server's sentence without its "ERROR:" in front.
            static const QRegularExpression severity(QStringLiteral("^[A-Z]+:\\s+"));
            const QString text = q.lastError().databaseText().trimmed();
            m_error = text.isEmpty() ? q.lastError().text() : QString(text).remove(severity);
            m_code = q.lastError().nativeErrorCode();
            return false;
        }
        // Only the first column of each row is collected, and only when a list was passed in.
        while (column && q.next())
            column->append(q.value(0));
        return true;
    }

    bool databaseExists(const QString &name, bool *ok)
    {
        QList<QVariant> found;
        *ok = exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name}, &found);
        return !found.isEmpty();
    }

private:
    static inline int s_count = 0;
    QString m_name;
    QString m_error;
    QString m_code;
};

QString quoted(const QString &database)
{
    return SqlDialect::quote(database);
}

// ---- Copies kept before a restore -----------------------------------------

const QString kCopyWord = QStringLiteral("_before_restore_");
// The stamp is 8 digits, an underscore and 6 digits: 15 characters, which copyBase and copiesAmong
// count on.
const QString kStampFormat = QStringLiteral("yyyyMMdd_HHmmss");

// The start of the names of target's kept copies (within the server's 63
// characters of a name).
QString copyBase(const QString &database)
{
    // Room is kept for the 15-character stamp and a 4-character "_nnn" number, so a copy's name
    // stays within 63 characters. With the 16-character kCopyWord, at most 28 characters of the
    // database name remain.
    return database.left(63 - kCopyWord.size() - 15 - 4) + kCopyWord;
}

bool isCopyOf(const QString &database, const QString &name)
{
    // After the base there must come exactly a stamp and, optionally, "_2" up to "_999". Any other
    // tail means the name is not a copy.
    static const QRegularExpression rest(QStringLiteral("^\\d{8}_\\d{6}(_\\d{1,3})?$"));
    const QString base = copyBase(database);
    return name.startsWith(base) && rest.match(name.mid(base.size())).hasMatch();
}

// A name for a new copy of database: the time of the restore, and a
// number when that name is taken already.
template<typename Taken>
QString newCopyName(const QString &database, Taken taken)
{
    // The first free name wins: the bare stamp, then "_2", "_3" and so on. If "_999" is also
    // taken, that name is returned as it is.
    const QString base = copyBase(database) + Clock::now().toString(kStampFormat);
    QString name = base;
    for (int n = 2; taken(name) && n < 1000; ++n)
        name = base + u'_' + QString::number(n);
    return name;
}

// The copies of database among names, newest first.
QList<YearBackup::KeptCopy> copiesAmong(const QString &database, const QStringList &names)
{
    struct Entry
    {
        YearBackup::KeptCopy copy;
        int number = 1;
    };
    QList<Entry> entries;
    const qsizetype base = copyBase(database).size();
    for (const QString &name : names) {
        if (!isCopyOf(database, name))
            continue;
        Entry e;
        e.copy.name = name;
        // The 15 characters after the base are the stamp. A stamp that does not parse leaves the
        // time invalid.
        e.copy.taken = QDateTime::fromString(name.mid(base, 15), kStampFormat);
        // A "_n" suffix starts right after the stamp, with its number one character later; a name
        // without one counts as 1. Among equal stamps the higher number sorts first, since it was
        // made later.
        e.number = name.size() > base + 15 ? name.mid(base + 16).toInt() : 1;
        entries << e;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.copy.taken != b.copy.taken ? a.copy.taken > b.copy.taken : a.number > b.number;
    });
    QList<YearBackup::KeptCopy> out;
    for (const Entry &e : entries)
        out << e.copy;
    return out;
}

// completeBaseName drops only the last suffix, so "a.sqlite" gives "a" and "a.restore.sqlite"
// gives "a.restore".
QStringList sqliteNames(const QString &dataDir, const QString &pattern)
{
    QStringList names;
    for (const QFileInfo &fi : QDir(dataDir).entryInfoList({pattern}, QDir::Files))
        names << fi.completeBaseName();
    return names;
}

// A copy of the year file under copyFile before it is replaced: another
// name of the same file where the folder allows it (nothing is read),
// else a copy made by SQLite with the year file's mode and group.
bool keepSqliteCopy(const ConnectionParams &target, const QString &copyFile, QString *error)
{
    const QString current = target.sqliteFile();
    std::error_code ec;
    // A hard link reads nothing and takes no space. When it fails, for example because the
    // folder's file system does not allow it, a real copy is made instead.
    std::filesystem::create_hard_link(std::filesystem::path(current.toStdU16String()),
                                      std::filesystem::path(copyFile.toStdU16String()), ec);
    if (!ec)
        return true;
    // The empty file takes the year file's mode and group. VACUUM INTO then fills it through a
    // read-only connection.
    if (!PrivateFile::createEmptyLike(copyFile, current, error))
        return false;
    ConnectionParams probe = target;
    probe.readOnly = true;
    probe.verifyOnOpen = false;
    TDataFormSQL data;
    const bool ok =
        data.OpenDB(probe) && data.DoSqlNEW(QStringLiteral("VACUUM INTO ?"), {copyFile});
    if (!ok) {
        *error = QCoreApplication::translate("YearBackup", "Cannot keep a copy of %1: %2")
                     .arg(target.database, data.lastErrorText());
    }
    data.CloseDB();
    // A failed copy is removed together with any side files, so no partial copy is left looking
    // like a kept one.
    if (!ok)
        removeSqliteFiles(copyFile);
    return ok;
}

void pruneSqliteCopies(const ConnectionParams &target)
{
    const QList<YearBackup::KeptCopy> copies = copiesAmong(
        target.database,
        sqliteNames(target.dataDir, copyBase(target.database) + QStringLiteral("*.sqlite")));
    // The copies are listed newest first, so those from index kKeptCopies on are the older ones.
    // Each is removed with its side files.
    for (qsizetype i = YearBackup::kKeptCopies; i < copies.size(); ++i) {
        ConnectionParams old = target;
        old.database = copies[i].name;
        removeSqliteFiles(old.sqliteFile());
    }
}

// Puts the complete, checked file incoming (beside the year file) in the
// place of target's year file, keeping the year file as it was as a copy
// (*kept) first. On failure the year file is unchanged and incoming is
// the caller's.
bool replaceSqlite(const ConnectionParams &target, const QString &incoming, QString *kept,
                   QString *error)
{
    // Committed pages still in the write-ahead log of the current database
    // would be replayed onto the restored file: fold them in first. When a
    // connection is still open the log stays, and the restore stops.
    const QString current = target.sqliteFile();
    const QString wal = current + QStringLiteral("-wal");
    QString copyFile;
    // When the year file does not exist yet, nothing is kept and *kept is left untouched.
    if (QFileInfo::exists(current)) {
        if (QFileInfo::exists(wal)) {
            ConnectionParams probe = target;
            probe.readOnly = false;
            // The database being replaced may well be the damaged one.
            probe.verifyOnOpen = false;
            TDataFormSQL data;
            if (data.OpenDB(probe)) {
                // A TRUNCATE checkpoint writes the committed pages into the main file and empties
                // the log.
                data.DoSqlNEW(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                // Only the last user removes the log when it closes.
                QSqlDatabase db = data.database();
                SqlDialect::keepWriteAheadLog(db, nullptr, false);
            }
            data.CloseDB();
        }
        // A log that is still there after this connection closed means another connection holds
        // the database open.
        if (QFileInfo::exists(wal)) {
            *error = inUse(target.database);
            return false;
        }
        ConnectionParams copy = target;
        // Names are tested against existing files, so two restores in the same second get the bare
        // stamp and then "_2".
        copy.database = newCopyName(target.database, [&](const QString &name) {
            ConnectionParams other = target;
            other.database = name;
            return QFileInfo::exists(other.sqliteFile());
        });
        copyFile = copy.sqliteFile();
        // The copy is made before the rename, so a failure here leaves the year file untouched.
        if (!keepSqliteCopy(target, copyFile, error))
            return false;
        *kept = copy.database;
    }
    std::error_code ec;
    // std::filesystem::rename replaces the existing year file. The staging file sits in the same
    // folder, so the rename stays on one file system.
    std::filesystem::rename(std::filesystem::path(incoming.toStdU16String()),
                            std::filesystem::path(current.toStdU16String()), ec);
    if (ec) {
        // The copy just made is removed again, so no kept copy outlives a restore that did not
        // happen.
        if (!copyFile.isEmpty())
            removeSqliteFiles(copyFile);
        kept->clear();
        *error = QCoreApplication::translate("YearBackup", "Cannot replace %1: %2")
                     .arg(current, QString::fromLocal8Bit(ec.message().c_str()));
        return false;
    }
    // The shared-memory file belonged to the replaced database. Pruning runs only after the new
    // file is in place.
    QFile::remove(current + QStringLiteral("-shm"));
    pruneSqliteCopies(target);
    return true;
}

// Files a killed backup left half-written in folder.
void removeStaleWritings(const QString &folder)
{
    // Files untouched for kLeftoverMinutes count as abandoned. Newer ones may belong to a save
    // that is still running and are left alone.
    const QDateTime before =
        QDateTime::currentDateTimeUtc().addSecs(-60 * YearDatabases::kLeftoverMinutes);
    for (const QFileInfo &fi :
         QDir(folder).entryInfoList({PrivateFile::SaveFile::temporaryPattern()}, QDir::Files))
        if (PrivateFile::lastTouched(fi.absoluteFilePath()) < before)
            QFile::remove(fi.absoluteFilePath());
}

// When a staging database of the server was made: restores and new-year
// builds that were cut off are told by it (YearBackup::removeLeftovers).
const QString kStagingStamp = QStringLiteral("qarvel staging ");

// "<name>_<word>_<time><random>", within the server's 63 characters of a
// name: the time (seconds since 1970, 8 hex digits) tells a leftover of a
// cut-off restore from one that is running (YearBackup::removeLeftovers).
QString sideName(const QString &database, const QString &word)
{
    // With word "restore" the suffix is "_restore_", then 8 zero-padded hex digits of seconds,
    // then 4 random hex digits: 21 characters. That leaves 42 characters of the database name.
    const QString suffix = u'_' + word + u'_'
        + QString::number(QDateTime::currentSecsSinceEpoch(), 16).rightJustified(8, u'0')
        + QString::number(QRandomGenerator::global()->bounded(0x10000), 16).rightJustified(4, u'0');
    return database.left(63 - suffix.size()) + suffix;
}

bool dropDatabase(const ConnectionParams &server, const QString &name)
{
    ServerLink link(server);
    // The drop uses its own fresh link and succeeds only if that link opened. FORCE ends any
    // sessions on the database first.
    return link.isOpen()
        && link.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(name)));
}

// Restores the payload into a new database `name` of the server.
bool restoreInto(const ConnectionParams &server, const QString &name, const QString &payload,
                 QString *error)
{
    {
        ServerLink link(server);
        if (!link.isOpen()) {
            *error =
                QCoreApplication::translate("YearBackup", "Cannot connect to the server %1: %2")
                    .arg(server.serverText(), link.error());
            return false;
        }
        // template0 gives an empty database in UTF8, so nothing from a changed default template
        // mixes with the restored tables.
        if (!link.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0")
                           .arg(quoted(name)))) {
            *error = QCoreApplication::translate("YearBackup", "Cannot create the database %1: %2")
                         .arg(name, link.error());
            return false;
        }
        // The time goes in as the database's comment (which no statement
        // can take as a bound value): the text is made here, never given.
        link.exec(QStringLiteral("COMMENT ON DATABASE %1 IS '%2'")
                      .arg(quoted(name),
                           kStagingStamp + QDateTime::currentDateTimeUtc().toString(Qt::ISODate)));
    }
    // The tables belong to whoever restores them: the backup may come from
    // another server, whose roles this one does not have.
    const PgTools::RunResult r = PgTools::run(
        QStringLiteral("pg_restore"),
        QStringList{QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                    QStringLiteral("--exit-on-error"), QStringLiteral("--single-transaction")}
            + PgTools::connectionArgs(server, name) + QStringList{payload},
        &server);
    if (!r.ok) {
        *error = r.missing
            ? r.error
            : QCoreApplication::translate("YearBackup", "The backup cannot be restored: %1")
                  .arg(r.error);
        return false;
    }
    return true;
}

// When set, it is asked before each rename in swapIn. A false answer makes that step fail as if
// the server had refused it.
std::function<bool(const QString &)> g_stepHook;

bool stepAllowed(const char *step, ServerLink &link)
{
    if (!g_stepHook || g_stepHook(QString::fromLatin1(step)))
        return true;
    link.fail(QStringLiteral("refused by the test hook"));
    return false;
}

// Lists every database, finds the copies of database newest first and drops all past kKeptCopies.
// The drop is without FORCE, so a copy still in use stays, and only a warning is given.
void pruneServerCopies(ServerLink &link, const QString &database)
{
    QList<QVariant> all;
    if (!link.exec(QStringLiteral("SELECT datname FROM pg_database"), {}, &all))
        return;
    QStringList names;
    for (const QVariant &v : std::as_const(all))
        names << v.toString();
    const QList<YearBackup::KeptCopy> copies = copiesAmong(database, names);
    for (qsizetype i = YearBackup::kKeptCopies; i < copies.size(); ++i)
        if (!link.exec(QStringLiteral("DROP DATABASE %1").arg(quoted(copies[i].name))))
            qWarning("The old copy %s was kept: %s", qPrintable(copies[i].name),
                     qPrintable(link.error()));
}

// Puts the checked database `staging` in the place of target.database,
// which is kept under a copy's name (*kept). Other sessions of the target
// are disconnected first and new ones are refused while the names change;
// when the target cannot be freed or a rename fails, everything goes back
// as it was.
bool swapIn(const ConnectionParams &target, const QString &staging, QString *kept, QString *error)
{
    ServerLink link(target);
    if (!link.isOpen()) {
        *error = QCoreApplication::translate("YearBackup", "Cannot connect to the server %1: %2")
                     .arg(target.serverText(), link.error());
        return false;
    }
    bool ok = false;
    // If the existence query itself fails, nothing is renamed.
    const bool exists = link.databaseExists(target.database, &ok);
    if (!ok) {
        *error = link.error();
        return false;
    }
    const QString name = target.database;
    // With no database of that name, the staging database simply takes it. Nothing is kept, and
    // *kept is left unchanged.
    if (!exists) {
        if (!link.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
                           .arg(quoted(staging), quoted(name)))) {
            *error = QCoreApplication::translate("YearBackup", "Cannot replace %1: %2")
                         .arg(name, link.error());
            return false;
        }
        // A copy put back refused connections while it was one.
        link.exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(quoted(name)));
        return true;
    }

    // New connections are refused before any session is ended, so no one can reconnect between the
    // terminations and the rename.
    if (!link.exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(quoted(name)))) {
        *error = QCoreApplication::translate("YearBackup", "Cannot replace %1: %2")
                     .arg(name, link.error());
        return false;
    }
    const auto allowAgain = [&] {
        link.exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(quoted(name)));
    };
    // Sessions of the same login (every workstation of the shop) can be
    // ended by the database's owner; those of a superuser or of another
    // login only with the right to signal them. The server waits a few
    // seconds for ended sessions at each rename.
    // The year as it is goes under a copy's name, where it stays (refusing
    // connections) until it is put back or a newer copy takes its place.
    const QString old = newCopyName(name, [&](const QString &candidate) {
        bool listed = false;
        const bool there = link.databaseExists(candidate, &listed);
        return listed && there;
    });
    QString refused;
    bool renamed = false;
    // Up to three rounds, each ending the other sessions and then trying the rename. Only error
    // 55006, with every termination accepted, earns another round 200 ms later, since ended
    // sessions may still be closing.
    for (int attempt = 0; attempt < 3 && !renamed; ++attempt) {
        QList<QVariant> pids;
        link.exec(QStringLiteral("SELECT pid FROM pg_stat_activity "
                                 "WHERE datname = ? AND pid <> pg_backend_pid()"),
                  {name}, &pids);
        for (const QVariant &pid : std::as_const(pids))
            if (!link.exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}))
                refused = link.error();
        renamed = stepAllowed("rename the year", link)
            && link.exec(
                QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(name), quoted(old)));
        // Another error, or a session this login may not end: no use waiting.
        if (!renamed && (link.errorCode() != u"55006" || !refused.isEmpty()))
            break;
        if (!renamed)
            QThread::msleep(200);
    }
    if (!renamed) {
        // Connections are allowed again before returning, so a failed restore leaves the year
        // reachable as before.
        const QString why = link.errorCode() == u"55006" ? inUse(name) : link.error();
        allowAgain();
        *error = QCoreApplication::translate("YearBackup", "Cannot replace %1: %2").arg(name, why);
        if (!refused.isEmpty())
            *error += u' '
                + QCoreApplication::translate(
                      "YearBackup", "A session of another login could not be disconnected: %1")
                      .arg(refused);
        return false;
    }
    // At this point the year is under old and refuses connections. If staging cannot take the
    // name, old is renamed back and allowed again.
    if (!stepAllowed("rename the copy", link)
        || !link.exec(
            QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(staging), quoted(name)))) {
        const QString why = link.error();
        *error = QCoreApplication::translate("YearBackup", "Cannot replace %1: %2").arg(name, why);
        if (link.exec(
                QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(old), quoted(name)))) {
            allowAgain();
        } else {
            // The year's data must not stay where nobody looks for it unsaid.
            link.exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(quoted(old)));
            *error += u' '
                + QCoreApplication::translate(
                      "YearBackup",
                      "The year database is kept under the name %1; rename it back to %2 on the "
                      "server.")
                      .arg(old, name);
        }
        return false;
    }
    // The year is reopened, the previous state is reported as *kept, and only then are the older
    // copies pruned over the same link.
    allowAgain();
    *kept = old;
    pruneServerCopies(link, name);
    return true;
}

// A server backup restored under a new name of the server (*staging) and
// checked there; dropped again when it fails.
bool stageOnServer(const ConnectionParams &server, const QString &payload, QString *staging,
                   QString *error)
{
    ConnectionParams copy = server;
    // The staging name comes from sideName, so removeLeftovers can tell from it when the staging
    // database was made.
    copy.database = sideName(server.database, QStringLiteral("restore"));
    *staging = copy.database;
    if (restoreInto(server, copy.database, payload, error) && checkYearDatabase(copy, error))
        return true;
    // The result of the drop is not checked; the caller reports the restore or check error.
    dropDatabase(server, copy.database);
    return false;
}

// A server backup in place of (or as) a server database.
YearBackup::Result restoreOnServer(const ConnectionParams &target, const QString &file,
                                   qint64 payloadStart, YearBackup::Result r)
{
    if (!YearDatabases::isSafeName(target.database))
        return failure(QCoreApplication::translate("YearBackup", "Not a valid database name: %1")
                           .arg(target.database),
                       r.header);
    // QTemporaryDir removes the work folder and the extracted payload when this function returns.
    QTemporaryDir work(workTemplate());
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()),
            r.header);
    const QString payload = work.filePath(QStringLiteral("payload"));
    QString error, staging;
    // The archive is checked offline first, then restored and checked as a database on the server.
    // Only a database that passed both replaces the year.
    if (!extractPayload(file, payloadStart, payload, &error)
        || !checkArchive(payload, work.path(), &error)
        || !stageOnServer(target, payload, &staging, &error))
        return failure(error, r.header);
    if (!swapIn(target, staging, &r.keptCopy, &error)) {
        // A failed swap leaves the target in place, so the staging database is dropped.
        dropDatabase(target, staging);
        return failure(error, r.header);
    }
    return r;
}

} // namespace

namespace YearBackup {

void setServerStepHook(std::function<bool(const QString &step)> hook)
{
    g_stepHook = std::move(hook);
}

QByteArray headerText(const Header &header)
{
    // For database "Y" at schema 7 the lines are the magic word with the format, "engine=...",
    // "database=Y", "schema=7", "length=...", "sha256=...", then an empty line.
    QByteArray text = kMagic + ' ' + QByteArray::number(header.format) + '\n';
    text += "engine=" + engineWord(header.engine) + '\n';
    text += "database=" + header.database.toUtf8() + '\n';
    text += "schema=" + QByteArray::number(header.schemaVersion) + '\n';
    text += "length=" + QByteArray::number(header.payloadLength) + '\n';
    text += "sha256=" + header.sha256 + '\n';
    text += '\n';
    return text;
}

Result check(QIODevice &in, const QString &name, qint64 *payloadStart)
{
    Header header;
    qint64 start = 0;
    // The caller may pass null when it does not need the payload's position; a local then receives
    // it.
    if (!payloadStart)
        payloadStart = &start;
    QString error;
    if (!readHeader(in, &header, payloadStart, &error))
        return failure(error, header);
    if (header.schemaVersion > Schema::currentVersion())
        return failure(newerDatabase(header.schemaVersion), header);
    // Length is checked before hashing, so a cut-off file is reported with its byte counts without
    // reading the payload. A header length of 1000 with 900 bytes present gives "incomplete (900
    // of 1000 bytes)".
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
        // Nothing read before the end is a failure of the device.
        if (chunk.isEmpty())
            return failure(
                QCoreApplication::translate("YearBackup", "Cannot read the backup file %1: %2")
                    .arg(name, in.errorString()),
                header);
        hash.addData(chunk);
    }
    // toHex writes lowercase digits, the same form readHeader requires.
    if (hash.result().toHex() != header.sha256)
        return failure(
            QCoreApplication::translate("YearBackup",
                                        "The backup file is damaged: its checksum does not match."),
            header);
    Result r;
    r.ok = true;
    r.header = header;
    return r;
}

Result backup(TDataFormSQL &data, const QString &file)
{
    Header header;
    header.format = kFormatVersion;
    header.engine = data.engine();
    header.database = data.params().database;
    if (!data.isOpen())
        return failure(QCoreApplication::translate("YearBackup", "No database is open."), header);
    // The refusal comes before any file is written. SQLite does not run VACUUM inside an open
    // transaction.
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
    // Nor over another year file, nor under a year file's name.
    if (PrivateFile::mayBeDatabaseFile(file))
        return failure(QCoreApplication::translate(
                           "YearBackup", "A backup cannot be written under a year file's name: %1")
                           .arg(file),
                       header);
    // The schema version is read from the database itself, not from the program.
    header.schemaVersion = SchemaUpgrade::storedVersion(data);

    QTemporaryDir work(workTemplate());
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
        made = serverPayload(data.params(), payload, &error);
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
    // addData reads the device to its end. The seek back to 0 lets the same file be copied after
    // the header.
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

    // Half-written files that an earlier cut-off backup left in the target folder are removed
    // before a new one is started.
    removeStaleWritings(QFileInfo(file).absolutePath());
    PrivateFile::SaveFile out(file);
    if (!out.open())
        return failure(QCoreApplication::translate("YearBackup", "Cannot write %1: %2")
                           .arg(file, out.errorString()),
                       header);
    const QByteArray head = headerText(header);
    // The header goes first, then the payload in chunks. The same empty-read and short-write rules
    // apply as in extractPayload.
    bool written = out.write(head) == head.size();
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        written = !(chunk.isEmpty() && in.error() != QFileDevice::NoError)
            && out.write(chunk) == chunk.size();
    }
    if (!written) {
        out.cancel();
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
    QTemporaryDir work(workTemplate());
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()),
            r.header);
    QString error;
    // A server archive can only be checked offline here, with no server to restore it to.
    if (r.header.engine == DbEngine::PostgreSQL) {
        const QString payload = work.filePath(QStringLiteral("payload"));
        if (!extractPayload(file, payloadStart, payload, &error)
            || !checkArchive(payload, work.path(), &error))
            return failure(error, r.header);
        return r;
    }
    // The embedded payload is extracted as the database "check" inside the work folder and given
    // the same checks a restore would give it.
    ConnectionParams copy;
    copy.engine = DbEngine::SQLite;
    copy.dataDir = work.path() + u'/';
    copy.database = QStringLiteral("check");
    if (!extractPayload(file, payloadStart, copy.sqliteFile(), &error)
        || !checkYearDatabase(copy, &error))
        return failure(error, r.header);
    return r;
}

Result verify(const QString &file, const ConnectionParams &server)
{
    qint64 payloadStart = 0;
    Result r = checkFile(file, &payloadStart);
    // If the file fails, its failure is returned. If the backup or the connection is not a server
    // one, a valid file goes through the offline verify, which reads the file again.
    if (!r.ok || r.header.engine != DbEngine::PostgreSQL || server.engine != DbEngine::PostgreSQL)
        return r.ok ? verify(file) : r;
    QTemporaryDir work(workTemplate());
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()),
            r.header);
    const QString payload = work.filePath(QStringLiteral("payload"));
    ConnectionParams copy = server;
    // The staging name is built from the backup's own database name. The staged database is
    // dropped again after a successful check; nothing is swapped in.
    copy.database = r.header.database;
    QString error, staging;
    if (!extractPayload(file, payloadStart, payload, &error)
        || !checkArchive(payload, work.path(), &error)
        || !stageOnServer(copy, payload, &staging, &error))
        return failure(error, r.header);
    dropDatabase(copy, staging);
    return r;
}

Result restore(const ConnectionParams &target, const QString &file)
{
    qint64 payloadStart = 0;
    Result r = checkFile(file, &payloadStart);
    if (!r.ok)
        return r;
    // A backup is restored only into a database of the same engine it was made from.
    if (r.header.engine != target.engine)
        return failure(target.engine == DbEngine::SQLite
                           ? QCoreApplication::translate(
                               "YearBackup",
                               "The backup holds a server database; it cannot be restored "
                               "into an embedded one.")
                           : QCoreApplication::translate(
                               "YearBackup",
                               "The backup holds an embedded database; it cannot be restored "
                               "into a server database."),
                       r.header);
    if (target.engine == DbEngine::PostgreSQL)
        return restoreOnServer(target, file, payloadStart, r);

    // The copy is restored and checked beside the database, so that the
    // final rename stays on one file system.
    ConnectionParams staging = target;
    staging.readOnly = true;
    // Database "Y" is staged as "Y.restore" in the same folder, which removeLeftovers finds by its
    // "*.restore.sqlite" pattern.
    staging.database = target.database + QStringLiteral(".restore");
    const QString stagingFile = staging.sqliteFile();
    // Staging files that an earlier cut-off restore of the same year left behind are removed
    // first.
    removeSqliteFiles(stagingFile);
    QString error;
    // Made with the mode and group of the year file it replaces (0600 for
    // a new year).
    if (!extractPayload(file, payloadStart, stagingFile, &error, target.sqliteFile())
        || !checkYearDatabase(staging, &error)) {
        removeSqliteFiles(stagingFile);
        return failure(error, r.header);
    }
    // Only the main file is moved into place. Side files the read-only check may have left are
    // removed first.
    QFile::remove(stagingFile + QStringLiteral("-wal"));
    QFile::remove(stagingFile + QStringLiteral("-shm"));
    if (!replaceSqlite(target, stagingFile, &r.keptCopy, &error)) {
        removeSqliteFiles(stagingFile);
        return failure(error, r.header);
    }
    return r;
}

Result copyTo(TDataFormSQL &data, const ConnectionParams &target)
{
    QString error;
    // The target must not exist yet. Because restore requires matching engines, the target must
    // use the same engine as data.
    if (YearDatabases::exists(target, &error))
        return failure(QCoreApplication::translate("YearBackup", "The database %1 exists already.")
                           .arg(target.database));
    QTemporaryDir work(workTemplate());
    if (!work.isValid())
        return failure(
            QCoreApplication::translate("YearBackup", "Cannot make a temporary folder: %1")
                .arg(work.errorString()));
    // The intermediate backup lives in the work folder and goes with it when this function
    // returns.
    const QString file = work.filePath(QStringLiteral("copy.bak"));
    Result made = backup(data, file);
    if (!made.ok)
        return made;
    return restore(target, file);
}

QString KeptCopy::label() const
{
    // "Y_before_restore_" followed by a stamp is shown as "Y before restore" and the stamp's time.
    // A name without the word is shown whole.
    const qsizetype at = name.indexOf(kCopyWord);
    const QString year = at < 0 ? name : name.left(at);
    return QCoreApplication::translate("YearBackup", "%1 before restore %2")
        .arg(year, taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

bool isKeptCopyName(const QString &name)
{
    const qsizetype at = name.indexOf(kCopyWord);
    // at > 0 demands a year name in front of the word. The rest must then match that year's base,
    // stamp and optional number exactly.
    return at > 0 && isCopyOf(name.left(at), name);
}

QList<KeptCopy> keptCopies(const ConnectionParams &target, QString *error)
{
    // Embedded copies are found as files in the data folder. Server copies are found among the
    // names in pg_database.
    if (target.engine == DbEngine::SQLite)
        return copiesAmong(
            target.database,
            sqliteNames(target.dataDir, copyBase(target.database) + QStringLiteral("*.sqlite")));
    ServerLink link(target);
    QList<QVariant> all;
    if (!link.isOpen() || !link.exec(QStringLiteral("SELECT datname FROM pg_database"), {}, &all)) {
        if (error)
            *error = link.error();
        return {};
    }
    QStringList names;
    for (const QVariant &v : std::as_const(all))
        names << v.toString();
    return copiesAmong(target.database, names);
}

Result putBack(const ConnectionParams &target, const QString &copyName)
{
    // copyName must be a copy of this very database; a copy of another year is refused here.
    if (!isCopyOf(target.database, copyName) || !YearDatabases::isSafeName(target.database))
        return failure(QCoreApplication::translate("YearBackup",
                                                   "%1 is not a copy of %2 kept before a restore.")
                           .arg(copyName, target.database));
    ConnectionParams copy = target;
    copy.database = copyName;
    QString error;
    if (!YearDatabases::exists(copy, &error))
        return failure(error.isEmpty() ? QCoreApplication::translate("YearBackup",
                                                                     "The copy %1 does not exist.")
                                             .arg(copyName)
                                       : error);
    Result r;
    // Putting a copy back works like a restore from it: the current year is first kept as a new
    // copy, so this step can be undone the same way.
    const bool done = target.engine == DbEngine::SQLite
        ? replaceSqlite(target, copy.sqliteFile(), &r.keptCopy, &error)
        : swapIn(target, copyName, &r.keptCopy, &error);
    if (!done)
        return failure(error);
    r.ok = true;
    // Only the engine and database name are filled in; there was no backup file and so no payload,
    // length or checksum.
    r.header.engine = target.engine;
    r.header.database = target.database;
    return r;
}

QString workFolderPrefix()
{
    return QStringLiteral("qarvel-work-");
}

QStringList removeLeftovers(const ConnectionParams &server)
{
    const QDateTime before =
        QDateTime::currentDateTimeUtc().addSecs(-60 * YearDatabases::kLeftoverMinutes);
    QStringList removed;

    // Work folders of backups and restores of this user.
    const QDir temp(QDir::tempPath());
    // Only folders of the current user are considered, on Unix by owner id.
    for (const QFileInfo &fi : temp.entryInfoList({workFolderPrefix() + u'*'}, QDir::Dirs)) {
#ifdef Q_OS_UNIX
        if (fi.ownerId() != ::getuid())
            continue;
#endif
        // The newest time of the folder and of every file under it counts. A folder is removed
        // only when nothing in it changed within kLeftoverMinutes.
        QDateTime touched = fi.lastModified().toUTC();
        QDirIterator it(fi.absoluteFilePath(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            touched = std::max(touched, it.fileInfo().lastModified().toUTC());
        }
        if (touched < before && QDir(fi.absoluteFilePath()).removeRecursively())
            removed << fi.absoluteFilePath();
    }

    if (server.engine == DbEngine::SQLite) {
        removed << YearDatabases::removeLeftovers(server);
        const QDir dir(server.dataDir);
        // Staging files of restores and builds, and files being written.
        for (const QFileInfo &fi : dir.entryInfoList({QStringLiteral("*.restore.sqlite"),
                                                      QStringLiteral("*_building.sqlite"),
                                                      PrivateFile::SaveFile::temporaryPattern()},
                                                     QDir::Files)) {
            const QString path = fi.absoluteFilePath();
            // Recently touched files may belong to a restore or build still running, so they are
            // skipped.
            if (PrivateFile::lastTouched(path) >= before)
                continue;
            removeSqliteFiles(path);
            // A path is reported only if its main file is really gone.
            if (!QFileInfo::exists(path))
                removed << path;
        }
        return removed;
    }

    // The server's staging databases no session uses: a restore's copy
    // ("..._restore_<time><random>", whose name says when it was made) and
    // a new year being built ("..._building", whose comment says it; it
    // was a restore's copy first). One without a time was left by an older
    // version of the program.
    ServerLink link(server);
    if (!link.isOpen())
        return removed;
    static const QRegularExpression stagingRe(
        QStringLiteral("^Qarvel[A-Za-z0-9_]*(_building|_restore_([0-9a-f]{8})([0-9a-f]{4})?)$"),
        QRegularExpression::CaseInsensitiveOption);
    QSqlQuery q(QSqlDatabase::database(link.connectionName(), false));
    if (!q.exec(QStringLiteral(
            "SELECT d.datname, shobj_description(d.oid, 'pg_database'), EXISTS (SELECT 1 FROM "
            "pg_stat_activity a WHERE a.datname = d.datname) FROM pg_database d")))
        return removed;
    QStringList stale;
    while (q.next()) {
        const QString name = q.value(0).toString();
        const QRegularExpressionMatch m = stagingRe.match(name);
        // A database with any session in pg_stat_activity is skipped, whatever its age.
        if (!m.hasMatch() || q.value(2).toBool())
            continue;
        QDateTime made;
        if (!m.captured(3).isEmpty()) {
            bool ok = false;
            const qint64 seconds = m.captured(2).toLongLong(&ok, 16);
            // The time is read from the name only when the random part is there. An old-style
            // "_restore_" name therefore gets no time and counts as stale.
            made = ok ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
        } else if (const QString comment = q.value(1).toString();
                   m.captured(1) == u"_building" && comment.startsWith(kStagingStamp)) {
            made = QDateTime::fromString(comment.mid(kStagingStamp.size()), Qt::ISODate);
        }
        // A missing or unreadable time counts as old, so such a staging database is dropped once
        // no session uses it.
        if (made.isValid() && made.toUTC() >= before)
            continue;
        stale << name;
    }
    // Without FORCE: a session that came in since is left alone.
    for (const QString &name : std::as_const(stale))
        if (link.exec(QStringLiteral("DROP DATABASE %1").arg(quoted(name))))
            removed << name;
    return removed;
}

} // namespace YearBackup
