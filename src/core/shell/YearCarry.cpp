/*
 * Carries one year's closing into the opening of the next year's database. closing reads the old
 * year's account balances, its cash and its non-service stock with serial numbers into a Closing.
 * writeOpening then clears what an earlier carry wrote, inserts the new opening rows, and saves
 * the opening cash, the stock total, the ID ranges written and a mark as options of the next year.
 * changeMark hashes the tables a carry depends on, so a caller can compare it with the mark that
 * record reads back and tell whether the old year changed since.
 */
#include "core/shell/YearCarry.h"

#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"
#include "core/accounts/OpeningBalances.h"
#include "core/data/OptionsStore.h"
#include "core/data/SchemaDef.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/OpeningStock.h"
#include "core/items/SerialNumbers.h"
#include "core/items/StockChanges.h"
#include "core/items/StoreChk.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace YearCarry {

// These are option keys in the next year's database that hold this carry's mark, its UTC time, and
// the ID ranges of the balance rows and stock rows it wrote.
const char *const kMarkKey = "CarryOver.Mark";
const char *const kTimeKey = "CarryOver.Time";
const char *const kBalancesKey = "CarryOver.Balances";
const char *const kStockKey = "CarryOver.Stock";

namespace {

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

// The text every carried opening balance bears.
QString carriedAbout()
{
    return QStringLiteral("Old Debit");
}

// A key range "first-last" of the rows a carry wrote; false when there is
// no readable record.
bool parseRange(const QString &text, qint64 *first, qint64 *last)
{
    // The text must split on '-' into exactly two whole numbers. For example, "41-45" gives 41 and
    // 45, while an empty or unreadable record gives false.
    const QStringList parts = text.trimmed().split(u'-');
    if (parts.size() != 2)
        return false;
    bool a = false, b = false;
    *first = parts[0].toLongLong(&a);
    *last = parts[1].toLongLong(&b);
    return a && b;
}

// A date column as whole minutes since 1970, an integer, so that sums of
// dates compare exactly. The one engine difference of the change mark,
// like the bound date of StoreChk.
QString minutesOf(DbEngine engine, const QString &column)
{
    // On PostgreSQL the epoch seconds are floored and divided; on SQLite, strftime('%s') seconds
    // are divided as integers. Either way 90 seconds becomes 1.
    return engine == DbEngine::PostgreSQL
        ? QStringLiteral("CAST(floor(EXTRACT(EPOCH FROM %1) / 60) AS bigint)").arg(column)
        : QStringLiteral("(CAST(strftime('%s', %1) AS INTEGER) / 60)").arg(column);
}

qint64 maxId(TDataFormSQL &data, const QString &table, bool *ok)
{
    const QVariant v = data.scalar(
        QStringLiteral("SELECT max(\"ID\") FROM %1").arg(SqlDialect::quote(table)), {}, ok);
    // An empty table gives a NULL max, which counts as 0.
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

Closing closing(TDataFormSQL &old, int year)
{
    Closing c;
    auto fail = [&c](const QString &error) {
        c.ok = false;
        c.error = error;
        return c;
    };
    OptionsStore store(old);
    bool ok = false;
    const QString parts =
        store.load(QString::fromLatin1(CurrencyKeys::Parts), QStringLiteral("2"), &ok);
    if (!ok)
        return fail(store.lastErrorText());
    // The currency's parts option, defaulting to "2", sets the decimals that every amount is
    // rounded to.
    c.decimals = Money::decimalsFor(parts.trimmed().toInt());

    CashBook book(old);
    // The last millisecond of 31 December, so that movements on the last day are included.
    const QDateTime yearEnd(QDate(year, 12, 31), QTime(23, 59, 59, 999));
    if (!book.fillStatements(false, year, yearEnd))
        return fail(book.lastError());
    c.balances = book.balances(BalanceSide::All, true, QString(), c.decimals, &ok);
    if (!ok)
        return fail(book.lastError());

    // The cash of the whole year: the opening cash of its options and every
    // cash movement.
    const QString firstCash =
        store.load(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0"), &ok);
    if (!ok)
        return fail(store.lastErrorText());
    // Read as a typed amount is: a value no window would take (1e308, text)
    // is not carried into the next year.
    double opening = 0;
    // An empty option counts as zero cash; any other text must read as an amount, or the closing
    // fails with a message naming the year.
    if (!firstCash.trimmed().isEmpty() && !Options::readAmount(firstCash, &opening))
        return fail(QCoreApplication::translate("YearCarry",
                                                "The opening cash of %1 in its options is no "
                                                "amount: \"%2\". Correct it on the opening "
                                                "cash page first.")
                        .arg(year)
                        .arg(firstCash));
    const CashBook::Statement cash = CashBook::findCashStatement(old.engine(), QDate(year, 12, 31));
    {
        QSqlQuery q = old.exec(cash.sql, cash.values, &ok);
        if (!ok || !q.next())
            return fail(old.lastErrorText());
        // The cash statement gives the year's movements; adding the opening cash and rounding once
        // gives the closing cash.
        c.cash = Money::round(q.value(0).toDouble() + opening, c.decimals);
    }

    StoreChk stock(old);
    stock.setUpToDate(QDate());
    if (!stock.recalc())
        return fail(stock.lastError());
    // The serial numbers still in stock go with their items; a serial
    // counted twice in stock is two units under one number.
    SerialNumbers serialNumbers(old);
    // The in-stock serials are grouped by item ID and matched to the stock rows below.
    const QHash<int, QList<InStockSerial>> inStock = serialNumbers.inStockAll(&ok);
    if (!ok)
        return fail(serialNumbers.lastError());
    {
        QSqlQuery s = old.exec(
            QStringLiteral("SELECT s.\"ItemId\", c.\"ItemCode\", s.\"Quantity\", s.\"RateStr\" "
                           "FROM \"Store\" s JOIN \"CodeTb\" c ON c.\"ItemID\" = s.\"ItemId\" "
                           "WHERE c.\"IsService\" IS NOT TRUE ORDER BY s.\"CNO\""),
            {}, &ok);
        if (!ok)
            return fail(old.lastErrorText());
        double value = 0;
        while (s.next()) {
            // The serials slot starts empty and is filled below. A serial with count 2 is listed
            // twice, so that it matches two units.
            StockLine line{
                s.value(0), s.value(1).toString().trimmed(), s.value(2).toDouble(), s.value(3), {}};
            for (const InStockSerial &serial : inStock.value(s.value(0).toInt()))
                for (int n = serial.count; n > 0; --n)
                    line.serials << serial.sno;
            value += line.quantity * line.rate.toDouble();
            c.stock.push_back(std::move(line));
        }
        // The stock value is quantity times rate summed over all rows and rounded only at the end,
        // e.g. 3 × 1.335 + 2 × 2.5 = 9.005 is rounded once.
        c.stockValue = Money::round(value, c.decimals);
    }
    c.ok = true;
    return c;
}

QStringList negativeItems(const Closing &closing)
{
    QStringList out;
    // Lines with negative quantities are described as "code (quantity)" with three decimals, e.g.
    // "A12 (-2.500)".
    for (const StockLine &line : closing.stock)
        if (line.quantity < 0)
            out << QStringLiteral("%1 (%2)").arg(line.code, QString::number(line.quantity, 'f', 3));
    return out;
}

// The error pointer is written on every failure without a null check. The steps are: remove the
// earlier carry, insert balances, insert stock and serials, then save the totals and the record.
// The caller decides about any transaction around them.
bool writeOpening(TDataFormSQL &next, int year, const Closing &c, Mode mode, const QString &mark,
                  Written *out, QString *error)
{
    const QVariant openingDate = next.ToSqlDate(QDate(year, 1, 1));
    OptionsStore store(next);
    auto failed = [&](const QString &text) {
        *error = text.isEmpty() ? next.lastErrorText() : text;
        return false;
    };

    // -- what an earlier carry put there goes
    if (mode == Mode::Fresh) {
        // A fresh carry empties all three tables and restarts the ID seeds of OldDept and FGood.
        // SNoFGood is cleared before FGood because its rows point at FGood IDs.
        if (!next.DoSqlNEW(QStringLiteral("DELETE FROM \"OldDept\""))
            || !next.ResetSeed(QStringLiteral("ID"), QStringLiteral("OldDept"))
            || !next.DoSqlNEW(QStringLiteral("DELETE FROM \"SNoFGood\""))
            || !next.DoSqlNEW(QStringLiteral("DELETE FROM \"FGood\""))
            || !next.ResetSeed(QStringLiteral("ID"), QStringLiteral("FGood")))
            return failed({});
    } else {
        bool ok = false;
        qint64 first = 0, last = 0;
        // Balances: the carried rows bear "Old Debit"; a year carried into
        // before the record was kept has them dated its first day.
        if (parseRange(store.load(key(kBalancesKey), QString(), &ok), &first, &last)) {
            // Only rows inside the recorded range that still bear the carried text are removed, so
            // users' own balances in that range stay.
            ok =
                next.DoSqlNEW(QStringLiteral("DELETE FROM \"OldDept\" WHERE \"ID\" BETWEEN ? AND ? "
                                             "AND \"About\" = ?"),
                              {first, last, carriedAbout()});
        } else if (ok) {
            // This branch runs only when the record was read but holds no range. It falls back to
            // carried rows dated the first day and numbered from the first opening number.
            ok = next.DoSqlNEW(QStringLiteral("DELETE FROM \"OldDept\" WHERE \"About\" = ? AND "
                                              "\"Date1\" = ? AND \"No1\" >= ?"),
                               {carriedAbout(), openingDate, OpeningBalances::kFirstNumber});
        }
        // ok is false either when reading the record failed or when the delete failed.
        if (!ok)
            return failed(store.lastErrorText());
        // Stock: the carried rows with their serial numbers; without a
        // record every row counts as carried.
        QString where;
        QVariantList values;
        // With no range record the WHERE stays empty, so every FGood and SNoFGood row is deleted.
        if (parseRange(store.load(key(kStockKey), QString(), &ok), &first, &last)) {
            where = QStringLiteral(" WHERE \"ID\" BETWEEN ? AND ?");
            values = {first, last};
        }
        if (!ok)
            return failed(store.lastErrorText());
        // The serial numbers are deleted first, through a subquery over the same FGood rows that
        // are deleted next.
        if (!next.DoSqlNEW(QStringLiteral("DELETE FROM \"SNoFGood\" WHERE \"SOneID\" IN "
                                          "(SELECT \"ID\" FROM \"FGood\"")
                               + where + u')',
                           values)
            || !next.DoSqlNEW(QStringLiteral("DELETE FROM \"FGood\"") + where, values))
            return failed({});
    }

    // -- the opening balances, numbered from 21 around the users' own
    bool ok = false;
    // The numbers still used after the deletion are collected, so the new balances skip over them.
    QSet<int> used;
    {
        QSqlQuery q = next.exec(QStringLiteral("SELECT \"No1\" FROM \"OldDept\""), {}, &ok);
        if (!ok)
            return failed({});
        while (q.next())
            used.insert(q.value(0).toInt());
    }
    const qint64 balancesBefore = maxId(next, QStringLiteral("OldDept"), &ok);
    if (!ok)
        return failed({});
    int number = OpeningBalances::kFirstNumber;
    for (const BalanceRow &b : c.balances) {
        // For example, with 21, 22 and 25 in use, the balances get 23, 24, 26 and so on.
        while (used.contains(number))
            ++number;
        // Credit is stored as positive and debit as negative, so a debit of 150 becomes -150.
        const double amount = b.credit > 0 ? b.credit : -b.debit;
        if (!next.DoSqlNEW(QStringLiteral("INSERT INTO \"OldDept\"(\"PersonID\",\"No1\",\"About\","
                                          "\"Amount\",\"Date1\") VALUES(?,?,?,?,?)"),
                           {b.accountId, number++, carriedAbout(), Money::round(amount, c.decimals),
                            openingDate}))
            return failed({});
    }
    // The highest ID before and after the inserts gives the range that the next carry will delete.
    const qint64 balancesAfter = maxId(next, QStringLiteral("OldDept"), &ok);
    if (!ok)
        return failed({});

    // -- the opening stock with its serial numbers
    const qint64 stockBefore = maxId(next, QStringLiteral("FGood"), &ok);
    if (!ok)
        return failed({});
    int serials = 0;
    for (const StockLine &line : c.stock) {
        if (!next.DoSqlNEW(QStringLiteral("INSERT INTO \"FGood\"(\"ItemId\",\"Quantity\",\"Rate\") "
                                          "VALUES(?,?,?)"),
                           {line.itemId, line.quantity, line.rate}))
            return failed({});
        if (line.serials.isEmpty())
            continue;
        // The new row's ID is taken as the table's maximum right after its insert, and the serial
        // numbers hang on that ID.
        const qint64 id = maxId(next, QStringLiteral("FGood"), &ok);
        if (!ok)
            return failed({});
        for (const QString &sno : line.serials) {
            if (!next.DoSqlNEW(
                    QStringLiteral("INSERT INTO \"SNoFGood\"(\"SOneID\",\"SNo\") VALUES(?,?)"),
                    {id, sno}))
                return failed({});
            ++serials;
        }
    }
    const qint64 stockAfter = maxId(next, QStringLiteral("FGood"), &ok);
    if (!ok)
        return failed({});

    // -- the opening total: quantity x rate of every row, rounded once
    const OpeningStock::Total total = OpeningStock(next).total();
    // The total is read back from every FGood row now in the table, which includes rows left in
    // place outside the deleted range.
    if (!total.ok)
        return failed(total.error);
    const double stockTotal = Money::round(total.value, c.decimals);

    // -- the options and the record of this carry
    const auto range = [](qint64 before, qint64 after) {
        // For example, IDs 40 before and 45 after give "41-45". When nothing was inserted, "0-0"
        // is written, and a later carry deletes only ID 0.
        return after > before ? QStringLiteral("%1-%2").arg(before + 1).arg(after)
                              : QStringLiteral("0-0");
    };
    // The mark passed in is stored together with the record so that record() can return it later.
    // The time is written in UTC with milliseconds, in the format record() parses.
    if (!store.save(QString::fromLatin1(OptKey::FirstCash), Money::format(c.cash, c.decimals))
        || !store.save(QString::fromLatin1(OptKey::OFGood), Money::format(stockTotal, c.decimals))
        || !store.save(key(kBalancesKey), range(balancesBefore, balancesAfter))
        || !store.save(key(kStockKey), range(stockBefore, stockAfter))
        || !store.save(key(kMarkKey), mark)
        || !store.save(key(kTimeKey), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)))
        return failed(store.lastErrorText());

    if (out) {
        out->accounts = int(c.balances.size());
        out->items = int(c.stock.size());
        out->serials = serials;
        out->cash = c.cash;
        out->stockTotal = stockTotal;
        out->negative = negativeItems(c);
    }
    // This runs only after everything has been written, so that listeners see the finished
    // opening.
    StockChanges::post();
    return true;
}

// The order of the tables is fixed, so the same data always gives the same hash. Tables missing
// from the schema or from the database are skipped, so they do not break the mark.
QString changeMark(TDataFormSQL &data, bool *okOut, QString *error)
{
    auto fail = [&](const QString &text) {
        if (okOut)
            *okOut = false;
        if (error)
            *error = text;
        return QString();
    };
    QStringList tables = NewYearBuild::movementTables();
    tables << QStringLiteral("OldDept") << QStringLiteral("FGood") << QStringLiteral("SNoFGood")
           << QStringLiteral("SalaryAuto") << QStringLiteral("Emps") << QStringLiteral("CodeTb")
           << QStringLiteral("Address");

    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &name : std::as_const(tables)) {
        const TableDef *def = Schema::table(name);
        if (!def || !data.TableExists(name))
            continue;
        const ColumnDef &first = def->columns.first();
        // The first column counts as a key only when it is an identity column. Only keyed tables
        // get the key-weighted sums.
        const bool keyed = first.type == ColType::Identity || first.type == ColType::SmallIdentity;
        // The weight ties each value to its row. For example, IDs 1 and 1000 weigh 2 and 4, so
        // moving an amount from one row to another changes the sum even when the plain total stays
        // the same.
        const QString keyWeight =
            QStringLiteral("(%1 % 997 + 1)").arg(SqlDialect::quote(first.name));
        QStringList aggregates{QStringLiteral("count(*)")};
        for (const ColumnDef &col : def->columns) {
            if (!col.generated.isEmpty())
                continue;
            const QString c = SqlDialect::quote(col.name);
            QString term;
            switch (col.type) {
            case ColType::Identity:
            case ColType::SmallIdentity:
            case ColType::Int:
            case ColType::SmallInt:
            case ColType::TinyInt:
                term = c;
                break;
            case ColType::Float:
            case ColType::Real:
            case ColType::Decimal:
                // Whole thousandths: sums of integers do not depend on the
                // order the rows are added in.
                term = QStringLiteral("CAST(round(%1 * 1000) AS bigint)").arg(c);
                break;
            case ColType::Bit:
                term = QStringLiteral("(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(c);
                break;
            case ColType::DateTime:
                term = minutesOf(data.engine(), c);
                break;
            case ColType::VarChar:
            case ColType::Char:
            case ColType::NVarChar:
                // Only serial numbers among the texts carry over.
                if (col.name == u"SNo")
                    term = QStringLiteral("length(%1)").arg(c);
                break;
            default:
                break;
            }
            if (term.isEmpty())
                continue;
            aggregates << QStringLiteral("sum(%1)").arg(term);
            // The key column itself gets only its plain sum.
            if (keyed && &col != &first)
                aggregates << QStringLiteral("sum(%1 * %2)").arg(keyWeight, term);
        }
        bool ok = false;
        QSqlQuery q =
            data.exec(QStringLiteral("SELECT %1 FROM %2")
                          .arg(aggregates.join(QStringLiteral(", ")), SqlDialect::quote(name)),
                      {}, &ok);
        if (!ok || !q.next())
            return fail(data.lastErrorText());
        // Each table adds a line of the form "Name:v1|v2|...", with NULL written as "-". Prefixing
        // the name keeps equal values in different tables from hashing alike.
        QByteArray row = name.toUtf8() + ':';
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            row += (v.isNull() ? QByteArray("-") : v.toString().toUtf8()) + '|';
        }
        hash.addData(row + '\n');
    }
    bool ok = false;
    const QString firstCash =
        OptionsStore(data).load(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("0"), &ok);
    if (!ok)
        return fail(data.lastErrorText());
    // The opening cash option is hashed too, so editing it changes the mark.
    hash.addData("cash:" + firstCash.trimmed().toUtf8());
    if (okOut)
        *okOut = true;
    // The mark is the SHA-1 digest as 40 hex characters.
    return QString::fromLatin1(hash.result().toHex());
}

Record record(TDataFormSQL &next)
{
    OptionsStore store(next);
    Record r;
    // An empty mark means that no carry has been recorded.
    r.mark = store.load(key(kMarkKey)).trimmed();
    // An empty or unreadable time gives an invalid QDateTime.
    r.at = QDateTime::fromString(store.load(key(kTimeKey)).trimmed(), Qt::ISODateWithMs);
    return r;
}

} // namespace YearCarry
