#pragma once
// What the engine leaves for the HSQ dialogs (p24, p25): the option buttons and the labels
// of the properties, classes and resistances for both directions of bending.
#include <string>

namespace velkona {

struct HsqDialogDisplay {
    bool FlangeLoadYes = true;      // opthsq0 (else opthsq1)
    bool LoadFrameVisible = true;   // frame_loading (p24)
    bool ClassUpgradeYes = false;   // OptClass23Y (else OptClass23N)
    std::string Iload;
    std::string Osta, Ostiy, Ostwelyt, Ostwelyb, Ostezel, Ostezpl, Ostg, Ostf;
    // "2": top flange in compression, "1": bottom flange in compression.
    std::string Osectionclass2, Osectionclass1, Ostweffy2t, Ostweffy2b, Ostweffy1t, Ostweffy1b, Ostwply2, Ostwply1,
        Omycrd2, Omycrd1, Ovrzd;

    bool operator==(const HsqDialogDisplay&) const = default;
};

}  // namespace velkona
