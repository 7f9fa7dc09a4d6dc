/*
 * Drives the free reports window over a scratch year for each engine: clauses are typed into the
 * edits or built in the builder, the composed statement in SqlMemo is checked, and runs, saves and
 * prints are triggered by clicking buttons found by object name. A run finishes asynchronously, so
 * the helpers click and then wait until isRunning() turns false before reading the grid, ErrorLb
 * or StatusLb. Several tests fill the year with DataGenerator at a fixed seed and compute their
 * expected values with direct queries on the same data. Message boxes and prompts are answered
 * from MsgBox queues. Prints go through the ReportPrinting hook and are read back with pdftotext.
 */
#include "../shell/StoreFixture.h"
#include "../shell/UsersSupport.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/data/TDataFormSQL.h"
#include "core/pos/PosSale.h"
#include "core/reports/FreeSql.h"
#include "core/reports/SqlCompose.h"
#include "core/reports/SqlReports.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/print/ReportPrinting.h"
#include "gui/reports/SqlResultModel.h"
#include "gui/reports/TSqlForm.h"
#include "gui/reports/TSqlWForm.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreMenus.h"
#include "print/PrintOutput.h"
#include "tools/DataGenerator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <map>

// The free reports window as an administrator works it: clauses typed and
// built, the statement composed, ready and saved reports run on the year
// database, writes refused in the window, the result printed.
class TstSqlForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    // Options are reset before each test because printsTheResult turns Preview on and
    // savedStatements relies on default settings; the clock is pinned to 1 June 2026.
    void init()
    {
        appState().IsArabic = false;
        appState().CurYear = 2026;
        appState().ThisYear = 2026;
        options().resetToDefaults();
        Clock::setNow(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
        MsgBox::clearQueues();
        MsgBox::clearShown();
        ReportPrinting::setPrinterHook({});
    }
    void cleanup()
    {
        Clock::reset();
        ReportPrinting::setPrinterHook({});
        MsgBox::clearQueues();
    }

    void typedClausesCompose();
    void keysRunTheStatement_data();
    void keysRunTheStatement();
    void builderWritesTheClause();
    void builderRefusesAnAliasWithoutName();
    void shownValues_data();
    void shownValues();
    void salesByCustomerOnGeneratedData();
    void writesAreRefused_data();
    void writesAreRefused();
    void savedStatements();
    void pastYearKeepsSavedStatements();
    void printsTheResult_data();
    void printsTheResult();
    void openedFromTheOtherMenu();
    void heavyStatementRunsAside();

private:
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        // A missing name is logged with a warning and returns null; the test then fails on use,
        // and the log names the object.
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    static QString memo(TSqlForm &form)
    {
        return child<QPlainTextEdit>(form, "SqlMemo")->toPlainText();
    }
    // Focus, select all and Delete, then the text key by key, so the edit's change handling runs
    // as if typed. With an empty `text`, only the Delete happens, which empties the field.
    static void type(TSqlForm &form, const char *edit, const QString &text)
    {
        auto *e = child<QLineEdit>(form, edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    static void click(QWidget &w, const char *button)
    {
        QTest::mouseClick(child<QAbstractButton>(w, button), Qt::LeftButton);
    }
    // Clicks a button that runs the statement, then waits for its end.
    static bool runBy(TSqlForm &form, const char *button)
    {
        click(form, button);
        return finished(form);
    }
    static bool finished(TSqlForm &form)
    {
        // Waits up to 20 seconds and returns false on timeout. When nothing was started,
        // isRunning() is already false and this returns true at once, which keysRunTheStatement
        // uses for the key that must not run anything.
        return QTest::qWaitFor([&] { return !form.isRunning(); }, 20000);
    }
    static QString cell(TSqlForm &form, int row, int column)
    {
        QAbstractItemModel *m = form.grid()->model();
        return m->data(m->index(row, column)).toString();
    }
    // Builds a year with 40 items, 25 accounts, 600 lines and 40 vouchers from seed 7. It returns
    // false and logs the generator's message when the run fails.
    static bool generate(TDataFormSQL &data)
    {
        DataGeneratorOptions o;
        o.items = 40;
        o.accounts = 25;
        o.lines = 600;
        o.vouchers = 40;
        o.seed = 7;
        DataGenerator g(data, o);
        QString error;
        const bool ok = g.run(&error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }
};

// Each clause typed changes the statement at once; without a From the
// statement stays as it was; an emptied Select is a star again.
void TstSqlForm::typedClausesCompose()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    form.openForm();
    // The Select clause starts as the star.
    QCOMPARE(child<QLineEdit>(form, "SED")->text(), QStringLiteral("*"));

    type(form, "FED", QStringLiteral(R"("Pay")"));
    // Each clause is written as its keyword, its text and one space, so the composed statement
    // ends with a space.
    QCOMPARE(memo(form), QStringLiteral(R"(Select * From "Pay" )"));
    type(form, "WED", QStringLiteral(R"(("Amount" > '5'))"));
    type(form, "OED", QStringLiteral(R"("PID" DESC)"));
    type(form, "SED", QStringLiteral(R"("PID", "Amount")"));
    QCOMPARE(memo(form),
             QStringLiteral(R"(Select "PID", "Amount" From "Pay" Where ("Amount" > '5') )"
                            R"(Order By "PID" DESC )"));
    type(form, "GED", QStringLiteral(R"("PID", "Amount")"));
    type(form, "HED", QStringLiteral("(count(*) > '0')"));
    QCOMPARE(
        memo(form),
        QStringLiteral(R"(Select "PID", "Amount" From "Pay" Where ("Amount" > '5') )"
                       R"(Group By "PID", "Amount" Having (count(*) > '0') Order By "PID" DESC )"));

    // no From: the statement the user has stays
    const QString before = memo(form);
    // Emptying From leaves the memo as it was instead of composing a statement without a table.
    type(form, "FED", QString());
    QCOMPARE(memo(form), before);
    // The other clauses can be emptied too, and the memo still does not change while From is
    // empty.
    for (const char *edit : {"SED", "GED", "HED"})
        type(form, edit, QString());
    QCOMPARE(memo(form), before);
    // Once From is back, the statement is composed again from the remaining Where and Order, and
    // the empty Select becomes the star.
    type(form, "FED", QStringLiteral(R"("Pay")"));
    QCOMPARE(memo(form),
             QStringLiteral(R"(Select * From "Pay" Where ("Amount" > '5') )"
                            R"(Order By "PID" DESC )"));
    click(form, "FillBtn");
    QCOMPARE(child<QLineEdit>(form, "SED")->text(), QStringLiteral("*"));
    // and the composed statement runs
    QVERIFY(runBy(form, "RunBtn"));
    QVERIFY2(child<QLabel>(form, "ErrorLb")->text().isEmpty(),
             qPrintable(child<QLabel>(form, "ErrorLb")->text()));
    // The run succeeds with no error, and the Pay table of the scratch year gives no rows for this
    // Where.
    QCOMPARE(child<QLabel>(form, "StatusLb")->text(), QStringLiteral("Rows: 0"));
}

void TstSqlForm::keysRunTheStatement_data()
{
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("runs");

    QTest::newRow("F9 in the statement") << QByteArray("SqlMemo") << int(Qt::Key_F9) << 0 << true;
    QTest::newRow("F9 in a clause") << QByteArray("FED") << int(Qt::Key_F9) << 0 << true;
    QTest::newRow("Ctrl+Return in the statement")
        << QByteArray("SqlMemo") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Enter in the statement")
        << QByteArray("SqlMemo") << int(Qt::Key_Enter) << int(Qt::ControlModifier) << true;
    QTest::newRow("Enter in a clause") << QByteArray("WED") << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Enter in the statement is a new line")
        << QByteArray("SqlMemo") << int(Qt::Key_Return) << 0 << false;
}

void TstSqlForm::keysRunTheStatement()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QByteArray, widget);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, runs);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    // Key presses must reach the focused widget inside an active window, so the test waits for
    // activation before sending keys.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A From alone composes a full statement that the key can run; the scratch year's Address
    // yields the three rows expected below.
    type(form, "FED", QStringLiteral(R"("Address")"));
    auto *target = child<QWidget>(form, widget.constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(finished(form));
    QCOMPARE(child<QLabel>(form, "StatusLb")->text(), runs ? QStringLiteral("Rows: 3") : QString());
    QCOMPARE(form.grid()->model()->rowCount(), runs ? 3 : 0);
    // Plain Return in the memo stays a line break inside the statement.
    if (!runs)
        QVERIFY(memo(form).contains(u'\n'));
}

