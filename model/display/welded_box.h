#pragma once
// What the engine leaves for the dialog of the welded box with equal flanges (p23): the texts
// of its dimension boxes, the weld option to mark, and the property and capacity labels that
// every profile dialog shares.
#include <cstdint>
#include <string>

#include "model/display/profile_dialog.h"

namespace velkona {

struct BoxDialogDisplay {
    // h, b, tw, tf (Sth, Stb, Sttw, Sttf) and the property and capacity labels.
    ProfileDialogDisplay section;
    std::string Sta;  // a
    // The weld option to mark: 0 "Yes" (oweld0), 1 "No" (oweld1), -1 neither.
    int16_t WeldOption = -1;

    bool operator==(const BoxDialogDisplay&) const = default;
};

}  // namespace velkona
