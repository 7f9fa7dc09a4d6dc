// The documents page: new, edited and deleted documents, and the cash /
// debit switch.

#include "gui/documents/DocumentsPage.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/DocumentCost.h"
#include "gui/documents/TNewInvForm.h"
#include "gui/shell/Guard.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/YearGuard.h"

#include <QLineEdit>

void DocumentsPage::NewInvBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    {
        // The search field is cleared with its signals blocked, so clearing fires none of its
        // change handlers before the editor opens.
        const QSignalBlocker block(m_find);
        m_find->clear();
    }
    // Insert opens without a document id; Edit below passes the current one.
    m_editor->open(TNewInvForm::Insert, m_kind);
}

void DocumentsPage::EditInvBtnClick()
{
    const int invId = currentInvId();
    if (invId <= 0 || ShowCurYearErrorIfPast(this))
        return;
    m_editor->open(TNewInvForm::Edit, m_kind, invId);
}

void DocumentsPage::DelInvBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    const DocumentListRow *row = currentDocument();
    // With no current document there is nothing to name or delete.
    if (!row) {
        MsgBox::error(this, QStringLiteral("Error"));
        return;
    }
    Documents docs(m_data, m_kind);
    const int invId = row->InvID;
    // A refused delete returns without any message from this page.
    if (!docs.mayDelete(invId))
        return;
    // Kinds with a note name the document by its note, others by its account name. The question
    // shows the number and the name on separate lines.
    const QString name = docs.kind().hasNote ? row->Note : row->AName;
    const QString question = tr("Are you sure to delete the Invoice :") + QStringLiteral("\n\r ")
        + QString::number(invId) + QStringLiteral("\n\r") + name + QStringLiteral(" ?");
    // Two confirmations, in order: a dialog whose default is No, then the password. Cancelling
    // either stops the delete.
    if (!MsgBox::confirm(this, question, QMessageBox::No) || !ConfirmByPassword(this, question))
        return;
    QString error;
    if (!docs.remove(invId, &error)) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return;
    }
    // With no id the list lands on the last document, since the deleted one is gone.
    reloadList();
}

void DocumentsPage::ChangeCashDebitBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    const DocumentListRow *row = currentDocument();
    // Nothing happens for a cash-only document or a kind without the cash/debit switch.
    if (!row || row->CashOnly || !DocumentKinds::get(m_kind).hasCashDebit)
        return;
    const int invId = row->InvID;
    const QString question = tr("Do you want to change the Invoice Kind: Cash/Debit ?");
    if (!MsgBox::confirm(this, question, QMessageBox::No) || !ConfirmByPassword(this, question))
        return;
    QString error;
    if (!Documents(m_data, m_kind).switchCash(invId, &error)) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return;
    }
    // The list is reloaded on the same document, so the user sees its new kind.
    reloadList(invId);
}

void DocumentsPage::CostBtnClick()
{
    const int invId = currentInvId();
    if (invId <= 0)
        return;
    // The cost is taken per document for the kind's int value. The message formats amounts with
    // the money decimals.
    const DocumentCost::Result cost = DocumentCost::ofDocument(m_data, int(m_kind), invId);
    if (!cost.ok) {
        MsgBox::error(this, cost.error.isEmpty() ? QStringLiteral("Error") : cost.error);
        return;
    }
    MsgBox::information(this, DocumentCost::message(cost, Money::decimals()));
}
