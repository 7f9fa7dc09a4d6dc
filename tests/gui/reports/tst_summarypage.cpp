// The summary page: the four lists of a period with their totals, the
// salaries and the net under each date option; the name filter and the
// "Effect on Profit only" switch; printing a list; the monthly report of
// five printouts; the tabs other summaries add to the page.

#include "../shell/StoreFixture.h"
#include "FakeSession.h"
#include "SummaryShop.h"
#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/print/ReportPrinting.h"
#include "gui/reports/SummaryPage.h"
#include "gui/reports/SummaryTab.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/SessionControl.h"
#include "print/PrintOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Drives the summary page through its widgets, found by object name, against a scratch year
// database filled with fixed purchases, sales, vouchers and salaries, with the clock pinned to 20
// March 2026. Fixture builds the database, the session and the shown page, and its helpers click
// radio marks, type into the date pickers and the month field, and read the six total fields in
// one fixed order. initTestCase_data adds the database engines as global data, so each test runs
// once per engine, and the tests that build their fixture with SQLite alone ignore that row.
// Printing is caught by a printer hook set inside a test and cleared in cleanup, and printed text
// is checked by writing a report to PDF and reading it back with pdftotext. The metatype
// declaration lets the date option travel through QTest's data table.
Q_DECLARE_METATYPE(SummaryDateOption)

namespace {

// The figures as shown: purchases, sales, payments, receipts, salaries, net.
using Shown = QStringList;

// Holds one test's world. Members are destroyed in reverse order, so the page goes before the
// session and the scratch year it was built on.
struct Fixture
{
    // When the scratch year cannot be opened the constructor returns early and leaves page null,
    // so each test checks year.ok() before it touches any widget.
    explicit Fixture(DbEngine engine, int openYear = 2026)
        : year(engine)
    {
        if (!year.ok())
            return;
        // Fills the year with the test data. Its failure flag is kept so a test can assert the
        // fill worked before it compares figures.
        SummaryShop fill(year.data());
        failed = fill.shop.failed;
        // The session's open year sets the "This Year" and "Today" periods: with 2025 the page
        // reads the whole of 2025, and 20 March 2025 for Today.
        session.openYear = openYear;
        page = std::make_unique<SummaryPage>(year.data(), session);
        page->resize(1366, 700); // the page's room in the main window
        page->show();
        // Showing and then entering the page computes the first figures. A page never shown runs
        // no tab's work, as tabsOfOtherSummaries checks.
        page->enterPage();
    }

    template<class T>
    T *child(const char *name) const
    {
        // Searches every descendant of the page by object name. A missing name only logs a warning
        // and returns null, so a misnamed widget shows up in the log before the null is used.
        T *c = page->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    QString text(const char *name) const { return child<QLineEdit>(name)->text(); }
    // The order matches the Shown alias: the purchase, sale, payment and receipt totals, then the
    // salaries field and the net field.
    Shown shown() const
    {
        return {text("SumBuyTotEd"), text("SumSaleTotEd"), text("PayTotEd"),
                text("CrdTotEd"),    text("TotSalaryLb"),  text("WinLable")};
    }
    int rows(const char *grid) const { return child<QTableView>(grid)->model()->rowCount(); }

    // Clicks the round mark of an option, as a user does.
    void choose(const char *name) const
    {
        auto *button = child<QRadioButton>(name);
        QStyleOptionButton opt;
        opt.initFrom(button);
        // Aims at the indicator's rectangle as the style lays it out, so the click lands on the
        // round mark itself and not on the label.
        const QRect mark =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, mark.center());
    }
    // Types a date into a picker, section after section.
    void typeDate(const char *name, const QString &digits) const
    {
        auto *picker = child<QDateEdit>(name);
        // Tabbing in selects the day; each full section moves on.
        picker->setFocus(Qt::TabFocusReason);
        // Digits go without separators, for example 15042026 for 15 April 2026, because each
        // filled section passes on to the next.
        QTest::keyClicks(picker, digits);
    }
    void typeMonth(const QString &month) const
    {
        auto *edit = child<QLineEdit>("MonthEdit");
        edit->setFocus();
        // Selecting everything first makes the typed month replace the old one: typing 3 over 1
        // gives 3, not 13.
        edit->selectAll();
        QTest::keyClicks(edit, month);
    }

