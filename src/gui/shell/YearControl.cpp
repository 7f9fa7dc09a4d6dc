// The year list of the top bar, the change of year and of company.

#include "gui/shell/YearControl.h"

#include "core/data/DbSettings.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/CarryOver.h"
#include "core/shell/Clock.h"
#include "core/shell/Companies.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/Users.h"
#include "core/shell/Years.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TOptForm.h"
#include "gui/print/CompanyHeaderDesign.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/TNewYearForm.h"
#include "gui/shell/TNewYearOfferForm.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/WaitPanel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

// Parented to the main window, so Qt deletes it with the window; the data module passed by
// reference must outlive it.
YearControl::YearControl(TStoreForm &window, TDataFormSQL &data)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
{
    setObjectName(QStringLiteral("YearControl"));
    // Only a choice of the user opens a year; filling and selecting from
    // the program does not.
    connect(m_window.m_topBar->yearList(), &QComboBox::activated, this, [this] { YearSpChange(); });

    // Each company's action is marked ready and triggers switchCompany with that company's number.
    // The company's top-bar button is only wired up when the company has a caption: it is then
    // enabled and forwards its click to the same action, so the button and the action take one
    // path.
    for (const Company &company : Companies::all()) {
        QAction *action = m_window.m_actions->action(company.actionName);
        m_window.m_actions->markReady(action);
        connect(action, &QAction::triggered, this,
                [this, n = company.number] { switchCompany(n); });
        // A company without a caption keeps its inactive "---" button.
        if (QPushButton *button = m_window.m_topBar->companyButton(company.number);
            !company.buttonCaption.isEmpty()) {
            button->setEnabled(true);
            connect(button, &QPushButton::clicked, action, &QAction::trigger);
        }
    }
}

// While a year is open this is its own connection, database included; otherwise the settings
// window's stored settings supply it. Callers that need a particular year overwrite the database
// field of the copy they get.
ConnectionParams YearControl::serverParams() const
{
    return m_data.isOpen() ? m_data.params()
                           : m_window.m_dbOptions->settings().params(appState().AppDir, QString());
}

// Listing failure and a CurYear missing from the company's years are handled alike: the error text
// (or the not-found message for CurYear) is shown, the login window is presented on its first-time
// panel, and false is returned. On success the box is refilled with CurYear selected, without
// firing the year change.
bool YearControl::FindYears()
{
    AppState &state = appState();
    bool listed = false;
    QString error;
    const Years::YearList list =
        Years::FindYears(serverParams(), state.DataPrefix, &listed, &error);
    if (!listed || !list.contains(state.CurYear)) {
        MsgBox::error(
            &m_window,
            listed ? Years::notFoundMessage(state.CurYear)
                   : TStoreForm::tr("The year databases could not be listed:\n%1").arg(error));
        m_window.m_login->showFirstTimePanel();
        m_window.m_login->present();
        return false;
    }
    fillYearList(list, state.CurYear);
    return true;
}

void YearControl::fillYearList(const Years::YearList &list, int selected)
{
    QComboBox *years = m_window.m_topBar->yearList();
    // Signals of the box stay blocked until the end of the scope, so clearing, adding and
    // selecting here never reach YearSpChange or other listeners.
    const QSignalBlocker detached(years);
    years->clear();
    for (int year : list.years)
        years->addItem(QString::number(year));
    years->setCurrentText(QString::number(selected));
}

void YearControl::selectLatestYear()
{
    QComboBox *years = m_window.m_topBar->yearList();
    const QSignalBlocker detached(years);
    // Selects the last entry. On an empty box the index becomes -1, which openSelectedYear treats
    // as nothing selected.
    years->setCurrentIndex(years->count() - 1);
}

void YearControl::YearSpChange()
{
    // A year chosen by the user: the options of the year being left are saved before the change.
    openSelectedYear(true);
}

