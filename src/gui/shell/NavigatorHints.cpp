/*
 * Keeps the tooltip and accessible name of each of a record navigator's four buttons in the
 * interface language, in the order first, previous, next, last. attach creates a Hints filter
 * owned by the first button, which sets the texts at once and again on each LanguageChange event
 * that button receives.
 */
#include "gui/shell/NavigatorHints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

namespace NavigatorHints {

namespace {

const char *const kHints[4] = {
    QT_TRANSLATE_NOOP("NavigatorHints", "First record"),
    QT_TRANSLATE_NOOP("NavigatorHints", "Previous record"),
    QT_TRANSLATE_NOOP("NavigatorHints", "Next record"),
    QT_TRANSLATE_NOOP("NavigatorHints", "Last record"),
};

class Hints : public QObject
{
public:
    explicit Hints(const std::array<QToolButton *, 4> &buttons)
        : QObject(buttons[0])
        , m_buttons(buttons)
    {
        buttons[0]->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_buttons[0] && event->type() == QEvent::LanguageChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        for (int i = 0; i < 4; ++i) {
            const QString hint = QCoreApplication::translate("NavigatorHints", kHints[i]);
            m_buttons[i]->setToolTip(hint);
            m_buttons[i]->setAccessibleName(hint);
        }
    }

    std::array<QToolButton *, 4> m_buttons;
};

} // namespace

void attach(const std::array<QToolButton *, 4> &buttons)
{
    // The first button parents the object and deletes it along with itself, so nothing else holds
    // or frees it.
    new Hints(buttons);
}

} // namespace NavigatorHints
