/*
 * Builds the main window: a tab widget of pages, a top bar, a wait panel, a three-part status bar,
 * the login window and the database options window. The constructor creates the session, year and
 * options controllers, wires actions, dialogs and language, then has each install function add its
 * page or tool, and finally closes the database and shows the About page until start-up opens a
 * year. Pages register work and print callbacks through setPageWork and setPagePrint; a page
 * switch runs the common work, updates the action state and hint, then dispatches the page's own
 * work. closeEvent asks once, runs the registered exit work and steps, then closes the database
 * and may power off.
 */
#include "gui/shell/TStoreForm.h"

#include "ui_TStoreForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/documents/DocumentKinds.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "gui/accounts/CashInstall.h"
#include "gui/accounts/NamesPage.h"
#include "gui/accounts/OpeningBalancesPage.h"
#include "gui/accounts/TMoneyForm.h"
#include "gui/accounts/TNewChequeForm.h"
#include "gui/accounts/VoucherPage.h"
#include "gui/data/BackupControl.h"
#include "gui/data/RestoreControl.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TOptForm.h"
#include "gui/documents/DocumentsInstall.h"
#include "gui/documents/PrepPage.h"
#include "gui/items/CataloguePage.h"
#include "gui/items/LabelInstall.h"
#include "gui/items/StockInstall.h"
#include "gui/payroll/EmployeePage.h"
#include "gui/payroll/PartnersTab.h"
#include "gui/pos/CustomerScreen.h"
#include "gui/pos/PosInstall.h"
#include "gui/reports/MonthlyInstall.h"
#include "gui/reports/MonthlyTab.h"
#include "gui/reports/SummaryPage.h"
#include "gui/reports/SummaryTab.h"
#include "gui/reports/TSqlForm.h"
#include "gui/reports/ZakahTab.h"
#include "gui/shell/AboutPage.h"
#include "gui/shell/HeaderFit.h"
#include "gui/shell/HelpInstall.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StoreSessionDoors.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/VerticalLabel.h"
#include "gui/shell/WaitPanel.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearControl.h"
#include "gui/side/CalcInstall.h"
#include "gui/side/ClaimInstall.h"
#include "gui/side/DiaryInstall.h"
#include "gui/side/TExcelForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <memory>

namespace {

// Held in m_launcher; restart uses it to start the program again, detached from this process.
bool startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

// Held in m_powerOff and reached through WindowsExit. On Linux it asks systemctl to power off and
// returns whether that command could be started; elsewhere it does nothing and returns false.
bool systemPowerOff(int flags)
{
    Q_UNUSED(flags) // always a forced power-off here
#if defined(Q_OS_LINUX)
    return QProcess::startDetached(QStringLiteral("systemctl"), {QStringLiteral("poweroff")});
#else
    return false;
#endif
}

} // namespace

Session &TStoreForm::session() const
{
    return *m_session;
}

// Valid only once the constructor has created m_optionsControl.
PageAppearance &TStoreForm::appearance() const
{
    return m_optionsControl->appearance();
}

