#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class OpeningCashPage;
}

class Session;
class TDataFormSQL;

// The capital and the opening cash of the year, each changed behind the
// password.
class OpeningCashPage : public QWidget
{
    Q_OBJECT
public:
    OpeningCashPage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~OpeningCashPage() override;

    static QString tabTitle();
    // Shows the stored values again.
    void refresh();

    void ChangeBtn1Click();
    void ChangeBtn2Click();

signals:
    void retitled();

protected:
    void changeEvent(QEvent *event) override;

private:
    void change(bool capital);

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::OpeningCashPage> m_ui;
};
