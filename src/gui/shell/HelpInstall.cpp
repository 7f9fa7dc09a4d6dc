#include "gui/shell/HelpInstall.h"

#include "gui/shell/HelpPages.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/THelpForm.h"
#include "gui/shell/TStoreForm.h"

#include <QAction>

// Creates the help window owned by the main window, opens it at the anchor of whatever page is
// current when the action fires, and marks the action ready.
THelpForm *installHelp(TStoreForm &window)
{
    auto *form = new THelpForm(&window);
    QAction *help = window.actions().action(QStringLiteral("HelpAction"));
    QObject::connect(help, &QAction::triggered, form, [&window, form] {
        form->showAt(HelpPages::pageAnchor(window.currentPage()));
    });
    window.actions().markReady(help);
    return form;
}
