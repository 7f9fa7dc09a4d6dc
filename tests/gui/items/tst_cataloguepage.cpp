/*
 * Drives the items catalogue page and its model through widgets found by object name, against a
 * fresh SQLite scratch year per slot, and compares what the page shows with what reaches the
 * database. Each slot fills its year through Catalogue or raw SQL, and most then build a
 * CataloguePage, show it and call enterPage before reading any control. MsgBox queues supply the
 * answers and typed inputs in place of the user, and shownTexts records every message so the slots
 * can compare exact texts. init empties both before every slot and resets the year, the language
 * and the password option. The chunked-loading slot works on CatalogueModel alone, with no page.
 */
#include "TestDb.h"

#include "core/items/Catalogue.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/items/CatalogueModel.h"
#include "gui/items/CataloguePage.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/LayoutPlace.h"
#include "gui/shell/MsgBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// The codes page: the sub-page it opens on, the search with its count,
// the delete of an item in use and of a free one, the disabled buttons.
class TstCataloguePage : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every slot, so each slot starts in English on today's year with no leftover
    // queued answers and an empty list of shown messages.
    void init()
    {
        // Today must be refreshed first, because the next step copies ThisYear into CurYear.
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        // No password prompts here: the guard has its own tests.
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    }
    void emptyKindsForceKindsPage();
    void searchCountsAndDeletes();
    void chunkedLoadingKeepsFilter();
    void importReportNamesTheEncoding_data();
    void importReportNamesTheEncoding();
    void othersJoinTheButtonRow();
    void languageSwitch_data();
    void languageSwitch();
};

// With no item kind in the year, entering the page lands on the kinds tab and will not leave it;
// once a kind exists, entering again opens the codes tab.
void TstCataloguePage::emptyKindsForceKindsPage()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    CataloguePage page(year.data());
    page.show();
    page.enterPage();
    auto *pages = page.findChild<QTabWidget *>(QStringLiteral("ItemsPC"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("KindsTab"));
    // Asking for the first tab is refused while no kind exists, so the page is still on KindsTab
    // afterwards.
    pages->setCurrentIndex(0);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("KindsTab"));

    // The same name is queued for both clicks. The first click adds Food. The second is refused
    // with the "already in the table" message, and the kind count stays at 1.
    MsgBox::queueInput(QStringLiteral("Food"));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("NewKindBtn")), Qt::LeftButton);
    MsgBox::queueInput(QStringLiteral("Food"));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("NewKindBtn")), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), QStringLiteral("'Food'\n\ris already in the table"));
    QCOMPARE(Catalogue(year.data()).kindCount(), 1);
    // The page is entered again so that it reads the kinds anew and now picks the codes tab.
    page.enterPage();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("CodesTab"));
}

// Three items of one kind. AB-2 is put on a sale, so deleting it is refused, while XY-3 is free
// and can be deleted.
void TstCataloguePage::searchCountsAndDeletes()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("Tools")).kindId;
    for (const char *code : {"AB-1", "AB-2", "XY-3"}) {
        ItemInput in;
        in.code = QString::fromLatin1(code);
        in.description = QStringLiteral("thing");
        in.kind = kind;
        QVERIFY(cat.saveItem(in).ok);
    }
    // A bare SaleOne row is enough to mark the item as used, with no full sale document.
    const int used = cat.search(QStringLiteral("AB-2")).front().itemId;
    QVERIFY(year.data().DoSqlNEW(
        QStringLiteral(R"(INSERT INTO "SaleOne" ("ItemID","Quantity") VALUES (?,1))"), {used}));

    CataloguePage page(year.data());
    page.show();
    page.enterPage();
    auto *count = page.findChild<QLabel *>(QStringLiteral("CodesCount"));
    auto *find = page.findChild<QLineEdit *>(QStringLiteral("CodeFind0"));
    QCOMPARE(count->text(), QStringLiteral("3"));
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("PrintItemBtn"))->isEnabled());
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("ToExcelItemBtn"))->isEnabled());
    // keyClicks appends to the search text. "ab" matches AB-1 and AB-2 regardless of case, giving
    // 2. "ab-2" then leaves 1.
    QTest::keyClicks(find, QStringLiteral("ab"));
    QCOMPARE(count->text(), QStringLiteral("2"));
    QTest::keyClicks(find, QStringLiteral("-2"));
    QCOMPARE(count->text(), QStringLiteral("1"));

    // Deleting the item on a sale leaves it with the message.
    page.selectItem(used);
    // selectItem must land on the one row still visible under the filter before the delete button
    // acts on it.
    QCOMPARE(page.currentItemId(), used);
    // Yes confirms the delete. The refusal then shows, and the count stays 1 because the row is
    // kept.
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("DelItemBtn")), Qt::LeftButton);
    QVERIFY(MsgBox::shownTexts().last().contains(QStringLiteral("This Item can not be deleted ")));
    QCOMPARE(count->text(), QStringLiteral("1"));

    // Clearing the search shows all 3 rows again, so XY-3 can be selected.
    find->clear();
    QCOMPARE(count->text(), QStringLiteral("3"));
    const int free = cat.search(QStringLiteral("XY-3")).front().itemId;
    page.selectItem(free);
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("DelItemBtn")), Qt::LeftButton);
    // Both the page's count and the table drop from 3 to 2 once the free item is deleted.
    QCOMPARE(count->text(), QStringLiteral("2"));
    QCOMPARE(cat.itemCount(), 2);
}

