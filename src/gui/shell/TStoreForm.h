#pragma once

#include "core/data/StartupOpen.h"
#include "core/shell/Users.h"
#include "core/shell/Years.h"
#include "gui/shell/StorePages.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TStoreForm;
}

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class AboutPage;
class OptionsControl;
class PageAppearance;
class SessionControl;
class StoreActions;
class StoreMenus;
class Session;
class StoreSessionDoors;
class StoreTopBar;
class TDataFormSQL;
class TDbOptionsForm;
class TLogInForm;
class VerticalLabel;
class WaitPanel;
class YearControl;

// The main window: the page control TNote with the fifteen work pages, the
// action list with its shortcuts, the main menu, top bar, status bar, wait
// panel and read-only marker. It runs the start-up, page changes, logout /
// login states, the exit sequence and the restart.
class TStoreForm : public QMainWindow
{
    Q_OBJECT
public:
    // Starts the program again (program file, arguments).
    using Launcher = std::function<bool(const QString &, const QStringList &)>;
    // Asks the system to power off with the given flags.
    using PowerOff = std::function<bool(int)>;

    explicit TStoreForm(TDataFormSQL &data, QWidget *parent = nullptr);
    ~TStoreForm() override;

    // -- pages
    // Makes page `index` the active page and runs its page-change work,
    // if that page and the page control are visible.
    void GoTab(int index);
    int currentPage() const;
    void setPageVisible(int index, bool visible);
    bool isPageVisible(int index) const;
    QWidget *page(int index) const;
    // The work a page does when it becomes active (replaces any earlier).
    void setPageWork(int index, PageDispatch::Work work);
    // What the print action prints on a page (PrintBillNor): the page's
    // own printout; pages without one print nothing.
    void setPagePrint(int index, std::function<void()> print);
    void PrintBillNor();
    // Runs before the page-specific work on every page change.
    void setCommonPageWork(std::function<void()> work) { m_commonPageWork = std::move(work); }

    // -- parts the window owns
    // The logged-in / logged-out states, rights and the users' windows.
    SessionControl &sessionControl() const { return *m_sessionControl; }
    // The year list, the change of year and of company.
    YearControl &yearControl() const { return *m_yearControl; }
    // Loading, applying and saving the options; the options window.
    OptionsControl &optionsControl() const { return *m_optionsControl; }
    PageAppearance &appearance() const;
    // -- ending
    void restart();
    bool WindowsExit(int flags);
    void setRestartLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    void setPowerOff(PowerOff powerOff) { m_powerOff = std::move(powerOff); }
    // Closes without the exit question (e.g. when the program is told to
    // quit from outside).
    void closeWithoutQuestions();
    // Work to run on a confirmed exit before the connection closes.
    void addExitWork(std::function<void()> work) { m_exitWork.append(std::move(work)); }
    // Work to run on a confirmed exit after the exit work, still before the
    // connection closes and the power-off; returning false keeps the
    // program running (e.g. a failed exit backup the user does not leave).
    void addExitStep(std::function<bool()> step) { m_exitSteps.append(std::move(step)); }

    StartupOpen &startupOpen() { return m_startup; }
    StoreActions &actions() const { return *m_actions; }
    StoreMenus &menus() const { return *m_menus; }
    QTabWidget *note() const { return m_note; }
    StoreTopBar *topBar() const { return m_topBar; }
    WaitPanel *waitPanel() const { return m_waitPanel; }
    TLogInForm *loginForm() const { return m_login; }
    TDbOptionsForm *dbOptionsForm() const { return m_dbOptions; }
    QCheckBox *shutdownBox() const;
    TDataFormSQL &data() const { return m_data; }
    // What pages may know of the session and ask of this window.
    Session &session() const;
    // The same, for the install functions that answer one of its doors.
    StoreSessionDoors &sessionDoors() const { return *m_session; }

    void retranslate();

    // -- language and appearance (StoreLanguage.cpp)
    void SetMyLanguage(bool arabic);
    // The language right of the logged-in user: 0 both (the saved one),
    // 1 Arabic only, 2 English only.
    void applyUserLanguage(int lang);
    void SetKeyBoardLanguage(bool arabic);

signals:
    // The options in memory were loaded or changed and have been applied.
    void optionsApplied();
    // The first show's start-up is over (ok: the year database is open).
    void startupFinished(bool ok);
    // A document action opened the invoices page on document kind `kind`
    // (0 purchases, 1 sales, 2 price lists, 3 returns to us, 4 returns
    // from us, 5 manufacturing).
    void documentKindRequested(int kind);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildWindow();
    void wireActions();
    void wireDialogs();
    void onPageChanged(int index);
    void runPageWork(int index);
    void setMainMenuShown(bool shown);
    void exitAndShutDown();
    // The read-only marker and the status bar.
    void updateReadOnlyMarker();
    void updateUserStatus();
    void setTopBarOption(bool show) { m_showTopBarOption = show; }

    // language and appearance (StoreLanguage.cpp)
    void wireLanguage();
    void onLanguageChanged(bool arabic);

    // start-up (StoreStartup.cpp)
    void FormShow();
    bool openYearDatabase();
    void firstShowWork();
    void upgradeProbe();

    std::unique_ptr<Ui::TStoreForm> m_ui;
    TDataFormSQL &m_data;
    StartupOpen m_startup;
    StoreSessionDoors *m_session = nullptr;
    StoreActions *m_actions = nullptr;
    StoreMenus *m_menus = nullptr;
    QTabWidget *m_note = nullptr;
    AboutPage *m_about = nullptr;
    StoreTopBar *m_topBar = nullptr;
    WaitPanel *m_waitPanel = nullptr;
    VerticalLabel *m_noModify = nullptr;
    QPushButton *m_loginButton = nullptr;
    QLabel *m_status[3] = {nullptr, nullptr, nullptr};
    TLogInForm *m_login = nullptr;
    TDbOptionsForm *m_dbOptions = nullptr;
    SessionControl *m_sessionControl = nullptr;
    YearControl *m_yearControl = nullptr;
    OptionsControl *m_optionsControl = nullptr;

    PageDispatch m_dispatch;
    std::array<std::function<void()>, StorePages::kCount> m_pagePrint;
    std::function<void()> m_commonPageWork;
    QList<std::function<void()>> m_exitWork;
    QList<std::function<bool()>> m_exitSteps;
    Launcher m_launcher;
    PowerOff m_powerOff;

    bool m_shownOnce = false;
    bool m_closingSilently = false;
    bool m_exiting = false; // the exit work and steps are running
    bool m_showTopBarOption = true;

    // The parts work on the window's widgets.
    friend class SessionControl;
    friend class YearControl;
    friend class OptionsControl;
};
