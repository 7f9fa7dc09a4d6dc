// The serial-number windows driven by their controls: the editor of a line
// (typed serials, serials taken from stock), the serials under the lines,
// the serials of a document, and the stock entries of the line popup.

#include "../../core/items/SerialShop.h"
#include "TestDb.h"

#include "core/items/SerialNumbers.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Options.h"
#include "gui/items/LinePopupEntries.h"
#include "gui/items/OpeningStockModel.h"
#include "gui/items/OpeningStockPage.h"
#include "gui/items/OpeningStockSerials.h"
#include "gui/items/SerialDisplay.h"
#include "gui/items/TAllSnoForm.h"
#include "gui/items/TSNoForm.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TstSerialForms : public QObject
{
    Q_OBJECT
private slots:
    // Runs every test once per database engine that TestDb registers, each test fetching its
    // engine through QARVEL_FETCH_ENGINE.
    void initTestCase_data() { TestDb::addEngines(); }
    // Resets shared state before each test: the year, the language, the queued and shown message
    // boxes, and the password-entry count, which some tests raise to 3.
    void init()
    {
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    }
    // pastYearSavesNothing moves CurYear back a year, so it is restored here even when a test
    // stops early.
    void cleanup() { appState().CurYear = appState().ThisYear; }
    void duplicateRefusesToSave();
    void saleTakesFromStockAndGivesBack();
    void loweredQuantityKeepsTheFirst();
    void pastYearSavesNothing();
    void openingStockRow();
    void displayHeldByAForm();
    void openingStockPageFollowsTheRow();
    void documentSerials();
    void popupEntries_data();
    void popupEntries();
};

namespace {

// Looks up a named child of the given type. It only warns and returns nullptr when the child is
// missing, so callers check the result with QVERIFY before using it.
template<typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

// Types text into a cell of the grid as the user would and posts it.
void typeInto(QTableWidget *grid, int row, const QString &text)
{
    // F2 opens the cell's delegate editor for the current cell, so the row must be made current
    // and the grid focused first.
    grid->setCurrentCell(row, 0);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit *editor = nullptr;
    // The open editor is taken to be the last visible QLineEdit under the viewport.
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            editor = e;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // the delegate posts the edit when the event loop runs
    QCoreApplication::processEvents();
    // Flushes deferred deletes so the editor closed by Return is destroyed before the next call
    // searches the viewport.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Confirms the commit reached the table item, not just the editor.
    QCOMPARE(grid->item(row, 0)->text(), text);
}

} // namespace

void TstSerialForms::duplicateRefusesToSave()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    // A purchase line of quantity 3 for the TV item; its serials are stored against the owner
    // built from the line's kind and id.
    const int line = shop.line(d, DocKind::Purchase, shop.tv, 3);
    const SerialOwner owner = SerialOwner::line(DocKind::Purchase, line);

    TSNoForm form(d);
    QVERIFY(form.openLine(DocKind::Purchase, line));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("SNo"));
    auto *grid = child<QTableWidget>(&form, "SNoGrd");
    auto *error = child<QLabel>(&form, "ErrorLB");
    auto *save = child<QPushButton>(&form, "SaveBtn");
    QVERIFY(grid && error && save);
    // The stock panel stays hidden for a purchase line, where serials are typed rather than taken
    // from stock.
    QVERIFY(!child<QWidget>(&form, "StockPanel")->isVisible());
    // 4 rows are one heading row plus one row per unit of the line's quantity of 3, so serials go
    // in rows 1 to 3.
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("No:70  Date:01/05/2026  Name:Supplier One"));

    typeInto(grid, 1, "SN-1");
    typeInto(grid, 2, "SN-1");
    // The duplicate is flagged as soon as the second row holds the same text as the first.
    QCOMPARE(error->text(), QStringLiteral("Error"));
    // a later edit of another row does not hide the duplicate
    typeInto(grid, 3, "SN-3");
    QCOMPARE(error->text(), QStringLiteral("Error"));
    QTest::mouseClick(save, Qt::LeftButton);
    // A save with a duplicate shows one message and keeps the form open, and nothing reaches the
    // SNoInv table.
    QCOMPARE(MsgBox::shownTexts(), QStringList{"Error "});
    QVERIFY(form.isVisible());
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SNoInv")").toInt(), 0);

    typeInto(grid, 2, "SN-2");
    // Once the duplicate is gone, the error label clears and the save writes the three serials in
    // row order and closes the form.
    QVERIFY(error->text().isEmpty());
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(form.savedOnce());
    QCOMPARE(SerialNumbers(d).serials(owner), (QStringList{"SN-1", "SN-2", "SN-3"}));
}

