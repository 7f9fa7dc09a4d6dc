/*
 * Builds the text of a free report statement without running it. compose joins the clause texts in
 * SQL keyword order. The builder helpers turn a Term into a select or order-by list item
 * (listTerm) or a where or having condition (condition), and join then adds that piece to what a
 * clause already holds. leftSide and fieldName shape the field part, while literal and the date
 * handling inside condition shape the values. templates, tableNames and columnNames supply ready
 * clause sets and the schema names the builder offers.
 */
#include "core/reports/SqlCompose.h"

#include "core/data/SchemaDef.h"
#include "core/shell/TypedNumber.h"

#include <QDateTime>
#include <QRegularExpression>

namespace SqlCompose {

namespace {

// Refusal texts and template titles are looked up in the context "SqlCompose", the same context
// the QT_TRANSLATE_NOOP titles are marked with.
QString tr(const char *text)
{
    return QCoreApplication::translate("SqlCompose", text);
}

// A date typed as the program shows dates, as the engines compare stored
// dates ("yyyy-MM-dd HH:mm:ss"); an empty string when value is no date.
QString isoDate(const QString &value, bool endOfDay)
{
    // The text is trimmed and passed through TypedNumber::latinDigits before any format is tried.
    const QString text = TypedNumber::latinDigits(value.trimmed());
    // Formats are tried in order and the first that parses wins: date-and-time formats come before
    // date-only ones, and two-digit day-first before single-digit day-first before year-first.
    // When only HH:mm was typed, the seconds come out as 00.
    for (const char *format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "d/M/yyyy H:mm:ss",
                               "d/M/yyyy H:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(format));
        if (dt.isValid())
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // A date with no time is widened to a full timestamp so it compares with stored date-times. It
    // gets 00:00:00, or 23:59:59 when endOfDay is set (the upper end of Between), so a typed day
    // used as an upper bound still takes in that day's entries.
    for (const char *format : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(text, QString::fromLatin1(format));
        if (d.isValid())
            return d.toString(QStringLiteral("yyyy-MM-dd"))
                + (endOfDay ? QStringLiteral(" 23:59:59") : QStringLiteral(" 00:00:00"));
    }
    // Empty means no format matched, and valueLiteral then quotes the text unchanged.
    return QString();
}

// The value of a comparison: a date as the database keeps dates, anything
// else as typed.
QString valueLiteral(const QString &value, bool endOfDay = false)
{
    // A value that parses as a date is rewritten as yyyy-MM-dd HH:mm:ss before quoting. Anything
    // else is quoted as typed, so numbers also reach the statement as quoted literals.
    const QString date = isoDate(value, endOfDay);
    return literal(date.isEmpty() ? value : date);
}

// These four operations are the only ones that read secondField, and refusal uses this to demand
// it.
bool isTwoFieldOperation(Operation op)
{
    return op == Operation::Multiply || op == Operation::Divide || op == Operation::Subtract
        || op == Operation::Add;
}

} // namespace

// clauses is taken by non-const reference because a blank select is written back as "*", even when
// the call then fails for a missing From. Example: select a, from T and where (x = '1') give
// "Select a From T Where (x = '1') ", ending in a blank.
bool compose(Clauses &clauses, QString *statement)
{
    if (clauses.select.trimmed().isEmpty())
        clauses.select = QStringLiteral("*");
    if (clauses.from.trimmed().isEmpty())
        return false;
    QString text = QStringLiteral("Select ") + clauses.select + u' ';
    text += QStringLiteral("From ") + clauses.from + u' ';
    // The array fixes the keyword order Where, Group By, Having, Order By, whatever order the
    // clauses were filled in; blank clauses are skipped.
    const std::pair<const char *, const QString *> rest[] = {{"Where", &clauses.where},
                                                             {"Group By", &clauses.groupBy},
                                                             {"Having", &clauses.having},
                                                             {"Order By", &clauses.orderBy}};
    for (const auto &[label, clause] : rest)
        if (!clause->trimmed().isEmpty())
            text += QString::fromLatin1(label) + u' ' + *clause + u' ';
    // statement may be null, which lets a caller just check whether a statement can be made.
    if (statement)
        *statement = text;
    return true;
}

QString fieldName(const QString &text, bool quote)
{
    // The name is trimmed whether or not it is then quoted.
    const QString name = text.trimmed();
    if (!quote)
        return name;
    // Matches one identifier, optionally followed by a dot and a second one; group 1 is the first
    // name and group 3 the part after the dot. Expressions, names with blanks and names already in
    // quotes do not match, so they come back as typed and are never quoted twice. Example: s.Date1
    // becomes "s"."Date1", while sum(x) stays sum(x).
    static const QRegularExpression plain(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(\\.([A-Za-z_][A-Za-z0-9_]*))?$"));
    const QRegularExpressionMatch m = plain.match(name);
    if (!m.hasMatch())
        return name;
    const auto quoted = [](const QString &part) { return u'"' + part + u'"'; };
    // An empty group 3 means there was no table part.
    if (m.captured(3).isEmpty())
        return quoted(m.captured(1));
    return quoted(m.captured(1)) + u'.' + quoted(m.captured(3));
}

QString literal(const QString &value)
{
    QString text = value;
    // Doubling each single quote keeps the value a single SQL string: it's becomes 'it''s'.
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

QString leftSide(const Term &term, bool quote)
{
    // The second field is shaped even for one-field operations, but only the four arithmetic cases
    // use it.
    const QString f = fieldName(term.field, quote);
    const QString g = fieldName(term.secondField, quote);
    QString left;
    switch (term.operation) {
    case Operation::Field:
        left = f;
        break;
    case Operation::Sum:
        left = QStringLiteral("sum(") + f + u')';
        break;
    case Operation::Count:
        // count takes the chosen field, so rows where that field is null are not counted.
        left = QStringLiteral("count(") + f + u')';
        break;
    // The arithmetic is parenthesised so that a following comparison or alias applies to the whole
    // expression, e.g. (f * g) AS "Total".
    case Operation::Multiply:
        left = u'(' + f + QStringLiteral(" * ") + g + u')';
        break;
    case Operation::Divide:
        left = u'(' + f + QStringLiteral(" / ") + g + u')';
        break;
    case Operation::Subtract:
        left = u'(' + f + QStringLiteral(" - ") + g + u')';
        break;
    case Operation::Add:
        left = u'(' + f + QStringLiteral(" + ") + g + u')';
        break;
    }
    // An alias that is switched on but blank is silently dropped here; refusal is what reports
    // that case.
    if (term.withAlias && !term.alias.trimmed().isEmpty())
        left += QStringLiteral(" AS ") + fieldName(term.alias, quote);
    return left;
}

QString comparisonText(Comparison comparison)
{
    switch (comparison) {
    case Comparison::Equal:
        return QStringLiteral(" = ");
    case Comparison::NotEqual:
        return QStringLiteral(" <> ");
    case Comparison::Greater:
        return QStringLiteral(" > ");
    case Comparison::GreaterOrEqual:
        return QStringLiteral(" >= ");
    case Comparison::Less:
        return QStringLiteral(" < ");
    case Comparison::LessOrEqual:
        return QStringLiteral(" <= ");
    case Comparison::Between:
        return QStringLiteral(" Between ");
    case Comparison::IsNull:
        return QStringLiteral(" IS NULL ");
    }
    // Reached only for a value outside the enumerators, and the result then holds no operator.
    return QString();
}

QString condition(const Term &term, bool quote)
{
    // A condition names no alias: it would not be valid there.
    Term bare = term;
    // Working on a copy leaves the caller's term with its alias setting untouched.
    bare.withAlias = false;
    const QString left = leftSide(bare, quote) + comparisonText(term.comparison);
    QString text;
    // IS NULL takes no value, so value is ignored and the operator's trailing blank stays in the
    // text: (f IS NULL ).
    if (term.comparison == Comparison::IsNull)
        text = u'(' + left + u')';
    else if (term.comparison == Comparison::Between)
        text = u'(' + left + valueLiteral(term.value) + QStringLiteral(" AND ")
            + valueLiteral(term.secondValue, true) + u')';
    else
        text = u'(' + left + valueLiteral(term.value) + u')';
    // NOT goes outside the parentheses, so it negates the whole comparison, a Between range
    // included.
    return term.negate ? QStringLiteral("NOT ") + text : text;
}

QString listTerm(const Term &term, bool quote, bool orderBy)
{
    Term t = term;
    // An order-by term drops its alias and sorts by the expression itself. The descending flag is
    // read only for order by, so in a select list it is ignored.
    if (orderBy)
        t.withAlias = false;
    QString text = leftSide(t, quote);
    if (orderBy && term.descending)
        text += QStringLiteral(" DESC");
    return text;
}

QString join(const QString &clause, const QString &term, Join how)
{
    // The first term of a clause, or any term joined with Alone, replaces the clause text instead
    // of joining it, so no leading AND, OR or comma appears.
    if (how == Join::Alone || clause.trimmed().isEmpty())
        return term;
    // Example: with And, clause (x = '1') and term (y = '2') give (x = '1') AND (y = '2'). With
    // List, clause a and term b give a,b with no blank after the comma.
    switch (how) {
    case Join::And:
        return clause + QStringLiteral(" AND ") + term;
    case Join::Or:
        return clause + QStringLiteral(" OR ") + term;
    case Join::List:
        return clause + u',' + term;
    case Join::Alone:
        break;
    }
    // Reached only for a value outside the enumerators.
    return term;
}

QString refusal(const Term &term, bool isCondition)
{
    // Checks run in order and the first failure wins: a missing field is reported before a missing
    // second field or alias.
    if (term.field.trimmed().isEmpty())
        return tr("Choose a field first");
    if (isTwoFieldOperation(term.operation) && term.secondField.trimmed().isEmpty())
        return tr("Choose the second field");
    // Conditions are not asked for an alias, because condition drops it anyway.
    if (!isCondition && term.withAlias && term.alias.trimmed().isEmpty())
        return aliasMissingText();
    return QString();
}

QString aliasMissingText()
{
    return tr("You must put Name of field");
}

// The list is built on the first call and shared after that. Its order is the index templateTitle
// reads, with the free select at 0. The free select's default Clauses has select * and no From, so
// compose refuses it until a table is typed. Each Clauses initialiser gives select, from, where,
// group by, having and order by in that order.
const QList<Template> &templates()
{
    // Every name is quoted: the tables keep their mixed-case names on both
    // engines. Sums and counts come from the documents as saved (their
    // totals include the discount).
    static const QList<Template> all{
        {QT_TRANSLATE_NOOP("SqlCompose", "Free select"), Clauses{}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Sales by customer"),
         Clauses{R"(a."ID" AS "Account", a."AName" AS "Customer", count(*) AS "Invoices", )"
                 R"(sum(s."TotalAmount") AS "Total")",
                 R"("Sales" s LEFT JOIN "Address" a ON a."ID" = s."CompanyID")",
                 {},
                 R"(a."ID", a."AName")",
                 {},
                 R"(sum(s."TotalAmount") DESC, a."ID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Sales invoices"),
         Clauses{R"(s."InvID" AS "No", s."Date1" AS "Date", a."AName" AS "Customer", )"
                 R"(s."Cash", s."Discount", s."TotalAmount" AS "Total")",
                 R"("Sales" s LEFT JOIN "Address" a ON a."ID" = s."CompanyID")",
                 {},
                 {},
                 {},
                 R"(s."InvID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Purchase invoices"),
         Clauses{R"(i."InvID" AS "No", i."InvoiceNo" AS "Supplier No", i."Date1" AS "Date", )"
                 R"(a."AName" AS "Supplier", i."TotalAmount" AS "Total")",
                 R"("InvoiceS" i LEFT JOIN "Address" a ON a."ID" = i."CompanyID")",
                 {},
                 {},
                 {},
                 R"(i."InvID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Items"),
         Clauses{R"(trim("ItemCode") AS "Code", trim("Description") AS "Description", "Rate", )"
                 R"("Location", "IsService", "Note")",
                 R"("CodeTb")",
                 {},
                 {},
                 {},
                 R"("ItemCode")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Payment vouchers"),
         Clauses{R"(p."PID" AS "No", p."Date1" AS "Date", a."AName" AS "Name", )"
                 R"(p."Bayan" AS "About", p."Amount")",
                 R"("Pay" p LEFT JOIN "Address" a ON a."ID" = p."PNameID")",
                 {},
                 {},
                 {},
                 R"(p."PID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Receipt vouchers"),
         Clauses{R"(c."CID" AS "No", c."Date1" AS "Date", a."AName" AS "Name", )"
                 R"(c."Bayan" AS "About", c."Amount")",
                 R"("Credit" c LEFT JOIN "Address" a ON a."ID" = c."CNameID")",
                 {},
                 {},
                 {},
                 R"(c."CID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Opening balances"),
         Clauses{R"(o."No1" AS "No", a."AName" AS "Name", o."About", o."Amount", )"
                 R"(o."Date1" AS "Date")",
                 R"("OldDept" o LEFT JOIN "Address" a ON a."ID" = o."PersonID")",
                 {},
                 {},
                 {},
                 R"(o."No1", o."ID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Opening stock"),
         Clauses{R"(trim(c."ItemCode") AS "Code", trim(c."Description") AS "Description", )"
                 R"(f."Quantity", f."Rate", f."Amount")",
                 R"("FGood" f LEFT JOIN "CodeTb" c ON c."ItemID" = f."ItemId")",
                 {},
                 {},
                 {},
                 R"(c."ItemCode", f."ID")"}},
        {QT_TRANSLATE_NOOP("SqlCompose", "Employees"),
         Clauses{R"(e."EmpID" AS "No", a."AName" AS "Name", e."Position", e."Resigned", )"
                 R"(e."ResignDate")",
                 R"("Emps" e LEFT JOIN "Address" a ON a."ID" = e."AccID")",
                 {},
                 {},
                 {},
                 R"(e."EmpID")"}},
    };
    return all;
}

QString templateTitle(int index)
{
    const QList<Template> &all = templates();
    // An out-of-range index gives an empty title. Titles are stored in English and translated only
    // here.
    if (index < 0 || index >= all.size())
        return QString();
    return tr(all[index].title);
}

QStringList tableNames()
{
    QStringList names;
    // The SchemaVersion table is left out, and the rest are sorted case-insensitively so
    // mixed-case names interleave.
    for (const TableDef &t : Schema::permanentTables())
        if (t.name != u"SchemaVersion")
            names << t.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList columnNames(const QString &table)
{
    const TableDef *t = Schema::table(table);
    // An unknown table name, or a table marked scratch, gives an empty list.
    if (!t || t->scratch)
        return {};
    return t->columnNames();
}

} // namespace SqlCompose
