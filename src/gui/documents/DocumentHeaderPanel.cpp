/*
 * Wraps the designer form of the document header and hands it out through ui(); on a language
 * change, retranslateUi re-runs so its texts follow the new language.
 */
#include "gui/documents/DocumentHeaderPanel.h"

#include "ui_DocumentHeaderPanel.h"

#include <QEvent>

DocumentHeaderPanel::DocumentHeaderPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DocumentHeaderPanel>())
{
    m_ui->setupUi(this);
}

DocumentHeaderPanel::~DocumentHeaderPanel() = default;

void DocumentHeaderPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
