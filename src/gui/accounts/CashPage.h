#pragma once

#include "core/accounts/CashBook.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CashPage;
}

class CashRowsModel;
class Session;
class TDataFormSQL;

// The cash book page: every movement of the cash box of the open year
// within the chosen date option, the totals in (credit), out (debit) and
// the balance; printing and copying of the list.
class CashPage : public QWidget
{
    Q_OBJECT
public:
    CashPage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~CashPage() override;

    // The page becomes active: the cash rows are filled again in the
    // interface language, "All" is chosen and the list read.
    void enterPage();
    // Fills again and lists with the date option as it is.
    void refresh();
    // Lists the last fill within the date option, with its totals.
    void list();
    // "Print" when it may be used: the print action of the main window.
    void printList();

    CashRowsModel *model() const { return m_model; }
    CashTotals totals() const { return m_totals; }

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool fill();
    void showTotals();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::CashPage> m_ui;
    CashRowsModel *m_model = nullptr;
    CashTotals m_totals;
    bool m_filled = false;
};
