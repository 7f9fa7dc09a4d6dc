/*
 * Builds the next year database of the open company from the open year and reports what it did.
 * run checks that the next year is allowed and does not exist, then computes the old year's
 * closing figures and change mark. It copies the year under the building name and, in one
 * transaction on the copy, writes the opening figures and empties the movement tables. Only after
 * the commit does it rename the copy. Each step first asks the optional hook; once the copy
 * exists, a stop or any failure drops it. stepName and summary turn the Result into translated
 * text.
 */
#include "core/shell/NewYearBuild.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/data/Backup.h"
#include "core/data/OptionsStore.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/items/OpeningStock.h"
#include "core/items/StoreChk.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "core/shell/YearCarry.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <vector>

namespace {

// Translates in the NewYearBuild context, so every text of this file shares one translation group.
QString tr(const char *text)
{
    return QCoreApplication::translate("NewYearBuild", text);
}

// The serial numbers of document lines go before the lines they belong to.
// The extra salaries are dated payments of the year like the vouchers: the
// closing balances hold them, and kept they would count a second time in
// the new year's statements (every extra salary row counts, whatever its
// date). The employees' monthly salaries stay.
const char *const kMovementTables[] = {
    "SNoSale",  "SNoInv", "SNoBTU",   "SNoBFU",   "SNoIndIn", "SNoIndOut",
    "SaleOne",  "Sales",  "BFrUsOne", "BFromUsS", "BToUsOne", "BToUsS",
    "PListOne", "PListS", "InvOne",   "InvoiceS", "IndOutTB", "IndInTB",
    "IndTB",    "Pay",    "Credit",   "Profit",   "Partners", "SalaryExtra"};

// Double quotes are the standard SQL form of a delimited identifier, so the table name is taken
// exactly as written.
QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

} // namespace

NewYearBuild::NewYearBuild(TDataFormSQL &data)
    : m_data(data)
{ }

// run uses this one name both to clear a leftover of a cut-off build and to make the new copy.
QString NewYearBuild::buildingName(const QString &prefix, int year)
{
    return YearDatabases::databaseName(prefix, year) + QStringLiteral("_building");
}

QStringList NewYearBuild::movementTables()
{
    QStringList out;
    for (const char *t : kMovementTables)
        out << QString::fromLatin1(t);
    return out;
}

QString NewYearBuild::stepName(Step step)
{
    switch (step) {
    case Step::ClosingFigures:
        return tr("Closing balances, cash and stock of the year");
    case Step::Copy:
        return tr("Copying the year");
    case Step::OpeningBalances:
        return tr("Opening balances");
    case Step::OpeningCash:
        return tr("Opening cash");
    case Step::OpeningStock:
        return tr("Opening stock");
    case Step::Movements:
        return tr("Emptying the movements");
    case Step::Options:
        return tr("Saving the options");
    case Step::Commit:
        return tr("Writing the new year");
    case Step::Rename:
        return tr("Naming the new year");
    }
    return {};
}

QStringList NewYearBuild::summary(const Result &r)
{
    QStringList lines;
    // A failed build gives only the year, the failed step and the error if one was set.
    if (!r.ok) {
        lines << tr("The year %1 was not built; nothing of it was kept.").arg(r.year);
        lines << tr("Failed step: %1").arg(stepName(r.failedStep));
        if (!r.error.isEmpty())
            lines << r.error;
        return lines;
    }
    lines << tr("The year %1 (%2) was built from the year %3.")
                 .arg(r.year)
                 .arg(r.database)
                 .arg(r.fromYear);
    // The date is always 1 January of the new year; for year 2026 it prints 01/01/2026.
    lines << tr("Opening balances: %1 accounts, numbered from %2, dated %3.")
                 .arg(r.accountsCarried)
                 .arg(OpeningBalances::kFirstNumber)
                 .arg(QDate(r.year, 1, 1).toString(QStringLiteral("dd/MM/yyyy")));
    lines << tr("Opening cash: %1").arg(Money::display(r.openingCash, r.decimals));
    lines << tr("Opening stock: %1 items, total %2")
                 .arg(r.itemsCarried)
                 .arg(Money::display(r.stockTotal, r.decimals));
    if (r.serialsCarried > 0)
        lines << tr("Serial numbers in stock carried: %1").arg(r.serialsCarried);
    if (!r.negativeStock.isEmpty())
        lines << negativeStockWarning(r.negativeStock);
    // Counts only the tables that existed and were emptied, not the whole movement list.
    lines
        << tr("Documents, vouchers, extra salaries, partners and their profit emptied: %1 tables.")
               .arg(r.tablesEmptied.size());
    lines << tr("Accounts, items, users, employees and their monthly salaries, cheques and options "
                "were kept.");
    return lines;
}

