// Equal and unequal rolled angles: the shipped rows and principal-axis values, class and
// resistances, buckling about v and in the torsional-flexural mode, and the checks through the
// whole recalculation. Every expected value is worked by hand by EN 1993-1-1 (S235 unless
// said, gammaM0 = gammaM1 = 1, E = 210 000, G = E/2.6).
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
#include "model/profile_type_table.h"

namespace velkona {
namespace {

using velkona::testing::Program;
using Line = std::array<std::string, 5>;
constexpr int16_t kS235 = 0, kS355 = 5;

// Within 0.1 % of a hand value.
#define EXPECT_HAND(actual, hand) EXPECT_NEAR((actual), (hand), 0.001 * std::fabs(hand))

std::unique_ptr<Model> Member(const Program& program, int16_t code, const std::string& entry, float length) {
    auto m = program.NewProjectBasicLoads();
    m->material.SteelGrade = kS235;
    testing::MakeHandMember(*m, length);
    m->member.LtbLengthFactor = 1;
    m->profile.AngleBolts = 1;
    m->loads.SelfWeightOn = 0;
    m->profile.ProfileType = code;
    const auto list = Families().Get(code).FillList(*m);
    const auto it = std::find(list.begin(), list.end(), entry);
    EXPECT_NE(it, list.end()) << entry;
    (code == kLEqual ? m->profile.RowLEqual : m->profile.RowLUnequal) = static_cast<int16_t>(it - list.begin());
    return m;
}

void Section(Model& m) { CSection::CalcSection(m, CControl::Steps().ApplySteelGrade); }

constexpr auto Calculate = testing::CalculateWithoutErrorLine;

// The section, its curves and its critical forces, as the member check starts them.
void Buckling(Model& m) {
    Section(m);
    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);
}

using testing::EndForcesWithoutShear;
using testing::OneAxialLoad;

struct Case {
    const char* what;
    double got, hand;
};

void ExpectHand(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) EXPECT_HAND(c->got, c->hand) << c->what;
}

// L 100x100x10 (row 36: A 1920, e 28.2, r 12, u2 39.88, Iy 177, Iu 280, Iv 73.0 cm4):
// v1 = 100 sin45 - 5 cos45 = 67.175; u1 = 100 cos45 - 39.88 + 5 sin45 = 34.366;
// It = t3 (b - t/2) 2/3 = 63 333; Iw = t3 b3/18 = 5.556e7; Wy = 177e4/71.8 = 24 652;
// Wv = 73e4/39.88 = 18 305 at the heel (73e4/34.366 = 21 242 at the tips), Wu = 280e4/67.175
// = 41 682; S = (400 - 24 + 6 pi)/1000 = 0.395. Class: (b + h)/2t = 10 <= 11.5: 3.
// Nc,Rd = 1920 * 235 = 451.2 kN; Mu,Rd = 9.795, Mv,Rd = 4.302, My,Rd = 5.793 kNm;
// V = 90 * 10/1.5 * 235/sqrt3 = 81.41 kN.
TEST(AngleSections, EqualAngleProperties) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    Section(*m);
    const auto& p = m->props;
    const auto& d = m->design;
    const Case cases[] = {{"alpha", p.AngleAlpha, 45},   {"v1", p.AngleV1, 67.175},   {"v3", p.AngleV3, 67.175},
                          {"u1", p.AngleU1, 34.366},     {"u3", p.AngleU3, 34.366},   {"u2", p.AngleU2, 39.88},
                          {"It", p.It, 63333},           {"Iw", p.Iw, 5.5556e7},      {"Wy", p.Wely, 24652},
                          {"Wz", p.Welz, 24652},         {"Wv min", p.WvMin, 18305},  {"Wv tip", p.AngleWv[1], 21242},
                          {"Wu", p.WuMin, 41682},        {"Wu 3", p.AngleWu[3], 41682}, {"S", p.SurfacePerMetre, 0.39485},
                          {"mass", p.MassPerMetre, 15.072}, {"Nc", d.NcRd, 451.2},    {"Nt", d.NplRd, 451.2},
                          {"Mu", d.MuRd, 9.7953},        {"Mv", d.MvRd, 4.3017},      {"My", d.AngleMyRd, 5.7932},
                          {"Mz", d.AngleMzRd, 5.7932},   {"Vz", d.VczRd, 81.406},     {"Vy", d.VcyRd, 81.406},
                          {"Wz back", p.WzBack, 62766},  {"Mz back", d.MzRdBack, 14.750}};
    ExpectHand(std::begin(cases), std::end(cases));
    EXPECT_EQ(p.AngleV2, 0);
    EXPECT_EQ(p.AngleWu[2], 0);  // the heel lies on the u axis
    EXPECT_EQ(d.ClassN, 3);
    EXPECT_EQ(p.Aeff, p.Area);
    EXPECT_EQ(m->display->velkona.obeam, "L 100x100x10");
    // The figure: leg b along the underside, the centroid zc above it.
    EXPECT_EQ(m->figure.FigCentroidZ, 28.2f);
    EXPECT_EQ(m->figure.OutlineCount, 9);
    EXPECT_EQ(m->figure.OutlinePt[7], (std::array<float, 2>{100, 0}));

    // S355: eps = 0.8136, 11.5 eps = 9.357 < 10: class 4; the legs' c/t = 78/10 gives
    // lambda_p = 7.8/(28.4 * 0.8136 * sqrt 0.43) = 0.515 <= 0.748: rho = 1, Aeff = A.
    m->material.SteelGrade = kS355;
    Section(*m);
    EXPECT_EQ(d.ClassN, 4);
    EXPECT_EQ(p.Aeff, p.Area);
    EXPECT_HAND(d.NcRd, 1920 * 355 / 1000.0);
}

