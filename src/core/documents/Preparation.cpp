/*
 * Reads the sales for the preparation lists and moves a sale between waiting, prepared and
 * delivered. Each list query joins the shared column list, a condition on the two marks, an
 * optional hour-window filter and an order clause. It is then read through readSales, or grouped
 * into orders with their lines for the customer screen. Placeholder values are collected in the
 * order their placeholders appear, so the window bounds are always appended after the mark values.
 * Every move goes through move(), which checks the year, updates under a condition on the old
 * marks and posts the news before committing; any failure leaves its text in m_error.
 */
#include "core/documents/Preparation.h"

#include "core/data/TDataFormSQL.h"
#include "core/documents/PrepNotify.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The eight columns are read by position 0 to 7 in readSales and customerOrders; a column added or
// moved here must be matched there and in kSaleColumnCount.
const char kSaleColumns[] = R"("SS"."InvID", "SS"."Date1", "SS"."StartTime", "SS"."Note", )"
                            R"("SS"."Prepared", "SS"."PrepTime", "SS"."Delevered", )"
                            R"("SS"."DeleverTime")";
// customerOrders reads its line columns from this index on, right after the sale columns.
constexpr int kSaleColumnCount = 8;

// Empty times sort before filled ones on both engines, as a waiting sale
// without a start time is due at once.
QString nullsFirst(const char *column)
{
    const QString c = QString::fromLatin1(column);
    // The false of "IS NOT NULL" sorts before true, so rows with an empty column come first; for
    // PrepTime this yields ("SS"."PrepTime" IS NOT NULL), "SS"."PrepTime".
    return QStringLiteral("(%1 IS NOT NULL), %1").arg(c);
}

// The preparation order of every list that holds waiting sales.
QString preparationOrder()
{
    // The marks sort false before true, so waiting sales come first, then prepared, then
    // delivered; within a state the three times decide, and InvID settles ties so the order is
    // stable.
    return QStringLiteral(R"( ORDER BY "SS"."Prepared", "SS"."Delevered", )")
        + nullsFirst(R"("SS"."PrepTime")") + QStringLiteral(", ")
        + nullsFirst(R"("SS"."StartTime")") + QStringLiteral(", ")
        + nullsFirst(R"("SS"."DeleverTime")") + QStringLiteral(R"(, "SS"."InvID")");
}

// The latest preparation first; a mark without its time goes last.
QString latestPreparationFirst()
{
    // (PrepTime IS NULL) is false for filled times, so those come first, newest to oldest; InvID
    // DESC settles equal times.
    return QStringLiteral(
        R"( ORDER BY ("SS"."PrepTime" IS NULL), "SS"."PrepTime" DESC, "SS"."InvID" DESC)");
}

} // namespace

Preparation::Preparation(TDataFormSQL &data)
    : m_data(data)
{ }

void Preparation::setHours(int hours)
{
    // Example: 7 becomes 5, and -2 becomes 0, which turns the window off.
    m_hours = std::clamp(hours, 0, kMaxHours);
}

QDateTime Preparation::windowStart() const
{
    // Hours become seconds through a 64-bit product; with 2 hours the start is now minus 7200
    // seconds. Without a window a default QDateTime is returned, which is invalid.
    return m_hours > 0 ? Clock::now().addSecs(-3600LL * m_hours) : QDateTime();
}

QDateTime Preparation::windowEnd() const
{
    return m_hours > 0 ? Clock::now().addSecs(3600LL * m_hours) : QDateTime();
}

QString Preparation::windowFilter(const QStringList &columns, QVariantList &values) const
{
    // Without a window nothing is added to the SQL or to values, so the caller's placeholders and
    // values stay matched.
    if (m_hours <= 0 || columns.isEmpty())
        return {};
    // One moment for every bound, so all columns see the same window.
    const QDateTime now = Clock::now();
    const QVariant from = m_data.ToSqlDate(now.addSecs(-3600LL * m_hours));
    const QVariant to = m_data.ToSqlDate(now.addSecs(3600LL * m_hours));
    QStringList parts;
    for (const QString &column : columns) {
        // Each column gets two placeholders and two values pushed in the same order. Example:
        // Date1 and StartTime give " AND ((Date1 BETWEEN ? AND ?) OR (StartTime BETWEEN ? AND ?))"
        // with from, to, from, to appended.
        parts << QStringLiteral("(%1 BETWEEN ? AND ?)").arg(column);
        values << from << to;
    }
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QList<PrepSale> Preparation::readSales(const QString &sql, const QVariantList &values,
                                       bool *ok) const
{
    QList<PrepSale> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(sql, values, &done);
    // ok is set whether or not the query ran; on failure the list is empty, so only ok tells a
    // failed read from an empty list.
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next()) {
        PrepSale s;
        s.invId = q.value(0).toInt();
        s.date = m_data.toDateTime(q.value(1));
        s.startTime = m_data.toDateTime(q.value(2));
        s.note = q.value(3).toString();
        s.prepared = q.value(4).toBool();
        s.prepTime = m_data.toDateTime(q.value(5));
        s.delivered = q.value(6).toBool();
        s.deliverTime = m_data.toDateTime(q.value(7));
        rows << s;
    }
    return rows;
}

