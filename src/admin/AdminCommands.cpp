/*
 * Runs the qarvel-admin command line. run removes the data-folder argument and answers help and
 * version without touching any data. It then checks the connection settings, clears what
 * interrupted year-management commands left, and hands the command name to one member function.
 * Each command parses its own arguments and opens its database through the parameters built from
 * the data folder's settings file. Results go to m_out, mostly tab-separated, and messages go to
 * m_err through fail. Exit codes follow one scheme: 0 done, 1 failed, 2 wrong use, and 3 when
 * import-items adds fewer items than its file holds.
 */
#include "admin/AdminCommands.h"

#include "admin/AdminArgs.h"

#include "core/accounts/AmountInWords.h"
#include "core/data/AppDir.h"
#include "core/data/Backup.h"
#include "core/data/DbSettings.h"
#include "core/data/SchemaUpgrade.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/data/YearCheck.h"
#include "core/data/YearDatabases.h"
#include "core/items/ItemImport.h"
#include "core/items/StockReport.h"
#include "core/reports/FreeSql.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/TypedNumber.h"
#include "tools/DataGenerator.h"

#include <QRegularExpression>

namespace {

// Takes "--name VALUE" (or "--name=VALUE") out of args.
QString takeOption(QStringList &args, const QString &name, const QString &fallback = {})
{
    // Only the first occurrence is taken. A "--name" that is the last argument has no value, so it
    // stays in args, where the caller's count of positional arguments reports wrong use. "--name="
    // gives an empty value, which generate and stock treat like an absent option.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == name && i + 1 < args.size()) {
            const QString value = args[i + 1];
            args.remove(i, 2);
            return value;
        }
        if (args[i].startsWith(name + u'=')) {
            const QString value = args[i].mid(name.size() + 1);
            args.remove(i);
            return value;
        }
    }
    return fallback;
}

// Formats one query value for a tab-separated line. NULL becomes an empty cell and a boolean
// becomes 1 or 0. Any other value becomes its string form, with tabs and line breaks turned into
// spaces so the row keeps its column count and stays on one line. As a result, NULL and an empty
// string print the same.
QString cell(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    QString text = v.toString();
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

} // namespace

// QTextStream cannot be copied, so both streams are held by reference and must outlive this
// object.
AdminCommands::AdminCommands(QTextStream &out, QTextStream &err)
    : m_out(out)
    , m_err(err)
{ }

// Prefixes the message with the program name and ends it with a flushing line end. It always
// returns false, so a bool function can return it directly and an int function can pair it with a
// code through the comma operator.
bool AdminCommands::fail(const QString &message)
{
    m_err << "qarvel-admin: " << message << Qt::endl;
    return false;
}

