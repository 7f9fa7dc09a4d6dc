// The preparation page: a sale moved through the three lists by its
// buttons, the items of the selected waiting sale, the undo moves behind
// the change guard, the hour window, a sale moved meanwhile by another
// workstation, a move at one station showing up at the other, the past
// year, and in the main window: entering the page, and a sale printed at
// another terminal showing up on its own.

#include "DocsFixture.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/documents/PrepNotify.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "gui/documents/PrepPage.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StorePages.h"
#include "print/PrintSale.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// Each slot runs once for every database engine row that TestDb::addEngines adds as global data; a
// test reads its row with QARVEL_FETCH_ENGINE.
class TstPrepPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    void initTestCase_data() { TestDb::addEngines(); }
    // Every test starts in year 2026, with no queued or recorded message box texts and the clock
    // pinned at kNow, so shown times are fixed: a sale started 600 s before kNow shows as
    // 09:20:00.
    void init()
    {
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        Clock::setNow(kNow);
    }
    // Runs after each test, including one that failed midway, such as pastYearMovesNothing after
    // it switched CurYear to 2025.
    void cleanup()
    {
        Clock::reset();
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
    }

    void saleMovesThroughTheLists();
    void undoAsksTheGuard();
    void undoOnAnEmptyListDoesNothing();
    void hourWindowFromTheBox();
    void movedMeanwhileAtAnotherStation();
    void refreshKeepsTheSelection();
    void enteringThePageShowsSales();
    void printAtAnotherTerminalShowsUp();
    void moveAtAnotherStationShowsUp_data();
    void moveAtAnotherStationShowsUp();
    void pastYearMovesNothing();

private:
    // Every sale, preparation and hand-over time is an offset from this moment; the grids show it
    // day first, as 10/12/2026 09:30:00.
    static inline const QDateTime kNow{QDate(2026, 12, 10), QTime(9, 30)};

    // One workstation: a scratch year database, a fake session and a PrepPage over both. Call
    // start before addSale or addLine, because start sets the user id each sale records.
    struct Page
    {
        explicit Page(DbEngine engine)
            : year(engine)
        { }
        bool start()
        {
            // A scratch year that failed to open makes start return false, which the tests turn
            // into a QVERIFY failure.
            if (!year.ok())
                return false;
            TDataFormSQL &d = year.data();
            d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('cook',0))");
            // The new user's id is read back as the largest UID, so no other insert into Users may
            // come in between.
            session.currentUser.UID = d.scalar(R"(SELECT max("UID") FROM "Users")").toInt();
            d.DoSqlNEW(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES)"
                       R"(('A1','Soap',1,2.5),('B2','Oil',1,10))");
            // Built only after the user and items exist, then waited on until exposed, so later
            // mouse clicks reach visible widgets.
            page = std::make_unique<PrepPage>(d, session);
            page->resize(1200, 600);
            page->show();
            return QTest::qWaitForWindowExposed(page.get());
        }
        // Date1 is the sale's date and StartTime the time the waiting grid lists; the note 'table
        // 4' shows in that grid's fourth column. The new number is read back as the largest InvID.
        int addSale(const QDateTime &start, const QDateTime &date = kNow)
        {
            TDataFormSQL &d = year.data();
            d.DoSqlNEW(R"(INSERT INTO "Sales"("CompanyID","Date1","StartTime","UID","Note"))"
                       R"( VALUES(1,?,?,?,'table 4'))",
                       {d.ToSqlDate(date), d.ToSqlDate(start), session.currentUser.UID});
            return d.scalar(R"(SELECT max("InvID") FROM "Sales")").toInt();
        }
        // Each line copies the item id and rate from CodeTb by code; an unknown code matches no
        // row, so nothing is inserted.
        void addLine(int invId, const char *code, double quantity)
        {
            year.data().DoSqlNEW(
                R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1","Note"))"
                R"( SELECT ?, "ItemID", ?, "Rate", 'no ice' FROM "CodeTb" WHERE "ItemCode" = ?)",
                {invId, quantity, QString::fromLatin1(code)});
        }
        QTableWidget *grid(const char *name) const
        {
            return page->findChild<QTableWidget *>(QString::fromLatin1(name));
        }
        void click(const char *name) const
        {
            QTest::mouseClick(page->findChild<QPushButton *>(QString::fromLatin1(name)),
                              Qt::LeftButton);
        }
        // The sale numbers a list shows, top down.
        QStringList numbers(const char *name) const { return column(name, 0); }
        // A cell with no item gives an empty string, so the list keeps one entry per row.
        QStringList column(const char *name, int c) const
        {
            QStringList out;
            QTableWidget *g = grid(name);
            for (int r = 0; r < g->rowCount(); ++r)
                out << (g->item(r, c) ? g->item(r, c)->text() : QString());
            return out;
        }
        // A real mouse click on the row's first cell, so the page's own selection handling runs as
        // it would for a user; the row must lie inside the 1200 by 600 window.
        void select(const char *name, int row) const
        {
            QTableWidget *g = grid(name);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                              g->visualItemRect(g->item(row, 0)).center());
        }
        int count(const char *sql) { return year.data().scalar(QString::fromLatin1(sql)).toInt(); }

        // Declared before page, so the page is destroyed first, before the session and database it
        // was built on.
        ScratchYear year;
        FakeSession session;
        std::unique_ptr<PrepPage> page;
    };
};

