// The bounds of values before they are written (widths and limits taken
// from the schema) and the choice of a file's encoding on its evidence.

#include "core/data/TextCodec.h"
#include "core/data/Validate.h"

#include <QStringEncoder>
#include <QtTest>

#include <limits>

class TstValidate : public QObject
{
    Q_OBJECT
private slots:
    void boundsComeFromTheSchema();
    void numbers_data();
    void numbers();
    void codesAndTexts_data();
    void codesAndTexts();
    void documentLines_data();
    void documentLines();
    void amountTexts_data();
    void amountTexts();
    void storedPasswords_data();
    void storedPasswords();
    void encodingOnEvidence_data();
    void encodingOnEvidence();
};

void TstValidate::boundsComeFromTheSchema()
{
    // Widths are read from the schema; a column that is not text, or a table that does not exist,
    // gives 0.
    QCOMPARE(Validate::columnWidth("CodeTb", "ItemCode"), 20);
    QCOMPARE(Validate::columnWidth("CodeTb", "Description"), 100);
    QCOMPARE(Validate::columnWidth("InvOne", "Note"), 25);
    QCOMPARE(Validate::columnWidth("InvOne", "Quantity"), 0); // no text column
    QCOMPARE(Validate::columnWidth("NoSuchTable", "Note"), 0);
    // decimal(11,3) holds less than 10^8, decimal(22,3) less than 10^19.
    QCOMPARE(Validate::columnLimit("InvOne", "Rate1"), 1e8);
    QCOMPARE(Validate::columnLimit("CodeTb", "Rate"), 1e8);
    // These columns have kMaxAmount as their limit, which the messages in documentLines_data show
    // as 1000000000000.
    QCOMPARE(Validate::columnLimit("InvOne", "Amount1"), Validate::kMaxAmount);
    QCOMPARE(Validate::columnLimit("InvOne", "Quantity"), Validate::kMaxAmount);
    QCOMPARE(Validate::columnLimit("IndOutTB", "Rate1"), Validate::kMaxAmount);
}

void TstValidate::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("notNegative");
    QTest::addColumn<QString>("reason");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("ordinary") << 12.5 << true << "";
    QTest::newRow("zero") << 0.0 << true << "";
    // 99999999.999 is the largest three-decimal value below 1e8 and passes, while 1e8 itself is
    // refused: the limit excludes its own value.
    QTest::newRow("just below the column") << 99999999.999 << true << "";
    QTest::newRow("the column's limit")
        << 1e8 << true << "The rate is too large: it must stay below 100000000.";
    // In rows with notNegative false, only number() is compared.
    QTest::newRow("1e308") << 1e308 << false
                           << "The rate is too large: it must stay below 100000000.";
    // For -1e9, number() gives the "too large" reason, so the size of a negative value is checked
    // too.
    QTest::newRow("large negative")
        << -1e9 << false << "The rate is too large: it must stay below 100000000.";
    // Infinities and NaN are reported as "not a number" rather than as too large.
    QTest::newRow("infinite") << inf << false << "The rate is not a number.";
    QTest::newRow("minus infinite") << -inf << false << "The rate is not a number.";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false
                         << "The rate is not a number.";
    QTest::newRow("negative") << -3.0 << true << "The rate must not be negative.";
}

void TstValidate::numbers()
{
    QFETCH(double, value);
    QFETCH(bool, notNegative);
    QFETCH(QString, reason);
    if (notNegative) {
        QCOMPARE(Validate::notNegative(value, "InvOne", "Rate1", "The rate"), reason);
        // For negative rows only notNegative is compared.
        if (value >= 0)
            QCOMPARE(Validate::number(value, "InvOne", "Rate1", "The rate"), reason);
    } else {
        QCOMPARE(Validate::number(value, "InvOne", "Rate1", "The rate"), reason);
    }
}

