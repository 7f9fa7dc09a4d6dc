#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PosLinesPanel;
}

// The lines of the shown sale and the navigator that moves through them.
class PosLinesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PosLinesPanel(QWidget *parent = nullptr);
    ~PosLinesPanel() override;

    Ui::PosLinesPanel &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::PosLinesPanel> m_ui;
};