TStoreForm::TStoreForm(TDataFormSQL &data, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TStoreForm>())
    , m_data(data)
    , m_launcher(startDetached)
    , m_powerOff(systemPowerOff)
{
    HeaderFit::install();
    // The session object exists before the window is built and hears of every options change
    // through optionsApplied, which itself relays OptionsControl::applied.
    m_session = new StoreSessionDoors(*this);
    connect(this, &TStoreForm::optionsApplied, m_session, &Session::optionsApplied);
    buildWindow();
    // The controllers come after buildWindow and before the wiring, since wireActions and
    // wireDialogs connect to m_sessionControl and to widgets that buildWindow sets.
    m_sessionControl = new SessionControl(*this, m_data);
    m_yearControl = new YearControl(*this, m_data);
    m_optionsControl = new OptionsControl(*this, m_data);
    connect(m_optionsControl, &OptionsControl::applied, this, &TStoreForm::optionsApplied);
    connect(m_optionsControl->optForm(), &TOptForm::newYearRequested, m_yearControl,
            &YearControl::buildNewYear);
    connect(m_optionsControl->optForm(), &TOptForm::carryOverRequested, m_yearControl,
            &YearControl::carryOverAgain);
    wireActions();
    wireDialogs();
    wireLanguage();
    connect(m_actions->action(QStringLiteral("PrintBillAction")), &QAction::triggered, this,
            &TStoreForm::PrintBillNor);
    // The install order matters where one result feeds the next: the catalogue page goes to stock,
    // labels and documents, the documents page to prep, claims and cheques, and prep to the
    // customer screen.
    installPosPage(*this);
    CataloguePage *codes = installCataloguePage(*this);
    installStockPage(*this, *codes);   // puts its button onto the codes page
    installOpeningBalancesPage(*this); // before and after the opening stock tab
    installBarcodeLabels(*this, *codes);
    DocumentsPage *documents = installDocumentsPage(*this, *codes);
    PrepPage *prep = installPrepPage(*this, *documents);
    installCustomerScreen(*this, *prep); // the customer's orders follow the page
    NamesPage *names = installAddressBookPage(*this);
    installClaimPage(*this, *documents);
    installVoucherPages(*this);
    installMoneyForm(*this);
    const CashPages cash = installCashPages(*this);
    // Cheques noted in the diary show in the top bar's strip at once.
    auto diary = std::make_shared<QPointer<DiaryControl>>();
    installChequeWindow(*this, {documents, names, cash.statements}, [diary] {
        if (*diary)
            (*diary)->recheck();
    });
    EmployeePage *employees = installEmployeePage(*this);
    PartnersTab *partners = installPartnersTab(*this);
    employees->addTab(partners, &PartnersTab::tabTitle, [partners] { partners->enterTab(); });
    SummaryPage *sum = installSummaryPage(*this);
    // The monthly and zakah tabs sit in the summary page, and setHost lets them show, hide or
    // bring themselves forward there.
    const MonthlyTabs months = installMonthlyTabs(*this);
    sum->addTab(months.monthly, months.monthlyTitle, months.monthlyEnter, months.monthlyPrint);
    sum->addTab(months.zakah, months.zakahTitle, months.zakahEnter);
    // The monthly report counts the stock change as the monthly tab does.
    sum->statistics()->setGoodsCalculated(
        [monthly = months.monthly] { return monthly->calculatesGoods(); });
    months.setHost([sum](QWidget *tab) { sum->showTab(tab); },
                   [sum](QWidget *tab, bool shown) { sum->setTabShown(tab, shown); });
    installRestore(*this);
    installSqlForm(*this);
    installBackup(*this);
    *diary = installDiary(*this);
    installCalculator(*this);
    installVehicleSheet(*this);
    installHelp(*this);

    // Nothing is open until the window is shown; the start-up opens the
    // year database of the settings file.
    m_data.CloseDB();
    // The window starts on About with the actions suspended; runPageWork lifts the suspension once
    // someone is logged in.
    m_note->setCurrentIndex(StorePages::About);
    m_actions->setSuspended(true);
    retranslate();
}

TStoreForm::~TStoreForm() = default;

void TStoreForm::buildWindow()
{
    m_ui->setupUi(this);
    // Maximised the first time, so that every page tab shows; then as left.
    WindowPlace::attachMain(this, QStringLiteral("StoreForm"));
    m_actions = new StoreActions(this);
    m_menus = new StoreMenus(menuBar(), *m_actions);

    m_note = m_ui->TNote;
    m_about = m_ui->TabAbout;
    m_topBar = m_ui->Panel1;
    // The wait panel sits under the top bar.
    m_waitPanel = new WaitPanel(m_ui->MainPanel);
    m_ui->MainLayout->insertWidget(1, m_waitPanel);
    m_noModify = m_ui->NoModifyLb;
    m_loginButton = m_ui->LogInBtn;
    m_topBar->hide();
    m_noModify->hide();
    m_loginButton->hide();
    QPalette red = m_noModify->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_noModify->setPalette(red);

    // A status bar takes its panels by code, each with its share of the width.
    const int stretch[3] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(statusBar());
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusBar()->addWidget(m_status[i], stretch[i]);
    }

    m_login = new TLogInForm(this);
    // The options window is owned by the login window rather than the main window.
    m_dbOptions = new TDbOptionsForm(m_data, m_login);
}

