/*
 * Builds the text of one SQL clause (select list, where, having or order by) from terms picked in
 * the dialog. openOn sets the clause kind, the quoting and the starting text, and updateParts then
 * shows only the controls that kind uses. Each add button reads the controls into a Term, checks
 * it with SqlCompose::refusal, formats it as a condition or a list term and joins it onto the
 * clause text in the edit. OK emits clauseChosen with that text and accepts. The operation and
 * comparison combos are refilled on each retranslate, and their indexes are cast straight to
 * SqlCompose's enums, so their item order must match those enums.
 */
#include "gui/reports/TSqlWForm.h"

#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "ui_TSqlWForm.h"

#include <QEvent>

#include <algorithm>

using namespace SqlCompose;

TSqlWForm::TSqlWForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TSqlWForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    m_ui->TableCB->addItems(SqlCompose::tableNames());
    fillOperations();
    fillComparisons();
    // SQL reads from left to right in both languages.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui->FieldCB, m_ui->Field2CB, m_ui->AliasEd,
                                          m_ui->ValueEd, m_ui->Value2Ed, m_ui->ClauseEd})
        w->setLayoutDirection(Qt::LeftToRight);

    // Every table change refills both field combos with that table's columns.
    connect(m_ui->TableCB, &QComboBox::currentIndexChanged, this, &TSqlWForm::tableChosen);
    connect(m_ui->OperationCB, &QComboBox::currentIndexChanged, this, &TSqlWForm::updateParts);
    connect(m_ui->CompareCB, &QComboBox::currentIndexChanged, this, &TSqlWForm::updateParts);
    connect(m_ui->AliasChk, &QCheckBox::toggled, this, &TSqlWForm::updateParts);
    // The four buttons add the same current term and differ only in the Join that SqlCompose::join
    // uses to link it to the text already there.
    connect(m_ui->AddBtn, &QPushButton::clicked, this, [this] { addTerm(Join::Alone); });
    connect(m_ui->AndBtn, &QPushButton::clicked, this, [this] { addTerm(Join::And); });
    connect(m_ui->OrBtn, &QPushButton::clicked, this, [this] { addTerm(Join::Or); });
    connect(m_ui->ListBtn, &QPushButton::clicked, this, [this] { addTerm(Join::List); });
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TSqlWForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    // Until openOn runs, m_clause is Where. This fills the field combos for the first table, and
    // retranslate sets the title and the visible parts for that clause.
    tableChosen();
    retranslate();
}

TSqlWForm::~TSqlWForm() = default;

void TSqlWForm::fillOperations()
{
    // Keeps the chosen index across a refill, so "×" at index 3 stays selected after a language
    // change. The max with 0 turns the -1 of an empty combo into the first item. Signals are
    // blocked so that the clear and refill do not run updateParts with a passing -1 index.
    const int current = std::max(0, m_ui->OperationCB->currentIndex());
    m_ui->OperationCB->blockSignals(true);
    m_ui->OperationCB->clear();
    // in the order of SqlCompose::Operation
    m_ui->OperationCB->addItems({tr("Field"), tr("Sum"), tr("Count"), QStringLiteral("×"),
                                 QStringLiteral("÷"), QStringLiteral("-"), QStringLiteral("+")});
    m_ui->OperationCB->setCurrentIndex(current);
    m_ui->OperationCB->blockSignals(false);
}

void TSqlWForm::fillComparisons()
{
    const int current = std::max(0, m_ui->CompareCB->currentIndex());
    m_ui->CompareCB->blockSignals(true);
    m_ui->CompareCB->clear();
    // in the order of SqlCompose::Comparison
    m_ui->CompareCB->addItems({QStringLiteral("="), tr("<> ( not =)"), QStringLiteral(">"),
                               QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("<="),
                               tr("Between(date)"), QStringLiteral("IS NULL")});
    m_ui->CompareCB->setCurrentIndex(current);
    m_ui->CompareCB->blockSignals(false);
}

void TSqlWForm::openOn(Clause clause, const QString &text, const QString &table, bool quoteNames)
{
    m_clause = clause;
    m_quote = quoteNames;
    // MatchFixedString compares without case. An unknown table leaves the combo and its field
    // lists as they were, and a different index refills the fields through tableChosen.
    const int t = m_ui->TableCB->findText(table, Qt::MatchFixedString);
    if (t >= 0)
        m_ui->TableCB->setCurrentIndex(t);
    m_ui->ClauseEd->setText(text);
    // Resets the inputs of a single term so that nothing from an earlier opening carries over.
    // Only the clause text starts from what the caller passed.
    m_ui->AliasChk->setChecked(false);
    m_ui->AliasEd->clear();
    m_ui->ValueEd->clear();
    m_ui->Value2Ed->clear();
    m_ui->NotChk->setChecked(false);
    m_ui->AscRB->setChecked(true);
    // m_clause changed without any signal, so the title and the visible parts must be set again
    // here.
    retranslate();
    m_ui->FieldCB->setFocus();
}

