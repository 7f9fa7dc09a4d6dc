/*
 * Builds the monthly statistics tab: a grid backed by an item model, total labels, and a charts
 * panel that all draw from the last result of MonthlyTable. compute() runs the table for the
 * session's year, with or without the change in stock value, and keeps the rows, totals and
 * opening stock in members. showMonths() then redraws the grid, the labels and the charts from
 * those members only. A language change redraws from the same members without reading the database
 * again. Printing sends the grid through GridPrinting on PrintSumBtn and builds the charts as
 * pictures on one report page.
 */
#include "gui/reports/MonthlyTab.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/Clock.h"
#include "gui/print/GridPrinting.h"
#include "gui/reports/MonthlyCharts.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "print/ChartsPage.h"

#include "ui_MonthlyTab.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

MonthlyTab::MonthlyTab(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::MonthlyTab>())
{
    m_ui->setupUi(this);
    // The model is parented to the tab and always has ColumnCount columns, in the order of the
    // Column enum.
    m_model = new QStandardItemModel(0, ColumnCount, this);
    QTableView *grid = m_ui->MonthsGrd;
    grid->setModel(m_model);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font height plus 6 pixels, so every month row has the same height.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setColumnWidth(MonthCol, 80);
    // Every money column from SalCol through NetCol is 76 wide; only the month column is wider, at
    // 80.
    for (int c = SalCol; c < ColumnCount; ++c)
        grid->setColumnWidth(c, 76);
    GridLayoutStore::attach(grid, QStringLiteral("MonthsGrd"));
    setHeadings();
    // Spare room in the splitter is shared 5 to 4 between its first and second pane, so 90 extra
    // pixels go 50 and 40.
    m_ui->MonthsSplitter->setStretchFactor(0, 5);
    m_ui->MonthsSplitter->setStretchFactor(1, 4);

    GridPrinting::connectPrint(
        m_ui->PrintSumBtn, [this] { return m_ui->MonthsGrd; }, true, true,
        [] { return tr("Sum "); });
    connect(m_ui->PrintChartsBtn, &QPushButton::clicked, this, [this] { printCharts(); });
    connect(m_ui->SpeedButton30, &QToolButton::clicked, this, [this] { compute(); });
    connect(m_ui->CalcGoodChk, &QCheckBox::clicked, this, [this] { compute(); });
    // Draws the starting state before any computation: no month rows, the Goods column visible
    // because m_goodsShown starts true, and an opening stock of 0.
    showMonths();
}

MonthlyTab::~MonthlyTab()
{
    // The grid goes while its model is still there.
    delete m_ui->MonthsGrd;
}

QString MonthlyTab::title()
{
    return tr("Monthly Statistics");
}

MonthlyCharts *MonthlyTab::charts() const
{
    return m_ui->ChartsPanel;
}

QTableView *MonthlyTab::grid() const
{
    return m_ui->MonthsGrd;
}

void MonthlyTab::changeEvent(QEvent *event)
{
    // Headings and month names are rebuilt from the stored rows, so a language switch never
    // recomputes the table.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setHeadings();
        showMonths();
    }
    QWidget::changeEvent(event);
}

void MonthlyTab::setHeadings()
{
    // The sign tells how the column enters the net; the star marks the
    // vouchers that count (those off the accounts' balances).
    m_model->setHorizontalHeaderLabels({tr("Month"), tr("+Sales"), tr("-Purchases"), tr("+Goods"),
                                        tr("+Credit V.*"), tr("-Pay V.*"), tr("-Salaries"),
                                        tr("Net Profit")});
}

bool MonthlyTab::calculatesGoods() const
{
    return m_ui->CalcGoodChk->isChecked();
}

