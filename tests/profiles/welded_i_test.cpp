// The welded I with equal flanges (code 21) through the whole recalculation: its properties
// from the typed plates, the I-section core's classes and resistances, and the member check.
// Expected values are hand calculations from the plate dimensions, stated with each test.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "model/vberror.h"
#include "profiles/welded/welded_i.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

Model Project(int16_t code) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = code;
    m.member.SupportCase = 0;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LateralRestraintCount = 0;
    m.member.LoadLevel = 1;
    return m;
}

// Defaults h 600, b 300, tw 12, tf 20: a = max(0.4*12, 4) = 4.8; d = 600 - 2(4.8 + 20) = 550.4;
// c = (300 - 12 - 9.6)/2 = 139.2; A = 2*300*20 + 560*12 = 18720 mm2;
// Iy = 12*560^3/12 + 2*(300*20^3/12 + 6000*290^2) = 1.1850E+9 mm4;
// Wpl,y = 580*20*300 + 560^2*12/4 = 4.4208E+6 mm3; mass 7850*18720e-6 = 146.95 kg/m;
// surface (80 + 600 + 576 + 1120)/1000 = 2.376 m2/m.
TEST(WeldedI, DefaultsGiveTheHandProperties) {
    Model m = Project(kWeldedI);
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_FLOAT_EQ(m.geom.SecR, 4.8f);
    EXPECT_FLOAT_EQ(m.geom.SecD, 550.4f);
    EXPECT_FLOAT_EQ(m.geom.SecC, 139.2f);
    EXPECT_FLOAT_EQ(m.geom.SecHw, 560);
    EXPECT_FLOAT_EQ(m.geom.SecTmax, 20);
    EXPECT_NEAR(m.props.Iw, 20.0 * 300 * 300 * 300 * 580 * 580 / 24, 1e6);  // 7.569E+12
    EXPECT_NEAR(m.props.It, 2 * 300 * 8000 / 3.0 + 560 * 1728 / 3.0, 1);    // 1.923E+6
    const ProfileDialogDisplay& d = m.display->P21;
    EXPECT_EQ(d.Osta, "18720 mm2");
    EXPECT_EQ(d.Ostiy, "1.185E+9 mm4");
    EXPECT_EQ(d.Ostiz, "9.008E+7 mm4");
    EXPECT_EQ(d.Ostwely, "3.951E+6 mm3");
    EXPECT_EQ(d.Ostwply, "4.421E+6 mm3");
    EXPECT_EQ(d.Ostwplz, "9.202E+5 mm3");
    EXPECT_EQ(d.Ostg, "147.0 kg/m");
    EXPECT_EQ(d.Ostf, "2.376 m2/m");
    EXPECT_EQ(d.Sth, "600");
    EXPECT_EQ(d.Sttf, "20.0");
    EXPECT_EQ(m.display->velkona.obeam, "I 600x300x12x20");
}

// The weld a = max(0.4 tw, 4) and the governing thickness, the larger plate; over 40 mm the
// automatic curves are c about y and d about z.
TEST(WeldedI, WeldSizeGoverningThicknessAndCurves) {
    struct Case {
        float h, b, tw, tf, a, tmax;
        const char *curveY, *curveZ;
    } cases[] = {
        {600, 300, 8, 20, 4.0f, 20, "b", "c"},    // 3.2 raised to 4
        {600, 300, 10, 20, 4.0f, 20, "b", "c"},   // exactly 4
        {600, 300, 25, 20, 10.0f, 25, "b", "c"},  // the web governs
        {900, 500, 20, 45, 8.0f, 45, "c", "d"},   // over 40 mm
    };
    for (const Case& c : cases) {
        Model m = Project(kWeldedI);
        m.dims.WeldIH = c.h, m.dims.WeldIB = c.b, m.dims.WeldITw = c.tw, m.dims.WeldITf = c.tf;
        CControl::Calculate(m);
        ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
        EXPECT_FLOAT_EQ(m.geom.SecR, c.a) << c.tw;
        EXPECT_FLOAT_EQ(m.geom.SecTmax, c.tmax) << c.tw;
        EXPECT_EQ(m.design.CurveY, c.curveY) << c.tf;
        EXPECT_EQ(m.design.CurveZ, c.curveZ) << c.tf;
    }
}

