/*
 * Drives the invoices page: a tab per document kind, the list of that kind's documents, and the
 * header and line grids of the selected document. Switching kind (showKind) reloads the list;
 * moving in the list (InvIdEdChange) refreshes the header, lines and buttons; moving in a grid
 * (lineMoved) updates the buttons and emits the current line. Each reload blocks selection signals
 * and then calls the follow-up step itself, so every refresh runs once. Saves and posted lines
 * come back through reloadList or refreshTotals, which reread the list so totals stay current.
 * m_kind and m_activeGrid are the state most methods read.
 */
#include "gui/documents/DocumentsPage.h"
#include "gui/print/SalePrinting.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/Options.h"
#include "gui/documents/DocumentHeaderPanel.h"
#include "gui/documents/DocumentLineDelegate.h"
#include "gui/documents/DocumentLinesModel.h"
#include "gui/documents/DocumentLinesPanel.h"
#include "gui/documents/DocumentListModel.h"
#include "gui/documents/DocumentSearchBar.h"
#include "gui/documents/DocumentTexts.h"
#include "gui/documents/PricePeek.h"
#include "gui/documents/TNewInvForm.h"
#include "gui/items/TGetItemForm.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "ui_DocumentHeaderPanel.h"
#include "ui_DocumentLinesPanel.h"
#include "ui_DocumentSearchBar.h"
#include "ui_DocumentsPage.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>

namespace {
// Common setup for the list and line grids: one whole row selectable at a time, no row numbers, a
// row height of the font height plus 6 pixels, and a stretched last column.
void setUpGrid(QTableView *view, QAbstractItemModel *model)
{
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    // The column order is fixed.
    view->horizontalHeader()->setSectionsMovable(false);
}
} // namespace

