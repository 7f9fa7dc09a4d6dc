// Printing and copying a grid as shown: the grid's columns and all of its
// rows, the clipboard text and message, the file export and a page's print
// button on its way to the print dialog.

#include "TestDb.h"
#include "gui/print/GridPrinting.h"
#include "print/GridExport.h"
#include "print/PrintOutput.h"

#include "core/items/Catalogue.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/items/CatalogueModel.h"
#include "gui/items/CataloguePage.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Hands out its rows a hundred at a time, as the database lists do.
class LazyModel : public QAbstractTableModel
{
public:
    // Reports only m_loaded rows. fetchMore adds blocks of at most 100 until m_total, e.g. a total
    // of 250 grows 0, 100, 200, 250.
    explicit LazyModel(int total)
        : m_total(total)
    { }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Flat table: child indices have no rows or columns.
        return parent.isValid() ? 0 : m_loaded;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Column 0 shows "row N" and column 1 the number N × 1.5, e.g. row 249 gives 373.5. Any
        // other role is empty.
        if (role == Qt::DisplayRole)
            return index.column() == 0 ? QVariant(QStringLiteral("row %1").arg(index.row()))
                                       : QVariant(index.row() * 1.5);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return section == 0 ? QStringLiteral("Name") : QStringLiteral("Value");
        return {};
    }
    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && m_loaded < m_total;
    }
    void fetchMore(const QModelIndex &parent) override
    {
        if (parent.isValid())
            return;
        // min shortens the last block: with 250 in all and 200 loaded, it adds 50, inserted as
        // rows 200 to 249 inclusive.
        const int more = std::min(100, m_total - m_loaded);
        // The count must change between beginInsertRows and endInsertRows so that attached views
        // learn of the new rows.
        beginInsertRows({}, m_loaded, m_loaded + more - 1);
        m_loaded += more;
        endInsertRows();
    }

private:
    // m_loaded starts at 0, so a fresh model shows no rows until a view fetches.
    int m_total, m_loaded = 0;
};

QStandardItemModel *smallModel(QObject *parent)
{
    // Two rows of Code, Name and Price. B2's name is left without display data to stand for an
    // empty cell.
    auto *m = new QStandardItemModel(0, 3, parent);
    m->setHorizontalHeaderLabels(
        {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Price")});
    auto row = [&](const QVariant &a, const QVariant &b, const QVariant &c) {
        QList<QStandardItem *> items;
        for (const QVariant &v : {a, b, c}) {
            auto *item = new QStandardItem;
            // An invalid variant leaves the item without DisplayRole data. tableOf is expected to
            // report it as isNull, and the clipboard copy writes it as a single space.
            if (v.isValid())
                item->setData(v, Qt::DisplayRole);
            items << item;
        }
        m->appendRow(items);
    };
    row(QStringLiteral("A1"), QStringLiteral("Pen"), 2.5);
    row(QStringLiteral("B2"), QVariant(), 10);
    return m;
}

} // namespace

class TstGridPrinting : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        FileDialogs::clearAsked();
        // Clears any printer hook left by a previous slot, so printing starts without a hook here.
        ReportPrinting::setPrinterHook({});
        options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
        // Preview off, so prints go through the print dialog unless a slot turns preview on.
        options().setOn(QString::fromLatin1(OptKey::Preview), false);
    }
    // The hooks set in the slots capture that slot's locals by reference, so the hook is dropped
    // once the slot ends.
    void cleanup() { ReportPrinting::setPrinterHook({}); }
    void tableIsTheGridAsShown();
    void everyRowOfALazyModel();
    void copyPutsTheGridOnTheClipboard();
    void saveWritesSpreadsheetFiles();
    void pageButtonReachesThePrintDialog();
    void acrossThePaperIsLandscape();
    void wideGridPrintsEveryColumn_data();
    void wideGridPrintsEveryColumn();
    void jobNameMakesNoFolders();
};

