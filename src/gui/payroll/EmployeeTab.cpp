/*
 * Shows one employee at a time from a list, with the account details, a year grid of basic and
 * extra salaries per month, and the list of extra salaries. reload() reads the employees into
 * m_rows and fills the list. Each change of the current row then runs showEmployee(), which fills
 * the fields and both grids from the database for that employee. The two entry windows report
 * saves back through signals, and the tab reloads to keep or select the saved record. The delete
 * and pay buttons act on the current employee and the current extra-salary row.
 */
#include "gui/payroll/EmployeeTab.h"

#include "core/accounts/Money.h"
#include "gui/payroll/TNewESalaryForm.h"
#include "gui/payroll/TNewEmpForm.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"

#include "ui_EmployeeTab.h"

#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// Columns of the extra-salaries grid in display order. The ExtraId column holds the record id as
// text, which currentExtraId() parses back. kExtraColumns (6) sizes the width table below.
enum ExtraColumn {
    ExtraId,
    ExtraEmpId,
    ExtraAmount,
    ExtraDate,
    ExtraMonth,
    ExtraAbout,
    kExtraColumns
};

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Returns a new item with no owner. setItem() passes ownership to the table. Numbers are
// right-aligned.
QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

EmployeeTab::EmployeeTab(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::EmployeeTab>())
{
    m_ui->setupUi(this);
    // The width of the left panel is kept by the session under this key.
    session.registerPanelWidth(QStringLiteral("EmpPanel0.Width"), m_ui->EmpPanel0);
    m_empForm = new TNewEmpForm(dataModule, session, this);
    m_extraForm = new TNewESalaryForm(dataModule, session, this);

    QTableWidget *salaries = m_ui->EmpSalarySg;
    // Thirteen columns: row titles in column 0 and months 1 to 12 in columns 1 to 12.
    // fillSalaryGrid() relies on this count when it bolds rows.
    salaries->setColumnCount(13);
    salaries->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    salaries->horizontalHeader()->setMinimumSectionSize(40);
    GridLayoutStore::attach(salaries, QStringLiteral("EmpSalarySg"));
    QTableWidget *extras = m_ui->EmpSalarySg1;
    extras->horizontalHeader()->setSectionsMovable(false);
    // The widths follow the order of ExtraColumn. The last column (About) then stretches to fill
    // the rest.
    const int widths[kExtraColumns] = {50, 60, 100, 90, 50, 220};
    for (int c = 0; c < kExtraColumns; ++c)
        extras->setColumnWidth(c, widths[c]);
    extras->horizontalHeader()->setStretchLastSection(true);
    GridLayoutStore::attach(extras, QStringLiteral("EmpSalarySg1"));

    const std::array<QToolButton *, 4> nav = {m_ui->EmpNavFirst, m_ui->EmpNavPrior,
                                              m_ui->EmpNavNext, m_ui->EmpNavLast};
    NavigatorHints::attach(nav);
    connect(nav[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    // moveTo() ignores rows out of range, so Prior on the first row and Next on the last do
    // nothing. A valid row changes the current row, and its signal redraws through showEmployee().
    connect(nav[1], &QToolButton::clicked, this, [this] { moveTo(m_ui->EmpLB->currentRow() - 1); });
    connect(nav[2], &QToolButton::clicked, this, [this] { moveTo(m_ui->EmpLB->currentRow() + 1); });
    connect(nav[3], &QToolButton::clicked, this, [this] { moveTo(m_ui->EmpLB->count() - 1); });
    connect(m_ui->EmpLB, &QListWidget::currentRowChanged, this, &EmployeeTab::showEmployee);

    connect(m_ui->NewEmpBtn, &QPushButton::clicked, this, &EmployeeTab::NewEmpBtnClick);
    connect(m_ui->EditEmpBtn, &QPushButton::clicked, this, &EmployeeTab::EditEmpBtnClick);
    connect(m_ui->NewESalaryBtn, &QPushButton::clicked, this, &EmployeeTab::NewESalaryBtnClick);
    connect(m_ui->EditESalaryBtn, &QPushButton::clicked, this, &EmployeeTab::EditESalaryBtnClick);
    connect(m_ui->DelESalaryBtn, &QPushButton::clicked, this, &EmployeeTab::DelESalaryBtnClick);
    connect(m_ui->EmpPayBtn, &QPushButton::clicked, this, &EmployeeTab::EmpPayBtnClick);
    connect(m_ui->EmpLB, &QListWidget::itemDoubleClicked, this, &EmployeeTab::EditEmpBtnClick);
    connect(extras, &QTableWidget::cellDoubleClicked, this, &EmployeeTab::EditESalaryBtnClick);
    GridPrinting::connectPrint(
        m_ui->PrintSalaryBtn3, [this] { return m_ui->EmpSalarySg1; }, true, true,
        [] { return tr("Extra Salaries "); });

    // A save reloads the list and selects the saved id, so a newly added employee becomes current.
    connect(m_empForm, &TNewEmpForm::saved, this, [this](int empId) { reload(empId); });
    // A changed name or telephone of the account shows at once.
    connect(m_empForm, &TNewEmpForm::accountChanged, this, [this] { reload(currentEmpId()); });
    // showEmployee() refreshes the year grid and refills the extras, selecting their first row.
    // The second fill then selects the saved extra salary instead.
    connect(m_extraForm, &TNewESalaryForm::saved, this, [this](int extraId) {
        showEmployee();
        fillExtras(currentEmpId(), extraId);
    });
    // Before any reload, this blanks the fields and hides the resign date.
    showRecord({});
}

EmployeeTab::~EmployeeTab() = default;

QString EmployeeTab::tabTitle()
{
    return tr("Employee");
}

void EmployeeTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The grid's row titles are in the interface language.
        if (isVisible())
            fillSalaryGrid(currentEmpId());
    }
    QWidget::changeEvent(event);
}

