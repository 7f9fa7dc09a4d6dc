/*
 * Reads numbers as users type them. Arabic-Indic digits and separators become their Latin forms,
 * then the text is parsed in the C locale and, failing that, in the user's locale.
 */
#include "core/shell/TypedNumber.h"

#include <QLocale>

#include <cmath>

namespace TypedNumber {

QString latinDigits(const QString &text)
{
    QString t = text;
    for (QChar &c : t) {
        const char16_t u = c.unicode();
        // Only the digits and the two Arabic separators are mapped, so "١٢٫٥" becomes "12.5" and
        // every other character is left as it is.
        if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic digits
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9) // Eastern Arabic-Indic digits
            c = QChar(u'0' + (u - 0x06F0));
        else if (u == 0x066B) // Arabic decimal separator
            c = u'.';
        else if (u == 0x066C) // Arabic thousands separator
            c = u',';
    }
    return t;
}

bool read(const QString &text, double *value)
{
    const QString t = latinDigits(text.trimmed());
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok);
    // Text that parses to infinity or NaN is refused. On any failure *value is left untouched.
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

} // namespace TypedNumber
