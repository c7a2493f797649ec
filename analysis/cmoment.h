#pragma once
// Member analysis: internal forces and deflections of the member in closed form.
//
// Every load row is solved on its own for the support case into the work tables of its
// load kind (moment, shear, deflection work value at the 51 diagram points x = j*L/50,
// moment and shear at the check stations); the store routines then copy each row into the
// per-load tables of the load's plane and turn the deflection work value into millimetres.
//
// Conventions shared by all solutions: x in m from end 1; moments sagging positive;
// V = dM/dx (V(0) is the reaction at end 1, V(L) minus the reaction at end 2), except for
// the cantilever, whose shear is reported as -dM/dx (minus the load between x and the free
// end); deflections positive in the load direction. Support cases: 0 pinned-pinned,
// 1 pinned at x = 0 / fixed at x = L, 2 fixed-fixed, 3 both ends spring-restrained (blend
// of 0 and 2), 4 cantilever fixed at x = 0, 5 pinned / spring at x = L (blend of 0 and 1).
//
// Faults (zero or negative length or modulus, zero second moment of area, a value out of
// range) raise vb::VbError with a short cause; nothing non-finite is ever stored.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/member_ends.h"
#include "model/model.h"

namespace velkona::CMoment {

// Sets StationXL and LastStation: the automatic stations x/L = 0, 0.1, .., 1.0 plus, in
// loads mode, a pair at every point-load row off the member ends holding the forces of either
// side of it (StationSide), or the user's calculation points only (CalcPointsOn = 1), a point at
// a point load inside the member as two such stations. The analysis sets them for the loads of
// every combination it forms and the solutions evaluate these; each combination then takes
// those of its own loads (a case it takes at 0 places none) and adds its own at its diagrams'
// extremes (AddPeakStations).
void SetCheckStations(Model& m);

// Each solution returns false when its row holds no load and is left all +0 without being
// solved (the storage then need not look at it), true otherwise.

// Closed-form solution of the full-length uniform line load q (kN/m) of uniform row
// 0..4 (row 0 = self-weight) into row `row` of WorkM, WorkV, WorkDefl, WorkMSt, WorkVSt.
bool SolveUniformLoad(Model& m, int16_t row, float q);

// Copies each point-load row 1..8 into PointForce or PointMoment by its kind.
void SplitPointLoads(Model& m);

// Closed-form solution of the point force PointForce(row) at PointLoadX(row) into row
// `row` (1..8) of ForceWorkM, ForceWorkV, ForceWorkDefl, ForceWorkMSt, ForceWorkVSt.
bool SolvePointForce(Model& m, int16_t row);

// Partial trapezoidal load of partial row `row` (1..3): q1 at x1 to q2 at x2 (kN/m, m), cut
// into 20 strips of equal width, each replaced by a point force at its centre; the 20
// point-force solutions are summed into row `row` of TrapWorkM, TrapWorkV, TrapWorkDefl,
// TrapWorkMSt, TrapWorkVSt. A load given with x1 > x2 is the same load with its ends
// exchanged; the part of a load beyond the member ends does not act, and a load cut at an
// end takes the intensity interpolated there.
bool SolvePartialLoad(Model& m, int16_t row);

// What the end moments (kNm, at x = 0 and at x = L) of SolvePartialLoad's strips lack of the
// trapezoidal load's own statics on the member's supports (its part on the member, `span`):
// the load's end moments less its strips'. Between the ends every diagram is the straight
// line between its end moments plus the simply supported moment of its loads, so with these
// the member's moment is the load's own everywhere. The strips overstate a full-length uniform
// load's fixed-end moments by 1/800 of them (20 strips), which is much of a net diagram where
// loads of opposite directions nearly cancel.
struct EndMoments {
    double start = 0, end = 0;
};
EndMoments PartialLoadStripsOffset(const Model& m, const member_ends::TrapezoidSpan& span);

// Closed-form solution of the point moment PointMoment(row) (kNm, raising the sagging moment
// by M0 from just left to just right of it) at PointLoadX(row) into row `row` (1..8) of
// MomentWorkM, MomentWorkV, MomentWorkDefl, MomentWorkMSt, MomentWorkVSt.
bool SolvePointMoment(Model& m, int16_t row);

// Copy one solved row into the plane tables of its load's plane (z: My, Vz, Dz, MySt,
// VzSt; y: Mz, Vy, Dy, MzSt, VySt), with the deflection in mm = work value * 1e-12 / I,
// I = Iy for the z plane and IzDeflection for the y plane. The other plane's row is 0.
// `solved` is what the row's solution returned: false stores the empty row without
// looking at its work values (the plane's I is checked all the same).
void StoreUniformLoadResults(Model& m, int16_t row, bool solved = true);  // rows 0..4, plane UniformLoadDir
void StorePartialLoadResults(Model& m, int16_t row, bool solved = true);  // rows 1..3, plane PartialLoadDir
void StorePointForceResults(Model& m, int16_t row, bool solved = true);   // rows 1..8, plane PointLoadDir
void StorePointMomentResults(Model& m, int16_t row, bool solved = true);  // rows 1..8, plane PointLoadDir

// ---- load combinations -------------------------------------------------------------------
// Each superposes every load row from the plane tables with the factor of its load case
// and writes the design diagrams, the station values, NEd, QEdTotal and the serviceability
// deflection lines DeflY/DeflZ, all from zero. The expressions of EN 1990 (Eq 6.10, 6.10a,
// 6.10b) are formed by AnalyseMember from the load cases summed once (detail::SumCases,
// FactorsEq610.., Compose): the permanent loads (the G rows and the self-weight, as one)
// unfavourable or, with gamma_G,inf and neither xi nor a reliability factor, favourable, and
// each variable load case (Q1, Q2) leading in turn where both act: the leading one takes its
// partial factor, the other its partial factor times its own psi0 (Eq 6.10 and 6.10b; Eq
// 6.10a takes psi0 on both, so there the order changes nothing). A case with no load, or one
// left out (gamma_Q,inf = 0: every combination is checked and the worst governs), leaves the
// other leading alone, without psi0. The characteristic combination (Eq 6.14a) the same with factor 1 on G and on
// the leading case.
enum class PermanentLoads { Unfavourable, Favourable };
struct VariableLoads {
    bool q1 = true, q2 = true;  // the case is taken (and holds a load)
    bool q2Leads = false;       // where both are taken: Q2 leads, Q1 accompanies
};
void CombineUserFactors(Model& m);  // user's ULS and SLS factors
void CombineUnfactored(Model& m);   // "Basic loads": the ticked rows, factor 1

// Whether each load case (G, Q1, Q2) takes a factor other than 0 in some combination of the
// design loads that the chosen method forms (every case under "Basic loads", whose rows take
// part by their ticks, and under a method that combines nothing). The deflection lines read
// the characteristic combination apart from this.
std::array<bool, 3> CasesActing(const LoadCombination& c);

// Whether a load row of case `loadCase` (ticked or not) takes part in some combination of the
// design loads that the chosen method forms: under "Basic loads" a ticked row; otherwise a row
// of a case whose factor is not 0 in one of them. A row that takes part in none changes no
// design value, and nothing the checks read from the rows may take it as a load (the planes
// loaded, the stations, the moments applied).
bool RowActs(const LoadCombination& c, double loadCase, bool ticked);
// The same where the cases that act (CasesActing) are known.
bool RowActs(const LoadCombination& c, const std::array<bool, 3>& acting, double loadCase, bool ticked);

// Check stations at the extremes of the combined moment diagrams, after the stations the
// solutions evaluated: where the shear of a plane changes sign between them, found on the
// cubic through the moments and shears either side (exact under a line load that varies
// linearly there), or at the point load across which it changes. Both planes' design values
// are stored there; the largest moments first while the 41 stations last. Each combination
// runs it at its end (PeakStations). Without the user's calculation points LastStation counts
// them, and the section check reads them too; with them the section check reads the user's
// points alone (0..LastStation) and the peaks stand after them, for the member's readings.
// pointFactor[i]: the combination's factor of point-load row i (1..8), for the forces standing
// on a support, whose reaction the diagram's end shear holds with the member's shear.
using PointFactors = std::array<double, 9>;
void AddPeakStations(Model& m, const PointFactors& pointFactor);

// The last station of the member's own readings (its extremes, the segments of lateral-
// torsional buckling): LastStation, and after it the peak stations where the user's
// calculation points are the section's stations.
int LastMemberStation(const Model& m);

// Whether station k holds the support's side of a load standing on a support: the end
// section between the load and the support (left of a load at x = 0, right of one at x = L).
// The section check reads it; the member bends by its own side, which the diagram's end point
// and the end's other station hold, and its extremes are those of that side.
inline bool SupportSideStation(const AnalysisResults& a, int k) {
    const auto kk = static_cast<std::size_t>(k);
    return (a.StationXL[kk] == 0.0f && a.StationSide[kk] < 0) || (a.StationXL[kk] == 1.0f && a.StationSide[kk] > 0);
}

// Forgets the peak stations of an earlier combination (before a combination sets its own).
void DropPeakStations(Model& m);

// Extremes with their positions, end and mid-span moments, zero crossings, end-moment
// ratios and the moment-shape values of EN 1993-1-1 Table B.3.
void FindMaxima(Model& m);

// Whether the loads table holds a moment in the plane (`zPlane`: My) at the cantilever's free
// end, x = L: the last diagram point then holds what lies beyond it (0), which no section carries.
bool MomentAtFreeEnd(const Model& m, bool zPlane);

// The mean design shear (kN) over the interval from diagram point i to i + 1 (0..49) of the
// z plane (Vz) or the y plane (Vy), each end on the interval's own side where a point force
// steps the diagram there (DiagramSteps). At the member's ends the end point's shear may hold
// a load standing on the support: there the shear of the two inner points is carried out to
// the interval's middle.
double IntervalMeanShear(const AnalysisResults& a, bool zPlane, int i);

// Largest deflection in z and y against L/n: the result lines DeflZText/DeflYText with
// their verdict colours.
void DeflectionCheck(Model& m);

// End-force mode: design values at the stations, then the diagrams, extremes, end moments
// and moment-shape values, all linear between the given end forces. Deflections are not
// computed in this mode: the deflection lines and their result lines are cleared.
void InterpolateEndForces(Model& m);
void DiagramsFromEndForces(Model& m);

// Governing moments of the member checks: MyEdGov/MyEdMember (signed) and MzEdGov
// (magnitude) from the extremes.
void SetGoverningMoments(Model& m);

// The one entry into the member analysis, once per recalculation after the section
// properties (Iy, IzDeflection, MassPerMetre) are set: check stations; then in end-force
// mode the end-force design values, in loads mode the loads restricted to what the section
// type carries (on a working copy, see Model::loadsUsed), the self-weight row, every
// solution, the storage by plane, the chosen combination (Eq 6.10a/b: both expressions
// through the check dispatch registered at start-up (model/calculate_hook.h), which leaves
// SectionIRMax, MemberIRMax and CalcError; the larger utilisation governs, a tie goes to
// 6.10b), the
// maxima and the deflection check; last the governing moments.
void AnalyseMember(Model& m);

// The per-load tables are not cleared between calculations: the analysis rewrites every
// row it uses in full (AnalysisTables). A calculation whose analysis did not solve them (end
// forces, a failure before the solutions) calls this at its end, which clears the rows an
// earlier analysis left, so that they never show a result of another calculation.
void ForgetUnsolvedTables(Model& m);

}  // namespace velkona::CMoment
