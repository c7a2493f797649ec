// Faults of the member analysis end the calculation with a cause; nothing non-finite is
// left in a result table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/beam_textbook.h"
#include "model/vberror.h"

using namespace velkona;

namespace {

// Runs f, which must raise a VbError whose cause starts with `cause`.
template <class F>
void ExpectFault(F f, const std::string& cause) {
    try {
        f();
        ADD_FAILURE() << "no fault raised, expected: " << cause;
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.cause(), cause);
    }
}

bool AllFinite(const LoadTable<5>& t) {
    for (const auto& row : t)
        for (float v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

TEST(AnalysisFaults, ZeroLengthOrModulusEndsEverySolution) {
    for (int16_t support = 0; support <= 5; ++support) {
        SCOPED_TRACE(support);
        auto m = beamtest::MakeBeam(0, 210000, support);
        m->analysis.PointForce[1] = 10;
        ExpectFault([&] { CMoment::SolveUniformLoad(*m, 1, 10.0f); }, "Member length must be greater than 0. ");
        ExpectFault([&] { CMoment::SolvePointForce(*m, 1); }, "Member length must be greater than 0. ");
        m->member.MemberLength = -3;
        ExpectFault([&] { CMoment::SolveUniformLoad(*m, 1, 0.0f); }, "Member length must be greater than 0. ");

        m->member.MemberLength = 5;
        m->material.EModulus = 0;
        ExpectFault([&] { CMoment::SolveUniformLoad(*m, 1, 0.0f); }, "Modulus of elasticity must be greater than 0. ");
        ExpectFault([&] { CMoment::SolvePointForce(*m, 1); }, "Modulus of elasticity must be greater than 0. ");
        EXPECT_TRUE(AllFinite(m->analysis.WorkDefl));
    }
}

TEST(AnalysisFaults, StationsOnAZeroLengthMember) {
    auto m = std::make_unique<Model>();
    m->loads.LoadInputMode = 1;
    m->loads.PointLoad[3] = 1.0f;
    m->loads.PointLoadX[3] = 2.0f;
    ExpectFault([&] { CMoment::SetCheckStations(*m); }, "Member length must be greater than 0. ");
    m->loads.PointLoadX[3] = 0.0f;
    m->member.CalcPointsOn = 1;
    m->member.CalcPointsCount = 1;
    ExpectFault([&] { CMoment::SetCheckStations(*m); }, "Member length must be greater than 0. ");
}

TEST(AnalysisFaults, ZeroSecondMomentOfAreaOfTheLoadsPlane) {
    auto m = beamtest::MakeBeam(5, 210000, 0);
    m->props.Iy = 0;
    m->props.IzDeflection = 1e7f;
    m->loads.UniformLoadDir[2] = 0;  // y plane: Iy is not needed
    EXPECT_NO_THROW(CMoment::StoreUniformLoadResults(*m, 2));
    m->loads.UniformLoadDir[2] = 1;  // z plane, even for a row of value 0
    ExpectFault([&] { CMoment::StoreUniformLoadResults(*m, 2); }, "Second moment of area Iy must be greater than 0. ");
    m->props.IzDeflection = 0;
    m->loads.PointLoadDir[4] = 0;
    ExpectFault([&] { CMoment::StorePointForceResults(*m, 4); }, "Second moment of area Iz must be greater than 0. ");
}

TEST(AnalysisFaults, OverflowIsRaisedNotStored) {
    auto m = beamtest::MakeBeam(50, 210000, 4);
    ExpectFault([&] { CMoment::SolveUniformLoad(*m, 1, 3e37f); }, "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ");
    EXPECT_TRUE(AllFinite(m->analysis.WorkM));
    EXPECT_TRUE(AllFinite(m->analysis.WorkDefl));
}

// A deflection that does not fit a float when the row is stored by plane: the fault is
// raised, and the row holds the points before it and zeros after, not the row stored
// before (Iy = 1e-20 mm4: a work value of 1e31 gives 1e31 * 1e-12 / 1e-20 = 1e39 mm).
TEST(AnalysisFaults, AStoredDeflectionOutOfRangeLeavesThePointsBeforeIt) {
    auto m = beamtest::MakeBeam(5, 210000, 0);
    auto& a = m->analysis;
    m->props.Iy = 1e-20f;
    m->loads.UniformLoadDir[1] = 1;  // z plane
    a.WorkM[1].fill(7.0f);
    a.WorkDefl[1].fill(1.0f);
    CMoment::StoreUniformLoadResults(*m, 1);
    ASSERT_EQ(a.UniformMy[1][40], 7.0f);
    a.WorkM[1].fill(3.0f);
    for (std::size_t j = 0; j <= 50; ++j) a.WorkDefl[1][j] = j < 20 ? 1.0f : 1e31f;
    ExpectFault([&] { CMoment::StoreUniformLoadResults(*m, 1); }, "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ");
    EXPECT_EQ(a.UniformMy[1][20], 3.0f);
    EXPECT_EQ(a.UniformMy[1][21], 0.0f);
    EXPECT_FLOAT_EQ(a.UniformDz[1][19], 1e8f);  // 1 * 1e-12 / 1e-20
    EXPECT_EQ(a.UniformDz[1][20], 0.0f);
    EXPECT_TRUE(AllFinite(a.UniformDz));
}

// A force of 3e37 kN at mid-length of a 100 m member: its moments (P*L/4 = 7.5e38 kNm for
// the pinned member) and deflections pass the 32-bit range in every support case.
TEST(AnalysisFaults, PointForceOverflowIsRaisedWhereItIs) {
    for (int16_t support = 0; support <= 5; ++support) {
        SCOPED_TRACE(support);
        auto m = beamtest::MakeBeam(100, 210000, support, 50);
        m->analysis.PointForce[2] = 3e37f;
        m->loads.PointLoadX[2] = 50;
        ExpectFault([&] { CMoment::SolvePointForce(*m, 2); }, "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ");
        for (const auto* t : {&m->analysis.ForceWorkM, &m->analysis.ForceWorkV, &m->analysis.ForceWorkDefl,
                              &m->analysis.ForceWorkMSt, &m->analysis.ForceWorkVSt})
            for (float v : (*t)[2]) EXPECT_TRUE(std::isfinite(v));
    }
    // Pinned: the end values fit (V = P/2 = 1.5e37 kN, no end moments); point 1 (x = 2 m) has
    // V = 1.5e37 and M = 1.5e37 * 2 = 3e37 kNm, and its deflection is the first value out of
    // range. The values are stored point after point up to it, nothing after it.
    auto m = beamtest::MakeBeam(100, 210000, 0);
    m->analysis.PointForce[2] = 3e37f;
    m->loads.PointLoadX[2] = 50;
    ExpectFault([&] { CMoment::SolvePointForce(*m, 2); }, "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ");
    const auto& a = m->analysis;
    EXPECT_FLOAT_EQ(a.ForceWorkV[2][0], 1.5e37f);
    EXPECT_FLOAT_EQ(a.ForceWorkV[2][1], 1.5e37f);
    EXPECT_FLOAT_EQ(a.ForceWorkM[2][1], 3e37f);
    EXPECT_EQ(a.ForceWorkDefl[2][1], 0.0f);
    EXPECT_EQ(a.ForceWorkV[2][2], 0.0f);
    EXPECT_EQ(a.ForceWorkM[2][2], 0.0f);
}

// The same for a uniform load of 3e37 kN/m on a pinned 10 m member: V0 = qL/2 = 1.5e38 kN
// fits; at point 1 (x = 0.2 m) M = V0*x - q*x^2/2 = 3e37 - 6e35 = 2.94e37 kNm and
// V = V0 - q*x = 1.5e38 - 6e36 = 1.44e38 kN are stored, its deflection is out of range.
TEST(AnalysisFaults, UniformLoadOverflowIsRaisedWhereItIs) {
    auto m = beamtest::MakeBeam(10, 210000, 0);
    ExpectFault([&] { CMoment::SolveUniformLoad(*m, 1, 3e37f); }, "Member analysis: a force, moment or deflection is too large to hold (above 3.4E+38): reduce the loads or the member length. ");
    const auto& a = m->analysis;
    EXPECT_FLOAT_EQ(a.WorkM[1][1], 2.94e37f);
    EXPECT_FLOAT_EQ(a.WorkV[1][1], 1.44e38f);
    EXPECT_EQ(a.WorkDefl[1][1], 0.0f);
    EXPECT_EQ(a.WorkM[1][2], 0.0f);
}

TEST(AnalysisFaults, RowOutsideItsTableIsASubscriptError) {
    auto m = beamtest::MakeBeam(5, 210000, 0);
    EXPECT_THROW(CMoment::SolveUniformLoad(*m, 5, 1.0f), vb::VbError);
    EXPECT_THROW(CMoment::SolvePointForce(*m, 9), vb::VbError);
    EXPECT_THROW(CMoment::StorePartialLoadResults(*m, 0), vb::VbError);
}
