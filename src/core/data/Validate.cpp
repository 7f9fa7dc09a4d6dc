/*
 * Checks values against the bounds of their schema columns before they are written, each check
 * returning a translated reason or an empty string. Widths and numeric limits come from the schema
 * definition through columnOf; the text checks share hasControl, hasInvisible and widthReason and
 * run in a fixed order, so only the first failing reason is reported. documentLine and texts chain
 * single-value checks and stop at the first reason, and storedPassword tests each character by a
 * round trip through the Windows-1256 code page.
 */
#include "core/data/Validate.h"

#include "core/accounts/Money.h"
#include "core/data/SchemaDef.h"
#include "core/shell/Password.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>

namespace Validate {

namespace {

const ColumnDef *columnOf(const QString &table, const QString &column)
{
    // Null when either the table or the column is not in the schema; the callers then fall back to
    // no width and to kMaxAmount.
    const TableDef *t = Schema::table(table);
    return t ? t->column(column) : nullptr;
}

QString limitText(double limit)
{
    // No decimals: the limit is a power of ten or kMaxAmount, so 1e8 shows as "100000000".
    return QString::number(limit, 'f', 0);
}

// C0 and C1 controls and DEL; the tab only when `tabToo`, line feed and
// carriage return only when not `breaksToo`.
bool hasControl(const QString &text, bool tabToo, bool breaksToo = true)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Tab, line feed and carriage return fall in the C0 range too; the branches below replace
        // this verdict for them, so a tab passes only when tabToo is false.
        bool refused = u < 0x20 || (u >= 0x7F && u <= 0x9F);
        if (u == u'\t')
            refused = tabToo;
        else if (u == u'\n' || u == u'\r')
            refused = breaksToo;
        if (refused)
            return true;
    }
    return false;
}

// Characters that show nothing or change the look of their neighbours only:
// format characters (category Cf: U+200B..U+200F, U+202A..U+202E,
// U+2060..U+2069, U+FEFF, U+00AD, U+061C, the tag characters ...), the
// line and paragraph separators, and halves of a surrogate pair without
// their other half.
bool hasInvisible(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        char32_t u = ch.unicode();
        // A valid pair is joined into one code point before its category is read, so characters
        // beyond the BMP, such as the tag characters, are judged as themselves; the low half is
        // then skipped.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(ch, text.at(i + 1));
            ++i;
        } else if (ch.isSurrogate()) {
            return true;
        }
        switch (QChar::category(u)) {
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString widthReason(const QString &text, const QString &table, const QString &column,
                    const QString &what)
{
    // Characters as the server counts them: a pair of surrogates is one.
    const int width = columnWidth(table, column);
    // The UTF-16 length is never below the code point count, so the conversion runs only when that
    // length is over the width. Example: width 3 and two characters outside the BMP take 4 units
    // but 2 code points, and pass.
    if (width > 0 && text.size() > width && QStringView(text).toUcs4().size() > width)
        return QCoreApplication::translate("Validate", "%1 is longer than %2 characters.")
            .arg(what)
            .arg(width);
    return {};
}

} // namespace

int columnWidth(const QString &table, const QString &column)
{
    const ColumnDef *c = columnOf(table, column);
    if (!c)
        return 0;
    // Only character columns carry a width; any other type reports 0, which widthReason takes as
    // no limit.
    switch (c->type) {
    case ColType::Char:
    case ColType::VarChar:
    case ColType::NVarChar:
        return c->size;
    default:
        return 0;
    }
}

double columnLimit(const QString &table, const QString &column)
{
    const ColumnDef *c = columnOf(table, column);
    // The digits before the point bound the value: Decimal(10,2) gives 10^8, Decimal(18,4) gives
    // 10^14, cut to kMaxAmount (10^12). A column whose scale is not below its size keeps
    // kMaxAmount.
    if (c && c->type == ColType::Decimal && c->size > c->scale)
        return std::min(kMaxAmount, std::pow(10.0, c->size - c->scale));
    return kMaxAmount;
}

QString number(double value, const QString &table, const QString &column, const QString &what)
{
    // Checked first: a NaN compares false against the limit and would otherwise pass.
    if (!std::isfinite(value))
        return QCoreApplication::translate("Validate", "%1 is not a number.").arg(what);
    const double limit = columnLimit(table, column);
    // The limit itself is refused: for Decimal(10,2), 99999999.99 passes and 100000000 does not.
    if (std::abs(value) >= limit)
        return QCoreApplication::translate("Validate", "%1 is too large: it must stay below %2.")
            .arg(what, limitText(limit));
    return {};
}

