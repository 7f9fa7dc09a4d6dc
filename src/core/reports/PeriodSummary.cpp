#include "core/reports/PeriodSummary.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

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
    static const ListSource sources[] = {
        {"InvoiceS", "CompanyID", "InvID", "InvoiceNo", "TotalAmount", false},
        {"Sales", "CompanyID", "InvID", "InvID", "TotalAmount", false},
        {"Pay", "PNameID", "PID", "PID", "Amount", true},
        {"Credit", "CNameID", "CID", "CID", "Amount", true},
    };
    return sources[static_cast<int>(list)];
}

QDateTime wholeSeconds(const QDateTime &value)
{
    return QDateTime(value.date(),
                     QTime(value.time().hour(), value.time().minute(), value.time().second()));
}

// FROM ... WHERE of a list: its table joined to the address book, the
// name, the period and, for vouchers, the flag.
QString fromWhere(DbEngine engine, SummaryList list, const SummaryFilter &filter,
                  QVariantList *values)
{
    const ListSource &s = source(list);
    const auto dialect = SqlDialect::create(engine);
    QString sql = QStringLiteral(R"( FROM %1 I JOIN "Address" A ON A."ID" = I.%2)")
                      .arg(SqlDialect::quote(QString::fromLatin1(s.table)),
                           SqlDialect::quote(QString::fromLatin1(s.account)));
    // Stored dates hold whole seconds: the last second of the period is
    // included up to the next one.
    sql += QStringLiteral(R"( WHERE I."Date1" >= ? AND I."Date1" < ?)");
    *values << dialect->dateValue(wholeSeconds(filter.period.from))
            << dialect->dateValue(wholeSeconds(filter.period.to).addSecs(1));
    if (!filter.name.isEmpty()) {
        sql += QStringLiteral(R"( AND lower(A."AName") LIKE ? ESCAPE '!')");
        *values << SqlDialect::likePattern(filter.name.toLower());
    }
    if (s.voucher && filter.effectOnProfitOnly) {
        sql += QStringLiteral(R"( AND (I."Debit" IS NULL OR I."Debit" <> ?))");
        *values << dialect->boolValue(true);
    }
    return sql;
}

SummaryRow readRow(const QSqlQuery &q)
{
    SummaryRow r;
    r.amount = q.value(0).toDouble();
    r.id = q.value(1).toInt();
    r.number = q.value(2).isNull() ? QString() : q.value(2).toString();
    r.accountId = q.value(3).toInt();
    r.name = SqlDialect::trimmedRight(q.value(4));
    r.date = SqlDialect::toDateTime(q.value(5));
    r.cash = q.value(6).toBool();
    r.about = SqlDialect::trimmedRight(q.value(7));
    return r;
}

} // namespace

PeriodSummary::PeriodSummary(TDataFormSQL &data)
    : m_data(data)
{ }

SummaryPeriod PeriodSummary::period(SummaryDateOption option, int openYear, const QDate &today,
                                    int month, const QDateTime &from, const QDateTime &to)
{
    const QDate workDay = CashDates::referenceDate(openYear, today);
    const auto endOf = [](const QDate &day) { return QDateTime(day, QTime(23, 59, 59, 999)); };
    const auto startOf = [](const QDate &day) { return QDateTime(day, QTime(0, 0)); };
    switch (option) {
    case SummaryDateOption::ThisYear:
        return {startOf(QDate(openYear, 1, 1)),
                endOf(openYear == today.year() ? workDay : QDate(openYear, 12, 31))};
    case SummaryDateOption::Month: {
        const QDate first(openYear, std::clamp(month, 1, 12), 1);
        return {startOf(first), endOf(first.addMonths(1).addDays(-1))};
    }
    case SummaryDateOption::Today:
        return {startOf(workDay), endOf(workDay)};
    case SummaryDateOption::FromTo:
        break;
    }
    return {from, to};
}

