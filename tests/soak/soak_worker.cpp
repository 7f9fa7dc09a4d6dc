// The soak's worker: does one kind of work on the year databases of a data
// folder, unit after unit, through the program's own code, until it is
// killed. Each unit is announced in the journal before it starts and
// acknowledged only after its commit returned (see SoakJournal.h).
//
//   soak_worker WORKLOAD --dir DATADIR --journal FILE --seed S [--database PGNAME]
//               [--units N] [--fault lose-line|break-total|orphan-line|half-year]

#include "SoakJournal.h"
#include "SoakWork.h"

#include "core/data/SchemaDef.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/documents/Documents.h"
#include "core/items/ItemImport.h"
#include "core/pos/PosSale.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/NewYearBuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using SoakJournal::Writer;

// Formats with up to 12 significant digits in the shortest form, so 2.5 prints as "2.5" and 3.0 as
// "3". The same double always gives the same text, both when a unit is announced and when it is
// acknowledged.
QString num(double v)
{
    return QString::number(v, 'g', 12);
}

// Builds the journal value of one document line: invoice, item, quantity and rate, joined by
// commas. For example, lineValue(7, 12, 2.5, 3) gives "7,12,2.5,3".
QString lineValue(int inv, int item, double qty, double rate)
{
    return QStringLiteral("%1,%2,%3,%4").arg(inv).arg(item).arg(num(qty), num(rate));
}

// Holds one run's settings and state. Each workload method loops while more() allows, announces a
// unit with journal.tryUnit before changing the database, and calls journal.done only after the
// change returned. It returns the process exit code: 0 when the units ran out, 1 from fail().
struct Worker
{
    QString workload;
    QString dir;
    QString pgDatabase;
    // A reference to the journal that main owns, so it must outlive the Worker.
    Writer &journal;
    // Seeded from --seed, so one seed repeats the same sequence of the worker's own random
    // choices.
    QRandomGenerator rng;
    qint64 units = -1; // -1: until killed
    // A fault the soak must catch (see soak_crash --fault), made now and
    // then after an acknowledgement; empty for the real soak.
    QString fault;
    // Counts faultDue() calls, but only while a fault is set, because of the short-circuit below.
    int acked = 0;
    // With a fault set, this is true on the 10th, 20th, 30th call and so on. With no fault it is
    // always false and leaves acked at zero.
    bool faultDue() { return !fault.isEmpty() && ++acked % 10 == 0; }

    // Uniform value in [0, n); every caller passes an n above zero.
    int bounded(int n) { return int(rng.bounded(quint32(n))); }
    // With units at -1 this is always true. With --units 3 it is true three times (3→2, 2→1, 1→0),
    // and the next call returns false, which ends the loop.
    bool more() { return units < 0 || units-- > 0; }
    // Records the failure in the journal and on stderr, and returns 1 so that a workload can end
    // with `return fail(...)`.
    int fail(const QString &what)
    {
        journal.failed(what);
        std::fprintf(stderr, "soak_worker %s: %s\n", qPrintable(workload), qPrintable(what));
        return 1;
    }

    int scan();
    int docedit();
    int import();
    int createYear();
    int upgrade();
    int newYear();
};

// A line this worker made in the open sale or document. It is kept so the worker can later edit or
// delete that line and journal the full expected value.
struct Line
{
    int id, inv, item;
    double qty, rate;
};

