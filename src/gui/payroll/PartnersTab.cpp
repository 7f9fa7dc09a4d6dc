/*
 * Shows the partners one at a time by an index into a list read from the database, with the
 * current partner's profit entries and their total. reload() reads the list and picks a partner.
 * showPartner() fills the fields and calls reloadProfits(), so every change of partner re-reads
 * the entries. Entry windows report saves through signals, and m_partnerPosition and
 * m_profitPosition decide which record is selected afterwards. Deleting an entry and dividing an
 * amount check first that the session's year allows changes.
 */
#include "gui/payroll/PartnersTab.h"

#include "core/accounts/Money.h"
#include "core/payroll/Partners.h"
#include "core/shell/Clock.h"
#include "gui/payroll/TNewProfitForm.h"
#include "gui/payroll/TNewPtrForm.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/TStoreForm.h"

#include "ui_PartnersTab.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// Profit grid columns. The date cell also carries the entry id in Qt::UserRole, which
// currentProfitId() reads.
enum Column { ColDate, ColAbout, ColAmount, kColumns };

QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// An invalid date gives empty text. A time of exactly 00:00 shows only the day, and any other time
// adds hh:mm.
QString dateText(const QDateTime &when)
{
    if (!when.isValid())
        return {};
    if (when.time() == QTime(0, 0))
        return when.date().toString(QStringLiteral("dd/MM/yyyy"));
    return when.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// Core messages with the database's reason when there is one.
QString withReason(const QString &message, const QString &reason)
{
    // An empty reason leaves the message unchanged; otherwise the reason goes on a new line.
    return reason.isEmpty() ? message : message + u'\n' + reason;
}

} // namespace

PartnersTab::PartnersTab(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::PartnersTab>())
{
    m_ui->setupUi(this);
    m_partnerForm = new TNewPtrForm(dataModule, session, this);
    m_profitForm = new TNewProfitForm(dataModule, session, this);
    QTableWidget *grid = m_ui->ProfitGRD;
    grid->horizontalHeader()->setSectionsMovable(false);
    const int widths[kColumns] = {120, 360, 110};
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("ProfitGRD"));

    const std::array<QToolButton *, 4> nav = {m_ui->PtrNavFirst, m_ui->PtrNavPrior,
                                              m_ui->PtrNavNext, m_ui->PtrNavLast};
    NavigatorHints::attach(nav);
    connect(nav[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    // The navigation works on m_index, not on a widget row. moveTo() drops out-of-range or
    // unchanged targets.
    connect(nav[1], &QToolButton::clicked, this, [this] { moveTo(m_index - 1); });
    connect(nav[2], &QToolButton::clicked, this, [this] { moveTo(m_index + 1); });
    connect(nav[3], &QToolButton::clicked, this, [this] { moveTo(int(m_partners.size()) - 1); });

    connect(m_ui->NewPtrBtn, &QPushButton::clicked, this, &PartnersTab::NewPtrBtnClick);
    connect(m_ui->EditPtrBtn, &QPushButton::clicked, this, &PartnersTab::EditPtrBtnClick);
    connect(m_ui->AddProfitBtn, &QPushButton::clicked, this, &PartnersTab::AddProfitBtnClick);
    connect(m_ui->EditProfitBtn, &QPushButton::clicked, this, &PartnersTab::EditProfitBtnClick);
    connect(m_ui->DelProfitBtn, &QPushButton::clicked, this, &PartnersTab::DelProfitBtnClick);
    connect(m_ui->PtrPayBtn, &QPushButton::clicked, this, &PartnersTab::PtrPayBtnClick);
    connect(m_ui->PtrCrdBtn, &QPushButton::clicked, this, &PartnersTab::PtrCrdBtnClick);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &PartnersTab::EditProfitBtnClick);
    GridPrinting::connectPrint(
        m_ui->PrintSalaryBtn4, [this] { return m_ui->ProfitGRD; }, true, true,
        [] { return tr("Partnesrs Profits"); });
    // partnerSaved() picks which partner to show after the save from m_partnerPosition.
    connect(m_partnerForm, &TNewPtrForm::saved, this, &PartnersTab::partnerSaved);
    // A name or a telephone changed in the address book shows at once.
    connect(m_partnerForm, &TNewPtrForm::accountChanged, this,
            [this] { reload(currentPartnerId()); });
    connect(m_profitForm, &TNewProfitForm::saved, this, &PartnersTab::profitSaved);
    // m_index is -1 here, so the fields start blank and the nav buttons start disabled.
    showPartner();
}

PartnersTab::~PartnersTab() = default;

QString PartnersTab::tabTitle()
{
    return tr("Partners");
}

void PartnersTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Lets the owning page read tabTitle() again for its tab text.
        emit retitled();
    }
    QWidget::changeEvent(event);
}

