// The backup at exit: with "Auto save on exit" the dated file is written
// before the connection closes, and the power-off (when asked for) comes
// after it; a failed backup asks whether to leave all the same.

#include "BackupSupport.h"

#include "core/data/Backup.h"
#include "gui/shell/StoreTopBar.h"

#include <QCheckBox>

using namespace BackupSupport;
using namespace OptionRows;

namespace {
// Compared word for word with MsgBox::shownTexts; which one is asked depends on the shutdown tick
// box.
const QString kExitQuestion = QStringLiteral("Are You Sure To EXIT program?");
const QString kShutdownQuestion =
    QStringLiteral("Are You Sure To EXIT program and shut the computer down?");
} // namespace

// Closes the main window and checks the backup it writes, and its order against the power-off.
class TestBackupExit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitWritesTheFileThenPowersOff_data();
    void exitWritesTheFileThenPowersOff();
    void withoutAutoSaveOnExitNothingIsWritten();
    void aFailedExitBackupAsksWhetherToLeave_data();
    void aFailedExitBackupAsksWhetherToLeave();

private:
    QString folder() const { return m_out.path() + QLatin1Char('/'); }
    std::unique_ptr<StoreFixture> m_f;
    QTemporaryDir m_out;
    // Whether the backup file was there when the power-off was asked for.
    QList<bool> m_fileAtPowerOff;
};

void TestBackupExit::initTestCase()
{
    // Lets message boxes return without a user, taking answers from the queue; an empty queue
    // gives no "Yes".
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestBackupExit::init()
{
    options().resetToDefaults();
    // Cleared here because the power-off hook appends to it.
    m_fileAtPowerOff.clear();
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(addAdministrator(*m_f));
    QVERIFY(m_f->start());
    logIn(m_f->window());
    // One company, so the exit backup has the plain dated name the hook looks for.
    m_f->window().topBar()->companyPanel()->hide(); // one company
    // Replaces the real power-off: records whether the file was already written and the connection
    // already closed, records the flags, and reports success.
    m_f->window().setPowerOff([this](int flags) {
        m_fileAtPowerOff << (QFile::exists(folder() + "20261210.bak") && !m_f->data().isOpen());
        m_f->powerOffs << flags;
        return true;
    });
    MsgBox::clearShown();
    for (const QString &name : filesIn(folder()))
        QFile::remove(folder() + name);
}

void TestBackupExit::cleanup()
{
    m_f.reset();
    options().resetToDefaults();
}

void TestBackupExit::exitWritesTheFileThenPowersOff_data()
{
    QTest::addColumn<bool>("shutDown");
    QTest::newRow("shutdown ticked") << true;
    QTest::newRow("shutdown not ticked") << false;
}

void TestBackupExit::exitWritesTheFileThenPowersOff()
{
    QFETCH(bool, shutDown);
    TStoreForm &w = m_f->window();
    // Daily backups off, so only the exit backup can write the file.
    setBackupOptions(folder(), false);
    QVERIFY(options().isOn(QString::fromLatin1(OptKey::AutoSaveExit))); // on by default
    w.shutdownBox()->setChecked(shutDown);
    // Answers the exit question; close() returns true only when the window really closed.
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(w.close());
    // Exactly one question: a successful backup adds no message of its own.
    QCOMPARE(MsgBox::shownTexts(), QStringList{shutDown ? kShutdownQuestion : kExitQuestion});

    const YearBackup::Result check = YearBackup::verify(folder() + "20261210.bak");
    QVERIFY2(check.ok, qPrintable(check.error));
    QCOMPARE(check.header.database, QStringLiteral("QarvelDATA2026"));
    QVERIFY(!m_f->data().isOpen());
    // The power-off runs once, and only when the tick box asks for it.
    QCOMPARE(m_f->powerOffs, shutDown ? QList<int>{12} : QList<int>{});
    QCOMPARE(m_fileAtPowerOff, shutDown ? QList<bool>{true} : QList<bool>{});
}

void TestBackupExit::withoutAutoSaveOnExitNothingIsWritten()
{
    setBackupOptions(folder(), false);
    // With this off, the same close writes nothing.
    options().setOn(QString::fromLatin1(OptKey::AutoSaveExit), false);
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(m_f->window().close());
    QVERIFY(filesIn(folder()).isEmpty());
}

void TestBackupExit::aFailedExitBackupAsksWhetherToLeave_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("leave all the same") << true;
    QTest::newRow("stay") << false;
}

void TestBackupExit::aFailedExitBackupAsksWhetherToLeave()
{
    QFETCH(bool, leave);
    TStoreForm &w = m_f->window();
    QFile blocker(folder() + "plain");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setBackupOptions(folder() + "plain/daily", false);
    w.shutdownBox()->setChecked(true);
    // The first "Yes" answers the exit question; the second, queued only when leaving, answers the
    // question about the failed backup.
    MsgBox::queueAnswer(QMessageBox::Yes);
    if (leave)
        MsgBox::queueAnswer(QMessageBox::Yes);
    // Unanswered, the question keeps the program running.
    QCOMPARE(w.close(), leave);
    const QStringList shown = MsgBox::shownTexts();
    // The exit question first, then the question about the failed backup.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(1).startsWith(QStringLiteral("The backup at exit failed:")),
             qPrintable(shown.at(1)));
    QVERIFY(shown.at(1).endsWith(QStringLiteral("Exit anyway?")));
    QCOMPARE(m_f->data().isOpen(), !leave);
    QCOMPARE(w.isVisible(), !leave);
    QCOMPARE(m_f->powerOffs, leave ? QList<int>{12} : QList<int>{});
    if (!leave) {
        // Still running as before: a second try that succeeds leaves.
        QVERIFY(QFile::remove(folder() + "plain"));
        // Cleared and answered again so the second close is judged on its own.
        MsgBox::clearShown();
        MsgBox::queueAnswer(QMessageBox::Yes);
        QVERIFY(w.close());
        QVERIFY(QFile::exists(folder() + "plain/daily/20261210.bak"));
        // Still a single power-off: the first close, which stayed, never called it.
        QCOMPARE(m_f->powerOffs, QList<int>{12});
    }
}

QTEST_MAIN(TestBackupExit)
#include "tst_backup_exit.moc"
