#pragma once

#include "core/data/Backup.h"

#include <QObject>

#include <functional>

class QWidget;
class TRestoreForm;
class TStoreForm;

// Restoring the year database from a backup file: the menu's RestoreAction
// (administrators only) and the login window's restore button.
//
// The file is checked before anything changes; a damaged, truncated,
// foreign or newer file leaves the database as it is. Only then is the
// program's own connection closed and the backup put in place of the
// database named in the settings window, on a worker thread while the
// restore window's gauge moves. A successful restore starts the program
// again (which opens, upgrades and loads the restored database); a failed
// one reopens the unchanged database and the work goes on.
//
// The database a restore replaces is kept as a copy; when copies of it are
// there, the restore window first offers to put one of them back instead
// of restoring a file.
class RestoreControl : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Cancelled, Failed, Restored };

    explicit RestoreControl(TStoreForm &window);
    ~RestoreControl() override;

    // The whole restore, from the first question on.
    Outcome RestoreActionExecute();
    // The login window's button: the login window steps aside and comes
    // back unless the program restarts.
    Outcome RestoreBtnClick();

    TRestoreForm *form() const { return m_form; }

private:
    Outcome restoreFromFile(QWidget *parent);
    Outcome failed(QWidget *parent, const QString &reason);
    // Puts the kept copy `copy` (shown as label) back as target.
    Outcome putBack(QWidget *parent, const ConnectionParams &target, const QString &copy,
                    const QString &label);
    // Closes the program's connection, runs work aside and restarts on
    // success (telling doneText), or opens the unchanged database again.
    Outcome replace(QWidget *parent, const std::function<YearBackup::Result()> &work,
                    const QString &doneText);
    void applyRights();

    TStoreForm &m_window;
    TRestoreForm *m_form = nullptr;
    bool m_running = false;
};

// Connects RestoreAction and the login window's restore button.
RestoreControl *installRestore(TStoreForm &window);
