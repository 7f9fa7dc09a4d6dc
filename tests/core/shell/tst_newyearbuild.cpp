// The new-year build on generated data: what year N carries over from year
// Y, what it empties and keeps; builds stopped at every step leave nothing;
// an existing year is refused; renaming a database; the admin command.

#include "AdminRun.h"
#include "SmallShop.h"
#include "TestDb.h"

#include "core/accounts/CashBook.h"
#include "core/accounts/Money.h"
#include "core/data/Backup.h"
#include "core/data/OptionsStore.h"
#include "core/data/YearDatabases.h"
#include "core/items/SerialNumbers.h"
#include "core/items/StoreChk.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/Options.h"

#include <QCryptographicHash>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The scratch year the tests generate; each build makes year kYear + 1 from it.
constexpr int kYear = 2026;

bool generate(TDataFormSQL &data)
{
    return SmallShop::generate(data, 40, 15, 400, 40, 11);
}

QString prefixOf(const ConnectionParams &p)
{
    QString prefix;
    // Only the company prefix is kept; the year output is discarded by passing nullptr.
    YearDatabases::parseName(p.database, &prefix, nullptr);
    return prefix;
}

// Same server and credentials as y, with the database renamed to the given year of y's company.
ConnectionParams yearParams(const ConnectionParams &y, int year)
{
    ConnectionParams p = y;
    p.database = YearDatabases::databaseName(prefixOf(y), year);
    return p;
}

// The temporary database name that a build of this year writes to before it becomes a year.
ConnectionParams buildingParams(const ConnectionParams &y, int year)
{
    ConnectionParams p = y;
    p.database = NewYearBuild::buildingName(prefixOf(y), year);
    return p;
}

qint64 count(TDataFormSQL &data, const QString &table)
{
    // The table name is quoted, so mixed-case names such as "CodeTb" are kept as written.
    return data.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toLongLong();
}

// A table's rows in a fixed order, as one digest.
QByteArray digest(TDataFormSQL &data, const QString &table)
{
    // ORDER BY 1 sorts on the first column, so two tables with equal rows give equal digests
    // whatever their storage order.
    QSqlQuery q = data.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 rows = 0;
    while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            hash.addData(q.value(i).toString().toUtf8() + '|');
        hash.addData("\n");
        ++rows;
    }
    // The row count leads the digest, for example "3:" followed by the hex hash, so a failed
    // comparison shows at once whether the number of rows differs.
    return QByteArray::number(rows) + ':' + hash.result().toHex();
}

// The balances list of a year at an instant, as the statements page computes it.
std::vector<BalanceRow> balancesAt(TDataFormSQL &data, int year, const QDateTime &now, int decimals)
{
    CashBook book(data);
    // A failed fill only logs a warning; the balances are still read, and ok is reused as their
    // out parameter.
    bool ok = book.fillStatements(false, year, now);
    if (!ok)
        qWarning("fill: %s", qPrintable(book.lastError()));
    return book.balances(BalanceSide::All, true, QString(), decimals, &ok);
}

// Removes the year databases a test made, whatever it left.
struct DropAfter
{
    QList<ConnectionParams> params;
    // The destructor drops each listed database even when a failing QVERIFY returns early from the
    // test.
    ~DropAfter()
    {
        for (const ConnectionParams &p : std::as_const(params))
            YearDatabases::drop(p);
    }
};

} // namespace

// Declaring Step as a metatype lets it serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(NewYearBuild::Step)

class TestNewYearBuild : public QObject
{
    Q_OBJECT
private slots:
    // Every test runs once for each engine that TestDb::addEngines registers.
    void initTestCase_data() { TestDb::addEngines(); }
    // Options are reset before every test so that none inherits another's settings.
    void init() { Options::instance().resetToDefaults(); }

    void newYearCarriesTheClosingFigures();
    void stoppedBuildLeavesNoYear_data();
    void stoppedBuildLeavesNoYear();
    void existingYearIsRefused();
    void openingCashNoWindowWouldTakeIsRefused();
    void leftoverOfACutOffBuildIsNoYearAndIsReplaced();
    void renameMovesTheDatabase();
    void adminCommand();
};

