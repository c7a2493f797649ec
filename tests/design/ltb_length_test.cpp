// LTB length and the uniform-moment critical moment against hand calculation and a
// published value.
#include <gtest/gtest.h>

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
        {3, 0.5f, 0, 1.5f, 159.56},  // c1 = 1.05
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
