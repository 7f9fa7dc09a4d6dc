/*
 * Keeps the claim records of items taken in from a customer account by serial number. record
 * stores a new claim with the item, account, serial and the time it was received. saveSteps later
 * fills in the supplier it was sent to, the note number, the dates sent, came back and handed
 * back, and the amounts. read runs one two-part query: claims without a supplier and claims with
 * one, each joined to the item and account names. list and get are thin filters over read. Each
 * method reports a failure through m_error and returns 0, false or an empty result.
 */
#include "core/side/Claims.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/documents/Documents.h"
#include "core/shell/Clock.h"

#include <QSqlQuery>

namespace {

// The claims with their item and the account they came from: those
// without supplier, then those with one. `%1` takes the condition on the
// claim both halves share.
const char kList[] =
    R"(SELECT C."ToUs1ID", C."ItemId", IC."ItemCode", IC."Description", C."CustomerID",)"
    R"( C."SupplierID", C."FUs1ID", C."SNo", C."ToUs1Date", C."FUs1Date", C."ToUs2Date",)"
    R"( C."FUs2Date", C."ToUs2Amount", C."ToUs2Amount2", C."FUs2Amount", C."ToUs1Memo",)"
    R"( C."ToUs2Memo", A."AName" AS "ANAME1", CAST(NULL AS VARCHAR(100)) AS "ANAME2")"
    R"( FROM "Claim" C, "CodeTb" IC, "Address" A)"
    R"( WHERE C."ItemId" = IC."ItemID" AND A."ID" = C."CustomerID" AND C."SupplierID" IS NULL%1)"
    R"( UNION ALL)"
    R"( SELECT C."ToUs1ID", C."ItemId", IC."ItemCode", IC."Description", C."CustomerID",)"
    R"( C."SupplierID", C."FUs1ID", C."SNo", C."ToUs1Date", C."FUs1Date", C."ToUs2Date",)"
    R"( C."FUs2Date", C."ToUs2Amount", C."ToUs2Amount2", C."FUs2Amount", C."ToUs1Memo",)"
    R"( C."ToUs2Memo", A."AName" AS "ANAME1", B."AName" AS "ANAME2")"
    R"( FROM "Claim" C, "CodeTb" IC, "Address" A, "Address" B)"
    R"( WHERE C."ItemId" = IC."ItemID" AND A."ID" = C."CustomerID" AND C."SupplierID" = B."ID"%1)"
    R"( ORDER BY 1)";

// A NULL amount stays absent, so "no amount" is kept apart from an amount of 0.
std::optional<double> amount(const QVariant &stored)
{
    if (stored.isNull())
        return std::nullopt;
    return stored.toDouble();
}

// Stored at the money decimals, as every amount.
QVariant amountValue(const std::optional<double> &value)
{
    // An absent amount is written as a typed NULL; a present one is rounded to the money decimals
    // first.
    return value ? QVariant(Money::round(*value, Money::decimals()))
                 : QVariant(QMetaType::fromType<double>());
}

QVariant idValue(int id)
{
    // Zero or negative ids are written as NULL. A claim with supplier 0 therefore falls into the
    // first half of kList, the half without a supplier.
    return id > 0 ? QVariant(id) : QVariant(QMetaType::fromType<int>());
}

} // namespace

Claims::Claims(TDataFormSQL &data)
    : m_data(data)
{ }

int Claims::textLength(const QString &text)
{
    // Counts Unicode code points, so a character outside the basic plane counts once, not as two
    // UTF-16 units.
    return int(text.toUcs4().size());
}

