// Colours and fonts of the pages: the appearance actions, the colour and
// font choosers, the stored forms and their return at the next start.

#include "OptionRows.h"

#include "core/shell/Options.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/PickDialogs.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StorePages.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace OptionRows;

// Tests how page colours and fonts are picked, applied to the page panels, stored as option rows,
// and read back at the next start.
class TestStoreFormAppearance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void colourOfAPageIsKeptWithTheOptions();
    void resetGivesTheButtonFace();
    void fontOfAPageComesBackAtTheNextStart();
    void mainFontOfThePages();
    void invoicesPageTakesTheColourOfTheDocumentKind();
    void registeredPartsFollowTheirPage();
    void cancelledChooserChangesNothing();
    void pageWithoutPanelAsksNothing();
    void actionsAreInTheMenus();

private:
    // Looks up an action of the current window by object name. Every test starts from a fresh
    // fixture, so the pointer is only valid within one test.
    QAction *action(const char *name) { return m_f->window().actions()[QString::fromLatin1(name)]; }
    // init recreates this fixture before each test and cleanup drops it, so each test gets a new
    // year database and a new main window.
    std::unique_ptr<StoreFixture> m_f;
};

void TestStoreFormAppearance::initTestCase()
{
    // This is set once, before any window exists, so message boxes are answered without a person
    // while the tests run.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestStoreFormAppearance::init()
{
    // The options are reset before the fixture starts so no values left by an earlier test leak
    // into the new window.
    options().resetToDefaults();
    PickDialogs::clearQueues();
    PickDialogs::clearAsked();
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(addAdministrator(*m_f));
    QVERIFY(m_f->start());
    // The administrator added above is logged in, so the page actions are usable when each test
    // begins.
    logIn(m_f->window());
}

void TestStoreFormAppearance::cleanup()
{
    // The fixture is destroyed before the options are reset, so the closing window cannot write
    // old values back after the reset.
    m_f.reset();
    PickDialogs::clearQueues();
    options().resetToDefaults();
}

void TestStoreFormAppearance::colourOfAPageIsKeptWithTheOptions()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::ItemCode);
    PickDialogs::queueColor(QColor(10, 20, 30));
    // The colour chooser takes the queued colour instead of opening a dialog. The colour goes to
    // the panel of the current page and to that page's option key.
    action("ChangeColorAction")->trigger();

    QCOMPARE(w.appearance().panel(StorePages::ItemCode)->palette().color(QPalette::Window),
             QColor(10, 20, 30));
    // The stored number packs red + green*256 + blue*65536. For (10,20,30) that is 10 + 5120 +
    // 1966080 = 1971210.
    const QString number = QString::number(10 + 20 * 256 + 30 * 65536);
    QCOMPARE(options().text("CodePanel.color"), number);
    QVERIFY(w.optionsControl().SaveOptions());
    QCOMPARE(get(*m_f, "CodePanel.color"), number);
    // After saving, the row is found even with the key in upper case and with a trailing blank.
    QCOMPARE(get(*m_f, "CODEPANEL.COLOR "), number);

    // Another page, another key.
    w.GoTab(StorePages::Names);
    PickDialogs::queueColor(QColor(1, 2, 3));
    action("ChangeColorAction")->trigger();
    // For (1,2,3) the number is 1 + 512 + 196608 = 197121. It is stored under the names page's
    // key, and the item page's value stays as it was.
    QCOMPARE(options().text("AddPanel.color"), QString::number(1 + 2 * 256 + 3 * 65536));
    QCOMPARE(options().text("CodePanel.color"), number);
}

void TestStoreFormAppearance::resetGivesTheButtonFace()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::Cash);
    PickDialogs::queueColor(QColor(200, 0, 0));
    action("ChangeColorAction")->trigger();
    // DelFontAction also resets the colour. The stored value becomes kButtonFace and the panel
    // takes the application's button colour.
    action("DelFontAction")->trigger();
    QCOMPARE(options().text("CashPanel.color"), QString::number(PageAppearance::kButtonFace));
    QCOMPARE(w.appearance().panel(StorePages::Cash)->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
}

