// The documents page: the lines grid and the products grid, the item
// chooser, the scan field, deleting and swapping lines.

#include "gui/documents/DocumentsPage.h"

#include "core/data/TDataFormSQL.h"
#include "core/items/Catalogue.h"
#include "core/shell/Options.h"
#include "core/side/Claims.h"
#include "gui/documents/DocumentLinesModel.h"
#include "gui/items/TGetItemForm.h"
#include "gui/shell/Guard.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/YearGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// Products exist only in manufacturing, so grid 2 counts only there. Every other kind works on the
// lines grid whatever m_activeGrid holds.
bool DocumentsPage::productsActive() const
{
    return m_kind == DocKind::Manufacturing && m_activeGrid == 2;
}

QTableView *DocumentsPage::activeView() const
{
    return productsActive() ? m_outGrid : m_billGrid;
}

DocumentLinesModel *DocumentsPage::activeModel() const
{
    return productsActive() ? m_products : m_lines;
}

void DocumentsPage::setActiveGrid(int grid)
{
    // Any request other than 2 in manufacturing means grid 1, e.g. setActiveGrid(2) on a sale sets
    // 1. An unchanged grid returns early, so the title and lineMoved change only on a real switch.
    const int wanted = grid == 2 && m_kind == DocKind::Manufacturing ? 2 : 1;
    if (wanted == m_activeGrid)
        return;
    m_activeGrid = wanted;
    m_gridTitle->setText(productsActive() ? tr("Out ") : tr("In"));
    lineMoved();
}

void DocumentsPage::gridEnter()
{
    // Enter does nothing without a document.
    if (currentInvId() <= 0)
        return;
    // A user who sells with the scanner adds lines by scanning.
    if (m_session.user().KbBarcode == 1) {
        m_scan->clear();
        m_scan->setFocus();
        return;
    }
    openChooser(false);
}

void DocumentsPage::openChooser(bool forSearch)
{
    // Opening the chooser to add a line first ends a running item search: the box is unchecked and
    // its handler run, as a click would.
    if (!forSearch && m_findCode->isChecked()) {
        m_findCode->setChecked(false);
        FindCodeCBClick();
    }
    // A search chooser opens without a document; an adding chooser needs one.
    if (!forSearch && currentInvId() <= 0)
        return;
    // Remembered so chooserAccepted knows whether the chosen item becomes the search code or a new
    // line.
    m_chooserForSearch = forSearch;
    m_chooser->prepare();
    m_chooser->open();
    // Item codes are typed in the layout the options ask for.
    KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngCode)) ? 0 : 1);
}

void DocumentsPage::chooserAccepted()
{
    const int itemId = m_chooser->selectedItemId();
    // An id of 0 or less means nothing was chosen.
    if (itemId <= 0)
        return;
    if (m_chooserForSearch) {
        m_chooserForSearch = false;
        QString code, description;
        // Only the code is used. If the lookup fails, the search stays as it was.
        if (Catalogue(m_data).codeAndDescription(itemId, &code, &description))
            setSearchCode(code);
        return;
    }
    addItem(itemId);
}

bool DocumentsPage::addItem(int itemId)
{
    const int invId = currentInvId();
    if (invId <= 0 || ShowCurYearErrorIfPast(this))
        return false;
    CatalogueItem item;
    if (!Catalogue(m_data).item(itemId, &item)) {
        MsgBox::error(this, QStringLiteral("Error"));
        return false;
    }
    // The line goes into the grid active now; products are possible only in manufacturing.
    const bool products = productsActive();
    QString error;
    // Every kind starts the line at the sale price; products at 0.
    const int lineId =
        Documents(m_data, m_kind)
            .addLine(invId, itemId, 1.0, products ? 0.0 : item.rate, QString(), products, &error);
    if (lineId <= 0) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return false;
    }
    // The new line id is passed so the refresh selects it. The cursor then goes to its Quantity
    // cell, ready for the amount.
    refreshTotals(lineId);
    QTableView *view = activeView();
    view->setFocus();
    view->setCurrentIndex(
        activeModel()->index(activeModel()->rowOf(lineId), DocumentLinesModel::Quantity));
    return true;
}

