// The item chooser from the keyboard: typing filters and highlights the
// first match, the arrow keys move into the list, Enter takes the item
// highlighted, whose description shows beside the code.

#include "TestDb.h"

#include "core/items/Catalogue.h"
#include "gui/items/TGetItemForm.h"
#include "gui/shell/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

class TestItemChooser : public QObject
{
    Q_OBJECT
private slots:
    void init() { MsgBox::clearQueues(); }
    void keyboardOnly();
};

void TestItemChooser::keyboardOnly()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("Food")).kindId;
    QHash<QString, int> ids;
    const QList<QPair<QString, QString>> items{{"A100", "Apple juice B2"},
                                               {"B200", "Bread"},
                                               {"B210", "Brown bread"},
                                               {"C300", "Cola"},
                                               {"X9", "Bread crumbs B2"}};
    for (const auto &[code, description] : items) {
        ItemInput in;
        in.code = code;
        in.description = description;
        in.kind = kind;
        const Catalogue::SaveOutcome out = cat.saveItem(in);
        QVERIFY(out.ok);
        ids[code] = out.itemId;
    }

    TGetItemForm chooser(year.data());
    QSignalSpy accepted(&chooser, &QDialog::accepted);
    auto *find = chooser.findChild<QLineEdit *>(QStringLiteral("FindED"));
    auto *description = chooser.findChild<QLineEdit *>(QStringLiteral("ItemDesED"));
    auto *grid = chooser.findChild<QTableView *>(QStringLiteral("ItemGrd"));
    QVERIFY(find && description && grid);
    chooser.prepare();
    chooser.show();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    QCOMPARE(QApplication::focusWidget(), find);
    QCOMPARE(description->text(), QStringLiteral("Apple juice B2"));

    // A code typed: the item whose code starts so, though another item
    // mentions the text too.
    QTest::keyClicks(find, QStringLiteral("b2"));
    QCOMPARE(chooser.selectedItemId(), ids["B200"]);
    QCOMPARE(description->text(), QStringLiteral("Bread"));
    // Down goes into the list, to the next item.
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(chooser.selectedItemId(), ids["B210"]);
    QCOMPARE(description->text(), QStringLiteral("Brown bread"));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(chooser.selectedItemId(), ids["B210"]);

    // A word of the description; Enter straight from the search box.
    chooser.prepare();
    chooser.show();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    QTest::keyClicks(find, QStringLiteral("cola"));
    QCOMPARE(description->text(), QStringLiteral("Cola"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(accepted.size(), 2);
    QCOMPARE(chooser.selectedItemId(), ids["C300"]);

    // Nothing fits: nothing is highlighted and Enter takes nothing.
    chooser.prepare();
    chooser.show();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));
    QTest::keyClicks(find, QStringLiteral("zzz"));
    QCOMPARE(chooser.selectedItemId(), 0);
    QVERIFY(description->text().isEmpty());
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(accepted.size(), 2);
    QVERIFY(chooser.isVisible());
    // Emptying the search lists everything again with the first highlighted.
    find->clear();
    QCOMPARE(chooser.selectedItemId(), ids["A100"]);
}

QTEST_MAIN(TestItemChooser)
#include "tst_itemchooser.moc"
