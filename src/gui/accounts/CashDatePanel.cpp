/*
 * Keeps six radio buttons in one exclusive button group whose ids are the CashDateOption values,
 * so the checked id converts straight back to the option. Clicking an option, changing the month
 * and moving the day each end in changed(), while setOption and the constructor stay silent.
 * option(), month() and day() go to CashDates, which turns the choice into a cash-book or
 * statement range for the open year, measured against Clock::today().
 */
#include "gui/accounts/CashDatePanel.h"

#include "core/shell/Clock.h"

#include "ui_CashDatePanel.h"

#include <QButtonGroup>
#include <QEvent>

CashDatePanel::CashDatePanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CashDatePanel>())
{
    m_ui->setupUi(this);
    m_group = new QButtonGroup(this);
    m_group->addButton(m_ui->AllDateRB, int(CashDateOption::All));
    m_group->addButton(m_ui->ThisMonthRB, int(CashDateOption::ThisMonth));
    m_group->addButton(m_ui->MonthRB, int(CashDateOption::Month));
    m_group->addButton(m_ui->UpToDayRB, int(CashDateOption::UpToDay));
    m_group->addButton(m_ui->TodayRB, int(CashDateOption::Today));
    m_group->addButton(m_ui->DayRB, int(CashDateOption::Day));
    // "All" is checked before showFields, so the month box and the day picker start hidden.
    m_ui->AllDateRB->setChecked(true);
    const QDate today = Clock::today();
    // The pickers are set before the connections below exist, so construction emits no changed()
    // and m_dayChosen stays false even though the picker already shows today.
    m_ui->MonthSE->setValue(today.month());
    m_ui->DayED->setDate(today);
    showFields();

    connect(m_group, &QButtonGroup::idClicked, this, &CashDatePanel::optionClicked);
    connect(m_ui->MonthSE, &QSpinBox::valueChanged, this, &CashDatePanel::changed);
    // Any date change, whether typed or made by the one-day buttons, marks the day as chosen, so a
    // later "Up to day" keeps that date.
    connect(m_ui->DayED, &QDateEdit::dateChanged, this, [this] {
        m_dayChosen = true;
        emit changed();
    });
    connect(m_ui->DayUpBtn, &QToolButton::clicked, this, [this] { moveDay(1); });
    connect(m_ui->DayDownBtn, &QToolButton::clicked, this, [this] { moveDay(-1); });
}

CashDatePanel::~CashDatePanel() = default;

void CashDatePanel::setGroupName(const QString &name)
{
    m_ui->DateOptionGB->setObjectName(name);
}

void CashDatePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

CashDateOption CashDatePanel::option() const
{
    const int id = m_group->checkedId();
    // With no button checked, checkedId() is -1 and the panel reads as "All".
    return id < 0 ? CashDateOption::All : CashDateOption(id);
}

void CashDatePanel::setOption(CashDateOption option)
{
    // An option with no button leaves the check as it was, but the fields are refreshed anyway;
    // setChecked does not emit idClicked, so nothing is announced.
    if (QAbstractButton *b = m_group->button(int(option)))
        b->setChecked(true);
    showFields();
}

int CashDatePanel::month() const
{
    return m_ui->MonthSE->value();
}

QDate CashDatePanel::day() const
{
    return m_ui->DayED->date();
}

CashRange CashDatePanel::cashRange(int openYear) const
{
    return CashDates::cashRange(option(), openYear, Clock::today(), month(), day());
}

CashRange CashDatePanel::statementRange(int openYear) const
{
    return CashDates::statementRange(option(), openYear, Clock::today(), month(), day());
}

void CashDatePanel::optionClicked(int id)
{
    // "Up to day" starts from today when no day was chosen yet; "Day"
    // always starts from today.
    const CashDateOption chosen = CashDateOption(id);
    if (chosen == CashDateOption::Day || (chosen == CashDateOption::UpToDay && !m_dayChosen)) {
        // The blocker keeps the dateChanged lambda from emitting a second changed(); the one emit
        // below covers both the new date and the new option.
        const QSignalBlocker block(m_ui->DayED);
        m_ui->DayED->setDate(Clock::today());
        m_dayChosen = true;
    }
    showFields();
    emit changed();
}

void CashDatePanel::moveDay(int days)
{
    // The date edit announces the change itself.
    m_ui->DayED->setDate(m_ui->DayED->date().addDays(days));
}

void CashDatePanel::showFields()
{
    const CashDateOption o = option();
    // "Month" alone shows the month box; "Up to day" and "Day" show the picker with both arrows;
    // "All", "This month" and "Today" show neither.
    m_ui->MonthSE->setVisible(o == CashDateOption::Month);
    const bool day = o == CashDateOption::UpToDay || o == CashDateOption::Day;
    for (QWidget *w : {static_cast<QWidget *>(m_ui->DayED), static_cast<QWidget *>(m_ui->DayUpBtn),
                       static_cast<QWidget *>(m_ui->DayDownBtn)})
        w->setVisible(day);
}
