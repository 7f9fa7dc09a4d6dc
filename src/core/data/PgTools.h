#pragma once

#include "core/data/DbEngine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The PostgreSQL client programs (pg_dump, pg_restore) that make and read
// the backups of a server's year database. They run on this workstation
// and reach the server over the network like the program does, so a backup
// does not need the server's own computer.
namespace PgTools {

// Where the programs are looked for. Empty (the default): the folders of
// PATH, then /usr/lib/postgresql/<version>/bin, the newest version first.
// Set: that folder only (tests, or a machine with the tools elsewhere).
void setToolFolder(const QString &folder);
QString toolFolder();

// The full path of a client program; empty when it is not installed.
QString find(const QString &tool);

// How long one run may take before it is stopped. A dump or restore of a
// large year over a slow network takes minutes; a run that hangs (a server
// that stopped answering) must still end.
void setTimeoutSeconds(int seconds);
int timeoutSeconds();

struct RunResult
{
    bool ok = false;      // found, started, finished in time with status 0
    bool missing = false; // the program is not installed
    QString error;        // why it failed, with the program's own message
    QByteArray output;    // what it wrote to its standard output
};

// Runs a client program. With a server, its host, port and user go on the
// command line and its password only into the environment of the child
// process (PGPASSWORD), never on a command line or into a message; the
// program never asks for a password.
RunResult run(const QString &tool, const QStringList &args,
              const ConnectionParams *server = nullptr);

// The options that name the server, the user and the database.
QStringList connectionArgs(const ConnectionParams &server, const QString &database);

} // namespace PgTools
