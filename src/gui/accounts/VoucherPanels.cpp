/*
 * Implements the three panels a voucher page is built from, each wrapping its own Designer form
 * and retranslating it on a language change. The search bar merges its filter radio buttons, Exact
 * box and text into one changed() signal. The detail panel shows a VoucherRow read-only, and the
 * action bar hands out the navigator and command buttons for the page to connect. setKind renames
 * child objects by kind and, for the detail panel, also sets the Debit box's text, so the same
 * forms serve payments and receipts.
 */
#include "gui/accounts/VoucherPanels.h"

#include "core/accounts/Money.h"

#include "ui_VoucherActionBar.h"
#include "ui_VoucherDetailPanel.h"
#include "ui_VoucherSearchBar.h"

#include <QEvent>

namespace {
bool isPay(Vouchers::Kind kind)
{
    return kind == Vouchers::Kind::Payment;
}
} // namespace

VoucherSearchBar::VoucherSearchBar(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::VoucherSearchBar>())
{
    m_ui->setupUi(this);
    // toggled fires for the button turning off and for the one turning on; emitting only on "on"
    // gives one changed() per filter switch instead of two.
    for (QRadioButton *b : filterButtons())
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                emit changed();
        });
    connect(m_ui->ExactCHK, &QCheckBox::toggled, this, &VoucherSearchBar::changed);
    // Every keystroke in the text box emits changed(), so the page reads its list again on each
    // one.
    connect(m_ui->FindED, &QLineEdit::textChanged, this, &VoucherSearchBar::changed);
}

VoucherSearchBar::~VoucherSearchBar() = default;

void VoucherSearchBar::setKind(Vouchers::Kind kind)
{
    m_ui->FilterRG->setObjectName(isPay(kind) ? QStringLiteral("AllPayRG")
                                              : QStringLiteral("AllCrdRG"));
    m_ui->ExactCHK->setObjectName(isPay(kind) ? QStringLiteral("ExactPayCHK")
                                              : QStringLiteral("ExactCrdCHK"));
    m_ui->FindED->setObjectName(isPay(kind) ? QStringLiteral("PayFindED")
                                            : QStringLiteral("CrdFindED"));
}

// Debit is checked first, then NoDebit; anything else, including All, counts as All.
Vouchers::Filter VoucherSearchBar::filter() const
{
    if (m_ui->FilterDebitRB->isChecked())
        return Vouchers::Filter::Debit;
    if (m_ui->FilterNoDebitRB->isChecked())
        return Vouchers::Filter::NoDebit;
    return Vouchers::Filter::All;
}

void VoucherSearchBar::setFilter(Vouchers::Filter filter)
{
    // The index follows the order of filterButtons: All 0, Debit 1, NoDebit 2.
    const int index = filter == Vouchers::Filter::Debit ? 1
        : filter == Vouchers::Filter::NoDebit           ? 2
                                                        : 0;
    // Checking one radio button unchecks the checked sibling, which emits changed() unless signals
    // are blocked, as the page does when it switches tabs.
    filterButtons()[size_t(index)]->setChecked(true);
}

QCheckBox *VoucherSearchBar::exactBox() const
{
    return m_ui->ExactCHK;
}

QLineEdit *VoucherSearchBar::searchBox() const
{
    return m_ui->FindED;
}

std::array<QRadioButton *, 3> VoucherSearchBar::filterButtons() const
{
    // setFilter relies on this order.
    return {m_ui->FilterAllRB, m_ui->FilterDebitRB, m_ui->FilterNoDebitRB};
}

void VoucherSearchBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

VoucherDetailPanel::VoucherDetailPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::VoucherDetailPanel>())
{
    m_ui->setupUi(this);
}

VoucherDetailPanel::~VoucherDetailPanel() = default;

