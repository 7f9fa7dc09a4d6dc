/*
 * Builds the SQL for the period summary's lists and totals from a small table of sources, runs it
 * through TDataFormSQL, and combines the results into rounded figures. source() and returnsOf()
 * pick the tables, fromWhere() adds the shared join and filter, and listBranch() or sumOf() put a
 * SELECT in front of it. listStatement() and totalStatement() then join a list with its returns by
 * UNION ALL or by subtraction. Each builder appends its bind values to the caller's list in the
 * order its placeholders appear, so branches must be built in the order they occur in the SQL.
 * figures() calls total() for every part and monthSalaries(), and collects m_error, which every
 * public call clears first.
 */
#include "core/reports/PeriodSummary.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// Where one table keeps what a list needs; `voucher` selects the Debit filter and the Bayan column
// instead of Cash.
struct ListSource
{
    const char *table;
    const char *account; // the column naming the account
    const char *id;
    const char *number; // the number shown
    const char *amount;
    bool voucher;
};

const ListSource &source(SummaryList list)
{
    // Indexed by the SummaryList value, so the order must stay Purchases, Sales, Payments,
    // Receipts; only purchases show a number other than their id.
    static const ListSource sources[] = {
        {"InvoiceS", "CompanyID", "InvID", "InvoiceNo", "TotalAmount", false},
        {"Sales", "CompanyID", "InvID", "InvID", "TotalAmount", false},
        {"Pay", "PNameID", "PID", "PID", "Amount", true},
        {"Credit", "CNameID", "CID", "CID", "Amount", true},
    };
    return sources[static_cast<int>(list)];
}

// The returns that a list counts against its documents: goods returned to
// suppliers against purchases, goods returned by customers against sales.
const ListSource *returnsOf(SummaryList list)
{
    // Returns reuse the document columns, with InvID as the number shown.
    static const ListSource toSuppliers{"BFromUsS", "CompanyID",   "InvID",
                                        "InvID",    "TotalAmount", false};
    static const ListSource byCustomers{"BToUsS", "CompanyID",   "InvID",
                                        "InvID",  "TotalAmount", false};
    switch (list) {
    case SummaryList::Purchases:
        return &toSuppliers;
    case SummaryList::Sales:
        return &byCustomers;
    case SummaryList::Payments:
    case SummaryList::Receipts:
        break;
    }
    // Vouchers have no returns: listStatement() then builds a single branch and the Returns part
    // becomes SELECT 0.
    return nullptr;
}

QString q(const char *identifier)
{
    return SqlDialect::quote(QString::fromLatin1(identifier));
}

// Drops the milliseconds, so an end of 23:59:59.999 becomes 23:59:59 and the exclusive bound one
// second later is midnight of the next day.
QDateTime wholeSeconds(const QDateTime &value)
{
    return QDateTime(value.date(),
                     QTime(value.time().hour(), value.time().minute(), value.time().second()));
}

// FROM ... WHERE of a source: its table joined to the address book, the
// name, the period and, for vouchers, the flag.
QString fromWhere(DbEngine engine, const ListSource &s, const SummaryFilter &filter,
                  QVariantList *values)
{
    const auto dialect = SqlDialect::create(engine);
    // The account column joins the address book, which supplies the name that is filtered and
    // shown.
    QString sql = QStringLiteral(R"( FROM %1 I JOIN "Address" A ON A."ID" = I.%2)")
                      .arg(q(s.table), q(s.account));
    // Stored dates hold whole seconds: the last second of the period is
    // included up to the next one.
    sql += QStringLiteral(R"( WHERE I."Date1" >= ? AND I."Date1" < ?)");
    *values << dialect->dateValue(wholeSeconds(filter.period.from))
            << dialect->dateValue(wholeSeconds(filter.period.to).addSecs(1));
    if (!filter.name.isEmpty()) {
        // lower() on both sides makes the match ignore letter case.
        sql += QStringLiteral(R"( AND lower(A."AName") LIKE ? ESCAPE '!')");
        *values << SqlDialect::likePattern(filter.name.toLower());
    }
    // A voucher whose flag was never set does not touch a balance either.
    if (s.voucher && filter.effectOnProfitOnly) {
        // NULL is kept explicitly because `<>` on NULL is not true; the bound true comes from the
        // dialect so that it matches how each engine stores it.
        sql += QStringLiteral(R"( AND (I."Debit" IS NULL OR I."Debit" <> ?))");
        *values << dialect->boolValue(true);
    }
    return sql;
}

