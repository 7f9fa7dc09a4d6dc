/*
 * Finds the lines of one document kind that carry a given item code, walking the documents in the
 * same order as the documents list. start searches backward from the end of that order, and
 * latestBefore searches backward from a given document. previous first steps to the next matching
 * line inside the same document, then moves to earlier documents. Query failures are stored in
 * m_error and produce no hit. pricePeekText shows a found rate behind two random digits.
 */
#include "core/documents/ItemSearch.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>

ItemSearch::ItemSearch(TDataFormSQL &data, DocKind kind)
    : m_data(data)
    , m_kind(kind)
{ }

QList<int> ItemSearch::order() const
{
    // The same order as the documents list (no name filter while searching).
    QVariantList values;
    // Column 0 of the list query is read as the InvID. A failed query sets m_error and returns an
    // empty list.
    const QString sql = Documents(m_data, m_kind).listSql(QString(), &values);
    QList<int> out;
    bool ok = false;
    QSqlQuery query = m_data.exec(sql, values, &ok);
    if (!ok)
        m_error = m_data.lastErrorText();
    while (ok && query.next())
        out << query.value(0).toInt();
    return out;
}

QList<DocumentLine> ItemSearch::matchingLines(int invId, const QString &code) const
{
    const QString wanted = code.trimmed();
    QList<DocumentLine> out;
    // The comparison with the trimmed code is exact and case-sensitive. Lines come in the order
    // that Documents::lines returns them.
    for (const DocumentLine &line : Documents(m_data, m_kind).lines(invId))
        if (line.ItemCode == wanted)
            out << line;
    return out;
}

QList<int> ItemSearch::withItem(const QString &code) const
{
    QList<int> out;
    bool ok = false;
    // Only the kind's main line table is searched, never the products table. DISTINCT lists each
    // document once.
    QSqlQuery query =
        m_data.exec(QStringLiteral(R"(SELECT DISTINCT L."InvID" FROM %1 L JOIN "CodeTb" C ON )"
                                   R"(C."ItemID" = L."ItemID" WHERE C."ItemCode"=?)")
                        .arg(SqlDialect::quote(DocumentKinds::get(m_kind).lineTable)),
                    {code.trimmed()}, &ok);
    if (!ok)
        m_error = m_data.lastErrorText();
    while (ok && query.next())
        out << query.value(0).toInt();
    return out;
}

std::optional<ItemSearchHit> ItemSearch::latestAmong(const QList<int> &order, qsizetype before,
                                                     const QString &code) const
{
    const QList<int> found = withItem(code);
    // The set of documents that hold the item lets the loop skip all other documents without
    // reading their lines.
    const QSet<int> having(found.begin(), found.end());
    // The loop walks backward from before - 1, with before clamped to the list size, so the first
    // hit is the document nearest the end of the order. For example, with order [4, 9, 12] and
    // before 2, document 9 is checked, then 4.
    for (qsizetype i = std::min(before, order.size()) - 1; i >= 0; --i) {
        if (!having.contains(order[i]))
            continue;
        const QList<DocumentLine> lines = matchingLines(order[i], code);
        if (!lines.isEmpty())
            return ItemSearchHit{order[i], lines.first().ID, lines.first().Rate1};
    }
    return std::nullopt;
}

std::optional<ItemSearchHit> ItemSearch::start(const QString &code) const
{
    const QList<int> documents = order();
    return latestAmong(documents, documents.size(), code);
}

std::optional<ItemSearchHit> ItemSearch::latestBefore(int invId, const QString &code) const
{
    const QList<int> documents = order();
    const qsizetype at = documents.indexOf(invId);
    if (at < 0)
        return std::nullopt;
    return latestAmong(documents, at, code);
}

std::optional<ItemSearchHit> ItemSearch::previous(int invId, int lineId, const QString &code) const
{
    if (lineId != 0) {
        const QList<DocumentLine> lines = matchingLines(invId, code);
        // The line right after lineId among the matches is returned. When lineId is the last
        // match, is not found, or is 0, the search moves on to earlier documents.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].ID == lineId)
                return ItemSearchHit{invId, lines[i + 1].ID, lines[i + 1].Rate1};
    }
    return latestBefore(invId, code);
}

QString ItemSearch::pricePeekText(double rate, int decimals)
{
    QRandomGenerator *random = QRandomGenerator::global();
    // bounded(9) yields 0 to 8, so each prefix digit lies between 0 and 8.
    return pricePeekText(rate, decimals, int(random->bounded(9)), int(random->bounded(9)));
}

QString ItemSearch::pricePeekText(double rate, int decimals, int digit1, int digit2)
{
    // Example: digits 3 and 7 give "37", followed directly by Money::format(rate, decimals).
    return QString::number(digit1) + QString::number(digit2) + Money::format(rate, decimals);
}