// S355, L 8 m, uniform moment 600 kNm (end moments at both ends), 6.3.2.3 welded.
// Class 1 (c/tf = 6.96 < 9 eps = 7.32; d/tw = 45.9 < 72 eps): My,Rd = 4.4208E+6*355 = 1569.4 kNm.
// Mcr = pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz)) with E 210000, G = E/2.6:
//   pi^2*210000*9.008E+7/8000^2 = 2.9172E+6 N; sqrt(84025 + 53242) = 370.5 mm; Mcr = 1080.8 kNm.
// lambda_LT = sqrt(1569.4/1080.8) = 1.205; welded h/b = 2: curve c (0.49), lambda_LT,0 0.4,
// beta 0.75: Phi = 0.5(1 + 0.49*0.805 + 0.75*1.452) = 1.2418, chi_LT = 0.522 (psi = 1: f = 1).
TEST(WeldedI, UniformMomentByHand) {
    Model m = Project(kWeldedI);
    m.material.SteelGrade = testing::GradeNamed(m, "S355");
    m.member.MemberLength = 8;
    m.member.LtbCheckOn = 1;
    m.member.LtbMethod = 3;
    m.loads.LoadInputMode = 0;
    m.loads.EndForceN = 0;
    m.loads.EndMy[1] = 600;
    m.loads.EndMy[2] = 600;
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_NEAR(m.design.Mcr / 1e6, 1080.8, 0.1);
    EXPECT_NEAR(m.design.ChiLTmod, 0.522, 5e-4);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "600.0/1569.4 = ", "0.38", " < 1.0 (0.00L; Ch 6.2.5)"}));
    EXPECT_EQ(c.BucklingLtText,
              (Line{"", "IR = My,Ed/(xLT*My,Rd) = ", "600.0/(0.522*1569.4) = ", "0.73", " < 1.0 (Ch 6.3.2)"}));
}

// The rules of both welded I types: welded curves (b/c, c/d over 40 mm), lateral-torsional
// buckling by the welded values, 0.49/0.76 by h/b; the single-symmetric one with mono-symmetry
// in the critical moment, torsional-flexural buckling and one My resistance per sign.
TEST(WeldedI, RulesOfBothTypes) {
    const ProfileTypeRules& i = TypeRules(kWeldedI);
    EXPECT_EQ(i.curve, CurveRule::WeldedI);
    EXPECT_EQ(i.mcr, McrRule::ThreeFactor);
    EXPECT_EQ(i.ltbGeneral, LtbGeneralCurve::WeldedI);
    EXPECT_EQ(i.ltbSpecial, LtbSpecialCase::Welded);
    EXPECT_FALSE(i.twoSidedMyResistance);
    EXPECT_TRUE(i.traits.torsionSusceptible);
    const ProfileTypeRules& mono = TypeRules(kWeldedISingleSym);
    EXPECT_EQ(mono.curve, CurveRule::WeldedI);
    EXPECT_EQ(mono.torsion, TorsionRule::MonoSymmetricI);
    EXPECT_EQ(mono.mcr, McrRule::MonoSymmetricI);
    EXPECT_EQ(mono.ltbGeneral, LtbGeneralCurve::MonoSymmetricI);
    EXPECT_TRUE(mono.twoSidedMyResistance);
    EXPECT_TRUE(mono.traits.carriesAxialForce);
}