// The builder opens on the clause with its text, adds terms with the
// field chosen from the table's columns, and OK puts the text back and
// composes the statement.
void TstSqlForm::builderWritesTheClause()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    // The table name carries the alias `a`; below, the builder's table box shows just "Address".
    type(form, "FED", QStringLiteral(R"("Address" a)"));
    type(form, "WED", QStringLiteral(R"(("ID" > '3'))"));

    click(form, "WhereBtn");
    TSqlWForm &b = *form.builder();
    QVERIFY(b.isVisible());
    QCOMPARE(child<QLineEdit>(b, "ClauseEd")->text(), QStringLiteral(R"(("ID" > '3'))"));
    QVERIFY(child<QWidget>(b, "CondBox")->isVisible());
    QVERIFY(!child<QWidget>(b, "OrderBox")->isVisible());
    auto *table = child<QComboBox>(b, "TableCB");
    QCOMPARE(table->currentText(), QStringLiteral("Address"));
    auto *field = child<QComboBox>(b, "FieldCB");
    field->setCurrentIndex(field->findText(QStringLiteral("AName")));
    // The combo index is taken from the Comparison enum, so the box's items follow that enum's
    // order.
    child<QComboBox>(b, "CompareCB")->setCurrentIndex(int(SqlCompose::Comparison::Equal));
    QTest::keyClicks(child<QLineEdit>(b, "ValueEd"), QStringLiteral("O'Hara"));
    // OR joins the current term, AName = 'O''Hara', to the existing clause. The apostrophe is
    // doubled inside the quoted value.
    click(b, "OrBtn");
    child<QCheckBox>(b, "NotChk")->setChecked(true);
    child<QComboBox>(b, "CompareCB")->setCurrentIndex(int(SqlCompose::Comparison::IsNull));
    // With NOT checked and IS NULL chosen, AND adds the next term. Each button joins the term
    // built at that moment with its own connective.
    click(b, "AndBtn");
    const QString where =
        QStringLiteral(R"(("ID" > '3') OR ("AName" = 'O''Hara') AND NOT ("AName" IS NULL ))");
    QCOMPARE(child<QLineEdit>(b, "ClauseEd")->text(), where);
    // Return in the value edit acts as OK: the builder hides and writes the clause back into WED.
    QTest::keyClick(child<QLineEdit>(b, "ValueEd"), Qt::Key_Return); // Enter is OK
    QVERIFY(!b.isVisible());
    QCOMPARE(child<QLineEdit>(form, "WED")->text(), where);
    QCOMPARE(memo(form), QStringLiteral(R"(Select * From "Address" a Where )") + where + u' ');

    // the order clause: a descending term added to the list
    click(form, "OrderBtn");
    QVERIFY(child<QWidget>(b, "OrderBox")->isVisible());
    QVERIFY(!child<QWidget>(b, "CondBox")->isVisible());
    field->setCurrentIndex(field->findText(QStringLiteral("ID")));
    child<QAbstractButton>(b, "DescRB")->setChecked(true);
    click(b, "ListBtn");
    click(b, "OkBtn");
    QCOMPARE(child<QLineEdit>(form, "OED")->text(), QStringLiteral(R"("ID" DESC)"));

    // the select clause starts empty instead of the star, with names quoted
    // only while the reserved-words box is on
    child<QCheckBox>(form, "ResChk")->setChecked(false);
    click(form, "SelectBtn");
    QCOMPARE(child<QLineEdit>(b, "ClauseEd")->text(), QString());
    field->setCurrentIndex(field->findText(QStringLiteral("AName")));
    click(b, "ListBtn");
    // The operation index is taken from the Operation enum; Count wraps the field, and the alias
    // adds "AS N".
    child<QComboBox>(b, "OperationCB")->setCurrentIndex(int(SqlCompose::Operation::Count));
    field->setCurrentIndex(field->findText(QStringLiteral("ID")));
    child<QCheckBox>(b, "AliasChk")->setChecked(true);
    QTest::keyClicks(child<QLineEdit>(b, "AliasEd"), QStringLiteral("N"));
    click(b, "ListBtn");
    click(b, "OkBtn");
    QCOMPARE(child<QLineEdit>(form, "SED")->text(), QStringLiteral("AName,count(ID) AS N"));
}

