#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The journal a soak worker keeps of its work: before each unit of work a
// line "try KEY VALUE", after its commit returned "ok KEY VALUE" (written
// and synced only then). KEY names one thing in the database
// ("line:SaleOne:17", "year:QarvelDATA2101"...), VALUE the state the unit
// gives it ("-" when the unit removes it). A unit that makes a new row
// whose key the worker learns only from the commit writes "try new:TABLE".
//
// After a kill every key must hold its last acknowledged value, or the
// value of the one unit that was under way (tried, never acknowledged).
// A row no acknowledgement names may only come from such a unit. Every
// line ends in a mark; a line a kill cut short lacks it and says nothing.
namespace SoakJournal {

// Writes the journal of a worker: one line per call, synced to the disk
// before the call returns.
class Writer
{
public:
    explicit Writer(const QString &path);
    ~Writer();
    bool ok() const { return m_fd >= 0; }
    void put(const QString &line);
    void tryUnit(const QString &key, const QString &value);
    void done(const QString &key, const QString &value);
    void failed(const QString &what);

private:
    int m_fd = -1;
};

struct Expectation
{
    QString confirmed = QStringLiteral("-"); // the last acknowledged value
    bool pending = false;                    // a unit was under way at the kill
    QString pendingValue;
};

struct State
{
    QHash<QString, Expectation> keys;
    // Rows of a table that units cut off may have made: "new:TABLE" tries
    // that were never acknowledged.
    QHash<QString, int> unacknowledgedNew;
    int acknowledged = 0;
    int tried = 0;
    QStringList workerFailures; // "fail ..." lines
    QStringList malformed;
    int torn = 0; // lines a kill cut short (never acknowledgements)
    // The key of the unit the last kill cut off (empty: it came between units).
    QString underWay;
};

// Reads a journal (all rounds of one data folder).
State read(const QString &path);

// Whether a stored value meets the expectation: numbers in values are
// compared with a small tolerance, "*" as pending value takes anything.
bool matches(const Expectation &e, const QString &actual);
bool sameValue(const QString &a, const QString &b);

} // namespace SoakJournal
