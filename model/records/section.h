#pragma once
// Section geometry and section properties of the current profile, filled by the families.
#include <array>
#include <cstdint>
#include <string>

namespace velkona {

struct SectionGeometry {
    float SecH = 0, SecD = 0, SecHw = 0, SecC = 0, SecR = 0, SecTf = 0, SecB = 0, SecTw = 0, SecTmax = 0,
          SecTf1 = 0, SecTf2 = 0, SecB1 = 0, SecB2 = 0;
};

struct SectionProperties {
    float Area = 0, ShearAreaZ = 0, It = 0, Iw = 0, Iy = 0, Iz = 0, IzDeflection = 0, WyUsed = 0, WzUsed = 0,
          WyTop = 0, WyBottom = 0, MassPerMetre = 0, SurfacePerMetre = 0;
};

}  // namespace velkona
