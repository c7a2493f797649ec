#pragma once
// The section dispatch by profile type, and the display of the section in its profile
// dialog's record. Both reach the families only through the family registry.
#include "model/model.h"

namespace velkona::CSection {

// The chosen family's first routine, the material for the governing thickness, the class 4
// effective section and the resistances; then the restrictions that the family implies,
// applied to working copies (the user's own settings are never rewritten). A profile type
// without a family ends the calculation with a cause.
void CalcSection(Model& m);

// The family's dimensions, then its properties, classes and resistances; a profile type
// without a family shows nothing.
void ShowSection(Model& m);

}  // namespace velkona::CSection
