// libFuzzer target for the amount in words and the money formats.
//
// Any input is tried as an amount text. Inputs that start with the byte 'N'
// are read as a number instead (integer part below 10^9, a fraction, sign and
// separators chosen by the bytes); its English and Arabic words are then read
// back into digits and must give the same amount.
//
//   fuzz_amountinwords -max_total_time=60 CORPUS_DIR

#include "core/accounts/AmountInWords.h"
#include "core/accounts/Currency.h"
#include "core/accounts/Money.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Prints which check broke, with the amount text and both word texts, then aborts; libFuzzer
// reports the abort as a crash and keeps the input. Every check in this file ends here.
[[noreturn]] void failed(const char *what, const QString &amount, const AmountWords &w)
{
    std::fprintf(stderr, "%s\namount: %s\nEnglish: %s\nArabic: %s\n", what,
                 amount.toUtf8().constData(), w.English.toUtf8().constData(),
                 w.Arabic.toUtf8().constData());
    std::abort();
}

// Riyal-like: masculine currency, feminine unit, divided into 1000.
Currency thousandths()
{
    // Every field is set by hand, so this third currency needs no preset, and its names are the
    // ones the readers below look for.
    Currency c;
    c.NameA = QStringLiteral("ريال");
    c.NameE = QStringLiteral("SR");
    c.PartNameA = QStringLiteral("هللة");
    c.PartNameE = QStringLiteral("Halala");
    c.TwoName = QStringLiteral("ريالان");
    c.TwoPartName = QStringLiteral("هللتان");
    c.ManyName = QStringLiteral("ريالات");
    c.ManyPartName = QStringLiteral("هللات");
    c.Parts = 3;
    // The currency and its unit take opposite genders, so the Arabic reader must accept masculine
    // and feminine number words, which arabicValues lists side by side.
    c.IsMale = true;
    c.PartsIsMale = false;
    return c;
}

// Built once on the first call and then shared. checkNumber picks an entry by taking bits modulo
// the list's size, so this order decides which byte values reach which currency.
const QList<Currency> &currencies()
{
    static const QList<Currency> list = {Currency::presetUAE(), Currency::presetSYR(),
                                         thousandths()};
    return list;
}

// Rules that must hold for any input, even text that is no amount. Both texts are empty or both
// filled, both say nothing or neither does, there are no doubled, leading or trailing blanks, and
// the Arabic text has no ASCII letters and no digits.
void checkShape(const QString &amount, const AmountWords &w)
{
    if (w.English.isEmpty() != w.Arabic.isEmpty())
        failed("one text empty, the other not", amount, w);
    if ((w.English == u"nothing") != (w.Arabic == QStringLiteral("لا شيء")))
        failed("only one text says nothing", amount, w);
    for (const QString *t : {&w.English, &w.Arabic}) {
        // Comparing with trimmed() catches blanks at either end; the contains check catches two
        // blanks in a row inside the text.
        if (t->contains(QLatin1String("  ")) || *t != t->trimmed())
            failed("stray blanks", amount, w);
    }
    // The 0x80 bound lets Arabic letters through while any Latin letter fails; isDigit is also
    // true for Arabic-Indic digits, so those fail too.
    for (QChar c : w.Arabic)
        if (c.isDigit() || (c.unicode() < 0x80 && c.isLetter()))
            failed("Latin letters or digits in the Arabic text", amount, w);
}

// ---- reading the words back

struct Reading
{
    // Starts true, and the readers only ever set it to false, so one bad token anywhere marks the
    // whole reading as failed.
    bool ok = true;
    qint64 integer = 0;
    // The count of part units, e.g. 5 for five thousandths of the three-digit currency, not a
    // decimal fraction.
    qint64 fraction = 0;
};

