/*
 * Tests for Catalogue, run once for each database engine that TestDb::addEngines registers. Each
 * test reads its engine, builds a ScratchYear and checks year.ok() before wrapping year.data() in
 * a Catalogue. A kind is added before any item is saved, because saveItem refuses an item with no
 * valid kind. The tests then check the SaveOutcome, DeleteOutcome and KindOutcome fields together
 * with the counts and the rows read back. Data-driven tests pair each slot with a _data table of
 * typed texts and the exact English message expected for each.
 */
#include "TestDb.h"

#include "core/items/Catalogue.h"
#include "core/shell/AppState.h"

#include <QSqlQuery>
#include <QtTest>

// Kinds and items: the editor's checks, the deletes that leave used rows
// alone, the reuse of numbers after a delete and the search.
class TstCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // Registers the engines as global data rows, so every test function below runs once per engine
    // and QARVEL_FETCH_ENGINE can read the row in use.
    void initTestCase_data() { TestDb::addEngines(); }
    // Runs before every test and every data row. quickKeyOwnWhenEditing switches IsArabic on near
    // its end, and every other expected message here is English.
    void init() { appState().IsArabic = false; }

    void duplicateCodeRefused();
    void amountChecks_data();
    void amountChecks();
    void quickKey_data();
    void quickKey();
    void quickKeyOwnWhenEditing();
    void quickKeysAreRead();
    void usedItemStays_data();
    void usedItemStays();
    void highestIdReused();
    void kindRules();
    void searchAndSpecialCodes();

private:
    // Fills only the code, a description of "desc " plus the code, and the kind; every other field
    // keeps its ItemInput default. quickKeysAreRead relies on the description, expecting "desc K1"
    // for code K1.
    static ItemInput input(const QString &code, int kind)
    {
        ItemInput in;
        in.code = code;
        in.description = QStringLiteral("desc ") + code;
        in.kind = kind;
        return in;
    }
};

// With true, canSave refuses A1 because A1 is already stored, and it refuses a blank code. With
// false, the same code passes.
void TstCatalogue::duplicateCodeRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("Food")).kindId;
    QVERIFY(cat.saveItem(input(QStringLiteral("A1"), kind)).ok);
    QVERIFY(!cat.canSave(QStringLiteral("A1"), true));
    QVERIFY(cat.canSave(QStringLiteral("A1"), false));
    QVERIFY(!cat.canSave(QStringLiteral("  "), true));
    // Saving the same code a second time is refused, names the Code field and leaves a single
    // stored item.
    const Catalogue::SaveOutcome again = cat.saveItem(input(QStringLiteral("A1"), kind));
    QVERIFY(!again.ok);
    QCOMPARE(again.field, Catalogue::Field::Code);
    QCOMPARE(cat.itemCount(), 1);
}

// Rate and minimum arrive as typed texts. Empty text and "0" both store 0. The stored columns are
// read only for rows with ok set. The rate limit sits between 99999999.5, which is accepted, and
// 1e308; the minimum is refused at 1e300 with a limit below 1e12.
void TstCatalogue::amountChecks_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("min");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("storedRate");
    QTest::addColumn<double>("storedMin");
    QTest::newRow("empty") << ""
                           << "" << true << "" << 0.0 << 0.0;
    QTest::newRow("zero") << "0"
                          << "0" << true << "" << 0.0 << 0.0;
    QTest::newRow("values") << "12.5"
                            << "3" << true << "" << 12.5 << 3.0;
    QTest::newRow("negative rate")
        << "-1"
        << "" << false << "Error the Rate must be positive >0" << 0.0 << 0.0;
    QTest::newRow("text rate") << "abc"
                               << "" << false << "Error in Rate" << 0.0 << 0.0;
    QTest::newRow("negative min") << ""
                                  << "-0.5" << false << "Error the No. must be positive >0" << 0.0
                                  << 0.0;
    QTest::newRow("text min") << "1"
                              << "x" << false << "Error in No" << 0.0 << 0.0;
    // Texts that read as numbers but that no column holds.
    QTest::newRow("nan rate") << "nan"
                              << "" << false << "Error in Rate" << 0.0 << 0.0;
    QTest::newRow("infinite rate") << "inf"
                                   << "" << false << "Error in Rate" << 0.0 << 0.0;
    QTest::newRow("infinite min") << "1"
                                  << "inf" << false << "Error in No" << 0.0 << 0.0;
    QTest::newRow("rate beyond the column")
        << "1e308"
        << "" << false << "The price is too large: it must stay below 100000000." << 0.0 << 0.0;
    QTest::newRow("largest rate") << "99999999.5"
                                  << "" << true << "" << 99999999.5 << 0.0;
    QTest::newRow("min beyond any stock")
        << ""
        << "1e300" << false << "The minimum is too large: it must stay below 1000000000000." << 0.0
        << 0.0;
}

