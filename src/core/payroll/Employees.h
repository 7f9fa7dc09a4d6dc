#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TDataFormSQL;

// One employee as the employee list shows it: the employee record joined
// with its address-book account.
struct EmployeeRow
{
    int empId = 0;
    int accountId = 0;
    QString name; // AName
    QString position;
    QString telephone1;
    QString telephone2;
    QString address;
    QString note;
    bool resigned = false;
    QDate resignDate; // invalid unless resigned
};

// What the employee window hands over on Save: the texts as typed.
struct EmployeeEntry
{
    int empId = 0;     // the employee being edited, 0 for a new one
    int accountId = 0; // 0: none chosen (an edited employee keeps its account)
    QString position;
    bool resigned = false;
    QString resignDateText; // "dd/mm/yyyy"
    QStringList salaries;   // the twelve basic salaries, month 1 first; empty counts as 0
};

// One extra salary (table SalaryExtra).
struct ExtraSalaryRow
{
    int id = 0;
    int empId = 0;
    int month = 0;
    double amount = 0;
    QDate date;
    QString about;
};

struct ExtraSalaryEntry
{
    int id = 0; // 0 for a new one
    int empId = 0;
    int month = 0; // 1..12, independent of the date
    QString amountText;
    QString dateText; // "dd/mm/yyyy"
    QString about;
};

// The salaries of one employee in one month as the salary grid shows them.
struct MonthSalaries
{
    double basic = 0;
    std::vector<double> extras;
    double total() const;
};

// One row of the salary detail list.
struct SalaryDetailRow
{
    QString name;
    int month = 0;
    QString about;
    double amount = 0;
};

// One row of the month matrix: an employee's salaries summed per month.
struct SalaryMatrixRow
{
    int accountId = 0;
    int empId = 0;
    QString name;
    std::array<double, 12> months{};
};

// One row of the year's salary table (SalaryAll) as it is built.
struct SalaryTableRow
{
    int empId = 0;
    int month = 0;
    double amount = 0;
    QDateTime date; // when it falls due
    QString about;
};

// Employees and their salaries: an employee is an address-book account with
// a position, a resignation and twelve monthly basic salaries for the year
// (table SalaryAuto), plus any number of extra salaries. Employees are never
// deleted and a resignation is never taken back. The salary grid and the
// month matrix read the year's salary table built by the cash book.
// Message texts are in the interface language.
class Employees
{
public:
    static constexpr int kPositionLength = 20;
    static constexpr int kAboutLength = 50;

    explicit Employees(TDataFormSQL &data);

    // Every employee, by name.
    std::vector<EmployeeRow> list(bool *ok = nullptr) const;
    bool employee(int empId, EmployeeRow *out) const;
    // The employee of the account, 0 when the account is no employee.
    int employeeOfAccount(int accountId) const;
    // The twelve basic salaries (0 where none is stored).
    std::array<double, 12> schedule(int empId) const;

    struct Outcome
    {
        bool ok = false;
        int id = 0;
        QString message; // what the user is told (empty when nothing)
    };

    // The reason the employee cannot be saved, empty when it can.
    QString check(const EmployeeEntry &entry) const;
    // Inserts (entry.empId == 0) or updates the employee with its twelve
    // salaries after check(). A stored resignation stays, with its date.
    Outcome save(const EmployeeEntry &entry);

    // -- extra salaries
    std::vector<ExtraSalaryRow> extras(int empId, bool *ok = nullptr) const;
    bool extra(int id, ExtraSalaryRow *out) const;
    QString checkExtra(const ExtraSalaryEntry &entry) const;
    Outcome saveExtra(const ExtraSalaryEntry &entry);
    static QString extraDeleteQuestion(const QString &employeeName, int month, double amount);
    // Deletes the extra salary and reseeds the table's identity, so the
    // next one follows the highest remaining.
    Outcome removeExtra(int id);

    // -- the year's salary table (rebuilt by every call)
    // Per month of the year: the employee's basic salary and extras.
    bool salaryGrid(int year, int empId, std::array<MonthSalaries, 12> *out);
    // Per employee the sum of each month, by name.
    std::vector<SalaryMatrixRow> monthMatrix(int year, bool *ok = nullptr);
    // Every salary due in the year, by name and month.
    std::vector<SalaryDetailRow> details(int year, bool *ok = nullptr);

    // The salary as typed: empty is 0, otherwise a number; false when not.
    static bool parseSalary(const QString &text, double *amount);

    QString lastError() const { return m_error; }

private:
    static QString tr(const char *text);
    static QString afterResignMessage(int month, int resignMonth, const QString &after);
    bool build(int year);
    TDataFormSQL &m_data;
    mutable QString m_error;

public:
    // The year's salary table rebuilt and read whole, by employee, month
    // and due date (equal rows stay apart: two equal extras are two rows).
    std::vector<SalaryTableRow> salaryTable(int year, bool *ok = nullptr);
};
