// The owner's figures of a year of data: the period summary of the whole
// year (its totals with the salaries, and its four lists), the monthly table
// with the change in stock value, and the zakah sheet, each computed through
// the core classes and against the same statements (values written in) run
// bare by the sqlite3 shell on the same file.
//
//   bench_summary --data DIR --db NAME [--reps N] [--show-sql]
//
// The monthly table and the zakah recompute the stock list when it is
// stale, as they do after any sale or purchase: every repetition marks it
// stale first, so both sides include the recomputation. Figures are
// wall-clock medians; the ratio compares processor time (see bench_cash).

#include "BenchTable.h"
#include "ShellBench.h"
#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/DbSettings.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/items/OpeningStock.h"
#include "core/items/StockChanges.h"
#include "core/items/StoreChk.h"
#include "core/reports/MonthlyTable.h"
#include "core/reports/PeriodSummary.h"
#include "core/reports/Zakah.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace ShellBench;

namespace {

struct Plain
{
    QString sql;
    QVariantList values;
};

template<class S>
void append(std::vector<Plain> &to, const std::vector<S> &statements)
{
    for (const S &s : statements)
        to.push_back({s.sql, s.values});
}

// Statements sent one after the other, each on its own (no transaction
// around them), as the program runs reads and single updates.
QString each(const std::vector<Plain> &statements)
{
    QStringList parts;
    for (const Plain &s : statements)
        parts << withValues(s);
    return parts.join(u' ');
}

// The stock recomputation of StoreChk::run() without a date limit.
std::vector<Plain> stockRecomputation(int year)
{
    const StoreChk::Statement rebuild = StoreChk::rebuildStatement(DbEngine::SQLite, year, {});
    return {{QStringLiteral(R"(DELETE FROM "Store")"), {}},
            {rebuild.sql, rebuild.values},
            {QStringLiteral(R"(SELECT sum("Quantity" * "RateStr") FROM "Store")"), {}}};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString dir = option(args, "--data");
    const QString name = option(args, "--db");
    const int reps = std::max(1, option(args, "--reps", "5").toInt());
    if (dir.isEmpty() || name.isEmpty()) {
        fprintf(stderr, "usage: bench_summary --data DIR --db NAME [--reps N] [--show-sql]\n");
        return 2;
    }
    TDataFormSQL data;
    ConnectionParams params;
    if (const int failed = openYear("bench_summary", dir, name, data, &params))
        return failed;
    const int year = appState().CurYear;
    const QString file = params.sqliteFile();
    QTemporaryDir scripts;
    QString error;
    auto shell = [&](const QStringList &setup, const QString &measured, double programMs,
                     Series &series) {
        Sample s;
        if (!shellRun(file, scripts.path(), setup, measured, repeatFor(programMs), &s, &error))
            return false;
        series.add(s);
        return true;
    };
    auto stop = [&](const QString &what) {
        fprintf(stderr, "bench_summary: %s: %s\n", qPrintable(what), qPrintable(error));
        return 1;
    };
    const QString tag = QStringLiteral(" (SQLite)");
    const QString goal = QStringLiteral("ratio <= 1.3 (processor time), under 2 s");
    auto compared = [&](const QString &what, const Series &program, const Series &bare) {
        const Sample p = program.median(), b = bare.median();
        Bench::row(what + tag, Bench::ms(p.wall),
                   Bench::ms(b.wall) + QStringLiteral(" sqlite3 shell"),
                   b.cpu > 0 ? p.cpu / b.cpu : 0, goal);
        fprintf(stderr,
                "bench_summary: %s: program %.3f ms wall, %.3f ms processor; shell %.3f ms wall, "
                "%.3f ms processor\n",
                qPrintable(what), p.wall, p.cpu, b.wall, b.cpu);
    };

    const QDateTime now = Clock::now();
    const int decimals = Money::decimals();
    const QStringList scratch = scratchSetup();

    // -- the statements as the shell runs them ----------------------------
    // Period summary of the whole year: the four totals, the salary build
    // (one transaction) and the month totals of the salaries.
    SummaryFilter filter;
    filter.period = PeriodSummary::period(SummaryDateOption::FromTo, year, Clock::today(), 1,
                                          QDateTime(QDate(year, 1, 1), QTime(0, 0)),
                                          QDateTime(QDate(year, 12, 31), QTime(23, 59, 59, 999)));
    const SummaryList lists[] = {SummaryList::Purchases, SummaryList::Sales, SummaryList::Payments,
                                 SummaryList::Receipts};
    std::vector<Plain> totals, listed;
    for (SummaryList l : lists) {
        const PeriodSummary::Statement t =
            PeriodSummary::totalStatement(DbEngine::SQLite, l, filter);
        totals.push_back({t.sql, t.values});
        const PeriodSummary::Statement r =
            PeriodSummary::listStatement(DbEngine::SQLite, l, filter);
        listed.push_back({r.sql, r.values});
    }
    const PeriodSummary::Statement monthSalaries = PeriodSummary::monthSalariesStatement();
    const QString summaryLine = each(totals) + u' '
        + oneLine(CashBook::salaryStatements(DbEngine::SQLite, year)) + u' '
        + withValues(monthSalaries);
    const QString listsLine = each(listed);

    // Monthly table with "Calculate It": the salary build, the stock
    // recomputation, the opening stock value, then in one transaction the
    // twelve months, the month-end stock values, each month's change (the
    // values are those of this data set) and the net; then the rows and the
    // totals read. The twelve-row steps are written here as compute() sends
    // them.
    MonthlyTable table(data);
    if (!table.compute(year, false))
        return error = table.lastError(), stop(QStringLiteral("monthly table"));
    std::vector<Plain> months;
    {
        const std::vector<MonthRow> values = table.rows();
        const OpeningStock::Total opening = OpeningStock(data).total();

        for (int m = 1; m <= 12; ++m)
            months.push_back(
                {QStringLiteral(R"(UPDATE "TempMonths" SET "Goods" = ? WHERE "Month_" = ?)"),
                 {values[m - 1].goods - (m == 1 ? opening.value : values[m - 2].goods), m}});
        months.push_back({QStringLiteral(R"(UPDATE "TempMonths" SET "Net" = "Sal" + "Goods")"
                                         R"( + "Crd" - "Pay" - "Pur" - "salary")"),
                          {}});
    }
    std::vector<Plain> tableFill;
    append(tableFill, MonthlyTable::tableStatements(DbEngine::SQLite, year));
    const MonthlyTable::Statement goods = MonthlyTable::goodsStatement(DbEngine::SQLite, year);
    tableFill.push_back({goods.sql, goods.values});
    tableFill.insert(tableFill.end(), months.begin(), months.end());
    const QString monthsLine = oneLine(CashBook::salaryStatements(DbEngine::SQLite, year)) + u' '
        + oneLine(stockRecomputation(year)) + u' '
        + withValues(Plain{OpeningStock::totalStatement(), {}}) + u' ' + oneLine(tableFill) + u' '
        + withValues(Plain{QStringLiteral(R"(SELECT "Month_", "Pur", "Sal", "Goods", "Pay",)"
                                          R"( "Crd", "salary", "Net" FROM "TempMonths")"
                                          R"( ORDER BY "Month_")"),
                           {}})
        + u' '
        + withValues(Plain{
            QStringLiteral(R"(SELECT COALESCE(SUM("Sal"), 0), COALESCE(SUM("Pur"), 0),)"
                           R"( COALESCE(SUM("Goods"), 0), COALESCE(SUM("Net"), 0) FROM)"
                           R"( "TempMonths")"),
            {}});

    // Zakah: the cash of the whole year, the stock recomputation, the
    // opening stock value, the statements fill with the salaries due now
    // and their totals.
    std::vector<Plain> statementsFill;
    append(statementsFill, CashBook::salaryStatements(DbEngine::SQLite, year));
    append(statementsFill, CashBook::statementsFillStatements(DbEngine::SQLite, false, now));
    const QString zakahLine = withValues(CashBook::findCashStatement(
                                  DbEngine::SQLite, CashDates::referenceDate(year, now.date())))
        + u' ' + oneLine(stockRecomputation(year)) + u' '
        + withValues(Plain{OpeningStock::totalStatement(), {}}) + u' ' + oneLine(statementsFill)
        + u' ' + withValues(CashBook::totalsStatement(DbEngine::SQLite, CashRange{}, 0));

    if (args.contains(QStringLiteral("--show-sql"))) {
        QTextStream out(stdout);
        for (const QString &sql : scratch)
            out << sql << '\n';
        out << "-- period summary of the year\n"
            << summaryLine << "\n-- its four lists\n"
            << listsLine << "\n-- monthly table\n"
            << monthsLine << "\n-- zakah\n"
            << zakahLine << '\n';
        return 0;
    }

    PeriodSummary summary(data);
    Series sum, sumShell, lst, lstShell, mon, monShell, zak, zakShell;
    qint64 listRows = 0;
    for (int r = 0; r < reps; ++r) {
        Stopwatch w;
        bool ok = false;
        summary.figures(filter, year, decimals, &ok);
        sum.add(w.elapsed());
        if (!ok)
            return error = summary.lastError(), stop(QStringLiteral("summary"));

        w.restart();
        listRows = 0;
        for (SummaryList l : lists) {
            listRows += qint64(summary.rows(l, filter, &ok).size());
            if (!ok)
                return error = summary.lastError(), stop(QStringLiteral("summary lists"));
        }
        lst.add(w.elapsed());

        StockChanges::post();
        w.restart();
        ok = table.compute(year, true);
        table.rows(&ok);
        table.totals(&ok);
        mon.add(w.elapsed());
        if (!ok)
            return error = table.lastError(), stop(QStringLiteral("monthly table"));

        StockChanges::post();
        w.restart();
        ZakahInputs in;
        if (!Zakah::readInputs(data, year, now, &in, &error))
            return stop(QStringLiteral("zakah"));
        Zakah::figures(in);
        zak.add(w.elapsed());

        if (!shell(scratch, summaryLine, sum.wall.last(), sumShell))
            return stop(QStringLiteral("summary in the shell"));
        if (!shell(scratch, listsLine, lst.wall.last(), lstShell))
            return stop(QStringLiteral("summary lists in the shell"));
        if (!shell(scratch, monthsLine, mon.wall.last(), monShell))
            return stop(QStringLiteral("monthly table in the shell"));
        if (!shell(scratch, zakahLine, zak.wall.last(), zakShell))
            return stop(QStringLiteral("zakah in the shell"));
    }
    compared(QStringLiteral("Summary of the whole year: totals and salaries"), sum, sumShell);
    compared(QStringLiteral("Summary of the whole year: the four lists (%1 rows)").arg(listRows),
             lst, lstShell);
    compared(QStringLiteral("Monthly table with the stock change (stock recomputed)"), mon,
             monShell);
    compared(QStringLiteral("Zakah (stock recomputed, statements filled)"), zak, zakShell);
    return 0;
}
