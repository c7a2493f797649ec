// The welded box with unequal flanges (code 27) through the whole recalculation, against hand
// calculations stated with each test. z is measured up from the underside.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "common/hand_member.h"
#include "design/built_up_beam_check.h"
#include "design/ccontrol.h"
#include "graphics/canvas_recording.h"
#include "graphics/figures/section_figure.h"
#include "graphics/recorded.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

using Line = std::array<std::string, 5>;

// New project with its box (h = b1 = b2 = 600, c 25, tw 10, tf1 = tf2 = 20), fy 235 typed
// (eps 1), gammaM0 = gammaM1 = 1, eta 1.2, a simply supported member of `length` m with one
// uniform load q in the z plane combined without factors.
Model Project(float q = 0, float length = 8) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kBoxNonSym;
    m.material.SteelGrade = m.material.MaterialCount;
    m.material.Fy = 235;
    testing::MakeHandMember(m, length);
    m.comb.Eta = 1.2f;
    m.comb.IRLimit = 1;
    m.member.WebStiffeners = 0;
    m.member.EndPostRigid = 0;
    testing::BasicLoadsOnly(m);
    testing::OneUniformLoad(m, q);
    return m;
}

// h 600, b1 400, b2 600, c 25, tw 10, tf1 25, tf2 10.
void Unequal(Model& m) {
    auto& d = m.dims;
    d.Box2B1 = 400, d.Box2Tf1 = 25, d.Box2Tf2 = 10;
}

constexpr auto Calc = testing::CalculateOrFail;

// Properties of both sections by hand: three rectangles (top flange, both webs, bottom flange).
//  Defaults: A = 2*600*20 + 2*10*560 = 35200; ez = 300; Iy = 2*(600*20^3/12 + 12000*290^2) +
//   20*560^3/12 = 2.3119E+9; Wel = Iy/300 = 7.706E+6 both; plastic axis at mid-height (0.1 mm
//   grid): Wpl = 2*12000*290 + 20*280^2 = 8.528E+6; aw = max(4, 4) = 4; hw 560, d 552;
//   between the webs 600 - 2*35 = 530, outstands 25 - 4 = 21; g = 7850*35200e-6 = 276.3 kg/m,
//   S = 2*(25 + 600 + 600)/1000 = 2.450 m2/m.
//  Unequal: top 400x25 at 587.5, webs 20x565 at 292.5, bottom 600x10 at 5; A = 10000 + 11300 +
//   6000 = 27300; ez = (5875000 + 3305250 + 30000)/27300 = 337.37; Iy = 520833 + 300603542 +
//   50000 + 10000*250.13^2 + 11300*44.87^2 + 6000*332.37^2 = 1.6124E+9; Wel,yt = Iy/262.63 =
//   6.139E+6, Wel,yb = Iy/337.37 = 4.779E+6; plastic axis: 6000 + 20 (z - 10) = 13650 at
//   z = 392.5; Wpl = 6000*387.5 + 20*382.5^2/2 + 20*182.5^2/2 + 10000*195 = 6.071E+6; hw 565,
//   d 557, between the webs 400 - 70 = 330, top outstand 21, bottom (600-400)/2 + 25 - 4 = 121;
//   S = 2*(25 + 600 + 600)/1000 = 2.450 m2/m.
TEST(BoxUnequal, PropertiesByHand) {
    struct Case {
        std::function<void(Model&)> set;
        float A, ez, Iy, welTop, welBot, zpl, wpl, inner, outTop, outBot, hw, d;
        const char* label;
    };
    const Case cases[] = {
        {[](Model&) {}, 35200, 300.0f, 2.3119e9f, 7.706e6f, 7.706e6f, 300.0f, 8.528e6f, 530, 21, 21, 560, 552,
         "Box 600x600/600x10x20/20 (Single sym)"},
        {Unequal, 27300, 337.37f, 1.6124e9f, 6.139e6f, 4.779e6f, 392.5f, 6.071e6f, 330, 21, 121, 565, 557,
         "Box 600x400/600x10x25/10 (Single sym)"},
    };
    for (const Case& k : cases) {
        Model m = Project();
        k.set(m);
        Calc(m);
        const auto& p = m.props;
        const auto& t = m.design.twoFlange;
        EXPECT_FLOAT_EQ(p.Area, k.A) << k.label;
        EXPECT_NEAR(p.EzElastic, k.ez, 0.01) << k.label;
        EXPECT_NEAR(p.Iy, k.Iy, 0.0001e9) << k.label;
        EXPECT_NEAR(t.WelyTop, k.welTop, 0.001e6) << k.label;
        EXPECT_NEAR(t.WelyBot, k.welBot, 0.001e6) << k.label;
        EXPECT_FLOAT_EQ(p.Wely, std::min(t.WelyTop, t.WelyBot)) << k.label;
        // On the 0.1 mm grid, at the exact axis or just above it.
        EXPECT_GE(t.EzPlastic, k.zpl - 0.001f) << k.label;
        EXPECT_LE(t.EzPlastic, k.zpl + 0.101f) << k.label;
        EXPECT_NEAR(p.Wply, k.wpl, 0.001e6) << k.label;
        EXPECT_FLOAT_EQ(t.FlangeCTop, k.inner) << k.label;
        EXPECT_FLOAT_EQ(t.SecBInner, k.inner) << k.label;
        EXPECT_FLOAT_EQ(t.FlangeCBot, k.outTop) << k.label;
        EXPECT_FLOAT_EQ(t.OutstandCBot, k.outBot) << k.label;
        EXPECT_FLOAT_EQ(m.geom.SecR, 4) << k.label;
        EXPECT_FLOAT_EQ(m.geom.SecHw, k.hw) << k.label;
        EXPECT_FLOAT_EQ(m.geom.SecD, k.d) << k.label;
        EXPECT_FLOAT_EQ(p.SurfacePerMetre, 2.45f) << k.label;
        EXPECT_EQ(m.display->velkona.obeam, k.label);
    }
}

