// The cheque printout: each field's ink lands where the layout puts it, in
// millimetres, whatever the printer's resolution; right-to-left fields hug
// their right edge; hidden fields print nothing; the margins move the whole
// cheque; the envelope turns with the orientation; Arabic is printed with
// real, shaped glyphs.

#include "core/accounts/Cheques.h"
#include "print/ChequeReport.h"
#include "print/PrintOutput.h"

#include <QPainter>
#include <QTextLayout>
#include <QtTest>

// Each test renders the cheque through PrintOutput to images and measures where the dark pixels
// fall, in millimetres.
class TstChequeReport : public QObject
{
    Q_OBJECT
private slots:
    void fieldsLandOnTheirPlaces_data();
    void fieldsLandOnTheirPlaces();
    void marginsMoveEverything_data();
    void marginsMoveEverything();
    void hiddenFieldsPrintNothing();
    void envelope_data();
    void envelope();
    void arabicWords_data();
    void arabicWords();
    void colours_data();
    void colours();
    void fontOfTheField_data();
    void fontOfTheField();
};

namespace {

// The Arabic literals in this file are UTF-8 bytes, and fromUtf8 keeps them as the intended
// letters.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Four fields spread over the cheque, the second and fourth right to left.
ChequeLayout layout()
{
    // Starting from the defaults keeps every setting this helper does not touch at its default
    // value.
    ChequeLayout l = ChequeLayout::defaults();
    struct Place
    {
        int left, top, width, height;
        bool right;
    };
    // There is one entry for each field the loop fills, with left, top, width and height in layout
    // pixels and a flag for right-to-left.
    const Place places[] = {{40, 30, 300, 40, false},
                            {500, 30, 350, 40, true},
                            {40, 150, 300, 40, false},
                            {480, 150, 370, 44, true},
                            {40, 280, 300, 40, false}};
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        ChequeField &f = l.fields[i];
        f.left = places[i].left;
        f.top = places[i].top;
        f.width = places[i].width;
        f.height = places[i].height;
        f.right = places[i].right;
        // Every field gets the same 14-point DejaVu Sans, so differences between fields come only
        // from their places and their direction.
        f.font = ChequeFont{QStringLiteral("DejaVu Sans"), 14, 0, false, false, false};
        // The straight strokes of HHHH keep the box of its ink close to the edges of the text.
        f.text = QStringLiteral("HHHH");
    }
    l.fields[3].text = s("فقط ألف و مائتان");
    return l;
}

// A field's box on paper is its pixel box converted at 96 pixels to the inch and then moved by the
// margins: a left of 40 pixels is about 10.58 mm from the paper's edge.
QRectF fieldMm(const ChequeLayout &l, int i)
{
    const ChequeField &f = l.fields[i];
    return QRectF(ChequeReport::pixelsToMm(f.left) + l.leftMarginMm(),
                  ChequeReport::pixelsToMm(f.top) + l.topMarginMm(),
                  ChequeReport::pixelsToMm(f.width), ChequeReport::pixelsToMm(f.height));
}

// Anything other than exactly one page comes back as a null image, which the callers' isNull and
// isEmpty checks then reject.
QImage render(const ChequeLayout &l, int dpi)
{
    const QList<QImage> pages = PrintOutput::renderImages(ChequeReport::report(l), dpi);
    return pages.size() == 1 ? pages.first() : QImage();
}

// The box of the dark pixels inside an area of the page, all in mm; an
// empty box when there are none.
QRectF inkMm(const QImage &image, int dpi, const QRectF &areaMm)
{
    // At 300 dpi this is about 11.81 pixels to the millimetre.
    const double perMm = dpi / 25.4;
    const int x0 = std::max(0, int(areaMm.left() * perMm));
    const int y0 = std::max(0, int(areaMm.top() * perMm));
    // The +1 also scans the pixel that holds the area's right or bottom edge, and the clamp stops
    // at the image's edge.
    const int x1 = std::min(image.width(), int(areaMm.right() * perMm) + 1);
    const int y1 = std::min(image.height(), int(areaMm.bottom() * perMm) + 1);
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int y = y0; y < y1; ++y) {
        // Each row is read as 32-bit QRgb values, so the rendered image must have a 32-bit pixel
        // format.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
            // Pixels with a grey of 160 or more count as paper, so faint anti-aliased edges are
            // left out of the box.
            if (qGray(line[x]) >= 160)
                continue;
            if (left < 0 || x < left)
                left = x;
            right = std::max(right, x);
            // Rows are scanned from the top, so the first dark row is the top of the ink and the
            // last dark row found is its bottom.
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (left < 0)
        return {};
    // The +1 makes the box include the whole last dark column and row.
    return QRectF(left / perMm, top / perMm, (right + 1 - left) / perMm,
                  (bottom + 1 - top) / perMm);
}

