// The X11 side of the keyboard layouts: the layouts of the XKB rules names
// on the root window (what setxkbmap set up) and the XKB group lock.
// Built only with the X keyboard extension; otherwise there is none.

#include "gui/shell/KeyboardLayout.h"

#ifdef QARVEL_HAVE_XKB

#include <QByteArray>

// The X headers come last: they define words such as None and Bool.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

class X11KeyboardBackend : public KeyboardLayout::Backend
{
public:
    explicit X11KeyboardBackend(Display *display)
        : m_display(display)
    { }
    ~X11KeyboardBackend() override { XCloseDisplay(m_display); }

    QStringList layoutCodes() override
    {
        // _XKB_RULES_NAMES holds rules, model, layouts, variants and
        // options, each ending in a NUL; the layouts are comma-separated.
        const Atom names = XInternAtom(m_display, "_XKB_RULES_NAMES", True);
        if (names == 0)
            return {};
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        const int status =
            XGetWindowProperty(m_display, DefaultRootWindow(m_display), names, 0, 1024, False,
                               XA_STRING, &type, &format, &items, &after, &data);
        if (status != Success || !data)
            return {};
        const QList<QByteArray> fields =
            QByteArray(reinterpret_cast<const char *>(data), int(items)).split('\0');
        XFree(data);
        if (fields.size() < 3)
            return {};
        QStringList codes;
        for (const QByteArray &layout : fields.at(2).split(','))
            codes << QString::fromLatin1(layout.trimmed());
        return codes;
    }

    bool lockGroup(int group) override
    {
        if (group < 0 || group >= XkbNumKbdGroups)
            return false;
        const bool ok = XkbLockGroup(m_display, XkbUseCoreKbd, unsigned(group));
        XFlush(m_display);
        return ok;
    }

private:
    Display *m_display;
};

} // namespace

std::unique_ptr<KeyboardLayout::Backend> makeX11KeyboardBackend()
{
    // A connection of its own, with the extension checked on opening.
    int event = 0, error = 0, reason = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, &reason);
    if (!display)
        return nullptr;
    return std::make_unique<X11KeyboardBackend>(display);
}

#else

std::unique_ptr<KeyboardLayout::Backend> makeX11KeyboardBackend()
{
    return nullptr;
}

#endif
