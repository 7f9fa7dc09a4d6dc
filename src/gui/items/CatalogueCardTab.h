#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CatalogueCardTab;
}

// The codes page's card of the current item: one caption and one value
// per field.
class CatalogueCardTab : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogueCardTab(QWidget *parent = nullptr);
    ~CatalogueCardTab() override;

    // The widgets of the form, for the page that composes it.
    const Ui::CatalogueCardTab &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::CatalogueCardTab> m_ui;
};
