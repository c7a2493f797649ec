// Elastic critical moment Mcr for lateral-torsional buckling (N mm).
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "analysis/cmoment.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kbound.h"
#include "design/ltb/cvipping_kept.h"
#include "design/ltb/cvipping_stretch.h"
#include "model/member_ends.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CVipping {
namespace {

using CControl::kPi;
const char* const kZeroLength = "Lateral-torsional buckling length must be greater than 0. ";
const char* const kZeroIz = "Iz must be greater than 0. ";

McrRule McrOf(const Model& m) { return TypeRules(m.profile.ProfileType).mcr; }

struct Stiffness {
    double E, G, Iz, It, Iw;
};

Stiffness StiffnessOf(const Model& m, bool generalTyped) {
    const double E = m.material.EModulus;
    const auto& p = m.props;
    if (generalTyped)
        return {E, E / 2.6, m.dims.GeneralIz, m.dims.GeneralIx, m.dims.GeneralIw};
    return {E, E / 2.6, p.Iz, p.It, p.Iw};
}

// pi^2 E Iz / L^2 and the base term B = L^2 G It / (pi^2 E Iz) + Iw / Iz.
struct McrTerms {
    double euler, B;
};

McrTerms Terms(const Stiffness& s, double lmm) {
    const double piEIz = kPi * kPi * s.E * s.Iz;
    const double lmm2 = lmm * lmm;
    return {vb::Div(piEIz, lmm2, kZeroLength),
            vb::Div(lmm2 * s.G * s.It, piEIz, kZeroIz) + vb::Div(s.Iw, s.Iz, kZeroIz)};
}

// Critical stress of the stiffener of a plate family times the top modulus.
// The stiffener's torsional buckling stress times the modulus of the side that the moment
// `moment` (kNm, signed) compresses (StiffenerModulus).
double PlateMcr(const Model& m, double lmm, double moment) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double E = m.material.EModulus, G = E / 2.6;
    double sigma;
    if (McrOf(m) == McrRule::PlateFlatBar) {
        const double hw = vb::Div(g.SecHw, lmm, kZeroLength);
        sigma = G * std::pow(vb::Div(g.SecTw, g.SecH, "Section height must be greater than 0. "), 2) *
                (1 + 2 * hw * hw);
    } else {
        const double aw = p.WebArea, af = p.FlangeArea;
        const double ratio = vb::Div(g.SecTw, static_cast<double>(g.SecH) - g.SecTf);
        const double flange = vb::Div(g.SecTf2, g.SecTw);
        sigma = G * ratio * ratio * vb::Div(flange * flange * af + aw, 3 * af + aw) +
                vb::Div(kPi * kPi * E * p.Iz, (aw / 3 + af) * lmm * lmm, kZeroLength);
    }
    return sigma * StiffenerModulus(p, moment);
}

}  // namespace

LoadHeights LoadLevelHeights(const Model& m) {
    // The general profile is loaded at its shear centre; the plates take no load level.
    const McrRule rule = McrOf(m);
    if (rule != McrRule::ThreeFactor && rule != McrRule::MonoSymmetricI) return {};
    const bool mono = rule == McrRule::MonoSymmetricI;
    const double h = m.geom.SecH, ez = m.props.EzElastic;
    LoadHeights r;
    switch (m.member.LoadLevel) {
    case 1: r.za = mono ? h - ez : h / 2; break;
    case 2: r.za = 0; break;
    case 3: r.za = mono ? -ez : -h / 2; break;
    default: r.za = m.member.Za; break;  // the typed za
    }
    r.zg = mono ? r.za - m.props.Zs : r.za;
    return r;
}

