// A point load that stands on a support goes straight into it: every internal moment of the
// member, at the check stations and at the extremes, is what the other loads alone give, and
// the shear at that end is the support's reaction with the load in it, whichever end it is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
// root): the end station reads the reaction at the end that carries the force, at either end,
// and a station L/1000 inside it the member's own shear, so that the checks see both.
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
            auto m = OnSupports(c.support);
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
            bool inside = false;  // a station beside the loaded end, within L/1000
            for (int k = 0; k <= a.LastStation; ++k) {
                const float xl = a.StationXL[k];
                const double x = 4.0 * xl;
                EXPECT_NEAR(dir ? a.MyEdSt[k] : a.MzEdSt[k], c.M(x), 1e-3) << "station " << k << " at x = " << x;
                const double v = dir ? a.VzEdSt[k] : a.VyEdSt[k];
                if (xl == 0.0f) EXPECT_NEAR(v, c.v0, 1e-3) << "end station at x = 0";
                if (xl == 1.0f) EXPECT_NEAR(v, c.vL, 1e-3) << "end station at x = L";
                // Inside, the member's own shear: the slope of M (its negative on the cantilever).
                const double slope = (c.M(x + 1e-3) - c.M(x - 1e-3)) / 2e-3;
                if (xl > 0 && xl < 1) EXPECT_NEAR(v, c.support == 4 ? -slope : slope, 1e-3) << "station at x = " << x;
                inside = inside || (c.x == 0 ? xl > 0 && xl <= 0.001f : xl < 1 && xl >= 0.999f);
            }
            EXPECT_TRUE(inside) << "no station beside the loaded end";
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

namespace {

// A moment M0 = 10 kNm standing on a support of a 4 m member, alone. The end station holds the
// member's end moment as the diagram gives it, with the moment in it, and a station L/1000
// inside it the member's own moment (xi = x/L):
//  pinned-pinned: M0 (1 - xi) at 0, -M0 xi at L: +10 / -10 at the ends, +-9.99 beside them;
//  fixed at L, moment at the pinned end 0: shear -3 M0/(2L), M = 10 - 15 xi: 10, beside 9.985;
//   at the fixed end L: the end moment (3 - 1) M0/2 = 10 there, nothing in the member, 0 beside;
//  fixed-fixed: the end moments -M0 at 0 and +M0 at L, nothing in the member, 0 beside;
//  both springs 50 %: half pinned, half fixed-fixed: the ends 0.5 (10) + 0.5 (-10) = 0 and
//   0.5 (-10) + 0.5 (10) = 0, beside them 0.5 (+-9.99) = +-4.995;
//  spring 50 % at L: half pinned, half fixed at L: 0.5 (10) + 0.5 (10) = 10 at 0, beside
//   0.5 (9.99 + 9.985) = 9.9875; at L 0.5 (-10) + 0.5 (10) = 0, beside 0.5 (-9.99) = -4.995.
TEST(LoadOnSupport, AMomentOnASupportIsInTheEndStationAndTheMemberBesideIt) {
    struct Case {
        int16_t support;
        float x;
        double end, beside;
    };
    const Case cases[] = {
        {0, 0, 10, 9.99},  {0, 4, -10, -9.99}, {1, 0, 10, 9.985}, {1, 4, 10, 0},          {2, 0, -10, 0},
        {2, 4, 10, 0},     {3, 0, 0, 4.995},   {3, 4, 0, -4.995}, {5, 0, 10, 9.9875},     {5, 4, 0, -4.995},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "support case " << c.support << ", moment at x = " << c.x);
        auto m = OnSupports(c.support);
        auto& l = m->loads;
        l.PointLoad[1] = 10;
        l.PointLoadX[1] = c.x;
        l.PointLoadIsMoment[1] = -1;
        l.PointLoadDir[1] = 1;
        l.PointLoadChecked[1] = true;
        CMoment::AnalyseMember(*m);
        const auto& a = m->analysis;
        bool end = false, beside = false;
        for (int k = 0; k <= a.LastStation; ++k) {
            const float xl = a.StationXL[k];
            if (xl == (c.x == 0 ? 0.0f : 1.0f)) {
                end = true;
                EXPECT_NEAR(a.MyEdSt[k], c.end, 1e-3) << "end station";
            }
            if (c.x == 0 ? xl > 0 && xl <= 0.001f : xl < 1 && xl >= 0.999f) {
                beside = true;
                EXPECT_NEAR(a.MyEdSt[k], c.beside, 1e-3) << "station at x = " << 4.0 * xl;
            }
        }
        EXPECT_TRUE(end && beside);
    }
}

}  // namespace
