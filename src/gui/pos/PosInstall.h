#pragma once

class TStoreForm;

// Puts the point-of-sale page into page 0 of the main window, with its
// page-change work, the customer display and the point-of-sale user's OK
// button on the start page. (The customer's order screen goes with the
// preparation page: CustomerScreen.h.)
void installPosPage(TStoreForm &window);
