// The layout text of a bank's cheque form: written and read in its fixed
// order, the shorter texts of older layouts, and damaged texts that must
// leave the layout as it was.

#include "core/accounts/ChequeLayout.h"

#include <QtTest>

// Tests the text form of ChequeLayout. toText writes the field count, the wrapper's length and the
// wrapper, five right flags, five kind digits, five fonts, five positions, and then the margins
// and orientation. ChequeLayout::read parses that text back onto an existing layout. Each read
// goes onto the layout from changed(), which differs everywhere, so every part that is read and
// every part that is left alone shows up. A text ending after the fonts or after the positions
// must succeed and keep the later parts, an empty text succeeds without change, and a damaged text
// must fail, report an error and leave the layout equal to before. Q_DECLARE_METATYPE lets
// ChequeFieldKind serve as a QTest data column.
Q_DECLARE_METATYPE(ChequeFieldKind)

class TstChequeLayout : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOfAFreshDesigner();
    void everyKindRoundTrips_data();
    void everyKindRoundTrips();
    void fontStyleStartsPlain_data();
    void fontStyleStartsPlain();
    void threeFieldsWithRightOnTheSecond();
    void wrapper_data();
    void wrapper();
    void fullTextReadsEveryPart();
    void textEndingAfterFontsKeepsPositions();
    void textEndingAfterPositionsKeepsMargins();
    void faultInMarginsIsIgnored_data();
    void faultInMarginsIsIgnored();
    void damagedTextChangesNothing_data();
    void damagedTextChangesNothing();
    void emptyTextChangesNothing();
    void marginsInWholeMillimetres_data();
    void marginsInWholeMillimetres();
    void separatorInTypedValues();
    void sampleTexts_data();
    void sampleTexts();
};

namespace {

// Turns UTF-8 literals, such as the Arabic rows, into QString for the data tables.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Part 1..6 of a layout whose fields differ in everything a font stores.
const char kFonts[] = "4"
                      "2<>"
                      "01001"
                      "01245"
                      "0/Tahoma/10/000"
                      "255/Arial/12/100"
                      "16711680/Times New Roman/14/010"
                      "-16777208/Tahoma/8/001"
                      "32768/Courier New/9/111";
// Part 7: top/left/height/width of each of the five fields, each value closed by '/'. The tops
// step by 40 (10, 50 … 170) so a test can check 10 + 40 * i, and the other values carry the field
// index in their last digit.
const char kPositions[] = "10/20/30/200/"
                          "50/21/31/201/"
                          "90/22/32/202/"
                          "130/23/33/203/"
                          "170/24/34/204/";

// A layout that differs from the defaults and from kFonts everywhere.
ChequeLayout changed()
{
    ChequeLayout l = ChequeLayout::defaults();
    // A count of 2 and a wrapper of "**" differ from both kFonts (4, "<>") and the defaults (5,
    // "#").
    l.count = 2;
    l.wrapper = QStringLiteral("**");
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        ChequeField &f = l.fields[i];
        f.kind = ChequeFieldKind::Amount;
        f.right = true;
        f.font = ChequeFont{QStringLiteral("Verdana"), 20 + i, 99, true, true, true};
        f.top = 400 + i;
        f.left = 500 + i;
        f.height = 60 + i;
        f.width = 700 + i;
        // Field texts are never part of the written text, so "text i" shows whether a read left
        // them alone.
        f.text = QStringLiteral("text %1").arg(i);
    }
    // Margins are kept as typed strings; only leftMarginMm and topMarginMm turn them into numbers.
    l.leftMargin = QStringLiteral("13");
    l.topMargin = QStringLiteral("17");
    l.portrait = true;
    return l;
}

