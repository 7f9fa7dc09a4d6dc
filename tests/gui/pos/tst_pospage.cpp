// The sale screen: scans of item codes and weight barcodes, errors, fast
// scanning, new sales, quantities, deleting lines, the past-year rule, the
// point-of-sale user's printed sale, price check and the customer display.

#include "PosFixture.h"

#include "core/accounts/Money.h"
#include "core/shell/Options.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"

#include <QComboBox>

#include <QPlainTextEdit>
#include <QSqlQuery>

namespace {
// Expected texts: kPastYear is the notice for any change to a past year's data, and kQuantityError
// is the status text for a quantity of zero or less.
const QString kPastYear = QStringLiteral("You can change only the current year data!!!");
const QString kQuantityError = QStringLiteral("Error! Quantity must be >0");

// The notices shown, without the prompts for a quantity or a password.
QStringList notices()
{
    // Starts from all shown message texts and drops the quantity prompt, in English or in the
    // current translation, and every password prompt, which is recognised by '-Password' followed
    // by two blanks.
    QStringList shown = MsgBox::shownTexts();
    // the quantity prompt, in either language, and the password prompts
    const QString prompt = QCoreApplication::translate("PosPage", "Input Quantity");
    shown.removeIf([&prompt](const QString &t) {
        return t == QLatin1String("Input Quantity") || t == prompt || t.contains("-Password  ");
    });
    return shown;
}
} // namespace

class TestPosPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }
    void init();

    void scanAddsOneLine_data();
    void scanAddsOneLine();
    void unknownCodeWritesNothing_data();
    void unknownCodeWritesNothing();
    void refusedScanDoesNotStopTheScanner_data();
    void refusedScanDoesNotStopTheScanner();
    void printShortcutPrintsTheBill();
    void fastScansStaySeparateLines();
    void burstOfFiftyScans_data();
    void burstOfFiftyScans();
    void newSaleTwiceKeepsOneEmptySale();
    void changeQuantity_data();
    void changeQuantity();
    void deleteLineAsksTwice();
    void pastYearIsReadOnly();
    void printedSaleOfAPointOfSaleUser_data();
    void printedSaleOfAPointOfSaleUser();
    void priceCheckWritesNothing();
    void memoDisplayShowsTheLines();
    void logoutLeavesTheSaleBehind();
    void codeBoxesSwitchTheKeyboard_data();
    void codeBoxesSwitchTheKeyboard();
};

void TestPosPage::initTestCase()
{
    // Set once, before any fixture starts a window, for all tests and engines.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestPosPage::init()
{
    // Each test starts from default options, since several tests change them.
    options().resetToDefaults();
}

void TestPosPage::scanAddsOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("total");
    // Each row holds the typed text, the item code expected in the grid, the stored quantity and
    // rate, and the total label.
    QTest::newRow("item code") << "6281000000014"
                               << "6281000000014" << 1.0 << 3.25 << "3.25";
    // A weight barcode is an item code followed by five weight digits in thousandths: 2000123 and
    // 01250 give 1.25 at 40, so 50.00.
    QTest::newRow("weight barcode") << "200012301250"
                                    << "2000123" << 1.25 << 40.0 << "50.00";
    // Six characters follow the same rule: A and 02000 give a quantity of 2.
    QTest::newRow("six characters") << "A02000"
                                    << "A" << 2.0 << 2.0 << "4.00";
    // Blanks around the scanned code are ignored.
    QTest::newRow("blanks of the scanner") << " B1 "
                                           << "B1" << 1.0 << 1.5 << "1.50";
}

