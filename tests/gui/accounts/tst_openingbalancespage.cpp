/*
 * Checks the opening balances page, the capital and opening cash page, and where both sit among
 * the main window's opening entries tabs. The page tests build each page on a ScratchYear per
 * engine with a FakeSession that decides passwords and permission and records prompts, caption
 * refreshes and voucher requests. Accounts and balances are written straight through AddressBook
 * and OpeningBalances, so the page under test only has to read and change them. MsgBox,
 * TDatePickForm and the ReportPrinting hook replay queued answers and record what was shown or
 * printed. The last test builds the whole window with StoreFixture instead and writes rows with
 * SQL.
 */
#include "../shell/StoreFixture.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/OpeningBalances.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/OpeningBalancesPage.h"
#include "gui/accounts/OpeningCashPage.h"
#include "gui/accounts/TNewOldDeptForm.h"
#include "gui/items/StockInstall.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TDatePickForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// The opening balances page and the capital / opening cash tab: adding
// through the entry window as a user types, Save refused for an account
// that has a balance, edit and delete behind the password, the voucher
// buttons, the two amounts and the printed table.
class TstOpeningBalancesPage : public QObject
{
    Q_OBJECT
private slots:
    // Each test runs once per engine row that TestDb::addEngines adds; arabicColumnTitles uses
    // SQLite alone.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        appState().IsArabic = false;
        options().resetToDefaults();
        // This fixed date is the entry window's default date, "14/03/2026".
        Clock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        MsgBox::clearQueues();
        MsgBox::clearShown();
        // The date picker queue and the printer hook are cleared so answers and hooks left by one
        // test are not used by the next one.
        TDatePickForm::clearQueue();
        ReportPrinting::setPrinterHook({});
    }
    void cleanup()
    {
        // The hook printsTheTable installs captures its local lists by reference, so it is removed
        // again after each test.
        Clock::reset();
        ReportPrinting::setPrinterHook({});
    }

    void addThroughTheWindow();
    void editBehindThePassword();
    void deleteAsksThenThePassword();
    void voucherButtons();
    void capitalAndOpeningCash_data();
    void capitalAndOpeningCash();
    void printsTheTable();
    void arabicColumnTitles();
    void installedOnTheOpeningEntriesPage();

private:
    // A missing name logs which widget was not found and yields nullptr.
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    // Only the name is set; the id comes back from save().
    static int addAccount(TDataFormSQL &data, const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(data).save(r).id;
    }
    // The amount goes in as text, as typed. The date is always 01/01/2026, which is why that date
    // fills the Date column of seeded rows.
    static OpeningBalances::Outcome addBalance(TDataFormSQL &data, int account,
                                               const QString &amount, bool debit)
    {
        OpeningBalanceEntry e;
        e.accountId = account;
        e.amountText = amount;
        e.dateText = QStringLiteral("01/01/2026");
        e.debit = debit;
        return OpeningBalances(data).save(e);
    }
    // A cell with no item gives an empty string, so blank columns still compare as "".
    static QStringList rowTexts(QTableWidget *grid, int row)
    {
        QStringList out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
        return out;
    }
    // Select all and one Backspace empty the field, so the typed text replaces the old value.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
};