// The figure: four rectangles (top flange, webs, bottom flange) across the wider flange,
// stored y up from the underside, the width named after the wider flange.
//  b1 400 < b2 600: overhang (600 - 400)/2 = 100; the top flange from 100 to 500, the left web
//   from 100 + 25 = 125, the right web's inner face at 500 - 25 - 10 = 465, the bottom flange
//   from 0 to 600; "b2".
//  b1 600 > b2 400, c 100 (as the dialog raises it): the top flange from 0 to 600, the webs from
//   100 and from 600 - 100 - 10 = 490, the bottom flange from 100 to 500; its outstand
//   (400 - 600)/2 + 100 - 4 = -4 (the webs stand at its edges); "b1".
TEST(BoxUnequal, FigureAcrossTheWiderFlange) {
    struct Case {
        float b1, b2, c;
        float top0, top1, web0, web3, bottom0, bottom1, outstand;
        const char* label;
    };
    for (const Case& k : {Case{400, 600, 25, 100, 500, 125, 465, 0, 600, 121, "b2"},
                          Case{600, 400, 100, 0, 600, 100, 490, 100, 500, -4, "b1"}}) {
        Model m = Project();
        m.dims.Box2B1 = k.b1, m.dims.Box2B2 = k.b2, m.dims.Box2C = k.c;
        Calc(m);
        const auto& f = m.figure;
        EXPECT_EQ(f.FigKind, 4);
        EXPECT_FLOAT_EQ(f.FigB, 600);
        EXPECT_FLOAT_EQ(f.FigH, 600);
        EXPECT_FLOAT_EQ(f.FigCentroidY, 300);
        EXPECT_FLOAT_EQ(f.OutlinePt[1][0], k.top0);
        EXPECT_FLOAT_EQ(f.OutlinePt[1][1], 600);
        EXPECT_FLOAT_EQ(f.OutlinePt[2][0], k.top1);
        EXPECT_FLOAT_EQ(f.OutlinePt[2][1], 580);
        EXPECT_FLOAT_EQ(f.OutlinePt[3][0], k.web0);
        EXPECT_FLOAT_EQ(f.OutlinePt[6][0], k.web3);
        EXPECT_FLOAT_EQ(f.OutlinePt[6][1], 20);
        EXPECT_FLOAT_EQ(f.OutlinePt[7][0], k.bottom0);
        EXPECT_FLOAT_EQ(f.OutlinePt[8][0], k.bottom1);
        EXPECT_FLOAT_EQ(f.OutlinePt[8][1], 0);
        EXPECT_FLOAT_EQ(m.design.twoFlange.OutstandCBot, k.outstand);
        m.state.FigureScaleMode = 0;
        RecordingCanvas pic{227, 228};
        grafik::DrawSectionFigure(m, kBoxNonSym, pic);
        EXPECT_EQ(testing::TextsNamed(pic, k.label).size(), 1u) << k.label;
    }
}

