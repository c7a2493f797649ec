#pragma once
// What the engine leaves for the dialogs of the flat bar (p28) and the tube (p31): the texts
// of the two dimension boxes, the tube's marked manufacture and the value labels.
#include <string>

#include "model/display/profile_dialog.h"

namespace velkona {

struct BarDialogDisplay {
    std::string Isth, Istd, Isttw;         // flat-bar height, tube diameter, thickness
    bool Opthot = false, Optcold = false;  // tube: hot finished or cold formed
    ProfileDialogDisplay Labels;           // the value labels

    bool operator==(const BarDialogDisplay&) const = default;
};

}  // namespace velkona
