/*
 * Drives the voucher entry window through a VoucherPage that sits on a scratch year database, once
 * for each engine row. A FakeSession records password prompts and cash caption refreshes, and it
 * decides whether a password passes and whether changes are allowed. Each test builds a Fixture
 * and calls start() to add two accounts and open the page. It then clicks page buttons or calls
 * openShortcut, and types into the form's widgets found by object name. Results are checked from
 * the texts MsgBox recorded, from the page's fields and from the vouchers read back through
 * Vouchers.
 */
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Vouchers.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewPayForm.h"
#include "gui/accounts/VoucherPage.h"
#include "gui/shell/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// The voucher entry window as a user drives it: a new voucher typed in full
// with the messages of what is missing, the edit behind the password, the
// shortcut with its preset text, cash-only accounts and a name added from
// the window.
class TstNewPayForm : public QObject
{
    Q_OBJECT
private slots:
    // The data rows TestDb::addEngines adds make every test run once per row, and each test reads
    // its row with QARVEL_FETCH_ENGINE.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // refreshToday runs after setNow so today's date comes from the fixed clock; that clock
        // gives the "10/12/2026 09:30:00" the new form shows as its default date.
        Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        options().resetToDefaults();
        // Both queues are emptied so shownTexts().last() and the size counts see only this test's
        // messages.
        MsgBox::clearQueues();
        MsgBox::clearShown();
    }
    // Undoes setNow so the fixed time does not carry into code run after the test.
    void cleanup() { Clock::reset(); }

    void newVoucherTypedWithItsMessages();
    void editNeedsThePassword();
    void shortcutKeepsAccountAndText();
    void cashOnlyAccountNeverAffectsBalance();
    void newNameSavesAtOnce();
    void pastYearOpensNothing();
    void receiptWindowNamesItsKind();

private:
    // Members are destroyed in reverse order of declaration, so the page goes first, before the
    // session and the year database it uses.
    struct Fixture
    {
        explicit Fixture(DbEngine engine)
            : year(engine)
        { }
        ScratchYear year;
        FakeSession session;
        // Ids of the ordinary and the cash-only account; both stay 0 until start() has saved them.
        int rent = 0, walkIn = 0;
        std::unique_ptr<VoucherPage> page;

        // Returns false at once when the scratch year failed to open, so the caller's QVERIFY2 can
        // print year.error(). The page is shown and entered only after both accounts exist, and
        // success needs both saves to have returned a positive id.
        bool start(Vouchers::Kind kind = Vouchers::Kind::Payment)
        {
            if (!year.ok())
                return false;
            AddressBook book(year.data());
            rent = book.save(AccountRow{0, QStringLiteral("Rent Office")}).id;
            AccountRow walk{0, QStringLiteral("Walk In")};
            walk.cashOnly = true;
            walkIn = book.save(walk).id;
            page = std::make_unique<VoucherPage>(year.data(), session, kind);
            page->show();
            page->enterPage();
            return rent > 0 && walkIn > 0;
        }
        TNewPayForm *form() const { return page->entryForm(); }
        // A missing object name logs which widget was not found and yields nullptr.
        template<class T>
        T *in(QWidget *w, const char *name) const
        {
            T *c = w->findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        template<class T>
        T *field(const char *name) const
        {
            return in<T>(form(), name);
        }
        QPushButton *button(const char *name) const { return in<QPushButton>(page.get(), name); }
        // Reads voucher `number` of the page's own kind straight from the database, so a receipt
        // page reads receipts.
        VoucherRow stored(int number)
        {
            VoucherRow row;
            Vouchers(year.data(), page->kind()).voucher(number, &row);
            return row;
        }
    };
    // Select all and one Backspace empty the field whatever it held, so the typed text replaces
    // the old value instead of being appended.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
};

