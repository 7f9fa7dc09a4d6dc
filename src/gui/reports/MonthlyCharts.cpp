/*
 * Builds the three charts of the monthly table with Qt Charts and shows them in one chart view per
 * tab: purchases and sales as bars, the goods value as a line, the profit as bars. The widget
 * keeps the last rows, language and decimals, and rebuilds every chart from them on `setMonths`
 * and on a language change. The static `build` makes each chart on its own, so `picture` uses it
 * too and draws a chart into an image with no window. In Arabic the month order is reversed and
 * the money axis moves to the right.
 */
#include "gui/reports/MonthlyCharts.h"

#include "ui_MonthlyCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor kPurchases(205, 38, 38);
const QColor kSales(34, 139, 58);
const QColor kGoods(31, 96, 170);
const QColor kProfit(120, 70, 160);

// Screen pixels per millimetre of a printed chart (about 100 dots per inch)
// and the drawing's resolution on top of it.
constexpr double kPixelsPerMm = 4;
// `picture` draws at three times the logical size: a 100 x 60 mm place gives 400 x 240 logical
// pixels and a 1200 x 720 image.
constexpr int kSharpness = 3;

// Picks the row's column for the chart; `sales` only matters for purchases and sales. Any value
// outside the enum gives 0.
double valueOf(MonthlyCharts::Kind kind, const MonthRow &row, bool sales)
{
    switch (kind) {
    case MonthlyCharts::PurchasesSales:
        return sales ? row.sal : row.pur;
    case MonthlyCharts::Goods:
        return row.goods;
    case MonthlyCharts::Profit:
        return row.net;
    }
    return 0;
}

} // namespace

MonthlyCharts::MonthlyCharts(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MonthlyCharts>())
{
    m_ui->setupUi(this);
    // Both arrays follow the order of `Kind`, since `m_views` is indexed by it.
    QWidget *tabs[kCount] = {m_ui->PurSalTab, m_ui->GoodsTab, m_ui->NetTab};
    const char *names[kCount] = {"PurSalChart", "GoodsChart", "NetChart"};
    for (int k = 0; k < kCount; ++k) {
        auto *v = new QChartView(tabs[k]);
        v->setObjectName(QString::fromLatin1(names[k]));
        v->setRenderHint(QPainter::Antialiasing);
        // The chart mirrors itself in Arabic; the view must not mirror it back.
        v->setLayoutDirection(Qt::LeftToRight);
        v->setMinimumSize(320, 220);
        // Each tab must already have a layout from the form file, because the view is added to it.
        tabs[k]->layout()->addWidget(v);
        m_views[k] = v;
    }
    // Draws the charts with no rows yet: twelve month labels, no values, and a money axis from 0
    // to 1.
    redraw();
}

MonthlyCharts::~MonthlyCharts() = default;

QChart *MonthlyCharts::chart(Kind kind) const
{
    return m_views[kind]->chart();
}

void MonthlyCharts::setMonths(const std::vector<MonthRow> &rows, bool arabic, int decimals)
{
    m_rows = rows;
    m_arabic = arabic;
    m_decimals = decimals;
    redraw();
}

void MonthlyCharts::redraw()
{
    for (int k = 0; k < kCount; ++k) {
        // `setChart` gives up ownership of the old chart without deleting it, so it is fetched
        // first and deleted after the swap.
        QChart *old = m_views[k]->chart();
        m_views[k]->setChart(build(Kind(k), m_rows, m_arabic, m_decimals));
        delete old;
    }
}

void MonthlyCharts::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Titles and series names come from `tr` when a chart is built, so only a rebuild
        // translates them.
        redraw();
    }
    QWidget::changeEvent(event);
}

QString MonthlyCharts::title(Kind kind)
{
    switch (kind) {
    case PurchasesSales:
        return tr("Purchases and Sales");
    case Goods:
        return tr("Goods");
    case Profit:
        return tr("Profit");
    }
    return {};
}

QString MonthlyCharts::monthName(int month, bool arabic, bool full)
{
    // Arabic always gets long names; English gets short names unless `full`: month 1 gives "Jan",
    // or "January" when full.
    const QLocale locale(arabic ? QLocale::Arabic : QLocale::English);
    return locale.standaloneMonthName(month,
                                      arabic || full ? QLocale::LongFormat : QLocale::ShortFormat);
}

