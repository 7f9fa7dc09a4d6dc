#pragma once

#include "core/side/Claims.h"

#include <QAbstractTableModel>

// The claims for the read-only grid of the claims page.
class ClaimListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        No,
        ItemCode,
        Description,
        Serial,
        Received,
        From,
        To,
        Sent,
        CameBack,
        HandedBack,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<ClaimRow> &rows);
    const QList<ClaimRow> &rows() const { return m_rows; }
    const ClaimRow *row(int index) const;
    // The row of claim id, -1 when it is not listed.
    int rowOf(int id) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // "dd/MM/yyyy", empty for no date.
    static QString dayText(const QDateTime &when);

    // The column titles follow the interface language.
    void retranslate();

private:
    QList<ClaimRow> m_rows;
};
