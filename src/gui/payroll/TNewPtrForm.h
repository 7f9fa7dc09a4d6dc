#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TNewPtrForm;
}

class Session;
class TDataFormSQL;
class TNewNameForm;

// The entry window of a partner: add (an account of the address book that
// is no partner yet is chosen) or edit (the account stays, behind the
// password; its address-book entry can be opened from here). The main
// window takes no input while it is shown.
class TNewPtrForm : public QWidget
{
    Q_OBJECT
public:
    TNewPtrForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TNewPtrForm() override;

    // Opens in add mode (editId 0) or for the partner editId. False when
    // the window stays closed (past year, password refused, partner gone).
    bool open(int editId = 0);
    // The partner being edited, 0 in add mode.
    int editedId() const { return m_editId; }
    // The chosen account, 0 when none.
    int accountId() const;
    TNewNameForm *nameForm() const { return m_nameForm; }

    void OkBtnClick();
    void CancelBtnClick();
    // One partner per account: Save is enabled only for an account that is
    // no partner yet (always in edit mode).
    void NameCBChange();
    // The partner's account in the address book's entry window.
    void EditMainBtnClick();

signals:
    // A partner was added or changed.
    void saved(int id);
    // The partner's account was changed in the address book.
    void accountChanged(int accountId);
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
    std::unique_ptr<Ui::TNewPtrForm> m_ui;
    TNewNameForm *m_nameForm = nullptr;
    int m_editId = 0;
    int m_editAccount = 0;
};
