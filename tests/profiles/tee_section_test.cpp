// The welded T strut (code 26) through the whole recalculation: properties, outstand
// classes, effective area, the axial check, flexural and torsional-flexural buckling, and the
// moment of the shifted centroid of a class 4 stem.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "profiles/plated/tee_section.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

// The new-project T 200x200x10x10, S235, pinned, one axial load, combined without factors,
// Annex B.
Model Project(float length, float axial) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kTee;
    m.material.SteelGrade = 0;
    m.member.SupportCase = 0;
    m.member.MemberLength = length;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
    m.member.LtbLengthFactor = 1;
    m.comb.InteractionMethod = 2;
    testing::BasicLoadsOnly(m);
    testing::OneAxialLoad(m, axial);
    return m;
}

constexpr auto Calculate = testing::CalculateWithoutErrorLine;

// By hand: A = 200*10 + 190*10 = 3900; centroid (2000*195 + 1900*95)/3900 = 146.28 above the
// tip, ez = 53.72 below the flange top; A/2 = 1950 < b tf, zp = 9.75, Wpl,y = (9.75^2 +
// 0.25^2)*100 + (95 + 0.25)*1900 = 190487.5. Stem 190/10 = 19 > 14 eps: class 4, lambda_p =
// 19/(28.4*sqrt(0.43)) = 1.020, rho = 0.800, Aeff = 3900 - 0.2*1900 = 3519; flange 95/10 =
// 9.5: class 2 (9 < 9.5 <= 10). Nc,Rd = 3519*235 = 827.0, Nt,Rd = 3900*235 = 916.5.
TEST(TeeSection, DefaultProperties) {
    Model m = Project(3, 0);
    Calculate(m);
    const auto& p = m.props;
    EXPECT_FLOAT_EQ(p.Area, 3900);
    EXPECT_NEAR(p.EzElastic, 53.72, 0.005);
    EXPECT_NEAR(p.Wply, 190487.5, 0.1);
    EXPECT_NEAR(p.Aeff, 3519, 0.5);
    EXPECT_NEAR(m.design.NcRd, 827.0, 0.05);
    EXPECT_NEAR(m.design.NplRd, 916.5, 0.05);
    const TeeValues t = p26bas::Design(m);
    EXPECT_NEAR(t.rhoStem, 0.800, 0.0005);
    EXPECT_EQ(t.classStem, 4);
    EXPECT_EQ(t.classFlange, 2);
    EXPECT_EQ(m.design.ClassN, 4);
    EXPECT_EQ(m.display->velkona.obeam, "T 200x200x10x10");
    EXPECT_EQ(m.display->P26.Ostaeff, "3519 mm2");
    EXPECT_EQ(m.display->P26.Ontrd, "916.5 kN");
    EXPECT_EQ(m.display->P26.Osectionclass, "Cross Section Class: 4 (N)");
}

