/*
 * Tests the diary of appointments against each engine that TestDb::addEngines supplies, with every
 * test opening a fresh ScratchYear and wrapping its data in a Diary. The tests cover what near()
 * keeps around a moment, how all() filters by a search text and sorts by date, and how add,
 * update, get and remove report success or give a lastError. They also check the 100-character
 * limit on notes and the parsing of day/month/year text by readDateTime. The static readDateTime
 * tests need no database, yet still run once for each engine row.
 */
#include "TestDb.h"

#include "core/side/Diary.h"

#include <QtTest>

// The appointments of the diary on both engines: the near list around a
// given moment, the search, the order and the refusals.
class TstDiary : public QObject
{
    Q_OBJECT
private slots:
    // A global data function makes QtTest run every test function once per row it adds, so each
    // check below is repeated for each engine.
    void initTestCase_data() { TestDb::addEngines(); }

    void nearBoundaries_data();
    void nearBoundaries();
    void search_data();
    void search();
    void orderAndChanges();
    void noteLength_data();
    void noteLength();
    void refusals();
    void readDateTime_data();
    void readDateTime();
};

namespace {

// Keeps the notes in the order the Diary returned them, so a QCOMPARE against a list checks both
// which appointments came back and their order.
QStringList notes(const QList<Appointment> &rows)
{
    QStringList out;
    for (const Appointment &a : rows)
        out << a.note;
    return out;
}

} // namespace

void TstDiary::nearBoundaries_data()
{
    QTest::addColumn<QDateTime>("now");
    const QTime noon(12, 0);
    QTest::newRow("midday") << QDateTime(QDate(2026, 6, 15), noon);
    // The midnight and 23:59:59 rows put the window edges on the moment itself, and new year's eve
    // makes tomorrow fall in 2027.
    QTest::newRow("first second of the day") << QDateTime(QDate(2026, 6, 15), QTime(0, 0));
    QTest::newRow("last second of the day") << QDateTime(QDate(2026, 6, 15), QTime(23, 59, 59));
    QTest::newRow("new year's eve") << QDateTime(QDate(2026, 12, 31), noon);
    // In 2026 the day before the first of March is 28 February, so yesterday is reached across a
    // month end.
    QTest::newRow("first of march") << QDateTime(QDate(2026, 3, 1), noon);
}

void TstDiary::nearBoundaries()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QDateTime, now);
    // Each row works on its own new database, and ok() is checked before use so that a setup
    // failure shows error() instead of a later mismatch.
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Diary diary(year.data());
    const QDate today = now.date();
    struct Row
    {
        int days;
        QTime time;
        const char *note;
        bool near;
    };
    // Only yesterday from 00:00 through tomorrow at 23:59:59 counts as near; the -2 and +2 rows
    // sit one second outside those edges.
    const Row rows[] = {
        {-2, QTime(23, 59, 59), "day before yesterday, last second", false},
        {-1, QTime(0, 0), "yesterday, first second", true},
        {0, QTime(9, 30), "today", true},
        {1, QTime(23, 59, 59), "tomorrow, last second", true},
        {2, QTime(0, 0), "day after tomorrow, first second", false},
        {-30, QTime(12, 0), "a month ago", false},
        {400, QTime(12, 0), "next year", false},
    };
    // The near rows are listed in date order, so the expected list is also the order that near()
    // must return.
    QStringList expected;
    for (const Row &r : rows) {
        const QString note = QString::fromLatin1(r.note);
        QVERIFY2(diary.add(QDateTime(today.addDays(r.days), r.time), note) > 0,
                 qPrintable(diary.lastError()));
        if (r.near)
            expected << note;
    }
    bool ok = false;
    // ok is set false first, so the check also proves that near() sets it on success.
    QCOMPARE(notes(diary.near(now, &ok)), expected);
    QVERIFY(ok);
    // all() still returns all seven rows, which shows that near() only filters.
    QCOMPARE(diary.all().size(), int(std::size(rows)));
}

