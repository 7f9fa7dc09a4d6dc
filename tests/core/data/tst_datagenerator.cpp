// The test-data generator: the rules its data keeps, its repeatability and
// the qarvel-admin command around it.

#include "AdminRun.h"
#include "TestDb.h"

#include "admin/AdminCommands.h"
#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/data/DbSettings.h"
#include "core/data/OptionsStore.h"
#include "core/data/YearDatabases.h"
#include "core/payroll/Employees.h"
#include "core/shell/Options.h"
#include "core/shell/Password.h"
#include "tools/DataGenerator.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The six document header tables. Index k matches kTotalLines[k], and index 5 (IndTB) is
// manufacturing.
const char *const kHeaders[] = {"InvoiceS", "Sales", "PListS", "BToUsS", "BFromUsS", "IndTB"};
// the lines that make each header's total (manufacturing: the raw materials)
const char *const kTotalLines[] = {"InvOne",   "SaleOne",  "PListOne",
                                   "BToUsOne", "BFrUsOne", "IndInTB"};
// The six total-line tables plus IndOutTB, which holds lines but adds nothing to a total.
const char *const kAllLines[] = {"InvOne",   "SaleOne", "PListOne", "BToUsOne",
                                 "BFrUsOne", "IndInTB", "IndOutTB"};

// Wraps a Latin-1 name in double quotes so it is used as a quoted, case-kept SQL identifier, for
// example "Sales".
QString qt(const char *name)
{
    return u'"' + QString::fromLatin1(name) + u'"';
}

// Small counts keep each generation quick. The caller gives the seed so that runs can be repeated.
DataGeneratorOptions tiny(quint64 seed)
{
    DataGeneratorOptions o;
    o.items = 80;
    o.accounts = 25;
    o.lines = 900;
    o.vouchers = 90;
    o.seed = seed;
    o.batchRows = 150; // several commits and partial multi-row statements
    return o;
}

// Runs a statement with no parameters. On failure it warns with the statement and the error and
// still returns the query, which then yields no rows, so the test fails at a later check.
QSqlQuery rows(TDataFormSQL &data, const QString &sql)
{
    bool ok = false;
    QSqlQuery q = data.exec(sql, {}, &ok);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(data.lastErrorText()));
    return q;
}

// Returns the first cell as qint64. On failure it warns and still returns whatever the value
// converts to.
qint64 number(TDataFormSQL &data, const QString &sql)
{
    bool ok = false;
    const QVariant v = data.scalar(sql, {}, &ok);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(data.lastErrorText()));
    return v.toLongLong();
}

// Turns a cell into text that does not depend on how an engine types it. Null becomes "~". Bools
// and numbers become three decimals, so 5, 5.0 and the text "5" all give "5.000" and true gives
// "1.000". Date-times use a fixed format, and other text is trimmed and, if numeric, also given
// three decimals.
QString normalized(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("~");
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'f', 3);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: {
        const QString text = v.toString().trimmed();
        bool isNumber = false;
        const double d = text.toDouble(&isNumber);
        return isNumber ? QString::number(d, 'f', 3) : text;
    }
    }
}