namespace {

// The rise of the diagram over each interval i (point i to i + 1) from j1 to j2 (kNm). Across
// an interval that holds a moment applied in the z plane the diagram steps, which is no load:
// there the rise is the interval's mean shear times the spacing, which a moment leaves as it
// is. The cantilever's shear is -dM/dx, the other supports' dM/dx.
std::array<double, 50> Slopes(const Model& m, int j1, int j2) {
    auto M = [&](int j) { return static_cast<double>(m.analysis.MyDiagram[static_cast<size_t>(j)]); };
    std::array<double, 50> slope{};
    for (int i = j1; i < j2; ++i) slope[static_cast<size_t>(i)] = M(i + 1) - M(i);
    // Only the load tables apply moments; typed end forces make a straight diagram whose
    // shear the user types apart from it.
    const double length = m.loads.LoadInputMode == 1 ? m.member.MemberLength : 0.0;
    const double shearSign = m.member.SupportCase == 4 ? -1.0 : 1.0;
    const Loads& l = m.loadsCombined;
    for (size_t r = 1; r <= 8 && length > 0; ++r) {
        if (l.PointLoadIsMoment[r] == 0 || l.PointLoadDir[r] == 0 || l.PointLoad[r] == 0) continue;
        // A moment standing on a support steps nothing: the end's point holds the member's own
        // moment beside it. The cantilever's free end is no support: its last point holds what
        // lies beyond a moment there.
        const float x = l.PointLoadX[r];
        if (member_ends::OnSupport(m.member.SupportCase, x, m.member.MemberLength)) continue;
        double at = std::clamp(50.0 * x / length, 0.0, 50.0);
        // A moment within the rounding of x/L of a point stands on it (the analysis steps the
        // diagram there, the point holding either side).
        if (std::fabs(at - std::round(at)) <= 50 * 1e-6) at = std::round(at);
        const int upper = std::min(static_cast<int>(std::floor(at)), 49);
        // On an inner point the step may lie on either side of it; at an end only inside it.
        const int lower = at == std::floor(at) && at < 50 ? std::max(upper - 1, 0) : upper;
        for (int i = std::max(lower, j1); i <= upper && i < j2; ++i)
            slope[static_cast<size_t>(i)] = shearSign * length / 50 * CMoment::IntervalMeanShear(m.analysis, true, i);
    }
    return slope;
}

// The drop of the diagram's slope at each point j1 < j < j2 (kNm): the transverse load there
// times the spacing, downwards positive for sagging positive.
std::array<double, 51> Kinks(const Model& m, int j1, int j2) {
    const std::array<double, 50> slope = Slopes(m, j1, j2);
    std::array<double, 51> kinks{};
    for (int j = j1 + 1; j < j2; ++j) {
        const auto jj = static_cast<size_t>(j);
        kinks[jj] = slope[jj - 1] - slope[jj];
    }
    return kinks;
}

EnergyBeam EnergyBeamOf(const Model& m, double zg) {
    const Stiffness s = StiffnessOf(m, false);
    EnergyBeam b;
    b.EIz = s.E * s.Iz;
    b.EIw = s.E * s.Iw;
    b.GIt = s.G * s.It;
    b.zg = zg;
    if (McrOf(m) == McrRule::MonoSymmetricI) {
        b.zjTop = m.props.ZjTop;
        b.zjBot = m.props.ZjBot;
    }
    return b;
}

// The energy-method Mcr (N mm) of the stretch s over the length lmm (forks, or both ends held)
// with its diagram and its loads at their places at zg above the shear centre: the critical
// factor times the stretch's largest moment, its true peak between the diagram's points;
// 0 when it has none.
// The loads and diagram are those `moments` read; `design`, where given, is the stretch's design
// moment (kNm).
StretchReading ReadStretch(const Model& m, Stretch s, const LtbMomentReader& moments, const float* design = nullptr) {
    StretchReading r{StretchDiagram(m, s, moments), 0};
    r.peak = StretchPeak(m, s, r.d, moments, design);
    return r;
}

StretchReading ReadStretch(const Model& m, Stretch s) { return ReadStretch(m, s, LtbMomentReader(m)); }

//
// A positive `ceiling` (N mm) is an Mcr the caller takes this one only below (it takes the
// lower of the two and nothing else of this): where the solver proves the factor above ceiling
// / peak (one factorisation of Q there, positive definite exactly below the lowest factor),
// this one cannot be below the ceiling, and 0 ("no bound") is returned unsolved, which such a
// caller meets as it meets a solution at or above its Mcr.
double EnergyMcr(const Model& m, const StretchReading& r, double lmm, double zg, bool heldEnds = false,
                 double ceiling = 0, bool solvedBeside = false) {
    const double ceilingFactor = ceiling > 0 && std::isfinite(ceiling) && r.peak > 0 ? ceiling / r.peak : 0;
    const double factor = KeptEnergyFactor(EnergyBeamOf(m, zg), lmm, r.d, heldEnds, ceilingFactor, solvedBeside);
    return factor > 0 ? vb::Finite(factor * r.peak) : 0;
}

double EnergyMcr(const Model& m, Stretch s, double lmm, double zg, bool heldEnds = false, double ceiling = 0) {
    return EnergyMcr(m, ReadStretch(m, s), lmm, zg, heldEnds, ceiling);
}

}  // namespace

bool ForkSolutionAtCentrePositive(std::span<const double> moments) {
    const auto n = static_cast<int>(moments.size()) - 1;
    if (n < 1) return false;
    // In units of the spacing h, with a = pi h / l: the trapezoid rule's sum of M sin^2, its
    // error over each interval, where M is straight (h^3/12 max|f''| with f'' = 2 M' s' + M s'',
    // |s'| <= pi/l, |s''| <= 2 (pi/l)^2), and the diagram's size.
    const double a = kPi / n;
    // The member's 50 intervals' sines are kept.
    static const std::array<double, 51> kSin50 = [] {
        std::array<double, 51> t{};
        for (int j = 0; j <= 50; ++j) t[static_cast<size_t>(j)] = std::sin(kPi / 50 * j);
        return t;
    }();
    double work = 0, error = 0, size = 0;
    for (int j = 0; j <= n; ++j) {
        const double mj = moments[static_cast<size_t>(j)];
        const double s = n == 50 ? kSin50[static_cast<size_t>(j)] : std::sin(a * j);
        work += mj * s * s;
        size += std::fabs(mj);
        if (j == n) break;
        const double next = moments[static_cast<size_t>(j) + 1];
        error += a / 6 * std::fabs(next - mj) + a * a / 6 * std::max(std::fabs(mj), std::fabs(next));
    }
    return std::fabs(work) > error + 1e-6 * size;
}

void FinishMemberShearCentre(Model& m) {
    auto& d = m.design;
    const double atCentre = EnergyMcr(m, Stretch{}, d.LtbLength * 1000.0, 0);
    d.McrShearCentre = vb::Finite(atCentre);
    d.LoadLevelSign = static_cast<int16_t>(LoadLevelSignOf(d.McrLoadLevelPending, atCentre));
}

int LoadLevelSignOf(double withLevel, double atShearCentre) {
    const double tolerance = 1e-9 * std::fabs(atShearCentre);
    return withLevel < atShearCentre - tolerance ? -1 : withLevel > atShearCentre + tolerance ? 1 : 0;
}

namespace {

// The largest magnitude of v[from..to - 1]. The diagrams are finite, and the bit patterns of
// finite magnitudes order as the magnitudes do: the loop runs on integers, several at a time.
double LargestMagnitude(const std::array<float, 51>& v, std::size_t from, std::size_t to) {
    std::uint32_t largest = 0;
    for (std::size_t j = from; j < to; ++j) largest = std::max(largest, std::bit_cast<std::uint32_t>(v[j]) & 0x7fffffffu);
    return std::bit_cast<float>(largest);
}

}  // namespace

std::array<float, 51> BentDiagram(const Model& m) {
    std::array<float, 51> d = m.analysis.MyDiagram;
    if (m.member.SupportCase == 4) d[50] = static_cast<float>(FreeEndMoment(m));
    return d;
}

// Every recalculation asks this a few hundred times: the copy for the wider vector unit takes
// eight points of a diagram at once.
[[gnu::target_clones("avx2", "default"), gnu::flatten]] bool BendsNothing(const Model& m) {
    const auto& a = m.analysis;
    const double mMax = std::max(std::fabs(a.MyEdAbsMax), LargestMagnitude(a.MyDiagram, 0, 51));
    const double other = std::max(std::fabs(a.MzEdAbsMax), LargestMagnitude(a.MzDiagram, 0, 51));
    const double vMax = std::max(LargestMagnitude(a.VzDiagram, 1, 50), LargestMagnitude(a.VyDiagram, 1, 50));
    return mMax <= 1e-9 * std::max({mMax, other, vMax * m.member.MemberLength});
}

