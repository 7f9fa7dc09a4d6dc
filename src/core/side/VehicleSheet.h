#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

class TDataFormSQL;

// The vehicle returns sheet: week by week and truck by truck the driver,
// the odometer reading, the diesel in the tank and the money spent on
// diesel; from two weeks in a row each truck's distance, fuel used, yield
// (km per gallon) and cost against the best and the average truck; and the
// drivers' totals over all weeks.
//
// Weeks run 1, 2, 3 ... without gaps: only the last week is changed or
// deleted. Every failure returns false (or 0) with the reason in
// lastError() (interface language); nothing is stored then.
class VehicleSheet
{
    Q_DECLARE_TR_FUNCTIONS(VehicleSheet)
public:
    static constexpr double kDefaultGalonPrice = 10.68;
    static constexpr int kDriverLength = 100;

    struct Week
    {
        int id = 0;
        QDate date;
        double galonPrice = 0;
    };

    // One truck's row of a week (table WeekCase).
    struct Case
    {
        int caseNo = 0;
        int weekId = 0;
        int truckNo = 0;
        QString driver;
        int km = 0;
        int galons = 0;
        int dhs = 0;
    };

    // The readings of one truck: this week's and, when the truck had a row
    // in the week before, that week's odometer and tank.
    struct Reading
    {
        int truckNo = 0;
        QString driver;
        bool hasBefore = false;
        double kmBefore = 0;
        double km = 0;
        double galonsBefore = 0;
        double galons = 0;
        double dhs = 0;
    };

    // The computed figures of one truck; none when it has no reading of the
    // week before.
    struct Figures
    {
        bool computed = false;
        double bought = 0;     // gallons bought: dirhams / gallon price
        double distance = 0;   // km this week - km the week before
        double tankChange = 0; // gallons in the tank now - the week before
        double used = 0;       // bought - tank change
        double yield = 0;      // distance / used, 0 when nothing used
        double vsBest = 0;     // dirhams against the best yield
        double vsAverage = 0;  // dirhams against the average yield
    };

    struct Computation
    {
        QList<Figures> rows; // one per reading, same order
        double best = 0;     // the largest non-zero yield (0 when none is positive)
        double average = 0;  // the mean of the non-zero yields (0 when none)
    };

    struct DriverTotal
    {
        QString driver;
        int gln = 0; // fuel used, gallons
        int km = 0;  // distance
        double rate = 0;
    };

    explicit VehicleSheet(TDataFormSQL &data);

    // The computation for one week at one gallon price (a pure function).
    static Computation compute(const QList<Reading> &readings, double galonPrice);

    // -- weeks
    QList<Week> weeks(bool *ok = nullptr) const;
    Week week(int id) const; // id 0 when there is none
    int lastWeekId() const;  // 0 when there is no week
    // A new week after the last one: every truck gets a row; a truck of the
    // week before keeps its driver, any other truck has none. Returns the
    // new week's id, 0 on failure.
    int addWeek(const QDate &date, double galonPrice);
    // Deletes week `id` and its rows; only the last week can be deleted, and
    // the next new week takes its number again.
    bool deleteWeek(int id);

    // -- trucks
    QList<int> trucks(bool *ok = nullptr) const;
    // A whole number above 0 that is no truck yet.
    bool addTruck(const QString &text);
    // Refused while the truck has a row in any week.
    bool deleteTruck(int truckNo);
    // The text a typed truck number stands for; 0 when it is none.
    static int truckNumber(const QString &text);

    // -- the rows of a week
    QList<Case> cases(int weekId, bool *ok = nullptr) const;
    // Changes the driver and the figures of one row of the last week.
    bool updateCase(const Case &row);
    // The readings of week `weekId`, each truck paired with its own row of
    // the week before (by truck number).
    QList<Reading> readings(int weekId, bool *ok = nullptr) const;

    // -- the drivers summary
    // Computes every week against the week before and adds up each
    // driver's distance and fuel used (both rounded to whole numbers);
    // rate = km / gallons (0 without fuel). Every driver of any week is
    // listed ("-" for a row without a driver). Kept in the scratch table
    // Drivers of this connection; returned highest rate first.
    QList<DriverTotal> summarize(bool *ok = nullptr);
    // The summary as it was last kept, highest rate first.
    QList<DriverTotal> drivers(bool *ok = nullptr) const;
    static QString noDriver() { return QStringLiteral("-"); }

    QString lastError() const { return m_error; }

private:
    bool fail(const QString &text) const;

    TDataFormSQL &m_data;
    mutable QString m_error;
};
