/*
 * Fills the scratch table TempCash from the sales, purchase, return and voucher tables, and reads
 * cash book rows, totals and account balances back from it. The fill builders return a list of
 * Statements: drop both TempCash indexes, empty the table, one INSERT ... SELECT per source, then
 * recreate one index. runFill executes that list inside a single transaction and stops at the
 * first failure. The read builders join TempCash with Address or, for findCashStatement, sum the
 * source tables directly. CashDates turns a date option into a CashRange, and rangeCondition turns
 * that range into a bound condition. A read of TempCash only reflects current data after a fill
 * has run.
 */
#include "core/accounts/CashBook.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/StockReport.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cmath>

namespace {

// The labels of the rows, in both languages, with the sign the row carries.
// The English texts are the translation sources of context "CashBook"; the
// fills take the Arabic from here, so they can write either language
// whatever the interface shows.
struct KindText
{
    CashKind kind;
    const char *english;
    const char *arabic;
    // Joined directly after the label, so that, for example, CashSale reads "Cash Sale+".
    // OpeningCash carries " +" with a leading space.
    const char *sign;
};

// kindLabel scans this list linearly, so a kind that is not listed gets an empty label.
// OpeningDebit and OpeningCredit have the same English and Arabic text and differ only by their
// sign.
const KindText kKinds[] = {
    {CashKind::OpeningCash, QT_TRANSLATE_NOOP("CashBook", "Opening Cash"), "صندوق أول المدة", " +"},
    {CashKind::CashSale, QT_TRANSLATE_NOOP("CashBook", "Cash Sale"), "مبيعات نقداً", "+"},
    {CashKind::CashReceipt, QT_TRANSLATE_NOOP("CashBook", "Credit Voucher"), "سند قبض", "+"},
    {CashKind::CashBackFromUs, QT_TRANSLATE_NOOP("CashBook", "Cash Back from us"), "مرتجع منا نقداً",
     "+"},
    {CashKind::CashPurchase, QT_TRANSLATE_NOOP("CashBook", "Cash Purchase"), "مشتريات نقداً", "-"},
    {CashKind::CashPayment, QT_TRANSLATE_NOOP("CashBook", "Payment Voucher"), "سند صرف", "-"},
    {CashKind::CashBackToUs, QT_TRANSLATE_NOOP("CashBook", "Cash BAck To Us "), "مرتجع إلينا نقداً",
     "-"},
    {CashKind::OpeningDebit, QT_TRANSLATE_NOOP("CashBook", "Opening Balance"), "ذمم قديمة", "-"},
    {CashKind::OpeningCredit, QT_TRANSLATE_NOOP("CashBook", "Opening Balance"), "ذمم قديمة", "+"},
    {CashKind::CreditSale, QT_TRANSLATE_NOOP("CashBook", "Credit Sale"), "مبيعات مؤجلة", "-"},
    {CashKind::CreditBackFromUs, QT_TRANSLATE_NOOP("CashBook", "Credit Back from us"),
     "مرتجع منا مؤجل", "-"},
    {CashKind::CreditPurchase, QT_TRANSLATE_NOOP("CashBook", "Credit Purchase"), "مشتريات مؤجلة",
     "+"},
    {CashKind::CreditBackToUs, QT_TRANSLATE_NOOP("CashBook", "Credit BAck To Us "),
     "مرتجع إلينا مؤجل", "+"},
    {CashKind::PartnerProfit, QT_TRANSLATE_NOOP("CashBook", "To Partners "), "استحقاق للشركاء",
     "+"},
    {CashKind::Salary, QT_TRANSLATE_NOOP("CashBook", "Salary "), "رواتب", "+"},
};

// Placeholders in a select list: PostgreSQL must be told their type there.
QString textParameter(DbEngine engine, int size)
{
    // insertSelect binds the row label with size 20, and salaryStatements binds the "About" text
    // with size 50. Other engines take a plain placeholder.
    return engine == DbEngine::PostgreSQL ? QStringLiteral("CAST(? AS varchar(%1))").arg(size)
                                          : QStringLiteral("?");
}

QString dateParameter(DbEngine engine)
{
    return engine == DbEngine::PostgreSQL ? QStringLiteral("CAST(? AS timestamp)")
                                          : QStringLiteral("?");
}

QString intParameter(DbEngine engine)
{
    return engine == DbEngine::PostgreSQL ? QStringLiteral("CAST(? AS integer)")
                                          : QStringLiteral("?");
}

// Text ordered by code point on both engines, whatever the database's
// collation.
QString binaryOrder(DbEngine engine, const QString &expression)
{
    return engine == DbEngine::PostgreSQL ? expression + QStringLiteral(" COLLATE \"C\"")
                                          : expression;
}

QVariant dateValue(DbEngine engine, const QDateTime &value)
{
    // A dialect object is created on each call just to convert one value.
    return SqlDialect::create(engine)->dateValue(value);
}

QVariant boolValue(DbEngine engine, bool value)
{
    return SqlDialect::create(engine)->boolValue(value);
}

// One INSERT ... SELECT into TempCash from a source. `number` is the column
// (of alias s) written as VNo; `amount` the one written to `column`;
// `from` the rest of the statement after FROM; `fromValues` its values.
CashBook::Statement insertSelect(DbEngine engine, bool arabic, CashKind kind,
                                 const QString &account, const QString &number, const QString &date,
                                 const QString &amount, bool credit, const QString &from,
                                 const QVariantList &fromValues = {})
{
    // credit chooses the column that receives the amount. For example, credit true with
    // "COALESCE(s."Amount", 0)" writes Debit 0 and Credit equal to the amount.
    CashBook::Statement s;
    const QString debitValue = credit ? QStringLiteral("0") : amount;
    const QString creditValue = credit ? amount : QStringLiteral("0");
    // The label placeholder sits in the select list, before any placeholder in `from`, so the
    // label must be the first bound value and fromValues must follow in the order of the
    // placeholders in `from`.
    s.sql =
        QStringLiteral(R"(INSERT INTO "TempCash"("AccID","VNo","VKind","VDate","Debit","Credit"))"
                       R"( SELECT %1, CAST(%2 AS varchar(10)), %3, %4, %5, %6 FROM %7)")
            .arg(account, number, textParameter(engine, 20), date, debitValue, creditValue, from);
    s.values << CashBook::kindLabel(kind, arabic);
    s.values << fromValues;
    return s;
}

// A document header table's rows, cash or credit.
CashBook::Statement document(DbEngine engine, bool arabic, CashKind kind, const char *table,
                             bool cash, bool credit)
{
    const QString name = QString::fromLatin1(table);
    // Purchase invoices are numbered by InvoiceNo; the other header tables use InvID.
    const QString number =
        name == u"InvoiceS" ? QStringLiteral(R"(s."InvoiceNo")") : QStringLiteral(R"(s."InvID")");
    // A header without the flag counts as on credit.
    const QString condition = cash ? QStringLiteral(R"(s."Cash" = ?)")
                                   : QStringLiteral(R"((s."Cash" IS NULL OR s."Cash" <> ?))");
    // Both forms of the condition have exactly one placeholder, and it is bound to true. With cash
    // false the condition therefore selects rows whose Cash is null or not true.
    return insertSelect(engine, arabic, kind, QStringLiteral(R"(s."CompanyID")"), number,
                        QStringLiteral(R"(s."Date1")"),
                        QStringLiteral(R"(COALESCE(s."TotalAmount", 0))"), credit,
                        SqlDialect::quote(name) + QStringLiteral(" s WHERE ") + condition,
                        {boolValue(engine, true)});
}

// A voucher table's rows: every voucher, or those with "Effect on Debit".
CashBook::Statement voucher(DbEngine engine, bool arabic, CashKind kind, bool payment,
                            bool effectOnly)
{
    // Vouchers from Pay go to the Debit column under PNameID; vouchers from Credit go to the
    // Credit column under CNameID, because credit is !payment.
    const QString table = payment ? QStringLiteral("Pay") : QStringLiteral("Credit");
    QString from = SqlDialect::quote(table) + QStringLiteral(" s");
    QVariantList values;
    // With effectOnly set, only vouchers whose "Debit" flag is true are copied, and true becomes
    // the only bound value of `from`.
    if (effectOnly) {
        from += QStringLiteral(R"( WHERE s."Debit" = ?)");
        values << boolValue(engine, true);
    }
    return insertSelect(engine, arabic, kind,
                        payment ? QStringLiteral(R"(s."PNameID")")
                                : QStringLiteral(R"(s."CNameID")"),
                        payment ? QStringLiteral(R"(s."PID")") : QStringLiteral(R"(s."CID")"),
                        QStringLiteral(R"(s."Date1")"),
                        QStringLiteral(R"(COALESCE(s."Amount", 0))"), !payment, from, values);
}

QString rangeCondition(const CashRange &range, DbEngine engine, QVariantList *values)
{
    // An unlimited range adds no SQL and no values, so the caller's placeholders keep their
    // positions.
    if (range.unlimited)
        return {};
    // Up to the start of the next instant the stored dates can hold: whole
    // seconds, so the end of a day is the next midnight, excluded.
    *values << dateValue(engine, range.from) << dateValue(engine, range.to.addMSecs(1));
    // Example: 1 to 31 March gives VDate >= 1 March 00:00 and VDate < 1 April 00:00, because
    // endOf's 23:59:59.999 plus 1 ms is the next midnight. The range values go into *values before
    // any account id the caller appends.
    return QStringLiteral(R"( AND C."VDate" >= ? AND C."VDate" < ?)");
}

// The indexes of the rows, built once they are in: kept during the inserts
// they make a fill several times slower.
const char kDropAccountIndex[] = R"(DROP INDEX IF EXISTS "IX_TempCash_Account")";
const char kDropDateIndex[] = R"(DROP INDEX IF EXISTS "IX_TempCash_Date")";

QString tempCashJoin()
{
    // "WHERE 1=1" lets every later condition start with AND. The inner join drops TempCash rows
    // whose AccID has no Address row from all reads.
    return QStringLiteral(R"( FROM "TempCash" C JOIN "Address" A ON A."ID" = C."AccID" WHERE 1=1)");
}

QDateTime startOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

QDateTime endOf(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59, 999));
}

