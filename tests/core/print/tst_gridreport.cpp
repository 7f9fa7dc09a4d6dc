// The grid printer's layout and the grid's spreadsheet forms: column
// places, pages, right to left, wide tables, TSV, CSV and xlsx.

#include "print/GridExport.h"
#include "print/GridReport.h"
#include "print/PrintOutput.h"
#include "print/ReportRenderer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Print;

namespace {

// Builds a table with one column per entry of widths, titled T0, T1 and so on, and fills `rows`
// rows whose cell text is prefix, row, "c", column. For example, row 3, column 1 with the default
// prefix reads "r3c1". The tests find cells in reports and PDFs by these texts.
GridTable tableOf(const QList<int> &widths, int rows,
                  const QString &cellPrefix = QStringLiteral("r"))
{
    GridTable t;
    for (int c = 0; c < widths.size(); ++c) {
        GridColumn col;
        col.title = QStringLiteral("T%1").arg(c);
        col.width = widths[c];
        t.columns << col;
    }
    for (int r = 0; r < rows; ++r) {
        QList<GridCell> cells;
        for (int c = 0; c < widths.size(); ++c)
            cells << GridCell::fromValue(QStringLiteral("%1%2c%3").arg(cellPrefix).arg(r).arg(c));
        t.rows << cells;
    }
    return t;
}

// The PDF checks need pdftotext. Without it, tests either skip or end after their report checks.
bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Waits up to 30 seconds and returns only standard output, decoded as UTF-8. Exit status and
// standard error are ignored, so a failed or timed-out run gives empty or partial text, and the
// caller's contains checks then fail.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext output with Arabic presentation forms folded to their letters,
// direction marks and blanks removed.
QString squeeze(QString text)
{
    // NFKC folds presentation forms back to their base letters. The loop then drops whitespace and
    // the Unicode direction controls: the marks 200E to 200F, embeddings and overrides 202A to
    // 202E, and isolates 2066 to 2069. Text extracted from the PDF and the source string can then
    // be compared directly.
    text = text.normalized(QString::NormalizationForm_KC);
    QString out;
    for (QChar c : std::as_const(text)) {
        const ushort u = c.unicode();
        if (c.isSpace() || (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c;
    }
    return out;
}

// x of the first word equal to `word` in pdftotext's box listing; -1 if none.
double wordX(const QString &bbox, const QString &word)
{
    // Captures the xMin attribute and the word's text. Any attributes after xMin are skipped by
    // the [^>]* part. The regex is static, so it is compiled once for all calls.
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    auto it = re.globalMatch(bbox);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(2) == word)
            return m.captured(1).toDouble();
    }
    return -1;
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies rows to the slot of the
// same name without the suffix.
class TestGridReport : public QObject
{
    Q_OBJECT
private slots:
    void columnPlaces_data();
    void columnPlaces();
    void pages_data();
    void pages();
    void headingAndFooterOnEveryPage();
    void arabicTextsInThePdf();
    void rightToLeftPutsFirstColumnRight();
    void everyShownColumnPrints();
    void wideTableShrinksToThePaper_data();
    void wideTableShrinksToThePaper();
    void tabSeparatedText();
    void csvRoundTrip();
    void xlsxHasNumbersAndDirection();
    void xlsxKeepsCodesAsText();
};

// Expected left edges are in pixels for columns 100, 60 and 200 wide. The first starts at frame
// plus 1, and each next one at the previous left plus its width plus the frame. For frame 1 that
// gives 2, 2+100+1=103 and 103+60+1=164. For frame 3 it gives 4, 107 and 170.
void TestGridReport::columnPlaces_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("frame 1") << 1 << QList<int>{2, 103, 164};
    QTest::newRow("frame 3") << 3 << QList<int>{4, 107, 170};
}

// build places elements in millimetres. Dividing by pxToMm(1) and rounding turns them back into
// pixels for comparison. Each cell is 2 pixels narrower than its column. Row values are keyed "c"
// plus the printed column index.
void TestGridReport::columnPlaces()
{
    QFETCH(int, frame);
    QFETCH(QList<int>, lefts);
    GridPrintSetup setup;
    setup.frameWidth = frame;
    const Report r = GridReport::build(tableOf({100, 60, 200}, 2), setup);
    const QList<int> widths{100, 60, 200};
    for (int k = 0; k < 3; ++k) {
        const ReportElement *title = r.find(QStringLiteral("Title%1").arg(k));
        const ReportElement *cell = r.detail.find(QStringLiteral("Cell%1").arg(k));
        QVERIFY(title && cell);
        QCOMPARE(qRound(title->left / GridReport::pxToMm(1)), lefts[k]);
        QCOMPARE(qRound(cell->left / GridReport::pxToMm(1)), lefts[k]);
        QCOMPARE(qRound(cell->width / GridReport::pxToMm(1)), widths[k] - 2);
        QCOMPARE(title->text, QStringLiteral("T%1").arg(k));
    }
    QCOMPARE(r.rows.first().value(QStringLiteral("c2")), QStringLiteral("r0c2"));
}

// The data columns are: column widths, row height in pixels, record count, whether the narrow
// table is expected to print two record columns side by side, and the page count. For example, 51
// tall rows need 25+25+1, so three pages. 30 short rows fit on one page of 51. The narrow
// two-column table holds 50 tall records a page, so 60 need two. An empty table still yields one
// page.
void TestGridReport::pages_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("two");
    QTest::addColumn<int>("pages");
    // A4 upright: 25 rows of 40 pixels or 51 of 20 pixels fit under the
    // header and above the footer.
    QTest::newRow("wide, 30 tall rows") << QList<int>{300, 200, 250} << 40 << 30 << false << 2;
    QTest::newRow("wide, 30 rows") << QList<int>{300, 200, 250} << 20 << 30 << false << 1;
    QTest::newRow("wide, 51 tall rows") << QList<int>{300, 200, 250} << 40 << 51 << false << 3;
    QTest::newRow("narrow, 30 tall rows") << QList<int>{100, 60, 200} << 40 << 30 << true << 1;
    QTest::newRow("narrow, 60 tall rows") << QList<int>{100, 60, 200} << 40 << 60 << true << 2;
    QTest::newRow("empty") << QList<int>{300, 200, 250} << 20 << 0 << false << 1;
}

