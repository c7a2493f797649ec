#pragma once
// What the engine leaves for the dialogs of the plates with a stiffener (p51 .. p56): the
// texts of the dimension boxes, the current entry of the stiffener list (p52, p54) and the
// value labels, named after the dialog's controls.
#include <cstdint>
#include <string>

namespace velkona {

struct PlateDialogDisplay {
    int16_t CboIndex = -1;  // p52, p54: current entry of the stiffener list (-1: none)
    // Dimension boxes (istt1 of p52/p54, isttf1 of the others).
    std::string Istb1, Istt1, Isttf1, Isth, Istb2, Isttw, Isttf2;
    // Mass and surface per metre.
    std::string Ostg, Ostf;
    // Section properties.
    std::string Osta, Ostiy, Ostiz, Ostwelyt, Ostwelyb, Ostwply, Ostezel, Ostezpl;
    // Classes and resistances: column 2 the plate in compression, column 1 the free end of the
    // stiffener in compression.
    std::string Osectionclass1, Osectionclass2, Ostweffy1t, Ostweffy1b, Ostweffy2t, Ostweffy2b, Omycrd1, Omycrd2,
        Ovrzd;

    bool operator==(const PlateDialogDisplay&) const = default;
};

}  // namespace velkona
