#pragma once

#include "print/Report.h"

#include <QString>
#include <QStringList>

namespace Print {

// The note of the new-year window on an A4 page: the title, then one
// wrapped paragraph per line, right to left for an Arabic interface.
Report newYearNote(const QString &title, const QStringList &lines, bool rightToLeft);

} // namespace Print
