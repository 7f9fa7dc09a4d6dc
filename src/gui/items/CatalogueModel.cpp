/*
 * Loads catalogue rows in code order, one chunk at a time. Each chunk starts after the last code
 * already read, and its size adapts to how long the previous chunk took. A filter text matched
 * against four text fields decides which rows are visible. m_columns maps each view column to a
 * field, so setColumns can hide or reorder fields. Changes to a single item are applied to the
 * loaded rows in place, except during a load, when the whole list is read again.
 */
#include "gui/items/CatalogueModel.h"

#include "core/data/TDataFormSQL.h"
#include "gui/shell/GridLayoutStore.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>

CatalogueModel::CatalogueModel(TDataFormSQL &data, QObject *parent)
    : ChunkedRowsModel(parent)
    , m_catalogue(data)
{
    // By default every field is shown in enum order, and view column n shows field m_columns[n].
    for (int c = 0; c < ColumnCount; ++c)
        m_columns << c;
}

void CatalogueModel::setColumns(const QList<int> &columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void CatalogueModel::clearRows()
{
    ChunkedRowsModel::clearRows();
    m_reserved = false;
    // A fresh load starts again from kFirstChunk unless the chunk size is fixed, and it reserves
    // room again.
    if (!m_fixedChunk)
        m_chunk = kFirstChunk;
}

bool CatalogueModel::readStep()
{
    bool ok = false;
    // Room is reserved once per load, and only after rows already exist.
    if (!m_reserved && m_list.total() > 0) {
        // Room for every row at once (growing the list would need twice its
        // size), taken after the first rows are on screen.
        const int items = m_catalogue.itemCount();
        m_list.rows().reserve(size_t(std::max(0, items)));
        m_reserved = true;
    }
    const std::vector<CatalogueRow> &read = m_list.rows();
    // Each chunk continues after the last code read, with an empty code for the first chunk. This
    // depends on the rows staying sorted by code, which refreshItem keeps.
    const QString after = read.empty() ? QString() : read.back().code;
    QElapsedTimer timer;
    timer.start();
    const int asked = m_chunk;
    std::vector<CatalogueRow> chunk = m_catalogue.rowsAfter(after, asked, &ok);
    if (!m_fixedChunk && !chunk.empty()) {
        // The next chunk takes about the time of one step.
        const double perRow =
            double(std::max<qint64>(timer.nsecsElapsed(), 1)) / double(chunk.size());
        // For example, 1000 rows read in 20 ms cost 20,000 ns each. The next chunk is
        // kStepNanoseconds divided by that, held between 500 and 50,000 rows.
        m_chunk = int(std::clamp(kStepNanoseconds / perRow, 500.0, 50000.0));
    }
    if (!ok)
        setFailed();
    // A chunk shorter than asked means the end was reached; a failure also ends the load.
    const bool last = !ok || int(chunk.size()) < asked;
    appendRows(std::move(chunk));
    return !last;
}

bool CatalogueModel::matches(const CatalogueRow &row) const
{
    // The match is a case-insensitive substring test, so an empty filter matches every row.
    return row.code.contains(m_filter, Qt::CaseInsensitive)
        || row.description.contains(m_filter, Qt::CaseInsensitive)
        || row.kindName.contains(m_filter, Qt::CaseInsensitive)
        || row.location.contains(m_filter, Qt::CaseInsensitive);
}

void CatalogueModel::setFilterText(const QString &text)
{
    if (text == m_filter)
        return;
    // A longer text only drops rows of the current list.
    const bool narrowing = !m_filter.isEmpty() && text.contains(m_filter, Qt::CaseInsensitive);
    m_filter = text;
    applyFilter(narrowing);
}

void CatalogueModel::rebuildVisible()
{
    m_list.rebuild([this](const CatalogueRow &row) { return matches(row); });
}

int CatalogueModel::itemIdAt(int row) const
{
    const CatalogueRow *r = rowAt(row);
    return r ? r->itemId : 0;
}

int CatalogueModel::rowOfItem(int itemId) const
{
    return m_list.find([itemId](const CatalogueRow &r) { return r.itemId == itemId; });
}

void CatalogueModel::refreshItem(int itemId)
{
    // While chunks are still arriving, one row is not patched in; the whole list is loaded again.
    if (isLoading()) {
        reload();
        return;
    }
    CatalogueRow fresh;
    // When the item is no longer in the catalogue, row() returns false and the item is only
    // removed.
    const bool listed = m_catalogue.row(itemId, &fresh);
    beginResetModel();
    std::vector<CatalogueRow> &rows = m_list.rows();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [itemId](const CatalogueRow &r) { return r.itemId == itemId; });
    if (it != rows.end())
        rows.erase(it);
    if (listed) {
        // A sorted insert keeps the code order that the next rowsAfter and the display rely on.
        auto at = std::lower_bound(
            rows.begin(), rows.end(), fresh.code,
            [](const CatalogueRow &r, const QString &code) { return r.code < code; });
        rows.insert(at, std::move(fresh));
    }
    rebuildVisible();
    endResetModel();
    // The count is sent because the filter may show or hide the changed item.
    emit countChanged(rowCount());
}

void CatalogueModel::removeItem(int itemId)
{
    std::vector<CatalogueRow> &rows = m_list.rows();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [itemId](const CatalogueRow &r) { return r.itemId == itemId; });
    if (it == rows.end())
        return;
    beginResetModel();
    rows.erase(it);
    rebuildVisible();
    endResetModel();
    emit countChanged(rowCount());
}

int CatalogueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    const CatalogueRow *r = rowAt(index.row());
    if (!r || index.column() < 0 || index.column() >= m_columns.size())
        return {};
    const int column = m_columns[index.column()];
    if (role == Qt::TextAlignmentRole) {
        // The numeric fields are right-aligned.
        if (column == NotLes || column == Rate || column == OfCount)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // An English locale keeps the decimal point whatever the interface language. A zero shows as
    // blank, and for example a notLes of 2.5 shows as "2.500".
    static const QLocale numbers(QLocale::English);
    switch (column) {
    case Code:
        return r->code;
    case Description:
        return r->description;
    case Location:
        return r->location;
    case Kind:
        return r->kindName;
    case Size:
        return r->size;
    case NotLes:
        return r->notLes == 0 ? QString() : numbers.toString(r->notLes, 'f', 3);
    case Rate:
        return r->rate == 0 ? QString() : numbers.toString(r->rate, 'f', 2);
    case IsService:
        return GridLayoutStore::shownBool(r->isService);
    case OfCount:
        // hasOfCount tells an unset count, shown blank, apart from a real 0.
        return r->hasOfCount ? QString::number(r->ofCount) : QString();
    default:
        return {};
    }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // No row numbers are shown.
    if (orientation == Qt::Vertical)
        return {};
    if (section < 0 || section >= m_columns.size())
        return {};
    switch (m_columns[section]) {
    case Code:
        return tr("Item Code");
    case Description:
        return tr("Description");
    case Location:
        return tr("Location");
    case Kind:
        return tr("Kind");
    case Size:
        return tr("ISize");
    case NotLes:
        return tr("Not Les than");
    case Rate:
        return tr("Rate");
    case IsService:
        return tr("IsService");
    case OfCount:
        return tr("OfCount");
    default:
        return {};
    }
}