void TstValidate::codesAndTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("codeReason");
    QTest::addColumn<QString>("textReason");
    // 20 is the ItemCode width that boundsComeFromTheSchema checks, and both code() and text()
    // here are asked about CodeTb.ItemCode.
    const QString tooLong = "The value is longer than 20 characters.";
    const QString codeControl =
        "The value holds control characters (such as NUL, tab or line breaks).";
    const QString textControl = "The value holds control characters (such as NUL or line breaks).";
    QTest::newRow("plain") << "A-1"
                           << ""
                           << "";
    // Twenty Arabic letters pass, so the width counts characters, not the bytes of an encoding.
    QTest::newRow("Arabic, 20 characters") << QString(20, QChar(0x0634)) << ""
                                           << "";
    QTest::newRow("21 characters") << QString(21, u'x') << tooLong << tooLong;
    QTest::newRow("10 000 characters") << QString(10000, u'7') << tooLong << tooLong;
    QTest::newRow("NUL inside") << QString("AB") + QChar(0) + "C" << codeControl << textControl;
    // A tab is refused in a code but kept in a text, and only the code message names the tab.
    QTest::newRow("tab") << "A\tB" << codeControl << "";
    QTest::newRow("line break") << "A\nB" << codeControl << textControl;
    QTest::newRow("escape") << "A\x1b" << codeControl << textControl;
    // A value of blanks alone counts as empty for a code, while a text accepts it.
    QTest::newRow("empty") << "  "
                           << "The value is empty."
                           << "";
    // U+0085 is a C1 control character, refused by both like the C0 controls.
    QTest::newRow("C1 control") << QString("A") + QChar(0x85) + "B" << codeControl << textControl;
    // Invisible characters make a code that looks like another one; a text
    // keeps them (Arabic and Persian writing needs marks and joiners).
    const QString invisible =
        "The value holds invisible characters (such as zero-width spaces or direction marks).";
    const struct
    {
        const char *name;
        char32_t ch;
    } format[] = {{"zero-width space", 0x200B},
                  {"zero-width non-joiner", 0x200C},
                  {"left-to-right mark", 0x200E},
                  {"right-to-left mark", 0x200F},
                  {"right-to-left override", 0x202E},
                  {"left-to-right embedding", 0x202A},
                  {"first strong isolate", 0x2068},
                  {"pop directional isolate", 0x2069},
                  {"word joiner", 0x2060},
                  {"byte order mark", 0xFEFF},
                  {"soft hyphen", 0x00AD},
                  {"Arabic letter mark", 0x061C},
                  {"tag character", 0xE0041}};
    // Characters above U+FFFF (the tag character) need a surrogate pair and are built with
    // fromUcs4; the rest fit in one QChar. A code refuses each of them, a text keeps them.
    for (const auto &f : format)
        QTest::newRow(f.name) << QStringLiteral("ZW1")
                + (QChar::requiresSurrogates(f.ch) ? QString::fromUcs4(&f.ch, 1)
                                                   : QString(QChar(char16_t(f.ch))))
                              << invisible << "";
    // The line separator and a lone high surrogate are refused as invisible in a code and accepted
    // in a text.
    QTest::newRow("line separator") << QString("A") + QChar(0x2028) + "B" << invisible << "";
    QTest::newRow("lone surrogate") << QString("A") + QChar(0xD800) << invisible << "";
    // Twenty characters outside the first plane are twenty characters, as
    // the server counts them.
    QString emoji;
    // Each emoji takes two UTF-16 units, so these 20 emoji have a QString size of 40; the row
    // passing shows the width counts code points, and the 21st emoji fails.
    for (int i = 0; i < 20; ++i)
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("20 emoji") << emoji << ""
                              << "";
    QTest::newRow("21 emoji") << emoji + QString::fromUcs4(U"\U0001F600", 1) << tooLong << tooLong;
}

