#include "ui/window_kinds.h"

#include "ui/dialogs/end_force_dialog.h"
#include "ui/dialogs/loads_dialog.h"
#include "ui/dialogs/setup_dialog.h"

namespace velkona::ui {

void DefineWindows(WindowRegistry& windows, Session& session) {
    // One line per kind of window.
    windows.define("Loading", [&windows, &session](QWidget* owner) {
        return new LoadsDialog(session, windows, owner);
    });
    windows.define("endforce", [&session](QWidget* owner) { return new EndForceDialog(session, owner); });
    windows.define("setup", [&session, &windows](QWidget* owner) { return new SetupDialog(session, windows, owner); });
}

}  // namespace velkona::ui
