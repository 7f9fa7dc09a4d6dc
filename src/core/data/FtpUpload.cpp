/*
 * Copies one backup file with libcurl into the folder "data" under an FTP server's base path,
 * optionally over explicit TLS, with progress reports and a cancel flag. endpointOf() turns the
 * typed server into the folder URL that upload(), removeRemote() and folderUrl() share;
 * applyConnection() sets login, timeouts and TLS on each handle. During the transfer libcurl calls
 * readChunk() for data and onProgress() for counts, both through one Transfer record pointing at
 * the open file, the cancel flag and the progress callback. A cancelled upload is followed by
 * removeRemote(); other failures turn the libcurl code into a sentence plus a technical detail.
 */
#include "core/data/FtpUpload.h"

#include "core/data/PrivateFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

void initCurlOnce()
{
    // libcurl needs its global set-up before any handle is made; call_once runs it a single time
    // even if uploads start on several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    // The handle is freed on every return path of upload() and removeRemote().
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// The server as typed, read as a URL. "ftps" means explicit TLS on the
// ordinary FTP port; the connection itself always starts as plain FTP.
struct Endpoint
{
    QUrl url; // scheme ftp, host, port, base path; no user information
    bool tls = false;
    // When false, url and tls carry nothing usable.
    bool valid = false;
};

Endpoint endpointOf(const FtpTarget &target)
{
    Endpoint e;
    QString text = target.server.trimmed();
    if (text.isEmpty())
        return e;
    // A bare "host:2121/shop" gets the ftp scheme, so QUrl reads the host and port instead of
    // taking everything as a path.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("ftp://"));
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("ftp") && scheme != QLatin1String("ftps")))
        return e;
    e.tls = target.requireTls || scheme == QLatin1String("ftps");
    url.setScheme(QStringLiteral("ftp"));
    // Credentials typed into the address are dropped; the login comes only from target.user and
    // target.password.
    url.setUserInfo(QString());
    url.setQuery(QString());
    url.setFragment(QString());
    QString path = url.path();
    // "/shop//" becomes "/shop/data/" and an empty path "/data/", with one separator each time.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String("/data/"));
    e.url = url;
    e.valid = true;
    return e;
}

// Settings shared by the upload and the clean-up connection.
void applyConnection(CURL *curl, const FtpTarget &target, const Endpoint &endpoint,
                     int connectSeconds, int stallSeconds, char *errorBuffer)
{
    // libcurl then raises no signals for its timeouts, which a multithreaded program needs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const QByteArray user = target.user.toUtf8();
    const QByteArray password = target.password.toUtf8();
    // Copied by the library at once.
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    // The connect timeout also bounds each wait for a server reply; a rate under 1 byte per second
    // for stallSeconds aborts a stalled transfer.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(connectSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(connectSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(stallSeconds));
    if (endpoint.tls) {
        // Every channel must be encrypted, else the transfer fails instead of continuing in plain
        // text; AUTH TLS is asked for first.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        // Without caFile the library's default certificate store checks the server.
        if (!target.caFile.isEmpty()) {
            const QByteArray ca = QFile::encodeName(target.caFile);
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
        }
    }
}

