// The currency window: the country presets, the test line, "OK" into the
// options and on into the year database, "Cancel", and the way in from the
// options window.

#include "../shell/StoreFixture.h"

#include "core/accounts/AmountInWords.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/accounts/Money.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/TMoneyForm.h"
#include "gui/data/TOptForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Drives TMoneyForm through its child widgets, which are looked up by object name. Each test
// starts from the fixed state that init() sets up. The tests check four things: choosing a country
// fills the fields from a preset, OK writes the record into options() and a later
// SaveOptions/LoadOptions round trip through a scratch year database gives it back, Cancel
// restores the stored record, and the sample wording follows every field. The last tests reach the
// form from TOptForm, or by starting the whole program through StoreFixture, where the form
// appears only while no Arabic currency name is stored.
class TestMoneyForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void fieldsAndCaptions();
    void countryFillsThePreset_data();
    void countryFillsThePreset();
    void okStoresIntoTheOptionsAndTheNextSaveWritesThem();
    void cancelPutsTheStoredRecordBack();
    void testLineFollowsTheFields();
    void optionsWindowOpensIt();
    void shownAtStartWhileNoArabicNameIsStored_data();
    void shownAtStartWhileNoArabicNameIsStored();
    void okAtStartIsSavedAndNotAskedAgainAfterACrash();

private:
    template<class T>
    static T *field(QWidget &form, const char *name)
    {
        // Returns null with a warning rather than failing, so the caller's QVERIFY reports which
        // widget is absent.
        T *w = form.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qWarning("no %s", name);
        return w;
    }
    static void choose(TMoneyForm &form, const QString &country);
};

void TestMoneyForm::init()
{
    // Qt Test calls init() before every test function, so each test sees the same fixed date, a
    // current year of 2026 and default options. Without this, a record saved by one test would be
    // loaded by the next.
    Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    appState().resetForTests();
    appState().refreshToday();
    appState().CurYear = 2026;
    options().resetToDefaults();
}

void TestMoneyForm::choose(TMoneyForm &form, const QString &country)
{
    auto *combo = field<QComboBox>(form, "CountryRB");
    QVERIFY(combo);
    // Home moves to item 0 and each Down press moves one item, so the change reaches the form as
    // keyboard input, as a user's would. The loop is bounded by count(), so an absent country
    // stops after count() presses and the QCOMPARE then fails.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != country; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), country);
}

void TestMoneyForm::fieldsAndCaptions()
{
    TMoneyForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Mony Type مواصفات العملة"));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto *combo = field<QComboBox>(form, "CountryRB");
    QVERIFY(combo);
    // Item 0 is the placeholder "Chose" and is current on opening. The UAE item text carries a
    // trailing space, which the data rows repeat so that choose() can match it exactly.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Chose"));
    QCOMPARE(combo->itemText(1), QStringLiteral("SYR"));
    QCOMPARE(combo->itemText(2), QStringLiteral("UAE "));
    QCOMPARE(combo->currentIndex(), 0);
    // All eight name edits share the same length limit, Currency::kMaxNameLength.
    for (const char *name : {"AMoneyNameEd", "EMoneyNameEd", "APartNameEd", "EPartNameEd",
                             "Money2NameEd", "Part2NameEd", "Money3NameEd", "part3NameEd"}) {
        auto *e = field<QLineEdit>(form, name);
        QVERIFY2(e, name);
        QCOMPARE(e->maxLength(), Currency::kMaxNameLength);
    }
    QCOMPARE(field<QRadioButton>(form, "PartsRB100")->text(), QStringLiteral("100"));
    QCOMPARE(field<QRadioButton>(form, "PartsRB1000")->text(), QStringLiteral("1000"));
    QCOMPARE(field<QCheckBox>(form, "MoneyMaleChk")->text(), QStringLiteral("العملة مذكر"));
    QCOMPARE(field<QCheckBox>(form, "PartMaleChk")->text(), QStringLiteral("أجزاء العملة مذكر"));
    // an empty record: 100 parts, both masculine
    QVERIFY(field<QRadioButton>(form, "PartsRB100")->isChecked());
    QVERIFY(field<QCheckBox>(form, "MoneyMaleChk")->isChecked());
}

