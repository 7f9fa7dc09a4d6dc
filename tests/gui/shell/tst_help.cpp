// The help shipped with the program: its two pages, the help window behind
// F1 at the current page's section, its language following the interface,
// its search, and the help under the about page.

#include "StoreFixture.h"

#include "gui/shell/AboutPage.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/THelpForm.h"
#include "gui/shell/TLogInForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>

namespace {

// Returns an empty string when the page cannot be opened. The tests that read it treat empty as a
// missing page.
QString helpText(bool arabic)
{
    // The page beside the program, else the one compiled in ("qrc:/x" -> ":/x").
    const QUrl url = HelpPages::url(arabic);
    QFile file(url.isLocalFile() ? url.toLocalFile() : QLatin1Char(':') + url.path());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Collects the anchor names of every fragment of every block. One fragment can carry several
// names, so they are appended as a list.
QStringList anchorsOf(const QTextDocument &document)
{
    QStringList anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            anchors << it.fragment().charFormat().anchorNames();
    return anchors;
}

// Only fragments that are links with a non-empty target count. Named anchors without an href are
// skipped.
QStringList linkTargetsOf(const QTextDocument &document)
{
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                targets << format.anchorHref();
        }
    return targets;
}

// The help window of the main window (there is one).
THelpForm *helpWindow(TStoreForm &w)
{
    // Returns null for zero windows and for several, so a test fails instead of picking one at
    // random.
    const QList<THelpForm *> forms = w.findChildren<THelpForm *>();
    return forms.size() == 1 ? forms.first() : nullptr;
}

void switchTo(bool arabic)
{
    LanguageManager::instance().setLanguage(arabic);
    // The change reaches the windows on the next turn of the event loop.
    QCoreApplication::processEvents();
}

// The first block of the section `anchor` of the browser's page.
QTextBlock sectionBlock(QTextBrowser *browser, const QString &anchor)
{
    // Returns the block of the first fragment that carries the anchor, or an invalid block when no
    // fragment does.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

// Whether the heading of section `anchor` is within the browser's view.
bool headingInView(QTextBrowser *browser, const QString &anchor)
{
    const QTextBlock block = sectionBlock(browser, anchor);
    if (!block.isValid())
        return false;
    QTextCursor cursor(block);
    // cursorRect is in viewport coordinates, so the heading is in view when its rectangle lies
    // between 0 and the viewport's height.
    const QRect at = browser->cursorRect(cursor);
    return at.top() >= 0 && at.bottom() <= browser->viewport()->height();
}

} // namespace

// Tests the help page files through QTextDocument, and the help window through a running main
// window. Each window test builds a fresh logged-in fixture with startLoggedIn.
class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void helpPagesHaveEverySection_data();
    void helpPagesHaveEverySection();
    void bothLanguagesHaveTheSameSections();
    void arabicPageRunsRightToLeft();
    void f1OpensTheHelpAtTheCurrentPage_data();
    void f1OpensTheHelpAtTheCurrentPage();
    void f1IsOffOnTheTill();
    void languageSwitchReloadsTheOtherPageAtTheSameSection();
    void contentsListAndHistory();
    void findInPage();
    void aboutPageShowsTheHelpInTheInterfaceLanguage();

private:
    void startLoggedIn();
    std::unique_ptr<StoreFixture> m_f;
};

void TestHelp::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

// Switches back to English before the fixture is destroyed, so the next test starts in English.
void TestHelp::cleanup()
{
    switchTo(false);
    m_f.reset();
}

// The login form is hidden and the main window activated so that key clicks such as F1 reach the
// main window.
void TestHelp::startLoggedIn()
{
    // A fresh year without users: the program logs in as administrator.
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(m_f->start());
    QVERIFY(m_f->window().sessionControl().isLoggedIn());
    m_f->window().loginForm()->hide();
    QVERIFY(m_f->activate());
}

void TestHelp::helpPagesHaveEverySection_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

