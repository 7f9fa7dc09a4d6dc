// Stock recomputation, unit costs, document cost and the stock command.

#include "TestDb.h"

#include "admin/AdminCommands.h"
#include "core/data/DbSettings.h"
#include "core/items/DocumentCost.h"
#include "core/items/StockReport.h"
#include "core/items/StoreChk.h"
#include "core/shell/AppState.h"

#include <QMap>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Small fixtures written straight into the tables.
class Fixture
{
public:
    // Keeps a reference to the connection rather than a copy, so the TDataFormSQL passed in must
    // outlive the fixture; every insert below goes through that one connection.
    explicit Fixture(TDataFormSQL &data)
        : d(data)
    { }

    // Adds a CodeTb row whose description is "Item " plus the code, with notLes as the minimum
    // level and the service flag converted by boolValue for the current engine. It returns the new
    // ItemID that the other fixture calls take.
    int item(const QString &code, double notLes = 0, bool service = false)
    {
        return insert(
            R"(INSERT INTO "CodeTb"("ItemCode","Description","NotLes","IsService") VALUES(?,?,?,?) RETURNING "ItemID")",
            {code, "Item " + code, notLes, d.boolValue(service)});
    }
    // Opening stock goes into FGood with no date at all; the tests count it as stock held from the
    // start of the year (see the OPEN item in upToDateLimitsDocumentsOnly).
    void opening(int item, double quantity, double rate)
    {
        insert(R"(INSERT INTO "FGood"("ItemId","Quantity","Rate") VALUES(?,?,?) RETURNING "ID")",
               {item, quantity, rate});
    }
    // header of table dated "dd/MM/yyyy hh:mm", made by the fixture's user
    int document(const QString &header, const QString &date)
    {
        // The first document of a fixture creates one Users row and caches its UID, so every
        // header a fixture writes has the same user; zero in m_uid means no user has been created
        // yet.
        if (m_uid == 0)
            m_uid = insert(
                R"(INSERT INTO "Users"("UName","UKind") VALUES('stock',0) RETURNING "UID")", {});
        // The table name is spliced in with arg because an identifier cannot be a bound value; the
        // date text is turned into the engine's form by ToSqlDate.
        return insert(
            QStringLiteral(R"(INSERT INTO "%1"("Date1","UID") VALUES(?,?) RETURNING "InvID")")
                .arg(header),
            {d.ToSqlDate(date), m_uid});
    }
    // Adds one detail row to the named lines table under header invId; the rate is stored in Rate1
    // and is 0 when left out, which suits sales and consumed materials.
    int line(const QString &table, int invId, int item, double quantity, double rate = 0)
    {
        return insert(
            QStringLiteral(
                R"(INSERT INTO "%1"("InvID","ItemID","Quantity","Rate1") VALUES(?,?,?,?) RETURNING "ID")")
                .arg(table),
            {invId, item, quantity, rate});
    }
    // one document with one line
    int move(const QString &header, const QString &lines, const QString &date, int item,
             double quantity, double rate = 0)
    {
        // Writes the header first because the line needs its InvID; the header id is returned so a
        // caller could still add more lines to it.
        const int inv = document(header, date);
        line(lines, inv, item, quantity, rate);
        return inv;
    }

private:
    // Each insert ends in RETURNING, so scalar gives the generated key in the same round trip. A
    // failure only logs the statement and the error and does not stop the test, so a broken
    // fixture shows up later as a failed comparison.
    int insert(const QString &sql, const QVariantList &values)
    {
        bool ok = false;
        const int id = d.scalar(sql, values, &ok).toInt();
        if (!ok)
            qWarning() << sql << d.lastErrorText();
        return id;
    }
    TDataFormSQL &d;
    // Stays 0 until document() first runs and then holds the fixture user's UID.
    int m_uid = 0;
};

// A QMap keeps its keys sorted, so keys() comes back in item-code order (checked in
// everyMovementCountsWithItsSign); if two rows shared a code, only the last one would be kept.
QMap<QString, StockRow> byCode(const QList<StockRow> &rows)
{
    QMap<QString, StockRow> m;
    for (const StockRow &r : rows)
        m.insert(r.itemCode, r);
    return m;
}

