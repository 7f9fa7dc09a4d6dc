/*
 * Wires the customer order screen into the main window. It builds the screen hidden and adds a
 * checkable Services menu item that opens or hides it. An event filter keeps the item's tick in
 * step with the screen's show and hide events and retranslates the item. Orders are read again
 * from the preparation page when its lists change, when the data connection changes, when startup
 * finishes or when the screen is shown. refresh does nothing while the screen is hidden.
 */
#include "gui/pos/CustomerScreen.h"

#include "core/data/TDataFormSQL.h"
#include "gui/documents/PrepPage.h"
#include "gui/pos/TCusomerLCDForm.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

CustomerScreenControl::CustomerScreenControl(TStoreForm &window, PrepPage &prep)
    : QObject(&window)
    , m_window(window)
    , m_prep(prep)
{
    // Parented to the main window, which therefore owns it.
    m_form = new TCusomerLCDForm(window.data(), &window);
    m_form->hide();
    // The filter on the form tracks show and hide; the filter on the window catches language
    // changes.
    m_form->installEventFilter(this);
    window.installEventFilter(this);
    // The colour of the preparation page, and the main font it keeps.
    window.appearance().registerColorFollower(StorePages::Rep, m_form);
    window.appearance().registerMainFontFollower(m_form);

    // After the diary in the Services menu.
    m_item = new QAction(this);
    m_item->setObjectName(QStringLiteral("CustScreenItem"));
    m_item->setCheckable(true);
    if (QMenu *services = window.menus().menu(QStringLiteral("ServicesMenu"))) {
        const QList<QAction *> items = services->actions();
        const qsizetype diary =
            items.indexOf(window.actions().action(QStringLiteral("DiaryAction")));
        services->insertAction(
            diary >= 0 && diary + 1 < items.size() ? items.at(diary + 1) : nullptr, m_item);
    }
    // triggered carries the new check state; eventFilter sets the tick to match what actually
    // happened.
    connect(m_item, &QAction::triggered, this, [this](bool on) {
        if (on)
            m_form->openAsWindow();
        else
            m_form->hide();
    });

    connect(&prep, &PrepPage::listsChanged, this, &CustomerScreenControl::refresh);
    connect(&window.data(), &TDataFormSQL::connectionChanged, this,
            &CustomerScreenControl::refresh);
    connect(&window, &TStoreForm::optionsApplied, m_form, &TCusomerLCDForm::refreshMenu);
    connect(&window, &TStoreForm::startupFinished, this, [this](bool) {
        m_form->refreshMenu();
        m_form->placeOnScreens();
        refresh();
    });
    retranslate();
}

void CustomerScreenControl::refresh()
{
    // A hidden screen skips the database read; the Show event calls refresh when it appears.
    if (!m_form->isVisible())
        return;
    if (!m_window.data().isOpen()) {
        // Without an open connection the screen is emptied instead of queried.
        m_form->showOrders({});
        return;
    }
    m_form->refreshOrders(m_prep.preparation());
}

bool CustomerScreenControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form) {
        if (event->type() == QEvent::Show) {
            m_item->setChecked(true);
            refresh();
        } else if (event->type() == QEvent::Hide) {
            m_item->setChecked(false);
        }
    } else if (watched == &m_window && event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    // The events are only observed and always pass on to their targets.
    return QObject::eventFilter(watched, event);
}

void CustomerScreenControl::retranslate()
{
    m_item->setText(tr("Customer Screen"));
}

CustomerScreenControl *installCustomerScreen(TStoreForm &window, PrepPage &prep)
{
    return new CustomerScreenControl(window, prep);
}
