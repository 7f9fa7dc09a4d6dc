/*
 * Documents reads and writes the documents of one kind, taking every table name and column choice
 * from its DocumentKind row: the list, headers, lines, serial numbers and totals. All SQL goes
 * through the TDataFormSQL it holds by reference, so that object must outlive it. Writes that
 * change lines on a non-products table or change the discount recompute the header's TotalAmount
 * with FindSumP inside the same transaction. Line writes then call StockChanges::post for kinds
 * that move stock. The products flag selects the manufacturing output tables; for the other kinds
 * it falls back to the ordinary line tables.
 */
#include "core/documents/Documents.h"
#include "core/accounts/Money.h"

#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/items/StockChanges.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {
// Short name for quoting table and column identifiers that cannot be bound as values.
QString q(const QString &identifier)
{
    return SqlDialect::quote(identifier);
}
} // namespace

Documents::Documents(TDataFormSQL &data, DocKind kind)
    : m_data(data)
    , m_kind(DocumentKinds::get(kind))
{ }

QString Documents::lastErrorText() const
{
    return m_data.lastErrorText();
}

// Returns false so that a failing step can end with "return fail(error)"; methods that return ids
// call it and then return 0.
bool Documents::fail(QString *error) const
{
    if (error)
        *error = m_data.lastErrorText();
    return false;
}

// Example: for manufacturing, products gives "IndOutTB" and otherwise "IndInTB". For a sale, both
// choices give "SaleOne".
QString Documents::lines_(bool products) const
{
    return products && !m_kind.outLineTable.isEmpty() ? m_kind.outLineTable : m_kind.lineTable;
}

QString Documents::serials_(bool products) const
{
    // For manufacturing products this gives "SNoIndOut". For a price list the result is empty in
    // both cases, since its serial table is empty.
    return products && !m_kind.outLineTable.isEmpty() ? m_kind.outSerialTable : m_kind.serialTable;
}

// ------------------------------------------------------------------ list

QString Documents::listSql(const QString &search, QVariantList *values) const
{
    // Purchases show the supplier's InvoiceNo as the document number; every other kind shows
    // InvID.
    const QString number =
        m_kind.supplierNumber ? QStringLiteral(R"(I."InvoiceNo")") : QStringLiteral(R"(I."InvID")");
    QString sql =
        QStringLiteral(
            R"(SELECT I."InvID", %1 AS "InvNo", I."CompanyID", I."StartTime", I."Date1", )"
            R"(I."Cash", A."AName", A."Telno1", I."TotalAmount", A."CashOnly", I."Note", )"
            R"(I."Discount", I."UID", U."UName" FROM %2 I JOIN "Address" A ON A."ID" = )"
            R"(I."CompanyID" LEFT JOIN "Users" U ON U."UID" = I."UID")")
            .arg(number, q(m_kind.headerTable));
    // Manufacturing lists only documents whose counterpart is account 1, and the search text is
    // ignored for it.
    if (!m_kind.hasCounterpart)
        sql += QStringLiteral(R"( WHERE I."CompanyID" = 1)");
    else if (!search.trimmed().isEmpty()) {
        // Matches the counterpart's name without case, or the number as text. Example: search "12"
        // becomes "%12%" and matches numbers 112 or 1203.
        sql += QStringLiteral(
                   R"( WHERE (lower(A."AName") LIKE lower(?) OR CAST(%1 AS VARCHAR(20)) LIKE ?))")
                   .arg(number);
        const QString pattern = u'%' + search.trimmed() + u'%';
        if (values)
            *values << pattern << pattern;
    }
    // Sorted by Date1 for purchases and by InvID otherwise, with InvID breaking ties.
    sql += QStringLiteral(" ORDER BY I.%1, I.\"InvID\"").arg(q(m_kind.orderColumn));
    return sql;
}

QList<DocumentListRow> Documents::list(const QString &search) const
{
    QVariantList values;
    const QString sql = listSql(search, &values);
    QList<DocumentListRow> rows;
    bool ok = false;
    // A failed query yields an empty list rather than an error.
    QSqlQuery query = m_data.exec(sql, values, &ok);
    while (ok && query.next()) {
        DocumentListRow r;
        r.InvID = query.value(0).toInt();
        r.InvNo = query.value(1).toInt();
        r.CompanyID = query.value(2).toInt();
        r.StartTime = SqlDialect::toDateTime(query.value(3));
        r.Date1 = SqlDialect::toDateTime(query.value(4));
        r.Cash = query.value(5).toBool();
        r.AName = query.value(6).toString();
        r.Telno1 = query.value(7).toString();
        r.TotalAmount = query.value(8).toDouble();
        r.CashOnly = query.value(9).toBool();
        r.Note = query.value(10).toString();
        r.Discount = query.value(11).toDouble();
        r.UID = query.value(12).toInt();
        r.UName = query.value(13).toString();
        rows << r;
    }
    return rows;
}

