// The single-symmetric welded I (code 22) through the whole recalculation: resistances for
// each flange in compression, the section check with the signed moment, shear buckling with
// the weaker flange's contribution, and the member check with torsional-flexural buckling.
// Expected values are hand calculations from the plate dimensions, stated with each test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "profiles/welded/welded_i.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

// The new project's single-symmetric I (h 600, b1 200 top, b2 400 bottom, tw 12, tf 20/20)
// in S235, pinned, 6 m, partial factors 1, eta 1.2, no lateral-torsional buckling, no load.
Model Project() {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kWeldedISingleSym;
    m.material.SteelGrade = testing::GradeNamed(m, "S235");
    testing::MakeHandMember(m, 6);
    m.comb.Eta = 1.2f;
    m.comb.IRLimit = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LateralRestraintCount = 0;
    m.member.LtbCheckOn = 0;
    m.member.WebStiffeners = 0;
    testing::EndForcesWithoutShear(m, 0, 0);
    m.loads.SelfWeightOn = 0;
    m.comb.LoadCombination = 5;  // basic loads: the loads are the design forces
    return m;
}

constexpr auto Calc = testing::CalculateOrFail;

// Defaults in S235 (eps 1): ez 238.03; plastic axis 20 + (18720/2 - 8000)/12 = 133.33,
// Wpl,y 4.0875E+6: Mpl,y,Rd = 960.6 kNm with either flange in compression (both class 2:
// sagging web alpha 0.80 within 456/(13 alpha - 1) = 48.4, hogging bottom flange 9.46 in
// (9, 10]); compression class 4 (d/tw 45.87 > 42), Aeff 18066, Nc,Rd = 18066*235 = 4245.5 kN,
// Npl,Rd = 18720*235 = 4399.2 kN. hw/tw = 46.7 < 72/1.2: Avz = 1.2*560*12 = 8064,
// Vpl,z,Rd = 8064*235/sqrt3 = 1094.1 kN; Vc,y,Rd = (12000/1.5)*235/sqrt3 = 1085.4 kN.
TEST(SingleSymmetricWeldedIDesign, DefaultsResistancesAndDialogRecord) {
    Model m = Project();
    Calc(m);
    const auto& d = m.design;
    EXPECT_EQ(d.ClassN, 4);
    EXPECT_EQ(d.ClassMyTop, 2);
    EXPECT_EQ(d.ClassMyBot, 2);
    EXPECT_EQ(d.ClassMz, 2);
    EXPECT_NEAR(m.props.Aeff, 18066, 1);
    EXPECT_NEAR(d.MyRdBot, 960.6, 0.05);
    EXPECT_NEAR(d.MyRdTop, 960.6, 0.05);
    EXPECT_NEAR(d.NcRd, 4245.5, 0.1);
    EXPECT_NEAR(d.VplzRd, 1094.1, 0.05);
    const MonoIDialogDisplay& p = m.display->P22;
    EXPECT_EQ(p.Osectionclass1, "2");
    EXPECT_EQ(p.Osectionclass2, "2");
    EXPECT_EQ(p.Ostezel, "238.0 mm (elastic)");
    EXPECT_EQ(p.Ostezpl, "133.3 mm (plastic)");
    EXPECT_EQ(p.Osta, "18720 mm2");
    EXPECT_EQ(p.Ostaeff, "18066 mm2");
    EXPECT_EQ(p.Ontd, "4399.2 kN");
    EXPECT_EQ(p.Oncd, "4245.5 kN");
    EXPECT_EQ(p.Omycrd1, "960.6 kNm");
    EXPECT_EQ(p.Omycrd2, "960.6 kNm");
    EXPECT_EQ(p.Ovrzd, "1094.1 kN");
    EXPECT_EQ(p.Ovryd, "1085.4 kN");
    EXPECT_EQ(p.Isth, "600");
    EXPECT_EQ(p.Isttf2, "20.0");
}

