// The crash soak: starts a worker (soak_worker) on a workload, kills it with
// SIGKILL at a random moment, and checks what the kill left: the database
// opens as the program opens it, the engine finds it sound, every
// document's stored total equals its lines, no line is without its
// document, and everything the worker acknowledged is stored (see
// SoakJournal.h). Prints one line per kill and a report; exits with 1 when
// any check failed.
//
//   soak_crash [--kills N] [--seed S] [--workloads a,b,...] [--keep-dir]
//              [--dir PATH] [--worker PATH] [--min-wait MS] [--max-wait MS]
//   soak_crash --fault FAULT ...
//
// With --fault the worker damages the database now and then as a faulty
// program would (lose-line: an acknowledged line removed; break-total: a
// sale's total changed; orphan-line: a line without its sale; half-year: a
// year file left half made), and the soak succeeds only when its checks
// catch it: the test of the soak itself.

#include "SoakJournal.h"
#include "SoakWork.h"

#include "core/accounts/Money.h"
#include "core/data/OptionsStore.h"
#include "core/data/SchemaDef.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/StartupOpen.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearCheck.h"
#include "core/data/YearDatabases.h"
#include "core/documents/DocumentKinds.h"
#include "core/documents/Documents.h"
#include "core/shell/Clock.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// Quotes a table or column name for the SQL built with arg() below.
QString q(const QString &name)
{
    return SqlDialect::quote(name);
}

// Failures of one check, by kind.
struct Checks
{
    // Counts every expectation, whether it passed or failed.
    int run = 0;
    // The number of failures per kind. The report adds these up across kills, and fault mode looks
    // up one kind here.
    QMap<QString, int> failedByKind;
    // One text per failure, prefixed with its kind.
    QStringList messages;

    // The kind names the check, and why is kept only when ok is false.
    void expect(const QString &kind, bool ok, const QString &why = {})
    {
        ++run;
        if (ok)
            return;
        failedByKind[kind] += 1;
        messages << kind + QStringLiteral(": ") + why;
    }
};

// The state of one workload across kills: its folder, its journal, and its server database, if
// any.
struct Folder
{
    QString workload;
    // The folder is made lazily by Soak::prepare on the workload's first kill.
    QString dir; // ends in '/'
    QString journal;
    // Empty except for "-pg" workloads; its name is built in main from the pid and the seed.
    QString pgDatabase;
    // Set once the fixture is in place, so later kills reuse the same folder and journal.
    bool prepared = false;
    // Rows the fixture made before any worker ran: IDs up to these.
    QHash<QString, int> baseRows;
    // Counted by main but never read.
    quint32 runs = 0;
};

// Each kind's line table, plus its out-line table where it has one, so one kind can add two names.
QStringList lineTables()
{
    QStringList out;
    for (int k = 0; k < DocumentKinds::kCount; ++k) {
        out << DocumentKinds::get(k).lineTable;
        if (!DocumentKinds::get(k).outLineTable.isEmpty())
            out << DocumentKinds::get(k).outLineTable;
    }
    return out;
}

QStringList headerTables()
{
    QStringList out;
    for (int k = 0; k < DocumentKinds::kCount; ++k)
        out << DocumentKinds::get(k).headerTable;
    return out;
}

// The header table of a line or out-line table, or empty when no kind owns it.
QString headerOf(const QString &lineTable)
{
    for (int k = 0; k < DocumentKinds::kCount; ++k) {
        const DocumentKind &kind = DocumentKinds::get(k);
        if (kind.lineTable == lineTable || kind.outLineTable == lineTable)
            return kind.headerTable;
    }
    return {};
}

// Only the folder and the name are set; everything else keeps its default, which these callers use
// for SQLite files.
ConnectionParams folderParams(const QString &dir, const QString &name)
{
    ConnectionParams p;
    p.dataDir = dir;
    p.database = name;
    return p;
}

// -- checks on one open year database

