/*
 * Reads and writes employees, their twelve monthly basic salaries and their extra salaries, and
 * reads the year's salary table. An employee is an "Emps" row joined to its "Address" account, the
 * basic salaries are one "SalaryAuto" row with a column per month, and extras are "SalaryExtra"
 * rows. Each change goes through a check method first, then through one TTransaction that is
 * committed only when every statement succeeded. Each grid, matrix and list reader first has
 * CashBook rebuild "SalaryAll" for the year and then queries it. Failures keep the database's text
 * in m_error, which is mutable so const readers can set it too.
 */
#include "core/payroll/Employees.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cmath>

namespace {

// The largest amount the salary columns hold.
constexpr double kMaxAmount = 99999999.999;

// The column order is fixed: employeeOf reads these ten columns by position, so a column added or
// moved here must be added or moved there too.
const QString kEmployeeColumns =
    QStringLiteral(R"(E."EmpID", E."AccID", A."AName", E."Position", A."Telno1", A."Telno2",)"
                   R"( A."Adress", A."Note", E."Resigned", E."ResignDate")");
// An inner join, so an "Emps" row whose account is missing from "Address" is not listed and is not
// found by employee().
const QString kEmployeeJoin =
    QStringLiteral(R"( FROM "Emps" E JOIN "Address" A ON A."ID" = E."AccID")");

// Read by position in extraOf, in this order.
const QString kExtraColumns =
    QStringLiteral(R"("ID", "EmpID", "Month1", "Amount", "Date1", "About")");

// The result of a query built from kEmployeeColumns and kEmployeeJoin, taken column by column by
// index.
EmployeeRow employeeOf(const QSqlQuery &q)
{
    EmployeeRow r;
    r.empId = q.value(0).toInt();
    r.accountId = q.value(1).toInt();
    r.name = SqlDialect::trimmedRight(q.value(2));
    r.position = SqlDialect::trimmedRight(q.value(3));
    r.telephone1 = SqlDialect::trimmedRight(q.value(4));
    r.telephone2 = SqlDialect::trimmedRight(q.value(5));
    r.address = SqlDialect::trimmedRight(q.value(6));
    r.note = SqlDialect::trimmedRight(q.value(7));
    r.resigned = q.value(8).toBool();
    // resignDate stays invalid for a current employee, whatever "ResignDate" holds.
    if (r.resigned)
        r.resignDate = SqlDialect::toDateTime(q.value(9)).date();
    return r;
}

ExtraSalaryRow extraOf(const QSqlQuery &q)
{
    ExtraSalaryRow r;
    r.id = q.value(0).toInt();
    r.empId = q.value(1).toInt();
    r.month = q.value(2).toInt();
    r.amount = q.value(3).toDouble();
    r.date = SqlDialect::toDateTime(q.value(4)).date();
    r.about = SqlDialect::trimmedRight(q.value(5));
    return r;
}

// "SalaryAuto" has one column per month, named by the month number, so month 3 gives the quoted
// name 3.
QString monthColumn(int m)
{
    return SqlDialect::quote(QString::number(m));
}

} // namespace

// Basic salary plus every extra, rounded once at the end to Money::decimals() places: a basic of
// 1000 with extras of 25 and 12.5 gives 1037.5 before rounding.
double MonthSalaries::total() const
{
    double sum = basic;
    for (double e : extras)
        sum += e;
    return Money::round(sum, Money::decimals());
}

Employees::Employees(TDataFormSQL &data)
    : m_data(data)
{ }

QString Employees::tr(const char *text)
{
    return QCoreApplication::translate("Employees", text);
}

