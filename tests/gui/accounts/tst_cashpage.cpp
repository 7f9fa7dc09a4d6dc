// The cash book page: the figures of the cash documents, vouchers and the
// opening cash; the date options with the fields they show; the print with
// its total line and the copy; "Today Cash" and the cash in the caption.

#include "../shell/OptionRows.h"
#include "../shell/UsersSupport.h"
#include "CashRows.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/CashInstall.h"
#include "gui/accounts/CashPage.h"
#include "gui/accounts/CashRowsModel.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StoreActions.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// Each test runs once per engine row from initTestCase_data; the tests that build a SQLite year
// themselves use SQLite on every row.
class TstCashPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    // A fixed clock at 10:00 on 12 March 2026 makes "today" and "this month" the same on every
    // run. Each test starts from first numbers of 1, no opening cash, two decimals, no preview and
    // no cash in the caption.
    void init()
    {
        Clock::setNow(QDateTime(QDate(2026, 3, 12), QTime(10, 0)));
        appState().resetForTests();
        appState().refreshToday();
        appState().CurYear = 2026;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        options().setText(QString::fromLatin1(OptKey::FirstPayNo), QStringLiteral("1"));
        options().setText(QString::fromLatin1(OptKey::FirstCreditNo), QStringLiteral("1"));
        options().setText(QString::fromLatin1(OptKey::FirstCash), QString());
        options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"));
        options().setOn(QString::fromLatin1(OptKey::Preview), false);
        options().setOn(QString::fromLatin1(OptKey::CashInCaption), false);
    }
    void cleanup()
    {
        // Drops the print hook and restores the real clock so no later test inherits them.
        ReportPrinting::setPrinterHook({});
        Clock::reset();
    }

    void showsTheCashMovements_data();
    void showsTheCashMovements();
    void dateOptionsChooseFieldsAndRows();
    void printsAndCopiesWithTheBalance();
    void todayCashAndCaption_data();
    void todayCashAndCaption();
    void mainWindowShowsTheCash();

private:
    // Clicks the round mark of an option, as a user does (a wide button
    // takes clicks on its mark and text only).
    static void choose(QRadioButton *button)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        // The indicator rect is taken from the button's own style, so the click lands on the mark
        // under any style.
        const QRect mark =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, mark.center());
    }
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        // A missing child is logged by name, so a renamed widget shows in the output before the
        // test fails on it.
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    static QString cell(CashPage &page, int row, int column)
    {
        // The text the model gives for display, as the grid shows it.
        const CashRowsModel *m = page.model();
        return m->data(m->index(row, column)).toString();
    }
    static QStringList kinds(CashPage &page)
    {
        QStringList out;
        // Loading is finished first so that rowCount covers every row.
        page.model()->finishLoading();
        for (int r = 0; r < page.model()->rowCount(); ++r)
            out << cell(page, r, CashRowsModel::CashKind);
        return out;
    }
};

// Worked figures: the opening cash of -40 is a debit of 40. The credits are the cash sales of 1000
// and 100 plus the receipt of 30, making 1130, so the balance is 1130 − 40 = 1090. The credit sale
// of 50 never appears.
void TstCashPage::showsTheCashMovements_data()
{
    QTest::addColumn<bool>("effect");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("debit");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("balance");
    // The receipt enters the cash book whether it affects the balance or
    // not; the credit sale never does.
    QTest::newRow("receipt on the balance") << true << "2"
                                            << "40.00"
                                            << "1,130.00"
                                            << "1,090.00";
    // With 3 parts every figure shows three decimals, and the receipt still counts even though it
    // is off the balance.
    QTest::newRow("receipt off the balance, 3 decimals") << false << "3"
                                                         << "40.000"
                                                         << "1,130.000"
                                                         << "1,090.000";
}

