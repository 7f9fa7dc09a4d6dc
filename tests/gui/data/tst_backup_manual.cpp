// The Backup action: a backup of the open year to the file the user names,
// one that the restore accepts, and a clear message when it cannot be made.

#include "BackupSupport.h"

#include "core/data/Backup.h"
#include "gui/shell/WaitPanel.h"

using namespace BackupSupport;
using namespace OptionRows;

// Each test runs against a fresh year built by init, with an administrator logged in and the
// output folder emptied, and starts the backup only through the window's action.
class TestBackupManual : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionWritesAFileTheRestoreAccepts_data();
    void actionWritesAFileTheRestoreAccepts();
    void cancelledDialogWritesNothing();
    void aFileThatCannotBeWrittenIsTold();

private:
    // The action is looked up by its key in the window's action map on every call. It therefore
    // always belongs to the current fixture's window, never to one that cleanup has destroyed.
    QAction *backupAction() { return m_f->window().actions()["BackupAction"]; }
    std::unique_ptr<StoreFixture> m_f;
    // One temporary folder serves the whole run and outlives every fixture. That is why init
    // removes whatever an earlier test wrote there before the next test checks for files.
    QTemporaryDir m_out;
};

void TestBackupManual::initTestCase()
{
    // Set once, before init builds the first fixture, so every window created afterwards sees the
    // variable.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestBackupManual::init()
{
    // Options are reset before the fixture starts, so settings left by the previous test cannot
    // change how this one starts.
    options().resetToDefaults();
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(addAdministrator(*m_f));
    QVERIFY(m_f->start());
    logIn(m_f->window());
    // Messages from starting and logging in are cleared here, so the checks on shown texts count
    // only what the backup action showed.
    MsgBox::clearShown();
    for (const QString &name : filesIn(m_out.path()))
        QFile::remove(m_out.filePath(name));
}

void TestBackupManual::cleanup()
{
    // The fixture is destroyed before the options are reset, so options it changes while closing
    // are undone as well.
    m_f.reset();
    options().resetToDefaults();
}

void TestBackupManual::actionWritesAFileTheRestoreAccepts_data()
{
    // typed is the name the file dialog hands back; written is the file the backup is expected to
    // produce from it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("with .bak") << "shop.bak"
                               << "shop.bak";
    // A name without an extension gets one: when "monday" is typed, the file checked for is
    // "monday.bak".
    QTest::newRow("the extension added") << "monday"
                                         << "monday.bak";
}

void TestBackupManual::actionWritesAFileTheRestoreAccepts()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // Something of this year that the file must carry.
    QVERIFY(m_f->exec(QStringLiteral("INSERT INTO \"Diary\" (\"Note\") VALUES (?)"),
                      {QStringLiteral("backup me")}));
    QVERIFY(backupAction()->isEnabled());
    // The name must be queued before the trigger, because the action asks the file dialog for it
    // while trigger() runs.
    FileDialogs::queueFileName(m_out.filePath(typed));
    backupAction()->trigger();

    // On failure the shown messages are joined with '|' into the failure text, so the refusal
    // appears in the test log.
    QVERIFY2(MsgBox::shownTexts().isEmpty(), qPrintable(MsgBox::shownTexts().join(u'|')));
    const QString file = m_out.filePath(written);
    const YearBackup::Result check = YearBackup::verify(file);
    QVERIFY2(check.ok, qPrintable(check.error));
    // The file's header must name the open year's database, not merely be readable.
    QCOMPARE(check.header.database, m_f->data().params().database);
    QVERIFY(m_f->data().isOpen());
    // After the backup the year is still open and no wait panel is left showing.
    QVERIFY(!m_f->window().waitPanel()->isVisible());
    QVERIFY(statusText(m_f->window()).contains(written));

    // Restored under another name, the row is there.
    ConnectionParams copy = m_f->yearParams();
    // A name other than the open year's, so the restore does not target the database the fixture
    // still has open.
    copy.database = QStringLiteral("QarvelDATA1999");
    const YearBackup::Result restored = YearBackup::restore(copy, file);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    TDataFormSQL other;
    QVERIFY(other.OpenDB(copy));
    // Exactly one matching row: the row inserted above, carried through the file into the copy.
    QCOMPARE(other
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM \"Diary\" WHERE \"Note\" = ?"),
                         {QStringLiteral("backup me")})
                 .toInt(),
             1);
}

void TestBackupManual::cancelledDialogWritesNothing()
{
    // An empty queued name is what the dialog gives back when it is cancelled.
    FileDialogs::queueFileName(QString());
    backupAction()->trigger();
    // The dialog was asked exactly once, under the caption "Backup". After the cancel nothing was
    // shown and no file was written.
    QCOMPARE(FileDialogs::askedCaptions(), QStringList{QStringLiteral("Backup")});
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QVERIFY(filesIn(m_out.path()).isEmpty());
}

void TestBackupManual::aFileThatCannotBeWrittenIsTold()
{
    // The folders below the temporary directory do not exist, so the file cannot be created there.
    const QString path = m_out.filePath(QStringLiteral("no/such/folder/shop.bak"));
    FileDialogs::queueFileName(path);
    backupAction()->trigger();
    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.size(), 1);
    // The single message must start with the fixed prefix, then the full path, then a newline.
    QVERIFY2(shown.first().startsWith(QStringLiteral("Copy Error : ") + path + u'\n'),
             qPrintable(shown.first()));
    // The reason follows the path.
    QVERIFY(shown.first().size() > (QStringLiteral("Copy Error : ") + path + u'\n').size());
    // A failed backup leaves no partial file, and the open year and the wait panel are as they
    // were before.
    QVERIFY(!QFile::exists(path));
    QVERIFY(m_f->data().isOpen());
    QVERIFY(!m_f->window().waitPanel()->isVisible());
}

QTEST_MAIN(TestBackupManual)
#include "tst_backup_manual.moc"