// Checks the page count twice: once from the paginator and once from the rendered images.
// renderImages is given a low resolution so rendering stays cheap.
void TestGridReport::pages()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, rowHeight);
    QFETCH(int, rows);
    QFETCH(bool, two);
    QFETCH(int, pages);
    GridPrintSetup setup;
    setup.rowHeight = rowHeight;
    const GridTable table = tableOf(widths, rows);
    QCOMPARE(GridReport::twoColumns(table, setup), two);
    const Report r = GridReport::build(table, setup);
    QCOMPARE(ReportRenderer::paginate(r).size(), pages);
    QCOMPARE(PrintOutput::renderImages(r, 30).size(), pages);
    // In two-column mode each report row carries "c" keys for the left record and "d" keys for the
    // right one.
    if (two && rows == 60) {
        // A full page runs down the first column (25 records), then the second.
        QCOMPARE(r.rows[0].value(QStringLiteral("c0")), QStringLiteral("r0c0"));
        QCOMPARE(r.rows[0].value(QStringLiteral("d0")), QStringLiteral("r25c0"));
        QCOMPARE(r.rows[24].value(QStringLiteral("d0")), QStringLiteral("r49c0"));
        // The last page shares its ten records between both columns.
        QCOMPARE(r.rows[25].value(QStringLiteral("c0")), QStringLiteral("r50c0"));
        QCOMPARE(r.rows[25].value(QStringLiteral("d0")), QStringLiteral("r55c0"));
        // 60 records make 25 rows on page one and 5 on the last page, so 30 rows in all.
        QCOMPARE(r.rows.size(), 30);
    }
}

// 30 rows of 40 pixels with the widest table spread over two pages, as in pages_data. Each page is
// extracted on its own with -f and -l, and "-" sends the text to standard output.
void TestGridReport::headingAndFooterOnEveryPage()
{
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    GridPrintSetup setup;
    setup.rowHeight = 40;
    setup.heading = QStringLiteral("Stock list");
    setup.footer = QStringLiteral("Total Amount 123.50");
    setup.dateText = QStringLiteral("11/12/2026");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
    QVERIFY(PrintOutput::writePdf(GridReport::build(tableOf({300, 200, 250}, 30), setup), pdf));
    for (int page = 1; page <= 2; ++page) {
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(setup.heading), qPrintable(text));
        QVERIFY(text.contains(setup.footer));
        QVERIFY(text.contains(setup.dateText));
        QVERIFY(text.contains(QStringLiteral("T0")) && text.contains(QStringLiteral("T2")));
    }
    const QString all = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // pdftotext ends every page with a form feed, so two of them mean exactly two pages.
    QCOMPARE(all.count(u'\f'), 2);
    QVERIFY(all.contains(QStringLiteral("r0c0")) && all.contains(QStringLiteral("r29c2")));
}

