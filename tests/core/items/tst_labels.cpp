// Barcode labels: the encoded data with its weight, the label height, the
// lower text of an item and the settings file of the data folder.

#include "core/items/Labels.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// Each slot with a _data twin runs once per row of that table, and each settings slot works in its
// own QTemporaryDir, so no options file is shared between slots.
class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void encodedData_data();
    void encodedData();
    void barHeightFollowsTheRows_data();
    void barHeightFollowsTheRows();
    void lowerText_data();
    void lowerText();
    void firstOpenWritesTheFileInItsLineOrder();
    void settingsReadBack();
    void missingLastLineMeansNoWhite();
    void unreadableFileKeepsTheSettings();
    void impossibleSizesAreRefused_data();
    void impossibleSizesAreRefused();
    void impossibleSizesAreNotSaved();
};

void TestLabels::encodedData_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("weightOn");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("13 digits, 2.5") << "6281000000014" << true << "2.5"
                                    << "628100000001402500" << true << "";
    QTest::newRow("weight 1") << "12" << true << "1"
                              << "1201000" << true << "";
    QTest::newRow("12.345") << "12" << true << "12.345"
                            << "1212345" << true << "";
    QTest::newRow("comma") << "12" << true << "2,5"
                           << "1202500" << true << "";
    QTest::newRow("off") << "6281000000014" << false << "2.5"
                         << "6281000000014" << true << "";
    QTest::newRow("100 is too much") << "12" << true << "150"
                                     << "1215000" << false << "15.000";
    QTest::newRow("not a number") << "12" << true << "xy"
                                  << "1200000" << false << "0.000";
    QTest::newRow("negative") << "12" << true << "-3"
                              << "1200000" << false << "0.000";
}

void TestLabels::encodedData()
{
    QFETCH(QString, code);
    QFETCH(bool, weightOn);
    QFETCH(QString, weight);
    QFETCH(QString, data);
    QFETCH(bool, ok);
    QFETCH(QString, fixed);
    // The message is empty exactly when the weight is accepted, and a refused weight always gets
    // the same message whatever was typed.
    const Labels::Encoded e = Labels::encodedData(code, weightOn, weight);
    QCOMPARE(e.data, data);
    QCOMPARE(e.weightOk, ok);
    QCOMPARE(e.fixedWeight, fixed);
    QCOMPARE(e.message.isEmpty(), ok);
    if (!ok)
        QCOMPARE(e.message, QStringLiteral("Weight: 12.345 less than 100"));
}

// Heights scale from 464 for one row, with 277 mm left by 10 mm margins, down by the rows, and are
// cut to a whole number: 464 / 10 = 46.4 gives 46, and 464 / 20 = 23.2 gives 23.
void TestLabels::barHeightFollowsTheRows_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::newRow("one row") << 10.0 << 10.0 << 1 << 464;
    QTest::newRow("ten rows") << 10.0 << 10.0 << 10 << 46;
    QTest::newRow("twenty rows") << 10.0 << 10.0 << 20 << 23;
    // 297 - 5 - 20 leaves 272 mm, and 126208 / 1108 = 113.9, which is cut to 113.
    QTest::newRow("other margins") << 5.0 << 20.0 << 4 << 113; // 272*464 div 1108
}

void TestLabels::barHeightFollowsTheRows()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(int, rows);
    QFETCH(int, height);
    QCOMPARE(Labels::barHeight(top, bottom, rows), height);
    // The rows of labels fit the printable height of the A4 page.
    QVERIFY(rows * height * Labels::PixelMm <= 297 - top - bottom + 1e-9);
}

// The rate comes first, then three spaces, then the description. The spaces stay even with no
// rate, while neither flag set still gives the bare description.
void TestLabels::lowerText_data()
{
    QTest::addColumn<bool>("rate");
    QTest::addColumn<bool>("desc");
    QTest::addColumn<QString>("text");
    QTest::newRow("neither") << false << false << "Sugar 1kg";
    QTest::newRow("price") << true << false << "12.50";
    QTest::newRow("description") << false << true << "   Sugar 1kg";
    QTest::newRow("both") << true << true << "12.50   Sugar 1kg";
}

