// Carrying the balances over again: entries made in the old year after the
// new year was built reach the new year; what the users entered in the new
// year stays; a second carry-over changes nothing; the change mark tells
// when a carry-over is due. The stock carried by the build: serial numbers
// in stock go with it, its value is the old year's to the last unit, and
// negative quantities are carried and listed. The admin command.

#include "AdminRun.h"
#include "SmallShop.h"
#include "TestDb.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/data/OptionsStore.h"
#include "core/data/YearDatabases.h"
#include "core/items/StockChanges.h"
#include "core/items/StoreChk.h"
#include "core/shell/CarryOver.h"
#include "core/shell/Clock.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/Options.h"

#include <QtTest>

namespace {

// The old year of every test; the year built from it is kYear + 1.
constexpr int kYear = 2026;

// Gives the parameters of another year's database with the same prefix: the old database name is
// split, and the name for year is built; all other parameters are kept.
ConnectionParams yearParams(const ConnectionParams &y, int year)
{
    QString prefix;
    YearDatabases::parseName(y.database, &prefix, nullptr);
    ConnectionParams p = y;
    p.database = YearDatabases::databaseName(prefix, year);
    return p;
}

// Drops every listed database when it goes out of scope, so a built new year is removed even when
// a failed QVERIFY returns from the test early.
struct DropAfter
{
    QList<ConnectionParams> params;
    ~DropAfter()
    {
        for (const ConnectionParams &p : std::as_const(params))
            YearDatabases::drop(p);
    }
};

int decimalsOf(TDataFormSQL &data)
{
    // Decimal places for money, taken from this database's money.Parts option, with "2" passed as
    // the fallback; figures are compared as formatted with these decimals.
    return Money::decimalsFor(
        OptionsStore(data).load(QStringLiteral("money.Parts"), QStringLiteral("2")).toInt());
}

// The closing balances of year Y at its last instant.
std::vector<BalanceRow> closingBalances(TDataFormSQL &data, int year)
{
    // Statements are filled up to the last second of the year, then the balances of all accounts
    // are read from them.
    CashBook book(data);
    bool ok = book.fillStatements(false, year, QDateTime(QDate(year, 12, 31), QTime(23, 59, 59)));
    return book.balances(BalanceSide::All, true, QString(), decimalsOf(data), &ok);
}

// Closing cash is the cash query's total at year end plus the opening cash typed in the options,
// rounded to the money decimals; -1 when the query gives no row.
double closingCash(TDataFormSQL &data, int year)
{
    double opening = 0;
    Money::parseTyped(OptionsStore(data).load(QString::fromLatin1(OptKey::FirstCash)), &opening);
    const CashBook::Statement st = CashBook::findCashStatement(data.engine(), QDate(year, 12, 31));
    QSqlQuery q = data.exec(st.sql, st.values);
    return q.next() ? Money::round(q.value(0).toDouble() + opening, decimalsOf(data)) : -1;
}

// item -> quantity of the old year's closing stock (stocked items).
QMap<int, double> closingStock(TDataFormSQL &data)
{
    // recalc runs first so that Store holds the current quantities; service items are left out by
    // the query.
    StoreChk stock(data);
    stock.recalc();
    QMap<int, double> out;
    QSqlQuery s = data.exec(
        QStringLiteral("SELECT s.\"ItemId\", s.\"Quantity\" FROM \"Store\" s JOIN \"CodeTb\" c ON "
                       "c.\"ItemID\" = s.\"ItemId\" WHERE c.\"IsService\" IS NOT TRUE"));
    while (s.next())
        out.insert(s.value(0).toInt(), s.value(1).toDouble());
    return out;
}

// The opening figures of a year as text, without the row keys: what a
// carry-over must give again when nothing changed.
QString openingFigures(TDataFormSQL &data)
{
    QStringList out;
    // Balance rows are written as number, account, amount, text and date, without their row keys,
    // so that two runs can be compared by figures alone.
    QSqlQuery b = data.exec(QStringLiteral("SELECT \"No1\", \"PersonID\", \"Amount\", \"About\", "
                                           "\"Date1\" FROM \"OldDept\" ORDER BY \"No1\""));
    while (b.next())
        out << QStringLiteral("B %1 %2 %3 %4 %5")
                   .arg(b.value(0).toInt())
                   .arg(b.value(1).toInt())
                   .arg(b.value(2).toDouble(), 0, 'f', 2)
                   .arg(b.value(3).toString().trimmed(),
                        data.toDateTime(b.value(4)).toString(Qt::ISODate));
    // Stock rows with the count of their serial numbers, ordered by item and quantity so the text
    // does not depend on insertion order.
    QSqlQuery g = data.exec(
        QStringLiteral("SELECT g.\"ItemId\", g.\"Quantity\", g.\"Rate\", g.\"Note\", (SELECT "
                       "count(*) FROM \"SNoFGood\" s WHERE s.\"SOneID\" = g.\"ID\") FROM "
                       "\"FGood\" g ORDER BY g.\"ItemId\", g.\"Quantity\""));
    while (g.next())
        out << QStringLiteral("G %1 %2 %3 %4 %5")
                   .arg(g.value(0).toInt())
                   .arg(g.value(1).toDouble(), 0, 'f', 3)
                   .arg(g.value(2).toDouble(), 0, 'f', 2)
                   .arg(g.value(3).toString().trimmed())
                   .arg(g.value(4).toInt());
    // The serials themselves, so a changed serial shows even when the count stays the same.
    QSqlQuery s = data.exec(
        QStringLiteral("SELECT g.\"ItemId\", s.\"SNo\" FROM \"SNoFGood\" s JOIN \"FGood\" g ON "
                       "g.\"ID\" = s.\"SOneID\" ORDER BY g.\"ItemId\", s.\"SNo\""));
    while (s.next())
        out << QStringLiteral("S %1 %2").arg(s.value(0).toInt()).arg(s.value(1).toString());
    OptionsStore store(data);
    // The opening cash and opening stock value options end the text.
    out << store.load(QString::fromLatin1(OptKey::FirstCash))
        << store.load(QString::fromLatin1(OptKey::OFGood));
    return out.join(u'\n');
}

// The serials of the opening stock of item.
QStringList openingSerials(TDataFormSQL &data, int itemId)
{
    QStringList out;
    QSqlQuery s = data.exec(
        QStringLiteral("SELECT s.\"SNo\" FROM \"SNoFGood\" s JOIN \"FGood\" g ON g.\"ID\" = "
                       "s.\"SOneID\" WHERE g.\"ItemId\" = ? ORDER BY s.\"SNo\""),
        {itemId});
    while (s.next())
        out << s.value(0).toString();
    return out;
}

// The highest value of the column, taken as the key of the row just inserted.
qint64 lastId(TDataFormSQL &data, const char *table, const char *column)
{
    return data
        .scalar(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"")
                    .arg(QLatin1String(column), QLatin1String(table)))
        .toLongLong();
}

