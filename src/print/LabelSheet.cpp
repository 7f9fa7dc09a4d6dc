/*
 * Lays out one barcode label in label pixels and turns it into report elements, either as a single
 * picture or repeated across a sheet. labelSize and labelElements share one geometry: the bars
 * start below an optional upper-text line, and the lower text sits 2 pixels under the bars. The
 * caller's mmPerPixel scales every pixel value. renderLabel prints a one-label page at 100 dpi per
 * scale step, while sheet fits the label into each column cell and repeats the detail band once
 * per row. Each call that needs the symbol's width or error encodes it again.
 */
#include "print/LabelSheet.h"

#include "print/PrintOutput.h"
#include "print/ZintBarcode.h"

#include <QCoreApplication>

#include <cmath>

using namespace Print;

namespace LabelSheet {

namespace {
constexpr int kTextPixels = 12;  // one line of label text
constexpr int kUpperPixels = 14; // the upper text's line above the bars

bool hasUpper(const LabelContent &label)
{
    return label.upperOn && !label.upperText.isEmpty();
}

QFont textFont(double mmPerPixel)
{
    QFont font = defaultFont();
    // The line of text is about 11 label pixels high.
    font.setPointSizeF(std::max(0.5, 11 * mmPerPixel / 0.3528 / 1.17));
    return font;
}
} // namespace

int symbolWidth(const LabelContent &label)
{
    const ZintBarcode::Symbol s = ZintBarcode::encode(label.data, label.symbology, label.ratio);
    // A failed encode gives 0, so labelSize still yields a small label. A zoom below 1 counts as
    // 1. Example: 67 modules at zoom 2 are 134 pixels.
    return s.ok ? s.modules * std::max(label.zoom, 1) : 0;
}

QString symbolError(const LabelContent &label)
{
    const ZintBarcode::Symbol s = ZintBarcode::encode(label.data, label.symbology, label.ratio);
    return s.ok ? QString() : s.error;
}

QSize labelSize(const LabelContent &label)
{
    // Example: a 134-pixel symbol with whiteOnRight 3.4 gives 134 + 3 + 5 = 142 wide. With bar
    // height 50 it is 50 + 16 + 14 = 80 high with both texts, and 50 + 2 + 14 = 66 without the
    // lower text.
    const int width = symbolWidth(label) + int(std::lround(label.whiteOnRight)) + 5;
    const int height =
        label.barHeight + 16 - (label.lowerOn ? 0 : 14) + (hasUpper(label) ? kUpperPixels : 0);
    return QSize(std::max(width, 1), std::max(height, 1));
}

QList<ReportElement> labelElements(const LabelContent &label, double left, double top,
                                   double mmPerPixel, const QString &prefix)
{
    QList<ReportElement> out;
    const QSize size = labelSize(label);
    const int bars = symbolWidth(label);
    const QFont font = textFont(mmPerPixel);
    // The upper text has its own line: the bars start under it.
    const int barsTop = hasUpper(label) ? kUpperPixels : 0;
    {
        ReportElement e;
        e.name = prefix + QStringLiteral("Bars");
        e.kind = ElementKind::Barcode;
        e.text = label.data;
        e.symbology = label.symbology;
        e.barRatio = label.ratio;
        e.showCode = label.showCode;
        e.color = label.color;
        e.font = font;
        e.left = left;
        e.top = top + barsTop * mmPerPixel;
        // Data that cannot be drawn still shows its frame at a readable size.
        e.width = (bars > 0 ? bars : std::max(size.width() - 5, 40)) * mmPerPixel;
        e.height = label.barHeight * mmPerPixel;
        out << e;
    }
    // Each text spans from its x offset to the label's right edge and is one 12-pixel line high.
    // Its direction follows the text itself, so Arabic reads right to left.
    auto text = [&](const QString &name, const QString &value, double x, double y) {
        ReportElement e;
        e.name = prefix + name;
        e.text = value;
        e.font = font;
        e.color = label.color;
        e.left = left + x * mmPerPixel;
        e.top = top + y * mmPerPixel;
        e.width = std::max(1.0, size.width() - x) * mmPerPixel;
        e.height = kTextPixels * mmPerPixel;
        e.direction = value.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        out << e;
    };
    // The upper text starts 28 pixels in at the very top. The lower text starts at the left edge,
    // 2 pixels under the bars wherever they begin.
    if (hasUpper(label))
        text(QStringLiteral("Upper"), label.upperText, 28, 0);
    if (label.lowerOn && !label.lowerText.isEmpty())
        text(QStringLiteral("Lower"), label.lowerText, 0, barsTop + label.barHeight + 2);
    return out;
}

QImage renderLabel(const LabelContent &label, int scale)
{
    // One label pixel is 0.254 mm (100 dpi) on a page of the label's size.
    constexpr double mm = 0.254;
    const QSize size = labelSize(label);
    Report r;
    r.title = QCoreApplication::translate("LabelSheet", "Barcode label");
    r.page.width = size.width() * mm;
    r.page.height = size.height() * mm;
    r.pageElements = labelElements(label, 0, 0, mm, QString());
    // 25.4 / 0.254 is 100 pixels per inch, times scale, so one label pixel becomes scale image
    // pixels. A render that yields no page gives a null image.
    const QList<QImage> images = PrintOutput::renderImages(r, int(std::lround(25.4 / mm * scale)));
    return images.isEmpty() ? QImage() : images.first();
}

Report sheet(const LabelContent &label, const Labels::Settings &s)
{
    Report r;
    r.title = QCoreApplication::translate("LabelSheet", "Barcode labels");
    r.page.width = s.pageWidth;
    r.page.height = s.pageHeight;
    r.page.top = s.topMargin;
    r.page.bottom = s.bottomMargin;
    r.page.left = s.leftMargin;
    r.page.right = s.rightMargin;
    r.pageHeader.visible = r.titleBand.visible = r.closeBand.visible = false;
    r.pageFooter.visible = false;

    // Columns are held to 1..4 and rows to 1..20, whatever the settings hold.
    const int columns = std::clamp(s.columns, 1, 4);
    const int rows = std::clamp(s.rows, 1, 20);
    const double cellHeight = label.barHeight * Labels::PixelMm;
    // Example: 190 mm printable, 3 columns, 5 mm apart gives (190 − 10) / 3 = 60 mm per cell.
    const double cellWidth =
        std::max(1.0, (r.page.printableWidth() - (columns - 1) * s.columnSpace) / columns);
    const QSize size = labelSize(label);
    // The whole label fits its cell: bars, code and both texts.
    const double mmPerPixel =
        std::min(cellHeight / size.height(), cellWidth / std::max(size.width(), 1));
    r.detail.height = cellHeight;
    // Each column's copy gets a "LabelN." name prefix so names stay distinct, and is shifted by
    // whole cells plus the column space.
    for (int c = 0; c < columns; ++c)
        for (const ReportElement &e :
             labelElements(label, c * (cellWidth + s.columnSpace), 0, mmPerPixel,
                           QStringLiteral("Label%1.").arg(c + 1)))
            r.detail.add(e);
    // The rows carry only their number; their count is what repeats the detail band.
    for (int i = 0; i < rows; ++i)
        r.rows << Row{{QStringLiteral("Row"), QString::number(i + 1)}};
    return r;
}

int labelCount(const Report &sheet)
{
    // Only visible barcode elements of one detail band are counted, so hidden columns drop out.
    // Example: 3 columns × 10 rows = 30.
    int perRow = 0;
    for (const ReportElement &e : sheet.detail.elements)
        perRow += e.kind == ElementKind::Barcode && e.visible;
    return perRow * int(sheet.rows.size());
}

QColor colorOf(unsigned value)
{
    // Red sits in the low byte: 0x0000FF is red and 0xFF0000 blue. valueOf packs the same way, so
    // the two round-trip.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

unsigned valueOf(const QColor &color)
{
    return unsigned(color.red()) | unsigned(color.green()) << 8 | unsigned(color.blue()) << 16;
}

} // namespace LabelSheet