void TstGridPrinting::tableIsTheGridAsShown()
{
    QTableView view;
    view.setModel(smallModel(&view));
    view.setColumnWidth(0, 70);
    view.setColumnWidth(1, 150);
    view.setColumnWidth(2, 90);
    // After the move, the visual order is Price, Code, Name. The table's columns are expected in
    // that shown order, not model order.
    view.horizontalHeader()->moveSection(2, 0); // Price, Code, Name
    // Hides logical column 0 (Code). It is still listed in the table, but marked not visible.
    view.setColumnHidden(0, true);
    view.setLayoutDirection(Qt::RightToLeft);
    const Print::GridTable t = GridPrinting::tableOf(&view);
    QVERIFY(t.rightToLeft);
    QCOMPARE(t.columns.size(), 3);
    QCOMPARE(t.columns[0].title, QStringLiteral("Price"));
    QCOMPARE(t.columns[0].width, 90);
    QCOMPARE(t.columns[1].title, QStringLiteral("Code"));
    QVERIFY(!t.columns[1].visible);
    QCOMPARE(t.columns[2].width, 150);
    QCOMPARE(t.rows.size(), 2);
    QCOMPARE(t.rows[0][0].text, QStringLiteral("2.5"));
    QVERIFY(t.rows[0][0].numeric);
    QVERIFY(t.rows[1][2].isNull);
    // printedColumns gives table positions, skipping the hidden Code: 0 for Price and 2 for Name.
    QCOMPARE(Print::GridReport::printedColumns(t), QList<int>({0, 2}));

    const Print::Report r = Print::GridReport::build(t, Print::GridPrintSetup());
    // Right to left: the first shown column (Price) prints at the right.
    QVERIFY(r.find(QStringLiteral("Title0"))->left > r.find(QStringLiteral("Title1"))->left);
    // Title indices follow the printed order, so Title1 is Name.
    QCOMPARE(r.find(QStringLiteral("Title1"))->text, QStringLiteral("Name"));
}

void TstGridPrinting::everyRowOfALazyModel()
{
    QTableView view;
    LazyModel model(250);
    view.setModel(&model);
    // The view has fetched at most the first block, so the 250 rows below show that tableOf keeps
    // fetching until canFetchMore turns false.
    QVERIFY(model.rowCount() <= 100);
    const Print::GridTable t = GridPrinting::tableOf(&view);
    QCOMPARE(t.rows.size(), 250);
    QCOMPARE(t.rows.last()[0].text, QStringLiteral("row 249"));
    QCOMPARE(t.rows.last()[1].number, 249 * 1.5);
}

void TstGridPrinting::copyPutsTheGridOnTheClipboard()
{
    QTableView view;
    view.setModel(smallModel(&view));
    // Unlike the file export, the clipboard copy includes hidden columns.
    view.setColumnHidden(1, true); // copied all the same
    CopyGrdToExcel(&view);
    // Tab-separated cells, rows joined by newlines with none after the last row, and the empty
    // cell written as a space.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Code\tName\tPrice\nA1\tPen\t2.5\nB2\t \t10"));
    QCOMPARE(MsgBox::shownTexts().last(),
             QStringLiteral("Gride is now in clipboard; Paste it in Excel"));
    // Extra text is appended to the usual message after a CRLF.
    CopyGrdToExcel(&view, QStringLiteral("use Ex button for the other table"));
    QCOMPARE(MsgBox::shownTexts().last(),
             QStringLiteral("Gride is now in clipboard; Paste it in Excel\r\n"
                            "use Ex button for the other table"));
    auto *empty = new QStandardItemModel(0, 2, &view);
    empty->setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    view.setModel(empty);
    CopyGrdToExcel(&view);
    // A model with no rows still copies its header line.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A\tB"));
}

