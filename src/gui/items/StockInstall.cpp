/*
 * Installs the stock page and the opening-stock sub-page into a main window, once per window. A
 * static hash keyed by the window keeps guarded pointers to what was made, so a repeated call
 * returns the same pages, and the window's entry is dropped when the window is destroyed.
 * installStockPage puts the stock page into the Store page and hands the window its page work and
 * print action. It then inserts the opening-stock page as a tab of the opening entries tabs, which
 * openingEntriesTabs makes on first use. It also wires re-reading on tab and page changes and adds
 * a button on the codes page that passes the selected catalogue items to the opening-stock page.
 */
#include "gui/items/StockInstall.h"

#include "gui/items/CatalogueModel.h"
#include "gui/items/CataloguePage.h"
#include "gui/items/OpeningStockPage.h"
#include "gui/items/OpeningStockSerials.h"
#include "gui/items/SerialDisplay.h"
#include "gui/items/StockPage.h"
#include "gui/shell/LayoutPlace.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/TranslatedButton.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// Reuses the page's box layout when it has one; otherwise a vertical layout with zero margins is
// created on the page, so added widgets fill it edge to edge.
QBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return layout;
}

// What one main window got from the installation, so that a second call
// gives the same pages.
struct Installed
{
    QPointer<QTabWidget> tabs;
    QPointer<StockPage> stock;
    QPointer<OpeningStockPage> opening;
};

// The destroyed connection is made only on the first lookup for a window, so each window gets one
// handler. all[&window] then default-constructs an entry whose pointers are all null. The handler
// uses the pointer only as a hash key, since the window is already being destroyed when it runs.
Installed &installed(TStoreForm &window)
{
    static QHash<const TStoreForm *, Installed> all;
    if (!all.contains(&window))
        QObject::connect(&window, &QObject::destroyed, [key = &window] { all.remove(key); });
    return all[&window];
}

// Adds no button when the codes page lacks its items grid or its spreadsheet button, or when the
// button cannot be placed after that button; in the last case the new button is deleted again.
void addCatalogueButton(CataloguePage &codes, OpeningStockPage *opening)
{
    QTableView *grid = codes.itemsGrid();
    QPushButton *after = codes.spreadsheetButton();
    if (!grid || !after)
        return;
    auto *add = new TranslatedButton(
        QStringLiteral("AddToFGoodBtn"), "OpeningStockPage",
        QT_TRANSLATE_NOOP("OpeningStockPage", "2 Beginning Inventory"),
        QT_TRANSLATE_NOOP("OpeningStockPage", "Use Ctrl+Click to select many items to add"),
        after->parentWidget());
    if (!LayoutPlace::after(&codes, after, {add})) {
        delete add;
        return;
    }
    CatalogueModel *model = codes.model();
    // The button is enabled only while the catalogue has rows. This is re-evaluated on count
    // changes and model resets, and run once now for the initial state.
    auto follow = [add, model] { add->setEnabled(model->rowCount() > 0); };
    QObject::connect(model, &CatalogueModel::countChanged, add, follow);
    QObject::connect(model, &QAbstractItemModel::modelReset, add, follow);
    follow();
    // The connection's context is the opening page, so the click handler goes away with that page.
    QObject::connect(add, &QPushButton::clicked, opening, [grid, model, opening] {
        QList<int> ids;
        for (const QModelIndex &index : grid->selectionModel()->selectedRows()) {
            const int id = model->itemIdAt(index.row());
            // Keeps positive ids once each, in selection order; for example, selected rows giving
            // ids 7, 0, 7 and 12 pass on the list 7, 12.
            if (id > 0 && !ids.contains(id))
                ids << id;
        }
        opening->AddToFGoodBtnClick(ids, grid);
    });
}

} // namespace

// Returns null when the window has no opening entries page. Otherwise it returns the tabs already
// made for this window; because the pointer is guarded, new tabs are made and added to the page
// layout when there are none yet or the earlier ones were destroyed.
QTabWidget *openingEntriesTabs(TStoreForm &window)
{
    QWidget *page = window.page(StorePages::Old);
    if (!page)
        return nullptr;
    Installed &done = installed(window);
    if (done.tabs)
        return done.tabs;
    auto *tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("OldFGoodPC"));
    pageLayout(page)->addWidget(tabs);
    done.tabs = tabs;
    return tabs;
}

StockPages installStockPage(TStoreForm &window, CataloguePage &codes)
{
    StockPages out;
    Installed &done = installed(window);
    // Installed once: a second call gives the pages already there.
    if (done.stock) {
        out.stock = done.stock;
        out.opening = done.opening;
        return out;
    }
    QWidget *page = window.page(StorePages::Store);
    out.stock = new StockPage(window.data(), page);
    done.stock = out.stock;
    pageLayout(page)->addWidget(out.stock);
    StockPage *stock = out.stock;
    // Entering the Store page recomputes if stale and shows the list through enterPage.
    window.setPageWork(StorePages::Store, [stock] { stock->enterPage(); });
    // The print action on the stock page prints the stock list.
    window.setPagePrint(StorePages::Store, [stock] { stock->printList(); });

    // The opening stock is the second tab, after the opening balances.
    QTabWidget *tabs = openingEntriesTabs(window);
    out.opening = new OpeningStockPage(window.data());
    done.opening = out.opening;
    OpeningStockPage *opening = out.opening;
    // The tab goes to index 1 when one or more tabs already exist, and to index 0 when there are
    // none, so the index never passes the tab count.
    tabs->insertTab(std::min(1, tabs->count()), opening,
                    QCoreApplication::translate("OpeningStockPage", "Beginning Inventory"));
    // Entering the sub-page, or the opening entries page while it is the
    // tab in front, reads it again.
    QObject::connect(tabs, &QTabWidget::currentChanged, opening, [&window, tabs, opening] {
        if (tabs->currentWidget() == opening && window.currentPage() == StorePages::Old)
            opening->enterPage();
    });
    // Switching the main window's pages to the opening entries page also re-reads the sub-page,
    // but only while it is the tab in front; both handlers check the same two conditions, each
    // from its own signal.
    QObject::connect(window.note(), &QTabWidget::currentChanged, opening, [&window, tabs, opening] {
        if (window.currentPage() == StorePages::Old && tabs->currentWidget() == opening)
            opening->enterPage();
    });

    // The serial numbers of the current row, under the grid, and "Item SNO"
    // after the row buttons.
    auto *serials = new OpeningStockSerials(*opening, window.data());
    // The opening page places the serial grid and the "Item SNO" button that the serials helper
    // built.
    opening->placeSerials(serials->display(), serials->itemSnoButton());

    addCatalogueButton(codes, opening);
    return out;
}
