// qarvel-admin cashbook and balances: the figures of the cash book and of
// the account statements, tab-separated, from the same fills as the pages.
#include "admin/AdminCommands.h"

#include "admin/AdminArgs.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/DbSettings.h"
#include "core/data/OptionsStore.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"

using namespace AdminArgs;

// Parses the year out of name, refusing years before 1900. It then opens the database and loads
// that database's stored options into the shared Options object. It returns false after writing
// the message, and the callers then exit 1.
bool AdminCommands::openForCash(const QString &name, TDataFormSQL &data, int *year)
{
    QString prefix;
    if (!YearDatabases::parseName(name, &prefix, year) || *year < 1900)
        return fail(QStringLiteral("not a year database name: %1").arg(name));
    DbSettings settings;
    settings.load(m_dataDir + QLatin1String(DbSettings::kFileName));
    ConnectionParams params = settings.params(m_dataDir, name);
    // Figures only read the year (their scratch tables are the connection's
    // own): an embedded year is opened read-only, so that this command can
    // never checkpoint or remove the log of a year the program has open.
    params.readOnly = params.engine == DbEngine::SQLite;
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(name, data.lastErrorText()));
    // The opening cash and the money decimals of this database, whatever
    // its year or company.
    bool ok = false;
    const QHash<QString, QString> rows = OptionsStore(data).loadAll(&ok);
    if (!ok)
        return fail(
            QStringLiteral("cannot read the options of %1: %2").arg(name, data.lastErrorText()));
    Options &opts = options();
    // Resetting first means an option this database does not store takes its default, not a value
    // left over from an earlier load in the same process. Each stored key/value pair then
    // overrides the default.
    opts.resetToDefaults();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        opts.setText(it.key(), it.value());
    return true;
}

// Streams the rows in batches of up to 2048 and empties the vector after each batch before the
// next fetch; the loop ends when fetch returns 0 or less. A read error is only noticed after the
// loop, through cursor.failed(), so rows printed before it stay on the output. accountId is 0 from
// cashbook and the chosen account from balances.
int AdminCommands::printCashRows(CashBook &book, const CashRange &range, int accountId)
{
    RowCursor<CashRow> cursor;
    if (!book.openRows(cursor, range, accountId))
        return fail(QStringLiteral("cannot read the rows: %1").arg(book.lastError())), 1;
    std::vector<CashRow> rows;
    while (cursor.fetch(rows, 2048) > 0) {
        for (const CashRow &r : rows)
            m_out << r.accountId << '\t' << text(r.number) << '\t' << r.kind << '\t'
                  << r.date.date().toString(QStringLiteral("yyyy-MM-dd")) << '\t' << amount(r.debit)
                  << '\t' << amount(r.credit) << '\n';
        rows.clear();
    }
    if (cursor.failed())
        return fail(QStringLiteral("cannot read the rows: %1").arg(cursor.error())), 1;
    bool ok = false;
    // The TOTAL line comes from a separate totals call over the same range and account, not from
    // summing the printed rows.
    const CashTotals t = book.totals(range, accountId, &ok);
    if (!ok)
        return fail(QStringLiteral("cannot sum the rows: %1").arg(book.lastError())), 1;
    m_out << "TOTAL\t" << amount(t.debit) << '\t' << amount(t.credit) << '\t' << amount(t.balance)
          << '\n';
    m_out.flush();
    return 0;
}

// --from and --to must come together, so giving only one is wrong use; without them the range
// stays default-constructed. The only positional argument is the database name, and a name
// starting with '-' is treated as a stray option.
int AdminCommands::cashbook(const QStringList &argsIn)
{
    QStringList args = argsIn;
    bool hasFrom = false, hasTo = false, hasLang = false;
    const QString from = take(args, QStringLiteral("--from"), &hasFrom);
    const QString to = take(args, QStringLiteral("--to"), &hasTo);
    const QString lang = take(args, QStringLiteral("--lang"), &hasLang);
    if (args.size() != 1 || args.first().startsWith(u'-') || hasFrom != hasTo)
        return usage(2);
    if (hasLang && lang != u"en" && lang != u"ar")
        return fail(QStringLiteral("--lang is en or ar: %1").arg(lang)), 2;
    CashRange range;
    if (hasFrom && !CashDates::dayRange(from, to, &range))
        return fail(QStringLiteral("not a day range (dd/mm/yyyy, from not after to): %1 %2")
                        .arg(from, to)),
               2;
    TDataFormSQL data;
    int year = 0;
    if (!openForCash(args.first(), data, &year))
        return 1;
    CashBook book(data);
    // The Arabic fill is chosen only for "--lang ar". A missing --lang leaves lang empty, which
    // gives the English fill.
    if (!book.fillCash(lang == u"ar", year))
        return fail(QStringLiteral("cash-book fill failed: %1").arg(book.lastError())), 1;
    return printCashRows(book, range, 0);
}

