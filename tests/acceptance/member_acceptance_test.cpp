// Whole members through the recalculation: the shipped tables, material and setup files,
// the new-project defaults, the rolled family, the member analysis and the checks, as the
// program runs them; checked on their final results against published worked examples and
// hand calculations (tolerances stated with each case).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/cmoment.h"
#include "common/program_fixture.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/projectfile.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

using namespace velkona;

namespace {

constexpr double kPi = 3.14159265358979;

using velkona::testing::Program;

constexpr int16_t kIPE = 4, kHEB = 2;
constexpr int16_t kRowIPE200 = 6, kRowIPE450 = 14, kRowHEB300 = 10, kRowIPE300 = 10;
constexpr int16_t kS235 = 0, kS355 = 5;

// A pinned member of the chosen type and grade with the lateral-torsional buckling check
// over its whole length (k = 1, rolled-section method, load at the centroid).
std::unique_ptr<Model> PinnedMember(const Program& program, int16_t type, int16_t grade, float length) {
    auto m = program.NewProject();
    m->profile.ProfileType = type;
    m->material.SteelGrade = grade;
    m->member.MemberLength = length;
    m->member.SupportCase = 0;
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 1.0f;
    m->member.LtbCheckOn = 1;
    m->member.LtbLengthFactor = 1.0f;
    m->member.LateralRestraintCount = 0;
    m->member.LtbMethod = 3;
    m->member.LoadLevel = 2;
    return m;
}

// A uniform load in the z plane in a row of the load table.
void UniformZ(Loads& l, int row, float q, int16_t loadCase) {
    l.UniformLoad[row] = q;
    l.UniformLoadCase[row] = loadCase;
    l.UniformLoadDir[row] = 1;
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

// IPE 450, S355, L = 1.7 m between restraints (Ly = Lz = LLT), NEd = 127 kN and
// My,Ed = 356 kNm constant (equal end moments), Annex B with the recommended values.
std::unique_ptr<Model> Ipe450BeamColumn(const Program& program, bool webBucklingIgnored) {
    auto m = PinnedMember(program, kIPE, kS355, 1.7f);
    m->profile.RowIPE = kRowIPE450;
    m->comb.InteractionMethod = 2;
    m->comb.WebBuckling = webBucklingIgnored;
    m->loads.LoadInputMode = 0;  // the member's end forces
    m->loads.EndForceN = 127;
    m->loads.EndMy[1] = m->loads.EndMy[2] = 356;
    return m;
}

}  // namespace

// Published worked example (it uses the gross section: in pure compression the IPE 450 web
// is class 4 in S355, hence the option "Web buckling not taken into account"); G is 81000
// there and E/2.6 here: 0.5 %.
TEST(Acceptance, Ipe450BeamColumnByAnnexB) {
    Program program;
    auto m = Ipe450BeamColumn(program, true);
    Calculate(*m);
    const DesignValues& d = m->design;
    EXPECT_NEAR(d.Mcr / 1e6, 2733, 0.005 * 2733);
    EXPECT_NEAR(d.ChiLTmod, 0.961, 0.005 * 0.961);
    EXPECT_NEAR(d.ChiLTmod * d.MyRdLT, 581, 0.005 * 581);
    EXPECT_NEAR(d.ChiZ, 0.865, 0.005 * 0.865);
    EXPECT_NEAR(d.NbzRd, 3034, 0.005 * 3034);
    EXPECT_NEAR(d.Kyy, 0.997, 0.005 * 0.997);
    EXPECT_NEAR(d.Kzy, 0.997, 0.005 * 0.997);
    const CheckResults& c = m->checks;
    EXPECT_EQ(c.BucklingYText[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_NEAR(std::stod(c.BucklingYText[3]), 0.65, 1e-9);  // Eq 6.61 = 0.647
    EXPECT_NEAR(std::stod(c.BucklingZText[3]), 0.65, 1e-9);  // Eq 6.62 = 0.653
    EXPECT_NEAR(c.MemberIRMax, 0.653, 0.005 * 0.653);
    EXPECT_EQ(c.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");
}

// The published member saved as a project file and opened again in a new program session:
// the recalculation of the file gives the same final results.
TEST(Acceptance, Ipe450BeamColumnFromAProjectFile) {
    Program program;
    velkona::testing::ScratchFolder dir;
    const std::string path = dir.file("ipe450.qdx");
    {
        auto saved = Ipe450BeamColumn(program, true);
        ASSERT_TRUE(velkonabas::WriteProject(*saved, path).ok());
    }
    auto m = program.NewProject();
    const velkonabas::ProjectFileResult read = velkonabas::ReadProject(*m, path);
    ASSERT_TRUE(read.ok()) << read.detail;
    Calculate(*m);
    EXPECT_EQ(m->comb.InteractionMethod, 2);
    EXPECT_NEAR(m->design.Kyy, 0.997, 0.005 * 0.997);
    EXPECT_NEAR(m->design.ChiLTmod * m->design.MyRdLT, 581, 0.005 * 581);
    EXPECT_NEAR(m->checks.MemberIRMax, 0.653, 0.005 * 0.653);
}

// The same member by Annex A (Method 1), by hand from EN 1993-1-1 Tables A.1 and A.2 with
// the catalogue values: Ncr,y = 241973 kN, Ncr,z = 12020 kN, Ncr,T = 17332 kN, chi_z 0.866;
// Cmy,0 = 1 + 0.2412 NEd/Ncr,y; lambda_0 = 0.470 above its limit 0.199, so Cmy = 1.00002
// and CmLT = 1.0071 (with Ncr,T); Cyy = 1.0040, Czy = 0.9992; kyy = 1.0036, kzy = 0.5255;
// Eq 6.61 = 0.652, Eq 6.62 = 0.364. Tolerance 0.5 %.
TEST(Acceptance, Ipe450BeamColumnByAnnexA) {
    Program program;
    auto m = Ipe450BeamColumn(program, true);
    m->comb.InteractionMethod = 1;
    Calculate(*m);
    const DesignValues& d = m->design;
    EXPECT_NEAR(d.LambdaLT0Used, 0.470, 0.005 * 0.470);
    EXPECT_NEAR(d.CmLT, 1.0071, 0.005);
    EXPECT_NEAR(d.Kyy, 1.0036, 0.005 * 1.0036);
    EXPECT_NEAR(d.Kzy, 0.5255, 0.005 * 0.5255);
    EXPECT_EQ(m->checks.BucklingYText[3], "0.65");
    EXPECT_EQ(m->checks.BucklingZText[3], "0.36");
    EXPECT_NEAR(m->checks.MemberIRMax, 0.652, 0.005 * 0.652);
}

// Without the option the compression terms take the effective area of the class 4 web:
// both utilisations rise by about 0.003.
TEST(Acceptance, Ipe450BeamColumnWithEffectiveArea) {
    Program program;
    auto gross = Ipe450BeamColumn(program, true);
    Calculate(*gross);
    auto eff = Ipe450BeamColumn(program, false);
    Calculate(*eff);
    EXPECT_EQ(eff->design.ClassN, 4);
    EXPECT_NEAR(eff->checks.MemberIRMax - gross->checks.MemberIRMax, 0.003, 0.0015);
}

// HE 300 B, S235, pinned, L = 8 m, Lcr,z = 5.6 m, NEd = 2000 kN (no bending):
// Nb,z,Rd = 2348 kN (curve c), utilisation 0.852 (hand calculation, 0.5 %).
TEST(Acceptance, Heb300Column) {
    Program program;
    auto m = PinnedMember(program, kHEB, kS235, 8);
    m->profile.RowHEB = kRowHEB300;
    m->member.BucklingFactorZ = 0.7f;
    m->member.BucklingOptionZ = 3;
    m->loads.LoadInputMode = 1;
    m->comb.LoadCombination = 5;  // "Basic loads": the load as given
    m->loads.AxialLoad[1] = 2000;
    m->loads.AxialLoadCase[1] = 0;
    m->loads.AxialLoadChecked[1] = true;
    Calculate(*m);
    EXPECT_NEAR(m->analysis.NEd, 2000, 1e-6);
    EXPECT_NEAR(m->design.NbzRd, 2348, 0.005 * 2348);
    EXPECT_NEAR(m->checks.MemberIRMax, 0.852, 0.005 * 0.852);
    EXPECT_EQ(m->checks.BucklingZText[1], "IR = NEd/Nb,z,Rd ");
    EXPECT_EQ(m->checks.BucklingZText[3], "0.85");
    EXPECT_EQ(m->checks.BucklingZText[4], " < 1.0 (Ch 6.3.1)");
}

// IPE 300, S235, simply supported, L = 5 m, G = 10 kN/m and Q1 = 10 kN/m in z at the
// centroid, "EN 1990 Eq 6.10a/b" with the recommended factors (gamma_G 1.35, gamma_Q 1.5,
// psi_0 0.7, xi 0.85): 6.10a gives 13.5 + 10.5 = 24.0 kN/m, 6.10b 11.475 + 15 = 26.475 kN/m,
// so 6.10b governs with My,Ed = 26.475 * 25/8 = 82.73 kNm against Mpl,y,Rd = 147.67 kNm.
// Lateral-torsional buckling over the whole span: C1 = 1.12 (uniform load, pinned),
// Mcr = C1 pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz)), chi_LT by 6.3.2.3
// (lambda_LT,0 0.4, beta 0.75, curve b for h/b = 2) with f, kc = 1/sqrt(C1). Hand
// calculation, 0.5 %.
TEST(Acceptance, Ipe300BeamUnderEq610ab) {
    Program program;
    auto m = PinnedMember(program, kIPE, kS235, 5);
    m->profile.RowIPE = kRowIPE300;
    m->loads.LoadInputMode = 1;
    m->comb.LoadCombination = 3;
    UniformZ(m->loads, 1, 10, 0);  // G
    UniformZ(m->loads, 2, 10, 1);  // Q1
    Calculate(*m);
    ASSERT_NEAR(m->comb.GammaG610a, 1.35f, 1e-6);
    ASSERT_NEAR(m->comb.PsiQ1, 0.7f, 1e-6);

    const double qEd = 0.85 * 1.35 * 10 + 1.5 * 10;
    const double myEd = qEd * 25 / 8;
    EXPECT_EQ(m->analysis.CombGoverning, 2);
    EXPECT_NEAR(m->analysis.MyEdGov, myEd, 0.005 * myEd);
    EXPECT_NEAR(m->checks.SectionIRMax, myEd / 147.674, 0.005 * myEd / 147.674);

    // IPE 300 (catalogue): Iz 603.8 cm4, It 20.12 cm4, Iw 125.9e3 cm6; Wpl,y 628.4 cm3.
    const double E = 210000, G = E / 2.6, L = 5000, Iz = 6.038e6, It = 20.12e4, Iw = 0.1259e12;
    const double c1 = 1.12;
    const double mcr = c1 * kPi * kPi * E * Iz / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz));
    const double lam = std::sqrt(628.4e3 * 235 / mcr);
    const double phi = 0.5 * (1 + 0.34 * (lam - 0.4) + 0.75 * lam * lam);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - 0.75 * lam * lam)));
    const double kc = 1 / std::sqrt(c1);
    const double f = std::min(1.0, 1 - 0.5 * (1 - kc) * (1 - 2 * (lam - 0.8) * (lam - 0.8)));
    const double chiMod = std::min({1.0, chi / f, 1 / (lam * lam)});
    const double irLt = myEd / (chiMod * 147.674);
    EXPECT_NEAR(m->design.Mcr, mcr, 0.005 * mcr);
    EXPECT_NEAR(m->design.ChiLTmod, chiMod, 0.005 * chiMod);
    EXPECT_NEAR(m->checks.MemberIRMax, irLt, 0.005 * irLt);
    EXPECT_EQ(m->checks.BucklingLtText[4], " < 1.0 (Ch 6.3.2)");
}

