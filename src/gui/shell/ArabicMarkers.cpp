#include "gui/shell/ArabicMarkers.h"

namespace ArabicMarkers {

namespace {

// Whether a character connects to the one after it / the one before it.
bool joinsNext(QChar c)
{
    const QChar::JoiningType t = c.joiningType();
    return t == QChar::Joining_Dual || t == QChar::Joining_Causing || t == QChar::Joining_Left;
}

bool joinsPrevious(QChar c)
{
    const QChar::JoiningType t = c.joiningType();
    return t == QChar::Joining_Dual || t == QChar::Joining_Causing || t == QChar::Joining_Right;
}

bool transparent(QChar c)
{
    return c.joiningType() == QChar::Joining_Transparent;
}

// The caption as shown, with the index of the marked character.
QString shown(const QString &caption, int *marked)
{
    QString out;
    out.reserve(caption.size());
    *marked = -1;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            out += caption.at(i);
            continue;
        }
        if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            out += u'&';
            ++i;
        } else if (i + 1 < caption.size() && *marked < 0) {
            *marked = int(out.size());
        }
    }
    return out;
}

// Whether the character at index i of a shown text may carry the underline
// without losing its joining.
bool harmlessAt(const QString &text, int i)
{
    if (i < 0 || i >= text.size())
        return true;
    const QChar c = text.at(i);
    // An underlined bare alef reads as an alef with hamza below ("&الكمية"
    // shows "إلكمية").
    if (c == QChar(0x0627))
        return false;
    // Marks after the letter would be shaped apart from it.
    if (i + 1 < text.size() && transparent(text.at(i + 1)))
        return false;
    int before = i - 1;
    while (before >= 0 && transparent(text.at(before)))
        --before;
    if (before >= 0 && joinsNext(text.at(before)) && joinsPrevious(c))
        return false;
    if (i + 1 < text.size() && joinsNext(c) && joinsPrevious(text.at(i + 1)))
        return false;
    return true;
}

QString withMarker(const QString &text, int index)
{
    QString out;
    out.reserve(text.size() + 2);
    for (int i = 0; i < text.size(); ++i) {
        if (i == index)
            out += u'&';
        if (text.at(i) == u'&')
            out += u'&';
        out += text.at(i);
    }
    return out;
}

} // namespace

int markedIndex(const QString &caption)
{
    int marked = -1;
    shown(caption, &marked);
    return marked;
}

bool breaksJoining(const QString &caption)
{
    int marked = -1;
    const QString text = shown(caption, &marked);
    return marked >= 0 && !harmlessAt(text, marked);
}

QString keepJoined(const QString &caption)
{
    int marked = -1;
    const QString text = shown(caption, &marked);
    if (marked < 0 || harmlessAt(text, marked))
        return caption;
    for (int i = 0; i < text.size(); ++i) {
        const bool wordStart = i == 0 || text.at(i - 1).isSpace();
        if (wordStart && text.at(i).isLetter() && harmlessAt(text, i))
            return withMarker(text, i);
    }
    return withMarker(text, -1);
}

} // namespace ArabicMarkers
