// Restoring the year database from a backup file through the menu action and
// the login window's button: a good file brings the backed-up data back after
// a restart; a damaged, newer or refused file, a declined question and a
// database held by another connection leave the current database as it was,
// open, and the program going on.

#include "../shell/UsersSupport.h"

#include "core/data/Backup.h"
#include "core/data/SchemaDef.h"
#include "gui/data/RestoreControl.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TRestoreForm.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The first question of every restore path; the tests compare shownTexts().first() to it exactly,
// so any change to its wording must be made here too.
const QString kQuestion = QStringLiteral("Are you sure to replace database from BAK file");
// Expected inside the last message whenever a restore is refused; it is checked with contains, so
// the message may carry a reason around it.
const QString kUnchanged = QStringLiteral("The current database was not changed.");
// An account of the test's own, marked in its note.
const QString kNameSql = QStringLiteral(R"(SELECT "AName" FROM "Address" WHERE "Note" = 'marker')");
// prepareYear uses this to rename the marked account to "After" once the backup holding "Before"
// exists. Which of the two names a later read returns shows which data is open.
const QString kSetNameSql =
    QStringLiteral(R"(UPDATE "Address" SET "AName" = ? WHERE "Note" = 'marker')");

// Gives an empty array when the file cannot be opened, so a missing file and an empty file read
// the same here.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written. Truncate drops whatever longer
// content the path held before.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Hex SHA-256 of the whole file. It is taken before and after a declined or refused restore to
// show that the database file on disk did not change by a single byte.
QByteArray fileDigest(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex();
}

} // namespace

// Each test builds its own StoreFixture through prepareYear, and cleanup drops it, so every data
// row starts from a fresh year, window and backup.
class TestRestore : public QObject
{
    Q_OBJECT
private slots:
    // Sets the variable once, before any fixture is made, so every window created later in the run
    // sees it.
    void initTestCase();
    // Releases the fixture after each test row, so the next prepareYear does not meet the previous
    // row's window or database.
    void cleanup();

    void goodBackupComesBackAfterTheRestart_data();
    void goodBackupComesBackAfterTheRestart();
    void declinedOrCancelledChangesNothing_data();
    void declinedOrCancelledChangesNothing();
    void refusedFileLeavesTheDatabaseOpenAndUnchanged_data();
    void refusedFileLeavesTheDatabaseOpenAndUnchanged();
    void databaseHeldByAnotherConnectionIsLeftAlone();
    void windowKeepsPaintingWhileTheFileIsChecked();
    void loginButtonRestoresTheLostYear_data();
    void loginButtonRestoresTheLostYear();
    void onlyAdministratorsRestore_data();
    void onlyAdministratorsRestore();
    void restoreWindowPutsTheReplacedYearBack();

private:
    // The year with "Before" in the test's account, its backup, then "After".
    void prepareYear();
    // A backup of year `year` with `name` in the test's account.
    QString backupOf(int year, const QString &name, const QString &file);
    // Reads the marked account's name in the given year, by default the fixture's own year.
    QString nameInYear(int year = StoreFixture::kYear);
    QAction *restoreAction() { return m_f->window().actions().action("RestoreAction"); }

    // Held by pointer so that prepareYear can rebuild it and cleanup can release it for each row.
    std::unique_ptr<StoreFixture> m_f;
    // Full path of good.bak, which holds the account as "Before". It is empty when the backup
    // could not be made.
    QString m_good;
};

void TestRestore::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestRestore::cleanup()
{
    m_f.reset();
}

// Opens the year on a connection of its own, inserts a marked account named `name`, and backs that
// year up into the data folder. It returns the full path, or an empty string if the open, the
// insert or the backup fails, so callers check isEmpty. For 2025 the marked row exists only in
// that year's file.
QString TestRestore::backupOf(int year, const QString &name, const QString &file)
{
    TDataFormSQL own;
    if (!own.OpenDB(m_f->yearParams(year))
        || !own.DoSqlNEW(QStringLiteral(R"(INSERT INTO "Address" ("AName", "Note") VALUES (?, ?))"),
                         {name, QStringLiteral("marker")}))
        return {};
    // The result's ok decides the return value, and its error text is logged so a failed setup
    // shows why.
    const YearBackup::Result made = YearBackup::backup(own, m_f->dataDir() + file);
    if (!made.ok)
        qWarning("backup: %s", qPrintable(made.error));
    return made.ok ? m_f->dataDir() + file : QString();
}

QString TestRestore::nameInYear(int year)
{
    return m_f->scalar(kNameSql, year).toString();
}

