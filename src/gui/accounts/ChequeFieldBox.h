#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>

// One field of the cheque designer lying over the cheque picture. While
// the designer is unlocked it is moved and sized with the mouse: a press
// near the left or top edge (3 pixels) moves that edge, near the right or
// bottom edge (7 pixels) that edge, anywhere else the whole field. A moved
// left or top edge keeps the opposite edge where it was. Without a button
// held the pointer shows what a press would do.
class ChequeFieldBox : public QLabel
{
    Q_OBJECT
public:
    enum class Mode { None, Move, LeftEdge, RightEdge, TopEdge, BottomEdge };
    static constexpr int kNearEdge = 3; // left and top edge
    static constexpr int kFarEdge = 7;  // right and bottom edge
    static constexpr int kMinSize = 4;  // a field never shrinks below this

    explicit ChequeFieldBox(QWidget *parent = nullptr);

    // What a press at `pos` (inside a field of `size`) does.
    static Mode modeAt(const QSize &size, const QPoint &pos);

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    // Yellow while selected, white otherwise.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The text runs right to left, aligned to the right edge.
    void setRightToLeft(bool right);
    void setTextColor(const QColor &color);

signals:
    // A mouse press chose this field.
    void pressed();
    // The mouse moved or sized the field.
    void geometryEdited();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateLook();
    void updateCursor(const QPoint &pos);

    Mode m_mode = Mode::None;
    QPoint m_pressGlobal;
    QRect m_startGeometry;
    bool m_editable = false;
    bool m_selected = false;
    QColor m_textColor = Qt::black;
};
