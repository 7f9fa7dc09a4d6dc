/*
 * Reads typed dates with an optional time, accepting Arabic-Indic digits, and shows them as
 * dd/MM/yyyy hh:mm:ss.
 */
#include "core/shell/DateText.h"

#include "core/shell/TypedNumber.h"

namespace DateText {

QDateTime read(const QString &text)
{
    // Typed on an Arabic keyboard: Arabic-Indic digits.
    const QString t = TypedNumber::latinDigits(text.trimmed());
    // The first format that parses wins; a text with a date only gets midnight, and text matching
    // none gives an invalid QDateTime.
    for (const char *format : {"dd/MM/yyyy hh:mm:ss", "d/M/yyyy h:m:s", "dd/MM/yyyy hh:mm",
                               "d/M/yyyy h:m", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

QString show(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace DateText
