#pragma once

#include "core/accounts/CashBook.h"

#include <QWidget>

#include <memory>

namespace Ui {
class StatementsPage;
}

class BalancesModel;
class CashRowsModel;
class Session;
class TDataFormSQL;

// The account statements page: the balance of every account of the open
// year (with its search, the zero switch and the debit / credit switch),
// and the movements of the current account within the date option, with
// the totals; vouchers for the current account, printing and copying.
class StatementsPage : public QWidget
{
    Q_OBJECT
public:
    StatementsPage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~StatementsPage() override;

    // The page becomes active: the rows are filled again, the names and
    // the details listed with "All", the search focused.
    void enterPage();
    // Fills again and lists, staying on the current account.
    void refresh();
    // The names list again (search, zero switch, side), staying on the
    // account when it is still listed.
    void listNames(int keepAccountId = 0);
    // The current account's details within the date option, with totals.
    void listDetails();
    // "Print" of the details when it may be used: the print action.
    void printDetails();

    int currentAccountId() const;
    QString currentAccountName() const;
    BalancesModel *namesModel() const { return m_names; }
    CashRowsModel *detailsModel() const { return m_details; }
    CashTotals detailTotals() const { return m_totals; }

signals:
    // "Cheque": a cheque for the current account.
    void chequeRequested(const QString &payee, const QString &amountText);

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fill();
    BalanceSide side() const;
    void currentChanged();
    void showTotals();
    // The titles of the debit and credit sides in the interface language,
    // with the Arabic display option.
    QString debitTitle() const;
    QString creditTitle() const;
    QString balanceTitle() const;
    void applySideTitles();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::StatementsPage> m_ui;
    BalancesModel *m_names = nullptr;
    CashRowsModel *m_details = nullptr;
    CashTotals m_totals;
    bool m_filled = false;
    bool m_listing = false;
};
