#pragma once

#include "core/accounts/Vouchers.h"

#include <QWidget>

#include <memory>

namespace Ui {
class NamesPage;
}

class TDataFormSQL;
class TNewNameForm;
class TStoreForm;

// The address book page: the accounts (without the system accounts) with
// their search, and the entry window for new and changed accounts. The page
// is composed of panels (NamesPanels.h), each its own form; a further panel
// is one more form placed into NamesPage.ui.
class NamesPage : public QWidget
{
    Q_OBJECT
public:
    explicit NamesPage(TDataFormSQL &data, QWidget *parent = nullptr);
    ~NamesPage() override;

    // The page becomes active: the list is read again, the search box
    // emptied and focused.
    void enterPage();
    void reload(int selectId = 0);

    TNewNameForm *entryForm() const { return m_form; }
    int currentId() const;
    QString currentName() const;
    void selectId(int id);

    void NewNameBtnClick();
    void EditNameBtnClick();
    void DelNameBtnClick();
    void AddressEdChange();

signals:
    // Accounts were added, changed or deleted.
    void accountsChanged();
    // "Pay" / "Credit" of the current account: a voucher with a preset About.
    void voucherRequested(Vouchers::Kind kind, int accountId, const QString &about);
    // "Cheque": a cheque for the current account.
    void chequeRequested(const QString &payee, const QString &amountText);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void NamesIdEdChange();
    void moveTo(int row);

    TDataFormSQL &m_data;
    std::unique_ptr<Ui::NamesPage> m_ui;
    TNewNameForm *m_form = nullptr;
};

// Puts the address book into the names page of the main window with its
// page work.
NamesPage *installAddressBookPage(TStoreForm &window);