void TestPosPage::scanAddsOneLine()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, text);
    QFETCH(QString, item);
    QFETCH(double, quantity);
    QFETCH(double, rate);
    QFETCH(QString, total);
    PosFixture p(engine);
    QVERIFY(p.start());
    // The bill grid stays hidden until the sale has its first line.
    QVERIFY(!p.grid()->isVisible());

    p.scan(text);

    // An empty record means the scan showed no message box.
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QVERIFY(p.grid()->isVisible());
    QCOMPARE(p.grid()->model()->rowCount(), 1);
    QCOMPARE(p.grid()->model()->index(0, 1).data().toString(), item);
    QCOMPARE(p.total(), total);
    // Stored with the sale shown in the number label.
    const int invId = p.page->sale().currentSale();
    QCOMPARE(p.page->findChild<QLabel *>("POSNoLB")->text(), QString::number(invId));
    // A second connection reads the stored rows apart from the page's own.
    TDataFormSQL own;
    QVERIFY(own.OpenDB(p.f.yearParams()));
    QSqlQuery q = own.exec(
        R"(SELECT L."Quantity", L."Rate1", S."TotalAmount", S."Cash", S."UID" FROM "SaleOne" L
                              JOIN "Sales" S ON S."InvID" = L."InvID" JOIN "CodeTb" C ON C."ItemID" = L."ItemID"
                              WHERE C."ItemCode" = ?)",
        {item});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDouble(), quantity);
    QCOMPARE(q.value(1).toDouble(), rate);
    // With a single line the sale total is quantity times rate; the sale is also marked as cash
    // and belongs to the logged-in user.
    QCOMPARE(q.value(2).toDouble(), quantity * rate);
    QVERIFY(q.value(3).toBool());
    QCOMPARE(q.value(4).toInt(), p.uid);
    // Exactly one line exists for the item.
    QVERIFY(!q.next());
    q.finish();
    own.CloseDB();
    // The next scan replaces the text.
    QCOMPARE(p.code()->selectedText(), p.code()->text());
    // The display greeted the customer, then showed the line and total.
    QCOMPARE(p.sink.firstLines().value(0), QStringLiteral("Welcome"));
    // The last display call's second line is the total; simplified() reduces its padding to single
    // blanks.
    QCOMPARE(p.sink.shown.last().value(1).simplified(), "Total: " + total);
}

void TestPosPage::unknownCodeWritesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quickKeys");
    QTest::addColumn<bool>("scaleLabels");
    QTest::addColumn<QString>("status");
    // quickKeys logs in a point-of-sale user with quick keys, scaleLabels turns on the scale label
    // check, and status is the expected status line.
    QTest::newRow("unknown code") << "999999999" << false << false
                                  << "Error: unknown code 999999999";
    // Five characters cannot hold an item code plus five weight digits, so A0125 is refused as one
    // whole code.
    QTest::newRow("five characters, no weight")
        << "A0125" << false << false << "Error: unknown code A0125";
    // Z followed by 01250 has the weight shape, but there is no item Z, and the message names the
    // whole scanned text.
    QTest::newRow("unknown item before the weight")
        << "Z01250" << false << false << "Error: unknown code Z01250";
    QTest::newRow("quick-key user")
        << "999999999" << true << false << "Error: unknown code 999999999";
    // 20 00123 01250 with the check digit 4 instead of 6
    QTest::newRow("scale label, wrong check digit")
        << "2000123012504" << false << true
        << "Error: wrong check digit in the scale code 2000123012504";
}

void TestPosPage::unknownCodeWritesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, text);
    QFETCH(bool, quickKeys);
    QFETCH(bool, scaleLabels);
    QFETCH(QString, status);
    PosFixture p(engine);
    // Only the quick-key row logs in as a point-of-sale user with quick keys on; the other rows
    // use an administrator.
    QVERIFY(p.start(quickKeys ? Users::PointOfSale : Users::Administrator, quickKeys));
    options().setOn(QString::fromLatin1(OptKey::ScaleGs1), scaleLabels);
    auto *line = p.child<QLabel>("POSStatusLB");
    QVERIFY(line->isVisible());
    // The status line is visible but empty before any scan.
    QVERIFY(line->text().isEmpty());

    p.scan(text);
    // Nothing modal on the scan path: the message is on the status line.
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QCOMPARE(line->text(), status);
    QVERIFY(line->isVisible());
    p.scan(text); // the same code again: still nothing
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 0);
    QCOMPARE(p.grid()->model()->rowCount(), 0);
    // At most one sale exists: the refused scans may open an empty sale but never add a line.
    QVERIFY(p.count(R"(SELECT count(*) FROM "Sales")") <= 1);
    // The refused code stays selected, so the next scan replaces it.
    QCOMPARE(p.code()->selectedText(), text);
}