// About the vertical axis (the analysis divides the deflection across the member by it), the
// defaults: 2*20*600^3/12 + 2*(560*10^3/12 + 5600*270^2) = 1.5366E+9.
TEST(BoxUnequal, SecondMomentAboutTheVerticalAxis) {
    Model m = Project();
    Calc(m);
    EXPECT_NEAR(m.props.IzDeflection, 1.5366e9, 0.0001e9);
}

// The dialog's texts of the defaults; both flanges in compression class 1 (web d/t 55.2 with
// alpha 0.5: limit 36/0.5 = 72; between the webs 530/20 = 26.5 < 33; outstands 21/20 = 1.05).
TEST(BoxUnequal, DefaultsShownInTheDialog) {
    Model m = Project();
    Calc(m);
    const auto& d = m.display->P27;
    EXPECT_EQ(d.Osta, "35200 mm2");
    EXPECT_EQ(d.Ostiy, "2.312E+9 mm4");
    EXPECT_EQ(d.Ostwelyt, "7.706E+6 mm3");
    EXPECT_EQ(d.Ostwelyb, "7.706E+6 mm3");
    EXPECT_EQ(d.Ostwply, "8.528E+6 mm3");
    EXPECT_EQ(d.Ostezel, "300.0 mm (elastic)");
    EXPECT_EQ(d.Ostg, "276.3 kg/m");
    EXPECT_EQ(d.Ostf, "2.450 m2/m");
    EXPECT_EQ(d.Osectionclass2, "1");
    EXPECT_EQ(d.Osectionclass1, "1");
    // Wpl*fy = 8.528E+6*235 = 2004.1 kNm for both.
    EXPECT_EQ(d.Omycrd2, "2004.1 kNm");
    EXPECT_EQ(d.Omycrd1, "2004.1 kNm");
}

// Classes and resistances, fy 235, eta 1.2:
//  Defaults: class 1/1, My,Rd = 2004.1 both; Mf,Rd = 600*20*(600 - 20)*235 = 1635.6;
//   hw/tw = 56 < 72/1.2 = 60: Avz = 2*1.2*560*10 = 13440, Vpl = 13440*235/sqrt3 = 1823.5 kN.
//  Unequal, top flange in compression: web alpha = (600 - 392.5 - 25)/565 = 0.323, limit
//   36/0.323 = 111.5 > 55.7; between the webs 330/25 = 13.2; outstand 21/25: class 1,
//   Wpl*fy = 1426.7. Bottom flange in compression: web alpha = (392.5 - 10)/565 = 0.677,
//   396/(13*0.677 - 1) = 50.8 < 55.7 <= 456/7.80 = 58.5: class 2; between the webs 330/10 = 33
//   (class 2, the class 1 limit is strict); outstand 121/10 = 12.1 in (10, 14]: class 3, so
//   Mel = Wel,yb*fy = 4.779E+6*235 = 1123.1. Mf,Rd = min(10000, 6000)*(600 - 17.5)*235 = 821.3;
//   Avz = 2*1.2*565*10 = 13560, Vpl = 1839.8 kN.
//  Unequal with the elastic design of classes 1 and 2: the top side also takes 1123.1.
TEST(BoxUnequal, ClassesAndResistancesByHand) {
    struct Case {
        std::function<void(Model&)> set;
        int16_t classTop, classBot;
        double mTop, mBot, mf, vpl;
    };
    const Case cases[] = {
        {[](Model&) {}, 1, 1, 2004.1, 2004.1, 1635.6, 1823.5},
        {Unequal, 1, 3, 1426.7, 1123.1, 821.3, 1839.8},
        {[](Model& m) { Unequal(m), m.comb.ElasticCheck = true; }, 1, 3, 1123.1, 1123.1, 821.3, 1839.8},
    };
    for (const Case& k : cases) {
        Model m = Project();
        k.set(m);
        Calc(m);
        const auto& t = m.design.twoFlange;
        EXPECT_EQ(t.ClassMyTop, k.classTop);
        EXPECT_EQ(t.ClassMyBot, k.classBot);
        EXPECT_NEAR(t.MyRdBot, k.mTop, 0.05);  // the top flange in compression
        EXPECT_NEAR(t.MyRdTop, k.mBot, 0.05);
        EXPECT_NEAR(m.design.MfRd, k.mf, 0.05);
        EXPECT_NEAR(m.design.VplzRd, k.vpl, 0.05);
        EXPECT_EQ(m.design.twoFlange.FlangeLoadFactor, 1);
    }
}