// Dimensions that describe no section end the calculation with a cause, never with numbers.
TEST(WeldedI, DimensionsWithoutASectionEndWithACause) {
    const std::array<std::array<float, 4>, 4> cases{{{0, 300, 12, 20}, {600, 300, 0, 20}, {600, -1, 12, 20},
                                                     {40, 300, 12, 20}}};
    for (const auto& c : cases) {
        Model m = Project(kWeldedI);
        m.dims.WeldIH = c[0], m.dims.WeldIB = c[1], m.dims.WeldITw = c[2], m.dims.WeldITf = c[3];
        CControl::Calculate(m);
        EXPECT_TRUE(m.display->velkona.ErrorVisible) << c[0] << " " << c[2];
        EXPECT_GT(m.display->velkona.ErrorText.size(), std::string(" Calculation Error. ").size());
    }
}


// A moment of 3E+38 kNm is within what the load boxes take. On a welded I 1000x1000x20x50
// (Wpl,z = 2*50*1000^2/4 + 900*20^2/4 = 2.509E+7 mm3, Mz,Rd = 5896 kNm at fy 235) with
// NEd 30000 kN the section check still holds its ratios, but kzz*Mz,Ed of the member check
// (kzz above 1.14) is too large for a Single. The cause says that a result was too large
// and names the step; it never calls the resistance zero.
TEST(WeldedI, HugeLoadsNameTheOverflowNotAZeroResistance) {
    Model m = Project(kWeldedI);
    m.member.MemberLength = 8;
    m.dims.WeldIH = 1000, m.dims.WeldIB = 1000, m.dims.WeldITw = 20, m.dims.WeldITf = 50;
    testing::BasicEndForces(m, 30000, 0, 3e38f);
    const CalcReport report = CControl::Calculate(m);
    const std::string& text = m.display->velkona.ErrorText;
    ASSERT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_EQ(text.find("is zero"), std::string::npos) << text;
    EXPECT_EQ(text, " Calculation Error. Member check: a result too large to hold: reduce the loads or the buckling length "
                    "factors, or enlarge the section. ");
    EXPECT_EQ(report.fault, vb::kOverflow) << text;
}

// The new project's single-symmetric welded I with its properties, in S235.
Model MonoDefaults() {
    Model m;
    velkonabas::NewProject(m);
    m.material.Density = 7850;
    m.material.Fy = 235;
    m.material.Epsilon = 1;
    p22bas::CalcProperties(m);
    return m;
}

// Single-symmetric welded I, defaults h 600, b1 200 (top), b2 400 (bottom), tw 12, tf 20/20.
// A = 4000 + 6720 + 8000 = 18720; ez = (4000*590 + 6720*300 + 8000*10)/18720 = 238.03 mm.
// Plastic axis: 9360 - 8000 = 1360 of web above tf2, 1360/12 = 113.33, at 133.33. Wpl,y
// about it = 8000*123.33 + 12(113.33^2 + 446.67^2)/2 + 4000*456.67 = 4.0875E+6 mm3
// (960.6 kNm at fy 235).
// I1 = 200^3*20/12 = 13.33E+6, I2 = 106.67E+6, hs = 580, beta_top = 1/9:
// Zs = 580/9 + 10 - 238.03 = -163.59; Iw = I1 I2 hs^2/(I1 + I2) = 3.987E+12 mm6;
// zj = -205.86 with the narrow top flange in compression, +205.86 with the bottom one
// (MonoSymmetryConstantIsTheSectionIntegral).
// a = 4.8: c1 = (200 - 12 - 9.6)/2 = 89.2, c2 = 189.2, d = 560 - 9.6 = 550.4.
TEST(SingleSymmetricWeldedI, DefaultsGiveTheHandProperties) {
    Model m = MonoDefaults();
    const auto& p = m.props;
    const auto& g = m.geom;
    EXPECT_FLOAT_EQ(p.Area, 18720);
    EXPECT_NEAR(p.EzElastic, 238.034, 1e-3);
    EXPECT_NEAR(p.EzPlastic, 20 + 1360.0 / 12, 1e-4);
    EXPECT_NEAR(p.Wply, 4.0875e6, 100);
    EXPECT_NEAR(p.Wply * 235 / 1e6, 960.6, 0.05);
    EXPECT_NEAR(p.Zs, 580.0 / 9 + 10 - 238.034, 1e-3);
    EXPECT_NEAR(p.ZjTop, -205.860, 1e-3);
    EXPECT_NEAR(p.ZjBot, 205.860, 1e-3);
    EXPECT_NEAR(p.PsiFlangeTop, -7.0 / 9, 1e-6);
    EXPECT_NEAR(p.Iw, 3.98697e12, 1e7);
    EXPECT_NEAR(p.WelyTop, p.Iy / (600 - 238.034), 5);
    EXPECT_EQ(p.Wely, p.WelyTop);  // the top fibre is the farther one
    EXPECT_FLOAT_EQ(g.SecR, 4.8f);
    EXPECT_FLOAT_EQ(g.FlangeCTop, 89.2f);
    EXPECT_FLOAT_EQ(g.FlangeCBot, 189.2f);
    EXPECT_FLOAT_EQ(g.SecD, 550.4f);
    EXPECT_FLOAT_EQ(g.SecTmax, 20);
    EXPECT_EQ(m.display->velkona.obeam, "I 600x200/400x12x20/20  (Single symm.)");
    // The figure: the wider bottom flange spans the figure; the narrow top flange is centred.
    EXPECT_EQ(m.figure.FigKind, 3);
    EXPECT_FLOAT_EQ(m.figure.FigB, 400);
    EXPECT_EQ(m.figure.OutlinePt[1], (std::array<float, 2>{100, 600}));
    EXPECT_EQ(m.figure.OutlinePt[6], (std::array<float, 2>{400, 0}));
}

