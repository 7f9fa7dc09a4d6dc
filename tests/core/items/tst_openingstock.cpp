// The opening stock: adding selected or all items, the import, deleting,
// editing in place, the value, and the stock that follows it.

#include "TestDb.h"

#include "core/items/OpeningStock.h"
#include "core/items/StoreChk.h"
#include "core/shell/AppState.h"

#include <QtTest>

namespace {

// Inserts a CodeTb item described as "Item " plus the code, passing the service flag through
// d.boolValue, and takes the new ItemID from RETURNING. A failed insert only logs the error text,
// so the test goes on with whatever id the failed scalar converts to.
int addItem(TDataFormSQL &d, const QString &code, bool service = false)
{
    bool ok = false;
    const int id =
        d.scalar(
             QStringLiteral(
                 R"(INSERT INTO "CodeTb"("ItemCode","Description","NotLes","IsService") VALUES(?,?,0,?) RETURNING "ItemID")"),
             {code, QStringLiteral("Item ") + code, d.boolValue(service)}, &ok)
            .toInt();
    if (!ok)
        qWarning() << d.lastErrorText();
    return id;
}

// An itemId of 0 counts every FGood row, so an item with id 0 cannot be counted on its own.
int fgoodRows(TDataFormSQL &d, int itemId = 0)
{
    if (itemId == 0)
        return d.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt();
    return d.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood" WHERE "ItemId"=?)"), {itemId})
        .toInt();
}

// Runs StoreChk over the year and returns the quantity on the row with this code. It returns -999
// when the code has no row or the run fails, a value no test expects.
double stockOf(TDataFormSQL &d, const QString &code)
{
    StoreChk chk(d);
    if (!chk.run())
        qWarning() << chk.lastError();
    for (const StockRow &r : chk.rows())
        if (r.itemCode == code)
            return r.quantity;
    return -999;
}

} // namespace

// initTestCase_data makes every slot run once per engine TestDb adds, and init resets the shared
// application state before each slot.
class TestOpeningStock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init() { appState().resetForTests(); }

    void addSelectedSkipsItemsPresent();
    void addedListStopsAtNine_data();
    void addedListStopsAtNine();
    void yesToAllTwiceAddsNothingTheSecondTime();
    void importTakesStockItemsOnly();
    void deleteAndEmptyTakeSerialsAlong();
    void editInPlaceMovesTheStock();
    void valueLeavesServicesOut();
};

void TestOpeningStock::addSelectedSkipsItemsPresent()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int a = addItem(d, "A"), b = addItem(d, "B"), c = addItem(d, "C");
    OpeningStock fg(d);
    QVERIFY(fg.isEmpty());
    // B is in place before the main call, so that call has one item to skip.
    QVERIFY(fg.addItems({b}).ok);
    QVERIFY(!fg.isEmpty());

    // Clearing DataChanged and running StoreChk gives a fresh stock, so the later isStale check
    // shows the add itself marked it out of date.
    appState().DataChanged = false;
    StoreChk(d).run();
    QVERIFY(!StoreChk(d).isStale());
    int steps = 0;
    // The callback fires once for each id passed (3), B included, while rows and codes count only
    // the two added.
    const OpeningStock::AddResult r = fg.addItems({c, b, a}, [&steps] { ++steps; });
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(steps, 3);
    QCOMPARE(r.rows, 2);
    QCOMPARE(r.codes, QStringList({"C", "A"})); // in the order selected
    QCOMPARE(r.message, QStringLiteral("I Add :\r\n       C\r\n       A\r\n"));
    QCOMPARE(fgoodRows(d), 3);
    QCOMPARE(fgoodRows(d, b), 1);
    QVERIFY(StoreChk(d).isStale()); // the stock follows the change
    const QList<OpeningStockRow> rows = fg.rows();
    QCOMPARE(rows.size(), 3);
    // The rows come back with A first even though A was added last.
    QCOMPARE(rows[0].itemCode, QStringLiteral("A"));
    QCOMPARE(rows[0].quantity, 0.0);
    QCOMPARE(rows[0].note, QString());

    // nothing new: an empty list and no change
    const OpeningStock::AddResult again = fg.addItems({a, b});
    QVERIFY(again.ok);
    QCOMPARE(again.rows, 0);
    QCOMPARE(again.message, QStringLiteral("I Add :\r\n"));
}

