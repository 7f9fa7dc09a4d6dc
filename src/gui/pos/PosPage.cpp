/*
 * Drives the cashier's sale screen by tying the header, lines and buttons sub-forms to a PosSale
 * that stores each scan, a PosLinesModel that mirrors the lines of the shown sale, and the
 * customer display. Control enters through enterPage, which picks this terminal's current sale or
 * else the year's last sale and hands it to loadSale. loadSale refills the model, then NoEdChange
 * rereads the number, date and total from the stored header. A scan either appends the returned
 * line to the model or reloads the whole sale when the scan landed in a different sale.
 * m_shownInvId, m_saleClosed and the status callback are shared by showSelling, the quantity and
 * delete paths and retranslate.
 */
#include "gui/pos/PosPage.h"

#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/documents/Documents.h"
#include "core/pos/PosSale.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "core/shell/TypedNumber.h"
#include "gui/pos/CustomerDisplay.h"
#include "gui/pos/PosButtonsPanel.h"
#include "gui/pos/PosHeaderPanel.h"
#include "gui/pos/PosLinesModel.h"
#include "gui/pos/PosLinesPanel.h"
#include "gui/pos/TQKBForm.h"
#include "gui/print/SalePrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"

#include "ui_PosButtonsPanel.h"
#include "ui_PosHeaderPanel.h"
#include "ui_PosLinesPanel.h"
#include "ui_PosPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Used for the sale date label.
const QString kDateTimeFormat = QStringLiteral("dd/MM/yyyy hh:mm");

// Prompts end in a line feed and a carriage return, as every deletion
// prompt of the program does.
const QString kPromptBreak = QStringLiteral("\n\r");

// True only when someone is logged in (CurUID is non-zero) and that user's kind is PointOfSale;
// printing and the start page's OK button both depend on it.
bool pointOfSaleUser()
{
    return appState().CurUID != 0 && appState().CurUKind == Users::PointOfSale;
}

// The font is taken by value, so the widget's own font changes only when the caller calls setFont;
// a 10 pt font with factor 2.0 becomes 20 pt.
QFont scaled(QFont font, double factor, bool bold)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

} // namespace

