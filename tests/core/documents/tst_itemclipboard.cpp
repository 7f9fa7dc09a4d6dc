// The item clipboard (copy and paste of document lines, across kinds and
// year databases, through .inv files) and the search for an item through
// the documents of a kind.

#include "TestDb.h"

#include "core/data/TextCodec.h"
#include "core/documents/Documents.h"
#include "core/documents/ItemClipboard.h"
#include "core/documents/ItemSearch.h"
#include "core/items/Catalogue.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

class TestItemClipboard : public QObject
{
    Q_OBJECT
private slots:
    // Each test below runs once per engine row that TestDb::addEngines adds.
    void initTestCase_data() { TestDb::addEngines(); }
    void copySaleIntoPurchase();
    void pasteCreatesMissingItemsInTheFirstKind();
    void refusedStatementLeavesTheDocument();
    void files_data();
    void files();
    void fileTextRoundTrips();
    void valuesNoLineHolds_data();
    void valuesNoLineHolds();
    void searchLandsOnTheLatestEarlierDocument();
    void searchFollowsThePurchaseDates();
    void pricePeek();
};

namespace {

// The code has an apostrophe and both texts are Arabic, so quoting, binding and code-page handling
// are all exercised.
const QString kTeaCode = QString::fromUtf8("شاي'1");
const QString kTea = QString::fromUtf8("شاي أخضر");

// IDs of the user, customer and supplier rows that people() inserts.
struct Shop
{
    int user = 0, customer = 0, supplier = 0;
};

// Runs the insert and returns the largest value of col in table, which is the new row's key only
// when keys grow. A failed insert is logged but not returned, so the caller then gets the previous
// maximum, or 0 on an empty table.
int insertId(TDataFormSQL &d, const QString &sql, const QVariantList &values, const QString &table,
             const QString &col)
{
    if (!d.DoSqlNEW(sql, values))
        qWarning() << d.lastErrorText();
    return d.scalar(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"").arg(col, table)).toInt();
}

// The customer name has an apostrophe, so it goes in as a bound value.
Shop people(TDataFormSQL &d)
{
    Shop s;
    s.user =
        insertId(d, R"(INSERT INTO "Users"("UName","UKind") VALUES('boss',0))", {}, "Users", "UID");
    s.customer = insertId(d, R"(INSERT INTO "Address"("AName") VALUES(?))", {"O'Hara Trading"},
                          "Address", "ID");
    s.supplier = insertId(d, R"(INSERT INTO "Address"("AName") VALUES('Supplier One'))", {},
                          "Address", "ID");
    return s;
}

// Puts three items in kind 1, the first ItemKind row of the fresh year. B2 is a service, and its
// flag is passed through boolValue so that each engine gets its own boolean form.
void items(TDataFormSQL &d)
{
    d.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('General'))");
    d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('A1','Soap',1,2.5))");
    d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate","IsService") VALUES('B2','Delivery',1,10,?))",
        {d.boolValue(true)});
    d.DoSqlNEW(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES(?,?,1,4))",
               {kTeaCode, kTea});
}

// Gives 0 when no item has the code.
int itemId(TDataFormSQL &d, const QString &code)
{
    return d.scalar(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode"=?)", {code}).toInt();
}

int itemCount(TDataFormSQL &d)
{
    return d.scalar(R"(SELECT count(*) FROM "CodeTb")").toInt();
}

// An invoiceNo of 0 is passed through unchanged. The time is fixed at 10:00, so only the date sets
// the order among documents.
int newDocument(Documents &docs, int company, int user, const QDate &date = QDate(2026, 5, 1),
                int invoiceNo = 0)
{
    DocumentHeader h;
    h.CompanyID = company;
    h.UID = user;
    h.InvoiceNo = invoiceNo;
    h.Date1 = QDateTime(date, QTime(10, 0));
    return docs.create(h);
}

