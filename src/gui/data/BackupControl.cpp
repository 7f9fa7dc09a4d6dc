/*
 * Runs database backups for the main window: a manual backup to a chosen file, a daily full backup
 * checked on a timer tick, and an optional backup at exit. Each saved file may then be copied to
 * FTP. m_busy keeps the local backups from overlapping, while FTP copies run one at a time on a
 * worker thread fed from m_queue, sending progress back to the GUI thread through queued calls.
 * Results are shown in a status-bar label; only manual backup errors and the exit question use
 * message boxes. installBackup creates the object, wires the menu action, option changes and exit
 * step, and applies the options once.
 */
#include "gui/data/BackupControl.h"

#include "core/data/BackupSchedule.h"
#include "core/data/FullBackup.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Companies.h"
#include "core/shell/Options.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/WaitPanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// The tick only checks whether the daily backup is due, so a start can come up to about 55 seconds
// after the configured time.
constexpr int kTickMs = 55 * 1000;
// The gauge of the wait panel outside a copy.
constexpr int kGaugeMax = 100;

// Option keys are plain Latin-1 strings.
QString opt(const char *key)
{
    return QString::fromLatin1(key);
}

} // namespace

BackupControl::BackupControl(TStoreForm &window, TDataFormSQL &data)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
{
    setObjectName(QStringLiteral("BackupControl"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("AutoSaveTimer"));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &BackupControl::AutoSaveTimerTimer);

    WaitPanel *panel = window.waitPanel();
    // The Cancel button lives in the wait panel's layout, hidden until an FTP copy runs.
    m_cancel = new QPushButton(tr("Cancel"), panel);
    m_cancel->setObjectName(QStringLiteral("FTBCancelBtn"));
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    // The button belongs to no form with retranslateUi, so its text is reset through this object's
    // event filter on a language change.
    m_cancel->installEventFilter(this);
    if (auto *box = qobject_cast<QBoxLayout *>(panel->layout()))
        box->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &BackupControl::FTBCancelBtnClick);

    m_status = new QLabel(window.statusBar());
    m_status->setObjectName(QStringLiteral("BackupStatusLB"));
    window.statusBar()->addPermanentWidget(m_status);
}

BackupControl::~BackupControl()
{
    // The worker reports to this object: it ends before this object does.
    if (m_thread) {
        // Cancel is asked for before the wait, so the destructor does not sit through a whole
        // upload.
        m_ftp->cancel();
        m_thread->wait();
    }
}

bool BackupControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cancel && event->type() == QEvent::LanguageChange)
        m_cancel->setText(tr("Cancel"));
    return QObject::eventFilter(watched, event);
}

