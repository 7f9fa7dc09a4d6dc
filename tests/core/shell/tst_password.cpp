/*
 * Tests the Password codec, which turns a password into a string of Password::kStoredLength
 * characters and decodes it back. Encode takes a BitSource for its filler bits, so the tests pass
 * constant or alternating sources to get repeatable output, and call it without one to get filler
 * of its own choosing. storedIndex maps a position in the text before reversal to an index in the
 * stored string, which lets a test read or damage a chosen bit, length mark or marker. Decode
 * reports through its ok flag: damaged markers, a bad length or a wrong size must give an empty
 * string with ok false.
 */
#include "core/shell/Password.h"

#include <QtTest>

namespace {

// 0, 1, 0, 1, ... in the order the encoder asks for filler bits.
Password::BitSource alternating()
{
    // The counter sits behind a shared pointer so the lambda, whose call operator is const, can
    // still advance it, and every copy of the returned source shares one sequence: the first call
    // gives 0, then 1, 0, 1 and so on.
    auto next = std::make_shared<int>(0);
    return [next] { return (*next)++ % 2; };
}

Password::BitSource constant(int bit)
{
    // Every filler bit is the same, so an encoding made with this source is repeatable.
    return [bit] { return bit; };
}

// Index in the stored (reversed) text of position pos of the unreversed text.
int storedIndex(int pos)
{
    // Positions count from 1 at the last character. With the 808 characters that the size rows
    // below imply, position 1 is index 807 and position 808 is index 0.
    return Password::kStoredLength - pos;
}

// The damage test flips each of these positions in a valid stored text, and Decode must reject
// every one of the results.
const int kMarkerPositions[] = {3, 4, 8, 12, 13, 17, 21, 22, 23, 24, 26, 27, 29, 30, 31, 32};

} // namespace

class TstPassword : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsLengthAndText_data();
    void roundTripKeepsLengthAndText();
    void randomFillerDiffersButBothDecode();
    void fillerIsNotChecked();
    void knownStoredText();
    void arabicUsesTheArabicCodePage();
    void damagedStoredTextIsRejected_data();
    void damagedStoredTextIsRejected();
};

void TstPassword::roundTripKeepsLengthAndText_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");

    // The rows run from empty to eleven characters. Anything past ten is cut, so abcdefghijK
    // decodes as abcdefghij. The 00 and a0 rows must come back with their zeros.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("1") << QStringLiteral("x") << QStringLiteral("x");
    QTest::newRow("7") << QStringLiteral("abc1234") << QStringLiteral("abc1234");
    QTest::newRow("8") << QStringLiteral("Pass0000") << QStringLiteral("Pass0000");
    QTest::newRow("9") << QStringLiteral("nine 9 !9") << QStringLiteral("nine 9 !9");
    QTest::newRow("10") << QStringLiteral("0123456789") << QStringLiteral("0123456789");
    QTest::newRow("11 is cut") << QStringLiteral("abcdefghijK") << QStringLiteral("abcdefghij");
    QTest::newRow("zeros kept") << QStringLiteral("00") << QStringLiteral("00");
    QTest::newRow("trailing zero") << QStringLiteral("a0") << QStringLiteral("a0");
}

void TstPassword::roundTripKeepsLengthAndText()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);

    // Each password is encoded with all-0 and then all-1 filler, so the checks must hold whatever
    // the filler bits are.
    for (const int filler : {0, 1}) {
        const QString stored = Password::Encode(password, constant(filler));
        QCOMPARE(stored.size(), Password::kStoredLength);

        // Lengths 8..10 carry a blank right after the length mark of value 8
        // (position 805 before reversal); nothing else is ever a blank.
        const int blank = stored.indexOf(QLatin1Char(' '));
        if (expected.size() >= 8) {
            // For lengths of 8 or more, the blank sits at index 808 - 805 = 3 and the 1 of the
            // length mark sits at index 4.
            QCOMPARE(blank, storedIndex(805));
            QCOMPARE(stored.at(storedIndex(804)), QLatin1Char('1'));
            QCOMPARE(stored.count(QLatin1Char(' ')), 1);
        } else {
            QCOMPARE(blank, -1);
        }
        // Apart from that one blank, the stored text is made only of 0 and 1.
        for (const QChar ch : stored)
            QVERIFY(ch == QLatin1Char('0') || ch == QLatin1Char('1') || ch == QLatin1Char(' '));

        bool ok = false;
        QCOMPARE(Password::Decode(stored, &ok), expected);
        QVERIFY(ok);
    }
}

void TstPassword::randomFillerDiffersButBothDecode()
{
    const QString password = QStringLiteral("secret");
    // Without a BitSource the encoder picks its own filler, so two encodings of one password
    // differ, yet both decode to that password.
    const QString first = Password::Encode(password);
    const QString second = Password::Encode(password);
    QVERIFY(first != second);
    QCOMPARE(first.size(), Password::kStoredLength);
    QCOMPARE(second.size(), Password::kStoredLength);

    bool ok = false;
    QCOMPARE(Password::Decode(first, &ok), password);
    QVERIFY(ok);
    ok = false;
    QCOMPARE(Password::Decode(second, &ok), password);
    QVERIFY(ok);
}

