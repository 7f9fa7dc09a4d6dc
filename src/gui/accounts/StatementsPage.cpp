/*
 * Lists the balance of every account of the open year, and the movements and totals of the current
 * account, with vouchers, cheque requests, printing and copying. fill has CashBook build the
 * statements for the session's year and the clock's time. listNames reads the balances through the
 * side, zero and search switches into BalancesModel. Each change of current row runs
 * currentChanged, which lists the details into CashRowsModel and reads the totals into m_totals.
 * When filling fails, m_filled is false and both lists come up empty. m_listing stops the row move
 * inside listNames from running currentChanged before the list is final.
 */
#include "gui/accounts/StatementsPage.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/BalancesModel.h"
#include "gui/accounts/CashDatePanel.h"
#include "gui/accounts/CashRowsModel.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"

#include "ui_StatementsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <cmath>

namespace {

void colour(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // The widget's own palette is copied and edited, so only the one role changes and its other
    // colours stay.
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

void setUpGrid(QTableView *grid, const QList<int> &widths)
{
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font's height plus 6 pixels, so the user cannot resize them and the
    // text always fits.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Widths are applied in column order; any column beyond the list keeps its default width.
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
}

} // namespace

StatementsPage::StatementsPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::StatementsPage>())
{
    m_ui->setupUi(this);
    m_ui->DebitDatePanel->setGroupName(QStringLiteral("DebitNewDateEG"));
    session.registerPagePanel(StorePages::Dept, this);
    m_ui->DebitCreditAllRB->setChecked(true);
    // The group's ids are the BalanceSide values. side() reads the buttons directly, so the group
    // is used only for its toggled signal.
    auto *sides = new QButtonGroup(this);
    sides->addButton(m_ui->DebitCreditAllRB, int(BalanceSide::All));
    sides->addButton(m_ui->DebitCreditDebitRB, int(BalanceSide::Debit));
    sides->addButton(m_ui->DebitCreditCreditRB, int(BalanceSide::Credit));

    m_names = new BalancesModel(this);
    m_ui->DebitGrd->setModel(m_names);
    setUpGrid(m_ui->DebitGrd, {220, 110, 110});
    GridLayoutStore::attach(m_ui->DebitGrd, QStringLiteral("DebitGrd"));
    // The models are parented to this page but are deleted explicitly in the destructor, after the
    // grids.
    m_details = new CashRowsModel(dataModule, CashRowsModel::Layout::Details, this);
    m_ui->DetailGrd->setModel(m_details);
    setUpGrid(m_ui->DetailGrd, {150, 80, 130, 110, 110});
    GridLayoutStore::attach(m_ui->DetailGrd, QStringLiteral("DetailGrd"));

    colour(m_ui->DetailDebitSumEd, QPalette::Text, Qt::red);
    colour(m_ui->DetailCreditSumEd, QPalette::Text, Qt::darkGreen);
    colour(m_ui->DetailDebitSumLB, QPalette::WindowText, Qt::red);
    colour(m_ui->DetailCreditSumLB, QPalette::WindowText, Qt::darkGreen);

    GridPrinting::connectPrint(
        m_ui->PrintDebitNamesBtn, [this] { return m_ui->DebitGrd; }, true, false,
        [] { return tr("Debits "); });
    GridPrinting::connectCopy(m_ui->ToExcelDebitNamesBtn, [this] { return m_ui->DebitGrd; });
    // Print and copy of the details call finishLoading each time, so the grid they get holds every
    // row of the query and not only those loaded so far.
    const GridPrinting::GridOf wholeDetails = [this] {
        m_details->finishLoading();
        return m_ui->DetailGrd;
    };
    GridPrinting::connectPrint(
        m_ui->PrintDebitDetailsBtn, wholeDetails, true, false,
        [this] { return tr("Debit of ") + currentAccountName(); },
        [this] {
            // The print footer is the balance's side title followed by the unsigned balance, as
            // the page shows them.
            return tr("Balance:   ") + balanceTitle() + u' ' + m_ui->DetailBalanceEd->text();
        });
    GridPrinting::connectCopy(m_ui->ToExcelDebitDetailsBtn, wholeDetails);

    // The text goes into the voucher as it stands, in either language.
    const QString about = QStringLiteral("From Debit");
    connect(m_ui->DebitPayBtn, &QPushButton::clicked, this, [this, about] {
        // currentAccountId gives 0 when no row is current, so neither voucher opens without an
        // account.
        if (const int id = currentAccountId(); id > 0)
            m_session.openVoucher(Vouchers::Kind::Payment, id, about);
    });
    connect(m_ui->DebitCrdBtn, &QPushButton::clicked, this, [this, about] {
        if (const int id = currentAccountId(); id > 0)
            m_session.openVoucher(Vouchers::Kind::Receipt, id, about);
    });

    connect(m_ui->ChequeBtn2, &QPushButton::clicked, this, [this] {
        if (currentAccountId() > 0)
            emit chequeRequested(currentAccountName(), QStringLiteral("0.00"));
    });

    // Each change of the search text, the zero switch or the side lists the names again and stays
    // on the current account when it is still listed.
    connect(m_ui->FindNameCashEd, &QLineEdit::textChanged, this,
            [this] { listNames(currentAccountId()); });
    connect(m_ui->DelNew0Chk, &QCheckBox::toggled, this, [this] { listNames(currentAccountId()); });
    // idToggled fires for the button turned off as well as for the one turned on; acting only on
    // the checked one lists the names once per change.
    connect(sides, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            listNames(currentAccountId());
    });
    connect(m_ui->DebitGrd->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StatementsPage::currentChanged);
    connect(m_ui->DebitDatePanel, &CashDatePanel::changed, this, &StatementsPage::listDetails);
    m_ui->FindNameCashEd->installEventFilter(this);

    connect(&session, &Session::vouchersChanged, this, [this] {
        // Back to the same account after a voucher was saved from here.
        if (m_session.currentPage() == StorePages::Dept && isVisible())
            refresh();
    });
    connect(&session, &Session::optionsApplied, this, &StatementsPage::applySideTitles);
    applySideTitles();
    currentChanged();
}