void TestNewYearBuild::newYearCarriesTheClosingFigures()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    QVERIFY(generate(y.data()));
    TDataFormSQL &old = y.data();
    // Both the finished year and the temporary build name are dropped, whatever the test leaves
    // behind.
    DropAfter cleanup{{yearParams(y.params(), kYear + 1), buildingParams(y.params(), kYear + 1)}};

    // What year Y closes with, computed on its own.
    const int decimals = Money::decimalsFor(
        OptionsStore(old).load(QStringLiteral("money.Parts"), QStringLiteral("2")).toInt());
    // Balances are taken at the last millisecond of the year, so every movement of year Y counts.
    const std::vector<BalanceRow> closing =
        balancesAt(old, kYear, QDateTime(QDate(kYear, 12, 31), QTime(23, 59, 59, 999)), decimals);
    QVERIFY(closing.size() > 3);
    bool anyDebit = false, anyCredit = false;
    for (const BalanceRow &b : closing) {
        anyDebit = anyDebit || b.debit > 0;
        anyCredit = anyCredit || b.credit > 0;
    }
    // Both sides must appear so that carrying debit and credit balances, with their different
    // signs, is checked.
    QVERIFY(anyDebit && anyCredit);

    double opening = 0;
    QVERIFY(Money::parseTyped(OptionsStore(old).load(QString::fromLatin1(OptKey::FirstCash)),
                              &opening));
    const CashBook::Statement cashSql =
        CashBook::findCashStatement(old.engine(), QDate(kYear, 6, 1));
    QSqlQuery cashQuery = old.exec(cashSql.sql, cashSql.values);
    QVERIFY(cashQuery.next());
    // Closing cash is the year's cash statement result plus the stored opening cash, rounded to
    // the money decimals.
    const double closingCash = Money::round(cashQuery.value(0).toDouble() + opening, decimals);
    cashQuery.finish();
    // The closing cash must differ from the opening cash, or carrying it over could not be told
    // apart from copying the option unchanged.
    QVERIFY(closingCash != opening);

    StoreChk stock(old);
    // The stock is recalculated first, so the Store table holds the closing quantities being
    // compared.
    QVERIFY(stock.recalc());
    QMap<int, QPair<double, double>> closingStock; // item -> quantity, rate
    QSqlQuery s = old.exec(QStringLiteral(
        "SELECT s.\"ItemId\", s.\"Quantity\", s.\"RateStr\", c.\"IsService\" FROM \"Store\" s "
        "JOIN \"CodeTb\" c ON c.\"ItemID\" = s.\"ItemId\""));
    while (s.next()) {
        // Service items are left out here, just as the opening stock must leave them out.
        if (!s.value(3).toBool())
            closingStock.insert(s.value(0).toInt(), {s.value(1).toDouble(), s.value(2).toDouble()});
    }
    s.finish();
    QVERIFY(closingStock.size() > 5);
    const qint64 services = old.scalar(QStringLiteral("SELECT count(*) FROM \"CodeTb\" WHERE "
                                                      "\"IsService\" IS TRUE"))
                                .toLongLong();
    // At least one service must exist, or excluding services from the opening stock would go
    // unchecked.
    QVERIFY(services > 0);

    // The tables that must reach the new year row for row unchanged; their digests are taken
    // before the build.
    const QStringList kept{QStringLiteral("Address"),  QStringLiteral("CodeTb"),
                           QStringLiteral("ItemKind"), QStringLiteral("Users"),
                           QStringLiteral("Emps"),     QStringLiteral("SalaryAuto"),
                           QStringLiteral("Cheque"),   QStringLiteral("Bank")};
    QMap<QString, QByteArray> keptBefore;
    for (const QString &t : kept)
        keptBefore.insert(t, digest(old, t));
    QVERIFY(count(old, QStringLiteral("Sales")) > 0);
    QVERIFY(count(old, QStringLiteral("Pay")) > 0);
    const QByteArray yearBefore = digest(old, QStringLiteral("Sales"));

    QList<NewYearBuild::Step> steps;
    NewYearBuild build(old);
    // The hook records each step and returns true so the build continues; exactly kSteps calls are
    // expected.
    build.setStepHook([&steps](NewYearBuild::Step st) {
        steps << st;
        return true;
    });
    const NewYearBuild::Result r = build.run();
    QVERIFY2(r.ok, qPrintable(NewYearBuild::summary(r).join(u'\n')));
    QCOMPARE(steps.size(), NewYearBuild::kSteps);
    QCOMPARE(r.fromYear, kYear);
    QCOMPARE(r.year, kYear + 1);
    // The build's reported counts must match the figures computed independently from year Y above.
    QCOMPARE(r.accountsCarried, int(closing.size()));
    QCOMPARE(r.itemsCarried, int(closingStock.size()));
    QCOMPARE(r.openingCash, closingCash);
    // Year Y is still open and unchanged.
    QVERIFY(old.isOpen());
    QCOMPARE(digest(old, QStringLiteral("Sales")), yearBefore);

    // After a successful build no database remains under the temporary name.
    QVERIFY(!YearDatabases::exists(buildingParams(y.params(), kYear + 1)));
    TDataFormSQL next;
    QVERIFY2(next.OpenDB(yearParams(y.params(), kYear + 1)), qPrintable(next.lastErrorText()));

    // No documents, no vouchers, no partners.
    for (const QString &t : NewYearBuild::movementTables())
        QVERIFY2(count(next, t) == 0, qPrintable(t));
    // The emptied tables are reported in the same order as movementTables() lists them.
    QCOMPARE(r.tablesEmptied, NewYearBuild::movementTables());

    // Opening balances from 21 in the list's order, equal to Y's closing balances.
    QSqlQuery ob = next.exec(QStringLiteral(
        "SELECT \"No1\", \"PersonID\", \"Amount\", \"About\", \"Date1\" FROM \"OldDept\" ORDER BY "
        "\"No1\""));
    int i = 0;
    while (ob.next()) {
        QVERIFY(i < int(closing.size()));
        const BalanceRow &b = closing[size_t(i)];
        // Opening rows are numbered from 21 in the order of the balance list, so the kth balance
        // gets No1 = 21 + k.
        QCOMPARE(ob.value(0).toInt(), 21 + i);
        QCOMPARE(ob.value(1).toInt(), b.accountId);
        // A credit is stored as a positive amount and a debit as a negative one: a debit of 150
        // becomes -150. Comparing formatted values ignores floating-point noise below the money
        // decimals.
        QCOMPARE(Money::format(ob.value(2).toDouble(), decimals),
                 Money::format(b.credit > 0 ? b.credit : -b.debit, decimals));
        QCOMPARE(ob.value(3).toString().trimmed(), QStringLiteral("Old Debit"));
        // Every opening row is dated 1 January of the new year.
        QCOMPARE(next.toDateTime(ob.value(4)).date(), QDate(kYear + 1, 1, 1));
        ++i;
    }
    QCOMPARE(i, int(closing.size()));
    // Read back through the statements of N on its first day, before any
    // salary falls due, the accounts stand as Y closed them.
    const std::vector<BalanceRow> reopened =
        balancesAt(next, kYear + 1, QDateTime(QDate(kYear + 1, 1, 1), QTime(0, 0)), decimals);
    QCOMPARE(reopened.size(), closing.size());
    for (size_t k = 0; k < closing.size(); ++k) {
        QCOMPARE(reopened[k].accountId, closing[k].accountId);
        QCOMPARE(Money::format(reopened[k].debit, decimals),
                 Money::format(closing[k].debit, decimals));
        QCOMPARE(Money::format(reopened[k].credit, decimals),
                 Money::format(closing[k].credit, decimals));
    }

    // Opening stock: the closing stock without services.
    QMap<int, QPair<double, double>> openingStock;
    QSqlQuery fg =
        next.exec(QStringLiteral("SELECT \"ItemId\", \"Quantity\", \"Rate\" FROM \"FGood\""));
    while (fg.next())
        openingStock.insert(fg.value(0).toInt(), {fg.value(1).toDouble(), fg.value(2).toDouble()});
    // The opening stock must hold exactly the non-service closing items with the same quantity and
    // rate, nothing more.
    QCOMPARE(openingStock, closingStock);
    // The serial numbers in stock go with it, one row per unit.
    qint64 inStock = 0;
    for (const QList<InStockSerial> &serials : SerialNumbers(old).inStockAll())
        for (const InStockSerial &serial : serials)
            inStock += serial.count;
    QCOMPARE(count(next, QStringLiteral("SNoFGood")), inStock);
    QCOMPARE(r.serialsCarried, int(inStock));

    // The options of N: the opening cash and the opening stock total.
    OptionsStore store(next);
    QCOMPARE(store.load(QString::fromLatin1(OptKey::FirstCash)),
             Money::format(closingCash, decimals));
    double stockTotal = 0;
    for (auto it = closingStock.cbegin(); it != closingStock.cend(); ++it)
        stockTotal += it->first * it->second;
    QCOMPARE(store.load(QString::fromLatin1(OptKey::OFGood)), Money::format(stockTotal, decimals));
    QCOMPARE(Money::format(r.stockTotal, decimals), Money::format(stockTotal, decimals));

    for (const QString &t : kept)
        QVERIFY2(digest(next, t) == keptBefore.value(t), qPrintable(t));

    // The year list shows N now.
    bool listed = false;
    const QList<int> years = YearDatabases::years(YearDatabases::listDatabases(y.params(), &listed),
                                                  prefixOf(y.params()));
    // The new year is listed right after kYear, which shows the rename out of the temporary name
    // took place.
    QCOMPARE(years, (QList<int>{kYear, kYear + 1}));

    // The summary names the figures.
    const QString text = NewYearBuild::summary(r).join(u'\n');
    // The summary must show the closing cash in display form and the number of accounts carried.
    QVERIFY2(text.contains(Money::display(closingCash, decimals)), qPrintable(text));
    QVERIFY2(text.contains(QString::number(r.accountsCarried)), qPrintable(text));
}

