/*
 * Builds one panel of the summary for a given list from a single .ui form shared by all four
 * lists. The panel and its widgets are renamed per list, and the grid name also keys its stored
 * layout. The panel owns a SummaryListModel. showRows stops any reading, sets the format and
 * filter, reloads, and shows the total passed in. The navigator moves the grid's current row, and
 * both Last and print finish loading first so every row is present.
 */
#include "gui/reports/SummaryListPanel.h"

#include "core/accounts/Money.h"
#include "gui/print/GridPrinting.h"
#include "gui/reports/SummaryListModel.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/NavigatorHints.h"

#include "ui_SummaryListPanel.h"

#include <QEvent>
#include <QHeaderView>

namespace {

// The names of a list's widgets.
struct ListNames
{
    const char *panel;
    const char *grid;
    const char *print;
    const char *total;
    const char *title;
    const char *nav; // prefix of the navigator's buttons
};

const ListNames &namesOf(SummaryList list)
{
    // Rows are picked by the list's integer value, so their order must follow SummaryList, and
    // that value must be 0 to 3.
    static const ListNames names[] = {
        {"SumBuyPanel", "SumBuyGrid", "PrPurBtn", "SumBuyTotEd", "SumBuyLb", "SumBuyNav"},
        {"SumSalePanel", "SumSaleGrid", "PrSalBtn", "SumSaleTotEd", "SumSaleLb", "SumSaleNav"},
        {"PayPanel", "PayGrid", "PrPayBtn", "PayTotEd", "PayLb", "PayNav"},
        {"CrdPanel", "CrdGrid", "PrCrdBtn", "CrdTotEd", "CrdLb", "CrdNav"},
    };
    return names[static_cast<int>(list)];
}

} // namespace

SummaryListPanel::SummaryListPanel(TDataFormSQL &dataModule, SummaryList list, QWidget *parent)
    : QFrame(parent)
    , m_list(list)
    , m_ui(std::make_unique<Ui::SummaryListPanel>())
{
    m_ui->setupUi(this);
    const ListNames &n = namesOf(list);
    // Object names are set after setupUi, replacing the shared form's names with the list's own.
    setObjectName(QString::fromLatin1(n.panel));
    m_ui->ListGrd->setObjectName(QString::fromLatin1(n.grid));
    m_ui->ListPrintBtn->setObjectName(QString::fromLatin1(n.print));
    m_ui->ListTotalEd->setObjectName(QString::fromLatin1(n.total));
    m_ui->ListTitleLb->setObjectName(QString::fromLatin1(n.title));
    const QString nav = QString::fromLatin1(n.nav);
    m_ui->ListNavFirst->setObjectName(nav + QStringLiteral("First"));
    m_ui->ListNavPrior->setObjectName(nav + QStringLiteral("Prior"));
    m_ui->ListNavNext->setObjectName(nav + QStringLiteral("Next"));
    m_ui->ListNavLast->setObjectName(nav + QStringLiteral("Last"));

    m_model = new SummaryListModel(dataModule, list, this);
    QTableView *grid = m_ui->ListGrd;
    grid->setModel(m_model);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    const bool voucher = list == SummaryList::Payments || list == SummaryList::Receipts;
    // Each width table has five entries, one for each of the model's five columns.
    const int documentWidths[] = {90, 70, 250, 120, 50};
    const int voucherWidths[] = {90, 50, 180, 170, 120};
    for (int c = 0; c < m_model->columnCount(); ++c)
        grid->setColumnWidth(c, voucher ? voucherWidths[c] : documentWidths[c]);
    GridLayoutStore::attach(grid, QString::fromLatin1(n.grid));

    const std::array<QToolButton *, 4> buttons = {m_ui->ListNavFirst, m_ui->ListNavPrior,
                                                  m_ui->ListNavNext, m_ui->ListNavLast};
    NavigatorHints::attach(buttons);
    connect(buttons[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    // Prior and Next step from the current row. With no current row, Next gives -1 + 1 = 0 and
    // goes to the first row, while Prior gives -2, which moveTo ignores.
    connect(buttons[1], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->ListGrd->currentIndex().row() - 1); });
    connect(buttons[2], &QToolButton::clicked, this,
            [this] { moveTo(m_ui->ListGrd->currentIndex().row() + 1); });
    connect(buttons[3], &QToolButton::clicked, this, [this] {
        // Loading finishes first, so Last reaches the true last row rather than the end of the
        // chunks read so far.
        m_model->finishLoading();
        moveTo(m_model->rowCount() - 1);
    });
    connect(m_ui->ListPrintBtn, &QPushButton::clicked, this,
            [this] { print(TPrintGrdForm::previewOn()); });
    m_ui->ListTitleLb->setText(title());
    // The total shows zero until showRows sets it.
    m_ui->ListTotalEd->setText(Money::format(0, Money::decimals()));
}

SummaryListPanel::~SummaryListPanel()
{
    // The grid goes while its model is still there.
    delete m_ui->ListGrd;
    delete m_model;
}

QTableView *SummaryListPanel::grid() const
{
    return m_ui->ListGrd;
}

QPushButton *SummaryListPanel::printButton() const
{
    return m_ui->ListPrintBtn;
}

QString SummaryListPanel::title() const
{
    switch (m_list) {
    case SummaryList::Purchases:
        return tr("Purchases");
    case SummaryList::Sales:
        return tr("Sales");
    case SummaryList::Payments:
        return tr("Payment Voucher");
    case SummaryList::Receipts:
        return tr("Credit Voucher");
    }
    return {};
}

QString SummaryListPanel::totalText() const
{
    return m_ui->ListTotalEd->text();
}

void SummaryListPanel::stop()
{
    m_model->stop();
}

bool SummaryListPanel::showRows(const SummaryFilter &filter, double total, int decimals,
                                bool arabic, QString *error)
{
    // Any reading still running for the previous filter stops before the new settings take effect.
    m_model->stop();
    m_model->setMoneyDecimals(decimals);
    m_model->setArabic(arabic);
    m_model->setFilter(filter);
    m_model->reload();
    // The total is shown even when reading fails.
    m_ui->ListTotalEd->setText(Money::format(total, decimals));
    if (m_model->loadFailed()) {
        *error = m_model->loadError();
        return false;
    }
    return true;
}

void SummaryListPanel::moveTo(int row)
{
    // Rows outside the list are ignored, so the navigator does nothing at either end.
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_ui->ListGrd->setCurrentIndex(m_model->index(row, 0));
    m_ui->ListGrd->scrollTo(m_model->index(row, 0));
}

ReportPrinting::Outcome SummaryListPanel::print(bool preview)
{
    // Rows still being read print too.
    m_model->finishLoading();
    // The footer joins the total-amount text with the shown total, and the list's title is the
    // heading.
    return TPrintGrdForm::printGrd(m_ui->ListGrd, true, false, preview,
                                   GridPrinting::Texts::totalAmount() + totalText(), title());
}

void SummaryListPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->ListTitleLb->setText(title());
        // Announcing every header section makes the view ask headerData again, now translated.
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    }
    QFrame::changeEvent(event);
}
