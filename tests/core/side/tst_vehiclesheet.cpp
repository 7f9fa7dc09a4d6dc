#include "TestDb.h"

#include "core/side/VehicleSheet.h"

#include <QtTest>

// The vehicle returns sheet on both engines, over a fleet of three trucks:
// the week's figures against the week before, the drivers carried from
// week to week, a truck joining mid-way, the last week's deletion and the
// drivers' totals over all weeks.
class TstVehicleSheet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }

    void computation_data();
    void computation();
    void nothingUsedTakesNoPartInBestAndAverage();
    void weekFigures();
    void driversCarriedToTheNextWeek();
    void newTruckMidway();
    void onlyTheLastWeekChanges();
    void deleteLastWeekReusesItsNumber();
    void trucks_data();
    void trucks();
    void usedTruckIsKept();
    void driversOverAllWeeks();
};

namespace {

using Sheet = VehicleSheet;

// Fills the rows of `week` (the last week) truck by truck: driver, km,
// gallons, dirhams.
struct Entry
{
    int truck;
    const char *driver;
    int km;
    int galons;
    int dhs;
};

bool enter(Sheet &sheet, int week, const QList<Entry> &entries)
{
    const QList<Sheet::Case> rows = sheet.cases(week);
    for (const Entry &e : entries) {
        bool found = false;
        for (Sheet::Case c : rows) {
            if (c.truckNo != e.truck)
                continue;
            found = true;
            c.driver = QString::fromUtf8(e.driver);
            c.km = e.km;
            c.galons = e.galons;
            c.dhs = e.dhs;
            if (!sheet.updateCase(c)) {
                qWarning("%s", qPrintable(sheet.lastError()));
                return false;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Three trucks and two weeks at 10 dirhams the gallon:
//   truck 10: 400 km, bought 30 gln, tank 20 -> 10: used 40, yield 10
//   truck 20: 300 km, bought 20 gln, tank 10 -> 10: used 20, yield 15
//   truck 30: standing, nothing bought or used: yield 0
bool twoWeeks(Sheet &sheet)
{
    for (const char *t : {"10", "20", "30"})
        if (!sheet.addTruck(QString::fromLatin1(t)))
            return false;
    const int w1 = sheet.addWeek(QDate(2026, 3, 2), 10);
    if (w1 != 1
        || !enter(sheet, w1,
                  {{10, "Ali", 1000, 20, 0}, {20, "Omar", 5000, 10, 0}, {30, "Sami", 200, 5, 0}}))
        return false;
    const int w2 = sheet.addWeek(QDate(2026, 3, 9), 10);
    return w2 == 2
        && enter(
               sheet, w2,
               {{10, "Ali", 1400, 10, 300}, {20, "Omar", 5300, 10, 200}, {30, "Sami", 200, 5, 0}});
}

QStringList driversOf(const QList<Sheet::Case> &rows)
{
    QStringList out;
    for (const Sheet::Case &c : rows)
        out << QStringLiteral("%1:%2").arg(c.truckNo).arg(c.driver);
    return out;
}

Sheet::Reading reading(double kmBefore, double km, double glnBefore, double gln, double dhs)
{
    Sheet::Reading r;
    r.hasBefore = true;
    r.kmBefore = kmBefore;
    r.km = km;
    r.galonsBefore = glnBefore;
    r.galons = gln;
    r.dhs = dhs;
    return r;
}

} // namespace

void TstVehicleSheet::computation_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("best");
    QTest::addColumn<double>("average");
    QTest::addColumn<QList<double>>("first"); // the seven figures of the first truck
    // Yields 10 and 15: best 15, average 12.5.
    QTest::newRow("price 10") << 10.0 << 15.0 << 12.5
                              << QList<double>{30, 400, -10, 40, 10, -133.3333, -80};
    // At 12 the gallon the same dirhams buy less: 25 and 16.67 gallons;
    // yields 11.43 and 18.
    const double average12 = (400.0 / 35 + 18) / 2;
    QTest::newRow("price 12")
        << 12.0 << 18.0 << average12
        << QList<double>{
               25, 400, -10, 35, 400.0 / 35, (400 / 18.0 - 35) * 12, (400 / average12 - 35) * 12};
}

void TstVehicleSheet::computation()
{
    QFETCH(double, price);
    QFETCH(double, best);
    QFETCH(double, average);
    QFETCH(QList<double>, first);
    const QList<Sheet::Reading> rows = {reading(1000, 1400, 20, 10, 300),
                                        reading(5000, 5300, 10, 10, 200)};
    const Sheet::Computation c = Sheet::compute(rows, price);
    QCOMPARE(c.rows.size(), 2);
    const Sheet::Figures &f = c.rows[0];
    const QList<double> got = {f.bought, f.distance, f.tankChange, f.used,
                               f.yield,  f.vsBest,   f.vsAverage};
    for (int i = 0; i < 7; ++i)
        QVERIFY2(
            std::abs(got[i] - first[i]) < 1e-3,
            qPrintable(
                QStringLiteral("figure %1: %2, expected %3").arg(i).arg(got[i]).arg(first[i])));
    QCOMPARE(qRound(c.best * 1000), qRound(best * 1000));
    QCOMPARE(qRound(c.average * 1000), qRound(average * 1000));
}

void TstVehicleSheet::nothingUsedTakesNoPartInBestAndAverage()
{
    // A truck that used nothing has yield 0 and does not pull the average
    // down; with no positive yield the best stays 0 for every row.
    const Sheet::Computation c =
        Sheet::compute({reading(1000, 1400, 20, 10, 300), reading(200, 200, 5, 5, 0)}, 10);
    QCOMPARE(c.rows[1].yield, 0.0);
    QCOMPARE(c.best, 10.0);
    QCOMPARE(c.average, 10.0);
    QCOMPARE(c.rows[1].vsBest, 0.0);

    const Sheet::Computation none =
        Sheet::compute({reading(200, 200, 5, 5, 0), reading(300, 250, 5, 5, 0)}, 10);
    QCOMPARE(none.best, 0.0);
    QCOMPARE(none.average, 0.0);
    for (const Sheet::Figures &f : none.rows) {
        QCOMPARE(f.vsBest, 0.0);
        QCOMPARE(f.vsAverage, 0.0);
    }
    // A truck without a reading of the week before is not computed.
    Sheet::Reading fresh;
    fresh.km = 900;
    fresh.dhs = 100;
    const Sheet::Computation c2 = Sheet::compute({reading(1000, 1400, 20, 10, 300), fresh}, 10);
    QVERIFY(!c2.rows[1].computed);
    QCOMPARE(c2.average, 10.0);
}

void TstVehicleSheet::weekFigures()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    QVERIFY(twoWeeks(sheet));

    const Sheet::Week w = sheet.week(2);
    QCOMPARE(w.date, QDate(2026, 3, 9));
    QCOMPARE(w.galonPrice, 10.0);
    const QList<Sheet::Reading> rows = sheet.readings(2);
    QCOMPARE(rows.size(), 3);
    const Sheet::Computation c = Sheet::compute(rows, w.galonPrice);
    struct Expected
    {
        int truck;
        double bought, distance, tank, used, yield, best, average;
    };
    const Expected expected[] = {
        {10, 30, 400, -10, 40, 10, (400 / 15.0 - 40) * 10, -80},
        {20, 20, 300, 0, 20, 15, 0, 40},
        {30, 0, 0, 0, 0, 0, 0, 0},
    };
    for (int i = 0; i < 3; ++i) {
        const Expected &e = expected[i];
        const Sheet::Figures &f = c.rows[i];
        QCOMPARE(rows[i].truckNo, e.truck);
        QVERIFY(f.computed);
        QCOMPARE(f.bought, e.bought);
        QCOMPARE(f.distance, e.distance);
        QCOMPARE(f.tankChange, e.tank);
        QCOMPARE(f.used, e.used);
        QCOMPARE(f.yield, e.yield);
        QVERIFY2(std::abs(f.vsBest - e.best) < 1e-9, qPrintable(QString::number(f.vsBest)));
        QVERIFY2(std::abs(f.vsAverage - e.average) < 1e-9,
                 qPrintable(QString::number(f.vsAverage)));
    }
    QCOMPARE(c.best, 15.0);
    QCOMPARE(c.average, 12.5);
    // The first week has no week before it.
    for (const Sheet::Reading &r : sheet.readings(1))
        QVERIFY(!r.hasBefore);
}

void TstVehicleSheet::driversCarriedToTheNextWeek()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    for (const char *t : {"30", "10", "20"})
        QVERIFY(sheet.addTruck(QString::fromLatin1(t)));
    QCOMPARE(sheet.lastWeekId(), 0);
    QCOMPARE(sheet.addWeek(QDate(2026, 3, 2), 10.68), 1);
    // The first week: every truck, no driver, readings 0.
    const QList<Sheet::Case> first = sheet.cases(1);
    QCOMPARE(driversOf(first), (QStringList{"10:", "20:", "30:"}));
    for (const Sheet::Case &c : first)
        QVERIFY(c.km == 0 && c.galons == 0 && c.dhs == 0);
    QVERIFY(enter(sheet, 1, {{10, "Ali", 100, 1, 2}, {20, "O'Neil", 200, 3, 4}}));
    QCOMPARE(sheet.addWeek(QDate(2026, 3, 9), 11.5), 2);
    QCOMPARE(sheet.week(2).galonPrice, 11.5);
    const QList<Sheet::Case> second = sheet.cases(2);
    QCOMPARE(driversOf(second), (QStringList{"10:Ali", "20:O'Neil", "30:"}));
    for (const Sheet::Case &c : second)
        QVERIFY(c.km == 0 && c.galons == 0 && c.dhs == 0);
}

void TstVehicleSheet::newTruckMidway()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    QVERIFY(twoWeeks(sheet));
    QVERIFY(sheet.addTruck(QStringLiteral("15")));
    QCOMPARE(sheet.addWeek(QDate(2026, 3, 16), 10), 3);
    QCOMPARE(driversOf(sheet.cases(3)), (QStringList{"10:Ali", "15:", "20:Omar", "30:Sami"}));
    QVERIFY(enter(sheet, 3,
                  {{10, "Ali", 1700, 10, 300},
                   {15, "New", 800, 10, 200},
                   {20, "Omar", 5500, 10, 100},
                   {30, "Sami", 200, 5, 0}}));
    // Each truck meets its own reading of the week before; the new truck
    // has none and stays out of the best and the average.
    const QList<Sheet::Reading> rows = sheet.readings(3);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1].truckNo, 15);
    QVERIFY(!rows[1].hasBefore);
    QCOMPARE(rows[2].truckNo, 20);
    QCOMPARE(rows[2].kmBefore, 5300.0);
    const Sheet::Computation c = Sheet::compute(rows, 10);
    QVERIFY(!c.rows[1].computed);
    QCOMPARE(c.rows[0].distance, 300.0);
    QCOMPARE(c.rows[2].distance, 200.0);
    QCOMPARE(c.rows[0].yield, 10.0);
    QCOMPARE(c.rows[2].yield, 20.0);
    QCOMPARE(c.best, 20.0);
    QCOMPARE(c.average, 15.0);
}

