/*
 * Turns a year's figures into a zakah sheet. readInputs gathers cash, stock, opening stock and the
 * account balance from the database, and badDebts reads the user's typed amount. figures then
 * derives the sheet from these inputs without touching the database.
 */
#include "core/reports/Zakah.h"

#include "core/accounts/CashBook.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/OpeningStock.h"
#include "core/items/StoreChk.h"
#include "core/shell/TypedNumber.h"

namespace Zakah {

ZakahFigures figures(const ZakahInputs &in)
{
    ZakahFigures f;
    f.cash = in.cash;
    f.stockChange = in.stock - in.openingStock;
    if (f.stockChange >= 0)
        f.goodsUp = f.stockChange;
    else
        f.goodsDown = -f.stockChange;
    if (in.balance > 0)
        f.receivables = in.balance;
    else
        f.payables = -in.balance;
    f.badDebts = in.badDebts;
    // The signed stock change goes into the base, not goodsUp. Example: cash 1000, stock 500,
    // opening 300, balance -200 and bad debts 100 give a change of 200, payables of 200 and a base
    // of 900. The zakah is then 900 x 0.025 x 364 / 354, about 23.14.
    f.base = f.cash + f.stockChange + f.receivables - f.payables - f.badDebts;
    // Nothing is due on a worth that is not above nothing: a negative base
    // shows as it is, its zakah as 0.
    f.zakah = f.base > 0 ? f.base * kRate * kSolarDays / kLunarDays : 0;
    return f;
}

bool readInputs(TDataFormSQL &data, int year, const QDateTime &now, ZakahInputs *out,
                QString *error)
{
    ZakahInputs in;
    // Each failure returns false with that step's own message, or the connection's last error when
    // the message is empty. out is written only after every step has succeeded.
    auto failed = [&](const QString &why) {
        if (error)
            *error = why.isEmpty() ? data.lastErrorText() : why;
        return false;
    };

    CashBook book(data);
    bool ok = false;
    in.cash = book.findCash(CashDates::referenceDate(year, now.date()), &ok).all;
    if (!ok)
        return failed(book.lastError());

    StoreChk store(data);
    store.setUpToDate(QDate());
    if (!store.run())
        return failed(store.lastError());
    in.stock = store.totalValue();

    const OpeningStock::Total opening = OpeningStock(data).total();
    if (!opening.ok)
        return failed(opening.error);
    in.openingStock = opening.value;

    if (!book.fillStatements(false, year, now))
        return failed(book.lastError());
    const CashTotals totals = book.totals(CashRange{}, 0, &ok);
    if (!ok)
        return failed(book.lastError());
    in.balance = totals.debit - totals.credit;

    if (out)
        *out = in;
    return true;
}

double badDebts(const QString &typed)
{
    double v = 0;
    return TypedNumber::read(typed, &v) ? v : 0;
}

} // namespace Zakah
