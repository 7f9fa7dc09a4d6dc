/*
 * Keeps weekly fuel records of trucks in three tables: Weeks holds each week's date and gallon
 * price, Trucks lists the fleet, and WeekCase holds one row per truck and week with its driver, km
 * reading, gallons in the tank and money spent. addWeek creates a week with a zeroed row for each
 * truck, carrying the drivers over from the last week, and only that last week can be edited or
 * deleted. readings pairs each row with the same truck's row of week id - 1, and compute derives
 * distance, gallons used and km per gallon from each pair. summarize totals those figures per
 * driver into the Drivers table, which drivers reads back ordered by rate.
 */
#include "core/side/VehicleSheet.h"

#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {

// Below this magnitude a double counts as zero, which keeps the code from dividing by a tiny
// remainder.
constexpr double kNothing = 1e-9;

bool isZero(double value)
{
    return std::abs(value) < kNothing;
}

// A whole number of the summary: to the nearest, halves to the even one.
int roundedEven(double value)
{
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

} // namespace

VehicleSheet::VehicleSheet(TDataFormSQL &data)
    : m_data(data)
{ }

// It returns false, so callers can write return fail(...) in a single line.
bool VehicleSheet::fail(const QString &text) const
{
    m_error = text;
    return false;
}

// Example with a gallon price of 2: dhs 100 buys 50 gallons, km going from 1000 to 1500 is a
// distance of 500, and a tank going from 30 to 20 is a change of -10. That gives used = 50 - (-10)
// = 60 and a yield of about 8.33. Rows with no reading the week before keep computed false and
// all-zero figures.
VehicleSheet::Computation VehicleSheet::compute(const QList<Reading> &readings, double galonPrice)
{
    Computation out;
    int count = 0;
    double sum = 0;
    for (const Reading &r : readings) {
        Figures f;
        if (r.hasBefore) {
            f.computed = true;
            // A price of zero or less counts as no gallons bought, so the code never divides by
            // it.
            f.bought = galonPrice > 0 ? r.dhs / galonPrice : 0;
            f.distance = r.km - r.kmBefore;
            f.tankChange = r.galons - r.galonsBefore;
            f.used = f.bought - f.tankChange;
            f.yield = isZero(f.used) ? 0 : f.distance / f.used;
            // A zero yield, with no distance or no fuel used, stays out of both the average and
            // the best.
            if (!isZero(f.yield)) {
                ++count;
                sum += f.yield;
                out.best = std::max(out.best, f.yield);
            }
        }
        out.rows << f;
    }
    out.average = count ? sum / count : 0;
    for (Figures &f : out.rows) {
        if (!f.computed)
            continue;
        // This takes a second pass because best and average are known only once every row is done.
        // vsBest is the money the gallons used at the best yield would cost, minus the cost of the
        // gallons actually used; with best 10 in the example above it is (500/10 - 60) * 2 = -20.
        f.vsBest = isZero(out.best) ? 0 : (f.distance / out.best - f.used) * galonPrice;
        f.vsAverage = isZero(out.average) ? 0 : (f.distance / out.average - f.used) * galonPrice;
    }
    return out;
}

// -- weeks

QList<VehicleSheet::Week> VehicleSheet::weeks(bool *ok) const
{
    QList<Week> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "WeekID", "Date1", "GalonPrice" FROM "Weeks" ORDER BY "WeekID")"),
        {}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows << Week{q.value(0).toInt(), m_data.toDateTime(q.value(1)).date(),
                     q.value(2).toDouble()};
    return rows;
}

VehicleSheet::Week VehicleSheet::week(int id) const
{
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "WeekID", "Date1", "GalonPrice" FROM "Weeks" WHERE "WeekID" = ?)"),
        {id}, &done);
    // A missing week and a failed query both return a default Week.
    if (!done || !q.next()) {
        m_error = m_data.lastErrorText();
        return {};
    }
    return Week{q.value(0).toInt(), m_data.toDateTime(q.value(1)).date(), q.value(2).toDouble()};
}

int VehicleSheet::lastWeekId() const
{
    // max over an empty table is null, which toInt turns into 0, so 0 means there is no week yet.
    return m_data.scalar(QStringLiteral(R"(SELECT max("WeekID") FROM "Weeks")")).toInt();
}

