// qarvel-admin cashbook and balances, run in-process on a small year.

#include "TestDb.h"

#include "AdminRun.h"
#include "core/accounts/AddressBook.h"
#include "core/accounts/CashBook.h"
#include "core/shell/Options.h"

#include <QtTest>

namespace {

// One year of a small shop: a customer, a supplier and an employee.
struct Shop
{
    // Shop keeps only a reference to the year's database, so it must not outlive the TDataFormSQL
    // it wraps; in init and in residueNeverNegativeZero that object belongs to m_year.
    explicit Shop(TDataFormSQL &data)
        : d(data)
    { }

    // Saves a new account that has only a name set, through AddressBook, and returns the id the
    // save hands back; the tests then use that id wherever a row or an argument names the account.
    int account(const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(d).save(r).id;
    }
    // A failed statement does not stop the seeding: it clears ok and logs the SQL with the
    // database's error text, so a caller checks ok once after all its inserts.
    void run(const QString &sql, const QVariantList &values)
    {
        if (!d.DoSqlNEW(sql, values)) {
            ok = false;
            qWarning() << sql << d.lastErrorText();
        }
    }
    // Only "InvoiceS" gets the extra "InvoiceNo" column, filled from supplierNo; 7788 from init is
    // the number the supplier's statement shows in its second column. Other tables such as "Sales"
    // and "BToUsS" get the same columns without it. Every row records uid, so makeUser must run,
    // or uid must be set, before the first call.
    void document(const QString &header, int account, bool cash, double total, const QString &date,
                  int supplierNo = 0)
    {
        if (header == u"InvoiceS")
            run(R"(INSERT INTO "InvoiceS"("CompanyID","Cash","TotalAmount","Date1","UID",)"
                R"("InvoiceNo") VALUES(?,?,?,?,?,?))",
                {account, d.boolValue(cash), total, d.ToSqlDate(date), uid, supplierNo});
        else
            run(QStringLiteral(R"(INSERT INTO "%1"("CompanyID","Cash","TotalAmount","Date1",)"
                               R"("UID") VALUES(?,?,?,?,?))")
                    .arg(header),
                {account, d.boolValue(cash), total, d.ToSqlDate(date), uid});
    }
    // payment chooses between table "Pay" with account column "PNameID" and table "Credit" with
    // "CNameID". The rows below expect a voucher stored with effect false in the cash book but not
    // in the account's statement: the 12.345 payment appears only in the former.
    void voucher(bool payment, int account, double amount, bool effect, const QString &date)
    {
        run(QStringLiteral(R"(INSERT INTO "%1"("%2","Amount","Debit","Date1") VALUES(?,?,?,?))")
                .arg(payment ? "Pay" : "Credit", payment ? "PNameID" : "CNameID"),
            {account, amount, d.boolValue(effect), d.ToSqlDate(date)});
    }
    // The option is saved to the database and then put back to "0" in memory, so the cash book's
    // opening row can only come from the stored value. With "-40" that row shows 40.000 in the
    // first, outgoing column. ok is joined with && so an earlier failure is kept.
    void openingCash(const QString &text)
    {
        options().setText(QString::fromLatin1(OptKey::FirstCash), text);
        ok = ok && options().saveKeys(d, {QString::fromLatin1(OptKey::FirstCash)}).ok;
        // the command reads it from the database, not from memory
        options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0"));
    }
    // The UID comes back through RETURNING in the same statement; document() writes it into each
    // header row.
    void makeUser()
    {
        uid = d.scalar(QStringLiteral(R"(INSERT INTO "Users"("UName","UKind") VALUES('cash',0))"
                                      R"( RETURNING "UID")"))
                  .toInt();
    }

    TDataFormSQL &d;
    // Starts true and is only ever cleared, by run() or openingCash().
    bool ok = true;
    // Stays 0 until makeUser runs or a test assigns it.
    int uid = 0;
};

} // namespace

// Each slot runs once per engine row added in initTestCase_data, against a fresh scratch year
// seeded in init.
class TstAdminCash : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init();
    void cleanup();

    void figures_data();
    void figures();
    void residueNeverNegativeZero();
    void refusals_data();
    void refusals();

