#pragma once

#include <QLocale>
#include <QStringList>

#include <memory>

// The keyboard layouts of the system: the installed layouts by their
// language names, and switching to the English or the Arabic one when a
// field that expects codes or names gains the focus.
//
// Index 0 stands for the English layout and 1 for the Arabic one. Which
// installed layout that is, is found by the layouts' languages (the order
// of the layouts is the user's): the first English layout (else the first
// one that is not Arabic) and the first Arabic layout. Where the platform
// offers nothing (Wayland, offscreen, no X keyboard extension) the list is
// empty and activating only remembers the wish, so that a window or a test
// can see which layout the program asked for; the user then switches with
// the system's own key.
namespace KeyboardLayout {

constexpr int kMaxLayouts = 40;
constexpr int kEnglish = 0;
constexpr int kArabic = 1;

// The system side: the installed layouts and the switch between them.
class Backend
{
public:
    virtual ~Backend() = default;
    // The layouts' codes ("us", "ara", "gb", ...) in the system's order;
    // the position is the group that activate() locks.
    virtual QStringList layoutCodes() = 0;
    virtual bool lockGroup(int group) = 0;
};

// Replaces the platform's backend (tests); nullptr leaves none. Until
// called, the platform's own is used: X11 where the program runs on it.
void setBackend(std::unique_ptr<Backend> backend);

// The language a layout code stands for ("ara" Arabic, "us" English, "sy"
// Arabic, "de" German); AnyLanguage when unknown.
QLocale::Language languageOf(const QString &layoutCode);
// The group to lock for English (kEnglish) or Arabic (kArabic) among the
// installed layouts; -1 when none fits (no Arabic layout, no layouts).
int groupFor(const QStringList &layoutCodes, int language);

// The installed layouts (at most kMaxLayouts) by their language names, in
// the order of the system.
QStringList layouts();
// Switches to the English (0) or Arabic (1) layout. False when there is no
// such layout or the platform cannot switch; failures are otherwise
// ignored. A negative index only clears the remembered wish.
bool activate(int index);
// The layout last asked for (-1 before any request).
int requested();

// The layout a field wants: code fields follow the option "Item Codes in
// English language" (EngCodeChk), name fields the option "English Sales
// Name" (EngSaleChk); English when the option is on, else Arabic.
enum class Field { Code, Name };
int wantedFor(Field field);

} // namespace KeyboardLayout

// The X11 keyboard (XKB groups); null when the program does not run on X11
// or was built without the X keyboard extension.
std::unique_ptr<KeyboardLayout::Backend> makeX11KeyboardBackend();
