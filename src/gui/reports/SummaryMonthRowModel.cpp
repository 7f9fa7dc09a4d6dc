/*
 * Shows one MonthRow as a one-row table, in the column order of the monthly report. The model is
 * empty until setRow supplies a row and the money decimals. Display text formats money, EditRole
 * returns the raw double, and the Month column gives the month number itself.
 */
#include "gui/reports/SummaryMonthRowModel.h"

#include "core/accounts/Money.h"

void SummaryMonthRowModel::setRow(const MonthRow &row, int decimals)
{
    // The reset tells views that the single row appears or changes all at once.
    beginResetModel();
    m_row = row;
    m_hasRow = true;
    m_decimals = decimals;
    endResetModel();
}

int SummaryMonthRowModel::rowCount(const QModelIndex &parent) const
{
    // The model has no rows until setRow has been called.
    return parent.isValid() || !m_hasRow ? 0 : 1;
}

int SummaryMonthRowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant SummaryMonthRowModel::data(const QModelIndex &index, int role) const
{
    if (!m_hasRow || index.row() != 0)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == Month ? Qt::AlignHCenter : Qt::AlignRight)
                   | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (index.column() == Month)
        return m_row.month;
    // The array follows the Column enum, with slot 0 as a placeholder because Month returned
    // above. For example, Goods at index 3 reads m_row.goods.
    const double values[] = {0,         m_row.sal, m_row.pur,    m_row.goods,
                             m_row.crd, m_row.pay, m_row.salary, m_row.net};
    const double value = values[index.column()];
    if (role == Qt::EditRole)
        return value;
    return Money::format(value, m_decimals);
}

QVariant SummaryMonthRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Month:
        return tr("Month");
    case Sal:
        return tr("+Sales");
    case Pur:
        return tr("-Purchases");
    case Goods:
        return tr("+Goods");
    case Crd:
        return tr("+Credit V.*");
    case Pay:
        return tr("-Pay V.*");
    case Salary:
        return tr("-Salaries");
    case Net:
        return tr("Net Profit");
    default:
        return {};
    }
}
