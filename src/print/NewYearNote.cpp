/*
 * Builds a one-column report with 15 mm margins: a 12-point bold title in the title band, then a
 * detail band bound to the "line" field with one row per given line. rightToLeft sets both the
 * side and the reading direction of every text.
 */
#include "print/NewYearNote.h"

namespace Print {

Report newYearNote(const QString &title, const QStringList &lines, bool rightToLeft)
{
    Report r;
    r.title = title;
    r.page.top = r.page.bottom = 15;
    r.page.left = r.page.right = 15;
    const double width = r.page.printableWidth();
    const Qt::Alignment side = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;

    ReportElement heading = textElement(QStringLiteral("TitleLB"), 0, 0, title, width, side);
    heading.font = defaultFont(12, true);
    heading.direction = direction;
    r.titleBand.height = 12;
    r.titleBand.add(heading);

    ReportElement line = textElement(QStringLiteral("LineLB"), 0, 0, QString(), width, side);
    line.field = QStringLiteral("line");
    line.wordWrap = true;
    line.font = defaultFont(10);
    line.direction = direction;
    // The band height is one 10-point line plus 2 mm of spacing.
    r.detail.height = lineHeightMm(line.font) + 2;
    r.detail.add(line);

    for (const QString &text : lines)
        r.rows << Row{{QStringLiteral("line"), text}};
    return r;
}

} // namespace Print
