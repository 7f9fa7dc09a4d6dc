// The design window: its controls, the presets behind their questions,
// "Close" applying the design, and closing discarding unapplied texts.

#include "TestDb.h"

#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/print/TDesForm.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/PickDialogs.h"
#include "print/InvoicePrinting.h"
#include "print/PrintUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

// Each slot builds a fresh TDesForm over the process-wide InvoicePrinting design. init() reloads
// that design from reset options before every slot, so a design applied in one slot does not carry
// into the next.
class TestDesForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void everyValueHasItsControl();
    void presetsAskFirst_data();
    void presetsAskFirst();
    void closeAppliesTheDesign();
    void closingDiscardsTextsNotApplied();
    void closeSavesTheDesignAndACrashKeepsIt();
    void unreadableLogoKeepsTheWindowOpen();
    void fontButtonsChangeTheirGroup();
};

namespace {
// Finds a line edit by object name and returns null when there is none, so callers that
// dereference the result count on the name existing.
QLineEdit *edit(TDesForm &f, const char *name)
{
    return f.findChild<QLineEdit *>(QString::fromLatin1(name));
}
QCheckBox *check(TDesForm &f, const char *name)
{
    return f.findChild<QCheckBox *>(QString::fromLatin1(name));
}
// Clicks a push button found by object name. A failed QVERIFY marks the test failed but returns
// only from this helper, so the calling slot carries on after it.
void click(TDesForm &f, const char *name)
{
    QPushButton *b = f.findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY(b);
    b->click();
}
} // namespace

void TestDesForm::initTestCase()
{
    // Set once for the whole run, before any slot creates a form.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestDesForm::init()
{
    appState().refreshToday();
    appState().CurYear = appState().ThisYear;
    options().resetToDefaults();
    // Set explicitly after the reset so the run does not depend on the default value of ConfPass.
    options().setNumber(OptKey::ConfPass, 0);
    // Clears answers and shown texts left by the previous slot, so the value(0) and isEmpty()
    // checks see only this slot's messages.
    MsgBox::clearQueues();
    MsgBox::clearShown();
    FileDialogs::clearQueues();
    PickDialogs::clearQueues();
    // Reapplies the design from the reset options with "Main Company" as the company.
    // everyValueHasItsControl expects that name in ed5, and without this reload a design applied
    // in an earlier slot would stay in force.
    InvoicePrinting::instance().loadAndApply(options(), QStringLiteral("Main Company"), QString());
}

void TestDesForm::everyValueHasItsControl()
{
    TDesForm f;
    const PrintDesign &d = InvoicePrinting::instance().design();
    // Each design value name maps to a control named by the part before the first dot, e.g.
    // "InvNoLeftEd.text" gives "InvNoLeftEd". The findChild comparison checks that no earlier
    // child with the same name hides that control.
    for (const QString &name : d.names()) {
        QWidget *w = f.control(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->objectName(), name.section(u'.', 0, 0));
        QCOMPARE(f.findChild<QWidget *>(w->objectName()), w);
    }
    // Eight font buttons, SpeedButton1 to SpeedButton8, are expected by name.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(f.findChild<QWidget *>(QStringLiteral("SpeedButton%1").arg(i)));
    QCOMPARE(f.windowTitle(), QString::fromUtf8("Print Design تصميم الطباعة"));
    // a new design places every element on the page
    QCOMPARE(edit(f, "InvNoLeftEd")->text(), QStringLiteral("23"));
    // Checks the fresh-design defaults: page height 297, the first paper choice, a page-height
    // minimum of 120, and a top offset that may go down to -15.
    QCOMPARE(f.findChild<QSpinBox *>("HPage")->value(), 297);
    QCOMPARE(f.findChild<QComboBox *>("PaperCB")->currentIndex(), 0);
    QCOMPARE(f.findChild<QSpinBox *>("HPage")->minimum(), 120);
    QCOMPARE(f.findChild<QSpinBox *>("EngCompNameTop")->minimum(), -15);
    // ed5 shows the company name that init() passed to loadAndApply.
    QCOMPARE(edit(f, "ed5")->text(), QStringLiteral("Main Company"));
}

void TestDesForm::presetsAskFirst_data()
{
    // first and second are the answers to the button's two questions, queued in that order.
    // invNoLeft is the edit text expected afterwards, and "99" means the preset was not loaded: No
    // on the first question, or Cancel on the second.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("invNoLeft");
    QTest::newRow("standard") << "DefaultBtn" << int(QMessageBox::Yes) << int(QMessageBox::Yes)
                              << "23";
    QTest::newRow("ostrel") << "LoadDefOstrelBtn" << int(QMessageBox::Yes) << int(QMessageBox::Yes)
                            << "20";
    QTest::newRow("no") << "DefaultBtn" << int(QMessageBox::No) << int(QMessageBox::Yes) << "99";
    QTest::newRow("cancel") << "LoadDefOstrelBtn" << int(QMessageBox::Yes)
                            << int(QMessageBox::Cancel) << "99";
}

void TestDesForm::presetsAskFirst()
{
    QFETCH(QString, button);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, invNoLeft);
    TDesForm f;
    // Sets a non-preset value first, so a loaded preset shows as 23 or 20.
    edit(f, "InvNoLeftEd")->setText("99");
    MsgBox::queueAnswer(QMessageBox::StandardButton(first));
    MsgBox::queueAnswer(QMessageBox::StandardButton(second));
    click(f, qPrintable(button));
    QCOMPARE(edit(f, "InvNoLeftEd")->text(), invNoLeft);
    // Both preset buttons open with the same first question.
    QCOMPARE(MsgBox::shownTexts().value(0), QStringLiteral("Are you sure to Load Default Options"));
    // nothing applied until "Close"
    QCOMPARE(InvoicePrinting::instance().design().text("InvNoLeftEd.text"), QStringLiteral("23"));
}

