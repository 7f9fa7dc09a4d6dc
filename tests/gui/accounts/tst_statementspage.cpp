// The statements page: the balances of the names list with "Del 0 ", the
// debit / credit switch and the search; the current account's details and
// totals; the voucher buttons; the refill after a voucher that keeps the
// account; printing the details; the Arabic display option.

#include "CashRows.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/BalancesModel.h"
#include "gui/accounts/CashRowsModel.h"
#include "gui/accounts/StatementsPage.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StorePages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QtTest>

class TstStatementsPage : public QObject
{
    Q_OBJECT
private slots:
    // initTestCase_data gives global data, so QtTest runs every test function once per global row;
    // the tests that open DbEngine::SQLite directly still repeat once for each row.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // The clock is fixed before refreshToday, so the app's today is 12/03/2026. The March
        // dates in the fixtures and the "This month" check are written against that day.
        Clock::setNow(QDateTime(QDate(2026, 3, 12), QTime(10, 0)));
        appState().resetForTests();
        appState().refreshToday();
        // CurYear is set to the clock's year, so the dated rows below fall inside the year the
        // page shows.
        appState().CurYear = 2026;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        // Every option the page reads starts each test at a known value. voucherButtonsAndRefill
        // and arabicDisplayOption change EngSale and MoreDebitDetail after init, and these lines
        // put them back for the next test.
        options().setText(QString::fromLatin1(OptKey::FirstPayNo), QStringLiteral("1"));
        options().setText(QString::fromLatin1(OptKey::FirstCreditNo), QStringLiteral("1"));
        options().setText(QString::fromLatin1(OptKey::FirstCash), QString());
        options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"));
        options().setOn(QString::fromLatin1(OptKey::Preview), false);
        options().setOn(QString::fromLatin1(OptKey::MoreDebitDetail), false);
        options().setOn(QString::fromLatin1(OptKey::EngSale), false);
    }
    void cleanup()
    {
        // printsTheDetails installs a hook that captures a local list by reference. Clearing the
        // hook here keeps a later print from calling into that test's dead frame.
        ReportPrinting::setPrinterHook({});
        Clock::reset();
    }

    void balancesAndDetails_data();
    void balancesAndDetails();
    void switchesAndSearch();
    void voucherButtonsAndRefill();
    void printsTheDetails();
    void arabicDisplayOption_data();
    void arabicDisplayOption();

private:
    // Clicks the round mark of an option, as a user does (a wide button
    // takes clicks on its mark and text only).
    static void choose(QRadioButton *button)
    {
        // subElementRect gives the indicator's rectangle in the button's own coordinates. Clicking
        // its centre hits the mark however wide the layout makes the button, where QTest's default
        // click point, the widget centre, can fall on empty space.
        QStyleOptionButton opt;
        opt.initFrom(button);
        const QRect mark =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, mark.center());
    }
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        // A missing widget gives null plus a warning with the object name, so a renamed widget
        // shows up in the log by the name the test expected.
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    // "name debit credit" of every listed account.
    static QStringList names(StatementsPage &page)
    {
        // Each row becomes one space-joined string, e.g. "Customer 20.00 0". The expected strings
        // show an empty side as a bare 0 with no decimals.
        QStringList out;
        const BalancesModel *m = page.namesModel();
        for (int r = 0; r < m->rowCount(); ++r)
            out << QStringList{m->data(m->index(r, BalancesModel::Name)).toString(),
                               m->data(m->index(r, BalancesModel::Debit)).toString(),
                               m->data(m->index(r, BalancesModel::Credit)).toString()}
                       .join(u' ');
        return out;
    }
    static QStringList details(StatementsPage &page)
    {
        QStringList out;
        CashRowsModel *m = page.detailsModel();
        // The model's loading is finished before rowCount and data are read, so the comparison is
        // made against the full set of rows. Each row is joined with '|', e.g. "Credit
        // Sale-|4|11/03/2026 11:00|50.00|0".
        m->finishLoading();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->data(m->index(r, c)).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    static void select(StatementsPage &page, const QString &name)
    {
        // Setting the grid's current index is what moves the page to another account; the later
        // checks of phone and details rely on it. With no matching name nothing changes, and with
        // duplicates the last match wins.
        auto *grid = child<QTableView>(page, "DebitGrd");
        const BalancesModel *m = page.namesModel();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->rowAt(r)->name == name)
                grid->setCurrentIndex(m->index(r, 0));
    }
};

