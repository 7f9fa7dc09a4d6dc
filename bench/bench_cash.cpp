// The cash book and the account statements on a year of data: the fills,
// the cash-book list read in steps, the names list and one account's
// details, each against the same statements (values written in) run bare
// by the sqlite3 shell on the same file, and the time to enter each page.
//
//   bench_cash --data DIR --db NAME [--reps N] [--step ROWS] [--show-sql]
//
// The shell's own timer (".timer on") gives the baseline: the statements
// measured are sent on one line (repeated when they are short, for the
// timer's millisecond), so the figure is the time of that run without the
// start of the shell and without the setup (the connection's scratch
// tables, the fill a list reads). Figures are wall-clock medians; the ratio
// compares processor time (user + system) of the program with the shell's,
// which a busy machine disturbs much less than the wall clock.

#include "BenchTable.h"
#include "ShellBench.h"
#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/DbSettings.h"
#include "core/data/SchemaDef.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <sys/resource.h>

using Statement = CashBook::Statement;
using namespace ShellBench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString dir = option(args, "--data");
    const QString name = option(args, "--db");
    // Both are clamped to at least 1, so a missing, zero or non-numeric value (toInt gives 0)
    // still runs one repetition and reads at least one row per step.
    const int reps = std::max(1, option(args, "--reps", "5").toInt());
    const int step = std::max(1, option(args, "--step", "2000").toInt());
    if (dir.isEmpty() || name.isEmpty()) {
        fprintf(stderr, "usage: bench_cash --data DIR --db NAME [--reps N] [--step ROWS]\n");
        return 2;
    }
    TDataFormSQL data;
    ConnectionParams params;
    // openYear returns 0 on success. Otherwise it returns 2 for a year that is not SQLite, or 1
    // when opening or loading the options failed, and that code becomes the exit code.
    if (const int failed = openYear("bench_cash", dir, name, data, &params))
        return failed;
    // openYear set CurYear from the year in the name, or to today's year when the name does not
    // parse.
    const int year = appState().CurYear;
    const QString file = params.sqliteFile();
    // Every shell run writes its script to the same file here, and the folder goes away when the
    // program ends.
    QTemporaryDir scripts;
    QString error;
    // Each call rewrites bench.sql in the temporary folder and starts a new sqlite3 process. The
    // repeat count comes from the program's own wall time for the same operation: 8 ms gives
    // ceil(200/8) = 25, 40 ms gives 5, and 0.1 ms is raised to 0.5, which gives 400 and is clamped
    // to 25. A failure leaves the reason in `error` for `stop`.
    auto shell = [&](const QStringList &setup, const QString &measured, double programMs,
                     Series &series) {
        Sample s;
        if (!shellRun(file, scripts.path(), setup, measured, repeatFor(programMs), &s, &error))
            return false;
        series.add(s);
        return true;
    };
    // Returns 1 so that a failing step can end main with `return stop(...)`. The message is
    // whatever `error` holds at that moment.
    auto stop = [&](const QString &what) {
        fprintf(stderr, "bench_cash: %s: %s\n", qPrintable(what), qPrintable(error));
        return 1;
    };

    const QDate today = Clock::today();
    const QDateTime now = Clock::now();
    const int decimals = Money::decimals();
    // The cash book uses `whole`, and an account's details use `yearOfR`. Both ranges are taken
    // with the All option for the current year.
    const CashRange whole =
        CashDates::cashRange(CashDateOption::All, year, today, today.month(), today);
    const CashRange yearOfR =
        CashDates::statementRange(CashDateOption::All, year, today, today.month(), today);
    // Each sqlite3 process is a new connection, so every shell script must create the scratch
    // tables again before the fill or the list can run.
    const QStringList scratch = scratchSetup();
    const QString tag = QStringLiteral(" (SQLite)");
    const QString stepGoal = QStringLiteral("no step over 100 ms");
    const QString enterGoal = QStringLiteral("under 300 ms");
    // A row against the shell: wall figures, processor-time ratio.
    auto compared = [&](const QString &what, const Series &program, const Series &bare) {
        // Medians over the repetitions. The figure and the baseline are wall times, but the ratio
        // uses processor time: program 13 ms and shell 10 ms give 1.30. When the shell's processor
        // median is 0, the ratio is 0, which Bench::row prints as "-".
        const Sample p = program.median(), b = bare.median();
        Bench::row(what + tag, Bench::ms(p.wall),
                   Bench::ms(b.wall) + QStringLiteral(" sqlite3 shell"),
                   b.cpu > 0 ? p.cpu / b.cpu : 0, QStringLiteral("ratio <= 1.3 (processor time)"));
        // The table shows only wall figures and a processor ratio, so all four medians also go to
        // stderr.
        fprintf(stderr,
                "bench_cash: %s: program %.3f ms wall, %.3f ms processor; shell %.3f ms wall, %.3f "
                "ms processor\n",
                qPrintable(what), p.wall, p.cpu, b.wall, b.cpu);
    };
    // No shell baseline exists for these figures, so the ratio is 0 and prints as "-".
    auto alone = [&](const QString &what, const Series &program, const QString &goal) {
        Bench::row(what + tag, Bench::ms(program.median().wall), QStringLiteral("-"), 0, goal);
    };

    // The book works on the same connection as `data`, so its fills write the scratch tables that
    // the query on TempCash below reads.
    CashBook book(data);
    // Prints the scratch setup and each statement group, then returns before any fill or timing
    // runs.
    if (args.contains(QStringLiteral("--show-sql"))) {
        // The statements as the shell runs them, for EXPLAIN QUERY PLAN and
        // trials by hand.
        QTextStream out(stdout);
        for (const QString &sql : scratch)
            out << sql << '\n';
        out << "-- cash-book fill\n"
            << oneLine(CashBook::cashFillStatements(DbEngine::SQLite, false,
                                                    CashBook::openingCash(), year))
            << "\n-- cash-book list\n"
            << withValues(CashBook::rowsStatement(DbEngine::SQLite, whole))
            << "\n-- cash-book totals\n"
            << withValues(CashBook::totalsStatement(DbEngine::SQLite, whole));
        // Salaries first, then the statements fill, in the same order as the timed statementsFill
        // below, so the printed line matches the measured one.
        std::vector<Statement> fill = CashBook::salaryStatements(DbEngine::SQLite, year);
        for (Statement &st : CashBook::statementsFillStatements(DbEngine::SQLite, false, now))
            fill.push_back(std::move(st));
        out << "\n-- statements fill\n"
            << oneLine(fill) << "\n-- names list\n"
            << withValues(CashBook::balancesStatement(DbEngine::SQLite, QString()))
            << "\n-- one account's details (account 4)\n"
            << withValues(CashBook::rowsStatement(DbEngine::SQLite, yearOfR, 4)) << '\n';
        return 0;
    }

    // -- cash book --------------------------------------------------------
    const QString cashFillLine = oneLine(
        CashBook::cashFillStatements(DbEngine::SQLite, false, CashBook::openingCash(), year));
    // Values are written in because the shell cannot bind parameters. The rows and the totals are
    // timed by the shell separately, as the program times them.
    const QString cashRowsLine = withValues(CashBook::rowsStatement(DbEngine::SQLite, whole));
    const QString cashTotalsLine = withValues(CashBook::totalsStatement(DbEngine::SQLite, whole));
    // The shell setup runs the fill before the timer starts, so the list and the totals read
    // filled tables. The timed fill in the shell therefore runs on tables the setup has already
    // filled.
    QStringList cashFilled = scratch;
    cashFilled << cashFillLine;
    Series fill, fillShell, first, worst, list, listShell, totals, totalsShell, enter;
    qint64 cashRows = 0;
    int steps = 0;
    // Each repetition times the program first, then the shell on the same statements, so the two
    // sides sample the machine's load at nearly the same moment.
    for (int r = 0; r < reps; ++r) {
        // entering the page: the fill, the totals and the first rows shown
        Stopwatch page;
        Stopwatch w;
        // The comma operator stores the book's error in `error`, then returns stop's 1.
        if (!book.fillCash(false, year))
            return error = book.lastError(), stop(QStringLiteral("cash-book fill"));
        fill.add(w.elapsed());
        w.restart();
        bool ok = false;
        // Only the success flag is kept; the totals themselves are not used.
        book.totals(whole, 0, &ok);
        if (!ok)
            return error = book.lastError(), stop(QStringLiteral("cash-book totals"));
        totals.add(w.elapsed());
        // A fresh cursor and row vector each repetition, so `shown` ends with exactly this
        // repetition's rows.
        RowCursor<CashRow> cursor;
        std::vector<CashRow> shown;
        w.restart();
        // The first step covers openRows and the first fetch of up to `step` rows, the wait before
        // the list shows anything.
        Stopwatch step1;
        if (!book.openRows(cursor, whole))
            return error = book.lastError(), stop(QStringLiteral("cash-book list"));
        cursor.fetch(shown, step);
        const Sample firstStep = step1.elapsed();
        first.add(firstStep);
        // Entering the page spans the fill, the totals and the first step, but not the later
        // fetches.
        enter.add(page.elapsed());
        double longest = firstStep.wall;
        steps = 1;
        // Each further fetch appends up to `step` rows until the cursor closes. `steps` counts
        // every fetch, including the first, and `longest` keeps the slowest wall time among them.
        while (cursor.isOpen()) {
            step1.restart();
            cursor.fetch(shown, step);
            longest = std::max(longest, step1.elapsed().wall);
            ++steps;
        }
        // Only the wall time of the longest step is used (through `alone`), so its processor time
        // is left at 0.
        worst.add({longest, 0});
        // The whole list runs from just before openRows to the last fetch, so it includes the
        // first step.
        list.add(w.elapsed());
        // The row count of the last repetition labels the rows below.
        cashRows = qint64(shown.size());

        // Each shell figure is paired with this repetition's program wall time to choose how often
        // the shell repeats the statement.
        if (!shell(cashFilled, cashFillLine, fill.wall.last(), fillShell))
            return stop(QStringLiteral("cash-book fill in the shell"));
        if (!shell(cashFilled, cashRowsLine, list.wall.last(), listShell))
            return stop(QStringLiteral("cash-book list in the shell"));
        if (!shell(cashFilled, cashTotalsLine, totals.wall.last(), totalsShell))
            return stop(QStringLiteral("cash-book totals in the shell"));
    }
    // Rows are written only after all repetitions, as medians. The row counts in the labels come
    // from the last repetition.
    compared(QStringLiteral("Cash book: fill (%1 rows)").arg(cashRows), fill, fillShell);
    alone(QStringLiteral("Cash book list: first rows shown (%1 rows)").arg(cashRows), first,
          stepGoal);
    alone(QStringLiteral("Cash book list: longest read step (%1 steps of %2)").arg(steps).arg(step),
          worst, stepGoal);
    compared(QStringLiteral("Cash book list: whole list read in steps"), list, listShell);
    compared(QStringLiteral("Cash book totals"), totals, totalsShell);
    alone(QStringLiteral("Cash book: entering the page (fill, totals, first rows)"), enter,
          enterGoal);

    // -- statements -------------------------------------------------------
    std::vector<Statement> statementsFill = CashBook::salaryStatements(DbEngine::SQLite, year);
    // The salary statements come first, then the statements fill, as the program's fillStatements
    // is timed against them.
    for (Statement &st : CashBook::statementsFillStatements(DbEngine::SQLite, false, now))
        statementsFill.push_back(std::move(st));
    const QString statementsFillLine = oneLine(statementsFill);
    // The names list with an empty text argument, as the shell baseline for book.balances.
    const QString namesLine = withValues(CashBook::balancesStatement(DbEngine::SQLite, QString()));
    QStringList statementsFilled = scratch;
    statementsFilled << statementsFillLine;
    Series sFill, sFillShell, sNames, sNamesShell, sDetails, sDetailsShell, sEnter;
    qint64 statementRows = 0, accounts = 0, detailRows = 0;
    int busiest = 0;
    // The same pattern as the cash book: program first, then the shell, in each repetition.
    for (int r = 0; r < reps; ++r) {
        // entering the page: the fill, the names, the first account's details
        Stopwatch page;
        Stopwatch w;
        if (!book.fillStatements(false, year, now))
            return error = book.lastError(), stop(QStringLiteral("statements fill"));
        sFill.add(w.elapsed());
        w.restart();
        bool ok = false;
        const std::vector<BalanceRow> names =
            book.balances(BalanceSide::All, true, {}, decimals, &ok);
        // `ok` is checked only for the names; the first account's rows and totals below are not
        // checked.
        if (!ok)
            return error = book.lastError(), stop(QStringLiteral("names list"));
        sNames.add(w.elapsed());
        accounts = qint64(names.size());
        // Opens the first account of the names list, as the page does on entry. Its results are
        // discarded and serve only the entering time.
        if (!names.empty()) {
            book.rows(yearOfR, names.front().accountId);
            book.totals(yearOfR, names.front().accountId);
        }
        // Entering covers the fill, the names list and the first account's details, with no limit
        // on how many rows those details hold.
        sEnter.add(page.elapsed());

        // Chosen once, on the first repetition, after the fill. Ties in count go to the lowest
        // AccID (ORDER BY 2 DESC, 1), and only accounts with an Address row count. With no row,
        // `busiest` stays 0.
        if (r == 0) {
            // the account with the most rows of the fill
            QSqlQuery q = data.exec(
                QStringLiteral("SELECT C.\"AccID\", count(*) FROM \"TempCash\" C JOIN \"Address\" "
                               "A ON A.\"ID\" = C.\"AccID\" GROUP BY C.\"AccID\" ORDER BY 2 DESC, "
                               "1 LIMIT 1"),
                {}, &ok);
            if (ok && q.next())
                busiest = q.value(0).toInt();
            // The fill's row count labels the fill row below.
            statementRows =
                data.scalar(QStringLiteral("SELECT count(*) FROM \"TempCash\"")).toLongLong();
        }
        w.restart();
        // The details time covers both the rows and the totals of the busiest account, matching
        // the two statements the shell runs on one line.
        const std::vector<CashRow> details = book.rows(yearOfR, busiest, &ok);
        book.totals(yearOfR, busiest);
        sDetails.add(w.elapsed());
        // Only the rows' success is checked; the totals call takes no flag.
        if (!ok)
            return error = book.lastError(), stop(QStringLiteral("account details"));
        detailRows = qint64(details.size());

        // `busiest` is fixed after the first repetition, so the line is the same in every
        // repetition. Its two statements are timed together by one shell timer reading.
        const QString detailsLine =
            withValues(CashBook::rowsStatement(DbEngine::SQLite, yearOfR, busiest)) + u' '
            + withValues(CashBook::totalsStatement(DbEngine::SQLite, yearOfR, busiest));
        if (!shell(statementsFilled, statementsFillLine, sFill.wall.last(), sFillShell))
            return stop(QStringLiteral("statements fill in the shell"));
        if (!shell(statementsFilled, namesLine, sNames.wall.last(), sNamesShell))
            return stop(QStringLiteral("names list in the shell"));
        if (!shell(statementsFilled, detailsLine, sDetails.wall.last(), sDetailsShell))
            return stop(QStringLiteral("account details in the shell"));
    }
    // Medians over the repetitions; the counts in the labels come from the first (statementRows)
    // or last (accounts, detailRows) repetition.
    compared(QStringLiteral("Statements: fill with the salaries (%1 rows)").arg(statementRows),
             sFill, sFillShell);
    compared(QStringLiteral("Statements: names list (%1 accounts)").arg(accounts), sNames,
             sNamesShell);
    compared(
        QStringLiteral("Statements: one account's details (%1 rows, the most)").arg(detailRows),
        sDetails, sDetailsShell);
    alone(QStringLiteral("Statements: entering the page (fill, names, first details)"), sEnter,
          enterGoal);
    return 0;
}
