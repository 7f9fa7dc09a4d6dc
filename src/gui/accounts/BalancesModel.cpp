/*
 * Serves a three-column table of account balances to a Qt view. setRows replaces the whole list in
 * one model reset, and data and headerData read it through rowAt, which turns any out-of-range row
 * into an empty answer. The debit column is red and the credit column dark green, both in the
 * cells and in the header. The side titles can be renamed without touching the rows.
 */
#include "gui/accounts/BalancesModel.h"

#include "core/accounts/Money.h"

#include <QBrush>
#include <QColor>

void BalancesModel::setRows(std::vector<BalanceRow> rows, int decimals)
{
    // The reset covers both the new rows and the new decimals, so views drop their cached texts
    // and reread every cell with the new precision.
    beginResetModel();
    m_rows = std::move(rows);
    m_decimals = decimals;
    endResetModel();
}

const BalanceRow *BalancesModel::rowAt(int row) const
{
    // A negative or too-large row gives nullptr; data() relies on this to answer an invalid index
    // with no value.
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr;
}

int BalancesModel::rowOf(int accountId) const
{
    // A linear scan, so when an account is listed twice its first row is returned.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].accountId == accountId)
            return int(i);
    return -1;
}

void BalancesModel::setSideTitles(const QString &debit, const QString &credit)
{
    m_debitTitle = debit;
    m_creditTitle = credit;
    // Only the header texts change, so one headerDataChanged over all columns is enough and no row
    // is signalled.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int BalancesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BalancesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BalancesModel::data(const QModelIndex &index, int role) const
{
    const BalanceRow *r = rowAt(index.row());
    if (!r)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == Name)
            return r->name;
        // The display goes through Money::display with the decimals of the last setRows, while the
        // edit role below keeps the raw number.
        return Money::display(column == Debit ? r->debit : r->credit, m_decimals);
    case Qt::EditRole:
        if (column == Name)
            return r->name;
        return column == Debit ? r->debit : r->credit;
    case Qt::TextAlignmentRole:
        if (column != Name)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        if (column == Debit)
            return QBrush(QColor(Qt::red));
        if (column == Credit)
            return QBrush(QColor(Qt::darkGreen));
        return {};
    default:
        return {};
    }
}

QVariant BalancesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::ForegroundRole) {
        if (section == Debit)
            return QBrush(QColor(Qt::red));
        if (section == Credit)
            return QBrush(QColor(Qt::darkGreen));
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Name");
    case Debit:
        // An empty title falls back to the translated default, so passing empty strings to
        // setSideTitles restores "Debit" and "Credit".
        return m_debitTitle.isEmpty() ? tr("Debit") : m_debitTitle;
    case Credit:
        return m_creditTitle.isEmpty() ? tr("Credit") : m_creditTitle;
    default:
        return {};
    }
}