void TestPosPage::refusedScanDoesNotStopTheScanner_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("status");
    QTest::newRow("English") << false << "Error: unknown code 999999999";
    QTest::newRow("Arabic") << true << QString::fromUtf8("خطأ: الترميز 999999999 غير معروف");
}

void TestPosPage::refusedScanDoesNotStopTheScanner()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, arabic);
    QFETCH(QString, status);
    PosFixture p(engine);
    QVERIFY(p.start());
    // Goes back to English and lets the change settle even when a check fails, so later tests run
    // in English.
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    LanguageManager::instance().setLanguage(arabic);
    QCoreApplication::processEvents();
    // One good scan first, so the sale exists and Apple is its first line.
    p.scan("A");
    auto *line = p.child<QLabel>("POSStatusLB");

    // An unknown code and, at scanner speed, the next code with its Enter:
    // nothing waits for an answer, so the second scan is a line.
    QTest::keyClicks(p.code(), "999999999");
    QTest::keyClick(p.code(), Qt::Key_Return);
    QTest::keyClicks(p.code(), "C22");
    QTest::keyClick(p.code(), Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QCOMPARE(p.grid()->model()->rowCount(), 2);
    QCOMPARE(p.grid()->model()->index(1, 1).data().toString(), QStringLiteral("C22"));
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 2);
    // Apple at 2 plus Coffee at 12.75 makes 14.75.
    QCOMPARE(p.total(), QStringLiteral("14.75"));
    // the good scan cleared the message
    QVERIFY(line->text().isEmpty());

    // The message stays until then, in the interface's language, and
    // follows a switch of the language.
    p.scan("999999999");
    QCOMPARE(line->text(), status);
    LanguageManager::instance().setLanguage(!arabic);
    QCoreApplication::processEvents();
    // After the switch the message is translated again, so it no longer equals the expected text
    // but still names the code.
    QVERIFY(line->text() != status);
    QVERIFY(line->text().contains(QStringLiteral("999999999")));
    // a refused quantity is told the same way
    MsgBox::queueInput(QStringLiteral("0"));
    p.click("QutBtn");
    MsgBox::clearQueues();
    QCOMPARE(notices(), QStringList());
    // Compared with the translation, because the interface may be in either language at this
    // point.
    QCOMPARE(line->text(), QCoreApplication::translate("PosPage", "Error! Quantity must be >0"));
    // The refused quantity leaves the earlier refused code selected in the code box.
    QCOMPARE(p.code()->selectedText(), QStringLiteral("999999999"));
    p.scan("D333");
    QVERIFY(line->text().isEmpty());
    // Apple, Coffee and Dates are stored; neither refused scan added a line.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 3);
}

void TestPosPage::printShortcutPrintsTheBill()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start(Users::PointOfSale));
    TStoreForm &w = p.f.window();
    // The window is activated so that the Ctrl+P key press is delivered as a shortcut.
    QVERIFY(p.f.activate());
    p.scan("A");
    QAction *print = w.actions()["PrintBillAction"];
    QVERIFY(print->isEnabled());
    // every other shortcut of the main window stays off on the sale screen
    QVERIFY(w.actions().isSuspended());
    QVERIFY(!w.actions()["SaleAction"]->isEnabled());
    p.code()->setFocus();
    // Ctrl+P typed in the code box triggers PrintBillAction.
    QTest::keyClick(p.code(), Qt::Key_P, Qt::ControlModifier);
    // as the Print button: the display greets the next customer and the
    // printed sale of a point-of-sale user is closed
    QCOMPARE(p.sink.firstLines().last(), QStringLiteral("Next Customer"));
    QVERIFY(!p.grid()->isVisible());
    QCOMPARE(w.currentPage(), int(StorePages::POS));
    // logged out, the action is off
    w.sessionControl().PassNotOK();
    QVERIFY(!print->isEnabled());
}

