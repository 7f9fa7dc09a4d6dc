/*
 * Builds a cash sale of the point-of-sale terminal one scanned line at a time. A scan text is
 * tried as an exact item code, then as a shop-scale label, then as a code followed by five weight
 * digits. A found item goes to storeLine, which opens the sale if needed, inserts the line and
 * rewrites the sale's total in one transaction. The open sale (m_invId), the cash account and the
 * prepared statements are cached per connection, and reset() drops all three when the connection
 * closes or changes.
 */
#include "core/pos/PosSale.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/documents/Documents.h"
#include "core/items/StockChanges.h"
#include "core/pos/ScaleCode.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

// Prepared once per connection: the scan path runs the same statements
// thousands of times a day.
struct PosSale::Prepared
{
    // Each query is bound to the given connection; every use binds its values in order and ends
    // with finish(), so the query can be run again on the next scan.
    explicit Prepared(const QSqlDatabase &db)
        : item(db)
        , insertLine(db)
        , amounts(db)
        , setTotal(db)
    {
        item.prepare(QStringLiteral(
            R"(SELECT "ItemID", "Rate", "Description" FROM "CodeTb" WHERE "ItemCode"=?)"));
        insertLine.prepare(
            QStringLiteral(R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") )"
                           R"(VALUES(?,?,?,?) RETURNING "ID")"));
        // The sale's discount and its lines' amounts in one statement; a sale
        // without lines gives one row with no amount.
        amounts.setForwardOnly(true);
        amounts.prepare(QStringLiteral(R"(SELECT h."Discount", o."Amount1" FROM "Sales" h )"
                                       R"(LEFT JOIN "SaleOne" o ON o."InvID" = h."InvID" )"
                                       R"(WHERE h."InvID"=?)"));
        setTotal.prepare(QStringLiteral(R"(UPDATE "Sales" SET "TotalAmount"=? WHERE "InvID"=?)"));
    }
    QSqlQuery item;
    QSqlQuery insertLine;
    QSqlQuery amounts;
    QSqlQuery setTotal;
};

PosSale::PosSale(TDataFormSQL &data, QObject *parent)
    : QObject(parent)
    , m_data(data)
{
    // The prepared queries belong to the old connection, and the cached sale and account numbers
    // may not exist in the new database.
    connect(&m_data, &TDataFormSQL::aboutToClose, this, &PosSale::reset);
    connect(&m_data, &TDataFormSQL::connectionChanged, this, &PosSale::reset);
}

PosSale::~PosSale() = default;

void PosSale::reset()
{
    m_prepared.reset();
    m_invId = 0;
    m_cashAccount = 0;
}

PosSale::Prepared &PosSale::prepared()
{
    // Built lazily, so the first scan after a reset prepares the statements again on the current
    // connection.
    if (!m_prepared)
        m_prepared = std::make_unique<Prepared>(m_data.database());
    return *m_prepared;
}

// The last five characters must be ASCII digits: two whole units and three thousandths. For
// example, "123401250" gives code "1234" and quantity 1 + 250/1000 = 1.25. The text must be longer
// than five characters, so the code is never empty.
bool PosSale::parseWeight(const QString &text, QString *code, double *quantity)
{
    if (text.size() <= 5)
        return false;
    const QString digits = text.right(5);
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    *code = text.left(text.size() - 5);
    *quantity = digits.left(2).toInt() + digits.mid(2).toInt() / 1000.0;
    return true;
}

