/*
 * Keeps a process-wide list of grids paired with option keys, and moves column widths and grid
 * sizes between the grids and the options. attach() registers a grid and locks its column order.
 * It also adds a ResizeWatcher that saves after a mouse resize, reloads the widths whenever the
 * column count changes, and loads the options at once. load() and save() do the transfer for one
 * grid, and the *All() functions repeat it over each live entry. A separate static string holds
 * the yes/no texts, which boolText() and shownBool() split at ';'.
 */
#include "gui/shell/GridLayoutStore.h"

#include "core/shell/Options.h"
#include "gui/shell/SettingsSave.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QSplitter>
#include <QTableView>

#include <memory>
#include <optional>

namespace GridLayoutStore {
namespace {

// Width used when a stored value exists but is no number. It is also the fallback for a stored
// height, so a non-numeric ".Height" gives 200 as well.
constexpr int kFallbackWidth = 200;

// The QPointer turns null once the grid is deleted, so the loops below skip stale entries and
// detach() prunes them.
struct Entry
{
    QPointer<QTableView> view;
    QString key;
};

// A function-local static, so the list is built on first use rather than during static
// initialization.
QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}

// The default yes/no texts. shownBool() compares against this exact string, blanks included, to
// decide whether to show translated texts.
const QString kDefaultYesNo = QStringLiteral("Yes;        No");

QString &yesNo()
{
    static QString texts = kDefaultYesNo;
    return texts;
}

// A stored number, or fallback when the text is no number; nullopt when the
// key is not there.
std::optional<int> storedNumber(const QString &key, int fallback)
{
    if (!options().contains(key))
        return std::nullopt;
    bool ok = false;
    // For example, " 150 " trims to "150" and gives 150, while "abc" sets ok to false and gives
    // the fallback.
    const int value = options().text(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// A grid placed by a layout or a splitter takes its size from there.
bool sizedByParent(const QTableView *view)
{
    const QWidget *parent = view->parentWidget();
    return parent && (parent->layout() || qobject_cast<const QSplitter *>(parent));
}

void loadColumns(QTableView *view, const QString &key)
{
    QHeaderView *header = view->horizontalHeader();
    // Only columns with a stored key change width, and a negative stored width is raised to 0.
    for (int i = 0; i < header->count(); ++i)
        if (const auto width = storedNumber(columnKey(key, i), kFallbackWidth))
            header->resizeSection(i, std::max(0, *width));
}

void fixColumnOrder(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    // This stops the user from dragging sections. The connection below also undoes moves that
    // still happen, such as a moveSection() made by code.
    header->setSectionsMovable(false);
    // The flag is shared by the lambda's copies and outlives this function. The moveSection()
    // below emits sectionMoved itself, and the flag stops that second signal from moving the
    // section back again.
    auto snapping = std::make_shared<bool>(false);
    QObject::connect(header, &QHeaderView::sectionMoved, view,
                     [header, snapping](int, int oldVisual, int newVisual) {
                         if (*snapping)
                             return;
                         *snapping = true;
                         header->moveSection(newVisual, oldVisual);
                         *snapping = false;
                     });
}

// The option keys save() writes for view.
QStringList savedKeys(const QTableView *view, const QString &key)
{
    QStringList keys;
    for (int i = 0; i < view->horizontalHeader()->count(); ++i)
        keys << columnKey(key, i);
    // Mirrors save(), which writes the size keys only while the grid is visible.
    if (view->isVisible())
        keys << key + QStringLiteral(".width") << key + QStringLiteral(".Height");
    return keys;
}

// Writes a grid's layout to the database when the user has resized one of
// its columns with the mouse (dragged a border or double-clicked it), so
// that the widths survive a crash. Resizing by the program is not saved.
class ResizeWatcher : public QObject
{
public:
    explicit ResizeWatcher(QTableView *view)
        : QObject(view)
        , m_view(view)
    {
        // The object name lets attach() find an existing watcher, so a grid attached again does
        // not get a second one.
        setObjectName(name());
        QHeaderView *header = view->horizontalHeader();
        // The header's viewport is where the mouse events on the section borders arrive.
        header->viewport()->installEventFilter(this);
        // Only resizes between a press and a release count, so widths set by load() or by code are
        // not saved.
        connect(header, &QHeaderView::sectionResized, this, [this] {
            if (m_pressed)
                m_resized = true;
        });
    }

    static QString name() { return QStringLiteral("GridLayoutResizeWatcher"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_pressed = true;
            break;
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            if (m_resized) {
                m_resized = false;
                // The key is looked up at release time, so a grid detached since then (empty key)
                // is not written.
                const QString key = keyOf(m_view);
                if (!key.isEmpty()) {
                    save(m_view, key);
                    SettingsSave::save(m_view, savedKeys(m_view, key), false);
                }
            }
            break;
        default:
            break;
        }
        // Events are never consumed, so the header still handles the press and the release itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView *m_view;
    bool m_pressed = false;
    bool m_resized = false;
};

} // namespace

QString columnKey(const QString &key, int column)
{
    // For example, key "BillGRD" and column 2 give "BillGRD.columns[2].width".
    return key + QStringLiteral(".columns[%1].width").arg(column);
}

void attach(QTableView *view, const QString &key)
{
    if (!view)
        return;
    // Detaching first leaves one entry per grid even when it is attached again under another key,
    // and it prunes dead entries on the way.
    detach(view);
    entries().append({view, key});
    fixColumnOrder(view);
    if (!view->findChild<QObject *>(ResizeWatcher::name(), Qt::FindDirectChildrenOnly))
        new ResizeWatcher(view);
    // When the model changes the number of columns, widths are loaded again under the key the grid
    // has at that moment.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionCountChanged, view,
                     [view] { loadColumns(view, keyOf(view)); });
    QObject::connect(view, &QObject::destroyed, view, [view] { detach(view); });
    load(view, key);
}

void detach(QTableView *view)
{
    // Also drops entries whose grid is gone, so repeated calls keep the list from collecting dead
    // grids.
    entries().removeIf([view](const Entry &e) { return e.view.isNull() || e.view == view; });
}

QString keyOf(const QTableView *view)
{
    // The first match wins; attach() keeps at most one entry per grid.
    for (const Entry &e : std::as_const(entries()))
        if (e.view == view)
            return e.key;
    return {};
}

QStringList attachedKeys()
{
    QStringList keys;
    for (const Entry &e : std::as_const(entries()))
        if (!e.view.isNull())
            keys << e.key;
    return keys;
}

void applyLook(QTableView *view)
{
    // Out-of-range options are clamped: a row height of 60 becomes 40, and a frame width of 0
    // becomes 1.
    const int frame = std::clamp(options().number(QString::fromLatin1(OptKey::FrameW), 1), 1, 5);
    const int row = std::clamp(options().number(QString::fromLatin1(OptKey::RowH), 20), 10, 40);
    view->setLineWidth(frame);
    QHeaderView *rows = view->verticalHeader();
    // The minimum is lowered when needed so a row height below the current minimum takes effect;
    // for example, a row height of 15 with a minimum of 20 sets the minimum to 15.
    rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), row));
    rows->setDefaultSectionSize(row);
    // The yes/no texts may have changed with the options.
    view->viewport()->update();
}

