/*
 * Chooses the folder that holds the program's data. The source is the last "--data" argument when
 * one is given, and otherwise a per-user location from Qt's standard paths. Either way the path is
 * made absolute and cleaned, created when missing, and returned with a trailing separator.
 * stripDataArgument drops the same argument forms that dataArgument reads, so the remaining list
 * can go on to other argument parsers.
 */
#include "core/data/AppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppDir {
namespace {

const QString kOption = QStringLiteral("--data");
const QString kOptionEq = QStringLiteral("--data=");

// Only a lone "~" or a leading "~/" is expanded; "~name/x" stays as typed. For example, "~/books"
// becomes the home path followed by "/books".
QString expandHome(const QString &dir)
{
    if (dir == QLatin1String("~"))
        return QDir::homePath();
    if (dir.startsWith(QLatin1String("~/")))
        return QDir::homePath() + dir.mid(1);
    return dir;
}

// The value of the last "--data" argument; a null text when there is none.
QString dataArgument(const QStringList &arguments)
{
    QString value;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A "--data" with nothing after it is ignored and keeps any earlier value. Every later
        // occurrence overwrites an earlier one, so "--data a --data=b" gives "b".
        if (arg == kOption) {
            if (i + 1 < arguments.size())
                value = arguments.at(++i);
        } else if (arg.startsWith(kOptionEq)) {
            value = arg.mid(kOptionEq.size());
        }
    }
    return value;
}

QString prepared(const QString &dir)
{
    // The home prefix is expanded first, then the path is made absolute against the working folder
    // and cleaned. For example, "~/d/../x" becomes the home path followed by "/x".
    const QString absolute = QDir::cleanPath(QFileInfo(expandHome(dir)).absoluteFilePath());
    const bool existed = QFileInfo(absolute).isDir();
    if (!QDir().mkpath(absolute))
        qWarning("Cannot create the data folder %s",
                 qPrintable(QDir::toNativeSeparators(absolute)));
    // A folder made here holds the year databases and the connection
    // settings: only its owner may read it. A folder that was already there
    // keeps the permissions its owner gave it.
    else if (!existed)
        QFile::setPermissions(absolute, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return withSeparator(absolute);
}

} // namespace

QString defaultDir()
{
    QString dir;
    // Without an application name the folder is built by hand under the generic data location,
    // with the organization name in between when one is set.
    if (QCoreApplication::applicationName().isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (!QCoreApplication::organizationName().isEmpty())
            dir += QLatin1Char('/') + QCoreApplication::organizationName();
        dir += QStringLiteral("/Qarvel");
    } else {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return prepared(dir);
}

QString fromArguments(const QStringList &arguments)
{
    const QString value = dataArgument(arguments);
    // An empty value, as in "--data=", falls back to the default folder exactly as a missing
    // argument does.
    return value.isEmpty() ? defaultDir() : prepared(value);
}

QStringList stripDataArgument(const QStringList &arguments)
{
    QStringList rest;
    rest.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == kOption)
            ++i; // and its value
        else if (!arg.startsWith(kOptionEq))
            rest.append(arg);
    }
    return rest;
}

QString withSeparator(const QString &dir)
{
    // Both '/' and the native separator count as an ending, so a path that already ends in either
    // gets no second separator; an empty path stays empty.
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')) || dir.endsWith(QDir::separator()))
        return dir;
    return dir + QLatin1Char('/');
}

} // namespace AppDir
