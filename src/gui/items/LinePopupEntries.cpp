/*
 * Adds or refreshes two checkable entries, quantity and rate, in a line's popup menu, and fills
 * them from the stock texts of the item.
 */
#include "gui/items/LinePopupEntries.h"

#include "core/items/LineStockPopup.h"

#include <QAction>
#include <QMenu>

namespace {
// Looks the entry up by object name, so repeated calls reuse it and add no duplicate. A missing
// entry is appended, checkable and with no text yet.
QAction *entry(QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == name)
            return action;
    auto *action = menu->addAction(QString());
    action->setObjectName(name);
    action->setCheckable(true);
    return action;
}
} // namespace

void addLinePopupEntries(QMenu *menu, TDataFormSQL &data, int itemId)
{
    if (!menu)
        return;
    QAction *quantity = entry(menu, QStringLiteral("QuantityMenu"));
    QAction *rate = entry(menu, QStringLiteral("RateMenu"));
    // With no item (id zero or below), both entries are emptied and hidden, not removed, so the
    // next call finds them again.
    if (itemId <= 0) {
        for (QAction *a : {quantity, rate}) {
            a->setText(QString());
            a->setChecked(false);
            a->setVisible(false);
        }
        return;
    }
    const LineStockTexts texts = LineStockPopup::texts(data, itemId);
    quantity->setText(texts.quantityText);
    // The quantity entry is checked while the stock is not negative.
    quantity->setChecked(!texts.negative);
    rate->setText(texts.rateText);
    rate->setChecked(false);
    // The entries only inform; a stock that could not be read shows greyed.
    quantity->setEnabled(texts.ok);
    rate->setEnabled(texts.ok);
    quantity->setVisible(true);
    rate->setVisible(true);
}
