#pragma once
// The flat bar (code 28): a solid rectangle h x t bent about its strong axis y, with axial
// force and shear in z; always class 1. It buckles laterally (6.3.2, general case).
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona::p28bas {

// Properties, designation and figure from FlatbarH, FlatbarT.
void CalcProperties(Model& m);
// Class 1 and the resistances; the shear area of the rectangle is A/1.5.
void CalcResistances(Model& m);
// Mpl,y,Rd reduced for the station's VzEd (the whole section works as the web), then for
// NEd by (1 - n^2): MVyRd, MNyRd.
void ShearReducedMomentY(Model& m);
void AxialReducedMomentY(Model& m);
// The station checks of 6.2 about y: axial force, My, N + My and Vz.
void SectionCheck(Model& m);
// Lateral-torsional buckling whenever the check is on and My acts; flexural buckling and
// expressions 6.61 and 6.62 under compression.
void BucklingCheck(Model& m);
void ShowDimensions(Model& m);
void ShowProperties(Model& m);

}  // namespace velkona::p28bas

namespace velkona {
void RegisterFlatBar(FamilyRegistry& registry);
}  // namespace velkona
