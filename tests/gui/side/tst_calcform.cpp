/*
 * Drives the calculator window as a user would and checks what its display shows and where its
 * result goes. The keyboard and paste cases are data-driven: each _data function lists rows that
 * the matching test fetches, types through typeKeys and compares with the display or with the
 * target field's text. The paste tests build a host window, give one field the focus and open the
 * calculator on QApplication::focusWidget(), so the focus must be settled before openFor is
 * called. Refusals are detected through MsgBox::shownTexts(), which init empties before every
 * test.
 */
#include "../shell/UsersSupport.h"

#include "gui/shell/MsgBox.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/side/TCalcForm.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

// The calculator window worked from the keyboard, its result pasted into
// the field the user was in, and its place in the main window.
class TstCalcForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    // Emptied before each test, so a test that compares MsgBox::shownTexts() or expects it empty
    // sees only the messages its own steps caused.
    void init() { MsgBox::clearShown(); }

    void keyboard_data();
    void keyboard();
    void buttonsAndMemory();
    void escapeClearsThenCloses();
    void paste_data();
    void paste();
    void pasteIntoGridCell();
    void nothingToPasteInto();
    void mainWindow();
};

namespace {

// Keys as a user types them: text, or {name} for a special key.
void typeKeys(QWidget *w, const QString &keys)
{
    // Brace names used by the test rows; {paste} is Ctrl+Return, and the pad entries carry
    // KeypadModifier so they arrive as number-pad keys rather than main-keyboard ones.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"enter", {Qt::Key_Return, Qt::NoModifier}},
        {"padenter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"paddot", {Qt::Key_Period, Qt::KeypadModifier}},
        {"padcomma", {Qt::Key_Comma, Qt::KeypadModifier}},
        {"back", {Qt::Key_Backspace, Qt::NoModifier}},
        {"del", {Qt::Key_Delete, Qt::NoModifier}},
        {"esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"f9", {Qt::Key_F9, Qt::NoModifier}},
        {"paste", {Qt::Key_Return, Qt::ControlModifier}},
    };
    for (int i = 0; i < keys.size(); ++i) {
        // For "2{paddot}5": at i = 1 the closing brace is found at 8, the name "paddot" gives one
        // Key_Period click with KeypadModifier, and i becomes 8 so the loop's ++i goes on at the
        // '5'.
        if (keys.at(i) == QLatin1Char('{')) {
            const int end = keys.indexOf(QLatin1Char('}'), i);
            const auto key = named.value(keys.mid(i + 1, end - i - 1));
            QTest::keyClick(w, key.first, key.second);
            i = end;
        } else if (keys.at(i).unicode() < 0x80) {
            // Each ASCII character is typed on its own with keyClicks.
            QTest::keyClicks(w, QString(keys.at(i)));
        } else {
            // what an Arabic keyboard layout sends
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(keys.at(i)),
                                Qt::NoModifier);
        }
    }
}

} // namespace

void TstCalcForm::keyboard_data()
{
    // Each row gives the keys typed into a freshly opened calculator and the exact text its
    // display must show afterwards.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // 0.1 + 0.2 must show as 0.3, not as the longer binary floating-point sum.
    QTest::newRow("enter gives the result") << "0.1+0.2{enter}"
                                            << "0.3";
    QTest::newRow("equals key") << "7*6="
                                << "42";
    QTest::newRow("number pad enter and point") << "2{paddot}5*4{padenter}"
                                                << "10";
    QTest::newRow("number pad comma") << "1{padcomma}5+1{enter}"
                                      << "2.5";
    // The percent is taken of the first operand: 10% of 250 is 25, and 250 - 25 = 225.
    QTest::newRow("percent") << "250-10%{enter}"
                             << "225";
    QTest::newRow("backspace") << "1234{back}{back}"
                               << "12";
    // Delete drops only the entry being typed: 12+5, Delete, 3 gives 12 + 3 = 15, with the pending
    // addition kept.
    QTest::newRow("delete clears the entry") << "12+5{del}3{enter}"
                                             << "15";
    // F9 negates the entry: 8 becomes -8, then -8 - 2 = -10.
    QTest::newRow("f9 changes the sign") << "8{f9}-2{enter}"
                                         << "-10";
    // The letters x, c, e and n are ignored, so the sum is 5 + 1 = 6.
    QTest::newRow("letters do nothing") << "5xcen+1{enter}"
                                        << "6";
    // Characters above 0x80 reach the form only as text with Key_unknown, so the Arabic digits,
    // decimal separator and times sign must be read from the event text; together they must give
    // 7.
    QTest::newRow("arabic keyboard") << QString::fromUtf8("٣٫٥×٢{enter}") << "7";
    QTest::newRow("divide by zero") << "9/0{enter}"
                                    << "Cannot divide by zero";
    // A digit typed while the error is shown starts a new entry instead of being added to the
    // message.
    QTest::newRow("digit after the error") << "9/0{enter}4"
                                           << "4";
}

