/*
 * Describes every table of a year database as data. Small builders make ColumnDef, IndexDef,
 * ForeignKeyDef and TableDef values, and build() puts them together once into the list that
 * Schema::tables() keeps for the life of the process. Each object carries the version that added
 * it, and each changed column carries its earlier shapes. tablesAt() can therefore derive the
 * schema of any older version by filtering objects and swapping shapes. definedVersion() and
 * currentVersion() read the highest version named here and by the upgrade steps. The other
 * functions return copies of that one static list or pointers into it.
 */
#include "core/data/SchemaDef.h"

#include "core/data/SchemaUpgrade.h"

#include <algorithm>

// The tables of a year database. Numeric and bit columns of the base tables
// default to 0 so that rows inserted with only a few columns (imported items,
// quick sales headers) never carry NULL amounts or flags. Objects marked
// since(N, ...) came with schema version N; a fresh template lists added
// columns in the order the upgrade appends them (at the end of the table).

namespace {

// Sets a zero default by type: numeric kinds get "0", Bit gets "FALSE", and every other type
// (identity, text, dates, blobs, variants) gets none. The column starts nullable and with since =
// 1, as ColumnDef declares.
ColumnDef col(const QString &name, ColType type, int size = 0, int scale = 0)
{
    ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    c.scale = scale;
    switch (type) {
    case ColType::Int:
    case ColType::SmallInt:
    case ColType::TinyInt:
    case ColType::Float:
    case ColType::Real:
    case ColType::Decimal:
        c.defaultSql = QStringLiteral("0");
        break;
    case ColType::Bit:
        c.defaultSql = QStringLiteral("FALSE");
        break;
    default:
        break;
    }
    return c;
}

ColumnDef identity(const QString &name)
{
    return col(name, ColType::Identity);
}
ColumnDef intc(const QString &name)
{
    return col(name, ColType::Int);
}
ColumnDef smallint(const QString &name)
{
    return col(name, ColType::SmallInt);
}
ColumnDef tinyint(const QString &name)
{
    return col(name, ColType::TinyInt);
}
ColumnDef flt(const QString &name)
{
    return col(name, ColType::Float);
}
ColumnDef real(const QString &name)
{
    return col(name, ColType::Real);
}
// Money columns keep three decimals so that currencies with three (and
// quantities times such prices) lose nothing; the display rounds to the
// currency's own decimals.
ColumnDef dec(const QString &name, int p)
{
    // The stored precision is one digit more than p: dec("Rate1", 10) becomes Decimal with size 11
    // and scale 3, which leaves eight digits before the point.
    return col(name, ColType::Decimal, p + 1, 3);
}
ColumnDef chr(const QString &name, int n)
{
    return col(name, ColType::Char, n);
}
ColumnDef vc(const QString &name, int n)
{
    return col(name, ColType::VarChar, n);
}
ColumnDef bit(const QString &name)
{
    return col(name, ColType::Bit);
}
ColumnDef dt(const QString &name)
{
    return col(name, ColType::DateTime);
}

// No default, nullable (columns the program leaves empty on purpose).
ColumnDef bare(ColumnDef c)
{
    // The default must be cleared after col(), or a bare numeric column would still get "0".
    c.defaultSql.clear();
    c.nullable = true;
    return c;
}

// Replaces whatever default col() chose with def. A column can then be not null with a default
// other than its type's zero, as with the "10.68" of Weeks.GalonPrice.
ColumnDef notNull(ColumnDef c, const QString &def)
{
    c.nullable = false;
    c.defaultSql = def;
    return c;
}

// Marks only the column itself; since(int, TableDef) below marks every column of a table at once.
ColumnDef since(int version, ColumnDef c)
{
    c.since = version;
    return c;
}

// The column as it was before `until`: another type or width, nullable,
// no default.
ColumnDef was(ColumnDef c, int until, ColType type, int size = 0)
{
    // Each call appends one shape. tablesAt() takes the first listed shape whose until is above
    // the version asked for, so the shapes of one column go in rising until.
    c.earlier << ColumnShape{until, type, size, true, QString()};
    return c;
}

// The program's own indexes came with version 2; databases of version 1
// have none.
constexpr int kIndexesSince = 2;

// A generated column takes no default. Its value is the expression over other quoted column names,
// e.g. "Quantity"*"Rate1".
ColumnDef computed(ColumnDef c, const QString &expression)
{
    c.defaultSql.clear();
    c.generated = expression;
    return c;
}

IndexDef index(const QString &table, const QStringList &columns, bool unique = false)
{
    // Names are built from the prefix, the table and the columns: index("CodeTb", {"ItemCode"},
    // true) gives UX_CodeTb_ItemCode, and index("Sales", {"Date1"}) gives IX_Sales_Date1. Every
    // index starts at kIndexesSince.
    return IndexDef{(unique ? QStringLiteral("UX_") : QStringLiteral("IX_")) + table + u'_'
                        + columns.join(u'_'),
                    columns, unique, kIndexesSince};
}

ForeignKeyDef fk(const QString &name, const QString &column, const QString &refTable,
                 const QString &refColumn, int since)
{
    return ForeignKeyDef{name, column, refTable, refColumn, since};
}

TableDef scratch(TableDef t)
{
    // Scratch tables are left out of permanentTables() and tablesAt(), so no upgrade step creates
    // or compares them.
    t.scratch = true;
    return t;
}

// A whole table added by a version: its columns and keys came with it.
TableDef since(int version, TableDef t)
{
    // Foreign keys are overwritten with the table's version, while indexes keep the larger of
    // their own version and the table's. A version-3 table lifts its indexes from 2 to 3, but a
    // table given version 1 leaves them at 2.
    t.since = version;
    for (auto &c : t.columns)
        c.since = version;
    for (auto &k : t.foreignKeys)
        k.since = version;
    for (auto &i : t.indexes)
        i.since = std::max(i.since, version);
    return t;
}

const QStringList &headerTables()
{
    // The six document header tables. header() gives each of them the same columns, so a change
    // there reaches all six.
    static const QStringList t{QStringLiteral("InvoiceS"), QStringLiteral("Sales"),
                               QStringLiteral("PListS"),   QStringLiteral("BToUsS"),
                               QStringLiteral("BFromUsS"), QStringLiteral("IndTB")};
    return t;
}

TableDef header(const QString &name)
{
    // Column order is creation order: first the base columns, then InvoiceNo (only in InvoiceS),
    // then the version-2 columns in the order the upgrade appends them: Discount, the four
    // Sales-only delivery columns, StartTime, UID. UID defaults to 0 and references Users.UID;
    // build() creates Users before these headers.
    TableDef t;
    t.name = name;
    t.columns = {identity("InvID"), intc("CompanyID"),  dt("Date1"),
                 bit("Cash"),       flt("TotalAmount"), vc("Note", 50)};
    if (name == u"InvoiceS")
        t.columns << intc("InvoiceNo");
    t.columns << since(2, notNull(real("Discount"), "0"));
    if (name == u"Sales") {
        t.columns << since(2, notNull(bit("Prepared"), "FALSE"))
                  << since(2, notNull(bit("Delevered"), "FALSE")) << since(2, bare(dt("PrepTime")))
                  << since(2, bare(dt("DeleverTime")));
    }
    t.columns << since(2, bare(dt("StartTime")));
    t.columns << since(2, notNull(smallint("UID"), "0"));
    t.foreignKeys << fk("FK_" + name + "_UsersUID", "UID", "Users", "UID", 2);
    t.indexes << index(name, {"Date1"}) << index(name, {"CompanyID"});
    return t;
}

TableDef lines(const QString &name, bool floatAmounts = false)
{
    TableDef t;
    t.name = name;
    // IndOutTB keeps float rate and amount. The other line tables use dec: Rate1 becomes
    // decimal(11,3), and Amount1 becomes decimal(22,3) computed from Quantity times Rate1, so no
    // statement writes Amount1.
    ColumnDef rate = floatAmounts ? flt("Rate1") : dec("Rate1", 10);
    ColumnDef amount = floatAmounts ? flt("Amount1") : dec("Amount1", 21);
    t.columns = {identity("ID"),  intc("InvID"), intc("ItemID"),
                 flt("Quantity"), rate,          computed(amount, "\"Quantity\"*\"Rate1\""),
                 vc("Note", 25)};
    t.indexes << index(name, {"InvID"}) << index(name, {"ItemID"});
    return t;
}

TableDef serials(const QString &name, const QString &lineTable)
{
    TableDef t;
    t.name = name;
    // SOneID points at the ID of the given line table, which build() must add first. since(2, t)
    // then marks the table, its columns, its key and its index as version 2.
    t.columns = {identity("ID"), bare(intc("SOneID")), vc("SNo", 50)};
    t.foreignKeys << fk("FK_" + name + "_SOneID", "SOneID", lineTable, "ID", 2);
    t.indexes << index(name, {"SOneID"});
    return since(2, t);
}

QList<TableDef> build()
{
    // Tables are appended in creation order. Each table that a foreign key names (Users, CodeTb,
    // Address, Weeks, the line tables, FGood) comes before the tables whose keys refer to it.
    QList<TableDef> all;

    // -- master data
    all << TableDef{"Address",
                    {identity("ID"), vc("AName", 100), vc("Telno1", 15), vc("Telno2", 15),
                     vc("Fax", 15), vc("Adress", 50), vc("Kind", 10), vc("Note", 100),
                     bit("CashOnly")},
                    {},
                    {index("Address", {"AName"})}};
    all << TableDef{"ItemKind", {identity("ItemKindID"), chr("ItemKind", 10)}};
    {
        TableDef t{"CodeTb",
                   {identity("ItemID"), chr("ItemCode", 20), chr("Description", 100), intc("Kind"),
                    vc("Location", 50), chr("ISize", 6), dec("Rate", 10), flt("NotLes"),
                    vc("Note", 50), bit("IsService"), since(2, bare(smallint("QkbNo"))),
                    since(2, bare(intc("OfCount"))), since(2, bare(intc("OfItemId")))}};
        // A self-reference: OfItemId names another item of the same table, so the column is bare
        // and may stay null.
        t.foreignKeys << fk("FK_CodeTB_CodeTBofItemID", "OfItemId", "CodeTb", "ItemID", 2);
        t.indexes << index("CodeTb", {"ItemCode"}, true) << index("CodeTb", {"Kind"});
        all << t;
    }
    {
        TableDef t{"Users",
                   {col("UID", ColType::SmallIdentity), intc("EID"), vc("UName", 10),
                    col("Pass", ColType::NVarChar, 808), tinyint("UKind"), vc("options", 200),
                    tinyint("Lang"), tinyint("KbBarcode"), tinyint("TabShow"), bit("IsConnected"),
                    since(2, notNull(bit("Qkb"), "FALSE")),
                    since(2, notNull(bit("Coupon"), "FALSE"))}};
        all << t;
    }
    all << TableDef{"options", {identity("ID"), vc("OName", 50), col("OValue", ColType::Variant)}};
    // At version 1, tablesAt() gives Options as varchar(255), nullable, with no default. From
    // version 2 on it is VarChar with size 0, that is varchar(max).
    all << TableDef{"Bank",
                    {identity("BankId"), vc("BankName", 100), col("ChqImg", ColType::Blob),
                     flt("Balance"), vc("Tel", 15),
                     // the cheque layout outgrew its short text
                     was(col("Options", ColType::VarChar, 0), 2, ColType::VarChar, 255)}};
    all << TableDef{"PayOpt", {bare(intc("ID")), vc("Bayan", 100)}};

    // -- trading documents
    for (const QString &h : headerTables())
        all << header(h);
    // The line tables carry no foreign key to their header's InvID, only indexes on InvID and
    // ItemID.
    all << lines("InvOne") << lines("SaleOne") << lines("PListOne") << lines("BToUsOne")
        << lines("BFrUsOne") << lines("IndInTB") << lines("IndOutTB", true);

    // -- stock
    all << TableDef{"FGood",
                    {identity("ID"), intc("ItemId"), flt("Quantity"), dec("Rate", 10),
                     computed(dec("Amount", 21), "\"Quantity\"*\"Rate\""), vc("Note", 25)},
                    {},
                    {index("FGood", {"ItemId"})}};

    // Each serial table keys on a table added above. SNoFGood refers to FGood, not to a line
    // table.
    all << serials("SNoInv", "InvOne") << serials("SNoSale", "SaleOne")
        << serials("SNoBTU", "BToUsOne") << serials("SNoBFU", "BFrUsOne")
        << serials("SNoIndIn", "IndInTB") << serials("SNoIndOut", "IndOutTB")
        << serials("SNoFGood", "FGood");

    // -- accounts and cash
    all << TableDef{"Pay",
                    {identity("PID"), intc("PNameID"), vc("Bayan", 100), dec("Amount", 10),
                     dt("Date1"), bit("Debit"), bit("Printed"), bare(intc("BayanSpecial")),
                     since(2, notNull(smallint("UID"), "0"))},
                    {},
                    {index("Pay", {"Date1"}), index("Pay", {"PNameID"})}};
    all << TableDef{"Credit",
                    {identity("CID"), intc("CNameID"), vc("Bayan", 100), dec("Amount", 10),
                     dt("Date1"), bit("Debit"), bit("Printed"),
                     since(2, notNull(smallint("UID"), "0"))},
                    {},
                    {index("Credit", {"Date1"}), index("Credit", {"CNameID"})}};
    all << TableDef{"OldDept",
                    {identity("ID"), intc("No1"), intc("PersonID"), vc("About", 100),
                     dec("Amount", 10), dt("Date1")},
                    {},
                    {index("OldDept", {"PersonID"})}};
    all << TableDef{"Cheque",
                    {identity("ChqID"), intc("BankID"), intc("ComID"), intc("ChkNo"), dt("ChkDate"),
                     flt("Amount"), bit("AccOnly")}};

    // -- employees and partners
    all << TableDef{
        "Emps",
        {identity("EmpID"), intc("AccID"), bit("Resigned"), dt("ResignDate"), vc("Position", 20)}};
    {
        TableDef t{"SalaryAuto", {identity("ID"), intc("EmpID")}};
        // Twelve month columns named "1" to "12". Names made only of digits must be quoted in
        // every SQL statement.
        for (int m = 1; m <= 12; ++m)
            t.columns << dec(QString::number(m), 10);
        all << t;
    }
    all << TableDef{"SalaryExtra",
                    {identity("ID"), intc("EmpID"), tinyint("Month1"), dec("Amount", 20),
                     dt("Date1"), vc("About", 50)}};
    all << scratch(
        TableDef{"SalaryAll",
                 {intc("EmpID"), tinyint("Month1"), flt("Amount"), dt("Date1"), vc("About", 50)}});
    {
        TableDef t{"SalaryAllM", {intc("EmpID")}};
        for (int m = 1; m <= 12; ++m)
            t.columns << flt(QString::number(m));
        all << scratch(t);
    }
    all << TableDef{"Partners", {identity("ID"), intc("AccID"), flt("Share"), vc("Note", 100)}};
    all << TableDef{"Profit",
                    {identity("ProfitID"), intc("PartnerID"), dec("Amount", 20), vc("About", 100),
                     dt("Date1")}};

    // -- side modules
    all << TableDef{"Diary", {identity("ID"), dt("NDate"), vc("Note", 100)}};
    {
        TableDef t{"Claim",
                   {identity("ToUs1ID"), bare(intc("ItemId")), bare(intc("CustomerID")),
                    bare(intc("SupplierID")), bare(intc("FUs1ID")), vc("SNo", 50), dt("ToUs1Date"),
                    dt("FUs1Date"), dt("ToUs2Date"), dt("FUs2Date"), bare(real("ToUs2Amount")),
                    bare(real("ToUs2Amount2")), bare(real("FUs2Amount")), vc("ToUs1Memo", 1000),
                    vc("ToUs2Memo", 1000)}};
        t.foreignKeys << fk("FK_Claim_ItemId", "ItemId", "CodeTb", "ItemID", 2)
                      << fk("FK_Claim_CustomerID", "CustomerID", "Address", "ID", 2)
                      << fk("FK_Claim_SupplierID", "SupplierID", "Address", "ID", 2);
        all << since(2, t);
    }
    {
        // bare() made TruckNo nullable with no default. It is then made not null by hand and named
        // the primary key, because it is not an identity column.
        TableDef t{"Trucks", {bare(intc("TruckNo"))}};
        t.columns[0].nullable = false;
        t.primaryKey = "TruckNo";
        all << since(2, t);
    }
    all << TableDef{
        "Weeks", {identity("WeekID"), dt("Date1"), since(2, notNull(real("GalonPrice"), "10.68"))}};
    {
        // At version 1, Dhs, KM and Galons read as nullable Float. From version 2 on they are Int,
        // not null, default 0, which the upgrade reaches by rounding the old values.
        TableDef t{"WeekCase",
                   {identity("WCaseNo"), intc("WeekID"), intc("TruckNo"), vc("DriverName", 100),
                    // the vehicle sheet's figures were nullable floats
                    was(notNull(intc("Dhs"), "0"), 2, ColType::Float),
                    was(notNull(intc("KM"), "0"), 2, ColType::Float),
                    was(notNull(intc("Galons"), "0"), 2, ColType::Float)}};
        t.foreignKeys << fk("FK_WeekCase_WeeksWeekID", "WeekID", "Weeks", "WeekID", 2);
        t.indexes << index("WeekCase", {"WeekID"});
        all << t;
    }
    all << since(
        2,
        scratch(TableDef{"Drivers",
                         {bare(vc("DriverName", 100)), bare(intc("Gln0")), bare(intc("Gln1")),
                          bare(intc("Gln")), bare(intc("Km0")), bare(intc("km1")), bare(intc("km")),
                          bare(intc("Dhs")), bare(real("rate"))}}));
    all << TableDef{"LogFile", {vc("ver", 10), vc("details", 20)}};

    // -- the free report statements kept by the user
    all << since(
        3,
        TableDef{"SqlReports", {identity("ID"), vc("Name", 50), vc("SqlText", 0), dt("Created")}});

    // -- scratch tables: connection-local, rebuilt by the operation that uses them
    // The cash rows' index by account is built by the statements fill once
    // the rows are in (kept during the inserts it would slow every fill).
    all << scratch(TableDef{"TempCash",
                            {identity("ID"), intc("AccID"), vc("VNo", 10), vc("VKind", 20),
                             dt("VDate"), flt("Debit"), flt("Credit"), vc("About", 100)}});
    all << scratch(TableDef{"TempMonths",
                            {smallint("Month_"), flt("Pur"), flt("Sal"), flt("Goods"), flt("Pay"),
                             flt("Crd"), flt("salary"), flt("Net")}});
    all << scratch(TableDef{"tempStore1",
                            {identity("ID"), intc("ItemId"), flt("Quantity"), flt("RateStr"),
                             dt("Date1"), bit("IsService")}});
    all << scratch(TableDef{
        "Store",
        {identity("CNO"), intc("ItemId"), flt("Quantity"), dec("RateStr", 10), dt("Date1")}});
    all << scratch(
        TableDef{"TempCosts", {bare(intc("ItemID")), bare(real("RateStr")), dt("Date1")}});
    all << scratch(TableDef{"Costs", {bare(intc("ItemID")), bare(real("Cost")), dt("Date1")}});
    all << since(2,
                 scratch(TableDef{"TempClipboard",
                                  {bare(intc("ItemID")), bare(real("Quantity")),
                                   bare(real("Rate1")), vc("Note", 25)}}));
    all << since(
        2, scratch(TableDef{"tempSno", {vc("itemCode", 20), vc("SNo", 50), bare(intc("sCount"))}}));
    all << since(2, scratch(TableDef{"TempBarcode", {col("Grph", ColType::Blob)}}));

    // -- the schema version of this database
    {
        // Version 2 brought this table, so tablesAt(1) leaves it out and a base database records
        // no version; storedVersion() then derives 1 from CodeTb.
        all << since(2, TableDef{"SchemaVersion", {notNull(intc("Version"), "0")}});
    }
    return all;
}

} // namespace