// The rows of one source in the columns of a list; a return's amount is
// negative.
QString listBranch(DbEngine engine, const ListSource &s, bool returned, const SummaryFilter &filter,
                   QVariantList *values)
{
    // Documents carry Cash and vouchers Bayan; NULL fills the missing one so both UNION ALL
    // branches have the same columns.
    const QString cash = s.voucher ? QStringLiteral("NULL") : QStringLiteral(R"(I."Cash")");
    const QString about = s.voucher ? QStringLiteral(R"(I."Bayan")") : QStringLiteral("NULL");
    // The column order must match the indexes in readRow(); a return gets a leading minus and
    // LReturn 1, so on an equal date it sorts after the documents.
    return QStringLiteral(R"(SELECT %1COALESCE(I.%2, 0) AS "LAmount", I.%3 AS "LId",)"
                          R"( I.%4 AS "LNumber", I.%5 AS "LAccount", A."AName" AS "LName",)"
                          R"( I."Date1" AS "LDate", %6 AS "LCash", %7 AS "LAbout",)"
                          R"( %8 AS "LReturn")")
               .arg(returned ? QStringLiteral("-") : QString(), q(s.amount), q(s.id), q(s.number),
                    q(s.account), cash, about, returned ? QStringLiteral("1") : QStringLiteral("0"))
        + fromWhere(engine, s, filter, values);
}

// One row: the sum of a source's amounts.
QString sumOf(DbEngine engine, const ListSource &s, const SummaryFilter &filter,
              QVariantList *values)
{
    // COALESCE makes a period without rows sum to 0 instead of NULL.
    return QStringLiteral("SELECT COALESCE(SUM(I.%1), 0)").arg(q(s.amount))
        + fromWhere(engine, s, filter, values);
}

SummaryRow readRow(const QSqlQuery &query)
{
    SummaryRow r;
    r.amount = query.value(0).toDouble();
    r.id = query.value(1).toInt();
    // A NULL number becomes an empty string rather than any converted text.
    r.number = query.value(2).isNull() ? QString() : query.value(2).toString();
    r.accountId = query.value(3).toInt();
    r.name = SqlDialect::trimmedRight(query.value(4));
    r.date = SqlDialect::toDateTime(query.value(5));
    r.cash = query.value(6).toBool();
    r.about = SqlDialect::trimmedRight(query.value(7));
    r.returned = query.value(8).toInt() != 0;
    return r;
}

} // namespace

double SummaryFigures::netPurchases(int decimals) const
{
    // When called from figures() both operands are already rounded, so the net shown matches the
    // figures shown.
    return Money::round(purchases - purchaseReturns, decimals);
}

double SummaryFigures::netSales(int decimals) const
{
    return Money::round(sales - salesReturns, decimals);
}

PeriodSummary::PeriodSummary(TDataFormSQL &data)
    : m_data(data)
{ }

SummaryPeriod PeriodSummary::period(SummaryDateOption option, int openYear, const QDate &today,
                                    int month, const QDateTime &from, const QDateTime &to)
{
    const QDate workDay = CashDates::referenceDate(openYear, today);
    // The end of a day stops at 23:59:59.999; fromWhere() trims it to whole seconds and adds one
    // second to make the exclusive bound.
    const auto endOf = [](const QDate &day) { return QDateTime(day, QTime(23, 59, 59, 999)); };
    const auto startOf = [](const QDate &day) { return QDateTime(day, QTime(0, 0)); };
    switch (option) {
    case SummaryDateOption::ThisYear:
        // For a past open year the period runs to 31 December; for the current year it runs only
        // to the work day.
        return {startOf(QDate(openYear, 1, 1)),
                endOf(openYear == today.year() ? workDay : QDate(openYear, 12, 31))};
    case SummaryDateOption::Month: {
        // An out-of-range month is clamped, so 14 gives December and 0 gives January.
        const QDate first(openYear, std::clamp(month, 1, 12), 1);
        // The first of the next month less one day is the last day of this month, so February ends
        // on the 29th in a leap year.
        return {startOf(first), endOf(first.addMonths(1).addDays(-1))};
    }
    case SummaryDateOption::Today:
        return {startOf(workDay), endOf(workDay)};
    case SummaryDateOption::FromTo:
        break;
    }
    // FromTo falls through to the pickers' values, unchanged.
    return {from, to};
}

