// The length-factor bound of the whole member's elastic critical moment.
//
// The factor k says how far the ends are held against lateral bending and warping: held
// more, they only stiffen the member, so Mcr never rises as k rises. The factors read for
// another length do not always say so (they lie on straight lines in k: at k = 0.55 the
// rows of fixed ends under a uniform load give 3 % more than at k = 0.5; a stabilising load
// on a member with a fixed end takes a C2 at k = 0.5 half that at k = 1), nor does the
// load-level ratio of a shorter fork-supported beam, or a load-level raise left uncounted.
// So a factor the window offers takes at least the Mcr of each larger one up to forks (k =
// 1; a cantilever's 2, its rows' 1), and a typed factor between two offered ones lies
// between what those take.
#include "design/ltb/cvipping_kbound.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/input_limits.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

namespace lim = input_limits;

// The factors the window offers, smallest first.
constexpr std::size_t kOffered = 4;
constexpr std::array<float, kOffered> kOfferedFactors{lim::kLtbOptionFactors[4], lim::kLtbOptionFactors[3],
                                                      lim::kLtbOptionFactors[2], lim::kLtbOptionFactors[1]};

// The steps of two decimals a factor may take: k = step/100 up to the largest, 2.
constexpr std::size_t kSteps = 201;

// A bound and the factor whose Mcr it is.
struct Taken {
    double mcr;
    float factor;
};

Taken Lesser(Taken a, Taken b) { return b.mcr < a.mcr ? b : a; }

// The part of a cap by which an Mcr must lie below it to lower it. The energy solutions these
// Mcr are made of are held to 5e-4 of their converged values (kEnergyMeshError), so a valley
// shallower than a fifth of that is the meshes' scatter rather than the member's, and a
// ten-thousandth of Mcr moves no resistance the program shows. Where Mcr hardly changes with
// k (a single-symmetric I whose small flange's Wagner term outweighs the length: a millionth
// a step), a finer rounding would ask for every factor to be solved to tell the steps apart.
constexpr double kMcrRounding = 1e-4;

// Whether an Mcr lies below a cap by more than rounding.
bool LowerByMoreThanRounding(double mcr, double cap) { return mcr < cap * (1 - kMcrRounding); }

// Lowers the cap to the Mcr of `factor` where that is lower by more than rounding.
void LowerTo(Taken& cap, double mcr, float factor) {
    if (LowerByMoreThanRounding(mcr, cap.mcr)) cap = {mcr, factor};
}

// LowerTo's cap over factors passed in order, some read (their Mcr) and some only shown (the
// least Mcr they may take), as SweptCap goes through them. A factor read lowers the cap as
// LowerTo does; one shown at the cap less rounding or above leaves it. Where a factor not read
// may lower it, the cap is only known to lie between the least that factor may take (and the
// least of those after it) and what it was (a cap only falls): `low` and `high`. From there a
// read factor below `low` less rounding lowers whatever the cap was, and the cap is known
// again, the read factor's Mcr; a factor read or shown at `high` less rounding or above leaves
// whatever it was. `blocker` is the factor not read that left the cap least known (its least
// Mcr the lowest).
struct CapSweep {
    explicit CapSweep(Taken start) : cap(start) {}

    void Pass(double mcr, float factor, bool read, long step) {
        if (known) {
            if (read) {
                LowerTo(cap, mcr, factor);
            } else if (!(mcr >= cap.mcr * (1 - kMcrRounding))) {
                known = false;
                high = cap.mcr;
                low = mcr;
                blocker = step, blockerLeast = mcr;
            }
            return;
        }
        if (read && mcr < low * (1 - kMcrRounding)) {
            known = true;
            cap = {mcr, factor};
            return;
        }
        if (mcr >= high * (1 - kMcrRounding)) return;
        low = std::min(low, mcr);
        if (!read && mcr < blockerLeast) blocker = step, blockerLeast = mcr;
    }

    // What a factor not read must be shown at to leave the cap as it is (known) or whatever it
    // was (not known): a least below it is asked for its best.
    double Need() const { return (known ? cap.mcr : high) * (1 - kMcrRounding); }

    Taken cap;
    bool known = true;
    double low = 0, high = 0, blockerLeast = 0;
    long blocker = -1;
};

// The factor of two decimals of a step: k = step/100.
float StepFactor(long step) { return static_cast<float>(static_cast<double>(step) / 100.0); }

// The part by which a bound of an Mcr read from the solutions of other factors is lowered
// for their rounding: the solutions and the sums they are read from agree with their exact
// values to some 1e-13 (the eigen solution is backward stable, and a largest eigenvalue a
// thousand times smaller than the matrix's largest still keeps 1e-12 of itself); a billionth
// leaves room for that many times more.
constexpr double kSolutionRounding = 1e-9;

// The value at t of the straight line through (t1, f1) and (t2, f2), t1 != t2.
double LineAt(double t1, double f1, double t2, double f2, double t) { return f1 + (f2 - f1) * (t - t1) / (t2 - t1); }

