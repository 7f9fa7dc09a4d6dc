// Grid sizes kept with the options, the grid look options, and columns
// that can be resized but not reordered.

#include "OptionRows.h"

#include "core/shell/Options.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/OptionsControl.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

using namespace OptionRows;

class TestGridLayout : public QObject
{
    Q_OBJECT
private slots:
    // Sets the variable once, before the first test's init runs, so every test in the run sees it.
    void initTestCase();
    void init();
    void cleanup();

    void aDraggedColumnSnapsBack();
    void columnWidthsFromTheOptions_data();
    void columnWidthsFromTheOptions();
    void columnsThatArriveLaterTakeTheirWidths();
    void frameWidthAndRowHeight();
    void widthsAreSavedWithTheOptions();
    void aColumnTheUserResizesIsSavedAtOnce_data();
    void aColumnTheUserResizesIsSavedAtOnce();
    void yesAndNoTexts();

private:
    std::unique_ptr<QTableView> makeGrid(int columns = 3);
    std::unique_ptr<QStandardItemModel> m_model;
};

void TestGridLayout::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

// Each test starts from the default options, so widths or look values that an earlier test stored
// cannot leak into it.
void TestGridLayout::init()
{
    options().resetToDefaults();
}

// Restores the two global states a test may change: the options and the yes/no texts.
// yesAndNoTexts expects the default "Yes;        No" whatever order the tests run in.
void TestGridLayout::cleanup()
{
    options().resetToDefaults();
    GridLayoutStore::setBoolTexts(QStringLiteral("Yes;        No"));
}

// Builds a 4-row grid with the given number of columns. The view does not own its model: m_model
// keeps it alive, and the next call replaces it, so a grid is only used until the next makeGrid.
std::unique_ptr<QTableView> TestGridLayout::makeGrid(int columns)
{
    m_model = std::make_unique<QStandardItemModel>(4, columns);
    auto view = std::make_unique<QTableView>();
    view->setModel(m_model.get());
    return view;
}

// Attaching must leave the header unmovable. moveSection still moves a section when called in
// code, so the test expects the store to put column 0 back, leaving every visual index equal to
// its logical index.
void TestGridLayout::aDraggedColumnSnapsBack()
{
    auto grid = makeGrid();
    GridLayoutStore::attach(grid.get(), QStringLiteral("BillGRD"));
    QHeaderView *header = grid->horizontalHeader();
    QVERIFY(!header->sectionsMovable());
    // What a drag of the first column to the end does.
    header->moveSection(0, 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(header->visualIndex(i), i);
    // Resizing stays possible.
    header->resizeSection(1, 123);
    QCOMPARE(grid->columnWidth(1), 123);
}

// Three cases for the stored text. A number is used as it is. Text that is not a number gives 200.
// No option at all keeps the width the grid had before attach, 77.
void TestGridLayout::columnWidthsFromTheOptions_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("width");
    QTest::newRow("a number") << "150" << 150;
    QTest::newRow("no number") << "wide" << 200;
    QTest::newRow("missing") << QString() << 77;
}

void TestGridLayout::columnWidthsFromTheOptions()
{
    QFETCH(QString, stored);
    QFETCH(int, width);
    auto grid = makeGrid();
    grid->setColumnWidth(1, 77);
    // A null string means the option is never written, which is different from storing an empty
    // text.
    if (!stored.isNull())
        options().setText(QStringLiteral("CashGrd.columns[1].width"), stored);
    // Column 1 is set to 77 before attaching, so the "missing" row proves that attach keeps an
    // existing width when no option exists.
    GridLayoutStore::attach(grid.get(), QStringLiteral("CashGrd"));
    QCOMPARE(grid->columnWidth(1), width);
    QCOMPARE(GridLayoutStore::keyOf(grid.get()), QStringLiteral("CashGrd"));
}

// The grid is attached while it has no model and no columns. The width stored for column 2 must
// still reach it when setModel later creates the columns.
void TestGridLayout::columnsThatArriveLaterTakeTheirWidths()
{
    options().setNumber(QStringLiteral("DebitGrd.columns[2].width"), 66);
    QTableView grid;
    GridLayoutStore::attach(&grid, QStringLiteral("DebitGrd"));
    QStandardItemModel model(2, 3);
    grid.setModel(&model);
    QCOMPARE(grid.columnWidth(2), 66);
}

// FrameW becomes the frame's line width, and RowH becomes the default row height and the height of
// the rows already there. A later option change reaches attached grids only through
// applyLookToAll.
void TestGridLayout::frameWidthAndRowHeight()
{
    options().setNumber(OptKey::FrameW, 3);
    options().setNumber(OptKey::RowH, 12);
    auto grid = makeGrid();
    GridLayoutStore::attach(grid.get(), QStringLiteral("PayGrid"));
    QCOMPARE(grid->lineWidth(), 3);
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 12);
    QCOMPARE(grid->rowHeight(0), 12);

    options().setNumber(OptKey::RowH, 33);
    GridLayoutStore::applyLookToAll();
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 33);
}

