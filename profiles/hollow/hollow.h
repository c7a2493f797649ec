#pragma once
// Closed rectangular sections: the square and rectangular hollow sections, hot-finished
// (codes 6, 7) and cold-formed (8, 9), chosen from their tables, and the design core that
// also serves the welded box (code 23) after its own properties.
//
// A closed section has two kinds of wall: the h-walls (height h, thickness SecTw, flat width
// SecD, clear height SecHw between the b-walls) and the b-walls (width b, thickness SecTf,
// flat width SecC, clear width SecBInner between the h-walls). The core reads only these
// section records, never a table, so a box with tw != tf goes through it unchanged. The
// shear areas are those of a rolled hollow section (A h/(b + h), A b/(b + h)) except for
// the box, whose walls alone carry the shear (2 hw tw, 2 bi tf).
//
// Run-time faults (a zero section, a row outside the table) raise vb::VbError with a cause.
#include <cstdint>
#include <string>
#include <vector>

#include "design/profile_family.h"
#include "model/model.h"

namespace velkona::p06bas {

// Class 1..4 of the walls under axial force N (kN, compression positive) with bending M
// about y (kNm, magnitude used): h-walls with the stress gradient, b-walls uniform. The
// weights select the pure cases: (10, 0) compression, (0, 10) bending.
int16_t ClassifyY(Model& m, float N, float M);
// The same about z: b-walls with the gradient, h-walls uniform.
int16_t ClassifyZ(Model& m, float N, float M);

// Aeff under uniform compression and Weffy, Weffz for the compressed face (EN 1993-1-5 4.3,
// 4.4); the gross values where no wall is reduced.
void CalcEffective(Model& m);

// The classes, N, M and plastic shear resistances, the member resistances /γM1, and last the
// shear resistances of the check (VczRd, VcyRd) for the current section.
void CalcResistances(Model& m);

// The moment resistance of the class in SectionClass reduced for the station's shear (MVyRd,
// MVzRd, never above MyRd, MzRd), then for NEd (MNyRd, MNzRd, never above MV).
void ShearReducedMomentY(Model& m);
void ShearReducedMomentZ(Model& m);
void AxialReducedMomentY(Model& m);
void AxialReducedMomentZ(Model& m);

// Shear resistances with shear buckling of the walls (EN 1993-1-5 section 5): VczRd (h-walls),
// VcyRd (b-walls) and the closing text of the Vz line (ShearTextTail).
void ShearBucklingResistance(Model& m);

// Cross-section checks of 6.2 at every station: the three section lines and SectionIRMax.
void SectionCheck(Model& m);

// Flexural buckling and the 6.3.3 interaction with chi_LT = 1 (closed sections do not
// buckle laterally): the y and z member lines and MemberIRMax.
void BucklingCheck(Model& m);

}  // namespace velkona::p06bas

namespace velkona::hollow {

// The four table families: the chosen row into the section records, figure and designation.
void SelectProfile(Model& m, int16_t code);
// "RHS 100x100x5", "CFRHS 200x100x6", ...: one entry per listed table row.
std::vector<std::string> FillList(const Model& m, int16_t code);
// h, b as "##0", t and r as "##0.0", each followed by " mm".
void ShowDimensions(Model& m, int16_t code);
// The properties, classes and resistances, as the rolled sections show them.
void ShowProperties(Model& m, int16_t code);

}  // namespace velkona::hollow

namespace velkona {
// Registers the families of codes 6, 7, 8 and 9.
void RegisterHollowFamilies(FamilyRegistry& registry);
}  // namespace velkona