// Class 4 end to end, NEd 300 kN, L 3 m. By hand:
// torsional-flexural: z0 = 53.72 - 5 = 48.72, i0^2 = (Iy + Iz)/A + z0^2 = 8055 mm2;
// Ncr,z = pi^2 E Iz/L^2 = 1538.9 kN, Ncr,T = (G It + pi^2 E Iw/L^2)/i0^2 = 1311.5 kN,
// beta = 1 - z0^2/i0^2, Ncr,TF = 915.4 kN < Ncr,z; lambda = sqrt(3519*235/915.4E3) = 0.951,
// curve c: chi = 0.569, Nb,z,Rd = 470.7 (582.3 on Ncr,z); Ncr,y = 3564 kN, chi_y = 0.853,
// Nb,y,Rd = 705.6.
// Shift: the stem loses 38.1 mm at its tip; the centroid moves eN = 13.8 mm toward the flange,
// dMy = 300*0.0138 = 4.13 kNm, compressing the tip. Moment alone: psi = (146.28-190)/146.28 =
// -0.299, k_sigma = 0.639, lambda_p = 0.837, rho = 0.926; 10.8 mm lost at the tip,
// Weff,y,min = 8.836E+4 mm3 (to the tip), My,Rd = 20.8 kNm; 300/827.0 + 4.13/20.8 = 0.56.
// LTB: zj = -67.4 mm, Mcr = 1538.9 kN * (sqrt(41.6 + 6823 + 4543) - 67.4) mm = 60.6 kNm,
// lambda_LT = 0.585, alpha 0.76: chi_LT = 0.72.
// Annex B, class 4, Cm = 1: kyy = 1 + 0.6*0.482*300/705.6 = 1.12, y: 0.425 + 1.12*4.13/(0.72*
// 20.8) = 0.74; kzy = 1 - 0.05*0.951/0.75*300/470.7 = 0.96, z: 0.637 + 0.96*0.276 = 0.90.
TEST(TeeSection, ClassFourStemInCompression) {
    Model m = Project(3, 300);
    Calculate(m);
    const auto& d = m.design;
    EXPECT_NEAR(d.NcrZ, 1538.9, 0.1);
    EXPECT_NEAR(d.NcrT, 1311.5, 0.1);
    EXPECT_NEAR(d.NcrTF, 915.4, 0.1);
    EXPECT_NEAR(d.NbzRd, 470.7, 0.1);
    EXPECT_NEAR(d.NbyRd, 705.6, 0.1);

    const TeeValues t = p26bas::Design(m);
    EXPECT_NEAR(t.eN, 13.8, 0.05);
    EXPECT_NEAR(t.psi, -0.299, 0.0005);
    EXPECT_NEAR(t.rhoBending, 0.926, 0.0005);
    EXPECT_NEAR(t.weffYMin, 8.836e4, 5);
    EXPECT_NEAR(t.myRd, 20.8, 0.05);
    const p26bas::TeeLtb ltb = p26bas::Ltb(m, t, 3);
    EXPECT_NEAR(ltb.zj, -67.4, 0.05);
    EXPECT_NEAR(ltb.mcr, 60.6, 0.05);
    EXPECT_NEAR(ltb.chi, 0.72, 0.005);

    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "300.0/827.0 = ", "0.36", " < 1.0 (Ch 6.2.4)"}));
    EXPECT_EQ(c.SectionText2[2], "300.0/827.0+4.1/20.8 = ");
    EXPECT_EQ(c.SectionText2[3], "0.56");
    EXPECT_NEAR(d.Kyy, 1.12, 0.005);
    EXPECT_NEAR(d.Kzy, 0.96, 0.005);
    // The results put " = " between the formula and the values and " =" after them: the
    // member lines bring neither themselves.
    EXPECT_EQ(c.BucklingYText[1], "IR = NEd/Nb,y,Rd+kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(c.BucklingYText[2], "300.00/705.56+1.123*4.13/(0.720*20.76)");
    EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd+kzy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(c.BucklingYText[3], "0.74");
    EXPECT_EQ(c.BucklingZText[3], "0.90");
    EXPECT_EQ(c.BucklingZText[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_NEAR(c.MemberIRMax, 0.90, 0.005);

    // Annex A, Table A.1 for class 4 (elastic), dMy uniform: Cmy,0 = 1 + 0.2412*300/3564 =
    // 1.0203; lambda_0 = lambda_LT = 0.585 > 0.2*((1 - 300/1538.9)(1 - 300/915.4))^(1/4) =
    // 0.172, so with aLT = 1 - 130000/1.5476E7 = 0.9916 and epsilon_y = 13.77*3519/88360 =
    // 0.548: Cmy = 1.0203 - 0.0203*0.734/1.734 = 1.0117, CmLT = 1.0117^2*0.9916/sqrt((1 -
    // 300/1538.9)(1 - 300/1311.5)) = 1.288; mu_y = (1 - 0.0842)/(1 - 0.853*0.0842) = 0.9867,
    // mu_z (flexural chi_z 0.704) = 0.8051/(1 - 0.704*0.1949) = 0.9331; kyy = 1.0117*1.288*
    // 0.9867/(1 - 0.0842) = 1.404, kzy = 1.328. y: 0.425 + 1.404*4.131/(0.720*20.77) = 0.81;
    // z: 0.637 + 1.328*0.276 = 1.004, above the limit.
    m.comb.InteractionMethod = 1;
    Calculate(m);
    EXPECT_NEAR(d.Cmy0, 1.0203, 0.00005);
    EXPECT_NEAR(d.Cmy, 1.0117, 0.00005);
    EXPECT_NEAR(d.CmLT, 1.288, 0.0005);
    EXPECT_NEAR(d.Kyy, 1.404, 0.0005);
    EXPECT_NEAR(d.Kzy, 1.328, 0.0005);
    EXPECT_EQ(c.BucklingYText[3], "0.81");
    EXPECT_EQ(c.BucklingZText[3], "1.00");
    EXPECT_EQ(c.BucklingZText[4], " > 1.0 (Ch 6.3.3)");
    EXPECT_EQ(c.BucklingZColor, 4);
}

// A T whose flange is class 4 and whose stem is not: T 150x300x12x8, S235, L 3 m, NEd 300 kN.
// By hand: flange c/tf = 144/8 = 18 > 14: lambda_p = 18/(28.4*sqrt(0.43)) = 0.9665, rho =
// 0.8334; stem 142/12 = 11.8: class 3. A = 2400 + 1704 = 4104, centroid 114.86 above the
// tip; the flange tips lose 2*144*0.1666*8 = 383.9 mm2 at 146: Aeff = 3720.1, Nc,Rd = 874.2,
// eN = -3.214 mm (toward the tip): dMy = 0.964 kNm compresses the flange. Moment alone: the
// effective flange puts the axis 111.65 above the tip; the stem is compressed at its root
// over 30.35 mm, psi = -3.68 (k taken 23.8, its value at -1): fully effective; Ieff =
// 8.0686E6 mm4, Weff,y,min = 8.0686E6/111.65 = 72270 mm3, My,Rd = 16.98 kNm. Section:
// 300/874.2 + 0.96/17.0 = 0.40.
// Member: Ncr,y = 1953.2, Ncr,z = 4149.9, Ncr,T = 1454.2, Ncr,TF = 1366.6 kN; chi_y = 0.744,
// Nb,y,Rd = 650.2; lambda_TF = 0.800, chi = 0.662, Nb,z,Rd = 579.0. LTB with the flange
// compressed: zj = +24.49 mm (the T's -zj with the stem tip compressed), Mcr = 336.5 kNm,
// lambda_LT = 0.225, chi_LT = 0.981.
// Annex B: kyy = 1 + 0.6*0.669*300/650.2 = 1.185, y: 0.461 + 1.185*0.964/(0.981*16.98) =
// 0.53; kzy = 1 - 0.05*0.800/0.75*300/579.0 = 0.972, z: 0.518 + 0.056 = 0.57.
// Annex A: Cmy,0 = 1.0371, lambda_LT 0.225 > 0.185: Cmy = 1.0265, CmLT = 1.209, mu_y = 0.9556,
// mu_z = 0.9896: kyy = 1.401, kzy = 1.451; y: 0.54, z: 0.60.
TEST(TeeSection, ClassFourFlangeInCompression) {
    Model m = Project(3, 300);
    m.dims.TeeH = 150;
    m.dims.TeeB = 300;
    m.dims.TeeTw = 12;
    m.dims.TeeTf = 8;
    Calculate(m);
    const TeeValues t = p26bas::Design(m);
    EXPECT_EQ(t.classFlange, 4);
    EXPECT_EQ(t.classStem, 3);
    EXPECT_NEAR(t.rhoFlange, 0.8334, 0.00005);
    EXPECT_NEAR(m.props.Aeff, 3720.1, 0.05);
    EXPECT_NEAR(t.eN, -3.214, 0.0005);
    EXPECT_TRUE(t.flangeCompressed());
    EXPECT_EQ(t.rhoStemFlangeSide, 1);
    EXPECT_NEAR(t.weffYMinFlange, 72270, 1);
    EXPECT_NEAR(t.myRdFlange, 16.98, 0.005);
    const p26bas::TeeLtb ltb = p26bas::Ltb(m, t, 3);
    EXPECT_NEAR(ltb.zj, 24.49, 0.01);
    EXPECT_NEAR(ltb.mcr, 336.5, 0.1);
    EXPECT_NEAR(ltb.chi, 0.981, 0.0005);

    const auto& c = m.checks;
    const auto& d = m.design;
    EXPECT_EQ(c.SectionText2[2], "300.0/874.2+1.0/17.0 = ");
    EXPECT_EQ(c.SectionText2[3], "0.40");
    EXPECT_NEAR(d.NbyRd, 650.2, 0.05);
    EXPECT_NEAR(d.NbzRd, 579.0, 0.05);
    EXPECT_NEAR(d.Kyy, 1.185, 0.0005);
    EXPECT_NEAR(d.Kzy, 0.972, 0.0005);
    EXPECT_EQ(c.BucklingYText[3], "0.53");
    EXPECT_EQ(c.BucklingZText[3], "0.57");

    m.comb.InteractionMethod = 1;
    Calculate(m);
    EXPECT_NEAR(d.Kyy, 1.401, 0.0005);
    EXPECT_NEAR(d.Kzy, 1.451, 0.0005);
    EXPECT_EQ(c.BucklingYText[3], "0.54");
    EXPECT_EQ(c.BucklingZText[3], "0.60");
}

// Class 3 T 150x200x12x12, S235, L 2 m, NEd 600 kN (stem 138/12 = 11.5, class 3; flange
// 94/12 = 7.8, class 1). A = 2400 + 1656 = 4056, Nc,Rd = 953.2. Ncr,z 4155.5, Ncr,T 3217.4,
// Ncr,TF 2499.6 kN: lambda_TF = sqrt(4056*235/2499.6E3) = 0.618, curve c, chi 0.775,
// Nb,z,Rd = 738.7 (0.74 on Ncr,z alone); Nb,y,Rd = 817.0.
TEST(TeeSection, TorsionalFlexuralBucklingGovernsAClassThreeStrut) {
    Model m = Project(2, 600);
    m.dims.TeeH = 150;
    m.dims.TeeTw = 12;
    m.dims.TeeTf = 12;
    Calculate(m);
    const auto& c = m.checks;
    EXPECT_NEAR(m.design.NcrZ, 4155.5, 0.1);
    EXPECT_NEAR(m.design.NcrT, 3217.4, 0.1);
    EXPECT_NEAR(m.design.NcrTF, 2499.6, 0.1);
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "600.0/953.2 = ", "0.63", " < 1.0 (Ch 6.2.4)"}));
    EXPECT_EQ(c.BucklingYText, (Line{"", "IR = NEd/Nb,y,Rd ", "600.0/817.0", "0.73", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingZText, (Line{"", "IR = NEd/Nb,z,Rd ", "600.0/738.7", "0.81", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.SectionText2[1], "");  // class 3: no shift moment
}

// Tension: Nt,Rd and 6.2.3, no member lines. Lateral loads on a T are dropped from the
// working copy with a red line, and the user's loads are still there for an I section.
TEST(TeeSection, TensionAndDroppedLateralLoads) {
    Model m = Project(3, -300);
    m.loads.UniformLoad[1] = 5;
    m.loads.UniformLoadDir[1] = 1;
    m.loads.UniformLoadChecked[1] = true;
    Calculate(m);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "300.0/916.5 = ", "0.33", " < 1.0 (Ch 6.2.3)"}));
    EXPECT_EQ(c.BucklingYText[1], "");
    EXPECT_EQ(c.BucklingZText[1], "");
    EXPECT_NE(m.analysis.IgnoredLoadText[1], "");
    EXPECT_EQ(m.analysis.IgnoredLoadColor, kColorExceeded);

    m.profile.ProfileType = 1;  // HEA
    Calculate(m);
    EXPECT_FLOAT_EQ(m.loads.UniformLoad[1], 5);
    EXPECT_NE(m.analysis.MyEdMember, 0);
}

// A T that is none ends the calculation with its cause.
TEST(TeeSection, ImpossibleDimensionsEndWithACause) {
    Model m = Project(3, 300);
    m.dims.TeeH = 10;  // not above tf
    CControl::Calculate(m);
    EXPECT_TRUE(m.display->velkona.ErrorVisible);
    EXPECT_NE(m.display->velkona.ErrorText.find("h must be greater than tf"), std::string::npos);
}

}  // namespace
}  // namespace velkona