// Where the member's Mcr is the closed form at the shear centre times the ratio of its two
// energy solutions (McrRoute::LevelRatio), beyond forks (a member that is no cantilever, k > 1),
// three things about the Mcr of a factor k, as functions of t = 1/(k L)^2 (L the length the
// factor's solutions take):
//
// - The energy solutions, with the loads at their level and at the shear centre, are
//   concave and do not fall as t rises. Over the length l the sine series' stiffness is
//   diag(E Iz a_n^4 l/2, (E Iw a_n^4 + G It a_n^2) l/2), a_n = n pi/l, and the loads'
//   matrix is G1/l with G1 the same for every length (the moments and the loads that make
//   them are the same; each work term carries one 1/l: the moments' a_n^2 over the length,
//   a load P = kink/(l/50), the Wagner term's a_m a_n over the length). Times l the pencil is
//   (t P + Q, G1) with P, Q diagonal and not negative, and the lowest positive eigenvalue is
//   the least over v with v'G1 v > 0 of (t v'Pv + v'Qv)/v'G1 v: a least of straight lines in
//   t that do not fall, so concave and not falling. The diagram's largest moment, by which
//   both are scaled, is the same for every factor. Whether a positive eigenvalue exists does
//   not depend on t, and at t below that of a factor whose solution is positive the lowest
//   positive eigenvalue is at most that factor's: its solutions there are far from 0 too.
// - The closed form at the shear centre, C1 pi^2 E Iz (sqrt(t^2 (Iw/Iz + e^2) + t G It/(pi^2
//   E Iz)) - e t) with e = -C3 zj (0 for a doubly symmetric section), is concave in t where
//   C1 and C3 stay (the root of a t^2 + c t, a, c >= 0, has the second derivative
//   -c^2/(4 (a t^2 + c t)^(3/2))), and it falls with k L for any e, C1 and C3 (see
//   BoundCanChange; beyond forks C1 only falls as k rises, C3 stays).
// - The load level's ratio is read for every such factor, since which solutions are positive
//   does not depend on the length.
//
// So between two factors a < b whose Mcr are read, at the t of a factor between them, a
// concave function lies above the chord of its values at a and b, and below each chord of two
// factors on one side of it, drawn on to t. The closed form needs no bound: it is cheap (no
// energy solution), and the factor's own (ClosedFormsWithFactor, the same to the last bit as
// the route takes it) is taken as it is, as below forks. Far from the factors that decide, it
// lies well above theirs (it falls about as 1/k^2), where a bound by b's closed form would
// ask for the energy solutions between to be read. Mcr = closed form x level solution /
// centre solution then lies at least at
//   closed x max(level(b), its chord) / min(centre(a), the neighbouring chords of the centre
//   solution drawn on),
// lowered by the solutions' rounding.
struct ReadFactor {
    long step;
    FactorMcr parts;
    double t;
};

double LengthParameter(double lengthM) {
    const double lmm = lengthM * 1000.0;
    return 1 / (lmm * lmm);
}

// The least the solution with the loads at their level and the most the solution at the
// shear centre of the factor of length parameter t between the read factors `at` and `at + 1`
// (in k) may take, given the read factors around them.
struct SolutionsBetween {
    double level, centre;
};
SolutionsBetween SolutionBounds(const std::vector<ReadFactor>& read, std::size_t at, double t) {
    const FactorMcr &a = read[at].parts, &b = read[at + 1].parts;
    const double ta = read[at].t, tb = read[at + 1].t;
    const double level = std::max(b.withLevel, LineAt(ta, a.withLevel, tb, b.withLevel, t));
    double centre = a.atCentre;
    if (at > 0) {
        const ReadFactor& before = read[at - 1];
        centre = std::min(centre, LineAt(before.t, before.parts.atCentre, ta, a.atCentre, t));
    }
    if (at + 2 < read.size()) {
        const ReadFactor& after = read[at + 2];
        centre = std::min(centre, LineAt(tb, b.atCentre, after.t, after.parts.atCentre, t));
    }
    return {level, centre};
}

// The least the closed form of the factor of length parameter t between the read factors `at`
// and `at + 1` may take, from theirs alone: b's, or the chord of the two where C1 and C3 stay.
double ClosedFormAtLeast(const std::vector<ReadFactor>& read, std::size_t at, double t) {
    const FactorMcr &a = read[at].parts, &b = read[at + 1].parts;
    double closed = b.closedForm;
    if (a.c1 == b.c1 && a.c3 == b.c3) closed = std::max(closed, LineAt(read[at].t, a.closedForm, read[at + 1].t, b.closedForm, t));
    return closed;
}

// The least Mcr that the factor of length parameter t between the read factors `at` and
// `at + 1` (in k) may take, given the read factors around them and its closed form at the
// shear centre (or the least that may take), beyond forks.
double LeastMcrBetween(const std::vector<ReadFactor>& read, std::size_t at, double t, double closed) {
    const FactorMcr& a = read[at].parts;
    const SolutionsBetween s = SolutionBounds(read, at, t);
    if (!(s.centre > 0)) return 0;
    const double product = closed * s.level / s.centre;
    // Where the load-level solution bounds Mcr (levelBounds, the same for every factor beyond
    // forks), Mcr is the lesser of the two, and so is the least it may take.
    return (a.levelBounds ? std::min(product, s.level) : product) * (1 - 4 * kSolutionRounding);
}

// Below forks (0.5 < k < 1, no cantilever) with loads of both directions at a level, a factor's
// Mcr is the closed form at the shear centre times the ratio of the two energy solutions of
// the fork-supported beam of length k L where that ratio is at most 1, and otherwise (a raise
// not counted) the closed form with the load level; either then meets the energy solution
// with both ends held over the member's own length, which no factor below forks changes (its
// length, ends, diagram and level are the same for each). Which route a factor takes apart
// from the ratio does not depend on its length: the loads' directions and level, the section
// and the ends are the same for each, and whether the two solutions are positive does not
// depend on the length (see above). The moment factors read on straight lines between rows
// need not keep Mcr monotone between two factors, so the closed forms of the factor are taken
// as they are (`closed`, cheap: no energy solution), and only the two solutions are bounded:
// the ratio of the factor between two read ones is at least the least the level solution may
// take over the most the centre solution may take (SolutionBounds), so its Mcr is at least
//   min(closed at the shear centre x that ratio, closed with the level, the held-ends cap),
// lowered by the solutions' rounding. Where the ratio exceeds 1 Mcr is the closed form with
// the level, and where it does not, the closed form at the shear centre times a ratio at
// least that bound: the lesser of the two bounds both.
double LeastMcrBelowForks(const std::vector<ReadFactor>& read, std::size_t at, double t, const ClosedForms& closed) {
    const SolutionsBetween s = SolutionBounds(read, at, t);
    if (!(s.centre > 0)) return 0;
    double least = std::min(closed.atCentre * s.level / s.centre, closed.withLevel);
    if (read[at].parts.cap > 0) least = std::min(least, read[at].parts.cap);
    return least * (1 - 4 * kSolutionRounding);
}

