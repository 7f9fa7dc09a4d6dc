#pragma once

#include "core/accounts/Banks.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TNewChequeForm;
}

class DocumentsPage;
class NamesPage;
class Session;
class StatementsPage;
class TDataFormSQL;
class TStoreForm;

// "Print Cheque": the payee, date and amount of a cheque (with the amount
// in words in both languages), one cheque or a monthly series, printed on
// the form of the bank shown with that bank's layout, optionally noted in
// the diary. Not modal; the pages open it with a payee and an amount.
class TNewChequeForm : public QWidget
{
    Q_OBJECT
public:
    TNewChequeForm(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~TNewChequeForm() override;

    // The banks read again (the first one shown), the payee and the amount
    // put in, today's date, and the window shown with the amount selected.
    void open(const QString &payee, const QString &amountText);

    // Called after diary notes of a print were added.
    void setDiaryChanged(std::function<void()> diaryChanged);

    // The bank shown; nullptr when there is none.
    const BankRow *currentBank() const;

    void AmountEDChange();
    // "+1M": today plus 30 days.
    void SpeedButton1Click();
    void ManyRGClick();

    struct PrintResult
    {
        int cheques = 0; // cheques sent to the printer or the preview
        int notes = 0;   // diary notes added
    };
    PrintResult PrintBtnClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void reloadBanks();
    void showBank(int index);
    // The date texts of this print; empty (after the message) when there is
    // nothing to print.
    QStringList chequeDates();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::TNewChequeForm> m_ui;
    QList<BankRow> m_banks;
    int m_bank = -1;
    std::function<void()> m_diaryChanged;
};

// The pages that open the cheque window.
struct ChequeSources
{
    DocumentsPage *documents = nullptr;
    NamesPage *names = nullptr;
    StatementsPage *statements = nullptr;
};

// Makes the main window's cheque window and opens it from the cheque
// buttons of the given pages. diaryChanged (may be empty) is called after a
// print added diary notes.
TNewChequeForm *installChequeWindow(TStoreForm &window, const ChequeSources &sources,
                                    std::function<void()> diaryChanged);