void TstValidate::codesAndTexts()
{
    QFETCH(QString, value);
    QFETCH(QString, codeReason);
    QFETCH(QString, textReason);
    QCOMPARE(Validate::code(value, "CodeTb", "ItemCode", "The value"), codeReason);
    QCOMPARE(Validate::text(value, "CodeTb", "ItemCode", "The value"), textReason);
    // A text of several lines takes line breaks, the rest as a text.
    const QString memoReason = Validate::memo(value, "CodeTb", "ItemCode", "The value");
    // memo accepts a line break; for the other control characters its message names only NUL; in
    // every other row it gives the same reason as text.
    if (value.contains(u'\n'))
        QCOMPARE(memoReason, QString());
    else if (textReason.contains(QStringLiteral("control")))
        QCOMPARE(memoReason, QStringLiteral("The value holds control characters (such as NUL)."));
    else
        QCOMPARE(memoReason, textReason);
}

void TstValidate::documentLines_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sale") << 2.0 << 12.5 << "";
    // One negative factor is allowed, for returns and deductions; both negative is refused.
    QTest::newRow("return: negative quantity") << -5.0 << 3.0 << "";
    QTest::newRow("deduction: negative rate") << 1.0 << -3.0 << "";
    QTest::newRow("both negative")
        << -5.0 << -3.0 << "The quantity and the rate are both negative.";
    QTest::newRow("quantity 1e308")
        << 1e308 << 1.0 << "The quantity is too large: it must stay below 1000000000000.";
    QTest::newRow("rate 1e308") << 1.0 << 1e308
                                << "The rate is too large: it must stay below 100000000.";
    // 9e11 stays below the quantity limit 1e12 and 9e7 below the rate limit 1e8, but their product
    // 8.1e19 exceeds 1e12, so only the amount check refuses it.
    QTest::newRow("amount beyond any total")
        << 9e11 << 9e7
        << "The amount (quantity x rate) is too large: it must stay below 1000000000000.";
    QTest::newRow("nan quantity") << std::numeric_limits<double>::quiet_NaN() << 1.0
                                  << "The quantity is not a number.";
}

void TstValidate::documentLines()
{
    QFETCH(double, quantity);
    QFETCH(double, rate);
    QFETCH(QString, reason);
    QCOMPARE(Validate::documentLine(quantity, rate, "SaleOne"), reason);
}

void TstValidate::amountTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // Accepted: an optional minus sign, thousands commas, one decimal point, blanks around the
    // number and Arabic-Indic digits with Arabic separators.
    QTest::newRow("plain") << "1234.50" << true;
    QTest::newRow("thousands") << "1,234,567.5" << true;
    QTest::newRow("negative") << "-5" << true;
    QTest::newRow("fraction only") << ".5" << true;
    QTest::newRow("blanks around") << " 12 " << true;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٬٢٣٤٫٥") << true;
    // Eleven digits are still an amount, below the 1e12 limit.
    QTest::newRow("too long for words, still an amount") << "12345678901" << true;
    // Exponents, infinity, NaN and hexadecimal are refused as text, although a C or Qt number
    // parser would read them.
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("1e308") << "1e308" << false;
    QTest::newRow("infinity") << "inf" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
    // A comma followed by only two digits is not read as a thousands separator, and the text is
    // refused.
    QTest::newRow("misplaced comma") << "12,34" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("empty") << "" << false;
}

void TstValidate::amountTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    const QString reason = Validate::amountText(text);
    QCOMPARE(reason.isEmpty(), ok);
    // The reason quotes the text exactly as given.
    if (!ok)
        QCOMPARE(reason, QStringLiteral("\"%1\" is not an amount.").arg(text));
}