void TstSerialForms::saleTakesFromStockAndGivesBack()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    SerialNumbers sn(d);
    // Puts three TV serials in stock through a purchase line, so the sale line has exactly three
    // to choose from.
    QVERIFY(
        sn.save(SerialOwner::line(DocKind::Purchase, shop.line(d, DocKind::Purchase, shop.tv, 3)),
                {"TV-A", "TV-B", "TV-C"}));
    const int sold = shop.line(d, DocKind::Sale, shop.tv, 3);
    const SerialOwner owner = SerialOwner::line(DocKind::Sale, sold);

    QWidget page;
    SerialDisplay display(d, &page);
    page.show();
    display.setLine(DocKind::Sale, sold);
    // The display stays hidden while the sale line has no serials.
    QVERIFY(!display.isVisible());

    TSNoForm form(d, &page);
    QVERIFY(form.openLine(DocKind::Sale, sold));
    form.show();
    auto *grid = child<QTableWidget>(&form, "SNoGrd");
    auto *stock = child<QListWidget>(&form, "StockLst");
    auto *take = child<QPushButton>(&form, "TakeBtn");
    auto *give = child<QPushButton>(&form, "GiveBtn");
    QVERIFY(grid && stock && take && give);
    QVERIFY(child<QWidget>(&form, "StockPanel")->isVisible());
    // On a sale line the grid cannot be edited, so serials only come from the stock list.
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(stock->count(), 3);

    // taking and giving back ask no password, also with the default of
    // three password entries
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 3);
    for (const QString &serial : {QStringLiteral("TV-B"), QStringLiteral("TV-A")}) {
        const QList<QListWidgetItem *> found = stock->findItems(serial, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        stock->setCurrentItem(found.first());
        QTest::mouseClick(take, Qt::LeftButton);
        QVERIFY(stock->findItems(serial, Qt::MatchExactly).isEmpty());
    }
    QCOMPARE(stock->count(), 1);
    // Each take fills the next empty row in the order taken; the third unit stays empty.
    QCOMPARE(form.rows(), (QStringList{"TV-B", "TV-A", ""}));
    // Taking writes to the store at once, before any save, which is why the store already matches
    // the rows.
    QCOMPARE(sn.serials(owner), (QStringList{"TV-B", "TV-A", ""}));
    QVERIFY(form.isVisible());

    // The display reads the store only when refresh is called, so it is refreshed after the takes.
    display.refresh();
    QVERIFY(display.isVisible());
    QCOMPARE(display.rowCount(), 2);
    QCOMPARE(display.serials(), (QStringList{"TV-B", "TV-A"}));

    // Grid row 1 is the first serial row (TV-B). Giving it back moves TV-A up, leaves the empties
    // at the end and returns TV-B to the stock list, which goes from 1 to 2 entries.
    grid->setCurrentCell(1, 0);
    QTest::mouseClick(give, Qt::LeftButton);
    QCOMPARE(sn.serials(owner), (QStringList{"TV-A", "", ""}));
    QCOMPARE(stock->count(), 2);
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    // Rejecting the form does not undo the give-back, because that change is already stored.
    form.reject();
    display.refresh();
    QCOMPARE(display.serials(), QStringList{"TV-A"});
    // A price-list line hides the display.
    display.setLine(DocKind::PriceList, 1);
    QVERIFY(!display.isVisible());
}

void TstSerialForms::loweredQuantityKeepsTheFirst()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    SerialNumbers sn(d);
    const int line = shop.line(d, DocKind::BackToUs, shop.tv, 3);
    const SerialOwner owner = SerialOwner::line(DocKind::BackToUs, line);
    QVERIFY(sn.save(owner, {"a", "b", "c"}));
    // Lowers the line's quantity from 3 to 2 while three serials are stored.
    QVERIFY(Documents(d, DocKind::BackToUs).updateLine(line, 2, 10, {}));
    TSNoForm form(d);
    QVERIFY(form.openLine(DocKind::BackToUs, line));
    // The form opens with the first two stored serials; the third is dropped, and saving writes
    // back only those two.
    QCOMPARE(form.rows(), (QStringList{"a", "b"}));
    QVERIFY(form.save());
    QCOMPARE(sn.serials(owner), (QStringList{"a", "b"}));

    // a quantity of 0 opens nothing
    QVERIFY(Documents(d, DocKind::BackToUs).updateLine(line, 0.4, 10, {}));
    // Both opening the form directly and the static editLine helper refuse the line.
    QVERIFY(!form.openLine(DocKind::BackToUs, line));
    QVERIFY(!TSNoForm::editLine(nullptr, d, DocKind::BackToUs, line));
}

