/*
 * Offers ways forward when the calendar year has no database and records which button was pressed.
 * Every button goes through choose, which stores the choice and closes the dialog; ask runs it
 * modally and returns that choice. Closing the window without a button leaves the default None.
 */
#include "gui/shell/TNewYearOfferForm.h"

#include "gui/shell/WindowPlace.h"
#include "ui_TNewYearOfferForm.h"

#include <QEvent>
#include <QPushButton>

TNewYearOfferForm::TNewYearOfferForm(int missingYear, int latestYear, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TNewYearOfferForm>())
    , m_missing(missingYear)
    , m_latest(latestYear)
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    WindowPlace::enterSaves(this, m_ui->BuildBtn);
    connect(m_ui->BuildBtn, &QPushButton::clicked, this, [this] { choose(Choice::Build); });
    connect(m_ui->OpenLatestBtn, &QPushButton::clicked, this,
            [this] { choose(Choice::OpenLatest); });
    connect(m_ui->RestoreBtn, &QPushButton::clicked, this, [this] { choose(Choice::Restore); });
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, [this] { choose(Choice::None); });
    retranslate();
}

TNewYearOfferForm::~TNewYearOfferForm() = default;

TNewYearOfferForm::Choice TNewYearOfferForm::ask(QWidget *parent, int missingYear, int latestYear)
{
    if (qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER"))
        return Choice::None;
    TNewYearOfferForm form(missingYear, latestYear, parent);
    form.exec();
    return form.choice();
}

void TNewYearOfferForm::choose(Choice choice)
{
    m_choice = choice;
    // None rejects and every other choice accepts, so exec's result also tells whether a choice
    // was made.
    if (choice == Choice::None)
        reject();
    else
        accept();
}

void TNewYearOfferForm::retranslate()
{
    // The texts carry the two years, so they are filled here with arguments, and changeEvent
    // repeats this after retranslateUi so the years stay in the texts.
    m_ui->OfferLB->setText(
        tr("There is no database for the year %1; the latest year of this company is %2.")
            .arg(m_missing)
            .arg(m_latest));
    m_ui->BuildBtn->setText(tr("Build the year %1 now").arg(m_missing));
    m_ui->OpenLatestBtn->setText(tr("Open the latest year %1 (read only)").arg(m_latest));
}

void TNewYearOfferForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}
