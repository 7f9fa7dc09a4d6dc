#pragma once

class CataloguePage;
class DocumentsPage;
class TStoreForm;

// Puts the invoices page into page 1 of the main window with its page
// work and the document actions; "New Code" opens the item editor of the
// codes page.
DocumentsPage *installDocumentsPage(TStoreForm &window, CataloguePage &codes);
