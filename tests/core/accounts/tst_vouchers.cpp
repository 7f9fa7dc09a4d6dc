/*
 * Exercises payment and receipt vouchers on a fresh ScratchYear per test row, once for each
 * database engine row that TestDb::addEngines registers. init resets the shared appState and
 * options before every row, so a row that changes the first number or the money decimals does not
 * carry into the next one. The private helpers build AccountRow and VoucherEntry values, and each
 * test drives Vouchers through save, remove, check, list and voucher, then reads the stored rows
 * back to compare them. The last test also runs three saved receipts through CashBook to check
 * that the printed rows add up to the balance.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/CashBook.h"
#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "core/shell/Years.h"

#include <QtTest>

// Registers both enums with QMetaType so QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(Vouchers::Kind)
Q_DECLARE_METATYPE(Vouchers::Filter)

// Payment and receipt vouchers: numbers from the first number without gaps,
// the checks of an entry, cash-only accounts, the printed flag, and texts
// that hold quotes and wildcards.
class TstVouchers : public QObject
{
    Q_OBJECT
private slots:
    // Global data: Qt runs every test function once for each row added here, and
    // QARVEL_FETCH_ENGINE reads that row back.
    void initTestCase_data() { TestDb::addEngines(); }
    // Runs before every row. options() and appState() are shared across rows, so both first
    // numbers go back to 1 and the money decimals go back to 2, whatever an earlier row set.
    void init()
    {
        appState().IsArabic = false;
        options().setText(QString::fromLatin1(OptKey::FirstPayNo), QStringLiteral("1"));
        options().setText(QString::fromLatin1(OptKey::FirstCreditNo), QStringLiteral("1"));
        options().setText(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"));
    }

    void numbering_data();
    void numbering();
    void refusedEntries_data();
    void refusedEntries();
    void cashOnlyAccount_data();
    void cashOnlyAccount();
    void printedFlag_data();
    void printedFlag();
    void quotesAndSearch_data();
    void quotesAndSearch();
    void amountsKeepTheMoneyDecimals_data();
    void amountsKeepTheMoneyDecimals();

private:
    // Saves the account through AddressBook and returns the saved row's id. Callers check that it
    // is above zero before using it.
    static int addAccount(TDataFormSQL &data, const QString &name, bool cashOnly = false)
    {
        AccountRow r;
        r.name = name;
        r.cashOnly = cashOnly;
        return AddressBook(data).save(r).id;
    }
    // Builds a new-voucher entry with a fixed date. debit defaults to true, which cashOnlyAccount
    // treats as asking the voucher to affect the account. Tests set number afterwards to turn a
    // save into an edit.
    static VoucherEntry entry(int account, const QString &amount, const QString &about = QString(),
                              bool debit = true)
    {
        VoucherEntry e;
        e.accountId = account;
        e.amountText = amount;
        // refusedEntries expects this date to read back as 5 March 2026 at 10:15, so the text is
        // day/month/year.
        e.dateText = QStringLiteral("05/03/2026 10:15:00");
        e.about = about;
        e.debit = debit;
        return e;
    }
    // Collects the numbers of every voucher of this kind in the order list() returns them.
    // numbering compares that order with an ascending run.
    static QList<int> numbers(const Vouchers &v)
    {
        QList<int> out;
        for (const VoucherRow &r : v.list())
            out << r.number;
        return out;
    }
    // Shared data for tests that need only the kind column: one payment row and one receipt row.
    static void addKinds()
    {
        QTest::addColumn<Vouchers::Kind>("kind");
        QTest::newRow("payment") << Vouchers::Kind::Payment;
        QTest::newRow("receipt") << Vouchers::Kind::Receipt;
    }
};

// Starting numbers other than 1 show that numbering follows the configured first number rather
// than a fixed base.
void TstVouchers::numbering_data()
{
    QTest::addColumn<Vouchers::Kind>("kind");
    QTest::addColumn<int>("first");
    QTest::newRow("payment from 1") << Vouchers::Kind::Payment << 1;
    QTest::newRow("payment from 500") << Vouchers::Kind::Payment << 500;
    QTest::newRow("receipt from 1") << Vouchers::Kind::Receipt << 1;
    QTest::newRow("receipt from 70") << Vouchers::Kind::Receipt << 70;
}

// Worked case with first = 500. Three saves give 500, 501 and 502. 501 cannot go while 502 exists.
// Removing 502 makes 502 the next number again. After removing down to 500, the next number is 500
// again, also for a new Vouchers object on the reopened database.
void TstVouchers::numbering()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(Vouchers::Kind, kind);
    QFETCH(int, first);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Vouchers vouchers(year.data(), kind);
    // Set after constructing, so that the key is this kind's own. init has already reset both
    // kinds' keys to 1.
    options().setText(vouchers.firstNumberKey(), QString::number(first));
    const int account = addAccount(year.data(), QStringLiteral("Supplier"));
    QVERIFY(account > 0);

    QCOMPARE(vouchers.nextNumber(), first);
    // Each save must take the next number with no gap: first, then first + 1, then first + 2.
    for (int i = 0; i < 3; ++i) {
        const Vouchers::Outcome out = vouchers.save(entry(account, QStringLiteral("10")));
        QVERIFY2(out.ok, qPrintable(out.message + vouchers.lastError()));
        QCOMPARE(out.number, first + i);
    }
    QCOMPARE(numbers(vouchers), (QList<int>{first, first + 1, first + 2}));

    // A number below the highest stays.
    QVERIFY(!vouchers.mayDelete(first + 1));
    // The refusal comes back in the outcome with a message, and voucher() still finds the row
    // afterwards.
    const Vouchers::Outcome refused = vouchers.remove(first + 1);
    QVERIFY(!refused.ok);
    QVERIFY(!refused.message.isEmpty());
    QVERIFY(vouchers.voucher(first + 1, nullptr));

    // The highest goes and its number comes again.
    QVERIFY(vouchers.mayDelete(first + 2));
    QVERIFY(vouchers.remove(first + 2).ok);
    QCOMPARE(vouchers.nextNumber(), first + 2);
    QCOMPARE(vouchers.save(entry(account, QStringLiteral("11"))).number, first + 2);

    // Emptied, the numbering starts again at the first number.
    for (int n = first + 2; n >= first; --n)
        QVERIFY2(vouchers.remove(n).ok, qPrintable(vouchers.lastError()));
    // The loop above had to remove from the highest number down, because mayDelete refuses any
    // number below the highest.
    QVERIFY(vouchers.list().empty());
    QCOMPARE(vouchers.nextNumber(), first);
    QCOMPARE(vouchers.save(entry(account, QStringLiteral("12"))).number, first);
    // The same after a second program start on the database.
    QVERIFY(vouchers.remove(first).ok);
    // A fresh Vouchers on the reopened database must reach the same first number, so the numbering
    // cannot rest on state kept in the earlier object.
    QVERIFY(year.reopen());
    Vouchers again(year.data(), kind);
    QCOMPARE(again.save(entry(account, QStringLiteral("13"))).number, first);
}

// Each row breaks one rule of an entry and names the exact message that both check and save must
// give. Every row is tried for both kinds.
void TstVouchers::refusedEntries_data()
{
    QTest::addColumn<bool>("withAccount");
    QTest::addColumn<int>("account"); // used when withAccount; 0 = the real one
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("aboutLength");
    QTest::addColumn<QString>("message");
    const QString d = QStringLiteral("05/03/2026 10:15:00");
    const QString positive = QStringLiteral("Error the Amount must be positive >0");
    // withAccount false sends account 0, which means no account was chosen.
    QTest::newRow("no account") << false << 0 << "10" << d << 0 << "Error, Chose Name";
    // 987654 is an id that no account in the fresh year holds.
    QTest::newRow("unknown account") << true << 987654 << "10" << d << 0 << "Error in Name";
    QTest::newRow("zero") << true << 0 << "0" << d << 0 << positive;
    QTest::newRow("negative") << true << 0 << "-5" << d << 0 << positive;
    QTest::newRow("words") << true << 0 << "ten" << d << 0 << "Error in Amount";
    QTest::newRow("empty amount") << true << 0 << "" << d << 0 << "Error in Amount";
    // Text that holds SQL is refused as an amount, the same as words, and nothing is stored.
    QTest::newRow("sql in amount")
        << true << 0 << "1); DELETE FROM \"Pay\"; --" << d << 0 << "Error in Amount";
    // 1e12 parses as a number but is still refused, so amounts have an upper bound.
    QTest::newRow("too large") << true << 0 << "1e12" << d << 0 << "Error in Amount";
    // 31/02 matches the format but names no real day, and it is refused.
    QTest::newRow("31 February") << true << 0 << "10"
                                 << "31/02/2026 10:00:00" << 0 << "Error in Date";
    QTest::newRow("no date") << true << 0 << "10"
                             << "" << 0 << "Error in Date";
    // 101 characters is one over the 100 that the message names.
    QTest::newRow("about too long")
        << true << 0 << "10" << d << 101 << "Error, the About text is longer than 100 characters";
}

// Checks that check() alone gives the same message save() returns, and that a refused new entry
// stores nothing. It also checks that a refused edit leaves the stored voucher exactly as it was.
void TstVouchers::refusedEntries()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, withAccount);
    QFETCH(int, account);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(int, aboutLength);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int real = addAccount(year.data(), QStringLiteral("Customer"));
    QVERIFY(real > 0);
    for (Vouchers::Kind kind : {Vouchers::Kind::Payment, Vouchers::Kind::Receipt}) {
        Vouchers vouchers(year.data(), kind);
        // In the data, account 0 stands for the real account. When withAccount is false, the entry
        // gets id 0.
        VoucherEntry e =
            entry(withAccount ? (account ? account : real) : 0, amount, QString(aboutLength, u'x'));
        e.dateText = date;
        QCOMPARE(vouchers.check(e), message);
        const Vouchers::Outcome out = vouchers.save(e);
        QVERIFY(!out.ok);
        QCOMPARE(out.message, message);
        QVERIFY(vouchers.list().empty());

        // An edit is held to the same checks and leaves the voucher as it was.
        const Vouchers::Outcome stored = vouchers.save(entry(real, QStringLiteral("7.5")));
        QVERIFY2(stored.ok, qPrintable(stored.message));
        e.number = stored.number;
        // The edit is not retried without an account. On an edit, account 0 keeps the voucher's
        // own account (see cashOnlyAccount), so that entry would no longer be refused.
        if (withAccount) {
            QCOMPARE(vouchers.save(e).message, message);
            VoucherRow row;
            QVERIFY(vouchers.voucher(stored.number, &row));
            // 7.5, the real account and 10:15 are the values that entry() stored, which shows that
            // the refused edit wrote nothing.
            QCOMPARE(row.amount, 7.5);
            QCOMPARE(row.accountId, real);
            QCOMPARE(row.date, QDateTime(QDate(2026, 3, 5), QTime(10, 15)));
        }
    }
}

// stored equals asked && !cashOnly: a cash-only account never keeps the debit flag, whatever the
// entry asked.
void TstVouchers::cashOnlyAccount_data()
{
    QTest::addColumn<Vouchers::Kind>("kind");
    QTest::addColumn<bool>("cashOnly");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stored");
    for (auto kind : {Vouchers::Kind::Payment, Vouchers::Kind::Receipt}) {
        const char *k = kind == Vouchers::Kind::Payment ? "payment" : "receipt";
        QTest::addRow("%s, cash-only, asked to affect", k) << kind << true << true << false;
        QTest::addRow("%s, cash-only, not asked", k) << kind << true << false << false;
        QTest::addRow("%s, account, asked to affect", k) << kind << false << true << true;
        QTest::addRow("%s, account, not asked", k) << kind << false << false << false;
    }
}

void TstVouchers::cashOnlyAccount()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(Vouchers::Kind, kind);
    QFETCH(bool, cashOnly);
    QFETCH(bool, asked);
    QFETCH(bool, stored);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int account = addAccount(year.data(), QStringLiteral("Walk-in"), cashOnly);
    // The second account has the opposite cash-only setting, so moving the voucher to it flips the
    // outcome.
    const int other = addAccount(year.data(), QStringLiteral("Other"), !cashOnly);
    Vouchers vouchers(year.data(), kind);
    QCOMPARE(vouchers.isCashOnly(account), cashOnly);

    // The entry's debit field carries the request. The stored debit is the result of the cash-only
    // rule.
    const Vouchers::Outcome out =
        vouchers.save(entry(account, QStringLiteral("25"), QStringLiteral("x"), asked));
    QVERIFY2(out.ok, qPrintable(out.message));
    VoucherRow row;
    QVERIFY(vouchers.voucher(out.number, &row));
    QCOMPARE(row.debit, stored);
    // The Debit and NoDebit filters split on the stored flag, so exactly one of the two lists
    // holds the voucher.
    QCOMPARE(vouchers.list(Vouchers::Filter::Debit).size(), size_t(stored ? 1 : 0));
    QCOMPARE(vouchers.list(Vouchers::Filter::NoDebit).size(), size_t(stored ? 0 : 1));

    // Edited, keeping its account (none chosen) or moved to the other one.
    VoucherEntry kept = entry(0, QStringLiteral("26"), QStringLiteral("x"), asked);
    // Setting number turns the save into an edit, and account 0 keeps the voucher's current
    // account.
    kept.number = out.number;
    QVERIFY(vouchers.save(kept).ok);
    QVERIFY(vouchers.voucher(out.number, &row));
    QCOMPARE(row.accountId, account);
    QCOMPARE(row.debit, stored);
    // Moving always asks to affect, so the stored flag depends only on the new account's cash-only
    // setting.
    VoucherEntry moved = entry(other, QStringLiteral("27"), QStringLiteral("x"), true);
    moved.number = out.number;
    QVERIFY(vouchers.save(moved).ok);
    QVERIFY(vouchers.voucher(out.number, &row));
    QCOMPARE(row.accountId, other);
    QCOMPARE(row.debit, cashOnly); // the other account is cash-only when this one is not
}

void TstVouchers::printedFlag_data()
{
    addKinds();
}

// New vouchers start unprinted, and markPrinted sets the flag on one number only.
void TstVouchers::printedFlag()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(Vouchers::Kind, kind);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int account = addAccount(year.data(), QStringLiteral("Landlord"));
    Vouchers vouchers(year.data(), kind);
    const int a = vouchers.save(entry(account, QStringLiteral("100"))).number;
    const int b = vouchers.save(entry(account, QStringLiteral("200"))).number;
    // Numbers rise with each save, so b is above a.
    QVERIFY(a > 0 && b > a);
    VoucherRow row;
    QVERIFY(vouchers.voucher(a, &row));
    QVERIFY(!row.printed);

    QVERIFY(vouchers.markPrinted(a));
    QVERIFY(vouchers.voucher(a, &row));
    QVERIFY(row.printed);
    QVERIFY(vouchers.voucher(b, &row));
    QVERIFY(!row.printed); // only the voucher printed
    // An edit keeps the mark; an unknown number is not reported as printed.
    VoucherEntry e = entry(account, QStringLiteral("101"));
    e.number = a;
    QVERIFY(vouchers.save(e).ok);
    QVERIFY(vouchers.voucher(a, &row));
    QVERIFY(row.printed);
    // b + 100 lies above every saved number, so no voucher has it.
    QVERIFY(!vouchers.markPrinted(b + 100));
}

// The expected abouts follow the save order of the rows in quotesAndSearch, so list() must return
// matches in that order.
void TstVouchers::quotesAndSearch_data()
{
    QTest::addColumn<Vouchers::Kind>("kind");
    QTest::addColumn<Vouchers::Filter>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("abouts");
    const auto all = Vouchers::Filter::All;
    for (auto kind : {Vouchers::Kind::Payment, Vouchers::Kind::Receipt}) {
        const char *k = kind == Vouchers::Kind::Payment ? "payment" : "receipt";
        QTest::addRow("%s all", k) << kind << all << QString() << false
                                   << QStringList{"O'Neil's \"rent\"", "rent", "50% off", "500 off",
                                                  "Rental; DROP TABLE x;--"};
        // The contained search ignores case: RENT also finds the quoted about and the one that
        // starts with Rental.
        QTest::addRow("%s rent contained", k)
            << kind << all << "RENT" << false
            << QStringList{"O'Neil's \"rent\"", "rent", "Rental; DROP TABLE x;--"};
        // An exact search finds only the about that equals rent.
        QTest::addRow("%s rent exact", k) << kind << all << "rent" << true << QStringList{"rent"};
        // d'Arcy is an account name, not an about text. The search also matches the account, so it
        // finds that account's single voucher.
        QTest::addRow("%s name with quote", k)
            << kind << all << "d'Arcy" << true << QStringList{"500 off"};
        // The % must match itself and not act as a wildcard. As a pattern, 50% would also find 500
        // off, which contains 50.
        QTest::addRow("%s percent literal", k)
            << kind << all << "50%" << false << QStringList{"50% off"};
        // Both the single and the double quote in the search text must be matched as plain
        // characters.
        QTest::addRow("%s quote in about", k)
            << kind << all << "'s \"r" << false << QStringList{"O'Neil's \"rent\""};
        // The Debit filter keeps the first, third and fifth rows, the ones saved with debit true.
        QTest::addRow("%s effect only", k)
            << kind << Vouchers::Filter::Debit << QString() << false
            << QStringList{"O'Neil's \"rent\"", "50% off", "Rental; DROP TABLE x;--"};
        // NoDebit combined with contained rent leaves only the plain rent row, because the quoted
        // one was saved with debit.
        QTest::addRow("%s no effect, rent", k)
            << kind << Vouchers::Filter::NoDebit << "rent" << false << QStringList{"rent"};
    }
}

void TstVouchers::quotesAndSearch()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(Vouchers::Kind, kind);
    QFETCH(Vouchers::Filter, filter);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(QStringList, abouts);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int plain = addAccount(year.data(), QStringLiteral("Ali"));
    const int quoted = addAccount(year.data(), QStringLiteral("d'Arcy"));
    QVERIFY(plain > 0 && quoted > 0);
    Vouchers vouchers(year.data(), kind);
    // The save order here is the order the expected lists use.
    struct
    {
        int account;
        const char *about;
        bool debit;
    } const rows[] = {{plain, "O'Neil's \"rent\"", true},
                      {plain, "rent", false},
                      {plain, "50% off", true},
                      {quoted, "500 off", false},
                      {plain, "Rental; DROP TABLE x;--", true}};
    for (const auto &r : rows) {
        const Vouchers::Outcome out = vouchers.save(
            entry(r.account, QStringLiteral("12.345"), QString::fromUtf8(r.about), r.debit));
        QVERIFY2(out.ok, qPrintable(out.message + vouchers.lastError()));
        VoucherRow back;
        QVERIFY(vouchers.voucher(out.number, &back));
        QCOMPARE(back.about, QString::fromUtf8(r.about));
        QCOMPARE(back.amount, 12.35); // kept at the money decimals
    }
    // ok reports whether the query ran, since an empty list alone would look like no match.
    bool ok = false;
    QStringList found;
    for (const VoucherRow &r : vouchers.list(filter, text, exact, &ok))
        found << r.about;
    QVERIFY2(ok, qPrintable(vouchers.lastError()));
    QCOMPARE(found, abouts);
}

void TstVouchers::amountsKeepTheMoneyDecimals_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored"); // 0: refused
    // At two decimals, 100.555 rounds half up to 100.56.
    QTest::newRow("2 decimals, rounded up") << 2 << "100.555" << 100.56;
    QTest::newRow("3 decimals, as typed") << 3 << "100.555" << 100.555;
    // At three decimals, 2.0005 rounds to 2.001.
    QTest::newRow("3 decimals, rounded") << 3 << "2.0005" << 2.001;
    // The amount is typed in Arabic-Indic digits and separators, and it must be read and rounded
    // like Latin digits, to 1000.56.
    QTest::newRow("Arabic-Indic digits") << 2 << QString::fromUtf8("١٬٠٠٠٫٥٥٥") << 1000.56;
    // 0.004 rounds to 0.00, which is then refused as not positive.
    QTest::newRow("rounds to nothing") << 2 << "0.004" << 0.0;
    QTest::newRow("rounds to nothing, 3 decimals") << 3 << "0.0004" << 0.0;
}

// What is stored is what prints: a statement's rows add up to its balance.
void TstVouchers::amountsKeepTheMoneyDecimals()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, parts);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    // Overrides, for this row only, the two decimals that init set.
    options().setText(QString::fromLatin1(CurrencyKeys::Parts), QString::number(parts));
    appState().CurYear = 2026;
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int customer = addAccount(year.data(), QStringLiteral("Customer"));
    Vouchers receipts(year.data(), Vouchers::Kind::Receipt);
    const Vouchers::Outcome out = receipts.save(entry(customer, typed));
    // stored 0 marks a row whose amount rounds to nothing. It must be refused as not positive and
    // leave no voucher behind.
    if (stored == 0) {
        QVERIFY(!out.ok);
        QCOMPARE(out.message, QStringLiteral("Error the Amount must be positive >0"));
        QVERIFY(receipts.list().empty());
        return;
    }
    QVERIFY2(out.ok, qPrintable(out.message + receipts.lastError()));
    VoucherRow back;
    QVERIFY(receipts.voucher(out.number, &back));
    QCOMPARE(back.amount, stored);
    // Two more: three roundings of the same half unit add up to more than one.
    for (int i = 0; i < 2; ++i)
        QVERIFY(receipts.save(entry(customer, typed)).ok);

    // Worked case at two decimals: each of the three receipts of 100.555 stores 100.56, so the
    // balance is 301.68. Adding the unrounded amounts would give 301.665, which prints as 301.67,
    // not the sum of the printed rows.
    CashBook book(year.data());
    QVERIFY2(book.fillStatements(false, 2026, QDateTime(QDate(2026, 12, 31), QTime(23, 59))),
             qPrintable(book.lastError()));
    bool ok = false;
    // An empty CashRange together with the customer id must yield exactly the three receipts.
    const std::vector<CashRow> rows = book.rows(CashRange{}, customer, &ok);
    QVERIFY2(ok, qPrintable(book.lastError()));
    QCOMPARE(int(rows.size()), 3);
    const CashTotals totals = book.totals(CashRange{}, customer, &ok);
    QVERIFY(ok);
    // Each row as printed, added up by hand, is the balance.
    double printedSum = 0;
    for (const CashRow &r : rows)
        printedSum += Money::format(r.credit - r.debit, parts).toDouble();
    QCOMPARE(Money::format(printedSum, parts), Money::format(totals.credit - totals.debit, parts));
    // abs removes the sign, so only the size of the balance is compared with three stored amounts.
    QCOMPARE(Money::format(std::abs(totals.credit - totals.debit), parts),
             Money::format(3 * stored, parts));
}

QTEST_GUILESS_MAIN(TstVouchers)
#include "tst_vouchers.moc"