void VoucherDetailPanel::setKind(Vouchers::Kind kind)
{
    // The kind is kept because retranslate chooses the Debit box's text by it after each language
    // change.
    m_kind = kind;
    const bool pay = isPay(kind);
    m_ui->NoEd->setObjectName(pay ? QStringLiteral("P1NoEd") : QStringLiteral("CrNoEd"));
    m_ui->DateEd->setObjectName(pay ? QStringLiteral("P1DateEd") : QStringLiteral("CrDateEd"));
    m_ui->NameEd->setObjectName(pay ? QStringLiteral("P1NameEd") : QStringLiteral("CrNameEd"));
    m_ui->AmountEd->setObjectName(pay ? QStringLiteral("P1AmountEd")
                                      : QStringLiteral("CrAmountEd"));
    m_ui->AboutEd->setObjectName(pay ? QStringLiteral("P1AboutEd") : QStringLiteral("CrAboutEd"));
    m_ui->DebitChk->setObjectName(pay ? QStringLiteral("P1DebitChk")
                                      : QStringLiteral("CrDebitChk"));
    retranslate();
}

void VoucherDetailPanel::retranslate()
{
    // The form's own translation does not know the kind, so this text is set after every
    // retranslateUi as well as in setKind.
    m_ui->DebitChk->setText(isPay(m_kind) ? tr("Effict on Debit / On  him")
                                          : tr("Effict on Debit / For him"));
}

void VoucherDetailPanel::showVoucher(const VoucherRow *row, int decimals)
{
    // With a null row every field is emptied and the Debit box unchecked.
    m_ui->NoEd->setText(row ? QString::number(row->number) : QString());
    // Unlike the grid, the date is always day first and includes the time.
    m_ui->DateEd->setText(row ? row->date.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                              : QString());
    m_ui->NameEd->setText(row ? row->accountName : QString());
    m_ui->AmountEd->setText(row ? Money::display(row->amount, decimals) : QString());
    m_ui->AboutEd->setText(row ? row->about : QString());
    m_ui->DebitChk->setChecked(row && row->debit);
}

QLineEdit *VoucherDetailPanel::numberEdit() const
{
    return m_ui->NoEd;
}

void VoucherDetailPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

VoucherActionBar::VoucherActionBar(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::VoucherActionBar>())
{
    m_ui->setupUi(this);
}

VoucherActionBar::~VoucherActionBar() = default;

void VoucherActionBar::setKind(Vouchers::Kind kind)
{
    // "Pay" or "Crd" is worked into every object name, for example NewPayBtn or CrdNavFirst.
    const QString k = isPay(kind) ? QStringLiteral("Pay") : QStringLiteral("Crd");
    m_ui->NewBtn->setObjectName(QStringLiteral("New%1Btn").arg(k));
    m_ui->EditBtn->setObjectName(QStringLiteral("Edit%1Btn").arg(k));
    m_ui->DelBtn->setObjectName(QStringLiteral("Del%1Btn").arg(k));
    m_ui->PrintOneBtn->setObjectName(QStringLiteral("PrintOne%1Btn").arg(k));
    m_ui->PrintTableBtn->setObjectName(QStringLiteral("PrintTable%1Btn").arg(k));
    m_ui->ToExcelBtn->setObjectName(QStringLiteral("ToExcel%1Btn").arg(k));
    m_ui->NavFirst->setObjectName(k + QStringLiteral("NavFirst"));
    m_ui->NavPrior->setObjectName(k + QStringLiteral("NavPrior"));
    m_ui->NavNext->setObjectName(k + QStringLiteral("NavNext"));
    m_ui->NavLast->setObjectName(k + QStringLiteral("NavLast"));
}

std::array<QToolButton *, 4> VoucherActionBar::navigator() const
{
    // The page connects these by index: 0 first, 1 prior, 2 next, 3 last.
    return {m_ui->NavFirst, m_ui->NavPrior, m_ui->NavNext, m_ui->NavLast};
}

QPushButton *VoucherActionBar::newButton() const
{
    return m_ui->NewBtn;
}

QPushButton *VoucherActionBar::editButton() const
{
    return m_ui->EditBtn;
}

QPushButton *VoucherActionBar::deleteButton() const
{
    return m_ui->DelBtn;
}

QPushButton *VoucherActionBar::printOneButton() const
{
    return m_ui->PrintOneBtn;
}

QPushButton *VoucherActionBar::printTableButton() const
{
    return m_ui->PrintTableBtn;
}

QPushButton *VoucherActionBar::excelButton() const
{
    return m_ui->ToExcelBtn;
}

void VoucherActionBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
