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

    explicit TRestoreForm(QWidget *parent = nullptr);
    ~TRestoreForm() override;

    // Shows the window for restoring `file` as `database`, checking first.
    void begin(const QString &file, const QString &database);
    void setStage(Stage stage);
    Stage stage() const { return m_stage; }
    bool isBusy() const { return m_stage == Stage::Checking || m_stage == Stage::Restoring; }

    QProgressBar *gauge() const;

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyStageTexts();
    void advanceGauge();

    std::unique_ptr<Ui::TRestoreForm> m_ui;
    QTimer *m_gaugeTimer = nullptr;
    Stage m_stage = Stage::Idle;
};
