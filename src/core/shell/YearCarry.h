#pragma once

#include "core/accounts/CashBook.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TDataFormSQL;

// What a year carries into the next one, and how the next year takes it:
// the closing balances of the accounts become its opening balances, the
// closing cash its opening cash, the closing stock (with the serial numbers
// still in stock) its opening stock.
//
// The next year records what it took (option rows): the key ranges of the
// opening balances and opening-stock rows that were carried, when, and the
// change mark of the old year at that moment. A later carry-over replaces
// exactly those rows and keeps what the users entered in the new year.
namespace YearCarry {

// One stocked item at the end of the year.
struct StockLine
{
    QVariant itemId;
    QString code;
    double quantity = 0;
    QVariant rate;
    QStringList serials; // in stock at the end of the year
};

struct Closing
{
    bool ok = false;
    QString error;
    int decimals = 2;
    std::vector<BalanceRow> balances;
    double cash = 0;
    std::vector<StockLine> stock;
    // Quantity x cost of every line, summed and then rounded once.
    double stockValue = 0;
};

// The closing figures of the year open in `old` (its year is `year`).
Closing closing(TDataFormSQL &old, int year);

// Items carried with a negative quantity, as "CODE (quantity)".
QStringList negativeItems(const Closing &closing);

// What writeOpening did.
struct Written
{
    int accounts = 0;
    int items = 0;
    int serials = 0;
    double cash = 0;
    double stockTotal = 0; // the opening-stock total saved with the options
    QStringList negative;
};

enum class Mode {
    Fresh,  // a copy of the old year: every opening balance and stock row goes
    Replace // only the rows an earlier carry put there go
};

// Writes the closing figures as the opening figures of `next` (year
// `year`), with the opening cash and stock total options and the record of
// what was carried. Runs in the caller's transaction.
bool writeOpening(TDataFormSQL &next, int year, const Closing &closing, Mode mode,
                  const QString &mark, Written *out, QString *error);

// The change mark of a year database: for every table the closing figures
// are read from, its row count and the sums of its keys and figures (plain
// and weighted by the row key), with the opening cash. One aggregate query
// per table, nothing written. Any row added, removed or changed in a
// figure changes the mark.
QString changeMark(TDataFormSQL &data, bool *ok = nullptr, QString *error = nullptr);

// The record of the last carry into a year database (empty when it was
// never carried into by this program).
struct Record
{
    QString mark;
    QDateTime at;
};
Record record(TDataFormSQL &next);

// Option keys of the record.
extern const char *const kMarkKey;
extern const char *const kTimeKey;
extern const char *const kBalancesKey;
extern const char *const kStockKey;

} // namespace YearCarry