private:
    AdminRun cash(QStringList args);
    QString expand(QString text) const;

    std::unique_ptr<ScratchYear> m_year;
    int m_customer = 0, m_supplier = 0, m_worker = 0;
};

// Seeds the same small year before every test row. Traced into the cash book: out is 40 opening +
// 200 + 12.345 payments = 252.345; in is 100 cash sale + 30 credit voucher = 130; net -122.345.
// The customer's balance is 15 + 50 - 30 = 35 on the debit side.
void TstAdminCash::init()
{
    QFETCH_GLOBAL(int, engineRow);
    const DbEngine engine = static_cast<DbEngine>(engineRow);
    // Leaves m_year unset when the PostgreSQL row has no server configured.
    if (engine == DbEngine::PostgreSQL && !TestDb::postgresConfigured())
        return;
    m_year = std::make_unique<ScratchYear>(engine);
    QVERIFY2(m_year->ok(), qPrintable(m_year->error()));
    // adminConnectTo must succeed before the commands run against the year's data directory.
    QVERIFY(adminConnectTo(engine, m_year->dataDir()));
    Shop s(m_year->data());
    s.makeUser();
    m_customer = s.account(QStringLiteral("Cust"));
    m_supplier = s.account(QStringLiteral("Supp"));
    m_worker = s.account(QStringLiteral("Emp"));
    s.openingCash(QStringLiteral("-40"));
    s.document(QStringLiteral("InvoiceS"), m_supplier, false, 200,
               QStringLiteral("10/02/2026 08:00"), 7788);
    s.voucher(true, m_supplier, 200, true, QStringLiteral("20/02/2026 09:00"));
    s.voucher(true, m_supplier, 12.345, false, QStringLiteral("20/02/2026 09:00"));
    s.document(QStringLiteral("Sales"), m_customer, true, 100, QStringLiteral("02/03/2026 09:00"));
    s.document(QStringLiteral("Sales"), m_customer, false, 50, QStringLiteral("02/03/2026 10:00"));
    s.voucher(false, m_customer, 30, true, QStringLiteral("03/03/2026 11:00"));
    // An old debt of -15 for the customer, numbered 21 on 1 January; the statement shows it as
    // "Opening Balance-" with 15.000 in the first column.
    s.run(R"(INSERT INTO "OldDept"("No1","PersonID","Amount","Date1") VALUES(21,?,-15,?))",
          {m_customer, m_year->data().ToSqlDate(QStringLiteral("01/01/2026"))});
    s.run(R"(INSERT INTO "Emps"("AccID") VALUES(?))", {m_worker});
    // Puts 1000 in salary columns "1" and "2" for every employee; the employee's statement shows
    // 1000 for January and February and 0 for the other months.
    s.run(R"(INSERT INTO "SalaryAuto"("EmpID","1","2") SELECT "EmpID", 1000, 1000 FROM "Emps")",
          {});
    QVERIFY(s.ok);
}

// Resetting m_year drops the scratch year; the option goes back to "0" in memory so the next row
// starts from the same state.
void TstAdminCash::cleanup()
{
    m_year.reset();
    options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0"));
}

// replaceInStrings replaces "@" wherever it occurs in each argument, not only where it is the
// whole argument; "--data" and the data directory always come first.
AdminRun TstAdminCash::cash(QStringList args)
{
    args.replaceInStrings(QStringLiteral("@"), m_year->params().database);
    return admin(QStringList{QStringLiteral("--data"), m_year->dataDir()} + args);
}

// C, S and E stand for the customer's, supplier's and employee's numbers.
QString TstAdminCash::expand(QString text) const
{
    // Only a letter directly before a tab is replaced, so the same letters inside words such as
    // "Cust" or "Cash Sale+" stay as they are.
    text.replace(QStringLiteral("C\t"), QString::number(m_customer) + u'\t');
    text.replace(QStringLiteral("S\t"), QString::number(m_supplier) + u'\t');
    text.replace(QStringLiteral("E\t"), QString::number(m_worker) + u'\t');
    return text;
}

