#pragma once
// What the engine leaves for the lateral-torsional buckling dialog (vipping) to show.
#include <string>

namespace velkona {

struct VippingDisplay {
    std::string ombrd;  // Md,Rb
    std::string beampart;  // the governing segment
    bool beampartVisible = false;
    std::string ic1, ic2, ic3, iza;
    // The basis of Mcr where it is not the closed form with the C1 shown, a line per step
    // (empty when it is): the segment path's bent-segment C1 and load-level step.
    std::string mcrbasis;
    // The load level with the direction of the load and its effect on Mcr ("load on the top
    // flange, acting downward: destabilising"); empty without a load level.
    std::string loadeffect;
    // The same for the More Results table: the effect's first word ("stabilising") and the
    // rest ("load on the top flange, acting upward, not counted between restraints").
    std::string loadeffectword, loadeffectbasis;
};

}  // namespace velkona
