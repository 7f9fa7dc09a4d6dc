/*
 * Keeps the opening balances of accounts in table OldDept and the two single totals, capital and
 * opening cash, in the options. Rows are read through rowOf, which splits the signed Amount into a
 * debit or a credit. save and remove run check or a lookup first, then change the table inside a
 * TTransaction and put the data layer's error text into m_error when a step fails. change checks a
 * typed total, stores it formatted with the money decimals and writes that one key to the database
 * at once, putting the old text back if the write fails.
 */
#include "core/accounts/OpeningBalances.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/items/StockReport.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>

#include <cmath>

namespace {

// The largest amount the Amount column holds.
constexpr double kMaxAmount = 99999999.999;

// rowOf reads these columns by position, so both queries that use this list must keep this order.
const QString kColumns = QStringLiteral(R"(B."ID", B."No1", B."PersonID", A."AName", B."About",)"
                                        R"( B."Amount", B."Date1")");

// A negative Amount becomes a positive debit; zero or more goes to credit, so a zero amount shows
// as a credit of 0 and isDebit() is false.
OpeningBalanceRow rowOf(const QSqlQuery &query)
{
    OpeningBalanceRow r;
    r.id = query.value(0).toInt();
    r.number = query.value(1).toInt();
    r.accountId = query.value(2).toInt();
    r.accountName = SqlDialect::trimmedRight(query.value(3));
    r.about = SqlDialect::trimmedRight(query.value(4));
    const double amount = query.value(5).toDouble();
    if (amount < 0)
        r.debit = -amount;
    else
        r.credit = amount;
    r.date = SqlDialect::toDateTime(query.value(6)).date();
    return r;
}

} // namespace

OpeningBalances::OpeningBalances(TDataFormSQL &data)
    : m_data(data)
{ }

QString OpeningBalances::tr(const char *text)
{
    return QCoreApplication::translate("OpeningBalances", text);
}

std::vector<OpeningBalanceRow> OpeningBalances::list(bool *ok) const
{
    std::vector<OpeningBalanceRow> rows;
    bool done = false;
    // Asking for No1 above kFirstNumber - 1 (above 20) leaves out the low numbers; the inner join
    // also leaves out a balance whose account row is gone.
    QSqlQuery query = m_data.exec(
        QStringLiteral(R"(SELECT %1 FROM "OldDept" B JOIN "Address" A ON A."ID" = B."PersonID")"
                       R"( WHERE B."No1" > ? ORDER BY B."No1", B."ID")")
            .arg(kColumns),
        {kFirstNumber - 1}, &done);
    // ok is set before the error return, so a caller can tell a failed query from an empty list.
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (query.next())
        rows.push_back(rowOf(query));
    return rows;
}

