#include "gui/side/CalcInstall.h"

#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TStoreForm.h"
#include "gui/side/TCalcForm.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

TCalcForm *installCalculator(TStoreForm &window)
{
    auto *form = new TCalcForm(&window);
    form->hide();
    const auto open = [form] { form->openFor(QApplication::focusWidget()); };

    QAction *action = window.actions().action(QStringLiteral("CalcAction"));
    QObject::connect(action, &QAction::triggered, form, open);
    window.actions().markReady(action);

    // The button must not take the focus from the field the result is for.
    QPushButton *button = window.topBar()->calculatorButton();
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(true);
    QObject::connect(button, &QPushButton::clicked, form, open);

    // The next user starts without the last one's paste target.
    QObject::connect(&window.session(), &Session::loggedOut, form, &QWidget::close);
    return form;
}
