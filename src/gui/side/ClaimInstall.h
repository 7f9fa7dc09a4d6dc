#pragma once

class ClaimPage;
class DocumentsPage;
class TStoreForm;

// Puts the claims page into page 14 of the main window: the list is read
// again whenever the page becomes active, the print action prints it, and
// a claim recorded on the documents page is shown there at once.
ClaimPage *installClaimPage(TStoreForm &window, DocumentsPage &documents);