void TstDiary::search_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // notes in date order: see search()
    QTest::newRow("empty lists all")
        << QString() << QStringList{"Call Ahmed",  "pay 50% deposit", "Meet AHMED at the shop",
                                    "item_code 7", "itemXcode 8",     "100 percent sure"};
    QTest::newRow("any letter case")
        << "ahmed" << QStringList{"Call Ahmed", "Meet AHMED at the shop"};
    QTest::newRow("inside the note") << "ed at th" << QStringList{"Meet AHMED at the shop"};
    // A literal match matters here: as a wildcard, % would match every note and _ would also match
    // "itemXcode 8".
    QTest::newRow("percent taken literally") << "%" << QStringList{"pay 50% deposit"};
    QTest::newRow("percent with digits") << "50%" << QStringList{"pay 50% deposit"};
    QTest::newRow("underscore taken literally") << "_" << QStringList{"item_code 7"};
    // No note contains "!" or a quote, so an empty result shows these characters are searched as
    // plain text and cause no error.
    QTest::newRow("escape character") << "!" << QStringList{};
    QTest::newRow("quote") << "'" << QStringList{};
    QTest::newRow("arabic") << QStringLiteral("شيك") << QStringList{};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

void TstDiary::search()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Diary diary(year.data());
    // Because insertion order differs from date order, the expected lists in search_data can only
    // hold if all() sorts by date.
    const QDate d(2026, 4, 10);
    // added out of date order on purpose
    const QList<QPair<QDateTime, QString>> rows{
        {QDateTime(d.addDays(3), QTime(8, 0)), "item_code 7"},
        {QDateTime(d, QTime(8, 0)), "Call Ahmed"},
        {QDateTime(d.addDays(9), QTime(8, 0)), "100 percent sure"},
        {QDateTime(d.addDays(1), QTime(8, 0)), "pay 50% deposit"},
        {QDateTime(d.addDays(4), QTime(8, 0)), "itemXcode 8"},
        {QDateTime(d.addDays(2), QTime(8, 0)), "Meet AHMED at the shop"},
    };
    for (const auto &r : rows)
        QVERIFY2(diary.add(r.first, r.second) > 0, qPrintable(diary.lastError()));
    bool ok = false;
    QCOMPARE(notes(diary.all(search, &ok)), expected);
    QVERIFY(ok);
}

void TstDiary::orderAndChanges()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Diary diary(year.data());
    QVERIFY(diary.all().isEmpty());

    const QDateTime late(QDate(2026, 9, 2), QTime(18, 45, 30));
    const QDateTime early(QDate(2026, 9, 2), QTime(7, 5, 1));
    const int a = diary.add(late, QStringLiteral("supplier visit"));
    const int b = diary.add(early, QStringLiteral("اتصال بالبنك"));
    // Each add returns its own positive id; 0 or less means a refusal.
    QVERIFY(a > 0 && b > 0 && a != b);

    QList<Appointment> all = diary.all();
    QCOMPARE(all.size(), 2);
    // Both appointments fall on the same day, so the time alone puts the one added second in first
    // place.
    QCOMPARE(all[0].id, b);
    QCOMPARE(all[0].when, early);
    QCOMPARE(all[0].note, QStringLiteral("اتصال بالبنك"));
    QCOMPARE(all[1].id, a);
    QCOMPARE(all[1].when, late);

    // moving the late one before the other changes the order
    const QDateTime earliest(QDate(2026, 9, 1), QTime(23, 0));
    // Moving the late appointment to 23:00 of the day before puts it first, so update changes both
    // the date and the note.
    QVERIFY2(diary.update(a, earliest, QStringLiteral("supplier visit, moved")),
             qPrintable(diary.lastError()));
    all = diary.all();
    QCOMPARE(all[0].id, a);
    QCOMPARE(all[0].when, earliest);
    QCOMPARE(all[0].note, QStringLiteral("supplier visit, moved"));
    QCOMPARE(diary.get(a).note, QStringLiteral("supplier visit, moved"));

    QVERIFY(diary.remove(a));
    QCOMPARE(diary.all().size(), 1);
    // get() of a removed id gives back an Appointment whose id is 0.
    QCOMPARE(diary.get(a).id, 0);

    // a second delete, or an edit of a deleted appointment, is told
    QVERIFY(!diary.remove(a));
    QVERIFY(!diary.lastError().isEmpty());
    QVERIFY(!diary.update(a, early, QStringLiteral("x")));
    QVERIFY(!diary.lastError().isEmpty());
    // The failed remove and update leave the one remaining appointment untouched.
    QCOMPARE(diary.all().size(), 1);

    // Reading through a new Diary after reopening shows that the changes reached the database and
    // were not only held in the first object.
    QVERIFY(year.reopen());
    QCOMPARE(notes(Diary(year.data()).all()), QStringList{QStringLiteral("اتصال بالبنك")});
}

