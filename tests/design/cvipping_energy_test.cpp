// Energy-method critical moment of a fork-supported segment, against the classic closed
// forms (uniform moment; uniform load with the published C1 = 1.127, C2 = 0.454), and its use
// on the segment path for a load away from the shear centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/hand_energy.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/design_data.h"

using namespace velkona;
namespace cv = velkona::CVipping;

namespace {

// IPE 300 catalogue values (mm4, mm6), E = 210000, G = E/2.6.
constexpr double kE = 210000, kG = kE / 2.6, kIz = 603.8e4, kIt = 19.9e4, kIw = 126e9;
constexpr double kPi = 3.14159265358979;

cv::EnergyBeam Ipe300(double zg) {
    cv::EnergyBeam b;
    b.EIz = kE * kIz;
    b.EIw = kE * kIw;
    b.GIt = kG * kIt;
    b.zg = zg;
    return b;
}

// C1, C2 form with k = kw = 1 (N mm).
double ClosedMcr(double c1, double c2, double zg, double L, double zj = 0) {
    const double euler = kPi * kPi * kE * kIz / (L * L);
    const double e = c2 * zg - zj;
    return c1 * euler * (std::sqrt(kIw / kIz + L * L * kG * kIt / (kPi * kPi * kE * kIz) + e * e) - e);
}

std::array<double, 51> Diagram(double (*shape)(double), double scale) {
    std::array<double, 51> d{};
    for (size_t j = 0; j <= 50; ++j) d[j] = scale * shape(j / 50.0);
    return d;
}

double EnergyMcr(const cv::EnergyBeam& b, double L, const std::array<double, 51>& d) {
    double mMax = 0;
    for (double v : d) mMax = std::max(mMax, std::fabs(v));
    return cv::EnergyCriticalFactor(b, L, d) * mMax;
}

::testing::AssertionResult Near(double actual, double expected, double tol) {
    if (std::fabs(actual - expected) <= tol * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << ", expected " << expected << " ("
                                         << 100 * (actual / expected - 1) << " %)";
}

}  // namespace

// The held-ends series' stiffness is kept from segment to segment: segments of the same length
// with another number of intervals, another length, another section, and the same segment
// again give the very bits they give alone, in both solutions, in a scope or not.
TEST(CVippingEnergy, KeptTablesChangeNoBit) {
    const auto parabola = [](double t) { return 4 * t * (1 - t); };
    std::array<double, 51> d{};
    for (size_t j = 0; j <= 50; ++j) d[j] = 1e8 * parabola(j / 50.0) + 2e7 * (j / 50.0);
    cv::EnergyBeam stiffer = Ipe300(150);
    stiffer.EIw *= 2;
    struct Segment {
        double length;
        size_t first, points;
        cv::EnergyBeam beam;
    };
    const std::array<Segment, 6> segments{{{1500, 0, 13, Ipe300(150)},
                                           {1500, 12, 14, Ipe300(150)},
                                           {3000, 20, 26, Ipe300(150)},
                                           {1500, 0, 13, stiffer},
                                           {1500, 0, 13, Ipe300(150)},
                                           {1500, 37, 14, Ipe300(150)}}};
    using Solution = double (*)(const cv::EnergyBeam&, double, std::span<const double>, std::span<const double>,
                                std::span<const cv::EnergyStep>);
    for (const Solution solution : {Solution{cv::EnergyCriticalFactor}, Solution{cv::EnergyCriticalFactorHeldEnds}}) {
        const auto factor = [&](const Segment& s) {
            return solution(s.beam, s.length, std::span<const double>(d.data() + s.first, s.points), {}, {});
        };
        std::array<double, segments.size()> alone{};
        for (size_t i = 0; i < segments.size(); ++i) alone[i] = factor(segments[i]);
        const cv::EnergyTableScope scope;
        for (size_t i = 0; i < segments.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(alone[i], 0);
            EXPECT_EQ(factor(segments[i]), alone[i]);
        }
    }
}

// A diagram met before keeps its unit-length blocks and the twists of its solutions at the
// reference lengths, from which the others start: the bound's sweep over a hundred lengths
// upwards, the same downwards after more other diagrams than are kept, and each length alone
// after them give the very same bits, between forks and with both ends held, on a
// single-symmetric section with the load on its top flange and a moment applied in the span.
TEST(CVippingEnergy, KeptDiagramsChangeNoBit) {
    std::array<double, 51> d{};
    for (size_t j = 0; j <= 50; ++j) {
        const double t = j / 50.0;
        d[j] = 1e8 * 4 * t * (1 - t) - 3e7 * (1 - t) + (j > 18 ? 2e7 : 0.0);
    }
    const std::array<cv::EnergyStep, 1> steps{{{18, 0.5, 2e7}}};
    cv::EnergyBeam b = Ipe300(150);
    b.zjTop = 40;
    b.zjBot = -25;
    using Solution = double (*)(const cv::EnergyBeam&, double, std::span<const double>, std::span<const double>,
                                std::span<const cv::EnergyStep>);
    for (const Solution solution : {Solution{cv::EnergyCriticalFactor}, Solution{cv::EnergyCriticalFactorHeldEnds}}) {
        const auto factor = [&](double length) { return solution(b, length, d, {}, steps); };
        const auto others = [&] {
            for (int i = 0; i < 40; ++i) {
                std::array<double, 51> other = d;
                for (double& v : other) v *= 1 + 1e-3 * (i + 1);
                solution(b, 6000, other, {}, steps);
            }
        };
        std::array<double, 101> up{};
        for (size_t i = 0; i < up.size(); ++i) up[i] = factor(6000 * (1 + 0.01 * i));
        others();
        for (size_t i = up.size(); i-- > 0;) {
            SCOPED_TRACE(i);
            EXPECT_GT(up[i], 0);
            EXPECT_EQ(factor(6000 * (1 + 0.01 * i)), up[i]);
        }
        for (const size_t i : {0, 37, 100}) {
            others();
            EXPECT_EQ(factor(6000 * (1 + 0.01 * i)), up[i]) << i;
        }
    }
}

TEST(CVippingEnergy, UniformMomentGivesTheClassicMcr) {
    // Uniform moment: Mcr = pi/L sqrt(E Iz G It) sqrt(1 + pi^2 E Iw / (L^2 G It)), 0.5 %;
    // with no load inside the beam the load height does nothing.
    for (double L : {3000.0, 6000.0, 10000.0}) {
        const double exact =
            kPi / L * std::sqrt(kE * kIz * kG * kIt) * std::sqrt(1 + kPi * kPi * kE * kIw / (L * L * kG * kIt));
        const auto d = Diagram([](double) { return 1.0; }, 80e6);
        EXPECT_TRUE(Near(EnergyMcr(Ipe300(0), L, d), exact, 0.005)) << L;
        EXPECT_TRUE(Near(EnergyMcr(Ipe300(150), L, d), exact, 0.005)) << L;
        const auto hogging = Diagram([](double) { return -1.0; }, 80e6);
        EXPECT_TRUE(Near(EnergyMcr(Ipe300(150), L, hogging), exact, 0.005)) << L;
    }
}

TEST(CVippingEnergy, UniformLoadFollowsThePublishedC1AndC2) {
    // Simply supported, uniform load: C1 = 1.127, C2 = 0.454 (2 %); the load on the top
    // flange lowers Mcr, on the bottom flange raises it; an upward load on the top flange
    // acts like a downward one on the bottom flange.
    const double L = 6000;
    const auto d = Diagram([](double x) { return 4 * x * (1 - x); }, 54e6);
    const double atCentre = EnergyMcr(Ipe300(0), L, d);
    EXPECT_TRUE(Near(atCentre / ClosedMcr(1, 0, 0, L), 1.127, 0.02));
    for (double zg : {150.0, -150.0, 300.0})
        EXPECT_TRUE(Near(EnergyMcr(Ipe300(zg), L, d), ClosedMcr(1.127, 0.454, zg, L), 0.02)) << zg;
    EXPECT_LT(EnergyMcr(Ipe300(150), L, d), atCentre);
    const auto upwards = Diagram([](double x) { return -4 * x * (1 - x); }, 54e6);
    EXPECT_TRUE(Near(EnergyMcr(Ipe300(150), L, upwards), EnergyMcr(Ipe300(-150), L, d), 1e-6));
}

TEST(CVippingEnergy, MonoSymmetryOfTheCompressedFlange) {
    // Uniform moment on a single-symmetric I: Mcr = pi^2 E Iz/L^2 (sqrt(B + zj^2) + zj) with
    // zj of the compressed flange (0.5 %).
    cv::EnergyBeam b = Ipe300(0);
    b.zjTop = 60;
    b.zjBot = -60;
    const double L = 5000;
    EXPECT_TRUE(Near(EnergyMcr(b, L, Diagram([](double) { return 1.0; }, 1e6)), ClosedMcr(1, 0, 0, L, 60), 0.005));
    EXPECT_TRUE(Near(EnergyMcr(b, L, Diagram([](double) { return -1.0; }, 1e6)), ClosedMcr(1, 0, 0, L, -60), 0.005));
}

TEST(CVippingEnergy, SegmentPathTakesTheLoadLevelOnlyToLowerMcr) {
    // IPE 300 over 6 m, parabolic diagram (uniform load), restrained at mid-span.
    Model m;
    m.profile.ProfileType = 4;
    m.geom.SecH = 300;
    m.geom.SecB = 150;
    m.props.Iz = static_cast<float>(kIz);
    m.props.It = static_cast<float>(kIt);
    m.props.Iw = static_cast<float>(kIw);
    m.material.EModulus = kE;
    m.material.Fy = 235;
    m.props.WyUsed = 628.4e3f;
    m.member.MemberLength = 6;
    m.member.LtbLengthFactor = 1;
    m.design.LtbMethodUsed = 3;
    m.loads.LoadInputMode = 1;
    m.comb.GammaM1 = 1;
    m.comb.LambdaLT0Rolled = 0.4f;
    m.comb.BetaRolled = 0.75;
    m.design.MyRkM1 = m.design.MyRkM1Bot = m.design.MyRkM1Top = 147.7;
    m.design.LateralRestraintCountUsed = 1;
    for (size_t j = 0; j <= 50; ++j) m.analysis.MyDiagram[j] = static_cast<float>(54 * 4 * (j / 50.0) * (1 - j / 50.0));

    auto segmentMcr = [&](int16_t level) {
        m.member.LoadLevel = level;
        cv::CalcLtb(m);
        return m.design.Mcr;
    };
    const double centroid = segmentMcr(2);
    EXPECT_EQ(cv::SegmentLoadLevelMcr(m, 0, 25), 0);  // at the shear centre: not used
    const double top = segmentMcr(1);
    EXPECT_TRUE(Near(top, 299.8e6, 0.015));  // independent energy solution
    EXPECT_LT(top, 0.95 * centroid);
    EXPECT_EQ(segmentMcr(3), centroid);  // below the shear centre: never raised

    // A straight diagram (end moments only) carries no load for the load level to act on.
    for (size_t j = 0; j <= 50; ++j) m.analysis.MyDiagram[j] = static_cast<float>(2.0 * j);
    m.member.LoadLevel = 1;
    EXPECT_EQ(cv::SegmentLoadLevelMcr(m, 0, 25), 0);
}

// Both ends held against lateral bending and warping: the program's series against the
// published factors for k = kw = 0.5 (ENV 1993-1-1 Annex F, Table F.1.2) over k L = 3 m of a
// 6 m IPE 300: uniform load C1 = 0.972, C2 = 0.304; point load at mid-span C1 = 1.070,
// C2 = 0.432; zg = 0 and +-150 mm, within 1.5 %. Uniform moment (C1 = 1 over k L, zg doing
// nothing without a transverse load), 0.5 %.
TEST(CVippingEnergy, HeldEndsFollowThePublishedFactorsForHalfTheLength) {
    const double L = 6000;
    const auto uniform = Diagram([](double s) { return 4 * s * (1 - s); }, 45e6);
    const auto point = Diagram([](double s) { return 1 - std::fabs(1 - 2 * s); }, 15e6);
    const auto constant = Diagram([](double) { return 1.0; }, 30e6);
    auto held = [&](double zg, const std::array<double, 51>& d) {
        double mMax = 0;
        for (double v : d) mMax = std::max(mMax, std::fabs(v));
        return cv::EnergyCriticalFactorHeldEnds(Ipe300(zg), L, d) * mMax;
    };
    for (const double zg : {0.0, 150.0, -150.0}) {
        SCOPED_TRACE(zg);
        EXPECT_TRUE(Near(held(zg, uniform), ClosedMcr(0.972, 0.304, zg, L / 2), 0.015));
        EXPECT_TRUE(Near(held(zg, point), ClosedMcr(1.070, 0.432, zg, L / 2), 0.015));
        EXPECT_TRUE(Near(held(zg, constant), ClosedMcr(1.0, 0.0, 0.0, L / 2), 0.005));
    }
}

// A single-symmetric I 473 (top 132 x 35.7, bottom 171 x 33.6, web 12.7), 19.67 m fixed at both
// ends, k 1, with two moments applied in the span (241.3 kNm at 14.743 m, 56.0 kNm at 5.319 m, as
// combined): the energy solution with the Wagner term between forks over the member, which
// bounds its Mcr, against the converged solution of the tests' own (an independent finite
// element solution gives 2.7806), within 0.5 %. The series of sines for both the lateral
// displacement and the twist read 3.005, 8 % high, and the diagram's points read each step as
// a ramp over its interval. The same with the moments moved onto the diagram's points, where
// the point holds one side of the step.
TEST(CVippingEnergy, MomentsInTheSpanConverge) {
    velkona::testing::Program program;
    const auto m = velkona::testing::OpenedDesignData(program, "mono-point-moments-energy-series-above-fe-x105.qdx");
    ASSERT_EQ(m->member.LtbLengthFactor, 1.0f);
    const double L = m->member.MemberLength * 1000.0;
    for (const bool onPoints : {false, true}) {
        SCOPED_TRACE(onPoints ? "on the diagram's points" : "as saved");
        if (onPoints) {
            for (size_t r = 1; r <= 8; ++r)
                if (m->loads.PointLoadIsMoment[r] != 0) {
                    const float x = m->loads.PointLoadX[r];
                    m->loads.PointLoadX[r] = std::round(50 * x / m->member.MemberLength) * m->member.MemberLength / 50;
                }
            CControl::Calculate(*m);
        }
        // The diagram by statics: the moments (raising the sagging moment from left to right by
        // their value) on the simply supported span, and the end moments that leave both ends'
        // slopes 0 (Int M = Int M x = 0 over the span).
        velkona::testing::HandDiagram d;
        d.L = L;
        const Loads& l = m->loadsCombined;
        for (size_t r = 1; r <= 8; ++r)
            if (l.PointLoadIsMoment[r] != 0 && l.PointLoadDir[r] != 0 && l.PointLoad[r] != 0)
                d.loads.moments.push_back({l.PointLoad[r] * 1e6, l.PointLoadX[r] * 1000.0});
        ASSERT_EQ(d.loads.moments.size(), 2u);
        d.FixEnds();
        double mMax = 0;
        for (size_t j = 0; j <= 50; ++j) mMax = std::max(mMax, std::fabs(double(m->analysis.MyDiagram[j])) * 1e6);
        for (size_t j = 0; j <= 50; ++j) {  // either side of a step on a point (x as a float: to 1 mm)
            SCOPED_TRACE(j);
            const double x = L * j / 50, left = d.Moment(x - 0.5), right = d.Moment(x + 0.5);
            const double mj = m->analysis.MyDiagram[j] * 1e6;
            EXPECT_NEAR(mj, std::fabs(mj - left) < std::fabs(mj - right) ? left : right, 1e-4 * mMax);
        }
        velkona::testing::HandSection s;
        const double E = m->material.EModulus;
        s.EIz = E * m->props.Iz;
        s.EIw = E * m->props.Iw;
        s.GIt = E / 2.6 * m->props.It;
        s.zjTop = m->props.ZjTop;
        s.zjBot = m->props.ZjBot;
        const double hand = velkona::testing::HandConvergedFactor(s, d, false);
        if (!onPoints) {
            EXPECT_NEAR(hand, 2.7806, 0.002 * 2.7806);  // the finite elements
        }
        // Its Mcr is the factor times the diagram's true peak, either side of a step.
        double peak = mMax;
        for (const auto& c : d.loads.moments)
            peak = std::max({peak, std::fabs(d.Moment(c.at - 0.5)), std::fabs(d.Moment(c.at + 0.5))});
        const double solved = cv::SegmentEnergyBound(*m, 0, 50, false) / peak;
        EXPECT_TRUE(Near(solved, hand, 0.005));
    }
}

// The tests' converged solver against exact closed forms before it is trusted: the uniform
// moment between forks and with both ends held (the buckled shapes are a sine and 1 - cos, so
// the closed forms over L and L/2 are exact), with the Wagner term of either flange, 1e-6; and
// against the tests' sine series of both fields for a uniform load at the top flange, whose
// diagram is smooth enough for that series to converge, 0.1 %.
TEST(CVippingEnergy, TestsConvergedSolverMeetsTheClosedForms) {
    namespace t = velkona::testing;
    const double L = 6000;
    for (const double zj : {0.0, 60.0, -60.0}) {
        SCOPED_TRACE(zj);
        t::HandSection s{kE * kIz, kE * kIw, kG * kIt, 0, zj, -zj};
        t::HandDiagram uniform;
        uniform.L = L;
        uniform.endLeft = uniform.endRight = 1e8;
        EXPECT_TRUE(Near(t::HandConvergedFactor(s, uniform, false) * 1e8, ClosedMcr(1, 0, 0, L, zj), 1e-6));
        EXPECT_TRUE(Near(t::HandConvergedFactor(s, uniform, true) * 1e8, ClosedMcr(1, 0, 0, L / 2, zj), 1e-6));
    }
    t::HandSection top{kE * kIz, kE * kIw, kG * kIt, 150, 0, 0};
    t::HandDiagram udl;
    udl.L = L;
    udl.loads.uniform.push_back({10, 0, L});
    t::HandBeam beam{kE * kIz, kE * kIw, kG * kIt, L, 150};
    EXPECT_TRUE(Near(t::HandConvergedFactor(top, udl, false) * udl.LargestMoment(),
                     t::HandEnergyMcr(beam, udl.loads, 24), 0.001));
}

namespace {

// The program's solution of a diagram the tests' loads make, as the member's analysis gives it:
// the moments at `intervals` + 1 equally spaced points, the loads lumped at them (each the
// loads' share by the straight interpolation between the points, times the spacing) and the
// applied moments where they stand.
double ProgramFactor(const velkona::testing::HandSection& s, const velkona::testing::HandDiagram& d, int intervals,
                     bool heldEnds) {
    const double L = d.L, h = L / intervals;
    std::vector<double> moments, kinks(static_cast<size_t>(intervals) + 1, 0.0);
    std::vector<cv::EnergyStep> steps;
    for (int j = 0; j <= intervals; ++j) {
        double x = j * h;
        // At a point with a moment on it: the side left of it, the step at the start of the next interval.
        for (const auto& a : d.loads.moments)
            if (std::fabs(a.at - x) < 1e-9 * L) x -= 1e-9 * L;
        moments.push_back(d.Moment(x));
    }
    auto share = [&](double at, double p) {  // a force p at `at` on the two points about it
        const double t = at / h;
        const int i = std::min(static_cast<int>(t), intervals - 1);
        kinks[static_cast<size_t>(i)] += p * (i + 1 - t) * h;
        kinks[static_cast<size_t>(i) + 1] += p * (t - i) * h;
    };
    for (const auto& p : d.loads.points) share(p.at, p.p);
    for (const auto& u : d.loads.uniform)
        for (int k = 0; k < 4000; ++k) share(u.from + (k + 0.5) * (u.to - u.from) / 4000, u.q * (u.to - u.from) / 4000);
    for (const auto& a : d.loads.moments) {
        const double t = a.at / h;
        const int i = std::min(static_cast<int>(std::floor(t + 1e-9)), intervals - 1);
        steps.push_back({i, std::max(0.0, t - i), a.m});
    }
    kinks.front() = kinks.back() = 0;
    cv::EnergyBeam b;
    b.EIz = s.EIz, b.EIw = s.EIw, b.GIt = s.GIt, b.zg = s.zg, b.zjTop = s.zjTop, b.zjBot = s.zjBot;
    return heldEnds ? cv::EnergyCriticalFactorHeldEnds(b, L, moments, kinks, steps)
                    : cv::EnergyCriticalFactor(b, L, moments, kinks, steps);
}

}  // namespace

// Diagrams that step or bend sharply, between forks and with both ends held, on a
// single-symmetric section (zj 40 mm with the top flange compressed, -25 mm with the bottom)
// with the loads on either flange: the program's solution within 0.5 % of the tests' converged
// one. Moments applied inside an interval and on a point, two forces of opposite direction
// close together, a partial load starting and ending inside intervals, and the same on a
// segment's 12 intervals.
TEST(CVippingEnergy, SteppedAndSharpDiagramsConverge) {
    namespace t = velkona::testing;
    const double L = 8000;
    struct Case {
        const char* name;
        t::HandDiagram d;
        int intervals;
    };
    auto diagram = [&](t::HandLoads loads, double left = 0, double right = 0) {
        t::HandDiagram d;
        d.L = L;
        d.loads = std::move(loads);
        d.endLeft = left;
        d.endRight = right;
        return d;
    };
    const std::vector<Case> cases{
        {"one moment inside an interval", diagram({{}, {}, {{150e6, 2963}}}), 50},
        {"two moments and end moments", diagram({{}, {}, {{120e6, 5997}, {-40e6, 2127}}}, -30e6, 45e6), 50},
        {"a moment on a point", diagram({{}, {}, {{100e6, 3200}}}, 20e6), 50},
        {"moment and uniform load", diagram({{{12, 0, L}}, {}, {{-90e6, 5051}}}), 50},
        {"forces close together", diagram({{}, {{150e3, 2910}, {-110e3, 2950}}, {}}), 50},
        {"partial load", diagram({{{45, 2050, 2930}}, {}, {}}, -20e6), 50},
        {"a segment's moment and forces", diagram({{}, {{60e3, 1500}, {-40e3, 1650}}, {{80e6, 4333}}}), 12},
    };
    for (const Case& c : cases)
        for (const bool held : {false, true})
            for (const double zg : {150.0, -150.0}) {
                SCOPED_TRACE(std::string(c.name) + (held ? ", held ends" : ", forks") + ", zg " + std::to_string(zg));
                const t::HandSection s{kE * kIz, kE * kIw, kG * kIt, zg, 40, -25};
                const double hand = t::HandConvergedFactor(s, c.d, held);
                ASSERT_GT(hand, 0);
                EXPECT_TRUE(Near(ProgramFactor(s, c.d, c.intervals, held), hand, 0.005));
            }
}

// A ceiling the caller takes the solution only below never changes what the caller takes:
// where the solution lies below the ceiling (or just above it, within the solver's bracket)
// it is returned to the bit, and a 0 (left unsolved) comes only where the unpruned solution
// lies at or above the ceiling, so min(ceiling, solution) is the same either way. Both pencils:
// between forks (the twist alone, with the quadratic term) and both ends held (the linear one),
// doubly and singly symmetric, straight and turning-over diagrams.
TEST(CVippingEnergy, CeilingLeavesTheCallersMinimumUnchanged) {
    struct Case {
        const char* name;
        double zjTop, zjBot;
        std::vector<cv::EnergyKnot> knots;
        bool heldEnds;
    };
    const double m0 = 100e6;  // N mm
    const std::vector<Case> cases = {
        {"uniform moment, forks", 0, 0, {{0, m0, m0}, {1, m0, m0}}, false},
        {"end moments -1/2, forks, single-symmetric", 60, -40, {{0, m0, m0}, {1, -m0 / 2, -m0 / 2}}, false},
        {"peak in the span, held ends", 0, 0, {{0, -m0 / 2, -m0 / 2}, {0.4, m0, m0}, {1, -m0 / 3, -m0 / 3}}, true},
        {"uniform moment, held ends, single-symmetric", 60, -40, {{0, m0, m0}, {1, m0, m0}}, true},
    };
    // Ceilings about the unpruned factor f: far below, near it either side of the bracket, above.
    const std::array<double, 11> offsets = {-0.5, -1e-3, -1e-5, -4e-6, -1e-6, 0, 1e-7, 1e-6, 1e-5, 1e-3, 1};
    for (const Case& c : cases) {
        cv::EnergyBeam b = Ipe300(0);
        b.zjTop = c.zjTop;
        b.zjBot = c.zjBot;
        cv::EnergyDiagram d;
        d.knots = c.knots;
        const double f = cv::EnergyCriticalFactor(b, 6000, d, c.heldEnds);
        ASSERT_GT(f, 0) << c.name;
        for (const double t : offsets) {
            const double ceiling = f * (1 + t);
            const double pruned = cv::EnergyCriticalFactor(b, 6000, d, c.heldEnds, 1, ceiling);
            SCOPED_TRACE(std::string(c.name) + ", ceiling f (1 + " + std::to_string(t) + ")");
            if (pruned != 0) {
                EXPECT_EQ(pruned, f);
            } else {
                EXPECT_GE(f, ceiling);
            }
            EXPECT_EQ(std::min(ceiling, pruned > 0 ? pruned : ceiling), std::min(ceiling, f));
            // Where the solution lies below its ceiling it is solved, whatever the margin.
            if (t > 0) {
                EXPECT_EQ(pruned, f);
            }
            // Well below the solution a single factorisation leaves it unsolved.
            if (t <= -1e-3) {
                EXPECT_EQ(pruned, 0);
            }
        }
    }
}

// A diagram that does no work has no critical factor, and one with almost none has a finite
// one or none: the solver's "no upper end yet" is never returned, between forks or with held
// ends, whatever the load height.
TEST(CVippingEnergy, ADiagramThatDoesNoWorkHasNoFactor) {
    const std::array<double, 51> none{};
    for (const double zg : {0.0, 150.0, -150.0}) {
        EXPECT_EQ(cv::EnergyCriticalFactor(Ipe300(zg), 6000, none), 0);
        EXPECT_EQ(cv::EnergyCriticalFactorHeldEnds(Ipe300(zg), 6000, none), 0);
        for (const double scale : {1e-300, 1e-12, 1e300}) {
            const auto d = Diagram([](double x) { return 4 * x * (1 - x); }, scale);
            for (const double f : {cv::EnergyCriticalFactor(Ipe300(zg), 6000, d),
                                   cv::EnergyCriticalFactorHeldEnds(Ipe300(zg), 6000, d)}) {
                EXPECT_TRUE(std::isfinite(f) && f >= 0) << zg << " " << scale << " " << f;
            }
        }
    }
}

// The factor returned is proven and lies within the bracket below the lowest factor of the
// discrete problem, whichever way its iteration closes: at once after a first round that
// moved far, a round later where that closing fails, after first shifts that step down from
// a start far above the factor, or by the rounds' own convergence. Probed through the
// ceiling, which one factorisation at the ceiling times (1 + kCeilingMargin) decides: just
// below the factor it is positive definite (0, left unsolved), 2e-6 above it it is not (the
// factor solved again, to the bit).
TEST(CVippingEnergy, TheFactorIsProvenAndWithinTheBracketOnEveryPath) {
    constexpr double kCeilingMargin = 4e-6;  // the solver's: a ceiling is tried this much above it
    constexpr double kAbove = 2e-6;          // twice the bracket the factor is proven within
    struct Case {
        const char* name;
        double zg, zjTop, zjBot;
        std::vector<cv::EnergyKnot> knots;
        std::vector<cv::EnergySpread> spreads;
        std::vector<cv::EnergyForce> forces;
        bool heldEnds;
    };
    const double m0 = 100e6;  // N mm
    // q l^2 / 8 = m0 over the whole stretch.
    const std::vector<cv::EnergySpread> uniform{{0, 1, 8 * m0, 8 * m0}};
    const std::vector<Case> cases = {
        {"uniform moment, forks", 0, 0, 0, {{0, m0, m0}, {1, m0, m0}}, {}, {}, false},
        {"uniform load on the top flange, forks", 150, 0, 0, {{0, 0, 0}, {1, 0, 0}}, uniform, {}, false},
        {"uniform load below the shear centre, forks", -150, 0, 0, {{0, 0, 0}, {1, 0, 0}}, uniform, {}, false},
        {"moment near one end only, forks", 0, 0, 0, {{0, m0, m0}, {0.1, 0, 0}, {1, 0, 0}}, {}, {}, false},
        {"forces of both signs, single-symmetric, forks", 100, 60, -40, {{0, 0, 0}, {1, 0, 0}}, {},
         {{0.3, 4 * m0}, {0.8, -2 * m0}}, false},
        {"turning over, single-symmetric, forks", 0, 60, -40, {{0, m0, m0}, {1, -m0, -m0}}, {}, {}, false},
        {"uniform load on the top flange, held ends", 150, 0, 0, {{0, -m0, -m0}, {1, -m0, -m0}}, uniform, {}, true},
        {"peak near one end, held ends, single-symmetric", 0, 60, -40, {{0, 0, 0}, {0.15, m0, m0}, {1, 0, 0}}, {},
         {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cv::EnergyBeam b = Ipe300(c.zg);
        b.zjTop = c.zjTop;
        b.zjBot = c.zjBot;
        cv::EnergyDiagram d;
        d.knots = c.knots;
        d.spreads = c.spreads;
        d.forces = c.forces;
        for (const double length : {2000.0, 6000.0, 15000.0}) {
            SCOPED_TRACE(length);
            const double f = cv::EnergyCriticalFactor(b, length, d, c.heldEnds);
            ASSERT_GT(f, 0);
            const auto probed = [&](double tried) {
                return cv::EnergyCriticalFactor(b, length, d, c.heldEnds, 1, tried / (1 + kCeilingMargin));
            };
            EXPECT_EQ(probed(f * (1 - 1e-12)), 0);
            EXPECT_EQ(probed(f * (1 + kAbove)), f);
        }
    }
}
