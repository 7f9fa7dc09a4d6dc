/*
 * Builds one voucher page, for payments or for receipts, from a Designer form and three panels,
 * and keeps a table model, the detail panel and the buttons in step with the current row. Rows
 * come from Vouchers::list through reload into VoucherListModel. Any change of the current row,
 * whether by navigator, click, key or reload, refreshes the detail panel and then updateButtons.
 * Saves in the entry form, session-wide voucher changes, language changes and tab switches all end
 * in reload, which picks the row to show by voucher number rather than by position.
 * installVoucherPages creates both pages and wires them into the main window and the session's
 * shortcut opener.
 */
#include "gui/accounts/VoucherPage.h"

#include "core/accounts/AmountInWords.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/accounts/Money.h"
#include "gui/accounts/TNewPayForm.h"
#include "gui/accounts/VoucherPanels.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/StoreSessionDoors.h"
#include "gui/shell/TStoreForm.h"
#include "print/InvoicePrinting.h"
#include "print/VoucherLayout.h"

#include "ui_VoucherPage.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

// The vouchers of the list as the grid shows them.
class VoucherListModel : public QAbstractTableModel
{
public:
    // Count is not a column but the number of columns; it sizes the title array here and the width
    // array in the page constructor, so a new column goes before it.
    enum Column { No, Amount, Name, Date, About, Debit, Count };

    using QAbstractTableModel::QAbstractTableModel;

    // The whole list is replaced in one model reset, which clears the view's current index; reload
    // therefore always sets a row again afterwards. Decimals and the Arabic flag are stored
    // because data() formats amounts and dates from them each time a cell is drawn.
    void setRows(std::vector<VoucherRow> rows, int decimals, bool arabic)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_decimals = decimals;
        m_arabic = arabic;
        endResetModel();
    }
    const VoucherRow *row(int r) const
    {
        // Any row outside the list gives null, including -1 from an invalid index, so callers may
        // pass currentIndex().row() without checking it first.
        return r >= 0 && r < int(m_rows.size()) ? &m_rows[size_t(r)] : nullptr;
    }
    // Linear search by voucher number; -1 means the number is not in the filtered list, which
    // reload turns into "go to the last row".
    int rowOf(int number) const
    {
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].number == number)
                return int(i);
        return -1;
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Flat table: only the invisible root has children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : Count;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const VoucherRow *r = row(index.row());
        if (!r)
            return {};
        // Only the number and amount columns are right-aligned; for the others an empty variant
        // leaves the view's default alignment.
        if (role == Qt::TextAlignmentRole)
            return index.column() == Amount || index.column() == No
                ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                : QVariant();
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case No:
            return QString::number(r->number);
        case Amount:
            return Money::display(r->amount, m_decimals);
        case Name:
            return r->accountName;
        case Date:
            // Year first when the session is Arabic, day first otherwise; the detail panel and the
            // printout use their own day-first format with the time.
            return r->date.toString(m_arabic ? QStringLiteral("yyyy/MM/dd")
                                             : QStringLiteral("dd/MM/yyyy"));
        case About:
            return r->about;
        case Debit:
            return GridLayoutStore::shownBool(r->debit);
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // The titles are only marked for translation here and translated on every call, so the
        // headers follow a language change without rebuilding the model.
        static const char *const titles[Count] = {
            QT_TRANSLATE_NOOP("VoucherPage", "No"),    QT_TRANSLATE_NOOP("VoucherPage", "Amount"),
            QT_TRANSLATE_NOOP("VoucherPage", "Name"),  QT_TRANSLATE_NOOP("VoucherPage", "Date"),
            QT_TRANSLATE_NOOP("VoucherPage", "About"), QT_TRANSLATE_NOOP("VoucherPage", "Debit")};
        return section >= 0 && section < Count
            ? QCoreApplication::translate("VoucherPage", titles[section])
            : QVariant();
    }

private:
    std::vector<VoucherRow> m_rows;
    // These defaults hold only until the first setRows.
    int m_decimals = 2;
    bool m_arabic = false;
};

namespace {
bool isPay(Vouchers::Kind kind)
{
    return kind == Vouchers::Kind::Payment;
}
} // namespace