// Recomputes and gives the list by item code.
QMap<QString, StockRow> stock(TDataFormSQL &data, const QDate &upTo = {}, double *total = nullptr)
{
    // Always calls recalc, whether or not the list is stale, then reads the total (only when a
    // pointer is given) and the rows. Failures only log a warning, so a test sees them as wrong
    // values. An empty QDate means no limit, as the last call in upToDateLimitsDocumentsOnly
    // shows.
    StoreChk chk(data);
    chk.setUpToDate(upTo);
    if (!chk.recalc())
        qWarning() << "recomputation failed:" << chk.lastError();
    if (total)
        *total = chk.totalValue();
    bool ok = false;
    const auto rows = chk.rows(&ok);
    if (!ok)
        qWarning() << "no list:" << data.lastErrorText();
    return byCode(rows);
}

} // namespace

class TestStoreChk : public QObject
{
    Q_OBJECT
private slots:
    // Every test function runs once for each engine row added here, and QARVEL_FETCH_ENGINE reads
    // that row back.
    void initTestCase_data() { TestDb::addEngines(); }
    // Resetting the app state before each test makes DataChanged start out true, which
    // freshResultIsNotRecomputed checks on its first run.
    void init() { appState().resetForTests(); }

    void everyMovementCountsWithItsSign();
    void upToDateLimitsDocumentsOnly();
    void unitCost_data();
    void unitCost();
    void downMeansBelowTheMinimum();
    void documentCost();
    void freshResultIsNotRecomputed();
    void failedRecomputationKeepsThePreviousList();
    void connectionsKeepTheirOwnLists();
    void stockCommand();
};

// Each header and lines table gets one movement, and the expected sign follows from the numbers. A
// is 10 opening + 5 purchase − 3 sale − 1 BFromUs = 11. B is the same plus 4 BToUs = 15. RAW is 5
// − 2 consumed = 3, and MADE is 1 produced at rate 3.
void TestStoreChk::everyMovementCountsWithItsSign()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A"), b = f.item("B"), raw = f.item("RAW"), made = f.item("MADE");
    const int svc = f.item("SVC", 0, true), idle = f.item("IDLE");
    for (int i : {a, b}) {
        f.opening(i, 10, 2);
        f.move("InvoiceS", "InvOne", "01/02/2026 09:00", i, 5, 2);
        f.move("Sales", "SaleOne", "02/02/2026 09:00", i, 3, 7);
        f.move("BFromUsS", "BFrUsOne", "03/02/2026 09:00", i, 1, 2);
    }
    // Only B gets this movement, and it is the only thing that sets B's quantity apart from A's
    // (15 against 11).
    f.move("BToUsS", "BToUsOne", "04/02/2026 09:00", b, 4, 7);
    // manufacturing: 2 of RAW consumed, 1 of MADE produced, one document
    f.opening(raw, 5, 1);
    // A single IndTB header carries both sides: the IndInTB line takes stock away and the IndOutTB
    // line adds it, each with its own rate.
    const int ind = f.document("IndTB", "05/02/2026 10:00");
    f.line("IndInTB", ind, raw, 2, 1);
    f.line("IndOutTB", ind, made, 1, 3);
    // price lists never move stock; services never appear
    f.move("PListS", "PListOne", "06/02/2026 09:00", a, 100, 9);
    f.move("PListS", "PListOne", "06/02/2026 09:00", made, 100, 9);
    f.opening(svc, 50, 10);
    f.move("InvoiceS", "InvOne", "07/02/2026 09:00", svc, 4, 10);

    // Starts at −1 so that a total never written by the helper cannot pass for the expected 58.
    double total = -1;
    const auto s = stock(d, {}, &total);
    QCOMPARE(s.keys(),
             QStringList({"A", "B", "MADE", "RAW"})); // no service, no item without movement
    QCOMPARE(s["A"].quantity, 11.0);
    QCOMPARE(s["B"].quantity, 15.0);
    QCOMPARE(s["RAW"].quantity, 3.0);
    QCOMPARE(s["MADE"].quantity, 1.0);
    QCOMPARE(s["MADE"].costRate, 3.0);
    QCOMPARE(s["A"].value, 22.0);
    // 11*2 + 15*2 + 3*1 + 1*3, the service's 54 units at 10 left out
    QCOMPARE(total, 58.0);
    // The service has opening stock and a purchase, but no Store row is written for it at all.
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Store" WHERE "ItemId"=?)", {svc}).toInt(), 0);
    // the list comes by item code; Store is numbered from 1 and dated 1 January
    StoreChk chk(d);
    // A new StoreChk on the same connection reads the list that the stock() call above left in
    // Store, without recomputing.
    QStringList order;
    for (const StockRow &r : chk.rows())
        order << r.itemCode;
    QCOMPARE(order, QStringList({"A", "B", "MADE", "RAW"}));
    // RAW is fourth in code order A, B, MADE, RAW, yet its CNO is 3. This is because IDLE, which
    // has no movements, gets no row, so the numbering follows the stock rows only.
    QCOMPARE(d.scalar(R"(SELECT "CNO" FROM "Store" WHERE "ItemId"=?)", {raw}).toInt(), 3);
    QCOMPARE(d.toDateTime(d.scalar(R"(SELECT max("Date1") FROM "Store")")).date(),
             QDate(2026, 1, 1));
    // the popup: a service or an item without movements has no stock row
    QVERIFY(chk.itemStock(svc).ok);
    QVERIFY(!chk.itemStock(svc).found);
    QVERIFY(!chk.itemStock(idle).found);
    QCOMPARE(chk.itemStock(b).quantity, 15.0);
    // Marking the data as changed makes itemStock compute the one item instead of reading the
    // list, and it must give the same answers.
    appState().DataChanged = true; // computed for the item alone
    QVERIFY(!chk.itemStock(svc).found);
    QCOMPARE(chk.itemStock(b).quantity, 15.0);
    // a second run numbers from 1 again
    stock(d);
    QCOMPARE(d.scalar(R"(SELECT min("CNO") FROM "Store")").toInt(), 1);
}

