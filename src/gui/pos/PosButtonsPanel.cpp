/*
 * Builds the generated form of the cash sale buttons in its constructor and retranslates its texts
 * whenever the language changes.
 */
#include "gui/pos/PosButtonsPanel.h"

#include "ui_PosButtonsPanel.h"

#include <QEvent>

PosButtonsPanel::PosButtonsPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PosButtonsPanel>())
{
    m_ui->setupUi(this);
}

PosButtonsPanel::~PosButtonsPanel() = default;

void PosButtonsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
