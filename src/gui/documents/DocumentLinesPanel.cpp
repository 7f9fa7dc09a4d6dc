/*
 * Hosts the designer-built lines form, owned through a unique pointer, and reapplies its
 * translated texts whenever a language change event arrives.
 */
#include "gui/documents/DocumentLinesPanel.h"

#include "ui_DocumentLinesPanel.h"

#include <QEvent>

DocumentLinesPanel::DocumentLinesPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DocumentLinesPanel>())
{
    m_ui->setupUi(this);
}

DocumentLinesPanel::~DocumentLinesPanel() = default;

void DocumentLinesPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
