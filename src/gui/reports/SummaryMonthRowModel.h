#pragma once

#include "core/reports/MonthlyTable.h"

#include <QAbstractTableModel>

// The monthly table's row of one month, as the monthly report prints it:
// Month, +Sales, -Purchases, +Goods, +Credit V.*, -Pay V.*, -Salaries,
// Net Profit.
class SummaryMonthRowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Month, Sal, Pur, Goods, Crd, Pay, Salary, Net, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRow(const MonthRow &row, int decimals);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    MonthRow m_row;
    bool m_hasRow = false;
    int m_decimals = 2;
};