int PosSale::cashAccount(QString *error)
{
    if (m_cashAccount)
        return m_cashAccount;
    bool ok = false;
    // Takes the lowest cash-only account numbered above 3; the result is cached until reset().
    QVariant id = m_data.scalar(
        QStringLiteral(R"(SELECT min("ID") FROM "Address" WHERE "CashOnly" AND "ID">3)"), {}, &ok);
    if (ok && !id.isNull() && id.isValid()) {
        m_cashAccount = id.toInt();
        return m_cashAccount;
    }
    // When no such account exists, one named Cash is created and cached.
    QSqlQuery q = m_data.exec(
        QStringLiteral(
            R"(INSERT INTO "Address"("AName","CashOnly") VALUES('Cash',TRUE) RETURNING "ID")"),
        {}, &ok);
    if (!ok || !q.next()) {
        if (error)
            *error = m_data.lastErrorText();
        return 0;
    }
    m_cashAccount = q.value(0).toInt();
    return m_cashAccount;
}

bool PosSale::currentSaleIsEmpty() const
{
    // With no open sale the sale counts as empty; a failed count also reads as 0, which counts as
    // empty.
    if (!m_invId)
        return true;
    return m_data
               .scalar(QStringLiteral(R"(SELECT count(*) FROM "SaleOne" WHERE "InvID"=?)"),
                       {m_invId})
               .toInt()
        == 0;
}

bool PosSale::dropEmptySale()
{
    if (!m_invId || !currentSaleIsEmpty())
        return false;
    // The NOT EXISTS repeats the emptiness check inside the delete itself, so a line stored
    // between the count and the delete keeps the sale.
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Sales" WHERE "InvID"=? AND NOT EXISTS )"
                                        R"((SELECT 1 FROM "SaleOne" WHERE "InvID"=?))"),
                         {m_invId, m_invId}))
        return false;
    closeSale();
    return true;
}

double PosSale::cashSalesTotal(int from, bool *ok) const
{
    // Sums the totals of cash sales. A positive `from` limits the sum to sales numbered from it
    // upward. When no row matches, the sum is null and reads as 0.
    QString sql = QStringLiteral(R"(SELECT sum("TotalAmount") FROM "Sales" WHERE ("Cash"=?))");
    QVariantList values{m_data.boolValue(true)};
    if (from > 0) {
        sql += QStringLiteral(R"( AND ("InvID">=?))");
        values << from;
    }
    return m_data.scalar(sql, values, ok).toDouble();
}

int PosSale::newSale(int uid, QString *error)
{
    // An empty sale of this terminal is reused, never a second one opened.
    if (m_invId && currentSaleIsEmpty()
        && m_data
                .scalar(QStringLiteral(R"(SELECT count(*) FROM "Sales" WHERE "InvID"=?)"),
                        {m_invId})
                .toInt()
            == 1)
        return m_invId;
    // The account is resolved before inserting; when it returns 0, the error has already been
    // filled in.
    const int account = cashAccount(error);
    if (!account)
        return 0;
    bool ok = false;
    const QDateTime now = Clock::now();
    // The date and the start time come from the same clock reading.
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(INSERT INTO "Sales"("CompanyID","Date1","StartTime","Cash","UID") )"
                       R"(VALUES(?,?,?,TRUE,?) RETURNING "InvID")"),
        {account, m_data.ToSqlDate(now), m_data.ToSqlDate(now), uid}, &ok);
    if (!ok || !q.next()) {
        if (error)
            *error = m_data.lastErrorText();
        return 0;
    }
    m_invId = q.value(0).toInt();
    return m_invId;
}

bool PosSale::lookup(const QString &code, Scan *scan)
{
    QSqlQuery &item = prepared().item;
    item.addBindValue(code);
    if (!item.exec()) {
        scan->error = item.lastError().text();
        return false;
    }
    const bool found = item.next();
    if (found) {
        scan->itemId = item.value(0).toInt();
        scan->rate = item.value(1).toDouble();
        scan->description = item.value(2).toString().trimmed();
        scan->itemCode = code;
    }
    // Releases the result so the prepared query can be bound and run again.
    item.finish();
    return found;
}

