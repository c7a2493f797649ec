// A point force that stands on a diagram point (x = j L/50, within the rounding of x/L held in
// 32 bits) steps the shear diagram there: the extremes see the shear of both sides, and a
// member and its mirror image (the force at L - x) find the same, whichever side the rounding
// put the point on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"

using namespace velkona;

namespace {

struct Case {
    float L, a;             // m
    double vLeft, vRight;   // design Vz just left and right of the force, by hand
    double vStart, vEnd;    // at the ends
};

// The pinned member under P = 100 kN down at a and q = 10 kN/m of uplift, loads as given:
// R0 = P (L - a)/L - q L/2, V = R0 + q x left of the force and P less right of it, so that the
// shear grows toward the force from both ends and is largest there:
//  L = 5, a = 2 (j = 20):   R0 = 60 - 25 = 35, 35 + 20 = 55 | -45, V(L) = -45 + 30 = -15.
//  L = 5, a = 3 (j = 30), the mirror image: R0 = 40 - 25 = 15, 45 | -55, V(L) = -35.
//  L = 5, a = 2.5 (j = 25): R0 = 25, 50 | -50, V(L) = -25.
//  L = 3.744, a = 0.4 L (j = 20, x/L rounded in 32 bits): R0 = 60 - 18.72 = 41.28,
//   41.28 + 14.976 = 56.256 | -43.744, V(L) = -43.744 + 22.464 = -21.28; and its mirror image.
// The nearest diagram points either side lie q L/50 (at most 1 kN) short of the force's sides.
TEST(PointForceAtDiagramPoint, ExtremesSeeTheShearOfBothSides) {
    const Case cases[] = {
        {5, 2, 55, -45, 35, -15},
        {5, 3, 45, -55, 15, -35},
        {5, 2.5f, 50, -50, 25, -25},
        {3.744f, 0.4f * 3.744f, 56.256, -43.744, 41.28, -21.28},
        {3.744f, 3.744f - 0.4f * 3.744f, 43.744, -56.256, 21.28, -41.28},
    };
    for (const Case& c : cases) {
        for (const int calcPoints : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "L = " << c.L << ", a = " << c.a
                                              << (calcPoints ? ", a calculation point at x = 0" : ""));
            auto m = analysistest::MemberWithStations(c.L, calcPoints != 0);
            m->comb.LoadCombination = 5;
            auto& l = m->loads;
            l.UniformLoad[1] = -10;
            l.UniformLoadChecked[1] = true;
            l.PointLoad[1] = 100;
            l.PointLoadX[1] = c.a;
            l.PointLoadChecked[1] = true;
            CMoment::AnalyseMember(*m);
            const auto& an = m->analysis;
            const double tol = 2e-5 * 100;
            EXPECT_NEAR(an.VzDiagram[0], c.vStart, tol);
            EXPECT_NEAR(an.VzDiagram[50], c.vEnd, tol);
            EXPECT_NEAR(an.VzEdMax, c.vLeft, tol);
            EXPECT_NEAR(an.VzEdMin, c.vRight, tol);
            EXPECT_NEAR(an.VzEdMaxX, c.a / c.L, 1e-6);
            EXPECT_NEAR(an.VzEdMinX, c.a / c.L, 1e-6);
            // The diagram's point holds the side of the larger magnitude (the larger value on
            // equal magnitudes), as at a point moment.
            const auto j = static_cast<std::size_t>(std::lround(50.0 * c.a / c.L));
            const double worse = std::fabs(c.vRight) > std::fabs(c.vLeft) + 1e-3 ? c.vRight : c.vLeft;
            EXPECT_NEAR(an.VzDiagram[j], worse, tol);
            // Without calculation points the section check reads both sides at stations.
            if (calcPoints) continue;
            for (const double side : {c.vLeft, c.vRight}) {
                bool held = false;
                for (int k = 0; k <= an.LastStation; ++k) held = held || std::fabs(an.VzEdSt[k] - side) <= tol;
                EXPECT_TRUE(held) << "no station holds Vz = " << side;
            }
        }
    }
}

}  // namespace
