/*
 * Runs every test once per database engine that TestDb registers, each on a fresh ScratchYear, and
 * drives Partners against it. The database tests keep one order: accounts are saved through
 * AddressBook, then partners are saved on those accounts, then profit entries or divisions are
 * written. The division test calls the static Partners::divideParts without any database. It
 * compares parts as whole money units, scaled by ten to the decimals, so floating error cannot
 * hide a lost cent. The last test hands a divided profit to CashBook and checks that it appears as
 * credit on each partner's statement and balance.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/CashBook.h"
#include "core/payroll/Partners.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QtTest>

#include <cmath>

// Partners and their profit: the checks of a partner and of a profit
// entry, deleting an entry and its number coming back, dividing an amount
// over the shares so the parts add up to the whole, and the divided profit
// reaching the partners' statements.
class TstPartners : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs every test function once for each global row that addEngines adds; each database
    // test then fetches its engine from the current row.
    void initTestCase_data() { TestDb::addEngines(); }
    // Runs before every test function, so no state from an earlier test carries over.
    void init()
    {
        // The expected messages and labels below are the English ones.
        appState().IsArabic = false;
        options().resetToDefaults();
    }

    void divideParts_data();
    void divideParts();
    void partnerChecks_data();
    void partnerChecks();
    void addAndEditPartner();
    void profitChecks_data();
    void profitChecks();
    void profitEntriesAndNumbers();
    void divideOnTheBooks();
    void refusedDivisions_data();
    void refusedDivisions();
    void divisionReachesStatements();

private:
    // Returns the id that the saved row reports. A real account is needed because savePartner
    // refuses account 0, account 1 and unknown ids.
    static int addAccount(TDataFormSQL &data, const QString &name)
    {
        AccountRow r;
        r.name = name;
        return AddressBook(data).save(r).id;
    }
    // Gives 0 when savePartner refuses, so callers can check the result with > 0 instead of
    // reading the outcome.
    static int addPartner(Partners &partners, int account, const QString &share)
    {
        PartnerEntry e;
        e.accountId = account;
        e.shareText = share;
        const Partners::Outcome out = partners.savePartner(e);
        return out.ok ? out.id : 0;
    }
    // The entry is unsaved because its id keeps its default. The default date is a plain day with
    // no time.
    static ProfitEntry profitEntry(int partner, const QString &amount,
                                   const QString &date = QStringLiteral("01/03/2026"))
    {
        ProfitEntry e;
        e.partnerId = partner;
        e.amountText = amount;
        e.dateText = date;
        return e;
    }
    // Reads the table directly, without going through Partners, to show whether a save or a
    // removal really reached the database.
    static int count(TDataFormSQL &data)
    {
        return data.scalar(QStringLiteral(R"(SELECT count(*) FROM "Profit")")).toInt();
    }
};

// An empty expected list means divideParts refuses the division and returns no parts.
void TstPartners::divideParts_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("1000 over 50/30/20")
        << 1000.0 << QList<double>{50, 30, 20} << 2 << QList<double>{500, 300, 200};
    QTest::newRow("12000 over 50/30/20")
        << 12000.0 << QList<double>{50, 30, 20} << 3 << QList<double>{6000, 3600, 2400};
    // In units of 0.01, 10000 splits as 3333.33 and 6666.67. Flooring gives 3333 and 6666, and the
    // one unit left goes to the larger fraction, so the result is 33.33 and 66.67.
    QTest::newRow("100 over 1/2") << 100.0 << QList<double>{1, 2} << 2
                                  << QList<double>{33.33, 66.67};
    // a cent left over goes to one partner, never lost
    QTest::newRow("100 over thirds")
        << 100.0 << QList<double>{1, 1, 1} << 2 << QList<double>{33.34, 33.33, 33.33};
    QTest::newRow("10 over thirds, 3 decimals")
        << 10.0 << QList<double>{1, 1, 1} << 3 << QList<double>{3.334, 3.333, 3.333};
    // Sum 6, 100 units: each third share gets 16.67 and is floored to 16, the last gets 50, 98 in
    // all. The 2 units left go to the largest fractions; the three are tied, so the first two
    // partners get them.
    QTest::newRow("largest fraction first")
        << 1.0 << QList<double>{1, 1, 1, 3} << 2 << QList<double>{0.17, 0.17, 0.16, 0.5};
    // 3 units over a share sum of 0.3 split exactly as 1 and 2, so a share does not need to be
    // whole.
    QTest::newRow("fractional shares")
        << 0.03 << QList<double>{0.1, 0.2} << 2 << QList<double>{0.01, 0.02};
    // A zero share still gets a part, of 0, so the parts keep one entry per partner. 9999 units
    // split as 3333 and 6666 with nothing left over.
    QTest::newRow("a share of 0 gets nothing")
        << 99.99 << QList<double>{0, 1, 2} << 2 << QList<double>{0, 33.33, 66.66};
    // The amount is first rounded to 2 decimals: 100.004 becomes 10000 units, 5000 each.
    QTest::newRow("amount at the money decimals")
        << 100.004 << QList<double>{1, 1} << 2 << QList<double>{50, 50};
    // The refused cases follow: a share sum of 0, no partners, any negative share even when the
    // sum is 100, and an amount that rounds to 0 units or less.
    QTest::newRow("sum of shares 0") << 100.0 << QList<double>{0, 0} << 2 << QList<double>{};
    QTest::newRow("no partner") << 100.0 << QList<double>{} << 2 << QList<double>{};
    QTest::newRow("a negative share") << 100.0 << QList<double>{150, -50} << 2 << QList<double>{};
    QTest::newRow("amount 0") << 0.0 << QList<double>{1} << 2 << QList<double>{};
    QTest::newRow("amount below a cent") << 0.004 << QList<double>{1} << 2 << QList<double>{};
    QTest::newRow("negative amount") << -5.0 << QList<double>{1} << 2 << QList<double>{};
}

// Each partner row gets id 10 + i, so the id check proves that parts come back in the order the
// partners were given.
void TstPartners::divideParts()
{
    QFETCH(double, amount);
    QFETCH(QList<double>, shares);
    QFETCH(int, decimals);
    QFETCH(QList<double>, expected);

    std::vector<PartnerRow> partners;
    for (int i = 0; i < shares.size(); ++i) {
        PartnerRow p;
        p.id = 10 + i;
        p.share = shares[i];
        partners.push_back(p);
    }
    const std::vector<ProfitPart> parts = Partners::divideParts(amount, partners, decimals);
    // Refused cases pass here only if the result is empty.
    QCOMPARE(int(parts.size()), int(expected.size()));
    // For example 100 when decimals is 2, so 33.33 becomes 3333 units.
    const double scale = std::pow(10.0, decimals);
    long long total = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        QCOMPARE(parts[i].partnerId, int(10 + i));
        // Compared as rounded units, so a part such as 33.330000001 still matches 33.33.
        QCOMPARE(std::llround(parts[i].amount * scale), std::llround(expected[int(i)] * scale));
        // every part is a whole number of money units
        QCOMPARE(parts[i].amount * scale, double(std::llround(parts[i].amount * scale)));
        total += std::llround(parts[i].amount * scale);
    }
    // Only for divisions that succeed: the units must add up to the amount rounded to units, for
    // example 100.004 gives 10000.
    if (!parts.empty())
        QCOMPARE(total, std::llround(std::round(amount * scale)));
}

void TstPartners::partnerChecks_data()
{
    QTest::addColumn<int>("account"); // -1: a fresh account, -2: a partner's account
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("message");

    // Account 0, system account 1 and an unknown id all give the same message.
    QTest::newRow("no account") << 0 << "10" << QString() << "Error, Chose Name";
    QTest::newRow("system account") << 1 << "10" << QString() << "Error, Chose Name";
    QTest::newRow("missing account") << 999 << "10" << QString() << "Error, Chose Name";
    QTest::newRow("already a partner")
        << -2 << "10" << QString() << "Error, the account is a partner already";
    // The message repeats the share text as given, so an empty share leaves a trailing space.
    QTest::newRow("empty share") << -1 << "" << QString() << "Error in Share: ";
    QTest::newRow("share not a number") << -1 << "ten" << QString() << "Error in Share: ten";
    QTest::newRow("negative share") << -1 << "-5" << QString() << "Error in Share: -5";
    // A comma is not read as a decimal point.
    QTest::newRow("share with a comma") << -1 << "1,5" << QString() << "Error in Share: 1,5";
    QTest::newRow("note too long")
        << -1 << "10" << QString(101, u'n') << "Error, the Note text is longer than 100 characters";
    // The two accepted cases: a share of 0, and a share with surrounding spaces plus a note of
    // exactly 100 characters.
    QTest::newRow("share 0") << -1 << "0" << QString() << QString();
    QTest::newRow("fractional share") << -1 << " 12.5 " << QString(100, u'n') << QString();
}

void TstPartners::partnerChecks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, account);
    QFETCH(QString, share);
    QFETCH(QString, note);
    QFETCH(QString, message);
    // Each row gets its own year, so the "Taken" partner is the only one before the save.
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    const int taken = addAccount(year.data(), QStringLiteral("Taken"));
    // This partner makes the "already a partner" row possible. It also means the list holds 1
    // partner after a refusal and 2 after a success.
    QVERIFY(addPartner(partners, taken, QStringLiteral("40")) > 0);
    if (account == -1)
        account = addAccount(year.data(), QStringLiteral("Fresh"));
    else if (account == -2)
        account = taken;

    PartnerEntry e;
    e.accountId = account;
    e.shareText = share;
    e.note = note;
    const Partners::Outcome out = partners.savePartner(e);
    QCOMPARE(out.message, message);
    QCOMPARE(out.ok, message.isEmpty());
    QCOMPARE(int(partners.list().size()), message.isEmpty() ? 2 : 1);
}

void TstPartners::addAndEditPartner()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    const int a = addAccount(year.data(), QStringLiteral("Zaid"));
    const int b = addAccount(year.data(), QStringLiteral("Amer"));
    QVERIFY(!partners.isPartner(a));

    PartnerEntry e;
    e.accountId = a;
    e.shareText = QStringLiteral("62.5");
    // Quotes, a semicolon and SQL text in the note must come back unchanged from partner().
    e.note = QStringLiteral("founder's 'note'; DROP TABLE \"Partners\"");
    const Partners::Outcome added = partners.savePartner(e);
    QVERIFY2(added.ok, qPrintable(added.message + partners.lastError()));
    QVERIFY(partners.isPartner(a));
    // The second partner's id is larger than the first.
    QVERIFY(addPartner(partners, b, QStringLiteral("37.5")) > added.id);

    PartnerRow row;
    QVERIFY(partners.partner(added.id, &row));
    QCOMPARE(row.accountId, a);
    QCOMPARE(row.name, QStringLiteral("Zaid"));
    QCOMPARE(row.share, 62.5);
    QCOMPARE(row.note, e.note);

    // an edit changes share and note, never the account
    PartnerEntry edit;
    edit.id = added.id;
    edit.accountId = b;
    edit.shareText = QStringLiteral("60");
    edit.note = QStringLiteral("after");
    // The account b given here is ignored by the edit.
    QVERIFY2(partners.savePartner(edit).ok, qPrintable(partners.lastError()));
    QVERIFY(partners.partner(added.id, &row));
    QCOMPARE(row.accountId, a);
    QCOMPARE(row.share, 60.0);
    QCOMPARE(row.note, QStringLiteral("after"));
    // A refused edit leaves the share at 60, so the sum is 60 + 37.5 = 97.5.
    edit.shareText = QStringLiteral("x");
    QCOMPARE(partners.savePartner(edit).message, QStringLiteral("Error in Share: x"));
    QCOMPARE(partners.shareSum(), 97.5);

    // An id with no row is refused rather than saved as a new partner.
    edit.id = added.id + 100;
    edit.shareText = QStringLiteral("1");
    QVERIFY(!partners.savePartner(edit).ok);

    // the list joins the accounts, in partner order
    const std::vector<PartnerRow> all = partners.list();
    QCOMPARE(all.size(), size_t(2));
    QCOMPARE(all[0].name, QStringLiteral("Zaid"));
    QCOMPARE(all[1].name, QStringLiteral("Amer"));
    QCOMPARE(all[1].share, 37.5);
    // an account that is a partner is not deleted from the address book
    QVERIFY(AddressBook(year.data()).isUsed(b));
}

// "Error in Amount" covers unreadable and out-of-range text. Values that read but round to 0 or
// below get the "positive" message instead.
void TstPartners::profitChecks_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");

    const QString day = QStringLiteral("15/03/2026");
    QTest::newRow("not a number") << "abc" << day << "Error in Amount";
    QTest::newRow("empty") << "" << day << "Error in Amount";
    QTest::newRow("too large") << "1000000000" << day << "Error in Amount";
    QTest::newRow("zero") << "0" << day << "Error the Amount must be positive >0";
    QTest::newRow("negative") << "-5" << day << "Error the Amount must be positive >0";
    // 0.001 rounds to 0.00 at the money decimals, so it counts as zero rather than unreadable.
    QTest::newRow("rounds to zero") << "0.001" << day << "Error the Amount must be positive >0";
    QTest::newRow("no date") << "10"
                             << ""
                             << "Error in Date";
    // A day that does not exist is refused like a missing date.
    QTest::newRow("31 February") << "10"
                                 << "31/02/2026"
                                 << "Error in Date";
    QTest::newRow("half") << "0.5" << day << QString();
    // A date may carry a time of day.
    QTest::newRow("with a time") << "250"
                                 << "15/03/2026 10:30" << QString();
}

void TstPartners::profitChecks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(QString, message);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    // A single partner with a share of 1, enough for a profit entry to refer to.
    const int p = addPartner(partners, addAccount(year.data(), QStringLiteral("P")), "1");
    QVERIFY(p > 0);

    const Partners::Outcome out = partners.saveProfit(profitEntry(p, amount, date));
    QCOMPARE(out.message, message);
    QCOMPARE(out.ok, message.isEmpty());
    // A refused entry writes no row.
    QCOMPARE(count(year.data()), message.isEmpty() ? 1 : 0);
}

void TstPartners::profitEntriesAndNumbers()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    const int p = addPartner(partners, addAccount(year.data(), QStringLiteral("Rami")), "1");
    const int q = addPartner(partners, addAccount(year.data(), QStringLiteral("Sami")), "1");

    // The amount has three decimals and is stored rounded to 100.46. The time 09:15 is kept.
    ProfitEntry e = profitEntry(p, QStringLiteral("100.456"), QStringLiteral("05/03/2026 09:15"));
    e.about = QStringLiteral("March's share; 50% 'paid'");
    const Partners::Outcome first = partners.saveProfit(e);
    QVERIFY2(first.ok, qPrintable(first.message + partners.lastError()));
    // In a fresh year, numbers start at 1 and rise by one per entry.
    QCOMPARE(first.id, 1);
    const Partners::Outcome second = partners.saveProfit(profitEntry(q, QStringLiteral("7")));
    QCOMPARE(second.id, 2);
    const Partners::Outcome third = partners.saveProfit(profitEntry(p, QStringLiteral("8")));
    QCOMPARE(third.id, 3);

    // only the partner's own entries, at the money decimals
    std::vector<ProfitRow> rows = partners.profits(p);
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0].amount, 100.46);
    QCOMPARE(rows[0].about, e.about);
    QCOMPARE(rows[0].date, QDateTime(QDate(2026, 3, 5), QTime(9, 15)));
    QCOMPARE(rows[1].id, 3);

    // an edit keeps number and partner
    ProfitEntry edit = profitEntry(q, QStringLiteral("120"), QStringLiteral("06/03/2026"));
    edit.id = first.id;
    edit.about = QStringLiteral("changed");
    QVERIFY(partners.saveProfit(edit).ok);
    ProfitRow row;
    QVERIFY(partners.profit(first.id, &row));
    QCOMPARE(row.partnerId, p);
    QCOMPARE(row.amount, 120.0);
    QCOMPARE(row.about, QStringLiteral("changed"));
    // A date without a time is stored at midnight.
    QCOMPARE(row.date, QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
    // A refused edit leaves the stored amount at 120.
    edit.amountText = QStringLiteral("0");
    QVERIFY(!partners.saveProfit(edit).ok);
    QVERIFY(partners.profit(first.id, &row));
    QCOMPARE(row.amount, 120.0);

    // The amount is printed at the given decimals, so 120 with 2 becomes "120.00".
    QCOMPARE(
        Partners::deleteQuestion(QStringLiteral("Rami"), 120, 2),
        QStringLiteral("Are You Sure that You want to delete the Profit\nRami\nAmount: 120.00"));

    // deleting the newest entry lets the next one reuse its number
    QVERIFY2(partners.removeProfit(third.id).ok, qPrintable(partners.lastError()));
    // With entry 3 gone, the highest number left is 2, so the next entry gets 3.
    QCOMPARE(partners.saveProfit(profitEntry(p, QStringLiteral("9"))).id, 3);
    // a lower number is not given out again
    QVERIFY(partners.removeProfit(second.id).ok);
    // Entry 3 still exists, so entry 2's removal leaves the next number at 4.
    QCOMPARE(partners.saveProfit(profitEntry(q, QStringLiteral("4"))).id, 4);
    // Removing a number that is already gone fails.
    QVERIFY(!partners.removeProfit(second.id).ok);
    // Entries 1, 3 and 4 remain.
    QCOMPARE(count(year.data()), 3);
    // an entry for a partner that does not exist is refused
    QVERIFY(!partners.saveProfit(profitEntry(q + 50, QStringLiteral("4"))).ok);
}

void TstPartners::divideOnTheBooks()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    const int a = addPartner(partners, addAccount(year.data(), QStringLiteral("A")), "50");
    const int b = addPartner(partners, addAccount(year.data(), QStringLiteral("B")), "30");
    const int c = addPartner(partners, addAccount(year.data(), QStringLiteral("C")), "20");
    // Every part is stored with exactly this date and time, seconds included.
    const QDateTime now(QDate(2026, 6, 30), QTime(17, 45, 10));

    // The amount arrives as text and is divided at 2 decimals.
    const Partners::Outcome out = partners.divide(QStringLiteral("1000"), now, 2);
    QVERIFY2(out.ok, qPrintable(out.message + partners.lastError()));
    // Each part's text names the amount and the partner's share over the share sum.
    const struct
    {
        int partner;
        double amount;
        const char *text;
    } expected[] = {{a, 500, "Divide 1000 On Partners : 50/100"},
                    {b, 300, "Divide 1000 On Partners : 30/100"},
                    {c, 200, "Divide 1000 On Partners : 20/100"}};
    for (const auto &x : expected) {
        const std::vector<ProfitRow> rows = partners.profits(x.partner);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].amount, x.amount);
        QCOMPARE(rows[0].about, QString::fromLatin1(x.text));
        QCOMPARE(rows[0].date, now);
    }

    // a partner added afterwards receives nothing from it; the next
    // division counts the new shares
    const int d = addPartner(partners, addAccount(year.data(), QStringLiteral("D")), "1");
    QVERIFY(partners.profits(d).empty());
    QVERIFY(partners.divide(QStringLiteral("100"), now, 2).ok);
    QCOMPARE(partners.profits(d).size(), size_t(1));
    // 10000 units over 50/30/20/1, sum 101: 4950.50, 2970.30, 1980.20 and 99.01 floor to 4950,
    // 2970, 1980 and 99, a total of 9999. The unit left goes to A, so D gets 0.99.
    QCOMPARE(partners.profits(d)[0].amount, 0.99);
    QCOMPARE(partners.profits(d)[0].about, QStringLiteral("Divide 100 On Partners : 1/101"));
    // The LIKE pattern picks only the rows of the second division.
    const double total =
        year.data()
            .scalar(QStringLiteral(R"(SELECT sum("Amount") FROM "Profit" WHERE "About" LIKE ?)"),
                    {QStringLiteral("Divide 100 %")})
            .toDouble();
    // Compared in units, so 100.00 is 10000.
    QCOMPARE(std::llround(total * 100), 10000LL);
}

void TstPartners::refusedDivisions_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("withPartners");

    QTest::newRow("not a number") << "abc" << true;
    // An empty amount stands for a cancelled prompt and is refused like the others.
    QTest::newRow("cancelled") << "" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("negative") << "-5" << true;
    // A valid amount is still refused when there are no partners.
    QTest::newRow("no partners") << "1000" << false;
}

void TstPartners::refusedDivisions()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, amount);
    QFETCH(bool, withPartners);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    if (withPartners)
        QVERIFY(addPartner(partners, addAccount(year.data(), QStringLiteral("A")), "1") > 0);
    const Partners::Outcome out =
        partners.divide(amount, QDateTime(QDate(2026, 1, 2), QTime(8, 0)), 2);
    QVERIFY(!out.ok);
    // Every refused division gives the same message, with a trailing space.
    QCOMPARE(out.message, QStringLiteral("Error "));
    QCOMPARE(count(year.data()), 0);
}

void TstPartners::divisionReachesStatements()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Partners partners(year.data());
    const int accA = addAccount(year.data(), QStringLiteral("Partner A"));
    const int accB = addAccount(year.data(), QStringLiteral("Partner B"));
    const int accC = addAccount(year.data(), QStringLiteral("Partner C"));
    QVERIFY(addPartner(partners, accA, "50") > 0);
    QVERIFY(addPartner(partners, accB, "30") > 0);
    QVERIFY(addPartner(partners, accC, "20") > 0);
    QVERIFY(
        partners.divide(QStringLiteral("12000"), QDateTime(QDate(2026, 4, 1), QTime(9, 0)), 2).ok);

    // The CashBook reads the same year the division was written to. Its statements are filled
    // before rows or balances are read.
    CashBook book(year.data());
    QVERIFY2(book.fillStatements(false, 2026, QDateTime(QDate(2026, 12, 31), QTime(23, 0))),
             qPrintable(book.lastError()));
    const struct
    {
        int account;
        double amount;
    } expected[] = {{accA, 6000}, {accB, 3600}, {accC, 2400}};
    for (const auto &x : expected) {
        // The default range is used, and rows are taken per account.
        const std::vector<CashRow> rows = book.rows(CashRange{}, x.account);
        QCOMPARE(rows.size(), size_t(1));
        // The row kind is the English label for a partner profit.
        QCOMPARE(rows[0].kind, CashBook::kindLabel(CashKind::PartnerProfit, false));
        QVERIFY(rows[0].kind.startsWith(QStringLiteral("To Partners ")));
        // Each partner's share is a credit on their own account, with no debit.
        QCOMPARE(rows[0].credit, x.amount);
        QCOMPARE(rows[0].debit, 0.0);
    }
    // On the credit side there is one balance per partner, adding up to the divided 12000. No
    // partner appears on the debit side.
    const std::vector<BalanceRow> names = book.balances(BalanceSide::Credit, true, QString(), 2);
    QCOMPARE(names.size(), size_t(3));
    double total = 0;
    for (const BalanceRow &r : names) {
        QCOMPARE(r.debit, 0.0);
        total += r.credit;
    }
    QCOMPARE(total, 12000.0);
    QCOMPARE(book.balances(BalanceSide::Debit, true, QString(), 2).size(), size_t(0));
}

QTEST_GUILESS_MAIN(TstPartners)
#include "tst_partners.moc"