// Top flange 8 thick: between the webs 530/8 = 66.25 > 42: class 4. lambda_p = 66.25/(28.4*2)
// = 1.1664, rho = (1.1664 - 0.22)/1.1664^2 = 0.6956; lost 0.3044*530*8 = 1290.5 mm2 at 4 below
// the top. Gross: A = 4800 + 11440 + 12000 = 28240, ez = 6481440/28240 = 229.51, Iy = 1.6022E+9;
// from the top, zc = 370.49: A1 = 26949.5, z1 = (28240*370.49 - 1290.5*4)/26949.5 = 388.04.
// The web (d 564, psi = -(564 - 376.04)/376.04 = -0.50, k 13.40, lambda_p = 56.4/(28.4*3.66) =
// 0.54 < 0.5 + sqrt(0.1125) = 0.835) keeps rho 1. Ieff = Iy + A zc^2 - 1290.5*(64/12 + 16) -
// A1 z1^2 = 1.4206E+9; Weff,t = Ieff/388.04 = 3.661E+6, Weff,b = Ieff/211.96 = 6.702E+6;
// My,Rd = 3.661E+6*235 = 860.3 kNm. Flange buckling left out: the gross moduli.
TEST(BoxUnequal, EffectiveSectionOfASlenderTopFlange) {
    for (bool ignored : {false, true}) {
        Model m = Project();
        m.dims.Box2Tf1 = 8;
        m.comb.FlangeBuckling = ignored;
        Calc(m);
        const auto& t = m.design.twoFlange;
        if (ignored) {
            EXPECT_NEAR(t.WeffyTopTop, t.WelyTop, 0.0001e6);
            EXPECT_NEAR(t.WeffyBotTop, t.WelyBot, 0.0001e6);
            continue;
        }
        EXPECT_EQ(t.ClassMyTop, 4);
        EXPECT_NEAR(t.WeffyTopTop, 3.661e6, 0.001e6);
        EXPECT_NEAR(t.WeffyBotTop, 6.702e6, 0.001e6);
        EXPECT_NEAR(t.MyRdBot, 860.3, 0.1);
        EXPECT_EQ(m.display->P27.Ostweffy2t, "3.661E+6 mm3");
    }
}