void TstSqlForm::builderRefusesAnAliasWithoutName()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    type(form, "FED", QStringLiteral(R"("Pay")"));
    type(form, "SED", QStringLiteral(R"("PID")"));
    click(form, "SelectBtn");
    TSqlWForm &b = *form.builder();
    child<QComboBox>(b, "OperationCB")->setCurrentIndex(int(SqlCompose::Operation::Sum));
    child<QCheckBox>(b, "AliasChk")->setChecked(true);
    // Alias is checked but its edit is empty, so the term is refused with a message and the clause
    // keeps "PID".
    click(b, "ListBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("You must put Name of field")});
    QCOMPARE(child<QLineEdit>(b, "ClauseEd")->text(), QStringLiteral(R"("PID")"));
    // Cancel discards the builder's clause, and the form's Select keeps what was typed.
    click(b, "CancelBtn");
    QCOMPARE(child<QLineEdit>(form, "SED")->text(), QStringLiteral(R"("PID")"));
}

void TstSqlForm::shownValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amount") << QVariant(1234.5) << "1234.50";
    // 0.1 + 0.2 is not exactly 0.3 in binary, yet it shows as "0.30".
    QTest::newRow("binary noise") << QVariant(0.1 + 0.2) << "0.30";
    QTest::newRow("large total") << QVariant(98765432.1 + 0.2) << "98765432.30";
    QTest::newRow("negative") << QVariant(-20.05) << "-20.05";
    QTest::newRow("more decimals kept") << QVariant(1.2345) << "1.2345";
    QTest::newRow("mills kept") << QVariant(0.125) << "0.125";
    QTest::newRow("whole number") << QVariant(7) << "7";
    QTest::newRow("null") << QVariant(QMetaType::fromType<double>()) << "";
    QTest::newRow("text") << QVariant(QStringLiteral("x")) << "x";
}

