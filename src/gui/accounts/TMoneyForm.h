#pragma once

#include "core/accounts/Currency.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TMoneyForm;
}

class QButtonGroup;
class QLineEdit;
class TStoreForm;

// The currency window: the names of the currency and of its fractional
// unit in both languages, the Arabic dual and plural forms, the number of
// parts and the gender of the two nouns. A country choice fills in a
// preset; a test line shows an amount in words with the names as edited.
// "OK" stores the record into the options and saves it to the open year
// database at once, "Cancel" puts the stored record back.
class TMoneyForm : public QDialog
{
    Q_OBJECT
public:
    explicit TMoneyForm(QWidget *parent = nullptr);
    ~TMoneyForm() override;

    // fields <- record; the country choice goes back to "Chose"
    void setCurrency(const Currency &currency);
    // record <- fields (names as typed, not yet cut)
    Currency currency() const;
    // fields <- the record in the options
    void fromOptions();

    void retranslate();

public slots:
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // Cancel

protected:
    void changeEvent(QEvent *event) override;

private:
    void countryChosen(int index);
    void updateSample();
    QList<QLineEdit *> nameEdits() const;

    std::unique_ptr<Ui::TMoneyForm> m_ui;
    QButtonGroup *m_partsGroup = nullptr;
    bool m_filling = false;
};

// Opens the currency window over `parent`, filled from the options.
TMoneyForm *openMoneyForm(QWidget *parent);

// At the end of a successful start, while no Arabic currency name is
// stored, the window is shown with the "UAE " preset filled in. Not while
// QARVEL_MSGBOX_AUTOANSWER is set (unattended runs and tests).
void installMoneyForm(TStoreForm &window);
