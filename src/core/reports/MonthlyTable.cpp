#include "core/reports/MonthlyTable.h"

#include "core/accounts/CashBook.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/OpeningStock.h"
#include "core/items/StoreChk.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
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

// The stock value moved in each month: rows (month, value), month 0 for
// movements dated before the year (they count from its start) and 13 for
// those after it. Every movement counts, each line even when two lines are
// alike, at the item's unit cost of the last stock recomputation. Store
// holds the stocked items only, so joining it leaves services out. The
// lines are summed per document first, so each document's date is read
// once and the months are told apart by one expression per document.
MonthlyTable::Statement goodsFill(DbEngine engine, int year)
{
    const auto dialect = SqlDialect::create(engine);
    const QVariant yearStart = dialect->dateValue(QDate(year, 1, 1));
    const QVariant nextYear = dialect->dateValue(QDate(year + 1, 1, 1));
    const QString month = engine == DbEngine::PostgreSQL
        ? QStringLiteral(R"(CAST(EXTRACT(MONTH FROM h."Date1") AS integer))")
        : QStringLiteral(R"(CAST(substr(h."Date1", 6, 2) AS INTEGER))");
    const QString date = engine == DbEngine::PostgreSQL ? QStringLiteral("CAST(? AS timestamp)")
                                                        : QStringLiteral("?");
    MonthlyTable::Statement s;
    QStringList branches;
    for (const Movement &m : kMovements) {
        branches << QStringLiteral(
                        R"(SELECT CASE WHEN h."Date1" < %4 THEN 0 WHEN h."Date1" >= %4 THEN 13)"
                        R"( ELSE %5 END AS "M", %1d."V" AS "V")"
                        R"( FROM (SELECT o."InvID" AS "I", SUM(o."Quantity" * st."RateStr") AS "V")"
                        R"( FROM "%2" o JOIN "Store" st ON st."ItemId" = o."ItemID")"
                        R"( GROUP BY o."InvID") d JOIN "%3" h ON h."InvID" = d."I")")
                        .arg(QLatin1String(m.sign), QLatin1String(m.lines), QLatin1String(m.header),
                             date, month);
        s.values << yearStart << nextYear;
    }
    // The opening stock counts from the first month of the year.
    branches << QStringLiteral(R"(SELECT 1, SUM(f."Quantity" * st."RateStr"))"
                               R"( FROM "FGood" f)"
                               R"( JOIN "Store" st ON st."ItemId" = f."ItemId")");
    s.sql = QStringLiteral(R"(SELECT x."M", COALESCE(SUM(x."V"), 0) FROM ()")
        + branches.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(R"() x GROUP BY x."M")");
    return s;
}

// One month's figures but Goods. Sales are net of the goods customers
// returned and purchases net of those returned to suppliers; the returned
// goods themselves move the stock value. A voucher whose "Effect on Debit"
// was never set counts as one without it.
MonthlyTable::Statement monthFill(DbEngine engine, int year, int month)
{
    const auto dialect = SqlDialect::create(engine);
    const QVariant from = dialect->dateValue(QDate(year, month, 1));
    const QVariant to = dialect->dateValue(QDate(year, month, 1).addMonths(1));
    const QVariant effect = dialect->boolValue(true);
    const auto sum = [](const char *table, const char *amount, const char *condition) {
        return QStringLiteral(R"((SELECT COALESCE(SUM("%2"), 0) FROM "%1")"
                              R"( WHERE %3"Date1" >= ? AND "Date1" < ?))")
            .arg(QLatin1String(table), QLatin1String(amount), QLatin1String(condition));
    };
    const char *noEffect = R"(("Debit" IS NULL OR "Debit" <> ?) AND )";
    MonthlyTable::Statement s;
    s.sql =
        QStringLiteral(R"(UPDATE "TempMonths" SET)")
        + QStringLiteral(R"( "Pur" = %1 - %2,)")
              .arg(sum("InvoiceS", "TotalAmount", ""), sum("BFromUsS", "TotalAmount", ""))
        + QStringLiteral(R"( "Sal" = %1 - %2,)")
              .arg(sum("Sales", "TotalAmount", ""), sum("BToUsS", "TotalAmount", ""))
        + QStringLiteral(R"( "Pay" = %1,)").arg(sum("Pay", "Amount", noEffect))
        + QStringLiteral(R"( "Crd" = %1,)").arg(sum("Credit", "Amount", noEffect))
        + QStringLiteral(
            R"( "salary" = (SELECT COALESCE(SUM("Amount"), 0) FROM "SalaryAll" WHERE "Month1" = ?))"
            R"( WHERE "Month_" = ?)");
    s.values << from << to << from << to << from << to << from << to << effect << from << to
             << effect << from << to << month << month;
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
    for (const Statement &s : tableStatements(m_data.engine(), year))
        if (!m_data.DoSqlNEW(s.sql, s.values))
            return fail({});

    // Goods: the value at each month's end, or with "Calculate It" its
    // change over the month, January's from the opening stock value.
    std::array<double, 13> value{};
    {
        const Statement goods = goodsStatement(m_data.engine(), year);
        bool ok = false;
        QSqlQuery q = m_data.exec(goods.sql, goods.values, &ok);
        if (!ok)
            return fail({});
        // What moved in each month, then the value at each month's end.
        std::array<double, 14> moved{};
        while (q.next()) {
            const int m = q.value(0).toInt();
            if (m >= 0 && m <= 13)
                moved[size_t(m)] += q.value(1).toDouble();
        }
        if (q.lastError().isValid())
            return fail(q.lastError().text());
        double running = moved[0];
        for (int m = 1; m <= 12; ++m) {
            running += moved[size_t(m)];
            value[size_t(m)] = running;
        }
    }
    value[0] = opening;
    for (int m = 1; m <= 12; ++m)
        if (!m_data.DoSqlNEW(
                QStringLiteral(R"(UPDATE "TempMonths" SET "Goods" = ? WHERE "Month_" = ?)"),
                {calculateGoods ? value[m] - value[m - 1] : value[m], m}))
            return fail({});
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

std::vector<MonthlyTable::Statement> MonthlyTable::tableStatements(DbEngine engine, int year)
{
    std::vector<Statement> out;
    out.push_back({QStringLiteral(R"(DELETE FROM "TempMonths")"), {}});
    for (int m = 1; m <= 12; ++m)
        out.push_back(
            {QStringLiteral(R"(INSERT INTO "TempMonths" VALUES(?, 0, 0, 0, 0, 0, 0, 0))"), {m}});
    for (int m = 1; m <= 12; ++m)
        out.push_back(monthFill(engine, year, m));
    return out;
}

MonthlyTable::Statement MonthlyTable::goodsStatement(DbEngine engine, int year)
{
    return goodsFill(engine, year);
}
