/*
 * Recomputes the summary tab's period figures and fills its four lists whenever the user changes
 * the period, the name filter or the star box, or vouchers change while the tab is shown. The
 * checked date option chooses the period; `compute()` reads the figures through `PeriodSummary`,
 * gives each `SummaryListPanel` its total net of returns, and gathers every read error into
 * `m_problems`, which `showStatus()` shows in red. `m_settingPickers` marks the tab's own writes
 * to the date pickers so they do not compute again. `MonthBtnClick()` reads the month's cash and
 * monthly-table row, prints them from a hidden grid, then switches to the Month option and prints
 * the four lists, stopping at a cancelled dialog.
 */
#include "gui/reports/SummaryTab.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/reports/MonthlyTable.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/print/GridPrinting.h"
#include "gui/reports/SummaryListModel.h"
#include "gui/reports/SummaryListPanel.h"
#include "gui/reports/SummaryMonthRowModel.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"

#include "ui_SummaryTab.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

SummaryTab::SummaryTab(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::SummaryTab>())
{
    // `setupUi` must come first: every later step reads widgets from `m_ui`.
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("SumTS"));
    session.registerPagePanel(StorePages::Sum, this);

    m_group = new QButtonGroup(this);
    // Each button's id is the enum's value, so `dateOption()` turns `checkedId()` back into the
    // option with a cast; the ids must stay distinct.
    m_group->addButton(m_ui->DateHYearRB, int(SummaryDateOption::ThisYear));
    m_group->addButton(m_ui->DateHMonthRB, int(SummaryDateOption::Month));
    m_group->addButton(m_ui->DateHTodayRB, int(SummaryDateOption::Today));
    m_group->addButton(m_ui->DateHFromToRB, int(SummaryDateOption::FromTo));
    connect(m_group, &QButtonGroup::idClicked, this, &SummaryTab::optionClicked);

    // Two lists side by side, two below: room for all four on a small
    // screen.
    for (int i = 0; i < 4; ++i) {
        // The panel for `SummaryList(i)` sits at `m_panels[i]` and in grid cell (i / 2, i % 2): 0
        // at (0,0), 1 at (0,1), 2 at (1,0), 3 at (1,1).
        auto *panel = new SummaryListPanel(dataModule, SummaryList(i), m_ui->SumListsPanel);
        m_panels[size_t(i)] = panel;
        m_ui->SumListsLayout->addWidget(panel, i / 2, i % 2);
    }

    // The month's row of the monthly table, printed by the monthly report.
    m_monthModel = new SummaryMonthRowModel(this);
    // The grid is never shown; it exists only so `MonthBtnClick()` can print the month's row. The
    // month column is 45 wide and every other column 85.
    m_monthGrid = new QTableView(this);
    m_monthGrid->setObjectName(QStringLiteral("SumMonthGrd"));
    m_monthGrid->setModel(m_monthModel);
    m_monthGrid->hide();
    m_monthGrid->setColumnWidth(SummaryMonthRowModel::Month, 45);
    for (int c = SummaryMonthRowModel::Sal; c < SummaryMonthRowModel::ColumnCount; ++c)
        m_monthGrid->setColumnWidth(c, 85);
    GridLayoutStore::attach(m_monthGrid, QStringLiteral("SumMonthGrd"));

    // `textEdited` fires only for typing, not for `setText`, so `stepMonth()` and
    // `MonthBtnClick()` must compute on their own.
    connect(m_ui->MonthEdit, &QLineEdit::textEdited, this, [this] {
        if (dateOption() == SummaryDateOption::Month)
            compute();
    });
    connect(m_ui->MonthUpBtn, &QToolButton::clicked, this, [this] { stepMonth(1); });
    connect(m_ui->MonthDownBtn, &QToolButton::clicked, this, [this] { stepMonth(-1); });
    connect(m_ui->MonthBtn, &QPushButton::clicked, this, &SummaryTab::MonthBtnClick);
    // Only the user's own changes of the pickers compute.
    const auto pickerChanged = [this] {
        // Without the flag, `compute()` → `setPickers()` → `dateChanged` → `compute()` would
        // recurse while the tab is visible.
        if (!m_settingPickers && isVisible())
            compute();
    };
    connect(m_ui->FromHFind1, &QDateEdit::dateChanged, this, pickerChanged);
    connect(m_ui->ToHFind1, &QDateEdit::dateChanged, this, pickerChanged);
    // The focus stays in the filter while the lists follow each keystroke.
    connect(m_ui->SumSearchEd, &QLineEdit::textEdited, this, &SummaryTab::compute);
    // Watched only for focus-in, in `eventFilter()`.
    m_ui->SumSearchEd->installEventFilter(this);
    connect(m_ui->SumStarChk, &QCheckBox::clicked, this, &SummaryTab::compute);
    // A hidden tab skips the work; `enterTab()` computes when it is shown again.
    connect(&session, &Session::vouchersChanged, this, [this] {
        if (isVisible())
            compute();
    });

    QPalette status = m_ui->SumStatusLb->palette();
    status.setColor(QPalette::WindowText, Qt::red);
    m_ui->SumStatusLb->setPalette(status);
    setPickers(period());
    showFields();
    showStatus();
}