// Several libcurl codes share one sentence for the user; the exact code goes into the detail
// instead.
QString sentenceFor(CURLcode code)
{
    switch (code) {
    case CURLE_LOGIN_DENIED:
        return QCoreApplication::translate("FtpUpload",
                                           "The FTP server refused the user name or password.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QCoreApplication::translate("FtpUpload", "The FTP server name was not found.");
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
        return QCoreApplication::translate(
            "FtpUpload", "The FTP server did not answer or the connection was lost.");
    case CURLE_USE_SSL_FAILED:
        return QCoreApplication::translate(
            "FtpUpload", "The FTP server does not offer a secure (TLS) connection.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return QCoreApplication::translate("FtpUpload",
                                           "The secure connection to the FTP server failed.");
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
        return QCoreApplication::translate(
            "FtpUpload", "The FTP server refused to store the file in the folder \"data\".");
    case CURLE_REMOTE_DISK_FULL:
        return QCoreApplication::translate("FtpUpload",
                                           "The FTP server has no room left for the file.");
    case CURLE_READ_ERROR:
        return QCoreApplication::translate("FtpUpload",
                                           "The backup file could not be read while it was sent.");
    default:
        return QCoreApplication::translate("FtpUpload", "The copy to the FTP server failed.");
    }
}

// Gives "<libcurl's name of the code>: <error buffer text>", or the name alone when the buffer
// stayed empty.
QString detailOf(CURLcode code, const char *errorBuffer)
{
    QString detail = QString::fromLocal8Bit(errorBuffer).trimmed();
    const QString name = QString::fromLatin1(curl_easy_strerror(code));
    if (detail.isEmpty())
        return name;
    return name + QLatin1String(": ") + detail;
}

// Shared by readChunk() and onProgress(); lastReported starts at -1 so the first count, even 0, is
// reported.
struct Transfer
{
    QFile *file = nullptr;
    qint64 total = 0;
    qint64 lastReported = -1;
    qint64 sent = 0;
    const std::atomic<bool> *cancel = nullptr;
    const FtpUpload::Progress *progress = nullptr;
    bool readFailed = false;
};

size_t readChunk(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    // A cancel stops the upload at the next chunk; aborting makes curl_easy_perform return
    // CURLE_ABORTED_BY_CALLBACK.
    if (t->cancel->load())
        return CURL_READFUNC_ABORT;
    const qint64 got = t->file->read(buffer, qint64(size * count));
    if (got < 0) {
        // Recorded so upload() reports a local read failure rather than the abort.
        t->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    // Zero bytes at the end of the file tells libcurl the upload is complete.
    return size_t(got);
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto *t = static_cast<Transfer *>(user);
    // The largest count seen is kept so it never goes backwards.
    t->sent = qMax(t->sent, qint64(sent));
    if (t->cancel->load())
        return 1;
    // Only a set callback with a changed count is called, since libcurl calls this function often
    // without new data.
    if (*t->progress && qint64(sent) != t->lastReported) {
        t->lastReported = qint64(sent);
        (*t->progress)(qint64(sent), t->total);
    }
    // The progress function may itself have asked to stop.
    return t->cancel->load() ? 1 : 0;
}

} // namespace

bool FtpTarget::isConfigured() const
{
    // The password is not trimmed, so blanks in it count as content.
    return !server.trimmed().isEmpty() && !user.isEmpty() && !password.isEmpty();
}

FtpUpload::FtpUpload(FtpTarget target)
    : m_target(std::move(target))
{ }

void FtpUpload::setTimeouts(int connectSeconds, int stallSeconds)
{
    // Never under one second, so zero or negative values never reach libcurl, where zero would
    // switch a limit off or fall back to its default.
    m_connectSeconds = qMax(1, connectSeconds);
    m_stallSeconds = qMax(1, stallSeconds);
}

QString FtpUpload::folderUrl() const
{
    const Endpoint e = endpointOf(m_target);
    // Empty when the server text is not a usable FTP address.
    return e.valid ? e.url.toString(QUrl::FullyEncoded) : QString();
}

bool FtpUpload::usesTls() const
{
    return endpointOf(m_target).tls;
}

FtpResult FtpUpload::upload(const QString &localPath)
{
    FtpResult result;
    const Endpoint endpoint = endpointOf(m_target);
    if (!endpoint.valid) {
        result.message =
            QCoreApplication::translate("FtpUpload", "The FTP server address is not valid.");
        result.detail = m_target.server;
        return result;
    }
    // Only backup files go: a year file may be in use by SQLite in this
    // process, and reading it as a file would drop SQLite's locks on it.
    if (PrivateFile::mayBeDatabaseFile(localPath)) {
        result.message = QCoreApplication::translate(
            "FtpUpload", "A year database file is not copied to FTP; copy a backup file.");
        result.detail = localPath;
        return result;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.message = QCoreApplication::translate(
            "FtpUpload", "The backup file could not be opened for the FTP copy.");
        result.detail = file.errorString();
        return result;
    }
    const QString fileName = QFileInfo(localPath).fileName();
    // The name is percent-encoded so characters such as blanks or '#' stay part of it; the folder
    // URL already ends in "/data/".
    const QByteArray url =
        endpoint.url.toString(QUrl::FullyEncoded).toUtf8() + QUrl::toPercentEncoding(fileName);

    initCurlOnce();
    CurlHandle curl(curl_easy_init());
    if (!curl) {
        result.message =
            QCoreApplication::translate("FtpUpload", "The copy to the FTP server failed.");
        result.detail = QStringLiteral("curl_easy_init");
        return result;
    }
    // Zeroed so detailOf() sees empty text when libcurl writes no message; it must outlive
    // curl_easy_perform.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    applyConnection(curl.get(), m_target, endpoint, m_connectSeconds, m_stallSeconds, errorBuffer);

    Transfer transfer;
    transfer.file = &file;
    transfer.total = file.size();
    transfer.cancel = &m_cancel;
    transfer.progress = &m_progress;

    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    // Creates a missing "data" folder, retrying the change of folder if the create fails because
    // someone else made it meanwhile.
    curl_easy_setopt(curl.get(), CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(transfer.total));
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &transfer);
    // Without this the transfer-info callback, and with it cancel checks between reads, never
    // runs.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl.get());
    // The connection is closed before the clean-up opens a second one; both the callback count and
    // the file position decide whether bytes may have left, since a read can come before its
    // progress report.
    curl.reset();
    const bool anythingSent = transfer.sent > 0 || file.pos() > 0;
    file.close();

    if (code == CURLE_OK) {
        result.outcome = FtpResult::Outcome::Done;
        return result;
    }
    // An abort with the cancel flag unset comes from a failed read and is reported as an error
    // below.
    if (code == CURLE_ABORTED_BY_CALLBACK && m_cancel.load()) {
        FtpResult cancelled;
        cancelled.outcome = FtpResult::Outcome::Cancelled;
        cancelled.message =
            QCoreApplication::translate("FtpUpload", "The copy to the FTP server was cancelled.");
        return removeRemote(fileName, cancelled, anythingSent);
    }
    result.message = transfer.readFailed ? sentenceFor(CURLE_READ_ERROR) : sentenceFor(code);
    result.detail = detailOf(code, errorBuffer);
    return result;
}

