/*
 * Table-driven Qt tests for the SqlCompose functions that turn report clauses and builder terms
 * into SQL text. The helpers in the anonymous namespace build Clauses and Term values one member
 * at a time, and each _data slot feeds rows of input and expected text to its test slot through
 * QFETCH. compose is checked for clause order, blank clauses and what it writes back into its
 * input; listTerm, condition, join and refusal are checked on single terms. The last slot reads
 * the table and column names the builder offers.
 */
#include "core/reports/SqlCompose.h"

#include <QtTest>

using namespace SqlCompose;

// Registering these types lets QTest::addColumn and QFETCH carry them as data columns; without it
// the data rows would not compile.
Q_DECLARE_METATYPE(SqlCompose::Clauses)
Q_DECLARE_METATYPE(SqlCompose::Term)
Q_DECLARE_METATYPE(SqlCompose::Join)

// How the free report statement is put together from its clauses, and the
// terms the builder writes into a clause.
class TstSqlCompose : public QObject
{
    Q_OBJECT
private slots:
    // Each name_data slot fills the table that the slot of the same name then runs over, once per
    // row.
    void composition_data();
    void composition();
    void withoutFromNothingChanges();

    void listTerms_data();
    void listTerms();
    void conditions_data();
    void conditions();
    void joining_data();
    void joining();
    void refusals_data();
    void refusals();

    void fieldsComeFromTheSchema();
};

namespace {

// The arguments go to Clauses in this order: select, from, where, group by, having, order by. The
// composition rows rely on that order.
Clauses clauses(const QString &select, const QString &from, const QString &where = {},
                const QString &group = {}, const QString &having = {}, const QString &order = {})
{
    return Clauses{select, from, where, group, having, order};
}

// Only the field name is set; every other member keeps whatever Term gives it by default.
Term field(const QString &name)
{
    Term t;
    t.field = name;
    return t;
}

// g is the second operand of the binary operations; Sum and Count rows leave it empty.
Term op(Operation operation, const QString &f, const QString &g = {})
{
    Term t;
    t.operation = operation;
    t.field = f;
    t.secondField = g;
    return t;
}

// This and the helpers below take the term by value and return a changed copy, so they nest, as in
// descending(alias(op(...), "T")).
Term alias(Term t, const QString &name)
{
    t.withAlias = true;
    t.alias = name;
    return t;
}

// second is the upper bound for Between; other comparisons leave it empty.
Term compare(Term t, Comparison c, const QString &value, const QString &second = {})
{
    t.comparison = c;
    t.value = value;
    t.secondValue = second;
    return t;
}

Term negated(Term t)
{
    t.negate = true;
    return t;
}

Term descending(Term t)
{
    t.descending = true;
    return t;
}

} // namespace

// Each row gives the clauses passed in, the whole statement compose must write, and the select
// clause expected afterwards, because compose may rewrite in.select (an all-blank select comes
// back as *).
void TstSqlCompose::composition_data()
{
    QTest::addColumn<Clauses>("in");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("select");

    // The composed statement ends with a space after the last clause, and every row expects that
    // trailing blank.
    QTest::newRow("select and from") << clauses("*", "Sales") << "Select * From Sales "
                                     << "*";
    QTest::newRow("empty select becomes a star") << clauses("  ", "Sales") << "Select * From Sales "
                                                 << "*";
    QTest::newRow("every clause in its order")
        << clauses("CompanyID, sum(TotalAmount)", "Sales", "(Cash = 'True')", "CompanyID",
                   "(sum(TotalAmount) > '10')", "CompanyID DESC")
        << "Select CompanyID, sum(TotalAmount) From Sales Where (Cash = 'True') Group By "
           "CompanyID Having (sum(TotalAmount) > '10') Order By CompanyID DESC "
        << "CompanyID, sum(TotalAmount)";
    // Clauses holding only a space or a tab count as empty and are left out, while the order by
    // clause still comes out.
    QTest::newRow("blank clauses are left out")
        << clauses("a", "t", " ", "", "\t", "a") << "Select a From t Order By a "
        << "a";
    // compose does not check the SQL for sense: a Having without a Group By is passed through as
    // typed.
    QTest::newRow("having without group by kept as typed")
        << clauses("count(*)", "Pay", {}, {}, "(count(*) > '1')")
        << "Select count(*) From Pay Having (count(*) > '1') "
        << "count(*)";
}

void TstSqlCompose::composition()
{
    QFETCH(Clauses, in);
    QFETCH(QString, statement);
    QFETCH(QString, select);
    // The output is seeded with text so that the comparison proves compose replaced it rather than
    // appending to it.
    QString out = QStringLiteral("old");
    QVERIFY(compose(in, &out));
    QCOMPARE(out, statement);
    QCOMPARE(in.select, select);
}

