/*
 * Hosts the designer-built search row form, owned through a unique pointer, and reapplies its
 * translated texts on each language change event.
 */
#include "gui/documents/DocumentSearchBar.h"

#include "ui_DocumentSearchBar.h"

#include <QEvent>

DocumentSearchBar::DocumentSearchBar(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DocumentSearchBar>())
{
    m_ui->setupUi(this);
}

DocumentSearchBar::~DocumentSearchBar() = default;

void DocumentSearchBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