double FreeEndMoment(const Model& m) {
    const auto& dg = m.analysis.MyDiagram;
    return dg[49] + Slopes(m, 49, 50)[49];
}

std::array<float, 51> LtbDiagram(const Model& m) {
    if (BendsNothing(m)) return {};
    return BentDiagram(m);
}

std::array<float, 51> SegmentDiagram(const Model& m, int j1, int j2) {
    if (BendsNothing(m)) return {};
    std::array<float, 51> d = BentDiagram(m);
    const auto& a = m.analysis;
    for (std::size_t s = 0; s < static_cast<std::size_t>(a.DiagramSteps); ++s) {
        const auto& step = a.DiagramStepAt[s];
        if (step.point == j1) d[static_cast<std::size_t>(j1)] = step.myRight;
        if (step.point == j2) d[static_cast<std::size_t>(j2)] = step.myLeft;
    }
    return d;
}

// Every check asks this a few times a factor: its kinks and slopes are worked out in place.
[[gnu::flatten]] TransverseLoad TransverseLoadBetween(const Model& m, int j1, int j2, bool wholeMember) {
    TransverseLoad t;
    if (j2 - j1 < 1 || BendsNothing(m)) return t;
    vb::CheckIndex(j1, 0, 50, "Segment out of range. ");
    vb::CheckIndex(j2, 0, 50, "Segment out of range. ");
    // The loads that make the diagram, as the energy solution takes them. At a cantilever's
    // free end (x = L) the diagram's last slope is the force there, which the free end carries
    // beyond it; a moment applied there steps the diagram and is no load.
    const auto& dg = m.analysis.MyDiagram;
    const std::array<double, 51> kinks = Kinks(m, j1, j2);
    double down = 0, up = 0, mMax = 0;
    auto add = [&](double p) { (p > 0 ? down : up) += std::fabs(p); };
    for (int j = j1; j <= j2; ++j) mMax = std::max(mMax, std::fabs(double(dg[static_cast<size_t>(j)])));
    for (int j = j1 + 1; j < j2; ++j) add(kinks[static_cast<size_t>(j)]);
    if (wholeMember && m.member.SupportCase == 4 && j2 == 50) add(Slopes(m, 49, 50)[49]);
    // Below this the diagram is straight to the digits it is stored with.
    if (down + up <= 1e-4 * mMax || mMax == 0) return t;
    t.bothWays = std::min(down, up) > 0.01 * std::max(down, up);
    if (!t.bothWays) t.sense = down > up ? 1 : -1;
    return t;
}

namespace {

// What the whole member's energy solution with the loads at the shear centre is wanted for:
// solved now (Solve), left for the governing combination (Defer: see ShearCentreDeferral), or
// not wanted beyond its sign (Sign: the Mcr of another length factor, of which nothing else
// is kept).
enum class AtCentre { Solve, Defer, Sign };

// Whether the energy solution takes the section without a Wagner term.
bool NoWagnerTerm(const Model& m) {
    return McrOf(m) != McrRule::MonoSymmetricI || (m.props.ZjTop == 0 && m.props.ZjBot == 0);
}

// Whether the section's energy solution (lateral bending, twist and warping about its shear
// centre, the Wagner term of the single-symmetric I) is that of the beam its closed form stands
// for, with its own Iz, It and Iw: the I's, the channels and the flat bar (their equations are
// the doubly symmetric I's: see HeldEndsSolutionBounds). Not the general profile, whose typed
// values describe no particular shape, nor the plates, whose Mcr is their stiffener's stress.
bool SolvedSection(const Model& m) {
    const McrRule rule = McrOf(m);
    return rule == McrRule::ThreeFactor || rule == McrRule::MonoSymmetricI;
}

// The energy solution of a diagram between points j1 and j2 with its loads at zg (the Wagner
// term of the single-symmetric I in it) of a section that SolvedSection takes, which its Mcr
// may not pass: a Ritz upper bound of the critical moment, so a closed form above it is
// certainly too high. On ends that are no cantilever's (no energy solution holds those), 0
// where none applies or it has no positive factor:
// - k >= 1: the fork-supported beam of length k l (l the member's or the segment's length);
// - 0.5 <= k < 1: the beam of length l with both ends held against lateral bending and
//   warping, the stiftest ends a factor stands for (k = 0.5): ends held less buckle no later.
// The bound does not rise as k rises: the held ends' solution is the same over 0.5 <= k < 1
// and lies above that between forks over l (the held ends' shapes also meet the forks' ends,
// and hold them more), which falls as k l grows (every trial shape's Rayleigh quotient falls
// as the beam is stretched: see BoundCanChange in cvipping_kbound.cpp).
// A positive `ceiling`: see EnergyMcr (0 also where the bound is proven at or above it).
// The stretch's diagram is read(), once it is needed.
// `wholeMember`: the whole member's bound, whose held ends' solution the length-factor bound
// below forks reads at k = 0.5 after the member's own ceiling has proven it above: it is solved
// beside the proof (KeptEnergyFactor's `solvedBeside`).
template <class Read>
double EnergyBoundOf(const Model& m, double zg, double ceiling, Read read, bool wholeMember = false) {
    const auto& mem = m.member;
    const float k = mem.LtbLengthFactor;
    if (!SolvedSection(m) || mem.SupportCase == 4 || !(k >= 0.5f)) return 0;
    if (k >= 1) return EnergyMcr(m, read(), m.design.LtbLength * 1000.0, zg, false, ceiling);
    const double own = mem.MemberLength * 1000.0 / (m.design.LateralRestraintCountUsed + 1);
    return EnergyMcr(m, read(), own, zg, true, ceiling, wholeMember && k > 0.5f);
}

// The whole member's diagram as its energy solutions take it (ReadStretch of the whole member),
// read once, where it is first needed, for one check of one diagram: the member's own factor
// and every factor the length-factor bound reads. Its knots, forces, partial loads and peak
// (StretchDiagram, StretchPeak) read the analysis's diagram and steps, the combination's loads
// and the member's length and supports, none of which a length factor changes (WithFactor
// sets the factor and the design record alone, and puts both back), so the one reading is
// each factor's own, to the last bit. It lives no longer than the diagram it read.
class WholeMember {
public:
    explicit WholeMember(const Model& m) : m_(m) {}
    WholeMember(const WholeMember&) = delete;
    WholeMember& operator=(const WholeMember&) = delete;

