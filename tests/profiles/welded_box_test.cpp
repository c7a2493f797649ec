// The welded box with equal flanges (code 23) through the whole recalculation: its
// properties from the typed plates, the closed-section core's classes, resistances and
// checks, the weld option's buckling curve. Expected values are hand calculations from the
// plate dimensions, stated with each test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "common/result_lines.h"
#include "design/ccontrol.h"
#include "graphics/figures/section_figure.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "profiles/welded/welded_box.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

// New project, the box of code 23, S235, gammaM0 = gammaM1 = 1, a simply supported member of
// L m with buckling lengths L about both axes and no loads yet (combined without factors).
Model Project(float L = 8) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kBox;
    m.material.SteelGrade = testing::GradeNamed(m, "S235");
    testing::MakeHandMember(m, L);
    m.comb.IRLimit = 1;
    m.member.BucklingCurveY = 0;
    m.member.BucklingCurveZ = 0;
    m.member.WebStiffeners = 0;
    testing::BasicLoadsOnly(m);
    return m;
}

constexpr auto Calc = testing::CalculateOrFail;

void Box(Model& m, float h, float b, float a, float tw, float tf) {
    m.dims.BoxH = h, m.dims.BoxB = b, m.dims.BoxA = a, m.dims.BoxTw = tw, m.dims.BoxTf = tf;
}

// Defaults h = b = 600, a = 50, tw = 10, tf = 20:
//   aw = max(0.4*10, 4) = 4.0; d = 600 - 2(4 + 20) = 552; c = bi = 600 - 2(50 + 10) = 480;
//   hw = 560, hs = 580, bs = 600 - 100 - 10 = 490.
//   A = 2*600*20 + 2*10*560 = 35200 mm2; mass 7850*35200e-6 = 276.3 kg/m;
//   Iy = 2(600*20^3/12 + 12000*290^2) + 2*10*560^3/12 = 2.3119E+9; Wel,y = Iy/300 = 7.706E+6;
//   Iz = 2*20*600^3/12 + 2(560*10^3/12 + 5600*245^2) = 1.3924E+9 (webs' centres 55 from the edges);
//   It = 2*490^2*580^2/(490/20 + 580/10) + 4*50*20^3/3 = 1.9581E+9 + 5.333E+5 = 1.959E+9;
//   Iw = (490^2*580^2/24)(490*20 + 580*10)((4900 - 11600)/(4900 + 11600))^2 = 8.657E+12;
//   Wpl,y = 560^2*10/2 + 580*20*600 = 8.528E+6; Wpl,z = 600^2*20/2 + 490*560*10 = 6.344E+6;
//   S = (4*20 + 2*600 + 4*50 + 2*560)/1000 = 2.600 m2/m.
TEST(WeldedBox, DefaultsGiveTheHandProperties) {
    Model m = Project();
    Calc(m);
    const auto& g = m.geom;
    const auto& p = m.props;
    EXPECT_FLOAT_EQ(g.SecR, 4.0f);
    EXPECT_FLOAT_EQ(g.SecD, 552);
    EXPECT_FLOAT_EQ(g.SecC, 480);
    EXPECT_FLOAT_EQ(g.SecBInner, 480);
    EXPECT_FLOAT_EQ(g.SecHw, 560);
    EXPECT_FLOAT_EQ(g.SecTmax, 20);
    EXPECT_FLOAT_EQ(g.SecOverhang, 50);
    EXPECT_FLOAT_EQ(p.CentroidY, 300);
    EXPECT_FLOAT_EQ(p.CentroidZ, 300);
    EXPECT_FLOAT_EQ(p.Area, 35200);
    EXPECT_NEAR(p.Iy, 2.3118933e9, 1e3);
    EXPECT_NEAR(p.Iz, 1.3923733e9, 1e3);
    EXPECT_FLOAT_EQ(p.IzDeflection, p.Iz);
    EXPECT_NEAR(p.It, 1.958585e9, 1e3);
    EXPECT_NEAR(p.Iw, 8.6564e12, 0.0002e12);
    EXPECT_NEAR(p.Wely, 7.706311e6, 1);
    EXPECT_NEAR(p.Welz, 4.641244e6, 1);
    EXPECT_FLOAT_EQ(p.Wply, 8.528e6);
    EXPECT_FLOAT_EQ(p.Wplz, 6.344e6);
    EXPECT_EQ(m.display->velkona.obeam, "Box 600x600x10x20");
    // b/tf = 600/20 = 30 reaches the limit: curve b about both axes whatever the weld.
    EXPECT_EQ(m.design.CurveY, "b");
    EXPECT_EQ(m.design.CurveZ, "b");

    const BoxDialogDisplay& d = m.display->P23;
    EXPECT_EQ(d.section.Sth, "600");
    EXPECT_EQ(d.section.Stb, "600");
    EXPECT_EQ(d.Sta, "50");
    EXPECT_EQ(d.section.Sttw, "10.0");
    EXPECT_EQ(d.section.Sttf, "20.0");
    EXPECT_EQ(d.WeldOption, 0);
    EXPECT_EQ(d.section.Osta, "35200 mm2");
    EXPECT_EQ(d.section.Ostix, "1.959E+9 mm4");
    EXPECT_EQ(d.section.Ostiy, "2.312E+9 mm4");
    EXPECT_EQ(d.section.Ostiw, "8.657E+12 mm6");
    EXPECT_EQ(d.section.Ostwply, "8.528E+6 mm3");
    EXPECT_EQ(d.section.Ostwplz, "6.344E+6 mm3");
    EXPECT_EQ(d.section.Ostg, "276.3 kg/m");
    EXPECT_EQ(d.section.Ostf, "2.600 m2/m");

    // The figure: four rectangles, stored upward from the underside.
    const auto& f = m.figure;
    EXPECT_EQ(f.FigKind, 4);
    EXPECT_EQ(f.OutlinePt[1], (std::array<float, 2>{0, 600}));   // top flange
    EXPECT_EQ(f.OutlinePt[2], (std::array<float, 2>{600, 580}));
    EXPECT_EQ(f.OutlinePt[3], (std::array<float, 2>{540, 580}));  // right web
    EXPECT_EQ(f.OutlinePt[4], (std::array<float, 2>{550, 20}));
    EXPECT_EQ(f.OutlinePt[5], (std::array<float, 2>{50, 580}));   // left web
    EXPECT_EQ(f.OutlinePt[6], (std::array<float, 2>{60, 20}));
    EXPECT_EQ(f.OutlinePt[8], (std::array<float, 2>{600, 0}));    // bottom flange
    EXPECT_FLOAT_EQ(f.FigCentroidZ, 300);
}

