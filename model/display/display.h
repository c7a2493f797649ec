#pragma once
// What the engine leaves for the windows to show: where a calculation sets the text of a
// window's control, it writes it here (one record per window, fields named after the
// window's controls) and the window shows it when it is refreshed. The engine never touches
// a widget. The model holds these records in a box (Model::display), so that only the files
// that read or write them include this header.
#include "model/display/bar_dialog.h"
#include "model/display/angle_dialog.h"
#include "model/display/endstiff.h"
#include "model/display/hsq.h"
#include "model/display/general_profile.h"
#include "model/display/modal_ns.h"
#include "model/display/mono_i.h"
#include "model/display/plate_dialog.h"
#include "model/display/profile_dialog.h"
#include "model/display/setup.h"
#include "model/display/tee_section.h"
#include "model/display/velkona.h"
#include "model/display/vipping.h"
#include "model/display/box_unequal.h"
#include "model/display/welded_box.h"

#include <cstdint>
#include <vector>

namespace velkona {

struct DisplayRecords {
    VelkonaDisplay velkona;
    SetupDisplay setup;
    ModalNsDisplay modalns;
    VippingDisplay vipping;
    EndstiffDisplay endstiff;
    // The profile dialogs of the table families.
    ProfileDialogDisplay P01, P02, P03, P04, P05, P15, P16, P101, P102, P103;
    ProfileDialogDisplay P06, P07, P08, P09;  // hollow sections
    HsqDialogDisplay P24, P25;
    GeneralDialogDisplay P41;
    TeeDialogDisplay P26;
    // The dimension dialogs of the welded I families.
    ProfileDialogDisplay P21;
    // The dialogs of the plates with a stiffener.
    PlateDialogDisplay P51, P52, P53, P54, P56;
    // The box with unequal flanges.
    BoxUnequalDialogDisplay P27;
    // The dimension dialogs of the flat bar and the tube.
    BarDialogDisplay P28, P31;
    // The welded box with equal flanges.
    BoxDialogDisplay P23;
    // The dialog of the welded I with unequal flanges.
    MonoIDialogDisplay P22;
    AngleDialogDisplay P10, P11;  // equal and unequal angles
    // The profile types whose family has reached the dialogs since they were last emptied
    // (CSection::ClearProfileDialogs): only those dialogs can hold values, so only they are
    // emptied, instead of every dialog being compared with an empty one.
    std::vector<int16_t> FamiliesSinceCleared;
};

}  // namespace velkona
