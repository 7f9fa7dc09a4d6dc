/*
 * Qt tests for SqlReports, the store of named free SQL statements inside a year database, and for
 * the ready report templates of SqlCompose run through FreeSql. Every slot runs once per engine
 * listed by TestDb::addEngines and works on a fresh ScratchYear. The template tests fill that year
 * with the Shop fixture, compose a template's clauses into a statement and run it, checking its
 * row count or its rows. Clock is fixed in one test and restored in cleanup so the stored creation
 * time can be compared.
 */
#include "Shop.h"
#include "TestDb.h"

#include "core/reports/FreeSql.h"
#include "core/reports/SqlCompose.h"
#include "core/reports/SqlReports.h"
#include "core/shell/Clock.h"

#include <QtTest>

// The saved free report statements of a year database, and the ready
// statements of the report list run on both engines.
class TstSqlReports : public QObject
{
    Q_OBJECT
private slots:
    // Adds the engine column that QARVEL_FETCH_ENGINE reads, so each slot runs once for each
    // engine.
    void initTestCase_data() { TestDb::addEngines(); }
    // Clock is shared by every slot; resetting it after each one keeps a fixed time from reaching
    // later tests.
    void cleanup() { Clock::reset(); }

    void addListRemove();
    void refusals_data();
    void refusals();
    void templatesRun();
    void salesByCustomer();
};

void TstSqlReports::addListRemove()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // The fixed time lets the creation stamp of the saved statement be compared exactly further
    // down.
    Clock::setNow(QDateTime(QDate(2026, 5, 4), QTime(10, 15)));
    SqlReports saved(year.data());
    bool ok = false;
    QVERIFY(saved.list(&ok).isEmpty());
    QVERIFY(ok);

    // A statement with quotes and a semicolon is kept exactly as written.
    const QString text = QStringLiteral(R"(SELECT 'it''s; "x"' AS "a;b" FROM "Pay")");
    // The name has blanks around it and the text ends in a newline; the checks below expect both
    // trimmed on save.
    const SqlReports::Outcome b = saved.add(QStringLiteral("  by month "), text + u'\n');
    QVERIFY2(b.ok, qPrintable(b.error));
    const SqlReports::Outcome a = saved.add(QStringLiteral("All pay"), QStringLiteral("SELECT 1"));
    QVERIFY2(a.ok, qPrintable(a.error));
    QVERIFY(a.id != b.id);

    // The list comes back in name order, not in the order the statements were added.
    const QList<SqlReports::Saved> all = saved.list(&ok);
    QVERIFY(ok);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].name, QStringLiteral("All pay"));
    QCOMPARE(all[1].name, QStringLiteral("by month"));
    QCOMPARE(all[1].sqlText, text);
    QCOMPARE(all[1].created, QDateTime(QDate(2026, 5, 4), QTime(10, 15)));
    QCOMPARE(saved.get(b.id).sqlText, text);

    QVERIFY(saved.remove(a.id).ok);
    QCOMPARE(saved.list().size(), 1);
    // get on a removed id gives a record whose id is 0 rather than failing.
    QCOMPARE(saved.get(a.id).id, 0);
    // a second delete of the same statement is told, not taken for done
    const SqlReports::Outcome again = saved.remove(a.id);
    QVERIFY(!again.ok);
    QVERIFY(!again.error.isEmpty());
    QCOMPARE(saved.list().size(), 1);

    // kept across a new start
    QVERIFY(year.reopen());
    // A new SqlReports on the reopened connection still sees the one statement left, so the
    // statements are stored in the database and not only held in the object.
    QCOMPARE(SqlReports(year.data()).list().size(), 1);
}

