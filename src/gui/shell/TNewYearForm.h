#pragma once

#include "core/shell/NewYearBuild.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TNewYearForm;
}

// The new-year window: the progress of a build, then a printable note of
// what it did (or where it stopped) in the interface language; "Ok" closes
// it. It does not block: the main window opens the new year underneath.
class TNewYearForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewYearForm(QWidget *parent = nullptr);
    ~TNewYearForm() override;

    // A build is at this step.
    void showStep(NewYearBuild::Step step);
    // Adds what a build did (or why it failed) to the note; the first
    // result ends the progress.
    void addResult(const NewYearBuild::Result &result);
    // The build is over: Ok and Print become available.
    void finish();

    QString noteText() const;
    void PrintBtnClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refillNote();

    std::unique_ptr<Ui::TNewYearForm> m_ui;
    QList<NewYearBuild::Result> m_results;
};