void TestPosPage::fastScansStaySeparateLines()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    // Five codes of different lengths, scanned one right after the other.
    const QStringList codes{"6281000000014", "A", "B1", "C22", "D333"};
    // A scanner types each code and Enter without pause; nothing runs in
    // between.
    for (const QString &c : codes)
        p.scan(c);

    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QCOMPARE(p.grid()->model()->rowCount(), 5);
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(p.grid()->model()->index(i, 1).data().toString(), codes.at(i));
    TDataFormSQL own;
    QVERIFY(own.OpenDB(p.f.yearParams()));
    // Stored lines are read in insertion order by ID, and each code is trimmed before comparing.
    QSqlQuery q = own.exec(R"(SELECT C."ItemCode", L."Quantity" FROM "SaleOne" L JOIN "CodeTb" C
                              ON C."ItemID" = L."ItemID" ORDER BY L."ID")");
    QStringList stored;
    while (q.next()) {
        stored << q.value(0).toString().trimmed();
        QCOMPARE(q.value(1).toDouble(), 1.0);
    }
    q.finish();
    own.CloseDB();
    QCOMPARE(stored, codes);
    // All five lines belong to a single sale.
    QCOMPARE(p.count(R"(SELECT count(DISTINCT "InvID") FROM "SaleOne")"), 1);
    // 3.25 + 2 + 1.5 + 12.75 + 8 = 27.50.
    QCOMPARE(p.total(), QStringLiteral("27.50"));
}

void TestPosPage::burstOfFiftyScans_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("typed") << false;
    // Every key of the 50 scans waits in the event queue before the first
    // one is handled, as when the window was busy while the scanner typed.
    QTest::newRow("queued") << true;
}

void TestPosPage::burstOfFiftyScans()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, queued);
    PosFixture p(engine);
    QVERIFY(p.start());

    // code, quantity, rate: plain codes and weight codes (item + 5 digits).
    struct Scan
    {
        QString code;
        QString item;
        double quantity;
        double rate;
    };
    // Seven kinds, two of them weight codes of the 40 item: 01250 gives 1.25 and 00500 gives 0.5.
    const QList<Scan> kinds{{"6281000000014", "6281000000014", 1, 3.25},
                            {"A", "A", 1, 2},
                            {"200012301250", "2000123", 1.25, 40},
                            {"B1", "B1", 1, 1.5},
                            {"C22", "C22", 1, 12.75},
                            {"200012300500", "2000123", 0.5, 40},
                            {"D333", "D333", 1, 8}};
    QList<Scan> scans;
    double expected = 0;
    for (int i = 0; i < 50; ++i) {
        // Stepping by 3 through seven kinds visits all of them in the order 0, 3, 6, 2, 5, 1, 4
        // and then repeats, because 3 and 7 share no factor.
        const Scan &s = kinds.at((i * 3) % kinds.size());
        scans << s;
        expected += s.quantity * s.rate;
    }

    if (queued) {
        QLineEdit *edit = p.code();
        for (const Scan &s : std::as_const(scans)) {
            for (const QChar c : s.code) {
                // The codes hold only digits and Latin letters, mapped to Qt key codes; each
                // event's text carries the character itself.
                const int key = c.isDigit() ? Qt::Key_0 + c.digitValue()
                                            : Qt::Key_A + (c.toUpper().unicode() - 'A');
                // Posted events are only queued, and none is handled before the wait below runs
                // the event loop.
                QCoreApplication::postEvent(
                    edit, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
                QCoreApplication::postEvent(
                    edit, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
            }
            QCoreApplication::postEvent(edit,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
            QCoreApplication::postEvent(edit,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
        }
        // Waits up to 20 seconds for all 50 lines, then handles any events still pending.
        QTRY_COMPARE_WITH_TIMEOUT(p.grid()->model()->rowCount(), 50, 20000);
        QCoreApplication::processEvents();
    } else {
        for (const Scan &s : std::as_const(scans))
            p.scan(s.code);
    }

    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QCOMPARE(p.grid()->model()->rowCount(), 50);
    for (int i = 0; i < scans.size(); ++i)
        QCOMPARE(p.grid()->model()->index(i, 1).data().toString(), scans.at(i).item);
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 50);
    QCOMPARE(p.count(R"(SELECT count(DISTINCT "InvID") FROM "SaleOne")"), 1);
    // The label is compared with the expected sum formatted to two decimals.
    QCOMPARE(p.total(), QString::number(expected, 'f', 2));
    const double stored =
        p.f.scalar(R"(SELECT sum("Quantity" * "Rate1") FROM "SaleOne")").toDouble();
    // Sums are compared in whole cents, so the floating-point drift of 50 additions does not
    // matter.
    QCOMPARE(qRound64(stored * 100), qRound64(expected * 100));
    QCOMPARE(qRound64(p.f.scalar(R"(SELECT "TotalAmount" FROM "Sales")").toDouble() * 100),
             qRound64(expected * 100));
}

void TestPosPage::newSaleTwiceKeepsOneEmptySale()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    p.click("InsBtn");
    // A second click with no line in between reuses the empty sale instead of adding another one.
    p.click("InsBtn");
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 1);
    QVERIFY(p.grid()->isVisible());
    // Opening the sale greets the customer once.
    QCOMPARE(p.sink.firstLines(), QStringList{"Welcome"});
    const QString number = p.page->findChild<QLabel *>("POSNoLB")->text();
    QCOMPARE(number, QString::number(p.count(R"(SELECT max("InvID") FROM "Sales")")));
    // A sale with a line is followed by a new one.
    p.scan("A");
    // Once the sale has a line, a click opens a second sale and empties the grid and the total.
    p.click("InsBtn");
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 2);
    QCOMPARE(p.grid()->model()->rowCount(), 0);
    QCOMPARE(p.total(), QStringLiteral("0.00"));
}