CashRange daysRange(const QDate &first, const QDate &last)
{
    CashRange r;
    r.unlimited = false;
    r.from = startOf(first);
    r.to = endOf(last);
    return r;
}

CashRange monthRange(int year, int month)
{
    // The month is clamped, so 0 reads as January and 13 as December. monthRange(2024, 2) runs
    // from 1 February to 1 March minus one day, which is 29 February.
    const QDate first(year, std::clamp(month, 1, 12), 1);
    return daysRange(first, first.addMonths(1).addDays(-1));
}

CashRow readRow(const QSqlQuery &q)
{
    CashRow r;
    r.accountId = q.value(0).toInt();
    r.accountName = SqlDialect::trimmedRight(q.value(1));
    r.number = SqlDialect::trimmedRight(q.value(2));
    r.kind = q.value(3).toString();
    r.date = SqlDialect::toDateTime(q.value(4));
    r.debit = q.value(5).toDouble();
    r.credit = q.value(6).toDouble();
    return r;
}

} // namespace

// ------------------------------------------------------------------ dates

namespace CashDates {

QDate referenceDate(int openYear, const QDate &today)
{
    // Outside the open year, today's month and day are moved into that year. For example, 29
    // February 2024 with openYear 2023 gives 28 February 2023.
    if (today.year() == openYear)
        return today;
    QDate moved(openYear, today.month(), today.day());
    if (!moved.isValid()) // 29 February into a year without it
        moved = QDate(openYear, today.month(), 28);
    return moved;
}

CashRange cashRange(CashDateOption option, int openYear, const QDate &today, int month,
                    const QDate &day)
{
    // An invalid day falls back to today. ThisMonth and Today use the real date here, whatever
    // openYear is, and UpToDay runs from 1 January of the chosen day's year.
    const QDate chosen = day.isValid() ? day : today;
    switch (option) {
    case CashDateOption::All:
        return {};
    case CashDateOption::ThisMonth:
        return monthRange(today.year(), today.month());
    case CashDateOption::Month:
        return monthRange(openYear, month);
    case CashDateOption::UpToDay:
        return daysRange(QDate(chosen.year(), 1, 1), chosen);
    case CashDateOption::Today:
        return daysRange(today, today);
    case CashDateOption::Day:
        return daysRange(chosen, chosen);
    }
    // Reached only for a value outside the listed options, and it yields a default CashRange.
    return {};
}

CashRange statementRange(CashDateOption option, int openYear, const QDate &today, int month,
                         const QDate &day)
{
    // Every option here is measured from the reference date, so it stays inside the open year. All
    // gives 1 January to 31 December of that year rather than an unlimited range.
    const QDate r = referenceDate(openYear, today);
    const QDate chosen = day.isValid() ? day : r;
    switch (option) {
    case CashDateOption::All:
        return daysRange(QDate(r.year(), 1, 1), QDate(r.year(), 12, 31));
    case CashDateOption::ThisMonth:
        return monthRange(r.year(), r.month());
    case CashDateOption::Month:
        return monthRange(openYear, month);
    case CashDateOption::UpToDay:
        return daysRange(QDate(r.year(), 1, 1), chosen);
    case CashDateOption::Today:
        return daysRange(r, r);
    case CashDateOption::Day:
        return daysRange(chosen, chosen);
    }
    return {};
}

bool dayRange(const QString &from, const QString &to, CashRange *out)
{
    const QDate first = StockReport::parseDay(from);
    const QDate last = StockReport::parseDay(to);
    // Both texts must parse through StockReport::parseDay, and a reversed pair is refused. Equal
    // days give a one-day range; out may be null to only validate.
    if (!first.isValid() || !last.isValid() || first > last)
        return false;
    if (out)
        *out = daysRange(first, last);
    return true;
}

} // namespace CashDates

