#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TNewESalaryForm;
}

class Session;
class TDataFormSQL;

// The entry window of an extra salary of an employee: the month it is
// counted in, the amount, its date (independent of the month) and what it
// is for. Only in the current year; an edit passes the password first.
class TNewESalaryForm : public QWidget
{
    Q_OBJECT
public:
    TNewESalaryForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TNewESalaryForm() override;

    // Opens for a new extra salary of empId (extraId 0) or for the extra
    // salary extraId. False when the window stays closed.
    bool open(int empId, int extraId = 0);
    int editedId() const { return m_extraId; }

    void OkBtnClick();
    void CancelBtnClick();
    void DateBtnClick();

signals:
    // An extra salary was added or changed.
    void saved(int extraId);
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TNewESalaryForm> m_ui;
    int m_empId = 0;
    int m_extraId = 0;
};