    const StretchReading& Reading() {
        if (!reading_) reading_ = ReadStretch(m_, Stretch{});
        return *reading_;
    }

    // EnergyBound of the whole member.
    double Bound(double zg, double ceiling = 0) {
        return EnergyBoundOf(m_, zg, ceiling, [this]() -> const StretchReading& { return Reading(); }, true);
    }

    // The whole member's transverse load (TransverseLoadBetween over every point), read once:
    // it reads the diagram, the loads and the member's ends, which no factor the length-factor
    // bound reads changes.
    const TransverseLoad& Load() {
        if (!load_) load_ = TransverseLoadBetween(m_, 0, 50, true);
        return *load_;
    }

private:
    const Model& m_;
    std::optional<StretchReading> reading_;
    std::optional<TransverseLoad> load_;
};

// Whether the whole member's Mcr meets the energy solution of its own diagram: every I, channel
// and flat bar (SolvedSection) whose moment factors are the program's own, by whichever route.
// Under uniform moment with both ends held the row at k = 0.5 gives C1 = 1.05 for each, 5 %
// above the solution; where the rows read a diagram by its shape they may lie far above it
// (the flat bar 150 x 12, 10.28 m fixed at both ends, a force at 0.6 L and loads both ways at
// za 36 mm: 25 % above the forks' solution at k = 1, 41 % (k = 0.8) to 105 % (k = 0.5) above
// both ends held). Below forks alone the bound would not hold either: a factor takes at least
// what each larger one up to forks takes (BoundByLengthFactor), so every factor below 1 would
// still read the 25 % of k = 1 (20 % above both ends held). The single-symmetric I's closed
// form takes C3 by the shape of the diagram alone whatever the flanges' ratio (a few per cent
// above the energy solution under a uniform load between forks where one flange is much the
// stiffer, far more where the moment turns over and compresses the other flange); a doubly
// symmetric I's table row, even on the very diagram it was made for, gives one C2 for every
// section: at k = 0.5 it overstates a stabilising load by up to 7 % against both ends held,
// and a central force below the shear centre reads up to 1 % above the exact value between
// forks. Whether a row lies below the solution is no matter of the row alone (at the shear
// centre the rows at k = 0.5 lie within a few parts in ten thousand of both ends held, either
// side): the solution is taken. Factors the user types stand as typed.
bool MemberMeetsEnergyBound(const Model& m) { return !m.member.ManualCFactors && SolvedSection(m); }

// The one place where the whole member's Mcr, by whichever route it came, meets its bound:
// where the energy solution of the diagram with its loads at their level (EnergyBound) lies
// below it, Mcr is that solution, and the Mcr with the loads at the shear centre keeps the
// route's proportion. `route` is the route Mcr took; `known`, where positive, is that
// solution already in hand (the load-level route's own over the bound's length and ends).
// `boundOut`, where given, gets that solution (left as it is where the route meets none).
void BoundByEnergySolution(Model& m, WholeMember& whole, McrRoute route, double zg, double known, double& mcr,
                           double& atShearCentre, double* boundOut = nullptr) {
    // The routes that take the bound's own solution (1, 4) meet it as they are.
    if (route == McrRoute::EnergySolution || route == McrRoute::HeldEndsEnergySolution || !MemberMeetsEnergyBound(m))
        return;
    // Without boundOut nothing but whether the bound lies below mcr is taken: mcr is its ceiling.
    // The factors the length-factor bound reads take its value (their showing reads it, and
    // below forks it is the one solution with both ends held that k = 0.5 takes as its own):
    // solved once for the check, the kept solution answers the others.
    const double bound = known > 0 ? known : whole.Bound(zg, boundOut ? 0 : mcr);
    if (boundOut) *boundOut = bound;
    if (!(bound > 0 && bound < mcr)) return;
    auto& d = m.design;
    d.McrCapRoute = route;
    d.McrClosedForm = mcr;
    d.McrLoadLevel = 0;
    atShearCentre *= bound / mcr;
    mcr = bound;
    d.McrEnergyMember = McrRoute::EnergyBound;
}

// The moment factors the last MomentFactors set.
ShapeFactors FactorsInHand(const DesignValues& d) { return {d.C1, d.C2, d.C3}; }

// The closed forms over the length lmm (mm) with the moment factors `d` (C1, C2, C3): with the
// load level zg (the one the loads' sense gives) and at the shear centre.
ClosedForms ClosedFormsOver(const Model& m, double lmm, double zg, const ShapeFactors& d) {
    switch (const McrRule rule = McrOf(m)) {
    case McrRule::ThreeFactor:
    case McrRule::ThreeFactorTyped: {
        const McrTerms t = Terms(StiffnessOf(m, rule == McrRule::ThreeFactorTyped), lmm);
        const double c2zg = d.C2 * zg;
        return {d.C1 * t.euler * (vb::Sqr(t.B + c2zg * c2zg) - c2zg), d.C1 * t.euler * vb::Sqr(t.B)};
    }
    case McrRule::MonoSymmetricI: {
        const McrTerms t = Terms(StiffnessOf(m, false), lmm);
        const double zj = m.analysis.MyEdGov > 0 ? m.props.ZjTop : m.props.ZjBot;
        const double e = d.C2 * zg - d.C3 * zj;
        const double e0 = -d.C3 * zj;
        return {d.C1 * t.euler * (vb::Sqr(t.B + e * e) - e), d.C1 * t.euler * (vb::Sqr(t.B + e0 * e0) - e0)};
    }
    case McrRule::PlateFlatBar:
    case McrRule::PlateStiffener: {
        const double mcr = PlateMcr(m, lmm, m.analysis.MyEdGov);
        return {mcr, mcr};
    }
    default: throw vb::VbError(vb::kInvalidArgument, "No lateral-torsional buckling check for this section. ");
    }
}

// The load level CriticalMomentOverLength reads of the height zg above the shear centre: that
// of the loads' sense; of loads of both directions on a cantilever, which the energy solution
// between forks does not hold, that of the side that lowers Mcr.
double SensedZg(const Model& m, const TransverseLoad& load, double zg) {
    const int sense = load.bothWays && m.member.SupportCase == 4 ? (zg >= 0 ? 1 : -1) : load.sense;
    return EffectiveZg(zg, sense);
}

// What the energy solutions of the whole member give Mcr where its loads act both ways at a
// height (BothWaysRoute): the Mcr and the Mcr at the shear centre the route leaves, whether a
// raise by the load level was left uncounted, and the energy solution that bounds Mcr where
// the route has solved it already (0 where not).
struct BothWaysResult {
    double mcr, atShearCentre;
    bool raiseNotCounted = false;
    double boundInHand = 0;
};

// Loads of both directions: no one direction of the load level holds, and a load near a
// support does little work as the section twists. The energy solution takes each load at
// its own place, direction and level. Over k L >= 1 with the program's own moment
// factors it is the member's Mcr; typed or alternative factors and a shifted centroid keep
// their closed form at the shear centre, and the energy solution gives what the load level
// does to it. A k below 1 stands for ends held against lateral bending and warping, which
// change the buckled shape and with it what a load's level does. k = 0.5, both ends held,
// takes the energy solution with shape functions that hold both ends, over the member's
// own length. Other factors below 1 have no such solution: the ratio of the fork-supported
// beam of length k L is taken only where it lowers Mcr (a load near a held end twists less
// than near a fork, so that ratio lies on the safe side); a raise is not counted, and Mcr
// stays the closed form at the shear centre.
BothWaysResult BothWaysRoute(Model& m, WholeMember& whole, const LoadHeights& lh, double lmm, AtCentre atCentreUse,
                             FactorMcr* parts, double mcr, double atShearCentre) {
    const auto& mem = m.member;
    auto& d = m.design;
    BothWaysResult r{mcr, atShearCentre};
    const bool bothHeld = mem.LtbLengthFactor == 0.5f;
    const double length = bothHeld ? mem.MemberLength * 1000.0 : lmm;
    const bool heldEnds = mem.LtbLengthFactor < 1;
    const bool ownEnds = !heldEnds || bothHeld;
    const bool own = ownEnds && !mem.ManualCFactors && !mem.AltC1 && d.ShiftMy == 0;
    const std::array<float, 51> diagram = SegmentDiagram(m, 0, 50);
    const StretchReading& reading = whole.Reading();
    const double withLevel = EnergyMcr(m, reading, length, lh.zg, bothHeld);
    // Where the load-level solution is the member's Mcr, the solution at the shear centre
    // only has to be positive for it to be taken; its value is for the texts. Between
    // forks, with the loads at the shear centre and no Wagner term, the twist's load
    // terms W are 0, and once the lateral displacement is taken out what is left is K -
    // lambda^2 H singular, H = Int M^2 phi_m phi_n / E Iz: the solver's largest eigenvalue
    // is that of [0 C; C' 0] with C'C = H (scaled by K), plus and minus the singular values
    // of C. The largest is positive unless H is 0, and H's first diagonal entry, Int M^2
    // sin^2(pi x/l) / E Iz, is positive wherever the diagram the solver takes is not 0 on
    // some stretch: it passes through the diagram's points and is straight on either side
    // of each (an applied moment's step moves one side only), so a point that is not 0
    // gives such a stretch. ForkSolutionAtCentrePositive finds the integral of M sin^2
    // over the straight pieces through the points clear of 0 by more than its rule's
    // error, which needs such a point. Each route of the eigen solve returns that largest
    // eigenvalue positive: the blocks' route and the start from a kept twist answer only
    // with a value proven to 1e-13; the full reduction is backward stable, and the top of
    // a symmetric spectrum moves by rounding far less than its size. So the solution is
    // positive, and finite. The checks that can end the solution before any eigenvalue
    // (length, stiffness, the diagram's form) do not depend on the load level, so a
    // positive load-level solution has passed them for both. So where that holds, a
    // combination takes the load-level solution as it would after solving at the shear
    // centre, and only the governing one's is solved (FinishShearCentre); elsewhere every
    // combination solves it as before.
    const bool onlySign = atCentreUse != AtCentre::Solve && withLevel > 0 && own && !bothHeld &&
                          NoWagnerTerm(m) && [&] {
                              std::array<double, 51> moments{};
                              std::copy(diagram.begin(), diagram.end(), moments.begin());
                              return ForkSolutionAtCentrePositive(moments);
                          }();
    const double atCentre = onlySign ? withLevel : EnergyMcr(m, reading, length, 0, bothHeld);
    if (onlySign && atCentreUse == AtCentre::Defer) d.McrLoadLevelPending = withLevel;
    // Over k L between forks (k >= 1) or with both ends held at k = 0.5 it is the bound's own.
    if (!heldEnds || bothHeld) r.boundInHand = withLevel;
    if (parts) {
        parts->withLevel = withLevel;
        parts->atCentre = atCentre;
    }
    if (withLevel > 0 && atCentre > 0) {
        r.raiseNotCounted = !ownEnds && withLevel > atCentre;
        if (!r.raiseNotCounted) {
            d.McrClosedForm = atShearCentre;
            if (parts) parts->closedForm = atShearCentre;
            r.mcr = own ? withLevel : atShearCentre * withLevel / atCentre;
            if (own) r.atShearCentre = atCentre;
            d.McrLoadLevel = 1;
            d.McrEnergyMember = own ? (bothHeld ? McrRoute::HeldEndsEnergySolution : McrRoute::EnergySolution)
                                    : (bothHeld ? McrRoute::HeldEndsLevelRatio : McrRoute::LevelRatio);
        }
    }
    return r;
}

// CriticalMoment over the length k L with the factors in hand.
// `parts`, where given, gets the two energy solutions that the load level's ratio reads.
void CriticalMomentOverLength(Model& m, WholeMember& whole, AtCentre atCentreUse, FactorMcr* parts = nullptr) {
    const McrRule rule = McrOf(m);
    const auto& mem = m.member;
    auto& d = m.design;

    // Level of the load: za above the centroid, zg above the shear centre. They are working
    // values: the user's load level and typed za stay as entered.
    const LoadHeights lh = LoadLevelHeights(m);
    d.ZaUsed = lh.za;
    d.Zg = lh.zg;
    // The load level acts through the loads' direction: a load acting toward the shear
    // centre from where it is applied destabilises (C2 zg > 0), away from it stabilises.
    const TransverseLoad load = whole.Load();
    const bool cantilever = mem.SupportCase == 4;
    d.LoadSense = static_cast<int16_t>(load.sense);
    d.LoadBothWays = load.bothWays;
    d.LoadLevelUsed = 1;
    const double zg = SensedZg(m, load, lh.zg);

    d.LtbLength = vb::ToSingle(static_cast<double>(mem.LtbLengthFactor) * mem.MemberLength);
    const double lmm = d.LtbLength * 1000.0;
    const ClosedForms closed = ClosedFormsOver(m, lmm, zg, FactorsInHand(d));

    // What a route or bound of the last calculation said of Mcr goes; each sets its own again.
    d.McrBentSegment = 0;
    d.McrLoadLevel = 0;
    d.McrClosedForm = 0;
    d.McrEnergyMember = McrRoute::ClosedForm;
    d.McrBoundFactor = 0;
    d.McrBoundLow = d.McrBoundHigh = 0;
    d.McrLoadLevelPending = 0;
    d.McrSegmentWaiting = 0;
    d.McrLoadLevelShift = 0;
    d.McrCapRoute = McrRoute::ClosedForm;
    BothWaysResult route{closed.withLevel, closed.atCentre};
    if (load.bothWays && !cantilever && lh.zg != 0 &&
        (rule == McrRule::ThreeFactor || rule == McrRule::MonoSymmetricI))
        route = BothWaysRoute(m, whole, lh, lmm, atCentreUse, parts, closed.withLevel, closed.atCentre);
    double mcr = route.mcr, atShearCentre = route.atShearCentre;
    const bool raiseNotCounted = route.raiseNotCounted;
    // Whichever route gave Mcr, it meets its bound here. The alternative C1 and the shift
    // moment's C1 = 1 are the program's own and are bounded too: the diagram the energy
    // solution takes holds the shift moment as the closed form's does.
    // A raise left uncounted stays so: the bound only lowers Mcr further.
    BoundByEnergySolution(m, whole, raiseNotCounted ? McrRoute::RaiseNotCounted : d.McrEnergyMember, lh.zg, route.boundInHand, mcr, atShearCentre,
                          parts ? &parts->cap : nullptr);
    d.SegmentMcr[0] = vb::Finite(mcr);
    d.McrSegment = d.SegmentMcr[0];
    d.McrShearCentre = vb::Finite(atShearCentre);
    d.LoadLevelSign = static_cast<int16_t>(raiseNotCounted ? 1 : LoadLevelSignOf(mcr, atShearCentre));
    d.LoadLevelNotCounted = static_cast<int16_t>(raiseNotCounted ? 2 : 0);
}

}  // namespace