// With a blank from clause compose returns false and leaves the output as it was, yet it still
// turns the empty select into *.
void TstSqlCompose::withoutFromNothingChanges()
{
    Clauses c = clauses({}, "  ", "(a = '1')");
    QString out = QStringLiteral("Select * From Pay ");
    QVERIFY(!compose(c, &out));
    QCOMPARE(out, QStringLiteral("Select * From Pay "));
    QCOMPARE(c.select, QStringLiteral("*"));
}

// quote asks listTerm to put identifiers in double quotes; orderBy asks for the form of an order
// by list, where the direction counts and the alias does not.
void TstSqlCompose::listTerms_data()
{
    QTest::addColumn<Term>("term");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("orderBy");
    QTest::addColumn<QString>("text");

    QTest::newRow("field") << field("Amount") << false << false << "Amount";
    QTest::newRow("sum") << op(Operation::Sum, "Amount") << false << false << "sum(Amount)";
    QTest::newRow("count") << op(Operation::Count, "ID") << false << false << "count(ID)";
    QTest::newRow("times") << op(Operation::Multiply, "Quantity", "Rate1") << false << false
                           << "(Quantity * Rate1)";
    QTest::newRow("divided") << op(Operation::Divide, "a", "b") << false << false << "(a / b)";
    QTest::newRow("minus") << op(Operation::Subtract, "a", "b") << false << false << "(a - b)";
    QTest::newRow("plus") << op(Operation::Add, "a", "b") << false << false << "(a + b)";
    QTest::newRow("alias") << alias(op(Operation::Sum, "Amount"), "Total") << false << false
                           << "sum(Amount) AS Total";
    // A dotted name is quoted part by part, and the alias is quoted as well.
    QTest::newRow("quoted names") << alias(op(Operation::Multiply, "s.Quantity", "Rate1"), "Value")
                                  << true << false << R"(("s"."Quantity" * "Rate1") AS "Value")";
    QTest::newRow("reserved word quoted") << field("Order") << true << false << R"("Order")";
    // Text with parentheses is taken as an expression and left unquoted even with quoting on.
    QTest::newRow("expression left as typed")
        << field("trim(ItemCode)") << true << false << "trim(ItemCode)";
    QTest::newRow("order ascending") << field("Date1") << false << true << "Date1";
    QTest::newRow("order descending")
        << descending(field("Date1")) << true << true << R"("Date1" DESC)";
    // In an order by list the alias is dropped and the term is written out in full, followed by
    // DESC.
    QTest::newRow("order drops the alias") << descending(alias(op(Operation::Sum, "Amount"), "T"))
                                           << false << true << "sum(Amount) DESC";
    // Outside an order by list the descending flag has no effect.
    QTest::newRow("select ignores the direction")
        << descending(field("Date1")) << false << false << "Date1";
}

void TstSqlCompose::listTerms()
{
    QFETCH(Term, term);
    QFETCH(bool, quote);
    QFETCH(bool, orderBy);
    QFETCH(QString, text);
    QCOMPARE(listTerm(term, quote, orderBy), text);
}

// Each row gives a term with its comparison, the quote flag, and the expected condition, which is
// always wrapped in parentheses.
void TstSqlCompose::conditions_data()
{
    QTest::addColumn<Term>("term");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("text");

    // The six plain comparisons share one shape, so their rows are generated from this table; a
    // row is named compare plus the operator text, for example "compare = ".
    const struct
    {
        Comparison c;
        const char *text;
    } compared[] = {{Comparison::Equal, " = "},   {Comparison::NotEqual, " <> "},
                    {Comparison::Greater, " > "}, {Comparison::GreaterOrEqual, " >= "},
                    {Comparison::Less, " < "},    {Comparison::LessOrEqual, " <= "}};
    for (const auto &c : compared)
        QTest::addRow("compare%s", c.text)
            << compare(field("Amount"), c.c, "10") << false
            << QStringLiteral("(Amount%1'10')").arg(QLatin1String(c.text));
    // IS NULL ignores the value it is given and takes no quoted operand; note the space before the
    // closing parenthesis.
    QTest::newRow("is null") << compare(field("Note"), Comparison::IsNull, "ignored") << false
                             << "(Note IS NULL )";
    QTest::newRow("not is null") << negated(compare(field("Note"), Comparison::IsNull, {})) << true
                                 << R"(NOT ("Note" IS NULL ))";
    // Negation puts NOT in front of the parenthesised condition instead of changing the operator.
    QTest::newRow("not equal negated") << negated(compare(field("Cash"), Comparison::Equal, "True"))
                                       << false << "NOT (Cash = 'True')";
    // A single quote inside the value is doubled, so the value stays one string literal.
    QTest::newRow("quote in the value is doubled")
        << compare(field("AName"), Comparison::Equal, "O'Hara") << true
        << R"(("AName" = 'O''Hara'))";
    // The same doubling keeps text that would close the literal and start another statement inside
    // the quotes.
    QTest::newRow("no injection through the value")
        << compare(field("AName"), Comparison::Equal, "x'); DELETE FROM Pay; --") << false
        << "(AName = 'x''); DELETE FROM Pay; --')";
    QTest::newRow("aggregate in having")
        << compare(op(Operation::Sum, "Amount"), Comparison::Greater, "100") << false
        << "(sum(Amount) > '100')";
    // An aliased term is written without AS inside a condition.
    QTest::newRow("alias never in a condition")
        << compare(alias(op(Operation::Sum, "Amount"), "T"), Comparison::Greater, "1") << false
        << "(sum(Amount) > '1')";
    // Between on day/month/year text is rewritten to the stored timestamp form, the lower bound at
    // the first second of its day and the upper bound at the last second.
    QTest::newRow("between two dates as stored")
        << compare(field("Date1"), Comparison::Between, "01/02/2026", "28/02/2026") << true
        << R"(("Date1" Between '2026-02-01 00:00:00' AND '2026-02-28 23:59:59'))";
    // When a time is typed, the bound keeps that time and its seconds are set to zero.
    QTest::newRow("between with times")
        << compare(field("Date1"), Comparison::Between, "01/02/2026 08:00", "01/02/2026 17:30")
        << false << "(Date1 Between '2026-02-01 08:00:00' AND '2026-02-01 17:30:00')";
    // Values that are not dates are quoted exactly as typed.
    QTest::newRow("between numbers") << compare(field("Amount"), Comparison::Between, "5", "9")
                                     << false << "(Amount Between '5' AND '9')";
    // A single date is converted too, and a day or month of one digit is accepted.
    QTest::newRow("a date compared as stored")
        << compare(field("Date1"), Comparison::GreaterOrEqual, "5/2/2026") << false
        << "(Date1 >= '2026-02-05 00:00:00')";
}