// The field with room around it, to catch ink that strays outside.
QRectF around(const QRectF &field)
{
    return field.adjusted(-4, -4, 4, 4);
}

// Glyph index 0 is a font's missing-glyph box, so any zero in the laid-out runs means some letter
// would print as a blank box. Because the runs come from QTextLayout, they include any fallback
// font that Qt picks for the text.
bool allGlyphsFound(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun &run : runs)
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

} // namespace

// The margins are given as text, the way the layout keeps them, and are read as millimetres.
void TstChequeReport::fieldsLandOnTheirPlaces_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::newRow("landscape") << false << "0"
                               << "0";
    QTest::newRow("landscape with margins") << false << "12"
                                            << "6";
    QTest::newRow("portrait with margins") << true << "3"
                                           << "40";
}

void TstChequeReport::fieldsLandOnTheirPlaces()
{
    QFETCH(bool, portrait);
    QFETCH(QString, left);
    QFETCH(QString, top);
    ChequeLayout l = layout();
    l.portrait = portrait;
    l.leftMargin = left;
    l.topMargin = top;
    // Rendering at 300 and at 600 dpi and comparing the two shows that positions do not depend on
    // resolution.
    const QImage low = render(l, 300);
    const QImage high = render(l, 600);
    QVERIFY(!low.isNull() && !high.isNull());
    // These are the envelope's sizes in mm; in portrait with a left margin of 3, fields 1, 3 and 5
    // end at about 89.96 + 3 = 92.96 mm and are checked, while fields 2 and 4 end at about 227.9
    // mm and are skipped.
    const double pageWidth = portrait ? 104.8 : 241.3;
    int checked = 0;
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        const QRectF field = fieldMm(l, i);
        if (field.right() > pageWidth)
            continue; // off the paper turned upright
        ++checked;
        const QRectF a = inkMm(low, 300, around(field));
        const QRectF b = inkMm(high, 600, around(field));
        QVERIFY2(!a.isEmpty() && !b.isEmpty(), qPrintable(QStringLiteral("field %1").arg(i + 1)));
        // inside the field from its top (Arabic marks may reach a little above
        // the line), on the side of its direction
        QVERIFY2(
            a.top() >= field.top() - 1.0 && a.top() <= field.top() + 1.5,
            qPrintable(
                QStringLiteral("field %1 top %2 ink %3").arg(i + 1).arg(field.top()).arg(a.top())));
        // The 0.1 mm allows for a pixel rounding at 300 dpi.
        QVERIFY(a.bottom() <= field.bottom() + 0.1);
        if (l.fields[i].right) {
            // Right-to-left ink must end within 1 mm of the field's right edge and start more than
            // 5 mm inside its left edge, so text that fills the field or sits at its left fails.
            QVERIFY2(qAbs(a.right() - field.right()) < 1.0,
                     qPrintable(QStringLiteral("field %1 right %2 ink %3")
                                    .arg(i + 1)
                                    .arg(field.right())
                                    .arg(a.right())));
            QVERIFY(a.left() > field.left() + 5);
        } else {
            QVERIFY2(qAbs(a.left() - field.left()) < 1.0,
                     qPrintable(QStringLiteral("field %1 left %2 ink %3")
                                    .arg(i + 1)
                                    .arg(field.left())
                                    .arg(a.left())));
            QVERIFY(a.right() < field.right() - 5);
        }
        // the same place at both resolutions
        const double tolerance = 0.35;
        QVERIFY2(qAbs(a.left() - b.left()) < tolerance && qAbs(a.top() - b.top()) < tolerance
                     && qAbs(a.right() - b.right()) < tolerance
                     && qAbs(a.bottom() - b.bottom()) < tolerance,
                 qPrintable(QStringLiteral("field %1: 300 dpi %2,%3-%4,%5 600 dpi %6,%7-%8,%9")
                                .arg(i + 1)
                                .arg(a.left())
                                .arg(a.top())
                                .arg(a.right())
                                .arg(a.bottom())
                                .arg(b.left())
                                .arg(b.top())
                                .arg(b.right())
                                .arg(b.bottom())));
    }
    // At least three fields must be checked, so the portrait skip cannot leave the test with
    // nothing to check.
    QVERIFY(checked >= 3);
}

