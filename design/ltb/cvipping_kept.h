#pragma once
// What a recalculation keeps of the energy solutions of lateral-torsional buckling, and the
// scope in which the length-factor bound reads every factor and keeps nothing (the answer its
// pruning and the kept solutions must give, for the tests).
#include <span>

#include "design/ltb/cvipping.h"

namespace velkona::CVipping {

// While one lives (the calculation driver holds one for each recalculation), the energy
// solutions of the whole member are kept by their inputs: the bound solves the same member
// at up to a hundred factors, and the combinations of a recalculation mostly share a few
// diagrams (they differ in the axial force or the other plane). A kept solution is that of
// the same beam, length, moments and loads to the last bit, so the results are those
// without it, to the last bit.
class EnergySolutionMemo {
public:
    EnergySolutionMemo();
    ~EnergySolutionMemo();
    EnergySolutionMemo(const EnergySolutionMemo&) = delete;
    EnergySolutionMemo& operator=(const EnergySolutionMemo&) = delete;
};

// EnergyCriticalFactor of the diagram d, between forks or with both ends held, from the kept
// solutions where an EnergySolutionMemo lives. A positive `ceiling` is passed on to the solver
// (the caller needs the factor only below it); a 0 it returns is kept as proven above that
// ceiling, which answers a caller with a ceiling no higher.
// `solvedBeside`: with both ends held, where the ceiling is proven, the factor without it is
// solved too from the pencil built for the proof and kept for a caller that asks it without a
// ceiling (what a solution would give, to the last bit), for a caller that knows it will be.
double KeptEnergyFactor(const EnergyBeam& b, double length, const EnergyDiagram& d, bool heldEnds, double ceiling = 0,
                        bool solvedBeside = false);

// While one lives the length-factor bound reads every factor it may read, each by the
// member's own calculation at that factor, and no energy solution is kept: the answer its
// pruning, its cheaper readings and the kept solutions must give, for the tests.
class FullLengthFactorBound {
public:
    FullLengthFactorBound();
    ~FullLengthFactorBound();
    FullLengthFactorBound(const FullLengthFactorBound&) = delete;
    FullLengthFactorBound& operator=(const FullLengthFactorBound&) = delete;
};

// Whether a FullLengthFactorBound lives.
bool EveryFactorRead();

// While one lives, counts the energy solutions the solver carries through (KeptEnergyFactor):
// not one a kept solution answers, nor one a ceiling leaves unsolved. Each is some hundred
// thousand instructions: what a recalculation's cost follows, for the tests.
class EnergySolutionCount {
public:
    EnergySolutionCount();
    EnergySolutionCount(const EnergySolutionCount&) = delete;
    EnergySolutionCount& operator=(const EnergySolutionCount&) = delete;
    int Solved() const;

private:
    long start_;
};

}  // namespace velkona::CVipping
