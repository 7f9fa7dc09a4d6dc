#pragma once

#include "core/accounts/ChequeLayout.h"

#include <QDate>
#include <QList>
#include <QString>

// What one cheque carries, as the cheque window holds it.
struct ChequeData
{
    QString dateText; // printed as typed
    QString payee;
    QString amountText; // as typed, e.g. "1,234.50"
    QString englishWords;
    QString arabicWords;
    bool accountOnly = false;
};

namespace Cheques {

// The layout with its fields filled for one cheque: Date gets the date
// text, Name the payee (and Right when the payee, after leading blanks, is
// not empty and does not begin with a Latin letter), Amount the wrapper +
// amount text + wrapper, the words fields their words, Account Only
// "Account Only" and visible only when accountOnly is set.
ChequeLayout filled(const ChequeLayout &layout, const ChequeData &cheque);

// The amount of a cheque as typed ("1,234.567", Arabic-Indic digits too),
// rounded to the money decimals: the figures and the words of a cheque must
// name the same amount. False when the text is no amount, is too large, or
// rounds to nothing or less.
bool amount(const QString &typed, int decimals, double *value);

// A monthly series: cheque i carries start moved by i calendar months,
// each from the start (31 January, last day of February, 31 March ...).
QList<QDate> monthlyDates(const QDate &start, int count);
constexpr int kMaxCount = 250;

// "+1M": today plus 30 days.
QDate plusOneMonth(const QDate &today);

// The diary note of a printed cheque:
// "Cheque: " + amount + "/ " + payee + " Bank:" + bank name, cut to the
// kDiaryNoteLength characters a diary note holds.
constexpr int kDiaryNoteLength = 100;
QString diaryNote(const QString &amountText, const QString &payee, const QString &bankName);

} // namespace Cheques