// Acts as a till on the main database. Each pass either closes the sale (1 in 12), corrects the
// quantity of a known line of the current sale (1 in 6 when there is one), or scans an item code.
// Each pass that changes a line is one journal unit.
int Worker::scan()
{
    TDataFormSQL data;
    if (!data.OpenDB(SoakWork::mainParams(workload, dir, pgDatabase)))
        return fail(QStringLiteral("open: ") + data.lastErrorText());
    PosSale sale(data);
    QList<Line> lines; // of the current sale
    while (more()) {
        // Clearing the list after closing means later corrections only touch lines of the new
        // sale.
        if (bounded(12) == 0) {
            sale.closeSale();
            lines.clear();
        }
        if (!lines.isEmpty() && bounded(6) == 0) {
            // The cashier corrects a quantity.
            Line &l = lines[bounded(int(lines.size()))];
            // bounded(40)/4.0 gives 0 to 9.75 in quarter steps, so qty runs from 1 to 10.75.
            const double qty = 1 + bounded(40) / 4.0;
            const QString key = QStringLiteral("line:SaleOne:%1").arg(l.id);
            // The expected value is written before the change. A kill before done leaves the unit
            // tried but not acknowledged.
            journal.tryUnit(key, lineValue(l.inv, l.item, qty, l.rate));
            QString error;
            if (!sale.changeQuantity(l.id, qty, 3, &error))
                return fail(QStringLiteral("change quantity: ") + error);
            l.qty = qty;
            journal.done(key, lineValue(l.inv, l.item, qty, l.rate));
            continue;
        }
        // Item numbers run from 1 to SoakWork::kItems.
        const int i = 1 + bounded(SoakWork::kItems);
        QString code = SoakWork::itemCode(i);
        // 1000 + bounded(20000) gives 1000 to 20999, padded to five digits. For example, 1000
        // becomes "01000".
        if (bounded(4) == 0) // a weight label: code and five weight digits
            code += QStringLiteral("%1").arg(1000 + bounded(20000), 5, 10, QLatin1Char('0'));
        // The line id is not known before the insert, so the announcement uses a "new:" key. The
        // acknowledgement then uses the real line key.
        journal.tryUnit(QStringLiteral("new:SaleOne"), code);
        const PosSale::Scan s = sale.AddItemFromBarCode(code, 1);
        // Any status other than Added ends the run as a failure.
        if (s.status != PosSale::Scan::Added)
            return fail(
                QStringLiteral("scan %1: status %2 %3").arg(code).arg(s.status).arg(s.error));
        // The quantity and rate returned by the sale are kept and journaled, not the requested
        // quantity of 1.
        lines << Line{s.lineId, s.invId, s.itemId, s.quantity, s.rate};
        journal.done(QStringLiteral("line:SaleOne:%1").arg(s.lineId),
                     lineValue(s.invId, s.itemId, s.quantity, s.rate));
        // Under --fault, every tenth acknowledged scan changes the data after it was journaled, so
        // the soak's checker sees a mismatch. lose-line deletes the line just acknowledged,
        // break-total adds 1 to its sale's total, and orphan-line inserts a SaleOne row with fixed
        // values.
        if (faultDue()) {
            if (fault == u"lose-line")
                data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "SaleOne" WHERE "ID"=?)"), {s.lineId});
            else if (fault == u"break-total")
                data.DoSqlNEW(
                    QStringLiteral(
                        R"(UPDATE "Sales" SET "TotalAmount"="TotalAmount"+1 WHERE "InvID"=?)"),
                    {s.invId});
            else if (fault == u"orphan-line")
                data.DoSqlNEW(
                    QStringLiteral(R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") )"
                                   R"(VALUES(999999,1,1,1))"));
        }
    }
    return 0;
}

