/*
 * Shows the program's users in a grid, with the selected user's page rights and settings beside
 * it. Selecting a row runs showUser, which fills the rights list and the setting views. Ticking or
 * unticking a right runs RightsListChange, which writes the whole list for that user at once and
 * then reloads the grid. Add, edit and print only emit signals for other code to handle, while
 * delete is done here. The m_loading flag marks check changes made by the code itself, so filling
 * the list never writes rights back.
 */
#include "gui/shell/TUsersForm.h"

#include "gui/shell/MsgBox.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/UserTexts.h"
#include "gui/shell/WindowPlace.h"
#include "ui_TUsersForm.h"

#include <QListWidget>
#include <QTableWidget>

TUsersForm::TUsersForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TUsersForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The items are built before RightsListChange is connected, so this first fill cannot write
    // any rights.
    fillRights();
    connect(m_ui->UsersGrd, &QTableWidget::itemSelectionChanged, this,
            [this] { showUser(m_ui->UsersGrd->currentRow()); });
    connect(m_ui->RightsList, &QListWidget::itemChanged, this, &TUsersForm::RightsListChange);
    connect(m_ui->AddBtn, &QPushButton::clicked, this,
            [this] { emit addRequested(checkedPages()); });
    connect(m_ui->EditBtn, &QPushButton::clicked, this, [this] {
        // Does nothing unless a row is both current and selected.
        if (const std::optional<Users::User> user = currentUser())
            emit editRequested(*user, checkedPages());
    });
    connect(m_ui->DelBtn, &QPushButton::clicked, this, &TUsersForm::DelBtnClick);
    connect(m_ui->PrintPassBtn, &QPushButton::clicked, this, [this] {
        // A damaged stored password gives no barcode.
        if (const auto user = currentUser(); user && user->passwordReadable)
            emit printPasswordRequested(user->password);
    });
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TUsersForm::~TUsersForm() = default;

QString TUsersForm::deleteQuestion(const QString &name)
{
    // The user's login name is appended straight after the question text.
    return QStringLiteral("هل أنت متأكد من حذف المستخدم") + name + QStringLiteral("ـ");
}

void TUsersForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every page is ticked again on each show; reload then overwrites the ticks with the selected
    // user's rights, but with no users they stay all ticked.
    fillRights();
    reload();
}