// A digest of everything the generator writes, read back in key order.
QByteArray fingerprint(TDataFormSQL &data, bool withTotals)
{
    // Every column is named and every query is ordered by its first column, so the digest does not
    // depend on the order rows are stored in. Only the opening cash option is read.
    QStringList queries{
        R"(SELECT "ItemKindID","ItemKind" FROM "ItemKind" ORDER BY 1)",
        R"(SELECT "ItemID","ItemCode","Description","Kind","Location","ISize","Rate","NotLes","Note","IsService","QkbNo","OfCount","OfItemId" FROM "CodeTb" ORDER BY 1)",
        R"(SELECT "ID","AName","Telno1","Telno2","Fax","Adress","Kind","Note","CashOnly" FROM "Address" ORDER BY 1)",
        R"(SELECT "UID","EID","UName","Pass","UKind","options" FROM "Users" ORDER BY 1)",
        R"(SELECT "ID","ItemId","Quantity","Rate","Note" FROM "FGood" ORDER BY 1)",
        R"(SELECT "ID","No1","PersonID","About","Amount","Date1" FROM "OldDept" ORDER BY 1)",
        R"(SELECT "PID","PNameID","Bayan","Amount","Date1","Debit","Printed","UID" FROM "Pay" ORDER BY 1)",
        R"(SELECT "CID","CNameID","Bayan","Amount","Date1","Debit","Printed","UID" FROM "Credit" ORDER BY 1)",
        R"(SELECT "EmpID","AccID","Resigned","ResignDate","Position" FROM "Emps" ORDER BY 1)",
        R"(SELECT "ID","EmpID","1","2","3","4","5","6","7","8","9","10","11","12" FROM "SalaryAuto" ORDER BY 1)",
        R"(SELECT "ID","EmpID","Month1","Amount","Date1","About" FROM "SalaryExtra" ORDER BY 1)",
        R"(SELECT "ID","AccID","Share","Note" FROM "Partners" ORDER BY 1)",
        R"(SELECT "ProfitID","PartnerID","Amount","About","Date1" FROM "Profit" ORDER BY 1)",
        R"(SELECT "OName","OValue" FROM "options" WHERE "OName"='FIRSTCASHED.TEXT')",
    };
    // withTotals adds TotalAmount. Cross-engine comparisons leave it out.
    for (const char *h : kHeaders)
        queries
            << QStringLiteral(
                   R"(SELECT "InvID","CompanyID","Date1","StartTime","Cash","Discount","Note","UID"%1 FROM %2 ORDER BY 1)")
                   .arg(withTotals ? QStringLiteral(",\"TotalAmount\"") : QString(), qt(h));
    for (const char *l : kAllLines)
        queries
            << QStringLiteral(
                   R"(SELECT "ID","InvID","ItemID","Quantity","Rate1","Note" FROM %1 ORDER BY 1)")
                   .arg(qt(l));
    // Each statement's text goes into the hash before its rows, so rows moving between tables
    // change the digest. Each row's cells are joined with '|' and end with a newline.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &sql : queries) {
        QSqlQuery q = rows(data, sql);
        hash.addData(sql.toUtf8());
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << normalized(q.value(i));
            hash.addData(cells.join(u'|').toUtf8());
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

// Runs one generation over the scratch database and warns with the error text when it fails. When
// asked, it copies the summary whether or not the run succeeded.
bool generate(ScratchYear &db, const DataGeneratorOptions &o,
              DataGenerator::Summary *summary = nullptr)
{
    DataGenerator g(db.data(), o);
    QString error;
    const bool ok = g.run(&error);
    if (!ok)
        qWarning("generation failed: %s", qPrintable(error));
    if (summary)
        *summary = g.summary();
    return ok;
}

} // namespace

class TestDataGenerator : public QObject
{
    Q_OBJECT
private slots:
    // Rows added in initTestCase_data make Qt run every test slot once per engine that addEngines
    // supplies.
    void initTestCase_data() { TestDb::addEngines(); }
    void articleNumbers();
    void invariants_data();
    void invariants();
    void sameSeedSameData();
    void adminCommand();
};

void TestDataGenerator::articleNumbers()
{
    // "628100000001" has check digit 4, so "…14" is valid and "…12" is not. A 12-digit string and
    // a string holding a letter are both rejected.
    QCOMPARE(DataGenerator::ean13CheckDigit(QStringLiteral("628100000001")), 4);
    QVERIFY(DataGenerator::isValidEan13(QStringLiteral("6281000000014")));
    QVERIFY(!DataGenerator::isValidEan13(QStringLiteral("6281000000012")));
    QVERIFY(DataGenerator::isValidEan13(QStringLiteral("4006381333931")));
    QVERIFY(!DataGenerator::isValidEan13(QStringLiteral("400638133393")));
    QVERIFY(!DataGenerator::isValidEan13(QStringLiteral("40063813339x1")));
}

void TestDataGenerator::invariants_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("documents");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("expectedDocuments"); // 0: any
    QTest::addColumn<int>("expectedLines");
    // When documents is 0, the line count decides how many documents there are and any count is
    // accepted.
    QTest::newRow("lines decide the documents") << 80 << 25 << 0 << 900 << 0 << 900;
    QTest::newRow("documents given") << 60 << 12 << 30 << 400 << 30 << 400;
    // Twelve documents of at most 40 lines hold 480 lines, fewer than the 1000 asked, so 480 lines
    // are expected.
    QTest::newRow("more lines than documents hold") << 40 << 8 << 12 << 1000 << 12 << 12 * 40;
    QTest::newRow("several employees") << 40 << 90 << 0 << 600 << 0 << 600;
}

