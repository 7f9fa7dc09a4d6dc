/*
 * Reads catalogue data for the sale and customer screens outside the scan path. Each method runs
 * one statement through the TDataFormSQL helpers and turns a failed read, or a missing row, into
 * an empty result rather than an error text.
 */
#include "core/pos/PosItems.h"

#include "core/data/TDataFormSQL.h"

#include <QSqlQuery>

PosItems::PosItems(TDataFormSQL &data)
    : m_data(data)
{ }

std::optional<PosItemDetails> PosItems::details(int itemId) const
{
    bool ok = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT C."ISize", K."ItemKind" FROM "CodeTb" C LEFT JOIN "ItemKind" K )"
                       R"(ON K."ItemKindID" = C."Kind" WHERE C."ItemID"=?)"),
        {itemId}, &ok);
    if (!ok || !q.next())
        return std::nullopt;
    // The query returns size first and kind second, while PosItemDetails holds kind before size,
    // so the columns are taken in reverse order.
    return PosItemDetails{q.value(1).toString().trimmed(), q.value(0).toString().trimmed()};
}

std::optional<double> PosItems::rateOfCode(const QString &code) const
{
    bool ok = false;
    const QVariant rate = m_data.scalar(
        QStringLiteral(R"(SELECT "Rate" FROM "CodeTb" WHERE "ItemCode"=?)"), {code}, &ok);
    // A missing item gives an invalid value and an item without a price gives a null one; both
    // come back as nothing rather than 0.
    if (!ok || !rate.isValid() || rate.isNull())
        return std::nullopt;
    return rate.toDouble();
}

std::vector<PosMenuItem> PosItems::menu(bool *ok) const
{
    std::vector<PosMenuItem> items;
    bool read = false;
    QSqlQuery q =
        m_data.exec(QStringLiteral(R"(SELECT "QkbNo", "Description", "Rate", "Note" FROM "CodeTb" )"
                                   R"(WHERE "QkbNo" > 0 ORDER BY "QkbNo")"),
                    {}, &read);
    // When the statement fails, read stays false, the loop is skipped and an empty list is
    // returned.
    while (read && q.next())
        items.push_back({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toDouble(),
                         q.value(3).toString().trimmed()});
    if (ok)
        *ok = read;
    return items;
}
