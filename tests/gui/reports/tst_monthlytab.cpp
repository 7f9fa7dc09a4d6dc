// The monthly statistics tab over the year of Shop::fill(): the months in
// the grid with and without "Calculate It", the totals, re-reading, the
// three charts in both languages, and the two prints read back from PDF.

#include "../../core/reports/Shop.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/print/ReportPrinting.h"
#include "gui/reports/MonthlyCharts.h"
#include "gui/reports/MonthlyTab.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "print/PrintOutput.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValueAxis>
#include <QtTest>

namespace {

// Pads the leading months with `rest` until there are twelve entries, so a column reads as its
// first months followed by one repeated value. For example, twelve({"500.00", "-300.00"}, "0.00")
// gives 500.00, -300.00 and then ten "0.00". A list that already holds twelve or more entries
// comes back unchanged.
QStringList twelve(QStringList first, const QString &rest)
{
    while (first.size() < 12)
        first << rest;
    return first;
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    // The "-" output argument makes pdftotext write to standard output. The result is read even
    // when the process fails or times out, so a missing tool or an unwritten file yields empty
    // text, and the callers' contains checks then fail with that text shown.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    // Ligatures ("fi") back to their letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Counts the pixels of the image near `color`.
int pixelsNear(const QImage &image, const QColor &color)
{
    // Samples every second pixel in each direction, so the count is about a quarter of the
    // matching pixels; the "> 100" thresholds in the chart print test apply to this sampled count.
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            // A pixel matches only when each of its three channels is within 39 of the target, so
            // antialiased edges and nearby shades also count.
            if (std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40
                && std::abs(c.blue() - color.blue()) < 40)
                ++n;
        }
    return n;
}

} // namespace

class TstMonthlyTab : public QObject
{
    Q_OBJECT
private slots:
    // The engine rows become global test data, so QtTest runs every slot once per engine;
    // QARVEL_FETCH_ENGINE reads the current row.
    void initTestCase_data() { TestDb::addEngines(); }
    // Pins the clock to 15 March 2026 and the current year to 2026, so the filled year counts as
    // the current one. A currency part count of "2" is why amounts read as "500.00";
    // reReadFollowsTheBooks switches to "3" and gets "1234.500".
    void init()
    {
        Clock::setNow(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
        appState().resetForTests();
        appState().CurYear = 2026;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"));
        options().setOn(QString::fromLatin1(OptKey::Preview), false);
    }
    void cleanup()
    {
        // The printer hooks capture locals of the finished test by reference, including its
        // temporary PDF path, so the hook is cleared before the next test can print through it.
        ReportPrinting::setPrinterHook({});
        // chartsHoldTheMonths switches the application to Arabic. Switching back, with events
        // processed, keeps later tests on English titles and month names.
        if (LanguageManager::instance().isArabic()) {
            LanguageManager::instance().setLanguage(false);
            QCoreApplication::processEvents();
        }
        Clock::reset();
    }

    void monthsAndTotals_data();
    void monthsAndTotals();
    void reReadFollowsTheBooks();
    void refundsComeOffTheSales();
    void chartsHoldTheMonths_data();
    void chartsHoldTheMonths();
    void printsTheTable();
    void printsTheChartsOnOnePage();

private:
    // Builds the scratch year, fills it, and only then creates the tab, so the tab's first
    // computation sees the whole year. When the year fails it returns early, leaving `tab` null
    // and `filled` false; every test checks year.ok() before touching the tab. `year` is declared
    // before `tab`, so the tab is destroyed first while the data it holds is still alive.
    struct Fixture
    {
        explicit Fixture(DbEngine engine)
            : year(engine)
        {
            if (!year.ok())
                return;
            Shop shop(year.data());
            shop.fill();
            filled = !shop.failed;
            tab = std::make_unique<MonthlyTab>(year.data(), session);
            tab->resize(1300, 650);
            tab->show();
        }
        template<class T>
        T *child(const char *name) const
        {
            // A missing name yields a warning naming the widget and a null pointer. The test then
            // crashes on use, but the log says which object was not found.
            T *c = tab->findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        QString text(const char *label) const { return child<QLabel>(label)->text(); }
        // Reads the display text of column `c` in every grid row, top to bottom, for comparison
        // against the expected month lists.
        QStringList column(int c) const
        {
            QStringList out;
            const QAbstractItemModel *m = tab->grid()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                out << m->data(m->index(r, c)).toString();
            return out;
        }

        ScratchYear year;
        FakeSession session;
        bool filled = false;
        std::unique_ptr<MonthlyTab> tab;
    };
};

void TstMonthlyTab::monthsAndTotals_data()
{
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<QStringList>("goods");
    QTest::addColumn<QStringList>("net");
    QTest::addColumn<QString>("totalNet");
    // "opening" is the opening stock shown in FgoodsM, empty when the goods are not calculated.
    // The nets trace as January 0+500+0-0-500-100 = -100 (off: -600), February 600-300-100 = 200
    // (off: 500), and March 50+170-20-100 = 100. The other nine months are -100 each, so the
    // totals are -100+200+100-900 = -700 with the calculation and -600+500+100-900 = -900 without.
    QTest::addColumn<QString>("opening");

    // Goods from the opening stock 1000: January 1500 (+500), February
    // 1200 (-300). Net = Sal + Goods + Crd - Pay - Pur - Salaries.
    QTest::newRow("calculate it") << true << twelve({"500.00", "-300.00"}, "0.00")
                                  << twelve({"-100.00", "200.00", "100.00"}, "-100.00") << "-700.00"
                                  << "1000.00";
    // Turned off: the stock change leaves the net and its column goes.
    QTest::newRow("turned off") << false << QStringList()
                                << twelve({"-600.00", "500.00", "100.00"}, "-100.00") << "-900.00"
                                << "";
}

void TstMonthlyTab::monthsAndTotals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, calculate);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(f.filled);
    // The spies are attached before the click, so they see the progress of the recomputation as
    // well as the first run.
    QSignalSpy gauge(&f.year.data(), &TDataFormSQL::gaugeStep);
    QSignalSpy gaugeGone(&f.year.data(), &TDataFormSQL::gaugeHidden);