// ------------------------------------------------------------------ statements

QString CashBook::kindLabel(CashKind kind, bool arabic)
{
    for (const KindText &k : kKinds) {
        if (k.kind == kind)
            return (arabic ? QString::fromUtf8(k.arabic) : QString::fromLatin1(k.english))
                + QString::fromLatin1(k.sign);
    }
    return {};
}

std::vector<CashBook::Statement> CashBook::cashFillStatements(DbEngine engine, bool arabic,
                                                              double opening, int year)
{
    std::vector<Statement> out;
    out.push_back({QString::fromLatin1(kDropAccountIndex), {}});
    out.push_back({QString::fromLatin1(kDropDateIndex), {}});
    out.push_back({QStringLiteral(R"(DELETE FROM "TempCash")"), {}});
    // A zero or non-finite opening amount adds no row. A positive amount goes to Credit and a
    // negative one to Debit as its magnitude; for example, -500 writes Debit 500 and Credit 0,
    // under VNo '1'.
    if (opening != 0 && std::isfinite(opening)) {
        // Account 3 is the opening cash, dated the year's first day.
        out.push_back(
            {QStringLiteral(
                 R"(INSERT INTO "TempCash"("AccID","VNo","VKind","VDate","Debit","Credit"))"
                 R"( VALUES (3, '1', ?, ?, ?, ?))"),
             {kindLabel(CashKind::OpeningCash, arabic),
              dateValue(engine, startOf(QDate(year, 1, 1))), opening < 0 ? -opening : 0.0,
              opening > 0 ? opening : 0.0}});
    }
    // In the cash book, money in goes to Credit (sales, receipts, returns from us) and money out
    // goes to Debit (purchases, payments, returns to us), so that balance = credit - debit is the
    // cash in hand.
    out.push_back(document(engine, arabic, CashKind::CashSale, "Sales", true, true));
    out.push_back(voucher(engine, arabic, CashKind::CashReceipt, false, false));
    out.push_back(document(engine, arabic, CashKind::CashBackFromUs, "BFromUsS", true, true));
    out.push_back(document(engine, arabic, CashKind::CashPurchase, "InvoiceS", true, false));
    out.push_back(voucher(engine, arabic, CashKind::CashPayment, true, false));
    out.push_back(document(engine, arabic, CashKind::CashBackToUs, "BToUsS", true, false));
    // The list is read in date order and the date options take ranges: the
    // first rows come from the index, not from a sort of the whole year.
    out.push_back({QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "IX_TempCash_Date" ON)"
                                  R"( "TempCash" ("VDate"))"),
                   {}});
    return out;
}