void TstSerialForms::pastYearSavesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    const int line = shop.line(d, DocKind::Purchase, shop.tv, 1);
    TSNoForm form(d);
    QVERIFY(form.openLine(DocKind::Purchase, line));
    form.show();
    typeInto(child<QTableWidget>(&form, "SNoGrd"), 1, "OLD-1");
    // Moving the working year back makes Save refuse with the change guard's past-year message,
    // and nothing is written.
    appState().CurYear = appState().ThisYear - 1;
    QTest::mouseClick(child<QPushButton>(&form, "SaveBtn"), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts(), QStringList{ChangeGuard::pastYearMessage()});
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SNoInv")").toInt(), 0);
    // The form stays open with its typed row, so the next click can save it without retyping.
    QVERIFY(form.isVisible());

    // in the current year the serials are saved without any password,
    // whatever the number of password entries of the change guard
    appState().CurYear = appState().ThisYear;
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 3);
    MsgBox::clearShown();
    QTest::mouseClick(child<QPushButton>(&form, "SaveBtn"), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    // One row is written because the line's quantity is 1 and only OLD-1 was typed.
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "SNoInv")").toInt(), 1);
    QVERIFY(!form.isVisible());
}

void TstSerialForms::openingStockRow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    // An opening-stock row for the TV with quantity 2, so the grid has a heading row plus rows 1
    // and 2.
    const int row = shop.openingStock(d, shop.tv, 2);
    TSNoForm form(d);
    QVERIFY(form.openOpeningStock(row));
    form.show();
    auto *grid = child<QTableWidget>(&form, "SNoGrd");
    QVERIFY(!child<QWidget>(&form, "StockPanel")->isVisible());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Beginning Inventory"));
    // Only row 2 is filled, leaving row 1 empty.
    typeInto(grid, 2, "OS-2");
    QTest::mouseClick(child<QPushButton>(&form, "SaveBtn"), Qt::LeftButton);
    // the empty row goes last
    QCOMPARE(SerialNumbers(d).serials(SerialOwner::openingStock(row)), (QStringList{"OS-2", ""}));
    QWidget page;
    // The display is given an explicit object name, which the lookup below relies on.
    SerialDisplay old(d, &page, QStringLiteral("ItemSNoGrdOld"));
    page.show();
    old.setOpeningStockRow(row);
    QVERIFY(old.isVisible());
    // The display lists one row, showing that the empty serial is left out.
    QCOMPARE(page.findChild<QTableWidget *>("ItemSNoGrdOld")->rowCount(), 1);
}

void TstSerialForms::displayHeldByAForm()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    const int row = shop.openingStock(d, shop.tv, 1);
    QVERIFY(SerialNumbers(d).save(SerialOwner::openingStock(row), {QStringLiteral("OS-7")}));

    // Built the way a form builds it: created, named, then given the data.
    QWidget page;
    auto *display = new SerialDisplay(&page);
    display->setObjectName(QStringLiteral("ItemSNoGrdOld"));
    page.show();
    // Without data the display shows nothing for the row and stays hidden.
    display->setOpeningStockRow(row);
    QVERIFY(!display->isVisible());
    QVERIFY(display->serials().isEmpty());
    display->setData(d);
    // The grid-layout key is taken from the object name set after construction.
    QCOMPARE(GridLayoutStore::keyOf(display), QStringLiteral("ItemSNoGrdOld"));
    // After setData, refresh is still needed before the stored serial appears.
    display->refresh();
    QVERIFY(display->isVisible());
    QCOMPARE(display->serials(), QStringList{"OS-7"});
}