void TstCashPage::showsTheCashMovements()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, effect);
    QFETCH(QString, parts);
    QFETCH(QString, debit);
    QFETCH(QString, credit);
    QFETCH(QString, balance);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    options().setText(QString::fromLatin1(CurrencyKeys::Parts), parts);
    // A negative opening cash, which becomes the debit of the first row.
    options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("-40"));
    CashRows f(d);
    const int customer = f.account(QStringLiteral("Customer"));
    f.document(QStringLiteral("Sales"), customer, true, 1000, QStringLiteral("10/03/2026 09:00"));
    f.document(QStringLiteral("Sales"), customer, true, 100, QStringLiteral("10/03/2026 11:00"));
    f.document(QStringLiteral("Sales"), customer, false, 50, QStringLiteral("11/03/2026 11:00"));
    f.voucher(Vouchers::Kind::Receipt, customer, QStringLiteral("30"), effect,
              QStringLiteral("12/03/2026 08:00:00"));

    FakeSession session;
    CashPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    page.enterPage();
    page.model()->finishLoading();

    // The opening cash, the two cash sales and the receipt; the credit sale is left out.
    QCOMPARE(page.model()->rowCount(), 4);
    // The opening cash below 0 is paid out on the first day of the year.
    QCOMPARE(cell(page, 0, CashRowsModel::CashKind), QStringLiteral("Opening Cash +"));
    QCOMPARE(cell(page, 0, CashRowsModel::CashDebit), debit);
    QCOMPARE(cell(page, 0, CashRowsModel::CashDate), QStringLiteral("01/01/2026 00:00"));
    // Rows come in date order, with the opening cash first.
    QCOMPARE(kinds(page),
             QStringList({QStringLiteral("Opening Cash +"), QStringLiteral("Cash Sale+"),
                          QStringLiteral("Cash Sale+"), QStringLiteral("Credit Voucher+")}));
    QCOMPARE(cell(page, 3, CashRowsModel::CashName), QStringLiteral("Customer"));
    // The time shows to the minute, without the voucher's seconds.
    QCOMPARE(cell(page, 3, CashRowsModel::CashDate), QStringLiteral("12/03/2026 08:00"));
    QCOMPARE(child<QLineEdit>(page, "CashDebitSumEd")->text(), debit);
    QCOMPARE(child<QLineEdit>(page, "CashCreditSumEd")->text(), credit);
    QCOMPARE(child<QLineEdit>(page, "CashBalanceSumEd")->text(), balance);
    // The balance field at the bottom matches the balance sum.
    QCOMPARE(child<QLineEdit>(page, "CashBalanceEd")->text(), balance);
    // No message box was raised while loading.
    QVERIFY(MsgBox::shownTexts().isEmpty());

    // In Arabic the kinds are written in Arabic and the dates year first.
    session.arabic = true;
    // Entering the page again reloads it in the session's language.
    page.enterPage();
    page.model()->finishLoading();
    QCOMPARE(cell(page, 3, CashRowsModel::CashKind), QString::fromUtf8("سند قبض+"));
    // Date only, year first.
    QCOMPARE(cell(page, 3, CashRowsModel::CashDate), QStringLiteral("2026/03/12"));
    QCOMPARE(child<QLineEdit>(page, "CashBalanceEd")->text(), balance);
}

