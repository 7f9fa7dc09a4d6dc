/*
 * Runs the Claims API against each database engine on a scratch year. A Shop fixture creates
 * items, a user, accounts and one sale and one purchase document. Each test then records claims
 * from document lines or item codes and checks what get, list and saveSteps store or refuse. init
 * pins Clock to kNow and cleanup resets it, so received times and the date rules in checkSteps are
 * measured against one fixed moment. Failures come back as 0 or false with text in lastError, and
 * tests also count Claim rows directly to prove that a refusal wrote nothing.
 */
#include "TestDb.h"

#include "core/data/SqlDialect.h"
#include "core/documents/Documents.h"
#include "core/shell/Clock.h"
#include "core/side/Claims.h"

#include <QtTest>

// Lets ClaimSteps be a column type in stepsRefused_data.
Q_DECLARE_METATYPE(ClaimSteps)

// Warranty claims on both engines: recording from a document line, the
// claims list with and without supplier, the later steps and the refusals.
class TstClaims : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init() { Clock::setNow(kNow); }
    void cleanup() { Clock::reset(); }

    void recordsTheLineAsTyped_data();
    void recordsTheLineAsTyped();
    void recordingTwiceGivesConsecutiveNumbers();
    void purchaseGivesItsSupplier();
    void nothingToRecordFrom();
    void failedInsertIsReported();
    void listedOnceWithOrWithoutSupplier();
    void laterSteps();
    void stepsRefused_data();
    void stepsRefused();
    void refusedUpdateIsReported();

private:
    // Every claim recorded in these tests is received at this moment. Step dates are judged
    // against it, so a date one day earlier is refused.
    static inline const QDateTime kNow{QDate(2026, 3, 14), QTime(10, 20, 30)};
};

namespace {

// A year with two items, a customer and two suppliers, and a sale and a
// purchase document.
struct Shop
{
    explicit Shop(DbEngine engine)
        : year(engine)
    { }

    // Any failed insert or zero ID makes setUp fail. The IDs are checked together at the end, so a
    // single warning shows which ones are missing along with the last database error.
    bool setUp()
    {
        if (!year.ok())
            return false;
        TDataFormSQL &d = year.data();
        if (!d.DoSqlNEW(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate"))"
                        R"( VALUES('PH-1','Phone',1,100),('TV-2','Television',1,300))"))
            return false;
        // Item IDs are assigned by the engine, so they are read back by code.
        phone = d.scalar(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode"='PH-1')").toInt();
        tv = d.scalar(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode"='TV-2')").toInt();
        if (!d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('boss',0))"))
            return false;
        // The user must exist before the documents, because document() puts this user's ID in each
        // header.
        user = d.scalar(R"(SELECT max("UID") FROM "Users")").toInt();
        customer = account(QStringLiteral("Customer A"));
        supplier = account(QStringLiteral("Supplier B"));
        supplier2 = account(QStringLiteral("Supplier C"));
        sale = document(DocKind::Sale, customer);
        purchase = document(DocKind::Purchase, supplier);
        if (!(phone && tv && customer && supplier && supplier2 && sale && purchase)) {
            qWarning() << "shop:" << phone << tv << customer << supplier << supplier2 << sale
                       << purchase << d.lastErrorText();
            return false;
        }
        return true;
    }

    // Returns the new account's ID, taken as the largest Address ID after the insert, or 0 when
    // the insert fails.
    int account(const QString &name)
    {
        TDataFormSQL &d = year.data();
        if (!d.DoSqlNEW(R"(INSERT INTO "Address"("AName") VALUES(?))", {name}))
            return 0;
        return d.scalar(R"(SELECT max("ID") FROM "Address")").toInt();
    }

    // Both documents share invoice number 77 and a date before kNow. setUp treats the returned 0
    // as a failed create.
    int document(DocKind kind, int company)
    {
        DocumentHeader h;
        h.CompanyID = company;
        h.InvoiceNo = 77;
        h.UID = user;
        h.Date1 = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
        return Documents(year.data(), kind).create(h);
    }

    // Adds one line for the item with fixed values 1 and 10. The note is what a claim recorded
    // from the line keeps as its serial number.
    int line(DocKind kind, int invId, int itemId, const QString &note)
    {
        return Documents(year.data(), kind).addLine(invId, itemId, 1, 10, note);
    }

