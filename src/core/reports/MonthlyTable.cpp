#include "core/reports/MonthlyTable.h"

#include "core/accounts/CashBook.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/OpeningStock.h"
#include "core/items/StoreChk.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

#include <array>

namespace {

struct Movement
{
    const char *lines;
    const char *header;
    const char *sign;
};

// Every line table that moves stock, with the direction of its movement.
constexpr Movement kMovements[] = {
    {"SaleOne", "Sales", "-"},  {"InvOne", "InvoiceS", ""}, {"BFrUsOne", "BFromUsS", "-"},
    {"BToUsOne", "BToUsS", ""}, {"IndInTB", "IndTB", "-"},  {"IndOutTB", "IndTB", ""},
};

// tempStore1 with one row per movement, valued at the item's unit cost of
// the last stock recomputation. UNION ALL: two equal lines (the same item
// and quantity on the same day) are two movements.
MonthlyTable::Statement movementsFill(TDataFormSQL &data, int year)
{
    MonthlyTable::Statement s;
    QStringList branches;
    for (const Movement &m : kMovements)
        branches
            << QStringLiteral(
                   R"(SELECT o."ItemID", %1o."Quantity", st."RateStr", h."Date1", c."IsService")"
                   R"( FROM "%2" o JOIN "%3" h ON h."InvID" = o."InvID")"
                   R"( JOIN "CodeTb" c ON c."ItemID" = o."ItemID")"
                   R"( LEFT JOIN "Store" st ON st."ItemId" = o."ItemID")")
                   .arg(QLatin1String(m.sign), QLatin1String(m.lines), QLatin1String(m.header));
    branches << QStringLiteral(R"(SELECT f."ItemId", f."Quantity", st."RateStr", %1, c."IsService")"
                               R"( FROM "FGood" f JOIN "CodeTb" c ON c."ItemID" = f."ItemId")"
                               R"( LEFT JOIN "Store" st ON st."ItemId" = f."ItemId")")
                    .arg(data.engine() == DbEngine::PostgreSQL
                             ? QStringLiteral("CAST(? AS timestamp)")
                             : QStringLiteral("?"));
    s.values << data.ToSqlDate(QDate(year, 1, 1));
    s.sql = QStringLiteral(
                R"(INSERT INTO "tempStore1"("ItemId","Quantity","RateStr","Date1","IsService") )")
        + branches.join(QStringLiteral(" UNION ALL "));
    return s;
}

// One month's figures; Goods is the stock value at the month's end.
MonthlyTable::Statement monthFill(TDataFormSQL &data, int year, int month)
{
    const QVariant from = data.ToSqlDate(QDateTime(QDate(year, month, 1), QTime(0, 0)));
    const QVariant to = data.ToSqlDate(QDateTime(QDate(year, month, 1).addMonths(1), QTime(0, 0)));
    const QVariant noEffect = data.boolValue(false);
    MonthlyTable::Statement s;
    s.sql = QStringLiteral(
        R"(UPDATE "TempMonths" SET)"
        R"( "Pur" = (SELECT COALESCE(SUM("TotalAmount"), 0) FROM "InvoiceS")"
        R"( WHERE "Date1" >= ? AND "Date1" < ?),)"
        R"( "Sal" = (SELECT COALESCE(SUM("TotalAmount"), 0) FROM "Sales")"
        R"( WHERE "Date1" >= ? AND "Date1" < ?),)"
        R"( "Goods" = (SELECT COALESCE(SUM("Quantity" * "RateStr"), 0) FROM "tempStore1")"
        R"( WHERE "Date1" < ? AND "IsService" IS NOT TRUE),)"
        R"( "Pay" = (SELECT COALESCE(SUM("Amount"), 0) FROM "Pay")"
        R"( WHERE "Debit" = ? AND "Date1" >= ? AND "Date1" < ?),)"
        R"( "Crd" = (SELECT COALESCE(SUM("Amount"), 0) FROM "Credit")"
        R"( WHERE "Debit" = ? AND "Date1" >= ? AND "Date1" < ?),)"
        R"( "salary" = (SELECT COALESCE(SUM("Amount"), 0) FROM "SalaryAll" WHERE "Month1" = ?))"
        R"( WHERE "Month_" = ?)");
    s.values << from << to << from << to << to << noEffect << from << to << noEffect << from << to
             << month << month;
    return s;
}

MonthRow readRow(const QSqlQuery &q)
{
    MonthRow r;
    r.month = q.value(0).toInt();
    r.pur = q.value(1).toDouble();
    r.sal = q.value(2).toDouble();
    r.goods = q.value(3).toDouble();
    r.pay = q.value(4).toDouble();
    r.crd = q.value(5).toDouble();
    r.salary = q.value(6).toDouble();
    r.net = q.value(7).toDouble();
    return r;
}

} // namespace