void TstSqlForm::shownValues()
{
    // Only the result model's formatting is checked, so the test runs once, on the SQLite row, and
    // skips the other engines.
    QFETCH_GLOBAL(int, engineRow);
    if (engineRow != int(DbEngine::SQLite))
        QSKIP("no database");
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(SqlResultModel::shown(value), shown);
}

// The ready report of sales by customer on a generated year: one row per
// customer with the count and the total of its sales invoices.
void TstSqlForm::salesByCustomerOnGeneratedData()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(generate(year.data()));
    struct Sums
    {
        int count = 0;
        double total = 0;
    };
    // Counts and sums the Sales rows per CompanyID directly. These are the figures the ready
    // report must reproduce.
    std::map<int, Sums> expected;
    {
        QSqlQuery q =
            year.data().exec(QStringLiteral(R"(SELECT "CompanyID", "TotalAmount" FROM "Sales")"));
        while (q.next()) {
            Sums &s = expected[q.value(0).toInt()];
            ++s.count;
            s.total += q.value(1).toDouble();
        }
    }
    // More than three customers give the descending-order check below several rows to compare.
    QVERIFY(expected.size() > 3);

    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    form.openForm();
    auto *list = child<QListWidget>(form, "RG1");
    // Row 1 of the ready list is this report, and choosing it puts the statement into the memo.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Sales by customer"));
    list->setCurrentRow(1);
    QVERIFY(memo(form).contains(QStringLiteral(R"(From "Sales" s)")));
    QVERIFY(runBy(form, "RunBtn"));
    QVERIFY2(child<QLabel>(form, "ErrorLb")->text().isEmpty(),
             qPrintable(child<QLabel>(form, "ErrorLb")->text()));
    QAbstractItemModel *m = form.grid()->model();
    QCOMPARE(m->rowCount(), int(expected.size()));
    QCOMPARE(child<QLabel>(form, "StatusLb")->text(),
             QStringLiteral("Rows: %1").arg(expected.size()));
    // Starts above any total, so the first row always passes; after that the totals may not rise
    // down the grid.
    double previous = 1e300;
    for (int r = 0; r < m->rowCount(); ++r) {
        const int account = cell(form, r, 0).toInt();
        QVERIFY2(expected.count(account), qPrintable(cell(form, r, 0)));
        // Column 0 holds the account id, column 2 the count and column 3 the total.
        QCOMPARE(cell(form, r, 2).toInt(), expected[account].count);
        // shown to the mill, no binary noise
        const QString total = cell(form, r, 3);
        QVERIFY2(!total.contains(QStringLiteral("e")) && total.section(u'.', 1).size() <= 3,
                 qPrintable(total));
        // Compared in thousandths and rounded, so the sum order of the two computations cannot
        // make them differ in the last binary digits.
        QCOMPARE(qRound64(total.toDouble() * 1000), qRound64(expected[account].total * 1000));
        QVERIFY(total.toDouble() <= previous);
        previous = total.toDouble();
    }
}

