#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The free report statement put together clause by clause, and the terms
// the builder adds to a clause. Nothing here runs anything: the text goes
// to FreeSql, which accepts one read-only statement only.
namespace SqlCompose {

// The six clause fields of the free report window.
struct Clauses
{
    QString select = QStringLiteral("*");
    QString from;
    QString where;
    QString groupBy;
    QString having;
    QString orderBy;

    bool operator==(const Clauses &other) const = default;
};

// An empty select becomes "*" (in clauses too). The statement is "Select"
// and its text, then each non-empty clause among From, Where, Group By,
// Having and Order By as its keyword and its text, each piece followed by a
// blank. Without a From clause there is no statement: false, and
// *statement is left as it was.
bool compose(Clauses &clauses, QString *statement);

// -- builder terms

// The left side of a term: the field, or an aggregate of it, or the field
// combined with a second field.
enum class Operation { Field, Sum, Count, Multiply, Divide, Subtract, Add };

enum class Comparison {
    Equal,
    NotEqual,
    Greater,
    GreaterOrEqual,
    Less,
    LessOrEqual,
    Between,
    IsNull
};

// How a term joins what the clause holds: replacing it, or appended with
// AND, OR, or (in the field lists of select and order by) a comma.
enum class Join { Alone, And, Or, List };

struct Term
{
    Operation operation = Operation::Field;
    QString field;
    QString secondField;
    bool withAlias = false;
    QString alias;
    Comparison comparison = Comparison::Equal;
    QString value;
    QString secondValue; // the upper end of Between
    bool negate = false;
    bool descending = false;
};

// A field name as the builder writes it: with quote on, a plain name (or
// table.name) is written as a quoted identifier ("Date1", "s"."Date1") so
// that reserved words and mixed case reach the database as they are;
// anything else (an expression) is left as typed.
QString fieldName(const QString &text, bool quote);

// A text literal: between single quotes, an embedded quote doubled.
QString literal(const QString &value);

// "sum(f)", "(f * g)", ..., with " AS alias" when the alias is on. The
// alias is a name: quoted like a field when quote is on.
QString leftSide(const Term &term, bool quote);

// The comparison as written between the left side and the value
// (" = ", " Between ", " IS NULL ").
QString comparisonText(Comparison comparison);

// A condition for where / having: "(left = 'value')", "(left IS NULL )",
// "(left Between 'a' AND 'b')"; "NOT " in front when negated.
QString condition(const Term &term, bool quote);

// A term of the select or order-by list: the left side, " DESC" for a
// descending order term.
QString listTerm(const Term &term, bool quote, bool orderBy);

// The clause text after adding term.
QString join(const QString &clause, const QString &term, Join how);

// Why a term cannot be added (empty when it can): no field, an alias asked
// for without a name, a second field missing for an operation on two.
QString refusal(const Term &term, bool isCondition);

// -- ready statements

// The template reports: a free select first, then ready statements on the
// year database's tables (portable between the engines).
struct Template
{
    const char *title; // English, translated in context "SqlCompose"
    Clauses clauses;
};
const QList<Template> &templates();
QString templateTitle(int index);

// The fields the builder offers: the permanent tables of the year database
// and the columns of one of them, from the schema definitions.
QStringList tableNames();
QStringList columnNames(const QString &table);

// The text shown when a term is refused for want of an alias.
QString aliasMissingText();

} // namespace SqlCompose