void TestNewYearBuild::stoppedBuildLeavesNoYear_data()
{
    QTest::addColumn<NewYearBuild::Step>("stopAt");
    // Each step in turn is made to stop the build, so every point of interruption is checked.
    QTest::newRow("closing figures") << NewYearBuild::Step::ClosingFigures;
    QTest::newRow("copy") << NewYearBuild::Step::Copy;
    QTest::newRow("opening balances") << NewYearBuild::Step::OpeningBalances;
    QTest::newRow("opening stock") << NewYearBuild::Step::OpeningStock;
    QTest::newRow("movements") << NewYearBuild::Step::Movements;
    QTest::newRow("commit") << NewYearBuild::Step::Commit;
    QTest::newRow("rename") << NewYearBuild::Step::Rename;
}

void TestNewYearBuild::stoppedBuildLeavesNoYear()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(NewYearBuild::Step, stopAt);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    QVERIFY(generate(y.data()));
    DropAfter cleanup{{yearParams(y.params(), kYear + 1), buildingParams(y.params(), kYear + 1)}};
    const QByteArray pay = digest(y.data(), QStringLiteral("Pay"));
    const QByteArray oldDept = digest(y.data(), QStringLiteral("OldDept"));

    NewYearBuild build(y.data());
    // The hook returns false only at stopAt, which halts the build at that step.
    build.setStepHook([stopAt](NewYearBuild::Step st) { return st != stopAt; });
    const NewYearBuild::Result r = build.run();
    QVERIFY(!r.ok);
    QCOMPARE(r.failedStep, stopAt);
    // The failure summary names the step at which the build stopped.
    QVERIFY(NewYearBuild::summary(r).join(u'\n').contains(NewYearBuild::stepName(stopAt)));

    QVERIFY(!YearDatabases::exists(yearParams(y.params(), kYear + 1)));
    QVERIFY(!YearDatabases::exists(buildingParams(y.params(), kYear + 1)));
    // On SQLite nothing in the data directory may carry the new year's number, so no file of
    // either database is left behind.
    if (engine == DbEngine::SQLite) {
        for (const QString &f : QDir(y.dataDir()).entryList(QDir::Files))
            QVERIFY2(!f.contains(QString::number(kYear + 1)), qPrintable(f));
    }
    QVERIFY(y.data().isOpen());
    // Year Y stays open and its Pay and OldDept rows are unchanged by the stopped build.
    QCOMPARE(digest(y.data(), QStringLiteral("Pay")), pay);
    QCOMPARE(digest(y.data(), QStringLiteral("OldDept")), oldDept);

    // A build afterwards goes through.
    NewYearBuild again(y.data());
    const NewYearBuild::Result second = again.run();
    QVERIFY2(second.ok, qPrintable(NewYearBuild::summary(second).join(u'\n')));
}

