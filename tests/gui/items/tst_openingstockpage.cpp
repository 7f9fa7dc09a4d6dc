// The opening-stock sub-page: installed on the opening entries page with
// the button of the codes page, adding selected or all items, editing in
// place with the stock following, the guards, import, delete, empty and
// the total.

#include "../shell/StoreFixture.h"
#include "StockRows.h"

#include "core/shell/Options.h"
#include "gui/items/CatalogueModel.h"
#include "gui/items/CataloguePage.h"
#include "gui/items/OpeningStockModel.h"
#include "gui/items/OpeningStockPage.h"
#include "gui/items/StockInstall.h"
#include "gui/items/StockModel.h"
#include "gui/items/StockPage.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StorePages.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

namespace {

// Returns the push button with that object name, or nullptr if there is none.
QPushButton *buttonOf(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Types text into the in-place editor of a cell and presses Enter.
bool editCell(QTableView *grid, const QModelIndex &index, const QString &text)
{
    // The cell is made current before edit so that the editor opens on that cell.
    grid->setCurrentIndex(index);
    grid->edit(index);
    QLineEdit *editor = nullptr;
    // Several editors with this name can be children of the grid; the visible one is the editor of
    // the cell just opened.
    for (QLineEdit *e : grid->findChildren<QLineEdit *>(QStringLiteral("GoodGRDEditor")))
        if (e->isVisible())
            editor = e;
    if (!editor) {
        qWarning("no editor on row %d column %d", index.row(), index.column());
        return false;
    }
    // Selecting all first makes the inserted text replace the cell's value instead of adding to
    // it.
    editor->selectAll();
    editor->insert(text); // key clicks know ASCII only
    QTest::keyClick(editor, Qt::Key_Return);
    // the view commits the editor's text from its event queue
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class TstOpeningStockPage : public QObject
{
    Q_OBJECT
private slots:
    // Global data rows run each slot once per database engine.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        MsgBox::clearQueues();
        MsgBox::clearShown();
    }
    // editInPlaceThenReCalcStore switches the default locale to Arabic, so it is reset after every
    // slot to keep later slots on the C locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void installedWithTheCodesPageButton();
    void editInPlaceThenReCalcStore();
    void everyChangeIsGuarded();
    void importDeleteEmptyAndTotal();
    void followsTheLanguage();

private:
    // A year of today's calendar year, open and changeable, no passwords.
    static void currentYear()
    {
        // The test state is reset first, then today is refreshed, and only then is CurYear copied
        // from ThisYear.
        appState().resetForTests();
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    }
};

// Installs the stock and opening-stock pages into the store window, then feeds the opening stock
// from the codes page's add button with selected rows, with all items, and with nothing.
void TstOpeningStockPage::installedWithTheCodesPageButton()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture fx(engine);
    QVERIFY(fx.createYear());
    QVERIFY(fx.exec(QStringLiteral(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('Tools'))")));
    // There are 16 items of the one kind: A, B, C, K01 to K12 and SVC. Only SVC is flagged as a
    // service, and min picks the single kind's id.
    for (const char *code : {"A", "B", "C", "K01", "K02", "K03", "K04", "K05", "K06", "K07", "K08",
                             "K09", "K10", "K11", "K12", "SVC"})
        QVERIFY(fx.exec(
            QStringLiteral(
                R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","NotLes","IsService") SELECT ?, 'thing', min("ItemKindID"), 0, ? FROM "ItemKind")"),
            {QString::fromLatin1(code), QVariant(qstrcmp(code, "SVC") == 0)}));
    // B already has an opening row, so adding it again must skip it.
    QVERIFY(fx.exec(QStringLiteral(
        R"(INSERT INTO "FGood"("ItemId","Quantity","Rate") SELECT "ItemID", 5, 1 FROM "CodeTb" WHERE "ItemCode"='B')")));
    QVERIFY(fx.start());
    TStoreForm &w = fx.window();
    QVERIFY(w.sessionControl().isLoggedIn());
    // The option is set again after start, so the add prompts below ask for no password.
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);

    auto *codes = w.page(StorePages::ItemCode)->findChild<CataloguePage *>();
    QVERIFY(codes);
    const StockPages pages = installStockPage(w, *codes);
    QVERIFY(pages.stock && pages.opening);
    QVERIFY(w.page(StorePages::Store)->isAncestorOf(pages.stock));
    QTabWidget *tabs = openingEntriesTabs(w);
    QCOMPARE(tabs->objectName(), QStringLiteral("OldFGoodPC"));
    // A second call returns the same tab widget instead of building another.
    QCOMPARE(openingEntriesTabs(w), tabs); // made once
    QVERIFY(w.page(StorePages::Old)->isAncestorOf(tabs));
    const int tab = tabs->indexOf(pages.opening);
    QVERIFY(tab >= 0);
    QCOMPARE(tabs->tabText(tab), QStringLiteral("Beginning Inventory"));
    QCOMPARE(pages.opening->objectName(), QStringLiteral("FGoodPC"));

    // entering the page reads the grid: the one row of B, no import
    w.GoTab(StorePages::Old);
    QCOMPARE(pages.opening->model()->rowCount(), 1);
    // The table already holds B's row, so the import button is hidden.
    QVERIFY(buttonOf(pages.opening, "ImportFGoodBtn")->isHidden());
    // entering the stock page shows the stock
    w.GoTab(StorePages::Store);
    // finishLoading completes the chunked load at once, so the count can be read.
    pages.stock->model()->finishLoading();
    QCOMPARE(pages.stock->model()->rowCount(), 1);

    w.GoTab(StorePages::ItemCode);
    codes->model()->finishLoading();
    auto *grid = codes->findChild<QTableView *>(QStringLiteral("CodeGRD1"));
    QPushButton *add = buttonOf(codes, "AddToFGoodBtn");
    QVERIFY(add);
    QVERIFY(add->isEnabled());
    QCOMPARE(add->text(), QStringLiteral("2 Beginning Inventory"));
    QCOMPARE(add->toolTip(), QStringLiteral("Use Ctrl+Click to select many items to add"));

    // three selected, one of them present: two added and listed
    auto select = [&](const QList<int> &rows) {
        grid->clearSelection();
        for (int r : rows)
            grid->selectionModel()->select(codes->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    select({0, 1, 2}); // A, B, C
    MsgBox::queueAnswer(QMessageBox::Yes);
    add->click();
    const QStringList shown = MsgBox::shownTexts();
    // The last two messages are the confirmation, with its three choices, and the report.
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown[shown.size() - 2],
             QStringLiteral("Are you sure that you want to add the selected items to the Beginning "
                            "Inventory?\n\rYes       : selected items\n\rYes To All: All Items\n\r"
                            "Cancel    : Add Nothing"));
    // B is already present, so only A and C are listed and added, and the table goes from 1 row to
    // 3.
    QCOMPARE(shown.last(), QStringLiteral("I Add :\r\n       A\r\n       C\r\n"));
    QCOMPARE(fx.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 3);
    QVERIFY(grid->isVisible()); // the items table is back

    // twelve new among all fifteen selected: nine listed and the dots
    grid->selectAll();
    select({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    MsgBox::queueAnswer(QMessageBox::Yes);
    add->click();
    QString expected = QStringLiteral("I Add :\r\n");
    for (int i = 1; i <= 9; ++i)
        expected += QStringLiteral("       K%1\r\n").arg(i, 2, 10, QLatin1Char('0'));
    expected += QStringLiteral("       .......\r\n");
    QCOMPARE(MsgBox::shownTexts().last(), expected);
    QCOMPARE(fx.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 15);

    // nothing selected: only Cancel and Yes To All; a Yes does nothing
    grid->clearSelection();
    MsgBox::queueAnswer(QMessageBox::Yes);
    add->click();
    QCOMPARE(fx.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 15);
    // Yes To All: the service too; twice adds nothing the second time
    MsgBox::queueAnswer(QMessageBox::YesToAll);
    add->click();
    QCOMPARE(fx.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 16);
    MsgBox::queueAnswer(QMessageBox::YesToAll);
    add->click();
    QCOMPARE(fx.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 16);
    MsgBox::queueAnswer(QMessageBox::Cancel);
    add->click();
    QCOMPARE(fx.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 16);
    // the sub-page shows them on entering
    w.GoTab(StorePages::Old);
    pages.opening->model()->finishLoading();
    QCOMPARE(pages.opening->model()->rowCount(), 16);
}

void TstOpeningStockPage::editInPlaceThenReCalcStore()
{
    QARVEL_FETCH_ENGINE(engine);
    currentYear();
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // Item A gets an opening row at zero, so the stock page starts at quantity 0.
    StockRows f(d);
    const int a = f.item("A");
    f.opening(a, 0, 0);

    StockPage stock(d);
    stock.enterPage();
    stock.model()->finishLoading();
    QCOMPARE(
        stock.model()->data(stock.model()->index(0, StockModel::Quantity), Qt::EditRole).toDouble(),
        0.0);

    // numbers are numbers whatever the language: "." is the point
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    OpeningStockPage page(d);
    page.show();
    page.enterPage();
    OpeningStockModel *m = page.model();
    m->finishLoading();
    auto *grid = page.findChild<QTableView *>(QStringLiteral("GoodGRD"));
    // The quantity 12.5 and the rate 2.5 give an amount of 12.5 × 2.5 = 31.25. The quantity is
    // shown with three decimals, and every committed cell is written to FGood at once.
    QVERIFY(editCell(grid, m->index(0, OpeningStockModel::Quantity), QStringLiteral("12.5")));
    QVERIFY(editCell(grid, m->index(0, OpeningStockModel::Rate), QStringLiteral("٢٫٥"))); // 2.5
    QVERIFY(editCell(grid, m->index(0, OpeningStockModel::Note), QStringLiteral("first count")));
    QCOMPARE(m->data(m->index(0, OpeningStockModel::Quantity)).toString(),
             QStringLiteral("12.500"));
    QCOMPARE(m->data(m->index(0, OpeningStockModel::Amount)).toString(), QStringLiteral("31.25"));
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT "Quantity" FROM "FGood")")).toDouble(), 12.5);
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT "Note" FROM "FGood")")).toString(),
             QStringLiteral("first count"));
    // a text that is no number changes nothing and says so
    QVERIFY(editCell(grid, m->index(0, OpeningStockModel::Quantity), QStringLiteral("1,5")));
    QVERIFY(MsgBox::shownTexts().last().contains(QStringLiteral("1,5")));
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT "Quantity" FROM "FGood")")).toDouble(), 12.5);

    // ReChkStoreBtn recomputes the stock from the opening rows. A then holds 12.5, and the stock
    // total equals the opening amount of 31.25.
    QTest::mouseClick(buttonOf(&stock, "ReChkStoreBtn"), Qt::LeftButton);
    stock.model()->finishLoading();
    QCOMPARE(
        stock.model()->data(stock.model()->index(0, StockModel::Quantity), Qt::EditRole).toDouble(),
        12.5);
    QCOMPARE(stock.findChild<QLineEdit *>(QStringLiteral("TotalAmounStoreEd"))->text(),
             QStringLiteral("31.25"));
}

// Checks which changes ask for a password and which are refused outright for a past year.
void TstOpeningStockPage::everyChangeIsGuarded()
{
    currentYear();
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    StockRows f(d);
    // A starts with an opening row, the single row every step below works on.
    f.opening(f.item("A"), 3, 1);
    OpeningStockPage page(d);
    page.show();
    page.enterPage();
    OpeningStockModel *m = page.model();
    auto *grid = page.findChild<QTableView *>(QStringLiteral("GoodGRD"));
    auto quantity = [&] {
        return d.scalar(QStringLiteral(R"(SELECT "Quantity" FROM "FGood")")).toDouble();
    };

    // With the password asked three times (the default), a cell of the
    // current year is edited in place without any password.
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 3);
    // With the supervisor password set, the cell edit still shows no message at all.
    appState().SupervisorPassword = QStringLiteral("sup");
    MsgBox::clearShown();
    QVERIFY(editCell(grid, m->index(0, OpeningStockModel::Quantity), QStringLiteral("9")));
    QCOMPARE(MsgBox::shownTexts(), QStringList());
    QCOMPARE(quantity(), 9.0);
    // a deletion asks the password three times with its own question, and
    // a wrong entry keeps the row
    const QString question = QStringLiteral("Are You Sure that You want to delete the Item: \n\rA");
    // One Yes answers the question, and three inputs answer the three password prompts. The third
    // input is wrong, so "Password Error" shows and the row stays.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueInput(QStringLiteral("sup"));
    MsgBox::queueInput(QStringLiteral("sup"));
    MsgBox::queueInput(QStringLiteral("wrong"));
    QTest::mouseClick(buttonOf(&page, "DelFGoodBtn"), Qt::LeftButton);
    // Each prompt repeats the question after its attempt number. No input is left queued, so all
    // three prompts were asked.
    QCOMPARE(MsgBox::shownTexts(),
             (QStringList{question, "1-Password  " + question, "2-Password  " + question,
                          "3-Password  " + question, QStringLiteral("Password Error!!!!!!")}));
    QCOMPARE(MsgBox::queuedInputs(), 0);
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 1);

    // a past year changes nothing
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    // A CurYear one below ThisYear makes the working year a past year.
    appState().CurYear = appState().ThisYear - 1;
    const QString refusal = QStringLiteral("You can change only the current year data!!!");
    QVERIFY(editCell(grid, m->index(0, OpeningStockModel::Quantity), QStringLiteral("1")));
    QCOMPARE(MsgBox::shownTexts().last(), refusal);
    QCOMPARE(quantity(), 9.0);
    // Both buttons show only the refusal, so the queued Yes is never used. clearQueues drops it
    // before the next button.
    for (const char *name : {"EmptyFGoodBtn", "DelFGoodBtn"}) {
        MsgBox::clearShown();
        MsgBox::queueAnswer(QMessageBox::Yes);
        QTest::mouseClick(buttonOf(&page, name), Qt::LeftButton);
        QCOMPARE(MsgBox::shownTexts(), QStringList({refusal}));
        MsgBox::clearQueues();
    }
    MsgBox::clearShown();
    // The add handler is called directly with an empty argument and also gives only the refusal,
    // so the single row stays.
    page.AddToFGoodBtnClick({});
    QCOMPARE(MsgBox::shownTexts(), QStringList({refusal}));
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 1);
}

