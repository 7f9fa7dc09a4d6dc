// The currency record among the options of the year database, and the money
// decimals that follow from it.

#include "TestDb.h"

#include "core/accounts/AmountInWords.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/accounts/Money.h"
#include "core/data/OptionsStore.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"

#include <QtTest>

// Lets a Currency value sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Currency)

class TestCurrencyOptions : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs every slot once per global row that addEngines adds, so each check runs against
    // each database engine.
    void initTestCase_data() { TestDb::addEngines(); }
    void init();
    void recordTravelsThroughTheOptionsTable_data();
    void recordTravelsThroughTheOptionsTable();
    void rowsUnderTheirKeys();
    void longNamesAreCutWhenStored();
    void missingRecordKeepsTheDefaults();
    void decimalsFollowParts_data();
    void decimalsFollowParts();
};

// Runs before each slot. It fixes the clock and resets the shared app state and options, so a
// currency set by one slot does not leak into the next.
void TestCurrencyOptions::init()
{
    Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    appState().resetForTests();
    appState().refreshToday();
    appState().CurYear = 2026;
    options().resetToDefaults();
}

// The rows cover both presets, a three-decimal currency with both gender flags off, and names
// containing single and double quotes with the other names left empty.
void TestCurrencyOptions::recordTravelsThroughTheOptionsTable_data()
{
    QTest::addColumn<Currency>("currency");
    QTest::newRow("UAE") << Currency::presetUAE();
    QTest::newRow("SYR") << Currency::presetSYR();
    Currency thousand = Currency::presetUAE();
    thousand.NameE = QStringLiteral("KD");
    thousand.Parts = 3;
    thousand.IsMale = false;
    thousand.PartsIsMale = false;
    QTest::newRow("1000 parts, both feminine") << thousand;
    Currency quoted;
    quoted.NameA = QStringLiteral("ريال");
    quoted.NameE = QStringLiteral("o'riyal");
    quoted.PartNameE = QStringLiteral("ha\"la");
    QTest::newRow("quotes, empty names") << quoted;
}

void TestCurrencyOptions::recordTravelsThroughTheOptionsTable()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(Currency, currency);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));

    // save and load go through the in-memory options only. SaveOptions is what writes them to the
    // year database.
    CurrencyOptions::save(currency);
    QCOMPARE(CurrencyOptions::load(), currency);
    const Options::Result saved = options().SaveOptions(year.data());
    QVERIFY2(saved.ok, qPrintable(saved.message));

    // a second start of the program on the same database
    QVERIFY2(year.reopen(), qPrintable(year.error()));
    options().resetToDefaults();
    QCOMPARE(CurrencyOptions::load(), Currency());
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(CurrencyOptions::load(), currency);
    // Money::decimals reads the same options, so it follows the loaded currency.
    QCOMPARE(Money::decimals(), currency.decimals());
}

void TestCurrencyOptions::rowsUnderTheirKeys()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    CurrencyOptions::save(Currency::presetSYR());
    QVERIFY(options().SaveOptions(year.data()).ok);

    // Reads the raw rows under their money.* keys. The flags are stored as the words False and
    // True, and Parts is stored as text.
    OptionsStore store(year.data());
    QCOMPARE(store.load(QStringLiteral("money.NameA")), QStringLiteral("ليرة"));
    QCOMPARE(store.load(QStringLiteral("money.TowName")), QStringLiteral("ليرتان"));
    QCOMPARE(store.load(QStringLiteral("money.ManyPartName")), QStringLiteral("قروش"));
    QCOMPARE(store.load(QStringLiteral("money.Parts")), QStringLiteral("2"));
    QCOMPARE(store.load(QStringLiteral("money.IsMale")), QStringLiteral("False"));
    QCOMPARE(store.load(QStringLiteral("money.PartsIsMale")), QStringLiteral("True"));

    // rows written by hand, keys in another spelling, flags in any case
    QVERIFY(store.save(QStringLiteral("MONEY.NAMEE"), QStringLiteral("SP")));
    QVERIFY(store.save(QStringLiteral("money.ismale"), QStringLiteral("true")));
    QVERIFY(store.save(QStringLiteral("money.Parts"), QStringLiteral("3")));
    options().resetToDefaults();
    QVERIFY(options().LoadOptions(year.data()).ok);
    const Currency c = CurrencyOptions::load();
    QCOMPARE(c.NameE, QStringLiteral("SP"));
    QVERIFY(c.IsMale);
    QCOMPARE(c.Parts, 3);
    QCOMPARE(c.NameA, QStringLiteral("ليرة"));
}

void TestCurrencyOptions::longNamesAreCutWhenStored()
{
    // Names are cut to nine characters when stored, so "Emirati Dirham" comes back as "Emirati D".
    // A name that is already short is untouched.
    Currency c = Currency::presetUAE();
    c.NameE = QStringLiteral("Emirati Dirham");
    c.ManyName = QStringLiteral("دراهم إماراتية");
    CurrencyOptions::save(c);
    const Currency back = CurrencyOptions::load();
    QCOMPARE(back.NameE, QStringLiteral("Emirati D"));
    QCOMPARE(back.ManyName, QStringLiteral("دراهم إما"));
    QCOMPARE(back.NameA, c.NameA);
}

void TestCurrencyOptions::missingRecordKeepsTheDefaults()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // A database with no money rows leaves the defaults in place: two parts, both flags true, two
    // money decimals, and needsSetup reporting the record as unset.
    QVERIFY(options().LoadOptions(year.data()).ok);
    const Currency c = CurrencyOptions::load();
    QVERIFY(c.needsSetup());
    QCOMPARE(c.Parts, 2);
    QVERIFY(c.IsMale);
    QVERIFY(c.PartsIsMale);
    QCOMPARE(Money::decimals(), 2);
}

// Parts "2" gives two decimals and any other number gives three, while text that is not a number
// falls back to two. display rounds 1234.5671 to that many places with a thousands separator.
void TestCurrencyOptions::decimalsFollowParts_data()
{
    QTest::addColumn<QString>("parts");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2") << "2" << 2 << "1,234.57";
    QTest::newRow("3") << "3" << 3 << "1,234.567";
    QTest::newRow("any other number") << "5" << 3 << "1,234.567";
    QTest::newRow("not a number") << "x" << 2 << "1,234.57";
}

void TestCurrencyOptions::decimalsFollowParts()
{
    QFETCH(QString, parts);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    // Sets the raw option text without a database, since decimals are derived from the options
    // each time they are read.
    options().setText(QString::fromLatin1(CurrencyKeys::Parts), parts);
    QCOMPARE(Money::decimals(), decimals);
    QCOMPARE(CurrencyOptions::load().decimals(), decimals);
    QCOMPARE(Money::display(1234.5671, Money::decimals()), shown);
}

QTEST_GUILESS_MAIN(TestCurrencyOptions)
#include "tst_currencyoptions.moc"
