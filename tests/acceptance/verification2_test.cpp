// Second set of whole-member verifications against hand calculations: the EN 1990 load
// combinations under two annexes, end-force input, and channel columns that buckle in the
// torsional-flexural mode.
//
// Each member starts from a new project on the shipped tables, material file and setup file
// and goes through the program's own member analysis and full recalculation. The hand values
// are written out below as formulas on catalogue values (EN 1990 Annex A1 Table A1.2(B),
// EN 1993-1-1), never on the program's intermediate results. Tolerance 0.5 %.
//
// Common inputs: E = 210000 N/mm2, G = E/2.6, pi^2 E = 2072616 N/mm2; psi0 = 0.7 for Q1 and
// Q2 (the new project's setting).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/cmoment.h"
#include "common/program_fixture.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 210000, kG = kE / 2.6;
constexpr double kTol = 0.005;
constexpr int16_t kIPE = 4, kUPE = 5;
constexpr int16_t kS235 = 0, kS355 = 5;

::testing::AssertionResult Near(double actual, double expected, double tol = kTol) {
    if (std::fabs(actual - expected) <= tol * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << ", hand calculation " << expected << " ("
                                         << 100 * (actual / expected - 1) << " %)";
}

// chi of 6.3.1.2 (Eq 6.49).
double Chi(double lambda, double alpha) {
    if (lambda <= 0.2) return 1;
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

using testing::Program;

std::unique_ptr<Model> Member(const Program& program, int16_t type, int16_t grade, float length) {
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = type;
    m->material.SteelGrade = grade;
    m->member.MemberLength = length;
    m->member.SupportCase = 0;  // pinned - pinned
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 1.0f;
    m->member.LtbLengthFactor = 1.0f;
    m->member.LateralRestraintCount = 0;
    m->member.LtbCheckOn = 0;
    return m;
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

void SetAnnex(Model& m, int16_t annex, int16_t combination, int16_t safetyClass = 2) {
    m.comb.AnnexIndex = annex;
    m.comb.LoadCombination = combination;
    m.comb.SafetyClass = safetyClass;
    SetupBas::ApplyAnnexDefaults(m, annex);
    SetupBas::ComputeLoadFactors(m, annex);
}

// ---- (a) Load combinations ----------------------------------------------------------------
//
// IPE 300, L = 6 m, simply supported; z-plane uniform loads G = 10, Q1 = 8, Q2 = 5 kN/m and
// the self-weight: 42.2 kg/m (A = 5381 mm2 at 7850 kg/m3) * 9.81 m/s2 = 0.414 kN/m, so
// Gk = 10.414 kN/m. (The program takes g = 10 m/s2, 0.422 kN/m: +0.08 % on Gk here, a
// conservative 1.9 % on the self-weight alone.)
// My,Ed = q L^2 / 8 = 4.5 q at mid-span, VEd = q L / 2 = 3 q at the support.
// Deflection under G + Q1 + psi0 Q2 (characteristic, 6.14b): 5 q L^4 / (384 E Iy),
// Iy = 8356e4 mm4.
//
// EU (Table A1.2(B), recommended values):
//   6.10 : 1.35 G + 1.5 Q1 + 1.5*0.7 Q2                 = 14.059 + 12 + 5.25 = 31.309
//   6.10a: 1.35 G + 1.5*0.7 Q1 + 1.5*0.7 Q2             = 14.059 + 8.4 + 5.25 = 27.709
//   6.10b: 0.85*1.35 G + 1.5 Q1 + 1.5*0.7 Q2            = 11.950 + 17.25      = 29.200
//   6.10a/b: the larger, 6.10b.
// DK (DS/EN 1990 DK NA, consequence class CC2, KFI = 1.0):
//   6.10a: 1.2 G (permanent actions alone)              = 12.497
//   6.10b: 1.0 G + 1.5 Q1 + 1.5*0.7 Q2                  = 10.414 + 17.25      = 27.664
//   CC3 (KFI = 1.1): 6.10b 1.1 (1.0 G + 1.5 Q1 + 1.05 Q2) = 30.430
// NO (NS-EN 1990 NA, xi = 0.89):
//   6.10a: 1.35 G + 1.05 Q1 + 1.05 Q2                   = 27.709
//   6.10b: 0.89*1.35 G + 1.5 Q1 + 1.05 Q2               = 12.513 + 17.25      = 29.763
TEST(Verification2, LoadCombinationsOfAnIpeBeam) {
    Program program;
    const double L = 6.0, Iy = 8356e4;
    const double G = 10 + 5381e-6 * 7850 * 9.81 / 1000, Q1 = 8, Q2 = 5;
    const double slsQ = G + Q1 + 0.7 * Q2;
    const double defl = 5 * slsQ * std::pow(L * 1000, 4) / (384 * kE * Iy);

    struct Case {
        const char* what;
        int16_t annex, combination, safetyClass;
        double q;         // design line load, kN/m
        int16_t governing;  // 6.10a/b only
        double slsQ;
    };
    const Case cases[] = {
        {"EU 6.10", 0, 0, 2, 1.35 * G + 1.5 * Q1 + 1.05 * Q2, 0, slsQ},
        {"EU 6.10a", 0, 1, 2, 1.35 * G + 1.05 * Q1 + 1.05 * Q2, 0, slsQ},
        {"EU 6.10b", 0, 2, 2, 0.85 * 1.35 * G + 1.5 * Q1 + 1.05 * Q2, 0, slsQ},
        {"EU 6.10a/b", 0, 3, 2, 0.85 * 1.35 * G + 1.5 * Q1 + 1.05 * Q2, 2, slsQ},
        {"EU basic loads", 0, 5, 2, G + Q1 + Q2, 0, G + Q1 + Q2},
        {"DK 6.10a", 3, 1, 2, 1.2 * G, 0, slsQ},
        {"DK 6.10b", 3, 2, 2, 1.0 * G + 1.5 * Q1 + 1.05 * Q2, 0, slsQ},
        {"DK 6.10a/b", 3, 3, 2, 1.0 * G + 1.5 * Q1 + 1.05 * Q2, 2, slsQ},
        {"DK 6.10b CC3", 3, 2, 3, 1.1 * (1.0 * G + 1.5 * Q1 + 1.05 * Q2), 0, slsQ},
        {"NO 6.10a", 1, 1, 2, 1.35 * G + 1.05 * Q1 + 1.05 * Q2, 0, slsQ},
        {"NO 6.10b", 1, 2, 2, 0.89 * 1.35 * G + 1.5 * Q1 + 1.05 * Q2, 0, slsQ},
        {"NO 6.10a/b", 1, 3, 2, 0.89 * 1.35 * G + 1.5 * Q1 + 1.05 * Q2, 2, slsQ},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto m = Member(program, kIPE, kS235, static_cast<float>(L));
        m->profile.RowIPE = 10;
        Loads& l = m->loads;
        const double rows[] = {10, Q1, Q2};
        for (int i = 0; i < 3; ++i) {
            l.UniformLoad[i + 1] = static_cast<float>(rows[i]);
            l.UniformLoadCase[i + 1] = static_cast<int16_t>(i);
            l.UniformLoadDir[i + 1] = 1;
            l.UniformLoadChecked[i + 1] = true;
        }
        l.SelfWeightOn = 1;
        SetAnnex(*m, k.annex, k.combination, k.safetyClass);
        ASSERT_FLOAT_EQ(m->comb.PsiQ1, 0.7f);
        ASSERT_FLOAT_EQ(m->comb.PsiQ2, 0.7f);
        Calculate(*m);
        ASSERT_EQ(m->display->velkona.obeam, "IPE300");
        const AnalysisResults& a = m->analysis;
        EXPECT_TRUE(Near(a.QEdTotal, k.q));
        EXPECT_TRUE(Near(a.MyEdGov, k.q * L * L / 8));
        EXPECT_TRUE(Near(std::max(std::fabs(a.VzEdMax), std::fabs(a.VzEdMin)), k.q * L / 2));
        EXPECT_TRUE(Near(a.DeflZAbs, defl * k.slsQ / slsQ));
        if (k.governing != 0) {
            EXPECT_EQ(a.CombGoverning, k.governing);
        }
    }
}

// User factors: ULS 1.2 G + 1.4 Q1 + 1.1 Q2, SLS 1.0 G + 0.9 Q1 + 0.5 Q2, self-weight on.
TEST(Verification2, UserFactorsOfAnIpeBeam) {
    Program program;
    const double L = 6.0, Iy = 8356e4;
    const double G = 10 + 5381e-6 * 7850 * 9.81 / 1000, Q1 = 8, Q2 = 5;
    auto m = Member(program, kIPE, kS235, static_cast<float>(L));
    m->profile.RowIPE = 10;
    Loads& l = m->loads;
    const double rows[] = {10, Q1, Q2};
    for (int i = 0; i < 3; ++i) {
        l.UniformLoad[i + 1] = static_cast<float>(rows[i]);
        l.UniformLoadCase[i + 1] = static_cast<int16_t>(i);
        l.UniformLoadDir[i + 1] = 1;
        l.UniformLoadChecked[i + 1] = false;  // the check boxes play no part here
    }
    l.SelfWeightOn = 1;
    SetAnnex(*m, 0, 4);
    m->comb.UlsFactorG = 1.2f;
    m->comb.UlsFactorQ1 = 1.4f;
    m->comb.UlsFactorQ2 = 1.1f;
    m->comb.SlsFactorG = 1.0f;
    m->comb.SlsFactorQ1 = 0.9f;
    m->comb.SlsFactorQ2 = 0.5f;
    Calculate(*m);
    const double q = 1.2 * G + 1.4 * Q1 + 1.1 * Q2, qs = G + 0.9 * Q1 + 0.5 * Q2;
    EXPECT_TRUE(Near(m->analysis.MyEdGov, q * L * L / 8));
    EXPECT_TRUE(Near(m->analysis.VzEdMax, q * L / 2));
    EXPECT_TRUE(Near(m->analysis.DeflZAbs, 5 * qs * std::pow(L * 1000, 4) / (384 * kE * Iy)));
}

// ---- (b) End-force input --------------------------------------------------------------------
//
// IPE 300, S235, L = 4 m, pinned, LTB check off (laterally restrained), end forces
// N = 300 kN, My = +40 kNm at end 1 and -20 kNm at end 2, Vz = -15 kN (= (M2 - M1)/L).
// The moment is linear: M(x) = 40 - 60 x/L, 10 kNm at mid-span.
// Catalogue: A 5381 mm2, Iy 8356e4, Iz 603.8e4 mm4, Wpl,y 628.4e3 mm3, h 300, b 150,
// tw 7.1, tf 10.7. NRk = A fy = 1264.5 kN; Mpl,y,Rd = 147.67 kNm.
// Section (6.2.9.1): NEd = 300 <= 0.25 Npl = 316.1 but > 0.5 hw tw fy = 232.4 kN, so
// Mpl is reduced: n = 0.2372, a = (A - 2 b tf)/A = 0.4035,
// MN,y,Rd = Mpl (1 - n)/(1 - 0.5 a) = 141.1 kNm; 40/141.1 = 0.284.
// Member (Annex B, Table B.1, class 1/2, not susceptible to torsional deformation):
// Ncr,y = pi^2 E Iy / L^2 = 10824 kN, lambda_y = 0.342, curve a (alpha 0.21);
// Ncr,z = 782.2 kN, lambda_z = 1.271, curve b (alpha 0.34);
// psi = -20/40 = -0.5: Cmy = max(0.4, 0.6 + 0.4 psi) = 0.4;
// kyy = Cmy min(1 + (lambda_y - 0.2) ny, 1 + 0.8 ny), kzy = 0.6 kyy;
// 6.61: ny + kyy My/Mpl; 6.62: nz + kzy My/Mpl.
TEST(Verification2, EndForcesOnAnIpeBeamColumn) {
    Program program;
    auto m = Member(program, kIPE, kS235, 4);
    m->profile.RowIPE = 10;
    Loads& l = m->loads;
    l.LoadInputMode = 0;
    l.EndForceN = 300;
    l.EndMy = {0, 40, -20};
    l.EndVz = {0, -15, -15};
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "IPE300");
    ASSERT_EQ(m->comb.InteractionMethod, 2);

    const AnalysisResults& a = m->analysis;
    for (int j = 0; j <= 50; j += 5) EXPECT_NEAR(a.MyDiagram[static_cast<size_t>(j)], 40 - 60 * j / 50.0, 1e-3) << j;
    for (int k = 0; k <= a.LastStation; ++k)
        EXPECT_NEAR(a.MyEdSt[static_cast<size_t>(k)], 40 - 60 * a.StationXL[static_cast<size_t>(k)], 1e-3) << k;
    EXPECT_NEAR(a.NEd, 300, 1e-9);
    EXPECT_NEAR(a.PsiMy, -0.5, 1e-6);

    const double A = 5381, fy = 235, L = 4000;
    const double nRk = A * fy / 1000, mpl = 628.4e3 * fy / 1e6;
    const double n = 300 / nRk, aw = (A - 2 * 150 * 10.7) / A;
    const double mN = std::min(mpl, mpl * (1 - n) / (1 - 0.5 * aw));
    const DesignValues& d = m->design;
    EXPECT_LE(d.ClassMy, 2);
    EXPECT_TRUE(Near(m->checks.SectionIRMax, 40 / mN));

    const double ncrY = kPi * kPi * kE * 8356e4 / (L * L) / 1000, ncrZ = kPi * kPi * kE * 603.8e4 / (L * L) / 1000;
    const double ly = std::sqrt(nRk / ncrY), lz = std::sqrt(nRk / ncrZ);
    const double chiY = Chi(ly, 0.21), chiZ = Chi(lz, 0.34);
    const double ny = 300 / (chiY * nRk), nz = 300 / (chiZ * nRk);
    const double cmy = 0.4;
    const double kyy = cmy * std::min(1 + (ly - 0.2) * ny, 1 + 0.8 * ny), kzy = 0.6 * kyy;
    EXPECT_TRUE(Near(d.NcrY, ncrY));
    EXPECT_TRUE(Near(d.ChiZ, chiZ));
    EXPECT_TRUE(Near(d.Kyy, kyy));
    const double irY = ny + kyy * 40 / mpl, irZ = nz + kzy * 40 / mpl;
    EXPECT_TRUE(Near(m->checks.MemberIRMax, std::max(irY, irZ)));
}

// ---- (c) Channel columns ------------------------------------------------------------------
//
// UPE 200 (catalogue): h 200, b 80, tw 6, tf 11, r 13; A 2900 mm2, Iy 1910e4, Iz 187e4 mm4,
// It 8.89e4 mm4, Iw 0.011e12 mm6, shear centre e0 = 30.5 mm from the web's centre line.
// Centroid from the back of the web, with the two root fillets ((1 - pi/4) r^2 = 36.3 mm2
// each, at tw + 0.2234 r):
//   ys = (2*80*11*40 + 178*6*3 + 72.5*(6 + 2.9)) / 2900.5 = 25.60 mm,
// so the shear centre lies y0 = ys - tw/2 + e0 = 53.1 mm from the centroid, and
//   i0^2 = y0^2 + (Iy + Iz)/A = 2820 + 7231 = 10051 mm2, beta = 1 - y0^2/i0^2 = 0.7195.
// S355 (tf <= 40): fy = 355, NRk = A fy = 1029.5 kN. Table 6.2: U sections, curve c for both
// axes (alpha 0.49); 6.3.1.4(1): torsional-flexural buckling takes the curve of the z axis.
// L = 1.0 m, pinned, torsional length L:
//   Ncr,y = pi^2 E Iy / L^2 = 39587 kN; Ncr,z = 3876 kN;
//   Ncr,T = (pi^2 E Iw / L^2 + G It) / i0^2 = (22.80e9 + 7.18e9) / 10051 = 2983 kN;
//   Ncr,TF = [Ncr,y + Ncr,T - sqrt((Ncr,y + Ncr,T)^2 - 4 beta Ncr,y Ncr,T)] / (2 beta)
//          = 2918 kN < Ncr,z: the torsional-flexural mode governs.
//   lambda_z = sqrt(1029.5/3876) = 0.515, chi_z = 0.834;
//   lambda_TF = sqrt(1029.5/2918) = 0.594, chi_TF = 0.789;
//   Nb,Rd = chi_TF NRk = 812 kN; NEd = 600 kN: IR = 0.739 (flexural alone: 0.699).
// L = 3.0 m: Ncr,z = 430.7 kN, Ncr,T = (2.533e9 + 7.18e9)/10051 = 966 kN, Ncr,TF ~ 952 kN:
// flexural buckling about z governs (lambda_z = 1.546, chi_z = 0.300).
TEST(Verification2, Upe200ColumnTorsionalFlexuralBuckling) {
    Program program;
    const double A = 2900, Iy = 1910e4, Iz = 187e4, It = 8.89e4, Iw = 0.011e12, fy = 355;
    const double ys = (2 * 80 * 11 * 40 + 178 * 6 * 3 + 2 * (1 - kPi / 4) * 169 * (6 + 0.2234 * 13)) /
                      (2 * 80 * 11 + 178 * 6 + 2 * (1 - kPi / 4) * 169);
    const double y0 = ys - 3 + 30.5;
    const double i0sq = y0 * y0 + (Iy + Iz) / A, beta = 1 - y0 * y0 / i0sq;
    const double nRk = A * fy / 1000;

    for (double L : {1000.0, 3000.0}) {
        SCOPED_TRACE(L);
        auto m = Member(program, kUPE, kS355, static_cast<float>(L / 1000));
        m->profile.RowUPE = 6;
        m->loads.AxialLoad[1] = 600 * L / 1000 < 1000 ? 600 : 250;
        m->loads.AxialLoadCase[1] = 0;
        m->loads.AxialLoadChecked[1] = true;
        const double nEd = m->loads.AxialLoad[1];
        Calculate(*m);
        ASSERT_EQ(m->display->velkona.obeam, "UPE200");
        const DesignValues& d = m->design;
        ASSERT_FLOAT_EQ(m->material.Fy, 355.0f);
        ASSERT_FLOAT_EQ(d.AlphaZ, 0.49f);

        const double ncrY = kPi * kPi * kE * Iy / (L * L) / 1000;
        const double ncrZ = kPi * kPi * kE * Iz / (L * L) / 1000;
        const double ncrT = (kPi * kPi * kE * Iw / (L * L) + kG * It) / i0sq / 1000;
        const double s = ncrY + ncrT;
        const double ncrTF = (s - std::sqrt(s * s - 4 * beta * ncrY * ncrT)) / (2 * beta);
        EXPECT_TRUE(Near(d.NcrZ, ncrZ));
        EXPECT_TRUE(Near(d.NcrT, ncrT));
        EXPECT_TRUE(Near(d.NcrTF, ncrTF));

        const double chi = std::min({Chi(std::sqrt(nRk / ncrY), 0.49), Chi(std::sqrt(nRk / ncrZ), 0.49),
                                     Chi(std::sqrt(nRk / ncrTF), 0.49)});
        EXPECT_TRUE(Near(m->checks.MemberIRMax, nEd / (chi * nRk)));
    }
}

// UPE 200, S355, L = 1.0 m, laterally restrained (LTB check off), end forces N = 300 kN and a
// uniform moment My = 15 kNm (psi = 1, Cmy = 1.0). Values of the column above:
// chi_y = 1 (lambda_y = 0.161), chi for the z side = chi_TF = 0.789;
// Mpl,y,Rd = Wpl,y fy = 220e3 * 355 = 78.1 kNm.
// Annex B, Table B.1 (class 1/2): kyy = Cmy min(1 + (lambda_y - 0.2) ny, 1 + 0.8 ny),
// kzy = 0.6 kyy; 6.61: ny + kyy My/Mpl = 0.291 + 0.190 = 0.48;
// 6.62: nz + kzy My/Mpl = 0.369 + 0.114 = 0.48.
TEST(Verification2, Upe200BeamColumnUnderEndForces) {
    Program program;
    const double A = 2900, Iy = 1910e4, Iz = 187e4, It = 8.89e4, Iw = 0.011e12, fy = 355, L = 1000;
    const double ys = (2 * 80 * 11 * 40 + 178 * 6 * 3 + 2 * (1 - kPi / 4) * 169 * (6 + 0.2234 * 13)) /
                      (2 * 80 * 11 + 178 * 6 + 2 * (1 - kPi / 4) * 169);
    const double y0 = ys - 3 + 30.5;
    const double i0sq = y0 * y0 + (Iy + Iz) / A, beta = 1 - y0 * y0 / i0sq;
    const double nRk = A * fy / 1000, mpl = 220e3 * fy / 1e6;

    auto m = Member(program, kUPE, kS355, 1);
    m->profile.RowUPE = 6;
    m->loads.LoadInputMode = 0;
    m->loads.EndForceN = 300;
    m->loads.EndMy = {0, 15, 15};
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "UPE200");
    ASSERT_EQ(m->comb.InteractionMethod, 2);
    const DesignValues& d = m->design;
    EXPECT_LE(d.ClassMy, 2);

    const double ncrY = kPi * kPi * kE * Iy / (L * L) / 1000;
    const double ncrZ = kPi * kPi * kE * Iz / (L * L) / 1000;
    const double ncrT = (kPi * kPi * kE * Iw / (L * L) + kG * It) / i0sq / 1000;
    const double s = ncrY + ncrT;
    const double ncrTF = (s - std::sqrt(s * s - 4 * beta * ncrY * ncrT)) / (2 * beta);
    const double ly = std::sqrt(nRk / ncrY);
    const double chiY = Chi(ly, 0.49);
    const double chiZ = std::min(Chi(std::sqrt(nRk / ncrZ), 0.49), Chi(std::sqrt(nRk / ncrTF), 0.49));
    const double ny = 300 / (chiY * nRk), nz = 300 / (chiZ * nRk);
    const double kyy = std::min(1 + (ly - 0.2) * ny, 1 + 0.8 * ny), kzy = 0.6 * kyy;
    EXPECT_TRUE(Near(d.Kyy, kyy));
    EXPECT_TRUE(Near(d.Kzy, kzy));
    EXPECT_TRUE(Near(m->checks.MemberIRMax, std::max(ny + kyy * 15 / mpl, nz + kzy * 15 / mpl)));
}

}  // namespace
}  // namespace velkona
