// Ending the program: the exit question, the shutdown item, the restart.

#include "StoreFixture.h"

#include "gui/shell/StoreMenus.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TLogInForm.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
// Compared word for word with the shown text. Both the shutdown item and the ticked shutdown box
// must ask exactly this instead of the plain exit question.
const QString kShutdownQuestion =
    QStringLiteral("Are You Sure To EXIT program and shut the computer down?");
}

// Tests the ways the program ends: closing with the exit question answered either way, the menu
// exit and shutdown items, the shutdown box, restart, and closing the login window.
class TestStoreFormExit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitAnsweredNoStaysOnTheAboutPage();
    void exitAnsweredYesCloses();
    void exitItemAsksTheSameQuestion();
    void shutdownItemPowersOffAfterYes();
    void shutdownItemAnsweredNoKeepsRunning();
    void restartAsksNothingAndStartsAgainOnce();
    void closingTheLoginWindowClosesTheProgram();
    void exitQuestionIsInFrontOfTheLoginWindow();
    void tickedShutdownBoxAsksOnce_data();
    void tickedShutdownBoxAsksOnce();

private:
    // Rebuilt by init for each test, so every test starts with a newly started program on a fresh
    // year.
    std::unique_ptr<StoreFixture> m_f;
};

void TestStoreFormExit::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestStoreFormExit::init()
{
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(m_f->start());
    // The shown texts are cleared after start, so each test sees only the questions it caused.
    MsgBox::clearShown();
}

void TestStoreFormExit::cleanup()
{
    m_f.reset();
}

void TestStoreFormExit::exitAnsweredNoStaysOnTheAboutPage()
{
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::Cash);
    MsgBox::queueAnswer(QMessageBox::No);
    // A No answer refuses the close. The window stays visible and switches to the about page even
    // though the cash page was open, and the database stays open.
    QVERIFY(!w.close());
    QCOMPARE(MsgBox::shownTexts(), QStringList{Texts::exitQuestion});
    QVERIFY(w.isVisible());
    QCOMPARE(w.currentPage(), int(StorePages::About));
    QVERIFY(m_f->data().isOpen());
    QVERIFY(m_f->powerOffs.isEmpty());
}

void TestStoreFormExit::exitAnsweredYesCloses()
{
    TStoreForm &w = m_f->window();
    int exitWork = 0;
    // The exit work must run exactly once while the database is still open, before the close shuts
    // it.
    w.addExitWork([&exitWork, this] {
        // Runs while the database is still open.
        QVERIFY(m_f->data().isOpen());
        ++exitWork;
    });
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(w.close());
    QCOMPARE(MsgBox::shownTexts(), QStringList{Texts::exitQuestion});
    QVERIFY(!w.isVisible());
    QVERIFY(!w.loginForm()->isVisible());
    QVERIFY(!m_f->data().isOpen());
    QCOMPARE(exitWork, 1);
    QVERIFY(m_f->powerOffs.isEmpty());
    // A plain exit neither requests a power-off nor starts another copy of the program.
    QVERIFY(m_f->launches.isEmpty());
}