void TestDataGenerator::invariants()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, items);
    QFETCH(int, accounts);
    QFETCH(int, documents);
    QFETCH(int, lines);
    QFETCH(int, expectedDocuments);
    QFETCH(int, expectedLines);

    const int year = 2025; // not this year: the dates follow the database name
    // A year database made from the template for 2025. The summary must report the same year.
    ScratchYear db(engine, ScratchYear::Content::Template, year);
    QVERIFY2(db.ok(), qPrintable(db.error()));
    TDataFormSQL &data = db.data();
    // The options start from tiny(3) and the row's counts replace its own.
    DataGeneratorOptions o = tiny(3);
    o.items = items;
    o.accounts = accounts;
    o.documents = documents;
    o.lines = lines;
    DataGenerator::Summary summary;
    QVERIFY(generate(db, o, &summary));
    QCOMPARE(summary.year, year);

    // -- counts: what the summary says is in the tables
    qint64 docs = 0, allLines = 0;
    // Each header table must hold rows, and its count must equal the summary entry under the table
    // name. docs adds them up.
    for (const char *h : kHeaders) {
        const qint64 n = number(data, "SELECT count(*) FROM " + qt(h));
        QVERIFY2(n > 0, h);
        QCOMPARE(n, summary.rows.value(QString::fromLatin1(h)));
        docs += n;
    }
    for (const char *l : kAllLines) {
        const qint64 n = number(data, "SELECT count(*) FROM " + qt(l));
        QVERIFY2(n > 0, l);
        QCOMPARE(n, summary.rows.value(QString::fromLatin1(l)));
        allLines += n;
    }
    // The number of lines is always exact. The number of documents is checked only when a row
    // gives one.
    QCOMPARE(allLines, qint64(expectedLines));
    if (expectedDocuments)
        QCOMPARE(docs, qint64(expectedDocuments));
    QCOMPARE(number(data, R"(SELECT count(*) FROM "CodeTb")"), qint64(items));
    // Address IDs 1 to 3 are left out, so exactly the generated accounts are counted.
    QCOMPARE(number(data, R"(SELECT count(*) FROM "Address" WHERE "ID">3)"), qint64(accounts));
    // Vouchers are split between Pay and Credit, and together they must match the option.
    QCOMPARE(number(data, R"(SELECT count(*) FROM "Pay")")
                 + number(data, R"(SELECT count(*) FROM "Credit")"),
             qint64(o.vouchers));
    QVERIFY(number(data, R"(SELECT count(*) FROM "FGood")") > 0);
    QVERIFY(number(data, R"(SELECT count(*) FROM "OldDept")") > 0);

    // -- totals: (100 + Discount) * sum(Quantity * Rate1) / 100, recomputed
    // here as they are printed: each line's amount and the total rounded to
    // the money decimals
    const int decimals = Money::decimals();
    for (int k = 0; k < 6; ++k) {
        QHash<int, double> sums;
        QSqlQuery l = rows(
            data, QStringLiteral(R"(SELECT "InvID","Amount1" FROM %1)").arg(qt(kTotalLines[k])));
        while (l.next())
            sums[l.value(0).toInt()] += Money::round(l.value(1).toDouble(), decimals);
        QSqlQuery h = rows(data,
                           QStringLiteral(R"(SELECT "InvID","Discount","TotalAmount" FROM %1)")
                               .arg(qt(kHeaders[k])));
        int checked = 0;
        while (h.next()) {
            const int id = h.value(0).toInt();
            QVERIFY2(sums.contains(id),
                     qPrintable(QStringLiteral("%1 %2 has no lines").arg(kHeaders[k]).arg(id)));
            // With Discount -10 and lines summing to 200.00, this gives (100 - 10) × 200.00 / 100
            // = 180.00. The discount is rounded to six places and the result to the money
            // decimals.
            const double expected =
                Money::round((100.0 + Money::round(h.value(1).toDouble(), 6))
                                 * Money::round(sums.value(id), decimals) / 100.0,
                             decimals);
            // The stored total must equal the recomputed one up to floating noise.
            QVERIFY2(qAbs(h.value(2).toDouble() - expected) < 1e-9,
                     qPrintable(QStringLiteral("%1 %2: total %3, lines give %4")
                                    .arg(kHeaders[k])
                                    .arg(id)
                                    .arg(h.value(2).toDouble())
                                    .arg(expected)));
            const double discount = h.value(1).toDouble();
            QVERIFY(discount >= -100 && discount <= 100);
            ++checked;
        }
        // Each header table must have at least one document checked.
        QVERIFY(checked > 0);
    }
    // at least one document with a discount among the larger runs
    if (docs > 100)
        QVERIFY(number(data, R"(SELECT count(*) FROM "Sales" WHERE "Discount"<>0)")
                    + number(data, R"(SELECT count(*) FROM "InvoiceS" WHERE "Discount"<>0)")
                > 0);

    // -- every document holds 1 to 40 lines, every line names an item
    for (int k = 0; k < 6; ++k) {
        // For manufacturing, both IndInTB and IndOutTB lines count toward a document's size, and
        // the minimum is two.
        QString counted = QStringLiteral(R"(SELECT "InvID" FROM %1)").arg(qt(kTotalLines[k]));
        if (k == 5)
            counted += QStringLiteral(R"( UNION ALL SELECT "InvID" FROM "IndOutTB")");
        // Lines are grouped by document and the smallest and largest counts are taken. Documents
        // with no lines do not appear here; the totals check above catches them.
        const QString sql =
            QStringLiteral(
                R"(SELECT min(c),max(c) FROM (SELECT "InvID",count(*) AS c FROM (%1) x GROUP BY "InvID") y)")
                .arg(counted);
        QSqlQuery q = rows(data, sql);
        QVERIFY(q.next());
        QVERIFY2(q.value(0).toInt() >= (k == 5 ? 2 : 1), kHeaders[k]);
        QVERIFY2(q.value(1).toInt() <= 40, kHeaders[k]);
    }
    for (const char *l : kAllLines) {
        // The LEFT JOIN keeps only lines whose ItemID is missing from CodeTb, so the count must be
        // zero.
        QCOMPARE(
            number(
                data,
                QStringLiteral(
                    R"(SELECT count(*) FROM %1 L LEFT JOIN "CodeTb" C ON C."ItemID"=L."ItemID" WHERE C."ItemID" IS NULL)")
                    .arg(qt(l))),
            0);
        // Quantity and Rate1 must both be strictly positive on every line.
        QCOMPARE(number(data,
                        QStringLiteral(
                            R"(SELECT count(*) FROM %1 L WHERE L."Quantity"<=0 OR L."Rate1"<=0)")
                            .arg(qt(l))),
                 0);
    }
    // stock movements never name a service
    for (const char *l : {"InvOne", "BToUsOne", "BFrUsOne", "IndInTB", "IndOutTB", "FGood"}) {
        // FGood spells the column ItemId. The name is quoted, so its case must match.
        const QString item =
            qstrcmp(l, "FGood") == 0 ? QStringLiteral("ItemId") : QStringLiteral("ItemID");
        QSqlQuery q = rows(
            data,
            QStringLiteral(R"(SELECT C."IsService" FROM %1 L JOIN "CodeTb" C ON C."ItemID"=L."%2")")
                .arg(qt(l), item));
        while (q.next())
            QVERIFY2(!q.value(0).toBool(), l);
    }

    // -- counterparts: existing accounts above the system ones; manufacturing uses account 1
    QSet<int> cashOnly, ids;
    {
        // Reads every account once. It collects the IDs and the cash-only ones, requires unique
        // names, and requires a cash-only account named "Cash" above ID 3 for walk-in sales.
        QSqlQuery a = rows(data, R"(SELECT "ID","CashOnly","AName" FROM "Address")");
        QSet<QString> names;
        bool walkIn = false;
        while (a.next()) {
            ids.insert(a.value(0).toInt());
            if (a.value(1).toBool())
                cashOnly.insert(a.value(0).toInt());
            QVERIFY2(!names.contains(a.value(2).toString()), qPrintable(a.value(2).toString()));
            names.insert(a.value(2).toString());
            walkIn = walkIn
                || (a.value(2).toString() == u"Cash" && a.value(1).toBool()
                    && a.value(0).toInt() > 3);
        }
        QVERIFY(walkIn);
    }
    for (int k = 0; k < 6; ++k) {
        QSqlQuery h = rows(
            data,
            QStringLiteral(R"(SELECT "InvID","CompanyID","Cash" FROM %1)").arg(qt(kHeaders[k])));
        while (h.next()) {
            const int account = h.value(1).toInt();
            // Manufacturing documents always name account 1, and the other checks are skipped for
            // them.
            if (k == 5) {
                QCOMPARE(account, 1);
                continue;
            }
            // Every other document names a generated account, and documents of a cash-only account
            // must be cash.
            QVERIFY2(account > 3 && ids.contains(account),
                     qPrintable(QStringLiteral("%1 %2").arg(kHeaders[k]).arg(account)));
            if (cashOnly.contains(account))
                QVERIFY2(h.value(2).toBool(),
                         qPrintable(QStringLiteral("%1 %2 of a cash-only account is not cash")
                                        .arg(kHeaders[k])
                                        .arg(h.value(0).toInt())));
        }
    }
    QVERIFY2(
        number(
            data,
            R"(SELECT count(*) FROM "Sales" S JOIN "Address" A ON A."ID"=S."CompanyID" WHERE A."AName"='Cash')")
            > 0,
        "no walk-in sale");
    // Pay keeps its account in PNameID and Credit keeps it in CNameID.
    for (const char *v : {"Pay", "Credit"}) {
        const char *account = qstrcmp(v, "Pay") == 0 ? "PNameID" : "CNameID";
        QSqlQuery q = rows(
            data, QStringLiteral(R"(SELECT %1,"Debit","Amount" FROM %2)").arg(qt(account), qt(v)));
        while (q.next()) {
            QVERIFY(ids.contains(q.value(0).toInt()) && q.value(0).toInt() > 3);
            QVERIFY(q.value(2).toDouble() > 0);
            // The amount times 100 must be whole, so 12.5 gives 1250 and passes while 12.345
            // fails.
            const double cents = q.value(2).toDouble() * 100;
            QVERIFY2(qAbs(cents - std::round(cents)) < 1e-6, "an amount beyond 2 decimals");
            // A voucher with Debit set affects the account's balance, which a cash-only account
            // must never have.
            if (cashOnly.contains(q.value(0).toInt()))
                QVERIFY2(!q.value(1).toBool(),
                         "a voucher of a cash-only account affects its balance");
        }
        // both kinds hold vouchers that affect a balance and vouchers of accounts that
        // could carry one but do not
        int affecting = 0, notAffecting = 0;
        // The query runs again and counts, per kind, the Debit vouchers and the non-Debit vouchers
        // of accounts that are not cash-only.
        q = rows(data, QStringLiteral(R"(SELECT %1,"Debit" FROM %2)").arg(qt(account), qt(v)));
        while (q.next()) {
            if (q.value(1).toBool())
                ++affecting;
            else if (!cashOnly.contains(q.value(0).toInt()))
                ++notAffecting;
        }
        QVERIFY2(affecting > 0, v);
        QVERIFY2(notAffecting > 0, v);
    }
    {
        // Opening balances: No1 is above 20, unique, and includes 21; each account has at most
        // one, from the generated ones; amounts are never zero; and both negative (debit) and
        // positive (credit) amounts occur.
        QSqlQuery q = rows(data, R"(SELECT "No1","PersonID","Amount" FROM "OldDept")");
        QSet<int> persons, numbers;
        int debits = 0, credits = 0;
        while (q.next()) {
            QVERIFY(q.value(0).toInt() > 20);
            QVERIFY2(!numbers.contains(q.value(0).toInt()), "two opening balances with one number");
            numbers.insert(q.value(0).toInt());
            (q.value(2).toDouble() < 0 ? debits : credits) += 1;
            QVERIFY(ids.contains(q.value(1).toInt()) && q.value(1).toInt() > 3);
            QVERIFY2(!persons.contains(q.value(1).toInt()), "two opening balances for one account");
            persons.insert(q.value(1).toInt());
            QVERIFY(q.value(2).toDouble() != 0);
        }
        QVERIFY2(debits > 0 && credits > 0, "opening balances of one sign only");
        QVERIFY(numbers.contains(21));
    }

    // -- the opening cash: a positive amount written with the money decimals
    {
        OptionsStore store(data);
        bool ok = false;
        // The opening cash is read from the options store. It must be a positive number written
        // with exactly the money decimals, so with two decimals "1500.00" passes and "1500" fails.
        const QString cash = store.load(QString::fromLatin1(OptKey::FirstCash), QString(), &ok);
        QVERIFY(ok);
        bool isNumber = false;
        const double value = cash.toDouble(&isNumber);
        QVERIFY2(isNumber && value > 0, qPrintable(cash));
        QCOMPARE(cash, QString::number(value, 'f', decimals));
    }

    // -- employees with a salary schedule, extra salaries (one entered twice), partners
    // with profit shares
    {
        // Each employee links to an existing account, and no account is shared between employees.
        const qint64 employees = number(data, R"(SELECT count(*) FROM "Emps")");
        QVERIFY(employees > 0);
        QCOMPARE(
            number(
                data,
                R"(SELECT count(DISTINCT "AccID") FROM "Emps" E JOIN "Address" A ON A."ID"=E."AccID")"),
            employees);
        // with two employees or more, one resigns on 15 June: nothing owed
        // after June; every other employee is paid all year
        const std::vector<EmployeeRow> staff = Employees(data).list();
        QCOMPARE(qint64(staff.size()), employees);
        int resigned = 0;
        for (const EmployeeRow &e : staff) {
            const std::array<double, 12> pay = Employees(data).schedule(e.empId);
            // The last paid month is 6 for someone who resigned and 12 otherwise. Every month up
            // to it pays at least January's amount, which is positive, and later months pay 0.
            const int last = e.resigned ? 6 : 12;
            if (e.resigned) {
                ++resigned;
                QCOMPARE(e.resignDate, QDate(year, 6, 15));
            }
            for (int m = 1; m <= 12; ++m)
                QVERIFY2(m <= last ? pay[m - 1] >= pay[0] && pay[0] > 0 : pay[m - 1] == 0,
                         qPrintable(QStringLiteral("%1 month %2").arg(e.name).arg(m)));
            // Extra salaries never fall after the last paid month.
            for (const ExtraSalaryRow &x : Employees(data).extras(e.empId))
                QVERIFY2(x.month <= last, qPrintable(e.name));
        }
        // Exactly one employee resigns when there are two or more, and none otherwise.
        QCOMPARE(resigned, employees >= 2 ? 1 : 0);
        // Grouping on every column except ID finds rows entered twice, and at least one such pair
        // must exist.
        QVERIFY(
            number(
                data,
                R"(SELECT count(*) FROM (SELECT "EmpID" FROM "SalaryExtra" GROUP BY "EmpID","Month1","Amount","Date1","About" HAVING count(*)>1) x)")
            > 0);
        // An extra salary with no employee, a month outside 1 to 12 or an amount that is not
        // positive is counted, and the count must be zero.
        QCOMPARE(
            number(
                data,
                R"(SELECT count(*) FROM "SalaryExtra" X LEFT JOIN "Emps" E ON E."EmpID"=X."EmpID" WHERE E."EmpID" IS NULL OR X."Month1" NOT BETWEEN 1 AND 12 OR X."Amount"<=0)"),
            0);
        // Partners link to distinct existing accounts. At least one profit is positive, and no
        // profit lacks its partner.
        QVERIFY(number(data, R"(SELECT count(*) FROM "Partners")") > 0);
        QCOMPARE(
            number(
                data,
                R"(SELECT count(DISTINCT "AccID") FROM "Partners" P JOIN "Address" A ON A."ID"=P."AccID")"),
            number(data, R"(SELECT count(*) FROM "Partners")"));
        QVERIFY(
            number(
                data,
                R"(SELECT count(*) FROM "Profit" R JOIN "Partners" P ON P."ID"=R."PartnerID" WHERE R."Amount">0)")
            > 0);
        QCOMPARE(
            number(
                data,
                R"(SELECT count(*) FROM "Profit" R LEFT JOIN "Partners" P ON P."ID"=R."PartnerID" WHERE P."ID" IS NULL)"),
            0);
    }

    // -- users: an administrator "admin" whose password is "admin"; every document and voucher
    // names a user
    {
        // The administrator has UKind 0. The stored password must decode to "admin" with success
        // reported, and EID must name an existing account.
        QSqlQuery u =
            rows(data, R"(SELECT "Pass","EID" FROM "Users" WHERE "UName"='admin' AND "UKind"=0)");
        QVERIFY(u.next());
        bool decoded = false;
        QCOMPARE(Password::Decode(u.value(0).toString(), &decoded), QStringLiteral("admin"));
        QVERIFY(decoded);
        QVERIFY(ids.contains(u.value(1).toInt()));
    }
    // The six header tables and both voucher tables are checked. Each UID must exist in Users.
    QStringList withUser;
    for (const char *h : kHeaders)
        withUser << QString::fromLatin1(h);
    withUser << QStringLiteral("Pay") << QStringLiteral("Credit");
    for (const QString &t : withUser)
        QCOMPARE(
            number(
                data,
                QStringLiteral(
                    R"(SELECT count(*) FROM "%1" T LEFT JOIN "Users" U ON U."UID"=T."UID" WHERE U."UID" IS NULL)")
                    .arg(t)),
            0);

    // -- item codes: unique; 13 digits with a valid check digit, or 7 digits "2..." for weighed
    // goods
    {
        QSqlQuery c = rows(data, R"(SELECT "ItemCode","IsService" FROM "CodeTb")");
        QSet<QString> codes;
        int weighed = 0, services = 0;
        while (c.next()) {
            // Codes are compared trimmed, and a duplicate fails at once.
            const QString code = c.value(0).toString().trimmed();
            QVERIFY2(!codes.contains(code), qPrintable(code));
            codes.insert(code);
            // A 13-digit code must pass the EAN-13 check. Any other code must be seven digits,
            // start with '2' and parse as a positive number.
            if (code.size() == 13) {
                QVERIFY2(DataGenerator::isValidEan13(code), qPrintable(code));
            } else {
                QCOMPARE(code.size(), 7);
                QVERIFY2(code.startsWith(u'2') && code.toLongLong() > 0, qPrintable(code));
                ++weighed;
            }
            services += c.value(1).toBool() ? 1 : 0;
        }
        QVERIFY(weighed > 0);
        QVERIFY(services > 0);
    }

    // -- dates within the year of the database
    QStringList dated;
    for (const char *h : kHeaders)
        dated << QStringLiteral(R"(SELECT "Date1" FROM "%1")").arg(QString::fromLatin1(h));
    dated << R"(SELECT "Date1" FROM "Pay")"
          << R"(SELECT "Date1" FROM "Credit")"
          << R"(SELECT "Date1" FROM "OldDept")"
          << R"(SELECT "Date1" FROM "SalaryExtra")"
          << R"(SELECT "Date1" FROM "Profit")"
          << R"(SELECT "StartTime" FROM "Sales")"
          << R"(SELECT "DeleverTime" FROM "Sales" WHERE "DeleverTime" IS NOT NULL)";
    for (const QString &sql : dated) {
        QSqlQuery q = rows(data, sql);
        int n = 0;
        while (q.next()) {
            const QDateTime at = data.toDateTime(q.value(0));
            QVERIFY2(at.isValid() && at.date().year() == year,
                     qPrintable(sql + u' ' + q.value(0).toString()));
            ++n;
        }
        QVERIFY2(n > 0, qPrintable(sql));
    }

    // -- numbering continues after the generated rows
    QSqlDatabase db2 = data.database();
    // For each table, the engine's next identity must be the largest written ID plus one. Explicit
    // IDs must not leave a sequence behind.
    for (const auto &[table, column] : {std::pair{"Sales", "InvID"},
                                        {"SaleOne", "ID"},
                                        {"Pay", "PID"},
                                        {"CodeTb", "ItemID"},
                                        {"Address", "ID"}}) {
        const qint64 max =
            number(data, QStringLiteral("SELECT max(%1) FROM %2").arg(qt(column), qt(table)));
        QCOMPARE(data.dialect().nextIdentity(db2, QString::fromLatin1(table),
                                             QString::fromLatin1(column)),
                 max + 1);
    }
    // A sale inserted without an InvID must receive the next number.
    QVERIFY(
        data.DoSqlNEW(R"(INSERT INTO "Sales"("CompanyID","Date1","Cash","UID") VALUES(?,?,?,?))",
                      {4, data.ToSqlDate(QDate(year, 6, 1)), data.boolValue(true), 1}));
    // Comparing against the Sales row count plus one means the generated InvIDs must run from 1 to
    // the count with no gaps.
    QCOMPARE(number(data, R"(SELECT max("InvID") FROM "Sales")"), summary.rows.value("Sales") + 1);
    // a voucher entered afterwards takes the number after the generated ones
    for (Vouchers::Kind kind : {Vouchers::Kind::Payment, Vouchers::Kind::Receipt}) {
        Vouchers vouchers(data, kind);
        const char *table = kind == Vouchers::Kind::Payment ? "Pay" : "Credit";
        const qint64 generated = summary.rows.value(QString::fromLatin1(table));
        QVERIFY(generated > 0);
        VoucherEntry entry;
        // Account 4 is the first above the system IDs. The date uses dd/MM/yyyy within the
        // database's year.
        entry.accountId = 4;
        entry.amountText = QStringLiteral("12.50");
        entry.dateText = QStringLiteral("15/06/%1 10:00:00").arg(year);
        entry.about = QStringLiteral("after the generated ones");
        const Vouchers::Outcome saved = vouchers.save(entry);
        QVERIFY2(saved.ok, qPrintable(saved.message + vouchers.lastError()));
        // The saved number and the table maximum must both be the generated count plus one.
        QCOMPARE(qint64(saved.number), generated + 1);
        QCOMPARE(number(data,
                        QStringLiteral("SELECT max(%1) FROM %2")
                            .arg(qt(kind == Vouchers::Kind::Payment ? "PID" : "CID"), qt(table))),
                 generated + 1);
    }
    // These tables get no rows from the inserts above. They are checked for an identity one past
    // the generated maximum.
    for (const auto &[table, column] : {std::pair{"Emps", "EmpID"},
                                        {"SalaryExtra", "ID"},
                                        {"Partners", "ID"},
                                        {"Profit", "ProfitID"}}) {
        const qint64 max =
            number(data, QStringLiteral("SELECT max(%1) FROM %2").arg(qt(column), qt(table)));
        QCOMPARE(data.dialect().nextIdentity(db2, QString::fromLatin1(table),
                                             QString::fromLatin1(column)),
                 max + 1);
    }
}

