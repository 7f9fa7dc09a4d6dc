/*
 * Reads the variable-measure EAN-13 labels that shop scales print, following a Rule taken from the
 * options. fromOptions reads the on/off switch and, only when it is on, the prefix list (through
 * parsePrefixes), the count of code digits, the kind and the money decimals. read then checks a
 * scanned text against that rule, verifies the last digit with checkDigit, and splits the code
 * into the item's code and a weight or price value.
 */
#include "core/pos/ScaleCode.h"

#include "core/accounts/Money.h"
#include "core/shell/Options.h"

#include <QRegularExpression>

#include <cmath>

namespace ScaleCode {

namespace {

// Compares code units with ASCII '0' to '9' only, so digits of other scripts are refused. An empty
// string passes.
bool asciiDigits(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

} // namespace

QList<int> Rule::parsePrefixes(const QString &text)
{
    QList<int> out;
    static const QRegularExpression single(QStringLiteral(R"(^\s*(\d{1,2})\s*$)"));
    static const QRegularExpression range(QStringLiteral(R"(^\s*(\d{1,2})\s*-\s*(\d{1,2})\s*$)"));
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        int from = -1, to = -1;
        if (const auto m = range.match(part); m.hasMatch()) {
            from = m.captured(1).toInt();
            to = m.captured(2).toInt();
        } else if (const auto s = single.match(part); s.hasMatch()) {
            from = to = s.captured(1).toInt();
        }
        // A part that matches neither pattern is skipped, because from stays -1. A backwards range
        // such as "29-20" is skipped too. Each prefix is kept once, in first-seen order: "20-22,
        // 21" gives 20, 21, 22.
        if (from < 0 || to < from)
            continue;
        for (int p = from; p <= to; ++p)
            if (!out.contains(p))
                out << p;
    }
    return out;
}

Rule Rule::fromOptions()
{
    Rule rule;
    rule.enabled = options().isOn(QString::fromLatin1(OptKey::ScaleGs1));
    if (!rule.enabled)
        return rule; // read on every scan that is not an item code: nothing more to look at
    rule.prefixes = parsePrefixes(options().text(QString::fromLatin1(OptKey::ScaleGs1Prefix)));
    rule.codeDigits = options().number(QString::fromLatin1(OptKey::ScaleGs1CodeDigits), 5);
    rule.kind = options().number(QString::fromLatin1(OptKey::ScaleGs1Kind), 0) == 1 ? Kind::Price
                                                                                    : Kind::Weight;
    rule.decimals = Money::decimals();
    return rule;
}

// The weights 1 and 3 alternate from the left. For 210123401250 the sum is 35, so the result is
// (10 - 5) % 10 = 5. The outer % 10 turns a sum that is a multiple of ten into 0 rather than 10.
int checkDigit(const QString &twelveDigits)
{
    if (twelveDigits.size() != 12 || !asciiDigits(twelveDigits))
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelveDigits.at(i).unicode() - '0') * (i % 2 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

Label read(const QString &text, const Rule &rule)
{
    Label label;
    label.kind = rule.kind;
    const QString code = text.trimmed();
    if (!rule.enabled || code.size() != 13 || !asciiDigits(code) || rule.codeDigits < 1
        || rule.codeDigits > 9)
        return label;
    if (!rule.prefixes.contains(code.left(2).toInt()))
        return label;
    // A label in this layout with a bad last digit is reported, not passed on as an unknown code.
    if (checkDigit(code.left(12)) != code.at(12).unicode() - '0') {
        label.status = Label::WrongCheckDigit;
        return label;
    }
    label.itemCode = code.mid(2, rule.codeDigits);
    // The value takes the digits between the code and the check digit. With 5 code digits,
    // "2101234012505" gives item "01234" and value 1250: 1.25 kg, or 12.50 at 2 money decimals.
    const qint64 value = code.mid(2 + rule.codeDigits, 10 - rule.codeDigits).toLongLong();
    if (rule.kind == Kind::Weight)
        label.weight = value / 1000.0;
    else
        label.price = value / std::pow(10.0, rule.decimals);
    label.status = Label::Read;
    return label;
}

} // namespace ScaleCode