// Steps run in this order: save the leaving year's options, switch the notebook to About, parse
// the year, update CurYear and the work date, point the settings at the new year's database and
// reconnect, reload options, refresh the read-only marker, and offer the carry-over for the
// calendar year.
void YearControl::openSelectedYear(bool saveLeaving)
{
    QComboBox *years = m_window.m_topBar->yearList();
    // With nothing selected nothing happens, not even the saving of options.
    if (years->count() == 0 || years->currentIndex() < 0)
        return;
    AppState &state = appState();
    // Read before anything changes: on the first show, options are not loaded here after the
    // reconnect.
    const bool firstShow = state.FirstShow;

    // The options belong to the year being left.
    if (saveLeaving)
        m_window.optionsControl().SaveOptions();
    m_window.m_note->setCurrentIndex(StorePages::About);

    bool isYear = false;
    const QString yearText = years->currentText();
    const int year = yearText.toInt(&isYear);
    // Text that is not a number leaves CurYear and the connection as they were, although the
    // options were already saved.
    if (!isYear) {
        MsgBox::error(&m_window, yearText + QStringLiteral(" Error"));
        return;
    }
    // CurYear is set before the work date is recomputed and the database name is taken from the
    // state.
    state.CurYear = year;
    state.recomputeWorkDate();

    // The settings window writes dbOptions.txt and reconnects; on failure
    // it has shown the message and the first-time panel.
    m_window.m_dbOptions->setDatabaseName(state.yearDatabaseName());
    // True when the year's database could be opened with the new settings.
    const bool opened = m_window.m_dbOptions->saveChanges();
    if (!opened)
        m_data.CloseDB(); // nothing may go on in the year left behind
    else if (!firstShow)
        m_window.optionsControl().LoadOptions();
    // Refreshed whether the open succeeded or not.
    m_window.updateReadOnlyMarker();
    // Only the calendar year (CurYear equal to ThisYear), and only when it opened, checks whether
    // a carry-over is due.
    if (opened && state.CurYear == state.ThisYear)
        offerCarryOver();

    // On confirmation the RestoreAction is triggered only when it exists and is enabled; declining
    // leaves the state as it is.
    if (years->currentText().isEmpty()) {
        if (MsgBox::confirm(&m_window,
                            TStoreForm::tr("You do not have Database in %1You must create it")
                                .arg(state.AppDir))) {
            QAction *restore = m_window.m_actions->action(QStringLiteral("RestoreAction"));
            if (restore && restore->isEnabled())
                restore->trigger();
        }
    } else if (years->currentIndex() < 0) {
        // A lost selection falls back to the last entry of the box, without opening it.
        selectLatestYear();
    }
}

int YearControl::currentCompany() const
{
    // Looked up by DataPrefix, so a prefix matching no company gives 0.
    const Company *company = Companies::byPrefix(appState().DataPrefix);
    return company ? company->number : 0;
}

void YearControl::switchCompany(int number)
{
    const Company *company = Companies::byNumber(number);
    if (!company)
        return;
    // Choosing the current company again does nothing, but the main
    // company is opened afresh (its list of years and its latest year).
    if (number == currentCompany() && number != 1)
        return;

    // The company's years are looked at before anything changes: a
    // company without a database for this calendar year is offered one,
    // and one without any year database is not entered, so the program
    // never ends up without an open year.
    const AppState &state = appState();
    // Taken from the connection still open on the old company's year; every database name below is
    // put into a copy of it.
    const ConnectionParams server = serverParams();
    bool listed = false;
    QString error;
    // The names of all databases on the server; the company's years are read out of them by
    // prefix.
    QStringList names = YearDatabases::listDatabases(server, &listed, &error);
    if (!listed) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("The year databases could not be listed:\n%1").arg(error));
        return;
    }
    const QString thisYearName = YearDatabases::databaseName(company->prefix, state.ThisYear);
    const QList<int> companyYears = YearDatabases::years(names, company->prefix);
    // Two cases. When the company's latest year is before ThisYear, the missing years are built in
    // a chain, e.g. latest 2022 and ThisYear 2024 builds 2023, then 2024. Otherwise, when ThisYear
    // is missing (no years at all, or only other years such as 2023 and 2025), an empty database
    // is created.
    if (!companyYears.isEmpty() && companyYears.last() < state.ThisYear) {
        // Earlier years exist: the new year is built from the latest one,
        // with its closing figures, instead of starting empty.
        const int latest = companyYears.last();
        const QString question =
            TStoreForm::tr("The company \"%1\" has no database for the year "
                           "%2.\nDo you want to build it now from the year %3?")
                .arg(company->windowCaption.trimmed())
                .arg(state.ThisYear)
                .arg(latest);
        if (MsgBox::confirm(&m_window, question)) {
            // A separate connection on the company's latest year; m_data stays on the old
            // company's year until the switch itself.
            TDataFormSQL latestData;
            ConnectionParams params = server;
            params.database = YearDatabases::databaseName(company->prefix, latest);
            if (!latestData.OpenDB(params)) {
                MsgBox::error(&m_window,
                              TStoreForm::tr("The database %1 could not be opened:\n%2")
                                  .arg(params.database, latestData.lastErrorText()));
                return;
            }
            // buildYears leaves latestData on the last year built, or on the year where it failed;
            // either way it is closed here.
            const bool built = buildYears(latestData, latest, state.ThisYear);
            latestData.CloseDB();
            if (!built)
                return;
            // Listed again so that the databases just built are among the names.
            names = YearDatabases::listDatabases(server, &listed, &error);
        }
    } else if (!companyYears.contains(state.ThisYear)) {
        const QString question = TStoreForm::tr("The company \"%1\" has no database for the year "
                                                "%2.\nDo you want to create it now?")
                                     .arg(company->windowCaption.trimmed())
                                     .arg(state.ThisYear);
        if (MsgBox::confirm(&m_window, question)) {
            ConnectionParams params = server;
            params.database = thisYearName;
            if (!YearDatabases::create(params, &error)) {
                MsgBox::error(&m_window,
                              TStoreForm::tr("The database %1 could not be created:\n%2")
                                  .arg(thisYearName, error));
                return;
            }
            // Added by hand instead of listing the server again.
            names << thisYearName;
        }
    }
    // The switch stops here only when the company still has no year at all. Declining the build
    // offer for a company with earlier years still switches and opens its latest year.
    const Years::YearList list = Years::fromNames(names, company->prefix);
    if (!list.found())
        return; // declined: the current company stays open

    // Saved while the prefix still names the company they belong to.
    m_window.optionsControl().SaveOptions();
    appState().DataPrefix = company->prefix;
    // The window title becomes the company's caption once the prefix has changed.
    m_window.setWindowTitle(company->windowCaption);

    // Options were saved above under the old prefix, so the new year is opened without saving
    // again.
    fillYearList(list, list.highest);
    selectLatestYear();
    openSelectedYear(false);
    // The company's header texts into the print design, over the design
    // the year's options brought.
    writeCompanyHeader(number);
}

