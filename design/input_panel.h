#pragma once
// The main window's input panel after a successful calculation: what the panel shows follows
// from the profile type, the support case, the axial force and the lateral-torsional
// buckling settings. Both routines only write the main window's display record (and the few
// model fields named below); the window copies the record into its controls.
#include <array>
#include <cstdint>
#include <string>

#include "model/model.h"

namespace velkona {

// The main window's panel texts, visibility, enabling and stock-picture names written by the
// two routines below. Field names are the window's control names.
struct VelkonaPanelDisplay {
    std::string ia, a_text;                          // web-stiffener spacing and its caption
    std::string cbuttbucklingyPicture, cbuttbucklingzPicture;  // "bucklingy1" .. "bucklingy6"
    std::string ik;                                  // "k = " and the LTB length factor
    std::string zaa;                                 // "Za = ... mm" (load level 4)
    bool zaaVisible = false;
    std::string pic_loadlevelPicture;
    bool pic_loadlevelVisible = false;
    int16_t ProfTabPage = 0;                         // 0 Rolled, 1 Welded, 2 Stiff Plate, 3 Other, 4 British
    bool columnframeVisible = true;
    bool ispringVisible = false;
    std::string ispring;
    bool ch_vippVisible = true, pic_vippVisible = true;
    int16_t ch_vipp = 0;                             // 1 ticked
    bool cbuttsupportEnabled = true;
    std::string cmdpicPicture;
    std::array<std::string, 6> cbuttPicture{"support0", "support1", "support2",
                                            "support3", "support4", "support5"};
};

// The record of `m`. Kept beside the model until the display records hold it.
VelkonaPanelDisplay& VelkonaPanel(const Model& m);

namespace velkonabas {

// Web-stiffener and LTB texts, curve letters, the pictures of the buckling-length buttons and
// the profile tab page; keeps the stiffener spacing within the member length.
void ShowShearResult(Model& m);

// What the panel shows for the current member: the column data (compression only), the
// spring-restraint box, the lateral-torsional buckling controls, the end-support button and
// the profile picture. Modal analysis is switched off for spring supports. The user's LTB,
// stiffener and end-post settings are left as entered: the calculation applies the section
// type's restrictions to its own working values.
void RefreshInputPanel(Model& m);

// Picture of a buckling-length button for a factor and its option (5: no buckling).
std::string BucklingPicture(float factor, int16_t option);

}  // namespace velkonabas
}  // namespace velkona
