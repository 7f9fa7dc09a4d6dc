/*
 * Shows a yellow label whose text is painted yellow on yellow, so it cannot be read until the
 * label is pressed. While the mouse button is held, the text turns near black. On release the text
 * is hidden again and released is emitted.
 */
#include "gui/documents/PricePeek.h"

#include <QMouseEvent>

PricePeek::PricePeek(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("FindCodeEDIPrc"));
    setAutoFillBackground(true);
    setMinimumWidth(90);
    setFrameShape(QFrame::Box);
    paintText(false);
}

void PricePeek::paintText(bool revealed)
{
    m_revealed = revealed;
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::yellow);
    // Only the text colour changes between the two states; the window colour stays yellow, so the
    // hidden text matches the background.
    p.setColor(QPalette::WindowText, revealed ? QColor(3, 3, 3) : QColor(Qt::yellow));
    setPalette(p);
}

void PricePeek::mousePressEvent(QMouseEvent *event)
{
    paintText(true);
    QLabel::mousePressEvent(event);
}

void PricePeek::mouseReleaseEvent(QMouseEvent *event)
{
    paintText(false);
    QLabel::mouseReleaseEvent(event);
    emit released();
}