// The flanges' moment resistance MfRd = Mel,y,Rd - tw hw^2/6 fy, never below 0 (fy 355
// typed). Defaults: Wel,y = Iy/(600 - 238.034) = 1.11334E+9/361.966 = 3.07580E+6: 1091.91 -
// 12*560^2/6*355e-6 = 869.25 kNm. A top flange narrower than the web and thick (h 400, top
// 2 x 50, web 20 x 340, bottom 20 x 10): A = 7100, ez = 177.817, Iy = 7.54228E+7, Wel,yt =
// Iy/222.183 = 3.3946E+5 (120.51 kNm) against the web's 20*340^2/6 = 3.8533E+5: 0, not
// -16.28 kNm.
TEST(SingleSymmetricWeldedIDesign, FlangesMomentResistanceNeverBelowZero) {
    struct Case {
        float h, b1, b2, tw, tf1, tf2;
        double mel, mf;
    };
    const Case cases[] = {{600, 200, 400, 12, 20, 20, 1091.91, 869.25}, {400, 2, 20, 20, 50, 10, 120.51, 0}};
    for (const Case& k : cases) {
        Model m = Project();
        m.material.SteelGrade = m.material.MaterialCount;  // a yield strength typed by the user
        m.material.Fy = 355;
        auto& d = m.dims;
        d.MonoIH = k.h, d.MonoIB1 = k.b1, d.MonoIB2 = k.b2, d.MonoITw = k.tw, d.MonoITf1 = k.tf1, d.MonoITf2 = k.tf2;
        Calc(m);
        EXPECT_NEAR(m.design.MelyRd, k.mel, 0.01) << k.b1;
        EXPECT_NEAR(m.design.MfRd, k.mf, 0.01) << k.b1;
    }
}

// Simply supported, 6 m, q 50 kN/m: M = 50*36/8 = 225 kNm at mid-span, V = 150 kN at the
// supports, against 960.6 kNm and 1094.1 kN.
TEST(SingleSymmetricWeldedIDesign, BeamUnderUniformLoad) {
    Model m = Project();
    auto& l = m.loads;
    l.LoadInputMode = 1;
    l.AxialLoad = {};
    l.UniformLoad = {};
    l.PointLoad = {};
    l.PartialLoadQ1 = {};
    l.PartialLoadQ2 = {};
    l.UniformLoad[1] = 50;
    l.UniformLoadDir[1] = 1;
    l.UniformLoadChecked[1] = true;
    Calc(m);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "225.0/960.6 = ", "0.23", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "150.0/1094.1 = ", "0.14", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_EQ(c.SectionText2[1], "");
}

// Top flange 300x12 (c1/tf1 = 139.2/12 = 11.6: class 3 in compression), bottom 400x20, web 12:
// A = 18416, ez = 232.97, Iy = 1.08491E+9; Wel,y = Iy/(600 - 232.97) = 2.9559E+6,
// Mel,y,Rd = 694.6 kNm; plastic axis 20 + 1208/12 = 120.7, Wpl,y = 3.9605E+6, 930.7 kNm.
// Sagging compresses the class 3 top flange: elastic 694.6; hogging the class 2 bottom
// flange (web alpha = 95.9/558.4 = 0.17: class 1): plastic 930.7. The same 500 kNm both ways;
// the lateral-torsional buckling line divides by the same side's resistance.
TEST(SingleSymmetricWeldedIDesign, SaggingAndHoggingTakeTheirOwnFlange) {
    struct Case {
        float moment;
        int16_t cls;
        const char* values;
        const char* ir;
        const char* ltbResistance;
    };
    for (const Case& k : {Case{500, 3, "500.0/694.6 = ", "0.72", "*694.6) = "},
                          Case{-500, 2, "500.0/930.7 = ", "0.54", "*930.7) = "}}) {
        Model m = Project();
        m.dims.MonoIB1 = 300, m.dims.MonoITf1 = 12;
        m.loads.EndMy[1] = m.loads.EndMy[2] = k.moment;
        m.member.LtbCheckOn = 1;
        Calc(m);
        const std::string& ltb = m.checks.BucklingLtText[2];
        EXPECT_EQ(ltb.substr(ltb.size() - std::string(k.ltbResistance).size()), k.ltbResistance) << ltb;
        EXPECT_EQ(m.design.ClassMyTop, 3);
        EXPECT_EQ(m.design.ClassMyBot, 2);
        EXPECT_EQ(m.design.ClassMy, k.cls) << k.moment;
        EXPECT_EQ(m.checks.SectionText1,
                  (Line{"", "IR = My,Ed/My,Rd = ", k.values, k.ir, " < 1.0 (0.00L; Ch 6.2.5)"}))
            << k.moment;
    }
}

