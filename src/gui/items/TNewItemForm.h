#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TNewItemForm;
}

class QLineEdit;
class TDataFormSQL;
class TGetItemForm;

// The item editor: a window on top of the main window that inserts a new
// item or changes the current one. Cancel closes it without a change.
class TNewItemForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewItemForm(TDataFormSQL &data, QWidget *parent = nullptr);
    ~TNewItemForm() override;

    // Insert mode: the year check, then every field empty and the kind
    // preset to the first kind. False when the year check refused.
    bool openInsert();
    // Edit mode for an item: the year check and the change guard, then the
    // fields of the item. False when refused.
    bool openEdit(int itemId);

    bool isInserting() const { return m_itemId == 0; }
    int itemId() const { return m_itemId; }
    TGetItemForm *picker() const { return m_picker; }

    // "Save": the checks, then the statement. True when saved.
    bool save();

signals:
    void saved(int itemId);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void loadKinds();
    void clearFields();
    void codeChanged();
    void kindChosen(int index);
    void partOfChanged();
    void focusField(QLineEdit *edit);

    TDataFormSQL &m_data;
    std::unique_ptr<Ui::TNewItemForm> m_ui;
    TGetItemForm *m_picker = nullptr;
    int m_itemId = 0;
};