// Figures: 100 on 5 January, 20 on 10 March, and a receipt of 30 and a payment of 7 on 12 March,
// making 100 + 20 + 30 − 7 = 143 in all. The payment counts even though it is off the balance.
void TstCashPage::dateOptionsChooseFieldsAndRows()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    CashRows f(d);
    const int customer = f.account(QStringLiteral("Customer"));
    f.document(QStringLiteral("Sales"), customer, true, 100, QStringLiteral("05/01/2026 10:00"));
    f.document(QStringLiteral("Sales"), customer, true, 20, QStringLiteral("10/03/2026 10:00"));
    f.voucher(Vouchers::Kind::Receipt, customer, QStringLiteral("30"), true,
              QStringLiteral("12/03/2026 08:00:00"));
    f.voucher(Vouchers::Kind::Payment, customer, QStringLiteral("7"), false,
              QStringLiteral("12/03/2026 18:00:00"));

    FakeSession session;
    CashPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    page.enterPage();
    auto *month = child<QSpinBox>(page, "MonthSE");
    auto *day = child<QDateEdit>(page, "DayED");
    auto *up = child<QToolButton>(page, "DayUpBtn");
    auto *down = child<QToolButton>(page, "DayDownBtn");
    auto *balance = child<QLineEdit>(page, "CashBalanceEd");
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("NewDateEG")));
    QVERIFY(child<QRadioButton>(page, "AllDateRB")->isChecked());
    QCOMPARE(page.model()->rowCount(), 4);
    // All four rows, 143 in all.
    QCOMPARE(balance->text(), QStringLiteral("143.00"));
    const auto shown = [&] {
        return QList<bool>{month->isVisible(), day->isVisible(), up->isVisible(),
                           down->isVisible()};
    };
    // None of the date fields shows for "All".
    QCOMPARE(shown(), QList<bool>({false, false, false, false}));

    choose(child<QRadioButton>(page, "ThisMonthRB"));
    QCOMPARE(shown(), QList<bool>({false, false, false, false}));
    // March only: 20 + 30 − 7 = 43 in three rows.
    QCOMPARE(page.model()->rowCount(), 3);
    QCOMPARE(balance->text(), QStringLiteral("43.00"));

    choose(child<QRadioButton>(page, "MonthRB"));
    QCOMPARE(shown(), QList<bool>({true, false, false, false}));
    month->setValue(1);
    QCOMPARE(page.model()->rowCount(), 1);
    // January holds just the sale of 100.
    QCOMPARE(balance->text(), QStringLiteral("100.00"));
    month->setValue(2);
    QCOMPARE(page.model()->rowCount(), 0);
    // An empty range shows a bare "0" rather than "0.00".
    QCOMPARE(balance->text(), QStringLiteral("0"));

    choose(child<QRadioButton>(page, "TodayRB"));
    QCOMPARE(shown(), QList<bool>({false, false, false, false}));
    QCOMPARE(kinds(page),
             QStringList({QStringLiteral("Credit Voucher+"), QStringLiteral("Payment Voucher-")}));
    // Today, 12 March: 30 − 7 = 23.
    QCOMPARE(balance->text(), QStringLiteral("23.00"));

    // "Day" starts from today; the buttons move it one day at a time.
    choose(child<QRadioButton>(page, "DayRB"));
    QCOMPARE(shown(), QList<bool>({false, true, true, true}));
    QCOMPARE(day->date(), QDate(2026, 3, 12));
    QCOMPARE(page.model()->rowCount(), 2);
    // Each click moves the day back by one; 11 March has no rows.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(day->date(), QDate(2026, 3, 11));
    QCOMPARE(page.model()->rowCount(), 0);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(page.model()->rowCount(), 1);
    // 10 March holds the sale of 20.
    QCOMPARE(balance->text(), QStringLiteral("20.00"));

    // "Up to day" keeps the day chosen: from the first of January to it.
    choose(child<QRadioButton>(page, "UpToDayRB"));
    QCOMPARE(shown(), QList<bool>({false, true, true, true}));
    QCOMPARE(day->date(), QDate(2026, 3, 10));
    // From 1 January to 10 March: 100 + 20 = 120 in two rows.
    QCOMPARE(page.model()->rowCount(), 2);
    QCOMPARE(balance->text(), QStringLiteral("120.00"));
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    // Two days up reach 12 March, so all four rows are back.
    QCOMPARE(page.model()->rowCount(), 4);

    // Entering the page again starts from "All".
    page.enterPage();
    QVERIFY(child<QRadioButton>(page, "AllDateRB")->isChecked());
    QCOMPARE(shown(), QList<bool>({false, false, false, false}));
    QCOMPARE(page.model()->rowCount(), 4);
}