// By name, then EmpID for equal names. On a failed query ok is false, the error is kept and the
// list is empty.
std::vector<EmployeeRow> Employees::list(bool *ok) const
{
    std::vector<EmployeeRow> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(QStringLiteral("SELECT ") + kEmployeeColumns + kEmployeeJoin
                                  + QStringLiteral(R"( ORDER BY A."AName", E."EmpID")"),
                              {}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows.push_back(employeeOf(q));
    return rows;
}

// False both when the query fails (m_error set) and when no such employee exists (m_error left as
// it was); out may be null for an existence test.
bool Employees::employee(int empId, EmployeeRow *out) const
{
    bool done = false;
    QSqlQuery q = m_data.exec(QStringLiteral("SELECT ") + kEmployeeColumns + kEmployeeJoin
                                  + QStringLiteral(R"( WHERE E."EmpID" = ?)"),
                              {empId}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    if (!q.next())
        return false;
    if (out)
        *out = employeeOf(q);
    return true;
}

// The lowest EmpID of the account; no row gives a null result, which reads as 0.
int Employees::employeeOfAccount(int accountId) const
{
    return m_data
        .scalar(QStringLiteral(R"(SELECT min("EmpID") FROM "Emps" WHERE "AccID" = ?)"), {accountId})
        .toInt();
}

// Only the first "SalaryAuto" row by ID is read. With no row, or a failed query, all twelve values
// stay 0 and nothing reports the difference.
std::array<double, 12> Employees::schedule(int empId) const
{
    std::array<double, 12> out{};
    QStringList columns;
    for (int m = 1; m <= 12; ++m)
        columns << monthColumn(m);
    QSqlQuery q = m_data.exec(QStringLiteral(R"(SELECT %1 FROM "SalaryAuto" WHERE "EmpID" = ?)"
                                             R"( ORDER BY "ID")")
                                  .arg(columns.join(u',')),
                              {empId});
    if (q.next())
        for (int m = 0; m < 12; ++m)
            out[m] = q.value(m).toDouble();
    return out;
}

// Blank or all-whitespace text is 0 and valid. Otherwise the text must parse and its absolute
// value must be at most kMaxAmount, so negatives within range pass. *amount may already be written
// when false is returned.
bool Employees::parseSalary(const QString &text, double *amount)
{
    if (text.trimmed().isEmpty()) {
        *amount = 0;
        return true;
    }
    return Money::parseTyped(text, amount) && std::abs(*amount) <= kMaxAmount;
}

// For month 9 and resign month 6 this gives the first text, the month 9, a "\n\r" break, then the
// after text and 6.
QString Employees::afterResignMessage(int month, int resignMonth, const QString &after)
{
    return tr("Can not add salary for month: ") + QString::number(month) + QStringLiteral("\n\r")
        + after + QString::number(resignMonth);
}

// The checks run in this order and the first that fails gives the message, so the year guard and
// the account checks come before any salary text is looked at.
QString Employees::check(const EmployeeEntry &entry) const
{
    if (!appState().isCurrentYear())
        return ChangeGuard::pastYearMessage();
    EmployeeRow stored;
    // An edited employee must still exist; its stored row also supplies a resignation made
    // earlier.
    if (entry.empId != 0) {
        if (!employee(entry.empId, &stored))
            return tr("Error, the employee no longer exists");
    } else {
        // A new employee needs a positive account that exists with an ID above 3, and the account
        // may not already have an employee.
        if (entry.accountId <= 0
            || m_data
                    .scalar(QStringLiteral(
                                R"(SELECT count(*) FROM "Address" WHERE "ID" = ? AND "ID" > 3)"),
                            {entry.accountId})
                    .toInt()
                == 0)
            return tr("Error, Chose Name");
        // One employee per account.
        if (employeeOfAccount(entry.accountId) != 0)
            return tr("Error, this account is an employee already");
    }
    // QString::size counts UTF-16 units.
    if (entry.position.size() > kPositionLength)
        return tr("Error, the position is longer than 20 characters");
    if (QString why = Validate::text(entry.position, QStringLiteral("Emps"),
                                     QStringLiteral("Position"), tr("The position"));
        !why.isEmpty())
        return why;
    // Entries missing from a short salaries list count as empty texts, so as 0.
    for (int m = 1; m <= 12; ++m) {
        const QString text = m <= entry.salaries.size() ? entry.salaries.at(m - 1) : QString();
        double amount = 0;
        if (!parseSalary(text, &amount))
            return tr("Error in Month: ") + QString::number(m) + tr(" Salary: ") + text;
    }
    // A stored resignation is kept with its date, whatever the entry says.
    const bool resigned = stored.resigned || entry.resigned;
    if (resigned) {
        // A stored resignation keeps its stored date; only a first resignation takes the typed
        // date.
        const QDate date =
            stored.resigned ? stored.resignDate : OpeningBalances::parseDate(entry.resignDateText);
        if (!date.isValid())
            return tr("Error In Date");
        // Months after the resignation month must hold 0 after rounding; the resignation month
        // itself may hold a salary. Resigned in month 6 with 100 typed for month 7, the loop stops
        // at 7 and reports 7 after 6.
        for (int m = date.month() + 1; m <= 12; ++m) {
            const QString text = m <= entry.salaries.size() ? entry.salaries.at(m - 1) : QString();
            double amount = 0;
            // The result can be ignored here: the loop above already refused every text that does
            // not parse.
            parseSalary(text, &amount);
            if (Money::round(amount, Money::decimals()) != 0)
                return afterResignMessage(m, date.month(), tr(" after Resign Month: "));
        }
    }
    return {};
}

// Runs check() again, then works out the resignation and the rounded salaries the same way before
// writing anything.
Employees::Outcome Employees::save(const EmployeeEntry &entry)
{
    Outcome out;
    out.message = check(entry);
    if (!out.message.isEmpty())
        return out;
    EmployeeRow stored;
    // Reloaded so that a stored resignation and its date win over the entry, as in check().
    if (entry.empId != 0)
        employee(entry.empId, &stored);
    const bool resigned = stored.resigned || entry.resigned;
    const QDate resignDate = !resigned ? QDate()
        : stored.resigned              ? stored.resignDate
                                       : OpeningBalances::parseDate(entry.resignDateText);
    QVariantList salaries;
    for (int m = 1; m <= 12; ++m) {
        double amount = 0;
        parseSalary(m <= entry.salaries.size() ? entry.salaries.at(m - 1) : QString(), &amount);
        salaries << Money::round(amount, Money::decimals());
    }
    // A null date when not resigned, so an update also writes a null "ResignDate".
    const QVariant date = resigned ? m_data.ToSqlDate(resignDate) : QVariant();

    // Nothing is committed unless every step succeeded and tx.commit() is reached at the end.
    TTransaction tx(m_data);
    // Each following step is chained on ok, so the first failure stops every later statement.
    bool ok = tx.isActive();
    if (entry.empId == 0) {
        ok = ok
            && m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO "Emps"("AccID","Resigned","Position",)"
                                              R"("ResignDate") VALUES (?,?,?,?))"),
                               {entry.accountId, m_data.boolValue(resigned), entry.position, date});
        // The new EmpID is looked up by account, which works because check() allows only one
        // employee per account.
        if (ok)
            out.id = employeeOfAccount(entry.accountId);
    } else {
        out.id = entry.empId;
        ok = ok
            && m_data.DoSqlNEW(QStringLiteral(R"(UPDATE "Emps" SET "Resigned"=?,"Position"=?,)"
                                              R"("ResignDate"=? WHERE "EmpID"=?)"),
                               {m_data.boolValue(resigned), entry.position, date, entry.empId});
    }
    // Adds an empty "SalaryAuto" row when the employee has none, so that the UPDATE below always
    // has a row to fill.
    if (ok && out.id > 0
        && m_data
                .scalar(QStringLiteral(R"(SELECT count(*) FROM "SalaryAuto" WHERE "EmpID" = ?)"),
                        {out.id})
                .toInt()
            == 0)
        ok = m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO "SalaryAuto"("EmpID") VALUES (?))"),
                             {out.id});
    // All twelve month columns are written at once; the values are the twelve rounded salaries
    // followed by the EmpID for the WHERE.
    if (ok && out.id > 0) {
        QStringList sets;
        for (int m = 1; m <= 12; ++m)
            sets << monthColumn(m) + QStringLiteral("=?");
        QVariantList values = salaries;
        values << out.id;
        ok = m_data.DoSqlNEW(
            QStringLiteral(R"(UPDATE "SalaryAuto" SET %1 WHERE "EmpID"=?)").arg(sets.join(u',')),
            values);
    }
    // Any failure, including an id that could not be found, resets id to 0 and gives the generic
    // message, with the database text kept in m_error.
    if (!ok || out.id <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.id = 0;
        out.message = tr("Error ");
        return out;
    }
    out.ok = true;
    return out;
}