void EmployeeTab::enterTab()
{
    // If the current employee is no longer in the list, reload falls back to the first row.
    reload(currentEmpId());
    m_ui->EmpLB->setFocus();
}

void EmployeeTab::reload(int selectEmpId)
{
    bool ok = false;
    Employees employees(m_data);
    m_rows = employees.list(&ok);
    if (!ok)
        MsgBox::error(this, tr("The employees could not be read:") + u'\n' + employees.lastError());
    // The first row is the default selection, or -1 when the list is empty. A matching selectEmpId
    // replaces it in the loop.
    int selectRow = m_rows.empty() ? -1 : 0;
    {
        // Without the blocker, clear() and setCurrentRow() would each emit currentRowChanged and
        // run showEmployee() against a half-filled list. It runs once, after the nav buttons are
        // set.
        const QSignalBlocker block(m_ui->EmpLB);
        m_ui->EmpLB->clear();
        for (int i = 0; i < int(m_rows.size()); ++i) {
            auto *item = new QListWidgetItem(m_rows[size_t(i)].name, m_ui->EmpLB);
            item->setData(Qt::UserRole, m_rows[size_t(i)].empId);
            if (m_rows[size_t(i)].empId == selectEmpId)
                selectRow = i;
        }
        m_ui->EmpLB->setCurrentRow(selectRow);
    }
    // All four nav buttons go off together with an empty list. Otherwise moveTo() decides what a
    // click does.
    for (QToolButton *b :
         {m_ui->EmpNavFirst, m_ui->EmpNavPrior, m_ui->EmpNavNext, m_ui->EmpNavLast})
        b->setEnabled(!m_rows.empty());
    showEmployee();
}

int EmployeeTab::currentEmpId() const
{
    const int row = m_ui->EmpLB->currentRow();
    // 0 means no employee; every caller tests for a value above 0.
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].empId : 0;
}

int EmployeeTab::currentAccountId() const
{
    const int row = m_ui->EmpLB->currentRow();
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].accountId : 0;
}

int EmployeeTab::currentExtraId() const
{
    const int row = m_ui->EmpSalarySg1->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_ui->EmpSalarySg1->item(row, ExtraId) : nullptr;
    // The id is parsed from the ExtraId cell text. No selection, a missing cell or text that is
    // not a number gives 0.
    return item ? item->text().toInt() : 0;
}

void EmployeeTab::selectEmployee(int empId)
{
    // An id not in m_rows leaves the current row as it is.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].empId == empId)
            moveTo(i);
}

void EmployeeTab::moveTo(int row)
{
    if (row < 0 || row >= m_ui->EmpLB->count())
        return;
    m_ui->EmpLB->setCurrentRow(row);
}