// Edits documents of the six kinds on the main database. The first pass, and then 1 pass in 8,
// starts a new document of a random kind. Otherwise op 0–4 (or any op when the document has no
// lines yet) adds a line, 5–6 updates one, 7 deletes one, and 8–9 saves the header again.
int Worker::docedit()
{
    TDataFormSQL data;
    if (!data.OpenDB(SoakWork::mainParams(workload, dir, pgDatabase)))
        return fail(QStringLiteral("open: ") + data.lastErrorText());
    // The highest Address ID is used as CompanyID on every header this run creates.
    const int supplier = data.scalar(QStringLiteral(R"(SELECT max("ID") FROM "Address")")).toInt();
    const DocKind kinds[] = {DocKind::Purchase, DocKind::Sale,       DocKind::PriceList,
                             DocKind::BackToUs, DocKind::BackFromUs, DocKind::Manufacturing};
    // Optional because a Documents object is bound to one kind when built. emplace() replaces the
    // previous one.
    std::optional<Documents> docs;
    DocumentHeader head;
    QList<Line> lines; // of the open document
    while (more()) {
        if (!docs || bounded(8) == 0) {
            docs.emplace(data, kinds[bounded(6)]);
            head = DocumentHeader();
            head.CompanyID = supplier;
            // Day 1 to 28 is valid in every month; the time falls between 9:00 and 17:59.
            head.Date1 = QDateTime(QDate(SoakWork::kYear, 1 + bounded(12), 1 + bounded(28)),
                                   QTime(9 + bounded(9), bounded(60)));
            head.Cash = bounded(2) == 0;
            head.InvoiceNo = 1000 + bounded(100000);
            head.UID = 1;
            head.Note = QStringLiteral("soak");
            journal.tryUnit(QStringLiteral("new:") + docs->kind().headerTable, QStringLiteral("0"));
            QString error;
            head.InvID = docs->create(head, &error);
            // An InvID of 0 from create() means failure.
            if (!head.InvID)
                return fail(QStringLiteral("create: ") + error);
            journal.done(QStringLiteral("head:%1:%2").arg(docs->kind().headerTable).arg(head.InvID),
                         QStringLiteral("0"));
            // Lines of the previous document are forgotten, so edits only reach the open document.
            lines.clear();
            continue;
        }
        const QString table = docs->kind().lineTable;
        const int op = bounded(10);
        QString error;
        // An empty list forces an add, so the update and delete branches always have a line to
        // pick.
        if (op < 5 || lines.isEmpty()) {
            const int item = 1 + bounded(SoakWork::kItems);
            // bounded(30)/2.0 gives 0 to 14.5 in half steps, so qty runs from 1 to 15.5.
            const double qty = 1 + bounded(30) / 2.0;
            const double rate = SoakWork::itemRate(item);
            journal.tryUnit(QStringLiteral("new:") + table, QStringLiteral("0"));
            const int id = docs->addLine(head.InvID, item, qty, rate, {}, false, &error);
            if (!id)
                return fail(QStringLiteral("add line: ") + error);
            lines << Line{id, head.InvID, item, qty, rate};
            journal.done(QStringLiteral("line:%1:%2").arg(table).arg(id),
                         lineValue(head.InvID, item, qty, rate));
        } else if (op < 7) {
            Line &l = lines[bounded(int(lines.size()))];
            const double qty = 1 + bounded(30) / 2.0;
            // Each edit raises the rate by 0, 0.25, 0.5 or 0.75, starting from the line's last
            // rate.
            const double rate = l.rate + 0.25 * bounded(4);
            const QString key = QStringLiteral("line:%1:%2").arg(table).arg(l.id);
            journal.tryUnit(key, lineValue(l.inv, l.item, qty, rate));
            if (!docs->updateLine(l.id, qty, rate, QStringLiteral("edited"), false, &error))
                return fail(QStringLiteral("update line: ") + error);
            l.qty = qty;
            l.rate = rate;
            journal.done(key, lineValue(l.inv, l.item, qty, rate));
        } else if (op < 8) {
            const int at = bounded(int(lines.size()));
            const QString key = QStringLiteral("line:%1:%2").arg(table).arg(lines[at].id);
            // "-" is the expected value of a line that should no longer exist.
            journal.tryUnit(key, QStringLiteral("-"));
            if (!docs->deleteLine(lines[at].id, false, &error))
                return fail(QStringLiteral("delete line: ") + error);
            lines.removeAt(at);
            journal.done(key, QStringLiteral("-"));
        } else {
            // The header saved again with another discount or commission.
            head.Discount = (bounded(9) - 4) * 2.5;
            const QString key =
                QStringLiteral("head:%1:%2").arg(docs->kind().headerTable).arg(head.InvID);
            journal.tryUnit(key, num(head.Discount));
            if (!docs->update(head, &error))
                return fail(QStringLiteral("update header: ") + error);
            journal.done(key, num(head.Discount));
        }
    }
    return 0;
}

