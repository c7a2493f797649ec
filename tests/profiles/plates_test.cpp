// Plates with one stiffener through the whole recalculation: section model, classes and
// effective moduli per compression side, resistances, the bending and shear lines and the
// stiffener's lateral-torsional buckling line. fy = 235 (epsilon = 1), gammaM0 = gammaM1 =
// 1.0, eta = 1.2 unless stated.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"
#include "profiles/plated/plates.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

Model Project(int16_t type) {
    Model m = testing::ShippedProject();
    m.material.SteelGrade = 0;  // S235
    m.profile.ProfileType = type;
    m.member.SupportCase = 0;
    m.member.LtbCheckOn = 0;
    m.member.LateralRestraintCount = 0;
    m.member.LtbLengthFactor = 1;
    m.loads.LoadInputMode = 1;
    return m;
}

// One uniform load in the z plane, combined without factors: the analysis gives it as the
// design load.
void Uniform(Model& m, float length, float q) {
    m.member.MemberLength = length;
    testing::BasicLoadsOnly(m);
    testing::OneUniformLoad(m, q);
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    ASSERT_FLOAT_EQ(m.material.Fy, 235.0f);
}

double MyRdKnm(const Model& m, bool top) { return top ? m.design.MyRdBot : m.design.MyRdTop; }

// Plate 600x10 with flat bar 200x10. By hand (depths below the plate's upper face):
// A = 6000 + 2000 = 8000; e = (6000*5 + 2000*110)/8000 = 31.25;
// Iy = 600*10^3/12 + 6000*26.25^2 + 10*200^3/12 + 2000*78.75^2 = 2.3254e7;
// plastic axis in the plate at 4000/600 = 6.667: Wpl = 600*(6.667^2+3.333^2)/2 + 2000*103.33 = 2.233e5.
// Side T: plate outstand c/t = 29.5 > 14 -> class 4; lambda_p = 29.5/(28.4*sqrt(0.43)) = 1.584,
// rho = (1.584-0.188)/1.584^2 = 0.556.
// Side B: psi = -(31.25-10)/178.75 = -0.119, k_sigma = 0.57+0.025+0.001 = 0.596; c/t = 20 >
// 21 sqrt(0.596) = 16.2 -> class 4; lambda_p = 20/(28.4*0.772) = 0.912, rho = 0.870, so
// (1-0.870)*178.75 = 23.2 mm of the free end is lost.
// Shear: hw/tw = 20 < 60, Vpl,z,Rd = 2000*235/sqrt(3) = 271.4 kN (no eta for the flat bar).
TEST(PlateMembers, FlatBarDefaults) {
    Model m = Project(51);
    Uniform(m, 3, 8);
    Calculate(m);
    const auto& p = m.props;
    const auto& d = m.design;
    EXPECT_FLOAT_EQ(p.Area, 8000);
    EXPECT_NEAR(p.EzElastic, 31.25, 1e-4);
    EXPECT_NEAR(p.Iy, 2.3254167e7, 30);
    EXPECT_NEAR(p.EzPlastic, 6.6667, 1e-3);
    EXPECT_NEAR(p.Wply, 2.23333e5, 1);
    EXPECT_NEAR(p.MassPerMetre, 62.8, 1e-4);
    EXPECT_NEAR(p.SurfacePerMetre, 1.6, 1e-6);
    EXPECT_EQ(m.display->velkona.obeam, "Plate + Fb200x10");
    EXPECT_FLOAT_EQ(m.geom.SecTf, 10);

    EXPECT_EQ(d.ClassMyTop, 4);
    EXPECT_EQ(d.ClassMyBot, 4);
    EXPECT_NEAR(MyRdKnm(m, true), 29.1, 0.05);
    EXPECT_NEAR(MyRdKnm(m, false), 21.2, 0.05);
    EXPECT_NEAR(d.VplzRd, 2000 * 235 / std::sqrt(3.0) / 1000, 0.01);

    // Pinned 3 m, q 8: My = 8*9/8 = 9.0 kNm at mid-span, Vz = 12 kN at the ends.
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "9.0/29.1 = ", "0.31", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "12.0/271.4 = ", "0.04", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_EQ(c.BucklingLtText[1], "");
    EXPECT_EQ(m.design.ChiLTmod, 1);

    const auto& o = m.display->P51;
    EXPECT_EQ(o.Istb1, "600");
    EXPECT_EQ(o.Isttf1, "10.0");
    EXPECT_EQ(o.Osta, "8000 mm2");
    EXPECT_EQ(o.Ostg, "62.8 kg/m");
    EXPECT_EQ(o.Ostf, "1.600 m2/m");
    EXPECT_EQ(o.Osectionclass2, "4");
    EXPECT_EQ(o.Omycrd2, "29.1 kNm");
    EXPECT_EQ(o.Omycrd1, "21.2 kNm");
    EXPECT_EQ(o.Ovrzd, "271.4 kN");

    // Cantilever 1.5 m: My = -8*1.5^2/2 = -9.0 kNm at the support compresses the flat bar's end.
    m.member.SupportCase = 4;
    Uniform(m, 1.5f, 8);
    Calculate(m);
    // The line reads as its arithmetic: the moment's magnitude over the resistance.
    EXPECT_EQ(c.SectionText1[2], "9.0/21.2 = ");
    EXPECT_EQ(c.SectionText1[3], "0.42");
}

