/*
 * Employee page holding two tabs, employees and salaries. Each tab is kept in m_tabs with a title
 * function and an enter callback. Switching tabs runs the new tab's callback only while the page
 * is visible and no tab is being added. enterPage runs it for the current tab. On a language
 * change, retitle rebuilds the tab texts. installEmployeePage places the page in the main window's
 * host and hands over its work and print actions.
 */
#include "gui/payroll/EmployeePage.h"

#include "gui/payroll/EmployeeTab.h"
#include "gui/payroll/SalariesTab.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include "ui_EmployeePage.h"

#include <QBoxLayout>
#include <QEvent>
#include <QTabWidget>

EmployeePage::EmployeePage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::EmployeePage>())
{
    m_ui->setupUi(this);
    session.registerPagePanel(StorePages::Employee, this);
    m_employees = new EmployeeTab(dataModule, session);
    m_salaries = new SalariesTab(dataModule, session);
    EmployeeTab *employees = m_employees;
    SalariesTab *salaries = m_salaries;
    // Titles are stored as functions so retitle can produce them again in the new language.
    addTab(
        employees, [] { return EmployeeTab::tabTitle(); }, [employees] { employees->enterTab(); });
    addTab(
        salaries, [] { return SalariesTab::tabTitle(); }, [salaries] { salaries->enterTab(); });
    // Adding the first tab emits currentChanged. While the page is hidden, enterPage does the work
    // instead when the page is shown.
    connect(m_ui->EmpPC, &QTabWidget::currentChanged, this, [this](int index) {
        // Only a tab the user turns to does its work, not one being added.
        if (!m_adding && isVisible())
            enterTab(index);
    });
}

EmployeePage::~EmployeePage() = default;

QTabWidget *EmployeePage::tabs() const
{
    return m_ui->EmpPC;
}

void EmployeePage::addTab(QWidget *tab, std::function<QString()> title, std::function<void()> enter)
{
    // A null tab is ignored.
    if (!tab)
        return;
    m_adding = true;
    m_ui->EmpPC->addTab(tab, title ? title() : QString());
    m_adding = false;
    m_tabs.push_back({tab, std::move(title), std::move(enter)});
}

void EmployeePage::enterTab(int index)
{
    QWidget *widget = m_ui->EmpPC->widget(index);
    // Tabs are matched by widget, not by index, so tab order does not matter.
    for (const Tab &t : m_tabs)
        if (t.widget == widget && t.enter)
            t.enter();
}

void EmployeePage::enterPage()
{
    enterTab(m_ui->EmpPC->currentIndex());
}

void EmployeePage::printPage()
{
    QWidget *current = m_ui->EmpPC->currentWidget();
    // Only these two tabs print; any other tab prints nothing.
    if (current == m_employees)
        m_employees->printExtras();
    else if (current == m_salaries)
        m_salaries->printMatrix();
}

void EmployeePage::retitle()
{
    for (const Tab &t : m_tabs)
        if (t.title)
            m_ui->EmpPC->setTabText(m_ui->EmpPC->indexOf(t.widget), t.title());
}

void EmployeePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retitle();
    }
    QWidget::changeEvent(event);
}

namespace {

QBoxLayout *pageLayout(QWidget *page)
{
    // The host's box layout is reused if it has one; otherwise a vertical layout with no margins
    // is made.
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return layout;
}

} // namespace

EmployeePage *installEmployeePage(TStoreForm &window)
{
    QWidget *host = window.page(StorePages::Employee);
    auto *page = new EmployeePage(window.data(), window.session(), host);
    pageLayout(host)->addWidget(page);
    // The callbacks capture the page itself, which the host widget owns.
    window.setPageWork(StorePages::Employee, [page] { page->enterPage(); });
    window.setPagePrint(StorePages::Employee, [page] { page->printPage(); });
    return page;
}