DocumentsPage::DocumentsPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DocumentsPage>())
    , m_data(dataModule)
    , m_session(session)
{
    m_list = new DocumentListModel(this);
    m_lines = new DocumentLinesModel(false, this);
    m_products = new DocumentLinesModel(true, this);
    m_lines->setObjectName(QStringLiteral("InvOneSql"));
    m_products->setObjectName(QStringLiteral("IndOutSQL"));
    // m_lines holds the input lines and m_products (flag true) the products of a manufacturing
    // document; each poster writes an edited line back through postLine with its own products
    // flag.
    m_lines->setPoster([this](const DocumentLine &l) { return postLine(l, false); });
    m_products->setPoster([this](const DocumentLine &l) { return postLine(l, true); });
    m_editor = new TNewInvForm(dataModule, this);
    // The editor is a child of the page but is shown as a window of its own.
    m_editor->setWindowFlag(Qt::Window);
    m_chooser = new TGetItemForm(dataModule, this);
    m_chooser->setObjectName(QStringLiteral("LookItem"));
    session.registerPanelWidth(QStringLiteral("LookItem.width"), m_chooser);

    // setupUi must run before setUpParts, which reads widgets the form creates.
    m_ui->setupUi(this);
    setUpParts();
    session.registerPagePanel(StorePages::Purchase, m_ui->InvPanel);
    // Tabs are added with empty text; retranslate fills in the captions.
    for (int k = 0; k < DocumentKinds::kCount; ++k)
        m_tabs->addTab(QString());
    // Sale is the starting kind; the tab signal is not connected yet, so nothing is loaded here.
    m_tabs->setCurrentIndex(int(DocKind::Sale));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    m_title->setFont(titleFont);
    // These filters switch the keyboard layout on focus and catch Enter and other keys in the
    // edits.
    m_find->installEventFilter(this);
    m_findCodeEd->installEventFilter(this);
    m_scan->installEventFilter(this);

    setUpGrid(m_listView, m_list);
    // Only the first five list columns get a width; the last one, the user, stretches.
    const int widths[] = {50, 140, 170, 90, 60};
    for (int c = 0; c < 5; ++c)
        m_listView->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(m_listView, QStringLiteral("InvGrd"));
    m_ui->InvSplitter->setStretchFactor(1, 2);

    setUpGrid(m_billGrid, m_lines);
    setUpGrid(m_outGrid, m_products);
    m_billGrid->setItemDelegate(new DocumentLineDelegate(m_billGrid));
    m_outGrid->setItemDelegate(new DocumentLineDelegate(m_outGrid));
    // The products grid never shows the item kind or size columns.
    for (auto c : {DocumentLinesModel::ItemKind, DocumentLinesModel::ISize})
        m_outGrid->setColumnHidden(c, true);
    for (QTableView *view : {m_billGrid, m_outGrid}) {
        // Both the view and its viewport are filtered: key presses reach the view and mouse
        // presses the viewport, and either one makes that grid active for manufacturing.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->setColumnWidth(DocumentLinesModel::No1, 40);
        view->setColumnWidth(DocumentLinesModel::ItemCode, 120);
        view->setColumnWidth(DocumentLinesModel::Description, 220);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &DocumentsPage::lineMoved);
    }
    GridLayoutStore::attach(m_billGrid, QStringLiteral("BillGRD"));
    GridLayoutStore::attach(m_outGrid, QStringLiteral("IndOutGrd"));

    m_findCodeEd->hide();
    m_jump->hide();
    m_peek->hide();

    // index is -1 when the bar has no tabs; otherwise a tab click goes through PurSale, which may
    // also move to the page.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            PurSale(index);
    });
    connect(m_find, &QLineEdit::textChanged, this, [this] { reloadList(); });
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentsPage::InvIdEdChange);
    connect(m_findCode, &QCheckBox::clicked, this, &DocumentsPage::FindCodeCBClick);
    connect(m_jump, &QPushButton::clicked, this, &DocumentsPage::JBtnClick);
    // Releasing the price peek hands focus back to the item code edit.
    connect(m_peek, &PricePeek::released, m_findCodeEd, [this] { m_findCodeEd->setFocus(); });
    connect(m_newInv, &QPushButton::clicked, this, &DocumentsPage::NewInvBtnClick);
    connect(m_editInv, &QPushButton::clicked, this, &DocumentsPage::EditInvBtnClick);
    connect(m_delInv, &QPushButton::clicked, this, &DocumentsPage::DelInvBtnClick);
    connect(m_changeCash, &QPushButton::clicked, this, &DocumentsPage::ChangeCashDebitBtnClick);
    connect(m_pay, &QPushButton::clicked, this,
            [this] { InvVoucherClick(Vouchers::Kind::Payment); });
    connect(m_credit, &QPushButton::clicked, this,
            [this] { InvVoucherClick(Vouchers::Kind::Receipt); });
    connect(m_cost, &QPushButton::clicked, this, &DocumentsPage::CostBtnClick);
    connect(m_cheque, &QPushButton::clicked, this, [this] {
        // The cheque gets the counterpart's name and the total, formatted with the global
        // decimals.
        if (const DocumentListRow *row = currentDocument())
            emit chequeRequested(row->AName, Money::format(row->TotalAmount, Money::decimals()));
    });
    connect(m_print, &QPushButton::clicked, this, &DocumentsPage::PrintSalBtnClick);
    GridPrinting::connectCopy(m_toExcel, [this] { return activeView(); });
    connect(m_delItem, &QPushButton::clicked, this, &DocumentsPage::InvDelItemBtnClick);
    connect(m_moveItem, &QPushButton::clicked, this, &DocumentsPage::MoveItemBtnClick);
    connect(m_claim, &QPushButton::clicked, this, &DocumentsPage::ClaimBtnClick);
    connect(m_newCode, &QPushButton::clicked, this, &DocumentsPage::InvAddNewItemBtnClick);
    connect(m_copy, &QPushButton::clicked, this, &DocumentsPage::CopyItemsBtnClick);
    connect(m_paste, &QPushButton::clicked, this, &DocumentsPage::PasteItemsBtnClick);
    connect(m_copyFile, &QPushButton::clicked, this, &DocumentsPage::CopyToFileBtnClick);
    connect(m_pasteFile, &QPushButton::clicked, this, &DocumentsPage::PasteFromFileBtnClick);
    connect(m_chooser, &QDialog::accepted, this, &DocumentsPage::chooserAccepted);
    connect(m_chooser, &QDialog::rejected, this, [this] { activeView()->setFocus(); });
    // A save reloads the list on the saved document, and refreshTotals then updates its totals,
    // header and lines.
    connect(m_editor, &TNewInvForm::saved, this, [this](int invId, bool) {
        reloadList(invId);
        refreshTotals();
    });
    connect(m_editor, &TNewInvForm::closed, this, [this] { m_billGrid->setFocus(); });
    connect(&session, &Session::optionsApplied, this, &DocumentsPage::applyTabOptions);
    // Tab visibility follows the options now and whenever they are applied again; retranslate and
    // updateButtons then set the texts and the button states of the empty page.
    applyTabOptions();
    retranslate();
    updateButtons();
}