// Shear takes the flat bar's strength down to (1 - rho) fy; the neutral axis lies in the plate,
// at the bar's end, so the bar loses far more than the mid-web tw hw^2/4. Plate 200x12 on a
// flat bar 150x15, S235, rho 0.25. Plastic: areas 2250 + 2400, axis 75/200 = 0.375 into the
// plate, Wpl = 2250*75.375 + 200*(0.375^2 + 11.625^2)/2 = 183122, 43.03 kNm; the bar 11.25
// thick (1687.5): axis 356.25/200 = 1.781 into the plate, W = 1687.5*76.781 +
// 200*(1.781^2 + 10.219^2)/2 = 140328: 32.98 kNm (mid-web form 43.03 - 0.25*15*150^2/4*235e-6
// = 38.08). Elastic: zc = (2250*75 + 2400*156)/4650 = 116.806 above the bar's end,
// Iy = 4218750 + 2250*41.806^2 + 28800 + 2400*39.194^2 = 1.18668E+7, Wel = Iy/116.806 =
// 101593, 23.87 kNm; the bar 11.25 thick: zc = 122.560, Iy = 3164063 + 1687.5*47.560^2 + 28800
// + 2400*33.440^2 = 9.69367E+6, Wel = 79093: 18.59 kNm (mid-web form 20.57).
TEST(PlateMembers, ShearTakesTheFlatBarAboutAnAxisInThePlate) {
    Model m = Project(51);
    m.dims.PlateFbB1 = 200, m.dims.PlateFbTf1 = 12, m.dims.PlateFbH = 150, m.dims.PlateFbTw = 15;
    Uniform(m, 3, 8);
    Calculate(m);
    auto& d = m.design;
    ASSERT_NEAR(d.MplyRd, 43.03, 0.01);
    ASSERT_NEAR(d.MelyRd, 23.87, 0.01);
    for (const auto& [elastic, mv] : {std::pair{false, 32.98}, std::pair{true, 18.59}}) {
        m.comb.ElasticCheck = elastic;
        d.VzEd = d.VplzRd * (1 + std::sqrt(0.25)) / 2;  // rho = (2 V/Vpl - 1)^2 = 0.25
        EXPECT_NEAR(p51bas::ShearReducedMomentY(m, 1, 100), mv, 0.005 * mv) << elastic;
    }
}

// The ineffective end of the flat bar on side B: d = 178.75, rho = 0.870 by hand above, so
// 23.2 mm lost; the effective modulus to the lower end follows from the section without it.
TEST(PlateMembers, FlatBarSideBEffectiveSection) {
    Model m = Project(51);
    Uniform(m, 3, 8);
    Calculate(m);
    // Heights above the lower end: A_eff = 8000 - 10 L, z' = (178.75*8000 - 10 L^2/2)/A_eff,
    // I about the lower end = Iy + A*178.75^2 - 10 L^3/12 - 10 L (L/2)^2, I_eff = I - A_eff z'^2;
    // the modulus to the lower end is the smaller one and gives My,Rd of side B.
    const double I = 2.3254167e7 + 8000 * 178.75 * 178.75;
    const double L = (1 - 0.8703) * 178.75;
    const double a = 8000 - 10 * L;
    const double z = (178.75 * 8000 - 10 * L * L / 2) / a;
    const double ieff = I - 10 * L * L * L / 12 - 10 * L * (L / 2) * (L / 2) - a * z * z;
    EXPECT_NEAR(m.design.WeffyBotBot, ieff / z, 0.002 * ieff / z);
    EXPECT_NEAR(m.design.MyRdTop, ieff / z * 235 / 1e6, 0.2);
}

// Plate 600x10, flat bar 170x10: A = 7700, e = (30000 + 1700*95)/7700 = 24.87;
// psi = -(24.87-10)/(180-24.87) = -0.096, k_sigma = 0.57+0.0201+0.0006 = 0.5908;
// c/t = 17 > 21 sqrt(0.5908) = 16.14 -> class 4 (the outstand limit of Table 5.2), My,Rd 21.0.
TEST(PlateMembers, FlatBarFreeEndTakesTheOutstandLimit) {
    Model m = Project(51);
    m.dims.PlateFbH = 170;
    Uniform(m, 3, 8);
    Calculate(m);
    EXPECT_EQ(m.design.ClassMyBot, 4);
    EXPECT_NEAR(m.design.MyRdTop, 21.0, 0.05);
}