int Claims::record(const QString &itemCode, int accountId, const QString &serial)
{
    m_error.clear();
    bool ok = false;
    const QVariant itemId = itemCode.isEmpty()
        ? QVariant()
        : m_data.scalar(QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode" = ?)"),
                        {itemCode}, &ok);
    // A failed lookup reports the database error. An unknown item code succeeds with a null id,
    // which the next check reports only as "Error".
    if (!itemCode.isEmpty() && !ok) {
        m_error = tr("The claim was not recorded.") + u'\n' + m_data.lastErrorText();
        return 0;
    }
    if (itemId.isNull() || accountId <= 0) {
        m_error = QStringLiteral("Error");
        return 0;
    }
    const int length = textLength(serial);
    // The length is checked before Validate::text, so an over-long serial gets the message with
    // both counts.
    if (length > kSerialLength) {
        m_error = tr("The serial number has %1 characters; a claim keeps at most %2.")
                      .arg(length)
                      .arg(kSerialLength);
        return 0;
    }
    m_error = Validate::text(serial, QStringLiteral("Claim"), QStringLiteral("SNo"),
                             tr("The serial number"));
    if (!m_error.isEmpty())
        return 0;
    // An empty note is an empty serial number, not a missing one.
    const QString sno = serial.isNull() ? QStringLiteral("") : serial;
    // The received date is the current clock time, and RETURNING gives the new claim's key as the
    // result.
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(INSERT INTO "Claim" ("ItemId", "CustomerID", "SNo", "ToUs1Date"))"
                       R"( VALUES (?, ?, ?, ?) RETURNING "ToUs1ID")"),
        {itemId.toInt(), accountId, sno, m_data.ToSqlDate(Clock::now())}, &ok);
    // A statement that runs but returns no row also counts as a failure.
    if (!ok || !q.next()) {
        m_error = tr("The claim was not recorded.") + u'\n' + m_data.lastErrorText();
        return 0;
    }
    return q.value(0).toInt();
}

int Claims::recordFromLine(DocKind kind, int invId, int lineId, bool products)
{
    m_error.clear();
    const Documents documents(m_data, kind);
    // A missing or non-positive invoice id, or an invoice with no header, ends in the generic
    // "Error".
    const std::optional<DocumentHeader> header = invId > 0 ? documents.header(invId) : std::nullopt;
    if (header && lineId > 0) {
        // The claim takes the line's item code and its Note as the serial, and the invoice's
        // CompanyID as the account. The first line with a matching ID wins.
        for (const DocumentLine &line : documents.lines(invId, products))
            if (line.ID == lineId)
                return record(line.ItemCode, header->CompanyID, line.Note);
    }
    m_error = QStringLiteral("Error");
    return 0;
}

QList<ClaimRow> Claims::read(const QString &where, const QVariantList &values, bool *ok) const
{
    QList<ClaimRow> rows;
    bool done = false;
    // The condition appears in both halves of the union, so its values twice.
    QSqlQuery q = m_data.exec(QString::fromLatin1(kList).arg(where), values + values, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next()) {
        ClaimRow r;
        // Columns are read by position in kList's order. NULL ids come out as 0 through toInt, so
        // a claim without a supplier has supplierId 0.
        r.id = q.value(0).toInt();
        r.itemId = q.value(1).toInt();
        r.itemCode = SqlDialect::trimmedRight(q.value(2));
        r.description = SqlDialect::trimmedRight(q.value(3));
        r.customerId = q.value(4).toInt();
        r.supplierId = q.value(5).toInt();
        r.sentNoteNo = q.value(6).toInt();
        r.serial = q.value(7).toString();
        r.received = m_data.toDateTime(q.value(8));
        r.sent = m_data.toDateTime(q.value(9));
        r.cameBack = m_data.toDateTime(q.value(10));
        r.handedBack = m_data.toDateTime(q.value(11));
        r.compensation = amount(q.value(12));
        r.compensation2 = amount(q.value(13));
        r.handedAmount = amount(q.value(14));
        r.report = q.value(15).toString();
        r.backReport = q.value(16).toString();
        r.customerName = q.value(17).toString();
        // ANAME2 is NULL in the half without a supplier, which gives an empty name.
        r.supplierName = q.value(18).isNull() ? QString() : q.value(18).toString();
        rows << r;
    }
    return rows;
}

QList<ClaimRow> Claims::list(bool *ok) const
{
    return read(QString(), {}, ok);
}

ClaimRow Claims::get(int id) const
{
    bool ok = false;
    // A read failure and a missing claim both give an empty ClaimRow{}; saveSteps takes id 0 as
    // "not found".
    const QList<ClaimRow> rows = read(QStringLiteral(R"( AND C."ToUs1ID" = ?)"), {id}, &ok);
    return rows.isEmpty() ? ClaimRow{} : rows.first();
}

ClaimSteps Claims::stepsOf(const ClaimRow &row)
{
    ClaimSteps s;
    s.report = row.report;
    s.supplierId = row.supplierId;
    s.sentNoteNo = row.sentNoteNo;
    s.sent = row.sent;
    s.cameBack = row.cameBack;
    s.compensation = row.compensation;
    s.backReport = row.backReport;
    s.handedBack = row.handedBack;
    s.handedAmount = row.handedAmount;
    return s;
}