void TstStatementsPage::balancesAndDetails_data()
{
    QTest::addColumn<bool>("effect");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("balance");
    // A cash sale of 100 never touches the balance; the credit sale of 50
    // does, the receipt of 30 only with "Effect on Debit".
    QTest::newRow("receipt on the balance")
        << true << "Customer 20.00 0"
        << QStringList{QStringLiteral("Credit Sale-|4|11/03/2026 11:00|50.00|0"),
                       QStringLiteral("Credit Voucher+|1|12/03/2026 08:00|0|30.00")}
        << "20.00";
    // Without "Effect on Debit" the receipt row is missing from the details as well, so only the
    // credit sale's 50.00 remains and that is the balance.
    QTest::newRow("receipt off the balance")
        << false << "Customer 50.00 0"
        << QStringList{QStringLiteral("Credit Sale-|4|11/03/2026 11:00|50.00|0")} << "50.00";
}

void TstStatementsPage::balancesAndDetails()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, effect);
    QFETCH(QString, customer);
    QFETCH(QStringList, rows);
    QFETCH(QString, balance);
    // year.data() is the one database handle shared by the CashRows fixture and the page, so rows
    // written through f are what the page reads.
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    CashRows f(d);
    const int c = f.account(QStringLiteral("Customer"), QStringLiteral("555-0101"));
    const int s = f.account(QStringLiteral("Supplier"), QStringLiteral("555-0202"));
    // The first three documents are cash sales (true) and leave no row in the details. The fourth,
    // a credit sale of 50, shows up as number 4 in the expected rows.
    f.document(QStringLiteral("Sales"), c, true, 100, QStringLiteral("10/03/2026 11:00"));
    f.document(QStringLiteral("Sales"), c, true, 1, QStringLiteral("10/03/2026 12:00"));
    f.document(QStringLiteral("Sales"), c, true, 1, QStringLiteral("10/03/2026 13:00"));
    f.document(QStringLiteral("Sales"), c, false, 50, QStringLiteral("11/03/2026 11:00"));
    f.voucher(Vouchers::Kind::Receipt, c, QStringLiteral("30"), effect,
              QStringLiteral("12/03/2026 08:00:00"));
    // Bought on credit and paid off: a balance of 0.
    f.document(QStringLiteral("InvoiceS"), s, false, 200, QStringLiteral("01/02/2026 10:00"), 901);
    f.voucher(Vouchers::Kind::Payment, s, QStringLiteral("200"), true,
              QStringLiteral("02/02/2026 10:00:00"));

    FakeSession session;
    StatementsPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    // enterPage fills both lists, and the checks run straight after it with no event-loop turn in
    // between.
    page.enterPage();

    auto *delZeros = child<QCheckBox>(page, "DelNew0Chk");
    // The "Del 0" box starts ticked, so the supplier at 0 is hidden and the customer, the only
    // account listed, becomes current.
    QVERIFY(delZeros->isChecked());
    QCOMPARE(names(page), QStringList{customer});
    QCOMPARE(page.currentAccountId(), c);
    QCOMPARE(child<QLineEdit>(page, "DebitTelEd")->text(), QStringLiteral("555-0101"));
    QCOMPARE(details(page), rows);
    QCOMPARE(child<QLineEdit>(page, "DetailBalanceEd")->text(), balance);
    QCOMPARE(child<QLabel>(page, "DetailBalanceLB")->text(), QStringLiteral("Debit"));
    QVERIFY(MsgBox::shownTexts().isEmpty());

    // Unticked, the paid-off supplier is listed once with nothing owed.
    QTest::mouseClick(delZeros, Qt::LeftButton);
    QCOMPARE(names(page), QStringList({customer, QStringLiteral("Supplier 0 0")}));
    // Unticking rebuilds the names list but keeps the account the user was on.
    QCOMPARE(page.currentAccountId(), c);
    select(page, QStringLiteral("Supplier"));
    QCOMPARE(child<QLineEdit>(page, "DebitTelEd")->text(), QStringLiteral("555-0202"));
    // The purchase of 200 sits on the credit side and the payment of 200 on the debit side, so
    // both sums are 200.00 and the balance is 0.
    QCOMPARE(details(page),
             QStringList({QStringLiteral("Credit Purchase+|901|01/02/2026 10:00|0|200.00"),
                          QStringLiteral("Payment Voucher-|1|02/02/2026 10:00|200.00|0")}));
    QCOMPARE(child<QLineEdit>(page, "DetailDebitSumEd")->text(), QStringLiteral("200.00"));
    QCOMPARE(child<QLineEdit>(page, "DetailCreditSumEd")->text(), QStringLiteral("200.00"));
    // A balance of 0 stands on the credit side.
    QCOMPARE(child<QLineEdit>(page, "DetailBalanceEd")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(page, "DetailBalanceLB")->text(), QStringLiteral("Credit"));

    // The date options act on the details only: February shows nothing of
    // March, and the names list stays.
    choose(child<QRadioButton>(page, "ThisMonthRB"));
    QCOMPARE(details(page), QStringList());
    QCOMPARE(names(page).size(), 2);
}

