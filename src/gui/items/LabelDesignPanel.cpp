/*
 * Sets up the generated form of the label page-design group box, and applies its texts again when
 * the application language changes.
 */
#include "gui/items/LabelDesignPanel.h"

#include "ui_LabelDesignPanel.h"

#include <QEvent>

LabelDesignPanel::LabelDesignPanel(QWidget *parent)
    : QGroupBox(parent)
    , m_ui(std::make_unique<Ui::LabelDesignPanel>())
{
    m_ui->setupUi(this);
}

LabelDesignPanel::~LabelDesignPanel() = default;

void LabelDesignPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QGroupBox::changeEvent(event);
}
