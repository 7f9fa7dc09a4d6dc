/*
 * Lists opening balances in a six-column table read through OpeningBalances::list. The entry's id
 * is kept in the number cell's UserRole data and its account's id in UserRole + 1. New and edit
 * open the entry form and remember which entry to reselect. The form's saved signal reloads the
 * list and tells the session that vouchers changed, and so does a successful delete. Pay and
 * credit open a voucher for the row's account. installOpeningBalancesPage puts this page and the
 * opening cash page into the opening entries tabs and sets the page work that refreshes them.
 */
#include "gui/accounts/OpeningBalancesPage.h"

#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/shell/Options.h"
#include "gui/accounts/OpeningCashPage.h"
#include "gui/accounts/TNewOldDeptForm.h"
#include "gui/items/OpeningStockPage.h"
#include "gui/items/StockInstall.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include "ui_OpeningBalancesPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// kColumns comes last, so it equals the column count, 6.
enum Column { ColNo, ColName, ColAbout, ColDebit, ColCredit, ColDate, kColumns };

// The print heading, the same in both languages.
const QString kPrintHeading = QStringLiteral("Opening Balances الذمم القديمة");

// Numeric cells are right-aligned. setItem passes the new item to the grid.
QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

OpeningBalancesPage::OpeningBalancesPage(TDataFormSQL &dataModule, Session &session,
                                         QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::OpeningBalancesPage>())
{
    m_ui->setupUi(this);
    m_form = new TNewOldDeptForm(dataModule, session, this);
    QTableWidget *grid = m_ui->OldGrd;
    grid->horizontalHeader()->setSectionsMovable(false);
    // One default width per Column value, in enum order.
    const int widths[kColumns] = {50, 220, 220, 100, 100, 90};
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("OldGrd"));

    const std::array<QToolButton *, 4> nav = {m_ui->OldNavFirst, m_ui->OldNavPrior,
                                              m_ui->OldNavNext, m_ui->OldNavLast};
    NavigatorHints::attach(nav);
    // Same navigation as the names page: prior and next rely on moveTo ignoring rows outside the
    // list.
    connect(nav[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(nav[1], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->OldGrd->currentRow() - 1); });
    connect(nav[2], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->OldGrd->currentRow() + 1); });
    connect(nav[3], &QToolButton::clicked, this, [this] { moveTo(m_ui->OldGrd->rowCount() - 1); });

    connect(m_ui->NewOldBtn, &QPushButton::clicked, this, &OpeningBalancesPage::NewOldBtnClick);
    connect(m_ui->EditOldBtn, &QPushButton::clicked, this, &OpeningBalancesPage::EditOldBtnClick);
    connect(m_ui->DelOldBtn, &QPushButton::clicked, this, &OpeningBalancesPage::DelOldBtnClick);
    connect(m_ui->OldPayBtn, &QPushButton::clicked, this, &OpeningBalancesPage::OldPayBtnClick);
    connect(m_ui->OldCrdBtn, &QPushButton::clicked, this, &OpeningBalancesPage::OldCrdBtnClick);
    GridPrinting::connectPrint(
        m_ui->PrintOldBtn, [this] { return m_ui->OldGrd; }, true, false,
        [] { return kPrintHeading; });
    GridPrinting::connectCopy(
        m_ui->ToExcelOldBtn, [this] { return m_ui->OldGrd; },
        QStringLiteral("use Ex button for the other table"));
    // No enable check is needed: EditOldBtnClick itself ignores a row without a positive id.
    connect(grid, &QTableWidget::cellDoubleClicked, this, &OpeningBalancesPage::EditOldBtnClick);
    connect(m_form, &TNewOldDeptForm::saved, this, &OpeningBalancesPage::saved);
    // The column titles follow the options (the Arabic debit/credit words).
    connect(&session, &Session::optionsApplied, this, &OpeningBalancesPage::titleColumns);
    titleColumns();
}

OpeningBalancesPage::~OpeningBalancesPage() = default;

QString OpeningBalancesPage::tabTitle()
{
    return tr("Opening Balances");
}

void OpeningBalancesPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        titleColumns();
        // The tab text lives outside the page, so the installer listens for retitled to update it.
        emit retitled();
    }
    QWidget::changeEvent(event);
}

void OpeningBalancesPage::titleColumns()
{
    QString debit = tr("Debit");
    QString credit = tr("Credit");
    // The Arabic words for debit and credit may say who owes whom.
    if (m_session.isArabic() && options().isOn(QString::fromLatin1(OptKey::MoreDebitDetail))) {
        debit += QStringLiteral("/ عليه");
        credit += QStringLiteral("/ له");
    }
    // Expects the header items to exist already, as set up by the form.
    m_ui->OldGrd->horizontalHeaderItem(ColDebit)->setText(debit);
    m_ui->OldGrd->horizontalHeaderItem(ColCredit)->setText(credit);
}

void OpeningBalancesPage::enterPage()
{
    // Reading again on entry keeps the current entry selected.
    reload(currentId());
    m_ui->OldGrd->setFocus();
}

void OpeningBalancesPage::reload(int selectId)
{
    bool ok = false;
    OpeningBalances balances(m_data);
    const std::vector<OpeningBalanceRow> rows = balances.list(&ok);
    // On failure the error is shown, but the grid is still filled with whatever rows came back.
    if (!ok)
        MsgBox::error(this,
                      QCoreApplication::translate("OpeningBalances", "Error ") + u'\n'
                          + balances.lastError());
    const int decimals = Money::decimals();
    // Zero or negative amounts show as blank. An entry with debit 150 and credit 0 fills only the
    // debit cell.
    const auto amount = [decimals](double v) {
        return v > 0 ? Money::display(v, decimals) : QString();
    };
    QTableWidget *grid = m_ui->OldGrd;
    // Keeps the grid quiet while it is rebuilt.
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    // The first row is the default, and a row whose id matches selectId replaces it; an empty list
    // selects nothing.
    int selectRow = rows.empty() ? -1 : 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const OpeningBalanceRow &r = rows[size_t(i)];
        QTableWidgetItem *no = cell(QString::number(r.number), true);
        no->setData(Qt::UserRole, r.id);
        no->setData(Qt::UserRole + 1, r.accountId);
        grid->setItem(i, ColNo, no);
        grid->setItem(i, ColName, cell(r.accountName));
        grid->setItem(i, ColAbout, cell(r.about));
        grid->setItem(i, ColDebit, cell(amount(r.debit), true));
        grid->setItem(i, ColCredit, cell(amount(r.credit), true));
        grid->setItem(i, ColDate, cell(r.date.toString(QStringLiteral("dd/MM/yyyy"))));
        if (r.id == selectId)
            selectRow = i;
    }
    if (selectRow >= 0)
        grid->setCurrentCell(selectRow, ColNo);
    // The navigator is usable only when there are rows.
    for (QToolButton *b :
         {m_ui->OldNavFirst, m_ui->OldNavPrior, m_ui->OldNavNext, m_ui->OldNavLast})
        b->setEnabled(grid->rowCount() > 0);
}