// Beyond forks (a member that is no cantilever, 1 < k < 2) Mcr never rises as k rises,
// so no bound can change it: the factors are read at k = 1 over the length k L (C2, C3
// and the rows' and closed forms' C1 stay; the end-moment table's C1 only falls), and
// the closed form C1 pi^2 EIz/(kL)^2 (sqrt(Iw/Iz + (kL)^2 GIt/(pi^2 EIz) + e^2) - e)
// falls with kL for any e (its derivative has the sign of 2 e - ((kL)^2 GIt/(pi^2 EIz)
// + 2 a)/S, a = Iw/Iz + e^2 >= e^2, S its root, never positive); the plates' stress falls
// with the length. The member's own energy solution over k L falls too: stretching the
// beam scales the loads' work by 1/k and the strain energy by 1/k^3 (bending, warping)
// and 1/k (torsion), so every trial shape's Rayleigh quotient falls, and with it the
// lowest. Whether the energy solution is positive, which picks it or the closed form, is
// the same for every length, since the loads' matrix only scales with it. Only the ratio
// of two energy solutions that scales typed or alternative factors (McrRoute::LevelRatio)
// may turn, and that keeps the bounds. The fall over the step from the nearest factor of
// two decimals to k is far above the solutions' rounding, so the bounds below would end
// where they began. Where that ratio turns, the closed form at the shear centre falls with
// k L but the ratio may rise faster (a stabilising load near a destabilising one: from 0.19
// at k = 1 to 0.31 at k = 2), and so may the product: there the bounds run beyond forks as
// below them, and the offered k = 2 takes at most what the factors from forks up to it take.
//
// Where the energy solution bounds Mcr (McrRoute::EnergyBound), the route it bounded decides: the
// bound, an energy solution over k L, falls with k L as that route's own solution does, and
// the lesser of two values that fall falls too.
bool BoundCanChange(const Model& m, float forks) {
    const float k = m.member.LtbLengthFactor;
    const DesignValues& d = m.design;
    const McrRoute route = d.McrEnergyMember == McrRoute::EnergyBound ? d.McrCapRoute : d.McrEnergyMember;
    return !(k > forks && m.member.SupportCase != 4 && route != McrRoute::LevelRatio);
}

// The Mcr of the factors the bound reads, each solved once for the member's diagram.
class FactorBound {
public:
    FactorBound(Model& m, OtherFactors& factors)
        : m_(m),
          factors_(factors),
          k_(m.member.LtbLengthFactor),
          forks_(m.member.SupportCase == 4 ? 2.0f : 1.0f),
          own_(m.design.SegmentMcr[0]) {}

    // The Mcr of the factor of two decimals of a step, solved once: the bounds of a factor
    // typed between two steps read the steps below it twice.
    double McrAtStep(long step) {
        const double mcr = mcrOfStep_[static_cast<std::size_t>(step)];
        return mcr != 0 ? mcr : PartsAtStep(step).mcr;
    }

    // The Mcr of the factor just above an offered one, read once.
    FactorMcr JustAboveParts(float factor) {
        if (const FactorMcr* p = KnownJustAbove(factor)) return *p;
        justAbove_.emplace_back(factor, factors_.Parts(factor));
        return justAbove_.back().second;
    }

    // The closed forms of the factor of a step, or (justAbove) of the factor just above an
    // offered one, taken once: the showings of the bounds of two factors of two decimals below
    // forks draw the same factors between.
    // Whether the closed forms ClosedOf gives are taken already.
    bool HasClosed(long step, bool justAbove, float factor) const {
        if (!justAbove) return closedAt_[static_cast<std::size_t>(step)] > 0;
        return JustAboveClosed(factor) != nullptr;
    }

    // The closed forms taken of the factor just above an offered one; nullptr where not yet.
    const ClosedForms* JustAboveClosed(float factor) const {
        for (const auto& [f, forms] : closedJustAbove_)
            if (f == factor) return &forms;
        return nullptr;
    }

    ClosedForms ClosedOf(long step, bool justAbove, float factor) {
        const auto at = static_cast<std::size_t>(step);
        if (!justAbove && closedAt_[at] > 0) return closedOfStep_[static_cast<std::size_t>(closedAt_[at] - 1)];
        return TakeClosed(at, justAbove, factor);
    }

    [[gnu::noinline]] ClosedForms TakeClosed(std::size_t at, bool justAbove, float factor) {
        if (justAbove) {
            if (const ClosedForms* forms = JustAboveClosed(factor)) return *forms;
            closedJustAbove_.emplace_back(factor, factors_.Closed(factor));
            return closedJustAbove_.back().second;
        }
        if (closedOfStep_.empty()) closedOfStep_.reserve(kSteps / 2);
        closedOfStep_.push_back(factors_.Closed(factor));
        closedAt_[at] = static_cast<std::int16_t>(closedOfStep_.size());
        return closedOfStep_.back();
    }

    const FactorMcr* KnownJustAbove(float factor) const {
        for (const auto& [f, parts] : justAbove_)
            if (f == factor) return &parts;
        return nullptr;
    }

    FactorMcr PartsAtStep(long step) {
        const auto at = static_cast<std::size_t>(step);
        if (partsAt_[at] > 0) return partsOfStep_[partsAt_[at] - 1];
        const FactorMcr parts = factors_.Parts(StepFactor(step));
        partsOfStep_.push_back(parts);
        partsAt_[at] = static_cast<std::int16_t>(partsOfStep_.size());
        mcrOfStep_[at] = parts.mcr;
        return parts;
    }