void TstOpeningBalancesPage::addThroughTheWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int ahmad = addAccount(year.data(), QStringLiteral("Ahmad"));
    const int basel = addAccount(year.data(), QStringLiteral("Basel"));
    // The second account gets a credit of 80.
    QVERIFY(addBalance(year.data(), basel, QStringLiteral("80"), false).ok);
    FakeSession session;
    OpeningBalancesPage page(year.data(), session);
    page.show();
    page.enterPage();
    auto *grid = child<QTableWidget>(page, "OldGrd");
    QCOMPARE(grid->rowCount(), 1);
    // Columns are number, name, about, debit, credit and date. The first balance shows number 21,
    // and a credit shows only in the credit column.
    QCOMPARE(rowTexts(grid, 0), (QStringList{"21", "Basel", "", "", "80.00", "01/01/2026"}));

    QTest::mouseClick(child<QPushButton>(page, "NewOldBtn"), Qt::LeftButton);
    TNewOldDeptForm *form = page.entryForm();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Add new (Opening Balance)"));
    auto *names = child<QComboBox>(*form, "NameCB");
    auto *amount = child<QLineEdit>(*form, "AmountEd");
    auto *date = child<QLineEdit>(*form, "NewDateEd");
    auto *ok = child<QPushButton>(*form, "OkBtn");
    QVERIFY(names->isVisible());
    // In add mode the name chooser is shown and the name label hidden; Debit is the default
    // choice.
    QVERIFY(!child<QLabel>(*form, "NameLb")->isVisible());
    QVERIFY(child<QRadioButton>(*form, "DebitRB")->isChecked());
    QCOMPARE(date->text(), QStringLiteral("14/03/2026"));
    QCOMPARE(names->currentText(), QString());

    // Nothing chosen: Save says so and the window stays.
    QTest::keyClicks(amount, QStringLiteral("150"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error, Chose Name"));
    QVERIFY(form->isVisible());

    // Basel has a balance: Save is disabled; Ahmad has none.
    QTest::keyClicks(names, QStringLiteral("B"));
    QCOMPARE(names->currentText(), QStringLiteral("Basel"));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY(form->isVisible());
    // Up moves the chooser to the previous entry, an account with no balance, and Ok is enabled
    // again.
    QTest::keyClick(names, Qt::Key_Up);
    QCOMPARE(names->currentText(), QStringLiteral("Ahmad"));
    QVERIFY(ok->isEnabled());

    // A wrong amount is refused with the window open and the text kept.
    retype(amount, QStringLiteral("12a"));
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error in Amount"));
    retype(amount, QStringLiteral("0"));
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error the Amount must be positive >0"));
    QVERIFY(form->isVisible());
    // After a refusal the wrong text stays in the field.
    QCOMPARE(amount->text(), QStringLiteral("0"));

    retype(amount, QStringLiteral("150"));
    QTest::keyClicks(child<QLineEdit>(*form, "DesED"), QStringLiteral("from the old books"));
    // The date is queued before the click, so the picker returns it, and the title it was opened
    // with is recorded.
    TDatePickForm::queueDate(QDate(2026, 1, 2));
    QTest::mouseClick(child<QAbstractButton>(*form, "NewDateBtn"), Qt::LeftButton);
    QCOMPARE(TDatePickForm::askedTitles(), QStringList{QStringLiteral("Opening Balance Date")});
    QCOMPARE(date->text(), QStringLiteral("02/01/2026"));
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY(!form->isVisible());

    QCOMPARE(grid->rowCount(), 2);
    // The new balance takes number 22; as a debit it shows in the debit column with the picked
    // date.
    QCOMPARE(rowTexts(grid, 1),
             (QStringList{"22", "Ahmad", "from the old books", "150.00", "", "02/01/2026"}));
    // The list is back where it was.
    QCOMPARE(grid->currentRow(), 0);
    // A debit typed as 150 is stored as -150.
    QCOMPARE(year.data()
                 .scalar(QStringLiteral(R"(SELECT "Amount" FROM "OldDept" WHERE "PersonID" = ?)"),
                         {ahmad})
                 .toDouble(),
             -150.0);
    // Saving once refreshed the cash caption once.
    QCOMPARE(session.cashCaptionRefreshes, 1);

    // Cancel closes without saving.
    QTest::mouseClick(child<QPushButton>(page, "NewOldBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QTest::mouseClick(child<QPushButton>(*form, "CancelBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(grid->rowCount(), 2);

    // In a past year the window does not open.
    session.allowChange = false;
    QTest::mouseClick(child<QPushButton>(page, "NewOldBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

void TstOpeningBalancesPage::editBehindThePassword()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int account = addAccount(year.data(), QStringLiteral("Omar"));
    const OpeningBalances::Outcome made =
        addBalance(year.data(), account, QStringLiteral("150"), true);
    QVERIFY(made.ok);
    FakeSession session;
    OpeningBalancesPage page(year.data(), session);
    page.show();
    page.enterPage();
    auto *grid = child<QTableWidget>(page, "OldGrd");
    TNewOldDeptForm *form = page.entryForm();

    // A refused password keeps the window closed and records the prompt text.
    session.passwordOk = false;
    QTest::mouseClick(child<QPushButton>(page, "EditOldBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(session.passwordPrompts,
             QStringList{QStringLiteral("Password required 3 times to Edit")});

    session.passwordOk = true;
    QTest::mouseClick(child<QPushButton>(page, "EditOldBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Opening Balance"));
    // Editing hides the chooser and shows the account's name in the label instead, so the account
    // cannot change.
    QVERIFY(!child<QComboBox>(*form, "NameCB")->isVisible());
    QCOMPARE(child<QLabel>(*form, "NameLb")->text(), QStringLiteral("Omar"));
    auto *amount = child<QLineEdit>(*form, "AmountEd");
    QCOMPARE(amount->text(), QStringLiteral("150.00"));
    // The whole amount is selected, so the typed "175.5" below replaces it rather than being added
    // to it.
    QCOMPARE(amount->selectedText(), QStringLiteral("150.00"));
    QVERIFY(child<QRadioButton>(*form, "DebitRB")->isChecked());
    QVERIFY(child<QPushButton>(*form, "OkBtn")->isEnabled());

    // Debit becomes credit: the number and the account stay.
    QTest::mouseClick(child<QRadioButton>(*form, "CreditRB"), Qt::LeftButton);
    QTest::keyClicks(amount, QStringLiteral("175.5"));
    QTest::mouseClick(child<QPushButton>(*form, "OkBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // Switched to credit, the amount moves to the credit column as 175.50.
    QCOMPARE(rowTexts(grid, 0), (QStringList{"21", "Omar", "", "", "175.50", "01/01/2026"}));
    OpeningBalanceRow row;
    QVERIFY(OpeningBalances(year.data()).balance(made.id, &row));
    QCOMPARE(row.accountId, account);
    // The balance keeps its number 21 and its account.
    QCOMPARE(row.number, 21);
    QCOMPARE(row.credit, 175.5);
    QCOMPARE(session.cashCaptionRefreshes, 1);
}

void TstOpeningBalancesPage::deleteAsksThenThePassword()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(addBalance(year.data(), addAccount(year.data(), QStringLiteral("First")),
                       QStringLiteral("10"), true)
                .ok);
    const OpeningBalances::Outcome last =
        addBalance(year.data(), addAccount(year.data(), QStringLiteral("Second")),
                   QStringLiteral("20"), false);
    QVERIFY(last.ok);
    FakeSession session;
    OpeningBalancesPage page(year.data(), session);
    page.show();
    page.enterPage();
    auto *grid = child<QTableWidget>(page, "OldGrd");
    auto *del = child<QPushButton>(page, "DelOldBtn");
    // The second balance, number 22, is made current before each delete.
    page.selectId(last.id);
    const QString question =
        QStringLiteral("Are You Sure that You want to delete the Opening Balance: \n22\nSecond");

    // Answering No ends the delete before any password prompt.
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), question);
    QVERIFY(session.passwordPrompts.isEmpty());
    QCOMPARE(grid->rowCount(), 2);

    // Yes followed by a refused password deletes nothing and refreshes nothing; the question
    // itself is the prompt text.
    session.passwordOk = false;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(session.passwordPrompts, QStringList{question});
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(session.cashCaptionRefreshes, 0);

    // With both accepted, the row goes, the remaining row becomes current and the caption
    // refreshes once.
    session.passwordOk = true;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("First"));
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(session.cashCaptionRefreshes, 1);
    // The number comes again.
    QCOMPARE(OpeningBalances(year.data()).nextNumber(), 22);
}

void TstOpeningBalancesPage::voucherButtons()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    OpeningBalancesPage page(year.data(), session);
    page.show();
    page.enterPage();
    auto *pay = child<QPushButton>(page, "OldPayBtn");
    auto *credit = child<QPushButton>(page, "OldCrdBtn");
    // The pay button's text has four spaces and is compared exactly.
    QCOMPARE(pay->text(), QStringLiteral("Pay    Voucher"));
    QCOMPARE(credit->text(), QStringLiteral("Credit Voucher"));
    // An empty list: the buttons are there but ask for nothing.
    QVERIFY(pay->isEnabled() && credit->isEnabled());
    QTest::mouseClick(pay, Qt::LeftButton);
    // With no rows, clicking sends no voucher request.
    QVERIFY(session.voucherRequests.empty());

    const int first = addAccount(year.data(), QStringLiteral("First"));
    const int second = addAccount(year.data(), QStringLiteral("Second"));
    QVERIFY(addBalance(year.data(), first, QStringLiteral("10"), true).ok);
    QVERIFY(addBalance(year.data(), second, QStringLiteral("10"), false).ok);
    // Entered again so the page reads the two balances written after it opened.
    page.enterPage();
    // Last selects the second balance, and Pay asks for a payment voucher for its account. First
    // then Credit asks for a receipt for the first account. Neither request carries an About text.
    QTest::mouseClick(child<QAbstractButton>(page, "OldNavLast"), Qt::LeftButton);
    QTest::mouseClick(pay, Qt::LeftButton);
    QTest::mouseClick(child<QAbstractButton>(page, "OldNavFirst"), Qt::LeftButton);
    QTest::mouseClick(credit, Qt::LeftButton);
    QCOMPARE(session.voucherRequests.size(), size_t(2));
    QCOMPARE(session.voucherRequests[0].kind, Vouchers::Kind::Payment);
    QCOMPARE(session.voucherRequests[0].accountId, second);
    QVERIFY(session.voucherRequests[0].about.isEmpty());
    QCOMPARE(session.voucherRequests[1].kind, Vouchers::Kind::Receipt);
    QCOMPARE(session.voucherRequests[1].accountId, first);
    QVERIFY(session.voucherRequests[1].about.isEmpty());
}

void TstOpeningBalancesPage::capitalAndOpeningCash_data()
{
    // Each row names the button and field under test, the prompt title, the typed text, the field
    // text after it, the last message (empty when none) and the expected caption refreshes.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("refreshes");
    // Only a valid opening cash refreshes the cash caption. A valid capital refreshes nothing, and
    // every refused input leaves the field at "0".
    QTest::newRow("opening cash 500")
        << QByteArray("ChangeBtn2") << QByteArray("FirstCashED") << "Opening Cash"
        << "500"
        << "500.00"
        << "" << 1;
    QTest::newRow("opening cash -1")
        << QByteArray("ChangeBtn2") << QByteArray("FirstCashED") << "Opening Cash"
        << "-1"
        << "0"
        << "The Amount must be positive" << 0;
    QTest::newRow("opening cash no number")
        << QByteArray("ChangeBtn2") << QByteArray("FirstCashED") << "Opening Cash"
        << "5o0"
        << "0"
        << "Error!" << 0;
    QTest::newRow("capital") << QByteArray("ChangeBtn1") << QByteArray("OAllMoneyEd") << "Capital"
                             << "20000.5"
                             << "20000.50"
                             << "" << 0;
    QTest::newRow("capital negative")
        << QByteArray("ChangeBtn1") << QByteArray("OAllMoneyEd") << "Capital"
        << "-3"
        << "0"
        << "The Amount must be positive" << 0;
}

void TstOpeningBalancesPage::capitalAndOpeningCash()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, field);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(int, refreshes);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    OpeningCashPage page(year.data(), session);
    page.show();
    // Object names are looked up from the data row.
    auto *change = child<QPushButton>(page, button.constData());
    auto *edit = child<QLineEdit>(page, field.constData());
    // Both amounts start at "0" and are read-only, so they change only through the button.
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QVERIFY(edit->isReadOnly());

    // A refused password asks nothing more.
    session.passwordOk = false;
    QTest::mouseClick(change, Qt::LeftButton);
    // The password is asked with an empty text.
    QCOMPARE(session.passwordPrompts, QStringList{QString()});
    QVERIFY(MsgBox::shownTexts().isEmpty());

    session.passwordOk = true;
    MsgBox::queueInput(typed);
    QTest::mouseClick(change, Qt::LeftButton);
    // The first recorded text is the input prompt's title.
    QCOMPARE(MsgBox::shownTexts().first(), label); // the prompt
    QCOMPARE(edit->text(), shown);
    // A valid amount shows nothing after the prompt; a refused one ends with its message.
    if (message.isEmpty())
        QCOMPARE(MsgBox::shownTexts().size(), 1);
    else
        QCOMPARE(MsgBox::shownTexts().last(), message);
    QCOMPARE(session.cashCaptionRefreshes, refreshes);

    // Closing the box without OK changes nothing.
    MsgBox::queueInput(QStringLiteral("77"), false);
    QTest::mouseClick(change, Qt::LeftButton);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(session.cashCaptionRefreshes, refreshes);

    // What was stored is in the year database, not only in memory.
    QVERIFY(year.reopen());
    options().resetToDefaults();
    QVERIFY(options().LoadOptions(year.data()).ok);
    page.refresh();
    QCOMPARE(edit->text(), shown);
}

void TstOpeningBalancesPage::printsTheTable()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(addBalance(year.data(), addAccount(year.data(), QStringLiteral("Debtor")),
                       QStringLiteral("1234.5"), true)
                .ok);
    QVERIFY(addBalance(year.data(), addAccount(year.data(), QStringLiteral("Creditor")),
                       QStringLiteral("80"), false)
                .ok);
    FakeSession session;
    OpeningBalancesPage page(year.data(), session);
    page.show();
    page.enterPage();
    // With Preview on, the hook must be called with preview true. It records the document name and
    // orientation of each printed page set.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QStringList titles;
    QList<QPageLayout::Orientation> orientations;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool preview) {
        QVERIFY(preview);
        titles << p.docName();
        orientations << p.pageLayout().orientation();
    });
    QTest::mouseClick(child<QPushButton>(page, "PrintOldBtn"), Qt::LeftButton);
    // The title mixes English and Arabic and is compared exactly.
    QCOMPARE(titles, QStringList{QStringLiteral("Opening Balances الذمم القديمة")});
    QCOMPARE(orientations, QList<QPageLayout::Orientation>{QPageLayout::Portrait});
    const Print::Report &report = ReportPrinting::lastReport();
    QCOMPARE(report.find(QStringLiteral("Heading"))->text,
             QStringLiteral("Opening Balances الذمم القديمة"));
    QCOMPARE(report.rows.size(), 2);
    // In the report rows c1 is the name, c3 the debit and c4 the credit. A debit of 1234.5 prints
    // as "1,234.50" and leaves c4 empty.
    QCOMPARE(report.rows[0].value(QStringLiteral("c1")), QStringLiteral("Debtor"));
    QCOMPARE(report.rows[0].value(QStringLiteral("c3")), QStringLiteral("1,234.50"));
    QCOMPARE(report.rows[0].value(QStringLiteral("c4")), QString());
    QCOMPARE(report.rows[1].value(QStringLiteral("c4")), QStringLiteral("80.00"));
}

