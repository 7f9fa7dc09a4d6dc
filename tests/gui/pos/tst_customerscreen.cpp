// The customer's screen: the menu of the quick-key items, read again on
// each refresh and shown only when the options ask for it; the orders being
// prepared with the lines of the chosen one.

#include "TestDb.h"

#include "core/documents/Preparation.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/pos/TCusomerLCDForm.h"

#include <QGroupBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

class TestCustomerScreen : public QObject
{
    Q_OBJECT
private slots:
    // Each test runs once for every database engine.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // the preparation moves change the current year only
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
    }
    // Turns the menu option off after each test, because menuOfTheQuickKeys turns it on and the
    // options object is shared by all tests.
    void cleanup() { options().setOn(QString::fromLatin1(OptKey::FoodMenu), false); }
    void menuOfTheQuickKeys_data();
    void menuOfTheQuickKeys();
    void ordersFollowThePreparation();
    void unreadableListKeepsTheOrders();
};

namespace {

// The texts of one column, top to bottom; every row must have an item there.
QStringList column(const QStandardItemModel *model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r, c)->text();
    return out;
}

// A cell counts as checked only when its check-state data equals Qt::Checked.
bool checked(const QStandardItemModel *model, int r, int c)
{
    return model->item(r, c)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Inserts a sale for the lowest user id, first creating the user 'cook' when Users is empty, and
// returns the highest InvID as the new sale's id. A failed insert is only logged.
int addSale(TDataFormSQL &d, const QDateTime &start, const QString &note)
{
    QVariant user = d.scalar(R"(SELECT min("UID") FROM "Users")");
    if (user.isNull()) {
        d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('cook',0))");
        user = d.scalar(R"(SELECT min("UID") FROM "Users")");
    }
    if (!d.DoSqlNEW(
            R"(INSERT INTO "Sales"("CompanyID","Date1","StartTime","Note","UID") VALUES(1,?,?,?,?))",
            {d.ToSqlDate(start), d.ToSqlDate(start), note, user}))
        qWarning() << d.lastErrorText();
    return d.scalar(R"(SELECT max("InvID") FROM "Sales")").toInt();
}

// Adds one line to the sale through INSERT ... SELECT on the item code, at rate 1; a non-positive
// sale id returns false without touching the database.
bool addLine(TDataFormSQL &d, int invId, const char *code, double quantity, const char *note)
{
    return invId > 0
        && d.DoSqlNEW(
            R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1","Note")
           SELECT ?, "ItemID", ?, 1, ? FROM "CodeTb" WHERE "ItemCode" = ?)",
            {invId, quantity, QString::fromLatin1(note), QString::fromLatin1(code)});
}

} // namespace

void TestCustomerScreen::menuOfTheQuickKeys_data()
{
    QTest::addColumn<bool>("menuOn");
    QTest::newRow("menu on") << true;
    QTest::newRow("menu off") << false;
}

void TestCustomerScreen::menuOfTheQuickKeys()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, menuOn);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(year.data().DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('Food'))"));
    // Milk has key 13, Coffee key 3 and a note with blanks around it, and Bread no key yet.
    QVERIFY(year.data().DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate","Note","QkbNo") VALUES
           ('M','Milk',1,3.25,NULL,13),('B','Bread',1,1.5,NULL,NULL),('C','Coffee',1,12.75,' hot ',3))"));
    options().setOn(QString::fromLatin1(OptKey::FoodMenu), menuOn);

    TCusomerLCDForm form(year.data());
    form.refreshMenu();
    auto *panel = form.findChild<QGroupBox *>(QStringLiteral("MenuPanel"));
    QVERIFY(panel);
    // isVisibleTo is measured against the form, which is never shown, so only the option decides
    // the result.
    QCOMPARE(panel->isVisibleTo(&form), menuOn);
    if (!menuOn)
        return;

    // A second refresh replaces the rows, and sees a key given meanwhile.
    QVERIFY(year.data().DoSqlNEW(R"(UPDATE "CodeTb" SET "QkbNo"=5 WHERE "ItemCode"='B')"));
    form.refreshMenu();
    const QStandardItemModel *menu = form.menuModel();
    // Rows come in key order 3, 5, 13, with rates at two decimals, the note trimmed and Bread's
    // NULL note as an empty text.
    const QList<QStringList> expected = {
        {"3", "Coffee", "12.75", "hot"}, {"5", "Bread", "1.50", ""}, {"13", "Milk", "3.25", ""}};
    QCOMPARE(menu->rowCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(menu->item(r, c)->text(), expected[r][c]);
}

