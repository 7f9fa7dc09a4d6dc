/*
 * Holds the item kinds form. Its kinds grid keeps a stored layout, and the form is retranslated
 * when the language changes.
 */
#include "gui/items/CatalogueKindsTab.h"

#include "gui/shell/GridLayoutStore.h"
#include "ui_CatalogueKindsTab.h"

#include <QEvent>

CatalogueKindsTab::CatalogueKindsTab(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CatalogueKindsTab>())
{
    m_ui->setupUi(this);
    // The grid's layout is stored and restored under the key "ItemKindsGrd".
    GridLayoutStore::attach(m_ui->ItemKindsGrd, QStringLiteral("ItemKindsGrd"));
}

CatalogueKindsTab::~CatalogueKindsTab() = default;

void CatalogueKindsTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
