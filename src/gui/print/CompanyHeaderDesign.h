#pragma once

#include "print/PrintLayouts.h"

#include <QStringList>

// The eight print-header texts of a company in the print design.
namespace CompanyHeaderDesign {

// The header texts of company `number` (as configured in the options window)
// into the print design in memory: the names into the company-name lines
// (ed5 English, ed51 Arabic), the telephone, fax and post box into the first
// three contact lines of each language (ed1..ed3, edA1..edA3); then the
// design is applied again. The outcome tells whether the logo could be read.
PrintDesignApply::Outcome write(int number);

// The option keys of the print design, as the options hold it after
// InvoicePrinting::save.
QStringList designKeys();

} // namespace CompanyHeaderDesign
