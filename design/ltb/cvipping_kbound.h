#pragma once
// The bound that keeps the whole member's elastic critical moment from rising as the
// lateral-torsional buckling length factor k rises.
#include <cstdint>
#include <span>

#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kept.h"
#include "model/model.h"

namespace velkona::CVipping {

// The whole-member Mcr (N mm) of the same member with the length factor k, with the moment
// factors and the load level of that length; the model is left as it was.
double McrWithFactor(Model& m, float k);

// The same Mcr with what it is made of: where it is the closed form at the shear centre times
// the ratio of the energy solutions with the loads at their level and at the shear centre
// (McrRoute::LevelRatio), the three of them (N mm; the closed form as the route took it, before
// the energy solution bounded it), with the moment factors and the length.
struct FactorMcr {
    double mcr = 0, closedForm = 0, withLevel = 0, atCentre = 0, c1 = 0;
    float c3 = 0, length = 0;  // length: m
    McrRoute basis = McrRoute::ClosedForm;  // McrEnergyMember; where the energy solution bounds
                                            // Mcr (EnergyBound), the route it bounded (McrCapRoute)
    bool levelBounds = false;   // Mcr is at most withLevel (the ratio route's own bound, k >= 1)
    double cap = 0;             // the energy solution its route meets (0: none)
};
FactorMcr McrPartsWithFactor(Model& m, float k);

// The closed forms of the factor k with the moment factors and the length of that factor,
// with the load level (of the loads' sense) and at the shear centre (N mm), as CriticalMoment
// takes them before any energy solution; the model is left as it was. Nothing is solved.
struct ClosedForms {
    double withLevel = 0, atCentre = 0;
};
ClosedForms ClosedFormsWithFactor(Model& m, float k);
// What every factor of one diagram shares: its facts (DiagramFacts) and the load level of the
// loads' sense, read once.
struct FactorsShared {
    explicit FactorsShared(const Model& m);
    DiagramFacts facts;
    double zg;
};
// The same from what the factors share (FactorsShared of m), for a caller that reads many
// factors of one diagram: to the last bit, with nothing set and put back.
ClosedForms ClosedFormsWithFactor(const Model& m, const FactorsShared& shared, float k);

// The energy solution that bounds the whole member's Mcr after CriticalMoment (N mm): that of
// its diagram with the loads at their level, forks over k L or both ends held for k below 1,
// where the route Mcr took meets one; 0 where none does (typed factors, a cantilever, a
// section that is no I).
double MemberEnergyBound(const Model& m);

// What the length-factor bound reads of the same member with other length factors, the model
// left as it was: CriticalMoment hands the bound the Mcr of a factor to call.
class OtherFactors {
public:
    // The Mcr of the factor k with what it is made of (as McrPartsWithFactor gives it).
    virtual FactorMcr Parts(float k) = 0;
    // The closed forms of the factor k (as ClosedFormsWithFactor gives them).
    virtual ClosedForms Closed(float k) = 0;
    // The energy solution that bounds the member's own Mcr (MemberEnergyBound), for a caller
    // that takes it only below a positive `ceiling` (N mm): 0 where it is proven at or above
    // it (one factorisation there), as where there is none.
    virtual double OwnEnergyBound(double ceiling) = 0;

protected:
    ~OtherFactors() = default;
};

// Bounds the whole member's Mcr, solved for its own length factor, by the Mcr of the other
// factors, read from `factors` (McrRoute::OtherFactor: a factor the window offers or one of
// two decimals decided; BetweenFactors: a factor typed between two of two decimals takes what
// those take, in proportion to k).
void BoundByLengthFactor(Model& m, OtherFactors& factors);

}  // namespace velkona::CVipping
