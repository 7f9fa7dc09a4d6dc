/*
 * A label that draws its text turned a quarter turn counter-clockwise, so it reads from bottom to
 * top. Its size hints are QLabel's own with the width and height swapped.
 */
#include "gui/shell/VerticalLabel.h"

#include <QPainter>

VerticalLabel::VerticalLabel(QWidget *parent)
    : QLabel(parent)
{ }

QSize VerticalLabel::sizeHint() const
{
    const QSize horizontal = QLabel::sizeHint();
    return {horizontal.height(), horizontal.width()};
}

QSize VerticalLabel::minimumSizeHint() const
{
    const QSize horizontal = QLabel::minimumSizeHint();
    return {horizontal.height(), horizontal.width()};
}

void VerticalLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // After moving to the bottom-left corner and rotating, the painter's x-axis runs up the
    // widget. A 20×100 widget therefore gets a 100×20 text area.
    painter.translate(0, height());
    painter.rotate(-90);
    const QRect area(0, 0, height(), width());
    QTextOption option(Qt::AlignCenter);
    // The text direction is fixed left to right, whatever the application's layout direction.
    option.setTextDirection(Qt::LeftToRight);
    painter.drawText(area, text(), option);
}