std::vector<CashBook::Statement> CashBook::statementsFillStatements(DbEngine engine, bool arabic,
                                                                    const QDateTime &now)
{
    std::vector<Statement> out;
    out.push_back({QString::fromLatin1(kDropAccountIndex), {}});
    out.push_back({QString::fromLatin1(kDropDateIndex), {}});
    out.push_back({QStringLiteral(R"(DELETE FROM "TempCash")"), {}});
    // Account statements: each row is booked to the account it concerns, not to cash.
    const QString account = QStringLiteral(R"(s."PersonID")");
    const QString number = QStringLiteral(R"(s."No1")");
    const QString date = QStringLiteral(R"(s."Date1")");
    // Old balances split by sign: a negative amount is written as a positive Debit, a positive
    // amount as a Credit, and a zero amount is skipped by both statements.
    out.push_back(insertSelect(engine, arabic, CashKind::OpeningDebit, account, number, date,
                               QStringLiteral(R"(-s."Amount")"), false,
                               QStringLiteral(R"("OldDept" s WHERE s."Amount" < 0)")));
    out.push_back(insertSelect(engine, arabic, CashKind::OpeningCredit, account, number, date,
                               QStringLiteral(R"(s."Amount")"), true,
                               QStringLiteral(R"("OldDept" s WHERE s."Amount" > 0)")));
    // Credit sales, payment vouchers marked "Debit" and credit returns from us are debits. Credit
    // purchases, receipt vouchers marked "Debit" and credit returns to us are credits.
    out.push_back(document(engine, arabic, CashKind::CreditSale, "Sales", false, false));
    out.push_back(voucher(engine, arabic, CashKind::CashPayment, true, true));
    out.push_back(document(engine, arabic, CashKind::CreditBackFromUs, "BFromUsS", false, false));
    out.push_back(document(engine, arabic, CashKind::CreditPurchase, "InvoiceS", false, true));
    out.push_back(voucher(engine, arabic, CashKind::CashReceipt, false, true));
    out.push_back(document(engine, arabic, CashKind::CreditBackToUs, "BToUsS", false, true));
    // Partner profit is credited to the partner's account, found through Partners.AccID.
    out.push_back(insertSelect(
        engine, arabic, CashKind::PartnerProfit, QStringLiteral(R"(p."AccID")"),
        QStringLiteral(R"(s."ProfitID")"), date, QStringLiteral(R"(COALESCE(s."Amount", 0))"), true,
        QStringLiteral(R"("Profit" s JOIN "Partners" p ON p."ID" = s."PartnerID")")));
    // Salaries are credited to the employee's account and come from SalaryAll, so salaryStatements
    // must run first; fillStatements puts it first. Only salaries dated on or before `now` count.
    out.push_back(insertSelect(
        engine, arabic, CashKind::Salary, QStringLiteral(R"(e."AccID")"),
        QStringLiteral(R"(s."Month1")"), date, QStringLiteral(R"(COALESCE(s."Amount", 0))"), true,
        QStringLiteral(R"("SalaryAll" s JOIN "Emps" e ON e."EmpID" = s."EmpID")"
                       R"( WHERE s."Date1" <= ?)"),
        {dateValue(engine, now)}));
    // One account's rows are read by account and date; the amounts in the
    // index let the names list sum each account without reading the rows.
    out.push_back({QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "IX_TempCash_Account" ON)"
                                  R"( "TempCash" ("AccID","VDate","Debit","Credit"))"),
                   {}});
    return out;
}

