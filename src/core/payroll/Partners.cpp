/*
 * Keeps the business partners, each an "Address" account with a share and a note, and their profit
 * entries in "Profit". Each change goes through a check method first and is then written inside
 * one TTransaction, with the new ID read back after an insert. divide() splits an amount over all
 * partners by share in whole money units, so the parts add up exactly to the amount, and records
 * one profit entry per partner. Read failures keep the database's text in m_error.
 */
#include "core/payroll/Partners.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {

// The largest amount the money columns hold.
constexpr double kMaxAmount = 99999999.999;

// A number in its shortest decimal form: "1000", "12.5", "0.3".
QString shortest(double value)
{
    // 'g' with 15 significant digits drops trailing zeros: 12.5 prints "12.5" and 1000 prints
    // "1000"; values of 1e15 or more switch to exponent form.
    return QString::number(value, 'g', 15);
}

} // namespace

Partners::Partners(TDataFormSQL &data)
    : m_data(data)
{ }

// The disambiguation lets "Error " in savePartner() be translated apart from the other uses of the
// same text.
QString Partners::tr(const char *text, const char *disambiguation)
{
    return QCoreApplication::translate("Partners", text, disambiguation);
}

QString Partners::divideTitle()
{
    return tr("Divide Profit");
}

QString Partners::dividePrompt()
{
    return tr("Input Amount to divide it On Partners:");
}

