// A point load that stands on a support goes straight into it: every internal moment of the
// member, at the check stations and at the extremes, is what the other loads alone give, and
// the shear at that end is the support's reaction with the load in it, whichever end it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"

using namespace velkona;

namespace {

// The 4 m member on support case `support` (springs at 50 %), loads taken as given.
std::unique_ptr<Model> OnSupports(int16_t support) {
    auto m = analysistest::MakeMember();
    m->member.SupportCase = support;
    m->member.SpringRestraintPct = 50;
    m->comb.LoadCombination = 5;
    return m;
}

// The same under q = 10 kN/m in the plane `dir` (1 z, 0 y) with a point load (a force, or a
// moment) of `value` at x in that plane, analysed.
std::unique_ptr<Model> UnderQWithPointLoad(int16_t support, int16_t dir, float value, float x, bool moment) {
    auto m = OnSupports(support);
    auto& l = m->loads;
    l.UniformLoad[1] = 10;
    l.UniformLoadDir[1] = dir;
    l.UniformLoadChecked[1] = true;
    l.PointLoad[1] = value;
    l.PointLoadX[1] = x;
    l.PointLoadIsMoment[1] = moment ? -1 : 0;
    l.PointLoadDir[1] = dir;
    l.PointLoadChecked[1] = true;
    CMoment::AnalyseMember(*m);
    return m;
}

// Member of L = 4 m under q = 10 kN/m, unfactored. Closed forms (x in m, kNm):
//  pinned-pinned (0): M = 20x - 5x^2, 0 at the ends, qL^2/8 = 20 at mid-span. Shear 20 - 10x.
//  pinned at 0 / fixed at 4 (case 1): R0 = 3qL/8 = 15 kN, M = 15x - 5x^2; peak 15^2/20 =
//    11.25 at x = 1.5, fixed end 60 - 80 = -20 (= -qL^2/8). Shear 15 - 10x: -25 at x = 4.
//  fixed-fixed (2): M = q(6Lx - 6x^2 - L^2)/12 = 20x - 5x^2 - 13.333; ends -qL^2/12 =
//    -13.333, mid-span qL^2/24 = 6.667. Shear 20 - 10x: +20 at 0, -20 at 4.
//  cantilever fixed at 0 (4): M = -5(4 - x)^2, -80 at the fixed end, 0 at the free end.
//  spring 50 % at 4 (5): half pinned 20x - 5x^2, half case 1: M = 17.5x - 5x^2; peak
//    17.5^2/20 = 15.3125 at x = 1.75, end 70 - 80 = -10.
//  spring 50 % both ends (3): half pinned, half fixed-fixed: M = 20x - 5x^2 - 6.667; ends
//    -6.667, mid-span 20 - 6.667 = 13.333.
// The force on the support, P = -100 kN (against q), reverses the end's reaction (the
// shear the diagram holds at that end, +-100 on top of the shears above) but no moment.
// Shears of q alone at x = 0 / x = L (V(0) the reaction at 0, V(L) minus the one at L):
// pinned-pinned, fixed-fixed and both springs +20 / -20; fixed at L 3qL/8 = 15 / -5qL/8 = -25;
// spring 50 % at L half of each, 17.5 / -22.5; cantilever -qL = -40 / 0. The force adds P to
// V(0) when it stands at x = 0 and -P to V(L) at x = L (the cantilever, V = -dM/dx, -P at its
// root). The force has two sides at its support: the end's station of the support's side
// (StationSide -1 at x = 0, +1 at x = L, as at a load inside the member) reads the reaction,
// at either end, and a second station at the end, as a station L/1000 inside it, the member's
// own shear, so that the checks see both.
struct Case {
    int16_t support;
    float x;  // the force's place: on a support
    std::function<double(double)> M;
    double min, max;
    double v0, vL;  // shear at the end stations x = 0 and x = L
};

TEST(LoadOnSupport, BendsNothingAndIsInItsSupportsReactionAtEitherEnd) {
    const std::vector<Case> cases{
        {0, 0, [](double x) { return 20 * x - 5 * x * x; }, 0, 20, -80, -20},
        {0, 4, [](double x) { return 20 * x - 5 * x * x; }, 0, 20, 20, 80},
        {1, 4, [](double x) { return 15 * x - 5 * x * x; }, -20, 11.25, 15, 75},
        {1, 0, [](double x) { return 15 * x - 5 * x * x; }, -20, 11.25, -85, -25},
        {2, 0, [](double x) { return 20 * x - 5 * x * x - 40.0 / 3; }, -40.0 / 3, 20.0 / 3, -80, -20},
        {2, 4, [](double x) { return 20 * x - 5 * x * x - 40.0 / 3; }, -40.0 / 3, 20.0 / 3, 20, 80},
        {4, 0, [](double x) { return -5 * (4 - x) * (4 - x); }, -80, 0, 60, 0},
        {5, 4, [](double x) { return 17.5 * x - 5 * x * x; }, -10, 15.3125, 17.5, 77.5},
        {5, 0, [](double x) { return 17.5 * x - 5 * x * x; }, -10, 15.3125, -82.5, -22.5},
        {3, 0, [](double x) { return 20 * x - 5 * x * x - 20.0 / 3; }, -20.0 / 3, 40.0 / 3, -80, -20},
        {3, 4, [](double x) { return 20 * x - 5 * x * x - 20.0 / 3; }, -20.0 / 3, 40.0 / 3, 20, 80},
    };
    for (const Case& c : cases) {
        for (const int16_t dir : {1, 0}) {  // z plane (My), y plane (Mz)
            SCOPED_TRACE(::testing::Message() << "support case " << c.support << ", force at x = " << c.x
                                              << (dir ? ", z plane" : ", y plane"));
            const auto m = UnderQWithPointLoad(c.support, dir, -100, c.x, false);
            const auto& a = m->analysis;
            bool inside = false;        // a station beside the loaded end, within L/1000
            int supportSide = 0, memberSide = 0;  // stations at the loaded end
            for (int k = 0; k <= a.LastStation; ++k) {
                const float xl = a.StationXL[k];
                const double x = 4.0 * xl;
                EXPECT_NEAR(dir ? a.MyEdSt[k] : a.MzEdSt[k], c.M(x), 1e-3) << "station " << k << " at x = " << x;
                const double v = dir ? a.VzEdSt[k] : a.VyEdSt[k];
                const bool loadedEnd = x == c.x;
                const bool ofSupport = loadedEnd && a.StationSide[k] == (c.x == 0 ? -1 : 1);
                // Elsewhere the member's own shear: the slope of M (its negative on the cantilever).
                const double slope = (c.M(x + 1e-3) - c.M(x - 1e-3)) / 2e-3;
                if (ofSupport)
                    EXPECT_NEAR(v, c.x == 0 ? c.v0 : c.vL, 1e-3) << "station " << k << " of the support's side";
                else
                    EXPECT_NEAR(v, c.support == 4 ? -slope : slope, 1e-3) << "station " << k << " at x = " << x;
                supportSide += ofSupport;
                memberSide += loadedEnd && !ofSupport;
                inside = inside || (c.x == 0 ? xl > 0 && xl <= 0.001f : xl < 1 && xl >= 0.999f);
            }
            EXPECT_TRUE(inside) << "no station beside the loaded end";
            EXPECT_EQ(supportSide, 1);
            EXPECT_EQ(memberSide, 1);
            EXPECT_NEAR(dir ? a.MyEdMin : a.MzEdMin, c.min, 1e-3);
            EXPECT_NEAR(dir ? a.MyEdMax : a.MzEdMax, c.max, 1e-3);
        }
    }
}

}  // namespace

