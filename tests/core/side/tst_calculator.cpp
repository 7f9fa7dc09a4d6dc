/*
 * Drives Calculator as a user would and checks what it shows. The tests feed key strings through
 * typeAll or type, call the memory functions, and use the static format, then compare the display
 * text, the error state and the memory. Every test function builds a fresh Calculator, so no
 * entry, pending operation, error or memory carries between rows. The letters standing for
 * non-digit keys are listed in the row comments. memory() maps its own letters to the memory calls
 * and hands every other character to type().
 */
#include "core/side/Calculator.h"

#include <QtTest>

// The calculator's keys as a user presses them: the display after each
// sequence, the errors, the memory and the written form of the results.
class TstCalculator : public QObject
{
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void errors_data();
    void errors();
    void memory_data();
    void memory();
    void format_data();
    void format();
};

void TstCalculator::sequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // keys: digits . + - * / = % ; n sign, c C, e CE, b backspace
    QTest::newRow("decimal sum without noise") << "0.1+0.2="
                                               << "0.3";
    QTest::newRow("decimal difference") << "0.3-0.1="
                                        << "0.2";
    QTest::newRow("noise cancels out") << "0.1+0.2-0.3="
                                       << "0";
    QTest::newRow("money times quantity") << "1.15*3="
                                          << "3.45";
    QTest::newRow("left to right") << "2+3*4="
                                   << "20";
    QTest::newRow("operator shows running result") << "2+3*"
                                                   << "5";
    QTest::newRow("second operator replaces first") << "9+-4="
                                                    << "5";
    QTest::newRow("division") << "7/2="
                              << "3.5";
    QTest::newRow("third times three") << "1/3="
                                       << "0.333333333333333";
    // Each extra = applies the last operation and operand again: 2+3 gives 5, then 8, then 11.
    QTest::newRow("repeated equals") << "2+3==="
                                     << "11";
    QTest::newRow("number after equals starts anew") << "2+3=7="
                                                     << "7";
    QTest::newRow("operator on result") << "2+3=*2="
                                        << "10";
    // An operator followed straight by = takes the displayed value as the second operand: 5*=
    // gives 25.
    QTest::newRow("square by equals") << "5*="
                                      << "25";
    // After + or - a percent is taken of the first operand: 200+10% shows 20 and = gives 220, and
    // 80-25% gives 80-20=60. After * the percent is just the fraction: 50*10% is 50*0.1=5. Alone,
    // 15% shows 0.15.
    QTest::newRow("percent added") << "200+10%="
                                   << "220";
    QTest::newRow("percent shown before equals") << "200+10%"
                                                 << "20";
    QTest::newRow("discount") << "80-25%="
                              << "60";
    QTest::newRow("percent of") << "50*10%="
                                << "5";
    QTest::newRow("percent alone") << "15%"
                                   << "0.15";
    // n flips the sign of whatever is shown, whether the entry, the second operand or a result. A
    // flipped result then feeds the next operation: -5+1 gives -4.
    QTest::newRow("sign of entry") << "12n"
                                   << "-12";
    QTest::newRow("sign twice") << "12nn"
                                << "12";
    QTest::newRow("sign of operand") << "10+3n="
                                     << "7";
    QTest::newRow("sign of result") << "2+3=n"
                                    << "-5";
    QTest::newRow("sign of result then operation") << "2+3=n+1="
                                                   << "-4";
    // c forgets the pending operation, while e clears only the entry: 12+7e3= computes 12+3=15.
    QTest::newRow("clear") << "12+7c"
                           << "0";
    QTest::newRow("clear forgets operation") << "12+7c3="
                                             << "3";
    QTest::newRow("clear entry keeps operation") << "12+7e3="
                                                 << "15";
    // Backspace removes the last keyed character of an entry but leaves a result alone. An entry
    // of -5 goes straight to 0 rather than showing a lone minus.
    QTest::newRow("backspace") << "123b"
                               << "12";
    QTest::newRow("backspace to zero") << "5bb"
                                       << "0";
    QTest::newRow("backspace leaves result") << "2+3=b"
                                             << "5";
    QTest::newRow("negative backspace") << "5nb"
                                        << "0";
    QTest::newRow("point first") << ".5+1="
                                 << "1.5";
    QTest::newRow("one point only") << "1..5"
                                    << "1.5";
    QTest::newRow("comma is a point") << "2,5*2="
                                      << "5";
    // The entry is shown as keyed, so a trailing zero stays. Leading zeros are dropped, a second
    // point is ignored, and digits past fifteen are ignored.
    QTest::newRow("entry shows as keyed") << "1.50"
                                          << "1.50";
    QTest::newRow("leading zeros dropped") << "007"
                                           << "7";
    QTest::newRow("fifteen digits at most") << "12345678901234567"
                                            << "123456789012345";
    // typeAll accepts Arabic-Indic digits, the ×, ÷ and − signs, a comma as the point, and blanks,
    // which it skips.
    QTest::newRow("arabic digits") << QString::fromUtf8("١٢+٣=") << "15";
    QTest::newRow("signs of the keys") << QString::fromUtf8("6×7÷2−1=") << "20";
    // 99999999*99999999 is 9999999800000001. Rounded to 15 significant digits with trailing zeros
    // dropped, it shows in exponent form as 9.9999998e+15.
    QTest::newRow("large result") << "99999999*99999999="
                                  << "9.9999998e+15";
    QTest::newRow("small result") << "1/1000000000000="
                                  << "1e-12";
    QTest::newRow("blanks skipped") << "1 + 1 ="
                                    << "2";
}