// Checks, for each language, that there is an anchor for every store page and for the five fixed
// sections. It also checks that every link points to an anchor within the same page, and that the
// text is long enough to describe the pages.
void TestHelp::helpPagesHaveEverySection()
{
    QFETCH(bool, arabic);
    const QString html = helpText(arabic);
    QVERIFY2(!html.isEmpty(), "the help page is not in the program");
    QTextDocument document;
    document.setHtml(html);
    const QStringList anchors = anchorsOf(document);
    for (int page = 0; page < StorePages::kCount; ++page)
        QVERIFY2(anchors.contains(HelpPages::pageAnchor(page)),
                 qPrintable(HelpPages::pageAnchor(page)));
    for (const char *section : {"top", "start", "services", "keys", "admin-tool"})
        QVERIFY2(anchors.contains(QLatin1String(section)), section);
    QCOMPARE(HelpPages::pageAnchor(StorePages::POS), QStringLiteral("page-TabPOS"));
    QCOMPARE(HelpPages::pageAnchor(StorePages::Cash), QStringLiteral("page-CashTabsheet"));
    // Every link of the page leads to a section of it.
    const QStringList links = linkTargetsOf(document);
    QVERIFY(links.size() > StorePages::kCount);
    for (const QString &link : links) {
        QVERIFY2(link.startsWith(u'#'), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
    // Each page is described, not just named.
    const QList<QPair<QString, QString>> sections = THelpForm::sections(document);
    // One contents entry per store page plus four more.
    QCOMPARE(sections.size(), StorePages::kCount + 4);
    QVERIFY(document.toPlainText().size() > 8000);
}

// Both pages must list the same section ids in the same order. The Arabic headings must not
// contain a single Latin letter.
void TestHelp::bothLanguagesHaveTheSameSections()
{
    QTextDocument english, arabic;
    english.setHtml(helpText(false));
    arabic.setHtml(helpText(true));
    QStringList en, ar;
    for (const auto &section : THelpForm::sections(english))
        en << section.first;
    for (const auto &section : THelpForm::sections(arabic))
        ar << section.first;
    QCOMPARE(ar, en);
    // The Arabic headings are Arabic.
    for (const auto &section : THelpForm::sections(arabic)) {
        const QString heading = section.second;
        QVERIFY2(std::none_of(heading.cbegin(), heading.cend(),
                              [](QChar c) { return c.script() == QChar::Script_Latin; }),
                 qPrintable(heading));
    }
}

void TestHelp::arabicPageRunsRightToLeft()
{
    QTextDocument arabic, english;
    arabic.setHtml(helpText(true));
    english.setHtml(helpText(false));
    int checked = 0;
    for (QTextBlock block = arabic.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty())
            continue;
        // Every non-empty block of the Arabic page must run right to left. The count check below
        // makes sure this is not met by an almost empty page.
        QVERIFY2(block.blockFormat().layoutDirection() == Qt::RightToLeft,
                 qPrintable(block.text().left(40)));
        ++checked;
    }
    QVERIFY(checked > 40);
    for (QTextBlock block = english.begin(); block.isValid(); block = block.next())
        QVERIFY(block.blockFormat().layoutDirection() != Qt::RightToLeft);
}

// POS is left out here because F1 is off on the till, which f1IsOffOnTheTill covers.
void TestHelp::f1OpensTheHelpAtTheCurrentPage_data()
{
    QTest::addColumn<int>("page");
    for (int page : {StorePages::Purchase, StorePages::Sum, StorePages::ItemCode, StorePages::Store,
                     StorePages::About, StorePages::Pay, StorePages::Credit, StorePages::Old,
                     StorePages::Employee, StorePages::Names, StorePages::Cash, StorePages::Dept,
                     StorePages::Rep, StorePages::Claim})
        QTest::newRow(qPrintable(StorePages::objectName(page))) << page;
}

// F1 must open the help window without a modal lock. It must load the English page at the current
// page's anchor, with the heading scrolled into view.
void TestHelp::f1OpensTheHelpAtTheCurrentPage()
{
    QFETCH(int, page);
    startLoggedIn();
    TStoreForm &w = m_f->window();
    w.GoTab(page);
    QCOMPARE(w.currentPage(), page);
    THelpForm *help = helpWindow(w);
    QVERIFY(help);
    QVERIFY(!help->isVisible());
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    const QString anchor = HelpPages::pageAnchor(page);
    QCOMPARE(help->browser()->source(), HelpPages::url(false, anchor));
    QCOMPARE(help->currentAnchor(), anchor);
    QVERIFY(headingInView(help->browser(), anchor));
    // The main window goes on working meanwhile.
    QVERIFY(w.isEnabled());
}

// The sale page swallows F1. Going back to another page and reactivating the window brings F1
// back.
void TestHelp::f1IsOffOnTheTill()
{
    // The till takes every key itself: the main window's shortcuts,
    // F1 among them, are off on the sale screen.
    startLoggedIn();
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::POS);
    QCOMPARE(w.currentPage(), int(StorePages::POS));
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(!helpWindow(w)->isVisible());
    // Back on another page it works again.
    w.GoTab(StorePages::Store);
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(helpWindow(w)->isVisible());
}