void TestMoneyForm::countryFillsThePreset_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<QString>("nameE");
    QTest::addColumn<bool>("male");
    // One row per preset, giving the Arabic name, the English name and whether the money is
    // masculine: SYR is not, UAE is.
    QTest::newRow("SYR") << "SYR"
                         << "ليرة"
                         << "S.POUND" << false;
    QTest::newRow("UAE") << "UAE "
                         << "درهم"
                         << "Dhs" << true;
}

void TestMoneyForm::countryFillsThePreset()
{
    QFETCH(QString, country);
    QFETCH(QString, nameA);
    QFETCH(QString, nameE);
    QFETCH(bool, male);
    // The stored record differs from both presets in Parts (3, the 1000-parts setting) and in part
    // gender. The later checks therefore show that choosing a country overwrites these fields,
    // back to 100 parts and masculine parts, while the stored record itself stays unchanged.
    Currency thousand;
    thousand.NameA = QStringLiteral("دينار");
    thousand.Parts = 3;
    thousand.PartsIsMale = false;
    CurrencyOptions::save(thousand);
    TMoneyForm form;
    choose(form, country);
    QCOMPARE(field<QLineEdit>(form, "AMoneyNameEd")->text(), nameA);
    QCOMPARE(field<QLineEdit>(form, "EMoneyNameEd")->text(), nameE);
    QCOMPARE(field<QCheckBox>(form, "MoneyMaleChk")->isChecked(), male);
    QVERIFY(field<QCheckBox>(form, "PartMaleChk")->isChecked());
    QVERIFY(field<QRadioButton>(form, "PartsRB100")->isChecked());
    // The whole record the form reports equals the preset, not just the fields checked above.
    QCOMPARE(form.currency(), *Currency::preset(country));
    // choosing "Chose" changes nothing
    choose(form, QStringLiteral("Chose"));
    QCOMPARE(form.currency(), *Currency::preset(country));
    // nothing is stored before OK
    QCOMPARE(CurrencyOptions::load(), thousand);
}

void TestMoneyForm::okStoresIntoTheOptionsAndTheNextSaveWritesThem()
{
    // A scratch SQLite year database, needed only for the SaveOptions/LoadOptions round trip at
    // the end.
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // UAE is stored first, so the SYR values that OK writes are a visible change.
    CurrencyOptions::save(Currency::presetUAE());
    TMoneyForm form;
    form.show();
    choose(form, QStringLiteral("SYR"));
    field<QLineEdit>(form, "EMoneyNameEd")->setText(QStringLiteral("S.POUND"));
    // The 1000 radio button means three fraction digits, so the expected record below is SYR with
    // Parts = 3.
    field<QRadioButton>(form, "PartsRB1000")->setChecked(true);
    // BitBtn1 is OK: the dialog must hide and report Accepted.
    QTest::mouseClick(field<QPushButton>(form, "BitBtn1"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));

    Currency expected = Currency::presetSYR();
    expected.Parts = 3;
    QCOMPARE(CurrencyOptions::load(), expected);
    // The masculine flag reaches options() as the text "False", because the SYR preset is not
    // masculine.
    QCOMPARE(options().text(QStringLiteral("money.IsMale")), QStringLiteral("False"));
    // Money::decimals() takes up the new Parts value as soon as OK is pressed, with no restart.
    QCOMPARE(Money::decimals(), 3);

    // Saving to the year database, resetting the in-memory options to defaults and loading again
    // gives the same record back. This shows the record went through the database and was not just
    // held in memory.
    QVERIFY(options().SaveOptions(year.data()).ok);
    options().resetToDefaults();
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(CurrencyOptions::load(), expected);
}

