/*
 * Builds the documents page inside the main window's Purchase page and wires it to the window, the
 * codes page and the shared actions. The page is created first, then the serial display and line
 * popup are added, then the page work, print and named actions are hooked. Those actions reach the
 * documents only while the Purchase page is current. If that page is already showing, its entry
 * work runs at once.
 */
#include "gui/documents/DocumentsInstall.h"

#include "gui/documents/DocumentsPage.h"
#include "gui/items/CataloguePage.h"
#include "gui/items/DocumentSerials.h"
#include "gui/items/LinePopupEntries.h"
#include "gui/items/SerialDisplay.h"
#include "gui/items/TNewItemForm.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace {

// The serial numbers under the lines with "Item SNO" and "Invoice SNO"
// next to the line buttons.
void addSerials(DocumentsPage *documents, TDataFormSQL &data)
{
    auto *serials = new DocumentSerials(*documents, data);
    // Inserted directly below the input lines grid, ahead of the rest of the lines layout.
    documents->placeUnderLines({serials->display()});
    documents->placeLineButtons({serials->itemSnoButton(), serials->invoiceSnoButton()});
}

// Right-click on a line: its stock on hand and unit cost.
void addLinePopup(DocumentsPage *documents, TDataFormSQL &data)
{
    // Both grids get the same popup, built from the page's current line rather than from the cell
    // under the cursor.
    for (QTableView *grid : {documents->linesView(), documents->productsView()}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(grid, &QWidget::customContextMenuRequested, documents,
                         [documents, grid, &data](const QPoint &at) {
                             const int itemId = documents->currentLine().itemId;
                             // A line without an item, id 0, shows no menu.
                             if (!itemId)
                                 return;
                             // The menu lives on the stack; exec blocks until it closes, so it is
                             // destroyed right after.
                             QMenu menu(grid);
                             menu.setObjectName(QStringLiteral("LinePopup"));
                             addLinePopupEntries(&menu, data, itemId);
                             menu.exec(grid->viewport()->mapToGlobal(at));
                         });
    }
}

} // namespace

DocumentsPage *installDocumentsPage(TStoreForm &window, CataloguePage &codes)
{
    QWidget *page = window.page(StorePages::Purchase);
    // Reuses the page's box layout when it has one; otherwise a vertical layout without margins is
    // created so the documents page fills the page.
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *documents = new DocumentsPage(window.data(), window.session(), page);
    layout->addWidget(documents);
    // Kind requests from the window switch the page's tab and may also move to the page.
    QObject::connect(&window, &TStoreForm::documentKindRequested, documents,
                     &DocumentsPage::PurSale);
    QObject::connect(documents, &DocumentsPage::newCodeRequested, &codes,
                     [&codes] { codes.editor()->openInsert(); });
    documents->setNewCodeAvailable(true);
    addSerials(documents, window.data());
    addLinePopup(documents, window.data());
    // Each visit of the page runs enterPage; printing from the window goes to the sale print
    // handler.
    window.setPageWork(StorePages::Purchase, [documents] { documents->enterPage(); });
    window.setPagePrint(StorePages::Purchase, [documents] { documents->PrintSalBtnClick(); });
    // The actions that work on the current document of the page.
    const auto onPage = [&window, documents](const char *name, void (DocumentsPage::*work)()) {
        // Actions missing from the window's set are skipped without notice.
        QAction *action = window.actions().action(QString::fromLatin1(name));
        if (!action)
            return;
        QObject::connect(action, &QAction::triggered, documents, [&window, documents, work] {
            // The same action can fire from any page, but it only reaches the documents while the
            // Purchase page is current.
            if (window.currentPage() == StorePages::Purchase)
                (documents->*work)();
        });
        window.actions().markReady(action);
    };
    onPage("ChangeCashAction", &DocumentsPage::ChangeCashDebitBtnClick);
    onPage("CopyAction", &DocumentsPage::CopyItemsBtnClick);
    onPage("PastAction", &DocumentsPage::PasteItemsBtnClick);
    onPage("CopyToFileAction", &DocumentsPage::CopyToFileBtnClick);
    onPage("PastFromFileAction", &DocumentsPage::PasteFromFileBtnClick);
    // A page shown already when the page arrives gets its work now.
    if (window.currentPage() == StorePages::Purchase)
        documents->enterPage();
    return documents;
}
