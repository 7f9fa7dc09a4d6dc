/*
 * Tests for ItemImport, run on each engine TestDb registers. Each test builds a ScratchYear, adds
 * kind K, and feeds raw bytes through importBytes or a file through importFile. It then checks the
 * Result fields completed, message, errorLine, mustBeAdded, reallyAdded and encoding, together
 * with the item count from a Catalogue on the same data. Input lines take the form
 * code;description;kind. The last two tests run the same import through AdminCommands with --data
 * and import-items, and they skip every engine except SQLite. init resets the shared app state so
 * each test starts in the current year.
 */
#include "TestDb.h"

#include "admin/AdminCommands.h"

#include "core/items/Catalogue.h"
#include "core/items/ItemImport.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"

#include <QFile>
#include <QStringEncoder>
#include <QtTest>

// The import of items from all.txt: all or nothing, the refused line named
// with its reason, the report, the encodings, codes with special characters
// and the read-only past years.
class TstItemImport : public QObject
{
    Q_OBJECT
private slots:
    // Each test runs once per global engine row, and QARVEL_FETCH_ENGINE or QFETCH_GLOBAL reads
    // that row.
    void initTestCase_data() { TestDb::addEngines(); }

    void init();

    void refusedLineStoresNothing_data();
    void refusedLineStoresNothing();
    void badLineAfterManyStoresNothing();
    void invisibleCodeIsNoSecondItem();
    void pastYearRefused();
    void reportCountsRefusedLines();
    void windows1256Descriptions();
    void utf8AndApostrophe();
    void encodingDecidedOnEvidence_data();
    void encodingDecidedOnEvidence();
    void missingFile();
    void adminCommand();
    void adminCommandPastYear();
};

// pastYearRefused and adminCommandPastYear change CurYear, so every test starts again from reset
// state. The copy of ThisYear into CurYear comes after refreshToday.
void TstItemImport::init()
{
    appState().resetForTests();
    appState().refreshToday();
    appState().CurYear = appState().ThisYear;
}

// Each row is a file body, the exact message expected and the line to be named. A kind that does
// not exist (99, 7), text in the kind field, or a line with one field is reported as an Item Kind
// error. The Arabic row builds 21 characters that take 42 UTF-8 bytes and gets the same message as
// 21 ASCII characters.
void TstItemImport::refusedLineStoresNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    // A refused line names itself and its reason; the lines before it are
    // not stored either.
    const QString nothing = "\nNothing was imported.";
    QTest::newRow("missing kind on line 3")
        << QByteArray("A1;First;1\nA2;Second;1\nA3;Third;99\nA4;Fourth;1\n")
        << "Error in Item Kind, Line: 3" + nothing << 3;
    QTest::newRow("empty description")
        << QByteArray("B1;One;1\r\nB2;;1\r\n") << "Error in Line: 2" + nothing << 2;
    QTest::newRow("kind is no number")
        << QByteArray("C1;One;x\n") << "Error in Item Kind, Line: 1" + nothing << 1;
    QTest::newRow("too few fields")
        << QByteArray("D1;One;1\nD2\n") << "Error in Item Kind, Line: 2" + nothing << 2;
    // Codes and descriptions the columns cannot hold are refused at their
    // line, with the reason, on every engine alike.
    const QString codeTooLong =
        "Error in Line: 2\nThe item code is longer than 20 characters." + nothing;
    QTest::newRow("code of 21 characters")
        << QByteArray("E1;One;1\n" + QByteArray(21, 'E') + ";Two;1\nE3;Three;1\n") << codeTooLong
        << 2;
    QTest::newRow("code of 10 000 characters")
        << QByteArray("E1;One;1\n" + QByteArray(10000, '7') + ";Two;1\n") << codeTooLong << 2;
    QTest::newRow("Arabic code of 21 characters")
        << QByteArray("E1;One;1\n" + QString(21, QChar(0x0634)).toUtf8() + ";Two;1\n")
        << codeTooLong << 2;
    QTest::newRow("description of 101 characters")
        << QByteArray("E1;One;1\nE2;" + QByteArray(101, 'd') + ";1\n")
        << "Error in Line: 2\nThe description is longer than 100 characters." + nothing << 2;
    // The size is passed explicitly so the byte array keeps the embedded NUL instead of stopping
    // at it.
    QTest::newRow("NUL in a code")
        << QByteArray("F1;One;1\nF\0G;Two;1\n", 20)
        << "Error in Line: 2\nThe item code holds control characters (such as NUL, tab or line "
           "breaks)."
            + nothing
        << 2;
    QTest::newRow("NUL in a description")
        << QByteArray("F1;One;1\nF2;T\0wo;1\n", 20)
        << "Error in Line: 2\nThe description holds control characters (such as NUL or line "
           "breaks)."
            + nothing
        << 2;
    // The three rows below put a different invisible code point into the second line's code, each
    // inside or in front of otherwise plain text, and all three expect this same message.
    const QString invisible = "Error in Line: 2\nThe item code holds invisible characters (such "
                              "as zero-width spaces or direction marks)."
        + nothing;
    QTest::newRow("zero-width space in a code")
        << QByteArray("ZW1;One;1\nZW1" + QString(QChar(0x200B)).toUtf8() + ";Two;1\n") << invisible
        << 2;
    QTest::newRow("right-to-left override in a code")
        << QByteArray("G1;One;1\n" + QString(QChar(0x202E)).toUtf8() + "G2;Two;1\n") << invisible
        << 2;
    QTest::newRow("byte order mark inside a code")
        << QByteArray("G1;One;1\nG" + QString(QChar(0xFEFF)).toUtf8() + "2;Two;1\n") << invisible
        << 2;
}