// Geometry of other boxes by hand.
TEST(WeldedBox, WeldThroatGoverningThicknessOverhangsAndWarping) {
    struct Case {
        float h, b, a, tw, tf;
        float aw, tmax, surface;
        double It, Iw;
        const char* what;
    } cases[] = {
        // aw = 0.4*12 = 4.8; bs = 488: It = 2*488^2*580^2/(24.4 + 48.33) + 4*50*8000/3
        //   = 2.2029E+9 + 5.33E+5 = 2.2034E+9
        {600, 600, 50, 12, 20, 4.8f, 20, 2.600f, 2.2034e9, -1, "12 mm web"},
        // 0.4*8 = 3.2 raised to 4; bs = 492: It = 2*492^2*580^2/(24.6 + 72.5) + 5.33E+5 = 1.6778E+9
        {600, 600, 50, 8, 20, 4.0f, 20, 2.600f, 1.6778e9, -1, "8 mm web"},
        // a = 0: no overhangs; S = (2*400 + 2*400)/1000; square cell bs = hs = 385, tw = tf:
        // It = 2*385^4/(2*385/15) = 385^3*15 = 8.5600E+8, and Iw = 0 (bs tw = hs tf)
        {400, 400, 0, 15, 15, 6.0f, 15, 1.600f, 8.5600e8, 0, "flush webs"},
    };
    for (const Case& c : cases) {
        Model m = Project();
        Box(m, c.h, c.b, c.a, c.tw, c.tf);
        Calc(m);
        EXPECT_FLOAT_EQ(m.geom.SecR, c.aw) << c.what;
        EXPECT_FLOAT_EQ(m.geom.SecTmax, c.tmax) << c.what;
        EXPECT_FLOAT_EQ(m.props.SurfacePerMetre, c.surface) << c.what;
        EXPECT_NEAR(m.props.It / c.It, 1, 2e-4) << c.what;
        if (c.Iw >= 0) { EXPECT_NEAR(m.props.Iw, c.Iw, 1) << c.what; }
    }
}