// A document of kind header/lines dated `date` with one line, the line's
// serial numbers in `serialTable`. Returns the line's key (0 on failure).
qint64 addDocument(TDataFormSQL &data, const char *header, const char *lines,
                   const char *serialTable, int account, const QDateTime &date, int item,
                   double quantity, double rate, const QStringList &serials = {})
{
    // Every document names the user who made it.
    if (data.scalar(QStringLiteral("SELECT count(*) FROM \"Users\"")).toInt() == 0)
        data.DoSqlNEW(QStringLiteral("INSERT INTO \"Users\"(\"EID\",\"UName\",\"UKind\") "
                                     "VALUES(1,'clerk',1)"));
    // The lowest user id is taken as the user of the document.
    const int uid = data.scalar(QStringLiteral("SELECT min(\"UID\") FROM \"Users\"")).toInt();
    // The header is on credit (Cash false) and its total is quantity x rate.
    if (!data.DoSqlNEW(
            QStringLiteral("INSERT INTO \"%1\"(\"CompanyID\",\"Date1\",\"Cash\","
                           "\"TotalAmount\",\"UID\") VALUES(?,?,?,?,?)")
                .arg(QLatin1String(header)),
            {account, data.ToSqlDate(date), data.boolValue(false), quantity * rate, uid})) {
        qWarning("%s: %s", header, qPrintable(data.lastErrorText()));
        return 0;
    }
    const qint64 invId = lastId(data, header, "InvID");
    if (!data.DoSqlNEW(QStringLiteral("INSERT INTO \"%1\"(\"InvID\",\"ItemID\",\"Quantity\","
                                      "\"Rate1\") VALUES(?,?,?,?)")
                           .arg(QLatin1String(lines)),
                       {invId, item, quantity, rate})) {
        qWarning("%s: %s", lines, qPrintable(data.lastErrorText()));
        return 0;
    }
    const qint64 lineId = lastId(data, lines, "ID");
    // Each serial is tied to the line by the line's key; a failed insert stops at that serial and
    // returns 0, and the rows already written stay.
    for (const QString &sno : serials)
        if (!data.DoSqlNEW(QStringLiteral("INSERT INTO \"%1\"(\"SOneID\",\"SNo\") VALUES(?,?)")
                               .arg(QLatin1String(serialTable)),
                           {lineId, sno})) {
            qWarning("%s: %s", serialTable, qPrintable(data.lastErrorText()));
            return 0;
        }
    return lineId;
}