// Switching the language must load the other page at the section being shown. It must also turn
// the window and its contents list to the new direction and texts, and clear the back history.
void TestHelp::languageSwitchReloadsTheOtherPageAtTheSameSection()
{
    startLoggedIn();
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::Cash);
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F1);
    THelpForm *help = helpWindow(w);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-CashTabsheet"));

    switchTo(true);
    QTextBrowser *browser = help->browser();
    QCOMPARE(browser->source().path(), HelpPages::url(true).path());
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-CashTabsheet"));
    QVERIFY(headingInView(browser, QStringLiteral("page-CashTabsheet")));
    QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(
        sectionBlock(browser, QStringLiteral("page-CashTabsheet")).blockFormat().layoutDirection(),
        Qt::RightToLeft);
    QCOMPARE(sectionBlock(browser, QStringLiteral("page-CashTabsheet")).text(),
             QStringLiteral("الصندوق"));
    auto *contents = help->findChild<QListWidget *>(QStringLiteral("HelpContents"));
    QVERIFY(contents);
    QCOMPARE(contents->count(), StorePages::kCount + 4);
    QCOMPARE(contents->item(0)->text(), QStringLiteral("اليوم الأول"));
    // Back does not lead into the other language.
    QVERIFY(!help->findChild<QToolButton *>(QStringLiteral("HelpBackBtn"))->isEnabled());

    // A section the user scrolled to is kept too.
    QTextCursor at(sectionBlock(browser, QStringLiteral("page-TabStore")));
    // Adding the block's top to the scroll value puts the top of the TabStore section at the top
    // of the viewport. The current anchor then follows the scroll.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->value()
                                           + browser->cursorRect(at).top());
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-TabStore"));
    switchTo(false);
    QCOMPARE(browser->source().path(), HelpPages::url(false).path());
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-TabStore"));
    QCOMPARE(help->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(contents->item(0)->text(), QStringLiteral("The first day"));
}

// Clicking a contents entry moves to its section and enables Back. Back and Forward then step
// between the two sections visited.
void TestHelp::contentsListAndHistory()
{
    startLoggedIn();
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::ItemCode);
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F1);
    THelpForm *help = helpWindow(w);
    auto *contents = help->findChild<QListWidget *>(QStringLiteral("HelpContents"));
    auto *back = help->findChild<QToolButton *>(QStringLiteral("HelpBackBtn"));
    auto *forward = help->findChild<QToolButton *>(QStringLiteral("HelpForwardBtn"));
    QVERIFY(contents && back && forward);
    QVERIFY(!back->isEnabled());

    const QList<QListWidgetItem *> found =
        contents->findItems(QStringLiteral("Debit"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(found.first()).center());
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-TabDept"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-TabItemCode"));
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-TabDept"));

    // A link in the page leads to its section.
    QTest::mouseClick(help->findChild<QToolButton *>(QStringLiteral("HelpHomeBtn")),
                      Qt::LeftButton);
    // Home scrolls to the very top. At that point the current anchor may be "top" or empty, so
    // both are accepted.
    QCOMPARE(help->browser()->verticalScrollBar()->value(), 0);
    QVERIFY(help->currentAnchor() == QStringLiteral("top") || help->currentAnchor().isEmpty());

    // F1 again while the window is open moves it to the page now current.
    w.GoTab(StorePages::Names);
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(help->currentAnchor(), QStringLiteral("page-TabNames"));
    QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("HelpCloseBtn")),
                      Qt::LeftButton);
    QVERIFY(!help->isVisible());
}