// S235 (eps = 1), the defaults: webs d/tw = 552/10 = 55.2, flange parts c/tf = 480/20 = 24.
//   Bending about y: 55.2 <= 72 and 24 <= 33: class 1; My,Rd = 8.528E+6*235 = 2004.1 kNm.
//   Compression: 55.2 > 42: class 4; web lambda_p = 55.2/(28.4*2) = 0.9718,
//   rho = (0.9718 - 0.22)/0.9718^2 = 0.7960; Aeff = 35200 - 2*552*10*(1 - 0.7960) = 32948;
//   Nc,Rd = 32948*235 = 7742.9 kN; Npl,Rd = 35200*235 = 8272.0 kN.
//   Shear: hw/tw = 56 < 72/1.2 = 60, no buckling: Vz,Rd = 2*560*10*235/sqrt3 = 1519.6 kN;
//   Vy,Rd = 2*480*20*235/sqrt3 = 2605.0 kN.
// L 8 m, q 200 kN/m: M = 200*8^2/8 = 1600 kNm at mid-span, V = 200*8/2 = 800 kN at the ends;
//   1600.0/2004.1 = 0.80, 800.0/1519.6 = 0.53.
TEST(WeldedBox, DefaultsClassesResistancesAndABeamByHand) {
    Model m = Project();
    m.loads.UniformLoad[1] = 200;
    m.loads.UniformLoadDir[1] = 1;
    m.loads.UniformLoadChecked[1] = true;
    Calc(m);
    const auto& d = m.design;
    EXPECT_EQ(d.ClassMy, 1);
    EXPECT_EQ(d.ClassN, 4);
    EXPECT_NEAR(m.props.Aeff, 32948.4, 0.5);
    EXPECT_NEAR(d.NcRd, 7742.9, 0.05);
    EXPECT_NEAR(d.NplRd, 8272.0, 0.05);
    EXPECT_NEAR(d.MyRd, 2004.1, 0.05);
    EXPECT_NEAR(d.VczRd, 1519.6, 0.05);
    EXPECT_NEAR(d.VcyRd, 2605.0, 0.05);
    const auto& s = m.display->P23.section;
    EXPECT_EQ(s.Oncd, "7742.9 kN");
    EXPECT_EQ(s.Omyd, "2004.1 kNm");
    EXPECT_EQ(s.Ovzd, "1519.6 kN");
    const auto& c = m.checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = My,Ed/My,Rd = ", "1600.0/2004.1 = ", "0.80", " < 1.0 (0.50L; Ch 6.2.5)"}));
    EXPECT_EQ(c.SectionText3, (Line{"", "IR = Vz,Ed/Vz,Rd = ", "800.0/1519.6 = ", "0.53", " < 1.0 (0.00L; Ch 6.2.6)"}));
    EXPECT_TRUE(c.BucklingLtText[1].empty());  // a box does not buckle laterally
}