void TestMoneyForm::cancelPutsTheStoredRecordBack()
{
    CurrencyOptions::save(Currency::presetUAE());
    TMoneyForm form;
    form.show();
    choose(form, QStringLiteral("SYR"));
    field<QLineEdit>(form, "Money3NameEd")->setText(QStringLiteral("xyz"));
    // BitBtn2 is Cancel. The stored UAE record must be untouched, and the form must drop the SYR
    // edits and return to the stored record with the placeholder country current.
    QTest::mouseClick(field<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(CurrencyOptions::load(), Currency::presetUAE());
    QCOMPARE(form.currency(), Currency::presetUAE());
    QCOMPARE(field<QComboBox>(form, "CountryRB")->currentIndex(), 0);
}

void TestMoneyForm::testLineFollowsTheFields()
{
    CurrencyOptions::save(Currency::presetUAE());
    TMoneyForm form;
    auto *english = field<QLabel>(form, "SampleEnglishLbl");
    auto *arabic = field<QLabel>(form, "SampleArabicLbl");
    auto *amount = field<QLineEdit>(form, "SampleAmountEd");
    QVERIFY(english && arabic && amount);
    // These labels hold the wording for the amount already in SampleAmountEd under the stored UAE
    // record.
    QCOMPARE(english->text(),
             QStringLiteral("Only One Thousand, Two Hundred and Thirty Four Dhs And Fifty Fils"));
    QCOMPARE(arabic->text(), QStringLiteral("فقط ألف و مائتان و أربعة وثلاثون درهماً و خمسون فلساً"));

    choose(form, QStringLiteral("SYR"));
    // After SYR is chosen, the expected wording comes from AmountInWords itself, with the same
    // amount and preset, so this check follows the converter rather than fixed text.
    const AmountWords syr = AmountInWords(amount->text(), Currency::presetSYR());
    QCOMPARE(english->text(), syr.English);
    QCOMPARE(arabic->text(), syr.Arabic);
    QVERIFY(english->text().contains(QStringLiteral("S.POUND")));

    amount->setText(QStringLiteral("1"));
    QCOMPARE(english->text(), QStringLiteral("Only One S.POUND"));
    QCOMPARE(arabic->text(), QStringLiteral("فقط ليرة واحدة لا غير"));
    // the gender flag is followed at once
    QTest::mouseClick(field<QCheckBox>(form, "MoneyMaleChk"), Qt::LeftButton);
    QCOMPARE(arabic->text(), QStringLiteral("فقط ليرة واحد لا غير"));
    // three decimals keep the third digit of the fraction
    amount->setText(QStringLiteral("0.129"));
    QCOMPARE(english->text(), QStringLiteral("Only Twelve QRSH"));
    field<QRadioButton>(form, "PartsRB1000")->setChecked(true);
    QCOMPARE(english->text(), QStringLiteral("Only One Hundred and Twenty Nine QRSH"));
}

void TestMoneyForm::optionsWindowOpensIt()
{
    CurrencyOptions::save(Currency::presetSYR());
    TOptForm opt;
    opt.show();
    auto *button = field<QPushButton>(opt, "MoneyBtn");
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    // The form opens as a child of the options window and is not modal. It is loaded from the
    // stored SYR record, with the placeholder country still current.
    button->click();
    auto *form = opt.findChild<TMoneyForm *>();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(!form->isModal());
    QCOMPARE(form->currency(), Currency::presetSYR());
    QCOMPARE(field<QComboBox>(*form, "CountryRB")->currentIndex(), 0);
    // The QPointer becomes null once the form object is destroyed. QTRY_VERIFY keeps the event
    // loop running until that happens, so deletion after Cancel may be deferred.
    QPointer<TMoneyForm> guard(form);
    QTest::mouseClick(field<QPushButton>(*form, "BitBtn2"), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull()); // closed and gone
}

void TestMoneyForm::shownAtStartWhileNoArabicNameIsStored_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("unattended");
    QTest::addColumn<bool>("shown");
    // With no stored Arabic name the form opens at start, unless the message-box auto-answer
    // variable stays set, as in the unattended row.
    QTest::newRow("no name") << "" << false << true;
    QTest::newRow("a name") << "ليرة" << false << false;
    QTest::newRow("no name, unattended") << "" << true << false;
}

