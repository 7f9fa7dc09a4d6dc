/*
 * Builds the claims page inside the window's claim page widget, reusing its box layout or adding a
 * margin-free vertical one. It then wires the page's work and print hooks, and links the documents
 * page's claimRecorded signal, which reloads the list on the new claim and switches to the claims
 * tab.
 */
#include "gui/side/ClaimInstall.h"

#include "gui/documents/DocumentsPage.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"
#include "gui/side/ClaimPage.h"

#include <QBoxLayout>

ClaimPage *installClaimPage(TStoreForm &window, DocumentsPage &documents)
{
    QWidget *page = window.page(StorePages::Claim);
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *claims = new ClaimPage(window.data(), window.session(), page);
    layout->addWidget(claims);
    window.setPageWork(StorePages::Claim, [claims] { claims->refresh(); });
    window.setPagePrint(StorePages::Claim, [claims] { claims->printList(); });
    QObject::connect(&documents, &DocumentsPage::claimRecorded, claims, [&window, claims](int id) {
        claims->refresh(id);
        window.GoTab(StorePages::Claim);
    });
    // When the claims page is already the current one, it is filled at once.
    if (window.currentPage() == StorePages::Claim)
        claims->refresh();
    return claims;
}
