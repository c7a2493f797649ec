#pragma once
// What the engine leaves for the T section's dialog (p26): the four dimensions and the
// value labels of its property and capacity frame.
#include <string>

namespace velkona {

struct TeeDialogDisplay {
    std::string Isth, Istb1, Isttw, Isttf1;
    std::string Osta, Ostaeff, Ostiy, Ostiz, Ostiw, Ostwelyt, Ostwelyb, Ostwply, Ostezel, Ostezpl, Ostg, Ostf;
    std::string Osectionclass, Ontrd, Oncrd;

    bool operator==(const TeeDialogDisplay&) const = default;
};

}  // namespace velkona