void TestNewYearBuild::existingYearIsRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    QVERIFY(generate(y.data()));
    const ConnectionParams n = yearParams(y.params(), kYear + 1);
    DropAfter cleanup{{n, buildingParams(y.params(), kYear + 1)}};
    QString error;
    // The target year already exists, so the build must refuse and name that database in its
    // error.
    QVERIFY2(YearDatabases::create(n, &error), qPrintable(error));

    const NewYearBuild::Result r = NewYearBuild(y.data()).run();
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(n.database), qPrintable(r.error));
    QVERIFY(!YearDatabases::exists(buildingParams(y.params(), kYear + 1)));
    // The existing year is untouched: still the empty template.
    TDataFormSQL existing;
    QVERIFY(existing.OpenDB(n));
    // The existing year still holds only the template's 3 Address rows and no opening balances.
    QCOMPARE(count(existing, QStringLiteral("Address")), 3);
    QCOMPARE(count(existing, QStringLiteral("OldDept")), 0);
}

// An opening cash stored as no window would take it is not carried into
// the next year; the build says which value and where to mend it.
void TestNewYearBuild::openingCashNoWindowWouldTakeIsRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    QVERIFY(generate(y.data()));
    DropAfter cleanup{{yearParams(y.params(), kYear + 1), buildingParams(y.params(), kYear + 1)}};
    // The opening cash is stored as the text "1e308"; the build must quote that text in its error
    // and create no year.
    QVERIFY(OptionsStore(y.data()).save(QString::fromLatin1(OptKey::FirstCash), "1e308"));

    const NewYearBuild::Result r = NewYearBuild(y.data()).run();
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QStringLiteral("\"1e308\"")), qPrintable(r.error));
    QVERIFY(!YearDatabases::exists(yearParams(y.params(), kYear + 1)));
}

