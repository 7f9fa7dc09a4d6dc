#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TNewNameForm;
}

class TDataFormSQL;

// The entry window of an account: new ('N') or edit ('E'). In edit mode
// the name is changed only through "Change Name".
class TNewNameForm : public QWidget
{
    Q_OBJECT
public:
    explicit TNewNameForm(TDataFormSQL &data, QWidget *parent = nullptr);
    ~TNewNameForm() override;

    // Mode 'N' (new) or 'E' (edit account id). False when the window
    // stays closed (past year, password refused, account missing).
    bool open(char mode, int id = 0);
    int editedId() const;

    void OkBtnClick();
    void CancelBtnClick();
    void NameEdChange();
    void ChangeNameBtnClick();

signals:
    // An account was added or changed.
    void saved(int id);
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    void showWindow();
    void clearFields();

    TDataFormSQL &m_data;
    std::unique_ptr<Ui::TNewNameForm> m_ui;
    char m_mode = 'N';
};
