#pragma once

#include "core/data/DbEngine.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The connection settings file dbOptions.txt of the data folder:
//   line 1  server: "NEW", empty or "local" = the embedded engine,
//           anything else a PostgreSQL server "host[:port]"
//   line 2  login name
//   line 3  password in the 808-character encoded form
//   line 4  database name (written for information, never read back)
struct DbSettings
{
    static constexpr const char *kFileName = "dbOptions.txt";
    static QString defaultPassword();

    QString server = QStringLiteral("NEW");
    QString user = QStringLiteral("sa");
    QString password = defaultPassword();
    QString database; // line 4 only

    bool isEmbedded() const;
    QString host() const;
    // 5432 unless "host:port"; 0 when the port given is no number in
    // 1..65535 (never a silent fall-back to another server's port).
    int port() const;
    // False, with the reason, when line 1 names no usable server: a port
    // that is no number in 1..65535.
    bool serverValid(QString *error = nullptr) const;

    enum class LoadResult {
        Read,    // the file was read; lines it does not have keep the defaults
        Missing, // there is no file: the defaults stand
        Damaged, // the file is there but cannot be read; nothing was changed
    };
    // Reads lines 1..3. A file that is there but cannot be opened, is empty,
    // holds control characters (another encoding, disk damage), a password
    // that is not in the stored form or a port outside 1..65535 is Damaged:
    // the values stay as they were and `problem` tells why. Such a file must
    // be reported and left alone, never replaced by the defaults.
    LoadResult load(const QString &path, QString *problem = nullptr);
    // The same over the bytes of such a file, read elsewhere.
    LoadResult fromBytes(const QByteArray &bytes, QString *problem = nullptr);
    // Writes all four lines at once (a temporary file renamed into place),
    // readable by the owner only. Refuses settings that could not be read
    // back as they are (an invalid port, a password too long).
    bool save(const QString &path, QString *error = nullptr) const;
    // The bytes save() writes; nothing, with the reason, for settings it
    // refuses.
    std::optional<QByteArray> toBytes(QString *error = nullptr) const;

    // The message for a settings file that is there but cannot be read.
    static QString damagedMessage(const QString &path, const QString &problem);

    // Connection parameters for the year database `database` of dataDir.
    ConnectionParams params(const QString &dataDir, const QString &databaseName) const;
};
