/*
 * Holds the card form of the current item, hides its id row and retranslates the captions when the
 * language changes.
 */
#include "gui/items/CatalogueCardTab.h"

#include "ui_CatalogueCardTab.h"

#include <QEvent>

CatalogueCardTab::CatalogueCardTab(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CatalogueCardTab>())
{
    m_ui->setupUi(this);
    // The id row is kept for the program, not shown.
    m_ui->CardIdLB->hide();
    // CardId stays in the form, hidden, so the composing page can still read it.
    m_ui->CardId->hide();
}

CatalogueCardTab::~CatalogueCardTab() = default;

void CatalogueCardTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
