// Goods returned by customers and to suppliers in the figures of profit:
// the period summary, the monthly table and the zakah of one small shop
// agree on what it made; a voucher whose "Effect on Debit" was never set
// counts alike in the summary and the monthly table.

#include "Shop.h"
#include "TestDb.h"

#include "core/reports/MonthlyTable.h"
#include "core/reports/PeriodSummary.h"
#include "core/reports/Zakah.h"
#include "core/shell/Options.h"

#include <QtTest>

#include <cmath>

namespace {

double cents(double v)
{
    const double r = std::round(v * 100) / 100;
    return r == 0 ? 0 : r; // never -0
}

QDateTime at(int day, int hour = 10)
{
    return QDateTime(QDate(2026, 5, day), QTime(hour, 0));
}

SummaryFilter may()
{
    return {{at(1, 0), QDateTime(QDate(2026, 5, 31), QTime(23, 59, 59, 999))}, {}, true};
}

// May 2026 of a shop without opening stock, everything paid in cash:
//   03/05 12 of A bought from Supplier at 18.68: 224.16 (supplier's no. 501)
//   10/05 a sale to Customer of 10 A at 25.318 and 1 A at 30.45: 283.63
//   12/05 Customer brings the 1 A back: a cash refund of 30.45
//   20/05 (when asked) the 2 A left go back to Supplier at 18.68: 37.36
// The customers keep 10 A that cost 186.80 and paid 253.18 for them: the
// shop made 66.38 either way.
class Books
{
public:
    Books(TDataFormSQL &data, bool backToSupplier)
        : d(data)
        , shop(data)
    {
        const int customer = shop.account(QStringLiteral("Customer"));
        const int supplier = shop.account(QStringLiteral("Supplier"));
        const int a = shop.item(QStringLiteral("A"), false);
        const int bought = header("InvoiceS", supplier, 224.16, at(3));
        d.DoSqlNEW(QStringLiteral(R"(UPDATE "InvoiceS" SET "InvoiceNo" = 501 WHERE "InvID" = ?)"),
                   {bought});
        line("InvOne", bought, a, 12, 18.68);
        const int sold = header("Sales", customer, 283.63, at(10));
        line("SaleOne", sold, a, 10, 25.318);
        line("SaleOne", sold, a, 1, 30.45);
        line("BToUsOne", header("BToUsS", customer, 30.45, at(12)), a, 1, 30.45);
        if (backToSupplier)
            line("BFrUsOne", header("BFromUsS", supplier, 37.36, at(20)), a, 2, 18.68);
    }

    bool failed() const { return m_failed || shop.failed; }

private:
    int header(const char *table, int account, double total, const QDateTime &date)
    {
        if (m_uid == 0)
            m_uid = value(
                R"(INSERT INTO "Users"("UName","UKind") VALUES('cash',0) RETURNING "UID")", {});
        return value(
            QStringLiteral(R"(INSERT INTO "%1"("CompanyID","Cash","TotalAmount","Date1","UID"))"
                           R"( VALUES(?,?,?,?,?) RETURNING "InvID")")
                .arg(QLatin1String(table)),
            {account, d.boolValue(true), total, d.ToSqlDate(date), m_uid});
    }
    void line(const char *table, int inv, int item, double quantity, double rate)
    {
        value(QStringLiteral(R"(INSERT INTO "%1"("InvID","ItemID","Quantity","Rate1"))"
                             R"( VALUES(?,?,?,?) RETURNING "ID")")
                  .arg(QLatin1String(table)),
              {inv, item, quantity, rate});
    }
    int value(const QString &sql, const QVariantList &values)
    {
        bool ok = false;
        const QVariant v = d.scalar(sql, values, &ok);
        if (!ok) {
            m_failed = true;
            qWarning() << sql << d.lastErrorText();
        }
        return v.toInt();
    }

    TDataFormSQL &d;
    Shop shop;
    int m_uid = 0;
    bool m_failed = false;
};

} // namespace

class TstReturnsProfit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init() { options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0")); }

    void returnsLeaveWhatTheShopMade_data();
    void returnsLeaveWhatTheShopMade();
    void unsetEffectFlagCountsAsOff();
};

void TstReturnsProfit::returnsLeaveWhatTheShopMade_data()
{
    QTest::addColumn<bool>("backToSupplier");
    QTest::addColumn<double>("purchaseReturns");
    QTest::addColumn<double>("summaryNet");   // no stock change in the summary
    QTest::addColumn<QList<double>>("month"); // Sal, Pur, Goods, Net of May
    QTest::addColumn<QStringList>("purchasesList");

    // Summary: 283.63 - 30.45 - 224.16. Monthly table: 253.18 - 224.16 +
    // the 2 A still in stock (37.36).
    QTest::newRow("a customer's cash refund")
        << false << 0.0 << 29.02 << QList<double>{253.18, 224.16, 37.36, 66.38}
        << QStringList{"501 Supplier 224.16"};
    // Summary: 253.18 - (224.16 - 37.36); nothing left in stock.
    QTest::newRow("and the rest back to the supplier")
        << true << 37.36 << 66.38 << QList<double>{253.18, 186.8, 0, 66.38}
        << QStringList{"501 Supplier 224.16", "returned 1 Supplier -37.36"};
}

