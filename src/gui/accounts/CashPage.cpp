/*
 * Shows the cash book. fill() rebuilds the cash rows in the interface language through CashBook,
 * and list() reads them into a chunked CashRowsModel for the panel's date option and asks CashBook
 * for the matching totals. enterPage resets the option to "All" and refresh keeps it, while a date
 * panel change only relists without refilling. After a failed fill the grid stays empty and the
 * totals stay zero until a fill succeeds. Printing and copying first finish the loading, so they
 * cover every row.
 */
#include "gui/accounts/CashPage.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "gui/accounts/CashDatePanel.h"
#include "gui/accounts/CashRowsModel.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"

#include "ui_CashPage.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

void colour(QLineEdit *edit, const QColor &color)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, color);
    edit->setPalette(p);
}

} // namespace

CashPage::CashPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::CashPage>())
{
    m_ui->setupUi(this);
    m_ui->DatePanel->setGroupName(QStringLiteral("NewDateEG"));
    session.registerPagePanel(StorePages::Cash, this);
    m_model = new CashRowsModel(dataModule, CashRowsModel::Layout::CashBook, this);

    QTableView *grid = m_ui->CashGrd;
    grid->setModel(m_model);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // One width per cash-book column; the loop indexes this array by the model's column count,
    // which is 6 for Layout::CashBook.
    const int widths[] = {220, 150, 90, 130, 110, 110};
    for (int c = 0; c < m_model->columnCount(); ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("CashGrd"));

    colour(m_ui->CashDebitSumEd, Qt::red);
    colour(m_ui->CashCreditSumEd, Qt::darkGreen);
    colour(m_ui->CashBalanceSumEd, Qt::blue);
    colour(m_ui->CashBalanceEd, Qt::blue);
    QFont big = m_ui->CashBalanceEd->font();
    // The balance edit gets a bold font 1.5 times its size, e.g. 10 pt becomes 15 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    m_ui->CashBalanceEd->setFont(big);

    // Rows still being read print and copy too.
    const GridPrinting::GridOf wholeGrid = [this] {
        m_model->finishLoading();
        return m_ui->CashGrd;
    };
    GridPrinting::connectPrint(
        m_ui->PrintCashBtn, wholeGrid, true, false, [] { return tr("Cash "); },
        [this] { return GridPrinting::Texts::totalAmount() + m_ui->CashBalanceEd->text(); });
    GridPrinting::connectCopy(m_ui->ToExcelCashBtn, wholeGrid,
                              tr("use Ex button for the other table"));

    connect(m_ui->DatePanel, &CashDatePanel::changed, this, &CashPage::list);
    // Only the cash page, when current and visible, relists; otherwise the next enterPage fills
    // again anyway.
    connect(&session, &Session::vouchersChanged, this, [this] {
        // The list on screen follows what was saved.
        if (m_session.currentPage() == StorePages::Cash && isVisible())
            refresh();
    });
    showTotals();
}

CashPage::~CashPage()
{
    // The grid goes while its model is still there.
    delete m_ui->CashGrd;
    delete m_model;
}

void CashPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Header texts come from tr() when they are asked for, so announcing every column makes
        // views reread them in the new language.
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
        m_model->setArabic(m_session.isArabic());
        // The kinds are written in the language of the fill.
        if (m_filled && isVisible() && m_data.isOpen())
            refresh();
    }
    QWidget::changeEvent(event);
}

void CashPage::hideEvent(QHideEvent *event)
{
    // No reading left open while the statements refill the rows.
    m_model->finishLoading();
    QWidget::hideEvent(event);
}

bool CashPage::fill()
{
    // Any running read is stopped before the cash rows are rebuilt underneath it.
    m_model->stop();
    CashBook book(m_data);
    // The outcome is kept so list() knows whether there are rows to read and totals to ask for.
    m_filled = book.fillCash(m_session.isArabic());
    if (!m_filled)
        MsgBox::error(this, tr("The cash book could not be filled:") + u'\n' + book.lastError());
    return m_filled;
}

void CashPage::enterPage()
{
    fill();
    // setOption emits no changed(), so list() is called here by hand and runs only once.
    m_ui->DatePanel->setOption(CashDateOption::All);
    list();
}

void CashPage::refresh()
{
    fill();
    list();
}

void CashPage::list()
{
    // Stopping first keeps chunks of the previous query out of the new list.
    m_model->stop();
    m_model->setArabic(m_session.isArabic());
    const int decimals = Money::decimals();
    m_model->setMoneyDecimals(decimals);
    const CashRange range = m_ui->DatePanel->cashRange(m_session.year());
    // setQuery clears the "nothing" flag, so setNothing has to come after it to stay in force.
    m_model->setQuery(range);
    m_totals = {};
    // A failed fill leaves the list empty.
    if (!m_filled)
        m_model->setNothing();
    m_model->reload();
    if (m_model->loadFailed())
        MsgBox::error(this, tr("The cash book could not be read:") + u'\n' + m_model->loadError());
    if (m_filled) {
        bool ok = false;
        CashBook book(m_data);
        // The totals use the same range as the rows, so the sums match the list; when they cannot
        // be read they drop to zero rather than keep the old values.
        m_totals = book.totals(range, 0, &ok);
        if (!ok) {
            m_totals = {};
            MsgBox::error(this, tr("The cash book could not be read:") + u'\n' + book.lastError());
        }
    }
    showTotals();
}

void CashPage::showTotals()
{
    const int decimals = Money::decimals();
    // The balance appears twice: in the totals row and in the large edit.
    m_ui->CashDebitSumEd->setText(Money::display(m_totals.debit, decimals));
    m_ui->CashCreditSumEd->setText(Money::display(m_totals.credit, decimals));
    const QString balance = Money::display(m_totals.balance, decimals);
    m_ui->CashBalanceSumEd->setText(balance);
    m_ui->CashBalanceEd->setText(balance);
}

void CashPage::printList()
{
    // A disabled button means printing is not allowed now, so the window's print action then does
    // nothing.
    if (m_ui->PrintCashBtn->isEnabled())
        m_ui->PrintCashBtn->click();
}