    ScratchYear year;
    FakeSession session;
    std::unique_ptr<SummaryPage> page;
    // Copied from the shop fill; tests assert it is false.
    bool failed = false;
};

// pdftotext's text of a report.
QString pdfText(const Print::Report &report)
{
    // The directory and the PDF in it are removed when dir goes out of scope, after the output has
    // been read.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    // On a failed write the empty result makes each later contains() check fail and print the
    // empty text.
    if (!PrintOutput::writePdf(report, pdf))
        return {};
    QProcess p;
    // -layout keeps a row's cells on one line, so a label and its figure, such as "Total Amount
    // 1250.00", stay together. "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most a minute and reads whatever output was produced.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Text with Arabic presentation forms folded to their letters, without
// blanks and direction marks.
QString squeeze(const QString &text)
{
    QString out;
    // NFKC folds Arabic presentation forms back to their base letters, so shaped glyphs taken from
    // the PDF compare equal to the plain source text.
    for (QChar c : text.normalized(QString::NormalizationForm_KC)) {
        const ushort u = c.unicode();
        // Drops whitespace, non-spacing marks and the bidirectional controls (the LRM/RLM marks,
        // the embeddings and overrides, and the isolates), so only the letters are compared, in
        // their order.
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing || (u >= 0x200E && u <= 0x200F)
            || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c;
    }
    return out;
}

// Joins cells c0 to c12 of a printed row with '|'. A row that fills eight columns therefore splits
// back into exactly eight parts.
QString rowText(const Print::Row &row)
{
    QStringList cells;
    for (int c = 0; c < 13; ++c)
        cells << row.value(QStringLiteral("c%1").arg(c));
    // Only trailing empty cells go. An empty cell in the middle stays and keeps the later cells in
    // their positions.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(u'|');
}

} // namespace

// Each private slot is a test. init and cleanup run around every one, and initTestCase_data
// supplies the engine rows.
class TstSummaryPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // Today: Friday 20 March 2026, 10:00.
        Clock::setNow(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
        // Every test starts from the same shared state: English, year 2026, no queued message-box
        // or file-dialog answers, no first-cash text, and preview and EngSale off.
        appState().resetForTests();
        appState().refreshToday();
        appState().CurYear = 2026;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"));
        options().setText(QString::fromLatin1(OptKey::FirstCash), QString());
        options().setOn(QString::fromLatin1(OptKey::Preview), false);
        options().setOn(QString::fromLatin1(OptKey::EngSale), false);
    }
    void cleanup()
    {
        // Clearing the hook stops a test's capturing lambda, which refers to that test's locals,
        // from being called after the test has ended.
        ReportPrinting::setPrinterHook({});
        Clock::reset();
    }

    void dateOptionsChooseThePeriod_data();
    void dateOptionsChooseThePeriod();
    void nameFilterAndEffectOnProfit();
    void aFailingPartShowsZeroAndSaysSo();
    void listPrintShowsHeadingAndTotal();
    void monthlyReportPrintsFiveReports();
    void arabicPrintsRightToLeft();
    void tabsOfOtherSummaries();
    void installedOnPageTwo();
};

