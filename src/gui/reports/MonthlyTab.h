#pragma once

#include "core/reports/MonthlyTable.h"
#include "gui/print/ReportPrinting.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class MonthlyTab;
}

class MonthlyCharts;
class QStandardItemModel;
class QTableView;
class Session;
class TDataFormSQL;

// The monthly statistics of the open year: for each month sales,
// purchases, the change in stock value ("Calculate It"), the receipt and
// payment vouchers that count, salaries and the net profit; the year's
// totals, the opening stock value, three charts, the print of the table and
// of the charts.
class MonthlyTab : public QWidget
{
    Q_OBJECT
public:
    enum Column {
        MonthCol,
        SalCol,
        PurCol,
        GoodsCol,
        CrdCol,
        PayCol,
        SalaryCol,
        NetCol,
        ColumnCount
    };

    MonthlyTab(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~MonthlyTab() override;

    // The tab's caption.
    static QString title();

    // Computes the table of the open year and shows it with its totals and
    // charts. A failure is reported and leaves the table empty.
    bool compute();
    // "Print": the table, upright with a rule under each row.
    void printTable();
    // The three charts on one page, through the preview or the print dialog.
    ReportPrinting::Outcome printCharts();

    // "Calculate It": the change in stock value counts.
    bool calculatesGoods() const;

    // The months of the last computation, January first.
    const std::vector<MonthRow> &months() const { return m_rows; }
    // How many times the table was computed since the tab was made.
    int computations() const { return m_computations; }
    MonthlyCharts *charts() const;
    QTableView *grid() const;

signals:
    void computed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setHeadings();
    void showMonths();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::MonthlyTab> m_ui;
    QStandardItemModel *m_model = nullptr;
    std::vector<MonthRow> m_rows;
    MonthTotals m_totals;
    double m_opening = 0;
    bool m_goodsShown = true;
    int m_computations = 0;
};
