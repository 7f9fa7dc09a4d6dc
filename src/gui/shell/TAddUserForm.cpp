/*
 * A dialog that adds or edits one user. openNew and openEdit go through prepare, which copies the
 * user, fills the account list from the address book and checks the radio groups that were built
 * at construction from UserTexts' lists. SaveBtnClick checks the entries, builds a Users::User
 * from m_user plus the form, saves it and accepts. done emits closed after any close of a shown
 * dialog; on a save this comes after saved. prepare resets savedUid, and only a successful save
 * sets it.
 */
#include "gui/shell/TAddUserForm.h"

#include "core/accounts/AddressBook.h"
#include "core/data/TDataFormSQL.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/UserTexts.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearGuard.h"
#include "ui_TAddUserForm.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int kNoneStyle = 5;

// An id that no button has, such as a stored value beyond the list, falls back to id 0. If id 0 is
// missing too, nothing changes.
void check(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
    else if (QAbstractButton *first = group->button(0))
        first->setChecked(true);
}

} // namespace

TAddUserForm::TAddUserForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TAddUserForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // Each group gets one radio button per text in its list, with ids from 0, so stored values
    // index the lists directly.
    m_kind = addChoices(m_ui->UKindRG, QStringLiteral("UKind"), int(UserTexts::kinds().size()));
    m_lang = addChoices(m_ui->LangRG, QStringLiteral("Lang"), int(UserTexts::languages().size()));
    m_input =
        addChoices(m_ui->KbBarcodeRG, QStringLiteral("KbBarcode"), int(UserTexts::inputs().size()));
    m_style =
        addChoices(m_ui->TabShowRG, QStringLiteral("TabShow"), int(UserTexts::pageStyles().size()));
    retranslate();

    // Only the button turned on counts, so the old kind being switched off never reaches
    // kindChanged.
    connect(m_kind, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            kindChanged(id);
    });
    connect(m_ui->ChangePassChk, &QCheckBox::toggled, m_ui->PassEd, &QWidget::setEnabled);
    connect(m_ui->ChangePassChk, &QCheckBox::toggled, m_ui->Pass2Ed, &QWidget::setEnabled);
    connect(m_ui->AddNameBtn, &QPushButton::clicked, this, &TAddUserForm::AddNameBtnClick);
    connect(m_ui->SaveBtn, &QPushButton::clicked, this, &TAddUserForm::SaveBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    WindowPlace::enterSaves(this, m_ui->SaveBtn);
}

TAddUserForm::~TAddUserForm() = default;

QString TAddUserForm::nameTakenMessage()
{
    return QStringLiteral("اسم المستخدم موجود مسبقاً");
}

QString TAddUserForm::badDataMessage()
{
    return QStringLiteral("خطأ في البيانات المدخلة");
}

QButtonGroup *TAddUserForm::addChoices(QGroupBox *box, const QString &prefix, int count)
{
    // The group is a child of the box and is deleted with it. The box must already have a layout
    // in the form, since the buttons are added to it.
    auto *group = new QButtonGroup(box);
    group->setObjectName(prefix + QStringLiteral("Group"));
    for (int i = 0; i < count; ++i) {
        auto *radio = new QRadioButton(box);
        radio->setObjectName(prefix + QString::number(i));
        box->layout()->addWidget(radio);
        group->addButton(radio, i);
    }
    return group;
}

void TAddUserForm::retranslate()
{
    m_ui->retranslateUi(this);
    // Set after retranslateUi, which would otherwise put back the form's own title.
    setWindowTitle(m_new ? tr("Add New User") : tr("Edit User"));
    const auto caption = [](QButtonGroup *group, const QStringList &texts) {
        for (int i = 0; i < texts.size(); ++i)
            if (QAbstractButton *button = group->button(i))
                button->setText(texts.at(i));
    };
    caption(m_kind, UserTexts::kinds());
    caption(m_lang, UserTexts::languages());
    caption(m_input, UserTexts::inputs());
    caption(m_style, UserTexts::pageStyles());
}

int TAddUserForm::kind() const
{
    // checkedId is -1 when no button is checked; that case reads as Normal.
    return m_kind->checkedId() < 0 ? int(Users::Normal) : m_kind->checkedId();
}

void TAddUserForm::openNew(const QVector<bool> &rights, bool firstAdministrator)
{
    Users::User user;
    // A new user starts as administrator; for a first administrator the kind group is disabled, so
    // it stays that way.
    user.UKind = Users::Administrator;
    m_rights = rights;
    prepare(user, true);
    m_ui->UKindRG->setEnabled(!firstAdministrator);
    show();
    raise();
    activateWindow();
    m_ui->UserCB->setFocus();
}

void TAddUserForm::openEdit(const Users::User &user, const QVector<bool> &rights)
{
    m_rights = rights;
    prepare(user, false);
    m_ui->UKindRG->setEnabled(true);
    show();
    raise();
    activateWindow();
}