// A second connection deletes what the cancelled transfer left on the server.
FtpResult FtpUpload::removeRemote(const QString &fileName, const FtpResult &cancelled,
                                  bool anythingSent)
{
    // Starts from the cancelled result, so success returns outcome Cancelled with its message
    // unchanged.
    FtpResult result = cancelled;
    const Endpoint endpoint = endpointOf(m_target);
    CurlHandle curl(curl_easy_init());
    if (!curl) {
        result.message = QCoreApplication::translate(
            "FtpUpload",
            "The copy to the FTP server was cancelled; the partial file on the "
            "server could not be deleted.");
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    applyConnection(curl.get(), m_target, endpoint, m_connectSeconds, m_stallSeconds, errorBuffer);
    // The commands run in the folder "data" before any transfer; with no
    // body asked for, nothing else is sent.
    const QByteArray url = endpoint.url.toString(QUrl::FullyEncoded).toUtf8();
    // The FTP command takes the plain file name, not the percent-encoded one of the upload URL.
    const QByteArray command = "DELE " + fileName.toUtf8();
    Slist commands(curl_slist_append(nullptr, command.constData()));
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_POSTQUOTE, commands.get());
    const CURLcode code = curl_easy_perform(curl.get());
    // Stopped before a byte left: a refused DELE (or no folder "data") means
    // the transfer never created the file.
    const bool nothingThere =
        !anythingSent && (code == CURLE_QUOTE_ERROR || code == CURLE_REMOTE_ACCESS_DENIED);
    // Only the message and detail change on failure; the outcome stays Cancelled.
    if (code != CURLE_OK && !nothingThere) {
        result.message = QCoreApplication::translate(
            "FtpUpload",
            "The copy to the FTP server was cancelled; the partial file on the "
            "server could not be deleted.");
        result.detail = detailOf(code, errorBuffer);
    }
    return result;
}