void TstSummaryPage::dateOptionsChooseThePeriod_data()
{
    // One row per date option. The row gives the open year, the period the pickers should end up
    // showing, the six shown figures, and which fields are visible.
    QTest::addColumn<int>("openYear");
    QTest::addColumn<SummaryDateOption>("option");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<Shown>("figures");
    QTest::addColumn<QList<bool>>("fields"); // month field, pickers

    const QList<bool> none{false, false};
    // January and February whole, 20 of March's 31 days: 3000 x 20 / 31.
    QTest::newRow("this year: up to today")
        << 2026 << SummaryDateOption::ThisYear << QDate(2026, 1, 1) << QDate(2026, 3, 20)
        << Shown{"1250.00", "1100.00", "200.00", "120.00", "7935.48", "-8165.48"} << none;
    // Twelve months at 3000 make 36000. With only 150 of sales in 2025, the net is 150 - 36000 =
    // -35850.
    QTest::newRow("this year, a past year: the whole year")
        << 2025 << SummaryDateOption::ThisYear << QDate(2025, 1, 1) << QDate(2025, 12, 31)
        << Shown{"0.00", "150.00", "0.00", "0.00", "36000.00", "-35850.00"} << none;
    // The goods Sara returned in March (700) come off its sales; the price
    // list changes nothing.
    QTest::newRow("a month: March")
        << 2026 << SummaryDateOption::Month << QDate(2026, 3, 1) << QDate(2026, 3, 31)
        << Shown{"1250.00", "500.00", "200.00", "120.00", "3000.00", "-3830.00"}
        << QList<bool>{true, false};
    // One of March's 31 days is 3000 / 31 = 96.77, so the net is 300 - 250 + 120 - 96.77 = 73.23.
    QTest::newRow("today") << 2026 << SummaryDateOption::Today << QDate(2026, 3, 20)
                           << QDate(2026, 3, 20)
                           << Shown{"250.00", "300.00", "0.00", "120.00", "96.77", "73.23"} << none;
    // Only the sales fall on the same day of 2025: 150 - 96.77 = 53.23.
    QTest::newRow("today in a past year: the same day then")
        << 2025 << SummaryDateOption::Today << QDate(2025, 3, 20) << QDate(2025, 3, 20)
        << Shown{"0.00", "150.00", "0.00", "0.00", "96.77", "53.23"} << none;
    // 3000 x 16 / 30 + 3000 + 3000 x 10 / 30; the sale at 23:00 of the last
    // day counts.
    QTest::newRow("from 15 April to 10 June")
        << 2026 << SummaryDateOption::FromTo << QDate(2026, 4, 15) << QDate(2026, 6, 10)
        << Shown{"0.00", "450.00", "0.00", "0.00", "5600.00", "-5150.00"}
        << QList<bool>{false, true};
}

void TstSummaryPage::dateOptionsChooseThePeriod()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, openYear);
    QFETCH(SummaryDateOption, option);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(Shown, figures);
    QFETCH(QList<bool>, fields);
    Fixture f(engine, openYear);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(!f.failed);
    // The year option is on before any click, whatever row runs.
    QVERIFY(f.child<QRadioButton>("DateHYearRB")->isChecked());

    switch (option) {
    case SummaryDateOption::ThisYear:
        // Entering the page applies the option chosen.
        break;
    case SummaryDateOption::Month:
        f.choose("DateHMonthRB");
        // January first; the arrows step the month.
        QCOMPARE(f.shown()[1], QStringLiteral("600.00"));
        // Two steps up from January reach March.
        QTest::mouseClick(f.child<QToolButton>("MonthUpBtn"), Qt::LeftButton);
        QTest::mouseClick(f.child<QToolButton>("MonthUpBtn"), Qt::LeftButton);
        QCOMPARE(f.text("MonthEdit"), QStringLiteral("3"));
        break;
    case SummaryDateOption::Today:
        f.choose("DateHTodayRB");
        break;
    case SummaryDateOption::FromTo:
        // The window has to be active for the focus and the key clicks to reach the pickers.
        f.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
        f.choose("DateHFromToRB");
        f.typeDate("FromHFind1", from.toString(QStringLiteral("ddMMyyyy")));
        f.typeDate("ToHFind1", to.toString(QStringLiteral("ddMMyyyy")));
        break;
    }
    // Every option, not only From/To, writes its period back into both pickers.
    QCOMPARE(f.child<QDateEdit>("FromHFind1")->date(), from);
    QCOMPARE(f.child<QDateEdit>("ToHFind1")->date(), to);
    QCOMPARE(f.shown(), figures);
    // The fields list reads {month group, pickers}. The month edit, its button and its spin box
    // show together, as do the pickers and the "to" label.
    QCOMPARE(QList<bool>({f.child<QWidget>("MonthEdit")->isVisible(),
                          f.child<QWidget>("FromHFind1")->isVisible()}),
             fields);
    QCOMPARE(f.child<QWidget>("MonthBtn")->isVisible(), fields[0]);
    QCOMPARE(f.child<QWidget>("MonthSB")->isVisible(), fields[0]);
    QCOMPARE(f.child<QWidget>("ToHLb")->isVisible(), fields[1]);
    // An empty status means every part was read. A failed part fills it, as
    // aFailingPartShowsZeroAndSaysSo checks.
    QVERIFY(f.child<QLabel>("SumStatusLb")->text().isEmpty());

    // Each list shows the rows its total adds up.
    const auto sum = [&f](const char *grid) {
        QAbstractItemModel *m = f.child<QTableView>(grid)->model();
        double total = 0;
        for (int r = 0; r < m->rowCount(); ++r)
            total += m->data(m->index(r, 0), Qt::EditRole).toDouble();
        return QString::number(total, 'f', 2);
    };
    QCOMPARE((Shown{sum("SumBuyGrid"), sum("SumSaleGrid"), sum("PayGrid"), sum("CrdGrid")}),
             figures.mid(0, 4));

    // Entering the page again keeps the option and computes it again.
    f.page->enterPage();
    // The figures are the same after entering again, so no state from the first computation builds
    // up.
    QCOMPARE(f.shown(), figures);
}

