#pragma once
// What the engine leaves for the angle dialogs (p10 equal legs, p11 unequal legs): the labels
// every table dialog has, and those of the principal axes and of the end connection.
#include <cstdint>
#include <string>

#include "model/display/profile_dialog.h"

namespace velkona {

struct AngleDialogDisplay {
    ProfileDialogDisplay common;  // list entry, h, b, t, r, A, Aeff, g, S, Iy, Iz, class, N, V, My, Mz
    // Centroid and section-point distances (mm); v3 only for unequal legs.
    std::string Stey, Stez, Stu1, Stu2, Stv1, Stv3;
    // Principal axes: angle, second moments and smallest moduli; smallest moduli about y, z.
    std::string Ostalfa, Ostiu, Ostiv, Ostwu, Ostwv, Ostwy, Ostwz;
    // Moment resistances about u and v.
    std::string Omud, Omvd;
    // The marked end-connection option: 1 one bolt, 2 two bolts, 0 none.
    int16_t BoltOption = 0;

    bool operator==(const AngleDialogDisplay&) const = default;
};

}  // namespace velkona