// The flat bar under a compressed plate (side T) is an outstand too: fixed along the plate,
// free at its lower end, here in tension (EN 1993-1-1 Table 5.2, outstand flanges, "tip in
// tension": 9 eps/(alpha sqrt(alpha)), 10 eps/(alpha sqrt(alpha)), 21 eps sqrt(k_sigma) with
// k_sigma of EN 1993-1-5 Table 4.2; the internal-part limits of a web, 36 eps/alpha, assume a
// second supported edge the bar does not have).
// Plate 40x10, flat bar 300x5, S235: A = 400 + 1500 = 1900; e = (400*5 + 1500*160)/1900 =
// 127.37 below the plate's upper face; Iy = 40*10^3/12 + 400*122.37^2 + 5*300^3/12 + 1500*
// 32.63^2 = 1.8840e7. Plastic axis 110 into the bar (950 - 400 = 550 = 5*110): alpha =
// 110/300 = 0.367; psi = -(310 - 127.37)/(127.37 - 10) = -1.556, k_sigma = 23.8 (its value at
// psi = -1, the least for psi <= -1). c/t = 60 > 10/(0.367 sqrt(0.367)) = 45.0 and <= 21
// sqrt(23.8) = 102.4: class 3 (the web limit 36/0.367 = 98.2 would make it class 1). The
// plate's outstand 17.5/10: class 1. So side T takes Wel,min = Iy/182.63 = 103159 mm3:
// My,Rd = 24.24 kNm, not Wpl fy = 166500*235 = 39.13 kNm.
TEST(PlateMembers, FlatBarUnderACompressedPlateIsAnOutstand) {
    Model m = Project(51);
    m.dims.PlateFbB1 = 40, m.dims.PlateFbTf1 = 10, m.dims.PlateFbH = 300, m.dims.PlateFbTw = 5;
    Uniform(m, 3, 1);
    Calculate(m);
    EXPECT_NEAR(m.props.EzElastic, 127.37, 0.005);
    EXPECT_NEAR(m.props.EzPlastic, 120, 1e-3);
    EXPECT_EQ(m.design.ClassMyTop, 3);
    EXPECT_NEAR(MyRdKnm(m, true), 24.24, 0.01);
}

// A thinner bar, 300x2.5 (c/t = 120 > 102.4): class 4 on side T, its compressed depth reduced
// as an outstand (EN 1993-1-5 Table 4.2, b_eff = rho b_c next to the plate).
// A = 400 + 750 = 1150, e = (2000 + 750*160)/1150 = 106.09, Iy = 1.18957e7, b_c = 96.09,
// psi = -2.12 (k_sigma 23.8), lambda_p = 120/(28.4 sqrt(23.8)) = 0.8661, rho = (0.8661 -
// 0.188)/0.8661^2 = 0.9040: 9.227 mm lost from 10 + 0.904*96.09 = 96.86 down to the axis
// (centre 101.47). Effective: A = 1126.93, axis 106.181 below the top, I = 1.18951e7;
// Weff,min = I/(310 - 106.181) = 58361 mm3 (the free end in tension governs), My,Rd = 13.71.
TEST(PlateMembers, SlenderFlatBarUnderACompressedPlateLosesItsCompressedDepth) {
    Model m = Project(51);
    m.dims.PlateFbB1 = 40, m.dims.PlateFbTf1 = 10, m.dims.PlateFbH = 300, m.dims.PlateFbTw = 2.5f;
    Uniform(m, 3, 1);
    Calculate(m);
    EXPECT_EQ(m.design.ClassMyTop, 4);
    EXPECT_NEAR(m.design.WeffyMinTop, 58361, 3);
    EXPECT_NEAR(MyRdKnm(m, true), 13.715, 0.002);
}

// Lateral-torsional buckling of the plate with a flat bar: Mcr = sigma_cr W and lambda_LT =
// sqrt(W fy/Mcr) take the same modulus, so lambda_LT = sqrt(fy/sigma_cr); sigma_cr is the
// torsional buckling stress of the flat bar with its free end compressed (hogging),
// G (tw/H)^2 (1 + 2 (hw/L)^2) = 80769*(5/310)^2*1.02 = 21.43 N/mm2, lambda_LT = 3.311, against
// the resistance of the bar's side (B). Under sagging the free end is in tension over the
// whole length: the stiffener does not buckle, and the line says so.
TEST(PlateMembers, FlatBarBucklesOnlyUnderHogging) {
    for (const float q : {1.0f, -1.0f}) {
        SCOPED_TRACE(q);
        Model m = Project(51);
        m.dims.PlateFbB1 = 40, m.dims.PlateFbTf1 = 10, m.dims.PlateFbH = 300, m.dims.PlateFbTw = 5;
        m.member.LtbCheckOn = 1;
        Uniform(m, 3, q);
        Calculate(m);
        if (q > 0) {
            EXPECT_EQ(m.checks.BucklingLtText[1].rfind("No lateral-torsional buckling", 0), 0u);
            EXPECT_EQ(m.checks.MemberIRMax, 0);
            continue;
        }
        EXPECT_NEAR(m.design.LambdaLT, 3.311, 0.001);
        EXPECT_NEAR(m.design.MyRdLT, m.design.MyRkM1Top, 1e-9);
    }
}

