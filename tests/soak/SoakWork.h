#pragma once

#include "core/data/DbEngine.h"

#include <QString>
#include <QStringList>

class TDataFormSQL;

// What the soak's worker and driver share: the workloads, where each keeps
// its databases, and the fixtures the driver prepares once per data folder.
namespace SoakWork {

// scan: the till's scan path; docedit: document lines and headers;
// import: all.txt item imports; createyear: new year databases from the
// template; upgrade: older-schema years brought to the current schema;
// newyear: the next year built from the closing figures; scan-pg: the scan
// path on the PostgreSQL server of the tests.
QStringList allWorkloads();
bool isPostgres(const QString &workload);

constexpr int kYear = 2026;
// Items of the shop fixture: codes "S0001".. with their rates.
constexpr int kItems = 60;
QString itemCode(int i);
double itemRate(int i);

// The connection of the workload's main year database (server from the
// environment of the tests for scan-pg).
ConnectionParams mainParams(const QString &workload, const QString &dataDir,
                            const QString &pgDatabase = {});
QString mainDatabase();

// The shop fixture: the template year with an item kind, the items, a
// supplier and a few documents of every trading kind.
bool prepareShop(TDataFormSQL &data, QString *error);

// An older-schema year with a few sales, as upgrade fixture.
constexpr int kFixtureSales = 3;
constexpr int kFixtureLinesPerSale = 2;
bool fillOldYear(TDataFormSQL &data, QString *error);

} // namespace SoakWork