void TStoreForm::wireActions()
{
    StoreActions &a = *m_actions;
    // toPage connects a named action to GoTab, which does nothing when the page is hidden.
    const auto toPage = [this](const char *name, int page) {
        connect(m_actions->action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, page] { GoTab(page); });
    };
    // The document actions open the invoices page; the document kind is
    // chosen there.
    const auto toDocuments = [this](const char *name, DocKind kind) {
        // The kind is requested only when the switch took place; if the invoices page is hidden or
        // the tabs are not visible the action does nothing.
        connect(m_actions->action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, kind] {
                    GoTab(StorePages::Purchase);
                    if (currentPage() == StorePages::Purchase)
                        emit documentKindRequested(int(kind));
                });
    };
    toDocuments("SaleAction", DocKind::Sale);
    toDocuments("PListAction", DocKind::PriceList);
    toDocuments("BToUAction", DocKind::BackToUs);
    toDocuments("BFromUsAction", DocKind::BackFromUs);
    toDocuments("PurAction", DocKind::Purchase);
    toDocuments("IndAction", DocKind::Manufacturing);
    toPage("SumAction", StorePages::Sum);
    toPage("CodeAction", StorePages::ItemCode);
    toPage("StoreAction", StorePages::Store);
    toPage("AboutAction", StorePages::About);
    toPage("PayAction", StorePages::Pay);
    toPage("CrdAction", StorePages::Credit);
    toPage("OldAction", StorePages::Old);
    toPage("EmpAction", StorePages::Employee);
    toPage("NamesAction", StorePages::Names);
    toPage("CashAction", StorePages::Cash);
    toPage("DebitAction", StorePages::Dept);
    toPage("PrepAction", StorePages::Rep);
    SessionControl *sessions = m_sessionControl;
    // Logging out through this action, the lock menu item and the top bar all go to PassNotOK.
    connect(a[QStringLiteral("ExitUserAction")], &QAction::triggered, sessions,
            &SessionControl::PassNotOK);

    // Exit goes through close so that closeEvent asks; shutdown ticks the shutdown box first.
    connect(m_menus->exitItem(), &QAction::triggered, this, &QWidget::close);
    connect(m_menus->shutdownItem(), &QAction::triggered, this, &TStoreForm::exitAndShutDown);
    connect(m_menus->lockItem(), &QAction::triggered, sessions, &SessionControl::PassNotOK);
    // The menu items set a fixed language, while the top bar and About buttons toggle it.
    connect(m_menus->arabicItem(), &QAction::triggered, this,
            [] { LanguageManager::instance().setLanguage(true); });
    connect(m_menus->englishItem(), &QAction::triggered, this,
            [] { LanguageManager::instance().setLanguage(false); });

    connect(m_topBar, &StoreTopBar::languageClicked, this,
            [] { LanguageManager::instance().toggle(); });
    connect(m_about, &AboutPage::languageClicked, this,
            [] { LanguageManager::instance().toggle(); });
    connect(m_topBar, &StoreTopBar::logoutClicked, sessions, &SessionControl::PassNotOK);
    connect(m_loginButton, &QPushButton::clicked, sessions, &SessionControl::showLoginAgain);

    connect(m_note, &QTabWidget::currentChanged, this, &TStoreForm::onPageChanged);
    // The database's progress signals drive the wait panel.
    connect(&m_data, &TDataFormSQL::gaugeStep, m_waitPanel, &WaitPanel::step);
    connect(&m_data, &TDataFormSQL::gaugeHidden, m_waitPanel, &WaitPanel::finish);
}

