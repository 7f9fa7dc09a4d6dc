// The documents page: the search for an item through the documents of the
// kind, with the concealed price of the line found.

#include "gui/documents/DocumentsPage.h"

#include "core/accounts/Money.h"
#include "core/documents/ItemSearch.h"
#include "gui/documents/DocumentLinesModel.h"
#include "gui/documents/DocumentListModel.h"
#include "gui/documents/PricePeek.h"
#include "gui/shell/MsgBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

void DocumentsPage::FindCodeCBClick()
{
    // Checked: the text search is cleared without signals and hidden, the code field is shown and
    // focused, and the list is reloaded on the current document. Unchecked: the search ends and
    // the text search returns.
    const bool on = m_findCode->isChecked();
    if (on) {
        {
            const QSignalBlocker block(m_find);
            m_find->clear();
        }
        m_find->hide();
        m_findLabel->hide();
        m_findCodeEd->clear();
        m_findCodeEd->show();
        m_findCodeEd->setFocus();
        reloadList(currentInvId());
        return;
    }
    endSearch();
    m_find->show();
    m_findLabel->show();
    m_findCodeEd->hide();
}

// Restores the plain lines grid: the code filter is removed, the price and amount columns are
// shown, and the jump button and price peek are hidden. The lines are then reloaded with -2.
void DocumentsPage::endSearch()
{
    m_searchCode.clear();
    m_findCodeEd->clear();
    m_jump->hide();
    m_peek->hide();
    m_lines->setCodeFilter(QString());
    m_billGrid->setColumnHidden(DocumentLinesModel::Rate1, false);
    m_billGrid->setColumnHidden(DocumentLinesModel::Amount1, false);
    reloadLines(-2);
}

void DocumentsPage::FindCodeEDIKey(int key)
{
    // Only Enter opens the chooser, in search mode. Tab and the modifier keys pass. Any other key
    // shows a hint and cancels the search, so the code field cannot be typed into.
    if (key == Qt::Key_Return) {
        openChooser(true);
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift
        || key == Qt::Key_Control || key == Qt::Key_Alt)
        return;
    MsgBox::information(this, tr("Press Enter to chose item "));
    endSearch();
}

void DocumentsPage::setSearchCode(const QString &code)
{
    // A blank code ends the search instead of filtering on nothing.
    if (code.trimmed().isEmpty()) {
        endSearch();
        return;
    }
    // Setting a code turns search mode on as a click on the box would, so the code field is
    // visible.
    if (!m_findCode->isChecked()) {
        m_findCode->setChecked(true);
        FindCodeCBClick();
    }
    m_searchCode = code.trimmed();
    m_findCodeEd->setText(m_searchCode);
    m_lines->setCodeFilter(m_searchCode);
    m_jump->show();
    // start gives the first hit. With no hit the first listed document is shown with lineId 0;
    // with an empty list, invId 0.
    const std::optional<ItemSearchHit> hit = ItemSearch(m_data, m_kind).start(m_searchCode);
    if (hit)
        showSearchHit(hit->InvID, hit->lineId);
    else
        showSearchHit(m_list->rowCount() > 0 ? m_list->rows().first().InvID : 0, 0);
}

void DocumentsPage::JBtnClick()
{
    if (m_searchCode.isEmpty())
        return;
    const int invId = currentInvId();
    // The search steps backward from the current document and its current line, passing 0 when no
    // line is current.
    const DocumentLine *line = m_lines->line(m_billGrid->currentIndex().row());
    const std::optional<ItemSearchHit> hit =
        ItemSearch(m_data, m_kind).previous(invId, line ? line->ID : 0, m_searchCode);
    if (hit)
        showSearchHit(hit->InvID, hit->lineId);
    else
        // None earlier: the first document (with an empty grid).
        showSearchHit(m_list->rowCount() > 0 ? m_list->rows().first().InvID : 0, 0);
}

void DocumentsPage::showSearchHit(int invId, int lineId)
{
    // Hits are always in the lines grid.
    setActiveGrid(1);
    // On the same document only the lines are reloaded.
    if (invId != currentInvId())
        selectDocument(invId);
    else
        reloadLines();
    const int row = m_lines->rowOf(lineId);
    // A negative row leaves the selection as the reload left it.
    if (row >= 0)
        m_billGrid->setCurrentIndex(m_lines->index(row, DocumentLinesModel::Quantity));
    refreshPeek();
}

// The peek shows a price only while a search code is set and a line is current. Its text is built
// from the line's Rate1 with the money decimals.
void DocumentsPage::refreshPeek()
{
    const DocumentLine *line = m_lines->line(m_billGrid->currentIndex().row());
    if (m_searchCode.isEmpty() || !line) {
        m_peek->clear();
        return;
    }
    m_peek->setText(ItemSearch::pricePeekText(line->Rate1, Money::decimals()));
}
