/*
 * Drives the window that makes an address-book account an employee or edits an existing employee:
 * position, resignation and a twelve-row grid of monthly salaries. open picks the mode from empId;
 * add mode lists the accounts in NameCB, edit mode shows the stored name and salaries and offers
 * the account's address-book entry through a TNewNameForm made on first use. NameCBChange keeps
 * Save disabled while the chosen account already has an employee. OkBtnClick sends everything as
 * text to Employees::save and on success emits saved and closes; each close emits closed.
 */
#include "gui/payroll/TNewEmpForm.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/payroll/Employees.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewEmpForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>

namespace {

// Column indexes of SalaryGrd: the month number first, then the salary typed for it.
enum SalaryColumn { ColMonth, ColSalary };

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

TNewEmpForm::TNewEmpForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewEmpForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window takes no input while an employee is being entered.
    setWindowModality(Qt::ApplicationModal);
    m_ui->PositionED->setMaxLength(Employees::kPositionLength);
    m_ui->NameCB->installEventFilter(this);
    QTableWidget *grid = m_ui->SalaryGrd;
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height of the font height plus 6 pixels, which the minimum grid height
    // below multiplies by twelve.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Row m-1 holds month m; the month cell has only ItemIsEnabled, so it can be neither edited
    // nor selected, while the salary cell starts at "0" and stays editable.
    for (int m = 1; m <= 12; ++m) {
        auto *month = new QTableWidgetItem(QString::number(m));
        month->setFlags(Qt::ItemIsEnabled);
        month->setTextAlignment(Qt::AlignCenter);
        grid->setItem(m - 1, ColMonth, month);
        auto *salary = new QTableWidgetItem(QStringLiteral("0"));
        salary->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(m - 1, ColSalary, salary);
    }
    // The twelve months fit without scrolling.
    grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * 12
                           + grid->horizontalHeader()->sizeHint().height()
                           + 2 * grid->frameWidth());

    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewEmpForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewEmpForm::CancelBtnClick);
    connect(m_ui->ResignChk, &QCheckBox::clicked, this, &TNewEmpForm::ResignChkClick);
    connect(m_ui->ResignDateBtn, &QToolButton::clicked, this, &TNewEmpForm::ResignDateBtnClick);
    connect(m_ui->EditMainInfoBtn, &QPushButton::clicked, this, &TNewEmpForm::EditMainInfoBtnClick);
    // Every change of the chosen account reruns the one-employee-per-account check.
    connect(m_ui->NameCB, &QComboBox::currentIndexChanged, this, &TNewEmpForm::NameCBChange);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewEmpForm::~TNewEmpForm() = default;

void TNewEmpForm::retranslate()
{
    setWindowTitle(m_empId ? tr("Edit Employee") : tr("Add new (Employee)"));
}

void TNewEmpForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewEmpForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

bool TNewEmpForm::eventFilter(QObject *watched, QEvent *event)
{
    // Names are typed in the layout the options ask for, and the list
    // drops down for a user who tabs into the chooser.
    if (watched == m_ui->NameCB && event->type() == QEvent::FocusIn) {
        // The flag passed is the opposite of the EngSale option.
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            m_ui->NameCB->showPopup();
    }
    // The event is always passed on, so NameCB still takes the focus.
    return QWidget::eventFilter(watched, event);
}

// In edit mode the stored account is returned although NameCB is hidden; in add mode it is the
// data of the chosen item, or 0 while the index is -1.
int TNewEmpForm::accountId() const
{
    if (m_empId)
        return m_editAccount;
    return m_ui->NameCB->currentIndex() >= 0 ? m_ui->NameCB->currentData().toInt() : 0;
}