void TstSummaryPage::nameFilterAndEffectOnProfit()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(!f.failed);
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    f.choose("DateHMonthRB");
    // Typing the month recomputes on its own, with no button press.
    f.typeMonth(QStringLiteral("3"));
    QCOMPARE(f.shown(), (Shown{"1250.00", "500.00", "200.00", "120.00", "3000.00", "-3830.00"}));
    // The return is listed among the sales, its amount taken off.
    QAbstractItemModel *sales = f.child<QTableView>("SumSaleGrid")->model();
    // Three rows: two sales and the return. The return comes second and its amount is negative.
    QCOMPARE(sales->rowCount(), 3);
    QCOMPARE(sales->index(1, 1).data().toString(), QStringLiteral("Return 1"));
    QCOMPARE(sales->index(1, 0).data().toString(), QStringLiteral("-700.00"));
    QCOMPARE(sales->index(1, 2).data().toString(), QStringLiteral("Sara"));

    // Names in the layout of names; each key computes, the focus stays.
    auto *search = f.child<QLineEdit>("SumSearchEd");
    // keyboardArabic records each keyboard layout the page asks of the session. Clearing it first
    // leaves just the single request made when the search field takes focus.
    f.session.keyboardArabic.clear();
    search->setFocus();
    QVERIFY(f.session.keyboardArabic == std::vector<bool>{true});
    // The figures narrow after two keys. The net becomes 300 - 250 + 120 - 0 - 3000 = -2830.
    QTest::keyClicks(search, QStringLiteral("o'"));
    QCOMPARE(f.shown(), (Shown{"250.00", "300.00", "0.00", "120.00", "3000.00", "-2830.00"}));
    // Recomputing keeps the text and the focus, so the third key lands after the first two.
    QTest::keyClicks(search, QStringLiteral("B"));
    QCOMPARE(search->text(), QStringLiteral("o'B"));
    QCOMPARE(QApplication::focusWidget(), search);
    // Salaries are never narrowed to a name.
    QCOMPARE(f.shown(), (Shown{"250.00", "300.00", "0.00", "120.00", "3000.00", "-2830.00"}));
    // The one matching purchase starts with a capital O while the search typed a lowercase o, so
    // matching ignores case.
    QCOMPARE(f.rows("SumBuyGrid"), 1);
    QCOMPARE(f.child<QTableView>("SumBuyGrid")->model()->index(0, 2).data().toString(),
             QStringLiteral("O'Brien"));
    // Ctrl+A and then Backspace empty the field, and the full purchase total comes back.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(f.shown()[0], QStringLiteral("1250.00"));

    // Off: the vouchers on the accounts' balances count too.
    auto *star = f.child<QCheckBox>("SumStarChk");
    // The switch starts on. Turning it off moves payments from 200 to 280 and receipts from 120 to
    // 180, so the net is 500 - 1250 + 180 - 280 - 3000 = -3850.
    QVERIFY(star->isChecked());
    QTest::mouseClick(star, Qt::LeftButton);
    QCOMPARE(f.shown(), (Shown{"1250.00", "500.00", "280.00", "180.00", "3000.00", "-3850.00"}));
    QCOMPARE(f.rows("PayGrid"), 2);
    // Turning it back on brings the single payment row back.
    QTest::mouseClick(star, Qt::LeftButton);
    QCOMPARE(f.text("PayTotEd"), QStringLiteral("200.00"));
    QCOMPARE(f.rows("PayGrid"), 1);
}