// Moments of both signs, the smaller on the weaker side: the section above (sagging
// compresses the class 3 top flange: elastic 694.6 kNm; hogging the class 2 bottom flange:
// plastic 930.7 kNm), 1 m long, end moments -600 and +500 kNm (a straight diagram through 0).
// Lateral-torsional buckling is negligible over 1 m: Iz = 12*300^3/12 + 20*400^3/12 =
// 1.3367E+8, pi^2 E Iz/L^2 = 2.77E+5 kN; Iw = 584^2*2.7E+7*1.0667E+8/1.3367E+8 = 7.35E+12,
// sqrt(Iw/Iz) = 234 mm, which the Wagner term of the narrow flange in compression (zj =
// -154.8 mm) lowers to sqrt(234^2 + 154.8^2) - 154.8 = 126 mm: Mcr above 3.5E+4 kNm at the larger
// moment, 2.9E+4 kNm read against the smaller; lambda_LT below sqrt(930.7/2.9E+4) = 0.18,
// chi_LT = 1 for either sign.
// Hogging: 600/(1.00*930.7) = 0.64; sagging: 500/(1.00*694.6) = 0.72, which governs.
TEST(SingleSymmetricWeldedIDesign, TheSmallerMomentOnTheWeakerSideGoverns) {
    Model m = Project();
    m.member.MemberLength = 1;
    m.dims.MonoIB1 = 300, m.dims.MonoITf1 = 12;
    m.loads.EndMy[1] = -600;
    m.loads.EndMy[2] = 500;
    m.member.LtbCheckOn = 1;
    Calc(m);
    EXPECT_EQ(m.checks.BucklingLtText, (Line{"", "IR = My,Ed/(xLT*My,Rd) = ", "500.0/(1.00*694.6) = ", "0.72",
                                             " < 1.0 (Ch 6.3.2); sagging governs"}));
    EXPECT_NEAR(m.checks.MemberIRMax, 500 / 694.6, 2e-4);
    EXPECT_NEAR(m.design.ChiLTmod, 1, 1e-12);
    // Turned the other way the hogging moment is the smaller: -500/930.7 = 0.54 against
    // 600/694.6 = 0.86, which is the larger moment's and names its sign as well.
    m.loads.EndMy[1] = 600;
    m.loads.EndMy[2] = -500;
    Calc(m);
    EXPECT_EQ(m.checks.BucklingLtText[2], "600.0/(1.00*694.6) = ");
    EXPECT_EQ(m.checks.BucklingLtText[4], " < 1.0 (Ch 6.3.2); sagging governs");
}

// Web 20 mm: A = 23200, ez = 250.0, class 1 under N + My (d/tw = 544/20 = 27.2). N = 1000 kN
// with a sagging 300 kNm. The plastic axis without N at 20 + 3600/20 = 200:
// Mpl = 235 * 2 * (7600*140 + 4000*340) = 1139.3 kNm. With N the compressed area exceeds the
// tensioned one by 1e6/235 = 4255.3 mm2: tension below 8000 + 20*73.6, axis at 93.6;
// first moment above the axis about the centroid 9727.7*86.8 + 4000*340 = 2.2044E+6,
// MN,y,Rd = 235 * 2 * 2.2044E+6 = 1036.1 kNm. (The rule for doubly symmetric I sections would
// keep 1139.3, as NEd < 0.25 Npl,Rd and < 0.5 hw tw fy = 1316 kN.)
TEST(SingleSymmetricWeldedIDesign, AxialForceReducesTheMomentOfThePlasticSection) {
    Model m = Project();
    m.dims.MonoITw = 20;
    m.loads.EndForceN = 1000;
    m.loads.EndMy[1] = m.loads.EndMy[2] = 300;
    Calc(m);
    EXPECT_EQ(m.checks.SectionText2,
              (Line{"", "IR = My,Ed/MN,y,Rd = ", "300.0/1036.1 = ", "0.29", " < 1.0 (0.00L; Ch 6.2.9)"}));
}