void TestPosPage::changeQuantity_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("times"); // "Confirm Password Times"
    QTest::addColumn<bool>("passwordRight");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("total");
    // Zero and negative answers are refused on the status line, leaving the quantity at 1 and the
    // total at 2.00.
    QTest::newRow("zero") << "0" << 1 << true << QStringList() << kQuantityError << 1.0 << "2.00";
    QTest::newRow("negative") << "-1" << 1 << true << QStringList() << kQuantityError << 1.0
                              << "2.00";
    QTest::newRow("not a number") << "two" << 1 << true << QStringList()
                                  << "Error: the quantity is not a number" << 1.0 << "2.00";
    QTest::newRow("two and a half") << "2.5" << 1 << true << QStringList() << "" << 2.5 << "5.00";
    // 1.237 is rounded to two decimals, 1.24, so the total is 2 x 1.24 = 2.48.
    QTest::newRow("rounded to the money decimals")
        << "1.237" << 1 << true << QStringList() << "" << 1.24 << "2.48";
    // With the option at 3, the password is asked three times and each prompt carries its number.
    QTest::newRow("three passwords") << "3" << 3 << true << QStringList() << "" << 3.0 << "6.00";
    // A wrong password ends after the first prompt with an error notice and no change.
    QTest::newRow("wrong password")
        << "3" << 1 << false << QStringList{"Password Error!!!!!!"} << "" << 1.0 << "2.00";
}