void TstCatalogue::amountChecks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, rate);
    QFETCH(QString, min);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(double, storedRate);
    QFETCH(double, storedMin);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    ItemInput in = input(QStringLiteral("R1"), cat.addKind(QStringLiteral("K")).kindId);
    in.rate = rate;
    in.notLes = min;
    const Catalogue::SaveOutcome out = cat.saveItem(in);
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.message, message);
    // A refused save must store nothing, so the count stays 0 and the row is not read back.
    if (!ok) {
        QCOMPARE(cat.itemCount(), 0);
        return;
    }
    // Reads the saved row back by the itemId returned in the outcome.
    QSqlQuery q = year.data().exec(
        QStringLiteral(R"(SELECT "Rate", "NotLes" FROM "CodeTb" WHERE "ItemID" = ?)"),
        {out.itemId});
    QVERIFY(q.next());
    // Shows that an empty text is stored as 0 and not as NULL.
    QVERIFY(!q.value(0).isNull() && !q.value(1).isNull());
    QCOMPARE(q.value(0).toDouble(), storedRate);
    QCOMPARE(q.value(1).toDouble(), storedMin);
}

// Keys 1 through 24 are accepted, and so is an empty key. 0, 25 and non-numeric text are all
// refused with the same message.
void TstCatalogue::quickKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ok");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("25") << "25" << false;
    QTest::newRow("text") << "a" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("24") << "24" << true;
    QTest::newRow("empty") << "" << true;
}

void TstCatalogue::quickKey()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, key);
    QFETCH(bool, ok);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    ItemInput in = input(QStringLiteral("Q1"), cat.addKind(QStringLiteral("K")).kindId);
    in.qkbNo = key;
    const Catalogue::SaveOutcome out = cat.saveItem(in);
    QCOMPARE(out.ok, ok);
    if (!ok) {
        QCOMPARE(out.field, Catalogue::Field::QuickKey);
        QCOMPARE(out.message, QStringLiteral("Error , KB No in 1..24 empty"));
        return;
    }
    CatalogueItem stored;
    QVERIFY(cat.item(out.itemId, &stored));
    // An empty key is stored as NULL. Any other key is stored and read back as the same number.
    QCOMPARE(stored.qkbNo.isNull(), key.isEmpty());
    if (!key.isEmpty())
        QCOMPARE(stored.qkbNo.toInt(), key.toInt());
}

// The quick keyboard reads its keys in one go, by key.
void TstCatalogue::quickKeysAreRead()
{
    // The items are saved in the order K3, NOKEY, K1.
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    for (const auto &[code, key] : {std::pair{"K3", "3"}, {"NOKEY", ""}, {"K1", "1"}}) {
        ItemInput in = input(QString::fromLatin1(code), kind);
        in.qkbNo = QString::fromLatin1(key);
        in.rate = QStringLiteral("2.5");
        QVERIFY(cat.saveItem(in).ok);
    }
    bool ok = false;
    const std::vector<QuickKeyItem> keys = cat.quickKeyItems(&ok);
    QVERIFY(ok);
    // The keyless item is left out and the result is ordered by key: K1 with key 1 comes first
    // although it was saved last.
    QCOMPARE(keys.size(), size_t(2));
    QCOMPARE(keys[0].key, 1);
    QCOMPARE(keys[0].description, QStringLiteral("desc K1"));
    QCOMPARE(keys[1].key, 3);
    QCOMPARE(keys[1].rate, 2.5);
    QCOMPARE(cat.quickKeyCode(3), QStringLiteral("K3"));
    // No item holds key 2, so quickKeyCode gives an empty string.
    QCOMPARE(cat.quickKeyCode(2), QString());
}

