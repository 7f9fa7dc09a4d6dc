#pragma once

class QHeaderView;

// Column titles of the program's grids are never cut off: whenever a grid's
// column header is shown, its titles change (another language, another
// document kind) or its columns change, every section narrower than its
// title is widened to the title. Wider sections are left as they are.
namespace HeaderFit {

// Watches every horizontal header of the application from now on.
void install();

// Widens the sections of one header now.
void fit(QHeaderView *header);

} // namespace HeaderFit
