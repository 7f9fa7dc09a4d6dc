/*
 * Hosts the summary's tabs in a tab widget. Each tab is registered with a title function and
 * optional enter and print callbacks in m_tabs. Switching tabs runs the new tab's enter only when
 * the page is visible and no tab is being added. enterPage runs the current tab's enter, and
 * printPage prints the current tab or else the first tab that can print. installSummaryPage puts
 * the page into the store window's Sum page and hooks up its work and print.
 */
#include "gui/reports/SummaryPage.h"

#include "gui/reports/SummaryTab.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include "ui_SummaryPage.h"

#include <QBoxLayout>
#include <QEvent>
#include <QTabWidget>

SummaryPage::SummaryPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SummaryPage>())
{
    m_ui->setupUi(this);
    // The signal is connected before any tab is added, which is why addTab must guard against it.
    connect(m_ui->SumPC, &QTabWidget::currentChanged, this, &SummaryPage::currentChanged);
    m_statistics = new SummaryTab(dataModule, session, m_ui->SumPC);
    SummaryTab *statistics = m_statistics;
    addTab(
        statistics, [] { return tr("Statistics"); }, [statistics] { statistics->enterTab(); });
}

SummaryPage::~SummaryPage() = default;

QTabWidget *SummaryPage::tabs() const
{
    return m_ui->SumPC;
}

int SummaryPage::addTab(QWidget *tab, std::function<QString()> title, std::function<void()> enter,
                        std::function<void()> print)
{
    m_tabs.push_back({tab, title, std::move(enter), std::move(print)});
    // The first tab added becomes current without running its work.
    m_adding = true;
    const int index = m_ui->SumPC->addTab(tab, title ? title() : QString());
    m_adding = false;
    return index;
}

const SummaryPage::Tab *SummaryPage::tabOf(QWidget *widget) const
{
    for (const Tab &t : m_tabs)
        if (t.widget == widget)
            return &t;
    return nullptr;
}

void SummaryPage::showTab(QWidget *tab)
{
    const int index = m_ui->SumPC->indexOf(tab);
    if (index >= 0)
        m_ui->SumPC->setCurrentIndex(index);
}

void SummaryPage::setTabShown(QWidget *tab, bool shown)
{
    const int index = m_ui->SumPC->indexOf(tab);
    if (index >= 0)
        m_ui->SumPC->setTabVisible(index, shown);
}

void SummaryPage::currentChanged(int index)
{
    // A hidden page runs nothing; enterPage runs the work when the page is entered.
    if (m_adding || !isVisible())
        return;
    const Tab *t = tabOf(m_ui->SumPC->widget(index));
    if (t && t->enter)
        t->enter();
}

void SummaryPage::enterPage()
{
    const Tab *t = tabOf(m_ui->SumPC->currentWidget());
    if (t && t->enter)
        t->enter();
}

void SummaryPage::printPage()
{
    const Tab *t = tabOf(m_ui->SumPC->currentWidget());
    if (t && t->print) {
        t->print();
        return;
    }
    // Falls back to the first registered tab that has a print callback; with none, nothing prints.
    for (const Tab &other : m_tabs)
        if (other.print) {
            other.print();
            return;
        }
}

void SummaryPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        for (const Tab &t : m_tabs) {
            const int index = m_ui->SumPC->indexOf(t.widget);
            // Tab titles come from their functions again, so they follow the new language.
            if (index >= 0 && t.title)
                m_ui->SumPC->setTabText(index, t.title());
        }
    }
    QWidget::changeEvent(event);
}

SummaryPage *installSummaryPage(TStoreForm &window)
{
    QWidget *page = window.page(StorePages::Sum);
    auto *summary = new SummaryPage(window.data(), window.session(), page);
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    // An existing box layout is reused; otherwise a margin-free vertical layout is made.
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(summary);
    // Entering the store window's Sum page runs the current tab's work, and its print goes to
    // printPage.
    window.setPageWork(StorePages::Sum, [summary] { summary->enterPage(); });
    window.setPagePrint(StorePages::Sum, [summary] { summary->printPage(); });
    return summary;
}
