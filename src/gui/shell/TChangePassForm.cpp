/*
 * Changes the logged-in user's password. ChangeBtnClick reloads the user by appState().CurUID,
 * checks the old password and that the new one was typed the same twice, then writes it through
 * Users::changePassword. On success it emits passwordChanged with the uid and accepts. The fields
 * are cleared on each show, on cancel, on a mismatch and on success.
 */
#include "gui/shell/TChangePassForm.h"

#include "core/shell/AppState.h"
#include "core/shell/Users.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "ui_TChangePassForm.h"

TChangePassForm::TChangePassForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TChangePassForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    connect(m_ui->ChangeBtn, &QPushButton::clicked, this, &TChangePassForm::ChangeBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, [this] {
        clearFields();
        reject();
    });
    WindowPlace::enterSaves(this, m_ui->ChangeBtn);
}

TChangePassForm::~TChangePassForm() = default;

QString TChangePassForm::wrongPasswordMessage()
{
    return tr("Wrong Password");
}

void TChangePassForm::ChangeBtnClick()
{
    const int uid = appState().CurUID;
    // A CurUID of 0 means nobody is logged in, and this is treated like a wrong password.
    const std::optional<Users::User> user = uid != 0 ? Users::findById(m_data, uid) : std::nullopt;
    const QString newPassword = m_ui->NewPassEd->text();
    // All three failures show the same message and empty the fields.
    if (!user || newPassword != m_ui->ConfirmPassEd->text()
        || !Users::passwordMatches(*user, m_ui->OldPassEd->text())) {
        MsgBox::error(this, wrongPasswordMessage());
        clearFields();
        return;
    }
    QString error;
    // On a failed write the fields are kept, so the user can try again.
    if (!Users::changePassword(m_data, uid, newPassword, &error)) {
        MsgBox::error(this, tr("The password could not be saved:\n%1").arg(error));
        return;
    }
    clearFields();
    emit passwordChanged(uid);
    accept();
}

void TChangePassForm::clearFields()
{
    m_ui->OldPassEd->clear();
    m_ui->NewPassEd->clear();
    m_ui->ConfirmPassEd->clear();
    m_ui->OldPassEd->setFocus();
}

void TChangePassForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base show, so every opening starts empty with focus on the old password.
    clearFields();
}

void TChangePassForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
