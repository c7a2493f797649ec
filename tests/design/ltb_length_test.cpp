// LTB length and the uniform-moment critical moment against hand calculation and a
// published value.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "design/ltb/cvipping_length.h"
#include "model/model.h"
#include "model/vberror.h"

using namespace velkona;

namespace {
// IPE 200, S355: Iz = 142.4 cm4, It = 6.98 cm4, Iw = 12.99e9 mm6, Wpl,y = 220.6 cm3.
Model Ipe200(float length, float k, int16_t restraints) {
    Model m;
    m.profile.ProfileType = 4;
    m.props.Iz = 142.4e4f;
    m.props.It = 6.98e4f;
    m.props.Iw = 12.99e9f;
    m.material.EModulus = 210000;
    m.member.MemberLength = length;
    m.member.LtbLengthFactor = k;
    m.design.LateralRestraintCountUsed = restraints;
    m.comb.GammaM1 = 1.0f;
    m.design.MyRkM1 = 220.6e3 * 355 / 1e6;  // kNm
    return m;
}
}  // namespace

TEST(LtbLengthTerms, UniformMomentOfIpe200MatchesPublishedMcr) {
    // Mcr = 53.2 kNm for L = 3 m, C1 = 1, G = E/2.6; lambda = sqrt(78.31/53.2) = 1.213.
    Model m = Ipe200(3, 1.0f, 0);
    CVipping::LtbLengthTerms(m);
    EXPECT_FLOAT_EQ(m.design.LtbLength, 3.0f);
    EXPECT_NEAR(m.design.Mcr0 / 1e6, 53.2, 53.2 * 0.005);
    EXPECT_NEAR(m.design.LambdaLT0Used, 1.213, 1.213 * 0.005);
}

TEST(LtbLengthTerms, LengthFactorAndRestraints) {
    struct Case {
        float length, k;
        int16_t n;
        float ltbLength;
        double mcr0Knm;  // c1 * pi^2 E Iz / Lc^2 * sqrt(Iw/Iz + Lc^2 G It/(pi^2 E Iz)), by hand
    } cases[] = {
        {3, 0.5f, 0, 1.5f, 151.96},  // c1 = 1: both ends held, exact for uniform moment
        {3, 0.7f, 0, 2.1f, 91.31},   // c1 = 1.03, linear between k = 0.5 and 1.0
        {6, 1.0f, 2, 2.0f, 95.53},   // two restraints: length k L / 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("k " + std::to_string(c.k) + " n " + std::to_string(c.n));
        Model m = Ipe200(c.length, c.k, c.n);
        CVipping::LtbLengthTerms(m);
        EXPECT_NEAR(m.design.LtbLength, c.ltbLength, 1e-6);
        EXPECT_NEAR(m.design.Mcr0 / 1e6, c.mcr0Knm, c.mcr0Knm * 1e-3);
    }
}

namespace {
// IPE 300 (catalogue): Iz = 603.8E+4 mm4, It = 20.12E+4 mm4, Iw = 125.9E+9 mm6,
// Wpl,y = 628.4E+3 mm3; S235, gammaM1 = 1.0.
Model Ipe300(float length, float k, int16_t restraints) {
    Model m = Ipe200(length, k, restraints);
    m.props.Iz = 603.8e4f;
    m.props.It = 20.12e4f;
    m.props.Iw = 125.9e9f;
    m.design.MyRkM1 = 628.4e3 * 235 / 1e6;  // kNm
    return m;
}
}  // namespace