// L 150x90x10 (row 38: A 2320, ez 50.0, ey 20.4, tan alpha 0.36): alpha = 19.799 deg;
// v2 = 50 cos a - 20.4 sin a = 40.134, v3 = 90 sin a + v2 - 5 cos a = 65.915, v1 = 150 cos a -
// v2 - 5 sin a = 99.305, u1 = 150 sin a - u2 + 5 cos a = 19.38, u3 = 90 cos a - u2 + 5 sin a =
// 50.24 (u2 = 36.13 tabulated); Iw = t3 (90^3 + 150^3)/36 = 1.140e8; It = t3 (85 + 145)/3 =
// 76 667. Class: h/t = 15 <= 15 but (b + h)/2t = 12 > 11.5: 4 with rho = 1 for both legs
// (c/t 6.8 and 12.8: lambda_p 0.365 and 0.687). Shear: leg h (140 * 10/1.5) 126.6 kN for Vz,
// leg b (80 * 10/1.5) 72.4 kN for Vy.
TEST(AngleSections, UnequalAngleProperties) {
    Program program;
    auto m = Member(program, kLUnequal, "L 150x90x10", 2);
    Section(*m);
    const auto& p = m->props;
    const auto& d = m->design;
    const Case cases[] = {{"alpha", p.AngleAlpha, 19.799}, {"v1", p.AngleV1, 99.305}, {"v2", p.AngleV2, 40.134},
                          {"v3", p.AngleV3, 65.915},       {"u1", p.AngleU1, 19.38},  {"u3", p.AngleU3, 50.24},
                          {"Iw", p.Iw, 1.14e8},            {"It", p.It, 76667},       {"Wu min", p.WuMin, 591e4 / 99.305},
                          {"Vz", d.VczRd, 126.63},         {"Vy", d.VcyRd, 72.36},    {"Aeff", p.Aeff, 2320}};
    ExpectHand(std::begin(cases), std::end(cases));
    EXPECT_EQ(d.ClassN, 4);
    EXPECT_EQ(m->display->velkona.obeam, "L 150x90x10");
    Calculate(*m);
    EXPECT_EQ(m->display->P11.common.Osectionclass, "4 (N)");
    EXPECT_EQ(m->display->P11.Stv3, "65.9 mm");
}

// A class 4 angle whose legs buckle locally: L 150x90x10 in S460 (eps = 0.7148): leg h c/t
// 12.8 gives lambda_p = 12.8/(28.4 * 0.7148 * 0.6557) = 0.9616 > 0.748, rho = (0.9616 -
// 0.188)/0.9616^2 = 0.8366; leg b 6.8: 0.5109, rho 1. Aeff = 2320 - 10 * 128 * 0.1634 = 2110.8.
// Every moment resistance takes the smaller rho: Mv,Rd = 0.8366 * 460 * Wv,min.
TEST(AngleSections, LocalBucklingReducesAreaAndMoments) {
    Program program;
    auto m = Member(program, kLUnequal, "L 150x90x10", 2);
    m->material.SteelGrade = m->material.MaterialCount;  // a typed yield strength
    m->material.Fy = 460;
    Section(*m);
    const auto& d = m->design;
    EXPECT_HAND(m->props.Aeff, 2110.8);
    EXPECT_HAND(d.MvRd, 0.8366 * 460 * m->props.WvMin / 1e6);
    EXPECT_HAND(d.AngleMyRd, 0.8366 * 460 * m->props.Wely / 1e6);
    // Flange buckling not taken into account: rho = 1, the class stays 4.
    m->comb.FlangeBuckling = true;
    Section(*m);
    EXPECT_EQ(m->props.Aeff, m->props.Area);
    EXPECT_EQ(d.ClassN, 4);
}

