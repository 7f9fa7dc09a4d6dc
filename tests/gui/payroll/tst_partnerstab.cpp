/*
 * Tests the partners tab by driving it and its windows with simulated keys and clicks, then
 * checking the widgets and the rows left in the year's tables. Most slots seed a scratch year
 * through AddressBook and Partners, build a PartnersTab over it with a FakeSession, and call
 * enterTab before touching anything. The FakeSession fields passwordOk, allowChange and arabic
 * steer the tab, and the session records each password prompt and voucher request. Message boxes,
 * input boxes and the date picker answer from queues filled before the click that opens them. init
 * and cleanup reset that shared state so slots do not leak into one another.
 */
#include "../shell/StoreFixture.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/payroll/Partners.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/payroll/PartnersTab.h"
#include "gui/payroll/TNewProfitForm.h"
#include "gui/payroll/TNewPtrForm.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/TDatePickForm.h"
#include "print/PrintOutput.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The partners tab: partners added and edited through their window as a
// user types, one partner per account, profit entries with their checks,
// edit and delete behind the password with the number coming back, the
// voucher buttons, dividing an amount over the shares from the menu, the
// printed entries, the Arabic texts, and a past year that changes nothing.
class TstPartnersTab : public QObject
{
    Q_OBJECT
private slots:
    // Global data: every slot runs once for each engine row TestDb adds, and QARVEL_FETCH_ENGINE
    // reads the current one. profitRefused, voucherButtons, printsTheEntries and arabicTexts
    // ignore it and open SQLite directly.
    void initTestCase_data() { TestDb::addEngines(); }
    // Pinning the clock to 14/03/2026 09:30 is what makes the profit form default to "14/03/2026"
    // and gives divided entries the stamp "14/03/2026 09:30". "sup" is the password
    // editPartnerBehindThePassword feeds to the address book.
    void init()
    {
        appState().IsArabic = false;
        appState().SupervisorPassword = QStringLiteral("sup");
        appState().CurYear = appState().ThisYear;
        options().resetToDefaults();
        Clock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        MsgBox::clearQueues();
        MsgBox::clearShown();
        TDatePickForm::clearQueue();
        ReportPrinting::setPrinterHook({});
    }
    // Dropping the printer hook matters because printsTheEntries installs a lambda that captures
    // one of its locals by reference. Clearing the queues stops unused answers from reaching the
    // next slot.
    void cleanup()
    {
        Clock::reset();
        MsgBox::clearQueues();
        ReportPrinting::setPrinterHook({});
    }

    void addPartnersThroughTheWindow();
    void editPartnerBehindThePassword();
    void divide_data();
    void divide();
    void divideFromTheMenu();
    void profitRefused_data();
    void profitRefused();
    void addAndEditProfit();
    void deleteThenTheNumberComesBack();
    void voucherButtons();
    void printsTheEntries();
    void arabicTexts();
    void pastYearChangesNothing();

private:
    // Looks a widget up by object name anywhere under w. On a miss it warns with the name and
    // returns null, and callers use the result directly.
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    // Saves a bare account through AddressBook and returns its id. tel fills the first phone
    // field, which the tab later shows in PtrTelED.
    static int addAccount(TDataFormSQL &data, const QString &name, const QString &tel = {})
    {
        AccountRow r;
        r.name = name;
        r.tel1 = tel;
        return AddressBook(data).save(r).id;
    }
    // Makes a new account for every partner, so two partners never share an account. The share
    // goes in as text, the same way the form receives it.
    static int addPartner(TDataFormSQL &data, const QString &name, const QString &share)
    {
        PartnerEntry e;
        e.accountId = addAccount(data, name);
        e.shareText = share;
        return Partners(data).savePartner(e).id;
    }
    // The default date 01/03/2026 is the one printsTheEntries looks for in the PDF text.
    static int addProfit(TDataFormSQL &data, int partner, const QString &amount,
                         const QString &date = QStringLiteral("01/03/2026"))
    {
        ProfitEntry e;
        e.partnerId = partner;
        e.amountText = amount;
        e.dateText = date;
        return Partners(data).saveProfit(e).id;
    }
    // The table name is double-quoted so a mixed-case name such as "Profit" is kept as written on
    // engines that fold unquoted names.
    static int count(TDataFormSQL &data, const char *table)
    {
        return data.scalar(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)))
            .toInt();
    }
    // A missing cell becomes an empty string, so the list always has one entry per grid row.
    static QStringList column(QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
    // Clears the field with real keystrokes, select-all then Backspace, before typing. The edit
    // therefore fires the same signals a user's edit would.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // The shown partner's name and entries' amounts, partner after partner.
    static QStringList everyPartnersAmounts(PartnersTab &tab)
    {
        // Each item reads "name:amount,amount". A partner with no entries gives just "name:", for
        // example "P1:".
        QStringList out;
        QTest::mouseClick(child<QToolButton>(tab, "PtrNavFirst"), Qt::LeftButton);
        // The loop ends only when Next is disabled, which the tab is expected to do on the last
        // partner.
        for (;;) {
            out << child<QLineEdit>(tab, "PtrNameED")->text() + u':'
                    + column(child<QTableWidget>(tab, "ProfitGRD"), 2).join(u',');
            auto *next = child<QToolButton>(tab, "PtrNavNext");
            if (!next->isEnabled())
                break;
            QTest::mouseClick(next, Qt::LeftButton);
        }
        return out;
    }
};