// A stocked item (IsService false) whose code is also its description; returns the new ItemID, or
// 0 when the insert fails.
int addItem(TDataFormSQL &data, const QString &code)
{
    if (!data.DoSqlNEW(QStringLiteral("INSERT INTO \"CodeTb\"(\"ItemCode\",\"Description\","
                                      "\"Kind\",\"Rate\",\"NotLes\",\"IsService\") "
                                      "VALUES(?,?,1,1,0,?)"),
                       {code, code, data.boolValue(false)}))
        return 0;
    return int(lastId(data, "CodeTb", "ItemID"));
}

// The lowest account key above 3 that is not skip and not cash-only.
int anyAccount(TDataFormSQL &data, int skip = 0)
{
    return data
        .scalar(QStringLiteral("SELECT min(\"ID\") FROM \"Address\" WHERE \"ID\" > 3 AND \"ID\" "
                               "<> ? AND \"CashOnly\" IS NOT TRUE"),
                {skip})
        .toInt();
}

} // namespace

// Every slot runs for each engine from TestDb::addEngines and drops any new-year database it
// builds.
class TestCarryOver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    // Options are global, so they go back to their defaults before each slot.
    void init()
    {
        Options::instance().resetToDefaults();
        // Before the end of the old year: the new year is built early.
        Clock::setNow(QDateTime(QDate(kYear, 12, 20), QTime(10, 0)));
    }
    void cleanup() { Clock::reset(); }

    void lateEntriesReachTheNewYear();
    void buildCarriesTheStockExactly();
    void buildMoreThanAYearAheadIsRefused();
    void adminCommand();
};

