// qarvel-admin summary, months, zakah and salaries, run in-process on the
// year of Shop::fill() with a few more rows.

#include "Shop.h"
#include "TestDb.h"

#include "AdminRun.h"

#include <QtTest>

// The year of Shop::fill(), and:
//   05/03 a payment of 35 with "Effect on Debit" to the supplier
//   20/03 two equal extra salaries of 50 for the worker (both owed)
//   15/04 10:00 a cash sale of 80 (a service) to O'Neil
// Salaries: 100 a month, March 100 + 50 + 50 = 200; the year 1300.
class TstAdminFigures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init();
    void cleanup() { m_year.reset(); }

    void figures_data();
    void figures();
    void returnsCountAgainstSalesAndPurchases();
    void salaryTable();
    void refusals_data();
    void refusals();
    void unknownDatabase();

private:
    AdminRun run(QStringList args);

    std::unique_ptr<ScratchYear> m_year;
    int m_worker = 0; // EmpID
};

void TstAdminFigures::init()
{
    QFETCH_GLOBAL(int, engineRow);
    const DbEngine engine = static_cast<DbEngine>(engineRow);
    if (engine == DbEngine::PostgreSQL && !TestDb::postgresConfigured())
        return;
    m_year = std::make_unique<ScratchYear>(engine);
    QVERIFY2(m_year->ok(), qPrintable(m_year->error()));
    QVERIFY(adminConnectTo(engine, m_year->dataDir()));
    TDataFormSQL &d = m_year->data();
    Shop shop(d);
    shop.fill();
    const int supplier = d.scalar(QStringLiteral(R"(SELECT "ID" FROM "Address" WHERE "AName" = ?)"),
                                  {QStringLiteral("Supplier")})
                             .toInt();
    shop.voucher(true, supplier, 35, true, QStringLiteral("05/03/2026 12:00"));
    m_worker = d.scalar(QStringLiteral(R"(SELECT "EmpID" FROM "Emps")")).toInt();
    for (int i = 0; i < 2; ++i)
        QVERIFY(d.DoSqlNEW(
            QStringLiteral(R"(INSERT INTO "SalaryExtra"("EmpID","Month1","Amount",)"
                           R"("Date1","About") VALUES(?,?,?,?,?))"),
            {m_worker, 3, 50, d.ToSqlDate(QStringLiteral("20/03/2026")), QStringLiteral("Bonus")}));
    const int oneil = shop.account(QStringLiteral("O'Neil"));
    const int t = shop.item(QStringLiteral("T"), true);
    shop.document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), oneil, true, t, 1, 80,
                  QStringLiteral("15/04/2026 10:00"));
    QVERIFY(!shop.failed);
    QVERIFY(m_worker > 0);
}

AdminRun TstAdminFigures::run(QStringList args)
{
    args.replaceInStrings(QStringLiteral("@"), m_year->params().database);
    return admin(QStringList{QStringLiteral("--data"), m_year->dataDir()} + args);
}

