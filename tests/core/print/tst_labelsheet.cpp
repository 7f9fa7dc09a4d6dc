// Barcode labels on paper: every symbology draws bars, the A4 sheet of
// columns x rows labels, and a barcode printer that is not installed.

#include "print/LabelSheet.h"
#include "print/PrintOutput.h"
#include "print/ReportRenderer.h"
#include "print/ZintBarcode.h"

#include <QPainter>
#include <QtTest>

// Qt Test calls initTestCase once before the first test slot, so installZintBarcodes has run
// before any test paints a barcode.
class TestLabelSheet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installZintBarcodes(); }
    void everySymbologyDrawsBars_data();
    void everySymbologyDrawsBars();
    void dataThatDoesNotFitDrawsNoBars_data();
    void dataThatDoesNotFitDrawsNoBars();
    void ratioWidensTheWideBars();
    void fourByTenIsFortyLabelsOnOnePage();
    void labelSizeFollowsTheTexts();
    void upperTextStaysAboveTheBars();
    void unknownBarcodePrinterPrintsNothing();
};

namespace {

// Dark pixels across the middle of the image: the bars leave many, a
// frame only its two sides.
int darkColumns(const QImage &image)
{
    // Only the middle row of the image is sampled, and each pixel with gray below 128 counts. A
    // wider bar therefore adds more to the count.
    int count = 0;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x)
        count += qGray(image.pixel(x, y)) < 128;
    return count;
}

// Paints on a 600 by 120 white image with the text switched off, so the only ink comes from bars
// and frame. A ratio of 0 passes the style's ratio through as zero.
QImage paintSymbol(const QString &data, int symbology, int ratio = 0)
{
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    BarcodePainter::Style style;
    style.showText = false;
    style.ratio = ratio;
    BarcodePainter::current().paint(p, QRectF(0, 0, 600, 120), data, symbology, style);
    p.end();
    return image;
}

// Symbology 14 is the one the data rows name EAN-13. Its default data is the same 13-digit sample
// that everySymbologyDrawsBars uses for index 14.
LabelContent label(const QString &data = QStringLiteral("6281000000014"))
{
    LabelContent c;
    c.data = data;
    c.symbology = 14;
    c.upperText = QStringLiteral("Qarvel Shop");
    c.lowerText = QStringLiteral("Sugar 1kg");
    c.barHeight = Labels::barHeight(10, 10, 10);
    return c;
}

} // namespace

// samples is indexed by symbology number, so its order must follow symbologyNames. The loop reads
// samples[i] up to SymbologyCount, so the array needs at least that many entries.
void TestLabelSheet::everySymbologyDrawsBars_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("data");
    const char *samples[] = {"12345678",    "12345678",    "12345678",
                             "CODE-39",     "code 39 ext", "ABC123",
                             "Abc123",      "12345678",    "CODE-93",
                             "Code 93 ext", "123456",      "12345",
                             "123456",      "6281000",     "6281000000014",
                             "01234567890", "123456",      "123456",
                             "12",          "12345",       "[01]06281000000014",
                             "ABC123",      "12345678"};
    const QStringList names = Labels::symbologyNames();
    QCOMPARE(names.size(), Labels::SymbologyCount);
    for (int i = 0; i < Labels::SymbologyCount; ++i)
        QTest::newRow(qPrintable(names[i])) << i << QString::fromLatin1(samples[i]);
}

// A symbol counts as drawn when encoding succeeds with more than 10 modules and the painted middle
// row has over 20 dark pixels.
void TestLabelSheet::everySymbologyDrawsBars()
{
    QFETCH(int, symbology);
    QFETCH(QString, data);
    const ZintBarcode::Symbol s = ZintBarcode::encode(data, symbology);
    QVERIFY2(s.ok, qPrintable(s.error));
    QVERIFY(s.modules > 10);
    QVERIFY(darkColumns(paintSymbol(data, symbology)) > 20);
}

