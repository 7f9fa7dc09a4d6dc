#pragma once

#include "core/data/DbEngine.h"

#include <QString>
#include <QVariantList>

#include <vector>

class TDataFormSQL;

// One month of the monthly table.
struct MonthRow
{
    int month = 0;     // 1..12
    double pur = 0;    // purchase documents less the goods returned to suppliers
    double sal = 0;    // sales documents less the goods returned by customers
    double goods = 0;  // stock value at the end of the month, or its change
    double pay = 0;    // payment vouchers without "Effect on Debit" (or never set)
    double crd = 0;    // receipt vouchers without "Effect on Debit" (or never set)
    double salary = 0; // salaries of the month
    double net = 0;
};

struct MonthTotals
{
    double sal = 0;
    double pur = 0;
    double goods = 0;
    double net = 0;
};

// The monthly table of the open year: twelve rows in the connection's own
// TempMonths, rebuilt by every computation.
//
// Goods is the value of the stock at the end of each month: every stock
// movement up to that month (opening stock, purchases, sales, returns both
// ways and manufacturing, each line counted even when two lines are alike),
// valued at the items' current unit costs, services left out. With
// "Calculate It" on it becomes each month's change in stock value, January
// measured from the opening stock value, and enters the net.
//
// The salary table of the year is rebuilt first, so the salaries are those
// owed now and never those of an earlier build.
class MonthlyTable
{
public:
    struct Statement
    {
        QString sql;
        QVariantList values;
    };

    explicit MonthlyTable(TDataFormSQL &data);

    // Computes the table of `year`. False (lastError() tells why) when the
    // database refused; TempMonths then keeps the previous table.
    bool compute(int year, bool calculateGoods);

    // The table as computed, month 1 first.
    std::vector<MonthRow> rows(bool *ok = nullptr) const;
    // The year totals of sales, purchases, goods and net.
    MonthTotals totals(bool *ok = nullptr) const;
    // The opening stock value of the last computation with "Calculate It"
    // on (0 otherwise).
    double openingStockValue() const { return m_opening; }

    QString lastError() const { return m_error; }

private:
    bool fail(const QString &error);

    TDataFormSQL &m_data;
    double m_opening = 0;
    QString m_error;

public:
    // -- the statements of a computation, as they are run (so that they can
    // be timed elsewhere against the same SQL): after the salary build and
    // the stock recomputation, the twelve months with every figure but
    // Goods; then the stock value moved in each month, rows (month, value)
    // with month 0 before the year and 13 after it, from which Goods is
    // written.
    static std::vector<Statement> tableStatements(DbEngine engine, int year);
    static Statement goodsStatement(DbEngine engine, int year);
};
