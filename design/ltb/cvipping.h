#pragma once
// Lateral-torsional buckling of the member (EN 1993-1-1 6.3.2): the moment-shape factors
// C1, C2, C3 and kc, the elastic critical moment Mcr, the reduction factor chi_LT by the
// general case or by the method for rolled and equivalent welded sections, the segments
// between lateral restraints, and the texts of the lateral-torsional buckling dialog.
//
// Everything works on the Model. Arithmetic faults (a zero length, a zero or negative
// critical moment, a zero resistance) raise vb::VbError, which the calculation driver turns
// into its error label; no inf or NaN is ever stored.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/moment_shape_tables.h"

namespace velkona::CVipping {

// ---- Driver ---------------------------------------------------------------------------

// Lateral-torsional buckling state of the member. With loads from the load tables (or a
// cantilever's end forces, LtbTakesLoadShape) and no lateral restraints the whole member is
// treated (factors by support case and load shape, Mcr with the load level); otherwise the
// member is cut into LateralRestraintCountUsed + 1 equal segments (CalcLtbSegments). Leaves
// ChiLTmod, MyRdLT, MyEdGov (segment path: the governing segment's design moment), C1..C3,
// Kc, Mcr, LambdaLT, ChiLT, FMod and the dialog texts.
// The caller's utilisation is |MyEdGov| / (ChiLTmod * MyRdLT).
void CalcLtb(Model& m);

// Segment path: each segment judged by its end-moment ratio; its design moment is the
// largest |My| of the diagram within the segment; the most utilised segment governs (a tie
// goes to the later one). A load inside a segment above its shear centre lowers the
// segment's Mcr to the energy solution (SegmentLoadLevelMcr) when that is the lower.
void CalcLtbSegments(Model& m);

// ---- Moment-shape factors ---------------------------------------------------------------

// Whole-member C1, C2, C3 by support case and load shape, interpolated on k; end moments alone
// (a straight diagram, not on a cantilever) take C1 and C3 of the end-moment table, as between
// restraints and for typed end forces. Otherwise C1 is at most the closed form of the member's
// own diagram unless that diagram is the row's own
// (TabulatedShape; not for the cantilever, whose C1 is capped by the closed form of its
// diagram mirrored about the fixed end when a moment is applied to it: at its free end, given
// as end forces or in the loads table (FreeEndMoment), or along it); then the manual factors
// and the closed-form C1. Kc = 1/sqrt(C1) of the same diagram read as for forks (k = 1, the
// cantilever's k = 2), whatever k is.
void MomentFactors(Model& m);

// Closed-form C1 from five moments of the diagram (ends, quarter points, mid-span) with the
// same factor k at both ends. Single precision.
float AlternativeC1(const Model& m, float k);

// The closed form behind AlternativeC1 for any diagram: its largest moment mMax (signed) and
// its values at the ends and quarter points q[0..4], with the factor k at both ends; a k above
// 1, outside the formula's range, is read as 1 (the length k L stays the caller's).
double GeneralShapeC1(double mMax, const std::array<double, 5>& q, double k);

// The diagram between points j1 and j2 at its ends and quarter points, interpolated between
// the points.
std::array<double, 5> QuarterPoints(const std::array<float, 51>& diagram, int j1, int j2);

// Whether the member's My diagram is the one the whole-member row describes: that of a
// uniform load alone (uniform) or of one point load at mid-span alone, over the straight
// line between its end values that the supports give, with no applied moment about y. Ends
// on springs of neither 0 nor 100 % take rows blended for no diagram: none is their own.
bool TabulatedShape(const Model& m, bool uniform);

// The tabulated base rows and the end-moment table (model/moment_shape_tables.h).
using MomentShapeTables::BaseRow;
using MomentShapeTables::BaseRowFactors;
using MomentShapeTables::EndMomentFactors;
using MomentShapeTables::EndMomentTable;
using MomentShapeTables::ShapeFactors;

// What MomentFactors reads of the member's diagram, the same for every length factor: read
// once, the factors of any factor k follow from it (FactorsUsed) with no pass over the
// diagram.
struct DiagramFacts {
    explicit DiagramFacts(const Model& m);
    bool flat = false, uniform = false, mixed = false;
    double mMax = 0;  // kNm, the largest moment with its sign
    // Not on a cantilever: end moments alone (their ratio psi and the compressed flange's
    // psiF), else whether the diagram is its row's own (TabulatedShape), else its quarter
    // points.
    bool endMomentsOnly = false, ownRow = false;
    double psi = 0, psiF = 0;
    std::array<double, 5> quarters{};
    // A cantilever: which of its rows, its free end's moment, whether that caps C1 by the
    // diagram mirrored about the fixed end, and that diagram.
    bool spanLike = false, tipCap = false;
    double tip = 0;
    std::array<double, 5> mirrored{};
    // The alternative C1's largest moment and points (AlternativeC1).
    float altMMax = 0;
    std::array<double, 5> altQuarters{};
};

// C1 (after the shift moment's), C2 and C3 (at single precision) as MomentFactors sets them for
// the length factor k, of the diagram whose facts are `facts`.
ShapeFactors FactorsUsed(const Model& m, const DiagramFacts& facts, float k);

// ---- Elastic critical moment -------------------------------------------------------------

// Whole-member Mcr (N mm) with C1, C2, C3 and the load level: sets Za, Zg, LtbLength,
// SegmentMcr(0) and McrSegment, and what the load level did against the load at the shear
// centre. With loads of both directions (not on a cantilever) by the energy solution: for
// k = 0.5 that of the member with both ends held; for other factors below 1 that of the
// fork-supported beam of length k L, which may lower Mcr below the closed form at the shear
// centre but never raise it.
// Mcr never rises as k rises: a factor the window offers takes at least the Mcr of the same
// member with each larger offered factor up to forks (k = 1, a cantilever's 2), and a typed
// factor between two offered ones at least what the larger takes and at most what the smaller
// takes and what each factor of two decimals between the smaller and itself gives
// (McrRoute::OtherFactor and BetweenFactors, and McrBoundFactor say where such a bound decided).
void CriticalMoment(Model& m);

// The energy solution of the whole member's diagram with its loads at their level (N mm), with
// the Wagner term of the single-symmetric I, that bounds the Mcr of an I, a channel or the flat
// bar: between forks over k L for k >= 1, with both ends held over L for 0.5 <= k < 1; 0 for a
// cantilever, another section, or where it has no positive factor. The factors and LtbLength
// are those last calculated.
double MemberEnergySolution(const Model& m);

// Whether the solution with both ends held against lateral bending and warping bounds the rows
// that the length factor k reads: 0.5 <= k < 1 on ends that are no cantilever's, for every
// section whose closed form takes its own Iz, It and Iw (the I's, the channels, the flat bar;
// not the general profile's typed values, nor the plates' stiffener stress). Under uniform
// moment that solution is the closed form with C1 = 1 over half the length between restraints.
bool HeldEndsSolutionBounds(const Model& m, float k);

// Mcr (N mm) of a segment of length LtbLength with the segment's C1 and C3 and the sign of
// its design moment (which flange is compressed); no load-level term.
double SegmentCriticalMoment(const Model& m, double c1, float c3, double mDesign);

// Height of the load for the critical moment: za above the centroid and zg above the shear
// centre (mm) by LoadLevel (1 top flange, 2 centroid, 3 bottom flange, otherwise the typed
// Za); 0 for the sections that take no load level.
struct LoadHeights {
    double za = 0, zg = 0;
};
LoadHeights LoadLevelHeights(const Model& m);

// Whether the My diagram is only rounding beside what the member carries: its largest moment
// is at most a billionth of the largest moment of either plane and of the largest shear inside
// the member times the length. The end points' shears are left out: they are the supports'
// reactions, with any force standing on a support, which bends nothing. Lateral-torsional
// buckling then takes it as the diagram of no moment at all.
bool BendsNothing(const Model& m);

// A cantilever's moment just inside its free end (kNm), however it is given: the diagram's
// last point holds what lies beyond a moment applied there, which is 0.
double FreeEndMoment(const Model& m);

// The My diagram as lateral-torsional buckling reads it (kNm): none where it is only rounding
// (BendsNothing), and a cantilever's free end with the moment just inside it.
std::array<float, 51> LtbDiagram(const Model& m);

// The same as the segment between points j1 and j2 reads it: where a point moment steps the
// diagram at an end of the segment, that end holds the segment's own side of the step.
std::array<float, 51> SegmentDiagram(const Model& m, int j1, int j2);

// The transverse load that the load level applies to, from the moment diagram of the
// combination in hand: the loads that make the diagram between points j1 and j2 (at its inner
// points, and at a cantilever's free end when the whole member is taken; the step of a moment
// applied in the z plane, within the member or at its ends, is no load). sense is 1 for loads
// acting downwards, -1 upwards, 0 for no transverse load or loads of both directions (bothWays).
struct TransverseLoad {
    int sense = 0;
    bool bothWays = false;
};
TransverseLoad TransverseLoadBetween(const Model& m, int j1, int j2, bool wholeMember);

// What the load level did to Mcr against the same loads at the shear centre: -1 lowered it
// (destabilising), 1 raised it (stabilising), 0 left it.
int LoadLevelSignOf(double withLevel, double atShearCentre);

// zg as the critical moment takes it: positive when the load acts toward the shear centre
// from where it is applied (destabilising: gravity on the top flange, uplift on the bottom
// flange), negative when it acts away from it; 0 without a transverse load.
inline double EffectiveZg(double zg, int sense) { return sense * zg; }

// The load level of the last calculation in words: where the load acts ("load on the top
// flange"), which way ("acting downward", or for loads of both directions their resultant)
// and what it does to Mcr ("destabilising", "stabilising", "no effect"); all empty where the
// check ran without a load level (end forces, a section that takes none) or did not run.
struct LoadLevelEffect {
    std::string where, direction, word;
};
LoadLevelEffect LoadLevelEffectOf(const Model& m);

// The same as one text for the windows and the sheet, e.g. "load on the top flange, acting
// downward: destabilising"; empty without a load level.
std::string LoadLevelEffectText(const Model& m);

// A segment of the segment path with its load at zg away from the shear centre: the
// energy-method Mcr (N mm) of the diagram between points j1 and j2 over LtbLength, with the
// loads at zg or, atShearCentre, at the shear centre; 0 when it does not apply (load at the
// shear centre, no load inside the segment, a section without a load level). The caller
// takes the lower of this and the closed form.
double SegmentLoadLevelMcr(const Model& m, int j1, int j2, bool atShearCentre = false);

// ---- Stretches at their true places ---------------------------------------------------------

// A stretch of the member between two places, as fractions x/L of the member's length
// (0 <= from < to <= 1): a segment between lateral restraints runs from one restraint's true
// place to the next, whether or not that falls on one of the diagram's 51 points.
struct Stretch {
    double from = 0, to = 1;
};

// Segment i (0 .. n) of the n + 1 between n equally spaced lateral restraints: from one
// restraint's true place, i/(n + 1), to the next.
Stretch SegmentStretch(int i, int n);

// A segment's moments taken at its true places (kNm): at its start and end, each the segment's
// own side of a moment applied there (LtbMomentAt); its design moment, the largest |My| in it
// (signed): its ends, the diagram's points strictly inside, and the check stations, the steps
// and both sides of each point load that stand inside; psi, the ratio of the smaller end moment
// to the larger, 1 where the design moment lies inside (the end moments then do not describe the
// diagram); curved where the diagram leaves the straight line between its end moments by more
// than 1 % of the design moment (a load acts inside it).
struct SegmentMoments {
    float start = 0, end = 0, design = 0;
    double psi = 0;
    bool curved = false;
};
SegmentMoments SegmentMomentsOf(const Model& m, Stretch s);
// The same for a caller that reads many stretches of one diagram: `moments` reads it
// (LtbMomentReader of m, design/ltb/cvipping_stretch.h).
class LtbMomentReader;
SegmentMoments SegmentMomentsOf(const Model& m, Stretch s, const LtbMomentReader& moments);
// Its design moment alone, for a caller that reads nothing else of it.
float SegmentDesignMoment(const Model& m, Stretch s, const LtbMomentReader& moments);

// The diagram of a stretch at its ends, `start` and `end` (each its own side, as
// SegmentMomentsOf reads them), and at its quarter points, read at their places; at a quarter
// point where a moment applied there steps the diagram, the side of the larger magnitude (the
// fuller diagram, the lower C1).
std::array<double, 5> QuarterPoints(const Model& m, Stretch s, double start, double end);
std::array<double, 5> QuarterPoints(const Model& m, Stretch s, double start, double end,
                                    const LtbMomentReader& moments);

// The My diagram as lateral-torsional buckling reads it (LtbDiagram), at the place x/L = xl
// (kNm): between the diagram's points as the loads of the combination in hand make it; where
// a moment applied at xl steps it, side -1 reads the value just left of the step, +1 just right.
double LtbMomentAt(const Model& m, double xl, int side);

// The same as SegmentLoadLevelMcr, SegmentEnergyBound and TransverseLoadBetween for a stretch
// at its true places: its diagram, its end moments, its loads and their heights taken between
// those places. Mcr is the critical factor times the largest |My| of the stretch.
// A positive `ceiling` (N mm): the caller takes the solution or bound only below it, and 0
// stands for one proven at or above it too (one factorisation; see EnergyMcr).
double SegmentLoadLevelMcr(const Model& m, Stretch s, bool atShearCentre = false, double ceiling = 0);
double SegmentEnergyBound(const Model& m, Stretch s, bool ownShape, double ceiling = 0);

// SegmentLoadLevelMcr with the load level under a positive ceiling, for a caller that takes
// Mcr only below the ceiling but keeps the solution for what its texts say: `unsolved` where
// the 0 is only the ceiling's (the solution proven at or above it, or none: solving it without
// the ceiling tells which), not a stretch where the load level does no work.
struct LoadLevelSolution {
    double mcr = 0;  // N mm, 0: none or unsolved
    bool unsolved = false;
};
LoadLevelSolution SegmentLoadLevelSolution(const Model& m, Stretch s, double ceiling);
TransverseLoad TransverseLoadBetween(const Model& m, Stretch s, bool wholeMember);

// The segment of an I, a channel or the flat bar between points j1 and j2: the energy solution
// of the segment with its diagram and the loads inside it at their level (with the Wagner term
// of the single-symmetric section), which its Mcr may not pass: the fork-supported beam of the
// segment's buckling length for k >= 1, the segment with both ends held against lateral
// bending and warping for 0.5 <= k < 1 (ends that are no cantilever's); 0 where it does not
// apply. A diagram the
// end-moment table was made for (`ownShape`: straight between its end moments) is bounded
// too: the table gives one C1 for every section, above the energy solution of some. The
// caller takes the lower of this and its Mcr.
double SegmentEnergyBound(const Model& m, int j1, int j2, bool ownShape);

// Whether both sign readings of a diagram (MomentSignReading) take its one critical factor, the
// Mcr at its largest moment over that moment: where the Mcr of the larger moment's sign meets
// an energy solution of the whole diagram (with the Wagner term of both signs in it) for the
// ends the factor stands for: the single-symmetric I, its moment factors the program's own, no
// cantilever, forks over k L (k >= 1) or both ends held (k = 0.5). Elsewhere no such solution
// bounds the other sign's reading, and it takes the lower of that factor and the closed form
// with the zj of its own sign.
bool OneCriticalFactorForBothSigns(const Model& m);

// Stiffnesses (N mm2, N mm4) and heights (mm) of a fork-supported beam for the energy
// method; zjTop, zjBot are the mono-symmetry distances with the top or bottom flange in
// compression (0 for a doubly symmetric section).
struct EnergyBeam {
    double EIz = 0, EIw = 0, GIt = 0, zg = 0, zjTop = 0, zjBot = 0;
};

// A moment applied inside the diagram: it steps by `jump` (N mm, left to right) at `at` (0 .. 1)
// of interval `interval` (from point interval to interval + 1); the moments at the points
// are those at the points themselves, either side of the step.
struct EnergyStep {
    int interval = 0;
    double at = 0, jump = 0;
};

// A stretch's diagram for the energy solution, in x / l of the stretch (0 .. 1): M (N mm) at
// its knots (the first at 0, the last at 1, in order), just left and just right of each (an
// applied moment steps it), straight between them but for the simply supported moment of the
// forces and partial loads between two knots; the forces P l and partial loads q l^2 (N mm,
// downwards positive, so that the moment they make is sagging) at their places, every one at
// the beam's zg.
struct EnergyKnot {
    double at = 0, left = 0, right = 0;
};
struct EnergyForce {
    double at = 0, load = 0;
};
struct EnergySpread {
    double from = 0, to = 0, q0 = 0, q1 = 0;
};
struct EnergyDiagram {
    std::vector<EnergyKnot> knots;
    std::vector<EnergyForce> forces;
    std::vector<EnergySpread> spreads;
};

// A stretch's diagram for the energy solution (StretchDiagram) with the largest moment its
// Mcr multiplies (StretchPeak).
struct StretchReading {
    EnergyDiagram d;
    double peak = 0;
};

// The energy solutions of the stretch `s` as SegmentLoadLevelMcr (LoadLevel, with the load
// level unless atShearCentre) and SegmentEnergyBound (Bound) give them, its diagram read once
// for all of them, the first time one needs it: it is the same at every length factor and
// buckling length, which each solution reads from the model when it is solved.
class StretchSolutions {
public:
    StretchSolutions(const Model& m, Stretch s) : m_(m), s_(s) {}
    // For a caller that holds the combination's loads and diagram read (`moments`, of m, which
    // outlives this) and the stretch's design moment (kNm, SegmentMomentsOf of m and s).
    StretchSolutions(const Model& m, Stretch s, const LtbMomentReader& moments, float design)
        : m_(m), s_(s), moments_(&moments), design_(design) {}
    LoadLevelSolution LoadLevel(double ceiling, bool atShearCentre = false);
    double Bound(double ceiling);

private:
    const StretchReading& Reading();
    const Model& m_;
    Stretch s_;
    const LtbMomentReader* moments_ = nullptr;
    float design_ = 0;
    std::optional<StretchReading> reading_;
};

// Lowest positive factor on the diagram d of a stretch of length `length` (mm) at which it
// buckles laterally-torsionally, between forks (u = phi = 0 at both ends) or with both ends
// held (u = u' = phi = phi' = 0), by finite elements within a proven 1e-6 of the converged
// discrete problem; 0 when there is none. `refine` divides every element (the convergence
// tests' mesh doubling). `ceiling`, where positive, is a factor the caller needs the solution
// only below: where one factorisation proves the solution above it, 0 is returned unsolved.
// Where `unbounded` is given and the ceiling is so proven, the factor without the ceiling is
// solved on the pencil already built and left there (what a call without the ceiling gives, to
// the last bit), with both ends held; 0 there otherwise.
double EnergyCriticalFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds,
                            int refine = 1, double ceiling = 0, double* unbounded = nullptr);

