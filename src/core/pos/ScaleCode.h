#pragma once

#include <QList>
#include <QString>

// The labels that shop scales print: EAN-13 codes of variable measure. Two
// prefix digits (20 to 29 by default), the item's code digits, the weight
// or price digits and the EAN check digit, for example
//   21 01234 01250 c   item 01234, 1250 g (or 12.50 of money)
// Which prefixes, how many code digits and whether the value is a weight
// or a price come from the options.
namespace ScaleCode {

enum class Kind { Weight = 0, Price = 1 };

struct Rule
{
    bool enabled = false;
    QList<int> prefixes; // two-digit prefixes read as scale labels
    int codeDigits = 5;  // 1..9: the rest up to the check digit is the value
    Kind kind = Kind::Weight;
    int decimals = 2; // money decimals: a price value counts the smallest unit

    // The rule of the options (the money decimals of the currency).
    static Rule fromOptions();
    // "20-29", "21,22", "20-22, 28": the prefixes listed; anything that is
    // not a prefix of two digits is left out.
    static QList<int> parsePrefixes(const QString &text);
};

struct Label
{
    enum Status {
        NotScale,       // not a label of this rule (other code, other prefix, option off)
        Read,           // item code and value read
        WrongCheckDigit // the layout of a label with a wrong check digit: refused
    };
    Status status = NotScale;
    QString itemCode;  // the code digits as printed (leading zeros kept)
    double weight = 0; // kilograms (Kind::Weight)
    double price = 0;  // money (Kind::Price)
    Kind kind = Kind::Weight;
};

// The EAN-13 check digit of the first twelve digits (-1 when they are not
// twelve ASCII digits).
int checkDigit(const QString &twelveDigits);

Label read(const QString &text, const Rule &rule);

} // namespace ScaleCode
