#pragma once
// How far the last calculation got: the windows redraw from it after every calculation
// (the engine never draws). Plain C++, kept in the model (ProgramState::LastCalc).
#include <cstdint>
#include <string>

namespace velkona {

enum class CalcStage : int8_t { None = 0, Section = 1, Analysis = 2, Checks = 3 };

struct CalcReport {
    CalcStage reached = CalcStage::None;  // the last engine step that completed
    bool failed = false;                  // the calculation ended in an error
    bool axialForce = false;              // the error is the axial force at a critical force (CalcError)
    std::string cause;                    // the error label's text when failed
    int fault = 0;                        // the run-time fault's number (vb::ErrorNumber) that ended it, 0 if none
};

}  // namespace velkona
