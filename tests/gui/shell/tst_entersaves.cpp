// Enter saves in the entry windows, from whichever field has the focus; a
// window that cannot save yet keeps what was typed.

#include "../pos/PosFixture.h"

#include "core/accounts/AddressBook.h"
#include "core/items/Catalogue.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/items/TNewItemForm.h"
#include "gui/shell/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestEnterSaves : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Today is read again so CurYear can be set to the current year.
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        // Options are process-wide, so this one is set again before each test.
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    }
    void itemEditor_data();
    void itemEditor();
    void accountWindow_data();
    void accountWindow();
    void itemEditorFromTheCataloguePage();
};

// Every field row saves the new code E-1; the last row types OLD, which itemEditor saves before
// opening the editor, so the save is refused.
void TestEnterSaves::itemEditor_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("saves");
    for (const char *field :
         {"CodeED", "DesED", "PriceED", "NoteED", "IsServiceChk", "DBLookupComboBox1"})
        QTest::newRow(field) << QString::fromLatin1(field) << QStringLiteral("E-1") << true;
    // A code that is there already cannot be saved: Enter keeps the editor
    // open with everything typed.
    QTest::newRow("code taken") << QStringLiteral("DesED") << QStringLiteral("OLD") << false;
}

void TestEnterSaves::itemEditor()
{
    QFETCH(QString, field);
    QFETCH(QString, code);
    QFETCH(bool, saves);
    // Each row gets its own scratch year, so a code saved by an earlier row is never there.
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("Tools")).kindId;
    ItemInput old;
    old.code = QStringLiteral("OLD");
    old.kind = kind;
    // With this item saved the catalogue holds one item, so a successful save makes the count 2
    // and a refused one leaves it at 1.
    QVERIFY(cat.saveItem(old).ok);

    TNewItemForm form(year.data());
    // The spy is made before the editor opens so no saved signal is missed.
    QSignalSpy saved(&form, &TNewItemForm::saved);
    QVERIFY(form.openInsert());
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("CodeED")), code);
    auto *description = form.findChild<QLineEdit *>(QStringLiteral("DesED"));
    QTest::keyClicks(description, QStringLiteral("Typed by hand"));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("PriceED")), QStringLiteral("4.5"));
    auto *target = form.findChild<QWidget *>(field);
    QVERIFY(target);
    target->setFocus();
    // Enter goes to whichever field has the focus; every row expects the same outcome whichever
    // field that is.
    QTest::keyClick(target, Qt::Key_Return);

    QCOMPARE(saved.size(), saves ? 1 : 0);
    QCOMPARE(form.isVisible(), !saves);
    QCOMPARE(cat.itemCount(), saves ? 2 : 1);
    if (saves) {
        CatalogueItem item;
        // The saved signal carries the new item's id as its first argument.
        QVERIFY(cat.item(saved.first().first().toInt(), &item));
        // Trimmed before comparing, so padding in the stored code does not matter.
        QCOMPARE(item.code.trimmed(), code);
        QCOMPARE(item.description, QStringLiteral("Typed by hand"));
        QCOMPARE(item.rate, 4.5);
    } else {
        QCOMPARE(description->text(), QStringLiteral("Typed by hand"));
    }
}

void TestEnterSaves::accountWindow_data()
{
    QTest::addColumn<QString>("field");
    // One row per field that takes the focus when Enter is pressed.
    for (const char *field : {"NameEd", "TelEd1", "FaxEd", "NoteED", "IsCashOnlyChk"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

void TestEnterSaves::accountWindow()
{
    QFETCH(QString, field);
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TNewNameForm form(year.data());
    QSignalSpy saved(&form, &TNewNameForm::saved);
    QVERIFY(form.open('N'));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("NameEd")),
                     QStringLiteral("Corner shop"));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("TelEd1")),
                     QStringLiteral("555 0101"));
    auto *target = form.findChild<QWidget *>(field);
    QVERIFY(target);
    target->setFocus();
    // The keypad's Enter here and Return in the second half cover both keys.
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(saved.size(), 1);
    QVERIFY(!form.isVisible());
    AccountRow row;
    QVERIFY(AddressBook(year.data()).account(saved.first().first().toInt(), &row));
    QCOMPARE(row.name, QStringLiteral("Corner shop"));
    QCOMPARE(row.tel1, QStringLiteral("555 0101"));

    // The same name again cannot be saved: Enter changes nothing.
    QVERIFY(form.open('N'));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("NameEd")),
                     QStringLiteral("Corner shop"));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    // Still one saved signal: the duplicate name was not saved and the form stays open.
    QCOMPARE(saved.size(), 1);
    QVERIFY(form.isVisible());
    // Closed by hand, since Enter could not close it.
    form.close();
}

void TestEnterSaves::itemEditorFromTheCataloguePage()
{
    // As a user works: the page's "new item" button, the fields typed where
    // the focus is, Enter.
    PosFixture p(DbEngine::SQLite);
    QVERIFY(p.start());
    // The catalogue page is brought to the front so its new item button is visible.
    p.f.window().GoTab(StorePages::ItemCode);
    auto *add = p.f.window().findChild<QPushButton *>(QStringLiteral("AddNewItemBtn"));
    QVERIFY(add && add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    auto *editor = p.f.window().findChild<TNewItemForm *>();
    QVERIFY(editor && editor->isVisible());
    QSignalSpy saved(editor, &TNewItemForm::saved);
    // The editor must be the active window before the focus can be checked.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // QTRY_COMPARE waits until the focus reaches the code field, since focus may arrive after the
    // window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(),
                 editor->findChild<QLineEdit *>(QStringLiteral("CodeED")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NEW-1"));
    // Tab moves on to the next field, and the description typed there is what the database must
    // hold.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Typed by hand"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(saved.size(), 1);
    QVERIFY(!editor->isVisible());
    // Read back through the fixture's own connection, from the table the editor saves into.
    QCOMPARE(p.f.scalar(R"(SELECT "Description" FROM "CodeTb" WHERE "ItemCode"='NEW-1')")
                 .toString()
                 .trimmed(),
             QStringLiteral("Typed by hand"));
}

QTEST_MAIN(TestEnterSaves)
#include "tst_entersaves.moc"
