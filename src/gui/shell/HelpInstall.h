#pragma once

class THelpForm;
class TStoreForm;

// The help window behind the help action (F1): it opens at the section of
// the main window's current page.
THelpForm *installHelp(TStoreForm &window);
