// The zakah tab: the sheet read from the books, the bad debts typed by the
// user, and the "Months Profit" and "Zakah" actions that open the summary
// page on their tabs, the zakah tab following the option "Show Zakah".

#include "../../core/reports/Shop.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/reports/MonthlyInstall.h"
#include "gui/reports/MonthlyTab.h"
#include "gui/reports/ZakahTab.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

class TstZakahTab : public QObject
{
    Q_OBJECT
private slots:
    // Each row added here is global data, so every test function below runs once per engine and
    // reads its engine with QARVEL_FETCH_ENGINE.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        Clock::setNow(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        // The reset runs first, so the year and language set after it are the ones the tests see.
        appState().resetForTests();
        appState().CurYear = 2026;
        appState().IsArabic = false;
        // Both queues and the list of shown boxes are emptied, so checks on MsgBox::shownTexts
        // only see boxes raised by the current test.
        MsgBox::clearQueues();
        MsgBox::clearShown();
        // Options are process-wide, so each test sets these three again; zakahTabFollowsTheOption
        // turns the zakah option off, and turning it on here keeps the other tests from inheriting
        // that.
        options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"));
        options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0"));
        options().setOn(QString::fromLatin1(OptKey::Zakah), true);
    }
    // Puts the real clock back, so the fixed moment set in init never leaks past a test.
    void cleanup() { Clock::reset(); }

    void sheetFromTheBooks_data();
    void sheetFromTheBooks();
    void badDebtsWaitForTheNextComputation();
    void actionsOpenTheTabs_data();
    void actionsOpenTheTabs();
    void zakahTabFollowsTheOption();

private:
    // Chooses what the fixture writes into the scratch year before the tab is made.
    enum class Books { CashOnly, Shop };
    struct Fixture
    {
        // Builds a scratch year, fills its books, then creates and shows the tab on it. If the
        // year cannot be opened it returns at once, leaving tab null and filled false, which is
        // why every test checks year.ok() before touching the tab.
        Fixture(DbEngine engine, Books books)
            : year(engine)
        {
            if (!year.ok())
                return;
            Shop shop(year.data());
            if (books == Books::Shop) {
                shop.fill();
            } else {
                // 10000 in the cash box from a service sold for cash: no
                // stock moves and no account owes anything.
                const int fee = shop.item(QStringLiteral("Fee"), true);
                const int customer = shop.account(QStringLiteral("Walk-in"));
                // Four of the fee item at 2500 each make the 10000 that the base row expects in
                // cash.
                shop.document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), customer, true,
                              fee, 4, 2500, QStringLiteral("02/02/2026 10:00"));
            }
            // Recorded only after every Shop call, so a failure in any of them shows up as filled
            // being false.
            filled = !shop.failed;
            // The tab is made after the books are written, so its first computation reads the
            // finished data.
            tab = std::make_unique<ZakahTab>(year.data(), session);
            // Shown so that mouse clicks and key presses reach its child widgets as they do for a
            // user.
            tab->show();
        }
        template<class T>
        T *child(const char *name) const
        {
            // Children are found by object name; a missing one logs that name, so the failing
            // lookup is named in the output.
            T *c = tab->findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        QString text(const char *label) const { return child<QLabel>(label)->text(); }

        // Member order matters: members are destroyed in reverse, so the tab goes before the
        // session and the year it was given.
        ScratchYear year;
        FakeSession session;
        bool filled = false;
        std::unique_ptr<ZakahTab> tab;
    };
};

void TstZakahTab::sheetFromTheBooks_data()
{
    // Kept as int, because QTest columns need a registered type, and turned back with Books(books)
    // when fetched.
    QTest::addColumn<int>("books");
    QTest::addColumn<QStringList>("shown"); // Cash, up, owed to you, you owe, down, total, zakah
    // 10000 x 2.5 % x 364 / 354 = 257.06.
    QTest::newRow("base 10000") << int(Books::CashOnly)
                                << QStringList{"10000.00", "0.00",     "0.00",  "0.00",
                                               "0.00",     "10000.00", "257.06"};
    // Cash 840, stock 1200 against 1000 at the start: +200; the business
    // owes 740 (credit purchase 500, a receipt on the balance 40, the
    // salaries due 200), shown only under what it owes and subtracted.
    QTest::newRow("shop") << int(Books::Shop) << QStringList{"840.00", "200.00", "0.00", "740.00",
                                                             "0.00",   "300.00", "7.71"};
}

