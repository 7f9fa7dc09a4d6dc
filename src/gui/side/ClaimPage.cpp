/*
 * Edits the later steps of warranty claims. The grid, backed by ClaimListModel, picks the claim;
 * showClaim copies it into the detail fields, stepsFromFields reads them back into ClaimSteps, and
 * SaveClaimBtnClick stores them through Claims. Edits set m_dirty through markDirty, while
 * m_filling silences it as showClaim fills the fields. Before the list is reloaded or another row
 * is shown, offerSave asks the user. Signals of the selection model and the supplier box are
 * blocked during refills, so rowChanged and markDirty react only to user actions.
 */
#include "gui/side/ClaimPage.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Money.h"
#include "core/shell/Clock.h"
#include "core/shell/DateText.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/shell/WindowPlace.h"
#include "gui/side/ClaimListModel.h"

#include "ui_ClaimPage.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

QString dayText(const QDateTime &when)
{
    return ClaimListModel::dayText(when);
}

QString amountText(const std::optional<double> &amount)
{
    // An absent amount shows as an empty field, a present one with the money decimals.
    return amount ? Money::format(*amount, Money::decimals()) : QString();
}

} // namespace

ClaimPage::ClaimPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::ClaimPage>())
{
    m_ui->setupUi(this);
    m_model = new ClaimListModel(this);
    QTableView *view = m_ui->ClaimGrd;
    view->setModel(m_model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(ClaimListModel::No, 50);
    view->setColumnWidth(ClaimListModel::ItemCode, 110);
    view->setColumnWidth(ClaimListModel::Description, 180);
    view->setColumnWidth(ClaimListModel::Serial, 140);
    view->setColumnWidth(ClaimListModel::Received, 140);
    view->setColumnWidth(ClaimListModel::From, 150);
    view->setColumnWidth(ClaimListModel::To, 150);
    GridLayoutStore::attach(view, QStringLiteral("ClaimGrd"));
    // rowChanged is driven by the current row. refresh and the rollback in rowChanged block this
    // selection model, so they can move the row without re-entering it.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClaimPage::rowChanged);
    session.registerPagePanel(StorePages::Claim, this);

    connect(m_ui->Button4, &QPushButton::clicked, this, [this] { refresh(); });
    GridPrinting::connectPrint(
        m_ui->PrintClaimBtn, [this] { return m_ui->ClaimGrd; }, false, true,
        [] { return tr("Warranty claims"); });
    connect(m_ui->SaveClaimBtn, &QPushButton::clicked, this, &ClaimPage::SaveClaimBtnClick);
    WindowPlace::enterSaves(m_ui->ClaimDetailPanel, m_ui->SaveClaimBtn);

    connect(m_ui->FUs1DateBtn, &QToolButton::clicked, this,
            [this] { pickDate(m_ui->FUs1DateEd, m_ui->SentGB->title()); });
    connect(m_ui->ToUs2DateBtn, &QToolButton::clicked, this,
            [this] { pickDate(m_ui->ToUs2DateEd, m_ui->BackGB->title()); });
    connect(m_ui->FUs2DateBtn, &QToolButton::clicked, this,
            [this] { pickDate(m_ui->FUs2DateEd, m_ui->HandedGB->title()); });
    // Every editable detail field marks the claim dirty; the read-only labels do not.
    for (QLineEdit *edit : {m_ui->FUs1IDEd, m_ui->FUs1DateEd, m_ui->ToUs2DateEd,
                            m_ui->ToUs2AmountEd, m_ui->FUs2DateEd, m_ui->FUs2AmountEd})
        connect(edit, &QLineEdit::textChanged, this, &ClaimPage::markDirty);
    for (QPlainTextEdit *memo : {m_ui->ToUs1MemoEd, m_ui->ToUs2MemoEd})
        connect(memo, &QPlainTextEdit::textChanged, this, &ClaimPage::markDirty);
    connect(m_ui->SupplierCB, &QComboBox::currentIndexChanged, this, &ClaimPage::markDirty);
    retranslate();
    // Starts with empty, disabled detail fields and m_shownId 0, so markDirty ignores anything
    // before a claim is shown.
    showClaim(nullptr);
}

ClaimPage::~ClaimPage() = default;

QTableView *ClaimPage::grid() const
{
    return m_ui->ClaimGrd;
}

void ClaimPage::printList()
{
    // Clicking the button reuses its print connection, so the page's print hook and the button
    // print the same way.
    m_ui->PrintClaimBtn->click();
}

void ClaimPage::retranslate()
{
    m_model->retranslate();
}

void ClaimPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void ClaimPage::markDirty()
{
    // Changes made while showClaim fills the fields, or while no claim is shown, do not count as
    // edits.
    if (!m_filling && m_shownId > 0)
        m_dirty = true;
}

int ClaimPage::currentClaimId() const
{
    return m_shownId;
}

void ClaimPage::selectClaim(int id)
{
    const int row = m_model->rowOf(id);
    // An id not in the list leaves the selection as it is. Otherwise the row change goes through
    // rowChanged, since signals are not blocked here.
    if (row >= 0)
        m_ui->ClaimGrd->setCurrentIndex(m_model->index(row, 0));
}

void ClaimPage::refresh(int selectId)
{
    // If the user wants the edits saved and saving fails, the reload is skipped so the edits stay
    // on screen. SaveClaimBtnClick clears m_dirty before its own refresh(id), so this check does
    // not loop.
    if (m_dirty && !offerSave())
        return;
    Claims claims(m_data);
    bool ok = false;
    const QList<ClaimRow> rows = claims.list(&ok);
    // A failed read is reported, but the model still takes whatever rows came back.
    if (!ok)
        MsgBox::error(this, tr("The claims could not be read.") + u'\n' + claims.lastError());
    // refresh(7) selects claim 7, and refresh() keeps the claim shown. When that claim is not
    // listed, the last row is taken; an empty list selects nothing.
    const int wanted = selectId > 0 ? selectId : m_shownId;
    QTableView *view = m_ui->ClaimGrd;
    {
        // Blocked so the reset and reselection do not reach rowChanged; the chosen claim is shown
        // explicitly at the end.
        const QSignalBlocker block(view->selectionModel());
        m_model->setRows(rows);
        int row = wanted > 0 ? m_model->rowOf(wanted) : -1;
        if (row < 0)
            row = m_model->rowCount() - 1;
        if (row >= 0) {
            view->setCurrentIndex(m_model->index(row, 0));
            view->scrollTo(m_model->index(row, 0));
        }
    }
    // The accounts a claim may go to.
    {
        // Blocked so refilling the box does not mark the claim dirty. The first item, with data 0,
        // stands for no supplier.
        const QSignalBlocker block(m_ui->SupplierCB);
        m_ui->SupplierCB->clear();
        m_ui->SupplierCB->addItem(QString(), 0);
        for (const AccountRow &account : AddressBook(m_data).list())
            m_ui->SupplierCB->addItem(account.name, account.id);
    }
    // Read after the box is refilled, so showClaim selects the supplier from the fresh list.
    m_shownRow = view->currentIndex().row();
    showClaim(m_model->row(m_shownRow));
}

void ClaimPage::rowChanged()
{
    const int row = m_ui->ClaimGrd->currentIndex().row();
    // A current-row signal for the row already shown needs nothing.
    if (row == m_shownRow)
        return;
    // The id is taken before offerSave, because saving reloads the list and row numbers can move.
    const ClaimRow *wanted = m_model->row(row);
    const int wantedId = wanted ? wanted->id : 0;
    if (m_dirty) {
        // A failed save goes back to the shown row with signals blocked, so this method is not
        // re-entered and the edits stay.
        if (!offerSave()) {
            // Back on the claim whose edits were refused.
            const QSignalBlocker block(m_ui->ClaimGrd->selectionModel());
            m_ui->ClaimGrd->setCurrentIndex(m_model->index(m_shownRow, 0));
            return;
        }
        // Saving read the list again: find the claim there.
        if (wantedId > 0 && m_model->rowOf(wantedId) != m_shownRow) {
            const QSignalBlocker block(m_ui->ClaimGrd->selectionModel());
            m_ui->ClaimGrd->setCurrentIndex(m_model->index(m_model->rowOf(wantedId), 0));
        }
    }
    m_shownRow = m_ui->ClaimGrd->currentIndex().row();
    showClaim(m_model->row(m_shownRow));
}

bool ClaimPage::offerSave()
{
    // With nothing to offer, true lets the caller go on.
    if (!m_dirty || m_shownId <= 0)
        return true;
    // Declining drops the edits: the flag is cleared and the caller shows the other claim over
    // them.
    if (!MsgBox::confirm(this, tr("Save the changes of claim %1?").arg(m_shownId))) {
        m_dirty = false;
        return true;
    }
    return SaveClaimBtnClick();
}

void ClaimPage::fillSuppliers(int supplierId, const QString &supplierName)
{
    QComboBox *box = m_ui->SupplierCB;
    int index = box->findData(supplierId);
    // supplierId 0 matches the blank first item. A supplier that AddressBook's list lacks is
    // appended under the claim's name, so saving keeps it.
    if (index < 0 && supplierId > 0) {
        // An account the list leaves out (a system account).
        box->addItem(supplierName, supplierId);
        index = box->count() - 1;
    }
    // A failed lookup (-1) falls back to item 0, the blank entry.
    box->setCurrentIndex(std::max(0, index));
}

void ClaimPage::showClaim(const ClaimRow *row)
{
    m_filling = true;
    // A default ClaimRow gives empty fields when nothing is selected. The date and id labels test
    // row itself instead of formatting the default values.
    const ClaimRow none;
    const ClaimRow &r = row ? *row : none;
    m_ui->ItemCodeLB->setText(r.itemCode);
    m_ui->DescriptionLB->setText(r.description);
    m_ui->SNoLB->setText(r.serial);
    m_ui->ToUs1DateLB->setText(row ? DateText::show(r.received) : QString());
    m_ui->ToUs1IDLB->setText(row ? QString::number(r.id) : QString());
    m_ui->ANAME1LB->setText(r.customerName);
    m_ui->ToUs1MemoEd->setPlainText(r.report);
    fillSuppliers(r.supplierId, r.supplierName);
    // A note number of 0 or less shows as empty.
    m_ui->FUs1IDEd->setText(r.sentNoteNo > 0 ? QString::number(r.sentNoteNo) : QString());
    m_ui->FUs1DateEd->setText(dayText(r.sent));
    m_ui->ToUs2DateEd->setText(dayText(r.cameBack));
    m_ui->ToUs2AmountEd->setText(amountText(r.compensation));
    m_ui->ToUs2MemoEd->setPlainText(r.backReport);
    m_ui->FUs2DateEd->setText(dayText(r.handedBack));
    m_ui->FUs2AmountEd->setText(amountText(r.handedAmount));
    // The detail panel is editable only while a claim is shown.
    m_ui->ClaimDetailPanel->setEnabled(row);
    m_shownId = r.id;
    // The fields now match the stored claim, so nothing is unsaved.
    m_dirty = false;
    m_filling = false;
}

void ClaimPage::pickDate(QLineEdit *field, const QString &title)
{
    // An empty or unreadable field opens the picker on today.
    QDate initial = DateText::read(field->text()).date();
    if (!initial.isValid())
        initial = Clock::today();
    if (const std::optional<QDate> day = TDatePickForm::pick(this, title, initial)) {
        // A cancelled pick leaves the field alone. A picked day is written in dayText's form,
        // which fires textChanged and marks the claim dirty.
        field->setText(day->toString(QStringLiteral("dd/MM/yyyy")));
        field->setFocus();
    }
}

bool ClaimPage::stepsFromFields(ClaimSteps *steps, QString *error, QWidget **field) const
{
    // Filled in a local copy and written to *steps only when every field passes, so a failure
    // leaves the caller's value untouched.
    ClaimSteps s;
    s.report = m_ui->ToUs1MemoEd->toPlainText();
    s.backReport = m_ui->ToUs2MemoEd->toPlainText();
    // The blank supplier item carries 0.
    s.supplierId = m_ui->SupplierCB->currentData().toInt();
    const QString note = m_ui->FUs1IDEd->text().trimmed();
    if (!note.isEmpty()) {
        bool number = false;
        const int value = note.toInt(&number);
        // Not a positive number: the check of the steps says so.
        s.sentNoteNo = number && value > 0 ? value : -1;
    }
    const struct
    {
        QLineEdit *edit;
        QDateTime *value;
    } dates[] = {{m_ui->FUs1DateEd, &s.sent},
                 {m_ui->ToUs2DateEd, &s.cameBack},
                 {m_ui->FUs2DateEd, &s.handedBack}};
    // An empty date leaves that step's QDateTime at its default. The first unreadable one stops
    // the read, reporting its field for focus.
    for (const auto &d : dates) {
        const QString text = d.edit->text().trimmed();
        if (text.isEmpty())
            continue;
        *d.value = DateText::read(text);
        if (!d.value->isValid()) {
            *error = tr("Error in Date");
            *field = d.edit;
            return false;
        }
    }
    const struct
    {
        QLineEdit *edit;
        std::optional<double> *value;
    } amounts[] = {{m_ui->ToUs2AmountEd, &s.compensation}, {m_ui->FUs2AmountEd, &s.handedAmount}};
    // An empty amount leaves the optional unset, so "no amount" stays distinct from 0.
    for (const auto &a : amounts) {
        const QString text = a.edit->text().trimmed();
        if (text.isEmpty())
            continue;
        double value = 0;
        if (!Money::parseTyped(text, &value)) {
            *error = tr("The amount \"%1\" is not a number.").arg(text);
            *field = a.edit;
            return false;
        }
        *a.value = value;
    }
    *steps = s;
    return true;
}

bool ClaimPage::SaveClaimBtnClick()
{
    const int id = m_shownId;
    // Gives false without a message when no claim is shown; the year check of the session may also
    // refuse.
    if (id <= 0 || !m_session.yearAllowsChange(this))
        return false;
    ClaimSteps steps;
    QString error;
    QWidget *field = nullptr;
    if (!stepsFromFields(&steps, &error, &field)) {
        MsgBox::error(this, error);
        // The field that failed gets the focus so the user can correct it.
        if (field)
            field->setFocus();
        return false;
    }
    Claims claims(m_data);
    if (!claims.saveSteps(id, steps)) {
        MsgBox::error(this, claims.lastError());
        return false;
    }
    // Cleared before refresh, so refresh does not offer to save again. refresh(id) then reloads
    // and reselects the saved claim before saved is emitted.
    m_dirty = false;
    refresh(id);
    emit saved(id);
    return true;
}