void PartnersTab::enterTab()
{
    // The current partner is kept; reload() falls back to the first one when it has gone.
    reload(currentPartnerId());
}

void PartnersTab::reload(int partnerId)
{
    bool ok = false;
    Partners partners(m_data);
    m_partners = partners.list(&ok);
    if (!ok)
        MsgBox::error(this, withReason(tr("The partners could not be read"), partners.lastError()));
    m_index = m_partners.empty() ? -1 : 0;
    // The first partner is the default when partnerId is 0 or not found.
    for (int i = 0; i < int(m_partners.size()); ++i)
        if (m_partners[size_t(i)].id == partnerId)
            m_index = i;
    showPartner();
}

void PartnersTab::moveTo(int index)
{
    // Moving to the current index returns early, so the entries are not read again for nothing.
    if (index < 0 || index >= int(m_partners.size()) || index == m_index)
        return;
    m_index = index;
    showPartner();
}

void PartnersTab::showPartner()
{
    // The partner is copied, or an empty row is used when nothing is current.
    const PartnerRow shown = m_index >= 0 ? m_partners[size_t(m_index)] : PartnerRow{};
    m_ui->PtrNameED->setText(shown.name);
    m_ui->PtrTelED->setText(shown.tel1);
    m_ui->PtrTel2ED->setText(shown.tel2);
    // The share uses 15 significant digits with no trailing zeros, so 0.25 shows as "0.25". An
    // empty row (id 0) shows nothing.
    m_ui->PtrShareED->setText(shown.id ? QString::number(shown.share, 'g', 15) : QString());
    m_ui->PtrNoteED->setText(shown.note);
    // A 1-based position, for example "3 / 5" for the third of five partners.
    m_ui->PtrPositionLb->setText(
        m_index >= 0 ? QStringLiteral("%1 / %2").arg(m_index + 1).arg(m_partners.size())
                     : QString());
    // First and Prior are enabled only after the first partner, Next and Last only before the
    // last.
    m_ui->PtrNavFirst->setEnabled(m_index > 0);
    m_ui->PtrNavPrior->setEnabled(m_index > 0);
    m_ui->PtrNavNext->setEnabled(m_index >= 0 && m_index + 1 < int(m_partners.size()));
    m_ui->PtrNavLast->setEnabled(m_index >= 0 && m_index + 1 < int(m_partners.size()));
    reloadProfits();
}

void PartnersTab::reloadProfits(int profitId)
{
    QTableWidget *grid = m_ui->ProfitGRD;
    const QSignalBlocker block(grid);
    grid->clearContents();
    // setRowCount(0) empties the grid even when the read below fails or returns nothing.
    grid->setRowCount(0);
    const int partnerId = currentPartnerId();
    std::vector<ProfitRow> rows;
    if (partnerId > 0) {
        bool ok = false;
        Partners partners(m_data);
        rows = partners.profits(partnerId, &ok);
        if (!ok)
            MsgBox::error(
                this, withReason(tr("The profit entries could not be read"), partners.lastError()));
    }
    const int decimals = Money::decimals();
    double total = 0;
    grid->setRowCount(int(rows.size()));
    int selectRow = rows.empty() ? -1 : 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const ProfitRow &r = rows[size_t(i)];
        QTableWidgetItem *date = cell(dateText(r.date));
        date->setData(Qt::UserRole, r.id);
        grid->setItem(i, ColDate, date);
        grid->setItem(i, ColAbout, cell(r.about));
        grid->setItem(i, ColAmount, cell(Money::display(r.amount, decimals), true));
        // The total adds the raw amounts. Only the label text is formatted.
        total += r.amount;
        if (r.id == profitId)
            selectRow = i;
    }
    if (selectRow >= 0)
        grid->setCurrentCell(selectRow, ColDate);
    // The label shows 0 formatted when there are no entries or no partner.
    m_ui->ProfitTotalLb->setText(Money::display(total, decimals));
}

int PartnersTab::currentPartnerId() const
{
    return m_index >= 0 && m_index < int(m_partners.size()) ? m_partners[size_t(m_index)].id : 0;
}