    // Opening the tab computes with "Calculate It" on; a click on it
    // computes again without.
    QVERIFY(f.tab->compute());
    auto *calc = f.child<QCheckBox>("CalcGoodChk");
    QVERIFY(calc->isChecked());
    // Reads as (!checked) == calculate. The box starts checked, so only the "turned off" row
    // clicks. x = 8 lands on the indicator at the left of the box. That click is the second
    // computation counted below.
    if (!calc->isChecked() == calculate)
        QTest::mouseClick(calc, Qt::LeftButton, {}, QPoint(8, calc->height() / 2));
    QCOMPARE(calc->isChecked(), calculate);
    QCOMPARE(f.tab->computations(), calculate ? 1 : 2);
    // Each computation reports progress through the year data's gauge signals and hides the gauge
    // at the end; no message box may appear on the way.
    QVERIFY(gauge.count() >= 2);
    QVERIFY(gaugeGone.count() >= 1);
    QVERIFY(MsgBox::shownTexts().isEmpty());

    QTableView *grid = f.tab->grid();
    QCOMPARE(grid->model()->rowCount(), 12);
    QCOMPARE(f.column(MonthlyTab::MonthCol).first(), QStringLiteral("January"));
    QCOMPARE(f.column(MonthlyTab::MonthCol).last(), QStringLiteral("December"));
    QCOMPARE(grid->model()->headerData(MonthlyTab::CrdCol, Qt::Horizontal).toString(),
             QStringLiteral("+Credit V.*"));
    QCOMPARE(grid->isColumnHidden(MonthlyTab::GoodsCol), !calculate);
    if (calculate)
        QTEST(f.column(MonthlyTab::GoodsCol), "goods");
    QTEST(f.column(MonthlyTab::NetCol), "net");
    // Two equal cash sales of 300 on one day are both sales.
    QCOMPARE(f.column(MonthlyTab::SalCol), twelve({"0.00", "600.00", "50.00"}, "0.00"));
    // Purchases occur only in January, where the 500 matches January's goods change of +500.
    QCOMPARE(f.column(MonthlyTab::PurCol), twelve({"500.00"}, "0.00"));
    // The receipt of 40 that affects the account's balance stays out.
    QCOMPARE(f.column(MonthlyTab::CrdCol), twelve({"0.00", "0.00", "170.00"}, "0.00"));
    QCOMPARE(f.column(MonthlyTab::PayCol), twelve({"0.00", "0.00", "20.00"}, "0.00"));
    // A salary of 100 is charged in every month, which is the -100 left in the net of each month
    // without other movements.
    QCOMPARE(f.column(MonthlyTab::SalaryCol), twelve({}, "100.00"));