bool OpeningBalances::balance(int id, OpeningBalanceRow *out) const
{
    bool done = false;
    // A LEFT JOIN, unlike list(), so a balance whose account row is missing is still found.
    QSqlQuery query =
        m_data.exec(QStringLiteral(R"(SELECT %1 FROM "OldDept" B LEFT JOIN "Address" A)"
                                   R"( ON A."ID" = B."PersonID" WHERE B."ID" = ?)")
                        .arg(kColumns),
                    {id}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    // An absent id gives false with m_error left as it was.
    if (!query.next())
        return false;
    if (out)
        *out = rowOf(query);
    return true;
}

int OpeningBalances::nextNumber() const
{
    // When the maximum converts to 0, as for an empty table, the first balance gets 21; with the
    // highest at 30 the next is 31.
    const int last = m_data.scalar(QStringLiteral(R"(SELECT max("No1") FROM "OldDept")")).toInt();
    return std::max(kFirstNumber, last + 1);
}

bool OpeningBalances::hasBalance(int accountId) const
{
    return m_data
               .scalar(QStringLiteral(R"(SELECT count(*) FROM "OldDept" WHERE "PersonID" = ?)"),
                       {accountId})
               .toInt()
        > 0;
}

bool OpeningBalances::parseAmount(const QString &text, double *amount)
{
    return Money::parseTyped(text, amount);
}

QDate OpeningBalances::parseDate(const QString &text)
{
    return StockReport::parseDay(text);
}

QString OpeningBalances::check(const OpeningBalanceEntry &entry) const
{
    // Only a new balance needs a chosen account; an edit keeps the stored one, so its accountId is
    // not looked at.
    if (entry.id == 0 && entry.accountId <= 0)
        return tr("Error, Chose Name");
    double amount = 0;
    // The limit applies to the typed value before rounding: 99999999.999 passes, 100000000 fails.
    if (!parseAmount(entry.amountText, &amount) || std::abs(amount) > kMaxAmount)
        return tr("Error in Amount");
    // Both tests are needed: 0.001 with 2 decimals is positive but rounds to 0.00 and is refused.
    if (amount <= 0 || Money::round(amount, Money::decimals()) <= 0)
        return tr("Error the Amount must be positive >0");
    // A balance without a date would drop out of every dated statement.
    if (!parseDate(entry.dateText).isValid())
        return tr("Error in Date");
    if (entry.about.size() > kAboutLength)
        return tr("Error, the About text is longer than 100 characters");
    if (QString why = Validate::text(entry.about, QStringLiteral("OldDept"),
                                     QStringLiteral("About"), tr("The text"));
        !why.isEmpty())
        return why;
    // An edit only needs its row to still exist; the account checks below apply to new balances
    // alone.
    if (entry.id != 0) {
        if (!balance(entry.id, nullptr))
            return tr("Error, the opening balance no longer exists");
        return {};
    }
    // The account must exist and have an ID above 3; a lower ID is refused as if no name were
    // chosen.
    if (m_data
            .scalar(QStringLiteral(R"(SELECT count(*) FROM "Address" WHERE "ID" = ? AND "ID" > 3)"),
                    {entry.accountId})
            .toInt()
        == 0)
        return tr("Error, Chose Name");
    // At most one balance per account.
    if (hasBalance(entry.accountId))
        return tr("Error, this account has an opening balance already");
    return {};
}

OpeningBalances::Outcome OpeningBalances::save(const OpeningBalanceEntry &entry)
{
    Outcome out;
    out.message = check(entry);
    if (!out.message.isEmpty())
        return out;
    double amount = 0;
    // check() has already accepted the text, so the parse result is not tested again.
    parseAmount(entry.amountText, &amount);
    // Rounded first, then negated for a debit: 12.345 typed as a debit with 2 decimals is stored
    // as -12.35.
    amount = Money::round(amount, Money::decimals());
    if (entry.debit)
        amount = -amount;
    const QVariant date = m_data.ToSqlDate(parseDate(entry.dateText));

    // The insert or update and the ID lookup run after this point, and commit is called only when
    // all of them succeeded.
    TTransaction tx(m_data);
    bool ok = false;
    if (entry.id == 0) {
        out.number = nextNumber();
        ok = m_data.DoSqlNEW(
            QStringLiteral(R"(INSERT INTO "OldDept"("No1","PersonID","About","Amount","Date1"))"
                           R"( VALUES (?,?,?,?,?))"),
            {out.number, entry.accountId, entry.about, amount, date});
        // DoSqlNEW reports only success, so the new ID is read back as the highest ID with this
        // account and number.
        if (ok)
            out.id = m_data
                         .scalar(QStringLiteral(R"(SELECT max("ID") FROM "OldDept")"
                                                R"( WHERE "PersonID" = ? AND "No1" = ?)"),
                                 {entry.accountId, out.number})
                         .toInt();
    } else {
        OpeningBalanceRow stored;
        // The stored row supplies the number to report; the UPDATE leaves No1 and PersonID
        // untouched, so an edit cannot move a balance to another account.
        ok = balance(entry.id, &stored);
        out.id = entry.id;
        out.number = stored.number;
        ok = ok
            && m_data.DoSqlNEW(QStringLiteral(R"(UPDATE "OldDept" SET "About"=?,"Amount"=?,)"
                                              R"("Date1"=? WHERE "ID"=?)"),
                               {entry.about, amount, date, entry.id});
    }
    // A failed step, an ID of 0 or a failed commit gives a zeroed outcome with the generic
    // message, and the data layer's text in m_error.
    if (!ok || out.id <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.id = 0;
        out.number = 0;
        out.message = tr("Error ");
        return out;
    }
    out.ok = true;
    return out;
}

QString OpeningBalances::deleteQuestion(int number, const QString &accountName)
{
    return tr("Are You Sure that You want to delete the Opening Balance: ") + u'\n'
        + QString::number(number) + u'\n' + accountName;
}

OpeningBalances::Outcome OpeningBalances::remove(int id)
{
    Outcome out;
    OpeningBalanceRow stored;
    // Looked up first so a missing balance gets its own message and the number of a deleted one
    // can be reported.
    if (!balance(id, &stored)) {
        out.message = tr("Error, the opening balance no longer exists");
        return out;
    }
    TTransaction tx(m_data);
    // The commit is reached only when both the delete and ResetSeed succeeded.
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "OldDept" WHERE "ID"=?)"), {id})
        || !m_data.ResetSeed(QStringLiteral("ID"), QStringLiteral("OldDept"), 1) || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.message = tr("Error ");
        return out;
    }
    out.ok = true;
    out.id = id;
    out.number = stored.number;
    return out;
}

QString OpeningBalances::key(Total total)
{
    // Capital maps to OptKey::OAllMoney, the opening cash to OptKey::FirstCash.
    return QString::fromLatin1(total == Total::Capital ? OptKey::OAllMoney : OptKey::FirstCash);
}

QString OpeningBalances::shown(Total total)
{
    const QString text = options().text(key(total)).trimmed();
    // A blank or unset value shows as "0".
    return text.isEmpty() ? QStringLiteral("0") : text;
}

OpeningBalances::Outcome OpeningBalances::change(Total total, const QString &answer)
{
    Outcome out;
    double value = 0;
    // Text that is no amount or exceeds kMaxAmount is refused; zero is accepted here, unlike a
    // balance, and only negatives are refused below.
    if (!parseAmount(answer, &value) || std::abs(value) > kMaxAmount) {
        out.message = QStringLiteral("Error!");
        return out;
    }
    if (value < 0) {
        out.message = tr("The Amount must be positive");
        return out;
    }
    const QString k = key(total);
    const QString before = options().text(k);
    // Stored as text at the money decimals: 1500 with 3 decimals becomes "1500.000".
    options().setText(k, Money::format(value, Money::decimals()));
    // Written at once: a crash before the next save of the options would
    // otherwise lose it.
    const Options::Result saved = options().saveKeys(m_data, {k});
    if (!saved.ok) {
        // The old text goes back so the options in memory match the database after a failed write.
        options().setText(k, before);
        m_error = saved.message;
        out.message = tr("Error ") + u'\n' + saved.message;
        return out;
    }
    out.ok = true;
    return out;
}
