/*
 * Builds the main window's top bar from its designer form, labels the five company buttons from
 * the company table and passes the language and logout clicks on as its own signals. Other code
 * reaches the inner widgets only through the accessors. retranslate reapplies the form's texts and
 * then sets the language button's caption, so it has to run again after each language switch.
 */
#include "gui/shell/StoreTopBar.h"

#include "core/shell/AppState.h"
#include "core/shell/Companies.h"
#include "ui_StoreTopBar.h"

StoreTopBar::StoreTopBar(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::StoreTopBar>())
{
    m_ui->setupUi(this);
    connect(m_ui->ArEn, &QPushButton::clicked, this, &StoreTopBar::languageClicked);
    connect(m_ui->LogoutBtn, &QPushButton::clicked, this, &StoreTopBar::logoutClicked);
    // The buttons in company order: index i holds company i + 1, which companyButton relies on.
    QPushButton *const companies[5] = {m_ui->MainBtn, m_ui->BranchBtn, m_ui->TransBtn,
                                       m_ui->FlatBtn, m_ui->Trans2Btn};
    for (int i = 0; i < 5; ++i) {
        m_companies[i] = companies[i];
        // A company without a caption keeps its inactive "---" button.
        const Company *company = Companies::byNumber(i + 1);
        if (company && !company->buttonCaption.isEmpty())
            m_companies[i]->setText(company->buttonCaption);
    }
    retranslate();
}

StoreTopBar::~StoreTopBar() = default;

QPushButton *StoreTopBar::languageButton() const
{
    return m_ui->ArEn;
}

QPushButton *StoreTopBar::calculatorButton() const
{
    return m_ui->CalcBtn;
}

QWidget *StoreTopBar::companyPanel() const
{
    return m_ui->MultiPanel;
}

QPushButton *StoreTopBar::companyButton(int company) const
{
    // Numbers outside 1 to 5 give null instead of reading past the array; for example, 1 gives
    // MainBtn and 5 gives Trans2Btn.
    return company >= 1 && company <= 5 ? m_companies[company - 1] : nullptr;
}

QPushButton *StoreTopBar::logoutButton() const
{
    return m_ui->LogoutBtn;
}

QComboBox *StoreTopBar::yearList() const
{
    return m_ui->YearSP;
}

void StoreTopBar::addDiary(QWidget *button, QWidget *strip)
{
    // If MultiPanel were not in TopBarLayout, indexOf would give -1, and the button and strip
    // would go to the front of the bar.
    const int at = m_ui->TopBarLayout->indexOf(m_ui->MultiPanel) + 1;
    m_ui->TopBarLayout->insertWidget(at, button);
    m_ui->TopBarLayout->insertWidget(at + 1, strip);
}

void StoreTopBar::retranslate()
{
    // retranslateUi resets ArEn to the form's text, so the caption must be set after it.
    m_ui->retranslateUi(this);
    // The language button shows the interface language it is in.
    m_ui->ArEn->setText(appState().IsArabic ? QStringLiteral("Ar") : QStringLiteral("En"));
}