    // What the factor kk, whose own Mcr is ownK, takes between the offered factors and the
    // factors of two decimals below it.
    Taken BoundAt(float kk, double ownK) {
        const bool beyond = kk > forks_;
        Taken bound{ownK, kk};
        std::size_t above = 0;
        while (above < kOffered && kOfferedFactors[above] < kk) ++above;
        if (above < kOffered && kOfferedFactors[above] == kk) {
            bound = TakenBy(above);
            // The cap changes the bound only where it lies below it.
            if (beyond) bound = Lesser(bound, CapBelow(above - 1, kk, nullptr, bound.mcr));
            return bound;
        }
        // Up to forks the floor, what the larger offered factor takes, does not depend on the
        // cap, and the bound is the floor wherever the floor lies above kk's own Mcr: the cap
        // only lowers the bound from ownK. Then the factors below kk need not be solved.
        if (!beyond && above > 0 && above < kOffered && !EveryFactorRead()) {
            const Taken floor = TakenBy(above);
            if (floor.mcr > ownK) return floor;
        }
        Taken cap = bound;
        long next = 0;
        // Beyond forks a cap above ownK by more than rounding leaves ownK the bound, and the
        // floor unread where ownK is the Mcr of kk's step (FloorCannotRaise).
        if (above > 0)
            bound = Lesser(bound, cap = CapBelow(above - 1, kk, &next, beyond ? ownK * (1 + 2 * kMcrRounding) : ownK));
        if (above < kOffered) {
            if (beyond && FloorCannotRaise(kk, ownK, cap, next)) return bound;
            Taken floor = TakenBy(above);
            // Beyond forks the larger offered factor takes at most what the factors below it
            // take: those below kk, and those of two decimals from kk on. The floor so lowered
            // is at most where it starts (Lesser takes the lesser of the two, or the first
            // where they are equal), and it raises the bound only where it lies above it: a
            // floor that starts at the bound or below it leaves the bound, its steps unread.
            if (beyond) {
                if (!EveryFactorRead() && !(floor.mcr > bound.mcr)) return bound;
                LowerFloorCap(cap, next);
                floor = Lesser(floor, cap);
            }
            if (floor.mcr > bound.mcr) bound = floor;
        }
        return bound;
    }

private:
    // Beyond forks, whether the floor of the factor kk (of two decimals, whose own Mcr is
    // ownK), the larger offered factor's Mcr lowered to the cap and then to the factors of two
    // decimals from step `next` (kk's own) up to that factor, cannot raise kk's bound, the
    // lesser of ownK and the cap, so that those factors need not be solved. The floor starts
    // at most at the cap and only falls: where the cap lies below ownK it is the bound, and
    // the floor never passes it. Where ownK lies below the cap by more than rounding and is
    // the Mcr of step `next`, the first factor the floor reads, the floor falls to ownK
    // there at once, and ownK is the bound. Only where ownK lies within rounding below the
    // cap (or is not that step's) is the floor solved.
    bool FloorCannotRaise(float kk, double ownK, const Taken& cap, long next) {
        if (EveryFactorRead()) return false;
        if (cap.mcr < ownK) return true;
        return StepFactor(next) == kk && LowerByMoreThanRounding(ownK, cap.mcr) && McrAtStep(next) == ownK;
    }

    // The Mcr of the offered factor i (each is a factor of two decimals).
    double McrOfOffered(std::size_t i) {
        if (kOfferedFactors[i] == k_) return own_;
        return McrAtStep(OfferedStep(i));
    }

    static long OfferedStep(std::size_t i) { return std::lround(kOfferedFactors[i] * 100.0f); }

    // The factors read to show others between them, in order of k, and the least Mcr a factor
    // between two read ones may take: beyond forks (firstStep that of forks) by
    // LeastMcrBetween, below forks (`belowForks`) by LeastMcrBelowForks with each factor's own
    // closed forms (from 0.5, whose own Mcr is that of both ends held, the factor just above
    // it is read in its place: `FirstHeld`). Every read factor's Mcr must be the route those
    // bounds are drawn for: beyond forks the closed form times the ratio of positive energy
    // solutions; below forks the ratio route or its raise not counted, with positive solutions
    // and the same held-ends cap as the first. Which route a factor takes does not depend on
    // its length (see LeastMcrBetween and LeastMcrBelowForks), so one read factor off the
    // route means none between is shown.
    class Showing {
    public:
        Showing(FactorBound& bound, long firstStep, long endStep, bool withJustAbove, float justAbove, bool belowForks)
            : b_(bound),
              first_(firstStep),
              belowForks_(belowForks),
              firstHeld_(belowForks && StepFactor(firstStep) == 0.5f && withJustAbove),
              withJustAbove_(withJustAbove && !firstHeld_),
              justAbove_(justAbove),
              steps_(static_cast<std::size_t>(endStep - firstStep + 1)) {}

        // Whether the first read factor is the one just above the first step (from 0.5).
        bool FirstHeld() const { return firstHeld_; }

        // Reads the factor of a step (the first step from 0.5: the factor just above it);
        // nullptr where its Mcr is not the route. A step is read once.
        const FactorMcr* Read(long step) {
            const bool justAboveFirst = firstHeld_ && step == first_;
            const FactorMcr p = justAboveFirst ? b_.JustAboveParts(justAbove_) : b_.PartsAtStep(step);
            const auto at = std::lower_bound(read_.begin(), read_.end(), step,
                                             [](const ReadFactor& r, long s) { return r.step < s; });
            const auto in = read_.insert(at, {step, p, LengthParameter(p.length)});
            if (step == first_) cap_ = p.cap;
            const bool route = belowForks_ ? p.cap == cap_ : p.basis == McrRoute::LevelRatio;
            StepState& state = steps_[Index(step)];
            state.read = true;
            state.route = route && p.withLevel > 0 && p.atCentre > 0;
            Forget(static_cast<std::size_t>(in - read_.begin()));
            return state.route ? &read_[static_cast<std::size_t>(in - read_.begin())].parts : nullptr;
        }

        // Whether the factor of a step is the route, read where it is not yet.
        bool ReadOnRoute(long step) {
            const StepState& state = steps_[Index(step)];
            return state.read ? state.route : Read(step) != nullptr;
        }

        // Whether the factor of a step from the first to the end is read.
        bool Has(long step) const { return steps_[Index(step)].read; }

        const std::vector<ReadFactor>& Factors() const { return read_; }

        // The least Mcr of the unread step `step` between two read ones, or (step == first, the
        // first read) of the factor just above the first. Each is drawn once from the read
        // factors around it, and again only where a factor read since changes those. Beyond
        // forks, where the least from the read factors' closed forms reaches `need`, that is
        // given and the factor's own closed form is left untaken; a least so drawn that falls
        // short of a later `need` is drawn again with it.
        double Least(long step, double need = std::numeric_limits<double>::infinity()) {
            StepState& state = steps_[Index(step)];
            if (!state.leastKnown || (!state.ownClosed && state.least < need)) {
                state.least = LeastNow(step, need, state.ownClosed);
                state.leastKnown = true;
            }
            return state.least;
        }

        // Whether the factor just above the first is shown rather than read.
        bool JustAboveBetween() const { return withJustAbove_; }