void DocumentsPage::InvBarCodeEdEnter()
{
    const int invId = currentInvId();
    if (invId <= 0 || ShowCurYearErrorIfPast(this))
        return;
    QString error;
    const int lineId =
        Documents(m_data, m_kind).addItemByCode(invId, m_scan->text().trimmed(), false, &error);
    if (lineId <= 0) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        // On failure the text stays selected, so the next scan overwrites it.
        m_scan->selectAll();
        m_scan->setFocus();
        return;
    }
    // Scanned lines always go to the lines grid.
    setActiveGrid(1);
    refreshTotals(lineId);
    m_scan->setFocus();
    m_scan->selectAll();
}

// Writes an edited line's quantity, price and note back to the document, in the products table
// when `products` is set. It returns false after showing the error.
bool DocumentsPage::postLine(const DocumentLine &line, bool products)
{
    if (ShowCurYearErrorIfPast(this))
        return false;
    QString error;
    if (!Documents(m_data, m_kind)
             .updateLine(line.ID, line.Quantity, line.Rate1, line.Note, products, &error)) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return false;
    }
    // The lines stay as they are (the grid is inside the edit); the list
    // and the header take the new total.
    refreshTotals();
    return true;
}

void DocumentsPage::InvDelItemBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    // Takes the current row of the active grid. A missing line, or one with no id (0 or less), is
    // refused.
    const DocumentLine *line = activeModel()->line(activeView()->currentIndex().row());
    if (!line || line->ID <= 0) {
        MsgBox::error(this, QStringLiteral("Error"));
        return;
    }
    // The id and the grid are taken before the dialogs, so the delete acts on the line that was
    // current when pressed.
    const int lineId = line->ID;
    const bool products = productsActive();
    const QString question = tr("Are you sure to delete the Item :") + QStringLiteral("\n\r ")
        + line->ItemCode + QStringLiteral(" ?");
    if (!MsgBox::confirm(this, question, QMessageBox::No) || !ConfirmByPassword(this, question))
        return;
    QString error;
    if (!Documents(m_data, m_kind).deleteLine(lineId, products, &error)) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return;
    }
    // Back on the row that followed (or the last one).
    refreshTotals(-2);
}

void DocumentsPage::MoveItemBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    DocumentLinesModel *model = activeModel();
    // Rows are shown 1-based: row 0 is offered as "(1)", and a typed n means model row n-1.
    const int row = activeView()->currentIndex().row();
    const DocumentLine *a = model->line(row);
    if (!a)
        return;
    const int lineA = a->ID;
    bool ok = false;
    const QString answer = MsgBox::inputText(this, tr(" Replace Location"),
                                             tr("Change ther row: (") + QString::number(row + 1)
                                                 + tr(") with the row No:"),
                                             QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    bool number = false;
    const int target = answer.trimmed().toInt(&number);
    // Only 1 to rowCount is accepted; with 5 lines, "6" or "abc" gives Error. Typing the line's
    // own number is passed on to swapLines.
    if (!number || target < 1 || target > model->rowCount()) {
        MsgBox::error(this, QStringLiteral("Error"));
        return;
    }
    const int lineB = model->line(target - 1)->ID;
    QString error;
    if (!Documents(m_data, m_kind).swapLines(lineA, lineB, productsActive(), &error)) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return;
    }
    // -2, as after a delete.
    refreshTotals(-2);
}

void DocumentsPage::ClaimBtnClick()
{
    // Claims are refused when the session's year does not allow changes.
    if (!m_session.yearAllowsChange(this))
        return;
    // A note still being typed is posted first: it is the serial number.
    if (QWidget *focus = QApplication::focusWidget(); focus && activeView()->isAncestorOf(focus))
        activeView()->setFocus();
    const CurrentDocumentLine line = currentLine();
    Claims claims(m_data);
    // With no current line, lineId is 0. Any failure to record shows the text of Claims'
    // lastError.
    const int claimId = claims.recordFromLine(m_kind, currentInvId(), line.lineId, line.products);
    if (claimId <= 0) {
        MsgBox::error(this, claims.lastError());
        return;
    }
    emit claimRecorded(claimId);
}

void DocumentsPage::InvAddNewItemBtnClick()
{
    // The item editor of the codes page.
    if (m_newCodeAvailable)
        emit newCodeRequested();
}
