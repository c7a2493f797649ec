// Uniform line load: worked cases and every support case against textbook formulas.
// Tolerances: the tables hold 32-bit floats, so values are compared to 1e-5 of the
// quantity's scale (qL for shear, qL^2 for moment, the largest deflection for deflection)
// unless a published figure is given to fewer digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/beam_textbook.h"

using namespace velkona;
using beamtest::MakeBeam;
using beamtest::Mm;

TEST(UniformLoad, PinnedPinnedWorkedCase) {
    auto m = MakeBeam(5, 210000, 0);
    CMoment::SolveUniformLoad(*m, 1, 10.0f);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.WorkV[1][0], 25.0, 1e-5);
    EXPECT_NEAR(a.WorkV[1][50], -25.0, 1e-5);
    EXPECT_NEAR(a.WorkM[1][25], 31.25, 1e-5);
    // 5qL^4/384EI = 3.8752 mm for I = 1e8 mm^4, here through the plane store.
    m->props.Iy = 1e8f;
    m->loads.UniformLoadDir[1] = 1;
    CMoment::StoreUniformLoadResults(*m, 1);
    EXPECT_NEAR(a.UniformDz[1][25], 3.8752, 5e-5);
    EXPECT_NEAR(a.WorkDefl[1][25], 3.8752e20, 5e15);
}

TEST(UniformLoad, CantileverWorkedCase) {
    const double q = 10, L = 5, E = 210000, I = 1e8;
    auto m = MakeBeam(L, E, 4);
    CMoment::SolveUniformLoad(*m, 2, static_cast<float>(q));
    const auto& a = m->analysis;
    EXPECT_NEAR(a.WorkV[2][0], -q * L, 1e-5);  // reported as -dM/dx
    EXPECT_EQ(a.WorkV[2][50], 0.0f);
    EXPECT_NEAR(a.WorkM[2][0], -q * L * L / 2, 1e-4);
    EXPECT_EQ(a.WorkM[2][50], 0.0f);
    const double tip = q * std::pow(L * 1000, 4) / (8 * E * I);  // qL^4/8EI in N, mm
    EXPECT_NEAR(Mm(a.WorkDefl[2][50], I), tip, 1e-5 * tip);
    EXPECT_EQ(a.WorkDefl[2][0], 0.0f);
}

TEST(UniformLoad, SpringCasesAtHalfRestraint) {
    const double q = 10, L = 5;
    auto m = MakeBeam(L, 210000, 3, 50);
    CMoment::SolveUniformLoad(*m, 0, static_cast<float>(q));
    EXPECT_NEAR(m->analysis.WorkM[0][0], -q * L * L / 24, 1e-5);
    EXPECT_NEAR(m->analysis.WorkM[0][50], -q * L * L / 24, 1e-5);
    EXPECT_NEAR(m->analysis.WorkM[0][25], q * L * L / 12, 1e-5);
    EXPECT_NEAR(m->analysis.WorkV[0][0], q * L / 2, 1e-5);

    auto m5 = MakeBeam(L, 210000, 5, 50);
    CMoment::SolveUniformLoad(*m5, 0, static_cast<float>(q));
    EXPECT_NEAR(m5->analysis.WorkV[0][0], 7 * q * L / 16, 1e-5);
    EXPECT_NEAR(m5->analysis.WorkM[0][50], -q * L * L / 16, 1e-5);
    EXPECT_EQ(m5->analysis.WorkM[0][0], 0.0f);
}

TEST(UniformLoad, SpringLimitsReproduceRigidCases) {
    struct Limit { int16_t support, S, rigid; } const limits[] = {{3, 100, 2}, {3, 0, 0}, {5, 100, 1}, {5, 0, 0}};
    for (const auto& c : limits) {
        SCOPED_TRACE(testing::Message() << "case " << c.support << " S=" << c.S);
        auto spring = MakeBeam(5, 210000, c.support, c.S);
        auto rigid = MakeBeam(5, 210000, c.rigid);
        CMoment::SolveUniformLoad(*spring, 1, 10.0f);
        CMoment::SolveUniformLoad(*rigid, 1, 10.0f);
        for (int j = 0; j <= 50; ++j) {
            EXPECT_NEAR(spring->analysis.WorkM[1][j], rigid->analysis.WorkM[1][j], 1e-4);
            EXPECT_NEAR(spring->analysis.WorkV[1][j], rigid->analysis.WorkV[1][j], 1e-4);
            EXPECT_NEAR(spring->analysis.WorkDefl[1][j], rigid->analysis.WorkDefl[1][j],
                        1e-5 * std::abs(rigid->analysis.WorkDefl[1][25]));
        }
    }
}