// Checks the first six parts of kFonts: right flags 01001, kinds 01245 and each font. Its three
// style digits map to bold, italic and underline in that order, so "100" for Arial is bold only.
void checkFonts(const ChequeLayout &l)
{
    QCOMPARE(l.count, 4);
    QCOMPARE(l.wrapper, QStringLiteral("<>"));
    const bool right[] = {false, true, false, false, true};
    const ChequeFieldKind kinds[] = {ChequeFieldKind::Date, ChequeFieldKind::Name,
                                     ChequeFieldKind::Amount, ChequeFieldKind::ArabicWords,
                                     ChequeFieldKind::AccountOnly};
    const ChequeFont fonts[] = {
        {QStringLiteral("Tahoma"), 10, 0, false, false, false},
        {QStringLiteral("Arial"), 12, 255, true, false, false},
        {QStringLiteral("Times New Roman"), 14, 16711680, false, true, false},
        {QStringLiteral("Tahoma"), 8, -16777208, false, false, true},
        {QStringLiteral("Courier New"), 9, 32768, true, true, true},
    };
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        QCOMPARE(l.fields[i].right, right[i]);
        QCOMPARE(l.fields[i].kind, kinds[i]);
        QCOMPARE(l.fields[i].font, fonts[i]);
    }
}

} // namespace

void TstChequeLayout::defaultsOfAFreshDesigner()
{
    const ChequeLayout l = ChequeLayout::defaults();
    QCOMPARE(l.count, 5);
    QCOMPARE(l.wrapper, QStringLiteral("#"));
    QCOMPARE(l.leftMarginMm(), 0);
    QCOMPARE(l.topMarginMm(), 0);
    QVERIFY(!l.portrait);
    const ChequeFieldKind kinds[] = {ChequeFieldKind::Date, ChequeFieldKind::Name,
                                     ChequeFieldKind::Amount, ChequeFieldKind::ArabicWords,
                                     ChequeFieldKind::AccountOnly};
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        const ChequeField &f = l.fields[i];
        QCOMPARE(f.kind, kinds[i]);
        // Only field 3 (ArabicWords) starts right-aligned.
        QCOMPARE(f.right, i == 3);
        QCOMPARE(f.text, chequeSampleText(kinds[i]));
        QVERIFY(f.visible);
        QVERIFY(f.width > 0 && f.height > 0);
        // one under the other, none covering another
        if (i > 0)
            QVERIFY(f.top >= l.fields[i - 1].top + l.fields[i - 1].height);
    }
    // "51#0001001245" is a count of 5, a wrapper length of 1, the wrapper "#", right flags 00010
    // and kinds 0, 1, 2, 4, 5.
    QVERIFY(l.toText().startsWith(QStringLiteral("51#0001001245")));
}

void TstChequeLayout::everyKindRoundTrips_data()
{
    QTest::addColumn<ChequeFieldKind>("kind");
    QTest::addColumn<int>("digit");
    QTest::newRow("Date") << ChequeFieldKind::Date << 0;
    QTest::newRow("Name") << ChequeFieldKind::Name << 1;
    QTest::newRow("Amount") << ChequeFieldKind::Amount << 2;
    QTest::newRow("En Text Amount") << ChequeFieldKind::EnglishWords << 3;
    QTest::newRow("Ar Text Amount") << ChequeFieldKind::ArabicWords << 4;
    QTest::newRow("Account Only") << ChequeFieldKind::AccountOnly << 5;
}