// Every stiffened plate reads only the moments that compress its stiffener's free edge, the
// hogging ones, whichever sign is larger; a member that never hogs shows why it has no check
// and its member utilisation is 0. By hand, q = 10 kN/m over L = 4 m: pinned qL^2/8 = 20 kNm
// (hogging with the load upward); fixed at both ends qL^2/12 = 13.333 kNm at the ends,
// qL^2/24 = 6.667 kNm at mid-span (hogging there with the load upward, below the ends' 13.333
// sagging); cantilever qL^2/2 = 80 kNm (hogging with the load downward). The moment is read
// against the resistance of the stiffener's side and chi_LT: |M| / (chi_LT My,Rk,top).
TEST(PlateMembers, EveryStiffenerReadsOnlyItsHoggingMoment) {
    struct Case {
        const char* what;
        int16_t support, restraints;
        float q;        // kN/m, downward positive
        double hogging;  // kNm, the largest hogging moment by hand (0: none)
    };
    const Case cases[] = {
        {"pinned, down", 0, 0, 10, 0},
        {"pinned, down, a restraint", 0, 1, 10, 0},
        {"pinned, up", 0, 0, -10, 20},
        {"pinned, up, a restraint", 0, 1, -10, 20},
        {"fixed, down", 2, 0, 10, 13.3333},
        {"fixed, up", 2, 0, -10, 6.6667},
        {"cantilever, down", 4, 0, 10, 80},
        {"cantilever, up", 4, 0, -10, 0},
    };
    for (const int16_t type : {51, 52, 53, 54, 56}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " " + c.what);
            Model m = Project(type);
            m.member.LtbCheckOn = 1;
            m.member.SupportCase = c.support;
            m.member.LateralRestraintCount = c.restraints;
            Uniform(m, 4, c.q);
            Calculate(m);
            const auto& t = m.checks.BucklingLtText;
            if (c.hogging == 0) {
                EXPECT_EQ(t[1], "No lateral-torsional buckling: no hogging moment compresses the stiffener's free edge");
                EXPECT_TRUE(t[2].empty() && t[3].empty()) << t[2] << t[3];
                EXPECT_EQ(m.checks.BucklingLtColor, kColorWithinLimit);
                EXPECT_EQ(m.checks.MemberIRMax, 0);
                EXPECT_GT(m.checks.SectionIRMax, 0);
                continue;
            }
            const auto& d = m.design;
            EXPECT_NEAR(m.analysis.MyEdGov, -c.hogging, 1e-4 * c.hogging);
            EXPECT_NEAR(d.MyRdLT, d.MyRkM1Top, 1e-9);
            EXPECT_NEAR(m.checks.MemberIRMax, c.hogging / (d.ChiLTmod * d.MyRkM1Top), 1e-4 * m.checks.MemberIRMax);
            EXPECT_NE(t[4].find("; hogging moment"), std::string::npos) << t[4];
        }
    }
}

// A stiffened plate whose moment at mid-span hogs is checked whatever its box holds, the box
// left unticked (which stores k = 0.001): the check takes k of the user's length option and
// reads the largest hogging moment; the user's settings stay as entered. By hand, q = 10 kN/m
// over L = 4 m: cantilever downward, My(L/2) = -qL^2/8 = -20, the root -qL^2/2 = -80 kNm,
// option k = 2.0 (8 m); propped (fixed at x = 0, pinned at L) upward, My(L/2) = -qL^2/16 =
// -10, the largest hogging 9qL^2/128 = 11.25 kNm at 3L/8 from the pin; fixed at both ends
// upward, My(L/2) = -qL^2/24 = -6.667 kNm, the largest (the ends sag); these two with option
// k = 1.0 (4 m). Fixed at both ends downward the mid-span sags: the check stays off. For the
// flat bar (200 x 10 under the 600 x 10 plate) lambda_LT = sqrt(fy/sigma,cr), sigma,cr =
// G (tw/H)^2 (1 + 2 (hw/Lcr)^2) = 80769.2*(10/210)^2*1.00125 = 183.38 N/mm2 over 8 m
// (lambda_LT 1.1320), 184.06 over 4 m (1.1299).
TEST(PlateMembers, AMidSpanThatHogsIsCheckedWhateverTheBoxHolds) {
    struct Case {
        const char* what;
        int16_t support, option;
        float q;           // kN/m, downward positive
        double mid, hogging;  // kNm by hand: My at mid-span, the largest hogging moment
        float lengthM;     // m, k L
        double flatBarLambda;
    };
    const Case cases[] = {
        {"cantilever, down", 4, 1, 10, -20, 80, 8, 1.1320},
        {"propped, up", 1, 2, -10, -10, 11.25, 4, 1.1299},
        {"fixed, up", 2, 2, -10, -6.6667, 6.6667, 4, 1.1299},
        {"fixed, down", 2, 2, 10, 6.6667, 0, 0, 0},
    };
    for (const int16_t type : {51, 52, 53, 54, 56}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " " + c.what);
            Model m = Project(type);
            m.member.LtbCheckOn = 0;
            m.member.LtbLengthFactor = 0.001f;
            m.member.LtbLengthOption = c.option;
            m.member.SupportCase = c.support;
            Uniform(m, 4, c.q);
            Calculate(m);
            EXPECT_NEAR(m.analysis.MyMid, c.mid, 1e-3);
            EXPECT_EQ(m.member.LtbCheckOn, 0);
            EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 0.001f);
            const auto& d = m.design;
            const auto& t = m.checks.BucklingLtText;
            if (c.hogging == 0) {
                EXPECT_EQ(d.LtbCheckOnUsed, 0);
                EXPECT_TRUE(t[1].empty()) << t[1];
                EXPECT_EQ(m.checks.MemberIRMax, 0);
                continue;
            }
            EXPECT_EQ(d.LtbCheckOnUsed, 1);
            EXPECT_EQ(t[1], "IR = My,Ed/(xLT*My,Rd) = ");
            EXPECT_NEAR(m.analysis.MyEdGov, -c.hogging, 1e-4 * c.hogging);
            EXPECT_NEAR(d.LtbLength, c.lengthM, 1e-6);
            EXPECT_NEAR(m.checks.MemberIRMax, c.hogging / (d.ChiLTmod * d.MyRkM1Top), 1e-4 * m.checks.MemberIRMax);
            if (type == 51) EXPECT_NEAR(d.LambdaLT, c.flatBarLambda, 1e-4);
        }
    }
}