// Bending about z of boxes whose webs are deep and slender (S235, eps = 1), by the effective
// section built of its plates as rectangles across b (the compressed face y = 0):
//   flanges 2 x b x tf over 0..b; webs hw = h - 2 tf tall, at a..a+tw (compressed) and
//   b-a-tw..b-a (in tension); aw = max(0.4 tw, 4), web flat width c = h - 2(aw + tf).
//   Compressed web, k = 4: lambda_p = (c/tw)/(28.4*2), rho = (lambda_p - 0.22)/lambda_p^2; it
//   keeps hw - (1 - rho) c of its height. Its centroid: z1 from the compressed face.
//   Flange parts between the webs: flat width cf = b - 2(a + tw) from a + tw, compressed over
//   x = z1 - (a + tw), psi = (x - cf)/x, k = 7.81 - 6.29 psi + 9.78 psi^2 (0 > psi > -1),
//   lambda_p = (cf/tf)/(28.4 sqrt k); rho of EN 1993-1-5 4.4(2); for psi < 0 beff = rho x,
//   be1 = 0.4 beff at the web, be2 = 0.6 beff at the axis, and x - beff lost between them.
//   Weff,z = Ieff/z2 to the compressed face (z2 > b/2, the smaller modulus).
// 3945 x 296, a 27, tw 4.4, tf 10.3: c = 3916.4, lambda_p = 15.672, rho = 0.06292; z1 = 226.35,
//   x = 194.95, psi = -0.1962, lambda_p = 0.260: flanges whole; Ieff = 1.53744E+8,
//   Weff,z = 1.53744E+8/226.35 = 679 228 mm3, Mz,Rd = 159.6 kNm.
// 815 x 78, a 20, tw 2.8, tf 5: c = 797, rho = 0.19079; z1 = 48.127, x = 25.327,
//   psi = -0.2793, flanges whole; Ieff = 9.44157E+5, Weff,z = 19 618 mm3, Mz,Rd = 4.61 kNm;
//   its line shows 3.20/4.61 = 0.694, its 0.69 (3.2/4.6 = 0.696 would read 0.70).
// 3000 x 900, a 5, tw 4, tf 5: c = 2982, rho = 0.07491; z1 = 673.36, x = 664.36,
//   psi = -0.3276, lambda_p = 1.8796, rho = 0.4904: 338.54 of each flange lost from
//   start + 0.4*325.82 = 139.33; z2 = 740.10, Ieff = 1.47930E+9, Weff,z = 1 998 777 mm3.
// The webs' overhang a sets where the lost web lies: taken at the face it left less than
// nothing (a negative Weff,z, Mz,Rd and member lines).
TEST(WeldedBox, DeepSlenderWebsKeepTheirEffectiveModulusAboutZ) {
    struct Case {
        float h, b, a, tw, tf;
        double weffz;
        float q;  // kN/m in the y plane, L = 8 m
        const char* mzLine;
    } cases[] = {
        {3945, 296, 27, 4.4f, 10.3f, 679228, 10, "80.0/159.6"},
        {815, 78, 20, 2.8f, 5, 19618, 0.4f, "3.20/4.61"},
        {3000, 900, 5, 4, 5, 1998777, 20, "160.0/469.7"},
    };
    for (const Case& c : cases) {
        Model m = Project();
        Box(m, c.h, c.b, c.a, c.tw, c.tf);
        m.loads.UniformLoad[1] = c.q;
        m.loads.UniformLoadDir[1] = 0;
        m.loads.UniformLoadChecked[1] = true;
        Calc(m);
        const std::string what = std::to_string(int(c.h)) + "x" + std::to_string(int(c.b));
        EXPECT_EQ(m.design.ClassMz, 4) << what;
        EXPECT_NEAR(m.props.Weffz / c.weffz, 1, 2e-4) << what;
        EXPECT_NEAR(m.design.MzRd, c.weffz * 235 / 1e6, 0.002 * c.weffz * 235 / 1e6) << what;
        EXPECT_TRUE(testing::NegativeLines(m).empty()) << what << ": " << testing::NegativeLines(m).front();
        bool shown = false;
        for (const auto& n : testing::CheckLinesOf(m)) shown = shown || (*n.line)[2].find(c.mzLine) != std::string::npos;
        EXPECT_TRUE(shown) << what << ": no line shows " << c.mzLine << "; " << m.checks.SectionText1[2];
    }
}

// About y the same build from the compressed top face: 1500 x 600, a 50, tw 6, tf 10, S235.
//   Flange part between the webs cf = 600 - 2(50 + 6) = 488, lambda_p = 48.8/56.8 = 0.8592,
//   rho = 0.8659: (1 - rho) 488 x 10 lost at 5 from the face (the overhangs whole); z1 = 766.75.
//   Webs' flat width c = 1500 - 2(4 + 10) = 1472 from 14: x = 752.75, psi = -0.9555,
//   k = 22.75, lambda_p = 245.3/(28.4 sqrt k) = 1.8112, rho = 0.5179; beff = 389.81,
//   362.94 lost from 14 + 0.4 beff = 169.93; z2 = 839.84, Ieff = 8.59938E+9,
//   Weff,y = 10 239 288 mm3.
TEST(WeldedBox, SlenderBoxEffectiveModulusAboutY) {
    Model m = Project();
    Box(m, 1500, 600, 50, 6, 10);
    Calc(m);
    EXPECT_EQ(m.design.ClassMy, 4);
    EXPECT_NEAR(m.props.Weffy / 10239288, 1, 2e-4);
}

