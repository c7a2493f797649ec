#include "ui/window_kinds.h"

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

void DefineWindows(WindowRegistry& windows, Session& session) {
    // One line per kind of window.
    windows.define("Loading", [&windows, &session](QWidget* owner) {
        return new LoadsDialog(session, windows, owner);
    });
    windows.define("endforce", [&session](QWidget* owner) { return new EndForceDialog(session, owner); });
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
    windows.define("detailedresult", [&session](QWidget* o) { return new DetailedResultWindow(session, o); });
    windows.define("about", [&session](QWidget* o) { return new AboutWindow(session.model(), o); });
    windows.define("InfoVELKONA", [](QWidget* o) { return new InfoVelkonaWindow(o); });
    windows.define("InfoPsi", [&session](QWidget* o) { return new InfoPsiWindow(session, o); });
    windows.define("InfoULS", [](QWidget* o) { return new InfoUlsWindow(o); });
    windows.define("InfoVipping", [](QWidget* o) { return new InfoVippingWindow(o); });
    windows.define("bucklingy", [&session](QWidget* owner) { return new BucklingLengthDialog(session, 'y', owner); });
    windows.define("bucklingz", [&session](QWidget* owner) { return new BucklingLengthDialog(session, 'z', owner); });
    windows.define("chpoints", [&session](QWidget* owner) { return new CalcPointsDialog(session, owner); });
    windows.define("endstiff", [&session, &windows](QWidget* owner) { return new EndstiffDialog(session, windows, owner); });
    windows.define("infoendsupport", [](QWidget* owner) { return new EndSupportInfo(owner); });
    windows.define("vipping", [&session, &windows](QWidget* owner) { return new VippingDialog(session, windows, owner); });
    windows.define("Modal_ns", [&session](QWidget* owner) { return new ModalWindow(session, owner); });
    windows.define("p27", [&session](QWidget* owner) { return new WeldedUnequalBoxDialog(session, owner); });
    windows.define("p28", [&session](QWidget* owner) { return new FlatbarDialog(session, owner); });
    windows.define("p31", [&session](QWidget* owner) { return new TubeDialog(session, owner); });
    windows.define("p23", [&session](QWidget* owner) { return new WeldedBoxDialog(session, owner); });
    windows.define("p22", [&session](QWidget* owner) { return new MonoIDialog(session, owner); });
}

}  // namespace velkona::ui
