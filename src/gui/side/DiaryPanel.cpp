/*
 * Shows one appointment at a time from the near list, with navigator buttons for first, previous,
 * next and last. setRows replaces the list and keeps the appointment shown when its id is still
 * there. setCurrentRow clamps the position, and showCurrent fills the labels and enables only the
 * moves that lead somewhere. The panel hides itself while the list is empty.
 */
#include "gui/side/DiaryPanel.h"

#include "gui/shell/NavigatorHints.h"

#include "ui_DiaryPanel.h"

#include <QEvent>

DiaryPanel::DiaryPanel(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::DiaryPanel>())
{
    m_ui->setupUi(this);
    const std::array<QToolButton *, 4> nav = navigator();
    NavigatorHints::attach(nav);
    // First and Last jump to the ends; Prior and Next step by one and rely on setCurrentRow's
    // clamping.
    connect(nav[0], &QToolButton::clicked, this, [this] { setCurrentRow(0); });
    connect(nav[1], &QToolButton::clicked, this, [this] { setCurrentRow(m_current - 1); });
    connect(nav[2], &QToolButton::clicked, this, [this] { setCurrentRow(m_current + 1); });
    connect(nav[3], &QToolButton::clicked, this, [this] { setCurrentRow(int(m_rows.size()) - 1); });
    // Hidden until setRows brings a non-empty list.
    hide();
}

DiaryPanel::~DiaryPanel() = default;

QLabel *DiaryPanel::dateLabel() const
{
    return m_ui->DiaryDateLb;
}

QLabel *DiaryPanel::noteLabel() const
{
    return m_ui->DiaryNoteLb;
}

std::array<QToolButton *, 4> DiaryPanel::navigator() const
{
    return {m_ui->DiaryNavFirst, m_ui->DiaryNavPrior, m_ui->DiaryNavNext, m_ui->DiaryNavLast};
}

void DiaryPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        showCurrent();
    }
    QFrame::changeEvent(event);
}

void DiaryPanel::setRows(const QList<Appointment> &rows)
{
    // The shown id is taken before the list is replaced; it is 0 when nothing was shown, so no row
    // can match.
    const int shownId = m_current >= 0 && m_current < m_rows.size() ? m_rows[m_current].id : 0;
    m_rows = rows;
    m_current = rows.isEmpty() ? -1 : 0;
    // If id 5 was shown at row 2 and the new list has it at row 0, the panel stays on it at row 0;
    // otherwise it starts at row 0.
    for (int i = 0; i < rows.size(); ++i)
        if (shownId != 0 && rows[i].id == shownId)
            m_current = i;
    showCurrent();
    setVisible(!rows.isEmpty());
}

void DiaryPanel::setCurrentRow(int row)
{
    if (m_rows.isEmpty())
        return;
    // With five rows, a request for row 5 stays at 4, and -1 becomes 0.
    m_current = qBound(0, row, int(m_rows.size()) - 1);
    showCurrent();
}

void DiaryPanel::showCurrent()
{
    const bool any = m_current >= 0 && m_current < m_rows.size();
    m_ui->DiaryDateLb->setText(any ? Diary::dateTimeText(m_rows[m_current].when) : QString());
    m_ui->DiaryNoteLb->setText(any ? m_rows[m_current].note : QString());
    const std::array<QToolButton *, 4> nav = navigator();
    nav[0]->setEnabled(any && m_current > 0);
    nav[1]->setEnabled(any && m_current > 0);
    // Next and Last are off on the last row, as First and Prior are on the first.
    nav[2]->setEnabled(any && m_current < m_rows.size() - 1);
    nav[3]->setEnabled(any && m_current < m_rows.size() - 1);
}
