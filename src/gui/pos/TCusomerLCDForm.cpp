#include "gui/pos/TCusomerLCDForm.h"

#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/pos/PosItems.h"
#include "core/shell/Options.h"
#include "gui/shell/GridLayoutStore.h"

#include "ui_TCusomerLCDForm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardItemModel>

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
    if (screens.size() < 2) {
        hide();
        return;
    }
    setGeometry(screens.at(1)->geometry());
    show();
}

void TCusomerLCDForm::refreshMenu()
{
    m_ui->MenuPanel->setVisible(options().isOn(QString::fromLatin1(OptKey::FoodMenu)));
    m_menu->removeRows(0, m_menu->rowCount());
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