    ScratchYear year;
    int user = 0, phone = 0, tv = 0, customer = 0, supplier = 0, supplier2 = 0, sale = 0,
        purchase = 0;
};

// Collects the claim numbers in list order, so the tests check both which claims appear and their
// order.
QList<int> ids(const QList<ClaimRow> &rows)
{
    QList<int> out;
    for (const ClaimRow &r : rows)
        out << r.id;
    return out;
}

} // namespace

// Quotes, a semicolon and SQL-like text must be stored verbatim. The null QString row checks that
// no note becomes an empty serial.
void TstClaims::recordsTheLineAsTyped_data()
{
    QTest::addColumn<QString>("note");
    QTest::newRow("plain") << QStringLiteral("SN-20931");
    QTest::newRow("quote and semicolon") << QStringLiteral("O'Ne\"il'); DROP --");
    QTest::newRow("arabic") << QString::fromUtf8("رقم ٤٥٦-أ");
    // A line's note holds 25 characters.
    QTest::newRow("longest note") << QString(25, u'9');
    QTest::newRow("empty") << QString();
}

void TstClaims::recordsTheLineAsTyped()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, note);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    const int lineId = shop.line(DocKind::Sale, shop.sale, shop.tv, note);
    QVERIFY(lineId > 0);
    Claims claims(shop.year.data());
    // The first claim in a fresh year is numbered 1, and its item and customer come from the
    // line's item and the sale's account.
    const int id = claims.recordFromLine(DocKind::Sale, shop.sale, lineId);
    QVERIFY2(id == 1, qPrintable(claims.lastError()));

    const ClaimRow row = claims.get(id);
    QCOMPARE(row.id, 1);
    QCOMPARE(row.itemId, shop.tv);
    QCOMPARE(row.itemCode, QStringLiteral("TV-2"));
    QCOMPARE(row.description, QStringLiteral("Television"));
    QCOMPARE(row.customerId, shop.customer);
    QCOMPARE(row.customerName, QStringLiteral("Customer A"));
    QCOMPARE(row.serial, note.isNull() ? QStringLiteral("") : note);
    QCOMPARE(row.received, kNow);
    // Nothing after receiving is set yet: supplier 0 with a null name, invalid dates, and empty
    // optional amounts.
    QCOMPARE(row.supplierId, 0);
    QVERIFY(row.supplierName.isNull());
    QVERIFY(!row.sent.isValid() && !row.cameBack.isValid() && !row.handedBack.isValid());
    QVERIFY(!row.compensation && !row.compensation2 && !row.handedAmount);
    // An empty note is an empty serial number, never a missing one.
    QCOMPARE(shop.year.data().scalar(R"(SELECT count(*) FROM "Claim" WHERE "SNo" IS NULL)").toInt(),
             0);
    QCOMPARE(shop.year.data().scalar(R"(SELECT count(*) FROM "Claim")").toInt(), 1);
}

void TstClaims::recordingTwiceGivesConsecutiveNumbers()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    const int lineId = shop.line(DocKind::Sale, shop.sale, shop.phone, QStringLiteral("IMEI 1"));
    Claims claims(shop.year.data());
    QCOMPARE(claims.recordFromLine(DocKind::Sale, shop.sale, lineId), 1);
    // Moving the clock 5 seconds shows that each recording takes its own received time. Recording
    // the same line twice gives two claims, numbered 1 and 2, with the same serial.
    Clock::setNow(kNow.addSecs(5));
    QCOMPARE(claims.recordFromLine(DocKind::Sale, shop.sale, lineId), 2);
    const QList<ClaimRow> rows = claims.list();
    QCOMPARE(ids(rows), (QList<int>{1, 2}));
    QCOMPARE(rows[0].serial, rows[1].serial);
    QCOMPARE(rows[1].received, kNow.addSecs(5));
}

void TstClaims::purchaseGivesItsSupplier()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    const int lineId =
        shop.line(DocKind::Purchase, shop.purchase, shop.phone, QStringLiteral("P-7"));
    Claims claims(shop.year.data());
    const int id = claims.recordFromLine(DocKind::Purchase, shop.purchase, lineId);
    QVERIFY2(id > 0, qPrintable(claims.lastError()));
    const ClaimRow row = claims.get(id);
    // On a purchase, the document's account, here the supplier, fills the claim's customer fields.
    QCOMPARE(row.customerId, shop.supplier);
    QCOMPARE(row.customerName, QStringLiteral("Supplier B"));
    QCOMPARE(row.itemCode, QStringLiteral("PH-1"));
    QCOMPARE(row.serial, QStringLiteral("P-7"));
}

