/*
 * Holds the codes table form. It attaches navigator hints to its four record buttons and
 * retranslates the form when the language changes.
 */
#include "gui/items/CatalogueCodesTab.h"

#include "gui/shell/NavigatorHints.h"
#include "ui_CatalogueCodesTab.h"

#include <QEvent>

CatalogueCodesTab::CatalogueCodesTab(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CatalogueCodesTab>())
{
    m_ui->setupUi(this);
    // The hints go on all four navigator buttons: first, prior, next and last.
    NavigatorHints::attach(
        {m_ui->CodeNavFirst, m_ui->CodeNavPrior, m_ui->CodeNavNext, m_ui->CodeNavLast});
}

CatalogueCodesTab::~CatalogueCodesTab() = default;

void CatalogueCodesTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