// Sums the words of one group into current and adds it to total at each group word. Trace "Two
// Hundred and Five Thousand, Three": 2, then 200, "and" is skipped, 205, then total is 205000 and
// current is 0, then 3, giving 205003. Group words match only with their trailing comma.
qint64 englishNumber(const QStringList &tokens, bool *ok)
{
    static const QHash<QString, int> small = [] {
        QHash<QString, int> h;
        const char *const ones[] = {"One",     "Two",       "Three",    "Four",     "Five",
                                    "Six",     "Seven",     "Eight",    "Nine",     "Ten",
                                    "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                                    "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
        // Twenty sits at index 19 and maps to 20, so the tens table starts at Thirty: 30 + 10·i
        // gives 30 for i = 0 and 90 for i = 6.
        for (int i = 0; i < 20; ++i)
            h.insert(QLatin1String(ones[i]), i + 1);
        const char *const tens[] = {"Thirty",  "Forty",  "Fifty", "Sixty",
                                    "Seventy", "Eighty", "Ninety"};
        for (int i = 0; i < 7; ++i)
            h.insert(QLatin1String(tens[i]), 30 + 10 * i);
        return h;
    }();
    qint64 total = 0, current = 0;
    for (const QString &t : tokens) {
        // Words add up, so "Forty Seven" gives 47; a hyphenated or unknown word falls through to
        // the last branch.
        if (small.contains(t))
            current += small.value(t);
        else if (t == u"Hundred")
            current *= 100;
        else if (t == u"and")
            continue;
        else if (t == u"Thousand,")
            total += current * 1000, current = 0;
        else if (t == u"million,")
            total += current * 1000000, current = 0;
        else
            *ok = false;
    }
    // The last group has no group word after it, so it is still in current.
    return total + current;
}

// Expects "[Negative] Only <number> <NameE> [And <number> <PartNameE>]", or "Only <number>
// <PartNameE>" when the integer part is zero.
Reading readEnglish(const QString &text, const Currency &c)
{
    Reading r;
    QStringList tokens = text.split(u' ');
    // The sign word is dropped here; checkAmount checks the sign separately against the start of
    // the text.
    if (!tokens.isEmpty() && tokens.first() == u"Negative")
        tokens.removeFirst();
    // The comma operator sets ok to false and then returns r.
    if (tokens.isEmpty() || tokens.takeFirst() != u"Only")
        return r.ok = false, r;
    // The currency name must be a single token without blanks for indexOf to find it.
    const qsizetype currencyAt = tokens.indexOf(c.NameE);
    QStringList fraction;
    if (currencyAt >= 0) {
        r.integer = englishNumber(tokens.mid(0, currencyAt), &r.ok);
        fraction = tokens.mid(currencyAt + 1);
        if (!fraction.isEmpty() && fraction.takeFirst() != u"And")
            r.ok = false;
    } else {
        // No currency name means no integer part, so every token belongs to the fraction.
        fraction = tokens;
    }
    if (!fraction.isEmpty()) {
        // The unit name must be the last token; the tokens before it are the fraction's number.
        if (fraction.takeLast() != c.PartNameE)
            r.ok = false;
        r.fraction = englishNumber(fraction, &r.ok);
    }
    return r;
}

// Positive values are units, tens and hundreds, with several spellings for each. Group words are
// stored negated so arabicNumber can tell them from counts: -1000 and -1000000 multiply the count
// before them, while -2000 and -2000000 are dual forms that stand alone.
const QHash<QString, int> &arabicValues()
{
    static const QHash<QString, int> h = [] {
        QHash<QString, int> v;
        const auto add = [&v](const char16_t *word, int value) {
            v.insert(QString::fromUtf16(word), value);
        };
        add(u"واحد", 1), add(u"واحدة", 1), add(u"أحد", 1), add(u"إحدى", 1);
        add(u"إثنان", 2), add(u"إثنتان", 2), add(u"إثنا", 2), add(u"إثنتا", 2);
        add(u"ثلاثة", 3), add(u"ثلاث", 3), add(u"أربعة", 4), add(u"أربع", 4);
        add(u"خمسة", 5), add(u"خمس", 5), add(u"ستة", 6), add(u"ست", 6);
        add(u"سبعة", 7), add(u"سبع", 7), add(u"ثمانية", 8), add(u"ثمان", 8), add(u"ثماني", 8);
        add(u"تسعة", 9), add(u"تسع", 9), add(u"عشرة", 10), add(u"عشر", 10);
        add(u"عشرون", 20), add(u"ثلاثون", 30), add(u"أربعون", 40), add(u"خمسون", 50);
        add(u"ستون", 60), add(u"سبعون", 70), add(u"ثمانون", 80), add(u"تسعون", 90);
        add(u"مائة", 100), add(u"مائتان", 200), add(u"مائتا", 200), add(u"ثلاثمائة", 300);
        add(u"أربعمائة", 400), add(u"خمسمائة", 500), add(u"ستمائة", 600), add(u"سبعمائة", 700);
        add(u"ثمانمائة", 800), add(u"تسعمائة", 900);
        // groups: negative markers
        add(u"ألف", -1000), add(u"ألفاً", -1000), add(u"آلاف", -1000);
        add(u"ألفان", -2000), add(u"ألفا", -2000);
        add(u"مليون", -1000000), add(u"مليوناً", -1000000), add(u"ملايين", -1000000);
        add(u"مليونان", -2000000), add(u"مليونا", -2000000);
        return v;
    }();
    return h;
}

// The number of a run of Arabic number words. Returns false on an unknown
// word or a group word in a place where it cannot stand.
bool arabicNumber(const QStringList &tokens, qint64 *value)
{
    const QHash<QString, int> &values = arabicValues();
    qint64 total = 0, current = 0;
    // Taken by value so that a joined conjunction prefix can be cut off below.
    for (QString t : tokens) {
        if (t == u"و")
            continue;
        // The prefix is cut only when the whole word is unknown and the rest is known, so a number
        // word that itself begins with that letter stays whole.
        if (!values.contains(t) && t.startsWith(u'و') && values.contains(t.mid(1)))
            t = t.mid(1);
        if (!values.contains(t))
            return false;
        const int v = values.value(t);
        // Counts add in whatever order they come, so a unit before its tens gives the same sum: 5
        // then 20 is 25.
        if (v > 0) {
            current += v;
        } else if (v == -1000 || v == -1000000) {
            // A group word with no count before it means one of that group. A lone thousand word
            // gives 1000, a three followed by a thousands word gives 3 × 1000 = 3000, and current
            // restarts for the next group.
            total += (current == 0 ? 1 : current) * -qint64(v);
            current = 0;
        } else {
            if (current != 0) // ألفان and مليونان count themselves
                return false;
            // A dual group word adds 2000 or 2000000 by itself.
            total += -qint64(v);
        }
    }
    *value = total + current;
    return true;
}

// Removes the sign and framing words wherever they stand, reads the count before the currency
// noun, then the count before the unit noun; any token left over fails the reading.
Reading readArabic(const QString &text, const Currency &c)
{
    Reading r;
    QStringList tokens = text.split(u' ');
    tokens.removeAll(QStringLiteral("سالب"));
    tokens.removeAll(QStringLiteral("فقط"));
    tokens.removeAll(QStringLiteral("لا"));
    tokens.removeAll(QStringLiteral("غير"));
    tokens.removeAll(QStringLiteral("لاغير"));

    // Index of the first token that is one of the noun forms, also when it carries the conjunction
    // prefix; -1 when no token is.
    const auto nounAt = [&tokens](const QStringList &forms) {
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            QString t = tokens[i];
            if (t.startsWith(u'و') && forms.contains(t.mid(1)))
                t = t.mid(1);
            if (forms.contains(t))
                return i;
        }
        return qsizetype(-1);
    };
    // The bare name, two accusative spellings, the plural and the dual, for both the currency and
    // the unit.
    const QStringList currencyForms = {c.NameA, c.NameA + QStringLiteral("اً"),
                                       c.NameA + QStringLiteral("ً"), c.ManyName, c.TwoName};
    const QStringList unitForms = {c.PartNameA, c.PartNameA + QStringLiteral("اً"),
                                   c.PartNameA + QStringLiteral("ً"), c.ManyPartName, c.TwoPartName};

    // number words, then the noun (the dual counts two), then perhaps واحد
    const auto part = [&](const QStringList &forms, const QString &dual, qint64 *value) {
        // Without the noun the part cannot be read, so ok is cleared and no tokens are consumed.
        const qsizetype at = nounAt(forms);
        if (at < 0)
            return r.ok = false, void();
        QStringList words = tokens.mid(0, at);
        QString noun = tokens[at];
        if (noun.startsWith(u'و') && forms.contains(noun.mid(1)))
            noun = noun.mid(1);
        qsizetype next = at + 1;
        // A count of one may follow the noun instead of preceding it; that word is moved into the
        // count.
        if (next < tokens.size() && (tokens[next] == u"واحد" || tokens[next] == u"واحدة"))
            words << tokens[next++];
        // The dual noun carries no count word, so a two is added to the words for arabicNumber to
        // count.
        if (noun == dual)
            words << QStringLiteral("إثنان");
        if (!arabicNumber(words, value))
            r.ok = false;
        // Drops everything read so far, so the unit part starts after the currency noun and any
        // trailing one.
        tokens = tokens.mid(next);
    };
    // Without a currency noun the integer part stays 0 and all tokens go to the unit part.
    if (nounAt(currencyForms) >= 0)
        part(currencyForms, c.TwoName, &r.integer);
    // A lone conjunction between the two parts belongs to neither count.
    if (!tokens.isEmpty() && tokens.first() == u"و")
        tokens.removeFirst();
    if (!tokens.isEmpty())
        part(unitForms, c.TwoPartName, &r.fraction);
    // Tokens left after the unit noun mean the text held more than the amount.
    if (!tokens.isEmpty())
        r.ok = false;
    return r;
}

