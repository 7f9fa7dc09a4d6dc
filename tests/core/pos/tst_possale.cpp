// The cashier's scan path: exact codes, weight barcodes, one transaction
// per scan, and each terminal on its own sale.

#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/pos/PosSale.h"
#include "core/pos/ScaleCode.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QLocale>
#include <QSqlQuery>
#include <QtTest>

// Every slot runs once for each engine row that initTestCase_data adds, including the slots that
// parse text without touching a database; the slots that open a scratch year read their row with
// QARVEL_FETCH_ENGINE.
class TestPosSale : public QObject
{
    Q_OBJECT
private slots:
    // The engines form global data, so each slot's own _data rows are crossed with every engine
    // row.
    void initTestCase_data() { TestDb::addEngines(); }
    void weightBarcodes_data();
    void weightBarcodes();
    void scans_data();
    void scans();
    void emptySaleIsReused();
    void emptySaleDroppedAndCashTotal();
    void cashAccountMadeOnce();
    void changeQuantity_data();
    void changeQuantity();
    void refusedTotalLeavesNoLine();
    void refusedFirstLineLeavesNoSale();
    void twoTerminalsTwoSales();
    void scaleLabels_data();
    void scaleLabels();
    void scalePrefixes_data();
    void scalePrefixes();
};

namespace {
int setUp(TDataFormSQL &d)
{
    d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('till',2))");
    d.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('Food'))");
    d.DoSqlNEW(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES
                 ('6281000000014','Milk',1,3.25),('2000123','Cheese per kg',1,40),('A','Apple',1,2),
                 ('12345','Five',1,1))");
    // The user's key is assigned by the database, so it is read back instead of assumed; with a
    // single user in the table the scalar cannot pick the wrong row.
    return d.scalar(R"(SELECT "UID" FROM "Users")").toInt();
}
} // namespace

// parseWeight splits a scan into an item code followed by five weight digits in thousandths, so
// the code is whatever stands before the last five characters.
void TestPosSale::weightBarcodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("quantity");
    // 200012301250 splits into 2000123 and 01250, and 1250 thousandths is 1.25.
    QTest::newRow("1.25 kg") << "200012301250" << true << "2000123" << 1.25;
    QTest::newRow("12.345") << "200012312345" << true << "2000123" << 12.345;
    // Six characters leave one character for the code: A and 00500, which is 0.5.
    QTest::newRow("six characters") << "A00500" << true << "A" << 0.5;
    // With only five characters nothing is left for the code, so the text is refused.
    QTest::newRow("five characters") << "01250" << false << "" << 0.0;
    QTest::newRow("not digits") << "2000123012a0" << false << "" << 0.0;
    // The weight digits are Arabic-Indic digits; they count as digits to Unicode, but the parser
    // refuses them, so only ASCII digits are read.
    QTest::newRow("arabic digits") << QString::fromUtf8("2000123٠١٢٥٠") << false << "" << 0.0;
}

// The parser is static and needs no database; the code and quantity are compared only when it
// succeeds.
void TestPosSale::weightBarcodes()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, code);
    QFETCH(double, quantity);
    QString c;
    double q = 0;
    QCOMPARE(PosSale::parseWeight(text, &c, &q), ok);
    if (ok) {
        QCOMPARE(c, code);
        QCOMPARE(q, quantity);
    }
}

// The expected total is the item's rate times the quantity read from the scan.
void TestPosSale::scans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("total");
    QTest::newRow("item code") << "6281000000014" << true << "Milk" << 1.0 << 3.25;
    // No item has the whole text as its code, so the weight form applies: Cheese per kg at 40
    // times 1.25 gives 50.
    QTest::newRow("weight") << "200012301250" << true << "Cheese per kg" << 1.25 << 50.0;
    // A02000 reads as code A and 2.000, so two apples at 2 make 4.
    QTest::newRow("six characters") << "A02000" << true << "Apple" << 2.0 << 4.0;
    // An exact code wins even when it is as short as five characters; 54321 on the next row
    // matches no code and is too short to be a weight, so it is not found.
    QTest::newRow("five character item") << "12345" << true << "Five" << 1.0 << 1.0;
    QTest::newRow("five characters unknown") << "54321" << false << "" << 0.0 << 0.0;
    QTest::newRow("unknown") << "999999999999" << false << "" << 0.0 << 0.0;
    // Quotes in the scanned text match no item and add no line.
    QTest::newRow("quote") << "x' OR '1'='1" << false << "" << 0.0 << 0.0;
}

