// The quick keyboard: key numbers and captions, selling by key, the Enter
// key, one coupon per item, the running total and closing the window.

#include "PosFixture.h"

#include "core/shell/Options.h"
#include "gui/pos/TQKBForm.h"
#include "gui/shell/SessionControl.h"

#include <QKeyEvent>

// Qt Test class whose slots run in declaration order; because initTestCase_data supplies global
// rows, every test slot runs once for each database engine row.
class TestQuickKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Each row added by TestDb::addEngines becomes a global data row that QARVEL_FETCH_ENGINE and
    // QFETCH_GLOBAL read in the tests below.
    void initTestCase_data() { TestDb::addEngines(); }
    // Runs before every test function and row, so option changes made by one test never reach the
    // next.
    void init() { options().resetToDefaults(); }

    void keys_data();
    void keys();
    void keySellsItsItem();
    void couponPrintsEachItem();
    void runningTotal();
    void quickKeyCashierStartsOnTheKeyboard();

private:
    static TQKBForm *openKeyboard(PosFixture &p);
};

void TestQuickKeys::initTestCase()
{
    // Set once, before any fixture is built, so every test and every engine row runs with this
    // variable present.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

// The rows pin the numbering: F1 to F12 give 1 to 12, digits 1 to 9 give 13 to 21 (Key_9 gives 12
// + 9 = 21), 0 gives 22, minus gives 23, and equals and keypad plus share 24. A main-block plus or
// a letter gives 0 and an empty caption.
void TestQuickKeys::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 1 << "F1";
    QTest::newRow("F12") << int(Qt::Key_F12) << false << 12 << "F12";
    QTest::newRow("1") << int(Qt::Key_1) << false << 13 << "1";
    QTest::newRow("9 on the pad") << int(Qt::Key_9) << true << 21 << "9";
    QTest::newRow("0") << int(Qt::Key_0) << false << 22 << "0";
    QTest::newRow("minus") << int(Qt::Key_Minus) << true << 23 << "-";
    QTest::newRow("equals") << int(Qt::Key_Equal) << false << 24 << "=";
    QTest::newRow("plus of the pad") << int(Qt::Key_Plus) << true << 24 << "=";
    QTest::newRow("plus of the main block") << int(Qt::Key_Plus) << false << 0 << "";
    QTest::newRow("a letter") << int(Qt::Key_A) << false << 0 << "";
}

void TestQuickKeys::keys()
{
    // keyNumber and keyCaption are static and use no database, so only the first engine row runs;
    // the others are skipped.
    QFETCH_GLOBAL(int, engineRow);
    if (engineRow != 0)
        QSKIP("no database involved");
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, number);
    QFETCH(QString, caption);
    // The keypad column becomes Qt::KeypadModifier, which is what separates the keypad plus (24)
    // from the main-block plus (0).
    QCOMPARE(TQKBForm::keyNumber(key, keypad ? Qt::KeypadModifier : Qt::NoModifier), number);
    QCOMPARE(TQKBForm::keyCaption(number), caption);
}

TQKBForm *TestQuickKeys::openKeyboard(PosFixture &p)
{
    p.click("kbBtn");
    auto *form = p.f.window().findChild<TQKBForm *>(QStringLiteral("TQKBForm"));
    // Returns null when the form is missing or hidden, so the caller's single QVERIFY catches both
    // cases.
    return form && form->isVisible() ? form : nullptr;
}

