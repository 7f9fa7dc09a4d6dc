/*
 * Shows the year's capital and opening cash, as read from OpeningBalances, and lets each one be
 * changed behind the password. Both buttons go through change(), which confirms the password, asks
 * for new text with the shown value filled in, and hands that text to OpeningBalances::change.
 * refresh runs at construction, when options are loaded and when the language changes, so the two
 * boxes follow what is stored.
 */
#include "gui/accounts/OpeningCashPage.h"

#include "core/accounts/OpeningBalances.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"

#include "ui_OpeningCashPage.h"

#include <QEvent>

OpeningCashPage::OpeningCashPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::OpeningCashPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->ChangeBtn1, &QPushButton::clicked, this, &OpeningCashPage::ChangeBtn1Click);
    connect(m_ui->ChangeBtn2, &QPushButton::clicked, this, &OpeningCashPage::ChangeBtn2Click);
    // Loaded options (a login, another year) bring other values.
    connect(&session, &Session::optionsApplied, this, &OpeningCashPage::refresh);
    refresh();
}

OpeningCashPage::~OpeningCashPage() = default;

QString OpeningCashPage::tabTitle()
{
    return tr("Opening Cash");
}

void OpeningCashPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        refresh();
        emit retitled();
    }
    QWidget::changeEvent(event);
}

void OpeningCashPage::refresh()
{
    m_ui->OAllMoneyEd->setText(OpeningBalances::shown(OpeningBalances::Total::Capital));
    m_ui->FirstCashED->setText(OpeningBalances::shown(OpeningBalances::Total::OpeningCash));
}

void OpeningCashPage::ChangeBtn1Click()
{
    change(true);
}

void OpeningCashPage::ChangeBtn2Click()
{
    change(false);
}

void OpeningCashPage::change(bool capital)
{
    // A refused password returns before any box is shown, so nothing is asked and nothing is
    // written.
    if (!m_session.confirmByPassword(this, QString()))
        return;
    const auto total =
        capital ? OpeningBalances::Total::Capital : OpeningBalances::Total::OpeningCash;
    // The label's current text serves as both the box's title and its prompt, so the question
    // follows the interface language.
    const QString label = (capital ? m_ui->CapitalLB : m_ui->FirstCashLb)->text();
    bool ok = false;
    const QString answer = MsgBox::inputText(this, label, label, QLineEdit::Normal,
                                             OpeningBalances::shown(total), &ok);
    // Closing the box without OK changes nothing.
    if (!ok)
        return;
    const OpeningBalances::Outcome out = OpeningBalances(m_data).change(total, answer);
    // refresh runs before the outcome is checked, so after a refused value the boxes show what is
    // stored rather than what was typed.
    refresh();
    if (!out.ok) {
        MsgBox::error(this, out.message);
        return;
    }
    // The cash book and the caption count from the opening cash.
    if (!capital)
        m_session.notifyVouchersChanged();
}