// A scan must store exactly one line on the current sale, and it must put the same quantity and
// total in the database that it reports back in Scan.
void TestPosSale::scans()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, text);
    QFETCH(bool, added);
    QFETCH(QString, item);
    QFETCH(double, quantity);
    QFETCH(double, total);
    // Arabic (Egypt) uses a decimal comma and other digits, so a scan that formats or parses
    // numbers through the default locale would go wrong under it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); // decimal comma, other digits
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int uid = setUp(year.data());
    PosSale pos(year.data());
    const PosSale::Scan s = pos.AddItemFromBarCode(text, uid);
    // The locale is restored before the first QCOMPARE, because a failed comparison returns from
    // the slot and would leave Arabic as the default for the tests that follow.
    QLocale::setDefault(saved);
    QCOMPARE(s.status == PosSale::Scan::Added, added);
    const int lines = year.data().scalar(R"(SELECT count(*) FROM "SaleOne")").toInt();
    QCOMPARE(lines, added ? 1 : 0);
    if (!added) {
        // For these rows the only refusal expected is NotFound, never Failed.
        QCOMPARE(s.status, PosSale::Scan::NotFound);
        return;
    }
    QCOMPARE(s.description, item);
    QCOMPARE(s.quantity, quantity);
    QCOMPARE(s.total, total);
    QCOMPARE(year.data().scalar(R"(SELECT "Quantity" FROM "SaleOne")").toDouble(), quantity);
    // The sale has one line here, so its header total must equal that line's total.
    QCOMPARE(year.data()
                 .scalar(R"(SELECT "TotalAmount" FROM "Sales" WHERE "InvID"=?)", {s.invId})
                 .toDouble(),
             total);
    // The new sale belongs to the scanning user and is marked as a cash sale.
    QCOMPARE(year.data().scalar(R"(SELECT "UID" FROM "Sales" WHERE "InvID"=?)", {s.invId}).toInt(),
             uid);
    QVERIFY(
        year.data().scalar(R"(SELECT "Cash" FROM "Sales" WHERE "InvID"=?)", {s.invId}).toBool());
}

// newSale hands back the open sale while it has no lines, instead of adding another empty row to
// Sales.
void TestPosSale::emptySaleIsReused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int uid = setUp(year.data());
    PosSale pos(year.data());
    const int first = pos.newSale(uid);
    QVERIFY(first > 0);
    QCOMPARE(pos.newSale(uid), first);
    QCOMPARE(year.data().scalar(R"(SELECT count(*) FROM "Sales")").toInt(), 1);
    // A single character is too short to be a weight, so A matches the Apple code exactly and its
    // line goes into the sale that is already open.
    QCOMPARE(pos.AddItemFromBarCode("A", uid).invId, first);
    // Once the sale has a line, newSale opens the next invoice, numbered one above the last.
    const int second = pos.newSale(uid);
    QCOMPARE(second, first + 1);
    // a printed sale of a point-of-sale user is closed; the next scan opens one
    pos.closeSale();
    // After closeSale, the second sale is not reused even though it is still empty; the scan opens
    // second + 1.
    QCOMPARE(pos.AddItemFromBarCode("A", uid).invId, second + 1);
}

// The quick keyboard's close drops a sale left without lines, never one
// with a line; its running total counts cash sales from a number on.
void TestPosSale::emptySaleDroppedAndCashTotal()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int uid = setUp(year.data());
    PosSale pos(year.data());
    const int first = pos.AddItemFromBarCode("A", uid).invId; // 2.00
    QVERIFY(first > 0);
    // dropEmptySale returns false and keeps the current sale once that sale has a line.
    QVERIFY(!pos.dropEmptySale());
    QCOMPARE(pos.currentSale(), first);
    const int second = pos.newSale(uid);
    QCOMPARE(pos.AddItemFromBarCode("6281000000014", uid).invId, second); // 3.25
    bool ok = false;
    // With 0 as the start, both sales count: 2.00 + 3.25 = 5.25.
    QCOMPARE(pos.cashSalesTotal(0, &ok), 5.25);
    QVERIFY(ok);
    // The start number is inclusive: from second on, only the milk sale counts, giving 3.25.
    QCOMPARE(pos.cashSalesTotal(second, &ok), 3.25);

    const int empty = pos.newSale(uid);
    QVERIFY(empty > second);
    // The empty sale is deleted and no sale is current afterwards, so only the two sales with
    // lines remain.
    QVERIFY(pos.dropEmptySale());
    QCOMPARE(pos.currentSale(), 0);
    QCOMPARE(year.data().scalar(R"(SELECT count(*) FROM "Sales")").toInt(), 2);
}