void TestNewYearBuild::leftoverOfACutOffBuildIsNoYearAndIsReplaced()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    QVERIFY(generate(y.data()));
    const ConnectionParams building = buildingParams(y.params(), kYear + 1);
    DropAfter cleanup{{yearParams(y.params(), kYear + 1), building}};

    // What a power cut during a build leaves: the copy under its
    // temporary name. No year list shows it.
    const YearBackup::Result copy = YearBackup::copyTo(y.data(), building);
    QVERIFY2(copy.ok, qPrintable(copy.error));
    bool listed = false;
    QCOMPARE(YearDatabases::years(YearDatabases::listDatabases(y.params(), &listed),
                                  prefixOf(y.params())),
             QList<int>{kYear});
    // The leftover copy is not counted as a year, and listed shows that the database listing
    // itself succeeded.
    QVERIFY(listed);

    // The build must replace the leftover rather than fail on it; the new year's empty Sales table
    // shows a fresh build, not the copy.
    const NewYearBuild::Result r = NewYearBuild(y.data()).run();
    QVERIFY2(r.ok, qPrintable(NewYearBuild::summary(r).join(u'\n')));
    QVERIFY(!YearDatabases::exists(building));
    TDataFormSQL next;
    QVERIFY(next.OpenDB(yearParams(y.params(), kYear + 1)));
    QCOMPARE(count(next, QStringLiteral("Sales")), 0);
}

