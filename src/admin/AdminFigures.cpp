// qarvel-admin summary, months, zakah and salaries: the figures of the
// summary, the monthly table, the zakah sheet and the salary table,
// tab-separated, from the same core classes as the pages.
#include "admin/AdminCommands.h"

#include "admin/AdminArgs.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/StockReport.h"
#include "core/payroll/Employees.h"
#include "core/reports/MonthlyTable.h"
#include "core/reports/PeriodSummary.h"
#include "core/reports/Zakah.h"
#include "core/shell/Clock.h"
#include "core/shell/TypedNumber.h"

using namespace AdminArgs;

// Prints the period figures of one year database as name, tab, amount lines. --from and --to are
// both required. --name is passed on as the filter's name. Without --all-vouchers only vouchers
// with an effect on profit are counted. It exits with 2 for bad arguments or dates, and with 1
// when the database cannot be opened or the figures fail.
int AdminCommands::summary(const QStringList &argsIn)
{
    QStringList args = argsIn;
    bool hasFrom = false, hasTo = false, hasName = false;
    const QString from = take(args, QStringLiteral("--from"), &hasFrom);
    const QString to = take(args, QStringLiteral("--to"), &hasTo);
    const QString name = take(args, QStringLiteral("--name"), &hasName);
    const bool allVouchers = takeFlag(args, QStringLiteral("--all-vouchers"));
    // Once take and takeFlag have removed the options, exactly one non-option argument must
    // remain: the year database name. For example, "summary DATA2024 --from 01/01/2024" has no
    // --to and ends in usage(2).
    if (args.size() != 1 || args.first().startsWith(u'-') || !hasFrom || !hasTo)
        return usage(2);
    // A period that ends before it starts is allowed, as on the page: its
    // lists are empty and it counts no salaries.
    const QDate first = StockReport::parseDay(from);
    const QDate last = StockReport::parseDay(to);
    // The message names the text that failed to parse; when both fail, the --from text is
    // reported.
    if (!first.isValid() || !last.isValid())
        return fail(QStringLiteral("not a date (dd/mm/yyyy): %1").arg(first.isValid() ? to : from)),
               2;
    TDataFormSQL data;
    int year = 0;
    if (!openForCash(args.first(), data, &year))
        return 1;
    SummaryFilter filter;
    // The first day starts at midnight and the last day is stretched to 23:59:59.999, so a voucher
    // at 18:00 on the --to day still falls inside the period.
    filter.period = PeriodSummary::period(SummaryDateOption::FromTo, year, Clock::today(), 1,
                                          QDateTime(first, QTime(0, 0)),
                                          QDateTime(last, QTime(23, 59, 59, 999)));
    filter.name = name;
    // --all-vouchers clears effectOnProfitOnly; without it, vouchers without an effect on profit
    // are left out.
    filter.effectOnProfitOnly = !allVouchers;
    PeriodSummary summary(data);
    bool ok = false;
    const SummaryFigures f = summary.figures(filter, year, Money::decimals(), &ok);
    if (!ok)
        return fail(QStringLiteral("summary failed: %1").arg(summary.lastError())), 1;
    // Purchases and Sales are the documents' totals; each is followed by
    // the returns the net counts against it.
    m_out << "Purchases\t" << amount(f.purchases) << "\nPurchaseReturns\t"
          << amount(f.purchaseReturns) << "\nSales\t" << amount(f.sales) << "\nSalesReturns\t"
          << amount(f.salesReturns) << "\nPayments\t" << amount(f.payments) << "\nReceipts\t"
          << amount(f.receipts) << "\nSalaries\t" << amount(f.salaries) << "\nNet\t"
          << amount(f.net) << '\n';
    m_out.flush();
    return 0;
}