// Both the extracted text and each expected string go through squeeze. Shaping and direction
// handling in the PDF can change glyph forms, marks and spacing, and squeeze removes those
// differences.
void TestGridReport::arabicTextsInThePdf()
{
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    GridTable t = tableOf({200, 200}, 0);
    t.rightToLeft = true;
    t.columns[0].title = QStringLiteral("الصنف");
    t.columns[1].title = QStringLiteral("الكمية");
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("قلم رصاص")),
                              GridCell::fromValue(QStringLiteral("12"))};
    GridPrintSetup setup;
    setup.heading = QStringLiteral("المخزن");
    setup.footer = QStringLiteral("المبلغ الإجمالي 12");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ar.pdf"));
    QVERIFY(PrintOutput::writePdf(GridReport::build(t, setup), pdf));
    // The cell "12" is not checked on its own because the digits also appear in the footer.
    const QString text = squeeze(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const QString &s :
         {QStringLiteral("الصنف"), QStringLiteral("الكمية"), QStringLiteral("قلم رصاص"),
          QStringLiteral("المخزن"), QStringLiteral("المبلغ الإجمالي")})
        QVERIFY2(text.contains(squeeze(s)), qPrintable(s + u'\n' + text));
}

// The same one-row table is built left to right, then right to left. For each build the x of AAA
// (first column) and CCC (third column) is recorded from the box listing, giving a[0]/c[0] for
// left to right and a[1]/c[1] for right to left.
void TestGridReport::rightToLeftPutsFirstColumnRight()
{
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    GridTable t = tableOf({150, 150, 150}, 0);
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("AAA")),
                              GridCell::fromValue(QStringLiteral("BBB")),
                              GridCell::fromValue(QStringLiteral("CCC"))};
    QTemporaryDir dir;
    QList<double> a, c;
    for (bool rtl : {false, true}) {
        t.rightToLeft = rtl;
        const Report r = GridReport::build(t, GridPrintSetup());
        const QString pdf =
            dir.filePath(rtl ? QStringLiteral("rtl.pdf") : QStringLiteral("ltr.pdf"));
        QVERIFY(PrintOutput::writePdf(r, pdf));
        const QString bbox =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        a << wordX(bbox, QStringLiteral("AAA"));
        c << wordX(bbox, QStringLiteral("CCC"));
        QVERIFY(a.last() >= 0 && c.last() >= 0);
        if (rtl) {
            // The first column takes the band's right end.
            const ReportElement *first = r.find(QStringLiteral("Title0"));
            // In right to left, Title0's right edge must lie at the printable width minus 2
            // pixels, within 0.2 mm.
            QVERIFY(qAbs(first->right() - (r.page.printableWidth() - GridReport::pxToMm(2))) < 0.2);
        }
    }
    QVERIFY(a[0] < c[0]);
    QVERIFY(a[1] > c[1]);
    // On A4 (595 points wide) the right-to-left first column sits in the right half.
    QVERIFY(a[1] > 595 / 2.0);
}