void TestNewYearBuild::renameMovesTheDatabase()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    // Years 2040 and 2041 keep these databases apart from kYear and kYear + 1.
    const ConnectionParams from = buildingParams(y.params(), 2040);
    const ConnectionParams to = yearParams(y.params(), 2040);
    const ConnectionParams other = yearParams(y.params(), 2041);
    DropAfter cleanup{{from, to, other}};
    QString error;
    QVERIFY2(YearDatabases::create(from, &error), qPrintable(error));
    {
        TDataFormSQL source;
        QVERIFY(source.OpenDB(from));
        QVERIFY(source.DoSqlNEW(QStringLiteral("INSERT INTO \"Diary\"(\"Note\") VALUES(?)"),
                                {QStringLiteral("kept")}));
    }

    QVERIFY2(YearDatabases::rename(from, to.database, &error), qPrintable(error));
    QVERIFY(!YearDatabases::exists(from));
    QVERIFY(YearDatabases::exists(to));
    if (engine == DbEngine::SQLite) {
        // On SQLite no write-ahead log file may remain under either name, so the move takes the
        // whole database with it.
        QVERIFY(!QFileInfo::exists(from.sqliteFile() + QStringLiteral("-wal")));
        QVERIFY(!QFileInfo::exists(to.sqliteFile() + QStringLiteral("-wal")));
    }
    {
        TDataFormSQL moved;
        QVERIFY(moved.OpenDB(to));
        QCOMPARE(moved.scalar(QStringLiteral("SELECT \"Note\" FROM \"Diary\"")).toString(),
                 QStringLiteral("kept"));
    }

    // Never onto an existing database, never from a missing one, never a
    // name that is no plain identifier.
    QVERIFY(YearDatabases::create(other, &error));
    // Renaming onto an existing database fails, names the target in the error and leaves the
    // source in place.
    QVERIFY(!YearDatabases::rename(to, other.database, &error));
    QVERIFY2(error.contains(other.database), qPrintable(error));
    QVERIFY(YearDatabases::exists(to));
    // A source that no longer exists, or a target name holding quotes and SQL, is refused and
    // leaves the existing database untouched.
    QVERIFY(!YearDatabases::rename(from, QStringLiteral("Qarvel_x"), &error));
    QVERIFY(!YearDatabases::rename(to, QStringLiteral("a\"; DROP DATABASE x; --"), &error));
    QVERIFY(YearDatabases::exists(to));
}

void TestNewYearBuild::adminCommand()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear y(engine, ScratchYear::Content::Template, kYear);
    QVERIFY2(y.ok(), qPrintable(y.error()));
    QVERIFY(generate(y.data()));
    const QString prefix = prefixOf(y.params());
    // An earlier year of the company: the build starts from the latest.
    const ConnectionParams earlier = yearParams(y.params(), kYear - 1);
    const ConnectionParams n = yearParams(y.params(), kYear + 1);
    DropAfter cleanup{{earlier, n, buildingParams(y.params(), kYear + 1)}};
    QString error;
    QVERIFY2(YearDatabases::create(earlier, &error), qPrintable(error));
    // The scratch connection is closed before the separate admin process works on the same
    // databases.
    y.data().CloseDB();
    QVERIFY(adminConnectTo(engine, y.dataDir()));

    const AdminRun run = admin({QStringLiteral("--data"), y.dataDir(), QStringLiteral("new-year"),
                                QStringLiteral("--company"), prefix});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(n.database), qPrintable(run.out));
    // The command's output names the new database and includes a line beginning "emptied" and a
    // tab.
    QVERIFY2(run.out.contains(QStringLiteral("emptied\t")), qPrintable(run.out));
    QVERIFY(YearDatabases::exists(n));
    {
        TDataFormSQL next;
        QVERIFY(next.OpenDB(n));
        QVERIFY(count(next, QStringLiteral("OldDept")) > 0);
        QCOMPARE(count(next, QStringLiteral("SaleOne")), 0);
        // Opening balances in the new year start at No1 = 21, and SaleOne has no rows.
        QCOMPARE(next.scalar(QStringLiteral("SELECT min(\"No1\") FROM \"OldDept\"")).toInt(), 21);
    }

    // A company without any year, and words that are no options, fail.
    const AdminRun none = admin({QStringLiteral("--data"), y.dataDir(), QStringLiteral("new-year"),
                                 QStringLiteral("--company"), QStringLiteral("NOSUCHCOMPANY")});
    // A company with no year fails with a non-zero status and names the company in its error.
    QVERIFY(none.status != 0);
    QVERIFY2(none.err.contains(QStringLiteral("NOSUCHCOMPANY")), qPrintable(none.err));
    // A bare year given as a word instead of an option ends with status 2, and no year kYear + 2
    // is created.
    QCOMPARE(admin({QStringLiteral("--data"), y.dataDir(), QStringLiteral("new-year"),
                    QStringLiteral("2027")})
                 .status,
             2);
    QVERIFY(!YearDatabases::exists(yearParams(y.params(), kYear + 2)));
}

QTEST_GUILESS_MAIN(TestNewYearBuild)
#include "tst_newyearbuild.moc"