// Ordered by partner ID. An inner join, so a partner whose account is missing from "Address" is
// left out.
std::vector<PartnerRow> Partners::list(bool *ok) const
{
    std::vector<PartnerRow> rows;
    bool done = false;
    QSqlQuery query = m_data.exec(
        QStringLiteral(R"(SELECT P."ID", P."AccID", P."Share", P."Note", A."AName", A."Telno1",)"
                       R"( A."Telno2" FROM "Partners" P JOIN "Address" A ON A."ID" = P."AccID")"
                       R"( ORDER BY P."ID")"),
        {}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (query.next()) {
        PartnerRow r;
        r.id = query.value(0).toInt();
        r.accountId = query.value(1).toInt();
        r.share = query.value(2).toDouble();
        r.note = SqlDialect::trimmedRight(query.value(3));
        r.name = SqlDialect::trimmedRight(query.value(4));
        r.tel1 = SqlDialect::trimmedRight(query.value(5));
        r.tel2 = SqlDialect::trimmedRight(query.value(6));
        rows.push_back(r);
    }
    return rows;
}

// A left join, so a partner is still found when its account row is gone; its address fields are
// then read from nulls.
bool Partners::partner(int id, PartnerRow *out) const
{
    bool done = false;
    QSqlQuery query = m_data.exec(
        QStringLiteral(R"(SELECT P."AccID", P."Share", P."Note", A."AName", A."Telno1", A."Telno2")"
                       R"( FROM "Partners" P LEFT JOIN "Address" A ON A."ID" = P."AccID")"
                       R"( WHERE P."ID" = ?)"),
        {id}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    if (!query.next())
        return false;
    if (out) {
        out->id = id;
        out->accountId = query.value(0).toInt();
        out->share = query.value(1).toDouble();
        out->note = SqlDialect::trimmedRight(query.value(2));
        out->name = SqlDialect::trimmedRight(query.value(3));
        out->tel1 = SqlDialect::trimmedRight(query.value(4));
        out->tel2 = SqlDialect::trimmedRight(query.value(5));
    }
    return true;
}

bool Partners::isPartner(int accountId) const
{
    return m_data
               .scalar(QStringLiteral(R"(SELECT count(*) FROM "Partners" WHERE "AccID" = ?)"),
                       {accountId})
               .toInt()
        > 0;
}

// Zero is a valid share and there is no upper bound; negatives and unparsable text are refused.
// share may be null for a check only.
bool Partners::parseShare(const QString &text, double *share)
{
    double value = 0;
    if (!Money::parseTyped(text, &value) || value < 0)
        return false;
    if (share)
        *share = value;
    return true;
}

// A new partner needs a chosen account that exists, is not a system account and is not a partner
// already; an edited partner only has to still exist, since its account is never changed.
QString Partners::checkPartner(const PartnerEntry &entry) const
{
    if (entry.id == 0) {
        if (entry.accountId == 0)
            return tr("Error, Chose Name");
        if (AddressBook::isSystemAccount(entry.accountId)
            || !m_data
                    .scalar(QStringLiteral(R"(SELECT count(*) FROM "Address" WHERE "ID" = ?)"),
                            {entry.accountId})
                    .toInt())
            return tr("Error, Chose Name");
        if (isPartner(entry.accountId))
            return tr("Error, the account is a partner already");
    } else if (!partner(entry.id, nullptr)) {
        return tr("Error, the partner no longer exists");
    }
    if (!parseShare(entry.shareText, nullptr))
        return tr("Error in Share: ") + entry.shareText;
    if (entry.note.size() > kNoteLength)
        return tr("Error, the Note text is longer than 100 characters");
    if (QString why = Validate::text(entry.note, QStringLiteral("Partners"), QStringLiteral("Note"),
                                     tr("The note"));
        !why.isEmpty())
        return why;
    return {};
}

// ok starts false and each branch sets it from its own statement; the transaction is committed
// only when that statement succeeded and an ID is known.
Partners::Outcome Partners::savePartner(const PartnerEntry &entry)
{
    Outcome out;
    out.message = checkPartner(entry);
    if (!out.message.isEmpty())
        return out;
    double share = 0;
    parseShare(entry.shareText, &share);
    TTransaction tx(m_data);
    bool ok = false;
    if (entry.id == 0) {
        ok = m_data.DoSqlNEW(
            QStringLiteral(R"(INSERT INTO "Partners"("AccID","Share","Note") VALUES (?,?,?))"),
            {entry.accountId, share, entry.note});
        // The new ID is the highest partner ID of that account.
        out.id = ok ? m_data
                          .scalar(QStringLiteral(R"(SELECT max("ID") FROM "Partners")"
                                                 R"( WHERE "AccID" = ?)"),
                                  {entry.accountId})
                          .toInt()
                    : 0;
    } else {
        // Only share and note change; the account stays.
        ok = m_data.DoSqlNEW(
            QStringLiteral(R"(UPDATE "Partners" SET "Share"=?,"Note"=? WHERE "ID"=?)"),
            {share, entry.note, entry.id});
        out.id = entry.id;
    }
    if (!ok || out.id <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.id = 0;
        out.message = tr("Error ", "partner not saved");
        return out;
    }
    out.ok = true;
    return out;
}

// The partner's profit entries in ProfitID order; failures are reported as in list().
std::vector<ProfitRow> Partners::profits(int partnerId, bool *ok) const
{
    std::vector<ProfitRow> rows;
    bool done = false;
    QSqlQuery query =
        m_data.exec(QStringLiteral(R"(SELECT "ProfitID", "PartnerID", "Amount", "About", "Date1")"
                                   R"( FROM "Profit" WHERE "PartnerID" = ? ORDER BY "ProfitID")"),
                    {partnerId}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (query.next()) {
        ProfitRow r;
        r.id = query.value(0).toInt();
        r.partnerId = query.value(1).toInt();
        r.amount = query.value(2).toDouble();
        r.about = SqlDialect::trimmedRight(query.value(3));
        r.date = SqlDialect::toDateTime(query.value(4));
        rows.push_back(r);
    }
    return rows;
}

// False on a failed query (m_error set) or when no such entry exists; out may be null for an
// existence test.
bool Partners::profit(int id, ProfitRow *out) const
{
    bool done = false;
    QSqlQuery query = m_data.exec(QStringLiteral(R"(SELECT "PartnerID", "Amount", "About", "Date1")"
                                                 R"( FROM "Profit" WHERE "ProfitID" = ?)"),
                                  {id}, &done);
    if (!done) {
        m_error = m_data.lastErrorText();
        return false;
    }
    if (!query.next())
        return false;
    if (out) {
        out->id = id;
        out->partnerId = query.value(0).toInt();
        out->amount = query.value(1).toDouble();
        out->about = SqlDialect::trimmedRight(query.value(2));
        out->date = SqlDialect::toDateTime(query.value(3));
    }
    return true;
}

// Field checks come first, then existence: an edited entry must still exist, a new one needs an
// existing partner. Amounts must be positive after rounding to Money::decimals() places.
QString Partners::checkProfit(const ProfitEntry &entry) const
{
    double amount = 0;
    if (!Money::parseTyped(entry.amountText, &amount) || std::abs(amount) > kMaxAmount)
        return tr("Error in Amount");
    if (Money::round(amount, Money::decimals()) <= 0)
        return tr("Error the Amount must be positive >0");
    if (!Vouchers::parseDate(entry.dateText).isValid())
        return tr("Error in Date");
    if (entry.about.size() > kAboutLength)
        return tr("Error, the About text is longer than 100 characters");
    if (QString why = Validate::text(entry.about, QStringLiteral("Profit"), QStringLiteral("About"),
                                     tr("The text"));
        !why.isEmpty())
        return why;
    if (entry.id != 0 && !profit(entry.id, nullptr))
        return tr("Error, the profit entry no longer exists");
    if (entry.id == 0 && !partner(entry.partnerId, nullptr))
        return tr("Error, the partner no longer exists");
    return {};
}

Partners::Outcome Partners::saveProfit(const ProfitEntry &entry)
{
    Outcome out;
    out.message = checkProfit(entry);
    if (!out.message.isEmpty())
        return out;
    double amount = 0;
    Money::parseTyped(entry.amountText, &amount);
    amount = Money::round(amount, Money::decimals());
    const QVariant date = m_data.ToSqlDate(Vouchers::parseDate(entry.dateText));
    TTransaction tx(m_data);
    bool ok = false;
    if (entry.id == 0) {
        ok = m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO "Profit"("PartnerID","About",)"
                                            R"("Amount","Date1") VALUES (?,?,?,?))"),
                             {entry.partnerId, entry.about, amount, date});
        // The new ID is the highest ProfitID of the whole table, not just of this partner.
        out.id = ok
            ? m_data.scalar(QStringLiteral(R"(SELECT max("ProfitID") FROM "Profit")")).toInt()
            : 0;
    } else {
        // Only text, amount and date change; the entry keeps its partner.
        ok = m_data.DoSqlNEW(QStringLiteral(R"(UPDATE "Profit" SET "About"=?,"Amount"=?,)"
                                            R"("Date1"=? WHERE "ProfitID"=?)"),
                             {entry.about, amount, date, entry.id});
        out.id = entry.id;
    }
    if (!ok || out.id <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.id = 0;
        out.message = tr("Error Not Added");
        return out;
    }
    out.ok = true;
    return out;
}

// Lines are separated by '\n'; the amount is shown at the given number of decimals.
QString Partners::deleteQuestion(const QString &partnerName, double amount, int decimals)
{
    return tr("Are You Sure that You want to delete the Profit") + u'\n' + partnerName + u'\n'
        + tr("Amount: ") + Money::format(amount, decimals);
}

// The entry must still exist; the delete and the identity reseed run in one transaction, so the
// next ID follows the highest remaining one.
Partners::Outcome Partners::removeProfit(int id)
{
    Outcome out;
    if (!profit(id, nullptr)) {
        out.message = tr("Error, the profit entry no longer exists");
        return out;
    }
    TTransaction tx(m_data);
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Profit" WHERE "ProfitID"=?)"), {id})
        || !m_data.ResetSeed(QStringLiteral("ProfitID"), QStringLiteral("Profit"), 1)
        || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.message = tr("Error, the profit entry was not deleted");
        return out;
    }
    out.ok = true;
    out.id = id;
    return out;
}

