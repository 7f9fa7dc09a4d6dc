#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TGetItemForm;
}

class CatalogueModel;
class TDataFormSQL;

// The item picker: a fresh copy of the items list with code and
// description and the same search as the catalogue page. Typing filters the
// list and highlights the first match, the arrow keys move into the list,
// Enter takes the highlighted item; its description shows beside the code.
class TGetItemForm : public QDialog
{
    Q_OBJECT
public:
    explicit TGetItemForm(TDataFormSQL &data, QWidget *parent = nullptr);
    ~TGetItemForm() override;

    // Reads the list again and empties the search box.
    void prepare();
    int selectedItemId() const;
    CatalogueModel *model() const { return m_model; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FindEDChange();
    // Highlights the first item that fits the search text.
    void selectFirstMatch();
    // The description and the OK button follow the highlighted item.
    void showCurrent();

    std::unique_ptr<Ui::TGetItemForm> m_ui;
    CatalogueModel *m_model = nullptr;
};