    // The year's sales are 0 + 600 + 50 = 650, and its purchases are the single 500 of January.
    QCOMPARE(f.text("sAllLb"), QStringLiteral("650.00"));
    QCOMPARE(f.text("IAllLb"), QStringLiteral("500.00"));
    QTEST(f.text("NAllLb"), "totalNet");
    QTEST(f.text("FgoodsM"), "opening");
}

void TstMonthlyTab::reReadFollowsTheBooks()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(f.tab->compute());
    // April starts without sales, so the values checked after the re-read come from the document
    // added below.
    QCOMPARE(f.column(MonthlyTab::SalCol).at(3), QStringLiteral("0.00"));

    // A service sold in April, three decimals of money from now on.
    Shop shop(f.year.data());
    const int item = shop.item(QStringLiteral("Fee"), true);
    const int customer = shop.account(QStringLiteral("Walk-in"));
    shop.document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), customer, true, item, 1,
                  1234.5, QStringLiteral("20/04/2026 10:00"));
    QVERIFY(!shop.failed);
    options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("3"));
    // The re-read both picks up the new April sale and formats with the three money parts now set;
    // it counts as the tab's second computation.
    QTest::mouseClick(f.child<QToolButton>("SpeedButton30"), Qt::LeftButton);
    QCOMPARE(f.tab->computations(), 2);
    QCOMPARE(f.column(MonthlyTab::SalCol).at(3), QStringLiteral("1234.500"));
    // April's net is the sale 1234.500 less the monthly salary of 100, and the year's sales become
    // 650 + 1234.5 = 1884.500.
    QCOMPARE(f.column(MonthlyTab::NetCol).at(3), QStringLiteral("1134.500"));
    QCOMPARE(f.text("sAllLb"), QStringLiteral("1884.500"));
}

// A customer brings back one A in March for a cash refund of 200: the
// grid, the year's sales, the sales bars and the print show March's sales
// less the refund (50 - 200), while the A goes back into stock at its cost
// (+100). March's net: -150 + 100 + 170 - 20 - 100 = 0.
void TstMonthlyTab::refundsComeOffTheSales()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    Shop shop(f.year.data());
    const int customer = shop.account(QStringLiteral("Returning"));
    // Looks up item A's id through a bound parameter, because the refund document needs the id
    // rather than the code.
    const int a =
        f.year.data()
            .scalar(QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode" = ?)"),
                    {QStringLiteral("A")})
            .toInt();
    shop.document(QStringLiteral("BToUsS"), QStringLiteral("BToUsOne"), customer, true, a, 1, 200,
                  QStringLiteral("25/03/2026 10:00"));
    QVERIFY(!shop.failed);
    // Computes after the refund is posted, so the March figures include it.
    QVERIFY(f.tab->compute());

    QCOMPARE(f.column(MonthlyTab::SalCol), twelve({"0.00", "600.00", "-150.00"}, "0.00"));
    QCOMPARE(f.column(MonthlyTab::GoodsCol), twelve({"500.00", "-300.00", "100.00"}, "0.00"));
    QCOMPARE(f.column(MonthlyTab::NetCol), twelve({"-100.00", "200.00", "0.00"}, "-100.00"));
    // The year's sales drop from 650 to 450. The net total moves from -700 to -800 because March
    // goes from 100 to 0.
    QCOMPARE(f.text("sAllLb"), QStringLiteral("450.00"));
    QCOMPARE(f.text("NAllLb"), QStringLiteral("-800.00"));

    auto *bars = qobject_cast<QBarSeries *>(
        f.tab->charts()->chart(MonthlyCharts::PurchasesSales)->series().value(0));
    QVERIFY(bars);
    // Bar set 1 holds the sales and index 2 is March, so the chart shows the same -150 as the
    // grid.
    QCOMPARE(bars->barSets().at(1)->at(2), -150.0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sum.pdf"));
    // Redirects the print into a PDF file in the temporary directory instead of a real printer;
    // the lambda holds `pdf` by reference, which is why cleanup clears the hook.
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    // Queues the answer for the print question asked by the button, so the click prints without
    // any interaction.
    FileDialogs::queuePrintAnswer(true);
    QTest::mouseClick(f.child<QPushButton>("PrintSumBtn"), Qt::LeftButton);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("-150.00")), qPrintable(text));
}