// Every support case, field points and stations, against the handbook formulas.
TEST(UniformLoad, AllSupportCasesMatchTextbook) {
    struct Case { int16_t support, S; } const cases[] = {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {3, 30}, {5, 70}, {3, 85}, {5, 10}};
    const float L = 6.4f, E = 205000.0f, q = -7.5f;
    const double I = 3.7e7;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "support case " << c.support << " S=" << c.S);
        auto m = MakeBeam(L, E, c.support, c.S);
        m->loads.PointLoad[1] = m->loads.PointLoad[2] = 1;  // not solved here
        m->loads.PointLoadX[1] = 2.3f;  // adds stations off the regular grid
        m->loads.PointLoadX[2] = 5.9f;
        CMoment::SetCheckStations(*m);
        ASSERT_EQ(m->analysis.LastStation, 14);
        CMoment::SolveUniformLoad(*m, 3, q);
        const auto& a = m->analysis;
        const double vScale = std::abs(q) * L, mScale = std::abs(q) * L * L;
        const double dScale = Mm(std::abs(q) * std::pow(L, 4.0) / 8, E, I);
        for (int j = 0; j <= 50; ++j) {
            const double x = j / 50.0 * L;
            const auto t = beamtest::Uniform(c.support, c.S, q, L, x);
            EXPECT_NEAR(a.WorkV[3][j], t.V, 1e-5 * vScale) << "j=" << j;
            EXPECT_NEAR(a.WorkM[3][j], t.M, 1e-5 * mScale) << "j=" << j;
            EXPECT_NEAR(Mm(a.WorkDefl[3][j], I), Mm(t.F, E, I), 1e-5 * dScale) << "j=" << j;
        }
        for (int k = 0; k <= a.LastStation; ++k) {
            const double x = L * a.StationXL[k];
            const auto t = beamtest::Uniform(c.support, c.S, q, L, x);
            EXPECT_NEAR(a.WorkVSt[3][k], t.V, 1e-5 * vScale) << "k=" << k;
            EXPECT_NEAR(a.WorkMSt[3][k], t.M, 1e-5 * mScale) << "k=" << k;
        }
        for (int k = a.LastStation + 1; k <= 50; ++k) {
            EXPECT_EQ(a.WorkMSt[3][k], 0.0f);
            EXPECT_EQ(a.WorkVSt[3][k], 0.0f);
        }
    }
}

TEST(UniformLoad, ZeroLoadAndUnknownSupportCaseGiveZeroRows) {
    for (int16_t support : {0, 1, 2, 3, 4, 5, 6, -1}) {
        SCOPED_TRACE(support);
        auto m = MakeBeam(5, 210000, 0, 40);
        CMoment::SolveUniformLoad(*m, 4, 12.0f);  // something to clear
        m->member.SupportCase = support;
        const float q = (support >= 0 && support <= 5) ? 0.0f : 12.0f;
        CMoment::SolveUniformLoad(*m, 4, q);
        const auto& a = m->analysis;
        for (const auto* t : {&a.WorkM, &a.WorkV, &a.WorkDefl, &a.WorkMSt, &a.WorkVSt})
            EXPECT_TRUE(std::all_of((*t)[4].begin(), (*t)[4].end(), [](float v) { return v == 0.0f; }));
    }
}

// The stations at the ends read the diagram's end values: a pinned end has no moment at
// either end (qL/2 * L - qL^2/2 = 0, which the field formula leaves as a rounding at x = L,
// enough for a check to take it as a moment there), and the end shears are +-qL/2.
TEST(UniformLoad, EndStationsHoldTheEndValuesExactly) {
    for (const float L : {2.38532f, 4.69312f, 9.58623f}) {
        for (const int16_t support : {int16_t{0}, int16_t{3}, int16_t{5}}) {
            auto m = MakeBeam(L, 210000, support, 40);
            CMoment::SolveUniformLoad(*m, 1, 11.3766f);
            const auto& a = m->analysis;
            ASSERT_EQ(a.StationXL[0], 0.0f);
            ASSERT_EQ(a.StationXL[10], 1.0f);
            EXPECT_EQ(a.WorkMSt[1][0], a.WorkM[1][0]) << L << " support " << support;
            EXPECT_EQ(a.WorkMSt[1][10], a.WorkM[1][50]) << L << " support " << support;
            EXPECT_EQ(a.WorkVSt[1][10], a.WorkV[1][50]) << L << " support " << support;
            if (support == 0) EXPECT_EQ(a.WorkMSt[1][10], 0.0f) << L;
            if (support == 0) EXPECT_FLOAT_EQ(a.WorkVSt[1][0], 11.3766f * L / 2) << L;
        }
    }
}