void TstChequeLayout::everyKindRoundTrips()
{
    QFETCH(ChequeFieldKind, kind);
    QFETCH(int, digit);
    // Each field in turn takes the kind; the others keep theirs.
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        ChequeLayout source = ChequeLayout::defaults();
        source.count = 3;
        source.fields[i].kind = kind;
        source.fields[i].right = !source.fields[i].right;
        source.fields[i].font = ChequeFont{s("Noto Naskh Arabic"), 16, 0x123456, true, false, true};
        source.fields[i].top = 111 + i;
        source.fields[i].left = 7;
        source.fields[i].height = 41;
        source.fields[i].width = 333;
        source.leftMargin = QStringLiteral("4");
        source.topMargin = QStringLiteral("-2");
        source.portrait = true;
        const QString text = source.toText();
        // The index skips the count and length digits (2), the one-character default wrapper (1)
        // and the five right flags, and lands on kind i: for i = 0 that is index 8.
        QCOMPARE(text.at(2 + 1 + ChequeLayout::kFields + i), QChar(u'0' + digit));

        // Reading onto changed() ensures that every value compared below came from the text.
        ChequeLayout read = changed();
        QString error;
        QVERIFY2(ChequeLayout::read(text, read, &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        // The texts are not stored: the ones shown stay.
        for (int f = 0; f < ChequeLayout::kFields; ++f)
            read.fields[f].text = source.fields[f].text;
        QCOMPARE(read, source);
        // Writing the read layout again must give the same text, character for character.
        QCOMPARE(read.toText(), text);
    }
}

void TstChequeLayout::fontStyleStartsPlain_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    // Row names give the bits as bold, italic, underline, matching the text's style digits: "100"
    // is bold only.
    for (int m = 0; m < 8; ++m)
        QTest::addRow("%d%d%d", m & 1, (m >> 1) & 1, (m >> 2) & 1)
            << bool(m & 1) << bool(m & 2) << bool(m & 4);
}

void TstChequeLayout::fontStyleStartsPlain()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    ChequeLayout source = ChequeLayout::defaults();
    for (ChequeField &f : source.fields) {
        f.font.bold = bold;
        f.font.italic = italic;
        f.font.underline = underline;
    }
    // The layout read onto has every style on, and then every style off.
    for (bool before : {true, false}) {
        ChequeLayout read = ChequeLayout::defaults();
        for (ChequeField &f : read.fields)
            f.font.bold = f.font.italic = f.font.underline = before;
        // Passing with both starting states shows that each flag is set from the text rather than
        // combined with the old value.
        QVERIFY(ChequeLayout::read(source.toText(), read));
        for (const ChequeField &f : read.fields) {
            QCOMPARE(f.font.bold, bold);
            QCOMPARE(f.font.italic, italic);
            QCOMPARE(f.font.underline, underline);
        }
    }
}

void TstChequeLayout::threeFieldsWithRightOnTheSecond()
{
    ChequeLayout l = ChequeLayout::defaults();
    l.count = 3;
    l.wrapper = QStringLiteral("#");
    for (int i = 0; i < ChequeLayout::kFields; ++i)
        l.fields[i].right = i == 1;
    // Count 3, a one-character wrapper, then the right flags of all five fields with only the
    // second set: the count does not limit how many flags are written.
    QVERIFY(l.toText().startsWith(QStringLiteral("31#01000")));
}

void TstChequeLayout::wrapper_data()
{
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("start");
    // An empty wrapper writes length 0 and no characters, so "50000" is a count of 5, length 0 and
    // the first right flags.
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("50000");
    QTest::newRow("one") << QStringLiteral("#") << QStringLiteral("#") << QStringLiteral("51#0");
    QTest::newRow("nine") << QStringLiteral("*=*=*=*=*") << QStringLiteral("*=*=*=*=*")
                          << QStringLiteral("59*=*=*=*=*0");
    // The length is a single digit, so a wrapper is cut to nine characters.
    QTest::newRow("ten is cut to nine")
        << QStringLiteral("0123456789") << QStringLiteral("012345678")
        << QStringLiteral("590123456780");
    // The '/' inside the wrapper is consumed by its length and is not read as a separator.
    QTest::newRow("digits and separator")
        << QStringLiteral("1/2") << QStringLiteral("1/2") << QStringLiteral("531/20");
    // The length counts the three characters.
    QTest::newRow("Arabic") << s("ـــ") << s("ـــ") << s("53ـــ0");
}

