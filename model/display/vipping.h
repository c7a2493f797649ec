#pragma once
// What the engine leaves for the lateral-torsional buckling dialog (vipping) to show.
#include <string>

namespace velkona {

struct VippingDisplay {
    std::string ombrd;  // Md,Rb
    std::string beampart;  // the governing segment
    bool beampartVisible = false;
    std::string ic1, ic2, ic3, iza;
};

}  // namespace velkona
