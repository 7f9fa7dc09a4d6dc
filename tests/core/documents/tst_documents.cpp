// Documents of the six kinds: numbering, totals, lines, and that every
// operation is whole or not at all.

#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/documents/Documents.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QSqlQuery>
#include <QtTest>

#include <limits>

// initTestCase_data makes the engines global test data, so each test below runs once per engine
// and reads its engine through QARVEL_FETCH_ENGINE.
class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void numbersStayGapless();
    void supplierNumberUniquePerSupplier();
    void totalsWithDiscountAndCommission_data();
    void totalsWithDiscountAndCommission();
    void totalsStoredAsPrinted_data();
    void totalsStoredAsPrinted();
    void linesStartAtTheRightRate();
    void deletedLastLineNumberIsReused();
    void swapMovesSerialNumbers();
    void refusedTotalLeavesNoLine();
    void valuesNoLineHoldsAreRefused_data();
    void valuesNoLineHoldsAreRefused();
    void deletingADocumentTakesItsSerials();
    void manufacturing();
    void listSearchAndCash();
    void twoWorkstationsEachGetTheirOwn();
};

namespace {

// Row ids that fill returns for the shop's users, addresses and items; each stays 0 until fill
// sets it.
struct Shop
{
    int user = 0, customer = 0, supplier = 0, supplier2 = 0, cashOnly = 0;
    int soap = 0, oil = 0, tea = 0;
};

Shop fill(TDataFormSQL &d)
{
    Shop s;
    // Runs one insert and returns the highest id of the table, which in a fresh scratch year is
    // the row just added; a failed insert is only warned about, so the returned id may then be an
    // older row's.
    auto id = [&](const QString &sql, const QVariantList &v, const QString &table,
                  const QString &col) {
        if (!d.DoSqlNEW(sql, v))
            qWarning() << d.lastErrorText();
        return d.scalar(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"").arg(col, table)).toInt();
    };
    s.user = id(R"(INSERT INTO "Users"("UName","UKind") VALUES('boss',0))", {}, "Users", "UID");
    s.customer = id(R"(INSERT INTO "Address"("AName","Telno1") VALUES(?,?))",
                    {"O'Hara Trading", "555"}, "Address", "ID");
    s.supplier =
        id(R"(INSERT INTO "Address"("AName") VALUES('Supplier One'))", {}, "Address", "ID");
    s.supplier2 =
        id(R"(INSERT INTO "Address"("AName") VALUES('Supplier Two'))", {}, "Address", "ID");
    s.cashOnly =
        id(R"(INSERT INTO "Address"("AName","CashOnly") VALUES('Cash',TRUE))", {}, "Address", "ID");
    // The item inserts below use Kind 1.
    d.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('General'))");
    s.soap = id(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('A1','Soap',1,2.5))",
        {}, "CodeTb", "ItemID");
    s.oil = id(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('B2','Oil',1,10))",
        {}, "CodeTb", "ItemID");
    // The code and description go in as bound values, since the apostrophe in the code would end a
    // quoted SQL literal.
    s.tea = id(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES(?,?,1,4))",
               {QString::fromUtf8("شاي'1"), QString::fromUtf8("شاي")}, "CodeTb", "ItemID");
    return s;
}

// Every document gets the same date; discount is the signed percentage, negative for a discount
// and positive for a commission, as the totals rows use it.
DocumentHeader headerFor(int company, int user, bool cash = true, double discount = 0)
{
    DocumentHeader h;
    h.CompanyID = company;
    h.UID = user;
    h.Cash = cash;
    h.Discount = discount;
    h.Date1 = QDateTime(QDate(2026, 5, 1), QTime(10, 0));
    return h;
}

} // namespace

void TestDocuments::numbersStayGapless()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents sales(year.data(), DocKind::Sale);
    // Sales take the numbers 1 to 10 in order, and only the highest of them may be deleted.
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(sales.create(headerFor(s.customer, s.user)), i);
    for (int i = 1; i <= 9; ++i)
        QVERIFY(!sales.mayDelete(i));
    QVERIFY(sales.mayDelete(10));
    // A line on document 10 shows that removing the document also takes its lines.
    QVERIFY(sales.addItemByCode(10, "A1") > 0);
    QVERIFY(!sales.remove(9));
    QVERIFY2(sales.remove(10), qPrintable(sales.lastErrorText()));
    // The freed number 10 is handed out again, and the new document 10 starts with no lines.
    QCOMPARE(sales.create(headerFor(s.customer, s.user)), 10);
    QVERIFY(sales.lines(10).isEmpty());

    // purchases may be deleted in any order
    Documents purchases(year.data(), DocKind::Purchase);
    DocumentHeader p = headerFor(s.supplier, s.user);
    p.InvoiceNo = 1;
    QCOMPARE(purchases.create(p), 1);
    p.InvoiceNo = 2;
    QCOMPARE(purchases.create(p), 2);
    QVERIFY(purchases.mayDelete(1));
    QVERIFY(purchases.remove(1));
}

