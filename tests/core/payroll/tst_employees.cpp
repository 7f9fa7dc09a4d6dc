/*
 * Checks the Employees service on every engine with a fresh ScratchYear per test. It covers saving
 * employees with twelve monthly salary texts, their extra salaries and resignation, and reading
 * back the salary grid, month matrix, detail list and salary table. Accounts are added through
 * AddressBook, and the static helpers build the entries that save and saveExtra check. The refusal
 * messages are compared in English, and once in Arabic through a translator that reads the
 * translations source file directly. init resets the language, both year values and the options
 * before each test, so no test depends on another's settings.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/payroll/Employees.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Options.h"

#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The Arabic of one context as the translations file has it, so the
// messages are checked in the second language without the built catalogue.
class TsTranslator : public QTranslator
{
public:
    // Streams the .ts XML, keeping the last name and source seen. A translation is stored under
    // its source only while the current name equals the wanted context, so this relies on a
    // context's name coming before its messages, and a message's source before its translation. It
    // fails when the file will not open, the XML is broken, or the context has no texts.
    bool load(const QString &context)
    {
        QFile file(QStringLiteral(QARVEL_SOURCE_DIR "/translations/qarvel_ar.ts"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString name, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                name = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && name == context)
                m_texts.insert(source, xml.readElementText());
        }
        m_context = context;
        return !xml.hasError() && !m_texts.isEmpty();
    }
    // Reports itself as non-empty, since its texts come from load() and not from QTranslator's own
    // catalogue loader.
    bool isEmpty() const override { return false; }
    // Gives a null string for other contexts and for unknown sources, so Qt falls back to the
    // untranslated text; the disambiguation and count arguments are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (m_context != QLatin1String(context))
            return {};
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    // The one context whose texts were loaded; translate answers nothing for the others.
    QString m_context;
    // Source text to translated text, for that context only.
    QHash<QString, QString> m_texts;
};

} // namespace

// Employees and their salaries: the salary table's basic rows due on each
// month's last day, the checks of an employee and of an extra salary, a
// resignation that stays, equal extra salaries counted each, and deleting
// an extra salary giving its number out again.
class TstEmployees : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // With CurYear and ThisYear both 2026, the tests work in the current year, where changes
        // are allowed; refusedEmployees moves ThisYear on to make 2026 a past year.
        appState().IsArabic = false;
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
        options().resetToDefaults();
    }

    void basicSalariesDueOnMonthsLastDay_data();
    void basicSalariesDueOnMonthsLastDay();
    void refusedEmployees_data();
    void refusedEmployees();
    void resignation_data();
    void resignation();
    void extraSalaryChecks_data();
    void extraSalaryChecks();
    void equalExtrasEachCount();
    void deleteExtraGivesItsNumberAgain();
    void arabicMessages();

private:
    // Saves an account with only a name set and returns the id that AddressBook gives it, ready to
    // be tied to an employee.
    static int addAccount(TDataFormSQL &data, const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(data).save(r).id;
    }
    // One text per month, with index 0 for month 1; the helpers store salaries as texts so that a
    // bad number can be put in.
    static QStringList twelve(const QString &value)
    {
        QStringList out;
        for (int m = 0; m < 12; ++m)
            out << value;
        return out;
    }
    // Leaves empId unset, so save adds a new employee; resignation sets empId to the saved id so
    // that the same employee is updated.
    static EmployeeEntry newEmployee(int account, const QStringList &salaries)
    {
        EmployeeEntry e;
        e.accountId = account;
        e.position = QStringLiteral("Cashier");
        e.salaries = salaries;
        return e;
    }
    // The id is not set, so saveExtra adds an extra salary; deleteExtraGivesItsNumberAgain sets it
    // to edit an existing one.
    static ExtraSalaryEntry newExtra(int empId, int month, const QString &amount,
                                     const QString &date = QStringLiteral("10/03/2026"),
                                     const QString &about = QStringLiteral("Bonus"))
    {
        ExtraSalaryEntry e;
        e.empId = empId;
        e.month = month;
        e.amountText = amount;
        e.dateText = date;
        e.about = about;
        return e;
    }
};

// The same checks run for two salary years, one of them a leap year.
void TstEmployees::basicSalariesDueOnMonthsLastDay_data()
{
    QTest::addColumn<int>("salaryYear");
    QTest::newRow("2026") << 2026;
    QTest::newRow("leap year 2028") << 2028;
}

void TstEmployees::basicSalariesDueOnMonthsLastDay()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, salaryYear);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    const int account = addAccount(year.data(), QStringLiteral("Salim"));
    const Employees::Outcome saved =
        employees.save(newEmployee(account, twelve(QStringLiteral("1000"))));
    QVERIFY2(saved.ok, qPrintable(saved.message + employees.lastError()));

    std::array<MonthSalaries, 12> grid;
    // The grid is read first, but it is compared month by month inside the loop over the stored
    // rows below.
    QVERIFY2(employees.salaryGrid(salaryYear, saved.id, &grid), qPrintable(employees.lastError()));
    QSqlQuery q = year.data().exec(
        QStringLiteral(R"(SELECT "Month1", "Amount", "Date1", "About" FROM "SalaryAll")"
                       R"( WHERE "EmpID" = ? ORDER BY "Month1")"),
        {saved.id});
    // The expected due day for each month, indexed by month − 1.
    const int lastDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = 0;
    // Each row must be the next month in turn, with the full 1000, due on that month's last day
    // and described as "Basic Salary". The description is compared after trimRight, since the
    // column may come back padded.
    while (q.next()) {
        QCOMPARE(q.value(0).toInt(), m + 1);
        QCOMPARE(q.value(1).toDouble(), 1000.0);
        QCOMPARE(SqlDialect::toDateTime(q.value(2)).date(), QDate(salaryYear, m + 1, lastDays[m]));
        QCOMPARE(SqlDialect::trimmedRight(q.value(3)), QStringLiteral("Basic Salary"));
        QCOMPARE(grid[m].basic, 1000.0);
        QVERIFY(grid[m].extras.empty());
        ++m;
    }
    // Exactly twelve basic rows are written, one for each month.
    QCOMPARE(m, 12);

    bool ok = false;
    // The matrix has one row per employee, with the monthly sums; here every month is the 1000
    // basic.
    const std::vector<SalaryMatrixRow> matrix = employees.monthMatrix(salaryYear, &ok);
    QVERIFY2(ok, qPrintable(employees.lastError()));
    QCOMPARE(matrix.size(), size_t(1));
    QCOMPARE(matrix.front().accountId, account);
    QCOMPARE(matrix.front().name, QStringLiteral("Salim"));
    for (double month : matrix.front().months)
        QCOMPARE(month, 1000.0);

    const std::vector<EmployeeRow> list = employees.list();
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list.front().position, QStringLiteral("Cashier"));
    QVERIFY(!list.front().resigned);
}

// accountChoice 0 leaves the account empty, 1 uses an account with no employee, and 2 reuses the
// account that already has one. In the bad salaries, the third month holds "1o0", so the message
// names Month: 3.
void TstEmployees::refusedEmployees_data()
{
    QTest::addColumn<int>("accountChoice"); // 0 none, 1 a free account, 2 an employee's account
    QTest::addColumn<QStringList>("salaries");
    QTest::addColumn<bool>("pastYear");
    QTest::addColumn<QString>("message");
    QStringList bad = twelve(QStringLiteral("100"));
    bad[2] = QStringLiteral("1o0");
    QTest::newRow("no account") << 0 << twelve(QStringLiteral("100")) << false
                                << QStringLiteral("Error, Chose Name");
    QTest::newRow("already an employee")
        << 2 << twelve(QStringLiteral("100")) << false
        << QStringLiteral("Error, this account is an employee already");
    QTest::newRow("salary not a number")
        << 1 << bad << false << QStringLiteral("Error in Month: 3 Salary: 1o0");
    QTest::newRow("past year") << 1 << twelve(QStringLiteral("100")) << true
                               << ChangeGuard::pastYearMessage();
}

void TstEmployees::refusedEmployees()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, accountChoice);
    QFETCH(QStringList, salaries);
    QFETCH(bool, pastYear);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    const int employed = addAccount(year.data(), QStringLiteral("Employed"));
    const int free = addAccount(year.data(), QStringLiteral("Free"));
    // An employee saved with twelve empty salary texts is accepted, which gives the later attempts
    // an account that is already taken.
    QVERIFY(employees.save(newEmployee(employed, twelve(QString()))).ok);
    // Moving ThisYear on makes CurYear a past year, where every save is refused with the past-year
    // message.
    if (pastYear)
        appState().ThisYear = 2027;

    const int account = accountChoice == 0 ? 0 : accountChoice == 1 ? free : employed;
    const Employees::Outcome out = employees.save(newEmployee(account, salaries));
    QVERIFY(!out.ok);
    QCOMPARE(out.message, message);
    // After a refusal, nothing new is stored: still one employee and one SalaryAuto row, both from
    // the first save.
    QCOMPARE(employees.list().size(), size_t(1));
    QCOMPARE(year.data().scalar(QStringLiteral(R"(SELECT count(*) FROM "SalaryAuto")")).toInt(), 1);
}

// The resignation falls in month 5, so a June salary above zero is refused, while 0 or an empty
// text is accepted. An impossible date is refused before the months are checked.
void TstEmployees::resignation_data()
{
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("june");
    QTest::addColumn<QString>("message");
    QTest::newRow("June salary after May")
        << QStringLiteral("15/05/2026") << QStringLiteral("500")
        << QStringLiteral("Can not add salary for month: 6\n\r after Resign Month: 5");
    QTest::newRow("June zero") << QStringLiteral("15/05/2026") << QStringLiteral("0") << QString();
    QTest::newRow("June empty") << QStringLiteral("15/05/2026") << QString() << QString();
    QTest::newRow("no date") << QStringLiteral("31/02/2026") << QStringLiteral("0")
                             << QStringLiteral("Error In Date");
}

void TstEmployees::resignation()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, dateText);
    QFETCH(QString, june);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    const int account = addAccount(year.data(), QStringLiteral("Rami"));
    const Employees::Outcome first =
        employees.save(newEmployee(account, twelve(QStringLiteral("800"))));
    QVERIFY2(first.ok, qPrintable(first.message));

    // The same employee is saved again as resigned, with 800 for the first five months, June taken
    // from the row, and the rest zero.
    EmployeeEntry entry = newEmployee(account, twelve(QStringLiteral("0")));
    entry.empId = first.id;
    for (int m = 0; m < 5; ++m)
        entry.salaries[m] = QStringLiteral("800");
    entry.salaries[5] = june;
    entry.resigned = true;
    entry.resignDateText = dateText;
    const Employees::Outcome out = employees.save(entry);
    QCOMPARE(out.message, message);
    QCOMPARE(out.ok, message.isEmpty());
    EmployeeRow stored;
    QVERIFY(employees.employee(first.id, &stored));
    // A refused save changes nothing: the employee is still not resigned, and June keeps the 800
    // of the first save.
    if (!out.ok) {
        QVERIFY(!stored.resigned);
        QCOMPARE(employees.schedule(first.id)[5], 800.0);
        return;
    }
    // Once accepted, the resignation date is stored and June's salary becomes 0.
    QVERIFY(stored.resigned);
    QCOMPARE(stored.resignDate, QDate(2026, 5, 15));
    QCOMPARE(employees.schedule(first.id)[5], 0.0);

    // A resignation is never taken back: saved again as not resigned, with
    // another date, the employee stays resigned on 15 May.
    entry.resigned = false;
    entry.resignDateText = QStringLiteral("20/09/2026");
    entry.position = QStringLiteral("Driver");
    const Employees::Outcome again = employees.save(entry);
    QVERIFY2(again.ok, qPrintable(again.message));
    QVERIFY(employees.employee(first.id, &stored));
    QVERIFY(stored.resigned);
    QCOMPARE(stored.resignDate, QDate(2026, 5, 15));
    QCOMPARE(stored.position, QStringLiteral("Driver"));
    // And the months after May still refuse a salary.
    entry.salaries[8] = QStringLiteral("10");
    QCOMPARE(employees.save(entry).message,
             QStringLiteral("Can not add salary for month: 9\n\r after Resign Month: 5"));
}

// The amount must be a number above zero, so 0.5 passes and 0 or −5 do not. The date must be real.
// For an employee who resigned in month 5, an extra for month 5 is accepted and one for month 7 is
// refused.
void TstEmployees::extraSalaryChecks_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("message");
    const QString d = QStringLiteral("10/03/2026");
    QTest::newRow("0") << QStringLiteral("0") << d << 3
                       << QStringLiteral("Error the Amount must be positive >0");
    QTest::newRow("-5") << QStringLiteral("-5") << d << 3
                        << QStringLiteral("Error the Amount must be positive >0");
    QTest::newRow("0.5") << QStringLiteral("0.5") << d << 3 << QString();
    QTest::newRow("not a number") << QStringLiteral("5x") << d << 3
                                  << QStringLiteral("Error in Amount");
    QTest::newRow("no date") << QStringLiteral("5") << QStringLiteral("32/03/2026") << 3
                             << QStringLiteral("Error in Date");
    QTest::newRow("resign month") << QStringLiteral("5") << d << 5 << QString();
    QTest::newRow("after resign month")
        << QStringLiteral("5") << d << 7
        << QStringLiteral("Can not add salary for month: 7\n\rafter Resign Month: 5");
}

void TstEmployees::extraSalaryChecks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(int, month);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    // An employee who resigned in May, with no salary texts at all, receives each extra.
    EmployeeEntry e = newEmployee(addAccount(year.data(), QStringLiteral("Huda")), {});
    e.resigned = true;
    e.resignDateText = QStringLiteral("15/05/2026");
    const Employees::Outcome emp = employees.save(e);
    QVERIFY2(emp.ok, qPrintable(emp.message));

    const Employees::Outcome out = employees.saveExtra(newExtra(emp.id, month, amount, date));
    QCOMPARE(out.message, message);
    QCOMPARE(out.ok, message.isEmpty());
    const std::vector<ExtraSalaryRow> stored = employees.extras(emp.id);
    // Exactly one extra is stored when it was accepted and none when it was refused, and a stored
    // one keeps its amount, month and the default date.
    QCOMPARE(stored.size(), size_t(out.ok ? 1 : 0));
    if (out.ok) {
        QCOMPARE(stored.front().amount, amount.toDouble());
        QCOMPARE(stored.front().month, month);
        QCOMPARE(stored.front().date, QDate(2026, 3, 10));
    }
}

void TstEmployees::equalExtrasEachCount()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    const Employees::Outcome a = employees.save(newEmployee(
        addAccount(year.data(), QStringLiteral("Adel")), twelve(QStringLiteral("1000"))));
    const Employees::Outcome b = employees.save(newEmployee(
        addAccount(year.data(), QStringLiteral("Badr")), twelve(QStringLiteral("700"))));
    QVERIFY(a.ok && b.ok);
    // Two equal extra salaries are two amounts owed.
    QVERIFY(employees.saveExtra(newExtra(a.id, 3, QStringLiteral("250.5"))).ok);
    QVERIFY(employees.saveExtra(newExtra(a.id, 3, QStringLiteral("250.5"))).ok);
    QVERIFY(
        employees.saveExtra(newExtra(b.id, 12, QStringLiteral("40"), QStringLiteral("01/01/2026")))
            .ok);

    std::array<MonthSalaries, 12> grid;
    QVERIFY(employees.salaryGrid(2026, a.id, &grid));
    QCOMPARE(grid[2].basic, 1000.0);
    QCOMPARE(grid[2].extras, (std::vector<double>{250.5, 250.5}));
    // March for Adel is 1000 basic + 250.5 + 250.5 = 1501, while December has the basic alone.
    QCOMPARE(grid[2].total(), 1501.0);
    QCOMPARE(grid[11].total(), 1000.0);

    bool ok = false;
    const std::vector<SalaryMatrixRow> matrix = employees.monthMatrix(2026, &ok);
    QVERIFY2(ok, qPrintable(employees.lastError()));
    QCOMPARE(matrix.size(), size_t(2));
    QCOMPARE(matrix[0].name, QStringLiteral("Adel"));
    QCOMPARE(matrix[0].months[2], 1501.0);
    QCOMPARE(matrix[0].months[3], 1000.0);
    // Badr's December is 700 + 40 = 740, even though the extra is dated in January: the month
    // field decides, not the date.
    QCOMPARE(matrix[1].months[11], 740.0);
    QCOMPARE(matrix[1].months[0], 700.0);

    const std::vector<SalaryDetailRow> details = employees.details(2026, &ok);
    QVERIFY2(ok, qPrintable(employees.lastError()));
    // 12 basic rows for each employee plus Adel's two extras and Badr's one: 12 + 2 + 12 + 1 = 27.
    QCOMPARE(details.size(), size_t(12 + 2 + 12 + 1));
    int bonuses = 0;
    for (const SalaryDetailRow &d : details)
        if (d.name == QStringLiteral("Adel") && d.month == 3
            && d.about == QStringLiteral("Bonus")) {
            QCOMPARE(d.amount, 250.5);
            ++bonuses;
        }
    QCOMPARE(bonuses, 2);
    QCOMPARE(details.front().name, QStringLiteral("Adel"));
    QCOMPARE(details.back().name, QStringLiteral("Badr"));
    QCOMPARE(details.back().month, 12);

    // The table itself, by employee, month and due date: March's two
    // extras (due the 10th) before its basic salary, and Badr's extra of
    // December, dated in January, before December's basic salary.
    const std::vector<SalaryTableRow> table = employees.salaryTable(2026, &ok);
    QVERIFY2(ok, qPrintable(employees.lastError()));
    QCOMPARE(table.size(), size_t(12 + 2 + 12 + 1));
    // Builds one comparable text per row from the employee id, month, amount, ISO date and
    // description.
    const auto row = [&table](size_t i) {
        const SalaryTableRow &r = table[i];
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(r.empId)
            .arg(r.month)
            .arg(r.amount)
            .arg(r.date.date().toString(Qt::ISODate), r.about);
    };
    const QString adel = QString::number(a.id), badr = QString::number(b.id);
    QCOMPARE(row(1), adel + QStringLiteral(" 2 1000 2026-02-28 Basic Salary"));
    QCOMPARE(row(2), adel + QStringLiteral(" 3 250.5 2026-03-10 Bonus"));
    QCOMPARE(row(3), adel + QStringLiteral(" 3 250.5 2026-03-10 Bonus"));
    QCOMPARE(row(4), adel + QStringLiteral(" 3 1000 2026-03-31 Basic Salary"));
    QCOMPARE(row(14), badr + QStringLiteral(" 1 700 2026-01-31 Basic Salary"));
    QCOMPARE(row(25), badr + QStringLiteral(" 12 40 2026-01-01 Bonus"));
    QCOMPARE(row(26), badr + QStringLiteral(" 12 700 2026-12-31 Basic Salary"));
}

void TstEmployees::deleteExtraGivesItsNumberAgain()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    const Employees::Outcome emp = employees.save(
        newEmployee(addAccount(year.data(), QStringLiteral("Nour")), twelve(QStringLiteral("0"))));
    QVERIFY(emp.ok);
    const int first = employees.saveExtra(newExtra(emp.id, 1, QStringLiteral("10"))).id;
    const int second = employees.saveExtra(newExtra(emp.id, 2, QStringLiteral("20"))).id;
    // Ids are given out in increasing order, so the second extra's number is above the first's.
    QVERIFY(first > 0 && second > first);

    // An edit keeps the number.
    ExtraSalaryEntry edit = newExtra(emp.id, 4, QStringLiteral("25"), QStringLiteral("30/04/2026"),
                                     QStringLiteral("Overtime"));
    edit.id = second;
    // Editing with the id set keeps that number and replaces the month, amount, date and
    // description.
    QCOMPARE(employees.saveExtra(edit).id, second);

    // The question shows the name, the month and the amount with two decimals, on separate lines.
    QCOMPARE(Employees::extraDeleteQuestion(QStringLiteral("Nour"), 4, 25),
             QStringLiteral("Are You Sure that You want to delete the E. Salary\n\rNour\n\r"
                            "Month: 4\n\rAmount: 25.00"));
    const Employees::Outcome removed = employees.removeExtra(second);
    QVERIFY2(removed.ok, qPrintable(removed.message + employees.lastError()));
    QCOMPARE(employees.extras(emp.id).size(), size_t(1));
    // After the delete, the next new extra gets the deleted number again.
    QCOMPARE(employees.saveExtra(newExtra(emp.id, 5, QStringLiteral("30"))).id, second);
    // Deleting a number that is not stored is refused with a message.
    QCOMPARE(employees.removeExtra(second + 7).message,
             QStringLiteral("Error, the extra salary no longer exists"));

    // Month 1 keeps its 10, month 4 is empty because the edited 25 was deleted, and month 5 holds
    // the new 30.
    std::array<MonthSalaries, 12> grid;
    QVERIFY(employees.salaryGrid(2026, emp.id, &grid));
    QCOMPARE(grid[0].extras, std::vector<double>{10});
    QVERIFY(grid[3].extras.empty());
    QCOMPARE(grid[4].extras, std::vector<double>{30});
}

void TstEmployees::arabicMessages()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Employees employees(year.data());
    EmployeeEntry e = newEmployee(addAccount(year.data(), QStringLiteral("Huda")), {});
    e.resigned = true;
    e.resignDateText = QStringLiteral("15/05/2026");
    const Employees::Outcome emp = employees.save(e);
    QVERIFY2(emp.ok, qPrintable(emp.message));

    TsTranslator arabic;
    // Only the Employees context is loaded, and the load must find texts for it.
    QVERIFY(arabic.load(QStringLiteral("Employees")));
    // Installed just around the calls that make the messages and removed right after. This keeps
    // the English messages of later tests as they are, and takes the stack translator out before
    // it goes away.
    QCoreApplication::installTranslator(&arabic);
    const QString breakLine = QStringLiteral("\n\r");
    e.empId = emp.id;
    // June gets 1 after the May resignation, so this save is refused with the month message.
    e.salaries = twelve(QStringLiteral("0"));
    e.salaries[5] = QStringLiteral("1");
    const QString employeeMessage = employees.save(e).message;
    // One extra for a month after the resignation month, and one with a negative amount, give the
    // other two refusals.
    const QString extraMessage =
        employees.saveExtra(newExtra(emp.id, 7, QStringLiteral("5"))).message;
    const QString amountMessage =
        employees.saveExtra(newExtra(emp.id, 3, QStringLiteral("-5"))).message;
    const QString question = Employees::extraDeleteQuestion(QStringLiteral("Huda"), 3, 5);
    QCoreApplication::removeTranslator(&arabic);

    // The translated message is rebuilt from its fixed parts, the month numbers and the line
    // break. The expected text is compared exactly, spaces included.
    const QString refusal = QStringLiteral("لا يمكن اضافة راتب لشهر: ");
    const QString after = QStringLiteral("  بعد شهر الاستقالة: ");
    QCOMPARE(employeeMessage,
             refusal + QStringLiteral("6") + breakLine + after + QStringLiteral("5"));
    QCOMPARE(extraMessage, refusal + QStringLiteral("7") + breakLine + after + QStringLiteral("5"));
    QCOMPARE(amountMessage, QStringLiteral("خطأ- المبلغ يجب أن يكون موجباً>0"));
    // Only the start of the delete question is checked: the translated heading, then the name on
    // its own line.
    QVERIFY2(question.startsWith(QStringLiteral("هل أنت متأكد من أنك تريد حذف الراتب:") + breakLine
                                 + QStringLiteral("Huda") + breakLine),
             qPrintable(question));
}

QTEST_GUILESS_MAIN(TstEmployees)
#include "tst_employees.moc"