// In ID order; failures are reported as in list().
std::vector<ExtraSalaryRow> Employees::extras(int empId, bool *ok) const
{
    std::vector<ExtraSalaryRow> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT %1 FROM "SalaryExtra" WHERE "EmpID" = ? ORDER BY "ID")")
            .arg(kExtraColumns),
        {empId}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows.push_back(extraOf(q));
    return rows;
}

// Same result rules as employee(): false on failure or absence, out may be null.
bool Employees::extra(int id, ExtraSalaryRow *out) const
{
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT %1 FROM "SalaryExtra" WHERE "ID" = ?)").arg(kExtraColumns), {id},
        &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    if (!q.next())
        return false;
    if (out)
        *out = extraOf(q);
    return true;
}

// Checked in order: year, owner, the stored extra, amount, date, month, text, then the resignation
// month; the first failure is returned.
QString Employees::checkExtra(const ExtraSalaryEntry &entry) const
{
    if (!appState().isCurrentYear())
        return ChangeGuard::pastYearMessage();
    EmployeeRow owner;
    if (!employee(entry.empId, &owner))
        return tr("Error, the employee no longer exists");
    if (entry.id != 0) {
        ExtraSalaryRow stored;
        // An extra that now belongs to another employee counts as gone, so an edit cannot move an
        // extra between employees.
        if (!extra(entry.id, &stored) || stored.empId != entry.empId)
            return tr("Error, the extra salary no longer exists");
    }
    double amount = 0;
    if (!Money::parseTyped(entry.amountText, &amount) || std::abs(amount) > kMaxAmount)
        return tr("Error in Amount");
    // Zero and negatives are refused, and so is a positive amount that rounds to 0 at
    // Money::decimals() places.
    if (amount <= 0 || Money::round(amount, Money::decimals()) <= 0)
        return tr("Error the Amount must be positive >0");
    if (!OpeningBalances::parseDate(entry.dateText).isValid())
        return tr("Error in Date");
    // The month is chosen on its own and need not match the month of the date.
    if (entry.month < 1 || entry.month > 12)
        return tr("Error in Month");
    if (entry.about.size() > kAboutLength)
        return tr("Error, the About text is longer than 50 characters");
    if (QString why = Validate::text(entry.about, QStringLiteral("SalaryExtra"),
                                     QStringLiteral("About"), tr("The text"));
        !why.isEmpty())
        return why;
    // Extras are allowed up to and including the resignation month: resigned in month 3, an extra
    // for month 4 is refused.
    if (owner.resigned && owner.resignDate.isValid() && entry.month > owner.resignDate.month())
        return afterResignMessage(entry.month, owner.resignDate.month(),
                                  tr("after Resign Month: "));
    return {};
}

