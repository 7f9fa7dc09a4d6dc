/*
 * Maps keyboard layout codes to languages and locks the group of the English or Arabic layout
 * through a Backend. The backend is chosen once, on first use, unless setBackend() was called
 * first: X11 under the xcb platform, otherwise none. With no backend, layouts() is empty and
 * activate() returns false. activate() records the requested index before anything else, so
 * requested() shows the wish even when no switch happened.
 */
#include "gui/shell/KeyboardLayout.h"

#include "core/shell/Options.h"

#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>

namespace KeyboardLayout {
namespace {

// Stays -1 until activate() is first called.
int g_requested = -1;

struct BackendSlot
{
    // Separates "not decided yet" from "decided, no backend", so a null backend is not looked up
    // again.
    bool chosen = false;
    std::unique_ptr<Backend> backend;
};

BackendSlot &slot()
{
    static BackendSlot s;
    return s;
}

Backend *backend()
{
    BackendSlot &s = slot();
    if (!s.chosen) {
        s.chosen = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            s.backend = makeX11KeyboardBackend();
    }
    return s.backend.get();
}

QStringList installedCodes()
{
    Backend *b = backend();
    if (!b)
        return {};
    QStringList codes = b->layoutCodes();
    // Codes past kMaxLayouts are dropped, so the groups handed out stay within 0 to 39.
    if (codes.size() > kMaxLayouts)
        codes.resize(kMaxLayouts);
    return codes;
}

} // namespace

void setBackend(std::unique_ptr<Backend> b)
{
    slot().chosen = true;
    slot().backend = std::move(b);
}

QLocale::Language languageOf(const QString &layoutCode)
{
    // Most layouts are named by a country ("us", "sy", "de"), a few by a
    // language ("ara", "epo"); "de(nodeadkeys)" or "us:2" name a variant.
    static const QHash<QString, QLocale::Language> byCountry = [] {
        QHash<QString, QLocale::Language> table;
        const auto add = [&table](QLocale::Language language,
                                  std::initializer_list<const char *> codes) {
            for (const char *code : codes)
                table.insert(QString::fromLatin1(code), language);
        };
        add(QLocale::English, {"us", "gb", "au", "nz", "ie", "za", "ng", "gh", "ph"});
        add(QLocale::Arabic,
            {"ara", "sy", "iq", "ma", "dz", "tn", "eg", "jo", "sa", "ae", "kw", "lb", "ly", "om",
             "qa", "ye", "bh", "sd", "ps"});
        add(QLocale::German, {"de", "at", "ch"});
        add(QLocale::French, {"fr", "be"});
        add(QLocale::Spanish, {"es", "latam"});
        add(QLocale::Portuguese, {"pt", "br"});
        add(QLocale::Persian, {"ir", "af"});
        add(QLocale::Urdu, {"pk"});
        add(QLocale::Hindi, {"in"});
        add(QLocale::Hebrew, {"il"});
        add(QLocale::Greek, {"gr"});
        add(QLocale::Swedish, {"se"});
        add(QLocale::Danish, {"dk"});
        add(QLocale::NorwegianBokmal, {"no"});
        add(QLocale::Czech, {"cz"});
        add(QLocale::Ukrainian, {"ua"});
        add(QLocale::Chinese, {"cn", "tw"});
        add(QLocale::Japanese, {"jp"});
        add(QLocale::Korean, {"kr"});
        return table;
    }();
    QString code = layoutCode.trimmed().toLower();
    // indexOf() gives -1 when neither '(' nor ':' occurs, and left(-1) keeps the whole string. So
    // "de(nodeadkeys)" becomes "de", "us:2" becomes "us", and "ara" stays "ara".
    code = code.left(code.indexOf(QRegularExpression(QStringLiteral("[(:]"))));
    if (const auto known = byCountry.constFind(code); known != byCountry.constEnd())
        return known.value();
    // Codes not in the table are read as ISO 639-2 when they have three letters and as ISO 639-1
    // when they have two.
    if (code.size() == 3)
        return QLocale::codeToLanguage(code, QLocale::ISO639Part2);
    if (code.size() == 2)
        return QLocale::codeToLanguage(code, QLocale::ISO639Part1); // "ru", "it", "tr"
    return QLocale::AnyLanguage;
}

int groupFor(const QStringList &layoutCodes, int language)
{
    const int count = std::min(int(layoutCodes.size()), kMaxLayouts);
    // Any language value other than kArabic is treated as English here; activate() passes only 0
    // or 1.
    const QLocale::Language wanted = language == kArabic ? QLocale::Arabic : QLocale::English;
    for (int i = 0; i < count; ++i)
        if (languageOf(layoutCodes.at(i)) == wanted)
            return i;
    // For example, with codes "de","ara", English gets group 0 through this fallback. For Arabic
    // with "us","de", the result is -1.
    if (language != kArabic) {
        // Codes are typed in Latin letters: any layout that is not Arabic.
        for (int i = 0; i < count; ++i)
            if (languageOf(layoutCodes.at(i)) != QLocale::Arabic)
                return i;
    }
    return -1;
}

QStringList layouts()
{
    QStringList names;
    for (const QString &code : installedCodes()) {
        const QLocale::Language language = languageOf(code);
        // Codes of unknown language are listed as the code itself.
        names << (language == QLocale::AnyLanguage ? code : QLocale::languageToString(language));
    }
    return names;
}

bool activate(int index)
{
    g_requested = index;
    // Other indexes, negative ones included, are still recorded above but switch nothing.
    if (index != kEnglish && index != kArabic)
        return false;
    Backend *b = backend();
    if (!b)
        return false;
    const int group = groupFor(installedCodes(), index);
    // The group comes from the same capped list that the backend numbers, and lockGroup() is
    // called only when one was found.
    return group >= 0 && b->lockGroup(group);
}

int requested()
{
    return g_requested;
}

int wantedFor(Field field)
{
    // Code fields read EngCode; every other field reads EngSale.
    const char *key = field == Field::Code ? OptKey::EngCode : OptKey::EngSale;
    return options().isOn(QString::fromLatin1(key)) ? kEnglish : kArabic;
}

} // namespace KeyboardLayout