// I 1000x400x8x12 (equal flanges), S355 (eps 0.8136), 4 m, no stiffeners, no moment:
// hw/tw = 976/8 = 122 > 72 eps/1.2: lambda_w = 976/(86.4*8*0.8136) = 1.7356, chi_w = 0.4782,
// Vbw,Rd = 0.47825*976*8*355/sqrt3 = 765.35 kN. The flange counts with at most
// 8 + 30*0.8136*12 = 300.9 mm: c = 4000(0.25 + 1.6*300.9*144/(8*976^2)) = 1036.4 mm,
// Vbf,Rd = 300.9*144*355/1036.4 = 14.84 kN (the whole 400 mm would give 19.5):
// Vc,z,Rd = 780.19 kN, far below the cap 1.2*355*976*8/sqrt3 = 1920 kN. The welded I with
// equal flanges, designed by the I core, gets the same.
TEST(SingleSymmetricWeldedIDesign, FlangeContributionCountsFifteenEpsilonTfEachSide) {
    Model m = Project();
    m.material.SteelGrade = testing::GradeNamed(m, "S355");
    m.member.MemberLength = 4;
    auto& s = m.dims;
    s.MonoIH = 1000, s.MonoIB1 = s.MonoIB2 = 400, s.MonoITw = 8, s.MonoITf1 = s.MonoITf2 = 12;
    Calc(m);
    EXPECT_NEAR(m.design.VczRd, 765.35 + 14.84, 0.02);
    EXPECT_EQ(m.display->P22.Ovrzd, "780.2 kN");

    m.profile.ProfileType = kWeldedI;
    s.WeldIH = 1000, s.WeldIB = 400, s.WeldITw = 8, s.WeldITf = 12;
    Calc(m);
    EXPECT_NEAR(m.design.VczRd, 765.35 + 14.84, 0.02);
}