void TStoreForm::wireDialogs()
{
    // A close of the login window by the user closes the main window, which then asks the exit
    // question.
    connect(m_login, &TLogInForm::closeRequested, this, &QWidget::close);
    connect(m_login, &TLogInForm::dbOptionsRequested, this, [this] {
        m_dbOptions->show();
        m_dbOptions->raise();
        m_dbOptions->activateWindow();
    });
    // A database opened (a year, a company, the settings window) decides
    // the panel of the login window.
    connect(m_dbOptions, &TDbOptionsForm::connected, m_sessionControl,
            &SessionControl::refreshLoginPanel);
    // A failed connection switches the login window to the first-time panel and brings it up.
    connect(m_dbOptions, &TDbOptionsForm::connectFailed, this, [this] {
        m_login->showFirstTimePanel();
        m_login->present();
    });
}

// -- pages -------------------------------------------------------------

int TStoreForm::currentPage() const
{
    return m_note->currentIndex();
}

QWidget *TStoreForm::page(int index) const
{
    return m_note->widget(index);
}

bool TStoreForm::isPageVisible(int index) const
{
    // Out-of-range indexes count as hidden, so GoTab ignores them.
    return index >= 0 && index < m_note->count() && m_note->isTabVisible(index);
}

void TStoreForm::setPageVisible(int index, bool visible)
{
    if (index < 0 || index >= m_note->count())
        return;
    if (index == StorePages::About)
        visible = true; // the about page is always there
    m_note->setTabVisible(index, visible);
    // Hiding a page also hides every action that leads to it, and for the invoices page the whole
    // Invoices menu.
    for (QAction *action : m_actions->pageActions(index))
        action->setVisible(visible);
    if (index == StorePages::Purchase)
        m_menus->menu(QStringLiteral("InvoicesMenu"))->menuAction()->setVisible(visible);
}

void TStoreForm::setPageWork(int index, PageDispatch::Work work)
{
    m_dispatch.setWork(index, std::move(work));
}

void TStoreForm::setPagePrint(int index, std::function<void()> print)
{
    // Indexes outside 0..kCount-1 are ignored; a valid one also marks the print action ready.
    if (index < 0 || index >= StorePages::kCount)
        return;
    m_pagePrint[size_t(index)] = std::move(print);
    m_actions->markReady(m_actions->action(QStringLiteral("PrintBillAction")));
}

void TStoreForm::PrintBillNor()
{
    const int index = currentPage();
    // Printing runs only the callback of the current page; a page without one does nothing.
    if (index >= 0 && index < StorePages::kCount && m_pagePrint[size_t(index)])
        m_pagePrint[size_t(index)]();
}

void TStoreForm::GoTab(int index)
{
    // The switch is refused when the page is hidden or the tab widget is not visible, as after an
    // exit has hidden it.
    if (!isPageVisible(index) || !m_note->isVisibleTo(this))
        return;
    // Setting the index fires currentChanged, which runs the page work through onPageChanged;
    // choosing the page already shown runs it directly, so the work runs once either way.
    if (m_note->currentIndex() != index)
        m_note->setCurrentIndex(index); // the page change runs its work
    else
        runPageWork(index);
}

void TStoreForm::onPageChanged(int index)
{
    runPageWork(index);
}

void TStoreForm::runPageWork(int index)
{
    // During the first show no page work runs, and index -1 (no current tab) is ignored.
    if (appState().FirstShow || index < 0)
        return;
    // A failing common work is logged and does not stop the page's own work.
    if (m_commonPageWork) {
        try {
            m_commonPageWork();
        } catch (...) {
            qWarning("Page change: the common page work failed");
        }
    }
    // The action list is live on every page but the point of sale, and
    // only while somebody is logged in.
    m_actions->setSuspended(!m_sessionControl->isLoggedIn() || index == StorePages::POS);
    m_status[0]->setText(StorePages::hint(index));
    // The dispatcher runs the work registered for this index by setPageWork.
    m_dispatch.run(index);
}

void TStoreForm::setMainMenuShown(bool shown)
{
    // A hidden menu bar also takes the menu's own shortcuts away.
    menuBar()->setVisible(shown);
}

// -- status and marker -------------------------------------------------

void TStoreForm::updateReadOnlyMarker()
{
    // The marker shows whenever the open year is not the current one.
    m_noModify->setVisible(!appState().isCurrentYear());
}