void TstChequeLayout::wrapper()
{
    QFETCH(QString, wrapper);
    QFETCH(QString, stored);
    QFETCH(QString, start);
    ChequeLayout source = ChequeLayout::defaults();
    source.wrapper = wrapper;
    // All right flags are off so that the character after the wrapper is '0' in each start.
    for (ChequeField &f : source.fields)
        f.right = false;
    const QString text = source.toText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    ChequeLayout read = changed();
    QVERIFY(ChequeLayout::read(text, read));
    QCOMPARE(read.wrapper, stored);
    // The last kind still coming out as AccountOnly shows that reading resumed in the right place
    // after the wrapper.
    QCOMPARE(read.fields[4].kind, ChequeFieldKind::AccountOnly);
}

void TstChequeLayout::fullTextReadsEveryPart()
{
    ChequeLayout l = changed();
    // The tail "5/ 7/0/" gives a left margin of 5, a top margin of " 7" and orientation 0, meaning
    // landscape.
    QVERIFY(ChequeLayout::read(QString::fromLatin1(kFonts) + QString::fromLatin1(kPositions)
                                   + QStringLiteral("5/ 7/0/"),
                               l));
    checkFonts(l);
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        QCOMPARE(l.fields[i].top, 10 + 40 * i);
        QCOMPARE(l.fields[i].left, 20 + i);
        QCOMPARE(l.fields[i].height, 30 + i);
        QCOMPARE(l.fields[i].width, 200 + i);
        // Texts are not read, so those of changed() stay.
        QCOMPARE(l.fields[i].text, QStringLiteral("text %1").arg(i));
    }
    QCOMPARE(l.leftMargin, QStringLiteral("5"));
    // The blank is kept as typed; only topMarginMm trims it.
    QCOMPARE(l.topMargin, QStringLiteral(" 7"));
    QCOMPARE(l.leftMarginMm(), 5);
    QCOMPARE(l.topMarginMm(), 7);
    QVERIFY(!l.portrait);
    // written back exactly as read
    QCOMPARE(l.toText(),
             QString::fromLatin1(kFonts) + QString::fromLatin1(kPositions)
                 + QStringLiteral("5/ 7/0/"));
}

void TstChequeLayout::textEndingAfterFontsKeepsPositions()
{
    const ChequeLayout before = changed();
    ChequeLayout l = before;
    // A text from an older layout that stops after the fonts still reads; the positions, margins
    // and orientation of changed() stay.
    QVERIFY(ChequeLayout::read(QString::fromLatin1(kFonts), l));
    checkFonts(l);
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        QCOMPARE(l.fields[i].top, before.fields[i].top);
        QCOMPARE(l.fields[i].left, before.fields[i].left);
        QCOMPARE(l.fields[i].height, before.fields[i].height);
        QCOMPARE(l.fields[i].width, before.fields[i].width);
    }
    QCOMPARE(l.leftMargin, before.leftMargin);
    QCOMPARE(l.topMargin, before.topMargin);
    QCOMPARE(l.portrait, before.portrait);
}

void TstChequeLayout::textEndingAfterPositionsKeepsMargins()
{
    const ChequeLayout before = changed();
    ChequeLayout l = before;
    // Stopping after the positions keeps only the margins and orientation of changed().
    QVERIFY(ChequeLayout::read(QString::fromLatin1(kFonts) + QString::fromLatin1(kPositions), l));
    checkFonts(l);
    QCOMPARE(l.fields[2].top, 90);
    QCOMPARE(l.fields[2].width, 202);
    QCOMPARE(l.leftMargin, before.leftMargin);
    QCOMPARE(l.topMargin, before.topMargin);
    QCOMPARE(l.portrait, before.portrait);
}

