/*
 * Tests AddressBook on both engines, with each case on its own ScratchYear. System accounts 1 to 3
 * refuse save, rename and remove. An account referenced from any of ten tables cannot be removed.
 * The number of a removed newest account is given out again. Quotes, SQL punctuation and Arabic
 * text are stored and found intact. Duplicate and blank names are refused. The search matches
 * name, first telephone and kind, ignoring case and taking % literally. addName allows duplicates.
 * Texts that are too long or hold control characters are refused with a message naming the field,
 * and nothing is stored.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/shell/AppState.h"
#include "core/shell/Years.h"

#include <QtTest>

// The address book: system accounts stay out of reach, accounts in use
// stay, the number of a deleted newest account comes again, names with
// quotes and Arabic letters, and the search.
class TstAddressBook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    // Every case starts in English, so the messages compared below are the English texts.
    void init() { appState().IsArabic = false; }

    void systemAccountsUntouchable();
    void usedAccountStays_data();
    void usedAccountStays();
    void newestNumberReused();
    void specialNames();
    void duplicateAndEmptyNames();
    void search();
    void nameOnlyAccount();
    void textsHeldToTheirColumns_data();
    void textsHeldToTheirColumns();

private:
    // Sets only name, first telephone and kind, and leaves id at its default, so save adds a new
    // account rather than editing one.
    static AccountRow account(const QString &name, const QString &tel1 = QString(),
                              const QString &kind = QString())
    {
        AccountRow r;
        r.name = name;
        r.tel1 = tel1;
        r.kind = kind;
        return r;
    }
    // Keeps the order that list returns, so QStringList comparisons also check that the order is
    // alphabetical.
    static QStringList names(const std::vector<AccountRow> &rows)
    {
        QStringList out;
        for (const AccountRow &r : rows)
            out << r.name;
        return out;
    }
};

void TstAddressBook::systemAccountsUntouchable()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Puts the system accounts in place. The loop below expects ids 1 to 3 among them.
    QVERIFY(SystemAccounts::ensure(year.data(), false));
    AddressBook book(year.data());
    QVERIFY(book.save(account(QStringLiteral("Zed"))).ok);
    bool ok = false;
    const std::vector<AccountRow> rows = book.list(QString(), &ok);
    QVERIFY(ok);
    // Ids 1 to 3 must not appear even in an unfiltered list.
    for (const AccountRow &r : rows)
        QVERIFY2(r.id > 3, qPrintable(r.name));
    QVERIFY(names(rows).contains(QStringLiteral("Zed")));
    // Not even a search reaches them.
    QVERIFY(book.list(QStringLiteral("Capital")).empty());

    for (int id = 1; id <= 3; ++id) {
        AccountRow before;
        QVERIFY(book.account(id, &before));
        AccountRow changed = before;
        changed.name = QStringLiteral("Changed %1").arg(id);
        // Save, rename and remove all report failure. The name read back afterwards is unchanged,
        // so nothing was written partly.
        QVERIFY(!book.save(changed).ok);
        QVERIFY(!book.rename(id, QStringLiteral("Other %1").arg(id)).ok);
        QVERIFY(!book.remove(id).ok);
        AccountRow after;
        QVERIFY(book.account(id, &after));
        QCOMPARE(after.name, before.name);
    }
}

void TstAddressBook::usedAccountStays_data()
{
    // Each row is an insert whose only parameter is the account id, with one table for each kind
    // of reference.
    QTest::addColumn<QString>("insert");
    // Document rows also need a user, taken as the smallest UID. The writer user inserted in the
    // test makes sure that subquery finds one.
    QTest::newRow("purchase")
        << R"(INSERT INTO "InvoiceS"("CompanyID","UID") VALUES (?,(SELECT min("UID") FROM "Users")))";
    QTest::newRow("return to us")
        << R"(INSERT INTO "BToUsS"("CompanyID","UID") VALUES (?,(SELECT min("UID") FROM "Users")))";
    QTest::newRow("sale")
        << R"(INSERT INTO "Sales"("CompanyID","UID") VALUES (?,(SELECT min("UID") FROM "Users")))";
    QTest::newRow("manufacturing")
        << R"(INSERT INTO "IndTB"("CompanyID","UID") VALUES (?,(SELECT min("UID") FROM "Users")))";
    QTest::newRow("pay voucher") << R"(INSERT INTO "Pay"("PNameID","Amount","UID") VALUES (?,5,0))";
    QTest::newRow("credit voucher")
        << R"(INSERT INTO "Credit"("CNameID","Amount","UID") VALUES (?,5,0))";
    QTest::newRow("opening balance") << R"(INSERT INTO "OldDept"("PersonID") VALUES (?))";
    QTest::newRow("user") << R"(INSERT INTO "Users"("EID","UName") VALUES (?,'clerk'))";
    QTest::newRow("employee") << R"(INSERT INTO "Emps"("AccID") VALUES (?))";
    QTest::newRow("partner") << R"(INSERT INTO "Partners"("AccID") VALUES (?))";
}

void TstAddressBook::usedAccountStays()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, insert);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    // A second account is saved after this one, so the account removed below is not the newest.
    const AddressBook::Outcome added = book.save(account(QStringLiteral("Used one")));
    QVERIFY2(added.ok, qPrintable(book.lastError()));
    QVERIFY(book.save(account(QStringLiteral("Later one"))).ok);
    // Documents carry the user who wrote them.
    QVERIFY2(
        year.data().DoSqlNEW(QStringLiteral(R"(INSERT INTO "Users"("UName") VALUES ('writer'))")),
        qPrintable(year.data().lastErrorText()));
    // Binds added.id to the single placeholder of the row's insert.
    QVERIFY2(year.data().DoSqlNEW(insert, {added.id}), qPrintable(year.data().lastErrorText()));
    QVERIFY(book.isUsed(added.id));
    const AddressBook::Outcome out = book.remove(added.id);
    QVERIFY(!out.ok);
    // The refusal starts with the account's name and contains both fixed English phrases, spaces
    // included.
    QVERIFY(out.message.startsWith(QStringLiteral("Used one")));
    QVERIFY(out.message.contains(QStringLiteral("This Name/Account can not be deleted ")));
    QVERIFY(out.message.contains(
        QStringLiteral(" Invoice/Voucher is related with this name/Account ")));
    // With nullptr, account only reports whether the id still exists.
    QVERIFY(book.account(added.id, nullptr));
}

void TstAddressBook::newestNumberReused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    QVERIFY(book.save(account(QStringLiteral("First"))).ok);
    const AddressBook::Outcome newest = book.save(account(QStringLiteral("Newest")));
    QVERIFY(newest.ok);
    QVERIFY(!book.isUsed(newest.id));
    // Removal succeeds because isUsed found no reference.
    QVERIFY(book.remove(newest.id).ok);
    QVERIFY(!book.account(newest.id, nullptr));
    const AddressBook::Outcome again = book.save(account(QStringLiteral("Again")));
    QVERIFY(again.ok);
    // The freed number is given again. For example, if First got n and Newest got n+1, Again gets
    // n+1.
    QCOMPARE(again.id, newest.id);
}

void TstAddressBook::specialNames()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    const QString quoted = QStringLiteral("O'Brien's shop");
    const QString arabic = QStringLiteral("محمد عبد الله");
    AccountRow a = account(quoted, QStringLiteral("0501"), QStringLiteral("it's"));
    // Quotes, a semicolon and -- would break any statement built by pasting the text. The value
    // must come back unchanged.
    a.note = QStringLiteral("note ' \" ; --");
    a.cashOnly = true;
    const AddressBook::Outcome qa = book.save(a);
    QVERIFY2(qa.ok, qPrintable(book.lastError()));
    const AddressBook::Outcome ar = book.save(account(arabic, QString(), QStringLiteral("عميل")));
    QVERIFY2(ar.ok, qPrintable(book.lastError()));

    AccountRow back;
    QVERIFY(book.account(qa.id, &back));
    QCOMPARE(back.name, quoted);
    QCOMPARE(back.note, a.note);
    QCOMPARE(back.kind, QStringLiteral("it's"));
    QVERIFY(back.cashOnly);
    QVERIFY(book.nameExists(quoted));
    QVERIFY(book.nameExists(arabic));
    // 'b finds O'Brien's shop through its quote and a lower-case b, so the search ignores case and
    // keeps the quote literal.
    QCOMPARE(names(book.list(QStringLiteral("'b"))), QStringList{quoted});
    QCOMPARE(names(book.list(QStringLiteral("عبد"))), QStringList{arabic});
    // This Arabic word appears only in the kind of the Arabic account, so the match comes from the
    // kind column.
    QCOMPARE(names(book.list(QStringLiteral("عميل"))), QStringList{arabic});

    // Renaming keeps the number; the new name may carry quotes too.
    const AddressBook::Outcome renamed = book.rename(ar.id, QStringLiteral("أحمد 'ب'"));
    QVERIFY(renamed.ok);
    QVERIFY(book.account(ar.id, &back));
    QCOMPARE(back.name, QStringLiteral("أحمد 'ب'"));
    // Renaming onto a name another account holds is refused, just as saving a duplicate is.
    QVERIFY(!book.rename(ar.id, quoted).ok);
}

void TstAddressBook::duplicateAndEmptyNames()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    const AddressBook::Outcome first = book.save(account(QStringLiteral("Ali")));
    QVERIFY(first.ok);
    QVERIFY(!book.save(account(QStringLiteral("Ali"))).ok);
    QVERIFY(!book.nameExists(QStringLiteral("Alo")));
    // A name of spaces only counts as empty.
    const AddressBook::Outcome empty = book.save(account(QStringLiteral("  ")));
    QVERIFY(!empty.ok);
    QCOMPARE(empty.message, QStringLiteral("Error, Chose Name"));
    // Editing an account keeps its own name.
    AccountRow edit = account(QStringLiteral("Ali"), QStringLiteral("777"));
    edit.id = first.id;
    // Saving with the account's own id accepts its existing name, and no second row appears.
    QVERIFY(book.save(edit).ok);
    QCOMPARE(book.list().size(), size_t(1));
    // Renaming to the name the account already has is still refused.
    QVERIFY(!book.rename(first.id, QStringLiteral("Ali")).ok);
}

void TstAddressBook::search()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    QVERIFY(book.save(account(QStringLiteral("Shop05"))).ok);
    QVERIFY(book.save(account(QStringLiteral("Ahmad"), QStringLiteral("0505"))).ok);
    QVERIFY(book.save(account(QStringLiteral("Kinded"), QString(), QStringLiteral("K05"))).ok);
    AccountRow other = account(QStringLiteral("Other"));
    // Other carries 05 only in tel2, fax and note, so leaving it out of the result shows the
    // search skips those fields.
    other.tel2 = QStringLiteral("05");
    other.fax = QStringLiteral("05");
    other.note = QStringLiteral("05");
    QVERIFY(book.save(other).ok);
    // Searching for % must return only this account, so % is matched as a literal character, not
    // as a wildcard.
    QVERIFY(book.save(account(QStringLiteral("100% Ltd"))).ok);

    QCOMPARE(
        names(book.list(QStringLiteral("05"))),
        (QStringList{QStringLiteral("Ahmad"), QStringLiteral("Kinded"), QStringLiteral("Shop05")}));
    QCOMPARE(names(book.list(QStringLiteral("SHOP"))), QStringList{QStringLiteral("Shop05")});
    QCOMPARE(names(book.list(QStringLiteral("%"))), QStringList{QStringLiteral("100% Ltd")});
    QCOMPARE(book.list().size(), size_t(5));
}

// The users window adds an account by its name alone: a second one of the
// same name is a new account, and the id given back is the new one.
void TstAddressBook::nameOnlyAccount()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    // Unlike save, addName accepts a name that already exists and always adds a new account.
    const AddressBook::Outcome first = book.addName(QStringLiteral("Salma"));
    QVERIFY(first.ok);
    const AddressBook::Outcome second = book.addName(QStringLiteral("Salma"));
    QVERIFY(second.ok);
    QVERIFY(second.id > first.id);
    AccountRow stored;
    QVERIFY(book.account(second.id, &stored));
    QCOMPARE(stored.name, QStringLiteral("Salma"));
    QCOMPARE(names(book.list()), (QStringList{"Salma", "Salma"}));
}

void TstAddressBook::textsHeldToTheirColumns_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    // The NUL sits in the middle, so the text goes on past it.
    const QString nul = QStringLiteral("Ali") + QChar(0) + QStringLiteral("Baba");
    QTest::newRow("name of 10 000 characters")
        << "name" << QString(10000, u'n') << "The name is longer than 100 characters.";
    // One character over the name limit of 100, with a non-ASCII letter.
    QTest::newRow("name of 101 characters")
        << "name" << QString(101, QChar(0x0634)) << "The name is longer than 100 characters.";
    QTest::newRow("NUL in a name")
        << "name" << nul << "The name holds control characters (such as NUL or line breaks).";
    QTest::newRow("line break in a name")
        << "name"
        << "Ali\nBaba"
        << "The name holds control characters (such as NUL or line breaks).";
    // Each length row is one over its field's limit: 15 for telephones and fax, 10 for kind, 50
    // for address.
    QTest::newRow("telephone of 16")
        << "tel1" << QString(16, u'5') << "Tel. 1 is longer than 15 characters.";
    QTest::newRow("second telephone with NUL")
        << "tel2" << nul << "Tel. 2 holds control characters (such as NUL or line breaks).";
    QTest::newRow("fax of 16") << "fax" << QString(16, u'5')
                               << "The fax is longer than 15 characters.";
    QTest::newRow("kind of 11") << "kind" << QString(11, u'k')
                                << "The kind is longer than 10 characters.";
    QTest::newRow("address of 51")
        << "address" << QString(51, u'a') << "The address is longer than 50 characters.";
    QTest::newRow("note with NUL")
        << "note" << nul << "The note holds control characters (such as NUL or line breaks).";
}

// Every text of an account is held to its column and refused with NUL, on
// the embedded engine as on the server: new, edited, by name alone and
// renamed. Nothing is stored, nothing is cut.
void TstAddressBook::textsHeldToTheirColumns()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AddressBook book(year.data());
    // Takes a copy of the row, puts value into the field this test row names (note when no other
    // name matches) and returns the copy.
    const auto with = [&](AccountRow r) {
        QString *target = field == u"name" ? &r.name
            : field == u"tel1"             ? &r.tel1
            : field == u"tel2"             ? &r.tel2
            : field == u"fax"              ? &r.fax
            : field == u"kind"             ? &r.kind
            : field == u"address"          ? &r.address
                                           : &r.note;
        *target = value;
        return r;
    };
    const AddressBook::Outcome added = book.save(with(account(QStringLiteral("Salma"))));
    // A new account is refused with exactly the expected message, and no account is stored.
    QVERIFY(!added.ok);
    QCOMPARE(added.message, reason);
    QVERIFY(book.list().empty());

    const AddressBook::Outcome kept = book.save(account(QStringLiteral("Salma")));
    QVERIFY(kept.ok);
    AccountRow edited = with(account(QStringLiteral("Salma")));
    edited.id = kept.id;
    // The same text is refused when an existing account is edited.
    const AddressBook::Outcome refused = book.save(edited);
    QVERIFY(!refused.ok);
    QCOMPARE(refused.message, reason);
    // Only name texts also go through addName and rename, the two calls that take a name alone.
    if (field == u"name") {
        const AddressBook::Outcome byName = book.addName(value);
        QVERIFY(!byName.ok);
        QCOMPARE(byName.message, reason);
        const AddressBook::Outcome renamed = book.rename(kept.id, value);
        QVERIFY(!renamed.ok);
        QCOMPARE(renamed.message, reason);
    }
    AccountRow stored;
    QVERIFY(book.account(kept.id, &stored));
    // The kept account still has its first name and empty texts, so no refused value was stored,
    // not even a shortened one.
    QCOMPARE(stored.name, QStringLiteral("Salma"));
    QVERIFY(stored.tel1.isEmpty() && stored.tel2.isEmpty() && stored.note.isEmpty());
    QCOMPARE(book.list().size(), size_t(1));
}

// Runs without a GUI application, since only the data layer is exercised.
QTEST_GUILESS_MAIN(TstAddressBook)
#include "tst_addressbook.moc"
