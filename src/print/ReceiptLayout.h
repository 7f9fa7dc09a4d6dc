#pragma once

#include "print/PrintSale.h"
#include "print/Report.h"

// The invoice on a receipt roll of 58 or 80 mm: one narrow column, as long
// as its content. The company names, the header texts, the kind title and
// the particulars on top; each line as its description (or code when it
// has none) with quantity x rate and the amount under it; then the
// discount or commission, the total and the amount in words. An Arabic
// receipt reads from the right.
namespace ReceiptLayout {

// Printable width of a roll (the paper less the printer's margins), mm.
double printableWidth(double paperWidth);

// The receipt from an invoice page filled for printing (its texts, the
// switches of the design and its rows).
Print::Report build(const Print::Report &invoice, double paperWidth, bool isArabic,
                    const PrintSale::DiscountLines &discount);

} // namespace ReceiptLayout