void TestMoneyForm::shownAtStartWhileNoArabicNameIsStored()
{
    QFETCH(QString, storedName);
    QFETCH(bool, unattended);
    QFETCH(bool, shown);
    StoreFixture f;
    QVERIFY(f.createYear());
    // The name is written straight into the options table under MONEY.NAMEA. An empty row inserts
    // no key at all.
    if (!storedName.isEmpty())
        QVERIFY(f.exec(QStringLiteral(R"(INSERT INTO "options"("OName","OValue") VALUES(?,?))"),
                       {QStringLiteral("MONEY.NAMEA"), storedName}));
    const QByteArray before = qgetenv("QARVEL_MSGBOX_AUTOANSWER");
    if (!unattended)
        qunsetenv("QARVEL_MSGBOX_AUTOANSWER");
    const bool started = f.start();
    // The variable is put back before QVERIFY can return early, so a failed start does not leave
    // it unset. If it was unset or empty before, it is set to "1".
    qputenv("QARVEL_MSGBOX_AUTOANSWER", before.isEmpty() ? QByteArray("1") : before);
    QVERIFY(started);
    TMoneyForm *form = f.window().findChild<TMoneyForm *>();
    QCOMPARE(form != nullptr && form->isVisible(), shown);
    if (shown) {
        // With nothing stored, the form offers the UAE preset, but the stored record still needs
        // setup until OK is pressed.
        QCOMPARE(form->currency(), Currency::presetUAE());
        // filled in, not stored until OK
        QVERIFY(CurrencyOptions::load().needsSetup());
        QTest::mouseClick(field<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(CurrencyOptions::load(), Currency::presetUAE());
    }
}

void TestMoneyForm::okAtStartIsSavedAndNotAskedAgainAfterACrash()
{
    StoreFixture f;
    QVERIFY(f.createYear());
    const QByteArray before = qgetenv("QARVEL_MSGBOX_AUTOANSWER");
    // An attended start, so the currency form is shown.
    qunsetenv("QARVEL_MSGBOX_AUTOANSWER");
    bool started = f.start();
    TMoneyForm *form = f.window().findChild<TMoneyForm *>();
    QVERIFY(started && form && form->isVisible());
    choose(*form, QStringLiteral("SYR"));
    QTest::mouseClick(field<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);
    // OK at start raises no message box.
    QVERIFY(MsgBox::shownTexts().isEmpty());
    // In the database at once, before any exit.
    QCOMPARE(
        f.scalar(QStringLiteral(R"(SELECT "OValue" FROM "options" WHERE "OName"='MONEY.NAMEA')"))
            .toString(),
        Currency::presetSYR().NameA);

    // A crash: the window goes without its exit work; the next start has the
    // currency and does not ask for it.
    options().resetToDefaults();
    // resetToDefaults() above clears only the in-memory options. This second start must therefore
    // read SYR back from the database and keep the form hidden.
    started = f.start();
    qputenv("QARVEL_MSGBOX_AUTOANSWER", before.isEmpty() ? QByteArray("1") : before);
    QVERIFY(started);
    form = f.window().findChild<TMoneyForm *>();
    QVERIFY(!form || !form->isVisible());
    QCOMPARE(CurrencyOptions::load(), Currency::presetSYR());
}

QTEST_MAIN(TestMoneyForm)
#include "tst_moneyform.moc"
