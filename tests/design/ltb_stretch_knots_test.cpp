// The stretch's diagram for the energy solution with knots only at its ends and its applied
// moments: between them the member's moment is the straight line between the knots plus the
// simply supported moment of the loads between them (the statics of the free body between two
// sections). Read at every point of the analysis's own diagram, over members of every support
// case and load kind, it meets that diagram; and its largest moment is its true peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_stretch.h"
#include "design/shift_moment.h"

namespace velkona {
namespace {

using CVipping::EnergyDiagram;

// The tests' own reading of an EnergyDiagram at x (0 .. 1 of the stretch), on side -1 or +1 of
// a knot standing there: the chord between the knots either side plus the simply supported
// moment of the forces and of the partial loads between them (two Gauss points integrate a
// straight load times a straight lever exactly).
double DiagramAt(const EnergyDiagram& d, double x, int side) {
    std::size_t k = 0;
    while (k + 2 < d.knots.size() && (d.knots[k + 1].at < x || (d.knots[k + 1].at == x && side > 0))) ++k;
    const auto& p = d.knots[k];
    const auto& q = d.knots[k + 1];
    const double a = p.at, b = q.at, span = b - a;
    double m = p.right + (q.left - p.right) * (x - a) / span;
    for (const CVipping::EnergyForce& f : d.forces)
        if (f.at > a && f.at < b) m += f.load * (x <= f.at ? (x - a) * (b - f.at) : (f.at - a) * (b - x)) / span;
    for (const CVipping::EnergySpread& s : d.spreads) {
        const double c0 = std::max(a, s.from), c1 = std::min(b, s.to);
        if (!(c1 > c0)) continue;
        const auto q0 = [&](double t) { return s.to > s.from ? s.q0 + (s.q1 - s.q0) * (t - s.from) / (s.to - s.from) : s.q0; };
        // Int over [lo, hi] of q(t) g(t) dt for a straight g.
        const auto integral = [&](double lo, double hi, auto g) {
            if (!(hi > lo)) return 0.0;
            const double mid = (lo + hi) / 2, half = (hi - lo) / 2, r = half / std::sqrt(3.0);
            return half * (q0(mid - r) * g(mid - r) + q0(mid + r) * g(mid + r));
        };
        const double reaction = integral(c0, c1, [&](double t) { return b - t; }) / span;
        m += reaction * (x - a) - integral(c0, std::min(x, c1), [&](double t) { return x - t; });
    }
    return m;
}

// The analysis's diagram at point j on side `side` (a step there holds both).
double PointValue(const Model& m, int j, int side) {
    const auto& a = m.analysis;
    for (int s = 0; s < a.DiagramSteps; ++s) {
        const auto& step = a.DiagramStepAt[static_cast<std::size_t>(s)];
        if (step.point == j) return side < 0 ? step.myLeft : step.myRight;
    }
    return a.MyDiagram[static_cast<std::size_t>(j)];
}

struct Case {
    std::string name;
    int16_t support;
    void (*loads)(Model&);
    int16_t springPct = 0;
};

void Force(Model& m, std::size_t row, float x, float p, bool moment = false, double loadCase = 0) {
    Loads& l = m.loads;
    l.PointLoad[row] = p;
    l.PointLoadX[row] = x;
    l.PointLoadIsMoment[row] = moment ? 1 : 0;
    l.PointLoadCase[row] = loadCase;
    l.PointLoadDir[row] = 1;
    l.PointLoadChecked[row] = true;
}

void Partial(Model& m, std::size_t row, float x1, float x2, float q1, float q2, double loadCase = 0) {
    Loads& l = m.loads;
    l.PartialLoadX1[row] = x1;
    l.PartialLoadX2[row] = x2;
    l.PartialLoadQ1[row] = q1;
    l.PartialLoadQ2[row] = q2;
    l.PartialLoadCase[row] = loadCase;
    l.PartialLoadDir[row] = 1;
    l.PartialLoadChecked[row] = true;
}

// The member is 8 m long: its diagram points stand every 0.16 m.
void UniformAndForces(Model& m) {
    testing::OneUniformLoad(m, 12);
    Force(m, 1, 1.3f, 40);
    Force(m, 2, 5.2f, -25);
    Force(m, 3, 6.45f, 60);
}
void Moments(Model& m) {
    testing::OneUniformLoad(m, -6);
    Force(m, 1, 2.05f, 80, true);     // between two points
    Force(m, 2, 4.8f, -120, true);    // on point 30
    Force(m, 3, 7.9f, 50, true);      // in the last interval
    Force(m, 4, 3.3f, 30);
}
void PartialLoads(Model& m) {
    Partial(m, 1, 0.7f, 7.1f, 20, 5);    // long
    Partial(m, 2, 3.02f, 3.5f, -40, -40);  // short, within three points
    Force(m, 1, 4.0f, 15);
}
void SelfWeightAndCases(Model& m) {
    // Factored combinations of three cases with the self-weight: each row times its case's factor.
    m.loads.SelfWeightOn = 1;
    testing::OneUniformLoad(m, 8);
    m.loads.UniformLoadCase[1] = 1;
    Force(m, 1, 2.5f, 30, false, 2);
    Force(m, 2, 5.5f, 70, true, 1);
    m.comb.LoadCombination = 0;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const std::array<void (*)(Model&), 4> kinds{&UniformAndForces, &Moments, &PartialLoads, &SelfWeightAndCases};
    const std::array<const char*, 4> names{"uniform and forces", "moments", "partial loads", "self-weight and cases"};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (const int16_t support : {0, 1, 2, 3, 4, 5})
            cases.push_back({std::string(names[k]) + ", support " + std::to_string(support), support, kinds[k],
                             static_cast<int16_t>(support == 3 || support == 5 ? 40 : 0)});
    return cases;
}

// The analysis keeps its diagram in 32 bits (relative to its largest moment) and takes a partial
// load as 20 forces at its strips' centres, which part its points from the load's statics by up
// to q s^2 / 8 within the load (s its strips' width) and less beside it: the statics read here
// are the load's own.
constexpr double kRounding = 2e-5;
double StripAllowance(const Model& m) {
    double allowance = 0;
    const Loads& l = m.loadsCombined;
    for (std::size_t i = 1; i <= 3; ++i) {
        if (l.PartialLoadDir[i] == 0) continue;
        const double s = std::fabs(l.PartialLoadX2[i] - l.PartialLoadX1[i]) / 20;
        allowance += std::max(std::fabs(l.PartialLoadQ1[i]), std::fabs(l.PartialLoadQ2[i])) * s * s / 8;
    }
    // The combination's largest factor.
    double factor = m.analysis.CombinedUnfactored ? 1.0 : 0.0;
    for (const double f : m.analysis.CombinedCaseFactor) factor = std::max(factor, std::fabs(f));
    return factor * allowance;
}

// Every point of the analysis's diagram strictly inside the stretch, on both sides, against the
// stretch's diagram there; its knots, its ends and its applied moments only; its largest moment
// against the check's.
void ExpectMeetsThePoints(const Model& m, CVipping::Stretch s, const std::string& what) {
    SCOPED_TRACE(what + ", stretch " + std::to_string(s.from) + " .. " + std::to_string(s.to));
    const EnergyDiagram d = CVipping::StretchDiagram(m, s);
    ASSERT_GE(d.knots.size(), 2u);
    double largest = 0;
    for (const float v : m.analysis.MyDiagram) largest = std::max(largest, std::fabs(double(v)));
    const double tolerance = kRounding * largest + StripAllowance(m);
    // A knot inside for each applied moment at most (eight rows of point loads).
    EXPECT_LE(d.knots.size(), 2u + 8u);
    // Its Mcr is its critical factor times its largest moment: the largest moment the check
    // reads in the stretch, but never above the diagram's own, whose factor it is (the strips
    // of a partial load may read above it).
    const double peak = CVipping::StretchPeak(m, s, d) / 1e6;
    EXPECT_NEAR(peak, std::fabs(CVipping::SegmentMomentsOf(m, s).design), kRounding * largest + StripAllowance(m));
    EXPECT_LE(peak, CVipping::LargestMoment(d) / 1e6 * (1 + 1e-12));
    for (int j = 1; j < 50; ++j) {
        const double xl = j / 50.0;
        if (!(xl > s.from + 1e-9 && xl < s.to - 1e-9)) continue;
        for (const int side : {-1, 1}) {
            const double sparse = DiagramAt(d, (xl - s.from) / (s.to - s.from), side) / 1e6;
            EXPECT_NEAR(sparse, PointValue(m, j, side), tolerance) << "point " << j << " side " << side;
        }
    }
}

TEST(LtbStretchKnots, TheEndsAndAppliedMomentsAloneMeetTheAnalysisAtEveryPoint) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Model m = testing::ShippedProject();
        testing::MakeHandMember(m, 8);
        testing::BasicLoadsOnly(m);
        m.member.SupportCase = c.support;
        m.member.SpringRestraintPct = c.springPct;
        c.loads(m);
        testing::CalculateOrFail(m);
        ASSERT_FALSE(CVipping::BendsNothing(m));
        // The whole member, a segment between points and one whose ends fall between them.
        for (const CVipping::Stretch s : {CVipping::Stretch{}, CVipping::Stretch{0.25, 0.5}, CVipping::Stretch{0.13, 0.77}})
            ExpectMeetsThePoints(m, s, c.name);
    }
}

