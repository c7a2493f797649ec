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
};

// Repairs the load tables of the model for the member length and support case (partial loads
// beyond the end, point loads at or beyond the supports, empty rows, calculation points
// beyond the end, a stiffener spacing longer than the member) and reports the first
// partial-load error it cannot repair. The caller shows the message.
CheckLoadsResult CheckLoads(Model& m);

// The loads dialog's "Remove all checked loads": clears every marked row of the four tables,
// switches the self-weight off, shows positions in metres and sets the load level to 1.
void RemoveMarkedLoads(Model& m);

// The T section carries axial load only: clears every uniform, partial and point row, the
// self-weight and the end moments and shears of `working` (a calculation's copy). The axial
// loads, the axial end force and the marks stay. True when a load or end force that was not
// zero was dropped (the self-weight included).
bool ClearLoads(Loads& working);

}  // namespace velkona::velkonabas