void TstNewPayForm::newVoucherTypedWithItsMessages()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.start(), qPrintable(f.year.error()));
    QTest::mouseClick(f.button("NewPayBtn"), Qt::LeftButton);
    TNewPayForm *form = f.form();
    QVERIFY(form->isVisible());
    // The title starts with a space and is compared exactly.
    QCOMPARE(form->windowTitle(), QStringLiteral(" Insert Payment Voucher"));
    QCOMPARE(f.field<QLabel>("PCLable")->text(), QStringLiteral("Payment"));
    auto *names = f.field<QComboBox>("NameCB");
    auto *amount = f.field<QLineEdit>("AmountED");
    auto *about = f.field<QLineEdit>("AboutED");
    auto *debit = f.field<QCheckBox>("DeptChk");
    auto *ok = f.field<QPushButton>("OkBtn");
    QVERIFY(names->isEnabled());
    // Index -1 means a new voucher has no account chosen.
    QCOMPARE(names->currentIndex(), -1);
    QVERIFY(!debit->isChecked()); // a blank voucher starts unticked
    // The default date is the fixed clock time in dd/MM/yyyy hh:mm:ss.
    QCOMPARE(f.field<QLineEdit>("DateEd")->text(), QStringLiteral("10/12/2026 09:30:00"));
    QCOMPARE(about->maxLength(), 100);

    // No name: refused, the window stays and the chooser takes the focus.
    QTest::keyClicks(amount, QStringLiteral("100"));
    // The amount 100 is valid, so the only refusal here is the missing name.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error, Chose Name"));
    QVERIFY(form->isVisible());

    // The name typed in full, then amounts that are refused.
    QTest::keyClicks(names->lineEdit(), QStringLiteral("Rent Office"));
    // Zero and a negative number get the positivity message; text that does not parse, such as
    // "12a", gets the parse message. After each one the window stays open.
    const struct
    {
        const char *typed, *message;
    } refused[] = {{"0", "Error the Amount must be positive >0"},
                   {"-5", "Error the Amount must be positive >0"},
                   {"12a", "Error in Amount"}};
    for (const auto &r : refused) {
        retype(amount, QString::fromLatin1(r.typed));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(MsgBox::shownTexts().last(), QString::fromLatin1(r.message));
        QVERIFY(form->isVisible());
    }
    // The amount is now valid, so the impossible date 31 February alone causes the refusal.
    retype(amount, QStringLiteral("1250.5"));
    retype(f.field<QLineEdit>("DateEd"), QStringLiteral("31/02/2026 10:00:00"));
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error in Date"));
    retype(f.field<QLineEdit>("DateEd"), QStringLiteral("09/12/2026 08:15:00"));
    // None of the refusals wrote a voucher: the last number is still 0.
    QCOMPARE(Vouchers(f.year.data(), Vouchers::Kind::Payment).lastNumber(), 0);

    QTest::keyClicks(about, QStringLiteral("rent of December"));
    // Space toggles the focused check box, as a user would tick it.
    QTest::keyClick(debit, Qt::Key_Space);
    QVERIFY(debit->isChecked());
    // The message count is taken first, so the save is shown to add no message at all.
    const int before = MsgBox::shownTexts().size();
    QTest::keyClick(about, Qt::Key_Return); // Enter saves
    QCOMPARE(MsgBox::shownTexts().size(), before);
    QVERIFY(!form->isVisible());

    // The first voucher of an empty year is number 1.
    const VoucherRow row = f.stored(1);
    QCOMPARE(row.accountId, f.rent);
    QCOMPARE(row.amount, 1250.5);
    QCOMPARE(row.about, QStringLiteral("rent of December"));
    // The stored date is the retyped 09/12/2026 08:15, not the clock time.
    QCOMPARE(row.date, QDateTime(QDate(2026, 12, 9), QTime(8, 15)));
    QVERIFY(row.debit);
    QVERIFY(!row.printed);
    // One save refreshes the cash caption once.
    QCOMPARE(f.session.cashCaptionRefreshes, 1);
    // The list shows the new voucher as its current one.
    QCOMPARE(f.page->currentNumber(), 1);
    QCOMPARE(f.in<QLineEdit>(f.page.get(), "P1NoEd")->text(), QStringLiteral("1"));
    // The list formats the amount with a thousands separator and two decimals: 1250.5 becomes
    // "1,250.50".
    QCOMPARE(f.in<QLineEdit>(f.page.get(), "P1AmountEd")->text(), QStringLiteral("1,250.50"));
}