void TstMonthlyTab::chartsHoldTheMonths_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("firstMonth"); // at the left
    QTest::addColumn<QString>("lastMonth");
    QTest::newRow("English") << false << QStringList{"Purchases and Sales", "Goods", "Profit"}
                             << "Jan"
                             << "Dec";
    // In Arabic the category axis is reversed, so December is at index 0 and January at index 11.
    QTest::newRow("Arabic") << true
                            << QStringList{QString::fromUtf8("المشتريات والمبيعات"),
                                           QString::fromUtf8("البضاعة"), QString::fromUtf8("الربح")}
                            << QString::fromUtf8("ديسمبر") << QString::fromUtf8("يناير");
}

void TstMonthlyTab::chartsHoldTheMonths()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, arabic);
    QFETCH(QStringList, titles);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(f.tab->compute());
    // The language changes after computing, and the processed events let the charts retitle and
    // relay themselves in Arabic.
    if (arabic) {
        QVERIFY(LanguageManager::instance().arabicAvailable());
        f.session.arabic = true;
        LanguageManager::instance().setLanguage(true);
        QCoreApplication::processEvents();
    }

    MonthlyCharts *charts = f.tab->charts();
    // The grid's columns in the order the charts lay the months out.
    const auto laidOut = [&f, arabic](int column) {
        QStringList l = f.column(column);
        if (arabic)
            std::reverse(l.begin(), l.end());
        return l;
    };
    const QStringList sal = laidOut(MonthlyTab::SalCol), pur = laidOut(MonthlyTab::PurCol),
                      goods = laidOut(MonthlyTab::GoodsCol), net = laidOut(MonthlyTab::NetCol);
    // Formats each bar value with two decimals, so it can be compared with the grid's text rather
    // than with raw doubles.
    const auto texts = [](const QBarSet *set) {
        QStringList out;
        for (int i = 0; i < set->count(); ++i)
            out << Money::format(set->at(i), 2);
        return out;
    };
    // Kinds are checked in the order of the `titles` list: purchases and sales, goods, then
    // profit.
    for (int k = 0; k < MonthlyCharts::kCount; ++k) {
        QChart *chart = charts->chart(MonthlyCharts::Kind(k));
        QVERIFY(chart);
        QCOMPARE(chart->title(), titles.at(k));
        const auto months = chart->axes(Qt::Horizontal);
        QCOMPARE(months.size(), 1);
        auto *monthAxis = qobject_cast<QBarCategoryAxis *>(months.first());
        QVERIFY(monthAxis);
        QCOMPARE(monthAxis->count(), 12);
        // In Arabic the months run from the right, the money at the right.
        QTEST(monthAxis->at(0), "firstMonth");
        QTEST(monthAxis->at(11), "lastMonth");
        QVERIFY(!monthAxis->titleText().isEmpty());
        auto *money = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(money);
        QCOMPARE(money->alignment(), Qt::Alignment(arabic ? Qt::AlignRight : Qt::AlignLeft));
        QCOMPARE(money->labelFormat(), QStringLiteral("%.2f"));
        QVERIFY(!money->titleText().isEmpty());
        // The fall of the stock and the losses show below zero.
        const double lowest[] = {0, -300, -100};
        QVERIFY(money->min() <= lowest[k] + 1e-9);
    }
    auto *bars =
        qobject_cast<QBarSeries *>(charts->chart(MonthlyCharts::PurchasesSales)->series().value(0));
    QVERIFY(bars);
    QCOMPARE(bars->count(), 2);
    // Set 0 is the purchases and set 1 the sales, each with a fixed colour that the chart print
    // test looks for in the picture.
    QCOMPARE(texts(bars->barSets().at(0)), pur);
    QCOMPARE(bars->barSets().at(0)->color(), QColor(205, 38, 38));
    QCOMPARE(texts(bars->barSets().at(1)), sal);
    QCOMPARE(bars->barSets().at(1)->color(), QColor(34, 139, 58));

    auto *line =
        qobject_cast<QLineSeries *>(charts->chart(MonthlyCharts::Goods)->series().value(0));
    QVERIFY(line);
    // The goods line holds one point per month, and its y values match the goods column in the
    // laid-out order.
    QCOMPARE(line->count(), 12);
    QStringList points;
    for (const QPointF &p : line->points())
        points << Money::format(p.y(), 2);
    QCOMPARE(points, goods);
    QCOMPARE(line->name(), titles.at(1));

    auto *profit =
        qobject_cast<QBarSeries *>(charts->chart(MonthlyCharts::Profit)->series().value(0));
    QVERIFY(profit);
    QCOMPARE(profit->count(), 1);
    QCOMPARE(texts(profit->barSets().at(0)), net);
    QCOMPARE(profit->barSets().at(0)->label(), titles.at(2));
}