// Arguments hold "@" for the database and a lone C, S or E for an account; outputs use the same
// letters as their first field, so one table works whatever ids the accounts get.
void TstAdminCash::figures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");

    // Credit documents and the 12.345 payment all count here only if they moved cash: the 50
    // credit sale is absent, while both payment vouchers are present whatever their Debit flag.
    QTest::newRow("cash book") << QStringList{"cashbook", "@"}
                               << "3\t1\tOpening Cash +\t2026-01-01\t40.000\t0.000\n"
                                  "S\t1\tPayment Voucher-\t2026-02-20\t200.000\t0.000\n"
                                  "S\t2\tPayment Voucher-\t2026-02-20\t12.345\t0.000\n"
                                  "C\t1\tCash Sale+\t2026-03-02\t0.000\t100.000\n"
                                  "C\t1\tCredit Voucher+\t2026-03-03\t0.000\t30.000\n"
                                  "TOTAL\t252.345\t130.000\t-122.345\n";
    // Both ends are whole days: the 20 February payments and the 2 March cash sale count, the 3
    // March voucher does not, giving 212.345 out, 100 in and -112.345.
    QTest::newRow("cash book, two whole days in Arabic")
        << QStringList{"cashbook", "@",          "--from", "20/02/2026",
                       "--to",     "02/03/2026", "--lang", "ar"}
        << QString::fromUtf8("S\t1\tسند صرف-\t2026-02-20\t200.000\t0.000\n"
                             "S\t2\tسند صرف-\t2026-02-20\t12.345\t0.000\n"
                             "C\t1\tمبيعات نقداً+\t2026-03-02\t0.000\t100.000\n"
                             "TOTAL\t212.345\t100.000\t-112.345\n");
    // A range with no rows still prints the TOTAL line with zeros.
    QTest::newRow("cash book, an empty day")
        << QStringList{"cashbook", "@", "--from=05/05/2026", "--to=05/05/2026"}
        << "TOTAL\t0.000\t0.000\t0.000\n";
    // the January salary falls due at 00:00 of 31 January: counted up to the
    // end of that day, not on the day before
    QTest::newRow("balances on 31 January") << QStringList{"balances", "@", "--now", "2026-01-31"}
                                            << "C\tCust\t35.000\t0.000\n"
                                               "E\tEmp\t0.000\t1000.000\n";
    // On 30 January the supplier has no rows yet and shows 0.000 with --zeros, and the employee is
    // not listed.
    QTest::newRow("balances on 30 January")
        << QStringList{"balances", "@", "--now", "2026-01-30", "--zeros"}
        << "C\tCust\t35.000\t0.000\n"
           "S\tSupp\t0.000\t0.000\n";
    // By year end the employee has two salaries of 1000, and the supplier's 200 invoice and 200
    // payment cancel out to zero.
    QTest::newRow("balances, zeros listed")
        << QStringList{"balances", "@", "--now", "2026-12-31", "--zeros"}
        << "C\tCust\t35.000\t0.000\n"
           "E\tEmp\t0.000\t2000.000\n"
           "S\tSupp\t0.000\t0.000\n";
    // Without --zeros the supplier's zero balance is left out.
    QTest::newRow("balances, zeros hidden") << QStringList{"balances", "@", "--now", "2026-12-31"}
                                            << "C\tCust\t35.000\t0.000\n"
                                               "E\tEmp\t0.000\t2000.000\n";
    // With --side credit the zero-balance supplier is still listed beside the employee, but the
    // debtor customer is not.
    QTest::newRow("creditors with zeros")
        << QStringList{"balances", "@", "--now", "2026-12-31", "--side", "credit", "--zeros"}
        << "E\tEmp\t0.000\t2000.000\n"
           "S\tSupp\t0.000\t0.000\n";
    QTest::newRow("debtors") << QStringList{"balances",   "@",      "--now",
                                            "2026-12-31", "--side", "debit"}
                             << "C\tCust\t35.000\t0.000\n";
    // "sU" matches "Supp" whatever the case; "Cust" holds "us", not "su", so it is not matched.
    QTest::newRow("search any case")
        << QStringList{"balances", "@", "--now", "2026-12-31", "--zeros", "--search", "sU"}
        << "S\tSupp\t0.000\t0.000\n";
    // The statement lists only credit movements: the cash sale of 100 is absent. Traced: 15 + 50 =
    // 65 debit, 30 credit, net -35.
    QTest::newRow("one account") << QStringList{"balances",   "@",         "--now",
                                                "2026-12-31", "--account", "C"}
                                 << "C\t21\tOpening Balance-\t2026-01-01\t15.000\t0.000\n"
                                    "C\t2\tCredit Sale-\t2026-03-02\t50.000\t0.000\n"
                                    "C\t1\tCredit Voucher+\t2026-03-03\t0.000\t30.000\n"
                                    "TOTAL\t65.000\t30.000\t-35.000\n";
    // With a range the totals cover only the rows shown, here the single 50 credit sale.
    QTest::newRow("one account, one day")
        << QStringList{"balances", "@",      "--now",      "2026-12-31", "--account",
                       "C",        "--from", "02/03/2026", "--to",       "02/03/2026"}
        << "C\t2\tCredit Sale-\t2026-03-02\t50.000\t0.000\n"
           "TOTAL\t50.000\t0.000\t-50.000\n";
    // The invoice number 7788 fills the second column. The 12.345 voucher stored with Debit false
    // is absent, so 200 against 200 nets to 0.000.
    QTest::newRow("the supplier in Arabic")
        << QStringList{"balances", "@", "--now", "2026-12-31", "--account", "S", "--lang", "ar"}
        << QString::fromUtf8("S\t7788\tمشتريات مؤجلة+\t2026-02-10\t0.000\t200.000\n"
                             "S\t1\tسند صرف-\t2026-02-20\t200.000\t0.000\n"
                             "TOTAL\t200.000\t200.000\t0.000\n");
    // One row per month end from 31 January to 31 December, with 28 days for February in 2026;
    // only months 1 and 2 carry 1000, so the total is 2000.
    QTest::newRow("the employee's salaries")
        << QStringList{"balances", "@", "--now", "2026-12-31", "--account", "E"}
        << "E\t1\tSalary +\t2026-01-31\t0.000\t1000.000\n"
           "E\t2\tSalary +\t2026-02-28\t0.000\t1000.000\n"
           "E\t3\tSalary +\t2026-03-31\t0.000\t0.000\n"
           "E\t4\tSalary +\t2026-04-30\t0.000\t0.000\n"
           "E\t5\tSalary +\t2026-05-31\t0.000\t0.000\n"
           "E\t6\tSalary +\t2026-06-30\t0.000\t0.000\n"
           "E\t7\tSalary +\t2026-07-31\t0.000\t0.000\n"
           "E\t8\tSalary +\t2026-08-31\t0.000\t0.000\n"
           "E\t9\tSalary +\t2026-09-30\t0.000\t0.000\n"
           "E\t10\tSalary +\t2026-10-31\t0.000\t0.000\n"
           "E\t11\tSalary +\t2026-11-30\t0.000\t0.000\n"
           "E\t12\tSalary +\t2026-12-31\t0.000\t0.000\n"
           "TOTAL\t0.000\t2000.000\t2000.000\n";
}