void TNewEmpForm::fillAccounts()
{
    // Blocking signals keeps clear, addItem and the index reset from calling NameCBChange for each
    // step; open calls it once at the end instead.
    const QSignalBlocker block(m_ui->NameCB);
    m_ui->NameCB->clear();
    for (const AccountRow &r : AddressBook(m_data).list())
        m_ui->NameCB->addItem(r.name, r.id);
    // No account is preselected, so the user must choose one and accountId returns 0 until then.
    m_ui->NameCB->setCurrentIndex(-1);
}

void TNewEmpForm::fillSalaries(const std::array<double, 12> &salaries)
{
    const int decimals = Money::decimals();
    // A zero shows as a plain "0", like the starting cells; any other amount goes through
    // Money::format with the configured decimals, so 0 stays "0" rather than a zero with decimals.
    for (int m = 0; m < 12; ++m)
        m_ui->SalaryGrd->item(m, ColSalary)
            ->setText(salaries[size_t(m)] == 0 ? QStringLiteral("0")
                                               : Money::format(salaries[size_t(m)], decimals));
}

void TNewEmpForm::showResignation(bool resigned, bool stored)
{
    // resigned decides whether the date field, button and label are seen; stored decides whether
    // the checkbox, field and button can be used.
    m_ui->ResignChk->setChecked(resigned);
    // A stored resignation is not taken back here.
    m_ui->ResignChk->setEnabled(!stored);
    m_ui->ResignDateED->setEnabled(!stored);
    m_ui->ResignDateBtn->setEnabled(!stored);
    m_ui->ResignDateED->setVisible(resigned);
    m_ui->ResignDateBtn->setVisible(resigned);
    m_ui->ResignDateLB->setVisible(resigned);
}

bool TNewEmpForm::open(int empId)
{
    EmployeeRow row;
    // Adding needs a year open to changes. Editing in a past year only shows a notice and goes on,
    // while editing in the current year needs the password; both still load the row.
    if (empId == 0) {
        if (!m_session.yearAllowsChange(parentWidget()))
            return false;
    } else {
        if (!appState().isCurrentYear()) {
            // A past year: the employee is shown, Save refuses.
            MsgBox::information(parentWidget(), tr("View Only, You can not change"));
        } else if (!m_session.confirmByPassword(parentWidget(), ChangeGuard::editText())) {
            return false;
        }
        if (!Employees(m_data).employee(empId, &row)) {
            MsgBox::error(
                parentWidget(),
                QCoreApplication::translate("Employees", "Error, the employee no longer exists"));
            return false;
        }
    }
    // m_editAccount is read only in edit mode, by accountId and EditMainInfoBtnClick.
    m_empId = empId;
    m_editAccount = row.accountId;
    if (empId) {
        m_ui->NameLb->setText(row.name);
        m_ui->PositionED->setText(row.position);
        fillSalaries(Employees(m_data).schedule(empId));
        // Without a stored resignation the date field is preset to today, ready for when the box
        // is ticked; a stored one passes stored true and locks its controls.
        m_ui->ResignDateED->setText(row.resigned ? row.resignDate.toString(kDateFormat)
                                                 : Clock::today().toString(kDateFormat));
        showResignation(row.resigned, row.resigned);
    } else {
        fillAccounts();
        m_ui->NameLb->clear();
        m_ui->PositionED->clear();
        // {} gives twelve zeros, each shown as "0".
        fillSalaries({});
        m_ui->ResignDateED->setText(Clock::today().toString(kDateFormat));
        showResignation(false, false);
    }
    // Add mode shows the chooser; edit mode shows the fixed name and the button for the account's
    // entry.
    m_ui->NameCB->setVisible(empId == 0);
    m_ui->NameCB->setEnabled(empId == 0);
    m_ui->NameLb->setVisible(empId != 0);
    m_ui->EditMainInfoBtn->setVisible(empId != 0);
    m_ui->SalaryGrd->setCurrentCell(0, ColSalary);
    retranslate();
    show();
    raise();
    activateWindow();
    (empId == 0 ? static_cast<QWidget *>(m_ui->NameCB) : m_ui->PositionED)->setFocus();
    // NameCBChange runs here because fillAccounts blocked the chooser's signals; it sets Save for
    // the mode just opened.
    NameCBChange();
    return true;
}