void TestCustomerScreen::ordersFollowThePreparation()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // Fixes the clock at noon, so that sales started on that day print without a date.
    Clock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    QVERIFY(d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES
           ('P1','Pizza',1,30),('T2','Tea',1,2.5))"));
    const int first = addSale(d, QDateTime(QDate(2026, 6, 15), QTime(11, 40)), "table 4");
    QVERIFY(addLine(d, first, "P1", 2, "no olives"));
    QVERIFY(addLine(d, first, "T2", 1.5, ""));
    // The second sale started the day before, so it comes first although it was inserted second.
    const int second = addSale(d, QDateTime(QDate(2026, 6, 14), QTime(11, 50)), "take away");
    QVERIFY(addLine(d, second, "T2", 3, ""));

    Preparation prep(d);
    TCusomerLCDForm form(d);
    const QStandardItemModel *orders = form.ordersModel();
    const QStandardItemModel *lines = form.orderLinesModel();
    QVERIFY(form.refreshOrders(prep));
    // waiting, in the order of their start
    QCOMPARE(column(orders, 0), QStringList({QString::number(second), QString::number(first)}));
    QCOMPARE(column(orders, 2), QStringList({"take away", "table 4"}));
    // A start on the clock's day shows only the time; a start on an earlier day shows the date as
    // well.
    QCOMPARE(column(orders, 3), QStringList({"14/06/2026 11:50", "11:40"}));
    QVERIFY(!checked(orders, 0, 4) && !checked(orders, 1, 4));
    // the first order's lines until another one is chosen
    QCOMPARE(form.currentOrder(), second);
    QCOMPARE(column(lines, 1), QStringList({"Tea"}));
    auto *grid = form.findChild<QTableView *>(QStringLiteral("CustomerGrd1"));
    QVERIFY(grid);
    // Choosing the other row in the grid switches the lines model at once; 2 prints without
    // decimals and 1.5 as 1.50.
    grid->setCurrentIndex(orders->index(1, 0));
    QCOMPARE(column(lines, 0), QStringList({"P1", "T2"}));
    QCOMPARE(column(lines, 2), QStringList({"2", "1.50"}));
    QCOMPARE(column(lines, 3), QStringList({"no olives", ""}));

    // prepared: it follows the waiting ones and keeps being the chosen one
    Clock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 5)));
    // markPrepared takes the clock's 12:05, which appears in column 5 below.
    QVERIFY(prep.markPrepared(first));
    QVERIFY(form.refreshOrders(prep));
    QCOMPARE(column(orders, 0), QStringList({QString::number(second), QString::number(first)}));
    QVERIFY(!checked(orders, 0, 4));
    QVERIFY(checked(orders, 1, 4));
    QCOMPARE(column(orders, 5), QStringList({"", "12:05"}));
    QCOMPARE(form.currentOrder(), first);
    QCOMPARE(column(lines, 1), QStringList({"Pizza", "Tea"}));

    // delivered: no longer on the customer's screen
    QVERIFY(prep.markDelivered(first));
    QVERIFY(form.refreshOrders(prep));
    // After delivery the current order falls back to the one remaining sale.
    QCOMPARE(column(orders, 0), QStringList({QString::number(second)}));
    QCOMPARE(form.currentOrder(), second);
    QCOMPARE(column(lines, 1), QStringList({"Tea"}));

    QVERIFY(prep.markPrepared(second));
    QVERIFY(prep.markDelivered(second));
    QVERIFY(form.refreshOrders(prep));
    // With no orders left both models are empty and the current order is 0.
    QCOMPARE(orders->rowCount(), 0);
    QCOMPARE(lines->rowCount(), 0);
    QCOMPARE(form.currentOrder(), 0);
    Clock::reset();
}

void TestCustomerScreen::unreadableListKeepsTheOrders()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    QVERIFY(d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('T2','Tea',1,2.5))"));
    const int sale = addSale(d, QDateTime(QDate(2026, 6, 15), QTime(11, 40)), "");
    QVERIFY(addLine(d, sale, "T2", 1, ""));
    Preparation prep(d);
    TCusomerLCDForm form(d);
    QVERIFY(form.refreshOrders(prep));
    QCOMPARE(form.ordersModel()->rowCount(), 1);
    // Closing the database makes the next refresh fail; the warning it logs is declared as
    // expected so that it does not fail the test.
    d.CloseDB();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("customer screen: .*"));
    // A failed refresh returns false and leaves both models as they were.
    QVERIFY(!form.refreshOrders(prep));
    QCOMPARE(form.ordersModel()->rowCount(), 1);
    QCOMPARE(form.orderLinesModel()->rowCount(), 1);
}

QTEST_MAIN(TestCustomerScreen)
#include "tst_customerscreen.moc"
