// The windows on a 1366x768 screen: every window fits with its buttons,
// opens centred on the main window and comes back at the size it was left
// at; the main window opens maximised with every page tab in view, and then
// as it was left.

#include "../pos/PosFixture.h"

#include "gui/accounts/TMoneyForm.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TOptForm.h"
#include "gui/documents/TNewInvForm.h"
#include "gui/items/TAllSnoForm.h"
#include "gui/items/TBarForm.h"
#include "gui/items/TGetItemForm.h"
#include "gui/items/TNewItemForm.h"
#include "gui/items/TSNoForm.h"
#include "gui/pos/TQKBForm.h"
#include "gui/print/TDesForm.h"
#include "gui/shell/TAddUserForm.h"
#include "gui/shell/TChangePassForm.h"
#include "gui/shell/TChosePrinterDialog.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/TUsersForm.h"
#include "gui/shell/WindowPlace.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFile>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <map>

namespace {
// This size is written into the offscreen platform's screen file in main and checked by
// screenIsTheShopsScreen.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

using Maker = std::function<QWidget *(PosFixture &)>;

// The windows a user can open, made the way their pages make them, with the
// main window as their parent.
const std::map<QString, Maker> &makers()
{
    // Built once as a function-local static. std::map orders it by name, so the data rows run
    // alphabetically. Some makers show or open their window themselves, and open() shows the rest.
    static const std::map<QString, Maker> list{
        {QStringLiteral("item editor"),
         [](PosFixture &p) {
             auto *w = new TNewItemForm(p.f.data(), &p.f.window());
             w->openInsert();
             return w;
         }},
        {QStringLiteral("item chooser"),
         [](PosFixture &p) {
             auto *w = new TGetItemForm(p.f.data(), &p.f.window());
             w->prepare();
             w->show();
             return w;
         }},
        {QStringLiteral("account entry"),
         [](PosFixture &p) {
             auto *w = new TNewNameForm(p.f.data(), &p.f.window());
             w->open('N');
             return w;
         }},
        {QStringLiteral("document header"),
         [](PosFixture &p) { return new TNewInvForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("add user"),
         [](PosFixture &p) { return new TAddUserForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("change password"),
         [](PosFixture &p) { return new TChangePassForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("users"),
         [](PosFixture &p) { return new TUsersForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("printer choice"),
         [](PosFixture &p) { return new TChosePrinterDialog(0, QString(), &p.f.window()); }},
        {QStringLiteral("serial numbers"),
         [](PosFixture &p) { return new TSNoForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("all serial numbers"),
         [](PosFixture &p) { return new TAllSnoForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("barcode labels"),
         [](PosFixture &p) { return new TBarForm(&p.f.window()); }},
        {QStringLiteral("database settings"),
         [](PosFixture &p) { return new TDbOptionsForm(p.f.data(), &p.f.window()); }},
        {QStringLiteral("options"), [](PosFixture &p) { return new TOptForm(&p.f.window()); }},
        {QStringLiteral("currency"), [](PosFixture &p) { return new TMoneyForm(&p.f.window()); }},
        {QStringLiteral("print design"), [](PosFixture &p) { return new TDesForm(&p.f.window()); }},
        {QStringLiteral("quick keys"),
         [](PosFixture &p) {
             // The quick-keys window also needs the session and the page held by the fixture.
             return new TQKBForm(p.f.data(), p.f.window().session(), *p.page, &p.f.window());
         }},
    };
    return list;
}
} // namespace

class TestWindowPlace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_p.reset(); }
    void init();

    void screenIsTheShopsScreen();
    void fitsAndOpensCentred_data() { windows(); }
    void fitsAndOpensCentred();
    void comesBackAtItsSize_data() { windows(); }
    void comesBackAtItsSize();
    void loginWindowFitsAndIsCentred();
    void mainWindowMaximisedThenAsLeft();

private:
    void windows();
    QWidget *open(const QString &name);
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static void checkFitsAndCentred(QWidget *window, const QWidget *parent);

    // One fixture serves the whole run: it is made in initTestCase and released in
    // cleanupTestCase.
    std::unique_ptr<PosFixture> m_p;
    // A QPointer becomes null once its window is deleted, so the delete in init does nothing for a
    // window a test has already deleted.
    QPointer<QWidget> m_window;
};

void TestWindowPlace::initTestCase()
{
    m_p = std::make_unique<PosFixture>(DbEngine::SQLite);
    // After the start, every item gets a quick key and a long description, so the quick-keys
    // window must fit long text.
    QVERIFY(m_p->start());
    // Long descriptions on the quick keys, as a shop types them.
    QVERIFY(m_p->f.exec(R"(UPDATE "CodeTb" SET "QkbNo"="ItemID",
                           "Description"='Long description of an item as a shop types it ' || "ItemCode")"));
    // Waits for the main window, since every check below measures against its frame.
    QVERIFY(QTest::qWaitForWindowExposed(&m_p->f.window()));
}

void TestWindowPlace::init()
{
    // Deletes the window the previous test left open.
    delete m_window;
    // Drops message-box answers or inputs left queued by an earlier test.
    MsgBox::clearQueues();
}

void TestWindowPlace::windows()
{
    QTest::addColumn<QString>("name");
    // Each window name is both the row tag and the fetched value.
    for (const auto &[name, maker] : makers())
        QTest::newRow(qPrintable(name)) << name;
}

QWidget *TestWindowPlace::open(const QString &name)
{
    QWidget *w = makers().at(name)(*m_p);
    // Turning off delete-on-close lets comesBackAtItsSize call close and then delete the window
    // itself without deleting it twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window = w;
    // Shown only if its maker has not shown it already.
    if (!w->isVisible())
        w->show();
    return w;
}

void TestWindowPlace::checkFitsAndCentred(QWidget *w, const QWidget *parent)
{
    // Waits until the window is exposed, so its frameGeometry includes the frame margins the
    // screen file turns on.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect area = screenArea();
    const QRect frame = w->frameGeometry();
    QVERIFY2(area.contains(frame),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the screen")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    // A title that is not cut: the frame holds the title and its buttons.
    QVERIFY(w->width() >= QFontMetrics(w->font()).horizontalAdvance(w->windowTitle()));

    // Every button visible in the window must lie inside it and be at least as wide as its minimum
    // size hint.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(w))
            continue;
        // Buttons inside a scroll area are skipped, since they may be scrolled into view.
        bool scrolled = false;
        for (QWidget *up = b->parentWidget(); up && up != w; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea *>(up);
        if (scrolled)
            continue;
        // The button's rectangle is mapped into the window's own coordinates.
        const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
        QVERIFY2(w->rect().contains(inWindow),
                 qPrintable(b->objectName() + QStringLiteral(" is cut off")));
        // Buttons with no positive minimum width hint pass.
        QVERIFY2(b->width() >= b->minimumSizeHint().width() || b->minimumSizeHint().width() <= 0,
                 qPrintable(b->objectName() + QStringLiteral(" is squeezed")));
    }

    // Centres are compared with a two-pixel tolerance for rounding. For example, a size difference
    // of 301 pixels leaves a half-pixel centre.
    const QPoint offset = frame.center() - parent->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
}

void TestWindowPlace::screenIsTheShopsScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(),
             QSize(kScreenWidth, kScreenHeight));
}

void TestWindowPlace::fitsAndOpensCentred()
{
    QFETCH(QString, name);
    QWidget *w = open(name);
    checkFitsAndCentred(w, &m_p->f.window());
    if (QTest::currentTestFailed())
        return;
    // The window is brought up again after being moved away: centred again.
    w->hide();
    // Moved to the corner while hidden; showing it again must centre it on the main window again.
    w->move(0, 0);
    w->show();
    checkFitsAndCentred(w, &m_p->f.window());
}

void TestWindowPlace::comesBackAtItsSize()
{
    QFETCH(QString, name);
    QWidget *w = open(name);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The size is read back after the resize, and that read value is what must come back.
    w->resize(w->size() + QSize(31, 17));
    const QSize left = w->size();
    // The size is stored under the window's objectName, the same key storeSize uses below.
    w->close();
    delete w;

    w = open(name);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->size(), left);
    w->close();
    delete w;

    // A stored size larger than the screen (another workstation's screen)
    // still fits.
    w = open(name);
    // The key is read from a fresh window, then that window is discarded before the oversized size
    // is stored.
    const QString key = w->objectName();
    w->close();
    delete w;
    // 2500x1600 is larger than the 1366x768 screen, so opening must shrink the window to fit.
    WindowPlace::storeSize(key, QSize(2500, 1600));
    w = open(name);
    checkFitsAndCentred(w, &m_p->f.window());
}

void TestWindowPlace::loginWindowFitsAndIsCentred()
{
    // The login form is found among the main window's children.
    auto *login = m_p->f.window().findChild<TLogInForm *>();
    QVERIFY(login);
    login->show();
    checkFitsAndCentred(login, &m_p->f.window());
    login->hide();
}

void TestWindowPlace::mainWindowMaximisedThenAsLeft()
{
    TStoreForm &main = m_p->f.window();
    // The first start of a data folder: maximised, every page tab in view.
    QVERIFY(main.isMaximized());
    // The maximised frame must still lie inside the available screen area.
    QVERIFY(screenArea().contains(main.frameGeometry()));
    auto *note = main.findChild<QTabWidget *>(QStringLiteral("TNote"));
    QVERIFY(note);
    QTabBar *bar = note->tabBar();
    // Both languages are checked, because tab titles and their widths change with the language.
    for (const bool arabic : {false, true}) {
        main.SetMyLanguage(arabic);
        // Lets the tab bar lay itself out again before the tabs are measured.
        QCoreApplication::processEvents();
        int shown = 0;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            ++shown;
            QVERIFY2(bar->rect().contains(bar->tabRect(i)),
                     qPrintable(bar->tabText(i) + QStringLiteral(" is out of view")));
        }
        // All 15 page tabs must be visible in each language.
        QCOMPARE(shown, 15);
    }
    // Restores the first language before the size checks.
    main.SetMyLanguage(false);
    QCoreApplication::processEvents();

    // Left smaller (yet wider than the invoices page's row of line buttons): the next
    // start opens so.
    main.showNormal();
    // The resize happens after showNormal, since a maximised window would not take it.
    main.resize(1180, 700);
    QCOMPARE(main.size(), QSize(1180, 700));
    // Closing without questions lets f.start build the next window. From here on the checks go
    // through m_p->f.window().
    main.closeWithoutQuestions();
    QVERIFY(m_p->f.start());
    QVERIFY(QTest::qWaitForWindowExposed(&m_p->f.window()));
    QVERIFY(!m_p->f.window().isMaximized());
    QCOMPARE(m_p->f.window().size(), QSize(1180, 700));
    QVERIFY(screenArea().contains(m_p->f.window().frameGeometry()));

    // Left maximised: maximised again.
    m_p->f.window().showMaximized();
    m_p->f.window().closeWithoutQuestions();
    QVERIFY(m_p->f.start());
    // A window closed while maximised opens maximised again.
    QVERIFY(m_p->f.window().isMaximized());
}

// Uses its own main instead of QTEST_MAIN, because the platform variable must be set before
// QApplication exists.
int main(int argc, char *argv[])
{
    // The shop's screen: 1366x768, windows with frames.
    QTemporaryDir dir;
    // The file sits in a QTemporaryDir that lives until main returns, so it exists for the whole
    // run.
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(
        QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "SHOP", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(kScreenWidth)
            .arg(kScreenHeight)
            .toUtf8());
    file.close();
    // The offscreen platform reads this file for a single 1366x768 screen at 96 DPI with window
    // frame margins. It must be set before QApplication on the next line.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowPlace test;
    // Records the source path, as QTEST_MAIN would, for tests that look up files relative to the
    // source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplace.moc"
