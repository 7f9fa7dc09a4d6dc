// Settings kept in the options table of the year database.

#include "TestDb.h"

#include "core/data/OptionsStore.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "core/shell/Password.h"

#include <QtTest>

// Every slot runs against a scratch year database of its own, after init has put the shared clock,
// app state and options back to known values.
class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs every test function once for each row added here, so each test below is repeated
    // for each engine that TestDb::addEngines adds; QARVEL_FETCH_ENGINE reads the engine of the
    // current row.
    void initTestCase_data() { TestDb::addEngines(); }
    void init();
    void keysAreNormalised();
    void missingKeyKeepsTheDefault();
    void longSecretSplitsIntoTwoRows_data();
    void longSecretSplitsIntoTwoRows();
    void onlyMainCompanyCurrentYearOwnsAppearance_data();
    void onlyMainCompanyCurrentYearOwnsAppearance();
    void unreadableTableIsReported();
    void aWindowsKeysSurviveAReopen();
    void aWindowsSaveIsAllOrNothing();
    void keysTheOpenDatabaseDoesNotKeepAreNamed_data();
    void keysTheOpenDatabaseDoesNotKeepAreNamed();
    void eachWorkstationWritesOnlyWhatItChanged_data();
    void eachWorkstationWritesOnlyWhatItChanged();
};

// QtTest calls this before each test function. The clock is pinned to a day in 2026 and CurYear is
// set to 2026, so in the ownership tests a row opening 2026 is the current year and 2025 is a past
// one. appState() and options() are shared objects, so resetting them stops one test's values from
// leaking into the next.
void TestOptions::init()
{
    Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    appState().resetForTests();
    appState().refreshToday();
    appState().CurYear = 2026;
    options().resetToDefaults();
}

void TestOptions::keysAreNormalised()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OptionsStore store(year.data());
    // Normalising trims the trailing space and uppercases the key, so both spellings reach one
    // row.
    QCOMPARE(OptionsStore::normaliseKey("OptForm.PreviewChk.checked "),
             QStringLiteral("OPTFORM.PREVIEWCHK.CHECKED"));
    QVERIFY(store.save("OptForm.PreviewChk.checked ", "True"));
    QCOMPARE(store.load("OptForm.PreviewChk.checked"), QStringLiteral("True"));
    // Spaces around the dot and mixed case still land on the same key. The count below shows that
    // this save updated the one row rather than adding a second.
    QVERIFY(store.save("optform . previewchk.CHECKED", "False"));
    QCOMPARE(year.data().scalar(R"(SELECT count(*) FROM "options")").toInt(), 1);
    QCOMPARE(store.load("OPTFORM.PREVIEWCHK.CHECKED"), QStringLiteral("False"));
    // values are text, user text included
    QVERIFY(store.save("OptForm.AutoSavePathEd.text", "d:\\o'neil\\"));
    // Backslashes and a single quote must read back exactly as they were written.
    QCOMPARE(store.load("OptForm.AutoSavePathEd.text"), QStringLiteral("d:\\o'neil\\"));
}

void TestOptions::missingKeyKeepsTheDefault()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Only Zakah gets a row. ConfPass and RowH have none, so loading leaves their in-memory values
    // alone: ConfPass keeps its default of 3, and RowH keeps the 33 set before the load.
    OptionsStore(year.data()).save(OptKey::Zakah, "False");
    options().setText(OptKey::RowH, "33"); // set by its window
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(options().isOn(OptKey::Zakah), false);
    QCOMPARE(options().number(OptKey::ConfPass), 3);
    QCOMPARE(options().number(OptKey::RowH), 33);
    // FirstBillNo defaults to 1. Once its row holds the non-number abc, firstNumber still gives 1
    // after reloading.
    QCOMPARE(options().firstNumber(OptKey::FirstBillNo), 1);
    OptionsStore(year.data()).save(OptKey::FirstBillNo, "abc");
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(options().firstNumber(OptKey::FirstBillNo), 1);
}

