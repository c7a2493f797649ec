#pragma once
// The moment of the axial force about the shifted centroid of a class 4 section in
// compression (EN 1993-1-1 6.2.9.3 and 6.3.3): where a compressed section loses parts of
// its plates unevenly, the centroid of the effective area Aeff lies eN away from the gross
// centroid, and the axial force NEd bends the section by dM = NEd*eN. The section check
// adds it to the moment of every check station (expression 6.44), the member check to the
// member's governing moment (the dM terms of 6.61 and 6.62).
//
// How the member check's moment factors treat it. dM is constant along the member: alone it
// is a uniform moment. Added to a first-order diagram it makes a diagram whose factors the
// first-order shape no longer gives, so the axis that carries dM takes the bound of uniform
// moment, which no other diagram of a member exceeds:
//   - Annex B (Table B.3): Cm = 1 (the largest value of the table), and for dMy also CmLT = 1;
//   - Annex A (Table A.2): Cm,0 = the larger of the first-order diagram's value and the
//     uniform moment's 1 + 0.2412 NEd/Ncr (psi = 1), which is above pi^2/8 - 1 = 0.2337 of
//     any simply supported diagram;
//   - lateral-torsional buckling with dMy: C1 = 1 (the lowest C1 of the tables, uniform
//     moment), also over a C1 typed by the user; C2 and C3 of the loads stay. The moment
//     diagram that the segments and the lateral-torsional buckling line read is shifted
//     by dMy too, so their design moments include it.
// The factors are bounded only while the design record holds the shift (ShiftMy, ShiftMz):
// the check routines of the I-section core (design/cmember.cpp, design/ltb/cvipping*.cpp) read it.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "model/model.h"

namespace velkona {

enum class Axis { y, z };

// mm: how far the centroid of the effective area lies from the gross centroid, along one
// axis, from the gross area and centre and the parts that are not effective (area, centre).
// Centres are measured along that axis from any one origin; the shift has their sign.
struct LostPart {
    double area = 0;    // mm2
    double centre = 0;  // mm
};
double CentroidShift(double grossArea, double grossCentre, std::initializer_list<LostPart> lost);

// kNm: NEd*eN (kN, mm) for an axial force in compression (NEd > 0), else 0.
double ShiftMoment(double nEdKN, double eNmm);

// How dM meets the moments of the analysis.
enum class ShiftSense {
    // dM has the sign convention of the axis's moments (My sagging positive): it is added
    // with its sign.
    Signed,
    // The section does not tell the direction of the shift against the moment diagram, and
    // its resistances do not depend on the sign: |dM| is added to the magnitude of every
    // station's moment and of the governing moment (an upper bound of either direction).
    Adverse,
};

// Adds dM (kNm) to every check station's design moment about `axis`, to the member's
// governing moment (MyEdMember/MyEdGov or MzEdGov) and, for y, to every point of the My
// diagram, and records it in m.design.ShiftMy or ShiftMz (replacing what was recorded).
// dM = 0 changes nothing. The analysis values are the checks' own from here on: use
// ShiftMomentScope to put them back after the checks.
void AddShiftMoment(Model& m, Axis axis, double deltaMkNm, ShiftSense sense = ShiftSense::Signed);

// Adds dM for the lifetime of the scope (one check routine) and then puts back the
// analysis values and the design record's shift as they were, so that the moment diagrams
// and extremes the windows show stay those of the analysis and a second check adds dM once
// again, not twice. A governing My that the lateral-torsional buckling segments set meanwhile
// goes back without dM.
class ShiftMomentScope {
public:
    ShiftMomentScope(Model& m, Axis axis, double deltaMkNm, ShiftSense sense = ShiftSense::Signed);
    ~ShiftMomentScope();
    ShiftMomentScope(const ShiftMomentScope&) = delete;
    ShiftMomentScope& operator=(const ShiftMomentScope&) = delete;

private:
    Model& m_;
    Axis axis_;
    double diagramShift_ = 0;
    std::array<double, 51> stations_{};
    std::array<float, 51> diagram_{};
    decltype(AnalysisResults::DiagramStepAt) steps_{};
    double myMember_ = 0;
    float myGov_ = 0, myGovShifted_ = 0, mzGov_ = 0;
    double shiftMy_ = 0, shiftMz_ = 0;
};

// The member check's bound on the equivalent uniform moment factors of an axis that
// carries a shift moment; called right after the moment factors of the chosen method.
void BoundShiftMomentFactors(Model& m);
// C1 of lateral-torsional buckling: 1 while My carries a shift moment, else c1.
double ShiftMomentC1(const Model& m, double c1);

}  // namespace velkona