void TstClaims::nothingToRecordFrom()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    const int lineId = shop.line(DocKind::Sale, shop.sale, shop.phone, QStringLiteral("S"));
    Claims claims(shop.year.data());
    const QString error = QStringLiteral("Error");

    QCOMPARE(claims.record(QStringLiteral("NO-SUCH"), shop.customer, QStringLiteral("S")), 0);
    QCOMPARE(claims.lastError(), error);
    QCOMPARE(claims.record(QString(), shop.customer, QStringLiteral("S")), 0);
    QCOMPARE(claims.lastError(), error);
    QCOMPARE(claims.record(QStringLiteral("PH-1"), 0, QStringLiteral("S")), 0); // no account
    QCOMPARE(claims.lastError(), error);
    QCOMPARE(claims.recordFromLine(DocKind::Sale, 0, lineId), 0); // no document
    QCOMPARE(claims.lastError(), error);
    QCOMPARE(claims.recordFromLine(DocKind::Sale, shop.sale, 0), 0); // no line
    QCOMPARE(claims.lastError(), error);
    QCOMPARE(claims.recordFromLine(DocKind::Sale, shop.purchase + 50, lineId), 0);
    QCOMPARE(claims.lastError(), error);

    // A serial longer than the column is refused, not cut.
    QCOMPARE(claims.record(QStringLiteral("PH-1"), shop.customer, QString(51, u'x')), 0);
    QVERIFY(claims.lastError().contains(QStringLiteral("51")));
    QCOMPARE(shop.year.data().scalar(R"(SELECT count(*) FROM "Claim")").toInt(), 0);
    // Fifty fit, counted in characters.
    const QString fifty = QString(49, u'x') + QString::fromUtf8("😀");
    QVERIFY2(claims.record(QStringLiteral("PH-1"), shop.customer, fifty) == 1,
             qPrintable(claims.lastError()));
    QCOMPARE(claims.get(1).serial, fifty);
}

void TstClaims::failedInsertIsReported()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    TDataFormSQL &d = shop.year.data();
    // Each engine gets a trigger that aborts every insert into Claim with "disk full". SQLite
    // raises the abort inside the trigger, while PostgreSQL needs a plpgsql function created
    // first. record must then return 0 with a message that starts with its own sentence and
    // carries the database text.
    const bool refused = engine == DbEngine::SQLite
        ? d.DoSqlNEW(R"(CREATE TRIGGER "refuse" BEFORE INSERT ON "Claim")"
                     R"( BEGIN SELECT RAISE(ABORT, 'disk full'); END)")
        : d.DoSqlNEW("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE "
                     "EXCEPTION 'disk full'; END $$ LANGUAGE plpgsql")
            && d.DoSqlNEW(R"(CREATE TRIGGER "refuse" BEFORE INSERT ON "Claim")"
                          R"( FOR EACH ROW EXECUTE FUNCTION refuse())");
    QVERIFY2(refused, qPrintable(d.lastErrorText()));
    Claims claims(d);
    QCOMPARE(claims.record(QStringLiteral("PH-1"), shop.customer, QStringLiteral("S")), 0);
    QVERIFY2(claims.lastError().startsWith(QStringLiteral("The claim was not recorded.")),
             qPrintable(claims.lastError()));
    QVERIFY(claims.lastError().contains(QStringLiteral("disk full")));
    QVERIFY(claims.list().isEmpty());
}

void TstClaims::listedOnceWithOrWithoutSupplier()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    Claims claims(shop.year.data());
    // Recording in turn gives numbers 1 to 4, as the loop's compare to i requires.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(claims.record(QStringLiteral("PH-1"), shop.customer, QString::number(i)), i);
    // Claims 1 and 3 went to suppliers; 2 and 4 did not.
    ClaimSteps sent;
    sent.supplierId = shop.supplier;
    sent.sent = kNow.addDays(1);
    QVERIFY2(claims.saveSteps(1, sent), qPrintable(claims.lastError()));
    sent.supplierId = shop.supplier2;
    QVERIFY2(claims.saveSteps(3, sent), qPrintable(claims.lastError()));

    bool ok = false;
    // list must return every claim exactly once and in number order, whether or not a supplier is
    // set. Claims without a supplier have ID 0 and a null name.
    const QList<ClaimRow> rows = claims.list(&ok);
    QVERIFY(ok);
    QCOMPARE(ids(rows), (QList<int>{1, 2, 3, 4})); // by number, each once
    QCOMPARE(rows[0].supplierName, QStringLiteral("Supplier B"));
    QCOMPARE(rows[0].supplierId, shop.supplier);
    QVERIFY(rows[1].supplierName.isNull());
    QCOMPARE(rows[1].supplierId, 0);
    QCOMPARE(rows[2].supplierName, QStringLiteral("Supplier C"));
    QVERIFY(rows[3].supplierName.isNull());
    for (const ClaimRow &r : rows)
        QCOMPARE(r.customerName, QStringLiteral("Customer A"));
}