// style: 1 negative, 2 thousands separators, 4 a zero fraction written out
void checkAmount(qint64 integer, qint64 fraction, const Currency &c, std::uint8_t style)
{
    const int decimals = c.decimals();
    const bool negative = style & 1;

    QString digits = QString::number(integer);
    // Separators go in every three digits from the right: "1234567" gets one at 4, then one at 1,
    // giving "1,234,567". The i > 0 bound stops before a leading comma, so "123456" becomes
    // "123,456".
    if (style & 2) // thousands separators, as the screen shows them
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, u',');
    QString amount = (negative ? QStringLiteral("-") : QString()) + digits;
    // The fraction is padded to the currency's width: 5 with 3 decimals is written ".005", so
    // "12.005" means 12 and 5 parts.
    if (fraction != 0 || (style & 4))
        amount += u'.' + QString::number(fraction).rightJustified(decimals, u'0');

    const AmountWords w = AmountInWords(amount, c);
    checkShape(amount, w);
    // Zero must read as "nothing" in English, with or without a minus sign or a written-out zero
    // fraction; checkShape holds the Arabic text to the same.
    if (integer == 0 && fraction == 0) {
        if (w.English != u"nothing")
            failed("zero is not nothing", amount, w);
        return;
    }
    const QString sign = negative ? QStringLiteral("Negative ") : QString();
    // English carries the sign as a leading word before "Only", which readEnglish then drops.
    if (!w.English.startsWith(sign + QStringLiteral("Only ")))
        failed("English does not start as it should", amount, w);
    if (negative != w.Arabic.startsWith(QStringLiteral("سالب ")))
        failed("Arabic sign", amount, w);
    const Reading e = readEnglish(w.English, c);
    if (!e.ok || e.integer != integer || e.fraction != fraction)
        failed("English words do not read back as the amount", amount, w);
    const Reading a = readArabic(w.Arabic, c);
    if (!a.ok || a.integer != integer || a.fraction != fraction)
        failed("Arabic words do not read back as the amount", amount, w);

    // the value overload agrees with the text
    const double value =
        (negative ? -1.0 : 1.0) * (double(integer) + double(fraction) / std::pow(10.0, decimals));
    // The double overload must give the same words as the text, so it has to recover the exact
    // count of parts despite binary rounding: 12.005 must still give 12 and 5 parts.
    const AmountWords fromValue = AmountInWords(value, c);
    if (!(fromValue == w))
        failed("the value gives other words than its text", amount, fromValue);
}