void TstReturnsProfit::returnsLeaveWhatTheShopMade()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, backToSupplier);
    QFETCH(double, purchaseReturns);
    QFETCH(double, summaryNet);
    QFETCH(QList<double>, month);
    QFETCH(QStringList, purchasesList);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books books(year.data(), backToSupplier);
    QVERIFY(!books.failed());

    // The summary: the documents as they are, their returns beside them,
    // the net without them.
    PeriodSummary summary(year.data());
    bool ok = false;
    const SummaryFigures f = summary.figures(may(), 2026, 2, &ok);
    QVERIFY2(ok, qPrintable(summary.lastError()));
    QCOMPARE(f.sales, 283.63);
    QCOMPARE(f.salesReturns, 30.45);
    QCOMPARE(f.purchases, 224.16);
    QCOMPARE(f.purchaseReturns, purchaseReturns);
    QCOMPARE(f.net, summaryNet);

    // Its lists hold the returns, so that each adds up to the net figure.
    const auto listed = [&](SummaryList list, double total) {
        QStringList texts;
        double sum = 0;
        for (const SummaryRow &r : summary.rows(list, may(), &ok)) {
            texts << QStringLiteral("%1%2 %3 %4")
                         .arg(r.returned ? QStringLiteral("returned ") : QString(), r.number,
                              r.name, QString::number(r.amount));
            sum += r.amount;
        }
        if (cents(sum) != total || cents(summary.total(list, may())) != total)
            texts << QStringLiteral("does not add up to %1").arg(total);
        return texts;
    };
    QCOMPARE(listed(SummaryList::Sales, 253.18),
             (QStringList{"1 Customer 283.63", "returned 1 Customer -30.45"}));
    QVERIFY(ok);
    QCOMPARE(listed(SummaryList::Purchases, cents(224.16 - purchaseReturns)), purchasesList);
    QVERIFY(ok);

    // The monthly table: May made 66.38, and the year with it.
    for (const bool calculate : {true, false}) {
        MonthlyTable table(year.data());
        QVERIFY2(table.compute(2026, calculate), qPrintable(table.lastError()));
        const std::vector<MonthRow> rows = table.rows(&ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), size_t(12));
        const MonthRow &r = rows[4];
        QCOMPARE((QList<double>{cents(r.sal), cents(r.pur), cents(r.goods)}), month.mid(0, 3));
        if (calculate) {
            QCOMPARE(cents(r.net), month[3]);
            QCOMPARE(cents(table.totals().net), month[3]);
        } else {
            QCOMPARE(cents(r.net), cents(month[0] - month[1]));
        }
        QCOMPARE(cents(table.totals().sal), 253.18);
    }

    // The zakah counts the same: the cash left after the refund (and the
    // supplier's money back) with the goods still on hand.
    ZakahInputs in;
    QString error;
    QVERIFY2(Zakah::readInputs(year.data(), 2026, QDateTime(QDate(2026, 5, 31), QTime(12, 0)), &in,
                               &error),
             qPrintable(error));
    QCOMPARE(cents(in.cash), summaryNet);
    const ZakahFigures z = Zakah::figures(in);
    QCOMPARE(cents(z.stockChange), month[2]);
    QCOMPARE(cents(z.base), 66.38);
}

// A voucher whose flag was never set (NULL) counts as one without "Effect
// on Debit": in the summary's totals and lists and in the monthly table.
void TstReturnsProfit::unsetEffectFlagCountsAsOff()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Shop shop(d);
    const int account = shop.account(QStringLiteral("Landlord"));
    QVERIFY(!shop.failed);
    const QVariant unset(QMetaType::fromType<bool>());
    const auto voucher = [&](bool payment, double amount, const QVariant &flag, int day) {
        return d.DoSqlNEW(
            QStringLiteral(R"(INSERT INTO "%1"("%2","Amount","Debit","Date1") VALUES(?,?,?,?))")
                .arg(payment ? "Pay" : "Credit", payment ? "PNameID" : "CNameID"),
            {account, amount, flag, d.ToSqlDate(at(day))});
    };
    QVERIFY(voucher(true, 12.5, unset, 4));
    QVERIFY(voucher(true, 100, d.boolValue(true), 5));
    QVERIFY(voucher(true, 3, d.boolValue(false), 6));
    QVERIFY(voucher(false, 7.25, unset, 7));
    QVERIFY(voucher(false, 40, d.boolValue(true), 8));
    QVERIFY2(d.scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "Pay" WHERE "Debit" IS NULL)")).toInt()
                 == 1,
             "the flag is stored unset");

    PeriodSummary summary(d);
    bool ok = false;
    const SummaryFigures f = summary.figures(may(), 2026, 2, &ok);
    QVERIFY2(ok, qPrintable(summary.lastError()));
    QCOMPARE(f.payments, 15.5);
    QCOMPARE(f.receipts, 7.25);
    QCOMPARE(summary.rows(SummaryList::Payments, may()).size(), size_t(2));
    QCOMPARE(summary.rows(SummaryList::Receipts, may()).size(), size_t(1));

    MonthlyTable table(d);
    QVERIFY2(table.compute(2026, true), qPrintable(table.lastError()));
    const std::vector<MonthRow> rows = table.rows(&ok);
    QVERIFY(ok);
    QCOMPARE(rows.size(), size_t(12));
    QCOMPARE(rows[4].pay, f.payments);
    QCOMPARE(rows[4].crd, f.receipts);
    QCOMPARE(cents(rows[4].net), cents(f.net));
    QCOMPARE(cents(f.net), -8.25);
}

QTEST_GUILESS_MAIN(TstReturnsProfit)
#include "tst_returnsprofit.moc"
