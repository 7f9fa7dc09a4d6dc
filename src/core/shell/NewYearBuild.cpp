#include "core/shell/NewYearBuild.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/data/Backup.h"
#include "core/data/OptionsStore.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/items/OpeningStock.h"
#include "core/items/StoreChk.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <vector>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("NewYearBuild", text);
}

struct StockLine
{
    QVariant itemId;
    QVariant quantity;
    QVariant rate;
};

struct Carried
{
    std::vector<BalanceRow> balances;
    std::vector<StockLine> stock;
    double cash = 0;
    int decimals = 2;
};

// The serial numbers of document lines go before the lines they belong to.
// The extra salaries are dated payments of the year like the vouchers: the
// closing balances hold them, and kept they would count a second time in
// the new year's statements (every extra salary row counts, whatever its
// date). The employees' monthly salaries stay.
const char *const kMovementTables[] = {
    "SNoSale",  "SNoInv", "SNoBTU",   "SNoBFU",   "SNoIndIn", "SNoIndOut",
    "SaleOne",  "Sales",  "BFrUsOne", "BFromUsS", "BToUsOne", "BToUsS",
    "PListOne", "PListS", "InvOne",   "InvoiceS", "IndOutTB", "IndInTB",
    "IndTB",    "Pay",    "Credit",   "Profit",   "Partners", "SalaryExtra"};

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

} // namespace

NewYearBuild::NewYearBuild(TDataFormSQL &data)
    : m_data(data)
{ }

QString NewYearBuild::buildingName(const QString &prefix, int year)
{
    return YearDatabases::databaseName(prefix, year) + QStringLiteral("_building");
}

QStringList NewYearBuild::movementTables()
{
    QStringList out;
    for (const char *t : kMovementTables)
        out << QString::fromLatin1(t);
    return out;
}

QString NewYearBuild::stepName(Step step)
{
    switch (step) {
    case Step::ClosingFigures:
        return tr("Closing balances, cash and stock of the year");
    case Step::Copy:
        return tr("Copying the year");
    case Step::OpeningBalances:
        return tr("Opening balances");
    case Step::OpeningCash:
        return tr("Opening cash");
    case Step::OpeningStock:
        return tr("Opening stock");
    case Step::Movements:
        return tr("Emptying the movements");
    case Step::Options:
        return tr("Saving the options");
    case Step::Commit:
        return tr("Writing the new year");
    case Step::Rename:
        return tr("Naming the new year");
    }
    return {};
}

QStringList NewYearBuild::summary(const Result &r)
{
    QStringList lines;
    if (!r.ok) {
        lines << tr("The year %1 was not built; nothing of it was kept.").arg(r.year);
        lines << tr("Failed step: %1").arg(stepName(r.failedStep));
        if (!r.error.isEmpty())
            lines << r.error;
        return lines;
    }
    lines << tr("The year %1 (%2) was built from the year %3.")
                 .arg(r.year)
                 .arg(r.database)
                 .arg(r.fromYear);
    lines << tr("Opening balances: %1 accounts, numbered from %2, dated %3.")
                 .arg(r.accountsCarried)
                 .arg(OpeningBalances::kFirstNumber)
                 .arg(QDate(r.year, 1, 1).toString(QStringLiteral("dd/MM/yyyy")));
    lines << tr("Opening cash: %1").arg(Money::display(r.openingCash, r.decimals));
    lines << tr("Opening stock: %1 items, total %2")
                 .arg(r.itemsCarried)
                 .arg(Money::display(r.stockTotal, r.decimals));
    lines
        << tr("Documents, vouchers, extra salaries, partners and their profit emptied: %1 tables.")
               .arg(r.tablesEmptied.size());
    lines << tr("Accounts, items, users, employees and their monthly salaries, cheques and options "
                "were kept.");
    return lines;
}

bool NewYearBuild::step(Step s)
{
    return !m_hook || m_hook(s);
}

