/*
 * Runs the calculator's key-by-key state. m_entry holds the text being keyed and m_shown holds the
 * result shown otherwise. operation stores the left operand in m_acc with the pending operator,
 * and equals applies it and keeps the last operator and operand for a repeated "=". Every
 * arithmetic step goes through apply, which rounds to kDigits significant digits and turns
 * division by zero or a non-finite result into an error state. That state clears everything but
 * the memory. While the error lasts most keys are ignored; a digit, point, C, CE or backspace
 * resets the calculator.
 */
#include "core/side/Calculator.h"

#include <QtMath>

#include <cmath>

double Calculator::rounded(double value)
{
    if (!std::isfinite(value))
        return value;
    // The value goes through decimal text at 15 significant digits, so 0.1 + 0.2, which is
    // 0.30000000000000004 in binary, comes back as 0.3.
    const double r = QString::number(value, 'g', kDigits).toDouble();
    // -0 compares equal to 0, so a negative zero is returned as plain 0.
    return r == 0 ? 0 : r; // no "-0"
}

QString Calculator::format(double value)
{
    value = rounded(value);
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    // Very large or tiny magnitudes keep the exponent form, e.g. 1e+20.
    if (magnitude >= 1e15 || magnitude < 1e-9)
        return QString::number(value, 'g', kDigits);
    const int exponent = int(std::floor(std::log10(magnitude)));
    // decimals makes the total come to kDigits significant digits. For 12.5 the exponent is 1 and
    // decimals is 13, giving "12.5000000000000"; the trailing zeros are then chopped to "12.5".
    const int decimals = std::max(0, kDigits - 1 - exponent);
    QString text = QString::number(value, 'f', decimals);
    // Zeros are chopped only after a decimal point, so "100" keeps its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

double Calculator::entryValue() const
{
    return m_entry.toDouble();
}

double Calculator::value() const
{
    return m_entry.isEmpty() ? m_shown : entryValue();
}

QString Calculator::display() const
{
    if (m_error != Error::None)
        return {};
    // The entry is shown exactly as keyed, so "5." keeps its point until the next key.
    return m_entry.isEmpty() ? format(m_shown) : m_entry;
}

void Calculator::fail(Error error)
{
    // The memory is left as it is; m_lastOp is reset, so the old m_lastOperand is never used
    // again.
    m_error = error;
    m_entry.clear();
    m_shown = 0;
    m_acc = 0;
    m_op = Op::None;
    m_lastOp = Op::None;
    m_operandGiven = false;
}

void Calculator::setResult(double value)
{
    m_entry.clear();
    m_shown = rounded(value);
}

bool Calculator::apply(Op op, double left, double right, double *result)
{
    // For Op::None the result is the right operand, rounded.
    double r = right;
    switch (op) {
    case Op::None:
        break;
    case Op::Add:
        r = left + right;
        break;
    case Op::Subtract:
        r = left - right;
        break;
    case Op::Multiply:
        r = left * right;
        break;
    case Op::Divide:
        // The zero divisor is caught before dividing, since the division would give an infinity.
        if (right == 0) {
            fail(Error::DivideByZero);
            return false;
        }
        r = left / right;
        break;
    }
    r = rounded(r);
    // A product or sum beyond the double range (e.g. 1e308 * 10) becomes infinite and is reported
    // as overflow.
    if (!std::isfinite(r)) {
        fail(Error::Overflow);
        return false;
    }
    *result = r;
    return true;
}

void Calculator::startEntry()
{
    if (m_error != Error::None)
        clear();
    // Only the first key of a number resets the entry; later keys append to it.
    if (!m_entry.isEmpty())
        return;
    // A number keyed after "=" starts a new calculation.
    if (m_op == Op::None)
        m_lastOp = Op::None;
    m_entry = QStringLiteral("0");
}

void Calculator::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    startEntry();
    m_operandGiven = true;
    const QChar c(QLatin1Char(char('0' + d)));
    // The leading zero is replaced: "0" then 7 gives "7", not "07".
    if (m_entry == QLatin1String("0")) {
        m_entry = c;
        return;
    }
    if (m_entry == QLatin1String("-0")) {
        m_entry = QStringLiteral("-") + c;
        return;
    }
    // Only digits count toward kDigits, so a sign or point does not use up a place; further digits
    // are ignored.
    int digits = 0;
    for (const QChar ch : std::as_const(m_entry))
        digits += ch.isDigit() ? 1 : 0;
    if (digits < kDigits)
        m_entry += c;
}

void Calculator::point()
{
    startEntry();
    m_operandGiven = true;
    if (!m_entry.contains(QLatin1Char('.')))
        m_entry += QLatin1Char('.');
}

void Calculator::operation(Op op)
{
    if (m_error != Error::None || op == Op::None)
        return;
    // With no pending operator, the shown value becomes the left operand.
    if (m_op == Op::None) {
        m_acc = rounded(value());
    } else if (m_operandGiven) {
        double result = 0;
        if (!apply(m_op, m_acc, value(), &result))
            return;
        m_acc = result;
    }
    // An operator keyed after another one replaces it.
    m_op = op;
    m_operandGiven = false;
    // The accumulator is shown as a result, which clears m_entry so that the next digit starts a
    // new number.
    setResult(m_acc);
}