namespace {

// What `read` reads of the model with the length factor k and that factor's moment factors;
// the model is left as it was.
template <class Read>
auto WithFactor(Model& m, float k, Read read) {
    const DesignValues held = m.design;
    struct Restore {
        Model& m;
        float k;
        const DesignValues& held;
        ~Restore() {
            m.member.LtbLengthFactor = k;
            m.design = held;
        }
    } restore{m, m.member.LtbLengthFactor, held};
    m.member.LtbLengthFactor = k;
    MomentFactors(m);
    return read();
}

}  // namespace

namespace {

// McrPartsWithFactor with the whole member's diagram read once for the check (WholeMember).
FactorMcr PartsWithFactor(Model& m, WholeMember& whole, float k) {
    return WithFactor(m, k, [&] {
        FactorMcr parts;
        CriticalMomentOverLength(m, whole, AtCentre::Sign, &parts);
        const DesignValues& d = m.design;
        parts.mcr = d.SegmentMcr[0];
        parts.c1 = d.C1;
        parts.c3 = d.C3;
        parts.length = d.LtbLength;
        parts.basis = d.McrEnergyMember == McrRoute::EnergyBound ? d.McrCapRoute : d.McrEnergyMember;
        // Beyond forks the bound of the ratio route is its own load-level solution.
        parts.levelBounds = k >= 1 && parts.basis == McrRoute::LevelRatio && MemberMeetsEnergyBound(m);
        return parts;
    });
}

}  // namespace