// However many items are added, the message lists at most nine codes, then one line of dots when
// there were more. The row count still covers every item.
void TestOpeningStock::addedListStopsAtNine_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("dots");
    QTest::newRow("nine") << 9 << 9 << false;
    QTest::newRow("ten") << 10 << 9 << true;
    QTest::newRow("twelve") << 12 << 9 << true;
}

void TestOpeningStock::addedListStopsAtNine()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, items);
    QFETCH(int, listed);
    QFETCH(bool, dots);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    QList<int> ids;
    QString expected = QStringLiteral("I Add :\r\n");
    for (int i = 0; i < items; ++i) {
        // Two-digit codes K00, K01 and so on keep the listed codes in a known order.
        const QString code = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        ids << addItem(d, code);
        if (i < listed)
            expected += QStringLiteral("       ") + code + QStringLiteral("\r\n");
    }
    if (dots)
        expected += QStringLiteral("       .......\r\n");
    const OpeningStock::AddResult r = OpeningStock(d).addItems(ids);
    QVERIFY(r.ok);
    QCOMPARE(r.rows, items);
    QCOMPARE(r.message, expected);
    QCOMPARE(fgoodRows(d), items);
}

// addAllItems adds every item not yet in the opening stock, services included, and a second call
// finds nothing left to add.
void TestOpeningStock::yesToAllTwiceAddsNothingTheSecondTime()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int a = addItem(d, "A");
    addItem(d, "B");
    const int svc = addItem(d, "SVC", true);
    OpeningStock fg(d);
    QVERIFY(fg.addItems({a}).ok);
    OpeningStock::Outcome first = fg.addAllItems();
    QVERIFY2(first.ok, qPrintable(first.error));
    QCOMPARE(first.rows, 2); // B and the service
    QCOMPARE(fgoodRows(d, svc), 1);
    OpeningStock::Outcome second = fg.addAllItems();
    QVERIFY(second.ok);
    QCOMPARE(second.rows, 0);
    QCOMPARE(fgoodRows(d), 3);
}

// The import takes only items whose service mark is false or NULL. B's mark is set to NULL to
// cover the case where an engine leaves the column empty.
void TestOpeningStock::importTakesStockItemsOnly()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int a = addItem(d, "A"), b = addItem(d, "B"), svc = addItem(d, "SVC", true);
    QVERIFY(d.DoSqlNEW(QStringLiteral(R"(UPDATE "CodeTb" SET "IsService"=NULL WHERE "ItemID"=?)"),
                       {b}));
    OpeningStock fg(d);
    const OpeningStock::Outcome r = fg.importStockItems();
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.rows, 2);
    QCOMPARE(fgoodRows(d, a), 1);
    QCOMPARE(fgoodRows(d, b), 1); // an empty service mark counts as a stocked item
    QCOMPARE(fgoodRows(d, svc), 0);
    // a second import never doubles a row
    QCOMPARE(fg.importStockItems().rows, 0);
    QCOMPARE(fgoodRows(d), 2);
}

// The extra FGood row for A stands for older data that holds an item twice. Each serial is tied to
// its FGood row through SOneID = ID.
void TestOpeningStock::deleteAndEmptyTakeSerialsAlong()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int a = addItem(d, "A"), b = addItem(d, "B");
    OpeningStock fg(d);
    QVERIFY(fg.addItems({a, b}).ok);
    // a second row of A, as older data may hold, and serials on A's rows
    QVERIFY(d.DoSqlNEW(
        QStringLiteral(R"(INSERT INTO "FGood"("ItemId","Quantity","Rate") VALUES(?,2,1))"), {a}));
    // Building each serial from the row ID keeps A's two serials different.
    QVERIFY(d.DoSqlNEW(
        QStringLiteral(
            R"(INSERT INTO "SNoFGood"("SOneID","SNo") SELECT "ID", 'S-' || CAST("ID" AS VARCHAR(10)) FROM "FGood" WHERE "ItemId"=?)"),
        {a}));
    QVERIFY(d.DoSqlNEW(
        QStringLiteral(
            R"(INSERT INTO "SNoFGood"("SOneID","SNo") SELECT "ID", 'T' FROM "FGood" WHERE "ItemId"=?)"),
        {b}));

    const OpeningStock::Outcome del = fg.deleteItem(a);
    QVERIFY2(del.ok, qPrintable(del.error));
    // deleteItem removes every FGood row of the item, and rows counts those rows (2 here). Their
    // serials go with them, which leaves only B's serial.
    QCOMPARE(del.rows, 2);
    QCOMPARE(fgoodRows(d, a), 0);
    QCOMPARE(fgoodRows(d, b), 1);
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT count(*) FROM "SNoFGood")")).toInt(), 1);

    const OpeningStock::Outcome empty = fg.emptyAll();
    QVERIFY2(empty.ok, qPrintable(empty.error));
    // emptyAll removes the one remaining row of B, together with its serial.
    QCOMPARE(empty.rows, 1);
    QVERIFY(fg.isEmpty());
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT count(*) FROM "SNoFGood")")).toInt(), 0);
}

