#include "print/ChequeReport.h"

#include <algorithm>

namespace ChequeReport {

namespace {

// The field's font, followed by the faces of the printout's default font:
// the letters the field's face lacks (Arabic in a Latin face, or any letter
// of a face that is not installed) come from them, shaped.
QFont fontOf(const ChequeFont &stored)
{
    QFont font = Print::defaultFont(stored.points > 0 ? stored.points : 10);
    QStringList families;
    if (!stored.name.trimmed().isEmpty())
        families << stored.name.trimmed();
    for (const QString &fallback : Print::defaultFont().families())
        if (!families.contains(fallback))
            families << fallback;
    font.setFamilies(families);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    return font;
}

} // namespace

double pixelsToMm(int pixels)
{
    return pixels * 25.4 / kPixelsPerInch;
}

QColor colorOf(qint64 stored)
{
    if (stored < 0)
        return QColor(Qt::black);
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

Print::Report report(const ChequeLayout &layout)
{
    Print::Report r;
    r.title = QStringLiteral("Cheque");
    r.page.width = layout.portrait ? kEnvelopeShortMm : kEnvelopeLongMm;
    r.page.height = layout.portrait ? kEnvelopeLongMm : kEnvelopeShortMm;
    r.page.left = layout.leftMarginMm();
    r.page.top = layout.topMarginMm();
    r.page.right = 0;
    r.page.bottom = 0;
    for (Print::Band *band : r.bands()) {
        band->visible = false;
        band->height = 0;
    }

    const int count = std::clamp(layout.count, 0, int(ChequeLayout::kFields));
    for (int i = 0; i < count; ++i) {
        const ChequeField &f = layout.fields[i];
        const Qt::Alignment align = (f.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        Print::ReportElement e =
            Print::textElement(QStringLiteral("ChequeEdit%1").arg(i + 1), pixelsToMm(f.left),
                               pixelsToMm(f.top), f.text, pixelsToMm(f.width), align);
        e.height = pixelsToMm(f.height);
        e.font = fontOf(f.font);
        e.color = colorOf(f.font.color);
        e.direction = f.right ? Qt::RightToLeft : Qt::LeftToRight;
        if (!f.visible) {
            e.visible = false;
            e.color = Qt::white;
        }
        r.pageElements << e;
    }
    return r;
}

} // namespace ChequeReport
