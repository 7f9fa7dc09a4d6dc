// qarvel-admin backup, verify and restore: the year database's backup files,
// for a nightly job as well as by hand.
#include "admin/AdminCommands.h"

#include "core/data/Backup.h"
#include "core/data/DbSettings.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"

namespace {

// Builds the connection for a database from the settings file of the data folder. The load result
// is not checked here: when reached through run, every command in this file has already stopped on
// a damaged settings file.
ConnectionParams paramsFor(const QString &dataDir, const QString &database)
{
    DbSettings settings;
    settings.load(dataDir + QLatin1String(DbSettings::kFileName));
    return settings.params(dataDir, database);
}

// A name counts only when YearDatabases::parseName splits it into a prefix and a year, and the
// year is 1900 or later. The prefix is dropped. openYear and openForCash apply the same test, so
// every command refuses the same names.
bool isYearName(const QString &name)
{
    QString prefix;
    int year = 0;
    return YearDatabases::parseName(name, &prefix, &year) && year >= 1900;
}

} // namespace

// Takes exactly NAME and FILE. A bad name exits 2 (wrong use), and a failure to open or to back up
// exits 1. In "return fail(...), 2" the comma operator drops fail's false result and returns the
// code, after the message has been written.
int AdminCommands::backup(const QStringList &args)
{
    if (args.size() != 2)
        return usage(2);
    const QString &name = args[0];
    if (!isYearName(name))
        return fail(QStringLiteral("not a year database name: %1").arg(name)), 2;
    ConnectionParams params = paramsFor(m_dataDir, name);
    params.readOnly = true; // the copy is made on a connection that changes nothing
    TDataFormSQL data;
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(name, data.lastErrorText())), 1;
    // YearBackup::backup writes args[1] from the open connection. Its header supplies the schema
    // version and the payload length printed on success.
    const YearBackup::Result r = YearBackup::backup(data, args[1]);
    if (!r.ok)
        return fail(QStringLiteral("backup of %1 failed: %2").arg(name, r.error)), 1;
    m_out << "backup of " << name << " (schema version " << r.header.schemaVersion << ", "
          << r.header.payloadLength << " bytes) written to " << args[1] << Qt::endl;
    return 0;
}

// Takes only FILE and checks no year name. The database name printed on success comes from the
// backup's own header.
int AdminCommands::verifyBackup(const QStringList &args)
{
    if (args.size() != 1)
        return usage(2);
    // With a server in the settings, a server backup is also restored there
    // under a temporary name and checked, then dropped again.
    const YearBackup::Result r = YearBackup::verify(args[0], paramsFor(m_dataDir, QString()));
    if (!r.ok)
        return fail(QStringLiteral("%1: %2").arg(args[0], r.error)), 1;
    m_out << args[0] << ": ok, " << r.header.database << " schema version "
          << r.header.schemaVersion << Qt::endl;
    return 0;
}

// Unlike backup, no connection is opened here: YearBackup::restore receives the parameters and the
// file. After success, keptNote reports the copy of the replaced database, if one was kept.
int AdminCommands::restore(const QStringList &args)
{
    if (args.size() != 2)
        return usage(2);
    const QString &name = args[0];
    if (!isYearName(name))
        return fail(QStringLiteral("not a year database name: %1").arg(name)), 2;
    const YearBackup::Result r = YearBackup::restore(paramsFor(m_dataDir, name), args[1]);
    if (!r.ok)
        return fail(QStringLiteral("restore of %1 failed, the database is unchanged: %2")
                        .arg(name, r.error)),
               1;
    m_out << "restored " << name << " from " << args[1] << " (backup of " << r.header.database
          << ", schema version " << r.header.schemaVersion << ")" << Qt::endl;
    keptNote(r.keptCopy);
    return 0;
}

// An error shows up as a non-empty error string, not as an empty list. A name with no kept copies
// prints nothing and exits 0. Each line holds the copy's name and the time it was taken, separated
// by a tab.
int AdminCommands::keptCopies(const QStringList &args)
{
    if (args.size() != 1)
        return usage(2);
    const QString &name = args[0];
    if (!isYearName(name))
        return fail(QStringLiteral("not a year database name: %1").arg(name)), 2;
    QString error;
    const QList<YearBackup::KeptCopy> copies =
        YearBackup::keptCopies(paramsFor(m_dataDir, name), &error);
    if (!error.isEmpty())
        return fail(QStringLiteral("cannot list the copies of %1: %2").arg(name, error)), 1;
    for (const YearBackup::KeptCopy &copy : copies)
        m_out << copy.name << '\t' << copy.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
              << '\n';
    m_out.flush();
    return 0;
}

// args[1] names a kept copy, as kept-copies lists it. The database it replaces may be kept in
// turn, and keptNote reports that copy.
int AdminCommands::putBack(const QStringList &args)
{
    if (args.size() != 2)
        return usage(2);
    const QString &name = args[0];
    if (!isYearName(name))
        return fail(QStringLiteral("not a year database name: %1").arg(name)), 2;
    const YearBackup::Result r = YearBackup::putBack(paramsFor(m_dataDir, name), args[1]);
    if (!r.ok)
        return fail(QStringLiteral("put-back of %1 failed, the database is unchanged: %2")
                        .arg(name, r.error)),
               1;
    m_out << "put " << args[1] << " back as " << name << Qt::endl;
    keptNote(r.keptCopy);
    return 0;
}

// Prints nothing for an empty copy name, so restore and putBack can call it after every success.
void AdminCommands::keptNote(const QString &copy)
{
    if (copy.isEmpty())
        return;
    m_out << "the database it replaced is kept as " << copy << " (the last "
          << YearBackup::kKeptCopies << " copies are kept)" << Qt::endl;
}
