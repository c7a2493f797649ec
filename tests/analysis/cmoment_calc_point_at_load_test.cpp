// A calculation point of the user's exactly at a point load inside the member: the shear (under
// a force) or the moment (under a point moment) jumps there, and the section at the point carries
// both sides' values. The stations at the point hold each side's forces, on every support.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"

using namespace velkona;

namespace {

// L = 5 m, q = 10 kN/m and a point load at a = 2 m (b = 3 m), "Basic loads" (factor 1), one
// calculation point at x = 2 m. Support springs at 50 %.
std::unique_ptr<Model> PointAtLoad(int16_t support, bool moment, float value) {
    auto m = analysistest::MakeMember();
    m->member.MemberLength = 5;
    m->member.SupportCase = support;
    m->member.SpringRestraintPct = 50;
    m->member.CalcPointsOn = 1;
    m->member.CalcPointsCount = 1;
    m->member.CalcPointX[1] = 2;
    m->comb.LoadCombination = 5;
    auto& l = m->loads;
    l.UniformLoad[1] = 10;
    l.UniformLoadChecked[1] = true;
    l.PointLoad[1] = value;
    l.PointLoadX[1] = 2;
    l.PointLoadIsMoment[1] = moment ? -1 : 0;
    l.PointLoadChecked[1] = true;
    return m;
}

// My and Vz just left and just right of the load at x = 2 m, by hand.
//
// q = 10 kN/m alone at x = 2 (V = dM/dx; the cantilever's V = -dM/dx):
//  pinned-pinned (0): R0 = 25, V = 5, M = 25*2 - 5*4 = 30;
//  pinned at 0 / fixed at L (1): R0 = 3qL/8 = 18.75, V = -1.25, M = 37.5 - 20 = 17.5;
//  fixed-fixed (2): R0 = 25, M0 = -qL^2/12 = -20.833, V = 5, M = -20.833 + 50 - 20 = 9.167;
//  cantilever fixed at 0 (4): V = -q(L - x) = -30, M = -q(L - x)^2/2 = -45.
// P = 100 kN at a = 2 (alpha = 0.4, beta = 0.6):
//  (0) R0 = P b/L = 60: V 60 | -40, M = 120; with q: V 65 | -35, M 150.
//  (1) R0 = P b^2 (3L - b)/(2L^3) = 100*9*12/250 = 43.2: V 43.2 | -56.8, M = 86.4; with q:
//      V 41.95 | -58.05 (the right side the larger), M 103.9.
//  (2) R0 = P b^2 (3a + b)/L^3 = 100*9*9/125 = 64.8, M0 = -P a b^2/L^2 = -72: V 64.8 | -35.2,
//      M = -72 + 129.6 = 57.6; with q: V 69.8 | -30.2, M 66.767.
//  (4) V -100 | 0 (the load is between x and the free end only on its left), M 0; with q:
//      V -130 | -30, M -45.
//  Springs: (3) half (0), half (2): V 67.4 | -32.6, M 108.383; (5) half (0), half (1):
//      V 53.475 | -46.525, M 126.95.
// M0 = 40 kNm at a = 2, raising the sagging moment by 40 from left to right:
//  (0) V = -M0/L = -8, M = -M0 a/L = -16 | M0 b/L = 24; with q: V -3, M 14 | 54.
//  (1) R0 = -3 M0 (L^2 - a^2)/(2L^3) = -3*40*21/250 = -10.08 (the free end of the cantilever
//      fixed at L rotates back by the load's M0 b (2L - b)/(2EI)), M = -20.16 | 19.84; with q:
//      V -11.33, M -2.66 | 37.34.
//  (2) M(0) = -M0 (alpha^2 + 2 beta^2 - 1) = 4.8, V = 3 M0 (alpha^2 + beta^2 - 1)/L = -11.52,
//      M = 4.8 - 23.04 = -18.24 | 21.76 (M(L) = 21.76 - 34.56 = -12.8 = M0 (2 alpha^2 +
//      beta^2 - 1)); with q: V -6.52, M -9.073 | 30.927.
//  (4) M = -M0 | 0 (nothing beyond the load toward the free end), V 0; with q: V -30,
//      M -85 | -45.
//  (3) half (0), half (2): V -4.76, M 2.463 | 42.463.
// A point moment of -40 kNm on the pinned member: M 46 | 6 (the left side the larger).
struct Case {
    int16_t support;
    bool moment;
    float value;
    double vLeft, vRight, mLeft, mRight;
};

TEST(CalcPointAtLoad, HoldsTheForcesOfBothSidesOfTheLoad) {
    const Case cases[] = {
        {0, false, 100, 65, -35, 150, 150},
        {1, false, 100, 41.95, -58.05, 103.9, 103.9},
        {2, false, 100, 69.8, -30.2, 66.7667, 66.7667},
        {3, false, 100, 67.4, -32.6, 108.3833, 108.3833},
        {4, false, 100, -130, -30, -45, -45},
        {5, false, 100, 53.475, -46.525, 126.95, 126.95},
        {0, true, 40, -3, -3, 14, 54},
        {0, true, -40, 13, 13, 46, 6},
        {1, true, 40, -11.33, -11.33, -2.66, 37.34},
        {2, true, 40, -6.52, -6.52, -9.0733, 30.9267},
        {3, true, 40, -4.76, -4.76, 2.46335, 42.46335},
        {4, true, 40, -30, -30, -85, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "support case " << c.support << (c.moment ? ", moment " : ", force ")
                                          << c.value);
        auto m = PointAtLoad(c.support, c.moment, c.value);
        CMoment::AnalyseMember(*m);
        const auto& a = m->analysis;
        bool left = false, right = false;
        for (int k = 0; k <= a.LastStation; ++k) {
            ASSERT_NEAR(5.0 * a.StationXL[k], 2.0, 1e-5) << "station " << k;
            const auto is = [&](double v, double M) {
                return std::fabs(a.VzEdSt[k] - v) <= 1e-3 && std::fabs(a.MyEdSt[k] - M) <= 1e-3;
            };
            left = left || is(c.vLeft, c.mLeft);
            right = right || is(c.vRight, c.mRight);
        }
        EXPECT_TRUE(left) << "no station with the left side's Vz " << c.vLeft << ", My " << c.mLeft;
        EXPECT_TRUE(right) << "no station with the right side's Vz " << c.vRight << ", My " << c.mRight;
    }
}

// A point beside the load reads the one side it stands on: at x = 2.5 m on the pinned member
// with the force at 2 m, V = 65 - 100 - 5 = -40, M = 85*2.5 - 5*2.5^2 - 100*0.5 = 131.25.
TEST(CalcPointAtLoad, APointBesideTheLoadIsOneStation) {
    auto m = PointAtLoad(0, false, 100);
    m->member.CalcPointX[1] = 2.5f;
    CMoment::AnalyseMember(*m);
    const auto& a = m->analysis;
    ASSERT_EQ(a.LastStation, 0);
    EXPECT_NEAR(a.VzEdSt[0], -40, 1e-3);
    EXPECT_NEAR(a.MyEdSt[0], 131.25, 1e-3);
}

}  // namespace