// The order matters: the backup is taken between the insert and the rename. good.bak therefore
// holds "Before" while the live year says "After", and a restore that worked reads "Before" back.
void TestRestore::prepareYear()
{
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    m_good = backupOf(StoreFixture::kYear, QStringLiteral("Before"), QStringLiteral("good.bak"));
    QVERIFY(!m_good.isEmpty());
    QVERIFY(m_f->exec(kSetNameSql, {QStringLiteral("After")}));
}

// For the other-year row, 2025's backup carries its own marked account "Year 2025", and that is
// the name the restored 2026 database must then show.
void TestRestore::goodBackupComesBackAfterTheRestart_data()
{
    QTest::addColumn<bool>("otherYear");
    QTest::addColumn<bool>("lost"); // the year's file went while the program ran
    QTest::addColumn<QString>("expected");
    QTest::newRow("the open year's own backup") << false << false << QStringLiteral("Before");
    QTest::newRow("another year's backup, confirmed")
        << true << false << QStringLiteral("Year 2025");
    QTest::newRow("no year open, its file lost") << false << true << QStringLiteral("Before");
}

// The restore is driven entirely through queued answers and a queued file name, which the message
// box and file chooser consume in the order they are asked.
void TestRestore::goodBackupComesBackAfterTheRestart()
{
    QFETCH(bool, otherYear);
    QFETCH(bool, lost);
    QFETCH(QString, expected);
    prepareYear();
    QString file = m_good;
    if (otherYear) {
        QVERIFY(m_f->createYear(2025));
        file = backupOf(2025, QStringLiteral("Year 2025"), QStringLiteral("2025.bak"));
        QVERIFY(!file.isEmpty());
    }
    QVERIFY(m_f->start());
    QVERIFY(restoreAction()->isEnabled()); // the automatic administrator
    // Closes the program's connection and deletes the year file, so the restore has to work with
    // no database open.
    if (lost) {
        m_f->data().CloseDB();
        QVERIFY(QFile::remove(m_f->yearParams().sqliteFile()));
    }

    MsgBox::clearShown();
    // The first Yes answers kQuestion. The second Yes, queued only for another year's backup,
    // answers the warning that the file belongs to a different database.
    MsgBox::queueAnswer(QMessageBox::Yes);
    if (otherYear)
        MsgBox::queueAnswer(QMessageBox::Yes); // the backup of another database
    FileDialogs::queueFileName(file);
    restoreAction()->trigger();

    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.first(), kQuestion);
    // The texts shown are the question, then for another year the warning, then the final message;
    // 2 or 3 in all.
    QCOMPARE(shown.size(), otherYear ? 3 : 2);
    if (otherYear) {
        // The warning must name both the backup's database and the open one.
        QVERIFY2(shown.at(1).contains(QStringLiteral("QarvelDATA2025")), qPrintable(shown.at(1)));
        QVERIFY2(shown.at(1).contains(QStringLiteral("QarvelDATA2026")), qPrintable(shown.at(1)));
    }
    QVERIFY2(shown.last().contains(QStringLiteral("restored")), qPrintable(shown.last()));
    // Zero left means every queued answer was used; a leftover would mean that an expected
    // question was never asked.
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    // The program starts again, once, and its window is gone meanwhile.
    QCOMPARE(m_f->launches.size(), 1);
    QVERIFY(!m_f->window().isVisible());
    QVERIFY(!m_f->window().findChild<TRestoreForm *>()->isVisible());

    // The new start opens the restored database.
    QVERIFY(m_f->start());
    QCOMPARE(m_f->data().scalar(kNameSql).toString(), expected);
    // The open year keeps its own database name even when the data came from 2025's backup.
    QCOMPARE(m_f->data().params().database, QStringLiteral("QarvelDATA2026"));
    if (otherYear)
        QCOMPARE(nameInYear(2025), expected); // the backed-up year itself is untouched
}

// In the first row No ends everything before the chooser. In the second, Yes followed by an empty
// file name stands for Cancel in the chooser. In the third, 2025's file is chosen and the warning
// about another database is answered No.
void TestRestore::declinedOrCancelledChangesNothing_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("otherYear");
    QTest::addColumn<bool>("chooserAsked");

    QTest::newRow("No to the first question") << QList<int>{QMessageBox::No} << false << false;
    QTest::newRow("file chooser cancelled") << QList<int>{QMessageBox::Yes} << false << true;
    QTest::newRow("another year's backup declined")
        << QList<int>{QMessageBox::Yes, QMessageBox::No} << true << true;
}