// Plate 600x10 with a welded angle 300x100x11.5x16 (web 284 between plate and flange):
// A = 6000 + 3266 + 1600 = 10866; heights above the flange's lower face:
// S = 6000*305 + 3266*158 + 1600*8 = 2,358,828 -> 217.08 above, so e = 310 - 217.08 = 92.92
// below the plate's upper face; Iy = 1.498e8.
// Plastic axis in the plate: 5433/600 = 9.055; Wpl = 600*(9.055^2+0.945^2)/2 + 11.5*300*(150+0.945)
// + 88.5*16*(300+10-9.055-8) = 9.604e5.
// Side T: plate c/t = 294.25/10 = 29.4 -> class 4, rho 0.558, Weff,min 6.509e5 -> 153.0 kNm.
// Side B: flange c/t 88.5/16 = 5.5, web below the axis mostly in tension -> class 1,
// Wpl fy = 225.7 kNm.
// Shear: 284/11.5 = 24.7 < 60: Vpl,z,Rd = 1.2*284*11.5*235/sqrt(3) = 531.7 kN.
TEST(PlateMembers, WeldedAngleDefaults) {
    Model m = Project(53);
    Uniform(m, 6, 30);
    Calculate(m);
    const auto& p = m.props;
    const auto& d = m.design;
    EXPECT_FLOAT_EQ(p.Area, 10866);
    EXPECT_NEAR(p.EzElastic, 92.92, 0.01);
    EXPECT_NEAR(p.Iy, 1.498e8, 0.001e8);
    EXPECT_NEAR(p.EzPlastic, 9.055, 0.001);
    EXPECT_NEAR(p.Wply, 9.604e5, 0.001e5);
    EXPECT_NEAR(p.SurfacePerMetre, 1.997, 1e-6);
    EXPECT_NEAR(p.Iz, 3.436e6, 0.001e6);
    EXPECT_FLOAT_EQ(m.geom.SecTmax, 16);
    EXPECT_EQ(m.display->velkona.obeam, "Plate + L300x100x11.5x16");
    EXPECT_EQ(d.ClassMyTop, 4);
    EXPECT_NEAR(d.WeffyMinTop, 6.509e5, 0.001e5);
    EXPECT_NEAR(d.MyRdBot, 153.0, 0.05);
    EXPECT_EQ(d.ClassMyBot, 1);
    EXPECT_NEAR(d.MyRdTop, 225.7, 0.05);
    EXPECT_NEAR(d.VplzRd, 531.7, 0.05);
    // Pinned 6 m, q 30: My = 30*36/8 = 135.0, Vz = 90.0.
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "135.0/153.0 = ", "0.88", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "90.0/531.7 = ", "0.17", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_EQ(m.display->P53.Ovrzd, "531.7 kN");
    EXPECT_EQ(m.display->P53.Osectionclass1, "1");
    EXPECT_EQ(m.display->P53.Ostiz, "3.436E+6 mm4 (profile)");
}

