// The keyboard layout switch: which installed layout is the English and
// which the Arabic one, the layouts by their language names, and the
// fields that switch when they are entered. The system side is a recorder.

#include "StoreFixture.h"

#include "core/shell/Options.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/StorePages.h"

#include <QLineEdit>

namespace {

// Replaces the platform layer: it reports a fixed list of layout codes and appends every group it
// is asked to lock to a list owned by the test. The test can then read which groups were locked
// and in what order.
class RecordingBackend : public KeyboardLayout::Backend
{
public:
    // The list is not owned. It belongs to the test object, which outlives every backend, because
    // cleanup hands nullptr to setBackend before it clears the list.
    RecordingBackend(QStringList codes, QList<int> *locked)
        : m_codes(std::move(codes))
        , m_locked(locked)
    { }
    QStringList layoutCodes() override { return m_codes; }
    // The lock always succeeds, so when activate returns false in these tests, no matching group
    // was found or no backend was set.
    bool lockGroup(int group) override
    {
        *m_locked << group;
        return true;
    }

private:
    QStringList m_codes;
    QList<int> *m_locked;
};

} // namespace

// KeyboardLayout keeps its backend, its requested language and the options as process-wide state.
// That is why cleanup resets all of them after every test function.
class TestKeyboardLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void groupOfTheLanguage_data();
    void groupOfTheLanguage();
    void languageOfALayout_data();
    void languageOfALayout();
    void layoutsAreListedByTheirLanguages();
    void activateLocksTheGroupFound();
    void withoutAPlatformLayerOnlyTheWishIsKept();
    void fieldsSwitchAsTheOptionsSay_data();
    void fieldsSwitchAsTheOptionsSay();

private:
    // The one list that every RecordingBackend made here writes into. Tests clear it before the
    // step whose locks they want to see.
    QList<int> m_locked;
};

void TestKeyboardLayout::initTestCase()
{
    // Set before the first test, so it is already in the environment when any window is built.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestKeyboardLayout::cleanup()
{
    KeyboardLayout::setBackend(nullptr);
    // This runs after the backend is gone, so it locks nothing and only resets the kept wish for
    // the next test.
    KeyboardLayout::activate(-1);
    m_locked.clear();
    options().resetToDefaults();
}

// Each row gives the expected group index for English and for Arabic, with -1 for none. In
// "de,ru,ara,us" English is 3 even though "de" at 0 is Latin, so a real English layout beats the
// first Latin one. Only "ara,fr", which has no English layout, falls back to the Latin "fr" at 1.
// "sy" counts as Arabic by its country.
void TestKeyboardLayout::groupOfTheLanguage_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<int>("english");
    QTest::addColumn<int>("arabic");
    QTest::newRow("us, ara") << "us,ara" << 0 << 1;
    QTest::newRow("ara first") << "ara,us" << 1 << 0;
    QTest::newRow("british and arabic") << "gb,ara" << 0 << 1;
    QTest::newRow("arabic by its country") << "us,sy" << 0 << 1;
    QTest::newRow("variants") << "ara(digits),us(intl)" << 1 << 0;
    QTest::newRow("english among others") << "de,ru,ara,us" << 3 << 2;
    QTest::newRow("no english: the first latin one") << "ara,fr" << 1 << 0;
    QTest::newRow("no arabic: nothing to switch to") << "us,fr" << 0 << -1;
    QTest::newRow("arabic only") << "ara" << -1 << 0;
    QTest::newRow("one layout") << "us" << 0 << -1;
    QTest::newRow("none") << "" << -1 << -1;
}

void TestKeyboardLayout::groupOfTheLanguage()
{
    QFETCH(QString, layouts);
    QFETCH(int, english);
    QFETCH(int, arabic);
    // Splitting an empty string gives one empty code rather than none, so the "none" row needs
    // this check.
    const QStringList codes = layouts.isEmpty() ? QStringList() : layouts.split(u',');
    QCOMPARE(KeyboardLayout::groupFor(codes, KeyboardLayout::kEnglish), english);
    QCOMPARE(KeyboardLayout::groupFor(codes, KeyboardLayout::kArabic), arabic);
}

// Country codes map to their country's language (gb to English, iq to Arabic, se to Swedish). A
// variant in parentheses is ignored, and an unknown code gives AnyLanguage.
void TestKeyboardLayout::languageOfALayout_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("us") << "us" << int(QLocale::English);
    QTest::newRow("gb") << "gb" << int(QLocale::English);
    QTest::newRow("ara") << "ara" << int(QLocale::Arabic);
    QTest::newRow("iq") << "iq" << int(QLocale::Arabic);
    QTest::newRow("de with a variant") << "de(nodeadkeys)" << int(QLocale::German);
    QTest::newRow("ir") << "ir" << int(QLocale::Persian);
    QTest::newRow("ru, a language code too") << "ru" << int(QLocale::Russian);
    QTest::newRow("se is Sweden, not Sami") << "se" << int(QLocale::Swedish);
    QTest::newRow("latam") << "latam" << int(QLocale::Spanish);
    QTest::newRow("unknown") << "zz9" << int(QLocale::AnyLanguage);
}

void TestKeyboardLayout::languageOfALayout()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QCOMPARE(int(KeyboardLayout::languageOf(code)), language);
}