// Torsional-flexural buckling. I 400x150/300x12x15/15, S235, pinned, 5 m, NEd 800 kN, class 2
// (d/tw = 360.4/12 = 30.0; c2/tf2 = 139.2/15 = 9.28). A = 11190, Npl = 2629.7 kN.
// Iz = 15(150^3 + 300^3)/12 + 372*12^3/12 = 3.8025E+7: Ncr,z = pi^2*210000*Iz/5000^2 = 3152.2 kN.
// Zs = -111.0, i0^2 = Zs^2 + (Iy + Iz)/A; It = (150 + 300)15^3/3 + 370*12^3/3 = 7.194E+5,
// Iw = 5.558E+11: Ncr,T = (pi^2 E Iw/L^2 + G It)/i0^2 = 2534.0 kN; with beta = 1 - Zs^2/i0^2,
// Ncr,TF = 1806.7 kN < Ncr,z: lambda = sqrt(2629.7/1806.7) = 1.2065 on curve c (0.49):
// Phi = 1.4721, chi = 0.431, Nb,Rd = 1132.6 kN (on Ncr,z alone chi_z 0.5988: 0.51).
// About y, curve b: Nb,y,Rd = 2502.0 kN.
TEST(SingleSymmetricWeldedIDesign, TorsionalFlexuralBucklingGovernsTheColumn) {
    Model m = Project();
    m.member.MemberLength = 5;
    auto& s = m.dims;
    s.MonoIH = 400, s.MonoIB1 = 150, s.MonoIB2 = 300, s.MonoITw = 12, s.MonoITf1 = s.MonoITf2 = 15;
    m.loads.EndForceN = 800;
    Calc(m);
    const auto& d = m.design;
    EXPECT_EQ(d.ClassN, 2);
    EXPECT_NEAR(d.NcrZ, 3152.2, 0.1);
    EXPECT_NEAR(d.NcrT, 2534.0, 0.1);
    EXPECT_NEAR(d.NcrTF, 1806.7, 0.1);
    EXPECT_NEAR(d.ChiZ, 0.431, 5e-4);
    const auto& c = m.checks;
    EXPECT_EQ(c.BucklingYText, (Line{"", "IR = NEd/Nb,y,Rd ", "800.0/2502.0", "0.32", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingZText, (Line{"", "IR = NEd/Nb,z,Rd ", "800.0/1132.6", "0.71", " < 1.0 (Ch 6.3.1)"}));
}

// Defaults under NEd 1000 kN alone: class 4 in compression. The web keeps rho = 0.901 of d;
// its lost middle band (1 - 0.901)*550.4*12 = 654 mm2 at 24.8 + 275.2 = 300 mm moves the
// effective centroid to (18720*238.03 - 654*300)/18066 = 235.79: eN = 2.24 mm below, and
// NEd eN = 2.24 kNm sagging. N + My with alpha = 1 and psi 0.98 is class 4: linear, with
// Meff,Rd of the compressed top flange = 3.0757E+6*235 = 722.8 kNm:
// 1000/4245.5 + 2.24/722.8 = 0.2355 + 0.0031 = 0.24. The analysis keeps its own moments.
TEST(SingleSymmetricWeldedIDesign, ClassFourColumnBendsAboutItsEffectiveCentroid) {
    Model m = Project();
    m.loads.EndForceN = 1000;
    Calc(m);
    EXPECT_NEAR(p22bas::CompressionShift(m), 2.24, 0.005);
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "1000.0/4245.5 = ", "0.24", " < 1.0 (Ch 6.2.4)"}));
    EXPECT_EQ(c.SectionText2, (Line{"", "IR = NEd/NRd+My,Ed/My,Rd = ", "1000.0/4245.5+2.2/722.8 = ", "0.24",
                                    " < 1.0 (0.00L; Ch 6.2.1/6.2.9)"}));
    EXPECT_EQ(m.analysis.MyEdSt[0], 0);
    EXPECT_EQ(m.analysis.MyEdMember, 0);
}

// The member bends about the effective centroid with the moments it carries: a diagram that
// never reaches 0 does not get an end of 0 moment. The defaults as above under NEd 1000 kN
// (NEd eN = 2.24 kNm sagging) on a 6 m cantilever with a hogging moment of 3 kNm all along:
// a tip moment in the loads table or the same end moments typed as end forces. The member
// carries -3 + 2.24 = -0.76 kNm, hogging: the wide bottom flange is compressed. The loads
// table's diagram (whose largest moment starts at 0) took the 0 + 2.24 kNm of no section, and
// lateral-torsional buckling had the narrow top flange compressed.
TEST(SingleSymmetricWeldedIDesign, ClassFourMemberBendsWithTheMomentsItCarries) {
    std::vector<std::array<std::string, 5>> lines;
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table);
        Model m = Project();
        m.member.SupportCase = 4;
        m.member.LtbCheckOn = 1;
        auto& l = m.loads;
        testing::EndForcesWithoutShear(m, 1000, -3);
        if (table) {
            testing::BasicLoadsOnly(m);
            testing::OneAxialLoad(m, 1000);
            l.PointLoad[1] = 3;  // turning as the end moments -3 of the end forces
            l.PointLoadX[1] = 6;
            l.PointLoadIsMoment[1] = 1;
            l.PointLoadDir[1] = 1;
            l.PointLoadChecked[1] = true;
        }
        Calc(m);
        ASSERT_NEAR(m.analysis.MyEdSt[0], -3, 1e-6);
        // The line reads the moment's size; the check took the hogging one.
        EXPECT_LT(m.analysis.MyEdGov, 0);
        EXPECT_EQ(m.checks.BucklingLtText[2].rfind("0.8/(", 0), 0u) << m.checks.BucklingLtText[2];
        lines.push_back(m.checks.BucklingLtText);
    }
    EXPECT_EQ(lines[0], lines[1]);
}