void BackupControl::applyOptions()
{
    if (options().isOn(opt(OptKey::AutoSave))) {
        // QTimer::start restarts a running timer, so it is only called when stopped; applying
        // options again then keeps the running count.
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
}

bool BackupControl::multiCompany() const
{
    // Several companies are assumed whenever the top bar shows its company panel.
    return !m_window.topBar()->companyPanel()->isHidden();
}

void BackupControl::tell(const QString &text)
{
    m_status->setText(text);
    m_status->setToolTip(text);
}

// -- manual backup -------------------------------------------------------

void BackupControl::BackupActionClick()
{
    // Ignored while another backup runs or when no database is open.
    if (m_busy || !m_data.isOpen())
        return;
    const QString database = m_data.params().database;
    // The suggested name is the backup folder, the database name, "-" and today's date as
    // yyyyMMdd, then ".bak".
    const QString suggested = FullBackup::folder(options().text(opt(OptKey::AutoSavePath)))
        + database + Clock::today().toString(QStringLiteral("-yyyyMMdd")) + QStringLiteral(".bak");
    QString path =
        FileDialogs::saveFileName(&m_window, tr("Backup"), suggested, QStringLiteral("*.bak"));
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".bak": "year" becomes "year.bak", while "year.zip" stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bak");

    // The backup runs on this thread; m_busy keeps the timer and exit backups out until it ends.
    m_busy = true;
    WaitPanel *panel = m_window.waitPanel();
    panel->step(tr("Wait"));
    const YearBackup::Result result = YearBackup::backup(m_data, path);
    panel->finish();
    m_busy = false;
    if (!result.ok) {
        MsgBox::error(&m_window,
                      tr("Copy Error : ") + QDir::toNativeSeparators(path) + QLatin1Char('\n')
                          + result.error);
        return;
    }
    tell(tr("Backup saved: %1").arg(QDir::toNativeSeparators(path)));
    // The FTP copy is queued only after a successful local backup.
    BackupToFTP(path);
}

// -- daily and full backup -----------------------------------------------

void BackupControl::AutoSaveTimerTimer()
{
    // A tick does nothing while another backup runs, with no database open, or inside an open
    // transaction.
    if (m_busy || !m_data.isOpen() || m_data.transactionDepth() > 0)
        return;
    if (!options().isOn(opt(OptKey::AutoSave)))
        return;
    const QString atText = options().text(opt(OptKey::AutoSaveTime)).trimmed();
    // Both "9:30:00" and "9:30" are accepted; any other text means no daily backup.
    QTime at = QTime::fromString(atText, QStringLiteral("H:mm:ss"));
    if (!at.isValid())
        at = QTime::fromString(atText, QStringLiteral("H:mm"));
    const QDateTime now = Clock::now();
    // The last successful daily time is passed so the schedule can tell whether today's backup is
    // already made.
    if (!at.isValid() || !BackupSchedule::isDue(at, now, m_lastDaily))
        return;
    if (SaveAllData()) {
        m_lastDaily = now;
    } else {
        // Not made: the next tick inside the window tries again. The till
        // is never stopped by a box; the status bar tells it.
        tell(tr("Daily backup failed: %1").arg(m_lastFailures.join(QStringLiteral("; "))));
    }
}

bool BackupControl::SaveAllData()
{
    // Cleared first so callers read only this run's failures; a busy return gives false with an
    // empty list.
    m_lastFailures.clear();
    if (m_busy)
        return false;
    if (!m_data.isOpen()) {
        m_lastFailures << tr("No database is open.");
        return false;
    }
    m_busy = true;
    const QString configured = options().text(opt(OptKey::AutoSavePath));
    const QString folder = FullBackup::folder(configured);
    const QDate day = Clock::today();
    WaitPanel *panel = m_window.waitPanel();
    const auto step = [panel](const QString &) { panel->step(tr("Wait")); };

    QStringList prefixes;
    const bool multi = multiCompany();
    FullBackup::Outcome outcome;
    // With several companies each company's prefix is saved, plus the open data prefix when it is
    // not in the list, compared without case.
    if (multi) {
        for (const Company &company : Companies::all())
            prefixes << company.prefix;
        // A company set up under a prefix of its own is saved as well.
        const QString open = appState().DataPrefix;
        if (!open.isEmpty() && !prefixes.contains(open, Qt::CaseInsensitive))
            prefixes << open;
        outcome = FullBackup::backupCompanies(m_data, prefixes, folder, day, step);
    } else {
        outcome = FullBackup::backupOpen(m_data, folder, day, step);
    }
    panel->finish();
    m_busy = false;

    // The oldest daily files of each company saved go once the new ones
    // are there.
    const int keep = options().number(opt(OptKey::AutoSaveKeep), BackupSchedule::DefaultKeep);
    QStringList pruneFailed;
    for (const FullBackup::Copy &copy : std::as_const(outcome.copies))
        if (copy.result.ok)
            pruneFailed << BackupSchedule::prune(FullBackup::namePrefix(folder, copy.prefix),
                                                 std::max(1, keep))
                               .failed;

    m_lastFailures = outcome.failures();
    // With several companies, no error and no copies, nothing was saved, which is counted as a
    // failure.
    if (multi && outcome.error.isEmpty() && outcome.copies.isEmpty())
        m_lastFailures << tr("No company has a year database to save.");
    // Every file made is queued for FTP, even when another copy failed and false is returned.
    for (const QString &file : outcome.files())
        BackupToFTP(file);
    if (!m_lastFailures.isEmpty())
        return false;
    QStringList names;
    for (const QString &file : outcome.files())
        names << QFileInfo(file).fileName();
    QString note = tr("Backup saved: %1").arg(names.join(QStringLiteral(", ")));
    // Files that could not be pruned are noted but do not make the backup count as failed.
    if (!pruneFailed.isEmpty())
        note += QLatin1Char(' ')
            + tr("(old backups that could not be deleted: %1)")
                  .arg(pruneFailed.join(QStringLiteral(", ")));
    tell(note);
    return true;
}

// -- exit ------------------------------------------------------------------

bool BackupControl::exitStep()
{
    // The timer is stopped so no daily backup starts while the program closes; if exit is refused
    // it is started again from the options.
    m_timer->stop();
    if (options().isOn(opt(OptKey::AutoSaveExit)) && m_data.isOpen() && !SaveAllData()) {
        const QString question = tr("The backup at exit failed:\n%1\n\nExit anyway?")
                                     .arg(m_lastFailures.join(QLatin1Char('\n')));
        // No is the default answer, so Enter keeps the program running after a failed exit backup.
        if (!MsgBox::confirm(&m_window, question, QMessageBox::No)) {
            applyOptions();
            return false;
        }
    }
    // Pending FTP copies are waited for only once exit is agreed.
    waitForCopies();
    return true;
}

void BackupControl::waitForCopies()
{
    // Returns at once when no copy runs and none is queued.
    if (!isCopying())
        return;
    // The pages stay out of reach while the program waits to end.
    m_window.note()->setEnabled(false);
    // A nested event loop lets the queued thread-finished handlers run until startNextCopy finds
    // the queue empty and emits copiesFinished.
    QEventLoop loop;
    connect(this, &BackupControl::copiesFinished, &loop, &QEventLoop::quit);
    if (isCopying())
        loop.exec();
    m_window.note()->setEnabled(true);
}

// -- FTP copy --------------------------------------------------------------

bool BackupControl::isCopying() const
{
    // A copy counts as pending while the worker thread exists or files wait in the queue.
    return m_thread || !m_queue.isEmpty();
}

void BackupControl::BackupToFTP(const QString &path)
{
    FtpTarget target;
    target.server = options().text(opt(OptKey::Ftp));
    target.user = options().secret(opt(OptKey::FtpUser));
    target.password = options().secret(opt(OptKey::FtpPassword));
    // Nothing is queued unless FTP is configured; the target is read again in startNextCopy, so
    // the copy uses the options current when it starts.
    if (!target.isConfigured())
        return;
    m_queue << path;
    startNextCopy();
}

void BackupControl::startNextCopy()
{
    // Only one worker at a time; the finished handler calls back here for the next file.
    if (m_thread)
        return;
    if (m_queue.isEmpty()) {
        // Emitted whenever there is nothing left to copy, which ends waitForCopies.
        emit copiesFinished();
        return;
    }
    const QString path = m_queue.takeFirst();
    FtpTarget target;
    target.server = options().text(opt(OptKey::Ftp));
    target.user = options().secret(opt(OptKey::FtpUser));
    target.password = options().secret(opt(OptKey::FtpPassword));

    WaitPanel *panel = m_window.waitPanel();
    // The gauge counts kilobytes with a maximum of at least 1, so a 500-byte file gives a maximum
    // of 1 rather than 0.
    panel->gauge()->setMaximum(int(std::max<qint64>(1, QFileInfo(path).size() / 1024)));
    panel->gauge()->setValue(0);
    panel->showText(tr("Wait ftp Start"));
    m_cancel->show();

    m_ftp = std::make_shared<FtpUpload>(target);
    QPointer<BackupControl> self(this);
    qint64 posted = -1;
    // The callback runs on the worker thread; it posts at most once per 64 KB block plus the final
    // call. posted starts at -1, so the first call posts: 70000 gives block 1 and posts, 100000 is
    // block 1 again and is skipped, 131072 gives block 2 and posts.
    m_ftp->setProgress([self, posted](qint64 done, qint64 total) mutable {
        // Every 64 KB is enough for the gauge.
        if (done / 65536 == posted && done != total)
            return;
        posted = done / 65536;
        // The GUI update is queued onto this object's thread, and the QPointer turns a call that
        // arrives after this object is gone into nothing.
        QMetaObject::invokeMethod(
            self.data(),
            [self, done, total] {
                if (self)
                    self->copyProgress(done, total);
            },
            Qt::QueuedConnection);
    });
    // The result is shared between the worker and the finished handler, and ftp keeps the upload
    // object alive for the thread even after m_ftp is reset.
    auto result = std::make_shared<FtpResult>();
    std::shared_ptr<FtpUpload> ftp = m_ftp;
    m_thread = QThread::create([ftp, result, path] { *result = ftp->upload(path); });
    // finished is handled on this object's thread; m_thread is cleared before copyDone so that
    // startNextCopy can start the next file.
    connect(m_thread, &QThread::finished, this, [this, result, path] {
        m_thread->deleteLater();
        m_thread = nullptr;
        m_ftp.reset();
        copyDone(path, *result);
    });
    m_thread->start();
}

void BackupControl::copyProgress(qint64 done, qint64 total)
{
    // Progress that arrives after the worker has ended is ignored.
    if (!m_thread)
        return;
    QProgressBar *gauge = m_window.waitPanel()->gauge();
    gauge->setMaximum(int(std::max<qint64>(1, total / 1024)));
    // done is clamped to the maximum, so a late total cannot push the gauge past its end.
    gauge->setValue(int(std::min<qint64>(done / 1024, gauge->maximum())));
    m_window.waitPanel()->showText(tr("Copy To ftp"));
}

void BackupControl::copyDone(const QString &path, const FtpResult &result)
{
    m_cancel->hide();
    WaitPanel *panel = m_window.waitPanel();
    // The gauge goes back to its normal range for other users of the wait panel.
    panel->gauge()->setMaximum(kGaugeMax);
    panel->gauge()->setValue(0);
    const QString end = tr("Wait ftp End");
    panel->showText(end);
    // The end is seen for a moment, unless something else uses the panel.
    QTimer::singleShot(1500, panel, [this, panel, end] {
        // The panel is closed only if no new copy has started and its caption still shows this end
        // text.
        if (!m_thread && panel->caption()->text() == end)
            panel->finish();
    });
    const QString name = QFileInfo(path).fileName();
    if (result.ok())
        tell(tr("Copied to FTP: %1").arg(name));
    else if (result.cancelled())
        tell(tr("FTP copy cancelled: %1 (the local backup stays)").arg(name));
    else
        tell(tr("FTP copy failed: %1 - %2 (the local backup stays)").arg(name, result.message));
    // Moves on to the next queued file, or signals that copying is over.
    startNextCopy();
}

void BackupControl::FTBCancelBtnClick()
{
    // Does nothing when no copy runs.
    if (m_ftp)
        m_ftp->cancel();
}

// -- installation ------------------------------------------------------------

BackupControl *installBackup(TStoreForm &window)
{
    // The control is parented to the window through its QObject base, so the window deletes it.
    auto *control = new BackupControl(window, window.data());
    QAction *backup = window.actions().action(QStringLiteral("BackupAction"));
    QObject::connect(backup, &QAction::triggered, control, &BackupControl::BackupActionClick);
    window.actions().markReady(backup);
    QObject::connect(&window, &TStoreForm::optionsApplied, control, &BackupControl::applyOptions);
    window.addExitStep([control] { return control->exitStep(); });
    // Starts the timer at once when daily backups are switched on.
    control->applyOptions();
    return control;
}