void TestStoreFormAppearance::fontOfAPageComesBackAtTheNextStart()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::Store);
    QFont chosen(QStringLiteral("DejaVu Sans"), 14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    PickDialogs::queueFont(chosen);
    action("ChangeFontAction")->trigger();

    QCOMPARE(options().text("StorePanel.font.Name"), QStringLiteral("DejaVu Sans"));
    QCOMPARE(options().text("StorePanel.font.Size"), QStringLiteral("14"));
    // The style text lists the set attributes after "FS:", here B for bold and U for underline.
    QCOMPARE(options().text("StorePanel.font.Style"), QStringLiteral("FS:BU"));
    QVERIFY(options().contains("StorePanel.font.Color"));
    QVERIFY(w.optionsControl().SaveOptions());

    options().resetToDefaults();
    // The in-memory options were cleared just above, so this start can only get the font back from
    // the rows saved at the previous step.
    QVERIFY(m_f->start());
    const QFont loaded = m_f->window().appearance().panel(StorePages::Store)->font();
    QCOMPARE(loaded.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(loaded.pointSize(), 14);
    QVERIFY(loaded.bold());
    QVERIFY(loaded.underline());
    // Italic was not in the stored style, so it must stay off after loading.
    QVERIFY(!loaded.italic());
}

void TestStoreFormAppearance::mainFontOfThePages()
{
    TStoreForm &w = m_f->window();
    QFont chosen(QStringLiteral("DejaVu Sans"), 16);
    chosen.setItalic(true);
    PickDialogs::queueFont(chosen);
    // The main font goes to the notebook of pages and is stored under the "TNote" key, not under a
    // page panel key.
    action("ChangeMFontAction")->trigger();
    QCOMPARE(w.note()->font().pointSize(), 16);
    QVERIFY(w.note()->font().italic());
    QCOMPARE(options().text("TNote.font.Size"), QStringLiteral("16"));
    QCOMPARE(options().text("TNote.font.Style"), QStringLiteral("FS:I"));
}

void TestStoreFormAppearance::registeredPartsFollowTheirPage()
{
    TStoreForm &w = m_f->window();
    QWidget *page = w.page(StorePages::Sum);
    auto *panel = new QWidget(page);
    auto *months = new QWidget(page);
    auto *side = new QWidget(page);
    auto *gone = new QWidget(page);
    w.appearance().registerPanel(StorePages::Sum, panel);
    w.appearance().registerColorFollower(StorePages::Sum, months);
    w.appearance().registerColorFollower(StorePages::Sum, gone);
    w.appearance().registerMainFontFollower(side);
    w.appearance().registerMainFontFollower(gone);
    // The followers were registered before this delete. The colour and font actions below must
    // skip the deleted widget and still update the live ones.
    delete gone; // a part that went away is left alone
    QCOMPARE(w.appearance().panel(StorePages::Sum), panel);

    w.GoTab(StorePages::Sum);
    PickDialogs::queueColor(QColor(40, 50, 60));
    action("ChangeColorAction")->trigger();
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(40, 50, 60));
    QCOMPARE(months->palette().color(QPalette::Window), QColor(40, 50, 60));
    // The sum page stores under "CalcPanel.color". The number is 40 + 12800 + 3932160 = 3945000.
    QCOMPARE(options().text("CalcPanel.color"), QString::number(40 + 50 * 256 + 60 * 65536));

    QFont chosen(QStringLiteral("DejaVu Sans"), 15);
    PickDialogs::queueFont(chosen);
    action("ChangeMFontAction")->trigger();
    QCOMPARE(side->font().pointSize(), 15);
}

void TestStoreFormAppearance::invoicesPageTakesTheColourOfTheDocumentKind()
{
    TStoreForm &w = m_f->window();
    action("PurAction")->trigger();
    QCOMPARE(w.currentPage(), int(StorePages::Purchase));
    PickDialogs::queueColor(QColor(0, 100, 0));
    action("ChangeColorAction")->trigger();
    // On the invoices page the colour is kept per document kind. Purchases are kind 0, so
    // "SalesColor0" gets 100*256 = 25600.
    QCOMPARE(options().text("SalesColor0"), QString::number(100 * 256));

    options().setNumber("SalesColor1", PageAppearance::colorNumber(QColor(0, 0, 90)));
    // Switching to the sale kind (1) repaints the same panel with the colour stored for that kind.
    action("SaleAction")->trigger();
    QCOMPARE(w.appearance().panel(StorePages::Purchase)->palette().color(QPalette::Window),
             QColor(0, 0, 90));
    action("PurAction")->trigger();
    QCOMPARE(w.appearance().panel(StorePages::Purchase)->palette().color(QPalette::Window),
             QColor(0, 100, 0));
    // A kind without a colour of its own shows the standard colour.
    action("PListAction")->trigger();
    // Price lists (kind 2) have no stored colour. The panel gets the application's Window colour,
    // not the Button colour used by a reset.
    QCOMPARE(w.appearance().panel(StorePages::Purchase)->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
}

void TestStoreFormAppearance::cancelledChooserChangesNothing()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::Pay);
    // An empty optional stands for a cancelled chooser. Both choosers are still asked, which the
    // count of two captions shows, but no key is written.
    PickDialogs::queueColor(std::nullopt);
    action("ChangeColorAction")->trigger();
    PickDialogs::queueFont(std::nullopt);
    action("ChangeFontAction")->trigger();
    QVERIFY(!options().contains("PayPanel.color"));
    QVERIFY(!options().contains("PayPanel.font.Name"));
    QCOMPARE(PickDialogs::askedCaptions().size(), 2);
}

void TestStoreFormAppearance::pageWithoutPanelAsksNothing()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::About);
    // The about page has no registered panel, so neither action opens a chooser.
    action("ChangeColorAction")->trigger();
    action("ChangeFontAction")->trigger();
    QVERIFY(PickDialogs::askedCaptions().isEmpty());
}

void TestStoreFormAppearance::actionsAreInTheMenus()
{
    TStoreForm &w = m_f->window();
    const QList<QAction *> optionsMenu = w.menus().menu("OptionsMenu")->actions();
    for (const char *name :
         {"ChangeColorAction", "ChangeFontAction", "ChangeMFontAction", "DelFontAction"}) {
        QVERIFY2(optionsMenu.contains(action(name)), name);
        // The actions are also attached to the notebook, and with ActionsContextMenu they appear
        // in its right-click menu.
        QVERIFY2(w.note()->actions().contains(action(name)), name);
        QVERIFY2(action(name)->isEnabled(), name);
    }
    QCOMPARE(w.note()->contextMenuPolicy(), Qt::ActionsContextMenu);
}

QTEST_MAIN(TestStoreFormAppearance)
#include "tst_storeform_appearance.moc"
