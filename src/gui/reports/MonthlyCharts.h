#pragma once

#include "core/reports/MonthlyTable.h"

#include <QImage>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class MonthlyCharts;
}

class QChart;
class QChartView;

// The three charts of the monthly table, one point per month: purchases
// (red) and sales (green) as bars, the stock value as a line, the net
// profit as bars. Each has its title and axis titles; the money axis shows
// the money decimals. In Arabic the months run from the right and the money
// axis stands on the right.
class MonthlyCharts : public QWidget
{
    Q_OBJECT
public:
    enum Kind { PurchasesSales, Goods, Profit };
    static constexpr int kCount = 3;

    explicit MonthlyCharts(QWidget *parent = nullptr);
    ~MonthlyCharts() override;

    // Draws the months anew.
    void setMonths(const std::vector<MonthRow> &rows, bool arabic, int decimals);

    QChartView *view(Kind kind) const { return m_views[kind]; }
    QChart *chart(Kind kind) const;

    static QString title(Kind kind);
    // The month's name in the interface language; `full` gives the long
    // name in English too.
    static QString monthName(int month, bool arabic, bool full);
    // A new chart of the months (the caller owns it).
    static QChart *build(Kind kind, const std::vector<MonthRow> &rows, bool arabic, int decimals);
    // The chart drawn without its title (the printed page carries it) for a
    // place of `sizeMm` millimetres: texts keep the size they have on screen.
    static QImage picture(Kind kind, const std::vector<MonthRow> &rows, bool arabic, int decimals,
                          const QSizeF &sizeMm);

protected:
    void changeEvent(QEvent *event) override;

private:
    void redraw();

    std::unique_ptr<Ui::MonthlyCharts> m_ui;
    std::array<QChartView *, kCount> m_views{};
    std::vector<MonthRow> m_rows;
    bool m_arabic = false;
    int m_decimals = 2;
};
