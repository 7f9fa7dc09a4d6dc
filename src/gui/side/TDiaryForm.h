#pragma once

#include "core/side/Diary.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TDiaryForm;
}

class AppointmentModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class Session;
class TDataFormSQL;
class TNewAppForm;

// The diary window: every appointment (or those whose note holds the
// search text) with a navigator, the near appointments from yesterday to
// tomorrow, a clock, and the buttons that add, edit and delete
// appointments. It stays on top of the other windows.
class TDiaryForm : public QWidget
{
    Q_OBJECT
public:
    TDiaryForm(TDataFormSQL &dataModule, Session &session, QWidget *parent = nullptr);
    ~TDiaryForm() override;

    // The diary check: reads both lists again (the near list around the
    // clock's now) and tells the near list with nearChanged(). A list that
    // cannot be read shows empty; with report the reason is shown too.
    bool ReChkDiary(bool report = false);

    const QList<Appointment> &allRows() const;
    const QList<Appointment> &nearRows() const;
    // The current appointment of the all-appointments grid (id 0: none).
    Appointment current() const;
    void selectRow(int row);

    QTableView *allGrid() const;
    QTableView *nearGrid() const;
    QLineEdit *searchEdit() const;
    QLabel *clockLabel() const;
    TNewAppForm *appForm() const { return m_appForm; }

public slots:
    void NewBtnClick();
    void EditBtnClick();
    void DelBtnClick();

signals:
    // The near list after a check.
    void nearChanged(const QList<Appointment> &rows);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void tick();
    void saved(int id);
    void updateButtons();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TDiaryForm> m_ui;
    AppointmentModel *m_all = nullptr;
    AppointmentModel *m_near = nullptr;
    TNewAppForm *m_appForm = nullptr;
    QTimer *m_clock = nullptr;
};