DocumentsPage::~DocumentsPage() = default;

// The widgets of the sub-forms the page works with.
void DocumentsPage::setUpParts()
{
    m_tabs = m_ui->PurSalePC;
    m_listView = m_ui->InvGrd;

    const Ui::DocumentSearchBar &search = m_ui->InvSearchBar->ui();
    m_title = search.PurLB;
    m_findLabel = search.SearchLB;
    m_find = search.CompBFind;
    m_findCode = search.FindCodeCB;
    m_findCodeEd = search.FindCodeEDI;
    m_jump = search.JBtn;
    m_peek = search.FindCodeEDIPrc;

    const Ui::DocumentHeaderPanel &head = m_ui->InvHeaderPanel->ui();
    // Labels and values pair up by index, and their order must match the H slot constants that
    // showHeader uses, such as HStart, HTel and HIndOut.
    QLabel *const labels[HCount] = {head.HeadNoLB,   head.HeadDateLB,  head.HeadNameLB,
                                    head.HeadTelLB,  head.HeadTotalLB, head.HeadStartLB,
                                    head.HeadUserLB, head.HeadIndOutLB};
    QLabel *const values[HCount] = {head.InvIdEd,  head.Date1LB,       head.ANameLB,
                                    head.TelNo1LB, head.TotalAmountLB, head.StartTimeLB,
                                    head.UNameLB,  head.IndOutSumLB};
    for (int i = 0; i < HCount; ++i) {
        m_headLabels[i] = labels[i];
        m_headValues[i] = values[i];
    }
    m_cashLabel = head.CashLB;
    m_discountLabel = head.DiscountLB1;
    m_newInv = head.NewInvBtn;
    m_editInv = head.EditInvBtn;
    m_delInv = head.DelInvBtn;
    m_changeCash = head.ChangeCashDebitBtn;
    m_cost = head.CostBtn;
    m_pay = head.InvPayBtn;
    m_credit = head.InvCrdBtn;
    m_cheque = head.ChequeBtn;
    m_print = head.PrintSalBtn;

    const Ui::DocumentLinesPanel &lines = m_ui->InvLinesPanel->ui();
    m_gridTitle = lines.InOutLB;
    m_scan = lines.InvBarCodeEd;
    m_inLabel = lines.InLB;
    m_outLabel = lines.OutLB;
    m_billGrid = lines.BillGrd;
    m_outGrid = lines.IndOutGrd;
    m_delItem = lines.InvDelItemBtn;
    m_moveItem = lines.MoveItemBtn;
    m_newCode = lines.InvAddNewItemBtn;
    m_toExcel = lines.ToExcelOneInvBtn;
    m_claim = lines.ClaimBtn;
    m_copy = lines.CopyItemsBtn;
    m_paste = lines.PasteItemsBtn;
    m_copyFile = lines.CopyToFileBtn;
    m_pasteFile = lines.PasteFromFileBtn;
}

void DocumentsPage::placeUnderLines(const QList<QWidget *> &widgets)
{
    // Widgets go in after the input grid in the given order: the first directly below it, each
    // next one below the one before.
    QBoxLayout *layout = m_ui->InvLinesPanel->ui().LinesLayout;
    int at = layout->indexOf(m_billGrid);
    for (QWidget *w : widgets)
        layout->insertWidget(++at, w);
}

void DocumentsPage::placeLineButtons(const QList<QWidget *> &buttons)
{
    QBoxLayout *row = m_ui->InvLinesPanel->ui().LineButtons;
    for (QWidget *b : buttons)
        row->insertWidget(row->count() - 1, b); // before the stretch
}