PosPage::PosPage(TDataFormSQL &dataModule, Session &session, CustomerDisplay &display,
                 QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_display(display)
    , m_ui(std::make_unique<Ui::PosPage>())
    , m_items(dataModule)
    , m_sale(new PosSale(dataModule, this))
    , m_model(new PosLinesModel(this))
{
    // setupUi must run first, because the three sub-form pointers below come from the panels it
    // creates.
    m_ui->setupUi(this);
    m_head = &m_ui->HeaderPanel->ui();
    m_lines = &m_ui->LinesPanel->ui();
    m_buttons = &m_ui->BtnPanel->ui();
    // setUpPage runs before showSelling, which reads PriceChk and the grid that setUpPage has
    // configured.
    setUpPage();
    m_display.setMemo(m_ui->DisplayMemo);
    // The page starts with no sale open, so the grid, the quantity button and the second total
    // stay hidden until a sale is opened.
    showSelling(false);
    retranslate();
}

PosPage::~PosPage() = default;

void PosPage::setUpPage()
{
    // Type sizes follow the font of the desktop.
    m_head->BarCodeED->setFont(scaled(m_head->BarCodeED->font(), 2.0, true));
    // The price box copies the already enlarged code-box font instead of scaling its own.
    m_head->ChkPriceED->setFont(m_head->BarCodeED->font());
    m_head->POSPriceLB->setFont(scaled(m_head->POSPriceLB->font(), 2.0, true));
    m_head->POSNoLB->setFont(scaled(m_head->POSNoLB->font(), 1.3, true));
    m_head->POSTAmountLB->setFont(scaled(m_head->POSTAmountLB->font(), 3.0, true));
    m_head->ChkPriceED->hide();
    m_head->POSPriceLB->hide();

    // the status line: why the last scan or quantity was refused
    QLabel *status = m_ui->POSStatusLB;
    status->setFont(scaled(status->font(), 1.3, true));
    // Pinning the height to one line of the enlarged font keeps the layout steady while messages
    // appear and clear.
    status->setMinimumHeight(QFontMetrics(status->font()).height());

    // the lines
    QTableView *grid = m_lines->POSBillGrd;
    // The model is set before the selectionModel connection below, because setModel replaces the
    // view's selection model.
    grid->setModel(m_model);
    grid->horizontalHeader()->setSectionResizeMode(PosLinesModel::Description,
                                                   QHeaderView::Stretch);
    GridLayoutStore::attach(grid, QStringLiteral("POSBillGrd"));
    NavigatorHints::attach(
        {m_lines->NavFirst, m_lines->NavPrior, m_lines->NavNext, m_lines->NavLast});
    // With an empty model the 0 here, and the -1 from NavLast, are both rejected by
    // setCurrentRow's range check.
    connect(m_lines->NavFirst, &QToolButton::clicked, this, [this] { setCurrentRow(0); });
    connect(m_lines->NavPrior, &QToolButton::clicked, this,
            [this] { setCurrentRow(qMax(0, currentRow() - 1)); });
    // Clamped to the last row; in a 3-line sale at row 2 this gives min(2, 3) = 2, so the
    // selection stays put.
    connect(m_lines->NavNext, &QToolButton::clicked, this,
            [this] { setCurrentRow(qMin(m_model->rowCount() - 1, currentRow() + 1)); });
    connect(m_lines->NavLast, &QToolButton::clicked, this,
            [this] { setCurrentRow(m_model->rowCount() - 1); });

    QPlainTextEdit *memo = m_ui->DisplayMemo;
    // The memo gets a monospace font at 1.5 times its size; setStyleHint lets Qt fall back to
    // another monospace family if this one is missing.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(memo->font().pointSizeF() * 1.5);
    memo->setFont(mono);
    memo->hide();

    // The scanner's Enter checks the year directly rather than through the session prompt, so no
    // dialog can appear on the scan path.
    connect(m_head->BarCodeED, &QLineEdit::returnPressed, this, [this] {
        // A sale of a past year is read-only.
        if (appState().isCurrentYear())
            AddItemFromBarCode();
    });
    connect(m_head->ChkPriceED, &QLineEdit::returnPressed, this, &PosPage::ChkPriceEDKeyDown);
    // Both boxes are filtered so that eventFilter can switch the keyboard layout when either one
    // gains focus.
    m_head->BarCodeED->installEventFilter(this);
    m_head->ChkPriceED->installEventFilter(this);
    connect(m_head->PriceChk, &QCheckBox::clicked, this, &PosPage::PriceChkClick);
    connect(m_buttons->InsBtn, &QPushButton::clicked, this, &PosPage::InsBtnClick);
    connect(m_buttons->QutBtn, &QPushButton::clicked, this, &PosPage::QutBtnClick);
    connect(m_buttons->InvDelItemBtn1, &QPushButton::clicked, this, &PosPage::InvDelItemBtn1Click);
    connect(m_buttons->PrintBill, &QPushButton::clicked, this, &PosPage::PrintBillActionExecute);
    connect(m_buttons->ClrScrBtn, &QPushButton::clicked, this, &PosPage::ClrScrBtnClick);
    connect(m_buttons->LogOutBtn2, &QPushButton::clicked, this, &PosPage::LogOutBtn2Click);
    connect(m_buttons->ChangePWBtn, &QPushButton::clicked, this, &PosPage::ChangePWBtnClick);
    connect(m_buttons->kbBtn, &QPushButton::clicked, this, &PosPage::kbBtnClick);
    // The toggle changes the language for the whole application; the resulting LanguageChange
    // event reaches changeEvent.
    connect(m_buttons->ArEn2, &QPushButton::clicked, this,
            [] { LanguageManager::instance().toggle(); });
    // Keeps the delete button's enabled state in step with the current row.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PosPage::updateButtons);
}

bool PosPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn
        && (watched == m_head->BarCodeED || watched == m_head->ChkPriceED)) {
        // Item codes are typed in the layout the options say.
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngCode)));
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_head->BarCodeED) {
        // Selecting everything on release means the next typed or scanned code replaces the old
        // text.
        m_head->BarCodeED->selectAll();
    }
    // The base result is returned, so the event still reaches the watched box.
    return QWidget::eventFilter(watched, event);
}

void PosPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the forms' static texts; retranslate then re-runs the status
        // callback, so a shown message appears in the new language.
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void PosPage::retranslate()
{
    // The static texts are the forms' own; these follow the state.
    m_ui->POSStatusLB->setText(m_statusText ? m_statusText() : QString());
    m_model->retranslate();
}

// -- state ---------------------------------------------------------------

int PosPage::moneyDecimals() const
{
    // Reads the Parts option, with 2 used when it is unset; Money::decimalsFor turns it into the
    // number of decimals.
    return Money::decimalsFor(options().number(QString::fromLatin1(CurrencyKeys::Parts), 2));
}