void TestPosPage::changeQuantity()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, answer);
    QFETCH(int, times);
    QFETCH(bool, passwordRight);
    QFETCH(QStringList, messages);
    QFETCH(QString, status);
    QFETCH(double, quantity);
    QFETCH(QString, total);
    PosFixture p(engine);
    QVERIFY(p.start());
    // ConfPass sets how many times the password is asked.
    options().setText(QString::fromLatin1(OptKey::ConfPass), QString::number(times));
    p.scan("A");
    QVERIFY(p.page->findChild<QPushButton *>("QutBtn")->isVisible());

    MsgBox::queueInput(answer);
    // One answer for the quantity, then one for each password prompt; the user's password is '1'.
    for (int i = 0; i < times; ++i)
        MsgBox::queueInput(passwordRight ? QStringLiteral("1") : QStringLiteral("x"));
    p.click("QutBtn");
    // Drops the answers that were not used, so they cannot reach later prompts.
    MsgBox::clearQueues();

    QCOMPARE(notices(), messages);
    QCOMPARE(p.child<QLabel>("POSStatusLB")->text(), status);
    // The supervisor is asked as many times as the option says, with the
    // change itself as the question (never a deletion's).
    QStringList prompts = MsgBox::shownTexts();
    prompts.removeIf([](const QString &t) { return !t.contains("-Password  "); });
    if (status.isEmpty()) {
        QStringList expected;
        // Prompts are numbered from 1, and a wrong password leaves only the first. Each prompt
        // quotes A, the old quantity 1.00 and the new one at two decimals.
        for (int i = 1; i <= (passwordRight ? times : 1); ++i)
            expected << QStringLiteral(
                            "%1-Password  Change the quantity of the item:\n\r A 1.00 -> %2")
                            .arg(i)
                            .arg(QString::number(Money::round(answer.toDouble(), 2), 'f', 2));
        QCOMPARE(prompts, expected);
    } else {
        // A refused quantity never reaches the password prompt.
        QCOMPARE(prompts, QStringList());
    }
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 1);
    QCOMPARE(p.f.scalar(R"(SELECT "Quantity" FROM "SaleOne")").toDouble(), quantity);
    QCOMPARE(p.total(), total);
    // The stored sale total follows the quantity at the rate of 2.
    QCOMPARE(p.f.scalar(R"(SELECT "TotalAmount" FROM "Sales")").toDouble(), quantity * 2);
    // Column 5 of the grid holds the line's quantity.
    QCOMPARE(p.grid()->model()->index(0, 5).data().toDouble(), quantity);
    // After an accepted change the display shows the Apple line again with the new quantity.
    if (messages.isEmpty() && status.isEmpty())
        QCOMPARE(p.sink.shown.last().value(0).trimmed(),
                 CustomerDisplay::itemLine("Apple", quantity, 2, 2, 20).trimmed());
}

void TestPosPage::deleteLineAsksTwice()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    // The deletion asks for the password once.
    options().setText(QString::fromLatin1(OptKey::ConfPass), QStringLiteral("1"));
    p.scan("A");
    p.scan("C22");
    p.scan("B1");
    auto *del = p.page->findChild<QPushButton *>("InvDelItemBtn1");
    QVERIFY(del->isEnabled());
    // Selects the second line, C22.
    p.grid()->setCurrentIndex(p.grid()->model()->index(1, 1));

    // No: nothing is deleted.
    MsgBox::queueAnswer(QMessageBox::No);
    // Answering No to the question deletes nothing and leads to no password prompt.
    p.click("InvDelItemBtn1");
    MsgBox::clearQueues();
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 3);
    const QString question = QStringLiteral("Are you sure to delete the Item :\n\r C22 ?");
    QCOMPARE(MsgBox::shownTexts(), QStringList{question});

    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::Yes);
    // Yes to the question, then the password; notices() hides the password prompt, so only the
    // question is left.
    MsgBox::queueInput(QStringLiteral("1"));
    p.click("InvDelItemBtn1");
    MsgBox::clearQueues();
    QCOMPARE(notices(), QStringList{question});
    QCOMPARE(p.count(R"(SELECT count(*) FROM "SaleOne")"), 2);
    QCOMPARE(p.grid()->model()->rowCount(), 2);
    QCOMPARE(p.grid()->model()->index(1, 1).data().toString(), QStringLiteral("B1"));
    // Column 0 shows 2 for B1, which is now the second line.
    QCOMPARE(p.grid()->model()->index(1, 0).data().toInt(), 2);
    // Apple at 2 plus Bread at 1.5.
    QCOMPARE(p.total(), QStringLiteral("3.50"));
    QCOMPARE(p.f.scalar(R"(SELECT "TotalAmount" FROM "Sales")").toDouble(), 3.5);
}