void TstPartnersTab::addPartnersThroughTheWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // The accounts go in this order. The chooser starts blank, and each Down moves one account on,
    // so two presses land on the second account and three on the third.
    addAccount(year.data(), QStringLiteral("Adel"), QStringLiteral("0501"));
    addAccount(year.data(), QStringLiteral("Badr"));
    addAccount(year.data(), QStringLiteral("Camil"));
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    // Entering a year with no partners leaves the fields blank and the grid empty.
    QCOMPARE(child<QLineEdit>(tab, "PtrNameED")->text(), QString());
    QCOMPARE(child<QTableWidget>(tab, "ProfitGRD")->rowCount(), 0);

    TNewPtrForm *form = tab.partnerForm();
    auto *names = child<QComboBox>(*form, "NameCB");
    auto *share = child<QLineEdit>(*form, "ShareED");
    auto *note = child<QLineEdit>(*form, "NoteED");
    auto *save = child<QPushButton>(*form, "OkBtn");
    // The chooser is stepped with the arrow keys (letters typed in a row
    // would make one search text).
    const auto choose = [&](int downs) {
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(names, Qt::Key_Down);
    };
    // Opens the add window and checks that it starts cleared. It then picks an account, types the
    // share and presses Return. The window closing is what shows the save went through.
    const auto add = [&](int downs, const QString &name, const QString &typed) {
        QTest::mouseClick(child<QPushButton>(tab, "NewPtrBtn"), Qt::LeftButton);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Add new (Partner)"));
        QCOMPARE(names->currentText(), QString());
        QCOMPARE(share->text(), QString());
        choose(downs);
        QCOMPARE(names->currentText(), name);
        QTest::keyClicks(share, typed);
        QTest::keyClick(share, Qt::Key_Return);
        QVERIFY(!form->isVisible());
    };

    // Nothing chosen: Save says so and the window stays.
    QTest::mouseClick(child<QPushButton>(tab, "NewPtrBtn"), Qt::LeftButton);
    // Return in the share field acts as Save.
    QTest::keyClicks(share, QStringLiteral("50"));
    QTest::keyClick(share, Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error, Chose Name"));
    QVERIFY(form->isVisible());
    // A share that is no number is refused with what was typed.
    QTest::keyClicks(names, QStringLiteral("A"));
    retype(share, QStringLiteral("5o"));
    QTest::keyClick(share, Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error in Share: 5o"));
    QVERIFY(form->isVisible());
    retype(share, QStringLiteral("50"));
    QTest::keyClicks(note, QStringLiteral("founder"));
    // Return in the note field also saves. All four tab fields then show the new partner,
    // including the phone number stored with the account.
    QTest::keyClick(note, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(child<QLineEdit>(tab, "PtrNameED")->text(), QStringLiteral("Adel"));
    QCOMPARE(child<QLineEdit>(tab, "PtrTelED")->text(), QStringLiteral("0501"));
    QCOMPARE(child<QLineEdit>(tab, "PtrShareED")->text(), QStringLiteral("50"));
    QCOMPARE(child<QLineEdit>(tab, "PtrNoteED")->text(), QStringLiteral("founder"));

    add(2, QStringLiteral("Badr"), QStringLiteral("30"));
    add(3, QStringLiteral("Camil"), QStringLiteral("20"));
    // Three rows: the first partner plus the two added through add().
    QCOMPARE(count(year.data(), "Partners"), 3);
    // The list stays on the partner that was shown.
    QCOMPARE(child<QLineEdit>(tab, "PtrNameED")->text(), QStringLiteral("Adel"));
    QTest::mouseClick(child<QToolButton>(tab, "PtrNavLast"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(tab, "PtrNameED")->text(), QStringLiteral("Camil"));
    QCOMPARE(child<QLineEdit>(tab, "PtrShareED")->text(), QStringLiteral("20"));

    // An account that is a partner already cannot be saved again.
    QTest::mouseClick(child<QPushButton>(tab, "NewPtrBtn"), Qt::LeftButton);
    // Once an account that already has a partner is chosen, Save turns disabled. Pressing Return
    // afterwards neither closes the window nor writes a row.
    choose(2);
    QCOMPARE(names->currentText(), QStringLiteral("Badr"));
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(share, QStringLiteral("10"));
    QTest::keyClick(share, Qt::Key_Return);
    QVERIFY(form->isVisible());
    QCOMPARE(count(year.data(), "Partners"), 3);
    // Cancel closes the window without writing anything, so the count stays at 3.
    QTest::mouseClick(child<QPushButton>(*form, "CancelBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(count(year.data(), "Partners"), 3);
}

void TstPartnersTab::editPartnerBehindThePassword()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int id = addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("50"));
    QVERIFY(id > 0);
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    TNewPtrForm *form = tab.partnerForm();

    // With the password refused, the tab records one prompt and never opens the window.
    session.passwordOk = false;
    QTest::mouseClick(child<QPushButton>(tab, "EditPtrBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(session.passwordPrompts,
             QStringList{QStringLiteral("Password required 3 times to Edit")});

    session.passwordOk = true;
    QTest::mouseClick(child<QPushButton>(tab, "EditPtrBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Partner"));
    // In edit mode the account is shown as a label and the chooser is hidden, so a partner's
    // account cannot be changed here.
    QVERIFY(!child<QComboBox>(*form, "NameCB")->isVisible());
    QCOMPARE(child<QLabel>(*form, "NameLb")->text(), QStringLiteral("Adel"));
    auto *share = child<QLineEdit>(*form, "ShareED");
    // The share text comes up selected, so the first keystroke replaces it.
    QCOMPARE(share->selectedText(), QStringLiteral("50"));

    // The account's own entry: behind the address book's password.
    auto *editMain = child<QPushButton>(*form, "EditMainBtn");
    QVERIFY(editMain->isVisible());
    // The address book checks its own password through the input queue. Every queued answer is the
    // supervisor password set in init.
    for (int i = 0; i < 3; ++i)
        MsgBox::queueInput(QStringLiteral("sup"));
    QTest::mouseClick(editMain, Qt::LeftButton);
    TNewNameForm *nameForm = form->nameForm();
    QVERIFY(nameForm && nameForm->isVisible());
    QCOMPARE(child<QLineEdit>(*nameForm, "NameEd")->text(), QStringLiteral("Adel"));
    auto *tel = child<QLineEdit>(*nameForm, "TelEd1");
    // The account was saved with no phone number, so the field ends as "0599". Saving the name
    // window refreshes PtrTelED on the tab straight away.
    QTest::keyClicks(tel, QStringLiteral("0599"));
    QTest::keyClick(tel, Qt::Key_Return);
    QVERIFY(!nameForm->isVisible());
    QCOMPARE(child<QLineEdit>(tab, "PtrTelED")->text(), QStringLiteral("0599"));

    // Because "50" was selected, the typing replaces it: the share becomes "62.5", not "5062.5".
    QTest::keyClicks(share, QStringLiteral("62.5"));
    QTest::keyClicks(child<QLineEdit>(*form, "NoteED"), QStringLiteral("more"));
    // One Return saves the share and the note together.
    QTest::keyClick(share, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(child<QLineEdit>(tab, "PtrShareED")->text(), QStringLiteral("62.5"));
    QCOMPARE(child<QLineEdit>(tab, "PtrNoteED")->text(), QStringLiteral("more"));
    PartnerRow row;
    QVERIFY(Partners(year.data()).partner(id, &row));
    // The stored share reads back as the number 62.5. A count of 1 shows the edit updated the row
    // rather than adding one.
    QCOMPARE(row.share, 62.5);
    QCOMPARE(count(year.data(), "Partners"), 1);
}

void TstPartnersTab::divide_data()
{
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("amounts"); // each partner's entries, empty when refused
    QTest::addColumn<QStringList>("abouts");

    // 12000 over shares summing to 100: 12000*50/100 = 6000, shown as "6,000.00". Each entry's
    // about text gives the share over that total.
    QTest::newRow("12000 over 50/30/20")
        << QStringList{"50", "30", "20"} << "12000" << true
        << QStringList{"P1:6,000.00", "P2:3,600.00", "P3:2,400.00"}
        << QStringList{"Divide 12000 On Partners : 50/100", "Divide 12000 On Partners : 30/100",
                       "Divide 12000 On Partners : 20/100"};
    // Shares total 3: 100*1/3 rounds to 33.33 and 100*2/3 to 66.67, so each entry is rounded to
    // cents separately.
    QTest::newRow("100 over 1 and 2")
        << QStringList{"1", "2"} << "100" << true << QStringList{"P1:33.33", "P2:66.67"}
        << QStringList{"Divide 100 On Partners : 1/3", "Divide 100 On Partners : 2/3"};
    // From here on, the rows expect a refusal: text that is no number, zero, a negative amount, a
    // cancelled input box, or shares totalling 0. divide() treats an empty abouts list as a
    // refusal, expecting "Error " and no Profit rows.
    QTest::newRow("no number") << QStringList{"1"} << "12a" << true << QStringList{"P1:"}
                               << QStringList{};
    QTest::newRow("zero") << QStringList{"1"} << "0" << true << QStringList{"P1:"} << QStringList{};
    QTest::newRow("negative") << QStringList{"1"} << "-5" << true << QStringList{"P1:"}
                              << QStringList{};
    QTest::newRow("cancelled") << QStringList{"1"} << "100" << false << QStringList{"P1:"}
                               << QStringList{};
    QTest::newRow("shares add up to 0")
        << QStringList{"0", "0"} << "100" << true << QStringList{"P1:", "P2:"} << QStringList{};
}

void TstPartnersTab::divide()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, shares);
    QFETCH(QString, typed);
    QFETCH(bool, answered);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, abouts);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Partners are named P1, P2 and so on, in order, each with the share from the row.
    for (int i = 0; i < shares.size(); ++i)
        QVERIFY(addPartner(year.data(), QStringLiteral("P%1").arg(i + 1), shares[i]) > 0);
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    // Moving to the last partner first lets the test check that the division leaves it shown.
    QTest::mouseClick(child<QToolButton>(tab, "PtrNavLast"), Qt::LeftButton);

    // When answered is false the input box counts as cancelled even though text is queued.
    MsgBox::queueInput(typed, answered);
    tab.DivideToPartnersActionExecute();
    // No inputs left means the tab did ask for the amount.
    QCOMPARE(MsgBox::queuedInputs(), 0);
    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.first(), QStringLiteral("Input Amount to divide it On Partners:"));
    // The last partner stays shown, with what the division gave it.
    QCOMPARE(child<QLineEdit>(tab, "PtrNameED")->text(), QStringLiteral("P%1").arg(shares.size()));
    if (abouts.isEmpty()) {
        QCOMPARE(shown.last(), QStringLiteral("Error "));
        QCOMPARE(count(year.data(), "Profit"), 0);
    } else {
        QVERIFY2(!shown.contains(QStringLiteral("Error ")), qPrintable(shown.join(u'|')));
        QCOMPARE(count(year.data(), "Profit"), shares.size());
        // The shown partner's grid is refreshed at once, without another enterTab.
        QVERIFY(!column(child<QTableWidget>(tab, "ProfitGRD"), 2).isEmpty());
    }
    QCOMPARE(everyPartnersAmounts(tab), amounts);
    // With one entry per partner, the first grid row carries the clock's stamp and the about text.
    // The total label must equal that single amount.
    if (!abouts.isEmpty()) {
        QStringList texts;
        QTest::mouseClick(child<QToolButton>(tab, "PtrNavFirst"), Qt::LeftButton);
        for (int i = 0; i < shares.size(); ++i) {
            auto *grid = child<QTableWidget>(tab, "ProfitGRD");
            texts << grid->item(0, 1)->text();
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("14/03/2026 09:30"));
            QCOMPARE(child<QLabel>(tab, "ProfitTotalLb")->text(), grid->item(0, 2)->text());
            QTest::mouseClick(child<QToolButton>(tab, "PtrNavNext"), Qt::LeftButton);
        }
        QCOMPARE(texts, abouts);
    }
}