int VehicleSheet::addWeek(const QDate &date, double galonPrice)
{
    m_error.clear();
    if (!date.isValid()) {
        fail(tr("Error"));
        return 0;
    }
    // Written as !(price > 0) so that NaN is refused as well.
    if (!(galonPrice > 0) || !std::isfinite(galonPrice)) {
        fail(tr("Error"));
        return 0;
    }
    TTransaction tx(m_data);
    // Read inside the transaction and before the insert, so it names the week that was last until
    // now; it is 0 for the first week, and then no earlier row matches.
    const int before = lastWeekId();
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(
            R"(INSERT INTO "Weeks" ("Date1", "GalonPrice") VALUES (?, ?) RETURNING "WeekID")"),
        {m_data.ToSqlDate(date), galonPrice}, &done);
    if (!done || !q.next()) {
        fail(tr("The week was not added:") + u'\n' + m_data.lastErrorText());
        return 0;
    }
    const int id = q.value(0).toInt();
    // Ends the RETURNING query before the next statement runs on the same connection.
    q.finish();
    // A truck of the week before keeps its driver; a truck new to the
    // fleet (or every truck of the first week) starts without one.
    const bool copied = m_data.DoSqlNEW(
        QStringLiteral(
            R"(INSERT INTO "WeekCase" ("WeekID", "TruckNo", "DriverName", "KM", "Galons", "Dhs") )"
            R"(SELECT ?, T."TruckNo", COALESCE(P."DriverName", ''), 0, 0, 0 FROM "Trucks" T )"
            R"(LEFT JOIN "WeekCase" P ON P."TruckNo" = T."TruckNo" AND P."WeekID" = ?)"),
        {id, before});
    if (!copied || !tx.commit()) {
        fail(tr("The week was not added:") + u'\n' + m_data.lastErrorText());
        return 0;
    }
    return id;
}

bool VehicleSheet::deleteWeek(int id)
{
    m_error.clear();
    // This also refuses any id when there are no weeks, since lastWeekId is then 0.
    if (id <= 0 || id != lastWeekId())
        return fail(tr("Only the last week can be deleted."));
    TTransaction tx(m_data);
    // Each ResetSeed follows the delete on its own table. The && chain stops at the first step
    // that fails, and then commit is never reached.
    const bool done =
        m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "WeekCase" WHERE "WeekID" = ?)"), {id})
        && m_data.ResetSeed(QStringLiteral("WCaseNo"), QStringLiteral("WeekCase"), 1)
        && m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Weeks" WHERE "WeekID" = ?)"), {id})
        && m_data.ResetSeed(QStringLiteral("WeekID"), QStringLiteral("Weeks"), 1) && tx.commit();
    if (!done)
        return fail(tr("The week was not deleted:") + u'\n' + m_data.lastErrorText());
    return true;
}

// -- trucks

QList<int> VehicleSheet::trucks(bool *ok) const
{
    QList<int> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "TruckNo" FROM "Trucks" ORDER BY "TruckNo")"), {}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows << q.value(0).toInt();
    return rows;
}

int VehicleSheet::truckNumber(const QString &text)
{
    bool ok = false;
    // " 12 " gives 12, while "0", "-3" and "12a" all give 0, which callers take as invalid.
    const int number = text.trimmed().toInt(&ok);
    return ok && number > 0 ? number : 0;
}

bool VehicleSheet::addTruck(const QString &text)
{
    m_error.clear();
    const int number = truckNumber(text);
    if (number == 0)
        return fail(tr("Error!"));
    bool done = false;
    // Counting first means a duplicate is reported as "Already there" rather than as a database
    // error.
    const QVariant there = m_data.scalar(
        QStringLiteral(R"(SELECT count(*) FROM "Trucks" WHERE "TruckNo" = ?)"), {number}, &done);
    if (!done)
        return fail(m_data.lastErrorText());
    if (there.toInt() > 0)
        return fail(tr("Already there"));
    if (!m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO "Trucks" ("TruckNo") VALUES (?))"),
                         {number}))
        return fail(tr("The truck was not added:") + u'\n' + m_data.lastErrorText());
    return true;
}