// An opening cash of 1500 less a cash purchase of 250.50 leaves 1249.50 in the print footer.
void TstCashPage::printsAndCopiesWithTheBalance()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("1500"));
    CashRows f(d);
    const int supplier = f.account(QStringLiteral("Supplier"));
    f.document(QStringLiteral("InvoiceS"), supplier, true, 250.5,
               QStringLiteral("02/02/2026 10:00"), 7788);

    FakeSession session;
    CashPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    page.enterPage();
    QStringList titles;
    // The hook records each print's document name instead of printing.
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) { titles << p.docName(); });
    FileDialogs::queuePrintAnswer(false);
    QTest::mouseClick(child<QPushButton>(page, "PrintCashBtn"), Qt::LeftButton);
    QCOMPARE(titles, QStringList({QStringLiteral("Cash ")}));
    const Print::Report &report = ReportPrinting::lastReport();
    QCOMPARE(report.find(QStringLiteral("Heading"))->text, QStringLiteral("Cash "));
    QCOMPARE(report.find(QStringLiteral("Footer"))->text, QStringLiteral("Total Amount 1,249.50"));
    // The opening cash and the purchase.
    QCOMPARE(report.rows.size(), 2);

    // The purchase is numbered by the supplier's invoice number.
    QTest::mouseClick(child<QPushButton>(page, "ToExcelCashBtn"), Qt::LeftButton);
    // Either line ending is accepted and blank lines are skipped, leaving three lines for the two
    // rows.
    const QStringList lines = QGuiApplication::clipboard()->text().split(
        QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.last().contains(QStringLiteral("Cash Purchase-\t7788\t")),
             qPrintable(lines.last()));
    // Copying ends with a message pointing to the other table's button.
    QVERIFY(
        MsgBox::shownTexts().last().endsWith(QStringLiteral("use Ex button for the other table")));
}

// Only a manager with the option on gets the figures in the caption.
void TstCashPage::todayCashAndCaption_data()
{
    QTest::addColumn<bool>("optionOn");
    QTest::addColumn<bool>("manager");
    QTest::addColumn<QString>("caption");
    // Today's cash comes first, then all cash.
    const QString figures = QStringLiteral(".        -25.00   1,075.00");
    QTest::newRow("manager, option on") << true << true << (QStringLiteral(" Main") + figures);
    QTest::newRow("manager, option off") << false << true << QStringLiteral(" Main");
    QTest::newRow("normal user, option on") << true << false << QStringLiteral(" Main");
}

void TstCashPage::todayCashAndCaption()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, optionOn);
    QFETCH(bool, manager);
    QFETCH(QString, caption);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("1000"));
    options().setOn(QString::fromLatin1(OptKey::CashInCaption), optionOn);
    CashRows f(d);
    const int customer = f.account(QStringLiteral("Customer"));
    // Figures: 1000 opening cash, a sale of 100 in January, a BToUsS document of 40 paid out
    // today, and a receipt of 15. All: 1000 + 100 − 40 + 15 = 1075; today: −40 + 15 = −25.
    f.document(QStringLiteral("Sales"), customer, true, 100, QStringLiteral("05/01/2026 10:00"));
    f.document(QStringLiteral("BToUsS"), customer, true, 40, QStringLiteral("12/03/2026 09:00"));
    // A voucher at the last second of the day still counts as today.
    f.voucher(Vouchers::Kind::Receipt, customer, QStringLiteral("15"), false,
              QStringLiteral("12/03/2026 23:59:59"));

    CashFigures figures;
    QVERIFY(FindCash(d, 2026, &figures));
    QCOMPARE(CashFigureTexts::todayCashMessage(figures, 2),
             QStringLiteral("Cash   ALL: 1,075.00\n\nCash Today: -25.00"));

    // The caption is cut at its first "." each time, so the figures are
    // never appended twice.
    QWidget window;
    // A title that already carries old figures.
    window.setWindowTitle(QStringLiteral(" Main.        1.00   2.00"));
    FindCashCaption(&window, d, 2026, manager);
    QCOMPARE(window.windowTitle(), caption);
    // A second call gives the same title, not a doubled one.
    FindCashCaption(&window, d, 2026, manager);
    QCOMPARE(window.windowTitle(), caption);
}

