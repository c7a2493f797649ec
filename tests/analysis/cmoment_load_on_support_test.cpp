// A point load that stands on a support goes straight into it: every internal moment of the
// member, at the check stations and at the extremes, is what the other loads alone give, and
// the shear at that end is the support's reaction with the load in it, whichever end it is.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"

using namespace velkona;

namespace {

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
// root): the end station reads the reaction at the end that carries the force, at either end.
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
            auto m = analysistest::MakeMember();
            m->member.SupportCase = c.support;
            m->member.SpringRestraintPct = 50;
            m->comb.LoadCombination = 5;
            auto& l = m->loads;
            l.UniformLoad[1] = 10;
            l.UniformLoadDir[1] = dir;
            l.UniformLoadChecked[1] = true;
            l.PointLoad[1] = -100;
            l.PointLoadX[1] = c.x;
            l.PointLoadDir[1] = dir;
            l.PointLoadChecked[1] = true;
            CMoment::AnalyseMember(*m);
            const auto& a = m->analysis;
            for (int k = 0; k <= a.LastStation; ++k) {
                const double x = 4.0 * a.StationXL[k];
                EXPECT_NEAR(dir ? a.MyEdSt[k] : a.MzEdSt[k], c.M(x), 1e-3) << "station " << k << " at x = " << x;
                const double v = dir ? a.VzEdSt[k] : a.VyEdSt[k];
                if (a.StationXL[k] == 0.0f) EXPECT_NEAR(v, c.v0, 1e-3) << "end station at x = 0";
                if (a.StationXL[k] == 1.0f) EXPECT_NEAR(v, c.vL, 1e-3) << "end station at x = L";
            }
            EXPECT_NEAR(dir ? a.MyEdMin : a.MzEdMin, c.min, 1e-3);
            EXPECT_NEAR(dir ? a.MyEdMax : a.MzEdMax, c.max, 1e-3);
        }
    }
}

}  // namespace

namespace {

// The stations either side of a point load stay on the member when the load stands just
// inside an end. Propped cantilever (pinned at 0, fixed at 4 m), q = 10 kN/m and P = -100 kN
// at a = 3.998 m (b = 0.002 m, the station after it would be at 1.001a = 4.002 m):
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