void TstPrepPage::saleMovesThroughTheLists()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    const int a = p.addSale(kNow.addSecs(-600));
    const int b = p.addSale(kNow.addSecs(-300));
    p.addLine(b, "A1", 2);
    p.addLine(b, "B2", 1);
    // Spied before the refresh click, so the first count is exactly the one read that click
    // causes.
    QSignalSpy lists(p.page.get(), &PrepPage::listsChanged);
    p.click("PrepRefBtn");
    QCOMPARE(lists.size(), 1);
    // Waiting sales are listed by start time, earliest first: a at 09:20 above b at 09:25.
    QCOMPARE(p.numbers("PrepGrd"), (QStringList{QString::number(a), QString::number(b)}));
    QCOMPARE(p.column("PrepGrd", 2).first(), QStringLiteral("10/12/2026 09:20:00"));
    QCOMPARE(p.column("PrepGrd", 3).first(), QStringLiteral("table 4"));
    // the items follow the selected waiting sale
    QVERIFY(p.column("PrepOneGrd", 0).isEmpty());
    // Row 1 is b; its lines show in insertion order with code, description and quantity.
    p.select("PrepGrd", 1);
    QCOMPARE(p.page->selectedWaiting(), b);
    QCOMPARE(p.column("PrepOneGrd", 0), (QStringList{"A1", "B2"}));
    QCOMPARE(p.column("PrepOneGrd", 1), (QStringList{"Soap", "Oil"}));
    QCOMPARE(p.column("PrepOneGrd", 2), (QStringList{"2", "1"}));

    // b is ready first, then a: a heads the prepared list
    Clock::setNow(kNow.addSecs(60));
    // PrepareBtn moves the selected waiting sale, b, stamped 09:31; only a is left waiting and the
    // item grid follows it.
    p.click("PrepareBtn");
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(a)});
    QCOMPARE(p.column("PrepOneGrd", 0), QStringList{}); // a has no lines
    // a is stamped 09:32, one minute after b, and the later preparation takes the top row.
    Clock::setNow(kNow.addSecs(120));
    p.click("PrepareBtn");
    QVERIFY(p.numbers("PrepGrd").isEmpty());
    QCOMPARE(p.numbers("PrepGrd1"), (QStringList{QString::number(a), QString::number(b)}));
    QCOMPARE(p.column("PrepGrd1", 1).first(), QStringLiteral("10/12/2026 09:32:00"));
    QCOMPARE(p.page->selectedPrepared(), a); // the sale just prepared

    // hand-over of b
    p.select("PrepGrd1", 1);
    // The hand-over at kNow plus 180 s shows as 09:33:00 in the delivered grid.
    Clock::setNow(kNow.addSecs(180));
    p.click("DeleverBtn");
    QCOMPARE(p.numbers("PrepGrd1"), QStringList{QString::number(a)});
    QCOMPARE(p.numbers("PrepGrd2"), QStringList{QString::number(b)});
    QCOMPARE(p.column("PrepGrd2", 1).first(), QStringLiteral("10/12/2026 09:33:00"));
    QVERIFY(p.session.passwordPrompts.isEmpty()); // forward moves ask nothing
    // Moves change a sale's list and add no rows.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 2);
    // The refresh and each of the three moves read the lists again; the exact count is left open.
    QVERIFY(lists.size() >= 4);
}