StatementsPage::~StatementsPage()
{
    // The grids go while their models are still there.
    delete m_ui->DetailGrd;
    delete m_ui->DebitGrd;
    // Deleting a child QObject removes it from its parent, so the page's own cleanup does not
    // delete these models a second time.
    delete m_details;
    delete m_names;
}

void StatementsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applySideTitles();
        // The details model is told the language again, because the kinds it shows depend on it.
        m_details->setArabic(m_session.isArabic());
        // The kinds are written in the language of the fill.
        if (m_filled && isVisible() && m_data.isOpen())
            refresh();
        else
            showTotals();
    }
    QWidget::changeEvent(event);
}

void StatementsPage::hideEvent(QHideEvent *event)
{
    // No reading left open while the cash book refills the rows.
    m_details->finishLoading();
    QWidget::hideEvent(event);
}

bool StatementsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Names are typed in the layout the options ask for.
    if (watched == m_ui->FindNameCashEd && event->type() == QEvent::FocusIn)
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
    return QWidget::eventFilter(watched, event);
}

QString StatementsPage::debitTitle() const
{
    QString title = tr("Debit");
    // The suffix is added only when the interface is Arabic and the MoreDebitDetail option is on;
    // otherwise the title is the plain translated word.
    if (m_session.isArabic() && options().isOn(QString::fromLatin1(OptKey::MoreDebitDetail)))
        title += tr("/ on him");
    return title;
}

QString StatementsPage::creditTitle() const
{
    QString title = tr("Credit");
    if (m_session.isArabic() && options().isOn(QString::fromLatin1(OptKey::MoreDebitDetail)))
        title += tr("/ for him");
    return title;
}

QString StatementsPage::balanceTitle() const
{
    // A balance of 0 or more is on the credit side.
    return Money::round(m_totals.balance, Money::decimals()) >= 0 ? creditTitle() : debitTitle();
}

void StatementsPage::applySideTitles()
{
    // One pair of titles is given to both models, the side switches and the totals label, so every
    // place on the page names the sides in the same way.
    const QString debit = debitTitle(), credit = creditTitle();
    m_names->setSideTitles(debit, credit);
    m_details->setSideTitles(debit, credit);
    m_ui->DebitCreditDebitRB->setText(debit);
    m_ui->DebitCreditCreditRB->setText(credit);
    showTotals();
}

bool StatementsPage::fill()
{
    // The details model stops reading before the rows it reads from are built again.
    m_details->stop();
    CashBook book(m_data);
    // m_filled records the result; listNames and listDetails read nothing while it is false.
    m_filled = book.fillStatements(m_session.isArabic(), m_session.year(), Clock::now());
    if (!m_filled)
        MsgBox::error(this, tr("The statements could not be filled:") + u'\n' + book.lastError());
    return m_filled;
}

void StatementsPage::enterPage()
{
    // The result of fill is not checked here: after a failure, listNames shows an empty list and
    // the error has already been shown.
    fill();
    // Entering the page resets the date option to All before listing.
    m_ui->DebitDatePanel->setOption(CashDateOption::All);
    listNames();
    m_ui->FindNameCashEd->setFocus();
    m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
}

void StatementsPage::refresh()
{
    // The account is kept before filling, because refilling and listing again replace the rows and
    // move the current index.
    const int keep = currentAccountId();
    fill();
    listNames(keep);
}