// The error EnergyCriticalFactor's mesh holds (relative, above the converged factor): a tenth of
// the half percent a solution answers for, so that an estimate of it that is off by a few
// times still keeps the solution within that.
constexpr double kEnergyMeshError = 5e-4;

// The error of EnergyCriticalFactor's mesh for the stretch (relative, estimated from above):
// the factor's rise on the mesh's coarser half over 15 (the elements converge as the fourth
// power of their length), for the tests.
double EnergyMeshError(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds);

// The largest |M| (N mm) of the diagram, between its knots too (its true peak).
double LargestMoment(const EnergyDiagram& d);

// Lowest positive factor on the moment diagram (moments at equally spaced points over
// length, ends at the forks, in N mm; the loads are those that make the straight-sided
// diagram, at zg) at which the beam buckles laterally-torsionally, by a Rayleigh-Ritz series of
// the twist with the lateral displacement taken out exactly; 0 when there is none. kinks, when
// given (one for each moment), are those loads times the spacing, in N mm, where the diagram's
// second differences are not the loads; steps are the applied moments inside it (without
// kinks the loads are the second differences of the diagram less its steps).
double EnergyCriticalFactor(const EnergyBeam& b, double length, std::span<const double> moments,
                            std::span<const double> kinks = {}, std::span<const EnergyStep> steps = {});