Employees::Outcome Employees::saveExtra(const ExtraSalaryEntry &entry)
{
    Outcome out;
    out.message = checkExtra(entry);
    if (!out.message.isEmpty())
        return out;
    double amount = 0;
    // The parse cannot fail here, since checkExtra() accepted the same text.
    Money::parseTyped(entry.amountText, &amount);
    amount = Money::round(amount, Money::decimals());
    const QVariant date = m_data.ToSqlDate(OpeningBalances::parseDate(entry.dateText));

    TTransaction tx(m_data);
    bool ok = tx.isActive();
    if (entry.id == 0) {
        ok = ok
            && m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO "SalaryExtra"("EmpID","Month1",)"
                                              R"("About","Amount","Date1") VALUES (?,?,?,?,?))"),
                               {entry.empId, entry.month, entry.about, amount, date});
        // The new row's ID is taken as the highest "SalaryExtra" ID of this employee.
        if (ok)
            out.id = m_data
                         .scalar(QStringLiteral(
                                     R"(SELECT max("ID") FROM "SalaryExtra" WHERE "EmpID" = ?)"),
                                 {entry.empId})
                         .toInt();
    } else {
        out.id = entry.id;
        ok = ok
            && m_data.DoSqlNEW(QStringLiteral(R"(UPDATE "SalaryExtra" SET "Month1"=?,"About"=?,)"
                                              R"("Amount"=?,"Date1"=? WHERE "ID"=?)"),
                               {entry.month, entry.about, amount, date, entry.id});
    }
    if (!ok || out.id <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.id = 0;
        out.message = tr("Error Not Added");
        return out;
    }
    out.ok = true;
    return out;
}