// I 400x150/300x12x15/15: A = 2250 + 4440 + 4500 = 11190, ez = 1804875/11190 = 161.29;
// I1 = 150^3*15/12 = 4.219E+6, I2 = 33.75E+6, hs = 385, beta_top = 1/9:
// Zs = 385/9 + 7.5 - 161.29 = -111.0 mm; Iw = 3.75E+6 * 385^2 = 5.558E+11 mm6.
// Equal flanges: no mono-symmetry, the plastic axis within a step above h/2.
TEST(SingleSymmetricWeldedI, MonoSymmetryValuesByHand) {
    Model m = MonoDefaults();
    auto& d = m.dims;
    d.MonoIH = 400, d.MonoIB1 = 150, d.MonoIB2 = 300, d.MonoITw = 12, d.MonoITf1 = 15, d.MonoITf2 = 15;
    p22bas::CalcProperties(m);
    EXPECT_NEAR(m.props.Zs, -111.0, 0.05);
    EXPECT_NEAR(m.props.Iw, 5.558e11, 1e8);

    d.MonoIB1 = 300, d.MonoITw = 8;
    p22bas::CalcProperties(m);
    EXPECT_NEAR(m.props.Zs, 0, 1e-3);
    EXPECT_NEAR(m.props.ZjTop, 0, 1e-9);
    EXPECT_NEAR(m.props.ZjBot, 0, 1e-6);
    EXPECT_FLOAT_EQ(m.props.WelyTop, m.props.WelyBot);
    EXPECT_GE(m.props.EzPlastic, 200);
    EXPECT_LT(m.props.EzPlastic, 200.1);
    EXPECT_FLOAT_EQ(m.geom.SecR, 4.0f);  // 0.4*8 = 3.2 raised to 4

    d.MonoITf1 = 10, d.MonoITf2 = 10, d.MonoITw = 12;
    p22bas::CalcProperties(m);
    EXPECT_FLOAT_EQ(m.geom.SecTmax, 12);  // the web governs
    d.MonoITf2 = 395;                      // tf1 + tf2 > h: no web
    EXPECT_THROW(p22bas::CalcProperties(m), vb::VbError);
}


