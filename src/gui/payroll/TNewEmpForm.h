#pragma once

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class TNewEmpForm;
}

class Session;
class TDataFormSQL;
class TNewNameForm;

// The entry window of an employee: add (an account that is no employee yet
// is chosen) or edit (the account stays, behind the password); the
// position, the resignation and the twelve basic salaries of the year. In
// a past year an employee opens for viewing only. The main window takes no
// input while it is shown.
class TNewEmpForm : public QWidget
{
    Q_OBJECT
public:
    TNewEmpForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TNewEmpForm() override;

    // Opens in add mode (empId 0) or for the employee empId. False when the
    // window stays closed (past year on add, password refused, employee
    // gone).
    bool open(int empId = 0);
    // The employee being edited, 0 in add mode.
    int editedId() const { return m_empId; }
    // The chosen account, 0 when none.
    int accountId() const;
    TNewNameForm *accountForm() const { return m_nameForm; }

    void OkBtnClick();
    void CancelBtnClick();
    // One employee per account: Save is enabled only for an account that
    // is no employee (always in edit mode).
    void NameCBChange();
    void ResignChkClick();
    void ResignDateBtnClick();
    void EditMainInfoBtnClick();

signals:
    // An employee was added or changed.
    void saved(int empId);
    // The account's address-book entry was changed from here.
    void accountChanged();
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void fillAccounts();
    void fillSalaries(const std::array<double, 12> &salaries);
    void showResignation(bool resigned, bool stored);

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TNewEmpForm> m_ui;
    TNewNameForm *m_nameForm = nullptr;
    int m_empId = 0;
    int m_editAccount = 0;
};