void TestDocuments::supplierNumberUniquePerSupplier()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents purchases(year.data(), DocKind::Purchase);
    DocumentHeader p = headerFor(s.supplier, s.user);
    p.InvoiceNo = 4711;
    const int id = purchases.create(p);
    QVERIFY(id > 0);
    // The same supplier number is taken for one supplier only; passing the document's own id
    // leaves it free for that document when edited.
    QVERIFY(purchases.invoiceNoTaken(s.supplier, 4711));
    QVERIFY(!purchases.invoiceNoTaken(s.supplier2, 4711));
    QVERIFY(!purchases.invoiceNoTaken(s.supplier, 4711, id)); // its own number when edited
    QCOMPARE(purchases.header(id)->InvoiceNo, 4711);
    QCOMPARE(purchases.list().first().InvNo, 4711);
}

void TestDocuments::totalsWithDiscountAndCommission_data()
{
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("label");
    // The lines come to 15 * 10 + 20 * 2.5 = 200, so a discount of 10 gives 180 and a commission
    // of 10 gives 220, while zero gives no label.
    QTest::newRow("discount 10") << -10.0 << 180.0 << "Total:200.00\n\rDiscount: 10.00 %";
    QTest::newRow("commission 10") << 10.0 << 220.0 << "Total:200.00\n\rCommition: 10.00 %";
    QTest::newRow("none") << 0.0 << 200.0 << "";
}

void TestDocuments::totalsWithDiscountAndCommission()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(double, discount);
    QFETCH(double, total);
    QFETCH(QString, label);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents sales(year.data(), DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user, false, discount));
    QCOMPARE(sales.header(inv)->TotalAmount, 0.0); // no lines yet
    const int a = sales.addLine(inv, s.oil, 15, 10);
    QVERIFY(sales.addLine(inv, s.soap, 20, 2.5) > 0);
    QCOMPARE(sales.header(inv)->TotalAmount, total);
    QCOMPARE(Documents::discountLabel(total, discount, 2), label);
    // an edited line recomputes the total
    QVERIFY(sales.updateLine(a, 5, 10, "x"));
    QCOMPARE(sales.header(inv)->TotalAmount, total / 2);
    // editing the header keeps the total right
    DocumentHeader h = *sales.header(inv);
    h.Discount = 0;
    QVERIFY(sales.update(h));
    // With the discount gone the stored total is the plain line sum of 100, showing the header
    // update recomputes it.
    QCOMPARE(sales.header(inv)->TotalAmount, 100.0);
}

void TestDocuments::valuesNoLineHoldsAreRefused_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("reason");
    QTest::newRow("quantity 1e308") << 1e308 << 10.0 << ""
                                    << "The quantity is too large: it must stay below "
                                       "1000000000000.";
    QTest::newRow("rate 1e9") << 1.0 << 1e9 << ""
                              << "The rate is too large: it must stay below 100000000.";
    QTest::newRow("infinite rate") << 1.0 << std::numeric_limits<double>::infinity() << ""
                                   << "The rate is not a number.";
    QTest::newRow("both negative") << -5.0 << -3.0 << ""
                                   << "The quantity and the rate are both negative.";
    QTest::newRow("note of 26 characters")
        << 1.0 << 1.0 << QString(26, u'n') << "The note is longer than 25 characters.";
}

