#include "TestDb.h"

#include "core/documents/PrepNotify.h"
#include "core/documents/Preparation.h"
#include "core/shell/AppState.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The news of a printed or moved sale between workstations: the notice
// rows, the timer that finds them on both engines, and the server's
// notification that reaches a second connection at once.
class TstPrepNotify : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
    }

    void oneNoticeRowPerUser();
    void timerFindsTheNotice();
    void serverNotificationArrivesAtOnce();
    void listensAgainAfterReopening();
    void stoppedWatcherStaysQuiet();
    void everyMoveReachesTheOtherWorkstation_data();
    void everyMoveReachesTheOtherWorkstation();
};

namespace {

int addUser(TDataFormSQL &d, const char *name)
{
    if (!d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES(?,0))",
                    {QString::fromLatin1(name)}))
        qWarning() << d.lastErrorText();
    return d.scalar(R"(SELECT max("UID") FROM "Users")").toInt();
}

int notices(TDataFormSQL &d, int uid)
{
    return d
        .scalar(R"(SELECT count(*) FROM "LogFile" WHERE "ver" = 'UPDT' AND "details" = ?)",
                {QString::number(uid)})
        .toInt();
}

} // namespace

void TstPrepNotify::oneNoticeRowPerUser()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const int cook = addUser(d, "cook");
    const int waiter = addUser(d, "waiter");
    const int users = d.scalar(R"(SELECT count(*) FROM "Users")").toInt();
    QVERIFY2(PrepNotify::post(d), qPrintable(d.lastErrorText()));
    QCOMPARE(notices(d, cook), 1);
    QCOMPARE(notices(d, waiter), 1);
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "LogFile")").toInt(), users);
    // news the users have not seen yet: still one row each
    QVERIFY(PrepNotify::post(d));
    QVERIFY(PrepNotify::post(d));
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "LogFile")").toInt(), users);
    // other rows of the table are left alone by the watcher
    QVERIFY(d.DoSqlNEW(R"(INSERT INTO "LogFile"("ver","details") VALUES('NOTE',?))",
                       {QString::number(cook)}));
    PrepWatcher watcher(d);
    watcher.start(cook);
    QVERIFY(watcher.checkNotice());
    QCOMPARE(notices(d, cook), 0);
    QCOMPARE(notices(d, waiter), 1);
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "LogFile" WHERE "ver" = 'NOTE')").toInt(), 1);
}

void TstPrepNotify::timerFindsTheNotice()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int cook = addUser(year.data(), "cook");
    const int waiter = addUser(year.data(), "waiter");
    TDataFormSQL till;
    QVERIFY(till.OpenDB(year.params()));

    PrepWatcher kitchen(year.data());
    QSignalSpy changed(&kitchen, &PrepWatcher::changed);
    QVERIFY(!kitchen.timer()->isActive()); // nobody logged in
    kitchen.start(cook);
    QCOMPARE(kitchen.timer()->objectName(), QStringLiteral("PrepUpdateTimer"));
    QCOMPARE(kitchen.timer()->interval(), PrepWatcher::kInterval);
    QVERIFY(kitchen.timer()->isActive());
    QCOMPARE(kitchen.isListening(), engine == DbEngine::PostgreSQL);
    // the automatic administrator has no notice row to look for
    PrepWatcher admin(year.data());
    admin.start(0);
    QVERIFY(admin.isWatching());
    QVERIFY(!admin.timer()->isActive());
    // no news, no refresh
    QVERIFY(!kitchen.checkNotice());
    QCOMPARE(changed.size(), 0);

    // the timer alone brings the news (sped up here)
    kitchen.stop();
    QVERIFY(!kitchen.timer()->isActive());
    QVERIFY(PrepNotify::post(till));
    kitchen.start(cook);
    kitchen.timer()->setInterval(20);
    QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 2000);
    QCOMPARE(notices(year.data(), cook), 0);
    QCOMPARE(notices(year.data(), waiter), 1);
    // taken once: the next rounds find nothing more
    QTest::qWait(100);
    QCOMPARE(changed.size(), 1);
    till.CloseDB();
}

