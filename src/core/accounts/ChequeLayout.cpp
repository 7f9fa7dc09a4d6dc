/*
 * Turns a bank's cheque layout into one line of text and back. toText writes the parts in a fixed
 * order: one-digit items (count, wrapper length, flags, kinds), a fixed-length wrapper, and
 * '/'-ended items for numbers and names. The private Reader walks the same text from the left, so
 * read must take the parts in exactly the order toText writes them. ofBank lays a stored text over
 * the defaults, so parts that an older, shorter text lacks keep their default values.
 */
#include "core/accounts/ChequeLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// Ends each variable-length item. A field's three font flags follow its points with no separator
// of their own.
const QChar kSep = u'/';

// One-character flag. Reader::flag accepts only "0" or "1" back.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The separator cannot be part of a stored item: it would end the item
// early and make the rest of the text unreadable.
QString item(const QString &value)
{
    // For example, a font name "A/B" is stored as "AB".
    QString out = value;
    out.remove(kSep);
    return out;
}

// Reads the layout text from left to right; any fault stops it and
// remembers where it happened.
class Reader
{
public:
    explicit Reader(const QString &text)
        : m_text(text)
    { }

    bool atEnd() const { return m_pos >= m_text.size(); }
    int position() const { return m_pos; }

    // One character from `allowed`; its index there.
    bool digit(const QString &allowed, int *out)
    {
        if (atEnd())
            return false;
        // The value is the character's place in `allowed`. With "012345", the character '3' gives
        // 3, and any other character fails.
        const int index = allowed.indexOf(m_text.at(m_pos));
        if (index < 0)
            return false;
        ++m_pos;
        *out = index;
        return true;
    }

    bool flag(bool *out)
    {
        int value = 0;
        if (!digit(QStringLiteral("01"), &value))
            return false;
        *out = value == 1;
        return true;
    }

    bool fixed(int length, QString *out)
    {
        // Fails rather than returning a shorter piece when fewer than `length` characters remain.
        if (m_pos + length > m_text.size())
            return false;
        *out = m_text.mid(m_pos, length);
        m_pos += length;
        return true;
    }

    // The text up to the next separator, which is consumed with it.
    bool variable(QString *out)
    {
        const int end = m_text.indexOf(kSep, m_pos);
        // No separator left means the item was never ended, so this is a fault.
        if (end < 0)
            return false;
        *out = m_text.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }

    bool number(qint64 *out)
    {
        QString value;
        if (!variable(&value))
            return false;
        bool ok = false;
        // Blanks around the figures are allowed, for example " 10 " reads as 10. An empty item or
        // anything other than a whole number fails.
        const qint64 n = value.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        *out = n;
        return true;
    }

    bool number(int *out)
    {
        qint64 value = 0;
        // Reads as 64-bit first, so a stored value too large for int fails instead of wrapping.
        if (!number(&value) || value < std::numeric_limits<int>::min()
            || value > std::numeric_limits<int>::max())
            return false;
        *out = int(value);
        return true;
    }

private:
    const QString &m_text;
    int m_pos = 0;
};

