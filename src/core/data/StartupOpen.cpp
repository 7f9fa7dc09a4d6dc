/*
 * Opens the current year's database at start-up through a TDataFormSQL object, retrying up to
 * `attempts` times. Each attempt recomputes today's year and work date in the shared application
 * state, reloads the settings file from the data folder and derives connection parameters from it.
 * On the embedded engine, the first attempt clears leftovers and creates a first year for company
 * "DATA" when no listed name parses as a year database. A damaged settings file or a year refused
 * as damaged ends the run at once. Any other failure moves on to the next attempt, and after the
 * last one a combined error text is returned.
 */
#include "core/data/StartupOpen.h"

#include "core/data/Backup.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QThread>

StartupOpen::Result StartupOpen::run(TDataFormSQL &data, const QString &dataDir,
                                     DbSettings *settingsOut) const
{
    Result result;
    AppState &state = appState();
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) {
            const QString counter =
                QStringLiteral("Try to open DB: %1 / %2").arg(attempt).arg(attempts);
            if (progress)
                progress(counter);
            // A short pause that keeps the window alive.
            for (int step = 1; step <= 100; ++step) {
                // The pause is 100 steps of pauseMs * 10 microseconds each, so pauseMs = 1000
                // gives 10 ms per step and about one second in all. With pauseMs = 0 nothing
                // sleeps, but the counter and event processing still run on every tenth step.
                if (pauseMs > 0)
                    QThread::usleep(static_cast<unsigned long>(pauseMs) * 10);
                if (step % 10 == 0) {
                    if (progress)
                        progress(counter + QStringLiteral("   wait: %1 / 100").arg(step));
                    if (QCoreApplication::instance())
                        QCoreApplication::processEvents();
                }
            }
        }

        // The day may have changed during the pause, so the year and the database name are taken
        // afresh on every attempt.
        state.refreshToday();
        state.CurYear = state.ThisYear;
        state.recomputeWorkDate();
        result.database = state.yearDatabaseName();
        DbSettings settings;
        const QString settingsFile = dataDir + QLatin1String(DbSettings::kFileName);
        QString problem;
        // Only a Damaged result stops the run here; any other load result goes on with whatever
        // the settings object holds.
        if (settings.load(settingsFile, &problem) == DbSettings::LoadResult::Damaged) {
            result.ok = false;
            result.settingsDamaged = true;
            result.message = DbSettings::damagedMessage(settingsFile, problem);
            return result;
        }
        const ConnectionParams params = settings.params(dataDir, result.database);
        if (settingsOut)
            *settingsOut = settings;

        // A first start on a machine with an empty data folder makes the
        // current year of the main company, so the program just works.
        if (params.engine == DbEngine::SQLite && attempt == 1) {
            // What a killed backup, restore or build left goes first.
            YearBackup::removeLeftovers(params);
            // The creation check is made only on the first attempt, so a failed creation is not
            // retried.
            bool listed = false;
            const QStringList names = YearDatabases::listDatabases(params, &listed);
            bool any = false;
            // `any` turns true only if at least one name parses as a year database; other files in
            // the folder do not count.
            for (const QString &n : names)
                any = any || YearDatabases::parseName(n, nullptr, nullptr);
            if (!any) {
                ConnectionParams first = params;
                first.database =
                    YearDatabases::databaseName(QStringLiteral("DATA"), state.ThisYear);
                QString error;
                // A failed creation only records its error. The open below still runs, and if
                // every attempt fails the final text replaces this message.
                if (YearDatabases::create(first, &error)) {
                    result.createdFirstYear = true;
                } else {
                    result.message = error;
                }
            }
        }

        // A year refused as damaged returns at once, without retrying; other open failures fall
        // through to the next attempt.
        if (!data.OpenDB(params) && data.openRefusedAsDamaged()) {
            // Another try finds the same pages: only a restore helps.
            result.yearDamaged = true;
            result.message = data.lastErrorText();
            return result;
        }
        if (data.isOpen()) {
            result.ok = true;
            // The server's leftovers once it is known to answer.
            if (params.engine == DbEngine::PostgreSQL)
                YearBackup::removeLeftovers(params);
            if (result.createdFirstYear)
                result.message = QCoreApplication::translate(
                                     "StartupOpen", "A new year database %1 was created in %2")
                                     .arg(result.database, dataDir);
            return result;
        }
    }
    result.ok = false;
    // This is reached only after every attempt failed to open. The driver's last error is appended
    // when there is one.
    result.message =
        QCoreApplication::translate("StartupOpen", "SQL Server Error OR Database is not exists:")
        + result.database;
    if (!data.lastErrorText().isEmpty())
        result.message += QStringLiteral("\n") + data.lastErrorText();
    return result;
}