// Each part stands on its own line, separated by "\n\r", with the amount shown at
// Money::decimals() places.
QString Employees::extraDeleteQuestion(const QString &employeeName, int month, double amount)
{
    const QString breakLine = QStringLiteral("\n\r");
    return tr("Are You Sure that You want to delete the E. Salary") + breakLine + employeeName
        + breakLine + tr("Month: ") + QString::number(month) + breakLine + tr("Amount: ")
        + Money::format(amount, Money::decimals());
}

// Refused outside the current year and when the extra is already gone; the delete and the identity
// reseed run in one transaction.
Employees::Outcome Employees::removeExtra(int id)
{
    Outcome out;
    if (!appState().isCurrentYear()) {
        out.message = ChangeGuard::pastYearMessage();
        return out;
    }
    if (!extra(id, nullptr)) {
        out.message = tr("Error, the extra salary no longer exists");
        return out;
    }
    TTransaction tx(m_data);
    // Short-circuits: an inactive transaction stops before the DELETE, and a failed DELETE skips
    // the reseed.
    if (!tx.isActive()
        || !m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "SalaryExtra" WHERE "ID"=?)"), {id})
        || !m_data.ResetSeed(QStringLiteral("ID"), QStringLiteral("SalaryExtra"), 1)
        || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.message = tr("Error ");
        return out;
    }
    out.ok = true;
    out.id = id;
    return out;
}

// Has CashBook rebuild the year's "SalaryAll" table; every reader below calls this first, so each
// read rebuilds it.
bool Employees::build(int year)
{
    CashBook book(m_data);
    if (!book.buildSalaries(year)) {
        m_error = book.lastError();
        return false;
    }
    return true;
}

