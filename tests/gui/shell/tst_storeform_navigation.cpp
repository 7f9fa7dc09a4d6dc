// Moving between the pages of the main window: GoTab, the action
// shortcuts, their suspension, and the page-change work.

#include "StoreFixture.h"

#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

#include <stdexcept>

// Tests page switching in the main window: GoTab, action shortcuts and their suspension while
// logged out, hidden pages, and the per-page work and print callbacks.
class TestStoreFormNavigation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesCarryTheirNamesAndCaptions();
    void actionsCarryTheirShortcuts_data();
    void actionsCarryTheirShortcuts();
    void goTabToAHiddenPageDoesNothing();
    void goTabWhileLoggedOutDoesNothing();
    void shortcuts_data();
    void shortcuts();
    void shortcutsAreInactiveWhileLoggedOut();
    void pageWorkRunsOnEveryChange();
    void failingPageWorkStillShowsThePage();
    void printActionPrintsWhatThePageShows();
    void statusHintFollowsThePage();
    void hiddenPageHidesItsActions();
    void hiddenPageIgnoresItsCaptionKey();
    void documentActionsOpenTheirKind_data();
    void documentActionsOpenTheirKind();

private:
    std::unique_ptr<StoreFixture> m_f;
};

void TestStoreFormNavigation::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestStoreFormNavigation::init()
{
    // A fresh year without users: the program logs in as administrator.
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(m_f->start());
    // The year has no users, so start logs in as administrator and every action is live from the
    // start of each test.
    QVERIFY(m_f->window().sessionControl().isLoggedIn());
}

void TestStoreFormNavigation::cleanup()
{
    m_f.reset();
}

void TestStoreFormNavigation::pagesCarryTheirNamesAndCaptions()
{
    const QStringList names = {"TabPOS",   "TabPurchase", "TabSum",   "TabItemCode",
                               "TabStore", "TabAbout",    "TabPay",   "TabCredit",
                               "TabOld",   "TabEmployee", "TabNames", "CashTabsheet",
                               "TabDept",  "TabRep",      "TabClaim"};
    QTabWidget *note = m_f->window().findChild<QTabWidget *>("TNote");
    QVERIFY(note);
    // The object names are listed in notebook order. Their indices match the StorePages values
    // used elsewhere: 0 point of sale, 1 invoices, 2 sum, 3 item codes, 4 store, 5 about, and so
    // on.
    QCOMPARE(note->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(note->widget(i)->objectName(), names.at(i));
    QCOMPARE(note->tabText(1), QStringLiteral("&Invoices"));
    QCOMPARE(note->tabText(5), QStringLiteral("&About"));
    QCOMPARE(note->tabText(11), QStringLiteral("Cas&h"));
    // After start the about page, index 5, is the current one.
    QCOMPARE(note->currentIndex(), int(StorePages::About));
}

void TestStoreFormNavigation::actionsCarryTheirShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::newRow("sale") << "SaleAction"
                          << "F2; Alt+1";
    QTest::newRow("price list") << "PListAction"
                                << "Alt+2";
    QTest::newRow("returns to us") << "BToUAction"
                                   << "Alt+3";
    QTest::newRow("returns from us") << "BFromUsAction"
                                     << "Alt+4";
    QTest::newRow("purchase") << "PurAction"
                              << "F3; Alt+5";
    // A row with an empty string checks that the action has no shortcut at all.
    QTest::newRow("manufacturing") << "IndAction"
                                   << "";
    QTest::newRow("today's cash") << "QCashAction"
                                  << "Ctrl+F10";
    QTest::newRow("copy lines") << "CopyAction"
                                << "Ctrl+Ins";
    QTest::newRow("paste lines") << "PastAction"
                                 << "Shift+Ins";
    QTest::newRow("calculator") << "CalcAction"
                                << "Alt+S";
    QTest::newRow("logout") << "ExitUserAction"
                            << "Ctrl+F1";
    QTest::newRow("print") << "PrintBillAction"
                           << "Ctrl+P";
    QTest::newRow("company 1") << "MainAction"
                               << "Ctrl+1";
    QTest::newRow("company 5") << "Trans2Action"
                               << "Ctrl+5";
    QTest::newRow("help") << "HelpAction"
                          << "F1";
}

void TestStoreFormNavigation::actionsCarryTheirShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QAction *found = m_f->window().findChild<QAction *>(action);
    QVERIFY2(found, qPrintable(action));
    // The shortcuts are joined in portable text with "; ", so an action with two shortcuts gives
    // for example "F2; Alt+1".
    QCOMPARE(QKeySequence::listToString(found->shortcuts(), QKeySequence::PortableText), keys);
}

