#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TNoteForm;
}

// A fixed note for the user: why the zakah is best computed at the end of
// the Gregorian year rather than every year in Ramadan. Stays on top with
// a close button.
class TNoteForm : public QWidget
{
    Q_OBJECT
public:
    explicit TNoteForm(QWidget *parent = nullptr);
    ~TNoteForm() override;

    // The note as shown, in the interface language.
    QString noteText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::TNoteForm> m_ui;
};
