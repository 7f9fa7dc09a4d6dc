#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Ui {
class TDatePickForm;
}

// The date picker behind the button beside a date field: a month calendar
// with OK and Cancel. Like MsgBox, a test queues the next answers instead
// of seeing the window (a queued std::nullopt is a cancel); with nothing
// queued and QARVEL_MSGBOX_AUTOANSWER set it counts as cancelled.
class TDatePickForm : public QDialog
{
    Q_OBJECT
public:
    explicit TDatePickForm(QWidget *parent = nullptr);
    ~TDatePickForm() override;

    // The chosen day, or nullopt when cancelled.
    static std::optional<QDate> pick(QWidget *parent, const QString &title, const QDate &initial);
    // The same with a time under the calendar: the chosen day and time.
    static std::optional<QDateTime> pickDateTime(QWidget *parent, const QString &title,
                                                 const QDateTime &initial);

    // -- test seam
    static void queueDate(const std::optional<QDate> &answer);
    // The next answer of pickDateTime (a date queued with queueDate answers
    // it too, keeping the preset time).
    static void queueDateTime(const std::optional<QDateTime> &answer);
    static void clearQueue();
    // Titles of the pickers that were asked for.
    static QStringList askedTitles();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TDatePickForm> m_ui;
};