// L 100x100x10, L = 2 m, curve b: Ncr,v = pi2 E 73e4/2000^2 = 378.25 kN, lambda_v = 1.0922,
// chi_v = 0.5399, Nb,v,Rd = 243.61 kN; two bolts: 0.35 + 0.7 * 1.0922 = 1.1145, 237.60 kN.
// Torsional-flexural, coupled with u (the axis of symmetry): u0 = 23.2 sqrt2 = 32.81,
// i0^2 = u0^2 + (Iu + Iv)/A = 2915.0, beta = 1 - u0^2/i0^2 = 0.6307; Ncr,T = (G It +
// pi2 E Iw/L^2)/i0^2 = 1764.7, Ncr,u = 1450.8: Ncr,TF = 987.5 kN, chi 0.797 > chi_v.
// L = 0.6 m: Ncr,v = 4202.8, chi_v = 0.9539 (430.4 kN) but Ncr,TF = 1782.7 kN, lambda_TF =
// 0.5031, chi 0.8828: Nb,v,Rd = 398.3 kN.
// L 150x90x10, L = 2 m: u0 29.73, v0 37.12, i0^2 5190.2, Ncr,T 1204.5, Ncr,u 3062.3,
// Ncr,v 457.5; the lowest root of the cubic 403.0 kN, lambda 1.1631, chi 0.4985, 271.8 kN
// (flexural 294.5).
TEST(AngleBuckling, MinorAxisAndTorsionalFlexural) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    const auto& d = m->design;
    Buckling(*m);
    const Case at2m[] = {{"Ncr,v", d.NcrV, 378.25}, {"lambda v", d.LambdaV, 1.0922}, {"chi v", d.ChiV, 0.5399},
                         {"Nb,v", d.NbvRd, 243.61}, {"Ncr,T", d.NcrT, 1764.7},       {"Ncr,u", d.NcrU, 1450.8},
                         {"Ncr,TF", d.NcrTF, 987.5}, {"Nb,y", d.NbyRd, 353.25}};
    ExpectHand(std::begin(at2m), std::end(at2m));

    m->profile.AngleBolts = 2;
    Buckling(*m);
    EXPECT_HAND(d.LambdaV, 1.1145);
    EXPECT_HAND(d.NbvRd, 237.60);
    EXPECT_HAND(d.NcrTF, 987.5);  // bolted ends change flexure only

    m->profile.AngleBolts = 1;
    m->member.MemberLength = 0.6f;
    Buckling(*m);
    const Case at06[] = {{"Ncr,v", d.NcrV, 4202.8}, {"Ncr,TF", d.NcrTF, 1782.7}, {"lambda TF", d.LambdaV, 0.5031},
                         {"chi TF", d.ChiV, 0.8828}, {"Nb,v", d.NbvRd, 398.34}};
    ExpectHand(std::begin(at06), std::end(at06));

    auto u = Member(program, kLUnequal, "L 150x90x10", 2);
    Buckling(*u);
    const auto& e = u->design;
    const Case unequal[] = {{"Ncr,T", e.NcrT, 1204.5}, {"Ncr,u", e.NcrU, 3062.3}, {"Ncr,v", e.NcrV, 457.53},
                            {"Ncr,TF", e.NcrTF, 403.01}, {"chi", e.ChiV, 0.49855}, {"Nb,v", e.NbvRd, 271.81}};
    ExpectHand(std::begin(unequal), std::end(unequal));
}