QString NewYearBuild::negativeStockWarning(const QStringList &items)
{
    return tr("Warning: items carried with a negative quantity (%1): %2")
        .arg(items.size())
        .arg(items.join(QStringLiteral(", ")));
}

bool NewYearBuild::isBeforeYearEnd(int fromYear)
{
    // Uses the replaceable clock, so tests can set the date; on 31 December itself it is already
    // false, e.g. fromYear 2025 on 31/12/2025.
    return Clock::today() < QDate(fromYear, 12, 31);
}

bool NewYearBuild::step(Step s)
{
    // Without a hook every step goes on.
    return !m_hook || m_hook(s);
}

NewYearBuild::Result NewYearBuild::run()
{
    Result r;
    QString prefix;
    int fromYear = 0;
    // Needs an open database whose name parses as a year database with a year of at least 1900;
    // otherwise nothing is touched.
    if (!m_data.isOpen() || !YearDatabases::parseName(m_data.params().database, &prefix, &fromYear)
        || fromYear < 1900) {
        r.error = tr("No year database is open.");
        return r;
    }
    r.fromYear = fromYear;
    r.year = fromYear + 1;
    r.database = YearDatabases::databaseName(prefix, r.year);

    // Records the step and the error, then returns a copy of r, so every failure path reports
    // exactly one step.
    auto failed = [&r](Step s, const QString &error) {
        r.ok = false;
        r.failedStep = s;
        r.error = error;
        return r;
    };
    const QString stopped = tr("The build was stopped.");

    // A year is built at the earliest in the year before it: the closing
    // figures of a year not yet begun would all be carried over again.
    if (r.year > Clock::today().year() + 1)
        return failed(Step::ClosingFigures,
                      tr("The year %1 is more than one year ahead of the calendar year %2; it "
                         "is built in %3 at the earliest.")
                          .arg(r.year)
                          .arg(Clock::today().year())
                          .arg(r.year - 1));

    // The target is the open connection with read-only lifted, because the new year is written;
    // only the database name differs.
    ConnectionParams target = m_data.params();
    target.readOnly = false;
    target.database = r.database;
    {
        QString error;
        // When the existence check itself fails it sets error, and the build stops with that error
        // too.
        if (YearDatabases::exists(target, &error))
            return failed(Step::ClosingFigures,
                          tr("The year %1 exists already (%2).").arg(r.year).arg(r.database));
        if (!error.isEmpty())
            return failed(Step::ClosingFigures, error);
    }

    // -- the closing figures of Y, computed before anything is made
    if (!step(Step::ClosingFigures))
        return failed(Step::ClosingFigures, stopped);
    // The closing figures come from the old year before any copy exists, so a failure here leaves
    // nothing to clean up.
    const YearCarry::Closing carried = YearCarry::closing(m_data, fromYear);
    if (!carried.ok)
        return failed(Step::ClosingFigures, carried.error);
    r.decimals = carried.decimals;
    bool marked = false;
    QString markError;
    // The old year's change mark is stored with the opening figures, so a later carry-over can
    // tell whether the old year changed since.
    const QString mark = YearCarry::changeMark(m_data, &marked, &markError);
    if (!marked)
        return failed(Step::ClosingFigures, markError);

    // -- Y copied under a name no year list shows; a leftover of an earlier
    // build that was cut off goes first
    if (!step(Step::Copy))
        return failed(Step::Copy, stopped);
    ConnectionParams building = target;
    building.database = buildingName(prefix, r.year);
    {
        QString error;
        // A leftover copy under the building name is dropped first; if dropping it fails, the
        // build stops with that error.
        if (YearDatabases::exists(building, &error) && !YearDatabases::drop(building, &error))
            return failed(Step::Copy, error);
        const YearBackup::Result copy = YearBackup::copyTo(m_data, building);
        if (!copy.ok) {
            // A half-made copy is dropped before the copy error is reported.
            YearDatabases::drop(building);
            return failed(Step::Copy, copy.error);
        }
    }

    // From here on every failure removes the copy.
    auto abandon = [&](Step s, const QString &error) {
        // The drop's own result is ignored; the reported error is that of the failed step.
        YearDatabases::drop(building);
        return failed(s, error);
    };

    {
        // A second connection on the copy; m_data stays open on the old year all along.
        TDataFormSQL next;
        if (!next.OpenDB(building))
            return abandon(Step::Copy, next.lastErrorText());
        // at holds the step a failure is reported under; it is advanced before each hook call.
        Step at = Step::OpeningBalances;
        QString error;
        bool ok = false;
        {
            // The opening writes and the deletes share this one transaction on the copy, which is
            // committed only after the last hook allows it.
            TTransaction tx(next);
            ok = tx.isActive();
            if (!ok)
                error = next.lastErrorText();

            // Opening balances (numbered from 21 in the list's order), the
            // opening cash and the opening stock with its serial numbers.
            if (ok && !(ok = step(at)))
                error = stopped;
            // The three opening hooks all run before the single write, so a stop at any of them
            // writes nothing.
            if (ok && !(ok = step(at = Step::OpeningCash)))
                error = stopped;
            if (ok && !(ok = step(at = Step::OpeningStock)))
                error = stopped;
            if (ok) {
                // One write covers balances, cash and stock, so any failure in it is reported as
                // OpeningBalances.
                at = Step::OpeningBalances;
                YearCarry::Written written;
                ok = YearCarry::writeOpening(next, r.year, carried, YearCarry::Mode::Fresh, mark,
                                             &written, &error);
                // The counts and totals reach the Result only when the write succeeded.
                if (ok) {
                    r.accountsCarried = written.accounts;
                    r.openingCash = written.cash;
                    r.itemsCarried = written.items;
                    r.serialsCarried = written.serials;
                    r.stockTotal = written.stockTotal;
                    r.negativeStock = written.negative;
                }
            }

            // The movements of the year.
            if (ok && !(ok = step(at = Step::Movements)))
                error = stopped;
            // After a failure the loop breaks at once, so error keeps the first failure.
            for (const QString &table : movementTables()) {
                if (!ok)
                    break;
                // A table this database lacks is skipped and not counted as emptied.
                if (!next.TableExists(table))
                    continue;
                ok = next.DoSqlNEW(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
                if (ok)
                    r.tablesEmptied << table;
                else
                    error = next.lastErrorText();
            }

            // The options the build changed are saved with the opening figures.
            if (ok && !(ok = step(at = Step::Options)))
                error = stopped;

            if (ok && !(ok = step(at = Step::Commit)))
                error = stopped;
            if (ok) {
                // A failed commit is reported as Commit, since at was advanced before that hook.
                ok = tx.commit();
                if (!ok)
                    error = next.lastErrorText();
            }
        }
        // The copy's connection is closed before its database is dropped or renamed.
        next.CloseDB();
        if (!ok)
            return abandon(at, error);
    }

    // -- the real name, last: until now no year list showed it
    if (!step(Step::Rename))
        return abandon(Step::Rename, stopped);
    {
        QString error;
        // Only a successful rename makes the year visible under its real name; a failed rename
        // drops the copy, so the year then does not exist at all.
        if (!YearDatabases::rename(building, r.database, &error))
            return abandon(Step::Rename, error);
    }
    r.ok = true;
    return r;
}