// More shown columns than a page holds at their screen widths: none is
// left out, the table shrinks to the paper instead.
void TestGridReport::everyShownColumnPrints()
{
    // 20 columns of 60 pixels. Column 2 is hidden and column 3 has zero width, so printedColumns
    // returns the 18 remaining source indexes in order. Entry 2 is therefore source column 4.
    QList<int> widths(20, 60);
    GridTable t = tableOf(widths, 1);
    t.columns[2].visible = false; // hidden: neither printed nor counted
    t.columns[3].width = 0;       // no width: the same
    const QList<int> printed = GridReport::printedColumns(t);
    QCOMPARE(printed.size(), 18);
    QCOMPARE(printed.first(), 0);
    QCOMPARE(printed[2], 4);
    QCOMPARE(printed.last(), 19);

    // With column 3 given its width back, 19 columns print, named Title0 to Title18. Element k
    // shows the k-th printed source column, so "c2" holds column 3's text and "c18" holds column
    // 19's.
    t.columns[3].width = 60;
    const Report r = GridReport::build(t, GridPrintSetup());
    QVERIFY(r.find(QStringLiteral("Title18")));
    QVERIFY(!r.find(QStringLiteral("Title19")));
    QStringList titles;
    for (int k = 0; k < 19; ++k)
        titles << r.find(QStringLiteral("Title%1").arg(k))->text;
    QVERIFY(!titles.contains(QStringLiteral("T2")));
    QCOMPARE(titles.last(), QStringLiteral("T19"));
    QCOMPARE(r.rows.first().value(QStringLiteral("c2")), QStringLiteral("r0c3"));
    QCOMPARE(r.rows.first().value(QStringLiteral("c18")), QStringLiteral("r0c19"));
    // The last title and cell must end inside the printable band, within 0.1 mm. This shows that
    // 19 columns of 60 pixels were shrunk rather than cut.
    const double band = r.page.printableWidth();
    for (const QString &name : {QStringLiteral("Title18"), QStringLiteral("Cell18")})
        QVERIFY2(r.find(name)->right() <= band + 0.1, qPrintable(name));

    // The PDF check is optional: without pdftotext the test passes on its report checks alone.
    if (!havePdfToText())
        return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("many.pdf"));
    QVERIFY(PrintOutput::writePdf(r, pdf));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // \b keeps "T1" from matching inside "T19", and "r0c1" from matching inside "r0c19".
    for (int c = 0; c < 20; ++c) {
        if (c == 2)
            continue;
        for (const QString &word : {QStringLiteral("T%1").arg(c), QStringLiteral("r0c%1").arg(c)})
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))),
                     qPrintable(word + QStringLiteral(" missing from:\n") + text));
    }
}

// Covers both directions in portrait and left to right in landscape.
void TestGridReport::wideTableShrinksToThePaper_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("portrait");
    QTest::newRow("left to right, portrait") << false << true;
    QTest::newRow("right to left, portrait") << true << true;
    QTest::newRow("left to right, landscape") << false << false;
}

// Ten columns of 150 pixels (about 400 mm) on a page of 200 or 286 mm:
// every column prints, inside the printable width, in its order.
void TestGridReport::wideTableShrinksToThePaper()
{
    // Every title and cell must lie within 0.1 mm of the band. Title left edges must strictly rise
    // left to right, or strictly fall right to left.
    QFETCH(bool, rtl);
    QFETCH(bool, portrait);
    GridTable t = tableOf(QList<int>(10, 150), 3);
    t.rightToLeft = rtl;
    GridPrintSetup setup;
    setup.portrait = portrait;
    const Report r = GridReport::build(t, setup);
    const double band = r.page.printableWidth();
    QList<double> lefts;
    for (int k = 0; k < 10; ++k) {
        for (const QString &name :
             {QStringLiteral("Title%1").arg(k), QStringLiteral("Cell%1").arg(k)}) {
            const ReportElement *e = r.find(name);
            QVERIFY(e);
            QVERIFY2(e->left >= -0.1 && e->right() <= band + 0.1,
                     qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                                    .arg(name)
                                    .arg(e->left)
                                    .arg(e->right())
                                    .arg(band)));
        }
        lefts << r.find(QStringLiteral("Title%1").arg(k))->left;
    }
    for (int k = 1; k < 10; ++k)
        QVERIFY(rtl ? lefts[k] < lefts[k - 1] : lefts[k] > lefts[k - 1]);
    // the frame spans the printable width
    const ReportElement *box = r.find(QStringLiteral("TitleBox"));
    // A box over 97% of the band shows the frame was stretched or shrunk to the paper along with
    // the columns.
    QVERIFY(box && box->width > band * 0.97 && box->left >= -0.1 && box->right() <= band + 0.1);
    // texts shrink with their columns
    QVERIFY(r.find(QStringLiteral("Cell0"))->font.pointSizeF() < t.columns[0].font.pointSizeF());

    if (!havePdfToText())
        return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    QVERIFY(PrintOutput::writePdf(r, pdf));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // A sample from each corner of the data, plus the last title, must reach the PDF text.
    for (const char *cell : {"r0c0", "r2c9", "T9"})
        QVERIFY2(text.contains(QLatin1String(cell)), qPrintable(text));
}

