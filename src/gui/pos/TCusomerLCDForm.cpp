/*
 * Fills the customer's window with three grids from item models it owns: the orders, the lines of
 * one order, and the menu. refreshOrders reads the preparation lists and passes them to
 * showOrders, which rebuilds the orders grid and keeps the undelivered orders in m_shownOrders in
 * the same row order. It then restores the previously chosen order, and showLines takes that row's
 * lines from m_shownOrders. refreshMenu rebuilds the menu from the item store on its own, while
 * placeOnScreens and openAsWindow are two ways of showing the window.
 */
#include "gui/pos/TCusomerLCDForm.h"

#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/pos/PosItems.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TCusomerLCDForm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScreen>
#include <QStandardItemModel>

namespace {

QStandardItem *cell(const QString &text)
{
    // Cells are read-only, so the grids cannot be edited.
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// A mark shown as a ticked box the customer cannot change.
QStandardItem *mark(bool on)
{
    auto *item = new QStandardItem;
    item->setEditable(false);
    // The box is not user-checkable; the state set through CheckStateRole only decides whether it
    // is drawn ticked.
    item->setCheckable(false);
    item->setData(on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    return item;
}

// Today's times by the clock alone, other days with their date.
QString timeText(const QDateTime &when)
{
    if (!when.isValid())
        return {};
    // Compared with Clock::today rather than the system date.
    if (when.date() == Clock::today())
        return when.toString(QStringLiteral("hh:mm"));
    return when.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

QString quantityText(double quantity)
{
    // The C locale always uses '.' as the decimal point; the ".00" suffix is chopped, so 3 shows
    // as "3" while 2.5 shows as "2.50".
    QString text = QLocale::c().toString(quantity, 'f', 2);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

} // namespace

TCusomerLCDForm::TCusomerLCDForm(TDataFormSQL &dataModule, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TCusomerLCDForm>())
    , m_orders(new QStandardItemModel(0, 8, this))
    , m_orderLines(new QStandardItemModel(0, 4, this))
    , m_menu(new QStandardItemModel(0, 4, this))
{
    m_ui->setupUi(this);
    m_ui->CustomerGrd1->setModel(m_orders);
    m_ui->CustomerGrd2->setModel(m_orderLines);
    m_ui->CustomerGrd3->setModel(m_menu);
    GridLayoutStore::attach(m_ui->CustomerGrd1, QStringLiteral("CusomerLCDForm.CustomerGrd1"));
    GridLayoutStore::attach(m_ui->CustomerGrd2, QStringLiteral("CusomerLCDForm.CustomerGrd2"));
    GridLayoutStore::attach(m_ui->CustomerGrd3, QStringLiteral("CusomerLCDForm.CustomerGrd3"));
    m_ui->CustomerGrd1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->CustomerGrd1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A change of the current order row rebuilds the lines grid for that order.
    connect(m_ui->CustomerGrd1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showLines(current.row()); });
    retranslate();
}

TCusomerLCDForm::~TCusomerLCDForm() = default;

void TCusomerLCDForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TCusomerLCDForm::retranslate()
{
    // Headers are set in code because the models are built here, and they are set again on every
    // language change.
    m_orders->setHorizontalHeaderLabels({tr("No."), tr("Date"), tr("Note"), tr("Start Time"),
                                         tr("Prepared"), tr("Prepare Time"), tr("Delivered"),
                                         tr("Delivery Time")});
    m_orderLines->setHorizontalHeaderLabels(
        {tr("Item Code"), tr("Description"), tr("Quantity"), tr("Note")});
    m_menu->setHorizontalHeaderLabels({tr("No."), tr("Description"), tr("Rate"), tr("Note")});
}

void TCusomerLCDForm::placeOnScreens()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // With fewer than two screens the window is hidden; otherwise it covers the whole geometry of
    // the second screen in Qt's list.
    if (screens.size() < 2) {
        hide();
        return;
    }
    setGeometry(screens.at(1)->geometry());
    show();
}

void TCusomerLCDForm::openAsWindow()
{
    // showNormal comes first, so the resize below applies to a normal window.
    if (isFullScreen() || isMaximized())
        showNormal();
    if (!isVisible()) {
        // A window of its own on the main window's screen, not the second
        // monitor's whole area.
        const QSize size(900, 600);
        // 900×600 is capped at 90% of the available area; on an 800×600 screen that gives 720×540.
        resize(size.boundedTo(screen() ? screen()->availableSize() * 0.9 : size));
        WindowPlace::place(this);
    }
    show();
    raise();
    activateWindow();
}

bool TCusomerLCDForm::refreshOrders(const Preparation &prep)
{
    bool ok = false;
    const QList<PrepOrder> orders = prep.customerOrders(&ok);
    // On failure the orders grid keeps whatever it showed before.
    if (!ok) {
        // Nothing to tell the customer; the cashier sees the same failure
        // on the preparation page.
        qWarning("customer screen: %s", qPrintable(prep.lastError()));
        return false;
    }
    showOrders(orders);
    return true;
}

void TCusomerLCDForm::showOrders(const QList<PrepOrder> &orders)
{
    // Read before clearing, because currentOrder depends on both the grid and m_shownOrders.
    const int chosen = currentOrder();
    m_shownOrders.clear();
    m_orders->removeRows(0, m_orders->rowCount());
    // The first row is used when no order was chosen or the chosen one is gone.
    int chosenRow = 0;
    for (const PrepOrder &order : orders) {
        const PrepSale &sale = order.sale;
        if (sale.delivered)
            continue;
        // The row count before appending is the index of the row about to be added.
        if (sale.invId == chosen)
            chosenRow = m_orders->rowCount();
        m_orders->appendRow({cell(QString::number(sale.invId)),
                             cell(sale.date.date().toString(QStringLiteral("dd/MM/yyyy"))),
                             cell(sale.note.trimmed()), cell(timeText(sale.startTime)),
                             mark(sale.prepared), cell(timeText(sale.prepTime)),
                             mark(sale.delivered), cell(timeText(sale.deliverTime))});
        // Kept in step with the grid rows, so a row number indexes the matching order.
        m_shownOrders << order;
    }
    if (m_orders->rowCount() > 0)
        m_ui->CustomerGrd1->setCurrentIndex(m_orders->index(chosenRow, 0));
    // showLines is also called directly, so the lines are rebuilt even when the selection change
    // emits no signal; -1 clears them.
    showLines(m_orders->rowCount() > 0 ? chosenRow : -1);
}

int TCusomerLCDForm::currentOrder() const
{
    const int row = m_ui->CustomerGrd1->currentIndex().row();
    // Gives 0 when there is no valid current row.
    return row >= 0 && row < m_shownOrders.size() ? m_shownOrders.at(row).sale.invId : 0;
}

void TCusomerLCDForm::showLines(int row)
{
    m_orderLines->removeRows(0, m_orderLines->rowCount());
    if (row < 0 || row >= m_shownOrders.size())
        return;
    for (const PrepItem &item : m_shownOrders.at(row).items)
        m_orderLines->appendRow({cell(item.itemCode), cell(item.description),
                                 cell(quantityText(item.quantity)), cell(item.note.trimmed())});
}

void TCusomerLCDForm::refreshMenu()
{
    // The panel follows the option, but the rows are rebuilt whether it is shown or not.
    m_ui->MenuPanel->setVisible(options().isOn(QString::fromLatin1(OptKey::FoodMenu)));
    m_menu->removeRows(0, m_menu->rowCount());
    // With the data closed, the menu stays empty.
    if (!m_data.isOpen())
        return;
    const int decimals =
        Money::decimalsFor(options().number(QString::fromLatin1(CurrencyKeys::Parts), 2));
    // A menu that cannot be read stays empty: the customer's screen has
    // nothing to tell the cashier.
    for (const PosMenuItem &item : PosItems(m_data).menu()) {
        QList<QStandardItem *> row;
        row << new QStandardItem(QString::number(item.key)) << new QStandardItem(item.description)
            << new QStandardItem(Money::format(item.rate, decimals))
            << new QStandardItem(item.note);
        m_menu->appendRow(row);
    }
}