// Each row pairs a symbology number with data that symbology rejects. The row name says why it is
// rejected.
void TestLabelSheet::dataThatDoesNotFitDrawsNoBars_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("data");
    QTest::newRow("EAN-13 letters") << 14 << "ABCDEFGHIJKLM";
    QTest::newRow("EAN-13 bad check digit") << 14 << "6281000000012";
    QTest::newRow("EAN-8 too long") << 13 << "123456789";
    QTest::newRow("2 of 5 letters") << 0 << "AB12";
    QTest::newRow("add-on of 3") << 18 << "123";
}

// A failed encode must carry an error message.
void TestLabelSheet::dataThatDoesNotFitDrawsNoBars()
{
    QFETCH(int, symbology);
    QFETCH(QString, data);
    const ZintBarcode::Symbol s = ZintBarcode::encode(data, symbology);
    QVERIFY(!s.ok);
    QVERIFY(!s.error.isEmpty());
    // Only the frame: its two sides.
    QVERIFY(darkColumns(paintSymbol(data, symbology)) <= 4);
}

// The third argument of encode is the wide-to-narrow ratio. For Code 39 data a larger ratio must
// give more modules: ratio 4 more than ratio 2.
void TestLabelSheet::ratioWidensTheWideBars()
{
    const int own = ZintBarcode::encode(QStringLiteral("CODE39"), 3).modules;
    const int two = ZintBarcode::encode(QStringLiteral("CODE39"), 3, 2).modules;
    const int four = ZintBarcode::encode(QStringLiteral("CODE39"), 3, 4).modules;
    QVERIFY(own > 0);
    QVERIFY(two < four);
    // Code 128 has no two widths: the ratio changes nothing.
    QCOMPARE(ZintBarcode::encode(QStringLiteral("ABC"), 6, 4).modules,
             ZintBarcode::encode(QStringLiteral("ABC"), 6).modules);
}

// Four columns by ten rows of the standard label. The detail band holds one row of labels, so it
// must contain exactly four barcode elements, each ending within A4's 210 mm minus a 10 mm right
// margin.
void TestLabelSheet::fourByTenIsFortyLabelsOnOnePage()
{
    Labels::Settings s;
    s.columns = 4;
    s.rows = 10;
    const Print::Report sheet = LabelSheet::sheet(label(), s);
    QCOMPARE(LabelSheet::labelCount(sheet), 40);
    QCOMPARE(ReportRenderer::paginate(sheet).size(), 1);
    const QList<QImage> pages = PrintOutput::renderImages(sheet, 100);
    QCOMPARE(pages.size(), 1);
    // Four labels across, inside the margins, none overlapping the next.
    QList<const Print::ReportElement *> bars;
    for (const Print::ReportElement &e : sheet.detail.elements)
        if (e.kind == Print::ElementKind::Barcode)
            bars << &e;
    QCOMPARE(bars.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(bars[i]->width > 0);
        QVERIFY(sheet.page.left + bars[i]->right() <= 210 - 10 + 1e-6);
        if (i > 0)
            QVERIFY(bars[i]->left >= bars[i - 1]->right() + s.columnSpace - 1e-6);
    }
    // Ten rows of the bar height fill the page between the margins.
    QVERIFY(10 * sheet.detail.height <= 297 - 20 + 1e-6);
    QVERIFY(10 * sheet.detail.height > 297 - 20 - 10 * Labels::PixelMm);
    // Ink in the last row of labels, none below the bottom margin.
    const QImage &page = pages.first();
    // Pages were rendered at 100 dots per inch, about 3.94 pixels per millimetre. The last row
    // starts below the 10 mm top margin and nine rows. The 2 extra pixels keep the row edge out of
    // the count. 287 mm is the bottom margin line, with 1 pixel of tolerance.
    const double mm = 100 / 25.4;
    const int lastRowTop = int((10 + 9 * sheet.detail.height) * mm) + 2;
    bool inkInLastRow = false, inkBelow = false;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                inkInLastRow = inkInLastRow || (y >= lastRowTop && y < int(287 * mm));
                inkBelow = inkBelow || y > int(287 * mm) + 1;
            }
    QVERIFY(inkInLastRow);
    QVERIFY(!inkBelow);
}

