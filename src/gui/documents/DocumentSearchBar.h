#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DocumentSearchBar;
}

// The search row of the invoices page: the kind's title, the search by
// name, the search for an item code with its jump back and concealed price.
class DocumentSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentSearchBar(QWidget *parent = nullptr);
    ~DocumentSearchBar() override;

    Ui::DocumentSearchBar &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::DocumentSearchBar> m_ui;
};
