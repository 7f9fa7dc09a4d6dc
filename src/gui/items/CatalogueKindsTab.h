#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CatalogueKindsTab;
}

// The codes page's item kinds: the kinds table, adding and deleting a
// kind, and the import of item codes from a text file.
class CatalogueKindsTab : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogueKindsTab(QWidget *parent = nullptr);
    ~CatalogueKindsTab() override;

    // The widgets of the form, for the page that composes it.
    const Ui::CatalogueKindsTab &ui() const { return *m_ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::CatalogueKindsTab> m_ui;
};