// The cash account is an Address row named Cash; a second PosSale on the same database must find
// that row, not create another.
void TestPosSale::cashAccountMadeOnce()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int uid = setUp(d);
    {
        PosSale pos(d);
        const int account = pos.cashAccount();
        QVERIFY(account > 3);
        QCOMPARE(d.scalar(R"(SELECT "AName" FROM "Address" WHERE "ID"=?)", {account}).toString(),
                 QStringLiteral("Cash"));
        pos.newSale(uid);
    }
    PosSale again(d);
    again.cashAccount();
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Address" WHERE "CashOnly")").toInt(), 1);
}

// The new quantity is rounded to the given number of decimals: 2.5555 becomes 2.56 at two decimals
// and 2.556 at three; zero or a negative value is refused and the line keeps its scanned quantity
// of 1.
void TestPosSale::changeQuantity_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("stored");
    QTest::newRow("2.5") << 2.5 << 2 << true << 2.5;
    QTest::newRow("2.5555 at 2 decimals") << 2.5555 << 2 << true << 2.56;
    QTest::newRow("2.5555 at 3 decimals") << 2.5555 << 3 << true << 2.556;
    QTest::newRow("zero") << 0.0 << 2 << false << 1.0;
    QTest::newRow("negative") << -1.0 << 2 << false << 1.0;
}

void TestPosSale::changeQuantity()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(double, quantity);
    QFETCH(int, decimals);
    QFETCH(bool, ok);
    QFETCH(double, stored);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int uid = setUp(year.data());
    // the money decimals of the currency
    const auto restore = qScopeGuard([] { options().resetToDefaults(); });
    options().setNumber(QString::fromLatin1(CurrencyKeys::Parts), decimals);
    PosSale pos(year.data());
    const PosSale::Scan s = pos.AddItemFromBarCode("A", uid);
    QString error;
    // The line is addressed by the lineId that the scan reported.
    QCOMPARE(pos.changeQuantity(s.lineId, quantity, decimals, &error), ok);
    if (!ok)
        QCOMPARE(error, QStringLiteral("Error! Quantity must be >0"));
    QCOMPARE(year.data().scalar(R"(SELECT "Quantity" FROM "SaleOne")").toDouble(), stored);
    // The sale total is the stored quantity times the apple rate of 2, rounded to three decimals:
    // 2.56 gives 5.12, 2.556 gives 5.112, and a refused change leaves 2.0.
    QCOMPARE(pos.total(), qRound(stored * 2 * 1000) / 1000.0);
}

// When the sale total cannot be rewritten, the scan rolls back as a whole and its new line is not
// kept.
void TestPosSale::refusedTotalLeavesNoLine()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int uid = setUp(d);
    PosSale pos(d);
    QCOMPARE(pos.AddItemFromBarCode("A", uid).status, PosSale::Scan::Added);
    // The first sale already exists, so only the update of its total is refused.
    QVERIFY(TestDb::refuseUpdates(d, "Sales"));
    const PosSale::Scan s = pos.AddItemFromBarCode("A", uid);
    QCOMPARE(s.status, PosSale::Scan::Failed);
    QVERIFY(s.error.contains("refused"));
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SaleOne")").toInt(), 1);
    // A depth of 0 shows that the failed scan closed its own transaction instead of leaving it
    // open.
    QCOMPARE(d.transactionDepth(), 0);
    // and the next scan works again once the database takes it
    QVERIFY(TestDb::acceptUpdates(d, "Sales"));
    // The scan after the refusal gives 4.0, two apples, so the refused scan left no hidden line
    // behind.
    QCOMPARE(pos.AddItemFromBarCode("A", uid).total, 4.0);
}

