#pragma once

#include <QString>

#include <atomic>
#include <functional>

// Where backups are copied: the server as typed on the options window
// ("host", "host:port", "ftp://host[:port]" or "ftps://host[:port]" for
// explicit TLS), the user name and the password.
struct FtpTarget
{
    QString server;
    QString user;
    QString password;
    // Ask the server for TLS (AUTH TLS) even when the server is typed
    // without "ftps://". The transfer fails when the server refuses it.
    bool requireTls = false;
    // A certificate (PEM) to trust besides the system's, for a server with
    // its own certificate. Empty: the system's trusted authorities only.
    QString caFile;

    // Nothing is copied unless all three are filled in.
    bool isConfigured() const;
};

struct FtpResult
{
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    // A sentence for the status bar (empty when Done).
    QString message;
    // What the connection library said, for the log; never holds the password.
    QString detail;

    bool ok() const { return outcome == Outcome::Done; }
    bool cancelled() const { return outcome == Outcome::Cancelled; }
};

// Copies one file to the folder "data" of an FTP server under the file's own
// name, replacing a remote file of that name and creating the folder when it
// is missing. The local file is only read. upload() blocks; progress() is
// called from inside it and cancel() may be called from any thread (or from
// the progress function). A cancelled copy deletes the partial remote file.
class FtpUpload
{
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    explicit FtpUpload(FtpTarget target);

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Seconds to wait for the server to accept and to answer a command, and
    // seconds a transfer may stall before it is given up.
    void setTimeouts(int connectSeconds, int stallSeconds);

    void cancel() { m_cancel.store(true); }
    bool isCancelRequested() const { return m_cancel.load(); }

    FtpResult upload(const QString &localPath);

    // The folder URL ("ftp://host:port/data/") the target resolves to, and
    // whether TLS is asked for. Empty URL when the server is not usable.
    QString folderUrl() const;
    bool usesTls() const;

private:
    FtpResult removeRemote(const QString &fileName, const FtpResult &cancelled, bool anythingSent);

    FtpTarget m_target;
    Progress m_progress;
    std::atomic<bool> m_cancel{false};
    int m_connectSeconds = 15;
    int m_stallSeconds = 30;
};