void TstSummaryPage::aFailingPartShowsZeroAndSaysSo()
{
    Fixture f(DbEngine::SQLite);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    auto *status = f.child<QLabel>("SumStatusLb");
    QVERIFY(status->text().isEmpty());
    // Dropping the receipts table makes only that part's query fail, and the other parts still
    // read.
    QVERIFY(f.year.data().DoSqlNEW(QStringLiteral(R"(DROP TABLE "Credit")"), {}));
    f.choose("DateHMonthRB");
    f.typeMonth(QStringLiteral("3"));
    // The receipts count 0, everything else as before.
    QCOMPARE(f.shown(), (Shown{"1250.00", "500.00", "200.00", "0.00", "3000.00", "-3950.00"}));
    QCOMPARE(f.rows("CrdGrid"), 0);
    QCOMPARE(f.rows("SumBuyGrid"), 2);
    QVERIFY2(
        status->text().startsWith(QStringLiteral("Some figures could not be read and show 0:")),
        qPrintable(status->text()));
}

void TstSummaryPage::listPrintShowsHeadingAndTotal()
{
    Fixture f(DbEngine::SQLite);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    f.choose("DateHMonthRB");
    f.typeMonth(QStringLiteral("3"));
    // With preview on, the hook is called with preview true, and the printer's document name
    // carries the list's title.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QStringList titles;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool preview) {
        QVERIFY(preview);
        titles << p.docName();
    });
    QTest::mouseClick(f.child<QPushButton>("PrPurBtn"), Qt::LeftButton);
    QCOMPARE(titles, QStringList{QStringLiteral("Purchases")});
    const Print::Report report = ReportPrinting::lastReport();
    QVERIFY(report.page.height > report.page.width); // portrait
    // March's two purchases, the same rows the purchase grid lists.
    QCOMPARE(report.rows.size(), 2);
    const QString text = pdfText(report);
    QVERIFY2(text.contains(QStringLiteral("Purchases")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Total Amount 1250.00")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("O'Brien")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Invoice No")), qPrintable(text));
}

void TstSummaryPage::monthlyReportPrintsFiveReports()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(!f.failed);
    f.choose("DateHMonthRB");
    f.typeMonth(QStringLiteral("3"));
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QList<Print::Report> reports;
    ReportPrinting::setPrinterHook(
        [&](QPrinter &, bool) { reports << ReportPrinting::lastReport(); });
    // One click prints the monthly table and then the four lists, in the order of the headings
    // compared below.
    QTest::mouseClick(f.child<QPushButton>("MonthBtn"), Qt::LeftButton);
    // Nothing along the way asks or warns the user.
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QCOMPARE(reports.size(), 5);
    QStringList headings, footers;
    for (const Print::Report &r : reports) {
        headings << r.title;
        footers << r.find(QStringLiteral("Footer"))->text;
    }
    // Compared exactly, so the trailing space after "Sum" is part of the expected title.
    QCOMPARE(headings,
             (QStringList{"Sum ", "Purchases", "Sales", "Payment Voucher", "Credit Voucher"}));
    QCOMPARE(
        footers,
        (QStringList{"Cash: 1,380.00        Pay:530.00        Total:850.00", "Total Amount 1250.00",
                     "Total Amount 500.00", "Total Amount 200.00", "Total Amount 120.00"}));
    // March's row of the monthly table: Month, +Sales, -Purchases, +Goods,
    // +Credit V.*, -Pay V.*, -Salaries, Net Profit.
    QCOMPARE(reports[0].rows.size(), 1);
    const QStringList month = rowText(reports[0].rows[0]).split(u'|');
    QCOMPARE(month.size(), 8);
    QCOMPARE(month[0], QStringLiteral("3"));
    // +Sales 500 and -Purchases 1250. The Goods column at index 3 is not compared.
    QCOMPARE(month.mid(1, 2), (QStringList{"500.00", "1250.00"}));
    // +Credit V. 120, -Pay V. 200, -Salaries 3000.
    QCOMPARE(month.mid(4, 3), (QStringList{"120.00", "200.00", "3000.00"}));
    QCOMPARE(reports[1].rows.size(), 2);
    QCOMPARE(reports[2].rows.size(), 3); // two sales and the return
    QCOMPARE(reports[3].rows.size(), 1);
    QCOMPARE(reports[4].rows.size(), 1);
    // Printing the report leaves the Month option chosen.
    QVERIFY(f.child<QRadioButton>("DateHMonthRB")->isChecked());

    // Through the print dialog: cancelling it ends the report.
    options().setOn(QString::fromLatin1(OptKey::Preview), false);
    reports.clear();
    // The queued answer cancels the dialog. MonthBtnClick then returns 0, and the hook has seen a
    // single report, so the remaining four are never made.
    FileDialogs::queuePrintAnswer(false);
    QCOMPARE(f.page->statistics()->MonthBtnClick(), 0);
    QCOMPARE(reports.size(), 1);
}

