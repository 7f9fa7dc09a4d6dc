#pragma once

#include "core/documents/DocumentKinds.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class TDataFormSQL;

// One warranty claim (table Claim) as the claims list shows it.
struct ClaimRow
{
    int id = 0; // the claim number
    int itemId = 0;
    QString itemCode;
    QString description;
    int customerId = 0;
    int supplierId = 0;                  // 0 until the item went to a supplier
    int sentNoteNo = 0;                  // number of the note it went with, 0 when none
    QString serial;                      // SNo
    QDateTime received;                  // when the claim was recorded
    QDateTime sent;                      // went to the supplier
    QDateTime cameBack;                  // came back from the supplier
    QDateTime handedBack;                // handed back to the customer
    std::optional<double> compensation;  // what the supplier paid or credited
    std::optional<double> compensation2; // kept as stored, no step writes it
    std::optional<double> handedAmount;  // what the customer got or paid
    QString report;                      // the report on receiving the item
    QString backReport;                  // the supplier's report
    QString customerName;                // ANAME1
    QString supplierName;                // ANAME2: null while there is no supplier
};

// The later steps of a claim, all of them at once as the claims page
// edits them. A null date, a zero number and an empty amount mean "not
// yet".
struct ClaimSteps
{
    QString report;                     // ToUs1Memo
    int supplierId = 0;                 // SupplierID
    int sentNoteNo = 0;                 // FUs1ID
    QDateTime sent;                     // FUs1Date
    QDateTime cameBack;                 // ToUs2Date
    std::optional<double> compensation; // ToUs2Amount
    QString backReport;                 // ToUs2Memo
    QDateTime handedBack;               // FUs2Date
    std::optional<double> handedAmount; // FUs2Amount
};

// Warranty claims: an item a customer brought back, recorded with its
// serial number, then sent to a supplier, back from the supplier and
// handed back to the customer. Every failure returns false (or 0) with the
// reason in lastError() (interface language); nothing is stored then.
class Claims
{
    Q_DECLARE_TR_FUNCTIONS(Claims)
public:
    static constexpr int kSerialLength = 50;
    static constexpr int kMemoLength = 1000;

    explicit Claims(TDataFormSQL &data);

    // Records a claim for the item with this exact code, brought back from
    // account `accountId`, with its serial number (stored as given, an
    // empty one as an empty text) at the clock's date and time. Returns the
    // claim number; 0 when the item is unknown, the account is missing, the
    // serial is too long or the insert failed.
    int record(const QString &itemCode, int accountId, const QString &serial);
    // The same for line `lineId` of document `invId` of kind `kind`: its
    // item code, its note as the serial number and the document's account
    // (whatever the kind: a purchase gives its supplier). A missing document
    // or line is "Error".
    int recordFromLine(DocKind kind, int invId, int lineId, bool products = false);

    // Every claim with its item and accounts, by claim number.
    QList<ClaimRow> list(bool *ok = nullptr) const;
    // One claim; id 0 when there is none.
    ClaimRow get(int id) const;

    // Writes the later steps of claim `id` after checking them (see
    // checkSteps).
    bool saveSteps(int id, const ClaimSteps &steps);
    // The steps of a claim as they are stored.
    static ClaimSteps stepsOf(const ClaimRow &row);
    // Empty when the steps make sense for a claim recorded at `received`,
    // otherwise what is wrong: too long a report, a note number, date or
    // amount without the supplier, a step before the one it follows, a
    // negative amount.
    static QString checkSteps(const ClaimSteps &steps, const QDateTime &received);

    // Length of a text as the database counts it (characters, not UTF-16
    // units).
    static int textLength(const QString &text);

    QString lastError() const { return m_error; }

private:
    QList<ClaimRow> read(const QString &where, const QVariantList &values, bool *ok) const;

    TDataFormSQL &m_data;
    mutable QString m_error;
};