void TestDataGenerator::sameSeedSameData()
{
    QARVEL_FETCH_ENGINE(engine);
    // Three year databases on the same engine: a and b use seed 11, and c uses seed 12.
    ScratchYear a(engine), b(engine), c(engine);
    QVERIFY2(a.ok() && b.ok() && c.ok(), qPrintable(a.error() + b.error() + c.error()));
    QVERIFY(generate(a, tiny(11)));
    QVERIFY(generate(b, tiny(11)));
    QVERIFY(generate(c, tiny(12)));
    const QByteArray fa = fingerprint(a.data(), true);
    // The same seed must give identical digests, totals included.
    QCOMPARE(fingerprint(b.data(), true), fa);
    QVERIFY(fingerprint(c.data(), true) != fa);
    // A different seed must change the digest even without totals, so the seed changes more than
    // the sums.
    QVERIFY(fingerprint(c.data(), false) != fingerprint(a.data(), false));

    // The engine makes no difference to the data (totals aside, which each
    // engine sums in its own arithmetic).
    if (engine == DbEngine::PostgreSQL) {
        // A SQLite database filled with seed 11 must match the PostgreSQL one when totals are left
        // out.
        ScratchYear s(DbEngine::SQLite);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        QVERIFY(generate(s, tiny(11)));
        QCOMPARE(fingerprint(s.data(), false), fingerprint(a.data(), false));
    }
}