void PosPage::showSelling(bool selling)
{
    m_lines->POSBillGrd->setVisible(selling);
    m_buttons->QutBtn->setVisible(selling);
    m_head->TAEDS->setVisible(selling);
    // InsBtn is only ever shown here, never hidden.
    if (selling)
        m_buttons->InsBtn->show();
    // The code box shows only when price checking is off and either a sale is being sold or the
    // last sale was not closed by printing; after a point-of-sale user prints, it stays hidden
    // until InsBtn opens a new sale.
    m_head->BarCodeED->setVisible(!m_head->PriceChk->isChecked() && (selling || !m_saleClosed));
    updateButtons();
}

void PosPage::updateButtons()
{
    // isVisibleTo measures visibility relative to the page, so the result is right even while the
    // page itself is hidden.
    m_buttons->InvDelItemBtn1->setEnabled(m_lines->POSBillGrd->isVisibleTo(this)
                                          && currentRow() >= 0);
}

int PosPage::currentRow() const
{
    const QModelIndex current = m_lines->POSBillGrd->currentIndex();
    // Returns -1 when the grid has no current index.
    return current.isValid() ? current.row() : -1;
}

void PosPage::setCurrentRow(int row)
{
    // Out-of-range rows, including -1 from an empty model, leave the selection unchanged but still
    // refresh the delete button.
    if (row < 0 || row >= m_model->rowCount()) {
        updateButtons();
        return;
    }
    m_lines->POSBillGrd->setCurrentIndex(m_model->index(row, PosLinesModel::ItemCode));
    m_lines->POSBillGrd->scrollTo(m_lines->POSBillGrd->currentIndex());
    updateButtons();
}

void PosPage::focusCode()
{
    // Nothing is focused while the code box is hidden, for example during price checking or after
    // a sale closed by printing.
    if (!m_head->BarCodeED->isVisibleTo(this))
        return;
    m_head->BarCodeED->setFocus();
    m_head->BarCodeED->selectAll();
}

void PosPage::showStatus(std::function<QString()> message)
{
    // The message is stored as a callable rather than as text, so retranslate can rebuild it in
    // the current language.
    QApplication::beep();
    m_statusText = std::move(message);
    m_ui->POSStatusLB->setText(m_statusText());
}

void PosPage::clearStatus()
{
    // Nulled so that retranslate writes an empty label.
    m_statusText = nullptr;
    m_ui->POSStatusLB->clear();
}

QString PosPage::statusText() const
{
    // Gives the label as last rendered, in the language of that moment.
    return m_ui->POSStatusLB->text();
}

void PosPage::loadSale(int invId)
{
    // Set before NoEdChange, which reads it.
    m_shownInvId = invId;
    // Decimals are set before the lines, so the model formats them with the current option.
    m_model->setDecimals(moneyDecimals());
    // An id of 0 or less empties the model; NoEdChange then blanks the labels and shows a zero
    // total.
    if (invId > 0) {
        Documents sales(m_data, DocKind::Sale);
        m_model->setLines(sales.lines(invId));
    } else {
        m_model->clear();
    }
    NoEdChange();
    // The last line becomes current; on an empty model setCurrentRow(-1) only updates the buttons.
    setCurrentRow(m_model->rowCount() - 1);
}

void PosPage::NoEdChange()
{
    const int decimals = moneyDecimals();
    std::optional<DocumentHeader> header;
    // The header is read fresh from the store, so the total is the stored one and not a sum of the
    // model's lines.
    if (m_shownInvId > 0)
        header = Documents(m_data, DocKind::Sale).header(m_shownInvId);
    // With no shown sale, or a sale whose header is gone, the number and date are blanked and the
    // total becomes 0.
    if (!header) {
        m_head->POSNoLB->clear();
        m_head->POSDateLB->clear();
        m_shownTotal = 0;
        m_head->POSTAmountLB->setText(Money::format(0, decimals));
        m_head->TAEDS->setText(m_head->POSTAmountLB->text());
        return;
    }
    m_head->POSNoLB->setText(QString::number(header->InvID));
    m_head->POSDateLB->setText(header->Date1.toString(kDateTimeFormat));
    m_shownTotal = header->TotalAmount;
    m_head->POSTAmountLB->setText(Money::format(m_shownTotal, decimals));
    m_head->TAEDS->setText(m_head->POSTAmountLB->text());
    // When a quick keyboard is attached, it refreshes its own total and is told the last invoice
    // number.
    if (m_qkb) {
        m_qkb->refreshTotal();
        m_qkb->setLastInv(header->InvID);
    }
}

