#pragma once
// Rolled angles with equal legs (code 10) and unequal legs (code 11), chosen from their
// tables. Axes: y parallel to leg b, z parallel to leg h (the longer leg); u the major and v
// the minor principal axis through the centroid, u at AngleAlpha from y turned towards z.
// Three section points are checked: 1 the tip of leg h and 3 the tip of leg b (both at
// mid-thickness), 2 the heel.
//
// An angle is never better than class 3 (elastic moment resistances). The member check
// buckles about y, z and v and in the torsional-flexural mode (shear centre at the legs'
// mid-thickness corner); an end connected by two bolts takes the effective slendernesses of
// EN 1993-1-1 BB.1.2 for flexural buckling. An end connected by one bolt (one leg) takes the
// plain slendernesses and the end eccentricity of BB.1.2(2): the force enters at the gusset
// face, the back of the connected leg, so that the section and the member checks take the
// moment NEd*e about the axis parallel to that leg, the same all along the member.
//
// Run-time faults (a row outside the table, a zero section) raise vb::VbError with a cause.
#include <cstdint>
#include <string>
#include <vector>

#include "design/profile_family.h"
#include "model/model.h"

namespace velkona::angles {

// The chosen row into the section records, principal-axis values, figure and designation.
void SelectProfile(Model& m, int16_t code);
// Class in compression, effective area, every resistance of the section and the member
// resistances divided by gammaM1.
void CalcResistances(Model& m, int16_t code);
// Cross-section checks at every station: about y and z, about u and v, and shear.
void SectionCheck(Model& m, int16_t code);
// Flexural buckling about y, z and v (torsional-flexural where lower) and the interaction
// about y, z and the principal axes; runs only under compression.
void BucklingCheck(Model& m);

// The end eccentricity of one bolt: leg h connected puts NEd*ey about z (compressing the back
// of leg h), leg b connected NEd*ez about y (compressing the back of leg b). Which leg meets the
// gusset is not given, so the checks look at both and keep the worse.
struct EndEccentricity {
    char leg = 0;      // 'h' or 'b'
    double e = 0;      // mm, from the centroid to the back of the connected leg
    double my = 0;     // kNm, signed as the station moments (positive compresses the top)
    double mz = 0;     // kNm (positive compresses the back of leg h)
};
// None with two bolts or without axial force; otherwise leg h first, then leg b.
std::vector<EndEccentricity> EndEccentricities(const Model& m);
// The sheet's line on it: "e = 28.2 mm (NEd*e = 3.38 kNm)", both legs when they differ;
// empty when there is none.
std::string EndEccentricityText(const Model& m);

// "L 100x100x10" / "L 150x90x10": one entry per table row.
std::vector<std::string> FillList(const Model& m, int16_t code);
void ShowDimensions(Model& m, int16_t code);
void ShowProperties(Model& m, int16_t code);

}  // namespace velkona::angles

namespace velkona {
// Registers the families of codes 10 and 11.
void RegisterAngleFamilies(FamilyRegistry& registry);
}  // namespace velkona
