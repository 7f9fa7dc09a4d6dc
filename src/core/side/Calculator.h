#pragma once

#include <QChar>
#include <QString>

// A pocket calculator: the four operations worked left to right as they are
// keyed, percentage, change of sign, clear / clear entry / backspace and a
// memory. Every result is kept to 15 significant digits, so that sums of
// decimal amounts come out as they are written (0.1 + 0.2 is 0.3).
class Calculator
{
public:
    enum class Op { None, Add, Subtract, Multiply, Divide };
    enum class Error { None, DivideByZero, Overflow };

    static constexpr int kDigits = 15;

    // -- keys
    void digit(int d);
    void point();
    void operation(Op op);
    void equals();
    void percent();
    void negate();
    void clear();      // C: everything but the memory
    void clearEntry(); // CE: the number being keyed
    void backspace();
    void memoryClear();
    void memoryRecall();
    void memoryAdd();
    void memorySubtract();

    // One key by its character: the digits, '.' or ',' (decimal point),
    // + - * / (also the signs x, ×, ÷, −), '=', '%', 'n' (sign), 'c' (C),
    // 'e' (CE), 'b' (backspace). Returns false for a character that is no key.
    bool type(QChar key);
    // Keys one after the other; blanks are skipped.
    void typeAll(const QString &keys);

    // What the display shows: the number being keyed as keyed, else the
    // last result; empty while an error is shown.
    QString display() const;
    double value() const;
    Error error() const { return m_error; }
    Op pending() const { return m_op; }
    // The left operand of the pending operation.
    double accumulator() const { return m_acc; }
    bool hasMemory() const { return m_hasMemory; }
    double memory() const { return m_memory; }

    // The value kept to 15 significant digits, and its written form
    // ("0.3", "-12.5", "1e+20"): no binary noise, no trailing zeros.
    static double rounded(double value);
    static QString format(double value);

private:
    void startEntry();
    double entryValue() const;
    void setResult(double value);
    // The pending operation applied to the accumulator and operand; false
    // (with the error set) when the result cannot be shown.
    bool apply(Op op, double left, double right, double *result);
    void fail(Error error);

    QString m_entry;    // the number being keyed; empty when none
    double m_shown = 0; // the value on the display when not keying
    double m_acc = 0;   // the left operand of the pending operation
    Op m_op = Op::None;
    Op m_lastOp = Op::None; // repeated by a further "="
    double m_lastOperand = 0;
    bool m_operandGiven = false; // a number was keyed or recalled after the operator
    Error m_error = Error::None;
    double m_memory = 0;
    bool m_hasMemory = false;
};