// A margin that is not a whole number, such as 2.5 or abc, moves nothing, so its expected shift is
// zero.
void TstChequeReport::marginsMoveEverything_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("10 and 5") << "10"
                              << "5" << 10.0 << 5.0;
    QTest::newRow("left only") << "12"
                               << "0" << 12.0 << 0.0;
    QTest::newRow("no whole numbers print at 0") << "2.5"
                                                 << "abc" << 0.0 << 0.0;
}

void TstChequeReport::marginsMoveEverything()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(double, dx);
    QFETCH(double, dy);
    const ChequeLayout plain = layout();
    ChequeLayout moved = plain;
    moved.leftMargin = left;
    moved.topMargin = top;
    const QImage a = render(plain, 300);
    const QImage b = render(moved, 300);
    // The ink of each field is looked for in its own box shifted by the expected margins; it must
    // move by that amount to within 0.1 mm and keep its size in whole millimetres.
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        const QRectF before = inkMm(a, 300, around(fieldMm(plain, i)));
        const QRectF after = inkMm(b, 300, around(fieldMm(plain, i).translated(dx, dy)));
        QVERIFY(!before.isEmpty() && !after.isEmpty());
        QVERIFY2(qAbs(after.left() - before.left() - dx) < 0.1
                     && qAbs(after.top() - before.top() - dy) < 0.1,
                 qPrintable(QStringLiteral("field %1").arg(i + 1)));
        QCOMPARE(after.size().toSize(), before.size().toSize());
    }
}

void TstChequeReport::hiddenFieldsPrintNothing()
{
    // A cheque filled as the cheque window fills it, Account Only not
    // ticked, the third field hidden, and only four fields in use.
    ChequeLayout l = layout();
    l.fields[0].kind = ChequeFieldKind::AccountOnly;
    l.fields[1].kind = ChequeFieldKind::Amount;
    l.fields[2].kind = ChequeFieldKind::Date;
    l.fields[3].kind = ChequeFieldKind::Name;
    l.fields[4].kind = ChequeFieldKind::Date;
    // With a count of 4, the fifth field is out of use even though it is a date field.
    l.count = 4;
    ChequeData cheque;
    cheque.dateText = QStringLiteral("13/12/2026");
    cheque.amountText = QStringLiteral("1,234.50");
    cheque.payee = QStringLiteral("Cash");
    // filled writes the cheque's data into the fields by their kinds, so the visibility is set
    // after it.
    l = Cheques::filled(l, cheque);
    l.fields[2].visible = false;
    const QImage image = render(l, 300);
    // The ink expected per field: Account Only is not ticked, the amount shows, the hidden date is
    // blank, the name shows, and the field beyond the count is blank.
    const QList<bool> inked{false, true, false, true, false};
    for (int i = 0; i < ChequeLayout::kFields; ++i)
        QCOMPARE(!inkMm(image, 300, around(fieldMm(l, i))).isEmpty(), inked[i]);
    // nothing anywhere else either
    QImage rest = image;
    QPainter wipe(&rest);
    const double perMm = 300 / 25.4;
    for (int i : {1, 3}) {
        const QRectF area = around(fieldMm(l, i));
        wipe.fillRect(QRectF(area.left() * perMm, area.top() * perMm, area.width() * perMm,
                             area.height() * perMm),
                      Qt::white);
    }
    wipe.end();
    QVERIFY(inkMm(rest, 300, QRectF(0, 0, 241.3, 104.8)).isEmpty());

    // the visible fields print what the cheque carries
    QCOMPARE(ChequeReport::report(l).find(QStringLiteral("ChequeEdit2"))->text,
             QStringLiteral("#1,234.50#"));
    // No element is made at all for the field beyond the count.
    QVERIFY(!ChequeReport::report(l).find(QStringLiteral("ChequeEdit5")));

    // ticked, Account Only prints
    cheque.accountOnly = true;
    l = Cheques::filled(l, cheque);
    QVERIFY(!inkMm(render(l, 300), 300, around(fieldMm(l, 0))).isEmpty());
}

