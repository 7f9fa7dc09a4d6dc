/*
 * Drives the employee page and its tabs as a user does: key and mouse events go to named child
 * widgets, and the tests then check the grids, the message texts and the stored rows. Each test
 * makes a scratch year database for its engine row and seeds accounts and employees through
 * AddressBook and Employees. It then builds an EmployeeTab or EmployeePage around a FakeSession,
 * which records password prompts and voucher requests and can refuse passwords or changes. init
 * fixes the clock, the year and the language and empties the message, date and printer queues, so
 * every default date and refusal text can be predicted. The print tests render the last report to
 * PDF and read it back with pdftotext.
 */
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/payroll/Employees.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/payroll/EmployeePage.h"
#include "gui/payroll/EmployeeTab.h"
#include "gui/payroll/SalariesTab.h"
#include "gui/payroll/TNewESalaryForm.h"
#include "gui/payroll/TNewEmpForm.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/TDatePickForm.h"
#include "print/PrintOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The employees page as a user works it: employees added and edited
// through their window with every refusal, a resignation, extra salaries
// with the salary grid and its totals, deleting behind the password,
// paying through the voucher window, the printed lists and the past year.
class TstEmployeePage : public QObject
{
    Q_OBJECT
private slots:
    // Each test runs once for every engine row that TestDb::addEngines adds; tests whose result
    // cannot depend on the engine skip every row but SQLite.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // English is forced, so every expected text below is the English one; arabicTexts switches
        // the language itself and switches it back.
        appState().IsArabic = false;
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
        options().resetToDefaults();
        // The fixed time explains the defaults the tests expect: new windows open on month 3, and
        // empty date fields start as 14/03/2026.
        Clock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        // Queued answers and shown texts left by an earlier test would otherwise decide this
        // test's dialogs and its shownTexts().last() checks.
        MsgBox::clearQueues();
        MsgBox::clearShown();
        TDatePickForm::clearQueue();
        // Hooks set by tests capture their locals by reference (printsTheLists captures its
        // orientations list), so none may outlive the test that set it.
        ReportPrinting::setPrinterHook({});
    }
    void cleanup()
    {
        // Undoes the fixed clock and any year change, such as the 2025 that pastYearOnlyShows
        // sets, before the next test's init.
        Clock::reset();
        ReportPrinting::setPrinterHook({});
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
    }

    void addEmployeesThroughTheWindow();
    void resignationRefusesLaterMonths();
    void extraSalaryAmounts_data();
    void extraSalaryAmounts();
    void equalExtrasCountTwiceAndDelete();
    void payOpensTheVoucherWindow();
    void printsTheLists_data();
    void printsTheLists();
    void salarySheetPrintsEveryColumn();
    void pastYearOnlyShows();
    void databaseErrorKeepsTheWindow();
    void accountEntryFromTheEmployee();
    void tabsDoTheirWorkWhenEntered();
    void arabicTexts();