void TestRestore::declinedOrCancelledChangesNothing()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, otherYear);
    QFETCH(bool, chooserAsked);
    prepareYear();
    QString file = m_good;
    if (otherYear) {
        QVERIFY(m_f->createYear(2025));
        file = backupOf(2025, QStringLiteral("Year 2025"), QStringLiteral("2025.bak"));
    } else if (chooserAsked) {
        file.clear(); // the chooser's Cancel
    }
    QVERIFY(m_f->start());
    // Digest of the live file after start, compared at the end to show the file was never
    // rewritten.
    const QByteArray digest = fileDigest(m_f->yearParams().sqliteFile());

    for (int answer : answers)
        MsgBox::queueAnswer(QMessageBox::StandardButton(answer));
    if (chooserAsked)
        FileDialogs::queueFileName(file);
    restoreAction()->trigger();

    // For every row: all answers used, the chooser asked just as the row expects, no restart, the
    // window still shown, and the database open with "After".
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QCOMPARE(FileDialogs::askedCaptions().size(), chooserAsked ? 1 : 0);
    QVERIFY(m_f->launches.isEmpty());
    QVERIFY(m_f->window().isVisible());
    QVERIFY(m_f->data().isOpen());
    QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("After"));
    QCOMPARE(fileDigest(m_f->yearParams().sqliteFile()), digest);
    QVERIFY(!m_f->window().findChild<TRestoreForm *>()->isVisible());
}

void TestRestore::refusedFileLeavesTheDatabaseOpenAndUnchanged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason"); // a word of the core's reason
    // In each row the reason word must appear in the refusal message, case-insensitively.
    QTest::newRow("bit flipped") << QStringLiteral("flip") << QStringLiteral("checksum");
    QTest::newRow("truncated") << QStringLiteral("truncate") << QStringLiteral("incomplete");
    QTest::newRow("made by a newer version") << QStringLiteral("newer") << QStringLiteral("newer");
}

void TestRestore::refusedFileLeavesTheDatabaseOpenAndUnchanged()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    prepareYear();
    const QString file = m_f->dataDir() + QStringLiteral("bad.bak");
    // Raises SchemaVersion above the program's own, backs up, then sets it back. Only the backup
    // file carries the newer number, and the live year stays usable.
    if (damage == u"newer") {
        // A backup written by a program with a newer schema.
        TDataFormSQL own;
        QVERIFY(own.OpenDB(m_f->yearParams()));
        QVERIFY(own.DoSqlNEW(QStringLiteral(R"(UPDATE "SchemaVersion" SET "Version" = ?)"),
                             {Schema::currentVersion() + 1}));
        QVERIFY(YearBackup::backup(own, file).ok);
        QVERIFY(own.DoSqlNEW(QStringLiteral(R"(UPDATE "SchemaVersion" SET "Version" = ?)"),
                             {Schema::currentVersion()}));
    } else {
        QByteArray bytes = readAll(m_good);
        // XOR with 0x10 toggles one bit of the byte 3000 from the end, which should fail the
        // checksum; chop removes the last 4096 bytes, which should read as incomplete. Both need
        // good.bak to be longer than those offsets.
        if (damage == u"flip")
            bytes[bytes.size() - 3000] = char(bytes[bytes.size() - 3000] ^ 0x10);
        else
            bytes.chop(4096);
        QVERIFY(writeAll(file, bytes));
    }
    QVERIFY(m_f->start());
    const QByteArray digest = fileDigest(m_f->yearParams().sqliteFile());

    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(file);
    restoreAction()->trigger();

    const QStringList shown = MsgBox::shownTexts();
    // Two texts: the question and the refusal, with no restart message in between.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.last().contains(reason, Qt::CaseInsensitive), qPrintable(shown.last()));
    QVERIFY2(shown.last().contains(kUnchanged), qPrintable(shown.last()));
    QVERIFY(m_f->launches.isEmpty());
    QVERIFY(m_f->window().isVisible());
    QVERIFY(m_f->data().isOpen());
    QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("After"));
    QCOMPARE(fileDigest(m_f->yearParams().sqliteFile()), digest);
    QVERIFY(!m_f->window().findChild<TRestoreForm *>()->isVisible());
}