void TestOptions::longSecretSplitsIntoTwoRows_data()
{
    QTest::addColumn<QString>("secret");
    // The rows cover a secret longer than ten characters, exactly ten, shorter, empty, and a
    // non-Latin one longer than ten, so the split at ten is tried on both sides.
    QTest::newRow("14 characters") << "abcdefghij1234";
    QTest::newRow("10 characters") << "abcdefghij";
    QTest::newRow("short") << "pw";
    QTest::newRow("empty") << "";
    QTest::newRow("arabic") << QString::fromUtf8("كلمة سر طويلة جدا");
}

void TestOptions::longSecretSplitsIntoTwoRows()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, secret);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // SaveOptions stores the first ten characters encoded, as one row of Password::kStoredLength
    // characters, and the rest in plain text under a second key that adds 0. For abcdefghij1234
    // that is an encoded abcdefghij plus 1234; for pw it is an encoded pw plus an empty tail.
    options().setSecret(OptKey::FtpPassword, secret);
    QVERIFY(options().SaveOptions(year.data()).ok);
    OptionsStore store(year.data());
    const QString head = store.load("OptForm.ftpPEd.text");
    QCOMPARE(head.size(), Password::kStoredLength);
    QCOMPARE(Password::Decode(head), secret.left(10));
    QCOMPARE(store.load("OptForm.ftpPEd.text0"), secret.mid(10));
    // Resetting before the load shows that the whole secret is rebuilt from the two rows;
    // loadSecret on the store joins them in the same way.
    options().resetToDefaults();
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(options().secret(OptKey::FtpPassword), secret);
    QCOMPARE(store.loadSecret(OptKey::FtpPassword), secret);
}

void TestOptions::onlyMainCompanyCurrentYearOwnsAppearance_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("yearOpen");
    QTest::addColumn<bool>("owns");
    // The clock from init puts today in 2026, so only the first row is the main company's current
    // year.
    QTest::newRow("main company, this year") << "DATA" << 2026 << true;
    QTest::newRow("main company, past year") << "DATA" << 2025 << false;
    QTest::newRow("branch, this year") << "DATABR" << 2026 << false;
}

void TestOptions::onlyMainCompanyCurrentYearOwnsAppearance()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, prefix);
    QFETCH(int, yearOpen);
    QFETCH(bool, owns);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OptionsStore store(year.data());
    // The table and memory hold different values for each appearance key, so the load shows which
    // side wins; FirstBillNo exists only in the table.
    store.save("CodePanel.color", "255");
    store.save("TNote.font.Name", "Noto Sans");
    store.save(OptKey::FirstBillNo, "500");
    options().setText("CodePanel.color", "16777215");
    options().setText("TNote.font.Name", "DejaVu Sans");

    appState().DataPrefix = prefix;
    appState().CurYear = yearOpen;
    QCOMPARE(Options::ownsAllFamilies(), owns);
    // When the open database does not own appearance, loading leaves the in-memory colour and font
    // untouched. FirstBillNo is read in every case.
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(options().text("CodePanel.color"),
             owns ? QStringLiteral("255") : QStringLiteral("16777215"));
    QCOMPARE(options().text("TNote.font.Name"),
             owns ? QStringLiteral("Noto Sans") : QStringLiteral("DejaVu Sans"));
    // first numbers belong to every year
    QCOMPARE(options().firstNumber(OptKey::FirstBillNo), 500);

    // saving leaves another year's appearance alone
    options().setText("CodePanel.color", "42");
    options().setText(OptKey::FirstBillNo, "600");
    // The colour 42 reaches the table only when appearance is owned; otherwise the stored 255
    // stays. The 600 is written in all three rows.
    QVERIFY(options().SaveOptions(year.data()).ok);
    QCOMPARE(store.load("CodePanel.color"), owns ? QStringLiteral("42") : QStringLiteral("255"));
    QCOMPARE(store.load(OptKey::FirstBillNo), QStringLiteral("600"));
}

