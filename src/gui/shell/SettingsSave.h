#pragma once

#include <QStringList>

class QWidget;

// What a window changed, written to the open year database when its OK or
// Save is pressed, so that a crash or a power cut does not lose it.
namespace SettingsSave {

// Writes the options of keys (a secret by its base key) in one transaction.
// A failure is shown over parent and gives false. Settings that only the
// main company's current year keeps are not written in another company or
// year; the user is told so unless tellNotKept is false. Without an open database
// nothing is written and true is returned.
bool save(QWidget *parent, const QStringList &keys, bool tellNotKept = true);

} // namespace SettingsSave