// The monosymmetry constant of lateral-torsional buckling, zj = zs - (1/(2 Iy)) Int z (y^2 + z^2) dA,
// by hand from the three plates with their thicknesses (z upward from the centroid, y across
// from the web; zs the shear centre above the centroid, hs I1/(I1 + I2) above the bottom
// flange's mid-plane). A plate of width b between z1 and z2 gives
// (z2^2 - z1^2)/2 * b^3/12 + b (z2^4 - z1^4)/4. With the top flange in compression zj is that
// value, positive where the top flange is the stiffer about the web; with the bottom flange in
// compression its negative. For I 600x360/200x12x15/20: A = 16180, ez = 326.975,
// Iy = 9.67270E+8, zs = 0.81396*582.5 + 10 - 326.975 = 157.133; top flange (z 258.025 to
// 273.025) 1.16657E+11, web (-306.975 to 258.025) -1.33443E+10, bottom flange (-326.975 to
// -306.975) -1.31743E+11, sum -2.84300E+10 (a 0.5 x 0.25 mm grid of the plates gives the same
// to 5 digits): zj = 157.133 + 2.84300E+10/(2*9.67270E+8) = 171.829 mm. The approximation
// 0.4 (2 beta_f - 1) hs of the flanges alone gives 146.3 here, and above the integral where the
// web is heavy and a thin wide flange faces a thick narrow one (I 750x380/200x14x8/40:
// -56.9 against -76.2 with the bottom flange in compression, an Mcr 4.6 % too high).
TEST(SingleSymmetricWeldedI, MonoSymmetryConstantIsTheSectionIntegral) {
    struct Case {
        float h, b1, b2, tw, tf1, tf2;
        double zjTop;  // mm, by hand
    };
    const Case cases[] = {
        {600, 200, 400, 12, 20, 20, -205.860},  // the defaults: sums 1.79240E+11, 3.42505E+10, -1.19368E+11
        {600, 360, 200, 12, 15, 20, 171.829},
        {750, 380, 200, 14, 8, 40, 76.226},     // sums 2.85133E+11, 1.16895E+11, -1.84913E+11
        {600, 300, 400, 12, 12, 20, -154.802},  // sums 1.79195E+11, 4.14941E+10, -1.12649E+11
        {400, 300, 300, 8, 15, 15, 0},          // equal flanges
    };
    constexpr double kHand = 1e-3;  // mm: the hand values' last digit
    Model m = MonoDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        auto& d = m.dims;
        d.MonoIH = c.h, d.MonoIB1 = c.b1, d.MonoIB2 = c.b2, d.MonoITw = c.tw, d.MonoITf1 = c.tf1, d.MonoITf2 = c.tf2;
        p22bas::CalcProperties(m);
        EXPECT_NEAR(m.props.ZjTop, c.zjTop, kHand);
        EXPECT_NEAR(m.props.ZjBot, -c.zjTop, kHand);
    }
}

// The defaults in S235 (eps = 1): d/tw = 550.4/12 = 45.87, c1/tf1 = 4.46, c2/tf2 = 9.46.
// Compression: web 45.87 > 42: class 4. Sagging: compressed d from the plastic axis 133.4 up
// to 575.2 is 441.8, alpha = 0.803, web limits 396/9.43 = 42.0 and 48.4: class 2; top flange
// class 1. Hogging: 133.4 - 24.8 = 108.6 of d, alpha = 0.197, 36/0.197 = 182: web class 1,
// bottom flange 9.46 in (9, 10]: class 2. About z the bottom flange (9.46): class 2.
// N + My: 1000 kN adds 1000e3/(2*12*235) = 177.3 mm to the compressed part of d.
TEST(SingleSymmetricWeldedI, ClassesOfTheDefaults) {
    Model m = MonoDefaults();
    EXPECT_EQ(p22bas::ClassifyY(m, 10, 0), 4);
    EXPECT_EQ(p22bas::ClassifyY(m, 0, 10), 2);
    EXPECT_EQ(p22bas::ClassifyY(m, 0, -10), 2);
    EXPECT_EQ(p22bas::ClassifyZ(m, 0, 10), 2);
    EXPECT_EQ(p22bas::ClassifyY(m, -10, 0), 1);
    // Hogging with compression: alpha = (108.6 + 177.3)/550.4 = 0.52, 396/5.75 = 68.9: web 1;
    // the axial force also compresses nothing more than the bottom flange: class 2.
    EXPECT_EQ(p22bas::ClassifyY(m, 1000, -600), 2);
    // Sagging with compression: alpha = 1, limits 396/12 = 33 and 38 < 45.87; Iy = 1.1133E+9,
    // sigma at the ends of d: -53.42 -/+ 0.08982*(337.17 | -213.23) = -83.70 and -34.27,
    // psi = 0.409, class 3 up to 42/(0.67 + 0.135) = 52.2: class 3.
    EXPECT_EQ(p22bas::ClassifyY(m, 1000, 100), 3);
    // A slender top flange decides under sagging although the web is compact: c1/tf1 = 15.0.
    m.dims.MonoIB1 = 300, m.dims.MonoITf1 = 9.0f, m.dims.MonoITw = 20;
    p22bas::CalcProperties(m);
    EXPECT_EQ(p22bas::ClassifyY(m, 0, 10), 4);
    // Bending about z with axial compression: the larger of both classes.
    EXPECT_EQ(p22bas::ClassifyZ(m, 10, 10), std::max(p22bas::ClassifyZ(m, 10, 0), p22bas::ClassifyZ(m, 0, 10)));
}


