#pragma once

#include "core/data/FtpUpload.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;
class QThread;
class QTimer;
class TDataFormSQL;
class TStoreForm;

// The backups of the running program: the manual backup of the Backup
// action, the daily backup around the configured time (AutoSaveTimer), the
// backup at exit, and the copy of every backup file to the FTP server.
//
// A backup is made on the open connection by the core (never a file copy of
// a live database) with the wait panel showing "Wait". The FTP copy runs on
// a worker thread while the window stays usable; its progress is on the
// wait panel's gauge in KB with the cancel button FTBCancelBtn. What became
// of a copy is told on the status bar (BackupStatusLB); the local backup
// stays whatever happens to the copy. At exit the program waits for the
// copies before it closes and powers off.
class BackupControl : public QObject
{
    Q_OBJECT
public:
    BackupControl(TStoreForm &window, TDataFormSQL &data);
    ~BackupControl() override;

    QTimer *autoSaveTimer() const { return m_timer; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *statusLabel() const { return m_status; }
    // An FTP copy is running or waiting to run.
    bool isCopying() const;
    // When the daily backup was last made in this run (invalid: not yet).
    QDateTime lastDaily() const { return m_lastDaily; }

public slots:
    // "Backup": a backup of the open year to a chosen file, then its copy.
    void BackupActionClick();
    // One tick of AutoSaveTimer: the daily backup when its time has come.
    void AutoSaveTimerTimer();
    // The full backup into the backup folder (the open year, or each
    // company's latest year with the company panel shown), the old daily
    // files pruned, the new ones copied. False when a backup failed (the
    // reasons are in lastFailures()).
    bool SaveAllData();
    // Stops the running copy (its partial remote file is deleted).
    void FTBCancelBtnClick();
    // The timer runs while "Auto save" is on.
    void applyOptions();

public:
    // Why the last full backup failed, one line each.
    QStringList lastFailures() const { return m_lastFailures; }
    // The exit: the full backup when "Auto save on exit" is on (a failure
    // asks whether to exit anyway, default No: false keeps the program
    // running), then waits for the copies to the FTP server.
    bool exitStep();

signals:
    // Every copy that was waiting is over.
    void copiesFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BackupToFTP(const QString &path);
    void startNextCopy();
    void copyProgress(qint64 done, qint64 total);
    void copyDone(const QString &path, const FtpResult &result);
    void waitForCopies();
    void tell(const QString &text);
    bool multiCompany() const;

    TStoreForm &m_window;
    TDataFormSQL &m_data;
    QTimer *m_timer = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_status = nullptr;
    QDateTime m_lastDaily;
    QStringList m_lastFailures;
    QStringList m_queue; // files waiting for their copy
    std::shared_ptr<FtpUpload> m_ftp;
    QThread *m_thread = nullptr;
    bool m_busy = false; // a backup is being written
};

// Creates the backup control of the main window, connects the Backup
// action, the options and the exit.
BackupControl *installBackup(TStoreForm &window);
