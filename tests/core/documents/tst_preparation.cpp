/*
 * Tests Preparation against a fresh scratch year on each engine that TestDb::addEngines supplies.
 * Each test fills the year with one user and two items, writes sales and lines straight through
 * SQL, and then drives Preparation's list reads and its four moves. Clock is pinned to fixed
 * times, so stored preparation and delivery times can be compared exactly. init and cleanup put
 * the current and running year back to 2026, and cleanup also resets the clock, so a test that
 * shifts either one cannot leak into the next test or engine row. The helpers read new ids back
 * with max() and look a sale up across all three lists.
 */
#include "TestDb.h"

#include "core/documents/Preparation.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"

#include <QtTest>

// Sales followed through preparation and hand-over, on both engines: the
// three lists with their order and hour window, the moves and their undo,
// two workstations moving the same sale, and a past year that refuses
// every move.
class TstPreparation : public QObject
{
    Q_OBJECT
private slots:
    // Supplies global test data, so QtTest runs every test function once for each engine row added
    // here.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // With CurYear equal to ThisYear the open year counts as the running one;
        // pastYearRefusesEveryMove depends on later moving ThisYear away from CurYear.
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
    }
    void cleanup()
    {
        // The reset is done here rather than at the end of each test because a failing QVERIFY
        // returns early, and a pinned clock or shifted year would otherwise carry into the next
        // row.
        Clock::reset();
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
    }

    void preparedHeadsThePreparedList();
    void waitingOrderAndItems();
    void hourWindowOfWaiting_data();
    void hourWindowOfWaiting();
    void hourWindowOfPreparedAndDelivered();
    void undoEmptiesTheTime();
    void movesThatNoLongerApply();
    void twoWorkstationsMoveTheSameSale();
    void pastYearRefusesEveryMove_data();
    void pastYearRefusesEveryMove();
    void customerOrders();
};

namespace {

// Fixed noon reference that every sale date, start time and pinned clock in this file is offset
// from.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0));

// Ids of the rows that fill() creates, so sales and lines can point at a real user and at real
// items.
struct Shop
{
    int user = 0, soap = 0, oil = 0;
};

// Takes the column's maximum as the id of the row just inserted, which holds only while nothing
// else inserts into that table in between.
int lastId(TDataFormSQL &d, const char *table, const char *column)
{
    return d
        .scalar(QStringLiteral(R"(SELECT max("%1") FROM "%2")")
                    .arg(QLatin1String(column), QLatin1String(table)))
        .toInt();
}

Shop fill(TDataFormSQL &d)
{
    Shop s;
    // A failed insert is only warned about, so a broken schema shows up later as a wrong id or a
    // failed comparison.
    if (!d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('cook',0))"))
        qWarning() << d.lastErrorText();
    s.user = lastId(d, "Users", "UID");
    // The item codes A1 and B2 and the descriptions Soap and Oil are what the item checks below
    // compare against.
    d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('A1','Soap',1,2.5))");
    s.soap = lastId(d, "CodeTb", "ItemID");
    d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('B2','Oil',1,10))");
    s.oil = lastId(d, "CodeTb", "ItemID");
    return s;
}

// Inserts a sale for company 1 that belongs to the shop's user; an invalid start is passed the
// same way and reads back as a sale without a start time.
int addSale(TDataFormSQL &d, const Shop &s, const QDateTime &date, const QDateTime &start,
            const QString &note = {})
{
    if (!d.DoSqlNEW(
            R"(INSERT INTO "Sales"("CompanyID","Date1","StartTime","Note","UID") VALUES(1,?,?,?,?))",
            {d.ToSqlDate(date), d.ToSqlDate(start), note, s.user}))
        qWarning() << d.lastErrorText();
    return lastId(d, "Sales", "InvID");
}

// Adds one line with rate 1; the quantity may be fractional, as 1.5 is in waitingOrderAndItems.
void addLine(TDataFormSQL &d, int invId, int itemId, double quantity, const QString &note = {})
{
    if (!d.DoSqlNEW(
            R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1","Note") VALUES(?,?,?,1,?))",
            {invId, itemId, quantity, note}))
        qWarning() << d.lastErrorText();
}

