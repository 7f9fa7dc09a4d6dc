/*
 * Makes the monthly and zakah tabs and connects the "MonthsAction" and "ZakahAction" actions so
 * they open the summary page on them. A `Host` held by a shared pointer carries the page's show
 * callbacks, which come later through `setHost`. The returned struct and the action handlers share
 * that host, so a host set on the struct reaches the handlers. The zakah option is applied when
 * the tabs are made, on `setHost`, and after each `optionsApplied`.
 */
#include "gui/reports/MonthlyInstall.h"

#include "core/shell/Options.h"
#include "gui/reports/MonthlyTab.h"
#include "gui/reports/ZakahTab.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include <QAction>

struct MonthlyTabs::Host
{
    std::function<void(QWidget *)> show;
    std::function<void(QWidget *, bool)> setShown;
    ZakahTab *zakah = nullptr;
    QAction *zakahAction = nullptr;

    // Each part is skipped while it is unset, so this can run before a host or action exists.
    void applyOption() const
    {
        const bool on = zakahShown();
        if (setShown)
            setShown(zakah, on);
        if (zakahAction)
            zakahAction->setVisible(on);
    }
};

bool zakahShown()
{
    return options().isOn(QString::fromLatin1(OptKey::Zakah));
}

void MonthlyTabs::setHost(std::function<void(QWidget *)> show,
                          std::function<void(QWidget *, bool)> setShown) const
{
    // The method is const but changes the shared host, which every copy and connected handler
    // sees.
    host->show = std::move(show);
    host->setShown = std::move(setShown);
    host->applyOption();
}

namespace {

// Opens the summary page on `tab`; computes unless opening it did.
template<class Tab>
void openOn(Session &session, const MonthlyTabs::Host &host, Tab *tab)
{
    // If showing the tab already computed it, it is not computed again: a count of 4 that becomes
    // 5 skips `compute`.
    const int before = tab->computations();
    session.goToPage(StorePages::Sum);
    if (host.show)
        host.show(tab);
    if (tab->computations() == before)
        tab->compute();
}

} // namespace

MonthlyTabs makeMonthlyTabs(TDataFormSQL &data, Session &session, StoreActions &actions,
                            QWidget *parent)
{
    MonthlyTabs out;
    out.host = std::make_shared<MonthlyTabs::Host>();
    MonthlyTab *monthly = out.monthly = new MonthlyTab(data, session, parent);
    ZakahTab *zakah = out.zakah = new ZakahTab(data, session, parent);
    monthly->hide();
    zakah->hide();
    out.monthlyTitle = [] { return MonthlyTab::title(); };
    out.zakahTitle = [] { return ZakahTab::title(); };
    out.monthlyEnter = [monthly] { monthly->compute(); };
    out.zakahEnter = [zakah] { zakah->compute(); };
    // `zakahPrint` stays empty.
    out.monthlyPrint = [monthly] { monthly->printTable(); };

    const std::shared_ptr<MonthlyTabs::Host> host = out.host;
    host->zakah = zakah;
    if (QAction *months = actions.action(QStringLiteral("MonthsAction"))) {
        QObject::connect(months, &QAction::triggered, monthly,
                         [&session, host, monthly] { openOn(session, *host, monthly); });
        actions.markReady(months);
    }
    if (QAction *action = actions.action(QStringLiteral("ZakahAction"))) {
        host->zakahAction = action;
        QObject::connect(action, &QAction::triggered, zakah, [&session, host, zakah] {
            // The option is checked again on each trigger, so a hidden zakah action still opens
            // nothing.
            if (zakahShown())
                openOn(session, *host, zakah);
        });
        actions.markReady(action);
    }
    QObject::connect(&session, &Session::optionsApplied, zakah, [host] { host->applyOption(); });
    host->applyOption();
    return out;
}

MonthlyTabs installMonthlyTabs(TStoreForm &window)
{
    return makeMonthlyTabs(window.data(), window.session(), window.actions(),
                           window.page(StorePages::Sum));
}
