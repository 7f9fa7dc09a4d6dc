#pragma once

#include "core/accounts/Vouchers.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TNewPayForm;
}

class QComboBox;
class Session;
class TDataFormSQL;

// The entry window of a payment or receipt voucher: new ('N'), edit the
// voucher of the list ('E', behind the password) or a new voucher for a
// given account with a preset About text ('T', the shortcuts of other
// pages; the account stays as given). The main window takes no input while
// it is shown.
class TNewPayForm : public QWidget
{
    Q_OBJECT
public:
    TNewPayForm(TDataFormSQL &data, Session &session, Vouchers::Kind kind,
                QWidget *parent = nullptr);
    ~TNewPayForm() override;

    Vouchers::Kind kind() const { return m_kind; }
    char mode() const { return m_mode; }
    // False when the window stays closed (past year, password refused,
    // voucher missing). `number` is the voucher edited in mode 'E'.
    bool open(char mode, int accountId = 0, const QString &about = QString(), int number = 0);

    void OkBtnClick();
    void CancelBtnClick();
    void NewNameBtnClick();
    void ChangeNameBtnClick();
    // The account of the chooser was chosen.
    void NameCBChange();

signals:
    // A voucher was added or changed.
    void saved(Vouchers::Kind kind, int number);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void fillNames(int selectId);
    void selectAccount(int id);
    void applyCashOnly();
    void pickDate();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TNewPayForm> m_ui;
    Vouchers::Kind m_kind;
    char m_mode = 'N';
};