// What the grid types reaches the lines only within their columns; the
// document and its total stay as they were.
void TestDocuments::valuesNoLineHoldsAreRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(double, quantity);
    QFETCH(double, rate);
    QFETCH(QString, note);
    QFETCH(QString, reason);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents sales(year.data(), DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user, false, 0));
    const int line = sales.addLine(inv, s.oil, 2, 10);
    QVERIFY(line > 0);
    QString error;
    // updateLine and addLine refuse the same value with the same reason; addLine signals its
    // refusal by returning 0.
    QVERIFY(!sales.updateLine(line, quantity, rate, note, false, &error));
    QCOMPARE(error, reason);
    QCOMPARE(sales.addLine(inv, s.soap, quantity, rate, note, false, &error), 0);
    QCOMPARE(error, reason);
    const QList<DocumentLine> lines = sales.lines(inv);
    // The refused edits left the single line at 2 * 10 and the total at 20.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().Quantity, 2.0);
    QCOMPARE(lines.first().Rate1, 10.0);
    QCOMPARE(sales.header(inv)->TotalAmount, 20.0);
    // A return (negative quantity) stays possible.
    QVERIFY(sales.updateLine(line, -2, 10, {}, false, &error));
    QCOMPARE(sales.header(inv)->TotalAmount, -20.0);
}

void TestDocuments::totalsStoredAsPrinted_data()
{
    // lines as quantity x rate
    QTest::addColumn<QList<QPointF>>("lines");
    QTest::addColumn<double>("discount");
    QTest::addColumn<int>("parts");
    QTest::addColumn<double>("total");
    const QList<QPointF> weighed{{1.25, 3.49}, {1.25, 3.49}, {1.25, 3.49}};
    // 4.3625 is printed 4.36 three times: the total on paper is 13.08
    QTest::newRow("weighed lines, 2 decimals") << weighed << 0.0 << 2 << 13.08;
    // At three decimals each 1.25 * 3.49 = 4.3625 prints as 4.363, and three of them make 13.089.
    QTest::newRow("weighed lines, 3 decimals") << weighed << 0.0 << 3 << 13.089;
    // 108.45 * 1.05 = 113.8725, stored as 113.87; the next row gives 57.85 * 0.925 = 53.51125,
    // stored as 53.51.
    QTest::newRow("commission 5 of 108.45")
        << QList<QPointF>{{1, 100}, {1, 8.45}} << 5.0 << 2 << 113.87;
    QTest::newRow("discount 7.5") << QList<QPointF>{{1, 45.55}, {1, 12.3}} << -7.5 << 2 << 53.51;
    QTest::newRow("discount 7.3 (single precision)")
        << QList<QPointF>{{1, 100}} << -7.3 << 2 << 92.7;
    // a rate is written with the money decimals
    QTest::newRow("rate 2.345 at 2 decimals") << QList<QPointF>{{2, 2.345}} << 0.0 << 2 << 4.7;
    QTest::newRow("rate 2.3454 at 3 decimals") << QList<QPointF>{{2, 2.3454}} << 0.0 << 3 << 4.69;
}

void TestDocuments::totalsStoredAsPrinted()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QList<QPointF>, lines);
    QFETCH(double, discount);
    QFETCH(int, parts);
    QFETCH(double, total);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    options().setNumber(QString::fromLatin1(CurrencyKeys::Parts), parts);
    // The scope guard puts the options back even when a failed QCOMPARE returns early, so the next
    // row and test start from the defaults.
    const auto restore = qScopeGuard([] { options().resetToDefaults(); });
    Documents sales(year.data(), DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user, false, discount));
    for (const QPointF &l : lines)
        QVERIFY(sales.addLine(inv, s.oil, l.x(), l.y()) > 0);
    // Parts of 2 means two money decimals and any other setting three, matching the rows above.
    const int decimals = parts == 2 ? 2 : 3;
    const double stored = sales.header(inv)->TotalAmount;
    QCOMPARE(stored, total);
    // the rates are stored with the money decimals, and the line amounts as
    // printed add up to the total
    double printed = 0;
    for (const DocumentLine &l : sales.lines(inv)) {
        QCOMPARE(l.Rate1, Money::round(l.Rate1, decimals));
        printed += Money::round(l.Amount1, decimals);
    }
    // Only without discount or commission must the printed line amounts add up exactly to the
    // stored total.
    if (discount == 0)
        QCOMPARE(Money::round(printed, decimals), total);
}