PosSale::Scan PosSale::AddItemFromBarCode(const QString &text, int uid)
{
    Scan scan;
    const QString code = text.trimmed();
    scan.quantity = 1;
    bool found = !code.isEmpty() && lookup(code, &scan);
    // The other readings are tried only when the lookup found nothing without a database error; a
    // failed query ends the scan as Failed.
    if (!found && scan.error.isEmpty()) {
        // A label of a shop scale, read only with the options' layout.
        const ScaleCode::Label label = ScaleCode::read(code, ScaleCode::Rule::fromOptions());
        if (label.status == ScaleCode::Label::WrongCheckDigit) {
            scan.status = Scan::WrongCheckDigit;
            return scan;
        }
        if (label.status == ScaleCode::Label::Read) {
            // The code digits carry the leading zeros the label needs; the
            // catalogue may hold the code with or without them.
            QString itemCode = label.itemCode;
            found = lookup(itemCode, &scan);
            // Strips one leading zero at a time. For example, "00123" tries "00123", then "0123",
            // then "123". A single "0" is still tried and never stripped to an empty code.
            while (!found && scan.error.isEmpty() && itemCode.size() > 1
                   && itemCode.startsWith(u'0')) {
                itemCode.remove(0, 1);
                found = lookup(itemCode, &scan);
            }
            if (found && label.kind == ScaleCode::Kind::Weight) {
                scan.quantity = label.weight;
            } else if (found) {
                // On a price label, the quantity is the price divided by the rounded rate, so 7.50
                // at a rate of 2.50 gives 3. An item without a positive rate is sold once at the
                // label's price.
                const double rate = Money::round(scan.rate, Money::decimals());
                if (rate > 0) {
                    scan.quantity = label.price / rate;
                } else {
                    scan.quantity = 1;
                    scan.rate = label.price;
                }
            }
            // A label that was read but whose item is missing ends here and is not tried as a
            // weight code.
            if (!found) {
                scan.status = scan.error.isEmpty() ? Scan::NotFound : Scan::Failed;
                return scan;
            }
        }
    }
    // Last reading: the code followed by five weight digits.
    if (!found && scan.error.isEmpty()) {
        QString itemCode;
        double weight = 0;
        if (PosSale::parseWeight(code, &itemCode, &weight) && lookup(itemCode, &scan)) {
            found = true;
            scan.quantity = weight;
        }
    }
    if (!found) {
        scan.status = scan.error.isEmpty() ? Scan::NotFound : Scan::Failed;
        return scan;
    }
    if (!storeLine(uid, &scan))
        return scan;
    StockChanges::post();
    scan.invId = m_invId;
    scan.status = Scan::Added;
    return scan;
}