std::vector<CashBook::Statement> CashBook::salaryStatements(DbEngine engine, int year)
{
    std::vector<Statement> out;
    // SalaryAll is emptied and refilled by one INSERT whose SELECT joins twelve SalaryAuto
    // branches and a SalaryExtra branch with UNION ALL.
    out.push_back({QStringLiteral(R"(DELETE FROM "SalaryAll")"), {}});
    // Every row counts: two equal extra salaries are two amounts owed.
    QStringList branches;
    QVariantList values;
    const QString basic = QStringLiteral("Basic Salary");
    // Branch m reads the SalaryAuto column whose name is the month number, quoted, such as "4" for
    // April, with null read as 0. Its due date is, for example, 1 April plus one month minus one
    // day, which is 30 April.
    for (int m = 1; m <= 12; ++m) {
        // Due on the month's last day; February always on the 28th.
        const QDate due = m == 2 ? QDate(year, 2, 28) : QDate(year, m, 1).addMonths(1).addDays(-1);
        branches << QStringLiteral(
                        R"(SELECT "EmpID", %1, COALESCE(%2, 0), %3, %4 FROM "SalaryAuto")")
                        .arg(intParameter(engine), SqlDialect::quote(QString::number(m)),
                             dateParameter(engine), textParameter(engine, 50));
        // The values follow the placeholders of each branch in order: month, due date, text. That
        // is 36 values in all, and the SalaryExtra branch has none.
        values << m << dateValue(engine, startOf(due)) << basic;
    }
    branches << QStringLiteral(
        R"(SELECT "EmpID", "Month1", COALESCE("Amount", 0), "Date1", "About" FROM "SalaryExtra")");
    out.push_back(
        {QStringLiteral(R"(INSERT INTO "SalaryAll"("EmpID","Month1","Amount","Date1","About") )")
             + branches.join(QStringLiteral(" UNION ALL ")),
         values});
    return out;
}