BalanceSide StatementsPage::side() const
{
    if (m_ui->DebitCreditDebitRB->isChecked())
        return BalanceSide::Debit;
    if (m_ui->DebitCreditCreditRB->isChecked())
        return BalanceSide::Credit;
    return BalanceSide::All;
}

void StatementsPage::listNames(int keepAccountId)
{
    std::vector<BalanceRow> rows;
    const int decimals = Money::decimals();
    // When the statements are not filled, rows stays empty and the grid is cleared.
    if (m_filled) {
        bool ok = false;
        CashBook book(m_data);
        rows = book.balances(side(), m_ui->DelNew0Chk->isChecked(),
                             m_ui->FindNameCashEd->text().trimmed(), decimals, &ok);
        if (!ok) {
            // After a failed read the grid is emptied instead of showing partial rows.
            rows.clear();
            MsgBox::error(this, tr("The statements could not be read:") + u'\n' + book.lastError());
        }
    }
    // One move to the kept row, not one through the first row.
    m_listing = true;
    m_names->setRows(std::move(rows), decimals);
    // std::max turns any negative row from rowOf, such as for account 0 or an account that is no
    // longer listed, into the first row.
    const int row = std::max(0, m_names->rowOf(keepAccountId));
    if (m_names->rowCount() > 0)
        m_ui->DebitGrd->setCurrentIndex(m_names->index(row, BalancesModel::Name));
    m_listing = false;
    // currentChanged runs exactly once, after the final row is set, so the details and totals are
    // read once.
    currentChanged();
}

int StatementsPage::currentAccountId() const
{
    // rowAt is given the row of an invalid index (-1) when nothing is current; a null row gives
    // account 0.
    const BalanceRow *r = m_names->rowAt(m_ui->DebitGrd->currentIndex().row());
    return r ? r->accountId : 0;
}

QString StatementsPage::currentAccountName() const
{
    const BalanceRow *r = m_names->rowAt(m_ui->DebitGrd->currentIndex().row());
    return r ? r->name : QString();
}

void StatementsPage::currentChanged()
{
    if (m_listing)
        return;
    const BalanceRow *r = m_names->rowAt(m_ui->DebitGrd->currentIndex().row());
    m_ui->DebitTelEd->setText(r ? r->telephone : QString());
    // The voucher and cheque buttons are enabled only while a row is current.
    m_ui->DebitPayBtn->setEnabled(r != nullptr);
    m_ui->DebitCrdBtn->setEnabled(r != nullptr);
    m_ui->ChequeBtn2->setEnabled(r != nullptr);
    listDetails();
}

void StatementsPage::listDetails()
{
    // Reading is stopped before the language, decimals and query change, so rows already read are
    // not mixed with new settings.
    m_details->stop();
    m_details->setArabic(m_session.isArabic());
    const int decimals = Money::decimals();
    m_details->setMoneyDecimals(decimals);
    const int account = currentAccountId();
    const CashRange range = m_ui->DebitDatePanel->statementRange(m_session.year());
    m_details->setQuery(range, account);
    if (!m_filled)
        m_details->setNothing();
    m_details->reload();
    if (m_details->loadFailed())
        MsgBox::error(this,
                      tr("The statements could not be read:") + u'\n' + m_details->loadError());
    // The totals are cleared first, so a missing account or a failed read shows zeros rather than
    // the previous account's totals.
    m_totals = {};
    if (m_filled && account > 0) {
        bool ok = false;
        CashBook book(m_data);
        m_totals = book.totals(range, account, &ok);
        if (!ok) {
            m_totals = {};
            MsgBox::error(this, tr("The statements could not be read:") + u'\n' + book.lastError());
        }
    }
    showTotals();
}

void StatementsPage::showTotals()
{
    const int decimals = Money::decimals();
    m_ui->DetailDebitSumEd->setText(Money::display(m_totals.debit, decimals));
    m_ui->DetailCreditSumEd->setText(Money::display(m_totals.credit, decimals));
    // The balance is shown without its sign, and the title and colour give its side: a balance of
    // -150 shows "150" in red under the debit title.
    m_ui->DetailBalanceEd->setText(Money::display(std::abs(m_totals.balance), decimals));
    const bool credit = Money::round(m_totals.balance, decimals) >= 0;
    m_ui->DetailBalanceLB->setText(balanceTitle());
    const QColor color = credit ? QColor(Qt::darkGreen) : QColor(Qt::red);
    colour(m_ui->DetailBalanceEd, QPalette::Text, color);
    colour(m_ui->DetailBalanceLB, QPalette::WindowText, color);
}

void StatementsPage::printDetails()
{
    // Clicking runs the same print that is connected to the button, wholeDetails included; a
    // disabled button is left alone.
    if (m_ui->PrintDebitDetailsBtn->isEnabled())
        m_ui->PrintDebitDetailsBtn->click();
}
