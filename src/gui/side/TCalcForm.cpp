/*
 * Runs the calculator window. Each button and key goes through press(), which runs one Calculator
 * step and then refresh(), which redraws the display, the pending-operation line and the memory
 * mark. While the window is visible, every focus change in the application goes through
 * takeTarget(), which keeps the last writable field outside this window as the paste target. The
 * target is held either as a field or as a grid with a persistent cell index. pasteResult()
 * finishes any pending operation, opens the cell's editor again when it has closed, and hands the
 * number to pasteInto(), which checks what the field accepts before writing it.
 */
#include "gui/side/TCalcForm.h"

#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TCalcForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include <cmath>

namespace {

// The grid a cell editor belongs to, if `field` is one.
QAbstractItemView *gridOf(QWidget *field)
{
    // Walks up the parents only as far as the field's own window; the first item view found
    // decides the answer.
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        // A widget inside the view but outside its viewport, such as a header, is not a cell
        // editor, so that case yields null rather than the view.
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return view->viewport()->isAncestorOf(field) ? view : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Only these two spin box types take a plain number; other QAbstractSpinBox kinds are kept out
// wherever this is tested.
bool isNumberBox(QWidget *w)
{
    return qobject_cast<QSpinBox *>(w) || qobject_cast<QDoubleSpinBox *>(w);
}

} // namespace

TCalcForm::TCalcForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TCalcForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    QFont big = m_ui->CalcDisplay->font();
    // The display font grows by a factor of 1.8, so for example 9 pt becomes 16.2 pt.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    m_ui->CalcDisplay->setFont(big);

    QPushButton *const digits[10] = {m_ui->Num0Btn, m_ui->Num1Btn, m_ui->Num2Btn, m_ui->Num3Btn,
                                     m_ui->Num4Btn, m_ui->Num5Btn, m_ui->Num6Btn, m_ui->Num7Btn,
                                     m_ui->Num8Btn, m_ui->Num9Btn};
    // Button d enters digit d, so the order of the array must match the digits.
    for (int d = 0; d < 10; ++d)
        connect(digits[d], &QPushButton::clicked, this,
                [this, d] { press([this, d] { m_calc.digit(d); }); });
    // Binds a button to a no-argument Calculator step given as a member pointer; it goes through
    // press() like every other button, so the display follows each click.
    const auto key = [this](QPushButton *button, void (Calculator::*work)()) {
        connect(button, &QPushButton::clicked, this,
                [this, work] { press([this, work] { (m_calc.*work)(); }); });
    };
    // Binds a button to one of the four operations, also through press().
    const auto op = [this](QPushButton *button, Calculator::Op operation) {
        connect(button, &QPushButton::clicked, this,
                [this, operation] { press([this, operation] { m_calc.operation(operation); }); });
    };
    key(m_ui->PointBtn, &Calculator::point);
    key(m_ui->EqualBtn, &Calculator::equals);
    key(m_ui->PercentBtn, &Calculator::percent);
    key(m_ui->SignBtn, &Calculator::negate);
    key(m_ui->ClearBtn, &Calculator::clear);
    key(m_ui->ClearEntryBtn, &Calculator::clearEntry);
    key(m_ui->BackBtn, &Calculator::backspace);
    key(m_ui->MCBtn, &Calculator::memoryClear);
    key(m_ui->MRBtn, &Calculator::memoryRecall);
    key(m_ui->MPlusBtn, &Calculator::memoryAdd);
    key(m_ui->MMinusBtn, &Calculator::memorySubtract);
    op(m_ui->AddBtn, Calculator::Op::Add);
    op(m_ui->SubBtn, Calculator::Op::Subtract);
    op(m_ui->MulBtn, Calculator::Op::Multiply);
    op(m_ui->DivBtn, Calculator::Op::Divide);
    connect(m_ui->PasteBtn, &QPushButton::clicked, this, &TCalcForm::pasteResult);

    // While the calculator is open, the last field the user goes to in
    // another window is where the result goes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The check on visibility keeps a hidden calculator from taking over fields the user
        // merely passes through.
        if (isVisible())
            takeTarget(now);
    });
    // Fills the display and labels from the calculator's starting state before the window is first
    // shown.
    refresh();
}

TCalcForm::~TCalcForm() = default;

// When the focus is inside this very window, the target kept so far is left as it is, so reopening
// from the calculator itself does not lose the field.
void TCalcForm::openFor(QWidget *focus)
{
    // The field of the moment, or none when the user was on something that
    // takes no number.
    if (!focus || focus->window() != this) {
        m_field.clear();
        m_view.clear();
        m_cell = QPersistentModelIndex();
        // If `focus` is not a field, the target stays cleared, and pasting later asks the user to
        // click into a field.
        takeTarget(focus);
    }
    show();
    raise();
    activateWindow();
    setFocus();
}

