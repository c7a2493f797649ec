#pragma once
// What the engine leaves for the dialog of the welded I with unequal flanges (p22): the texts
// of the six dimension boxes and the value labels, named after the dialog's controls.
#include <string>

namespace velkona {

struct MonoIDialogDisplay {
    // Dimension boxes.
    std::string Isth, Istb1, Istb2, Isttw, Isttf1, Isttf2;
    // Mass and surface per metre.
    std::string Ostg, Ostf;
    // Section properties ("Ix" is the torsion constant).
    std::string Osta, Ostaeff, Ostix, Ostiy, Ostiz, Ostiw, Ostwely, Ostwelz, Ostwply, Ostwplz, Ostezel, Ostezpl, Ostzs;
    // Classes and resistances: column 2 the top flange in compression, column 1 the bottom.
    std::string Osectionclass1, Osectionclass2, Ostweffy1t, Ostweffy1b, Ostweffy2t, Ostweffy2b, Ontd, Oncd, Omycrd1,
        Omycrd2, Ovrzd, Ovryd;

    bool operator==(const MonoIDialogDisplay&) const = default;
};

}  // namespace velkona