// A sale of three lines: soap, the delivery service and tea (a code with
// an apostrophe and a note with one).
int threeLineSale(TDataFormSQL &d, const Shop &s)
{
    Documents sales(d, DocKind::Sale);
    const int inv = newDocument(sales, s.customer, s.user);
    // The line amounts are 2 × 2.5 = 5, 1.5 × 10 = 15 and 3 × 4.25 = 12.75, which add up to 32.75.
    // The tea rate of 4.25 is the line's own rate, not the catalogue rate of 4.
    sales.addLine(inv, itemId(d, "A1"), 2, 2.5);
    sales.addLine(inv, itemId(d, "B2"), 1.5, 10, "fast");
    sales.addLine(inv, itemId(d, kTeaCode), 3, 4.25, "O'Brien");
    return inv;
}

// Fields in order: code, description, service flag, quantity, rate, note. The values mirror
// threeLineSale, with each description taken from the catalogue.
QList<ClipLine> expectedSale()
{
    return {{"A1", "Soap", false, 2, 2.5, ""},
            {"B2", "Delivery", true, 1.5, 10, "fast"},
            {kTeaCode, kTea, false, 3, 4.25, "O'Brien"}};
}

} // namespace

void TestItemClipboard::copySaleIntoPurchase()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = people(d);
    items(d);
    const int sale = threeLineSale(d, s);

    // Starts non-empty, so the isEmpty check below shows that copyLines clears the error on
    // success.
    QString error = "stale";
    const QList<ClipLine> copied = ItemClipboard::copyLines(d, DocKind::Sale, sale, false, &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(copied, expectedSale());
    ItemClipboard::setCurrent(copied);
    QCOMPARE(ItemClipboard::current(), copied);

    Documents purchases(d, DocKind::Purchase);
    // A purchase on a later date, with invoice number 77.
    const int purchase = newDocument(purchases, s.supplier, s.user, QDate(2026, 5, 2), 77);
    PasteReport report;
    QVERIFY2(ItemClipboard::paste(d, DocKind::Purchase, purchase, ItemClipboard::current(), false,
                                  &report, &error),
             qPrintable(error));
    QCOMPARE(report.lines, 3);
    // All three codes already exist in this year, so no item is created.
    QVERIFY(report.createdCodes.isEmpty());
    const QList<DocumentLine> lines = purchases.lines(purchase);
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lines[i].ItemCode, copied[i].ItemCode);
        QCOMPARE(lines[i].Quantity, copied[i].Quantity);
        QCOMPARE(lines[i].Rate1, copied[i].Rate1);
        QCOMPARE(lines[i].Note, copied[i].Note);
    }
    // The pasted lines keep the copied rates, so the purchase total matches the sale's 32.75.
    QCOMPARE(purchases.header(purchase)->TotalAmount, 5 + 15 + 12.75);
    QCOMPARE(itemCount(d), 3);

    // Pasting never removes lines: twice doubles them. Nothing pastes nothing.
    QVERIFY(ItemClipboard::paste(d, DocKind::Purchase, purchase, copied, false, &report, &error));
    QCOMPARE(purchases.lines(purchase).size(), 6);
    QCOMPARE(purchases.header(purchase)->TotalAmount, 2 * (5 + 15 + 12.75));
    // An empty list succeeds, reports 0 lines and leaves the six lines alone.
    QVERIFY(ItemClipboard::paste(d, DocKind::Purchase, purchase, {}, false, &report, &error));
    QCOMPARE(report.lines, 0);
    QCOMPARE(purchases.lines(purchase).size(), 6);

    // A document that is not there takes nothing.
    QVERIFY(
        !ItemClipboard::paste(d, DocKind::Purchase, purchase + 5, copied, false, &report, &error));
    // The error names the document ID that was not found.
    QVERIFY(error.contains(QString::number(purchase + 5)));

    // The raw materials of a manufacturing document, and its products.
    Documents ind(d, DocKind::Manufacturing);
    // A manufacturing document with company 0.
    const int job = newDocument(ind, 0, s.user);
    // The boolean argument picks the side. False puts soap among the raw materials; true puts
    // delivery and tea among the products.
    QVERIFY(ItemClipboard::paste(d, DocKind::Manufacturing, job, copied.mid(0, 1), false, nullptr,
                                 &error));
    QVERIFY(
        ItemClipboard::paste(d, DocKind::Manufacturing, job, copied.mid(1), true, nullptr, &error));
    QCOMPARE(ind.lines(job).size(), 1);
    QCOMPARE(ind.lines(job, true).size(), 2);
    // Copying the product side gives back exactly the two product lines, in order.
    QCOMPARE(ItemClipboard::copyLines(d, DocKind::Manufacturing, job, true), copied.mid(1));
}

