/*
 * Runs the opening-balance entry window. open() checks that the year allows changes and, for an
 * edit, the password and the stored row. It then either loads that row with its account shown as a
 * fixed label or fills the account chooser for a new balance. NameCBChange keeps Save enabled only
 * for an account with no balance yet. OkBtnClick builds an OpeningBalanceEntry from the fields and
 * hands it to OpeningBalances::save, which judges it. m_editId and m_editAccount, set by open(),
 * decide add versus edit throughout, and a focus filter on the chooser switches the keyboard
 * layout.
 */
#include "gui/accounts/TNewOldDeptForm.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewOldDeptForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace {
// Day first with a four-digit year; open() and the date picker both write dates this way.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

TNewOldDeptForm::TNewOldDeptForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewOldDeptForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window takes no input while a balance is being entered.
    setWindowModality(Qt::ApplicationModal);
    // The description is limited to the length OpeningBalances keeps.
    m_ui->DesED->setMaxLength(OpeningBalances::kAboutLength);
    // Lets eventFilter see the chooser getting focus.
    m_ui->NameCB->installEventFilter(this);

    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewOldDeptForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewOldDeptForm::CancelBtnClick);
    connect(m_ui->NewDateBtn, &QToolButton::clicked, this, &TNewOldDeptForm::NewDateBtnClick);
    connect(m_ui->NameCB, &QComboBox::currentIndexChanged, this, &TNewOldDeptForm::NameCBChange);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewOldDeptForm::~TNewOldDeptForm() = default;

void TNewOldDeptForm::retranslate()
{
    // A nonzero m_editId means edit mode.
    setWindowTitle(m_editId ? tr("Edit Opening Balance") : tr("Add new (Opening Balance)"));
}

void TNewOldDeptForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewOldDeptForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

bool TNewOldDeptForm::eventFilter(QObject *watched, QEvent *event)
{
    // Names are typed in the layout the options ask for.
    if (watched == m_ui->NameCB && event->type() == QEvent::FocusIn)
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
    // The event is always passed on; the filter only reacts to it.
    return QWidget::eventFilter(watched, event);
}

int TNewOldDeptForm::accountId() const
{
    // In edit mode the chooser is hidden and unfilled, so the account comes from the stored row.
    if (m_editId)
        return m_editAccount;
    // No selection gives 0.
    return m_ui->NameCB->currentIndex() >= 0 ? m_ui->NameCB->currentData().toInt() : 0;
}

void TNewOldDeptForm::fillAccounts()
{
    // Blocks currentIndexChanged while refilling; open() calls NameCBChange once at the end.
    const QSignalBlocker block(m_ui->NameCB);
    m_ui->NameCB->clear();
    for (const AccountRow &r : AddressBook(m_data).list())
        m_ui->NameCB->addItem(r.name, r.id);
    // A new balance starts with no account chosen.
    m_ui->NameCB->setCurrentIndex(-1);
}

bool TNewOldDeptForm::open(int editId)
{
    if (!m_session.yearAllowsChange(parentWidget()))
        return false;
    OpeningBalanceRow row;
    if (editId) {
        // The password is asked only for edits.
        if (!m_session.confirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        OpeningBalances balances(m_data);
        if (!balances.balance(editId, &row)) {
            MsgBox::error(parentWidget(),
                          QCoreApplication::translate(
                              "OpeningBalances", "Error, the opening balance no longer exists"));
            return false;
        }
    }
    // Set only after every check passed, so a refused open leaves the window's state unchanged.
    m_editId = editId;
    m_editAccount = row.accountId;
    if (editId) {
        m_ui->NameLb->setText(row.accountName);
        m_ui->DesED->setText(row.about);
        (row.isDebit() ? m_ui->DebitRB : m_ui->CreditRB)->setChecked(true);
        m_ui->AmountEd->setText(
            Money::format(row.isDebit() ? row.debit : row.credit, Money::decimals()));
        m_ui->NewDateEd->setText(row.date.toString(kDateFormat));
    } else {
        fillAccounts();
        m_ui->NameLb->clear();
        m_ui->DesED->clear();
        m_ui->AmountEd->clear();
        // A new balance is dated today.
        m_ui->NewDateEd->setText(Clock::today().toString(kDateFormat));
        m_ui->DebitRB->setChecked(true);
    }
    // Add mode shows the chooser; edit mode shows the account as a fixed label instead.
    m_ui->NameCB->setVisible(editId == 0);
    m_ui->NameCB->setEnabled(editId == 0);
    m_ui->NameLb->setVisible(editId != 0);
    retranslate();
    show();
    raise();
    activateWindow();
    if (m_ui->NameCB->isEnabled()) {
        m_ui->NameCB->setFocus();
    } else {
        m_ui->AmountEd->setFocus();
        m_ui->AmountEd->selectAll();
    }
    // Sets Save's state for what was just loaded.
    NameCBChange();
    return true;
}

void TNewOldDeptForm::NameCBChange()
{
    if (m_editId) {
        m_ui->OkBtn->setEnabled(true);
        return;
    }
    // With no account chosen yet Save stays enabled and says what is missing.
    const int account = accountId();
    // No account chosen (0) keeps Save on, so OkBtnClick reports the missing name; account 12 with
    // a balance turns it off; account 12 without one turns it on.
    m_ui->OkBtn->setEnabled(account <= 0 || !OpeningBalances(m_data).hasBalance(account));
}

void TNewOldDeptForm::NewDateBtnClick()
{
    const std::optional<QDate> day = TDatePickForm::pick(
        this, tr("Opening Balance Date"), OpeningBalances::parseDate(m_ui->NewDateEd->text()));
    // A cancelled pick leaves the date as typed; the picker starts from the date parsed from the
    // field.
    if (day)
        m_ui->NewDateEd->setText(day->toString(kDateFormat));
}

void TNewOldDeptForm::OkBtnClick()
{
    // Save is refused while the button is off, even when the call does not come from a click.
    if (!m_ui->OkBtn->isEnabled())
        return;
    OpeningBalanceEntry entry;
    entry.id = m_editId;
    // In edit mode no account is sent; the balance is identified by entry.id.
    entry.accountId = m_editId ? 0 : accountId();
    entry.amountText = m_ui->AmountEd->text();
    entry.dateText = m_ui->NewDateEd->text();
    entry.about = m_ui->DesED->text();
    entry.debit = m_ui->DebitRB->isChecked();
    // In add mode a missing account is reported before anything is saved.
    if (!m_editId && entry.accountId <= 0) {
        MsgBox::error(this, QStringLiteral("Error, Chose Name"));
        m_ui->NameCB->setFocus();
        return;
    }
    OpeningBalances balances(m_data);
    const OpeningBalances::Outcome out = balances.save(entry);
    if (!out.ok) {
        // The window stays open with what was typed.
        QString message = out.message;
        // The store's own error text, when there is one, is added on a new line.
        if (!balances.lastError().isEmpty())
            message += u'\n' + balances.lastError();
        MsgBox::error(this, message);
        // Save's state is worked out again for the chosen account after the failure.
        NameCBChange();
        return;
    }
    // saved is emitted before close() emits closed.
    emit saved(out.id);
    close();
}

void TNewOldDeptForm::CancelBtnClick()
{
    close();
}
