// Numbers typed by the user: the program's notation, the workstation's,
// and Arabic-Indic digits.

#include "core/shell/TypedNumber.h"

#include <QLocale>
#include <QtTest>

class TestTypedNumber : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

// Each row names the locale made default while the text is read. Rows that are not numbers are
// checked only for leaving the output value unchanged, so their value column is never compared.
void TestTypedNumber::read_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    // Surrounding blanks are trimmed. In en_US a comma is read as thousands grouping ("1,234.5" is
    // 1234.5), but "2,5" is refused. In de_DE both the point and the comma give 2.5.
    QTest::newRow("point") << "en_US"
                           << " 2.5 " << true << 2.5;
    QTest::newRow("thousands") << "en_US"
                               << "1,234.5" << true << 1234.5;
    QTest::newRow("point in German") << "de_DE"
                                     << "2.5" << true << 2.5;
    QTest::newRow("comma in German") << "de_DE"
                                     << "2,5" << true << 2.5;
    QTest::newRow("comma, English workstation") << "en_US"
                                                << "2,5" << false << 0.0;
    // Arabic-Indic digits with the Arabic decimal and group separators are read by value: the
    // ar_EG rows give 2.5 and 1234. Extended Arabic-Indic digits under fa_IR give 12.
    QTest::newRow("Arabic digits") << "ar_EG" << QString::fromUtf8("٢٫٥") << true << 2.5;
    QTest::newRow("Arabic thousands") << "ar_EG" << QString::fromUtf8("١٬٢٣٤") << true << 1234.0;
    QTest::newRow("Eastern Arabic digits") << "fa_IR" << QString::fromUtf8("۱۲") << true << 12.0;
    QTest::newRow("negative") << "en_US"
                              << "-3" << true << -3.0;
    QTest::newRow("empty") << "en_US"
                           << "" << false << 0.0;
    QTest::newRow("text") << "en_US"
                          << "five" << false << 0.0;
    // Text that names infinity is not a number, even though it is not plain letters.
    QTest::newRow("infinity") << "en_US"
                              << "inf" << false << 0.0;
}

void TestTypedNumber::read()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    // The default locale goes back to C before any QCOMPARE. A failing compare returns from the
    // slot, and this order keeps that from leaving a changed default for later rows.
    QLocale::setDefault(QLocale(locale));
    // -99 marks the output as untouched. The else branch checks that read leaves it as it was
    // whenever it returns false.
    double got = -99;
    const bool ok = TypedNumber::read(text, &got);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(ok, isNumber);
    if (isNumber)
        QCOMPARE(got, value);
    else
        QCOMPARE(got, -99.0); // untouched
}

QTEST_GUILESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