int PeriodSummary::month(const QString &text, int step)
{
    bool ok = false;
    int m = text.trimmed().toInt(&ok);
    if (!ok)
        m = 1;
    // For example, "12" with step 1 stays 12, and "abc" with step -1 clamps 0 up to 1.
    return std::clamp(m + step, 1, 12);
}

double PeriodSummary::proratedSalaries(const std::array<double, 12> &monthTotals, const QDate &from,
                                       const QDate &to)
{
    // Only periods within one calendar year are prorated; invalid dates also give 0.
    if (!from.isValid() || !to.isValid() || from.year() != to.year())
        return 0;
    const int year = from.year();
    const int fm = from.month(), fd = from.day(), tm = to.month(), td = to.day();
    const auto days = [year](int m) { return QDate(year, m, 1).daysInMonth(); };
    const auto total = [&monthTotals](int m) { return monthTotals[m - 1]; };
    // Worked case: from the 16th of a 30-day month to the 10th of the next 31-day month counts
    // 15/30 of the first total plus 10/31 of the last.
    if (fm < tm) {
        double salaries = 0;
        if (fd > 1)
            salaries += (days(fm) - fd + 1) * total(fm) / days(fm);
        // A start on the 1st counts the first month whole inside the loop instead of as a partial
        // share.
        for (int m = fd == 1 ? fm : fm + 1; m < tm; ++m)
            salaries += total(m);
        return salaries + td * total(tm) / days(tm);
    }
    if (fm == tm && td >= fd)
        return (td - fd + 1) * total(tm) / days(tm);
    return 0;
}

PeriodSummary::Statement PeriodSummary::listStatement(DbEngine engine, SummaryList list,
                                                      const SummaryFilter &filter)
{
    Statement st;
    // Documents are built before returns so the values line up with the placeholders of the joined
    // SQL.
    st.sql = listBranch(engine, source(list), false, filter, &st.values);
    if (const ListSource *returns = returnsOf(list))
        st.sql +=
            QStringLiteral(" UNION ALL ") + listBranch(engine, *returns, true, filter, &st.values);
    // The ORDER BY uses the aliases of the first branch, which name the columns of the whole
    // UNION.
    st.sql += QStringLiteral(R"( ORDER BY "LDate", "LReturn", "LId")");
    return st;
}

PeriodSummary::Statement PeriodSummary::totalStatement(DbEngine engine, SummaryList list,
                                                       const SummaryFilter &filter,
                                                       SummaryPart part)
{
    Statement st;
    const ListSource *returns = returnsOf(list);
    switch (part) {
    case SummaryPart::Documents:
        st.sql = sumOf(engine, source(list), filter, &st.values);
        break;
    case SummaryPart::Returns:
        // Vouchers still get a one-row query, so total() reads 0 the same way.
        st.sql = returns ? sumOf(engine, *returns, filter, &st.values) : QStringLiteral("SELECT 0");
        break;
    case SummaryPart::Net:
        st.sql = sumOf(engine, source(list), filter, &st.values);
        if (returns)
            st.sql = QStringLiteral("SELECT (%1) - (%2)")
                         .arg(st.sql, sumOf(engine, *returns, filter, &st.values));
        break;
    }
    return st;
}

PeriodSummary::Statement PeriodSummary::monthSalariesStatement()
{
    // Months outside 1..12 are left out; a month without rows stays 0 in monthSalaries().
    return {QStringLiteral(R"(SELECT "Month1", SUM("Amount") FROM "SalaryAll")"
                           R"( WHERE "Month1" BETWEEN 1 AND 12 GROUP BY "Month1")"),
            {}};
}