CashBook::Statement CashBook::rowsStatement(DbEngine engine, const CashRange &range, int accountId)
{
    // Rows come sorted by date, then by label in descending code-point order, then by voucher
    // number read as an integer, then by account and ID, so rows of the same day keep a fixed
    // order.
    Statement s;
    s.sql = QStringLiteral(R"(SELECT C."AccID", A."AName", C."VNo", C."VKind", C."VDate",)"
                           R"( COALESCE(C."Debit", 0), COALESCE(C."Credit", 0))")
        + tempCashJoin() + rangeCondition(range, engine, &s.values);
    // An accountId of 0 means all accounts. Its value is appended after the range values, matching
    // the order of the placeholders.
    if (accountId != 0) {
        s.sql += QStringLiteral(R"( AND C."AccID" = ?)");
        s.values << accountId;
    }
    s.sql += QStringLiteral(R"( ORDER BY C."VDate", %1 DESC, CAST(C."VNo" AS integer), C."AccID",)"
                            R"( C."ID")")
                 .arg(binaryOrder(engine, QStringLiteral(R"(C."VKind")")));
    return s;
}

CashBook::Statement CashBook::totalsStatement(DbEngine engine, const CashRange &range,
                                              int accountId)
{
    Statement s;
    s.sql = QStringLiteral(R"(SELECT COALESCE(SUM(C."Debit"), 0), COALESCE(SUM(C."Credit"), 0))")
        + tempCashJoin() + rangeCondition(range, engine, &s.values);
    if (accountId != 0) {
        s.sql += QStringLiteral(R"( AND C."AccID" = ?)");
        s.values << accountId;
    }
    return s;
}

CashBook::Statement CashBook::balancesStatement(DbEngine engine, const QString &search)
{
    Statement s;
    // Each account's balance is its credits minus its debits over the whole table; this statement
    // applies no date range.
    s.sql = QStringLiteral(R"(SELECT C."AccID", A."AName", A."Telno1",)"
                           R"( COALESCE(SUM(C."Credit"), 0) - COALESCE(SUM(C."Debit"), 0))")
        + tempCashJoin();
    if (!search.isEmpty()) {
        // Name and search text are both lowered. The pattern comes from SqlDialect::likePattern
        // and uses '!' as the escape character.
        s.sql += QStringLiteral(R"( AND lower(A."AName") LIKE ? ESCAPE '!')");
        s.values << SqlDialect::likePattern(search.toLower());
    }
    s.sql += QStringLiteral(R"( GROUP BY C."AccID", A."AName", A."Telno1" ORDER BY %1, C."AccID")")
                 .arg(binaryOrder(engine, QStringLiteral(R"(A."AName")")));
    return s;
}