void TstChequeReport::envelope_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("landscape 300") << false << 300 << QSize(2850, 1238);
    QTest::newRow("landscape 600") << false << 600 << QSize(5700, 2476);
    QTest::newRow("portrait 300") << true << 300 << QSize(1238, 2850);
}

void TstChequeReport::envelope()
{
    QFETCH(bool, portrait);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    ChequeLayout l = layout();
    l.portrait = portrait;
    // A left margin is set to show that it moves the contents while the page keeps its size and
    // has no right or bottom margin.
    l.leftMargin = QStringLiteral("7");
    const Print::Report r = ChequeReport::report(l);
    QCOMPARE(r.page.width, portrait ? 104.8 : 241.3);
    QCOMPARE(r.page.height, portrait ? 241.3 : 104.8);
    QCOMPARE(r.page.right, 0.0);
    QCOMPARE(r.page.bottom, 0.0);
    const QList<QImage> pages = PrintOutput::renderImages(r, dpi);
    QCOMPARE(pages.size(), 1);
    // A difference of one pixel is allowed for rounding.
    QVERIFY(qAbs(pages.first().width() - pixels.width()) <= 1);
    QVERIFY(qAbs(pages.first().height() - pixels.height()) <= 1);
    // 96 pixels of the picture are one inch on paper
    QCOMPARE(ChequeReport::pixelsToMm(96), 25.4);
}

// In every row the Arabic words must print with real glyphs, whatever face the field asks for,
// including an empty name.
void TstChequeReport::arabicWords_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("words");
    const QString words = s("فقط ألف و مائتان و أربعة وثلاثون درهماً");
    QTest::newRow("a face with Arabic") << "DejaVu Sans" << words;
    QTest::newRow("a face without Arabic") << "Nimbus Sans" << words;
    QTest::newRow("a face not installed") << "Tahoma" << words;
    QTest::newRow("no face") << "" << words;
    QTest::newRow("one word") << "Nimbus Sans" << s("ألف");
}

void TstChequeReport::arabicWords()
{
    QFETCH(QString, family);
    QFETCH(QString, words);
    ChequeLayout l = layout();
    l.fields[3].font.name = family;
    l.fields[3].text = words;
    const Print::Report r = ChequeReport::report(l);
    const Print::ReportElement *e = r.find(QStringLiteral("ChequeEdit4"));
    QVERIFY(e);
    // The field is marked right to left, so the element must carry that direction and a right
    // alignment.
    QCOMPARE(e->direction, Qt::RightToLeft);
    QVERIFY(e->alignment & Qt::AlignRight);
    // On failure, the message lists the families the element's font resolved to.
    QVERIFY2(allGlyphsFound(e->font, words), qPrintable(e->font.families().join(u',')));

    const QRectF field = fieldMm(l, 3);
    const QRectF ink = inkMm(render(l, 300), 300, around(field));
    QVERIFY(!ink.isEmpty());
    // The ink may reach 1 mm above the field's top for the marks over the letters.
    QVERIFY2(field.adjusted(0, -1.0, 0, 0).contains(ink),
             qPrintable(QStringLiteral("field %1,%2-%3,%4 ink %5,%6-%7,%8")
                            .arg(field.left())
                            .arg(field.top())
                            .arg(field.right())
                            .arg(field.bottom())
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.right())
                            .arg(ink.bottom())));
    QVERIFY2(qAbs(ink.right() - field.right()) < 1.0,
             qPrintable(QStringLiteral("right %1 ink %2").arg(field.right()).arg(ink.right())));
    // the letters are joined: the ink is as wide as the shaped words, not
    // as the same letters each in its own form
    const double joined = Print::textWidthMm(e->font, words);
    QString apart;
    // A zero-width non-joiner after each letter forces every letter into its isolated form.
    for (const QChar c : words)
        apart += QString(c) + QChar(0x200C); // zero width non-joiner
    const double isolated = Print::textWidthMm(e->font, apart);
    // The ink must match the width of the joined words to within 1 mm and differ from the isolated
    // form by more than 1.5 mm, which shows that the letters were shaped.
    QVERIFY2(qAbs(ink.width() - joined) < 1.0 && qAbs(ink.width() - isolated) > 1.5,
             qPrintable(QStringLiteral("ink %1 joined %2 apart %3")
                            .arg(ink.width())
                            .arg(joined)
                            .arg(isolated)));
}

