/*
 * Draws one bar per driver with its rate printed above the bar, both on screen and as an image for
 * printing. build makes a fresh QChart with a category axis of names, a value axis and one text
 * item per bar, and placeLabels positions those items from the bar tops whenever the plot area
 * changes. setDrivers swaps in a new chart. picture builds a separate chart in a private scene, at
 * a resolution derived from a size in millimetres.
 */
#include "gui/side/DriversChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace {

// Bar fill; build draws the border a little darker.
const QColor kBars(31, 96, 170);
// Screen pixels per millimetre of a printed chart and the drawing's
// resolution on top of it.
constexpr double kPixelsPerMm = 4;
constexpr int kSharpness = 3;

QBarSeries *barsOf(QChart *chart)
{
    const QList<QAbstractSeries *> series = chart->series();
    // Only the first series is read; build adds exactly one bar series.
    return series.isEmpty() ? nullptr : qobject_cast<QBarSeries *>(series.first());
}

} // namespace

DriversChart::DriversChart(QWidget *parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    // The names run in the order of the list whatever the language.
    setLayoutDirection(Qt::LeftToRight);
    setMinimumSize(240, 160);
    // Starts with an empty chart, so chart() always has a chart for names, values and placeLabels.
    setDrivers({});
}

QString DriversChart::valueText(double value)
{
    return QString::number(value, 'f', 2);
}

QChart *DriversChart::build(const QList<VehicleSheet::DriverTotal> &drivers,
                            QList<QGraphicsSimpleTextItem *> *labels)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    auto *set = new QBarSet(QString());
    set->setColor(kBars);
    set->setBorderColor(kBars.darker(130));
    QStringList names;
    // Both bounds start at 0 and only widen, so the value axis always includes zero: rates 2 and 5
    // give low 0 and high 5.
    double low = 0, high = 0;
    for (const VehicleSheet::DriverTotal &d : drivers) {
        *set << d.rate;
        names << d.driver;
        low = std::min(low, d.rate);
        high = std::max(high, d.rate);
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *nameAxis = new QBarCategoryAxis;
    nameAxis->append(names);
    auto *valueAxis = new QValueAxis;
    valueAxis->setLabelFormat(QStringLiteral("%.2f"));
    // With no drivers, or with every rate at 0, low and high are both 0; high becomes 1 so the
    // axis is not zero-wide.
    if (high - low < 1e-9)
        high = low + 1;
    // Adds 10% on top for the labels: a high of 5 gives an axis up to 5.5.
    valueAxis->setRange(low, high * 1.1);
    chart->addAxis(nameAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(nameAxis);
    series->attachAxis(valueAxis);
    for (const VehicleSheet::DriverTotal &d : drivers) {
        // Each label is a graphics child of the chart, so it is deleted with the chart. Its z
        // value keeps it above the bars.
        auto *label = new QGraphicsSimpleTextItem(valueText(d.rate), chart);
        label->setZValue(10);
        *labels << label;
    }
    QObject::connect(chart, &QChart::plotAreaChanged, chart,
                     [chart, all = *labels] { placeLabels(chart, all); });
    return chart;
}

void DriversChart::placeLabels(QChart *chart, const QList<QGraphicsSimpleTextItem *> &labels)
{
    QBarSeries *series = barsOf(chart);
    if (!series || series->barSets().isEmpty())
        return;
    const QBarSet *set = series->barSets().first();
    for (int i = 0; i < labels.size() && i < set->count(); ++i) {
        // Bar i sits at category x = i; mapToPosition gives its top, and the label is centred
        // there 2 pixels above.
        const QPointF top = chart->mapToPosition(QPointF(i, set->at(i)), series);
        const QRectF box = labels[i]->boundingRect();
        labels[i]->setPos(top.x() - box.width() / 2, top.y() - box.height() - 2);
    }
}

void DriversChart::setDrivers(const QList<VehicleSheet::DriverTotal> &drivers)
{
    m_drivers = drivers;
    // The old items die with the old chart deleted below, so only the list is cleared.
    m_labels.clear();
    QChart *old = chart();
    setChart(build(drivers, &m_labels));
    // setChart releases ownership of the previous chart to the caller, so it is deleted here.
    delete old;
    placeLabels(chart(), m_labels);
}

void DriversChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // Resizing moves the bars, so the labels are placed again.
    placeLabels(chart(), m_labels);
}

QStringList DriversChart::names() const
{
    QStringList out;
    for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal))
        if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
            out << categories->categories();
    return out;
}

QList<double> DriversChart::values() const
{
    QList<double> out;
    if (QBarSeries *series = barsOf(chart()))
        for (const QBarSet *set : series->barSets())
            for (int i = 0; i < set->count(); ++i)
                out << set->at(i);
    return out;
}

QStringList DriversChart::valueLabels() const
{
    QStringList out;
    for (const QGraphicsSimpleTextItem *label : m_labels)
        out << label->text();
    return out;
}

QImage DriversChart::picture(const QSizeF &sizeMm) const
{
    const QSizeF logical = sizeMm * kPixelsPerMm;
    // 100 × 60 mm gives a logical size of 400 × 240 and an image of 1200 × 720 pixels.
    QImage image((logical * kSharpness).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QGraphicsScene scene;
    QList<QGraphicsSimpleTextItem *> labels;
    QChart *printed = build(m_drivers, &labels);
    printed->setBackgroundRoundness(0);
    printed->setDropShadowEnabled(false);
    scene.addItem(printed); // the scene owns it
    printed->setGeometry(QRectF(QPointF(0, 0), logical));
    // Posted layout requests are delivered and the layout is activated now, since no event loop
    // runs before rendering. This gives the plot area its final geometry for placeLabels.
    QCoreApplication::sendPostedEvents(printed, QEvent::LayoutRequest);
    if (printed->layout())
        printed->layout()->activate();
    placeLabels(printed, labels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The logical rectangle is drawn into the whole image, scaling the chart by kSharpness.
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                 QRectF(QPointF(0, 0), logical));
    return image;
}
