/*
 * Builds the fixtures and connection settings that the soak driver and its worker share.
 * mainParams picks either the SQLite main year file or, for a "-pg" workload, the server database
 * the caller names. prepareShop and fillOldYear each fill an already open year inside one
 * transaction. Both report the first failing statement through error and return false. fillOldYear
 * expects its new sales to be numbered from 1.
 */
#include "SoakWork.h"

#include "TestDb.h"

#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/documents/Documents.h"

namespace SoakWork {

QStringList allWorkloads()
{
    // soak_crash runs the workloads in this order, round-robin, when no list is given.
    return {QStringLiteral("scan"),       QStringLiteral("docedit"), QStringLiteral("import"),
            QStringLiteral("createyear"), QStringLiteral("upgrade"), QStringLiteral("newyear"),
            QStringLiteral("scan-pg")};
}

bool isPostgres(const QString &workload)
{
    // Only the suffix decides; "scan-pg" is the one such name in allWorkloads.
    return workload.endsWith(QStringLiteral("-pg"));
}

QString itemCode(int i)
{
    // Four digits, zero-padded: itemCode(7) gives "S0007" and itemCode(60) gives "S0060".
    return QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
}

double itemRate(int i)
{
    // Spreads the rates over 0.25 to 10.0 in quarter steps. For i = 1 it gives 0.25 × (1 + 7) =
    // 2.0, for i = 6 it gives 0.25 × (1 + 42 % 40) = 0.75, and for i = 40 it gives 0.25.
    return 0.25 * (1 + (i * 7) % 40);
}

QString mainDatabase()
{
    // The SQLite main year of the fixtures: the "DATA" prefix with kYear.
    return YearDatabases::databaseName(QStringLiteral("DATA"), kYear);
}

ConnectionParams mainParams(const QString &workload, const QString &dataDir,
                            const QString &pgDatabase)
{
    const bool server = isPostgres(workload);
    ConnectionParams p =
        TestDb::serverParams(server ? DbEngine::PostgreSQL : DbEngine::SQLite, dataDir);
    // A server workload uses the database name the driver made up per run, since the server is
    // shared. Every other workload uses the year file inside dataDir.
    p.database = server ? pgDatabase : mainDatabase();
    return p;
}

namespace {
bool run(TDataFormSQL &data, const QString &sql, const QVariantList &values, QString *error)
{
    // On failure, the statement and the engine's error text go to *error, but only when the caller
    // passed a place for it.
    if (data.DoSqlNEW(sql, values))
        return true;
    if (error)
        *error = sql + QStringLiteral(": ") + data.lastErrorText();
    return false;
}
} // namespace

bool prepareShop(TDataFormSQL &data, QString *error)
{
    TTransaction tx(data);
    // The cashier: user 1, who signs every document of the soak.
    if (!run(data,
             QStringLiteral(R"(INSERT INTO "Users"("EID","UName","UKind") VALUES(0,'soak',0))"), {},
             error)
        || !run(data, QStringLiteral(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('General'))"), {},
                error)
        || !run(data,
                QStringLiteral(R"(INSERT INTO "Address"("AName","CashOnly") VALUES('Supplier',?))"),
                {data.boolValue(false)}, error))
        return false;
    // Items 1 to kItems, whose codes and rates come from itemCode and itemRate, so later code can
    // recompute them.
    for (int i = 1; i <= kItems; ++i)
        if (!run(
                data,
                QStringLiteral(R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate",)"
                               R"("IsService") VALUES(?,?,1,?,?))"),
                {itemCode(i), QStringLiteral("Item %1").arg(i), itemRate(i), data.boolValue(false)},
                error))
            return false;
    // A purchase and a sale, so that the year has stock and balances to
    // carry into the next one.
    const int supplier = data.scalar(QStringLiteral(R"(SELECT max("ID") FROM "Address")")).toInt();
    for (DocKind kind : {DocKind::Purchase, DocKind::Sale}) {
        Documents docs(data, kind);
        DocumentHeader h;
        h.CompanyID = supplier;
        h.Date1 = QDateTime(QDate(kYear, 3, 1), QTime(10, 0));
        h.Cash = kind == DocKind::Sale;
        h.InvoiceNo = 501;
        h.UID = 1;
        // A zero document ID is taken as failure.
        const int inv = docs.create(h, error);
        if (!inv)
            return false;
        // Every third item from 1 (1, 4, … 58, so 20 lines per document). The purchase buys 20 at
        // half the rate; the sale sells 3 at the full rate, which leaves stock to carry forward.
        for (int i = 1; i <= kItems; i += 3)
            if (!docs.addLine(inv, i, kind == DocKind::Purchase ? 20 : 3,
                              itemRate(i) * (kind == DocKind::Purchase ? 0.5 : 1.0), {}, false,
                              error))
                return false;
    }
    // A failed commit reports the connection's last error text.
    if (!tx.commit()) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    return true;
}

bool fillOldYear(TDataFormSQL &data, QString *error)
{
    TTransaction tx(data);
    if (!YearDatabases::writeTemplateRows(data, error)
        || !run(data, QStringLiteral(R"(INSERT INTO "Address"("AName") VALUES('Customer'))"), {},
                error)
        || !run(
            data,
            QStringLiteral(
                R"(INSERT INTO "CodeTb"("ItemCode","Description","Rate") VALUES('A1','Soap',2.5))"),
            {}, error))
        return false;
    // Each sale's total is written up front as what its lines make: 2.5 × 3 × 2 lines = 15. The
    // document check therefore passes on an intact fixture.
    for (int s = 1; s <= kFixtureSales; ++s) {
        if (!run(data,
                 QStringLiteral(
                     R"(INSERT INTO "Sales"("CompanyID","Cash","TotalAmount") VALUES(4,?,?))"),
                 {data.boolValue(true), 2.5 * 3 * kFixtureLinesPerSale}, error))
            return false;
        // The lines bind the loop counter s as their InvID. That points at sale s only while the
        // new Sales rows are numbered 1, 2, 3 in insert order.
        for (int l = 0; l < kFixtureLinesPerSale; ++l)
            if (!run(data,
                     QStringLiteral(R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") )"
                                    R"(VALUES(?,1,3,2.5))"),
                     {s}, error))
                return false;
    }
    if (!tx.commit()) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    return true;
}

} // namespace SoakWork
