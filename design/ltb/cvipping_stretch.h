#pragma once
// The z-plane loads of the combination in hand at their places, and a stretch of the member
// as the energy solution of the critical moment takes it.
#include <array>
#include <vector>

#include "design/ltb/cvipping.h"
#include "model/model.h"

namespace velkona::CVipping {

// The loads of loadsCombined that bend the member about y, each times its case's factor in
// the combination in hand: forces P (kN) and moments (kNm, raising the sagging moment from
// just left to just right) at x, partial and uniform loads q0 at x0 to q1 at x1 (kN/m), places
// in m from end 1, downwards positive; none with end forces (the diagram is straight).
struct PlacedForce {
    double x = 0, load = 0;
};
struct PlacedMoment {
    double x = 0, moment = 0;
};
struct PlacedSpread {
    double x0 = 0, x1 = 0, q0 = 0, q1 = 0;
    // q(x) = alpha + beta x (kN/m, x in m), worked out once for every place that reads it.
    double beta = 0, alpha = 0;
};
struct PlacedLoads {
    std::vector<PlacedForce> forces;
    std::vector<PlacedMoment> moments;
    std::vector<PlacedSpread> spreads;
    // What the analysis's end moments (kNm, at x = 0 and x = L) lack of these loads' own
    // statics: it takes each partial load as the forces of its strips
    // (CMoment::PartialLoadStripsOffset, times the load's factor).
    std::array<double, 2> stripsOffset{};
};
PlacedLoads LoadsOfCombination(const Model& m);

// LtbDiagram of a member that bends (not BendsNothing).
std::array<float, 51> BentDiagram(const Model& m);

// The stretch's diagram for the energy solution (EnergyDiagram, in units of the stretch's own
// length): knots at its ends (each end its own side of a step there) and at the moments
// applied inside it, each with both sides (by statics the member needs no other: between them
// it carries its loads, at their places, and nothing else); its forces and partial loads at
// their places; nothing where the member bends nothing (BendsNothing).
EnergyDiagram StretchDiagram(const Model& m, Stretch s);
class LtbMomentReader;
// The same for a caller that holds the combination's loads and diagram read (`moments`, of m).
EnergyDiagram StretchDiagram(const Model& m, Stretch s, const LtbMomentReader& moments);

// The largest |M| (N mm) of the stretch as the check reads it, which the energy solution's
// critical factor multiplies for Mcr: that of its diagram d (StretchDiagram of m and s), whose
// points meet the analysis's to their rounding. Where the analysis takes a partial load as the
// forces of its strips (its points and stations up to q s^2 / 8 off the load's statics, and its
// end moments by PlacedLoads::stripsOffset, which d's knots take), the lesser of that and the
// stretch's design moment (SegmentMomentsOf), which reads them: the factor belongs to the
// diagram, so the factor times a design moment above the diagram's peak would put Mcr above
// the member's own (2 % on a segment whose partial load changes sign inside it, 2.8 % on a
// fixed member where a trapezoid nearly cancels a uniform load), and the factor times one
// below it keeps the factor the check reads.
double StretchPeak(const Model& m, Stretch s, const EnergyDiagram& d);
// The same with the diagram read by `moments` (of m) and, where the caller has it, the
// stretch's design moment `design` (kNm, SegmentMomentsOf of m and s), which is not read again.
double StretchPeak(const Model& m, Stretch s, const EnergyDiagram& d, const LtbMomentReader& moments,
                   const float* design = nullptr);

// LtbMomentAt for a caller that reads many places of one diagram: the diagram and the
// combination's loads are read once, not at every place. What it reads is the model's as it
// was when it was made: a reader lives no longer than the combination and diagram in hand
// (one trial's check), and every reading of that diagram may share it.
class LtbMomentReader {
public:
    explicit LtbMomentReader(const Model& m);
    double At(double xl, int side) const;
    // Whether the member bends (not BendsNothing).
    bool Bends() const { return bends_; }
    // The diagram as lateral-torsional buckling reads it at its points (LtbDiagram).
    const std::array<float, 51>& Points() const { return points_; }
    // The diagram At reads between its points, and the combination's loads (LoadsOfCombination);
    // both empty where the member bends nothing.
    const std::array<float, 51>& Diagram() const { return diagram_; }
    const PlacedLoads& Loads() const { return loads_; }

private:
    const Model& m_;
    bool bends_;
    std::array<float, 51> points_{};
    std::array<float, 51> diagram_{};
    PlacedLoads loads_;
};

}  // namespace velkona::CVipping