bool VehicleSheet::deleteTruck(int truckNo)
{
    m_error.clear();
    if (truckNo <= 0)
        return fail(tr("Error! I can not delete :"));
    bool done = false;
    // Null when no WeekCase row uses the truck; otherwise it is the earliest week that does, which
    // then appears in the message.
    const QVariant used =
        m_data.scalar(QStringLiteral(R"(SELECT min("WeekID") FROM "WeekCase" WHERE "TruckNo" = ?)"),
                      {truckNo}, &done);
    if (!done)
        return fail(m_data.lastErrorText());
    if (!used.isNull() && used.isValid())
        return fail(tr("Error!, Truck:") + QString::number(truckNo) + tr(" exists in week: ")
                    + QString::number(used.toInt()));
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Trucks" WHERE "TruckNo" = ?)"), {truckNo}))
        return fail(tr("The truck was not deleted:") + u'\n' + m_data.lastErrorText());
    return true;
}

// -- the rows of a week

QList<VehicleSheet::Case> VehicleSheet::cases(int weekId, bool *ok) const
{
    QList<Case> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "WCaseNo", "WeekID", "TruckNo", "DriverName", "KM", "Galons", )"
                       R"("Dhs" FROM "WeekCase" WHERE "WeekID" = ? ORDER BY "TruckNo", "WCaseNo")"),
        {weekId}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows << Case{q.value(0).toInt(),    q.value(1).toInt(), q.value(2).toInt(),
                     q.value(3).toString(), q.value(4).toInt(), q.value(5).toInt(),
                     q.value(6).toInt()};
    return rows;
}

bool VehicleSheet::updateCase(const Case &row)
{
    m_error.clear();
    // The length is counted in code points, the way the database counts it.
    if (row.driver.toUcs4().size() > kDriverLength)
        return fail(tr("A driver's name holds at most %1 characters.").arg(kDriverLength));
    if (const QString why = Validate::text(row.driver, QStringLiteral("WeekCase"),
                                           QStringLiteral("DriverName"), tr("The driver's name"));
        !why.isEmpty())
        return fail(why);
    bool done = false;
    // The week is looked up from the stored row rather than taken from row.weekId. A row that no
    // longer exists gives null, which becomes 0.
    const int weekId = m_data
                           .scalar(QStringLiteral(R"(SELECT "WeekID" FROM "WeekCase" WHERE )"
                                                  R"("WCaseNo" = ?)"),
                                   {row.caseNo}, &done)
                           .toInt();
    if (!done)
        return fail(m_data.lastErrorText());
    if (weekId == 0)
        return fail(tr("The row is no longer there."));
    // Editing an earlier week would also change the figures of the week after it, because readings
    // compares each week with the one before.
    if (weekId != lastWeekId())
        return fail(tr("Only the last week can be changed."));
    if (!m_data.DoSqlNEW(QStringLiteral(R"(UPDATE "WeekCase" SET "DriverName" = ?, "KM" = ?, )"
                                        R"("Galons" = ?, "Dhs" = ? WHERE "WCaseNo" = ?)"),
                         {row.driver, row.km, row.galons, row.dhs, row.caseNo}))
        return fail(tr("The row was not saved:") + u'\n' + m_data.lastErrorText());
    return true;
}

QList<VehicleSheet::Reading> VehicleSheet::readings(int weekId, bool *ok) const
{
    QList<Reading> out;
    bool nowOk = false, beforeOk = true;
    // The week before is found by number (weekId - 1), not by date, and week 1 has none.
    const QList<Case> now = cases(weekId, &nowOk);
    QHash<int, Case> before;
    if (nowOk && weekId > 1) {
        const QList<Case> rows = cases(weekId - 1, &beforeOk);
        // When a truck has several rows in the week before, the first one in TruckNo, WCaseNo
        // order is kept.
        for (const Case &c : rows)
            if (!before.contains(c.truckNo))
                before.insert(c.truckNo, c);
    }
    if (ok)
        *ok = nowOk && beforeOk;
    // If either query fails, the whole list comes back empty.
    if (!nowOk || !beforeOk)
        return out;
    for (const Case &c : now) {
        Reading r;
        r.truckNo = c.truckNo;
        r.driver = c.driver;
        r.km = c.km;
        r.galons = c.galons;
        r.dhs = c.dhs;
        const auto it = before.constFind(c.truckNo);
        if (it != before.constEnd()) {
            r.hasBefore = true;
            r.kmBefore = it->km;
            r.galonsBefore = it->galons;
        }
        out << r;
    }
    return out;
}