void DocumentsPage::setNewCodeAvailable(bool available)
{
    m_newCodeAvailable = available;
    updateButtons();
}

void DocumentsPage::retranslate()
{
    // Every tab caption and the title are rebuilt; the three models then repaint their translated
    // texts, and the header is shown again for the Cash or Debit label.
    for (int k = 0; k < DocumentKinds::kCount; ++k)
        m_tabs->setTabText(k, DocumentTexts::kindCaption(k));
    m_title->setText(DocumentTexts::kindCaption(int(m_kind)));
    // The grid title follows whichever grid is active.
    m_gridTitle->setText(productsActive() ? tr("Out ") : tr("In"));
    m_lines->retranslate();
    m_products->retranslate();
    m_list->retranslate();
    showHeader();
}

void DocumentsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool DocumentsPage::eventFilter(QObject *watched, QEvent *event)
{
    // On focus-in the keyboard layout follows the options: the name search uses EngSale, while the
    // grids, the code search and the scan field use EngCode, with one layout index when the option
    // is on and another when it is off.
    const bool english = event->type() == QEvent::FocusIn;
    if (english && watched == m_find)
        KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngSale)) ? 0 : 1);
    else if (english
             && (watched == m_billGrid || watched == m_outGrid || watched == m_findCodeEd
                 || watched == m_scan))
        KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngCode)) ? 0 : 1);
    // For manufacturing, focusing or clicking a grid or its viewport makes it the active grid: 1
    // for the input lines, 2 for the products.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        && m_kind == DocKind::Manufacturing) {
        if (watched == m_billGrid || watched == m_billGrid->viewport())
            setActiveGrid(1);
        else if (watched == m_outGrid || watched == m_outGrid->viewport())
            setActiveGrid(2);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter in the scan field posts the scanned code and is consumed.
        if (watched == m_scan && enter) {
            InvBarCodeEdEnter();
            return true;
        }
        // Every key in the code search goes to FindCodeEDIKey, with Enter turned into Return; all
        // keys but Tab and Backtab are then consumed, so focus can still leave the field.
        if (watched == m_findCodeEd) {
            FindCodeEDIKey(enter ? Qt::Key_Return : key->key());
            return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        }
        // In a grid, Enter runs gridEnter and Ctrl+Delete deletes the line; other keys reach the
        // view.
        if (watched == m_billGrid || watched == m_outGrid) {
            if (enter) {
                gridEnter();
                return true;
            }
            if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
                InvDelItemBtnClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentsPage::applyTabOptions()
{
    // The first three kinds are always shown, and the others follow the BTUs, BFUs and Ind options
    // in kind order.
    const bool shown[] = {true,
                          true,
                          true,
                          options().isOn(QString::fromLatin1(OptKey::BTUs)),
                          options().isOn(QString::fromLatin1(OptKey::BFUs)),
                          options().isOn(QString::fromLatin1(OptKey::Ind))};
    {
        // Blocked so that hiding the current tab does not switch kind through currentChanged.
        const QSignalBlocker block(m_tabs);
        for (int k = 0; k < DocumentKinds::kCount; ++k)
            m_tabs->setTabVisible(k, shown[k]);
    }
    // If the current kind has just been hidden, the page falls back to Sale: at once when the page
    // is showing, otherwise only the tab changes and the next visit loads it.
    if (!shown[int(m_kind)]) {
        if (isVisible())
            PurSale(int(DocKind::Sale));
        else {
            // Shown with the next visit of the page.
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(int(DocKind::Sale));
        }
    }
}

// -- the kind and its documents ------------------------------------------------

void DocumentsPage::enterPage()
{
    {
        // Clearing the name search is blocked so it does not reload the list before the kind is
        // shown.
        const QSignalBlocker block(m_find);
        m_find->clear();
    }
    applyTabOptions();
    PurSale(m_tabs->currentIndex());
}

void DocumentsPage::PurSale(int kind)
{
    // Unlike selectKind, this also moves to the Purchase page when another page is current.
    showKind(kind, true);
}

void DocumentsPage::selectKind(int kind)
{
    showKind(kind, false);
}

void DocumentsPage::showKind(int kind, bool goToPage)
{
    // Out-of-range kinds are ignored, and a hidden kind falls back to Sale.
    if (kind < 0 || kind >= DocumentKinds::kCount)
        return;
    if (!m_tabs->isTabVisible(kind))
        kind = int(DocKind::Sale);
    // Blocks the tab signals so that setting the index here does not re-enter PurSale.
    const QSignalBlocker block(m_tabs);
    if (goToPage && m_session.currentPage() != StorePages::Purchase
        && m_session.isPageVisible(StorePages::Purchase)) {
        // The page's own work shows the current tab; make it this one.
        m_tabs->setCurrentIndex(kind);
        m_session.goToPage(StorePages::Purchase);
        // When the switch took place, the page's entry work has already shown this kind; if it did
        // not, the kind is shown here without changing page.
        if (m_session.currentPage() == StorePages::Purchase)
            return;
    }
    m_kind = DocKind(kind);
    m_tabs->setCurrentIndex(kind);
    m_session.setDocumentKind(kind);
    // Parts used only by manufacturing appear only when the kind has an output line table, and the
    // cash column only when the kind trades in cash or debit.
    const DocumentKind &k = DocumentKinds::get(m_kind);
    m_outGrid->setVisible(!k.outLineTable.isEmpty());
    m_outLabel->setVisible(!k.outLineTable.isEmpty());
    m_inLabel->setVisible(!k.outLineTable.isEmpty());
    m_listView->setColumnHidden(DocumentListModel::Cash, !k.hasCashDebit);
    m_gridTitle->setVisible(!k.outLineTable.isEmpty());
    m_find->setEnabled(k.hasCounterpart);
    // Each kind starts on the input grid.
    m_activeGrid = 1;
    m_title->setText(DocumentTexts::kindCaption(kind));
    m_gridTitle->setText(tr("In"));
    reloadList();
    // A running item-code search is applied again to the new kind's list.
    if (!m_searchCode.isEmpty())
        setSearchCode(m_searchCode);
}

const DocumentListRow *DocumentsPage::currentDocument() const
{
    // The current document follows the list view's current row; with no current row the result is
    // null.
    return m_list->row(m_listView->currentIndex().row());
}

int DocumentsPage::currentInvId() const
{
    const DocumentListRow *row = currentDocument();
    // 0 stands for no document, and callers test invId > 0.
    return row ? row->InvID : 0;
}

void DocumentsPage::reloadList(int selectInvId)
{
    Documents docs(m_data, m_kind);
    // The name search applies only to kinds with a counterpart, and not while searching by code.
    const QString search =
        docs.kind().hasCounterpart && !m_findCode->isChecked() ? m_find->text() : QString();
    {
        // Selection signals are blocked during the reset so that InvIdEdChange runs once, at the
        // end.
        const QSignalBlocker block(m_listView->selectionModel());
        m_list->setRows(docs.list(search), docs.kind().hasNote, Money::decimals());
    }
    // The requested document is selected if it is still listed, otherwise the last row: with ten
    // rows and an id that is not found, row 9 becomes current, while an empty list selects
    // nothing.
    int row = selectInvId > 0 ? m_list->rowOf(selectInvId) : -1;
    if (row < 0)
        row = m_list->rowCount() - 1;
    if (row >= 0) {
        m_listView->setCurrentIndex(m_list->index(row, 0));
        m_listView->scrollTo(m_list->index(row, 0));
    }
    InvIdEdChange();
}

void DocumentsPage::selectDocument(int invId)
{
    const int row = m_list->rowOf(invId);
    if (row >= 0)
        m_listView->setCurrentIndex(m_list->index(row, 0));
}

void DocumentsPage::InvIdEdChange()
{
    // A document shown without a total gets it now.
    if (const int invId = currentInvId();
        invId > 0 && Documents(m_data, m_kind).mendMissingTotal(invId)) {
        // refreshTotals rereads the list with the mended total and redraws the header, lines and
        // buttons, so the rest is skipped; 0 puts each grid on its first line.
        refreshTotals(0);
        return;
    }
    showHeader();
    reloadLines();
    updateButtons();
}

void DocumentsPage::showHeader()
{
    const DocumentListRow *row = currentDocument();
    const DocumentKind &k = DocumentKinds::get(m_kind);
    const int decimals = Money::decimals();
    const QString format = TNewInvForm::dateFormat();
    // Every value is empty without a current document. The name slot shows the note for kinds that
    // have one, and the products total is read from the database only for kinds with an output
    // line table.
    const QString values[HCount] = {
        row ? QString::number(row->InvNo) : QString(),
        row ? row->Date1.toString(format) : QString(),
        row ? (k.hasNote ? row->Note : row->AName) : QString(),
        row ? row->Telno1 : QString(),
        row ? Money::format(row->TotalAmount, decimals) : QString(),
        row && row->StartTime.isValid() ? row->StartTime.toString(format) : QString(),
        row ? row->UName : QString(),
        row && !k.outLineTable.isEmpty()
            ? Money::format(Documents(m_data, m_kind).productsTotal(row->InvID), decimals)
            : QString()};
    for (int i = 0; i < HCount; ++i)
        m_headValues[i]->setText(values[i]);
    // Slots are shown only for kinds that use them: the products total with an output table, the
    // start time when the kind writes one, the telephone with a counterpart.
    m_headLabels[HIndOut]->setVisible(!k.outLineTable.isEmpty());
    m_headValues[HIndOut]->setVisible(!k.outLineTable.isEmpty());
    m_headLabels[HStart]->setVisible(k.writesStartTime);
    m_headValues[HStart]->setVisible(k.writesStartTime);
    m_headLabels[HTel]->setVisible(k.hasCounterpart);
    m_headValues[HTel]->setVisible(k.hasCounterpart);
    // A cash-only counterpart trades in cash only.
    const bool cash = row && (row->Cash || row->CashOnly);
    m_cashLabel->setText(row ? (cash ? tr("Cash") : tr("Debit")) : QString());
    m_cashLabel->setVisible(k.hasCashDebit);
    m_changeCash->setVisible(k.hasCashDebit);
    const QString label =
        row ? Documents::discountLabel(row->TotalAmount, row->Discount, decimals) : QString();
    m_discountLabel->setText(label);
    m_discountLabel->setVisible(!label.isEmpty());
}

bool DocumentsPage::vouchersAllowed() const
{
    const DocumentListRow *row = currentDocument();
    // Vouchers need a current document whose counterpart is not cash-only, in a kind that trades
    // in cash or debit.
    return row && !row->CashOnly && DocumentKinds::get(m_kind).hasCashDebit;
}

void DocumentsPage::InvVoucherClick(Vouchers::Kind kind)
{
    const DocumentListRow *row = currentDocument();
    if (!row || !vouchersAllowed())
        return;
    // The voucher is opened for the document's company, with a note naming the invoice id.
    m_session.openVoucher(kind, row->CompanyID,
                          tr("Payment/Invoice ") + QString::number(row->InvID));
}

void DocumentsPage::updateButtons()
{
    const DocumentListRow *row = currentDocument();
    const Documents docs(m_data, m_kind);
    m_newInv->setEnabled(true);
    m_editInv->setEnabled(row);
    m_delInv->setEnabled(row && docs.mayDelete(row->InvID));
    m_changeCash->setEnabled(row && !row->CashOnly);
    // A voucher for the document's account, unless it trades in cash only.
    m_pay->setEnabled(vouchersAllowed());
    m_credit->setEnabled(vouchersAllowed());
    m_cheque->setEnabled(row);
    m_toExcel->setEnabled(row);
    m_claim->setEnabled(row);
    // Purchase documents are not printed here, which matches the check in PrintSalBtnClick.
    m_print->setEnabled(row && m_kind != DocKind::Purchase);
    m_cost->setEnabled(row);
    m_newCode->setEnabled(m_newCodeAvailable);
    // Delete and move need a line in the active grid, not just a current document.
    const bool hasLine = activeModel()->line(activeView()->currentIndex().row()) != nullptr;
    m_delItem->setEnabled(hasLine);
    m_moveItem->setEnabled(hasLine);
    m_scan->setEnabled(row);
    m_billGrid->setEnabled(row);
    m_outGrid->setEnabled(row);
    updateClipboardButtons();
}

void DocumentsPage::reloadLines(int selectLineId)
{
    const int invId = currentInvId();
    Documents docs(m_data, m_kind);
    const int decimals = Money::decimals();
    for (DocumentLinesModel *model : {m_lines, m_products}) {
        const bool products = model->products();
        QTableView *view = products ? m_outGrid : m_billGrid;
        // Read before setLines so that -2 can return to the same row.
        const int oldRow = view->currentIndex().row();
        model->setDecimals(decimals);
        {
            // Blocked so the reset does not run lineMoved for each grid; it runs once at the end.
            const QSignalBlocker block(view->selectionModel());
            // Input lines are read first; products are read only for kinds with an output line
            // table, and with no document both grids are emptied.
            model->setLines(invId > 0 && (!products || !docs.kind().outLineTable.isEmpty())
                                ? docs.lines(invId, products)
                                : QList<DocumentLine>{});
        }
        if (model->rowCount() == 0)
            continue;
        // In the active grid, a positive id selects that line, -2 keeps the old row limited to the
        // new count, -3 goes to the last line, and anything else the first. For example, old row 7
        // with 5 lines left and -2 selects row 4. The inactive grid always starts on its first
        // line.
        int row = -1;
        if (products == productsActive() && selectLineId > 0)
            row = model->rowOf(selectLineId);
        else if (products == productsActive() && selectLineId == -2)
            row = std::min(oldRow, model->rowCount() - 1);
        if (row < 0)
            row = products == productsActive() && selectLineId == -3 ? model->rowCount() - 1 : 0;
        // Each grid lands on the Quantity cell of the chosen row.
        view->setCurrentIndex(model->index(std::max(0, row), DocumentLinesModel::Quantity));
    }
    // While a code search is active and lines exist, the rate and amount columns are hidden and
    // the price peek is shown.
    const bool searching = !m_searchCode.isEmpty() && m_lines->rowCount() > 0;
    m_billGrid->setColumnHidden(DocumentLinesModel::Rate1, searching);
    m_billGrid->setColumnHidden(DocumentLinesModel::Amount1, searching);
    m_peek->setVisible(searching);
    refreshPeek();
    lineMoved();
}

void DocumentsPage::refreshTotals(int selectLineId)
{
    // The list carries the totals: read it again on the same document.
    const int invId = currentInvId();
    Documents docs(m_data, m_kind);
    {
        // Selection signals are blocked so InvIdEdChange does not run; the header and buttons are
        // refreshed directly below.
        const QSignalBlocker block(m_listView->selectionModel());
        const QString search =
            docs.kind().hasCounterpart && !m_findCode->isChecked() ? m_find->text() : QString();
        m_list->setRows(docs.list(search), docs.kind().hasNote, Money::decimals());
        // The same document is made current again by its id, since its row may have moved.
        const int row = m_list->rowOf(invId);
        if (row >= 0)
            m_listView->setCurrentIndex(m_list->index(row, 0));
    }
    showHeader();
    // -1 leaves the lines as they are; any other value reloads them with that line choice.
    if (selectLineId != -1)
        reloadLines(selectLineId);
    updateButtons();
}

void DocumentsPage::lineMoved()
{
    // Runs on a row change in either grid and after each line reload.
    updateButtons();
    refreshPeek();
    emit currentLineChanged(currentLine());
}

CurrentDocumentLine DocumentsPage::currentLine() const
{
    // The kind and grid are always set; lineId and itemId stay default-constructed when the active
    // grid has no current line.
    CurrentDocumentLine out;
    out.kind = int(m_kind);
    out.products = productsActive();
    if (const DocumentLine *l = activeModel()->line(activeView()->currentIndex().row())) {
        out.lineId = l->ID;
        out.itemId = l->ItemID;
    }
    return out;
}

void DocumentsPage::PrintSalBtnClick()
{
    const DocumentListRow *row = currentDocument();
    if (!row || m_kind == DocKind::Purchase)
        return;
    // A quantity still being typed is posted before printing.
    if (QWidget *focus = QApplication::focusWidget(); focus && activeView()->isAncestorOf(focus))
        activeView()->setFocus();
    SalePrinting::PrintSale(this, m_data, m_kind, row->InvID, false);
}
