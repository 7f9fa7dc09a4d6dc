/*
 * Tests the FTP upload against a real FTP server that runs on the loopback address and is started
 * from a Python script. initTestCase checks that python3 can import pyftpdlib, skipping everything
 * otherwise, and writes the server script once into the temporary work folder. init gives each
 * test its own fresh home and local folder. A test that needs a server calls startServer, which
 * reads the listening port from the script's first output line, and cleanup resumes and kills that
 * process and frees it. target() builds connection details for that port, and localFile writes the
 * bytes to be uploaded.
 */
#include "core/data/FtpUpload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// Fixed interpreter path; initTestCase skips every test when this interpreter cannot import
// pyftpdlib.
const char python[] = "/usr/bin/python3";
// These credentials go both to the server script on its command line and into FtpTarget through
// target(), so the two always agree.
const char user[] = "shop";
const char password[] = "s3cret";

// A throwaway FTP server: one user whose home is the given folder. It prints
// its port once it listens.
const char serverScript[] = R"(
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
)";

// Returns an empty array when the file cannot be opened, so a missing file fails any comparison
// with non-empty expected bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// True only if the open succeeds and every byte is written; Truncate drops any longer old content.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Deterministic content where byte i is (i*31 + seed) & 0xff; with seed 1 the first bytes are 1,
// 32, 63. A different seed changes every byte, so uploads that should differ never match by
// chance.
QByteArray pattern(qint64 size, char seed)
{
    // Uninitialized skips zero-filling because the loop writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xff);
    return bytes;
}

// Each value picks how failuresAreReportedAndKeepTheLocalFile breaks the connection before
// uploading.
enum class Fault { WrongPassword, ServerStopped, ServerHung };

} // namespace

// Lets QTest::addColumn<Fault> and QFETCH carry the enum in a QVariant.
Q_DECLARE_METATYPE(Fault)

class TstFtpUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serverTextGivesTheFolder_data();
    void serverTextGivesTheFolder();

    void uploadsIntoDataUnderItsOwnName();
    void secondUploadReplacesTheRemoteFile();
    void cancelDeletesThePartialRemoteFile();
    void failuresAreReportedAndKeepTheLocalFile_data();
    void failuresAreReportedAndKeepTheLocalFile();
    void unreadableLocalFileIsReported();

    void tlsRequiredButNotOfferedFails();

private:
    bool startServer();
    FtpTarget target(const QString &scheme = QStringLiteral("ftp")) const;
    QString localFile(const QString &name, const QByteArray &bytes) const;

    // Holds the server script and all per-test folders, and is removed together with the test
    // object.
    QTemporaryDir m_work;
    QString m_script;
    QString m_home;
    QString m_local;
    // Null between tests; set by startServer and deleted by cleanup.
    QProcess *m_server = nullptr;
    // Port the server printed; stays 0 until startServer reads it.
    int m_port = 0;
};

void TstFtpUpload::initTestCase()
{
    QVERIFY(m_work.isValid());
    QProcess probe;
    // The probe passes only on a normal exit with code 0 within 30 s; a missing interpreter or
    // module skips the whole test case.
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0)
        QSKIP("/usr/bin/python3 has no pyftpdlib: no FTP server to test against");
    // Written once here and reused by every startServer call.
    m_script = m_work.filePath(QStringLiteral("ftpserver.py"));
    QVERIFY(writeAll(m_script, serverScript));
}

void TstFtpUpload::init()
{
    // The static counter is shared by every test function and data row, so each run gets new
    // folders (home1/local1, home2/local2, ...) and never sees files a previous run left behind.
    static int run = 0;
    ++run;
    m_home = m_work.filePath(QStringLiteral("home%1").arg(run));
    m_local = m_work.filePath(QStringLiteral("local%1").arg(run));
    QVERIFY(QDir().mkpath(m_home));
    QVERIFY(QDir().mkpath(m_local));
}

void TstFtpUpload::cleanup()
{
    // Only tests that called startServer own a process.
    if (m_server) {
        ::kill(pid_t(m_server->processId()), SIGCONT);
        m_server->kill();
        // Waits up to 10 s so the process has ended before its QProcess is deleted.
        m_server->waitForFinished(10000);
        delete m_server;
        m_server = nullptr;
    }
}

// Returns false if the interpreter does not start within 10 s, if 20 s pass without output while
// no full line is there, or if the line is not a positive port.
bool TstFtpUpload::startServer()
{
    m_server = new QProcess;
    // Separate channels keep error output out of the line read as the port, and let it be printed
    // when startup fails.
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    const QStringList args{m_script, m_home, QString::fromLatin1(user),
                           QString::fromLatin1(password)};
    m_server->start(python, args);
    if (!m_server->waitForStarted(10000))
        return false;
    // canReadLine needs a complete line; the script flushes right after printing its port.
    while (!m_server->canReadLine()) {
        if (!m_server->waitForReadyRead(20000)) {
            qWarning() << m_server->readAllStandardError();
            return false;
        }
    }
    // A line such as "40123\n" trims to 40123; text that is not a number gives 0 and fails the
    // check below.
    m_port = m_server->readLine().trimmed().toInt();
    return m_port > 0;
}