int PeriodSummary::month(const QString &text, int step)
{
    bool ok = false;
    int m = text.trimmed().toInt(&ok);
    if (!ok)
        m = 1;
    return std::clamp(m + step, 1, 12);
}

double PeriodSummary::proratedSalaries(const std::array<double, 12> &monthTotals, const QDate &from,
                                       const QDate &to)
{
    if (!from.isValid() || !to.isValid() || from.year() != to.year())
        return 0;
    const int year = from.year();
    const int fm = from.month(), fd = from.day(), tm = to.month(), td = to.day();
    const auto days = [year](int m) { return QDate(year, m, 1).daysInMonth(); };
    const auto total = [&monthTotals](int m) { return monthTotals[m - 1]; };
    if (fm < tm) {
        double salaries = 0;
        if (fd > 1)
            salaries += (days(fm) - fd + 1) * total(fm) / days(fm);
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
    const ListSource &s = source(list);
    Statement st;
    const QString cash = s.voucher ? QStringLiteral("NULL") : QStringLiteral(R"(I."Cash")");
    const QString about = s.voucher ? QStringLiteral(R"(I."Bayan")") : QStringLiteral("NULL");
    st.sql = QStringLiteral(R"(SELECT COALESCE(I.%1, 0), I.%2, I.%3, I.%4, A."AName", I."Date1",)"
                            R"( %5, %6)")
                 .arg(SqlDialect::quote(QString::fromLatin1(s.amount)),
                      SqlDialect::quote(QString::fromLatin1(s.id)),
                      SqlDialect::quote(QString::fromLatin1(s.number)),
                      SqlDialect::quote(QString::fromLatin1(s.account)), cash, about)
        + fromWhere(engine, list, filter, &st.values)
        + QStringLiteral(R"( ORDER BY I."Date1", I.%1)")
              .arg(SqlDialect::quote(QString::fromLatin1(s.id)));
    return st;
}

PeriodSummary::Statement PeriodSummary::totalStatement(DbEngine engine, SummaryList list,
                                                       const SummaryFilter &filter)
{
    Statement st;
    st.sql = QStringLiteral("SELECT COALESCE(SUM(I.%1), 0)")
                 .arg(SqlDialect::quote(QString::fromLatin1(source(list).amount)))
        + fromWhere(engine, list, filter, &st.values);
    return st;
}

PeriodSummary::Statement PeriodSummary::monthSalariesStatement()
{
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
    while (cursor.fetch(out, 4096) > 0) { }
    if (ok)
        *ok = done;
    return out;
}

double PeriodSummary::total(SummaryList list, const SummaryFilter &filter, bool *ok)
{
    m_error.clear();
    const Statement s = totalStatement(m_data.engine(), list, filter);
    bool done = false;
    const QVariant v = m_data.scalar(s.sql, s.values, &done);
    if (!done)
        m_error = m_data.lastErrorText();
    if (ok)
        *ok = done;
    return done ? v.toDouble() : 0;
}

std::array<double, 12> PeriodSummary::monthSalaries(int year, bool *ok)
{
    m_error.clear();
    std::array<double, 12> totals{};
    CashBook book(m_data);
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
    const auto part = [&](double value, bool done) {
        if (!done) {
            allDone = false;
            errors << m_error;
        }
        return Money::round(done ? value : 0, decimals);
    };
    bool done = false;
    double value = total(SummaryList::Purchases, filter, &done);
    f.purchases = part(value, done);
    value = total(SummaryList::Sales, filter, &done);
    f.sales = part(value, done);
    value = total(SummaryList::Payments, filter, &done);
    f.payments = part(value, done);
    value = total(SummaryList::Receipts, filter, &done);
    f.receipts = part(value, done);
    const std::array<double, 12> months = monthSalaries(year, &done);
    f.salaries =
        part(proratedSalaries(months, filter.period.from.date(), filter.period.to.date()), done);
    f.net = Money::round(f.sales - f.purchases + f.receipts - f.payments - f.salaries, decimals);
    m_error = errors.join(u'\n');
    if (ok)
        *ok = allDone;
    return f;
}
