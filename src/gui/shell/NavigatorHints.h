#pragma once

#include <array>

class QToolButton;

// The hints of a record navigator's four buttons (first, previous, next,
// last record), kept in the interface language.
namespace NavigatorHints {

void attach(const std::array<QToolButton *, 4> &buttons);

} // namespace NavigatorHints
