#include "Shop.h"
#include "TestDb.h"

#include "core/items/StoreChk.h"
#include "core/reports/MonthlyTable.h"

#include <QtTest>

#include <cmath>

namespace {

double cents(double v)
{
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r; // never -0
}

QList<double> column(const std::vector<MonthRow> &rows, double MonthRow::*field)
{
    QList<double> out;
    for (const MonthRow &r : rows)
        out << cents(r.*field);
    return out;
}

QList<double> twelve(QList<double> first, double rest)
{
    while (first.size() < 12)
        first << rest;
    return first;
}

} // namespace

// The monthly table over the year of Shop::fill(): the month figures, the
// stock value month by month, the net with and without the stock change,
// the year totals, and a table that is replaced by each computation.
class TstMonthlyTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }

    void months_data();
    void months();
    void emptyYear();
    void recomputeReplacesTheTable();
    void manufacturingMovesStock();
    void refusedComputationKeepsTheTable();
};

void TstMonthlyTable::months_data()
{
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<QList<double>>("goods");
    QTest::addColumn<QList<double>>("net");
    QTest::addColumn<double>("totalGoods");
    QTest::addColumn<double>("totalNet");
    QTest::addColumn<double>("opening");

    // Calculate It: Goods is the change from the opening stock 1000:
    // Jan 1500 - 1000 = 500, Feb 1200 - 1500 = -300, then 0.
    // Net = Sal + Goods + Crd - Pay - Pur - Salary:
    // Jan 0 + 500 - 500 - 100 = -100; Feb 600 - 300 - 100 = 200;
    // Mar 50 + 170 - 20 - 100 = 100; Apr..Dec -100 each.
    // Year: -100 + 200 + 100 - 900 = -700.
    QTest::newRow("calculate it") << true << twelve({500, -300}, 0)
                                  << twelve({-100, 200, 100}, -100) << 200.0 << -700.0 << 1000.0;
    // Without it Goods is the stock value at each month's end and stays out
    // of the net: Jan -500 - 100 = -600; Feb 600 - 100 = 500; Mar 100;
    // Year: -600 + 500 + 100 - 900 = -900.
    QTest::newRow("stock values only")
        << false << twelve({1500}, 1200) << twelve({-600, 500, 100}, -100) << 1500.0 + 11 * 1200.0
        << -900.0 << 0.0;
}

void TstMonthlyTable::months()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, calculate);
    QFETCH(QList<double>, goods);
    QFETCH(QList<double>, net);
    QFETCH(double, totalGoods);
    QFETCH(double, totalNet);
    QFETCH(double, opening);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    QVERIFY(!shop.failed);

    MonthlyTable table(year.data());
    QVERIFY2(table.compute(2026, calculate), qPrintable(table.lastError()));
    bool ok = false;
    const std::vector<MonthRow> rows = table.rows(&ok);
    QVERIFY(ok);
    QCOMPARE(rows.size(), size_t(12));
    for (int m = 0; m < 12; ++m)
        QCOMPARE(rows[m].month, m + 1);
    QCOMPARE(column(rows, &MonthRow::pur), twelve({500}, 0));
    // Two equal sale lines of one item on one day are both sales and both
    // leave the stock.
    QCOMPARE(column(rows, &MonthRow::sal), twelve({0, 600, 50}, 0));
    QCOMPARE(column(rows, &MonthRow::goods), goods);
    QCOMPARE(column(rows, &MonthRow::pay), twelve({0, 0, 20}, 0));
    // The receipt with "Effect on Debit" stays out.
    QCOMPARE(column(rows, &MonthRow::crd), twelve({0, 0, 170}, 0));
    QCOMPARE(column(rows, &MonthRow::salary), twelve({}, 100));
    QCOMPARE(column(rows, &MonthRow::net), net);

    const MonthTotals t = table.totals(&ok);
    QVERIFY(ok);
    QCOMPARE(cents(t.sal), 650.0);
    QCOMPARE(cents(t.pur), 500.0);
    QCOMPARE(cents(t.goods), totalGoods);
    QCOMPARE(cents(t.net), totalNet);
    QCOMPARE(cents(table.openingStockValue()), opening);
}