void TstItemImport::refusedLineStoresNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, line);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    // The fresh year's first kind gets id 1, so kind field "1" in the data is valid while 99 and x
    // are not.
    QCOMPARE(cat.addKind(QStringLiteral("K")).kindId, 1);
    const ItemImport::Result r = ItemImport(year.data()).importBytes(file);
    QVERIFY(!r.completed);
    QCOMPARE(r.message, message);
    QCOMPARE(r.errorLine, line);
    // Whatever line fails, reallyAdded and the catalogue stay at 0: the lines before the refused
    // one are dropped too.
    QCOMPARE(r.reallyAdded, 0);
    QCOMPARE(cat.itemCount(), 0);
}

// 5000 good lines and a bad line 5001: the catalogue stays as it was, with
// the item it held before.
void TstItemImport::badLineAfterManyStoresNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    ItemInput in;
    in.code = QStringLiteral("OLD");
    in.kind = kind;
    QVERIFY(cat.saveItem(in).ok);
    QByteArray file;
    for (int i = 1; i <= 5000; ++i)
        file += "N" + QByteArray::number(i) + ";Item " + QByteArray::number(i) + ";1\n";
    file += "N5001;Item 5001;7\n";
    const ItemImport::Result r = ItemImport(year.data()).importBytes(file);
    QVERIFY(!r.completed);
    QCOMPARE(r.errorLine, 5001);
    QCOMPARE(r.message, QStringLiteral("Error in Item Kind, Line: 5001\nNothing was imported."));
    QCOMPARE(cat.itemCount(), 1);
    // N1 being absent shows the 5000 earlier lines were rolled back, not just left unfinished.
    QVERIFY(!cat.codeExists(QStringLiteral("N1")));
    // The same file mended goes in whole.
    file.replace("N5001;Item 5001;7", "N5001;Item 5001;1");
    const ItemImport::Result again = ItemImport(year.data()).importBytes(file);
    QVERIFY2(again.completed, qPrintable(again.message));
    // 5001 new items plus the OLD item saved before gives 5002.
    QCOMPARE(again.reallyAdded, 5001);
    QCOMPARE(cat.itemCount(), 5002);
}

// A code with an invisible character is no second item beside the visible one.
void TstItemImport::invisibleCodeIsNoSecondItem()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    cat.addKind(QStringLiteral("K"));
    QVERIFY(ItemImport(year.data()).importBytes("ZW1;One;1\n").completed);
    const ItemImport::Result r =
        ItemImport(year.data())
            .importBytes(QStringLiteral("ZW1\u200B;Two;1\n\u2066ZW1\u2069;Three;1\n").toUtf8());
    QVERIFY(!r.completed);
    QCOMPARE(r.errorLine, 1);
    QCOMPARE(cat.itemCount(), 1);
}

// A past year is read-only to the import too: nothing is read or stored.
void TstItemImport::pastYearRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    cat.addKind(QStringLiteral("K"));
    // One year before ThisYear makes the open year a past one.
    appState().CurYear = appState().ThisYear - 1;
    const ItemImport::Result r = ItemImport(year.data()).importBytes("P1;One;1\nP2;Two;1\n");
    QVERIFY(!r.completed);
    QCOMPARE(r.message, ChangeGuard::pastYearMessage());
    QCOMPARE(r.message, QStringLiteral("You can change only the current year data!!!"));
    // A readable file is written at the import's own path, yet importFile gives the same refusal
    // and stores nothing.
    const QString path = year.dataDir() + ItemImport::fileName();
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("P1;One;1\n");
    f.close();
    QCOMPARE(ItemImport(year.data()).importFile(path).message, ChangeGuard::pastYearMessage());
    QCOMPARE(cat.itemCount(), 0);
}