bool PosSale::storeLine(int uid, Scan *scan)
{
    // The line and the sale's total in one transaction: a line is never
    // stored without its total. The first line opens the sale in the same
    // transaction: one commit (one flush to disk) per scan, and no empty
    // sale left behind when the line cannot be stored.
    scan->rate = Money::round(scan->rate, Money::decimals());
    TTransaction tx(m_data);
    if (!tx.isActive()) {
        scan->error = m_data.lastErrorText();
        return false;
    }
    const bool opensSale = !m_invId;
    // m_invId is 0 here, so newSale inserts a new sale inside this transaction instead of reusing
    // one.
    if (opensSale && !newSale(uid, &scan->error))
        return false;
    // A sale opened here goes with the transaction when it is rolled back.
    struct Forget
    {
        // On every early return the destructor zeroes m_invId, so the next scan opens a fresh sale
        // instead of pointing at the sale that went with the rolled-back transaction; it is
        // disarmed only after the commit.
        int &invId;
        bool armed;
        ~Forget()
        {
            if (armed)
                invId = 0;
        }
    } forget{m_invId, opensSale};
    Prepared &p = prepared();
    p.insertLine.addBindValue(m_invId);
    p.insertLine.addBindValue(scan->itemId);
    p.insertLine.addBindValue(scan->quantity);
    p.insertLine.addBindValue(scan->rate);
    // The RETURNING clause gives the new line's number as a row, so next() must succeed as well as
    // exec().
    if (!p.insertLine.exec() || !p.insertLine.next()) {
        scan->error = p.insertLine.lastError().text();
        p.insertLine.finish();
        return false;
    }
    scan->lineId = p.insertLine.value(0).toInt();
    p.insertLine.finish();
    // The total as every document computes it, through statements prepared
    // once: preparing them again on every scan cost more than running them.
    p.amounts.addBindValue(m_invId);
    if (!p.amounts.exec()) {
        scan->error = p.amounts.lastError().text();
        p.amounts.finish();
        return false;
    }
    QList<double> amounts;
    double discount = 0;
    bool found = false;
    // Every joined row repeats the discount. A sale without lines gives one row with a null
    // amount, which leaves the list empty but still counts as found.
    while (p.amounts.next()) {
        found = true;
        discount = p.amounts.value(0).toDouble();
        if (!p.amounts.isNull(1))
            amounts << p.amounts.value(1).toDouble();
    }
    p.amounts.finish();
    // No row at all means the sale's header no longer exists.
    if (!found) {
        // the sale was removed meanwhile (by another window or terminal)
        scan->error = tr("The sale %1 is not stored").arg(m_invId);
        return false;
    }
    // Computed the same way as the total of any other document, from the line amounts and the
    // discount.
    scan->total = Documents::documentTotal(amounts, discount, Money::decimals());
    p.setTotal.addBindValue(scan->total);
    p.setTotal.addBindValue(m_invId);
    const bool totalSet = p.setTotal.exec();
    if (!totalSet)
        scan->error = p.setTotal.lastError().text();
    p.setTotal.finish();
    if (!totalSet)
        return false;
    // If the commit fails, the armed guard still clears a sale opened by this scan.
    if (!tx.commit()) {
        scan->error = m_data.lastErrorText();
        return false;
    }
    forget.armed = false;
    return true;
}

bool PosSale::changeQuantity(int lineId, double quantity, int decimals, QString *error)
{
    // The negated test also refuses NaN.
    if (!(quantity > 0)) {
        if (error)
            *error = QStringLiteral("Error! Quantity must be >0");
        return false;
    }
    // Rounds to the given decimals. For example, 1.23456 at 3 decimals becomes round(1234.56) /
    // 1000 = 1.235.
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::round(quantity * factor) / factor;
    // The line's amount must stay within what the table holds.
    const QString why = Validate::documentLine(
        rounded,
        m_data.scalar(QStringLiteral(R"(SELECT "Rate1" FROM "SaleOne" WHERE "ID"=?)"), {lineId})
            .toDouble(),
        QStringLiteral("SaleOne"));
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    TTransaction tx(m_data);
    // The update is limited to the open sale and must touch exactly one row. The steps
    // short-circuit, so the commit runs only when the update and FindSumP both succeed.
    const bool ok =
        m_data.DoSqlNEW(
            QStringLiteral(R"(UPDATE "SaleOne" SET "Quantity"=? WHERE "ID"=? AND "InvID"=?)"),
            {rounded, lineId, m_invId})
        && m_data.sql1().numRowsAffected() == 1
        && Documents(m_data, DocKind::Sale).FindSumP(m_invId) && tx.commit();
    // When a step fails without database error text, such as a row-count mismatch, the plain
    // "Error" is reported.
    if (!ok && error)
        *error =
            m_data.lastErrorText().isEmpty() ? QStringLiteral("Error") : m_data.lastErrorText();
    if (ok)
        StockChanges::post();
    return ok;
}

double PosSale::total() const
{
    // With no open sale, m_invId is 0, no row matches and the total reads as 0.
    return m_data
        .scalar(QStringLiteral(R"(SELECT "TotalAmount" FROM "Sales" WHERE "InvID"=?)"), {m_invId})
        .toDouble();
}
