#pragma once

#include "core/side/Claims.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ClaimPage;
}

class ClaimListModel;
class QLineEdit;
class QTableView;
class Session;
class TDataFormSQL;

// The claims page: every warranty claim in a read-only grid and, under
// it, the selected claim with what came in (item, serial number, date,
// account, report) and its later steps: sent to a supplier with a note
// number and date, back from the supplier with the compensation and the
// supplier's report, handed back to the customer with an amount. "Save"
// (or Enter) writes the steps; edits not saved are offered for saving
// before another claim is shown.
class ClaimPage : public QWidget
{
    Q_OBJECT
public:
    ClaimPage(TDataFormSQL &dataModule, Session &session, QWidget *parent = nullptr);
    ~ClaimPage() override;

    // Reads the list again and shows claim selectId (0: the claim shown
    // before, else the last one). A list that cannot be read is reported.
    void refresh(int selectId = 0);
    // The claim shown (0: none).
    int currentClaimId() const;
    void selectClaim(int id);
    // Writes the steps of the claim shown; false when refused (the reason
    // has been shown).
    bool SaveClaimBtnClick();
    // The steps as the fields give them; false (with the reason) when a
    // field holds no date, number or amount.
    bool stepsFromFields(ClaimSteps *steps, QString *error, QWidget **field) const;
    // "Print": the list as the grid shows it.
    void printList();
    bool hasUnsavedEdits() const { return m_dirty; }

    QTableView *grid() const;
    ClaimListModel *model() const { return m_model; }

signals:
    // Claim id was saved.
    void saved(int id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void rowChanged();
    void showClaim(const ClaimRow *row);
    void fillSuppliers(int supplierId, const QString &supplierName);
    void pickDate(QLineEdit *field, const QString &title);
    void markDirty();
    // Before another claim is shown: the unsaved edits are saved or left,
    // as the user answers. False when saving them failed.
    bool offerSave();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::ClaimPage> m_ui;
    ClaimListModel *m_model = nullptr;
    int m_shownId = 0;
    int m_shownRow = -1;
    bool m_dirty = false;
    bool m_filling = false;
};
