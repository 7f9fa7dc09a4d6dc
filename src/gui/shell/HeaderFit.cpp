/*
 * Widens the sections of horizontal headers up to their size hints. An application-wide event
 * filter catches each header's Show and LanguageChange events. It starts following the header's
 * model for title and column changes and schedules a fit. schedule() uses a property flag on the
 * header to merge several requests into one fit on the next event-loop turn.
 */
#include "gui/shell/HeaderFit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>

namespace HeaderFit {

namespace {

// Dynamic properties on the header: the model already connected, so each model is connected to a
// header once, and the pending flag.
const char *const kModelProperty = "qarvelFittedModel";
const char *const kPendingProperty = "qarvelFitPending";

void schedule(QHeaderView *header)
{
    if (header->property(kPendingProperty).toBool())
        return;
    header->setProperty(kPendingProperty, true);
    // A delay of 0 runs after the current events are handled. With the header as context, the
    // lambda does not run after the header is deleted.
    QTimer::singleShot(0, header, [header] {
        header->setProperty(kPendingProperty, false);
        fit(header);
    });
}

// Follows the header's model: new titles and new columns are fitted too.
void watch(QHeaderView *header)
{
    QAbstractItemModel *model = header->model();
    const QObject *fitted = header->property(kModelProperty).value<QObject *>();
    if (!model || fitted == model)
        return;
    header->setProperty(kModelProperty, QVariant::fromValue<QObject *>(model));
    const QPointer<QHeaderView> guard(header);
    const auto again = [guard] {
        // Hidden headers are skipped here; they are fitted on their next Show event.
        if (guard && guard->model() && guard->isVisible())
            schedule(guard);
    };
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, header, again);
    QObject::connect(model, &QAbstractItemModel::modelReset, header, again);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, header, again);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, header, again);
}

class Watcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange) {
            auto *header = qobject_cast<QHeaderView *>(watched);
            if (header && header->orientation() == Qt::Horizontal && header->model()) {
                watch(header);
                schedule(header);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void install()
{
    static Watcher *watcher = nullptr;
    // A second call, or a call before the QApplication exists, does nothing; the watcher is owned
    // by qApp.
    if (watcher || !qApp)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

void fit(QHeaderView *header)
{
    if (!header || !header->model())
        return;
    for (int i = 0; i < header->count(); ++i) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(i);
        // Stretch and ResizeToContents sections are sized by the header itself, and hidden
        // sections have no width to fit.
        if (header->isSectionHidden(i) || mode == QHeaderView::Stretch
            || mode == QHeaderView::ResizeToContents)
            continue;
        const int needed = header->sectionSizeHint(i);
        // Sections only grow: a size of 80 with a hint of 95 becomes 95, while a size of 120 stays
        // 120.
        if (header->sectionSize(i) < needed)
            header->resizeSection(i, needed);
    }
}

} // namespace HeaderFit