void TestDesForm::closeAppliesTheDesign()
{
    TDesForm f;
    f.show();
    edit(f, "InvNoLeftEd")->setText("30");
    f.findChild<QComboBox *>("PaperCB")->setCurrentIndex(1);
    edit(f, "ed1")->setText("Tel: 04 555");
    // An empty CloseCharEd and a non-numeric margin are expected to come back as "=" and "0.00"
    // once Close applies them.
    edit(f, "CloseCharEd")->clear();
    edit(f, "TMarginEd")->setText("abc");
    click(f, "DesFormOkBtn");
    QVERIFY(!f.isVisible());
    InvoicePrinting &p = InvoicePrinting::instance();
    QCOMPARE(p.design().text("InvNoLeftEd.text"), QStringLiteral("30"));
    QCOMPARE(p.design().paper(), InvoicePaper::Roll80);
    QCOMPARE(p.design().text("CloseCharEd.text"), QStringLiteral("="));
    QCOMPARE(p.design().text("TMarginEd.text"), QStringLiteral("0.00"));
    // Paper index 1 applies as Roll80. InvQR's left edge is compared after converting 102 design
    // units to millimetres through PrintUnits.
    QCOMPARE(p.layouts().TPrintForm.find("InvQR")->left, PrintUnits::unitsToMm(102));
    QCOMPARE(p.layouts().TPrintForm.find("LN1")->text, QStringLiteral("Tel: 04 555"));
    // The header text typed into ed1 reaches LN1 on both TPrintForm and TPrintForm1.
    QCOMPARE(p.layouts().TPrintForm1.find("LN1")->text, QStringLiteral("Tel: 04 555"));
    QCOMPARE(p.layouts().TPrintForm.find("CloseInvLb")->text, QStringLiteral("="));
    // the design travels with the options when they are saved
    p.save(options());
    // Saved design values are keyed "DesForm.<control>.<property>", and the paper choice is stored
    // as the text "1".
    QCOMPARE(options().text("DesForm.InvNoLeftEd.text"), QStringLiteral("30"));
    QCOMPARE(options().text("DesForm.PaperCB.ItemIndex"), QStringLiteral("1"));
}

void TestDesForm::closingDiscardsTextsNotApplied()
{
    TDesForm f;
    f.show();
    edit(f, "ed2")->setText("typed only");
    edit(f, "InvNoTopEd")->setText("99");
    // Closing without "Close" restores the ed2 text but leaves the typed position in the window,
    // while the shared design keeps its own value of 49.
    f.close();
    QCOMPARE(edit(f, "ed2")->text(), QStringLiteral("Fax: "));
    QCOMPARE(edit(f, "InvNoTopEd")->text(), QStringLiteral("99")); // positions stay in the window
    QCOMPARE(InvoicePrinting::instance().design().text("InvNoTopEd.text"), QStringLiteral("49"));
}