// Status 0 means help was asked for, so the text goes to m_out; any other status sends it to
// m_err. The status is returned so callers can write "return usage(2)".
int AdminCommands::usage(int status)
{
    QTextStream &s = status == 0 ? m_out : m_err;
    s << "usage: qarvel-admin [--data DIR] COMMAND ...\n"
         "       qarvel-admin help | -h | --help | -v | --version\n"
         "options:\n"
         "  --data DIR                        the data folder (default: the per-user\n"
         "                                    application data folder, ~/.local/share/Qarvel)\n"
         "  -h, --help, help                  show this text and exit\n"
         "  -v, --version                     show the version and exit\n"
         "commands:\n"
         "  list-years [--company PREFIX]     years present for a company (default DATA)\n"
         "  create-year [--company PREFIX] YEAR\n"
         "                                    make a new year database from the template\n"
         "  upgrade NAME                      bring a year database to the current schema\n"
         "  check NAME                        full check of a year database: prints \"ok\"\n"
         "                                    (exit status 0) or the problems found (1)\n"
         "  query NAME \"SELECT ...\"           read-only query, tab-separated with a header\n"
         "  schema NAME                       tables, columns, keys and indexes of a database\n"
         "  set-connection SERVER [USER]      write dbOptions.txt: SERVER is NEW (embedded) or\n"
         "                                    host[:port] of a PostgreSQL server; the password\n"
         "                                    is read from QARVEL_PASSWORD\n"
         "  words AMOUNT [--currency UAE|SYR]\n"
         "                                    the amount in words: English line, then Arabic\n"
         "  stock NAME [--up-to dd/mm/yyyy] [--decimals N]\n"
         "                                    recompute the stock list (tab-separated), value "
         "last\n"
         "  generate NAME [--items N] [--accounts N] [--documents N] [--lines N] [--vouchers N] "
         "[--seed S]\n"
         "                                    fill a year database without documents with test "
         "data\n"
         "  import-items NAME FILE            add the items of FILE (code;description;kind number "
         "a line)\n"
         "  print NAME KIND INVID --pdf FILE [--lang en|ar] [--paper page|58|80]\n"
         "                                    a document (kind 1-5) as a PDF with the stored print "
         "design\n"
         "                                    (without --paper: on the paper of the design)\n"
         "  cashbook NAME [--from dd/mm/yyyy --to dd/mm/yyyy] [--lang en|ar]\n"
         "                                    the cash book: AccID VNo VKind VDate Debit Credit,\n"
         "                                    then TOTAL debit credit balance\n"
         "  balances NAME [--now yyyy-mm-dd] [--zeros] [--side all|debit|credit] [--search "
         "TEXT]\n"
         "                                    the statements' balances: AccID AName Debit Credit\n"
         "                                    (salaries due up to the end of the --now day)\n"
         "  balances NAME --account ID [--now yyyy-mm-dd] [--from dd/mm/yyyy --to dd/mm/yyyy]\n"
         "           [--lang en|ar]           one account's statement rows, then TOTAL\n"
         "  summary NAME --from dd/mm/yyyy --to dd/mm/yyyy [--name TEXT] [--all-vouchers]\n"
         "                                    the period summary: Purchases, PurchaseReturns,\n"
         "                                    Sales, SalesReturns, Payments, Receipts, Salaries\n"
         "                                    and Net, one a line; the net counts sales and\n"
         "                                    purchases less their returns (vouchers with\n"
         "                                    \"Effect on Debit\" only with --all-vouchers)\n"
         "  months NAME [--no-goods]          the monthly table: m Sal Pur Goods Crd Pay Salary "
         "Net\n"
         "                                    for m = 1..12 (Sal and Pur less their returns),\n"
         "                                    then TOTAL sal pur goods net and\n"
         "                                    OPENING value (Goods: the change in stock value;\n"
         "                                    with --no-goods the value, out of the net)\n"
         "  zakah NAME [--bad-debts X] [--now yyyy-mm-dd]\n"
         "                                    the zakah sheet: Cash, StockChange, Receivables,\n"
         "                                    Payables, BadDebts, Base and Zakah, one a line\n"
         "  salaries NAME                     the salary table of the year: EmpID Month1 Amount\n"
         "                                    Date1 (yyyy-mm-dd) About, by EmpID, Month1, Date1\n"
         "  backup NAME FILE                  write a checked backup file of a year database\n"
         "                                    (safe while the program runs; on a server through\n"
         "                                    pg_dump)\n"
         "  verify FILE                       check a backup file: header, checksum and the\n"
         "                                    database it holds\n"
         "  restore NAME FILE                 replace (or create) a year database from a backup\n"
         "                                    file, after checking it; close the program first.\n"
         "                                    The database it replaces is kept as a copy\n"
         "                                    NAME_before_restore_yyyymmdd_hhmmss (the last 3)\n"
         "  kept-copies NAME                  the copies kept before restores of NAME, newest\n"
         "                                    first: COPY and when it was taken, tab-separated\n"
         "  put-back NAME COPY                put a kept copy back in place of NAME (which is\n"
         "                                    kept as a copy in turn); close the program first\n"
         "  new-year [--company PREFIX]       build the year after the company's latest year\n"
         "                                    (default DATA): closing balances, cash and stock\n"
         "                                    carried over, the movements emptied\n"
         "  carry-over NAME                   carry the closing balances, cash and stock of the\n"
         "                                    year before NAME into NAME again, keeping what was\n"
         "                                    entered in NAME itself\n"
         "NAME is a year database name such as QarvelDATA2026. The connection comes from\n"
         "dbOptions.txt of the data folder (the embedded engine when there is none; a\n"
         "file that cannot be read stops every command but set-connection and words).\n"
         "An option's value may also be given as --option=VALUE.\n"
         "Exit status: 0 done, 1 failed, 2 wrong use, 3 import-items added fewer items\n"
         "than the file holds. See qarvel-admin(1)."
      << Qt::endl;
    return status;
}

