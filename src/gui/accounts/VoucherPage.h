#pragma once

#include "core/accounts/Vouchers.h"
#include "gui/print/ReportPrinting.h"

#include <QWidget>

#include <memory>

namespace Ui {
class VoucherPage;
}

class QTableView;
class Session;
class TDataFormSQL;
class TNewPayForm;
class TStoreForm;
class VoucherListModel;

// A voucher page: the payments (page 6) or the receipts (page 7). The list
// tab with its search panel and the detail tab of the current voucher, the
// navigator and the buttons, and the entry window of its kind. The page is
// composed of panels (VoucherPanels.h), each its own form.
class VoucherPage : public QWidget
{
    Q_OBJECT
public:
    VoucherPage(TDataFormSQL &data, Session &session, Vouchers::Kind kind,
                QWidget *parent = nullptr);
    ~VoucherPage() override;

    Vouchers::Kind kind() const { return m_kind; }
    TNewPayForm *entryForm() const { return m_form; }
    QTableView *grid() const;

    // The page becomes active: the list is read again and moves to its
    // last voucher.
    void enterPage();
    // Rebuilds the list; selectNumber 0 moves to the last voucher, -1
    // keeps the current one.
    void reload(int selectNumber = 0);
    int currentNumber() const;
    const VoucherRow *currentVoucher() const;
    // A new voucher for the account with a preset About (the shortcuts).
    bool openShortcut(int accountId, const QString &about);

    void NewBtnClick();
    void EditBtnClick();
    void DelBtnClick();
    // Prints the current voucher; it is marked printed once it was sent or
    // previewed.
    ReportPrinting::Outcome PrintOneBtnClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void moveTo(int row);
    void updateButtons();
    void onTabChanged(int index);

    TDataFormSQL &m_data;
    Session &m_session;
    Vouchers::Kind m_kind;
    std::unique_ptr<Ui::VoucherPage> m_ui;
    VoucherListModel *m_model = nullptr;
    TNewPayForm *m_form = nullptr;
};

struct VoucherPages
{
    VoucherPage *payments = nullptr;
    VoucherPage *receipts = nullptr;
};

// Puts the payment and receipt pages into the main window with their page
// work and print, and answers the session's request for a voucher of an
// account (the shortcuts of the other pages).
VoucherPages installVoucherPages(TStoreForm &window);