    private:
        // What the showing keeps of a step from the first to the end (the first: of the factor
        // just above it, which is never read as a step of its own between).
        struct StepState {
            bool read = false, route = false, leastKnown = false, ownClosed = false;
            double least = 0;
        };

        std::size_t Index(long step) const { return static_cast<std::size_t>(step - first_); }

        // The least Mcr of a step drawn from the read factors as they are; `ownClosed` says
        // whether the factor's own closed form was taken for it.
        double LeastNow(long step, double need, bool& ownClosed) {
            if (step == first_) return LeastOf(0, justAbove_, step, need, ownClosed);
            const auto after = std::lower_bound(read_.begin(), read_.end(), step,
                                                [](const ReadFactor& r, long s) { return r.step < s; });
            const auto at = static_cast<std::size_t>(after - read_.begin()) - 1;
            return LeastOf(at, StepFactor(step), step, need, ownClosed);
        }

        // Forgets the least Mcr of the steps that the factor just read, at `in`, changes: those
        // in a gap of read factors (at, at + 1) that reads the factors at - 1 to at + 2 (and
        // which of them there are), at from in - 2 to in + 1, and the factor just above the
        // first, which reads gap 0.
        void Forget(std::size_t in) {
            const std::size_t lowGap = in >= 2 ? in - 2 : 0, high = std::min(in + 2, read_.size() - 1);
            for (long step = read_[lowGap].step; step <= read_[high].step; ++step) steps_[Index(step)].leastKnown = false;
            if (lowGap == 0) steps_[0].leastKnown = false;
        }

        double LeastOf(std::size_t at, float factor, long step, double need, bool& ownClosed) {
            const float length = b_.m_.member.MemberLength;
            const double t = LengthParameter(vb::ToSingle(static_cast<double>(factor) * length));
            const bool justAbove = step == first_;
            ownClosed = true;
            if (!belowForks_) {
                if (!b_.HasClosed(step, justAbove, factor)) {
                    const double least = LeastMcrBetween(read_, at, t, ClosedFormAtLeast(read_, at, t));
                    if (least >= need) {
                        ownClosed = false;
                        return least;
                    }
                }
                return LeastMcrBetween(read_, at, t, b_.ClosedOf(step, justAbove, factor).atCentre);
            }
            if (!justAbove) return LeastMcrBelowForks(read_, at, t, b_.ClosedOf(step, false, factor));
            if (!justAboveClosed_) justAboveClosed_ = b_.ClosedOf(step, true, factor);
            return LeastMcrBelowForks(read_, at, t, *justAboveClosed_);
        }

        FactorBound& b_;
        const long first_;
        const bool belowForks_, firstHeld_, withJustAbove_;
        const float justAbove_;
        std::vector<ReadFactor> read_;
        double cap_ = 0;
        std::vector<StepState> steps_;  // step s at s - firstStep
        std::optional<ClosedForms> justAboveClosed_;  // below forks, of the factor just above the first
    };

    // Whether every factor the cap of the factor of two decimals of step `endStep` reads
    // after the offered factor of step `firstStep` (`justAbove` where `withJustAbove`, and the
    // steps between) has an Mcr of at least `atLeast`, shown from the Mcr of a few of them
    // (Showing). The factors firstStep, endStep and the step before it are read first (where
    // Mcr falls up to endStep, the factors below it lie nearest its Mcr, and the step before
    // endStep shows them from a value clear of it), then the step halfway between two read
    // factors where a factor between them is not yet shown, up to half the steps. False where
    // it is not shown, or where a read factor's Mcr is not the route. `shown` is the showing
    // of those factors, read into here.
    bool ReadFactorsAtLeast(Showing& shown, long firstStep, long endStep, double atLeast) {
        auto readStep = [&](long step) {
            const FactorMcr* p = shown.Read(step);
            return p && ((step == firstStep && !shown.FirstHeld()) || step == endStep || p->mcr >= atLeast);
        };
        if (!readStep(firstStep) || !readStep(endStep)) return false;
        if (endStep - 1 > firstStep && !readStep(endStep - 1)) return false;
        // The steps solved already cost nothing and tighten the showing.
        for (long step = firstStep + 1; step < endStep - 1; ++step)
            if (partsAt_[static_cast<std::size_t>(step)] > 0 && !readStep(step)) return false;
        for (long solved = 2; solved <= (endStep - firstStep) / 2; ++solved) {
            const std::vector<ReadFactor>& read = shown.Factors();
            long halfway = -1;
            for (std::size_t i = 0; i + 1 < read.size() && halfway < 0; ++i) {
                bool ok = !(shown.JustAboveBetween() && i == 0) || shown.Least(firstStep, atLeast) >= atLeast;
                for (long step = read[i].step + 1; step < read[i + 1].step && ok; ++step)
                    ok = shown.Least(step, atLeast) >= atLeast;
                if (!ok) halfway = (read[i].step + read[i + 1].step) / 2;
            }
            if (halfway < 0) return true;
            if (halfway == read[0].step || !readStep(halfway)) return false;
        }
        return false;
    }

