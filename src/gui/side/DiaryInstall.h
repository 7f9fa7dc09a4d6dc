#pragma once

#include <QDate>
#include <QObject>

class DiaryPanel;
class QTimer;
class QToolButton;
class TDiaryForm;
class TNoteForm;
class TStoreForm;

// The diary in the main window: the diary window behind the diary action
// and the top bar's diary button, and the top bar's strip of near
// appointments. The diary check runs when the window is shown, after every
// change made in it, at every login, once the start-up is over, when
// another year database opens and when the date moves on.
class DiaryControl : public QObject
{
    Q_OBJECT
public:
    explicit DiaryControl(TStoreForm &window);

    TDiaryForm *form() const { return m_form; }
    DiaryPanel *panel() const { return m_panel; }
    QToolButton *button() const { return m_button; }

public slots:
    // The diary check (after notes were added elsewhere, e.g. cheques).
    void recheck();
    // Shows the diary window, or closes it when it is shown.
    void toggle();
    // Checks again when the date is no longer the date of the last check.
    void checkDate();

private:
    TStoreForm &m_window;
    TDiaryForm *m_form = nullptr;
    DiaryPanel *m_panel = nullptr;
    QToolButton *m_button = nullptr;
    QTimer *m_dayTimer = nullptr;
    QDate m_checkedOn;
};

DiaryControl *installDiary(TStoreForm &window);