// The weld option on a stocky box, 400x400, a 0, tw = tf = 15, S235, pinned, L 8 m, N 4000 kN:
//   A = 2*400*15 + 2*15*370 = 23100; Iy = Iz = 5.7153E+8 (square, webs at the edges);
//   d/t = (400 - 2(6 + 15))/15 = 23.9, c/t = 370/15 = 24.7: class 1, N_Rk = 23100*235 = 5428.5 kN;
//   Ncr = pi^2*210000*5.7153E+8/8000^2 = 18509 kN; lambda = sqrt(5428.5/18509) = 0.542.
//   b/tf = h/tw = 26.7 < 30: the weld decides.
//   "Yes" (a > tw/2): curve c, Phi = 0.5(1 + 0.49*0.342 + 0.293) = 0.7303, chi = 0.819,
//     Nb,Rd = 0.8195*5428.5 = 4448.4 kN, 4000/4448.4 = 0.90;
//   "No": curve b, Phi = 0.7047, chi = 0.865, Nb,Rd = 4697.4 kN, 4000/4697.4 = 0.85.
TEST(WeldedBox, WeldOptionChoosesTheBucklingCurve) {
    struct Case {
        int16_t option;
        const char* curve;
        double chi, nbRd;
        const char *nbText, *ir;
    } cases[] = {{0, "c", 0.8195, 4448.4, "4000.0/4448.4", "0.90"}, {1, "b", 0.8653, 4697.4, "4000.0/4697.4", "0.85"}};
    for (const Case& k : cases) {
        Model m = Project();
        Box(m, 400, 400, 0, 15, 15);
        m.profile.BoxWeldOption = k.option;
        m.loads.LoadInputMode = 0;
        m.loads.EndForceN = 4000;
        m.loads.EndMy = {}, m.loads.EndMz = {}, m.loads.EndVy = {}, m.loads.EndVz = {};
        Calc(m);
        const auto& d = m.design;
        EXPECT_EQ(d.CurveY, k.curve) << k.option;
        EXPECT_EQ(d.CurveZ, k.curve) << k.option;
        EXPECT_NEAR(d.NcrY, 18509, 0.5);
        EXPECT_NEAR(d.LambdaY, 0.5416, 5e-4);
        EXPECT_NEAR(d.ChiY, k.chi, 1e-4) << k.option;
        EXPECT_NEAR(d.NbyRd, k.nbRd, 0.05) << k.option;
        EXPECT_NEAR(d.NbzRd, k.nbRd, 0.05) << k.option;
        EXPECT_EQ(m.checks.BucklingYText[2].rfind(k.nbText, 0), 0u) << m.checks.BucklingYText[2];
        EXPECT_EQ(m.checks.BucklingYText[3], k.ir) << k.option;
    }
}

// The automatic curve of the box: b when b/tf >= 30 or h/tw >= 30 (each inclusive) or the
// weld is "No", otherwise c.
TEST(WeldedBox, AutomaticCurveByPlateSlendernessAndWeld) {
    struct Case {
        float h, b, tw, tf;
        int16_t weld;
        const char* curve;
    } cases[] = {
        {400, 400, 15, 15, 0, "c"},      // 26.7 and 26.7
        {400, 450, 15, 15, 0, "b"},      // b/tf = 30
        {400, 449, 15, 15, 0, "c"},      // b/tf = 29.9
        {450, 400, 15, 15, 0, "b"},      // h/tw = 30
        {400, 400, 15, 15, 1, "b"},      // the weld
    };
    for (const Case& c : cases) {
        Model m = Project();
        Box(m, c.h, c.b, 0, c.tw, c.tf);
        m.profile.BoxWeldOption = c.weld;
        Calc(m);
        EXPECT_EQ(m.design.CurveY, c.curve) << c.h << "x" << c.b << " weld " << c.weld;
    }
}