// An angle with radii (h 100, b 75, tw = tf = 8, r 10, r2 5) under a plate 600x10: the root
// spandrel (1 - pi/4) 100 = 21.46 mm2 is added at 8 + 2.234 above the lower face, the toe
// spandrel 5.37 mm2 removed at 8 - 1.117: A = 6000 + 736 + 600 + 21.46 - 5.37 = 7352.1;
// S = 6000*105 + 736*54 + 600*4 + 21.46*10.234 - 5.37*6.883 = 672,370 -> 91.45 above, so
// e = 18.55; the plastic axis in the plate at 3676/600 = 6.127; Wpl = 1.139e5 with the
// spandrels at their lever arms; Iz = 8*75^3/12 + 600*33.5^2/(1 + 600/736) = 6.522e5;
// S = (2*175 + 1200 - 16 - 20 + 5 pi - 10 + 2.5 pi)/1000 = 1.528.
TEST(PlateMembers, RolledAngleWithRadii) {
    Model m = Project(52);
    m.tables.TabL3[5] = {0, 100, 75, 8, 8, 10, 5};
    Uniform(m, 3, 5);
    Calculate(m);
    const auto& p = m.props;
    EXPECT_NEAR(p.Area, 7352, 1);
    EXPECT_NEAR(p.EzElastic, 18.55, 0.01);
    EXPECT_NEAR(p.Iy, 7.398e6, 0.001e6);
    EXPECT_NEAR(p.EzPlastic, 6.127, 0.001);
    EXPECT_NEAR(p.Wply, 1.139e5, 0.001e5);
    EXPECT_NEAR(p.Iz, 6.522e5, 0.001e5);
    EXPECT_NEAR(p.SurfacePerMetre, 1.528, 0.0005);
    EXPECT_EQ(m.display->velkona.obeam, "Plate + L 100x75x8x8");
    EXPECT_EQ(m.display->P52.CboIndex, 5);
}

// The rolled angle of row 5 (L 300x100x11.5x16, no radii in the shipped table) on the same
// plate is the welded angle above: the same section, its own designation and surface (the
// plate's edges are not counted: 1.997 - 0.020 = 1.977).
TEST(PlateMembers, RolledAngleRowFiveIsTheWeldedAngle) {
    Model m = Project(52);
    m.profile.PlateLIndex = 5;
    Uniform(m, 6, 30);
    Calculate(m);
    const auto& p = m.props;
    EXPECT_FLOAT_EQ(p.Area, 10866);
    EXPECT_NEAR(p.EzElastic, 92.92, 0.01);
    EXPECT_NEAR(p.Wply, 9.604e5, 0.001e5);
    EXPECT_NEAR(p.SurfacePerMetre, 1.977, 1e-6);
    EXPECT_EQ(m.display->velkona.obeam, "Plate + L 300x100x11.5x16");
    EXPECT_NEAR(m.design.MyRdBot, 153.0, 0.05);
    EXPECT_NEAR(m.design.MyRdTop, 225.7, 0.05);
    EXPECT_EQ(m.checks.SectionText1[2], "135.0/153.0 = ");
    EXPECT_EQ(Families().Get(52).FillList(m)[5], "L 300x100x11.5x16");
}

// Bulb flat HP 200x10 (row 22: h 200, t 10, c 28, r 8, A 25.6 cm2) under a plate 600x10:
// equivalent flange b2 = 28 + 10 - 0.45*8 = 34.4, tf2 = (2560 - 2000)/24.4 = 22.95;
// A = 2560 + 6000 = 8560. Depths: plate 6000 at 5, flat 1770.5 at 10 + 88.52, outstand
// 24.4*22.95 = 560 at 210 - 11.48: e = (30000 + 174,410 + 111,170)/8560 = 42.19 below the top.
// Side B: the compressed flange outstand 24.4/22.95 ~ 1.1 and a web mostly in tension: class
// 1, Wpl fy = 3.306e5*235 = 77.7 kNm. Shear: 177.05/10 < 60, Vpl = 1.2*1770.5*235/sqrt(3) = 288.3.
TEST(PlateMembers, BulbFlatRow22) {
    Model m = Project(54);
    m.profile.PlateBfIndex = 22;
    Uniform(m, 4, 20);
    Calculate(m);
    const auto& p = m.props;
    EXPECT_NEAR(m.geom.SecB2, 34.4, 1e-4);
    EXPECT_NEAR(m.geom.SecTf2, 22.95, 0.005);
    EXPECT_NEAR(p.Area, 8560, 0.01);
    EXPECT_NEAR(p.EzElastic, 42.19, 0.01);
    EXPECT_NEAR(p.Iy, 3.792e7, 0.001e7);
    EXPECT_NEAR(p.Wply, 3.306e5, 0.001e5);
    EXPECT_EQ(m.design.ClassMyTop, 4);
    EXPECT_NEAR(m.design.MyRdBot, 50.7, 0.05);
    EXPECT_EQ(m.design.ClassMyBot, 1);
    EXPECT_NEAR(m.design.MyRdTop, 77.7, 0.05);
    EXPECT_NEAR(m.design.VplzRd, 288.3, 0.05);
    EXPECT_EQ(m.display->velkona.obeam, "Plate + BF 200x10");
    EXPECT_EQ(m.checks.SectionText1[2], "40.0/50.7 = ");
    EXPECT_EQ(m.checks.SectionText1[3], "0.79");
    EXPECT_EQ(Families().Get(54).FillList(m)[22], "BF 200x10");
    // A plate thicker than 40 mm takes the yield strength for t > 40 mm.
    m.dims.PlateBfT1 = 45;
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_FLOAT_EQ(m.material.Fy, 215);
}

