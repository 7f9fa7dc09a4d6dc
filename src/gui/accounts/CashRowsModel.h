#pragma once

#include "core/accounts/CashBook.h"
#include "gui/shell/ChunkedTableModel.h"

#include <vector>

class TDataFormSQL;

// The rows of the last cash fill within a date range, read in steps: the
// cash book (every account, with the account's name) or one account's
// details. Debits show red, credits green.
class CashRowsModel : public ChunkedTableModel
{
    Q_OBJECT
public:
    enum class Layout { CashBook, Details };
    enum CashColumn { CashName, CashKind, CashNumber, CashDate, CashDebit, CashCredit };
    enum DetailColumn { DetailKind, DetailNumber, DetailDate, DetailDebit, DetailCredit };

    CashRowsModel(TDataFormSQL &data, Layout layout, QObject *parent = nullptr);

    // What reload() reads next: the range and, for the details, the
    // account (0 with an empty names list reads nothing).
    void setQuery(const CashRange &range, int accountId = 0);
    // reload() reads nothing (no fill to read from).
    void setNothing() { m_nothing = true; }
    void setMoneyDecimals(int decimals);
    void setArabic(bool arabic);
    // The titles of the debit and credit columns (they carry the display
    // option of the statements).
    void setSideTitles(const QString &debit, const QString &credit);
    void stop() { stopLoading(); }

    const CashRow *rowAt(int row) const;
    int debitColumn() const;
    int creditColumn() const;

    // The date as the lists show it: "dd/mm/yyyy hh:mm", in Arabic
    // "yyyy/mm/dd".
    static QString shownDate(const QDateTime &date, bool arabic);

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
    TDataFormSQL &m_data;
    Layout m_layout;
    CashRange m_range;
    int m_accountId = 0;
    bool m_nothing = false;
    int m_decimals = 2;
    bool m_arabic = false;
    QString m_debitTitle;
    QString m_creditTitle;
    std::vector<CashRow> m_rows;
    RowCursor<CashRow> m_cursor;
    static constexpr int kChunk = 2000;
};
