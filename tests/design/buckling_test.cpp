// Buckling curves, critical forces and reduction factors against EN 1993-1-1 and hand
// calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/vberror.h"

using namespace velkona;

namespace {

// The reduction factors of EN 1993-1-1 6.3.1.2 (Figure 6.4) at lambda = 0.2, 0.5, 1.0, 1.5
// and 2.0, by hand to four decimals from Phi = 0.5(1 + alpha(lambda - 0.2) + lambda^2).
struct ChiRow {
    int16_t curve;
    const char* letter;
    double chi[5];
};
const ChiRow kChiTable[] = {
    {CControl::kCurveA0, "a0", {1.0, 0.9513, 0.7253, 0.3953, 0.2323}},
    {CControl::kCurveA, "a", {1.0, 0.9243, 0.6656, 0.3724, 0.2229}},
    {CControl::kCurveB, "b", {1.0, 0.8842, 0.5970, 0.3422, 0.2095}},
    {CControl::kCurveC, "c", {1.0, 0.8430, 0.5399, 0.3145, 0.1962}},
    {CControl::kCurveD, "d", {1.0, 0.7793, 0.4671, 0.2766, 0.1766}},
};
const double kLambdas[5] = {0.2, 0.5, 1.0, 1.5, 2.0};

// HE 300 B in S235: the section, member and settings of a worked column example.
Model HeColumn() {
    Model m;
    m.profile.ProfileType = 2;
    m.geom.SecH = 300;
    m.geom.SecB = 300;
    m.geom.SecTf = 19;
    m.geom.SecTw = 11;
    m.geom.SecTmax = 19;
    m.props.Area = 14910;
    m.props.Iy = 25170e4f;
    m.props.Iz = 8563e4f;
    m.props.It = 185e4f;
    m.props.Iw = 1688e9f;
    m.material.Fy = 235;
    m.material.EModulus = 210000;
    m.member.MemberLength = 8;
    m.member.BucklingFactorY = 1.0f;
    m.member.BucklingFactorZ = 0.7f;
    m.member.LtbLengthFactor = 1.0f;
    m.design.ClassN = 1;
    m.comb.GammaM1 = 1.0f;
    m.design.NRkM1 = 14910.0 * 235 / 1000;  // kN, gammaM1 = 1.0
    return m;
}

}  // namespace

TEST(ReductionFactor, MatchesTheFiveCurvesOfFigure64) {
    for (const auto& row : kChiTable) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string("curve ") + row.letter + " lambda " + std::to_string(kLambdas[i]));
            EXPECT_NEAR(CControl::ReductionFactor(kLambdas[i], CControl::CurveAlpha(row.curve)), row.chi[i], 1e-4);
        }
        EXPECT_STREQ(CControl::CurveLetter(row.curve), row.letter);
    }
}

TEST(ReductionFactor, PlateauEndsAtTwoTenths) {
    EXPECT_EQ(CControl::ReductionFactor(0.2, CControl::kAlphaD), 1.0);
    EXPECT_EQ(CControl::ReductionFactor(0.0, CControl::kAlphaD), 1.0);
    const double justAbove = CControl::ReductionFactor(0.2 + 1e-6, CControl::kAlphaD);
    EXPECT_LT(justAbove, 1.0);
    EXPECT_GT(justAbove, 0.9999);
}

// Table 6.2 for rolled I sections: h/b and tf decide, and fy > 440 takes the S460 column.
TEST(BucklingCurves, AutomaticRolledIByTable62) {
    struct Case {
        float h, b, tf, fy;
        const char *y, *z;
    } cases[] = {
        {300, 300, 19, 355, "b", "c"},     // h/b <= 1.2, tf <= 100
        {300, 150, 10.7f, 460, "a0", "a0"},  // h/b > 1.2, tf <= 40, S460
        {300, 150, 10.7f, 235, "a", "b"},  // h/b > 1.2, tf <= 40
        {600, 300, 40, 355, "a", "b"},     // tf exactly 40 takes the thinner row
        {600, 300, 45, 355, "b", "c"},     // tf > 40
        {600, 300, 45, 460, "a", "a"},     // tf > 40, S460
        {360, 300, 30, 355, "b", "c"},     // h exactly 1.2 b takes the row h/b <= 1.2
        {300, 300, 19, 440, "b", "c"},     // fy exactly 440 takes the S235-S420 column
        {300, 300, 19, 460, "a", "a"},     // h/b <= 1.2, S460
        {500, 450, 100, 355, "b", "c"},    // tf exactly 100
        {500, 450, 110, 355, "d", "d"},    // tf > 100
        {500, 450, 110, 460, "c", "c"},    // tf > 100, S460
    };
    for (int16_t code : {1, 4, 15, 101, 102}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("code " + std::to_string(code) + " h " + std::to_string(c.h) + " tf " + std::to_string(c.tf) +
                         " fy " + std::to_string(c.fy));
            Model m;
            m.profile.ProfileType = code;
            m.geom.SecH = c.h;
            m.geom.SecB = c.b;
            m.geom.SecTf = c.tf;
            m.material.Fy = c.fy;
            CControl::BucklingCurves(m);
            EXPECT_EQ(m.design.CurveY, c.y);
            EXPECT_EQ(m.design.CurveZ, c.z);
            EXPECT_EQ(m.display->velkona.obcy, c.y);
            EXPECT_EQ(m.display->velkona.obcz, c.z);
        }
    }
}