void TstStatementsPage::switchesAndSearch()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    CashRows f(d);
    const int a = f.account(QStringLiteral("Adam Debtor"));
    const int b = f.account(QStringLiteral("Baker Supplier"));
    const int z = f.account(QStringLiteral("Zed Zero"));
    // A negative opening balance lands on the debit side and a positive one on the credit side:
    // -40 is shown as "Adam Debtor 40.00 0" and 70.25 as "Baker Supplier 0 70.25".
    f.openingBalance(a, -40);
    f.openingBalance(b, 70.25);
    f.openingBalance(z, 15);
    // Zed's credit opening of 15 and a credit sale of 15 cancel out, so Zed is at 0 and stays
    // hidden while "Del 0" is ticked.
    f.document(QStringLiteral("Sales"), z, false, 15, QStringLiteral("03/03/2026 10:00"));

    FakeSession session;
    StatementsPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    page.enterPage();
    QCOMPARE(names(page),
             QStringList({QStringLiteral("Adam Debtor 40.00 0"),
                          QStringLiteral("Baker Supplier 0 70.25")}));
    choose(child<QRadioButton>(page, "DebitCreditDebitRB"));
    QCOMPARE(names(page), QStringList({QStringLiteral("Adam Debtor 40.00 0")}));
    choose(child<QRadioButton>(page, "DebitCreditCreditRB"));
    // With only Baker on the credit side, the current account moves to Baker, and the details show
    // just his opening balance.
    QCOMPARE(names(page), QStringList({QStringLiteral("Baker Supplier 0 70.25")}));
    QCOMPARE(page.currentAccountId(), b);
    QCOMPARE(details(page),
             QStringList({QStringLiteral("Opening Balance+|1|01/01/2026 00:00|0|70.25")}));

    choose(child<QRadioButton>(page, "DebitCreditAllRB"));
    // All accounts are listed again, and unticking "Del 0" adds Zed, which gives 3 names.
    QTest::mouseClick(child<QCheckBox>(page, "DelNew0Chk"), Qt::LeftButton);
    QCOMPARE(names(page).size(), 3);
    // The search keeps the names that contain the text, any letter case.
    QTest::keyClicks(child<QLineEdit>(page, "FindNameCashEd"), QStringLiteral("ZE"));
    QCOMPARE(names(page), QStringList({QStringLiteral("Zed Zero 0 0")}));
    QCOMPARE(page.currentAccountId(), z);
    // Zed's two rows are the opening balance and the credit sale.
    QCOMPARE(details(page).size(), 2);
    // keyClicks appends, so the search text becomes "ZEx" and matches no name. With no current
    // account the id is 0, both voucher buttons turn off and the balance reads 0.
    QTest::keyClicks(child<QLineEdit>(page, "FindNameCashEd"), QStringLiteral("x"));
    QCOMPARE(names(page), QStringList());
    QCOMPARE(page.currentAccountId(), 0);
    QCOMPARE(details(page), QStringList());
    QVERIFY(!child<QPushButton>(page, "DebitPayBtn")->isEnabled());
    QVERIFY(!child<QPushButton>(page, "DebitCrdBtn")->isEnabled());
    QCOMPARE(child<QLineEdit>(page, "DetailBalanceEd")->text(), QStringLiteral("0"));
}