void TstItemImport::reportCountsRefusedLines()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    const int kind = cat.addKind(QStringLiteral("K")).kindId;
    ItemInput in;
    in.code = QStringLiteral("X2");
    in.kind = kind;
    // X2 exists before the import, so it is skipped without an error.
    QVERIFY(cat.saveItem(in).ok);
    // The last line has no line feed and still counts.
    const ItemImport::Result r =
        ItemImport(year.data()).importBytes("X1;One;1\nX2;Two;1\nX3;Three;1");
    QVERIFY(r.completed);
    QCOMPARE(r.mustBeAdded, 3);
    QCOMPARE(r.reallyAdded, 2);
    QCOMPARE(r.message, QStringLiteral("Must Be Added: 3   Really Added:2"));
    QCOMPARE(cat.itemCount(), 3);
}

void TstItemImport::windows1256Descriptions()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    cat.addKind(QStringLiteral("K"));
    const QString text = QStringLiteral("P1;قلم رصاص;1\r\nقلم2;دفتر كبير;1\r\n");
    // Encodes the Arabic lines as Windows-1256 and checks the bytes differ from UTF-8, so the
    // import must recognise the encoding itself.
    QStringEncoder encoder("windows-1256");
    QVERIFY(encoder.isValid());
    const QByteArray bytes = encoder.encode(text);
    QVERIFY(!encoder.hasError());
    QVERIFY(bytes != text.toUtf8());

    const QString path = year.dataDir() + ItemImport::fileName();
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // pathIn joins the data folder with fileName(), the same path the file was written to.
    QCOMPARE(ItemImport::pathIn(year.dataDir()), path);
    const ItemImport::Result r = ItemImport(year.data()).importFile(path);
    QVERIFY2(r.completed, qPrintable(r.message));
    QCOMPARE(r.reallyAdded, 2);
    // قلم finds P1 through its description and قلم2 through its code. The results come back with
    // P1 first.
    const std::vector<CatalogueRow> rows = cat.search(QStringLiteral("قلم"));
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0].code, QStringLiteral("P1"));
    QCOMPARE(rows[0].description, QStringLiteral("قلم رصاص"));
    QCOMPARE(rows[1].code, QStringLiteral("قلم2"));
    QCOMPARE(rows[1].description, QStringLiteral("دفتر كبير"));
}

void TstItemImport::utf8AndApostrophe()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    cat.addKind(QStringLiteral("K"));
    // Apostrophes appear in both a code and a description, in Latin and Arabic text.
    const ItemImport::Result r =
        ItemImport(year.data())
            .importBytes(QStringLiteral("O'K-1;Men's shoe;1\nع-2;ساعة 'يد';1\n").toUtf8());
    QVERIFY2(r.completed, qPrintable(r.message));
    QCOMPARE(r.reallyAdded, 2);
    QVERIFY(cat.codeExists(QStringLiteral("O'K-1")));
    const std::vector<CatalogueRow> rows = cat.search(QStringLiteral("'يد'"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].code, QStringLiteral("ع-2"));
    // The lowercase "men's" finds "Men's shoe", so the search ignores case across the apostrophe.
    QCOMPARE(cat.search(QStringLiteral("men's")).front().description, QStringLiteral("Men's shoe"));
}

void TstItemImport::encodingDecidedOnEvidence_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<int>("added");
    // The same three Arabic lines are used in UTF-8 and in Windows-1256; both must complete and
    // report which encoding was used.
    const QString text = QString::fromUtf8("P1;قلم رصاص;1\nP2;دفتر كبير;1\nP3;مسطرة;1\n");
    QStringEncoder cp1256("windows-1256");
    QTest::newRow("UTF-8") << text.toUtf8() << true << "UTF-8" << 0 << 3;
    QTest::newRow("Windows-1256") << QByteArray(cp1256.encode(text)) << true << "Windows-1256" << 0
                                  << 3;
    // One Latin-1 byte in the third line: the file is UTF-8 all the same,
    // and nothing is stored as misread letters.
    QTest::newRow("UTF-8 with a stray byte") << QByteArray(
        QString::fromUtf8("P1;قلم رصاص;1\nP2;دفتر كبير;1\nP3;مسطرة").toUtf8() + "\xE9;1\n")
                                             << false << "" << 3 << 0;
    QByteArray garbage("G1;One;1\n");
    for (int i = 0; i < 60; ++i)
        garbage += char(0x80 + (i * 7) % 0x40);
    QTest::newRow("no text") << garbage << false << "" << 2 << 0;
}