// From the sizes below: the width is the bar width plus 5, and the height is the bar height plus
// 2, plus 14 for each text line shown. Zoom 2 doubles the bar width but not the height, and
// whiteOnRight adds its 10 to the width.
void TestLabelSheet::labelSizeFollowsTheTexts()
{
    LabelContent c = label();
    const int bars = LabelSheet::symbolWidth(c);
    QVERIFY(bars > 90); // 95 modules of EAN-13
    // the upper text's line above the bars, the lower one under them
    QCOMPARE(LabelSheet::labelSize(c), QSize(bars + 5, c.barHeight + 16 + 14));
    c.upperOn = false;
    QCOMPARE(LabelSheet::labelSize(c), QSize(bars + 5, c.barHeight + 16));
    c.upperOn = true;
    c.lowerOn = false;
    c.whiteOnRight = 10;
    c.zoom = 2;
    QCOMPARE(LabelSheet::labelSize(c), QSize(2 * bars + 15, c.barHeight + 2 + 14));
    const QImage image = LabelSheet::renderLabel(c);
    // The rendered picture must match labelSize exactly and contain bars.
    QCOMPARE(image.size(), LabelSheet::labelSize(c));
    QVERIFY(darkColumns(image) > 40);
}

// The upper text has a line of its own: no ink of it among the bars, on
// the label picture and on the sheet.
void TestLabelSheet::upperTextStaysAboveTheBars()
{
    // The wide upper text and hidden code make text spreading into the bars easy to see.
    LabelContent c = label();
    c.upperText = QStringLiteral("QARVEL SHOP WWWW");
    c.showCode = false;
    const QList<Print::ReportElement> parts = LabelSheet::labelElements(c, 0, 0, 1, QString());
    const Print::ReportElement *bars = nullptr, *upper = nullptr, *lower = nullptr;
    for (const Print::ReportElement &e : parts) {
        if (e.name == u"Bars")
            bars = &e;
        else if (e.name == u"Upper")
            upper = &e;
        else if (e.name == u"Lower")
            lower = &e;
    }
    QVERIFY(bars && upper && lower);
    QVERIFY(upper->top + upper->height <= bars->top + 1e-9);
    QVERIFY(lower->top >= bars->top + bars->height);

    // the picture (2 image pixels a label pixel): above the bars the
    // text's ink; the bars' rows are those of a label without upper text
    const int scale = 2;
    // At scale 2 the bars start offset image rows down. The picture with upper text must be
    // exactly that many rows taller than the one without it.
    const int offset = int(bars->top) * scale;
    const int barRows = int(bars->height) * scale;
    LabelContent without = c;
    without.upperOn = false;
    const QImage image = LabelSheet::renderLabel(c, scale);
    const QImage plain = LabelSheet::renderLabel(without, scale);
    QCOMPARE(image.height(), plain.height() + offset);
    int textInk = 0;
    for (int y = 0; y < offset; ++y)
        for (int x = 0; x < image.width(); ++x)
            textInk += qGray(image.pixel(x, y)) < 128;
    QVERIFY(textInk > 20);
    // Every third row inside the bars, without the first and last, must have ink where the plain
    // label has ink, shifted down by offset. The upper text therefore adds no ink among the bars.
    for (int y = 1; y < barRows - 1; y += 3)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2((qGray(image.pixel(x, y + offset)) < 128) == (qGray(plain.pixel(x, y)) < 128),
                     qPrintable(QStringLiteral("ink differs at %1,%2").arg(x).arg(y)));
}

// Printing to a printer name that does not exist must print no pages and name that printer in the
// message.
void TestLabelSheet::unknownBarcodePrinterPrintsNothing()
{
    Labels::Settings s;
    s.columns = 4;
    s.rows = 10;
    const PrintOutput::Result r = PrintOutput::printOn(LabelSheet::sheet(label(), s),
                                                       QStringLiteral("No Such Label Printer"));
    QVERIFY(!r.printed);
    QCOMPARE(r.pages, 0);
    QVERIFY(r.message.contains(QStringLiteral("No Such Label Printer")));
}

// QTEST_MAIN supplies main for this test class. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestLabelSheet)
#include "tst_labelsheet.moc"
