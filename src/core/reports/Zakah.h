#pragma once

#include <QDateTime>
#include <QString>

class TDataFormSQL;

// What the zakah is computed from.
struct ZakahInputs
{
    double cash = 0;         // cash of the whole year
    double stock = 0;        // stock value now
    double openingStock = 0; // opening stock value
    double balance = 0;      // all accounts: sum of debit - sum of credit
    double badDebts = 0;     // typed by the user
};

// The zakah sheet.
struct ZakahFigures
{
    double cash = 0;
    double stockChange = 0; // stock - opening stock, signed
    double goodsUp = 0;     // the increase in stock value (0 when it fell)
    double goodsDown = 0;   // the decrease (0 when it rose)
    double receivables = 0; // the balance when others owe the business
    double payables = 0;    // its opposite when the business owes
    double badDebts = 0;
    double base = 0;  // cash + stock change + receivables - payables - bad debts
    double zakah = 0; // base x 2.5 % x 364 / 354; 0 when the base is not above 0
};

// The yearly zakah: 2.5 % of the business's worth, turned from the lunar
// year of 354 days to a year of 364 days.
namespace Zakah {

constexpr double kRate = 0.025;
constexpr double kSolarDays = 364;
constexpr double kLunarDays = 354;

ZakahFigures figures(const ZakahInputs &in);

// Reads the inputs of the open year from the database: the cash book's
// cash of the whole year, the stock value from a recomputation without a
// date limit, the opening stock value and the balance of the account
// statements with the salaries due up to `now`. The statements' rows are
// left in the connection's TempCash. False (error tells why) when the
// database refused.
bool readInputs(TDataFormSQL &data, int year, const QDateTime &now, ZakahInputs *out,
                QString *error);

// Bad debts as typed: text that is no number counts as 0.
double badDebts(const QString &typed);

} // namespace Zakah