int AdminCommands::run(const QStringList &arguments)
{
    // Help and version first: they touch no data folder and no database.
    QStringList args = AppDir::stripDataArgument(arguments);
    // Every argument is scanned, so "-h" or "-v" anywhere, even after a command, answers help or
    // version instead of running the command.
    for (const QString &arg : std::as_const(args)) {
        if (arg == u"--version" || arg == u"-v") {
            m_out << "qarvel-admin " << QStringLiteral(QARVEL_VERSION) << Qt::endl;
            return 0;
        }
        if (arg == u"--help" || arg == u"-h")
            return usage(0);
    }
    // With no arguments, the usage text counts as an error (2). "help" as the command is a request
    // (0).
    if (args.isEmpty() || args.first() == u"help")
        return usage(args.isEmpty() ? 2 : 0);
    // The data folder is read from the original arguments, because args no longer contains it. The
    // folder also goes into the shared application state, and today's date is refreshed there.
    m_dataDir = AppDir::fromArguments(arguments);
    appState().AppDir = m_dataDir;
    appState().refreshToday();
    const QString command = args.takeFirst();
    // Only these work without the connection settings (set-connection
    // replaces them).
    if (command != u"words" && command != u"set-connection") {
        // Only a damaged settings file stops a command here, and settingsReadable has already
        // written the message.
        if (!settingsReadable())
            return 1;
    }
    // What a killed backup, restore or new-year build left goes first, for
    // the commands that manage years. The commands that only read (figures,
    // query, print, schema) change nothing of the data folder or the server,
    // and a script's every read costs no second connection.
    static const QStringList kReadOnly{
        QStringLiteral("words"),    QStringLiteral("set-connection"), QStringLiteral("query"),
        QStringLiteral("schema"),   QStringLiteral("stock"),          QStringLiteral("cashbook"),
        QStringLiteral("balances"), QStringLiteral("summary"),        QStringLiteral("months"),
        QStringLiteral("zakah"),    QStringLiteral("salaries"),       QStringLiteral("print")};
    // Every command missing from this list, unknown names included, first runs
    // YearBackup::removeLeftovers against the server of the settings. Its result is not checked,
    // so nothing found or failed there stops the command.
    if (!kReadOnly.contains(command)) {
        DbSettings settings;
        settings.load(m_dataDir + QLatin1String(DbSettings::kFileName));
        YearBackup::removeLeftovers(settings.params(m_dataDir, QString()));
    }
    if (command == u"list-years")
        return listYears(args);
    if (command == u"create-year")
        return createYear(args);
    if (command == u"upgrade")
        return upgrade(args);
    if (command == u"check")
        return check(args);
    if (command == u"query")
        return query(args);
    if (command == u"schema")
        return schema(args);
    if (command == u"set-connection")
        return setConnection(args);
    if (command == u"words")
        return words(args);
    if (command == u"stock")
        return stock(args);
    if (command == u"generate")
        return generate(args);
    if (command == u"import-items")
        return importItems(args);
    if (command == u"print")
        return print(args);
    if (command == u"cashbook")
        return cashbook(args);
    if (command == u"balances")
        return balances(args);
    if (command == u"summary")
        return summary(args);
    if (command == u"months")
        return months(args);
    if (command == u"zakah")
        return zakah(args);
    if (command == u"salaries")
        return salaries(args);
    if (command == u"backup")
        return backup(args);
    if (command == u"verify")
        return verifyBackup(args);
    if (command == u"restore")
        return restore(args);
    if (command == u"kept-copies")
        return keptCopies(args);
    if (command == u"put-back")
        return putBack(args);
    if (command == u"new-year")
        return newYear(args);
    if (command == u"carry-over")
        return carryOver(args);
    // An unknown command prints its own message, then the usage text on m_err, and exits 2.
    fail(QStringLiteral("unknown command: %1").arg(command));
    return usage(2);
}

// Only a Damaged load result counts as unreadable. Any other load result lets the command go on.
bool AdminCommands::settingsReadable()
{
    const QString path = m_dataDir + QLatin1String(DbSettings::kFileName);
    DbSettings settings;
    QString problem;
    if (settings.load(path, &problem) != DbSettings::LoadResult::Damaged)
        return true;
    return fail(DbSettings::damagedMessage(path, problem));
}