VoucherPage::VoucherPage(TDataFormSQL &dataModule, Session &session, Vouchers::Kind kind,
                         QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_kind(kind)
    , m_ui(std::make_unique<Ui::VoucherPage>())
{
    m_ui->setupUi(this);
    const bool pay = isPay(kind);
    // The same forms serve both kinds, so each page renames its widgets by kind; the grid's name
    // is the key given to GridLayoutStore::attach below, so it is set before that call.
    setObjectName(pay ? QStringLiteral("PayPage") : QStringLiteral("CreditPage"));
    m_ui->VoucherPC->setObjectName(pay ? QStringLiteral("PayPC") : QStringLiteral("CrdPC"));
    m_ui->VoucherGrd->setObjectName(pay ? QStringLiteral("AllPayGrd")
                                        : QStringLiteral("AllCrdGrd"));
    m_ui->SearchBar->setKind(kind);
    m_ui->DetailPanel->setKind(kind);
    m_ui->ActionBar->setKind(kind);
    // Each page has its own entry form of its own kind, parented to the page.
    m_form = new TNewPayForm(dataModule, session, kind, this);

    m_model = new VoucherListModel(this);
    QTableView *view = m_ui->VoucherGrd;
    view->setModel(m_model);
    view->horizontalHeader()->setSectionsMovable(false);
    // One width per column in Column order.
    const int widths[VoucherListModel::Count] = {70, 110, 220, 100, 320, 60};
    for (int c = 0; c < VoucherListModel::Count; ++c)
        view->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(view, view->objectName());

    VoucherActionBar *actions = m_ui->ActionBar;
    const std::array<QToolButton *, 4> nav = actions->navigator();
    NavigatorHints::attach(nav);
    // Prior and next work from the current row, and moveTo drops rows out of range: prior on the
    // first row does nothing, and with no current row (-1) prior gives -2 and is ignored while
    // next gives 0, the first row.
    connect(nav[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(nav[1], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->VoucherGrd->currentIndex().row() - 1); });
    connect(nav[2], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->VoucherGrd->currentIndex().row() + 1); });
    connect(nav[3], &QToolButton::clicked, this, [this] { moveTo(m_model->rowCount() - 1); });

    connect(actions->newButton(), &QPushButton::clicked, this, &VoucherPage::NewBtnClick);
    connect(actions->editButton(), &QPushButton::clicked, this, &VoucherPage::EditBtnClick);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &VoucherPage::DelBtnClick);
    connect(actions->printOneButton(), &QPushButton::clicked, this, [this] { PrintOneBtnClick(); });
    // The title follows the page's kind.
    GridPrinting::connectPrint(
        actions->printTableButton(), [this] { return m_ui->VoucherGrd; }, true, false,
        [this] { return isPay(m_kind) ? tr("Payment Vouchers") : tr("Credit Voucher"); });
    GridPrinting::connectCopy(actions->excelButton(), [this] { return m_ui->VoucherGrd; });
    // Double-click edits only when Edit is enabled, that is when there is a current voucher, the
    // same rule updateButtons applies.
    connect(view, &QTableView::doubleClicked, this, [this] {
        if (m_ui->ActionBar->editButton()->isEnabled())
            EditBtnClick();
    });
    // Clicks and keyboard moves change the row without going through moveTo; this keeps the detail
    // panel and buttons current for them.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        m_ui->DetailPanel->showVoucher(currentVoucher(), Money::decimals());
        updateButtons();
    });
    // Any change of filter, Exact or text reads the list again with selectNumber 0, so the last
    // matching voucher becomes current.
    connect(m_ui->SearchBar, &VoucherSearchBar::changed, this, [this] { reload(); });
    connect(m_ui->VoucherPC, &QTabWidget::currentChanged, this, &VoucherPage::onTabChanged);
    // A hidden page reads its list again when it is entered.
    connect(m_form, &TNewPayForm::saved, this, [this](Vouchers::Kind, int number) {
        // The saved number is selected; if the filter leaves it out, rowOf gives -1 and the last
        // row is taken instead.
        if (isVisible())
            reload(number);
    });
    // A voucher saved from elsewhere (a shortcut of another page) shows here too.
    connect(&session, &Session::vouchersChanged, this, [this] {
        // -1 keeps the current voucher selected if it is still in the list.
        if (isVisible())
            reload(-1);
    });
    retranslate();
    // Fills the grid at once, moving to the last voucher.
    reload();
}

VoucherPage::~VoucherPage() = default;

QTableView *VoucherPage::grid() const
{
    return m_ui->VoucherGrd;
}

void VoucherPage::retranslate()
{
    const bool pay = isPay(m_kind);
    // The tabs carry the same names in both languages.
    m_ui->VoucherPC->setTabText(0,
                                pay ? QStringLiteral("Pay Table") : QStringLiteral("Credit Table"));
    m_ui->VoucherPC->setTabText(
        1, pay ? QStringLiteral("Pay Voucher") : QStringLiteral("Credit Voucher"));
}

void VoucherPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the form's texts, so the page's own tab texts are set again after
        // it; reload(-1) re-formats the rows for the session's language while keeping the current
        // voucher.
        m_ui->retranslateUi(this);
        retranslate();
        reload(-1);
    }
    QWidget::changeEvent(event);
}

void VoucherPage::enterPage()
{
    reload();
    // Focus goes to the grid so the keyboard moves through the list at once.
    m_ui->VoucherGrd->setFocus();
}

void VoucherPage::onTabChanged(int index)
{
    // The number is read before the filter is cleared, because the search bar would otherwise
    // report changes that reload to the last row and lose it.
    if (index == 1) {
        // The detail tab shows the whole list again.
        const int number = currentNumber();
        {
            // The bar, its text box and every radio button are silenced while the filter is set to
            // All and the text cleared, so none of them triggers a reload here; the single reload
            // follows.
            const QSignalBlocker a(m_ui->SearchBar);
            const QSignalBlocker b(m_ui->SearchBar->searchBox());
            for (QRadioButton *rb : m_ui->SearchBar->filterButtons())
                rb->blockSignals(true);
            m_ui->SearchBar->setFilter(Vouchers::Filter::All);
            m_ui->SearchBar->searchBox()->clear();
            for (QRadioButton *rb : m_ui->SearchBar->filterButtons())
                rb->blockSignals(false);
        }
        // A current voucher stays selected in the full list; with none, 0 moves to the last row.
        reload(number > 0 ? number : 0);
    } else {
        // Back on the list tab the current voucher is kept if the filter still shows it.
        reload(-1);
    }
}

void VoucherPage::reload(int selectNumber)
{
    // -1 means "the voucher now current"; once resolved, 0 (no current voucher) means the last row
    // and a positive value a voucher number.
    if (selectNumber < 0)
        selectNumber = currentNumber();
    VoucherSearchBar *search = m_ui->SearchBar;
    bool ok = false;
    // Vouchers is read afresh from the data module on each call with the bar's filter, text and
    // Exact state.
    std::vector<VoucherRow> rows = Vouchers(m_data, m_kind)
                                       .list(search->filter(), search->searchBox()->text(),
                                             search->exactBox()->isChecked(), &ok);
    m_model->setRows(std::move(rows), Money::decimals(), m_session.isArabic());
    // With numbers 3, 4, 7 listed: 4 gives row 1; 5 is absent, so row 2, the last; an empty list
    // gives -1.
    int row = selectNumber > 0 ? m_model->rowOf(selectNumber) : -1;
    if (row < 0)
        row = m_model->rowCount() - 1;
    moveTo(row);
    // With an empty list moveTo does nothing, so the detail panel is emptied and the buttons
    // updated here.
    if (row < 0) {
        m_ui->DetailPanel->showVoucher(nullptr, Money::decimals());
        updateButtons();
    }
    // The navigator is usable only while the list has rows.
    for (QToolButton *b : m_ui->ActionBar->navigator())
        b->setEnabled(m_model->rowCount() > 0);
}

void VoucherPage::moveTo(int row)
{
    // Out-of-range rows are ignored, which the prior and next buttons rely on at the ends of the
    // list.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_ui->VoucherGrd->setCurrentIndex(index);
    m_ui->VoucherGrd->scrollTo(index);
    // setCurrentIndex signals nothing when the row is already current, so the panel and buttons
    // are refreshed here as well.
    m_ui->DetailPanel->showVoucher(currentVoucher(), Money::decimals());
    updateButtons();
}

const VoucherRow *VoucherPage::currentVoucher() const
{
    // Null when the grid has no current row.
    return m_model->row(m_ui->VoucherGrd->currentIndex().row());
}

int VoucherPage::currentNumber() const
{
    const VoucherRow *row = currentVoucher();
    // 0 stands for "no current voucher" throughout the page.
    return row ? row->number : 0;
}

void VoucherPage::updateButtons()
{
    VoucherActionBar *actions = m_ui->ActionBar;
    const int number = currentNumber();
    // Voucher numbers are taken to be positive, so 0 from currentNumber means nothing is selected.
    const bool has = number > 0;
    // New needs no current voucher; the other buttons do.
    actions->newButton()->setEnabled(true);
    actions->editButton()->setEnabled(has);
    actions->printOneButton()->setEnabled(has);
    actions->printTableButton()->setEnabled(has);
    actions->excelButton()->setEnabled(has);
    // Only the highest number can go, so that numbers stay without gaps.
    actions->deleteButton()->setEnabled(has && number == Vouchers(m_data, m_kind).lastNumber());
}