private:
    // Finds a named descendant. When the name is missing it warns with that name and returns null,
    // so a renamed widget shows up in the log.
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    // Saves an account that has only a name and returns the id that AddressBook's save reports,
    // for use as an employee's account.
    static int addAccount(TDataFormSQL &data, const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(data).save(r).id;
    }
    // Stores the twelve monthly salaries as text: the amount up to lastMonth and "0" after it. For
    // example, 900.5 with lastMonth 6 gives "900.5" six times and then "0" six times. Every seeded
    // employee gets the position "Seller", which some tests read back.
    static int addEmployee(TDataFormSQL &data, int account, double salary, int lastMonth = 12)
    {
        EmployeeEntry e;
        e.accountId = account;
        e.position = QStringLiteral("Seller");
        for (int m = 1; m <= 12; ++m)
            e.salaries << (m <= lastMonth ? QString::number(salary) : QStringLiteral("0"));
        return Employees(data).save(e).id;
    }
    // Replaces a line edit's text with key events (select all, Backspace, then the new text), so
    // the widget reacts as it would to typing.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Types into a salary cell as a user does: F2, the text, Enter.
    static bool typeSalary(QWidget &form, int month, const QString &text)
    {
        // Column 1 holds the salary, and month m is row m-1, so month 3 is row 2.
        auto *grid = child<QTableWidget>(form, "SalaryGrd");
        grid->setFocus();
        grid->setCurrentCell(month - 1, 1);
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit *editor = nullptr;
        // F2 opens the cell's editor inside the viewport. The loop keeps the last visible line
        // edit as that editor, and if none is visible the function gives up with false.
        for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editor = e;
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view takes the typed text in when the key has been handled.
        QCoreApplication::processEvents();
        // Succeeds when the cell holds exactly the typed text. Bad text such as "abc" still lands
        // in the cell; it is refused only when the form saves.
        return grid->item(month - 1, 1)->text() == text;
    }
    // Reads one column from top to bottom and puts an empty string where a row has no item, so
    // blank filler cells compare as "".
    static QStringList column(QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
    static QStringList names(QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Adds an extra salary through its window.
    static void typeExtra(EmployeeTab &tab, int month, const QString &amount, const QDate &date,
                          const QString &about)
    {
        QTest::mouseClick(child<QPushButton>(tab, "NewESalaryBtn"), Qt::LeftButton);
        // The tab keeps one extra-salary form and reuses it; extraForm returns that form whether
        // it is shown or not.
        TNewESalaryForm *form = tab.extraForm();
        QVERIFY(form->isVisible());
        auto *spin = child<QSpinBox>(*form, "MonthSE");
        // With the spin box text selected, typing the month replaces the old value instead of
        // appending to it.
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(month));
        // The date is queued before the click, so the picker that DateBtn opens takes this date
        // instead of waiting for a user.
        TDatePickForm::queueDate(date);
        QTest::mouseClick(child<QToolButton>(*form, "DateBtn"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(*form, "AboutED"), about);
        auto *amountEd = child<QLineEdit>(*form, "AmountED");
        retype(amountEd, amount);
        // Return in the amount field saves. The form hides when the save succeeds and stays open
        // with a message when it is refused.
        QTest::keyClick(amountEd, Qt::Key_Return);
    }
};

void TstEmployeePage::addEmployeesThroughTheWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Basel and Ahmad get only accounts. Camil is already an employee, so the list starts with
    // Camil alone and the add window refuses him.
    addAccount(year.data(), QStringLiteral("Basel"));
    addAccount(year.data(), QStringLiteral("Ahmad"));
    const int camil = addAccount(year.data(), QStringLiteral("Camil"));
    QVERIFY(addEmployee(year.data(), camil, 700) > 0);
    FakeSession session;
    EmployeeTab tab(year.data(), session);
    tab.show();
    // enterTab fills the list and the fields; before it is called the tab shows nothing.
    tab.enterTab();
    auto *list = child<QListWidget>(tab, "EmpLB");
    QCOMPARE(names(list), QStringList{QStringLiteral("Camil")});

    QTest::mouseClick(child<QPushButton>(tab, "NewEmpBtn"), Qt::LeftButton);
    TNewEmpForm *form = tab.employeeForm();
    QVERIFY(form->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(form->windowTitle(), QStringLiteral("Add new (Employee)"));
    auto *chooser = child<QComboBox>(*form, "NameCB");
    auto *save = child<QPushButton>(*form, "OkBtn");
    // A new employee's grid starts with "0" in all twelve months. The resign date and the
    // main-info button belong to editing, so they are hidden here.
    QCOMPARE(column(child<QTableWidget>(*form, "SalaryGrd"), 1), QStringList(12, "0"));
    QVERIFY(!child<QLineEdit>(*form, "ResignDateED")->isVisible());
    QVERIFY(!child<QPushButton>(*form, "EditMainInfoBtn")->isVisible());

    // Camil is an employee already: Save is disabled, Enter does nothing.
    QTest::keyClicks(chooser, QStringLiteral("C"));
    QCOMPARE(chooser->currentText(), QStringLiteral("Camil"));
    QVERIFY(!save->isEnabled());
    QTest::keyClick(chooser, Qt::Key_Return);
    QVERIFY(form->isVisible());
    // The chooser holds names in alphabetical order (Ahmad, Basel, Camil), so Up from Camil gives
    // Basel, who has no employee row yet, and Save turns on.
    QTest::keyClick(chooser, Qt::Key_Up);
    QCOMPARE(chooser->currentText(), QStringLiteral("Basel"));
    QVERIFY(save->isEnabled());

    QTest::keyClicks(child<QLineEdit>(*form, "PositionED"), QStringLiteral("Cashier"));
    // Month 1 takes a good amount and month 3 takes text that is not a number; both reach the
    // grid.
    QVERIFY(typeSalary(*form, 1, QStringLiteral("1000")));
    QVERIFY(typeSalary(*form, 3, QStringLiteral("abc")));
    // Enter once more saves: refused with the cell's text, the window stays.
    QTest::keyClick(child<QTableWidget>(*form, "SalaryGrd"), Qt::Key_Return);
    // The refusal names the month number and the raw cell text, and no row is stored.
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error in Month: 3 Salary: abc"));
    QVERIFY(form->isVisible());
    // 1500.5 is accepted and later shown with two decimals as 1500.50.
    QVERIFY(typeSalary(*form, 3, QStringLiteral("1500.5")));
    QTest::keyClick(child<QTableWidget>(*form, "SalaryGrd"), Qt::Key_Return);
    QVERIFY(!form->isVisible());

    // The list stays in name order, and the newly saved employee becomes the current one.
    QCOMPARE(names(list), (QStringList{"Basel", "Camil"}));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Basel"));
    QCOMPARE(child<QLineEdit>(tab, "PositionED")->text(), QStringLiteral("Cashier"));
    auto *grid = child<QTableWidget>(tab, "EmpSalarySg");
    // With no extra salaries the grid has 5 rows: the month, Basic, a blank row, the ===== line
    // and Total. Column 0 holds the row titles and column m holds month m.
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(column(grid, 0), (QStringList{"Month", "Basic", "", "", "Total:"}));
    // Total is Basic plus the month's extras, here 1000.00 + nothing = 1000.00. Months that were
    // never typed show 0.00.
    QCOMPARE(column(grid, 1), (QStringList{"1", "1000.00", "", "=========", "1000.00"}));
    QCOMPARE(column(grid, 3), (QStringList{"3", "1500.50", "", "=========", "1500.50"}));
    QCOMPARE(column(grid, 12), (QStringList{"12", "0.00", "", "=========", "0.00"}));

    // The second one, with Enter from the position field.
    QTest::mouseClick(child<QPushButton>(tab, "NewEmpBtn"), Qt::LeftButton);
    // The same form object is reused for the second addition.
    QVERIFY(form->isVisible());
    // Home picks the first name, Ahmad, who is not an employee yet, so saving is allowed.
    QTest::keyClick(chooser, Qt::Key_Home);
    QCOMPARE(chooser->currentText(), QStringLiteral("Ahmad"));
    QVERIFY(typeSalary(*form, 12, QStringLiteral("2000")));
    QTest::keyClicks(child<QLineEdit>(*form, "PositionED"), QStringLiteral("Driver"));
    QTest::keyClick(child<QLineEdit>(*form, "PositionED"), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(names(list), (QStringList{"Ahmad", "Basel", "Camil"}));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Ahmad"));
    // Row 4 is Total, and column 12 is December, which holds 2000.00.
    QCOMPARE(grid->item(4, 12)->text(), QStringLiteral("2000.00"));

    // The navigator moves through them and shows each one's salaries.
    QTest::mouseClick(child<QToolButton>(tab, "EmpNavLast"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(tab, "EmpNameED")->text(), QStringLiteral("Camil"));
    // Camil's seeded 700 fills every month, so May (column 5) shows 700.00. Prior then moves back
    // to Basel in name order.
    QCOMPARE(grid->item(4, 5)->text(), QStringLiteral("700.00"));
    QTest::mouseClick(child<QToolButton>(tab, "EmpNavPrior"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(tab, "EmpNameED")->text(), QStringLiteral("Basel"));
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("1000.00"));
}

void TstEmployeePage::resignationRefusesLaterMonths()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Omar is paid 1000 for months 1 to 6 and 0 for months 7 to 12, so June is the last paid
    // month.
    const int empId =
        addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000, 6);
    QVERIFY(empId > 0);
    FakeSession session;
    EmployeeTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    // The resignation date and its label are hidden while the employee has not resigned.
    QVERIFY(!child<QLineEdit>(tab, "ResignDateED")->isVisible());
    QVERIFY(!child<QLabel>(tab, "ResignDateLB")->isVisible());

    // A refused password opens nothing.
    session.passwordOk = false;
    QTest::mouseClick(child<QPushButton>(tab, "EditEmpBtn"), Qt::LeftButton);
    TNewEmpForm *form = tab.employeeForm();
    QVERIFY(!form->isVisible());
    // Exactly one prompt was asked, and its text names the action.
    QCOMPARE(session.passwordPrompts,
             QStringList{QStringLiteral("Password required 3 times to Edit")});

    session.passwordOk = true;
    QTest::mouseClick(child<QPushButton>(tab, "EditEmpBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form));
    // In edit mode the name is a fixed label instead of the chooser, so the account cannot be
    // changed.
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Employee"));
    QVERIFY(!child<QComboBox>(*form, "NameCB")->isVisible());
    QCOMPARE(child<QLabel>(*form, "NameLb")->text(), QStringLiteral("Omar"));
    QCOMPARE(child<QLineEdit>(*form, "PositionED")->text(), QStringLiteral("Seller"));
    // Rows 4 to 6 are May, June and July: the two paid months read 1000.00 and July reads "0".
    QCOMPARE(column(child<QTableWidget>(*form, "SalaryGrd"), 1).mid(4, 3),
             (QStringList{"1000.00", "1000.00", "0"}));

    auto *resign = child<QCheckBox>(*form, "ResignChk");
    auto *date = child<QLineEdit>(*form, "ResignDateED");
    // Ticking Resign shows the date field, filled with the fixed clock's day.
    QTest::mouseClick(resign, Qt::LeftButton);
    QVERIFY(date->isVisible());
    QCOMPARE(date->text(), QStringLiteral("14/03/2026"));
    // The queued 15 May is taken by the picker, and askedTitles shows that the picker was opened
    // with the title "Resign Date".
    TDatePickForm::queueDate(QDate(2026, 5, 15));
    QTest::mouseClick(child<QToolButton>(*form, "ResignDateBtn"), Qt::LeftButton);
    QCOMPARE(TDatePickForm::askedTitles(), QStringList{QStringLiteral("Resign Date")});
    QCOMPARE(date->text(), QStringLiteral("15/05/2026"));

    // June still has a salary.
    QTest::keyClick(date, Qt::Key_Return);
    // Month 6 still holds 1000 while the resignation month is 5, so Save is refused. The message
    // joins its two parts with "\n\r".
    QCOMPARE(MsgBox::shownTexts().last(),
             QStringLiteral("Can not add salary for month: 6\n\r after Resign Month: 5"));
    QVERIFY(form->isVisible());
    // Zeroing June leaves no salary after May, so the same Return now saves and closes the window.
    QVERIFY(typeSalary(*form, 6, QStringLiteral("0")));
    QTest::keyClick(date, Qt::Key_Return);
    QVERIFY(!form->isVisible());

    // After saving, the tab shows the resignation: the box is ticked and the date field and label
    // are visible.
    QVERIFY(child<QCheckBox>(tab, "ResignedChk")->isChecked());
    QVERIFY(child<QLineEdit>(tab, "ResignDateED")->isVisible());
    QVERIFY(child<QLabel>(tab, "ResignDateLB")->isVisible());
    QCOMPARE(child<QLineEdit>(tab, "ResignDateED")->text(), QStringLiteral("15/05/2026"));
    auto *grid = child<QTableWidget>(tab, "EmpSalarySg");
    // The salaries are kept up to the resignation: May 1000.00, June 0.00.
    QCOMPARE(grid->item(4, 5)->text(), QStringLiteral("1000.00"));
    QCOMPARE(grid->item(4, 6)->text(), QStringLiteral("0.00"));

    // The resignation stays: shown, not to be undone here.
    QTest::mouseClick(child<QPushButton>(tab, "EditEmpBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QVERIFY(resign->isChecked());
    // Once saved, the resignation is shown but its box and date are disabled, so it cannot be
    // undone in this window.
    QVERIFY(!resign->isEnabled());
    QVERIFY(!date->isEnabled());
    QCOMPARE(date->text(), QStringLiteral("15/05/2026"));
    // An extra salary after May is refused as well.
    QTest::mouseClick(child<QPushButton>(*form, "CancelBtn"), Qt::LeftButton);
    // Month 7 is checked against resignation month 5 even though the date given is in May; only
    // the month decides.
    typeExtra(tab, 7, QStringLiteral("50"), QDate(2026, 5, 20), QStringLiteral("Late"));
    // The extra-salary form's refusal text has no space after "\n\r", unlike the employee form's
    // text, so each is matched exactly.
    QCOMPARE(MsgBox::shownTexts().last(),
             QStringLiteral("Can not add salary for month: 7\n\rafter Resign Month: 5"));
    // The refused extra keeps its window open so the user can correct it.
    QVERIFY(tab.extraForm()->isVisible());
}

void TstEmployeePage::extraSalaryAmounts_data()
{
    // Each row gives the amount typed, the expected refusal (empty means accepted) and the amount
    // text expected in the extras grid.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("listed");
    // Zero and negative amounts parse but fail the positive check, "5x" does not parse at all, and
    // 0.5 is accepted and listed as "0.50".
    QTest::newRow("zero") << "0"
                          << "Error the Amount must be positive >0"
                          << "";
    QTest::newRow("negative") << "-5"
                              << "Error the Amount must be positive >0"
                              << "";
    QTest::newRow("no number") << "5x"
                               << "Error in Amount"
                               << "";
    QTest::newRow("half") << "0.5"
                          << ""
                          << "0.50";
}

void TstEmployeePage::extraSalaryAmounts()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, listed);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int empId =
        addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000);
    FakeSession session;
    EmployeeTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    QTest::mouseClick(child<QPushButton>(tab, "NewESalaryBtn"), Qt::LeftButton);
    TNewESalaryForm *form = tab.extraForm();
    QVERIFY(form->isVisible());
    // The title keeps its surrounding spaces.
    QCOMPARE(form->windowTitle(), QStringLiteral(" Insert "));
    // A new one: the current month, today, nothing typed.
    QCOMPARE(child<QSpinBox>(*form, "MonthSE")->value(), 3);
    QCOMPARE(child<QLineEdit>(*form, "DateED")->text(), QStringLiteral("14/03/2026"));
    QCOMPARE(child<QLineEdit>(*form, "AmountED")->text(), QString());
    QTest::keyClicks(child<QLineEdit>(*form, "AmountED"), typed);
    QTest::keyClick(child<QLineEdit>(*form, "AmountED"), Qt::Key_Return);
    // EmpSalarySg1 lists the extra salaries, one row each: column 1 is the employee id, 2 the
    // amount, 3 the date and 4 the month.
    auto *extras = child<QTableWidget>(tab, "EmpSalarySg1");
    if (message.isEmpty()) {
        QVERIFY(!form->isVisible());
        QCOMPARE(extras->rowCount(), 1);
        QCOMPARE(column(extras, 2), QStringList{listed});
        QCOMPARE(extras->item(0, 1)->text(), QString::number(empId));
        QCOMPARE(extras->item(0, 3)->text(), QStringLiteral("14/03/2026"));
        QCOMPARE(extras->item(0, 4)->text(), QStringLiteral("3"));
        // One extra makes the salary grid 6 rows deep, with Total in row 5. March's total is 1000
        // + 0.5 = 1000.50.
        QCOMPARE(child<QTableWidget>(tab, "EmpSalarySg")->item(5, 3)->text(),
                 QStringLiteral("1000.50"));
    } else {
        // A refused amount keeps the window and the typed text, and nothing reaches the extras
        // grid.
        QCOMPARE(MsgBox::shownTexts().last(), message);
        QVERIFY(form->isVisible());
        QCOMPARE(child<QLineEdit>(*form, "AmountED")->text(), typed);
        QCOMPARE(extras->rowCount(), 0);
    }
}

void TstEmployeePage::equalExtrasCountTwiceAndDelete()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000);
    FakeSession session;
    EmployeeTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    // Two identical April extras and one July extra dated in March: the month and the date are
    // stored separately, and the date does not move the month.
    typeExtra(tab, 4, QStringLiteral("250"), QDate(2026, 4, 10), QStringLiteral("Bonus"));
    typeExtra(tab, 4, QStringLiteral("250"), QDate(2026, 4, 10), QStringLiteral("Bonus"));
    typeExtra(tab, 7, QStringLiteral("80.25"), QDate(2026, 3, 1), QStringLiteral("Advance"));
    QVERIFY(!tab.extraForm()->isVisible());

    // Two equal extras are two amounts owed.
    auto *grid = child<QTableWidget>(tab, "EmpSalarySg");
    // The grid grows by one row for each extra in its fullest month: 5 + 2 for April = 7 rows.
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(column(grid, 0), (QStringList{"Month", "Basic", "Extra", "Extra", "", "", "Total:"}));
    QCOMPARE(column(grid, 4),
             (QStringList{"4", "1000.00", "250.00", "250.00", "", "=========", "1500.00"}));
    QCOMPARE(column(grid, 7),
             (QStringList{"7", "1000.00", "80.25", "", "", "=========", "1080.25"}));
    QCOMPARE(column(grid, 5), (QStringList{"5", "1000.00", "", "", "", "=========", "1000.00"}));
    auto *extras = child<QTableWidget>(tab, "EmpSalarySg1");
    // Extras are numbered 1, 2, 3 in the order they were saved, and column 5 holds the text typed
    // in About.
    QCOMPARE(column(extras, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(column(extras, 5), (QStringList{"Bonus", "Bonus", "Advance"}));

    // Delete the second: No, a refused password, then done.
    extras->setCurrentCell(1, 2);
    auto *del = child<QPushButton>(tab, "DelESalaryBtn");
    // The question names the employee, the month and the formatted amount, joined by "\n\r".
    const QString question = QStringLiteral(
        "Are You Sure that You want to delete the E. Salary\n\rOmar\n\rMonth: 4\n\rAmount: 250.00");
    // No stops the delete before any password prompt is asked.
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), question);
    QVERIFY(session.passwordPrompts.isEmpty());
    QCOMPARE(extras->rowCount(), 3);
    session.passwordOk = false;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    // After Yes, a refused password is asked with the same question text, and the row stays.
    QCOMPARE(session.passwordPrompts, QStringList{question});
    QCOMPARE(extras->rowCount(), 3);
    session.passwordOk = true;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    // The deleted number 2 is not reused or closed up; the remaining extras keep 1 and 3.
    QCOMPARE(column(extras, 0), (QStringList{"1", "3"}));
    QCOMPARE(grid->rowCount(), 6);
    // April now has one extra, so the grid shrinks to 6 rows and April's total is 1000 + 250 =
    // 1250.00.
    QCOMPARE(column(grid, 4), (QStringList{"4", "1000.00", "250.00", "", "=========", "1250.00"}));

    // Edit the last one behind the password: month 8, 90.
    extras->setCurrentCell(1, 2);
    QTest::mouseClick(child<QPushButton>(tab, "EditESalaryBtn"), Qt::LeftButton);
    TNewESalaryForm *form = tab.extraForm();
    QVERIFY(form->isVisible());
    // Editing an extra asks for the password with the same text as editing an employee.
    QCOMPARE(session.passwordPrompts.last(), QStringLiteral("Password required 3 times to Edit"));
    QCOMPARE(form->windowTitle(), QStringLiteral(" Edit "));
    QCOMPARE(child<QLineEdit>(*form, "AmountED")->text(), QStringLiteral("80.25"));
    QCOMPARE(child<QLineEdit>(*form, "AboutED")->text(), QStringLiteral("Advance"));
    QCOMPARE(child<QSpinBox>(*form, "MonthSE")->value(), 7);
    auto *spin = child<QSpinBox>(*form, "MonthSE");
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("8"));
    // The amount comes out as 90.00, so the typed text replaces 80.25 in the field rather than
    // adding to it.
    QTest::keyClicks(child<QLineEdit>(*form, "AmountED"), QStringLiteral("90"));
    QTest::keyClick(child<QLineEdit>(*form, "AmountED"), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(column(extras, 2), (QStringList{"250.00", "90.00"}));
    // In the 6-row grid Total is row 5: moving the extra takes July back to 1000.00 and brings
    // August to 1000 + 90 = 1090.00.
    QCOMPARE(grid->item(5, 7)->text(), QStringLiteral("1000.00"));
    QCOMPARE(grid->item(5, 8)->text(), QStringLiteral("1090.00"));

    // A new extra follows the highest number left.
    typeExtra(tab, 9, QStringLiteral("5"), QDate(2026, 9, 1), QStringLiteral("Tip"));
    // The new number is the highest left plus one: 3 + 1 = 4, not the count of rows plus one,
    // which would also be 3.
    QCOMPARE(column(extras, 0), (QStringList{"1", "3", "4"}));
}