SummaryTab::~SummaryTab() = default;

void SummaryTab::changeEvent(QEvent *event)
{
    // The month model's headers are re-read across all its columns, the panels' models switch
    // language, and the status is rebuilt so its fixed prefix is translated too.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        emit m_monthModel->headerDataChanged(Qt::Horizontal, 0, m_monthModel->columnCount() - 1);
        for (SummaryListPanel *p : m_panels)
            p->model()->setArabic(m_session.isArabic());
        showStatus();
    }
    QWidget::changeEvent(event);
}

bool SummaryTab::eventFilter(QObject *watched, QEvent *event)
{
    // Names are typed in the layout the options ask for.
    if (watched == m_ui->SumSearchEd && event->type() == QEvent::FocusIn)
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
    return QWidget::eventFilter(watched, event);
}

SummaryDateOption SummaryTab::dateOption() const
{
    const int id = m_group->checkedId();
    // `checkedId()` is -1 while no button is checked; that case counts as ThisYear.
    return id < 0 ? SummaryDateOption::ThisYear : SummaryDateOption(id);
}

SummaryPeriod SummaryTab::period() const
{
    const SummaryDateOption option = dateOption();
    // From–to covers whole days: from 00:00 on the first picker's date to 23:59:59.999 on the
    // second's, so 1 to 3 March spans three full days.
    if (option == SummaryDateOption::FromTo)
        return {QDateTime(m_ui->FromHFind1->date(), QTime(0, 0)),
                QDateTime(m_ui->ToHFind1->date(), QTime(23, 59, 59, 999))};
    return PeriodSummary::period(option, m_session.year(), Clock::today(),
                                 PeriodSummary::month(m_ui->MonthEdit->text()));
}

void SummaryTab::setPickers(const SummaryPeriod &p)
{
    // Brackets the two `setDate` calls so `pickerChanged` ignores them.
    m_settingPickers = true;
    m_ui->FromHFind1->setDate(p.from.date());
    m_ui->ToHFind1->setDate(p.to.date());
    m_settingPickers = false;
}

void SummaryTab::showFields()
{
    const SummaryDateOption option = dateOption();
    const bool month = option == SummaryDateOption::Month;
    const bool fromTo = option == SummaryDateOption::FromTo;
    m_ui->MonthEdit->setVisible(month);
    m_ui->MonthSB->setVisible(month);
    m_ui->MonthBtn->setVisible(month);
    m_ui->FromHLb->setVisible(fromTo);
    m_ui->FromHFind1->setVisible(fromTo);
    m_ui->ToHLb->setVisible(fromTo);
    m_ui->ToHFind1->setVisible(fromTo);
}

void SummaryTab::optionClicked()
{
    showFields();
    compute();
}

void SummaryTab::setDateOption(SummaryDateOption option)
{
    // `button()` returns null for an id with no button; the fields and figures then follow the
    // option that is already checked.
    if (QAbstractButton *b = m_group->button(int(option)))
        b->setChecked(true);
    showFields();
    compute();
}

void SummaryTab::enterTab()
{
    showFields();
    compute();
}

void SummaryTab::stepMonth(int step)
{
    // Writes the month number that `PeriodSummary::month(text, step)` returns. It recomputes only
    // under the Month option, because `setText` emits no `textEdited`.
    m_ui->MonthEdit->setText(QString::number(PeriodSummary::month(m_ui->MonthEdit->text(), step)));
    if (dateOption() == SummaryDateOption::Month)
        compute();
}