void TstAdminFigures::figures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");

    // Q1: purchases 500, sales 600 + 50, payment 20 (the flagged 35 left
    // out), receipt 170 (the flagged 40 left out), salaries 100 + 100 + 200.
    // Net 650 - 500 + 170 - 20 - 400.
    QTest::newRow("summary of a quarter")
        << QStringList{"summary", "@", "--from", "01/01/2026", "--to", "31/03/2026"}
        << "Purchases\t500.000\nPurchaseReturns\t0.000\nSales\t650.000\nSalesReturns\t0.000\n"
           "Payments\t20.000\nReceipts\t170.000\n"
           "Salaries\t400.000\nNet\t-100.000\n";
    // Every voucher: payments 20 + 35, receipts 170 + 40.
    QTest::newRow("summary, every voucher")
        << QStringList{"summary", "@",          "--from",        "01/01/2026",
                       "--to",    "31/03/2026", "--all-vouchers"}
        << "Purchases\t500.000\nPurchaseReturns\t0.000\nSales\t650.000\nSalesReturns\t0.000\n"
           "Payments\t55.000\nReceipts\t210.000\n"
           "Salaries\t400.000\nNet\t-95.000\n";
    // Salaries are never filtered by name.
    QTest::newRow("summary, one name in any case")
        << QStringList{"summary", "@", "--from=01/01/2026", "--to=31/03/2026", "--name", "CUST"}
        << "Purchases\t0.000\nPurchaseReturns\t0.000\nSales\t650.000\nSalesReturns\t0.000\n"
           "Payments\t0.000\nReceipts\t170.000\n"
           "Salaries\t400.000\nNet\t420.000\n";
    QTest::newRow("summary, a name with an apostrophe")
        << QStringList{"summary", "@", "--from", "01/01/2026", "--to", "31/12/2026", "--name", "o'"}
        << "Purchases\t0.000\nPurchaseReturns\t0.000\nSales\t80.000\nSalesReturns\t0.000\n"
           "Payments\t0.000\nReceipts\t0.000\n"
           "Salaries\t1300.000\nNet\t-1220.000\n";
    QTest::newRow("summary, a name that is SQL")
        << QStringList{"summary", "@",          "--from", "01/01/2026",
                       "--to",    "31/12/2026", "--name", "x' OR '1'='1"}
        << "Purchases\t0.000\nPurchaseReturns\t0.000\nSales\t0.000\nSalesReturns\t0.000\n"
           "Payments\t0.000\nReceipts\t0.000\n"
           "Salaries\t1300.000\nNet\t-1300.000\n";
    // 16 of April's 30 days, May, 10 of June's 30 days: 53.33 + 100 + 33.33
    // at the money decimals.
    QTest::newRow("summary, salaries by days")
        << QStringList{"summary", "@", "--from", "15/04/2026", "--to", "10/06/2026"}
        << "Purchases\t0.000\nPurchaseReturns\t0.000\nSales\t80.000\nSalesReturns\t0.000\n"
           "Payments\t0.000\nReceipts\t0.000\n"
           "Salaries\t186.670\nNet\t-106.670\n";
    // The last second of a day counts, the next day does not.
    QTest::newRow("summary, one day")
        << QStringList{"summary", "@", "--from", "31/03/2026", "--to", "31/03/2026"}
        << "Purchases\t0.000\nPurchaseReturns\t0.000\nSales\t0.000\nSalesReturns\t0.000\n"
           "Payments\t0.000\nReceipts\t0.000\n"
           "Salaries\t6.450\nNet\t-6.450\n";
    QTest::newRow("summary, from after to")
        << QStringList{"summary", "@", "--from", "10/03/2026", "--to", "09/03/2026"}
        << "Purchases\t0.000\nPurchaseReturns\t0.000\nSales\t0.000\nSalesReturns\t0.000\n"
           "Payments\t0.000\nReceipts\t0.000\n"
           "Salaries\t0.000\nNet\t0.000\n";

    // Goods: the change from the opening stock 1000 (1500 at the end of
    // January, 1200 at the end of February). Net = Sal + Goods + Crd - Pay -
    // Pur - Salary; the flagged vouchers stay out.
    QTest::newRow("months") << QStringList{"months", "@"}
                            << "1\t0.000\t500.000\t500.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "2\t600.000\t0.000\t-300.000\t0.000\t0.000\t100.000\t200.000\n"
                               "3\t50.000\t0.000\t0.000\t170.000\t20.000\t200.000\t0.000\n"
                               "4\t80.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-20.000\n"
                               "5\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "6\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "7\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "8\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "9\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "10\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "11\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "12\t0.000\t0.000\t0.000\t0.000\t0.000\t100.000\t-100.000\n"
                               "TOTAL\t730.000\t500.000\t200.000\t-720.000\n"
                               "OPENING\t1000.000\n";
    // Goods: the stock value at each month's end, out of the net.
    QTest::newRow("months without goods")
        << QStringList{"months", "@", "--no-goods"}
        << "1\t0.000\t500.000\t1500.000\t0.000\t0.000\t100.000\t-600.000\n"
           "2\t600.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t500.000\n"
           "3\t50.000\t0.000\t1200.000\t170.000\t20.000\t200.000\t0.000\n"
           "4\t80.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-20.000\n"
           "5\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "6\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "7\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "8\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "9\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "10\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "11\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "12\t0.000\t0.000\t1200.000\t0.000\t0.000\t100.000\t-100.000\n"
           "TOTAL\t730.000\t500.000\t14700.000\t-920.000\n"
           "OPENING\t0.000\n";

    // Cash of the whole year: sales 600 + 50 + 80, receipts 170 + 40,
    // payments 20 + 35: 885. Stock 1200 against 1000. On 15/03 the business
    // owes the supplier 500 - 35, the customer 40 and the worker the
    // salaries of January and February 200: payables 705.
    // Base 885 + 200 - 705 = 380; 380 x 0.025 x 364 / 354 = 9.7684.
    QTest::newRow("zakah") << QStringList{"zakah", "@", "--now", "2026-03-15"}
                           << "Cash\t885.000\nStockChange\t200.000\nReceivables\t0.000\n"
                              "Payables\t705.000\nBadDebts\t0.000\nBase\t380.000\nZakah\t9.768\n";
    // 300 x 0.025 x 364 / 354 = 7.7119.
    QTest::newRow("zakah, bad debts in Arabic digits")
        << QStringList{"zakah", "@", "--now=2026-03-15", QString::fromUtf8("--bad-debts=٨٠")}
        << "Cash\t885.000\nStockChange\t200.000\nReceivables\t0.000\n"
           "Payables\t705.000\nBadDebts\t80.000\nBase\t300.000\nZakah\t7.712\n";
    // Up to 31 January only January's salary is owed, the documents and
    // vouchers count whatever their date: payables 500 - 35 + 40 + 100 = 605;
    // base 885 + 200 - 605 - 0.5 = 479.5; zakah 12.3261.
    QTest::newRow("zakah, end of January")
        << QStringList{"zakah", "@", "--now", "2026-01-31", "--bad-debts", "0.5"}
        << "Cash\t885.000\nStockChange\t200.000\nReceivables\t0.000\n"
           "Payables\t605.000\nBadDebts\t0.500\nBase\t479.500\nZakah\t12.326\n";
}