    // The cap that LowerTo gives, from `start`, over the factor just above the first step
    // (where `withJustAbove`) and then the steps from `from` up to `endStep` (not included),
    // to the last bit, from a few factors read and the least Mcr (Showing) of the others; the
    // steps firstStep and endStep are read as the ends of the showing. Unset where a read
    // factor's Mcr is not the route the least Mcr is drawn for. `shown` is the showing of
    // those factors, fresh or with the factors ReadFactorsAtLeast read: the steps solved
    // already are read into it either way, and the least Mcr it keeps is drawn from them alone.
    //
    // The factors are gone through in order (CapSweep), the cap known where it is the one
    // LowerTo gives (each comparison is LowerTo's own product: the rounded product of a larger
    // number by 1 - kMcrRounding is no smaller). Where the cap is not known at the end, the
    // factor that left it least known (its least Mcr the lowest) is read, and all is gone
    // through again: at worst every factor is read, and the cap is LowerTo's over them all.
    // Only where the
    // gap of read factors it lies in spans more than half the steps from the first to the end
    // is the step halfway in that gap read instead: drawn from so few factors the least Mcr
    // lies lowest where the chords lie furthest from Mcr, not where Mcr is low, and reading
    // that factor would only tighten the chords beside it. In shorter gaps the lowest least is
    // where Mcr itself is lowest, in a valley whose factors the cap must read anyway (a valley
    // flat to a ten-thousandth over five steps: halving toward it read three factors more).
    std::optional<Taken> SweptCap(Showing& shown, Taken start, long firstStep, long from, long endStep,
                                  bool withJustAbove, float justAbove) {
        if (!shown.ReadOnRoute(firstStep) || !shown.ReadOnRoute(endStep)) return std::nullopt;
        // The steps solved already cost nothing and tighten the showing.
        for (long step = firstStep + 1; step < endStep; ++step)
            if (partsAt_[static_cast<std::size_t>(step)] > 0 && !shown.ReadOnRoute(step)) return std::nullopt;
        const bool justAboveShown = shown.JustAboveBetween();
        for (;;) {
            CapSweep sweep(start);
            if (withJustAbove) {
                if (!justAboveShown) {
                    sweep.Pass(JustAboveParts(justAbove).mcr, justAbove, true, firstStep);
                } else if (const FactorMcr* p = KnownJustAbove(justAbove)) {
                    sweep.Pass(p->mcr, justAbove, true, firstStep);
                } else {
                    sweep.Pass(shown.Least(firstStep, sweep.Need()), justAbove, false, firstStep);
                }
            }
            for (long step = from; step < endStep; ++step) {
                if (shown.Has(step)) sweep.Pass(McrAtStep(step), StepFactor(step), true, step);
                else sweep.Pass(shown.Least(step, sweep.Need()), StepFactor(step), false, step);
            }
            if (sweep.known) return sweep.cap;
            const long blocker = sweep.blocker;
            if (blocker == firstStep) {
                JustAboveParts(justAbove);
                continue;
            }
            const std::vector<ReadFactor>& read = shown.Factors();
            const auto after = std::lower_bound(read.begin(), read.end(), blocker,
                                                [](const ReadFactor& r, long s) { return r.step < s; });
            const long below = std::prev(after)->step, above = after->step;
            const long step = above - below > (endStep - firstStep) / 2 ? (below + above) / 2 : blocker;
            if (!shown.Read(step)) return std::nullopt;
        }
    }

    // Beyond forks, lowers the cap to the factors of two decimals from step `next` up to the
    // offered k = 2 (LowerToSteps), from a few read where it can (SweptCap, the factors from
    // forks to k = 2 showing the others).
    void LowerFloorCap(Taken& cap, long next) {
        const long twoStep = OfferedStep(kOffered - 1);
        if (!EveryFactorRead() && forks_ == 1 && next > OfferedStep(kOffered - 2) && next < twoStep) {
            Showing shown(*this, OfferedStep(kOffered - 2), twoStep, false, 0, false);
            if (const std::optional<Taken> swept = SweptCap(shown, cap, OfferedStep(kOffered - 2), next, twoStep, false, 0)) {
                cap = *swept;
                return;
            }
        }
        LowerToSteps(cap, next, kOfferedFactors[kOffered - 1]);
    }

    // The Mcr the offered factor i takes: its own, or that of a larger factor up to forks.
    Taken TakenBy(std::size_t i) {
        Taken t{McrOfOffered(i), kOfferedFactors[i]};
        for (std::size_t j = i + 1; j < kOffered && kOfferedFactors[j] <= forks_; ++j)
            if (McrOfOffered(j) > t.mcr) t = {McrOfOffered(j), kOfferedFactors[j]};
        return t;
    }

    // Lowers the cap to the factors of two decimals from step `first` on, below `upto`;
    // returns the first step not read.
    long LowerToSteps(Taken& cap, long first, float upto) {
        for (long step = first;; ++step) {
            const float factor = StepFactor(step);
            if (!(factor < upto)) return step;
            LowerTo(cap, McrAtStep(step), factor);
        }
    }

    // At most what a factor below `upto` takes, from the offered factor `lower` on.
    // Between two offered factors the factors lie on straight lines in k, and Mcr may rise
    // from the smaller one before it falls: a factor takes at most the Mcr of the factor just
    // above the smaller offered one, which is what that one takes unless its own solution
    // holds there alone (both ends held at k = 0.5). Mcr may also fall and then rise again
    // inside the interval: where the rows of a diagram that reads as both a distributed and a
    // point load cross, C2 steps from one row's to the other's, and a stabilising load turns
    // the step into a rise; a load-level ratio may turn too. So a factor takes at most the Mcr
    // of each factor of two decimals between the smaller offered one and itself: each factor
    // typed with two decimals then takes the least Mcr of every such factor up to it, and the
    // running minimum falls as k rises. `next` gets the first step not read.
    //
    // The caller may read the cap only where it lies below `readBelow` (below forks, what it
    // lowers the factor's own Mcr to). Beyond forks, and below them (where every factor
    // above 0.5 takes the ratio route, LeastMcrBelowForks), where
    // every factor the cap reads is shown (ReadFactorsAtLeast) to take at least the lesser of
    // readBelow and the cap it starts at lowered by rounding, the cap it starts at stands for
    // it, unread further: where that lesser is readBelow, the cap starts at readBelow or
    // above and is lowered only to factors at readBelow or above, so it ends there too;
    // where it is the start lowered by rounding, no factor lies below the cap by more than
    // rounding, and the cap is never lowered: it ends where it starts, to the last bit.
    // Where they are not so shown (a valley below upto lowers the cap, or Mcr falls all the
    // way to it), the cap is the one LowerTo gives over them all, found from a few read
    // (SweptCap), to the last bit.
    Taken CapBelow(std::size_t lower, float upto, long* next = nullptr, double readBelow = 0) {
        Taken cap = TakenBy(lower);
        const float justAbove = std::nextafter(kOfferedFactors[lower], 2.0f * forks_);
        const long first = OfferedStep(lower) + 1;
        const long upStep = std::lround(upto * 100.0f);
        const bool beyondForks = forks_ == 1 && kOfferedFactors[lower] == forks_;
        const bool belowForks = forks_ == 1 && upto < forks_;
        const bool showable =
            !EveryFactorRead() && (beyondForks || belowForks) && StepFactor(upStep) == upto && upStep > first;
        if (showable) {
            // One showing for both: what the first reads tightens what the second draws.
            Showing shown(*this, OfferedStep(lower), upStep, justAbove < upto, justAbove, belowForks);
            if (readBelow > 0 &&
                ReadFactorsAtLeast(shown, OfferedStep(lower), upStep, std::min(readBelow, cap.mcr * (1 - kMcrRounding)))) {
                if (next) *next = upStep;
                return cap;
            }
            // Otherwise the cap LowerTo gives over them all, from the few read.
            if (const std::optional<Taken> swept =
                    SweptCap(shown, cap, OfferedStep(lower), first, upStep, justAbove < upto, justAbove)) {
                if (next) *next = upStep;
                return *swept;
            }
        }
        if (justAbove < upto) LowerTo(cap, JustAboveParts(justAbove).mcr, justAbove);
        const long after = LowerToSteps(cap, first, upto);
        if (next) *next = after;
        return cap;
    }