void TestItemClipboard::pasteCreatesMissingItemsInTheFirstKind()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = people(year.data());
    items(year.data());
    const QList<ClipLine> copied =
        ItemClipboard::copyLines(year.data(), DocKind::Sale, threeLineSale(year.data(), s));

    // Another year database, still without item kinds.
    ScratchYear other(engine, ScratchYear::Content::Template, 2025);
    QVERIFY2(other.ok(), qPrintable(other.error()));
    TDataFormSQL &d = other.data();
    const Shop o = people(d);
    Documents sales(d, DocKind::Sale);
    const int inv = newDocument(sales, o.customer, o.user);
    QString error;
    // B2 and the tea code are unknown here and there is no kind to create them in, so the whole
    // paste is refused.
    QVERIFY(!ItemClipboard::paste(d, DocKind::Sale, inv, copied, false, nullptr, &error));
    QVERIFY2(error.contains("item kind"), qPrintable(error));
    // Neither lines nor items were written.
    QCOMPARE(sales.lines(inv).size(), 0);
    QCOMPARE(itemCount(d), 0);

    // Kinds 2 and 3 remain; the created items go to kind 2.
    for (const char *name : {"Old", "Tools", "Food"})
        QVERIFY(d.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES(?))",
                           {QString::fromLatin1(name)}));
    QVERIFY(d.DoSqlNEW(R"(DELETE FROM "ItemKind" WHERE "ItemKindID"=1)"));
    // A1 already exists here, in kind 3 and with its own description, so it is matched by code and
    // not created.
    QVERIFY(d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind") VALUES('A1','Soap of 2025',3))"));

    PasteReport report;
    QVERIFY2(ItemClipboard::paste(d, DocKind::Sale, inv, copied, false, &report, &error),
             qPrintable(error));
    QCOMPARE(report.lines, 3);
    // Only the two missing codes are created, in the order of the clipboard lines.
    QCOMPARE(report.createdCodes, QStringList({"B2", kTeaCode}));
    QCOMPARE(report.kindId, 2);
    QCOMPARE(report.kindName, QString("Tools"));
    QCOMPARE(itemCount(d), 3);

    Catalogue catalogue(d);
    CatalogueItem delivery, tea, soap;
    QVERIFY(catalogue.item(itemId(d, "B2"), &delivery));
    QCOMPARE(delivery.description, QString("Delivery"));
    // The service flag is carried over from the clipboard line.
    QVERIFY(delivery.isService);
    QCOMPARE(delivery.kind, 2);
    QVERIFY(catalogue.item(itemId(d, kTeaCode), &tea));
    QCOMPARE(tea.description, kTea);
    QVERIFY(!tea.isService);
    QVERIFY(catalogue.item(itemId(d, "A1"), &soap));
    QCOMPARE(soap.description, QString("Soap of 2025"));     // an existing item stays as it is
    QCOMPARE(catalogue.search(QString()).size(), size_t(3)); // all listed with their kind

    const QList<DocumentLine> lines = sales.lines(inv);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[2].ItemCode, kTeaCode);
    QCOMPARE(lines[2].Note, QString("O'Brien"));
    // Rates come from the clipboard, not from this year's catalogue, so the total is again 32.75.
    QCOMPARE(sales.header(inv)->TotalAmount, 5 + 15 + 12.75);
}