void TstPrepPage::undoAsksTheGuard()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    const int a = p.addSale(kNow);
    const int b = p.addSale(kNow);
    p.page->refresh();
    // With the clock left alone, both sales are prepared at 09:30.
    p.click("PrepareBtn");   // a
    p.click("PrepareBtn");   // b
    p.select("PrepGrd1", 1); // prepared at the same moment: the higher number first
    // Which sale is handed over depends on that tie order, so the test keeps the number instead of
    // naming a or b.
    const int handed = p.page->selectedPrepared();
    p.click("DeleverBtn");
    QCOMPARE(p.numbers("PrepGrd2"), QStringList{QString::number(handed)});

    // refused: nothing moves
    p.session.passwordOk = false;
    // Each undo press asks the change guard for the password; refused, neither list changes.
    p.click("UndoDeleverBtn");
    p.click("UndoPrepareBtn");
    QCOMPARE(p.session.passwordPrompts,
             (QStringList{ChangeGuard::editText(), ChangeGuard::editText()}));
    QCOMPARE(p.session.passwordPrompts.first(),
             QStringLiteral("Password required 3 times to Edit"));
    QCOMPARE(p.numbers("PrepGrd2"), QStringList{QString::number(handed)});
    QCOMPARE(p.numbers("PrepGrd1").size(), 1);

    // allowed: back one list each, the time emptied
    p.session.passwordOk = true;
    p.click("UndoDeleverBtn");
    QVERIFY(p.numbers("PrepGrd2").isEmpty());
    QCOMPARE(p.numbers("PrepGrd1").size(), 2);
    // Undoing a hand-over empties DeleverTime in the database, not only in the grid.
    QVERIFY(p.year.data()
                .scalar(R"(SELECT "DeleverTime" FROM "Sales" WHERE "InvID" = ?)", {handed})
                .isNull());
    // The selection in the prepared list decides which sale goes back to waiting.
    const int undone = p.page->selectedPrepared();
    p.click("UndoPrepareBtn");
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(undone)});
    QVERIFY(p.year.data()
                .scalar(R"(SELECT "PrepTime" FROM "Sales" WHERE "InvID" = ?)", {undone})
                .isNull());
    QCOMPARE(p.numbers("PrepGrd1").size(), 1);
    QVERIFY(QList<int>({a, b}).contains(undone));
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 2);
}

void TstPrepPage::undoOnAnEmptyListDoesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    p.page->refresh();
    // With all three lists empty, no button asks for a password, shows a message or writes a sale.
    for (const char *button : {"PrepareBtn", "UndoPrepareBtn", "DeleverBtn", "UndoDeleverBtn"})
        p.click(button);
    QVERIFY(p.session.passwordPrompts.isEmpty());
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 0);
    // a waiting sale does not make the undo lists any less empty
    p.addSale(kNow);
    p.page->refresh();
    // The prepared and delivered lists are still empty, so neither undo nor hand-over asks the
    // guard, and the waiting sale stays put.
    p.click("UndoPrepareBtn");
    p.click("UndoDeleverBtn");
    p.click("DeleverBtn");
    QVERIFY(p.session.passwordPrompts.isEmpty());
    QCOMPARE(p.numbers("PrepGrd").size(), 1);
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 1);
}