void TstChequeLayout::faultInMarginsIsIgnored_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("portrait");
    // changed() has the margins 13 and 17 and is portrait
    QTest::newRow("margin without separator") << "5"
                                              << "13"
                                              << "17" << true;
    // Margins are applied only as a pair: a single one leaves both at 13 and 17.
    QTest::newRow("one margin only") << "5/"
                                     << "13"
                                     << "17" << true;
    // Both margins are taken, but a missing orientation keeps portrait.
    QTest::newRow("no orientation") << "5/6/"
                                    << "5"
                                    << "6" << true;
    QTest::newRow("orientation not a flag") << "5/6/x/"
                                            << "5"
                                            << "6" << true;
    QTest::newRow("orientation without separator") << "5/6/0"
                                                   << "5"
                                                   << "6" << true;
    QTest::newRow("landscape") << "5/6/0/"
                               << "5"
                               << "6" << false;
    // Margins are not checked as numbers when read; they are stored as typed, even as letters.
    QTest::newRow("margins not numbers") << "a/b/0/"
                                         << "a"
                                         << "b" << false;
}

void TstChequeLayout::faultInMarginsIsIgnored()
{
    QFETCH(QString, tail);
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(bool, portrait);
    ChequeLayout l = changed();
    QString error;
    // Every tail here still reads as success with no error; a fault after the positions only keeps
    // the old margins or orientation.
    QVERIFY(ChequeLayout::read(QString::fromLatin1(kFonts) + QString::fromLatin1(kPositions) + tail,
                               l, &error));
    QVERIFY(error.isEmpty());
    checkFonts(l);
    QCOMPARE(l.fields[4].width, 204);
    QCOMPARE(l.leftMargin, left);
    QCOMPARE(l.topMargin, top);
    QCOMPARE(l.portrait, portrait);
}

void TstChequeLayout::damagedTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    const QString fonts = QString::fromLatin1(kFonts);
    const QString positions = QString::fromLatin1(kPositions);
    // Only two of the five kind digits are present.
    QTest::newRow("cut in the kinds") << QStringLiteral("42<>0100101");
    QTest::newRow("cut in the Right flags") << QStringLiteral("42<>01");
    // The length says 9 but only two characters follow.
    QTest::newRow("cut in the wrapper") << QStringLiteral("49<>");
    // Counts of 7 and 0 both fail, as does a non-digit.
    QTest::newRow("count of 7") << QStringLiteral("7") + fonts.mid(1);
    QTest::newRow("count of 0") << QStringLiteral("0") + fonts.mid(1);
    QTest::newRow("count not a digit") << QStringLiteral("x") + fonts.mid(1);
    QTest::newRow("wrapper length a letter") << QStringLiteral("4a") + fonts.mid(2);
    // Index 4 holds the first right flag, after "4", "2" and "<>"; only 0 and 1 are accepted.
    QTest::newRow("Right flag of 2") << QString(fonts).replace(4, 1, u'2');
    // Indexes 9 to 13 hold the kinds, so 11 is the third; 6 lies beyond AccountOnly's 5.
    QTest::newRow("kind of 6") << QString(fonts).replace(11, 1, u'6');
    QTest::newRow("kind a letter") << QString(fonts).replace(10, 1, u'x');
    QTest::newRow("colour a word")
        << QString(fonts).replace(QStringLiteral("255/Arial"), QStringLiteral("red/Arial"));
    QTest::newRow("size a word") << QString(fonts).replace(QStringLiteral("Arial/12/"),
                                                           QStringLiteral("Arial/big/"));
    QTest::newRow("style flag of 2")
        << QString(fonts).replace(QStringLiteral("Arial/12/100"), QStringLiteral("Arial/12/120"));
    // All five fonts are required even though the count is 4.
    QTest::newRow("fonts of four fields") << fonts.left(fonts.indexOf(QStringLiteral("32768")));
    QTest::newRow("cut in a font") << fonts.left(fonts.indexOf(QStringLiteral("/Courier")));
    // Leaves one style digit of the last font.
    QTest::newRow("style flags cut") << fonts.chopped(2);
    QTest::newRow("letters in the positions")
        << fonts + QString(positions).replace(QStringLiteral("201"), QStringLiteral("2x1"));
    // Once positions begin, all five fields need them.
    QTest::newRow("positions of three fields")
        << fonts + positions.left(positions.indexOf(QStringLiteral("130/")));
    // The last width lacks its closing '/'.
    QTest::newRow("position without separator") << fonts + positions.chopped(1);
    // A blank fails, unlike an empty text.
    QTest::newRow("blank") << QStringLiteral(" ");
}

