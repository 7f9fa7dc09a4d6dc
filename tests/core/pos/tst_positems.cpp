// What the sale screen and the customer's screen read of the catalogue:
// a line's kind and size, the price check, the quick-key menu.

#include "TestDb.h"

#include "core/pos/PosItems.h"

#include <QtTest>

// Runs each test on every registered engine, with a fresh year filled by setUp.
class TestPosItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void details();
    void rateOfCode_data();
    void rateOfCode();
    void menuByKey();
};

namespace {
// Adds one kind and four items. M has key 13. N has no kind and no key. P has no price and key 0.
// C has key 3 and a note with spaces around it. Kind 1 must refer to the Food row added just
// before, since milk reads "Food".
bool setUp(TDataFormSQL &d)
{
    return d.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('Food'))")
        && d.DoSqlNEW(
            R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate","ISize","Note","QkbNo")
               VALUES ('M','Milk',1,3.25,'1l','cold',13),('N','No kind',NULL,2,'',NULL,NULL),
                      ('P','No price',1,NULL,'',NULL,0),('C','Coffee',1,12.75,'',' hot ',3))");
}

// Gives 0 when the code is missing, because a null result converts to 0.
int itemId(TDataFormSQL &d, const char *code)
{
    return d
        .scalar(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode"=?)", {QString::fromLatin1(code)})
        .toInt();
}
} // namespace

void TestPosItems::details()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(setUp(year.data()));
    const PosItems items(year.data());

    const auto milk = items.details(itemId(year.data(), "M"));
    QVERIFY(milk);
    QCOMPARE(milk->kind, QStringLiteral("Food"));
    QCOMPARE(milk->size, QStringLiteral("1l"));

    // An item without a kind still has its line details.
    const auto noKind = items.details(itemId(year.data(), "N"));
    QVERIFY(noKind);
    QCOMPARE(noKind->kind, QString());
    QCOMPARE(noKind->size, QString());

    // An unknown id gives no details.
    QVERIFY(!items.details(987654));
}

void TestPosItems::rateOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("rate");
    QTest::newRow("priced") << "C" << true << 12.75;
    // An item without a price is reported as not found, not as a rate of 0.
    QTest::newRow("no price") << "P" << false << 0.0;
    QTest::newRow("unknown") << "ZZ" << false << 0.0;
    // A quote in the code is matched as plain text and finds no item.
    QTest::newRow("quote") << "x' OR '1'='1" << false << 0.0;
}

void TestPosItems::rateOfCode()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, code);
    QFETCH(bool, found);
    QFETCH(double, rate);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(setUp(year.data()));
    const std::optional<double> read = PosItems(year.data()).rateOfCode(code);
    QCOMPARE(read.has_value(), found);
    if (found)
        QCOMPARE(*read, rate);
}

void TestPosItems::menuByKey()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(setUp(year.data()));
    bool ok = false;
    const std::vector<PosMenuItem> menu = PosItems(year.data()).menu(&ok);
    QVERIFY(ok);
    // Items off the keys (no key, key 0) are not on the menu.
    QCOMPARE(menu.size(), size_t(2));
    // The menu is ordered by key as a number, so 3 comes before 13.
    QCOMPARE(menu[0].key, 3);
    QCOMPARE(menu[0].description, QStringLiteral("Coffee"));
    QCOMPARE(menu[0].rate, 12.75);
    // The stored " hot " comes back trimmed.
    QCOMPARE(menu[0].note, QStringLiteral("hot"));
    QCOMPARE(menu[1].key, 13);
    QCOMPARE(menu[1].description, QStringLiteral("Milk"));
    QCOMPARE(menu[1].note, QStringLiteral("cold"));
}

QTEST_GUILESS_MAIN(TestPosItems)
#include "tst_positems.moc"
