#pragma once

#include "core/side/Calculator.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QPushButton;

namespace Ui {
class TCalcForm;
}

// The calculator window: non-modal, kept on top of the main window and
// worked with the mouse or the keyboard (digits, + - * /, Enter or =,
// Backspace, Delete, Esc, %, F9 for the sign, the decimal point of either
// keyboard). "Paste" (Ctrl+Enter) finishes the calculation and puts the
// result into the field the user was in before coming to the calculator: a
// line editor, a number box or an editable cell of a grid.
class TCalcForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCalcForm(QWidget *parent = nullptr);
    ~TCalcForm() override;

    // Shows the calculator; `focus` (the focus widget of the moment) is the
    // field the result goes to when it is one.
    void openFor(QWidget *focus);

    // The field the result goes to; null when there is none. For a cell of
    // a grid: the grid, with pasteCell() its cell.
    QWidget *pasteTarget() const;
    QModelIndex pasteCell() const { return m_cell; }

    Calculator &calculator() { return m_calc; }
    // The text of the display, as the user sees it.
    QString displayText() const;

public slots:
    // Finishes the calculation and puts the result into the paste target.
    // False when there was none or the field refused the number (the user
    // is told why).
    bool pasteResult();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Takes `widget` as the paste target when it is a field outside this
    // window; returns whether it did.
    bool takeTarget(QWidget *widget);
    bool pasteInto(QWidget *field, const QString &text, double value);
    void press(const std::function<void()> &key);
    void refresh();
    void retranslate();

    std::unique_ptr<Ui::TCalcForm> m_ui;
    Calculator m_calc;
    QPointer<QWidget> m_field;
    QPointer<QAbstractItemView> m_view;
    QPersistentModelIndex m_cell;
};
