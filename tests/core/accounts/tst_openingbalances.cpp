/*
 * Runs OpeningBalances against a fresh scratch year database for each engine, creating accounts
 * through AddressBook and reading the OldDept table directly to see the raw stored sign next to
 * the listed rows. Entries are built with typed text, as a window would pass them, so the parsing,
 * rounding and refusal messages are checked along with what is written. The capital and
 * opening-cash totals are checked through the shared options: after a change, dropping the
 * in-memory options and calling LoadOptions must bring the value back from the year database. A
 * write that the database refuses must leave both the table and memory at the old value.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Currency.h"
#include "core/accounts/OpeningBalances.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QSqlQuery>
#include <QtTest>

// Lets the Total enum be used as a QTest column in capitalAndOpeningCash_data.
Q_DECLARE_METATYPE(OpeningBalances::Total)

// Opening balances: numbers from 21, one balance per account, the sign of
// debit and credit, the checks of an entry, delete and the number coming
// back; the capital and the opening cash written to the year database at
// once.
class TstOpeningBalances : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    // Runs before each slot. The expected messages are the English ones, and default options start
    // the money decimals at two.
    void init()
    {
        appState().IsArabic = false;
        options().resetToDefaults();
    }

    void numbering();
    void debitAndCredit();
    void onePerAccount();
    void editKeepsNumberAndAccount();
    void refusedEntries_data();
    void refusedEntries();
    void amountsAtTheMoneyDecimals_data();
    void amountsAtTheMoneyDecimals();
    void deleteQuestionAndMissingRow();
    void capitalAndOpeningCash_data();
    void capitalAndOpeningCash();
    void failedWriteKeepsTheOldValue();

private:
    // Creates a plain account and returns the id that AddressBook assigns to it.
    static int addAccount(TDataFormSQL &data, const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(data).save(r).id;
    }
    // Builds an entry dated 01/01/2026 with the amount as typed text, where debit picks the side.
    // Its id is left at the default, so save adds a new row; edits set the id afterwards.
    static OpeningBalanceEntry entry(int account, const QString &amount, bool debit,
                                     const QString &about = QString())
    {
        OpeningBalanceEntry e;
        e.accountId = account;
        e.amountText = amount;
        e.dateText = QStringLiteral("01/01/2026");
        e.about = about;
        e.debit = debit;
        return e;
    }
    // Returns the signed amount as stored, which is negative for debit rows and positive for
    // credit rows.
    static double stored(TDataFormSQL &data, int id)
    {
        return data.scalar(QStringLiteral(R"(SELECT "Amount" FROM "OldDept" WHERE "ID" = ?)"), {id})
            .toDouble();
    }
};

void TstOpeningBalances::numbering()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const int a = addAccount(year.data(), QStringLiteral("Ahmad"));
    const int b = addAccount(year.data(), QStringLiteral("Basel"));
    const int c = addAccount(year.data(), QStringLiteral("Carim"));

    // An empty table starts numbering at 21.
    QCOMPARE(balances.nextNumber(), 21);
    const OpeningBalances::Outcome first = balances.save(entry(a, QStringLiteral("10"), true));
    QVERIFY2(first.ok, qPrintable(first.message + balances.lastError()));
    QCOMPARE(first.number, 21);
    const OpeningBalances::Outcome second = balances.save(entry(b, QStringLiteral("20"), false));
    QVERIFY2(second.ok, qPrintable(second.message + balances.lastError()));
    QCOMPARE(second.number, 22);

    // Deleting the highest number gives it out again; a lower one is not
    // renumbered.
    QVERIFY2(balances.remove(second.id).ok, qPrintable(balances.lastError()));
    // With 22 removed, the highest number left is 21, so the next save gets 22 again.
    QCOMPARE(balances.save(entry(c, QStringLiteral("30"), false)).number, 22);
    QVERIFY(balances.remove(first.id).ok);
    const std::vector<OpeningBalanceRow> left = balances.list();
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left.front().number, 22);
    // Only 22 is left, so the next save gets 23, and the freed 21 is not given out again.
    QCOMPARE(balances.save(entry(a, QStringLiteral("5"), true)).number, 23);

    // A row numbered 20 or less (written by older tools) is never listed and
    // never lowers the next number below 21.
    QVERIFY(year.data().DoSqlNEW(QStringLiteral(R"(DELETE FROM "OldDept")")));
    const int d = addAccount(year.data(), QStringLiteral("Dana"));
    QVERIFY(year.data().DoSqlNEW(
        QStringLiteral(R"(INSERT INTO "OldDept"("No1","PersonID","Amount") VALUES (5,?,7))"), {d}));
    QVERIFY(balances.list().empty());
    QCOMPARE(balances.nextNumber(), 21);
}

void TstOpeningBalances::debitAndCredit()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const int debtor = addAccount(year.data(), QStringLiteral("Debtor"));
    const int creditor = addAccount(year.data(), QStringLiteral("Creditor"));

    // Quotes, an apostrophe and a percent sign must come back unchanged from the about column.
    const QString about = QStringLiteral("from 2025's books; 100% \"old\"");
    const OpeningBalances::Outcome d =
        balances.save(entry(debtor, QStringLiteral("150"), true, about));
    QVERIFY2(d.ok, qPrintable(d.message + balances.lastError()));
    const OpeningBalances::Outcome c = balances.save(entry(creditor, QStringLiteral("80"), false));
    QVERIFY2(c.ok, qPrintable(c.message + balances.lastError()));
    // A debit of 150 is stored as -150 and a credit of 80 as +80. list splits each row back into
    // non-negative debit and credit columns.
    QCOMPARE(stored(year.data(), d.id), -150.0);
    QCOMPARE(stored(year.data(), c.id), 80.0);

    const std::vector<OpeningBalanceRow> rows = balances.list();
    QCOMPARE(rows.size(), size_t(2));
    // The rows come back as 21 and then 22.
    QCOMPARE(rows[0].number, 21);
    QCOMPARE(rows[0].accountName, QStringLiteral("Debtor"));
    QCOMPARE(rows[0].debit, 150.0);
    QCOMPARE(rows[0].credit, 0.0);
    QCOMPARE(rows[0].about, about);
    QCOMPARE(rows[0].date, QDate(2026, 1, 1));
    QCOMPARE(rows[1].accountName, QStringLiteral("Creditor"));
    QCOMPARE(rows[1].debit, 0.0);
    QCOMPARE(rows[1].credit, 80.0);
    QVERIFY(rows[1].about.isEmpty());
}

void TstOpeningBalances::onePerAccount()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const int has = addAccount(year.data(), QStringLiteral("Has"));
    const int free = addAccount(year.data(), QStringLiteral("Free"));
    QVERIFY(balances.save(entry(has, QStringLiteral("10"), true)).ok);

    // hasBalance lets a window check in advance, but save repeats the check on its own.
    QVERIFY(balances.hasBalance(has));
    QVERIFY(!balances.hasBalance(free));
    // Saving a second one anyway (another workstation was quicker) is refused.
    const OpeningBalances::Outcome again = balances.save(entry(has, QStringLiteral("12"), false));
    QVERIFY(!again.ok);
    QCOMPARE(again.message, QStringLiteral("Error, this account has an opening balance already"));
    // After the refusal, the account still has exactly one row.
    QCOMPARE(
        year.data()
            .scalar(QStringLiteral(R"(SELECT count(*) FROM "OldDept" WHERE "PersonID" = ?)"), {has})
            .toInt(),
        1);
    QVERIFY(balances.save(entry(free, QStringLiteral("12"), false)).ok);
}

void TstOpeningBalances::editKeepsNumberAndAccount()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const int a = addAccount(year.data(), QStringLiteral("A"));
    const int b = addAccount(year.data(), QStringLiteral("B"));
    QVERIFY(balances.save(entry(a, QStringLiteral("1"), true)).ok);
    const OpeningBalances::Outcome made = balances.save(entry(b, QStringLiteral("150"), true));
    QVERIFY(made.ok);

    // The edit carries account 0 together with a new side, date and about text. The saved row
    // keeps account b and number 22 but takes everything else, so an edit never moves a balance to
    // another account.
    OpeningBalanceEntry edit = entry(0, QStringLiteral("150"), false, QStringLiteral("settled"));
    edit.id = made.id;
    edit.dateText = QStringLiteral("15/2/2026");
    const OpeningBalances::Outcome out = balances.save(edit);
    QVERIFY2(out.ok, qPrintable(out.message + balances.lastError()));
    QCOMPARE(out.id, made.id);
    QCOMPARE(out.number, 22);
    OpeningBalanceRow row;
    QVERIFY(balances.balance(made.id, &row));
    QCOMPARE(row.number, 22);
    QCOMPARE(row.accountId, b);
    QCOMPARE(row.credit, 150.0);
    QCOMPARE(row.debit, 0.0);
    QCOMPARE(row.about, QStringLiteral("settled"));
    QCOMPARE(row.date, QDate(2026, 2, 15));
    // Switching the balance to credit flips the stored sign to +150.
    QCOMPARE(stored(year.data(), made.id), 150.0);
}

// Each row breaks one check while the rest stay valid, so the message shows which check fired.
// Zero and negative amounts get the positive-amount message, while amounts that do not parse, are
// empty or are too large get the amount-error message.
void TstOpeningBalances::refusedEntries_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("aboutLength");
    QTest::addColumn<QString>("message");
    const QString day = QStringLiteral("01/01/2026");
    const QString positive = QStringLiteral("Error the Amount must be positive >0");
    const QString amount = QStringLiteral("Error in Amount");
    QTest::newRow("zero") << "0" << true << day << 0 << positive;
    QTest::newRow("minus five") << "-5" << true << day << 0 << positive;
    QTest::newRow("12a") << "12a" << true << day << 0 << amount;
    QTest::newRow("empty") << "" << true << day << 0 << amount;
    // 100000000 parses and is positive, yet it is refused with the general amount error rather
    // than the sign message.
    QTest::newRow("too large") << "100000000" << true << day << 0 << amount;
    QTest::newRow("no account") << "10" << false << day << 0 << "Error, Chose Name";
    QTest::newRow("no date") << "10" << true << "31/02/2026" << 0 << "Error in Date";
    QTest::newRow("long about") << "10" << true << day << 101
                                << "Error, the About text is longer than 100 characters";
}

void TstOpeningBalances::refusedEntries()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, amount);
    QFETCH(bool, account);
    QFETCH(QString, date);
    QFETCH(int, aboutLength);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const int id = addAccount(year.data(), QStringLiteral("Someone"));
    // An account flag of false passes account 0, and aboutLength builds an about text of that many
    // characters, so 101 is one over the limit.
    OpeningBalanceEntry e = entry(account ? id : 0, amount, true, QString(aboutLength, u'x'));
    e.dateText = date;
    const OpeningBalances::Outcome out = balances.save(e);
    QVERIFY(!out.ok);
    QCOMPARE(out.message, message);
    // A refused entry writes nothing to the table.
    QCOMPARE(year.data().scalar(QStringLiteral(R"(SELECT count(*) FROM "OldDept")")).toInt(), 0);

    // A system account is never given a balance here.
    QVERIFY(!balances.save(entry(1, QStringLiteral("10"), true)).ok);
}

// Amounts are rounded half up to the decimals set by Parts before they are stored. 10.005 becomes
// 10.01 at two places and stays 10.005 at three, and 2.675, which a double holds just below its
// written value, still becomes 2.68. 0.004 rounds to 0 and is then refused as not positive.
void TstOpeningBalances::amountsAtTheMoneyDecimals_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept");
    QTest::newRow("2 decimals, half up") << 2 << "10.005" << 10.01;
    QTest::newRow("2 decimals, 2.675") << 2 << "2.675" << 2.68;
    QTest::newRow("3 decimals") << 3 << "10.005" << 10.005;
    QTest::newRow("rounds to zero") << 2 << "0.004" << 0.0;
}

void TstOpeningBalances::amountsAtTheMoneyDecimals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, parts);
    QFETCH(QString, typed);
    QFETCH(double, kept);
    // Parts is set in the shared options before the year opens, and the kept amounts show that
    // saving follows it.
    options().setText(QString::fromLatin1(CurrencyKeys::Parts), QString::number(parts));
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const int id = addAccount(year.data(), QStringLiteral("Someone"));
    const OpeningBalances::Outcome out = balances.save(entry(id, typed, true));
    // A kept value of zero marks a row that must be refused after rounding.
    if (kept == 0) {
        QVERIFY(!out.ok);
        QCOMPARE(out.message, QStringLiteral("Error the Amount must be positive >0"));
        return;
    }
    QVERIFY2(out.ok, qPrintable(out.message + balances.lastError()));
    // The entry is a debit, so the kept value is stored negative.
    QCOMPARE(stored(year.data(), out.id), -kept);
}

void TstOpeningBalances::deleteQuestionAndMissingRow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // The question puts the number and the account name on separate lines after the fixed text.
    QCOMPARE(
        OpeningBalances::deleteQuestion(21, QStringLiteral("Ahmad")),
        QStringLiteral("Are You Sure that You want to delete the Opening Balance: \n21\nAhmad"));
    OpeningBalances balances(year.data());
    // Removing an id that has no row fails and gives a message.
    const OpeningBalances::Outcome gone = balances.remove(999);
    QVERIFY(!gone.ok);
    QVERIFY(!gone.message.isEmpty());
    // An edit of a balance deleted meanwhile is refused, nothing is written.
    OpeningBalanceEntry edit = entry(0, QStringLiteral("5"), true);
    edit.id = 999;
    QVERIFY(!balances.save(edit).ok);
    QCOMPARE(year.data().scalar(QStringLiteral(R"(SELECT count(*) FROM "OldDept")")).toInt(), 0);
}

void TstOpeningBalances::capitalAndOpeningCash_data()
{
    QTest::addColumn<OpeningBalances::Total>("total");
    QTest::addColumn<QString>("key");
    QTest::newRow("capital") << OpeningBalances::Total::Capital << "OAllMoneyEd.text";
    QTest::newRow("opening cash") << OpeningBalances::Total::OpeningCash << "FirstCashED.text";
}

void TstOpeningBalances::capitalAndOpeningCash()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(OpeningBalances::Total, total);
    QFETCH(QString, key);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    // key names the options entry under which each total is kept.
    QCOMPARE(OpeningBalances::key(total), key);
    // Before any change the total shows as "0", but after a change it is shown with two decimals,
    // so 500 shows as "500.00".
    QCOMPARE(OpeningBalances::shown(total), QStringLiteral("0"));

    OpeningBalances::Outcome out = balances.change(total, QStringLiteral("500"));
    QVERIFY2(out.ok, qPrintable(out.message));
    QCOMPARE(OpeningBalances::shown(total), QStringLiteral("500.00"));

    // Negative and unreadable values are refused with different messages, and the shown value
    // stays at 500.00. Zero is accepted.
    out = balances.change(total, QStringLiteral("-1"));
    QVERIFY(!out.ok);
    QCOMPARE(out.message, QStringLiteral("The Amount must be positive"));
    out = balances.change(total, QStringLiteral("five"));
    QVERIFY(!out.ok);
    QCOMPARE(out.message, QStringLiteral("Error!"));
    QCOMPARE(OpeningBalances::shown(total), QStringLiteral("500.00"));
    QVERIFY(balances.change(total, QStringLiteral("0")).ok);
    QCOMPARE(OpeningBalances::shown(total), QStringLiteral("0.00"));
    QVERIFY(balances.change(total, QStringLiteral("1234.5")).ok);

    // No clean exit: the value is in the year database already.
    QVERIFY(year.reopen());
    options().resetToDefaults();
    // The reset drops the value from memory, so getting 1234.50 after LoadOptions proves that
    // change had already written it to the table.
    QCOMPARE(OpeningBalances::shown(total), QStringLiteral("0"));
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(OpeningBalances::shown(total), QStringLiteral("1234.50"));
}

void TstOpeningBalances::failedWriteKeepsTheOldValue()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OpeningBalances balances(year.data());
    const auto cash = OpeningBalances::Total::OpeningCash;
    QVERIFY(balances.change(cash, QStringLiteral("70")).ok);
    // Makes writes to the options table fail, so change must report an error starting with "Error
    // " and keep 70.00 in memory as well.
    QVERIFY(TestDb::refuseUpdates(year.data(), QStringLiteral("options")));
    const OpeningBalances::Outcome out = balances.change(cash, QStringLiteral("90"));
    QVERIFY(!out.ok);
    QVERIFY2(out.message.startsWith(QStringLiteral("Error ")), qPrintable(out.message));
    QCOMPARE(OpeningBalances::shown(cash), QStringLiteral("70.00"));
    QVERIFY(TestDb::acceptUpdates(year.data(), QStringLiteral("options")));
    options().resetToDefaults();
    // Once writes are allowed again, a fresh load shows that the table still holds 70.
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(OpeningBalances::shown(cash), QStringLiteral("70.00"));
}

QTEST_GUILESS_MAIN(TstOpeningBalances)
#include "tst_openingbalances.moc"