// Plate 300x20 with T 580 (web 560x12, flange 300x20): A = 6000 + 6720 + 6000 = 18720;
// symmetric plate and flange about mid-depth: e = 300, Iy = 2*6000*290^2 + 12*560^3/12 +
// 2*300*20^3/12 = 1.185216e9; Wpl = 2*(6000*290 + 12*280^2/2) = 4420800;
// It = 2*300*20^3/3 + 560*12^3/3 = 1922560; Iz = 20*300^3/12 = 4.5e7.
// Classes: outstands 144/20 = 7.2 < 9, web 560/12 = 46.7 with alpha 0.5: 36/0.5 = 72 -> class 1.
// My,Rd = 4420800*235 = 1038.9 kNm; Vpl,z,Rd = 1.2*560*12*235/sqrt(3) = 1094.1 kN.
TEST(PlateMembers, TGirderDefaults) {
    Model m = Project(56);
    Uniform(m, 6, 100);
    Calculate(m);
    const auto& p = m.props;
    const auto& d = m.design;
    EXPECT_FLOAT_EQ(p.Area, 18720);
    EXPECT_NEAR(p.Iy, 1.185216e9, 100);
    EXPECT_NEAR(p.Wply, 4420800, 1);
    EXPECT_FLOAT_EQ(p.It, 1922560);
    EXPECT_FLOAT_EQ(p.Iz, 4.5e7f);
    EXPECT_EQ(d.ClassMyTop, 1);
    EXPECT_EQ(d.ClassMyBot, 1);
    EXPECT_NEAR(d.MyRdBot, 1038.9, 0.05);
    EXPECT_NEAR(d.MyRdTop, 1038.9, 0.05);
    EXPECT_NEAR(d.VplzRd, 1094.1, 0.05);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1[2], "450.0/1038.9 = ");
    EXPECT_EQ(c.SectionText1[3], "0.43");
    EXPECT_EQ(c.SectionText3[2], "300.0/1094.1 = ");
    EXPECT_EQ(c.SectionText3[3], "0.27");
}

// The T-girder with a heavy flange below, under a uniform load of 10 kN/m over 6 m.
Model HeavyFlangeTGirder() {
    Model m = Project(56);
    auto& dm = m.dims;
    dm.PlateTB1 = 200, dm.PlateTTf1 = 10, dm.PlateTH = 300, dm.PlateTB2 = 300, dm.PlateTTw = 8, dm.PlateTTf2 = 30;
    Uniform(m, 6, 10);
    return m;
}

// Heavy flange (b1 200, tf1 10, h 300, b2 300, tw 8, tf2 30): A = 2000 + 2160 + 9000 = 13160;
// half the area, 6580, is reached inside the flange (plate and web above it hold 4160):
// zp = 280 + 10 + (6580-4160)/300... depth: 10 + 270 + 2420/300 = 288.07.
// Wpl = 2000*(288.07-5) + 8*270*(288.07-145) + 300*(8.07^2 + 21.93^2)/2 = 9.571e5.
TEST(PlateMembers, TGirderPlasticAxisInTheFlange) {
    Model m = HeavyFlangeTGirder();
    Calculate(m);
    EXPECT_NEAR(m.props.EzPlastic, 288.07, 0.01);
    EXPECT_NEAR(m.props.Wply, 9.571e5, 0.001e5);
}

// Shear takes the T-girder's web down to (1 - rho) fy; the plate and the stiffener's flange keep
// fy. The heavy flange above (plate 200x10, web 270x8, flange 300x30, S235): Wpl = 957079 by
// the strips, 224.91 kNm (no fillets). rho = 0.25, the web 6 thick (1620): half of 12620 is
// 6310, the plate and web above hold 3620, so the axis lies 2690/300 = 8.967 into the flange,
// 288.967 below the top: W = 2000*283.967 + 1620*143.967 + 300*(8.967^2 + 21.033^2)/2 = 879580,
// 206.70 kNm. rho = 1, no web: the axis 3500/300 = 11.667 into the flange, W = 2000*286.667 +
// 300*(11.667^2 + 18.333^2)/2 = 644167, 151.38 kNm: the flanges alone.
TEST(PlateMembers, ShearTakesTheTGirdersWebNotItsFlange) {
    Model m = HeavyFlangeTGirder();
    Calculate(m);
    auto& d = m.design;
    ASSERT_NEAR(d.MplyRd, 224.91, 0.01);
    for (const auto& [rho, mv] : {std::pair{0.25, 206.70}, std::pair{1.0, 151.38}}) {
        d.VzEd = d.VplzRd * (1 + std::sqrt(rho)) / 2;  // rho = (2 V/Vpl - 1)^2
        EXPECT_NEAR(p51bas::ShearReducedMomentY(m, 1, 100), mv, 0.002 * mv) << rho;
    }
}