void TstOpeningBalancesPage::arabicColumnTitles()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(LanguageManager::instance().arabicAvailable());
    // The scope guard switches back to English when the function leaves, including an early return
    // from a failed check.
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    FakeSession session;
    OpeningBalancesPage page(year.data(), session);
    OpeningCashPage cash(year.data(), session);
    // Counts the retitled signals the language switch makes the balances page send.
    QSignalSpy retitled(&page, &OpeningBalancesPage::retitled);
    auto *grid = child<QTableWidget>(page, "OldGrd");
    const auto titles = [grid] {
        QStringList out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << grid->horizontalHeaderItem(c)->text();
        return out;
    };
    // The session's Arabic flag is set along with the language, and processEvents delivers the
    // change before the titles are read.
    session.arabic = true;
    LanguageManager::instance().setLanguage(true);
    QCoreApplication::processEvents();
    QCOMPARE(titles(), (QStringList{"م", "الاسم", "البيان", "مدين/ عليه", "دائن/ له", "التاريخ"}));
    QCOMPARE(OpeningBalancesPage::tabTitle(), QStringLiteral("الذمم القديمة"));
    QCOMPARE(OpeningCashPage::tabTitle(), QStringLiteral("صندوق أول المدة"));
    QCOMPARE(child<QLabel>(cash, "CapitalLB")->text(), QStringLiteral("رأس المال"));
    QVERIFY(retitled.count() >= 1);

    // Without the option the Arabic titles are the bare words.
    options().setOn(QString::fromLatin1(OptKey::MoreDebitDetail), false);
    emit session.optionsApplied();
    QCOMPARE(titles().mid(3, 2), (QStringList{"مدين", "دائن"}));

    session.arabic = false;
    LanguageManager::instance().setLanguage(false);
    QCoreApplication::processEvents();
    // Back in English the six columns have their plain titles.
    QCOMPARE(titles(), (QStringList{"No", "Name", "About", "Debit", "Credit", "Date"}));
}

