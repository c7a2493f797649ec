#pragma once
// The bending resistance under shear of EN 1993-1-1 6.2.8(3): the reduced yield strength
// (1 - rho) fy acts on the shear area only.
#include <algorithm>

namespace velkona {

// `full` the moment resistance without shear, `shearAreaShare` what the shear area gives to
// it at fy (kNm); rho the reduction factor of 6.2.8(3), 0..1. The resistance loses rho of the
// shear area's share. That share is taken from the gross plates, and a class 4 resistance
// has less of them than that (its slender webs are partly not effective): there the
// loss could exceed the whole resistance. The resistance with (1 - rho) fy on the whole
// section, (1 - rho) full, is never more than 6.2.8 allows (effective widths only grow as the
// stress falls), so the reduced resistance is never taken below it, nor below 0.
inline double ShearReducedResistance(double full, double rho, double shearAreaShare) {
    return std::max({full - rho * shearAreaShare, (1 - rho) * full, 0.0});
}

}  // namespace velkona