void TstVehicleSheet::onlyTheLastWeekChanges()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    QVERIFY(twoWeeks(sheet));
    Sheet::Case old = sheet.cases(1).first();
    old.km = 1;
    QVERIFY(!sheet.updateCase(old));
    QCOMPARE(sheet.lastError(), QStringLiteral("Only the last week can be changed."));
    QCOMPARE(sheet.cases(1).first().km, 1000);
    QVERIFY(!sheet.deleteWeek(1));
    QCOMPARE(sheet.weeks().size(), 2);

    Sheet::Case row = sheet.cases(2).first();
    row.driver = QString(Sheet::kDriverLength + 1, u'x');
    QVERIFY(!sheet.updateCase(row));
    QCOMPARE(sheet.cases(2).first().driver, QStringLiteral("Ali"));
}

void TstVehicleSheet::deleteLastWeekReusesItsNumber()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    QVERIFY(twoWeeks(sheet));
    const int lastCase = sheet.cases(2).last().caseNo;
    QCOMPARE(sheet.addWeek(QDate(2026, 3, 16), 10), 3);
    QVERIFY2(sheet.deleteWeek(3), qPrintable(sheet.lastError()));
    QCOMPARE(sheet.lastWeekId(), 2);
    QVERIFY(sheet.cases(3).isEmpty());
    // The week before is the last one again, and may be changed.
    QVERIFY(enter(sheet, 2, {{30, "Sami", 250, 5, 0}}));
    const int again = sheet.addWeek(QDate(2026, 3, 17), 10.5);
    QCOMPARE(again, 3);
    QCOMPARE(sheet.week(3).date, QDate(2026, 3, 17));
    const QList<Sheet::Case> rows = sheet.cases(3);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first().caseNo, lastCase + 1);
    QCOMPARE(driversOf(rows), (QStringList{"10:Ali", "20:Omar", "30:Sami"}));
    // Down to no week at all: the numbers start again at 1.
    QVERIFY(sheet.deleteWeek(3));
    QVERIFY(sheet.deleteWeek(2));
    QVERIFY(sheet.deleteWeek(1));
    QVERIFY(!sheet.deleteWeek(1));
    QCOMPARE(sheet.addWeek(QDate(2026, 4, 1), 10), 1);
    QCOMPARE(sheet.cases(1).first().caseNo, 1);
}