void TestPosPage::pastYearIsReadOnly()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    // A past year is created besides the current one that start() makes.
    QVERIFY(p.f.createYear(2025));
    QVERIFY(p.start());
    TStoreForm &w = p.f.window();
    // The cashier opens last year's database.
    QComboBox *years = w.topBar()->yearList();
    const int index = years->findText(QStringLiteral("2025"));
    QVERIFY(index >= 0);
    years->setCurrentIndex(index);
    // setCurrentIndex does not emit activated(), which the year switch follows, so the signal is
    // emitted by hand.
    emit years->activated(index);
    QCOMPARE(appState().CurYear, 2025);
    w.GoTab(StorePages::POS);
    QCOMPARE(w.currentPage(), int(StorePages::POS));
    MsgBox::clearShown();

    // On a past year the code box is disabled.
    QVERIFY(!p.code()->isEnabled());
    p.click("InsBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{kPastYear});
    MsgBox::clearShown();
    // The slots are called directly, bypassing the buttons, and each of them still refuses with
    // the notice.
    p.page->QutBtnClick();
    p.page->InvDelItemBtn1Click();
    QCOMPARE(MsgBox::shownTexts(), (QStringList{kPastYear, kPastYear}));
    // Enter in the code box changes nothing either.
    QTest::keyClick(p.code(), Qt::Key_Return);
    // Also called directly; it must write nothing to the past year's database.
    p.page->AddItemFromBarCode();
    // The second argument of scalar selects the year whose database is read.
    QCOMPARE(p.f.scalar(R"(SELECT count(*) FROM "Sales")", 2025).toInt(), 0);
    QCOMPARE(p.f.scalar(R"(SELECT count(*) FROM "SaleOne")", 2025).toInt(), 0);
}

void TestPosPage::printedSaleOfAPointOfSaleUser_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("point-of-sale user") << int(Users::PointOfSale);
    QTest::newRow("administrator") << int(Users::Administrator);
}

void TestPosPage::printedSaleOfAPointOfSaleUser()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, kind);
    PosFixture p(engine);
    QVERIFY(p.start(kind));
    p.scan("A");
    const int first = p.page->sale().currentSale();
    p.click("PrintBill");
    // Printing ends with the Next Customer greeting for both kinds of user.
    QCOMPARE(p.sink.firstLines().last(), QStringLiteral("Next Customer"));
    const bool posUser = kind == Users::PointOfSale;
    // For a point-of-sale user, printing closes the sale: the grid, the code box and the quantity
    // button are hidden, while the new-sale button stays.
    QCOMPARE(p.grid()->isVisible(), !posUser);
    QCOMPARE(p.code()->isVisible(), !posUser);
    QCOMPARE(p.page->findChild<QPushButton *>("QutBtn")->isVisible(), !posUser);
    QVERIFY(p.page->findChild<QPushButton *>("InsBtn")->isVisible());
    if (posUser) {
        // Nothing can be scanned until a new sale is opened.
        QVERIFY(!p.page->findChild<QPushButton *>("InvDelItemBtn1")->isEnabled());
        p.click("InsBtn");
        QVERIFY(p.grid()->isVisible());
        QVERIFY(p.code()->isVisible());
        QCOMPARE(p.grid()->model()->rowCount(), 0);
    }
    p.scan("B1");
    const int second = p.page->sale().currentSale();
    // A point-of-sale user's next scan goes into a new sale; an administrator's adds to the
    // printed one, 2 + 1.5 = 3.50.
    QCOMPARE(second != first, posUser);
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), posUser ? 2 : 1);
    QCOMPARE(p.grid()->model()->rowCount(), posUser ? 1 : 2);
    QCOMPARE(p.total(), posUser ? QStringLiteral("1.50") : QStringLiteral("3.50"));
}

void TestPosPage::priceCheckWritesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    auto *check = p.page->findChild<QCheckBox *>("PriceChk");
    auto *edit = p.page->findChild<QLineEdit *>("ChkPriceED");
    auto *price = p.page->findChild<QLabel *>("POSPriceLB");
    // Clicks near the left edge, on the box itself, so that it toggles.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
    QVERIFY(check->isChecked());
    QVERIFY(!p.code()->isVisible());
    QVERIFY(edit->isVisible());
    // Price check mode shows 0.00 until a code is looked up.
    QCOMPARE(price->text(), QStringLiteral("0.00"));
    QTest::keyClicks(edit, "C22");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(price->text(), QStringLiteral("12.75"));
    QCOMPARE(edit->selectedText(), QStringLiteral("C22"));
    QTest::keyClicks(edit, "200012301250"); // no weight barcodes here
    QTest::keyClick(edit, Qt::Key_Return);
    // The weight code is looked up as a plain code; not found, the price returns to 0.00 with no
    // message.
    QCOMPARE(price->text(), QStringLiteral("0.00"));
    // Price checks create no sale at all.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 0);
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
    QVERIFY(p.code()->isVisible());
    QVERIFY(!edit->isVisible());
}