void TestItemClipboard::refusedStatementLeavesTheDocument()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = people(d);
    items(d);
    QList<ClipLine> copied = ItemClipboard::copyLines(d, DocKind::Sale, threeLineSale(d, s));
    // An unknown code, so the paste has to create an item before the document can be written.
    copied << ClipLine{"NEW-9", "Created then undone", false, 1, 1, ""};

    Documents sales(d, DocKind::Sale);
    const int inv = newDocument(sales, s.customer, s.user);
    // From here on, updates of the Sales table are refused.
    QVERIFY(TestDb::refuseUpdates(d, "Sales"));
    QString error;
    PasteReport report;
    QVERIFY(!ItemClipboard::paste(d, DocKind::Sale, inv, copied, false, &report, &error));
    QVERIFY2(error.contains("refused"), qPrintable(error));
    // The refused paste reports no lines, even though it had begun writing.
    QCOMPARE(report.lines, 0);
    QCOMPARE(sales.lines(inv).size(), 0);
    QCOMPARE(itemCount(d), 3); // the created item went with the rest
    // No transaction is left open after the rollback.
    QCOMPARE(d.transactionDepth(), 0);

    // Values the tables cannot hold are refused before anything is written.
    QVERIFY(TestDb::acceptUpdates(d, "Sales"));
    QList<ClipLine> bad = copied.mid(0, 1);
    bad << ClipLine{"A1", "", false, 1, 1, QString(26, u'x')};
    QVERIFY(!ItemClipboard::paste(d, DocKind::Sale, inv, bad, false, &report, &error));
    QVERIFY2(error.contains("Line 2"), qPrintable(error));
    bad.last() = ClipLine{"  ", "", false, 1, 1, ""};
    QVERIFY(!ItemClipboard::paste(d, DocKind::Sale, inv, bad, false, &report, &error));
    QVERIFY2(error.contains("Line 2"), qPrintable(error));
    QCOMPARE(sales.lines(inv).size(), 0);
}

void TestItemClipboard::files_data()
{
    // Raw file bytes, then the expected item count, lines left over, and the description and rate
    // of the first item.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("ignored");
    QTest::addColumn<QString>("firstDescription");
    QTest::addColumn<double>("firstRate");

    QStringEncoder cp1256("windows-1256");
    // One item takes six text lines: code, description, service flag, quantity, rate and note.
    const QString arabic =
        QString::fromUtf8("شاي'1\r\nشاي أخضر\r\nFalse\r\n3\r\n4.25\r\nملاحظة\r\n");
    const QByteArray group = "A1\r\nSoap\r\nfalse\r\n2\r\n2.5\r\n\r\n";
    // Thirteen lines make two full groups of six plus a lone C3, which is counted as one ignored
    // line. The second group uses bare LF and an upper-case TRUE.
    QTest::newRow("13 lines: two items")
        << (group + "B2\nDelivery\nTRUE\n1.5\n10\nfast\nC3\n") << 2 << 1 << "Soap" << 2.5;
    // The same Arabic item as Windows-1256 bytes, which must decode to the same description.
    QTest::newRow("cp1256") << QByteArray(cp1256.encode(arabic)) << 1 << 0 << kTea << 4.25;
    QTest::newRow("utf-8") << arabic.toUtf8() << 1 << 0 << kTea << 4.25;
    // A UTF-8 byte-order mark in front of the text.
    QTest::newRow("utf-8 with mark")
        << ("\xEF\xBB\xBF" + arabic.toUtf8()) << 1 << 0 << kTea << 4.25;
    // A decimal comma is read as 2.5. A final note without a line end still completes the group.
    QTest::newRow("decimal comma, no last line end")
        << QByteArray("A1\nSoap\nFalse\n2\n2,5\nnote") << 1 << 0 << "Soap" << 2.5;
    // A single leftover line gives no items and one ignored line.
    QTest::newRow("initial clipboard") << QByteArray("ClipMemo\r\n") << 0 << 1 << "" << 0.0;
    // An empty file reads as an empty list with nothing ignored.
    QTest::newRow("empty") << QByteArray() << 0 << 0 << "" << 0.0;
}