void EmployeeTab::showRecord(const EmployeeRow &row)
{
    m_ui->EmpNameED->setText(row.name);
    m_ui->PositionED->setText(row.position);
    m_ui->Tel1ED->setText(row.telephone1);
    m_ui->Tel2ED->setText(row.telephone2);
    m_ui->AdressED->setText(row.address);
    m_ui->NoteED->setText(row.note);
    m_ui->ResignedChk->setChecked(row.resigned);
    // Resigned employees see the date as dd/MM/yyyy; for others the field is emptied as well as
    // hidden.
    m_ui->ResignDateED->setText(row.resigned ? row.resignDate.toString(kDateFormat) : QString());
    // The resign date only for an employee who resigned.
    m_ui->ResignDateED->setVisible(row.resigned);
    m_ui->ResignDateLB->setVisible(row.resigned);
}

void EmployeeTab::showEmployee()
{
    const int row = m_ui->EmpLB->currentRow();
    const bool any = row >= 0 && row < int(m_rows.size());
    // With no valid row, the record is empty and empId is 0. Both grid fills then skip the
    // database.
    showRecord(any ? m_rows[size_t(row)] : EmployeeRow{});
    const int empId = any ? m_rows[size_t(row)].empId : 0;
    fillSalaryGrid(empId);
    fillExtras(empId);
    // Editing, adding an extra and paying need a current employee. The extra buttons follow the
    // extras list in fillExtras().
    m_ui->EditEmpBtn->setEnabled(any);
    m_ui->NewESalaryBtn->setEnabled(any);
    m_ui->EmpPayBtn->setEnabled(any);
}

void EmployeeTab::fillSalaryGrid(int empId)
{
    QTableWidget *grid = m_ui->EmpSalarySg;
    grid->clearContents();
    // The value-initialised months are what the grid shows for empId 0 or after a failed read.
    std::array<MonthSalaries, 12> months{};
    if (empId > 0) {
        Employees employees(m_data);
        if (!employees.salaryGrid(m_session.year(), empId, &months))
            MsgBox::error(this,
                          tr("The salaries could not be read:") + u'\n' + employees.lastError());
    }
    // Month, Basic, the extras of the busiest month, a free row, the rule
    // and the totals.
    size_t most = 1;
    // most is 1 plus the largest number of extras in any month. For example, months with 0, 3 and
    // 1 extras give most = 4.
    for (const MonthSalaries &m : months)
        most = std::max(most, 1 + m.extras.size());
    // With most = 4 there are 8 rows: 0 Month, 1 Basic, 2 to 4 extras, 5 left empty, 6 the rule, 7
    // Total. With no extras, most = 1 gives 5 rows.
    const int rows = int(most) + 4;
    grid->setRowCount(rows);
    const int decimals = Money::decimals();
    const auto put = [grid](int r, int c, const QString &text, bool number) {
        grid->setItem(r, c, cell(text, number));
    };
    put(0, 0, tr("Month"), false);
    put(1, 0, tr("Basic"), false);
    // The rule row has no title in column 0. The row above it stays empty because clearContents()
    // removed its old items.
    put(rows - 2, 0, QString(), false);
    put(rows - 1, 0, tr("Total:"), false);
    for (int m = 1; m <= 12; ++m) {
        const MonthSalaries &month = months[size_t(m - 1)];
        put(0, m, QString::number(m), true);
        put(1, m, Money::format(month.basic, decimals), true);
        // Extras start on row 2. A month with fewer extras than the busiest one leaves its lower
        // extra cells blank.
        int r = 2;
        for (double extra : month.extras) {
            put(r, 0, tr("Extra"), false);
            put(r, m, Money::format(extra, decimals), true);
            ++r;
        }
        put(rows - 2, m, QStringLiteral("========="), true);
        // The total comes from MonthSalaries::total(), not from the cells shown above it.
        put(rows - 1, m, Money::format(month.total(), decimals), true);
    }
    QFont bold = grid->font();
    bold.setBold(true);
    // Rows 0 and rows-1 are set in every column 0 to 12 above, so item() is not null here.
    for (int c = 0; c < 13; ++c) {
        grid->item(0, c)->setFont(bold);
        grid->item(rows - 1, c)->setFont(bold);
    }
}