void Calculator::equals()
{
    if (m_error != Error::None)
        return;
    double result = 0;
    if (m_op != Op::None) {
        // "5 * =" works the number on itself, as pocket calculators do.
        const double right = m_operandGiven ? value() : m_acc;
        if (!apply(m_op, m_acc, right, &result))
            return;
        m_lastOp = m_op;
        // The operand is kept rounded so that "= =" repeats exactly what was shown.
        m_lastOperand = rounded(right);
        m_op = Op::None;
    } else if (m_lastOp != Op::None) {
        // A further "=" repeats the last operation on the result.
        if (!apply(m_lastOp, value(), m_lastOperand, &result))
            return;
    } else {
        // With nothing pending or to repeat, "=" only rounds the shown value.
        result = value();
    }
    m_operandGiven = false;
    setResult(result);
}

void Calculator::percent()
{
    if (m_error != Error::None)
        return;
    const double x = value();
    // 200 + 10 % is 200 + 20; 50 * 10 % is 50 * 0.1; 10 % alone is 0.1.
    const double p = (m_op == Op::Add || m_op == Op::Subtract) ? m_acc * x / 100 : x / 100;
    setResult(p);
    // A percentage after an operator serves as that operator's right operand.
    if (m_op != Op::None)
        m_operandGiven = true;
}

void Calculator::negate()
{
    if (m_error != Error::None)
        return;
    if (!m_entry.isEmpty()) {
        // The sign is toggled on the text itself; "0" becomes "-0", which digit then handles.
        if (m_entry.startsWith(QLatin1Char('-')))
            m_entry.remove(0, 1);
        else
            m_entry.prepend(QLatin1Char('-'));
        return;
    }
    // The sign of a result: it becomes the number worked on.
    if (m_op != Op::None && !m_operandGiven)
        m_shown = m_acc;
    m_shown = rounded(-m_shown);
    if (m_op != Op::None)
        m_operandGiven = true;
}

void Calculator::clear()
{
    m_error = Error::None;
    m_entry.clear();
    m_shown = 0;
    m_acc = 0;
    m_op = Op::None;
    m_lastOp = Op::None;
    m_lastOperand = 0;
    m_operandGiven = false;
}

void Calculator::clearEntry()
{
    if (m_error != Error::None) {
        clear();
        return;
    }
    m_entry.clear();
    m_shown = 0;
    // Clearing the entry while an operator is pending makes 0 the operand: 5 + CE = gives 5.
    if (m_op != Op::None)
        m_operandGiven = true;
}

void Calculator::backspace()
{
    if (m_error != Error::None) {
        clear();
        return;
    }
    // A result is not edited.
    if (m_entry.isEmpty())
        return;
    m_entry.chop(1);
    // Removing the last digit, or everything but the sign, leaves "0" rather than an empty or bare
    // "-" entry.
    if (m_entry.isEmpty() || m_entry == QLatin1String("-"))
        m_entry = QStringLiteral("0");
}

void Calculator::memoryClear()
{
    m_memory = 0;
    m_hasMemory = false;
}

void Calculator::memoryRecall()
{
    if (m_error != Error::None)
        return;
    // Recalling after "=" starts a new calculation, as keying a number does.
    if (m_op == Op::None)
        m_lastOp = Op::None;
    setResult(m_memory);
    if (m_op != Op::None)
        m_operandGiven = true;
}

void Calculator::memoryAdd()
{
    if (m_error != Error::None)
        return;
    const double x = value();
    m_memory = rounded(m_memory + x);
    // The memory indicator goes off when the sum comes back to exactly 0.
    m_hasMemory = m_memory != 0;
    // The next digit starts a new number.
    setResult(x);
}

void Calculator::memorySubtract()
{
    if (m_error != Error::None)
        return;
    const double x = value();
    m_memory = rounded(m_memory - x);
    m_hasMemory = m_memory != 0;
    setResult(x);
}

bool Calculator::type(QChar key)
{
    // QChar::digitValue also reads digits of other scripts, so Arabic-Indic digits are keyed as 0
    // to 9.
    if (key.isDigit() && key.digitValue() >= 0) {
        digit(key.digitValue()); // Arabic-Indic digits too
        return true;
    }
    switch (key.unicode()) {
    case '.':
    case ',':
    case 0x066B: // Arabic decimal separator
        point();
        return true;
    case '+':
        operation(Op::Add);
        return true;
    case '-':
    case 0x2212: // minus sign
        operation(Op::Subtract);
        return true;
    case '*':
    case 'x':
    case 0x00D7: // multiplication sign
        operation(Op::Multiply);
        return true;
    case '/':
    case 0x00F7: // division sign
        operation(Op::Divide);
        return true;
    case '=':
        equals();
        return true;
    case '%':
    case 0x066A: // Arabic percent sign
        percent();
        return true;
    case 'n':
        negate();
        return true;
    case 'c':
        clear();
        return true;
    case 'e':
        clearEntry();
        return true;
    case 'b':
        backspace();
        return true;
    default:
        return false;
    }
}

void Calculator::typeAll(const QString &keys)
{
    // The result of type is ignored, so characters that are no key are skipped silently.
    for (const QChar key : keys)
        if (!key.isSpace())
            type(key);
}
