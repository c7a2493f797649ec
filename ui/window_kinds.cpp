#include "ui/window_kinds.h"

#include <cmath>

#include "ui/dialogs/end_force_dialog.h"
#include "ui/dialogs/loads_dialog.h"
#include "ui/dialogs/setup_dialog.h"
#include "ui/profiles/hsq_profile_dialog.h"
#include "ui/profiles/dimension_dialogs.h"
#include "ui/profiles/plate_dialogs.h"
#include "ui/profiles/table_profile_dialog.h"
#include "ui/profiles/welded_i_dialog.h"
#include "ui/profiles/welded_unequal_box_dialog.h"
#include "ui/dialogs/detailed_result_window.h"
#include "ui/main/info_windows.h"
#include "ui/dialogs/buckling_length_dialog.h"
#include "ui/dialogs/calc_points_dialog.h"
#include "ui/dialogs/endstiff_dialog.h"
#include "ui/dialogs/modal_window.h"
#include "ui/dialogs/vipping_dialog.h"
#include "ui/profiles/bar_dialogs.h"
#include "ui/profiles/welded_box_dialog.h"

namespace velkona::ui {

namespace {

using Place = WindowRegistry::PlaceInputs;

// Centred on the screen.
QPoint CentredOnScreen(const Place& p) {
    return p.available.topLeft() + QPoint((p.available.width() - p.size.width()) / 2,
                                          (p.available.height() - p.size.height()) / 2);
}

// Left edge on the main window's left edge, top at 1.3 times the main window's top (both
// counted from the screen's corner).
QPoint ByTheMainWindow(const Place& p) {
    return {p.owner.left(), p.screen.top() + int(std::lround(1.3 * (p.owner.top() - p.screen.top())))};
}

// Vertically centred on the screen, its right edge on the right edge of the input panel.
QPoint RightOnTheInputPanel(const Place& p) {
    return {p.kept.right() + 1 - p.size.width(), CentredOnScreen(p).y()};
}

// Vertically centred on the screen, centred across the input panel.
QPoint OverTheInputPanel(const Place& p) {
    return {p.kept.left() + (p.kept.width() - p.size.width()) / 2, CentredOnScreen(p).y()};
}

}  // namespace

void DefineWindows(WindowRegistry& windows, Session& session) {
    // One line per kind of window.
    windows.define("Loading", [&windows, &session](QWidget* owner) {
        return new LoadsDialog(session, windows, owner);
    });
    windows.define("endforce", [&session](QWidget* owner) { return new EndForceDialog(session, owner); },
                   ByTheMainWindow);
    windows.define("setup", [&session, &windows](QWidget* owner) { return new SetupDialog(session, windows, owner); });

    // The profile dialogs of the rolled table families, "p01" ... "p103".
    for (const TableDialogKind& kind : TableDialogKinds())
        windows.define(WindowRegistry::profileDialogName(kind.code),
                       [&session, &kind](QWidget* owner) { return new TableProfileDialog(session, kind, owner); });
    for (int16_t code : {24, 25})
        windows.define(WindowRegistry::profileDialogName(code),
                       [&session, code](QWidget* owner) { return new HsqProfileDialog(session, code, owner); });
    windows.define("p41", [&session](QWidget* o) { return new GeneralProfileDialog(session, o); });
    windows.define("p26", [&session](QWidget* o) { return new TeeDialog(session, o); });
    windows.define("p21", [&session](QWidget* owner) { return new WeldedIDialog(session, owner); });
    // The plates with a stiffener.
    for (int16_t code : {51, 52, 53, 54, 56})
        windows.define(WindowRegistry::profileDialogName(code),
                       [&session, code](QWidget* o) { return MakePlateDialog(session, code, o); });
    windows.define("detailedresult", [&session](QWidget* o) { return new DetailedResultWindow(session, o); },
                   CentredOnScreen);
    windows.define("about", [&session](QWidget* o) { return new AboutWindow(session.model(), o); }, CentredOnScreen);
    windows.define("InfoVELKONA", [](QWidget* o) { return new InfoVelkonaWindow(o); });
    windows.define("InfoPsi", [&session](QWidget* o) { return new InfoPsiWindow(session, o); });
    windows.define("InfoULS", [](QWidget* o) { return new InfoUlsWindow(o); });
    windows.define("InfoVipping", [](QWidget* o) { return new InfoVippingWindow(o); });
    windows.define("bucklingy", [&session](QWidget* owner) { return new BucklingLengthDialog(session, 'y', owner); });
    windows.define("bucklingz", [&session](QWidget* owner) { return new BucklingLengthDialog(session, 'z', owner); });
    windows.define("chpoints", [&session](QWidget* owner) { return new CalcPointsDialog(session, owner); });
    windows.define("endstiff", [&session, &windows](QWidget* owner) { return new EndstiffDialog(session, windows, owner); },
                   OverTheInputPanel);
    windows.define("infoendsupport", [](QWidget* owner) { return new EndSupportInfo(owner); });
    windows.define("vipping", [&session, &windows](QWidget* owner) { return new VippingDialog(session, windows, owner); },
                   RightOnTheInputPanel);
    windows.define("Modal_ns", [&session](QWidget* owner) { return new ModalWindow(session, owner); });
    windows.define("p27", [&session](QWidget* owner) { return new WeldedUnequalBoxDialog(session, owner); },
                   CentredOnScreen);
    windows.define("p28", [&session](QWidget* owner) { return new FlatbarDialog(session, owner); });
    windows.define("p31", [&session](QWidget* owner) { return new TubeDialog(session, owner); });
    windows.define("p23", [&session](QWidget* owner) { return new WeldedBoxDialog(session, owner); });
    windows.define("p22", [&session](QWidget* owner) { return new MonoIDialog(session, owner); });
}

}  // namespace velkona::ui