void TstCalcForm::keyboard()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    TCalcForm form;
    // Opened without a field behind it, so there is no paste target; only the display is checked.
    form.openFor(nullptr);
    typeKeys(&form, keys);
    QCOMPARE(form.displayText(), shown);
}

void TstCalcForm::buttonsAndMemory()
{
    TCalcForm form;
    form.openFor(nullptr);
    // Every clicked button must refuse the focus, so a click leaves keyboard focus where it was;
    // the lambda records a failure for a missing name or a focusable button.
    const auto click = [&form](const char *name) {
        auto *button = form.findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    auto *memory = form.findChild<QLabel *>(QStringLiteral("MemoryLb"));
    auto *expression = form.findChild<QLabel *>(QStringLiteral("ExprLb"));
    QVERIFY(memory && expression);
    QCOMPARE(memory->text(), QString());
    // Typing 12.5 and × leaves the operation pending, which ExprLb shows as the first operand
    // followed by the operator.
    for (const char *name : {"Num1Btn", "Num2Btn", "PointBtn", "Num5Btn", "MulBtn"})
        click(name);
    QCOMPARE(expression->text(), QString::fromUtf8("12.5 ×"));
    click("Num4Btn");
    // 12.5 × 4 = 50; finishing the sum empties the expression line.
    click("EqualBtn");
    QCOMPARE(form.displayText(), QStringLiteral("50"));
    QCOMPARE(expression->text(), QString());
    // M+ stores 50, and the memory label shows M while something is stored.
    click("MPlusBtn");
    QCOMPARE(memory->text(), QStringLiteral("M"));
    // 8 then M- leaves 50 - 8 = 42 in memory; C clears the display and MR brings the 42 back.
    for (const char *name : {"Num8Btn", "MMinusBtn", "ClearBtn", "MRBtn"})
        click(name);
    QCOMPARE(form.displayText(), QStringLiteral("42"));
    click("SignBtn");
    QCOMPARE(form.displayText(), QStringLiteral("-42"));
    click("MCBtn");
    QCOMPARE(memory->text(), QString());
    for (const char *name : {"Num9Btn", "DivBtn", "Num0Btn", "EqualBtn"})
        click(name);
    QCOMPARE(form.displayText(), QStringLiteral("Cannot divide by zero"));
    // CE after the division error returns the display to 0.
    click("ClearEntryBtn");
    QCOMPARE(form.displayText(), QStringLiteral("0"));
}

void TstCalcForm::escapeClearsThenCloses()
{
    TCalcForm form;
    form.openFor(nullptr);
    typeKeys(&form, "12+3");
    // The first Escape clears the entry and the pending addition but keeps the window open; only a
    // second Escape on a cleared calculator hides it.
    typeKeys(&form, "{esc}");
    QVERIFY(form.isVisible());
    QCOMPARE(form.displayText(), QStringLiteral("0"));
    QCOMPARE(form.calculator().pending(), Calculator::Op::None);
    typeKeys(&form, "{esc}");
    QVERIFY(!form.isVisible());
}

void TstCalcForm::paste_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected"); // the field's text afterwards
    // True when the paste must be refused with a message; the test compares it with
    // MsgBox::shownTexts() being non-empty.
    QTest::addColumn<bool>("refused");
    // the fields start as "7" (line edits) or 7 (number boxes)
    QTest::newRow("line edit, pending operation finished") << "line"
                                                           << "1.15*3{paste}"
                                                           << "3.45" << false;
    // Without {paste} the test clicks PasteBtn instead; the = has already finished the sum.
    QTest::newRow("line edit, button paste") << "line"
                                             << "0.1+0.2="
                                             << "0.3" << false;
    QTest::newRow("amount box") << "amount"
                                << "19.5-4.25{paste}"
                                << "15.25" << false;
    // 0 - 3 = -3 is below the box's range of 0 to 1000, so the box keeps its 7, shown with the
    // double spin box's two decimals.
    QTest::newRow("amount box out of range") << "amount"
                                             << "0-3{paste}"
                                             << "7.00" << true;
    QTest::newRow("count box") << "count"
                               << "24/4{paste}"
                               << "6" << false;
    // 5 / 2 = 2.5 is not whole, so the integer spin box cannot take it.
    QTest::newRow("count box, not whole") << "count"
                                          << "5/2{paste}"
                                          << "7" << true;
    // 50 × 3 = 150 is over the count box's maximum of 100.
    QTest::newRow("count box, too large") << "count"
                                          << "50*3{paste}"
                                          << "7" << true;
    // 3.5 × 2 = 7 passes the QIntValidator; the text stays "7" because the result equals the old
    // value, and nothing is refused.
    QTest::newRow("whole-number field") << "whole"
                                        << "3.5*2{paste}"
                                        << "7" << false;
    // 1 / 4 = 0.25 fails the integer validator, so the line edit keeps 7 and a message is shown.
    QTest::newRow("whole-number field, fraction") << "whole"
                                                  << "1/4{paste}"
                                                  << "7" << true;
    // The error text is never pasted, and no refusal message is shown either.
    QTest::newRow("division error pastes nothing") << "line"
                                                   << "1/0{paste}"
                                                   << "7" << false;
}

