/*
 * Attaches the serial-number list and the "Item SNO" button to the opening-stock page. The helper
 * is owned by the page and creates both widgets on it. It refreshes the list and the button's
 * enabled state whenever the page's current row, its rows or its model data change. The button
 * opens TSNoForm for the current row, and the list is refreshed afterwards.
 */
#include "gui/items/OpeningStockSerials.h"

#include "core/items/OpeningStock.h"
#include "gui/items/OpeningStockModel.h"
#include "gui/items/OpeningStockPage.h"
#include "gui/items/SerialDisplay.h"
#include "gui/items/TSNoForm.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

OpeningStockSerials::OpeningStockSerials(OpeningStockPage &page, TDataFormSQL &data)
    : QObject(&page)
    , m_page(page)
    , m_data(data)
{
    setObjectName(QStringLiteral("OpeningStockSerials"));
    // The display stays hidden until the row has serials to list.
    m_display = new SerialDisplay(data, &page, QStringLiteral("ItemSNoGrdOld"));
    m_itemSno = new QPushButton(&page);
    m_itemSno->setObjectName(QStringLiteral("ItemSnoOldBtn"));
    m_itemSno->setText(tr("Item SNO"));
    connect(m_itemSno, &QPushButton::clicked, this, &OpeningStockSerials::ItemSnoOldBtnClick);
    connect(&page, &OpeningStockPage::openingStockChanged, this, &OpeningStockSerials::refresh);
    connect(&page, &OpeningStockPage::currentRowChanged, this, &OpeningStockSerials::refresh);
    connect(page.model(), &QAbstractItemModel::modelReset, this, &OpeningStockSerials::refresh);
    connect(page.model(), &QAbstractItemModel::dataChanged, this, &OpeningStockSerials::refresh);
    // The button does not come from the page's form, so its text is translated again here when the
    // page's language changes.
    page.installEventFilter(this);
    refresh();
}

bool OpeningStockSerials::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_page && event->type() == QEvent::LanguageChange)
        m_itemSno->setText(tr("Item SNO"));
    return QObject::eventFilter(watched, event);
}

void OpeningStockSerials::refresh()
{
    const OpeningStockRow *row = m_page.currentRow();
    // With no current row the id is 0, which disables the button.
    const int id = row ? row->id : 0;
    m_display->setOpeningStockRow(id);
    m_itemSno->setEnabled(id > 0);
}

void OpeningStockSerials::ItemSnoOldBtnClick()
{
    if (const OpeningStockRow *row = m_page.currentRow())
        TSNoForm::editOpeningStock(&m_page, m_data, row->id);
    // Runs even when no row was current, and after the form call so that changed serials show.
    refresh();
}