void TstVehicleSheet::trucks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error"); // empty: added
    QTest::newRow("number") << "44"
                            << "";
    QTest::newRow("spaces around") << " 45 "
                                   << "";
    QTest::newRow("zero") << "0"
                          << "Error!";
    QTest::newRow("negative") << "-3"
                              << "Error!";
    QTest::newRow("fraction") << "2.5"
                              << "Error!";
    QTest::newRow("letters") << "7a"
                             << "Error!";
    QTest::newRow("empty") << ""
                           << "Error!";
    QTest::newRow("quote") << "1'; DELETE FROM \"Trucks\"; --"
                           << "Error!";
    QTest::newRow("already there") << "10"
                                   << "Already there";
}

void TstVehicleSheet::trucks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    QVERIFY(sheet.addTruck(QStringLiteral("10")));
    QCOMPARE(sheet.addTruck(typed), error.isEmpty());
    QCOMPARE(sheet.lastError(), error);
    QCOMPARE(sheet.trucks().size(), error.isEmpty() ? 2 : 1);
}

void TstVehicleSheet::usedTruckIsKept()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());
    QVERIFY(twoWeeks(sheet));
    QVERIFY(!sheet.deleteTruck(20));
    QCOMPARE(sheet.lastError(), QStringLiteral("Error!, Truck:20 exists in week: 1"));
    QVERIFY(!sheet.deleteTruck(0));
    QCOMPARE(sheet.lastError(), QStringLiteral("Error! I can not delete :"));
    QCOMPARE(sheet.trucks(), (QList<int>{10, 20, 30}));
    // A truck no week uses goes.
    QVERIFY(sheet.addTruck(QStringLiteral("50")));
    QVERIFY2(sheet.deleteTruck(50), qPrintable(sheet.lastError()));
    QCOMPARE(sheet.trucks(), (QList<int>{10, 20, 30}));
}