// A saved item may keep its own quick key when edited, while a different item asking for the same
// key is refused.
void TstCatalogue::quickKeyOwnWhenEditing()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    ItemInput a = input(QStringLiteral("A"), kind);
    a.qkbNo = QStringLiteral("5");
    // The new id is stored back into a, so the later saveItem(a) is an edit of the same row and
    // not a second item.
    a.itemId = cat.saveItem(a).itemId;
    QVERIFY(a.itemId > 0);

    ItemInput b = input(QStringLiteral("B"), kind);
    b.qkbNo = QStringLiteral("5");
    const Catalogue::SaveOutcome taken = cat.saveItem(b);
    QVERIFY(!taken.ok);
    QCOMPARE(taken.message, QStringLiteral("Error , KB No. Is Used"));

    a.description = QStringLiteral("changed");
    a.rate = QStringLiteral("2");
    // The edit resubmits key 5, which a already owns, and is not refused as a used key.
    QVERIFY(cat.saveItem(a).ok);
    CatalogueItem stored;
    QVERIFY(cat.item(a.itemId, &stored));
    QCOMPARE(stored.description, QStringLiteral("changed"));
    QCOMPARE(stored.qkbNo.toInt(), 5);

    // IsArabic selects the message language; init switches it back before the next test.
    appState().IsArabic = true;
    b.qkbNo = QStringLiteral("5");
    QCOMPARE(cat.saveItem(b).message, QStringLiteral("خطأ- رقم المفتاح مستخدم سابقاً"));
}

// Adds one row for each table that Catalogue::lineTables() lists, plus FGood, whose item column is
// spelled ItemId.
void TstCatalogue::usedItemStays_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    for (const QString &t : Catalogue::lineTables())
        QTest::newRow(qPrintable(t)) << t << QStringLiteral("ItemID");
    QTest::newRow("FGood") << QStringLiteral("FGood") << QStringLiteral("ItemId");
}

void TstCatalogue::usedItemStays()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, table);
    QFETCH(QString, column);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    const int first = cat.saveItem(input(QStringLiteral("U1"), kind)).itemId;
    const int used = cat.saveItem(input(QStringLiteral("U2"), kind)).itemId;
    // Inserts a bare row that references the item with quantity 1, which is enough to make the
    // item count as used.
    QVERIFY(year.data().DoSqlNEW(
        QStringLiteral(R"(INSERT INTO "%1" ("%2", "Quantity") VALUES (?, 1))").arg(table, column),
        {used}));
    // Deleting the referenced item is refused, and the message begins with its code.
    const Catalogue::DeleteOutcome out = cat.deleteItem(used);
    QVERIFY(!out.deleted);
    QCOMPARE(
        out.message,
        QStringLiteral(
            "U2\n\rThis Item can not be deleted \n\r Invoice/F. Goods is related with this Item "));
    QCOMPARE(cat.itemCount(), 2);
    // The seed is untouched: the next item still takes a fresh number.
    const int next = cat.saveItem(input(QStringLiteral("U3"), kind)).itemId;
    // If first is n, used is n+1. Because used was not deleted, U3 takes n+2, which is used+1.
    QCOMPARE(next, used + 1);
    // The unreferenced item can still be deleted, so the refusal above depends on the reference
    // and not on the table.
    QVERIFY(cat.deleteItem(first).deleted);
}

// New ids follow the highest id still present, so deleting the top ids frees them for reuse.
void TstCatalogue::highestIdReused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    const int a = cat.saveItem(input(QStringLiteral("H1"), kind)).itemId;
    const int b = cat.saveItem(input(QStringLiteral("H2"), kind)).itemId;
    const int c = cat.saveItem(input(QStringLiteral("H3"), kind)).itemId;
    QCOMPARE(c, a + 2);
    QVERIFY(cat.deleteItem(c).deleted);
    QVERIFY(cat.deleteItem(b).deleted);
    // After c (a+2) and b (a+1) are deleted, the highest remaining id is a, so H4 takes a+1, which
    // is b. H3 then takes a+2, which is c.
    QCOMPARE(cat.saveItem(input(QStringLiteral("H4"), kind)).itemId, b);
    // A code freed by a delete can be used again.
    QCOMPARE(cat.saveItem(input(QStringLiteral("H3"), kind)).itemId, c);
}