// L 100x100x10, 2 m, "Basic loads", 150 kN, two bolts (no end moment): 150/451.2 = 0.33 in
// the axial line and at every point of both evaluations (the u/v line keeps station 0, point
// 2, the first of equal values: the heel, where an equal angle has no Mu term); y and z:
// Ncr,y = pi2 E 177e4/2000^2 = 917.13 kN, lambda 0.7014, effective 0.5 + 0.7 * 0.7014 =
// 0.9910, chi 0.6028, Nb,y,Rd = 271.96 kN ("272.0"), 150/271.96 = 0.55; v: 150/237.60 =
// 0.63. The lines read as the other families' member lines: the flexural ones framed by the
// results, the v line with its own " = " after the formula and after the values.
TEST(AngleChecks, CompressedEqualAngleThroughTheRecalculation) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    m->profile.AngleBolts = 2;
    OneAxialLoad(*m, 150);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "150.0/451.2 = ", "0.33", " < 1.0 (Ch 6.2.4)"}));
    EXPECT_EQ(c.SectionText2, (Line{"", "IR = NEd/NRd+Mv,Ed/Mv,Rd = ", "150.0/451.2+0.0/4.3 = ", "0.33",
                                    " < 1.0 (0.00L, point: 2, Ch 6.2.1)"}));
    EXPECT_EQ(c.SectionText3[1], "");
    EXPECT_EQ(c.BucklingYText, (Line{"", "IR = NEd/Nb,y,Rd ", "150.0/272.0", "0.55", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingZText, (Line{"", "IR = NEd/Nb,z,Rd ", "150.0/272.0", "0.55", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_EQ(c.BucklingLtText, (Line{"", "IR = NEd/Nb,v,Rd = ", "150.0/237.6 = ", "0.63", " < 1.0 (Ch 6.3.1)"}));
    EXPECT_HAND(c.MemberIRMax, 150 / 237.60);

    // Tension: the section line divides by Nt,Rd, and there is no member check.
    OneAxialLoad(*m, -150);
    Calculate(*m);
    EXPECT_EQ(c.SectionText1, (Line{"", "IR = NEd/NRd = ", "150.0/451.2 = ", "0.33", " < 1.0 (Ch 6.2.3)"}));
    EXPECT_EQ(c.BucklingLtText[1], "");
    EXPECT_EQ(c.MemberIRMax, 0);
}

// End forces N = 150 kN, My = Mz = 2 kNm constant (psi = 1), Annex A, two bolts (the typed
// moments alone). The principal moments from the magnitudes: Mu = Mv = 2 cos45 + 2 sin45 =
// 2.83 kNm (the signs are not known together). Cm,v,0 = 1 + 0.2412 * 150/378.25 = 1.0957;
// chi_v = 0.5266 (effective lambda 1.1145), mu_v = (1 - 0.39656)/(1 - 0.5266 * 0.39656) =
// 0.76271, kvv = 1.0957 * 0.76271/0.60344 = 1.3848; Cm,u,0 = 1 + 0.2412 * 150/1450.8 = 1.0249,
// kvu = 1.0249 * 0.76271/(1 - 0.1034) = 0.8719.
// IRv = 150/237.60 + 1.3848 * 2.828/4.302 + 0.8719 * 2.828/9.795 = 1.7936.
// The section's u/v line works with the signed moments: Mu = 2 cos45 + 2 sin45 = 2.83,
// Mv = -2 sin45 + 2 cos45 = 0; the heel takes no Mu, so the tip of leg h governs:
// |-150/451.2 - 2.828/9.795| = 0.621.
TEST(AngleChecks, PrincipalInteractionSumsTheProjections) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    m->comb.InteractionMethod = 1;
    m->profile.AngleBolts = 2;
    EndForcesWithoutShear(*m, 150, 2, 2);
    Calculate(*m);
    const auto& c = m->checks;
    const auto& d = m->design;
    EXPECT_HAND(d.Kvv, 1.38484);
    EXPECT_HAND(d.Kvu, 0.871878);
    EXPECT_EQ(c.BucklingLtText[1], "IR = NEd/Nb,v,Rd  + kvv*Mv,Ed/Mv,Rd  + kvu*Mu,Ed/Mu,Rd = ");
    EXPECT_EQ(c.BucklingLtText[2], "150.00/237.60+1.38*2.83/4.30+0.87*2.83/9.80 = ");
    EXPECT_EQ(c.BucklingLtText[3], "1.79");
    EXPECT_EQ(c.BucklingLtText[4], " > 1.0 (Ch 6.3.3)");
    EXPECT_EQ(c.BucklingLtColor, 4);
    // The y and z lines name their terms with matched brackets.
    for (const auto* line : {&c.BucklingYText, &c.BucklingZText}) {
        const std::string& names = (*line)[1];
        EXPECT_NE(names.find("Mz,Ed/Mz,Rd"), std::string::npos) << names;
        EXPECT_EQ(std::count(names.begin(), names.end(), '('), std::count(names.begin(), names.end(), ')')) << names;
        const std::string& values = (*line)[2];
        EXPECT_EQ(std::count(values.begin(), values.end(), '('), std::count(values.begin(), values.end(), ')'))
            << values;
    }
    EXPECT_HAND(c.MemberIRMax, 1.79362);
    EXPECT_HAND(c.SectionIR2, 150 / 451.2 + 2.8284 / 9.7953);
    EXPECT_NE(c.SectionText2[4].find("point: 1,"), std::string::npos) << c.SectionText2[4];
}

// Annex B, N = 150 kN, My from 2 to 0 kNm (psi 0: Cmy = 0.6), Mz = 2 kNm constant (Cmz = 1),
// two bolts: the v check pairs Mv with Cmz and Mu with Cmy. Nb,v,Rd = 237.60 kN (effective
// lambda_v 1.1145): kvv = 1 * (1 + 0.6 * 1.1145 * 150/237.60), at most 1 + 0.6 * 150/237.60 =
// 1.3788; about u: lambda_u = sqrt(451.2/1450.8) = 0.5577, effective 0.35 + 0.7 * 0.5577 =
// 0.7404, chi_u = 0.7604, Nb,u,Rd = 343.11 kN, kuu = 0.6 (1 + 0.6 * 0.7404 * 150/343.11) =
// 0.7165, kvu = 0.8 kuu = 0.5732. IRv = 0.6313 + 1.3788 * 2.828/4.302 + 0.5732 * 2.828/9.795
// = 1.7034.
TEST(AngleChecks, AnnexBPairsTheMinorAxisWithMz) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    m->comb.InteractionMethod = 2;
    m->profile.AngleBolts = 2;
    EndForcesWithoutShear(*m, 150, 0, 2);
    m->loads.EndMy = {0, 2, 0};
    Calculate(*m);
    EXPECT_HAND(m->design.Kvv, 1.378788);
    EXPECT_HAND(m->design.Kvu, 0.573219);
    EXPECT_HAND(m->checks.MemberIRMax, 1.703387);
}

// L 150x90x10, two bolts, N = 150 kN with a sagging My = 10 kNm (the top, the tip of leg h, in
// compression): both evaluations add the compression of N and My at the tip of leg h.
// n = 150/545.2 = 0.2751. Geometric axes: My,Rd to the tip 235 * 533e4/100 = 12.526 kNm:
// 0.2751 + 10/12.526 = 1.0735 at point 1 (the heel and the tip of leg b: |-0.2751 +
// 10/25.051| = 0.124). Principal axes: Mu = 10 cos a = 9.409, Mv = -10 sin a = -3.387;
// Mu,Rd,1 = 235 * 591e4/99.305 = 13.986, Mv,Rd,1 = 235 * 88.3e4/19.38 = 10.707:
// |-0.2751 - 9.409/13.986 - 3.387/10.707| = 1.264 at point 1. (An exact check of the
// unsymmetric section as two plates, Iyz included, gives the same tip stress, 1.26.)
// The geometric line's values as shown give its 1.07: 150/545.2 + 10/12.53 = 0.2751 + 0.7981 =
// 1.0732 (with one decimal, 150.0/545.2 + 10.0/12.5 = 1.0751 would read 1.08).
TEST(AngleChecks, SaggingMomentAndCompressionMeetAtTheTipOfTheLongLeg) {
    Program program;
    auto m = Member(program, kLUnequal, "L 150x90x10", 2);
    m->profile.AngleBolts = 2;
    EndForcesWithoutShear(*m, 150, 10, 0);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_HAND(c.SectionIR1, 1.0735);
    EXPECT_EQ(c.SectionText1[2], "150.00/545.20+10.00/12.53+0.00/16.82 = ");
    EXPECT_EQ(c.SectionText1[4], " > 1.0 (0.00L, point: 1, Ch 6.2.1)");
    EXPECT_NEAR(c.SectionIR2, 1.264, 0.002);
    EXPECT_EQ(c.SectionText2[2], "150.0/545.2+9.4/14.0+3.4/10.7 = ");
    EXPECT_EQ(c.SectionText2[4], " > 1.0 (0.00L, point: 1, Ch 6.2.1)");
}

// The values of a point row are its terms as they are summed, each with its own sign (the
// utilisation is the magnitude of the sum, so the terms show with N's sign first): a term
// that subtracts reads "-", never "+-". L 150x90x10 with two bolts as above.
// N = 150, My = 10 (principal axes, point 1): 0.2751 + 9.409/13.986 + 3.387/10.707 = 1.264.
// N = -150 (tension, Nt,Rd 545.2), My = 10: point 1 |0.2751 - 0.798| = 0.523, point 2
// |0.2751 + 10/25.051| = 0.674 governs; as summed, -0.2751 - 0.3992 = -0.674: 0.67.
TEST(AngleChecks, PointTermsArePrintedAsTheyAreSummed) {
    Program program;
    struct Case {
        float n, my;
        const char *values1, *ir1, *values2;
    } cases[] = {
        {150, 10, "150.00/545.20+10.00/12.53+0.00/16.82 = ", "1.07", "150.0/545.2+9.4/14.0+3.4/10.7 = "},
        {-150, 10, "-150.0/545.2-10.0/25.1+0.0/16.8 = ", "0.67", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        auto m = Member(program, kLUnequal, "L 150x90x10", 2);
        m->profile.AngleBolts = 2;
        EndForcesWithoutShear(*m, k.n, k.my, 0);
        Calculate(*m);
        const auto& c = m->checks;
        EXPECT_EQ(c.SectionText1[2], k.values1);
        EXPECT_EQ(c.SectionText1[3], k.ir1);
        if (k.values2) EXPECT_EQ(c.SectionText2[2], k.values2);
        for (const auto* line : {&c.SectionText1, &c.SectionText2})
            EXPECT_EQ((*line)[2].find("+-"), std::string::npos) << (*line)[2];
    }
}

// Under Annex A an axial force above Ncr,v (378.25 kN at 2 m) with a moment ends the
// calculation with the axial-force text; without a moment (two bolts: no end moment either)
// the flexural lines stand alone.
TEST(AngleChecks, AxialForceAboveTheMinorAxisCriticalForce) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    m->profile.AngleBolts = 2;
    m->comb.InteractionMethod = 1;
    EndForcesWithoutShear(*m, 380, 0, 0);
    CControl::Calculate(*m);
    EXPECT_FALSE(m->display->velkona.ErrorVisible) << m->display->velkona.ErrorText;
    EndForcesWithoutShear(*m, 380, 1, 0);
    CControl::Calculate(*m);
    EXPECT_TRUE(m->display->velkona.ErrorVisible);
    EXPECT_EQ(m->display->velkona.ErrorText, CControl::kErrorAxialForce);
}

// One bolt at each end: the force enters at the gusset face, the back of the connected leg,
// e = 28.2 mm from the centroid of L 100x100x10 (the table's e), and every station carries
// NEd*e = 120 * 0.0282 = 3.384 kNm about the axis parallel to that leg (leg h: about z, the
// back of leg h compressed; leg b is its mirror image). S355, N = 120 kN, L = 1.2 m,
// gammaM0 = gammaM1 = 1: n = 120/681.6 = 0.1761.
// Principal axes: Mu = Mv = 3.384 cos45 = 2.3928 kNm. The heel, 39.88 from v: Mv,Rd = 355 *
// 73e4/39.88 = 6.498 kNm, 0.1761 + 2.3928/6.498 = 0.544 (the tips: |-0.1761 -+ 2.3928/14.797
// + 2.3928/7.541| = 0.020 and 0.303). Geometric axes: the back of leg h, 0.1761 + 3.384/(355 *
// 177e4/28.2 = 22.28) = 0.328. (Summing N/A with M/Wel,min, 120/681.6 + 3.384/8.75 = 0.56,
// adds the compression of the heel to the stress of the tip, which the moment puts in
// tension; the heel's own stress, 0.544, is what the section carries.)
// Member, Annex B, Cm = 1 for the uniform NEd*e: Ncr,v = pi2 E 73e4/1200^2 = 1050.7 kN,
// lambda_v = 0.8054, chi_v = 0.7211, Nb,v,Rd = 491.5 kN (torsional-flexural 1470 kN does not
// govern), n_v = 0.2442: kvv = 1 + 0.6 * 0.8054 * 0.2442 = 1.1180; Ncr,u = 4030 kN, lambda_u
// 0.4113, chi_u 0.9216, Nb,u,Rd 628.2 kN, kuu = 1 + 0.6 * 0.4113 * 0.1910 = 1.0471, kvu = 0.8 kuu
// = 0.8377. IRv = 0.2442 + 1.1180 * 2.3928/6.498 + 0.8377 * 2.3928/14.797 = 0.791.
// The heel's line shows 120/681.6 + 2.39/6.50 = 0.1761 + 0.3677 = 0.5437, its 0.54 (with one
// decimal 120.0/681.6 + 2.4/6.5 = 0.5453 would read 0.55).
// Two bolts take the effective slenderness and no moment: 120/Nb,v,Rd = 0.27, below one bolt.
TEST(AngleChecks, OneBoltCarriesTheEndEccentricity) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 1.2f);
    m->material.SteelGrade = kS355;
    OneAxialLoad(*m, 120);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_NEAR(c.SectionIR2, 0.5443, 0.001);
    EXPECT_NEAR(c.SectionIR1, 0.3279, 0.001);
    EXPECT_GE(c.SectionIRMax, 0.45);
    EXPECT_EQ(c.SectionText2[1], "IR = NEd/NRd+Mv,Ed/Mv,Rd = ");  // the heel takes no Mu
    EXPECT_EQ(c.SectionText2[2], "120.00/681.60+2.39/6.50 = ");
    EXPECT_NE(c.SectionText2[4].find("e = 28.2 mm"), std::string::npos) << c.SectionText2[4];
    EXPECT_NEAR(c.MemberIRMax, 0.7913, 0.002);
    EXPECT_NE(c.BucklingLtText[4].find("e = 28.2 mm"), std::string::npos) << c.BucklingLtText[4];
    const double oneBolt = std::max(c.SectionIRMax, c.MemberIRMax);

    m->profile.AngleBolts = 2;
    Calculate(*m);
    EXPECT_NEAR(c.SectionIRMax, 120 / 681.6, 0.001);
    EXPECT_EQ(c.SectionText2[4].find("e ="), std::string::npos) << c.SectionText2[4];
    EXPECT_LT(std::max(c.SectionIRMax, c.MemberIRMax), oneBolt);
}

