#pragma once

#include "core/accounts/CashBook.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CashDatePanel;
}

class QButtonGroup;

// The date options of the cash book and of the statement details: six
// options in two columns, the month box (shown with "Month" only) and the
// day picker with its one-day buttons (shown with "Up to day" and "Day"
// only). Every change the user makes is announced by changed().
class CashDatePanel : public QWidget
{
    Q_OBJECT
public:
    explicit CashDatePanel(QWidget *parent = nullptr);
    ~CashDatePanel() override;

    // The name of the option group, as the page knows it.
    void setGroupName(const QString &name);

    CashDateOption option() const;
    // Chooses an option without announcing it (the page lists itself).
    void setOption(CashDateOption option);
    int month() const;
    QDate day() const;

    // The range of the option for the cash book and for the statement
    // details of the open year.
    CashRange cashRange(int openYear) const;
    CashRange statementRange(int openYear) const;

signals:
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void optionClicked(int id);
    void moveDay(int days);
    void showFields();

    std::unique_ptr<Ui::CashDatePanel> m_ui;
    QButtonGroup *m_group = nullptr;
    // Whether a day was put into the picker yet ("Up to day" fills an
    // empty picker only).
    bool m_dayChosen = false;
};
