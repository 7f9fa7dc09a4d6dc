/*
 * Helpers for barcode labels and their settings file. encodedData appends five weight digits from
 * weightDigits to a code, falling back to a corrected weight when the typed one is refused.
 * barHeight and lowerText size and caption the bars. Settings writes its fields one value per line
 * in lines, and fromLines reads them back, validating or clamping each field. open and save wrap
 * this around options.txt, and save writes nothing that fromLines would reject.
 */
#include "core/items/Labels.h"

#include "core/data/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace Labels {

namespace {
// The C locale keeps '.' as the decimal point whatever the user's locale, so QLocale::c() reads
// the value back.
QString number(double v)
{
    return QLocale::c().toString(v, 'g', 10);
}
} // namespace

// A name's position in this list is the symbology number stored in Settings; fromLines clamps that
// number to SymbologyCount - 1.
QStringList symbologyNames()
{
    return {QStringLiteral("Code_2_5_interleaved"),
            QStringLiteral("Code_2_5_industrial"),
            QStringLiteral("Code_2_5_matrix"),
            QStringLiteral("Code39"),
            QStringLiteral("Code39Extended"),
            QStringLiteral("Code128A"),
            QStringLiteral("Code128B"),
            QStringLiteral("Code128C"),
            QStringLiteral("Code93"),
            QStringLiteral("Code93Extended"),
            QStringLiteral("CodeMSI"),
            QStringLiteral("CodePostNet"),
            QStringLiteral("CodeCodabar"),
            QStringLiteral("CodeEAN8"),
            QStringLiteral("CodeEAN13"),
            QStringLiteral("CodeUPC_A"),
            QStringLiteral("CodeUPC_E0"),
            QStringLiteral("CodeUPC_E1"),
            QStringLiteral("CodeUPC_Supp2"),
            QStringLiteral("CodeUPC_Supp5"),
            QStringLiteral("CodeEAN128A"),
            QStringLiteral("CodeEAN128B"),
            QStringLiteral("CodeEAN128C")};
}

// Three decimals with the point removed, padded to five digits. 12.345 gives "12345" and 1.5 gives
// "1.500", then "01500". 99.9996 rounds to "100.000", six digits, and is refused like negative,
// non-finite or 100 and above.
QString weightDigits(double weight)
{
    if (!std::isfinite(weight) || weight < 0 || weight >= 100)
        return {};
    QString digits = QLocale::c().toString(weight, 'f', 3);
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    if (digits.size() > 5)
        return {};
    return digits.rightJustified(5, QLatin1Char('0'));
}

Encoded encodedData(const QString &code, bool weightOn, const QString &weightText)
{
    Encoded e;
    e.data = code;
    if (!weightOn)
        return e;
    bool ok = false;
    // The weight may be typed with either decimal separator.
    QString text = weightText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double weight = QLocale::c().toDouble(text, &ok);
    QString digits = ok ? weightDigits(weight) : QString();
    if (digits.isEmpty()) {
        e.weightOk = false;
        e.message = QCoreApplication::translate("Labels", "Weight: 12.345 less than 100");
        // The fallback keeps the first two typed characters as whole units. "123" becomes "12.000"
        // and digits "12000"; when those characters are not a number, "0.000" and "00000" are
        // used.
        e.fixedWeight = weightText.left(2) + QStringLiteral(".000");
        const double fixed = QLocale::c().toDouble(e.fixedWeight, &ok);
        digits = ok ? weightDigits(fixed) : QString();
        if (digits.isEmpty()) {
            e.fixedWeight = QStringLiteral("0.000");
            digits = QStringLiteral("00000");
        }
    }
    e.data += digits;
    return e;
}

// Rows below 1 count as 1, and a negative usable height gives 0. Example: margins 10 and 10 with
// 10 rows give 277 * 464 = 128528, and 128528 / 2770 = 46.
int barHeight(double topMargin, double bottomMargin, int rows)
{
    rows = std::max(rows, 1);
    const int usable = int(std::floor((297 - topMargin - bottomMargin) * 464));
    return std::max(usable, 0) / (rows * 277);
}

// With neither flag the text is the description alone. With only desInBar it is three spaces then
// the description, and with both it is the price, three spaces and the description.
QString lowerText(const QString &description, const QString &priceText, bool rateInBar,
                  bool desInBar)
{
    if (!rateInBar && !desInBar)
        return description;
    QString text;
    if (rateInBar)
        text += priceText;
    if (desInBar)
        text += QStringLiteral("   ") + description;
    return text;
}

// -- the settings file --------------------------------------------------------

QStringList Settings::lines() const
{
    // The order is the file format: fromLines reads each field back by the same index.
    return {number(topMargin),
            number(rightMargin),
            number(bottomMargin),
            number(leftMargin),
            number(columnSpace),
            upperText,
            QString::number(columns),
            QString::number(rows),
            QString::number(symbology),
            QString::number(barColor),
            QString::number(zoom),
            QString::number(ratio),
            QString::number(language),
            stretch ? QStringLiteral("1") : QStringLiteral("0"),
            upperOn ? QStringLiteral("1") : QStringLiteral("0"),
            number(pageWidth),
            number(pageHeight),
            number(whiteOnRight)};
}