void TNewEmpForm::NameCBChange()
{
    if (m_empId) {
        m_ui->OkBtn->setEnabled(true);
        return;
    }
    // With no account chosen yet Save stays enabled and says what is missing.
    const int account = accountId();
    // Example: no account chosen gives 0, so Save is enabled and OkBtnClick reports the missing
    // name; an account whose employeeOfAccount is not 0 disables Save.
    m_ui->OkBtn->setEnabled(account <= 0 || Employees(m_data).employeeOfAccount(account) == 0);
}

void TNewEmpForm::ResignChkClick()
{
    // Ticking the box overwrites the date with today; stored false keeps the controls usable since
    // this resignation is not saved yet.
    if (m_ui->ResignChk->isChecked())
        m_ui->ResignDateED->setText(Clock::today().toString(kDateFormat));
    showResignation(m_ui->ResignChk->isChecked(), false);
    if (m_ui->ResignChk->isChecked())
        m_ui->ResignDateED->setFocus();
}

void TNewEmpForm::ResignDateBtnClick()
{
    const std::optional<QDate> day = TDatePickForm::pick(
        this, tr("Resign Date"), OpeningBalances::parseDate(m_ui->ResignDateED->text()));
    if (day)
        m_ui->ResignDateED->setText(day->toString(kDateFormat));
}

void TNewEmpForm::EditMainInfoBtnClick()
{
    // Only edit mode with a known account has an address-book entry to open.
    if (m_empId == 0 || m_editAccount <= 0)
        return;
    // The name form is made once with this window as parent and reused on later clicks.
    if (!m_nameForm) {
        m_nameForm = new TNewNameForm(m_data, this);
        connect(m_nameForm, &TNewNameForm::saved, this, [this](int id) {
            AccountRow row;
            // The label changes only when the saved account is this employee's, but accountChanged
            // is emitted for any save.
            if (id == m_editAccount && AddressBook(m_data).account(id, &row))
                m_ui->NameLb->setText(row.name);
            emit accountChanged();
        });
    }
    m_nameForm->open('E', m_editAccount);
}

void TNewEmpForm::OkBtnClick()
{
    // OkBtnClick is public, so it checks on its own that Save is enabled.
    if (!m_ui->OkBtn->isEnabled())
        return;
    if (!m_session.yearAllowsChange(this))
        return;
    EmployeeEntry entry;
    entry.empId = m_empId;
    // An edit sends no account, since the account of an employee stays as it is.
    entry.accountId = m_empId ? 0 : accountId();
    entry.position = m_ui->PositionED->text();
    entry.resigned = m_ui->ResignChk->isChecked();
    entry.resignDateText = m_ui->ResignDateED->text();
    // The salaries go in month order as trimmed text; Employees::save parses them.
    for (int m = 0; m < 12; ++m)
        entry.salaries << m_ui->SalaryGrd->item(m, ColSalary)->text().trimmed();
    // A missing account in add mode is caught here before Employees is asked.
    if (!m_empId && entry.accountId <= 0) {
        MsgBox::error(this, QCoreApplication::translate("Employees", "Error, Chose Name"));
        m_ui->NameCB->setFocus();
        return;
    }
    Employees employees(m_data);
    const Employees::Outcome out = employees.save(entry);
    if (!out.ok) {
        // The window stays open with what was typed.
        QString message = out.message;
        if (!employees.lastError().isEmpty())
            message += u'\n' + employees.lastError();
        MsgBox::error(this, message);
        // Save's state is worked out again after a refused save, as the chosen account's employee
        // may differ from when it was checked.
        NameCBChange();
        return;
    }
    emit saved(out.id);
    close();
}

void TNewEmpForm::CancelBtnClick()
{
    close();
}
