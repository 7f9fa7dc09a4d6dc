#pragma once

#include "core/data/DbEngine.h"
#include "core/items/RowCursor.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <array>
#include <vector>

class TDataFormSQL;

// The date options of the summary, in the order of the radio group.
enum class SummaryDateOption { ThisYear = 0, Month, Today, FromTo };

// The summary's four lists, in the order they are computed. The purchases
// list holds the goods returned to suppliers and the sales list the goods
// returned by customers, each return with its amount negative, so that a
// list's total is what was bought or sold net of returns.
enum class SummaryList { Purchases = 0, Sales, Payments, Receipts };

// What a list's total counts: the list as shown (documents less their
// returns), its documents alone, or its returns alone (0 for vouchers).
enum class SummaryPart { Net = 0, Documents, Returns };

// Both ends count, to the second.
struct SummaryPeriod
{
    QDateTime from;
    QDateTime to;
};

// What the lists are restricted to.
struct SummaryFilter
{
    SummaryPeriod period;
    QString name;                   // names containing it (any letter case); empty: all
    bool effectOnProfitOnly = true; // vouchers without "Effect on Debit" only
};

// One row of a list. Documents fill `cash`, vouchers `about`.
struct SummaryRow
{
    double amount = 0; // TotalAmount of a document, Amount of a voucher
    int id = 0;        // InvID, PID or CID
    QString number;    // the number shown: a purchase's InvoiceNo, otherwise the id
    int accountId = 0;
    QString name;
    QDateTime date;
    bool cash = false;
    QString about;
    bool returned = false; // a return: to a supplier among purchases, by a
                           // customer among sales; its amount is negative
};

// The totals of a period, each rounded to the money decimals; the net is
// made of the rounded figures, so the figures shown always add up.
struct SummaryFigures
{
    double purchases = 0;       // purchase documents
    double purchaseReturns = 0; // goods returned to suppliers
    double sales = 0;           // sales documents
    double salesReturns = 0;    // goods returned by customers
    double payments = 0;
    double receipts = 0;
    double salaries = 0;
    // (sales - sales returns) - (purchases - purchase returns) + receipts
    // - payments - salaries
    double net = 0;

    // What the lists total: the documents net of their returns.
    double netPurchases(int decimals) const;
    double netSales(int decimals) const;
};

// The period summary: purchases, sales, payment and receipt vouchers of a
// period with their totals, the salaries that fall in it and the net.
// It changes no stored data; the salaries rebuild the connection's own
// salary table.
class PeriodSummary
{
public:
    struct Statement
    {
        QString sql;
        QVariantList values;
    };

    explicit PeriodSummary(TDataFormSQL &data);

    // The period of a date option. "This Year" runs from 1 January of the
    // open year to the end of the work day (today moved into the open
    // year) in the current year, to 31 December in a past one; "A month"
    // is `month` (1..12) of the open year; "Today" the work day; "From To"
    // the pickers' values as they are.
    static SummaryPeriod period(SummaryDateOption option, int openYear, const QDate &today,
                                int month = 1, const QDateTime &from = {},
                                const QDateTime &to = {});

    // The month field: the text as a month, 1 when it is no number; then
    // stepped by `step` and kept within 1..12.
    static int month(const QString &text, int step = 0);

    // The month totals (January first) spread over the period by days: a
    // month's share is its total times the days of the period in it
    // divided by its days. Days of February follow the year of `from`. A
    // period that ends before it starts or crosses a year end counts 0.
    static double proratedSalaries(const std::array<double, 12> &monthTotals, const QDate &from,
                                   const QDate &to);

    // A list ordered by date then number. Read in steps.
    bool openList(RowCursor<SummaryRow> &cursor, SummaryList list, const SummaryFilter &filter);
    // The same, all at once.
    std::vector<SummaryRow> rows(SummaryList list, const SummaryFilter &filter, bool *ok = nullptr);
    // The list's total (0 when it is empty), or the part of it asked for.
    double total(SummaryList list, const SummaryFilter &filter, bool *ok = nullptr,
                 SummaryPart part = SummaryPart::Net);
    // Rebuilds the salary table of `year` and reads its month totals (a
    // month without salaries counts 0).
    std::array<double, 12> monthSalaries(int year, bool *ok = nullptr);

    // Every figure of the period, the salaries those of `year`. A part
    // that fails counts 0 and the rest is still computed; ok is then false
    // and lastError() tells what failed.
    SummaryFigures figures(const SummaryFilter &filter, int year, int decimals, bool *ok = nullptr);

    QString lastError() const { return m_error; }

    // -- the statements, as they are run
    // Columns: amount, id, number, account, AName, date, Cash, Bayan, and
    // 1 for a return (0 otherwise).
    static Statement listStatement(DbEngine engine, SummaryList list, const SummaryFilter &filter);
    // One row: the total of the part.
    static Statement totalStatement(DbEngine engine, SummaryList list, const SummaryFilter &filter,
                                    SummaryPart part = SummaryPart::Net);
    // Rows Month1, total of the month, from the salary table.
    static Statement monthSalariesStatement();

private:
    TDataFormSQL &m_data;
    QString m_error;
};