// Every stored total equals its lines, as the documents compute it; no
// line lacks its document.
void checkDocuments(TDataFormSQL &data, Checks &c, const QString &where)
{
    // The money precision sets both the rounding of the recomputed total and the allowed gap.
    const int decimals = Money::decimals();
    for (int k = 0; k < DocumentKinds::kCount; ++k) {
        const DocumentKind &kind = DocumentKinds::get(k);
        bool ok = false;
        // Line amounts grouped by document: InvID maps to its Amount1 values.
        QHash<int, QList<double>> amounts;
        QSqlQuery l = data.exec(
            QStringLiteral(R"(SELECT "InvID", "Amount1" FROM %1)").arg(q(kind.lineTable)), {}, &ok);
        // A failed query is recorded, and the loop still goes on to the header query.
        c.expect(QStringLiteral("query"), ok, where + u' ' + data.lastErrorText());
        while (l.next())
            amounts[l.value(0).toInt()] << l.value(1).toDouble();
        // Read after the lines: one result set at a time on the connection.
        QSqlQuery h =
            data.exec(QStringLiteral(R"(SELECT "InvID", "Discount", "TotalAmount" FROM %1)")
                          .arg(q(kind.headerTable)),
                      {}, &ok);
        c.expect(QStringLiteral("query"), ok, where + u' ' + data.lastErrorText());
        int wrong = 0;
        QString first;
        while (h.next()) {
            const int inv = h.value(0).toInt();
            const QList<double> lines = amounts.value(inv);
            // A document that never had a line may not have a total yet.
            if (h.value(2).isNull() && lines.isEmpty())
                continue;
            // Recomputes the total the way the documents module does: from the line amounts, the
            // header discount and the money decimals.
            const double want = Documents::documentTotal(lines, h.value(1).toDouble(), decimals);
            const double got = h.value(2).toDouble();
            // The gap allowed is half a unit of the last decimal. With 2 decimals that is 0.005,
            // so a gap of 0.004 passes and 0.01 fails. A NULL total on a document with lines
            // always fails.
            if (h.value(2).isNull() || std::abs(want - got) > 0.5 / std::pow(10.0, decimals)) {
                // Every wrong document is counted, but only the first is described.
                if (!wrong++)
                    first = QStringLiteral("%1 %2: stored %3, lines make %4")
                                .arg(kind.headerTable)
                                .arg(inv)
                                .arg(h.value(2).isNull() ? QStringLiteral("NULL")
                                                         : QString::number(got, 'f', 4))
                                .arg(want, 0, 'f', 4);
            }
        }
        c.expect(QStringLiteral("total"), wrong == 0,
                 QStringLiteral("%1: %2 wrong totals, first %3").arg(where).arg(wrong).arg(first));
    }
    for (const QString &table : lineTables()) {
        // Counts the lines whose InvID has no row in the owning header table.
        const QVariant orphans =
            data.scalar(QStringLiteral(R"(SELECT count(*) FROM %1 l WHERE NOT EXISTS )"
                                       R"((SELECT 1 FROM %2 h WHERE h."InvID" = l."InvID"))")
                            .arg(q(table), q(headerOf(table))));
        // An invalid scalar, meaning the query failed, counts as a failure here as well.
        c.expect(QStringLiteral("orphan line"), orphans.isValid() && orphans.toInt() == 0,
                 QStringLiteral("%1: %2 lines of %3 without their document")
                     .arg(where)
                     .arg(orphans.toInt())
                     .arg(table));
    }
}