// Reduces a list to its sale numbers, so order and membership can be checked in one comparison.
QList<int> numbers(const QList<PrepSale> &rows)
{
    QList<int> out;
    for (const PrepSale &r : rows)
        out << r.invId;
    return out;
}

// Used to show that moves change existing sales and never add one.
int saleCount(TDataFormSQL &d)
{
    return d.scalar(R"(SELECT count(*) FROM "Sales")").toInt();
}

// Finds a sale by number in whichever list holds it, giving its flags and times after a move, or a
// default PrepSale when none does; twoWorkstationsMoveTheSameSale relies on it seeing a change
// made through another connection.
PrepSale stored(Preparation &prep, int invId)
{
    bool ok = false;
    for (const QList<PrepSale> &list : {prep.waiting(&ok), prep.prepared(&ok), prep.delivered(&ok)})
        for (const PrepSale &s : list)
            if (s.invId == invId)
                return s;
    return {};
}

} // namespace

void TstPreparation::preparedHeadsThePreparedList()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    const int a = addSale(d, s, kNow, kNow);
    const int b = addSale(d, s, kNow, kNow.addSecs(60));
    const int c = addSale(d, s, kNow, kNow.addSecs(120));
    Preparation prep(d);
    // The three sales start one minute apart, and they wait in start order.
    QCOMPARE(numbers(prep.waiting()), (QList<int>{a, b, c}));

    // b is prepared at +300 s and a at +400 s, so ordering by newest preparation puts a first even
    // though a starts earlier.
    Clock::setNow(kNow.addSecs(300));
    QVERIFY2(prep.markPrepared(b), qPrintable(prep.lastError()));
    Clock::setNow(kNow.addSecs(400));
    QVERIFY2(prep.markPrepared(a), qPrintable(prep.lastError()));
    QCOMPARE(numbers(prep.waiting()), QList<int>{c});
    // the newest preparation first
    QCOMPARE(numbers(prep.prepared()), (QList<int>{a, b}));
    // The stored preparation time is the pinned clock value, 400 s after kNow.
    QCOMPARE(prep.prepared().first().prepTime, kNow.addSecs(400));

    // delivered leaves the prepared list; the delivered list stays ordered
    // by preparation
    Clock::setNow(kNow.addSecs(500));
    QVERIFY(prep.markDelivered(a));
    Clock::setNow(kNow.addSecs(600));
    QVERIFY(prep.markDelivered(b));
    QVERIFY(prep.prepared().isEmpty());
    const QList<PrepSale> done = prep.delivered();
    // a (prepared at +400 s, delivered at +500 s) comes before b (prepared at +300 s, delivered at
    // +600 s), which is the same newest-preparation-first order as the prepared list.
    QCOMPARE(numbers(done), (QList<int>{a, b}));
    QCOMPARE(done.at(1).deliverTime, kNow.addSecs(600));
    QVERIFY(done.at(1).prepared && done.at(1).delivered);
    QCOMPARE(saleCount(d), 3);
}