void TestDocuments::linesStartAtTheRightRate()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents purchases(year.data(), DocKind::Purchase);
    DocumentHeader p = headerFor(s.supplier, s.user);
    p.InvoiceNo = 1;
    const int inv = purchases.create(p);
    QVERIFY(purchases.addItemByCode(inv, "B2") > 0);
    QVERIFY(purchases.addItemByCode(inv, "B2") > 0);
    const QList<DocumentLine> l = purchases.lines(inv);
    QCOMPARE(l.size(), 2); // twice is two lines
    QCOMPARE(l[0].Quantity, 1.0);
    QCOMPARE(l[0].Rate1, 10.0); // the sale price, the buyer overwrites it
    // An unknown code adds no line and returns 0.
    QCOMPARE(purchases.addItemByCode(inv, "NOPE"), 0);
    // a code with an apostrophe and Arabic letters
    QVERIFY(purchases.addItemByCode(inv, QString::fromUtf8("شاي'1")) > 0);
    // Two oil lines at 10 and one tea line at 4 make 24.
    QCOMPARE(purchases.header(inv)->TotalAmount, 24.0);

    Documents ind(year.data(), DocKind::Manufacturing);
    DocumentHeader m = headerFor(0, s.user);
    const int job = ind.create(m);
    // The true flag adds a product line of the job, which starts at rate 0 rather than at the
    // item's rate.
    QVERIFY(ind.addItemByCode(job, "A1", true) > 0);
    QCOMPARE(ind.lines(job, true).first().Rate1, 0.0);
}

void TestDocuments::deletedLastLineNumberIsReused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents sales(year.data(), DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user));
    sales.addLine(inv, s.soap, 1, 2.5);
    const int last = sales.addLine(inv, s.oil, 2, 10);
    // Deleting the last line brings the total back to the soap line alone, and the next line added
    // gets the deleted line's id.
    QVERIFY(sales.deleteLine(last));
    QCOMPARE(sales.header(inv)->TotalAmount, 2.5);
    QCOMPARE(sales.addLine(inv, s.tea, 1, 4), last);
}

void TestDocuments::swapMovesSerialNumbers()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    Documents sales(d, DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user));
    const int l1 = sales.addLine(inv, s.soap, 1, 2.5);
    const int l2 = sales.addLine(inv, s.oil, 2, 10);
    const int l3 = sales.addLine(inv, s.tea, 3, 4);
    QVERIFY(
        d.DoSqlNEW(R"(INSERT INTO "SNoSale"("SOneID","SNo") VALUES(?,'S-1'),(?,'S-3a'),(?,'S-3b'))",
                   {l1, l3, l3}));
    // The swap exchanges the lines' contents while the ids stay in place, so line l1 now holds the
    // tea line with quantity 3 and the serial numbers follow the contents.
    QVERIFY2(sales.swapLines(l1, l3), qPrintable(sales.lastErrorText()));
    const QList<DocumentLine> l = sales.lines(inv);
    QCOMPARE(l[0].ID, l1);
    QCOMPARE(l[0].ItemCode, QString::fromUtf8("شاي'1"));
    QCOMPARE(l[0].Quantity, 3.0);
    QCOMPARE(l[2].ItemCode, QStringLiteral("A1"));
    QCOMPARE(l[1].ID, l2);
    auto serialsOf = [&](int line) {
        QSqlQuery q =
            d.exec(R"(SELECT "SNo" FROM "SNoSale" WHERE "SOneID"=? ORDER BY "SNo")", {line});
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    QCOMPARE(serialsOf(l1), QStringList({"S-3a", "S-3b"}));
    QCOMPARE(serialsOf(l3), QStringList({"S-1"}));
    // Totals are unchanged by the swap: 2.5 + 2 * 10 + 3 * 4 = 34.5.
    QCOMPARE(sales.header(inv)->TotalAmount, 2.5 + 20 + 12);
}

void TestDocuments::refusedTotalLeavesNoLine()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    Documents sales(d, DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user));
    QVERIFY(sales.addLine(inv, s.soap, 1, 2.5) > 0);
    // The database refuses the total update (as a crash would cut it off).
    QVERIFY(TestDb::refuseUpdates(d, "Sales"));
    QString error;
    QCOMPARE(sales.addLine(inv, s.oil, 1, 10, {}, false, &error), 0);
    QVERIFY(error.contains("refused"));
    // The refused total leaves neither the new line nor an open transaction behind, and the later
    // delete fails the same way with the line kept.
    QCOMPARE(sales.lines(inv).size(), 1);
    QCOMPARE(d.transactionDepth(), 0);
    const int before = sales.lines(inv).first().ID;
    QVERIFY(!sales.deleteLine(before));
    QCOMPARE(sales.lines(inv).size(), 1);
}

