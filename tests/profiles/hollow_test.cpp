// Square and rectangular hollow sections, hot-finished and cold-formed: the shipped table
// rows, the closed-section core (classes, effective section, resistances, shear buckling)
// and the checks through the whole recalculation. Every expected value is worked by hand by
// EN 1993-1-1 and EN 1993-1-5 (S355: eps = 0.8136; gammaM0 = gammaM1 = 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/csection.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/vbformat.h"
#include "profiles/hollow/hollow.h"

namespace velkona {
namespace {

using velkona::testing::Program;
using Line = std::array<std::string, 5>;
constexpr int16_t kS355 = 5;

// Within 0.1 % of a hand value.
#define EXPECT_HAND(actual, hand) EXPECT_NEAR((actual), (hand), 0.001 * std::fabs(hand))

int16_t RowOf(const Model& m, int16_t code, const std::string& entry) {
    const auto list = Families().Get(code).FillList(m);
    const auto it = std::find(list.begin(), list.end(), entry);
    EXPECT_NE(it, list.end()) << entry;
    return static_cast<int16_t>(it - list.begin());
}

void Choose(Model& m, int16_t code, const std::string& entry) {
    m.profile.ProfileType = code;
    const int16_t row = RowOf(m, code, entry);
    auto& p = m.profile;
    (code == kSHS ? p.RowSHS : code == kRHS ? p.RowRHS : code == kCFSHS ? p.RowCFSHS : p.RowCFRHS) = row;
}

std::unique_ptr<Model> Member(const Program& program, int16_t code, const std::string& entry, float length) {
    auto m = program.NewProject();
    m->material.SteelGrade = kS355;
    testing::MakeHandMember(*m, length);
    m->comb.Eta = 1.2f;
    m->profile.RhsOrientation = 1;
    Choose(*m, code, entry);
    return m;
}

// The section dispatch alone.
void Section(Model& m) { CSection::CalcSection(m, CControl::Steps().ApplySteelGrade); }

constexpr auto Calculate = testing::CalculateWithoutErrorLine;

using testing::BasicEndForces;

// SHS 200x200x10 (A 74.9 cm2, I 4470 cm4, Wpl 531 cm3): r = 1.5 t = 15; Wel = I/(h/2) =
// 447 000 mm3; mass 7850 * 7490e-6 = 58.80 kg/m; surface (2*150 + 2*150 + 2 pi 25)/1000 =
// 0.7571 m2/m. CFSHS 100x100x5: r = 2 t = 10, surface (150 + 150 + 2 pi 12.5)/1000 = 0.3785.
TEST(HollowTables, ShippedRowsAndDerivedValues) {
    Program program;
    auto m = Member(program, kSHS, "RHS 200x200x10", 5);
    EXPECT_EQ(m->profile.RowSHS, 69);
    Section(*m);
    const auto& g = m->geom;
    const auto& p = m->props;
    EXPECT_FLOAT_EQ(g.SecR, 15);
    EXPECT_HAND(p.Wely, 447000);
    EXPECT_FLOAT_EQ(p.Wely, p.Welz);
    EXPECT_FLOAT_EQ(p.Iw, 0);  // square: no warping
    EXPECT_HAND(p.MassPerMetre, 58.7965);
    EXPECT_HAND(p.SurfacePerMetre, 0.75708);
    EXPECT_FLOAT_EQ(g.SecD, 170);
    EXPECT_FLOAT_EQ(g.SecHw, 180);
    EXPECT_FLOAT_EQ(g.SecBInner, 180);
    EXPECT_EQ(m->display->velkona.obeam, "RHS 200x200x10 (Hot finished)");
    EXPECT_EQ(m->figure.OutlineCount, 13);
    EXPECT_EQ(m->figure.FigOutlineSet, 63);
    EXPECT_FLOAT_EQ(m->figure.OutlinePt[3][0], 200 - 4.5f);  // the corner point 0.3 r in

    Choose(*m, kCFSHS, "CFRHS 100x100x5");
    Section(*m);
    EXPECT_FLOAT_EQ(g.SecR, 10);
    EXPECT_HAND(p.SurfacePerMetre, 0.378540);
    EXPECT_EQ(m->display->velkona.obeam, "CFRHS 100x100x5 (Cold formed)");

    for (int16_t code : {kSHS, kRHS, kCFSHS, kCFRHS}) {
        const size_t listed = code == kSHS ? 101 : code == kRHS ? 158 : code == kCFSHS ? 99 : 116;
        EXPECT_EQ(Families().Get(code).FillList(*m).size(), listed) << code;
    }
}

// Cold-formed corner radius: 2 t up to 6 mm, 2.5 t up to 10 mm, 3 t beyond.
TEST(HollowTables, ColdFormedCornerRadiusByThickness) {
    Program program;
    auto m = program.NewProject();
    m->material.SteelGrade = kS355;
    struct Case {
        float t, r;
    };
    for (const Case c : {Case{6, 12}, Case{6.3f, 15.75f}, Case{10, 25}, Case{12.5f, 37.5f}}) {
        const std::string tail = "x" + vb::SingleText(c.t);
        bool found = false;
        for (int16_t code : {kCFSHS, kCFRHS}) {
            const auto list = Families().Get(code).FillList(*m);
            const auto it = std::find_if(list.begin(), list.end(), [&](const std::string& s) {
                return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
            });
            if (it == list.end()) continue;
            found = true;
            Choose(*m, code, *it);
            Section(*m);
            EXPECT_FLOAT_EQ(m->geom.SecR, c.r) << *it;
            break;
        }
        EXPECT_TRUE(found) << c.t;
    }
}

// A turned rectangular section exchanges h, b, Iy, Iz and the moduli; area, It, Iw and the
// designation stay.
TEST(HollowTables, TurnedRectangularSection) {
    Program program;
    auto m = Member(program, kRHS, "RHS 400x200x6.3", 5);
    Section(*m);
    const SectionProperties tab = m->props;
    m->profile.RhsOrientation = 0;
    Section(*m);
    const auto& p = m->props;
    EXPECT_FLOAT_EQ(m->geom.SecH, 200);
    EXPECT_FLOAT_EQ(m->geom.SecB, 400);
    EXPECT_FLOAT_EQ(p.Iy, tab.Iz);
    EXPECT_FLOAT_EQ(p.Iz, tab.Iy);
    EXPECT_FLOAT_EQ(p.Wply, tab.Wplz);
    EXPECT_FLOAT_EQ(p.Wplz, tab.Wply);
    EXPECT_HAND(p.Wely, tab.Iz / 100.0);
    EXPECT_FLOAT_EQ(p.Area, tab.Area);
    EXPECT_FLOAT_EQ(p.Iw, tab.Iw);
    EXPECT_GT(p.Iw, 0);
    EXPECT_EQ(m->display->velkona.obeam, "RHS 400x200x6.3 (Hot finished)");
    EXPECT_EQ(m->display->P07.Osectionclass, "");  // the display runs with the recalculation
    EXPECT_EQ(m->design.ClassN, 4);
    EXPECT_EQ(m->design.ClassMy, 4);
    EXPECT_EQ(m->design.ClassMz, 2);
}

// SHS 200x200x10, S355: c/t = 170/10 = 17 <= 33 eps: 1/1/1. Npl = 7490*355 = 2659.0 kN;
// Mpl = 531e3*355 = 188.5 kNm; Avz = A h/(b + h) = 3745 mm2; Vpl,z = 3745*355/sqrt3 =
// 767.6 kN. L = 5 m pinned, curve a: Ncr = pi^2 E I/L^2 = 3705.8 kN, lambda = 0.8471,
// chi = 0.7677, Nb,Rd = 2041.4 kN.
TEST(HollowResistances, HotFinishedSquareSection) {
    Program program;
    auto m = Member(program, kSHS, "RHS 200x200x10", 5);
    Section(*m);
    const auto& d = m->design;
    EXPECT_EQ(d.ClassN * 100 + d.ClassMy * 10 + d.ClassMz, 111);
    EXPECT_HAND(d.NplRd, 2659.0);
    EXPECT_HAND(d.MyRd, 188.5);
    EXPECT_HAND(m->geom.Avz, 3745);
    EXPECT_HAND(d.VplzRd, 767.6);
    EXPECT_HAND(d.VczRd, 767.6);
    EXPECT_EQ(d.ShearTextTail, ")");
    CControl::BucklingCurves(*m);
    CControl::CriticalForces(*m);
    EXPECT_EQ(d.CurveY, "a");
    EXPECT_HAND(d.NcrY, 3705.8);
    EXPECT_HAND(d.LambdaY, 0.8471);
    EXPECT_HAND(d.ChiY, 0.7677);
    EXPECT_HAND(d.NbyRd, 2041.4);
}

// RHS 400x200x6.3: c/t = (400 - 18.9)/6.3 = 60.49 (h-walls), 28.75 (b-walls).
// N: 60.49 > 42 eps -> 4; My: h-walls 72 eps < 60.49 <= 83 eps -> 2, b-walls 33 eps < 28.75 <=
// 38 eps -> 2; Mz: h-walls uniform -> 4. lambda_p = 60.49/(28.4 eps 2) = 1.3090, rho =
// (1.309 - 0.22)/1.309^2 = 0.6356; Aeff = A - 2*381.1*6.3*(1 - rho) = 5610 mm2, Nc,Rd =
// 1991.6 kN. Bending about z (compressed h-wall reduced): Weff,z = 393 413 mm3, Mz,Rd =
// 139.7 kNm; My,Rd = Wpl,y fy = 340.8 kNm. hw/tw = 387.4/6.3 = 61.49 >= 72 eps/1.2 = 48.82:
// lambda_w = 61.49/(86.4 eps) = 0.8748, chi_w = 0.83/0.8748 = 0.9488, Vc,z,Rd = chi_w A h/(b+h)
// fy/sqrt3 = 954.2 kN.
TEST(HollowResistances, SlenderRectangularSection) {
    Program program;
    auto m = Member(program, kRHS, "RHS 400x200x6.3", 5);
    EXPECT_EQ(m->profile.RowRHS, 127);
    Section(*m);
    const auto& d = m->design;
    const auto& p = m->props;
    EXPECT_EQ(d.ClassN * 100 + d.ClassMy * 10 + d.ClassMz, 424);
    EXPECT_HAND(p.Aeff, 5610);
    EXPECT_HAND(d.NcRd, 1991.6);
    EXPECT_HAND(p.Weffz, 393413);
    EXPECT_HAND(d.MzRd, 139.7);
    EXPECT_HAND(d.MyRd, 340.8);
    EXPECT_HAND(d.VczRd, 954.2);
    EXPECT_EQ(d.ShearTextTail, " Support stiffener recommended)");

    // Stiffeners at a = hw with a rigid end post: k_tau = 5.34 + 4 = 9.34, lambda_w =
    // 61.49/(37.4 eps sqrt 9.34) = 0.661 < 0.83/1.2: chi_w = eta = 1.2, capped by
    // 2 eta fy hw t/sqrt3 = 1200.5 kN.
    m->member.WebStiffeners = 1;
    m->member.EndPostRigid = 1;
    m->member.StiffenerSpacing = 387.4f;
    Section(*m);
    EXPECT_HAND(d.VczRd, 1200.5);

    // Web buckling not taken into account: the plastic resistance, the note stays.
    m->member.WebStiffeners = 0;
    m->comb.WebBuckling = true;
    Section(*m);
    EXPECT_HAND(d.VczRd, m->geom.Avz * 355 / std::sqrt(3.0) / 1000);
    EXPECT_EQ(d.ShearTextTail, " Support stiffener recommended)");
}

// CFRHS 200x100x6: r = 2 t = 12; c/t = 182/6 = 30.33 (h), 82/6 = 13.67 (b): N 30.33 in
// (33, 38] eps -> 2; My 1; Mz uniform h-walls -> 2. Mz,Rd = Wpl,z fy = 46.9 kNm.
// CFSHS 100x100x5, L = 3 m, curve c: lambda = 1.0231, chi = 0.5267, Nb,Rd = 344.0 kN.
TEST(HollowResistances, ColdFormedSections) {
    Program program;
    auto m = Member(program, kCFRHS, "CFRHS 200x100x6", 3);
    Section(*m);
    const auto& d = m->design;
    EXPECT_FLOAT_EQ(m->geom.SecR, 12);
    EXPECT_EQ(d.ClassN * 100 + d.ClassMy * 10 + d.ClassMz, 212);
    EXPECT_HAND(d.MzRd, 46.9);

    Choose(*m, kCFSHS, "CFRHS 100x100x5");
    Section(*m);
    CControl::BucklingCurves(*m);
    CControl::CriticalForces(*m);
    EXPECT_EQ(d.CurveZ, "c");
    EXPECT_HAND(d.LambdaZ, 1.0231);
    EXPECT_HAND(d.ChiZ, 0.5267);
    EXPECT_HAND(d.NbzRd, 344.0);
}

// The core reads only the wall records, so a box with webs tw and flanges tf of its own goes
// through it: 400 x 300 box, tw = 8, tf = 12 (SecD = h - 3 tf, as a box's caller sets it).
// Shear areas 2 hw tw = 2*376*8 = 6016, 2 bi tf = 2*284*12 = 6816 mm2. Compression: h-walls
// c/t = 364/8 = 45.5 > 42 eps -> 4. Bending about z with N: the b-walls carry the gradient.
TEST(HollowCore, BoxWithWallsOfTwoThicknesses) {
    Program program;
    auto m = program.NewProject();
    m->profile.ProfileType = kBox;
    m->comb.GammaM0 = m->comb.GammaM1 = 1;
    m->comb.Eta = 1.2f;
    m->material.Fy = 355;
    m->material.Epsilon = static_cast<float>(std::sqrt(235.0 / 355));
    auto& g = m->geom;
    auto& p = m->props;
    g.SecH = 400, g.SecB = 300, g.SecTw = 8, g.SecTf = 12;
    g.SecHw = 376, g.SecBInner = 284, g.SecD = 364, g.SecC = 276;
    p.Area = 2 * 400 * 8 + 2 * 284 * 12;
    p.Iy = 2 * 8 * std::pow(400.0f, 3) / 12 + 2 * (284 * 12) * 194.0f * 194.0f;
    p.Iz = 2 * 400 * 8 * 146.0f * 146.0f + 2 * 12 * std::pow(284.0f, 3) / 12;
    p.Wely = p.Iy / 200, p.Welz = p.Iz / 150, p.Wply = p.Wely * 1.2f, p.Wplz = p.Welz * 1.2f;
    p06bas::CalcEffective(*m);
    p06bas::CalcResistances(*m);
    EXPECT_FLOAT_EQ(g.Avz, 6016);
    EXPECT_FLOAT_EQ(g.Avy, 6816);
    EXPECT_EQ(m->design.ClassN, 4);
    // hw/tw = 47 < 48.82: no shear buckling, Vpl,z = 6016*355/sqrt3 = 1233.0 kN.
    EXPECT_HAND(m->design.VczRd, 1233.0);
    // N + Mz: the b-walls (c/t = 276/12 = 23 < 33 eps) are class 1, the h-walls uniformly
    // compressed at 45.5 -> class 4.
    EXPECT_EQ(p06bas::ClassifyZ(*m, 100, 50), 4);
    // Tension and bending about y: both h-walls, alpha < 0.5: 45.5 <= 36 eps/alpha for
    // N = -1000 kN: r = 1e6/(2*364*8*355) = 0.4837, alpha = 0.258, 36 eps/alpha = 113.5 -> 1;
    // the b-walls are uniform (compressed side) 23 -> 1.
    EXPECT_EQ(p06bas::ClassifyY(*m, -1000, 100), 1);
}

// A row past the table or a row of zeros ends the calculation with a cause.
TEST(HollowTables, RowOutsideOrEmptyEndsTheCalculation) {
    Program program;
    auto m = Member(program, kSHS, "RHS 200x200x10", 5);
    m->profile.RowSHS = 116;
    CControl::Calculate(*m);
    EXPECT_TRUE(m->display->velkona.ErrorVisible);
    EXPECT_NE(m->display->velkona.ErrorText.find("RHS"), std::string::npos) << m->display->velkona.ErrorText;

    m->profile.RowSHS = 50;
    m->tables.TabSHS[50] = {};
    CControl::Calculate(*m);
    EXPECT_TRUE(m->display->velkona.ErrorVisible);
    EXPECT_NE(m->display->velkona.ErrorText.find("shs.dat"), std::string::npos) << m->display->velkona.ErrorText;
}

// SHS 200x200x10, L = 5 m, end forces N = 1000 kN and My = 100 kNm at both ends, Annex B.
// Section: My 100/188.5 = 0.53; n = 1000/2659 = 0.3761, aw = (7490 - 2*200*10)/7490 = 0.466,
// MN,y,Rd = 188.5 (1 - n)/(1 - 0.5 aw) = 153.3, ratio 0.65. Member (Cmy = 1): kyy = 1 +
// (0.8471 - 0.2) 0.4899 = 1.317, 1000/2041.4 + 1.317*100/188.5 = 1.19; kzy = 0.6 kyy = 0.790,
// 0.49 + 0.790*0.5305 = 0.91.
TEST(HollowMember, BeamColumnThroughTheRecalculation) {
    Program program;
    auto m = Member(program, kSHS, "RHS 200x200x10", 5);
    m->comb.InteractionMethod = 2;
    BasicEndForces(*m, 1000, 100);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_EQ(c.SectionText1[1], "IR = My,Ed/My,Rd = ");
    EXPECT_EQ(c.SectionText1[2], "100.0/188.5 = ");
    EXPECT_EQ(c.SectionText1[3], "0.53");
    EXPECT_EQ(c.SectionText2[1], "IR = My,Ed/MN,y,Rd = ");
    EXPECT_EQ(c.SectionText2[2], "100.0/153.3 = ");
    EXPECT_EQ(c.SectionText2[3], "0.65");
    EXPECT_EQ(c.BucklingYText[1], "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(c.BucklingYText[2], "1000.0/2041.4+1.32*100.0/(1.00*188.5)");
    EXPECT_EQ(c.BucklingYText[3], "1.19");
    EXPECT_EQ(c.BucklingYText[4], " > 1.0 (Ch 6.3.3)");
    EXPECT_EQ(c.BucklingYColor, 4);
    EXPECT_EQ(c.BucklingZText[3], "0.91");
    EXPECT_HAND(m->design.Kyy, 1.317);
    EXPECT_HAND(m->design.Kzy, 0.790);
    EXPECT_EQ(c.BucklingLtText[1], "");
    EXPECT_EQ(m->display->P06.Osectionclass, "1/1/1");
}

// RHS 300x200x8, N = 1700 kN, My = 20 kNm: class 1 in bending, but under N + M the h-walls
// (c/t = 276/8 = 34.5, alpha = 1, psi = 0.773) reach 42 eps/(0.67 + 0.33 psi) = 36.94 only:
// class 3. The linear row then takes the elastic resistance Wel fy = 230.0 kNm:
// 1700/2639.8 + 20/230.0 = 0.73.
TEST(HollowMember, AxialForceMakesTheWebsClassThree) {
    Program program;
    auto m = Member(program, kRHS, "RHS 300x200x8", 3);
    BasicEndForces(*m, 1700, 20);
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 0.001f;
    Calculate(*m);
    EXPECT_EQ(m->design.ClassMy, 1);
    const auto& c = m->checks;
    EXPECT_EQ(c.SectionText2[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
    EXPECT_EQ(c.SectionText2[2], "1700.0/2639.8+20.0/230.0 = ");
    EXPECT_EQ(c.SectionText2[3], "0.73");
}

// SHS 200x200x10 with more axial force than the section yields under: n = 3000/2659.0 > 1
// leaves no reduced moment resistance, so the linear form shows the exceedance:
// 3000/2659.0 + 10/188.5 = 1.128 + 0.053 = 1.18. With N = 1000 kN the biaxial exponent is
// 1.66/(1 - 1.13 * 0.3761^2) = 1.976; in tension the axial line divides by Npl,Rd (6.2.3).
TEST(HollowSectionCheck, AxialForceBeyondTheSectionAndTheBiaxialExponent) {
    Program program;
    auto m = Member(program, kSHS, "RHS 200x200x10", 5);
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 0.001f;
    BasicEndForces(*m, 3000, 10);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_EQ(c.SectionText2[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
    EXPECT_EQ(c.SectionText2[2], "3000.0/2659.0+10.0/188.5 = ");
    EXPECT_EQ(c.SectionText2[3], "1.18");
    EXPECT_EQ(c.SectionColor2, 4);
    EXPECT_FLOAT_EQ(m->design.AlphaBiax, 6);  // n^2 >= 1/1.13
    // Buckling held about both axes keeps both interaction lines, with chi = 1: 3000/2659.0.
    EXPECT_EQ(c.BucklingYText[2].substr(0, 13), "3000.0/2659.0");
    EXPECT_EQ(c.BucklingYText[4], " > 1.0 (xy = 1; Ch 6.3.3)");
    EXPECT_EQ(c.BucklingZText[4], " > 1.0 (xz = 1; Ch 6.3.3)");

    BasicEndForces(*m, 1000, 50);
    m->loads.EndMz[1] = m->loads.EndMz[2] = 50;
    Calculate(*m);
    EXPECT_HAND(m->design.AlphaBiax, 1.976);
    EXPECT_FLOAT_EQ(m->design.BetaBiax, m->design.AlphaBiax);

    BasicEndForces(*m, -1000, 0);
    m->loads.EndMz = {};
    Calculate(*m);
    EXPECT_EQ(c.SectionText1[2], "1000.0/2659.0 = ");
    EXPECT_EQ(c.SectionText1[4], " < 1.0 (Ch 6.2.3)");
    EXPECT_EQ(c.BucklingYText[1], "");  // no member line in tension
}

}  // namespace
}  // namespace velkona
