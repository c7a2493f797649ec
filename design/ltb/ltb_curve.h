#pragma once
// The buckling curve of lateral-torsional buckling that a member's check takes, for the texts
// that name it: by the method the check takes and the section's rules of the general case
// (6.3.2.2, Table 6.4) or of rolled and equivalent welded sections (6.3.2.3, Table 6.5).
#include <cstdint>

#include "model/model.h"

namespace velkona::CVipping {

// The curve code (CControl::kCurveA .. kCurveD) for the moment My of sign `M` (kNm; the
// single-symmetric I takes the flange that it compresses); 0 for a section without the check.
// Of the general case, of rolled and equivalent welded sections (a section outside it: the
// general case's), and of the method the check took.
int16_t GeneralCaseCurve(const Model& m, float M);
int16_t RolledCaseCurve(const Model& m, float M);
int16_t LtbCurve(const Model& m, float M);

}  // namespace velkona::CVipping
