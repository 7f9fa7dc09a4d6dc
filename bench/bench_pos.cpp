// The point-of-sale scan path: the same core code the POS page runs per scan
// (exact lookup, weight fallback, line insert, total) against the bare
// statements through the sqlite3 C API on the same file.
//
//   bench_pos --data DIR --db NAME [--scans 5000] [--per-sale 20] [--rounds 5]
//                [--label TEXT]

#include "BenchTable.h"

#include "core/data/DbSettings.h"
#include "core/data/TDataFormSQL.h"
#include "core/pos/PosSale.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <sqlite3.h>

#include <ctime>

namespace {

// Returns the argument after the flag, or the fallback when the flag is absent or last.
QString option(const QStringList &args, const QString &name, const QString &fallback = {})
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

// Codes to scan: mostly exact item codes, some weight labels.
QStringList scanCodes(TDataFormSQL &data, int count)
{
    // Codes of 7 characters starting with '2' are kept as weight-label prefixes; the rest are
    // scanned as exact codes.
    QStringList exact, weight;
    QSqlQuery q =
        data.exec(QStringLiteral(R"(SELECT "ItemCode" FROM "CodeTb" WHERE NOT "IsService")"));
    while (q.next()) {
        const QString code = q.value(0).toString().trimmed();
        (code.size() == 7 && code.startsWith(u'2') ? weight : exact) << code;
    }
    // A fresh generator with a fixed seed each call, so the same catalogue yields the same codes,
    // and the warm-up list and the measured list share their first 200 codes.
    QRandomGenerator rng(42);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        // Every tenth code (i = 9, 19, …) is a weight prefix followed by a zero-padded number from
        // 1 to 4999: prefix "2001234" and 750 give "200123400750". Without exact codes the other
        // positions are skipped, so the list can be shorter than `count`.
        if (!weight.isEmpty() && i % 10 == 9)
            out << weight[rng.bounded(weight.size())]
                    + QStringLiteral("%1").arg(rng.bounded(1, 5000), 5, 10, QChar(u'0'));
        else if (!exact.isEmpty())
            out << exact[rng.bounded(exact.size())];
    }
    return out;
}

// Processor time of this thread, in milliseconds: what a scan costs the
// machine, whatever else runs on it (waiting for the disk is not counted).
double threadCpuMs()
{
    // Thread processor time leaves out time spent waiting, so a busy disk or other processes
    // change it far less than the wall clock.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Per scan: wall time and processor time.
struct Samples
{
    QList<double> wall, cpu;
};

// A sale is closed before scans 0, perSale, 2·perSale, …, outside the timed part. Only
// AddItemFromBarCode is timed, and every status other than Added counts as a failure.
Samples runCore(TDataFormSQL &data, const QStringList &codes, int perSale, int uid, int *failures)
{
    PosSale pos(data);
    Samples samples;
    QElapsedTimer t;
    for (int i = 0; i < codes.size(); ++i) {
        if (i % perSale == 0)
            pos.closeSale();
        const double cpu0 = threadCpuMs();
        t.start();
        const PosSale::Scan s = pos.AddItemFromBarCode(codes[i], uid);
        samples.wall << t.nsecsElapsed() / 1e6;
        samples.cpu << threadCpuMs() - cpu0;
        if (s.status != PosSale::Scan::Added)
            ++*failures;
    }
    return samples;
}

// The same work in bare statements, one transaction per scan, including the commit. The first scan
// of each sale also inserts the sale header inside that scan's timed transaction.
Samples runBare(const QString &file, const QStringList &codes, int perSale, int uid, int account)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    // Write-ahead journal, full sync and foreign keys, the settings these statements run under.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON",
                 nullptr, nullptr, nullptr);
    // The program's own connection stays open on the same file, so a lock waits up to 5 s instead
    // of failing at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *item, *line, *total, *header;
    sqlite3_prepare_v2(db, R"(SELECT "ItemID","Rate" FROM "CodeTb" WHERE "ItemCode"=?)", -1, &item,
                       nullptr);
    sqlite3_prepare_v2(
        db, R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") VALUES(?,?,?,?))", -1,
        &line, nullptr);
    // ?1 is used twice, for the line sum and for the sale. Discount 5 and lines totalling 250 give
    // (100 + 5) × 250 / 100 = 262.5.
    sqlite3_prepare_v2(
        db,
        R"(UPDATE "Sales" SET "TotalAmount"=(100+"Discount")*(SELECT coalesce(sum("Amount1"),0) FROM "SaleOne" WHERE "InvID"=?1)/100 WHERE "InvID"=?1)",
        -1, &total, nullptr);
    sqlite3_prepare_v2(
        db,
        R"(INSERT INTO "Sales"("CompanyID","Date1","Cash","UID") VALUES(?,datetime('now'),1,?))",
        -1, &header, nullptr);
    Samples samples;
    QElapsedTimer t;
    // Holds the current sale's id across the scans of one sale.
    qint64 inv = 0;
    for (int i = 0; i < codes.size(); ++i) {
        const double cpu0 = threadCpuMs();
        t.start();
        QByteArray code = codes[i].toUtf8();
        double quantity = 1;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        if (i % perSale == 0) {
            // the first line of a sale opens it in the same transaction
            sqlite3_bind_int(header, 1, account);
            sqlite3_bind_int(header, 2, uid);
            sqlite3_step(header);
            sqlite3_reset(header);
            // The id of the header just inserted, used by the lines and the total until the next
            // sale opens.
            inv = sqlite3_last_insert_rowid(db);
        }
        sqlite3_bind_text(item, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(item);
        // With no item for the whole code, it is read as a weight label: the last five digits are
        // thousandths, so "00750" gives quantity 0.75, and the remaining prefix is looked up.
        if (rc != SQLITE_ROW) {
            sqlite3_reset(item);
            quantity = code.right(5).toInt() / 1000.0;
            code.chop(5);
            sqlite3_bind_text(item, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(item);
        }
        const int itemId = sqlite3_column_int(item, 0);
        const double rate = sqlite3_column_double(item, 1);
        sqlite3_reset(item);
        sqlite3_bind_int64(line, 1, inv);
        sqlite3_bind_int(line, 2, itemId);
        sqlite3_bind_double(line, 3, quantity);
        sqlite3_bind_double(line, 4, rate);
        sqlite3_step(line);
        sqlite3_reset(line);
        sqlite3_bind_int64(total, 1, inv);
        sqlite3_step(total);
        sqlite3_reset(total);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        samples.wall << t.nsecsElapsed() / 1e6;
        samples.cpu << threadCpuMs() - cpu0;
    }
    // Each prepared statement is finalized before the connection is closed.
    for (sqlite3_stmt *s : {item, line, total, header})
        sqlite3_finalize(s);
    sqlite3_close(db);
    return samples;
}

} // namespace