// Returns false without writing any message when parseName rejects the name or the year is before
// 1900; the caller reports it. On success it points the shared state's company prefix and current
// year at this database, then recomputes the work date from them.
bool AdminCommands::openYear(const QString &name)
{
    QString prefix;
    int year = 0;
    if (!YearDatabases::parseName(name, &prefix, &year) || year < 1900)
        return false;
    // The year a change goes to, as the program's year list sets it: only
    // the current calendar year may be changed.
    AppState &state = appState();
    state.DataPrefix = prefix;
    state.CurYear = year;
    state.recomputeWorkDate();
    return true;
}

namespace {
// Same construction as in the backup commands. The load result is ignored because run has already
// stopped on a damaged file for every command that needs the settings.
ConnectionParams connectionFor(const QString &dataDir, const QString &database)
{
    DbSettings settings;
    settings.load(dataDir + QLatin1String(DbSettings::kFileName));
    return settings.params(dataDir, database);
}
} // namespace

// The prefix defaults to DATA and is upper-cased, so "--company abc" lists the ABC years. An empty
// database name asks for the server alone. YearDatabases::years filters the server's database
// names to this prefix, and each year is printed with its full database name, separated by a tab.
int AdminCommands::listYears(const QStringList &argsIn)
{
    QStringList args = argsIn;
    const QString prefix =
        takeOption(args, QStringLiteral("--company"), QStringLiteral("DATA")).toUpper();
    if (!args.isEmpty())
        return usage(2);
    const ConnectionParams server = connectionFor(m_dataDir, {});
    bool ok = false;
    QString error;
    const QStringList names = YearDatabases::listDatabases(server, &ok, &error);
    if (!ok)
        return fail(QStringLiteral("cannot list the databases of %1: %2")
                        .arg(server.serverText(), error)),
               1;
    for (int year : YearDatabases::years(names, prefix))
        m_out << year << '\t' << YearDatabases::databaseName(prefix, year) << '\n';
    m_out.flush();
    return 0;
}

// Checks the year against 1900..9999 and the prefix against 1 to 20 capitals, digits or
// underscores. The prefix is already upper-cased, so lower-case input passes. On success, the
// output names the file for the embedded engine and the server otherwise.
int AdminCommands::createYear(const QStringList &argsIn)
{
    QStringList args = argsIn;
    const QString prefix =
        takeOption(args, QStringLiteral("--company"), QStringLiteral("DATA")).toUpper();
    if (args.size() != 1)
        return usage(2);
    bool isNumber = false;
    const int year = args.first().toInt(&isNumber);
    if (!isNumber || year < 1900 || year > 9999)
        return fail(QStringLiteral("not a year: %1").arg(args.first())), 2;
    static const QRegularExpression prefixRe(QStringLiteral("^[A-Z0-9_]{1,20}$"));
    if (!prefixRe.match(prefix).hasMatch())
        return fail(QStringLiteral("not a company prefix: %1").arg(prefix)), 2;
    const QString name = YearDatabases::databaseName(prefix, year);
    const ConnectionParams params = connectionFor(m_dataDir, name);
    QString error;
    if (!YearDatabases::create(params, &error))
        return fail(QStringLiteral("cannot create %1: %2").arg(name, error)), 1;
    m_out << "created " << name;
    if (params.engine == DbEngine::SQLite)
        m_out << " (" << params.sqliteFile() << ")";
    else
        m_out << " on " << params.serverText();
    m_out << Qt::endl;
    return 0;
}

int AdminCommands::upgrade(const QStringList &args)
{
    if (args.size() != 1)
        return usage(2);
    TDataFormSQL data;
    if (!data.OpenDB(connectionFor(m_dataDir, args.first())))
        return fail(QStringLiteral("cannot open %1: %2").arg(args.first(), data.lastErrorText())),
               1;
    // The finished steps are printed even when the upgrade then fails, so the output shows how far
    // it got before the error.
    const SchemaUpgrade::Result r = SchemaUpgrade::DataMaintain(data);
    for (const QString &step : r.done)
        m_out << "done: " << step << '\n';
    if (!r.ok)
        return fail(QStringLiteral("upgrade of %1 failed: %2").arg(args.first(), r.error)), 1;
    m_out << args.first() << ": schema version " << r.fromVersion << " -> " << r.toVersion
          << Qt::endl;
    return 0;
}

