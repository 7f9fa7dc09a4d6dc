#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class SummaryPage;
}

class QTabWidget;
class Session;
class SummaryTab;
class TDataFormSQL;
class TStoreForm;

// Main page 2: the tabs of the summaries. The period summary
// ("Statistics") is its first tab; the other summaries add theirs with
// addTab().
class SummaryPage : public QWidget
{
    Q_OBJECT
public:
    SummaryPage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~SummaryPage() override;

    // Adds a tab at the end. `title` is read again when the language
    // changes; `enter` runs when the tab becomes the current one while the
    // page is shown, and when the page is entered on it; `print` is what
    // the main window's print command prints while it is current. Returns
    // its index.
    int addTab(QWidget *tab, std::function<QString()> title, std::function<void()> enter,
               std::function<void()> print = {});
    // Makes the tab current (its enter work runs when the page is shown).
    void showTab(QWidget *tab);
    // Shows or hides the tab.
    void setTabShown(QWidget *tab, bool shown);

    // The page becomes active: the current tab's enter work.
    void enterPage();
    // The print command: the current tab's print, or when it has none the
    // first tab's that has one.
    void printPage();

    SummaryTab *statistics() const { return m_statistics; }
    QTabWidget *tabs() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Tab
    {
        QWidget *widget = nullptr;
        std::function<QString()> title;
        std::function<void()> enter;
        std::function<void()> print;
    };
    const Tab *tabOf(QWidget *widget) const;
    void currentChanged(int index);

    std::unique_ptr<Ui::SummaryPage> m_ui;
    std::vector<Tab> m_tabs;
    SummaryTab *m_statistics = nullptr;
    bool m_adding = false;
};

// Puts the summary page into main page 2 with its page work and print.
SummaryPage *installSummaryPage(TStoreForm &window);