    Model& m_;
    OtherFactors& factors_;
    const float k_, forks_;
    const double own_;
    std::array<double, kSteps> mcrOfStep_{};  // 0: not yet solved
    std::vector<FactorMcr> partsOfStep_;       // of the steps solved, in the order solved
    std::array<std::int16_t, kSteps> partsAt_{};  // a step's index in partsOfStep_ + 1; 0: not solved
    std::vector<std::pair<float, FactorMcr>> justAbove_;  // the factors just above offered ones read
    // The closed forms taken: of steps (a step's index in closedOfStep_ + 1; 0: not taken) and
    // of the factors just above offered ones.
    std::vector<ClosedForms> closedOfStep_;
    std::array<std::int16_t, kSteps> closedAt_{};
    std::vector<std::pair<float, ClosedForms>> closedJustAbove_;
};

// The step of two decimals at or just below k.
long StepBelow(float k) {
    long below = static_cast<long>(std::floor(static_cast<double>(k) * 100.0));
    while (StepFactor(below + 1) <= k) ++below;
    while (StepFactor(below) > k) --below;
    return below;
}

}  // namespace


namespace {

// The whole member's Mcr becomes `bound` (McrEnergyMember `basis`), the Mcr `own` of the
// member's own factor kept as the closed form it replaces; no load level is counted apart.
void TakeBound(DesignValues& d, double own, Taken bound, McrRoute basis) {
    d.McrClosedForm = own;
    d.SegmentMcr[0] = d.McrSegment = bound.mcr;
    d.McrLoadLevel = 0;
    d.McrEnergyMember = basis;
    d.McrBoundFactor = bound.factor;
    d.LoadLevelNotCounted = 0;
}

// What the bound takes: nothing (the member keeps its own Mcr), the bound of another factor,
// or the bound between two factors of two decimals with what those take.
struct BoundTaken {
    bool taken = false;
    McrRoute basis = McrRoute::OtherFactor;
    Taken bound{0, 0};
    double low = 0, high = 0;  // BetweenFactors: McrBoundLow and McrBoundHigh
};

void TakeBound(DesignValues& d, double own, const BoundTaken& b) {
    if (!b.taken) return;
    TakeBound(d, own, b.bound, b.basis);
    if (b.basis != McrRoute::BetweenFactors) return;
    d.McrBoundLow = b.low;
    d.McrBoundHigh = b.high;
}

// The factors read carry Mcr after their own energy bound (MemberEnergyBound, through
// McrPartsWithFactor), so no factor's Mcr is lifted above its own bound. That bound does not
// rise as k rises: over 0.5 <= k < 1 it is the one solution with both ends held, which lies
// above that between forks over L (k = 1), and beyond it the solution between forks over k L
// falls as k L grows. A factor of two decimals takes the Mcr of larger factors up to forks
// (each at most its own bound, so at most this factor's) or, beyond forks, that of the
// offered k = 2 (at most its bound, below this factor's) lowered to the factors below it;
// every Mcr it reads is at most its own bound. A factor typed between two of two decimals
// takes the value in proportion to k between theirs, at most their bounds; the bound beyond
// forks is convex in k, so that proportion may pass this factor's own bound by far below
// rounding, and Mcr is at most its own bound after all. Both the bounds and the Mcr so taken
// fall as k rises, and the lesser of the two does too.
BoundTaken BoundOf(Model& m, OtherFactors& factors) {
    const float k = m.member.LtbLengthFactor;
    const double own = m.design.SegmentMcr[0];
    FactorBound bounds(m, factors);
    // A factor of two decimals takes its bound. Between two such factors Mcr may fall and rise
    // again (a valley just below where two rows cross: k = 0.6404 below 0.645, which takes the
    // Mcr of k = 0.64), so no bound read at k alone keeps Mcr from rising: a factor typed with
    // more decimals takes the Mcr of the two factors of two decimals beside it in proportion
    // to k, which falls as k rises because theirs do.
    const long below = StepBelow(k);
    const float kLow = StepFactor(below), kHigh = StepFactor(below + 1);
    if (kLow != k) {
        const Taken low = bounds.BoundAt(kLow, bounds.McrAtStep(below));
        const Taken high = bounds.BoundAt(kHigh, bounds.McrAtStep(below + 1));
        const double t = (static_cast<double>(k) - kLow) / (static_cast<double>(kHigh) - kLow);
        double between = low.mcr + t * (high.mcr - low.mcr);
        // The bound only lowers `between`: it is asked below it.
        const double cap = factors.OwnEnergyBound(between > 0 && std::isfinite(between) ? between : 0);
        if (cap > 0 && cap < between) between = cap;
        if (between == own) return {};
        return {true, McrRoute::BetweenFactors, {between, kLow}, low.mcr, high.mcr};
    }
    const Taken bound = bounds.BoundAt(k, own);
    if (bound.mcr == own) return {};
    return {true, McrRoute::OtherFactor, bound};
}

// One question the bound asked of the other factors, with its answer: the parts of a factor;
// its closed forms (as withLevel and atCentre); the member's own energy bound (as mcr).
struct Asked {
    enum class Of : std::uint8_t { Parts, Closed, OwnBound };
    Of of = Of::Parts;
    float k = 0;         // Parts, Closed
    double ceiling = 0;  // OwnBound
    FactorMcr answer;
};

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameQuestion(const Asked& a, const Asked& b) {
    return a.of == b.of && SameBits(a.k, b.k) && SameBits(a.ceiling, b.ceiling);
}

// Whether two answers agree to the last bit.
bool SameAnswer(const FactorMcr& p, const FactorMcr& q) {
    return SameBits(p.mcr, q.mcr) && SameBits(p.closedForm, q.closedForm) && SameBits(p.withLevel, q.withLevel) &&
           SameBits(p.atCentre, q.atCentre) && SameBits(p.c1, q.c1) && SameBits(p.c3, q.c3) &&
           SameBits(p.length, q.length) && p.basis == q.basis && p.levelBounds == q.levelBounds && SameBits(p.cap, q.cap);
}

// Asks the factors the question `q` and writes down the answer.
void Answer(OtherFactors& factors, Asked& q) {
    switch (q.of) {
    case Asked::Of::Parts: q.answer = factors.Parts(q.k); break;
    case Asked::Of::Closed: {
        const ClosedForms c = factors.Closed(q.k);
        q.answer = {};
        q.answer.withLevel = c.withLevel, q.answer.atCentre = c.atCentre;
        break;
    }
    case Asked::Of::OwnBound:
        q.answer = {};
        q.answer.mcr = factors.OwnEnergyBound(q.ceiling);
        break;
    }
}

// The other factors as the bound asks them, each question and its answer written down in
// order; the first questions are answered from `answered` (asked of the factors already, in
// that order) while they are the same.
class AskedFactors final : public OtherFactors {
public:
    AskedFactors(OtherFactors& factors, std::vector<Asked> answered)
        : factors_(factors), asked_(std::move(answered)), answered_(asked_.size()) {}