namespace {

// The stations of a point load stay on the member when the load stands just inside an end.
// Propped cantilever (pinned at 0, fixed at 4 m), q = 10 kN/m and P = -100 kN at a = 3.998 m
// (b = 0.002 m: a station a thousandth of a beyond the load would stand at 4.002 m):
// R0 = 15 + P b^2 (3 - b/L) / (2 L^2) = 15 - 100 * 4e-6 * 2.9995 / 32 = 15 - 3.749e-5 kN;
// M = R0 x - 5x^2 left of a, + 100 (x - a) right of it; at the fixed end
// 4 R0 - 80 + 100 * 0.002 = -19.80015 kNm. The shear changes sign at the load (-24.98 to
// +75.02 kN): the least moment is M(a) = 3.998 R0 - 5 * 3.998^2 = -19.95017 kNm.
TEST(LoadOnSupport, StationsBesideALoadNearAnEndStayOnTheMember) {
    auto m = analysistest::MakeMember();
    m->member.SupportCase = 1;
    m->comb.LoadCombination = 5;
    auto& l = m->loads;
    l.UniformLoad[1] = 10;
    l.UniformLoadChecked[1] = true;
    l.PointLoad[1] = -100;
    l.PointLoadX[1] = 3.998f;
    l.PointLoadChecked[1] = true;
    CMoment::AnalyseMember(*m);
    const auto& a = m->analysis;
    const double a1 = l.PointLoadX[1], r0 = 15 - 100 * (4 - a1) * (4 - a1) * (3 - (4 - a1) / 4) / 32;
    const auto M = [&](double x) { return r0 * x - 5 * x * x + (x > a1 ? 100 * (x - a1) : 0.0); };
    for (int k = 0; k <= a.LastStation; ++k) {
        const double x = 4.0 * a.StationXL[k];
        EXPECT_LE(a.StationXL[k], 1.0f) << "station " << k;
        EXPECT_NEAR(a.MyEdSt[k], M(x), 1e-3) << "station " << k << " at x = " << x;
    }
    EXPECT_NEAR(a.MyEdMin, -19.95017, 1e-3);
}

}  // namespace