void YearControl::writeCompanyHeader(int number)
{
    // A failed header write is only reported; the company switch stays in effect.
    const PrintDesignApply::Outcome out = CompanyHeaderDesign::write(number);
    if (!out.ok)
        MsgBox::error(&m_window, out.error);
}

bool YearControl::buildYears(TDataFormSQL &data, int from, int to)
{
    // The progress window deletes itself when closed; it is left showing the results after the
    // loop.
    auto *form = new TNewYearForm(&m_window);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    WaitPanel *wait = m_window.m_waitPanel;
    bool ok = true;
    // Each pass builds year+1 from data open on year, then reopens data on the year just built.
    // From 2022 to 2024 this runs twice: 2023 from 2022, then 2024 from 2023. The first failure
    // ends the loop.
    for (int year = from; ok && year < to; ++year) {
        NewYearBuild build(data);
        // The hook reports each step in the progress window and the wait panel, and always returns
        // true.
        build.setStepHook([form, wait](NewYearBuild::Step step) {
            form->showStep(step);
            wait->step(NewYearBuild::stepName(step));
            // The windows repaint between the steps; nothing else runs.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        });
        const NewYearBuild::Result r = build.run();
        form->addResult(r);
        ok = r.ok;
        if (ok) {
            // A copy of the current connection, so server and credentials carry over; only the
            // database changes to the one the build reports.
            ConnectionParams next = data.params();
            next.database = r.database;
            if (!data.OpenDB(next)) {
                ok = false;
                MsgBox::error(&m_window,
                              TStoreForm::tr("The database %1 could not be opened:\n%2")
                                  .arg(next.database, data.lastErrorText()));
            }
        }
    }
    // The wait panel and the form are finished whether the loop ended by success or by failure.
    wait->finish();
    form->finish();
    form->raise();
    return ok;
}

bool YearControl::listCompanyYears(Years::YearList *list)
{
    bool listed = false;
    QString error;
    *list = Years::FindYears(serverParams(), appState().DataPrefix, &listed, &error);
    // Fails, with a message, both when listing fails and when the company has no year.
    if (listed && list->found())
        return true;
    MsgBox::error(&m_window,
                  TStoreForm::tr("The year databases could not be listed:\n%1").arg(error));
    return false;
}

void YearControl::buildNewYear()
{
    AppState &state = appState();
    Years::YearList list;
    if (!listCompanyYears(&list))
        return;
    const int latest = list.highest;
    // The year after the company's highest year. With ThisYear 2024, a highest year of 2024 allows
    // 2025, while a highest year of 2025 would give 2026, which is refused.
    const int year = latest + 1;
    // Never more than one year ahead of the calendar; before the year's
    // last day the question warns and leans to No.
    if (year > state.ThisYear + 1) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("The year %1 cannot be built before the year %2.")
                          .arg(year)
                          .arg(year - 1));
        return;
    }
    QString question = TStoreForm::tr("Do you want to create The year %1?  ").arg(year);
    const bool early = NewYearBuild::isBeforeYearEnd(latest);
    if (early) {
        question += QLatin1Char('\n');
        question +=
            TStoreForm::tr("The year %1 is not over yet: whatever is entered in it after the "
                           "build reaches the year %2 only when its balances are carried "
                           "over again (options window, \"Carry the balances over again\").")
                .arg(latest)
                .arg(year);
    }
    // Before the latest year has ended, the question's default button is No instead of Yes.
    if (!MsgBox::confirm(&m_window, question, early ? QMessageBox::No : QMessageBox::Yes))
        return;

    // The build starts from the latest year with its options as they stand.
    if (m_data.isOpen())
        m_window.optionsControl().SaveOptions();
    // When no year is open, or another year is open, the latest year is opened first (its options
    // were saved above). If it still is not open, openSelectedYear has already shown why.
    if (!m_data.isOpen() || state.CurYear != latest) {
        fillYearList(list, latest);
        openSelectedYear(false);
        if (!m_data.isOpen() || state.CurYear != latest)
            return; // the message has been shown
    }
    // Builds on the main connection, so afterwards it is open on the new year, or on the year
    // where the build failed.
    if (!buildYears(m_data, latest, year))
        return;

    // The year list with the new year, which is opened.
    const Years::YearList after = Years::FindYears(serverParams(), state.DataPrefix);
    fillYearList(after, year);
    openSelectedYear(false);
}

