#pragma once

#include <QString>

#include <functional>
#include <memory>

class MonthlyTab;
class QWidget;
class Session;
class StoreActions;
class TDataFormSQL;
class TStoreForm;
class ZakahTab;

// The monthly statistics and zakah tabs of the summary page, with what the
// page needs to hold them, and the "Months Profit" and "Zakah" actions.
struct MonthlyTabs
{
    MonthlyTab *monthly = nullptr;
    ZakahTab *zakah = nullptr;
    // Each tab's caption, the work when it is opened (it computes) and its
    // print (the zakah has none).
    std::function<QString()> monthlyTitle, zakahTitle;
    std::function<void()> monthlyEnter, zakahEnter, monthlyPrint, zakahPrint;

    // The page that holds the tabs: `show` brings a tab to the front,
    // `setShown` shows or hides one. The zakah tab follows the option
    // "Show Zakah" from here on; until a host is set the actions only go to
    // the summary page and compute.
    void setHost(std::function<void(QWidget *)> show,
                 std::function<void(QWidget *, bool)> setShown) const;

    struct Host;
    std::shared_ptr<Host> host;
};

// Whether the zakah tab and its action are offered ("Show Zakah").
bool zakahShown();

// The two tabs made on `parent` (hidden until a page takes them), the
// actions "MonthsAction" and "ZakahAction" wired to open the summary page
// on them and compute.
MonthlyTabs makeMonthlyTabs(TDataFormSQL &data, Session &session, StoreActions &actions,
                            QWidget *parent);

// The same on the main window, the tabs made on page 2.
MonthlyTabs installMonthlyTabs(TStoreForm &window);
