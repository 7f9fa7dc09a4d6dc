/*
 * Exercises TNewItemForm through its line edits and OK button on a scratch year, once per database
 * engine. The slots cover saving a new item, refusing a code that already exists, reopening an
 * item for editing, and a rate check that leaves the form open. The saved signal carries the new
 * item's id, which is read back through Catalogue to compare each stored field. Before every slot,
 * init resets the year, the language, the message queues and the password option.
 */
#include "TestDb.h"

#include "core/items/Catalogue.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/items/TNewItemForm.h"
#include "gui/shell/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

// The item editor driven by its controls: a new item is saved, a code
// already there cannot be saved, a field check keeps the editor open.
class TstItemEditor : public QObject
{
    Q_OBJECT
private slots:
    // Global data rows run each slot once per database engine.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // Today is refreshed before CurYear copies ThisYear, so both name the same year.
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        // No password prompts here: the guard has its own tests.
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    }
    void addThenDuplicate();
    void negativePriceKeepsEditorOpen();
};

void TstItemEditor::addThenDuplicate()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    // Tools is added first, and the form's kind field starts on Tools. The saved kind must
    // therefore differ from Food.
    cat.addKind(QStringLiteral("Tools"));
    const int food = cat.addKind(QStringLiteral("Food")).kindId;

    TNewItemForm form(year.data());
    QSignalSpy saved(&form, &TNewItemForm::saved);
    QVERIFY(form.openInsert());
    auto *code = form.findChild<QLineEdit *>(QStringLiteral("CodeED"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("OkBtn"));
    QVERIFY(code && ok);
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("ItemED"))->text(),
             QStringLiteral("Tools"));
    // OK stays disabled until a code is typed.
    QVERIFY(!ok->isEnabled());
    // A code holding a quote must come back unchanged from the database.
    QTest::keyClicks(code, QStringLiteral("O'K-7"));
    QVERIFY(ok->isEnabled());
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("DesED")),
                     QStringLiteral("Hammer"));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("PriceED")),
                     QStringLiteral("12.5"));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("QKbEd")), QStringLiteral("3"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(saved.size(), 1);
    QVERIFY(!form.isVisible());
    CatalogueItem item;
    QVERIFY(cat.item(saved.first().first().toInt(), &item));
    QCOMPARE(item.code, QStringLiteral("O'K-7"));
    QCOMPARE(item.description, QStringLiteral("Hammer"));
    QCOMPARE(item.rate, 12.5);
    // The minimum is never typed, so it is stored as 0.
    QCOMPARE(item.notLes, 0.0);
    QCOMPARE(item.qkbNo.toInt(), 3);
    QVERIFY(item.kind != food);

    // Reopening for insert empties the code. Typing the existing code disables OK, a click on it
    // does nothing, and a direct save() is refused as well, so saved stays at 1 and the table
    // holds one item.
    QVERIFY(form.openInsert());
    QVERIFY(code->text().isEmpty());
    QTest::keyClicks(code, QStringLiteral("O'K-7"));
    QVERIFY(!ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!form.save());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(cat.itemCount(), 1);
    // Appending 8 gives the new code "O'K-78", which enables OK again.
    QTest::keyClick(code, Qt::Key_8);
    QVERIFY(ok->isEnabled());
    form.close();

    // Editing keeps the code and accepts the item's own quick key.
    QVERIFY(form.openEdit(item.itemId));
    // In edit mode the code cannot be changed. The quick key 3 already belongs to this item, so
    // saving again shows no message and emits saved a second time.
    QVERIFY(!code->isEnabled());
    QVERIFY(ok->isEnabled());
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("QKbEd"))->text(), QStringLiteral("3"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(saved.size(), 2);
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

// A rate of -2 is refused with one message. The form stays open with the text kept and selected,
// and nothing is saved.
void TstItemEditor::negativePriceKeepsEditorOpen()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue(year.data()).addKind(QStringLiteral("K"));
    TNewItemForm form(year.data());
    QVERIFY(form.openInsert());
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("CodeED")), QStringLiteral("N1"));
    auto *price = form.findChild<QLineEdit *>(QStringLiteral("PriceED"));
    QTest::keyClicks(price, QStringLiteral("-2"));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts(),
             QStringList{QStringLiteral("Error the Rate must be positive >0")});
    QVERIFY(form.isVisible());
    QCOMPARE(price->text(), QStringLiteral("-2"));
    QCOMPARE(price->selectedText(), QStringLiteral("-2"));
    QCOMPARE(Catalogue(year.data()).itemCount(), 0);
}

QTEST_MAIN(TstItemEditor)
#include "tst_itemeditor.moc"
