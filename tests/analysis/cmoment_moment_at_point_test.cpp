// A point moment that stands on a diagram point (x = j L/50, within the rounding of x/L held in
// 32 bits) steps the diagram there: the section carries the moment of each side, and a member
// and its mirror image (the moment at L - x, reversed) find the same extremes whichever side
// the rounding put the point on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"

using namespace velkona;

namespace {

struct Case {
    const char* what;
    float L, a, M0;  // m, m, kNm (G with factor 1, or Q1 with the user's factor 1.6)
    float q;         // kN/m of G, user's factor 1.2
    bool userFactors;
    double mLeft, mRight;  // design My just left and right of the moment, by hand
    double max, min;       // design My extremes of the whole member, by hand
};

// The pinned member: M = -M0 x/L left of the moment, M0 (1 - x/L) right of it.
//  L = 3, M0 = 40 at a = 0.18 (j = 3): -40 x 0.06 = -2.4 | 40 x 0.94 = 37.6.
//  L = 0.53433686, M0 = 40 at a = L/2 (j = 25): -20 | 20.
//  L = 5, with factors: 1.6 x 40 = 64 kNm (Q1) at a = 3.5 (j = 35, the station 0.7 L) and
//   1.2 x 10 kN/m (G): Mq = 6 x (5 - x), 31.5 at 3.5; Mm = -12.8 x | 64 (1 - x/5):
//   -44.8 | 19.2 at 3.5, so 31.5 - 44.8 = -13.3 | 50.7. Left of the moment dM/dx =
//   30 - 12 x - 12.8 is 0 at x = 1.433 (12.33), right of it dM/dx < 0: the extremes are the
//   two sides, 50.7 and -13.3.
TEST(PointMomentAtDiagramPoint, BothSidesCountInAMemberAndItsMirrorImage) {
    const Case cases[] = {
        {"0.06 L", 3, 0.18f, 40, 0, false, -2.4, 37.6, 37.6, -2.4},
        {"mid-span", 0.53433686f, 0.53433686f / 2, 40, 0, false, -20, 20, 20, -20},
        {"0.7 L, factored, with q", 5, 3.5f, 40, 10, true, -13.3, 50.7, 50.7, -13.3},
    };
    for (const Case& c : cases) {
        for (const bool mirrored : {false, true}) {
            for (const int calcPoints : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << c.what << (mirrored ? ", mirrored" : "")
                                                  << (calcPoints ? ", a calculation point at x = 0" : ""));
                auto m = analysistest::MakeMember();
                m->member.MemberLength = c.L;
                m->member.CalcPointsOn = static_cast<int16_t>(calcPoints);
                m->member.CalcPointsCount = 1;
                m->member.CalcPointX[1] = 0;
                m->comb.LoadCombination = c.userFactors ? 4 : 5;
                auto& l = m->loads;
                l.UniformLoad[1] = c.q;
                l.UniformLoadCase[1] = 0;
                l.UniformLoadChecked[1] = true;
                l.PointLoad[1] = mirrored ? -c.M0 : c.M0;
                l.PointLoadX[1] = mirrored ? c.L - c.a : c.a;
                l.PointLoadIsMoment[1] = -1;
                l.PointLoadCase[1] = c.userFactors ? 1 : 0;
                l.PointLoadChecked[1] = true;
                CMoment::AnalyseMember(*m);
                const auto& an = m->analysis;
                const double tol = 2e-5 * std::fabs(c.max - c.min);
                EXPECT_NEAR(an.MyEdMax, c.max, tol);
                EXPECT_NEAR(an.MyEdMin, c.min, tol);
                // The diagram's point holds the side of the larger magnitude (the larger value
                // on equal magnitudes), so that the shape of a member and its mirror image read alike.
                const int j = static_cast<int>(std::lround(50.0 * (mirrored ? c.L - c.a : c.a) / c.L));
                const double worse = std::fabs(c.mRight) >= std::fabs(c.mLeft) ? c.mRight : c.mLeft;
                EXPECT_NEAR(an.MyDiagram[static_cast<std::size_t>(j)], worse, tol);
            }
        }
    }
}

// A force and a moment on one diagram point, x = 22 L/50 = 2.2 m of the pinned member of 5 m
// ("Basic loads"), and the mirror image: the section at the load carries My of both sides,
// which stations hold exactly. P = 20 kN, M0 = 40 kNm: R0 = 20 x 2.8/5 - 40/5 = 3.2 kN,
// My = 3.2 x 2.2 = 7.04 kNm left of the load and 7.04 + 40 = 47.04 kNm right of it.
TEST(PointMomentAtDiagramPoint, StationsHoldBothSidesOfAForceAndAMomentThere) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as given");
        auto m = analysistest::MakeMember();
        m->member.MemberLength = 5;
        m->comb.LoadCombination = 5;
        auto& l = m->loads;
        for (const std::size_t i : {1u, 2u}) {
            const bool moment = i == 2;
            l.PointLoad[i] = moment ? (mirrored ? -40.0f : 40.0f) : 20.0f;
            l.PointLoadX[i] = mirrored ? 2.8f : 2.2f;
            l.PointLoadIsMoment[i] = moment ? -1 : 0;
            l.PointLoadChecked[i] = true;
        }
        CMoment::AnalyseMember(*m);
        const auto& a = m->analysis;
        for (const double side : {7.04, 47.04}) {
            bool held = false;
            for (int k = 0; k <= a.LastStation; ++k) held = held || std::fabs(a.MyEdSt[k] - side) <= 1e-4;
            EXPECT_TRUE(held) << "no station holds My = " << side;
        }
    }
}

}  // namespace