void TstCashPage::mainWindowShowsTheCash()
{
    QARVEL_FETCH_ENGINE(engine);
    // The caption option is kept by the main company's database only, and
    // the PostgreSQL fixture runs under a company prefix of its own; the
    // figures themselves are checked on both engines above.
    if (engine == DbEngine::PostgreSQL)
        QSKIP("the caption option belongs to the main company's database");
    StoreFixture f(engine); // today is 10/12/2026
    QVERIFY(f.createYear());
    QVERIFY(OptionRows::set(f, QString::fromLatin1(OptKey::CashInCaption), QStringLiteral("True")));
    QVERIFY(OptionRows::set(f, QString::fromLatin1(OptKey::FirstCash), QStringLiteral("100")));
    // One administrator and one normal user with a string of permission flags.
    QVERIFY(UsersSupport::addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(
        UsersSupport::addUser(f, {"clerk", "2", Users::Normal, "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"}));
    int customer = 0;
    {
        // The rows are written through a separate connection before the window starts, and that
        // connection is closed first.
        TDataFormSQL own;
        QVERIFY(own.OpenDB(f.yearParams()));
        CashRows rows(own);
        customer = rows.account(QStringLiteral("Customer"));
        rows.document(QStringLiteral("Sales"), customer, true, 20,
                      QStringLiteral("01/03/2026 10:00"));
        rows.document(QStringLiteral("Sales"), customer, true, 50,
                      QStringLiteral("10/12/2026 08:00"));
        own.CloseDB();
    }
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    const QString title = w.windowTitle();
    // Before login the title carries no figures.
    QVERIFY(!title.contains(u'.'));

    UsersSupport::loginThroughWindow(w, QStringLiteral("boss"), QStringLiteral("1"));
    QVERIFY(w.sessionControl().isLoggedIn());
    // Today holds the sale of 50; in all, 100 + 20 + 50 = 170.
    QCOMPARE(w.windowTitle(), title + QStringLiteral(".        50.00   170.00"));

    // F10's page lists the cash book.
    w.GoTab(StorePages::Cash);
    auto *grid = w.findChild<QTableView *>(QStringLiteral("CashGrd"));
    QVERIFY(grid);
    // The opening cash and the two sales.
    QCOMPARE(grid->model()->rowCount(), 3);
    auto *balance = w.findChild<QLineEdit *>(QStringLiteral("CashBalanceEd"));
    QCOMPARE(balance->text(), QStringLiteral("170.00"));

    // A voucher saved: the caption and the page on screen follow.
    CashRows(w.data()).voucher(Vouchers::Kind::Receipt, customer, QStringLiteral("30"), false,
                               QStringLiteral("10/12/2026 09:00:00"));
    // The notification makes both the caption and the open page reload.
    w.session().notifyVouchersChanged();
    // Today 50 + 30 = 80, in all 170 + 30 = 200, and the receipt adds a fourth row.
    QCOMPARE(w.windowTitle(), title + QStringLiteral(".        80.00   200.00"));
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(balance->text(), QStringLiteral("200.00"));

    MsgBox::clearShown();
    QAction *today = w.actions().action(QStringLiteral("QCashAction"));
    QVERIFY(today->isEnabled());
    // The action shows one message box with both figures.
    today->trigger();
    QCOMPARE(MsgBox::shownTexts(),
             QStringList({QStringLiteral("Cash   ALL: 200.00\n\nCash Today: 80.00")}));

    // A normal user sees no cash in the caption.
    w.session().logOut();
    // Logging out removes the figures.
    QCOMPARE(w.windowTitle(), title);
    UsersSupport::loginThroughWindow(w, QStringLiteral("clerk"), QStringLiteral("2"));
    QVERIFY(w.sessionControl().isLoggedIn());
    // The clerk is a normal user, so the title stays without figures.
    QCOMPARE(w.windowTitle(), title);
}

QTEST_MAIN(TstCashPage)
#include "tst_cashpage.moc"
