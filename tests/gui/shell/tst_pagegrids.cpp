// The grids of the pages keep their column widths from one start to the
// next, and take the row height and the yes/no texts of the options.

#include "../pos/PosFixture.h"

#include "gui/data/TOptForm.h"
#include "gui/items/CatalogueModel.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/SessionControl.h"

#include <QAction>
#include <QHeaderView>
#include <QSpinBox>

// Checks three things about the grids of the main window: every grid has a layout-store key, the
// options dialog pushes its row height and yes/no texts into them, and column widths survive a
// close and a new start.
class TestPageGrids : public QObject
{
    Q_OBJECT
private slots:
    void init() { MsgBox::clearQueues(); }
    // optionsReachTheGrids changes the yes/no texts for the whole process, so they are put back
    // after each test. Later tests then see the same texts whatever order the tests run in.
    void cleanup() { GridLayoutStore::setBoolTexts(QStringLiteral("Yes;        No")); }
    void everyGridIsKept();
    void optionsReachTheGrids();
    void widthsComeBackAtTheNextStart();

private:
    // findChild searches the whole widget tree under the window by object name and returns null
    // when no such child exists.
    static QTableView *grid(TStoreForm &window, const char *name)
    {
        return window.findChild<QTableView *>(QString::fromLatin1(name));
    }
};

void TestPageGrids::everyGridIsKept()
{
    PosFixture p(DbEngine::SQLite);
    QVERIFY(p.start());
    // The grids the options know by name.
    const QList<std::pair<const char *, const char *>> named{
        {"CodeGRD1", "CodeGRD1"},     {"CodeGRD", "CodeGRD"},      {"GoodGRD", "GoodGRD"},
        {"AddressGrd", "AddressGrd"}, {"BillGrd", "BillGRD"},      {"IndOutGrd", "IndOutGrd"},
        {"InvGrd", "InvGrd"},         {"POSBillGrd", "POSBillGrd"}};
    // The store key is not always the object name: "BillGrd" is kept under "BillGRD". The check
    // compares against the exact key text.
    for (const auto &[object, key] : named) {
        QTableView *view = grid(p.f.window(), object);
        QVERIFY2(view, object);
        QCOMPARE(GridLayoutStore::keyOf(view), QString::fromLatin1(key));
    }
    // And no grid of the main window is left out.
    for (QTableView *view : p.f.window().findChildren<QTableView *>())
        if (view->window() == &p.f.window())
            QVERIFY2(!GridLayoutStore::keyOf(view).isEmpty(), qPrintable(view->objectName()));
}

void TestPageGrids::optionsReachTheGrids()
{
    PosFixture p(DbEngine::SQLite);
    QVERIFY(p.start());
    // Marking item 'A' as a service makes exactly one catalogue row show the yes text and every
    // other row the no text.
    QVERIFY(p.f.exec(R"(UPDATE "CodeTb" SET "IsService"=TRUE WHERE "ItemCode"='A')"));
    TStoreForm &window = p.f.window();
    TOptForm *form = window.optionsControl().optForm();
    QVERIFY(form);
    form->show();
    form->findChild<QSpinBox *>(QStringLiteral("RowHSE"))->setValue(31);
    form->findChild<QLineEdit *>(QStringLiteral("YesED"))->setText(QStringLiteral("Y"));
    form->findChild<QLineEdit *>(QStringLiteral("NoED"))->setText(QStringLiteral("  N"));
    // Clicking Ok applies the dialog's values. The loop below then checks that each grid with a
    // store key took the new default row height of 31.
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);

    for (QTableView *view : window.findChildren<QTableView *>())
        if (!GridLayoutStore::keyOf(view).isEmpty())
            QVERIFY2(view->verticalHeader()->defaultSectionSize() == 31,
                     qPrintable(view->objectName()));

    window.GoTab(StorePages::ItemCode);
    QTableView *items = grid(window, "CodeGRD1");
    auto *model = qobject_cast<CatalogueModel *>(items->model());
    QVERIFY(model);
    // All rows are finished loading before rowCount is read, so the counts below cover every row.
    model->finishLoading();
    const int column = model->columnOf(CatalogueModel::IsService);
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, column).data().toString();
    QCOMPARE(shown.count(QStringLiteral("Y")), 1);
    // "  N" was typed with leading blanks, yet each of the other rows must show plain "N".
    QCOMPARE(shown.count(QStringLiteral("N")), model->rowCount() - 1);
    // Besides the default size, the first real row must be drawn 31 pixels high.
    QCOMPARE(items->verticalHeader()->sectionSize(0), 31);
}

void TestPageGrids::widthsComeBackAtTheNextStart()
{
    PosFixture p(DbEngine::SQLite);
    QVERIFY(p.start());
    p.f.window().GoTab(StorePages::ItemCode);
    grid(p.f.window(), "CodeGRD1")->horizontalHeader()->resizeSection(1, 333);
    p.f.window().GoTab(StorePages::Names);
    grid(p.f.window(), "AddressGrd")->horizontalHeader()->resizeSection(0, 251);
    grid(p.f.window(), "BillGrd")->horizontalHeader()->resizeSection(2, 177);
    // The user leaves the program.
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(p.f.window().close());

    // The options come with the next login.
    QVERIFY(p.f.start());
    // The widths are checked only after this login, because the stored layout is applied when the
    // user logs in.
    QVERIFY(p.f.window().sessionControl().logIn(QStringLiteral("till"), QStringLiteral("1")));
    QCOMPARE(grid(p.f.window(), "CodeGRD1")->horizontalHeader()->sectionSize(1), 333);
    QCOMPARE(grid(p.f.window(), "AddressGrd")->horizontalHeader()->sectionSize(0), 251);
    QCOMPARE(grid(p.f.window(), "BillGrd")->horizontalHeader()->sectionSize(2), 177);
}

QTEST_MAIN(TestPageGrids)
#include "tst_pagegrids.moc"
