/*
 * Edits the program's currency record and previews an amount in words in English and Arabic with
 * the names as they are being typed. setCurrency and currency() copy the record into the fields
 * and back out again. Every edit, parts choice or gender box runs updateSample, which builds a
 * record from the fields and shows the sample amount in words. m_filling silences updateSample
 * while setCurrency fills the fields, so the sample is built once at the end. OK stores the record
 * and saves the currency settings at once; Cancel loads the stored record back before closing.
 */
#include "gui/accounts/TMoneyForm.h"

#include "core/accounts/AmountInWords.h"
#include "core/accounts/CurrencyOptions.h"
#include "gui/shell/SettingsSave.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/WindowPlace.h"
#include "ui_TMoneyForm.h"

#include <QButtonGroup>
#include <QEvent>

// The constructor runs setupUi before adding the country items and the group, so the item and
// buttons exist before anything is connected. It runs retranslate before fromOptions, so item 0
// has its caption by the time setCurrency selects it.
TMoneyForm::TMoneyForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TMoneyForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_ui->CountryRB->addItems(Currency::countryItems());
    for (QLineEdit *e : nameEdits())
        e->setMaxLength(Currency::kMaxNameLength);
    // The button ids are the Parts values themselves (2 and 3), so the id reported by idToggled
    // matches the record's field.
    m_partsGroup = new QButtonGroup(this);
    m_partsGroup->setObjectName(QStringLiteral("PartsRB"));
    m_partsGroup->addButton(m_ui->PartsRB100, 2);
    m_partsGroup->addButton(m_ui->PartsRB1000, 3);

    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TMoneyForm::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TMoneyForm::BitBtn2Click);
    // activated fires only when the user picks an entry. The setCurrentIndex calls in setCurrency
    // and countryChosen therefore never run countryChosen again.
    connect(m_ui->CountryRB, &QComboBox::activated, this, &TMoneyForm::countryChosen);
    for (QLineEdit *e : nameEdits())
        connect(e, &QLineEdit::textChanged, this, &TMoneyForm::updateSample);
    connect(m_ui->SampleAmountEd, &QLineEdit::textChanged, this, &TMoneyForm::updateSample);
    connect(m_partsGroup, &QButtonGroup::idToggled, this, &TMoneyForm::updateSample);
    for (QCheckBox *c : {m_ui->MoneyMaleChk, m_ui->PartMaleChk})
        connect(c, &QCheckBox::toggled, this, &TMoneyForm::updateSample);

    WindowPlace::enterSaves(this, m_ui->BitBtn1);
    retranslate();
    fromOptions();
}

TMoneyForm::~TMoneyForm() = default;

// The eight edits in a fixed order. The constructor uses this list both to cap each name's length
// and to connect each one to the sample.
QList<QLineEdit *> TMoneyForm::nameEdits() const
{
    return {m_ui->AMoneyNameEd, m_ui->EMoneyNameEd, m_ui->APartNameEd,  m_ui->EPartNameEd,
            m_ui->Money2NameEd, m_ui->Part2NameEd,  m_ui->Money3NameEd, m_ui->part3NameEd};
}

void TMoneyForm::setCurrency(const Currency &c)
{
    m_filling = true;
    m_ui->CountryRB->setCurrentIndex(0);
    m_ui->AMoneyNameEd->setText(c.NameA);
    m_ui->EMoneyNameEd->setText(c.NameE);
    m_ui->APartNameEd->setText(c.PartNameA);
    m_ui->EPartNameEd->setText(c.PartNameE);
    m_ui->Money2NameEd->setText(c.TwoName);
    m_ui->Part2NameEd->setText(c.TwoPartName);
    m_ui->Money3NameEd->setText(c.ManyName);
    m_ui->part3NameEd->setText(c.ManyPartName);
    (c.Parts == 2 ? m_ui->PartsRB100 : m_ui->PartsRB1000)->setChecked(true);
    m_ui->MoneyMaleChk->setChecked(c.IsMale);
    m_ui->PartMaleChk->setChecked(c.PartsIsMale);
    m_filling = false;
    updateSample();
}

Currency TMoneyForm::currency() const
{
    Currency c;
    c.NameA = m_ui->AMoneyNameEd->text();
    c.NameE = m_ui->EMoneyNameEd->text();
    c.PartNameA = m_ui->APartNameEd->text();
    c.PartNameE = m_ui->EPartNameEd->text();
    c.TwoName = m_ui->Money2NameEd->text();
    c.TwoPartName = m_ui->Part2NameEd->text();
    c.ManyName = m_ui->Money3NameEd->text();
    c.ManyPartName = m_ui->part3NameEd->text();
    c.Parts = m_ui->PartsRB1000->isChecked() ? 3 : 2;
    c.IsMale = m_ui->MoneyMaleChk->isChecked();
    c.PartsIsMale = m_ui->PartMaleChk->isChecked();
    return c;
}

void TMoneyForm::fromOptions()
{
    setCurrency(CurrencyOptions::load());
}

// A country with no preset leaves the fields untouched. Otherwise setCurrency resets the choice to
// item 0, so the chosen index is selected again afterwards to keep the country shown.
void TMoneyForm::countryChosen(int index)
{
    const std::optional<Currency> preset = Currency::preset(m_ui->CountryRB->itemText(index));
    if (!preset)
        return;
    setCurrency(*preset);
    m_ui->CountryRB->setCurrentIndex(index);
}

void TMoneyForm::updateSample()
{
    if (m_filling)
        return;
    // The sample uses the record in its stored form, not the raw typed fields, so it shows what
    // the saved names would give.
    const AmountWords words = AmountInWords(m_ui->SampleAmountEd->text(), currency().stored());
    m_ui->SampleEnglishLbl->setText(words.English);
    m_ui->SampleArabicLbl->setText(words.Arabic);
}

void TMoneyForm::BitBtn1Click()
{
    CurrencyOptions::save(currency());
    // Saved now: a crash before the exit does not lose the currency, and the
    // next start does not ask for it again.
    SettingsSave::save(this, CurrencyKeys::all());
    accept();
}

// The stored record is loaded back before the dialog closes, so the fields match the options again
// if the dialog is shown another time.
void TMoneyForm::BitBtn2Click()
{
    fromOptions();
    reject();
}

void TMoneyForm::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->CountryRB->setItemText(0, tr("Chose"));
}

void TMoneyForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The window is not modal and deletes itself when closed. raise and activateWindow bring it to the
// front over the parent.
TMoneyForm *openMoneyForm(QWidget *parent)
{
    auto *form = new TMoneyForm(parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void installMoneyForm(TStoreForm &window)
{
    // The store window is both the sender and the context, so the lambda and its captured
    // reference stop with the window. A failed start, or a currency that needs no setup, shows
    // nothing.
    QObject::connect(&window, &TStoreForm::startupFinished, &window, [&window](bool ok) {
        if (!ok || !CurrencyOptions::load().needsSetup())
            return;
        if (qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER"))
            return;
        TMoneyForm *form = openMoneyForm(&window);
        // openMoneyForm has already filled the fields from the options; the preset then replaces
        // them, so OK stores the preset unless it is edited.
        form->setCurrency(Currency::presetUAE());
    });
}
