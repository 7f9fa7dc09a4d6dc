/*
 * Builds the printable report of a cheque from its stored layout. The page is sized to the
 * envelope and uses the layout's margins, and every band is hidden and emptied. Each field becomes
 * a page element whose pixel position and size are turned into millimetres. Its font is chosen so
 * Arabic text still shapes when the stored family lacks Arabic, and its colour is unpacked from a
 * packed stored value.
 */
#include "print/ChequeReport.h"

#include <QFontDatabase>

#include <algorithm>

namespace ChequeReport {

namespace {

// True as soon as one character is in the Arabic script; an empty text gives false.
bool hasArabic(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic)
            return true;
    return false;
}

// The field's font; when its family cannot write Arabic (or is not
// installed) the faces of the printout's default font take over for the
// letters it lacks, so Arabic words are shaped instead of printed as boxes.
QFont fontOf(const ChequeFont &stored, const QString &text)
{
    // A stored size of 0 or less falls back to 10 points.
    QFont font = Print::defaultFont(stored.points > 0 ? stored.points : 10);
    QStringList families;
    if (!stored.name.trimmed().isEmpty())
        families << stored.name.trimmed();
    const bool arabicFace = !families.isEmpty() && QFontDatabase::hasFamily(families.first())
        && QFontDatabase::writingSystems(families.first()).contains(QFontDatabase::Arabic);
    // With the stored family dropped, the default font's families serve the whole Arabic text.
    if (hasArabic(text) && !arabicFace)
        families.clear();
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
    // At 96 per inch, 96 pixels give 25.4 mm and 10 pixels about 2.65 mm.
    return pixels * 25.4 / kPixelsPerInch;
}

QColor colorOf(qint64 stored)
{
    if (stored < 0)
        return QColor(Qt::black);
    // The low byte is red, then green, then blue: 0x0000FF prints pure red and 0xFF0000 pure blue.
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
    // The cheque is made only of page elements, so no band takes room or prints.
    for (Print::Band *band : r.bands()) {
        band->visible = false;
        band->height = 0;
    }

    // A count above the field table's size or below zero is held to that range, so indexing stays
    // within fields.
    const int count = std::clamp(layout.count, 0, int(ChequeLayout::kFields));
    for (int i = 0; i < count; ++i) {
        const ChequeField &f = layout.fields[i];
        const Qt::Alignment align = (f.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        Print::ReportElement e =
            Print::textElement(QStringLiteral("ChequeEdit%1").arg(i + 1), pixelsToMm(f.left),
                               pixelsToMm(f.top), f.text, pixelsToMm(f.width), align);
        e.height = pixelsToMm(f.height);
        e.font = fontOf(f.font, f.text);
        e.color = colorOf(f.font.color);
        e.direction = f.right ? Qt::RightToLeft : Qt::LeftToRight;
        if (!f.visible) {
            e.visible = false;
            // Hidden fields stay in the list, marked invisible and white.
            e.color = Qt::white;
        }
        r.pageElements << e;
    }
    return r;
}

} // namespace ChequeReport