void load(QTableView *view, const QString &key)
{
    if (!view)
        return;
    applyLook(view);
    loadColumns(view, key);
    // A missing size key keeps the grid's current width or height, and a non-numeric one gives
    // 200.
    if (!sizedByParent(view)) {
        const int width =
            storedNumber(key + QStringLiteral(".width"), kFallbackWidth).value_or(view->width());
        const int height =
            storedNumber(key + QStringLiteral(".Height"), kFallbackWidth).value_or(view->height());
        view->resize(width, height);
    }
}

void save(QTableView *view, const QString &key)
{
    if (!view)
        return;
    const QHeaderView *header = view->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        // A hidden column keeps the width it had when it was last shown.
        if (!header->isSectionHidden(i))
            options().setNumber(columnKey(key, i), header->sectionSize(i));
    // The size of a grid that was never shown means nothing yet.
    if (view->isVisible()) {
        options().setNumber(key + QStringLiteral(".width"), view->width());
        options().setNumber(key + QStringLiteral(".Height"), view->height());
    }
}

void loadAll()
{
    // The loop walks a copy, so a load() that attaches or detaches grids does not change the list
    // being walked.
    for (const Entry &e : QList<Entry>(entries()))
        if (!e.view.isNull())
            load(e.view, e.key);
}

void applyLookToAll()
{
    for (const Entry &e : QList<Entry>(entries()))
        if (!e.view.isNull())
            applyLook(e.view);
}

void saveAll()
{
    for (const Entry &e : QList<Entry>(entries()))
        if (!e.view.isNull())
            save(e.view, e.key);
}

void setBoolTexts(const QString &yesAndNo)
{
    // The text is not checked; a string without ';' makes boolText(false) return an empty string.
    yesNo() = yesAndNo;
}

QString boolTexts()
{
    return yesNo();
}

QString boolText(bool value)
{
    // With the default texts, part 0 is "Yes" and part 1 is "        No", untrimmed; shownBool()
    // trims it.
    const QStringList parts = yesNo().split(QLatin1Char(';'));
    if (value)
        return parts.value(0);
    return parts.value(1);
}

QString shownBool(bool value)
{
    // The standard texts are shown in the language of the interface; texts
    // the user typed in the options as typed.
    if (yesNo() == kDefaultYesNo)
        return value ? QCoreApplication::translate("GridLayoutStore", "Yes")
                     : QCoreApplication::translate("GridLayoutStore", "No");
    return boolText(value).trimmed();
}

} // namespace GridLayoutStore