void PosPage::enterPage()
{
    // The code box is disabled for any year other than the current one.
    m_head->BarCodeED->setEnabled(appState().isCurrentYear());
    m_buttons->PrintBill->setEnabled(true);
    // This terminal's own sale while it has one, else the last sale of the
    // year.
    int invId = m_sale->currentSale();
    // A current sale whose header no longer exists is dropped.
    if (invId && !Documents(m_data, DocKind::Sale).header(invId))
        invId = 0;
    // The fallback sale is shown with the grid and the quantity button hidden, so it cannot be
    // changed from here.
    if (!invId) {
        showSelling(false);
        invId = Documents(m_data, DocKind::Sale).lastInvId();
    }
    loadSale(invId);
    focusCode();
}

void PosPage::sessionEnded()
{
    // Resetting m_saleClosed makes the code box visible again, so the next user's first scan opens
    // a sale through openSale(true).
    m_sale->closeSale();
    m_saleClosed = false;
    showSelling(false);
}

void PosPage::DisplayText()
{
    // Uses the current row's line, else the last line; nothing is sent when the sale has no lines.
    const DocumentLine *line = m_model->line(currentRow());
    if (!line)
        line = m_model->line(m_model->rowCount() - 1);
    if (!line)
        return;
    // The total is passed as the header label's already formatted text.
    m_display.DisplayText(line->Description, line->Quantity, line->Rate1,
                          m_head->POSTAmountLB->text(), moneyDecimals());
}

bool PosPage::itemDetails(int itemId, DocumentLine *line)
{
    // Kind and size are cached per item id for the life of the page; an unknown item is not
    // cached, so it is looked up again next time, and the line is left untouched.
    auto it = m_itemDetails.constFind(itemId);
    if (it == m_itemDetails.constEnd()) {
        const std::optional<PosItemDetails> details = m_items.details(itemId);
        if (!details)
            return false;
        it = m_itemDetails.insert(itemId, *details);
    }
    line->ItemKind = it->kind;
    line->ISize = it->size;
    return true;
}

// -- operations -------------------------------------------------------

void PosPage::InsBtnClick()
{
    // The button path lets yearAllowsChange talk to the user; the scan path only checks the year
    // silently.
    openSale(false);
}

bool PosPage::openSale(bool fromScan)
{
    if (fromScan ? !appState().isCurrentYear() : !m_session.yearAllowsChange(this))
        return false;
    clearStatus();
    // An empty sale of this terminal is reused, never a second one opened.
    if (m_sale->currentSale() && m_sale->currentSaleIsEmpty()) {
        m_saleClosed = false;
        showSelling(true);
        // The sale is reloaded only when another sale is on screen, for example the year's last
        // sale shown by enterPage.
        if (m_shownInvId != m_sale->currentSale())
            loadSale(m_sale->currentSale());
        focusCode();
        return true;
    }
    // The greeting goes out before newSale, so it is sent even when opening the sale fails.
    m_display.SendLineToDisplay(QStringLiteral("Welcome"));
    QString error;
    // newSale returns 0 on failure and fills error.
    const int invId = m_sale->newSale(appState().CurUID, &error);
    if (!invId) {
        // Reported, never swallowed; on the scan path without a message box.
        if (fromScan)
            showStatus([error] { return tr("Error: no new sale could be opened: %1").arg(error); });
        else
            MsgBox::error(this, tr("Error") + u'\n' + error);
        focusCode();
        return false;
    }
    m_saleClosed = false;
    showSelling(true);
    loadSale(invId);
    focusCode();
    return true;
}

