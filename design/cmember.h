#pragma once
// Member check of the I, H and channel sections and of the general profile (EN 1993-1-1
// 6.3): lateral-torsional buckling (6.3.2), flexural buckling (6.3.1) and bending with axial
// compression by expressions 6.61 and 6.62 (6.3.3) with the interaction factors of Annex A
// or Annex B. Writes the three member result lines (BucklingLtText, BucklingYText,
// BucklingZText) with their verdict colours, and MemberIRMax.
#include "model/model.h"

namespace velkona::isection {

// The family role BucklingCheck of the I-type and channel families. Recomputes everything
// from the current analysis on every call (it runs up to three times per calculation under
// "EN 1990 Eq 6.10a/b"). Returns at once with m.state.CalcError set when the axial force
// exceeds an elastic critical force (Annex A); run-time faults raise vb::VbError.
void BucklingCheck(Model& m);
// The same with the interaction terms of the formula texts joined by " + " (the closed
// sections' lines) instead of "+".
void BucklingCheck(Model& m, bool spacedTerms);

// Where a family's member lines differ from those of the I sections.
struct MemberLineStyle {
    const char* plus = "+";                // joins the interaction terms of the formula texts
    const char* clauseY = " (Ch 6.3.3)";   // clause of the interaction line about y
    const char* clauseZ = " (Ch 6.3.3)";   // and about z
    // Under compression and bending both interaction lines are written, also about an axis
    // whose buckling length factor says no flexural buckling (that axis's chi is then 1).
    bool interactionAboutBothAxes = false;
};
void BucklingCheck(Model& m, const MemberLineStyle& style);

}  // namespace velkona::isection