// Every sequence must also end with no error set.
void TstCalculator::sequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    Calculator calc;
    calc.typeAll(keys);
    QCOMPARE(calc.error(), Calculator::Error::None);
    QCOMPARE(calc.display(), shown);
}

// After keys bring an error, then is typed and shown is the display afterwards. An error display
// is empty text. A cleared entry divides as zero. While the error stands, operator, percent, sign
// and = keys are ignored. A digit or c starts over.
void TstCalculator::errors_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("shown");
    const int zero = int(Calculator::Error::DivideByZero);
    const int overflow = int(Calculator::Error::Overflow);
    QTest::newRow("divide by zero") << "5/0=" << zero << ""
                                    << "";
    QTest::newRow("divide by zero on operator") << "5/0+" << zero << ""
                                                << "";
    QTest::newRow("divide by cleared entry") << "5/e=" << zero << ""
                                             << "";
    QTest::newRow("operator keys ignored after error") << "5/0=" << zero << "+*%n="
                                                       << "";
    QTest::newRow("digit starts anew after error") << "5/0=" << zero << "4+4="
                                                   << "8";
    QTest::newRow("clear ends the error") << "5/0=" << zero << "c"
                                          << "0";
    // Twenty-two presses of = keep multiplying a fifteen-digit number, so the value passes the
    // largest double (about 1.8e308) long before the last press. That must end as Overflow.
    QTest::newRow("overflow by squaring")
        << "999999999999999*======================" << overflow << ""
        << "";
}

void TstCalculator::errors()
{
    QFETCH(QString, keys);
    QFETCH(int, error);
    QFETCH(QString, then);
    QFETCH(QString, shown);
    Calculator calc;
    calc.typeAll(keys);
    QCOMPARE(int(calc.error()), error);
    // An error must never surface as an inf text on the display.
    QVERIFY(!calc.display().contains(QLatin1String("inf")));
    calc.typeAll(then);
    QCOMPARE(calc.display(), shown);
}

// P adds the display to memory and S subtracts it, R recalls and Z clears. For example, 2*3= gives
// 6, P stores 6, and 10S leaves 6-10=-4. Memory survives c, and a digit typed after P starts a new
// entry.
void TstCalculator::memory_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("memory");
    // P M+, S M-, R MR, Z MC
    QTest::newRow("add twice, recall") << "12P3PR"
                                       << "15" << 15.0;
    QTest::newRow("result into memory") << "2*3=P10SR"
                                        << "-4" << -4.0;
    QTest::newRow("recall as operand") << "7P c 5+R="
                                       << "12" << 7.0;
    QTest::newRow("digit after M+ starts anew") << "12P3"
                                                << "3" << 12.0;
    QTest::newRow("clear keeps memory") << "0.1P0.2Pc R"
                                        << "0.3" << 0.3;
    QTest::newRow("memory clear") << "9PZR"
                                  << "0" << 0.0;
}

void TstCalculator::memory()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, memory);
    Calculator calc;
    for (const QChar key : keys) {
        switch (key.unicode()) {
        case 'P':
            calc.memoryAdd();
            break;
        case 'S':
            calc.memorySubtract();
            break;
        case 'R':
            calc.memoryRecall();
            break;
        case 'Z':
            calc.memoryClear();
            break;
        default:
            calc.type(key);
        }
    }
    QCOMPARE(calc.display(), shown);
    QCOMPARE(calc.memory(), memory);
    // hasMemory follows whether the memory is nonzero, so it is false again after Z.
    QCOMPARE(calc.hasMemory(), memory != 0);
}

// format rounds to 15 significant digits and drops trailing zeros. Minus zero is written as 0, and
// 1200 stays plain while 1e20 switches to exponent form. 123456789012.345 has exactly fifteen
// digits and keeps them all, while 2/3 rounds up at the fifteenth digit to ...667.
void TstCalculator::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("noise") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("integer") << 1200.0 << "1200";
    QTest::newRow("fifteen digits") << 123456789012.345 << "123456789012.345";
    QTest::newRow("rounded to fifteen") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("huge") << 1e20 << "1e+20";
}

void TstCalculator::format()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Calculator::format(value), text);
}

// The calculator tests run without any application object, unlike the database tests, which use
// QTEST_GUILESS_MAIN.
QTEST_APPLESS_MAIN(TstCalculator)
#include "tst_calculator.moc"
