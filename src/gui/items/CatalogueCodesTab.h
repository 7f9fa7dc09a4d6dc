#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CatalogueCodesTab;
}

// The codes page's table of items: the search, the price switch and the
// count above the grid, the navigator and the item buttons below it.
class CatalogueCodesTab : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogueCodesTab(QWidget *parent = nullptr);
    ~CatalogueCodesTab() override;

    // The widgets of the form, for the page that composes it.
    const Ui::CatalogueCodesTab &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::CatalogueCodesTab> m_ui;
};
