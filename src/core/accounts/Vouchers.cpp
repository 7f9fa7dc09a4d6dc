/*
 * One class serves both payment and credit vouchers: Kind picks the table, the number column and
 * the account column, and every query builds its SQL from those three quoted names. A voucher's
 * number is the table's ID column, left out of the INSERT, so a new voucher's number is read back
 * as the highest one, and the first voucher of an empty table reseeds the ID at the first number
 * from the options. save and remove check first and then write inside a TTransaction, and only the
 * highest-numbered voucher may be deleted. A failed step leaves the data layer's error text in
 * m_error.
 */
#include "core/accounts/Vouchers.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/shell/DateText.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>

#include <cmath>

namespace {

// The largest amount the money columns hold.
constexpr double kMaxAmount = 99999999.999;

// Table and column names go through SqlDialect::quote before they enter SQL text; values are
// always bound as parameters.
QString q(const QString &name)
{
    return SqlDialect::quote(name);
}

} // namespace

Vouchers::Vouchers(TDataFormSQL &data, Kind kind)
    : m_data(data)
    , m_kind(kind)
{ }

QString Vouchers::tr(const char *text)
{
    return QCoreApplication::translate("Vouchers", text);
}

QString Vouchers::table() const
{
    return m_kind == Kind::Payment ? QStringLiteral("Pay") : QStringLiteral("Credit");
}

QString Vouchers::idColumn() const
{
    return m_kind == Kind::Payment ? QStringLiteral("PID") : QStringLiteral("CID");
}

QString Vouchers::accountColumn() const
{
    return m_kind == Kind::Payment ? QStringLiteral("PNameID") : QStringLiteral("CNameID");
}

QString Vouchers::firstNumberKey() const
{
    return QString::fromLatin1(m_kind == Kind::Payment ? OptKey::FirstPayNo
                                                       : OptKey::FirstCreditNo);
}

// A stored first number below 1 gives 1.
int Vouchers::firstNumber() const
{
    return std::max(1, options().firstNumber(firstNumberKey()));
}

std::vector<VoucherRow> Vouchers::list(Filter filter, const QString &text, bool exact,
                                       bool *ok) const
{
    std::vector<VoucherRow> rows;
    // WHERE 1=1 lets each filter below be appended with AND, whichever of them apply.
    QString sql = QStringLiteral(R"(SELECT V.%1, V.%2, A."AName", V."Bayan", V."Amount",)"
                                 R"( V."Date1", V."Debit", V."Printed")"
                                 R"( FROM %3 V JOIN "Address" A ON A."ID" = V.%2 WHERE 1=1)")
                      .arg(q(idColumn()), q(accountColumn()), q(table()));
    QVariantList values;
    if (filter == Filter::Debit) {
        sql += QStringLiteral(R"( AND V."Debit" = ?)");
        // Compared with the dialect's value for true from boolValue.
        values << m_data.boolValue(true);
    } else if (filter == Filter::NoDebit) {
        // A NULL Debit counts as not debit and is tested apart, since a plain <> would drop NULL
        // rows.
        sql += QStringLiteral(R"( AND (V."Debit" IS NULL OR V."Debit" <> ?))");
        values << m_data.boolValue(true);
    }
    if (!text.isEmpty()) {
        sql += QStringLiteral(R"( AND (lower(A."AName") LIKE ? ESCAPE '!')"
                              R"( OR lower(V."Bayan") LIKE ? ESCAPE '!'))");
        // The lowered text becomes one pattern, exact or not, with "!" as its escape sign, bound
        // once for the account name and once for the text.
        const QString pattern = SqlDialect::likePattern(text.toLower(), exact);
        values << pattern << pattern;
    }
    sql += QStringLiteral(" ORDER BY V.%1").arg(q(idColumn()));
    bool done = false;
    QSqlQuery query = m_data.exec(sql, values, &done);
    // ok is set before the error return, so a caller can tell a failed query from an empty list.
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (query.next()) {
        VoucherRow r;
        r.number = query.value(0).toInt();
        r.accountId = query.value(1).toInt();
        r.accountName = SqlDialect::trimmedRight(query.value(2));
        r.about = SqlDialect::trimmedRight(query.value(3));
        r.amount = query.value(4).toDouble();
        r.date = SqlDialect::toDateTime(query.value(5));
        r.debit = query.value(6).toBool();
        r.printed = query.value(7).toBool();
        rows.push_back(r);
    }
    return rows;
}