void TAddUserForm::prepare(const Users::User &user, bool isNew)
{
    m_user = user;
    m_new = isNew;
    // Shorter rights are padded with false, and longer ones are cut to kPageCount.
    m_rights.resize(Users::kPageCount);
    m_savedUid = 0;
    setWindowTitle(m_new ? tr("Add New User") : tr("Edit User"));

    fillAccounts(user.EID, user.AName);
    m_ui->UNameEd->setText(user.UName);
    m_ui->UserCB->setEnabled(isNew);
    m_ui->AddNameBtn->setEnabled(isNew);
    m_ui->UNameEd->setEnabled(isNew);
    m_ui->NoChangeLB->setVisible(!isNew);

    check(m_kind, user.UKind);
    check(m_lang, user.Lang);
    check(m_input, user.KbBarcode);
    check(m_style, user.TabShow);
    m_ui->QkbChk->setChecked(user.Qkb);
    m_ui->CouponChk->setChecked(user.Coupon);
    // Called directly because checking a button that is already checked emits no idToggled, yet
    // QkbChk and the page style must match the kind.
    kindChanged(kind());

    m_ui->ChangePassChk->setChecked(isNew);
    m_ui->PassEd->setEnabled(isNew);
    m_ui->Pass2Ed->setEnabled(isNew);
    m_ui->PassEd->clear();
    m_ui->Pass2Ed->clear();
}

void TAddUserForm::fillAccounts(int selectId, const QString &fallbackName)
{
    QComboBox *box = m_ui->UserCB;
    box->clear();
    bool ok = false;
    // The system accounts (1 to 3) are nobody's; the book does not list them.
    AddressBook book(m_data);
    for (const AccountRow &row : book.list(QString(), &ok))
        box->addItem(row.name, row.id);
    if (!ok)
        MsgBox::error(this, tr("The accounts could not be read:\n%1").arg(book.lastError()));
    // When the book does not list the user's account, it is added under fallbackName so the
    // current choice still shows.
    if (selectId > 0 && box->findData(selectId) < 0)
        box->addItem(fallbackName, selectId);
    // With no id, nothing is selected, so a new user cannot be saved (eid stays 0) until an
    // account is picked.
    box->setCurrentIndex(selectId > 0 ? box->findData(selectId) : -1);
}

void TAddUserForm::kindChanged(int kind)
{
    const bool pos = kind == Users::PointOfSale;
    m_ui->QkbChk->setVisible(pos);
    // A point-of-sale user is forced to the kNoneStyle id with the group locked. If no button has
    // that id, check falls back to id 0. Other kinds unlock the group and keep whatever is
    // checked.
    if (pos)
        check(m_style, kNoneStyle);
    m_ui->TabShowRG->setEnabled(!pos);
}

void TAddUserForm::AddNameBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    bool ok = false;
    const QString name = MsgBox::inputText(this, QStringLiteral("اسم جديد"),
                                           QStringLiteral("أدخل اسماً جديداً(حساب)ـ"),
                                           QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // Cancel, or a name that is blank after trimming, leaves the list as it is.
    if (!ok || name.isEmpty())
        return;
    AddressBook book(m_data);
    const AddressBook::Outcome added = book.addName(name);
    if (!added.ok) {
        MsgBox::error(this, tr("The account could not be added:\n%1").arg(book.lastError()));
        return;
    }
    // Reloads the list and selects the new account by the id the book returned.
    fillAccounts(added.id, name);
}

void TAddUserForm::SaveBtnClick()
{
    // Users and accounts of a past year stay as they are.
    if (ShowCurYearErrorIfPast(this))
        return;
    const QString loginName = m_ui->UNameEd->text();
    // Only new users are checked, because the login name editor is disabled when editing.
    if (m_new && Users::loginNameTaken(m_data, loginName)) {
        MsgBox::error(this, nameTakenMessage());
        return;
    }
    const bool setPassword = m_ui->ChangePassChk->isChecked();
    const QString password = m_ui->PassEd->text();
    const int eid = m_ui->UserCB->currentData().toInt();
    // With ChangePassChk off, the password editors are ignored, and setPassword tells save not to
    // write the password.
    const bool passwordOk =
        !setPassword || (!password.isEmpty() && password == m_ui->Pass2Ed->text());
    if (!passwordOk || loginName.trimmed().isEmpty() || eid <= 0) {
        MsgBox::error(this, badDataMessage());
        return;
    }

    Users::User user = m_user;
    user.EID = eid;
    user.AName = m_ui->UserCB->currentText();
    user.UName = loginName;
    user.UKind = kind();
    // Maps an unchecked group (-1) to 0.
    user.Lang = std::max(0, m_lang->checkedId());
    user.KbBarcode = std::max(0, m_input->checkedId());
    user.TabShow = std::max(0, m_style->checkedId());
    // Qkb is kept only for point-of-sale users; other kinds always save it as false.
    user.Qkb = user.UKind == Users::PointOfSale && m_ui->QkbChk->isChecked();
    user.Coupon = m_ui->CouponChk->isChecked();
    user.password = password;
    user.options = Users::buildRights(m_rights, user.UKind);

    QString error;
    const int uid = Users::save(m_data, user, setPassword, &error);
    // A uid of 0 means the save failed; the dialog stays open with its entries.
    if (uid == 0) {
        MsgBox::error(this, tr("The user could not be saved:\n%1").arg(error));
        return;
    }
    m_savedUid = uid;
    m_ui->PassEd->clear();
    m_ui->Pass2Ed->clear();
    emit saved(uid);
    accept();
}

void TAddUserForm::done(int result)
{
    // Read before QDialog::done hides the window, so closed is emitted only when a shown dialog
    // closes.
    const bool wasShown = isVisible();
    QDialog::done(result);
    if (wasShown)
        emit closed();
}

void TAddUserForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
