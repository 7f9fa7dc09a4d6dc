/*
 * Builds the short location text for messages: the data folder path, or host and port.
 */
#include "core/data/DbEngine.h"

#include <QCoreApplication>
#include <QDir>

QString ConnectionParams::serverText() const
{
    if (engine == DbEngine::SQLite)
        return QCoreApplication::translate("ConnectionParams", "data folder %1")
            .arg(QDir::toNativeSeparators(dataDir));
    // A v6 address is bracketed so the port colon stays distinct: "[::1]:5432".
    const QString shownHost =
        host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shownHost + QLatin1Char(':') + QString::number(port);
}