// out is cleared first, so a failed rebuild or query leaves an empty grid.
bool Employees::salaryGrid(int year, int empId, std::array<MonthSalaries, 12> *out)
{
    *out = {};
    if (!build(year))
        return false;
    bool done = false;
    QSqlQuery q =
        m_data.exec(QStringLiteral(R"(SELECT "Month1", "Amount", "Date1", "About" FROM "SalaryAll")"
                                   R"( WHERE "EmpID" = ? ORDER BY "Month1", "Date1", "Amount")"),
                    {empId}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    // The basic salary of a month is its row due on the month's last day
    // (February the 28th); every other row of the month is an extra.
    std::array<bool, 12> basicSeen{};
    const QString basicText = QStringLiteral("Basic Salary");
    while (q.next()) {
        const int m = q.value(0).toInt();
        // Rows with a month outside 1..12 are skipped.
        if (m < 1 || m > 12)
            continue;
        const double amount = q.value(1).toDouble();
        const QDate date = SqlDialect::toDateTime(q.value(2)).date();
        // February is always due on the 28th, even in a leap year. Other months take the 1st, add
        // a month and step back a day: month 4 gives the 1st of month 5 less one day, the 30th of
        // April.
        const QDate due = m == 2 ? QDate(year, 2, 28) : QDate(year, m, 1).addMonths(1).addDays(-1);
        MonthSalaries &cell = (*out)[m - 1];
        // Only the first row in query order that is due on that day and reads "Basic Salary"
        // becomes the basic; any later such row of the month is added to the extras.
        if (!basicSeen[m - 1] && date == due && SqlDialect::trimmedRight(q.value(3)) == basicText) {
            basicSeen[m - 1] = true;
            cell.basic = amount;
        } else {
            cell.extras.push_back(amount);
        }
    }
    return true;
}

// One row per employee with the sum of each month; ok stays false unless the rebuild and the query
// both succeed.
std::vector<SalaryMatrixRow> Employees::monthMatrix(int year, bool *ok)
{
    std::vector<SalaryMatrixRow> rows;
    if (ok)
        *ok = false;
    if (!build(year))
        return rows;
    // Twelve sums, one per month, become result columns 3 to 14.
    QStringList sums;
    for (int m = 1; m <= 12; ++m)
        sums << QStringLiteral(R"(sum(CASE WHEN S."Month1" = %1 THEN S."Amount" ELSE 0 END))")
                    .arg(m);
    bool done = false;
    // Inner joins: an employee without "SalaryAll" rows, or without an account, has no row.
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT A."ID", S."EmpID", A."AName", %1 FROM "SalaryAll" S)"
                       R"( JOIN "Emps" E ON E."EmpID" = S."EmpID")"
                       R"( JOIN "Address" A ON A."ID" = E."AccID")"
                       R"( GROUP BY A."ID", S."EmpID", A."AName" ORDER BY A."AName", S."EmpID")")
            .arg(sums.join(u',')),
        {}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    const int decimals = Money::decimals();
    while (q.next()) {
        SalaryMatrixRow r;
        r.accountId = q.value(0).toInt();
        r.empId = q.value(1).toInt();
        r.name = SqlDialect::trimmedRight(q.value(2));
        for (int m = 0; m < 12; ++m)
            r.months[m] = Money::round(q.value(3 + m).toDouble(), decimals);
        rows.push_back(r);
    }
    if (ok)
        *ok = true;
    return rows;
}

// Every "SalaryAll" row with its employee's name, ordered by name, month, due date and amount.
std::vector<SalaryDetailRow> Employees::details(int year, bool *ok)
{
    std::vector<SalaryDetailRow> rows;
    if (ok)
        *ok = false;
    if (!build(year))
        return rows;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT A."AName", S."Month1", S."About", S."Amount" FROM "SalaryAll" S)"
                       R"( JOIN "Emps" E ON E."EmpID" = S."EmpID")"
                       R"( JOIN "Address" A ON A."ID" = E."AccID")"
                       R"( ORDER BY A."AName", S."Month1", S."Date1", S."Amount")"),
        {}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next()) {
        SalaryDetailRow r;
        r.name = SqlDialect::trimmedRight(q.value(0));
        r.month = q.value(1).toInt();
        r.about = SqlDialect::trimmedRight(q.value(2));
        r.amount = q.value(3).toDouble();
        rows.push_back(r);
    }
    if (ok)
        *ok = true;
    return rows;
}

// Every "SalaryAll" row, unsummed and unjoined, ordered by employee, month and due date.
std::vector<SalaryTableRow> Employees::salaryTable(int year, bool *ok)
{
    std::vector<SalaryTableRow> rows;
    if (ok)
        *ok = false;
    if (!build(year))
        return rows;
    bool done = false;
    // Amount and text last, so that rows due at one time keep one order.
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "EmpID", "Month1", "Amount", "Date1", "About" FROM "SalaryAll")"
                       R"( ORDER BY "EmpID", "Month1", "Date1", "Amount", "About")"),
        {}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next()) {
        SalaryTableRow r;
        r.empId = q.value(0).toInt();
        r.month = q.value(1).toInt();
        r.amount = q.value(2).toDouble();
        r.date = SqlDialect::toDateTime(q.value(3));
        r.about = SqlDialect::trimmedRight(q.value(4));
        rows.push_back(r);
    }
    if (ok)
        *ok = true;
    return rows;
}
