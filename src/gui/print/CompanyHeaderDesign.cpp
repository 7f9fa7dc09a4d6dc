/*
 * Writes a company's eight header texts into the single InvoicePrinting design, then applies that
 * design again. designKeys reads the option keys of the same design. A write therefore changes
 * what every later print or save of the design uses.
 */
#include "gui/print/CompanyHeaderDesign.h"

#include "core/shell/Companies.h"
#include "core/shell/Options.h"
#include "print/InvoicePrinting.h"

namespace CompanyHeaderDesign {

PrintDesignApply::Outcome write(int number)
{
    const Company::Header h = Companies::header(number);
    InvoicePrinting &printing = InvoicePrinting::instance();
    PrintDesign &d = printing.design();
    d.setText(QStringLiteral("ed5.text"), h.nameEn);
    d.setText(QStringLiteral("ed51.text"), h.nameAr);
    d.setText(QStringLiteral("ed1.text"), h.telEn);
    d.setText(QStringLiteral("ed2.text"), h.faxEn);
    d.setText(QStringLiteral("ed3.text"), h.postBoxEn);
    d.setText(QStringLiteral("edA1.text"), h.telAr);
    d.setText(QStringLiteral("edA2.text"), h.faxAr);
    d.setText(QStringLiteral("edA3.text"), h.postBoxAr);
    // The logo path comes from the CompLogo option, and apply's outcome is returned unchanged.
    return printing.apply(options().text(QString::fromLatin1(OptKey::CompLogo)));
}

QStringList designKeys()
{
    return InvoicePrinting::instance().design().optionKeys();
}

} // namespace CompanyHeaderDesign