void TstNewPayForm::editNeedsThePassword()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start());
    Vouchers pay(f.year.data(), Vouchers::Kind::Payment);
    // The voucher is seeded through Vouchers with text amount and date, unticked.
    VoucherEntry e{0,
                   f.rent,
                   QStringLiteral("75.25"),
                   QStringLiteral("01/12/2026 10:00:00"),
                   QStringLiteral("water"),
                   false};
    QVERIFY(pay.save(e).ok);
    // Entered again so the page reads the voucher that was just saved.
    f.page->enterPage();

    // A refused password leaves the window closed, and the prompt text is recorded exactly.
    f.session.passwordOk = false;
    QTest::mouseClick(f.button("EditPayBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    QCOMPARE(f.session.passwordPrompts,
             QStringList{QStringLiteral("Password required 3 times to Edit")});

    f.session.passwordOk = true;
    QTest::mouseClick(f.button("EditPayBtn"), Qt::LeftButton);
    QVERIFY(f.form()->isVisible());
    QCOMPARE(f.form()->windowTitle(), QStringLiteral(" Edit Payment Voucher"));
    auto *names = f.field<QComboBox>("NameCB");
    // In edit mode the account chooser is locked and shows the stored account.
    QVERIFY(!names->isEnabled());
    QCOMPARE(names->currentText(), QStringLiteral("Rent Office"));
    QCOMPARE(f.field<QLineEdit>("AmountED")->text(), QStringLiteral("75.25"));
    QCOMPARE(f.field<QLineEdit>("DateEd")->text(), QStringLiteral("01/12/2026 10:00:00"));
    // The stored flag is kept although the About text is not empty.
    QVERIFY(!f.field<QCheckBox>("DeptChk")->isChecked());
    QVERIFY(f.field<QPushButton>("ChangeNameBtn")->isVisible());

    retype(f.field<QLineEdit>("AmountED"), QStringLiteral("80"));
    // The keypad Enter key saves as Return does.
    QTest::keyClick(f.field<QLineEdit>("AmountED"), Qt::Key_Enter);
    QVERIFY(!f.form()->isVisible());
    VoucherRow row = f.stored(1);
    QCOMPARE(row.amount, 80.0);
    QCOMPARE(row.accountId, f.rent);
    QVERIFY(!row.debit);

    // The account of an edited voucher changes only through "Change Name".
    QTest::mouseClick(f.button("EditPayBtn"), Qt::LeftButton);
    // The box is ticked before the cash-only account is chosen. Choosing that account disables and
    // clears it, so the saved voucher is still not debit.
    f.field<QCheckBox>("DeptChk")->setChecked(true);
    QTest::mouseClick(f.field<QPushButton>("ChangeNameBtn"), Qt::LeftButton);
    QVERIFY(names->isEnabled());
    names->hidePopup();
    names->setCurrentIndex(names->findData(f.walkIn));
    QVERIFY(!f.field<QCheckBox>("DeptChk")->isEnabled());
    QTest::mouseClick(f.field<QPushButton>("OkBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    row = f.stored(1);
    QCOMPARE(row.accountId, f.walkIn);
    QCOMPARE(row.amount, 80.0);
    QVERIFY(!row.debit);
    // Both edits rewrote voucher 1 and added no new number.
    QCOMPARE(pay.lastNumber(), 1);
    QCOMPARE(f.page->currentNumber(), 1);
}

void TstNewPayForm::shortcutKeepsAccountAndText()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    // A receipt page: stored() below reads receipts.
    QVERIFY(f.start(Vouchers::Kind::Receipt));
    QVERIFY(f.page->openShortcut(f.rent, QStringLiteral("Payment/Invoice 12")));
    TNewPayForm *form = f.form();
    QVERIFY(form->isVisible());
    // The shortcut opens the form in mode 'T'. The account is locked and Change Name is hidden, so
    // the preset account cannot be swapped.
    QCOMPARE(form->mode(), 'T');
    auto *names = f.field<QComboBox>("NameCB");
    QVERIFY(!names->isEnabled());
    QCOMPARE(names->currentText(), QStringLiteral("Rent Office"));
    QVERIFY(!f.field<QPushButton>("ChangeNameBtn")->isVisible());
    QCOMPARE(f.field<QLineEdit>("AboutED")->text(), QStringLiteral("Payment/Invoice 12"));
    // For an ordinary account the shortcut form starts ticked and lets the box change.
    QVERIFY(f.field<QCheckBox>("DeptChk")->isChecked());
    QVERIFY(f.field<QCheckBox>("DeptChk")->isEnabled());
    // The amount is typed straight away and Enter saves.
    QCOMPARE(form->focusWidget(), f.field<QLineEdit>("AmountED"));
    QTest::keyClicks(form->focusWidget(), QStringLiteral("30"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    const VoucherRow row = f.stored(1);
    QCOMPARE(row.accountId, f.rent);
    QCOMPARE(row.amount, 30.0);
    QCOMPARE(row.about, QStringLiteral("Payment/Invoice 12"));
    QVERIFY(row.debit);
    QCOMPARE(f.page->currentNumber(), 1);
}

void TstNewPayForm::cashOnlyAccountNeverAffectsBalance()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start());
    // With a cash-only account the shortcut leaves the box unticked and disabled.
    QVERIFY(f.page->openShortcut(f.walkIn, QStringLiteral("From Name")));
    auto *debit = f.field<QCheckBox>("DeptChk");
    QVERIFY(!debit->isChecked());
    QVERIFY(!debit->isEnabled());
    QTest::keyClicks(f.field<QLineEdit>("AmountED"), QStringLiteral("15"));
    QTest::keyClick(f.field<QLineEdit>("AmountED"), Qt::Key_Return);
    QVERIFY(!f.form()->isVisible());
    QVERIFY(!f.stored(1).debit);

    // Choosing accounts in a new voucher switches the box off and on.
    QTest::mouseClick(f.button("NewPayBtn"), Qt::LeftButton);
    auto *names = f.field<QComboBox>("NameCB");
    QTest::keyClicks(f.field<QLineEdit>("AboutED"), QStringLiteral("tea"));
    // Ticked by code, then cleared when the cash-only account is chosen. Choosing the ordinary
    // account enables the box again but does not tick it.
    debit->setChecked(true);
    names->setCurrentIndex(names->findData(f.walkIn));
    QVERIFY(!debit->isChecked());
    QVERIFY(!debit->isEnabled());
    names->setCurrentIndex(names->findData(f.rent));
    QVERIFY(debit->isEnabled());
    names->setCurrentIndex(names->findData(f.walkIn));
    QTest::keyClicks(f.field<QLineEdit>("AmountED"), QStringLiteral("5"));
    QTest::mouseClick(f.field<QPushButton>("OkBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    // The second save is voucher 2 and keeps the cash-only account with no debit.
    QCOMPARE(f.stored(2).accountId, f.walkIn);
    QVERIFY(!f.stored(2).debit);
}

void TstNewPayForm::newNameSavesAtOnce()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start());
    QTest::mouseClick(f.button("NewPayBtn"), Qt::LeftButton);
    QCOMPARE(f.field<QPushButton>("NewNameBtn")->toolTip(), QStringLiteral("Add New Name"));
    QTest::keyClicks(f.field<QLineEdit>("AmountED"), QStringLiteral("42"));
    // A cancelled prompt adds nothing and the window stays.
    MsgBox::queueInput(QString(), false);
    QTest::mouseClick(f.field<QPushButton>("NewNameBtn"), Qt::LeftButton);
    QVERIFY(f.form()->isVisible());
    // Accepting a name adds the account and saves the voucher with it in one step, so the window
    // closes.
    MsgBox::queueInput(QStringLiteral("Samir O'Hara"));
    QTest::mouseClick(f.field<QPushButton>("NewNameBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    // Listing by the first word finds exactly one account.
    std::vector<AccountRow> rows = AddressBook(f.year.data()).list(QStringLiteral("Samir"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(f.stored(1).accountId, rows.front().id);
    QCOMPARE(f.stored(1).amount, 42.0);

    // An existing name is taken, not added twice.
    QTest::mouseClick(f.button("NewPayBtn"), Qt::LeftButton);
    QTest::keyClicks(f.field<QLineEdit>("AmountED"), QStringLiteral("7"));
    // The typed name already exists: no second account is made and the voucher takes the existing
    // id.
    MsgBox::queueInput(QStringLiteral("Rent Office"));
    QTest::mouseClick(f.field<QPushButton>("NewNameBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    QCOMPARE(AddressBook(f.year.data()).list(QStringLiteral("Rent Office")).size(), size_t(1));
    QCOMPARE(f.stored(2).accountId, f.rent);
}

void TstNewPayForm::pastYearOpensNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start());
    // With changes not allowed, neither the New button nor openShortcut opens the form;
    // openShortcut returns false.
    f.session.allowChange = false;
    QTest::mouseClick(f.button("NewPayBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    QVERIFY(!f.page->openShortcut(f.rent, QStringLiteral("x")));
    QVERIFY(!f.form()->isVisible());
}

void TstNewPayForm::receiptWindowNamesItsKind()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start(Vouchers::Kind::Receipt));
    // The receipt page's button opens the form titled and labelled for credit.
    QTest::mouseClick(f.button("NewCrdBtn"), Qt::LeftButton);
    QCOMPARE(f.form()->windowTitle(), QStringLiteral(" Insert Credit Voucher"));
    QCOMPARE(f.field<QLabel>("PCLable")->text(), QStringLiteral("Credit"));
    // The credit form's background colour differs from the page's.
    QVERIFY(f.form()->palette().color(QPalette::Window)
            != f.page->palette().color(QPalette::Window));
    QTest::mouseClick(f.field<QPushButton>("CancelBtn"), Qt::LeftButton);
    QVERIFY(!f.form()->isVisible());
    // Cancel saved no receipt.
    QCOMPARE(Vouchers(f.year.data(), Vouchers::Kind::Receipt).lastNumber(), 0);
}

QTEST_MAIN(TstNewPayForm)
#include "tst_newpayform.moc"