bool Settings::fromLines(const QStringList &l, QString *why)
{
    if (l.size() < 17) {
        if (why)
            *why = QCoreApplication::translate("Labels",
                                               "The file has %1 lines; it needs at least 17.")
                       .arg(l.size());
        return false;
    }
    // The lambdas write reason only while ok is still true, so the message names the first bad
    // line.
    bool ok = true;
    QString reason;
    // Millimetres: finite and within kMaxMm (a margin may be negative).
    auto real = [&](int i) {
        bool good = false;
        const double v = QLocale::c().toDouble(l[i].trimmed(), &good);
        if (ok && (!good || !std::isfinite(v) || std::abs(v) > kMaxMm))
            reason = QCoreApplication::translate(
                         "Labels", "Line %1 (\"%2\") is not a size in millimetres from -%3 to %3.")
                         .arg(i + 1)
                         .arg(l[i].trimmed().left(40))
                         .arg(kMaxMm);
        ok = ok && good && std::isfinite(v) && std::abs(v) <= kMaxMm;
        return v;
    };
    // A page has a size: more than 0.
    auto pageSide = [&](int i) {
        const double v = real(i);
        if (ok && !(v > 0)) {
            reason = QCoreApplication::translate(
                         "Labels", "Line %1 (\"%2\"): a page size must be more than 0 mm.")
                         .arg(i + 1)
                         .arg(l[i].trimmed());
            ok = false;
        }
        return v;
    };
    auto whole = [&](int i) {
        bool good = false;
        const qlonglong v = l[i].trimmed().toLongLong(&good);
        if (ok && !good)
            reason =
                QCoreApplication::translate("Labels", "Line %1 (\"%2\") is not a whole number.")
                    .arg(i + 1)
                    .arg(l[i].trimmed().left(40));
        ok = ok && good;
        return v;
    };
    Settings s;
    s.topMargin = real(0);
    s.rightMargin = real(1);
    s.bottomMargin = real(2);
    s.leftMargin = real(3);
    s.columnSpace = real(4);
    s.upperText = l[5];
    // Whole numbers out of range are pulled into range rather than refused. For example, 9 columns
    // becomes 4; only text that is not a whole number fails.
    s.columns = int(std::clamp<qlonglong>(whole(6), 1, 4));
    s.rows = int(std::clamp<qlonglong>(whole(7), 1, 20));
    s.symbology = int(std::clamp<qlonglong>(whole(8), 0, SymbologyCount - 1));
    // Only the low 24 bits of the colour are kept.
    s.barColor = unsigned(whole(9)) & 0xFFFFFFu;
    s.zoom = int(std::clamp<qlonglong>(whole(10), 1, 10));
    s.ratio = int(std::clamp<qlonglong>(whole(11), 0, 10));
    // Any non-zero language becomes 1.
    s.language = whole(12) == 0 ? 0 : 1;
    s.stretch = whole(13) != 0;
    s.upperOn = whole(14) != 0;
    s.pageWidth = pageSide(15);
    s.pageHeight = pageSide(16);
    if (l.size() > 17 && !l[17].trimmed().isEmpty())
        s.whiteOnRight = real(17);
    if (!ok) {
        if (why)
            *why = reason;
        return false;
    }
    *this = s;
    return true;
}

QString Settings::fileName(const QString &appDir)
{
    return QDir(appDir).filePath(QStringLiteral("options.txt"));
}

bool Settings::open(const QString &path, QString *error)
{
    QFile file(path);
    // A missing file is created from the current settings, so open succeeds when the write does.
    if (!file.exists())
        return save(path, error);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("Labels", "Cannot read the label settings %1: %2")
                         .arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Files of older installations are in the Arabic Windows code page.
    QStringList l = TextCodec::decode(bytes).split(QLatin1Char('\n'));
    // save ends lines with CRLF, so each '\r' is chopped before parsing.
    for (QString &line : l)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    QString why;
    if (!fromLines(l, &why)) {
        if (error)
            *error = QCoreApplication::translate(
                         "Labels",
                         "The label settings %1 are not readable; the settings shown are kept.")
                         .arg(path)
                + u'\n' + why;
        return false;
    }
    return true;
}

bool Settings::save(const QString &path, QString *error) const
{
    // Never a file that could not be read back.
    QString why;
    // The round trip through fromLines refuses any values, for example a zero page size, that open
    // would later reject.
    if (Settings check; !check.fromLines(lines(), &why)) {
        if (error)
            *error = QCoreApplication::translate("Labels", "The label settings were not saved: %1")
                         .arg(why);
        return false;
    }
    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous
    // settings file in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write((lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        if (file.commit())
            return true;
    }
    if (error)
        *error = QCoreApplication::translate("Labels", "Cannot write the label settings %1: %2")
                     .arg(path, file.errorString());
    return false;
}

} // namespace Labels