void TstPrepNotify::serverNotificationArrivesAtOnce()
{
    QARVEL_FETCH_ENGINE(engine);
    if (engine != DbEngine::PostgreSQL)
        QSKIP("notifications come from a server");
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int cook = addUser(year.data(), "cook");
    TDataFormSQL till;
    QVERIFY(till.OpenDB(year.params()));

    PrepWatcher kitchen(year.data());
    kitchen.start(cook);
    QVERIFY(kitchen.isListening());
    QSignalSpy changed(&kitchen, &PrepWatcher::changed);
    // a sale printed at the till, inside its transaction
    {
        TTransaction tx(till);
        QVERIFY(PrepNotify::post(till));
        QVERIFY(!changed.wait(300)); // nothing before the commit
        QVERIFY(tx.commit());
    }
    QVERIFY(changed.wait(1000));
    QCOMPARE(changed.size(), 1);
    // the notice row went with it, so the timer does not bring it again
    QCOMPARE(notices(year.data(), cook), 0);
    QVERIFY(!kitchen.checkNotice());

    // a second print, a second refresh; the automatic administrator (no
    // user row, no notice row) hears it too
    PrepWatcher admin(year.data());
    admin.start(0);
    QVERIFY(admin.isWatching() && admin.isListening());
    QVERIFY(!admin.timer()->isActive());
    QSignalSpy adminChanged(&admin, &PrepWatcher::changed);
    QVERIFY(PrepNotify::post(till));
    QVERIFY(changed.wait(1000));
    QCOMPARE(changed.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(adminChanged.size(), 1, 1000);
    till.CloseDB();
}

void TstPrepNotify::listensAgainAfterReopening()
{
    QARVEL_FETCH_ENGINE(engine);
    if (engine != DbEngine::PostgreSQL)
        QSKIP("notifications come from a server");
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int cook = addUser(year.data(), "cook");
    PrepWatcher kitchen(year.data());
    kitchen.start(cook);
    QVERIFY(kitchen.isListening());
    // a change of year closes the connection and opens another
    QVERIFY(year.reopen());
    QVERIFY(kitchen.isListening());
    TDataFormSQL till;
    QVERIFY(till.OpenDB(year.params()));
    QSignalSpy changed(&kitchen, &PrepWatcher::changed);
    QVERIFY(PrepNotify::post(till));
    QVERIFY(changed.wait(1000));
    till.CloseDB();
}

void TstPrepNotify::stoppedWatcherStaysQuiet()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int cook = addUser(year.data(), "cook");
    TDataFormSQL till;
    QVERIFY(till.OpenDB(year.params()));
    PrepWatcher kitchen(year.data());
    kitchen.start(cook);
    kitchen.stop(); // logged out
    QVERIFY(!kitchen.isListening());
    QSignalSpy changed(&kitchen, &PrepWatcher::changed);
    QVERIFY(PrepNotify::post(till));
    QTest::qWait(engine == DbEngine::PostgreSQL ? 500 : 50);
    QVERIFY(!kitchen.checkNotice());
    QCOMPARE(changed.size(), 0);
    // the news waits for the next login
    QCOMPARE(notices(year.data(), cook), 1);
    kitchen.start(cook);
    QVERIFY(kitchen.checkNotice());
    QCOMPARE(changed.size(), 1);
    till.CloseDB();
}

void TstPrepNotify::everyMoveReachesTheOtherWorkstation_data()
{
    QTest::addColumn<int>("steps"); // moves made before: prepared, delivered, ...
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("prepared >>") << 1 << true << false;
    QTest::newRow("delivered >>") << 2 << true << true;
    QTest::newRow("<< undo delivered") << 3 << true << false;
    QTest::newRow("<< undo prepared") << 4 << false << false;
}

// The counter moves a sale on its own connection; the kitchen's watcher
// hears of it (the notice row on both engines, the server's notification
// on PostgreSQL) and the kitchen then reads the sale where it now is.
void TstPrepNotify::everyMoveReachesTheOtherWorkstation()
{
    QFETCH(int, steps);
    QFETCH(bool, prepared);
    QFETCH(bool, delivered);
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &kitchenData = year.data();
    const int cook = addUser(kitchenData, "cook");
    const int waiter = addUser(kitchenData, "waiter");
    QVERIFY(kitchenData.DoSqlNEW(
        R"(INSERT INTO "Sales"("CompanyID","Date1","UID") VALUES(1,?,?))",
        {kitchenData.ToSqlDate(QDateTime(QDate(2026, 6, 15), QTime(12, 0))), waiter}));
    const int sale = kitchenData.scalar(R"(SELECT max("InvID") FROM "Sales")").toInt();
    TDataFormSQL counterData;
    QVERIFY(counterData.OpenDB(year.params()));
    Preparation counter(counterData), kitchen(kitchenData);
    const auto move = [&](int step) {
        switch (step) {
        case 1:
            return counter.markPrepared(sale);
        case 2:
            return counter.markDelivered(sale);
        case 3:
            return counter.undoDelivered(sale);
        default:
            return counter.undoPrepared(sale);
        }
    };
    for (int step = 1; step < steps; ++step)
        QVERIFY2(move(step), qPrintable(counter.lastError()));

    PrepWatcher watcher(kitchenData);
    watcher.start(cook);
    QVERIFY(kitchenData.DoSqlNEW(R"(DELETE FROM "LogFile")"));
    QSignalSpy changed(&watcher, &PrepWatcher::changed);
    QVERIFY2(move(steps), qPrintable(counter.lastError()));
    if (engine == DbEngine::PostgreSQL) {
        QVERIFY(changed.wait(1000)); // at once
        QCOMPARE(notices(kitchenData, cook), 0);
    } else {
        QCOMPARE(notices(kitchenData, cook), 1);
        QVERIFY(watcher.checkNotice()); // the timer's next round
    }
    QCOMPARE(changed.size(), 1);
    QCOMPARE(notices(kitchenData, waiter), 1);
    const QList<PrepSale> list =
        delivered ? kitchen.delivered() : (prepared ? kitchen.prepared() : kitchen.waiting());
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().invId, sale);

    // the same move again changes nothing and tells nobody
    QVERIFY(kitchenData.DoSqlNEW(R"(DELETE FROM "LogFile")"));
    QVERIFY(!move(steps));
    QTest::qWait(engine == DbEngine::PostgreSQL ? 300 : 0);
    QCOMPARE(kitchenData.scalar(R"(SELECT count(*) FROM "LogFile")").toInt(), 0);
    QVERIFY(!watcher.checkNotice());
    QCOMPARE(changed.size(), 1);
    counterData.CloseDB();
}

QTEST_GUILESS_MAIN(TstPrepNotify)
#include "tst_prepnotify.moc"