void TstClaims::laterSteps()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    Claims claims(shop.year.data());
    const int id = claims.record(QStringLiteral("TV-2"), shop.customer, QStringLiteral("TV-77"));
    QVERIFY(id > 0);

    // The report on receiving it alone.
    ClaimSteps s = Claims::stepsOf(claims.get(id));
    s.report = QString::fromUtf8("Screen dead; \"no\" picture — لا صورة");
    QVERIFY2(claims.saveSteps(id, s), qPrintable(claims.lastError()));
    QCOMPARE(claims.get(id).report, s.report);

    // Sent, came back with compensation, handed back.
    s.supplierId = shop.supplier;
    s.sentNoteNo = 12;
    // Midnight on the day received is earlier than kNow's 10:20:30 yet is accepted. Sending is
    // therefore compared by day: the same day passes, the day before is refused.
    s.sent = QDateTime(QDate(2026, 3, 14), QTime(0, 0)); // the same day it came in
    s.cameBack = QDateTime(QDate(2026, 4, 2), QTime(0, 0));
    s.compensation = 45.5;
    // A report of exactly kMemoLength characters is accepted.
    s.backReport = QString(Claims::kMemoLength, u'r');
    s.handedBack = QDateTime(QDate(2026, 4, 3), QTime(0, 0));
    s.handedAmount = 0.0;
    QVERIFY2(claims.saveSteps(id, s), qPrintable(claims.lastError()));
    ClaimRow row = claims.get(id);
    QCOMPARE(row.supplierId, shop.supplier);
    QCOMPARE(row.supplierName, QStringLiteral("Supplier B"));
    QCOMPARE(row.sentNoteNo, 12);
    QCOMPARE(row.sent, s.sent);
    QCOMPARE(row.cameBack, s.cameBack);
    QCOMPARE(row.compensation, std::optional<double>(45.5));
    QCOMPARE(row.backReport, s.backReport);
    QCOMPARE(row.handedBack, s.handedBack);
    QCOMPARE(row.handedAmount, std::optional<double>(0.0)); // zero is an amount, not none
    QVERIFY(!row.compensation2);
    // What the claim came in with stays.
    QCOMPARE(row.serial, QStringLiteral("TV-77"));
    QCOMPARE(row.received, kNow);
    QCOMPARE(row.itemId, shop.tv);

    // Taken back: the supplier step is cleared again.
    s = ClaimSteps{};
    s.report = QStringLiteral("sent by mistake");
    QVERIFY2(claims.saveSteps(id, s), qPrintable(claims.lastError()));
    row = claims.get(id);
    QCOMPARE(row.supplierId, 0);
    QVERIFY(row.supplierName.isNull());
    QCOMPARE(row.sentNoteNo, 0);
    QVERIFY(!row.sent.isValid() && !row.cameBack.isValid() && !row.handedBack.isValid());
    QVERIFY(!row.compensation && !row.handedAmount);
    QVERIFY(row.backReport.isEmpty());
    QCOMPARE(shop.year.data()
                 .scalar(R"(SELECT count(*) FROM "Claim" WHERE "SupplierID" IS NULL)")
                 .toInt(),
             1);
    QCOMPARE(claims.list().size(), 1);

    // A claim that is gone, or a supplier that is gone.
    QVERIFY(!claims.saveSteps(id + 1, s));
    QCOMPARE(claims.lastError(), QStringLiteral("The claim is not in the list any more."));
    s.supplierId = 9999;
    s.sent = kNow;
    QVERIFY(!claims.saveSteps(id, s));
    QCOMPARE(claims.lastError(),
             QStringLiteral("The supplier is not in the address book any more."));
}

