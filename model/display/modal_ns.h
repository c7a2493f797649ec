#pragma once
// What the engine leaves for the natural-frequency window (Modal_ns) to show.
#include <cstdint>
#include <string>

namespace velkona {

struct ModalNsDisplay {
    // The labels massa, mod1..mod3.
    std::string massa, mod1, mod2, mod3;
    // The support case whose mode-shape strip Picture1 shows (-1: the design-time strip
    // without supports).
    int16_t Picture1 = -1;
};

}  // namespace velkona