// The same for a beam whose ends are held against lateral bending and warping (u = u' = phi =
// phi' = 0 at both ends, the length factor 0.5 of the closed form), by a Rayleigh-Ritz series
// of sin(pi x/l) sin(n pi x/l), which satisfies those ends; length is the member's own.
double EnergyCriticalFactorHeldEnds(const EnergyBeam& b, double length, std::span<const double> moments,
                                    std::span<const double> kinks = {}, std::span<const EnergyStep> steps = {});

// The calculation driver holds one for each recalculation. The energy method integrates each
// diagram exactly from the jumps of its pieces and needs no tables of integration points
// any more: nothing is kept, and the results are those without it.
class EnergyTableScope {
public:
    EnergyTableScope();
    ~EnergyTableScope();
    EnergyTableScope(const EnergyTableScope&) = delete;
    EnergyTableScope& operator=(const EnergyTableScope&) = delete;
};

// While one lives (the calculation driver holds one over the member analysis, whose
// combinations' checks all run and only the governing one's are kept), the segment path
// leaves what only the texts read of the governing segment's load level for later (the
// sense of the loads inside it, the energy solution of its loads at the shear centre, and
// its load-level solution where that lies above the segment's closed form and was left
// unsolved: McrSegmentWaiting): they decide no resistance. The governing combination's are
// then solved by FinishShearCentre, on the diagram with the shift moment it carried
// (McrLoadLevelShift).
class ShearCentreDeferral {
public:
    ShearCentreDeferral();
    ~ShearCentreDeferral();
    ShearCentreDeferral(const ShearCentreDeferral&) = delete;
    ShearCentreDeferral& operator=(const ShearCentreDeferral&) = delete;
};