// The date limit only drops documents dated after it. The opening stock has no date and always
// counts, and the cost rate still looks at every purchase of the year.
void TestStoreChk::upToDateLimitsDocumentsOnly()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A"), late = f.item("LATE"), open = f.item("OPEN");
    f.opening(a, 10, 2);
    f.move("Sales", "SaleOne", "09/03/2026 18:30", a, 1);
    f.move("Sales", "SaleOne", "10/03/2026 08:00", a, 3);
    f.move("InvoiceS", "InvOne", "20/03/2026 08:00", a, 5, 4);
    f.move("InvoiceS", "InvOne", "20/03/2026 08:00", late, 5, 4);
    f.opening(open, 7, 1); // an opening stock dated nothing but the year's start

    // At the limit day, A is 10 − 1 = 9: the sale at 18:30 that day counts, while the sale the
    // next morning and the later purchase do not. The cost is still 4, from that later purchase.
    auto s = stock(d, QDate(2026, 3, 9));
    QCOMPARE(s["A"].quantity, 9.0); // the sale of the limit day counts, the next day's not
    QCOMPARE(s["A"].costRate, 4.0); // the cost looks at the whole year
    QVERIFY(!s.contains("LATE"));   // nothing up to the limit: no stock row
    QCOMPARE(s["OPEN"].quantity, 7.0);
    // At a limit before every document, only the undated openings count: A 10 and OPEN 7.
    s = stock(d, QDate(2026, 1, 1)); // before every document
    QCOMPARE(s["A"].quantity, 10.0);
    QCOMPARE(s["OPEN"].quantity, 7.0);
    // With no limit, A is 10 − 1 − 3 + 5 = 11 and LATE reaches 5.
    s = stock(d);
    QCOMPARE(s["A"].quantity, 11.0);
    QCOMPARE(s["LATE"].quantity, 5.0);
}

