#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DocumentHeaderPanel;
}

// The current document's header on the invoices page: its fields, the
// cash / debit and discount labels and the document buttons.
class DocumentHeaderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentHeaderPanel(QWidget *parent = nullptr);
    ~DocumentHeaderPanel() override;

    Ui::DocumentHeaderPanel &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::DocumentHeaderPanel> m_ui;
};