// While one lives the whole-member path does the same where the load-level solution is the
// member's Mcr and the solution at the shear centre is sure to be positive
// (ForkSolutionAtCentrePositive), which is all a combination's Mcr needs of it; nothing is
// left for later there while a shift moment moves the diagram (ShiftMy), which takes no such
// route anyway.
bool ShearCentreDeferred(const Model& m);

// Solves the energy solutions the segment path or the whole-member path left
// waiting (with the model holding the combination and checks it was left by) and writes
// what the load level did, as that path writes it; nothing when none waits.
void FinishShearCentre(Model& m);

// The whole-member path's part of FinishShearCentre: McrShearCentre and LoadLevelSign from
// the waiting load-level solution against the same loads at the shear centre.
void FinishMemberShearCentre(Model& m);

// Whether the energy solution of a fork-supported beam with the moments `moments` (at equal
// spacing, ends at the forks), no Wagner term (zj = 0) and its loads at the shear centre is
// sure to give a positive, finite factor: the diagram's work on the first pair of sine terms,
// the integral of M sin^2(pi x / l), is clear of 0 by more than its rule's error and 1e-6 of
// the diagram's size. False says nothing.
bool ForkSolutionAtCentrePositive(std::span<const double> moments);

// ---- Moments of both signs ------------------------------------------------------------------

