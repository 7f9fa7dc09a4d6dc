/*
 * Tests NamesPage on a scratch SQLite year database, with accounts saved beforehand through
 * AddressBook. init() fixes English, the current year, the supervisor password "sup" and a
 * ConfPass of 0, and it empties the MsgBox queues. Each test then queues its dialog answers and
 * typed inputs before clicking the button that asks for them. Results are read three ways: from
 * the message texts MsgBox recorded, from the AddressGrd table through rowOf, and from the
 * database again through AddressBook.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/accounts/NamesPage.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// The address book page: adding through the entry window, the name check
// that keeps Save disabled, the edit behind the password, the delete of an
// account in use and of a free one, the search.
class TstNamesPage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        appState().SupervisorPassword = QStringLiteral("sup");
        // Clears the queued answers and the recorded texts. Otherwise a test could use up an
        // answer left over from an earlier one, or compare against an old message.
        MsgBox::clearQueues();
        MsgBox::clearShown();
        // ConfPass 0 lets Edit open without a password. editNeedsPassword turns it on.
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    }
    void addThroughForm();
    void editNeedsPassword();
    void deleteRefusedAndDone();
    void changeName();
    void searchFilters();
    void languageSwitchRelabelsEveryPanel();

private:
    template<class T>
    static T *child(QWidget &w, const char *name)
    {
        // Warns and returns null when absent. Most callers use the result at once, so a missing
        // widget shows up as a crash in that test.
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning("missing %s", name);
        return c;
    }
    static int rowOf(QTableWidget *grid, const QString &name)
    {
        // Scans column 0 top to bottom and returns the first row whose text matches, or -1 if none
        // does.
        for (int i = 0; i < grid->rowCount(); ++i)
            if (grid->item(i, 0)->text() == name)
                return i;
        return -1;
    }
};

void TstNamesPage::addThroughForm()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // One existing account, so the duplicate-name check below has something to match.
    QVERIFY(AddressBook(year.data()).save(AccountRow{0, QStringLiteral("Khalid")}).ok);
    NamesPage page(year.data());
    page.show();
    page.enterPage();
    auto *grid = child<QTableWidget>(page, "AddressGrd");
    QCOMPARE(grid->rowCount(), 1);
    for (const char *on :
         {"PrintNamesBtn", "ToExcelNameBtn", "NamePayBtn", "NameCrdBtn", "ChequeBtn1"})
        QVERIFY2(child<QPushButton>(page, on)->isEnabled(), on);

    QTest::mouseClick(child<QPushButton>(page, "NewNameBtn"), Qt::LeftButton);
    TNewNameForm *form = page.entryForm();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Add new Name/Account"));
    // In add mode the rename button stays hidden. Edit mode shows it.
    QVERIFY(!child<QPushButton>(*form, "ChangeNameBtn")->isVisible());
    auto *name = child<QLineEdit>(*form, "NameEd");
    auto *ok = child<QPushButton>(*form, "OkBtn");
    // The name is checked on every key. "Khalid" already exists, so OK stays disabled; one more
    // letter gives a new name and enables it.
    QTest::keyClicks(name, QStringLiteral("Khalid"));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(name, QStringLiteral("a"));
    QVERIFY(ok->isEnabled());
    // A name with an apostrophe has to survive the save and the lookup by list() below.
    name->setText(QStringLiteral("Sa'ad"));
    QTest::keyClicks(child<QLineEdit>(*form, "TelEd1"), QStringLiteral("0599"));
    QTest::keyClicks(child<QLineEdit>(*form, "KindEd"), QStringLiteral("customer"));
    child<QCheckBox>(*form, "IsCashOnlyChk")->setChecked(true);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!form->isVisible());

    const std::vector<AccountRow> rows = AddressBook(year.data()).list(QStringLiteral("Sa'ad"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows.front().tel1, QStringLiteral("0599"));
    QCOMPARE(rows.front().kind, QStringLiteral("customer"));
    QVERIFY(rows.front().cashOnly);
    // After OK the grid reloads to two rows and the page moves its current account to the new id.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(page.currentId(), rows.front().id);

    // An empty name is refused and the window stays.
    QTest::mouseClick(child<QPushButton>(page, "NewNameBtn"), Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("Error, Chose Name"));
    QTest::mouseClick(child<QPushButton>(*form, "CancelBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

void TstNamesPage::editNeedsPassword()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // The saved account's id, which the password-protected edit below changes.
    const int id = AddressBook(year.data()).save(AccountRow{0, QStringLiteral("Omar")}).id;
    QVERIFY(id > 3);
    // ConfPass 1 makes Edit ask for a password. Each queueInput call answers one prompt in
    // advance.
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 1);
    NamesPage page(year.data());
    page.show();
    page.enterPage();
    TNewNameForm *form = page.entryForm();

    MsgBox::queueInput(QStringLiteral("wrong"));
    QTest::mouseClick(child<QPushButton>(page, "EditNameBtn"), Qt::LeftButton);
    // A wrong password keeps the edit form closed.
    QVERIFY(!form->isVisible());

    // Matches the supervisor password set in init().
    MsgBox::queueInput(QStringLiteral("sup"));
    QTest::mouseClick(child<QPushButton>(page, "EditNameBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit Name/Account"));
    // In edit mode the name field is locked, so a rename can only go through ChangeNameBtn.
    QVERIFY(!child<QLineEdit>(*form, "NameEd")->isEnabled());
    QCOMPARE(child<QLineEdit>(*form, "NameEd")->text(), QStringLiteral("Omar"));
    QVERIFY(child<QPushButton>(*form, "ChangeNameBtn")->isVisible());
    QTest::keyClicks(child<QLineEdit>(*form, "NoteED"), QStringLiteral("good"));
    QTest::mouseClick(child<QPushButton>(*form, "OkBtn"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    AccountRow back;
    QVERIFY(AddressBook(year.data()).account(id, &back));
    QCOMPARE(back.note, QStringLiteral("good"));
    QCOMPARE(back.name, QStringLiteral("Omar"));
}

void TstNamesPage::deleteRefusedAndDone()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    const int used = book.save(AccountRow{0, QStringLiteral("Used")}).id;
    const int free = book.save(AccountRow{0, QStringLiteral("Free")}).id;
    // A Pay row that refers to the first account puts it in use, so its delete must be refused.
    QVERIFY(year.data().DoSqlNEW(
        QStringLiteral(R"(INSERT INTO "Pay"("PNameID","Amount","UID") VALUES (?,10,0))"), {used}));
    NamesPage page(year.data());
    page.show();
    page.enterPage();
    auto *grid = child<QTableWidget>(page, "AddressGrd");

    page.selectId(used);
    QCOMPARE(page.currentId(), used);
    // Yes answers the delete confirmation. The last two recorded texts must be that confirmation
    // followed by the refusal, and the account must stay in both the grid and the database.
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(child<QPushButton>(page, "DelNameBtn"), Qt::LeftButton);
    const QStringList shown = MsgBox::shownTexts();
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown.at(shown.size() - 2),
             QStringLiteral("Are you sure to delete the NAME:\n\r Used ?"));
    QCOMPARE(shown.last(),
             QStringLiteral("Used\n\rThis Name/Account can not be deleted \n\r"
                            " Invoice/Voucher is related with this name/Account "));
    QVERIFY(rowOf(grid, QStringLiteral("Used")) >= 0);
    QVERIFY(book.account(used, nullptr));

    // Answering No keeps a free account.
    page.selectId(free);
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(child<QPushButton>(page, "DelNameBtn"), Qt::LeftButton);
    QVERIFY(book.account(free, nullptr));
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(child<QPushButton>(page, "DelNameBtn"), Qt::LeftButton);
    QVERIFY(!book.account(free, nullptr));
    QCOMPARE(rowOf(grid, QStringLiteral("Free")), -1);
    QCOMPARE(grid->rowCount(), 1);
}

void TstNamesPage::changeName()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    const int id = book.save(AccountRow{0, QStringLiteral("Old")}).id;
    QVERIFY(book.save(AccountRow{0, QStringLiteral("Taken")}).ok);
    NamesPage page(year.data());
    page.show();
    page.enterPage();
    page.selectId(id);
    TNewNameForm *form = page.entryForm();
    // No password is asked, because init() left ConfPass at 0.
    QTest::mouseClick(child<QPushButton>(page, "EditNameBtn"), Qt::LeftButton);
    QVERIFY(form->isVisible());

    // A name that exists is refused, the window stays.
    MsgBox::queueInput(QStringLiteral("Taken"));
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(child<QPushButton>(*form, "ChangeNameBtn"), Qt::LeftButton);
    QCOMPARE(
        MsgBox::shownTexts().last(),
        QStringLiteral("Error! the new name is already exists, Changing the name is not possible"));
    QVERIFY(form->isVisible());

    // A name with quotes exercises the rename. The recorded texts are the confirmation and then
    // the completion message, after which the form closes.
    MsgBox::queueInput(QStringLiteral("New 'one'"));
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(child<QPushButton>(*form, "ChangeNameBtn"), Qt::LeftButton);
    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.at(shown.size() - 2),
             QStringLiteral("Are you sure to change the Account name From:\n\rOld\n\r"
                            "To the new Name:\n\rNew 'one'"));
    QCOMPARE(shown.last(), QStringLiteral("Changing the name process is completed"));
    QVERIFY(!form->isVisible());
    AccountRow back;
    QVERIFY(book.account(id, &back));
    QCOMPARE(back.name, QStringLiteral("New 'one'"));
    // The page's current account name follows the rename without reopening the page.
    QCOMPARE(page.currentName(), QStringLiteral("New 'one'"));
}

void TstNamesPage::searchFilters()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    // The third value given for Alpha is "0551", which appears in neither name, so the single
    // match on "055" comes from that field rather than from the name.
    QVERIFY(book.save(AccountRow{0, QStringLiteral("Alpha"), QStringLiteral("0551")}).ok);
    QVERIFY(book.save(AccountRow{0, QStringLiteral("Beta")}).ok);
    NamesPage page(year.data());
    page.show();
    auto *search = child<QLineEdit>(page, "AddressEd");
    auto *grid = child<QTableWidget>(page, "AddressGrd");
    page.enterPage();
    QCOMPARE(grid->rowCount(), 2);
    QTest::keyClicks(search, QStringLiteral("055"));
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Alpha"));
    // keyClicks appends, so the search becomes "0559". No row matches, and Delete is disabled with
    // nothing selected.
    QTest::keyClicks(search, QStringLiteral("9"));
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(!child<QPushButton>(page, "DelNameBtn")->isEnabled());
    // Entering the page empties the search.
    page.enterPage();
    QVERIFY(search->text().isEmpty());
    QCOMPARE(grid->rowCount(), 2);
}

// The page is made of several forms: a switch of the language reaches the
// captions of each, and the list keeps its current account.
void TstNamesPage::languageSwitchRelabelsEveryPanel()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    QVERIFY(book.save(AccountRow{0, QStringLiteral("Alpha")}).ok);
    QVERIFY(book.save(AccountRow{0, QStringLiteral("Beta")}).ok);
    // The switch needs Arabic to be available. The scope guard restores English when the test
    // ends, even after a failure, so the following tests start in English.
    QVERIFY(LanguageManager::instance().arabicAvailable());
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    NamesPage page(year.data());
    page.show();
    auto *grid = child<QTableWidget>(page, "AddressGrd");
    page.enterPage();
    // Down moves from the first row, Alpha, to Beta, so the test can check that the selection
    // survives each switch.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(page.currentName(), QStringLiteral("Beta"));

    // Reads six captions from several of the page's widgets, including grid header columns 0 and
    // 7, so one comparison covers each part that must be relabelled.
    const auto captions = [&page, grid] {
        return QStringList{child<QLabel>(page, "SearchLB")->text(),
                           child<QLineEdit>(page, "AddressEd")->toolTip(),
                           child<QPushButton>(page, "NewNameBtn")->text(),
                           child<QPushButton>(page, "ChequeBtn1")->text(),
                           grid->horizontalHeaderItem(0)->text(),
                           grid->horizontalHeaderItem(7)->text()};
    };
    LanguageManager::instance().setLanguage(true);
    // Lets the language-change events be delivered before the captions are read.
    QCoreApplication::processEvents();
    QCOMPARE(
        captions(),
        (QStringList{QStringLiteral("بحث"), QStringLiteral("بحث عن اسم"), QStringLiteral("إضافة"),
                     QStringLiteral("شيك"), QStringLiteral("الاسم"), QStringLiteral("نقداً فقط")}));
    QCOMPARE(page.currentName(), QStringLiteral("Beta"));
    // The switch keeps the selection, so Delete stays enabled.
    QVERIFY(child<QPushButton>(page, "DelNameBtn")->isEnabled());

    LanguageManager::instance().setLanguage(false);
    QCoreApplication::processEvents();
    QCOMPARE(captions(),
             (QStringList{QStringLiteral("Search"), QStringLiteral("Search For Name"),
                          QStringLiteral("New"), QStringLiteral("Cheque"), QStringLiteral("Name"),
                          QStringLiteral("Cash Only")}));
    QCOMPARE(page.currentName(), QStringLiteral("Beta"));
}

QTEST_MAIN(TstNamesPage)
#include "tst_namespage.moc"