// A diagram the analysis did not compose from its loads, with none of them to read: the typed
// end forces (straight), and one moved by a shift moment (its points and steps moved as a
// whole, a straight line added).
TEST(LtbStretchKnots, TypedEndForcesAndAShiftMomentMeetTheAnalysisAtEveryPoint) {
    Model typed = testing::ShippedProject();
    testing::MakeHandMember(typed, 8);
    testing::BasicEndForces(typed, 0, 0);
    typed.loads.EndMy = {0, -60, 140};
    testing::CalculateOrFail(typed);
    ExpectMeetsThePoints(typed, {}, "typed end forces");
    ExpectMeetsThePoints(typed, {0.13, 0.77}, "typed end forces");
    for (const int16_t support : {0, 2, 4}) {
        Model m = testing::ShippedProject();
        testing::MakeHandMember(m, 8);
        testing::BasicLoadsOnly(m);
        m.member.SupportCase = support;
        Moments(m);
        testing::CalculateOrFail(m);
        const ShiftMomentScope shift(m, Axis::y, 35);
        ExpectMeetsThePoints(m, {}, "shift moment, support " + std::to_string(support));
        ExpectMeetsThePoints(m, {0.13, 0.77}, "shift moment, support " + std::to_string(support));
    }
}

// One knot interval holding every load (eight forces of both signs, three partial loads and a
// uniform one): the largest moment of the diagram is its true peak, against the tests' own
// reading at many places and at every load.
TEST(LtbStretchKnots, TheLargestMomentOfOneIntervalWithManyLoadsIsItsPeak) {
    Model m = testing::ShippedProject();
    testing::MakeHandMember(m, 8);
    testing::BasicLoadsOnly(m);
    testing::OneUniformLoad(m, 3);
    Partial(m, 1, 0.4f, 2.9f, 10, 30);
    Partial(m, 2, 2.2f, 5.0f, -15, 5);
    Partial(m, 3, 5.5f, 7.7f, 25, 0);
    const std::array<float, 8> places{0.9f, 1.7f, 2.6f, 3.1f, 4.4f, 5.3f, 6.6f, 7.3f};
    const std::array<float, 8> forces{30, -20, 45, 25, -60, 35, 20, -10};
    for (std::size_t i = 0; i < places.size(); ++i) Force(m, i + 1, places[i], forces[i]);
    testing::CalculateOrFail(m);
    const EnergyDiagram d = CVipping::StretchDiagram(m, {});
    ASSERT_EQ(d.knots.size(), 2u);
    std::vector<double> at;
    constexpr int kPlaces = 200000;
    for (int i = 0; i <= kPlaces; ++i) at.push_back(static_cast<double>(i) / kPlaces);
    for (const auto& f : d.forces) at.push_back(f.at);
    double peak = 0;
    for (const double x : at) peak = std::max(peak, std::fabs(DiagramAt(d, x, 0)));
    // Between two places 1/kPlaces apart a smooth peak lies at most q h^2 / 8 above them.
    constexpr double kBetweenPlaces = 1e-9;
    const double largest = CVipping::LargestMoment(d);
    EXPECT_GE(largest, peak * (1 - 1e-12));
    EXPECT_LE(largest, peak * (1 + kBetweenPlaces));
}

}  // namespace
}  // namespace velkona