// An empty file is reported as a problem without opening it. A missing or unopenable database
// exits 1 with a message on m_err. Problems found also exit 1 but print one a line on m_out, so
// only the output stream tells the two apart. A missing database without an error text is reported
// as "it does not exist".
int AdminCommands::check(const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usage(2);
    const QString &name = args.first();
    ConnectionParams params = connectionFor(m_dataDir, name);
    // Opened as it is, to look at it rather than refuse it.
    params.verifyOnOpen = false;
    params.readOnly = true;
    QStringList problems;
    if (YearCheck::isEmptyFile(params)) {
        problems << YearCheck::emptyFileProblem();
    } else {
        QString error;
        if (!YearDatabases::exists(params, &error))
            return fail(QStringLiteral("cannot open %1: %2")
                            .arg(name,
                                 error.isEmpty() ? QStringLiteral("it does not exist") : error)),
                   1;
        TDataFormSQL data;
        if (!data.OpenDB(params))
            return fail(QStringLiteral("cannot open %1: %2").arg(name, data.lastErrorText())), 1;
        problems = YearCheck::problems(data.database(), params.engine, YearCheck::Depth::Full);
    }
    if (problems.isEmpty()) {
        m_out << "ok" << Qt::endl;
        return 0;
    }
    for (const QString &problem : std::as_const(problems))
        m_out << AdminArgs::text(problem) << '\n';
    m_out.flush();
    return 1;
}

int AdminCommands::query(const QStringList &args)
{
    if (args.size() != 2)
        return usage(2);
    const ConnectionParams params = connectionFor(m_dataDir, args[0]);
    // The window's time limit; the rows go out as they come, so a large
    // result never stays in memory.
    FreeSql::Options options;
    options.rowLimit = 0;
    options.byteLimit = 0;
    options.header = [&](const QStringList &columns) { m_out << columns.join(u'\t') << '\n'; };
    options.sink = [&](const QVariantList &values) {
        QStringList row;
        for (const QVariant &v : values)
            row << cell(v);
        m_out << row.join(u'\t') << '\n';
    };
    // The header callback prints the column names once, and the sink prints each row through cell
    // as FreeSql::run produces it. The stream is flushed before the status is examined, so rows
    // already printed reach the output even when the query then fails.
    const FreeSql::Result r = FreeSql::run(params, args[1], options);
    m_out.flush();
    // An empty text and a statement that is not a read are both wrong use (2). Failures to open or
    // to run the query exit 1.
    switch (r.status) {
    case FreeSql::Status::Ok:
        break;
    case FreeSql::Status::Empty:
    case FreeSql::Status::NotARead:
        return fail(QStringLiteral("only read-only queries (SELECT ...) are accepted")), 2;
    case FreeSql::Status::CannotOpen:
        return fail(QStringLiteral("cannot open %1: %2").arg(args[0], r.error)), 1;
    default:
        return fail(QStringLiteral("query failed: %1").arg(r.error)), 1;
    }
    return 0;
}

int AdminCommands::schema(const QStringList &args)
{
    if (args.size() != 1)
        return usage(2);
    ConnectionParams params = connectionFor(m_dataDir, args.first());
    params.readOnly = true;
    TDataFormSQL data;
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(args.first(), data.lastErrorText())),
               1;
    // The database is opened read-only, and each line SchemaUpgrade::describe returns is printed
    // as it stands.
    for (const QString &line : SchemaUpgrade::describe(data))
        m_out << line << '\n';
    m_out.flush();
    return 0;
}

int AdminCommands::words(const QStringList &argsIn)
{
    QStringList args = argsIn;
    // --currency defaults to UAE and is checked before the argument count. So an unknown currency
    // is reported even when the amount is missing.
    const QString country = takeOption(args, QStringLiteral("--currency"), QStringLiteral("UAE"));
    const std::optional<Currency> currency = Currency::preset(country);
    if (!currency)
        return fail(QStringLiteral("unknown currency: %1 (UAE or SYR)").arg(country)), 2;
    if (args.size() != 1)
        return usage(2);
    // A script must not take "nothing" for the words of a mistyped amount:
    // only the notation of amounts counts (no exponent, no infinity).
    if (const QString why = Validate::amountText(args.first()); !why.isEmpty())
        return fail(QStringLiteral("not an amount: %1").arg(args.first())), 2;
    // The amount was validated as it was typed. Its digits are turned into Latin digits only for
    // the conversion, and the English words are printed first, then the Arabic.
    const AmountWords w = AmountInWords(TypedNumber::latinDigits(args.first()), *currency);
    m_out << w.English << '\n' << w.Arabic << Qt::endl;
    return 0;
}