void TstChequeLayout::damagedTextChangesNothing()
{
    QFETCH(QString, text);
    const ChequeLayout before = changed();
    ChequeLayout l = before;
    QString error;
    QVERIFY(!ChequeLayout::read(text, l, &error));
    // On failure the layout must compare equal to its state before the read, and the error must be
    // filled.
    QCOMPARE(l, before);
    QVERIFY(!error.isEmpty());
}

void TstChequeLayout::emptyTextChangesNothing()
{
    const ChequeLayout before = changed();
    ChequeLayout l = before;
    QString error;
    // An empty text counts as success with nothing read and no error.
    QVERIFY(ChequeLayout::read(QString(), l, &error));
    QCOMPARE(l, before);
    QVERIFY(error.isEmpty());
}

void TstChequeLayout::marginsInWholeMillimetres_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("mm");
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    // Only a whole integer after trimming counts; anything else, even a leading number as in
    // "5mm", gives 0.
    QTest::newRow("fraction") << "1.5" << 0;
    QTest::newRow("comma") << "1,5" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("number then letters") << "5mm" << 0;
}

void TstChequeLayout::marginsInWholeMillimetres()
{
    QFETCH(QString, typed);
    QFETCH(int, mm);
    // A plainly constructed layout is enough, since only the margins matter.
    ChequeLayout l;
    l.leftMargin = typed;
    l.topMargin = typed;
    QCOMPARE(l.leftMarginMm(), mm);
    QCOMPARE(l.topMarginMm(), mm);
}

void TstChequeLayout::separatorInTypedValues()
{
    // A separator typed into a margin or a font name must not make the
    // whole layout unreadable.
    ChequeLayout source = ChequeLayout::defaults();
    // A margin typed as "1/2" and a font name holding '/' must still let the whole layout read
    // back.
    source.leftMargin = QStringLiteral("1/2");
    source.topMargin = QStringLiteral("8");
    source.portrait = true;
    source.fields[1].font.name = QStringLiteral("Odd/Name");
    source.fields[2].top = 77;
    ChequeLayout read = ChequeLayout::defaults();
    QString error;
    QVERIFY2(ChequeLayout::read(source.toText(), read, &error), qPrintable(error));
    // The left margin reads back as something leftMarginMm turns into 0, while the top margin and
    // orientation after it survive intact.
    QCOMPARE(read.leftMarginMm(), 0);
    QCOMPARE(read.topMargin, QStringLiteral("8"));
    QVERIFY(read.portrait);
    // Values written after the odd font name still line up.
    QCOMPARE(read.fields[2].top, 77);
    QCOMPARE(read.fields[3].kind, ChequeFieldKind::ArabicWords);
}

void TstChequeLayout::sampleTexts_data()
{
    QTest::addColumn<ChequeFieldKind>("kind");
    QTest::addColumn<QString>("sample");
    QTest::newRow("Date") << ChequeFieldKind::Date << "15/03/2011";
    QTest::newRow("Amount") << ChequeFieldKind::Amount << "#5000#";
    QTest::newRow("En Text Amount") << ChequeFieldKind::EnglishWords << "Five Thousands only";
    QTest::newRow("Ar Text Amount") << ChequeFieldKind::ArabicWords << s("خمسة آلاف درهم فقط");
    QTest::newRow("Account Only") << ChequeFieldKind::AccountOnly << "Account Only";
}

void TstChequeLayout::sampleTexts()
{
    QFETCH(ChequeFieldKind, kind);
    QFETCH(QString, sample);
    QCOMPARE(chequeSampleText(kind), sample);
    // Name has no fixed sample here, only a non-empty one.
    QVERIFY(!chequeSampleText(ChequeFieldKind::Name).isEmpty());
}

// Runs the tests under a non-GUI application; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstChequeLayout)
#include "tst_chequelayout.moc"
