#pragma once
// The kinds of window the main window opens, each defined once: the registry creates a
// window of its kind on first use. A new window adds its line in DefineWindows.
#include "ui/session.h"
#include "ui/window_registry.h"

namespace velkona::ui {

// Defines every kind of window the program has so far ("Loading", "setup", "p01", ...).
// Commands of kinds not defined yet do nothing.
void DefineWindows(WindowRegistry& windows, Session& session);

}  // namespace velkona::ui
