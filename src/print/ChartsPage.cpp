/*
 * Lays out an A4 portrait page in millimetres with charts stacked top to bottom. pictureSize
 * splits the height left after the margins and heading evenly among the charts. report puts the
 * date and heading at the top. Under them comes a caption line and a picture for each chart.
 */
#include "print/ChartsPage.h"

#include <algorithm>

namespace {

constexpr double kMargin = 10;       // mm, every edge
constexpr double kHeadingHeight = 9; // the heading line and the space under it
constexpr double kTitleHeight = 6;   // a chart's title line
constexpr double kGap = 4;           // between one chart and the next title

double pageWidth()
{
    return 210;
}
double pageHeight()
{
    return 297;
}

} // namespace

namespace ChartsPage {

QSizeF pictureSize(int count)
{
    // A count of zero or less is treated as one chart.
    const int n = std::max(count, 1);
    const double width = pageWidth() - 2 * kMargin;
    const double room = pageHeight() - 2 * kMargin - kHeadingHeight;
    // Example: room is 297 - 20 - 9 = 268; two charts get 268 / 2 - 6 - 4 = 124 mm each and 190 mm
    // width; the height never drops below 10 mm.
    const double height = room / n - kTitleHeight - kGap;
    return QSizeF(width, std::max(height, 10.0));
}

Print::Report report(const QString &heading, const QString &dateText, const QList<Chart> &charts,
                     bool rightToLeft)
{
    using Print::ReportElement;
    Print::Report r;
    r.title = heading;
    r.page.width = pageWidth();
    r.page.height = pageHeight();
    r.page.top = r.page.bottom = r.page.left = r.page.right = kMargin;
    const double width = r.page.printableWidth();
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment outer = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;

    // The date and the heading both sit at top 0; the date goes to the outer side and the heading
    // is centred on the same line.
    ReportElement date =
        Print::textElement(QStringLiteral("DateText"), 0, 0, dateText, width, outer);
    date.font = Print::defaultFont(8);
    r.pageElements << date;
    ReportElement title =
        Print::textElement(QStringLiteral("Heading"), 0, 0, heading, width, Qt::AlignHCenter);
    title.font = Print::defaultFont(12, true);
    title.direction = direction;
    r.pageElements << title;

    const QSizeF picture = pictureSize(int(charts.size()));
    // Charts start below the heading band.
    double y = kHeadingHeight;
    for (int i = 0; i < charts.size(); ++i) {
        ReportElement caption = Print::textElement(QStringLiteral("ChartTitle%1").arg(i + 1), 0, y,
                                                   charts[i].title, width, outer);
        caption.font = Print::defaultFont(10, true);
        caption.direction = direction;
        r.pageElements << caption;
        y += kTitleHeight;
        ReportElement chart;
        chart.name = QStringLiteral("Chart%1").arg(i + 1);
        chart.kind = Print::ElementKind::Picture;
        chart.left = 0;
        chart.top = y;
        chart.width = picture.width();
        chart.height = picture.height();
        chart.picture = charts[i].picture;
        r.pageElements << chart;
        // Each chart advances y by its 6 mm title, its height and the 4 mm gap. With two charts
        // the captions sit at 9 and 143 and y ends at 277, the printable height.
        y += picture.height() + kGap;
    }
    return r;
}

} // namespace ChartsPage
