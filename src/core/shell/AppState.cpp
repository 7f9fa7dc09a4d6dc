/*
 * Holds the single program-wide state object and keeps WorkDate in step with the open year.
 */
#include "core/shell/AppState.h"

#include "core/data/YearDatabases.h"
#include "core/shell/Clock.h"

AppState &AppState::instance()
{
    static AppState state;
    return state;
}

void AppState::refreshToday()
{
    ThisYear = Clock::today().year();
    recomputeWorkDate();
}

void AppState::recomputeWorkDate()
{
    const QDate today = Clock::today();
    if (ThisYear == 0)
        ThisYear = today.year();
    // Today's month and day are kept and the year is moved to the open year, so new entries
    // default into it.
    WorkDate = CurYear == ThisYear ? today : today.addYears(CurYear - ThisYear);
}

QString AppState::yearDatabaseName() const
{
    return YearDatabases::databaseName(DataPrefix, CurYear);
}

void AppState::resetForTests()
{
    const QString dir = AppDir;
    *this = AppState();
    AppDir = dir;
}
