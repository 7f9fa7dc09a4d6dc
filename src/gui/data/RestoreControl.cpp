/*
 * Restores the year database. It asks for confirmation, then offers a choice between a kept copy
 * and a backup file. A chosen file is checked on a worker thread, and the replacement goes through
 * replace(), which closes the program's connection and then either restarts the program or reopens
 * the database it had before. runAside runs each long step on a QThread while a local event loop
 * keeps the window painting. Because that loop dispatches events, m_running refuses a second
 * restore while one is under way. The success path and failed() both leave the restore window idle
 * and hidden.
 */
#include "gui/data/RestoreControl.h"

#include "core/data/Backup.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TRestoreForm.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/TStoreForm.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <memory>

namespace {

// Runs work on a thread of its own; the window keeps painting (and the
// restore window's gauge moving) until it is done.
YearBackup::Result runAside(const std::function<YearBackup::Result()> &work)
{
    // The worker writes result, and it is read here only after wait(), so both reference captures
    // stay valid for the thread's whole life.
    YearBackup::Result result;
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&result, &work] { result = work(); }));
    // The connection is queued, so the quit is posted to this thread. If the work ends before
    // exec() starts, the event waits in the queue and still ends the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    thread->start();
    loop.exec();
    // finished is emitted while the thread is still winding down. wait() makes sure it has ended
    // before the unique_ptr deletes the QThread.
    thread->wait();
    return result;
}

// Where the open dialog starts: the folder of the daily backups when there
// is one, else the data folder.
QString backupFolder()
{
    // An empty setting, or a path that is not an existing folder, falls back to the data folder.
    const QString folder = options().text(QString::fromLatin1(OptKey::AutoSavePath)).trimmed();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return appState().AppDir;
}

} // namespace

// The window is the QObject parent and so owns the control; installRestore hands it back with no
// other owner.
RestoreControl::RestoreControl(TStoreForm &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("RestoreControl"));
    m_form = new TRestoreForm(&window);

    StoreActions &actions = window.actions();
    QAction *restore = actions.action(QStringLiteral("RestoreAction"));
    actions.markReady(restore);
    // Replacing the year database is an administrator's work.
    actions.setAllowed(restore, false);
    connect(restore, &QAction::triggered, this, [this] { RestoreActionExecute(); });
    // applyRights runs on every login and logout, so the action is enabled only while an
    // administrator session is logged in.
    connect(&window.session(), &Session::loggedIn, this, &RestoreControl::applyRights);
    connect(&window.session(), &Session::loggedOut, this, &RestoreControl::applyRights);

    // RestoreBtnClick makes no session or rights check, unlike RestoreActionExecute.
    connect(window.loginForm(), &TLogInForm::restoreRequested, this, [this] { RestoreBtnClick(); });
}

RestoreControl::~RestoreControl() = default;

void RestoreControl::applyRights()
{
    const Session &session = m_window.session();
    m_window.actions().setAllowed(m_window.actions().action(QStringLiteral("RestoreAction")),
                                  session.isLoggedIn() && appState().IsAdminSession);
}

RestoreControl::Outcome RestoreControl::RestoreActionExecute()
{
    // This applies the same rule as applyRights at the moment the restore runs. Without a
    // logged-in administrator session nothing is asked and the result is Cancelled.
    if (!m_window.session().isLoggedIn() || !appState().IsAdminSession)
        return Outcome::Cancelled;
    return restoreFromFile(&m_window);
}

RestoreControl::Outcome RestoreControl::RestoreBtnClick()
{
    TLogInForm *login = m_window.loginForm();
    login->hide();
    const Outcome outcome = restoreFromFile(&m_window);
    // Only Restored is followed by a restart, so only then does the login window stay hidden. A
    // cancel or a failure shows it again.
    if (outcome != Outcome::Restored)
        login->present();
    return outcome;
}

