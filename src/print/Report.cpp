/*
 * Implements the banded report model: lookup of elements by name, and the text measurements in mm
 * that set the height of a detail row and of a roll page. All measuring goes through one hidden
 * 1×1 image set to 1200 dpi, so sizes do not depend on the screen and are converted back to mm.
 * rowHeight combines the band height with wrappedHeightMm for each wrapping field of the row.
 * contentHeight adds those rows to the visible bands and the margins, which gives the length of a
 * fitToContent roll.
 */
#include "print/Report.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <algorithm>

namespace Print {

QFont defaultFont(double points, bool bold)
{
    QFont f;
    // The families are tried in order, so glyphs missing from the first face, such as Arabic, fall
    // back to the later ones.
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                   QStringLiteral("Noto Sans Arabic")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

ReportElement *Band::find(const QString &n)
{
    for (ReportElement &e : elements)
        if (e.name == n)
            return &e;
    return nullptr;
}

const ReportElement *Band::find(const QString &n) const
{
    return const_cast<Band *>(this)->find(n);
}

ReportElement &Band::add(const ReportElement &element)
{
    elements << element;
    // The returned reference points into the list, so a later add to the same band invalidates it.
    return elements.last();
}

QList<Band *> Report::bands()
{
    return {&pageHeader, &titleBand, &detail, &closeBand, &pageFooter};
}

QList<const Band *> Report::bands() const
{
    return {&pageHeader, &titleBand, &detail, &closeBand, &pageFooter};
}

ReportElement *Report::find(const QString &n)
{
    // Bands are searched in print order before the page elements, so when a name repeats, the
    // first band that holds it wins.
    for (Band *b : bands())
        if (ReportElement *e = b->find(n))
            return e;
    for (ReportElement &e : pageElements)
        if (e.name == n)
            return &e;
    return nullptr;
}

const ReportElement *Report::find(const QString &n) const
{
    return const_cast<Report *>(this)->find(n);
}

double Report::contentHeight() const
{
    double h = page.top + page.bottom;
    if (pageHeader.visible)
        h += pageHeader.height;
    if (titleBand.visible)
        h += titleBand.height;
    for (int i = 0; i < rows.size(); ++i)
        h += rowHeight(i);
    // A continuous report prints no close band, so the close band adds no height.
    if (!continuous && closeBand.visible)
        h += closeBand.height;
    if (pageFooter.visible)
        h += pageFooter.height;
    return h;
}

namespace {
// Text is measured at the resolution of the PDF output.
constexpr int kMeasureDpi = 1200;
const QImage &measureDevice()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 gives about 47244 dots per metre, which is 1200 dpi on both axes.
        i.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return i;
    }();
    return image;
}
} // namespace

double textWidthMm(const QFont &font, const QString &text)
{
    const QFontMetricsF m(font, &measureDevice());
    return m.horizontalAdvance(text) * 25.4 / kMeasureDpi;
}

double lineHeightMm(const QFont &font)
{
    const QFontMetricsF m(font, &measureDevice());
    return m.height() * 25.4 / kMeasureDpi;
}

double wrappedHeightMm(const QFont &font, const QString &text, double widthMm)
{
    const double one = lineHeightMm(font);
    if (text.isEmpty() || widthMm <= 0)
        return one;
    // Measured a little narrower than printed: a printer's own font
    // metrics may break a line one word earlier, never later.
    const double width = widthMm * 0.97 / 25.4 * kMeasureDpi;
    QTextLayout layout(text, font, &measureDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // Each line created takes as much of the remaining text as fits the width, and the loop ends
    // when the text runs out, so the count is the number of printed lines.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return one * std::max(lines, 1);
}

double Report::rowHeight(int row) const
{
    double h = detail.height;
    if (row < 0 || row >= rows.size())
        return h;
    const Row &values = rows[row];
    for (const ReportElement &e : detail.elements) {
        if (e.kind != ElementKind::Text || !e.visible || !e.wordWrap || e.width <= 0
            || e.field.isEmpty())
            continue;
        const QString value = values.value(e.field);
        if (value.isEmpty())
            continue;
        // The band's spacing between lines is kept; a font taller than the
        // band still gets its whole line.
        const double one = lineHeightMm(e.font);
        const double needed = wrappedHeightMm(e.font, value, e.width);
        h = std::max(h, e.top + needed);
        if (needed > one + 0.01)
            h = std::max(h, detail.height + needed - one);
    }
    return h;
}

ReportElement textElement(const QString &name, double left, double top, const QString &text,
                          double width, Qt::Alignment align)
{
    ReportElement e;
    e.name = name;
    e.left = left;
    e.top = top;
    e.text = text;
    e.width = width;
    e.alignment = align | Qt::AlignTop;
    // With no width the element sizes to its text, and the renderer measures that width when
    // painting.
    e.autoSize = width <= 0;
    return e;
}

} // namespace Print