bool TCalcForm::takeTarget(QWidget *widget)
{
    // Refuses null and anything inside the calculator, so clicks on its own buttons never replace
    // the target.
    if (!widget || widget->window() == this)
        return false;
    // The editor of a number box is the box.
    if (auto *box = qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
        box && qobject_cast<QLineEdit *>(widget))
        widget = box;

    // A grid counts only when its current cell is valid, editable and the grid lets cells be
    // edited at all; the field is cleared because the cell editor is opened later, at paste time.
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        const QModelIndex cell = view->currentIndex();
        if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable)
            || view->editTriggers() == QAbstractItemView::NoEditTriggers)
            return false;
        m_field.clear();
        m_view = view;
        m_cell = cell;
        return true;
    }

    // A line editor or number box must be writable and enabled; a disabled field is refused even
    // when writable.
    const bool field =
        (qobject_cast<QLineEdit *>(widget) && !static_cast<QLineEdit *>(widget)->isReadOnly())
        || (isNumberBox(widget) && !static_cast<QAbstractSpinBox *>(widget)->isReadOnly());
    if (!field || !widget->isEnabled())
        return false;
    m_field = widget;
    // The enclosing grid and its current cell are kept as well, so that if this editor closes,
    // pasteResult() can reopen the same cell.
    m_view = gridOf(widget);
    m_cell = m_view ? QPersistentModelIndex(m_view->currentIndex()) : QPersistentModelIndex();
    return true;
}

QWidget *TCalcForm::pasteTarget() const
{
    // A live field comes first; QPointer makes it null once the widget has been deleted.
    if (m_field)
        return m_field;
    // A persistent index becomes invalid when its row is removed, which drops the grid target.
    return m_view && m_cell.isValid() ? m_view.data() : nullptr;
}

QString TCalcForm::displayText() const
{
    return m_ui->CalcDisplay->text();
}

void TCalcForm::press(const std::function<void()> &key)
{
    key();
    refresh();
}

bool TCalcForm::pasteResult()
{
    // A calculator already in error has no number to give, so it only beeps.
    if (m_calc.error() != Calculator::Error::None) {
        QApplication::beep();
        return false;
    }
    // A pending operation is finished as if = had been pressed; for example 12 + 3 pastes 15.
    if (m_calc.pending() != Calculator::Op::None)
        m_calc.equals();
    refresh();
    // Finishing can itself fail, for example on a division by zero; refresh() above has already
    // shown the error text.
    if (m_calc.error() != Calculator::Error::None)
        return false;
    const double value = m_calc.value();
    const QString text = Calculator::format(value);

    // A cell editor closes when its window loses the focus: the cell is
    // edited again and the result typed into its new editor.
    QWidget *field = m_field && m_field->isVisible() ? m_field.data() : nullptr;
    // The editor is gone or hidden, but its grid and cell remain: the grid's window is activated,
    // the cell is made current and edit() opens a new editor, which indexWidget() then returns.
    if (!field && m_view && m_cell.isValid() && m_view->isVisible()) {
        m_view->window()->activateWindow();
        m_view->setFocus();
        m_view->setCurrentIndex(m_cell);
        m_view->edit(m_cell);
        field = m_view->indexWidget(m_cell);
        // An editor that is a spin box but neither a QSpinBox nor a QDoubleSpinBox, such as a date
        // editor, cannot take the number.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(field); box && !isNumberBox(box))
            field = nullptr;
        if (!field) {
            MsgBox::warning(this, tr("The cell cannot take the result now."));
            return false;
        }
        // The reopened editor becomes the field, so the next paste goes straight into it.
        m_field = field;
    }
    if (!field) {
        MsgBox::information(this, tr("Click into the field the result should go to, then paste."));
        return false;
    }
    return pasteInto(field, text, value);
}

