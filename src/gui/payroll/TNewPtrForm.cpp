/*
 * Drives the window that makes an address-book account a partner with a share and a note, or edits
 * a partner's share and note. open needs a year open to changes in both modes and the password for
 * an edit; add mode lists the accounts in NameCB, edit mode shows the stored name and offers the
 * account's address-book entry through a TNewNameForm made on first use. NameCBChange disables
 * Save for an account that is already a partner. OkBtnClick sends the share as text to
 * Partners::savePartner and on success emits saved and closes; each close emits closed.
 */
#include "gui/payroll/TNewPtrForm.h"

#include "core/accounts/AddressBook.h"
#include "core/payroll/Partners.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewPtrForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>

namespace {

// Shares as the partner list shows them: the shortest decimal form.
QString shareText(double share)
{
    // Up to 15 significant digits with no trailing zeros: 0.25 gives "0.25", 50 gives "50" and one
    // third gives "0.333333333333333".
    return QString::number(share, 'g', 15);
}

} // namespace

TNewPtrForm::TNewPtrForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewPtrForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window takes no input while a partner is being entered.
    setWindowModality(Qt::ApplicationModal);
    // The note is held to the length the Partners side defines.
    m_ui->NoteED->setMaxLength(Partners::kNoteLength);
    m_ui->NameCB->installEventFilter(this);

    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewPtrForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewPtrForm::CancelBtnClick);
    connect(m_ui->EditMainBtn, &QPushButton::clicked, this, &TNewPtrForm::EditMainBtnClick);
    connect(m_ui->NameCB, &QComboBox::currentIndexChanged, this, &TNewPtrForm::NameCBChange);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewPtrForm::~TNewPtrForm() = default;

void TNewPtrForm::retranslate()
{
    setWindowTitle(m_editId ? tr("Edit Partner") : tr("Add new (Partner)"));
}

void TNewPtrForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewPtrForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

bool TNewPtrForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->NameCB && event->type() == QEvent::FocusIn) {
        // Names are typed in the layout the options ask for; stepping into
        // the chooser shows the names at once.
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The list drops down only in add mode, where NameCB is enabled, and only for Tab or
        // Shift+Tab, not for a mouse click.
        if (m_ui->NameCB->isEnabled()
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
            m_ui->NameCB->showPopup();
    }
    return QWidget::eventFilter(watched, event);
}

int TNewPtrForm::accountId() const
{
    // An edit returns the stored account although NameCB is hidden; add mode returns the chosen
    // item's data, or 0 while the index is -1.
    if (m_editId)
        return m_editAccount;
    return m_ui->NameCB->currentIndex() >= 0 ? m_ui->NameCB->currentData().toInt() : 0;
}

void TNewPtrForm::fillAccounts()
{
    // Blocking signals keeps the refill from calling NameCBChange for each step; open calls it
    // once at the end.
    const QSignalBlocker block(m_ui->NameCB);
    m_ui->NameCB->clear();
    for (const AccountRow &r : AddressBook(m_data).list())
        m_ui->NameCB->addItem(r.name, r.id);
    // No account is preselected, so accountId stays 0 until one is chosen.
    m_ui->NameCB->setCurrentIndex(-1);
}

bool TNewPtrForm::open(int editId)
{
    // Unlike the employee window, a past year refuses the edit as well, not only the add.
    if (!m_session.yearAllowsChange(parentWidget()))
        return false;
    PartnerRow row;
    if (editId) {
        if (!m_session.confirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        Partners partners(m_data);
        if (!partners.partner(editId, &row)) {
            MsgBox::error(
                parentWidget(),
                QCoreApplication::translate("Partners", "Error, the partner no longer exists"));
            return false;
        }
    }
    m_editId = editId;
    // m_editAccount is read only while m_editId is not 0.
    m_editAccount = row.accountId;
    if (editId) {
        m_ui->NameLb->setText(row.name);
        m_ui->ShareED->setText(shareText(row.share));
        m_ui->NoteED->setText(row.note);
    } else {
        fillAccounts();
        m_ui->NameLb->clear();
        m_ui->ShareED->clear();
        m_ui->NoteED->clear();
    }
    m_ui->NameCB->setVisible(editId == 0);
    m_ui->NameCB->setEnabled(editId == 0);
    m_ui->NameLb->setVisible(editId != 0);
    m_ui->EditMainBtn->setVisible(editId != 0);
    retranslate();
    show();
    raise();
    activateWindow();
    // NameCB is enabled only in add mode, so add starts at the chooser and edit at the share,
    // selected for retyping.
    if (m_ui->NameCB->isEnabled()) {
        m_ui->NameCB->setFocus();
    } else {
        m_ui->ShareED->setFocus();
        m_ui->ShareED->selectAll();
    }
    // Sets Save for the mode just opened, as the blocked refill sent no change of index.
    NameCBChange();
    return true;
}

void TNewPtrForm::NameCBChange()
{
    if (m_editId) {
        m_ui->OkBtn->setEnabled(true);
        return;
    }
    // With no account chosen yet Save stays enabled and says what is missing.
    const int account = accountId();
    // Example: no account chosen gives 0, so Save stays enabled and the save reports what is
    // missing; an account for which isPartner holds disables Save.
    m_ui->OkBtn->setEnabled(account <= 0 || !Partners(m_data).isPartner(account));
}

void TNewPtrForm::EditMainBtnClick()
{
    if (!m_editId || m_editAccount <= 0)
        return;
    if (!m_nameForm) {
        m_nameForm = new TNewNameForm(m_data, this);
        // The label takes the name of whichever account was saved, and accountChanged carries that
        // id.
        connect(m_nameForm, &TNewNameForm::saved, this, [this](int id) {
            AccountRow account;
            if (AddressBook(m_data).account(id, &account))
                m_ui->NameLb->setText(account.name);
            emit accountChanged(id);
        });
    }
    m_nameForm->open('E', m_editAccount);
}

void TNewPtrForm::OkBtnClick()
{
    // OkBtnClick is public, so it checks on its own that Save is enabled.
    if (!m_ui->OkBtn->isEnabled())
        return;
    PartnerEntry entry;
    entry.id = m_editId;
    // An edit sends no account, since a partner's account stays as it is.
    entry.accountId = m_editId ? 0 : accountId();
    entry.shareText = m_ui->ShareED->text();
    entry.note = m_ui->NoteED->text();
    Partners partners(m_data);
    const Partners::Outcome out = partners.savePartner(entry);
    if (!out.ok) {
        // The window stays open with what was typed.
        QString message = out.message;
        if (!partners.lastError().isEmpty())
            message += u'\n' + partners.lastError();
        MsgBox::error(this, message);
        // The focus goes to the chooser when add mode had no account chosen, otherwise to the
        // share field.
        if (!m_editId && entry.accountId <= 0)
            m_ui->NameCB->setFocus();
        else
            m_ui->ShareED->setFocus();
        // Save's state is worked out again after a refused save.
        NameCBChange();
        return;
    }
    emit saved(out.id);
    close();
}

void TNewPtrForm::CancelBtnClick()
{
    close();
}