// The find box searches as the user types. Return moves to the next match, and Shift+Return moves
// back to the previous one.
void TestHelp::findInPage()
{
    startLoggedIn();
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::About);
    QVERIFY(m_f->activate());
    QTest::keyClick(&w, Qt::Key_F1);
    THelpForm *help = helpWindow(w);
    help->activateWindow();
    // Waits until the help window is active, so that Ctrl+F goes to it and not to the main window.
    QVERIFY(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    auto *find = help->findChild<QLineEdit *>(QStringLiteral("HelpFindEdit"));
    auto *notFound = help->findChild<QLabel *>(QStringLiteral("HelpNotFoundLB"));
    QVERIFY(find && notFound);
    QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->hasFocus());

    QTest::keyClicks(find, QStringLiteral("zakah"));
    QTextBrowser *browser = help->browser();
    QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("zakah"));
    QVERIFY(notFound->isHidden());
    const int first = browser->textCursor().selectionStart();
    QTest::keyClick(find, Qt::Key_Return);
    const int second = browser->textCursor().selectionStart();
    QVERIFY(second > first);
    QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("zakah"));
    QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(browser->textCursor().selectionStart(), first);

    // keyClicks appends, so the box now holds "zakahqqxx", which matches nothing and shows the
    // not-found label.
    QTest::keyClicks(find, QStringLiteral("qqxx"));
    QVERIFY(!notFound->isHidden());
    find->clear();
    QTest::keyClicks(find, QStringLiteral("F12"));
    QVERIFY(notFound->isHidden());
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("F12"));
}

// The about page embeds a second help browser. The window is sized like a small screen to check
// that the browser fits below the page's controls.
void TestHelp::aboutPageShowsTheHelpInTheInterfaceLanguage()
{
    startLoggedIn();
    TStoreForm &w = m_f->window();
    w.showNormal();
    w.resize(1366, 700); // a 1366x768 screen less the task bar and the frame
    w.GoTab(StorePages::About);
    QCoreApplication::processEvents();
    auto *about = qobject_cast<AboutPage *>(w.page(StorePages::About));
    QVERIFY(about);
    QTextBrowser *browser = about->helpBrowser();
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->source(), HelpPages::url(false));
    QVERIFY(browser->document()->toPlainText().contains(QStringLiteral("The first day")));
    // It is below the page's own controls, readable, and leaves them in sight.
    QCheckBox *shutdown = about->shutdownBox();
    // Both rectangles are mapped into the about page's coordinates, so their edges can be compared
    // directly.
    const QRect box(shutdown->mapTo(about, QPoint(0, 0)), shutdown->size());
    const QRect help(browser->mapTo(about, QPoint(0, 0)), browser->size());
    QVERIFY(shutdown->isVisible());
    QVERIFY2(box.bottom() < help.top(), "the help covers the page's controls");
    QVERIFY2(help.height() >= 200, qPrintable(QString::number(help.height())));
    QVERIFY(help.bottom() <= about->height());

    // The embedded browser follows the interface language, and its first block runs right to left
    // in Arabic.
    switchTo(true);
    QCOMPARE(browser->source(), HelpPages::url(true));
    QVERIFY(browser->document()->toPlainText().contains(QStringLiteral("اليوم الأول")));
    QCOMPARE(browser->document()->begin().blockFormat().layoutDirection(), Qt::RightToLeft);
    switchTo(false);
    QCOMPARE(browser->source(), HelpPages::url(false));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