void TstMonthlyTable::emptyYear()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    MonthlyTable table(year.data());
    QVERIFY2(table.compute(2026, true), qPrintable(table.lastError()));
    const std::vector<MonthRow> rows = table.rows();
    QCOMPARE(rows.size(), size_t(12));
    for (const MonthRow &r : rows) {
        QCOMPARE(r.pur, 0.0);
        QCOMPARE(r.sal, 0.0);
        QCOMPARE(r.goods, 0.0);
        QCOMPARE(r.pay, 0.0);
        QCOMPARE(r.crd, 0.0);
        QCOMPARE(r.salary, 0.0);
        QCOMPARE(r.net, 0.0);
    }
    const MonthTotals t = table.totals();
    QCOMPARE(t.sal, 0.0);
    QCOMPARE(t.pur, 0.0);
    QCOMPARE(t.goods, 0.0);
    QCOMPARE(t.net, 0.0);
}

void TstMonthlyTable::recomputeReplacesTheTable()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    QVERIFY(!shop.failed);
    MonthlyTable table(year.data());
    QVERIFY2(table.compute(2026, false), qPrintable(table.lastError()));
    QVERIFY2(table.compute(2026, true), qPrintable(table.lastError()));
    const std::vector<MonthRow> rows = table.rows();
    QCOMPARE(rows.size(), size_t(12));
    // The second computation's stock changes, not the first one's values
    // (nor their differences taken twice).
    QCOMPARE(column(rows, &MonthRow::goods), twelve({500, -300}, 0));
    QCOMPARE(cents(table.totals().net), -700.0);
}

void TstMonthlyTable::manufacturingMovesStock()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    // 10/04: 2 of A (cost 100) made into 1 of P at 250.
    // End of April: A 12 - 2 = 10 x 100 = 1000, P 1 x 250 = 250: 1250.
    const int p = shop.item(QStringLiteral("P"), false);
    const int customer = shop.account(QStringLiteral("Maker"));
    const int a =
        year.data()
            .scalar(QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode" = ?)"),
                    {QStringLiteral("A")})
            .toInt();
    const int made = shop.document(QStringLiteral("IndTB"), QStringLiteral("IndOutTB"), customer,
                                   false, p, 1, 250, QStringLiteral("10/04/2026 09:00"));
    QVERIFY(year.data().DoSqlNEW(
        QStringLiteral(
            R"(INSERT INTO "IndInTB"("InvID","ItemID","Quantity","Rate1") VALUES(?,?,?,?))"),
        {made, a, 2, 100}));
    QVERIFY(!shop.failed);

    MonthlyTable table(year.data());
    QVERIFY2(table.compute(2026, false), qPrintable(table.lastError()));
    QCOMPARE(column(table.rows(), &MonthRow::goods), twelve({1500, 1200, 1200}, 1250));
    // December's stock value is the stock list's value.
    StoreChk store(year.data());
    QVERIFY2(store.run(), qPrintable(store.lastError()));
    QCOMPARE(cents(store.totalValue()), 1250.0);
}

void TstMonthlyTable::refusedComputationKeepsTheTable()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    QVERIFY(!shop.failed);
    MonthlyTable table(year.data());
    QVERIFY2(table.compute(2026, true), qPrintable(table.lastError()));

    QVERIFY(TestDb::refuseUpdates(year.data(), QStringLiteral("TempMonths")));
    QVERIFY(!table.compute(2026, false));
    QVERIFY2(table.lastError().contains(QStringLiteral("refused")), qPrintable(table.lastError()));
    QVERIFY(TestDb::acceptUpdates(year.data(), QStringLiteral("TempMonths")));

    // Still the whole first table: twelve rows with the stock changes.
    const std::vector<MonthRow> rows = table.rows();
    QCOMPARE(rows.size(), size_t(12));
    QCOMPARE(column(rows, &MonthRow::goods), twelve({500, -300}, 0));
    QCOMPARE(column(rows, &MonthRow::net), twelve({-100, 200, 100}, -100));
}

QTEST_GUILESS_MAIN(TstMonthlyTable)
#include "tst_monthlytable.moc"