// Each row gives the bytes written to all.txt, the one message expected, and the codes count after
// the import. The third field of a line names the kind, and 9 matches none in a year that holds
// only Tools.
void TstCataloguePage::importReportNamesTheEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    const QString text = QString::fromUtf8("P1;قلم;1\nP2;دفتر;1\n");
    // The same Arabic text encoded in windows-1256 is not valid UTF-8, so the report has to name
    // the other encoding.
    QStringEncoder cp1256("windows-1256");
    QTest::newRow("UTF-8") << text.toUtf8()
                           << "Must Be Added: 2   Really Added:2\nThe file was read as UTF-8 text."
                           << 2;
    QTest::newRow("Windows-1256") << QByteArray(cp1256.encode(
        text)) << "Must Be Added: 2   Really Added:2\nThe file was read as Windows-1256 text."
                                  << 2;
    // A refused line adds nothing of the file, the lines before it neither.
    QTest::newRow("refused line")
        << QString::fromUtf8("P1;قلم;1\nP2;دفتر;9\n").toUtf8()
        << "Error in Item Kind, Line: 2\nNothing was imported.\nThe file was read as UTF-8 text."
        << 0;
    QTest::newRow("UTF-8 with a stray byte")
        << QByteArray(QString::fromUtf8("P1;قلم;1\nP2;دفتر").toUtf8() + "\xE9;1\n")
        << "Line 2 holds bytes that are not UTF-8, while the rest of the file is UTF-8 text. "
           "Nothing was imported: save the file again as UTF-8."
        << 0;
}

// The report of the import from all.txt says how the file was read.
void TstCataloguePage::importReportNamesTheEncoding()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(int, count);
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue(year.data()).addKind(QStringLiteral("Tools"));
    // The import reads all.txt from AppDir, so AppDir is pointed at the scratch directory. It is
    // put back right after the click and before any compare, because a failing QCOMPARE returns
    // early and would leave it changed.
    const QString appDir = appState().AppDir;
    appState().AppDir = year.dataDir();
    QFile f(year.dataDir() + QStringLiteral("all.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    CataloguePage page(year.data());
    page.show();
    page.enterPage();
    auto *pages = page.findChild<QTabWidget *>(QStringLiteral("ItemsPC"));
    // The import is started from the kinds tab, so that tab is made current before the click.
    pages->setCurrentWidget(pages->findChild<QWidget *>(QStringLiteral("KindsTab")));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("ImportBTN")), Qt::LeftButton);
    appState().AppDir = appDir;
    // Exactly one message is expected, the report, and the codes count then shows how many lines
    // were kept.
    QCOMPARE(MsgBox::shownTexts(), QStringList{shown});
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("CodesCount"))->text(),
             QString::number(count));
}

// There are 25 items, C00 to C24. Every fifth (C00, C05, C10, C15, C20) is described "five", so 5
// match the filter once all items are in.
void TstCataloguePage::chunkedLoadingKeepsFilter()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    for (int i = 0; i < 25; ++i) {
        ItemInput in;
        in.code = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        in.description = i % 5 == 0 ? QStringLiteral("five") : QStringLiteral("other");
        in.kind = kind;
        QVERIFY(cat.saveItem(in).ok);
    }
    CatalogueModel model(year.data());
    // With chunks of 4, reload delivers only C00 to C03 at once and keeps loading afterwards.
    model.setChunkSize(4);
    model.reload();
    QVERIFY(model.isLoading());
    QCOMPARE(model.rowCount(), 4);
    // A filter set mid-load applies at once. Of C00 to C03 only C00 matches, and "FIVE" matches
    // "five" regardless of case.
    model.setFilterText(QStringLiteral("FIVE"));
    QCOMPARE(model.rowCount(), 1);
    // The later chunks arrive through the event loop while the spy waits, for up to 5 seconds. The
    // filter is kept for them, giving 5 rows, while totalCount counts all 25.
    QSignalSpy done(&model, &CatalogueModel::loadingFinished);
    QVERIFY(done.wait(5000));
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.totalCount(), 25);
    // Without a filter all 25 rows show, and the last one is C24, so the chunks are appended in
    // code order.
    model.setFilterText(QString());
    QCOMPARE(model.rowCount(), 25);
    QCOMPARE(model.data(model.index(24, CatalogueModel::Code)).toString(), QStringLiteral("C24"));
}

