#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SalariesTab;
}

class Session;
class TDataFormSQL;

// The "Salaries" tab of the employees page: every employee's salaries of
// the year month by month with the year's total, and every salary due in
// the year; paying the employee of the current row, printing.
class SalariesTab : public QWidget
{
    Q_OBJECT
public:
    SalariesTab(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~SalariesTab() override;

    static QString tabTitle();
    // Builds the salaries of the year again and lists them.
    void enterTab();
    void printMatrix();
    int currentAccountId() const;

    void SalPayBtnClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void titleColumns();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::SalariesTab> m_ui;
};