// The stored number keeps red in its low byte and blue in its high byte, so 0x0000FF is red and
// 0x336699 gives 0x99, 0x66, 0x33; both negative rows come out black.
void TstChequeReport::colours_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << qint64(0) << QColor(0, 0, 0);
    QTest::newRow("red") << qint64(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("green") << qint64(0x008000) << QColor(0, 128, 0);
    QTest::newRow("blue") << qint64(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("mixed") << qint64(0x336699) << QColor(0x99, 0x66, 0x33);
    QTest::newRow("window text") << qint64(-16777208) << QColor(0, 0, 0);
    QTest::newRow("any negative") << qint64(-1) << QColor(0, 0, 0);
}

void TstChequeReport::colours()
{
    QFETCH(qint64, stored);
    QFETCH(QColor, color);
    QCOMPARE(ChequeReport::colorOf(stored), color);
    ChequeLayout l = layout();
    l.fields[0].font.color = stored;
    // A large bold field has solid strokes, so its darkest pixels carry the full colour rather
    // than a blend with the paper.
    l.fields[0].font.points = 28;
    l.fields[0].font.bold = true;
    QCOMPARE(ChequeReport::report(l).find(QStringLiteral("ChequeEdit1"))->color, color);
    // the darkest pixel of the field has the colour
    const QImage image = render(l, 150);
    const QRectF field = fieldMm(l, 0);
    const double perMm = 150 / 25.4;
    QRgb darkest = qRgb(255, 255, 255);
    // The scan covers the field's own box at 150 dpi and keeps the pixel with the lowest grey.
    for (int y = int(field.top() * perMm); y < int(field.bottom() * perMm); ++y)
        for (int x = int(field.left() * perMm); x < int(field.right() * perMm); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest))
                darkest = image.pixel(x, y);
    // Each channel may differ by up to 8 to allow for anti-aliasing.
    QVERIFY2(qAbs(qRed(darkest) - color.red()) <= 8 && qAbs(qGreen(darkest) - color.green()) <= 8
                 && qAbs(qBlue(darkest) - color.blue()) <= 8,
             qPrintable(QColor(darkest).name()));
}

void TstChequeReport::fontOfTheField_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("bold") << "bold";
    QTest::newRow("italic") << "italic";
    QTest::newRow("underline") << "underline";
    QTest::newRow("bigger") << "bigger";
    QTest::newRow("other face") << "face";
}

// Each row changes one font setting of the first field, a left-to-right field, and compares its
// ink with that of the unchanged layout inside the same area.
void TstChequeReport::fontOfTheField()
{
    QFETCH(QString, change);
    const ChequeLayout plain = layout();
    ChequeLayout other = plain;
    ChequeFont &font = other.fields[0].font;
    if (change == QLatin1String("bold"))
        font.bold = true;
    else if (change == QLatin1String("italic"))
        font.italic = true;
    else if (change == QLatin1String("underline"))
        font.underline = true;
    else if (change == QLatin1String("bigger"))
        font.points = 20;
    else
        font.name = QStringLiteral("DejaVu Serif");
    const QRectF area = around(fieldMm(plain, 0));
    const QRectF a = inkMm(render(plain, 300), 300, area);
    const QRectF b = inkMm(render(other, 300), 300, area);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    // the field starts where it starts, whatever its font
    QVERIFY(qAbs(b.left() - a.left()) < 1.0);
    if (change == QLatin1String("bold")) {
        // The thicker strokes widen the ink by more than half a millimetre.
        QVERIFY(b.width() > a.width() + 0.5);
    } else if (change == QLatin1String("italic")) {
        // the slanted letters end further right at the top than at the foot
        QVERIFY(qAbs(b.width() - a.width()) > 0.3);
    } else if (change == QLatin1String("underline")) {
        // a line under the letters, from the start of the first to the end of
        // the last advance
        QVERIFY(b.bottom() > a.bottom() + 0.15);
        QVERIFY(b.width() > a.width());
        // The underline lowers only the bottom of the ink; its top stays where the letters start.
        QVERIFY(qAbs(b.top() - a.top()) < 0.1);
    } else if (change == QLatin1String("bigger")) {
        // 20 points against 14 is a ratio of about 1.43, so both sides must grow by more than 1.3
        // times.
        QVERIFY(b.height() > a.height() * 1.3);
        QVERIFY(b.width() > a.width() * 1.3);
    } else {
        QVERIFY(qAbs(b.width() - a.width()) > 0.3);
    }
}

QTEST_MAIN(TstChequeReport)
#include "tst_chequereport.moc"