void TestStoreFormExit::exitItemAsksTheSameQuestion()
{
    TStoreForm &w = m_f->window();
    MsgBox::queueAnswer(QMessageBox::No);
    w.menus().exitItem()->trigger();
    QCOMPARE(MsgBox::shownTexts(), QStringList{Texts::exitQuestion});
    QVERIFY(w.isVisible());
    // The exit item has Alt+X as its shortcut.
    QCOMPARE(w.menus().exitItem()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
}

void TestStoreFormExit::shutdownItemPowersOffAfterYes()
{
    TStoreForm &w = m_f->window();
    // The shutdown box starts unticked, so the shutdown item itself must be what leads to the
    // power-off.
    QVERIFY(!w.shutdownBox()->isChecked()); // cleared at every start
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.menus().shutdownItem()->trigger();
    QCOMPARE(MsgBox::shownTexts(), QStringList{kShutdownQuestion});
    QVERIFY(!w.isVisible());
    // After Yes the fixture holds one power-off request, with the value the fixture records for
    // it.
    QCOMPARE(m_f->powerOffs, QList<int>{12});
}

void TestStoreFormExit::shutdownItemAnsweredNoKeepsRunning()
{
    TStoreForm &w = m_f->window();
    MsgBox::queueAnswer(QMessageBox::No);
    w.menus().shutdownItem()->trigger();
    QVERIFY(w.isVisible());
    // Answering No leaves the box unticked, which is why the later plain exit below does not power
    // off.
    QVERIFY(!w.shutdownBox()->isChecked());
    QVERIFY(m_f->powerOffs.isEmpty());

    // A later plain exit does not power off.
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(w.close());
    QVERIFY(m_f->powerOffs.isEmpty());
}

void TestStoreFormExit::restartAsksNothingAndStartsAgainOnce()
{
    TStoreForm &w = m_f->window();
    // Restart asks no question. It sets the Restarting flag, closes the window and the database,
    // and launches the program's own executable once.
    w.restart();
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QVERIFY(appState().Restarting);
    QVERIFY(!w.isVisible());
    QVERIFY(!m_f->data().isOpen());
    QCOMPARE(m_f->launches, QStringList{QCoreApplication::applicationFilePath()});
    QVERIFY(m_f->powerOffs.isEmpty());
}

void TestStoreFormExit::closingTheLoginWindowClosesTheProgram()
{
    TStoreForm &w = m_f->window();
    QVERIFY(w.loginForm()->isVisible()); // first-time panel of a fresh year
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.loginForm()->close();
    QCOMPARE(MsgBox::shownTexts(), QStringList{Texts::exitQuestion});
    // Asked over the login window, which would hide it otherwise.
    QCOMPARE(MsgBox::lastOwner(), static_cast<QWidget *>(w.loginForm()));
    QVERIFY(!w.isVisible());
    QVERIFY(!w.loginForm()->isVisible());
}

void TestStoreFormExit::exitQuestionIsInFrontOfTheLoginWindow()
{
    TStoreForm &w = m_f->window();
    QWidget *login = w.loginForm();
    QVERIFY(login->isVisible());
    QVERIFY(login->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The real question this time, looked at while it is up.
    qunsetenv("QARVEL_MSGBOX_AUTOANSWER");
    QWidget *parent = nullptr;
    bool onTop = false, active = false, focused = false;
    // The zero-delay timer is queued before close() runs, so it fires inside the box's event loop.
    // It records the box's owner, stay-on-top flag, activation and focus, then answers No.
    QTimer::singleShot(0, this, [&] {
        // A box that never comes is told by the checks below.
        (void)QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); });
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        parent = box->parentWidget();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        active = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; });
        focused = box->isAncestorOf(QApplication::focusWidget());
        box->button(QMessageBox::No)->click();
    });
    QVERIFY(!login->close());
    // The variable is put back straight after the close, before any check can fail, so later tests
    // answer boxes automatically again.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
    QCOMPARE(parent, login);
    QVERIFY(onTop);
    QVERIFY(active);
    QVERIFY(focused);
    // Answered No: the program and its login window stay.
    QVERIFY(w.isVisible());
    QVERIFY(login->isVisible());
}

void TestStoreFormExit::tickedShutdownBoxAsksOnce_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: powers off") << true;
    QTest::newRow("no: keeps running") << false;
}

// Ticking the box on the about page turns a normal close into the shutdown question, asked alone.
// Yes closes and requests a power-off, and No keeps the program running.
void TestStoreFormExit::tickedShutdownBoxAsksOnce()
{
    QFETCH(bool, yes);
    TStoreForm &w = m_f->window();
    w.GoTab(StorePages::About);
    QCheckBox *box = w.findChild<QCheckBox *>("ShutdownCHK");
    QVERIFY(box && box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());

    MsgBox::queueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    QCOMPARE(w.close(), yes);
    // One question, which names the shutdown.
    QCOMPARE(MsgBox::shownTexts(), QStringList{kShutdownQuestion});
    QCOMPARE(m_f->powerOffs, yes ? QList<int>{12} : QList<int>{});
    QCOMPARE(w.isVisible(), !yes);
    if (!yes) {
        // Unticked, a later exit asks the plain question and powers nothing off.
        QTest::mouseClick(box, Qt::LeftButton);
        MsgBox::clearShown();
        MsgBox::queueAnswer(QMessageBox::Yes);
        QVERIFY(w.close());
        QCOMPARE(MsgBox::shownTexts(), QStringList{Texts::exitQuestion});
        QVERIFY(m_f->powerOffs.isEmpty());
    }
}

QTEST_MAIN(TestStoreFormExit)
#include "tst_storeform_exit.moc"
