/*
 * Qt tests for the Zakah calculation. Zakah::figures turns a ZakahInputs into the sides of the
 * sheet, the base and the amount due, Zakah::badDebts reads a typed amount, and Zakah::readInputs
 * gathers the inputs from a year database. figures is checked on hand-built inputs; then
 * readInputs and figures are run together on the books that Shop::fill writes, for each engine.
 * The opening cash option is global state, so it is set before the book test and put back to 0
 * after every slot.
 */
#include "Shop.h"
#include "TestDb.h"

#include "core/reports/Zakah.h"
#include "core/shell/Options.h"

#include <QtTest>

#include <cmath>

namespace {

// Rounds to three decimals, and a result of -0 comes back as +0, so a figure that rounds to zero
// from below compares and prints as plain 0.
double round3(double v)
{
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r;
}

// Same as round3 at two decimals, the precision of the zakah column in figures_data.
double round2(double v)
{
    const double r = std::round(v * 100) / 100;
    return r == 0 ? 0 : r;
}

// Writes the global options rather than a test database, which is why cleanup resets the value
// after every slot.
void setOpeningCash(const QString &text)
{
    options().setText(QString::fromLatin1(OptKey::FirstCash), text);
}

} // namespace

// The zakah sheet: which side each figure lands on, the base and the rate
// turned to the solar year, the typed bad debts, and the inputs read from
// the books of Shop::fill().
class TstZakah : public QObject
{
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void badDebtsTyped_data();
    void badDebtsTyped();
    void fromTheBooks_data();
    void fromTheBooks();
    void cleanup() { setOpeningCash(QStringLiteral("0")); }
};

// Only the first five columns are inputs; the rest are what figures must report. A positive
// balance is owed to the business (receivables), a negative one is owed by it (payables), and
// stock less opening stock lands in goodsUp or goodsDown by its sign.
void TstZakah::figures_data()
{
    QTest::addColumn<double>("cash");
    QTest::addColumn<double>("stock");
    QTest::addColumn<double>("openingStock");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("badDebts");
    QTest::addColumn<double>("goodsUp");
    QTest::addColumn<double>("goodsDown");
    QTest::addColumn<double>("receivables");
    QTest::addColumn<double>("payables");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("zakah"); // at 2 decimals

    // 10000 x 0.025 x 364 / 354 = 257.0621...
    QTest::newRow("base 10000") << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                << 10000.0 << 257.06;
    // Stock rose by 500, others owe 2000: 7500 + 500 + 2000 = 10000.
    QTest::newRow("stock up, receivables") << 7500.0 << 1500.0 << 1000.0 << 2000.0 << 0.0 << 500.0
                                           << 0.0 << 2000.0 << 0.0 << 10000.0 << 257.06;
    // Stock fell by 300 and the business owes 1700: 12000 - 300 - 1700 = 10000.
    QTest::newRow("stock down, payables") << 12000.0 << 700.0 << 1000.0 << -1700.0 << 0.0 << 0.0
                                          << 300.0 << 0.0 << 1700.0 << 10000.0 << 257.06;
    // Bad debts of 500 leave the base: 10500 - 500 = 10000.
    QTest::newRow("bad debts") << 10500.0 << 0.0 << 0.0 << 0.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0
                               << 10000.0 << 257.06;
    // 3540 x 0.025 x 364 / 354 = 91 exactly (not 3540 x 0.025 = 88.5).
    QTest::newRow("lunar to solar")
        << 3540.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 3540.0 << 91.0;
    // Owing more than the business holds: the base is shown as it is, no
    // zakah is due (never a negative one).
    QTest::newRow("negative base")
        << 1000.0 << 0.0 << 0.0 << -3000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 3000.0 << -2000.0 << 0.0;
    // 500 in cash less 500 of bad debts: the base is 0, so nothing is due.
    QTest::newRow("bad debts take the base to 0")
        << 500.0 << 0.0 << 0.0 << 0.0 << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TstZakah::figures()
{
    ZakahInputs in;
    QFETCH(double, cash);
    QFETCH(double, stock);
    QFETCH(double, openingStock);
    QFETCH(double, balance);
    QFETCH(double, badDebts);
    in.cash = cash;
    in.stock = stock;
    in.openingStock = openingStock;
    in.balance = balance;
    in.badDebts = badDebts;
    // Only five members are set; the other members of ZakahInputs keep their defaults.
    const ZakahFigures f = Zakah::figures(in);
    QTEST(f.goodsUp, "goodsUp");
    QTEST(f.goodsDown, "goodsDown");
    // stockChange keeps its sign, so it is checked against stock less opening stock: 1500 - 1000 =
    // 500 in the second row.
    QCOMPARE(f.stockChange, stock - openingStock);
    QTEST(f.receivables, "receivables");
    QTEST(f.payables, "payables");
    QCOMPARE(f.badDebts, badDebts);
    QTEST(f.base, "base");
    // The zakah is compared at two decimals because 257.0621... is not exact.
    QTEST(round2(f.zakah), "zakah");
}

void TstZakah::badDebtsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << QStringLiteral("500") << 500.0;
    QTest::newRow("decimals") << QStringLiteral("12.5") << 12.5;
    // Arabic-Indic digits are read as their Western values.
    QTest::newRow("arabic digits") << QStringLiteral("٥٠٠") << 500.0;
    QTest::newRow("empty") << QString() << 0.0;
    // Empty or non-numeric text counts as no bad debts rather than as an error.
    QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
}