QString notNegative(double value, const QString &table, const QString &column, const QString &what)
{
    // A NaN or infinity skips this test, so number() reports it as not a number.
    if (std::isfinite(value) && value < 0)
        return QCoreApplication::translate("Validate", "%1 must not be negative.").arg(what);
    return number(value, table, column, what);
}

QString code(const QString &text, const QString &table, const QString &column, const QString &what)
{
    // A code of spaces only counts as empty; spaces around a real code stay and count toward the
    // width.
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("Validate", "%1 is empty.").arg(what);
    // Codes refuse the tab as well as line breaks; text() lets the tab through and memo() also
    // line breaks.
    if (hasControl(text, true))
        return QCoreApplication::translate(
                   "Validate", "%1 holds control characters (such as NUL, tab or line breaks).")
            .arg(what);
    if (hasInvisible(text))
        return QCoreApplication::translate("Validate",
                                           "%1 holds invisible characters (such as zero-width "
                                           "spaces or direction marks).")
            .arg(what);
    return widthReason(text, table, column, what);
}

QString text(const QString &text, const QString &table, const QString &column, const QString &what)
{
    if (hasControl(text, false))
        return QCoreApplication::translate("Validate",
                                           "%1 holds control characters (such as NUL or line "
                                           "breaks).")
            .arg(what);
    return widthReason(text, table, column, what);
}

QString memo(const QString &text, const QString &table, const QString &column, const QString &what)
{
    if (hasControl(text, false, false))
        return QCoreApplication::translate("Validate", "%1 holds control characters (such as NUL).")
            .arg(what);
    return widthReason(text, table, column, what);
}

QString texts(const QString &table, std::initializer_list<TextField> fields)
{
    for (const TextField &f : fields)
        if (QString why = text(f.value, table, QLatin1String(f.column), f.what); !why.isEmpty())
            return why;
    return {};
}

QString documentLine(double quantity, double rate, const QString &lineTable)
{
    // Checked in the order quantity, rate, amount, so the reason names the first value out of
    // range; the product is checked against the amount column even when each factor fits its own.
    QString why = number(quantity, lineTable, QStringLiteral("Quantity"),
                         QCoreApplication::translate("Validate", "The quantity"));
    if (why.isEmpty())
        why = number(rate, lineTable, QStringLiteral("Rate1"),
                     QCoreApplication::translate("Validate", "The rate"));
    if (why.isEmpty())
        why = number(quantity * rate, lineTable, QStringLiteral("Amount1"),
                     QCoreApplication::translate("Validate", "The amount (quantity x rate)"));
    // Tested only after every range passes; a zero quantity or rate never counts as negative here.
    if (why.isEmpty() && quantity < 0 && rate < 0)
        why =
            QCoreApplication::translate("Validate", "The quantity and the rate are both negative.");
    return why;
}

QString amountText(const QString &textIn)
{
    if (!Money::hasAmountShape(textIn))
        return QCoreApplication::translate("Validate", "\"%1\" is not an amount.").arg(textIn);
    return {};
}

QString storedPassword(const QString &password)
{
    // The length counts UTF-16 units, so a character outside the BMP counts twice.
    if (password.size() > Password::kMaxLength)
        return QCoreApplication::translate(
                   "Validate",
                   "The password is longer than %1 characters; the stored form keeps at most %1.")
            .arg(Password::kMaxLength);
    // Each character is kept as one byte of the code page: it must read back
    // as itself.
    QStringEncoder encoder("windows-1256", QStringEncoder::Flag::Stateless);
    QStringDecoder decoder("windows-1256", QStringDecoder::Flag::Stateless);
    for (const QChar ch : password) {
        // ASCII is taken as one byte without encoding; any other character must encode to exactly
        // one byte that decodes back to itself. When the code page is unavailable, every non-ASCII
        // character is refused.
        bool kept = ch.unicode() < 0x80;
        if (!kept && encoder.isValid() && decoder.isValid() && !ch.isSurrogate()) {
            const QByteArray one = encoder.encode(QStringView(&ch, 1));
            kept = one.size() == 1 && decoder.decode(one) == QString(ch);
        }
        // A lone surrogate cannot be shown by itself, so the reason shows "?" in its place.
        if (!kept)
            return QCoreApplication::translate(
                       "Validate",
                       "The password holds the character \"%1\", which the stored form cannot "
                       "keep.")
                .arg(ch.isSurrogate() ? QStringLiteral("?") : QString(ch));
    }
    return {};
}

} // namespace Validate
