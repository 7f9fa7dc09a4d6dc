#pragma once

#include <QString>

#include <initializer_list>

// The bounds every value must keep before it is written: amounts, quantities
// and rates finite and within what their columns hold, codes and texts no
// longer than their columns (the widths come from the schema definition) and
// free of control characters. Each check returns the reason for the user, or
// an empty text when the value is fine.
namespace Validate {

// The largest amount or quantity the program takes anywhere, whatever the
// column could hold.
constexpr double kMaxAmount = 1e12;

// The width in characters of a text column of the schema; 0 when the column
// has no limit (or is no text column of the schema).
int columnWidth(const QString &table, const QString &column);

// The largest magnitude a numeric column of the schema takes: below
// 10^(precision - scale) for a decimal column, kMaxAmount otherwise.
double columnLimit(const QString &table, const QString &column);

// A number for a numeric column: finite and within columnLimit. `what` names
// the value in the reason ("the rate").
QString number(double value, const QString &table, const QString &column, const QString &what);

// A number that must not be below zero, else like number().
QString notNegative(double value, const QString &table, const QString &column, const QString &what);

// An item code or another key typed by people: not empty, no longer than its
// column, without control characters (NUL, tab, line breaks) and without
// invisible format characters (zero-width spaces and joiners, direction
// marks and embeddings, the soft hyphen, the byte order mark: Unicode's
// category Cf). A code that looks the same as another must be the same code.
QString code(const QString &text, const QString &table, const QString &column, const QString &what);

// A free text: no longer than its column, without NUL and control
// characters other than the tab. Direction marks and joiners stay allowed:
// Arabic and Persian text needs them.
QString text(const QString &text, const QString &table, const QString &column, const QString &what);

// A text of several lines (a report, a layout): like text(), but line
// breaks belong to it.
QString memo(const QString &text, const QString &table, const QString &column, const QString &what);

// One text column of a row for texts(): the value and how the reason names it.
struct TextField
{
    const char *column;
    QString value;
    QString what;
};

// text() for each field of one row of `table`, in order: the first reason,
// or an empty text when every field is fine.
QString texts(const QString &table, std::initializer_list<TextField> fields);

// The quantity and the rate of a document line of `lineTable`: both finite,
// the quantity within kMaxAmount, the rate and the amount within their
// columns. A negative quantity (a return) or a negative rate (a deduction)
// is fine, both at once is not: their product would count as an ordinary
// positive line.
QString documentLine(double quantity, double rate, const QString &lineTable);

// An amount typed as text the way amounts are shown: an optional sign,
// digits with "," between thousands and an optional "." with the fraction
// (Arabic-Indic digits count as digits). No exponents, no infinities.
QString amountText(const QString &text);

// A password for the stored password form: at most its length and every
// character one the stored form keeps (the Arabic Windows code page).
QString storedPassword(const QString &password);

} // namespace Validate
