#pragma once

// The main window started on a year database with an administrator logged
// in, its backup control, and a throwaway FTP server for the copies.

#include "../shell/OptionRows.h"

#include "core/shell/Options.h"
#include "gui/data/BackupControl.h"
#include "gui/shell/StoreActions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <csignal>

namespace BackupSupport {

inline BackupControl *control(TStoreForm &w)
{
    return w.findChild<BackupControl *>(QStringLiteral("BackupControl"));
}

inline QString statusText(TStoreForm &w)
{
    auto *label = w.findChild<QLabel *>(QStringLiteral("BackupStatusLB"));
    return label ? label->text() : QStringLiteral("<no BackupStatusLB>");
}

// The backup settings as the options window leaves them in memory.
inline void setBackupOptions(const QString &folder, bool daily, const QString &time = {},
                             int keep = 30)
{
    options().setText(QString::fromLatin1(OptKey::AutoSavePath), folder);
    options().setOn(QString::fromLatin1(OptKey::AutoSave), daily);
    if (!time.isEmpty())
        options().setText(QString::fromLatin1(OptKey::AutoSaveTime), time);
    options().setNumber(QString::fromLatin1(OptKey::AutoSaveKeep), keep);
}

inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A pyftpdlib server on 127.0.0.1 with one user whose home is a folder of
// the test. It prints its port once it listens.
class FtpServer
{
public:
    static constexpr const char *kUser = "shop";
    static constexpr const char *kPassword = "s3cret";

    ~FtpServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    static bool available()
    {
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0;
    }

    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString script = m_dir.filePath(QStringLiteral("ftpserver.py"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.CRITICAL)
home, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elradfmwMT")
handler = FTPHandler
handler.authorizer = authorizer
handler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
server.serve_forever()
)");
        f.close();
        const QString home = m_dir.filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {script, home, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)});
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(20000))
                return false;
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }

    // The server as typed in the options window.
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // Where an uploaded file lands.
    QString remoteFile(const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("home/data/") + name);
    }

    // The FTP settings in memory, with the given password.
    void configure(const QString &password = QString::fromLatin1(kPassword)) const
    {
        options().setText(QString::fromLatin1(OptKey::Ftp), address());
        options().setSecret(QString::fromLatin1(OptKey::FtpUser), QString::fromLatin1(kUser));
        options().setSecret(QString::fromLatin1(OptKey::FtpPassword), password);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

inline QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace BackupSupport
