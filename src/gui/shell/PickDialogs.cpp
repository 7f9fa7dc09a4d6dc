/*
 * Each picker (colour, font, printer) first records what was asked in a shared caption list. It
 * then returns the next answer queued for that picker, if there is one. Otherwise it gives nullopt
 * without showing anything when QARVEL_MSGBOX_AUTOANSWER is set, or runs a modal dialog laid out
 * right to left in an Arabic session. The queues and the caption list live for the whole program
 * and are filled and emptied only through the queue and clear methods, answers coming back first
 * in, first out.
 */
#include "gui/shell/PickDialogs.h"

#include "core/shell/AppState.h"
#include "gui/shell/TChosePrinterDialog.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QQueue>

namespace {

QQueue<std::optional<QColor>> &colors()
{
    // A function-local static, built on first use and shared by every call, so queued answers
    // outlive any one dialog.
    static QQueue<std::optional<QColor>> queue;
    return queue;
}

QQueue<std::optional<QFont>> &fonts()
{
    static QQueue<std::optional<QFont>> queue;
    return queue;
}

QQueue<std::optional<QString>> &printers()
{
    static QQueue<std::optional<QString>> queue;
    return queue;
}

QStringList &asked()
{
    static QStringList captions;
    return captions;
}

bool autoAnswer()
{
    return qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER");
}

Qt::LayoutDirection direction()
{
    return appState().IsArabic ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

std::optional<QColor> PickDialogs::color(QWidget *parent, const QColor &initial,
                                         const QString &caption)
{
    // The caption is recorded before any answer is chosen, so askedCaptions lists queued and
    // auto-answered requests too, in call order.
    asked().append(caption);
    // A queued answer wins over the environment variable and the dialog; a queued nullopt stands
    // for a cancelled dialog.
    if (!colors().isEmpty())
        return colors().dequeue();
    if (autoAnswer())
        return std::nullopt;
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(caption);
    dialog.setLayoutDirection(direction());
    // A rejected dialog and an invalid colour both give nullopt, so a caller never gets an
    // unusable colour.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> PickDialogs::font(QWidget *parent, const QFont &initial,
                                       const QString &caption)
{
    asked().append(caption);
    if (!fonts().isEmpty())
        return fonts().dequeue();
    if (autoAnswer())
        return std::nullopt;
    QFontDialog dialog(initial, parent);
    dialog.setWindowTitle(caption);
    dialog.setLayoutDirection(direction());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

std::optional<QString> PickDialogs::printer(QWidget *parent, int kind, const QString &current)
{
    // A printer request has no caption of its own; kind 2 is recorded as "printer 2".
    asked().append(QStringLiteral("printer %1").arg(kind));
    if (!printers().isEmpty())
        return printers().dequeue();
    if (autoAnswer())
        return std::nullopt;
    TChosePrinterDialog dialog(kind, current, parent);
    dialog.setLayoutDirection(direction());
    // Accepting with no printer chosen counts as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return std::nullopt;
    return dialog.chosen();
}

void PickDialogs::queueColor(const std::optional<QColor> &answer)
{
    colors().enqueue(answer);
}

void PickDialogs::queueFont(const std::optional<QFont> &answer)
{
    fonts().enqueue(answer);
}

void PickDialogs::clearQueues()
{
    colors().clear();
    fonts().clear();
    printers().clear();
}

void PickDialogs::queuePrinter(const std::optional<QString> &answer)
{
    printers().enqueue(answer);
}

QStringList PickDialogs::askedCaptions()
{
    return asked();
}

void PickDialogs::clearAsked()
{
    asked().clear();
}