// End to end, fy 235:
//  defaults, pinned 8 m, q 200: M = 200*64/8 = 1600 at mid-span, V = 800 at the support;
//  unequal, pinned 6 m, q 200: M = 200*36/8 = 900 (top flange in compression), 900/1426.7;
//  unequal, cantilever 3 m, q 200: M = -200*9/2 = -900 and V = 600 at the support; V < 0.5*1839.8,
//   so no reduction: -900/1123.1 = 0.80 (bottom flange in compression), 600/1839.8 = 0.33.
TEST(BoxUnequal, MembersEndToEnd) {
    struct Case {
        bool unequal;
        float length;
        int16_t support;
        Line bending, shear;
    };
    const Case cases[] = {
        {false, 8, 0, {"", "IR = My,Ed/My,Rd = ", "1600.0/2004.1 = ", "0.80", " < 1.0 (0.50L; Ch 6.2.5)"},
         {"", "IR = Vz,Ed/Vz,Rd = ", "800.0/1823.5 = ", "0.44", " < 1.0 (0.00L; Ch 6.2.6)"}},
        {true, 6, 0, {"", "IR = My,Ed/My,Rd = ", "900.0/1426.7 = ", "0.63", " < 1.0 (0.50L; Ch 6.2.5)"},
         {"", "IR = Vz,Ed/Vz,Rd = ", "600.0/1839.8 = ", "0.33", " < 1.0 (0.00L; Ch 6.2.6)"}},
        // The cantilever's hogging -900 kNm reads as its magnitude over the resistance it takes.
        {true, 3, 4, {"", "IR = My,Ed/My,Rd = ", "900.0/1123.1 = ", "0.80", " < 1.0 (0.00L; Ch 6.2.5)"},
         {"", "IR = Vz,Ed/Vz,Rd = ", "600.0/1839.8 = ", "0.33", " < 1.0 (0.00L; Ch 6.2.6)"}},
    };
    for (const Case& k : cases) {
        Model m = Project(200, k.length);
        if (k.unequal) Unequal(m);
        m.member.SupportCase = k.support;
        Calc(m);
        EXPECT_EQ(m.checks.SectionText1, k.bending);
        EXPECT_EQ(m.checks.SectionText3, k.shear);
        EXPECT_TRUE(m.checks.SectionText2[1].empty());
        EXPECT_TRUE(m.checks.BucklingYText[1].empty());
        EXPECT_TRUE(m.checks.BucklingLtText[1].empty());
    }
}

// A slender web (tw 8, defaults otherwise): hw/tw = 70 >= 60. lambda_w = 560/(86.4*8) = 0.8102,
// chi_w = 0.83/0.8102 = 1.0244, Vbw = 2*560*8*1.0244*235/sqrt3 = 1245.4 kN. At the support
// (M = 0 < Mf,Rd) the flanges add (equal areas: the bottom one, b 600 within 2*8 + 60*20),
// with a = L = 8000: c = 8000*(0.25 + 1.6*600*20^2/(8*560^2)) = 3224.5, Vbf = 600*20^2*235/
// 3224.5 = 17.5 kN; Vb,Rd = 1262.9 kN (below 1.2*235*2*560*8/sqrt3 = 1458.8).
TEST(BoxUnequal, SlenderWebsBuckleInShearWithTheFlanges) {
    Model m = Project(200, 8);
    m.dims.Box2Tw = 8;
    Calc(m);
    EXPECT_NEAR(m.design.VplzRd, 1245.4, 0.1);
    EXPECT_EQ(m.checks.SectionText3[2], "800.0/1262.9 = ");
    EXPECT_EQ(m.checks.SectionText3[4], " < 1.0 (0.00L; Ch 6.2.6 Support stiffener recommended)");
}

// Dimensions that describe no box (from a project file) end the calculation with a cause.
TEST(BoxUnequal, ABoxThatIsNoneEndsTheCalculationWithACause) {
    const std::function<void(Model&)> cases[] = {
        [](Model& m) { m.dims.Box2H = 0; },
        [](Model& m) { m.dims.Box2B2 = -5; },
        [](Model& m) { m.dims.Box2Tw = 0; },
        [](Model& m) { m.dims.Box2C = -1; },
        [](Model& m) { m.dims.Box2Tf1 = 300, m.dims.Box2Tf2 = 300; },  // tf1 + tf2 = h
        [](Model& m) { m.dims.Box2C = 290; },                          // 600 - 2*(10 + 290) = 0
    };
    for (const auto& set : cases) {
        Model m = Project(200);
        set(m);
        const CalcReport r = CControl::Calculate(m);
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.cause.rfind(" Calculation Error. ", 0), 0u) << r.cause;
        EXPECT_GT(r.cause.size(), std::string(" Calculation Error. ").size()) << r.cause;
    }
}