// The anchored patterns replace only arguments that are exactly C, S or E, so "cashbook", "credit"
// and the option names are left alone. Besides the output, an empty stderr is required.
void TstAdminCash::figures()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^C$")), QString::number(m_customer));
    args.replaceInStrings(QRegularExpression(QStringLiteral("^S$")), QString::number(m_supplier));
    args.replaceInStrings(QRegularExpression(QStringLiteral("^E$")), QString::number(m_worker));
    const AdminRun r = cash(args);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(r.out, expand(output));
    QCOMPARE(r.err, QString());
}

void TstAdminCash::residueNeverNegativeZero()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop s(m_year->data());
    // No makeUser here: the user that init made is reused by taking the largest UID.
    s.uid = m_year->data().scalar(QStringLiteral(R"(SELECT max("UID") FROM "Users")")).toInt();
    const int a = s.account(QStringLiteral("Residue"));
    // 0.3 in, 0.1 + 0.2 out: about -5.6e-17 in binary floating point
    s.document(QStringLiteral("Sales"), a, true, 0.3, QStringLiteral("07/07/2026"));
    s.voucher(true, a, 0.1, false, QStringLiteral("07/07/2026"));
    s.voucher(true, a, 0.2, false, QStringLiteral("07/07/2026"));
    // 8 July gives the account itself equal sides: a 0.3 credit sale against 0.1 and 0.2 from
    // "BToUsS", while the 7 July cash rows stay out of its statement.
    s.document(QStringLiteral("Sales"), a, false, 0.3, QStringLiteral("08/07/2026"));
    s.document(QStringLiteral("BToUsS"), a, false, 0.1, QStringLiteral("08/07/2026"));
    s.document(QStringLiteral("BToUsS"), a, false, 0.2, QStringLiteral("08/07/2026"));
    // The outputs are checked only through endsWith on the TOTAL line, so the rows above it may
    // take any form.
    QVERIFY(s.ok);
    AdminRun r = cash({"cashbook", "@", "--from", "07/07/2026", "--to", "07/07/2026"});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY2(r.out.endsWith(QStringLiteral("TOTAL\t0.300\t0.300\t0.000\n")), qPrintable(r.out));
    r = cash({"balances", "@", "--now", "2026-12-31", "--account", QString::number(a)});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY2(r.out.endsWith(QStringLiteral("TOTAL\t0.300\t0.300\t0.000\n")), qPrintable(r.out));
    // With --zeros the tiny residue is listed as an ordinary zero balance, and without it the
    // account disappears, so it is treated as zero and not as a small debit or credit.
    r = cash({"balances", "@", "--now", "2026-12-31", "--search", "residue", "--zeros"});
    QCOMPARE(r.out, QStringLiteral("%1\tResidue\t0.000\t0.000\n").arg(a));
    r = cash({"balances", "@", "--now", "2026-12-31", "--search", "residue"});
    QCOMPARE(r.out, QString());
}