// Each round writes a file of 50 to 449 items whose codes carry a fresh tag, then imports it. The
// unit succeeds only if the import completed and really added every row.
int Worker::import()
{
    TDataFormSQL data;
    if (!data.OpenDB(SoakWork::mainParams(workload, dir, pgDatabase)))
        return fail(QStringLiteral("open: ") + data.lastErrorText());
    // The import works in the current year, as the program's does.
    appState().refreshToday();
    appState().CurYear = appState().ThisYear;
    ItemImport importer(data);
    const QString path = ItemImport::pathIn(dir);
    for (int round = 0; more(); ++round) {
        // A tag no earlier run used: the codes of one file carry it.
        const QString tag =
            QStringLiteral("K%1").arg(rng.generate() % 100000000u, 8, 10, QLatin1Char('0'));
        const int count = 50 + bounded(400);
        {
            // QSaveFile writes to a temporary file and replaces the path only on commit(). The
            // importer therefore never reads a partly written file.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("write ") + path);
            QTextStream out(&file);
            for (int n = 1; n <= count; ++n)
                out << tag << u'-' << n << u';' << QStringLiteral("Imported صنف %1").arg(n) << u';'
                    << 1 << u'\n';
            out.flush();
            if (!file.commit())
                return fail(QStringLiteral("write ") + path);
        }
        const QString key = QStringLiteral("import:") + tag;
        // The unit is announced only after the file is in place, so it covers the import alone.
        journal.tryUnit(key, QString::number(count));
        const ItemImport::Result r = importer.importFile(path);
        // An unfinished import, or one that added a different number of items than were written,
        // is a failure.
        if (!r.completed || r.reallyAdded != count)
            return fail(QStringLiteral("import %1: %2").arg(tag, r.message));
        journal.done(key, QString::number(count));
    }
    return 0;
}

// Connection parameters for a database in the data folder. createYear passes an empty name for the
// folder as a whole.
ConnectionParams folderParams(const QString &dir, const QString &name)
{
    ConnectionParams p;
    p.dataDir = dir;
    p.database = name;
    return p;
}

// Keeps a short rolling list of DATA year databases. A pass drops the oldest when there are more
// than three; otherwise it creates the year after the newest.
int Worker::createYear()
{
    const ConnectionParams server = folderParams(dir, {});
    while (more()) {
        bool listed = false;
        QString error;
        // The code takes first() as the oldest year and last() as the newest.
        const QList<int> years = YearDatabases::years(
            YearDatabases::listDatabases(server, &listed, &error), QStringLiteral("DATA"));
        if (!listed)
            return fail(QStringLiteral("list: ") + error);
        // The oldest go, so that the folder stays small.
        if (years.size() > 3) {
            const QString old = YearDatabases::databaseName(QStringLiteral("DATA"), years.first());
            journal.tryUnit(QStringLiteral("year:") + old, QStringLiteral("-"));
            if (!YearDatabases::drop(folderParams(dir, old), &error))
                return fail(QStringLiteral("drop %1: %2").arg(old, error));
            journal.done(QStringLiteral("year:") + old, QStringLiteral("-"));
            continue;
        }
        // With no years it starts at 2100; with 2100 and 2101 present it creates 2102.
        const int year = years.isEmpty() ? 2100 : years.last() + 1;
        const QString name = YearDatabases::databaseName(QStringLiteral("DATA"), year);
        journal.tryUnit(QStringLiteral("year:") + name, QStringLiteral("ok"));
        if (!YearDatabases::create(folderParams(dir, name), &error))
            return fail(QStringLiteral("create %1: %2").arg(name, error));
        journal.done(QStringLiteral("year:") + name, QStringLiteral("ok"));
        if (fault == u"half-year") {
            // A year file made in place, as a creation without its
            // temporary name would leave it when cut off. After every
            // creation: the oldest years are dropped as new ones come, and
            // a kill must always find one to catch.
            QFile half(
                folderParams(dir, YearDatabases::databaseName(QStringLiteral("DATA"), year + 1))
                    .sqliteFile());
            // The file is opened write-only and only its header text is written; the result of the
            // write is not checked.
            if (half.open(QIODevice::WriteOnly))
                half.write("SQLite format 3");
        }
    }
    return 0;
}

