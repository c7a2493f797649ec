#pragma once
// What the engine leaves for a table family's profile dialog (p01 HEA .. p103 PFC/CH): the
// value labels that the family's display routines write, the current entry of the size list
// and the marked series.
#include <cstdint>
#include <string>

namespace velkona {

struct ProfileDialogDisplay {
    int16_t CboIndex = -1;     // current entry of the size list cbo (-1: none)
    int16_t SeriesOption = 0;  // p101/p103: marked series button prof1..prof3 (0: none)
    // Dimensions (and the channels' et, es, r1, r2; lr1 the caption of the r1 row).
    std::string Sth, Stb, Sttw, Sttf, Str, Str1, Str2, Ste, Stes, Lr1;
    bool Lr2Visible = true;  // p103: the r2 row (lr2, str2) is shown for CH only
    // Mass and surface per metre.
    std::string Ostg, Ostf;
    // Section properties.
    std::string Osta, Ostix, Ostiy, Ostiz, Ostwely, Ostwelz, Ostwply, Ostwplz, Ostiw, Ostaeff, Ostweffy,
        Ostweffz;
    // Classes and resistances.
    std::string Osectionclass, Ontd, Oncd, Ovyd, Ovzd, Omyd, Omzd;

    bool operator==(const ProfileDialogDisplay&) const = default;
};

}  // namespace velkona
