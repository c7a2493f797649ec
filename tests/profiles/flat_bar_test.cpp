// The flat bar: properties and resistances of the rectangle, the section check about y and
// the member check with lateral-torsional buckling through the whole recalculation. Every
// expected value is worked by hand by EN 1993-1-1 (S235, gammaM0 = gammaM1 = 1, E = 210 000,
// G = E/2.6 = 80 769 N/mm2).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

using velkona::testing::Program;
constexpr int16_t kS235 = 0;

#define EXPECT_HAND(actual, hand) EXPECT_NEAR((actual), (hand), 0.001 * std::fabs(hand))

std::unique_ptr<Model> FlatBar(const Program& program, float length = 3) {
    auto m = program.NewProject();
    m->profile.ProfileType = kFlatBar;
    m->material.SteelGrade = kS235;
    testing::MakeHandMember(*m, length);
    m->comb.InteractionMethod = 2;
    m->member.LtbCheckOn = 0;
    m->comb.LoadCombination = 5;
    m->loads.LoadInputMode = 0;
    return m;
}

void EndForces(Model& m, float n, float my, float vz = 0) {
    testing::EndForces(m, n, my);
    m.loads.EndVz[1] = m.loads.EndVz[2] = vz;
}

constexpr auto Calculate = testing::CalculateWithoutErrorLine;

// 150 x 12: A = 1800 mm2, Iy = 12 * 150^3/12 = 3.375e6, Iz = 150 * 12^3/12 = 21 600 mm4, Wel =
// 45 000, Wpl = 150^2 * 12/4 = 67 500 mm3, It = 150 * 12^3/3 = 8.64e4 mm4; 2 (150 + 12)/1000 =
// 0.324 m2/m; 7850 * 1800e-6 = 14.13 kg/m. Npl = 1800 * 235 = 423.0 kN, Mpl = 67 500 * 235 =
// 15.86 kNm, Vpl,z = (1800/1.5) 235/sqrt3 = 162.8 kN. L = 3 m, curve c: Ncr,y = pi^2 E Iy/3000^2
// = 777.2 kN, lambda 0.7377, chi 0.7012, Nb,y = 296.6 kN; Ncr,z = 4.974 kN, lambda 9.222,
// phi = 44.95, chi = 0.01118, Nb,z = 4.73 kN.
TEST(FlatBarSection, PropertiesResistancesAndDisplay) {
    Program program;
    auto m = FlatBar(program);
    Calculate(*m);
    const auto& p = m->props;
    const auto& d = m->design;
    EXPECT_HAND(p.Area, 1800);
    EXPECT_HAND(p.Iy, 3.375e6);
    EXPECT_HAND(p.Iz, 21600);
    EXPECT_HAND(p.Wply, 67500);
    EXPECT_HAND(p.Wely, 45000);
    EXPECT_HAND(p.It, 8.64e4);
    EXPECT_HAND(p.SurfacePerMetre, 0.324);
    EXPECT_HAND(p.MassPerMetre, 14.13);
    EXPECT_EQ(m->display->velkona.obeam, "Fb 150x12");
    EXPECT_HAND(d.NplRd, 423.0);
    EXPECT_HAND(d.MyRd, 15.8625);
    EXPECT_HAND(d.VplzRd, 162.81);
    EXPECT_EQ(d.CurveY, "c");
    EXPECT_HAND(d.NbyRd, 296.6);
    EXPECT_NEAR(d.NbzRd, 4.73, 0.005);

    const auto& s = m->display->P28;
    EXPECT_EQ(s.Isth, "150");
    EXPECT_EQ(s.Isttw, "12.0");
    EXPECT_EQ(s.Labels.Osta, "1800 mm2");
    EXPECT_EQ(s.Labels.Ostiy, "3.375E+6 mm4");
    EXPECT_EQ(s.Labels.Ostix, "8.640E+4 mm4");
    EXPECT_EQ(s.Labels.Ostiz, "2.160E+4 mm4");
    EXPECT_EQ(s.Labels.Ostg, "14.1 kg/m");
    EXPECT_EQ(s.Labels.Ostf, "0.324 m2/m");
    EXPECT_EQ(s.Labels.Osectionclass, "1/1 N/My");
    EXPECT_EQ(s.Labels.Ontd, "423.0 kN");
    EXPECT_EQ(s.Labels.Omyd, "15.9 kNm");
    EXPECT_EQ(s.Labels.Ovzd, "162.8 kN");
}

