/*
 * Writes small account books into a scratch year for each database engine with bound SQL, runs
 * CashBook's fills on them and checks the rows, labels, order and totals that come back. Each
 * database test follows the same order: rows are written through Books, Books::failed is checked
 * once, the opening cash option is set if needed, then fillCash, fillStatements or buildSalaries
 * runs before rows, totals or balances are read with a CashRange. The opening cash option is
 * global program state, so init and cleanup reset it to zero around every test. dateRanges checks
 * CashDates alone with no database. twoConnections opens further connections to the same year to
 * show each connection's fill keeps its own rows.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/CashBook.h"
#include "core/shell/Options.h"

#include <QThread>
#include <QtTest>

#include <atomic>

// Registered so that QTest data columns can carry these enums.
Q_DECLARE_METATYPE(CashDateOption)
Q_DECLARE_METATYPE(BalanceSide)

namespace {

// Small hand-made books: accounts, documents, vouchers, opening balances,
// employees and partners written with bound SQL.
class Books
{
public:
    // Holds a reference to the year's connection, so a Books must not outlive its ScratchYear.
    explicit Books(TDataFormSQL &data)
        : d(data)
    { }

    // Saves through AddressBook, so the account row gets the program's own defaults; the new id is
    // returned.
    int account(const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(d).save(r).id;
    }
    int document(const QString &header, int account, bool cash, double total, const QString &date,
                 int supplierNo = 0)
    {
        // Documents need a user id. One user row is made on first use and reused for every later
        // document.
        if (m_uid == 0)
            m_uid = insert(
                R"(INSERT INTO "Users"("UName","UKind") VALUES('cash',0) RETURNING "UID")", {});
        QString columns = QStringLiteral(R"("CompanyID","Cash","TotalAmount","Date1","UID")");
        QString marks = QStringLiteral("?,?,?,?,?");
        QVariantList values{account, d.boolValue(cash), total, d.ToSqlDate(date), m_uid};
        // Only the purchase header gets an InvoiceNo, the supplier's own number, which the
        // statement later shows as the row's number.
        if (header == u"InvoiceS") {
            columns += QStringLiteral(R"(,"InvoiceNo")");
            marks += QStringLiteral(",?");
            values << supplierNo;
        }
        return insert(QStringLiteral(R"(INSERT INTO "%1"(%2) VALUES(%3) RETURNING "InvID")")
                          .arg(header, columns, marks),
                      values);
    }
    // payment true writes a Pay row (PNameID, PID), and false writes a Credit row (CNameID, CID).
    // effect goes into Debit through boolValue, so each engine gets its own boolean form.
    int voucher(bool payment, int account, double amount, bool effect, const QString &date)
    {
        return insert(
            QStringLiteral(R"(INSERT INTO "%1"("%2","Amount","Debit","Date1") VALUES(?,?,?,?))"
                           R"( RETURNING "%3")")
                .arg(payment ? "Pay" : "Credit", payment ? "PNameID" : "CNameID",
                     payment ? "PID" : "CID"),
            {account, amount, d.boolValue(effect), d.ToSqlDate(date)});
    }
    void opening(int account, int no, double amount, const QString &date)
    {
        insert(R"(INSERT INTO "OldDept"("No1","PersonID","Amount","Date1") VALUES(?,?,?,?))"
               R"( RETURNING "ID")",
               {no, account, amount, d.ToSqlDate(date)});
    }
    // Adds the employee and one SalaryAuto row whose twelve month columns "1" to "12" all hold
    // monthly. The VALUES list is one mark plus twelve ",?", thirteen in all, matching EmpID and
    // the months.
    int employee(int account, double monthly)
    {
        const int emp =
            insert(R"(INSERT INTO "Emps"("AccID") VALUES(?) RETURNING "EmpID")", {account});
        QVariantList values{emp};
        QStringList columns{QStringLiteral(R"("EmpID")")};
        for (int m = 1; m <= 12; ++m) {
            columns << QStringLiteral(R"("%1")").arg(m);
            values << monthly;
        }
        insert(QStringLiteral(R"(INSERT INTO "SalaryAuto"(%1) VALUES(?%2) RETURNING "ID")")
                   .arg(columns.join(u','), QStringLiteral(",?").repeated(12)),
               values);
        return emp;
    }
    // month is the salary month the extra belongs to, and date is the extra's own date.
    void extraSalary(int emp, int month, double amount, const QString &date, const QString &about)
    {
        insert(R"(INSERT INTO "SalaryExtra"("EmpID","Month1","Amount","Date1","About"))"
               R"( VALUES(?,?,?,?,?) RETURNING "ID")",
               {emp, month, amount, d.ToSqlDate(date), about});
    }
    // Each call makes a new partner row with a share of 50, then a single profit entry for that
    // partner.
    void profit(int account, double amount, const QString &date)
    {
        const int partner = insert(
            R"(INSERT INTO "Partners"("AccID","Share") VALUES(?,50) RETURNING "ID")", {account});
        insert(R"(INSERT INTO "Profit"("PartnerID","Amount","Date1") VALUES(?,?,?))"
               R"( RETURNING "ProfitID")",
               {partner, amount, d.ToSqlDate(date)});
    }
    void removeAccount(int account)
    {
        // Deletes the account row directly, so documents that point to it stay behind with an id
        // that no longer resolves.
        QVERIFY(d.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Address" WHERE "ID"=?)"), {account}));
    }

    // Set by any failed insert, so a test can check once after writing instead of after every
    // call.
    bool failed = false;

private:
    // scalar returns the RETURNING value. On failure the SQL and error text are logged and the
    // invalid result converts to 0.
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
    int m_uid = 0;
};

QString label(CashKind kind, bool arabic = false)
{
    return CashBook::kindLabel(kind, arabic);
}

// The returned pointer points into rows and is valid only while that vector lives.
const BalanceRow *find(const std::vector<BalanceRow> &rows, int account)
{
    for (const BalanceRow &r : rows)
        if (r.accountId == account)
            return &r;
    return nullptr;
}

// The tests expect fillCash and findCash to take this option as the opening cash of the book.
void setOpeningCash(const QString &text)
{
    options().setText(QString::fromLatin1(OptKey::FirstCash), text);
}

} // namespace

// The cash book and the account statements: which rows each fill writes,
// their labels, order and totals, the names list with its zero rule, the
// salary rows, the date options and the scratch rows of each connection.
class TstCashBook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    // The option outlives each test, so a value set inside a test must not leak into the next one.
    void init() { setOpeningCash(QStringLiteral("0")); }
    void cleanup() { setOpeningCash(QStringLiteral("0")); }

    void saleAndReceipt_data();
    void saleAndReceipt();
    void creditPurchasePaidOff_data();
    void creditPurchasePaidOff();
    void openingCash_data();
    void openingCash();
    void labelsInEitherLanguage();
    void orderAndMissingAccounts();
    void salariesAndProfit();
    void todayInPastYear();
    void dateRanges_data();
    void dateRanges();
    void residueIsZero_data();
    void residueIsZero();
    void searchAnyCase();
    void findCash();
    void twoConnections();
};

void TstCashBook::saleAndReceipt_data()
{
    QTest::addColumn<bool>("effect");
    QTest::addColumn<double>("debit");
    // The credit sale of 50 is cut by the receipt of 30 only when the receipt has effect: 50 - 30
    // = 20, otherwise 50.
    QTest::newRow("receipt with effect on debit") << true << 20.0;
    QTest::newRow("receipt without effect on debit") << false << 50.0;
}

// Cash rows are opening 15, cash sale 100 and receipt 30, all on the credit side: 15 + 100 + 30 =
// 145. The credit sale of 50 never reaches the cash box.
void TstCashBook::saleAndReceipt()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, effect);
    QFETCH(double, debit);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int customer = b.account(QStringLiteral("Customer"));
    b.document(QStringLiteral("Sales"), customer, true, 100, QStringLiteral("02/03/2026 09:00"));
    b.document(QStringLiteral("Sales"), customer, false, 50, QStringLiteral("02/03/2026 10:00"));
    b.voucher(false, customer, 30, effect, QStringLiteral("03/03/2026 11:00"));
    QVERIFY(!b.failed);
    setOpeningCash(QStringLiteral("15"));

    CashBook book(year.data());
    QVERIFY2(book.fillCash(false, 2026), qPrintable(book.lastError()));
    const std::vector<CashRow> cash = book.rows(CashRange{});
    QCOMPARE(cash.size(), size_t(3));
    QCOMPARE(cash[0].kind, label(CashKind::OpeningCash));
    QCOMPARE(cash[1].kind, label(CashKind::CashSale));
    QCOMPARE(cash[1].credit, 100.0);
    QCOMPARE(cash[2].kind, label(CashKind::CashReceipt));
    QCOMPARE(cash[2].credit, 30.0);
    QCOMPARE(cash[2].accountName, QStringLiteral("Customer"));
    const CashTotals t = book.totals(CashRange{});
    QCOMPARE(t.credit, 145.0);
    QCOMPARE(t.debit, 0.0);
    QCOMPARE(t.balance, 145.0);

    QVERIFY2(book.fillStatements(false, 2026, QDateTime(QDate(2026, 12, 31), QTime(23, 0))),
             qPrintable(book.lastError()));
    // The last argument is the number of decimals used to round balances before the zero rule; 2
    // is used throughout.
    const std::vector<BalanceRow> names = book.balances(BalanceSide::All, true, QString(), 2);
    QCOMPARE(names.size(), size_t(1));
    QCOMPARE(names[0].accountId, customer);
    QCOMPARE(names[0].debit, debit);
    QCOMPARE(names[0].credit, 0.0);
    QCOMPARE(book.balances(BalanceSide::Debit, true, QString(), 2).size(), size_t(1));
    QCOMPARE(book.balances(BalanceSide::Credit, true, QString(), 2).size(), size_t(0));
    const std::vector<CashRow> details = book.rows(CashRange{}, customer);
    // The receipt appears in the customer's statement only with effect; otherwise only the credit
    // sale is listed.
    QCOMPARE(details.size(), size_t(effect ? 2 : 1));
    QCOMPARE(details[0].kind, label(CashKind::CreditSale));
    QCOMPARE(details[0].debit, 50.0);
    const CashTotals dt = book.totals(CashRange{}, customer);
    // A debtor's statement balance comes out negative: 20 owed gives -20.
    QCOMPARE(dt.balance, -debit);
}

void TstCashBook::creditPurchasePaidOff_data()
{
    QTest::addColumn<bool>("paid");
    QTest::addColumn<bool>("hideZeros");
    QTest::addColumn<int>("listed");
    QTest::addColumn<double>("credit");
    // A purchase on credit of 200 leaves the supplier owed 200 on the credit side. A payment of
    // 200 brings it to zero, which hideZeros then drops from the names list.
    QTest::newRow("owed, zeros hidden") << false << true << 1 << 200.0;
    QTest::newRow("paid off, zeros hidden") << true << true << 0 << 0.0;
    QTest::newRow("paid off, zeros shown") << true << false << 1 << 0.0;
}

void TstCashBook::creditPurchasePaidOff()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, paid);
    QFETCH(bool, hideZeros);
    QFETCH(int, listed);
    QFETCH(double, credit);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int supplier = b.account(QStringLiteral("Supplier"));
    b.document(QStringLiteral("InvoiceS"), supplier, false, 200, QStringLiteral("10/02/2026 08:00"),
               7788);
    if (paid)
        b.voucher(true, supplier, 200, true, QStringLiteral("20/02/2026 08:00"));
    QVERIFY(!b.failed);

    CashBook book(year.data());
    QVERIFY2(book.fillCash(false, 2026), qPrintable(book.lastError()));
    const std::vector<CashRow> cash = book.rows(CashRange{});
    // the purchase on credit never moves the cash box; the payment does
    QCOMPARE(cash.size(), size_t(paid ? 1 : 0));
    if (paid) {
        QCOMPARE(cash[0].kind, label(CashKind::CashPayment));
        QCOMPARE(cash[0].debit, 200.0);
    }

    QVERIFY(book.fillStatements(false, 2026, QDateTime(QDate(2026, 12, 31), QTime(0, 0))));
    const std::vector<BalanceRow> names = book.balances(BalanceSide::All, hideZeros, QString(), 2);
    QCOMPARE(int(names.size()), listed);
    if (listed) {
        QCOMPARE(names[0].credit, credit);
        QCOMPARE(names[0].debit, 0.0);
    }
    // the purchase is listed with the supplier's invoice number
    const std::vector<CashRow> details = book.rows(CashRange{}, supplier);
    // The purchase is the first statement row in every data row, so indexing 0 is safe even when
    // it was paid.
    QCOMPARE(details[0].kind, label(CashKind::CreditPurchase));
    QCOMPARE(details[0].number, QStringLiteral("7788"));
}

void TstCashBook::openingCash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("debit");
    QTest::addColumn<double>("credit");
    // A negative text becomes a debit of its size and a positive one a credit. Zero, text that is
    // not a number, and empty text write no row at all.
    QTest::newRow("negative") << "-40" << 1 << 40.0 << 0.0;
    QTest::newRow("positive") << "25.5" << 1 << 0.0 << 25.5;
    QTest::newRow("zero") << "0" << 0 << 0.0 << 0.0;
    QTest::newRow("no number") << "abc" << 0 << 0.0 << 0.0;
    QTest::newRow("empty") << "" << 0 << 0.0 << 0.0;
}

void TstCashBook::openingCash()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(double, debit);
    QFETCH(double, credit);
    ScratchYear year(engine, ScratchYear::Content::Template, 2025);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    setOpeningCash(text);
    CashBook book(year.data());
    QVERIFY2(book.fillCash(false, 2025), qPrintable(book.lastError()));
    const std::vector<CashRow> cash = book.rows(CashRange{});
    QCOMPARE(int(cash.size()), rows);
    if (rows) {
        // The opening row is dated at the first moment of the opened year, and its account and
        // number come from the template year.
        QCOMPARE(cash[0].accountId, 3);
        QCOMPARE(cash[0].number, QStringLiteral("1"));
        QCOMPARE(cash[0].kind, QStringLiteral("Opening Cash +"));
        QCOMPARE(cash[0].date, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        QCOMPARE(cash[0].debit, debit);
        QCOMPARE(cash[0].credit, credit);
    }
    // Balance is credit minus debit: "-40" gives -40 and "25.5" gives 25.5.
    QCOMPARE(book.totals(CashRange{}).balance, credit - debit);
}

void TstCashBook::labelsInEitherLanguage()
{
    // Labels are compared character for character, spacing and case included, because rows carry
    // the label text itself as their kind.
    QCOMPARE(label(CashKind::OpeningCash), QStringLiteral("Opening Cash +"));
    QCOMPARE(label(CashKind::OpeningCash, true), QString::fromUtf8("صندوق أول المدة +"));
    QCOMPARE(label(CashKind::CashSale), QStringLiteral("Cash Sale+"));
    QCOMPARE(label(CashKind::CashSale, true), QString::fromUtf8("مبيعات نقداً+"));
    QCOMPARE(label(CashKind::CashBackToUs), QStringLiteral("Cash BAck To Us -"));
    QCOMPARE(label(CashKind::CreditBackToUs, true), QString::fromUtf8("مرتجع إلينا مؤجل+"));
    QCOMPARE(label(CashKind::OpeningDebit), QStringLiteral("Opening Balance-"));
    QCOMPARE(label(CashKind::OpeningCredit, true), QString::fromUtf8("ذمم قديمة+"));
    QCOMPARE(label(CashKind::Salary), QStringLiteral("Salary +"));
    QCOMPARE(label(CashKind::PartnerProfit, true), QString::fromUtf8("استحقاق للشركاء+"));
}

void TstCashBook::orderAndMissingAccounts()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int a = b.account(QStringLiteral("A"));
    const int gone = b.account(QStringLiteral("Gone"));
    const QString day = QStringLiteral("05/04/2026 12:00");
    // ten receipts on one instant: numbers 1..10 compare as numbers
    for (int i = 0; i < 10; ++i)
        b.voucher(false, a, 1 + i, false, day);
    b.voucher(true, a, 3, false, day);
    b.document(QStringLiteral("Sales"), a, true, 7, day);
    b.document(QStringLiteral("Sales"), gone, true, 1000, day);
    // This payment gets PID 2 and the earlier-dated one at the shared instant gets PID 1, so date
    // ordering puts "#2" first.
    b.voucher(true, a, 4, false, QStringLiteral("01/04/2026 12:00"));
    b.removeAccount(gone);
    QVERIFY(!b.failed);

    for (bool arabic : {false, true}) {
        CashBook book(year.data());
        QVERIFY2(book.fillCash(arabic, 2026), qPrintable(book.lastError()));
        const std::vector<CashRow> rows = book.rows(CashRange{});
        QStringList seen;
        for (const CashRow &r : rows)
            seen << r.kind + u'#' + r.number;
        const QString receipt = label(CashKind::CashReceipt, arabic);
        const QString payment = label(CashKind::CashPayment, arabic);
        const QString sale = label(CashKind::CashSale, arabic);
        // Rows sort by date first, so the 1 April payment leads. The rows at the one shared
        // instant follow it.
        QStringList expected{payment + QStringLiteral("#2")};
        // same instant: kind descending (code-point order), then number
        QStringList sameDay{payment + QStringLiteral("#1"), sale + QStringLiteral("#1")};
        for (int i = 1; i <= 10; ++i)
            sameDay << receipt + u'#' + QString::number(i);
        // stable_sort keeps each kind's numbers in ascending order while the kinds go descending
        // by code point. Receipt #10 after #9 shows the numbers sort as numbers, not text.
        std::stable_sort(sameDay.begin(), sameDay.end(), [](const QString &x, const QString &y) {
            return x.section(u'#', 0, 0) > y.section(u'#', 0, 0);
        });
        expected << sameDay;
        QCOMPARE(seen, expected);
        // the sale of the removed account counts nowhere
        QCOMPARE(book.totals(CashRange{}).credit, 7.0 + 55.0);
        QCOMPARE(book.totals(CashRange{}).debit, 7.0);
    }
}

void TstCashBook::salariesAndProfit()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int worker = b.account(QStringLiteral("Worker"));
    const int partner = b.account(QStringLiteral("Partner"));
    // Twelve basic salaries of 1000 plus three extras make 15 rows and 12000 + 75 + 75 + 500 in
    // the salary table. The two identical February extras must both be kept.
    const int emp = b.employee(worker, 1000);
    b.extraSalary(emp, 2, 75, QStringLiteral("15/02/2026"), QStringLiteral("bonus"));
    b.extraSalary(emp, 2, 75, QStringLiteral("15/02/2026"), QStringLiteral("bonus"));
    b.extraSalary(emp, 4, 500, QStringLiteral("15/04/2026"), QStringLiteral("later"));
    b.profit(partner, 321.5, QStringLiteral("01/03/2026 10:00"));
    QVERIFY(!b.failed);

    CashBook book(year.data());
    QVERIFY2(book.buildSalaries(2026), qPrintable(book.lastError()));
    TDataFormSQL &d = year.data();
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT count(*) FROM "SalaryAll")")).toInt(), 15);
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT sum("Amount") FROM "SalaryAll")")).toDouble(),
             12000.0 + 150 + 500);
    // A basic salary is dated on the last day of its month: 28 February in 2026, 30 April.
    QCOMPARE(SqlDialect::toDateTime(
                 d.scalar(QStringLiteral(R"(SELECT "Date1" FROM "SalaryAll" WHERE "Month1"=2 AND)"
                                         R"( "About"='Basic Salary')"))),
             QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    QCOMPARE(SqlDialect::toDateTime(
                 d.scalar(QStringLiteral(R"(SELECT "Date1" FROM "SalaryAll" WHERE "Month1"=4 AND)"
                                         R"( "About"='Basic Salary')"))),
             QDateTime(QDate(2026, 4, 30), QTime(0, 0)));

    // on 31 March: January to March basic salaries and both February extras;
    // April's salary and extra are not owed yet
    const QDateTime now(QDate(2026, 3, 31), QTime(8, 0));
    QVERIFY2(book.fillStatements(false, 2026, now), qPrintable(book.lastError()));
    const std::vector<CashRow> salaries = book.rows(CashRange{}, worker);
    // By 31 March 08:00 the owed rows are the January, February and March basics and the two
    // February extras, 5 rows, totalling 3000 + 150. The March basic, dated 31 March 00:00, is
    // already before now.
    QCOMPARE(salaries.size(), size_t(5));
    for (const CashRow &r : salaries) {
        QCOMPARE(r.kind, label(CashKind::Salary));
        QVERIFY(r.date <= now);
    }
    QCOMPARE(book.totals(CashRange{}, worker).credit, 3000.0 + 150);
    const std::vector<BalanceRow> names = book.balances(BalanceSide::Credit, true, QString(), 2);
    // Both the worker, owed salary, and the partner, owed profit, stand on the credit side.
    QCOMPARE(names.size(), size_t(2));
    QVERIFY(find(names, partner));
    QCOMPARE(find(names, partner)->credit, 321.5);
    const std::vector<CashRow> profit = book.rows(CashRange{}, partner);
    QCOMPARE(profit.size(), size_t(1));
    QCOMPARE(profit[0].kind, label(CashKind::PartnerProfit));
    QCOMPARE(profit[0].credit, 321.5);
    // the statements fill rebuilt the salary table itself
    QVERIFY(d.DoSqlNEW(QStringLiteral(R"(DELETE FROM "SalaryAll")")));
    // With the salary table emptied, the statements fill must rebuild it, and the Arabic fill must
    // give the Arabic label.
    QVERIFY(book.fillStatements(true, 2026, now));
    QCOMPARE(book.rows(CashRange{}, worker).size(), size_t(5));
    QCOMPARE(book.rows(CashRange{}, worker)[0].kind, label(CashKind::Salary, true));
}

void TstCashBook::todayInPastYear()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine, ScratchYear::Content::Template, 2024);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int a = b.account(QStringLiteral("Old customer"));
    b.voucher(false, a, 12, true, QStringLiteral("05/03/2024 09:30"));
    b.voucher(false, a, 13, true, QStringLiteral("06/03/2024 09:30"));
    QVERIFY(!b.failed);
    const QDate today(2026, 3, 5);

    CashBook book(year.data());
    QVERIFY(book.fillCash(false, 2024));
    // The cash range for Today uses the real date, 5 March 2026, so nothing in the 2024 book falls
    // inside it.
    const CashRange cashToday =
        CashDates::cashRange(CashDateOption::Today, 2024, today, 1, QDate());
    QCOMPARE(book.rows(cashToday).size(), size_t(0));
    QCOMPARE(book.totals(cashToday).credit, 0.0);

    QVERIFY(book.fillStatements(false, 2024, QDateTime(QDate(2024, 12, 31), QTime(23, 0))));
    // The statement range moves today's day and month into the open year, 5 March 2024, which
    // takes in only the receipt of 12.
    const CashRange statementToday =
        CashDates::statementRange(CashDateOption::Today, 2024, today, 1, QDate());
    const std::vector<CashRow> rows = book.rows(statementToday, a);
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].credit, 12.0);
    QCOMPARE(book.totals(statementToday, a).credit, 12.0);
}

void TstCashBook::dateRanges_data()
{
    QTest::addColumn<bool>("statement");
    QTest::addColumn<CashDateOption>("option");
    QTest::addColumn<int>("openYear");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("day");
    // first and last are whole days: the range should run from 00:00 on first to 23:59:59.999 on
    // last. month matters only for Month, and day only for UpToDay and Day.
    QTest::addColumn<QDate>("first"); // invalid: no limit
    QTest::addColumn<QDate>("last");

    const QDate t(2026, 5, 17);
    const QDate leap(2028, 2, 29);
    const QDate picked(2026, 8, 9);
    QTest::newRow("cash all") << false << CashDateOption::All << 2026 << t << 1 << QDate()
                              << QDate() << QDate();
    QTest::newRow("cash this month") << false << CashDateOption::ThisMonth << 2026 << t << 1
                                     << QDate() << QDate(2026, 5, 1) << QDate(2026, 5, 31);
    // Cash ranges for ThisMonth and Today follow the real date even when the open year is older.
    // Month and UpToDay use the open year: February 2024 ends on the 29th.
    QTest::newRow("cash this month, past year")
        << false << CashDateOption::ThisMonth << 2024 << t << 1 << QDate() << QDate(2026, 5, 1)
        << QDate(2026, 5, 31);
    QTest::newRow("cash month of the open year")
        << false << CashDateOption::Month << 2024 << t << 2 << QDate() << QDate(2024, 2, 1)
        << QDate(2024, 2, 29);
    QTest::newRow("cash up to day") << false << CashDateOption::UpToDay << 2026 << t << 1 << picked
                                    << QDate(2026, 1, 1) << picked;
    QTest::newRow("cash today") << false << CashDateOption::Today << 2024 << t << 1 << QDate() << t
                                << t;
    QTest::newRow("cash day") << false << CashDateOption::Day << 2026 << t << 1 << picked << picked
                              << picked;
    // A statement range is never unlimited. All means the whole open year, and ThisMonth and Today
    // move the real date into that year.
    QTest::newRow("statement all") << true << CashDateOption::All << 2026 << t << 1 << QDate()
                                   << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("statement all, past year")
        << true << CashDateOption::All << 2024 << t << 1 << QDate() << QDate(2024, 1, 1)
        << QDate(2024, 12, 31);
    QTest::newRow("statement this month, past year")
        << true << CashDateOption::ThisMonth << 2025 << t << 1 << QDate() << QDate(2025, 5, 1)
        << QDate(2025, 5, 31);
    QTest::newRow("statement month") << true << CashDateOption::Month << 2026 << t << 11 << QDate()
                                     << QDate(2026, 11, 1) << QDate(2026, 11, 30);
    QTest::newRow("statement up to day, past year")
        << true << CashDateOption::UpToDay << 2024 << t << 1 << QDate(2024, 3, 3)
        << QDate(2024, 1, 1) << QDate(2024, 3, 3);
    QTest::newRow("statement today, past year")
        << true << CashDateOption::Today << 2024 << t << 1 << QDate() << QDate(2024, 5, 17)
        << QDate(2024, 5, 17);
    // 29 February moved into a common year becomes 28 February. In a leap year it is kept.
    QTest::newRow("statement today, 29 February into a common year")
        << true << CashDateOption::Today << 2026 << leap << 1 << QDate() << QDate(2026, 2, 28)
        << QDate(2026, 2, 28);
    QTest::newRow("statement this month, 29 February into a common year")
        << true << CashDateOption::ThisMonth << 2027 << leap << 1 << QDate() << QDate(2027, 2, 1)
        << QDate(2027, 2, 28);
    QTest::newRow("statement today, 29 February into a leap year")
        << true << CashDateOption::Today << 2024 << leap << 1 << QDate() << QDate(2024, 2, 29)
        << QDate(2024, 2, 29);
    QTest::newRow("statement day")
        << true << CashDateOption::Day << 2026 << t << 1 << picked << picked << picked;
}

void TstCashBook::dateRanges()
{
    QFETCH(bool, statement);
    QFETCH(CashDateOption, option);
    QFETCH(int, openYear);
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(QDate, day);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    const CashRange r = statement ? CashDates::statementRange(option, openYear, today, month, day)
                                  : CashDates::cashRange(option, openYear, today, month, day);
    QCOMPARE(r.unlimited, !first.isValid());
    if (first.isValid()) {
        QCOMPARE(r.from, QDateTime(first, QTime(0, 0)));
        QCOMPARE(r.to, QDateTime(last, QTime(23, 59, 59, 999)));
    }
}

void TstCashBook::residueIsZero_data()
{
    QTest::addColumn<BalanceSide>("side");
    QTest::addColumn<bool>("hideZeros");
    QTest::addColumn<int>("listed");
    QTest::newRow("all, zeros hidden") << BalanceSide::All << true << 0;
    QTest::newRow("all, zeros shown") << BalanceSide::All << false << 1;
    QTest::newRow("debtors, zeros shown") << BalanceSide::Debit << false << 1;
    // With zeros shown, a zero balance is listed whichever side is asked for. With zeros hidden,
    // it is dropped from every side.
    QTest::newRow("creditors, zeros shown") << BalanceSide::Credit << false << 1;
    QTest::newRow("debtors, zeros hidden") << BalanceSide::Debit << true << 0;
}

void TstCashBook::residueIsZero()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(BalanceSide, side);
    QFETCH(bool, hideZeros);
    QFETCH(int, listed);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int a = b.account(QStringLiteral("Residue"));
    // 0.1 + 0.2 - 0.3 leaves about 5.6e-17 in binary floating point
    b.document(QStringLiteral("Sales"), a, false, 0.3, QStringLiteral("01/06/2026"));
    // The sale of 0.3 is cut by returns of 0.1 and 0.2. The stored balance is a tiny residue, but
    // rounding to 2 or 3 decimals must turn it into zero.
    b.document(QStringLiteral("BToUsS"), a, false, 0.1, QStringLiteral("02/06/2026"));
    b.document(QStringLiteral("BToUsS"), a, false, 0.2, QStringLiteral("03/06/2026"));
    QVERIFY(!b.failed);
    CashBook book(year.data());
    QVERIFY(book.fillStatements(false, 2026, QDateTime(QDate(2026, 12, 31), QTime(0, 0))));
    QVERIFY(book.totals(CashRange{}, a).balance != 0); // the residue is there
    for (int decimals : {2, 3}) {
        const std::vector<BalanceRow> names = book.balances(side, hideZeros, QString(), decimals);
        QCOMPARE(int(names.size()), listed);
        if (listed) {
            QCOMPARE(names[0].debit, 0.0);
            QCOMPARE(names[0].credit, 0.0);
            // QCOMPARE with 0.0 also passes for -0.0, so the sign bit is checked on its own: a
            // rounded negative residue must show as +0.
            QVERIFY(!std::signbit(names[0].debit));
        }
    }
}

void TstCashBook::searchAnyCase()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int smith = b.account(QStringLiteral("John SMITH"));
    const int other = b.account(QStringLiteral("100% Other_co"));
    b.document(QStringLiteral("Sales"), smith, false, 10, QStringLiteral("01/06/2026"));
    b.document(QStringLiteral("Sales"), other, false, 10, QStringLiteral("01/06/2026"));
    QVERIFY(!b.failed);
    CashBook book(year.data());
    QVERIFY(book.fillStatements(false, 2026, QDateTime(QDate(2026, 12, 31), QTime(0, 0))));
    auto ids = [&](const QString &text) {
        QList<int> out;
        for (const BalanceRow &r : book.balances(BalanceSide::All, true, text, 2))
            out << r.accountId;
        return out;
    };
    // Search ignores case and may span a space. The names with % and _ are found by those
    // characters, and a lone quote finds nothing without failing the call.
    QCOMPARE(ids(QStringLiteral("smith")), QList<int>{smith});
    QCOMPARE(ids(QStringLiteral("Ohn s")), QList<int>{smith});
    QCOMPARE(ids(QStringLiteral("0%")), QList<int>{other});
    QCOMPARE(ids(QStringLiteral("r_c")), QList<int>{other});
    QCOMPARE(ids(QStringLiteral("'")), QList<int>{});
    // Empty text lists every account, in name order: "100% Other_co" sorts before "John SMITH",
    // although it was added second.
    QCOMPARE(ids(QString()), (QList<int>{other, smith}));
}

void TstCashBook::findCash()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int a = b.account(QStringLiteral("A"));
    // The cash sale at 23:59:59 must still count as 10 July. The credit sale of 999 never counts
    // as cash.
    b.document(QStringLiteral("Sales"), a, true, 100, QStringLiteral("10/07/2026 23:59:59"));
    b.document(QStringLiteral("Sales"), a, false, 999, QStringLiteral("10/07/2026 10:00"));
    b.document(QStringLiteral("InvoiceS"), a, true, 40, QStringLiteral("10/07/2026 00:00"), 1);
    b.document(QStringLiteral("BToUsS"), a, true, 5, QStringLiteral("09/07/2026 10:00"));
    b.document(QStringLiteral("BFromUsS"), a, true, 7, QStringLiteral("11/07/2026 00:00"));
    b.voucher(true, a, 20, false, QStringLiteral("10/07/2026 12:00"));
    b.voucher(false, a, 30, true, QStringLiteral("01/02/2026 12:00"));
    QVERIFY(!b.failed);
    setOpeningCash(QStringLiteral("-40"));
    CashBook book(year.data());
    bool ok = false;
    const CashFigures f = book.findCash(QDate(2026, 7, 10), &ok);
    QVERIFY2(ok, qPrintable(book.lastError()));
    // all counts every cash row whatever its date, the 11 July return from us and the February
    // receipt included: -40 + 100 - 40 - 5 + 7 - 20 + 30 = 32.
    QCOMPARE(f.all, -40.0 + 100 - 40 - 5 + 7 - 20 + 30);
    // today holds only the cash rows dated 10 July: 100 - 40 - 20 = 40. A payment moves cash even
    // without effect.
    QCOMPARE(f.today, 100.0 - 40 - 20);
    // the same figure as the cash book's balance
    QVERIFY(book.fillCash(false, 2026));
    QCOMPARE(book.totals(CashRange{}).balance, f.all);
}

void TstCashBook::twoConnections()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Books b(year.data());
    const int a = b.account(QStringLiteral("A"));
    for (int i = 0; i < 60; ++i) {
        b.document(QStringLiteral("Sales"), a, true, 1, QStringLiteral("01/03/2026 10:00"));
        b.document(QStringLiteral("Sales"), a, false, 2, QStringLiteral("01/03/2026 10:00"));
    }
    QVERIFY(!b.failed);
    const QDateTime now(QDate(2026, 12, 31), QTime(0, 0));

    // one after the other: the second fill leaves the first one's rows alone
    {
        TDataFormSQL other;
        QVERIFY(other.OpenDB(year.params()));
        CashBook mine(year.data());
        CashBook theirs(other);
        QVERIFY(mine.fillCash(false, 2026));
        QVERIFY(theirs.fillStatements(true, 2026, now));
        // 60 cash sales of 1 give the cash book 60 credit, and 60 credit sales of 2 give the
        // statements 120 debit. Each connection sees only its own fill.
        QCOMPARE(mine.totals(CashRange{}).credit, 60.0);
        QCOMPARE(mine.totals(CashRange{}).debit, 0.0);
        QCOMPARE(theirs.totals(CashRange{}).debit, 120.0);
        QCOMPARE(theirs.totals(CashRange{}).credit, 0.0);
        QVERIFY(mine.fillCash(false, 2026));
        // Refilling the cash book on the first connection must leave the second connection's 60
        // Arabic statement rows in place.
        QCOMPARE(theirs.rows(CashRange{}).size(), size_t(60));
        QCOMPARE(theirs.rows(CashRange{})[0].kind, label(CashKind::CreditSale, true));
        other.CloseDB();
    }

    // at once: two workstations filling and reading again and again
    std::atomic<int> wrong{0}, failed{0};
    auto workstation = [&](bool statements) {
        // Each thread opens its own connection, since a connection is not shared between the
        // threads here.
        TDataFormSQL own;
        if (!own.OpenDB(year.params())) {
            ++failed;
            return;
        }
        CashBook book(own);
        for (int round = 0; round < 15; ++round) {
            const bool filled =
                statements ? book.fillStatements(false, 2026, now) : book.fillCash(false, 2026);
            if (!filled) {
                ++failed;
                continue;
            }
            bool ok = false;
            const std::vector<CashRow> rows = book.rows(CashRange{}, 0, &ok);
            // Every round must read exactly 60 rows, all of this thread's own kind. A row from the
            // other fill or a missing row counts as wrong.
            if (!ok || rows.size() != 60)
                ++wrong;
            for (const CashRow &r : rows)
                if (r.kind != label(statements ? CashKind::CreditSale : CashKind::CashSale))
                    ++wrong;
        }
        own.CloseDB();
    };
    // QThread::create passes the flag to the lambda. wait joins both threads before they are
    // deleted and before the counters are read.
    QThread *one = QThread::create(workstation, false);
    QThread *two = QThread::create(workstation, true);
    one->start();
    two->start();
    one->wait();
    two->wait();
    delete one;
    delete two;
    QCOMPARE(failed.load(), 0);
    QCOMPARE(wrong.load(), 0);
}

QTEST_GUILESS_MAIN(TstCashBook)
#include "tst_cashbook.moc"
