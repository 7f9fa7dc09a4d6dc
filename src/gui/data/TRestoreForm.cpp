/*
 * Drives the restore window through its stages. begin or beginPutBack shows it busy, and the
 * caller then moves it on with setStage; chooseSource instead runs it modally over the list of
 * kept copies before a restore. While the stage is Checking or Restoring, a timer loops the gauge
 * and both Escape and the close button are refused. applyStageTexts turns the stage into the wait
 * label and outcome text, on each stage change and language change.
 */
#include "gui/data/TRestoreForm.h"

#include "ui_TRestoreForm.h"

#include "gui/shell/WindowPlace.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kGaugeStepMs = 100;
constexpr int kGaugeStep = 4;
} // namespace

TRestoreForm::TRestoreForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TRestoreForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    m_gaugeTimer = new QTimer(this);
    m_gaugeTimer->setInterval(kGaugeStepMs);
    connect(m_gaugeTimer, &QTimer::timeout, this, &TRestoreForm::advanceGauge);
    // The list of kept copies appears only while chooseSource runs.
    m_ui->KeptGB->hide();
    connect(m_ui->PutBackBtn, &QPushButton::clicked, this,
            [this] { finishChoice(Choice::PutBack); });
    connect(m_ui->FromFileBtn, &QPushButton::clicked, this,
            [this] { finishChoice(Choice::FromFile); });
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, [this] { finishChoice(Choice::Cancel); });
    connect(m_ui->KeptLW, &QListWidget::itemDoubleClicked, this,
            [this] { finishChoice(Choice::PutBack); });
    // Put back needs a selected row, so with no row selected the button is off.
    connect(m_ui->KeptLW, &QListWidget::currentRowChanged, this,
            [this](int row) { m_ui->PutBackBtn->setEnabled(row >= 0); });
    applyStageTexts();
}

TRestoreForm::~TRestoreForm() = default;

QProgressBar *TRestoreForm::gauge() const
{
    return m_ui->Gauge;
}

void TRestoreForm::begin(const QString &file, const QString &database)
{
    m_ui->FileNameED->setText(file);
    // Putting the cursor at 0 keeps the start of a long path in view.
    m_ui->FileNameED->setCursorPosition(0);
    m_ui->DatabaseNameED->setText(database);
    m_ui->Gauge->setValue(0);
    // The window is not visible yet, so setStage does not start the timer here; showEvent starts
    // it.
    setStage(Stage::Checking);
    show();
    raise();
    activateWindow();
}

TRestoreForm::Choice TRestoreForm::chooseSource(const QString &database, const QStringList &labels,
                                                int kept, int *chosen)
{
    m_kept = kept;
    // Cancel is the default, so closing the window or pressing Escape, which reach neither button,
    // leaves Cancel as the answer.
    m_choice = Choice::Cancel;
    m_ui->FileNameED->clear();
    m_ui->DatabaseNameED->setText(database);
    m_ui->Gauge->setValue(0);
    m_ui->KeptLW->clear();
    m_ui->KeptLW->addItems(labels);
    m_ui->KeptLW->setCurrentRow(labels.isEmpty() ? -1 : 0);
    m_ui->PutBackBtn->setEnabled(!labels.isEmpty());
    setStage(Stage::Idle);
    applyStageTexts();
    m_ui->KeptGB->show();
    exec();
    m_ui->KeptGB->hide();
    // The row is reported whatever the choice, and it is -1 when the list is empty; a put back
    // with no row selected falls back to Cancel.
    if (chosen)
        *chosen = m_ui->KeptLW->currentRow();
    if (m_choice == Choice::PutBack && m_ui->KeptLW->currentRow() < 0)
        return Choice::Cancel;
    return m_choice;
}

void TRestoreForm::finishChoice(Choice choice)
{
    m_choice = choice;
    // This goes to QDialog::reject directly, not to the override that refuses while busy.
    if (choice == Choice::Cancel)
        QDialog::reject();
    else
        accept();
}

void TRestoreForm::beginPutBack(const QString &label, const QString &database)
{
    m_ui->FileNameED->setText(label);
    m_ui->FileNameED->setCursorPosition(0);
    m_ui->DatabaseNameED->setText(database);
    m_ui->Gauge->setValue(0);
    // A put back skips the Checking stage.
    setStage(Stage::Restoring);
    show();
    raise();
    activateWindow();
}

void TRestoreForm::setStage(Stage stage)
{
    m_stage = stage;
    applyStageTexts();
    // The timer runs only while the window is busy and visible; a busy stage set while hidden
    // waits for showEvent to start it.
    if (isBusy() && isVisible())
        m_gaugeTimer->start();
    else if (!isBusy())
        m_gaugeTimer->stop();
    if (stage == Stage::Restored)
        m_ui->Gauge->setValue(m_ui->Gauge->maximum());
}

void TRestoreForm::applyStageTexts()
{
    m_ui->WaitLB->setVisible(isBusy());
    m_ui->KeptLB->setText(
        tr("The database as it was before each restore is kept; the last %1 copies stay.")
            .arg(m_kept));
    switch (m_stage) {
    case Stage::Idle:
        m_ui->OutcomeLB->clear();
        break;
    case Stage::Checking:
        m_ui->OutcomeLB->setText(tr("Checking the backup file..."));
        break;
    case Stage::Restoring:
        m_ui->OutcomeLB->setText(tr("Restoring the database..."));
        break;
    case Stage::Restored:
        m_ui->OutcomeLB->setText(tr("The database was restored."));
        break;
    case Stage::Failed:
        m_ui->OutcomeLB->setText(tr("The current database was not changed."));
        break;
    }
}

void TRestoreForm::advanceGauge()
{
    QProgressBar *gauge = m_ui->Gauge;
    const int next = gauge->value() + kGaugeStep;
    // Past the maximum the bar wraps to its minimum (96, 100, then the minimum), so it keeps
    // moving without measuring real progress.
    gauge->setValue(next > gauge->maximum() ? gauge->minimum() : next);
}

void TRestoreForm::reject()
{
    // Escape does not leave a restore half-watched.
    if (!isBusy())
        QDialog::reject();
}

void TRestoreForm::closeEvent(QCloseEvent *event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TRestoreForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (isBusy())
        m_gaugeTimer->start();
}

void TRestoreForm::hideEvent(QHideEvent *event)
{
    m_gaugeTimer->stop();
    QDialog::hideEvent(event);
}

void TRestoreForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi puts the designer texts back, so the stage and kept-copies texts must be
        // set again after it.
        applyStageTexts();
    }
    QDialog::changeEvent(event);
}
