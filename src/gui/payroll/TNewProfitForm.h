#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TNewProfitForm;
}

class Session;
class TDataFormSQL;

// The entry window of a profit entry of one partner: insert (amount and
// text empty, dated today) or edit (behind the password). The main window
// takes no input while it is shown.
class TNewProfitForm : public QWidget
{
    Q_OBJECT
public:
    TNewProfitForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TNewProfitForm() override;

    // Opens for a new entry of partnerId (editId 0) or for the entry
    // editId. False when the window stays closed (past year, password
    // refused, entry gone).
    bool open(int partnerId, const QString &partnerName, int editId = 0);
    // The entry being edited, 0 for a new one.
    int editedId() const { return m_editId; }

    void OkBtnClick();
    void CancelBtnClick();
    void DateBtnClick();

signals:
    // An entry was added or changed.
    void saved(int id);
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TNewProfitForm> m_ui;
    int m_partnerId = 0;
    int m_editId = 0;
};
