/*
 * Locates the shipped-files folder relative to the running executable's directory and resolves
 * files inside it. It returns an empty string whenever the application object, the folder or the
 * file is missing.
 */
#include "core/shell/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Paths {

QString shareDirFor(const QString &executableDir)
{
    if (executableDir.isEmpty())
        return QString();
    // For "/opt/q/bin", this tests "/opt/q/bin/../share/qarvel", and cleanPath turns it into
    // "/opt/q/share/qarvel".
    const QFileInfo share(QDir(executableDir).filePath(QStringLiteral("../share/qarvel")));
    if (!share.isDir())
        return QString();
    return QDir::cleanPath(share.absoluteFilePath());
}

QString shareDir()
{
    // applicationDirPath needs an application object, so before one exists the folder counts as
    // missing.
    if (!QCoreApplication::instance())
        return QString();
    return shareDirFor(QCoreApplication::applicationDirPath());
}

QString shippedFile(const QString &relative)
{
    const QString dir = shareDir();
    if (dir.isEmpty())
        return QString();
    const QFileInfo file(QDir(dir).filePath(relative));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

} // namespace Paths