void TstSqlForm::writesAreRefused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    // Rows with an empty message only require some error text, because the wording for those cases
    // is not checked.
    QTest::newRow("delete") << "delete from \"Pay\""
                            << FreeSql::statusText(FreeSql::Status::NotARead);
    QTest::newRow("second statement")
        << "select 1; delete from \"Pay\"" << FreeSql::statusText(FreeSql::Status::MoreThanOne);
    QTest::newRow("write inside a select")
        << "with d as (delete from \"Pay\" returning 1) select * from d" << QString();
    QTest::newRow("not a statement") << "Selct * From \"Pay\"" << QString();
}

// Whatever the text says, the payments stay; the window says why in its
// label, with no message box, and keeps the rows it showed.
void TstSqlForm::writesAreRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, sql);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(generate(year.data()));
    // The count and sum of Pay are taken before and after, so a write that slipped through would
    // change one of them.
    const QString count = QStringLiteral(R"(SELECT count(*), sum("Amount") FROM "Pay")");
    QSqlQuery before = year.data().exec(count);
    QVERIFY(before.next());
    QVERIFY(before.value(0).toInt() > 0);

    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    type(form, "FED", QStringLiteral(R"("Pay")"));
    // A plain read fills the grid first, so the refusal can be shown to keep the rows already on
    // screen.
    QVERIFY(runBy(form, "RunBtn"));
    const int shown = form.grid()->model()->rowCount();
    QCOMPARE(shown, before.value(0).toInt());

    auto *memoEdit = child<QPlainTextEdit>(form, "SqlMemo");
    memoEdit->setFocus();
    memoEdit->selectAll();
    QTest::keyClick(memoEdit, Qt::Key_Delete);
    QTest::keyClicks(memoEdit, sql);
    QVERIFY(runBy(form, "RunBtn"));
    const QString error = child<QLabel>(form, "ErrorLb")->text();
    QVERIFY(!error.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(error, message);
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QCOMPARE(form.grid()->model()->rowCount(), shown);

    QSqlQuery after = year.data().exec(count);
    QVERIFY(after.next());
    QCOMPARE(after.value(0), before.value(0));
    QCOMPARE(after.value(1).toDouble(), before.value(1).toDouble());
}

