#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class LabelSettingsPanel;
}

// The settings of one label in the label window: the code, the symbol and
// its drawing, the sheet's columns and rows, and the texts above and under
// the bars. The label window reads and fills its fields.
class LabelSettingsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit LabelSettingsPanel(QWidget *parent = nullptr);
    ~LabelSettingsPanel() override;

    Ui::LabelSettingsPanel &ui() const { return *m_ui; }

    // The colour of the bars; one not in the box yet is added to it.
    QColor barColor() const;
    void setBarColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::LabelSettingsPanel> m_ui;
};