QList<PrepSale> Preparation::waiting(bool *ok) const
{
    // The two false values fill the Prepared and Delevered placeholders; windowFilter appends its
    // bounds after them, as its placeholders follow in the SQL.
    QVariantList values{m_data.boolValue(false), m_data.boolValue(false)};
    const QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(kSaleColumns)
        + QStringLiteral(R"( FROM "Sales" "SS" WHERE "SS"."Prepared" = ? AND "SS"."Delevered" = ?)")
        + windowFilter({QStringLiteral(R"("SS"."Date1")"), QStringLiteral(R"("SS"."StartTime")")},
                       values)
        + preparationOrder();
    return readSales(sql, values, ok);
}

QList<PrepItem> Preparation::itemsOf(int invId, bool *ok) const
{
    QList<PrepItem> rows;
    bool done = false;
    // Lines come in SaleOne ID order; the inner join leaves out a line whose ItemID has no CodeTb
    // row.
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "C"."ItemCode", "C"."Description", "SOne"."Quantity", )"
                       R"("SOne"."Note" FROM "SaleOne" "SOne" )"
                       R"(JOIN "CodeTb" "C" ON "C"."ItemID" = "SOne"."ItemID" )"
                       R"(WHERE "SOne"."InvID" = ? ORDER BY "SOne"."ID")"),
        {invId}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows << PrepItem{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(),
                         q.value(3).toString()};
    return rows;
}

QList<PrepSale> Preparation::prepared(bool *ok) const
{
    // Prepared but not delivered; a sale is in the window when either its preparation or its
    // delivery time is.
    QVariantList values{m_data.boolValue(true), m_data.boolValue(false)};
    const QString sql =
        QStringLiteral("SELECT ") + QString::fromLatin1(kSaleColumns)
        + QStringLiteral(R"( FROM "Sales" "SS" WHERE "SS"."Prepared" = ? AND "SS"."Delevered" = ?)")
        + windowFilter(
            {QStringLiteral(R"("SS"."PrepTime")"), QStringLiteral(R"("SS"."DeleverTime")")}, values)
        + latestPreparationFirst();
    return readSales(sql, values, ok);
}

QList<PrepSale> Preparation::delivered(bool *ok) const
{
    // Both marks set: delivered sales, windowed by the delivery time only.
    QVariantList values{m_data.boolValue(true), m_data.boolValue(true)};
    const QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(kSaleColumns)
        + QStringLiteral(R"( FROM "Sales" "SS" WHERE "SS"."Prepared" = ? AND "SS"."Delevered" = ?)")
        + windowFilter({QStringLiteral(R"("SS"."DeleverTime")")}, values)
        + latestPreparationFirst();
    return readSales(sql, values, ok);
}

QList<PrepOrder> Preparation::customerOrders(bool *ok) const
{
    QList<PrepOrder> orders;
    QVariantList values;
    // There is no condition on the marks, so all three states are read. "WHERE 1 = 1" lets the
    // window's " AND (...)" attach whether or not there is a window, and values stays empty
    // without one. The inner join to SaleOne leaves out sales without lines; the trailing SOne.ID
    // keeps each sale's lines in entry order.
    const QString sql =
        QStringLiteral("SELECT ") + QString::fromLatin1(kSaleColumns)
        + QStringLiteral(
            R"(, "C"."ItemCode", "C"."Description", "SOne"."Quantity", "SOne"."Note")"
            R"( FROM "Sales" "SS" JOIN "SaleOne" "SOne" ON "SOne"."InvID" = "SS"."InvID")"
            R"( JOIN "CodeTb" "C" ON "C"."ItemID" = "SOne"."ItemID" WHERE 1 = 1)")
        + windowFilter({QStringLiteral(R"("SS"."PrepTime")"),
                        QStringLiteral(R"("SS"."DeleverTime")"), QStringLiteral(R"("SS"."Date1")"),
                        QStringLiteral(R"("SS"."StartTime")")},
                       values)
        + preparationOrder() + QStringLiteral(R"(, "SOne"."ID")");
    bool done = false;
    QSqlQuery q = m_data.exec(sql, values, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return orders;
    }
    // The query gives one row per line. The hash maps a sale number to its place in orders, so
    // later lines join the entry made by the sale's first row, and orders keeps the preparation
    // order in which sales first appear.
    QHash<int, qsizetype> at; // sale number -> index in orders
    while (q.next()) {
        const int invId = q.value(0).toInt();
        auto found = at.constFind(invId);
        if (found == at.cend()) {
            PrepOrder order;
            order.sale.invId = invId;
            order.sale.date = m_data.toDateTime(q.value(1));
            order.sale.startTime = m_data.toDateTime(q.value(2));
            order.sale.note = q.value(3).toString();
            order.sale.prepared = q.value(4).toBool();
            order.sale.prepTime = m_data.toDateTime(q.value(5));
            order.sale.delivered = q.value(6).toBool();
            order.sale.deliverTime = m_data.toDateTime(q.value(7));
            // insert returns an iterator to the new entry, so found points at the new index for
            // the line appended below.
            found = at.insert(invId, orders.size());
            orders << order;
        }
        // The line columns follow the eight sale columns, at positions 8 to 11.
        const int c = kSaleColumnCount;
        orders[*found].items << PrepItem{q.value(c).toString(), q.value(c + 1).toString(),
                                         q.value(c + 2).toDouble(), q.value(c + 3).toString()};
    }
    return orders;
}