// A section whose flanges differ (TypeRules twoSidedMyResistance) has, for each sign of My, its
// own resistance, modulus, class and, for the single-symmetric I, its own zj: a member that
// carries moments of both signs is checked for each sign with its own values, and the worse
// governs. The signs to read: {0} where one reading, of the moment of larger magnitude,
// serves (the flanges alike, or the member bends one way only), {BucklingMomentSign} where the
// section buckles under that sign only, else {1, -1}.
struct MomentSigns {
    int count = 1;
    std::array<int, 2> sign{0, 0};
};
MomentSigns MomentSignsToRead(const Model& m);

// The sign of the moments under which a section can buckle laterally (1 sagging, -1 hogging; 0
// either): a stiffened plate's stiffener buckles only where a hogging moment compresses its
// free outstand; a sagging moment puts that outstand in tension over its whole depth and the
// plate, which the deck it belongs to holds, in compression.
int BucklingMomentSign(const Model& m);

// Why lateral-torsional buckling does not act on the member: the text where its section
// buckles under one sign of moment only (BucklingMomentSign) and the member carries none of
// that sign, else empty.
std::string NoBucklingMomentText(const Model& m);

// The member's largest moment of one sign (kNm, with its sign; sign 1 sagging, -1 hogging):
// MyEdGov where that is of the sign, else the extreme of that sign over the diagram that
// lateral-torsional buckling reads and the check stations; 0 where it carries none.
double SignedExtreme(const Model& m, int sign);