FtpTarget TstFtpUpload::target(const QString &scheme) const
{
    FtpTarget t;
    t.server = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_port);
    t.user = QString::fromLatin1(user);
    t.password = QString::fromLatin1(password);
    return t;
}

QString TstFtpUpload::localFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = QDir(m_local).filePath(name);
    // An empty string reports a failed write; callers test it with isEmpty before uploading.
    return writeAll(path, bytes) ? path : QString();
}

void TstFtpUpload::serverTextGivesTheFolder_data()
{
    // Each row holds server text, the folder URL expected from it and whether TLS is expected; an
    // empty folder means the text is refused.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("tls");

    QTest::newRow("bare host") << "backup.example.com"
                               << "ftp://backup.example.com/data/" << false;
    QTest::newRow("host and port") << " 10.0.0.5:2121 "
                                   << "ftp://10.0.0.5:2121/data/" << false;
    QTest::newRow("ftps is explicit TLS on the FTP port")
        << "ftps://backup.example.com"
        << "ftp://backup.example.com/data/" << true;
    // User and password inside the text are dropped from the URL, while its path is kept and data/
    // is appended.
    QTest::newRow("user information never reaches the URL") << "ftp://someone:pw@host/shop/"
                                                            << "ftp://host/shop/data/" << false;
    QTest::newRow("other scheme") << "http://host" << QString() << false;
    QTest::newRow("empty") << "  " << QString() << false;
}

void TstFtpUpload::serverTextGivesTheFolder()
{
    QFETCH(QString, server);
    QFETCH(QString, folder);
    QFETCH(bool, tls);
    // Turning server text into a folder needs no connection, so this test starts no server.
    FtpUpload ftp(FtpTarget{server, QStringLiteral("u"), QStringLiteral("p"), false, {}});
    QCOMPARE(ftp.folderUrl(), folder);
    // The TLS flag is checked only for text that gave a folder.
    if (!folder.isEmpty())
        QCOMPARE(ftp.usesTls(), tls);
}

void TstFtpUpload::uploadsIntoDataUnderItsOwnName()
{
    QVERIFY(startServer());
    // Three MiB plus 17 bytes, so the size is no round multiple of a power-of-two block and a
    // final partial block must also arrive.
    const QByteArray bytes = pattern(3 * 1024 * 1024 + 17, 1);
    // The name holds a space, and the remote copy must keep exactly this name under data/.
    const QString path = localFile(QStringLiteral("QarvelDATA2026 20260315.bak"), bytes);
    QVERIFY(!path.isEmpty());

    FtpUpload ftp(target());
    QList<QPair<qint64, qint64>> steps;
    // Records every progress call; the loop below requires a total equal to the file size,
    // strictly rising done values and a last call at the full size.
    ftp.setProgress([&](qint64 done, qint64 total) { steps.append({done, total}); });
    const FtpResult result = ftp.upload(path);

    QVERIFY2(result.ok(), qPrintable(result.message + QLatin1Char(' ') + result.detail));
    QCOMPARE(readAll(m_home + QStringLiteral("/data/QarvelDATA2026 20260315.bak")), bytes);
    // A successful upload leaves the local file unchanged.
    QCOMPARE(readAll(path), bytes);
    QVERIFY(!steps.isEmpty());
    qint64 previous = -1;
    for (const auto &[done, total] : steps) {
        QCOMPARE(total, qint64(bytes.size()));
        QVERIFY(done > previous);
        previous = done;
    }
    QCOMPARE(steps.last().first, qint64(bytes.size()));
}

void TstFtpUpload::secondUploadReplacesTheRemoteFile()
{
    QVERIFY(startServer());
    const QString name = QStringLiteral("20260316.bak");
    // The second file is much shorter than the first, so an exact comparison catches any tail of
    // the first left on the server.
    const QByteArray first = pattern(200000, 2);
    const QByteArray second = pattern(1234, 3);

    // Each upload uses a new FtpUpload, and localFile overwrites the same local path between them.
    QVERIFY(FtpUpload(target()).upload(localFile(name, first)).ok());
    const FtpResult result = FtpUpload(target()).upload(localFile(name, second));

    QVERIFY2(result.ok(), qPrintable(result.message + QLatin1Char(' ') + result.detail));
    QCOMPARE(readAll(m_home + QStringLiteral("/data/") + name), second);
}