// At 2.5 m buckling governs: without the eccentricity one bolt gave 120/Nb,v,Rd: Ncr,v =
// pi2 E 73e4/2500^2 = 242.1 kN, lambda_v = 1.678, chi_v = 0.2843, Nb,v,Rd = 193.8 kN, 0.619.
// The moment NEd*e only adds to every term: never less than that.
TEST(AngleChecks, OneBoltNeverBelowTheCentricResult) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2.5f);
    m->material.SteelGrade = kS355;
    OneAxialLoad(*m, 120);
    for (int16_t method : {1, 2}) {
        SCOPED_TRACE(method);
        m->comb.InteractionMethod = method;
        Calculate(*m);
        EXPECT_GE(m->checks.MemberIRMax, 0.6193);
        EXPECT_GE(m->checks.SectionIRMax, 0.45);
    }
}

// Which leg of an unequal angle meets the gusset is not given: both are looked at and the
// worse governs. L 150x90x10, S235, N = 100 kN (n = 100/545.2 = 0.1834), one bolt.
// Leg h: e = ey = 20.4, Mz = 2.04 kNm: Mu = 2.04 sin a = 0.6910, Mv = 2.04 cos a = 1.9194; at
// the heel (u2 36.13, v2 40.134) |-0.1834 + 0.6910/34.606 - 1.9194/5.743| = 0.498.
// Leg b: e = ez = 50.0, My = -5.0 kNm (the underside compressed): Mu = -5 cos a = -4.7044,
// Mv = 5 sin a = 1.6937; at the heel |-0.1834 - 4.7044/34.606 - 1.6937/5.743| = 0.614 governs.
// (Mu,Rd at the heel 235 * 591e4/40.134, Mv,Rd 235 * 88.3e4/36.13.)
TEST(AngleChecks, OneLegOfAnUnequalAngleTakesTheWorseLeg) {
    Program program;
    auto m = Member(program, kLUnequal, "L 150x90x10", 2);
    OneAxialLoad(*m, 100);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_NEAR(c.SectionIR2, 0.6143, 0.001);
    EXPECT_NE(c.SectionText2[4].find("e = 50.0 mm,"), std::string::npos) << c.SectionText2[4];
}

