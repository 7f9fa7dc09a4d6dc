// The copy of every backup to the FTP server (a real one on 127.0.0.1): a
// success and a failure are told on the status bar, the local backup stays
// whatever happens, the cancel button shows only during a copy, and the
// exit waits for the copy before the power-off.

#include "BackupSupport.h"

#include "core/data/Backup.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/WaitPanel.h"

#include <QCheckBox>

using namespace BackupSupport;
using namespace OptionRows;

// Runs backups against a fresh local FTP server and checks the copy, its cancel button and the
// status bar.
class TestBackupFtp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void manualBackupIsCopiedAndToldOnTheStatusBar();
    void aRefusedCopyIsToldAndTheLocalFileStays();
    void cancelButtonStopsTheCopyAndTheLocalFileStays();
    void withoutAPasswordNothingIsCopied();
    void exitWaitsForTheCopyBeforeThePowerOff();

private:
    // The queued name is taken by the save dialog the action opens, so the backup runs with no
    // user.
    void backUpTo(const QString &path)
    {
        FileDialogs::queueFileName(path);
        m_f->window().actions()["BackupAction"]->trigger();
    }
    QString folder() const { return m_out.path() + QLatin1Char('/'); }

    std::unique_ptr<StoreFixture> m_f;
    // A new server for every test, so each starts with an empty home folder and a new port.
    std::unique_ptr<FtpServer> m_ftp;
    QTemporaryDir m_out;
};

void TestBackupFtp::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
    // Skips every test when the server cannot run.
    if (!FtpServer::available())
        QSKIP("/usr/bin/python3 has no pyftpdlib: no FTP server to test against");
}

void TestBackupFtp::init()
{
    options().resetToDefaults();
    // The server comes first because configure() needs the port it prints.
    m_ftp = std::make_unique<FtpServer>();
    QVERIFY(m_ftp->start());
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(addAdministrator(*m_f));
    QVERIFY(m_f->start());
    logIn(m_f->window());
    MsgBox::clearShown();
    for (const QString &name : filesIn(folder()))
        QFile::remove(folder() + name);
}

void TestBackupFtp::cleanup()
{
    m_f.reset();
    m_ftp.reset();
    options().resetToDefaults();
}

void TestBackupFtp::manualBackupIsCopiedAndToldOnTheStatusBar()
{
    TStoreForm &w = m_f->window();
    m_ftp->configure();
    QPushButton *cancel = w.findChild<QPushButton *>(QStringLiteral("FTBCancelBtn"));
    QVERIFY(cancel);
    QVERIFY(cancel->isHidden());

    backUpTo(folder() + "shop.bak");
    // The copy runs on: the cancel button is there while it does.
    QVERIFY(control(w)->isCopying());
    QVERIFY(!cancel->isHidden());
    // Keeps the event loop running for up to a minute until the copy ends.
    QTRY_VERIFY_WITH_TIMEOUT(!control(w)->isCopying(), 60000);

    QCOMPARE(statusText(w), QStringLiteral("Copied to FTP: shop.bak"));
    QVERIFY(cancel->isHidden());
    const QByteArray local = contents(folder() + "shop.bak");
    QVERIFY(!local.isEmpty());
    // The server holds the same bytes as the local file.
    QCOMPARE(contents(m_ftp->remoteFile("shop.bak")), local);
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TestBackupFtp::aRefusedCopyIsToldAndTheLocalFileStays()
{
    TStoreForm &w = m_f->window();
    // The server refuses this login, so the copy fails after the local backup is written.
    m_ftp->configure(QStringLiteral("wrong"));
    backUpTo(folder() + "shop.bak");
    QTRY_VERIFY_WITH_TIMEOUT(!control(w)->isCopying(), 60000);

    QVERIFY2(statusText(w).startsWith(QStringLiteral("FTP copy failed: shop.bak - ")),
             qPrintable(statusText(w)));
    QVERIFY(statusText(w).contains(QStringLiteral("password")));
    QVERIFY(!statusText(w).contains(QStringLiteral("wrong"))); // never the password itself
    QVERIFY(YearBackup::verify(folder() + "shop.bak").ok);
    // A refused login leaves nothing on the server.
    QVERIFY(!QFile::exists(m_ftp->remoteFile("shop.bak")));
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("FTBCancelBtn"))->isHidden());
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TestBackupFtp::cancelButtonStopsTheCopyAndTheLocalFileStays()
{
    TStoreForm &w = m_f->window();
    m_ftp->configure();
    backUpTo(folder() + "shop.bak");
    auto *cancel = w.findChild<QPushButton *>(QStringLiteral("FTBCancelBtn"));
    QVERIFY(!cancel->isHidden());
    // Clicked while the copy runs; the local file must survive the cancel.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!control(w)->isCopying(), 60000);

    QCOMPARE(statusText(w),
             QStringLiteral("FTP copy cancelled: shop.bak (the local backup stays)"));
    QVERIFY(cancel->isHidden());
    QVERIFY(!QFile::exists(m_ftp->remoteFile("shop.bak")));
    QVERIFY(YearBackup::verify(folder() + "shop.bak").ok);
}

void TestBackupFtp::withoutAPasswordNothingIsCopied()
{
    TStoreForm &w = m_f->window();
    // An empty password means no copy is started at all: isCopying is false right away and the
    // status bar says nothing of FTP.
    m_ftp->configure(QString());
    backUpTo(folder() + "shop.bak");
    QVERIFY(!control(w)->isCopying());
    QVERIFY(YearBackup::verify(folder() + "shop.bak").ok);
    QVERIFY(!statusText(w).contains(QStringLiteral("FTP")));
}

void TestBackupFtp::exitWaitsForTheCopyBeforeThePowerOff()
{
    TStoreForm &w = m_f->window();
    w.topBar()->companyPanel()->hide(); // one company
    m_ftp->configure();
    setBackupOptions(folder(), false);
    const QString local = folder() + "20261210.bak";
    QByteArray remoteAtPowerOff;
    // Reads the server's copy at power-off time; matching the local file proves the copy finished
    // before the power-off.
    w.setPowerOff([&](int) {
        remoteAtPowerOff = contents(m_ftp->remoteFile("20261210.bak"));
        return true;
    });
    w.shutdownBox()->setChecked(true);
    MsgBox::queueAnswer(QMessageBox::Yes);
    // close() returns only after the copy has ended, so nothing is still copying afterwards.
    QVERIFY(w.close());
    QVERIFY(!control(w)->isCopying());
    const QByteArray written = contents(local);
    QVERIFY(!written.isEmpty());
    QCOMPARE(remoteAtPowerOff, written);
}

QTEST_MAIN(TestBackupFtp)
#include "tst_backup_ftp.moc"
