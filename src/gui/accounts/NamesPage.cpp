/*
 * Shows the address book accounts in a table that reload() fills from AddressBook::list, using the
 * search box text. Each account's id is kept in the first cell's UserRole data. The current row
 * drives the rest of the page: currentId() reads that id, the hidden id edit mirrors it, and
 * whether the edit is empty enables the edit, delete, pay, credit and cheque buttons. The entry
 * form's saved signal reloads the list on the saved id. Delete asks twice, removes the account
 * through AddressBook and reselects the nearest row.
 */
#include "gui/accounts/NamesPage.h"

#include "core/accounts/AddressBook.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/Guard.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/YearGuard.h"

#include "gui/accounts/NamesPanels.h"
#include "ui_NamesPage.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {
// The order is name, tel1, tel2, fax, address, kind, note, cash-only. Both the widths array and
// the cells array in reload depend on it.
constexpr int kColumns = 8;
} // namespace

NamesPage::NamesPage(TDataFormSQL &dataModule, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::NamesPage>())
{
    m_ui->setupUi(this);
    m_form = new TNewNameForm(dataModule, this);
    QTableWidget *grid = m_ui->AddressGrd;
    QLineEdit *search = m_ui->SearchBar->searchBox();
    NamesActionBar *actions = m_ui->ActionBar;
    // Lets eventFilter see the search box gain focus and switch the keyboard layout.
    search->installEventFilter(this);

    grid->horizontalHeader()->setSectionsMovable(false);
    const int widths[kColumns] = {220, 100, 100, 100, 160, 80, 160, 60};
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("AddressGrd"));

    const std::array<QToolButton *, 4> nav = actions->navigator();
    NavigatorHints::attach(nav);
    // Prior and next work from the current row and rely on moveTo's range check. On row 0, prior
    // asks for -1 and nothing happens. With no current row (-1), next goes to row 0.
    connect(nav[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(nav[1], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->AddressGrd->currentRow() - 1); });
    connect(nav[2], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->AddressGrd->currentRow() + 1); });
    connect(nav[3], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->AddressGrd->rowCount() - 1); });

    connect(search, &QLineEdit::textChanged, this, &NamesPage::AddressEdChange);
    connect(actions->newButton(), &QPushButton::clicked, this, &NamesPage::NewNameBtnClick);
    connect(actions->editButton(), &QPushButton::clicked, this, &NamesPage::EditNameBtnClick);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &NamesPage::DelNameBtnClick);
    // Pay, credit and cheque act only when a row with a positive id is current, and they pass a
    // fixed About text.
    connect(actions->payButton(), &QPushButton::clicked, this, [this] {
        if (currentId() > 0)
            emit voucherRequested(Vouchers::Kind::Payment, currentId(),
                                  QStringLiteral("From Name"));
    });
    connect(actions->creditButton(), &QPushButton::clicked, this, [this] {
        if (currentId() > 0)
            emit voucherRequested(Vouchers::Kind::Receipt, currentId(),
                                  QStringLiteral("From Names"));
    });
    connect(actions->chequeButton(), &QPushButton::clicked, this, [this] {
        if (currentId() > 0)
            emit chequeRequested(currentName(), QStringLiteral("0.00"));
    });
    GridPrinting::connectPrint(
        actions->printButton(), [this] { return m_ui->AddressGrd; }, true, false,
        GridPrinting::Texts::namesAccounts);
    GridPrinting::connectCopy(actions->excelButton(), [this] { return m_ui->AddressGrd; });
    // Double-click edits only while the edit button is enabled, that is, while the id edit holds a
    // number.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_ui->ActionBar->editButton()->isEnabled())
            EditNameBtnClick();
    });
    // Writing the id edit fires its textChanged, which runs NamesIdEdChange and updates the
    // buttons.
    connect(grid, &QTableWidget::currentCellChanged, this, [this] {
        m_ui->SearchBar->idEdit()->setText(currentId() > 0 ? QString::number(currentId())
                                                           : QString());
    });
    connect(m_ui->SearchBar->idEdit(), &QLineEdit::textChanged, this, &NamesPage::NamesIdEdChange);
    connect(m_form, &TNewNameForm::saved, this, [this](int id) {
        reload(id);
        emit accountsChanged();
    });
    reload();
    // Called directly so the buttons match the id edit even when reload left its text unchanged
    // (for example, empty on an empty list).
    NamesIdEdChange();
}

NamesPage::~NamesPage() = default;

void NamesPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // reload rewrites every cell, including the shown cash-only value, and keeps the current
        // account selected.
        reload(currentId());
    }
    QWidget::changeEvent(event);
}

bool NamesPage::eventFilter(QObject *watched, QEvent *event)
{
    // Names are typed in the layout the options ask for.
    if (watched == m_ui->SearchBar->searchBox() && event->type() == QEvent::FocusIn)
        KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngSale)) ? 0 : 1);
    return QWidget::eventFilter(watched, event);
}

void NamesPage::enterPage()
{
    m_ui->AddressGrd->setFocus();
    // Blocking the box keeps the clear from running AddressEdChange, so the list is read once, by
    // the reload below.
    const QSignalBlocker block(m_ui->SearchBar->searchBox());
    m_ui->SearchBar->searchBox()->clear();
    reload();
    m_ui->SearchBar->searchBox()->setFocus();
}