// Each row gives the item's movements and the expected cost rate and quantity. The cost is the
// rate of the latest purchase or product line by date, and on the same date the line inserted
// later wins. Without one, the opening rate is used, and otherwise the cost is 0. For "not an
// average", 100 at 1 and 1 at 20 give 20, not 120/101.
void TestStoreChk::unitCost_data()
{
    // lines: "table date quantity rate" separated by ';' (table P purchase,
    // M product, S sale, O opening with no date)
    QTest::addColumn<QString>("lines");
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("quantity");
    QTest::newRow("latest purchase") << "P 01/03/2026 50 8;P 05/03/2026 1 9" << 9.0 << 51.0;
    QTest::newRow("order of entry does not matter")
        << "P 05/03/2026 1 9;P 01/03/2026 50 8" << 9.0 << 51.0;
    QTest::newRow("not an average") << "O - 100 1;P 01/03/2026 1 20" << 20.0 << 101.0;
    // An M line is a product line, added to stock through IndOutTB: 3 bought + 1 made = 4, and its
    // rate of 12 is later than the purchase at 8.
    QTest::newRow("product line later") << "P 01/03/2026 3 8;M 02/03/2026 1 12" << 12.0 << 4.0;
    QTest::newRow("product left at rate 0") << "P 01/03/2026 3 8;M 02/03/2026 1 0" << 0.0 << 4.0;
    QTest::newRow("sales never decide") << "P 01/03/2026 3 8;S 09/03/2026 1 30" << 8.0 << 2.0;
    QTest::newRow("opening rate without purchases") << "O - 4 6.5;S 09/03/2026 1 30" << 6.5 << 3.0;
    QTest::newRow("purchase on 1 January beats the opening")
        << "O - 4 6.5;P 01/01/2026 1 7" << 7.0 << 5.0;
    // With no purchase, product or opening, the cost is 0 and a sale drives the quantity below
    // zero to −2.
    QTest::newRow("sold, never bought") << "S 09/03/2026 2 30" << 0.0 << -2.0;
    QTest::newRow("same date: the higher line")
        << "P 05/03/2026 1 9;P 05/03/2026 2 7" << 7.0 << 3.0;
    QTest::newRow("same date, other order") << "P 05/03/2026 2 7;P 05/03/2026 1 9" << 9.0 << 3.0;
    QTest::newRow("three decimals kept") << "P 05/03/2026 1 1.125" << 1.125 << 1.0;
}

void TestStoreChk::unitCost()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, lines);
    QFETCH(double, cost);
    QFETCH(double, quantity);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A");
    // OTHER gets a purchase at 99 on the last day of the year; if its lines were mixed into A's,
    // A's cost would turn into 99.
    f.item("OTHER"); // its lines must not leak into A
    // Each spec is split on spaces into kind, date, quantity and rate. The date of an O spec ("-")
    // is never read, because openings have no date.
    for (const QString &spec : lines.split(u';')) {
        const QStringList p = spec.split(u' ');
        const double q = p[2].toDouble(), r = p[3].toDouble();
        if (p[0] == u"O")
            f.opening(a, q, r);
        else if (p[0] == u"P")
            f.move("InvoiceS", "InvOne", p[1] + " 10:00", a, q, r);
        else if (p[0] == u"M")
            f.move("IndTB", "IndOutTB", p[1] + " 10:00", a, q, r);
        else
            f.move("Sales", "SaleOne", p[1] + " 10:00", a, q, r);
    }
    const int other = d.scalar(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode"='OTHER')").toInt();
    f.move("InvoiceS", "InvOne", "31/12/2026 23:00", other, 1, 99);

    const auto s = stock(d);
    QCOMPARE(s["A"].costRate, cost);
    QCOMPARE(s["A"].quantity, quantity);
    // the line popup gives the same, fresh or computed for the item alone
    StoreChk chk(d);
    ItemStock one = chk.itemStock(a);
    QVERIFY(one.ok && one.found);
    QCOMPARE(one.costRate, cost);
    QCOMPARE(one.quantity, quantity);
    // With the data marked as changed, itemStock works on the one item. The static count of
    // recomputations must not move, so this path does not rebuild the whole list.
    appState().DataChanged = true;
    const int before = StoreChk::recomputations();
    one = chk.itemStock(a);
    QCOMPARE(StoreChk::recomputations(), before);
    QCOMPARE(one.costRate, cost);
    QCOMPARE(one.quantity, quantity);
}

