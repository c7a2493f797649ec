#pragma once
// What the engine leaves for the general profile's dialog (p41): its inputs only, each box's
// text in its format and the class options as stored.
#include <cstdint>
#include <string>

namespace velkona {

struct GeneralDialogDisplay {
    std::string Iident;
    std::string Istax, Istay, Istaz, Istix, Istiy, Istiz, Istiw, Istwely, Istwelz, Istwply, Istwplz;
    // 1 marks "1-2", 3 marks "3".
    int16_t ClassN = 1, ClassMy = 1, ClassMz = 1;

    bool operator==(const GeneralDialogDisplay&) const = default;
};

}  // namespace velkona