// Matches names without regard to case and returns nullptr when none matches. The pointer refers
// into columns and stays valid only while this TableDef lives.
const ColumnDef *TableDef::column(const QString &n) const
{
    for (const auto &c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList TableDef::columnNames() const
{
    QStringList names;
    for (const auto &c : columns)
        names << c.name;
    return names;
}

namespace Schema {

// Built on first call and kept for the process, so the pointers that table() and
// TableDef::column() return into it stay valid. The static's initialisation runs only once, even
// with concurrent first calls.
const QList<TableDef> &tables()
{
    static const QList<TableDef> all = build();
    return all;
}

// Case-insensitive lookup over the defined tables, scratch ones included; nullptr for any other
// name.
const TableDef *table(const QString &name)
{
    for (const auto &t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QList<TableDef> permanentTables()
{
    QList<TableDef> out;
    for (const auto &t : tables())
        if (!t.scratch)
            out << t;
    return out;
}

QList<TableDef> scratchTables()
{
    QList<TableDef> out;
    for (const auto &t : tables())
        if (t.scratch)
            out << t;
    return out;
}

// Works on copies, so the static list stays whole. It skips tables and columns added after
// version, swaps each changed column to its earlier shape, and drops keys and indexes of later
// versions. For version 1 this leaves no foreign keys and no indexes, since every key and index
// defined here is version 2 or later.
QList<TableDef> tablesAt(int version)
{
    QList<TableDef> out;
    for (auto t : permanentTables()) {
        if (t.since > version)
            continue;
        QList<ColumnDef> cols;
        for (auto c : t.columns) {
            if (c.since > version)
                continue;
            // The earliest shape that was still in use at that version.
            for (const ColumnShape &shape : c.earlier) {
                // For WeekCase.Dhs, which has one shape with until 2: tablesAt(1) takes Float,
                // nullable, no default, while tablesAt(2) finds no shape above 2 and keeps Int,
                // not null, default 0.
                if (shape.until > version) {
                    c.type = shape.type;
                    c.size = shape.size;
                    c.nullable = shape.nullable;
                    c.defaultSql = shape.defaultSql;
                    break;
                }
            }
            // Cleared so that the returned definition describes that version alone.
            c.earlier.clear();
            cols << c;
        }
        t.columns = cols;
        QList<ForeignKeyDef> keys;
        for (const auto &k : t.foreignKeys)
            if (k.since <= version)
                keys << k;
        t.foreignKeys = keys;
        QList<IndexDef> indexes;
        for (const auto &i : t.indexes)
            if (i.since <= version)
                indexes << i;
        t.indexes = indexes;
        out << t;
    }
    return out;
}

QList<TableDef> baseTables()
{
    return tablesAt(kBaseVersion);
}

// Takes the highest since of any table, column, key or index, and the highest until of any earlier
// shape, scratch tables included. With SqlReports at version 3 it returns 3.
int definedVersion()
{
    int version = kBaseVersion;
    for (const auto &t : tables()) {
        version = std::max(version, t.since);
        for (const auto &c : t.columns) {
            version = std::max(version, c.since);
            for (const auto &shape : c.earlier)
                version = std::max(version, shape.until);
        }
        for (const auto &k : t.foreignKeys)
            version = std::max(version, k.since);
        for (const auto &i : t.indexes)
            version = std::max(version, i.since);
    }
    return version;
}

int currentVersion()
{
    // Cached on first call. A version that has only upgrade steps, with no object marked by it,
    // still counts through lastStepVersion().
    static const int version = std::max(definedVersion(), SchemaUpgrade::lastStepVersion());
    return version;
}

} // namespace Schema
