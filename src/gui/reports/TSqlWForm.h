#pragma once

#include "core/reports/SqlCompose.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TSqlWForm;
}

// The builder of one clause of a free report: a left side (a field, its
// sum or count, or two fields combined), an optional name for it, and for
// where / having a comparison with a value, for order by the direction.
// The terms are added to the clause text shown at the bottom; OK hands the
// text back.
class TSqlWForm : public QDialog
{
    Q_OBJECT
public:
    enum class Clause { Select, Where, Having, OrderBy };

    explicit TSqlWForm(QWidget *parent = nullptr);
    ~TSqlWForm() override;

    // Shows the parts of `clause`, starts from its current text, offers the
    // columns of `table` first (the first table of the From clause).
    void openOn(Clause clause, const QString &text, const QString &table, bool quoteNames);
    Clause clause() const { return m_clause; }
    QString clauseText() const;

signals:
    // OK: the clause's new text.
    void clauseChosen(TSqlWForm::Clause clause, const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillOperations();
    void fillComparisons();
    void tableChosen();
    void updateParts();
    void addTerm(SqlCompose::Join how);
    void OkBtnClick();
    SqlCompose::Term term() const;
    bool isCondition() const;

    std::unique_ptr<Ui::TSqlWForm> m_ui;
    Clause m_clause = Clause::Where;
    bool m_quote = true;
};
