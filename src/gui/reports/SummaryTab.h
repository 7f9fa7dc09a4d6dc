#pragma once

#include "core/reports/PeriodSummary.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class SummaryTab;
}

class QButtonGroup;
class QTableView;
class Session;
class SummaryListPanel;
class SummaryMonthRowModel;
class TDataFormSQL;

// The summary's "Statistics" tab: purchases, sales, payment and receipt
// vouchers of a period with their totals, the salaries that fall in the
// period and the net; the period comes from the date options, the lists
// may be narrowed to names containing a text. Every change the user makes
// computes the figures again. "Print Monthly Report" prints the month's
// row of the monthly table with the month's cash, then the four lists of
// that month.
class SummaryTab : public QWidget
{
    Q_OBJECT
public:
    SummaryTab(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~SummaryTab() override;

    // The tab (or its page) is opened: the date option is applied again.
    void enterTab();
    // Chooses a date option (the month field keeps its month) and computes.
    void setDateOption(SummaryDateOption option);
    SummaryDateOption dateOption() const;
    // The period the figures are computed for.
    SummaryPeriod period() const;
    // Computes every figure and lists the rows (FindSumClick).
    void compute();
    SummaryFigures figures() const { return m_figures; }

    // The monthly report of the month in the month field: five printouts,
    // each through the print dialog or the preview (the preview option
    // decides). A cancelled print dialog ends the report. Returns how many
    // were printed or previewed.
    int MonthBtnClick();
    // Whether the monthly table counts the change in stock value ("Calculate
    // It" of the monthly tab); on unless told.
    void setGoodsCalculated(std::function<bool()> calculated)
    {
        m_goodsCalculated = std::move(calculated);
    }

    SummaryListPanel *panel(SummaryList list) const { return m_panels[size_t(list)]; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void optionClicked();
    void stepMonth(int step);
    void showFields();
    void showStatus();
    void setPickers(const SummaryPeriod &period);

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::SummaryTab> m_ui;
    QButtonGroup *m_group = nullptr;
    std::array<SummaryListPanel *, 4> m_panels{};
    SummaryMonthRowModel *m_monthModel = nullptr;
    QTableView *m_monthGrid = nullptr;
    std::function<bool()> m_goodsCalculated;
    SummaryFigures m_figures;
    QString m_problems; // what could not be read in the last computation
    bool m_settingPickers = false;
};