QString TSqlWForm::clauseText() const
{
    return m_ui->ClauseEd->text();
}

bool TSqlWForm::isCondition() const
{
    return m_clause == Clause::Where || m_clause == Clause::Having;
}

void TSqlWForm::tableChosen()
{
    const QStringList columns = SqlCompose::columnNames(m_ui->TableCB->currentText());
    for (QComboBox *box : {m_ui->FieldCB, m_ui->Field2CB}) {
        box->clear();
        box->addItems(columns);
    }
}

void TSqlWForm::updateParts()
{
    const bool condition = isCondition();
    // The combo index is taken as an Operation, so it relies on the item order set in
    // fillOperations.
    const auto op = static_cast<Operation>(m_ui->OperationCB->currentIndex());
    const bool twoFields = op == Operation::Multiply || op == Operation::Divide
        || op == Operation::Subtract || op == Operation::Add;
    m_ui->Field2CB->setEnabled(twoFields);
    m_ui->Field2Lb->setEnabled(twoFields);
    // a name only where a list term may carry one
    m_ui->AliasChk->setVisible(m_clause == Clause::Select);
    m_ui->AliasEd->setVisible(m_clause == Clause::Select);
    m_ui->AliasEd->setEnabled(m_ui->AliasChk->isChecked());
    // The comparison box appears only for where and having. IS NULL takes no value, and Between
    // also shows a second value.
    m_ui->CondBox->setVisible(condition);
    const auto cmp = static_cast<Comparison>(m_ui->CompareCB->currentIndex());
    m_ui->ValueEd->setEnabled(cmp != Comparison::IsNull);
    m_ui->Value2Ed->setVisible(cmp == Comparison::Between);
    m_ui->Value2Lb->setVisible(cmp == Comparison::Between);
    m_ui->OrderBox->setVisible(m_clause == Clause::OrderBy);
    m_ui->AndBtn->setVisible(condition);
    m_ui->OrBtn->setVisible(condition);
    // And and Or join conditions only, and the list button serves select and order by.
    m_ui->ListBtn->setVisible(!condition);
}

Term TSqlWForm::term() const
{
    Term t;
    t.operation = static_cast<Operation>(m_ui->OperationCB->currentIndex());
    t.field = m_ui->FieldCB->currentText();
    t.secondField = m_ui->Field2CB->currentText();
    // The alias counts only in a select, whatever the hidden check box holds in other clauses.
    t.withAlias = m_clause == Clause::Select && m_ui->AliasChk->isChecked();
    t.alias = m_ui->AliasEd->text();
    t.comparison = static_cast<Comparison>(m_ui->CompareCB->currentIndex());
    t.value = m_ui->ValueEd->text();
    t.secondValue = m_ui->Value2Ed->text();
    t.negate = m_ui->NotChk->isChecked();
    t.descending = m_ui->DescRB->isChecked();
    return t;
}

void TSqlWForm::addTerm(Join how)
{
    const Term t = term();
    // An empty refusal means the term is accepted. Otherwise the message is shown and the clause
    // text stays unchanged.
    const QString refused = SqlCompose::refusal(t, isCondition());
    if (!refused.isEmpty()) {
        MsgBox::warning(this, refused);
        return;
    }
    const QString text = isCondition()
        ? SqlCompose::condition(t, m_quote)
        : SqlCompose::listTerm(t, m_quote, m_clause == Clause::OrderBy);
    m_ui->ClauseEd->setText(SqlCompose::join(m_ui->ClauseEd->text(), text, how));
}

void TSqlWForm::OkBtnClick()
{
    emit clauseChosen(m_clause, clauseText());
    accept();
}

void TSqlWForm::retranslate()
{
    fillOperations();
    fillComparisons();
    // The titles are indexed by the Clause value, so they follow the enum order: Select, Where,
    // Having, OrderBy. QT_TR_NOOP only marks them, and tr translates them when used.
    const char *titles[] = {QT_TR_NOOP("Select"), QT_TR_NOOP("Where"), QT_TR_NOOP("Having"),
                            QT_TR_NOOP("Order By")};
    m_ui->ClauseLb->setText(tr(titles[static_cast<int>(m_clause)]));
    updateParts();
}

void TSqlWForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi restores the form's own texts. retranslate then redoes the combos and the
        // title, which the form does not hold.
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}