void TstPreparation::waitingOrderAndItems()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    // due order: a sale without a start time first, then by start time,
    // equal times by number
    const int late = addSale(d, s, kNow, kNow.addSecs(3600), QStringLiteral("late"));
    // The apostrophe in the note checks that text containing a quote is written and read back
    // unchanged.
    const int early = addSale(d, s, kNow, kNow.addSecs(-3600), QStringLiteral("O'Brien"));
    const int same = addSale(d, s, kNow, kNow.addSecs(-3600));
    const int none = addSale(d, s, kNow, QDateTime());
    // Oil's line goes in first, and the items come back in line order rather than by item code, so
    // B2 comes before A1.
    addLine(d, early, s.oil, 2, QStringLiteral("no salt"));
    addLine(d, early, s.soap, 1.5);
    Preparation prep(d);
    bool ok = false;
    const QList<PrepSale> waiting = prep.waiting(&ok);
    QVERIFY2(ok, qPrintable(prep.lastError()));
    QCOMPARE(numbers(waiting), (QList<int>{none, early, same, late}));
    QCOMPARE(waiting.at(1).note, QStringLiteral("O'Brien"));
    QCOMPARE(waiting.at(1).startTime, kNow.addSecs(-3600));
    QCOMPARE(waiting.at(1).date, kNow);
    // The sale without a start time heads the list, and its start reads back as an invalid
    // QDateTime.
    QVERIFY(!waiting.at(0).startTime.isValid());

    const QList<PrepItem> items = prep.itemsOf(early, &ok);
    QVERIFY(ok);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).itemCode, QStringLiteral("B2"));
    QCOMPARE(items.at(0).description, QStringLiteral("Oil"));
    QCOMPARE(items.at(0).quantity, 2.0);
    QCOMPARE(items.at(0).note, QStringLiteral("no salt"));
    QCOMPARE(items.at(1).quantity, 1.5);
    // A sale with no lines gives an empty item list.
    QVERIFY(prep.itemsOf(late).isEmpty());
}

void TstPreparation::hourWindowOfWaiting_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<bool>("listed");
    // The clock is kNow and the window is hours h either side of it. A sale is listed when its
    // date or its start time falls in the window, and the lower bound itself counts as inside.
    const QDateTime yesterday = kNow.addDays(-1);
    // Hours 0 switches the window off, so a sale dated 31 days back with no start time is still
    // listed.
    QTest::newRow("no window") << 0 << yesterday.addDays(-30) << QDateTime() << true;
    QTest::newRow("yesterday, started within the last two hours")
        << 2 << yesterday << kNow.addSecs(-90 * 60) << true;
    QTest::newRow("yesterday, start outside") << 2 << yesterday << kNow.addSecs(-3 * 3600) << false;
    QTest::newRow("yesterday, no start time") << 2 << yesterday << QDateTime() << false;
    // The date alone brings this sale in: it is dated an hour ago but started a day ago.
    QTest::newRow("dated within, start outside")
        << 2 << kNow.addSecs(-3600) << kNow.addDays(-1) << true;
    QTest::newRow("starts within the next two hours")
        << 2 << yesterday << kNow.addSecs(7000) << true;
    QTest::newRow("starts in three hours") << 2 << yesterday << kNow.addSecs(3 * 3600) << false;
    // Exactly two hours back, 10:00, is inside the window; one second earlier is not.
    QTest::newRow("bound itself") << 2 << yesterday << kNow.addSecs(-2 * 3600) << true;
    QTest::newRow("a second past the bound")
        << 2 << yesterday << kNow.addSecs(-2 * 3600 - 1) << false;
    QTest::newRow("window 5") << 5 << yesterday << kNow.addSecs(-4 * 3600) << true;
    QTest::newRow("window 1") << 1 << yesterday << kNow.addSecs(-4 * 3600) << false;
}

void TstPreparation::hourWindowOfWaiting()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, hours);
    QFETCH(QDateTime, date);
    QFETCH(QDateTime, start);
    QFETCH(bool, listed);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    const int sale = addSale(d, s, date, start);
    // The line is needed because customerOrders leaves out sales without lines, as
    // customerOrders() shows.
    addLine(d, sale, s.soap, 1);
    Clock::setNow(kNow);
    Preparation prep(d);
    prep.setHours(hours);
    bool ok = false;
    QCOMPARE(numbers(prep.waiting(&ok)).contains(sale), listed);
    QVERIFY2(ok, qPrintable(prep.lastError()));
    // the customer's orders use the same window
    QCOMPARE(prep.customerOrders(&ok).size(), listed ? 1 : 0);
    QVERIFY2(ok, qPrintable(prep.lastError()));
}

