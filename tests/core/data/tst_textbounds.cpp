/*
 * Checks that the writers for the diary, banks, item kinds, partners and payment vouchers refuse a
 * text holding a NUL or 10 000 characters, give a non-empty reason and add no row, and that the
 * catalogue refuses an item code that only adds an invisible character to an existing one. Every
 * test runs once per engine listed by TestDb::addEngines and works in a ScratchYear of its own, so
 * the row counts it takes before and after concern only that test.
 */
#include "TestDb.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Banks.h"
#include "core/accounts/Vouchers.h"
#include "core/items/Catalogue.h"
#include "core/payroll/Partners.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/side/Diary.h"

#include <QtTest>

// The texts people type reach the tables only within their columns and
// without NUL, on the embedded engine as on the server (which would cut a
// text at a NUL or keep it whole where the other refuses it): the diary,
// banks, item kinds, partners, vouchers and item codes that only differ by
// an invisible character.
class TstTextBounds : public QObject
{
    Q_OBJECT
private slots:
    // Engine rows added here as global data make every test run once per engine; each test reads
    // its engine with QARVEL_FETCH_ENGINE.
    void initTestCase_data() { TestDb::addEngines(); }
    void init();

    void refusedAndNothingStored_data();
    void refusedAndNothingStored();
    void invisibleCodeIsNoSecondItem();
};

void TstTextBounds::init()
{
    appState().resetForTests();
    appState().refreshToday();
    // CurYear is set to this year, and the diary entry and the voucher below are dated inside this
    // year.
    appState().CurYear = appState().ThisYear;
    appState().IsArabic = false;
}

void TstTextBounds::refusedAndNothingStored_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("table");
    // The QChar(0) stays inside the QString, so each writer gets one 12-character value: "before",
    // the NUL and "after".
    const QString nul = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    const QString long10000(10000, u'x');
    // Each path names the writer to call and the table whose row count is compared; every path
    // gets a NUL row and a long row, ten rows in all.
    const struct
    {
        const char *path;
        const char *table;
    } paths[] = {{"diary", "Diary"},
                 {"bank", "Bank"},
                 {"item kind", "ItemKind"},
                 {"partner", "Partners"},
                 {"voucher", "Pay"}};
    for (const auto &p : paths) {
        QTest::addRow("%s, NUL", p.path) << p.path << nul << p.table;
        QTest::addRow("%s, 10 000 characters", p.path) << p.path << long10000 << p.table;
    }
}

void TstTextBounds::refusedAndNothingStored()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QString, table);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &data = year.data();
    // Counts the rows of the table named in the data row; the count before and after must match,
    // so nothing may have reached the table.
    const auto rows = [&] {
        return data.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
    };
    const int before = rows();
    QString reason;
    bool stored = true;
    if (path == u"diary") {
        Diary diary(data);
        // A zero id from add counts as refused, any other id as stored.
        stored = diary.add(QDateTime(QDate(appState().ThisYear, 1, 2), QTime(10, 0)), value) != 0;
        reason = diary.lastError();
    } else if (path == u"bank") {
        Banks banks(data);
        stored = banks.insert(value) != 0;
        reason = banks.lastError();
    } else if (path == u"item kind") {
        const Catalogue::KindOutcome out = Catalogue(data).addKind(value);
        stored = out.result == Catalogue::KindResult::Added;
        reason = out.message;
    } else {
        // Partners and payment vouchers both need an existing account, so one is saved first and
        // its id is used; their other fields are filled with valid values so the note or the about
        // text is the only thing that can be refused.
        const AddressBook::Outcome account = AddressBook(data).save([] {
            AccountRow r;
            r.name = QStringLiteral("Karim");
            return r;
        }());
        QVERIFY(account.ok);
        if (path == u"partner") {
            PartnerEntry entry;
            entry.accountId = account.id;
            entry.shareText = QStringLiteral("50");
            entry.note = value;
            const Partners::Outcome out = Partners(data).savePartner(entry);
            stored = out.ok;
            reason = out.message;
        } else {
            VoucherEntry entry;
            entry.accountId = account.id;
            entry.amountText = QStringLiteral("10");
            entry.dateText = QStringLiteral("02/01/%1 10:00:00").arg(appState().ThisYear);
            entry.about = value;
            const Vouchers::Outcome out = Vouchers(data, Vouchers::Kind::Payment).save(entry);
            stored = out.ok;
            reason = out.message;
        }
    }
    QVERIFY2(!stored, qPrintable(path));
    QVERIFY2(!reason.isEmpty(), qPrintable(path));
    QCOMPARE(rows(), before);
}

// "ZW1" and "ZW1" with a zero-width space or a direction mark look the
// same: the second is refused, by the item editor as by the import.
void TstTextBounds::invisibleCodeIsNoSecondItem()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    ItemInput in;
    in.code = QStringLiteral("ZW1");
    in.kind = kind;
    QVERIFY(cat.saveItem(in).ok);
    // Zero-width space, right-to-left mark, right-to-left override, left-to-right isolate,
    // zero-width no-break space and soft hyphen, each appended to the code already saved.
    for (const char16_t ch : {u'\u200B', u'\u200F', u'\u202E', u'\u2066', u'\uFEFF', u'\u00AD'}) {
        in.code = QStringLiteral("ZW1") + QChar(ch);
        const Catalogue::SaveOutcome out = cat.saveItem(in);
        QVERIFY(!out.ok);
        QCOMPARE(out.message,
                 QStringLiteral("The item code holds invisible characters (such as "
                                "zero-width spaces or direction marks)."));
    }
    // One item in the catalogue shows that none of the six codes was stored.
    QCOMPARE(cat.itemCount(), 1);
}

QTEST_GUILESS_MAIN(TstTextBounds)
#include "tst_textbounds.moc"
