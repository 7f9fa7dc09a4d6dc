#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PosHeaderPanel;
}

// The top of the sale screen: the code box the scanner feeds, the price
// check, and the number, date and total of the shown sale.
class PosHeaderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PosHeaderPanel(QWidget *parent = nullptr);
    ~PosHeaderPanel() override;

    Ui::PosHeaderPanel &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::PosHeaderPanel> m_ui;
};