void TstMonthlyTab::printsTheTable()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(f.tab->compute());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sum.pdf"));
    QStringList titles;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) {
        // Records the document name of each print job, so the check below also shows that exactly
        // one job was started.
        titles << p.docName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    FileDialogs::queuePrintAnswer(true);
    QTest::mouseClick(f.child<QPushButton>("PrintSumBtn"), Qt::LeftButton);
    QCOMPARE(titles, QStringList{QStringLiteral("Sum ")});
    const Print::Report &report = ReportPrinting::lastReport();
    // A width smaller than the height means the table prints in portrait.
    QVERIFY(report.page.width < report.page.height); // upright
    // One report row per month.
    QCOMPARE(report.rows.size(), 12);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Sum")), qPrintable(text));
    for (const char *shown : {"Month", "+Goods", "Net Profit", "January", "December", "500.00",
                              "-300.00", "-100.00", "170.00"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    // No footer line under the table.
    QVERIFY(!text.contains(QStringLiteral("Total Amount")));
}

void TstMonthlyTab::printsTheChartsOnOnePage()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    QVERIFY(f.tab->compute());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("charts.pdf"));
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    FileDialogs::queuePrintAnswer(true);
    QTest::mouseClick(f.child<QPushButton>("PrintChartsBtn"), Qt::LeftButton);

    const QString text = pdfText(pdf);
    // pdftotext ends each page with a form feed, so exactly one means a single page.
    QCOMPARE(text.count(u'\f'), 1); // one page
    for (const char *shown : {"Monthly Charts 2026", "Purchases and Sales", "Goods", "Profit"})
        QVERIFY2(text.contains(QLatin1String(shown)), qPrintable(text));

    // The pictures show the bars in their colours.
    const Print::Report &report = ReportPrinting::lastReport();
    // Rendering the report gives one page image, which checks the layout independently of the PDF.
    QCOMPARE(PrintOutput::renderImages(report, 60).size(), 1);
    QList<QImage> pictures;
    // Each of Chart1 to Chart3 must exist and end within the printable height; a chart past it
    // would fall off the single page.
    for (int k = 1; k <= 3; ++k) {
        const Print::ReportElement *e = report.find(QStringLiteral("Chart%1").arg(k));
        QVERIFY(e);
        QVERIFY(e->top + e->height <= report.page.printableHeight() + 1e-6);
        pictures << e->picture;
    }
    // Purchases and sales bars in the first picture. The other two checks use the colours of the
    // goods line and of the profit bars.
    QVERIFY(pixelsNear(pictures[0], QColor(205, 38, 38)) > 100);
    QVERIFY(pixelsNear(pictures[0], QColor(34, 139, 58)) > 100);
    QVERIFY(pixelsNear(pictures[1], QColor(31, 96, 170)) > 100);
    QVERIFY(pixelsNear(pictures[2], QColor(120, 70, 160)) > 100);
}

QTEST_MAIN(TstMonthlyTab)
#include "tst_monthlytab.moc"