// A second TDataFormSQL on the same year file stands for another program holding it open; the
// restore must refuse with "in use" and leave both sides working.
void TestRestore::databaseHeldByAnotherConnectionIsLeftAlone()
{
    prepareYear();
    QVERIFY(m_f->start());
    // Another workstation's program, in the middle of its work.
    TDataFormSQL other;
    QVERIFY(other.OpenDB(m_f->yearParams()));
    QVERIFY(other.DoSqlNEW(QStringLiteral(R"(UPDATE "Address" SET "Telno1" = ? WHERE "ID" = 1)"),
                           {QStringLiteral("555")}));

    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(m_good);
    restoreAction()->trigger();

    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.last().contains(QStringLiteral("in use")), qPrintable(shown.last()));
    QVERIFY2(shown.last().contains(kUnchanged), qPrintable(shown.last()));
    QVERIFY(m_f->launches.isEmpty());
    // The program works on, on its own database opened again.
    QVERIFY(m_f->data().isOpen());
    QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("After"));
    QCOMPARE(other.scalar(kNameSql).toString(), QStringLiteral("After"));
    QVERIFY(m_f->data().DoSqlNEW(kSetNameSql, {QStringLiteral("Later")}));
}

// The zero-delay timer can only fire if the event loop runs while trigger() is still working.
// Seeing it with the form visible and in Checking shows the file check let the window handle
// events during that time.
void TestRestore::windowKeepsPaintingWhileTheFileIsChecked()
{
    prepareYear();
    QVERIFY(m_f->start());
    auto *form = m_f->window().findChild<TRestoreForm *>();
    QVERIFY(form);

    // Runs at the first moment the window handles its events again; with
    // the work done on the window's own thread that would be after it all.
    bool seen = false;
    bool visible = false;
    // Starts at Idle so that a timer which never fired cannot pass as Checking.
    TRestoreForm::Stage stage = TRestoreForm::Stage::Idle;
    QTimer::singleShot(0, this, [&] {
        seen = true;
        visible = form->isVisible();
        stage = form->stage();
    });
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(m_good);
    restoreAction()->trigger();

    QVERIFY(seen);
    QVERIFY(visible);
    QCOMPARE(stage, TRestoreForm::Stage::Checking);
    // The good file still finishes the restore and asks for one restart.
    QCOMPARE(m_f->launches.size(), 1);
}

void TestRestore::loginButtonRestoresTheLostYear_data()
{
    // In every lost row start() fails, and the login window comes up without an open database.
    QTest::addColumn<bool>("lost");    // the year database file is gone
    QTest::addColumn<QString>("file"); // "good", "bad" or "" (No to the question)
    QTest::newRow("lost year, good backup") << true << QStringLiteral("good");
    QTest::newRow("lost year, damaged backup") << true << QStringLiteral("bad");
    QTest::newRow("lost year, answered No") << true << QString();
    QTest::newRow("year without administrator, good backup") << false << QStringLiteral("good");
}

void TestRestore::loginButtonRestoresTheLostYear()
{
    QFETCH(bool, lost);
    QFETCH(QString, file);
    prepareYear();
    // Another year keeps the data folder from looking like a first start.
    QVERIFY(m_f->createYear(2025));
    const QString yearFile = m_f->yearParams().sqliteFile();
    if (lost)
        QVERIFY(QFile::remove(yearFile));
    QString chosen = m_good;
    if (file == u"bad") {
        QByteArray bytes = readAll(m_good);
        bytes.chop(4096);
        chosen = m_f->dataDir() + QStringLiteral("bad.bak");
        QVERIFY(writeAll(chosen, bytes));
    }
    // start() reports failure exactly when the year file was deleted.
    QCOMPARE(m_f->start(), !lost);
    TStoreForm &w = m_f->window();
    TLogInForm *login = w.loginForm();
    QVERIFY(login->isVisible());
    // The first-time panel is expected both for a lost year and for a year with no administrator,
    // since prepareYear adds no user.
    QVERIFY(login->firstTimePanelShowing());
    QCOMPARE(m_f->data().isOpen(), !lost);

    // The login window steps aside while the restore runs.
    // (Seen while the file is checked; a No ends before anything is checked.)
    bool loginHidden = false;
    if (!file.isEmpty())
        QTimer::singleShot(0, login, [&] { loginHidden = !login->isVisible(); });
    MsgBox::clearShown();
    MsgBox::queueAnswer(file.isEmpty() ? QMessageBox::No : QMessageBox::Yes);
    if (!file.isEmpty())
        FileDialogs::queueFileName(chosen);
    UsersSupport::click(login, "RestoreBtn");

    QCOMPARE(MsgBox::shownTexts().first(), kQuestion);
    if (file.isEmpty()) // asked over the main window, the login window being aside
        QCOMPARE(MsgBox::lastOwner(), static_cast<QWidget *>(&w));
    if (!file.isEmpty())
        QVERIFY(loginHidden);
    // A good file restarts once, and the new start reads "Before" from the restored year.
    if (file == u"good") {
        QCOMPARE(m_f->launches.size(), 1);
        QVERIFY(m_f->start());
        QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("Before"));
        return;
    }
    // Nothing changed: the login window is back with its panel.
    QVERIFY(m_f->launches.isEmpty());
    QVERIFY(login->isVisible());
    QVERIFY(login->firstTimePanelShowing());
    // The year file's presence is untouched: still missing when it was lost, and the bad file and
    // the No answer create nothing.
    QCOMPARE(QFileInfo::exists(yearFile), !lost);
    QVERIFY(!m_f->data().isOpen());
    if (file == u"bad")
        QVERIFY2(MsgBox::shownTexts().last().contains(kUnchanged),
                 qPrintable(MsgBox::shownTexts().last()));
}