void TUsersForm::fillRights()
{
    // Every page ticked; the about page cannot be taken away.
    m_loading = true;
    QListWidget *list = m_ui->RightsList;
    // The items are created once and reused on later calls, so their count always matches
    // Users::kPageCount.
    if (list->count() != Users::kPageCount) {
        list->clear();
        for (int i = 0; i < Users::kPageCount; ++i)
            list->addItem(new QListWidgetItem(list));
    }
    for (int i = 0; i < Users::kPageCount; ++i) {
        QListWidgetItem *item = list->item(i);
        // Empty flags disable the item, so the about page stays ticked and cannot be changed.
        item->setFlags(i == Users::kAboutPage ? Qt::ItemFlags()
                                              : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    captionRights();
    m_loading = false;
}

void TUsersForm::captionRights()
{
    // The old value is restored rather than cleared, so a call from fillRights keeps m_loading
    // true until fillRights ends. setText raises itemChanged, which would otherwise be saved as a
    // user's edit.
    const bool loading = m_loading;
    m_loading = true;
    for (int i = 0; i < m_ui->RightsList->count(); ++i)
        m_ui->RightsList->item(i)->setText(UserTexts::plainCaption(StorePages::caption(i)));
    m_loading = loading;
}

void TUsersForm::reload(int selectUid)
{
    QTableWidget *grid = m_ui->UsersGrd;
    const int previousRow = grid->currentRow();
    // With 0 the current user is kept. A uid that matches no user, such as the -1 sent after a
    // delete, falls back to the old row position.
    if (selectUid == 0)
        if (const std::optional<Users::User> user = currentUser())
            selectUid = user->UID;

    m_users = Users::all(m_data);
    // Keeps selectRow from running showUser on a half-built grid; showUser is called once at the
    // end.
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(int(m_users.size()));
    int row = -1;
    for (int i = 0; i < m_users.size(); ++i) {
        const Users::User &user = m_users.at(i);
        grid->setItem(i, 0, new QTableWidgetItem(user.UName));
        grid->setItem(i, 1,
                      new QTableWidgetItem(UserTexts::yesNo(user.UKind == Users::Administrator)));
        if (user.UID == selectUid)
            row = i;
    }
    // Example: row 4 was current, and a delete left 3 users, so clamp(4, 0, 2) selects row 2. With
    // no current row (-1), row 0 is chosen.
    if (row < 0 && !m_users.isEmpty())
        row = std::clamp(previousRow, 0, int(m_users.size()) - 1);
    if (row >= 0)
        grid->selectRow(row);
    showUser(row);
}

std::optional<Users::User> TUsersForm::currentUser() const
{
    const int row = m_ui->UsersGrd->currentRow();
    // A current row whose first cell is not selected counts as no user.
    if (row < 0 || row >= m_users.size() || !m_ui->UsersGrd->item(row, 0)
        || !m_ui->UsersGrd->item(row, 0)->isSelected())
        return std::nullopt;
    return m_users.at(row);
}

void TUsersForm::selectUser(int uid)
{
    // An uid not in the list leaves the selection as it was.
    for (int i = 0; i < m_users.size(); ++i)
        if (m_users.at(i).UID == uid)
            m_ui->UsersGrd->selectRow(i);
}

QVector<bool> TUsersForm::checkedPages() const
{
    QVector<bool> pages(Users::kPageCount, false);
    // Pages past the list's length stay false.
    for (int i = 0; i < Users::kPageCount && i < m_ui->RightsList->count(); ++i)
        pages[i] = m_ui->RightsList->item(i)->checkState() == Qt::Checked;
    return pages;
}

void TUsersForm::showUser(int row)
{
    // With no valid row, the buttons are disabled and the views are cleared.
    const bool valid = row >= 0 && row < m_users.size();
    m_ui->EditBtn->setEnabled(valid);
    m_ui->DelBtn->setEnabled(valid);
    m_ui->PrintPassBtn->setEnabled(valid);
    if (!valid) {
        m_ui->ANameLB->clear();
        m_ui->KindView->clear();
        m_ui->LangView->clear();
        m_ui->KbBarcodeView->clear();
        m_ui->TabShowView->clear();
        m_ui->QkbView->setChecked(false);
        m_ui->CouponView->setChecked(false);
        return;
    }
    const Users::User &user = m_users.at(row);
    const bool admin = user.UKind == Users::Administrator;
    const bool pos = user.UKind == Users::PointOfSale;

    // An administrator has every page, a point-of-sale user the sale page
    // only; neither list can be changed.
    QVector<bool> pages = Users::parseRights(user.options);
    // The rights stored for administrators and point-of-sale users are ignored here; fill keeps
    // the size that parseRights returned.
    if (admin)
        pages.fill(true);
    else if (pos)
        for (int i = 0; i < pages.size(); ++i)
            pages[i] = i == Users::kPosPage;
    // Stops the setCheckState calls below from being saved as edits.
    m_loading = true;
    for (int i = 0; i < Users::kPageCount && i < m_ui->RightsList->count(); ++i) {
        QListWidgetItem *item = m_ui->RightsList->item(i);
        const bool locked = admin || pos || i == Users::kAboutPage;
        item->setFlags(locked ? Qt::ItemFlags() : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // value(i) gives false for a page past the parsed list.
        item->setCheckState(pages.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    m_loading = false;

    m_ui->ANameLB->setText(user.AName);
    m_ui->KindView->setText(UserTexts::caption(UserTexts::kinds(), user.UKind));
    m_ui->LangView->setText(UserTexts::caption(UserTexts::languages(), user.Lang));
    m_ui->KbBarcodeView->setText(UserTexts::caption(UserTexts::inputs(), user.KbBarcode));
    // Point-of-sale users always show the sixth style caption, "None", whatever TabShow holds.
    m_ui->TabShowView->setText(UserTexts::caption(UserTexts::pageStyles(), pos ? 5 : user.TabShow));
    m_ui->QkbView->setChecked(user.Qkb);
    m_ui->CouponView->setChecked(user.Coupon);
}

void TUsersForm::RightsListChange(QListWidgetItem *item)
{
    Q_UNUSED(item)
    if (m_loading)
        return;
    const std::optional<Users::User> user = currentUser();
    if (!user)
        return;
    QString error;
    // All ticked pages are written together with the user's kind, not just the item that changed.
    if (!Users::setRights(m_data, user->UID, Users::buildRights(checkedPages(), user->UKind),
                          &error))
        MsgBox::error(this, tr("The rights could not be saved:\n%1").arg(error));
    // Runs on success and on failure, so the checks show what was stored, with the same user
    // selected.
    reload(user->UID);
}

void TUsersForm::DelBtnClick()
{
    const std::optional<Users::User> user = currentUser();
    // The question defaults to No.
    if (!user || !MsgBox::confirm(this, deleteQuestion(user->UName), QMessageBox::No))
        return;
    QString error;
    if (!Users::remove(m_data, user->UID, &error))
        MsgBox::error(this, tr("The user could not be deleted:\n%1").arg(error));
    // Reloads even when the delete failed.
    reload(-1);
}

void TUsersForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        captionRights();
        // Rebuilds the translated captions and setting texts for the current row.
        showUser(m_ui->UsersGrd->currentRow());
    }
    QDialog::changeEvent(event);
}