// Uniform moment with both ends held (k = 0.5) is the fork-supported beam of half the length
// under uniform moment, C1 = 1: its buckled shape 1 - cos(2 pi x / l) solves the equations of
// uniform moment exactly. The end-moment table's 1.05 there was 5 % high. By hand, with
// E = 210000 N/mm2 and G = E/2.6 = 80769 N/mm2:
//   Mcr = C1 pi^2 E Iz/(kL)^2 sqrt(Iw/Iz + (kL)^2 G It/(pi^2 E Iz))
//   kL = 4000 mm: pi^2 E Iz/(kL)^2 = 782 154 N; Iw/Iz = 20 851.3 mm2;
//   (kL)^2 G It/(pi^2 E Iz) = 20 776.9 mm2; sqrt(41 628.2) = 204.030 mm;
//   Mcr = 1.0 x 782 154 x 204.030 = 159.583 kNm (1.05 gave 167.562 kNm);
//   lambda_0 = sqrt(628.4E+3 x 235 / 159.583E+6) = 0.96196 (0.93880 with 1.05).
// Between k = 0.5 and forks the member's ends are held less: Mcr0 never rises above that of
// k = 0.5, where the table's line would (k = 0.51: c1 = 1.049 over 4.08 m gives 162.52 kNm).
// Elsewhere the table's line stands: k = 0.7, c1 = 1.03 over 5.6 m: 101.99 kNm; forks,
// c1 = 1 over 8 m: 63.05 kNm. One restraint at mid-span, k = 0.5: C1 = 1 over 2 m,
// 504.92 kNm.
TEST(LtbLengthTerms, UniformMomentWithBothEndsHeldTakesC1OfOne) {
    struct Case {
        float length, k;
        int16_t n;
        double mcr0Knm;
    } cases[] = {
        {8, 0.5f, 0, 159.583}, {8, 0.51f, 0, 159.583}, {8, 0.7f, 0, 101.993},
        {8, 1.0f, 0, 63.047},  {8, 0.5f, 1, 504.915},
    };
    // Both ends held, Mcr0 is the energy solution that lateral-torsional buckling takes there:
    // its elements lie above the exact value by their mesh (2.2E-5 here, 2.8E-5 for the
    // single-symmetric I below), far inside the 5 % of the table's 1.05.
    constexpr double kTolerance = 1e-4;
    for (const auto& c : cases) {
        SCOPED_TRACE("k " + std::to_string(c.k) + " n " + std::to_string(c.n));
        Model m = Ipe300(c.length, c.k, c.n);
        CVipping::LtbLengthTerms(m);
        EXPECT_NEAR(m.design.Mcr0 / 1e6, c.mcr0Knm, c.mcr0Knm * kTolerance);
    }
    Model m = Ipe300(8, 0.5f, 0);
    CVipping::LtbLengthTerms(m);
    EXPECT_NEAR(m.design.LambdaLT0Used, 0.96196, 0.96196 * kTolerance);
}

// The single-symmetric I under uniform moment with both ends held: C1 = C3 = 1 over half the
// length, the Wagner term of the flange the mid-span moment compresses. IPE 200 constants,
// zj = +-50 mm, 3 m, k = 0.5, by hand: pi^2 E Iz/(kL)^2 = 1 311 736 N, B = 13 420.1 mm2,
// Mcr = 1 311 736 x (sqrt(B + 2500) +- 50) = 231.09 kNm sagging (zj top 50), 99.92 kNm
// hogging (zj bottom -50); the table's c1 = 1.05, c3 = 1.019 gave 244.48 and 104.13 kNm.
TEST(LtbLengthTerms, SingleSymmetricUniformMomentWithBothEndsHeld) {
    Model m = Ipe200(3, 0.5f, 0);
    m.profile.ProfileType = 22;
    m.props.ZjTop = 50;
    m.props.ZjBot = -50;
    const std::pair<double, double> cases[] = {{10, 231.095}, {-10, 99.921}};
    for (auto [mid, mcr0] : cases) {
        m.analysis.MyMid = mid;
        CVipping::LtbLengthTerms(m);
        EXPECT_NEAR(m.design.Mcr0 / 1e6, mcr0, 1e-4 * mcr0) << mid;  // the mesh, as above
    }
}

TEST(LtbLengthTerms, GeneralProfileUsesItsTypedValues) {
    Model m = Ipe200(3, 1.0f, 0);
    m.profile.ProfileType = 41;
    m.dims.GeneralIz = m.props.Iz;
    m.dims.GeneralIx = m.props.It;
    m.dims.GeneralIw = m.props.Iw;
    m.props.Iz = 1;  // the section record does not count for the general profile
    m.props.It = 1;
    m.props.Iw = 1;
    CVipping::LtbLengthTerms(m);
    EXPECT_NEAR(m.design.Mcr0 / 1e6, 53.2, 53.2 * 0.005);
}

TEST(LtbLengthTerms, ZeroLengthIsAFault) {
    Model m = Ipe200(0, 1.0f, 0);
    EXPECT_THROW(CVipping::LtbLengthTerms(m), vb::VbError);
    m = Ipe200(3, 1.0f, 0);
    m.props.Iz = 0;
    EXPECT_THROW(CVipping::LtbLengthTerms(m), vb::VbError);
}
