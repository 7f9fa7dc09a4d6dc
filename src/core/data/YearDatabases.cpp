/*
 * Manages the per-company, per-year databases, either as files in an SQLite data folder or as
 * databases on a PostgreSQL server: naming, listing, existence checks, creation, dropping and
 * renaming. databaseName and parseName build and split names, and years filters what listDatabases
 * returns down to one company. Every server statement goes through withServer, which opens a
 * freshly named maintenance connection with openMaintenance, runs a callback and removes the
 * connection. For SQLite, create builds the year under a ".part" name and renames it into place
 * only after the schema and the template rows have committed. removeLeftovers deletes part files
 * that a cut-off creation left behind.
 */
#include "core/data/YearDatabases.h"

#include "core/data/Backup.h"
#include "core/data/PrivateFile.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>
#include <system_error>

namespace {

// Free functions have no QObject::tr, so messages are translated here under the context
// "YearDatabases".
QString tr(const char *text)
{
    return QCoreApplication::translate("YearDatabases", text);
}

// Counter that makes each withServer connection name distinct, e.g. "qarvel-server-1" and then
// "qarvel-server-2", so a name Qt still has registered is never reused.
int g_serverConnections = 0;

const QString kPartSuffix = QStringLiteral(".part");

// The comparison ignores case, so "QarvelAB2024.PART" also counts as a part name.
bool isPart(const QString &name)
{
    return name.endsWith(kPartSuffix, Qt::CaseInsensitive);
}

// Names of the folder or the server that are no year: one being made, a
// copy kept before a restore.
bool isNoYear(const QString &name)
{
    return isPart(name) || YearBackup::isKeptCopyName(name);
}

// Runs fn on a connection to the PostgreSQL server's maintenance database.
template<typename Fn>
bool withServer(const ConnectionParams &p, QString *error, Fn fn)
{
    // The counter is incremented before use, so the first name ends in 1.
    const QString name = QStringLiteral("qarvel-server-%1").arg(++g_serverConnections);
    bool ok = false;
    {
        // Scoping db in this block destroys the handle before removeDatabase; Qt warns when a
        // connection is removed while handles to it still exist.
        if (YearDatabases::openMaintenance(p, name, error)) {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            // ok stays false when the open fails; in that case openMaintenance has already filled
            // error.
            ok = fn(db);
            db.close();
        }
    }
    // Runs even after a failed open, because addDatabase registered the name in either case.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

namespace YearDatabases {

bool isSafeName(const QString &name)
{
    // Allows ASCII letters, digits and '_', 1 to 63 characters; 63 is PostgreSQL's identifier
    // length limit. An empty name fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,63}$"));
    return re.match(name).hasMatch();
}

bool openMaintenance(const ConnectionParams &server, const QString &connectionName, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setPassword(server.password);
    // The connection goes to "postgres" because PostgreSQL does not let a session drop or rename
    // the database it is connected to.
    db.setDatabaseName(QStringLiteral("postgres"));
    // The libpq option gives up a connection attempt after 10 seconds instead of hanging.
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // Suppresses NOTICE messages, such as the one DROP DATABASE IF EXISTS emits for a missing
    // database. The result is not checked, so a failure here still counts as an open.
    QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
    return true;
}

QString productWord()
{
    return QStringLiteral("Qarvel");
}

QString databaseName(const QString &prefix, int year)
{
    // Example: prefix "ab" with year 2024 gives "QarvelAB2024", and year 7 gives "QarvelAB0007".
    return productWord() + prefix.toUpper()
        + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

bool parseName(const QString &name, QString *prefix, int *year)
{
    const int word = productWord().size();
    // A name needs the product word, compared without case, plus at least four more characters.
    // "Qarvel2024" passes with an empty prefix and year 2024.
    if (name.size() < word + 4 || name.left(word).compare(productWord(), Qt::CaseInsensitive) != 0)
        return false;
    if (prefix)
        *prefix = name.mid(word, name.size() - word - 4).toUpper();
    if (year) {
        bool ok = false;
        // Example: "QarvelABCDEF" ends in "CDEF", which is no number, so the year is 0 but the
        // call still returns true.
        const int y = name.right(4).toInt(&ok);
        *year = ok ? y : 0;
    }
    return true;
}

QStringList listDatabases(const ConnectionParams &server, bool *ok, QString *error)
{
    QStringList names;
    bool done = false;
    // For SQLite every "*.sqlite" file is a database. When the folder is missing, the listing is
    // empty and ok becomes false.
    if (server.engine == DbEngine::SQLite) {
        QDir dir(server.dataDir);
        done = dir.exists();
        if (!done && error)
            *error = tr("The data folder does not exist: %1").arg(server.dataDir);
        // completeBaseName strips only the last suffix, so "QarvelAB2024.part.sqlite" yields
        // "QarvelAB2024.part", which isNoYear then excludes.
        for (const QFileInfo &fi : dir.entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files))
            if (!isNoYear(fi.completeBaseName()))
                names << fi.completeBaseName();
    } else {
        done = withServer(server, error, [&](QSqlDatabase &db) {
            QSqlQuery q(db);
            if (!q.exec(
                    QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate"))) {
                if (error)
                    *error = q.lastError().text();
                return false;
            }
            while (q.next())
                if (!isNoYear(q.value(0).toString()))
                    names << q.value(0).toString();
            return true;
        });
    }
    // Both engines return names sorted without regard to case.
    names.sort(Qt::CaseInsensitive);
    if (ok)
        *ok = done;
    return names;
}

QList<int> years(const QStringList &databaseNames, const QString &prefix)
{
    QList<int> out;
    for (const QString &name : databaseNames) {
        QString p;
        int y = 0;
        // Skips other prefixes, year 0 and repeated years. Example: "QarvelAB2024" and
        // "qarvelab2024" both parse to AB 2024 and yield one entry.
        if (parseName(name, &p, &y) && p == prefix.toUpper() && y != 0 && !out.contains(y))
            out << y;
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool exists(const ConnectionParams &params, QString *error)
{
    // The SQLite check looks only for the file and never sets error.
    if (params.engine == DbEngine::SQLite)
        return QFileInfo::exists(params.sqliteFile());
    // On the server, a failed connection or query leaves found false, the same as "absent"; only
    // error tells the two apart.
    bool found = false;
    withServer(params, error, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        // The name is bound as data here, which is possible because it is compared as a value
        // rather than used as an identifier.
        q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        q.addBindValue(params.database);
        if (!q.exec()) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        found = q.next();
        return true;
    });
    return found;
}

bool writeTemplateRows(TDataFormSQL &data, QString *error)
{
    // The three system accounts; their names follow the interface language
    // once the program runs.
    struct Row
    {
        int id;
        const char *name;
    };
    // The accounts get fixed IDs 1 to 3. ID 1 is the counterpart of manufacturing documents
    // (DocumentKinds::kManufacturingAccount).
    const Row rows[] = {{1, "Capital"}, {2, "Beginning Inventory Cost"}, {3, "Opening Cash"}};
    for (const Row &r : rows) {
        if (!data.DoSqlNEW(
                QStringLiteral("INSERT INTO \"Address\"(\"ID\",\"AName\",\"Note\",\"CashOnly\") "
                               "VALUES(?,?,?,?)"),
                {r.id, QString::fromLatin1(r.name), QStringLiteral("This Acc. can not be changed"),
                 data.boolValue(false)})) {
            if (error)
                *error = data.lastErrorText();
            return false;
        }
    }
    // The rows were inserted with explicit IDs, so the ID seed of "Address" is reset afterwards.
    if (!data.ResetSeed(QStringLiteral("ID"), QStringLiteral("Address"))) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    return true;
}

bool create(const ConnectionParams &params, QString *error)
{
    // Checked first because on PostgreSQL the name is spliced into CREATE DATABASE as an
    // identifier and cannot be bound.
    if (!isSafeName(params.database)) {
        if (error)
            *error = tr("Not a valid database name: %1").arg(params.database);
        return false;
    }
    if (exists(params, error)) {
        if (error)
            *error = tr("The database exists already: %1").arg(params.database);
        return false;
    }

    // The copy used for building is writable and skips verification; params itself keeps the final
    // name.
    ConnectionParams target = params;
    target.readOnly = false;
    target.verifyOnOpen = false; // empty until the schema is made
    if (params.engine == DbEngine::SQLite) {
        // Build the file under a temporary name and move it in place when it
        // is complete, so a failure never leaves a half-made year behind.
        if (!QDir().mkpath(params.dataDir)) {
            if (error)
                *error = tr("Cannot create the data folder: %1").arg(params.dataDir);
            return false;
        }
        // Example: "QarvelAB2024" is built as "QarvelAB2024.part", which listDatabases ignores
        // until the rename.
        target.database = params.database + kPartSuffix;
        // What a cut-off creation left goes first, its logs too: SQLite
        // would replay an old log onto the new file.
        for (const QString &end : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                   QStringLiteral("-journal")})
            QFile::remove(target.sqliteFile() + end);
        // The owner's alone from the start: SQLite gives its logs the
        // mode of the file.
        if (!PrivateFile::createEmpty(target.sqliteFile(), error))
            return false;
    } else {
        const bool made = withServer(params, error, [&](QSqlDatabase &db) {
            QSqlQuery q(db);
            // template0 lets the UTF8 encoding be chosen regardless of what template1 holds.
            if (!q.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0")
                            .arg(SqlDialect::quote(params.database)))) {
                if (error)
                    *error = q.lastError().text();
                return false;
            }
            return true;
        });
        // Nothing was created on the server, so there is nothing to clean up.
        if (!made)
            return false;
    }

    bool ok = false;
    {
        TDataFormSQL data;
        if (!data.OpenDB(target)) {
            if (error)
                *error = data.lastErrorText();
        } else {
            TTransaction tx(data);
            // The schema and the template rows are written in one transaction and committed only
            // if both succeed.
            ok = SchemaUpgrade::createSchema(data, error) && writeTemplateRows(data, error);
            ok = ok && tx.commit();
            // Keeps a message that createSchema or writeTemplateRows already set, and falls back
            // to the connection's last error only when there is none.
            if (!ok && error && error->isEmpty())
                *error = data.lastErrorText();
            data.CloseDB();
        }
    }

    if (params.engine == DbEngine::SQLite) {
        const QString part = target.sqliteFile();
        if (ok) {
            // Removes the logs under the part name before the rename; otherwise they would stay
            // behind, belonging to no file.
            QFile::remove(part + QStringLiteral("-wal"));
            QFile::remove(part + QStringLiteral("-shm"));
            std::error_code ec;
            // The error_code overload reports failure through ec instead of throwing.
            std::filesystem::rename(std::filesystem::path(part.toStdU16String()),
                                    std::filesystem::path(params.sqliteFile().toStdU16String()),
                                    ec);
            // Also requires that the part file is gone, so the rename really happened.
            ok = !ec && !QFileInfo::exists(part);
            if (!ok && error)
                *error = tr("Cannot create the file %1").arg(params.sqliteFile());
        }
        // On any failure the part file and its logs are removed, so no half-made year remains.
        if (!ok) {
            QFile::remove(part);
            QFile::remove(part + QStringLiteral("-wal"));
            QFile::remove(part + QStringLiteral("-shm"));
        }
    } else if (!ok) {
        // The error is not passed on, so the message that explains the failure is kept; the drop's
        // own result is ignored.
        drop(params);
    }
    return ok;
}

QStringList removeLeftovers(const ConnectionParams &server)
{
    QStringList removed;
    // Server creations clean up after themselves in create, so only the embedded engine has
    // leftovers.
    if (server.engine != DbEngine::SQLite)
        return removed;
    // The cutoff is 60 × 60 = 3600 seconds before now.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60 * kLeftoverMinutes);
    const QDir dir(server.dataDir);
    // The pattern matches "*.part.sqlite", the files create builds.
    for (const QFileInfo &fi : dir.entryInfoList(
             {QStringLiteral("*") + kPartSuffix + QStringLiteral(".sqlite")}, QDir::Files)) {
        // A creation writes into its log until it commits: the newest
        // change of the three files counts.
        const QString path = fi.absoluteFilePath();
        if (PrivateFile::lastTouched(path) >= before)
            continue;
        for (const QString &log :
             {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
            QFile::remove(path + log);
        // The logs are removed regardless; the path is reported only when the main file itself was
        // deleted.
        if (QFile::remove(path))
            removed << path;
    }
    return removed;
}

bool drop(const ConnectionParams &params, QString *error)
{
    // The result reflects only the main file: a missing file gives false, and a "-journal" file is
    // not touched.
    if (params.engine == DbEngine::SQLite) {
        QFile::remove(params.sqliteFile() + QStringLiteral("-wal"));
        QFile::remove(params.sqliteFile() + QStringLiteral("-shm"));
        return QFile::remove(params.sqliteFile());
    }
    // Returns false without setting error, because the name would be spliced into DROP DATABASE.
    if (!isSafeName(params.database))
        return false;
    return withServer(params, error, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        // IF EXISTS makes dropping a missing database succeed. WITH (FORCE) ends other sessions on
        // it first, which PostgreSQL supports from version 13.
        if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                        .arg(SqlDialect::quote(params.database)))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        return true;
    });
}

bool rename(const ConnectionParams &params, const QString &newName, QString *error)
{
    if (!isSafeName(params.database) || !isSafeName(newName)) {
        // The message names the invalid one: if newName passes, the old name is the one at fault.
        if (error)
            *error = tr("Not a valid database name: %1")
                         .arg(isSafeName(newName) ? params.database : newName);
        return false;
    }
    ConnectionParams target = params;
    target.database = newName;
    // On the server a failed connection counts as "absent" here; the rename below then fails with
    // its own error.
    if (exists(target, error)) {
        if (error)
            *error = tr("The database exists already: %1").arg(newName);
        return false;
    }
    if (params.engine == DbEngine::SQLite) {
        const QString from = params.sqliteFile();
        if (!QFileInfo::exists(from)) {
            if (error)
                *error = tr("The database does not exist: %1").arg(params.database);
            return false;
        }
        // Committed pages still in a write-ahead log belong to the file: a
        // log that is not empty means a connection still holds the database.
        const QFileInfo wal(from + QStringLiteral("-wal"));
        if (wal.exists() && wal.size() > 0) {
            if (error)
                *error = tr("The database %1 is in use.").arg(params.database);
            return false;
        }
        // Removes the empty logs so they do not stay beside the old name.
        QFile::remove(from + QStringLiteral("-wal"));
        QFile::remove(from + QStringLiteral("-shm"));
        // A rename of the file system only (checked above that the new name
        // is free): QFile::rename would fall back to copying the file's
        // bytes, opening a year file outside SQLite.
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                                std::filesystem::path(target.sqliteFile().toStdU16String()), ec);
        if (ec) {
            if (error)
                *error = tr("Cannot rename %1: %2")
                             .arg(from, QString::fromLocal8Bit(ec.message().c_str()));
            return false;
        }
        return true;
    }
    return withServer(params, error, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        // PostgreSQL refuses this rename while other sessions are connected to the database, which
        // is how a database in use is caught on the server.
        if (!q.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
                        .arg(SqlDialect::quote(params.database), SqlDialect::quote(newName)))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        return true;
    });
}

} // namespace YearDatabases