void TstCataloguePage::othersJoinTheButtonRow()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    CataloguePage page(year.data());
    // The two widgets start without a parent. The final compare checks that they end up under the
    // spreadsheet button's parent, which then owns them.
    auto *button = new QPushButton(QStringLiteral("Labels"));
    auto *box = new QCheckBox(QStringLiteral("Price"));
    page.addAfterSpreadsheetButton({button, box});
    page.show();
    QVERIFY(button->isVisible() && box->isVisible());
    // Right after the spreadsheet button, in the order given, in its row.
    QPushButton *excel = page.spreadsheetButton();
    // holding returns the box layout that holds the spreadsheet button and writes the button's
    // index into at. The added widgets must follow it at at+1 and at+2, in the order given.
    int at = -1;
    QBoxLayout *row = LayoutPlace::holding(&page, excel, &at);
    QVERIFY(row);
    QCOMPARE(row->itemAt(at + 1)->widget(), button);
    QCOMPARE(row->itemAt(at + 2)->widget(), box);
    QCOMPARE(button->parentWidget(), excel->parentWidget());
}

// Each row names a child whose "text" property is read, with its English and its Arabic text.
void TstCataloguePage::languageSwitch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");
    // A text of each part of the page, and the card's value that depends on
    // the current item.
    QTest::newRow("button") << "AddNewItemBtn"
                            << "New Item"
                            << "إضافة عنصر";
    QTest::newRow("price switch") << "R1Chk"
                                  << "View Price"
                                  << "إظهار السعر";
    QTest::newRow("kinds button") << "NewKindBtn"
                                  << "Add Item Kind"
                                  << "إضافة نوع عنصر";
    QTest::newRow("card caption") << "CardMinLB"
                                  << "Min/stock"
                                  << "الحد الأدنى";
    QTest::newRow("card value") << "CardService"
                                << "No"
                                << "لا";
}

void TstCataloguePage::languageSwitch()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, arabic);
    // Without the Arabic translation every row would fail on the switch, so this is checked first.
    QVERIFY(LanguageManager::instance().arabicAvailable());
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    ItemInput in;
    in.code = QStringLiteral("T-1");
    in.kind = cat.addKind(QStringLiteral("Tools")).kindId;
    QVERIFY(cat.saveItem(in).ok);
    CataloguePage page(year.data());
    page.show();
    page.enterPage();
    auto *pages = page.findChild<QTabWidget *>(QStringLiteral("ItemsPC"));
    pages->setCurrentIndex(1);
    // Reading the generic "text" property handles buttons, check boxes and labels alike. A missing
    // child yields "(no name)" instead of a null dereference, so the compare failure names the
    // missing object.
    const auto shown = [&] {
        QObject *w = page.findChild<QObject *>(name);
        return w ? w->property("text").toString() : QStringLiteral("(no %1)").arg(name);
    };
    QCOMPARE(shown(), english);
    LanguageManager::instance().setLanguage(true);
    // The language change reaches the widgets as events, so they are processed before the texts
    // are read.
    QCoreApplication::processEvents();
    QCOMPARE(shown(), arabic);
    QCOMPARE(pages->tabText(0), QStringLiteral("جدول العناصر"));
    QCOMPARE(pages->tabText(2), QStringLiteral("أنواع العناصر"));
    // Switching back must restore English on both the widget and the tab texts, which also leaves
    // the shared LanguageManager in English for the next data row.
    LanguageManager::instance().setLanguage(false);
    QCoreApplication::processEvents();
    QCOMPARE(shown(), english);
    QCOMPARE(pages->tabText(0), QStringLiteral("Item Codes Table"));
}

QTEST_MAIN(TstCataloguePage)
#include "tst_cataloguepage.moc"