void TestCarryOver::lateEntriesReachTheNewYear()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    // A generated small shop gives the old year balances and stock to carry.
    QVERIFY(SmallShop::generate(y.data(), 30, 12, 300, 40, 7));
    TDataFormSQL &old = y.data();
    const ConnectionParams nextParams = yearParams(y.params(), kYear + 1);
    // The new-year database is dropped at the end of the test, whatever the outcome.
    DropAfter cleanup{{nextParams}};

    // Building the new year also records a carry-over, so right after the build nothing is due and
    // the mark names the old year.
    const NewYearBuild::Result built = NewYearBuild(old).run();
    QVERIFY2(built.ok, qPrintable(NewYearBuild::summary(built).join(u'\n')));
    TDataFormSQL next;
    QVERIFY(next.OpenDB(nextParams));
    {
        const CarryOver::Due due = CarryOver(next).isDue();
        QVERIFY2(due.ok, qPrintable(due.error));
        QVERIFY(!due.due);
        QCOMPARE(due.fromYear, kYear);
        QVERIFY(due.carriedAt.isValid());
    }

    // The users' own entries in the new year: an opening balance and an
    // opening-stock row with a serial number.
    const int userAccount = anyAccount(next);
    const int userItem = addItem(next, QStringLiteral("NEWYEAR-1"));
    QVERIFY(userAccount > 0 && userItem > 0);
    // The user's balance row takes the next free number, above the rows the build wrote.
    const int userNo =
        next.scalar(QStringLiteral("SELECT max(\"No1\") FROM \"OldDept\"")).toInt() + 1;
    QVERIFY(next.DoSqlNEW(QStringLiteral("INSERT INTO \"OldDept\"(\"No1\",\"PersonID\",\"About\","
                                         "\"Amount\",\"Date1\") VALUES(?,?,?,?,?)"),
                          {userNo, userAccount, QStringLiteral("typed in the new year"), -55.5,
                           next.ToSqlDate(QDate(kYear + 1, 1, 5))}));
    QVERIFY(next.DoSqlNEW(QStringLiteral("INSERT INTO \"FGood\"(\"ItemId\",\"Quantity\","
                                         "\"Rate\",\"Note\") VALUES(?,?,?,?)"),
                          {userItem, 2.0, 5.0, QStringLiteral("counted")}));
    // The serial is tied to the FGood row just inserted, found by its highest ID.
    QVERIFY(
        next.DoSqlNEW(QStringLiteral("INSERT INTO \"SNoFGood\"(\"SOneID\",\"SNo\") VALUES(?,?)"),
                      {lastId(next, "FGood", "ID"), QStringLiteral("USER-SN")}));

    // Entered in the old year after the build: a purchase of 31 December
    // with serial numbers, and a payment voucher of that evening.
    const int lateItem =
        old.scalar(QStringLiteral("SELECT min(\"ItemID\") FROM \"CodeTb\" WHERE \"IsService\" IS "
                                  "NOT TRUE"))
            .toInt();
    const int supplier = anyAccount(old);
    const int payee = anyAccount(old, supplier);
    // Stock before the late purchase, so the check below can prove that the purchase added exactly
    // its 7 units.
    const QMap<int, double> stockBefore = closingStock(old);
    QVERIFY(addDocument(old, "InvoiceS", "InvOne", "SNoInv", supplier,
                        QDateTime(QDate(kYear, 12, 31), QTime(17, 0)), lateItem, 7, 3.25,
                        {QStringLiteral("LATE-1"), QStringLiteral("LATE-2")})
            > 0);
    Vouchers pay(old, Vouchers::Kind::Payment);
    VoucherEntry voucher;
    voucher.accountId = payee;
    voucher.amountText = QStringLiteral("123.45");
    voucher.dateText = QStringLiteral("31/12/%1 18:00:00").arg(kYear);
    voucher.about = QStringLiteral("late");
    voucher.debit = true;
    const Vouchers::Outcome saved = pay.save(voucher);
    QVERIFY2(saved.ok, qPrintable(saved.message + pay.lastError()));
    // Pending stock changes are posted after both late entries and before the due check and the
    // closing figures are read.
    StockChanges::post();

    {
        // The late entries changed the old year after it was carried, so a carry-over is now due,
        // and the question shown names the old year.
        const CarryOver::Due due = CarryOver(next).isDue();
        QVERIFY2(due.ok, qPrintable(due.error));
        QVERIFY(due.due);
        QVERIFY(CarryOver::dueQuestion(due, kYear + 1).contains(QString::number(kYear)));
    }

    // The old year's closing figures are read after the late entries and before the carry-over, as
    // the values it must reproduce.
    const std::vector<BalanceRow> balances = closingBalances(old, kYear);
    const QMap<int, double> stock = closingStock(old);
    const double cash = closingCash(old, kYear);
    const int decimals = decimalsOf(old);
    QCOMPARE(stock.value(lateItem), stockBefore.value(lateItem) + 7);

    const CarryOver::Result r = CarryOver(next).run();
    QVERIFY2(r.ok, qPrintable(CarryOver::summary(r).join(u'\n')));
    QCOMPARE(r.fromYear, kYear);
    // One balance row per account that has a closing balance in the old year.
    QCOMPARE(r.accountsCarried, int(balances.size()));
    QCOMPARE(r.openingCash, cash);

    // The carried balances are the old year's closing balances, numbered
    // from 21 around the user's own entry, which stays as it was.
    QSqlQuery ob = next.exec(QStringLiteral(
        "SELECT \"No1\", \"PersonID\", \"Amount\", \"About\" FROM \"OldDept\" ORDER BY \"No1\""));
    size_t i = 0;
    bool userKept = false;
    // Rows come in No1 order; the user's row is recognised by its text and skipped, so the carried
    // rows line up with the balances in their order.
    while (ob.next()) {
        if (ob.value(3).toString().trimmed() == u"typed in the new year") {
            QCOMPARE(ob.value(0).toInt(), userNo);
            QCOMPARE(ob.value(1).toInt(), userAccount);
            QCOMPARE(ob.value(2).toDouble(), -55.5);
            userKept = true;
            continue;
        }
        QVERIFY(i < balances.size());
        QVERIFY(ob.value(0).toInt() >= 21);
        QCOMPARE(ob.value(1).toInt(), balances[i].accountId);
        // A credit balance is carried as a positive amount and a debit balance as a negative one;
        // both sides are formatted with the money decimals so float noise cannot fail the
        // comparison.
        QCOMPARE(Money::format(ob.value(2).toDouble(), decimals),
                 Money::format(balances[i].credit > 0 ? balances[i].credit : -balances[i].debit,
                               decimals));
        ++i;
    }
    QCOMPARE(i, balances.size());
    QVERIFY(userKept);

    // The stock: the old year's closing stock with the late purchase and
    // its serial numbers, beside the user's own row.
    QMap<int, double> carried;
    // The user's own item is left out, so the remaining rows must equal the old year's closing
    // stock item for item.
    QSqlQuery fg = next.exec(
        QStringLiteral("SELECT \"ItemId\", \"Quantity\", \"Note\" FROM \"FGood\" WHERE \"ItemId\" "
                       "<> ?"),
        {userItem});
    while (fg.next())
        carried.insert(fg.value(0).toInt(), fg.value(1).toDouble());
    QCOMPARE(carried, stock);
    QCOMPARE(openingSerials(next, lateItem),
             (QStringList{QStringLiteral("LATE-1"), QStringLiteral("LATE-2")}));
    QCOMPARE(openingSerials(next, userItem), QStringList{QStringLiteral("USER-SN")});
    QCOMPARE(next.scalar(QStringLiteral("SELECT \"Note\" FROM \"FGood\" WHERE \"ItemId\" = ?"),
                         {userItem})
                 .toString()
                 .trimmed(),
             QStringLiteral("counted"));

    OptionsStore store(next);
    QCOMPARE(store.load(QString::fromLatin1(OptKey::FirstCash)), Money::format(cash, decimals));
    // The opening stock value is the user's row, 2 x 5, plus the old year's closing stock value.
    double total = 2 * 5.0;
    {
        StoreChk chk(old);
        QVERIFY(chk.recalc());
        total += chk.totalValue();
    }
    QCOMPARE(store.load(QString::fromLatin1(OptKey::OFGood)), Money::format(total, decimals));

    // Due no more; a second carry-over gives the same figures.
    QVERIFY(!CarryOver(next).isDue().due);
    const QString once = openingFigures(next);
    // A second run with nothing changed must neither duplicate nor renumber rows; comparing the
    // whole text shows it.
    const CarryOver::Result again = CarryOver(next).run();
    QVERIFY(again.ok);
    QCOMPARE(openingFigures(next), once);
}