// IPE 200, S355, L = 3 m under a constant My,Ed = 30 kNm (equal end moments), load at the
// centroid: the shipped row's torsion and warping constants carry through to Mcr.
// Catalogue: Iz 142.4 cm4, It 6.98 cm4, Iw 12.99e3 cm6, Wpl,y 220.6 cm3; E = 210000, G = E/2.6.
// C1 = 1: Mcr = pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz))
//   = 327.93 kN * sqrt(9122 + 17192) mm = 53.20 kNm
// (with It 6.92 cm4, 53.05 kNm). lambda_LT = sqrt(220.6e3 * 355 / 53.20e6) = 1.2133;
// 6.3.2.3 curve b (h/b = 2): phi = 0.5 (1 + 0.34 (1.2133 - 0.4) + 0.75 * 1.2133^2) = 1.1903,
// chi_LT = 1/(phi + sqrt(phi^2 - 0.75 lambda^2)) = 0.5716, kc = 1 so f = 1;
// Mb,Rd = 0.5716 * 78.31 = 44.76 kNm, IR = 30/44.76 = 0.670. Tolerance 0.1 %: the printed
// catalogue values round the inputs by less than 0.05 %.
TEST(Acceptance, Ipe200UniformMomentMcrFromTheShippedTorsionConstant) {
    Program program;
    auto m = PinnedMember(program, kIPE, kS355, 3);
    m->profile.RowIPE = kRowIPE200;
    m->loads.LoadInputMode = 0;
    m->loads.EndForceN = 0;
    m->loads.EndMy[1] = m->loads.EndMy[2] = 30;
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "IPE200");

    const double E = 210000, G = E / 2.6, L = 3000, Iz = 142.4e4, It = 6.98e4, Iw = 12.99e9;
    const double mcr = kPi * kPi * E * Iz / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz));
    const double mRk = 220.6e3 * 355 / 1e6;
    const double lam = std::sqrt(mRk * 1e6 / mcr);
    const double phi = 0.5 * (1 + 0.34 * (lam - 0.4) + 0.75 * lam * lam);
    const double chi = 1 / (phi + std::sqrt(phi * phi - 0.75 * lam * lam));
    const DesignValues& d = m->design;
    EXPECT_NEAR(d.Mcr, mcr, 0.001 * mcr);
    EXPECT_NEAR(d.ChiLTmod, chi, 0.001 * chi);
    EXPECT_NEAR(m->checks.MemberIRMax, 30 / (chi * mRk), 0.001 * 30 / (chi * mRk));
    EXPECT_NEAR(mcr / 1e6, 53.20, 0.01);  // the hand values above
    EXPECT_NEAR(chi, 0.5716, 0.0001);
}

// A column whose only lateral load is its self-weight: the My diagram is the parabola of a
// distributed load with zero end moments (span moment governs, alpha_h = 0), so Table B.3
// gives Cmy = 0.95; the y plane carries nothing and takes the same shape (Cmz = 0.95).
// The plane flags come from the loads of this calculation, not from an earlier drawing.
TEST(Acceptance, SelfWeightShapesTheMomentFactorsOfAColumn) {
    Program program;
    auto m = PinnedMember(program, kIPE, kS235, 5);
    m->profile.RowIPE = kRowIPE300;
    m->loads.LoadInputMode = 1;
    m->comb.LoadCombination = 5;
    m->comb.InteractionMethod = 2;
    m->loads.AxialLoad[1] = 200;
    m->loads.AxialLoadChecked[1] = true;
    m->loads.SelfWeightOn = 1;
    Calculate(*m);
    EXPECT_GT(m->analysis.MyEdGov, 0);
    EXPECT_DOUBLE_EQ(m->design.Cmy, 0.95);
    EXPECT_DOUBLE_EQ(m->design.Cmz, 0.95);
    EXPECT_FLOAT_EQ(m->design.CmLT, 0.95f);
    EXPECT_EQ(m->checks.BucklingYText[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
}
