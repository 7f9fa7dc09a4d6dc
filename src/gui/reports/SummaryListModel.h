#pragma once

#include "core/reports/PeriodSummary.h"
#include "gui/shell/ChunkedTableModel.h"

#include <vector>

class TDataFormSQL;

// One list of the summary (purchases, sales, payment or receipt vouchers)
// within the period and name of a filter, read in steps. Purchases and
// sales hold their returns too, numbered "Return n" with negative amounts.
//   documents: Total Amount, Invoice No, Name, Date, Cash
//   vouchers:  Amount, No., Name, About, Date
class SummaryListModel : public ChunkedTableModel
{
    Q_OBJECT
public:
    SummaryListModel(TDataFormSQL &data, SummaryList list, QObject *parent = nullptr);

    SummaryList list() const { return m_list; }
    // What reload() reads next.
    void setFilter(const SummaryFilter &filter);
    void setMoneyDecimals(int decimals);
    void setArabic(bool arabic);
    void stop() { stopLoading(); }

    const SummaryRow *rowAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    void clearRows() override { m_rows.clear(); }
    bool startReading(QString *error) override;
    bool readStep() override;
    void endReading() override { m_cursor.close(); }

private:
    bool isVoucher() const;

    TDataFormSQL &m_data;
    SummaryList m_list;
    SummaryFilter m_filter;
    bool m_hasFilter = false;
    int m_decimals = 2;
    bool m_arabic = false;
    std::vector<SummaryRow> m_rows;
    RowCursor<SummaryRow> m_cursor;
    static constexpr int kChunk = 2000;
};