void TstPreparation::hourWindowOfPreparedAndDelivered()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    const QDateTime old = kNow.addDays(-1);
    const int a = addSale(d, s, old, old);
    const int b = addSale(d, s, old, old);
    const int c = addSale(d, s, old, old);
    Preparation prep(d);
    // a prepared yesterday; b prepared yesterday and delivered today; c
    // prepared and delivered yesterday
    Clock::setNow(old);
    // All three sales are prepared with the clock a day back, so their preparation times fall
    // outside a two-hour window.
    QVERIFY(prep.markPrepared(a) && prep.markPrepared(b) && prep.markPrepared(c));
    QVERIFY(prep.markDelivered(c));
    // Only b's delivery time lands inside the window, 30 minutes before kNow.
    Clock::setNow(kNow.addSecs(-1800));
    QVERIFY(prep.markDelivered(b));
    Clock::setNow(kNow);
    prep.setHours(2);
    // In the two-hour window nothing waits and a is not listed as prepared, because everything
    // about a is a day old; delivered lists only b, because of its recent delivery time.
    QVERIFY(prep.waiting().isEmpty());
    QVERIFY(prep.prepared().isEmpty());
    QCOMPARE(numbers(prep.delivered()), QList<int>{b});
    prep.setHours(0);
    QCOMPARE(numbers(prep.prepared()), QList<int>{a});
    QCOMPARE(numbers(prep.delivered()).size(), 2);
    // out of range is held to the limits
    prep.setHours(9);
    QCOMPARE(prep.hours(), Preparation::kMaxHours);
    prep.setHours(-1);
    QCOMPARE(prep.hours(), 0);
    // Hours 0 leaves windowStart invalid, meaning there is no lower bound.
    QVERIFY(!prep.windowStart().isValid());
    prep.setHours(3);
    // With 3 hours the window spans 09:00 to 15:00 around the pinned noon.
    QCOMPARE(prep.windowStart(), kNow.addSecs(-3 * 3600));
    QCOMPARE(prep.windowEnd(), kNow.addSecs(3 * 3600));
}

void TstPreparation::undoEmptiesTheTime()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    const int a = addSale(d, s, kNow, kNow);
    Preparation prep(d);
    Clock::setNow(kNow.addSecs(60));
    QVERIFY(prep.markPrepared(a));
    QCOMPARE(stored(prep, a).prepTime, kNow.addSecs(60));
    // Undoing the preparation must clear the stored time as well as the flag, and it sends the
    // sale back to waiting.
    QVERIFY2(prep.undoPrepared(a), qPrintable(prep.lastError()));
    PrepSale back = stored(prep, a);
    QVERIFY(!back.prepared);
    QVERIFY(!back.prepTime.isValid());
    QCOMPARE(numbers(prep.waiting()), QList<int>{a});
    // Reads the column directly, so the check does not depend on how Preparation reads a cleared
    // time back.
    QVERIFY(d.scalar(R"(SELECT "PrepTime" FROM "Sales" WHERE "InvID" = ?)", {a}).isNull());

    Clock::setNow(kNow.addSecs(120));
    QVERIFY(prep.markPrepared(a));
    QCOMPARE(stored(prep, a).prepTime, kNow.addSecs(120));
    Clock::setNow(kNow.addSecs(180));
    QVERIFY(prep.markDelivered(a));
    QCOMPARE(stored(prep, a).deliverTime, kNow.addSecs(180));
    // Undoing the delivery takes the sale back only to prepared; its preparation time of +120 s is
    // left as it was.
    QVERIFY2(prep.undoDelivered(a), qPrintable(prep.lastError()));
    back = stored(prep, a);
    QVERIFY(back.prepared && !back.delivered);
    QVERIFY(!back.deliverTime.isValid());
    QCOMPARE(back.prepTime, kNow.addSecs(120)); // the preparation stays
    QCOMPARE(numbers(prep.prepared()), QList<int>{a});
    QVERIFY(d.scalar(R"(SELECT "DeleverTime" FROM "Sales" WHERE "InvID" = ?)", {a}).isNull());
}