bool Preparation::move(int invId, const QString &assignments, const QVariantList &assignValues,
                       bool wasPrepared, bool wasDelivered, const QString &notThere)
{
    // Cleared so that a successful move leaves no earlier message in lastError().
    m_error.clear();
    // A past year is read-only, whichever window asks.
    if (!appState().isCurrentYear()) {
        m_error = ChangeGuard::pastYearMessage();
        return false;
    }
    // The shared failure path names the sale and adds the data module's last error text.
    const auto failed = [&] {
        m_error = tr("Sale No. %1 was not changed.").arg(invId) + u'\n' + m_data.lastErrorText();
        return false;
    };
    // The move and the news of it go together: the other workstations
    // refresh when (and only when) the sale has moved.
    TTransaction tx(m_data);
    if (!tx.isActive())
        return failed();
    // The assignment values come first because their placeholders in SET precede the WHERE ones;
    // then follow the sale number and the expected old marks.
    QVariantList values = assignValues;
    values << invId << m_data.boolValue(wasPrepared) << m_data.boolValue(wasDelivered);
    bool ok = false;
    // The state is part of the condition: a sale moved meanwhile (by
    // another workstation) is not touched.
    QSqlQuery q = m_data.exec(QStringLiteral(R"(UPDATE "Sales" SET )") + assignments
                                  + QStringLiteral(R"( WHERE "InvID" = ? AND "Prepared" = ? )"
                                                   R"(AND "Delevered" = ?)"),
                              values, &ok);
    if (!ok)
        return failed();
    // No row is affected when the sale no longer has the expected marks or no longer exists; %1 in
    // notThere gets the sale number, and the transaction is left uncommitted.
    if (q.numRowsAffected() != 1) {
        m_error = notThere.arg(invId);
        return false;
    }
    // The notice is posted inside the transaction, and when posting fails the commit is not tried,
    // so the move and its notice are kept or lost together.
    if (!PrepNotify::post(m_data) || !tx.commit())
        return failed();
    return true;
}

bool Preparation::markPrepared(int invId)
{
    // Expects a waiting sale (both marks false) and stamps PrepTime with the current time.
    return move(invId, QStringLiteral(R"("Prepared" = ?, "PrepTime" = ?)"),
                {m_data.boolValue(true), m_data.ToSqlDate(Clock::now())}, false, false,
                tr("Sale No. %1 is no longer waiting to be prepared; another workstation may "
                   "have moved it."));
}

bool Preparation::undoPrepared(int invId)
{
    // Expects a prepared sale that is not delivered.
    return move(invId, QStringLiteral(R"("Prepared" = ?, "PrepTime" = NULL)"),
                {m_data.boolValue(false)}, true, false,
                tr("Sale No. %1 is no longer among the prepared sales; another workstation may "
                   "have moved it."));
}

bool Preparation::markDelivered(int invId)
{
    // Expects the same state as undoPrepared: only a prepared sale not yet delivered can be handed
    // over.
    return move(invId, QStringLiteral(R"("Delevered" = ?, "DeleverTime" = ?)"),
                {m_data.boolValue(true), m_data.ToSqlDate(Clock::now())}, true, false,
                tr("Sale No. %1 is no longer among the prepared sales; another workstation may "
                   "have moved it."));
}

bool Preparation::undoDelivered(int invId)
{
    // Expects both marks set; only the delivery mark and time are undone, the preparation stays.
    return move(invId, QStringLiteral(R"("Delevered" = ?, "DeleverTime" = NULL)"),
                {m_data.boolValue(false)}, true, true,
                tr("Sale No. %1 is no longer among the delivered sales; another workstation may "
                   "have moved it."));
}
