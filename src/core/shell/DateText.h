#pragma once

#include <QDateTime>
#include <QString>

// Dates and times as the windows show and take them: "dd/mm/yyyy hh:nn:ss".
namespace DateText {

// A typed date with an optional time ("5/3/2026", "05/03/2026 08:30",
// "05/03/2026 08:30:15"); invalid when the text is no such date.
QDateTime read(const QString &text);

// "dd/MM/yyyy hh:mm:ss".
QString show(const QDateTime &when);

} // namespace DateText