// setField writes one field of one FGood row, given a number or its text, and fills stored with
// the row as saved.
void TestOpeningStock::editInPlaceMovesTheStock()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int a = addItem(d, "A");
    OpeningStock fg(d);
    QVERIFY(fg.addItems({a}).ok);
    const int id = fg.rows().first().id;
    QCOMPARE(stockOf(d, "A"), 0.0);

    OpeningStockRow stored;
    QVERIFY(fg.setField(id, OpeningStock::Field::Quantity, 12.5, &stored).ok);
    QVERIFY(fg.setField(id, OpeningStock::Field::Rate, QStringLiteral("2.5"), &stored).ok);
    QVERIFY(fg.setField(id, OpeningStock::Field::Note, QString(30, u'n'), &stored).ok);
    QCOMPARE(stored.quantity, 12.5);
    QCOMPARE(stored.rate, 2.5);
    // The amount follows the two fields: 12.5 x 2.5 = 31.25.
    QCOMPARE(stored.amount, 31.25);
    // A 30-character note is cut to 25.
    QCOMPARE(stored.note, QString(25, u'n'));
    QCOMPARE(stockOf(d, "A"), 12.5);

    // a text that is no number changes nothing
    const OpeningStock::Outcome bad =
        fg.setField(id, OpeningStock::Field::Quantity, QStringLiteral("abc"));
    QVERIFY(!bad.ok);
    QVERIFY(!bad.error.isEmpty());
    // An id with no row fails like an unreadable number, and the stock stays 12.5 after both
    // failures.
    QVERIFY(!fg.setField(id + 100, OpeningStock::Field::Quantity, 1).ok);
    QCOMPARE(stockOf(d, "A"), 12.5);

    // neither does a number beyond what the column holds, on any engine
    const OpeningStock::Outcome huge =
        fg.setField(id, OpeningStock::Field::Quantity, QStringLiteral("1e308"));
    QVERIFY(!huge.ok);
    QCOMPARE(huge.error,
             QStringLiteral("The quantity is too large: it must stay below 1000000000000."));
    const OpeningStock::Outcome rate = fg.setField(id, OpeningStock::Field::Rate, 1e9);
    QVERIFY(!rate.ok);
    QCOMPARE(rate.error, QStringLiteral("The rate is too large: it must stay below 100000000."));
    QCOMPARE(stockOf(d, "A"), 12.5);
}

// An empty opening stock totals 0 and is still ok.
void TestOpeningStock::valueLeavesServicesOut()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    OpeningStock fg(d);
    OpeningStock::Total none = fg.total();
    QVERIFY(none.ok);
    QCOMPARE(none.value, 0.0);
    const int a = addItem(d, "A"), b = addItem(d, "B"), svc = addItem(d, "SVC", true);
    QVERIFY(fg.addItems({a, b, svc}).ok);
    for (const OpeningStockRow &r : fg.rows()) {
        // Quantity and rate are set through setField on each row, and the outcomes are not checked
        // here.
        fg.setField(r.id, OpeningStock::Field::Quantity, r.itemId == a ? 4 : 3);
        fg.setField(r.id, OpeningStock::Field::Rate, r.itemId == svc ? 100 : 1.25);
    }
    const OpeningStock::Total t = fg.total();
    QVERIFY2(t.ok, qPrintable(t.error));
    QCOMPARE(t.value, 8.75); // 4 x 1.25 + 3 x 1.25, the service's 300 left out
}

QTEST_GUILESS_MAIN(TestOpeningStock)
#include "tst_openingstock.moc"