void TstPrepPage::hourWindowFromTheBox()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    const QDateTime yesterday = kNow.addDays(-1);
    // Both sales are dated yesterday; one started 90 minutes before kNow, the other three hours
    // before.
    const int recent = p.addSale(kNow.addSecs(-90 * 60), yesterday);
    const int old = p.addSale(kNow.addSecs(-3 * 3600), yesterday);
    p.page->refresh();
    QCOMPARE(p.numbers("PrepGrd").size(), 2);
    auto *hours = p.page->findChild<QSpinBox *>(QStringLiteral("HPEdit"));
    QCOMPARE(hours->text(), QStringLiteral("±0 H"));
    QSignalSpy lists(p.page.get(), &PrepPage::listsChanged);
    hours->setFocus();
    QTest::keyClick(hours, Qt::Key_Up);
    QTest::keyClick(hours, Qt::Key_Up);
    QCOMPARE(hours->text(), QStringLiteral("±2 H"));
    QCOMPARE(lists.size(), 2); // each change reads again
    // At ±2 H only the sale started 90 minutes ago is left.
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(recent)});
    // The box stops at 5, so 9 is clamped; at ±5 H the three-hour-old sale is back, listed first
    // as it started earlier.
    hours->setValue(9);
    QCOMPARE(hours->value(), 5);
    QCOMPARE(p.numbers("PrepGrd"), (QStringList{QString::number(old), QString::number(recent)}));
}

void TstPrepPage::movedMeanwhileAtAnotherStation()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    const int a = p.addSale(kNow);
    p.page->refresh();
    // A second connection to the same year stands for the other station; its Preparation marks a
    // prepared at 09:30 while this page still lists it as waiting.
    TDataFormSQL counter;
    QVERIFY(counter.OpenDB(p.year.params()));
    Preparation other(counter);
    QVERIFY(other.markPrepared(a));
    // this page still shows a waiting
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(a)});
    Clock::setNow(kNow.addSecs(600));
    p.click("PrepareBtn");
    // Exactly one message, and the lists then match the database.
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    QVERIFY2(MsgBox::shownTexts().first().contains(QStringLiteral("no longer waiting")),
             qPrintable(MsgBox::shownTexts().first()));
    // the lists show how things are, the first preparation stands
    QVERIFY(p.numbers("PrepGrd").isEmpty());
    QCOMPARE(p.numbers("PrepGrd1"), QStringList{QString::number(a)});
    // The time stays the other station's 09:30:00, not 09:40 from this press.
    QCOMPARE(p.column("PrepGrd1", 1).first(), QStringLiteral("10/12/2026 09:30:00"));
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 1);
    counter.CloseDB();
}

void TstPrepPage::refreshKeepsTheSelection()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    p.addSale(kNow.addSecs(-60));
    const int b = p.addSale(kNow);
    p.addSale(kNow.addSecs(60));
    p.addLine(b, "B2", 3);
    p.page->refresh();
    // After a refresh the top waiting sale is selected.
    QCOMPARE(p.page->selectedWaiting(), p.numbers("PrepGrd").first().toInt());
    p.select("PrepGrd", 1);
    QCOMPARE(p.page->selectedWaiting(), b);
    // a new sale due before it comes in; the selection stays on b
    p.addSale(kNow.addSecs(-120));
    p.click("PrepRefBtn");
    QCOMPARE(p.numbers("PrepGrd").size(), 4);
    QCOMPARE(p.page->selectedWaiting(), b);
    // b moved from row 1 to row 2 under the earlier sale, and the selection followed it instead of
    // keeping the row number.
    QCOMPARE(p.grid("PrepGrd")->currentRow(), 2);
    QCOMPARE(p.column("PrepOneGrd", 0), QStringList{"B2"});

    // the one at the counter has chosen the sale to hand over when the
    // kitchen prepares another, which heads the list: the choice stays
    p.select("PrepGrd", 0);
    // Two sales are prepared at the same moment; row 1 of the prepared list is then chosen for
    // hand-over.
    p.click("PrepareBtn");
    p.click("PrepareBtn");
    const int chosen = p.numbers("PrepGrd1").at(1).toInt();
    p.select("PrepGrd1", 1);
    // A Preparation on the page's own connection stands for the kitchen; the page learns of it
    // only at the refresh below.
    Preparation kitchen(p.year.data());
    Clock::setNow(kNow.addSecs(300));
    // b is prepared at 09:35, later than the two before it, so it takes the top row.
    QVERIFY(kitchen.markPrepared(b));
    p.page->refresh();
    QCOMPARE(p.numbers("PrepGrd1").first(), QString::number(b));
    QCOMPARE(p.page->selectedPrepared(), chosen);
    // The selection stayed on the chosen sale, so the hand-over moves it and not the new top row.
    p.click("DeleverBtn");
    QCOMPARE(p.numbers("PrepGrd2"), QStringList{QString::number(chosen)});
}