void TestDesForm::closeSavesTheDesignAndACrashKeepsIt()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // DataPrefix is set before the form is created, because Close saves the design into this
    // scratch year.
    appState().DataPrefix = QStringLiteral("DATA");
    TDesForm f;
    f.show();
    // Each character arrives through a separate key event rather than setText, so the text reaches
    // the edit the way typing does.
    for (const QChar c : QString::fromUtf8("متجر الزاوية")) // typed on an Arabic keyboard
        QTest::sendKeyEvent(QTest::Click, edit(f, "ed51"), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    edit(f, "InvNoLeftEd")->clear();
    QTest::keyClicks(edit(f, "InvNoLeftEd"), QStringLiteral("31"));
    check(f, "ShadowTAmount")->setChecked(true);
    click(f, "DesFormOkBtn");
    QVERIFY(!f.isVisible());
    // The save through Close is expected to raise no message.
    QVERIFY(MsgBox::shownTexts().isEmpty());

    // No clean exit: the next start opens the database afresh.
    QVERIFY(year.reopen());
    // Options are reset before loading, so the checks below can only pass if the values came back
    // from the reopened database.
    options().resetToDefaults();
    QVERIFY(options().LoadOptions(year.data()).ok);
    QCOMPARE(options().text("DesForm.ed51.text"), QString::fromUtf8("متجر الزاوية"));
    QCOMPARE(options().text("DesForm.InvNoLeftEd.text"), QStringLiteral("31"));
    QVERIFY(options().isOn("DesForm.ShadowTAmount.Checked"));
    // Reapplied with an empty company name, the loaded design still yields 31.
    InvoicePrinting::instance().loadAndApply(options(), QString(), QString());
    QCOMPARE(InvoicePrinting::instance().design().text("InvNoLeftEd.text"), QStringLiteral("31"));
}

void TestDesForm::unreadableLogoKeepsTheWindowOpen()
{
    // Points the logo at a file that does not exist.
    options().setText(OptKey::CompLogo, QStringLiteral("/no/such/logo.png"));
    TDesForm f;
    f.show();
    click(f, "DesFormOkBtn");
    // Close keeps the window open and shows a message that contains the unreadable path.
    QVERIFY(f.isVisible());
    QVERIFY2(MsgBox::shownTexts().value(0).contains("/no/such/logo.png"),
             qPrintable(MsgBox::shownTexts().join('|')));
    // without "Print Header" the logo is not read
    MsgBox::clearShown();
    // Clicking PrintHeaderChk hides ed1, after which Close succeeds without reading the logo and
    // LN1 is applied as invisible.
    check(f, "PrintHeaderChk")->click();
    QVERIFY(!edit(f, "ed1")->isVisibleTo(&f));
    click(f, "DesFormOkBtn");
    QVERIFY(!f.isVisible());
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QVERIFY(!InvoicePrinting::instance().layouts().TPrintForm.find("LN1")->visible);
}

void TestDesForm::fontButtonsChangeTheirGroup()
{
    TDesForm f;
    f.show();
    // Starts from InvDetailsLb's font, so only the point size differs.
    QFont big = InvoicePrinting::instance().design().font("InvDetailsLb").font;
    big.setPointSize(15);
    // The queued font is consumed by SpeedButton8. The nullopt queued next stands for a cancelled
    // pick on SpeedButton1.
    PickDialogs::queueFont(big);
    f.findChild<QToolButton *>("SpeedButton8")->click();
    PickDialogs::queueFont(std::nullopt); // cancelled: unchanged
    f.findChild<QToolButton *>("SpeedButton1")->click();
    click(f, "DesFormOkBtn");
    const InvoicePrinting &p = InvoicePrinting::instance();
    // SpeedButton8's group, which takes in dqr and cAMQR, gets size 15. LN1 stays at 9 because
    // SpeedButton1 was cancelled.
    QCOMPARE(p.layouts().TPrintForm.find("dqr")->font.pointSize(), 15);
    QCOMPARE(p.layouts().TPrintForm.find("cAMQR")->font.pointSize(), 15);
    QVERIFY(p.layouts().TPrintForm.find("cAMQR")->font.bold());
    QCOMPARE(p.layouts().TPrintForm.find("LN1")->font.pointSize(), 9);
}

QTEST_MAIN(TestDesForm)
#include "tst_desform.moc"
