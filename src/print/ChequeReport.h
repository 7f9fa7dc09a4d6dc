#pragma once

#include "core/accounts/ChequeLayout.h"
#include "print/Report.h"

#include <QColor>

// The printout of a cheque: a number 10 envelope (104.8 mm x 241.3 mm),
// landscape unless the layout is portrait, the layout's margins, and one
// text element per field at its place. Pixels of the cheque picture are
// turned into millimetres at kPixelsPerInch, so the printout does not
// depend on the screen or the printer's resolution.
namespace ChequeReport {

constexpr double kPixelsPerInch = 96.0;
constexpr double kEnvelopeShortMm = 104.8;
constexpr double kEnvelopeLongMm = 241.3;

double pixelsToMm(int pixels);
// The stored colour (0x00BBGGRR, negative: system colour) as printed.
QColor colorOf(qint64 stored);

// Hidden fields and fields beyond the count print nothing.
Print::Report report(const ChequeLayout &layout);

} // namespace ChequeReport
