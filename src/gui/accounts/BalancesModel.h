#pragma once

#include "core/accounts/CashBook.h"

#include <QAbstractTableModel>

#include <vector>

// The statements' names list: one row per account with its balance on its
// side (debit red, credit green).
class BalancesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Name, Debit, Credit, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<BalanceRow> rows, int decimals);
    const BalanceRow *rowAt(int row) const;
    // The row of an account, -1 when it is not listed.
    int rowOf(int accountId) const;
    void setSideTitles(const QString &debit, const QString &credit);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<BalanceRow> m_rows;
    int m_decimals = 2;
    QString m_debitTitle;
    QString m_creditTitle;
};