// Keeps up to three upgrade fixtures named U1, U2 and so on for SoakWork::kYear. A pass drops the
// lowest number when there are more than two. Otherwise it builds the next fixture at the base
// schema version and runs the program's upgrade on it.
int Worker::upgrade()
{
    const QString building = YearDatabases::databaseName(QStringLiteral("UPGTMP"), SoakWork::kYear);
    for (int n = 0; more(); ++n) {
        QString error;
        // The fixtures already there, by number.
        QList<int> made;
        for (const QFileInfo &fi :
             QDir(dir).entryInfoList({QStringLiteral("QarvelU*.sqlite")}, QDir::Files)) {
            QString prefix;
            int year = 0;
            // Only names whose prefix is "U" followed by a positive number count; for example,
            // "U3" counts as fixture 3.
            if (YearDatabases::parseName(fi.completeBaseName(), &prefix, &year)
                && prefix.startsWith(u'U') && prefix.mid(1).toInt() > 0)
                made << prefix.mid(1).toInt();
        }
        std::sort(made.begin(), made.end());
        // Dropping at three or more keeps at most three fixtures in the folder.
        if (made.size() > 2) {
            const QString old = YearDatabases::databaseName(QStringLiteral("U%1").arg(made.first()),
                                                            SoakWork::kYear);
            journal.tryUnit(QStringLiteral("fixture:") + old, QStringLiteral("-"));
            if (!YearDatabases::drop(folderParams(dir, old), &error))
                return fail(QStringLiteral("drop ") + old);
            journal.done(QStringLiteral("fixture:") + old, QStringLiteral("-"));
            continue;
        }
        const QString name = YearDatabases::databaseName(
            QStringLiteral("U%1").arg(made.isEmpty() ? 1 : made.last() + 1), SoakWork::kYear);

        // The fixture is made under another name and renamed when complete:
        // only the upgrade is under test.
        journal.tryUnit(QStringLiteral("fixture:") + name, QStringLiteral("ok"));
        // This clears a building database left by a killed pass. The result is not checked.
        YearDatabases::drop(folderParams(dir, building));
        {
            // An empty file is made at the building path before the database is opened on it.
            QFile empty(folderParams(dir, building).sqliteFile());
            if (!empty.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("fixture file"));
        }
        {
            TDataFormSQL data;
            if (!data.OpenDB(folderParams(dir, building))
                || !SchemaUpgrade::createSchemaAt(data, Schema::kBaseVersion, &error)
                || !SoakWork::fillOldYear(data, &error))
                return fail(QStringLiteral("fixture: ") + error + data.lastErrorText());
            data.CloseDB();
        }
        // The fixture gets its real name only once filled. A kill before this point leaves only
        // the building name, which the next pass drops.
        if (!YearDatabases::rename(folderParams(dir, building), name, &error))
            return fail(QStringLiteral("fixture rename: ") + error);
        journal.done(QStringLiteral("fixture:") + name, QStringLiteral("ok"));

        // The upgrade as the program runs it on an older year. Each version
        // step commits on its own: cut off, any version up to the current
        // one may be stored, and the next start goes on from there.
        const QString key = QStringLiteral("upgrade:") + name;
        // "*" stands for any stored version while the unit is open; the acknowledgement carries
        // the current version number.
        journal.tryUnit(key, QStringLiteral("*"));
        TDataFormSQL data;
        ConnectionParams p = folderParams(dir, name);
        p.verifyOnOpen = true;
        if (!data.OpenDB(p))
            return fail(QStringLiteral("open %1: %2").arg(name, data.lastErrorText()));
        const SchemaUpgrade::Result r = SchemaUpgrade::DataMaintain(data);
        if (!r.ok)
            return fail(QStringLiteral("upgrade %1: %2").arg(name, r.error));
        data.CloseDB();
        journal.done(key, QString::number(Schema::currentVersion()));
    }
    return 0;
}

