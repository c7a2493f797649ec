// Point force: reactions, moment under the load and deflections against textbook formulas
// for every support case, and which side's shear the diagram point under a load takes, a
// load over a support or at a cantilever's free end, and the unloaded part of a cantilever
// beyond its load. Tolerance 1e-5 of the quantity's scale (P, P*L, the largest deflection):
// the tables hold 32-bit floats.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/beam_textbook.h"

using namespace velkona;
using beamtest::MakeBeam;
using beamtest::Mm;

namespace {

std::unique_ptr<Model> ForceBeam(float L, int16_t support, int16_t S, int16_t row, float P, float a) {
    auto m = MakeBeam(L, 210000, support, S);
    m->loads.PointLoad[row] = P;
    m->loads.PointLoadX[row] = a;
    CMoment::SetCheckStations(*m);
    CMoment::SplitPointLoads(*m);
    CMoment::SolvePointForce(*m, row);
    return m;
}

}  // namespace

// A force at a general position, L = 5 m, a = 1.8 m (on diagram point 18), P = 20 kN.
TEST(PointForce, GeneralPositionMatchesTextbookForEverySupportCase) {
    struct Case { int16_t support, S; } const cases[] = {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {3, 40}, {5, 65}, {3, 100}, {5, 0}};
    const float L = 5.0f, P = 20.0f, a = 1.8f;
    const double E = 210000, I = 2.3e7;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "support case " << c.support << " S=" << c.S);
        auto m = ForceBeam(L, c.support, c.S, 3, P, a);
        const auto& an = m->analysis;
        const double dScale = Mm(P * std::pow(L, 3.0) / 3, E, I);

        // Reactions: V(0) is the reaction at end 1, V(L) minus the reaction at end 2.
        const auto end1 = beamtest::Point(c.support, c.S, P, a, L, 0, true);
        const auto end2 = beamtest::Point(c.support, c.S, P, a, L, L, false);
        EXPECT_NEAR(an.ForceWorkV[3][0], end1.V, 1e-5 * P);
        EXPECT_NEAR(an.ForceWorkV[3][50], end2.V, 1e-5 * P);
        EXPECT_NEAR(an.ForceWorkM[3][0], end1.M, 1e-5 * P * L);
        EXPECT_NEAR(an.ForceWorkM[3][50], end2.M, 1e-5 * P * L);
        // Moment under the load.
        const auto under = beamtest::Point(c.support, c.S, P, a, L, a, true);
        EXPECT_NEAR(an.ForceWorkM[3][18], under.M, 1e-5 * P * L);
        EXPECT_NEAR(Mm(an.ForceWorkDefl[3][18], I), Mm(under.F, E, I), 1e-5 * dScale);

        for (int j = 0; j <= 50; ++j) {
            const double x = j / 50.0 * L;
            const bool left = x < a;
            const auto t = beamtest::Point(c.support, c.S, P, a, L, x, left);
            if (j != 18) {  // the shear under the load belongs to one side by rule
                EXPECT_NEAR(an.ForceWorkV[3][j], t.V, 1e-5 * P) << "j=" << j;
            }
            EXPECT_NEAR(an.ForceWorkM[3][j], t.M, 1e-5 * P * L) << "j=" << j;
            EXPECT_NEAR(Mm(an.ForceWorkDefl[3][j], I), Mm(t.F, E, I), 1e-5 * dScale) << "j=" << j;
        }
        ASSERT_EQ(an.LastStation, 12);
        // The load stands on a diagram point: its two stations stand at it, one for each side.
        for (int k = 0; k <= an.LastStation; ++k) {
            const double x = static_cast<float>(L * an.StationXL[k]);
            const int8_t side = an.StationSide[k];
            const auto t = beamtest::Point(c.support, c.S, P, a, L, x, side != 0 ? side < 0 : x < a);
            EXPECT_NEAR(an.ForceWorkVSt[3][k], t.V, 1e-5 * P) << "k=" << k;
            EXPECT_NEAR(an.ForceWorkMSt[3][k], t.M, 1e-5 * P * L) << "k=" << k;
        }
    }
}