void TstSqlCompose::conditions()
{
    QFETCH(Term, term);
    QFETCH(bool, quote);
    QFETCH(QString, text);
    QCOMPARE(condition(term, quote), text);
}

// join adds T to an existing clause: Alone replaces the clause, And and Or join with the keyword,
// List with a bare comma, and a blank clause yields T alone whatever the join.
void TstSqlCompose::joining_data()
{
    QTest::addColumn<QString>("clause");
    QTest::addColumn<Join>("how");
    QTest::addColumn<QString>("result");

    QTest::newRow("alone replaces") << "(a = '1')" << Join::Alone << "T";
    QTest::newRow("and") << "(a = '1')" << Join::And << "(a = '1') AND T";
    QTest::newRow("or") << "(a = '1')" << Join::Or << "(a = '1') OR T";
    QTest::newRow("list") << "a" << Join::List << "a,T";
    QTest::newRow("and on an empty clause") << " " << Join::And << "T";
    QTest::newRow("list on an empty clause") << "" << Join::List << "T";
}

void TstSqlCompose::joining()
{
    QFETCH(QString, clause);
    QFETCH(Join, how);
    QFETCH(QString, result);
    QCOMPARE(join(clause, QStringLiteral("T"), how), result);
}

// refusal returns the message shown to the user, or an empty string when the term may be used;
// isCondition marks a term meant for a condition, where the alias is not checked.
void TstSqlCompose::refusals_data()
{
    QTest::addColumn<Term>("term");
    QTest::addColumn<bool>("isCondition");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("fine") << alias(field("a"), "b") << false << "";
    QTest::newRow("no field") << field(" ") << false << "Choose a field first";
    QTest::newRow("alias without a name")
        << alias(op(Operation::Sum, "Amount"), " ") << false << "You must put Name of field";
    QTest::newRow("alias does not count in a condition") << alias(field("a"), "") << true << "";
    QTest::newRow("second field missing")
        << op(Operation::Multiply, "a") << false << "Choose the second field";
    // Sum has one operand, so a missing second field is no reason to refuse it.
    QTest::newRow("sum needs no second field") << op(Operation::Sum, "a") << true << "";
}

void TstSqlCompose::refusals()
{
    QFETCH(Term, term);
    QFETCH(bool, isCondition);
    QFETCH(QString, refusal);
    QCOMPARE(SqlCompose::refusal(term, isCondition), refusal);
}

// The builder offers the permanent tables and their columns, never a
// connection's scratch tables.
void TstSqlCompose::fieldsComeFromTheSchema()
{
    // tableNames and columnNames are called here without any connection being opened in the test.
    const QStringList tables = tableNames();
    QVERIFY(tables.contains(QStringLiteral("Sales")));
    QVERIFY(tables.contains(QStringLiteral("SqlReports")));
    QVERIFY(!tables.contains(QStringLiteral("TempCash")));
    QVERIFY(columnNames(QStringLiteral("Pay")).contains(QStringLiteral("Bayan")));
    // A scratch table and an unknown table both give an empty column list rather than an error.
    QVERIFY(columnNames(QStringLiteral("TempCash")).isEmpty());
    QVERIFY(columnNames(QStringLiteral("NoSuchTable")).isEmpty());
}

// QTEST_GUILESS_MAIN gives main a QCoreApplication, so the tests need no display; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstSqlCompose)
#include "tst_sqlcompose.moc"
