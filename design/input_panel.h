#pragma once
// The main window's input panel after a successful calculation: what the panel shows follows
// from the profile type, the support case, the axial force and the lateral-torsional
// buckling settings. Both routines only write the main window's display record
// (m.display->velkona, and the few model fields named below); the driver runs them at the end
// of every successful calculation and the window copies the record into its controls.
#include <cstdint>
#include <string>

#include "model/model.h"

namespace velkona {

namespace velkonabas {

// Web-stiffener and LTB texts (the spacing the shear check used), curve letters, the pictures
// of the buckling-length buttons and the profile tab page.
void ShowShearResult(Model& m);

// What the panel shows for the current member: the column data (compression only), the
// spring-restraint box, the lateral-torsional buckling controls, the end-support button and
// the profile picture. The user's LTB, modal-analysis,
// stiffener and end-post settings are left as entered: the calculation applies the section
// type's restrictions to its own working values.
void RefreshInputPanel(Model& m);

// Picture of a buckling-length button for a factor and its option (5: no buckling).
std::string BucklingPicture(float factor, int16_t option);

// Picture of load level `level` (1..4) for the member's section (an I, the single-symmetric I,
// a channel), its arrow the way the last calculation's load acted (upward for uplift).
std::string LoadLevelPicture(const Model& m, int16_t level);
// The same, written into `out` (the panel's record, every calculation).
void AssignLoadLevelPicture(std::string& out, const Model& m, int16_t level);

}  // namespace velkonabas
}  // namespace velkona