// Works in two modes. Without --account it prints the balances list, filtered by --side, --search
// and --zeros. With --account it prints that account's statement rows through printCashRows,
// limited by --from and --to. Options that belong to the other mode are wrong use.
int AdminCommands::balances(const QStringList &argsIn)
{
    QStringList args = argsIn;
    bool hasNow = false, hasSide = false, hasSearch = false, hasAccount = false;
    bool hasFrom = false, hasTo = false, hasLang = false;
    const QString nowText = take(args, QStringLiteral("--now"), &hasNow);
    const QString sideText = take(args, QStringLiteral("--side"), &hasSide);
    const QString search = take(args, QStringLiteral("--search"), &hasSearch);
    const QString accountText = take(args, QStringLiteral("--account"), &hasAccount);
    const QString from = take(args, QStringLiteral("--from"), &hasFrom);
    const QString to = take(args, QStringLiteral("--to"), &hasTo);
    const QString lang = take(args, QStringLiteral("--lang"), &hasLang);
    const bool zeros = takeFlag(args, QStringLiteral("--zeros"));
    if (args.size() != 1 || args.first().startsWith(u'-') || hasFrom != hasTo)
        return usage(2);
    // the names list and one account's details take different options
    if (hasAccount ? (zeros || hasSide || hasSearch) : (hasFrom || hasLang))
        return usage(2);
    if (hasLang && lang != u"en" && lang != u"ar")
        return fail(QStringLiteral("--lang is en or ar: %1").arg(lang)), 2;
    BalanceSide side = BalanceSide::All;
    if (sideText == u"debit")
        side = BalanceSide::Debit;
    else if (sideText == u"credit")
        side = BalanceSide::Credit;
    else if (hasSide && sideText != u"all")
        return fail(QStringLiteral("--side is all, debit or credit: %1").arg(sideText)), 2;
    // Salaries count up to the end of the --now day.
    QDateTime now = Clock::now();
    // Without --now the clock's current time is used. With it, the given yyyy-mm-dd day becomes
    // that day at 23:59:59.999, so everything on that day counts.
    if (hasNow) {
        const QDate day = QDate::fromString(nowText, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return fail(QStringLiteral("not a date (yyyy-mm-dd): %1").arg(nowText)), 2;
        now = QDateTime(day, QTime(23, 59, 59, 999));
    }
    bool isNumber = false;
    // When --account is absent, accountText is empty and isNumber false. That matters only
    // together with hasAccount, which the next line checks.
    const int accountId = accountText.toInt(&isNumber);
    if (hasAccount && (!isNumber || accountId <= 0))
        return fail(QStringLiteral("not an account number: %1").arg(accountText)), 2;
    CashRange range;
    if (hasFrom && !CashDates::dayRange(from, to, &range))
        return fail(QStringLiteral("not a day range (dd/mm/yyyy, from not after to): %1 %2")
                        .arg(from, to)),
               2;

    TDataFormSQL data;
    int year = 0;
    if (!openForCash(args.first(), data, &year))
        return 1;
    CashBook book(data);
    if (!book.fillStatements(lang == u"ar", year, now))
        return fail(QStringLiteral("statements fill failed: %1").arg(book.lastError())), 1;
    if (hasAccount)
        return printCashRows(book, range, accountId);
    bool ok = false;
    // !zeros leaves zero balances out unless --zeros is given. The decimals are the money decimals
    // loaded with this database's options by openForCash.
    const std::vector<BalanceRow> rows =
        book.balances(side, !zeros, search, Money::decimals(), &ok);
    if (!ok)
        return fail(QStringLiteral("cannot read the balances: %1").arg(book.lastError())), 1;
    for (const BalanceRow &r : rows)
        m_out << r.accountId << '\t' << text(r.name) << '\t' << amount(r.debit) << '\t'
              << amount(r.credit) << '\n';
    m_out.flush();
    return 0;
}
