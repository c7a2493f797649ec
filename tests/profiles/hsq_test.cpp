// HSQ beams (types 24 and 25) through the whole recalculation, against hand calculations.
#include <gtest/gtest.h>

#include <string>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

// New project, S355 typed (fy 355, eps 0.8136), gammaM0 = gammaM1 = 1, eta 1.2, a simply
// supported member of 6 m with one uniform load q in the z plane combined without factors.
Model Project(int16_t code, float q = 0) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = code;
    m.material.SteelGrade = m.material.MaterialCount;  // a yield strength typed by the user
    m.material.Fy = 355;
    testing::MakeHandMember(m, 6);
    m.comb.Eta = 1.2f;
    m.comb.IRLimit = 1;
    m.member.WebStiffeners = 0;
    testing::BasicLoadsOnly(m);
    testing::OneUniformLoad(m, q);
    return m;
}

constexpr auto Calc = testing::CalculateOrFail;

using Line = std::array<std::string, 5>;
Line Text(const std::array<std::string, 5>& l) { return l; }

// Defaults of type 24 by hand (z up from the underside; plates top 300x25 at 275, webs
// 2x6x279 at 15, bottom 540x15 at 0): A = 7500 + 3348 + 8100 = 18948; ez = (7500*287.5 +
// 3348*154.5 + 8100*7.5)/18948 = 144.30; Iy = 3.2799E+8; Wel,yt = Iy/(300-144.30) = 2.1066E+6;
// the plastic axis 15 + (18948/2 - 8100)/12 = 129.5 exactly, Wpl = 2.414E+6;
// g = 7850*18948e-6 = 148.7 kg/m; S = 2*(540+300)/1000 = 1.680 m2/m.
// Classes: top compressed class 1; bottom compressed the outstand (114-4)/15 = 7.33 > 9 eps
// = 7.32, class 2. My,Rd = 2.414E+6*355 = 857.0 kNm both; hw/tw = 46.5 < 72 eps/1.2 = 48.8:
// Avz = 2*1.2*279*6 = 4017.6, Vpl = 4017.6*355/sqrt3 = 823.4 kN.
TEST(HsqSymmetric, DefaultsPropertiesClassesResistances) {
    Model m = Project(24);
    Calc(m);
    const auto& p = m.props;
    const auto& t = m.design.twoFlange;
    EXPECT_FLOAT_EQ(p.Area, 18948);
    EXPECT_NEAR(p.EzElastic, 144.30, 0.01);
    EXPECT_NEAR(p.Iy, 3.2799e8, 0.0001e8);
    EXPECT_NEAR(t.WelyTop, 2.1066e6, 0.0001e6);
    EXPECT_NEAR(t.WelyBot, 2.2729e6, 0.0001e6);
    EXPECT_FLOAT_EQ(p.Wely, t.WelyTop);
    EXPECT_NEAR(t.EzPlastic, 129.5, 0.001);
    EXPECT_NEAR(p.Wply, 2.414e6, 0.001e6);
    EXPECT_FLOAT_EQ(t.FlangeCBot, 110);
    EXPECT_FLOAT_EQ(m.geom.SecHw, 279);
    EXPECT_FLOAT_EQ(m.geom.SecD, 275);
    EXPECT_EQ(t.ClassMyTop, 1);
    EXPECT_EQ(t.ClassMyBot, 2);
    EXPECT_NEAR(t.MyRdBot, 857.0, 0.05);
    EXPECT_NEAR(t.MyRdTop, 857.0, 0.05);
    EXPECT_NEAR(m.geom.Avz, 4017.6, 0.01);
    EXPECT_NEAR(m.design.VplzRd, 823.4, 0.05);
    EXPECT_EQ(m.display->velkona.obeam, "HSQ 300x300/540x6x25/15  (Symm fl)");
    const auto& d = m.display->P24;
    EXPECT_EQ(d.Ostg, "148.7 kg/m");
    EXPECT_EQ(d.Ostf, "1.680 m2/m");
    EXPECT_EQ(d.Osectionclass2, "1");
    EXPECT_EQ(d.Osectionclass1, "2");
    // The vertical axis' second moment is the section's own (symmetric plates about b2/2).
    const double iz = 25 * 300.0 * 300 * 300 / 12 + 15 * 540.0 * 540 * 540 / 12 +
                      2 * (279 * 6.0 * 6 * 6 / 12 + 279 * 6.0 * 153 * 153);
    EXPECT_NEAR(p.IzDeflection, iz, iz * 1e-6);
}