    FactorMcr Parts(float k) override { return Ask(Asked::Of::Parts, k, 0); }
    ClosedForms Closed(float k) override {
        const FactorMcr& a = Ask(Asked::Of::Closed, k, 0);
        return {a.withLevel, a.atCentre};
    }
    double OwnEnergyBound(double ceiling) override { return Ask(Asked::Of::OwnBound, 0, ceiling).mcr; }

    std::vector<Asked> TakeAsked() { return std::move(asked_); }

private:
    const FactorMcr& Ask(Asked::Of of, float k, double ceiling) {
        Asked q;
        q.of = of, q.k = k, q.ceiling = ceiling;
        if (next_ < answered_) {
            if (SameQuestion(asked_[next_], q)) return asked_[next_++].answer;
            asked_.resize(next_);
            answered_ = next_;
        }
        Answer(factors_, q);
        asked_.push_back(q);
        return asked_[next_++].answer;
    }

    OtherFactors& factors_;
    std::vector<Asked> asked_;
    std::size_t answered_, next_ = 0;
};

// A bound worked out: what it read of the member, what it asked of the factors and was
// answered, and what it took. The bound is a function of those alone: given the same member
// and the same answers, it asks the same questions in the same order and takes the same.
struct BoundRun {
    float k, length;
    bool cantilever;
    double own;
    std::vector<Asked> asked;
    BoundTaken taken;
};

// The bounds worked out last on this thread: a check works the bound out for the same
// diagram several times (its combinations share a few), and the factors it asks are then
// kept energy solutions, cheap, while the bound's own reckoning is not.
constexpr std::size_t kRunsKept = 8;
thread_local std::vector<BoundRun> keptRuns;

}  // namespace

// A bound worked out before for the same member is asked its questions again, in its order;
// where every answer is the same to the last bit, it takes what that bound took. Otherwise
// the bound is worked out from the answers so far on, and the factors are asked the same
// questions in the same order as without the runs kept.
void BoundByLengthFactor(Model& m, OtherFactors& factors) {
    const float forks = m.member.SupportCase == 4 ? 2.0f : 1.0f;
    if (!BoundCanChange(m, forks)) return;
    const double own = m.design.SegmentMcr[0];
    if (EveryFactorRead()) {
        TakeBound(m.design, own, BoundOf(m, factors));
        return;
    }
    BoundRun run{m.member.LtbLengthFactor, m.member.MemberLength, m.member.SupportCase == 4, own, {}, {}};
    std::array<const BoundRun*, kRunsKept> alike{};
    std::size_t alikeCount = 0;
    for (const BoundRun& kept : keptRuns)
        if (SameBits(kept.k, run.k) && SameBits(kept.length, run.length) && kept.cantilever == run.cantilever &&
            SameBits(kept.own, run.own))
            alike[alikeCount++] = &kept;
    // The kept runs whose first `i` answers are the same as this bound's, asked in turn.
    std::size_t i = 0;
    Asked last;
    const BoundRun* lead = nullptr;
    for (; alikeCount > 0; ++i) {
        // A run that ended after the same answers took what this bound takes.
        for (std::size_t j = 0; j < alikeCount; ++j)
            if (alike[j]->asked.size() == i) {
                TakeBound(m.design, own, alike[j]->taken);
                return;
            }
        lead = alike[0];
        last = lead->asked[i];
        Answer(factors, last);
        std::size_t still = 0;
        for (std::size_t j = 0; j < alikeCount; ++j)
            if (SameQuestion(alike[j]->asked[i], last) && SameAnswer(alike[j]->asked[i].answer, last.answer))
                alike[still++] = alike[j];
        alikeCount = still;
    }
    // The answers so far: the lead run's up to the last, which none of the kept runs had.
    std::vector<Asked> answered;
    answered.reserve(std::max<std::size_t>(i, 64));
    if (i > 0) {
        answered.assign(lead->asked.begin(), lead->asked.begin() + static_cast<std::ptrdiff_t>(i - 1));
        answered.push_back(last);
    }
    AskedFactors asked(factors, std::move(answered));
    run.taken = BoundOf(m, asked);
    run.asked = asked.TakeAsked();
    TakeBound(m.design, own, run.taken);
    if (keptRuns.size() == kRunsKept) keptRuns.erase(keptRuns.begin());
    keptRuns.push_back(std::move(run));
}

}  // namespace velkona::CVipping