void TstDiary::noteLength_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("100 letters") << QString(100, u'a') << true;
    QTest::newRow("101 letters") << QString(101, u'a') << false;
    // The limit counts characters, not bytes: each of these Arabic letters takes two bytes in
    // UTF-8, yet 100 of them are accepted.
    QTest::newRow("100 arabic letters") << QString(100, QChar(0x0645)) << true;
    QTest::newRow("101 arabic letters") << QString(101, QChar(0x0645)) << false;
    // a database may cut trailing blanks off silently: refused all the same
    QTest::newRow("100 letters and a blank") << QString(100, u'a') + u' ' << false;
    // An empty note is accepted like any other short note.
    QTest::newRow("empty") << QString() << true;
}

void TstDiary::noteLength()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, note);
    QFETCH(bool, accepted);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Diary diary(year.data());
    const QDateTime when(QDate(2026, 2, 3), QTime(10, 0));

    const int id = diary.add(when, note);
    QCOMPARE(id > 0, accepted);
    if (!accepted) {
        // The refusal message names the limit of 100.
        QVERIFY(diary.lastError().contains(QStringLiteral("100")));
        QVERIFY(diary.all().isEmpty());
        // and an edit with it leaves the stored note as it was
        const int kept = diary.add(when, QStringLiteral("short"));
        QVERIFY(kept > 0);
        // A refused update is all or nothing: neither the new date nor the new note is stored.
        QVERIFY(!diary.update(kept, when.addDays(1), note));
        QVERIFY(diary.lastError().contains(QStringLiteral("100")));
        QCOMPARE(diary.get(kept).note, QStringLiteral("short"));
        QCOMPARE(diary.get(kept).when, when);
        return;
    }
    QCOMPARE(diary.get(id).note, note);
}

void TstDiary::refusals()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Diary diary(year.data());
    // An invalid QDateTime is refused with id 0 and this exact message, before anything is
    // written.
    QCOMPARE(diary.add(QDateTime(), QStringLiteral("no date")), 0);
    QCOMPARE(diary.lastError(), QStringLiteral("Error in Date"));
    QVERIFY(diary.all().isEmpty());

    // a failing database is reported, not taken for done
    const int id = diary.add(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), QStringLiteral("kept"));
    QVERIFY(id > 0);
    // While the Diary table refuses updates, update() must return false with an "Error Not Added"
    // message. acceptUpdates lifts the refusal before the stored note is read back unchanged.
    QVERIFY(TestDb::refuseUpdates(year.data(), QStringLiteral("Diary")));
    QVERIFY(!diary.update(id, QDateTime(QDate(2026, 1, 6), QTime(9, 0)), QStringLiteral("lost")));
    QVERIFY(diary.lastError().startsWith(QStringLiteral("Error Not Added")));
    QVERIFY(TestDb::acceptUpdates(year.data(), QStringLiteral("Diary")));
    QCOMPARE(diary.get(id).note, QStringLiteral("kept"));
}

void TstDiary::readDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");

    const QDate d(2026, 3, 5);
    // Text is read as day/month/year, so 05/03/2026 is the fifth of March. Blanks around the text
    // and one-digit fields are allowed, and a missing time gives midnight.
    QTest::newRow("full") << "05/03/2026 14:07:09" << QDateTime(d, QTime(14, 7, 9));
    QTest::newRow("short digits") << " 5/3/2026 9:05 " << QDateTime(d, QTime(9, 5));
    QTest::newRow("no seconds") << "05/03/2026 14:07" << QDateTime(d, QTime(14, 7));
    QTest::newRow("day only") << "05/03/2026" << QDateTime(d, QTime(0, 0));
    // Impossible dates or hours, ISO order, empty text and words all give an invalid QDateTime
    // rather than a corrected one.
    QTest::newRow("no such day") << "31/02/2026 10:00" << QDateTime();
    QTest::newRow("no such hour") << "05/03/2026 25:00" << QDateTime();
    QTest::newRow("other order") << "2026-03-05 10:00" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("words") << "tomorrow" << QDateTime();
}

void TstDiary::readDateTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QCOMPARE(Diary::readDateTime(text), expected);
    // For valid cases, the text from dateTimeText must read back to the same moment.
    if (expected.isValid())
        QCOMPARE(Diary::readDateTime(Diary::dateTimeText(expected)), expected);
}

// The test needs no GUI application, and the .moc include is required because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDiary)
#include "tst_diary.moc"
