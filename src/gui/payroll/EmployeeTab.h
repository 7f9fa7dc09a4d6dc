#pragma once

#include "core/payroll/Employees.h"

#include <QWidget>

#include <memory>

namespace Ui {
class EmployeeTab;
}

class Session;
class TDataFormSQL;
class TNewESalaryForm;
class TNewEmpForm;

// The "Employee" tab of the employees page: one employee at a time with
// its account details, the year's salary grid (basic salary and extras of
// every month with their totals) and its extra salaries; adding and
// editing employees and extra salaries, paying the salary, printing the
// extra salaries.
class EmployeeTab : public QWidget
{
    Q_OBJECT
public:
    EmployeeTab(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~EmployeeTab() override;

    static QString tabTitle();
    // The list is read again, staying on the current employee.
    void enterTab();
    void reload(int selectEmpId = 0);
    // Shows the current employee with its salaries again.
    void showEmployee();

    int currentEmpId() const;
    int currentAccountId() const;
    int currentExtraId() const;
    void selectEmployee(int empId);
    void printExtras();

    TNewEmpForm *employeeForm() const { return m_empForm; }
    TNewESalaryForm *extraForm() const { return m_extraForm; }

    void NewEmpBtnClick();
    void EditEmpBtnClick();
    void NewESalaryBtnClick();
    void EditESalaryBtnClick();
    void DelESalaryBtnClick();
    void EmpPayBtnClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void moveTo(int row);
    void showRecord(const EmployeeRow &row);
    void fillSalaryGrid(int empId);
    void fillExtras(int empId, int selectId = 0);

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::EmployeeTab> m_ui;
    std::vector<EmployeeRow> m_rows;
    TNewEmpForm *m_empForm = nullptr;
    TNewESalaryForm *m_extraForm = nullptr;
};