void TstFtpUpload::cancelDeletesThePartialRemoteFile()
{
    QVERIFY(startServer());
    // 48 MiB, so the transfer is still under way when the first progress call arrives.
    const QByteArray bytes = pattern(48 * 1024 * 1024, 4);
    const QString path = localFile(QStringLiteral("big.bak"), bytes);
    QVERIFY(!path.isEmpty());

    FtpUpload ftp(target());
    qint64 sentAtCancel = -1;
    // Cancels from inside the progress callback, while upload() is still running; sentAtCancel
    // makes sure cancel is called only once, at the first non-zero progress.
    ftp.setProgress([&](qint64 done, qint64) {
        if (done > 0 && sentAtCancel < 0) {
            sentAtCancel = done;
            ftp.cancel();
        }
    });
    const FtpResult result = ftp.upload(path);

    QVERIFY2(result.cancelled(), qPrintable(result.message + QLatin1Char(' ') + result.detail));
    // Proves the cancel came mid-transfer, neither before any byte was sent nor after the last.
    QVERIFY(sentAtCancel > 0 && sentAtCancel < bytes.size());
    // A cancel is expected to carry no error detail.
    QVERIFY2(result.detail.isEmpty(), qPrintable(result.detail));
    // QTRY_VERIFY polls until its timeout, allowing the partial file to disappear after upload()
    // has returned.
    QTRY_VERIFY(!QFileInfo::exists(m_home + QStringLiteral("/data/big.bak")));
    QCOMPARE(readAll(path), bytes);
}

void TstFtpUpload::failuresAreReportedAndKeepTheLocalFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("wrong password") << Fault::WrongPassword;
    QTest::newRow("server stopped") << Fault::ServerStopped;
    QTest::newRow("server accepts but never answers") << Fault::ServerHung;
}

void TstFtpUpload::failuresAreReportedAndKeepTheLocalFile()
{
    QFETCH(Fault, fault);
    QVERIFY(startServer());
    FtpTarget t = target();
    switch (fault) {
    case Fault::WrongPassword:
        t.password = QStringLiteral("wrong");
        break;
    case Fault::ServerStopped:
        // Killing the server and waiting leaves nothing listening on the port when the upload
        // connects.
        m_server->kill();
        QVERIFY(m_server->waitForFinished(10000));
        break;
    case Fault::ServerHung:
        // SIGSTOP freezes the server, which keeps its listening socket open but never answers, so
        // only the upload's timeouts can end the attempt.
        QCOMPARE(::kill(pid_t(m_server->processId()), SIGSTOP), 0);
        break;
    }
    const QByteArray bytes = pattern(50000, 5);
    const QString path = localFile(QStringLiteral("20260317.bak"), bytes);

    FtpUpload ftp(t);
    // Short timeouts, which the 20 s bound below relies on for the stopped and hung cases.
    ftp.setTimeouts(2, 2);
    QElapsedTimer clock;
    clock.start();
    const FtpResult result = ftp.upload(path);

    QCOMPARE(result.outcome, FtpResult::Outcome::Failed);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!result.detail.isEmpty());
    // Neither the configured password nor the wrong one tried may appear in the detail text.
    QVERIFY2(!result.detail.contains(QLatin1String(password)), qPrintable(result.detail));
    QVERIFY2(!result.detail.contains(QLatin1String("wrong")), qPrintable(result.detail));
    if (fault == Fault::WrongPassword)
        QVERIFY2(result.message.contains(QLatin1String("password")), qPrintable(result.message));
    // A dead server must not hold the backup up for long.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(readAll(path), bytes);
    // A failed upload must leave no file on the server.
    QVERIFY(!QFileInfo::exists(m_home + QStringLiteral("/data/20260317.bak")));
}

void TstFtpUpload::unreadableLocalFileIsReported()
{
    QVERIFY(startServer());
    // This path is never created; the server runs, so only reading the local file fails.
    const FtpResult result = FtpUpload(target()).upload(m_local + QStringLiteral("/missing.bak"));
    QCOMPARE(result.outcome, FtpResult::Outcome::Failed);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!QFileInfo::exists(m_home + QStringLiteral("/data/missing.bak")));
}

void TstFtpUpload::tlsRequiredButNotOfferedFails()
{
    QVERIFY(startServer());
    const QString path = localFile(QStringLiteral("plain.bak"), pattern(1000, 7));
    FtpTarget t = target();
    // The script's server uses the plain FTPHandler and offers no TLS, so requiring TLS must fail
    // before any file arrives.
    t.requireTls = true;
    const FtpResult result = FtpUpload(t).upload(path);
    QCOMPARE(result.outcome, FtpResult::Outcome::Failed);
    QVERIFY2(result.message.contains(QLatin1String("TLS")), qPrintable(result.message));
    QVERIFY(!QFileInfo::exists(m_home + QStringLiteral("/data/plain.bak")));
}

QTEST_GUILESS_MAIN(TstFtpUpload)
#include "tst_ftpupload.moc"