// The first line opens the sale in its own transaction: when the line
// cannot be stored, no empty sale is left behind, and the next scan opens
// the sale afresh.
void TestPosSale::refusedFirstLineLeavesNoSale()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int uid = setUp(d);
    PosSale pos(d);
    QVERIFY(TestDb::refuseUpdates(d, "Sales"));
    const PosSale::Scan refused = pos.AddItemFromBarCode("A", uid);
    QCOMPARE(refused.status, PosSale::Scan::Failed);
    // Neither the sale nor its line survives the refused scan.
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Sales")").toInt(), 0);
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SaleOne")").toInt(), 0);
    QCOMPARE(d.transactionDepth(), 0);
    QVERIFY(TestDb::acceptUpdates(d, "Sales"));
    const PosSale::Scan s = pos.AddItemFromBarCode("A", uid);
    QCOMPARE(s.status, PosSale::Scan::Added);
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Sales")").toInt(), 1);
    // The sale opened by the second scan is the only one, and its total is one apple.
    QCOMPARE(d.scalar(R"(SELECT "InvID" FROM "Sales")").toInt(), s.invId);
    QCOMPARE(d.scalar(R"(SELECT "TotalAmount" FROM "Sales")").toDouble(), 2.0);
    // A further scan goes into the same sale rather than opening another.
    QCOMPARE(pos.AddItemFromBarCode("A", uid).invId, s.invId);
}

// Two connections to one year stand for two terminals; the same user scans on both, turn by turn.
void TestPosSale::twoTerminalsTwoSales()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int uid = setUp(year.data());
    // The second connection opens the same database with the year's parameters, so both PosSale
    // objects see each other's rows.
    TDataFormSQL other;
    QVERIFY(other.OpenDB(year.params()));
    PosSale a(year.data()), b(other);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(a.AddItemFromBarCode("A", uid).status, PosSale::Scan::Added);
        QCOMPARE(b.AddItemFromBarCode("6281000000014", uid).status, PosSale::Scan::Added);
    }
    QVERIFY(a.currentSale() != b.currentSale());
    // Each terminal adds only to its own sale: five apples at 2 make 10 and five milks at 3.25
    // make 16.25.
    QCOMPARE(a.total(), 10.0);
    QCOMPARE(b.total(), 16.25);
    QCOMPARE(year.data()
                 .scalar(R"(SELECT count(*) FROM "SaleOne" WHERE "InvID"=?)", {a.currentSale()})
                 .toInt(),
             5);
}

// Each row sets the scale-label options (on or off, the prefixes, the number of code digits,
// whether the value is grams or a price, and the money decimals) and then checks one scanned
// label.
void TestPosSale::scaleLabels_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("prefixes");
    QTest::addColumn<int>("codeDigits");
    QTest::addColumn<int>("kind"); // 0 grams, 1 price
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("total");
    const int added = PosSale::Scan::Added, notFound = PosSale::Scan::NotFound,
              wrong = PosSale::Scan::WrongCheckDigit;
    // 21 01234 01250 5: item 01234 (stored as 1234), 1250 g
    QTest::newRow("weight in grams")
        << true << "20-29" << 5 << 0 << 2 << "2101234012505" << added << "Cheese" << 1.25 << 50.0;
    // With four code digits the label's code 1234 matches the stored code 1234.
    QTest::newRow("four code digits")
        << true << "21" << 4 << 0 << 2 << "2112340012501" << added << "Cheese" << 1.25 << 50.0;
    // 22 04321 00357 5: 3.57 of ham at 12.99 a kilo: the line is 3.57
    QTest::newRow("price") << true << "20-29" << 5 << 1 << 2 << "2204321003575" << added << "Ham"
                           << 3.57 / 12.99 << 3.57;
    // The value digits are divided by ten to the power of the money decimals: 00375 is 0.375 at
    // three decimals, where two would give 3.75.
    QTest::newRow("price, three decimals") << true << "22" << 5 << 1 << 3 << "2204321003759"
                                           << added << "Ham" << 0.375 / 12.99 << 0.375;
    // The same label as the first row but with a last digit of 6 instead of 5 fails on its check
    // digit.
    QTest::newRow("wrong check digit")
        << true << "20-29" << 5 << 0 << 2 << "2101234012506" << wrong << "" << 0.0 << 0.0;
    // Prefix 25 is outside 21,22; the label is not read as a scale label, and as a plain code it
    // matches nothing.
    QTest::newRow("prefix not configured")
        << true << "21,22" << 5 << 0 << 2 << "2501234012503" << notFound << "" << 0.0 << 0.0;
    // The label itself is read, but its code 09999 is not in CodeTb.
    QTest::newRow("unknown item code")
        << true << "20-29" << 5 << 0 << 2 << "2109999012501" << notFound << "" << 0.0 << 0.0;
    // With the option off, a label that reads on the first row is not found.
    QTest::newRow("option off") << false << "20-29" << 5 << 0 << 2 << "2101234012505" << notFound
                                << "" << 0.0 << 0.0;
    // beside the labels, the item code + five weight digits still reads
    QTest::newRow("five weight digits") << true << "20-29" << 5 << 0 << 2 << "200012301250" << added
                                        << "Cheese per kg" << 1.25 << 50.0;
}

