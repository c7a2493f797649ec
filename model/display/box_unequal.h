#pragma once
// What the engine leaves for the dialog of the box with unequal flanges (p27): the labels of
// the properties, and the classes and resistances for each flange in compression.
#include <string>

namespace velkona {

struct BoxUnequalDialogDisplay {
    std::string Osta, Ostiy, Ostwelyt, Ostwelyb, Ostwply, Ostezel, Ostezpl, Ostg, Ostf;
    // "2": top flange in compression, "1": bottom flange in compression.
    std::string Osectionclass2, Osectionclass1, Ostweffy2t, Ostweffy2b, Ostweffy1t, Ostweffy1b, Omycrd2, Omycrd1, Ovrzd;

    bool operator==(const BoxUnequalDialogDisplay&) const = default;
};

}  // namespace velkona