void TstCalcForm::paste()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    // Four candidate fields in one host window: a plain line edit, one with a 0 to 1000 integer
    // validator, a double spin box and an integer spin box, all starting at 7.
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *line = new QLineEdit(QStringLiteral("7"));
    auto *whole = new QLineEdit(QStringLiteral("7"));
    whole->setValidator(new QIntValidator(0, 1000, whole));
    auto *amount = new QDoubleSpinBox;
    amount->setRange(0, 1000);
    amount->setValue(7);
    auto *count = new QSpinBox;
    count->setRange(0, 100);
    count->setValue(7);
    for (QWidget *w : {(QWidget *)line, (QWidget *)whole, (QWidget *)amount, (QWidget *)count})
        layout->addWidget(w);
    // The host must be shown and active before the focus can be set, and focus changes arrive
    // through events, so QTRY_COMPARE waits for them.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QHash<QString, QWidget *> fields = {
        {"line", line}, {"whole", whole}, {"amount", amount}, {"count", count}};
    QWidget *target = fields.value(field);
    host.activateWindow();
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    TCalcForm form(&host);
    // The calculator takes its paste target from the widget it is opened for, here whatever
    // QApplication reports as focused.
    form.openFor(QApplication::focusWidget());
    QCOMPARE(form.pasteTarget(), target);
    typeKeys(&form, keys);
    if (!keys.endsWith(QLatin1String("{paste}"))) {
        auto *paste = form.findChild<QPushButton *>(QStringLiteral("PasteBtn"));
        QTest::mouseClick(paste, Qt::LeftButton);
    }
    // Spin boxes are read through QAbstractSpinBox::text(), which includes their display
    // formatting such as "7.00".
    const QString text = qobject_cast<QLineEdit *>(target)
        ? static_cast<QLineEdit *>(target)->text()
        : static_cast<QAbstractSpinBox *>(target)->text();
    QCOMPARE(text, expected);
    QCOMPARE(!MsgBox::shownTexts().isEmpty(), refused);
    // The calculator stays open for the next sum.
    QVERIFY(form.isVisible());
}

