#pragma once

#include "core/data/DbEngine.h"
#include "core/items/RowCursor.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <vector>

class TDataFormSQL;

// The date options of the cash book and of the statement details.
enum class CashDateOption { All = 0, ThisMonth, Month, UpToDay, Today, Day };

// A range of VDate; `unlimited` means no condition at all.
struct CashRange
{
    bool unlimited = true;
    QDateTime from; // first instant included
    QDateTime to;   // last instant included (23:59:59.999 of the last day)
};

namespace CashDates {

// The reference day R: `today` in the open year when that is today's year,
// otherwise the same day and month moved into the open year (29 February
// into a year without it gives 28 February).
QDate referenceDate(int openYear, const QDate &today);

// The cash book's range for an option. `month` is the month spin box
// (1..12, of the open year), `day` the chosen day of the picker.
CashRange cashRange(CashDateOption option, int openYear, const QDate &today, int month,
                    const QDate &day);
// The statement details' range: every option reads from R (All is the
// whole year of R).
CashRange statementRange(CashDateOption option, int openYear, const QDate &today, int month,
                         const QDate &day);

// "dd/mm/yyyy" to a day range from the start of `from` to the end of `to`
// (the headless tools' --from/--to); false when either is no date or
// `from` comes after `to`.
bool dayRange(const QString &from, const QString &to, CashRange *out);

} // namespace CashDates

// One row of the cash book or of an account's details.
struct CashRow
{
    int accountId = 0;
    QString accountName;
    QString number; // VNo: the document or voucher number
    QString kind;   // VKind: label in the language of the fill, ending in '+' or '-'
    QDateTime date;
    double debit = 0;
    double credit = 0;
};

struct CashTotals
{
    double debit = 0;
    double credit = 0;
    double balance = 0; // credit - debit
};

// One account of the statements' names list: its balance on its side, the
// other side 0.
struct BalanceRow
{
    int accountId = 0;
    QString name;
    QString telephone; // TelNo1
    double debit = 0;  // the account owes the business
    double credit = 0; // the business owes the account
};

enum class BalanceSide { All, Debit, Credit };

// The kinds of rows a fill writes, each with its label (VKind).
enum class CashKind {
    OpeningCash,      // cash book: opening cash " +"
    CashSale,         // cash book: cash sales "+"
    CashReceipt,      // cash book and statements: receipt vouchers "+"
    CashBackFromUs,   // cash book: cash returns from us "+"
    CashPurchase,     // cash book: cash purchases "-"
    CashPayment,      // cash book and statements: payment vouchers "-"
    CashBackToUs,     // cash book: cash returns to us "-"
    OpeningDebit,     // statements: opening balance owed to us "-"
    OpeningCredit,    // statements: opening balance we owe "+"
    CreditSale,       // statements: "-"
    CreditBackFromUs, // statements: "-"
    CreditPurchase,   // statements: "+"
    CreditBackToUs,   // statements: "+"
    PartnerProfit,    // statements: "+"
    Salary,           // statements: "+"
};

// The cash figures without the scratch rows: the whole year and the
// reference day R.
struct CashFigures
{
    double all = 0;
    double today = 0;
};

// The cash book and the account statements. Each fill empties the
// connection's own TempCash (a scratch table of this connection only) and
// fills it with set-based statements; the lists and totals then read it.
// A fill for the cash book and one for the statements replace each other.
//
// Labels (VKind) are written in the language asked for. Amounts are
// rounded to the money decimals where a balance is judged, so a float
// residue never shows as a debtor or creditor.
class CashBook
{
public:
    // One statement with its bound values, in the order of the placeholders.
    struct Statement
    {
        QString sql;
        QVariantList values;
    };

    explicit CashBook(TDataFormSQL &data);

    // VKind of a kind with its sign, in English or Arabic, whatever the
    // interface language ("Opening Cash +", "Cash Sale+").
    static QString kindLabel(CashKind kind, bool arabic);

    // The opening cash of the options ("FirstCashED.text"); 0 when it is
    // empty or no number.
    static double openingCash();

    // Cash-book fill: opening cash, cash documents and every voucher. The
    // opening cash is dated 1 January of `year` (without it: the open year).
    bool fillCash(bool arabic);
    bool fillCash(bool arabic, int year);
    // Statements fill: builds the salary rows of `year` first, then opening
    // balances, credit documents, vouchers that affect the balance,
    // partners' profit and the salaries due up to `now`.
    bool fillStatements(bool arabic, int year, const QDateTime &now);

    // The year's salary table SalaryAll: twelve basic salaries per employee
    // (each due on its month's last day, February the 28th) and every extra
    // salary, each row counted (two equal extra salaries are two rows).
    bool buildSalaries(int year);

    // The rows of the last fill within `range` (accountId 0: all accounts),
    // leaving out accounts missing from the address book, ordered by
    // VDate, VKind descending, VNo as a number, AccID. Read in steps.
    bool openRows(RowCursor<CashRow> &cursor, const CashRange &range, int accountId = 0);
    // The same, all at once.
    std::vector<CashRow> rows(const CashRange &range, int accountId = 0, bool *ok = nullptr);
    CashTotals totals(const CashRange &range, int accountId = 0, bool *ok = nullptr);

    // The statements' names list over the whole fill, ordered by name then
    // AccID. `hideZeros`: leave out accounts whose balance is 0 at
    // `decimals` money decimals; otherwise they are listed once with 0 on
    // both sides. `search`: names containing the text (any letter case).
    std::vector<BalanceRow> balances(BalanceSide side, bool hideZeros, const QString &search,
                                     int decimals, bool *ok = nullptr);

    // FindCash: the cash of the whole year and of the day R.
    CashFigures findCash(const QDate &referenceDay, bool *ok = nullptr);

    QString lastError() const { return m_error; }

    // -- the statements behind the fills and lists, as they are run (so
    // that they can be timed elsewhere against the same SQL)
    // Cash-book fill, emptying TempCash first; `opening` the opening cash,
    // dated 1 January of `year`.
    static std::vector<Statement> cashFillStatements(DbEngine engine, bool arabic, double opening,
                                                     int year);
    // Statements fill after the salary build, emptying TempCash first;
    // salaries count up to `now`.
    static std::vector<Statement> statementsFillStatements(DbEngine engine, bool arabic,
                                                           const QDateTime &now);
    // The salary build of `year` (empties SalaryAll first).
    static std::vector<Statement> salaryStatements(DbEngine engine, int year);
    // Columns AccID, AName, VNo, VKind, VDate, Debit, Credit in list order.
    static Statement rowsStatement(DbEngine engine, const CashRange &range, int accountId = 0);
    // One row: sum of Debit, sum of Credit (0 when none).
    static Statement totalsStatement(DbEngine engine, const CashRange &range, int accountId = 0);
    // Columns AccID, AName, TelNo1, balance (credit - debit, not rounded),
    // every account of the fill, ordered by name then AccID.
    static Statement balancesStatement(DbEngine engine, const QString &search);
    // One row: All without the opening cash, Today (within the day).
    static Statement findCashStatement(DbEngine engine, const QDate &referenceDay);

private:
    bool run(const std::vector<Statement> &statements);
    bool runFill(const std::vector<Statement> &statements);

    TDataFormSQL &m_data;
    QString m_error;
};