void TstPreparation::movesThatNoLongerApply()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // Preparation is built before any user, item or sale exists, so moves on numbers 0, 1 and 42
    // all find no sale.
    Preparation prep(d);
    // nothing at all: every move refuses and no sale appears
    for (int invId : {0, 1, 42}) {
        QVERIFY(!prep.markPrepared(invId));
        QVERIFY(!prep.undoPrepared(invId));
        QVERIFY(!prep.markDelivered(invId));
        QVERIFY(!prep.undoDelivered(invId));
    }
    QCOMPARE(saleCount(d), 0);

    const Shop s = fill(d);
    const int a = addSale(d, s, kNow, kNow);
    // a waiting sale cannot be undone or delivered
    QVERIFY(!prep.undoPrepared(a));
    // The refusal message names the sale number.
    QVERIFY(prep.lastError().contains(QString::number(a)));
    QVERIFY(!prep.markDelivered(a));
    QVERIFY(!prep.undoDelivered(a));
    QCOMPARE(numbers(prep.waiting()), QList<int>{a});
    Clock::setNow(kNow.addSecs(60));
    QVERIFY(prep.markPrepared(a));
    // preparing twice keeps the first time
    Clock::setNow(kNow.addSecs(120));
    // A second markPrepared is refused rather than overwriting, so the stored time stays at +60 s
    // and does not become +120 s.
    QVERIFY(!prep.markPrepared(a));
    QVERIFY(!prep.undoDelivered(a));
    QCOMPARE(stored(prep, a).prepTime, kNow.addSecs(60));
    QVERIFY(prep.markDelivered(a));
    // a delivered sale cannot be returned to waiting in one step
    QVERIFY(!prep.undoPrepared(a));
    QVERIFY(!prep.markDelivered(a));
    const PrepSale now = stored(prep, a);
    QVERIFY(now.prepared && now.delivered);
    QCOMPARE(saleCount(d), 1);
}

void TstPreparation::twoWorkstationsMoveTheSameSale()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    const int a = addSale(year.data(), s, kNow, kNow);
    // A second connection to the same year plays the counter workstation, so both Preparation
    // objects read and write the same rows.
    TDataFormSQL other;
    QVERIFY(other.OpenDB(year.params()));
    Preparation kitchen(year.data()), counter(other);
    QCOMPARE(numbers(counter.waiting()), QList<int>{a});
    Clock::setNow(kNow.addSecs(60));
    QVERIFY(kitchen.markPrepared(a));
    Clock::setNow(kNow.addSecs(90));
    // the counter still shows it waiting and presses "Prepared" as well
    QVERIFY(!counter.markPrepared(a));
    QVERIFY(!counter.lastError().isEmpty());
    QCOMPARE(stored(counter, a).prepTime, kNow.addSecs(60));
    // the kitchen undoes while the counter hands it over: one of the two wins
    QVERIFY(counter.markDelivered(a));
    QVERIFY(!kitchen.undoPrepared(a));
    const PrepSale now = stored(kitchen, a);
    QVERIFY(now.prepared && now.delivered);
    other.CloseDB();
}

// The four moves, carried through the test data as int values and cast back with Move(move).
enum class Move { Prepare, Deliver, UndoPrepare, UndoDeliver };

void TstPreparation::pastYearRefusesEveryMove_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("steps"); // moves made first: 0 waiting, 1 prepared, 2 delivered
    QTest::newRow("prepared >>") << int(Move::Prepare) << 0;
    QTest::newRow("delivered >>") << int(Move::Deliver) << 1;
    QTest::newRow("<< undo prepared") << int(Move::UndoPrepare) << 1;
    QTest::newRow("<< undo delivered") << int(Move::UndoDeliver) << 2;
}

