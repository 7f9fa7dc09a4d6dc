#include "gui/shell/TDatePickForm.h"

#include "core/shell/Clock.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TDatePickForm.h"

#include <QEvent>
#include <QList>

namespace {

QList<std::optional<QDate>> &queue()
{
    static QList<std::optional<QDate>> answers;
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
    asked() << title;
    if (!queue().isEmpty())
        return queue().takeFirst();
    if (qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER"))
        return std::nullopt;
    TDatePickForm form(parent);
    form.setWindowTitle(title);
    form.m_ui->DateCal->setSelectedDate(initial.isValid() ? initial : Clock::today());
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.m_ui->DateCal->selectedDate();
}

void TDatePickForm::queueDate(const std::optional<QDate> &answer)
{
    queue() << answer;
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
