// Lateral-torsional buckling length factors outside the range of the moment-shape tables and
// of the general-shape C1 formula (0.5 <= k <= 1): every factor the LTB window offers, on
// every support, gives a result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "common/hand_member.h"
#include "design/ltb/cvipping.h"
#include "model/input_limits.h"
#include "model/moment_shape_tables.h"
#include "model/profile_type.h"

using namespace velkona;

namespace {

// IPE 300 S355, L = 6 m, gamma_M = 1, loads taken as given, LTB checked without restraints.
Model Ipe300(int16_t support, float k) {
    Model m = velkona::testing::ShippedProject();
    m.profile.ProfileType = kIPE;
    m.profile.RowIPE = 10;  // IPE 300
    m.material.SteelGrade = velkona::testing::GradeNamed(m, "S355");
    velkona::testing::MakeHandMember(m, 6);
    m.member.SupportCase = support;
    m.member.SpringRestraintPct = 50;
    m.member.LtbCheckOn = 1;
    m.member.LtbLengthFactor = k;
    m.member.LoadLevel = 1;
    velkona::testing::BasicLoadsOnly(m);
    return m;
}

// A moment (kNm) applied at x (m) in the z plane, in load row `row` of the point loads.
void AppliedMoment(Model& m, size_t row, float value, float x) {
    auto& l = m.loads;
    l.PointLoad[row] = value;
    l.PointLoadX[row] = x;
    l.PointLoadIsMoment[row] = 1;
    l.PointLoadDir[row] = 1;
    l.PointLoadChecked[row] = true;
}

}  // namespace

// Every factor offered (2.0, 1.0, 0.7, 0.5; the window keeps the factor when the support
// changes) on every support, under a uniform load, one end moment, two end moments and end
// forces: the calculation ends in a result.
TEST(LtbFactorRange, EveryOfferedFactorOnEverySupportCalculates) {
    enum Loading { Uniform, OneEndMoment, TwoEndMoments, EndForceMoments };
    for (int16_t support = 0; support <= 5; ++support)
        for (size_t option = 1; option <= 4; ++option)
            for (const Loading loading : {Uniform, OneEndMoment, TwoEndMoments, EndForceMoments}) {
                const float k = input_limits::kLtbOptionFactors[option];
                Model m = Ipe300(support, k);
                switch (loading) {
                case Uniform: velkona::testing::OneUniformLoad(m, 10); break;
                case OneEndMoment: AppliedMoment(m, 1, 40, 0); break;
                case TwoEndMoments:
                    AppliedMoment(m, 1, 40, 0);
                    AppliedMoment(m, 2, -20, 6);
                    break;
                case EndForceMoments:
                    velkona::testing::BasicEndForces(m, 0, 40);
                    m.loads.EndMy[2] = -20;
                    break;
                }
                SCOPED_TRACE("support " + std::to_string(support) + ", k = " + std::to_string(k) + ", loading " +
                             std::to_string(loading));
                velkona::testing::CalculateOrFail(m);
                EXPECT_GT(m.design.Mcr, 0);
                EXPECT_TRUE(std::isfinite(m.checks.MemberIRMax));
            }
}

// k = 2.0 kept on fixed - fixed: the factors of k = 1 over the length k L = 12 m, the
// fork-supported beam of twice the length with the member's diagram (its Mcr lies below the
// member's own). IPE 300 (Iz = 603.8e4 mm4, It = 20.12e4 mm4, Iw = 125.9e9 mm6), E = 210000,
// G = E/2.6, by hand:
//   pi^2 E Iz / (k L)^2 = pi^2 x 210000 x 603.8e4 / 12000^2 = 86906 N,
//   B = Iw/Iz + (k L)^2 G It / (pi^2 E Iz) = 20851 + 186991 = 207842 mm2, sqrt(B) = 455.9 mm.
// Uniform load on the top flange (zg = 150 mm), fixed - fixed row at k = 1: C1 = 2.578,
// C2 = 1.562, C2 zg = 234.3 mm: Mcr = 2.578 x 86906 x (sqrt(207842 + 234.3^2) - 234.3)
// = 2.578 x 86906 x 278.3 = 62.35 kNm (the straight line of the table to k = 2 gave C1 = 6.31).
// End moments 40 and -20 kNm (psi = -0.5), end-moment table: 2.35 at k = 1, 2.42 at k = 0.5,
// the line to k = 2 gives 2.42 + 3 (2.35 - 2.42) = 2.21, the smaller: Mcr = 2.21 x 86906 x
// 455.9 = 87.6 kNm.
TEST(LtbFactorRange, FactorTwoOnFixedFixedTakesTheFactorsOfOneOverTwiceTheLength) {
    Model uniform = Ipe300(2, 2.0f);
    velkona::testing::OneUniformLoad(uniform, 10);
    velkona::testing::CalculateOrFail(uniform);
    EXPECT_NEAR(uniform.design.C1, 2.578, 0.001);
    EXPECT_NEAR(uniform.design.Mcr / 1e6, 62.35, 0.01 * 62.35);

    Model ends = Ipe300(2, 2.0f);
    velkona::testing::BasicEndForces(ends, 0, 40);
    ends.loads.EndMy[2] = -20;
    velkona::testing::CalculateOrFail(ends);
    EXPECT_NEAR(ends.design.C1, 2.21, 0.001);
    EXPECT_NEAR(ends.design.Mcr / 1e6, 87.6, 0.01 * 87.6);
}

// The end-moment table above k = 1: C1 is the smaller of the table's straight line in k and its
// reading at k = 1 over the length k L. The tabulated C1 (k = 1.0 / k = 0.5) and, at k = 2,
// the line 1.0-value + 2 (1.0-value - 0.5-value):
//   psi =  1:   1.00 / 1.05, line 0.90, reading 1.00 -> 0.90
//   psi =  0.5: 1.31 / 1.37, line 1.19, reading 1.31 -> 1.19
//   psi =  0:   1.77 / 1.86, line 1.59, reading 1.77 -> 1.59
//   psi = -0.5: 2.35 / 2.42, line 2.21, reading 2.35 -> 2.21
//   psi = -1:   2.60 / 2.45, line 2.90, reading 2.60 -> 2.60
TEST(LtbFactorRange, EndMomentC1AboveOneIsTheSmallerOfTheTablesLineAndTheReadingAtOne) {
    const std::pair<double, double> cases[] = {{1, 0.90}, {0.5, 1.19}, {0, 1.59}, {-0.5, 2.21}, {-1, 2.60}};
    for (const auto& [psi, c1] : cases)
        for (const double psiF : {-0.3, 0.0, 0.3})
            EXPECT_NEAR(MomentShapeTables::EndMomentTable(psi, psiF, 2.0).C1, c1, 1e-9) << "psi " << psi;
    // At and below k = 1 the table's line alone.
    EXPECT_NEAR(MomentShapeTables::EndMomentTable(1, 0, 1.0).C1, 1.00, 1e-9);
    EXPECT_NEAR(MomentShapeTables::EndMomentTable(-1, 0, 0.7).C1, 2.45 + 0.4 * 0.15, 1e-9);
}