void TstEmployeePage::payOpensTheVoucherWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int zaid = addAccount(year.data(), QStringLiteral("Zaid"));
    const int hadi = addAccount(year.data(), QStringLiteral("Hadi"));
    // Zaid earns 1200 in every month; Hadi earns 900.5 for January to June only.
    addEmployee(year.data(), zaid, 1200);
    addEmployee(year.data(), hadi, 900.5, 6);
    FakeSession session;
    EmployeePage page(year.data(), session);
    page.show();
    page.enterPage();
    QTabWidget *tabs = child<QTabWidget>(page, "EmpPC");
    // The page holds exactly two tabs in this order: the employee tab first, then the salaries
    // tab.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Employee"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Salaries"));

    // In name order Hadi comes before Zaid, so Last shows Zaid.
    QTest::mouseClick(child<QToolButton>(page, "EmpNavLast"), Qt::LeftButton);
    // The session records the request instead of opening a voucher window. The kind is a payment,
    // and the account is the one shown.
    QTest::mouseClick(child<QPushButton>(page, "EmpPayBtn"), Qt::LeftButton);
    QCOMPARE(session.voucherRequests.size(), size_t(1));
    QCOMPARE(session.voucherRequests[0].kind, Vouchers::Kind::Payment);
    QCOMPARE(session.voucherRequests[0].accountId, zaid);
    QCOMPARE(session.voucherRequests[0].about, QStringLiteral("Salary"));

    // The salaries tab is built when it is opened.
    QTabBar *bar = tabs->tabBar();
    // Clicking the centre of tab 1's rectangle switches tabs as a user does, which builds the
    // salaries matrix.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    auto *matrix = child<QTableWidget>(page, "EmpSGrd1");
    // One row per employee in name order. Column m is month m, so June (6) shows both salaries and
    // July (7) shows 0.00 for Hadi.
    QCOMPARE(column(matrix, 0), (QStringList{"Hadi", "Zaid"}));
    QCOMPARE(column(matrix, 6), (QStringList{"900.50", "1200.00"}));
    QCOMPARE(column(matrix, 7), (QStringList{"0.00", "1200.00"}));
    // Column 13 is the year: 900.5 × 6 = 5403.00 for Hadi and 1200 × 12 = 14400.00 for Zaid.
    QCOMPARE(column(matrix, 13), (QStringList{"5403.00", "14400.00"}));
    QCOMPARE(matrix->horizontalHeaderItem(13)->text(), QStringLiteral("Total"));
    auto *details = child<QTableWidget>(page, "EmpSGrd2");
    QCOMPARE(details->rowCount(), 24);
    QCOMPARE(details->item(0, 2)->text(), QStringLiteral("Basic Salary"));
    QVERIFY(!child<QPushButton>(page, "PrintSalaryBtn1")->isVisible());

    // Row 0 selects Hadi, and the pay request goes to that row's account.
    matrix->setCurrentCell(0, 3);
    QTest::mouseClick(child<QPushButton>(page, "SalPayBtn"), Qt::LeftButton);
    QCOMPARE(session.voucherRequests.size(), size_t(2));
    QCOMPARE(session.voucherRequests[1].kind, Vouchers::Kind::Payment);
    QCOMPARE(session.voucherRequests[1].accountId, hadi);
    QCOMPARE(session.voucherRequests[1].about, QStringLiteral("From Salaries"));

    // An extra salary shows in the matrix when the tab is opened again.
    Employees employees(year.data());
    ExtraSalaryEntry e;
    // employeeOfAccount turns Zaid's account id into his employee id, which saveExtra needs.
    e.empId = employees.employeeOfAccount(zaid);
    e.month = 7;
    e.amountText = QStringLiteral("300");
    e.dateText = QStringLiteral("05/07/2026");
    QVERIFY(employees.saveExtra(e).ok);
    // Leaving the tab and opening it again rebuilds the matrix from the database, so the extra
    // saved behind the page's back appears.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // July rises to 1200 + 300 = 1500.00, and the year to 14400 + 300 = 14700.00.
    QCOMPARE(column(matrix, 7), (QStringList{"0.00", "1500.00"}));
    QCOMPARE(column(matrix, 13), (QStringList{"5403.00", "14700.00"}));
}