// Section lines, end forces at both ends. N 100, My 5: My/Mpl = 5/15.86 = 0.32 replaces the
// axial 100/423 = 0.24 in group 1; n = 0.2364, MN = 15.86 (1 - n^2) = 14.98, 5/14.98 = 0.33;
// the linear form 0.236 + 0.315 = 0.55. N 500 > Npl leaves MN < 0: the linear form shows
// 500/423 + 5/15.86 = 1.50. Vz 120 > Vpl/2: rho = (2 * 120/162.81 - 1)^2 = 0.2248, MV =
// Mpl (1 - rho) (the whole section is web) = 12.30, 5/12.30 = 0.41; shear 120/162.8 = 0.74.
TEST(FlatBarSectionCheck, LinesAboutTheStrongAxis) {
    Program program;
    auto m = FlatBar(program);
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 0.001f;
    const auto& c = m->checks;
    struct Case {
        float n, my, vz;
        bool conservative;
        const char *f1, *r1, *f2, *v2, *r2;
    } cases[] = {
        {100, 5, 0, false, "IR = My,Ed/My,Rd = ", "0.32", "IR = My,Ed/MN,y,Rd = ", "5.0/15.0 = ", "0.33"},
        {100, 5, 0, true, "IR = My,Ed/My,Rd = ", "0.32", "IR = NEd/NRd+My,Ed/My,Rd = ", "100.0/423.0+5.0/15.9 = ",
         "0.55"},
        {500, 5, 0, false, "IR = NEd/NRd = ", "1.18", "IR = NEd/NRd+My,Ed/My,Rd = ", "500.0/423.0+5.0/15.9 = ",
         "1.50"},
        {0, 5, 120, false, "IR = My,Ed/MV,y,Rd = ", "0.41", "", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.n << " " << k.conservative << " " << k.vz);
        m->comb.ConservativeControl = k.conservative;
        EndForces(*m, k.n, k.my, k.vz);
        Calculate(*m);
        EXPECT_EQ(c.SectionText1[1], k.f1);
        EXPECT_EQ(c.SectionText1[3], k.r1);
        EXPECT_EQ(c.SectionText2[1], k.f2);
        EXPECT_EQ(c.SectionText2[2], k.v2);
        EXPECT_EQ(c.SectionText2[3], k.r2);
    }
    EXPECT_EQ(c.SectionText1[2], "5.0/12.3 = ");
    EXPECT_EQ(c.SectionText3[1], "IR = Vz,Ed/Vz,Rd = ");
    EXPECT_EQ(c.SectionText3[2], "120.0/162.8 = ");
    EXPECT_EQ(c.SectionText3[3], "0.74");

    // Vz 170 > Vz,Rd: rho = 1 takes the whole moment resistance (the rectangle is all web); a
    // moment there cannot be carried. Every line stays: the moment lines show the zero
    // resistance and say so in red, naming the resistance that the shear reached: the elastic
    // Vz,Rd = A/1.5 fy/sqrt3 = 162.8 kN, 2/3 of Vpl,Rd = 244.2 kN; the shear line 170/162.8 =
    // 1.04 shows why, in red.
    EndForces(*m, 100, 5, 170);
    Calculate(*m);
    const char* noMoment = " No moment resistance left: Vz,Ed >= Vz,Rd (elastic: 2/3 Vpl,Rd)";
    EXPECT_EQ(c.SectionText1[2], "5.0/0.0 = ");
    EXPECT_EQ(c.SectionText1[3], "no MV,Rd");
    EXPECT_EQ(c.SectionText1[4], std::string(" > 1.0 (0.00L; Ch 6.2.8)") + noMoment);
    EXPECT_EQ(c.SectionText2[1], "IR = NEd/NRd+My,Ed/MV,y,Rd = ");
    EXPECT_EQ(c.SectionText2[2], "100.0/423.0+5.0/0.0 = ");
    EXPECT_EQ(c.SectionText2[3], "no MV,Rd");
    EXPECT_EQ(c.SectionText2[4], std::string(" > 1.0 (0.00L; Ch 6.2.1/6.2.9)") + noMoment);
    EXPECT_EQ(c.SectionColor2, kColorExceeded);
    EXPECT_EQ(c.SectionText3[2], "170.0/162.8 = ");
    EXPECT_EQ(c.SectionText3[3], "1.04");
    EXPECT_EQ(c.SectionColor3, kColorExceeded);
}

