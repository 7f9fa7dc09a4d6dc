/*
 * Reads and changes the opening stock rows of FGood, each joined to its item in CodeTb, through
 * the shared TDataFormSQL connection. One statement, listStatement, gives both the list and a
 * single row (row() narrows it by ID), and readRow follows its column order. Changes of more than
 * one statement run in a TTransaction, and changes that touched rows end with StockChanges::post.
 * Database failures go through fail(); input the code refuses itself returns its own message
 * instead.
 */
#include "core/items/OpeningStock.h"

#include "core/data/SchemaDef.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/items/StockChanges.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// Only the named columns are ever put into the SQL text.
QString columnOf(OpeningStock::Field field)
{
    switch (field) {
    case OpeningStock::Field::Quantity:
        return QStringLiteral("\"Quantity\"");
    case OpeningStock::Field::Rate:
        return QStringLiteral("\"Rate\"");
    case OpeningStock::Field::Note:
        return QStringLiteral("\"Note\"");
    }
    return {};
}

QString notReadable()
{
    return QCoreApplication::translate("OpeningStock", "The opening stock could not be read");
}

} // namespace

OpeningStock::OpeningStock(TDataFormSQL &data)
    : m_data(data)
{ }

// Forces ok false and rows 0 even after some statements already ran; an error set earlier is kept,
// and only an empty one takes the connection's last error text.
OpeningStock::Outcome OpeningStock::fail(Outcome out) const
{
    out.ok = false;
    out.rows = 0;
    if (out.error.isEmpty())
        out.error = m_data.lastErrorText();
    return out;
}

// -- the list ---------------------------------------------------------------

QString OpeningStock::listStatement()
{
    // Every row shows, whatever the item's kind: a row the list hid would
    // still count in the stock. The items lead (CROSS JOIN keeps SQLite
    // from reordering), so the rows come in code order from the index and
    // the first ones arrive before the last are found.
    return QStringLiteral(
        "SELECT g.\"ID\", g.\"ItemId\", c.\"ItemCode\", c.\"Description\", g.\"Quantity\", "
        "g.\"Rate\", g.\"Amount\", g.\"Note\" FROM \"CodeTb\" c CROSS JOIN \"FGood\" g "
        "WHERE g.\"ItemId\" = c.\"ItemID\" ORDER BY c.\"ItemCode\", g.\"ID\"");
}

// The indexes follow listStatement's SELECT list, so a column added there must be read here at the
// same place.
OpeningStockRow OpeningStock::readRow(const QSqlQuery &q)
{
    OpeningStockRow r;
    r.id = q.value(0).toInt();
    r.itemId = q.value(1).toInt();
    r.itemCode = q.value(2).toString().trimmed();
    r.description = q.value(3).toString().trimmed();
    r.quantity = q.value(4).toDouble();
    r.rate = q.value(5).toDouble();
    r.amount = q.value(6).toDouble();
    r.note = q.value(7).toString();
    return r;
}

// A failed statement gives an empty list with ok false, so an empty list alone does not mean an
// empty table.
QList<OpeningStockRow> OpeningStock::rows(bool *ok) const
{
    QList<OpeningStockRow> out;
    bool done = false;
    QSqlQuery q = m_data.exec(listStatement(), {}, &done);
    while (done && q.next())
        out << readRow(q);
    if (ok)
        *ok = done;
    return out;
}

bool OpeningStock::row(int id, OpeningStockRow *out) const
{
    QString sql = listStatement();
    // The ID test goes just before " ORDER BY", so the single row keeps the list's columns and
    // readRow reads it unchanged.
    sql.insert(sql.indexOf(QStringLiteral(" ORDER BY")), QStringLiteral(" AND g.\"ID\" = ?"));
    bool done = false;
    QSqlQuery q = m_data.exec(sql, {id}, &done);
    if (!done || !q.next())
        return false;
    if (out)
        *out = readRow(q);
    return true;
}

// A failed query also counts as no row and returns true, so ok must be checked before offering the
// import.
bool OpeningStock::isEmpty(bool *ok) const
{
    bool done = false;
    QSqlQuery q = m_data.exec(QStringLiteral("SELECT 1 FROM \"FGood\" LIMIT 1"), {}, &done);
    const bool any = done && q.next();
    if (ok)
        *ok = done;
    return !any;
}

// -- adding -----------------------------------------------------------------