// Expected texts show the format: titles first, rows joined by newline with no trailing one. A
// null cell becomes one space, an empty string becomes nothing, and a tab inside a value becomes a
// space. By default every column is written, hidden ones too. Columns::Shown drops hidden column
// 1. A table with no rows gives its header line alone.
void TestGridReport::tabSeparatedText()
{
    GridTable t = tableOf({50, 50, 50}, 0);
    t.columns[1].visible = false;
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("a")),
                              GridCell::fromValue(QVariant()),
                              GridCell::fromValue(QStringLiteral("x\ty"))};
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("b")),
                              GridCell::fromValue(QStringLiteral("h")),
                              GridCell::fromValue(QString())};
    QCOMPARE(GridExport::toTsv(t), QStringLiteral("T0\tT1\tT2\na\t \tx y\nb\th\t"));
    QCOMPARE(GridExport::toTsv(t, GridExport::Columns::Shown),
             QStringLiteral("T0\tT2\na\tx y\nb\t"));
    QCOMPARE(GridExport::toTsv(tableOf({50}, 0)), QStringLiteral("T0"));
}

// The title and cells hold commas, quotes, a newline, non-Latin text, a null and a number, so
// every quoting rule is exercised.
void TestGridReport::csvRoundTrip()
{
    GridTable t = tableOf({50, 50, 50}, 0);
    t.columns[0].title = QStringLiteral("Name, full");
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("Smith, John")),
                              GridCell::fromValue(QStringLiteral("a \"big\" one")),
                              GridCell::fromValue(QStringLiteral("قلم رصاص"))};
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("two\nlines")),
                              GridCell::fromValue(QVariant()), GridCell::fromValue(12.5)};
    const QByteArray csv = GridExport::toCsv(t);
    // The output starts with the UTF-8 byte order mark.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // Quotes inside a field are doubled and the whole field is quoted.
    QVERIFY(csv.contains("\"a \"\"big\"\" one\""));
    const QList<QStringList> back = GridExport::parseCsv(csv);
    QCOMPARE(back.size(), 3);
    QCOMPARE(back[0], QStringList({"Name, full", "T1", "T2"}));
    QCOMPARE(back[1], QStringList({"Smith, John", "a \"big\" one", QStringLiteral("قلم رصاص")}));
    // Parsing restores the embedded newline, turns the null cell into an empty field and turns
    // 12.5 into "12.5".
    QCOMPARE(back[2], QStringList({"two\nlines", "", "12.5"}));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.csv"));
    QVERIFY(GridExport::writeCsv(t, file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(GridExport::parseCsv(f.readAll()), back);
    QString error;
    // A path under a missing directory makes writeCsv return false and fill the error text.
    QVERIFY(!GridExport::writeCsv(t, dir.filePath(QStringLiteral("no/such/dir/x.csv")), &error));
    QVERIFY(!error.isEmpty());
}

// Row 1 holds titles, so the data starts at row 2. Number-like text such as "12.50" and "1,234.5"
// is written as plain numbers, and "007" as a shared string. Hidden column D appears neither in
// the sheet nor among the strings. The rightToLeft flag appears only for the right-to-left table,
// and the sheet name given to writeXlsx lands in the workbook part.
void TestGridReport::xlsxHasNumbersAndDirection()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is needed to read the workbook");
    GridTable t = tableOf({80, 80, 80, 80}, 0);
    t.columns[0].title = QStringLiteral("الصنف");
    t.columns[3].visible = false;
    t.rows << QList<GridCell>{
        GridCell::fromValue(QStringLiteral("قلم")), GridCell::fromValue(QStringLiteral("12.50")),
        GridCell::fromValue(QStringLiteral("007")), GridCell::fromValue(QStringLiteral("hidden"))};
    t.rows << QList<GridCell>{
        GridCell::fromValue(QStringLiteral("Pen")), GridCell::fromValue(QVariant(3)),
        GridCell::fromValue(QStringLiteral("1,234.5")), GridCell::fromValue(QVariant())};
    QTemporaryDir dir;
    // The Python one-liner opens the workbook named by its first argument as a zip file and writes
    // the raw bytes of the member named by its second argument to standard output.
    const QString read = QStringLiteral("import "
                                        "sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nsys.stdout."
                                        "buffer.write(z.read(sys.argv[2]))");
    for (bool rtl : {true, false}) {
        t.rightToLeft = rtl;
        const QString file =
            dir.filePath(rtl ? QStringLiteral("ar.xlsx") : QStringLiteral("en.xlsx"));
        QString error;
        QVERIFY2(GridExport::writeXlsx(t, file, QStringLiteral("Stock"), &error),
                 qPrintable(error));
        const QString sheet = run(
            python, {QStringLiteral("-c"), read, file, QStringLiteral("xl/worksheets/sheet1.xml")});
        const QString strings =
            run(python, {QStringLiteral("-c"), read, file, QStringLiteral("xl/sharedStrings.xml")});
        const QString book =
            run(python, {QStringLiteral("-c"), read, file, QStringLiteral("xl/workbook.xml")});
        QVERIFY2(sheet.contains(QStringLiteral("<c r=\"B2\"><v>12.5</v></c>")), qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"B3\"><v>3</v></c>")));
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"C3\"><v>1234.5</v></c>")));
        // A code with leading zeros stays text.
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"C2\" t=\"s\">")));
        QVERIFY(!sheet.contains(QStringLiteral("r=\"D1\"")));
        QCOMPARE(sheet.contains(QStringLiteral("rightToLeft=\"1\"")), rtl);
        QVERIFY(strings.contains(QStringLiteral("الصنف"))
                && strings.contains(QStringLiteral("قلم")));
        QVERIFY(!strings.contains(QStringLiteral("hidden")));
        QVERIFY(book.contains(QStringLiteral("name=\"Stock\"")));
    }
    QString error;
    // An unwritable path fails and reports an error, even with an empty sheet name.
    QVERIFY(!GridExport::writeXlsx(t, dir.filePath(QStringLiteral("no/such/x.xlsx")), {}, &error));
    QVERIFY(!error.isEmpty());
}