void TestOptions::unreadableTableIsReported()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // With the table dropped, loading fails and reports this fixed message.
    QVERIFY(year.data().DoSqlNEW(R"(DROP TABLE "options")"));
    const Options::Result r = options().LoadOptions(year.data());
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("Error in Loading Options-Load Options"));
    options().setOn(OptKey::Preview, true); // something to write
    QVERIFY(!options().SaveOptions(year.data()).ok);
}

void TestOptions::aWindowsKeysSurviveAReopen()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    options().setOn(OptKey::Preview, true);
    options().setNumber(OptKey::ConfPass, 1);
    options().setSecret(OptKey::FtpPassword, QStringLiteral("abcdefghij1234"));
    options().setText(QStringLiteral("Other.Window.text"), QStringLiteral("not this window's"));
    // saveKeys writes only the listed keys. Other.Window.text is set in memory but not listed, and
    // Never.Set.text is listed but holds no value.
    const Options::Result r = options().saveKeys(
        year.data(),
        {OptKey::Preview, OptKey::ConfPass, OptKey::FtpPassword, QStringLiteral("Never.Set.text")});
    QVERIFY2(r.ok, qPrintable(r.message));
    // notKept names the listed keys that the open database would not store; here every listed key
    // was kept.
    QVERIFY(r.notKept.isEmpty());

    // No clean exit: the next start opens the database afresh.
    QVERIFY(year.reopen());
    // Resetting before the load means every value checked below comes from rows the save left in
    // the reopened database.
    options().resetToDefaults();
    QVERIFY(options().LoadOptions(year.data()).ok);
    QVERIFY(options().isOn(OptKey::Preview));
    QCOMPARE(options().number(OptKey::ConfPass), 1);
    QCOMPARE(options().secret(OptKey::FtpPassword), QStringLiteral("abcdefghij1234"));
    QVERIFY(!options().contains(QStringLiteral("Other.Window.text")));
    // a key nobody gave a value gets no row
    QVERIFY(!options().contains(QStringLiteral("Never.Set.text")));
}

void TestOptions::aWindowsSaveIsAllOrNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    OptionsStore store(year.data());
    QVERIFY(store.save(OptKey::Zakah, "True"));
    options().setNumber(OptKey::RowH, 31); // a new row
    options().setOn(OptKey::Zakah, false); // an update, refused
    // The options table is made to refuse updates, so the change to the existing Zakah row fails
    // while the RowH insert on its own would succeed.
    QVERIFY(TestDb::refuseUpdates(year.data(), QStringLiteral("options")));
    const Options::Result r = options().saveKeys(year.data(), {OptKey::RowH, OptKey::Zakah});
    QVERIFY(!r.ok);
    // The failure reaches the caller as ok false, with a message that starts with this fixed text.
    QVERIFY2(r.message.startsWith(QStringLiteral("The settings could not be saved: ")),
             qPrintable(r.message));
    // Updates are allowed again so that the reads and the retry below run against an ordinary
    // table.
    QVERIFY(TestDb::acceptUpdates(year.data(), QStringLiteral("options")));
    // the new row went back with the refused one
    QCOMPARE(store.load(OptKey::RowH, QStringLiteral("<missing>")), QStringLiteral("<missing>"));
    QCOMPARE(store.load(OptKey::Zakah), QStringLiteral("True"));

    // With updates allowed, the same call writes both keys, so the earlier failure came only from
    // the refused update.
    QVERIFY(options().saveKeys(year.data(), {OptKey::RowH, OptKey::Zakah}).ok);
    QCOMPARE(store.load(OptKey::RowH), QStringLiteral("31"));
    QCOMPARE(store.load(OptKey::Zakah), QStringLiteral("False"));
}

void TestOptions::keysTheOpenDatabaseDoesNotKeepAreNamed_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("yearOpen");
    // Neither row is the main company's current year, the case that owns every key family.
    QTest::newRow("main company, past year") << "DATA" << 2025;
    QTest::newRow("branch, this year") << "DATABR" << 2026;
}