void TstEmployeePage::printsTheLists_data()
{
    // Each row gives the tab index, the print button's name, a heading and an amount expected in
    // the PDF text, and the page orientation as an int.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("amount");
    QTest::newRow("extra salaries") << 0 << QByteArray("PrintSalaryBtn3") << "Extra Salaries"
                                    << int(QPageLayout::Portrait) << "1234.56";
    QTest::newRow("salaries") << 1 << QByteArray("PrintSalaryBtn") << "Salaries"
                              << int(QPageLayout::Landscape) << "2234.56";
}

void TstEmployeePage::printsTheLists()
{
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("the print does not depend on the engine");
    QFETCH(int, tab);
    QFETCH(QByteArray, button);
    QFETCH(QString, heading);
    QFETCH(int, orientation);
    QFETCH(QString, amount);
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int empId =
        addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Salim")), 1000);
    ExtraSalaryEntry e;
    e.empId = empId;
    e.month = 2;
    e.amountText = QStringLiteral("1234.56");
    e.dateText = QStringLiteral("11/02/2026");
    e.about = QStringLiteral("Eid bonus");
    QVERIFY(Employees(year.data()).saveExtra(e).ok);
    FakeSession session;
    EmployeePage page(year.data(), session);
    page.show();
    // The tab is made current before enterPage, so entering the page enters that tab.
    page.tabs()->setCurrentIndex(tab);
    page.enterPage();
    // With Preview on, the hook gets the printer and the preview flag instead of anything being
    // printed, and records each orientation.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QList<QPageLayout::Orientation> orientations;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool preview) {
        QVERIFY(preview);
        orientations << p.pageLayout().orientation();
    });
    QTest::mouseClick(child<QPushButton>(page, button.constData()), Qt::LeftButton);
    // The button printed exactly once, in the orientation its list needs.
    QCOMPARE(orientations, QList<QPageLayout::Orientation>{QPageLayout::Orientation(orientation)});
    // The print action prints the same list.
    page.printPage();
    QCOMPARE(orientations.size(), 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    // The last report is written to a PDF in a temporary folder, and pdftotext -layout writes its
    // text to standard output ("-").
    QVERIFY(PrintOutput::writePdf(ReportPrinting::lastReport(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(heading), qPrintable(text));
    QVERIFY2(text.contains(amount), qPrintable(text));
    // The extras list carries the About text, and the salaries list carries the employee's name.
    QVERIFY2(text.contains(tab == 0 ? QStringLiteral("Eid bonus") : QStringLiteral("Salim")),
             qPrintable(text));
}

// The printed salary sheet carries every column of the screen, the year's
// total at its end included, on the one line of titles.
void TstEmployeePage::salarySheetPrintsEveryColumn()
{
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("the print does not depend on the engine");
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Salim")), 1000);
    FakeSession session;
    EmployeePage page(year.data(), session);
    // The page is made wide enough for the 14 columns of the matrix.
    page.resize(1400, 700);
    page.show();
    page.tabs()->setCurrentIndex(1);
    page.enterPage();
    auto *matrix = child<QTableWidget>(page, "EmpSGrd1");
    QVERIFY(matrix);
    // The columns are the name, the twelve months and the Total column.
    QCOMPARE(matrix->columnCount(), 14);
    QCOMPARE(matrix->horizontalHeaderItem(13)->text(), QStringLiteral("Total"));
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    // The hook does nothing, so the printer is never shown, but the report is still kept for
    // lastReport.
    ReportPrinting::setPrinterHook([](QPrinter &, bool) {});
    QTest::mouseClick(child<QPushButton>(page, "PrintSalaryBtn"), Qt::LeftButton);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("salaries.pdf"));
    QVERIFY(PrintOutput::writePdf(ReportPrinting::lastReport(), pdf));
    QProcess p;
    // With -bbox, pdftotext writes an HTML page in which each word is an element carrying its
    // coordinates.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString bbox = QString::fromUtf8(p.readAllStandardOutput());
    // The words of the page with their heights on it.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    QList<QPair<double, QString>> words;
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        words << qMakePair(m.captured(1).toDouble(), m.captured(2));
    }
    // The line of titles is the height of the word "Name"; if "Name" appears more than once, the
    // last match wins.
    double titleLine = -1;
    for (const auto &w : words)
        if (w.second == QStringLiteral("Name"))
            titleLine = w.first;
    QVERIFY2(titleLine >= 0, qPrintable(bbox));
    QStringList titles;
    // Words whose top lies within 1.0 of that line count as titles on the same line.
    for (const auto &w : words)
        if (qAbs(w.first - titleLine) < 1.0)
            titles << w.second;
    QStringList expected{QStringLiteral("Name"), QStringLiteral("Total")};
    for (int m = 1; m <= 12; ++m)
        expected << QString::number(m);
    for (const QString &t : expected)
        QVERIFY2(titles.contains(t),
                 qPrintable(t + QStringLiteral(" not among ") + titles.join(u' ')));
    // ... and the year's total under it.
    QVERIFY2(bbox.contains(QStringLiteral(">12000.00<")), qPrintable(bbox));
}

