// The wait panel follows the data module's progress of long operations.

#include "StoreFixture.h"

#include "gui/shell/WaitPanel.h"

#include <QLabel>
#include <QProgressBar>

// One test drives the panel through the data module on the main window; the other steps a bare
// WaitPanel.
class TestWaitPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stepsShowAdvanceAndHide();
    void gaugeWrapsAtItsMaximum();
};

void TestWaitPanel::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestWaitPanel::stepsShowAdvanceAndHide()
{
    StoreFixture f;
    QVERIFY(f.createYear());
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    QWidget *panel = w.findChild<QWidget *>("WaitPanel");
    QProgressBar *gauge = w.findChild<QProgressBar *>("Gauge1");
    QLabel *caption = w.findChild<QLabel *>("WaitLB");
    QVERIFY(panel && gauge && caption);
    // The panel starts hidden after a normal start.
    QVERIFY(!panel->isVisible());

    f.data().IncGauge(QStringLiteral("Wait 1"));
    QVERIFY(panel->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Wait 1"));
    // The starting value is read rather than assumed, so the check only needs each step to add
    // one.
    const int first = gauge->value();
    f.data().IncGauge(QStringLiteral("Wait 2"));
    QCOMPARE(gauge->value(), first + 1);
    QCOMPARE(caption->text(), QStringLiteral("Wait 2"));

    // hideGauge hides the whole panel.
    f.data().hideGauge();
    QVERIFY(!panel->isVisible());
}

void TestWaitPanel::gaugeWrapsAtItsMaximum()
{
    WaitPanel panel;
    // Takes the gauge's own maximum, so the test does not depend on its value.
    const int maximum = panel.gauge()->maximum();
    for (int i = 0; i < maximum; ++i)
        panel.step(QStringLiteral("x"));
    QCOMPARE(panel.gauge()->value(), maximum);
    panel.step(QStringLiteral("x"));
    // One step past the maximum wraps the value to 0.
    QCOMPARE(panel.gauge()->value(), 0);
}

QTEST_MAIN(TestWaitPanel)
#include "tst_waitpanel.moc"
