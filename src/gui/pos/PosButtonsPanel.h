#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PosButtonsPanel;
}

// The buttons of a cash sale along the foot of the sale screen.
class PosButtonsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PosButtonsPanel(QWidget *parent = nullptr);
    ~PosButtonsPanel() override;

    Ui::PosButtonsPanel &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::PosButtonsPanel> m_ui;
};