// Dimensions that make no box (a project file may hold them) end the calculation with a
// cause and leave no numbers behind.
TEST(WeldedBox, DimensionsWithoutABoxEndWithACause) {
    struct Case {
        float h, b, a, tw, tf;
    } cases[] = {
        {0, 600, 50, 10, 20},    {600, 0, 50, 10, 20},   {600, 600, 50, 0, 20}, {600, 600, 50, 10, -1},
        {600, 600, -1, 10, 20},  {40, 600, 50, 10, 20},  // 2 tf = h: no web
        {600, 600, 290, 10, 20},                          // a = b/2 - tw: no flange between the webs
        {600, 600, 300, 10, 20},
    };
    for (const Case& c : cases) {
        Model m = Project();
        Box(m, c.h, c.b, c.a, c.tw, c.tf);
        CControl::Calculate(m);
        EXPECT_TRUE(m.display->velkona.ErrorVisible) << c.h << " " << c.b << " " << c.a << " " << c.tw << " " << c.tf;
        EXPECT_GT(m.display->velkona.ErrorText.size(), std::string(" Calculation Error. ").size());
    }
}

// A box's member has no lateral-torsional buckling; the user's check and restraints are kept
// for the member that follows it.
TEST(WeldedBox, VisitingTheBoxKeepsTheLateralTorsionalBucklingInput) {
    Model m = Project();
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = 2;
    m.loads.UniformLoad[1] = 50;
    m.loads.UniformLoadDir[1] = 1;
    m.loads.UniformLoadChecked[1] = true;
    Calc(m);
    EXPECT_EQ(m.design.LtbCheckOnUsed, 0);
    EXPECT_EQ(m.design.LateralRestraintCountUsed, 0);
    EXPECT_FALSE(m.profile.TorsionSusceptible);
    EXPECT_EQ(m.member.LtbCheckOn, 1);
    EXPECT_EQ(m.member.LateralRestraintCount, 2);

    m.profile.ProfileType = kWeldedI;
    Calc(m);
    EXPECT_EQ(m.design.LtbCheckOnUsed, 1);
    EXPECT_EQ(m.design.LateralRestraintCountUsed, 2);
    EXPECT_FALSE(m.checks.BucklingLtText[1].empty());
}

// The rules row of the box: every load, the box curve, no lateral-torsional buckling, a
// member check by flexural buckling, not susceptible to torsion.
TEST(WeldedBox, RulesRow) {
    const ProfileTypeRules& r = TypeRules(kBox);
    EXPECT_EQ(r.curve, CurveRule::Box);
    EXPECT_EQ(r.mcr, McrRule::None);
    EXPECT_EQ(r.ltbGeneral, LtbGeneralCurve::None);
    EXPECT_FALSE(r.traits.lateralTorsionalBuckling);
    EXPECT_FALSE(r.traits.torsionSusceptible);
    EXPECT_TRUE(r.traits.carriesAxialForce);
    EXPECT_TRUE(r.traits.hasMemberCheck);
    EXPECT_FALSE(r.traits.memberCheckNeedsCompression);
    EXPECT_TRUE(r.loads.axialLoads);
    EXPECT_TRUE(r.loads.yPlaneLoads);
    EXPECT_FALSE(r.twoSidedMyResistance);
}

// The pictures of the box: the dialog's stock figure by the overhang and the proportions,
// the main window's button by whether the webs are set in.
TEST(WeldedBox, PicturesFollowTheOverhangAndProportions) {
    struct Case {
        float h, b, a;
        const char *figure, *button;
    } cases[] = {
        {600, 600, 50, "pic23", "pic_box_1"},
        {700, 600, 0, "pic23a", "pic_box_0"},
        {500, 600, 0, "pic23b", "pic_box_0"},
        {600, 600, 0, "pic23c", "pic_box_0"},
    };
    for (const Case& c : cases) {
        Model m = Project();
        Box(m, c.h, c.b, c.a, 10, 20);
        Calc(m);
        EXPECT_EQ(grafik::StockFigure(m, kBox), c.figure) << c.h << " " << c.a;
        EXPECT_EQ(m.display->velkona.cmdpicPicture, c.button) << c.h << " " << c.a;
    }
}

}  // namespace
}  // namespace velkona