// Each row gives the name and text of an add that must be refused and a piece of the message
// expected; a statement named Kept is already saved when the row runs.
void TstSqlReports::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");

    QTest::newRow("no name") << "  "
                             << "SELECT 1"
                             << "Write a name";
    QTest::newRow("no statement") << "Mine"
                                  << " \n "
                                  << "no statement";
    // 51 characters is one more than the limit the message names.
    QTest::newRow("name too long") << QString(51, u'n') << "SELECT 1"
                                   << "longer than 50";
    // The name is compared with the saved Kept regardless of case.
    QTest::newRow("same name in other case") << "KEPT"
                                             << "SELECT 2"
                                             << "saved already";
}

void TstSqlReports::refusals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, name);
    QFETCH(QString, sql);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    SqlReports saved(year.data());
    QVERIFY(saved.add(QStringLiteral("Kept"), QStringLiteral("SELECT 1")).ok);

    const SqlReports::Outcome r = saved.add(name, sql);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(message), qPrintable(r.error));
    // A refused add writes nothing: the one earlier statement is still there and unchanged.
    QCOMPARE(saved.list().size(), 1);
    QCOMPARE(saved.list().first().sqlText, QStringLiteral("SELECT 1"));
}

// Every ready statement is valid on both engines and reads its rows.
void TstSqlReports::templatesRun()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    QVERIFY(!shop.failed);

    // The count fixes the number of templates, so adding a template means extending the rows list
    // below.
    const QList<SqlCompose::Template> &all = SqlCompose::templates();
    QCOMPARE(all.size(), 10);
    // rows of the fixture per report, in the order of the list
    const QList<int> rows{-1, 1, 3, 1, 2, 1, 2, 0, 1, 1};
    for (int i = 1; i < all.size(); ++i) {
        // A copy is taken because compose takes the clauses by reference and may rewrite the
        // select.
        SqlCompose::Clauses c = all[i].clauses;
        QString sql;
        QVERIFY(SqlCompose::compose(c, &sql));
        const FreeSql::Result r = FreeSql::run(year.params(), sql);
        QVERIFY2(r.ok(), qPrintable(QString::fromLatin1(all[i].title) + ": " + r.error));
        QCOMPARE(r.rows.size(), rows[i]);
    }
}

// Sales by customer: one row per customer with the number of invoices and
// their total, the largest total first.
void TstSqlReports::salesByCustomer()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill(); // Customer: 300 + 300 + 50
    const int other = shop.account(QStringLiteral("Other"));
    const int item = shop.item(QStringLiteral("B"), false);
    // amounts that a binary fraction cannot hold exactly
    for (double rate : {0.1, 0.2, 1234.45})
        shop.document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), other, false, item, 1,
                      rate, QStringLiteral("07/03/2026"));
    QVERIFY(!shop.failed);

    // Template 1 is the sales by customer report.
    SqlCompose::Clauses c = SqlCompose::templates().at(1).clauses;
    QString sql;
    QVERIFY(SqlCompose::compose(c, &sql));
    const FreeSql::Result r = FreeSql::run(year.params(), sql);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // The column names come from the template's select list, in its order.
    QCOMPARE(r.columns, (QStringList{"Account", "Customer", "Invoices", "Total"}));
    QCOMPARE(r.rows.size(), 2);
    // Largest total first: Other's 0.1 + 0.2 + 1234.45 = 1234.75 comes before Customer's 650.
    QCOMPARE(r.rows[0][1].toString(), QStringLiteral("Other"));
    QCOMPARE(r.rows[0][2].toInt(), 3);
    // Scaling by 1000 and rounding compares the sums to three decimals, so binary rounding error
    // in the sum cannot fail the test.
    QCOMPARE(qRound64(r.rows[0][3].toDouble() * 1000), 1234750LL);
    QCOMPARE(r.rows[1][1].toString(), QStringLiteral("Customer"));
    QCOMPARE(r.rows[1][2].toInt(), 3);
    // Customer's three invoices: 300 + 300 + 50 = 650, so 650000 after scaling.
    QCOMPARE(qRound64(r.rows[1][3].toDouble() * 1000), 650000LL);
}

QTEST_GUILESS_MAIN(TstSqlReports)
#include "tst_sqlreports.moc"
