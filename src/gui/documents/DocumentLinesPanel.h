#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DocumentLinesPanel;
}

// The lines of the invoices page's current document: the scan field, the
// lines grid, the products grid of a manufacturing document and the line
// buttons.
class DocumentLinesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentLinesPanel(QWidget *parent = nullptr);
    ~DocumentLinesPanel() override;

    Ui::DocumentLinesPanel &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::DocumentLinesPanel> m_ui;
};
