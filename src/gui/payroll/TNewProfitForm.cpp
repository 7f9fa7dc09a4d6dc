/*
 * Drives the window that records a profit entry of one partner or edits one: amount, text and
 * date. open checks the year and, for an edit, the password and that the entry still exists, then
 * takes the partner from the stored entry instead of the argument. OkBtnClick passes the typed
 * text to Partners::saveProfit; on success it emits saved with the returned id and closes, and
 * each close emits closed. Dates are written through dateText, so a stored time of day survives an
 * edit unless another day is picked.
 */
#include "gui/payroll/TNewProfitForm.h"

#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/payroll/Partners.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewProfitForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace {

// A day as typed in the date field; an entry made with a time of day (a
// division) keeps it.
QString dateText(const QDateTime &when)
{
    // Midnight means no time of day: a midnight entry shows just "dd/MM/yyyy", while one at half
    // past two in the afternoon also shows "14:30:00".
    if (when.time() == QTime(0, 0))
        return when.date().toString(QStringLiteral("dd/MM/yyyy"));
    return when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace

TNewProfitForm::TNewProfitForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewProfitForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window takes no input while an entry is being made.
    setWindowModality(Qt::ApplicationModal);
    m_ui->AboutED->setMaxLength(Partners::kAboutLength);

    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewProfitForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewProfitForm::CancelBtnClick);
    connect(m_ui->DateBtn, &QToolButton::clicked, this, &TNewProfitForm::DateBtnClick);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewProfitForm::~TNewProfitForm() = default;

void TNewProfitForm::retranslate()
{
    setWindowTitle(m_editId ? tr(" Edit ") : tr(" Insert "));
}

void TNewProfitForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewProfitForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

bool TNewProfitForm::open(int partnerId, const QString &partnerName, int editId)
{
    if (!m_session.yearAllowsChange(parentWidget()))
        return false;
    ProfitRow row;
    if (editId) {
        if (!m_session.confirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        if (!Partners(m_data).profit(editId, &row)) {
            MsgBox::error(parentWidget(),
                          QCoreApplication::translate("Partners",
                                                      "Error, the profit entry no longer exists"));
            return false;
        }
    }
    // For an edit the partner comes from the stored row, so partnerId counts only for a new entry;
    // partnerName is shown as passed in both cases.
    m_partnerId = editId ? row.partnerId : partnerId;
    m_editId = editId;
    m_ui->PartnerLb->setText(partnerName);
    if (editId) {
        m_ui->AmountED->setText(Money::format(row.amount, Money::decimals()));
        m_ui->AboutED->setText(row.about);
        m_ui->DateED->setText(dateText(row.date));
    } else {
        m_ui->AmountED->clear();
        m_ui->AboutED->clear();
        // A new entry is dated today at midnight, which dateText shows without a time.
        m_ui->DateED->setText(dateText(QDateTime(Clock::today(), QTime(0, 0))));
    }
    retranslate();
    show();
    raise();
    activateWindow();
    m_ui->AmountED->setFocus();
    m_ui->AmountED->selectAll();
    return true;
}

void TNewProfitForm::DateBtnClick()
{
    // The picker starts at the day in the field, or at today when Vouchers::parseDate finds no
    // valid date there.
    const QDateTime shown = Vouchers::parseDate(m_ui->DateED->text());
    const std::optional<QDate> day = TDatePickForm::pick(
        this, tr("Profit  Date"), shown.isValid() ? shown.date() : Clock::today());
    if (day)
        m_ui->DateED->setText(dateText(QDateTime(*day, QTime(0, 0))));
}

void TNewProfitForm::OkBtnClick()
{
    ProfitEntry entry;
    entry.id = m_editId;
    entry.partnerId = m_partnerId;
    entry.amountText = m_ui->AmountED->text();
    entry.about = m_ui->AboutED->text();
    entry.dateText = m_ui->DateED->text();
    Partners partners(m_data);
    // Amount and date go as raw text; saveProfit parses and checks them.
    const Partners::Outcome out = partners.saveProfit(entry);
    if (!out.ok) {
        // The window stays open with what was typed.
        QString message = out.message;
        if (!partners.lastError().isEmpty())
            message += u'\n' + partners.lastError();
        MsgBox::error(this, message);
        // The focus is chosen by comparing the message with the translated "Error in Date" of the
        // "Partners" context; every other failure puts it on the amount.
        if (out.message == QCoreApplication::translate("Partners", "Error in Date"))
            m_ui->DateED->setFocus();
        else
            m_ui->AmountED->setFocus();
        return;
    }
    emit saved(out.id);
    close();
}

void TNewProfitForm::CancelBtnClick()
{
    close();
}