// With no partners the sum is null, which reads as 0.
double Partners::shareSum(bool *ok) const
{
    bool done = false;
    const double sum =
        m_data.scalar(QStringLiteral(R"(SELECT sum("Share") FROM "Partners")"), {}, &done)
            .toDouble();
    if (ok)
        *ok = done;
    if (!done)
        m_error = m_data.lastErrorText();
    return sum;
}

// Largest-remainder split in whole units of the smallest money step. For 100 at 2 decimals and
// three shares of 1: units 10000, each exact share 3333.33, whole 3333 each, one unit left, which
// goes to the first partner by the stable sort, giving 33.34, 33.33, 33.33.
std::vector<ProfitPart> Partners::divideParts(double amount,
                                              const std::vector<PartnerRow> &partners, int decimals)
{
    std::vector<ProfitPart> parts;
    double sum = 0;
    for (const PartnerRow &p : partners) {
        // The negated test also catches NaN, so any negative, NaN or infinite share gives no parts
        // at all.
        if (!(p.share >= 0) || !std::isfinite(p.share))
            return parts;
        sum += p.share;
    }
    const double scale = std::pow(10.0, decimals);
    const long long units = std::llround(Money::round(amount, decimals) * scale);
    // No parts when the shares sum to zero or overflow, or when the amount rounds to no positive
    // unit.
    if (!(sum > 0) || !std::isfinite(sum) || units <= 0)
        return parts;

    // Whole money units first, then the units left over by the largest
    // cut-off fractions.
    std::vector<long long> whole(partners.size());
    std::vector<double> fraction(partners.size());
    long long given = 0;
    for (size_t i = 0; i < partners.size(); ++i) {
        const double exact = double(units) * (partners[i].share / sum);
        whole[i] = static_cast<long long>(std::floor(exact));
        fraction[i] = exact - double(whole[i]);
        given += whole[i];
    }
    // Only partners with a positive share can take a leftover unit; a zero-share partner still
    // gets a part of 0.
    std::vector<size_t> order;
    for (size_t i = 0; i < partners.size(); ++i)
        if (partners[i].share > 0)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return fraction[a] > fraction[b]; });
    // Each fraction is below 1, so the units left are fewer than the partners that shared; the
    // modulo wraps the index round just in case.
    long long left = units - given;
    for (size_t k = 0; left > 0 && !order.empty(); k = (k + 1) % order.size()) {
        ++whole[order[k]];
        --left;
    }
    // Parts follow the partners' order, each with its share and its units turned back into money.
    for (size_t i = 0; i < partners.size(); ++i)
        parts.push_back({partners[i].id, partners[i].share, double(whole[i]) / scale});
    return parts;
}

