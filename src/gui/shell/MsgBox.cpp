/*
 * Shows message, question and input boxes, with queues that let answers be given ahead of time.
 * Each call records its text in shown(), picks an owner window and stores it as lastOwner. Queued
 * answers are used first; then, if unattended(), the default comes back without a dialog. Only
 * otherwise does a modal dialog run. Questions and ask() take any queued button, notices only a
 * queued Ok, and inputText() only queued inputs.
 */
#include "gui/shell/MsgBox.h"

#include "core/shell/AppState.h"

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

namespace {

struct QueuedInput
{
    QString text;
    // An ok of false makes inputText() report a cancel and return its preset text.
    bool ok = true;
};

QQueue<QMessageBox::StandardButton> &answers()
{
    static QQueue<QMessageBox::StandardButton> queue;
    return queue;
}

QQueue<QueuedInput> &inputs()
{
    static QQueue<QueuedInput> queue;
    return queue;
}

QStringList &shown()
{
    static QStringList texts;
    return texts;
}

QPointer<QWidget> &lastOwnerRef()
{
    static QPointer<QWidget> owner;
    return owner;
}

// True when `window` is owned, directly or through other windows, by `owner`.
bool ownedBy(const QWidget *window, const QWidget *owner)
{
    // Walks the parent chain of window and is true when any ancestor's top-level window is owner.
    for (const QWidget *w = window->parentWidget(); w; w = w->parentWidget())
        if (w->window() == owner)
            return true;
    return false;
}

Qt::LayoutDirection messageDirection()
{
    return appState().IsArabic ? Qt::RightToLeft : Qt::LeftToRight;
}

QString boxTitle()
{
    const QString name = QCoreApplication::applicationName();
    // The title falls back to "Qarvel" when no application name is set.
    return name.isEmpty() ? QStringLiteral("Qarvel") : name;
}

} // namespace

QWidget *MsgBox::ownerFor(QWidget *parent)
{
    // A modal widget already showing owns the box, so the box opens above it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *top = parent ? parent->window() : QApplication::activeWindow();
    QWidget *onTop = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only visible stay-on-top windows other than top count, and when top exists, only those
        // it owns. The first one found is kept unless a later one is active.
        if (w == top || !w->isVisible() || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            continue;
        if (top && !ownedBy(w, top))
            continue;
        if (!onTop || w->isActiveWindow())
            onTop = w;
    }
    return onTop ? onTop : top;
}

QWidget *MsgBox::lastOwner()
{
    return lastOwnerRef();
}

void MsgBox::prepare(QDialog &box, QWidget *owner)
{
    box.setWindowTitle(boxTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setLayoutDirection(messageDirection());
    // A box owned by a stay-on-top window is kept on top too, otherwise it could open behind its
    // owner.
    if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // In front and with the keyboard, also over a window kept on top.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
}

bool MsgBox::unattended()
{
    // Any queued answer or input, or the environment variable, makes every kind of box return at
    // once, even a kind whose own queue is empty.
    return !answers().isEmpty() || !inputs().isEmpty()
        || qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER");
}

QMessageBox::StandardButton MsgBox::show(QWidget *parent, Kind kind, const QString &text,
                                         QMessageBox::StandardButton defaultButton)
{
    shown().append(text);
    QWidget *owner = ownerFor(parent);
    lastOwnerRef() = owner;

    if (kind == Kind::Question) {
        // For example, a queue holding No with a default of Yes gives No; an empty queue with the
        // variable set gives Yes.
        if (!answers().isEmpty())
            return answers().dequeue();
        if (unattended())
            return defaultButton;
    } else {
        // A notice takes a queued Ok (a test acknowledging it explicitly);
        // any other queued answer is left for the next question.
        if (!answers().isEmpty() && answers().head() == QMessageBox::Ok)
            return answers().dequeue();
        if (unattended())
            return QMessageBox::Ok;
    }

    QMessageBox box(owner);
    prepare(box, owner);
    box.setText(text);
    switch (kind) {
    case Kind::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultButton);
        break;
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int result = box.exec();
    if (kind == Kind::Question)
        return result == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
    return QMessageBox::Ok;
}

QMessageBox::StandardButton MsgBox::question(QWidget *parent, const QString &text,
                                             QMessageBox::StandardButton defaultButton)
{
    return show(parent, Kind::Question, text, defaultButton);
}

bool MsgBox::confirm(QWidget *parent, const QString &text,
                     QMessageBox::StandardButton defaultButton)
{
    return question(parent, text, defaultButton) == QMessageBox::Yes;
}

QMessageBox::StandardButton MsgBox::ask(QWidget *parent, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    shown().append(text);
    QWidget *owner = ownerFor(parent);
    lastOwnerRef() = owner;
    if (!answers().isEmpty())
        return answers().dequeue();
    if (unattended())
        return defaultButton;

    QMessageBox box(owner);
    prepare(box, owner);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    const auto result = QMessageBox::StandardButton(box.exec());
    // A result that is not one of the offered buttons gives defaultButton.
    return buttons.testFlag(result) ? result : defaultButton;
}

void MsgBox::error(QWidget *parent, const QString &text)
{
    show(parent, Kind::Error, text, QMessageBox::Ok);
}

void MsgBox::warning(QWidget *parent, const QString &text)
{
    show(parent, Kind::Warning, text, QMessageBox::Ok);
}

void MsgBox::information(QWidget *parent, const QString &text)
{
    show(parent, Kind::Information, text, QMessageBox::Ok);
}

QString MsgBox::inputText(QWidget *parent, const QString &title, const QString &label,
                          QLineEdit::EchoMode echo, const QString &text, bool *ok)
{
    shown().append(label);
    QWidget *owner = ownerFor(parent);
    lastOwnerRef() = owner;
    auto answer = [&](const QString &value, bool accepted) {
        if (ok)
            *ok = accepted;
        return value;
    };

    if (!inputs().isEmpty()) {
        const QueuedInput next = inputs().dequeue();
        // An accepted queued input gives its text, and a refused one gives the preset text with ok
        // false.
        return answer(next.ok ? next.text : text, next.ok);
    }
    if (unattended())
        return answer(text, false);

    QInputDialog dialog(owner);
    prepare(dialog, owner);
    dialog.setWindowTitle(title.isEmpty() ? boxTitle() : title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(echo);
    dialog.setTextValue(text);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // On cancel, the preset text comes back, not what was typed.
    return answer(accepted ? dialog.textValue() : text, accepted);
}

void MsgBox::queueAnswer(QMessageBox::StandardButton answer)
{
    answers().enqueue(answer);
}

void MsgBox::queueInput(const QString &text, bool ok)
{
    inputs().enqueue({text, ok});
}

int MsgBox::queuedAnswers()
{
    return int(answers().size());
}

int MsgBox::queuedInputs()
{
    return int(inputs().size());
}

void MsgBox::clearQueues()
{
    answers().clear();
    inputs().clear();
}

QStringList MsgBox::shownTexts()
{
    // Every text since the last clearShown(), including those answered from the queues or
    // unattended.
    return shown();
}

void MsgBox::clearShown()
{
    shown().clear();
}