bool TCalcForm::pasteInto(QWidget *field, const QString &text, double value)
{
    // Every branch below refuses the result when the field is read-only, and the function returns
    // false for a widget of any other type.
    if (!field->isEnabled()) {
        MsgBox::warning(this, tr("The field does not take the result %1.").arg(text));
        return false;
    }
    // Builds the warning for a number out of range; for a box from 0 to 100 with 2 decimals it
    // reads "(0.00 to 100.00)".
    const auto outside = [this, &text](double low, double high, int decimals) {
        MsgBox::warning(this,
                        tr("The result %1 is outside what the field takes (%2 to %3).")
                            .arg(text, QString::number(low, 'f', decimals),
                                 QString::number(high, 'f', decimals)));
        return false;
    };
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        if (box->isReadOnly())
            return false;
        if (value < box->minimum() || value > box->maximum())
            return outside(box->minimum(), box->maximum(), box->decimals());
        box->setValue(value);
        box->selectAll();
    } else if (auto *whole = qobject_cast<QSpinBox *>(field)) {
        if (whole->isReadOnly())
            return false;
        // Whole-number boxes refuse fractions rather than rounding them: 2.5 is refused, while 3.0
        // becomes 3.
        if (value != std::trunc(value)) {
            MsgBox::warning(this,
                            tr("The field takes whole numbers only; the result is %1.").arg(text));
            return false;
        }
        if (value < whole->minimum() || value > whole->maximum())
            return outside(whole->minimum(), whole->maximum(), 0);
        whole->setValue(int(value));
        whole->selectAll();
    } else if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        if (edit->isReadOnly())
            return false;
        QString checked = text;
        int pos = 0;
        // A text longer than maxLength is refused, and so is one the validator calls Invalid; an
        // Intermediate result is let through.
        if (text.size() > edit->maxLength()
            || (edit->validator()
                && edit->validator()->validate(checked, pos) == QValidator::Invalid)) {
            MsgBox::warning(this, tr("The field does not take the result %1.").arg(text));
            return false;
        }
        // As if typed over the whole text: the field's undo and its
        // signals of an edit work as usual.
        edit->selectAll();
        edit->insert(text);
    } else {
        return false;
    }
    // The focus goes back to the field's own window so the user can go on editing there.
    field->window()->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

void TCalcForm::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter pastes; a plain Enter only works out the result.
        if (ctrl)
            pasteResult();
        else
            press([this] { m_calc.equals(); });
        return;
    case Qt::Key_Backspace:
        press([this] { m_calc.backspace(); });
        return;
    case Qt::Key_Delete:
        press([this] { m_calc.clearEntry(); });
        return;
    case Qt::Key_Escape:
        // Esc clears; on a clear calculator it closes the window.
        if (m_calc.error() == Calculator::Error::None && m_calc.pending() == Calculator::Op::None
            && m_calc.display() == QLatin1String("0")) {
            close();
            return;
        }
        press([this] { m_calc.clear(); });
        return;
    case Qt::Key_F9:
        press([this] { m_calc.negate(); });
        return;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        // the decimal key of the main block and of the number pad
        if (!ctrl) {
            press([this] { m_calc.point(); });
            return;
        }
        break;
    case Qt::Key_C:
        if (ctrl) {
            // Ctrl+C copies the display as shown, error texts included.
            QApplication::clipboard()->setText(displayText());
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    // Any other single non-letter character without Ctrl is offered to the calculator; when type()
    // returns true the key is used here and the display redrawn, otherwise the key goes on to
    // QWidget.
    if (!ctrl && text.size() == 1 && !text.at(0).isLetter() && m_calc.type(text.at(0))) {
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCalcForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Takes the focus on showing, so typed keys reach keyPressEvent at once.
    setFocus();
}

void TCalcForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TCalcForm::retranslate()
{
    // Restores the display and operation texts after retranslateUi(), with the error texts now in
    // the new language.
    refresh();
}

void TCalcForm::refresh()
{
    // An error text replaces the number in the display.
    switch (m_calc.error()) {
    case Calculator::Error::DivideByZero:
        m_ui->CalcDisplay->setText(tr("Cannot divide by zero"));
        break;
    case Calculator::Error::Overflow:
        m_ui->CalcDisplay->setText(tr("Result too large"));
        break;
    case Calculator::Error::None:
        m_ui->CalcDisplay->setText(m_calc.display());
        break;
    }
    QString sign;
    switch (m_calc.pending()) {
    case Calculator::Op::Add:
        sign = QStringLiteral("+");
        break;
    case Calculator::Op::Subtract:
        sign = QString(QChar(0x2212));
        break;
    case Calculator::Op::Multiply:
        sign = QString(QChar(0x00D7));
        break;
    case Calculator::Op::Divide:
        sign = QString(QChar(0x00F7));
        break;
    case Calculator::Op::None:
        break;
    }
    // The pending line shows the accumulator followed by the operation's sign, for example "12 +";
    // it is empty when no operation is pending.
    m_ui->ExprLb->setText(sign.isEmpty()
                              ? QString()
                              : Calculator::format(m_calc.accumulator()) + QLatin1Char(' ') + sign);
    m_ui->MemoryLb->setText(m_calc.hasMemory() ? QStringLiteral("M") : QString());
}