void TestCarryOver::buildCarriesTheStockExactly()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    TDataFormSQL &old = y.data();
    const ConnectionParams nextParams = yearParams(y.params(), kYear + 1);
    DropAfter cleanup{{nextParams}};
    // The highest account key is the other party of every document in this test.
    const int supplier = old.scalar(QStringLiteral("SELECT max(\"ID\") FROM \"Address\"")).toInt();

    // 300 lines of 1.5 x 0.333 = 0.4995 each: every line's amount is
    // rounded on its own (to 0.500), their sum is 149.85.
    {
        // The 300 rows are inserted in one transaction, committed before the build reads them.
        TTransaction tx(old);
        for (int n = 0; n < 300; ++n) {
            // Codes R000 to R299: three digits, padded with zeros.
            const int item = addItem(old, QStringLiteral("R%1").arg(n, 3, 10, QLatin1Char('0')));
            QVERIFY(item > 0);
            QVERIFY(old.DoSqlNEW(QStringLiteral("INSERT INTO \"FGood\"(\"ItemId\",\"Quantity\","
                                                "\"Rate\") VALUES(?,?,?)"),
                                 {item, 1.5, 0.333}));
        }
        QVERIFY(tx.commit());
    }
    // Serial numbers: three bought, one of them sold, one sold that was
    // never bought.
    const int tracked = addItem(old, QStringLiteral("TRACKED"));
    // SN-A, SN-B and SN-C are bought; the sale below takes SN-B and SN-X, so only SN-A and SN-C
    // stay in stock, and SN-X, never bought, is not carried.
    QVERIFY(addDocument(old, "InvoiceS", "InvOne", "SNoInv", supplier,
                        QDateTime(QDate(kYear, 3, 1), QTime(9, 0)), tracked, 3, 100,
                        {QStringLiteral("SN-A"), QStringLiteral("SN-B"), QStringLiteral("SN-C")})
            > 0);
    QVERIFY(addDocument(old, "Sales", "SaleOne", "SNoSale", supplier,
                        QDateTime(QDate(kYear, 4, 1), QTime(9, 0)), tracked, 2, 150,
                        {QStringLiteral("SN-B"), QStringLiteral("SN-X")})
            > 0);
    // Sold beyond its stock.
    const int short1 = addItem(old, QStringLiteral("SHORT"));
    // An opening stock of 2 and a sale of 5 leave -3, which at its rate of 4 takes 12 off the
    // total.
    QVERIFY(old.DoSqlNEW(QStringLiteral("INSERT INTO \"FGood\"(\"ItemId\",\"Quantity\",\"Rate\") "
                                        "VALUES(?,?,?)"),
                         {short1, 2.0, 4.0}));
    QVERIFY(addDocument(old, "Sales", "SaleOne", "SNoSale", supplier,
                        QDateTime(QDate(kYear, 5, 1), QTime(9, 0)), short1, 5, 6));

    StoreChk stock(old);
    QVERIFY(stock.recalc());
    const double closingValue = stock.totalValue();
    // 300 x 0.4995 + 1 x 100 (the tracked item at its cost) - 3 x 4
    QCOMPARE(Money::format(closingValue, 2), QStringLiteral("237.85"));

    const NewYearBuild::Result r = NewYearBuild(old).run();
    QVERIFY2(r.ok, qPrintable(NewYearBuild::summary(r).join(u'\n')));
    // The build carries the same total to the cent, not the sum of amounts rounded per line, which
    // would give 300 x 0.500 = 150 instead of 149.85.
    QCOMPARE(Money::format(r.stockTotal, 2), QStringLiteral("237.85"));
    QCOMPARE(r.serialsCarried, 2);
    // Negative stock is listed as the item code with its quantity to three decimals.
    QCOMPARE(r.negativeStock, QStringList{QStringLiteral("SHORT (-3.000)")});
    QVERIFY(NewYearBuild::summary(r).join(u'\n').contains(QStringLiteral("SHORT (-3.000)")));

    TDataFormSQL next;
    QVERIFY(next.OpenDB(nextParams));
    QCOMPARE(OptionsStore(next).load(QString::fromLatin1(OptKey::OFGood)),
             QStringLiteral("237.85"));
    QCOMPARE(openingSerials(next, tracked),
             (QStringList{QStringLiteral("SN-A"), QStringLiteral("SN-C")}));
    QCOMPARE(next.scalar(QStringLiteral("SELECT \"Quantity\" FROM \"FGood\" WHERE \"ItemId\" = ?"),
                         {short1})
                 .toDouble(),
             -3.0);
    // The new year's own stock value starts where the old one closed.
    StoreChk opening(next);
    QVERIFY(opening.recalc());
    QCOMPARE(Money::format(opening.totalValue(), 2), QStringLiteral("237.85"));
}