// While one lives, lateral-torsional buckling reads the moments of one sign only: on the
// whole-member path the member's largest moment of that sign, on the segment path each
// segment's; MyEdGov, MyRdLT, the modulus, the compressed flange's curve and zj are those of
// that sign. Mcr stays the critical factor of the whole diagram (of the segment's), read against
// that moment: Mcr at the diagram's largest moment times |moment| / |largest|, its Wagner term
// with the zj of the sign of the largest moment (OneCriticalFactorForBothSigns), or, where no
// energy solution bounds the sign read, with the zj of that sign where that gives the lower
// Mcr. The plates' Mcr is the stiffener's buckling stress times the modulus of the side in
// compression, which no diagram enters.
class MomentSignReading {
public:
    explicit MomentSignReading(int sign);
    ~MomentSignReading();
    MomentSignReading(const MomentSignReading&) = delete;
    MomentSignReading& operator=(const MomentSignReading&) = delete;
};

// The sign a MomentSignReading reads (0: none lives).
int MomentSignRead();

// CalcLtb for each sign that MomentSignsToRead gives, the worse (the larger
// |MyEdGov| / (ChiLTmod MyRdLT), the first of equal ones) left in the model as CalcLtb leaves
// it; returns its sign (0: one reading, of one sign or of the larger moment).
int CalcLtbEachSign(Model& m);