void VoucherPage::NewBtnClick()
{
    // The mode letter tells the entry form what to open; Edit also passes the current voucher's
    // account and number with an empty About.
    m_form->open('N');
}

void VoucherPage::EditBtnClick()
{
    const VoucherRow *row = currentVoucher();
    if (row)
        m_form->open('E', row->accountId, QString(), row->number);
}

bool VoucherPage::openShortcut(int accountId, const QString &about)
{
    // The result of the form's open is passed on to the caller, the session's voucher opener set
    // up in installVoucherPages.
    return m_form->open('T', accountId, about);
}

void VoucherPage::DelBtnClick()
{
    const VoucherRow *row = currentVoucher();
    // The method can be called without the button, so the delete rule is checked again through the
    // button's state, followed by the year check.
    if (!row || !m_ui->ActionBar->deleteButton()->isEnabled() || !m_session.yearAllowsChange(this))
        return;
    const int number = row->number;
    const QString question = Vouchers::deleteQuestion(m_kind, number, row->accountName);
    // The same question is asked twice, first as a yes/no box and then with the password; refusing
    // either stops the delete.
    if (!MsgBox::confirm(this, question) || !m_session.confirmByPassword(this, question))
        return;
    const Vouchers::Outcome out = Vouchers(m_data, m_kind).remove(number);
    if (!out.ok)
        MsgBox::error(this, out.message);
    // The list is read again even after a failure; selectNumber 0 then moves to the last voucher,
    // which after a delete is the new highest.
    reload();
    // Only a real delete is broadcast; this page, if visible, also receives it and reloads keeping
    // its current voucher.
    if (out.ok)
        m_session.notifyVouchersChanged();
}

ReportPrinting::Outcome VoucherPage::PrintOneBtnClick()
{
    const VoucherRow *row = currentVoucher();
    if (!row)
        return ReportPrinting::Outcome::NotPrinted;
    // Everything printed comes from the grid row, so the printout shows the values as the list
    // last read them.
    const int decimals = Money::decimals();
    VoucherPrintData v;
    v.payment = isPay(m_kind);
    v.arabic = m_session.isArabic();
    v.number = row->number;
    v.dateText = row->date.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    v.name = row->accountName;
    v.amountText = Money::display(row->amount, decimals);
    v.about = row->about;
    // Currency options are loaded on each print, so the words follow the latest currency settings.
    v.words = AmountInWords(row->amount, CurrencyOptions::load());
    const Print::Report report =
        VoucherLayout::report(InvoicePrinting::instance().layouts().TPrintForm1, v);
    const ReportPrinting::Outcome outcome =
        ReportPrinting::throughDialog(this, report, TPrintGrdForm::previewOn());
    // Marked only once the voucher really went to the printer or the screen.
    if (outcome == ReportPrinting::Outcome::Printed
        || outcome == ReportPrinting::Outcome::Previewed) {
        // v.number is used rather than row, because row points into the model's vector, which
        // reload replaces.
        if (!Vouchers(m_data, m_kind).markPrinted(v.number))
            MsgBox::error(this, tr("The voucher was printed but could not be marked as printed"));
        // The list is read again with the printed voucher kept current.
        reload(v.number);
    }
    return outcome;
}

VoucherPages installVoucherPages(TStoreForm &window)
{
    VoucherPages pages;
    // The voucher page goes into the page's existing box layout, or into a new margin-free
    // vertical layout when the page has none.
    const auto put = [&window](int pageIndex, Vouchers::Kind kind) {
        QWidget *page = window.page(pageIndex);
        auto *layout = qobject_cast<QBoxLayout *>(page->layout());
        if (!layout) {
            layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        auto *vouchers = new VoucherPage(window.data(), window.session(), kind, page);
        layout->addWidget(vouchers);
        // The main window calls enterPage as the page's work and PrintOneBtnClick as its print.
        window.setPageWork(pageIndex, [vouchers] { vouchers->enterPage(); });
        window.setPagePrint(pageIndex, [vouchers] { vouchers->PrintOneBtnClick(); });
        return vouchers;
    };
    pages.payments = put(StorePages::Pay, Vouchers::Kind::Payment);
    pages.receipts = put(StorePages::Credit, Vouchers::Kind::Receipt);
    // pages is copied into the opener, so it does not depend on the returned struct. Payment
    // requests go to the payments page; any other kind goes to the receipts page.
    window.sessionDoors().setVoucherOpener(
        [pages](Vouchers::Kind kind, int accountId, const QString &about) {
            (kind == Vouchers::Kind::Payment ? pages.payments : pages.receipts)
                ->openShortcut(accountId, about);
        });
    return pages;
}
