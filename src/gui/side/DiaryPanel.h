#pragma once

#include "core/side/Diary.h"

#include <QFrame>

#include <array>
#include <memory>

namespace Ui {
class DiaryPanel;
}

class QLabel;
class QToolButton;

// The diary strip of the top bar: one near appointment (its date and time
// above, its note below) with a navigator over the near list. It shows
// only while there is a near appointment.
class DiaryPanel : public QFrame
{
    Q_OBJECT
public:
    explicit DiaryPanel(QWidget *parent = nullptr);
    ~DiaryPanel() override;

    // The near list again; the appointment shown stays when it is still
    // listed, else the first one shows.
    void setRows(const QList<Appointment> &rows);
    const QList<Appointment> &rows() const { return m_rows; }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    QLabel *dateLabel() const;
    QLabel *noteLabel() const;
    std::array<QToolButton *, 4> navigator() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showCurrent();

    std::unique_ptr<Ui::DiaryPanel> m_ui;
    QList<Appointment> m_rows;
    int m_current = -1;
};