TEST(PointForce, MidSpanSideRules) {
    const float L = 5, P = 10;
    // Pinned-pinned: the point under the load takes the right-hand shear.
    auto m0 = ForceBeam(L, 0, 0, 1, P, L / 2);
    EXPECT_NEAR(m0->analysis.ForceWorkV[1][0], P / 2, 1e-6);
    EXPECT_NEAR(m0->analysis.ForceWorkV[1][25], -P / 2, 1e-6);
    EXPECT_NEAR(m0->analysis.ForceWorkM[1][25], P * L / 4, 1e-5);
    // Fixed-fixed: the left-hand shear.
    auto m2 = ForceBeam(L, 2, 0, 1, P, L / 2);
    EXPECT_NEAR(m2->analysis.ForceWorkV[1][25], P / 2, 1e-6);
    EXPECT_NEAR(m2->analysis.ForceWorkM[1][0], -P * L / 8, 1e-5);
    EXPECT_NEAR(m2->analysis.ForceWorkM[1][50], -P * L / 8, 1e-5);
    EXPECT_NEAR(m2->analysis.ForceWorkM[1][25], P * L / 8, 1e-5);
    // Springs at half restraint.
    auto m3 = ForceBeam(L, 3, 50, 1, P, L / 2);
    EXPECT_NEAR(m3->analysis.ForceWorkM[1][0], -P * L / 16, 1e-5);
    EXPECT_NEAR(m3->analysis.ForceWorkV[1][0], P / 2, 1e-6);
    const float a = 1.2f;
    const double al = a / L;
    auto m5 = ForceBeam(L, 5, 50, 1, P, a);
    EXPECT_NEAR(m5->analysis.ForceWorkM[1][50], -P * a * (1 - al * al) / 4, 1e-5);
}

TEST(PointForce, LoadAtTheEnds) {
    const float L = 4, P = 8;
    // Over the support of a pinned-pinned member: all into the end-1 reaction.
    auto m0 = ForceBeam(L, 0, 0, 2, P, 0);
    const auto& a0 = m0->analysis;
    EXPECT_FLOAT_EQ(a0.ForceWorkV[2][0], P);
    for (int j = 1; j <= 50; ++j) {
        EXPECT_EQ(a0.ForceWorkV[2][j], 0.0f);
        EXPECT_EQ(a0.ForceWorkM[2][j], 0.0f);
        EXPECT_EQ(a0.ForceWorkDefl[2][j], 0.0f);
    }
    // Cantilever loaded at its free end: the last point carries the load.
    auto m4 = ForceBeam(L, 4, 0, 2, P, L);
    EXPECT_FLOAT_EQ(m4->analysis.ForceWorkM[2][0], -P * L);
    EXPECT_FLOAT_EQ(m4->analysis.ForceWorkV[2][50], -P);
    EXPECT_NEAR(Mm(m4->analysis.ForceWorkDefl[2][50], 1e8), Mm(P * L * L * L / 3, 210000, 1e8), 1e-6);
    auto m4b = ForceBeam(L, 4, 0, 2, P, 0.999f * L);
    EXPECT_EQ(m4b->analysis.ForceWorkV[2][50], 0.0f);
}

TEST(PointForce, CantileverBeyondTheLoadCarriesNothingAndDeflectsLinearly) {
    const float L = 5, P = 12, a = 2.0f;  // a on diagram point 20
    auto m = ForceBeam(L, 4, 0, 1, P, a);
    const auto& an = m->analysis;
    for (int j = 21; j <= 50; ++j) {
        EXPECT_EQ(an.ForceWorkM[1][j], 0.0f);
        EXPECT_EQ(an.ForceWorkV[1][j], 0.0f);
    }
    for (int k = 0; k <= an.LastStation; ++k)
        if (L * an.StationXL[k] > a) {
            EXPECT_EQ(an.ForceWorkMSt[1][k], 0.0f);
            EXPECT_EQ(an.ForceWorkVSt[1][k], 0.0f);
        }
    // Straight line beyond the load: equal steps.
    const double step = an.ForceWorkDefl[1][31] - an.ForceWorkDefl[1][30];
    EXPECT_NEAR(an.ForceWorkDefl[1][50] - an.ForceWorkDefl[1][49], step, 1e-5 * an.ForceWorkDefl[1][50]);
}

TEST(PointForce, ZeroForceGivesZerosAndUnknownSupportCaseWritesNothing) {
    for (int16_t support = 0; support <= 5; ++support) {
        auto m = ForceBeam(5, support, 50, 4, 0.0f, 1.7f);
        const auto& an = m->analysis;
        for (const auto* t : {&an.ForceWorkM, &an.ForceWorkV, &an.ForceWorkDefl, &an.ForceWorkMSt, &an.ForceWorkVSt})
            for (float v : (*t)[4]) EXPECT_EQ(v, 0.0f);
    }
    auto m = ForceBeam(5, 0, 0, 4, 10.0f, 1.7f);
    const float before = m->analysis.ForceWorkM[4][20];
    m->member.SupportCase = 7;
    m->analysis.PointForce[4] = 99.0f;
    CMoment::SolvePointForce(*m, 4);
    EXPECT_EQ(m->analysis.ForceWorkM[4][20], before);
}
