/*
 * Drives the account entry window. open() first checks the year. For an edit it also checks the
 * password and loads the stored row, then fills the fields and shows the window. In new mode Save
 * is enabled only while no account has the typed name. OkBtnClick gathers the fields into an
 * AccountRow and saves it through AddressBook, and ChangeNameBtnClick renames an edited account
 * after a question and a password. The mode set in open() steers the title, which fields are
 * editable and how the row is built, and the hidden ToNameIDLB carries the edited id from open()
 * to the save or rename.
 */
#include "gui/accounts/TNewNameForm.h"

#include "core/accounts/AddressBook.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "gui/shell/Guard.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearGuard.h"

#include "ui_TNewNameForm.h"

#include <QCloseEvent>
#include <QEvent>

TNewNameForm::TNewNameForm(TDataFormSQL &dataModule, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TNewNameForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window takes no input while an account is being entered.
    setWindowModality(Qt::ApplicationModal);
    // Room for a name as long as shops write them.
    m_ui->NameEd->setMinimumWidth(m_ui->NameEd->fontMetrics().averageCharWidth() * 40);
    // ToNameIDLB stays hidden; it only holds the edited id as text, read back by editedId().
    m_ui->NameGrd->hide();
    m_ui->ToNameIDLB->hide();

    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewNameForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewNameForm::CancelBtnClick);
    connect(m_ui->ChangeNameBtn, &QPushButton::clicked, this, &TNewNameForm::ChangeNameBtnClick);
    connect(m_ui->NameEd, &QLineEdit::textChanged, this, &TNewNameForm::NameEdChange);
    // Enter saves from every field, not only from the name.
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewNameForm::~TNewNameForm() = default;

void TNewNameForm::retranslate()
{
    // Any mode but 'E' gets the add title; the constructor runs this while the mode is still 'N'.
    setWindowTitle(m_mode == 'E' ? tr("Edit Name/Account") : tr("Add new Name/Account"));
}

void TNewNameForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewNameForm::closeEvent(QCloseEvent *event)
{
    // closed is emitted on every close: Save, Cancel, a rename or the window's own close button.
    QWidget::closeEvent(event);
    emit closed();
}

int TNewNameForm::editedId() const
{
    // An empty label, as in new mode or after clearFields(), gives 0.
    return m_ui->ToNameIDLB->text().toInt();
}

void TNewNameForm::clearFields()
{
    // Every text field is blanked, so a new account never shows the values of the last one.
    for (QLineEdit *e : {m_ui->NameEd, m_ui->TelEd1, m_ui->TelEd2, m_ui->FaxEd, m_ui->KindEd,
                         m_ui->AddressED, m_ui->NoteED})
        e->clear();
    m_ui->IsCashOnlyChk->setChecked(false);
    m_ui->ToNameIDLB->clear();
}

bool TNewNameForm::open(char mode, int id)
{
    // When the year is past, the check has already shown its message and the window stays closed.
    if (ShowCurYearErrorIfPast(parentWidget()))
        return false;
    AccountRow row;
    if (mode == 'E') {
        // System accounts are never edited here, and the password is asked only for other
        // accounts.
        if (AddressBook::isSystemAccount(id)
            || !ConfirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        if (!AddressBook(m_data).account(id, &row)) {
            MsgBox::error(parentWidget(), QStringLiteral("Error!"));
            return false;
        }
    }
    // Set only after the checks, so a refused open keeps the previous mode; any char but 'E'
    // counts as new, e.g. open('X') acts like open('N').
    m_mode = mode == 'E' ? 'E' : 'N';
    // Stops textChanged while the fields are filled, so the name check runs once, from
    // showWindow(), on the final text.
    const QSignalBlocker block(m_ui->NameEd);
    clearFields();
    m_ui->NameEd->setEnabled(m_mode == 'N');
    m_ui->ChangeNameBtn->setVisible(m_mode == 'E');
    if (m_mode == 'E') {
        m_ui->NameEd->setText(row.name);
        m_ui->TelEd1->setText(row.tel1);
        m_ui->TelEd2->setText(row.tel2);
        m_ui->FaxEd->setText(row.fax);
        m_ui->KindEd->setText(row.kind);
        m_ui->AddressED->setText(row.address);
        m_ui->NoteED->setText(row.note);
        m_ui->IsCashOnlyChk->setChecked(row.cashOnly);
        m_ui->ToNameIDLB->setText(QString::number(id));
    }
    retranslate();
    showWindow();
    return true;
}

void TNewNameForm::showWindow()
{
    show();
    raise();
    activateWindow();
    (m_ui->NameEd->isEnabled() ? m_ui->NameEd : m_ui->TelEd1)->setFocus();
    NameEdChange();
}

void TNewNameForm::NameEdChange()
{
    if (m_mode != 'N') {
        m_ui->OkBtn->setEnabled(true);
        return;
    }
    // Typing the name of an existing account turns Save off; an empty name passes here and is
    // caught in OkBtnClick.
    m_ui->OkBtn->setEnabled(!AddressBook(m_data).nameExists(m_ui->NameEd->text()));
}

void TNewNameForm::OkBtnClick()
{
    // Save is refused even when the call does not come from the button, as long as the button is
    // off.
    if (!m_ui->OkBtn->isEnabled())
        return;
    if (m_ui->NameEd->text().trimmed().isEmpty()) {
        MsgBox::error(this, QStringLiteral("Error, Chose Name"));
        m_ui->NameEd->setFocus();
        return;
    }
    AccountRow row;
    // A new account is sent with id 0; an edit uses the id from the hidden label.
    row.id = m_mode == 'E' ? editedId() : 0;
    row.name = m_ui->NameEd->text();
    row.tel1 = m_ui->TelEd1->text();
    row.tel2 = m_ui->TelEd2->text();
    row.fax = m_ui->FaxEd->text();
    row.kind = m_ui->KindEd->text();
    row.address = m_ui->AddressED->text();
    row.note = m_ui->NoteED->text();
    row.cashOnly = m_ui->IsCashOnlyChk->isChecked();
    const AddressBook::Outcome out = AddressBook(m_data).save(row);
    if (!out.ok) {
        // The window stays open with what was typed.
        MsgBox::error(this, out.message);
        return;
    }
    // saved carries the id AddressBook reports, and it is emitted before close() emits closed.
    emit saved(out.id);
    close();
}

void TNewNameForm::CancelBtnClick()
{
    close();
}

void TNewNameForm::ChangeNameBtnClick()
{
    if (m_mode != 'E')
        return;
    const QString oldName = m_ui->NameEd->text();
    bool ok = false;
    const QString newName =
        MsgBox::inputText(this, tr(" Change Account Name"), tr("Input the New Name"),
                          QLineEdit::Normal, QString(), &ok);
    // Cancelling or leaving the input empty ends without any question.
    if (!ok || newName.isEmpty())
        return;
    const QString question = AddressBook::renameQuestion(oldName, newName);
    // The same question is asked twice: once as a yes/no and once behind the password.
    if (!MsgBox::confirm(this, question) || !ConfirmByPassword(this, question))
        return;
    const AddressBook::Outcome out = AddressBook(m_data).rename(editedId(), newName);
    if (!out.ok) {
        // A failure with an empty message ends silently.
        if (!out.message.isEmpty())
            MsgBox::error(this, out.message);
        return;
    }
    emit saved(out.id);
    close();
    // The result is shown over the parent because this window is already closed.
    MsgBox::information(parentWidget(), out.message);
}
