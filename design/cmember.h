#pragma once
// Member check of the I, H and channel sections and of the general profile (EN 1993-1-1
// 6.3): lateral-torsional buckling (6.3.2), flexural buckling (6.3.1) and bending with axial
// compression by expressions 6.61 and 6.62 (6.3.3) with the interaction factors of Annex A
// or Annex B. Writes the three member result lines (BucklingLtText, BucklingYText,
// BucklingZText) with their verdict colours, and MemberIRMax. EN 1993-1-1 gives no
// interaction of bending with tension: a member in tension is checked as one without axial
// force, and its interaction lines say that the tension was not counted.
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
};
void BucklingCheck(Model& m, const MemberLineStyle& style);

// The bending resistances of the member check by the class of the section under the forces
// it checks (EN 1993-1-1 Table 6.7): about each axis the worse of the class in bending alone
// (ClassMy, ClassMz) and the class under the member's NEd with its governing moment
// (MyEdMember with its sign, MzEdGov). A section that N + M makes class 3 takes Wel, class 4
// Weff (the modulus of the section in bending alone, 6.2.2.5), never the plastic modulus of
// its class in bending alone.
struct MemberClassRules {
    int16_t (*classifyY)(Model&, float nEd, float myEd);
    int16_t (*classifyZ)(Model&, float nEd, float mzEd);
    // kNm: the resistance M,Rk/gammaM0 of a class about each axis.
    double (*resistanceY)(const Model&, int16_t cls);
    double (*resistanceZ)(const Model&, int16_t cls);
};

// For its lifetime (one member check) ClassMy and ClassMz are the member classes, which the
// interaction factors read (the elastic or plastic columns of Tables A.1 and B.1), and
// MyRkM1Member and MzRkM1Member their resistances, which the interaction terms divide by; it
// records the classes in ClassMyMember and ClassMzMember and puts the section's values back
// when it ends. The lateral-torsional buckling line and chi_LT keep the modulus of the class
// in bending alone (a larger lambda_LT than the member class's: on the safe side).
class MemberClassScope {
public:
    MemberClassScope(Model& m, const MemberClassRules& rules);
    ~MemberClassScope();
    MemberClassScope(const MemberClassScope&) = delete;
    MemberClassScope& operator=(const MemberClassScope&) = delete;

private:
    Model& m_;
    int16_t classMy_, classMz_;
};

// The resistance (kNm) of a class from the plastic, elastic and effective ones: plastic for
// classes 1 and 2 unless elastic design is chosen, effective for class 4, elastic otherwise.
double ResistanceByClass(const Model& m, int16_t cls, double plastic, double elastic, double effective);

// The member check of the doubly symmetric I sections and the channels: BucklingCheck with
// the resistances of the member classes of the I-section core.
void MemberCheck(Model& m);

}  // namespace velkona::isection
