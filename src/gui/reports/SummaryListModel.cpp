/*
 * Reads one summary list in chunks through the ChunkedTableModel hooks. startReading opens a
 * cursor through PeriodSummary for the stored filter, readStep appends up to kChunk rows per call,
 * and endReading closes the cursor. Display text formats amounts with m_decimals and dates by
 * m_arabic, while EditRole returns raw values. Voucher lists and document lists place the date in
 * different columns.
 */
#include "gui/reports/SummaryListModel.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "gui/shell/GridLayoutStore.h"

SummaryListModel::SummaryListModel(TDataFormSQL &data, SummaryList list, QObject *parent)
    : ChunkedTableModel(parent)
    , m_data(data)
    , m_list(list)
{
    // A query must not outlive its connection.
    connect(&m_data, &TDataFormSQL::aboutToClose, this, &SummaryListModel::stop);
}

bool SummaryListModel::isVoucher() const
{
    return m_list == SummaryList::Payments || m_list == SummaryList::Receipts;
}

void SummaryListModel::setFilter(const SummaryFilter &filter)
{
    m_filter = filter;
    // Until a filter is set, startReading opens nothing, so the list stays empty.
    m_hasFilter = true;
}

void SummaryListModel::setMoneyDecimals(int decimals)
{
    // An unchanged value emits nothing. A changed value repaints every cell, since amount and date
    // texts depend on these settings.
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void SummaryListModel::setArabic(bool arabic)
{
    if (arabic == m_arabic)
        return;
    m_arabic = arabic;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

const SummaryRow *SummaryListModel::rowAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr;
}

bool SummaryListModel::startReading(QString *error)
{
    // Returns success with the cursor closed, so the first readStep returns false and no rows
    // come.
    if (!m_hasFilter || !m_data.isOpen())
        return true;
    PeriodSummary summary(m_data);
    if (summary.openList(m_cursor, m_list, m_filter))
        return true;
    *error = summary.lastError();
    return false;
}

bool SummaryListModel::readStep()
{
    if (!m_cursor.isOpen())
        return false;
    std::vector<SummaryRow> chunk;
    chunk.reserve(size_t(kChunk));
    // For 4500 rows the steps add 2000, 2000 and 500, as rows 0-1999, 2000-3999 and 4000-4499,
    // each batch with one insert notice.
    if (m_cursor.fetch(chunk, kChunk) > 0) {
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(chunk.size()) - 1);
        for (SummaryRow &r : chunk)
            m_rows.push_back(std::move(r));
        endInsertRows();
        emit countChanged(rowCount());
    }
    // Rows fetched before a failure stay in the list.
    if (m_cursor.failed())
        setFailed(m_cursor.error());
    // Reading goes on while the cursor stays open.
    return m_cursor.isOpen();
}

int SummaryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SummaryListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant SummaryListModel::data(const QModelIndex &index, int role) const
{
    const SummaryRow *r = rowAt(index.row());
    if (!r)
        return {};
    const int column = index.column();
    // Documents: amount, number, name, date, cash; vouchers: amount,
    // number, name, about, date.
    const int dateColumn = isVoucher() ? 4 : 3;
    if (role == Qt::TextAlignmentRole) {
        // Only the amount column sets an alignment; the others use the view's default.
        if (column == 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const bool display = role == Qt::DisplayRole;
    if (column == 0)
        return display ? QVariant(Money::format(r->amount, m_decimals)) : QVariant(r->amount);
    if (column == 1)
        return r->returned ? tr("Return %1").arg(r->number) : r->number;
    if (column == 2)
        return r->name;
    if (column == dateColumn) {
        if (!display)
            return r->date;
        // Arabic dates show year first with no time, otherwise day first with hours and minutes.
        return r->date.toString(m_arabic ? QStringLiteral("yyyy/MM/dd")
                                         : QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    // Only column 3 of a voucher list (about) or column 4 of a document list (cash) is left here.
    if (isVoucher())
        return r->about; // column 3
    return display ? QVariant(GridLayoutStore::shownBool(r->cash)) : QVariant(r->cash);
}

QVariant SummaryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (isVoucher()) {
        switch (section) {
        case 0:
            return tr("Amount");
        case 1:
            return tr("No.");
        case 2:
            return tr("Name");
        case 3:
            return tr("About");
        case 4:
            return tr("Date");
        default:
            return {};
        }
    }
    switch (section) {
    case 0:
        return tr("Total Amount");
    case 1:
        return tr("Invoice No");
    case 2:
        return tr("Name");
    case 3:
        return tr("Date");
    case 4:
        return tr("Cash");
    default:
        return {};
    }
}