// Effective section of the defaults in S235: c2/tf2 = 9.46, lambda_p = 9.46/(28.4*0.6557)
// = 0.508 <= 0.748: flanges fully effective; web d/tw = 45.87, lambda_p = 45.87/56.8 = 0.8075,
// rho = (0.8075 - 0.22)/0.8075^2 = 0.9010: Aeff = 18720 - 0.0990*550.4*12 = 18066 mm2.
// With both buckling options off every part is effective: the gross moduli Iy/(h - ez) and
// Iy/ez, and Weffz = (20*200^3 + 20*400^3)/12/200 = 6.0E+5 mm3.
TEST(SingleSymmetricWeldedI, EffectiveSectionOfTheDefaults) {
    Model m = MonoDefaults();
    p22bas::CalcEffective(m);
    EXPECT_NEAR(m.props.Aeff, 18066, 1);
    // Sagging, elastic: bc = 600 - 238.03 - 24.8 = 337.2, psi = -213.2/337.2 = -0.632,
    // k = 7.81 + 3.98 + 3.91 = 15.70, lambda_p = 45.87/(28.4*3.962) = 0.408 < 0.5 +
    // sqrt(0.085 + 0.035) = 0.846: the web stays whole, the gross modulus.
    EXPECT_NEAR(m.props.WeffyTopTop, m.props.WelyTop, 1e-5 * m.props.WelyTop);
    // A thinner web (d/tw = 91.7 at tw 6, a = 4) loses part of its compressed zone.
    m.dims.MonoITw = 6;
    p22bas::CalcProperties(m);
    p22bas::CalcEffective(m);
    EXPECT_LT(m.props.WeffyTopTop, 0.999 * m.props.WelyTop);
    EXPECT_GT(m.props.WeffyTopTop, 0.9 * m.props.WelyTop);

    m.comb.FlangeBuckling = m.comb.WebBuckling = true;
    p22bas::CalcEffective(m);
    EXPECT_FLOAT_EQ(m.props.Aeff, m.props.Area);
    EXPECT_NEAR(m.props.WeffyTopTop, m.props.WelyTop, 1e-5 * m.props.WelyTop);
    EXPECT_NEAR(m.props.WeffyBotTop, m.props.WelyBot, 1e-5 * m.props.WelyBot);
    EXPECT_NEAR(m.props.WeffyBotBot, m.props.WelyBot, 1e-5 * m.props.WelyBot);
    EXPECT_NEAR(m.props.WeffyTopBot, m.props.WelyTop, 1e-5 * m.props.WelyTop);
    EXPECT_NEAR(m.props.Weffz, (20 * 8e6 + 20 * 64e6) / 12.0 / 200, 1);
}

}  // namespace
}  // namespace velkona