// Warms both sides, then runs rounds in which the program's scans and the bare statements
// alternate, and writes the medians of the rounds' percentiles with a per-round spread for p99.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString dir = option(args, "--data");
    const QString name = option(args, "--db");
    const int scans = option(args, "--scans", "5000").toInt();
    const int perSale = std::max(1, option(args, "--per-sale", "20").toInt());
    const int rounds = std::max(1, option(args, "--rounds", "5").toInt());
    const QString label = option(args, "--label");
    if (dir.isEmpty() || name.isEmpty()) {
        fprintf(stderr,
                "usage: bench_pos --data DIR --db NAME [--scans N] [--per-sale N] [--rounds N] "
                "[--label TEXT]\n");
        return 2;
    }
    DbSettings settings;
    settings.load(dir + "/" + DbSettings::kFileName);
    ConnectionParams params = settings.params(dir.endsWith(u'/') ? dir : dir + u'/', name);
    TDataFormSQL data;
    if (!data.OpenDB(params)) {
        fprintf(stderr, "cannot open %s: %s\n", qPrintable(name), qPrintable(data.lastErrorText()));
        return 1;
    }
    // Scans are made as the lowest user id in Users.
    const int uid = data.scalar(R"(SELECT min("UID") FROM "Users")").toInt();
    const QStringList warm = scanCodes(data, 200);
    const QStringList codes = scanCodes(data, scans);
    const QString engine =
        params.engine == DbEngine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");

    // Several rounds, the program's scans and the bare statements taking
    // turns, so that a burst of load on the machine falls on both sides; the
    // figure is the median of the rounds' percentiles.
    int failures = 0;
    // Used only to read the cash account for the bare headers; runCore makes its own PosSale for
    // each run.
    PosSale pos(data);
    // The warm-up runs both sides once on 200 codes. Failures are reset afterwards so that only
    // the measured rounds count.
    runCore(data, warm, perSale, uid, &failures);
    failures = 0;
    const bool sqlite = params.engine == DbEngine::SQLite;
    const int account = pos.cashAccount();
    // The bare side exists only for SQLite. On another engine only the program's rows are written,
    // with no baseline.
    if (sqlite)
        runBare(params.sqliteFile(), warm, perSale, uid, account);
    // Per round: p50 and p99 of wall and processor time, each side.
    struct Round
    {
        double wall50, wall99, cpu50, cpu99;
    };
    // One round's p50 and p99 of wall and processor time, by the nearest-rank index of
    // Bench::percentile.
    auto summary = [](const Samples &v) {
        return Round{Bench::percentile(v.wall, 0.5), Bench::percentile(v.wall, 0.99),
                     Bench::percentile(v.cpu, 0.5), Bench::percentile(v.cpu, 0.99)};
    };
    // "bare" skips the program's scans, and with them every table row; "core" skips the bare
    // statements, and with them the baselines.
    const QString side = option(args, "--side"); // core or bare alone, for profiling
    QList<Round> core, bare;
    // The program runs first and the bare statements second in each round, so a passing burst of
    // load tends to touch both.
    for (int round = 0; round < rounds; ++round) {
        if (side != QLatin1String("bare"))
            core << summary(runCore(data, codes, perSale, uid, &failures));
        if (sqlite && side != QLatin1String("core"))
            bare << summary(runBare(params.sqliteFile(), codes, perSale, uid, account));
        // Written only once both sides have at least one round.
        if (!core.isEmpty() && !bare.isEmpty())
            fprintf(stderr,
                    "bench_pos: round %d: wall p50 %.3f/%.3f p99 %.3f/%.3f ms, processor p50 "
                    "%.3f/%.3f p99 %.3f/%.3f ms (program/bare)\n",
                    round + 1, core.last().wall50, bare.last().wall50, core.last().wall99,
                    bare.last().wall99, core.last().cpu50, bare.last().cpu50, core.last().cpu99,
                    bare.last().cpu99);
    }
    if (failures)
        fprintf(stderr, "bench_pos: %d scans were not added\n", failures);
    if (core.isEmpty())
        return 0;

    // The median over the rounds of one percentile.
    auto median = [](const QList<Round> &rs, double Round::*field) {
        // Bench::percentile at 0.5 takes the element at round(0.5·(n − 1)): the third of 5 rounds,
        // or the third of 4, the upper middle, not an average.
        QList<double> v;
        for (const Round &r : rs)
            v << r.*field;
        return Bench::percentile(v, 0.5);
    };
    // Lowest to highest value of one percentile over the rounds, as text such as "0.812 ms to
    // 1.104 ms".
    auto spread = [](const QList<Round> &rs, double Round::*field) {
        QList<double> v;
        for (const Round &r : rs)
            v << r.*field;
        std::sort(v.begin(), v.end());
        return Bench::ms(v.first()) + QStringLiteral(" to ") + Bench::ms(v.last());
    };
    // Example: "(SQLite, laptop, 5 rounds of 5000 scans, median)" when --label laptop is given.
    const QString what =
        QStringLiteral("(%1%2, %3 rounds of %4 scans, median)")
            .arg(engine, label.isEmpty() ? QString() : QStringLiteral(", ") + label)
            .arg(rounds)
            .arg(scans);
    struct Figure
    {
        const char *name;
        double Round::*field;
        const char *goal;
    };
    // Each entry names a row, the Round field it reads and the goal printed beside it.
    const Figure figures[] = {{"POS scan p50", &Round::wall50, "-"},
                              {"POS scan p99", &Round::wall99, "<= 2 ms, ratio <= 1.5"},
                              {"POS scan p50, processor time", &Round::cpu50, "-"},
                              {"POS scan p99, processor time", &Round::cpu99, "ratio <= 1.5"}};
    for (const Figure &f : figures) {
        const double c = median(core, f.field);
        if (bare.isEmpty()) {
            Bench::row(QStringLiteral("%1 %2").arg(QLatin1String(f.name), what), Bench::ms(c),
                       QStringLiteral("-"), 0, QStringLiteral("-"));
            continue;
        }
        const double b = median(bare, f.field);
        Bench::row(QStringLiteral("%1 %2").arg(QLatin1String(f.name), what), Bench::ms(c),
                   Bench::ms(b) + QStringLiteral(" C API"), b > 0 ? c / b : 0,
                   QString::fromLatin1(f.goal));
        // The p99 rows are followed by the per-round spread of both sides and the range of the
        // per-round ratios.
        if (f.field == &Round::wall99 || f.field == &Round::cpu99) {
            QList<double> ratios;
            // Rounds are paired by index, program with bare. A bare value of 0 gives a ratio of 0.
            for (int i = 0; i < std::min(core.size(), bare.size()); ++i) {
                const double rb = bare[i].*f.field;
                ratios << (rb > 0 ? core[i].*f.field / rb : 0);
            }
            std::sort(ratios.begin(), ratios.end());
            // mid(9) drops "POS scan ", so "POS scan p99, processor time" becomes "p99, processor
            // time". The ratio column is 0 and prints "-"; the ratio range goes in the goal
            // column.
            Bench::row(QStringLiteral("  the rounds' %1, lowest to highest")
                           .arg(QLatin1String(f.name).mid(9)),
                       spread(core, f.field), spread(bare, f.field), 0,
                       QStringLiteral("ratios %1 to %2")
                           .arg(ratios.first(), 0, 'f', 2)
                           .arg(ratios.last(), 0, 'f', 2));
        }
    }
    return 0;
}
