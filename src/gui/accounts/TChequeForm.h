#pragma once

#include "core/accounts/Banks.h"
#include "core/accounts/ChequeLayout.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>

#include <array>
#include <memory>

namespace Ui {
class TChequeForm;
class ChequeFieldPanel;
} // namespace Ui

class ChequeFieldBox;
class QButtonGroup;
class QFrame;
class Session;
class TDataFormSQL;

// The cheque designer: the banks whose cheque forms the program prints on,
// each with the scanned picture of its cheque and the layout of the five
// fields printed over it. The picture is shown at its natural size with
// the fields lying on it; unlocked ("Change"), the fields are moved and
// sized with the mouse or typed in, and the bank rows are edited. The
// designer always shows the layout the current bank's cheques print with
// (the defaults for a bank that has none stored). Changes not yet saved are
// never dropped unasked: leaving the bank row or closing the window asks
// whether to store them. "Save Options" stores the layout of the current
// bank and locks the designer again. The captions are English
// and the window runs left to right in both interface languages: the
// fields are places over a picture.
class TChequeForm : public QDialog
{
    Q_OBJECT
public:
    TChequeForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TChequeForm() override;

    // The designer as it stands.
    ChequeLayout chequeLayout() const;
    // Shows a layout in the designer (texts: each kind's sample).
    void showChequeLayout(const ChequeLayout &layout);

    bool isUnlocked() const { return m_unlocked; }
    // The designer differs from the current bank's stored layout.
    bool hasUnsavedLayout() const;
    // ... or a bank name is being typed.
    bool hasUnsavedChanges() const;
    // The current bank (0 when there is none or a new one is being typed).
    int currentBankId() const;
    int bankCount() const { return int(m_banks.size()); }
    ChequeFieldBox *fieldBox(int index) const { return m_boxes[size_t(index)]; }

    // Opens the bank table again: the first bank is current, editing is
    // locked.
    void openBanks();

    void retranslate();

public slots:
    void PrintBtnClick();     // "Print Test"
    void BitBtn2Click();      // "Change"
    void BitBtn1Click();      // "Load Cheque Image"
    void SpeedButton7Click(); // "Save Options"

    // Closing asks about changes not yet saved: stored (Yes), dropped (No)
    // or the window stays open (Cancel).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class RowEdit { None, Editing, Inserting };
    struct FieldPanel
    {
        QFrame *frame = nullptr;
        std::unique_ptr<Ui::ChequeFieldPanel> ui;
        QButtonGroup *kinds = nullptr;
    };

    void buildFields();
    void setUnlocked(bool unlocked);
    void selectField(int index);
    void applyCount(int count);
    void applyFont(int index);
    void fieldKindChosen(int index, int kind);
    void boxMoved(int index);
    void spinsChanged(int index);
    void fitPicture();
    void showPicture(const QByteArray &image);

    // The bank rows.
    bool reloadBanks();
    void goToRow(int row);
    bool leaveRow();
    void showCurrentBank();
    void updateNavigator();
    bool LoadChequeOptions();
    // Shows the layout the current bank's cheques print with; false (and
    // the defaults shown) when its stored text cannot be read.
    bool showStoredLayout(bool reportUnreadable);
    QMessageBox::StandardButton askToSave(const QString &bankName);
    bool SaveChequeOptions();
    bool storeLayout(); // into the current row
    void insertRow();
    void editRow();
    bool postRow();
    void cancelRow();
    void deleteRow();
    bool changeAllowed();

    std::unique_ptr<Ui::TChequeForm> m_ui;
    Session &m_session;
    Banks m_bankTable;
    QList<BankRow> m_banks;
    int m_row = -1;
    RowEdit m_rowEdit = RowEdit::None;
    bool m_unlocked = false;
    bool m_filling = false;
    // The current bank's layout text could not be read; it stays stored
    // until a layout is saved over it.
    bool m_unreadable = false;
    // The layout text of what the designer showed when it last matched the
    // current bank's stored layout.
    QString m_shownLayout;
    int m_selected = -1;
    std::array<ChequeFieldBox *, ChequeLayout::kFields> m_boxes{};
    std::array<FieldPanel, ChequeLayout::kFields> m_panels;
    std::array<ChequeFont, ChequeLayout::kFields> m_fonts;
};