void TstPrepPage::enteringThePageShowsSales()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    TStoreForm &w = d.f.window();
    // The preparation page lives inside the window's Rep page; its watcher follows the fixture's
    // user with a 5000 ms timer.
    auto *prep = w.page(StorePages::Rep)->findChild<PrepPage *>();
    QVERIFY(prep);
    QVERIFY(w.page(StorePages::Rep)->findChild<QWidget *>(QStringLiteral("PrepPanel")));
    QVERIFY(prep->watcher().isWatching());
    QCOMPARE(prep->watcher().user(), d.uid);
    QCOMPARE(prep->watcher().timer()->interval(), 5000);
    Documents sales(d.f.data(), DocKind::Sale);
    const int inv = sales.create(d.header(d.customer));
    QVERIFY(inv > 0);
    // the invoices page is on purchases; entering the preparation page
    // shows it on sales while the preparation page stays in front
    d.page->PurSale(int(DocKind::Purchase));
    QCOMPARE(d.page->kind(), DocKind::Purchase);
    // Spied after the switch to purchases, so only the reading caused by entering the page counts.
    QSignalSpy lists(prep, &PrepPage::listsChanged);
    w.GoTab(StorePages::Rep);
    QCOMPARE(w.currentPage(), int(StorePages::Rep));
    QCOMPARE(d.page->kind(), DocKind::Sale);
    QCOMPARE(lists.size(), 1);
    QCOMPARE(prep->waitingSales().size(), 1);
    QCOMPARE(prep->waitingSales().first().invId, inv);
    QCOMPARE(prep->selectedWaiting(), inv);
    // logged out: no more watching
    w.sessionControl().PassNotOK();
    QVERIFY(!prep->watcher().isWatching());
}

void TstPrepPage::printAtAnotherTerminalShowsUp()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    TStoreForm &w = d.f.window();
    auto *prep = w.page(StorePages::Rep)->findChild<PrepPage *>();
    QVERIFY(prep);
    // Entered before the sale exists, so the list starts empty and only the notice can fill it.
    w.GoTab(StorePages::Rep);
    QVERIFY(prep->waitingSales().isEmpty());

    // the till: its own connection to the same year database
    TDataFormSQL till;
    QVERIFY(till.OpenDB(d.f.yearParams()));
    Documents sales(till, DocKind::Sale);
    const int inv = sales.create(d.header(d.customer));
    QVERIFY(inv > 0);
    // Spied after the sale is written and before the notice goes out.
    QSignalSpy lists(prep, &PrepPage::listsChanged);
    QVERIFY(PrintSale::notifyWorkstations(till));
    if (engine == DbEngine::PostgreSQL) {
        // the server's notification: within a second
        QVERIFY(lists.wait(1000));
    } else {
        // the timer's next round (sped up here)
        prep->watcher().timer()->setInterval(20);
        QVERIFY(lists.wait(2000));
    }
    QCOMPARE(prep->waitingSales().size(), 1);
    QCOMPARE(prep->waitingSales().first().invId, inv);
    till.CloseDB();
}

void TstPrepPage::moveAtAnotherStationShowsUp_data()
{
    QTest::addColumn<QByteArray>("button"); // pressed at the counter
    QTest::addColumn<QByteArray>("list");   // where the kitchen then shows the sale
    QTest::newRow("prepared >>") << QByteArray("PrepareBtn") << QByteArray("PrepGrd1");
    QTest::newRow("delivered >>") << QByteArray("DeleverBtn") << QByteArray("PrepGrd2");
    QTest::newRow("<< undo prepared") << QByteArray("UndoPrepareBtn") << QByteArray("PrepGrd");
}