void TstSummaryPage::arabicPrintsRightToLeft()
{
    Fixture f(DbEngine::SQLite);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    // The test needs the Arabic translation. The scope guard switches back to English and flushes
    // events even when a check returns early.
    QVERIFY(LanguageManager::instance().arabicAvailable());
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    f.session.arabic = true;
    LanguageManager::instance().setLanguage(true);
    // Processing events delivers the language change to the page. Only then do the tab, the switch
    // and the headers show the translated texts compared below.
    QCoreApplication::processEvents();
    QCOMPARE(f.child<QTabWidget>("SumPC")->tabText(0), QString::fromUtf8("إحصائيات"));
    QCOMPARE(f.child<QCheckBox>("SumStarChk")->text(), QString::fromUtf8("المؤثر في الربح فقط"));
    auto *grid = f.child<QTableView>("PayGrid");
    // The grid turns right to left with the language.
    QVERIFY(grid->isRightToLeft());
    f.choose("DateHMonthRB");
    f.typeMonth(QStringLiteral("3"));
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("المبلغ"));
    // Arabic dates run year first.
    QCOMPARE(grid->model()->index(0, 4).data().toString(), QStringLiteral("2026/03/10"));

    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QList<Print::Report> reports;
    ReportPrinting::setPrinterHook(
        [&](QPrinter &, bool) { reports << ReportPrinting::lastReport(); });
    // Prints the payments list alone.
    QTest::mouseClick(f.child<QPushButton>("PrPayBtn"), Qt::LeftButton);
    QCOMPARE(reports.size(), 1);
    // Compared with its leading space.
    QCOMPARE(reports[0].title, QString::fromUtf8(" سندات الصرف"));
    QCOMPARE(reports[0].find(QStringLiteral("Footer"))->text,
             QString::fromUtf8("المبلغ الإجمالي 200.00"));
    const QString text = pdfText(reports[0]);
    // Both sides are squeezed, so shaping, spacing and direction marks in the PDF text do not
    // affect the match.
    QVERIFY2(squeeze(text).contains(squeeze(QString::fromUtf8("سندات الصرف"))), qPrintable(text));
    QVERIFY2(squeeze(text).contains(squeeze(QString::fromUtf8("المبلغ الإجمالي"))),
             qPrintable(text));
    // The first column (the amount) prints at the right.
    const Print::ReportElement *amount = nullptr, *name = nullptr;
    for (const Print::ReportElement &e : reports[0].detail.elements) {
        if (e.field == QStringLiteral("c0"))
            amount = &e;
        if (e.field == QStringLiteral("c2"))
            name = &e;
    }
    QVERIFY(amount && name);
    // A larger left edge means further right: the amount column c0 sits to the right of the name
    // column c2.
    QVERIFY(amount->left > name->left);

    reports.clear();
    QTest::mouseClick(f.child<QPushButton>("MonthBtn"), Qt::LeftButton);
    // The monthly report still makes five printouts in Arabic, each titled in the translation.
    QCOMPARE(reports.size(), 5);
    QCOMPARE(reports[0].title, QString::fromUtf8("احصائيات"));
    QCOMPARE(reports[1].title, QString::fromUtf8("المشتريات"));
}