void TstEmployeePage::pastYearOnlyShows()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Nader has an account but no employee row.
    addAccount(year.data(), QStringLiteral("Nader"));
    const int empId =
        addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000);
    QVERIFY(empId > 0);
    // The open year 2025 differs from ThisYear 2026 (set in init), and the session refuses
    // changes; both describe a past year.
    appState().CurYear = 2025;
    FakeSession session;
    session.openYear = 2025;
    session.allowChange = false;
    EmployeeTab tab(year.data(), session);
    tab.show();
    tab.enterTab();

    // Neither add button opens its window in a past year.
    QTest::mouseClick(child<QPushButton>(tab, "NewEmpBtn"), Qt::LeftButton);
    QVERIFY(!tab.employeeForm()->isVisible());
    QTest::mouseClick(child<QPushButton>(tab, "NewESalaryBtn"), Qt::LeftButton);
    QVERIFY(!tab.extraForm()->isVisible());

    // Edit opens for viewing, without the password; Save changes nothing.
    QTest::mouseClick(child<QPushButton>(tab, "EditEmpBtn"), Qt::LeftButton);
    TNewEmpForm *form = tab.employeeForm();
    QVERIFY(form->isVisible());
    // The only message shown is the view-only notice, and no password is asked.
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("View Only, You can not change")});
    QVERIFY(session.passwordPrompts.isEmpty());
    QCOMPARE(child<QLabel>(*form, "NameLb")->text(), QStringLiteral("Omar"));
    retype(child<QLineEdit>(*form, "PositionED"), QStringLiteral("Boss"));
    // Saving is refused silently and the window stays; the stored row still holds "Seller".
    QTest::keyClick(child<QLineEdit>(*form, "PositionED"), Qt::Key_Return);
    QVERIFY(form->isVisible());
    EmployeeRow row;
    QVERIFY(Employees(year.data()).employee(empId, &row));
    QCOMPARE(row.position, QStringLiteral("Seller"));
}