void checkSound(TDataFormSQL &data, Checks &c, const QString &where)
{
    // The full-depth integrity problems of the open year; an empty list means sound.
    const QStringList problems =
        YearCheck::problems(data.database(), data.engine(), YearCheck::Depth::Full);
    c.expect(QStringLiteral("integrity"), problems.isEmpty(),
             where + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
    c.expect(QStringLiteral("upgrade needed"), !SchemaUpgrade::needsUpgrade(data), where);
}

// The value a journal key has in the database open on data.
QString actualValue(TDataFormSQL &data, const QString &key)
{
    // The key format sets the table and the ID: "line:TABLE:ID", "head:TABLE:InvID" or
    // "import:PREFIX". Anything else yields "?", which never matches.
    const QString kind = key.section(u':', 0, 0);
    if (kind == u"line") {
        // For example, "line:SaleOne:17" reads row 17 of SaleOne.
        QSqlQuery r = data.exec(
            QStringLiteral(R"(SELECT "InvID","ItemID","Quantity","Rate1" FROM %1 WHERE "ID"=?)")
                .arg(q(key.section(u':', 1, 1))),
            {key.section(u':', 2, 2).toInt()});
        if (!r.next())
            return QStringLiteral("-");
        // The value is "InvID,ItemID,Quantity,Rate1", with numbers to 12 significant digits, for
        // example "3,5,2,1.5". It is compared field by field with sameValue's tolerance.
        return QStringLiteral("%1,%2,%3,%4")
            .arg(r.value(0).toInt())
            .arg(r.value(1).toInt())
            .arg(QString::number(r.value(2).toDouble(), 'g', 12),
                 QString::number(r.value(3).toDouble(), 'g', 12));
    }
    if (kind == u"head") {
        QSqlQuery r = data.exec(QStringLiteral(R"(SELECT "Discount" FROM %1 WHERE "InvID"=?)")
                                    .arg(q(key.section(u':', 1, 1))),
                                {key.section(u':', 2, 2).toInt()});
        if (!r.next())
            return QStringLiteral("-");
        return QString::number(r.value(0).toDouble(), 'g', 12);
    }
    if (kind == u"import") {
        // The count of items whose code starts with PREFIX followed by "-". Zero becomes "-", the
        // journal's word for absent.
        const int n =
            data.scalar(QStringLiteral(R"(SELECT count(*) FROM "CodeTb" WHERE "ItemCode" LIKE ?)"),
                        {key.section(u':', 1) + QStringLiteral("-%")})
                .toInt();
        return n ? QString::number(n) : QStringLiteral("-");
    }
    return QStringLiteral("?");
}

// Acknowledged work is stored, cut-off work is whole or absent, and no row
// comes from nowhere.
void checkJournal(TDataFormSQL *data, const Folder &f, const SoakJournal::State &s, Checks &c,
                  const std::function<QString(const QString &)> &valueOf)
{
    // Malformed journal lines and the worker's own "fail" lines are one check each.
    c.expect(QStringLiteral("journal"), s.malformed.isEmpty(), s.malformed.join(u'|'));
    c.expect(QStringLiteral("worker error"), s.workerFailures.isEmpty(),
             s.workerFailures.join(u'|'));
    int lost = 0, wrong = 0;
    QString first;
    // Row IDs named by any journal key, per table. The count of unacknowledged rows below skips
    // these.
    QHash<QString, QSet<int>> named; // rows the journal names, per table
    for (auto it = s.keys.cbegin(); it != s.keys.cend(); ++it) {
        // valueOf gives each caller's view of a key: a row read, a year's state, or an upgrade
        // version.
        const QString actual = valueOf(it.key());
        const bool row = it.key().startsWith(u"line:") || it.key().startsWith(u"head:");
        const SoakJournal::Expectation &e = it.value();
        // True when the last acknowledged value, or the value under way, is a removal.
        const bool mayBeGone = e.confirmed == u"-" || (e.pending && e.pendingValue == u"-");
        // A removed row's key now sees a different row under the same ID. For example, a key
        // confirmed as "-" that reads "5,1,2,3" is skipped and left out of named, so the new row
        // is judged as unacknowledged instead.
        if (row && actual != u"-" && !SoakJournal::matches(e, actual) && mayBeGone) {
            // The row was removed and its number came free: the engine gives
            // the highest number again to the next row, here one that no
            // acknowledgement names. It is counted with those below.
            continue;
        }
        if (row)
            named[it.key().section(u':', 1, 1)] << it.key().section(u':', 2, 2).toInt();
        if (SoakJournal::matches(e, actual))
            continue;
        (actual == u"-" ? lost : wrong) += 1;
        // Only the first mismatch is described, and it appears in both messages.
        if (first.isEmpty())
            first = QStringLiteral("%1 stored %2, acknowledged %3%4")
                        .arg(it.key(), actual, it.value().confirmed,
                             it.value().pending
                                 ? QStringLiteral(" (or %1 under way)").arg(it.value().pendingValue)
                                 : QString());
    }
    c.expect(QStringLiteral("acknowledged lost"), lost == 0,
             QStringLiteral("%1 keys: %2").arg(lost).arg(first));
    c.expect(QStringLiteral("acknowledged changed"), wrong == 0,
             QStringLiteral("%1 keys: %2").arg(wrong).arg(first));
    // The year and upgrade checks pass no database: they have no row tables to scan.
    if (!data)
        return;
    // Rows no acknowledgement names: at most one per cut-off unit.
    QStringList tables = lineTables();
    // Only docedit makes headers, so only then are header tables scanned for new rows.
    if (f.workload == u"docedit")
        tables << headerTables();
    for (const QString &table : tables) {
        // Header tables are keyed by InvID and line tables by ID. Rows at or below the fixture's
        // highest ID were there before any worker ran. A table missing from baseRows gives 0, so
        // all its rows count.
        QSqlQuery r = data->exec(QStringLiteral(R"(SELECT %1 FROM %2 WHERE %1 > ?)")
                                     .arg(q(headerTables().contains(table) ? QStringLiteral("InvID")
                                                                           : QStringLiteral("ID")),
                                          q(table)),
                                 {f.baseRows.value(table)});
        int extra = 0;
        while (r.next())
            if (!named.value(table).contains(r.value(0).toInt()))
                ++extra;
        // Each "new:TABLE" try that was never acknowledged may have left one row.
        const int allowed = s.unacknowledgedNew.value(table);
        c.expect(QStringLiteral("unacknowledged rows"), extra <= allowed,
                 QStringLiteral("%1: %2 rows no acknowledgement names, %3 units were cut off")
                     .arg(table)
                     .arg(extra)
                     .arg(allowed));
    }
}

// -- the soak

class Soak
{
public:
    QString workerPath;
    // The root of all workload folders: the temporary folder, or --dir.
    QString base;
    // Seeded once in main, so the same seed repeats the waits and the worker seeds.
    QRandomGenerator rng;
    // Totals over all kills; only run and failedByKind are filled in.
    Checks checks;
    QMap<QString, int> killsByWorkload;
    // Each kill whose journal shows a unit under way counts here.
    QMap<QString, int> cutOff; // kills that cut a unit off, per workload
    QMap<QString, Folder> folders;
    // Schema description of a newly made year. It is built once and compared with every upgraded
    // fixture.
    QString freshDescription;

    bool prepare(Folder &f, QString *error);
    void check(Folder &f, Checks &c);
    void checkShop(Folder &f, Checks &c);
    void checkYears(Folder &f, Checks &c);
    void checkUpgrades(Folder &f, Checks &c);
    void dropServerDatabases();

    // The upper bound, in milliseconds, of the random wait before a kill, when --max-wait is not
    // given.
    static int waitFor(const QString &workload)
    {
        // The year-building, upgrade and server workloads get 2500 ms; the others get 1500 ms.
        if (workload == u"newyear" || workload == u"upgrade" || workload == u"createyear"
            || SoakWork::isPostgres(workload))
            return 2500;
        return 1500;
    }
};

// Runs once per folder. For the shop workloads it creates the main year, fills the shop fixture
// and records the highest IDs. For createyear and upgrade it only makes the folder.
bool Soak::prepare(Folder &f, QString *error)
{
    if (f.prepared)
        return true;
    QDir().mkpath(f.dir);
    const QString w = f.workload;
    if (w == u"scan" || w == u"docedit" || w == u"import" || w == u"newyear" || w == u"scan-pg") {
        ConnectionParams p = SoakWork::mainParams(w, f.dir, f.pgDatabase);
        if (!YearDatabases::create(p, error))
            return false;
        TDataFormSQL data;
        if (!data.OpenDB(p)) {
            *error = data.lastErrorText();
            return false;
        }
        if (!SoakWork::prepareShop(data, error))
            return false;
        // The fixture's highest line and header IDs; checkJournal treats rows above them as made
        // by workers.
        for (const QString &t : lineTables())
            f.baseRows[t] =
                data.scalar(QStringLiteral(R"(SELECT max("ID") FROM %1)").arg(q(t))).toInt();
        for (const QString &t : headerTables())
            f.baseRows[t] =
                data.scalar(QStringLiteral(R"(SELECT max("InvID") FROM %1)").arg(q(t))).toInt();
        data.CloseDB();
    }
    f.prepared = true;
    return true;
}

void Soak::checkShop(Folder &f, Checks &c)
{
    TDataFormSQL data;
    const ConnectionParams p = SoakWork::mainParams(f.workload, f.dir, f.pgDatabase);
    bool opened = false;
    // SQLite opens the way the program starts. The server is opened directly with verification on.
    if (p.engine == DbEngine::SQLite) {
        // As the program starts: the settings of the folder (none: the
        // embedded defaults), this year's database, refused when damaged.
        Clock::setNow(QDateTime(QDate(SoakWork::kYear, 11, 20), QTime(12, 0)));
        StartupOpen start;
        // One attempt with no pause, so a damaged file fails at once instead of being retried.
        start.attempts = 1;
        start.pauseMs = 0;
        const StartupOpen::Result r = start.run(data, f.dir);
        // Passes only when start-up succeeded, made no first year, and opened exactly the main
        // database.
        opened = r.ok && !r.createdFirstYear && r.database == p.database;
        c.expect(QStringLiteral("open"), opened,
                 QStringLiteral("%1: %2 %3").arg(f.workload, r.database, r.message));
    } else {
        ConnectionParams verified = p;
        verified.verifyOnOpen = true;
        opened = data.OpenDB(verified);
        c.expect(QStringLiteral("open"), opened, f.workload + u' ' + data.lastErrorText());
    }
    if (!opened)
        return;
    checkSound(data, c, f.workload);
    checkDocuments(data, c, f.workload);
    const SoakJournal::State s = SoakJournal::read(f.journal);
    // The journal keys of newyear name year databases, not rows, so the year check reads them
    // instead.
    if (f.workload == u"newyear") {
        data.CloseDB();
        checkYears(f, c);
        return;
    }
    checkJournal(&data, f, s, c, [&data](const QString &key) { return actualValue(data, key); });
    data.CloseDB();
}

// The years of a folder: every listed year opens and is sound; the journal's
// years are there or not as acknowledged; start-up opens the newest one.
void Soak::checkYears(Folder &f, Checks &c)
{
    // With an empty database name, the listing covers every database in the folder.
    const ConnectionParams server = folderParams(f.dir, {});
    bool listed = false;
    QString error;
    const QStringList names = YearDatabases::listDatabases(server, &listed, &error);
    c.expect(QStringLiteral("list"), listed, error);
    QHash<QString, QString> state;
    for (const QString &name : names) {
        QString prefix;
        int year = 0;
        if (!YearDatabases::parseName(name, &prefix, &year) || year == 0)
            continue; // no year: the new-year build's temporary copy
        TDataFormSQL data;
        ConnectionParams p = folderParams(f.dir, name);
        p.verifyOnOpen = true;
        QStringList problems;
        // A year that will not open records the engine's error as its problem.
        if (!data.OpenDB(p)) {
            problems << data.lastErrorText();
        } else {
            problems << YearCheck::problems(data.database(), DbEngine::SQLite,
                                            YearCheck::Depth::Full);
            if (SchemaUpgrade::needsUpgrade(data))
                problems << QStringLiteral("needs an upgrade");
            // Only newyear's built year, kYear + 1, must have empty movement tables, an OFGood
            // option and FGood rows.
            if (year == SoakWork::kYear + 1 && f.workload == u"newyear") {
                // The built year is complete: its movements are gone, its
                // opening figures are there.
                for (const QString &t : NewYearBuild::movementTables())
                    if (data.TableExists(t)
                        && data.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(q(t))).toInt())
                        problems << QStringLiteral("movements left in ") + t;
                OptionsStore store(data);
                if (store.load(QString::fromLatin1(OptKey::OFGood), QStringLiteral("missing"))
                    == u"missing")
                    problems << QStringLiteral("no opening stock total");
                if (data.scalar(QStringLiteral(R"(SELECT count(*) FROM "FGood")")).toInt() == 0)
                    problems << QStringLiteral("no opening stock");
            }
            data.CloseDB();
        }
        // Drops empty entries, so an empty error text alone does not fail the year.
        problems.removeAll(QString());
        c.expect(QStringLiteral("year"), problems.isEmpty(),
                 name + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
        // The year key's value in the journal: "ok" or "damaged" per database name.
        state[name] = problems.isEmpty() ? QStringLiteral("ok") : QStringLiteral("damaged");
    }
    // No leftover makes a year of its own.
    for (const QString &name : names)
        c.expect(QStringLiteral("leftover listed"),
                 !name.endsWith(QStringLiteral(".part"), Qt::CaseInsensitive), name);

    const SoakJournal::State s = SoakJournal::read(f.journal);
    // A key "year:NAME" looks up NAME; a database that is not listed reads as "-".
    checkJournal(nullptr, f, s, c, [&state](const QString &key) {
        return state.value(key.section(u':', 1), QStringLiteral("-"));
    });

    // The program starts on the newest year.
    const QList<int> years = YearDatabases::years(names, QStringLiteral("DATA"));
    if (!years.isEmpty()) {
        // The clock is set inside the last listed year, so start-up should choose it rather than
        // create a first year.
        Clock::setNow(QDateTime(QDate(years.last(), 6, 1), QTime(12, 0)));
        TDataFormSQL data;
        StartupOpen start;
        start.attempts = 1;
        start.pauseMs = 0;
        const StartupOpen::Result r = start.run(data, f.dir);
        c.expect(QStringLiteral("open"), r.ok && !r.createdFirstYear,
                 QStringLiteral("%1 %2").arg(r.database, r.message));
        data.CloseDB();
    }
}

// Every upgrade fixture, cut off or not, opens and is brought to the current
// schema by the upgrade the program runs, with its data.
void Soak::checkUpgrades(Folder &f, Checks &c)
{
    // Built on the first call only. If creation or opening fails, it stays empty and is tried
    // again on the next call.
    if (freshDescription.isEmpty()) {
        const QString dir = base + QStringLiteral("/fresh/");
        ConnectionParams p =
            folderParams(dir, YearDatabases::databaseName(QStringLiteral("FRESH"), 2026));
        QDir().mkpath(dir);
        QString error;
        TDataFormSQL data;
        if (YearDatabases::create(p, &error) && data.OpenDB(p))
            freshDescription = SchemaUpgrade::describe(data).join(u'\n');
    }
    QHash<QString, QString> state;
    for (const QFileInfo &fi :
         QDir(f.dir).entryInfoList({QStringLiteral("QarvelU*2026.sqlite")}, QDir::Files)) {
        const QString name = fi.completeBaseName();
        QString prefix;
        // Skips names that fail to parse, or whose prefix past its first character is not a
        // nonzero number.
        if (!YearDatabases::parseName(name, &prefix, nullptr) || prefix.mid(1).toInt() == 0)
            continue;
        // "fixture:NAME" records that the file exists. The journal lambda below relies on it.
        state[QStringLiteral("fixture:") + name] = QStringLiteral("ok");
        TDataFormSQL data;
        ConnectionParams p = folderParams(f.dir, name);
        p.verifyOnOpen = true;
        if (!data.OpenDB(p)) {
            c.expect(QStringLiteral("open"), false, name + u' ' + data.lastErrorText());
            continue;
        }
        c.expect(QStringLiteral("open"), true);
        const QStringList problems =
            YearCheck::problems(data.database(), DbEngine::SQLite, YearCheck::Depth::Quick);
        c.expect(QStringLiteral("integrity"), problems.isEmpty(),
                 name + u' ' + problems.join(u';'));
        const int version = SchemaUpgrade::storedVersion(data);
        // The stored schema version before this check upgrades the file; the journal's "upgrade:"
        // keys compare against it.
        state[QStringLiteral("upgrade:") + name] = QString::number(version);
        // What the program does at start: the upgrade, again if cut off.
        const SchemaUpgrade::Result r = SchemaUpgrade::DataMaintain(data);
        c.expect(QStringLiteral("upgrade"), r.ok, name + u' ' + r.error);
        // The upgraded schema must describe exactly like that of a newly made year.
        c.expect(QStringLiteral("upgrade"),
                 SchemaUpgrade::describe(data).join(u'\n') == freshDescription,
                 name + QStringLiteral(": the upgraded schema differs from a new year's"));
        checkSound(data, c, name);
        // The fixture's rows survive: kFixtureSales sales and kFixtureSales × kFixtureLinesPerSale
        // lines, that is 3 and 6.
        c.expect(QStringLiteral("upgrade data"),
                 data.scalar(QStringLiteral(R"(SELECT count(*) FROM "Sales")")).toInt()
                         == SoakWork::kFixtureSales
                     && data.scalar(QStringLiteral(R"(SELECT count(*) FROM "SaleOne")")).toInt()
                         == SoakWork::kFixtureSales * SoakWork::kFixtureLinesPerSale,
                 name + QStringLiteral(": rows lost"));
        checkDocuments(data, c, name);
        data.CloseDB();
    }
    const SoakJournal::State s = SoakJournal::read(f.journal);
    checkJournal(nullptr, f, s, c, [&state, &s](const QString &key) {
        // The upgrade of a fixture removed since is no longer there to see.
        if (key.startsWith(u"upgrade:")
            && !state.contains(QStringLiteral("fixture:") + key.section(u':', 1)))
            return s.keys.value(key).confirmed;
        return state.value(key, QStringLiteral("-"));
    });
}

// createyear and upgrade are checked only through their year files; every other workload goes
// through the shop check.
void Soak::check(Folder &f, Checks &c)
{
    if (f.workload == u"createyear")
        checkYears(f, c);
    else if (f.workload == u"upgrade")
        checkUpgrades(f, c);
    else
        checkShop(f, c);
}

// Called on each exit path after preparation, so no server database outlives the run.
void Soak::dropServerDatabases()
{
    for (const Folder &f : std::as_const(folders))
        if (!f.pgDatabase.isEmpty())
            YearDatabases::drop(SoakWork::mainParams(f.workload, f.dir, f.pgDatabase));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Takes a flag and its value out of args, so that whatever is left over is unknown. A missing
    // flag, or one with no value after it, yields the fallback.
    auto take = [&args](const QString &name, const QString &fallback = {}) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size())
            return fallback;
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    const int kills = take(QStringLiteral("--kills"), QStringLiteral("12")).toInt();
    const QString seedText = take(QStringLiteral("--seed"));
    const quint32 seed =
        seedText.isEmpty() ? QRandomGenerator::global()->generate() % 1000000u : seedText.toUInt();
    QString workloadText = take(QStringLiteral("--workloads"));
    const QString dirArg = take(QStringLiteral("--dir"));
    QString workerPath =
        take(QStringLiteral("--worker"),
             QCoreApplication::applicationDirPath() + QStringLiteral("/soak_worker"));
    const int maxWait = take(QStringLiteral("--max-wait"), QStringLiteral("0")).toInt();
    const int minWait = take(QStringLiteral("--min-wait"), QStringLiteral("0")).toInt();
    const QString fault = take(QStringLiteral("--fault"));
    // Each fault maps to the check kind that must fail for the fault to count as caught.
    const QHash<QString, QString> faultKinds{
        {QStringLiteral("lose-line"), QStringLiteral("acknowledged lost")},
        {QStringLiteral("break-total"), QStringLiteral("total")},
        {QStringLiteral("orphan-line"), QStringLiteral("orphan line")},
        {QStringLiteral("half-year"), QStringLiteral("year")}};
    if (!fault.isEmpty() && !faultKinds.contains(fault)) {
        std::fprintf(stderr, "soak_crash: unknown fault %s\n", qPrintable(fault));
        return 2;
    }
    // Anything still in args after this is an unknown argument and leads to the usage message.
    const bool keep = args.removeAll(QStringLiteral("--keep-dir")) > 0;
    if (!args.isEmpty() || kills <= 0) {
        std::fprintf(stderr,
                     "usage: soak_crash [--kills N] [--seed S] [--workloads a,b,...] [--keep-dir] "
                     "[--dir PATH] [--worker PATH] [--min-wait MS] [--max-wait MS]\n");
        return 2;
    }
    // Server workloads run only when this variable is set.
    const bool pg = !qEnvironmentVariableIsEmpty("QARVEL_TEST_PG_HOST");
    QStringList workloads;
    if (workloadText.isEmpty()) {
        for (const QString &w : SoakWork::allWorkloads())
            if (pg || !SoakWork::isPostgres(w))
                workloads << w;
    } else {
        workloads = workloadText.split(u',', Qt::SkipEmptyParts);
    }
    for (const QString &w : workloads) {
        if (!SoakWork::allWorkloads().contains(w)) {
            std::fprintf(stderr, "soak_crash: unknown workload %s\n", qPrintable(w));
            return 2;
        }
        if (SoakWork::isPostgres(w) && !pg) {
            std::printf("soak_crash: %s skipped (QARVEL_TEST_PG_HOST is not set)\n", qPrintable(w));
            workloads.removeAll(w);
        }
    }
    if (workloads.isEmpty())
        return 0;

    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/qarvel-soak-XXXXXX"));
    Soak soak;
    soak.workerPath = workerPath;
    // --dir folders are always kept. The temporary folder is removed unless --keep-dir is given,
    // or kept below when checks failed.
    soak.base = dirArg.isEmpty() ? temp.path() : QDir(dirArg).absolutePath();
    soak.rng.seed(seed);
    temp.setAutoRemove(!keep && dirArg.isEmpty());
    std::printf("soak_crash: seed %u, %d kills, workloads %s, folder %s\n", seed, kills,
                qPrintable(workloads.join(u',')), qPrintable(soak.base));
    std::fflush(stdout);

    int failedKills = 0;
    QElapsedTimer all;
    all.start();
    for (int round = 1; round <= kills; ++round) {
        // Every workload in turn, so that a short soak covers them all.
        const QString w = workloads.at((round - 1) % workloads.size());
        if (!soak.folders.contains(w)) {
            Folder f;
            f.workload = w;
            f.dir = soak.base + u'/' + w + u'/';
            f.journal = f.dir + QStringLiteral("journal.txt");
            // The pid and the seed make the server database name differ between concurrent runs.
            if (SoakWork::isPostgres(w))
                f.pgDatabase = QStringLiteral("qarvel_soak_%1_%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(seed);
            soak.folders.insert(w, f);
        }
        Folder &f = soak.folders[w];
        QString error;
        if (!soak.prepare(f, &error)) {
            std::printf("soak_crash: cannot prepare %s: %s\n", qPrintable(w), qPrintable(error));
            soak.dropServerDatabases();
            return 2;
        }
        // longest is always above minWait, so bounded() gets at least 1. With minWait 200 and
        // maxWait 100 it is max(201, 100) = 201, and the wait is 200 + bounded(1) = 200 ms.
        const int longest = std::max(minWait + 1, maxWait > 0 ? maxWait : Soak::waitFor(w));
        const int waitMs = minWait + int(soak.rng.bounded(quint32(longest - minWait)));
        QProcess worker;
        // The worker's error output reaches the console; its standard output is read by no one.
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList workerArgs{w,
                               QStringLiteral("--dir"),
                               f.dir,
                               QStringLiteral("--journal"),
                               f.journal,
                               QStringLiteral("--seed"),
                               QString::number(soak.rng.generate())};
        if (!f.pgDatabase.isEmpty())
            workerArgs << QStringLiteral("--database") << f.pgDatabase;
        if (!fault.isEmpty())
            workerArgs << QStringLiteral("--fault") << fault;
        worker.start(workerPath, workerArgs);
        if (!worker.waitForStarted(10000)) {
            std::printf("soak_crash: cannot start %s: %s\n", qPrintable(workerPath),
                        qPrintable(worker.errorString()));
            soak.dropServerDatabases();
            return 2;
        }
        QElapsedTimer ran;
        ran.start();
        const bool exited = worker.waitForFinished(waitMs);
        const qint64 ranMs = ran.elapsed();
        Checks c;
        // A worker that ends before the kill is itself a failure; the soak expects to kill it
        // mid-work.
        c.expect(QStringLiteral("worker exited"), !exited,
                 QStringLiteral("%1 ended by itself with code %2").arg(w).arg(worker.exitCode()));
        if (!exited) {
            ::kill(pid_t(worker.processId()), SIGKILL);
            // Waits for the kill to take effect before any file is checked.
            worker.waitForFinished(10000);
        }
        ++f.runs;
        soak.killsByWorkload[w] += 1;
        soak.check(f, c);
        const SoakJournal::State s = SoakJournal::read(f.journal);
        // Reported as cut in a unit, between units, or before the first unit, depending on
        // underWay and tried.
        const QString cut = s.underWay.isEmpty()
            ? (s.tried ? QStringLiteral("between units") : QStringLiteral("before the first unit"))
            : QStringLiteral("in ") + s.underWay;
        if (!s.underWay.isEmpty())
            soak.cutOff[w] += 1;
        std::printf("kill %3d  %-10s after %4lld ms  acknowledged %6d  checks %3d  %-4s  %s\n",
                    round, qPrintable(w), static_cast<long long>(ranMs), s.acknowledged, c.run,
                    c.messages.isEmpty() ? "ok" : "FAILED", qPrintable(cut));
        for (const QString &m : std::as_const(c.messages))
            std::printf("    %s\n", qPrintable(m));
        std::fflush(stdout);
        // Folds this kill's checks into the totals; the per-kill messages were already printed.
        soak.checks.run += c.run;
        for (auto it = c.failedByKind.cbegin(); it != c.failedByKind.cend(); ++it)
            soak.checks.failedByKind[it.key()] += it.value();
        if (!c.messages.isEmpty())
            ++failedKills;
    }

    int failures = 0;
    for (int n : std::as_const(soak.checks.failedByKind))
        failures += n;
    std::printf("\nsoak_crash report (seed %u, %.1f s)\n", seed, all.elapsed() / 1000.0);
    std::printf("  kills:    %d", kills);
    QStringList per;
    for (auto it = soak.killsByWorkload.cbegin(); it != soak.killsByWorkload.cend(); ++it)
        per << QStringLiteral("%1 %2 (%3 in a unit)")
                   .arg(it.key())
                   .arg(it.value())
                   .arg(soak.cutOff.value(it.key()));
    std::printf(" (%s)\n", qPrintable(per.join(QStringLiteral(", "))));
    int acknowledged = 0;
    for (const Folder &f : std::as_const(soak.folders))
        acknowledged += SoakJournal::read(f.journal).acknowledged;
    std::printf("  acknowledged units: %d\n", acknowledged);
    std::printf("  checks:   %d\n", soak.checks.run);
    std::printf("  failures: %d (kills with a failure: %d)\n", failures, failedKills);
    for (auto it = soak.checks.failedByKind.cbegin(); it != soak.checks.failedByKind.cend(); ++it)
        std::printf("    %-22s %d\n", qPrintable(it.key()), it.value());
    if (!fault.isEmpty()) {
        // Fault mode succeeds only when the matching check failed at least once. Other failures do
        // not change its exit code.
        const bool caught = soak.checks.failedByKind.value(faultKinds.value(fault)) > 0;
        std::printf(
            "  fault %s: %s\n", qPrintable(fault),
            caught ? qPrintable(QStringLiteral("caught as \"%1\"").arg(faultKinds.value(fault)))
                   : "NOT CAUGHT");
        soak.dropServerDatabases();
        return caught ? 0 : 1;
    }
    // After failures, the temporary folder stays; a --dir folder or one kept with --keep-dir stays
    // anyway.
    if (failures && !keep && dirArg.isEmpty()) {
        // What failed stays for a look.
        temp.setAutoRemove(false);
        std::printf("  the folders are kept in %s\n", qPrintable(soak.base));
    }
    soak.dropServerDatabases();
    return failures ? 1 : 0;
}