// A statement saved under a name, run again from the list, deleted after
// the question.
void TstSqlForm::savedStatements()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    form.openForm();
    auto *list = child<QListWidget>(form, "SqlDBList");
    QCOMPARE(list->count(), 0);

    // Row 4 of the ready list is the items statement. Its text is kept to compare with the saved
    // one when it runs again.
    child<QListWidget>(form, "RG1")->setCurrentRow(4); // items
    const QString items = memo(form);
    MsgBox::queueInput(QStringLiteral("My items"));
    click(form, "AddSqlBtn");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("My items"));
    // the same name again is refused with the reason
    MsgBox::queueInput(QStringLiteral("my ITEMS"));
    click(form, "AddSqlBtn");
    QCOMPARE(list->count(), 1);
    QVERIFY2(MsgBox::shownTexts().last().contains(QStringLiteral("saved already")),
             qPrintable(MsgBox::shownTexts().join('|')));
    // cancelled: nothing saved
    MsgBox::queueInput(QStringLiteral("Other"), false);
    click(form, "AddSqlBtn");
    QCOMPARE(list->count(), 1);

    // another statement in the memo, then the saved one run again
    child<QListWidget>(form, "RG1")->setCurrentRow(0);
    type(form, "FED", QStringLiteral(R"("Address")"));
    list->setCurrentRow(0);
    QVERIFY(runBy(form, "GetRunBtn"));
    // Running from the saved list puts the saved text, trimmed, back into the memo and runs it;
    // the first header shows it is the items statement.
    QCOMPARE(memo(form), items.trimmed());
    QCOMPARE(form.grid()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Code"));

    // "No" to the question keeps the statement, and "Yes" deletes it from the list and from the
    // year data.
    MsgBox::queueAnswer(QMessageBox::No);
    click(form, "DelSqlBtn");
    QCOMPARE(list->count(), 1);
    MsgBox::queueAnswer(QMessageBox::Yes);
    click(form, "DelSqlBtn");
    QCOMPARE(list->count(), 0);
    // FakeSession recorded exactly one password prompt over these steps.
    QCOMPARE(session.passwordPrompts.size(), 1);
    QVERIFY(SqlReports(year.data()).list().isEmpty());
}

void TstSqlForm::pastYearKeepsSavedStatements()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(SqlReports(year.data()).add(QStringLiteral("Kept"), QStringLiteral("SELECT 1")).ok);
    FakeSession session;
    // With changes not allowed by the session, Add and Delete are refused before any question.
    session.allowChange = false;
    TSqlForm form(year.data(), session);
    form.show();
    form.openForm();
    auto *list = child<QListWidget>(form, "SqlDBList");
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    MsgBox::queueInput(QStringLiteral("New"));
    click(form, "AddSqlBtn");
    // The queued name is still waiting, so no name prompt was shown.
    QCOMPARE(MsgBox::queuedInputs(), 1); // never asked
    MsgBox::clearQueues();
    MsgBox::queueAnswer(QMessageBox::Yes);
    click(form, "DelSqlBtn");
    // Likewise, the delete question was never asked, and the stored statement remains.
    QCOMPARE(MsgBox::queuedAnswers(), 1);
    QCOMPARE(SqlReports(year.data()).list().size(), 1);
    // running a saved statement is still open
    QVERIFY(runBy(form, "GetRunBtn"));
    QCOMPARE(cell(form, 0, 0), QStringLiteral("1"));
}