void TstEmployeePage::databaseErrorKeepsTheWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int empId =
        addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000);
    FakeSession session;
    EmployeeTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    QTest::mouseClick(child<QPushButton>(tab, "EditEmpBtn"), Qt::LeftButton);
    TNewEmpForm *form = tab.employeeForm();
    QVERIFY(form->isVisible());
    // Updates to the Emps table are made to fail, so the next save hits a database error.
    QVERIFY(TestDb::refuseUpdates(year.data(), QStringLiteral("Emps")));
    auto *position = child<QLineEdit>(*form, "PositionED");
    retype(position, QStringLiteral("Manager"));
    QTest::keyClick(position, Qt::Key_Return);
    QVERIFY(form->isVisible());
    // Only the "Error " start is checked; the rest of the message comes from the failed update.
    QVERIFY2(MsgBox::shownTexts().last().startsWith(QStringLiteral("Error ")),
             qPrintable(MsgBox::shownTexts().last()));
    // The typed text survives the failure, so the same Return can retry once updates are allowed
    // again.
    QCOMPARE(position->text(), QStringLiteral("Manager"));
    QVERIFY(TestDb::acceptUpdates(year.data(), QStringLiteral("Emps")));
    QTest::keyClick(position, Qt::Key_Return);
    // The retry saves, closes the window, stores the row and refreshes the tab's position field.
    QVERIFY(!form->isVisible());
    EmployeeRow row;
    QVERIFY(Employees(year.data()).employee(empId, &row));
    QCOMPARE(row.position, QStringLiteral("Manager"));
    QCOMPARE(child<QLineEdit>(tab, "PositionED")->text(), QStringLiteral("Manager"));
}

