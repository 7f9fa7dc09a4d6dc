/*
 * Gives the captions of the user settings in the "UserTexts" translation context. Each list is
 * built anew on every call, so it follows the language in use. caption() picks an entry by its
 * stored value, and plainCaption strips accelerator marks from page captions.
 */
#include "gui/shell/UserTexts.h"

#include <QCoreApplication>

namespace UserTexts {

QString tr(const char *text)
{
    return QCoreApplication::translate("UserTexts", text);
}

QStringList kinds()
{
    return {tr("Administrator"), tr("Normal"), tr("Point of Sale POS"),
            tr("Edit Permission for POS")};
}

QStringList languages()
{
    // Radio captions: "&&" shows a single ampersand.
    return {tr("Arabic && English"), tr("Arabic only"), tr("English Only")};
}

QStringList inputs()
{
    return {tr("KB"), tr("Barcode")};
}

QStringList pageStyles()
{
    return {tr("Buttons"), tr("Flat Buttons"), tr("Tabs"), tr("Left "), tr("Right"), tr("None")};
}

QString caption(const QStringList &list, int value)
{
    // A value out of range gives an empty string. "&&" turns into one "&", so caption(languages(),
    // 0) gives "Arabic & English".
    QString text = value >= 0 && value < list.size() ? list.at(value) : QString();
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString quickKeyFlag()
{
    return tr("POS, Q. Key, One Print");
}

QString couponFlag()
{
    return tr("Coupon, Print 1 Item");
}

QString yesNo(bool yes)
{
    return yes ? tr("Yes") : tr("No");
}

QString plainCaption(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    // A single "&" is dropped and "&&" is kept as one "&". Example: "&&A&b" gives "&Ab", and a
    // trailing "&" is dropped.
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                out += u'&', ++i;
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

} // namespace UserTexts