void TstPassword::fillerIsNotChecked()
{
    // Positions 2 and 5 hold filler only; 806..808 are the trailing filler.
    QString stored = Password::Encode(QStringLiteral("abc"), constant(0));
    // Each position in turn is set to 1 in an all-0-filler encoding of abc. Because abc is shorter
    // than 8, position 805 holds filler here rather than a blank. Every change must still decode
    // to abc with ok true.
    for (const int pos : {2, 5, 66, 639, 641, 800, 805, 806, 807, 808}) {
        QString changed = stored;
        changed[storedIndex(pos)] = QLatin1Char('1');
        bool ok = false;
        QCOMPARE(Password::Decode(changed, &ok), QStringLiteral("abc"));
        QVERIFY2(ok, qPrintable(QString::number(pos)));
    }
}

void TstPassword::knownStoredText()
{
    // "كلمة1234" is DF E1 E3 C9 31 32 33 34 in the Arabic code page, length 8.
    const QString expected =
        QStringLiteral("010 100010101010101010101010101010101010101010101010101010101010"
                       "1010101010101010101010101010101010101010101010101010101010101010"
                       "1010101010101010101010101010101010101010001010101010101010101010"
                       "1011101010100010101010101010100010101010001010101010101010101010"
                       "1011101010100010101010101010100010101010001010101010101010101010"
                       "1011101010100010101011101010100010101010001010101010101010101010"
                       "1011101010100010101010101010101010101011001010101010101010101010"
                       "1011101010100010101010101010101010101010001010101010101010101010"
                       "1011101010100010101010101010100010101011101010101110101010001010"
                       "1010101010101010101010101010100010101011101010101110101010101010"
                       "1010101010100010101010101010101010101011101010101110101010101010"
                       "1010101010100010101010101010100010101011101010101110101010001010"
                       "1011101010011110010011111010101010100111");
    const QString password = QString::fromUtf8("كلمة1234");
    // The alternating source fixes the filler, so the whole stored text can be compared with a
    // known string, and decoding that string must give the password back.
    const QString stored = Password::Encode(password, alternating());
    QCOMPARE(stored, expected);
    bool ok = false;
    QCOMPARE(Password::Decode(expected, &ok), password);
    QVERIFY(ok);
}

void TstPassword::arabicUsesTheArabicCodePage()
{
    // س is D3 in the Arabic code page: bits 0..7 = 1,1,0,0,1,0,1,1.
    const QString stored = Password::Encode(QString::fromUtf8("س"), constant(0));
    const char expectedBits[] = "11001011";
    // With all-0 filler the first character's eight bits sit nine apart at positions 1, 10, 19 and
    // so on up to 64, read here through storedIndex.
    for (int b = 0; b < 8; ++b)
        QCOMPARE(stored.at(storedIndex(9 * b + 1)), QLatin1Char(expectedBits[b]));

    // Each of these texts must come back unchanged through an encoding with the encoder's own
    // filler.
    for (const char *text : {"كلمة سر", "پژوهشگر", "étéàçôœ", "؟،ـ"}) {
        const QString password = QString::fromUtf8(text);
        bool ok = false;
        QCOMPARE(Password::Decode(Password::Encode(password), &ok), password);
        QVERIFY(ok);
    }
}

void TstPassword::damagedStoredTextIsRejected_data()
{
    QTest::addColumn<QString>("stored");

    // All damaged texts come from one alternating-filler encoding of Ab12, so each row differs
    // from a valid text only by the change it names.
    const QString good = Password::Encode(QStringLiteral("Ab12"), alternating());
    for (const int pos : kMarkerPositions) {
        QString damaged = good;
        QChar &ch = damaged[storedIndex(pos)];
        ch = ch == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        QTest::addRow("marker at %d", pos) << damaged;
    }

    // Empty text, one character short, one character too many and plain text must all be refused
    // as well.
    QTest::newRow("empty") << QString();
    QTest::newRow("807 characters") << good.mid(1);
    QTest::newRow("809 characters") << good + QLatin1Char('0');
    QTest::newRow("plain text") << QStringLiteral("Ab12");

    // Length marks 1, 2, 4, 8 at positions 801..804: 15 is no valid length.
    QString tooLong = good;
    // Setting all four length marks gives 1 + 2 + 4 + 8 = 15, which is above the ten-character
    // limit.
    for (int pos = 801; pos <= 804; ++pos)
        tooLong[storedIndex(pos)] = QLatin1Char('1');
    QTest::newRow("length 15") << tooLong;

    QString notABit = good;
    notABit[storedIndex(64 + 1)] = QLatin1Char('x');
    QTest::newRow("character bit not 0/1") << notABit;
}

void TstPassword::damagedStoredTextIsRejected()
{
    QFETCH(QString, stored);
    // ok starts true, so the test proves that Decode clears it on rejection; the result must also
    // be an empty string.
    bool ok = true;
    QCOMPARE(Password::Decode(stored, &ok), QString());
    QVERIFY(!ok);
}

QTEST_GUILESS_MAIN(TstPassword)
#include "tst_password.moc"
