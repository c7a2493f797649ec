#pragma once
// Housekeeping of the load tables: the repairs and checks run when the support case changes
// or the loads dialog closes, the removal of the marked rows, and the restrictions of the
// loads by profile type.
//
// The restrictions by profile type never touch the user's tables: a calculation applies them
// to its own working copy of the loads (`Loads working = m.loads;`), so that the project file
// keeps what the user entered and switching back to another profile type finds it again. Each
// tells whether it dropped a load that the user had entered, so that the results can say so.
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

// The silent repairs of CheckLoads on any set of loads: partial loads clipped at or cleared
// beyond the member end `L`, empty partial rows and point rows zeroed, point loads at or
// beyond the supports of `supportCase` cleared. A calculation can use it on its working copy
// so that loads beyond a shortened member never act on it.
void ClipLoadsToMember(Loads& loads, float L, int16_t supportCase);

// The loads dialog's "Remove all checked loads": clears every marked row of the four tables,
// switches the self-weight off, shows positions in metres and sets the load level to 1.
void RemoveMarkedLoads(Model& m);

// The T section carries axial load only: clears every uniform, partial and point row, the
// self-weight and the end moments and shears of `working` (a calculation's copy). The axial
// loads, the axial end force and the marks stay. True when a load or end force that was not
// zero was dropped (the self-weight included).
bool ClearLoads(Loads& working);

// The loads-mode restriction by profile type, on a calculation's copy of the loads:
// types 24, 25, 27 and 51..56 lose their axial loads and every y-plane load; type 28 loses its
// y-plane loads; type 26 keeps only its axial loads. True when a load that was not zero was
// dropped.
bool RestrictLoadsToProfile(Loads& working, int16_t profileType);

// The end-force-mode restriction by profile type, on a calculation's copy: types 24, 25, 27
// and 28 lose Mz and Vy at both ends; type 26 also My and Vz. True when a force that was not
// zero was dropped.
bool RestrictEndForcesToProfile(Loads& working, int16_t profileType);

}  // namespace velkona::velkonabas
