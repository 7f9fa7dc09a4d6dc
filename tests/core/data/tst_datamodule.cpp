// The data module: statements report failure, transactions roll back,
// dates and numbers reach the database as values.

#include "TestDb.h"

#include <QLocale>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

// initTestCase_data adds one global row per engine, so every slot below runs once per engine;
// QARVEL_FETCH_ENGINE takes that row's engine.
class TestDataModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void failuresAreReported();
    void userTextIsNeverSql();
    void guardRollsBackUnlessCommitted();
    void nestedGuardUndoesOnlyItsPart();
    void datesRoundTrip_data();
    void datesRoundTrip();
    void storedDateForms_data();
    void storedDateForms();
    void numbersIgnoreTheLocale();
    void gaugeSignals();
};

void TestDataModule::failuresAreReported()
{
    QARVEL_FETCH_ENGINE(engine);
    // Each test builds its own ScratchYear and checks ok() before using data(). The checks rely on
    // its seed rows, such as Address row 2.
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // A failing statement returns false and leaves an error text. The next successful one must
    // clear it, so lastErrorText always describes the latest statement.
    QVERIFY(!d.DoSqlNEW(R"(SELECT * FROM "NoSuchTable")"));
    QVERIFY(!d.lastErrorText().isEmpty());
    QVERIFY(d.DoSqlNEW(R"(SELECT "AName" FROM "Address" WHERE "ID"=?)", {2}));
    QVERIFY(d.lastErrorText().isEmpty());
    QVERIFY(d.sql1().next());
    QCOMPARE(d.sql1().value(0).toString(), QStringLiteral("Beginning Inventory Cost"));
    // Table names match regardless of case. The column check takes "Delevered" as the Sales table
    // has it, and the correct spelling must not be found.
    QVERIFY(d.TableExists("CodeTb"));
    QVERIFY(d.TableExists("codetb"));
    QVERIFY(!d.TableExists("CodeTbX"));
    QVERIFY(d.ColumnExists("Sales", "Delevered"));
    QVERIFY(!d.ColumnExists("Sales", "Delivered"));

    // After CloseDB, statements must fail and set an error text.
    d.CloseDB();
    QVERIFY(!d.isOpen());
    QVERIFY(!d.DoSqlNEW(R"(SELECT 1)"));
    QVERIFY(!d.lastErrorText().isEmpty());
}

void TestDataModule::userTextIsNeverSql()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // Bound as a parameter, the quoted text is compared literally: it matches no row instead of
    // every row, and the insert stores its exact characters.
    const QString hostile = QStringLiteral("x' or '1'='1");
    QVERIFY(d.DoSqlNEW(R"(SELECT count(*) FROM "Address" WHERE "AName"=?)", {hostile}));
    QVERIFY(d.sql1().next());
    QCOMPARE(d.sql1().value(0).toInt(), 0);
    QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Address"("AName") VALUES(?))", {hostile}));
    // The test expects the insert above to be the row with ID 4.
    QCOMPARE(d.scalar(R"(SELECT "AName" FROM "Address" WHERE "ID"=4)").toString(), hostile);
}

void TestDataModule::guardRollsBackUnlessCommitted()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    {
        // This guard leaves its scope without commit(), so its destructor rolls the insert back
        // and no row remains.
        TTransaction tx(d);
        QVERIFY(tx.isActive());
        QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Diary"("Note") VALUES('lost'))"));
    }
    QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Diary")").toInt(), 0);
    {
        TTransaction tx(d);
        QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Diary"("Note") VALUES('kept'))"));
        QVERIFY(tx.commit());
    }
    // After commit and destruction the depth is back to 0, so no transaction stays open on the
    // connection.
    QCOMPARE(d.transactionDepth(), 0);
    QCOMPARE(d.scalar(R"(SELECT "Note" FROM "Diary")").toString(), QStringLiteral("kept"));
    // Another workstation sees only committed work.
    TDataFormSQL other;
    // A second connection from the same params counts the row, which shows the commit reached the
    // database itself.
    QVERIFY(other.OpenDB(year.params()));
    QCOMPARE(other.scalar(R"(SELECT count(*) FROM "Diary")").toInt(), 1);
}

void TestDataModule::nestedGuardUndoesOnlyItsPart()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    {
        TTransaction outer(d);
        QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Diary"("Note") VALUES('outer'))"));
        {
            TTransaction inner(d);
            QVERIFY(inner.isActive());
            // Both guards are alive here, so the depth is 2.
            QCOMPARE(d.transactionDepth(), 2);
            QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Diary"("Note") VALUES('inner'))"));
            // a failing statement inside: the inner part is undone
            QVERIFY(!d.DoSqlNEW(R"(INSERT INTO "NoSuch" VALUES(1))"));
        }
        // The inner guard ended without commit, yet the outer transaction still accepts statements
        // and commits. Only 'inner' is lost, leaving "outer", "after".
        QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Diary"("Note") VALUES('after'))"));
        QVERIFY(outer.commit());
    }
    QSqlQuery q = d.exec(R"(SELECT "Note" FROM "Diary" ORDER BY "ID")");
    QStringList notes;
    while (q.next())
        notes << q.value(0).toString();
    QCOMPARE(notes, QStringList({"outer", "after"}));
}