void TestItemClipboard::files()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(int, ignored);
    QFETCH(QString, firstDescription);
    QFETCH(double, firstRate);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = people(d);
    items(d);

    QTemporaryDir dir;
    const QString path = dir.filePath("bill.inv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QString error;
    // Starts at -1, so the comparison shows that readFile always sets the count.
    int left = -1;
    const auto read = ItemClipboard::readFile(path, &error, &left);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->size(), lines);
    QCOMPARE(left, ignored);
    // The ignored-lines message is empty exactly when nothing was ignored.
    QCOMPARE(ItemClipboard::ignoredLinesText(left).isEmpty(), ignored == 0);
    if (lines > 0) {
        QCOMPARE(read->first().Description, firstDescription);
        QCOMPARE(read->first().Rate1, firstRate);
    }

    Documents sales(d, DocKind::Sale);
    const int inv = newDocument(sales, s.customer, s.user);
    // Even zero lines paste without error.
    QVERIFY2(ItemClipboard::paste(d, DocKind::Sale, inv, *read, false, nullptr, &error),
             qPrintable(error));
    QCOMPARE(sales.lines(inv).size(), lines);
}

void TestItemClipboard::fileTextRoundTrips()
{
    QARVEL_FETCH_ENGINE(engine);
    // No database is needed; the test simply runs once per engine row.
    Q_UNUSED(engine);
    QTemporaryDir dir;
    QString error;

    // Arabic is written in the Arabic Windows code page and read back.
    const QString path = dir.filePath("bill.inv");
    QVERIFY2(ItemClipboard::writeFile(path, expectedSale(), &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QStringEncoder cp1256("windows-1256");
    // The expected file is the toText lines joined by CRLF, with a trailing CRLF, encoded in
    // Windows-1256.
    const QString text = ItemClipboard::toText(expectedSale()).join("\r\n") + "\r\n";
    QCOMPARE(bytes, QByteArray(cp1256.encode(text)));
    // Flags are written as False and True, and an empty note as an empty line.
    QVERIFY(bytes.startsWith(
        "A1\r\nSoap\r\nFalse\r\n2\r\n2.5\r\n\r\nB2\r\nDelivery\r\nTrue\r\n1.5\r\n10\r\n"));
    QCOMPARE(ItemClipboard::readFile(path, &error).value_or(QList<ClipLine>()), expectedSale());

    // A text the code page cannot hold is kept, as UTF-8.
    QList<ClipLine> wide = expectedSale();
    // The Chinese character has no Windows-1256 form, yet the text still reads back unchanged.
    wide[0].Description = QString::fromUtf8("茶 شاي");
    QVERIFY(ItemClipboard::writeFile(path, wide, &error));
    QCOMPARE(ItemClipboard::readFile(path, &error).value_or(QList<ClipLine>()), wide);

    // A quantity that is no number is refused with its line.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("A1\nSoap\nFalse\n2\n2.5\n\nB2\nDelivery\nFalse\ntwo\n10\n\n");
    file.close();
    QVERIFY(!ItemClipboard::readFile(path, &error));
    QVERIFY2(error.contains("Line 10") && error.contains("two"), qPrintable(error));

    // A missing file fails with a non-empty error.
    QVERIFY(!ItemClipboard::readFile(dir.filePath("missing.inv"), &error));
    QVERIFY(!error.isEmpty());
}

void TestItemClipboard::valuesNoLineHolds_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("reason"); // empty: the line is pasted
    // A negative quantity alone, like a return, or a negative rate alone, like a deduction, is
    // accepted. Both negative together is not.
    QTest::newRow("return") << "-5"
                            << "3"
                            << "";
    QTest::newRow("deduction") << "1"
                               << "-3"
                               << "";
    QTest::newRow("both negative") << "-5"
                                   << "-3"
                                   << "The quantity and the rate are both negative.";
    // The limits: quantity below 1e12, rate below 1e8, and quantity × rate below 1e12.
    QTest::newRow("quantity 1e308")
        << "1e308"
        << "2"
        << "The quantity is too large: it must stay below 1000000000000.";
    QTest::newRow("rate 1e308") << "1"
                                << "1e308"
                                << "The rate is too large: it must stay below 100000000.";
    // Each value is within its own limit, but 9e11 × 9e4 = 8.1e16 is beyond the amount limit.
    QTest::newRow("amount beyond any total")
        << "900000000000"
        << "90000"
        << "The amount (quantity x rate) is too large: it must stay below 1000000000000.";
    // inf and nan are refused as not numbers.
    QTest::newRow("infinite quantity") << "inf"
                                       << "2"
                                       << "the quantity \"inf\" is not a number.";
    QTest::newRow("nan rate") << "1"
                              << "nan"
                              << "the rate \"nan\" is not a number.";
}

// A file's values are checked with the line they stand on; the document
// keeps its total within what its columns hold.
void TestItemClipboard::valuesNoLineHolds()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, quantity);
    QFETCH(QString, rate);
    QFETCH(QString, reason);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = people(d);
    items(d);
    QTemporaryDir dir;
    const QString path = dir.filePath("bill.inv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second item's quantity stands on line 10, its rate on line 11.
    file.write("A1\r\nSoap\r\nFalse\r\n2\r\n2.5\r\n\r\nB2\r\nDelivery\r\nFalse\r\n"
               + quantity.toLatin1() + "\r\n" + rate.toLatin1() + "\r\nnote\r\n");
    file.close();
    QString error;
    const auto read = ItemClipboard::readFile(path, &error);
    Documents sales(d, DocKind::Sale);
    const int inv = newDocument(sales, s.customer, s.user);
    // A rejected value: the file read fails and names one of the two lines the values stand on.
    if (!reason.isEmpty()) {
        QVERIFY(!read);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY2(error.contains("Line 10") || error.contains("Line 11"), qPrintable(error));

        // Lines made in memory meet the same check before anything is written.
        QList<ClipLine> lines{{"A1", "Soap", false, 2, 2.5, ""},
                              {"B2", "Delivery", false, quantity.toDouble(), rate.toDouble(), ""}};
        QVERIFY(!ItemClipboard::paste(d, DocKind::Sale, inv, lines, false, nullptr, &error));
        QVERIFY2(error.startsWith("Line 2: "), qPrintable(error));
        QCOMPARE(sales.lines(inv).size(), 0);
        // The refused paste leaves the header total at zero.
        QCOMPARE(sales.header(inv)->TotalAmount, 0.0);
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(ItemClipboard::paste(d, DocKind::Sale, inv, *read, false, nullptr, &error),
             qPrintable(error));
    QCOMPARE(sales.lines(inv).size(), 2);
    // For the return row, 2 × 2.5 + (-5 × 3) = 5 - 15 = -10.
    QCOMPARE(sales.header(inv)->TotalAmount, 2 * 2.5 + quantity.toDouble() * rate.toDouble());
}

void TestItemClipboard::searchLandsOnTheLatestEarlierDocument()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = people(d);
    items(d);
    const int soap = itemId(d, "A1"), delivery = itemId(d, "B2");
    Documents sales(d, DocKind::Sale);
    // 1: soap; 2: delivery; 3: soap twice and delivery; 4: delivery; 5: empty
    int inv[6] = {};
    for (int i = 1; i <= 5; ++i)
        inv[i] = newDocument(sales, s.customer, s.user);
    const int first = sales.addLine(inv[1], soap, 1, 2);
    sales.addLine(inv[2], delivery, 1, 10);
    const int third1 = sales.addLine(inv[3], soap, 1, 3);
    sales.addLine(inv[3], delivery, 1, 10);
    const int third2 = sales.addLine(inv[3], soap, 2, 3.5);
    sales.addLine(inv[4], delivery, 1, 10);

    ItemSearch search(d, DocKind::Sale);
    // Sales are listed in the order they were created.
    QCOMPARE(search.order(), QList<int>({inv[1], inv[2], inv[3], inv[4], inv[5]}));
    QCOMPARE(search.matchingLines(inv[3], "A1").size(), 2);

    // start() lands on the latest document holding the code, inv[3], at its first matching line.
    auto hit = search.start("A1");
    QVERIFY(hit);
    QCOMPARE(hit->InvID, inv[3]);
    QCOMPARE(hit->lineId, third1);
    QCOMPARE(hit->Rate1, 3.0);
    // previous() first moves to the next matching line of the same document, then to earlier
    // documents. inv[2] has no soap and is skipped.
    hit = search.previous(hit->InvID, hit->lineId,
                          "A1"); // the next matching line of the same document
    QVERIFY(hit);
    QCOMPARE(hit->InvID, inv[3]);
    QCOMPARE(hit->lineId, third2);
    QCOMPARE(hit->Rate1, 3.5);
    hit = search.previous(hit->InvID, hit->lineId, "A1");
    QVERIFY(hit);
    QCOMPARE(hit->InvID, inv[1]);
    QCOMPARE(hit->lineId, first);
    // Nothing holds soap before inv[1].
    QVERIFY(!search.previous(hit->InvID, hit->lineId, "A1"));

    // From a document without the item: the latest earlier one that has it.
    hit = search.previous(inv[5], 0, "B2");
    QVERIFY(hit);
    QCOMPARE(hit->InvID, inv[4]);
    // inv[5] is empty, so B2's latest holder is inv[4].
    QCOMPARE(search.start("B2")->InvID, inv[4]);

    // No document has it (a code with an apostrophe, bound as a value).
    QVERIFY(!search.start(kTeaCode));
    QVERIFY(!search.previous(inv[5], 0, kTeaCode));
    // Once tea sits on inv[2], start() finds it there.
    sales.addLine(inv[2], itemId(d, kTeaCode), 1, 4);
    QCOMPARE(search.start(kTeaCode)->InvID, inv[2]);
    // A quoted SQL fragment matches nothing, because the code is bound as a value.
    QVERIFY(!search.start("' OR 1=1 --"));
}