bool MonthlyTab::compute()
{
    // Counts every call, including calls made while the data is closed and calls that fail.
    ++m_computations;
    // The box is read once, so the stored m_goodsShown always matches the computation even if the
    // box changes afterwards.
    const bool calculate = m_ui->CalcGoodChk->isChecked();
    MonthlyTable table(m_data);
    bool ok = false;
    std::vector<MonthRow> rows;
    MonthTotals totals;
    QString error;
    // With the data closed, ok stays false: rows, totals and the opening value are cleared, and no
    // message is shown.
    if (m_data.isOpen()) {
        m_data.IncGauge(tr("Wait"));
        ok = table.compute(m_session.year(), calculate);
        if (ok) {
            m_data.IncGauge(tr("Wait"));
            // Rows and totals report failure through &ok, and their error text comes from the data
            // module. A failure of table.compute uses the table's own lastError instead.
            rows = table.rows(&ok);
            if (ok)
                totals = table.totals(&ok);
            if (!ok)
                error = m_data.lastErrorText();
        } else {
            error = table.lastError();
        }
        // The gauge is hidden on every path through the open branch, before any message box
        // appears.
        m_data.hideGauge();
    }
    // Any failure discards partial rows and totals, so the grid and charts never show half a
    // result.
    m_rows = ok ? rows : std::vector<MonthRow>{};
    m_totals = ok ? totals : MonthTotals{};
    m_opening = ok ? table.openingStockValue() : 0;
    // Set even when computing fails, so the Goods column still follows the box after an error.
    m_goodsShown = calculate;
    showMonths();
    // The message is raised after the empty table is already drawn.
    if (!ok && m_data.isOpen())
        MsgBox::error(this, tr("The monthly table could not be computed:") + u'\n' + error);
    if (ok)
        emit computed();
    return ok;
}

void MonthlyTab::showMonths()
{
    // Decimals and language are read on each redraw, so a change shows at the next compute or
    // language switch.
    const int decimals = Money::decimals();
    const bool arabic = m_session.isArabic();
    const auto money = [decimals](double v) {
        auto *item = new QStandardItem(Money::format(v, decimals));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    m_model->setRowCount(0);
    for (const MonthRow &r : m_rows) {
        auto *month = new QStandardItem(MonthlyCharts::monthName(r.month, arabic, true));
        // The month number is kept under Qt::UserRole next to the displayed name.
        month->setData(r.month, Qt::UserRole);
        m_model->appendRow({month, money(r.sal), money(r.pur), money(r.goods), money(r.crd),
                            money(r.pay), money(r.salary), money(r.net)});
    }
    // The Goods column is hidden when the last computation ran without "Calculate It".
    m_ui->MonthsGrd->setColumnHidden(GoodsCol, !m_goodsShown);
    m_ui->sAllLb->setText(Money::format(m_totals.sal, decimals));
    m_ui->IAllLb->setText(Money::format(m_totals.pur, decimals));
    m_ui->NAllLb->setText(Money::format(m_totals.net, decimals));
    // The opening stock value is only read with "Calculate It" on.
    m_ui->FgoodsM->setText(m_goodsShown ? Money::format(m_opening, decimals) : QString());
    // The charts get exactly the rows shown in the grid.
    m_ui->ChartsPanel->setMonths(m_rows, arabic, decimals);
}

void MonthlyTab::printTable()
{
    // Printing goes through the button, so this prints with the same settings GridPrinting
    // connected to it.
    if (m_ui->PrintSumBtn->isEnabled())
        m_ui->PrintSumBtn->click();
}

ReportPrinting::Outcome MonthlyTab::printCharts()
{
    const bool arabic = m_session.isArabic();
    const int decimals = Money::decimals();
    // One picture size is worked out for all kCount charts, so they share a single page.
    const QSizeF place = ChartsPage::pictureSize(MonthlyCharts::kCount);
    QList<ChartsPage::Chart> charts;
    for (int k = 0; k < MonthlyCharts::kCount; ++k) {
        const auto kind = MonthlyCharts::Kind(k);
        charts << ChartsPage::Chart{MonthlyCharts::title(kind),
                                    MonthlyCharts::picture(kind, m_rows, arabic, decimals, place)};
    }
    const Print::Report report =
        ChartsPage::report(tr("Monthly Charts %1").arg(m_session.year()),
                           Clock::today().toString(QStringLiteral("dd/MM/yyyy")), charts, arabic);
    // The preview setting of TPrintGrdForm decides between preview and the print dialog.
    return ReportPrinting::throughDialog(window(), report, TPrintGrdForm::previewOn());
}