void TstGridPrinting::saveWritesSpreadsheetFiles()
{
    QTableView view;
    view.setModel(smallModel(&view));
    // Hidden columns are left out of saved files, so Name is missing from the CSV.
    view.setColumnHidden(1, true);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("items.csv"));
    FileDialogs::queueFileName(csv);
    QVERIFY(GridPrinting::SaveGrdToFile(&view));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(GridExport::parseCsv(f.readAll()),
             QList<QStringList>({{"Code", "Price"}, {"A1", "2.5"}, {"B2", "10"}}));
    // Without a known suffix the file becomes a workbook.
    FileDialogs::queueFileName(dir.filePath(QStringLiteral("items")));
    QVERIFY(GridPrinting::SaveGrdToFile(&view));
    QFile book(dir.filePath(QStringLiteral("items.xlsx")));
    QVERIFY(book.open(QIODevice::ReadOnly));
    // An .xlsx workbook is a zip archive, so the file starts with the zip signature "PK".
    QVERIFY(book.read(2) == "PK");
    // The copy and print buttons offer the same through their context menu.
    QPushButton copy;
    copy.setObjectName(QStringLiteral("CopyBtn"));
    GridPrinting::connectCopy(&copy, [&view] { return &view; });
    // The save action is named after the button plus "SaveAct", and it is reached through the
    // button's actions context menu.
    auto *action = copy.findChild<QAction *>(QStringLiteral("CopyBtnSaveAct"));
    QVERIFY(action && copy.actions().contains(action));
    QCOMPARE(copy.contextMenuPolicy(), Qt::ActionsContextMenu);
    const QString viaMenu = dir.filePath(QStringLiteral("menu.csv"));
    FileDialogs::queueFileName(viaMenu);
    action->trigger();
    QVERIFY(QFile::exists(viaMenu));
    // Cancelled: nothing written, nothing said.
    FileDialogs::queueFileName(QString());
    // An empty file name counts as cancelled: nothing is written and no message is expected.
    QVERIFY(!GridPrinting::SaveGrdToFile(&view));
    // A file that cannot be written is reported.
    FileDialogs::queueFileName(dir.filePath(QStringLiteral("no/such/dir/x.csv")));
    // Saving into a folder that does not exist fails, and the message names the file.
    QVERIFY(!GridPrinting::SaveGrdToFile(&view));
    QVERIFY(MsgBox::shownTexts().last().contains(QStringLiteral("x.csv")));
}

void TstGridPrinting::pageButtonReachesThePrintDialog()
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
    CataloguePage page(year.data());
    page.show();
    page.enterPage();
    // Still reading the list: the print waits for every row.
    page.model()->setChunkSize(1);
    // A chunk size of 1 leaves the model still loading with one row shown, yet the print button
    // stays enabled. The report below must still hold all three rows.
    page.model()->reload();
    QVERIFY(page.model()->isLoading());
    QCOMPARE(page.model()->rowCount(), 1);
    auto *print = page.findChild<QPushButton *>(QStringLiteral("PrintItemBtn"));
    QVERIFY(print->isEnabled());
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("ToExcelItemBtn"))->isEnabled());

    QStringList titles;
    QList<bool> previews;
    // The hook records the job name and the preview flag in place of a real printer.
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool preview) {
        titles << p.docName();
        previews << preview;
    });
    // Answers the print dialog with a cancel; the report is still built and kept as lastReport.
    FileDialogs::queuePrintAnswer(false);
    QTest::mouseClick(print, Qt::LeftButton);
    // The heading keeps its trailing space, and the footer counts every row, not just the one
    // loaded.
    QCOMPARE(titles, QStringList({QStringLiteral("Item Codes ")}));
    QCOMPARE(previews, QList<bool>({false}));
    QCOMPARE(FileDialogs::askedCaptions(), QStringList({QStringLiteral("print")}));
    const Print::Report &report = ReportPrinting::lastReport();
    QCOMPARE(report.find(QStringLiteral("Heading"))->text, QStringLiteral("Item Codes "));
    QCOMPARE(report.find(QStringLiteral("Footer"))->text, QStringLiteral("Count 3"));
    QCOMPARE(report.rows.size(), 3);
    QCOMPARE(report.rows.first().value(QStringLiteral("c0")), QStringLiteral("AB-1"));

    // With the preview option the print dialog is not asked.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    // With preview on, the hook sees true and no new dialog is asked, so askedCaptions still holds
    // one entry.
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(previews, QList<bool>({false, true}));
    QCOMPARE(FileDialogs::askedCaptions().size(), 1);
}

