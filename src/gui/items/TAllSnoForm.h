#pragma once

#include "core/items/SerialNumbers.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TAllSnoForm;
}

class TDataFormSQL;

// The serial numbers of one document: a table of item id, serial, code and
// description, and on request the list grouped by item.
class TAllSnoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAllSnoForm(TDataFormSQL &data, QWidget *parent = nullptr);
    ~TAllSnoForm() override;

    // Reads the document's serials; false (after a message) when the
    // database did not answer.
    bool load(DocKind kind, int invId);
    // Loads and shows the window modally.
    static void showDocument(QWidget *parent, TDataFormSQL &data, DocKind kind, int invId);

    const QList<DocumentSerial> &serials() const { return m_rows; }
    // The second button: fills the grouped list.
    void showGrouped();

protected:
    void changeEvent(QEvent *event) override;

private:
    TDataFormSQL &m_data;
    std::unique_ptr<Ui::TAllSnoForm> m_ui;
    QList<DocumentSerial> m_rows;
};
