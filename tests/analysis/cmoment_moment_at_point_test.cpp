// A point moment steps the diagram at its point: the section there carries the moment of each
// side, and a member and its mirror image (the moment at L - x, reversed) find the same
// extremes. On a diagram point (x = j L/50, within the rounding of x/L held in 32 bits) the
// rounding chose the side the point holds; between diagram points the moment of each side at
// the point is no station's unless one stands there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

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
                auto m = analysistest::MemberWithStations(c.L, calcPoints != 0);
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

// The pinned member of 5 m ("Basic loads"), a uniform load q (kN/m) and a point moment M0 at a
// in one plane, by hand: M = q x (L - x)/2 - M0 x/L left of a, M0 higher right of it; its
// slope V = q (L/2 - x) - M0/L is the same on both sides, so where V(a) is not 0 the largest
// moments are the two sides at a, and a vertex of the parabola (V = 0) beside a is the largest
// of its side. A second plane's loads may put the vertex of their own diagram at a. A force P
// instead of the moment: M = q x (L - x)/2 + P x (L - a)/L left of a.
struct BetweenCase {
    const char* what;
    float a, P, q;        // m, kNm (a moment) or kN (a force), kN/m
    bool moment;
    float qy, Fy, xF;     // the other plane: uniform load kN/m, force kN at xF m
    double max, min;      // design moment extremes of the load's plane, by hand
    double otherMax;      // and of the other plane
};

// 1. No line load, M0 = 10 at 1.23 (j = 12.3): -10 x 1.23/5 = -2.46 | 10 x 3.77/5 = 7.54.
// 2. q = 10, M0 = 100 at 2.47 (j = 24.7): 10 x 2.47 x 2.53/2 = 31.2455, -100 x 0.494 = -49.4,
//    so -18.1545 | 81.8455; V = 5 - 10 x is 0 at 0.5 (M 1.25) and -19.7 at a.
// 3. As 2, with the other plane's vertex at a: qy = 10 and Fy = -1.5 at 4 give
//    Vy(a) = 10 x 0.03 - 1.5 x 0.2 = 0, My,y(a) = 31.2455 - 1.5 x 0.2 x 2.47 = 30.5045.
// 4. q = 10, M0 = -46.5 at 3.47 (j = 34.7): 26.5455 + 32.271 = 58.8165 | 12.3165; V =
//    25 - 10 x + 9.3 is 0 at 3.43, between the diagram point 3.4 and a:
//    10 x 3.43 x 1.57/2 + 46.5 x 0.686 = 26.9255 + 31.899 = 58.8245.
// 5. q = 10, M0 = -47.5 at 3.5 (j = 35): 26.25 + 33.25 = 59.5 | 12; V = 34.5 - 10 x is 0 at
//    3.45, between the diagram points 3.4 and 3.5: 26.7375 + 32.775 = 59.5125.
// 6. q = 10, P = 1 kN at 2.6 (j = 26): R0 = 25 + 1 x 2.4/5 = 25.48, V = 25.48 - 10 x is 0 at
//    2.548, between the diagram point 2.5 (M 32.45) and the force (32.448): R0^2/20 = 32.46152.
TEST(ExtremesBesideAPointLoad, TheDesignMomentIsTheMomentAtTheLoadOnEitherSideOrAtTheVertexBesideIt) {
    constexpr float L = 5;
    const BetweenCase cases[] = {
        {"no line load", 1.23f, 10, 0, true, 0, 0, 0, 7.54, -2.46, 0},
        {"uniform load", 2.47f, 100, 10, true, 0, 0, 0, 81.8455, -18.1545, 0},
        {"the other plane's vertex at the moment", 2.47f, 100, 10, true, 10, -1.5f, 4, 81.8455, -18.1545, 30.5045},
        {"vertex between a diagram point and the moment", 3.47f, -46.5f, 10, true, 0, 0, 0, 58.8245, 0, 0},
        {"vertex beside a moment on a diagram point", 3.5f, -47.5f, 10, true, 0, 0, 0, 59.5125, 0, 0},
        {"vertex beside a force on a diagram point", 2.6f, 1, 10, false, 0, 0, 0, 32.46152, 0, 0},
    };
    for (const BetweenCase& c : cases) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (mirrored ? ", mirrored" : ""));
            auto m = analysistest::MakeMember();
            m->member.MemberLength = L;
            m->comb.LoadCombination = 5;
            auto& l = m->loads;
            const auto put = [&](std::size_t i, float value, float x, bool moment, int16_t dir) {
                l.PointLoad[i] = moment && mirrored ? -value : value;
                l.PointLoadX[i] = mirrored ? L - x : x;
                l.PointLoadIsMoment[i] = moment ? -1 : 0;
                l.PointLoadDir[i] = dir;
                l.PointLoadChecked[i] = true;
            };
            put(1, c.P, c.a, c.moment, 1);
            put(2, c.Fy, c.xF, false, 0);
            for (const auto& [i, q, dir] : {std::tuple{1, c.q, 1}, std::tuple{2, c.qy, 0}}) {
                l.UniformLoad[i] = q;
                l.UniformLoadDir[i] = static_cast<int16_t>(dir);
                l.UniformLoadChecked[i] = true;
            }
            CMoment::AnalyseMember(*m);
            const auto& an = m->analysis;
            const double tol = 2e-5 * std::fabs(c.max - c.min);
            EXPECT_NEAR(an.MyEdMax, c.max, tol);
            EXPECT_NEAR(an.MyEdMin, c.min, tol);
            EXPECT_NEAR(an.MzEdMax, c.otherMax, tol);
            // The section checks read the stations: one of them holds the largest moment.
            double stationMax = 0;
            for (int k = 0; k <= an.LastStation; ++k) stationMax = std::max(stationMax, std::fabs(an.MyEdSt[k]));
            EXPECT_NEAR(stationMax, std::max(c.max, -c.min), tol);
        }
    }
}

