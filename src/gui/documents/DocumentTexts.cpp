/*
 * Maps a document kind index to its caption, marked for translation in the DocumentsPage context
 * and translated at call time.
 */
#include "gui/documents/DocumentTexts.h"

#include <QCoreApplication>

namespace DocumentTexts {

QString kindCaption(int kind)
{
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("DocumentsPage", "Purchase Invoice"),
        QT_TRANSLATE_NOOP("DocumentsPage", "Sale Bill"),
        QT_TRANSLATE_NOOP("DocumentsPage", "Price List"),
        QT_TRANSLATE_NOOP("DocumentsPage", "Back To Us"),
        QT_TRANSLATE_NOOP("DocumentsPage", "Back From Us"),
        QT_TRANSLATE_NOOP("DocumentsPage", "Industrialization"),
    };
    // Only indices 0 to 5 have a caption; any other yields an empty string.
    if (kind < 0 || kind > 5)
        return {};
    return QCoreApplication::translate("DocumentsPage", captions[kind]);
}

} // namespace DocumentTexts
