#pragma once

#include <QString>
#include <QStringList>

class TDataFormSQL;

// The in-place upgrade of an older year database (DataMaintain). The
// database carries its schema version in table SchemaVersion. The upgrade
// runs the steps of every version above the stored one (upgradeToV2, ...),
// recording each version once its steps are done, and then a maintenance
// pass that checks the current structure again. Each step runs in its own
// transaction, checks what is already there (so it can run any number of
// times) and reports its failure instead of hiding it.
namespace SchemaUpgrade {

struct Result
{
    bool ok = true;
    int fromVersion = 0;
    int toVersion = 0;
    QStringList done; // steps that changed something
    QString error;    // first failure, when !ok
};

int storedVersion(TDataFormSQL &data);
// The start-up probe: the database lacks the upgrade tables.
bool needsUpgrade(TDataFormSQL &data);
Result DataMaintain(TDataFormSQL &data);

// Creates the current schema in an empty database (the template).
bool createSchema(TDataFormSQL &data, QString *error = nullptr);
// Creates the schema of an older version, as its databases have it
// (upgrade fixtures): the tables of Schema::tablesAt(version) and, from the
// version that has it, the stored version number.
bool createSchemaAt(TDataFormSQL &data, int version, QString *error = nullptr);
// Creates the base schema of old year databases (upgrade fixtures).
bool createBaseSchema(TDataFormSQL &data, QString *error = nullptr);

// The target version of the last upgrade step.
int lastStepVersion();

// A text describing tables, columns, keys and indexes, for comparing two
// databases (tests, qarvel-admin).
QStringList describe(TDataFormSQL &data);

} // namespace SchemaUpgrade