QString OpeningStock::addedMessage(const QStringList &codes)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = QStringLiteral("I Add :") + eol;
    // With twelve codes the text is the header, nine code lines and one "......." line: eleven
    // lines.
    for (int i = 0; i < codes.size() && i < 9; ++i)
        text += QStringLiteral("       ") + codes[i] + eol;
    if (codes.size() > 9)
        text += QStringLiteral("       .......") + eol;
    return text;
}

OpeningStock::AddResult OpeningStock::addItems(const QList<int> &itemIds,
                                               const std::function<void()> &step)
{
    AddResult out;
    {
        // The transaction's own block ends it before the message is built and the stock is marked
        // stale.
        TTransaction tx(m_data);
        bool ok = tx.isActive();
        for (int itemId : itemIds) {
            if (!ok)
                break;
            if (step)
                step();
            bool found = false;
            QSqlQuery code = m_data.exec(
                QStringLiteral(
                    "SELECT c.\"ItemCode\", (SELECT count(*) FROM \"FGood\" g WHERE "
                    "g.\"ItemId\" = c.\"ItemID\") FROM \"CodeTb\" c WHERE c.\"ItemID\" = ?"),
                {itemId}, &found);
            // A failed read stops the batch; an item with no CodeTb row, or one that has a row
            // already, is only skipped.
            if (!found) {
                ok = false;
                break;
            }
            if (!code.next() || code.value(1).toInt() > 0)
                continue; // no such item, or already in the opening stock
            ok = m_data.DoSqlNEW(QStringLiteral("INSERT INTO \"FGood\"(\"ItemId\", \"Quantity\", "
                                                "\"Rate\", \"Note\") VALUES (?, 0, 0, '')"),
                                 {itemId});
            if (ok) {
                out.codes << code.value(0).toString().trimmed();
                ++out.rows;
            }
        }
        if (ok)
            ok = tx.commit();
        if (!ok) {
            // fail sees only the Outcome part, so the codes are cleared here: a failed batch
            // reports no rows and no codes even if some inserts ran.
            static_cast<Outcome &>(out) = fail(out);
            out.codes.clear();
            return out;
        }
    }
    out.ok = true;
    out.message = addedMessage(out.codes);
    if (out.rows > 0)
        StockChanges::post();
    return out;
}

OpeningStock::Outcome OpeningStock::addAllItems()
{
    Outcome out;
    // NOT EXISTS skips items that have a row already, so one statement covers every item and a
    // second run adds nothing.
    if (!m_data.DoSqlNEW(QStringLiteral(
            "INSERT INTO \"FGood\"(\"ItemId\", \"Quantity\", \"Rate\", \"Note\") "
            "SELECT c.\"ItemID\", 0, 0, '' FROM \"CodeTb\" c WHERE NOT EXISTS "
            "(SELECT 1 FROM \"FGood\" g WHERE g.\"ItemId\" = c.\"ItemID\") ORDER BY c.\"ItemID\"")))
        return fail(out);
    out.ok = true;
    // numRowsAffected can be -1 when the driver cannot tell, so the count is held at 0 or more.
    out.rows = std::max(0, m_data.sql1().numRowsAffected());
    if (out.rows > 0)
        StockChanges::post();
    return out;
}

OpeningStock::Outcome OpeningStock::importStockItems()
{
    Outcome out;
    // Offered only while the table is empty; an item that has a row
    // already never gets a second one.
    if (!m_data.DoSqlNEW(QStringLiteral(
            "INSERT INTO \"FGood\"(\"ItemId\", \"Quantity\", \"Rate\", \"Note\") "
            "SELECT c.\"ItemID\", 0, 0, '' FROM \"CodeTb\" c WHERE c.\"IsService\" IS NOT TRUE "
            "AND NOT EXISTS (SELECT 1 FROM \"FGood\" g WHERE g.\"ItemId\" = c.\"ItemID\") "
            "ORDER BY c.\"ItemID\"")))
        return fail(out);
    // An item whose IsService is NULL passes IS NOT TRUE and is imported as stocked.
    out.ok = true;
    out.rows = std::max(0, m_data.sql1().numRowsAffected());
    if (out.rows > 0)
        StockChanges::post();
    return out;
}

// -- removing ---------------------------------------------------------------

OpeningStock::Outcome OpeningStock::emptyAll()
{
    Outcome out;
    TTransaction tx(m_data);
    // Serial rows go before the FGood rows that own them; if either delete fails nothing is
    // committed.
    bool ok = tx.isActive() && m_data.DoSqlNEW(QStringLiteral("DELETE FROM \"SNoFGood\""))
        && m_data.DoSqlNEW(QStringLiteral("DELETE FROM \"FGood\""));
    // Read right after the FGood delete, the later statement, so rows counts opening-stock rows,
    // not serial numbers.
    if (ok)
        out.rows = std::max(0, m_data.sql1().numRowsAffected());
    if (!ok || !tx.commit())
        return fail(out);
    out.ok = true;
    StockChanges::post();
    return out;
}

