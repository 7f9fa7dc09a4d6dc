/*
 * Fills the about page: the program name in a large bold font, the version, the language button's
 * label and the help browser, all set again by retranslate for the current interface language.
 */
#include "gui/shell/AboutPage.h"

#include "core/shell/AppState.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/Version.h"
#include "ui_AboutPage.h"

#include <QTextBrowser>

AboutPage::AboutPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AboutPage>())
{
    m_ui->setupUi(this);
    m_ui->ProgramNameLB->setText(programName());
    // The name stands out by its size against the page's own font.
    QFont big = m_ui->ProgramNameLB->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    big.setBold(true);
    m_ui->ProgramNameLB->setFont(big);
    connect(m_ui->AboutArEn, &QPushButton::clicked, this, &AboutPage::languageClicked);
    retranslate();
}

AboutPage::~AboutPage() = default;

QCheckBox *AboutPage::shutdownBox() const
{
    return m_ui->ShutdownCHK;
}

QPushButton *AboutPage::languageButton() const
{
    return m_ui->AboutArEn;
}

QTextBrowser *AboutPage::helpBrowser() const
{
    return m_ui->AboutHelpBrowser;
}

void AboutPage::retranslate()
{
    m_ui->retranslateUi(this);
    const bool arabic = appState().IsArabic;
    m_ui->GreetingLB->setVisible(arabic);
    m_ui->VersionLB->setText(tr("Version %1").arg(programVersion()));
    m_ui->AboutArEn->setText(arabic ? QStringLiteral("Ar") : QStringLiteral("En"));
    // m_helpLanguage starts at -1, so the first call always loads the help. Later calls reload it
    // only when the language changed, and they clear the history so that Back cannot return to
    // pages in the other language.
    if (m_helpLanguage != int(arabic)) {
        m_helpLanguage = int(arabic);
        m_ui->AboutHelpBrowser->setSource(HelpPages::url(arabic));
        m_ui->AboutHelpBrowser->clearHistory();
    }
}
