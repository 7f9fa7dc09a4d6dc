/*
 * Keeps one static description per document kind in a table whose row index equals the kind's
 * number. Both overloads of get read that table: one from the enum, the other from a plain integer
 * with a fallback to the sale.
 */
#include "core/documents/DocumentKinds.h"

#include <array>

namespace {
// The static local is built once, on the first call. Row i must describe DocKind value i.
const std::array<DocumentKind, 6> &table()
{
    // One row per kind: tables, then the flags in the order of DocumentKind.
    // clang-format off
    static const std::array<DocumentKind, 6> kinds{{
        {DocKind::Purchase, 0, "Purchase Invoice", "InvoiceS", "InvOne", "SNoInv", {}, {},
         true, true, true, false, false, true, true, "Date1"},
        {DocKind::Sale, 1, "Sale Bill", "Sales", "SaleOne", "SNoSale", {}, {},
         false, true, true, false, true, false, true, "InvID"},
        {DocKind::PriceList, 2, "Price List", "PListS", "PListOne", {}, {}, {},
         false, false, true, false, true, false, false, "InvID"},
        {DocKind::BackToUs, 3, "Back To Us", "BToUsS", "BToUsOne", "SNoBTU", {}, {},
         false, true, true, false, true, false, true, "InvID"},
        {DocKind::BackFromUs, 4, "Back From Us", "BFromUsS", "BFrUsOne", "SNoBFU", {}, {},
         false, true, true, false, true, false, true, "InvID"},
        {DocKind::Manufacturing, 5, "Industrialization", "IndTB", "IndInTB", "SNoIndIn",
         "IndOutTB", "SNoIndOut", false, false, false, true, false, false, true, "InvID"},
    }};
    // clang-format on
    return kinds;
}
} // namespace

namespace DocumentKinds {

const DocumentKind &get(DocKind kind)
{
    // Relies on the row order matching the enum values.
    return table()[static_cast<int>(kind)];
}

const DocumentKind &get(int number)
{
    // Out of range, e.g. get(-1) or get(6), returns row 1, the sale.
    if (number < 0 || number >= kCount)
        return table()[1];
    return table()[number];
}

} // namespace DocumentKinds
