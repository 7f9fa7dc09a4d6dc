/*
 * A plain-text label that, while editable, is dragged or resized with the left mouse button. A
 * press picks a mode through modeAt and stores the global press point and the starting geometry.
 * Each later move applies the offset since the press to that starting geometry, and release clears
 * the mode. Moves with no button held only change the pointer shape. Every press emits pressed(),
 * and each geometry change made by dragging emits geometryEdited().
 */
#include "gui/accounts/ChequeFieldBox.h"

#include <QMouseEvent>

ChequeFieldBox::ChequeFieldBox(QWidget *parent)
    : QLabel(parent)
{
    // Needed so the Window colour set by updateLook is painted behind the text.
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(0);
    setTextFormat(Qt::PlainText);
    // Without tracking, move events arrive only while a button is held, and updateCursor would
    // never run.
    setMouseTracking(true);
    setRightToLeft(false);
    updateLook();
}

ChequeFieldBox::Mode ChequeFieldBox::modeAt(const QSize &size, const QPoint &pos)
{
    // The x tests run first, so a corner counts as a left or right edge. For a 100 by 30 field: x
    // 0 to 2 is LeftEdge and x 93 to 99 is RightEdge; otherwise y 0 to 2 is TopEdge and y 23 to 29
    // is BottomEdge.
    if (pos.x() < kNearEdge)
        return Mode::LeftEdge;
    if (pos.x() >= size.width() - kFarEdge)
        return Mode::RightEdge;
    if (pos.y() < kNearEdge)
        return Mode::TopEdge;
    if (pos.y() >= size.height() - kFarEdge)
        return Mode::BottomEdge;
    return Mode::Move;
}

void ChequeFieldBox::setEditable(bool editable)
{
    m_editable = editable;
    // Clearing the mode ends a drag in progress, so further moves are ignored.
    m_mode = Mode::None;
    if (!editable)
        unsetCursor();
}

void ChequeFieldBox::setSelected(bool selected)
{
    m_selected = selected;
    updateLook();
}

void ChequeFieldBox::setRightToLeft(bool right)
{
    setLayoutDirection(right ? Qt::RightToLeft : Qt::LeftToRight);
    // Absolute alignment: the right edge whatever the direction.
    setAlignment((right ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute)
                 | Qt::AlignVCenter);
}

void ChequeFieldBox::setTextColor(const QColor &color)
{
    m_textColor = color;
    updateLook();
}

void ChequeFieldBox::updateLook()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_selected ? QColor(Qt::yellow) : QColor(Qt::white));
    p.setColor(QPalette::WindowText, m_textColor);
    setPalette(p);
}

void ChequeFieldBox::updateCursor(const QPoint &pos)
{
    switch (modeAt(size(), pos)) {
    case Mode::LeftEdge:
    case Mode::RightEdge:
        setCursor(Qt::SizeHorCursor);
        break;
    case Mode::TopEdge:
    case Mode::BottomEdge:
        setCursor(Qt::SizeVerCursor);
        break;
    default:
        setCursor(Qt::SizeAllCursor);
        break;
    }
}

void ChequeFieldBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed();
    if (!m_editable || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Global positions are kept because the widget moves during the drag, which would shift its
    // local coordinates.
    m_mode = modeAt(size(), event->position().toPoint());
    m_pressGlobal = event->globalPosition().toPoint();
    m_startGeometry = geometry();
    event->accept();
}

void ChequeFieldBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_editable) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        updateCursor(event->position().toPoint());
        return;
    }
    if (event->buttons() != Qt::LeftButton || m_mode == Mode::None)
        return;
    const QPoint d = event->globalPosition().toPoint() - m_pressGlobal;
    QRect g = m_startGeometry;
    switch (m_mode) {
    case Mode::Move:
        g.moveTopLeft(m_startGeometry.topLeft() + d);
        g.moveLeft(qMax(0, g.left()));
        g.moveTop(qMax(0, g.top()));
        break;
    // QRect::right() is left + width - 1. With left 10 and width 50, right is 59 and the new left
    // is bounded to 0..56, which leaves at least kMinSize (4) pixels.
    case Mode::LeftEdge:
        // The right edge stays.
        g.setLeft(
            qBound(0, m_startGeometry.left() + d.x(), m_startGeometry.right() - kMinSize + 1));
        break;
    case Mode::TopEdge:
        g.setTop(qBound(0, m_startGeometry.top() + d.y(), m_startGeometry.bottom() - kMinSize + 1));
        break;
    case Mode::RightEdge:
        g.setWidth(qMax(kMinSize, m_startGeometry.width() + d.x()));
        break;
    case Mode::BottomEdge:
        g.setHeight(qMax(kMinSize, m_startGeometry.height() + d.y()));
        break;
    case Mode::None:
        return;
    }
    // Only a real change is applied and signalled, so a drag that clamps to the same rectangle
    // emits nothing.
    if (g != geometry()) {
        setGeometry(g);
        emit geometryEdited();
    }
    event->accept();
}

void ChequeFieldBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_mode = Mode::None;
    QLabel::mouseReleaseEvent(event);
}
