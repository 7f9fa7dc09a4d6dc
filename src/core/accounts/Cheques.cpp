/*
 * Prepares one cheque for printing and checks its inputs. filled copies a bank layout and puts the
 * cheque's date, payee, amount, words and Account Only mark into the fields by kind. The other
 * functions are separate helpers: amount turns typed text into a rounded positive amount,
 * monthlyDates builds a series of dates, and diaryNote builds the note saved for a printed cheque.
 */
#include "core/accounts/Cheques.h"

#include "core/accounts/Money.h"
#include "core/shell/Options.h"

#include <algorithm>

namespace Cheques {

namespace {

// A payee written in another script than Latin runs right to left.
bool runsRightToLeft(const QString &payee)
{
    // Only the first non-blank character decides. Digits or any non-ASCII letter count as right to
    // left, so "3M" runs right to left, and an empty or all-blank payee does not.
    for (const QChar c : payee) {
        if (c.isSpace())
            continue;
        const bool latin = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        return !latin;
    }
    return false;
}

} // namespace

ChequeLayout filled(const ChequeLayout &layout, const ChequeData &cheque)
{
    ChequeLayout out = layout;
    // For example, wrapper "#" and amount "5,000" give "#5,000#".
    const QString figures = layout.wrapper + cheque.amountText + layout.wrapper;
    for (ChequeField &f : out.fields) {
        // Every field is made visible again, whatever the layout had, so that only Account Only
        // can be hidden.
        f.visible = true;
        switch (f.kind) {
        case ChequeFieldKind::Date:
            f.text = cheque.dateText;
            break;
        case ChequeFieldKind::Name:
            f.text = cheque.payee;
            // Replaces the layout's own Right setting for the Name field.
            f.right = runsRightToLeft(cheque.payee);
            break;
        case ChequeFieldKind::Amount:
            f.text = figures;
            break;
        case ChequeFieldKind::EnglishWords:
            f.text = cheque.englishWords;
            break;
        case ChequeFieldKind::ArabicWords:
            f.text = cheque.arabicWords;
            break;
        case ChequeFieldKind::AccountOnly:
            f.text = QStringLiteral("Account Only");
            f.visible = cheque.accountOnly;
            break;
        }
    }
    return out;
}

bool amount(const QString &typed, int decimals, double *value)
{
    double v = 0;
    if (!Options::readAmount(typed, &v))
        return false;
    // Rounds before the sign test, so an amount such as 0.001 at 2 decimals becomes 0 and is
    // refused.
    v = Money::round(v, decimals);
    if (v <= 0)
        return false;
    // `value` may be null when the caller only checks the text.
    if (value)
        *value = v;
    return true;
}

QList<QDate> monthlyDates(const QDate &start, int count)
{
    QList<QDate> dates;
    if (!start.isValid())
        return dates;
    // The count is kept within 0..kMaxCount, and an invalid start gives an empty list.
    count = std::clamp(count, 0, kMaxCount);
    dates.reserve(count);
    for (int i = 0; i < count; ++i)
        dates << start.addMonths(i);
    return dates;
}

QDate plusOneMonth(const QDate &today)
{
    // A fixed 30 days, not a calendar month. From 31 January in a year with a 28-day February, it
    // gives 2 March.
    return today.addDays(30);
}

QString diaryNote(const QString &amountText, const QString &payee, const QString &bankName)
{
    const QString note = QStringLiteral("Cheque: ") + amountText + QStringLiteral("/ ") + payee
        + QStringLiteral(" Bank:") + bankName;
    // Cut to what the diary keeps rather than lose the whole note.
    return note.left(kDiaryNoteLength);
}

} // namespace Cheques