FactorMcr McrPartsWithFactor(Model& m, float k) {
    WholeMember whole(m);
    return PartsWithFactor(m, whole, k);
}

double McrWithFactor(Model& m, float k) { return McrPartsWithFactor(m, k).mcr; }

ClosedForms ClosedFormsWithFactor(Model& m, float k) {
    return WithFactor(m, k, [&] {
        const float length = vb::ToSingle(static_cast<double>(k) * m.member.MemberLength);
        const double zg = SensedZg(m, TransverseLoadBetween(m, 0, 50, true), LoadLevelHeights(m).zg);
        return ClosedFormsOver(m, length * 1000.0, zg, FactorsInHand(m.design));
    });
}

FactorsShared::FactorsShared(const Model& m)
    : facts(m), zg(SensedZg(m, TransverseLoadBetween(m, 0, 50, true), LoadLevelHeights(m).zg)) {}

ClosedForms ClosedFormsWithFactor(const Model& m, const FactorsShared& shared, float k) {
    const float length = vb::ToSingle(static_cast<double>(k) * m.member.MemberLength);
    return ClosedFormsOver(m, length * 1000.0, shared.zg, FactorsUsed(m, shared.facts, k));
}

double MemberEnergyBound(const Model& m) {
    return MemberMeetsEnergyBound(m) ? MemberEnergySolution(m) : 0;
}

double MemberEnergySolution(const Model& m) {
    WholeMember whole(m);
    return whole.Bound(LoadLevelHeights(m).zg);
}