// --------------------------------------------------------------- headers

std::optional<DocumentHeader> Documents::header(int invId) const
{
    // Only purchases read a supplier number; the other kinds get the literal 0.
    const QString invoiceNo =
        m_kind.supplierNumber ? QStringLiteral(R"("InvoiceNo")") : QStringLiteral("0");
    bool ok = false;
    QSqlQuery query = m_data.exec(
        QStringLiteral(R"(SELECT "InvID", %1, "CompanyID", "Date1", "StartTime", "Cash", )"
                       R"("Discount", "Note", "UID", "TotalAmount" FROM %2 WHERE "InvID"=?)")
            .arg(invoiceNo, q(m_kind.headerTable)),
        {invId}, &ok);
    // Both a failed query and a missing row give nullopt.
    if (!ok || !query.next())
        return std::nullopt;
    DocumentHeader h;
    h.InvID = query.value(0).toInt();
    h.InvoiceNo = query.value(1).toInt();
    h.CompanyID = query.value(2).toInt();
    h.Date1 = SqlDialect::toDateTime(query.value(3));
    h.StartTime = SqlDialect::toDateTime(query.value(4));
    h.Cash = query.value(5).toBool();
    h.Discount = query.value(6).toDouble();
    h.Note = query.value(7).toString();
    h.UID = query.value(8).toInt();
    h.TotalAmount = query.value(9).toDouble();
    return h;
}

QString Documents::checkHeader(const DocumentHeader &h) const
{
    // Only kinds with a note (manufacturing) validate the header.
    if (!m_kind.hasNote)
        return {};
    return Validate::text(h.Note, m_kind.headerTable, QStringLiteral("Note"),
                          QCoreApplication::translate("Documents", "The note"));
}

int Documents::create(const DocumentHeader &h, QString *error)
{
    if (const QString why = checkHeader(h); !why.isEmpty()) {
        if (error)
            *error = why;
        return 0;
    }
    QStringList columns{QStringLiteral("CompanyID"), QStringLiteral("Date1"),
                        QStringLiteral("Cash"),      QStringLiteral("Discount"),
                        QStringLiteral("UID"),       QStringLiteral("TotalAmount")};
    // Manufacturing always takes account 1 as its counterpart, and Cash is false where the kind
    // has no cash/debit choice. The total starts at 0.0 because there are no lines yet.
    QVariantList values{m_kind.hasCounterpart ? h.CompanyID : DocumentKinds::kManufacturingAccount,
                        m_data.ToSqlDate(h.Date1),
                        m_data.boolValue(m_kind.hasCashDebit ? h.Cash : false),
                        h.Discount,
                        h.UID,
                        0.0};
    if (m_kind.supplierNumber) {
        columns << QStringLiteral("InvoiceNo");
        values << h.InvoiceNo;
    }
    if (m_kind.writesStartTime) {
        columns << QStringLiteral("StartTime");
        // An invalid StartTime falls back to Date1.
        values << m_data.ToSqlDate(h.StartTime.isValid() ? h.StartTime : h.Date1);
    }
    if (m_kind.hasNote) {
        columns << QStringLiteral("Note");
        values << h.Note;
    }
    // The quoted columns and the "?" marks are built in the same order as values.
    QStringList quoted, marks;
    for (const QString &c : columns) {
        quoted << q(c);
        marks << QStringLiteral("?");
    }
    // The new document is the one this insert returned, never "the last
    // row", which another workstation may have added meanwhile.
    bool ok = false;
    QSqlQuery query =
        m_data.exec(QStringLiteral(R"(INSERT INTO %1 (%2) VALUES (%3) RETURNING "InvID")")
                        .arg(q(m_kind.headerTable), quoted.join(u','), marks.join(u',')),
                    values, &ok);
    if (!ok || !query.next()) {
        fail(error);
        return 0;
    }
    // The caller receives 0 on any failure; otherwise the id from RETURNING.
    return query.value(0).toInt();
}

