/*
 * Holds one process-wide barcode painter. install replaces it and takes ownership. current returns
 * it, or a fallback that draws a framed box with the data centred in it.
 */
#include "print/Barcode.h"

#include "print/Report.h"

#include <QPainter>

namespace {

class PlaceholderBarcode : public BarcodePainter
{
public:
    void paint(QPainter &painter, const QRectF &box, const QString &data, int) const override
    {
        // Saving and restoring leaves the caller's pen and brush unchanged.
        painter.save();
        // Width 0 is a cosmetic pen: one device pixel whatever the transform.
        painter.setPen(QPen(Print::printColor(), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, data);
        painter.restore();
    }
};

std::unique_ptr<BarcodePainter> &installed()
{
    static std::unique_ptr<BarcodePainter> p;
    return p;
}

} // namespace

const BarcodePainter &BarcodePainter::current()
{
    static const PlaceholderBarcode placeholder;
    return installed() ? *installed() : static_cast<const BarcodePainter &>(placeholder);
}

void BarcodePainter::install(std::unique_ptr<BarcodePainter> painter)
{
    // Installing a null pointer makes current fall back to the placeholder.
    installed() = std::move(painter);
}