void TstAdminFigures::figures()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    const AdminRun r = run(args);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(r.out, output);
    QCOMPARE(r.err, QString());
}

// May, on top of the year: 12 of a new item B bought at 18.68 (224.16);
// one sale of 10 B at 25.318 and 1 B at 30.45 (283.63); the 1 B brought
// back for a cash refund of 30.45; the 2 B left returned to the supplier
// (37.36). The customers keep 10 B that cost 186.80 for 253.18: May made
// 66.38 before its salary of 100.
void TstAdminFigures::returnsCountAgainstSalesAndPurchases()
{
    QARVEL_FETCH_ENGINE(engine);
    TDataFormSQL &d = m_year->data();
    Shop shop(d);
    const int customer = shop.account(QStringLiteral("Walk-in"));
    const int supplier = shop.account(QStringLiteral("Wholesaler"));
    const int b = shop.item(QStringLiteral("B"), false);
    shop.document(QStringLiteral("InvoiceS"), QStringLiteral("InvOne"), supplier, true, b, 12,
                  18.68, QStringLiteral("03/05/2026 10:00"));
    const int sale = shop.document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), customer,
                                   true, b, 10, 25.318, QStringLiteral("10/05/2026 10:00"));
    QVERIFY(d.DoSqlNEW(
        QStringLiteral(
            R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") VALUES(?,?,?,?))"),
        {sale, b, 1, 30.45}));
    QVERIFY(d.DoSqlNEW(QStringLiteral(R"(UPDATE "Sales" SET "TotalAmount" = ? WHERE "InvID" = ?)"),
                       {283.63, sale}));
    shop.document(QStringLiteral("BToUsS"), QStringLiteral("BToUsOne"), customer, true, b, 1, 30.45,
                  QStringLiteral("12/05/2026 10:00"));
    shop.document(QStringLiteral("BFromUsS"), QStringLiteral("BFrUsOne"), supplier, true, b, 2,
                  18.68, QStringLiteral("20/05/2026 10:00"));
    QVERIFY(!shop.failed);

    AdminRun r = run({"summary", "@", "--from", "01/05/2026", "--to", "31/05/2026"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(r.out,
             QStringLiteral("Purchases\t224.160\nPurchaseReturns\t37.360\n"
                            "Sales\t283.630\nSalesReturns\t30.450\n"
                            "Payments\t0.000\nReceipts\t0.000\n"
                            "Salaries\t100.000\nNet\t-33.620\n"));
    // Sal and Pur net of the returns; nothing of B is left in stock.
    r = run({"months", "@"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(u'\n');
    QVERIFY(lines.size() > 12);
    QCOMPARE(lines[4],
             QStringLiteral("5\t253.180\t186.800\t0.000\t0.000\t0.000\t100.000\t-33.620"));
    QCOMPARE(lines[12], QStringLiteral("TOTAL\t983.180\t686.800\t200.000\t-653.620"));
}

void TstAdminFigures::salaryTable()
{
    QARVEL_FETCH_ENGINE(engine);
    // Due on each month's last day (February the 28th); the two equal
    // extras of March are two lines, before March's basic salary.
    QString expected;
    const char *days[] = {"01-31", "02-28", "03-31", "04-30", "05-31", "06-30",
                          "07-31", "08-31", "09-30", "10-31", "11-30", "12-31"};
    for (int m = 1; m <= 12; ++m) {
        if (m == 3)
            expected += QStringLiteral("E\t3\t50.000\t2026-03-20\tBonus\n").repeated(2);
        expected += QStringLiteral("E\t%1\t100.000\t2026-%2\tBasic Salary\n")
                        .arg(m)
                        .arg(QLatin1String(days[m - 1]));
    }
    expected.replace(QStringLiteral("E\t"), QString::number(m_worker) + u'\t');
    const AdminRun r = run({"salaries", "@"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(r.out, expected);
}

void TstAdminFigures::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("summary without a period") << QStringList{"summary", "@"};
    QTest::newRow("summary without to") << QStringList{"summary", "@", "--from", "01/01/2026"};
    QTest::newRow("summary, no date")
        << QStringList{"summary", "@", "--from", "31/02/2026", "--to", "01/03/2026"};
    QTest::newRow("summary, no date at the end")
        << QStringList{"summary", "@", "--from", "01/03/2026", "--to", "2026-03-31"};
    QTest::newRow("summary, two names")
        << QStringList{"summary", "@", "@", "--from", "01/03/2026", "--to", "31/03/2026"};
    QTest::newRow("months, unknown option") << QStringList{"months", "@", "--goods"};
    QTest::newRow("months without a name") << QStringList{"months"};
    QTest::newRow("zakah, bad debts no number") << QStringList{"zakah", "@", "--bad-debts", "ten"};
    QTest::newRow("zakah, now no date") << QStringList{"zakah", "@", "--now", "15/03/2026"};
    QTest::newRow("salaries, two names") << QStringList{"salaries", "@", "@"};
}

void TstAdminFigures::refusals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, args);
    const AdminRun r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QVERIFY(!r.err.isEmpty());
}

void TstAdminFigures::unknownDatabase()
{
    QARVEL_FETCH_ENGINE(engine);
    const QString name = TestDb::uniqueName(2026);
    for (const QStringList &args :
         {QStringList{"summary", name, "--from", "01/01/2026", "--to", "31/01/2026"},
          QStringList{"months", name}, QStringList{"zakah", name}, QStringList{"salaries", name}}) {
        const AdminRun r = admin(QStringList{QStringLiteral("--data"), m_year->dataDir()} + args);
        QVERIFY2(r.status == 1, qPrintable(args.first()));
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(name), qPrintable(r.err));
    }
}

QTEST_GUILESS_MAIN(TstAdminFigures)
#include "tst_adminfigures.moc"