// Each row breaks one rule and expects its exact message. The report and supplier report hold at
// most kMemoLength characters, and an emoji counts as one. A send date or note needs a supplier. A
// supplier needs a send date. Coming back needs a send first. Compensation needs a came-back date.
// A handed amount needs a handed-back date. Amounts are never negative, and neither sending nor
// handing back may fall on a day before the claim was recorded.
void TstClaims::stepsRefused_data()
{
    QTest::addColumn<ClaimSteps>("steps");
    QTest::addColumn<QString>("error");
    const QDateTime day(QDate(2026, 3, 20), QTime(0, 0));
    ClaimSteps s;
    s.report = QString(Claims::kMemoLength + 1, u'x');
    QTest::newRow("long report") << s
                                 << "The report has 1001 characters; a report holds at most 1000.";
    s = {};
    s.backReport = QString(Claims::kMemoLength, u'x') + QString::fromUtf8("😀");
    s.supplierId = 1;
    s.sent = day;
    QTest::newRow("long supplier report")
        << s << "The report has 1001 characters; a report holds at most 1000.";
    s = {};
    s.sent = day;
    QTest::newRow("sent without supplier") << s << "Choose the supplier the item was sent to.";
    s = {};
    s.sentNoteNo = 3;
    QTest::newRow("note without supplier") << s << "Choose the supplier the item was sent to.";
    s = {};
    s.supplierId = 1;
    QTest::newRow("supplier without date")
        << s << "Enter the date the item was sent to the supplier.";
    s = {};
    s.cameBack = day;
    QTest::newRow("back before sent")
        << s << "The item cannot come back from a supplier before it was sent to one.";
    s = {};
    s.supplierId = 1;
    s.sent = day;
    s.compensation = 5;
    QTest::newRow("compensation without date")
        << s << "Enter the date the item came back from the supplier.";
    s = {};
    s.handedAmount = 5;
    QTest::newRow("amount without date")
        << s << "Enter the date the item was handed back to the customer.";
    s = {};
    s.handedBack = day;
    s.handedAmount = -1;
    QTest::newRow("negative") << s << "An amount cannot be negative.";
    s = {};
    s.supplierId = 1;
    s.sent = kNow.addDays(-1);
    QTest::newRow("sent before recorded")
        << s << "The item cannot be sent to the supplier before the claim was recorded.";
    // s is not reset here: it keeps supplier 1 and has a valid send date, so only came-back one
    // day before sent breaks a rule.
    s.sent = day;
    s.cameBack = day.addDays(-1);
    QTest::newRow("back before it went")
        << s << "The item cannot come back before it was sent to the supplier.";
    s = {};
    s.handedBack = kNow.addDays(-1);
    QTest::newRow("handed before recorded")
        << s << "The item cannot be handed back before the claim was recorded.";
}

// checkSteps is given kNow as the claim's received time. The claim recorded below was also
// received at kNow, because init pins the clock, so the static check and saveSteps must give the
// same message.
void TstClaims::stepsRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(ClaimSteps, steps);
    QFETCH(QString, error);
    QCOMPARE(Claims::checkSteps(steps, kNow), error);

    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    Claims claims(shop.year.data());
    const int id = claims.record(QStringLiteral("PH-1"), shop.customer, QStringLiteral("S"));
    QVERIFY(id > 0);
    QVERIFY(!claims.saveSteps(id, steps));
    QCOMPARE(claims.lastError(), error);
    // Nothing of the refused steps was stored.
    const ClaimRow row = claims.get(id);
    QVERIFY(row.report.isEmpty() && row.backReport.isEmpty());
    QCOMPARE(row.supplierId, 0);
    QVERIFY(!row.sent.isValid() && !row.cameBack.isValid() && !row.handedBack.isValid());
}

void TstClaims::refusedUpdateIsReported()
{
    QARVEL_FETCH_ENGINE(engine);
    Shop shop(engine);
    QVERIFY2(shop.setUp(), qPrintable(shop.year.error()));
    Claims claims(shop.year.data());
    const int id = claims.record(QStringLiteral("PH-1"), shop.customer, QStringLiteral("S"));
    // With updates to Claim refused, saveSteps must return false, begin its message with its own
    // sentence, and leave the report empty.
    QVERIFY(TestDb::refuseUpdates(shop.year.data(), QStringLiteral("Claim")));
    ClaimSteps s;
    s.report = QStringLiteral("checked");
    QVERIFY(!claims.saveSteps(id, s));
    QVERIFY2(claims.lastError().startsWith(QStringLiteral("The claim was not saved.")),
             qPrintable(claims.lastError()));
    QVERIFY(claims.get(id).report.isEmpty());
}

QTEST_GUILESS_MAIN(TstClaims)
#include "tst_claims.moc"
