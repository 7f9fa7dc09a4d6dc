/*
 * Finds the PostgreSQL client programs and runs them as child processes. find() looks only in the
 * configured tool folder when one is set, otherwise on PATH, then in
 * /usr/lib/postgresql/<version>/bin with the newest version first. run() finds the program, builds
 * an environment stripped of PG settings that carries the password, and waits under a start limit
 * and an overall limit. It then turns the exit into a RunResult. The tool folder and the overall
 * timeout are process-wide values, read anew on every call.
 */
#include "core/data/PgTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>

namespace {

QString g_toolFolder;
// The default limit for a whole run is 1800 seconds (30 minutes).
int g_timeoutSeconds = 30 * 60;
// This limit is used both for the wait to start and for the wait after a kill.
constexpr int kStartMs = 15000;
// Passed to the child as PGCONNECT_TIMEOUT.
constexpr int kConnectTimeoutSeconds = 15;
// The most characters of standard error that are kept in a message.
constexpr qsizetype kMaxMessage = 2000;

QString executableIn(const QString &folder, const QString &tool)
{
    const QFileInfo fi(QDir(folder).filePath(tool));
    // Both checks are needed. A directory that carries the tool's name is rejected.
    return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

// /usr/lib/postgresql/<version>/bin, the newest version first.
QStringList versionFolders()
{
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorts by version number in descending order, not by string. "16" therefore comes before
    // "9.6", which plain string order would reverse.
    std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    QStringList folders;
    for (const QString &v : std::as_const(versions))
        folders << root.filePath(v + QStringLiteral("/bin"));
    return folders;
}

// The program's own complaint, short enough for a message box and without
// the password in case a program ever echoes it.
QString messageOf(const QByteArray &stderrText, const ConnectionParams *server)
{
    QString text = QString::fromLocal8Bit(stderrText).trimmed();
    // Keeps the end of the text, where the cause is usually printed. A 5000-character text becomes
    // "..." followed by its last 2000 characters.
    if (text.size() > kMaxMessage)
        text = QStringLiteral("...") + text.right(kMaxMessage);
    // Passwords of one or two characters are not masked.
    if (server && server->password.size() >= 3)
        text.replace(server->password, QStringLiteral("***"));
    return text;
}

} // namespace

namespace PgTools {

void setToolFolder(const QString &folder)
{
    g_toolFolder = folder;
}

QString toolFolder()
{
    return g_toolFolder;
}

QString find(const QString &tool)
{
    // When a folder is set, PATH and the version folders are not searched at all. A tool missing
    // from that folder gives an empty path.
    if (!g_toolFolder.isEmpty())
        return executableIn(g_toolFolder, tool);
    const QString onPath = QStandardPaths::findExecutable(tool);
    if (!onPath.isEmpty())
        return onPath;
    for (const QString &folder : versionFolders()) {
        const QString path = executableIn(folder, tool);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void setTimeoutSeconds(int seconds)
{
    // Values of zero or below become one second.
    g_timeoutSeconds = std::max(1, seconds);
}

int timeoutSeconds()
{
    return g_timeoutSeconds;
}

QStringList connectionArgs(const ConnectionParams &server, const QString &database)
{
    QStringList args;
    // Empty or zero settings are left off, so the program's own defaults apply.
    if (!server.host.isEmpty())
        args << QStringLiteral("--host=") + server.host;
    if (server.port > 0)
        args << QStringLiteral("--port=") + QString::number(server.port);
    if (!server.user.isEmpty())
        args << QStringLiteral("--username=") + server.user;
    // Makes the program fail rather than prompt when the server wants a password that was not
    // supplied.
    args << QStringLiteral("--no-password");
    // A name with '=' would be read as a connection string: year database
    // names are letters, digits and '_' only, which the callers check.
    args << QStringLiteral("--dbname=") + database;
    return args;
}

RunResult run(const QString &tool, const QStringList &args, const ConnectionParams *server)
{
    RunResult r;
    const QString path = find(tool);
    if (path.isEmpty()) {
        // missing is set only here. A failed start or a failed run leaves it false.
        r.missing = true;
        r.error = QCoreApplication::translate(
                      "YearBackup",
                      "The PostgreSQL client tools (%1) are not installed on this computer.")
                      .arg(tool);
        return r;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings of the environment would send the program elsewhere than
    // the connection says.
    for (const char *name : {"PGPASSWORD", "PGSERVICE", "PGSERVICEFILE", "PGDATABASE", "PGHOST",
                             "PGHOSTADDR", "PGPORT", "PGUSER", "PGOPTIONS"})
        env.remove(QString::fromLatin1(name));
    // An empty password is not inserted, so the child gets no PGPASSWORD at all.
    if (server && !server->password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), server->password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(kConnectTimeoutSeconds));

    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    process.setProcessEnvironment(env);
    // Standard input is the null device, so any read by the program gets end of file at once.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(kStartMs)) {
        r.error = QCoreApplication::translate("YearBackup", "Cannot start %1: %2")
                      .arg(path, process.errorString());
        return r;
    }
    if (!process.waitForFinished(g_timeoutSeconds * 1000)) {
        // After a kill, waits briefly so the process is reaped before the QProcess goes out of
        // scope.
        process.kill();
        process.waitForFinished(kStartMs);
        r.error = QCoreApplication::translate(
                      "YearBackup", "%1 did not finish within %2 seconds and was stopped.")
                      .arg(tool)
                      .arg(g_timeoutSeconds);
        return r;
    }
    r.output = process.readAllStandardOutput();
    const QString message = messageOf(process.readAllStandardError(), server);
    // Covers a crash. trimmed() drops the trailing space that appears when stderr was empty.
    if (process.exitStatus() != QProcess::NormalExit) {
        r.error = QCoreApplication::translate("YearBackup", "%1 stopped unexpectedly. %2")
                      .arg(tool, message)
                      .trimmed();
        return r;
    }
    if (process.exitCode() != 0) {
        // A non-zero status reports the program's own message alone. The status number is shown
        // only when the program printed nothing.
        r.error = message.isEmpty()
            ? QCoreApplication::translate("YearBackup", "%1 failed with status %2.")
                  .arg(tool)
                  .arg(process.exitCode())
            : message;
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace PgTools