MonthlyTable::MonthlyTable(TDataFormSQL &data)
    : m_data(data)
{ }

bool MonthlyTable::fail(const QString &error)
{
    m_error = error.isEmpty() ? m_data.lastErrorText() : error;
    return false;
}

bool MonthlyTable::compute(int year, bool calculateGoods)
{
    m_error.clear();
    m_opening = 0;
    if (year < 1 || year > 9999)
        return fail(QStringLiteral("no year"));

    CashBook book(m_data);
    if (!book.buildSalaries(year))
        return fail(book.lastError());

    // The unit costs of every item, without the stock page's date limit.
    StoreChk store(m_data);
    store.setUpToDate(QDate());
    if (!store.run())
        return fail(store.lastError());

    double opening = 0;
    if (calculateGoods) {
        const OpeningStock::Total t = OpeningStock(m_data).total();
        if (!t.ok)
            return fail(t.error);
        opening = t.value;
    }

    TTransaction tx(m_data);
    if (!tx.isActive())
        return fail({});
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "TempMonths")")))
        return fail({});
    for (int m = 1; m <= 12; ++m)
        if (!m_data.DoSqlNEW(
                QStringLiteral(R"(INSERT INTO "TempMonths" VALUES(?, 0, 0, 0, 0, 0, 0, 0))"), {m}))
            return fail({});
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "tempStore1")")))
        return fail({});
    const Statement movements = movementsFill(m_data, year);
    if (!m_data.DoSqlNEW(movements.sql, movements.values))
        return fail({});
    for (int m = 1; m <= 12; ++m) {
        const Statement s = monthFill(m_data, year, m);
        if (!m_data.DoSqlNEW(s.sql, s.values))
            return fail({});
    }

    if (calculateGoods) {
        std::array<double, 13> value{};
        bool ok = false;
        QSqlQuery q = m_data.exec(
            QStringLiteral(R"(SELECT "Month_", "Goods" FROM "TempMonths" ORDER BY "Month_")"), {},
            &ok);
        if (!ok)
            return fail({});
        while (q.next()) {
            const int m = q.value(0).toInt();
            if (m >= 1 && m <= 12)
                value[m] = q.value(1).toDouble();
        }
        value[0] = opening;
        for (int m = 12; m >= 1; --m)
            if (!m_data.DoSqlNEW(
                    QStringLiteral(R"(UPDATE "TempMonths" SET "Goods" = ? WHERE "Month_" = ?)"),
                    {value[m] - value[m - 1], m}))
                return fail({});
    }
    const QString net = calculateGoods
        ? QStringLiteral(
            R"(UPDATE "TempMonths" SET "Net" = "Sal" + "Goods" + "Crd" - "Pay" - "Pur" - "salary")")
        : QStringLiteral(
            R"(UPDATE "TempMonths" SET "Net" = "Sal" + "Crd" - "Pay" - "Pur" - "salary")");
    if (!m_data.DoSqlNEW(net))
        return fail({});
    if (!tx.commit())
        return fail({});
    m_opening = opening;
    return true;
}

std::vector<MonthRow> MonthlyTable::rows(bool *ok) const
{
    std::vector<MonthRow> out;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "Month_", "Pur", "Sal", "Goods", "Pay", "Crd", "salary", "Net")"
                       R"( FROM "TempMonths" ORDER BY "Month_")"),
        {}, &done);
    while (done && q.next())
        out.push_back(readRow(q));
    if (ok)
        *ok = done;
    return out;
}

MonthTotals MonthlyTable::totals(bool *ok) const
{
    MonthTotals t;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT COALESCE(SUM("Sal"), 0), COALESCE(SUM("Pur"), 0),)"
                       R"( COALESCE(SUM("Goods"), 0), COALESCE(SUM("Net"), 0) FROM "TempMonths")"),
        {}, &done);
    if (done && q.next()) {
        t.sal = q.value(0).toDouble();
        t.pur = q.value(1).toDouble();
        t.goods = q.value(2).toDouble();
        t.net = q.value(3).toDouble();
    }
    if (ok)
        *ok = done;
    return t;
}