TEST(BucklingCurves, AutomaticOtherSectionTypes) {
    struct Case {
        int16_t code;
        float fy, tmax;
        int16_t tubeHot, boxOption;
        const char *y, *z;
    } cases[] = {
        {5, 355, 10, 0, 0, "c", "c"},    {16, 355, 10, 0, 0, "c", "c"},  {103, 355, 10, 0, 0, "c", "c"},
        {26, 355, 10, 0, 0, "c", "c"},   {28, 355, 10, 0, 0, "c", "c"},  {6, 355, 10, 0, 0, "a", "a"},
        {7, 460, 10, 0, 0, "a0", "a0"},  {8, 460, 10, 0, 0, "c", "c"},   {9, 235, 10, 0, 0, "c", "c"},
        {10, 355, 10, 0, 0, "b", "b"},   {11, 355, 10, 0, 0, "b", "b"},  {21, 355, 40, 0, 0, "b", "c"},
        {22, 355, 41, 0, 0, "c", "d"},   {41, 355, 20, 0, 0, "b", "c"},  {31, 355, 10, 0, 0, "c", "c"},
        {31, 355, 10, 1, 0, "a", "a"},   {31, 460, 10, 1, 0, "a0", "a0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        Model m;
        m.profile.ProfileType = c.code;
        m.material.Fy = c.fy;
        m.geom.SecTmax = c.tmax;
        m.profile.TubeHotFinished = c.tubeHot;
        CControl::BucklingCurves(m);
        EXPECT_EQ(m.design.CurveY, c.y);
        EXPECT_EQ(m.design.CurveZ, c.z);
    }
}

TEST(BucklingCurves, WeldedBoxBySlendernessAndWeldOption) {
    Model m;
    m.profile.ProfileType = 23;
    m.geom.SecB = 299;  // b/tf = 29.9
    m.geom.SecTf = 10;
    m.geom.SecH = 299;  // h/tw = 29.9
    m.geom.SecTw = 10;
    CControl::BucklingCurves(m);
    EXPECT_EQ(m.design.CurveY, "c");
    EXPECT_EQ(m.design.CurveZ, "c");
    m.profile.BoxWeldOption = 1;
    CControl::BucklingCurves(m);
    EXPECT_EQ(m.design.CurveY, "b");
    m.profile.BoxWeldOption = 0;
    m.geom.SecB = 300;  // b/tf = 30
    CControl::BucklingCurves(m);
    EXPECT_EQ(m.design.CurveZ, "b");
    m.geom.SecTf = 0;  // no flange thickness: a fault, not a curve
    EXPECT_THROW(CControl::BucklingCurves(m), vb::VbError);
}

TEST(BucklingCurves, ManualChoiceOverridesPerAxisWithItsAlpha) {
    Model m = HeColumn();
    m.member.BucklingCurveY = 1;  // a0 about y, z automatic
    CControl::BucklingCurves(m);
    EXPECT_EQ(m.design.CurveY, "a0");
    EXPECT_DOUBLE_EQ(m.design.AlphaY, 0.13);
    EXPECT_EQ(m.design.CurveZ, "c");
    EXPECT_FLOAT_EQ(m.design.AlphaZ, 0.49f);
    m.member.BucklingCurveZ = 5;
    m.member.BucklingCurveY = 2;
    CControl::BucklingCurves(m);
    EXPECT_EQ(m.design.CurveY, "a");
    EXPECT_DOUBLE_EQ(m.design.AlphaY, 0.21);
    EXPECT_EQ(m.design.CurveZ, "d");
    EXPECT_FLOAT_EQ(m.design.AlphaZ, 0.76f);
}

TEST(BucklingCurves, SectionTypeWithoutRuleIsAFault) {
    Model m;
    m.profile.ProfileType = 24;
    EXPECT_THROW(CControl::BucklingCurves(m), vb::VbError);
}

// HE 300 B, S235, L = 8 m, Lcr,y = 8.0 m, Lcr,z = 5.6 m (published column example).
TEST(CriticalForces, HeColumnWorkedExample) {
    Model m = HeColumn();
    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
    const auto& d = m.design;
    EXPECT_EQ(d.CurveY, "b");
    EXPECT_EQ(d.CurveZ, "c");
    EXPECT_NEAR(d.NcrY, 8151, 8151 * 0.005);
    EXPECT_NEAR(d.NcrZ, 5657, 5657 * 0.005);
    EXPECT_NEAR(d.LambdaY, 0.655, 0.655 * 0.005);
    EXPECT_NEAR(d.LambdaZ, 0.787, 0.787 * 0.005);
    EXPECT_NEAR(d.ChiY, 0.808, 0.808 * 0.005);
    EXPECT_NEAR(d.ChiZ, 0.670, 0.670 * 0.005);
    EXPECT_NEAR(d.NbzRd, 0.670 * 3503.85, 3503.85 * 0.670 * 0.005);
    EXPECT_DOUBLE_EQ(d.LambdaMax, d.LambdaZ);
    EXPECT_FLOAT_EQ(d.NcrTF, 1e25f);  // doubly symmetric: no torsional-flexural mode
    // Ncr,T = (G It + pi^2 E Iw / LT^2) / i0^2 with i0^2 = (Iy + Iz)/A, LT = 8 m:
    // (80769.2 * 185e4 + 9.8696 * 210000 * 1688e9 / 8000^2) / 22624.4 / 1000 = 9020.7 kN
    EXPECT_NEAR(d.NcrT, 9020.7, 9020.7 * 0.002);
}

TEST(CriticalForces, EulerForcePinnedAndNoBucklingFactor) {
    Model m = HeColumn();
    m.member.BucklingFactorY = 1.0f;
    m.member.MemberLength = 5;
    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
    // pi^2 E I / L^2 = 9.8696 * 210000 * 2.517e8 / 5000^2 = 20867 kN
    EXPECT_NEAR(m.design.NcrY, 20867, 20867 * 1e-3);
    m.member.BucklingFactorZ = 0.001f;  // "no buckling"
    CControl::CriticalForces(m);
    EXPECT_GT(m.design.NcrZ, 1e9);
    EXPECT_LT(m.design.LambdaZ, 0.01);
    EXPECT_EQ(m.design.ChiZ, 1.0);
    EXPECT_DOUBLE_EQ(m.design.NbzRd, m.design.NRkM1);
}

TEST(CriticalForces, ClassFourUsesEffectiveArea) {
    Model m = HeColumn();
    m.props.Aeff = 14910.0f / 4;  // a quarter of the area: lambda halves
    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
    const double gross = m.design.LambdaY;
    m.design.ClassN = 4;
    CControl::CriticalForces(m);
    EXPECT_NEAR(m.design.LambdaY, gross / 2, 1e-6);
}

TEST(CriticalForces, AnglesPrincipalAxesAndTwoBoltSlenderness) {
    // L 100x100x10: A = 1920 mm2, Iy = Iz = 177e4, Iu = 280e4, Iv = 73e4; L = 2 m, S355.
    Model m;
    m.profile.ProfileType = 10;
    m.props.Area = 1920;
    m.props.Iy = m.props.Iz = 177e4f;
    m.props.Iu = 280e4f;
    m.props.Iv = 73e4f;
    m.props.It = 6.4e4f;
    m.props.CentroidY = m.props.CentroidZ = 28.2f;
    m.geom.SecTw = 10;
    m.material.Fy = 355;
    m.material.EModulus = 210000;
    m.member.MemberLength = 2;
    m.member.BucklingFactorY = m.member.BucklingFactorZ = 1;
    m.member.LtbLengthFactor = 1;
    m.design.ClassN = 3;
    m.design.NRkM1 = 1920.0 * 355 / 1000;
    m.profile.AngleBolts = 1;
    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
    // Ncr,v = 9.8696 * 210000 * 73e4 / 2000^2 = 378.3 kN; lambda_v = sqrt(681.6/378.3) = 1.3423
    EXPECT_NEAR(m.design.NcrV, 378.3, 0.2);
    EXPECT_NEAR(m.design.LambdaV, 1.3423, 5e-4);
    // curve b: Phi = 0.5(1 + 0.34*1.1424 + 1.8020) = 1.5952; chi = 1/(1.5952 + sqrt(2.5447 - 1.8020)) = 0.4070
    EXPECT_NEAR(m.design.ChiV, 0.4070, 5e-4);
    const double plainY = m.design.LambdaY, plainV = m.design.LambdaV, plainU = m.design.LambdaU;
    m.profile.AngleBolts = 2;
    CControl::CriticalForces(m);
    EXPECT_NEAR(m.design.LambdaY, 0.5 + 0.7 * plainY, 1e-9);
    EXPECT_NEAR(m.design.LambdaZ, 0.5 + 0.7 * plainY, 1e-9);
    EXPECT_NEAR(m.design.LambdaV, 0.35 + 0.7 * plainV, 1e-9);
    EXPECT_NEAR(m.design.LambdaU, 0.35 + 0.7 * plainU, 1e-9);
    // The class 4 effective area does not enter the principal-axis slenderness.
    m.design.ClassN = 4;
    m.props.Aeff = 1000;
    CControl::CriticalForces(m);
    EXPECT_NEAR(m.design.LambdaV, 0.35 + 0.7 * plainV, 1e-9);
    // The equal angle is symmetric about u: torsion couples with buckling about u.
    EXPECT_LT(m.design.NcrTF, m.design.NcrU);
    EXPECT_LT(m.design.NcrTF, m.design.NcrT);
}

// Torsional-flexural buckling against the smaller root of (N - Ncr)(N - NcrT) - N^2 y0^2/i0^2 = 0,
// found by bisection by hand for a UPN 200-like channel and a welded T.
TEST(CriticalForces, TorsionalFlexuralOfChannelAndTee) {
    Model c;
    c.profile.ProfileType = 16;
    c.props.Area = 3220;
    c.props.Iy = 1910e4f;
    c.props.Iz = 148e4f;
    c.props.It = 11.9e4f;
    c.props.Iw = 9.07e9f;
    c.geom.SecYs = 20.1f;
    c.geom.SecYm = 19.3f;
    c.material.Fy = 355;
    c.material.EModulus = 210000;
    c.member.MemberLength = 4;
    c.member.BucklingFactorY = c.member.BucklingFactorZ = 1;
    c.member.LtbLengthFactor = 1;
    c.design.ClassN = 1;
    c.design.NRkM1 = 1000;
    CControl::BucklingCurves(c);
    CControl::CriticalForces(c);
    EXPECT_NEAR(c.design.NcrY, 2474.2, 2474.2 * 1e-3);
    EXPECT_NEAR(c.design.NcrT, 1357.9, 1357.9 * 1e-3);
    EXPECT_NEAR(c.design.NcrTF, 1158.5, 1158.5 * 1e-3);

    // T: flange 200 x 20, web 180 x 10, L = 3 m; couples with buckling about z.
    Model t;
    t.profile.ProfileType = 26;
    t.props.Area = 5800;
    t.props.EzElastic = 41.0345f;
    t.geom.SecTf1 = 20;
    t.props.Iy = 17407126;
    t.props.Iz = 13348333;
    t.props.It = 593333;
    t.props.Iw = 0;
    t.material.Fy = 355;
    t.material.EModulus = 210000;
    t.member.MemberLength = 3;
    t.member.BucklingFactorY = t.member.BucklingFactorZ = 1;
    t.member.LtbLengthFactor = 1;
    t.design.ClassN = 1;
    t.design.NRkM1 = 1000;
    CControl::BucklingCurves(t);
    CControl::CriticalForces(t);
    EXPECT_NEAR(t.design.NcrZ, 3074.0, 3074.0 * 1e-3);
    EXPECT_NEAR(t.design.NcrT, 7648.4, 7648.4 * 1e-3);
    EXPECT_NEAR(t.design.NcrTF, 2820.7, 2820.7 * 1e-3);
}

// The torsional length is the member's own, k L / (n + 1), whatever an earlier
// lateral-torsional buckling calculation left in LtbLength.
TEST(CriticalForces, TorsionalLengthIsTheMembersOwn) {
    Model m = HeColumn();
    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
    const double ncrT = m.design.NcrT;
    m.design.LtbLength = 1.0f;  // left by an earlier segment check
    CControl::CriticalForces(m);
    EXPECT_DOUBLE_EQ(m.design.NcrT, ncrT);
    EXPECT_FLOAT_EQ(m.design.TorsionalLength, 8.0f);
    m.design.LateralRestraintCountUsed = 1;
    CControl::CriticalForces(m);
    EXPECT_FLOAT_EQ(m.design.TorsionalLength, 4.0f);
    EXPECT_GT(m.design.NcrT, ncrT);
}

TEST(CriticalForces, DegenerateInputsRaiseInsteadOfInfinity) {
    Model m = HeColumn();
    CControl::BucklingCurves(m);
    m.member.MemberLength = 0;
    EXPECT_THROW(CControl::CriticalForces(m), vb::VbError);
    m = HeColumn();
    CControl::BucklingCurves(m);
    m.props.Area = 0;
    EXPECT_THROW(CControl::CriticalForces(m), vb::VbError);
    m = HeColumn();
    CControl::BucklingCurves(m);
    m.member.LtbLengthFactor = 0;
    EXPECT_THROW(CControl::CriticalForces(m), vb::VbError);
}