// Both users are added to the same year; only the Administrator's login enables the restore
// action.
void TestRestore::onlyAdministratorsRestore_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("administrator") << QStringLiteral("boss") << true;
    QTest::newRow("clerk") << QStringLiteral("clerk") << false;
}

void TestRestore::onlyAdministratorsRestore()
{
    QFETCH(QString, user);
    QFETCH(bool, allowed);
    prepareYear();
    QVERIFY(UsersSupport::addUser(
        *m_f, {QStringLiteral("boss"), QStringLiteral("boss"), Users::Administrator}));
    QVERIFY(UsersSupport::addUser(
        *m_f, {QStringLiteral("clerk"), QStringLiteral("clerk"), Users::Normal}));
    QVERIFY(m_f->start());
    // Before anyone logs in, the action is disabled even for a year that has users.
    QVERIFY(!restoreAction()->isEnabled()); // nobody logged in
    UsersSupport::loginThroughWindow(m_f->window(), user, user);
    QVERIFY(m_f->window().sessionControl().isLoggedIn());
    QCOMPARE(restoreAction()->isEnabled(), allowed);

    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(m_good);
    restoreAction()->trigger();
    // QAction::trigger does nothing on a disabled action, so the clerk sees no question and no
    // restart, and the data stays "After".
    QCOMPARE(m_f->launches.size(), allowed ? 1 : 0);
    if (!allowed) {
        QVERIFY(MsgBox::shownTexts().isEmpty());
        QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("After"));
    }
}

// The first restore keeps a copy of the replaced year, and its message names it with
// "_before_restore_". The second restore offers that copy in the form's list, where the put-back
// button brings "After" back.
void TestRestore::restoreWindowPutsTheReplacedYearBack()
{
    prepareYear();
    QVERIFY(m_f->start());

    // A restore from the file: the year as it was ("After") is kept.
    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(m_good);
    restoreAction()->trigger();
    QVERIFY2(MsgBox::shownTexts().last().contains(QStringLiteral("_before_restore_")),
             qPrintable(MsgBox::shownTexts().last()));
    QVERIFY(m_f->start());
    QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("Before"));

    // The next restore offers it; putting it back asks first.
    TRestoreForm *form = m_f->window().findChild<TRestoreForm *>();
    QStringList offered;
    // Runs once the form is shown and handling events. It records the offered copies and clicks
    // put-back instead of choosing a file.
    QTimer::singleShot(0, form, [form, &offered] {
        auto *list = form->findChild<QListWidget *>(QStringLiteral("KeptLW"));
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        form->findChild<QPushButton *>(QStringLiteral("PutBackBtn"))->click();
    });
    MsgBox::clearShown();
    // Two Yes answers in order: the usual replace question, then the confirmation for putting the
    // copy back.
    MsgBox::queueAnswer(QMessageBox::Yes); // replace the database
    MsgBox::queueAnswer(QMessageBox::Yes); // put the copy back
    // Baselines taken after the first restore, which already counted one launch and one chooser
    // caption.
    const int launches = m_f->launches.size();
    const qsizetype asked = FileDialogs::askedCaptions().size();
    restoreAction()->trigger();
    QCOMPARE(offered.size(), 1);
    QVERIFY2(offered.first().startsWith(QStringLiteral("QarvelDATA2026 before restore ")),
             qPrintable(offered.first()));
    QCOMPARE(FileDialogs::askedCaptions().size(), asked); // no file asked for
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QVERIFY2(MsgBox::shownTexts().last().contains(QStringLiteral("put back")),
             qPrintable(MsgBox::shownTexts().join(u'|')));
    QCOMPARE(m_f->launches.size(), launches + 1);
    QVERIFY(m_f->start());
    QCOMPARE(m_f->data().scalar(kNameSql).toString(), QStringLiteral("After"));
}

QTEST_MAIN(TestRestore)
#include "tst_restore.moc"