namespace {

// The member with other length factors, as the length-factor bound reads them: each factor's
// own calculation on the model (McrPartsWithFactor), but for a cantilever the closed form of
// the factor with its moment factors over its length, from the diagram's facts read once.
// That is the cantilever's whole Mcr at every factor: its route is the closed form (loads of
// both directions on a cantilever take the side of the load level that lowers Mcr, SensedZg,
// and no energy route), and no energy solution bounds it (EnergyBound holds no cantilever's
// ends), so CriticalMomentOverLength leaves Mcr as that closed form, with the same moment
// factors (FactorsUsed is MomentFactors' own reading), length, load level (the loads and
// their level do not change with the factor) and arithmetic, to the last bit. MomentFactors'
// kc of each factor, which no Mcr reads, is left unread: it reads C1 at the cantilever's
// forks (k = 2) whatever the factor, as the member's own calculation did already.
//
// The closed forms of a factor that the bound below forks shows others by (Closed) are read
// the same way for every member: ClosedFormsWithFactor sets the factor, runs MomentFactors
// and takes the closed forms over the factor's length with the moment factors it set and the
// load level of the loads' sense. MomentFactors' C1, C2 and C3 are FactorsUsed of the
// diagram's facts at that factor (C3 stored as the 32-bit value FactorsUsed rounds it to),
// the closed forms read neither the factor nor any other design value it sets, and the load
// level and the length's arithmetic are the same: the same closed forms to the last bit,
// without a copy of the design record and a pass over the diagram a factor.
class MemberFactors final : public OtherFactors {
public:
    MemberFactors(Model& m, WholeMember& whole) : m_(m), whole_(whole) {}

    FactorMcr Parts(float k) override {
        if (m_.member.SupportCase != 4 || EveryFactorRead()) return PartsWithFactor(m_, whole_, k);
        const FactorsShared& shared = SharedFacts();
        const ShapeFactors f = FactorsUsed(m_, shared.facts, k);
        FactorMcr parts;
        const float length = vb::ToSingle(static_cast<double>(k) * m_.member.MemberLength);
        parts.mcr = vb::Finite(ClosedFormsOver(m_, length * 1000.0, shared.zg, f).withLevel);
        parts.c1 = f.C1;
        parts.c3 = static_cast<float>(f.C3);
        parts.length = length;
        return parts;
    }

    ClosedForms Closed(float k) override {
        if (EveryFactorRead()) return ClosedFormsWithFactor(m_, k);
        return ClosedFormsWithFactor(m_, SharedFacts(), k);
    }

    double OwnEnergyBound(double ceiling) override {
        return MemberMeetsEnergyBound(m_) ? whole_.Bound(LoadLevelHeights(m_).zg, ceiling) : 0;
    }

private:
    const FactorsShared& SharedFacts() {
        if (!shared_) shared_.emplace(m_);
        return *shared_;
    }
    Model& m_;
    WholeMember& whole_;
    std::optional<FactorsShared> shared_;
};

}  // namespace

void CriticalMoment(Model& m) {
    WholeMember whole(m);
    CriticalMomentOverLength(m, whole, ShearCentreDeferred(m) ? AtCentre::Defer : AtCentre::Solve);
    MemberFactors factors(m, whole);
    BoundByLengthFactor(m, factors);
}

double SegmentCriticalMoment(const Model& m, double c1, float c3, double mDesign) {
    const double lmm = m.design.LtbLength * 1000.0;
    double mcr;
    switch (McrOf(m)) {
    case McrRule::ThreeFactor:
    case McrRule::ThreeFactorTyped: {
        // The general profile's property step has put its typed values into Iz, It, Iw.
        const McrTerms t = Terms(StiffnessOf(m, false), lmm);
        mcr = c1 * t.euler * vb::Sqr(t.B);
        break;
    }
    case McrRule::MonoSymmetricI: {
        const McrTerms t = Terms(StiffnessOf(m, false), lmm);
        const double c3zj = c3 * (mDesign > 0 ? m.props.ZjTop : m.props.ZjBot);
        mcr = c1 * t.euler * (vb::Sqr(t.B + c3zj * c3zj) + c3zj);
        break;
    }
    case McrRule::PlateFlatBar:
    case McrRule::PlateStiffener: mcr = PlateMcr(m, lmm, mDesign); break;
    default: throw vb::VbError(vb::kInvalidArgument, "No lateral-torsional buckling check for this section. ");
    }
    return vb::Finite(mcr);
}

double SegmentEnergyBound(const Model& m, int j1, int j2, bool ownShape) {
    vb::CheckIndex(j1, 0, 50, "Segment out of range. ");
    vb::CheckIndex(j2, 0, 50, "Segment out of range. ");
    return SegmentEnergyBound(m, Stretch{j1 / 50.0, j2 / 50.0}, ownShape);
}

// The channels and the flat bar solve the equations of the doubly symmetric I, as their closed
// form does, with their own constants:
// - A channel's shear centre lies off the web (UPE 300: 59.4 mm from the centroid, 30.5 mm
//   beyond the back of the web), but on its axis of symmetry, level with the centroid: bent
//   about that axis it has no Wagner term, and the loads' heights above the shear centre are
//   those above the centroid. The torque of a load in the web's plane about that shear centre
//   twists the channel whatever its ends; it is no buckling, and neither reading carries it.
// - The flat bar has no warping stiffness (Iw = 0): its ends held, only lateral bending is held,
//   and its twist follows the lateral bending through GIt alone. Under uniform moment the
//   solution is still the closed form with C1 = 1 over half the length, 2 pi/l sqrt(E Iz G It)
//   (150 x 12 over 3 m: 11.78 kNm, where the table's 1.05 gave 12.37 kNm). Under loads the
//   solution's shapes still hold the twist's slope at a held end, which nothing there resists:
//   a Ritz bound all the same, a little above the twist left free (the flat bar 150 x 12,
//   10.28 m fixed at both ends, loads both ways, k = 0.5: 0.9 % above 1 024 elements).
bool HeldEndsSolutionBounds(const Model& m, float k) {
    return SolvedSection(m) && m.member.SupportCase != 4 && k >= 0.5f && k < 1.0f;
}

