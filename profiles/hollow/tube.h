#pragma once
// The circular tube (code 31), hot-finished or cold-formed, given by its outside diameter d
// and wall thickness t. One class for compression and bending, the gross section in every
// class; its section check is the closed-section station check with the fixed exponents of
// circular sections, its member check that of the closed sections.
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona::p31bas {

// Properties, designation and figure from TubeD, TubeT. A wall thicker than half the
// diameter (or a non-positive dimension from a file) ends the calculation with its cause.
void CalcProperties(Model& m);
// Class by d/t (Table 5.2, tubular sections), the resistances and Aeff = Area.
void CalcResistances(Model& m);
// The moment resistances reduced for the station's shear (6.2.8) and then for NEd by
// M (1 - n^1.7) (6.2.9.1(5), circular hollow sections, not floored).
void ShearReducedMomentY(Model& m);
void ShearReducedMomentZ(Model& m);
void AxialReducedMomentY(Model& m);
void AxialReducedMomentZ(Model& m);
// The station checks of 6.2. A class 4 tube is outside EN 1993-1-1: the calculation ends.
void SectionCheck(Model& m);
// Box texts and labels of the tube dialog.
void ShowDimensions(Model& m);
void ShowProperties(Model& m);

}  // namespace velkona::p31bas

namespace velkona {
void RegisterTube(FamilyRegistry& registry);
}  // namespace velkona
