/*
 * Creates the diary window, its top-bar button and the near-appointments panel, and keeps them
 * current. The form's nearChanged feeds the panel and stamps the day of the check. A login, a
 * successful start-up, a change of database connection and a minute timer that notices a new day
 * each call ReChkDiary on the form.
 */
#include "gui/side/DiaryInstall.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/Clock.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TStoreForm.h"
#include "gui/side/DiaryPanel.h"
#include "gui/side/TDiaryForm.h"

#include <QAction>
#include <QTimer>
#include <QToolButton>

DiaryControl::DiaryControl(TStoreForm &window)
    : QObject(&window)
    , m_window(window)
{
    m_form = new TDiaryForm(window.data(), window.session(), &window);
    m_panel = new DiaryPanel;
    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("DiaryBtn"));
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *action = window.actions().action(QStringLiteral("DiaryAction"));
    // The button takes the action as its default, so it shows the action's text and state and
    // triggers it.
    m_button->setDefaultAction(action);
    window.topBar()->addDiary(m_button, m_panel);
    window.actions().markReady(action);

    connect(action, &QAction::triggered, this, &DiaryControl::toggle);
    connect(m_form, &TDiaryForm::nearChanged, m_panel, &DiaryPanel::setRows);
    // m_checkedOn records only completed checks. Until the first nearChanged it stays invalid, and
    // checkDate does nothing.
    connect(m_form, &TDiaryForm::nearChanged, this, [this] { m_checkedOn = Clock::today(); });
    connect(&window, &TStoreForm::startupFinished, this, [this](bool ok) {
        if (ok)
            recheck();
    });
    connect(&window.session(), &Session::loggedIn, this, &DiaryControl::recheck);
    // Another user opens the window anew.
    connect(&window.session(), &Session::loggedOut, m_form, &QWidget::close);
    // Another year database has its own diary.
    connect(&window.data(), &TDataFormSQL::connectionChanged, this, &DiaryControl::recheck);

    // The near list runs from yesterday to tomorrow: it moves on with the date.
    m_dayTimer = new QTimer(this);
    // Checked once a minute, so a new day is noticed within about a minute.
    m_dayTimer->setInterval(60 * 1000);
    connect(m_dayTimer, &QTimer::timeout, this, &DiaryControl::checkDate);
    m_dayTimer->start();
}

void DiaryControl::recheck()
{
    m_form->ReChkDiary();
}

void DiaryControl::toggle()
{
    // A second trigger closes the open window instead of showing it again.
    if (m_form->isVisible()) {
        m_form->close();
        return;
    }
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

void DiaryControl::checkDate()
{
    // If the last check was on day D and the timer fires on day D+1, recheck runs. Its nearChanged
    // then stamps D+1, so it does not run again every minute.
    if (m_checkedOn.isValid() && m_checkedOn != Clock::today())
        recheck();
}

DiaryControl *installDiary(TStoreForm &window)
{
    return new DiaryControl(window);
}
