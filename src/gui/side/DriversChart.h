#pragma once

#include "core/side/VehicleSheet.h"

#include <QChartView>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringList>

class QChart;
class QGraphicsSimpleTextItem;

// The drivers' bar chart of the vehicle sheet: one bar per driver, named
// under it, as high as the driver's rate and marked with it ("0.00"); no
// title, no legend.
class DriversChart : public QChartView
{
    Q_OBJECT
public:
    explicit DriversChart(QWidget *parent = nullptr);

    void setDrivers(const QList<VehicleSheet::DriverTotal> &drivers);

    // What the chart shows: the drivers under the bars, the bars' heights
    // and the texts on them, in order.
    QStringList names() const;
    QList<double> values() const;
    QStringList valueLabels() const;

    // The chart drawn for a printed place of `sizeMm` millimetres.
    QImage picture(const QSizeF &sizeMm) const;

    static QString valueText(double value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QChart *build(const QList<VehicleSheet::DriverTotal> &drivers,
                         QList<QGraphicsSimpleTextItem *> *labels);
    static void placeLabels(QChart *chart, const QList<QGraphicsSimpleTextItem *> &labels);

    QList<VehicleSheet::DriverTotal> m_drivers;
    QList<QGraphicsSimpleTextItem *> m_labels;
};