bool Documents::update(const DocumentHeader &h, QString *error)
{
    if (const QString why = checkHeader(h); !why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    QString sql =
        QStringLiteral(R"(UPDATE %1 SET "CompanyID"=?, "Date1"=?, "Cash"=?, "Discount"=?)")
            .arg(q(m_kind.headerTable));
    QVariantList values{m_kind.hasCounterpart ? h.CompanyID : DocumentKinds::kManufacturingAccount,
                        m_data.ToSqlDate(h.Date1),
                        m_data.boolValue(m_kind.hasCashDebit ? h.Cash : false), h.Discount};
    if (m_kind.writesStartTime) {
        sql += QStringLiteral(R"(, "StartTime"=?)");
        values << m_data.ToSqlDate(h.StartTime.isValid() ? h.StartTime : h.Date1);
    }
    if (m_kind.hasNote) {
        sql += QStringLiteral(R"(, "Note"=?)");
        values << h.Note;
    }
    sql += QStringLiteral(R"( WHERE "InvID"=?)");
    values << h.InvID;
    // The header update and the total run in one transaction, because a changed Discount changes
    // TotalAmount.
    TTransaction tx(m_data);
    if (!m_data.DoSqlNEW(sql, values) || !FindSumP(h.InvID) || !tx.commit())
        return fail(error);
    return true;
}

bool Documents::invoiceNoTaken(int supplier, int invoiceNo, int exceptInvId) const
{
    // Kinds without a supplier number never report a clash.
    if (!m_kind.supplierNumber)
        return false;
    // exceptInvId leaves out the document being edited, so saving it unchanged does not clash with
    // itself.
    return m_data
               .scalar(
                   QStringLiteral(
                       R"(SELECT count(*) FROM %1 WHERE "CompanyID"=? AND "InvoiceNo"=? AND "InvID"<>?)")
                       .arg(q(m_kind.headerTable)),
                   {supplier, invoiceNo, exceptInvId})
               .toInt()
        > 0;
}

int Documents::lastInvId() const
{
    // The max of an empty table is NULL, which toInt turns into 0.
    return m_data
        .scalar(QStringLiteral(R"(SELECT max("InvID") FROM %1)").arg(q(m_kind.headerTable)))
        .toInt();
}

bool Documents::mayDelete(int invId) const
{
    // Ids of 0 or below are refused. Purchases allow any document; other kinds allow only the
    // highest InvID.
    if (invId <= 0)
        return false;
    return m_kind.anyMayBeDeleted || invId == lastInvId();
}

bool Documents::remove(int invId, QString *error)
{
    if (!mayDelete(invId)) {
        if (error)
            *error = QStringLiteral("Error");
        return false;
    }
    // Serials, lines, the header and the seed resets all go into one transaction.
    TTransaction tx(m_data);
    auto run = [&](const QString &sql, const QVariantList &values) {
        return m_data.DoSqlNEW(sql, values);
    };
    // Serial numbers go with their lines; they would otherwise stay behind
    // as stock that no line holds.
    for (bool products : {false, true}) {
        // The products pass runs only for kinds with an output table.
        if (products && m_kind.outLineTable.isEmpty())
            continue;
        // Serials are deleted before their lines because the subquery finds them through the line
        // IDs.
        if (!serials_(products).isEmpty()
            && !run(QStringLiteral(
                        R"(DELETE FROM %1 WHERE "SOneID" IN (SELECT "ID" FROM %2 WHERE "InvID"=?))")
                        .arg(q(serials_(products)), q(lines_(products))),
                    {invId}))
            return fail(error);
        if (!run(QStringLiteral(R"(DELETE FROM %1 WHERE "InvID"=?)").arg(q(lines_(products))),
                 {invId}))
            return fail(error);
    }
    if (!run(QStringLiteral(R"(DELETE FROM %1 WHERE "InvID"=?)").arg(q(m_kind.headerTable)),
             {invId}))
        return fail(error);
    // After deletion the seeds of the header and line tables are reset. For the manufacturing
    // output table, the option FirstIndNo gives the starting number.
    bool ok = m_data.ResetSeed(QStringLiteral("InvID"), m_kind.headerTable)
        && m_data.ResetSeed(QStringLiteral("ID"), m_kind.lineTable);
    if (ok && !m_kind.outLineTable.isEmpty())
        ok = m_data.ResetSeed(QStringLiteral("ID"), m_kind.outLineTable,
                              options().firstNumber(QString::fromLatin1(OptKey::FirstIndNo)));
    if (!ok || !tx.commit())
        return fail(error);
    return true;
}

bool Documents::switchCash(int invId, QString *error)
{
    // The flag flips in SQL. The total is not recomputed because Cash does not enter
    // documentTotal.
    if (!m_data.DoSqlNEW(QStringLiteral(R"(UPDATE %1 SET "Cash" = NOT "Cash" WHERE "InvID"=?)")
                             .arg(q(m_kind.headerTable)),
                         {invId}))
        return fail(error);
    return true;
}

// ---------------------------------------------------------------- totals

bool Documents::FindSumP(int invId)
{
    // Money is stored as it is printed: each line's amount rounded to the
    // money decimals, their sum with the discount or commission rounded
    // again. The total on paper is then the sum of the amounts on paper.
    const int decimals = Money::decimals();
    bool ok = false;
    QSqlQuery lines = m_data.exec(
        QStringLiteral(R"(SELECT "Amount1" FROM %1 WHERE "InvID"=?)").arg(q(m_kind.lineTable)),
        {invId}, &ok);
    // FindSumP reports failure only through its result; callers turn it into a message with fail.
    if (!ok)
        return false;
    QList<double> amounts;
    while (lines.next())
        amounts << lines.value(0).toDouble();
    // Releases the result set before the next query runs on the same connection.
    lines.finish();
    const QVariant discount = m_data.scalar(
        QStringLiteral(R"(SELECT "Discount" FROM %1 WHERE "InvID"=?)").arg(q(m_kind.headerTable)),
        {invId}, &ok);
    if (!ok)
        return false;
    return m_data.DoSqlNEW(QStringLiteral(R"(UPDATE %1 SET "TotalAmount"=? WHERE "InvID"=?)")
                               .arg(q(m_kind.headerTable)),
                           {documentTotal(amounts, discount.toDouble(), decimals), invId});
}

double Documents::documentTotal(const QList<double> &lineAmounts, double discount, int decimals)
{
    // Example with decimals 2: line amounts 10.00 and 5.50 sum to 15.50. A discount of -10 gives
    // 90 × 15.50 / 100 = 13.95, while a positive value raises the total as a commission.
    double sum = 0;
    for (double amount : lineAmounts)
        sum += Money::round(amount, decimals);
    // The discount column is single precision: 7.3 comes back as 7.3000002.
    const double percent = Money::round(discount, 6);
    return Money::round((100 + percent) * Money::round(sum, decimals) / 100, decimals);
}

bool Documents::mendMissingTotal(int invId)
{
    const QVariant missing = m_data.scalar(
        QStringLiteral(R"(SELECT count(*) FROM %1 WHERE "InvID"=? AND "TotalAmount" IS NULL)")
            .arg(q(m_kind.headerTable)),
        {invId});
    // Recomputes only when TotalAmount is NULL; when nothing is missing it returns false without
    // writing.
    return missing.toInt() > 0 && FindSumP(invId);
}

double Documents::productsTotal(int invId) const
{
    // Kinds without output lines have no products total.
    if (m_kind.outLineTable.isEmpty())
        return 0;
    return m_data
        .scalar(QStringLiteral(R"(SELECT coalesce(sum("Amount1"), 0) FROM %1 WHERE "InvID"=?)")
                    .arg(q(m_kind.outLineTable)),
                {invId})
        .toDouble();
}

QString Documents::discountLabel(double totalAmount, double discount, int decimals)
{
    // A zero discount needs no label, and -100 would divide by zero in the step below.
    if (discount == 0 || 100 + discount == 0)
        return {};
    // Reverses documentTotal: a total of 13.95 with discount -10 gives 13.95 × 100 / 90 = 15.50.
    const double before = totalAmount * 100 / (100 + discount);
    const QString head =
        discount > 0 ? QStringLiteral("Commition: ") : QStringLiteral("Discount: ");
    return QStringLiteral("Total:") + QString::number(before, 'f', decimals)
        + QStringLiteral("\n\r") + head + QString::number(std::abs(discount), 'f', decimals)
        + QStringLiteral(" %");
}

// ----------------------------------------------------------------- lines

QList<DocumentLine> Documents::lines(int invId, bool products) const
{
    QList<DocumentLine> out;
    bool ok = false;
    // The inner join with CodeTb drops lines whose item is missing, while the LEFT JOIN keeps
    // items that have no kind. The order by ID is the display order that swapLines changes.
    QSqlQuery query = m_data.exec(
        QStringLiteral(
            R"(SELECT L."ID", L."InvID", L."ItemID", C."ItemCode", C."Description", C."ISize", C."Location", )"
            R"(K."ItemKind", L."Quantity", L."Rate1", L."Amount1", L."Note" FROM %1 L JOIN "CodeTb" C ON )"
            R"(C."ItemID" = L."ItemID" LEFT JOIN "ItemKind" K ON K."ItemKindID" = C."Kind" )"
            R"(WHERE L."InvID"=? ORDER BY L."ID")")
            .arg(q(lines_(products))),
        {invId}, &ok);
    while (ok && query.next()) {
        DocumentLine l;
        l.ID = query.value(0).toInt();
        l.InvID = query.value(1).toInt();
        l.ItemID = query.value(2).toInt();
        l.ItemCode = query.value(3).toString().trimmed();
        l.Description = query.value(4).toString().trimmed();
        l.ISize = query.value(5).toString().trimmed();
        l.Location = query.value(6).toString();
        l.ItemKind = query.value(7).toString().trimmed();
        l.Quantity = query.value(8).toDouble();
        l.Rate1 = query.value(9).toDouble();
        l.Amount1 = query.value(10).toDouble();
        l.Note = query.value(11).toString();
        out << l;
    }
    return out;
}

QString Documents::checkLine(double quantity, double rate, const QString &note, bool products) const
{
    // The quantity and rate are checked before the note, and the first message found is returned.
    const QString why = Validate::documentLine(quantity, rate, lines_(products));
    if (!why.isEmpty())
        return why;
    return Validate::text(note, lines_(products), QStringLiteral("Note"),
                          QCoreApplication::translate("Documents", "The note"));
}

int Documents::addLine(int invId, int itemId, double quantity, double rate, const QString &note,
                       bool products, QString *error)
{
    if (const QString why = checkLine(quantity, rate, note, products); !why.isEmpty()) {
        if (error)
            *error = why;
        return 0;
    }
    TTransaction tx(m_data);
    bool ok = false;
    QSqlQuery query =
        m_data.exec(QStringLiteral(R"(INSERT INTO %1 ("InvID","ItemID","Quantity","Rate1","Note") )"
                                   R"(VALUES (?,?,?,?,?) RETURNING "ID")")
                        .arg(q(lines_(products))),
                    {invId, itemId, quantity, Money::round(rate, Money::decimals()), note}, &ok);
    if (!ok || !query.next()) {
        fail(error);
        return 0;
    }
    const int id = query.value(0).toInt();
    // Releases the insert's result before FindSumP queries the same connection.
    query.finish();
    // Product lines are not part of TotalAmount (FindSumP reads only lineTable), so adding one
    // needs no recompute.
    if ((!products && !FindSumP(invId)) || !tx.commit()) {
        fail(error);
        return 0;
    }
    // Posted only after the commit, and only for kinds that move stock, so price lists never post.
    if (m_kind.movesStock)
        StockChanges::post();
    return id;
}

int Documents::addItemByCode(int invId, const QString &code, bool products, QString *error)
{
    bool ok = false;
    QSqlQuery item = m_data.exec(
        QStringLiteral(R"(SELECT "ItemID", "Rate" FROM "CodeTb" WHERE "ItemCode"=?)"), {code}, &ok);
    if (!ok || !item.next()) {
        if (error)
            *error = ok ? QStringLiteral("Error") : m_data.lastErrorText();
        return 0;
    }
    const int itemId = item.value(0).toInt();
    // Product lines start at rate 0; other lines take the item's rate and a quantity of 1.
    const double rate = products ? 0.0 : item.value(1).toDouble();
    item.finish();
    return addLine(invId, itemId, 1.0, rate, QString(), products, error);
}

bool Documents::updateLine(int lineId, double quantity, double rate, const QString &note,
                           bool products, QString *error)
{
    if (const QString why = checkLine(quantity, rate, note, products); !why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    TTransaction tx(m_data);
    // The line's document is read before the update so its total can be recomputed.
    const int invId =
        m_data
            .scalar(
                QStringLiteral(R"(SELECT "InvID" FROM %1 WHERE "ID"=?)").arg(q(lines_(products))),
                {lineId})
            .toInt();
    if (!m_data.DoSqlNEW(
            QStringLiteral(R"(UPDATE %1 SET "Quantity"=?, "Rate1"=?, "Note"=? WHERE "ID"=?)")
                .arg(q(lines_(products))),
            {quantity, Money::round(rate, Money::decimals()), note, lineId})
        || (!products && !FindSumP(invId)) || !tx.commit())
        return fail(error);
    if (m_kind.movesStock)
        StockChanges::post();
    return true;
}

bool Documents::deleteLine(int lineId, bool products, QString *error)
{
    TTransaction tx(m_data);
    const QString table = lines_(products);
    const int invId =
        m_data
            .scalar(QStringLiteral(R"(SELECT "InvID" FROM %1 WHERE "ID"=?)").arg(q(table)),
                    {lineId})
            .toInt();
    // An InvID of 0 means no line has that ID.
    if (invId == 0) {
        if (error)
            *error = QStringLiteral("Error");
        return false;
    }
    const QString serials = serials_(products);
    // The line's serial numbers are deleted first, so none are left pointing at a missing line.
    if (!serials.isEmpty()
        && !m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM %1 WHERE "SOneID"=?)").arg(q(serials)),
                            {lineId}))
        return fail(error);
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM %1 WHERE "ID"=?)").arg(q(table)), {lineId})
        || !m_data.ResetSeed(QStringLiteral("ID"), table) || (!products && !FindSumP(invId))
        || !tx.commit())
        return fail(error);
    if (m_kind.movesStock)
        StockChanges::post();
    return true;
}