QString Claims::checkSteps(const ClaimSteps &s, const QDateTime &received)
{
    // Both reports are checked against the same length and against the rules of the ToUs1Memo
    // column.
    for (const QString *memo : {&s.report, &s.backReport}) {
        const int length = textLength(*memo);
        if (length > kMemoLength)
            return tr("The report has %1 characters; a report holds at most %2.")
                .arg(length)
                .arg(kMemoLength);
        if (QString why = Validate::memo(*memo, QStringLiteral("Claim"),
                                         QStringLiteral("ToUs1Memo"), tr("The report"));
            !why.isEmpty())
            return why;
    }
    // The rules are checked in order and the first one broken is returned. A note number or sent
    // date needs a supplier.
    if (s.supplierId <= 0 && (s.sentNoteNo > 0 || s.sent.isValid()))
        return tr("Choose the supplier the item was sent to.");
    if (s.sentNoteNo < 0)
        return tr("The note number must be a positive whole number.");
    if (s.supplierId > 0 && !s.sent.isValid())
        return tr("Enter the date the item was sent to the supplier.");
    // Coming back, a compensation or a back report each need a sent date, so every step has the
    // step before it.
    if ((s.cameBack.isValid() || s.compensation || !s.backReport.isEmpty()) && !s.sent.isValid())
        return tr("The item cannot come back from a supplier before it was sent to one.");
    if (s.compensation && !s.cameBack.isValid())
        return tr("Enter the date the item came back from the supplier.");
    if (s.handedAmount && !s.handedBack.isValid())
        return tr("Enter the date the item was handed back to the customer.");
    if ((s.compensation && *s.compensation < 0) || (s.handedAmount && *s.handedAmount < 0))
        return tr("An amount cannot be negative.");
    const QDate start = received.date();
    // Dates are compared by day only, and an invalid received date skips the check. Received on
    // the 10th and sent on the 9th is rejected.
    if (s.sent.isValid() && start.isValid() && s.sent.date() < start)
        return tr("The item cannot be sent to the supplier before the claim was recorded.");
    // A valid cameBack here implies a valid sent date, because of the earlier rule, so sent.date()
    // is a real date.
    if (s.cameBack.isValid() && s.cameBack.date() < s.sent.date())
        return tr("The item cannot come back before it was sent to the supplier.");
    if (s.handedBack.isValid() && start.isValid() && s.handedBack.date() < start)
        return tr("The item cannot be handed back before the claim was recorded.");
    return QString();
}

bool Claims::saveSteps(int id, const ClaimSteps &s)
{
    m_error.clear();
    const ClaimRow row = get(id);
    if (row.id == 0) {
        m_error = tr("The claim is not in the list any more.");
        return false;
    }
    // The steps are checked against the stored received date, not one given by the caller.
    m_error = checkSteps(s, row.received);
    if (!m_error.isEmpty())
        return false;
    // The supplier is looked up only when it changes. A claim whose supplier was later removed
    // from the address book can still be saved unchanged.
    if (s.supplierId > 0 && s.supplierId != row.supplierId) {
        bool ok = false;
        const QVariant found = m_data.scalar(
            QStringLiteral(R"(SELECT "ID" FROM "Address" WHERE "ID" = ?)"), {s.supplierId}, &ok);
        if (!ok || found.isNull()) {
            m_error = tr("The supplier is not in the address book any more.");
            return false;
        }
    }
    if (!m_data.DoSqlNEW(
            QStringLiteral(
                R"(UPDATE "Claim" SET "ToUs1Memo" = ?, "SupplierID" = ?, "FUs1ID" = ?,)"
                R"( "FUs1Date" = ?, "ToUs2Date" = ?, "ToUs2Amount" = ?, "ToUs2Memo" = ?,)"
                R"( "FUs2Date" = ?, "FUs2Amount" = ? WHERE "ToUs1ID" = ?)"),
            {s.report, idValue(s.supplierId), idValue(s.sentNoteNo), m_data.ToSqlDate(s.sent),
             m_data.ToSqlDate(s.cameBack), amountValue(s.compensation), s.backReport,
             m_data.ToSqlDate(s.handedBack), amountValue(s.handedAmount), id})) {
        m_error = tr("The claim was not saved.") + u'\n' + m_data.lastErrorText();
        return false;
    }
    // No row affected means the claim was deleted between get and the update.
    if (m_data.sql1().numRowsAffected() < 1) {
        m_error = tr("The claim is not in the list any more.");
        return false;
    }
    return true;
}