// SERVER is required and USER is optional. A field not given keeps the value loaded from the
// existing file: user without USER, password without QARVEL_PASSWORD. A damaged file is replaced
// only when both USER and the password are supplied.
int AdminCommands::setConnection(const QStringList &args)
{
    if (args.isEmpty() || args.size() > 2)
        return usage(2);
    DbSettings settings;
    QString problem;
    const QString path = m_dataDir + QLatin1String(DbSettings::kFileName);
    if (settings.load(path, &problem) == DbSettings::LoadResult::Damaged
        && (args.size() < 2 || !qEnvironmentVariableIsSet("QARVEL_PASSWORD")))
        // The login name and password of the old file are lost: they must
        // be given, never replaced by the defaults unasked.
        return fail(DbSettings::damagedMessage(path, problem) + u'\n'
                    + QStringLiteral("To replace it give SERVER, USER and the password in "
                                     "QARVEL_PASSWORD.")),
               1;
    settings.server = args[0];
    if (args.size() > 1)
        settings.user = args[1];
    if (qEnvironmentVariableIsSet("QARVEL_PASSWORD"))
        settings.password = qEnvironmentVariable("QARVEL_PASSWORD");
    QString error;
    if (!settings.save(m_dataDir + QLatin1String(DbSettings::kFileName), &error))
        return fail(QStringLiteral("cannot write the settings: %1").arg(error)), 1;
    // The confirmation shows the data folder for the embedded engine, otherwise host:port as read
    // back from the saved settings.
    m_out << "connection: "
          << (settings.isEmbedded() ? QStringLiteral("embedded (%1)").arg(m_dataDir)
                                    : settings.host() + u':' + QString::number(settings.port()))
          << Qt::endl;
    return 0;
}

int AdminCommands::generate(const QStringList &argsIn)
{
    QStringList args = argsIn;
    DataGeneratorOptions o;
    struct Count
    {
        const char *option;
        qint64 value;
    };
    // The table starts from DataGeneratorOptions' defaults, so an absent or empty option keeps its
    // default.
    Count counts[] = {{"--items", o.items},         {"--accounts", o.accounts},
                      {"--documents", o.documents}, {"--lines", o.lines},
                      {"--vouchers", o.vouchers},   {"--seed", qint64(o.seed)}};
    for (Count &c : counts) {
        const QString text = takeOption(args, QString::fromLatin1(c.option));
        if (text.isEmpty())
            continue;
        bool isNumber = false;
        c.value = text.toLongLong(&isNumber);
        // qstrcmp returns 0 for "--seed", which exempts the seed from the cap; it may be any
        // non-negative qint64. Every other count is capped at 100000000, so it fits the int fields
        // it is cast into below.
        if (!isNumber || c.value < 0 || (c.value > 100000000 && qstrcmp(c.option, "--seed") != 0))
            return fail(QStringLiteral("%1 needs a whole number >= 0: %2")
                            .arg(QLatin1String(c.option), text)),
                   2;
    }
    // The name is checked after all options have been taken, so options may come before or after
    // it.
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usage(2);
    o.items = int(counts[0].value);
    o.accounts = int(counts[1].value);
    o.documents = int(counts[2].value);
    o.lines = counts[3].value;
    o.vouchers = int(counts[4].value);
    o.seed = quint64(counts[5].value);

    const QString name = args.first();
    QString prefix;
    int year = 0;
    if (!YearDatabases::parseName(name, &prefix, &year) || year < 1900)
        return fail(QStringLiteral("not a year database name: %1").arg(name)), 2;
    const ConnectionParams params = connectionFor(m_dataDir, name);
    QString error;
    if (!YearDatabases::exists(params, &error)) {
        // A non-empty error from exists means the check itself failed, so nothing is created. Only
        // a clean "does not exist" leads to create.
        if (!error.isEmpty() || !YearDatabases::create(params, &error))
            return fail(QStringLiteral("cannot create %1: %2").arg(name, error)), 1;
        m_out << "created " << name << Qt::endl;
    }
    TDataFormSQL data;
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(name, data.lastErrorText())), 1;
    bool ok = false;
    const qint64 documents = DataGenerator::documentCount(data, &ok);
    if (!ok)
        return fail(QStringLiteral("cannot read the documents of %1: %2")
                        .arg(name, data.lastErrorText())),
               1;
    // generate only fills a year that holds no documents. A count above zero refuses, and one that
    // cannot be read was refused just above.
    if (documents > 0)
        return fail(
                   QStringLiteral(
                       "%1 already holds %2 documents; generate fills only a year database without "
                       "documents")
                       .arg(name)
                       .arg(documents)),
               1;

    DataGenerator generator(data, o);
    generator.setProgress([this](const QString &stage, qint64 done, qint64 total) {
        m_out << stage << ' ' << done << '/' << total << Qt::endl;
    });
    if (!generator.run(&error)) {
        fail(QStringLiteral("generation stopped: %1").arg(error));
        // A failed run can leave committed rows behind. Their count is reported so the user knows
        // the database is no longer empty.
        if (generator.summary().committedRows > 0)
            fail(QStringLiteral("the %1 rows written before stay in %2")
                     .arg(generator.summary().committedRows)
                     .arg(name));
        return 1;
    }
    const DataGenerator::Summary &s = generator.summary();
    for (auto it = s.rows.cbegin(); it != s.rows.cend(); ++it)
        m_out << it.key() << '\t' << it.value() << '\n';
    for (const QString &note : s.notes)
        m_out << "note: " << note << '\n';
    QStringList steps;
    for (const auto &[stage, ms] : s.stageMs)
        steps << QStringLiteral("%1 %2 s").arg(stage, QString::number(ms / 1000.0, 'f', 1));
    m_out << "time: " << steps.join(QStringLiteral(", ")) << '\n';
    // elapsedMs is raised to at least 1 ms so the rate never divides by zero. For example, 5000
    // rows in 2500 ms print "2.5 s" and "2000 rows/s".
    const double seconds = std::max<qint64>(s.elapsedMs, 1) / 1000.0;
    m_out << name << ": " << s.totalRows << " rows for " << s.year << " in "
          << QString::number(seconds, 'f', 1) << " s (" << qint64(s.totalRows / seconds)
          << " rows/s)" << Qt::endl;
    return 0;
}

