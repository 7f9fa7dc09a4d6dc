/*
 * Shows the progress of a new-year build and then a note of what it did. The owner calls showStep
 * for each step, addResult for each result and finish at the end. Results are kept in m_results so
 * that refillNote can rebuild the note in the current language, and Print sends the note text, one
 * printed line per text line, to the report printer.
 */
#include "gui/shell/TNewYearForm.h"

#include "core/shell/AppState.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/WindowPlace.h"
#include "print/NewYearNote.h"
#include "ui_TNewYearForm.h"

#include <QEvent>
#include <QPushButton>

TNewYearForm::TNewYearForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TNewYearForm>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TNewYearForm"));
    WindowPlace::attach(this);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    // The bar runs from 0 to kSteps, and showStep sets it to the step's numeric value.
    m_ui->NewYearPB->setRange(0, NewYearBuild::kSteps);
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->PrintBtn, &QPushButton::clicked, this, &TNewYearForm::PrintBtnClick);
}

TNewYearForm::~TNewYearForm() = default;

void TNewYearForm::showStep(NewYearBuild::Step step)
{
    m_ui->NewYearPB->setValue(int(step));
    m_ui->StepLB->setText(NewYearBuild::stepName(step));
}

void TNewYearForm::addResult(const NewYearBuild::Result &result)
{
    m_results << result;
    // A successful result fills the bar at once; a failed one leaves it at the step where the
    // build stopped.
    if (result.ok)
        m_ui->NewYearPB->setValue(NewYearBuild::kSteps);
    refillNote();
}

void TNewYearForm::finish()
{
    m_ui->StepLB->clear();
    m_ui->OkBtn->setEnabled(true);
    // Print stays disabled when no result was added.
    m_ui->PrintBtn->setEnabled(!m_results.isEmpty());
    m_ui->OkBtn->setFocus();
}

QString TNewYearForm::noteText() const
{
    return m_ui->NoteMemo->toPlainText();
}

void TNewYearForm::refillNote()
{
    QStringList lines;
    for (const NewYearBuild::Result &r : std::as_const(m_results)) {
        // Results are separated by one blank line, with none before the first.
        if (!lines.isEmpty())
            lines << QString();
        lines << NewYearBuild::summary(r);
    }
    m_ui->NoteMemo->setPlainText(lines.join(u'\n'));
}

void TNewYearForm::PrintBtnClick()
{
    const QStringList lines = noteText().split(u'\n');
    ReportPrinting::throughDialog(
        this, Print::newYearNote(windowTitle(), lines, appState().IsArabic), false);
}

void TNewYearForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The note follows the interface language.
        refillNote();
    }
    QDialog::changeEvent(event);
}
