// The start-up of the main window: what happens when it is first shown.

#include "gui/shell/TStoreForm.h"

#include "core/data/SchemaUpgrade.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/Companies.h"
#include "core/shell/Years.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/WaitPanel.h"
#include "gui/shell/YearControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QShowEvent>
#include <QTimer>

void TStoreForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Let the window appear before the database work starts.
    QTimer::singleShot(0, this, &TStoreForm::FormShow);
}

void TStoreForm::FormShow()
{
    shutdownBox()->setChecked(false);
    updateUserStatus();

    if (!openYearDatabase()) {
        emit startupFinished(false);
        return;
    }
    firstShowWork();
    m_yearControl->selectLatestYear();
    m_yearControl->YearSpChange();
    upgradeProbe();
    if (!appState().Restarting)
        appState().FirstShow = false;
    emit startupFinished(true);
}

bool TStoreForm::openYearDatabase()
{
    if (!m_startup.progress)
        m_startup.progress = [this](const QString &text) { m_waitPanel->showText(text); };

    DbSettings settings;
    const StartupOpen::Result result = m_startup.run(m_data, appState().AppDir, &settings);
    m_waitPanel->finish();
    m_dbOptions->setSettings(settings);
    m_dbOptions->setDatabaseName(result.database);

    if (result.settingsDamaged || result.yearDamaged) {
        // Nothing was opened or created, and nothing is written: the
        // settings file changes only when the user saves the settings, and
        // a damaged year is restored from a backup (the login window's
        // restore button).
        MsgBox::error(this, result.message);
        m_login->showFirstTimePanel();
        m_sessionControl->PassNotOK();
        if (result.settingsDamaged) {
            m_dbOptions->show();
            m_dbOptions->raise();
            m_dbOptions->activateWindow();
        }
        return false;
    }

    if (!result.ok) {
        // This calendar year is missing but earlier years are there: the
        // year can be built now, the latest opened or a backup restored.
        switch (m_yearControl->offerMissingYear(settings)) {
        case YearControl::MissingYear::Opened:
            m_dbOptions->setDatabaseName(m_data.params().database);
            return true;
        case YearControl::MissingYear::Restore:
            // Nobody is logged in yet: the login window's own restore
            // button does it, into this year's database name, once the
            // start-up is over.
            m_login->showFirstTimePanel();
            m_sessionControl->PassNotOK();
            QTimer::singleShot(0, m_login, [login = m_login] { emit login->restoreRequested(); });
            return false;
        case YearControl::MissingYear::NotOffered:
        case YearControl::MissingYear::Declined:
            break;
        }
        if (!result.message.isEmpty())
            MsgBox::error(this, result.message);
        MsgBox::error(this, QStringLiteral("DB Error, Restart the Program"));
        // Not connected: only the first-time panel of the login window is
        // of use until the settings are fixed.
        m_login->showFirstTimePanel();
        m_sessionControl->PassNotOK();
        return false;
    }
    if (result.createdFirstYear && !result.message.isEmpty())
        MsgBox::information(this, result.message);
    return true;
}

void TStoreForm::firstShowWork()
{
    AppState &state = appState();
    state.refreshToday();
    QString prefix;
    int year = 0;
    const QString database = m_data.params().database;
    state.CurYear =
        YearDatabases::parseName(database, &prefix, &year) && year > 0 ? year : state.ThisYear;
    state.recomputeWorkDate();
    m_yearControl->FindYears();
    m_optionsControl->LoadOptions();

    m_topBar->companyPanel()->show();
    const Company *company = Companies::byPrefix(state.DataPrefix);
    setWindowTitle(company ? company->windowCaption : Companies::byNumber(1)->windowCaption);

    // Without an administrator the program logs in as one at once, so
    // that the first administrator can be added.
    if (Users::hasAdministrator(m_data)) {
        m_login->showUserPanel();
        m_sessionControl->PassNotOK();
    } else {
        m_login->showFirstTimePanel();
        m_sessionControl->PassOk(true, QStringLiteral("adm"));
        m_login->present();
    }
    // The main menu comes with a login.
    setMainMenuShown(false);
    updateReadOnlyMarker();
}

void TStoreForm::upgradeProbe()
{
    if (!SchemaUpgrade::needsUpgrade(m_data))
        return;
    if (!MsgBox::confirm(this,
                         tr("It is new Version, You must Maitain DB, Do you like to do that now?")))
        return;
    const SchemaUpgrade::Result result = SchemaUpgrade::DataMaintain(m_data);
    if (result.ok) {
        restart();
        return;
    }
    MsgBox::error(this, tr("The database maintenance failed:\n%1").arg(result.error));
}