void TestDocuments::deletingADocumentTakesItsSerials()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    Documents sales(d, DocKind::Sale);
    const int inv = sales.create(headerFor(s.customer, s.user));
    const int line = sales.addLine(inv, s.soap, 1, 2.5);
    QVERIFY(d.DoSqlNEW(R"(INSERT INTO "SNoSale"("SOneID","SNo") VALUES(?,'X-1'))", {line}));
    QVERIFY2(sales.remove(inv), qPrintable(sales.lastErrorText()));
    // Removing the document takes its serial numbers, lines and header together.
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SNoSale")").toInt(), 0);
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SaleOne")").toInt(), 0);
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Sales")").toInt(), 0);
}

void TestDocuments::manufacturing()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents ind(year.data(), DocKind::Manufacturing);
    DocumentHeader h = headerFor(s.customer, s.user); // the counterpart is ignored
    h.Note = "Mix 'n' pack";
    const int job = ind.create(h);
    QVERIFY(job > 0);
    // The customer passed in the header is replaced, and every job is stored with CompanyID 1.
    QCOMPARE(ind.header(job)->CompanyID, 1);
    QCOMPARE(ind.header(job)->Note, QStringLiteral("Mix 'n' pack"));
    ind.addLine(job, s.soap, 2, 2.5);
    ind.addLine(job, s.oil, 1, 0, {}, true);
    const int out = ind.lines(job, true).first().ID;
    QVERIFY(ind.updateLine(out, 1, 7, {}, true));
    // The stored total counts only the raw material 2 * 2.5 = 5, while productsTotal counts the
    // product line now at 1 * 7.
    QCOMPARE(ind.header(job)->TotalAmount, 5.0); // raw materials only
    QCOMPARE(ind.productsTotal(job), 7.0);
    QCOMPARE(ind.list().size(), 1);
    QCOMPARE(ind.list().first().Note, QStringLiteral("Mix 'n' pack"));
    QVERIFY(ind.remove(job));
    QCOMPARE(year.data().scalar(R"(SELECT count(*) FROM "IndOutTB")").toInt(), 0);
}

void TestDocuments::listSearchAndCash()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    Documents sales(year.data(), DocKind::Sale);
    sales.create(headerFor(s.customer, s.user, true));
    sales.create(headerFor(s.supplier, s.user, false));
    QCOMPARE(sales.list().size(), 2);
    // The name search ignores case and binds the apostrophe, so it finds the O'Hara customer, and
    // the quoting trick in the next search matches nothing.
    QCOMPARE(sales.list("o'hara").size(), 1);
    QCOMPARE(sales.list("o'hara").first().Telno1, QStringLiteral("555"));
    QCOMPARE(sales.list("2").size(), 1); // by number
    QCOMPARE(sales.list("' OR '1'='1").size(), 0);
    // Document 1 was created as cash, and switchCash turns it into credit.
    QVERIFY(sales.switchCash(1));
    QCOMPARE(sales.header(1)->Cash, false);
    QCOMPARE(sales.list().first().UName, QStringLiteral("boss"));
}

void TestDocuments::twoWorkstationsEachGetTheirOwn()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    TDataFormSQL other;
    QVERIFY(other.OpenDB(year.params()));
    Documents mine(year.data(), DocKind::Sale), theirs(other, DocKind::Sale);
    // both open a document inside their own transaction at the same time
    TTransaction txA(year.data());
    const int a = mine.create(headerFor(s.customer, s.user));
    QVERIFY(a > 0);
    QVERIFY(txA.commit());
    TTransaction txB(other);
    const int b = theirs.create(headerFor(s.customer, s.user));
    QVERIFY(b > 0);
    // another sale comes in before B adds its line: B still writes into b
    // (an embedded file takes one writer at a time, a server several)
    if (engine == DbEngine::PostgreSQL)
        QVERIFY(mine.create(headerFor(s.customer, s.user)) > 0);
    QVERIFY(theirs.addLine(b, s.oil, 1, 10) > 0);
    QVERIFY(txB.commit());
    // Each connection got its own number, and B's line went into b, not into a.
    QVERIFY(a != b);
    QCOMPARE(mine.lines(a).size(), 0);
    QCOMPARE(mine.lines(b).size(), 1);
}

QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