// The shear of each side at a force between diagram points: a line load changes it along the
// member, and a force against the line load makes the largest shear at the force, by hand
// (q = 10 kN/m, P = -60 kN, upward, at a = 1.23 m of L = 5 m, "Basic loads"):
//  pinned: V(0) = 25 - 60 x 3.77/5 = -20.24, V(a-) = -20.24 - 12.3 = -32.54,
//   V(a+) = 27.46, V(L) = 27.46 - 37.7 = -10.24;
//  fixed at both ends: V(0) = 25 - 60 x 3.77^2 (1 + 2 x 0.246)/25 = 25 - 50.8935 = -25.8935,
//   V(a-) = -38.1935, V(a+) = 21.8065, V(L) = -15.8935.
// The mirror image (the force at L - a) has the shear reversed.
TEST(ExtremesBesideAPointLoad, TheShearAtAForceBetweenDiagramPointsIsEachSidesShearAtIt) {
    struct ShearCase {
        int16_t support;
        double vLeft, vRight;  // just left and right of the force, by hand
    };
    constexpr float L = 5, a = 1.23f;
    for (const ShearCase& c : {ShearCase{0, -32.54, 27.46}, ShearCase{2, -38.1935, 21.8065}}) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "support case " << c.support << (mirrored ? ", mirrored" : ""));
            auto m = analysistest::MakeMember();
            m->member.MemberLength = L;
            m->member.SupportCase = c.support;
            m->comb.LoadCombination = 5;
            auto& l = m->loads;
            l.UniformLoad[1] = 10;
            l.UniformLoadChecked[1] = true;
            l.PointLoad[1] = -60;
            l.PointLoadX[1] = mirrored ? L - a : a;
            l.PointLoadChecked[1] = true;
            CMoment::AnalyseMember(*m);
            const auto& an = m->analysis;
            const double sign = mirrored ? -1 : 1, tol = 2e-5 * (c.vRight - c.vLeft);
            EXPECT_NEAR(sign * (mirrored ? an.VzEdMax : an.VzEdMin), c.vLeft, tol);
            EXPECT_NEAR(sign * (mirrored ? an.VzEdMin : an.VzEdMax), c.vRight, tol);
            // The section checks read the stations: they hold both.
            double lowest = 0, highest = 0;
            for (int k = 0; k <= an.LastStation; ++k) {
                lowest = std::min(lowest, sign * an.VzEdSt[k]);
                highest = std::max(highest, sign * an.VzEdSt[k]);
            }
            EXPECT_NEAR(lowest, c.vLeft, tol);
            EXPECT_NEAR(highest, c.vRight, tol);
        }
    }
}

}  // namespace
