#pragma once

#include <QGroupBox>

#include <memory>

namespace Ui {
class LabelDesignPanel;
}

// The page design of the label sheet in the label window: the margins,
// the space between the columns and the page size, with OK and Cancel.
class LabelDesignPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit LabelDesignPanel(QWidget *parent = nullptr);
    ~LabelDesignPanel() override;

    Ui::LabelDesignPanel &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::LabelDesignPanel> m_ui;
};