// down is set when the quantity is strictly below the item's minimum. AT (5 against 5) and NOMIN
// (0 against 0) are not down, BELOW (4 < 5) is, and NEG (−1 < 0) is down even with no minimum set.
void TestStoreChk::downMeansBelowTheMinimum()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    f.opening(f.item("AT", 5), 5, 1);
    f.opening(f.item("BELOW", 5), 4, 1);
    f.opening(f.item("NOMIN"), 0, 1);
    const int neg = f.item("NEG");
    f.move("Sales", "SaleOne", "01/02/2026 10:00", neg, 1);
    const auto s = stock(d);
    QVERIFY(!s["AT"].down);
    QVERIFY(s["BELOW"].down);
    QVERIFY(!s["NOMIN"].down);
    QVERIFY(s["NEG"].down);
}

// Values each line of a document at its item's unit cost. The sale comes to 2×9 (A's latest
// purchase) + 4×1.5 (B's opening rate) + 0 for NEVER + 3×5 (TIE's later line of the same date) =
// 39.
void TestStoreChk::documentCost()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A"), b = f.item("B"), never = f.item("NEVER"), tie = f.item("TIE");
    f.opening(a, 10, 2);
    f.move("InvoiceS", "InvOne", "01/03/2026 10:00", a, 1, 8);
    f.move("InvoiceS", "InvOne", "05/03/2026 10:00", a, 1, 9);
    f.opening(b, 10, 1.5);
    const int same = f.document("InvoiceS", "06/03/2026 10:00");
    // Two lines of one purchase with the same date and item. The cost takes the later one (5), and
    // the sale's TIE line is still counted once, not once per purchase line.
    f.line("InvOne", same, tie, 1, 4);
    f.line("InvOne", same, tie, 1, 5);

    const int sale = f.document("Sales", "10/03/2026 10:00");
    f.line("SaleOne", sale, a, 2, 20);
    f.line("SaleOne", sale, b, 4, 3);
    f.line("SaleOne", sale, never, 7, 3);
    f.line("SaleOne", sale, tie, 3, 6);
    DocumentCost::Result r = DocumentCost::ofDocument(d, 1, sale);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.found);
    // 2*9 + 4*1.5 + nothing for NEVER + 3*5 (each line once)
    QCOMPARE(r.value, 39.0);
    QCOMPARE(DocumentCost::message(r, 2), QStringLiteral("Cost: 39.00"));

    // manufacturing: the raw materials consumed
    const int ind = f.document("IndTB", "11/03/2026 10:00");
    f.line("IndInTB", ind, b, 2, 0);
    f.line("IndOutTB", ind, a, 1, 100);
    // For manufacturing, only the consumed IndInTB lines are valued: 2 of B × 1.5 = 3, while the
    // produced line at 100 adds nothing.
    r = DocumentCost::ofDocument(d, 5, ind);
    QVERIFY(r.ok && r.found);
    QCOMPARE(r.value, 3.0);

    // no line with a cost
    const int nothing = f.document("Sales", "12/03/2026 10:00");
    f.line("SaleOne", nothing, never, 1, 3);
    r = DocumentCost::ofDocument(d, 1, nothing);
    QVERIFY(r.ok);
    QVERIFY(!r.found);
    // When no line has a cost, found is false and the message prints a plain 0, even though three
    // decimals are asked for.
    QCOMPARE(DocumentCost::message(r, 3), QStringLiteral("Cost: 0"));
    // The same sale id asked for with a different first number makes ofDocument report failure
    // instead of an empty result.
    QVERIFY(!DocumentCost::ofDocument(d, 6, sale).ok);
}

