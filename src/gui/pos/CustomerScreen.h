#pragma once

#include <QObject>

class PrepPage;
class QAction;
class TCusomerLCDForm;
class TStoreForm;

// The customer's order screen in the main window: on the second monitor
// when there is one (from the start), else opened as a window by the
// Services menu's "Customer Screen". Its orders follow the preparation
// page's lists, with the page's hour window, colour and font; its menu
// follows the options.
class CustomerScreenControl : public QObject
{
    Q_OBJECT
public:
    CustomerScreenControl(TStoreForm &window, PrepPage &prep);

    TCusomerLCDForm *form() const { return m_form; }
    // The Services menu's item: ticked while the screen is shown.
    QAction *menuItem() const { return m_item; }

    // Reads the orders again (when the screen is shown).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    TStoreForm &m_window;
    PrepPage &m_prep;
    TCusomerLCDForm *m_form = nullptr;
    QAction *m_item = nullptr;
};

CustomerScreenControl *installCustomerScreen(TStoreForm &window, PrepPage &prep);
