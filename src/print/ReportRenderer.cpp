/*
 * Turns a Report into pages and paints them through a QPainter. paginate walks the bands in print
 * order, keeping a running y in mm from the top of the printable area, and starts a new page when
 * the next row, close band or continuous footer would pass the limit. Each page is a list of
 * Placed entries that point into the report's bands, so the pages must not outlive the report.
 * paint hands each entry to the Painter, which converts mm to device pixels with the device's
 * logical dpi and draws each element by its kind.
 */
#include "print/ReportRenderer.h"

#include "print/Barcode.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

using namespace Print;

namespace ReportRenderer {

namespace {
// Slack in mm, so that rounding in summed heights does not push a band that fits exactly onto the
// next page.
constexpr double kEpsilon = 0.001;
}

double pageHeight(const Report &report)
{
    // For a roll the page is as long as its content, so paginate yields a single page.
    return report.page.fitToContent ? report.contentHeight() : report.page.height;
}

QList<Page> paginate(const Report &r)
{
    const double height = pageHeight(r) - r.page.top - r.page.bottom;
    const double footer = r.pageFooter.visible ? r.pageFooter.height : 0;
    // Continuous stationery prints the footer after the last row rather than at the bottom of each
    // page, so the rows may use the full height.
    const double limit = r.continuous ? height : height - footer;
    QList<Page> pages;
    Page page;
    double y = 0;
    int rowsOnPage = 0;

    auto start = [&] {
        page.clear();
        y = 0;
        rowsOnPage = 0;
        // In continuous mode the header is placed only while no page has been pushed, which is the
        // first page.
        if (r.pageHeader.visible && (!r.continuous || pages.isEmpty())) {
            page << Placed{&r.pageHeader, y, -1, r.pageHeader.height};
            y += r.pageHeader.height;
        }
    };
    auto finish = [&] {
        // The footer sits at the bottom of the printable area, not directly after the last band.
        if (!r.continuous && r.pageFooter.visible)
            page << Placed{&r.pageFooter, height - footer, -1, footer};
        pages << page;
    };

    start();
    // The title band is placed once, on the first page only.
    if (r.titleBand.visible) {
        page << Placed{&r.titleBand, y, -1, r.titleBand.height};
        y += r.titleBand.height;
    }
    for (int i = 0; i < r.rows.size(); ++i) {
        const double rowHeight = r.rowHeight(i);
        // Checking rowsOnPage keeps at least one row on each page, so a row taller than a page is
        // placed and overruns instead of producing empty pages. Example: limit 267 mm, y 260 mm
        // and a 10 mm row give 270 > 267.001, so the page is finished and the row starts the next
        // page below the header.
        if (rowsOnPage > 0 && y + rowHeight > limit + kEpsilon) {
            finish();
            start();
        }
        page << Placed{&r.detail, y, i, rowHeight};
        y += rowHeight;
        ++rowsOnPage;
    }
    if (!r.continuous && r.closeBand.visible) {
        // The close band moves to a fresh page only when the current page already holds rows;
        // otherwise it is placed where it is.
        if (y + r.closeBand.height > limit + kEpsilon && rowsOnPage > 0) {
            finish();
            start();
        }
        page << Placed{&r.closeBand, y, -1, r.closeBand.height};
        y += r.closeBand.height;
    }
    if (r.continuous && r.pageFooter.visible) {
        // The page is pushed without a footer, and the new page gets no header, because start adds
        // the header only before the first page is pushed.
        if (y + footer > height + kEpsilon && !page.isEmpty()) {
            pages << page;
            start();
        }
        page << Placed{&r.pageFooter, y, -1, footer};
    }
    // Always pushes the last page, so a report without rows still has one page.
    finish();
    return pages;
}

namespace {

class Painter
{
public:
    Painter(QPainter &p, const Report &r)
        : m_p(p)
        , m_r(r)
    {
        // Device pixels per millimetre on each axis; a 300 dpi printer gives about 11.81.
        m_scale = p.device()->logicalDpiX() / 25.4;
        m_scaleY = p.device()->logicalDpiY() / 25.4;
    }

    void element(const ReportElement &e, double originX, double originY, const Row *row, int pageNo,
                 double grow = 0)
    {
        if (!e.visible)
            return;
        const double x = originX + e.left, y = originY + e.top;
        switch (e.kind) {
        case ElementKind::Text:
            // grow is how far the row exceeds its band height. Only wrapping text takes that extra
            // room; every other element keeps its size.
            if (grow > 0 && e.wordWrap) {
                // A wrapping field takes the room its row grew by.
                ReportElement taller = e;
                taller.height = (e.height > 0 ? e.height : lineHeightMm(e.font)) + grow;
                text(taller, x, y, row, pageNo);
            } else {
                text(e, x, y, row, pageNo);
            }
            break;
        case ElementKind::Line: {
            // The pen never drops below one device pixel, so thin lines stay visible at low
            // resolution.
            m_p.setPen(QPen(e.color, std::max(e.penWidth * m_scale, 1.0)));
            m_p.drawLine(QPointF(px(x), py(y)), QPointF(px(x + e.width), py(y + e.height)));
            break;
        }
        case ElementKind::Box:
            box(e, rect(x, y, e.width, e.height));
            break;
        case ElementKind::Picture:
            if (!e.picture.isNull() && e.width > 0 && e.height > 0) {
                const QRectF area = rect(x, y, e.width, e.height);
                // The image is scaled to fit the area without distortion and anchored at the
                // area's top-left corner.
                QSizeF size = QSizeF(e.picture.size()).scaled(area.size(), Qt::KeepAspectRatio);
                m_p.drawImage(QRectF(area.topLeft(), size), e.picture);
            }
            break;
        case ElementKind::Barcode:
            if (e.width > 0 && e.height > 0) {
                BarcodePainter::Style style;
                style.color = e.color;
                style.showText = e.showCode;
                style.ratio = e.barRatio;
                style.textHeight = py(lineHeightMm(e.font));
                BarcodePainter::current().paint(m_p, rect(x, y, e.width, e.height),
                                                valueOf(e, row, pageNo), e.symbology, style);
            }
            break;
        }
    }

