#pragma once
// The general profile (code 41): a section the user describes by its properties and its
// classes (1-2 or 3 per action) instead of its dimensions. No geometry lies behind the
// numbers, so the family has no classification and no effective section; its section check
// is its own and its member check is the I-section core's.
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona {

namespace p41bas {
// The typed properties into the section records; a property that is not positive ends the
// calculation with a cause.
void CalcProperties(Model& m);
// Every resistance from the typed properties and classes, fy for thicknesses up to 40 mm.
void CalcResistances(Model& m);
// MN,y,Rd and MN,z,Rd (6.2.9.1) for the axial force NEd (kN), with a = Az/A at most 0.5.
void AxialReducedMoments(Model& m, double NEd);
// Cross-section checks (6.2) at every station: three section lines and SectionIRMax.
void SectionCheck(Model& m);
// The stored inputs into the dialog's record (m.display->P41).
void ShowProperties(Model& m);
}  // namespace p41bas

void RegisterGeneralProfile(FamilyRegistry& registry);

}  // namespace velkona
