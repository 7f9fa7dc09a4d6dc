/*
 * Shows the serial numbers of one owner, either a document line or an opening-stock row, in a
 * one-column, read-only table. The table is visible only while it lists something. Setting an
 * owner stores it and reads the list again through SerialNumbers, from the data form given by
 * setData.
 */
#include "gui/items/SerialDisplay.h"

#include "gui/shell/GridLayoutStore.h"

#include <QEvent>
#include <QHeaderView>

SerialDisplay::SerialDisplay(TDataFormSQL &dataModule, QWidget *parent, const QString &objectName)
    : SerialDisplay(parent)
{
    setObjectName(objectName);
    setData(dataModule);
}

SerialDisplay::SerialDisplay(QWidget *parent)
    : QTableWidget(parent)
{
    setColumnCount(1);
    setHorizontalHeaderLabels({tr("SNo")});
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Hidden until a refresh lists at least one number.
    hide();
}

void SerialDisplay::setData(TDataFormSQL &dataModule)
{
    // The saved layout is attached only with the first data form, so a second setData does not
    // attach it again.
    if (!m_data)
        GridLayoutStore::attach(this, objectName());
    m_data = &dataModule;
}

void SerialDisplay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setHorizontalHeaderLabels({tr("SNo")});
    QTableWidget::changeEvent(event);
}

void SerialDisplay::setLine(DocKind kind, int lineId, bool products)
{
    setOwner(SerialOwner::line(kind, lineId, products));
}

void SerialDisplay::setOpeningStockRow(int fgoodId)
{
    setOwner(SerialOwner::openingStock(fgoodId));
}

void SerialDisplay::setOwner(const SerialOwner &owner)
{
    m_owner = owner;
    refresh();
}

void SerialDisplay::clearOwner()
{
    setOwner(SerialOwner{});
}

void SerialDisplay::refresh()
{
    m_listed.clear();
    // Without a valid owner or a data form the list stays empty, which hides the table.
    if (m_owner.isValid() && m_data) {
        SerialNumbers serials(*m_data);
        m_listed = serials.listed(m_owner);
    }
    setRowCount(m_listed.size());
    // Each refresh rebuilds every item from the list.
    for (int r = 0; r < m_listed.size(); ++r)
        setItem(r, 0, new QTableWidgetItem(m_listed.at(r)));
    setVisible(!m_listed.isEmpty());
}