void TstOpeningStockPage::importDeleteEmptyAndTotal()
{
    QARVEL_FETCH_ENGINE(engine);
    currentYear();
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    StockRows f(d);
    // A and B are goods, and SVC is created as a service.
    const int a = f.item("A"), b = f.item("B"), svc = f.item("SVC", 0, true);
    OpeningStockPage page(d);
    page.show();
    page.enterPage();
    QPushButton *import = buttonOf(&page, "ImportFGoodBtn");
    // An empty table shows the import button. After the import it hides, and only A and B are read
    // in, since the service is left out.
    QVERIFY(!import->isHidden());
    QTest::mouseClick(import, Qt::LeftButton);
    QVERIFY(import->isHidden());
    OpeningStockModel *m = page.model();
    m->finishLoading();
    QCOMPARE(m->rowCount(), 2); // no service
    // the service joins by "Yes To All"
    MsgBox::queueAnswer(QMessageBox::YesToAll);
    // Yes To All brings the service in as the third row.
    page.AddToFGoodBtnClick({});
    m->finishLoading();
    QCOMPARE(m->rowCount(), 3);

    // A gets a quantity of 4 and the others 2. The rate is 50 for SVC and 1.5 for the rest, so the
    // service's 2 × 50 = 100 would show in the total if it were counted.
    OpeningStock stock(d);
    for (const OpeningStockRow &r : stock.rows()) {
        stock.setField(r.id, OpeningStock::Field::Quantity, r.itemId == a ? 4 : 2);
        stock.setField(r.id, OpeningStock::Field::Rate, r.itemId == svc ? 50 : 1.5);
    }
    QTest::mouseClick(buttonOf(&page, "SumFGoodBtn"), Qt::LeftButton);
    auto *total = page.findChild<QLineEdit *>(QStringLiteral("OFGoodED"));
    QCOMPARE(total->text(), QStringLiteral("9.00")); // 4 x 1.5 + 2 x 1.5, the service left out
    // The total is also stored in the options under OFGood.
    QCOMPARE(options().text(QString::fromLatin1(OptKey::OFGood)), QStringLiteral("9.00"));

    // a quantity still being typed counts in the total
    auto *grid = page.findChild<QTableView *>(QStringLiteral("GoodGRD"));
    // rowOfItem gives A's row in the grid, whatever order the rows take.
    const QModelIndex quantity = m->index(m->rowOfItem(a), OpeningStockModel::Quantity);
    grid->setCurrentIndex(quantity);
    grid->edit(quantity);
    QLineEdit *typing = nullptr;
    for (QLineEdit *e : grid->findChildren<QLineEdit *>(QStringLiteral("GoodGRDEditor")))
        if (e->isVisible())
            typing = e;
    QVERIFY(typing);
    typing->selectAll();
    // The 6 is typed but not committed. The sum button commits it first and closes the editor, so
    // the total is computed with A at 6.
    typing->insert(QStringLiteral("6"));
    buttonOf(&page, "SumFGoodBtn")->click();
    QCOMPARE(total->text(), QStringLiteral("12.00")); // 6 x 1.5 + 2 x 1.5
    QVERIFY(!typing->isVisible());

    // search by code or description
    auto *find = page.findChild<QLineEdit *>(QStringLiteral("FGoodEd"));
    // The search text matches B's row only, and clearing it brings back all 3 rows.
    QTest::keyClicks(find, QStringLiteral("item b"));
    QCOMPARE(m->rowCount(), 1);
    find->clear();
    QCOMPARE(m->rowCount(), 3);

    // With a No answer, the question names B and the row stays.
    page.selectItem(b);
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(buttonOf(&page, "DelFGoodBtn"), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(),
             QStringLiteral("Are You Sure that You want to delete the Item: \n\rB"));
    QCOMPARE(m->rowCount(), 3);
    // The flag is cleared first, so its being set afterwards shows that the deletion set it.
    appState().DataChanged = false;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(buttonOf(&page, "DelFGoodBtn"), Qt::LeftButton);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(
        d.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood" WHERE "ItemId"=?)"), {b}).toInt(),
        0);
    QVERIFY(appState().DataChanged); // the stock is computed again

    // Empty with No keeps both rows. With Yes it removes them all, and the import button shows
    // again because the table is empty.
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(buttonOf(&page, "EmptyFGoodBtn"), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(),
             QStringLiteral("Delete All Record in Beginning Inventory?????"));
    QCOMPARE(m->rowCount(), 2);
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(buttonOf(&page, "EmptyFGoodBtn"), Qt::LeftButton);
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(!import->isHidden());
    QCOMPARE(d.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt(), 0);
}