// Clicks the compute button and compares the seven labels in the column's order; for the shop row
// the total 300.00 is 840 + 200 - 740, and 300 x 0.025 x 364 / 354 gives 7.71.
void TstZakahTab::sheetFromTheBooks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, books);
    QFETCH(QStringList, shown);
    Fixture f(engine, Books(books));
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(f.filled);

    QTest::mouseClick(f.child<QPushButton>("ZakahCalcBtn"), Qt::LeftButton);
    // The message is the shown boxes joined, so an unexpected box prints its text when this fails.
    QVERIFY2(MsgBox::shownTexts().isEmpty(), qPrintable(MsgBox::shownTexts().join(u'\n')));
    QCOMPARE(f.text("YearLb"), QStringLiteral("2026"));
    const QStringList fields{f.text("CashLb"),     f.text("GoodsVLb1"), f.text("YouCreditLB"),
                             f.text("YouDebitLB"), f.text("GoodsVLb2"), f.text("SumLb"),
                             f.text("NetLb")};
    QCOMPARE(fields, shown);
}

void TstZakahTab::badDebtsWaitForTheNextComputation()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine, Books::CashOnly);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    // One computation first, so the counter is 1 and the labels hold the base figures before the
    // bad debt is typed.
    QVERIFY(f.tab->compute());
    QCOMPARE(f.text("NetLb"), QStringLiteral("257.06"));

    QLineEdit *bad = f.child<QLineEdit>("DieEd");
    QCOMPARE(bad->text(), QStringLiteral("0"));
    bad->setFocus();
    // Ctrl+A selects the "0" already there, so the typed 500 replaces it instead of making "0500".
    QTest::keyClick(bad, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bad, QStringLiteral("500"));
    // The zakah shown no longer holds; the rest waits for the computation.
    QCOMPARE(f.text("NetLb"), QStringLiteral("0.00"));
    QCOMPARE(f.text("SumLb"), QStringLiteral("10000.00"));
    // Typing alone runs no computation; the counter stays at 1.
    QCOMPARE(f.tab->computations(), 1);

    QTest::keyClick(bad, Qt::Key_Return);
    QCOMPARE(f.tab->computations(), 2);
    // 10000 less the 500 of bad debts.
    QCOMPARE(f.text("SumLb"), QStringLiteral("9500.00"));
    QCOMPARE(f.text("NetLb"), QStringLiteral("244.21")); // 9500 x 0.025 x 364 / 354
}

void TstZakahTab::actionsOpenTheTabs_data()
{
    QTest::addColumn<bool>("pageComputes");
    // Whether the page computes a tab when it comes to the front: either
    // way each action computes once.
    QTest::newRow("page computes on opening") << true;
    QTest::newRow("page only shows") << false;
}