// Staleness follows appState().DataChanged and the date limit. run() recomputes only when stale
// and then clears the flag, while recalc() always recomputes. The recomputation count is static
// and shared by every StoreChk.
void TestStoreChk::freshResultIsNotRecomputed()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A");
    f.opening(a, 10, 2);

    StoreChk page(d);
    QVERIFY(appState().DataChanged); // stale at start
    QVERIFY(page.run());
    QVERIFY(page.recomputedLastRun());
    QVERIFY(!appState().DataChanged);
    const int count = StoreChk::recomputations();
    QVERIFY(!page.isStale());
    QVERIFY(page.run());
    QVERIFY(!page.recomputedLastRun());
    QCOMPARE(page.totalValue(), 20.0);
    // A second StoreChk on the same connection uses the list already there, so the shared count
    // stays the same.
    StoreChk popup(d); // another user of the same connection sees it fresh too
    QVERIFY(popup.run());
    QCOMPARE(StoreChk::recomputations(), count);

    // a change written without posting is not seen...
    f.move("Sales", "SaleOne", "01/02/2026 10:00", a, 3);
    QVERIFY(page.run());
    QCOMPARE(StoreChk::recomputations(), count);
    QCOMPARE(byCode(page.rows())["A"].quantity, 10.0);
    // ...a posted one is
    appState().DataChanged = true;
    QVERIFY(page.isStale());
    QVERIFY(page.run());
    QVERIFY(page.recomputedLastRun());
    QCOMPARE(StoreChk::recomputations(), count + 1);
    QCOMPARE(byCode(page.rows())["A"].quantity, 7.0);
    QCOMPARE(page.totalValue(), 14.0);

    // another limit is another list; going back to it recomputes again
    page.setUpToDate(QDate(2026, 1, 31));
    QVERIFY(page.isStale());
    QVERIFY(page.run());
    QCOMPARE(StoreChk::recomputations(), count + 2);
    QCOMPARE(byCode(page.rows())["A"].quantity, 10.0);
    QVERIFY(page.run());
    QCOMPARE(StoreChk::recomputations(), count + 2);
    page.setUpToDate({});
    QVERIFY(page.run());
    QCOMPARE(StoreChk::recomputations(), count + 3);
    // "Re Calc Store" always works
    QVERIFY(page.recalc());
    QCOMPARE(StoreChk::recomputations(), count + 4);
    // a new connection has an empty Store of its own
    QVERIFY(year.reopen());
    QVERIFY(page.isStale());
    QVERIFY(page.run());
    QVERIFY(page.recomputedLastRun());
    QCOMPARE(page.rows().size(), 1);
}

// Renaming IndOutTB makes the recomputation fail part way. The rows from before the failure must
// still be read back unchanged, and the list must stay stale so that the next run tries again.
void TestStoreChk::failedRecomputationKeepsThePreviousList()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A"), b = f.item("B");
    f.opening(a, 10, 2);
    f.opening(b, 1, 2);
    StoreChk chk(d);
    QVERIFY(chk.run());
    QCOMPARE(chk.rows().size(), 2);

    f.move("Sales", "SaleOne", "01/02/2026 10:00", a, 3);
    // With the table renamed away, the next run() fails, and the earlier sale of 3 must not show
    // up in the kept list.
    QVERIFY(d.DoSqlNEW(R"(ALTER TABLE "IndOutTB" RENAME TO "IndOutGone")"));
    appState().DataChanged = true;
    QVERIFY(!chk.run());
    QVERIFY(!chk.lastError().isEmpty());
    const auto kept = byCode(chk.rows());
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept["A"].quantity, 10.0);
    QVERIFY(chk.isStale()); // still stale: the next run tries again
    QVERIFY(d.DoSqlNEW(R"(ALTER TABLE "IndOutGone" RENAME TO "IndOutTB")"));
    QVERIFY(chk.run());
    QVERIFY(chk.recomputedLastRun());
    QCOMPARE(byCode(chk.rows())["A"].quantity, 7.0);
}