void PosPage::AddItemFromBarCode()
{
    // Without an open sale (grid hidden), one is opened first; the scan stops if opening fails or
    // the grid is still hidden.
    if (!m_lines->POSBillGrd->isVisibleTo(this)
        && (!openSale(true) || !m_lines->POSBillGrd->isVisibleTo(this)))
        return;
    const QString text = m_head->BarCodeED->text();
    // PosSale stores the scan at once; the result tells whether the line was added and, if not,
    // why.
    const PosSale::Scan scan = m_sale->AddItemFromBarCode(text, appState().CurUID);
    if (scan.status != PosSale::Scan::Added) {
        // Nothing modal here: the scanner's next code and Enter must reach
        // the code box, where the refused code stays selected to be
        // replaced.
        const QString code = text.trimmed();
        const QString error = scan.error;
        switch (scan.status) {
        case PosSale::Scan::NotFound:
            showStatus([code] { return tr("Error: unknown code %1").arg(code); });
            break;
        case PosSale::Scan::WrongCheckDigit:
            showStatus(
                [code] { return tr("Error: wrong check digit in the scale code %1").arg(code); });
            break;
        default:
            // The scan was not stored: the cashier must know.
            showStatus([code, error] {
                return tr("Error: the code %1 was not stored: %2").arg(code, error);
            });
            break;
        }
        focusCode();
        return;
    }
    clearStatus();
    // When the scan went into a sale other than the one shown, the whole sale is reloaded;
    // otherwise the line is built from the scan result and appended without rereading the store.
    if (scan.invId != m_shownInvId) {
        loadSale(scan.invId);
    } else {
        DocumentLine line;
        line.ID = scan.lineId;
        line.InvID = scan.invId;
        line.ItemID = scan.itemId;
        line.ItemCode = scan.itemCode;
        line.Description = scan.description;
        line.Quantity = scan.quantity;
        line.Rate1 = scan.rate;
        // Computed here as quantity times rate, for example 2 × 1.25 = 2.5, while the total comes
        // from scan.total.
        line.Amount1 = scan.quantity * scan.rate;
        // The result is ignored: an item without details keeps the line's default kind and size.
        itemDetails(scan.itemId, &line);
        m_model->append(line);
        setCurrentRow(m_model->rowCount() - 1);
        m_shownTotal = scan.total;
        m_head->POSTAmountLB->setText(Money::format(scan.total, moneyDecimals()));
        m_head->TAEDS->setText(m_head->POSTAmountLB->text());
    }
    DisplayText();
    focusCode();
}

void PosPage::QutBtnClick()
{
    if (!m_session.yearAllowsChange(this))
        return;
    bool ok = false;
    // The dialog proposes 1 as the quantity.
    const QString answer = MsgBox::inputText(this, tr("Quantity"), tr("Input Quantity"),
                                             QLineEdit::Normal, QStringLiteral("1"), &ok);
    if (!ok) {
        focusCode();
        return;
    }
    // A refused quantity is told on the status line, as a refused scan is.
    double quantity = 0;
    if (!TypedNumber::read(answer, &quantity)) {
        showStatus([] { return tr("Error: the quantity is not a number"); });
        focusCode();
        return;
    }
    // Written as !(q > 0) so that NaN is rejected as well as zero and negatives.
    if (!(quantity > 0)) {
        showStatus([] { return tr("Error! Quantity must be >0"); });
        focusCode();
        return;
    }
    const int row = currentRow();
    const DocumentLine *line = m_model->line(row);
    // Only lines of this terminal's current sale may change, which rules out a past sale shown by
    // enterPage.
    if (!line || m_shownInvId != m_sale->currentSale()) {
        showStatus([] { return tr("Error: no line of the current sale is selected"); });
        focusCode();
        return;
    }
    const int decimals = moneyDecimals();
    // The supervisor confirms the change of this line's quantity.
    const QString prompt = tr("Change the quantity of the item:") + kPromptBreak + u' '
        + line->ItemCode + u' ' + Money::format(line->Quantity, decimals) + QStringLiteral(" -> ")
        + Money::format(Money::round(quantity, decimals), decimals);
    // The supervisor's password is required; refusing it leaves the line unchanged.
    if (!m_session.confirmByPassword(this, prompt)) {
        focusCode();
        return;
    }
    QString error;
    // The store is changed first, and the model only on success, so the grid never shows a
    // quantity that was not saved.
    if (!m_sale->changeQuantity(line->ID, quantity, decimals, &error)) {
        MsgBox::error(this, tr("Error") + u'\n' + error);
        focusCode();
        return;
    }
    clearStatus();
    // The model gets the rounded value, the same one shown in the prompt.
    m_model->setQuantity(row, Money::round(quantity, decimals));
    if (m_qkb)
        m_qkb->refreshTotal();
    // The total is reread from the sale rather than worked out locally.
    m_shownTotal = m_sale->total();
    m_head->POSTAmountLB->setText(Money::format(m_shownTotal, decimals));
    m_head->TAEDS->setText(m_head->POSTAmountLB->text());
    setCurrentRow(row);
    DisplayText();
    focusCode();
}

