/*
 * Builds the generated form of the sale screen's header in its constructor and retranslates its
 * texts when the language changes.
 */
#include "gui/pos/PosHeaderPanel.h"

#include "ui_PosHeaderPanel.h"

#include <QEvent>

PosHeaderPanel::PosHeaderPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PosHeaderPanel>())
{
    m_ui->setupUi(this);
}

PosHeaderPanel::~PosHeaderPanel() = default;

void PosHeaderPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