namespace {

// A moment M0 standing on a support acts on the member only as far as the support lets it: a
// pin passes it on whole, a fixed end takes it whole, a spring of S % passes (100 - S) % of it
// (the blend of the pinned and the fixed solution). The member's own moment at the end, just
// inside it, is what every diagram point and station holds, but the station of the support's
// side at the loaded end (StationSide -1 at x = 0, +1 at x = L): the end section between the
// moment and the support carries the share the support takes, the moment's step from the
// member's side, M(0-) = M(0+) - M0 and M(L+) = M(L-) + M0. The extremes, of the diagram the
// member bends by, are those of the member's side. The 4 m member carries q = 10 kN/m too
// (closed forms of the first test) and M0 = 10 kNm at x = 0, or its mirror image -10 kNm at
// x = L; the moment's part (xi = x/L):
//  pinned-pinned: V = -M0/L, 10 (1 - xi) from x = 0; from x = L, -(-10) xi = 10 xi;
//  pinned at 0 / fixed at L (case 1): on the pin V1 = -3 M0/(2L), 10 - 15 xi; on the fixed end
//   nothing (V1 = (3 a^2/L^2 - 3) M0/(2L) = 0 at a = L, the end moment (3 - 1) M0/2 = 10 is
//   the support's);
//  fixed-fixed: nothing (V2 = -6 M0 a b/L^3 = 0, MA = -M0 at a = 0 and MB = +M0 at a = L are
//   the supports');
//  cantilever fixed at 0: nothing;
//  both springs 50 %: half the pinned part, 5 (1 - xi) or 5 xi;
//  spring 50 % at L: at x = 0 half pinned, half case 1: 5 (1 - xi) + 5 - 7.5 xi = 10 - 12.5 xi;
//   at x = L half the pinned part -10 xi (M0 = +10 there) and nothing of case 1: -5 xi.
// A member and its mirror image (pinned, fixed-fixed, both springs) hold the same moments at
// x and L - x.
TEST(LoadOnSupport, AMomentOnASupportBendsTheMemberByWhatTheSupportPassesOn) {
    struct Case {
        int16_t support;
        float x, m0;
        std::function<double(double)> M;  // kNm at x (m), q included
    };
    const auto q0 = [](double x) { return 20 * x - 5 * x * x; };           // pinned-pinned
    const auto q1 = [](double x) { return 15 * x - 5 * x * x; };           // pinned / fixed at L
    const auto q2 = [](double x) { return 20 * x - 5 * x * x - 40.0 / 3; };  // fixed-fixed
    const auto q3 = [](double x) { return 20 * x - 5 * x * x - 20.0 / 3; };  // springs 50 %
    const auto q4 = [](double x) { return -5 * (4 - x) * (4 - x); };      // cantilever
    const auto q5 = [](double x) { return 17.5 * x - 5 * x * x; };         // spring 50 % at L
    const std::vector<Case> cases{
        {0, 0, 10, [&](double x) { return q0(x) + 10 * (1 - x / 4); }},
        {0, 4, -10, [&](double x) { return q0(x) + 10 * x / 4; }},
        {1, 0, 10, [&](double x) { return q1(x) + 10 - 15 * x / 4; }},
        {1, 4, 10, q1},
        {2, 0, 10, q2},
        {2, 4, -10, q2},
        {4, 0, 10, q4},
        {3, 0, 10, [&](double x) { return q3(x) + 5 * (1 - x / 4); }},
        {3, 4, -10, [&](double x) { return q3(x) + 5 * x / 4; }},
        {5, 0, 10, [&](double x) { return q5(x) + 10 - 12.5 * x / 4; }},
        {5, 4, 10, [&](double x) { return q5(x) - 5 * x / 4; }},
    };
    for (const Case& c : cases) {
        for (const int16_t dir : {1, 0}) {  // z plane (My), y plane (Mz)
            SCOPED_TRACE(::testing::Message() << "support case " << c.support << ", " << c.m0 << " kNm at x = " << c.x
                                              << (dir ? ", z plane" : ", y plane"));
            const auto m = UnderQWithPointLoad(c.support, dir, c.m0, c.x, true);
            const auto& a = m->analysis;
            const auto& diagram = dir ? a.MyDiagram : a.MzDiagram;
            double lo = c.M(0), hi = c.M(0);
            for (int j = 0; j <= 50; ++j) {
                const double x = 4.0 * j / 50;
                EXPECT_NEAR(diagram[j], c.M(x), 1e-3) << "diagram point " << j;
                lo = std::min(lo, c.M(x));
                hi = std::max(hi, c.M(x));
            }
            bool beside = false;  // a station within L/1000 of the loaded end
            int supportSide = 0;
            const double ofSupport = c.x == 0 ? c.M(0) - c.m0 : c.M(4) + c.m0;
            for (int k = 0; k <= a.LastStation; ++k) {
                const float xl = a.StationXL[k];
                const bool support = 4.0 * xl == c.x && a.StationSide[k] == (c.x == 0 ? -1 : 1);
                supportSide += support;
                EXPECT_NEAR(dir ? a.MyEdSt[k] : a.MzEdSt[k], support ? ofSupport : c.M(4.0 * xl), 1e-3)
                    << "station at x = " << 4.0 * xl;
                beside = beside || (c.x == 0 ? xl > 0 && xl <= 0.001f : xl < 1 && xl >= 0.999f);
            }
            EXPECT_TRUE(beside) << "no station beside the loaded end";
            EXPECT_EQ(supportSide, c.support == 4 && c.x == 4 ? 0 : 1);
            // The extremes: at an end or at the vertex of the parabola (10 (1 - xi) + 20 x - 5 x^2
            // on pins peaks at x = 1.75), sampled every 10 mm, within 1.3e-4 kNm of it.
            for (int i = 0; i <= 400; ++i) {
                lo = std::min(lo, c.M(i / 100.0));
                hi = std::max(hi, c.M(i / 100.0));
            }
            EXPECT_NEAR(dir ? a.MyEdMin : a.MzEdMin, lo, 1e-3);
            EXPECT_NEAR(dir ? a.MyEdMax : a.MzEdMax, hi, 1e-3);
        }
    }
}

}  // namespace
