#pragma once

#include "core/reports/PeriodSummary.h"
#include "gui/print/ReportPrinting.h"

#include <QFrame>

#include <memory>

namespace Ui {
class SummaryListPanel;
}

class QLineEdit;
class QPushButton;
class QTableView;
class SummaryListModel;
class TDataFormSQL;

// One of the summary's four lists: its title, the grid with its navigator,
// the total and the print button. The widgets carry the names of their
// list (SumBuyGrid, PrPurBtn, ...).
class SummaryListPanel : public QFrame
{
    Q_OBJECT
public:
    SummaryListPanel(TDataFormSQL &data, SummaryList list, QWidget *parent = nullptr);
    ~SummaryListPanel() override;

    SummaryList list() const { return m_list; }
    SummaryListModel *model() const { return m_model; }
    QTableView *grid() const;
    QPushButton *printButton() const;

    // Lists the rows of the filter and shows the total; false (error set)
    // when the rows cannot be read.
    bool showRows(const SummaryFilter &filter, double total, int decimals, bool arabic,
                  QString *error);
    // Empties the list (no reading left open while the figures are built).
    void stop();
    QString totalText() const;

    // The list's name: the title on screen and the heading of its print.
    QString title() const;
    // Prints the list (every row) as its print button does; the footer is
    // "Total Amount " and the total.
    ReportPrinting::Outcome print(bool preview);

protected:
    void changeEvent(QEvent *event) override;

private:
    void moveTo(int row);

    SummaryList m_list;
    std::unique_ptr<Ui::SummaryListPanel> m_ui;
    SummaryListModel *m_model = nullptr;
};