// In the main window: the opening balances first, the opening stock second,
// the capital and opening cash last; entering the page brings the opening
// balances to the front, read again, and still reads the opening stock.
void TstOpeningBalancesPage::installedOnTheOpeningEntriesPage()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture fx(engine);
    QVERIFY(fx.createYear());
    // One account exists before the window starts.
    QVERIFY(fx.exec(QStringLiteral(R"(INSERT INTO "Address"("AName") VALUES ('Zaid'))")));
    QVERIFY(fx.start());
    TStoreForm &w = fx.window();
    QVERIFY(w.sessionControl().isLoggedIn());
    // The tabs are found in the started main window and must exist.
    QTabWidget *tabs = openingEntriesTabs(w);
    QVERIFY(tabs);
    QStringList names;
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) {
        names << tabs->widget(i)->objectName();
        titles << tabs->tabText(i);
    }
    QCOMPARE(names, (QStringList{"OldPC", "FGoodPC", "FGoodBoxPC"}));
    QCOMPARE(titles, (QStringList{"Opening Balances", "Beginning Inventory", "Opening Cash"}));
    auto *balances = qobject_cast<OpeningBalancesPage *>(tabs->widget(0));
    QVERIFY(balances);
    auto *grid = child<QTableWidget>(*balances, "OldGrd");

    // A balance written meanwhile (another workstation) shows on entering.
    QVERIFY(fx.exec(QStringLiteral(R"(INSERT INTO "OldDept"("No1","PersonID","Amount","Date1"))"
                                   R"( SELECT 21, max("ID"), -40, NULL FROM "Address")")));
    // The cash tab is made current and the window leaves for another page. Going back to Old must
    // bring the balances tab to the front and read the new row again.
    tabs->setCurrentIndex(2);
    w.GoTab(StorePages::About);
    w.GoTab(StorePages::Old);
    QCOMPARE(tabs->currentWidget(), balances);
    QCOMPARE(grid->rowCount(), 1);
    // The stored -40 shows as 40.00 in the debit column, and the NULL date shows empty.
    QCOMPARE(rowTexts(grid, 0), (QStringList{"21", "Zaid", "", "40.00", "", ""}));
}

QTEST_MAIN(TstOpeningBalancesPage)
#include "tst_openingbalancespage.moc"
