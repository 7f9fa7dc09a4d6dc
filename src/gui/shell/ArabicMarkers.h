#pragma once

#include <QString>

// Accelerator markers ("&") in Arabic captions.
//
// The letter after a marker is drawn underlined, and the text is shaped in
// separate pieces around it: a marked letter that joins a neighbour comes
// apart from it ("&نعم" reads "ن عم"). A marker is harmless only on a letter
// that joins neither neighbour: a non-Arabic character, or a letter that
// never joins the next one (أ إ آ د ذ ر ز و ...) at the start of a word; not
// on a bare alef, whose underline reads as a hamza below it.
namespace ArabicMarkers {

// Index of the marked character in the caption as shown (markers removed,
// "&&" shown as "&"); -1 when the caption has no marker.
int markedIndex(const QString &caption);

// Whether the caption's marker separates its letter from a joined neighbour.
bool breaksJoining(const QString &caption);

// The caption with its marker moved to the first word whose first letter
// keeps its joining, or left out when there is none; unchanged when the
// marker is harmless.
QString keepJoined(const QString &caption);

} // namespace ArabicMarkers
