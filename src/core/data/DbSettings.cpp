#include "core/data/DbSettings.h"

#include "core/data/TextCodec.h"

#include "core/data/AppDir.h"
#include "core/data/Validate.h"
#include "core/shell/Password.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int kDefaultPort = 5432;
constexpr qint64 kMaxFileSize = 64 * 1024; // far more than four lines ever need

// A line holding control characters is not something a person wrote. Nor
// is one holding a byte order mark: the reader drops the one at the start of
// the file, so a server name starting with another would be read back as
// the embedded engine.
bool isGarbled(QStringView line)
{
    for (const QChar ch : line) {
        const char16_t u = ch.unicode();
        if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFFFD || u == 0xFEFF)
            return true;
    }
    return false;
}

QString singleLine(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// "host[:port]", "[v6-address]:port" or a bare v6 address. False when a
// port is given but is no number in 1..65535 (port is then 0).
bool splitServer(const QString &server, QString *host, int *port)
{
    QString h = server.trimmed();
    QString portText;
    bool hasPort = false;
    if (h.startsWith(QLatin1Char('['))) {
        const qsizetype close = h.indexOf(QLatin1Char(']'));
        if (close > 0) {
            if (h.mid(close + 1).startsWith(QLatin1Char(':'))) {
                portText = h.mid(close + 2);
                hasPort = true;
            }
            h = h.mid(1, close - 1);
        }
    } else if (h.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = h.indexOf(QLatin1Char(':'));
        portText = h.mid(colon + 1);
        hasPort = true;
        h.truncate(colon);
    }
    int p = kDefaultPort;
    bool valid = true;
    if (hasPort) {
        bool ok = false;
        const int parsed = portText.trimmed().toInt(&ok);
        valid = ok && parsed > 0 && parsed <= 65535;
        p = valid ? parsed : 0;
    }
    if (host)
        *host = h.trimmed();
    if (port)
        *port = p;
    return valid;
}

} // namespace

QString DbSettings::defaultPassword()
{
    return QStringLiteral("12");
}

bool DbSettings::isEmbedded() const
{
    const QString s = server.trimmed();
    return s.isEmpty() || s.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0
        || s.compare(QLatin1String("local"), Qt::CaseInsensitive) == 0;
}

QString DbSettings::host() const
{
    if (isEmbedded())
        return {};
    QString h;
    splitServer(server, &h, nullptr);
    return h;
}

int DbSettings::port() const
{
    int p = kDefaultPort;
    if (!isEmbedded())
        splitServer(server, nullptr, &p);
    return p;
}

bool DbSettings::serverValid(QString *error) const
{
    if (isEmbedded() || splitServer(server, nullptr, nullptr))
        return true;
    if (error)
        *error = QCoreApplication::translate(
                     "DbSettings", "The port of the server \"%1\" is not a number from 1 to 65535.")
                     .arg(server.trimmed());
    return false;
}

QString DbSettings::damagedMessage(const QString &path, const QString &problem)
{
    return QCoreApplication::translate(
               "DbSettings",
               "The connection settings file %1 cannot be read:\n%2\n\nThe file was left as it "
               "is. Enter the settings in the database options and save them (or use "
               "qarvel-admin set-connection), or repair the file.")
        .arg(path, problem);
}

DbSettings::LoadResult DbSettings::load(const QString &path, QString *problem)
{
    const auto damaged = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return LoadResult::Damaged;
    };
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return LoadResult::Missing;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return damaged(
            info.isDir() ? QCoreApplication::translate("DbSettings", "It is a folder, not a file.")
                         : file.errorString());
    if (file.size() > kMaxFileSize)
        return damaged(
            QCoreApplication::translate(
                "DbSettings", "It is %1 bytes long; a settings file has four short lines.")
                .arg(file.size()));
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return damaged(file.errorString());
    return fromBytes(bytes, problem);
}

DbSettings::LoadResult DbSettings::fromBytes(const QByteArray &bytes, QString *problem)
{
    const auto damaged = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return LoadResult::Damaged;
    };
    if (bytes.size() > kMaxFileSize)
        return damaged(
            QCoreApplication::translate(
                "DbSettings", "It is %1 bytes long; a settings file has four short lines.")
                .arg(bytes.size()));
    if (bytes.isEmpty())
        return damaged(QCoreApplication::translate("DbSettings", "The file is empty."));

    // Nothing but blanks (or a byte order mark) holds no settings either:
    // such a file is no more a choice of the embedded engine than an empty one.
    const QString text = TextCodec::decode(bytes);
    if (text.trimmed().isEmpty())
        return damaged(QCoreApplication::translate("DbSettings", "The file is empty."));

    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }

    // Everything is checked before anything is taken over, so a damaged
    // file changes none of the values.
    DbSettings read = *this;

    // Line 1: the server.
    if (isGarbled(lines.at(0)))
        return damaged(QCoreApplication::translate(
            "DbSettings",
            "Line 1 (the server) holds control characters; the file may have "
            "been saved in another encoding or damaged."));
    read.server = lines.at(0).trimmed();
    QString why;
    if (!read.serverValid(&why))
        return damaged(why);

    // Line 2: the login name.
    if (lines.size() >= 2) {
        if (isGarbled(lines.at(1)))
            return damaged(QCoreApplication::translate(
                "DbSettings", "Line 2 (the login name) holds control characters."));
        const QString name = lines.at(1).trimmed();
        if (!name.isEmpty())
            read.user = name;
    }

    // Line 3: the encoded password. Its text never starts or ends with a
    // blank, so blanks an editor left around it can go.
    if (lines.size() >= 3 && !lines.at(2).trimmed().isEmpty()) {
        bool ok = false;
        const QString decoded = Password::Decode(lines.at(2).trimmed(), &ok);
        if (!ok)
            return damaged(QCoreApplication::translate(
                "DbSettings", "Line 3 (the password) is not in the stored form."));
        read.password = decoded;
    }
    *this = read;
    return LoadResult::Read;
}

std::optional<QByteArray> DbSettings::toBytes(QString *error) const
{
    // The stored form holds no more than its length, in the code page; a
    // longer password would be cut short (a character outside the code page
    // replaced) and the next connection refused.
    if (const QString why = Validate::storedPassword(password); !why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    // A line that load() would take for damage is never written.
    if (isGarbled(singleLine(server)) || isGarbled(singleLine(user))) {
        if (error)
            *error = QCoreApplication::translate(
                "DbSettings", "The server or the login name holds control characters.");
        return std::nullopt;
    }
    if (!serverValid(error))
        return std::nullopt;
    const QString eol = QStringLiteral("\r\n");
    const QString text = singleLine(server) + eol + singleLine(user) + eol
        + Password::Encode(password) + eol + singleLine(database) + eol;
    return text.toUtf8();
}

bool DbSettings::save(const QString &path, QString *error) const
{
    const std::optional<QByteArray> bytes = toBytes(error);
    if (!bytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The file holds the server password: only its owner may read it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(*bytes) != bytes->size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

ConnectionParams DbSettings::params(const QString &dataDir, const QString &databaseName) const
{
    ConnectionParams p;
    p.engine = isEmbedded() ? DbEngine::SQLite : DbEngine::PostgreSQL;
    p.dataDir = AppDir::withSeparator(dataDir);
    p.host = host();
    p.port = port();
    p.user = user;
    p.password = password;
    p.database = databaseName;
    p.verifyOnOpen = true;
    return p;
}