// The flanges' moment resistance MfRd = Mel,y,Rd - tw hw^2/6 fy (S235), never below 0. The
// heavy flange: A = 13160, 83.693 above the underside, Iy = 1.68515E+8, Wel,y = Iy/226.307 =
// 7.4463E+5: 174.99 - 8*270^2/6*235e-6 = 152.15 kNm. A plate narrower than the web and thick
// (plate 2 x 40 on a web 20 x 340 on a flange 20 x 10): A = 7080, 177.203 above the underside,
// Iy = 7.44766E+7, Wel,y = Iy/212.797 = 3.4999E+5 (82.25 kNm) against the web's 20*340^2/6 =
// 3.8533E+5: 0, not -8.31 kNm.
TEST(PlateMembers, FlangesMomentResistanceNeverBelowZero) {
    struct Case {
        double b1, tf1, h, b2, tw;
        float tf2;
        double mel, mf;
    };
    const Case cases[] = {{200, 10, 300, 300, 8, 30, 174.99, 152.15}, {2, 40, 350, 20, 20, 10, 82.25, 0}};
    for (const Case& k : cases) {
        Model m = Project(56);
        auto& dm = m.dims;
        dm.PlateTB1 = k.b1, dm.PlateTTf1 = k.tf1, dm.PlateTH = k.h, dm.PlateTB2 = k.b2, dm.PlateTTw = k.tw,
        dm.PlateTTf2 = k.tf2;
        Uniform(m, 6, 10);
        Calculate(m);
        EXPECT_NEAR(m.design.MelyRd, k.mel, 0.01) << k.b1;
        EXPECT_NEAR(m.design.MfRd, k.mf, 0.01) << k.b1;
    }
}

// The member carries My and Vz only: an end moment Mz is dropped on the working copy, said
// in the red line, and kept in the user's model.
TEST(PlateMembers, EndMomentMzIsReportedNotSilentlyDropped) {
    Model m = Project(51);
    m.member.MemberLength = 3;
    m.loads.LoadInputMode = 0;
    m.loads.EndMy[1] = 5;
    m.loads.EndMz[1] = 5;
    m.loads.EndForceN = 0;
    Calculate(m);
    EXPECT_EQ(m.analysis.IgnoredLoadText[1], "End forces Mz and Vy: ");
    EXPECT_EQ(m.analysis.IgnoredLoadColor, 4);
    EXPECT_EQ(m.loads.EndMz[1], 5);
}

// With the lateral-torsional buckling check on and a hogging moment, its line takes part in the governing
// utilisation of the member.
TEST(PlateMembers, LtbLineSetsTheMemberUtilisation) {
    Model m = Project(53);
    m.member.LtbCheckOn = 1;
    Uniform(m, 6, -30);  // upward: hogging, the stiffener's free edge compressed
    Calculate(m);
    const auto& c = m.checks;
    ASSERT_NE(c.BucklingLtText[1], "");
    EXPECT_EQ(c.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");
    EXPECT_GT(c.MemberIRMax, 0);
    EXPECT_EQ(c.BucklingLtText[3], vb::Format(c.MemberIRMax, "0.00"));
}

// Dimensions that leave no section end the calculation with a cause.
TEST(PlateMembers, BadDimensionsEndWithACause) {
    struct Case {
        int16_t type;
        void (*set)(Model&);
        const char* text;
    };
    const Case cases[] = {
        {51, [](Model& m) { m.dims.PlateFbTw = 0; }, " Calculation Error. Flat bar thickness tw must be greater than 0. "},
        {53, [](Model& m) { m.dims.PlateLwTf2 = 300; }, " Calculation Error. Stiffener flange tf must be thinner than the depth h. "},
        {56, [](Model& m) { m.dims.PlateTB1 = -1; }, " Calculation Error. Plate width b1 must be greater than 0. "},
        {52, [](Model& m) { m.profile.PlateLIndex = 11; }, " Calculation Error. Angle: no row 11 in the table. "},
        {54, [](Model& m) { m.profile.PlateBfIndex = 47; }, " Calculation Error. Bulb flat: no row 47 in the table. "},
        {54, [](Model& m) { m.tables.TabHP[5][3] = 0; }, " Calculation Error. Bulb flat: the bulb stands out no further than the flat. "},
    };
    for (const Case& k : cases) {
        Model m = Project(k.type);
        Uniform(m, 3, 1);
        k.set(m);
        CControl::Calculate(m);
        EXPECT_TRUE(m.display->velkona.ErrorVisible) << k.type;
        EXPECT_EQ(m.display->velkona.ErrorText, k.text);
    }
}

}  // namespace
}  // namespace velkona