CashBook::Statement CashBook::findCashStatement(DbEngine engine, const QDate &referenceDay)
{
    // Each source once for the whole year and once for the day R; a
    // payment or a cash purchase or a return to us takes money out.
    struct Source
    {
        const char *table;
        const char *amount;
        bool document;
        int sign;
    };
    const Source sources[] = {
        {"Pay", "Amount", false, -1},        {"Credit", "Amount", false, +1},
        {"Sales", "TotalAmount", true, +1},  {"InvoiceS", "TotalAmount", true, -1},
        {"BToUsS", "TotalAmount", true, -1}, {"BFromUsS", "TotalAmount", true, +1},
    };
    // The day window runs from the day's midnight to the next midnight, excluded.
    const QVariant dayStart = dateValue(engine, startOf(referenceDay));
    const QVariant dayEnd = dateValue(engine, startOf(referenceDay.addDays(1)));
    QStringList all, today;
    QVariantList allValues, todayValues;
    for (const Source &src : sources) {
        // The two-argument arg fills only %1 and %2, leaving %3 and %4 for the per-column fill
        // below. For example, Sales for the day becomes "+ (SELECT COALESCE(SUM("TotalAmount"), 0)
        // FROM "Sales" WHERE 1=1 AND "Cash" = ? AND "Date1" >= ? AND "Date1" < ?)".
        const QString sum = QStringLiteral("(SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE 1=1%3%4)")
                                .arg(SqlDialect::quote(QString::fromLatin1(src.amount)),
                                     SqlDialect::quote(QString::fromLatin1(src.table)));
        const QString cash = src.document ? QStringLiteral(R"( AND "Cash" = ?)") : QString();
        const QString sign = src.sign < 0 ? QStringLiteral("- ") : QStringLiteral("+ ");
        all << sign + sum.arg(cash, QString());
        today << sign + sum.arg(cash, QStringLiteral(R"( AND "Date1" >= ? AND "Date1" < ?)"));
        if (src.document) {
            allValues << boolValue(engine, true);
            todayValues << boolValue(engine, true);
        }
        todayValues << dayStart << dayEnd;
    }
    Statement s;
    // The result has two columns: the signed sums over all rows, then the signed sums for the day.
    // All of the first column's values therefore come before the second column's, and document
    // sources bind true for their Cash flag in both.
    s.sql = QStringLiteral("SELECT 0 %1, 0 %2").arg(all.join(u' '), today.join(u' '));
    s.values = allValues + todayValues;
    return s;
}

// ------------------------------------------------------------------ CashBook

CashBook::CashBook(TDataFormSQL &data)
    : m_data(data)
{ }

double CashBook::openingCash()
{
    // A non-finite stored amount counts as no opening cash.
    const double value = options().amount(QString::fromLatin1(OptKey::FirstCash), 0);
    return std::isfinite(value) ? value : 0;
}

bool CashBook::run(const std::vector<Statement> &statements)
{
    // Execution stops at the first failing statement, keeping the driver's error text. Earlier
    // statements are not undone here; runFill then returns without committing.
    for (const Statement &s : statements) {
        if (!m_data.DoSqlNEW(s.sql, s.values)) {
            m_error = m_data.lastErrorText();
            return false;
        }
    }
    return true;
}

bool CashBook::fillCash(bool arabic)
{
    // Fills for the year in appState().CurYear.
    return fillCash(arabic, appState().CurYear);
}

bool CashBook::fillCash(bool arabic, int year)
{
    m_error.clear();
    return runFill(cashFillStatements(m_data.engine(), arabic, openingCash(), year));
}

bool CashBook::fillStatements(bool arabic, int year, const QDateTime &now)
{
    m_error.clear();
    // Both lists run in one transaction, with the salary rebuild first because the statement fill
    // reads SalaryAll.
    std::vector<Statement> statements = salaryStatements(m_data.engine(), year);
    for (Statement &s : statementsFillStatements(m_data.engine(), arabic, now))
        statements.push_back(std::move(s));
    return runFill(statements);
}

