#include "gui/shell/HelpPages.h"

#include "core/shell/Paths.h"
#include "gui/shell/StorePages.h"

namespace HelpPages {

QUrl url(bool arabic, const QString &anchor)
{
    const QString name = arabic ? QStringLiteral("help_ar.html") : QStringLiteral("help_en.html");
    // The page installed beside the program comes first, else the copy
    // compiled into the program.
    const QString shipped = Paths::shippedFile(QStringLiteral("help/") + name);
    QUrl page = shipped.isEmpty() ? QUrl(QStringLiteral("qrc:/help/") + name)
                                  : QUrl::fromLocalFile(shipped);
    if (!anchor.isEmpty())
        page.setFragment(anchor);
    return page;
}

QString pageAnchor(int page)
{
    const QString name = StorePages::objectName(page);
    return name.isEmpty() ? QString() : QStringLiteral("page-") + name;
}

} // namespace HelpPages
