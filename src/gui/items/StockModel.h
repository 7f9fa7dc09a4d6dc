#pragma once

#include "core/items/StoreChk.h"
#include "gui/items/ChunkedRowsModel.h"

class TDataFormSQL;

// The stock list of the stock page. The rows of Store are read once per
// recomputation, in steps between which the window keeps painting, and
// kept in memory; the search and "Down!" filter is a list of row positions
// over them, so typing never goes back to the database.
class StockModel : public CursorRowsModel<StockRow>
{
    Q_OBJECT
public:
    enum Column { Code, Description, Quantity, CostRate, Down, ColumnCount };

    explicit StockModel(TDataFormSQL &data, QObject *parent = nullptr);

    // reload() reads Store again: the first rows now, the rest in later
    // steps; stop() stops reading (before Store is rebuilt).

    // Item codes containing text (any case); with downOnly only the items
    // below their minimum.
    void setFilter(const QString &text, bool downOnly);
    QString filterText() const { return m_text; }
    bool downOnly() const { return m_downOnly; }

    // Decimals of the cost column (the money decimals).
    void setMoneyDecimals(int decimals);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool matches(const StockRow &row) const override;
    bool filtered() const override { return !m_text.isEmpty() || m_downOnly; }

    QString m_text;
    bool m_downOnly = false;
    int m_decimals = 2;
};
