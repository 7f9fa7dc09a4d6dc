// The customer's screen: the menu of the quick-key items, read again on
// each refresh and shown only when the options ask for it.

#include "TestDb.h"

#include "core/shell/Options.h"
#include "gui/pos/TCusomerLCDForm.h"

#include <QGroupBox>
#include <QStandardItemModel>
#include <QtTest>

class TestCustomerScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void cleanup() { options().setOn(QString::fromLatin1(OptKey::FoodMenu), false); }
    void menuOfTheQuickKeys_data();
    void menuOfTheQuickKeys();
};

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
    QVERIFY(year.data().DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate","Note","QkbNo") VALUES
           ('M','Milk',1,3.25,NULL,13),('B','Bread',1,1.5,NULL,NULL),('C','Coffee',1,12.75,' hot ',3))"));
    options().setOn(QString::fromLatin1(OptKey::FoodMenu), menuOn);

    TCusomerLCDForm form(year.data());
    form.refreshMenu();
    auto *panel = form.findChild<QGroupBox *>(QStringLiteral("MenuPanel"));
    QVERIFY(panel);
    QCOMPARE(panel->isVisibleTo(&form), menuOn);
    if (!menuOn)
        return;

    // A second refresh replaces the rows, and sees a key given meanwhile.
    QVERIFY(year.data().DoSqlNEW(R"(UPDATE "CodeTb" SET "QkbNo"=5 WHERE "ItemCode"='B')"));
    form.refreshMenu();
    const QStandardItemModel *menu = form.menuModel();
    const QList<QStringList> expected = {
        {"3", "Coffee", "12.75", "hot"}, {"5", "Bread", "1.50", ""}, {"13", "Milk", "3.25", ""}};
    QCOMPARE(menu->rowCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(menu->item(r, c)->text(), expected[r][c]);
}

QTEST_MAIN(TestCustomerScreen)
#include "tst_customerscreen.moc"