int AdminCommands::months(const QStringList &argsIn)
{
    QStringList args = argsIn;
    // --no-goods reaches compute as a false second argument.
    const bool noGoods = takeFlag(args, QStringLiteral("--no-goods"));
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usage(2);
    TDataFormSQL data;
    int year = 0;
    if (!openForCash(args.first(), data, &year))
        return 1;
    MonthlyTable table(data);
    if (!table.compute(year, !noGoods))
        return fail(QStringLiteral("monthly table failed: %1").arg(table.lastError())), 1;
    bool ok = false;
    const std::vector<MonthRow> rows = table.rows(&ok);
    // A table that is not exactly twelve rows, one per month, is refused like a failed read, so a
    // short result never prints as a whole year.
    if (!ok || rows.size() != 12)
        return fail(QStringLiteral("cannot read the monthly table: %1").arg(data.lastErrorText())),
               1;
    const MonthTotals t = table.totals(&ok);
    if (!ok)
        return fail(QStringLiteral("cannot sum the monthly table: %1").arg(data.lastErrorText())),
               1;
    for (const MonthRow &r : rows)
        m_out << r.month << '\t' << amount(r.sal) << '\t' << amount(r.pur) << '\t'
              << amount(r.goods) << '\t' << amount(r.crd) << '\t' << amount(r.pay) << '\t'
              << amount(r.salary) << '\t' << amount(r.net) << '\n';
    // The TOTAL line carries only the sal, pur, goods and net sums, so it has fewer fields than
    // the month rows above it.
    m_out << "TOTAL\t" << amount(t.sal) << '\t' << amount(t.pur) << '\t' << amount(t.goods) << '\t'
          << amount(t.net) << '\n';
    // OPENING is printed after TOTAL, with the opening stock value that the compute call left in
    // the table.
    m_out << "OPENING\t" << amount(table.openingStockValue()) << '\n';
    m_out.flush();
    return 0;
}

int AdminCommands::zakah(const QStringList &argsIn)
{
    QStringList args = argsIn;
    bool hasBad = false, hasNow = false;
    const QString badText = take(args, QStringLiteral("--bad-debts"), &hasBad);
    const QString nowText = take(args, QStringLiteral("--now"), &hasNow);
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usage(2);
    // The page counts typed text that is no number as 0; here it is refused,
    // so that a mistyped figure never passes unnoticed.
    double badDebts = 0;
    // Without --bad-debts the figure stays 0. With it, the text must read as a number or the
    // command exits with 2.
    if (hasBad && !TypedNumber::read(badText, &badDebts))
        return fail(QStringLiteral("--bad-debts needs a number: %1").arg(badText)), 2;
    // Salaries count up to the end of the --now day.
    QDateTime now = Clock::now();
    if (hasNow) {
        // --now is read as yyyy-MM-dd, unlike the dd/mm/yyyy days of summary.
        const QDate day = QDate::fromString(nowText, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return fail(QStringLiteral("not a date (yyyy-mm-dd): %1").arg(nowText)), 2;
        now = QDateTime(day, QTime(23, 59, 59, 999));
    }
    TDataFormSQL data;
    int year = 0;
    if (!openForCash(args.first(), data, &year))
        return 1;
    ZakahInputs in;
    QString error;
    if (!Zakah::readInputs(data, year, now, &in, &error))
        return fail(QStringLiteral("zakah failed: %1").arg(error)), 1;
    // Set after readInputs, so the command-line figure replaces whatever readInputs put in
    // badDebts.
    in.badDebts = badDebts;
    const ZakahFigures f = Zakah::figures(in);
    m_out << "Cash\t" << amount(f.cash) << "\nStockChange\t" << amount(f.stockChange)
          << "\nReceivables\t" << amount(f.receivables) << "\nPayables\t" << amount(f.payables)
          << "\nBadDebts\t" << amount(f.badDebts) << "\nBase\t" << amount(f.base) << "\nZakah\t"
          << amount(f.zakah) << '\n';
    m_out.flush();
    return 0;
}

// Takes only the year database name and prints one line per salary row. The fields are employee
// id, month, amount, the date as yyyy-MM-dd with its time dropped, and the about text through
// text().
int AdminCommands::salaries(const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usage(2);
    TDataFormSQL data;
    int year = 0;
    if (!openForCash(args.first(), data, &year))
        return 1;
    Employees employees(data);
    bool ok = false;
    const std::vector<SalaryTableRow> rows = employees.salaryTable(year, &ok);
    if (!ok)
        return fail(QStringLiteral("salary table failed: %1").arg(employees.lastError())), 1;
    for (const SalaryTableRow &r : rows)
        m_out << r.empId << '\t' << r.month << '\t' << amount(r.amount) << '\t'
              << r.date.date().toString(QStringLiteral("yyyy-MM-dd")) << '\t' << text(r.about)
              << '\n';
    m_out.flush();
    return 0;
}