bool CashBook::buildSalaries(int year)
{
    m_error.clear();
    return runFill(salaryStatements(m_data.engine(), year));
}

bool CashBook::runFill(const std::vector<Statement> &statements)
{
    TTransaction tx(m_data);
    // A transaction that fails to start runs nothing.
    if (!tx.isActive()) {
        m_error = m_data.lastErrorText();
        return false;
    }
    if (!run(statements))
        return false;
    if (!tx.commit()) {
        m_error = m_data.lastErrorText();
        return false;
    }
    return true;
}

bool CashBook::openRows(RowCursor<CashRow> &cursor, const CashRange &range, int accountId)
{
    m_error.clear();
    const Statement s = rowsStatement(m_data.engine(), range, accountId);
    // The cursor is only opened here, with readRow as the row reader; the rows are read by later
    // fetch calls.
    if (!cursor.open(m_data, s.sql, s.values, readRow)) {
        m_error = cursor.error();
        return false;
    }
    return true;
}

std::vector<CashRow> CashBook::rows(const CashRange &range, int accountId, bool *ok)
{
    std::vector<CashRow> out;
    RowCursor<CashRow> cursor;
    const bool done = openRows(cursor, range, accountId);
    // Reads in batches of up to 4096 rows until a fetch yields none. ok reports only whether the
    // cursor opened.
    while (cursor.fetch(out, 4096) > 0) { }
    if (ok)
        *ok = done;
    return out;
}

CashTotals CashBook::totals(const CashRange &range, int accountId, bool *ok)
{
    m_error.clear();
    CashTotals t;
    const Statement s = totalsStatement(m_data.engine(), range, accountId);
    bool done = false;
    QSqlQuery q = m_data.exec(s.sql, s.values, &done);
    // The balance is credit minus debit. When the query fails or returns no row, t is returned as
    // constructed.
    if (done && q.next()) {
        t.debit = q.value(0).toDouble();
        t.credit = q.value(1).toDouble();
        t.balance = t.credit - t.debit;
    } else if (!done) {
        m_error = m_data.lastErrorText();
    }
    if (ok)
        *ok = done;
    return t;
}

std::vector<BalanceRow> CashBook::balances(BalanceSide side, bool hideZeros, const QString &search,
                                           int decimals, bool *ok)
{
    m_error.clear();
    std::vector<BalanceRow> out;
    const Statement s = balancesStatement(m_data.engine(), search);
    bool done = false;
    QSqlQuery q = m_data.exec(s.sql, s.values, &done);
    if (!done)
        m_error = m_data.lastErrorText();
    while (done && q.next()) {
        // Judged at the money decimals: a float residue is no balance.
        const double balance = Money::round(q.value(3).toDouble(), decimals);
        if (balance == 0 && hideZeros)
            continue;
        // The Debit side keeps balances of 0 or below and the Credit side keeps 0 or above, so
        // zero balances pass either side unless hidden. The kept value is then written as a
        // magnitude on one side.
        if ((side == BalanceSide::Debit && balance > 0)
            || (side == BalanceSide::Credit && balance < 0))
            continue;
        BalanceRow r;
        r.accountId = q.value(0).toInt();
        r.name = SqlDialect::trimmedRight(q.value(1));
        r.telephone = SqlDialect::trimmedRight(q.value(2));
        r.debit = balance < 0 ? -balance : 0;
        r.credit = balance > 0 ? balance : 0;
        out.push_back(r);
    }
    if (ok)
        *ok = done;
    return out;
}

CashFigures CashBook::findCash(const QDate &referenceDay, bool *ok)
{
    m_error.clear();
    CashFigures f;
    const Statement s = findCashStatement(m_data.engine(), referenceDay);
    bool done = false;
    QSqlQuery q = m_data.exec(s.sql, s.values, &done);
    if (done && q.next()) {
        // The opening cash is added to the all-time figure only, not to the day's figure.
        f.all = q.value(0).toDouble() + openingCash();
        f.today = q.value(1).toDouble();
    } else if (!done) {
        m_error = m_data.lastErrorText();
    }
    if (ok)
        *ok = done;
    return f;
}