YearControl::MissingYear YearControl::offerMissingYear(const DbSettings &settings)
{
    const AppState &state = appState();
    ConnectionParams server = settings.params(state.AppDir, QString());
    bool listed = false;
    const QList<int> years =
        YearDatabases::years(YearDatabases::listDatabases(server, &listed), state.DataPrefix);
    // The offer is only made when years are listed, some exist, ThisYear is not among them and
    // none comes after it. For example, years 2022 and 2023 with ThisYear 2024 offer building from
    // 2023.
    if (!listed || years.isEmpty() || years.contains(state.ThisYear)
        || years.last() > state.ThisYear)
        return MissingYear::NotOffered;
    const int latest = years.last();

    const TNewYearOfferForm::Choice choice =
        TNewYearOfferForm::ask(&m_window, state.ThisYear, latest);
    if (choice == TNewYearOfferForm::Choice::None)
        return MissingYear::Declined;
    // The latest year's database, used both for the administrator login and for opening.
    server.database = YearDatabases::databaseName(state.DataPrefix, latest);
    // Building and restoring change the books: an administrator of the
    // latest year logs in first, not whoever stands at the till.
    if (choice != TNewYearOfferForm::Choice::OpenLatest && !administratorLogin(server))
        return MissingYear::Declined;
    // Restore is returned after the login, without anything being opened.
    if (choice == TNewYearOfferForm::Choice::Restore)
        return MissingYear::Restore;

    // Opened on the latest year for both remaining choices; a build then starts from this
    // connection.
    if (!m_data.OpenDB(server)) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("The database %1 could not be opened:\n%2")
                          .arg(server.database, m_data.lastErrorText()));
        return MissingYear::Declined;
    }
    if (choice == TNewYearOfferForm::Choice::OpenLatest)
        return MissingYear::Opened;
    // A failed build leaves the latest year open, readable as a past year.
    buildYears(m_data, latest, state.ThisYear);
    // The build's result is not checked; Opened is returned either way.
    return MissingYear::Opened;
}

bool YearControl::administratorLogin(const ConnectionParams &params)
{
    // A separate read-only connection on the year, used only for checking users.
    TDataFormSQL data;
    ConnectionParams readOnly = params;
    readOnly.readOnly = true;
    if (!data.OpenDB(readOnly)) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("The database %1 could not be opened:\n%2")
                          .arg(params.database, data.lastErrorText()));
        return false;
    }
    // Without an administrator the program logs in as one by itself.
    if (!Users::hasAdministrator(data))
        return true;
    const QString title = TStoreForm::tr("Administrator");
    bool ok = false;
    const QString name = MsgBox::inputText(
        &m_window, title, TStoreForm::tr("An administrator must log in first.\nUsername"),
        QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return false;
    // Cancelling either the name or the password prompt returns false without a message.
    const QString password = MsgBox::inputText(&m_window, title, TStoreForm::tr("Password"),
                                               QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    // The name is trimmed, the password is not. The user must exist, be of kind Administrator and
    // have a matching password.
    const std::optional<Users::User> user = Users::find(data, name.trimmed());
    if (!user || user->UKind != Users::Administrator || !Users::passwordMatches(*user, password)) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("Only an administrator may do this: wrong administrator name "
                                     "or password."));
        return false;
    }
    return true;
}

