// qarvel-admin new-year: the next year of a company built from its latest
// year, for a job on the last evening of the year as well as by hand;
// qarvel-admin carry-over: the closing figures of the year before carried
// into a year again.
#include "admin/AdminCommands.h"

#include "admin/AdminArgs.h"
#include "core/data/DbSettings.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/CarryOver.h"
#include "core/shell/NewYearBuild.h"

#include <QRegularExpression>

// Builds the next year from the latest year database of one company. Without --company the prefix
// is DATA, and a given prefix is uppercased, so --company shop works on SHOP.
int AdminCommands::newYear(const QStringList &argsIn)
{
    QStringList args = argsIn;
    bool given = false;
    QString prefix = AdminArgs::take(args, QStringLiteral("--company"), &given).toUpper();
    if (!given)
        prefix = QStringLiteral("DATA");
    if (!args.isEmpty())
        return usage(2);
    static const QRegularExpression prefixRe(QStringLiteral("^[A-Z0-9_]{1,20}$"));
    // The check runs after uppercasing, so lower-case input passes. Anything beyond 20 characters,
    // or with characters other than letters, digits and underscore, exits with 2.
    if (!prefixRe.match(prefix).hasMatch())
        return fail(QStringLiteral("not a company prefix: %1").arg(prefix)), 2;

    DbSettings settings;
    settings.load(m_dataDir + QLatin1String(DbSettings::kFileName));
    // An empty database name is enough here, because only the server is asked for its list of
    // databases.
    ConnectionParams params = settings.params(m_dataDir, QString());
    bool listed = false;
    QString error;
    const QList<int> years =
        YearDatabases::years(YearDatabases::listDatabases(params, &listed, &error), prefix);
    // listed separates a failed listing (exit 1 with the server text) from a company that simply
    // has no year database.
    if (!listed)
        return fail(QStringLiteral("cannot list the databases of %1: %2")
                        .arg(params.serverText(), error)),
               1;
    if (years.isEmpty())
        return fail(QStringLiteral("the company %1 has no year database").arg(prefix)), 1;

    // The database of the last year in the list is opened as the source of the build.
    params.database = YearDatabases::databaseName(prefix, years.last());
    TDataFormSQL data;
    if (!data.OpenDB(params))
        return fail(
                   QStringLiteral("cannot open %1: %2").arg(params.database, data.lastErrorText())),
               1;
    NewYearBuild build(data);
    const NewYearBuild::Result r = build.run();
    // The database is closed before anything is reported, whether the build succeeded or not.
    data.CloseDB();
    if (!r.ok) {
        for (const QString &line : NewYearBuild::summary(r))
            m_err << "qarvel-admin: " << line << '\n';
        m_err.flush();
        return 1;
    }
    // These are warnings only. The command still prints its results and exits with 0.
    if (NewYearBuild::isBeforeYearEnd(r.fromYear))
        m_err << "qarvel-admin: warning: the year " << r.fromYear
              << " is not over; what is entered in it from now on reaches " << r.database
              << " only through qarvel-admin carry-over " << r.database << Qt::endl;
    if (!r.negativeStock.isEmpty())
        m_err << "qarvel-admin: " << NewYearBuild::negativeStockWarning(r.negativeStock)
              << Qt::endl;
    for (const QString &line : NewYearBuild::summary(r))
        m_out << line << '\n';
    // The tab-separated figures follow the summary lines, and emptied lists the emptied tables
    // joined by commas.
    m_out << "accounts\t" << r.accountsCarried << '\n'
          << "items\t" << r.itemsCarried << '\n'
          << "cash\t" << AdminArgs::amount(r.openingCash) << '\n'
          << "stock\t" << AdminArgs::amount(r.stockTotal) << '\n'
          << "emptied\t" << r.tablesEmptied.join(u',') << Qt::endl;
    return 0;
}

int AdminCommands::carryOver(const QStringList &args)
{
    if (args.size() != 1)
        return usage(2);
    const QString name = args.first();
    QString prefix;
    int year = 0;
    // The name must parse as a prefix and year, with the year at least 1901, and pass isSafeName
    // before it reaches the settings or the server. Anything else exits with 2.
    if (!YearDatabases::parseName(name, &prefix, &year) || year < 1901
        || !YearDatabases::isSafeName(name))
        return fail(QStringLiteral("not a year database name: %1").arg(name)), 2;

    DbSettings settings;
    settings.load(m_dataDir + QLatin1String(DbSettings::kFileName));
    // Unlike new-year, the connection here names the target database itself.
    const ConnectionParams params = settings.params(m_dataDir, name);
    {
        QString error;
        // An empty error means the check ran and found no such database. A non-empty error is the
        // reason the check itself failed and is reported as it stands.
        if (!YearDatabases::exists(params, &error))
            return fail(error.isEmpty() ? QStringLiteral("no such year database: %1").arg(name)
                                        : error),
                   1;
    }
    TDataFormSQL data;
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(name, data.lastErrorText())), 1;
    // The database is closed before reporting, and a failed run prints its summary to the error
    // stream and exits with 1.
    const CarryOver::Result r = CarryOver(data).run();
    data.CloseDB();
    if (!r.ok) {
        for (const QString &line : CarryOver::summary(r))
            m_err << "qarvel-admin: " << line << '\n';
        m_err.flush();
        return 1;
    }
    if (!r.negativeStock.isEmpty())
        m_err << "qarvel-admin: " << NewYearBuild::negativeStockWarning(r.negativeStock)
              << Qt::endl;
    for (const QString &line : CarryOver::summary(r))
        m_out << line << '\n';
    // The output matches new-year's except for the added serials count and the missing emptied
    // line.
    m_out << "accounts\t" << r.accountsCarried << '\n'
          << "items\t" << r.itemsCarried << '\n'
          << "serials\t" << r.serialsCarried << '\n'
          << "cash\t" << AdminArgs::amount(r.openingCash) << '\n'
          << "stock\t" << AdminArgs::amount(r.stockTotal) << Qt::endl;
    return 0;
}
