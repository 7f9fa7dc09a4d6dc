#pragma once

#include "core/side/Diary.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TNewAppForm;
}

class QLineEdit;
class QPushButton;
class TDataFormSQL;

// The appointment dialog: a date and time and a short note, saved as a new
// appointment or over the one being edited. It stays on top and the other
// windows take no input while it is open.
class TNewAppForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewAppForm(TDataFormSQL &dataModule, QWidget *parent = nullptr);
    ~TNewAppForm() override;

    // Shows the dialog for a new appointment (empty fields) or for editing
    // `edited` (its date and note loaded).
    void startNew();
    void startEdit(const Appointment &edited);

    char mode() const { return m_mode; }
    int editedId() const { return m_id; }
    QLineEdit *dateEdit() const;
    QLineEdit *noteEdit() const;
    QPushButton *saveButton() const;

public slots:
    void SaveBtnClick();
    void DateBtnClick();

signals:
    // An appointment was saved (its id).
    void saved(int id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void start();

    TDataFormSQL &m_data;
    std::unique_ptr<Ui::TNewAppForm> m_ui;
    char m_mode = 'N';
    int m_id = 0;
};