void TstCalcForm::pasteIntoGridCell()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *grid = new QTableView;
    // Every cell is editable except (2, 0), whose flags lack Qt::ItemIsEditable; it is the
    // non-editable case at the end.
    QStandardItemModel model(3, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("x")));
    model.item(2, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid->setModel(&model);
    layout->addWidget(grid);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    grid->setFocus();
    grid->setCurrentIndex(model.index(1, 1));
    // the user is typing in the cell when calling the calculator
    grid->edit(model.index(1, 1));
    // The view's delegate opens a QLineEdit editor in the cell, which becomes the focus widget the
    // calculator is opened for.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));

    TCalcForm form(&host);
    form.openFor(QApplication::focusWidget());
    // The calculator resolves the editor back to its model index, so the paste lands in cell (1,
    // 1) and not in the view as a whole.
    QCOMPARE(form.pasteCell(), model.index(1, 1));
    typeKeys(&form, "12*1.5{paste}");
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(model.index(1, 1)));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("18"));
    // Return commits the editor; QTRY waits until the model holds 18.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model.item(1, 1)->text(), QStringLiteral("18"));

    // a grid whose current cell cannot be edited is no paste target
    grid->setCurrentIndex(model.index(2, 0));
    // Opened on the view itself, the calculator looks at the current index (2, 0), which cannot be
    // edited, and finds no paste target.
    form.openFor(grid);
    QCOMPARE(form.pasteTarget(), nullptr);
}

void TstCalcForm::nothingToPasteInto()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *button = new QPushButton(QStringLiteral("Save"));
    auto *readOnly = new QLineEdit(QStringLiteral("7"));
    readOnly->setReadOnly(true);
    layout->addWidget(button);
    layout->addWidget(readOnly);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    TCalcForm form(&host);
    // A push button and a read-only line edit both give no paste target; clearShown on each pass
    // makes each pass expect exactly the one hint message.
    for (QWidget *w : {(QWidget *)button, (QWidget *)readOnly}) {
        MsgBox::clearShown();
        form.openFor(w);
        QCOMPARE(form.pasteTarget(), nullptr);
        typeKeys(&form, "2+2{paste}");
        QCOMPARE(MsgBox::shownTexts(),
                 {QStringLiteral("Click into the field the result should go to, then paste.")});
        // The read-only field must stay untouched on both passes.
        QCOMPARE(readOnly->text(), QStringLiteral("7"));
    }
}

void TstCalcForm::mainWindow()
{
    // A full main window over a created year with one administrator; the shortcut and the hidden
    // form are checked before anyone logs in.
    StoreFixture f;
    QVERIFY(f.createYear());
    QVERIFY(UsersSupport::addUser(f, {"boss", "1", Users::Administrator}));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    QAction *action = w.actions().action(QStringLiteral("CalcAction"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    QVERIFY(!w.actions().isPending(action));
    auto *form = w.findChild<TCalcForm *>();
    QVERIFY(form);
    QVERIFY(!form->isVisible());

    // After logging in and going to the Names tab, the action must be enabled.
    UsersSupport::loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    w.GoTab(StorePages::Names);
    QVERIFY(action->isEnabled());
    // Typed as a user would, with the stock page's tab shown: no caption of
    // the main window may take Alt+S for itself.
    QVERIFY(w.isPageVisible(StorePages::Store));
    // The key click goes to the main window, so it must be the active window for the Alt+S
    // shortcut to fire.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    QVERIFY(form->isVisible());
    // The calculator floats above the main window and is not modal, so the window behind it stays
    // usable.
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form->isModal());
    form->close();

    // The top bar's button opens it without taking the focus itself.
    QPushButton *button = w.topBar()->calculatorButton();
    // A NoFocus button leaves the focus widget unchanged while the calculator opens.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(form->isVisible());

    // Logging out closes it.
    QTest::mouseClick(w.topBar()->logoutButton(), Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(TstCalcForm)
#include "tst_calcform.moc"