// Cheese is stored as 1234 and Ham as 04321, so a label lookup has to find a code whether or not
// it is stored with its leading zero.
void TestPosSale::scaleLabels()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, on);
    QFETCH(QString, prefixes);
    QFETCH(int, codeDigits);
    QFETCH(int, kind);
    QFETCH(int, parts);
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QString, item);
    QFETCH(double, quantity);
    QFETCH(double, total);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int uid = setUp(d);
    QVERIFY(d.DoSqlNEW(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES
                          ('1234','Cheese',1,40),('04321','Ham',1,12.99))"));
    // The guard resets the options however the slot ends, so the scale settings never reach
    // another test.
    const auto restore = qScopeGuard([] { options().resetToDefaults(); });
    options().setOn(QString::fromLatin1(OptKey::ScaleGs1), on);
    options().setText(QString::fromLatin1(OptKey::ScaleGs1Prefix), prefixes);
    options().setNumber(QString::fromLatin1(OptKey::ScaleGs1CodeDigits), codeDigits);
    options().setNumber(QString::fromLatin1(OptKey::ScaleGs1Kind), kind);
    options().setNumber(QString::fromLatin1(CurrencyKeys::Parts), parts);

    PosSale pos(d);
    const PosSale::Scan s = pos.AddItemFromBarCode(text, uid);
    QCOMPARE(int(s.status), status);
    const int lines = d.scalar(R"(SELECT count(*) FROM "SaleOne")").toInt();
    // A line is stored only when the scan reports Added.
    QCOMPARE(lines, status == PosSale::Scan::Added ? 1 : 0);
    if (status != PosSale::Scan::Added)
        return;
    QCOMPARE(s.description, item);
    QCOMPARE(s.quantity, quantity);
    QCOMPARE(d.scalar(R"(SELECT "Quantity" FROM "SaleOne")").toDouble(), quantity);
    // the sale's stored total is the label's price to the last decimal
    QCOMPARE(s.total, total);
    QCOMPARE(d.scalar(R"(SELECT "TotalAmount" FROM "Sales" WHERE "InvID"=?)", {s.invId}).toDouble(),
             total);
}

// Prefixes come as ranges, comma or semicolon lists, or both, with blanks allowed around each
// part.
void TestPosSale::scalePrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("prefixes");
    QTest::newRow("range") << "20-23" << QList<int>{20, 21, 22, 23};
    QTest::newRow("list") << "21,22" << QList<int>{21, 22};
    QTest::newRow("both, blanks") << " 20 - 21 ; 28 " << QList<int>{20, 21, 28};
    // A reversed range, a word and a three-digit number give no prefix between them.
    QTest::newRow("reversed range and words") << "29-20,abc,123" << QList<int>{};
}

void TestPosSale::scalePrefixes()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, prefixes);
    QCOMPARE(ScaleCode::Rule::parsePrefixes(text), prefixes);
    // the check digit of the labels above
    QCOMPARE(ScaleCode::checkDigit("210123401250"), 5);
    QCOMPARE(ScaleCode::checkDigit("21012340125"), -1);
}

QTEST_GUILESS_MAIN(TestPosSale)
#include "tst_possale.moc"
