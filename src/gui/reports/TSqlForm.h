#pragma once

#include "core/reports/FreeSql.h"
#include "core/reports/SqlCompose.h"
#include "gui/reports/TSqlWForm.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TSqlForm;
}

class QAbstractTableModel;
class QLineEdit;
class QThread;
class QTimer;
class QTableView;
class Session;
class SqlResultModel;
class TDataFormSQL;
class TStoreForm;

// The free reports window: a statement put together clause by clause (or
// typed, or taken from the ready reports and the saved ones), run on a
// read-only connection of its own with a row and a time limit, the result
// in a grid that prints upright or across and goes to a spreadsheet. The
// statement runs in a thread of its own (its connection made there), so the
// window and the rest of the program go on meanwhile; Cancel, Esc or closing
// the window stop it.
class TSqlForm : public QDialog
{
    Q_OBJECT
public:
    TSqlForm(TDataFormSQL &dataModule, Session &session, QWidget *parent = nullptr);
    ~TSqlForm() override;

    // Fresh state for the open year: the saved statements read again.
    void openForm();

    QTableView *grid() const;
    TSqlWForm *builder() const { return m_builder; }
    SqlCompose::Clauses clauses() const;
    // A statement is running.
    bool isRunning() const { return m_runner != nullptr; }

public slots:
    void RunBtnClick();
    void FillBtnClick(); // composes the statement from the clauses again
    void AddSqlBtnClick();
    void GetRunBtnClick();
    void DelSqlBtnClick();
    void CancelBtnClick();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslate();
    void fillTemplates();
    void templateChosen(int row);
    void clauseChanged();
    void openBuilder(TSqlWForm::Clause clause);
    void builderDone(TSqlWForm::Clause clause, const QString &text);
    void loadSaved();
    void runFinished();
    void setRunning(bool running);
    void showRunning();
    void showError(const QString &text);
    void showLimits();
    QString heading() const;
    QString footer() const;
    QString presetName() const; // the name offered when a statement is saved
    QLineEdit *clauseEdit(TSqlWForm::Clause clause) const;

    std::unique_ptr<Ui::TSqlForm> m_ui;
    TDataFormSQL &m_data;
    Session &m_session;
    SqlResultModel *m_model = nullptr;
    TSqlWForm *m_builder = nullptr;
    bool m_filling = false;
    QString m_savedName; // the saved statement shown, else a ready one or none
    int m_rowCount = -1; // rows of the last run, -1 before
    bool m_truncated = false;
    FreeSql::Result m_lastResult; // the last run, for its note (its rows not kept)
    // The run going on: its thread, its stop and where it leaves its result.
    QThread *m_runner = nullptr;
    std::shared_ptr<FreeSql::Stop> m_stop;
    std::shared_ptr<FreeSql::Result> m_pending;
    QTimer *m_runTick = nullptr; // shows the seconds the statement runs
    int m_runSeconds = 0;
};

// Puts the window behind the "Other" menu's free reports item (the menu is
// open to administrators only).
void installSqlForm(TStoreForm &window);