    void band(const Band &b, double y, const Row *row, int pageNo, double height)
    {
        const double ox = m_r.page.left, oy = m_r.page.top + y;
        // Only a detail row can be placed taller than its band, so grow is 0 for every other band.
        const double grow = std::max(0.0, height - b.height);
        for (const ReportElement &e : b.elements)
            element(e, ox, oy, row, pageNo, grow);
    }

    void pageElements(int pageNo)
    {
        for (const ReportElement &e : m_r.pageElements)
            element(e, m_r.page.left, m_r.page.top, nullptr, pageNo);
    }

private:
    double px(double mm) const { return mm * m_scale; }
    double py(double mm) const { return mm * m_scaleY; }
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF(px(x), py(y), px(w), py(h));
    }

    static QString valueOf(const ReportElement &e, const Row *row, int pageNo)
    {
        // A page number wins over a field, and a field wins over the caption.
        if (e.pageNumber)
            return QString::number(pageNo);
        if (!e.field.isEmpty())
            return row ? row->value(e.field) : QString();
        return e.text;
    }

    void text(const ReportElement &e, double x, double y, const Row *row, int pageNo)
    {
        const QString value = valueOf(e, row, pageNo);
        // This is how a layout hides a text: printed white with no background, it is skipped
        // entirely.
        const bool white = e.color == QColor(Qt::white);
        // White text on the paper leaves no trace: print nothing at all.
        if (white && !e.background.isValid())
            return;
        // Given no width, an element is hidden.
        if (!e.autoSize && e.width <= 0)
            return;
        const QFontMetricsF metrics(e.font, m_p.device());
        double left = px(x), width = px(e.width);
        // Example: a right-aligned box at 100 px, 80 px wide, holding text 50 px wide. left
        // becomes 130 px, so the right edge stays at 180 px.
        if (e.autoSize) {
            const double w = metrics.horizontalAdvance(value);
            if (e.alignment & Qt::AlignRight)
                left = left + width - w;
            width = w;
        }
        // A single line wider than its box overflows it as its alignment says.
        if (!e.autoSize && !e.wordWrap) {
            const double w = metrics.horizontalAdvance(value);
            if (w > width) {
                if (e.alignment & Qt::AlignHCenter)
                    left -= (w - width) / 2;
                else if (e.alignment & Qt::AlignRight)
                    left -= w - width;
                width = w;
            }
        }
        const double height = e.height > 0 ? py(e.height) : metrics.height();
        const QRectF area(left, py(y), width, height);
        if (area.width() <= 0)
            return;
        if (e.background.isValid())
            m_p.fillRect(area, e.background);
        if (value.isEmpty())
            return;
        // AlignAbsolute keeps AlignLeft and AlignRight on their physical sides whatever the text
        // direction.
        QTextOption option(e.alignment | Qt::AlignAbsolute);
        option.setTextDirection(e.direction);
        option.setWrapMode(e.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::NoWrap);
        m_p.save();
        // The clip stops wrapped lines beyond the box height from drawing over the next row.
        if (e.wordWrap)
            m_p.setClipRect(area, Qt::IntersectClip);
        m_p.setFont(e.font);
        m_p.setPen(e.color);
        m_p.drawText(area, value, option);
        m_p.restore();
    }

    void box(const ReportElement &e, const QRectF &area)
    {
        if (area.width() <= 0 || area.height() <= 0)
            return;
        if (e.fill.isValid())
            m_p.fillRect(area, e.fill);
        const double pen = std::max(e.penWidth * m_scale, 1.0);
        if (e.hatched) {
            m_p.save();
            m_p.setClipRect(area, Qt::IntersectClip);
            m_p.setPen(QPen(e.color, std::max(px(0.1), 1.0)));
            const double step = px(1.5);
            // The lines are 1.5 mm apart and each rises by the box height. Starting at minus the
            // height lets the first lines cover the lower-left corner, and the clip trims whatever
            // falls outside.
            for (double d = -area.height(); d < area.width(); d += step)
                m_p.drawLine(QPointF(area.left() + d, area.bottom()),
                             QPointF(area.left() + d + area.height(), area.top()));
            m_p.restore();
        }
        if (e.frame) {
            m_p.setPen(QPen(e.color, pen));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(area);
        }
    }

    QPainter &m_p;
    const Report &m_r;
    double m_scale = 1, m_scaleY = 1;
};

} // namespace

int paint(const Report &report, QPainter &painter, const std::function<bool()> &newPage)
{
    const QList<Page> pages = paginate(report);
    // A left-to-right layout keeps mm positions from being mirrored; right-to-left text is set per
    // element instead.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter p(painter, report);
    int painted = 0;
    for (int i = 0; i < pages.size(); ++i) {
        // When newPage returns false, output stops before that page is drawn, so the result counts
        // only pages actually painted.
        if (i > 0 && newPage && !newPage())
            break;
        for (const Placed &placed : pages[i]) {
            const Row *row = placed.row >= 0 ? &report.rows[placed.row] : nullptr;
            p.band(*placed.band, placed.y, row, i + 1, placed.height);
        }
        // Page elements are drawn once, after the bands of the last page.
        if (i == pages.size() - 1)
            p.pageElements(i + 1);
        ++painted;
    }
    return painted;
}

} // namespace ReportRenderer