void TstSummaryPage::tabsOfOtherSummaries()
{
    Fixture f(DbEngine::SQLite);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    auto *tabs = f.child<QTabWidget>("SumPC");
    // A new page has only its own statistics tab.
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Statistics"));

    QWidget other;
    int entered = 0, printed = 0;
    QString title = QStringLiteral("Monthly Statistics");
    // addTab takes the widget and three callbacks: one for the title, one run on each entry, and
    // one for printing. title is captured by reference, so changing it later changes what the
    // callback returns.
    const int index = f.page->addTab(
        &other, [&title] { return title; }, [&entered] { ++entered; }, [&printed] { ++printed; });
    // Adding a tab neither switches to it nor enters it.
    QCOMPARE(index, 1);
    QCOMPARE(entered, 0);
    QCOMPARE(tabs->currentIndex(), 0);

    // The print command on the statistics tab prints the other tab's
    // print (the statistics tab has none of its own).
    f.page->printPage();
    // The other tab's print callback runs once.
    QCOMPARE(printed, 1);

    // Clicking the tab enters it; so does entering the page on it.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(entered, 1);
    // Entering the page while it sits on the other tab runs that tab's entry callback.
    f.page->enterPage();
    QCOMPARE(entered, 2);
    // The print command on the other tab also reaches its callback.
    f.page->printPage();
    QCOMPARE(printed, 2);

    // Back on the statistics tab: the date option is computed again.
    f.page->showTab(f.page->statistics());
    QCOMPARE(tabs->currentIndex(), 0);
    // 1100.00 is the "This Year" sales total from the data table.
    QCOMPARE(f.text("SumSaleTotEd"), QStringLiteral("1100.00"));
    f.page->showTab(&other);
    // showTab to the other tab counts as an entry.
    QCOMPARE(entered, 3);

    // Hidden, it leaves; shown again, it is there.
    f.page->setTabShown(&other, false);
    QVERIFY(!tabs->isTabVisible(1));
    // Hiding the current tab moves the selection back to tab 0.
    QCOMPARE(tabs->currentIndex(), 0);
    f.page->setTabShown(&other, true);
    QVERIFY(tabs->isTabVisible(1));

    // The title is read again in the new language.
    title = QStringLiteral("Months");
    QEvent change(QEvent::LanguageChange);
    // A LanguageChange sent to the page asks each added tab's callback for its title again. The
    // statistics tab keeps its own text.
    QCoreApplication::sendEvent(f.page.get(), &change);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Months"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Statistics"));

    // A page never shown runs no tab's work.
    f.page->hide();
    // While the page is hidden, neither showTab nor switching the current index calls the entry
    // callback, so the count stays at 3.
    f.page->showTab(&other);
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    QCOMPARE(entered, 3);
}

// In the main window: page 2 holds the summary, entering it computes the
// figures of "This Year", and the print command prints the monthly table
// (the statistics tab has no printout of its own).
void TstSummaryPage::installedOnPageTwo()
{
    QARVEL_FETCH_ENGINE(engine);
    // The store fixture runs the whole main window with its own today. That day becomes the end of
    // the "This Year" period.
    StoreFixture fx(engine); // today is 10/12/2026
    QVERIFY(fx.createYear());
    {
        // A separate connection adds one 75.50 payment voucher before the window starts, and it is
        // closed so the window opens the year on its own.
        TDataFormSQL own;
        QVERIFY(own.OpenDB(fx.yearParams()));
        Shop shop(own);
        shop.voucher(true, shop.account(QStringLiteral("Zaid")), 75.5, false,
                     QStringLiteral("01/12/2026 09:00"));
        QVERIFY(!shop.failed);
        own.CloseDB();
    }
    QVERIFY(fx.start());
    TStoreForm &w = fx.window();
    QVERIFY(w.sessionControl().isLoggedIn());
    // Going to the summary page enters it, and that computes "This Year" at once.
    w.GoTab(StorePages::Sum);
    QCOMPARE(w.currentPage(), int(StorePages::Sum));
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("SumPC"));
    QVERIFY(tabs);
    QVERIFY(tabs->isVisible());
    // Only that voucher counts, so the payments are 75.50 and the net is -75.50.
    QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("PayTotEd"))->text(), QStringLiteral("75.50"));
    QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("WinLable"))->text(),
             QStringLiteral("-75.50"));
    const auto *from = w.findChild<QDateEdit *>(QStringLiteral("FromHFind1"));
    const auto *to = w.findChild<QDateEdit *>(QStringLiteral("ToHFind1"));
    QCOMPARE(from->date(), QDate(2026, 1, 1));
    QCOMPARE(to->date(), QDate(2026, 12, 10));
    int printed = 0;
    ReportPrinting::setPrinterHook([&](QPrinter &, bool) { ++printed; });
    // The window's print command, used on the summary page, makes exactly one printout.
    w.PrintBillNor();
    QCOMPARE(printed, 1);
}

QTEST_MAIN(TstSummaryPage)
#include "tst_summarypage.moc"