void TestLabels::lowerText()
{
    QFETCH(bool, rate);
    QFETCH(bool, desc);
    QFETCH(QString, text);
    QCOMPARE(Labels::lowerText(QStringLiteral("Sugar 1kg"), QStringLiteral("12.50"), rate, desc),
             text);
}

namespace {
// Splits on CRLF, the line end the settings file uses, and drops the single empty entry left by
// the final CRLF. A file that cannot be opened gives an empty list, so the comparisons fail rather
// than read stale data.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

void TestLabels::firstOpenWritesTheFileInItsLineOrder()
{
    QTemporaryDir dir;
    // fileName only joins options.txt onto the folder given; it does not create the file.
    const QString path = Labels::Settings::fileName(dir.path());
    QVERIFY(path.endsWith(QStringLiteral("/options.txt")));
    QVERIFY(!QFile::exists(path));
    Labels::Settings s;
    s.upperText = QStringLiteral("متجر");
    QString error;
    // Opening a path with no file writes the current settings there, including the upper text set
    // just before, and then reports success.
    QVERIFY2(s.open(path, &error), qPrintable(error));
    QVERIFY(QFile::exists(path));
    // top, right, bottom, left, column space, upper text, columns, rows,
    // symbology, colour, zoom, ratio, language, stretch, upper on, page
    // width, page height, white on right.
    const QStringList expected = {"10", "10", "10", "10", "2", "متجر", "1",   "1",   "9",
                                  "0",  "1",  "1",  "1",  "0", "1",    "210", "297", "0"};
    QCOMPARE(fileLines(path), expected);
}

// Every field is set away from its default, so a line written or read in the wrong place shows up
// in the comparison.
void TestLabels::settingsReadBack()
{
    QTemporaryDir dir;
    const QString path = Labels::Settings::fileName(dir.path());
    Labels::Settings s;
    s.topMargin = 12.5;
    s.rightMargin = 3;
    s.bottomMargin = 7;
    s.leftMargin = 4;
    s.columnSpace = -1.5;
    s.upperText = QStringLiteral("Shop");
    s.columns = 4;
    s.rows = 10;
    s.symbology = 14;
    s.barColor = 0xFF0000; // blue
    s.zoom = 3;
    s.ratio = 2;
    s.language = 0;
    s.stretch = true;
    s.upperOn = false;
    s.pageWidth = 200;
    s.pageHeight = 280;
    s.whiteOnRight = 6;
    QVERIFY(s.save(path));
    // Doubles are written in their shortest form (12.5, -1.5), booleans as 1 and 0, and the colour
    // 0xFF0000 in decimal as 16711680. The negative column space is accepted.
    const QStringList expected = {"12.5",     "3", "7", "4", "-1.5", "Shop", "4",   "10",  "14",
                                  "16711680", "3", "2", "0", "1",    "0",    "200", "280", "6"};
    QCOMPARE(fileLines(path), expected);
    Labels::Settings r;
    QVERIFY(r.open(path));
    // lines() gives all eighteen fields in file order, so this one comparison covers every field
    // read back.
    QCOMPARE(r.lines(), s.lines());
}

// A file of only seventeen lines still opens, and the absent eighteenth value is taken as 0,
// replacing the 9 set beforehand rather than leaving it.
void TestLabels::missingLastLineMeansNoWhite()
{
    QTemporaryDir dir;
    const QString path = Labels::Settings::fileName(dir.path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The two literals join into one, so the last line written reads 297.
    f.write("5\r\n6\r\n7\r\n8\r\n3\r\nUp\r\n2\r\n5\r\n3\r\n255\r\n2\r\n3\r\n0\r\n0\r\n1\r\n210\r\n2"
            "97\r\n");
    f.close();
    Labels::Settings s;
    s.whiteOnRight = 9;
    QVERIFY(s.open(path));
    QCOMPARE(s.topMargin, 5.0);
    QCOMPARE(s.rightMargin, 6.0);
    QCOMPARE(s.bottomMargin, 7.0);
    QCOMPARE(s.leftMargin, 8.0);
    QCOMPARE(s.columns, 2);
    QCOMPARE(s.rows, 5);
    QCOMPARE(s.symbology, 3);
    QCOMPARE(s.barColor, 255u);
    QCOMPARE(s.whiteOnRight, 0.0);
}

// A top margin of "ten" is no number, so open fails with a message and keeps every field, which
// rows = 7 shows. It also does not rewrite the damaged file with the current settings.
void TestLabels::unreadableFileKeepsTheSettings()
{
    QTemporaryDir dir;
    const QString path = Labels::Settings::fileName(dir.path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ten\r\n");
    f.close();
    Labels::Settings s;
    s.rows = 7;
    QString error;
    QVERIFY(!s.open(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(s.rows, 7);
    // The damaged file is left as it was.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ten\r\n"));
}

// Lines count from 1 in the order shown in firstOpenWritesTheFileInItsLineOrder: 1 top margin, 5
// column space, 16 page width, 17 page height, 18 white on right. NaN, infinities and 1e308 fall
// outside -1000 to 1000, while 0 and -210 are in range but are no page size.
void TestLabels::impossibleSizesAreRefused_data()
{
    QTest::addColumn<int>("line"); // from 1
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    const QString notMm = "Line %1 (\"%2\") is not a size in millimetres from -1000 to 1000.";
    const QString noPage = "Line %1 (\"%2\"): a page size must be more than 0 mm.";
    QTest::newRow("page width NaN") << 16 << "nan" << notMm;
    QTest::newRow("page width infinite") << 16 << "inf" << notMm;
    QTest::newRow("page height minus infinite") << 17 << "-inf" << notMm;
    QTest::newRow("page width 0") << 16 << "0" << noPage;
    QTest::newRow("page height 0") << 17 << "0" << noPage;
    QTest::newRow("page width negative") << 16 << "-210" << noPage;
    QTest::newRow("page height 1e308") << 17 << "1e308" << notMm;
    QTest::newRow("top margin 1e308") << 1 << "1e308" << notMm;
    QTest::newRow("column space NaN") << 5 << "nan" << notMm;
    QTest::newRow("white on right infinite") << 18 << "inf" << notMm;
}

// A settings file with sizes no sheet has is refused with its line, and
// the settings shown stay as they were.
void TestLabels::impossibleSizesAreRefused()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = Labels::Settings::fileName(dir.path());
    // The file starts from the default lines, so the one replaced value is the only thing wrong in
    // it.
    QStringList lines = Labels::Settings().lines();
    lines[line - 1] = value;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The lines are written with a CRLF after each, in the same layout as save.
    const QByteArray bytes = (lines.join("\r\n") + "\r\n").toUtf8();
    f.write(bytes);
    f.close();
    Labels::Settings s;
    // The settings are moved off their defaults first, so keeping them proves that no line, good
    // or bad, was applied.
    s.pageWidth = 100;
    s.pageHeight = 150;
    s.topMargin = 3;
    const QStringList before = s.lines();
    QString error;
    QVERIFY(!s.open(path, &error));
    // endsWith is used because the error may carry text before the reason.
    QVERIFY2(error.endsWith(reason.arg(line).arg(value)), qPrintable(error));
    QCOMPARE(s.lines(), before);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

// save checks the same rules as open, and a refused save leaves the last good file untouched.
void TestLabels::impossibleSizesAreNotSaved()
{
    QTemporaryDir dir;
    const QString path = Labels::Settings::fileName(dir.path());
    Labels::Settings s;
    QVERIFY(s.save(path));
    const QStringList good = fileLines(path);
    s.pageWidth = 0;
    QString error;
    QVERIFY(!s.save(path, &error));
    QVERIFY2(error.contains("Line 16"), qPrintable(error));
    s.pageWidth = 210;
    s.topMargin = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(!s.save(path, &error));
    QVERIFY2(error.contains("Line 1 "), qPrintable(error));
    QCOMPARE(fileLines(path), good);
}

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