bool Documents::swapLines(int lineA, int lineB, bool products, QString *error)
{
    // Swapping a line with itself changes nothing.
    if (lineA == lineB)
        return true;
    const QString table = lines_(products);
    TTransaction tx(m_data);
    struct Content
    {
        QVariant item, quantity, rate, note;
    };
    auto read = [&](int id, Content *c) {
        bool ok = false;
        QSqlQuery query = m_data.exec(
            QStringLiteral(R"(SELECT "ItemID","Quantity","Rate1","Note" FROM %1 WHERE "ID"=?)")
                .arg(q(table)),
            {id}, &ok);
        if (!ok || !query.next())
            return false;
        *c = {query.value(0), query.value(1), query.value(2), query.value(3)};
        return true;
    };
    Content a, b;
    if (!read(lineA, &a) || !read(lineB, &b)) {
        if (error)
            *error = QStringLiteral("Error");
        return false;
    }
    const QString set =
        QStringLiteral(
            R"(UPDATE %1 SET "ItemID"=?, "Quantity"=?, "Rate1"=?, "Note"=? WHERE "ID"=?)")
            .arg(q(table));
    // The lines exchange their contents but keep their IDs, so their order by ID, and with it the
    // display order, is swapped.
    if (!m_data.DoSqlNEW(set, {b.item, b.quantity, b.rate, b.note, lineA})
        || !m_data.DoSqlNEW(set, {a.item, a.quantity, a.rate, a.note, lineB}))
        return fail(error);
    // The serial numbers follow the contents (not for product lines).
    const QString serials = products ? QString() : m_kind.serialTable;
    if (!serials.isEmpty()) {
        auto ids = [&](int owner, QVariantList *out) {
            bool ok = false;
            QSqlQuery query = m_data.exec(
                QStringLiteral(R"(SELECT "ID" FROM %1 WHERE "SOneID"=?)").arg(q(serials)), {owner},
                &ok);
            while (ok && query.next())
                *out << query.value(0);
            return ok;
        };
        auto moveTo = [&](int owner, const QVariantList &serialIds) {
            if (serialIds.isEmpty())
                return true;
            QStringList marks;
            for (int i = 0; i < serialIds.size(); ++i)
                marks << QStringLiteral("?");
            return m_data.DoSqlNEW(QStringLiteral(R"(UPDATE %1 SET "SOneID"=? WHERE "ID" IN (%2))")
                                       .arg(q(serials), marks.join(u',')),
                                   QVariantList{owner} + serialIds);
        };
        QVariantList ofA, ofB;
        // Both sets of serial IDs are read before any are moved; otherwise A's serials, once moved
        // to B, would be moved back again.
        if (!ids(lineA, &ofA) || !ids(lineB, &ofB) || !moveTo(lineB, ofA) || !moveTo(lineA, ofB))
            return fail(error);
    }
    // The total is recomputed for the document that holds lineA, except for product lines.
    if ((!products
         && !FindSumP(
             m_data
                 .scalar(QStringLiteral(R"(SELECT "InvID" FROM %1 WHERE "ID"=?)").arg(q(table)),
                         {lineA})
                 .toInt()))
        || !tx.commit())
        return fail(error);
    return true;
}
