// The options in the main window: loading, applying and saving them, and
// the options window.

#include "gui/shell/OptionsControl.h"

#include "core/data/SchemaUpgrade.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Companies.h"
#include "core/shell/Options.h"
#include "gui/accounts/TChequeForm.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TOptForm.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/TStoreForm.h"
#include "print/InvoicePrinting.h"

#include <QAction>
#include <QStatusBar>

// The main window parents this object; the options action is only marked ready here, and the
// window, the options window and the login state are wired to the handlers below.
OptionsControl::OptionsControl(TStoreForm &window, TDataFormSQL &data)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
{
    setObjectName(QStringLiteral("OptionsControl"));
    m_appearance = new PageAppearance(window.note(), &window);
    connect(&window, &TStoreForm::documentKindRequested, m_appearance,
            &PageAppearance::setDocumentKind);

    m_optForm = new TOptForm(&window);
    QAction *opt = m_window.m_actions->action(QStringLiteral("OptAction"));
    m_window.m_actions->markReady(opt);
    connect(opt, &QAction::triggered, this, &OptionsControl::showOptForm);
    // Each apply in the options window runs applyOptions first and then CheckMenu.
    connect(m_optForm, &TOptForm::applied, this, [this] {
        applyOptions();
        m_window.sessionControl().CheckMenu(); // menus and rights follow the options
    });
    connect(m_optForm, &TOptForm::dbOptionsRequested, this, [this] {
        m_window.m_dbOptions->show();
        m_window.m_dbOptions->raise();
        m_window.m_dbOptions->activateWindow();
    });
    connect(m_optForm, &TOptForm::maintainRequested, this, &OptionsControl::dataMaintain);
    connect(m_optForm, &TOptForm::chequesRequested, this, &OptionsControl::showChequeForm);
    // The advanced buttons and the first sale number come with a login.
    m_window.sessionControl().addAdvancedControl(
        [this](bool loggedIn) { m_optForm->setLoggedIn(loggedIn); });

    // The exit work hides the options window, then saves; SaveOptions shows its own errors, so its
    // result is not checked here.
    m_window.addExitWork([this] {
        m_optForm->hide();
        SaveOptions();
    });
}

void OptionsControl::showOptForm()
{
    // The options are the administrators' business.
    if (!m_window.sessionControl().isLoggedIn() || !appState().IsAdminSession)
        return;
    // Passing the check above means a login, so the window always opens with its logged-in
    // controls.
    m_optForm->setLoggedIn(m_window.sessionControl().isLoggedIn());
    m_optForm->show();
    m_optForm->raise();
    m_optForm->activateWindow();
}

TChequeForm *OptionsControl::chequeForm() const
{
    return m_chequeForm;
}

void OptionsControl::showChequeForm()
{
    // Without an open database the request is ignored without a message.
    if (!m_data.isOpen())
        return;
    // One designer, over the options window; showing it opens the banks
    // again.
    if (!m_chequeForm)
        m_chequeForm = new TChequeForm(m_data, m_window.session(), m_optForm);
    // m_chequeForm is a QPointer, so it reads null once the designer is destroyed and the test
    // above creates a new one; an existing visible one is only brought to the front.
    if (!m_chequeForm->isVisible())
        m_chequeForm->show();
    m_chequeForm->raise();
    m_chequeForm->activateWindow();
}

bool OptionsControl::LoadOptions()
{
    // Nothing to load without an open year database (one without an
    // administrator, where the login window offers to add one, has its
    // options all the same).
    if (!m_data.isOpen())
        return false;
    const Options::Result result = options().LoadOptions(m_data);
    // A failed load shows its message and returns before the language, grids, appearance or
    // options window are touched.
    if (!result.ok) {
        MsgBox::error(&m_window, result.message);
        return false;
    }
    // The interface turns Arabic only when the ArEn option reads "Ar" in any letter case; any
    // other text selects the other language.
    m_window.SetMyLanguage(options()
                               .text(QString::fromLatin1(OptKey::ArEn))
                               .compare(QStringLiteral("Ar"), Qt::CaseInsensitive)
                           == 0);
    // Order matters: grids and appearance read the options, the options window copies them, the
    // yes/no texts come from that filled window, and applying and the print design run last on the
    // completed state.
    GridLayoutStore::loadAll();
    m_appearance->load();
    m_optForm->fromOptions();
    GridLayoutStore::setBoolTexts(m_optForm->yesNoTexts());
    applyOptions();
    loadPrintDesign();
    return true;
}

void OptionsControl::loadPrintDesign()
{
    // The print design follows the options and the open company's names.
    const Company *company = Companies::byPrefix(appState().DataPrefix);
    // Without a company for the current data prefix, the header of company number 1 is used.
    const Company::Header header = Companies::header(company ? company->number : 1);
    const PrintDesignApply::Outcome out =
        InvoicePrinting::instance().loadAndApply(options(), header.nameEn, header.nameAr);
    if (!out.ok)
        MsgBox::error(&m_window, out.error);
}

void OptionsControl::applyOptions()
{
    const AppState &state = appState();
    m_window.setTopBarOption(options().isOn(QString::fromLatin1(OptKey::TopBar)));
    // While logged in, the top bar shows only when the option is on, CurUID is not 0 and the user
    // is not of kind 2; while logged out its visibility is left as it was.
    if (m_window.sessionControl().isLoggedIn()) {
        const bool posUser = state.CurUID != 0 && state.CurUKind == 2;
        m_window.m_topBar->setVisible(m_window.m_showTopBarOption && state.CurUID != 0 && !posUser);
    }
    m_window.statusBar()->setVisible(options().isOn(QString::fromLatin1(OptKey::BottomBar)));
    GridLayoutStore::applyLookToAll();
    // Emitted on every call, from loading and from the options window alike.
    emit applied();
}

bool OptionsControl::SaveOptions()
{
    // Nothing is saved while the start-up is still opening the database.
    if (appState().FirstShow)
        return true;
    bool ok = true;

    // The settings file is written even without an open database; with one open, the name of the
    // database actually open replaces the one in the form.
    DbSettings settings = m_window.m_dbOptions->settings();
    if (m_data.isOpen())
        settings.database = m_data.params().database;
    QString error;
    // A failure here is reported but the rest still runs; ok only records it for the result.
    if (!settings.save(TDbOptionsForm::settingsPath(), &error)) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("The database settings could not be saved to %1:\n%2")
                          .arg(TDbOptionsForm::settingsPath(), error));
        ok = false;
    }
    // Without an open database only the settings file is written, and its outcome is returned.
    if (!m_data.isOpen())
        return ok;

    GridLayoutStore::saveAll();
    // Panel widths and the print design go into the options in memory first, so the database save
    // below includes them.
    m_appearance->savePanelWidths();
    InvoicePrinting::instance().save(options());
    const Options::Result result = options().SaveOptions(m_data);
    if (!result.ok) {
        MsgBox::error(&m_window, result.message);
        ok = false;
    }
    return ok;
}

void OptionsControl::dataMaintain()
{
    const SchemaUpgrade::Result result = SchemaUpgrade::DataMaintain(m_data);
    // The gauge is hidden whether or not the maintenance succeeded.
    m_data.hideGauge();
    if (!result.ok) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("The database maintenance failed:\n%1").arg(result.error));
        return;
    }
    // Only a successful maintenance saves, closes the options window and restarts the main window;
    // a failure leaves everything as it was.
    SaveOptions();
    m_optForm->hide();
    m_window.restart();
}
