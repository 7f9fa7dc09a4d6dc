#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TNewYearOfferForm;
}

// Asked at start-up when the company has earlier years but none for the
// calendar year: build it now from the latest year, open the latest year
// (read-only, being a past year) or restore a backup.
class TNewYearOfferForm : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { None, Build, OpenLatest, Restore };

    TNewYearOfferForm(int missingYear, int latestYear, QWidget *parent = nullptr);
    ~TNewYearOfferForm() override;

    Choice choice() const { return m_choice; }

    // Shows the window and returns the choice. While message boxes answer
    // by themselves (QARVEL_MSGBOX_AUTOANSWER) nobody would answer it:
    // None without showing it.
    static Choice ask(QWidget *parent, int missingYear, int latestYear);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void choose(Choice choice);

    std::unique_ptr<Ui::TNewYearOfferForm> m_ui;
    int m_missing;
    int m_latest;
    Choice m_choice = Choice::None;
};