void TestGridLayout::widthsAreSavedWithTheOptions()
{
    StoreFixture f;
    QVERIFY(f.createYear());
    QVERIFY(addAdministrator(f)); // the options are loaded from the login's user panel
    QVERIFY(f.start());
    // The accounts page has its own grid under this key.
    const qsizetype pageGrids = GridLayoutStore::attachedKeys().count(QStringLiteral("AddressGrd"));
    auto grid = makeGrid(2);
    GridLayoutStore::attach(grid.get(), QStringLiteral("AddressGrd"));
    grid->setColumnWidth(0, 91);
    grid->setColumnWidth(1, 92);
    // Saving writes each column's width as text under "Key.columns[i].width".
    QVERIFY(f.window().optionsControl().SaveOptions());
    QCOMPARE(get(f, "AddressGrd.columns[0].width"), QStringLiteral("91"));
    QCOMPARE(get(f, "AddressGrd.columns[1].width"), QStringLiteral("92"));

    // Loading puts them back.
    grid->setColumnWidth(0, 40);
    // Loading reapplies the stored widths to grids already attached, so 40 turns back into 91.
    QVERIFY(f.window().optionsControl().LoadOptions());
    QCOMPARE(grid->columnWidth(0), 91);

    // A destroyed grid is forgotten.
    grid.reset();
    QCOMPARE(GridLayoutStore::attachedKeys().count(QStringLiteral("AddressGrd")), pageGrids);
}

// A resize by the user, through a drag or a double-click on the border, must be saved at once. A
// resize made by the program must not be saved.
void TestGridLayout::aColumnTheUserResizesIsSavedAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");
    QTest::newRow("border dragged") << "drag" << true;
    QTest::newRow("border double-clicked") << "double-click" << true;
    QTest::newRow("resized by the program") << "program" << false;
}

void TestGridLayout::aColumnTheUserResizesIsSavedAtOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, saved);
    StoreFixture f;
    QVERIFY(f.createYear());
    QVERIFY(addAdministrator(f));
    QVERIFY(f.start());
    auto grid = makeGrid(2);
    m_model->setItem(0, 0,
                     new QStandardItem(QStringLiteral("a rather long text in the first column")));
    GridLayoutStore::attach(grid.get(), QStringLiteral("CashGrd"));
    // Column 0 is made narrower than its long text, so a double-click that fits the column to its
    // contents changes its width. The shown window lets the mouse events reach the header.
    grid->setColumnWidth(0, 60);
    grid->resize(400, 200);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    QHeaderView *header = grid->horizontalHeader();
    QWidget *port = header->viewport();
    // The last pixel of section 0 is its viewport position plus its size minus one. If the section
    // starts at 0, that is 0 + 60 - 1 = 59.
    const int border = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const QPoint at(border, header->height() / 2);
    if (how == u"drag") {
        QTest::mousePress(port, Qt::LeftButton, {}, at);
        QTest::mouseMove(port, at + QPoint(40, 0));
        QTest::mouseRelease(port, Qt::LeftButton, {}, at + QPoint(40, 0));
    } else if (how == u"double-click") {
        // a mouse's double click: press, release, the second press, release
        QTest::mouseClick(port, Qt::LeftButton, {}, at);
        QTest::mouseDClick(port, Qt::LeftButton, {}, at);
        QTest::mouseRelease(port, Qt::LeftButton, {}, at);
    } else {
        header->resizeSection(0, 100);
    }
    // Every case must change the width, or the "not saved" row would prove nothing.
    QVERIFY(grid->columnWidth(0) != 60);
    // No clean exit: what is in the database now is what the next start finds.
    QCOMPARE(get(f, "CashGrd.columns[0].width"),
             saved ? QString::number(grid->columnWidth(0)) : kMissing);
    // Saving on resize must not pop up any message box.
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TestGridLayout::yesAndNoTexts()
{
    // The yes and no texts are kept as one string split at the semicolon, with no trimming, so the
    // leading spaces of "        No" remain.
    QCOMPARE(GridLayoutStore::boolTexts(), QStringLiteral("Yes;        No"));
    QCOMPARE(GridLayoutStore::boolText(true), QStringLiteral("Yes"));
    QCOMPARE(GridLayoutStore::boolText(false), QStringLiteral("        No"));
}

QTEST_MAIN(TestGridLayout)
#include "tst_gridlayout.moc"