void TestStoreFormNavigation::goTabToAHiddenPageDoesNothing()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::Sum);
    QCOMPARE(w.currentPage(), int(StorePages::Sum));
    // GoTab to a hidden page leaves the current page unchanged.
    w.setPageVisible(StorePages::ItemCode, false);
    w.GoTab(StorePages::ItemCode);
    QCOMPARE(w.currentPage(), int(StorePages::Sum));
    // The about page cannot be hidden.
    w.setPageVisible(StorePages::About, false);
    w.GoTab(StorePages::About);
    QCOMPARE(w.currentPage(), int(StorePages::About));
}

void TestStoreFormNavigation::goTabWhileLoggedOutDoesNothing()
{
    TStoreForm &w = m_f->window();
    // PassNotOK logs the user out. GoTab is then ignored, and the window stays on the about page
    // it started on.
    w.sessionControl().PassNotOK();
    w.GoTab(StorePages::Store);
    QCOMPARE(w.currentPage(), int(StorePages::About));
}

void TestStoreFormNavigation::shortcuts_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");

    // Key, modifier and page values are stored as ints for the data table. They are turned back
    // into Qt types before the key click.
    const int none = Qt::NoModifier, alt = Qt::AltModifier;
    // On the point-of-sale page (0), F2 and F4 are not taken as page shortcuts, so the page stays
    // 0.
    QTest::newRow("F2 on the point of sale does nothing") << 0 << int(Qt::Key_F2) << none << 0;
    QTest::newRow("F4 on the point of sale does nothing") << 0 << int(Qt::Key_F4) << none << 0;
    QTest::newRow("F2 on about opens the invoices") << 5 << int(Qt::Key_F2) << none << 1;
    QTest::newRow("Alt+1 opens the invoices") << 5 << int(Qt::Key_1) << alt << 1;
    QTest::newRow("F3 opens the invoices") << 5 << int(Qt::Key_F3) << none << 1;
    QTest::newRow("F4 opens the codes") << 5 << int(Qt::Key_F4) << none << 3;
    QTest::newRow("F5 opens the stock") << 2 << int(Qt::Key_F5) << none << 4;
    QTest::newRow("F6 opens about") << 1 << int(Qt::Key_F6) << none << 5;
    QTest::newRow("F8 opens payments") << 5 << int(Qt::Key_F8) << none << 6;
    QTest::newRow("F9 opens receipts") << 5 << int(Qt::Key_F9) << none << 7;
    QTest::newRow("F10 opens the cash book") << 5 << int(Qt::Key_F10) << none << 11;
    QTest::newRow("F11 opens the balances") << 5 << int(Qt::Key_F11) << none << 12;
    QTest::newRow("F12 opens the names") << 5 << int(Qt::Key_F12) << none << 10;
}

void TestStoreFormNavigation::shortcuts()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);

    TStoreForm &w = m_f->window();
    // The window must be active for its shortcuts to receive the simulated key presses.
    QVERIFY(m_f->activate());
    w.GoTab(from);
    QCOMPARE(w.currentPage(), from);
    QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.currentPage(), expected);
}

void TestStoreFormNavigation::shortcutsAreInactiveWhileLoggedOut()
{
    TStoreForm &w = m_f->window();
    w.sessionControl().PassNotOK();
    // Logging out suspends the action set, so F2 does not leave the about page.
    QVERIFY(w.actions().isSuspended());
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(w.currentPage(), int(StorePages::About));

    // Logging in again brings them back.
    w.sessionControl().PassOk(true, QStringLiteral("adm"));
    QVERIFY(!w.actions().isSuspended());
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(w.currentPage(), int(StorePages::Purchase));
}

void TestStoreFormNavigation::pageWorkRunsOnEveryChange()
{
    TStoreForm &w = m_f->window();
    QList<int> entered;
    for (int page : {int(StorePages::Sum), int(StorePages::ItemCode)})
        w.setPageWork(page, [&entered, page] { entered << page; });

    w.GoTab(StorePages::Sum);
    w.GoTab(StorePages::ItemCode);
    // The work runs on every GoTab, even to the page already shown, and on shortcut changes. Sum,
    // then item codes three times, gives {2, 3, 3, 3}.
    w.GoTab(StorePages::ItemCode); // already active: the work runs again
    QVERIFY(m_f->activate());
    w.GoTab(StorePages::About);
    QTest::keyClick(&w, Qt::Key_F4);
    QCOMPARE(entered, (QList<int>{2, 3, 3, 3}));

    // Nothing runs while the first show is still going on.
    appState().FirstShow = true;
    w.GoTab(StorePages::Sum);
    QCOMPARE(w.currentPage(), int(StorePages::Sum));
    QCOMPARE(entered.size(), 4);
}