QChart *MonthlyCharts::build(Kind kind, const std::vector<MonthRow> &rows, bool arabic,
                             int decimals)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title(kind));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    // At least 9 points, then a quarter larger: an 8-point default gives 11.25.
    titleFont.setPointSizeF(std::max(titleFont.pointSizeF(), 9.0) * 1.25);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignBottom);

    // A category axis cannot run backwards: in Arabic the months and their
    // values are laid out from December to January, January at the right.
    std::vector<MonthRow> ordered = rows;
    // There are always twelve labels, and values pair with labels by position, so category i shows
    // `ordered[i]`.
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << monthName(m, arabic, false);
    if (arabic) {
        std::reverse(months.begin(), months.end());
        std::reverse(ordered.begin(), ordered.end());
    }
    auto *monthAxis = new QBarCategoryAxis;
    monthAxis->append(months);
    monthAxis->setTitleText(tr("Month"));
    if (arabic) {
        // The Arabic names are long: slanted, whole.
        monthAxis->setTruncateLabels(false);
        monthAxis->setLabelsAngle(-45);
    }
    auto *moneyAxis = new QValueAxis;
    // For example, 2 decimals give "%.2f"; values outside 0 to 6 are clamped, so 9 gives "%.6f".
    moneyAxis->setLabelFormat(QStringLiteral("%.%1f").arg(std::clamp(decimals, 0, 6)));
    moneyAxis->setTitleText(tr("Amount"));
    chart->addAxis(monthAxis, Qt::AlignBottom);
    chart->addAxis(moneyAxis, arabic ? Qt::AlignRight : Qt::AlignLeft);

    // Both bounds start at 0, so zero is always on the axis: values from 50 to 200 give a range of
    // 0 to 200.
    double low = 0, high = 0;
    // Captures `low` and `high` by reference, so each bar set widens the shared range.
    auto bars = [&](const QString &name, const QColor &color, bool sales) {
        auto *set = new QBarSet(name);
        set->setColor(color);
        set->setBorderColor(color.darker(130));
        for (const MonthRow &r : ordered) {
            const double v = valueOf(kind, r, sales);
            *set << v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return set;
    };
    if (kind == Goods) {
        auto *line = new QLineSeries;
        line->setName(tr("Goods"));
        QPen pen(kGoods);
        pen.setWidthF(2.5);
        line->setPen(pen);
        line->setPointsVisible(true);
        for (int i = 0; i < int(ordered.size()); ++i) {
            const double v = ordered[i].goods;
            // The x value is the category index, so point i sits over month label i.
            line->append(i, v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        chart->addSeries(line);
        line->attachAxis(monthAxis);
        line->attachAxis(moneyAxis);
    } else {
        auto *series = new QBarSeries;
        if (kind == PurchasesSales) {
            series->append(bars(tr("Purchases"), kPurchases, false));
            series->append(bars(tr("Sales"), kSales, true));
        } else {
            series->append(bars(tr("Profit"), kProfit, false));
        }
        chart->addSeries(series);
        series->attachAxis(monthAxis);
        series->attachAxis(moneyAxis);
    }
    // All-zero data would give an empty range; it becomes 0 to 1.
    if (high - low < 1e-9)
        high = low + 1;
    moneyAxis->setRange(low, high);
    moneyAxis->applyNiceNumbers();
    return chart;
}

QImage MonthlyCharts::picture(Kind kind, const std::vector<MonthRow> &rows, bool arabic,
                              int decimals, const QSizeF &sizeMm)
{
    const QSizeF logical = sizeMm * kPixelsPerMm;
    QImage image((logical * kSharpness).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QGraphicsScene scene;
    QChart *chart = build(kind, rows, arabic, decimals);
    chart->setTitle(QString());
    // Square corners and no shadow let the chart fill the white image to its edges.
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    scene.addItem(chart); // the scene owns it
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    // No event loop runs before the render, so the pending layout is applied now; otherwise the
    // chart would be drawn at its old geometry.
    QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
    if (chart->layout())
        chart->layout()->activate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Maps the logical rectangle onto the whole image, scaling by `kSharpness`, so texts keep
    // their screen size and come out sharper.
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                 QRectF(QPointF(0, 0), logical));
    // The scene is destroyed on return and takes the chart with it.
    return image;
}