// "Edit Main Emploee Info." opens the account's own entry window (behind
// its password); what is changed there shows on the employee at once.
void TstEmployeePage::accountEntryFromTheEmployee()
{
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("the windows do not depend on the engine");
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000);
    // The supervisor password is "sup", and ConfPass is set to 1 for this test.
    appState().SupervisorPassword = QStringLiteral("sup");
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 1);
    FakeSession session;
    EmployeeTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    QTest::mouseClick(child<QPushButton>(tab, "EditEmpBtn"), Qt::LeftButton);
    TNewEmpForm *form = tab.employeeForm();
    QVERIFY(form->isVisible());
    auto *info = child<QPushButton>(*form, "EditMainInfoBtn");
    QVERIFY(info->isVisible());
    // The queued input answers the password prompt that the main-info button raises.
    MsgBox::queueInput(QStringLiteral("sup"));
    QTest::mouseClick(info, Qt::LeftButton);
    TNewNameForm *account = form->accountForm();
    QVERIFY(account && account->isVisible());
    QCOMPARE(child<QLineEdit>(*account, "NameEd")->text(), QStringLiteral("Omar"));
    // Return in the telephone field saves the account window. The employee window stays open, and
    // the tab shows the new number at once.
    QTest::keyClicks(child<QLineEdit>(*account, "TelEd1"), QStringLiteral("0599"));
    QTest::keyClick(child<QLineEdit>(*account, "TelEd1"), Qt::Key_Return);
    QVERIFY(!account->isVisible());
    QVERIFY(form->isVisible());
    QCOMPARE(child<QLineEdit>(tab, "Tel1ED")->text(), QStringLiteral("0599"));
}

