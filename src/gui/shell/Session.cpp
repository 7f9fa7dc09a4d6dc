#include "gui/shell/Session.h"

// Anchors the interface's meta-object and virtual table in one object file.
Session::~Session() = default;