void TestOptions::keysTheOpenDatabaseDoesNotKeepAreNamed()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, prefix);
    QFETCH(int, yearOpen);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    appState().DataPrefix = prefix;
    appState().CurYear = yearOpen;
    options().setText(OptKey::FirstBillNo, QStringLiteral("700"));
    options().setOn(OptKey::Preview, true);
    options().setSecret(OptKey::FtpUser, QStringLiteral("backup"));
    const Options::Result r =
        options().saveKeys(year.data(), {OptKey::FirstBillNo, OptKey::Preview, OptKey::FtpUser});
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.notKept, (QStringList{OptKey::Preview, OptKey::FtpUser}));
    OptionsStore store(year.data());
    QCOMPARE(store.load(OptKey::FirstBillNo), QStringLiteral("700"));
    QCOMPARE(store.load(OptKey::Preview, QStringLiteral("<missing>")), QStringLiteral("<missing>"));
    // The FtpUser secret gets no row under its stored key either.
    QCOMPARE(store.load(QStringLiteral("OptForm.ftpUEd.text"), QStringLiteral("<missing>")),
             QStringLiteral("<missing>"));
}

void TestOptions::eachWorkstationWritesOnlyWhatItChanged_data()
{
    QTest::addColumn<bool>("fullSave"); // at exit, or a window's keys at its OK
    QTest::newRow("full save at exit") << true;
    QTest::newRow("a window's keys") << false;
}

// Two workstations on one year: each loads the options, each changes other
// keys, both save. Neither puts the other's keys back to what it loaded.
void TestOptions::eachWorkstationWritesOnlyWhatItChanged()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, fullSave);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // Both workstations start from FirstCash 100.00 and FirstBillNo 1 in the table.
    OptionsStore(year.data()).save(OptKey::FirstCash, "100.00");
    OptionsStore(year.data()).save(OptKey::FirstBillNo, "1");
    // A second connection opened with the same parameters stands in for the other workstation, and
    // there is an Options object of its own beside the shared options().
    TDataFormSQL other;
    QVERIFY2(other.OpenDB(year.params()), qPrintable(other.lastErrorText()));

    Options &here = options();
    Options there;
    QVERIFY(here.LoadOptions(year.data()).ok);
    QVERIFY(there.LoadOptions(other).ok);

    there.setText(OptKey::FirstCash, "2500.00");
    there.setSecret(OptKey::FtpPassword, QStringLiteral("elsewhere"));
    // Each side lists all four keys, including ones it left unchanged, so being on the list does
    // not by itself cause a key to be written.
    const QStringList keys{OptKey::FirstCash, OptKey::FirstBillNo, OptKey::Preview,
                           OptKey::FtpPassword};
    QVERIFY(fullSave ? there.SaveOptions(other).ok : there.saveKeys(other, keys).ok);

    // here still holds the FirstCash 100.00 and the old password from its own load. The checks
    // below show that its save does not write them back over there's values.
    here.setText(OptKey::FirstBillNo, "300");
    here.setOn(OptKey::Preview, true);
    const Options::Result saved =
        fullSave ? here.SaveOptions(year.data()) : here.saveKeys(year.data(), keys);
    QVERIFY2(saved.ok, qPrintable(saved.message));

    OptionsStore store(year.data());
    QCOMPARE(store.load(OptKey::FirstCash), QStringLiteral("2500.00"));
    QCOMPARE(store.loadSecret(OptKey::FtpPassword), QStringLiteral("elsewhere"));
    QCOMPARE(store.load(OptKey::FirstBillNo), QStringLiteral("300"));
    QCOMPARE(store.load(OptKey::Preview), QStringLiteral("True"));

    // A key written once is not written again unless it changes again: the
    // other workstation's later change stays.
    QVERIFY(OptionsStore(other).save(OptKey::FirstBillNo, "400"));
    // here wrote FirstBillNo as 300 and has not changed it since, so this full save skips it and
    // the 400 written through the other connection stays.
    QVERIFY(here.SaveOptions(year.data()).ok);
    QCOMPARE(store.load(OptKey::FirstBillNo), QStringLiteral("400"));
}

// QTEST_GUILESS_MAIN supplies a main that uses a QCoreApplication, which is enough for tests that
// open no windows.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