void TstPreparation::pastYearRefusesEveryMove()
{
    QFETCH(int, move);
    QFETCH(int, steps);
    QARVEL_FETCH_ENGINE(engine);
    // The scratch year is 2025, one year before kNow's date.
    ScratchYear year(engine, ScratchYear::Content::Template, 2025);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    const int a = addSale(d, s, kNow, kNow);
    Preparation prep(d);
    // Applies one move to sale a and returns its result; the final return only covers values
    // outside the four cases.
    const auto run = [&](Move m) {
        switch (m) {
        case Move::Prepare:
            return prep.markPrepared(a);
        case Move::Deliver:
            return prep.markDelivered(a);
        case Move::UndoPrepare:
            return prep.undoPrepared(a);
        case Move::UndoDeliver:
            return prep.undoDelivered(a);
        }
        return false;
    };
    // brought into place while the year was the current one
    appState().CurYear = appState().ThisYear = 2025;
    // The number of steps sets the starting state: none leaves the sale waiting, one prepares it,
    // and two prepare and then deliver it.
    for (int i = 0; i < steps; ++i)
        QVERIFY2(run(i == 0 ? Move::Prepare : Move::Deliver), qPrintable(prep.lastError()));
    // The log rows written by these setup moves are cleared, so the later LogFile count sees only
    // what the refused move writes.
    QVERIFY(d.DoSqlNEW(R"(DELETE FROM "LogFile")"));
    const PrepSale before = stored(prep, a);

    // a year later the year is read-only
    appState().ThisYear = 2026;
    Clock::setNow(kNow.addSecs(600));
    // With CurYear at 2025 and ThisYear at 2026 the open year is a past one, so the move is
    // refused with ChangeGuard's message and the sale's flags and times stay as they were.
    QVERIFY(!run(Move(move)));
    QCOMPARE(prep.lastError(), ChangeGuard::pastYearMessage());
    const PrepSale after = stored(prep, a);
    QCOMPARE(after.prepared, before.prepared);
    QCOMPARE(after.delivered, before.delivered);
    QCOMPARE(after.prepTime, before.prepTime);
    QCOMPARE(after.deliverTime, before.deliverTime);
    // and no workstation is told of a move that was not made
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "LogFile")").toInt(), 0);

    // the same move in the current year goes through
    appState().ThisYear = 2025;
    // Putting ThisYear back shows that the refusal came from the year alone: the same move from
    // the same state now succeeds.
    QVERIFY2(run(Move(move)), qPrintable(prep.lastError()));
}

void TstPreparation::customerOrders()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    const int a = addSale(d, s, kNow, kNow);
    const int b = addSale(d, s, kNow, kNow.addSecs(-60));
    const int empty = addSale(d, s, kNow, kNow.addSecs(-120));
    const int c = addSale(d, s, kNow, kNow.addSecs(60));
    addLine(d, a, s.soap, 1);
    addLine(d, a, s.oil, 3, QStringLiteral("extra"));
    addLine(d, b, s.oil, 1);
    addLine(d, c, s.soap, 2);
    Preparation prep(d);
    // Only c is prepared, at +10 s; a, b and empty stay waiting.
    Clock::setNow(kNow.addSecs(10));
    QVERIFY(prep.markPrepared(c));
    bool ok = false;
    const QList<PrepOrder> orders = prep.customerOrders(&ok);
    QVERIFY2(ok, qPrintable(prep.lastError()));
    // waiting first by start time, then prepared; a sale without lines is
    // not an order
    QList<int> order;
    for (const PrepOrder &o : orders)
        order << o.sale.invId;
    // empty starts earliest of all, yet it is left out because it has no lines; b starts a minute
    // before a.
    QCOMPARE(order, (QList<int>{b, a, c}));
    QVERIFY(!order.contains(empty));
    // The items of a keep the order of its lines: soap (A1) first, then oil with quantity 3 and
    // the note "extra".
    QCOMPARE(orders.at(1).items.size(), 2);
    QCOMPARE(orders.at(1).items.at(0).itemCode, QStringLiteral("A1"));
    QCOMPARE(orders.at(1).items.at(1).description, QStringLiteral("Oil"));
    QCOMPARE(orders.at(1).items.at(1).quantity, 3.0);
    QCOMPARE(orders.at(1).items.at(1).note, QStringLiteral("extra"));
    QVERIFY(orders.at(2).sale.prepared);
    QCOMPARE(orders.at(2).sale.prepTime, kNow.addSecs(10));
}

// Runs the tests without a GUI application object; the moc include supplies the meta-object for
// the class declared in this .cpp file.
QTEST_GUILESS_MAIN(TstPreparation)
#include "tst_preparation.moc"