void TestItemClipboard::searchFollowsThePurchaseDates()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = people(d);
    items(d);
    Documents purchases(d, DocKind::Purchase);
    // Purchases are listed by date: the second one entered is the older.
    const int late = newDocument(purchases, s.supplier, s.user, QDate(2026, 5, 10), 1);
    const int early = newDocument(purchases, s.supplier, s.user, QDate(2026, 5, 1), 2);
    purchases.addLine(late, itemId(d, "A1"), 1, 2);
    purchases.addLine(early, itemId(d, "A1"), 1, 1.75);

    ItemSearch search(d, DocKind::Purchase);
    // The order follows the dates, so early comes before late even though it was entered second.
    QCOMPARE(search.order(), QList<int>({early, late}));
    auto hit = search.start("A1");
    QVERIFY(hit);
    // start() goes to the latest date, not to the latest entry.
    QCOMPARE(hit->InvID, late);
    hit = search.previous(hit->InvID, hit->lineId, "A1");
    QVERIFY(hit);
    QCOMPARE(hit->InvID, early);
    QCOMPARE(hit->Rate1, 1.75);
    // Nothing is dated before early.
    QVERIFY(!search.previous(early, hit->lineId, "A1"));
}

void TestItemClipboard::pricePeek()
{
    QARVEL_FETCH_ENGINE(engine);
    Q_UNUSED(engine);
    // The two digits 3 and 7 go in front of 12.5 written with 2 decimals, giving "37" and "12.50".
    // Likewise 0 and 8 with 3 decimals give "08" and "12.500".
    QCOMPARE(ItemSearch::pricePeekText(12.5, 2, 3, 7), QString("3712.50"));
    QCOMPARE(ItemSearch::pricePeekText(12.5, 3, 0, 8), QString("0812.500"));
    // When the digits are left out, the text is still two characters in front of "4.25". Over 50
    // calls, each of those two characters is checked to lie between 0 and 8.
    for (int i = 0; i < 50; ++i) {
        const QString text = ItemSearch::pricePeekText(4.25, 2);
        QCOMPARE(text.size(), 6);
        QVERIFY(text.endsWith("4.25"));
        QVERIFY(text[0] >= u'0' && text[0] <= u'8' && text[1] >= u'0' && text[1] <= u'8');
    }
}

QTEST_GUILESS_MAIN(TestItemClipboard)
#include "tst_itemclipboard.moc"
