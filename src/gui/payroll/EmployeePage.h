#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class EmployeePage;
}

class EmployeeTab;
class QTabWidget;
class SalariesTab;
class Session;
class TDataFormSQL;
class TStoreForm;

// Page 9: the employees and their salaries in tabs. The page owns the
// "Employee" and "Salaries" tabs; other tabs (the partners) are handed in
// with addTab(). Each tab comes with its title, read again when the
// language changes, and the work it does when it becomes the current tab
// (also when the page is entered while it is current).
class EmployeePage : public QWidget
{
    Q_OBJECT
public:
    EmployeePage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~EmployeePage() override;

    void addTab(QWidget *tab, std::function<QString()> title, std::function<void()> enter);

    // The page becomes active: the current tab does its work.
    void enterPage();
    // The print action: the list of the current tab.
    void printPage();

    QTabWidget *tabs() const;
    EmployeeTab *employeeTab() const { return m_employees; }
    SalariesTab *salariesTab() const { return m_salaries; }

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Tab
    {
        QWidget *widget = nullptr;
        std::function<QString()> title;
        std::function<void()> enter;
    };
    void enterTab(int index);
    void retitle();

    std::unique_ptr<Ui::EmployeePage> m_ui;
    std::vector<Tab> m_tabs;
    EmployeeTab *m_employees = nullptr;
    SalariesTab *m_salaries = nullptr;
    bool m_adding = false;
};

// Puts the employee page into page 9 with its page work and print; the
// returned page takes further tabs.
EmployeePage *installEmployeePage(TStoreForm &window);
