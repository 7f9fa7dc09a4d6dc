/*
 * Keeps window sizes in windows.ini in the program's folder, under "Windows/<key>", and places
 * windows when they are shown. attach gives a dialog a Placer that restores the stored size on its
 * first show. attachMain applies the stored size and maximised state at once and then adds a
 * Placer. On each show the Placer sizes the window to fit, centres it on its owner or the screen,
 * and keeps it inside the screen. It saves the size on hide and close. EnterFilter makes Enter
 * click a chosen save button. Both filters are children of their window, so they are deleted with
 * it.
 */
#include "gui/shell/WindowPlace.h"

#include "core/shell/AppState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace WindowPlace {
namespace {

// Room for a frame the window system has not reported yet (before the first
// show): the sides and a title bar.
const QMargins kFallbackFrame(8, 32, 8, 8);
// Room in the title bar next to the title: the icon and the buttons.
constexpr int kTitleButtons = 160;

QString group(const QString &key)
{
    return QStringLiteral("Windows/") + key;
}

// Each margin is the gap between the frame and the client area. Before the window exists, or when
// every gap is zero (a frameless window too), kFallbackFrame is used.
QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins m(inner.left() - frame.left(), inner.top() - frame.top(),
                     frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (window->testAttribute(Qt::WA_WState_Created) && !m.isNull())
        return m;
    return kFallbackFrame;
}

QWidget *owner(const QWidget *window)
{
    QWidget *parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

// Prefers the screen of a visible owner, then the window's own screen, then the primary screen.
QScreen *screenOf(const QWidget *window)
{
    if (const QWidget *parent = owner(window); parent && parent->isVisible())
        if (QScreen *s = parent->screen())
            return s;
    if (QScreen *s = window->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

class Placer : public QObject
{
public:
    Placer(QWidget *window, const QString &key, bool main)
        : QObject(window)
        , m_window(window)
        , m_key(key)
        , m_main(main)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // A window brought back from the task bar stays where it was.
            if (event->spontaneous())
                break;
            // The stored size is applied only on the first show. expandedTo keeps it from being
            // smaller than the contents need. For the main window, attachMain has already applied
            // it.
            if (!m_restored) {
                m_restored = true;
                if (!m_main) {
                    const QSize stored = storedSize(m_key);
                    if (stored.isValid())
                        m_window->resize(stored.expandedTo(m_window->minimumSizeHint()));
                }
            }
            // Maximised and full-screen windows are not resized or moved.
            if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                place(m_window);
            break;
        case QEvent::Hide:
        case QEvent::Close:
            save();
            break;
        case QEvent::WindowStateChange:
            // The main window also saves on every state change while visible, so toggling maximise
            // records the flag at once.
            if (m_main && m_window->isVisible())
                save();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void save()
    {
        // A window that was never shown does not overwrite its stored size.
        if (!m_restored)
            return;
        const bool maximised = m_window->isMaximized();
        // For a maximised window the normal (restored) size is stored, or the current size when
        // that is invalid.
        const QSize size = maximised ? m_window->normalGeometry().size() : m_window->size();
        storeSize(m_key, size.isValid() ? size : m_window->size(), maximised);
    }

    QWidget *m_window;
    QString m_key;
    bool m_main;
    bool m_restored = false;
};

bool takesEnterItself(QWidget *focus)
{
    if (!focus)
        return false;
    // Editable multi-line editors use Enter for new lines.
    if (qobject_cast<QPlainTextEdit *>(focus) || qobject_cast<QTextEdit *>(focus))
        return !focus->property("readOnly").toBool();
    // A list popped up from a combo box, a completer.
    if (auto *view = qobject_cast<QAbstractItemView *>(focus);
        view && view->window() != focus->window())
        return true;
    return false;
}

class EnterFilter : public QObject
{
public:
    EnterFilter(QWidget *window, QAbstractButton *save)
        : QObject(window)
        , m_window(window)
        , m_save(save)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Any modifier other than keypad or shift, such as Ctrl+Enter, passes the key on
        // untouched.
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        if (takesEnterItself(QApplication::focusWidget()))
            return false;
        // m_save is a QPointer and becomes null if the button is deleted. When the button is
        // missing, hidden or disabled, Enter is still swallowed.
        if (m_save && m_save->isVisible() && m_save->isEnabled())
            m_save->click();
        // Never let Enter reach another button of the window.
        return true;
    }

private:
    QWidget *m_window;
    QPointer<QAbstractButton> m_save;
};

} // namespace

QString storePath()
{
    // An empty program folder gives no path, so every read and write below does nothing.
    const QString dir = appState().AppDir;
    if (dir.isEmpty())
        return QString();
    return dir + (dir.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
        + QStringLiteral("windows.ini");
}

QSize storedSize(const QString &key)
{
    const QString path = storePath();
    if (path.isEmpty() || key.isEmpty())
        return QSize();
    QSettings s(path, QSettings::IniFormat);
    bool okW = false;
    bool okH = false;
    const int w = s.value(group(key) + QStringLiteral("/width")).toInt(&okW);
    const int h = s.value(group(key) + QStringLiteral("/height")).toInt(&okH);
    // A missing, unparsable, zero or negative width or height gives an invalid size.
    if (!okW || !okH || w <= 0 || h <= 0)
        return QSize();
    return QSize(w, h);
}

bool storedMaximised(const QString &key)
{
    const QString path = storePath();
    if (path.isEmpty() || key.isEmpty())
        return false;
    QSettings s(path, QSettings::IniFormat);
    return s.value(group(key) + QStringLiteral("/maximised")).toBool();
}

void storeSize(const QString &key, const QSize &size, bool maximised)
{
    const QString path = storePath();
    if (path.isEmpty() || key.isEmpty() || !size.isValid())
        return;
    QSettings s(path, QSettings::IniFormat);
    s.setValue(group(key) + QStringLiteral("/width"), size.width());
    s.setValue(group(key) + QStringLiteral("/height"), size.height());
    s.setValue(group(key) + QStringLiteral("/maximised"), maximised);
    // sync writes the file at once instead of waiting until the QSettings object is destroyed.
    s.sync();
}

void place(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    // The client area may use the available screen area minus the frame.
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());

    QSize size = window->size();
    // The width is at least the title text plus 160, so the title is not cut. Example: a 200-pixel
    // title makes the width at least 360.
    const int titleWidth =
        QFontMetrics(window->font()).horizontalAdvance(window->windowTitle()) + kTitleButtons;
    size.setWidth(std::max(size.width(), titleWidth));
    // boundedTo is applied first and expandedTo last, so the minimum size wins even when it is
    // larger than the room.
    size = size.boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);

    // The outer rectangle includes the frame. It is centred on a visible, unminimised owner's
    // frame, and otherwise on the screen area.
    QRect outer(QPoint(0, 0),
                QSize(size.width() + frame.left() + frame.right(),
                      size.height() + frame.top() + frame.bottom()));
    const QWidget *parent = owner(window);
    if (parent && parent->isVisible() && !parent->isMinimized())
        outer.moveCenter(parent->frameGeometry().center());
    else
        outer.moveCenter(area.center());
    // Never past the screen's edges; the top left wins when it does not fit.
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    // For a top-level window, move sets the position of its frame's top-left corner.
    window->move(outer.topLeft());
}

void attach(QWidget *window, const QString &key)
{
    if (!window)
        return;
    // With no key, the window's objectName is the key.
    new Placer(window, key.isEmpty() ? window->objectName() : key, false);
}

void attachMain(QWidget *window, const QString &key)
{
    if (!window)
        return;
    const QSize stored = storedSize(key);
    if (stored.isValid()) {
        window->resize(stored);
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Filling the screen also where no window manager maximises.
        const QRect area = screen->availableGeometry();
        // With no stored size, the window is made as big as the screen area minus the fallback
        // frame.
        window->resize(area.size().shrunkBy(kFallbackFrame));
    }
    // The window is maximised when nothing is stored or when it was last saved maximised.
    if (!stored.isValid() || storedMaximised(key))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    new Placer(window, key, true);
}

void enterSaves(QWidget *window, QAbstractButton *save)
{
    // With a null save button, Enter is still swallowed and nothing is clicked.
    if (window)
        new EnterFilter(window, save);
}

} // namespace WindowPlace