// The sweep's box from a project file: h 546, b1 1000, b2 366, tw 8, tf 14. With c 15 the webs
// stand 15 in from the edges of b1 while the bottom flange begins (1000 - 366)/2 = 317 in: no
// section, and the cause names c, b1 and b2. At c = 317 the webs stand on the flange's edges.
TEST(BoxUnequal, WebsBesideTheBottomFlangeAreRefused) {
    for (const float c : {15.0f, 316.5f, 317.0f}) {
        Model m = Project(20);
        auto& d = m.dims;
        d.Box2H = 546, d.Box2B1 = 1000, d.Box2B2 = 366, d.Box2Tw = 8, d.Box2Tf1 = 14, d.Box2Tf2 = 14, d.Box2C = c;
        const CalcReport r = CControl::Calculate(m);
        if (c < 317) {
            EXPECT_TRUE(r.failed) << c;
            EXPECT_EQ(r.cause, " Calculation Error. Webs must stand on the bottom flange: c must be at least (b1 - b2)/2 "
                               "(the webs stand c in from the edges of b1). ");
        } else {
            EXPECT_FALSE(r.failed) << r.cause;
        }
    }
}

// A deep box with thin webs, elastic design: h 4034, b1 = b2 = 200, c 25, tw 3.5, tf 10, fy
// 235. hw = 4014, lambda_w = 4014/(86.4*3.5) = 13.2738, chi_w = 0.83/13.2738 = 0.062529,
// Vpl,z,Rd = 2*4014*3.5*0.062529*235/sqrt3 = 238.38 kN. The webs' elastic share at fy is
// 2*3.5*4014^2/6*235 = 4417.4 kNm, more than the class 4 My,Rd of the box: taking rho of it
// from My,Rd would leave less than nothing. 6.2.8 reduces fy on the webs only, which leaves
// at least (1 - rho) My,Rd. With Vz,Ed 230 kN, rho = (2*230/238.38 - 1)^2 = 0.86437,
// MV,y,Rd = 0.13563 My,Rd. From Vz,Ed 238.38 kN (rho 1) no bending resistance is left, and
// the cause names the shear check and the forces.
TEST(BoxUnequal, ShearLeavesAtLeastWhatTheWebsReducedStrengthLeaves) {
    const auto box = [](float vz) {
        Model m = Project();
        auto& d = m.dims;
        d.Box2H = 4034, d.Box2B1 = 200, d.Box2B2 = 200, d.Box2C = 25, d.Box2Tw = 3.5f, d.Box2Tf1 = 10, d.Box2Tf2 = 10;
        m.comb.ElasticCheck = true;
        testing::EndForces(m, 0, 100);
        m.loads.EndVz[1] = m.loads.EndVz[2] = vz;
        return m;
    };
    Model m = box(230);
    Calc(m);
    EXPECT_NEAR(m.design.VplzRd, 238.38, 0.01);
    const double myRd = m.design.twoFlange.MyRdBot;
    EXPECT_LT(myRd, 0.86437 * 4417.4);  // the case where the webs' share exceeded it
    EXPECT_NEAR(m.design.MVyRd, 0.13563 * myRd, 1e-4 * myRd);
    EXPECT_EQ(m.checks.SectionText1[1], "IR = My,Ed/MV,y,Rd = ");

    Model none = box(240);
    const CalcReport r = CControl::Calculate(none);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.cause, " Calculation Error. Section check, bending and shear (Ch 6.2.8): Vz,Ed = 240.0 kN at Vpl,z,Rd = 238.4 kN "
                       "or above leaves no bending resistance for My,Ed = 100.0 kNm: reduce Vz,Ed or My,Ed, or enlarge the webs. ");
}