// Each row must be refused with status 2; refusals() adds that nothing reaches stdout and
// something reaches stderr.
void TstAdminCash::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("cash book without a name") << QStringList{"cashbook"};
    QTest::newRow("from without to") << QStringList{"cashbook", "@", "--from", "01/01/2026"};
    // Month 13 is not a date, although the following "--to" is valid.
    QTest::newRow("no date") << QStringList{"cashbook",  "@",    "--from",
                                            "1/13/2026", "--to", "01/01/2026"};
    QTest::newRow("from after to")
        << QStringList{"cashbook", "@", "--from", "02/01/2026", "--to", "01/01/2026"};
    QTest::newRow("unknown language") << QStringList{"cashbook", "@", "--lang", "fr"};
    QTest::newRow("unknown side") << QStringList{"balances", "@", "--side", "both"};
    // --now takes the yyyy-MM-dd form used in figures_data, not dd/MM/yyyy.
    QTest::newRow("bad now") << QStringList{"balances", "@", "--now", "31/12/2026"};
    // --from and --to are accepted for balances only with --account, as in the "one account, one
    // day" row.
    QTest::newRow("range without an account")
        << QStringList{"balances", "@", "--from", "01/01/2026", "--to", "01/01/2026"};
    QTest::newRow("zeros with an account")
        << QStringList{"balances", "@", "--account", "4", "--zeros"};
    QTest::newRow("no account number") << QStringList{"balances", "@", "--account", "x"};
    // A second database name after the first is refused rather than ignored.
    QTest::newRow("two names") << QStringList{"balances", "@", "@"};
}

void TstAdminCash::refusals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, args);
    const AdminRun r = cash(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QVERIFY(!r.err.isEmpty());
}

QTEST_GUILESS_MAIN(TstAdminCash)
#include "tst_admincash.moc"