// Alternates on one fixed name, the DATA database for the year after SoakWork::kYear. When it
// exists, a pass drops it; otherwise a pass builds it from the main year with NewYearBuild.
int Worker::newYear()
{
    const QString next = YearDatabases::databaseName(QStringLiteral("DATA"), SoakWork::kYear + 1);
    const QString key = QStringLiteral("year:") + next;
    while (more()) {
        QString error;
        if (YearDatabases::exists(folderParams(dir, next))) {
            journal.tryUnit(key, QStringLiteral("-"));
            if (!YearDatabases::drop(folderParams(dir, next), &error))
                return fail(QStringLiteral("drop %1: %2").arg(next, error));
            journal.done(key, QStringLiteral("-"));
            continue;
        }
        TDataFormSQL data;
        // The main year is opened without the --database name.
        ConnectionParams p = SoakWork::mainParams(workload, dir);
        p.verifyOnOpen = true;
        if (!data.OpenDB(p))
            return fail(QStringLiteral("open: ") + data.lastErrorText());
        journal.tryUnit(key, QStringLiteral("ok"));
        NewYearBuild build(data);
        const NewYearBuild::Result r = build.run();
        if (!r.ok)
            return fail(QStringLiteral("new year: ") + NewYearBuild::summary(r).join(u' '));
        data.CloseDB();
        journal.done(key, QStringLiteral("ok"));
    }
    return 0;
}

} // namespace

// Parses the options, fixes the clock, opens the journal and runs the named workload. Usage or
// setup problems exit with 2, and a workload failure exits with 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Removes an option together with its value, so only the workload name should remain. A
    // missing option, or one with no value after it, gives an empty string.
    auto take = [&args](const QString &name) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size())
            return QString();
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    const QString dir = take(QStringLiteral("--dir"));
    const QString journalPath = take(QStringLiteral("--journal"));
    // A missing or non-numeric seed becomes 0.
    const quint32 seed = take(QStringLiteral("--seed")).toUInt();
    const QString pgDatabase = take(QStringLiteral("--database"));
    const QString units = take(QStringLiteral("--units"));
    const QString fault = take(QStringLiteral("--fault"));
    // Exactly one positional argument, the workload, must be left.
    if (args.size() != 1 || dir.isEmpty() || journalPath.isEmpty()) {
        std::fprintf(stderr,
                     "usage: soak_worker WORKLOAD --dir DATADIR --journal FILE --seed S "
                     "[--database PGNAME] [--units N]\n");
        return 2;
    }
    // The program's clock is fixed to noon on 20 November of SoakWork::kYear, so dates do not
    // depend on the real day.
    Clock::setNow(QDateTime(QDate(SoakWork::kYear, 11, 20), QTime(12, 0)));
    Writer journal(journalPath);
    if (!journal.ok()) {
        std::fprintf(stderr, "soak_worker: cannot write %s\n", qPrintable(journalPath));
        return 2;
    }
    // dir becomes absolute with a trailing slash. An empty --units becomes -1, which means run
    // until killed.
    Worker w{args.first(),           QDir(dir).absolutePath() + u'/',           pgDatabase, journal,
             QRandomGenerator(seed), units.isEmpty() ? -1 : units.toLongLong(), fault};
    const QString &kind = w.workload;
    // scan and scan-pg run the same code; the workload name is passed to SoakWork::mainParams.
    if (kind == u"scan" || kind == u"scan-pg")
        return w.scan();
    if (kind == u"docedit")
        return w.docedit();
    if (kind == u"import")
        return w.import();
    if (kind == u"createyear")
        return w.createYear();
    if (kind == u"upgrade")
        return w.upgrade();
    if (kind == u"newyear")
        return w.newYear();
    // An unknown workload exits with 2, the same as a usage error.
    std::fprintf(stderr, "soak_worker: unknown workload %s\n", qPrintable(kind));
    return 2;
}