void TestStoreFormNavigation::printActionPrintsWhatThePageShows()
{
    TStoreForm &w = m_f->window();
    QList<int> printed;
    for (int page : {int(StorePages::Sum), int(StorePages::Store)})
        w.setPagePrint(page, [&printed, page] { printed << page; });
    QAction *print = w.actions()["PrintBillAction"];
    w.GoTab(StorePages::Sum);
    print->trigger();
    // Print calls the callback registered for the current page. The about page has none, so only
    // Sum and Store appear.
    w.GoTab(StorePages::About); // a page without a printout prints nothing
    print->trigger();
    w.GoTab(StorePages::Store);
    print->trigger();
    QCOMPARE(printed, (QList<int>{int(StorePages::Sum), int(StorePages::Store)}));
}

void TestStoreFormNavigation::failingPageWorkStillShowsThePage()
{
    TStoreForm &w = m_f->window();
    int after = 0;
    // An exception from a page's work is caught. The page is still shown, the actions stay active,
    // and later page changes still run their work.
    w.setPageWork(StorePages::ItemCode, [] { throw std::runtime_error("no items"); });
    w.setPageWork(StorePages::Store, [&after] { ++after; });
    w.GoTab(StorePages::ItemCode);
    QCOMPARE(w.currentPage(), int(StorePages::ItemCode));
    QVERIFY(!w.actions().isSuspended());
    w.GoTab(StorePages::Store);
    QCOMPARE(w.currentPage(), int(StorePages::Store));
    QCOMPARE(after, 1);
}

void TestStoreFormNavigation::statusHintFollowsThePage()
{
    TStoreForm &w = m_f->window();
    QLabel *hint = w.findChild<QLabel *>("StatusPanel0");
    w.GoTab(StorePages::Purchase);
    QCOMPARE(hint->text(),
             QStringLiteral("Use [ENTER] to add item, [Ctrl]+[Del] to Delete Record"));
    w.GoTab(StorePages::Sum);
    // The sum page has no hint, so the status panel is cleared rather than keeping the invoices
    // text.
    QCOMPARE(hint->text(), QString());
}

void TestStoreFormNavigation::hiddenPageHidesItsActions()
{
    TStoreForm &w = m_f->window();
    QAction *code = w.actions().action("CodeAction");
    // Hiding a page also hides its action, so F4 stops opening the item-code page until the page
    // is shown again.
    w.setPageVisible(StorePages::ItemCode, false);
    QVERIFY(!code->isVisible());
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F4);
    QCOMPARE(w.currentPage(), int(StorePages::About));
    w.setPageVisible(StorePages::ItemCode, true);
    QVERIFY(code->isVisible());
    QTest::keyClick(&w, Qt::Key_F4);
    QCOMPARE(w.currentPage(), int(StorePages::ItemCode));
}

void TestStoreFormNavigation::hiddenPageIgnoresItsCaptionKey()
{
    TStoreForm &w = m_f->window();
    QVERIFY(m_f->activate());
    w.setPageVisible(StorePages::ItemCode, false);
    // Alt+C is the mnemonic of the item-code tab caption. While that page is hidden the key press
    // is ignored.
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier); // "&Codes"
    QCOMPARE(w.currentPage(), int(StorePages::About));
    w.setPageVisible(StorePages::ItemCode, true);
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(w.currentPage(), int(StorePages::ItemCode));
}

void TestStoreFormNavigation::documentActionsOpenTheirKind_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::newRow("purchases") << "PurAction" << 0;
    QTest::newRow("sales") << "SaleAction" << 1;
    QTest::newRow("price lists") << "PListAction" << 2;
    QTest::newRow("returns to us") << "BToUAction" << 3;
    QTest::newRow("returns from us") << "BFromUsAction" << 4;
    QTest::newRow("manufacturing") << "IndAction" << 5;
}

void TestStoreFormNavigation::documentActionsOpenTheirKind()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    TStoreForm &w = m_f->window();
    // Each document action opens the invoices page and emits one documentKindRequested signal. Its
    // first argument is the kind number from the data row.
    QSignalSpy kinds(&w, &TStoreForm::documentKindRequested);
    w.actions().action(action)->trigger();
    QCOMPARE(w.currentPage(), int(StorePages::Purchase));
    QCOMPARE(kinds.count(), 1);
    QCOMPARE(kinds.first().first().toInt(), kind);

    // Without the invoices page the action does nothing.
    w.GoTab(StorePages::About);
    // With the invoices page hidden, the action neither changes the page nor emits the signal
    // again.
    w.setPageVisible(StorePages::Purchase, false);
    w.actions().action(action)->trigger();
    QCOMPARE(w.currentPage(), int(StorePages::About));
    QCOMPARE(kinds.count(), 1);
}

QTEST_MAIN(TestStoreFormNavigation)
#include "tst_storeform_navigation.moc"
