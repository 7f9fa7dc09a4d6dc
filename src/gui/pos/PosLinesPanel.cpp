/*
 * Builds the generated form of the sale's line panel in its constructor and retranslates its texts
 * when the language changes.
 */
#include "gui/pos/PosLinesPanel.h"

#include "ui_PosLinesPanel.h"

#include <QEvent>

PosLinesPanel::PosLinesPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PosLinesPanel>())
{
    m_ui->setupUi(this);
}

PosLinesPanel::~PosLinesPanel() = default;

void PosLinesPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