bool PeriodSummary::openList(RowCursor<SummaryRow> &cursor, SummaryList list,
                             const SummaryFilter &filter)
{
    m_error.clear();
    const Statement s = listStatement(m_data.engine(), list, filter);
    if (!cursor.open(m_data, s.sql, s.values, readRow)) {
        m_error = cursor.error();
        return false;
    }
    return true;
}

std::vector<SummaryRow> PeriodSummary::rows(SummaryList list, const SummaryFilter &filter, bool *ok)
{
    std::vector<SummaryRow> out;
    RowCursor<SummaryRow> cursor;
    const bool done = openList(cursor, list, filter);
    // Reads in batches of 4096 until a fetch adds no rows.
    while (cursor.fetch(out, 4096) > 0) { }
    if (ok)
        *ok = done;
    return out;
}

double PeriodSummary::total(SummaryList list, const SummaryFilter &filter, bool *ok,
                            SummaryPart part)
{
    m_error.clear();
    const Statement s = totalStatement(m_data.engine(), list, filter, part);
    bool done = false;
    const QVariant v = m_data.scalar(s.sql, s.values, &done);
    if (!done)
        m_error = m_data.lastErrorText();
    if (ok)
        *ok = done;
    // A failed query counts 0 rather than whatever the variant holds.
    return done ? v.toDouble() : 0;
}

std::array<double, 12> PeriodSummary::monthSalaries(int year, bool *ok)
{
    m_error.clear();
    std::array<double, 12> totals{};
    CashBook book(m_data);
    // The salary table is rebuilt before it is read, so the totals are the current ones.
    bool done = book.buildSalaries(year);
    if (!done) {
        m_error = book.lastError();
    } else {
        const Statement s = monthSalariesStatement();
        QSqlQuery q = m_data.exec(s.sql, s.values, &done);
        if (!done)
            m_error = m_data.lastErrorText();
        while (done && q.next()) {
            const int m = q.value(0).toInt();
            // The range check keeps a stray month from indexing past the array.
            if (m >= 1 && m <= 12)
                totals[m - 1] = q.value(1).toDouble();
        }
    }
    if (ok)
        *ok = done;
    return totals;
}

SummaryFigures PeriodSummary::figures(const SummaryFilter &filter, int year, int decimals, bool *ok)
{
    SummaryFigures f;
    QStringList errors;
    bool allDone = true;
    // A failed part counts 0 and adds its error; since total() and monthSalaries() clear m_error
    // on entry, the text is taken right after each call.
    const auto part = [&](double value, bool done) {
        if (!done) {
            allDone = false;
            errors << m_error;
        }
        return Money::round(done ? value : 0, decimals);
    };
    bool done = false;
    double value = total(SummaryList::Purchases, filter, &done, SummaryPart::Documents);
    f.purchases = part(value, done);
    value = total(SummaryList::Purchases, filter, &done, SummaryPart::Returns);
    f.purchaseReturns = part(value, done);
    value = total(SummaryList::Sales, filter, &done, SummaryPart::Documents);
    f.sales = part(value, done);
    value = total(SummaryList::Sales, filter, &done, SummaryPart::Returns);
    f.salesReturns = part(value, done);
    // Vouchers use the default Net part, which equals their documents because they have no
    // returns.
    value = total(SummaryList::Payments, filter, &done);
    f.payments = part(value, done);
    value = total(SummaryList::Receipts, filter, &done);
    f.receipts = part(value, done);
    const std::array<double, 12> months = monthSalaries(year, &done);
    // The salary month totals are spread over the period's own dates by days.
    f.salaries =
        part(proratedSalaries(months, filter.period.from.date(), filter.period.to.date()), done);
    // The net is made from the rounded figures and then rounded again, so the shown figures add
    // up.
    f.net = Money::round(f.netSales(decimals) - f.netPurchases(decimals) + f.receipts - f.payments
                             - f.salaries,
                         decimals);
    // Joined with newlines; the result is empty when every part succeeded.
    m_error = errors.join(u'\n');
    if (ok)
        *ok = allDone;
    return f;
}