void TstZakah::badDebtsTyped()
{
    QFETCH(QString, typed);
    QTEST(Zakah::badDebts(typed), "value");
}

// This slot makes its own rows for each engine instead of using TestDb::addEngines; the engine
// travels as an int and fromTheBooks casts it back.
void TstZakah::fromTheBooks_data()
{
    QTest::addColumn<int>("engineRow");
    QTest::addColumn<double>("badDebts");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("zakah");
    // Cash: cash sales 600 + 50, receipts 170 + 40, payment 20 = 840.
    // Stock 1200 against opening 1000: +200.
    // Statements on 15/03: credit purchase 500, receipt with effect 40 and
    // the salaries of January and February 200, all owed by the business:
    // payables 740.  Base 840 + 200 - 740 = 300; 300 x 0.025 x 364 / 354.
    for (const DbEngine engine : {DbEngine::SQLite, DbEngine::PostgreSQL}) {
        const QString name = TestDb::engineName(engine);
        QTest::newRow(qPrintable(name + QStringLiteral(": no bad debts")))
            << int(engine) << 0.0 << 300.0 << 7.712;
        // Bad debts of 100 take the base down to 200: 200 x 0.025 x 364 / 354 = 5.141 to three
        // decimals.
        QTest::newRow(qPrintable(name + QStringLiteral(": bad debts 100")))
            << int(engine) << 100.0 << 200.0 << 5.141;
    }
}

void TstZakah::fromTheBooks()
{
    QFETCH(int, engineRow);
    const DbEngine engine = static_cast<DbEngine>(engineRow);
    // PostgreSQL rows are skipped when no server is configured, unless the environment requires
    // PostgreSQL, in which case they fail.
    if (engine == DbEngine::PostgreSQL && !TestDb::postgresConfigured()) {
        if (TestDb::postgresRequired())
            QFAIL("PostgreSQL is required but QARVEL_TEST_PG_HOST is not set");
        QSKIP("PostgreSQL not configured (QARVEL_TEST_PG_HOST)");
    }
    QFETCH(double, badDebts);
    // With opening cash at 0, the cash figure is only what the filled books give.
    setOpeningCash(QStringLiteral("0"));
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    QVERIFY(!shop.failed);

    ZakahInputs in;
    QString error;
    // The moment passed to readInputs decides which statements count toward the figures, as the
    // comment in fromTheBooks_data traces.
    QVERIFY2(Zakah::readInputs(year.data(), 2026, QDateTime(QDate(2026, 3, 15), QTime(12, 0)), &in,
                               &error),
             qPrintable(error));
    QCOMPARE(round3(in.cash), 840.0);
    QCOMPARE(round3(in.stock), 1200.0);
    QCOMPARE(round3(in.openingStock), 1000.0);
    // A negative balance is owed by the business, so figures turns -740 into payables of 740.
    QCOMPARE(round3(in.balance), -740.0);
    // Bad debts are typed by the user rather than read from the books, so the row supplies them.
    in.badDebts = badDebts;
    const ZakahFigures f = Zakah::figures(in);
    QCOMPARE(round3(f.goodsUp), 200.0);
    QCOMPARE(round3(f.payables), 740.0);
    QCOMPARE(f.receivables, 0.0);
    QTEST(round3(f.base), "base");
    QTEST(round3(f.zakah), "zakah");
}

QTEST_GUILESS_MAIN(TstZakah)
#include "tst_zakah.moc"
