#pragma once
// What the engine leaves for the end-support and web-stiffener dialog (endstiff) to show.
#include <cstdint>
#include <string>

namespace velkona {

struct EndstiffDisplay {
    std::string iweba;         // the user's stiffener spacing, "#0"
    std::string ovrzd;         // "Vpl,z,Rd = ... kN (Plastic capacity)"
    std::string ovbrzd;        // "Vb,z,Rd = ... kN (Actual capacity)"
    int16_t oendstiff = 0;     // the end-post option shown: 1 rigid, 0 non-rigid
};

}  // namespace velkona