int PartnersTab::currentProfitId() const
{
    const int row = m_ui->ProfitGRD->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_ui->ProfitGRD->item(row, ColDate) : nullptr;
    // No selection or a missing date cell gives 0, which callers treat as no entry.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void PartnersTab::NewPtrBtnClick()
{
    // Remembers the partner shown now, so saving a new partner returns to it. With no partner
    // current this is 0, and the new one is shown.
    m_partnerPosition = currentPartnerId();
    m_partnerForm->open();
}

void PartnersTab::EditPtrBtnClick()
{
    const int id = currentPartnerId();
    if (id <= 0)
        return;
    m_partnerPosition = id;
    m_partnerForm->open(id);
}

void PartnersTab::partnerSaved(int id)
{
    // For example, editing partner 7 reloads showing 7. Adding one while none was current shows
    // the new id.
    reload(m_partnerPosition > 0 ? m_partnerPosition : id);
}

void PartnersTab::AddProfitBtnClick()
{
    const int partner = currentPartnerId();
    if (partner <= 0)
        return;
    // After the save, reloadProfits() reselects this entry. When no entry was selected (0), the
    // newly saved one is selected.
    m_profitPosition = currentProfitId();
    m_profitForm->open(partner, m_partners[size_t(m_index)].name);
}

void PartnersTab::EditProfitBtnClick()
{
    const int id = currentProfitId();
    if (currentPartnerId() <= 0 || id <= 0)
        return;
    m_profitPosition = id;
    m_profitForm->open(currentPartnerId(), m_partners[size_t(m_index)].name, id);
}

void PartnersTab::profitSaved(int id)
{
    reloadProfits(m_profitPosition > 0 ? m_profitPosition : id);
}

void PartnersTab::DelProfitBtnClick()
{
    const int id = currentProfitId();
    if (currentPartnerId() <= 0 || id <= 0)
        return;
    // No deletion when the session's year does not allow changes.
    if (!m_session.yearAllowsChange(this))
        return;
    const int row = m_ui->ProfitGRD->currentRow();
    ProfitRow entry;
    Partners partners(m_data);
    // An entry deleted elsewhere shows an error, and the grid is read again.
    if (!partners.profit(id, &entry)) {
        MsgBox::error(this,
                      withReason(QCoreApplication::translate(
                                     "Partners", "Error, the profit entry no longer exists"),
                                 partners.lastError()));
        reloadProfits();
        return;
    }
    const QString question =
        Partners::deleteQuestion(m_partners[size_t(m_index)].name, entry.amount, Money::decimals());
    // Two confirmations, by message box and by password. Cancelling either stops before
    // removeProfit().
    if (!MsgBox::confirm(this, question) || !m_session.confirmByPassword(this, question))
        return;
    const Partners::Outcome out = partners.removeProfit(id);
    if (!out.ok) {
        MsgBox::error(this, withReason(out.message, partners.lastError()));
        // On failure the grid is read again, keeping the entry that could not be removed.
        reloadProfits(id);
        return;
    }
    reloadProfits();
    // The old row is clamped to the new last row; with no rows left, nothing is selected.
    if (m_ui->ProfitGRD->rowCount() > 0)
        m_ui->ProfitGRD->setCurrentCell(std::min(row, m_ui->ProfitGRD->rowCount() - 1), ColDate);
}

void PartnersTab::PtrPayBtnClick()
{
    // Pays from the partner's account id, not from the partner id.
    if (currentPartnerId() > 0)
        m_session.openVoucher(Vouchers::Kind::Payment, m_partners[size_t(m_index)].accountId,
                              QStringLiteral("Partner"));
}

void PartnersTab::PtrCrdBtnClick()
{
    // The same as paying, but it opens a receipt voucher.
    if (currentPartnerId() > 0)
        m_session.openVoucher(Vouchers::Kind::Receipt, m_partners[size_t(m_index)].accountId,
                              QStringLiteral("Partner"));
}

void PartnersTab::DivideToPartnersActionExecute()
{
    // The year check comes before the input box is shown.
    if (!m_session.yearAllowsChange(this))
        return;
    bool ok = false;
    const QString amount = MsgBox::inputText(
        this, Partners::divideTitle(), Partners::dividePrompt(), QLineEdit::Normal, QString(), &ok);
    Partners partners(m_data);
    // A cancelled input becomes a failed outcome, so the error box below shows its message too.
    const Partners::Outcome out = ok
        ? partners.divide(amount, Clock::now(), Money::decimals())
        : Partners::Outcome{false, 0, QCoreApplication::translate("Partners", "Error ")};
    if (!out.ok)
        MsgBox::error(this, withReason(out.message, partners.lastError()));
    // The current partner's entries show the division at once.
    reload(currentPartnerId());
}

PartnersTab *installPartnersTab(TStoreForm &window)
{
    auto *tab = new PartnersTab(window.data(), window.session(), &window);
    // The tab starts hidden under the window; the page that receives it shows it.
    tab->hide();
    // When the window has no action with this name, the tab is returned without the menu
    // connection.
    if (QAction *divide = window.actions().action(QStringLiteral("DivideToPartnersAction"))) {
        QObject::connect(divide, &QAction::triggered, tab,
                         [tab] { tab->DivideToPartnersActionExecute(); });
        window.actions().markReady(divide);
    }
    return tab;
}