void TestQuickKeys::keySellsItsItem()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    TQKBForm *form = openKeyboard(p);
    QVERIFY(form);
    QCOMPARE(form->findChild<QLabel *>("lb3")->text(), QStringLiteral("Coffee"));
    QCOMPARE(form->findChild<QLabel *>("lb13")->text(), QStringLiteral("Apple"));
    // The price label is read in 8-character columns; mid(16, 8) is the third column, the one that
    // pairs with lb3 (Coffee) and key F3.
    QCOMPARE(form->findChild<QLabel *>("PricesLB")->text().mid(16, 8), QStringLiteral("12.75   "));
    QVERIFY(form->findChild<QLabel *>("PricesLB1")->text().startsWith(QStringLiteral("2.00    ")));
    auto *enter = form->findChild<QPushButton *>("EnterKB");
    // Enter stays hidden until the sale holds at least one line.
    QVERIFY(!enter->isVisible());

    QTest::keyRelease(form, Qt::Key_F3);
    QTest::keyRelease(form, Qt::Key_1);
    QTest::keyRelease(form, Qt::Key_F5); // no item on this key
    QCOMPARE(p.grid()->model()->rowCount(), 2);
    QCOMPARE(p.grid()->model()->index(0, 1).data().toString(), QStringLiteral("C22"));
    QCOMPARE(p.grid()->model()->index(1, 1).data().toString(), QStringLiteral("A"));
    // Coffee 12.75 plus Apple 2.00 gives 14.75.
    QCOMPARE(p.total(), QStringLiteral("14.75"));
    QVERIFY(enter->isVisible());
    const int first = p.page->sale().currentSale();
    QCOMPARE(form->findChild<QLabel *>("LastInvLB")->text(), QString::number(first));

    // Enter prints the bill and opens the next sale.
    p.sink.shown.clear();
    QTest::keyRelease(form, Qt::Key_Return);
    QCOMPARE(p.sink.firstLines(), (QStringList{"Next Customer", "Welcome"}));
    QVERIFY(!enter->isVisible());
    // Two sales now exist: the printed one and the new empty one that Enter opened.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 2);
    QVERIFY(p.page->sale().currentSale() != first);

    // Closing right after Enter removes the new, still empty sale.
    form->close();
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 1);
    // Only the empty sale is removed; both lines of the printed sale remain.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 2);
    QVERIFY(p.f.window().sessionControl().isLoggedIn());
}

void TestQuickKeys::couponPrintsEachItem()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    // The third argument turns on coupon mode, in which every sold item is closed as a bill of its
    // own.
    QVERIFY(p.start(Users::Administrator, false, /*coupon*/ true));
    TQKBForm *form = openKeyboard(p);
    QVERIFY(form);
    QTest::keyRelease(form, Qt::Key_F3);
    QTest::keyRelease(form, Qt::Key_F3);
    // Each item is a bill of its own; the third sale waits empty.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 3);
    // Two distinct InvID values show that the two F3 presses landed in two different sales.
    QCOMPARE(p.count(R"(SELECT count(DISTINCT "InvID") FROM "SaleOne")"), 2);
    QVERIFY(!form->findChild<QPushButton *>("EnterKB")->isVisible());
    form->close();
    // Closing removes only the trailing empty sale, leaving the two one-item bills.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 2);
}

void TestQuickKeys::runningTotal()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    p.scan("C22");
    // Starts a second sale, so C22 stays in the first sale and A goes into the second.
    p.click("InsBtn");
    p.scan("A");
    const int second = p.page->sale().currentSale();
    TQKBForm *form = openKeyboard(p);
    QVERIFY(form);
    auto *total = form->findChild<QLineEdit *>("TotalEd");
    auto *start = form->findChild<QLineEdit *>("StartInvED");
    form->findChild<QCheckBox *>("CalcChk")->setChecked(true);
    QVERIFY(form->findChild<QWidget *>("CalcPanel")->isVisible());
    QCOMPARE(total->text(), QStringLiteral("14.75"));
    // Only sales from this number on are counted, so the total drops from 14.75 to the second
    // sale's 2.00.
    start->setText(QString::number(second));
    QCOMPARE(total->text(), QStringLiteral("2.00"));
    // A key typed into the start number also sells.
    QTest::keyRelease(start, Qt::Key_F3);
    QCOMPARE(p.grid()->model()->rowCount(), 2);
    // Coffee joined the second sale (rows A and C22), giving 2.00 + 12.75 = 14.75.
    QCOMPARE(total->text(), QStringLiteral("14.75"));
}

void TestQuickKeys::quickKeyCashierStartsOnTheKeyboard()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    // The second argument makes this point-of-sale user start directly on the keyboard, with no
    // click on kbBtn.
    QVERIFY(p.start(Users::PointOfSale, /*qkb*/ true));
    auto *form = p.f.window().findChild<TQKBForm *>(QStringLiteral("TQKBForm"));
    QVERIFY(form && form->isVisible());
    QTest::keyRelease(form, Qt::Key_F3);
    QCOMPARE(p.grid()->model()->rowCount(), 1);
    // Closing the keyboard ends the cashier's session.
    form->close();
    QVERIFY(!p.f.window().sessionControl().isLoggedIn());
}

QTEST_MAIN(TestQuickKeys)
#include "tst_quickkeys.moc"