void TstItemImport::encodingDecidedOnEvidence()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QByteArray, file);
    QFETCH(bool, completed);
    QFETCH(QString, encoding);
    QFETCH(int, errorLine);
    QFETCH(int, added);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue cat(year.data());
    cat.addKind(QStringLiteral("K"));
    const ItemImport::Result r = ItemImport(year.data()).importBytes(file);
    QCOMPARE(r.completed, completed);
    QCOMPARE(r.encoding, encoding);
    QCOMPARE(r.errorLine, errorLine);
    QCOMPARE(cat.itemCount(), added);
    // A completed import states its encoding in encodingNote and stores مسطرة readable. A refused
    // import has no note, and its message names the line and says nothing was imported.
    if (completed) {
        QCOMPARE(r.encodingNote(), QStringLiteral("The file was read as %1 text.").arg(encoding));
        QCOMPARE(cat.search(QString::fromUtf8("مسطرة")).size(), size_t(1));
    } else {
        QVERIFY(r.encodingNote().isEmpty());
        QVERIFY2(r.message.contains(QStringLiteral("line %1").arg(errorLine), Qt::CaseInsensitive),
                 qPrintable(r.message));
        QVERIFY2(r.message.contains(QStringLiteral("Nothing was imported")), qPrintable(r.message));
    }
}

void TstItemImport::missingFile()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    // A path that does not exist must fail with some message; the exact text is not checked.
    const ItemImport::Result r =
        ItemImport(year.data()).importFile(year.dataDir() + QStringLiteral("none.txt"));
    QVERIFY(!r.completed);
    QVERIFY(!r.message.isEmpty());
}

void TstItemImport::adminCommand()
{
    // The engine row is read by hand because this test builds its own SQLite year rather than the
    // engine's.
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("qarvel-admin reaches the embedded databases of its data folder here");
    // Today's year: only the current year takes changes.
    ScratchYear year(DbEngine::SQLite, ScratchYear::Content::Template, Clock::today().year());
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue(year.data()).addKind(QStringLiteral("K"));
    const QString path = year.dataDir() + QStringLiteral("items.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("M1;One;1\nM2;Two;1\n");
    f.close();
    // Runs import-items on the year's database and returns the exit status, placing everything
    // printed to out and err in printed.
    const auto run = [&](const QString &file, QString *printed) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int status = AdminCommands(out, err).run({QStringLiteral("--data"), year.dataDir(),
                                                        QStringLiteral("import-items"),
                                                        year.params().database, file});
        *printed = outText + errText;
        return status;
    };
    QString printed;
    // Exit status 0 when both lines are added.
    QCOMPARE(run(path, &printed), 0);
    QVERIFY2(printed.contains(QStringLiteral("Must Be Added: 2   Really Added:2")),
             qPrintable(printed));
    // The same file again adds nothing and exits with 3, while the count stays 2.
    QCOMPARE(run(path, &printed), 3); // the codes are there already
    QVERIFY2(printed.contains(QStringLiteral("Really Added:0")), qPrintable(printed));
    QCOMPARE(Catalogue(year.data()).itemCount(), 2);
    // A refused line: exit 1, named with its reason, nothing stored.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("M3;Three;1\nM4;Four;9\n");
    f.close();
    QCOMPARE(run(path, &printed), 1);
    QVERIFY2(printed.contains(QStringLiteral("Error in Item Kind, Line: 2")), qPrintable(printed));
    QCOMPARE(Catalogue(year.data()).itemCount(), 2);
}

void TstItemImport::adminCommandPastYear()
{
    QFETCH_GLOBAL(int, engineRow);
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)
        QSKIP("qarvel-admin reaches the embedded databases of its data folder here");
    // The year before today's: the admin tool takes the year from the name.
    appState().CurYear = 1000;
    // A template year one before today's, while CurYear is set to 1000.
    ScratchYear year(DbEngine::SQLite, ScratchYear::Content::Template, Clock::today().year() - 1);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Catalogue(year.data()).addKind(QStringLiteral("K"));
    const QString path = year.dataDir() + QStringLiteral("items.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("M1;One;1\nM2;Two;1\n");
    f.close();
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const int status =
        AdminCommands(out, err).run({QStringLiteral("--data"), year.dataDir(),
                                     QStringLiteral("import-items"), year.params().database, path});
    // The streams buffer their writes, so they are flushed before the strings are read.
    out.flush();
    err.flush();
    // The past year is refused with exit status 1, the message goes to the error stream and no
    // item is stored.
    QCOMPARE(status, 1);
    QVERIFY2(errText.contains(QStringLiteral("You can change only the current year data!!!")),
             qPrintable(outText + errText));
    QCOMPARE(Catalogue(year.data()).itemCount(), 0);
}

QTEST_GUILESS_MAIN(TstItemImport)
#include "tst_itemimport.moc"