void TstVehicleSheet::driversOverAllWeeks()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Sheet sheet(year.data());

    // With one week only every driver is listed with nothing.
    QVERIFY(sheet.addTruck(QStringLiteral("10")));
    QCOMPARE(sheet.addWeek(QDate(2026, 3, 2), 10), 1);
    QVERIFY(enter(sheet, 1, {{10, "Ali", 1000, 20, 0}}));
    bool ok = false;
    QList<Sheet::DriverTotal> one = sheet.summarize(&ok);
    QVERIFY2(ok, qPrintable(sheet.lastError()));
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].driver, QStringLiteral("Ali"));
    QCOMPARE(one[0].km, 0);
    QCOMPARE(one[0].rate, 0.0);
    QVERIFY(sheet.deleteWeek(1));
    QVERIFY(sheet.deleteTruck(10));

    QVERIFY(twoWeeks(sheet));
    // Week 3 at 12 the gallon; truck 30 gets a driver with a quote in his
    // name, truck 40 joins without a driver.
    QVERIFY(sheet.addTruck(QStringLiteral("40")));
    QCOMPARE(sheet.addWeek(QDate(2026, 3, 16), 12), 3);
    QVERIFY(enter(sheet, 3,
                  {{10, "Ali", 1700, 10, 360},   // 300 km, 30 gln
                   {20, "Omar", 5500, 5, 120},   // 200 km, 10 + 5 = 15 gln
                   {30, "O'Brien", 500, 5, 240}, // 300 km, 20 gln
                   {40, "", 100, 5, 60}}));      // no week before
    const QList<Sheet::DriverTotal> all = sheet.summarize(&ok);
    QVERIFY2(ok, qPrintable(sheet.lastError()));
    QStringList got;
    for (const Sheet::DriverTotal &t : all)
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(t.driver)
                   .arg(t.km)
                   .arg(t.gln)
                   .arg(t.rate, 0, 'f', 2);
    // Ali: 400 + 300 km on 40 + 30 gln; Omar: 300 + 200 km on 20 + 15 gln;
    // Sami drove truck 30 in week 2 only (standing).
    QCOMPARE(got,
             (QStringList{"O'Brien 300 20 15.00", "Omar 500 35 14.29", "Ali 700 70 10.00",
                          "- 0 0 0.00", "Sami 0 0 0.00"}));
    // Kept for the connection: read again in the same order.
    const QList<Sheet::DriverTotal> kept = sheet.drivers(&ok);
    QVERIFY(ok);
    QCOMPARE(kept.size(), all.size());
    QCOMPARE(kept[0].driver, QStringLiteral("O'Brien"));
    // The names stored in the weeks are left as they were.
    QCOMPARE(sheet.cases(3).last().driver, QString());
}

QTEST_GUILESS_MAIN(TstVehicleSheet)
#include "tst_vehiclesheet.moc"