// Item codes reach the workbook as text: 13-digit codes, and all-digit
// codes in a column of codes; amounts stay numbers.
void TestGridReport::xlsxKeepsCodesAsText()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is needed to read the workbook");
    // fromValue's second argument gives the cell a value apart from its display text. Amounts with
    // such a value must stay numbers, while codes must become shared strings.
    GridTable t = tableOf({80, 80, 80}, 0);
    t.columns[0].title = QStringLiteral("Item Code");
    t.columns[1].title = QStringLiteral("Barcode");
    t.columns[2].title = QStringLiteral("Rate");
    t.rows << QList<GridCell>{
        GridCell::fromValue(QStringLiteral("SOAP7")),
        GridCell::fromValue(QStringLiteral("3007820000001"), QStringLiteral("3007820000001")),
        GridCell::fromValue(QStringLiteral("2.50"), 2.5)};
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("12345")),
                              GridCell::fromValue(QStringLiteral("628100000001")),
                              GridCell::fromValue(QStringLiteral("1,200.00"), 1200.0)};
    t.rows << QList<GridCell>{GridCell::fromValue(QStringLiteral("678"), 678),
                              GridCell::fromValue(QVariant()), GridCell::fromValue(QVariant(3))};
    // A 13-digit string is not taken as numeric, but an 11-digit one is. The limit lies between
    // these lengths.
    QVERIFY(!GridCell::fromValue(QStringLiteral("3007820000001")).numeric);
    QVERIFY(GridCell::fromValue(QStringLiteral("12345678901")).numeric);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codes.xlsx"));
    QString error;
    QVERIFY2(GridExport::writeXlsx(t, file, QStringLiteral("Items"), &error), qPrintable(error));
    const QString read = QStringLiteral("import "
                                        "sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nsys.stdout."
                                        "buffer.write(z.read(sys.argv[2]))");
    const QString sheet =
        run(python, {QStringLiteral("-c"), read, file, QStringLiteral("xl/worksheets/sheet1.xml")});
    const QString strings =
        run(python, {QStringLiteral("-c"), read, file, QStringLiteral("xl/sharedStrings.xml")});
    // Column A and column B cells must be text. This includes A4, whose value is the number 678,
    // and B3, a 12-digit code.
    for (const char *cell : {"A2", "A3", "A4", "B2", "B3"})
        QVERIFY2(sheet.contains(QStringLiteral("<c r=\"%1\" t=\"s\">").arg(QLatin1String(cell))),
                 qPrintable(QLatin1String(cell) + QStringLiteral(" not text: ") + sheet));
    for (const char *code : {"3007820000001", "628100000001", "12345", "678"})
        QVERIFY2(strings.contains(QLatin1String(code)), qPrintable(strings));
    // Column C holds numbers: the value 1200.0 is written as 1200, with no thousands separator or
    // decimals.
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"C2\"><v>2.5</v></c>")));
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"C3\"><v>1200</v></c>")));
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"C4\"><v>3</v></c>")));
}

// QTEST_MAIN supplies main for this test class. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestGridReport)
#include "tst_gridreport.moc"
