/*
 * Picks a date, or a date and time, with a test hook. pick and pickDateTime first record the
 * title. Then they take the next queued answer if there is one, return nothing when the
 * auto-answer environment variable is set, and otherwise run the dialog modally. queueDate and
 * queueDateTime add answers in order, askedTitles reports the titles asked, and clearQueue empties
 * both lists. The queue and the titles are function-local statics shared by all callers.
 */
#include "gui/shell/TDatePickForm.h"

#include "core/shell/Clock.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TDatePickForm.h"

#include <QEvent>
#include <QList>

namespace {

// A queued answer: a day, a day and time, or a cancel.
struct Answer
{
    // No date means the queued answer is a cancel.
    std::optional<QDate> date;
    QTime time; // invalid: the preset time is kept
};

QList<Answer> &queue()
{
    static QList<Answer> answers;
    return answers;
}

QStringList &asked()
{
    static QStringList titles;
    return titles;
}

} // namespace

TDatePickForm::TDatePickForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TDatePickForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A double click or Enter on a day takes it.
    connect(m_ui->DateCal, &QCalendarWidget::activated, this, &QDialog::accept);
}

TDatePickForm::~TDatePickForm() = default;

void TDatePickForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

std::optional<QDate> TDatePickForm::pick(QWidget *parent, const QString &title,
                                         const QDate &initial)
{
    // Recorded before any answer source is tried, so askedTitles also lists calls answered from
    // the queue or by the environment variable.
    asked() << title;
    if (!queue().isEmpty())
        return queue().takeFirst().date;
    if (qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER"))
        return std::nullopt;
    TDatePickForm form(parent);
    form.setWindowTitle(title);
    form.m_ui->DateCal->setSelectedDate(initial.isValid() ? initial : Clock::today());
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.m_ui->DateCal->selectedDate();
}

std::optional<QDateTime> TDatePickForm::pickDateTime(QWidget *parent, const QString &title,
                                                     const QDateTime &initial)
{
    const QDateTime preset = initial.isValid() ? initial : Clock::now();
    asked() << title;
    if (!queue().isEmpty()) {
        const Answer answer = queue().takeFirst();
        if (!answer.date)
            return std::nullopt;
        // A queued answer without a time (from queueDate) takes the preset's time: date d with a
        // preset of 14:05 gives d at 14:05.
        return QDateTime(*answer.date, answer.time.isValid() ? answer.time : preset.time());
    }
    if (qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER"))
        return std::nullopt;
    TDatePickForm form(parent);
    form.setWindowTitle(title);
    form.m_ui->DateCal->setSelectedDate(preset.date());
    form.m_ui->TimeEd->setTime(preset.time());
    // The time editor is shown only here; pick leaves it as the form sets it.
    form.m_ui->TimeEd->show();
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return QDateTime(form.m_ui->DateCal->selectedDate(), form.m_ui->TimeEd->time());
}

void TDatePickForm::queueDate(const std::optional<QDate> &answer)
{
    queue() << Answer{answer, QTime()};
}

void TDatePickForm::queueDateTime(const std::optional<QDateTime> &answer)
{
    if (answer)
        queue() << Answer{answer->date(), answer->time()};
    else
        queue() << Answer{std::nullopt, QTime()};
}

void TDatePickForm::clearQueue()
{
    queue().clear();
    asked().clear();
}

QStringList TDatePickForm::askedTitles()
{
    return asked();
}
