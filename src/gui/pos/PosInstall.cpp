#include "gui/pos/PosInstall.h"

#include "core/shell/AppState.h"
#include "core/shell/Users.h"
#include "gui/pos/CustomerDisplay.h"
#include "gui/pos/PosPage.h"
#include "gui/pos/TQKBForm.h"
#include "gui/shell/Session.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/TranslatedButton.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

void installPosPage(TStoreForm &window)
{
    auto *display = new CustomerDisplay(&window);
    display->setObjectName(QStringLiteral("CustomerDisplay"));
    display->configure(CustomerDisplay::configFromOptions());

    QWidget *page = window.page(StorePages::POS);
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *pos = new PosPage(window.data(), window.session(), *display, page);
    layout->addWidget(pos);
    window.setPageWork(StorePages::POS, [pos] { pos->enterPage(); });

    auto *qkb = new TQKBForm(window.data(), window.session(), *pos, &window);
    qkb->hide();
    pos->setQuickKeyboard(qkb);

    // The print action (Ctrl+P) on the sale screen prints the bill, as the
    // Print button does: it stays live there while every other shortcut of
    // the main window is off.
    window.setPagePrint(StorePages::POS, [pos] {
        if (pos->isVisible())
            pos->PrintBillActionExecute();
    });
    window.actions().keepLiveWhile(
        window.actions().action(QStringLiteral("PrintBillAction")), [&window] {
            return window.session().isLoggedIn() && window.currentPage() == StorePages::POS;
        });

    QObject::connect(&window, &TStoreForm::optionsApplied, display,
                     [display] { display->configure(CustomerDisplay::configFromOptions()); });
    QObject::connect(&window, &TStoreForm::startupFinished, display, [display](bool) {
        display->configure(CustomerDisplay::configFromOptions());
        display->SendLineToDisplay(QStringLiteral("Welcome"));
    });

    // The start page's OK button, shown (as default button) to a
    // point-of-sale user only.
    QWidget *about = window.page(StorePages::About);
    // The OK button of the start page that leads a point-of-sale user to the
    // sale screen.
    auto *ok = new TranslatedButton(QStringLiteral("POSOkBtn"), "PosPage",
                                    QT_TRANSLATE_NOOP("PosPage", "OK"), nullptr, about);
    ok->hide();
    if (auto *aboutLayout = qobject_cast<QBoxLayout *>(about->layout()))
        aboutLayout->addWidget(ok, 0, Qt::AlignHCenter);
    QObject::connect(ok, &QPushButton::clicked, pos, [ok, pos] {
        ok->setDefault(false);
        pos->POSOkBtnClick();
    });
    window.sessionControl().addAdvancedControl([ok, pos, qkb, &window](bool loggedIn) {
        if (!loggedIn) {
            qkb->hide();
            pos->sessionEnded();
        }
        const bool posUser =
            loggedIn && appState().CurUID != 0 && appState().CurUKind == Users::PointOfSale;
        ok->setVisible(posUser);
        ok->setDefault(posUser);
        // A quick-key cashier starts on the quick keyboard.
        if (posUser && window.session().user().Qkb)
            pos->kbBtnClick();
    });
}
