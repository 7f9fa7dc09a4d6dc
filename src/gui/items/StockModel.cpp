/*
 * Presents the stock rows that CursorRowsModel reads and holds as a five-column table, filtered by
 * item-code text and by the down flag. The display role formats quantity and cost as text, while
 * the edit role hands back the raw values. Changing the money decimals repaints only the cost
 * column.
 */
#include "gui/items/StockModel.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "gui/shell/GridLayoutStore.h"

#include <QLocale>

StockModel::StockModel(TDataFormSQL &data, QObject *parent)
    : CursorRowsModel(data, StoreChk::listStatement(), &StoreChk::readRow, parent)
{
    // A query must not outlive its connection.
    connect(&m_data, &TDataFormSQL::aboutToClose, this, &StockModel::stop);
}

// Both conditions must hold; an empty text with downOnly off lets every row through.
bool StockModel::matches(const StockRow &row) const
{
    return (!m_downOnly || row.down)
        && (m_text.isEmpty() || row.itemCode.contains(m_text, Qt::CaseInsensitive));
}

void StockModel::setFilter(const QString &text, bool downOnly)
{
    if (text == m_text && downOnly == m_downOnly)
        return;
    // A longer text, or "Down!" ticked, only drops rows of the current list.
    const bool narrowing = text.contains(m_text, Qt::CaseInsensitive) && (downOnly || !m_downOnly);
    m_text = text;
    m_downOnly = downOnly;
    applyFilter(narrowing);
}

void StockModel::setMoneyDecimals(int decimals)
{
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    // Only the cost column depends on the decimals, so only it is repainted. With no rows the call
    // is skipped, since index(-1, CostRate) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, CostRate), index(rowCount() - 1, CostRate));
}

int StockModel::columnCount(const QModelIndex &parent) const
{
    // A flat table: valid parents have no children.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StockModel::data(const QModelIndex &index, int role) const
{
    // Rows that rowAt does not return, such as out-of-range ones, give an empty value for every
    // role.
    const StockRow *r = rowAt(index.row());
    if (!r)
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column == Quantity || column == CostRate)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // The edit role gives the unformatted values, with the quantity and cost as numbers and the
    // down flag as a bool, not the display text.
    if (role == Qt::EditRole) {
        switch (column) {
        case Code:
            return r->itemCode;
        case Description:
            return r->description;
        case Quantity:
            return r->quantity;
        case CostRate:
            return r->costRate;
        case Down:
            return r->down;
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    // The fixed English locale makes the separators a comma and a dot whatever the system locale
    // is. For example, 1234.5 shows as "1,234.500", and a quantity fuzzily equal to zero shows as
    // "0".
    static const QLocale numbers(QLocale::English);
    switch (column) {
    case Code:
        return r->itemCode;
    case Description:
        return r->description;
    case Quantity:
        // ",0.000" and a plain "0" for nothing in stock
        return qFuzzyIsNull(r->quantity) ? QStringLiteral("0")
                                         : numbers.toString(r->quantity, 'f', 3);
    case CostRate:
        return Money::format(r->costRate, m_decimals);
    case Down:
        return GridLayoutStore::shownBool(r->down);
    default:
        return {};
    }
}

// Only horizontal display headers have titles; vertical headers and other roles give nothing.
QVariant StockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case Code:
        return tr("Item Code");
    case Description:
        return tr("Description");
    case Quantity:
        return tr("Quantity");
    case CostRate:
        return tr("Cost Rate");
    case Down:
        return tr("Down!");
    default:
        return {};
    }
}