void SummaryTab::compute()
{
    const SummaryPeriod p = period();
    // For every other option the pickers follow the computed period, so switching to from–to
    // starts from the last period shown.
    if (dateOption() != SummaryDateOption::FromTo)
        setPickers(p);
    // With the data closed, the pickers are updated, but the figures, the lists and the status
    // keep their last values.
    if (!m_data.isOpen())
        return;
    // No list reading stays open while the salary table is rebuilt.
    for (SummaryListPanel *panel : m_panels)
        panel->stop();
    const SummaryFilter filter{p, m_ui->SumSearchEd->text(), m_ui->SumStarChk->isChecked()};
    const int decimals = Money::decimals();
    PeriodSummary summary(m_data);
    bool ok = false;
    // The figures are stored even when `ok` is false; the error text joins the status.
    m_figures = summary.figures(filter, m_session.year(), decimals, &ok);
    QStringList problems;
    if (!ok)
        problems << summary.lastError();
    // The lists hold the returns too: their totals are net of them.
    const double totals[] = {m_figures.netPurchases(decimals), m_figures.netSales(decimals),
                             m_figures.payments, m_figures.receipts};
    for (SummaryListPanel *panel : m_panels) {
        QString error;
        if (!panel->showRows(filter, totals[int(panel->list())], decimals, m_session.isArabic(),
                             &error))
            problems << error;
    }
    m_ui->TotSalaryLb->setText(Money::format(m_figures.salaries, decimals));
    m_ui->WinLable->setText(Money::format(m_figures.net, decimals));
    QPalette net = m_ui->WinLable->palette();
    // A negative net shows red; zero or positive shows dark green.
    net.setColor(QPalette::Text, m_figures.net < 0 ? QColor(Qt::red) : QColor(Qt::darkGreen));
    m_ui->WinLable->setPalette(net);
    // Empty error texts are dropped so the join adds no stray spaces. When the figures failed and
    // no message is left, "?" keeps the status from being cleared.
    problems.removeAll(QString());
    m_problems = problems.join(u' ');
    if (!ok && m_problems.isEmpty())
        m_problems = QStringLiteral("?");
    showStatus();
}

void SummaryTab::showStatus()
{
    if (m_problems.isEmpty()) {
        m_ui->SumStatusLb->clear();
        return;
    }
    m_ui->SumStatusLb->setText(tr("Some figures could not be read and show 0:") + u' '
                               + m_problems);
}

// Returns 0 when the data is closed or the cash book or monthly table fails; otherwise returns the
// number of printouts made, at most five.
int SummaryTab::MonthBtnClick()
{
    if (!m_data.isOpen())
        return 0;
    const int month = PeriodSummary::month(m_ui->MonthEdit->text());
    const int year = m_session.year();
    const int decimals = Money::decimals();
    // Read once, so all five printouts use the same print-or-preview choice.
    const bool preview = TPrintGrdForm::previewOn();

    // The cash of the month, as the cash book shows it.
    CashBook book(m_data);
    CashTotals cash;
    // One `ok` covers both `fillCash()` and `totals()`, so either failure ends in the same
    // message.
    bool ok = book.fillCash(m_session.isArabic(), year);
    if (ok)
        cash = book.totals(
            CashDates::cashRange(CashDateOption::Month, year, Clock::today(), month, QDate()), 0,
            &ok);
    if (!ok) {
        MsgBox::error(this, tr("The cash book could not be read:") + u'\n' + book.lastError());
        return 0;
    }
    // The same words in both languages.
    const QString footer = QStringLiteral("Cash: ") + Money::display(cash.credit, decimals)
        + QStringLiteral("        Pay:") + Money::display(cash.debit, decimals)
        + QStringLiteral("        Total:") + Money::display(cash.balance, decimals);

    // The month's row of the monthly table.
    const bool goods = m_goodsCalculated ? m_goodsCalculated() : true;
    MonthlyTable table(m_data);
    std::vector<MonthRow> rows;
    ok = table.compute(year, goods);
    if (ok)
        rows = table.rows(&ok);
    // `rows[month - 1]` is zero-based: month 12 needs at least 12 rows.
    if (!ok || rows.size() < size_t(month)) {
        MsgBox::error(this,
                      tr("The monthly table could not be computed:") + u'\n' + table.lastError());
        return 0;
    }
    m_monthModel->setRow(rows[size_t(month - 1)], decimals);
    // The goods column is shown only when stock value is counted.
    m_monthGrid->setColumnHidden(SummaryMonthRowModel::Goods, !goods);
    int printed = 0;
    // Counts only Printed and Previewed. Any outcome other than Cancelled lets the report go on.
    const auto counted = [&printed](ReportPrinting::Outcome outcome) {
        if (outcome == ReportPrinting::Outcome::Printed
            || outcome == ReportPrinting::Outcome::Previewed)
            ++printed;
        return outcome != ReportPrinting::Outcome::Cancelled;
    };
    if (!counted(TPrintGrdForm::printGrd(m_monthGrid, true, true, preview, footer, tr("Sum "))))
        return printed;

    // The four lists of that month.
    m_ui->MonthEdit->setText(QString::number(month));
    setDateOption(SummaryDateOption::Month);
    // A cancel stops before the remaining lists print.
    for (SummaryListPanel *panel : m_panels)
        if (!counted(panel->print(preview)))
            break;
    return printed;
}