bool Vouchers::voucher(int number, VoucherRow *out) const
{
    bool done = false;
    // %2 stands both in the column list and in the join; the LEFT JOIN keeps a voucher whose
    // account row is missing.
    QSqlQuery query = m_data.exec(
        QStringLiteral(R"(SELECT V.%2, A."AName", V."Bayan", V."Amount", V."Date1", V."Debit",)"
                       R"( V."Printed" FROM %3 V LEFT JOIN "Address" A ON A."ID" = V.%2)"
                       R"( WHERE V.%1 = ?)")
            .arg(q(idColumn()), q(accountColumn()), q(table())),
        {number}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    if (!query.next())
        return false;
    if (out) {
        out->number = number;
        out->accountId = query.value(0).toInt();
        out->accountName = SqlDialect::trimmedRight(query.value(1));
        out->about = SqlDialect::trimmedRight(query.value(2));
        out->amount = query.value(3).toDouble();
        out->date = SqlDialect::toDateTime(query.value(4));
        out->debit = query.value(5).toBool();
        out->printed = query.value(6).toBool();
    }
    return true;
}

int Vouchers::lastNumber() const
{
    // When the maximum converts to 0, as for an empty table, callers take that as no voucher yet.
    return m_data.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(q(idColumn()), q(table())))
        .toInt();
}

int Vouchers::nextNumber() const
{
    const int last = lastNumber();
    // With vouchers up to 57 the next is 58; with none, the first number from the options.
    return last > 0 ? last + 1 : firstNumber();
}

bool Vouchers::mayDelete(int number) const
{
    // Only the current highest number qualifies; requiring it above 0 keeps 0 from matching an
    // empty table.
    return number > 0 && number == lastNumber();
}

bool Vouchers::isCashOnly(int accountId) const
{
    return m_data
        .scalar(QStringLiteral(R"(SELECT "CashOnly" FROM "Address" WHERE "ID" = ?)"), {accountId})
        .toBool();
}

bool Vouchers::parseAmount(const QString &text, double *amount)
{
    return Money::parseTyped(text, amount);
}

QDateTime Vouchers::parseDate(const QString &text)
{
    return DateText::read(text);
}

QString Vouchers::check(const VoucherEntry &entry) const
{
    // A new voucher needs an account; an edit may pass accountId 0 to keep the stored one, which
    // save() looks up.
    if (entry.number == 0 && entry.accountId == 0)
        return tr("Error, Chose Name");
    double amount = 0;
    // The typed value is limited before rounding to what the money columns hold.
    if (!parseAmount(entry.amountText, &amount) || std::abs(amount) > kMaxAmount)
        return tr("Error in Amount");
    // An amount is kept at the money decimals: one that rounds to nothing is
    // no amount.
    if (amount <= 0 || Money::round(amount, Money::decimals()) <= 0)
        return tr("Error the Amount must be positive >0");
    // An invalid date refuses the entry.
    if (!parseDate(entry.dateText).isValid())
        return tr("Error in Date");
    if (entry.about.size() > kAboutLength)
        return tr("Error, the About text is longer than 100 characters");
    if (QString why = Validate::text(entry.about, table(), QStringLiteral("Bayan"), tr("The text"));
        !why.isEmpty())
        return why;
    // An edited voucher must still exist; this is checked before the account, so its message comes
    // first.
    if (entry.number != 0 && !voucher(entry.number, nullptr))
        return tr("Error, the voucher no longer exists");
    // A given account only has to exist; no ID limit applies here.
    if (entry.accountId != 0
        && !m_data
                .scalar(QStringLiteral(R"(SELECT count(*) FROM "Address" WHERE "ID" = ?)"),
                        {entry.accountId})
                .toInt())
        return tr("Error in Name");
    return {};
}