// -- the drivers summary

QList<VehicleSheet::DriverTotal> VehicleSheet::summarize(bool *ok)
{
    m_error.clear();
    if (ok)
        *ok = false;
    bool done = false;
    const QList<Week> all = weeks(&done);
    if (!done)
        return {};

    // Every driver of any week, then each week against the week before.
    QMap<QString, DriverTotal> totals;
    // Every driver ever named gets an entry, so a driver with no computed rows still ends up in
    // Drivers with zero totals.
    QSqlQuery names =
        m_data.exec(QStringLiteral(R"(SELECT DISTINCT "DriverName" FROM "WeekCase")"), {}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return {};
    }
    // Names that are blank or only spaces are merged under noDriver(). Other names are kept
    // untrimmed, so "Ali" and "Ali " remain two drivers.
    const auto nameOf = [](const QString &driver) {
        const QString name = driver.trimmed();
        return name.isEmpty() ? noDriver() : driver;
    };
    while (names.next()) {
        const QString name = nameOf(names.value(0).toString());
        totals[name].driver = name;
    }
    names.finish();
    for (const Week &w : all) {
        // Week 1 is skipped because it has no week before it to compare with.
        if (w.id < 2)
            continue;
        const QList<Reading> rows = readings(w.id, &done);
        if (!done)
            return {};
        const Computation c = compute(rows, w.galonPrice);
        for (int i = 0; i < rows.size(); ++i) {
            if (!c.rows[i].computed)
                continue;
            DriverTotal &t = totals[nameOf(rows[i].driver)];
            t.driver = nameOf(rows[i].driver);
            // Each row is rounded before it is summed, so two distances of 2.5 add up to 4, not 5.
            t.km += roundedEven(c.rows[i].distance);
            t.gln += roundedEven(c.rows[i].used);
        }
    }

    TTransaction tx(m_data);
    // The Drivers table is rebuilt from scratch on every call, and the columns this code does not
    // compute are written as 0.
    done = m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Drivers")"));
    // The loop stops at the first insert that fails.
    for (auto it = totals.begin(); done && it != totals.end(); ++it) {
        DriverTotal &t = it.value();
        // For example, 1000 km over 80 gallons gives a rate of 12.5, and no gallons gives a rate
        // of 0.
        t.rate = t.gln != 0 ? double(t.km) / double(t.gln) : 0;
        done = m_data.DoSqlNEW(
            QStringLiteral(R"(INSERT INTO "Drivers" ("DriverName", "Gln0", "Gln1", "Gln", "Km0", )"
                           R"("km1", "km", "Dhs", "rate") VALUES (?, 0, 0, ?, 0, 0, ?, 0, ?))"),
            {t.driver, t.gln, t.km, t.rate});
    }
    if (!done || !tx.commit()) {
        m_error = tr("The drivers summary was not kept:") + u'\n' + m_data.lastErrorText();
        return {};
    }
    // Returns the rows as read back, so ok reports that final read; after any earlier failure ok
    // stays false.
    return drivers(ok);
}

QList<VehicleSheet::DriverTotal> VehicleSheet::drivers(bool *ok) const
{
    QList<DriverTotal> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(QStringLiteral(R"(SELECT "DriverName", "Gln", "km", "rate" FROM )"
                                             R"("Drivers" ORDER BY "rate" DESC, "DriverName")"),
                              {}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows << DriverTotal{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(),
                            q.value(3).toDouble()};
    // Equal rates by name, the same on every engine whatever its collation.
    std::stable_sort(rows.begin(), rows.end(), [](const DriverTotal &a, const DriverTotal &b) {
        if (a.rate != b.rate)
            return a.rate > b.rate;
        return a.driver < b.driver;
    });
    return rows;
}
