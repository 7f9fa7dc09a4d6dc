#include "gui/shell/HelpPages.h"

#include "gui/shell/StorePages.h"

namespace HelpPages {

QUrl url(bool arabic, const QString &anchor)
{
    QUrl page(arabic ? QStringLiteral("qrc:/help/help_ar.html")
                     : QStringLiteral("qrc:/help/help_en.html"));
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
