/*
 * Drives the window that adds or edits one extra salary of an employee. open checks the year and,
 * for an edit, the password and that the stored row still belongs to the given employee; only then
 * does it keep both ids, fill the fields and show the window. OkBtnClick hands the ids and the
 * typed text to Employees::saveExtra, which parses and checks it. A successful save emits saved
 * with the returned id and closes, and each close, whether by Save, Cancel or the window frame,
 * emits closed.
 */
#include "gui/payroll/TNewESalaryForm.h"

#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/payroll/Employees.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewESalaryForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace {
// Dates are shown and typed day first with a four-digit year, for stored dates and for today's
// date alike.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

// Qt::Window keeps the widget a separate top-level window even though it has a parent, which still
// owns and deletes it.
TNewESalaryForm::TNewESalaryForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewESalaryForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window takes no input while an extra salary is being entered.
    setWindowModality(Qt::ApplicationModal);
    m_ui->AboutED->setMaxLength(Employees::kAboutLength);
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewESalaryForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewESalaryForm::CancelBtnClick);
    connect(m_ui->DateBtn, &QToolButton::clicked, this, &TNewESalaryForm::DateBtnClick);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewESalaryForm::~TNewESalaryForm() = default;

void TNewESalaryForm::retranslate()
{
    // The title depends on m_extraId, so open calls this again once the id is set, and language
    // changes call it too.
    setWindowTitle(m_extraId ? tr(" Edit ") : tr(" Insert "));
}

void TNewESalaryForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewESalaryForm::closeEvent(QCloseEvent *event)
{
    // closed is emitted after the base handling, so listeners hear of Save, Cancel and the frame's
    // close button alike.
    QWidget::closeEvent(event);
    emit closed();
}

bool TNewESalaryForm::open(int empId, int extraId)
{
    // A non-positive employee id or a year closed to changes leaves the window shut with the
    // previous ids untouched.
    if (empId <= 0 || !m_session.yearAllowsChange(parentWidget()))
        return false;
    ExtraSalaryRow row;
    if (extraId) {
        if (!m_session.confirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        // A row of another employee is refused too, so an extra salary never opens under the wrong
        // employee.
        if (!Employees(m_data).extra(extraId, &row) || row.empId != empId) {
            MsgBox::error(parentWidget(),
                          QCoreApplication::translate("Employees",
                                                      "Error, the extra salary no longer exists"));
            return false;
        }
    }
    // The ids are stored only after every check passed; a refused open changes nothing.
    m_empId = empId;
    m_extraId = extraId;
    if (extraId) {
        m_ui->MonthSE->setValue(row.month);
        m_ui->AmountED->setText(Money::format(row.amount, Money::decimals()));
        m_ui->DateED->setText(row.date.toString(kDateFormat));
        m_ui->AboutED->setText(row.about);
    } else {
        // A new entry starts in today's month with today's date and an empty amount and text.
        const QDate today = Clock::today();
        m_ui->MonthSE->setValue(today.month());
        m_ui->AmountED->clear();
        m_ui->DateED->setText(today.toString(kDateFormat));
        m_ui->AboutED->clear();
    }
    retranslate();
    show();
    raise();
    activateWindow();
    // Focusing and selecting the amount lets the first keystrokes replace it.
    m_ui->AmountED->setFocus();
    m_ui->AmountED->selectAll();
    return true;
}

void TNewESalaryForm::DateBtnClick()
{
    const std::optional<QDate> day = TDatePickForm::pick(
        this, tr("Extra Salary Date"), OpeningBalances::parseDate(m_ui->DateED->text()));
    // A cancelled picker gives no day and leaves the typed date as it was.
    if (day)
        m_ui->DateED->setText(day->toString(kDateFormat));
}

void TNewESalaryForm::OkBtnClick()
{
    // The year is checked again on save, not only when the window opened.
    if (!m_session.yearAllowsChange(this))
        return;
    // Amount and date go as raw text; saveExtra parses them, and its message plus lastError, when
    // that is not empty, form the error shown.
    ExtraSalaryEntry entry;
    entry.id = m_extraId;
    entry.empId = m_empId;
    entry.month = m_ui->MonthSE->value();
    entry.amountText = m_ui->AmountED->text();
    entry.dateText = m_ui->DateED->text();
    entry.about = m_ui->AboutED->text();
    Employees employees(m_data);
    const Employees::Outcome out = employees.saveExtra(entry);
    if (!out.ok) {
        // The window stays open with what was typed.
        QString message = out.message;
        if (!employees.lastError().isEmpty())
            message += u'\n' + employees.lastError();
        MsgBox::error(this, message);
        return;
    }
    emit saved(out.id);
    close();
}

void TNewESalaryForm::CancelBtnClick()
{
    close();
}
