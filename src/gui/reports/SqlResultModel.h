#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

// The rows of a free report, read only. Fractional numbers show with the
// money decimals (or, when they hold more, every digit without the noise of
// binary fractions), a missing value as nothing.
class SqlResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setResult(const QStringList &columns, const QList<QVariantList> &rows);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static QString shown(const QVariant &value);

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};
