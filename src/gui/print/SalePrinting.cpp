/*
 * Prints a saved document with the InvoicePrinting design. The language, currency and paper are
 * gathered into settings, and InvoicePrinting prepares one or more reports from them. Each report
 * is then sent down the route that PrintSale::route picks from the preview option, the page, and
 * whether it is a later report. Preview and print-dialog routes go through ReportPrinting; the
 * document-printer route prints straight on the printer named in the options.
 */
#include "gui/print/SalePrinting.h"

#include "core/accounts/CurrencyOptions.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/shell/MsgBox.h"
#include "print/InvoicePrinting.h"
#include "print/PrintOutput.h"

#include <QCoreApplication>

namespace SalePrinting {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SalePrinting", text);
}

Outcome throughDialog(QWidget *parent, const Print::Report &report, bool preview)
{
    return ReportPrinting::throughDialog(parent, report, preview);
}

} // namespace

Outcome PrintSale(QWidget *parent, TDataFormSQL &data, DocKind kind, int invId,
                  bool pointOfSalePage)
{
    // Purchases return before anything is read.
    if (kind == DocKind::Purchase)
        return Outcome::NotPrinted;
    SalePrintSettings settings;
    settings.isArabic = appState().IsArabic;
    settings.currency = CurrencyOptions::load();
    settings.paper = InvoicePrinting::instance().design().paper();
    const InvoicePrinting::Prepared prepared =
        InvoicePrinting::instance().prepare(data, kind, invId, settings);
    // No reports means the document could not be prepared. The message names the document id and
    // the error from prepare.
    if (prepared.reports.isEmpty()) {
        MsgBox::error(parent,
                      tr("The document %1 cannot be read; nothing was printed.\n%2")
                          .arg(invId)
                          .arg(prepared.error));
        return Outcome::NotPrinted;
    }
    const bool preview = options().isOn(QString::fromLatin1(OptKey::Preview));
    // result holds the outcome of the last report routed. On the document-printer route, a missing
    // printer or a failed print returns at once and skips any later reports.
    Outcome result = Outcome::NotPrinted;
    for (int i = 0; i < prepared.reports.size(); ++i) {
        const Print::Report &report = prepared.reports[i];
        // i > 0 tells the route that this is a later report of the same document.
        switch (PrintSale::route(preview, pointOfSalePage, i > 0)) {
        case PrintSale::Route::Preview:
            result = throughDialog(parent, report, true);
            break;
        case PrintSale::Route::PrintDialog:
            result = throughDialog(parent, report, false);
            break;
        case PrintSale::Route::DocumentPrinter: {
            // A till without a document printer prints no bill, and the
            // cashier is not stopped by a message for every sale.
            const QString printer = options().text(QString::fromLatin1(OptKey::PrinterInv));
            if (printer.trimmed().isEmpty())
                return Outcome::NotPrinted;
            const PrintOutput::Result r = PrintOutput::printOn(report, printer);
            if (!r.printed) {
                MsgBox::warning(parent, r.message);
                return Outcome::NotPrinted;
            }
            result = Outcome::Printed;
            break;
        }
        }
    }
    return result;
}

} // namespace SalePrinting
