// The options in the main window: loading, applying and saving them, and
// the options window.

#include "gui/shell/TStoreForm.h"

#include "core/data/SchemaUpgrade.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Companies.h"
#include "core/shell/Options.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TOptForm.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TLogInForm.h"
#include "print/InvoicePrinting.h"

#include <QAction>
#include <QStatusBar>

void TStoreForm::wireOptions()
{
    // Created first because LoadOptions and the exit work both use m_appearance; page documents
    // reach it through documentKindRequested.
    m_appearance = new PageAppearance(m_note, this);
    connect(this, &TStoreForm::documentKindRequested, m_appearance,
            &PageAppearance::setDocumentKind);

    m_optForm = new TOptForm(this);
    QAction *opt = m_actions->action(QStringLiteral("OptAction"));
    // Marking it ready lets StoreActions enable it; until then it stays disabled as pending.
    m_actions->markReady(opt);
    connect(opt, &QAction::triggered, this, &TStoreForm::showOptForm);
    connect(m_optForm, &TOptForm::applied, this, [this] {
        applyOptions();
        CheckMenu(); // menus and rights follow the options
    });
    connect(m_optForm, &TOptForm::dbOptionsRequested, this, [this] {
        m_dbOptions->show();
        m_dbOptions->raise();
        m_dbOptions->activateWindow();
    });
    connect(m_optForm, &TOptForm::maintainRequested, this, &TStoreForm::dataMaintain);
    // The advanced buttons and the first sale number come with a login.
    addAdvancedControl([this](bool loggedIn) { m_optForm->setLoggedIn(loggedIn); });

    // On exit the options window is hidden before the options are saved.
    addExitWork([this] {
        m_optForm->hide();
        SaveOptions();
    });
}

void TStoreForm::showOptForm()
{
    // The options are the administrators' business.
    if (!m_loggedIn || !appState().IsAdminSession)
        return;
    m_optForm->setLoggedIn(m_loggedIn);
    m_optForm->show();
    m_optForm->raise();
    m_optForm->activateWindow();
}

// Returns false when no database is open, or when loading fails after the failure is reported;
// otherwise the steps below run in this order.
bool TStoreForm::LoadOptions()
{
    // Nothing to load without an open year database (one without an
    // administrator, where the login window offers to add one, has its
    // options all the same).
    if (!m_data.isOpen())
        return false;
    const Options::Result result = options().LoadOptions(m_data);
    if (!result.ok) {
        MsgBox::error(this, result.message);
        return false;
    }
    // The language comes from the ArEn option: "Ar" in any letter case means Arabic, and anything
    // else means English.
    SetMyLanguage(options()
                      .text(QString::fromLatin1(OptKey::ArEn))
                      .compare(QStringLiteral("Ar"), Qt::CaseInsensitive)
                  == 0);
    GridLayoutStore::loadAll();
    m_appearance->load();
    // The form takes the options first, because the grids' yes/no texts are read back from it.
    m_optForm->fromOptions();
    GridLayoutStore::setBoolTexts(m_optForm->yesNoTexts());
    // Applied before the print design is loaded, since both read the same options.
    applyOptions();
    loadPrintDesign();
    return true;
}

void TStoreForm::loadPrintDesign()
{
    // The print design follows the options and the open company's names.
    const Company *company = Companies::byPrefix(appState().DataPrefix);
    // A prefix that matches no company falls back to company number 1 for the header names.
    const Company::Header header = Companies::header(company ? company->number : 1);
    const PrintDesignApply::Outcome out =
        InvoicePrinting::instance().loadAndApply(options(), header.nameEn, header.nameAr);
    if (!out.ok)
        MsgBox::error(this, out.error);
}

void TStoreForm::applyOptions()
{
    const AppState &state = appState();
    setTopBarOption(options().isOn(QString::fromLatin1(OptKey::TopBar)));
    // The top bar is recomputed only while logged in. It stays hidden for user 0 and for users of
    // kind 2 even when its option is on. The status bar follows its option in either case.
    if (m_loggedIn) {
        const bool posUser = state.CurUID != 0 && state.CurUKind == 2;
        m_topBar->setVisible(m_showTopBarOption && state.CurUID != 0 && !posUser);
    }
    statusBar()->setVisible(options().isOn(QString::fromLatin1(OptKey::BottomBar)));
    GridLayoutStore::applyLookToAll();
    emit optionsApplied();
}

bool TStoreForm::SaveOptions()
{
    // Nothing is saved while the start-up is still opening the database.
    if (appState().FirstShow)
        return true;
    // Both save steps are attempted. Each one reports its own failure, and any failure makes the
    // result false without stopping the other step.
    bool ok = true;

    // The database settings are written even with no open database. When one is open, its name
    // replaces the form's, so the database in use is kept.
    DbSettings settings = m_dbOptions->settings();
    if (m_data.isOpen())
        settings.database = m_data.params().database;
    QString error;
    if (!settings.save(TDbOptionsForm::settingsPath(), &error)) {
        MsgBox::error(this,
                      tr("The database settings could not be saved to %1:\n%2")
                          .arg(TDbOptionsForm::settingsPath(), error));
        ok = false;
    }
    if (!m_data.isOpen())
        return ok;

    // These steps run before the options are written, and InvoicePrinting::save is given the same
    // options object that SaveOptions then stores.
    GridLayoutStore::saveAll();
    m_appearance->savePanelWidths();
    InvoicePrinting::instance().save(options());
    const Options::Result result = options().SaveOptions(m_data);
    if (!result.ok) {
        MsgBox::error(this, result.message);
        ok = false;
    }
    return ok;
}

void TStoreForm::dataMaintain()
{
    const SchemaUpgrade::Result result = SchemaUpgrade::DataMaintain(m_data);
    // The progress gauge is hidden whether the maintenance worked or not.
    m_data.hideGauge();
    if (!result.ok) {
        MsgBox::error(this, tr("The database maintenance failed:\n%1").arg(result.error));
        return;
    }
    // Only on success are the options saved and the window restarted; a failure leaves the options
    // window open.
    SaveOptions();
    m_optForm->hide();
    restart();
}