void TestCarryOver::buildMoreThanAYearAheadIsRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    const ConnectionParams nextParams = yearParams(y.params(), kYear + 1);
    DropAfter cleanup{{nextParams}};

    // With the clock more than a year before the year to build, the build is refused, the error
    // names that year, and no database is created.
    Clock::setNow(QDateTime(QDate(kYear - 1, 6, 1), QTime(10, 0)));
    const NewYearBuild::Result r = NewYearBuild(y.data()).run();
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QString::number(kYear + 1)), qPrintable(r.error));
    QVERIFY(!YearDatabases::exists(nextParams));

    // In the year itself, before its last day, it is built (the window
    // warns); on the last day nothing is left to warn about.
    Clock::setNow(QDateTime(QDate(kYear, 12, 30), QTime(10, 0)));
    // isBeforeYearEnd is true the day before the last day of the year and false on the last day.
    QVERIFY(NewYearBuild::isBeforeYearEnd(kYear));
    Clock::setNow(QDateTime(QDate(kYear, 12, 31), QTime(10, 0)));
    QVERIFY(!NewYearBuild::isBeforeYearEnd(kYear));
    // Once the clock is inside the year, the build goes ahead.
    QVERIFY(NewYearBuild(y.data()).run().ok);
}

void TestCarryOver::adminCommand()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    // Generated with a smaller size than in the first test.
    QVERIFY(SmallShop::generate(y.data(), 20, 10, 150, 20, 3));
    const ConnectionParams nextParams = yearParams(y.params(), kYear + 1);
    DropAfter cleanup{{nextParams}};
    QVERIFY(NewYearBuild(y.data()).run().ok);

    const int payee = anyAccount(y.data());
    Vouchers pay(y.data(), Vouchers::Kind::Payment);
    VoucherEntry voucher;
    voucher.accountId = payee;
    voucher.amountText = QStringLiteral("1000.00");
    voucher.dateText = QStringLiteral("31/12/%1 18:00:00").arg(kYear);
    voucher.debit = true;
    QVERIFY(pay.save(voucher).ok);
    const double cash = closingCash(y.data(), kYear);
    const int decimals = decimalsOf(y.data());
    // The year's connection is closed before the admin command runs, so the command opens its own
    // connection.
    y.data().CloseDB();
    QVERIFY(adminConnectTo(engine, y.dataDir()));

    // carry-over is given the new year's database name and carries into it from the year before.
    const AdminRun run = admin(
        {QStringLiteral("--data"), y.dataDir(), QStringLiteral("carry-over"), nextParams.database});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // The output is lines of a label, a tab and a value; none of the generated stock has serials,
    // so serials reads 0.
    QVERIFY2(run.out.contains(QStringLiteral("accounts\t")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("serials\t0")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("cash\t") + Money::format(cash, decimals)),
             qPrintable(run.out));
    {
        TDataFormSQL next;
        QVERIFY(next.OpenDB(nextParams));
        QCOMPARE(OptionsStore(next).load(QString::fromLatin1(OptKey::FirstCash)),
                 Money::format(cash, decimals));
        // The carried balance rows are numbered from 21.
        QCOMPARE(next.scalar(QStringLiteral("SELECT min(\"No1\") FROM \"OldDept\"")).toInt(), 21);
    }

    // A name that is no year database, no argument, and a year without
    // the year before it.
    QCOMPARE(admin({QStringLiteral("--data"), y.dataDir(), QStringLiteral("carry-over"),
                    QStringLiteral("nonsense")})
                 .status,
             2);
    // A missing database name is refused with status 2, like a name that is no year database.
    QCOMPARE(admin({QStringLiteral("--data"), y.dataDir(), QStringLiteral("carry-over")}).status,
             2);
    // The old year has no year before it, so the command fails with status 1 and the error names
    // the missing year.
    const AdminRun first = admin(
        {QStringLiteral("--data"), y.dataDir(), QStringLiteral("carry-over"), y.params().database});
    QCOMPARE(first.status, 1);
    QVERIFY2(first.err.contains(QString::number(kYear - 1)), qPrintable(first.err));
}

QTEST_GUILESS_MAIN(TestCarryOver)
#include "tst_carryover.moc"