// Shear above half its resistance reduces the bending resistances (6.2.8), taken in the safe
// form (1 - rho) M,Rd. Each leg carries one shear and every point takes bending about both
// axes (the heel lies in both legs), so the larger rho reduces them all. L 100x100x10, two
// bolts, My = 2 kNm: Vpl = 90*10/1.5*235/sqrt3 = 81.406 kN; V 61.055 = 0.75 Vpl: rho = 0.25.
// y/z, point 1: 2/5.7932 = 0.3452, reduced 2/(0.75*5.7932) = 0.4603. Principal axes, point
// 1: Mu = -Mv = 2 cos45 = 1.4142; 1.4142/9.7953 + 1.4142/4.9919 = 0.4277, reduced 0.5702.
// Shears of 40 kN (below 40.703) change nothing. One bolt, N 20 kN (n = 20/451.2 = 0.04433),
// the moment NEd*e alone: e 28.2 at either leg, 0.564 kNm; y/z at the back of leg h:
// 0.04433 + 0.564/14.750 = 0.0826, reduced 0.04433 + 0.03824/0.75 = 0.0953; heel about v:
// 0.04433 + 0.564 sin45/4.3017 = 0.1370, reduced 0.04433 + 0.09271/0.75 = 0.1679.
TEST(AngleChecks, ShearAboveHalfReducesTheBendingResistances) {
    Program program;
    struct Case {
        float vz, vy, n, my;
        double ir1, ir2;
        bool reduced;
    } cases[] = {{61.055f, 0, 0, 2, 0.4603, 0.5702, true},
                 {0, 61.055f, 0, 2, 0.4603, 0.5702, true},
                 {40, 40, 0, 2, 0.3452, 0.4277, false},
                 {61.055f, 0, 20, 0, 0.0953, 0.1679, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.vz << " " << k.vy);
        auto m = Member(program, kLEqual, "L 100x100x10", 2);
        m->profile.AngleBolts = k.n != 0 ? 1 : 2;
        testing::EndForces(*m, k.n, k.my);
        m->loads.EndVz[1] = m->loads.EndVz[2] = k.vz;
        m->loads.EndVy[1] = m->loads.EndVy[2] = k.vy;
        Calculate(*m);
        const auto& c = m->checks;
        EXPECT_NEAR(c.SectionIR1, k.ir1, 0.001);
        EXPECT_NEAR(c.SectionIR2, k.ir2, 0.001);
        EXPECT_EQ(c.SectionText1[1], k.reduced ? "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = "
                                               : "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ");
        EXPECT_EQ(c.SectionText2[1].find("Mv,Ed/MV,v,Rd") != std::string::npos, k.reduced) << c.SectionText2[1];
        for (const auto* line : {&c.SectionText1, &c.SectionText2})
            EXPECT_EQ((*line)[4].find("Ch 6.2.1/6.2.8)") != std::string::npos, k.reduced) << (*line)[4];
    }
}