void checkNumber(const uint8_t *data, size_t size)
{
    std::uint64_t bits = 0;
    // Up to eight bytes are copied in host byte order, and shorter inputs leave the high bytes
    // zero. With four bytes or fewer, the currency is always the first one and the fraction is 0.
    std::memcpy(&bits, data, std::min<size_t>(size, sizeof bits));
    // The ninth byte holds the style bits checkAmount reads; it is 0 when absent.
    const std::uint8_t style = size > 8 ? data[8] : 0;
    // Bits 32 and up, modulo the list's size of 3, choose the currency.
    const Currency &c = currencies()[(bits >> 32) % currencies().size()];
    // The low bits modulo 10^9 give at most 999,999,999, which the readers cover with thousand and
    // million groups.
    const qint64 integer = qint64(bits % 1000000000ULL);
    // Bits 40 and up give the fraction: below 100 for two decimals, below 1000 otherwise.
    const qint64 fraction = qint64((bits >> 40) % (c.decimals() == 2 ? 100 : 1000));
    checkAmount(integer, fraction, c, style);
}

// For 'M' inputs, up to eight bytes are read as a double and checked with two and then three
// decimals.
void checkMoney(const uint8_t *data, size_t size)
{
    double value = 0;
    std::memcpy(&value, data, std::min<size_t>(size, sizeof value));
    for (int decimals : {2, 3}) {
        const QString text = Money::format(value, decimals);
        // NaN and the infinities must format to an empty text and get no further checks.
        if (!std::isfinite(value)) {
            if (!text.isEmpty())
                std::abort();
            continue;
        }
        const qsizetype point = text.indexOf(u'.');
        // A finite value must show a point followed by exactly the asked number of decimals.
        if (point < 0 || text.size() - point - 1 != decimals)
            std::abort();
        bool ok = false;
        const double back = text.toDouble(&ok);
        // half a step of the last decimal, plus what 15 significant digits lose
        const double slack = 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-14 + 1e-300;
        if (!ok || std::fabs(back - value) > slack)
            std::abort();
        // Formatting a value that is already rounded must give the same text, so rounding and
        // formatting agree on halfway cases.
        if (Money::format(Money::round(value, decimals), decimals) != text)
            std::abort();
        const QString shown = Money::display(value, decimals);
        QString plain = shown;
        plain.remove(u',');
        // The displayed text is the formatted text with commas added; a shown "0" is exempt from
        // the comparison.
        if (shown != u"0" && plain != text)
            std::abort();
    }
}

} // namespace

// The first byte chooses the check: 'N' and 'M' pass the remaining bytes on, and any other input
// is read whole as an amount text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0 && data[0] == 'N') {
        checkNumber(data + 1, size - 1);
        return 0;
    }
    if (size > 0 && data[0] == 'M') {
        checkMoney(data + 1, size - 1);
        return 0;
    }
    // Invalid UTF-8 becomes replacement characters, so any bytes give some text.
    const QString amount = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const Currency &c : currencies())
        checkShape(amount, AmountInWords(amount, c));
    // With a default currency, only the empty-or-not agreement of the two texts is required.
    Currency empty; // nothing configured yet
    const AmountWords w = AmountInWords(amount, empty);
    if (w.English.isEmpty() != w.Arabic.isEmpty())
        failed("one text empty, the other not", amount, w);
    return 0;
}
