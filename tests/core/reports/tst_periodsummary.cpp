/*
 * Checks PeriodSummary two ways: its static helpers (period, month, proratedSalaries) against
 * tables of plain inputs, and its database-backed figures, rows and total against a small year
 * written by Fixture. Each _data slot fills named columns and its partner fetches them with
 * QFETCH, so each row runs as its own case, and initTestCase_data repeats every case once per
 * engine. figures and lists open a fresh ScratchYear and build a new Fixture for each row, so no
 * row sees another row's data. The expected amounts are worked by hand in the comment above
 * Fixture.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/data/SqlDialect.h"
#include "core/reports/PeriodSummary.h"

#include <QtTest>

// Registering these types lets them be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(SummaryDateOption)
Q_DECLARE_METATYPE(SummaryList)
Q_DECLARE_METATYPE(SummaryFilter)

using Months = std::array<double, 12>;
// The alias is needed because the comma inside std::array<double, 12> would split the macro's
// argument in two.
Q_DECLARE_METATYPE(Months)

namespace {

// Gives a twelve-month table with one amount everywhere; rows then overwrite single months, for
// example March at index 2.
Months allMonths(double amount)
{
    Months m;
    m.fill(amount);
    return m;
}

// Hour, minute, second and millisecond default to zero, so at(2026, 3, 1) is midnight; period ends
// pass 23:59:59.999 to cover a whole day.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}

// A small year of 2026 written with bound SQL.
//
// Accounts Ali, O'Brien, Sara.
// Purchases: Ali 1000 on 5 March (supplier's no. 77), O'Brien 250.5 on
//   31 March 23:59:59, Ali 400 on 1 April.
// Sales: Sara 1500 on 1 March 00:00, O'Brien 300 on 20 March 12:00,
//   Sara 999 on 28 February.
// A price list of 5000 (never counted) and a return to us of 700 from Sara
//   on 13 March (taken off the sales).
// Payments: Ali 200 on 10 March 09:00; Ali 80 with "Effect on Debit" on
//   11 March.
// Receipts: O'Brien 120 on 15 March; Sara 60 with "Effect on Debit" on
//   16 March.
// One employee of 3100 a month, and two equal extra salaries of 155 in
//   March: March's salaries are 3100 + 155 + 155 = 3410 (110 a day).
//
// March, effect on profit only: purchases 1000 + 250.5 = 1250.5, sales
//   1500 + 300 = 1800 less the return 700, payments 200, receipts 120,
//   salaries 3410; net 1100 - 1250.5 + 120 - 200 - 3410 = -3640.5.
// March, every voucher: payments 280, receipts 180;
//   net 1100 - 1250.5 + 180 - 280 - 3410 = -3660.5.
// March, names containing "o'b": purchases 250.5, sales 300, payments 0,
//   receipts 120, salaries 3410 (never filtered by name);
//   net 300 - 250.5 + 120 - 3410 = -3240.5.
// 10 to 20 March: purchases 0, sales 300 less the return 700, payments
//   200, receipts 120, salaries 11 x 110 = 1210;
//   net -400 + 120 - 200 - 1210 = -1690.
class Fixture
{
public:
    explicit Fixture(TDataFormSQL &data)
        : d(data)
    {
        // The cash user is inserted first because every document row stores its id in "UID".
        uid =
            insert(R"(INSERT INTO "Users"("UName","UKind") VALUES('cash',0) RETURNING "UID")", {});
        ali = account(QStringLiteral("Ali"));
        obrien = account(QStringLiteral("O'Brien"));
        sara = account(QStringLiteral("Sara"));

        // The last argument goes into "InvoiceNo" and is what the purchases list shows as the
        // number, for example "77 Ali 1000".
        document("InvoiceS", ali, 1000, at(2026, 3, 5, 10), 77);
        // One second before April, so the inclusive end of the March filter must still take it in.
        document("InvoiceS", obrien, 250.5, at(2026, 3, 31, 23, 59, 59), 78);
        document("InvoiceS", ali, 400, at(2026, 4, 1), 79);
        // Exactly midnight on 1 March tests the start bound; the 28 February sale at 18:00 must
        // stay out.
        document("Sales", sara, 1500, at(2026, 3, 1));
        document("Sales", obrien, 300, at(2026, 3, 20, 12));
        document("Sales", sara, 999, at(2026, 2, 28, 18));
        document("PListS", sara, 5000, at(2026, 3, 12));
        document("BToUsS", sara, 700, at(2026, 3, 13));

        // The fourth argument fills "Debit"; rows with it set drop out when the filter keeps only
        // vouchers with an effect on profit.
        voucher("Pay", ali, 200, false, at(2026, 3, 10, 9), QStringLiteral("rent"));
        voucher("Pay", ali, 80, true, at(2026, 3, 11), QStringLiteral("on account"));
        voucher("Credit", obrien, 120, false, at(2026, 3, 15), QStringLiteral("commission"));
        voucher("Credit", sara, 60, true, at(2026, 3, 16), QStringLiteral("settled"));

        const int worker = account(QStringLiteral("Worker"));
        const int emp =
            insert(R"(INSERT INTO "Emps"("AccID") VALUES(?) RETURNING "EmpID")", {worker});
        // Builds the column list "EmpID" then "1" to "12", one monthly amount of 3100 per column.
        QStringList columns{QStringLiteral(R"("EmpID")")};
        QVariantList values{emp};
        for (int m = 1; m <= 12; ++m) {
            columns << QStringLiteral(R"("%1")").arg(m);
            values << 3100;
        }
        // The marks are one "?" plus ",?" twelve times, giving thirteen marks for the thirteen
        // values.
        insert(QStringLiteral(R"(INSERT INTO "SalaryAuto"(%1) VALUES(?%2) RETURNING "ID")")
                   .arg(columns.join(u','), QStringLiteral(",?").repeated(12)),
               values);
        // Two identical extra salary rows are written on purpose; both must count, giving March
        // 3410 and not 3255.
        for (int i = 0; i < 2; ++i)
            insert(R"(INSERT INTO "SalaryExtra"("EmpID","Month1","Amount","Date1","About"))"
                   R"( VALUES(?,?,?,?,?) RETURNING "ID")",
                   {emp, 3, 155, d.ToSqlDate(at(2026, 3, 20)), QStringLiteral("overtime")});
    }

    // Set by insert on any failed statement; each test checks it before trusting the figures.
    bool failed = false;
    int uid = 0, ali = 0, obrien = 0, sara = 0;

private:
    int account(const QString &name)
    {
        AccountRow r;
        r.name = name;
        // The account is saved through AddressBook and its new id is returned.
        return AddressBook(d).save(r).id;
    }
    void document(const char *table, int account, double total, const QDateTime &date,
                  int supplierNo = 0)
    {
        QString columns = QStringLiteral(R"("CompanyID","Cash","TotalAmount","Date1","UID")");
        QString marks = QStringLiteral("?,?,?,?,?");
        QVariantList values{account, d.boolValue(true), total, d.ToSqlDate(date), uid};
        // Only purchase invoices get an "InvoiceNo"; the other tables are written without that
        // column.
        if (QLatin1String(table) == QLatin1String("InvoiceS")) {
            columns += QStringLiteral(R"(,"InvoiceNo")");
            marks += QStringLiteral(",?");
            values << supplierNo;
        }
        insert(QStringLiteral(R"(INSERT INTO "%1"(%2) VALUES(%3) RETURNING "InvID")")
                   .arg(QLatin1String(table), columns, marks),
               values);
    }
    void voucher(const char *table, int account, double amount, bool effect, const QDateTime &date,
                 const QString &about)
    {
        // Payments and receipts differ only in the name column and the returned key:
        // "PNameID"/"PID" against "CNameID"/"CID".
        const bool pay = QLatin1String(table) == QLatin1String("Pay");
        insert(QStringLiteral(R"(INSERT INTO "%1"("%2","Amount","Debit","Date1","Bayan"))"
                              R"( VALUES(?,?,?,?,?) RETURNING "%3")")
                   .arg(QLatin1String(table), pay ? "PNameID" : "CNameID", pay ? "PID" : "CID"),
               {account, amount, d.boolValue(effect), d.ToSqlDate(date), about});
    }
    // Every statement ends in RETURNING, so scalar yields the new id; on failure it logs the SQL
    // with the error, sets failed and returns toInt of the result.
    int insert(const QString &sql, const QVariantList &values)
    {
        bool ok = false;
        const QVariant v = d.scalar(sql, values, &ok);
        if (!ok) {
            failed = true;
            qWarning() << sql << d.lastErrorText();
        }
        return v.toInt();
    }

    TDataFormSQL &d;
};

SummaryFilter march(const QString &name = {}, bool effectOnly = true)
{
    // The end at 23:59:59.999 takes in the last day of March completely; the name defaults to
    // empty and effectOnly to true.
    return {{at(2026, 3, 1), at(2026, 3, 31, 23, 59, 59, 999)}, name, effectOnly};
}

} // namespace

// The period summary: the periods of the date options, the salaries spread
// over a period by days, and the four lists with their totals and the net
// over a hand-made year.
class TstPeriodSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { TestDb::addEngines(); }

    void periods_data();
    void periods();
    void monthField_data();
    void monthField();
    void proratedSalaries_data();
    void proratedSalaries();
    void figures_data();
    void figures();
    void lists_data();
    void lists();
};

void TstPeriodSummary::periods_data()
{
    QTest::addColumn<SummaryDateOption>("option");
    QTest::addColumn<int>("openYear");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");

    // A fixed "today" keeps the expected periods the same on every run.
    const QDate today(2026, 5, 17);
    const QDateTime none;
    // In the open year "this year" stops at the end of today; in a past year it covers the whole
    // year.
    QTest::newRow("this year, current: up to today")
        << SummaryDateOption::ThisYear << 2026 << today << 1 << at(2026, 1, 1)
        << at(2026, 5, 17, 23, 59, 59, 999);
    QTest::newRow("this year, past: whole year")
        << SummaryDateOption::ThisYear << 2025 << today << 1 << at(2025, 1, 1)
        << at(2025, 12, 31, 23, 59, 59, 999);
    QTest::newRow("today, past year: same day moved")
        << SummaryDateOption::Today << 2025 << today << 1 << at(2025, 5, 17)
        << at(2025, 5, 17, 23, 59, 59, 999);
    // 29 February moved into 2027, a common year, is expected as 28 February.
    QTest::newRow("today, 29 February into a common year")
        << SummaryDateOption::Today << 2027 << QDate(2028, 2, 29) << 1 << at(2027, 2, 28)
        << at(2027, 2, 28, 23, 59, 59, 999);
    QTest::newRow("month 2") << SummaryDateOption::Month << 2026 << today << 2 << at(2026, 2, 1)
                             << at(2026, 2, 28, 23, 59, 59, 999);
    QTest::newRow("month 12 of a past year")
        << SummaryDateOption::Month << 2024 << today << 12 << at(2024, 12, 1)
        << at(2024, 12, 31, 23, 59, 59, 999);
}

void TstPeriodSummary::periods()
{
    QFETCH(SummaryDateOption, option);
    QFETCH(int, openYear);
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    const SummaryPeriod p = PeriodSummary::period(option, openYear, today, month);
    QCOMPARE(p.from, from);
    QCOMPARE(p.to, to);

    // "From To" keeps the pickers as they are
    const SummaryPeriod own = PeriodSummary::period(SummaryDateOption::FromTo, openYear, today,
                                                    month, at(2026, 3, 10, 8), at(2026, 3, 9));
    QCOMPARE(own.from, at(2026, 3, 10, 8));
    QCOMPARE(own.to, at(2026, 3, 9));
}

void TstPeriodSummary::monthField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("month");

    // The step is added to the typed number and the result held within 1 to 12; text with no
    // number counts as 1, so "May" with step 1 gives 2.
    QTest::newRow("as typed") << "5" << 0 << 5;
    QTest::newRow("down") << "5" << -1 << 4;
    QTest::newRow("down stops at 1") << "1" << -1 << 1;
    QTest::newRow("up stops at 12") << "12" << 1 << 12;
    QTest::newRow("no number counts 1") << "May" << 1 << 2;
    QTest::newRow("empty counts 1") << "" << 0 << 1;
}

void TstPeriodSummary::monthField()
{
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(int, month);
    QCOMPARE(PeriodSummary::month(text, step), month);
}

void TstPeriodSummary::proratedSalaries_data()
{
    QTest::addColumn<Months>("totals");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("salaries");

    Months months = allMonths(3000);
    // March has 31 days, so 3100 makes 100 a day.
    months[2] = 3100; // March: 100 a day
    // 3000 x 16 / 30 + 3000 + 3000 x 10 / 30
    QTest::newRow("15 April to 10 June")
        << allMonths(3000) << QDate(2026, 4, 15) << QDate(2026, 6, 10) << 5600.0;
    QTest::newRow("1 to 31 March: March exactly")
        << months << QDate(2026, 3, 1) << QDate(2026, 3, 31) << 3100.0;
    // A start after the end gives no salaries.
    QTest::newRow("10 to 9 March: none")
        << months << QDate(2026, 3, 10) << QDate(2026, 3, 9) << 0.0;
    // One March day is 3100 / 31 = 100.
    QTest::newRow("one day") << months << QDate(2026, 3, 9) << QDate(2026, 3, 9) << 100.0;
    // March whole (from its first day) + 3000 x 10 / 30
    QTest::newRow("1 March to 10 April")
        << months << QDate(2026, 3, 1) << QDate(2026, 4, 10) << 4100.0;
    QTest::newRow("whole year") << allMonths(1000) << QDate(2026, 1, 1) << QDate(2026, 12, 31)
                                << 12000.0;
    // 2900 x 15 / 29: February has 29 days in 2024
    Months leap{};
    // Only February carries a salary; every other month of the aggregate-initialised table is
    // zero.
    leap[1] = 2900;
    QTest::newRow("leap February") << leap << QDate(2024, 2, 15) << QDate(2024, 2, 29) << 1500.0;
    // A period that crosses into another year is expected to give 0.
    QTest::newRow("across a year end")
        << allMonths(1000) << QDate(2025, 12, 1) << QDate(2026, 1, 31) << 0.0;
    Months gap = allMonths(3000);
    // May contributes nothing: 3000 x 16 / 30 + 0 + 3000 x 10 / 30 = 1600 + 1000 = 2600.
    gap[4] = 0; // May without salaries
    QTest::newRow("a month without salaries")
        << gap << QDate(2026, 4, 15) << QDate(2026, 6, 10) << 2600.0;
}

void TstPeriodSummary::proratedSalaries()
{
    QFETCH(Months, totals);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, salaries);
    QCOMPARE(PeriodSummary::proratedSalaries(totals, from, to), salaries);
}

void TstPeriodSummary::figures_data()
{
    QTest::addColumn<SummaryFilter>("filter");
    QTest::addColumn<QList<double>>("expected"); // pur, sal, pay, crd, salaries, net

    QTest::newRow("March, effect on profit only")
        << march() << QList<double>{1250.5, 1800, 200, 120, 3410, -3640.5};
    QTest::newRow("March, every voucher")
        << march({}, false) << QList<double>{1250.5, 1800, 280, 180, 3410, -3660.5};
    QTest::newRow("names with an apostrophe")
        << march(QStringLiteral("o'b")) << QList<double>{250.5, 300, 0, 120, 3410, -3240.5};
    // No name contains a literal "%", so only the salaries remain: net 0 - 3410 = -3410.
    QTest::newRow("a percent sign is no wildcard")
        << march(QStringLiteral("%")) << QList<double>{0, 0, 0, 0, 3410, -3410};
    // 10 to 20 March is 11 days, and 11 x 110 = 1210 of March's salaries.
    QTest::newRow("10 to 20 March")
        << SummaryFilter{{at(2026, 3, 10), at(2026, 3, 20, 23, 59, 59, 999)}, {}, true}
        << QList<double>{0, 300, 200, 120, 1210, -1690};
}

void TstPeriodSummary::figures()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(SummaryFilter, filter);
    QFETCH(QList<double>, expected);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Fixture fixture(year.data());
    QVERIFY(!fixture.failed);

    PeriodSummary summary(year.data());
    bool ok = false;
    const SummaryFigures f = summary.figures(filter, 2026, 2, &ok);
    QVERIFY2(ok, qPrintable(summary.lastError()));
    QCOMPARE(f.purchases, expected[0]);
    QCOMPARE(f.sales, expected[1]);
    QCOMPARE(f.payments, expected[2]);
    QCOMPARE(f.receipts, expected[3]);
    QCOMPARE(f.salaries, expected[4]);
    QCOMPARE(f.net, expected[5]);
}

void TstPeriodSummary::lists_data()
{
    QTest::addColumn<SummaryList>("list");
    QTest::addColumn<SummaryFilter>("filter");
    QTest::addColumn<QStringList>("rows"); // "number name amount"

    QTest::newRow("purchases show the supplier's number")
        << SummaryList::Purchases << march() << QStringList{"77 Ali 1000", "78 O'Brien 250.5"};
    // The return from Sara appears as its own row with a negative amount, between the two sales.
    QTest::newRow("sales from the first second, with the return")
        << SummaryList::Sales << march()
        << QStringList{"1 Sara 1500", "1 Sara -700", "2 O'Brien 300"};
    QTest::newRow("payments without the flagged one")
        << SummaryList::Payments << march() << QStringList{"1 Ali 200"};
    QTest::newRow("every receipt")
        << SummaryList::Receipts << march({}, false) << QStringList{"1 O'Brien 120", "2 Sara 60"};
    // Lower-case "sara" is matched by "SAR", so the name filter is expected to ignore case.
    QTest::newRow("receipts of a name")
        << SummaryList::Receipts << march(QStringLiteral("SAR"), false) << QStringList{"2 Sara 60"};
}

void TstPeriodSummary::lists()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(SummaryList, list);
    QFETCH(SummaryFilter, filter);
    QFETCH(QStringList, rows);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Fixture fixture(year.data());
    QVERIFY(!fixture.failed);

    PeriodSummary summary(year.data());
    bool ok = false;
    const std::vector<SummaryRow> got = summary.rows(list, filter, &ok);
    QVERIFY2(ok, qPrintable(summary.lastError()));
    QStringList texts;
    double sum = 0;
    // Every row must lie inside the period, and the sum of the rows is kept so that total can be
    // compared with it.
    for (const SummaryRow &r : got) {
        texts << QStringLiteral("%1 %2 %3").arg(r.number, r.name, QString::number(r.amount));
        sum += r.amount;
        QVERIFY(r.date >= filter.period.from && r.date <= filter.period.to);
    }
    QCOMPARE(texts, rows);
    // total must equal the listed amounts added up, so the list and its total cannot disagree.
    QCOMPARE(summary.total(list, filter, &ok), sum);
    QVERIFY(ok);
}

// The test class is declared in this .cpp file, so the moc output for it is included after the
// main macro.
QTEST_GUILESS_MAIN(TstPeriodSummary)
#include "tst_periodsummary.moc"