// Shear takes the web's strength down to (1 - rho) fy (6.2.8(3)); with a heavy bottom flange
// the neutral axis lies in that flange, far from the web's middle, and the web loses more than
// the mid-web rho tw hw^2/4 of equal flanges. I 600, top 200x15, bottom 500x40, web 545x20,
// S235, gammaM0 1 (class 1 in sagging: c1/tf1 = 6.3, web in tension below the flange).
// Plastic, areas 20000 / 10900 / 3000 = 33900: axis at 16950/500 = 33.9 in the bottom flange,
// Wpl = 16950*16.95 + 3050*3.05 + 10900*278.6 + 3000*558.6 = 5.009145E+6, Mpl = 1177.15 kNm.
// rho 0.25 (web 0.75*10900 = 8175): axis at 15587.5/500 = 31.175,
// W = 15587.5*15.5875 + 4412.5*4.4125 + 8175*281.325 + 3000*561.325 = 4.246247E+6: 997.87 kNm
// (the mid-web form gives 1177.15 - 0.25*20*545^2/4*235e-6 = 1089.90).
// rho 1 (no web): axis at 11500/500 = 23, W = 11500*11.5 + 8500*8.5 + 3000*569.5 = 1.913E+6:
// 449.56 kNm (mid-web form 828.2).
// Elastic, the web's thickness scaled by 1 - rho: rho 0: zc = 164.71, Iy = 1.478430E+9,
// Wel = Iy/435.29 = 3.396443E+6, 798.17 kNm; rho 0.25 (tw 15): A = 31175, zc = 151.794,
// Iy = 1.346261E+9, Wel = Iy/448.206 = 3.003667E+6: 705.86 kNm (mid-web form
// 798.17 - 0.25*20*545^2/6*235e-6 = 740.0).
TEST(SingleSymmetricWeldedIDesign, ShearTakesTheWebAboutAnAxisInTheHeavyFlange) {
    Model m = Project();
    auto& s = m.dims;
    s.MonoIH = 600, s.MonoIB1 = 200, s.MonoITf1 = 15, s.MonoIB2 = 500, s.MonoITf2 = 40, s.MonoITw = 20;
    Calc(m);
    auto& d = m.design;
    ASSERT_NEAR(d.MplyRd, 1177.15, 0.05);
    struct Case {
        double rho;
        bool elastic;
        double mv;
    };
    for (const Case& k : {Case{0.25, false, 997.87}, Case{1, false, 449.56}, Case{0.25, true, 705.86}}) {
        m.comb.ElasticCheck = k.elastic;
        d.VzEd = d.VplzRd * (1 + std::sqrt(k.rho)) / 2;  // rho = (2 V/Vpl - 1)^2
        EXPECT_NEAR(p22bas::ShearReducedMomentY(m, 1, 100), k.mv, 0.005 * k.mv) << k.rho << " " << k.elastic;
    }
}

// Dimensions that describe no section end the calculation with a cause.
TEST(SingleSymmetricWeldedIDesign, DimensionsWithoutASectionEndWithACause) {
    const std::array<std::array<float, 6>, 4> cases{{{0, 200, 400, 12, 20, 20},
                                                     {600, 200, 0, 12, 20, 20},
                                                     {600, 200, 400, 12, -1, 20},
                                                     {40, 200, 400, 12, 20, 20}}};
    for (const auto& k : cases) {
        Model m = Project();
        auto& s = m.dims;
        s.MonoIH = k[0], s.MonoIB1 = k[1], s.MonoIB2 = k[2], s.MonoITw = k[3], s.MonoITf1 = k[4], s.MonoITf2 = k[5];
        const CalcReport r = CControl::Calculate(m);
        EXPECT_TRUE(r.failed) << k[0] << " " << k[2];
        EXPECT_TRUE(m.display->velkona.ErrorVisible);
        EXPECT_GT(m.display->velkona.ErrorText.size(), std::string(" Calculation Error. ").size());
    }
}

}  // namespace
}  // namespace velkona