void NamesPage::reload(int selectId)
{
    bool ok = false;
    const std::vector<AccountRow> rows =
        AddressBook(m_data).list(m_ui->SearchBar->searchBox()->text(), &ok);
    // Without the block, currentCellChanged would fire while cells are rebuilt; the id edit is set
    // once at the end instead.
    const QSignalBlocker block(m_ui->AddressGrd);
    m_ui->AddressGrd->clearContents();
    m_ui->AddressGrd->setRowCount(int(rows.size()));
    // The first row is the default, and a row whose id matches selectId replaces it. Example:
    // selectId 7 found at row 3 selects row 3; not found selects row 0; an empty list selects
    // nothing.
    int selectRow = rows.empty() ? -1 : 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const AccountRow &r = rows[size_t(i)];
        const QString cells[kColumns] = {
            r.name,    r.tel1, r.tel2, r.fax,
            r.address, r.kind, r.note, GridLayoutStore::shownBool(r.cashOnly)};
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c == 0)
                item->setData(Qt::UserRole, r.id);
            m_ui->AddressGrd->setItem(i, c, item);
        }
        if (r.id == selectId)
            selectRow = i;
    }
    if (selectRow >= 0)
        m_ui->AddressGrd->setCurrentCell(selectRow, 0);
    m_ui->SearchBar->idEdit()->setText(currentId() > 0 ? QString::number(currentId()) : QString());
    for (QToolButton *b : m_ui->ActionBar->navigator())
        b->setEnabled(m_ui->AddressGrd->rowCount() > 0);
}

int NamesPage::currentId() const
{
    const int row = m_ui->AddressGrd->currentRow();
    // 0 means no account. Callers treat any id of 0 or below as "nothing selected".
    if (row < 0 || !m_ui->AddressGrd->item(row, 0))
        return 0;
    return m_ui->AddressGrd->item(row, 0)->data(Qt::UserRole).toInt();
}

QString NamesPage::currentName() const
{
    const int row = m_ui->AddressGrd->currentRow();
    return row >= 0 && m_ui->AddressGrd->item(row, 0) ? m_ui->AddressGrd->item(row, 0)->text()
                                                      : QString();
}

void NamesPage::selectId(int id)
{
    // Scans every row and relies on reload putting an item in column 0 of each row.
    for (int i = 0; i < m_ui->AddressGrd->rowCount(); ++i)
        if (m_ui->AddressGrd->item(i, 0)->data(Qt::UserRole).toInt() == id)
            moveTo(i);
}

void NamesPage::moveTo(int row)
{
    // Out-of-range rows are ignored, so navigating past either end does nothing.
    if (row < 0 || row >= m_ui->AddressGrd->rowCount())
        return;
    m_ui->AddressGrd->setCurrentCell(row, 0);
}

void NamesPage::NamesIdEdChange()
{
    NamesActionBar *actions = m_ui->ActionBar;
    const bool has = !m_ui->SearchBar->idEdit()->text().isEmpty();
    actions->editButton()->setEnabled(has);
    actions->deleteButton()->setEnabled(has);
    actions->payButton()->setEnabled(has);
    actions->creditButton()->setEnabled(has);
    actions->chequeButton()->setEnabled(has);
}

void NamesPage::AddressEdChange()
{
    reload(currentId());
}

void NamesPage::NewNameBtnClick()
{
    m_form->open('N');
}

void NamesPage::EditNameBtnClick()
{
    const int id = currentId();
    if (id > 0)
        m_form->open('E', id);
}

void NamesPage::DelNameBtnClick()
{
    const int id = currentId();
    if (id <= 0 || ShowCurYearErrorIfPast(this))
        return;
    // Kept before the reload so the selection can return to about the same place.
    const int position = m_ui->AddressGrd->currentRow();
    const QString question = AddressBook::deleteQuestion(currentName());
    // Both the plain confirmation and the password confirmation must succeed before anything is
    // removed.
    if (!MsgBox::confirm(this, question) || !ConfirmByPassword(this, question))
        return;
    const AddressBook::Outcome out = AddressBook(m_data).remove(id);
    if (!out.ok) {
        MsgBox::error(this, out.message);
        // The list is read again and stays on the account that failed to delete.
        reload(id);
        return;
    }
    reload();
    // After deleting row 4 of 5, four rows remain and min(4, 3) selects the new last row. Deleting
    // the only row gives min(0, -1) = -1, which moveTo ignores.
    moveTo(std::min(position, m_ui->AddressGrd->rowCount() - 1));
    emit accountsChanged();
}

NamesPage *installAddressBookPage(TStoreForm &window)
{
    QWidget *page = window.page(StorePages::Names);
    // Reuses the page's box layout when it has one; otherwise it adds a vertical layout with no
    // margins.
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *names = new NamesPage(window.data(), page);
    layout->addWidget(names);
    // Entering the names page runs enterPage, which reads the list again.
    window.setPageWork(StorePages::Names, [names] { names->enterPage(); });
    QObject::connect(names, &NamesPage::voucherRequested, &window.session(), &Session::openVoucher);
    return names;
}
