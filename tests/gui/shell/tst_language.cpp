// Switching the interface language at run time.

#include "StoreFixture.h"

#include "gui/data/TDbOptionsForm.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TLogInForm.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

// init gives every test a fresh, started fixture with a year. cleanup returns to English before
// the fixture goes, because LanguageManager is a single instance shared across tests.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arabicTranslationIsBuiltIn();
    void switchingRetranslatesAndMirrors();
    void switchingBackRestoresEnglish();
    void messagesFollowTheLanguage();
    void menuItemsSetTheLanguage();
    void chosenLanguageIsKeptAtOnce();

private:
    static void switchTo(bool arabic);
    std::unique_ptr<StoreFixture> m_f;
};

void TestLanguage::initTestCase()
{
    // Set before the first test, so it is already in the environment when any window is built.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestLanguage::init()
{
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(m_f->start());
}

void TestLanguage::cleanup()
{
    switchTo(false);
    m_f.reset();
}

void TestLanguage::switchTo(bool arabic)
{
    // Used by the tests and by cleanup alike, so each switch is fully applied before anything is
    // checked.
    LanguageManager::instance().setLanguage(arabic);
    // The change reaches the windows on the next turn of the event loop.
    QCoreApplication::processEvents();
}

void TestLanguage::arabicTranslationIsBuiltIn()
{
    QVERIFY(LanguageManager::instance().arabicAvailable());
}

void TestLanguage::switchingRetranslatesAndMirrors()
{
    // Covers the application and window direction, tab captions, menus, the login and database
    // option dialogs, and the greeting label, which is shown only in Arabic.
    TStoreForm &w = m_f->window();
    switchTo(true);
    QVERIFY(appState().IsArabic);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(w.note()->tabText(StorePages::About), QStringLiteral("حول البرنامج"));
    QCOMPARE(w.note()->tabText(StorePages::Old), QStringLiteral("الذمم القديمة"));
    QCOMPARE(w.note()->tabText(StorePages::Claim), QStringLiteral("مرتجع مزدوج"));
    QCOMPARE(w.menus().menu("ViewMenu")->title(), QStringLiteral("عرض"));
    QCOMPARE(w.menus().exitItem()->text(), QStringLiteral("خروج"));
    QCOMPARE(w.menus().shutdownItem()->text(), QStringLiteral("خروج وايقاف تشغيل وندوز"));
    // Dialogs follow too.
    QCOMPARE(w.loginForm()->findChild<QPushButton *>("AddAdminBtn")->text(),
             QStringLiteral("إضافة مدير"));
    QCOMPARE(w.loginForm()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(w.dbOptionsForm()->windowTitle(), QStringLiteral("خيارات قاعدة البيانات"));
    // The language button shows the language it is in.
    QCOMPARE(w.findChild<QPushButton *>("ArEn")->text(), QStringLiteral("Ar"));
    QVERIFY(!w.findChild<QWidget *>("GreetingLB")->isHidden());
}

void TestLanguage::switchingBackRestoresEnglish()
{
    // Going there and back checks that the English captions and left-to-right direction are set
    // again, not just left untouched.
    TStoreForm &w = m_f->window();
    switchTo(true);
    switchTo(false);
    QVERIFY(!appState().IsArabic);
    QCOMPARE(w.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w.note()->tabText(StorePages::About), QStringLiteral("&About"));
    QCOMPARE(w.menus().exitItem()->text(), QStringLiteral("Exit"));
    QCOMPARE(w.findChild<QPushButton *>("ArEn")->text(), QStringLiteral("En"));
    QVERIFY(w.findChild<QWidget *>("GreetingLB")->isHidden());
}

void TestLanguage::messagesFollowTheLanguage()
{
    TStoreForm &w = m_f->window();
    switchTo(true);
    // Earlier texts are cleared so that only this close counts. The queued No makes close() return
    // false and leaves the window open, while the question is recorded in Arabic.
    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::No);
    QVERIFY(!w.close());
    QCOMPARE(MsgBox::shownTexts(),
             QStringList{QStringLiteral("هل أنت متأكد أنك تريد الخروج من البرنامج؟ــ")});
}

void TestLanguage::menuItemsSetTheLanguage()
{
    TStoreForm &w = m_f->window();
    w.menus().arabicItem()->trigger();
    QCoreApplication::processEvents();
    QVERIFY(appState().IsArabic);
    // Triggering the Arabic item twice keeps Arabic, unlike AboutArEn, which flips the language on
    // every click.
    w.menus().arabicItem()->trigger(); // setting it again keeps it
    QCoreApplication::processEvents();
    QVERIFY(appState().IsArabic);
    QCOMPARE(w.note()->tabText(StorePages::Purchase), QStringLiteral("فواتير"));
    w.findChild<QPushButton *>("AboutArEn")->click(); // the button toggles
    QCoreApplication::processEvents();
    QVERIFY(!appState().IsArabic);
    QCOMPARE(w.note()->tabText(StorePages::Purchase), QStringLiteral("&Invoices"));
}

// The language the user picks is in the database before any clean exit.
void TestLanguage::chosenLanguageIsKeptAtOnce()
{
    TStoreForm &w = m_f->window();
    QVERIFY(w.sessionControl().isLoggedIn());
    // Reads the stored option straight from the database after each click, with no save step in
    // between.
    const auto stored = [this] {
        return m_f
            ->scalar(
                QStringLiteral(R"(SELECT "OValue" FROM "options" WHERE "OName"='AREN.CAPTION')"))
            .toString();
    };
    w.findChild<QPushButton *>("AboutArEn")->click();
    QCoreApplication::processEvents();
    QVERIFY(appState().IsArabic);
    QCOMPARE(stored(), QStringLiteral("Ar"));
    w.findChild<QPushButton *>("AboutArEn")->click();
    QCoreApplication::processEvents();
    QCOMPARE(stored(), QStringLiteral("En"));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