// Amount 1000, share 25 and sum 100 give "Divide 1000 On Partners : 25/100"; this text is not
// translated.
QString Partners::divisionText(double amount, double share, double sum)
{
    return QStringLiteral("Divide ") + shortest(amount) + QStringLiteral(" On Partners : ")
        + shortest(share) + u'/' + shortest(sum);
}

// Parses and rounds the amount, splits it over every listed partner, then inserts all parts in one
// transaction; any failure returns the generic message with nothing committed.
Partners::Outcome Partners::divide(const QString &amountText, const QDateTime &now, int decimals)
{
    Outcome out;
    double amount = 0;
    if (!Money::parseTyped(amountText, &amount) || std::abs(amount) > kMaxAmount) {
        out.message = tr("Error ");
        return out;
    }
    amount = Money::round(amount, decimals);
    bool ok = false;
    const std::vector<PartnerRow> all = list(&ok);
    double sum = 0;
    // This sum only feeds the entry text; divideParts() checks and sums the shares itself.
    for (const PartnerRow &p : all)
        sum += p.share;
    const std::vector<ProfitPart> parts =
        ok ? divideParts(amount, all, decimals) : std::vector<ProfitPart>{};
    // Empty when the list failed, there are no partners, a share is invalid, the shares sum to
    // zero or the amount is not positive.
    if (parts.empty()) {
        out.message = tr("Error ");
        return out;
    }
    TTransaction tx(m_data);
    // Every entry of one division gets the same date, taken from now.
    const QVariant date = m_data.ToSqlDate(now);
    for (const ProfitPart &part : parts) {
        // One row per part, zero-share partners included with an amount of 0; the first failed
        // insert stops before commit.
        if (!m_data.DoSqlNEW(
                QStringLiteral(R"(INSERT INTO "Profit"("PartnerID","About",)"
                               R"("Amount","Date1") VALUES (?,?,?,?))"),
                {part.partnerId, divisionText(amount, part.share, sum), part.amount, date})) {
            m_error = m_data.lastErrorText();
            out.message = tr("Error ");
            return out;
        }
    }
    if (!tx.commit()) {
        m_error = m_data.lastErrorText();
        out.message = tr("Error ");
        return out;
    }
    out.ok = true;
    return out;
}