void EmployeeTab::fillExtras(int empId, int selectId)
{
    QTableWidget *grid = m_ui->EmpSalarySg1;
    // The blocker keeps the selection changes made while filling from reaching any connected slot.
    const QSignalBlocker block(grid);
    grid->clearContents();
    std::vector<ExtraSalaryRow> rows;
    if (empId > 0) {
        bool ok = false;
        Employees employees(m_data);
        rows = employees.extras(empId, &ok);
        if (!ok)
            MsgBox::error(
                this, tr("The extra salaries could not be read:") + u'\n' + employees.lastError());
    }
    grid->setRowCount(int(rows.size()));
    const int decimals = Money::decimals();
    // The first row is selected by default. A row whose id equals selectId replaces it, so
    // selectId 0 keeps the first row.
    int selectRow = rows.empty() ? -1 : 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const ExtraSalaryRow &r = rows[size_t(i)];
        grid->setItem(i, ExtraId, cell(QString::number(r.id), true));
        grid->setItem(i, ExtraEmpId, cell(QString::number(r.empId), true));
        grid->setItem(i, ExtraAmount, cell(Money::format(r.amount, decimals), true));
        grid->setItem(i, ExtraDate, cell(r.date.toString(kDateFormat)));
        grid->setItem(i, ExtraMonth, cell(QString::number(r.month), true));
        grid->setItem(i, ExtraAbout, cell(r.about));
        if (r.id == selectId)
            selectRow = i;
    }
    if (selectRow >= 0)
        grid->setCurrentCell(selectRow, ExtraAmount);
    // Editing and deleting need at least one extra salary to be listed.
    m_ui->EditESalaryBtn->setEnabled(!rows.empty());
    m_ui->DelESalaryBtn->setEnabled(!rows.empty());
}

void EmployeeTab::printExtras()
{
    // This runs the same print that the button is connected to in the constructor.
    m_ui->PrintSalaryBtn3->click();
}

void EmployeeTab::NewEmpBtnClick()
{
    m_empForm->open();
}

void EmployeeTab::EditEmpBtnClick()
{
    if (const int empId = currentEmpId(); empId > 0)
        m_empForm->open(empId);
}

void EmployeeTab::NewESalaryBtnClick()
{
    if (const int empId = currentEmpId(); empId > 0)
        m_extraForm->open(empId);
}

void EmployeeTab::EditESalaryBtnClick()
{
    const int empId = currentEmpId();
    const int id = currentExtraId();
    // Both an employee and a selected extra salary are needed to open the window for editing.
    if (empId > 0 && id > 0)
        m_extraForm->open(empId, id);
}

void EmployeeTab::DelESalaryBtnClick()
{
    const int id = currentExtraId();
    const int row = m_ui->EmpSalarySg1->currentRow();
    if (id <= 0 || row < 0)
        return;
    ExtraSalaryRow extra;
    Employees employees(m_data);
    // If the record is gone, the list is refilled and the function returns without asking
    // anything.
    if (!employees.extra(id, &extra)) {
        fillExtras(currentEmpId());
        return;
    }
    const QString question =
        Employees::extraDeleteQuestion(m_ui->EmpNameED->text(), extra.month, extra.amount);
    // The user must confirm twice, by message box and by password. Cancelling either leaves the
    // record untouched.
    if (!MsgBox::confirm(this, question) || !m_session.confirmByPassword(this, question))
        return;
    const Employees::Outcome out = employees.removeExtra(id);
    if (!out.ok) {
        QString message = out.message;
        // The database reason is appended only when there is one.
        if (!employees.lastError().isEmpty())
            message += u'\n' + employees.lastError();
        MsgBox::error(this, message);
    }
    // Both grids are refilled whether or not the removal worked, so the year grid reflects the
    // current extras.
    showEmployee();
    // The old row is clamped to the new last row. For example, deleting row 4 of 5 selects the new
    // row 3.
    if (out.ok)
        m_ui->EmpSalarySg1->setCurrentCell(std::min(row, m_ui->EmpSalarySg1->rowCount() - 1),
                                           ExtraAmount);
}

void EmployeeTab::EmpPayBtnClick()
{
    // Opens a payment voucher on the employee's own account, not on the employee id.
    if (const int account = currentAccountId(); account > 0)
        m_session.openVoucher(Vouchers::Kind::Payment, account, tr("Salary"));
}