void TstSerialForms::openingStockPageFollowsTheRow()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    const int tvRow = shop.openingStock(d, shop.tv, 1);
    // The radio's opening-stock row has no serials, which is used below to check that the display
    // hides.
    shop.openingStock(d, shop.radio, 1);
    QVERIFY(SerialNumbers(d).save(SerialOwner::openingStock(tvRow), {"OS-9"}));

    OpeningStockPage page(d);
    OpeningStockSerials serials(page, d);
    page.show();
    page.enterPage();
    // Lets the model finish loading before rows are selected.
    page.model()->finishLoading();
    auto *grid = page.findChild<QTableView *>(QStringLiteral("GoodGRD"));
    QVERIFY(grid);
    auto *display = page.findChild<SerialDisplay *>(QStringLiteral("ItemSNoGrdOld"));
    QVERIFY(display);
    // Selecting the TV shows its stored serial and enables the serials button.
    page.selectItem(shop.tv);
    QVERIFY(display->isVisible());
    QCOMPARE(display->serials(), QStringList{"OS-9"});
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("ItemSnoOldBtn"))->isEnabled());
    page.selectItem(shop.radio);
    QVERIFY(!display->isVisible());
}

void TstSerialForms::documentSerials()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    SerialNumbers sn(d);
    QVERIFY(sn.save(
        SerialOwner::line(DocKind::BackFromUs, shop.line(d, DocKind::BackFromUs, shop.radio, 2)),
        {"R-1", ""}));
    QVERIFY(sn.save(
        SerialOwner::line(DocKind::BackFromUs, shop.line(d, DocKind::BackFromUs, shop.tv, 1)),
        {"T-1"}));
    TAllSnoForm form(d);
    // Loads the document that holds both return lines, as the two-row grid below shows.
    QVERIFY(form.load(DocKind::BackFromUs, shop.inv[4]));
    form.show();
    auto *grid = child<QTableWidget>(&form, "AllSnoGrd");
    // Two rows, one per non-empty serial (R-1 and T-1). The four columns are item id, serial, item
    // code and description.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->item(0, 0)->text(), QString::number(shop.radio));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("R-1"));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("TV1"));
    QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("Television"));
    auto *grouped = child<QListWidget>(&form, "GroupLst");
    QVERIFY(!grouped->isVisible());
    QTest::mouseClick(child<QPushButton>(&form, "GroupBtn"), Qt::LeftButton);
    QVERIFY(grouped->isVisible());
    QStringList texts;
    for (int i = 0; i < grouped->count(); ++i)
        texts << grouped->item(i)->text();
    // Grouped view: one heading per item with its code and description, followed by that item's
    // serials indented beneath it.
    QCOMPARE(texts, (QStringList{"R2 Radio", "         R-1", "TV1 Television", "         T-1"}));
}

void TstSerialForms::popupEntries_data()
{
    QTest::addColumn<double>("sold");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("in stock") << 1.0 << "Quantity: 4" << true;
    // The line stock is 5 purchased minus the sold quantity: 5 − 1 = 4 stays ticked, while 5 − 7 =
    // −2 is marked with exclamation marks and left unticked.
    QTest::newRow("sold beyond stock") << 7.0 << "Quantity: -2!!!!!!!!!!" << false;
}

void TstSerialForms::popupEntries()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(double, sold);
    QFETCH(QString, quantity);
    QFETCH(bool, ticked);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    SerialShop shop;
    QVERIFY(shop.fill(d));
    // The purchase rate of 12.25 is what the rate entry reports.
    QVERIFY(shop.line(d, DocKind::Purchase, shop.radio, 5, 12.25) > 0);
    QVERIFY(shop.line(d, DocKind::Sale, shop.radio, sold, 20) > 0);
    QMenu menu;
    // A prior action shows that the entries are added next to the menu's existing actions.
    menu.addAction(QStringLiteral("Other"));
    addLinePopupEntries(&menu, d, shop.radio);
    auto *q = menu.findChild<QAction *>(QStringLiteral("QuantityMenu"));
    auto *r = menu.findChild<QAction *>(QStringLiteral("RateMenu"));
    QVERIFY(q && r);
    QCOMPARE(q->text(), quantity);
    QCOMPARE(q->isChecked(), ticked);
    QVERIFY(r->text().startsWith(QStringLiteral("Rate: 12.25")));
    QVERIFY(q->isVisible() && r->isVisible());
    // opened again on another page: the same entries, empty and hidden
    addLinePopupEntries(&menu, d, 0);
    // Three actions means the second call reuses its two entries instead of adding more.
    QCOMPARE(menu.actions().size(), 3);
    QVERIFY(q->text().isEmpty() && !q->isVisible() && !r->isVisible());
}

QTEST_MAIN(TstSerialForms)
#include "tst_serialforms.moc"