// The rules of both types: curve b, torsion in the principal axes, no lateral-torsional
// buckling, the member check under compression only.
TEST(AngleSections, RulesOfBothTypes) {
    for (int16_t code : {kLEqual, kLUnequal}) {
        const ProfileTypeRules& r = TypeRules(code);
        EXPECT_EQ(r.curve, CurveRule::CurveB);
        EXPECT_EQ(r.torsion, TorsionRule::Angle);
        EXPECT_EQ(r.mcr, McrRule::None);
        EXPECT_TRUE(r.traits.memberCheckNeedsCompression);
        EXPECT_FALSE(r.traits.lateralTorsionalBuckling);
        EXPECT_TRUE(r.traits.carriesAxialForce);
    }
}

// Every shipped row gives an angle: its section points lie off both principal axes (but
// the equal angle's heel, on u), its class is 3 or 4 and its resistances are positive.
TEST(AngleSections, EveryShippedRow) {
    Program program;
    for (int16_t code : {kLEqual, kLUnequal}) {
        auto m = Member(program, code, code == kLEqual ? "L 100x100x10" : "L 150x90x10", 2);
        const int rows = static_cast<int>(Families().Get(code).FillList(*m).size());
        for (int16_t row = 0; row < rows; ++row) {
            (code == kLEqual ? m->profile.RowLEqual : m->profile.RowLUnequal) = row;
            Section(*m);
            const auto& p = m->props;
            const auto& d = m->design;
            for (float x : {p.AngleU1, p.AngleU2, p.AngleU3, p.AngleV1, p.AngleV3}) EXPECT_GT(x, 0) << code << " " << row;
            if (code == kLUnequal) { EXPECT_GT(p.AngleV2, 0) << row; }
            EXPECT_TRUE(d.ClassN == 3 || d.ClassN == 4) << row;
            EXPECT_GT(d.MvRd, 0) << row;
            EXPECT_GT(d.MuRd, d.MvRd) << row;
            EXPECT_LE(p.Iv, p.Iz) << row;
        }
    }
}

// The lists: every table row, the dialog record of the stored row.
TEST(AngleSections, ListsAndDisplay) {
    Program program;
    auto m = Member(program, kLEqual, "L 100x100x10", 2);
    EXPECT_EQ(Families().Get(kLEqual).FillList(*m).size(), 60u);
    EXPECT_EQ(Families().Get(kLUnequal).FillList(*m).size(), 49u);
    Calculate(*m);
    const AngleDialogDisplay& d = m->display->P10;
    EXPECT_EQ(d.Stu2, "39.9 mm");
    EXPECT_EQ(d.Ostalfa, "45.0 deg");
    EXPECT_EQ(d.common.Osectionclass, "3 (N)");
    EXPECT_EQ(d.common.Oncd, "451.2 kN");
    EXPECT_EQ(d.Omvd, "4.3 kNm");
    EXPECT_EQ(d.BoltOption, 1);
    EXPECT_EQ(d.Stv3, "");
}

}  // namespace
}  // namespace velkona