void PosPage::InvDelItemBtn1Click()
{
    if (!m_session.yearAllowsChange(this))
        return;
    const int row = currentRow();
    const DocumentLine *line = m_model->line(row);
    if (!line || !m_lines->POSBillGrd->isVisibleTo(this)) {
        MsgBox::error(this, tr("Error"));
        return;
    }
    const QString text = tr("Are you sure to delete the Item :") + kPromptBreak + u' '
        + line->ItemCode + QStringLiteral(" ?");
    // Two confirmations are needed, a message box defaulting to No and then the password; on
    // refusal the same row is selected again.
    if (!MsgBox::confirm(this, text, QMessageBox::No) || !m_session.confirmByPassword(this, text)) {
        setCurrentRow(row);
        return;
    }
    QString error;
    Documents sales(m_data, DocKind::Sale);
    if (!sales.deleteLine(line->ID, false, &error)) {
        MsgBox::error(this, tr("Error") + u'\n' + error);
        return;
    }
    // The line leaves the model only after the store deletes it; NoEdChange then rereads the
    // header's total.
    m_model->removeLine(row);
    NoEdChange();
    // The next line moves into the same row index; after deleting the last line qMin picks the new
    // last row, and an emptied sale gives -1.
    setCurrentRow(qMin(row, m_model->rowCount() - 1));
    focusCode();
}

void PosPage::PrintBillActionExecute()
{
    // The bill goes straight to the document printer (or the preview when
    // the option asks for it); then the display greets the next customer.
    if (m_sale->currentSale() > 0)
        SalePrinting::PrintSale(this, m_data, DocKind::Sale, m_sale->currentSale(), true);
    m_display.SendLineToDisplay(QStringLiteral("Next Customer"));
    if (pointOfSaleUser()) {
        // The printed sale can no longer be extended from this page.
        m_sale->closeSale();
        // With m_saleClosed set, showSelling(false) also hides the code box until InsBtn opens a
        // new sale.
        m_saleClosed = true;
        m_buttons->InsBtn->show();
        showSelling(false);
    }
    focusCode();
}

void PosPage::PriceChkClick()
{
    const bool checking = m_head->PriceChk->isChecked();
    m_head->ChkPriceED->setVisible(checking);
    m_head->POSPriceLB->setVisible(checking);
    if (checking) {
        // Reset so that the previous price does not linger.
        m_head->POSPriceLB->setText(QStringLiteral("0.00"));
        m_head->BarCodeED->hide();
        m_head->ChkPriceED->setFocus();
        m_head->ChkPriceED->selectAll();
    } else {
        // Follows the same visibility rule as showSelling.
        m_head->BarCodeED->setVisible(m_lines->POSBillGrd->isVisibleTo(this) || !m_saleClosed);
        focusCode();
    }
}

void PosPage::ChkPriceEDKeyDown()
{
    // Reset first, so an unknown code leaves 0.00 rather than the previous price.
    m_head->POSPriceLB->setText(QStringLiteral("0.00"));
    const std::optional<double> rate = m_items.rateOfCode(m_head->ChkPriceED->text().trimmed());
    if (rate)
        m_head->POSPriceLB->setText(Money::format(*rate, moneyDecimals()));
    // The code stays selected, so the next one replaces it.
    m_head->ChkPriceED->selectAll();
}

void PosPage::ClrScrBtnClick()
{
    m_display.SendLineToDisplay(QStringLiteral("Welcome"));
}

void PosPage::LogOutBtn2Click()
{
    m_session.logOut();
}

void PosPage::ChangePWBtnClick()
{
    m_session.showChangePassword();
}

void PosPage::POSOkBtnClick()
{
    m_session.goToPage(StorePages::POS);
    // A quick-key cashier works on the quick keyboard alone.
    const bool quickKeys = pointOfSaleUser() && m_session.user().Qkb && m_qkb;
    m_ui->BtnPanel->setVisible(!quickKeys);
    if (quickKeys)
        kbBtnClick();
    else
        focusCode();
}

void PosPage::kbBtnClick()
{
    // Nothing happens without an attached quick keyboard; kbBtn is disabled in that case as well.
    if (!m_qkb)
        return;
    m_qkb->show();
    m_qkb->raise();
    m_qkb->activateWindow();
}

void PosPage::addCode(const QString &code)
{
    // The text is written into the code box, so AddItemFromBarCode reads it exactly as it reads a
    // scan.
    m_head->BarCodeED->setText(code);
    AddItemFromBarCode();
}

void PosPage::setQuickKeyboard(TQKBForm *form)
{
    // The form is not owned here; passing null detaches it and disables kbBtn.
    m_qkb = form;
    m_buttons->kbBtn->setEnabled(form != nullptr);
}
