#pragma once

#include "core/accounts/AmountInWords.h"
#include "print/Report.h"

// One payment or receipt voucher on the voucher page: the header and footer
// of the design come from the voucher layout, the body from here.
struct VoucherPrintData
{
    bool payment = true;
    bool arabic = false; // the interface language
    int number = 0;
    QString dateText;   // as shown
    QString name;       // the account
    QString amountText; // as shown, with the money decimals
    QString about;
    AmountWords words;
};

namespace VoucherLayout {

// True when one of the first three characters is an Arabic letter: such a
// name or About text is aligned to the right.
bool startsArabic(const QString &text);

// The voucher on a copy of `layout` (the voucher layout with the design
// applied). The print job is titled "Pay صرف " or "Credit قبض " and the
// number. In the English interface the Arabic captions of the body print
// white; the amount in words prints in both languages.
Print::Report report(const Print::Report &layout, const VoucherPrintData &voucher);

} // namespace VoucherLayout