// L 6 m, q 100 kN/m, 50 % on one flange: M = 100*36/8 = 450 kNm at mid-span, V = 300 kN at
// the supports; m = 60*100*0.5 = 3000 <= 0.2 mRd (mRd = 1.75*355*15^2/6 = 23296.9): no
// reduction.
TEST(HsqSymmetric, SimplySupportedBeamEndToEnd) {
    Model m = Project(24, 100);
    Calc(m);
    const auto& c = m.checks;
    EXPECT_EQ(Text(c.SectionText1), (Line{"", "IR = My,Ed/My,Rd = ", "450.0/857.0 = ", "0.53", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(Text(c.SectionText3), (Line{"", "IR = Vz,Ed/Vz,Rd = ", "300.0/823.4 = ", "0.36", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_EQ(Text(c.SectionText2), (Line{"", "IR = mEd/mRd = ", "3000.0/23296.9 = ", "0.13", " < 1.0 (flange loading)"}));
    EXPECT_EQ(c.SectionColor2, kColorWithinLimit);
    EXPECT_NEAR(c.SectionIRMax, 450.0 / 857.0, 0.001);
}

// Flange loading by hand with mRd = 23296.9: at 90 %, m = 60*q*0.9.
//  q 300: m = 16200, r = 0.695, factor (sqrt(0.305)+1.1)/2 = 0.826, My,Rd = 857.0*0.826 = 707.9;
//  q 30: m = 1620 <= 0.2 mRd = 4659, factor 1;
//  q 500: m = 27000 > mRd, r 1.16: the line fails, the factor is the one at r = 1 (0.55).
TEST(HsqSymmetric, FlangeLoading) {
    struct Case {
        float q;
        double factor;
        const char* values;
        const char* ir;
        const char* verdict;
        int16_t color;
    };
    for (const Case k : {Case{300, 0.826, "16200.0/23296.9 = ", "0.70", " < 1.0 (flange loading)", kColorWithinLimit},
                         Case{30, 1.0, "1620.0/23296.9 = ", "0.07", " < 1.0 (flange loading)", kColorWithinLimit},
                         Case{500, 0.55, "27000.0/23296.9 = ", "1.16", " > 1.0 (flange loading)", kColorExceeded}}) {
        Model m = Project(24, k.q);
        m.dims.MaxFlangeLoadPct = 90;
        Calc(m);
        const auto& t = m.design.twoFlange;
        EXPECT_NEAR(t.FlangeLoadFactor, k.factor, 0.0005) << k.q;
        EXPECT_NEAR(t.MyRdBot, 857.03 * k.factor, 0.5) << k.q;
        EXPECT_EQ(m.checks.SectionText2[2], k.values);
        EXPECT_EQ(m.checks.SectionText2[3], k.ir);
        EXPECT_EQ(m.checks.SectionText2[4], k.verdict);
        EXPECT_EQ(m.checks.SectionColor2, k.color);
        EXPECT_EQ(m.profile.FlangeLoadOff, 0);
        if (k.q == 300) {
            EXPECT_EQ(m.display->P24.Omycrd2.substr(0, 5), "707.9");
        }
        if (k.q == 500) {
            EXPECT_GE(m.checks.SectionIRMax, 1.15);
        }
    }
}

// Under "EN 1990 Eq 6.10a/b" each expression takes the flange loading of its own line load:
// a permanent q 200 at 50 % gives 6.10a (1.35 q = 270) m = 60*270*0.5 = 8100 and 6.10b (0.85 *
// 1.35 q = 229.5) m = 6885. 6.10a governs (the larger utilisation) and keeps its own factor:
// r = 8100/23296.9 = 0.3477, (sqrt(0.6523) + 1.1)/2 = 0.9538.
TEST(HsqSymmetric, EachExpressionOfEq610abHasItsOwnFlangeLoading) {
    Model m = Project(24, 200);
    m.loads.UniformLoadCase[1] = 0;
    auto& c = m.comb;
    c.LoadCombination = 3;
    c.GammaG610a = 1.35f;
    c.GammaG610b = 1.35f;
    c.Xi = 0.85f;
    c.KfiText = 1;
    c.KFI = 1;
    Calc(m);
    EXPECT_EQ(m.analysis.CombGoverning, 1);
    EXPECT_EQ(m.checks.SectionText2[2], "8100.0/23296.9 = ");
    EXPECT_NEAR(m.design.twoFlange.FlangeLoadFactor, 0.9538, 0.0005);
    // M = 270*36/8 = 1215 kNm against 857.03*0.9538 = 817.5.
    EXPECT_EQ(m.checks.SectionText1[2], "1215.0/817.5 = ");
}

// Flange loading switched off: no line, no reduction.
TEST(HsqSymmetric, FlangeLoadingOff) {
    Model m = Project(24, 300);
    m.profile.FlangeLoadOff = 1;
    Calc(m);
    EXPECT_TRUE(m.checks.SectionText2[1].empty());
    EXPECT_FLOAT_EQ(m.design.twoFlange.FlangeLoadFactor, 1);
}

// tw 4: d = 281 - 4 = 277, c/t = 69.25; alpha = (300-ezpl-25)/281 = 0.558, psi = -0.982:
// class 2 limit 456 eps/(13 alpha - 1) = 59.3 < 69.25 <= 126 eps/(2+psi) = 100.7: class 3 web,
// class 1 flange. Upgraded: e = 20 eps tw = 65.09, x = (7500 + 4*65.09*4 - 8100)/8 = 55.18,
// s = 281 - 55.18 - 130.18 = 95.64, Wpl,top = Wpl - 2*4*95.64*(65.09 + 47.82) = 2.249E+6,
// My,Rd = 798.4. Without the upgrade: class 3, Wel,yt*355 = 729.5.
TEST(HsqSymmetric, ClassThreeWebUpgrade) {
    for (int16_t noUpgrade : {0, 1}) {
        Model m = Project(24);
        m.dims.HsqTw = 4;
        m.profile.NoClassUpgrade = noUpgrade;
        m.comb.WebBuckling = true;
        Calc(m);
        const auto& t = m.design.twoFlange;
        if (noUpgrade == 0) {
            EXPECT_EQ(t.ClassMyTop, 23);
            EXPECT_EQ(m.display->P24.Osectionclass2, "3/2");
            EXPECT_NEAR(t.WplyTop, 2.249e6, 0.001e6);
            EXPECT_NEAR(t.MyRdBot, 798.4, 0.1);
            EXPECT_FALSE(t.WebBucklingIgnored);
        } else {
            EXPECT_EQ(t.ClassMyTop, 3);
            EXPECT_NEAR(t.MyRdBot, 729.5, 0.1);
            EXPECT_TRUE(t.WebBucklingIgnored);
        }
        // The user's option stays as set, in the model and in the saved file.
        EXPECT_TRUE(m.comb.WebBuckling);
    }
}

// A slender web (tw 4): hw/tw = 281/4 = 70.25 >= 72 eps/eta = 48.8. lambda_w = 281/(86.4 eps 4)
// = 0.9993, chi_w = 0.83/0.9993 = 0.8305 (non-rigid end post), Vbw = 2*281*4*0.8305*355/sqrt3
// = 382.67 kN. The top flange (7500 < 8100 mm2) adds at the support (M = 0), with a = L =
// 6000 mm: c = 6000*(0.25 + 1.6*300*25^2/(4*281^2)) = 7199.0, Vbf = 300*25^2*355/7199.0 =
// 9.25 kN; Vb,Rd = 391.9 kN. With web buckling left out, the plastic Avz*fy/sqrt3 =
// 2248*355/sqrt3 = 460.7 kN.
TEST(HsqSymmetric, ShearBucklingWithTheFlangesContribution) {
    for (bool ignored : {false, true}) {
        Model m = Project(24, 100);
        m.dims.HsqTw = 4;
        m.profile.FlangeLoadOff = 1;
        m.member.WebStiffeners = 0;
        m.member.EndPostRigid = 0;
        m.comb.WebBuckling = ignored;
        Calc(m);
        EXPECT_EQ(m.checks.SectionText3[2], ignored ? "300.0/460.7 = " : "300.0/391.9 = ");
        EXPECT_EQ(m.checks.SectionText3[4], " < 1.0 (0.00L; Ch 6.2.6 Support stiffener recommended)");
    }
}

// Effective section: h 500, b1 400, b2 640, tw 4, tf1 12, tf2 8, fy 355.
TEST(HsqSymmetric, EffectiveSection) {
    Model m = Project(24);
    auto& d = m.dims;
    d.HsqH = 500, d.HsqB1 = 400, d.HsqB2 = 640, d.HsqTw = 4, d.HsqTf1 = 12, d.HsqTf2 = 8;
    Calc(m);
    const auto& t = m.design.twoFlange;
    EXPECT_NEAR(t.WeffyTopTop, 2.495e6, 0.001e6);
    EXPECT_NEAR(t.WeffyBotTop, 2.757e6, 0.001e6);
    EXPECT_NEAR(t.WeffyTopBot, 2.584e6, 0.001e6);
    EXPECT_NEAR(t.WeffyBotBot, 2.208e6, 0.001e6);
}

// Dimensions a project file may hold but no section has end the calculation with a cause.
TEST(HsqSymmetric, ImpossibleDimensionsEndWithCause) {
    for (auto set : {+[](Model& m) { m.dims.HsqB2 = 311; }, +[](Model& m) { m.dims.HsqTf2 = 0; },
                     +[](Model& m) { m.dims.HsqH = 20; }}) {
        Model m = Project(24, 100);
        set(m);
        const CalcReport r = CControl::Calculate(m);
        EXPECT_TRUE(r.failed);
        EXPECT_NE(r.cause.find("Calculation Error. "), std::string::npos) << r.cause;
    }
}

// A cantilever of 6 m under q 100: hogging M = -1800 kNm and V = 600 kN at the support, with
// the bottom flange in compression (class 2, MyRdTop = 857.03). V > 0.5*823.4: rho =
// (2*600/823.4 - 1)^2 = 0.2092. The webs at (1 - rho) fy count 12*0.7908 = 9.490 thick:
// A = 7500 + 2647.6 + 8100, half 9123.8, plastic axis 15 + 1023.8/9.490 = 122.89 (not the
// 129.5 of the full webs), W = 2.3634E+6 against 2.4142E+6: MV,y,Rd = 857.03 - 0.05084E+6*355e-6
// = 838.98 (the mid-web form, 857.03 - 0.2092*2*6*279^2/4*355e-6 = 839.7, loses less).
TEST(HsqSymmetric, CantileverUsesBottomFlangeInCompression) {
    Model m = Project(24, 100);
    m.member.SupportCase = 4;
    m.profile.FlangeLoadOff = 1;
    Calc(m);
    EXPECT_EQ(Text(m.checks.SectionText1),
              (Line{"", "IR = My,Ed/MV,y,Rd = ", "1800.0/839.0 = ", "2.15", " > 1.0 (0.00L; Ch 6.2.8)"}));
    EXPECT_EQ(m.checks.SectionColor1, kColorExceeded);
}

// The flanges' moment resistance MfRd = Mel,y,Rd - 2 tw hw^2/6 fy, never below 0. Defaults:
// (2.10660E+6 - 2*6*279^2/6) x 355 = 692.58 kNm. Webs that carry more than the section's
// elastic moment (h 300, top 20 x 10 at 290, webs 2 x 40 x 250 at 10, bottom 140 x 10):
// A = 21600, ez = 128.056, Iy = 1.31918E+8, Wel,yt = Iy/171.944 = 7.6721E+5 (Mel,y,Rd =
// 272.36 kNm) against the webs' 80*250^2/6 = 8.3333E+5: 0, not -23.47 kNm.
TEST(HsqSymmetric, FlangesMomentResistanceNeverBelowZero) {
    struct Case {
        float h, b1, b2, tw, tf1, tf2;
        double mel, mf;
    };
    const Case cases[] = {{300, 300, 540, 6, 25, 15, 747.84, 692.58}, {300, 20, 140, 40, 10, 10, 272.36, 0}};
    for (const Case& k : cases) {
        Model m = Project(24, 10);
        auto& d = m.dims;
        d.HsqH = k.h, d.HsqB1 = k.b1, d.HsqB2 = k.b2, d.HsqTw = k.tw, d.HsqTf1 = k.tf1, d.HsqTf2 = k.tf2;
        Calc(m);
        EXPECT_NEAR(m.design.MelyRd, k.mel, 0.01) << k.tw;
        EXPECT_NEAR(m.design.MfRd, k.mf, 0.01) << k.tw;
    }
}

// Defaults of type 25 by hand (bottom 430x15, webs 2x6x279 at 15, top 300x25 at 275):
// A = 8100 - 1650 + ... = 17298; ez = 157.353; Iy = 2.9413E+8; Wel,yb = Iy/ez = 1.8693E+6;
// wide outstand cr - a = 430-300-15-12-4 = 99; plastic axis 15 + (17298/2 - 6450)/12 = 198.25,
// Wpl = 2.1562E+6;
// My,Rd = 2.1562E+6*355 = 765.5 both; Vpl 823.4 as for type 24.
TEST(HsqNonSymmetric, DefaultsPropertiesClassesResistances) {
    Model m = Project(25);
    Calc(m);
    const auto& p = m.props;
    const auto& t = m.design.twoFlange;
    EXPECT_FLOAT_EQ(p.Area, 17298);
    EXPECT_NEAR(p.EzElastic, 157.353, 0.001);
    EXPECT_NEAR(p.Iy, 2.9413e8, 0.0001e8);
    EXPECT_NEAR(t.WelyBot, 1.8693e6, 0.0001e6);
    EXPECT_NEAR(t.EzPlastic, 198.25, 0.001);
    EXPECT_NEAR(p.Wply, 2.1562e6, 0.0001e6);
    EXPECT_FLOAT_EQ(t.FlangeCBot, 99);
    EXPECT_LE(t.ClassMyTop, 2);
    EXPECT_LE(t.ClassMyBot, 2);
    EXPECT_NEAR(t.MyRdBot, 765.5, 0.05);
    EXPECT_NEAR(t.MyRdTop, 765.5, 0.05);
    EXPECT_NEAR(m.design.VplzRd, 823.4, 0.05);
    EXPECT_EQ(m.display->velkona.obeam, "HSQ 285x300/430x6x25/15  (Non symm fl)");
}

// q 120: M = 540, V = 360; m = 60*120 = 7200, r = 0.309, factor (sqrt(0.691)+1.1)/2 = 0.966,
// My,Rd = 765.5*0.966 = 739.1.
TEST(HsqNonSymmetric, SimplySupportedBeamEndToEnd) {
    Model m = Project(25, 120);
    Calc(m);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1[2], "540.0/739.1 = ");
    EXPECT_EQ(c.SectionText1[3], "0.73");
    EXPECT_EQ(c.SectionText3[2], "360.0/823.4 = ");
    EXPECT_EQ(c.SectionText3[3], "0.44");
    EXPECT_EQ(c.SectionText2[2], "7200.0/23296.9 = ");
    EXPECT_EQ(c.SectionText2[3], "0.31");
}

}  // namespace
}  // namespace velkona

namespace velkona {
namespace {

// The rules of both HSQ types: My and Vz only, no member check, one My resistance for each
// sign of My (the flanges differ).
TEST(HsqRules, CarryBendingAndShearOnlyWithTwoSidedResistances) {
    for (int16_t code : {kHSQ, kHSQNonSym}) {
        const ProfileTypeRules& r = TypeRules(code);
        EXPECT_FALSE(r.traits.carriesAxialForce) << code;
        EXPECT_FALSE(r.traits.hasMemberCheck) << code;
        EXPECT_FALSE(r.traits.lateralTorsionalBuckling) << code;
        EXPECT_FALSE(r.loads.axialLoads) << code;
        EXPECT_FALSE(r.loads.yPlaneLoads) << code;
        EXPECT_FALSE(r.loads.yPlaneEndForces) << code;
        EXPECT_TRUE(r.twoSidedMyResistance) << code;
    }
}

}  // namespace
}  // namespace velkona