bool YearControl::runCarryOver(const ConnectionParams &params)
{
    // Compares only database names, to decide whether the target is the year open in m_data.
    const bool intoOpenYear = m_data.isOpen() && m_data.params().database == params.database;
    CarryOver::Result r;
    m_window.m_waitPanel->step(TStoreForm::tr("Wait"));
    // Lets the wait panel paint before the carry-over blocks; user input is held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Only a writable open connection is used directly; otherwise a writable connection of its own
    // is opened on the target year.
    if (intoOpenYear && !m_data.params().readOnly) {
        r = CarryOver(m_data).run();
    } else {
        // A year not open here, or open read-only (the carry-over writes
        // it all the same, as the build made it).
        TDataFormSQL target;
        ConnectionParams writable = params;
        writable.readOnly = false;
        if (!target.OpenDB(writable)) {
            m_window.m_waitPanel->finish();
            MsgBox::error(&m_window,
                          TStoreForm::tr("The database %1 could not be opened:\n%2")
                              .arg(params.database, target.lastErrorText()));
            return false;
        }
        r = CarryOver(target).run();
    }
    m_window.m_waitPanel->finish();
    // After a carry-over into the open year, options are reloaded and the session is told the
    // vouchers changed; a carry-over into another year affects neither.
    if (r.ok && intoOpenYear) {
        // The opening cash and stock total in memory follow the database.
        m_window.optionsControl().LoadOptions();
        m_window.session().notifyVouchersChanged();
    }
    const QString text = CarryOver::summary(r).join(u'\n');
    // Information when everything went through, a warning when it succeeded but left negative
    // stock, an error when it failed.
    if (r.ok && r.negativeStock.isEmpty())
        MsgBox::information(&m_window, text);
    else if (r.ok)
        MsgBox::warning(&m_window, text);
    else
        MsgBox::error(&m_window, text);
    return r.ok;
}

void YearControl::carryOverAgain()
{
    AppState &state = appState();
    Years::YearList list;
    if (!listCompanyYears(&list))
        return;
    // The target is always the company's highest year, opened writable, whichever year is open in
    // the window.
    const int year = list.highest;
    ConnectionParams target = serverParams();
    target.readOnly = false;
    target.database = YearDatabases::databaseName(state.DataPrefix, year);
    ConnectionParams previous;
    // Fails when no previous year can be derived from the target, or when that year's database
    // does not exist on the server.
    if (!CarryOver::previousYear(target, &previous) || !YearDatabases::exists(previous)) {
        MsgBox::error(&m_window,
                      TStoreForm::tr("There is no year %1 to carry the balances over "
                                     "from into the year %2.")
                          .arg(year - 1)
                          .arg(year));
        return;
    }
    if (!MsgBox::confirm(&m_window,
                         TStoreForm::tr("Carry the closing balances, cash and stock of the year %1 "
                                        "over into the year %2 again?\nWhat was carried into %2 "
                                        "before is replaced; what was entered in %2 itself "
                                        "stays.")
                             .arg(year - 1)
                             .arg(year),
                         QMessageBox::No))
        return;
    // The open year's options as they stand first: the carry-over reads
    // the old year's opening cash from its options.
    if (m_data.isOpen())
        m_window.optionsControl().SaveOptions();
    // The target may be the open year or another one; runCarryOver chooses the connection.
    runCarryOver(target);
}

void YearControl::offerCarryOver()
{
    // Works on the open year, which openSelectedYear only passes here when it is the calendar
    // year.
    CarryOver carry(m_data);
    const CarryOver::Due due = carry.isDue();
    // A failure to tell whether a carry-over is due only warns; the year stays open.
    if (!due.ok) {
        MsgBox::warning(&m_window,
                        TStoreForm::tr("Whether the year %1 changed since its balances were "
                                       "carried over could not be found out:\n%2")
                            .arg(due.fromYear)
                            .arg(due.error));
        return;
    }
    if (!due.due)
        return;
    if (!MsgBox::confirm(&m_window, CarryOver::dueQuestion(due, appState().CurYear)))
        return;
    // The administrator is checked against the open year's database before anything is written.
    if (!administratorLogin(m_data.params()))
        return;
    // With m_data's own parameters this always counts as the open year; if that connection is
    // read-only, a writable one is opened for the carry-over.
    runCarryOver(m_data.params());
}