// Two stations on one year database, each with its page and its user:
// what the counter moves, the kitchen's lists follow without a refresh.
void TstPrepPage::moveAtAnotherStationShowsUp()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, list);
    QARVEL_FETCH_ENGINE(engine);
    Page kitchen(engine);
    QVERIFY(kitchen.start());
    const int a = kitchen.addSale(kNow);
    // The hand-over and undo rows need the sale prepared before the counter acts.
    if (button != "PrepareBtn")
        QVERIFY(Preparation(kitchen.year.data()).markPrepared(a));
    kitchen.page->refresh();

    // The counter: its own connection, user and page, sharing only the database with the kitchen.
    TDataFormSQL counterData;
    QVERIFY(counterData.OpenDB(kitchen.year.params()));
    counterData.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('waiter',0))");
    FakeSession counterSession;
    counterSession.currentUser.UID =
        counterData.scalar(R"(SELECT max("UID") FROM "Users")").toInt();
    PrepPage counter(counterData, counterSession);
    counter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&counter));
    // Refreshed so the counter lists the sale in its state before the move and its button acts on
    // it.
    counter.refresh();
    // the news of what came before is old news
    kitchen.year.data().DoSqlNEW(R"(DELETE FROM "LogFile")");
    // On PostgreSQL a short wait lets notices already under way arrive before the spy starts
    // counting.
    QTest::qWait(engine == DbEngine::PostgreSQL ? 300 : 0);

    QSignalSpy lists(kitchen.page.get(), &PrepPage::listsChanged);
    Clock::setNow(kNow.addSecs(120));
    QTest::mouseClick(counter.findChild<QPushButton *>(QString::fromLatin1(button)),
                      Qt::LeftButton);
    // SQLite learns through the kitchen's timer, shortened so the change comes within the 2000 ms
    // the check retries for.
    if (engine == DbEngine::SQLite)
        kitchen.page->watcher().timer()->setInterval(20); // the next round, sped up
    QTRY_VERIFY_WITH_TIMEOUT(kitchen.numbers(list.constData()).contains(QString::number(a)), 2000);
    QVERIFY(lists.size() >= 1);
    // The sale must show in one list only.
    for (const char *other : {"PrepGrd", "PrepGrd1", "PrepGrd2"})
        if (list != other)
            QVERIFY(!kitchen.numbers(other).contains(QString::number(a)));
    counterData.CloseDB();
}

// A past year is read-only: the forward moves move nothing, whether the
// window or the rules below it refuse.
void TstPrepPage::pastYearMovesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    Page p(engine);
    QVERIFY(p.start());
    const int a = p.addSale(kNow);
    const int b = p.addSale(kNow);
    QVERIFY(Preparation(p.year.data()).markPrepared(b));
    // Emptied so the last count sees only log rows written by the refused moves.
    p.year.data().DoSqlNEW(R"(DELETE FROM "LogFile")");
    // CurYear 2025 against ThisYear 2026 from init makes the open year a past one; the session is
    // told the same year.
    appState().CurYear = 2025;
    p.session.openYear = 2025;
    // Reading still works in a past year.
    p.page->refresh();
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(a)});
    QCOMPARE(p.numbers("PrepGrd1"), QStringList{QString::number(b)});

    // the window's own check
    p.session.allowChange = false;
    p.click("PrepareBtn");
    p.click("DeleverBtn");
    QVERIFY(MsgBox::shownTexts().isEmpty()); // the session shows its refusal itself
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(a)});
    QCOMPARE(p.numbers("PrepGrd1"), QStringList{QString::number(b)});

    // and the rules' own, should a window let the move through
    p.session.allowChange = true;
    p.click("PrepareBtn");
    p.click("DeleverBtn");
    // The rules refuse each press once with the past year message.
    QCOMPARE(MsgBox::shownTexts(),
             (QStringList{ChangeGuard::pastYearMessage(), ChangeGuard::pastYearMessage()}));
    QCOMPARE(p.numbers("PrepGrd"), QStringList{QString::number(a)});
    QCOMPARE(p.numbers("PrepGrd1"), QStringList{QString::number(b)});
    // Nothing moved in the database either: no hand-over time, no preparation time for a, no log
    // rows.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales" WHERE "DeleverTime" IS NOT NULL)"), 0);
    QVERIFY(
        p.year.data().scalar(R"(SELECT "PrepTime" FROM "Sales" WHERE "InvID" = ?)", {a}).isNull());
    QCOMPARE(p.count(R"(SELECT count(*) FROM "LogFile")"), 0);
}

// The class is declared in this .cpp, so the moc output included below supplies its Q_OBJECT code.
QTEST_MAIN(TstPrepPage)
#include "tst_preppage.moc"