// Three threads each open their own connection and recompute with their own limit at the same
// time. Since each connection has its own Store, no thread may see another's rows.
void TestStoreChk::connectionsKeepTheirOwnLists()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    // enough items that the fills overlap in time
    QList<int> items;
    // 40 items, each bought once a month at a rate equal to the month number, so at a limit of the
    // 28th of month m each item holds m units. The cost is always 12, because the cost ignores the
    // limit.
    for (int i = 0; i < 40; ++i)
        items << f.item(QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')));
    for (int month = 1; month <= 12; ++month) {
        const int inv = f.document(
            "InvoiceS", QStringLiteral("10/%1/2026 10:00").arg(month, 2, 10, QChar(u'0')));
        for (int i : items)
            f.line("InvOne", inv, i, 1, month);
    }
    // workstation m sees stock up to the end of month m: m units per item
    std::atomic<int> wrong{0}, failed{0};
    auto workstation = [&](int month) {
        // The connection is opened inside the thread that uses it, since a Qt SQL connection may
        // only be used from the thread that created it.
        TDataFormSQL own;
        if (!own.OpenDB(year.params())) {
            ++failed;
            return;
        }
        StoreChk chk(own);
        chk.setUpToDate(QDate(2026, month, 28));
        for (int round = 0; round < 15; ++round) {
            // A failed round is counted and the loop goes on, so all 15 rounds run whatever
            // happens; rows of the wrong size or value are each counted in wrong.
            if (!chk.recalc()) {
                ++failed;
                continue;
            }
            const QList<StockRow> rows = chk.rows();
            if (rows.size() != items.size())
                ++wrong;
            for (const StockRow &r : rows)
                if (r.quantity != month || r.costRate != 12)
                    ++wrong;
        }
        own.CloseDB();
    };
    QList<QThread *> threads;
    for (int month : {3, 8, 11})
        threads << QThread::create(workstation, month);
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        // Waits at most 120000 ms for each thread before deleting it.
        QVERIFY(t->wait(120000));
        delete t;
    }
    QCOMPARE(failed.load(), 0);
    QCOMPARE(wrong.load(), 0);
    // and the main connection's own list is untouched by theirs
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Store")").toInt(), 0);
}

// A ends at 10 − 3.5 = 6.5 at cost 2.5, below its minimum of 20 (Yes). B holds 2 at 1.25 (No). The
// total is 16.25 + 2.5 = 18.75, and the service is left out.
void TestStoreChk::stockCommand()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    Fixture f(d);
    const int a = f.item("A", 20), b = f.item("B");
    f.opening(a, 10, 2.5);
    f.move("Sales", "SaleOne", "10/03/2026 10:00", a, 3.5);
    f.move("InvoiceS", "InvOne", "01/03/2026 10:00", b, 2, 1.25);
    f.opening(f.item("SVC", 0, true), 3, 1);

    // the embedded engine finds the file in the data folder; a server is
    // named by the folder's settings
    QTemporaryDir dir;
    // SQLite finds the database file in the year's data folder. For PostgreSQL, a settings file in
    // a temporary folder gives the host:port, user and password.
    const QString appDir = engine == DbEngine::SQLite ? year.dataDir() : dir.path() + u'/';
    if (engine == DbEngine::PostgreSQL) {
        const ConnectionParams p = year.params();
        DbSettings s;
        s.server = p.host + u':' + QString::number(p.port);
        s.user = p.user;
        s.password = p.password;
        QVERIFY(s.save(appDir + DbSettings::kFileName));
    }
    auto admin = [&](const QStringList &args, QString *out) {
        QString o, e;
        QTextStream os(&o), es(&e);
        // Every call gets "--data" and the folder first, so the command finds the settings or the
        // database file there.
        const int status = AdminCommands(os, es).run(QStringList{"--data", appDir} + args);
        // Flushes the stream so that its buffered text is in o before it is read.
        os.flush();
        if (out)
            *out = o + e;
        return status;
    };
    QString out;
    QCOMPARE(admin({"stock", year.params().database}, &out), 0);
    QCOMPARE(out,
             QStringLiteral("ItemCode\tDescription\tQuantity\tCost Rate\tDown!\n"
                            "A\tItem A\t6.5\t2.50\tYes\n"
                            "B\tItem B\t2\t1.25\tNo\n"
                            "Total Amount\t18.75\n"));
    QCOMPARE(
        admin({"stock", year.params().database, "--up-to", "09/03/2026", "--decimals", "3"}, &out),
        0);
    // Up to the 9th, A's sale on the 10th is left out, giving 10 at 2.500. B's purchase earlier in
    // the month counts: 25 + 2.5 = 27.500.
    QVERIFY2(out.contains("A\tItem A\t10\t2.500\tYes\n"), qPrintable(out));
    QVERIFY2(out.endsWith("Total Amount\t27.500\n"), qPrintable(out));
    // An impossible day in --up-to, and a call with no database name, both end with status 2
    // instead of a list.
    QCOMPARE(admin({"stock", year.params().database, "--up-to", "31/02/2026"}, &out), 2);
    QCOMPARE(admin({"stock"}, &out), 2);
}

QTEST_GUILESS_MAIN(TestStoreChk)
#include "tst_storechk.moc"