bool OneCriticalFactorForBothSigns(const Model& m) {
    const float k = m.member.LtbLengthFactor;
    return McrOf(m) == McrRule::MonoSymmetricI && !m.member.ManualCFactors && m.member.SupportCase != 4 &&
           (k >= 1 || k == 0.5f);
}

double SegmentLoadLevelMcr(const Model& m, int j1, int j2, bool atShearCentre) {
    if (j2 <= j1) return 0;
    vb::CheckIndex(j1, 0, 50, "Segment out of range. ");
    vb::CheckIndex(j2, 0, 50, "Segment out of range. ");
    return SegmentLoadLevelMcr(m, Stretch{j1 / 50.0, j2 / 50.0}, atShearCentre);
}

}  // namespace velkona::CVipping

namespace velkona::CVipping {

namespace {

// The stretch `s`'s diagram is read(), once it is needed.
template <class Read>
LoadLevelSolution LoadLevelSolutionOf(const Model& m, Stretch s, bool atShearCentre, double ceiling, Read read) {
    const McrRule rule = McrOf(m);
    if (rule == McrRule::ThreeFactorTyped) return {};  // loaded at its shear centre
    const LoadHeights lh = LoadLevelHeights(m);
    if (lh.zg == 0 || !(s.to > s.from)) return {};
    // With no load inside the stretch (a straight diagram) the load level does no work and
    // the closed form stands: the diagram less the chord between its ends is below this part
    // of its largest moment.
    constexpr double kStraight = 1e-3;
    const StretchReading& r = read();
    // The diagram less its chord, in a buffer kept from call to call (its lists keep their room).
    thread_local EnergyDiagram d;
    d.knots.assign(r.d.knots.begin(), r.d.knots.end());
    d.forces.assign(r.d.forces.begin(), r.d.forces.end());
    d.spreads.assign(r.d.spreads.begin(), r.d.spreads.end());
    const double mMax = r.peak;
    const double m0 = d.knots.front().right, m1 = d.knots.back().left;
    for (EnergyKnot& k : d.knots) {
        const double chord = m0 + (m1 - m0) * k.at;
        k.left -= chord;
        k.right -= chord;
    }
    if (!(mMax > 0) || !(LargestMoment(d) > kStraight * mMax)) return {};
    // Over the segment's buckling length k l: a k below 1 shortens the fork-supported beam
    // with the same diagram, as the closed form does.
    const double mcr = EnergyMcr(m, r, m.design.LtbLength * 1000.0, atShearCentre ? 0 : lh.zg, false, ceiling);
    return {mcr, mcr == 0 && ceiling > 0 && std::isfinite(ceiling)};
}

}  // namespace

double SegmentLoadLevelMcr(const Model& m, Stretch s, bool atShearCentre, double ceiling) {
    return StretchSolutions(m, s).LoadLevel(ceiling, atShearCentre).mcr;
}

LoadLevelSolution SegmentLoadLevelSolution(const Model& m, Stretch s, double ceiling) {
    return StretchSolutions(m, s).LoadLevel(ceiling);
}

double SegmentEnergyBound(const Model& m, Stretch s, bool /*ownShape*/, double ceiling) {
    return StretchSolutions(m, s).Bound(ceiling);
}

const StretchReading& StretchSolutions::Reading() {
    if (!reading_) reading_ = moments_ ? ReadStretch(m_, s_, *moments_, &design_) : ReadStretch(m_, s_);
    return *reading_;
}

LoadLevelSolution StretchSolutions::LoadLevel(double ceiling, bool atShearCentre) {
    return LoadLevelSolutionOf(m_, s_, atShearCentre, ceiling, [this]() -> const StretchReading& { return Reading(); });
}

double StretchSolutions::Bound(double ceiling) {
    if (!SolvedSection(m_) || !(s_.to > s_.from)) return 0;
    return EnergyBoundOf(m_, LoadLevelHeights(m_).zg, ceiling, [this]() -> const StretchReading& { return Reading(); });
}

TransverseLoad TransverseLoadBetween(const Model& m, Stretch s, bool wholeMember) {
    // The diagram's points read as the loads that make the diagram between them; a stretch
    // between other places reads the loads standing in it, in the same measure (a force times
    // the points' spacing).
    const double from = s.from * 50, to = s.to * 50;
    if (from == std::round(from) && to == std::round(to))
        return TransverseLoadBetween(m, static_cast<int>(from), static_cast<int>(to), wholeMember);
    TransverseLoad t;
    if (!(s.to > s.from) || BendsNothing(m)) return t;
    const double length = m.member.MemberLength, h = length / 50;
    const LtbMomentReader moments(m);
    const PlacedLoads& p = moments.Loads();
    double down = 0, up = 0;
    auto add = [&](double v) { (v > 0 ? down : up) += std::fabs(v); };
    for (const PlacedForce& f : p.forces)
        if (f.x > s.from * length && f.x < s.to * length) add(f.load * h);
    for (const PlacedSpread& q : p.spreads) {
        const double x0 = std::max(q.x0, s.from * length), x1 = std::min(q.x1, s.to * length);
        if (!(x1 > x0)) continue;
        const auto at = [&](double x) { return q.x1 > q.x0 ? q.q0 + (q.q1 - q.q0) * (x - q.x0) / (q.x1 - q.x0) : q.q0; };
        const double a = at(x0), b = at(x1);
        // The parts of either sign of the straight load between x0 and x1.
        if ((a >= 0) == (b >= 0)) {
            add((a + b) / 2 * (x1 - x0) * h);
        } else {
            const double zero = x0 + (x1 - x0) * a / (a - b);
            add(a / 2 * (zero - x0) * h);
            add(b / 2 * (x1 - zero) * h);
        }
    }
    double mMax = 0;
    for (int j = 0; j <= 20; ++j) mMax = std::max(mMax, std::fabs(moments.At(s.from + (s.to - s.from) * j / 20, 0)));
    if (down + up <= 1e-4 * mMax || mMax == 0) return t;
    t.bothWays = std::min(down, up) > 0.01 * std::max(down, up);
    if (!t.bothWays) t.sense = down > up ? 1 : -1;
    return t;
}

}  // namespace velkona::CVipping
