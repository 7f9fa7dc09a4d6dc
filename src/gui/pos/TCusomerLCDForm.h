#pragma once

#include "core/documents/Preparation.h"

#include <QList>
#include <QWidget>

#include <memory>

class QStandardItemModel;
class TDataFormSQL;

namespace Ui {
class TCusomerLCDForm;
}

// The customer's window on a second monitor: the orders being prepared,
// the lines of the current order and, when the options say so, the menu of
// the quick-key items with their prices. On a single screen it can be
// opened as an ordinary window (a wall monitor on an extended desktop).
class TCusomerLCDForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCusomerLCDForm(TDataFormSQL &data, QWidget *parent = nullptr);
    ~TCusomerLCDForm() override;

    // Shown on the second monitor when there are two or more, else hidden.
    void placeOnScreens();
    // Shown as an ordinary resizable window, centred.
    void openAsWindow();
    // Reads the quick-key items again and shows or hides the menu.
    void refreshMenu();

    // The orders grid: the waiting and the prepared orders of prep's lists
    // (delivered ones are no longer the customer's business); the lines
    // grid: the order chosen in the orders grid, else the first one. A list
    // that cannot be read leaves the orders shown.
    bool refreshOrders(const Preparation &prep);
    void showOrders(const QList<PrepOrder> &orders);
    // The number of the order whose lines are shown; 0 when none.
    int currentOrder() const;

    QStandardItemModel *ordersModel() const { return m_orders; }
    QStandardItemModel *orderLinesModel() const { return m_orderLines; }
    QStandardItemModel *menuModel() const { return m_menu; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showLines(int row);

    TDataFormSQL &m_data;
    std::unique_ptr<Ui::TCusomerLCDForm> m_ui;
    QStandardItemModel *m_orders;
    QStandardItemModel *m_orderLines;
    QStandardItemModel *m_menu;
    QList<PrepOrder> m_shownOrders;
};
