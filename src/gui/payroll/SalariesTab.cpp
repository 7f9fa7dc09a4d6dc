/*
 * Fills two grids for the session's year from the database: a matrix of each employee's salary per
 * month with a year total, and a detail list of the salary lines. enterTab() does all the reading
 * and keeps the selected employee by account id across refills. The pay button opens a payment
 * voucher for the selected matrix row. The header titles are set at construction and again on each
 * language change.
 */
#include "gui/payroll/SalariesTab.h"

#include "core/accounts/Money.h"
#include "core/payroll/Employees.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"

#include "ui_SalariesTab.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The month matrix: the name, the twelve months and the year.
constexpr int kMatrixColumns = 14;
// The last matrix column, after the name and the twelve months.
constexpr int kTotalColumn = 13;

QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

SalariesTab::SalariesTab(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::SalariesTab>())
{
    m_ui->setupUi(this);
    QTableWidget *matrix = m_ui->EmpSGrd1;
    matrix->setColumnCount(kMatrixColumns);
    matrix->horizontalHeader()->setSectionsMovable(false);
    // The name column is wide; the twelve months and the total take 80 each.
    matrix->setColumnWidth(0, 180);
    for (int c = 1; c < kMatrixColumns; ++c)
        matrix->setColumnWidth(c, 80);
    GridLayoutStore::attach(matrix, QStringLiteral("EmpSGrd1"));
    QTableWidget *details = m_ui->EmpSGrd2;
    details->horizontalHeader()->setSectionsMovable(false);
    const int widths[4] = {180, 60, 200, 100};
    for (int c = 0; c < 4; ++c)
        details->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(details, QStringLiteral("EmpSGrd2"));
    // The matrix headers are set in code rather than by the form, so they can be titled again on a
    // language change.
    titleColumns();

    GridPrinting::connectPrint(
        m_ui->PrintSalaryBtn, [this] { return m_ui->EmpSGrd1; }, false, true,
        [] { return tr("Salaries "); });
    // The details print as the program always had it: kept, not shown.
    GridPrinting::connectPrint(
        m_ui->PrintSalaryBtn1, [this] { return m_ui->EmpSGrd2; }, true, true,
        [] { return tr("Salaries "); });
    // The hidden button stays connected to its print.
    m_ui->PrintSalaryBtn1->hide();
    connect(m_ui->SalPayBtn, &QPushButton::clicked, this, &SalariesTab::SalPayBtnClick);
}

SalariesTab::~SalariesTab() = default;

QString SalariesTab::tabTitle()
{
    return tr("Salaries");
}

void SalariesTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        titleColumns();
    }
    QWidget::changeEvent(event);
}

void SalariesTab::titleColumns()
{
    // Name, then the months as the numbers 1 to 12, then Total: fourteen labels, one per matrix
    // column.
    QStringList titles{tr("Name")};
    for (int m = 1; m <= 12; ++m)
        titles << QString::number(m);
    titles << tr("Total");
    m_ui->EmpSGrd1->setHorizontalHeaderLabels(titles);
}

void SalariesTab::enterTab()
{
    // Taken before the grid is cleared, so the same employee is selected again after the refill.
    const int keep = currentAccountId();
    Employees employees(m_data);
    bool ok = false;
    const std::vector<SalaryMatrixRow> rows = employees.monthMatrix(m_session.year(), &ok);
    if (!ok)
        MsgBox::error(this, tr("The salaries could not be read:") + u'\n' + employees.lastError());
    const int decimals = Money::decimals();
    QTableWidget *matrix = m_ui->EmpSGrd1;
    matrix->clearContents();
    matrix->setRowCount(int(rows.size()));
    int selectRow = rows.empty() ? -1 : 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const SalaryMatrixRow &r = rows[size_t(i)];
        QTableWidgetItem *name = cell(r.name);
        // The account id is kept in the name cell, where currentAccountId() and the pay button
        // read it.
        name->setData(Qt::UserRole, r.accountId);
        matrix->setItem(i, 0, name);
        double year = 0;
        for (int m = 0; m < 12; ++m) {
            year += r.months[size_t(m)];
            matrix->setItem(i, m + 1, cell(Money::format(r.months[size_t(m)], decimals), true));
        }
        // The year total is the sum of the twelve months, rounded to Money::decimals() places
        // before it is formatted. For example, twelve months of 1000 give 12000.
        matrix->setItem(i, kTotalColumn,
                        cell(Money::format(Money::round(year, decimals), decimals), true));
        if (r.accountId == keep)
            selectRow = i;
    }
    if (selectRow >= 0)
        matrix->setCurrentCell(selectRow, 0);

    // ok is reused here, so each error box reports only its own read.
    const std::vector<SalaryDetailRow> lines = employees.details(m_session.year(), &ok);
    if (!ok)
        MsgBox::error(this, tr("The salaries could not be read:") + u'\n' + employees.lastError());
    QTableWidget *details = m_ui->EmpSGrd2;
    details->clearContents();
    details->setRowCount(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const SalaryDetailRow &r = lines[size_t(i)];
        details->setItem(i, 0, cell(r.name));
        details->setItem(i, 1, cell(QString::number(r.month), true));
        details->setItem(i, 2, cell(r.about));
        details->setItem(i, 3, cell(Money::format(r.amount, decimals), true));
    }
    // Paying needs at least one matrix row. The detail list plays no part in this.
    m_ui->SalPayBtn->setEnabled(!rows.empty());
}

int SalariesTab::currentAccountId() const
{
    const int row = m_ui->EmpSGrd1->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_ui->EmpSGrd1->item(row, 0) : nullptr;
    // 0 when no row is selected, which stops the pay button from opening a voucher.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void SalariesTab::printMatrix()
{
    // Runs the matrix print wired to the visible button in the constructor.
    m_ui->PrintSalaryBtn->click();
}

void SalariesTab::SalPayBtnClick()
{
    if (const int account = currentAccountId(); account > 0)
        m_session.openVoucher(Vouchers::Kind::Payment, account, tr("From Salaries"));
}
