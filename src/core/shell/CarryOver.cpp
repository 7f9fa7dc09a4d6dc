/*
 * Carries the closing balances of the previous year database into the open one. previousYear
 * derives the previous year's connection from the open database's name. run reads that year's
 * closing figures and change mark, then writes them as openings inside one transaction. isDue
 * compares the stored mark with the old year's current mark, and summary and dueQuestion turn the
 * results into text for the user.
 */
#include "core/shell/CarryOver.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/YearCarry.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CarryOver", text);
}

} // namespace

CarryOver::CarryOver(TDataFormSQL &data)
    : m_data(data)
{ }

bool CarryOver::previousYear(const ConnectionParams &next, ConnectionParams *previous, int *year)
{
    QString prefix;
    int n = 0;
    // Names that do not parse, and years below 1901, have no previous year. year receives the open
    // year n, not n - 1.
    if (!YearDatabases::parseName(next.database, &prefix, &n) || n < 1901)
        return false;
    *previous = next;
    previous->database = YearDatabases::databaseName(prefix, n - 1);
    // The copy is made writable and skips the check on opening, whatever the open year's settings
    // were.
    previous->readOnly = false;
    previous->verifyOnOpen = false;
    if (year)
        *year = n;
    return true;
}

CarryOver::Result CarryOver::run()
{
    Result r;
    ConnectionParams oldParams;
    if (!m_data.isOpen() || !previousYear(m_data.params(), &oldParams, &r.year)) {
        r.error = tr("No year database is open.");
        return r;
    }
    r.fromYear = r.year - 1;
    r.fromDatabase = oldParams.database;
    if (m_data.params().readOnly) {
        r.error = tr("The year %1 is open read-only.").arg(r.year);
        return r;
    }
    {
        QString error;
        // A non-empty error from exists is passed on as it is; only a plain absence gets the
        // message naming the year and the database.
        if (!YearDatabases::exists(oldParams, &error)) {
            r.error = error.isEmpty() ? tr("There is no year %1 (%2) to carry over from.")
                                            .arg(r.fromYear)
                                            .arg(oldParams.database)
                                      : error;
            return r;
        }
    }

    // The old year's figures and its change mark, taken together.
    YearCarry::Closing closing;
    QString mark;
    {
        // The old connection lives only inside this block, and both the closing figures and the
        // change mark are read through it before anything is written to the open year.
        TDataFormSQL old;
        if (!old.OpenDB(oldParams)) {
            r.error = old.lastErrorText();
            return r;
        }
        closing = YearCarry::closing(old, r.fromYear);
        if (!closing.ok) {
            r.error = closing.error;
            return r;
        }
        bool ok = false;
        // changeMark fills r.error itself when it fails.
        mark = YearCarry::changeMark(old, &ok, &r.error);
        if (!ok)
            return r;
        old.CloseDB();
    }
    r.decimals = closing.decimals;

    // The openings are written in Replace mode inside one transaction. A failure in writeOpening
    // or in the commit leaves r.ok false and reports its error, or the connection's last error.
    TTransaction tx(m_data);
    YearCarry::Written written;
    QString error;
    if (!tx.isActive()
        || !YearCarry::writeOpening(m_data, r.year, closing, YearCarry::Mode::Replace, mark,
                                    &written, &error)
        || !tx.commit()) {
        r.error = error.isEmpty() ? m_data.lastErrorText() : error;
        return r;
    }
    r.ok = true;
    r.accountsCarried = written.accounts;
    r.itemsCarried = written.items;
    r.serialsCarried = written.serials;
    r.openingCash = written.cash;
    r.stockTotal = written.stockTotal;
    r.negativeStock = written.negative;
    return r;
}

CarryOver::Due CarryOver::isDue()
{
    Due d;
    ConnectionParams oldParams;
    int year = 0;
    if (!m_data.isOpen() || !previousYear(m_data.params(), &oldParams, &year)) {
        d.error = tr("No year database is open.");
        return d;
    }
    d.fromYear = year - 1;
    const YearCarry::Record last = YearCarry::record(m_data);
    d.carriedAt = last.at;
    // No recorded mark, or no previous year database, counts as a successful check with due left
    // false.
    if (last.mark.isEmpty() || !YearDatabases::exists(oldParams)) {
        d.ok = true;
        return d;
    }
    TDataFormSQL old;
    // The old year is only read here, so it is opened read-only.
    oldParams.readOnly = true;
    if (!old.OpenDB(oldParams)) {
        d.error = old.lastErrorText();
        return d;
    }
    const QString now = YearCarry::changeMark(old, &d.ok, &d.error);
    // It is due when the old year's mark differs from the one stored at the last carry.
    if (d.ok)
        d.due = now != last.mark;
    return d;
}

QStringList CarryOver::summary(const Result &r)
{
    QStringList lines;
    // A failed result names the year it came from, followed by its error when there is one.
    if (!r.ok) {
        lines << tr("The balances of the year %1 were not carried over; nothing was changed.")
                     .arg(r.fromYear);
        if (!r.error.isEmpty())
            lines << r.error;
        return lines;
    }
    lines << tr("The balances of the year %1 were carried over into the year %2 again.")
                 .arg(r.fromYear)
                 .arg(r.year);
    lines << tr("Opening balances: %1 accounts").arg(r.accountsCarried);
    lines << tr("Opening cash: %1").arg(Money::display(r.openingCash, r.decimals));
    lines << tr("Opening stock: %1 items, total %2")
                 .arg(r.itemsCarried)
                 .arg(Money::display(r.stockTotal, r.decimals));
    // The serial count and the negative-stock warning appear only when there is something to
    // report.
    if (r.serialsCarried > 0)
        lines << tr("Serial numbers in stock carried: %1").arg(r.serialsCarried);
    if (!r.negativeStock.isEmpty())
        lines << NewYearBuild::negativeStockWarning(r.negativeStock);
    lines << tr("Opening balances and stock entered in the year %1 itself were kept.").arg(r.year);
    return lines;
}

QString CarryOver::dueQuestion(const Due &due, int year)
{
    return tr("The year %1 has changed since its balances were carried over into the year %2.\n"
              "Do you want to carry the balances over again now?")
        .arg(due.fromYear)
        .arg(year);
}
