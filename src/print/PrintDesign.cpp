/*
 * Holds the invoice design as two maps and moves them to and from the options under "DesForm."
 * keys. One map takes control-property names to text values; the other takes control names to a
 * font and colour. initial() fills the maps from the standard preset, then the starting values,
 * then the company names, and presets later overwrite only the names they list. load() reads back
 * only names the map already holds. For a design stored with the old far-off column places, it
 * keeps the current places instead. Accessors parse the texts on demand: switches as "True",
 * positions through PrintUnits, and the page length and margins within their own limits.
 */
#include "print/PrintDesign.h"

#include "core/shell/Options.h"
#include "print/PrintUnits.h"
#include "print/Report.h"

#include <algorithm>

namespace {

// A design value name with its starting text.
struct Value
{
    const char *name;
    const char *initial;
};

const QString kOn = QStringLiteral("True");
const QString kOff = QStringLiteral("False");

// The values of the design before any option is loaded, beside the places
// of the standard preset (kStandard) that come first. A new year database
// prints with them as they stand, so every element is on an A4 page, the
// manual boxes of the amount in words inside the total strip. Texts in the
// program's Arabic are filled in initial().
const Value kValues[] = {
    {"UserChk.Checked", "True"},
    // the total strip, switches
    {"TAmLeftEd.text", "2"},
    {"TAmTopEd.text", "0"},
    {"TAmWidthEd.text", "120"},
    {"TAmHEd.text", "4"},
    {"TAmLeftEd1.text", "2"},
    {"TAmTopEd1.text", "4"},
    {"TAmWidthEd1.text", "120"},
    {"TAmHEd1.text", "4"},
    {"PrintInvKindChk.Checked", "True"},
    {"ConPrintingChk.checked", "False"},
    {"CloseCharEd.text", ""},
    {"RRChk.checked", "True"},
    {"PaperCB.ItemIndex", "0"},
    // texts
    {"ed1.text", "Tel: "},
    {"ed2.text", "Fax: "},
    {"ed3.text", "P.O.Box"},
    {"ed4.text", ""},
    {"ed7.text", "E-Mail:"},
    {"edA1.text", "هاتف "},
    {"edA2.text", "فاكس "},
    {"edA3.text", "ص.ب "},
    {"edA4.text", "العنوان"},
    {"edA7.text", "موقع الانترنت"},
    {"ed5.text", ""},
    {"ed51.text", ""},
    {"ed31.text", ""},
    {"ed32.text", "توقيع المستلم"},
    {"ed33.text", "Name/Sign"},
    {"ed34.text", ""},
    {"ed35.text", ""},
    {"ed36.text", ""},
    {"ed37.text", "توقيع البائع"},
};

// The places a design had before the standard places became the values
// before any option: header elements and columns far beyond the page. A
// database that stored them kept a design nobody had laid out.
const Value kUnplaced[] = {
    {"InvNoLeftEd.text", "77"},     {"InvNoTopEd.text", "167"},
    {"CNameLeftEd.text", "220"},    {"CNameTopEd.text", "170"},
    {"DateLeftEd.text", "524"},     {"DateTopEd.text", "167"},
    {"TelChk.Checked", "True"},     {"TelLeftEd.text", "524"},
    {"TelTopEd.text", "167"},       {"Extra2Chk.Checked", "True"},
    {"Extra2LeftEd.text", "524"},   {"Extra2TopEd.text", "167"},
    {"Extra2TextEd.text", "Tel:"},  {"Extra3Chk.Checked", "True"},
    {"Extra3LeftEd.text", "524"},   {"Extra3TopEd.text", "167"},
    {"AddressChk.Checked", "True"}, {"AddressLeftEd.text", "524"},
    {"AddressTopEd.text", "167"},   {"PageNoLeftEd.text", "524"},
    {"PageNoTopEd.text", "167"},    {"UserLeftEd.text", "105"},
    {"UserTopEd.text", "187"},      {"NoLeftEd.text", "9"},
    {"NoLeftEd1.text", "9"},        {"CodeLeftEd.text", "37"},
    {"CodeLeftEd1.text", "37"},     {"DesLeftEd.text", "150"},
    {"DesLeftEd1.text", "150"},     {"SizeLeftEd.text", "373"},
    {"SizeLeftEd1.text", "373"},    {"QtyLeftEd.text", "401"},
    {"QtyLeftEd1.text", "401"},     {"RateLeftEd.text", "450"},
    {"RateLeftEd1.text", "450"},    {"AmountLeftEd.text", "520"},
    {"AmountLeftEd1.text", "520"},  {"NoteLeftEd.text", "598"},
    {"NoteLeftEd1.text", "598"},    {"HPage.Value", "290"},
    {"FLaineTopEd.text", "190"},    {"TMarginEd.text", "5.00"},
    {"LMarginEd.text", "5.00"},     {"ShadowTAmount.Checked", "False"},
    {"TAmLeftEd.text", "167"},      {"TAmTopEd.text", "524"},
    {"TAmWidthEd.text", "167"},     {"TAmHEd.text", "167"},
    {"TAmLeftEd1.text", "167"},     {"TAmTopEd1.text", "524"},
    {"TAmWidthEd1.text", "167"},    {"TAmHEd1.text", "167"},
};

// The controls whose fonts the design keeps. initial() gives each 9 points, then enlarges the
// company names and shrinks the invoice lines.
const char *const kFontControls[] = {"ed1", "ed7",  "edA1", "edA7",
                                     "ed5", "ed51", "ed31", "InvDetailsLb"};

// A value a preset writes; a preset lists only the names it changes.
struct Preset
{
    const char *name;
    const char *value;
};

// "-" in a preset leaves the value alone: such values are simply absent.
const Preset kStandard[] = {
    {"InvNoChk.Checked", "True"},
    {"InvNoLeftEd.text", "23"},
    {"InvNoTopEd.text", "49"},
    {"CNameChk.Checked", "True"},
    {"CNameLeftEd.text", "64"},
    {"CNameTopEd.text", "49"},
    {"CNameWEd.text", "100"},
    {"DateChk.Checked", "True"},
    {"DateLeftEd.text", "154"},
    {"DateTopEd.text", "49"},
    {"TelChk.Checked", "False"},
    {"TelLeftEd.text", "23"},
    {"TelTopEd.text", "40"},
    {"Extra1LeftEd.text", "524"},
    {"Extra1TopEd.text", "167"},
    {"Extra2Chk.Checked", "False"},
    {"Extra2LeftEd.text", "0"},
    {"Extra2TopEd.text", "0"},
    {"Extra2TextEd.text", ""},
    {"Extra3Chk.Checked", "False"},
    {"Extra3LeftEd.text", "0"},
    {"Extra3TopEd.text", "0"},
    {"AddressChk.Checked", "False"},
    {"AddressLeftEd.text", "0"},
    {"AddressTopEd.text", "0"},
    {"PageNoChk.Checked", "True"},
    {"PageNoLeftEd.text", "155"},
    {"PageNoTopEd.text", "40"},
    {"UserLeftEd.text", "23"},
    {"UserTopEd.text", "17"},
    {"NoLeftEd.text", "3"},
    {"NoLeftEd1.text", "7"},
    {"CodeLeftEd.text", "11"},
    {"CodeLeftEd1.text", "32"},
    {"DesLeftEd.text", "44"},
    {"DesLeftEd1.text", "45"},
    {"SizeLeftEd.text", "90"},
    {"SizeLeftEd1.text", "25"},
    {"QtyLeftEd.text", "117"},
    {"QtyLeftEd1.text", "15"},
    {"RateLeftEd.text", "135"},
    {"RateLeftEd1.text", "15"},
    {"AmountLeftEd.text", "155"},
    {"AmountLeftEd1.text", "15"},
    {"NoteLeftEd.text", "175"},
    {"NoteLeftEd1.text", "40"},
    {"HPage.Value", "297"},
    {"FLaineTopEd.text", "60"},
    {"TMarginEd.text", "0"},
    {"LMarginEd.text", "0"},
    {"PrintHeaderChk.checked", "True"},
    {"ArabicCompNameLeft.Value", "0"},
    {"EngCompNameLeft.Value", "0"},
    {"EngCompNameTop.Value", "0"},
    {"TitleChk.Checked", "True"},
    {"ShadowTAmount.Checked", "True"},
    {"TAmountTopEd.text", "0"},
    {"TAmAutoChk.Checked", "True"},
    {"TAmEnChk.Checked", "True"},
    {"TAmArChk.Checked", "True"},
    {"OnlyFirstChk.Checked", "False"},
};

const Preset kOstrel[] = {
    {"InvNoChk.Checked", "False"},
    {"InvNoLeftEd.text", "20"},
    {"InvNoTopEd.text", "27"},
    {"CNameChk.Checked", "False"},
    {"CNameLeftEd.text", "155"},
    {"CNameTopEd.text", "33"},
    {"CNameWEd.text", "33"},
    {"DateChk.Checked", "False"},
    {"DateLeftEd.text", "155"},
    {"DateTopEd.text", "27"},
    {"TelChk.Checked", "False"},
    {"TelLeftEd.text", "-50"},
    {"TelTopEd.text", "0"},
    {"Extra1LeftEd.text", "173"},
    {"Extra1TopEd.text", "207"},
    {"Extra2Chk.Checked", "True"},
    {"Extra2LeftEd.text", "95"},
    {"Extra2TopEd.text", "32"},
    {"Extra3Chk.Checked", "False"},
    {"Extra3LeftEd.text", "-50"},
    {"Extra3TopEd.text", "0"},
    {"AddressChk.Checked", "False"},
    {"AddressLeftEd.text", "-50"},
    {"AddressTopEd.text", "0"},
    {"PageNoChk.Checked", "True"},
    {"PageNoLeftEd.text", "145"},
    {"PageNoTopEd.text", "17"},
    {"UserChk.Checked", "True"},
    {"UserLeftEd.text", "23"},
    {"UserTopEd.text", "17"},
    {"NoLeftEd.text", "7"},
    {"NoLeftEd1.text", "10"},
    {"CodeLeftEd.text", "-50"},
    {"CodeLeftEd1.text", "0"},
    {"DesLeftEd.text", "20"},
    {"DesLeftEd1.text", "85"},
    {"SizeLeftEd.text", "-50"},
    {"SizeLeftEd1.text", "0"},
    {"QtyLeftEd.text", "115"},
    {"QtyLeftEd1.text", "15"},
    {"RateLeftEd.text", "145"},
    {"RateLeftEd1.text", "20"},
    {"AmountLeftEd.text", "173"},
    {"AmountLeftEd1.text", "25"},
    {"NoteLeftEd.text", "-50"},
    {"NoteLeftEd1.text", "0"},
    {"HPage.Value", "255"},
    {"FLaineTopEd.text", "63"},
    {"TMarginEd.text", "20"},
    {"LMarginEd.text", "1"},
    {"PrintHeaderChk.checked", "False"},
    {"ArabicCompNameLeft.Value", "15"},
    {"EngCompNameLeft.Value", "8"},
    {"EngCompNameTop.Value", "-5"},
    {"TitleChk.Checked", "False"},
    {"ShadowTAmount.Checked", "True"},
    {"TAmountTopEd.text", "10"},
    {"TAmAutoChk.Checked", "False"},
    {"TAmEnChk.Checked", "True"},
    {"TAmArChk.Checked", "False"},
    {"TAmLeftEd.text", "38"},
    {"TAmTopEd.text", "0"},
    {"TAmWidthEd.text", "95"},
    {"TAmHEd.text", "15"},
    {"OnlyFirstChk.Checked", "False"},
};

// The tables hold UTF-8 text, Arabic included, so values go through fromUtf8 while names use
// Latin-1.
QString str(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

namespace DesignFonts {

// An empty family keeps the default font. Otherwise the named family comes first, with two
// fallback families for glyphs it lacks.
QFont printFont(const QString &family, int points, bool bold)
{
    QFont f = Print::defaultFont(points, bold);
    if (!family.isEmpty())
        f.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic")});
    return f;
}

void store(Options &to, const QString &key, const QFont &font, const QColor &color)
{
    // Only the first family is stored; load() adds the same fallbacks back.
    to.setText(key + QStringLiteral(".Name"), font.families().value(0, font.family()));
    // A font sized in pixels reports a negative point size, so no size key is written for it.
    const int points = qRound(font.pointSizeF());
    if (points > 0)
        to.setNumber(key + QStringLiteral(".Size"), points);
    const QColor c = color.isValid() ? color : Print::printColor();
    // Packs the colour as red + green × 256 + blue × 65536; for example RGB(0, 0, 255) becomes
    // 16711680. load() unpacks the same layout.
    to.setNumber(key + QStringLiteral(".Color"),
                 qint64(c.red()) + qint64(c.green()) * 256 + qint64(c.blue()) * 65536);
    QString style = QStringLiteral("FS:");
    if (font.bold())
        style += u'B';
    if (font.italic())
        style += u'I';
    if (font.underline())
        style += u'U';
    to.setText(key + QStringLiteral(".Style"), style);
}

bool load(const Options &from, const QString &key, QFont *font, QColor *color)
{
    const QString name = key + QStringLiteral(".Name"), size = key + QStringLiteral(".Size"),
                  colour = key + QStringLiteral(".Color"), style = key + QStringLiteral(".Style");
    // A colour alone does not count as a stored font. Without a name, size or style key, the font
    // and colour stay untouched and false is returned.
    if (!from.contains(name) && !from.contains(size) && !from.contains(style))
        return false;
    const QString family = from.text(name).trimmed();
    if (!family.isEmpty())
        font->setFamilies(
            {family, QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic")});
    bool ok = false;
    // A missing, non-numeric or non-positive size keeps the font's size.
    const int points = from.text(size).trimmed().toInt(&ok);
    if (ok && points > 0)
        font->setPointSize(points);
    if (from.contains(style)) {
        // mid(3) drops the first three characters, the "FS:" prefix. When a style key exists,
        // bold, italic and underline are each set or cleared, so a stored "FS:" clears all three.
        const QString flags = from.text(style).trimmed().mid(3).toUpper();
        font->setBold(flags.contains(u'B'));
        font->setItalic(flags.contains(u'I'));
        font->setUnderline(flags.contains(u'U'));
    }
    const qint64 number = from.text(colour).trimmed().toLongLong(&ok);
    // An unreadable colour, or one outside 0..0xFFFFFF, keeps the caller's colour.
    if (ok && number >= 0 && number <= 0xFFFFFF)
        *color = QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
    return true;
}

} // namespace DesignFonts

PrintDesign PrintDesign::initial(const QString &companyNameEn, const QString &companyNameAr)
{
    PrintDesign d;
    // The standard preset goes in first and the starting values after it, so on a name in both
    // tables the starting value wins.
    for (const Preset &p : kStandard)
        d.m_values.insert(QString::fromLatin1(p.name), str(p.value));
    for (const Value &v : kValues)
        d.m_values.insert(QString::fromLatin1(v.name), str(v.initial));
    // The closing rule starts as 66 "=" signs. The company names replace the empty texts the table
    // gave ed5 and ed51.
    d.m_values.insert(QStringLiteral("CloseCharEd.text"), QString(66, u'='));
    d.m_values.insert(QStringLiteral("ed5.text"), companyNameEn);
    d.m_values.insert(QStringLiteral("ed51.text"), companyNameAr);
    for (const char *c : kFontControls)
        d.m_fonts.insert(QString::fromLatin1(c), {Print::defaultFont(9), Print::printColor()});
    d.m_fonts[QStringLiteral("ed5")].font = Print::defaultFont(18, true);
    d.m_fonts[QStringLiteral("ed51")].font = Print::defaultFont(18, true);
    d.m_fonts[QStringLiteral("InvDetailsLb")].font = Print::defaultFont(8);
    return d;
}

void PrintDesign::loadDefault()
{
    // Only the preset's names are overwritten; header texts, switches and fonts other than the
    // invoice lines keep what they had.
    for (const Preset &p : kStandard)
        m_values.insert(QString::fromLatin1(p.name), str(p.value));
    // The invoice-line font becomes 8-point bold, keeping its colour.
    setFont(QStringLiteral("InvDetailsLb"),
            DesignFonts::printFont(QStringLiteral("Times New Roman"), 8, true),
            font(QStringLiteral("InvDetailsLb")).color);
}

void PrintDesign::loadDefaultOstrel(const QString &telephoneText)
{
    for (const Preset &p : kOstrel)
        m_values.insert(QString::fromLatin1(p.name), str(p.value));
    // This is written after the preset, so the caller's telephone text is the extra text shown.
    m_values.insert(QStringLiteral("Extra2TextEd.text"), telephoneText);
    setFont(QStringLiteral("InvDetailsLb"),
            DesignFonts::printFont(QStringLiteral("Times New Roman"), 12, true),
            font(QStringLiteral("InvDetailsLb")).color);
}

QString PrintDesign::optionKey(const QString &name)
{
    // Example: "ed1.text" becomes "DesForm.ed1.text".
    return QStringLiteral("DesForm.") + name;
}

QStringList PrintDesign::optionKeys() const
{
    QStringList keys;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        keys << optionKey(it.key());
    for (auto it = m_fonts.cbegin(); it != m_fonts.cend(); ++it)
        for (const char *part : {".Name", ".Size", ".Color", ".Style"})
            keys << optionKey(it.key() + QStringLiteral(".font")) + QLatin1String(part);
    return keys;
}

void PrintDesign::load(const Options &from)
{
    // Every column stored at its old unplaced value: the design was never
    // laid out, and those values stay as they are before any option.
    bool unplaced = true;
    // unplaced stays true only if all 16 names are stored, each column's left and its "1" width,
    // and each trimmed text equals its kUnplaced entry. A single column that differs or is missing
    // turns it off.
    for (const char *column : {"NoLeftEd", "CodeLeftEd", "DesLeftEd", "SizeLeftEd", "QtyLeftEd",
                               "RateLeftEd", "AmountLeftEd", "NoteLeftEd"})
        for (const char *suffix : {".text", "1.text"}) {
            const QString name = QString::fromLatin1(column) + QLatin1String(suffix);
            unplaced = unplaced && from.contains(optionKey(name))
                && std::any_of(std::begin(kUnplaced), std::end(kUnplaced), [&](const Value &v) {
                           return name == QLatin1String(v.name)
                               && from.text(optionKey(name)).trimmed() == QLatin1String(v.initial);
                       });
        }
    // Only names already in the map are read, so an option key the design does not know is
    // ignored. A name with no option keeps its current value.
    for (auto it = m_values.begin(); it != m_values.end(); ++it) {
        const QString key = optionKey(it.key());
        if (!from.contains(key))
            continue;
        const QString stored = from.text(key);
        // In an unplaced design, a stored value equal to its old unplaced text (compared untrimmed
        // here) is skipped. For example, "InvNoLeftEd.text" stored as "77" keeps what the design
        // had, "23" after initial(). A value that differs is still loaded.
        if (unplaced
            && std::any_of(std::begin(kUnplaced), std::end(kUnplaced), [&](const Value &v) {
                   return it.key() == QLatin1String(v.name) && stored == QLatin1String(v.initial);
               }))
            continue;
        it.value() = stored;
    }
    // Fonts load after the values. A control with nothing stored keeps its font and colour.
    for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it)
        DesignFonts::load(from, optionKey(it.key() + QStringLiteral(".font")), &it.value().font,
                          &it.value().color);
}

void PrintDesign::save(Options &to) const
{
    // Every value and font the maps hold is written, not only the changed ones.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        to.setText(optionKey(it.key()), it.value());
    for (auto it = m_fonts.cbegin(); it != m_fonts.cend(); ++it)
        DesignFonts::store(to, optionKey(it.key() + QStringLiteral(".font")), it.value().font,
                           it.value().color);
}

QString PrintDesign::text(const QString &name) const
{
    return m_values.value(name);
}

bool PrintDesign::on(const QString &name) const
{
    // Surrounding spaces and case are ignored, so " true " is on. An empty or missing value is
    // off.
    return text(name).trimmed().compare(kOn, Qt::CaseInsensitive) == 0;
}

void PrintDesign::setText(const QString &name, const QString &value)
{
    m_values.insert(name, value);
}

void PrintDesign::setOn(const QString &name, bool on)
{
    setText(name, on ? kOn : kOff);
}

int PrintDesign::units(const QString &name) const
{
    return PrintUnits::designTextToUnits(text(name));
}

double PrintDesign::mm(const QString &name) const
{
    return PrintUnits::unitsToMm(units(name));
}

PrintDesign::Font PrintDesign::font(const QString &control) const
{
    // A control without a stored font reads as the 9-point default in the print colour, the same
    // as initial() gives.
    return m_fonts.value(control, Font{Print::defaultFont(9), Print::printColor()});
}

void PrintDesign::setFont(const QString &control, const QFont &font, const QColor &color)
{
    // An invalid colour, such as the default argument, stores the print colour.
    m_fonts.insert(control, {font, color.isValid() ? color : Print::printColor()});
}

QStringList PrintDesign::fontControls()
{
    QStringList list;
    for (const char *c : kFontControls)
        list << QString::fromLatin1(c);
    return list;
}

int PrintDesign::pageHeight() const
{
    bool ok = false;
    const int h = text(QStringLiteral("HPage.Value")).trimmed().toInt(&ok);
    // Examples: "400" gives 350, "90" gives 120, and "" or "abc" gives 297.
    return ok ? std::clamp(h, 120, 350) : 297;
}

InvoicePaper PrintDesign::paper() const
{
    // Only "1" and "2" pick a roll; anything else, including an empty or missing value, is the
    // page.
    const QString index = text(QStringLiteral("PaperCB.ItemIndex")).trimmed();
    if (index == u"1")
        return InvoicePaper::Roll80;
    if (index == u"2")
        return InvoicePaper::Roll58;
    return InvoicePaper::Page;
}

// Not const because a top margin above 100 is written back as "100", so the stored text changes
// too. For example, "150" reads as 100. Negative values pass unchanged.
double PrintDesign::topMargin()
{
    bool ok = false;
    double top = PrintUnits::decimalMm(text(QStringLiteral("TMarginEd.text")), &ok);
    if (!ok)
        return 0;
    if (top > 100) {
        setText(QStringLiteral("TMarginEd.text"), QStringLiteral("100"));
        top = 100;
    }
    return top;
}

double PrintDesign::leftMargin() const
{
    bool ok = false;
    const double left = PrintUnits::decimalMm(text(QStringLiteral("LMarginEd.text")), &ok);
    // Unlike the top margin there is no limit here; unreadable text counts 0.
    return ok ? left : 0;
}
