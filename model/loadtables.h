#pragma once
// Housekeeping of the load tables: the repairs and checks run when the support case changes
// or the loads dialog closes, the removal of the marked rows, and the clearing of the lateral
// loads for the T section.
//
// The clearing for the T section never touches the user's tables: a calculation applies it to
// its own working copy of the loads (`Loads working = m.loads;`), so that the project file
// keeps what the user entered and switching back to another profile type finds it again.
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace velkona::velkonabas {

inline constexpr const char* kTrapezoidSignMessage =
    " Trapezoidal load: One positive and one negative value ";
inline constexpr const char* kTrapezoidOrderMessage = " x1 < x2 ";

// Which box of the loads dialog takes the focus after a message.
enum class LoadsFocus { None, PartialQ1 /* iqt1 */, PartialX1 /* iqtx1 */ };

struct CheckLoadsResult {
    int16_t result = 0;    // 0 no message, 1 a message to show
    std::string message;   // shown with the exclamation icon
    LoadsFocus focus = LoadsFocus::None;  // when the loads dialog is open
    int16_t focusRow = 0;                 // row 1..3 of the partial-load table
    // The loads that lay beyond the member end and were cut at it or removed, one text each
    // ("trapezoidal load 1 cut at the end: 10.0 -> 15.0 kN/m over x = 2.000 .. 4.000 m",
    // "point load 2 at x = 5.000 m removed"), and the calculation points in use that were
    // moved to it ("calculation point 1 at x = 5.500 m moved to the member end, 4.000 m");
    // ChangedLoadsMessage tells the user. A place or range is kept on one line of the message:
    // its spaces are non-breaking.
    std::vector<std::string> changed;
    std::vector<std::string> movedPoints;
};

// Tidies the load tables of the model for the member length and reports the first
// partial-load error it cannot repair; the caller shows the message. The loads are left as the
// calculation takes them: a trapezoid that runs past the member end (a member shortened after
// it was entered) is cut at the end with its intensity there interpolated, a load wholly
// beyond the end is removed, and each is named in `changed`; every load on the member, at its
// supports too, stays as typed. Rows without a load lose their positions, calculation points
// beyond the end move to it and a stiffener spacing longer than the member is given up.
CheckLoadsResult CheckLoads(Model& m);

// The message that names the loads CheckLoads cut or removed and the calculation points it
// moved, for a member of length `L`; empty when it changed none.
std::string ChangedLoadsMessage(const CheckLoadsResult& r, float L);

// The loads dialog's "Remove all checked loads": clears every marked row of the four tables,
// switches the self-weight off, shows positions in metres and sets the load level to 1.
void RemoveMarkedLoads(Model& m);

// The T section carries axial load only: clears every uniform, partial and point row, the
// self-weight and the end moments and shears of `working` (a calculation's copy). The axial
// loads, the axial end force and the marks stay. True when a load or end force that was not
// zero was dropped (the self-weight included).
bool ClearLoads(Loads& working);

}  // namespace velkona::velkonabas