void TestDataModule::datesRoundTrip_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QDateTime>("expected");
    // Display text is day/month/year: "10/12/2026" is 10 December, and "1/2/2026" is 1 February at
    // midnight. An impossible day or plain words give an invalid QDateTime.
    QTest::newRow("date") << "10/12/2026" << QDateTime(QDate(2026, 12, 10), QTime(0, 0));
    QTest::newRow("date and time")
        << "01/02/2026 13:45:07" << QDateTime(QDate(2026, 2, 1), QTime(13, 45, 7));
    QTest::newRow("short") << "1/2/2026" << QDateTime(QDate(2026, 2, 1), QTime(0, 0));
    QTest::newRow("no date") << "31/02/2026" << QDateTime();
    QTest::newRow("text") << "tomorrow" << QDateTime();
}

void TestDataModule::datesRoundTrip()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, display);
    QFETCH(QDateTime, expected);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    // The insert must succeed even for invalid display text, and reading back must then give an
    // invalid QDateTime.
    QVERIFY2(d.DoSqlNEW(R"(INSERT INTO "Diary"("NDate","Note") VALUES(?,?))",
                        {d.ToSqlDate(display), "n"}),
             qPrintable(d.lastErrorText()));
    const QVariant stored = d.scalar(R"(SELECT "NDate" FROM "Diary")");
    QCOMPARE(d.toDateTime(stored), expected);
    if (expected.isValid()) {
        // range comparisons work on the stored form
        QCOMPARE(d.scalar(R"(SELECT count(*) FROM "Diary" WHERE "NDate" >= ? AND "NDate" < ?)",
                          {d.ToSqlDate(expected.date()), d.ToSqlDate(expected.date().addDays(1))})
                     .toInt(),
                 1);
    }
}

void TestDataModule::storedDateForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("expected");
    const QDate day(2026, 2, 1);
    QTest::newRow("as stored") << "2026-02-01 13:45:07" << QDateTime(day, QTime(13, 45, 7));
    QTest::newRow("with T") << "2026-02-01T13:45:07" << QDateTime(day, QTime(13, 45, 7));
    QTest::newRow("milliseconds") << "2026-02-01 13:45:07.250"
                                  << QDateTime(day, QTime(13, 45, 7, 250));
    QTest::newRow("padded") << " 2026-02-01 13:45:07  " << QDateTime(day, QTime(13, 45, 7));
    QTest::newRow("minutes only") << "2026-02-01 13:45" << QDateTime(day, QTime(13, 45));
    QTest::newRow("day only") << "2026-02-01" << QDateTime(day, QTime(0, 0));
    QTest::newRow("leap day") << "2024-02-29 23:59:59"
                              << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59));
    QTest::newRow("no such day") << "2026-02-30 10:00:00" << QDateTime();
    QTest::newRow("no such hour") << "2026-02-01 24:00:00" << QDateTime();
    QTest::newRow("letter in the month") << "2026-0a-01 10:00:00" << QDateTime();
    QTest::newRow("other separators") << "2026/02/01 10:00:00" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void TestDataModule::storedDateForms()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, expected);
    // The static converter needs no database. It accepts year-month-day with a space or 'T',
    // optional seconds and milliseconds, and blanks around the text. It rejects impossible days or
    // hours, letters, slashes and empty text.
    const QDateTime read = SqlDialect::toDateTime(stored);
    // Rejected forms are checked only for invalidity; the exact value is compared only when one is
    // expected.
    QCOMPARE(read.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(read, expected);
}

void TestDataModule::numbersIgnoreTheLocale()
{
    QARVEL_FETCH_ENGINE(engine);
    const QLocale saved;
    // German formats numbers with a decimal comma; the bound doubles must still reach the database
    // as plain numbers, and the old default is put back at the end.
    QLocale::setDefault(QLocale(QLocale::German));
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    QVERIFY(
        d.DoSqlNEW(R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") VALUES(?,?,?,?))",
                   {1, 1, 1.125, 2.5}));
    QCOMPARE(d.scalar(R"(SELECT "Quantity" FROM "SaleOne")").toDouble(), 1.125);
    // Amount1 is not in the insert, so it is filled in by the database. 1.125 × 2.5 = 2.8125, and
    // the expected 2.813 is that value at three decimals.
    QCOMPARE(d.scalar(R"(SELECT "Amount1" FROM "SaleOne")").toDouble(), 2.813);
    QLocale::setDefault(saved);
}

void TestDataModule::gaugeSignals()
{
    // No database is opened: each IncGauge emits one gaugeStep carrying its text as the first
    // argument, and hideGauge emits gaugeHidden once.
    TDataFormSQL d;
    QSignalSpy steps(&d, &TDataFormSQL::gaugeStep);
    QSignalSpy hidden(&d, &TDataFormSQL::gaugeHidden);
    d.IncGauge("Wait");
    d.IncGauge("Wait");
    d.hideGauge();
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.at(0).at(0).toString(), QStringLiteral("Wait"));
    QCOMPARE(hidden.count(), 1);
}

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"