// Kind rules: an empty name, a duplicate name and a kind still used by an item are each refused
// with their own result value. The id of a deleted last kind is handed out again.
void TstCatalogue::kindRules()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    QCOMPARE(cat.addKind(QString()).result, Catalogue::KindResult::Empty);
    const Catalogue::KindOutcome food = cat.addKind(QStringLiteral("Food"));
    QCOMPARE(food.result, Catalogue::KindResult::Added);
    const Catalogue::KindOutcome dup = cat.addKind(QStringLiteral("Food"));
    QCOMPARE(dup.result, Catalogue::KindResult::Exists);
    QCOMPARE(dup.message, QStringLiteral("'Food'\n\ris already in the table"));
    QCOMPARE(cat.firstKind().id, food.kindId);
    QCOMPARE(cat.firstKind().name, QStringLiteral("Food"));

    QVERIFY(cat.saveItem(input(QStringLiteral("F1"), food.kindId)).ok);
    const Catalogue::KindOutcome refused = cat.deleteKind(food.kindId);
    QCOMPARE(refused.result, Catalogue::KindResult::InUse);
    QCOMPARE(
        refused.message,
        QStringLiteral(
            "Food\n\rThis Kind can not be deleted \n\r One Item Code is related to this Kind "));
    QCOMPARE(cat.kindCount(), 1);

    const int spare = cat.addKind(QStringLiteral("Spare")).kindId;
    // Spare gets the next id after Food. Once Spare is deleted, Again receives that same id.
    QCOMPARE(spare, food.kindId + 1);
    QCOMPARE(cat.deleteKind(spare).result, Catalogue::KindResult::Deleted);
    QCOMPARE(cat.addKind(QStringLiteral("Again")).kindId, spare);

    // No kind with id 0 exists, so the save fails on the Kind field.
    Catalogue::SaveOutcome noKind = cat.saveItem(input(QStringLiteral("F2"), 0));
    QCOMPARE(noKind.field, Catalogue::Field::Kind);
    QCOMPARE(noKind.message, QStringLiteral("Error in Kind"));
}

// Search on codes, texts and kinds containing an apostrophe, Arabic letters and a percent sign.
// Items O'NEIL (kind Tools, location "Shelf 9"), قلم (kind Food) and ZX (kind Food) are stored
// first.
void TstCatalogue::searchAndSpecialCodes()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int tools = cat.addKind(QStringLiteral("Tools")).kindId;
    const int food = cat.addKind(QStringLiteral("Food")).kindId;
    ItemInput a = input(QStringLiteral("O'NEIL"), tools);
    a.location = QStringLiteral("Shelf 9");
    ItemInput b = input(QStringLiteral("قلم"), food);
    b.description = QStringLiteral("قلم أزرق 100%");
    ItemInput c = input(QStringLiteral("ZX"), food);
    QVERIFY(cat.saveItem(a).ok);
    QVERIFY(cat.saveItem(b).ok);
    QVERIFY(cat.saveItem(c).ok);
    QVERIFY(!cat.canSave(QStringLiteral("O'NEIL"), true));
    QVERIFY(!cat.canSave(QStringLiteral("قلم"), true));

    // Collects the codes of the search results in the order search returns them.
    const auto codes = [&cat](const QString &fragment) {
        QStringList out;
        for (const CatalogueRow &r : cat.search(fragment))
            out << r.code;
        return out;
    };
    // "'ne" finds O'NEIL, so the apostrophe is matched literally and case is ignored.
    QCOMPARE(codes(QStringLiteral("'ne")), QStringList{QStringLiteral("O'NEIL")});
    // "helf" matches only the location, so the location is searched too.
    QCOMPARE(codes(QStringLiteral("helf")), QStringList{QStringLiteral("O'NEIL")});
    // Only the kind name Food contains "ood", and both Food items are returned.
    QCOMPARE(codes(QStringLiteral("ood")).size(), 2);
    QCOMPARE(codes(QStringLiteral("أزرق")), QStringList{QStringLiteral("قلم")});
    // "0%" matches the literal percent sign in the description, and "_" matches no item. Neither
    // is treated as a wildcard.
    QCOMPARE(codes(QStringLiteral("0%")), QStringList{QStringLiteral("قلم")});
    QCOMPARE(codes(QStringLiteral("_")), QStringList());
    QCOMPARE(codes(QString()).size(), 3);

    // Paging by code gives every listed item once.
    QStringList paged;
    QString after;
    // rowsAfter(after, 2) returns up to two rows whose code follows after; an empty string starts
    // at the beginning. With three items this gives a page of 2, a page of 1 and then an empty
    // page, which ends the loop. The pages must match an empty search in the same order.
    for (;;) {
        const std::vector<CatalogueRow> page = cat.rowsAfter(after, 2);
        if (page.empty())
            break;
        for (const CatalogueRow &r : page)
            paged << r.code;
        after = page.back().code;
    }
    QCOMPARE(paged, codes(QString()));

    // The id is taken from the first search hit for O'NEIL, and deleting it leaves two items.
    const int id = cat.search(QStringLiteral("O'NEIL")).front().itemId;
    QVERIFY(cat.deleteItem(id).deleted);
    QCOMPARE(cat.itemCount(), 2);
}

QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