// The menu's action reaches the tab the installer made; a partner added
// after a division gets nothing of it.
void TstPartnersTab::divideFromTheMenu()
{
    QARVEL_FETCH_ENGINE(engine);
    // StoreFixture creates a year and starts the main window, which must come up logged in.
    StoreFixture fx(engine);
    QVERIFY(fx.createYear());
    QVERIFY(fx.start());
    TStoreForm &w = fx.window();
    QVERIFY(w.sessionControl().isLoggedIn());
    PartnersTab *tab = installPartnersTab(w);
    QVERIFY(tab);
    QAction *action = w.actions().action(QStringLiteral("DivideToPartnersAction"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Divide to Partners"));
    // The action is expected to be ready, not pending, once the tab is installed.
    QVERIFY(!w.actions().isPending(action));
    QVERIFY(addPartner(w.data(), QStringLiteral("Adel"), QStringLiteral("3")) > 0);
    QVERIFY(addPartner(w.data(), QStringLiteral("Badr"), QStringLiteral("1")) > 0);
    tab->enterTab();

    // 1000 over shares 3 and 1, which total 4: 1000*3/4 = 750.00 and 1000*1/4 = 250.00.
    MsgBox::queueInput(QStringLiteral("1000"));
    action->trigger();
    QCOMPARE(MsgBox::queuedInputs(), 0);
    // A share-4 partner added after the division gets no entry. The division wrote fixed amounts
    // for the partners that existed then.
    QVERIFY(addPartner(w.data(), QStringLiteral("Camil"), QStringLiteral("4")) > 0);
    tab->enterTab();
    QCOMPARE(everyPartnersAmounts(*tab), (QStringList{"Adel:750.00", "Badr:250.00", "Camil:"}));
}

void TstPartnersTab::profitRefused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    // Zero and negative amounts are refused with the same message.
    QTest::newRow("0") << "0"
                       << "14/03/2026"
                       << "Error the Amount must be positive >0";
    QTest::newRow("-5") << "-5"
                        << "14/03/2026"
                        << "Error the Amount must be positive >0";
    // 0.001 gets the "positive" message rather than being accepted, as the row name says it rounds
    // to 0.
    QTest::newRow("rounds to 0") << "0.001"
                                 << "14/03/2026"
                                 << "Error the Amount must be positive >0";
    QTest::newRow("no number") << "1o0"
                               << "14/03/2026"
                               << "Error in Amount";
    // 31 February is no day, so the date is refused even with a good amount.
    QTest::newRow("no day") << "100"
                            << "31/02/2026"
                            << "Error in Date";
}

void TstPartnersTab::profitRefused()
{
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(QString, message);
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1")) > 0);
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    QTest::mouseClick(child<QPushButton>(tab, "AddProfitBtn"), Qt::LeftButton);
    TNewProfitForm *form = tab.profitForm();
    QVERIFY(form->isVisible());
    auto *amountEd = child<QLineEdit>(*form, "AmountED");
    // The date field starts filled with today's date, so it is retyped rather than appended to.
    // Return in the amount field tries to save.
    QTest::keyClicks(amountEd, amount);
    retype(child<QLineEdit>(*form, "DateED"), date);
    QTest::keyClick(amountEd, Qt::Key_Return);
    QCOMPARE(MsgBox::shownTexts().last(), message);
    // The window stays with what was typed; nothing was written.
    QVERIFY(form->isVisible());
    QCOMPARE(amountEd->text(), amount);
    QCOMPARE(count(year.data(), "Profit"), 0);
    QCOMPARE(child<QTableWidget>(tab, "ProfitGRD")->rowCount(), 0);
}

void TstPartnersTab::addAndEditProfit()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int adel = addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1"));
    QVERIFY(addPartner(year.data(), QStringLiteral("Badr"), QStringLiteral("1")) > 0);
    // An entry with a time of day, kept so the grid and the edit window can be checked for showing
    // the time.
    QVERIFY(addProfit(year.data(), adel, QStringLiteral("100"), QStringLiteral("01/03/2026 18:00"))
            > 0);
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    auto *grid = child<QTableWidget>(tab, "ProfitGRD");
    TNewProfitForm *form = tab.profitForm();
    auto *amount = child<QLineEdit>(*form, "AmountED");
    auto *about = child<QLineEdit>(*form, "AboutED");
    auto *date = child<QLineEdit>(*form, "DateED");

    QTest::mouseClick(child<QPushButton>(tab, "AddProfitBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral(" Insert "));
    QCOMPARE(child<QLabel>(*form, "PartnerLb")->text(), QStringLiteral("Adel"));
    QCOMPARE(amount->text(), QString());
    // The default date is the pinned clock's day.
    QCOMPARE(date->text(), QStringLiteral("14/03/2026"));
    // The picker answers from its queue. Its title and the date it returns both reach the form.
    TDatePickForm::queueDate(QDate(2026, 3, 2));
    QTest::mouseClick(child<QToolButton>(*form, "DateBtn"), Qt::LeftButton);
    QCOMPARE(TDatePickForm::askedTitles(), QStringList{QStringLiteral("Profit  Date")});
    QCOMPARE(date->text(), QStringLiteral("02/03/2026"));
    QTest::keyClicks(amount, QStringLiteral("250.5"));
    QTest::keyClicks(about, QStringLiteral("first quarter"));
    // Return in the about field saves the entry too.
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    // Entries show in date order. One made without a time shows the date alone, and amounts get
    // two decimals, so the total is 100 + 250.5 = 350.50.
    QCOMPARE(column(grid, 0), (QStringList{"01/03/2026 18:00", "02/03/2026"}));
    QCOMPARE(column(grid, 1), (QStringList{"", "first quarter"}));
    QCOMPARE(column(grid, 2), (QStringList{"100.00", "250.50"}));
    QCOMPARE(child<QLabel>(tab, "ProfitTotalLb")->text(), QStringLiteral("350.50"));
    // Back on the entry that was current.
    QCOMPARE(grid->currentRow(), 0);

    // Editing asks the password first.
    grid->setCurrentCell(1, 0);
    session.passwordOk = false;
    QTest::mouseClick(child<QPushButton>(tab, "EditProfitBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(session.passwordPrompts,
             QStringList{QStringLiteral("Password required 3 times to Edit")});
    session.passwordOk = true;
    QTest::mouseClick(child<QPushButton>(tab, "EditProfitBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral(" Edit "));
    QCOMPARE(amount->text(), QStringLiteral("250.50"));
    QCOMPARE(about->text(), QStringLiteral("first quarter"));
    QCOMPARE(date->text(), QStringLiteral("02/03/2026"));

    // A change the database refuses is told and the window keeps it.
    QVERIFY(TestDb::refuseUpdates(year.data(), QStringLiteral("Profit")));
    retype(amount, QStringLiteral("300"));
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY(MsgBox::shownTexts().last().startsWith(QStringLiteral("Error Not Added")));
    QVERIFY(form->isVisible());
    QCOMPARE(column(grid, 2), (QStringList{"100.00", "250.50"}));
    // Once updates are allowed again, Return saves the kept text as "300.00" and the cursor stays
    // on that entry. A count of 2 shows it was an update.
    QVERIFY(TestDb::acceptUpdates(year.data(), QStringLiteral("Profit")));
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(column(grid, 2), (QStringList{"100.00", "300.00"}));
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(count(year.data(), "Profit"), 2);

    // An entry made at a time of day keeps it through an edit.
    grid->setCurrentCell(0, 0);
    // The edit window shows the stored time with seconds. Saving it unchanged keeps "18:00" in the
    // grid.
    QTest::mouseClick(child<QPushButton>(tab, "EditProfitBtn"), Qt::LeftButton);
    QCOMPARE(date->text(), QStringLiteral("01/03/2026 18:00:00"));
    QTest::keyClick(amount, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(column(grid, 0), (QStringList{"01/03/2026 18:00", "02/03/2026"}));

    // The other partner has entries of its own.
    QTest::mouseClick(child<QToolButton>(tab, "PtrNavNext"), Qt::LeftButton);
    QCOMPARE(grid->rowCount(), 0);
    // An empty list shows its total as "0", with no decimals.
    QCOMPARE(child<QLabel>(tab, "ProfitTotalLb")->text(), QStringLiteral("0"));
    // Nothing to edit or delete there.
    QTest::mouseClick(child<QPushButton>(tab, "EditProfitBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(tab, "DelProfitBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // Three prompts in all: the refused edit, the accepted edit, and the edit of the first entry.
    // The buttons on the empty grid asked nothing.
    QCOMPARE(session.passwordPrompts.size(), 3);
}

void TstPartnersTab::deleteThenTheNumberComesBack()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int adel = addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1"));
    QVERIFY(addProfit(year.data(), adel, QStringLiteral("10")) > 0);
    const int last = addProfit(year.data(), adel, QStringLiteral("20"));
    QVERIFY(last > 0);
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    auto *grid = child<QTableWidget>(tab, "ProfitGRD");
    auto *del = child<QPushButton>(tab, "DelProfitBtn");
    // Selects the second entry, amount 20.00.
    grid->setCurrentCell(1, 0);
    const QString question =
        QStringLiteral("Are You Sure that You want to delete the Profit\nAdel\nAmount: 20.00");

    // Answering No ends the delete before any password is asked.
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), question);
    QVERIFY(session.passwordPrompts.isEmpty());
    QCOMPARE(grid->rowCount(), 2);

    // After Yes, the password prompt carries the same question text. With the password refused,
    // both entries stay.
    session.passwordOk = false;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(session.passwordPrompts, QStringList{question});
    QCOMPARE(grid->rowCount(), 2);

    // With the password accepted, the 20.00 entry goes and the cursor falls back to the remaining
    // row.
    session.passwordOk = true;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(column(grid, 2), QStringList{"10.00"});
    QCOMPARE(grid->currentRow(), 0);

    // The next entry takes the deleted one's number.
    QTest::mouseClick(child<QPushButton>(tab, "AddProfitBtn"), Qt::LeftButton);
    auto *amount = child<QLineEdit>(*tab.profitForm(), "AmountED");
    QTest::keyClicks(amount, QStringLiteral("30"));
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(column(grid, 2), (QStringList{"10.00", "30.00"}));
    // last is the id of the entry just deleted. The new 30 entry must carry that same id on
    // whichever engine runs.
    QCOMPARE(year.data()
                 .scalar(QStringLiteral(R"(SELECT "ProfitID" FROM "Profit" WHERE "Amount" = 30)"))
                 .toInt(),
             last);
}

void TstPartnersTab::voucherButtons()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    auto *pay = child<QPushButton>(tab, "PtrPayBtn");
    auto *credit = child<QPushButton>(tab, "PtrCrdBtn");
    // Each label keeps an & mnemonic followed by its English and Arabic words.
    QCOMPARE(pay->text(), QStringLiteral("&Pay دفع له"));
    QCOMPARE(credit->text(), QStringLiteral("&Credit قبض منه"));
    // No partner: nothing asked.
    QTest::mouseClick(pay, Qt::LeftButton);
    QVERIFY(session.voucherRequests.empty());

    QVERIFY(addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1")) > 0);
    QVERIFY(addPartner(year.data(), QStringLiteral("Badr"), QStringLiteral("1")) > 0);
    tab.enterTab();
    // Pay is clicked on the last partner, then Credit on the first, so the requests arrive in that
    // order. The test expects Partners::list to order rows as the navigator does, so rows[1] is
    // the last one shown.
    QTest::mouseClick(child<QToolButton>(tab, "PtrNavLast"), Qt::LeftButton);
    QTest::mouseClick(pay, Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(tab, "PtrNavFirst"), Qt::LeftButton);
    QTest::mouseClick(credit, Qt::LeftButton);
    const std::vector<PartnerRow> rows = Partners(year.data()).list();
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(session.voucherRequests.size(), size_t(2));
    QCOMPARE(session.voucherRequests[0].kind, Vouchers::Kind::Payment);
    QCOMPARE(session.voucherRequests[0].accountId, rows[1].accountId);
    QCOMPARE(session.voucherRequests[0].about, QStringLiteral("Partner"));
    QCOMPARE(session.voucherRequests[1].kind, Vouchers::Kind::Receipt);
    QCOMPARE(session.voucherRequests[1].accountId, rows[0].accountId);
    QCOMPARE(session.voucherRequests[1].about, QStringLiteral("Partner"));
}

// pdftotext output without blanks and direction marks, Arabic presentation
// forms folded to their letters.
static QString squeeze(const QString &text)
{
    QString out;
    // NFKC folds presentation forms into plain letters. Dropping every space lets headings be
    // matched as "DateAboutAmount" however -layout spaces the columns.
    for (QChar c : text.normalized(QString::NormalizationForm_KC)) {
        const ushort u = c.unicode();
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing || (u >= 0x200E && u <= 0x200F)
            || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c;
    }
    return out;
}

void TstPartnersTab::printsTheEntries()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int adel = addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1"));
    QVERIFY(addProfit(year.data(), adel, QStringLiteral("6000")) > 0);
    QVERIFY(addProfit(year.data(), adel, QStringLiteral("1234.5")) > 0);
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    // With Preview on, the hook receives preview set to true. It only records the page
    // orientation, so nothing reaches a real printer.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QList<QPageLayout::Orientation> orientations;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool preview) {
        QVERIFY(preview);
        orientations << p.pageLayout().orientation();
    });
    QTest::mouseClick(child<QPushButton>(tab, "PrintSalaryBtn4"), Qt::LeftButton);
    // One call in portrait, and the report holds both entries.
    QCOMPARE(orientations, QList<QPageLayout::Orientation>{QPageLayout::Portrait});
    const Print::Report &report = ReportPrinting::lastReport();
    QCOMPARE(report.rows.size(), 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("profits.pdf"));
    // The report is also written to a PDF and read back through pdftotext, which must be on the
    // PATH. -layout and "-" send the text to standard output, which is awaited for up to 60000 ms.
    QVERIFY(PrintOutput::writePdf(report, pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(squeeze(text).contains(QStringLiteral("PartnesrsProfits")), qPrintable(text));
    // Amounts appear with thousands separators and two decimals, and the date is addProfit's
    // default.
    QVERIFY2(text.contains(QStringLiteral("6,000.00")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1,234.50")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("01/03/2026")), qPrintable(text));
    QVERIFY2(squeeze(text).contains(QStringLiteral("DateAboutAmount")), qPrintable(text));
}

void TstPartnersTab::arabicTexts()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    QVERIFY(addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1")) > 0);
    // The slot needs the Arabic translation to be loadable.
    QVERIFY(LanguageManager::instance().arabicAvailable());
    // The scope guard switches back to English even when a check ends the slot early, so later
    // slots start in English.
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    FakeSession session;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    QSignalSpy retitled(&tab, &PartnersTab::retitled);
    // The session flag and the language are switched together. processEvents lets the
    // language-change events reach the widgets before the checks.
    session.arabic = true;
    LanguageManager::instance().setLanguage(true);
    QCoreApplication::processEvents();
    QVERIFY(retitled.count() >= 1);
    QCOMPARE(PartnersTab::tabTitle(), QStringLiteral("الشركاء"));
    QCOMPARE(tab.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(child<QLabel>(tab, "PartnersLb")->text(), QStringLiteral("الشركاء والأرباح"));
    QCOMPARE(child<QLabel>(tab, "ProfitsLb")->text(), QStringLiteral("      الأرباح المستحقة"));
    QCOMPARE(child<QLabel>(tab, "PtrShareLb")->text(), QStringLiteral("الحصة"));
    QCOMPARE(child<QPushButton>(tab, "NewPtrBtn")->text(), QStringLiteral("إضافة شريك"));
    QCOMPARE(child<QPushButton>(tab, "AddProfitBtn")->text(),
             QStringLiteral("إضافة دفعة ربح مستحق"));
    QCOMPARE(child<QPushButton>(tab, "DelProfitBtn")->text(), QStringLiteral("حذف الاستحقاق"));

    QTest::mouseClick(child<QPushButton>(tab, "EditPtrBtn"), Qt::LeftButton);
    QCOMPARE(tab.partnerForm()->windowTitle(), QStringLiteral("تعديل شريك"));
    tab.partnerForm()->close();
    QTest::mouseClick(child<QPushButton>(tab, "AddProfitBtn"), Qt::LeftButton);
    QCOMPARE(tab.profitForm()->windowTitle(), QStringLiteral(" إضافة "));
    tab.profitForm()->close();

    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    // A hook that does nothing keeps the print step off any printer. The heading is then read from
    // the last report built.
    ReportPrinting::setPrinterHook([](QPrinter &, bool) {});
    QTest::mouseClick(child<QPushButton>(tab, "PrintSalaryBtn4"), Qt::LeftButton);
    QCOMPARE(ReportPrinting::lastReport().find(QStringLiteral("Heading"))->text,
             QStringLiteral("مرابح الشركاء"));

    session.arabic = false;
    // Switching back must retranslate the same widgets, not only build them in Arabic.
    LanguageManager::instance().setLanguage(false);
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(tab, "PartnersLb")->text(), QStringLiteral("Partners and Profits"));
}

void TstPartnersTab::pastYearChangesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // An account that is no partner, so the add window would have an account to offer.
    addAccount(year.data(), QStringLiteral("Zaid"));
    const int adel = addPartner(year.data(), QStringLiteral("Adel"), QStringLiteral("1"));
    QVERIFY(addProfit(year.data(), adel, QStringLiteral("10")) > 0);
    FakeSession session;
    // With changes refused, none of the five buttons opens a window.
    session.allowChange = false;
    PartnersTab tab(year.data(), session);
    tab.show();
    tab.enterTab();
    for (const char *button :
         {"NewPtrBtn", "EditPtrBtn", "AddProfitBtn", "EditProfitBtn", "DelProfitBtn"}) {
        // The queued Yes must still be waiting after the click, proving that no confirmation, such
        // as delete's question, was asked.
        MsgBox::queueAnswer(QMessageBox::Yes);
        QTest::mouseClick(child<QPushButton>(tab, button), Qt::LeftButton);
        QVERIFY2(!tab.partnerForm()->isVisible() && !tab.profitForm()->isVisible(), button);
        QCOMPARE(MsgBox::queuedAnswers(), 1);
        MsgBox::clearQueues();
    }
    // The amount input stays queued, so the division never asks. No password prompt, no new rows,
    // and the grid is unchanged.
    MsgBox::queueInput(QStringLiteral("500"));
    tab.DivideToPartnersActionExecute();
    QCOMPARE(MsgBox::queuedInputs(), 1);
    QVERIFY(session.passwordPrompts.isEmpty());
    QCOMPARE(count(year.data(), "Partners"), 1);
    QCOMPARE(count(year.data(), "Profit"), 1);
    QCOMPARE(column(child<QTableWidget>(tab, "ProfitGRD"), 2), QStringList{"10.00"});
}

// QTEST_MAIN creates the application object the widgets need. The .moc include is required because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstPartnersTab)
#include "tst_partnerstab.moc"
