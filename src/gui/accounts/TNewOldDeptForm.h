#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TNewOldDeptForm;
}

class Session;
class TDataFormSQL;

// The entry window of an opening balance: add (an account without a
// balance is chosen) or edit (the account stays, behind the password).
// The main window takes no input while it is shown.
class TNewOldDeptForm : public QWidget
{
    Q_OBJECT
public:
    TNewOldDeptForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TNewOldDeptForm() override;

    // Opens in add mode (editId 0) or for the balance editId. False when
    // the window stays closed (past year, password refused, row gone).
    bool open(int editId = 0);
    // The balance being edited, 0 in add mode.
    int editedId() const { return m_editId; }
    // The chosen account, 0 when none.
    int accountId() const;

    void OkBtnClick();
    void CancelBtnClick();
    void NewDateBtnClick();
    // The one-balance-per-account rule: Save is enabled only for an
    // account without a balance (always in edit mode).
    void NameCBChange();

signals:
    // A balance was added or changed.
    void saved(int id);
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void fillAccounts();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TNewOldDeptForm> m_ui;
    int m_editId = 0;
    int m_editAccount = 0;
};