// Compression and bending, Annex B, LTB off: kyy = 1 + (0.7377 - 0.2) 100/296.6 = 1.181
// (Cmy = 1), 100/296.6 + 1.181 * 5/15.86 = 0.337 + 0.372 = 0.71 (Eq 6.61); the z line
// (Eq 6.62) also when the z factor says no flexural buckling about z.
TEST(FlatBarMember, InteractionLines) {
    Program program;
    auto m = FlatBar(program);
    EndForces(*m, 100, 5);
    Calculate(*m);
    const auto& c = m->checks;
    EXPECT_EQ(c.BucklingYText[1], "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(c.BucklingYText[2], "100.0/296.6+1.18*5.0/(1.00*15.9)");
    EXPECT_EQ(c.BucklingYText[3], "0.71");
    EXPECT_EQ(c.BucklingYText[4], " < 1.0 (Eq 6.61)");
    EXPECT_EQ(c.BucklingZText[4].substr(c.BucklingZText[4].size() - 10), " (Eq 6.62)");
    EXPECT_HAND(m->design.Kyy, 1.181);

    m->member.BucklingFactorZ = 0.001f;
    Calculate(*m);
    EXPECT_EQ(c.BucklingYText[3], "0.71");
    EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd  + kzy*My,Ed/(xLT*My,Rd) ");
}

// L = 3 m, My = 3 kNm at both ends (C1 = 1), LTB on: Mcr = (pi/L) sqrt(E Iz G It) =
// (pi/3000) sqrt(210 000 * 21 600 * 80 769 * 86 400) = 5.892 kNm; lambda_LT = sqrt(15.86/5.892)
// = 1.6408; alpha_LT = 0.76: phi = 2.3937, chi_LT = 0.2418, Mb,Rd = 3.835 kNm; 3/3.835 = 0.78.
// The line stands without compression and in tension (no benefit from tension); the
// flexural and interaction lines need compression.
TEST(FlatBarMember, LateralTorsionalBucklingWhateverTheAxialForce) {
    Program program;
    auto m = FlatBar(program);
    m->member.LtbCheckOn = 1;
    const auto& c = m->checks;
    for (float n : {0.0f, -50.0f}) {
        SCOPED_TRACE(n);
        EndForces(*m, n, 3);
        Calculate(*m);
        EXPECT_HAND(m->design.Mcr, 5.892e6);
        EXPECT_HAND(m->design.LambdaLT, 1.6408);
        EXPECT_HAND(m->design.ChiLT, 0.2418);
        EXPECT_EQ(c.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");
        EXPECT_EQ(c.BucklingLtText[2], "3.0/(0.242*15.9) = ");
        EXPECT_EQ(c.BucklingLtText[3], "0.78");
        EXPECT_EQ(c.BucklingLtText[4], " < 1.0 (Ch 6.3.2)");
        EXPECT_EQ(c.BucklingYText[1], "");
        EXPECT_EQ(c.BucklingZText[1], "");
        EXPECT_HAND(m->checks.MemberIRMax, 3 / 3.835);
    }
}

}  // namespace
}  // namespace velkona