Vouchers::Outcome Vouchers::save(const VoucherEntry &entry)
{
    Outcome out;
    out.message = check(entry);
    if (!out.message.isEmpty())
        return out;
    double amount = 0;
    parseAmount(entry.amountText, &amount);
    // Stored at the money decimals: 10.005 with 2 decimals becomes 10.01.
    amount = Money::round(amount, Money::decimals());
    const QDateTime date = parseDate(entry.dateText);

    TTransaction tx(m_data);
    // The UPDATE sets the account column, so an edit that names no account must pick up the stored
    // one, or 0 would be written.
    int account = entry.accountId;
    if (account == 0) {
        VoucherRow stored;
        if (voucher(entry.number, &stored))
            account = stored.accountId;
    }
    // A cash-only account settles at once: its vouchers never reach a balance.
    const bool debit = entry.debit && !isCashOnly(account);
    // Shared by both statements: the insert appends Printed as false, the update appends the
    // number for its WHERE.
    const QVariantList values{account, entry.about, amount, m_data.ToSqlDate(date),
                              m_data.boolValue(debit)};
    bool ok = true;
    if (entry.number == 0) {
        // The first voucher of the year takes the first number of the options.
        if (lastNumber() == 0)
            ok = m_data.ResetSeed(idColumn(), table(), firstNumber());
        // A failed reseed skips the insert and reaches the error path below.
        ok = ok
            && m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO %1(%2,"Bayan","Amount","Date1",)"
                                              R"("Debit","Printed") VALUES (?,?,?,?,?,?))")
                                   .arg(q(table()), q(accountColumn())),
                               QVariantList(values) << m_data.boolValue(false));
        // The ID column gives the new voucher its number, which is read back as the highest; 0
        // when the insert failed.
        out.number = ok ? lastNumber() : 0;
    } else {
        ok = m_data.DoSqlNEW(QStringLiteral(R"(UPDATE %1 SET %2=?,"Bayan"=?,"Amount"=?,)"
                                            R"("Date1"=?,"Debit"=? WHERE %3=?)")
                                 .arg(q(table()), q(accountColumn()), q(idColumn())),
                             QVariantList(values) << entry.number);
        // An edit keeps its number, and the UPDATE leaves Printed as it was.
        out.number = entry.number;
    }
    // A failed step, a number of 0 or a failed commit gives "Error Not Added", for an edit too.
    if (!ok || out.number <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.number = 0;
        out.message = tr("Error Not Added");
        return out;
    }
    out.ok = true;
    return out;
}

QString Vouchers::deleteQuestion(Kind kind, int number, const QString &accountName)
{
    return (kind == Kind::Payment ? tr("Are You Sure that You want to delete the Payment Voucher: ")
                                  : tr("Are You Sure that You want to delete the Credit Voucher: "))
        + u'\n' + QString::number(number) + u'\n' + accountName;
}

Vouchers::Outcome Vouchers::remove(int number)
{
    Outcome out;
    // Anything but the highest number is refused before a transaction starts.
    if (!mayDelete(number)) {
        out.message = tr("Only the voucher with the highest number can be deleted");
        return out;
    }
    TTransaction tx(m_data);
    // The delete and the reseed with the first number from the options are committed only when
    // both succeeded.
    if (!m_data.DoSqlNEW(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(q(table()), q(idColumn())),
                         {number})
        || !m_data.ResetSeed(idColumn(), table(), firstNumber()) || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.message = tr("Error, the voucher was not deleted");
        return out;
    }
    out.ok = true;
    out.number = number;
    return out;
}

bool Vouchers::markPrinted(int number)
{
    // An unknown number returns false before any transaction; m_error changes only when the query
    // itself failed.
    if (!voucher(number, nullptr))
        return false;
    TTransaction tx(m_data);
    // Printed is only ever set to true here.
    if (!m_data.DoSqlNEW(QStringLiteral(R"(UPDATE %1 SET "Printed"=? WHERE %2=?)")
                             .arg(q(table()), q(idColumn())),
                         {m_data.boolValue(true), number})
        || !tx.commit()) {
        m_error = m_data.lastErrorText();
        return false;
    }
    return true;
}