// Shear takes the webs' strength down to (1 - rho) fy; a heavy bottom flange holds the neutral
// axis, so the webs lose more than the mid-web 2 tw hw^2/4 of equal flanges. h 600, top
// 400x12, bottom 500x50, c 20, tw 16 (hw 538, webs 32x538), fy 235, class 2 in sagging.
// Plastic, areas 25000 / 17216 / 4800 = 47016: axis at 23508/500 = 47.016, Wpl =
// 23508*23.508 + 1492*1.492 + 17216*272.0 + 4800*547.0 = 7.86285E+6 (with the axis on the
// properties' 0.1 mm grid), Mpl = 1847.77 kNm; rho 0.25 (webs 12912): axis at 21356/500 =
// 42.712, W = 21356*21.356 + 3644*3.644 + 12912*276.29 + 4800*551.29 = 6.68297E+6: 1570.50 kNm
// (the mid-web form 1847.77 - 0.25*32*538^2/4*235e-6 = 1711.73).
// Elastic, webs 32 -> 24 thick: rho 0: zc = 190.75, Iy = 2.17105E+9, Wel = Iy/409.25 =
// 5.30489E+6, 1246.65 kNm; rho 0.25: zc = 177.82, Iy = 1.98930E+9, Wel = Iy/422.18 =
// 4.71200E+6: 1107.32 kNm (the mid-web form 1246.65 - 0.25*32*538^2/6*235e-6 = 1155.96).
TEST(BoxUnequal, ShearTakesTheWebsAboutAnAxisInTheHeavyFlange) {
    for (const auto& [elastic, full, mv] : {std::tuple{false, 1847.77, 1570.50}, std::tuple{true, 1246.65, 1107.32}}) {
        Model m = Project();
        auto& s = m.dims;
        s.Box2H = 600, s.Box2B1 = 400, s.Box2Tf1 = 12, s.Box2B2 = 500, s.Box2Tf2 = 50, s.Box2C = 20, s.Box2Tw = 16;
        m.comb.ElasticCheck = elastic;
        Calc(m);
        auto& d = m.design;
        ASSERT_LE(d.twoFlange.ClassMyTop, 2);
        ASSERT_NEAR(d.twoFlange.MyRdBot, full, 0.5) << elastic;
        d.VzEd = d.VplzRd * (1 + std::sqrt(0.25)) / 2;  // rho = (2 V/Vpl - 1)^2 = 0.25
        EXPECT_NEAR(builtup::ShearReducedMomentY(m, 1, 100), mv, 0.005 * mv) << elastic;
    }
}

TEST(BoxUnequal, RulesAndTheIgnoredAxialForce) {
    const ProfileTypeRules& r = TypeRules(kBoxNonSym);
    EXPECT_FALSE(r.traits.carriesAxialForce);
    EXPECT_FALSE(r.traits.hasMemberCheck);
    EXPECT_FALSE(r.traits.lateralTorsionalBuckling);
    EXPECT_FALSE(r.loads.axialLoads);
    EXPECT_FALSE(r.loads.yPlaneLoads);
    EXPECT_FALSE(r.loads.yPlaneEndForces);
    EXPECT_TRUE(r.twoSidedMyResistance);

    Model m = Project();
    m.loads.LoadInputMode = 0;
    m.loads.EndForceN = 100;
    m.loads.EndMy[1] = 300;
    Calc(m);
    EXPECT_EQ(m.analysis.IgnoredLoadText[1], "Axial force: ");
    EXPECT_EQ(m.analysis.IgnoredLoadColor, kColorExceeded);
    EXPECT_EQ(m.loads.EndForceN, 100);  // the user's input stays
    EXPECT_EQ(m.checks.SectionText1[3], "0.15");  // 300/2004.1
}

// Designing the box switches lateral-torsional buckling off for itself only: the user's check
// and restraints stay, and the next member that has the check uses them again.
TEST(BoxUnequal, VisitingTheBoxLeavesTheLtbSettingsOfLaterMembers) {
    Model m = Project(50);
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = 2;
    Calc(m);
    EXPECT_EQ(m.design.LtbCheckOnUsed, 0);
    EXPECT_EQ(m.design.LateralRestraintCountUsed, 0);
    EXPECT_EQ(m.member.LtbCheckOn, 1);
    EXPECT_EQ(m.member.LateralRestraintCount, 2);
    m.profile.ProfileType = kWeldedI;
    Calc(m);
    EXPECT_EQ(m.design.LtbCheckOnUsed, 1);
    EXPECT_EQ(m.design.LateralRestraintCountUsed, 2);
}

}  // namespace
}  // namespace velkona