void TestKeyboardLayout::layoutsAreListedByTheirLanguages()
{
    KeyboardLayout::setBackend(
        std::make_unique<RecordingBackend>(QStringList{"us", "ara", "fr", "zz9"}, &m_locked));
    // Known codes become English language names. The unknown "zz9" is listed under its own code,
    // not dropped.
    QCOMPARE(KeyboardLayout::layouts(), (QStringList{"English", "Arabic", "French", "zz9"}));

    // No more than forty.
    QStringList many;
    // Forty-five identical codes still yield kMaxLayouts entries, so duplicates are not merged
    // before the cap is applied.
    for (int i = 0; i < 45; ++i)
        many << QStringLiteral("us");
    KeyboardLayout::setBackend(std::make_unique<RecordingBackend>(many, &m_locked));
    QCOMPARE(KeyboardLayout::layouts().size(), KeyboardLayout::kMaxLayouts);
}

void TestKeyboardLayout::activateLocksTheGroupFound()
{
    KeyboardLayout::setBackend(
        std::make_unique<RecordingBackend>(QStringList{"ara", "us"}, &m_locked));
    // With "ara,us", English is group 1 and Arabic is group 0. The two calls therefore record {1,
    // 0} in call order, and requested() keeps the last wish.
    QVERIFY(KeyboardLayout::activate(KeyboardLayout::kEnglish));
    QVERIFY(KeyboardLayout::activate(KeyboardLayout::kArabic));
    QCOMPARE(m_locked, (QList<int>{1, 0}));
    QCOMPARE(KeyboardLayout::requested(), KeyboardLayout::kArabic);

    // Without an Arabic layout the keyboard stays as it is.
    KeyboardLayout::setBackend(std::make_unique<RecordingBackend>(QStringList{"us"}, &m_locked));
    m_locked.clear();
    // With only "us" there is no Arabic group: nothing is locked and activate fails, yet the wish
    // is still recorded.
    QVERIFY(!KeyboardLayout::activate(KeyboardLayout::kArabic));
    QVERIFY(m_locked.isEmpty());
    QCOMPARE(KeyboardLayout::requested(), KeyboardLayout::kArabic);
}

// No backend is set here, because cleanup removed it. The test also depends on running under the
// offscreen platform, as the first check demands.
void TestKeyboardLayout::withoutAPlatformLayerOnlyTheWishIsKept()
{
    // What the offscreen platform (or Wayland) gets by itself: nothing.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(KeyboardLayout::layouts().isEmpty());
    QVERIFY(!KeyboardLayout::activate(KeyboardLayout::kArabic));
    QCOMPARE(KeyboardLayout::requested(), KeyboardLayout::kArabic);
}

// The group column is the index expected in "ara,us": English is 1 and Arabic is 0. The code
// search follows EngCode alone and the name field follows EngSale alone. For example, englishCodes
// true with englishNames false gives Arabic (0) on the names page.
void TestKeyboardLayout::fieldsSwitchAsTheOptionsSay_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("englishCodes");
    QTest::addColumn<bool>("englishNames");
    QTest::addColumn<int>("group"); // of "ara,us"
    QTest::newRow("item search, codes in English")
        << int(StorePages::ItemCode) << "CodeFind0" << true << false << 1;
    QTest::newRow("item search, codes in Arabic")
        << int(StorePages::ItemCode) << "CodeFind0" << false << true << 0;
    QTest::newRow("name search, names in Arabic")
        << int(StorePages::Names) << "AddressEd" << true << false << 0;
    QTest::newRow("name search, names in English")
        << int(StorePages::Names) << "AddressEd" << false << true << 1;
}

void TestKeyboardLayout::fieldsSwitchAsTheOptionsSay()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(bool, englishCodes);
    QFETCH(bool, englishNames);
    QFETCH(int, group);

    StoreFixture f;
    QVERIFY(f.createYear());
    // With an item the codes page shows its item list and its search.
    QVERIFY(f.exec(QStringLiteral(R"(INSERT INTO "ItemKind" ("ItemKind") VALUES ('Tools'))")));
    QVERIFY(f.exec(QStringLiteral(
        R"(INSERT INTO "CodeTb" ("ItemCode","Description","Kind") SELECT 'A1', 'thing', min("ItemKindID") FROM "ItemKind")")));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    KeyboardLayout::setBackend(
        std::make_unique<RecordingBackend>(QStringList{"ara", "us"}, &m_locked));
    // These are set after start; wantedFor reads the current options, as the two checks below
    // confirm.
    options().setOn(QString::fromLatin1(OptKey::EngCode), englishCodes);
    options().setOn(QString::fromLatin1(OptKey::EngSale), englishNames);
    QCOMPARE(KeyboardLayout::wantedFor(KeyboardLayout::Field::Code),
             englishCodes ? KeyboardLayout::kEnglish : KeyboardLayout::kArabic);
    QCOMPARE(KeyboardLayout::wantedFor(KeyboardLayout::Field::Name),
             englishNames ? KeyboardLayout::kEnglish : KeyboardLayout::kArabic);

    w.GoTab(page);
    QCOMPARE(w.currentPage(), page);
    auto *edit = w.page(page)->findChild<QLineEdit *>(field);
    QVERIFY(edit && edit->isVisible() && edit->isEnabled());
    // Qt delivers a focus-in event only to a widget in the active window, so the window is
    // activated before the focus is moved.
    QVERIFY(f.activate());
    // Entering the page may have put the focus there already: the user
    // leaves the field and comes back.
    edit->clearFocus();
    // Cleared right before the focus change, so only locks caused by entering the field are
    // counted.
    m_locked.clear();
    edit->setFocus(Qt::TabFocusReason);
    // The switch may arrive on a later turn of the event loop, so this waits. Several locks may be
    // recorded, and only the last one decides the layout.
    QTRY_VERIFY(!m_locked.isEmpty());
    QCOMPARE(m_locked.last(), group);
}

QTEST_MAIN(TestKeyboardLayout)
#include "tst_keyboardlayout.moc"