int OpeningBalancesPage::currentId() const
{
    const int row = m_ui->OldGrd->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_ui->OldGrd->item(row, ColNo) : nullptr;
    // 0 when no row is current or the cell is missing; the buttons treat 0 as nothing selected.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int OpeningBalancesPage::currentAccountId() const
{
    const int row = m_ui->OldGrd->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_ui->OldGrd->item(row, ColNo) : nullptr;
    return item ? item->data(Qt::UserRole + 1).toInt() : 0;
}

void OpeningBalancesPage::selectId(int id)
{
    for (int i = 0; i < m_ui->OldGrd->rowCount(); ++i)
        if (m_ui->OldGrd->item(i, ColNo)->data(Qt::UserRole).toInt() == id)
            moveTo(i);
}

void OpeningBalancesPage::moveTo(int row)
{
    if (row < 0 || row >= m_ui->OldGrd->rowCount())
        return;
    m_ui->OldGrd->setCurrentCell(row, ColNo);
}

void OpeningBalancesPage::NewOldBtnClick()
{
    // Remembers the current entry, so saving a new one returns to it. Example: with entry 5
    // current, a new entry saved as 12 reloads on 5; with no row current, m_positionId is 0 and
    // the list selects 12.
    m_positionId = currentId();
    m_form->open();
}

void OpeningBalancesPage::EditOldBtnClick()
{
    const int id = currentId();
    if (id <= 0)
        return;
    m_positionId = id;
    m_form->open(id);
}

void OpeningBalancesPage::saved(int id)
{
    // m_positionId wins when positive; otherwise the id the form saved is selected.
    reload(m_positionId > 0 ? m_positionId : id);
    m_session.notifyVouchersChanged();
}

void OpeningBalancesPage::DelOldBtnClick()
{
    const int id = currentId();
    if (id <= 0)
        return;
    const int row = m_ui->OldGrd->currentRow();
    // The question is built from the shown number and account name of the current row.
    const QString question = OpeningBalances::deleteQuestion(
        m_ui->OldGrd->item(row, ColNo)->text().toInt(), m_ui->OldGrd->item(row, ColName)->text());
    if (!MsgBox::confirm(this, question) || !m_session.confirmByPassword(this, question))
        return;
    OpeningBalances balances(m_data);
    const OpeningBalances::Outcome out = balances.remove(id);
    if (!out.ok) {
        QString message = out.message;
        // The store's own error text is added below the outcome message when there is one.
        if (!balances.lastError().isEmpty())
            message += u'\n' + balances.lastError();
        MsgBox::error(this, message);
        reload(id);
        return;
    }
    reload();
    // Same reselection as the names page: the row at the old position, or the new last row, or
    // none when the list is empty.
    moveTo(std::min(row, m_ui->OldGrd->rowCount() - 1));
    m_session.notifyVouchersChanged();
}

void OpeningBalancesPage::OldPayBtnClick()
{
    // Acts only when the row carries a positive account id.
    if (const int account = currentAccountId(); account > 0)
        m_session.openVoucher(Vouchers::Kind::Payment, account, QString());
}

void OpeningBalancesPage::OldCrdBtnClick()
{
    if (const int account = currentAccountId(); account > 0)
        m_session.openVoucher(Vouchers::Kind::Receipt, account, QString());
}

void installOpeningBalancesPage(TStoreForm &window)
{
    QTabWidget *tabs = openingEntriesTabs(window);
    // Without the opening entries tabs, neither page is installed.
    if (!tabs)
        return;
    Session &session = window.session();
    // Created without a parent; adding them to the tab widget reparents them.
    auto *balances = new OpeningBalancesPage(window.data(), session);
    auto *cash = new OpeningCashPage(window.data(), session);
    // Opening balances first, the opening stock (when there) second, the
    // capital and opening cash last.
    tabs->insertTab(0, balances, OpeningBalancesPage::tabTitle());
    tabs->addTab(cash, OpeningCashPage::tabTitle());
    QObject::connect(balances, &OpeningBalancesPage::retitled, tabs, [tabs, balances] {
        // Looks the tab up by widget, because inserting at 0 shifts the other tabs' indexes.
        tabs->setTabText(tabs->indexOf(balances), OpeningBalancesPage::tabTitle());
    });
    QObject::connect(cash, &OpeningCashPage::retitled, tabs, [tabs, cash] {
        tabs->setTabText(tabs->indexOf(cash), OpeningCashPage::tabTitle());
    });
    // Entering the page shows the balances tab, reads the balances again, refreshes the cash page
    // and enters every opening stock tab found.
    window.setPageWork(StorePages::Old, [tabs, balances, cash] {
        tabs->setCurrentWidget(balances);
        balances->enterPage();
        cash->refresh();
        // The opening stock is read on entering the page as before, so that
        // its tab shows the stock of the moment.
        for (int i = 0; i < tabs->count(); ++i)
            if (auto *stock = qobject_cast<OpeningStockPage *>(tabs->widget(i)))
                stock->enterPage();
    });
}
