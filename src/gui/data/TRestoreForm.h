#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TRestoreForm;
}

class QProgressBar;
class QTimer;

// The restore window: up while a backup file is checked and put in place of
// a year database. Its gauge keeps moving the whole time, it names the file
// and the database, and at the end it tells the outcome. It cannot be
// closed while the work runs.
class TRestoreForm : public QDialog
{
    Q_OBJECT
public:
    enum class Stage { Idle, Checking, Restoring, Restored, Failed };
    enum class Choice { Cancel, FromFile, PutBack };

    explicit TRestoreForm(QWidget *parent = nullptr);
    ~TRestoreForm() override;

    // Shows the window for restoring `file` as `database`, checking first.
    void begin(const QString &file, const QString &database);
    void setStage(Stage stage);
    Stage stage() const { return m_stage; }
    bool isBusy() const { return m_stage == Stage::Checking || m_stage == Stage::Restoring; }

    QProgressBar *gauge() const;

    // Before a restore of `database` whose earlier restores left copies of
    // it (labels, newest first; `kept` of them are kept): put one of them
    // back (*chosen: its row), restore from a file, or neither. Modal.
    Choice chooseSource(const QString &database, const QStringList &labels, int kept, int *chosen);
    // Shows the window for putting the copy `label` back as `database`.
    void beginPutBack(const QString &label, const QString &database);

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyStageTexts();
    void finishChoice(Choice choice);
    void advanceGauge();

    std::unique_ptr<Ui::TRestoreForm> m_ui;
    QTimer *m_gaugeTimer = nullptr;
    Stage m_stage = Stage::Idle;
    Choice m_choice = Choice::Cancel;
    int m_kept = 0;
};
