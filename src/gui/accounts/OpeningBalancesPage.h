#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class OpeningBalancesPage;
}

class Session;
class TDataFormSQL;
class TNewOldDeptForm;
class TStoreForm;

// The opening balances tab of the opening entries page: the list of the
// balances the accounts carry into the year, their entry window, print,
// copy, and a voucher for the account of the current row.
class OpeningBalancesPage : public QWidget
{
    Q_OBJECT
public:
    OpeningBalancesPage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~OpeningBalancesPage() override;

    // The title of the page's tab, in the interface language.
    static QString tabTitle();
    // The page becomes active: the list is read again, keeping the row.
    void enterPage();
    void reload(int selectId = 0);

    TNewOldDeptForm *entryForm() const { return m_form; }
    int currentId() const;
    int currentAccountId() const;
    void selectId(int id);

    void NewOldBtnClick();
    void EditOldBtnClick();
    void DelOldBtnClick();
    void OldPayBtnClick();
    void OldCrdBtnClick();

signals:
    // The interface language changed (the tab title follows).
    void retitled();

protected:
    void changeEvent(QEvent *event) override;

private:
    void moveTo(int row);
    void titleColumns();
    void saved(int id);

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::OpeningBalancesPage> m_ui;
    TNewOldDeptForm *m_form = nullptr;
    // The balance that was current when the entry window opened: the list
    // comes back to it after a save.
    int m_positionId = 0;
};

// Puts the opening balances (first tab) and the capital and opening cash
// (last tab) into the tabs of the opening entries page, with the page work:
// entering the page brings the opening balances to the front and reads
// them again.
void installOpeningBalancesPage(TStoreForm &window);
