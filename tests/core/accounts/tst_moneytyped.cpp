// Amounts as users type them and as the options keep them: one reading for
// every window, Arabic keyboards included, and the rounding to the money
// decimals that cheques print.

#include "core/accounts/Cheques.h"
#include "core/accounts/Money.h"
#include "core/items/StockReport.h"
#include "core/shell/DateText.h"
#include "core/shell/Options.h"

#include <QtTest>

// Checks that typed amounts, stored option amounts, cheque amounts and typed dates are read the
// same way, digits in Arabic scripts included.
class TestMoneyTyped : public QObject
{
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void storedOptionAmount_data();
    void storedOptionAmount();
    void chequeAmount_data();
    void chequeAmount();
    void typedDates_data();
    void typedDates();
};

// Arabic-Indic and Eastern Arabic-Indic digits, and the Arabic decimal and thousands signs, read
// like their Latin forms, and spaces around the text are trimmed. Misplaced commas, exponents,
// infinity, words and empty text are all refused.
void TestMoneyTyped::typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isAmount");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << " 100.555 " << true << 100.555;
    QTest::newRow("thousands") << "1,234.50" << true << 1234.5;
    QTest::newRow("negative") << "-7.25" << true << -7.25;
    QTest::newRow("Arabic-Indic digits and point")
        << QString::fromUtf8("١٠٠٫٥٥٥") << true << 100.555;
    QTest::newRow("Arabic thousands sign") << QString::fromUtf8("١٬٢٣٤٫٥") << true << 1234.5;
    QTest::newRow("Eastern Arabic-Indic digits") << QString::fromUtf8("۱۲٫۵") << true << 12.5;
    // A comma is accepted only as a separator before a group of three digits, so "1,23.5" is
    // refused.
    QTest::newRow("comma inside thousands") << "1,23.5" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("huge exponent") << "1e308" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("words") << "ten" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestMoneyTyped::typed()
{
    QFETCH(QString, text);
    QFETCH(bool, isAmount);
    QFETCH(double, value);
    // -99 is a sentinel: when the text is refused, the output value must be left untouched.
    double got = -99;
    QCOMPARE(Money::parseTyped(text, &got), isAmount);
    QCOMPARE(got, isAmount ? value : -99.0);
}

// Stored amounts accept the same forms as typed ones, and anything refused falls back to the
// default -1. That includes 2000000000000, which is too large even though it is written plainly.
void TestMoneyTyped::storedOptionAmount_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("read");
    QTest::newRow("as the program writes it") << "1234.50" << 1234.5;
    QTest::newRow("with thousands") << "1,234.50" << 1234.5;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٥٠٠") << 500.0;
    QTest::newRow("beyond any amount") << "1e308" << -1.0;
    QTest::newRow("too large without exponent") << "2000000000000" << -1.0;
    QTest::newRow("no amount") << "abc" << -1.0;
}

// An option amount reads as a typed one does, wherever it is read; what no
// window would take is not taken from the table either.
void TestMoneyTyped::storedOptionAmount()
{
    QFETCH(QString, stored);
    QFETCH(double, read);
    // A local Options instance, not the shared one, so no value carries over from another row.
    Options set;
    set.setText(QString::fromLatin1(OptKey::FirstCash), stored);
    QCOMPARE(set.amount(QString::fromLatin1(OptKey::FirstCash), -1), read);
}

// The amount is rounded half up to the given decimals, so 100.555 becomes 100.56 at two places and
// stays 100.555 at three. An amount that rounds to zero, a negative amount or one that is too
// large is refused.
void TestMoneyTyped::chequeAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("amount");
    QTest::newRow("rounded up") << "100.555" << 2 << true << 100.56;
    QTest::newRow("three decimals kept") << "100.555" << 3 << true << 100.555;
    QTest::newRow("Arabic digits") << QString::fromUtf8("١٬٠٠٠٫٠٠٥") << 2 << true << 1000.01;
    QTest::newRow("rounds to nothing") << "0.004" << 2 << false << 0.0;
    QTest::newRow("negative") << "-5" << 2 << false << 0.0;
    QTest::newRow("too large") << "9,999,999,999,999" << 2 << false << 0.0;
}

void TestMoneyTyped::chequeAmount()
{
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(bool, ok);
    QFETCH(double, amount);
    double got = 0;
    QCOMPARE(Cheques::amount(typed, decimals, &got), ok);
    // The value is compared only when the amount was accepted.
    if (ok)
        QCOMPARE(got, amount);
}

// Arabic-Indic digits read as the same date and time, and a text holding only a day reads as
// midnight. An impossible day such as 31/02 gives an invalid QDateTime.
void TestMoneyTyped::typedDates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDateTime>("when");
    QTest::newRow("Latin") << "05/03/2026 10:15:00" << QDateTime(QDate(2026, 3, 5), QTime(10, 15));
    QTest::newRow("Arabic-Indic") << QString::fromUtf8("٠٥/٠٣/٢٠٢٦ ١٠:١٥:٠٠")
                                  << QDateTime(QDate(2026, 3, 5), QTime(10, 15));
    QTest::newRow("Arabic-Indic day only")
        << QString::fromUtf8("٣١/١٢/٢٠٢٦") << QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    QTest::newRow("no date") << QString::fromUtf8("٣١/٠٢/٢٠٢٦") << QDateTime();
}

// Dates typed on an Arabic keyboard read as the same dates.
void TestMoneyTyped::typedDates()
{
    QFETCH(QString, typed);
    QFETCH(QDateTime, when);
    QCOMPARE(DateText::read(typed), when);
    // For day-only rows, StockReport::parseDay must give the same date that DateText reads.
    if (when.time() == QTime(0, 0))
        QCOMPARE(StockReport::parseDay(typed), when.date());
}

QTEST_GUILESS_MAIN(TestMoneyTyped)
#include "tst_moneytyped.moc"