void TstGridPrinting::acrossThePaperIsLandscape()
{
    QTableView view;
    view.setModel(smallModel(&view));
    QList<QPageLayout> layouts;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) { layouts << p.pageLayout(); });
    // Prints portrait and then landscape, cancelling each dialog. The hook still sees each page
    // layout before the answer.
    for (bool portrait : {true, false}) {
        FileDialogs::queuePrintAnswer(false);
        QCOMPARE(TPrintGrdForm::printGrd(&view, portrait, true, false, QString(),
                                         QStringLiteral("Salaries ")),
                 ReportPrinting::Outcome::Cancelled);
    }
    QCOMPARE(layouts.size(), 2);
    QCOMPARE(layouts[0].orientation(), QPageLayout::Portrait);
    QCOMPARE(layouts[1].orientation(), QPageLayout::Landscape);
    QCOMPARE(layouts[1].pageSize().id(), QPageSize::A4);
    const QSizeF paper = layouts[1].fullRect(QPageLayout::Millimeter).size();
    // Landscape A4 measures about 297 by 210 mm (within 0.5), and the report's page width follows
    // at 297.
    QVERIFY(qAbs(paper.width() - 297) < 0.5 && qAbs(paper.height() - 210) < 0.5);
    const Print::Report &r = ReportPrinting::lastReport();
    QCOMPARE(r.page.width, 297.0);
    QVERIFY(r.detail.find(QStringLiteral("RowRule")));
}

void TstGridPrinting::wideGridPrintsEveryColumn_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<bool>("rightToLeft");
    // Sixteen or twenty-four columns at 90 pixels each (1440 or more) are wider than either paper
    // orientation, in both layout directions.
    QTest::newRow("16 across the paper") << 16 << false << false;
    QTest::newRow("16 upright, right to left") << 16 << true << true;
    QTest::newRow("24 upright") << 24 << true << false;
}

// A grid with more columns than the paper holds at their screen widths
// prints every one of them, its last column (a total, say) included.
void TstGridPrinting::wideGridPrintsEveryColumn()
{
    QFETCH(int, columns);
    QFETCH(bool, portrait);
    QFETCH(bool, rightToLeft);
    // Skipped without pdftotext, because the check reads the PDF's text back.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QStandardItemModel model(2, columns);
    QStringList titles;
    for (int c = 0; c < columns; ++c)
        titles << (c + 1 == columns ? QStringLiteral("Total") : QStringLiteral("H%1").arg(c));
    model.setHorizontalHeaderLabels(titles);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < columns; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("v%1x%2").arg(r).arg(c)));
    QTableView view;
    view.setModel(&model);
    view.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (int c = 0; c < columns; ++c)
        view.setColumnWidth(c, 90);
    int printed = 0;
    ReportPrinting::setPrinterHook([&](QPrinter &, bool preview) {
        // This print is expected to reach the hook as a preview, exactly once.
        QVERIFY(preview);
        ++printed;
    });
    TPrintGrdForm::printGrd(&view, portrait, true, true, QString(), QStringLiteral("Wide"));
    QCOMPARE(printed, 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    // The last report is written to a PDF, and its extracted text must hold every title and every
    // second-row value.
    QVERIFY(PrintOutput::writePdf(ReportPrinting::lastReport(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (int c = 0; c < columns; ++c)
        for (const QString &word : {titles[c], QStringLiteral("v1x%1").arg(c)})
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))),
                     qPrintable(word + QStringLiteral(" missing from:\n") + text));
}

void TstGridPrinting::jobNameMakesNoFolders()
{
    // The dialog's PDF file name comes from the job's name; a date in the
    // title must not put the file into folders that do not exist.
    Print::Report report;
    // The test expects each slash in this title to become a hyphen in the job name.
    report.title = QStringLiteral("Vehicle Returns - week 2 of 14/12/2026");
    QStringList names;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) { names << p.docName(); });
    FileDialogs::queuePrintAnswer(false);
    ReportPrinting::throughDialog(nullptr, QList<Print::Report>{report}, false);
    // Cleared at once because the hook captures the local names list.
    ReportPrinting::setPrinterHook({});
    QCOMPARE(names, QStringList{QStringLiteral("Vehicle Returns - week 2 of 14-12-2026")});
}

QTEST_MAIN(TstGridPrinting)
#include "tst_gridprinting.moc"