void TestPosPage::memoDisplayShowsTheLines()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    // Removes the recording sink so that the configured output, the memo, receives the lines.
    p.page->display().setSinkOverride(nullptr);
    auto *memo = p.page->findChild<QPlainTextEdit *>("DisplayMemo");
    QVERIFY(!memo->isVisible());
    options().setText(QString::fromLatin1(OptKey::PrinterDisplay), QStringLiteral("displaymemo"));
    // The option takes effect only when optionsApplied is emitted; the lower-case name still
    // selects the memo.
    emit p.f.window().optionsApplied();
    QVERIFY(memo->isVisible());

    p.scan("6281000000014");
    // Two lines at width 20: 'Milk' + 9 blanks + '1x 3.25', and 'Total:' + 10 blanks + '3.25'.
    QCOMPARE(memo->toPlainText(),
             "Milk" + QString(9, u' ') + "1x 3.25\nTotal:" + QString(10, u' ') + "3.25");
    p.click("ClrScrBtn");
    // ClrScrBtn shows the greeting padded to the width, above a blank second line.
    QCOMPARE(memo->toPlainText(), "Welcome" + QString(13, u' ') + "\n" + QString(20, u' '));
}

void TestPosPage::logoutLeavesTheSaleBehind()
{
    QARVEL_FETCH_ENGINE(engine);
    PosFixture p(engine);
    QVERIFY(p.start());
    TStoreForm &w = p.f.window();
    p.scan("A");
    // Logs out with the page's own button, then logs in again as the same user.
    p.click("LogOutBtn2");
    QVERIFY(!w.sessionControl().isLoggedIn());
    QVERIFY(w.sessionControl().logIn(QStringLiteral("till"), QStringLiteral("1")));
    w.GoTab(StorePages::POS);
    // The labels show the last sale; the next scan starts a sale of its own.
    QVERIFY(!p.grid()->isVisible());
    QCOMPARE(p.total(), QStringLiteral("2.00"));
    p.scan("B1");
    // Two sales: the one holding the apple and a new one for the bread, which alone makes 1.50.
    QCOMPARE(p.count(R"(SELECT count(*) FROM "Sales")"), 2);
    QCOMPARE(p.grid()->model()->rowCount(), 1);
    QCOMPARE(p.total(), QStringLiteral("1.50"));
}

void TestPosPage::codeBoxesSwitchTheKeyboard_data()
{
    QTest::addColumn<bool>("englishCodes");
    QTest::addColumn<int>("layout");
    // With EngCode on, the code boxes request layout 0; with it off, layout 1.
    QTest::newRow("item codes in English") << true << 0;
    QTest::newRow("item codes in the second layout") << false << 1;
}

void TestPosPage::codeBoxesSwitchTheKeyboard()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, englishCodes);
    QFETCH(int, layout);
    PosFixture p(engine);
    QVERIFY(p.start());
    QVERIFY(p.f.activate());
    options().setOn(QString::fromLatin1(OptKey::EngCode), englishCodes);
    auto *edit = p.page->findChild<QLineEdit *>("ChkPriceED");
    // Resets the requested layout to -1, so that the value read later can only come from the focus
    // change.
    KeyboardLayout::activate(-1);
    // Focus moves away and back, so the code box receives a fresh focus-in.
    p.page->findChild<QPushButton *>("ClrScrBtn")->setFocus();
    p.code()->setFocus();
    QTRY_COMPARE(KeyboardLayout::requested(), layout);
    KeyboardLayout::activate(-1);
    // Turning price check on moves the focus to the price box, which must request the same layout.
    QTest::mouseClick(p.page->findChild<QCheckBox *>("PriceChk"), Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(KeyboardLayout::requested(), layout);
}

QTEST_MAIN(TestPosPage)
#include "tst_pospage.moc"