RestoreControl::Outcome RestoreControl::restoreFromFile(QWidget *parent)
{
    // runAside's event loop dispatches events while work runs, so the action or the login button
    // could ask again. A second request returns Cancelled at once.
    if (m_running)
        return Outcome::Cancelled;
    m_running = true;
    // Clears the flag on every return, the early ones below included.
    const auto done = qScopeGuard([this] { m_running = false; });

    // The default button is No, so pressing Enter alone replaces nothing.
    if (!MsgBox::confirm(parent, tr("Are you sure to replace database from BAK file"),
                         QMessageBox::No))
        return Outcome::Cancelled;

    // The database of the settings window: the open year, or the one the
    // program could not open.
    TDbOptionsForm *settings = m_window.dbOptionsForm();
    // This name is what the restore will replace. An empty one stops here, before the connection
    // is touched.
    const QString name = settings->databaseName();
    if (name.isEmpty()) {
        MsgBox::error(parent, tr("No database is named in the database options."));
        return Outcome::Cancelled;
    }
    const ConnectionParams target = settings->settings().params(appState().AppDir, name);

    // Earlier restores kept the database as it was: one of those copies
    // may go back instead of a file.
    const QList<YearBackup::KeptCopy> copies = YearBackup::keptCopies(target);
    // The chooser appears only when kept copies exist; otherwise the file dialog follows directly.
    if (!copies.isEmpty()) {
        QStringList labels;
        for (const YearBackup::KeptCopy &copy : copies)
            labels << copy.label();
        int chosen = -1;
        switch (m_form->chooseSource(name, labels, YearBackup::kKeptCopies, &chosen)) {
        case TRestoreForm::Choice::Cancel:
            return Outcome::Cancelled;
        case TRestoreForm::Choice::PutBack:
            // labels was built in the same order as copies, so the chosen index picks matching
            // entries from both lists.
            return putBack(parent, target, copies.at(chosen).name, labels.at(chosen));
        case TRestoreForm::Choice::FromFile:
            break;
        }
    }

    const QString file = FileDialogs::openFileName(parent, tr("Restore Database"), backupFolder(),
                                                   QStringLiteral("*.bak (*.bak)"));
    if (file.isEmpty())
        return Outcome::Cancelled;

    m_form->begin(QDir::toNativeSeparators(file), name);
    // Only the file is read here. The database stays open and unchanged until replace() runs.
    const YearBackup::Result checked = runAside([file] { return YearBackup::verify(file); });
    if (!checked.ok)
        return failed(parent, checked.error);
    const QString inFile = checked.header.database;
    // An empty database name in the header skips the question. Names that differ only in case,
    // such as Year2023 and YEAR2023, count as the same.
    if (!inFile.isEmpty() && inFile.compare(name, Qt::CaseInsensitive) != 0) {
        const QString question = tr("The backup file holds the database %1, not %2.\n"
                                    "Do you want to put it in place of %2?")
                                     .arg(inFile, name);
        // Answering No leaves the form idle and hidden, as failed() does, but shows no error.
        if (!MsgBox::confirm(m_form, question, QMessageBox::No)) {
            m_form->setStage(TRestoreForm::Stage::Idle);
            m_form->hide();
            return Outcome::Cancelled;
        }
    }

    // The message is built now, and replace() shows it only when the work succeeds.
    return replace(
        parent, [target, file] { return YearBackup::restore(target, file); },
        tr("The database %1 was restored from %2.").arg(name, QDir::toNativeSeparators(file)));
}

RestoreControl::Outcome RestoreControl::putBack(QWidget *parent, const ConnectionParams &target,
                                                const QString &copy, const QString &label)
{
    const QString question = tr("Put %1 back in place of %2?\n"
                                "The database as it is now is kept as a copy in turn.")
                                 .arg(label, target.database);
    if (!MsgBox::confirm(parent, question, QMessageBox::No))
        return Outcome::Cancelled;
    m_form->beginPutBack(label, target.database);
    return replace(
        parent, [target, copy] { return YearBackup::putBack(target, copy); },
        tr("%1 was put back as %2.").arg(label, target.database));
}

RestoreControl::Outcome RestoreControl::replace(QWidget *parent,
                                                const std::function<YearBackup::Result()> &work,
                                                const QString &doneText)
{
    // Our own connection would hold the database: it closes, and opens
    // again on the unchanged database if the restore fails.
    TDataFormSQL &data = m_window.data();
    // Both are remembered before closing, so a failed restore can reopen the same connection that
    // was in use.
    const bool wasOpen = data.isOpen();
    const ConnectionParams previous = data.params();
    data.CloseDB();
    m_form->setStage(TRestoreForm::Stage::Restoring);
    const YearBackup::Result restored = runAside(work);
    if (!restored.ok) {
        const Outcome outcome = failed(parent, restored.error);
        // When no database was open before, nothing is reopened.
        if (!wasOpen)
            return outcome;
        if (data.OpenDB(previous)) {
            // The lists of the page in front stopped reading when the
            // connection closed.
            m_window.GoTab(m_window.currentPage());
        } else {
            // If even the old database cannot be opened, the login window shows its first-time
            // panel.
            MsgBox::error(parent,
                          tr("The database %1 could not be opened again:\n%2")
                              .arg(previous.database, data.lastErrorText()));
            // As after any failed connection: the settings or a restore.
            m_window.loginForm()->showFirstTimePanel();
            m_window.loginForm()->present();
        }
        return outcome;
    }

    m_form->setStage(TRestoreForm::Stage::Restored);
    QString text = doneText;
    // keptCopy is empty when the work kept no copy, and then the note is left out.
    if (!restored.keptCopy.isEmpty())
        text += u'\n'
            + tr("The database as it was is kept as %1; the last %2 copies are kept and the "
                 "restore window can put them back.")
                  .arg(restored.keptCopy)
                  .arg(YearBackup::kKeptCopies);
    text += u'\n' + tr("The program starts again.");
    MsgBox::information(m_form, text);
    m_form->setStage(TRestoreForm::Stage::Idle);
    m_form->hide();
    // The new start opens the restored database, upgrades it if it is
    // older and loads its options.
    m_window.restart();
    return Outcome::Restored;
}

RestoreControl::Outcome RestoreControl::failed(QWidget *parent, const QString &reason)
{
    m_form->setStage(TRestoreForm::Stage::Failed);
    // The error appears over the restore window when it is shown, otherwise over the caller's
    // window.
    MsgBox::error(m_form->isVisible() ? static_cast<QWidget *>(m_form) : parent,
                  tr("The backup file cannot be restored:\n%1\n\n"
                     "The current database was not changed.")
                      .arg(reason));
    // Returning to Idle and hiding means the next restore starts from a clean form.
    m_form->setStage(TRestoreForm::Stage::Idle);
    m_form->hide();
    return Outcome::Failed;
}

RestoreControl *installRestore(TStoreForm &window)
{
    return new RestoreControl(window);
}