void TestDataGenerator::adminCommand()
{
    QARVEL_FETCH_ENGINE(engine);
    QTemporaryDir dir;
    // appDir ends in '/' because the settings path is built by joining strings.
    const QString appDir = dir.path() + u'/';
    // Only PostgreSQL gets a settings file here, holding the server, user and password of the test
    // server.
    if (engine == DbEngine::PostgreSQL) {
        const ConnectionParams p = TestDb::serverParams(engine, appDir);
        DbSettings s;
        s.server = p.host + u':' + QString::number(p.port);
        s.user = p.user;
        s.password = p.password;
        QVERIFY(s.save(appDir + DbSettings::kFileName));
    }
    // The year is 2024, which the output later has to mention.
    const QString name = TestDb::uniqueName(2024);
    DbSettings settings;
    settings.load(appDir + DbSettings::kFileName);
    const ConnectionParams params = settings.params(appDir, name);
    // The destructor drops the database on every exit from the slot, including the early return
    // after a failed check.
    struct Drop
    {
        ConnectionParams p;
        ~Drop() { YearDatabases::drop(p); }
    } drop{params};

    // refusals before anything is made
    AdminRun r = admin({"--data", appDir, "generate", name, "--items", "many"});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains("--items"), qPrintable(r.err));
    r = admin({"--data", appDir, "generate", "NoYearDatabase"});
    QCOMPARE(r.status, 2);
    QVERIFY(!YearDatabases::exists(params));

    // a missing year database is made from the template, then filled
    r = admin({"--data", appDir, "generate", name, "--items", "50", "--accounts", "10", "--lines",
               "300", "--vouchers", "20", "--seed", "9"});
    QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
    QVERIFY(r.out.contains("created " + name));
    QVERIFY2(r.out.contains("SaleOne\t"), qPrintable(r.out));
    QVERIFY(r.out.contains("documents 300/300"));
    QVERIFY(r.out.contains("password admin"));
    {
        // A separate connection must see the 50 items and a positive document count.
        TDataFormSQL data;
        QVERIFY(data.OpenDB(params));
        QCOMPARE(number(data, R"(SELECT count(*) FROM "CodeTb")"), 50);
        bool ok = false;
        const qint64 docs = DataGenerator::documentCount(data, &ok);
        QVERIFY(ok);
        QVERIFY(docs > 0);
        QVERIFY(r.out.contains(QStringLiteral(" rows for 2024 in ")));
    }

    // a database that holds documents is refused and left as it is
    r = admin({"--data", appDir, "generate", name, "--items", "10"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("already holds"), qPrintable(r.err));
    TDataFormSQL data;
    QVERIFY(data.OpenDB(params));
    QCOMPARE(number(data, R"(SELECT count(*) FROM "CodeTb")"), 50);
}

QTEST_GUILESS_MAIN(TestDataGenerator)
#include "tst_datagenerator.moc"
