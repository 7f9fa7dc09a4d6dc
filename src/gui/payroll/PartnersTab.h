#pragma once

#include "core/payroll/Partners.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class PartnersTab;
}

class Session;
class TDataFormSQL;
class TNewProfitForm;
class TNewPtrForm;
class TStoreForm;

// The partners tab of the employee page: the partners one at a time with
// their profit entries, the partner and profit entry windows, deleting an
// entry, paying a partner or receiving from one, printing the entries and
// dividing an amount over all partners by their shares.
class PartnersTab : public QWidget
{
    Q_OBJECT
public:
    PartnersTab(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~PartnersTab() override;

    // The title of the tab, in the interface language.
    static QString tabTitle();
    // The tab is opened: the partners are read again, keeping the partner.
    void enterTab();
    // Reads the partners again and shows partnerId (the first one when it
    // is not there).
    void reload(int partnerId = 0);
    // Reads the current partner's entries again and selects profitId.
    void reloadProfits(int profitId = 0);

    TNewPtrForm *partnerForm() const { return m_partnerForm; }
    TNewProfitForm *profitForm() const { return m_profitForm; }
    int currentPartnerId() const;
    int currentProfitId() const;

    void NewPtrBtnClick();
    void EditPtrBtnClick();
    void AddProfitBtnClick();
    void EditProfitBtnClick();
    void DelProfitBtnClick();
    void PtrPayBtnClick();
    void PtrCrdBtnClick();
    // Asks for an amount and divides it over all partners by their shares.
    void DivideToPartnersActionExecute();

signals:
    // The interface language changed (the tab title follows).
    void retitled();

protected:
    void changeEvent(QEvent *event) override;

private:
    void moveTo(int index);
    void showPartner();
    void partnerSaved(int id);
    void profitSaved(int id);

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::PartnersTab> m_ui;
    TNewPtrForm *m_partnerForm = nullptr;
    TNewProfitForm *m_profitForm = nullptr;
    std::vector<PartnerRow> m_partners;
    int m_index = -1;
    // What was current when an entry window opened: the list comes back
    // to it after a save.
    int m_partnerPosition = 0;
    int m_profitPosition = 0;
};

// Makes the partners tab for the employee page and connects the menu
// action "Divide to Partners" to it; the caller puts the tab in its place.
PartnersTab *installPartnersTab(TStoreForm &window);