// A tab handed in does its work when the user turns to it and when the
// page is entered while it is current; its title follows the language.
void TstEmployeePage::tabsDoTheirWorkWhenEntered()
{
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("the tabs do not depend on the engine");
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    EmployeePage page(year.data(), session);
    int entered = 0;
    QString title = QStringLiteral("Partners");
    // The title is a function that reads title by reference, so a LanguageChange picks up the new
    // text; the second function counts entries.
    auto *third = new QLabel(QStringLiteral("third"));
    page.addTab(
        third, [&title] { return title; }, [&entered] { ++entered; });
    // Adding the tab does not enter it.
    QCOMPARE(entered, 0);
    page.show();
    QTabWidget *tabs = page.tabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Partners"));
    // Turning to the tab enters it once. Entering the page while it is current enters it again,
    // making 2, but not when another tab is current.
    tabs->setCurrentIndex(2);
    QCOMPARE(entered, 1);
    page.enterPage();
    QCOMPARE(entered, 2);
    tabs->setCurrentIndex(0);
    page.enterPage();
    QCOMPARE(entered, 2);
    title = QStringLiteral("Shares");
    QEvent change(QEvent::LanguageChange);
    // The LanguageChange event sent to the page makes it ask every tab for its title again.
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Shares"));
}

// In Arabic the page, its grids and windows read in Arabic, the salary
// grid's row titles included, and the voucher gets the Arabic text.
void TstEmployeePage::arabicTexts()
{
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("the texts do not depend on the engine");
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int empId =
        addEmployee(year.data(), addAccount(year.data(), QStringLiteral("Omar")), 1000);
    ExtraSalaryEntry e;
    e.empId = empId;
    e.month = 2;
    e.amountText = QStringLiteral("10");
    e.dateText = QStringLiteral("11/02/2026");
    QVERIFY(Employees(year.data()).saveExtra(e).ok);
    // The test needs the Arabic translation to be installed.
    QVERIFY(LanguageManager::instance().arabicAvailable());
    // The guard returns to English even when a check fails early, so later tests keep their
    // English texts.
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    FakeSession session;
    EmployeePage page(year.data(), session);
    page.show();
    page.enterPage();
    session.arabic = true;
    LanguageManager::instance().setLanguage(true);
    // Processing events lets the language change reach every widget before the texts are read.
    QCoreApplication::processEvents();

    QTabWidget *tabs = page.tabs();
    QCOMPARE(tabs->tabText(0), QStringLiteral("الموظف"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("الرواتب"));
    // The seeded February extra gives the grid 6 rows, so the Arabic titles include one Extra row.
    QCOMPARE(column(child<QTableWidget>(page, "EmpSalarySg"), 0),
             (QStringList{"شهر", "أساسي", "إضافي", "", "", "المجموع:"}));
    QCOMPARE(child<QPushButton>(page, "NewESalaryBtn")->text(), QStringLiteral("إضافة راتب إضافي"));
    QTest::mouseClick(child<QPushButton>(page, "EmpPayBtn"), Qt::LeftButton);
    QCOMPARE(session.voucherRequests.back().about, QStringLiteral("راتب"));

    EmployeeTab *tab = page.employeeTab();
    QTest::mouseClick(child<QPushButton>(page, "NewEmpBtn"), Qt::LeftButton);
    QCOMPARE(tab->employeeForm()->windowTitle(), QStringLiteral("إضافة موظف"));
    auto *salaries = child<QTableWidget>(*tab->employeeForm(), "SalaryGrd");
    QCOMPARE(salaries->horizontalHeaderItem(1)->text(), QStringLiteral("الراتب الأساسي"));
    // Each window is closed before the next is opened, and its title is read while it is open.
    tab->employeeForm()->close();
    QTest::mouseClick(child<QPushButton>(page, "NewESalaryBtn"), Qt::LeftButton);
    QCOMPARE(tab->extraForm()->windowTitle(), QStringLiteral(" إضافة "));
    tab->extraForm()->close();

    // Switching to the salaries tab builds the matrix in Arabic, including the header of the Total
    // column.
    tabs->setCurrentIndex(1);
    QCOMPARE(child<QTableWidget>(page, "EmpSGrd1")->horizontalHeaderItem(13)->text(),
             QStringLiteral("المجموع"));
    child<QTableWidget>(page, "EmpSGrd1")->setCurrentCell(0, 0);
    QTest::mouseClick(child<QPushButton>(page, "SalPayBtn"), Qt::LeftButton);
    QCOMPARE(session.voucherRequests.back().about, QStringLiteral("من الرواتب"));
}

// QTEST_MAIN makes the application and runs every private slot as a test, once per engine row.
QTEST_MAIN(TstEmployeePage)
#include "tst_employeepage.moc"