void TStoreForm::updateUserStatus()
{
    // Panel 2 shows today's date as dd/MM/yyyy, followed by the user name only while someone with
    // a non-empty name is logged in.
    QString text = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    const QString name = m_sessionControl->userName();
    if (m_sessionControl->isLoggedIn() && !name.isEmpty())
        text += tr("       User: ") + name;
    m_status[2]->setText(text);
}

QCheckBox *TStoreForm::shutdownBox() const
{
    return m_about->shutdownBox();
}

// -- ending ------------------------------------------------------------

void TStoreForm::closeEvent(QCloseEvent *event)
{
    // Hiding the login window first makes its own closeEvent accept when the application closes
    // it, since it ignores closes only while visible.
    const auto finish = [this, event] {
        m_login->hide();
        m_dbOptions->hide();
        event->accept();
    };
    // A second close while the exit work runs (it may wait for a copy to
    // the FTP server) is the same exit.
    if (m_exiting) {
        event->ignore();
        return;
    }
    // A restart, a silent close or a close of the hidden window skips the question and the exit
    // work, only closing the database.
    if (appState().Restarting || m_closingSilently || !isVisible()) {
        m_data.CloseDB();
        finish();
        return;
    }
    // One question, shown over whatever window is on top (the login
    // window); with the shutdown box ticked it names the shutdown, so that
    // the computer is never powered off unasked.
    const bool shutDown = shutdownBox()->isChecked();
    const QString question = shutDown
        ? tr("Are You Sure To EXIT program and shut the computer down?")
        : tr("Are You Sure To EXIT program?");
    // Answering No keeps the program running and returns to the About page.
    if (!MsgBox::confirm(this, question)) {
        event->ignore();
        m_note->setCurrentIndex(StorePages::About);
        return;
    }
    // m_exiting is set before the exit work so a close arriving meanwhile is ignored; all exit
    // work runs, then any exit step returning false stops the exit, clears the flag and reopens
    // the About page.
    m_exiting = true;
    for (const auto &work : std::as_const(m_exitWork))
        work();
    for (const auto &step : std::as_const(m_exitSteps))
        if (!step()) {
            m_exiting = false;
            event->ignore();
            m_note->setCurrentIndex(StorePages::About);
            return;
        }
    m_exiting = false;
    // The pages are hidden before the database closes.
    m_note->hide();
    m_topBar->hide();
    m_loginButton->hide();
    m_data.CloseDB();
    finish();
    // Runs after the event is accepted, and only when the question named the shutdown.
    if (shutDown)
        WindowsExit(12);
}

void TStoreForm::closeWithoutQuestions()
{
    // The flag makes closeEvent skip the question and the exit work.
    m_closingSilently = true;
    close();
}

void TStoreForm::exitAndShutDown()
{
    // The box is ticked so that closeEvent asks the shutdown question; if the close is refused it
    // is unticked again, so a later plain exit does not power off.
    shutdownBox()->setChecked(true);
    if (!close())
        shutdownBox()->setChecked(false);
}

void TStoreForm::restart()
{
    // Restarting makes closeEvent close without asking; the new process then starts with the same
    // arguments minus the program path.
    appState().Restarting = true;
    close();
    // With no launcher, or a launcher that fails, the user is told to start the program by hand.
    if (!m_launcher
        || !m_launcher(QCoreApplication::applicationFilePath(),
                       QCoreApplication::arguments().mid(1)))
        MsgBox::error(nullptr,
                      tr("The program could not be started again. Please start it yourself."));
}

bool TStoreForm::WindowsExit(int flags)
{
    // Returns false when no power-off function is set.
    return m_powerOff && m_powerOff(flags);
}

// -- language ----------------------------------------------------------

void TStoreForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TStoreForm::retranslate()
{
    m_ui->retranslateUi(this);
    // Tab captions come from StorePages rather than the form file.
    for (int i = 0; i < m_note->count(); ++i)
        m_note->setTabText(i, StorePages::caption(i));
    m_actions->retranslate();
    m_menus->retranslate();
    m_topBar->retranslate();
    m_about->retranslate();
    // The hint stays empty during the first show, as runPageWork leaves it.
    if (!appState().FirstShow)
        m_status[0]->setText(StorePages::hint(currentPage()));
    updateUserStatus();
}
