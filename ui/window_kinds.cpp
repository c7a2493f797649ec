#include "ui/window_kinds.h"

namespace velkona::ui {

void DefineWindows(WindowRegistry& windows, Session& session) {
    (void)windows;
    (void)session;
    // One line per kind of window, e.g.
    //   windows.define("Loading", [&session](QWidget* owner) { return new LoadsDialog(session, owner); });
}

}  // namespace velkona::ui