int AdminCommands::stock(const QStringList &argsIn)
{
    QStringList args = argsIn;
    const QString upToText = takeOption(args, QStringLiteral("--up-to"));
    bool isNumber = false;
    const int decimals =
        takeOption(args, QStringLiteral("--decimals"), QStringLiteral("2")).toInt(&isNumber);
    // --decimals defaults to 2 and must be a whole number from 0 to 6. A value that is not a
    // number is wrong use through isNumber.
    if (args.size() != 1 || args.first().startsWith(u'-') || !isNumber || decimals < 0
        || decimals > 6)
        return usage(2);
    const QDate upTo = StockReport::parseDay(upToText);
    // --up-to is checked only when given: a text that parseDay turns into an invalid date is wrong
    // use (2).
    if (!upToText.isEmpty() && !upTo.isValid())
        return fail(QStringLiteral("not a date (dd/mm/yyyy): %1").arg(upToText)), 2;
    TDataFormSQL data;
    ConnectionParams params = connectionFor(m_dataDir, args.first());
    params.readOnly = params.engine == DbEngine::SQLite; // only read, as the figures
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(args.first(), data.lastErrorText())),
               1;
    QStringList lines;
    QString error;
    if (!StockReport::make(data, upTo, decimals, &lines, &error))
        return fail(QStringLiteral("stock computation failed: %1").arg(error)), 1;
    for (const QString &line : lines)
        m_out << line << '\n';
    m_out.flush();
    return 0;
}

int AdminCommands::importItems(const QStringList &args)
{
    if (args.size() != 2 || args.first().startsWith(u'-'))
        return usage(2);
    // openYear sets the shared year state before the database is opened, so the import sees which
    // year is being changed.
    if (!openYear(args.first()))
        return fail(QStringLiteral("not a year database name: %1").arg(args.first())), 2;
    TDataFormSQL data;
    if (!data.OpenDB(connectionFor(m_dataDir, args.first())))
        return fail(QStringLiteral("cannot open %1: %2").arg(args.first(), data.lastErrorText())),
               1;
    // The import refuses a past year as the program does.
    const ItemImport::Result r = ItemImport(data).importFile(args[1]);
    if (!r.completed)
        return fail(r.message), 1;
    m_out << r.message << Qt::endl;
    // Exit 3 tells a script that not all items went in. For example, mustBeAdded 10 with
    // reallyAdded 8 exits 3, while an incomplete import has already exited 1.
    return r.mustBeAdded == r.reallyAdded ? 0 : 3;
}