NewYearBuild::Result NewYearBuild::run()
{
    Result r;
    QString prefix;
    int fromYear = 0;
    if (!m_data.isOpen() || !YearDatabases::parseName(m_data.params().database, &prefix, &fromYear)
        || fromYear < 1900) {
        r.error = tr("No year database is open.");
        return r;
    }
    r.fromYear = fromYear;
    r.year = fromYear + 1;
    r.database = YearDatabases::databaseName(prefix, r.year);

    auto failed = [&r](Step s, const QString &error) {
        r.ok = false;
        r.failedStep = s;
        r.error = error;
        return r;
    };
    const QString stopped = tr("The build was stopped.");

    ConnectionParams target = m_data.params();
    target.readOnly = false;
    target.database = r.database;
    {
        QString error;
        if (YearDatabases::exists(target, &error))
            return failed(Step::ClosingFigures,
                          tr("The year %1 exists already (%2).").arg(r.year).arg(r.database));
        if (!error.isEmpty())
            return failed(Step::ClosingFigures, error);
    }

    // -- the closing figures of Y, computed before anything is made
    if (!step(Step::ClosingFigures))
        return failed(Step::ClosingFigures, stopped);
    Carried carried;
    {
        OptionsStore store(m_data);
        bool ok = false;
        const QString parts =
            store.load(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"), &ok);
        if (!ok)
            return failed(Step::ClosingFigures, store.lastErrorText());
        carried.decimals = Money::decimalsFor(parts.trimmed().toInt());
        r.decimals = carried.decimals;

        CashBook book(m_data);
        const QDateTime yearEnd(QDate(fromYear, 12, 31), QTime(23, 59, 59, 999));
        if (!book.fillStatements(false, fromYear, yearEnd))
            return failed(Step::ClosingFigures, book.lastError());
        carried.balances = book.balances(BalanceSide::All, true, QString(), carried.decimals, &ok);
        if (!ok)
            return failed(Step::ClosingFigures, book.lastError());

        // The cash of the whole year: the opening cash of Y's options and
        // every cash movement.
        const QString firstCash =
            store.load(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0"), &ok);
        if (!ok)
            return failed(Step::ClosingFigures, store.lastErrorText());
        double opening = 0;
        if (!Money::parseTyped(firstCash, &opening))
            opening = 0;
        const CashBook::Statement cash =
            CashBook::findCashStatement(m_data.engine(), QDate(fromYear, 12, 31));
        QSqlQuery q = m_data.exec(cash.sql, cash.values, &ok);
        if (!ok || !q.next())
            return failed(Step::ClosingFigures, m_data.lastErrorText());
        carried.cash = Money::round(q.value(0).toDouble() + opening, carried.decimals);

        StoreChk stock(m_data);
        stock.setUpToDate(QDate());
        if (!stock.recalc())
            return failed(Step::ClosingFigures, stock.lastError());
        QSqlQuery s = m_data.exec(
            QStringLiteral("SELECT s.\"ItemId\", s.\"Quantity\", s.\"RateStr\" FROM \"Store\" s "
                           "JOIN \"CodeTb\" c ON c.\"ItemID\" = s.\"ItemId\" "
                           "WHERE c.\"IsService\" IS NOT TRUE ORDER BY s.\"CNO\""),
            {}, &ok);
        if (!ok)
            return failed(Step::ClosingFigures, m_data.lastErrorText());
        while (s.next())
            carried.stock.push_back({s.value(0), s.value(1), s.value(2)});
    }

    // -- Y copied under a name no year list shows; a leftover of an earlier
    // build that was cut off goes first
    if (!step(Step::Copy))
        return failed(Step::Copy, stopped);
    ConnectionParams building = target;
    building.database = buildingName(prefix, r.year);
    {
        QString error;
        if (YearDatabases::exists(building, &error) && !YearDatabases::drop(building, &error))
            return failed(Step::Copy, error);
        const YearBackup::Result copy = YearBackup::copyTo(m_data, building);
        if (!copy.ok) {
            YearDatabases::drop(building);
            return failed(Step::Copy, copy.error);
        }
    }

    // From here on every failure removes the copy.
    auto abandon = [&](Step s, const QString &error) {
        YearDatabases::drop(building);
        return failed(s, error);
    };

    {
        TDataFormSQL next;
        if (!next.OpenDB(building))
            return abandon(Step::Copy, next.lastErrorText());
        const QVariant openingDate = next.ToSqlDate(QDate(r.year, 1, 1));
        OptionsStore store(next);
        Step at = Step::OpeningBalances;
        QString error;
        bool ok = false;
        {
            TTransaction tx(next);
            ok = tx.isActive();
            if (!ok)
                error = next.lastErrorText();

            // Opening balances, numbered from 21 in the list's order.
            if (ok && !(ok = step(at)))
                error = stopped;
            if (ok) {
                ok = next.DoSqlNEW(QStringLiteral("DELETE FROM \"OldDept\""))
                    && next.ResetSeed(QStringLiteral("ID"), QStringLiteral("OldDept"));
                int number = OpeningBalances::kFirstNumber;
                for (const BalanceRow &b : carried.balances) {
                    if (!ok)
                        break;
                    const double amount = b.credit > 0 ? b.credit : -b.debit;
                    ok = next.DoSqlNEW(
                        QStringLiteral("INSERT INTO \"OldDept\"(\"PersonID\",\"No1\",\"About\","
                                       "\"Amount\",\"Date1\") VALUES(?,?,?,?,?)"),
                        {b.accountId, number++, QStringLiteral("Old Debit"),
                         Money::round(amount, carried.decimals), openingDate});
                }
                if (!ok)
                    error = next.lastErrorText();
                else
                    r.accountsCarried = int(carried.balances.size());
            }

            // The opening cash: the closing cash of Y.
            if (ok && !(ok = step(at = Step::OpeningCash)))
                error = stopped;
            if (ok) {
                ok = store.save(QString::fromLatin1(OptKey::FirstCash),
                                Money::format(carried.cash, carried.decimals));
                if (!ok)
                    error = store.lastErrorText();
                else
                    r.openingCash = carried.cash;
            }

            // The opening stock: the closing stock of Y without services.
            if (ok && !(ok = step(at = Step::OpeningStock)))
                error = stopped;
            if (ok) {
                ok = next.DoSqlNEW(QStringLiteral("DELETE FROM \"SNoFGood\""))
                    && next.DoSqlNEW(QStringLiteral("DELETE FROM \"FGood\""))
                    && next.ResetSeed(QStringLiteral("ID"), QStringLiteral("FGood"));
                for (const StockLine &line : carried.stock) {
                    if (!ok)
                        break;
                    ok = next.DoSqlNEW(QStringLiteral("INSERT INTO \"FGood\"(\"ItemId\","
                                                      "\"Quantity\",\"Rate\") VALUES(?,?,?)"),
                                       {line.itemId, line.quantity, line.rate});
                }
                if (!ok) {
                    error = next.lastErrorText();
                } else {
                    const OpeningStock::Total total = OpeningStock(next).total();
                    ok = total.ok;
                    error = total.error;
                    r.itemsCarried = int(carried.stock.size());
                    r.stockTotal = Money::round(total.value, carried.decimals);
                }
            }

            // The movements of the year.
            if (ok && !(ok = step(at = Step::Movements)))
                error = stopped;
            for (const QString &table : movementTables()) {
                if (!ok)
                    break;
                if (!next.TableExists(table))
                    continue;
                ok = next.DoSqlNEW(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
                if (ok)
                    r.tablesEmptied << table;
                else
                    error = next.lastErrorText();
            }

            // The options the build changed (the opening cash is saved above).
            if (ok && !(ok = step(at = Step::Options)))
                error = stopped;
            if (ok) {
                ok = store.save(QString::fromLatin1(OptKey::OFGood),
                                Money::format(r.stockTotal, carried.decimals));
                if (!ok)
                    error = store.lastErrorText();
            }

            if (ok && !(ok = step(at = Step::Commit)))
                error = stopped;
            if (ok) {
                ok = tx.commit();
                if (!ok)
                    error = next.lastErrorText();
            }
        }
        next.CloseDB();
        if (!ok)
            return abandon(at, error);
    }

    // -- the real name, last: until now no year list showed it
    if (!step(Step::Rename))
        return abandon(Step::Rename, stopped);
    {
        QString error;
        if (!YearDatabases::rename(building, r.database, &error))
            return abandon(Step::Rename, error);
    }
    r.ok = true;
    return r;
}