// Shared by the margin getters and by toText. For example, " 12 " gives 12, while "12.5" or ""
// gives 0.
int wholeMillimetres(const QString &typed)
{
    bool ok = false;
    const int value = typed.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

// Kinds 0..5 each have a sample. Any other value gives an empty text.
QString chequeSampleText(ChequeFieldKind kind)
{
    switch (kind) {
    case ChequeFieldKind::Date:
        return QStringLiteral("15/03/2011");
    case ChequeFieldKind::Name:
        return QStringLiteral("Payee Name");
    case ChequeFieldKind::Amount:
        return QStringLiteral("#5000#");
    case ChequeFieldKind::EnglishWords:
        return QStringLiteral("Five Thousands only");
    case ChequeFieldKind::ArabicWords:
        return QString::fromUtf8("خمسة آلاف درهم فقط");
    case ChequeFieldKind::AccountOnly:
        return QStringLiteral("Account Only");
    }
    return {};
}

ChequeLayout ChequeLayout::defaults()
{
    ChequeLayout layout;
    static constexpr ChequeFieldKind kinds[kFields] = {
        ChequeFieldKind::Date, ChequeFieldKind::Name, ChequeFieldKind::Amount,
        ChequeFieldKind::ArabicWords, ChequeFieldKind::AccountOnly};
    for (int i = 0; i < kFields; ++i) {
        ChequeField &f = layout.fields[i];
        f.kind = kinds[i];
        f.right = kinds[i] == ChequeFieldKind::ArabicWords;
        // Stacks the fields 32 pixels apart, at tops 16, 48, 80, 112 and 144.
        f.top = 16 + 32 * i;
        f.left = 16;
        f.height = 24;
        f.width = 280;
        f.text = chequeSampleText(f.kind);
        f.visible = true;
    }
    return layout;
}

QString ChequeLayout::toText() const
{
    // At most nine characters, so the wrapper length always fits in the single digit written next.
    const QString wrap = wrapper.left(kMaxWrapper);
    QString out;
    // For example, the defaults begin "51#00010" + "01245": count 5, wrapper length 1, "#", the
    // Right flags with only field 4 set, and the kinds.
    out += QString::number(std::clamp(count, 1, int(kFields)));
    out += QString::number(wrap.size());
    out += wrap;
    for (const ChequeField &f : fields)
        out += flag(f.right);
    for (const ChequeField &f : fields)
        out += QString::number(std::clamp(int(f.kind), 0, int(ChequeFieldKind::AccountOnly)));
    for (const ChequeField &f : fields) {
        // For example, the default font is written "0/Tahoma/10/000".
        out += QString::number(f.font.color) + kSep + item(f.font.name) + kSep
            + QString::number(f.font.points) + kSep + flag(f.font.bold) + flag(f.font.italic)
            + flag(f.font.underline);
    }
    for (const ChequeField &f : fields) {
        for (int v : {f.top, f.left, f.height, f.width})
            out += QString::number(v) + kSep;
    }
    // A margin typed with the separator in it is no whole number and
    // prints as 0: it is stored as printed so that the text reads back.
    const auto margin = [](const QString &typed) {
        // Otherwise a '/' inside the margin would split it into two items. For example, "1/2" is
        // stored as "0".
        return typed.contains(kSep) ? QString::number(wholeMillimetres(typed)) : typed;
    };
    out += margin(leftMargin) + kSep + margin(topMargin) + kSep;
    out += flag(portrait) + kSep;
    return out;
}

bool ChequeLayout::read(const QString &text, ChequeLayout &layout, QString *error)
{
    if (text.isEmpty())
        return true;
    Reader in(text);
    // Works on a copy and assigns it to `layout` only at the end, so any failed step leaves the
    // caller's layout untouched.
    ChequeLayout next = layout;
    const auto fail = [&] {
        if (error)
            *error = QCoreApplication::translate(
                         "ChequeLayout",
                         "The cheque layout of this bank could not be read (at character %1).")
                         .arg(in.position() + 1);
        return false;
    };

    // 1..5: count, wrapper, Right flags, kinds
    int count = 0, length = 0;
    // A count of 0 is rejected, and the count is at most 5 because only these digits are allowed.
    if (!in.digit(QStringLiteral("012345"), &count) || count < 1)
        return fail();
    if (!in.digit(QStringLiteral("0123456789"), &length))
        return fail();
    QString wrapper;
    // The single length digit means a wrapper of 0..9 characters.
    if (!in.fixed(length, &wrapper))
        return fail();
    next.count = count;
    next.wrapper = wrapper;
    for (ChequeField &f : next.fields)
        if (!in.flag(&f.right))
            return fail();
    for (ChequeField &f : next.fields) {
        int kind = 0;
        if (!in.digit(QStringLiteral("012345"), &kind))
            return fail();
        f.kind = ChequeFieldKind(kind);
    }
    // 6: fonts; the style starts plain and takes the stored flags
    for (ChequeField &f : next.fields) {
        ChequeFont font = f.font;
        if (!in.number(&font.color) || !in.variable(&font.name) || !in.number(&font.points))
            return fail();
        font.bold = font.italic = font.underline = false;
        if (!in.flag(&font.bold) || !in.flag(&font.italic) || !in.flag(&font.underline))
            return fail();
        f.font = font;
    }
    // 7: positions, in layouts that stored them
    if (!in.atEnd()) {
        for (ChequeField &f : next.fields) {
            if (!in.number(&f.top) || !in.number(&f.left) || !in.number(&f.height)
                || !in.number(&f.width))
                return fail();
        }
        // 8, 9: margins and orientation; a fault here keeps what was there
        if (!in.atEnd()) {
            QString left, top;
            // The margins are kept once both items read, even when the orientation after them is
            // missing or is not followed by '/'.
            if (in.variable(&left) && in.variable(&top)) {
                next.leftMargin = left;
                next.topMargin = top;
                bool portrait = false;
                QString end;
                if (in.flag(&portrait) && in.fixed(1, &end) && end == kSep)
                    next.portrait = portrait;
            }
        }
    }
    // Any text after the last part read is ignored.
    layout = next;
    return true;
}

bool ChequeLayout::ofBank(const QString &storedText, ChequeLayout &layout, QString *error)
{
    // Starting from the defaults means an empty stored text gives the defaults.
    ChequeLayout out = defaults();
    if (!read(storedText, out, error))
        return false;
    layout = out;
    return true;
}

int ChequeLayout::leftMarginMm() const
{
    return wholeMillimetres(leftMargin);
}

int ChequeLayout::topMarginMm() const
{
    return wholeMillimetres(topMargin);
}