namespace {
// Marks every text of the stock pages as translated.
class MarkingTranslator : public QTranslator
{
public:
    // Wraps the source text in angle brackets for the three stock contexts. For any other context
    // it returns an empty string, so no translation is taken from it.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (c == "OpeningStockPage" || c == "StockPage" || c == "StockModel")
            return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
        return {};
    }
    // It loads no file, so isEmpty is overridden to report content.
    bool isEmpty() const override { return false; }
};
} // namespace

void TstOpeningStockPage::followsTheLanguage()
{
    currentYear();
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // The pages sit in a tab widget so that the opening page's tab text is retranslated too.
    QTabWidget tabs;
    auto *opening = new OpeningStockPage(year.data());
    tabs.addTab(opening, QStringLiteral("Beginning Inventory"));
    auto *stock = new StockPage(year.data());
    tabs.addTab(stock, QStringLiteral("stock"));
    tabs.show();
    MarkingTranslator marks;
    // Installing the translator posts a language change, which processEvents delivers to the pages
    // and the model.
    QCoreApplication::installTranslator(&marks);
    QCoreApplication::processEvents();
    QCOMPARE(stock->model()->headerData(StockModel::CostRate, Qt::Horizontal).toString(),
             QStringLiteral("<Cost Rate>"));
    // The translator is removed, but its change event is not delivered yet, so the widgets still
    // show marked texts. After the events are processed, the tab is back to plain English.
    QCoreApplication::removeTranslator(&marks);
    QCOMPARE(tabs.tabText(0), QStringLiteral("<Beginning Inventory>"));
    QCOMPARE(buttonOf(opening, "SumFGoodBtn")->text(), QStringLiteral("<Find Total>"));
    QCOMPARE(buttonOf(stock, "ReChkStoreBtn")->toolTip(), QStringLiteral("<Re Calc Store>"));
    QCoreApplication::processEvents();
    QCOMPARE(tabs.tabText(0), QStringLiteral("Beginning Inventory"));
}

QTEST_MAIN(TstOpeningStockPage)
#include "tst_openingstockpage.moc"