OpeningStock::Outcome OpeningStock::deleteItem(int itemId)
{
    Outcome out;
    TTransaction tx(m_data);
    // The serials are found through the item's FGood IDs, so they must be deleted while those rows
    // still exist.
    bool ok = tx.isActive()
        && m_data.DoSqlNEW(QStringLiteral("DELETE FROM \"SNoFGood\" WHERE \"SOneID\" IN "
                                          "(SELECT \"ID\" FROM \"FGood\" WHERE \"ItemId\" = ?)"),
                           {itemId})
        && m_data.DoSqlNEW(QStringLiteral("DELETE FROM \"FGood\" WHERE \"ItemId\" = ?"), {itemId});
    if (ok)
        out.rows = std::max(0, m_data.sql1().numRowsAffected());
    if (!ok || !tx.commit())
        return fail(out);
    out.ok = true;
    if (out.rows > 0)
        StockChanges::post();
    return out;
}

// -- editing ----------------------------------------------------------------

int OpeningStock::noteLength()
{
    const TableDef *t = Schema::table(QStringLiteral("FGood"));
    const ColumnDef *c = t ? t->column(QStringLiteral("Note")) : nullptr;
    // The schema's size for FGood.Note; 25 when the table or column is not defined there or its
    // size is not positive.
    return c && c->size > 0 ? c->size : 25;
}

OpeningStock::Outcome OpeningStock::setField(int id, Field field, const QVariant &value,
                                             OpeningStockRow *stored)
{
    Outcome out;
    QVariant bound;
    if (field == Field::Note) {
        bound = value.toString().left(noteLength());
    } else {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        // Text that does not parse, infinity or NaN is refused before the database is asked: "abc"
        // gives "Not a number: abc" with ok false.
        if (!isNumber || !qIsFinite(number)) {
            out.error = QCoreApplication::translate("OpeningStock", "Not a number: %1")
                            .arg(value.toString());
            return out;
        }
        const bool quantity = field == Field::Quantity;
        // Validate::number checks the value against the FGood column; any message it gives is
        // returned with nothing written.
        out.error =
            Validate::number(number, QStringLiteral("FGood"),
                             quantity ? QStringLiteral("Quantity") : QStringLiteral("Rate"),
                             quantity ? QCoreApplication::translate("OpeningStock", "The quantity")
                                      : QCoreApplication::translate("OpeningStock", "The rate"));
        if (!out.error.isEmpty())
            return out;
        bound = number;
    }
    if (!m_data.DoSqlNEW(
            QStringLiteral("UPDATE \"FGood\" SET %1 = ? WHERE \"ID\" = ?").arg(columnOf(field)),
            {bound, id}))
        return fail(out);
    out.rows = std::max(0, m_data.sql1().numRowsAffected());
    // No row changed means the ID is gone; ok stays false and no database text is added.
    if (out.rows == 0) {
        out.error = QCoreApplication::translate("OpeningStock",
                                                "The row is no longer in the opening stock");
        return out;
    }
    out.ok = true;
    StockChanges::post();
    // The row is read back so the caller shows what is stored, amount included; if that read fails
    // it gets an empty row.
    if (stored && !row(id, stored))
        *stored = {};
    return out;
}

// -- the value --------------------------------------------------------------

OpeningStock::Total OpeningStock::total() const
{
    Total out;
    const QVariant sum = m_data.scalar(totalStatement(), {}, &out.ok);
    if (!out.ok) {
        // When the connection gives no message the generic text is used, so a failed total always
        // carries an error.
        out.error = m_data.lastErrorText().isEmpty() ? notReadable() : m_data.lastErrorText();
        return out;
    }
    out.value = sum.isNull() ? 0 : sum.toDouble();
    return out;
}

// The inner JOIN also leaves out rows whose item is missing from CodeTb.
QString OpeningStock::totalStatement()
{
    // Quantity x rate of every row summed, then rounded once by the caller:
    // the amounts of the rows are rounded each, and their sum can be off
    // by a unit per few hundred rows.
    return QStringLiteral(
        "SELECT sum(g.\"Quantity\" * g.\"Rate\") FROM \"FGood\" g JOIN \"CodeTb\" c "
        "ON c.\"ItemID\" = g.\"ItemId\" WHERE c.\"IsService\" IS NOT TRUE");
}