void TstSqlForm::printsTheResult_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("orientation");
    QTest::newRow("upright") << QByteArray("PrintVBtn") << int(QPageLayout::Portrait);
    QTest::newRow("across") << QByteArray("PrintWBtn") << int(QPageLayout::Landscape);
}

void TstSqlForm::printsTheResult()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QByteArray, button);
    QFETCH(int, orientation);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(generate(year.data()));
    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    child<QListWidget>(form, "RG1")->setCurrentRow(1);
    QVERIFY(runBy(form, "RunBtn"));
    const int rows = form.grid()->model()->rowCount();
    QVERIFY(rows > 3);
    // With Preview on, the hook only records the orientation of the page layout; the PDF is
    // written from the last report afterwards.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QList<QPageLayout::Orientation> orientations;
    ReportPrinting::setPrinterHook(
        [&](QPrinter &p, bool) { orientations << p.pageLayout().orientation(); });
    click(form, button.constData());
    // Exactly one print job, upright for PrintVBtn and landscape for PrintWBtn.
    QCOMPARE(orientations, QList<QPageLayout::Orientation>{QPageLayout::Orientation(orientation)});

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sql.pdf"));
    QVERIFY(PrintOutput::writePdf(ReportPrinting::lastReport(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Sales by customer")), qPrintable(text));
    // The print shows the row count as "Count N".
    QVERIFY2(text.contains(QStringLiteral("Count %1").arg(rows)), qPrintable(text));
    for (int r = 0; r < rows; ++r) {
        QVERIFY2(text.contains(cell(form, r, 3)), qPrintable(cell(form, r, 3)));
        // names in Latin letters read back as they are (Arabic comes out shaped)
        const QString name = cell(form, r, 1);
        // Only names made of ASCII characters are searched for, since Arabic text comes out of the
        // PDF in shaped letter forms.
        bool latin = true;
        for (QChar c : name)
            latin = latin && c.unicode() < 0x80;
        if (latin)
            QVERIFY2(text.contains(name), qPrintable(name));
    }
}

// The Other menu's item opens the window for an administrator; a logout
// closes it, and another user cannot open it.
void TstSqlForm::openedFromTheOtherMenu()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(UsersSupport::addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(
        UsersSupport::addUser(f, {"clerk", "2", Users::Normal, "0;1;0;1;0;0;0;1;0;0;0;0;0;0;0;"}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    UsersSupport::loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QAction *item = w.menus().item(QStringLiteral("SqlReportsItem"));
    QVERIFY(item && item->isEnabled());
    // The window exists hidden as a child of the main window before the menu item is triggered.
    auto *form = w.findChild<TSqlForm *>();
    QVERIFY(form && !form->isVisible());
    item->trigger();
    QVERIFY(form->isVisible());
    child<QListWidget>(*form, "RG1")->setCurrentRow(1);
    QVERIFY(runBy(*form, "RunBtn"));
    QVERIFY2(child<QLabel>(*form, "ErrorLb")->text().isEmpty(),
             qPrintable(child<QLabel>(*form, "ErrorLb")->text()));

    // Locking logs the user out, which hides the open reports window.
    w.menus().lockItem()->trigger();
    QVERIFY(!w.sessionControl().isLoggedIn());
    QVERIFY(!form->isVisible());
    UsersSupport::loginThroughWindow(w, "clerk", "2");
    QVERIFY(w.sessionControl().isLoggedIn());
    // The clerk's permissions disable the Other menu. Triggering the item directly also leaves the
    // window hidden, so the window refuses the user on its own.
    QVERIFY(!w.menus().otherMenu()->menuAction()->isEnabled());
    item->trigger();
    QVERIFY(!form->isVisible());
}

// A statement that keeps the engine busy far beyond the test runs in a
// thread of its own: the window paints and takes input, the till scans
// through the program's main connection meanwhile, and Cancel (or closing
// the window) stops it at once.
void TstSqlForm::heavyStatementRunsAside()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &data = year.data();
    // A user, a kind and item M are inserted so the till has something to scan during the long
    // statement.
    QVERIFY(data.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('till',2))"));
    QVERIFY(data.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('Food'))"));
    QVERIFY(data.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('M','Milk',1,3))"));
    // The id of the only user, used for the scan below.
    const int uid = data.scalar(R"(SELECT "UID" FROM "Users")").toInt();

    FakeSession session;
    TSqlForm form(year.data(), session);
    form.show();
    auto *memoEdit = child<QPlainTextEdit>(form, "SqlMemo");
    auto *cancel = child<QPushButton>(form, "CancelBtn");
    auto *runBtn = child<QPushButton>(form, "RunBtn");
    auto *status = child<QLabel>(form, "StatusLb");
    QVERIFY(cancel && !cancel->isEnabled());
    // it reads the items while the till sells them
    const QString heavy =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < 1000) SELECT count(*) FROM n a, n b, n c, \"CodeTb\" k");

    // Two passes: the first stops the statement with Cancel, the second by closing the window with
    // Escape.
    for (const bool byCancel : {true, false}) {
        memoEdit->setPlainText(heavy);
        QElapsedTimer clock;
        clock.start();
        click(form, "RunBtn");
        // The click returns within a second, so the statement does not hold up the click handler.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(form.isRunning());
        QVERIFY(cancel->isEnabled());
        QVERIFY(!runBtn->isEnabled());
        QVERIFY2(status->text().startsWith(QStringLiteral("Running")), qPrintable(status->text()));

        // the window goes on: its timers fire, typing reaches the edits
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        QTest::qWait(400);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        type(form, "WED", QStringLiteral("x"));
        QCOMPARE(child<QLineEdit>(form, "WED")->text(), QStringLiteral("x"));
        // F9 again does not start a second statement
        QTest::keyClick(memoEdit, Qt::Key_F9);
        QVERIFY(form.isRunning());

        // the till scans through the main connection meanwhile
        PosSale pos(data);
        clock.restart();
        // The scan goes through the same data object while the statement runs, and it must succeed
        // within three seconds.
        const PosSale::Scan scan = pos.AddItemFromBarCode(QStringLiteral("M"), uid);
        QVERIFY2(scan.status == PosSale::Scan::Added, qPrintable(scan.error));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(form.isRunning());

        clock.restart();
        if (byCancel) {
            click(form, "CancelBtn");
        } else {
            QTest::keyClick(memoEdit, Qt::Key_Escape); // the window closes
            QVERIFY(!form.isVisible());
        }
        // Both ways of stopping end the run within five seconds and report the cancelled status in
        // the error label.
        QVERIFY(finished(form));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(child<QLabel>(form, "ErrorLb")->text(),
                 FreeSql::statusText(FreeSql::Status::Cancelled));
        QVERIFY(!cancel->isEnabled());
        QVERIFY(runBtn->isEnabled());
        // Shown again, so the next pass and the final run start from a visible window.
        form.show();
    }

    // and the next statement runs as ever, seeing the scanned sale
    memoEdit->setPlainText(QStringLiteral(R"(SELECT "Quantity" FROM "SaleOne")"));
    QVERIFY(runBy(form, "RunBtn"));
    QVERIFY(child<QLabel>(form, "ErrorLb")->text().isEmpty());
    // Each of the two passes scanned M once, and the query returns two rows from SaleOne.
    QCOMPARE(status->text(), QStringLiteral("Rows: 2"));
}

QTEST_MAIN(TstSqlForm)
#include "tst_sqlform.moc"