// Names the sign that governs a result line after its clause (element 4): " < 1.0 (Ch 6.3.2)"
// becomes " < 1.0 (Ch 6.3.2); sagging governs"; sign 0 leaves the line as it is.
void NameGoverningSign(std::array<std::string, 5>& line, int sign);

// ---- Reduction factor ---------------------------------------------------------------------

// EN 1993-1-1 6.3.2.2 from McrSegment. M (kNm, signed) picks the compressed flange of the
// single-symmetric I. Sets LambdaLT, ChiLTmod, ChiLT (= ChiLTmod) and FMod (= 1).
void ChiLtGeneral(Model& m, float M);

// EN 1993-1-1 6.3.2.3 with the national annex's lambda_LT,0 and beta and the modification
// factor f. Sets LambdaLT, ChiLT, FMod and ChiLTmod. The flat bar and the stiffened plates
// (and any section the method does not cover) take the general case.
void ChiLtRolled(Model& m, float M);

// chi_LT,mod of the interaction's My term: the one paired with the member's largest moment.
inline double MemberChiLT(const DesignValues& d) { return d.ChiLTmodMember > 0 ? d.ChiLTmodMember : d.ChiLTmod; }

// ---- Results and texts --------------------------------------------------------------------

// Whole-member path: MyRdLT of the governing side, Mcr, and the dialog texts.
void FormatLtbResult(Model& m);

// Empties the lateral-torsional buckling dialog's values: what it shows for a calculation
// without the check (or before it runs).
void ClearLtbResult(Model& m);

// Segment path: the governing segment's text and the dialog texts.
void FormatSegmentResult(Model& m);

// The basis of the governing Mcr where it is not the closed form with the C1 shown (segment
// path): a sentence for the C1 of a bent segment and one for the load-level step, with the
// closed-form Mcr before it, the ratio applied and the effective C1; none when Mcr is that
// closed form.
std::vector<std::string> McrBasisLines(const Model& m);

// Text of segment g of n + 1 ("0 - L/3", "1L/3 - 2L/3", "2L/3 - L").
std::string SegmentText(int g, int n);

}  // namespace velkona::CVipping