void TstStatementsPage::voucherButtonsAndRefill()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // EngSale is switched on before the page is built; the keyboard check below expects the
    // non-Arabic layout to be asked for.
    options().setOn(QString::fromLatin1(OptKey::EngSale), true);
    CashRows f(d);
    const int a = f.account(QStringLiteral("Adam"));
    const int b = f.account(QStringLiteral("Baker"));
    f.openingBalance(a, -40);
    f.openingBalance(b, 70);

    FakeSession session;
    // The session reports this page as the one in view, so the change notice further down refills
    // it at once.
    session.page = StorePages::Dept;
    StatementsPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    page.enterPage();
    // Names are typed in the layout the options ask for.
    QVERIFY(!session.keyboardArabic.empty());
    QCOMPARE(session.keyboardArabic.back(), false);
    // A cheque is for the account the user is on, as the vouchers are.
    QCOMPARE(child<QPushButton>(page, "ChequeBtn2")->isEnabled(),
             child<QPushButton>(page, "DebitPayBtn")->isEnabled());

    select(page, QStringLiteral("Baker"));
    QTest::mouseClick(child<QPushButton>(page, "DebitPayBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "DebitCrdBtn"), Qt::LeftButton);
    // The fake session only records each request. The first carries the text "From Debit", and
    // both are for Baker, the account selected.
    QCOMPARE(int(session.voucherRequests.size()), 2);
    QCOMPARE(session.voucherRequests[0].kind, Vouchers::Kind::Payment);
    QCOMPARE(session.voucherRequests[0].accountId, b);
    QCOMPARE(session.voucherRequests[0].about, QStringLiteral("From Debit"));
    QCOMPARE(session.voucherRequests[1].kind, Vouchers::Kind::Receipt);
    QCOMPARE(session.voucherRequests[1].accountId, b);

    // A voucher saved meanwhile: the page fills again and stays on Baker.
    f.voucher(Vouchers::Kind::Payment, b, QStringLiteral("30"), true,
              QStringLiteral("12/03/2026 09:00:00"));
    f.voucher(Vouchers::Kind::Receipt, a, QStringLiteral("5"), true,
              QStringLiteral("12/03/2026 09:30:00"));
    session.notifyVouchersChanged();
    QCOMPARE(page.currentAccountId(), b);
    QCOMPARE(names(page),
             QStringList({QStringLiteral("Adam 35.00 0"), QStringLiteral("Baker 0 40.00")}));
    QCOMPARE(details(page).size(), 2);
    QCOMPARE(child<QLineEdit>(page, "DetailBalanceEd")->text(), QStringLiteral("40.00"));

    // On another page the list waits until the page is entered again.
    session.page = StorePages::Cash;
    // This payment would bring Baker to 0, yet the list still reads 40.00 because the session
    // reports another page.
    f.voucher(Vouchers::Kind::Payment, b, QStringLiteral("40"), true,
              QStringLiteral("12/03/2026 09:45:00"));
    session.notifyVouchersChanged();
    QCOMPARE(names(page).last(), QStringLiteral("Baker 0 40.00"));
}

void TstStatementsPage::printsTheDetails()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    CashRows f(d);
    const int a = f.account(QStringLiteral("Adam"));
    // An opening of -1234.5 is a debit, and the footer prints it with a thousands separator as
    // "Debit 1,234.50".
    f.openingBalance(a, -1234.5);

    FakeSession session;
    StatementsPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    page.enterPage();
    QStringList titles;
    // The hook records the document name of each printer the page sets up.
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) { titles << p.docName(); });
    // The print dialog is answered with cancel, yet the hook has already run and the report is
    // still kept as lastReport for the checks below.
    FileDialogs::queuePrintAnswer(false);
    QTest::mouseClick(child<QPushButton>(page, "PrintDebitDetailsBtn"), Qt::LeftButton);
    QCOMPARE(titles, QStringList({QStringLiteral("Debit of Adam")}));
    const Print::Report &report = ReportPrinting::lastReport();
    QCOMPARE(report.find(QStringLiteral("Footer"))->text,
             QStringLiteral("Balance:   Debit 1,234.50"));
    QCOMPARE(report.rows.size(), 1);

    FileDialogs::queuePrintAnswer(false);
    QTest::mouseClick(child<QPushButton>(page, "PrintDebitNamesBtn"), Qt::LeftButton);
    // The names report's title is compared as it stands, trailing space included.
    QCOMPARE(titles.last(), QStringLiteral("Debits "));
    QCOMPARE(ReportPrinting::lastReport().rows.size(), 1);
}