// Builds the monthly and zakah tabs on a tab widget as the main window would, then checks that
// each action switches to its tab and computes it exactly once.
void TstZakahTab::actionsOpenTheTabs()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, pageComputes);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Shop shop(year.data());
    shop.fill();
    QVERIFY(!shop.failed);
    FakeSession session;
    QWidget window;
    StoreActions actions(&window);
    QTabWidget page(&window);
    // makeMonthlyTabs returns both tabs, their titles, their enter callbacks and setHost, wired to
    // the store actions.
    const MonthlyTabs tabs = makeMonthlyTabs(year.data(), session, actions, &page);
    QVERIFY(tabs.monthly && tabs.zakah);
    page.addTab(tabs.monthly, tabs.monthlyTitle());
    page.addTab(tabs.zakah, tabs.zakahTitle());
    QCOMPARE(page.tabText(0), QStringLiteral("Monthly Statistics"));
    QCOMPARE(page.tabText(1), QStringLiteral("Zakah/Charity"));
    // With this connection, switching tabs also runs the tab's enter callback; the counts below
    // still expect one computation per action, so an action must not compute twice when the page
    // computes too.
    if (pageComputes)
        connect(&page, &QTabWidget::currentChanged, &page,
                [&](int index) { (index == 0 ? tabs.monthlyEnter : tabs.zakahEnter)(); });
    // The first callback brings a tab to the front and the second shows or hides it; the tabs use
    // them to reach the page.
    tabs.setHost([&](QWidget *tab) { page.setCurrentWidget(tab); },
                 [&](QWidget *tab, bool on) { page.setTabVisible(page.indexOf(tab), on); });
    // Starting on the zakah tab makes the Months action switch away from it.
    page.setCurrentIndex(1);
    window.show();
    // When the page computes, moving to the zakah tab just above may already have computed it, so
    // the count is read here and not assumed to be zero.
    const int zakahBefore = tabs.zakah->computations();

    QAction *months = actions.action(QStringLiteral("MonthsAction"));
    QVERIFY(months && months->isEnabled());
    QCOMPARE(months->text(), QStringLiteral("Months Profit"));
    months->trigger();
    // Each action records one visit to the summary page in the session.
    QCOMPARE(session.pagesGone, std::vector<int>{StorePages::Sum});
    QCOMPARE(page.currentWidget(), tabs.monthly);
    QCOMPARE(tabs.monthly->computations(), 1);
    QCOMPARE(tabs.monthly->months().size(), size_t(12));
    QCOMPARE(tabs.monthly->months()[0].goods, 500.0);

    QAction *zakah = actions.action(QStringLiteral("ZakahAction"));
    QVERIFY(zakah && zakah->isEnabled() && zakah->isVisible());
    zakah->trigger();
    QCOMPARE(session.pagesGone, (std::vector<int>{StorePages::Sum, StorePages::Sum}));
    QCOMPARE(page.currentWidget(), tabs.zakah);
    QCOMPARE(tabs.zakah->computations(), zakahBefore + 1);
    // The same 300.00 total as the shop row of sheetFromTheBooks, since the books are filled the
    // same way.
    QCOMPARE(tabs.zakah->findChild<QLabel *>(QStringLiteral("SumLb"))->text(),
             QStringLiteral("300.00"));
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TstZakahTab::zakahTabFollowsTheOption()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Turned off before the tabs are made, so they start with the zakah tab and action hidden.
    options().setOn(QString::fromLatin1(OptKey::Zakah), false);
    FakeSession session;
    QWidget window;
    StoreActions actions(&window);
    QTabWidget page(&window);
    const MonthlyTabs tabs = makeMonthlyTabs(year.data(), session, actions, &page);
    page.addTab(tabs.monthly, tabs.monthlyTitle());
    page.addTab(tabs.zakah, tabs.zakahTitle());
    tabs.setHost([&](QWidget *tab) { page.setCurrentWidget(tab); },
                 [&](QWidget *tab, bool on) { page.setTabVisible(page.indexOf(tab), on); });
    QAction *zakah = actions.action(QStringLiteral("ZakahAction"));

    // Off: neither the tab nor the action; the action's shortcut does nothing.
    QVERIFY(!page.isTabVisible(1));
    QVERIFY(!zakah->isVisible());
    zakah->trigger();
    QVERIFY(session.pagesGone.empty());
    // Neither a page visit nor a computation happened, so triggering the hidden action had no
    // effect.
    QCOMPARE(tabs.zakah->computations(), 0);

    // Turned on in the options.
    options().setOn(QString::fromLatin1(OptKey::Zakah), true);
    // Setting the option changes nothing on its own here; the tab and action follow it once the
    // session's optionsApplied signal is emitted.
    emit session.optionsApplied();
    QVERIFY(page.isTabVisible(1));
    QVERIFY(zakah->isVisible());

    options().setOn(QString::fromLatin1(OptKey::Zakah), false);
    emit session.optionsApplied();
    QVERIFY(!page.isTabVisible(1));
    // Hiding the zakah tab leaves the monthly tab visible.
    QVERIFY(page.isTabVisible(0));
}

QTEST_MAIN(TstZakahTab)
#include "tst_zakahtab.moc"