void TstValidate::storedPasswords_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    const QString tooLong =
        "The password is longer than 10 characters; the stored form keeps at most 10.";
    QTest::newRow("ten") << "0123456789"
                         << "";
    // Arabic and accented letters pass, while the Chinese character and the emoji are refused: the
    // stored form keeps only some characters.
    QTest::newRow("Arabic and accents") << QString::fromUtf8("كلمةé") << "";
    // An empty password is accepted.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("eleven") << "0123456789A" << tooLong;
    QTest::newRow("Chinese")
        << QString::fromUtf8("pw密")
        << QString::fromUtf8(
               "The password holds the character \"密\", which the stored form cannot keep.");
    // For the emoji the reason shows "?" in place of the character itself.
    QTest::newRow("emoji")
        << QString::fromUtf8("pw😀")
        << QString::fromUtf8(
               "The password holds the character \"?\", which the stored form cannot keep.");
}

void TstValidate::storedPasswords()
{
    QFETCH(QString, password);
    QFETCH(QString, reason);
    QCOMPARE(Validate::storedPassword(password), reason);
}

void TstValidate::encodingOnEvidence_data()
{
    using E = TextCodec::Decoded::Encoding;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<QString>("text");

    // The same Arabic text is encoded both as UTF-8 and as windows-1256, so the decoded text can
    // be compared with the original in each row.
    const QString arabic = QString::fromUtf8("P1;قلم رصاص;1\nP2;دفتر كبير;1\nP3;مسطرة;1\n");
    QStringEncoder cp1256("windows-1256");
    const QByteArray cp = cp1256.encode(arabic);
    // A Latin-1 letter typed into the third line of a UTF-8 file.
    const QByteArray strayOnLine3 =
        QString::fromUtf8("P1;قلم رصاص;1\nP2;دفتر كبير;1\nP3;مسطرة").toUtf8() + "\xE9;1\n";
    // Every byte here falls in 0x80 to 0xBF, continuation bytes that can never open a UTF-8
    // character.
    QByteArray garbage;
    for (int i = 0; i < 60; ++i)
        garbage += char(0x80 + (i * 7) % 0x40); // continuation bytes alone: signs in 1256

    // badLine 0 means no bad line; encodingOnEvidence also checks that ok() holds just when
    // badLine is 0.
    QTest::newRow("ASCII") << QByteArray("A1;One;1\n") << int(E::Utf8) << 0 << "A1;One;1\n";
    QTest::newRow("UTF-8") << arabic.toUtf8() << int(E::Utf8) << 0 << arabic;
    QTest::newRow("UTF-8 with mark")
        << ("\xEF\xBB\xBF" + arabic.toUtf8()) << int(E::Utf8) << 0 << arabic;
    QTest::newRow("Windows-1256") << cp << int(E::Windows1256) << 0 << arabic;
    // ASCII with one byte that is not valid UTF-8 is read as windows-1256.
    QTest::newRow("Latin letter in 1256") << QByteArray("A1;Caf\xE9;1\n") << int(E::Windows1256)
                                          << 0 << QString::fromUtf8("A1;Café;1\n");
    QTest::newRow("one stray byte in UTF-8") << strayOnLine3 << int(E::Utf8) << 3 << "";
    QTest::newRow("stray byte after a mark") << QByteArray("\xEF\xBB\xBF"
                                                           "A;B;1\nC\xFF;D;1\n")
                                             << int(E::Utf8) << 2 << "";
    QTest::newRow("no text") << (QByteArray("A;B;1\n") + garbage) << int(E::Unknown) << 2 << "";
}

void TstValidate::encodingOnEvidence()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(int, badLine);
    QFETCH(QString, text);
    const TextCodec::Decoded d = TextCodec::decodeOnEvidence(bytes);
    QCOMPARE(int(d.encoding), encoding);
    QCOMPARE(d.badLine, badLine);
    QCOMPARE(d.ok(), badLine == 0);
    // Rows with an empty expected text are the failing ones, and their decoded text is not
    // compared.
    if (!text.isEmpty())
        QCOMPARE(d.text, text);
}

QTEST_GUILESS_MAIN(TstValidate)
#include "tst_validate.moc"
