#pragma once
// The gross properties of a section built of plate rectangles, shared by the welded families
// that sum their plates the same way.
#include <span>

namespace velkona::welded {

// One plate: width across the section, height up, its left edge and its lower edge (mm).
struct Plate {
    double width, height, left, bottom;
};

// Area, first and second moments of area about the section's left edge and underside, and
// the sum of the plates' own second moments about their horizontal and vertical axes.
struct PlateSums {
    double A = 0, Ay = 0, Az = 0, Ayy = 0, Azz = 0, Iown = 0, Jown = 0;

    double CentroidY() const { return Ay / A; }
    double CentroidZ() const { return Az / A; }
    // About the horizontal and the vertical centroidal axis.
    double Iy() const { return Azz + Iown - A * CentroidZ() * CentroidZ(); }
    double Iz() const { return Ayy + Jown - A * CentroidY() * CentroidY(); }
};

inline PlateSums SumPlates(std::span<const Plate> plates) {
    PlateSums s;
    for (const Plate& p : plates) {
        const double a = p.width * p.height;
        const double y = p.left + p.width / 2, z = p.bottom + p.height / 2;
        s.A += a;
        s.Ay += a * y;
        s.Az += a * z;
        s.Ayy += a * y * y;
        s.Azz += a * z * z;
        s.Iown += p.width * p.height * p.height * p.height / 12;
        s.Jown += p.height * p.width * p.width * p.width / 12;
    }
    return s;
}

}  // namespace velkona::welded