void TstStatementsPage::arabicDisplayOption_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<bool>("more");
    QTest::addColumn<QString>("debit");
    QTest::addColumn<QString>("credit");
    // Without the Arabic translation loaded the titles stay English; the
    // option only ever adds to the Arabic interface.
    QTest::newRow("arabic, option on") << true << true << "Debit/ on him"
                                       << "Credit/ for him";
    // The longer titles appear only when both the Arabic interface and MoreDebitDetail are on; any
    // other mix keeps the plain titles.
    QTest::newRow("arabic, option off") << true << false << "Debit"
                                        << "Credit";
    QTest::newRow("english, option on") << false << true << "Debit"
                                        << "Credit";
}

void TstStatementsPage::arabicDisplayOption()
{
    QFETCH(bool, arabic);
    QFETCH(bool, more);
    QFETCH(QString, debit);
    QFETCH(QString, credit);
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    CashRows f(d);
    // A positive opening of 10 puts Adam on the credit side, so the balance label below shows the
    // credit title.
    f.openingBalance(f.account(QStringLiteral("Adam")), 10);
    options().setOn(QString::fromLatin1(OptKey::MoreDebitDetail), more);

    FakeSession session;
    session.arabic = arabic;
    StatementsPage page(d, session);
    page.resize(1300, 700); // the page's room in the main window
    page.show();
    // optionsApplied is emitted before enterPage, so the page takes up MoreDebitDetail and the
    // session's arabic flag before its lists are filled.
    emit session.optionsApplied();
    page.enterPage();
    const auto title = [](QTableView *grid, int column) {
        return grid->model()->headerData(column, Qt::Horizontal).toString();
    };
    auto *names = child<QTableView>(page, "DebitGrd");
    auto *detail = child<QTableView>(page, "DetailGrd");
    QCOMPARE(title(names, BalancesModel::Debit), debit);
    QCOMPARE(title(names, BalancesModel::Credit), credit);
    QCOMPARE(title(detail, CashRowsModel::DetailDebit), debit);
    QCOMPARE(title(detail, CashRowsModel::DetailCredit), credit);
    QCOMPARE(child<QRadioButton>(page, "DebitCreditDebitRB")->text(), debit);
    QCOMPARE(child<QRadioButton>(page, "DebitCreditCreditRB")->text(), credit);
    QCOMPARE(child<QLabel>(page, "DetailBalanceLB")->text(), credit);
}

QTEST_MAIN(TstStatementsPage)
#include "tst_statementspage.moc"
