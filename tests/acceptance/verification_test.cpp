// Verification of whole members against hand calculations by EN 1993-1-1.
//
// Each member starts from a new project on the shipped tables, material file and setup file
// (the recommended values of the standard: gamma_M0 = gamma_M1 = 1.0 unless the case sets
// an annex), goes through the program's own member analysis and the full recalculation,
// and its final resistances and utilisations are compared with values worked out by hand
// from the catalogue section values. The hand calculations are written out below as
// formulas on those catalogue values, never on the program's intermediate results.
//
// Common inputs: E = 210000 N/mm2, G = E/2.6 (the program's value; 81000 in 3.2.6 changes
// Mcr by less than 0.2 %), pi^2 E = 2072616 N/mm2. fy by EN 1993-1-1 Table 3.1 for the
// thickest part (t <= 40 mm or 40 < t <= 80 mm); under the UK annex by the product standard
// (EN 10025-2: t <= 16, 16 < t <= 40, ...). Tolerance 0.5 % unless a printed (rounded) text
// is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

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

constexpr int16_t kHEA = 1, kHEB = 2, kIPE = 4, kBritishI = 101;
constexpr int16_t kS235 = 0, kS275 = 2, kS355 = 5;

// Support cases of the member analysis.
constexpr int16_t kPinnedPinned = 0, kPinnedFixed = 1, kCantilever = 4;

// Relative closeness, for the stated tolerance.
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

// Mcr of a doubly symmetric I section (C1, C2 form, k = kw = 1), N*mm.
double Mcr(double c1, double c2, double zg, double L, double Iz, double It, double Iw) {
    const double euler = kPi * kPi * kE * Iz / (L * L);
    const double c2zg = c2 * zg;
    return c1 * euler * (std::sqrt(Iw / Iz + L * L * kG * It / (kPi * kPi * kE * Iz) + c2zg * c2zg) - c2zg);
}

// chi_LT,mod of 6.3.2.3 with f of 6.3.2.3(2), kc = 1/sqrt(C1).
double ChiLtRolled(double lambda, double alphaLt, double lambda0, double beta, double c1) {
    const double phi = 0.5 * (1 + alphaLt * (lambda - lambda0) + beta * lambda * lambda);
    const double chi = std::min({1.0, 1 / (phi + std::sqrt(phi * phi - beta * lambda * lambda)), 1 / (lambda * lambda)});
    const double kc = 1 / std::sqrt(c1);
    const double f = std::min(1.0, 1 - 0.5 * (1 - kc) * (1 - 2 * (lambda - 0.8) * (lambda - 0.8)));
    return std::min({1.0, chi / f, 1 / (lambda * lambda)});
}

using testing::Program;

std::unique_ptr<Model> Member(const Program& program, int16_t type, int16_t grade, float length, int16_t support) {
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = type;
    m->material.SteelGrade = grade;
    m->member.MemberLength = length;
    m->member.SupportCase = support;
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 1.0f;
    m->member.LtbLengthFactor = 1.0f;
    m->member.LateralRestraintCount = 0;
    return m;
}

void Axial(Model& m, float n) {
    m.loads.AxialLoad[1] = n;
    m.loads.AxialLoadCase[1] = 0;
    m.loads.AxialLoadChecked[1] = true;
}

void UniformZ(Model& m, float q) {
    m.loads.UniformLoad[1] = q;
    m.loads.UniformLoadCase[1] = 0;
    m.loads.UniformLoadDir[1] = 1;
    m.loads.UniformLoadChecked[1] = true;
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

// ---- (a) IPE 300, S235, simply supported, L = 6 m, q = 12 kN/m on the top flange --------
//
// Catalogue: h 300, b 150, tw 7.1, tf 10.7, r 15; A 5381 mm2, Iy 8356e4, Iz 603.8e4 mm4,
// It 20.12e4 mm4, Iw 125.9e9 mm6, Wpl,y 628.4e3 mm3. fy = 235 (tf <= 40), eps = 1.
// Class: web c/t = 248.6/7.1 = 35.0 <= 72; flange c/t = 56.45/10.7 = 5.28 <= 9: class 1.
// Mc,Rd = Wpl,y fy / gM0 = 147.67 kNm (6.13).
// Av = A - 2 b tf + (tw + 2r) tf = 2568 mm2 >= eta hw tw = 1.2*278.6*7.1 = 2374 (6.2.6(3)a);
// Vpl,Rd = Av fy / (sqrt3 gM0) = 348.4 kN (6.18). hw/tw = 39.2 <= 72 eps/eta = 60: no shear
// buckling.
// MEd = q L^2 / 8 = 54 kNm, VEd = q L / 2 = 36 kN.
// LTB (default method 6.3.2.3, load on the top flange as in a new project): C1 = 1.12,
// C2 = 0.45, zg = h/2 = 150 mm; Mcr = 78.30 kNm, lambda_LT = 1.373; curve b (h/b = 2 <= 2),
// lambda_LT,0 = 0.4, beta = 0.75: chi_LT = 0.4859; kc = 1/sqrt(C1) = 0.945, f = 0.9906,
// chi_LT,mod = 0.4905; Mb,Rd = chi_LT,mod Wpl,y fy / gM1 = 72.44 kNm; IR = 54/72.44 = 0.745.
// Deflection 5 q L^4 / (384 E Iy) = 11.54 mm against L/300 = 20 mm: 0.58.
TEST(Verification, Ipe300BeamWithLateralTorsionalBuckling) {
    Program program;
    auto m = Member(program, kIPE, kS235, 6, kPinnedPinned);
    m->profile.RowIPE = 10;
    m->member.LtbCheckOn = 1;
    UniformZ(*m, 12);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "IPE300");
    ASSERT_EQ(m->member.LtbMethod, 3);  // the new project's method: 6.3.2.3
    ASSERT_EQ(m->member.LoadLevel, 1);  // and the load on the top flange
    ASSERT_EQ(m->comb.DeflectionLimit, 300);

    const double fy = 235, wpl = 628.4e3, L = 6000;
    const double mcRd = wpl * fy / 1e6;
    const double av = std::max(5381 - 2 * 150 * 10.7 + (7.1 + 2 * 15) * 10.7, 1.2 * (300 - 2 * 10.7) * 7.1);
    const double vplRd = av * fy / std::sqrt(3.0) / 1000;
    const double mEd = 12 * 36 / 8.0, vEd = 12 * 6 / 2.0;
    const double mcr = Mcr(1.12, 0.45, 150, L, 603.8e4, 20.12e4, 125.9e9);
    const double lambdaLt = std::sqrt(wpl * fy / mcr);
    const double chiMod = ChiLtRolled(lambdaLt, 0.34, 0.4, 0.75, 1.12);
    const double mbRd = chiMod * mcRd;
    const double defl = 5 * 12 * std::pow(L, 4) / (384 * kE * 8356e4);

    const DesignValues& d = m->design;
    EXPECT_EQ(d.ClassMy, 1);
    EXPECT_TRUE(Near(d.MyRd, mcRd));
    EXPECT_TRUE(Near(d.VplzRd, vplRd));
    EXPECT_TRUE(Near(m->analysis.MyEdGov, mEd));
    EXPECT_TRUE(Near(d.Mcr, mcr));
    EXPECT_TRUE(Near(d.LambdaLT, lambdaLt));
    EXPECT_TRUE(Near(d.ChiLTmod, chiMod));
    EXPECT_TRUE(Near(d.ChiLTmod * d.MyRdLT, mbRd));

    const CheckResults& c = m->checks;
    EXPECT_TRUE(Near(c.SectionIR1, mEd / mcRd));
    EXPECT_TRUE(Near(c.SectionIR3, vEd / vplRd));
    EXPECT_TRUE(Near(c.SectionIRMax, mEd / mcRd));
    EXPECT_TRUE(Near(c.MemberIRMax, mEd / mbRd));
    EXPECT_EQ(c.BucklingLtText[3], "0.75");
    EXPECT_TRUE(Near(m->analysis.DeflZAbs, defl));
    EXPECT_EQ(m->analysis.DeflZText[3], "0.58");

    // The general case (6.3.2.2) instead: Table 6.4, rolled I with h/b <= 2: curve a
    // (alpha_LT = 0.21), no f: phi = 0.5 (1 + 0.21 (1.3733 - 0.2) + 1.3733^2) = 1.5662,
    // chi_LT = 1/(phi + sqrt(phi^2 - lambda^2)) = 0.4312,
    // Mb,Rd = 63.68 kNm, IR = 0.848.
    m->member.LtbMethod = 2;
    Calculate(*m);
    const double chiGeneral = Chi(lambdaLt, 0.21);
    EXPECT_TRUE(Near(d.ChiLTmod, chiGeneral));
    EXPECT_TRUE(Near(c.MemberIRMax, mEd / (chiGeneral * mcRd)));
    EXPECT_NEAR(chiGeneral, 0.4312, 0.0005);  // the hand value above
}

// ---- IPE 300, S235, L = 6 m, q = 30 kN/m at the centroid, one lateral restraint at mid-span --
//
// Each 3 m segment carries the half of the parabola from 0 at the support to
// My,Ed = q L^2/8 = 135 kNm at the restraint: M/Mmax = 0, 0.4375, 0.75, 0.9375, 1 at its ends
// and quarter points. Its C1 is not that of a straight diagram with psi = 0 (1.77): by the
// closed form for any diagram (Lopez, Yong and Serna; k = 1)
// C1 = 1/sqrt((1 + 5*0.4375^2 + 10*0.75^2 + 5*0.9375^2)/21) = 1.324
// (the quarter-point rule 12.5/(2.5 + 3*0.4375 + 4*0.75 + 3*0.9375) gives 1.30 alike).
// Mcr = C1 pi^2 E Iz/Ls^2 sqrt(Iw/Iz + Ls^2 G It/(pi^2 E Iz)) = 332.1 kNm, lambda_LT = 0.6668,
// 6.3.2.3 curve b: chi_LT = 0.8859, kc = 1/sqrt(C1) = 0.869, f = 0.9368, chi_LT,mod = 0.9457;
// Mb,Rd = 139.65 kNm, IR = 135/139.65 = 0.967. (With C1 = 1.77: chi_LT,mod = 1, IR = 0.914.)
TEST(Verification, Ipe300RestrainedAtMidSpanUnderUniformLoad) {
    Program program;
    auto m = Member(program, kIPE, kS235, 6, kPinnedPinned);
    m->profile.RowIPE = 10;
    m->member.LtbCheckOn = 1;
    m->member.LateralRestraintCount = 1;
    m->member.LoadLevel = 2;
    UniformZ(*m, 30);
    Calculate(*m);

    const double fy = 235, wpl = 628.4e3, mcRd = wpl * fy / 1e6, mEd = 30 * 36 / 8.0;
    const double q1 = 0.4375, q2 = 0.75, q3 = 0.9375;
    const double c1 = 1 / std::sqrt((1 + 5 * q1 * q1 + 10 * q2 * q2 + 5 * q3 * q3) / 21);
    const double mcr = Mcr(c1, 0, 0, 3000, 603.8e4, 20.12e4, 125.9e9);
    const double chiMod = ChiLtRolled(std::sqrt(wpl * fy / mcr), 0.34, 0.4, 0.75, c1);

    const DesignValues& d = m->design;
    EXPECT_TRUE(Near(d.C1, c1));
    EXPECT_TRUE(Near(d.Mcr, mcr));
    EXPECT_TRUE(Near(d.ChiLTmod, chiMod));
    EXPECT_TRUE(Near(std::fabs(m->analysis.MyEdGov), mEd));
    EXPECT_TRUE(Near(m->checks.MemberIRMax, mEd / (chiMod * mcRd)));
    EXPECT_EQ(m->checks.BucklingLtText[3], "0.97");
    EXPECT_NEAR(c1, 1.324, 0.001);  // the hand value above
}

// ---- IPE 300, S235, load on the top flange (zg = h/2 = 150 mm) of restrained segments ----
//
// The end-moment factors of a segment carry no load-level term; the load above the shear
// centre inside the segment lowers Mcr. Independent energy (Rayleigh-Ritz) solutions of the
// fork-supported segments, catalogue values as above, within 1.5 %:
// (1) simply supported 6 m under a uniform load, restrained at mid-span: each 3 m half
//     Mcr = 300.4 kNm (335.6 kNm with the load at the centroid; 332.1 kNm by the closed-form
//     C1 above);
// (2) fixed-ended 6 m under a central point load, restrained at the third points: the 2 m
//     middle third (M from PL/24 at the restraints to PL/8 under the load) Mcr = 456.1 kNm
//     (620.3 kNm with the load at the centroid).
// (20 sine terms each for the lateral displacement and the twist, the displacement
// eliminated; the load factor where the remaining stiffness stops being positive definite.)
TEST(Verification, Ipe300TopFlangeLoadLowersTheSegmentMcr) {
    constexpr int16_t kFixedFixed = 2;
    Program program;
    auto m = Member(program, kIPE, kS235, 6, kPinnedPinned);
    m->profile.RowIPE = 10;
    m->member.LtbCheckOn = 1;
    m->member.LateralRestraintCount = 1;
    m->member.LoadLevel = 1;
    UniformZ(*m, 30);
    Calculate(*m);
    EXPECT_TRUE(Near(m->design.SegmentMcr[0], 300.4e6, 0.015));
    EXPECT_TRUE(Near(m->design.Mcr, 300.4e6, 0.015));

    m = Member(program, kIPE, kS235, 6, kFixedFixed);
    m->profile.RowIPE = 10;
    m->member.LtbCheckOn = 1;
    m->member.LateralRestraintCount = 2;
    m->member.LoadLevel = 1;
    m->loads.PointLoad[1] = 100;
    m->loads.PointLoadX[1] = 3;
    m->loads.PointLoadDir[1] = 1;
    m->loads.PointLoadCase[1] = 0;
    m->loads.PointLoadChecked[1] = true;
    Calculate(*m);
    EXPECT_TRUE(Near(m->design.SegmentMcr[1], 456.1e6, 0.015));
}

// ---- IPE 300, S235, simply supported, L = 6 m, two loads P = 30 kN ----------------------
//
// Load at the centroid (zg = 0); uniform-moment Mcr = 90.38 kNm. C1 of each diagram, from
// M/Mmax at the ends and quarter points (0, q1, q2, q3, 0):
// - by the closed form for any diagram (Lopez, Yong and Serna; k = 1):
//   C1 = 1/sqrt((1 + 5 q1^2 + 10 q2^2 + 5 q3^2)/21);
// - independently, by an energy (Rayleigh-Ritz, 20 sine terms) solution of this IPE 300 over
//   6 m, which gives 1.131 for a uniform load and 1.361 for one central load;
// - the single central load's row (1.35) and the uniform load's row (1.12) of the tables.
// (1) loads at L/3 and 2L/3, My,Ed = 60 kNm, q = 0.75, 1, 0.75: closed form 1.124, energy
//     solution 1.094, equivalent-moment rule 12.5/(2.5 + 3*0.75 + 4 + 3*0.75) = 1.136. The
//     diagram is bent (not straight from its peak to the support), so the table takes the
//     uniform load's 1.12, the lower value: C1 = 1.12. The rows were not made for this diagram,
//     and Mcr is at most the energy solution of its own: C1 1.094, Mcr = 98.88 kNm,
//     lambda_LT = 1.223, chi_LT,mod = 0.577, IR = 60/85.2 = 0.704.
// (2) loads at L/4 and 3L/4, My,Ed = 45 kNm, q = 1, 1, 1: closed form 1.000 (the rule
//     12.5/(2.5 + 3 + 4 + 3) gives 1.000 alike), energy solution 1.039; the table's 1.12 is
//     8 % above it. C1 = 1.000: Mcr = 90.38 kNm, lambda_LT = 1.278, chi_LT,mod = 0.5353.
// (3) loads at 0.2 L and 0.4 L, My,Ed = 1.4*0.4 PL - 0.2 PL = 64.8 kNm at 0.4 L,
//     q = 0.3/0.36, 0.3/0.36, 0.15/0.36: closed form 1.307, energy solution 1.303. Toward
//     end 2 the diagram is straight from its peak to the support (the central load's row,
//     1.35); toward end 1 it is bent at the first load, M(0.2 L) = 0.28 PL against 0.18 PL on
//     the straight line from the peak (0.36 PL) to the support, well outside a tenth of the
//     change (the uniform load's row, 1.12). Its mirror image reads the other way round; both
//     take the safer, 1.12, 14 % below the closed form: Mcr = 101.23 kNm as in (1).
// chi_LT,mod by 6.3.2.3, curve b, kc = 1/sqrt(C1); Mb,Rd = chi_LT,mod Wpl,y fy.
// Tolerance 1 % where the closed form is taken: the program reads the quarter points off its
// diagram at L/50 steps, and a load at L/4 puts a kink between two of them (M/Mmax = 0.98
// there instead of 1, C1 = 1.010).
TEST(Verification, Ipe300WithTwoPointLoads) {
    struct Case {
        float x1, x2;
        double mEd, q1, q2, q3;
        bool closedForm;  // else the uniform load's row
        double energy;    // C1 of the energy solution where it lies below (0: above)
    };
    const Case cases[] = {
        {2.0f, 4.0f, 60, 0.75, 1, 0.75, false, 1.094},
        {1.5f, 4.5f, 45, 1, 1, 1, true, 0},
        {1.2f, 2.4f, 64.8, 0.3 / 0.36, 0.3 / 0.36, 0.15 / 0.36, false, 0},
    };
    const double fy = 235, wpl = 628.4e3, mcRd = wpl * fy / 1e6;
    Program program;
    for (const Case& c : cases) {
        auto m = Member(program, kIPE, kS235, 6, kPinnedPinned);
        m->profile.RowIPE = 10;
        m->member.LtbCheckOn = 1;
        m->member.LoadLevel = 2;
        for (size_t i : {1, 2}) {
            m->loads.PointLoad[i] = 30;
            m->loads.PointLoadX[i] = i == 1 ? c.x1 : c.x2;
            m->loads.PointLoadDir[i] = 1;
            m->loads.PointLoadCase[i] = 0;
            m->loads.PointLoadChecked[i] = true;
        }
        Calculate(*m);

        const double closed = 1 / std::sqrt((1 + 5 * c.q1 * c.q1 + 10 * c.q2 * c.q2 + 5 * c.q3 * c.q3) / 21);
        const double c1 = c.closedForm ? closed : 1.12;
        const double mcr = Mcr(c.energy > 0 ? c.energy : c1, 0, 0, 6000, 603.8e4, 20.12e4, 125.9e9);
        const double chiMod = ChiLtRolled(std::sqrt(wpl * fy / mcr), 0.34, 0.4, 0.75, c1);

        // 1 % too for the energy solution: its hand value's digits.
        const double tol = c.closedForm || c.energy > 0 ? 0.01 : kTol;
        const DesignValues& d = m->design;
        EXPECT_TRUE(Near(d.C1, c1, tol)) << c.x1;
        EXPECT_LE(d.C1, closed * (1 + tol)) << c.x1;  // never above the closed form
        EXPECT_TRUE(Near(d.Mcr, mcr, tol)) << c.x1;
        EXPECT_TRUE(Near(std::fabs(m->analysis.MyEdGov), c.mEd)) << c.x1;
        EXPECT_TRUE(Near(d.ChiLTmod, chiMod, tol)) << c.x1;
        EXPECT_TRUE(Near(m->checks.MemberIRMax, c.mEd / (chiMod * mcRd), tol)) << c.x1;
    }
    // The hand values above.
    EXPECT_NEAR(1 / std::sqrt((1 + 10 * 0.75 * 0.75 + 10) / 21), 1.124, 0.001);
    const double q = 0.3 / 0.36, q3 = 0.15 / 0.36;
    EXPECT_NEAR(1 / std::sqrt((1 + 5 * q * q + 10 * q * q + 5 * q3 * q3) / 21), 1.307, 0.001);
}

// ---- (b) HEB 200, S355, pinned column, L = 4 m, NEd = 1000 kN ---------------------------
//
// Catalogue: h 200, b 200, tw 9, tf 15, r 18; A 7808 mm2, Iy 5696e4, Iz 2003e4 mm4.
// fy = 355 (tf <= 40), eps = 0.8136. Compression: web c/t = 134/9 = 14.9 <= 33 eps = 26.8,
// flange c/t = 77.5/15 = 5.17 <= 9 eps = 7.32: class 1; Nc,Rd = A fy = 2771.8 kN.
// Table 6.2, rolled, h/b = 1 <= 1.2, tf <= 100: curve b about y, c about z.
// Ncr,y = pi^2 E Iy / L^2 = 7378.5 kN, lambda_y = 0.6129, chi_y = 0.8305, Nb,y,Rd = 2302 kN;
// Ncr,z = 2594.7 kN, lambda_z = 1.0336, chi_z = 0.5207, Nb,z,Rd = 1443 kN (6.47, 6.49).
TEST(Verification, Heb200PinnedColumn) {
    Program program;
    auto m = Member(program, kHEB, kS355, 4, kPinnedPinned);
    m->profile.RowHEB = 5;
    Axial(*m, 1000);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "HEB200");

    const double fy = 355, A = 7808, L = 4000;
    const double nRk = A * fy / 1000;
    const double ncrY = kPi * kPi * kE * 5696e4 / (L * L) / 1000;
    const double ncrZ = kPi * kPi * kE * 2003e4 / (L * L) / 1000;
    const double chiY = Chi(std::sqrt(nRk / ncrY), 0.34);
    const double chiZ = Chi(std::sqrt(nRk / ncrZ), 0.49);

    const DesignValues& d = m->design;
    EXPECT_FLOAT_EQ(m->material.Fy, 355);
    EXPECT_EQ(d.ClassN, 1);
    EXPECT_EQ(d.CurveY, "b");
    EXPECT_EQ(d.CurveZ, "c");
    EXPECT_TRUE(Near(d.NcRd, nRk));
    EXPECT_TRUE(Near(d.NcrY, ncrY));
    EXPECT_TRUE(Near(d.NcrZ, ncrZ));
    EXPECT_TRUE(Near(d.ChiY, chiY));
    EXPECT_TRUE(Near(d.ChiZ, chiZ));
    EXPECT_TRUE(Near(d.NbyRd, chiY * nRk));
    EXPECT_TRUE(Near(d.NbzRd, chiZ * nRk));
    EXPECT_NEAR(chiZ * nRk, 1443, 1);  // the hand value above

    const CheckResults& c = m->checks;
    EXPECT_TRUE(Near(c.SectionIRMax, 1000 / nRk));
    EXPECT_EQ(c.BucklingYText[3], "0.43");
    EXPECT_EQ(c.BucklingZText[3], "0.69");
    EXPECT_TRUE(Near(c.MemberIRMax, 1000 / (chiZ * nRk)));
}

// ---- (c) HEA 300, fixed at x = L and pinned at x = 0, L = 5 m, NEd and q = 30 kN/m --------
//
// Catalogue: h 290, b 300, tw 8.5, tf 14, r 27; A 11253 mm2, Iy 18260e4 mm4,
// Wpl,y 1383e3 mm3, Wel,y = Iy/(h/2) = 1259.3e3 mm3. hw = 262 mm.
// Moments: |M| = q L^2 / 8 = 93.75 kNm at the fixed end with VEd = 5 q L / 8 = 93.75 kN;
// no shear reduction there (Av = 3728 mm2, Vpl,Rd >= 505 kN, 93.75 < Vpl,Rd / 2).
//
// S235 (eps = 1): Mpl,y,Rd = 325.0 kNm; flange c/t = 118.75/14 = 8.48 <= 9, web with NEd = 700 kN: alpha = 1,
// c/t = 24.5 <= 396/(13-1) = 33: class 1, so 6.2.9.1 applies. Npl,Rd = 2644.5 kN,
// n = 0.2647 > 0.25 (and NEd > 0.5 hw tw fy = 261.7 kN): reduce. a = (A - 2 b tf)/A = 0.2535;
// MN,y,Rd = Mpl,y,Rd (1 - n)/(1 - 0.5 a) = 325.0 * 0.7353/0.8732 = 273.7 kNm (6.36);
// IR = 93.75/273.7 = 0.3425.
//
// S355 (eps = 0.8136): flange c/t = 8.48 > 10 eps = 8.14, <= 14 eps: class 3, so the plastic
// interaction does not apply; the elastic criterion of 6.2.9.2 (the linear sum of 6.2.1(7)):
// NEd = 500 kN: IR = NEd/(A fy) + MEd/(Wel,y fy) = 500/3994.8 + 93.75/447.06 = 0.3349.
TEST(Verification, Hea300BeamColumnSectionCheck) {
    Program program;
    {
        auto m = Member(program, kHEA, kS235, 5, kPinnedFixed);
        m->profile.RowHEA = 10;
        m->member.BucklingFactorY = 0.7f;
        m->member.LtbCheckOn = 0;
        ASSERT_EQ(m->comb.InteractionMethod, 2);
        Axial(*m, 700);
        UniformZ(*m, 30);
        Calculate(*m);
        ASSERT_EQ(m->display->velkona.obeam, "HEA300");
        const double fy = 235, A = 11253, wpl = 1383e3;
        const double npl = A * fy / 1000, mpl = wpl * fy / 1e6;
        const double n = 700 / npl, a = (A - 2 * 300 * 14) / A;
        const double mN = mpl * (1 - n) / (1 - 0.5 * a);
        const double mEd = 30 * 25 / 8.0;
        EXPECT_TRUE(Near(std::fabs(m->analysis.MyEdMin), mEd));
        EXPECT_EQ(m->design.ClassMy, 1);
        EXPECT_TRUE(Near(m->design.MyRd, mpl));
        EXPECT_TRUE(Near(m->checks.SectionIR1, mEd / mpl));  // My alone governs line 1 (N alone 0.265)
        EXPECT_TRUE(Near(m->checks.SectionIR2, mEd / mN));
        EXPECT_EQ(m->checks.SectionText2[1], "IR = My,Ed/MN,y,Rd = ");
        EXPECT_EQ(m->checks.SectionText2[4], " < 1.0 (1.00L; Ch 6.2.9)");

        // Flexural buckling, Lcr,y = 0.7 L = 3.5 m, Lcr,z = L; Table 6.2: b about y, c about z.
        // Ncr,y = 30895 kN, lambda_y = 0.2926, chi_y = 0.9668, Nb,y,Rd = 2556.7 kN;
        // Ncr,z = 5231 kN, lambda_z = 0.7110, chi_z = 0.7179, Nb,z,Rd = 1898.4 kN.
        const double ncrY = kPi * kPi * kE * 18260e4 / (3500.0 * 3500) / 1000;
        const double ncrZ = kPi * kPi * kE * 6310e4 / (5000.0 * 5000) / 1000;
        EXPECT_TRUE(Near(m->design.NbyRd, Chi(std::sqrt(npl / ncrY), 0.34) * npl));
        EXPECT_TRUE(Near(m->design.NbzRd, Chi(std::sqrt(npl / ncrZ), 0.49) * npl));
        EXPECT_NEAR(m->design.NbzRd, 1898.4, 1);
    }
    {
        auto m = Member(program, kHEA, kS355, 5, kPinnedFixed);
        m->profile.RowHEA = 10;
        Axial(*m, 500);
        UniformZ(*m, 30);
        Calculate(*m);
        const double fy = 355, A = 11253, wel = 18260e4 / 145.0;
        const double mEd = 30 * 25 / 8.0;
        EXPECT_EQ(m->design.ClassMy, 3);
        EXPECT_TRUE(Near(m->design.MyRd, wel * fy / 1e6));
        EXPECT_TRUE(Near(m->checks.SectionIR2, 500 / (A * fy / 1000) + mEd / (wel * fy / 1e6)));
        EXPECT_EQ(m->checks.SectionText2[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
    }
}

// ---- HEA 300, S235, pinned, L = 5 m, NEd = 700 kN and q = 30 kN/m: Annex B, expression 6.61
//
// Lateral-torsional buckling prevented (chi_LT = 1). Mpl,y,Rd = 325.0 kNm, Npl = 2644.5 kN.
// Ncr,y = pi^2 E Iy / L^2 = 15138 kN, lambda_y = 0.4180, curve b: chi_y = 0.9189,
// Nb,y,Rd = 2429.9 kN, ny = NEd/Nb,y,Rd = 0.2881. Table B.3: Mh = 0 at both ends, Ms =
// q L^2/8 = 93.75 kNm (alpha_h = 0), uniform load: Cmy = 0.95. Table B.1/B.2, class 1:
// kyy = Cmy (1 + (lambda_y - 0.2) ny) = 1.0097 (<= Cmy (1 + 0.8 ny) = 1.169).
// Eq 6.61: 0.2881 + 1.0097*93.75/325.0 = 0.5793.
TEST(Verification, Hea300PinnedBeamColumnByAnnexB) {
    Program program;
    auto m = Member(program, kHEA, kS235, 5, kPinnedPinned);
    m->profile.RowHEA = 10;
    m->member.LtbCheckOn = 0;
    ASSERT_EQ(m->comb.InteractionMethod, 2);
    Axial(*m, 700);
    UniformZ(*m, 30);
    Calculate(*m);

    const double fy = 235, npl = 11253 * fy / 1000, mpl = 1383e3 * fy / 1e6;
    const double ncrY = kPi * kPi * kE * 18260e4 / (5000.0 * 5000) / 1000;
    const double lambdaY = std::sqrt(npl / ncrY);
    const double nbyRd = Chi(lambdaY, 0.34) * npl;
    const double ny = 700 / nbyRd;
    const double kyy = std::min(0.95 * (1 + (lambdaY - 0.2) * ny), 0.95 * (1 + 0.8 * ny));
    const double eq661 = ny + kyy * 93.75 / mpl;

    const DesignValues& d = m->design;
    EXPECT_TRUE(Near(d.NbyRd, nbyRd));
    EXPECT_DOUBLE_EQ(d.Cmy, 0.95);
    EXPECT_TRUE(Near(d.Kyy, kyy));
    EXPECT_EQ(m->checks.BucklingYText[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(m->checks.BucklingYText[3], "0.58");
    EXPECT_NEAR(eq661, 0.5793, 0.0005);  // the hand value above
}

// ---- HEA 1000, S460N, simply supported, L = 8 m, q = 100 kN/m: shear buckling of the web --
//
// Catalogue: h 990, b 300, tw 16.5, tf 31; hw = 928 mm. fy = 460 (tf <= 40),
// eps = sqrt(235/460) = 0.7148, eta = 1.2 (fy <= 460). hw/tw = 56.2 > 72 eps/eta = 42.9:
// EN 1993-1-5 section 5 (6.2.6(6)). Supports only (no intermediate stiffeners), non-rigid end
// post: lambda_w = hw/(86.4 tw eps) = 0.9107 >= 0.83/eta, chi_w = 0.83/lambda_w = 0.9114;
// Vbw,Rd = chi_w fy hw tw/(sqrt3 gM1) = 3706.2 kN. Flanges (5.4) at the support (MEd = 0):
// c = a (0.25 + 1.6 b tf^2 fy/(tw hw^2 fy)) = 8000*0.28246 = 2259.7 mm (a = L, no stiffeners),
// Vbf,Rd = b tf^2 fy/(c gM1) = 58.7 kN. Vb,Rd = 3764.9 kN <= eta fy hw tw/(sqrt3 gM1) = 4880 kN.
// VEd = q L/2 = 400 kN: IR = 0.106.
TEST(Verification, Hea1000WebBucklesInShear) {
    Program program;
    auto m = Member(program, kHEA, 12, 8, kPinnedPinned);
    m->profile.RowHEA = 23;
    m->member.LtbCheckOn = 0;
    UniformZ(*m, 100);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "HEA1000");
    ASSERT_FLOAT_EQ(m->material.Fy, 460);
    ASSERT_FLOAT_EQ(m->comb.Eta, 1.2f);

    const double fy = 460, eps = std::sqrt(235 / fy), hw = 990 - 2 * 31, tw = 16.5, b = 300, tf = 31;
    const double lambdaW = hw / (86.4 * tw * eps);
    const double vbw = 0.83 / lambdaW * fy * hw * tw / std::sqrt(3.0) / 1000;
    const double c = 8000 * (0.25 + 1.6 * b * tf * tf / (tw * hw * hw));
    const double vbf = b * tf * tf * fy / c / 1000;
    const double vbRd = std::min(vbw + vbf, 1.2 * fy * hw * tw / std::sqrt(3.0) / 1000);

    EXPECT_TRUE(Near(m->checks.SectionIR3, 400 / vbRd));
    EXPECT_EQ(m->checks.SectionText3[4], " < 1.0 (0.00L; Ch 6.2.6 Support stiffener recommended)");
    EXPECT_NEAR(vbRd, 3764.9, 0.5);  // the hand value above
}

// ---- (d) IPE 240, S275, cantilever fixed at x = 0, L = 2.5 m, q = 10 kN/m on the top flange
//
// Catalogue: h 240, b 120, tw 6.2, tf 9.8, r 15; A 3912 mm2, Iy 3892e4, Iz 283.6e4 mm4,
// It 12.88e4 mm4, Iw 37.39e9 mm6, Wpl,y 366.6e3 mm3. fy = 275, eps = 0.9244: class 1.
// My,Ed = -q L^2 / 2 = -31.25 kNm at the root, VEd = q L = 25 kN.
// Mc,Rd = 100.8 kNm; Av = 3912 - 2352 + 36.2*9.8 = 1914.8 mm2 (>= 1.2 hw tw = 1640),
// Vpl,Rd = 304.0 kN. Tip deflection q L^4 / (8 E Iy) = 5.97 mm against L/300 = 8.33 mm.
// Lateral-torsional buckling of the cantilever with a free tip, LTB length factor 2
// (Lcr = 2L = 5 m). EN 1993-1-1 gives no Mcr; the program treats the cantilever as half of a
// span of 2L loaded at mid-span (C1 = 1.35, C2 = 0.59 for a diagram that is not span-like),
// load on the top flange destabilising (zg = +h/2): Mcr = 56.84 kNm, lambda_LT = 1.332,
// curve b (h/b = 2), chi_LT,mod by 6.3.2.3 with kc = 1/sqrt(1.35).
TEST(Verification, Ipe240Cantilever) {
    Program program;
    auto m = Member(program, kIPE, kS275, 2.5f, kCantilever);
    m->profile.RowIPE = 8;
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 2.0f;
    m->member.LtbLengthFactor = 2.0f;
    m->member.LtbCheckOn = 1;
    UniformZ(*m, 10);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "IPE240");

    const double fy = 275, wpl = 366.6e3, L = 2500;
    const double mcRd = wpl * fy / 1e6;
    const double av = std::max(3912 - 2 * 120 * 9.8 + (6.2 + 2 * 15) * 9.8, 1.2 * (240 - 2 * 9.8) * 6.2);
    const double vplRd = av * fy / std::sqrt(3.0) / 1000;
    const double mEd = 10 * 2.5 * 2.5 / 2, vEd = 25;
    const double mcr = Mcr(1.35, 0.59, 120, 2 * L, 283.6e4, 12.88e4, 37.39e9);
    const double lambdaLt = std::sqrt(wpl * fy / mcr);
    const double chiMod = ChiLtRolled(lambdaLt, 0.34, 0.4, 0.75, 1.35);
    const double defl = 10 * std::pow(L, 4) / (8 * kE * 3892e4);

    const DesignValues& d = m->design;
    EXPECT_TRUE(Near(m->analysis.MyEdGov, -mEd));
    EXPECT_TRUE(Near(d.MyRd, mcRd));
    EXPECT_TRUE(Near(d.VplzRd, vplRd));
    EXPECT_TRUE(Near(d.C1, 1.35));
    EXPECT_TRUE(Near(d.Mcr, mcr));
    EXPECT_TRUE(Near(d.ChiLTmod, chiMod));
    const CheckResults& c = m->checks;
    EXPECT_TRUE(Near(c.SectionIR1, mEd / mcRd));
    EXPECT_EQ(c.SectionText1[4], " < 1.0 (0.00L; Ch 6.2.5)");
    EXPECT_TRUE(Near(c.SectionIR3, vEd / vplRd));
    EXPECT_TRUE(Near(c.MemberIRMax, mEd / (chiMod * mcRd)));
    EXPECT_TRUE(Near(std::fabs(m->analysis.DeflZAbs), defl));
    EXPECT_EQ(m->analysis.DeflZText[3], "0.72");
}

// ---- (e) UB 457x191x67, S275, UK annex, simply supported, L = 7 m, q = 25 kN/m ----------
//
// UK National Annex: gamma_M0 = gamma_M1 = 1.0, eta = 1.0; 6.3.2.3 for rolled sections with
// lambda_LT,0 = 0.4, beta = 0.75, curve c for 2 < h/b <= 3.1, f with kc = 1/sqrt(C1).
// Catalogue (BS 4-1): h 453.4, b 189.9, tw 8.5, tf 12.7, r 10.2; A 85.5 cm2, Iy 29400 cm4,
// Iz 1450 cm4, It 37.1 cm4, Iw 0.705 dm6, Wpl,y 1470 cm3. fy = 275 (tf <= 16), eps = 0.924;
// flange c/t = 80.5/12.7 = 6.34, web c/t = 407.6/8.5 = 48.0: class 1.
// Mc,Rd = 404.25 kNm. Av = 8550 - 2*189.9*12.7 + (8.5 + 20.4)*12.7 = 4093.6 mm2
// (>= eta hw tw = 3638), Vpl,Rd = 649.9 kN.
// MEd = 25*49/8 = 153.1 kNm, VEd = 87.5 kN. Load at the centroid: C1 = 1.12, zg = 0;
// Mcr = 214.5 kNm, lambda_LT = 1.373, h/b = 2.39: alpha_LT = 0.49, chi_LT = 0.4412,
// f = 0.9905, chi_LT,mod = 0.4454, Mb,Rd = 180.1 kNm, IR = 0.850.
TEST(Verification, UniversalBeamUnderTheUkAnnex) {
    Program program;
    auto m = Member(program, kBritishI, kS275, 7, kPinnedPinned);
    m->comb.AnnexIndex = 4;
    SetupBas::ApplyAnnexDefaults(*m, 4);
    SetupBas::ComputeLoadFactors(*m, 4);
    m->profile.BritishISeries = 1;
    m->profile.RowUB = 38;
    m->member.LtbCheckOn = 1;
    m->member.LoadLevel = 2;
    UniformZ(*m, 25);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "UB 457x191x67");
    EXPECT_DOUBLE_EQ(m->comb.GammaM0, 1.0);
    EXPECT_FLOAT_EQ(m->comb.GammaM1, 1.0f);
    EXPECT_FLOAT_EQ(m->comb.LambdaLT0Rolled, 0.4f);
    EXPECT_DOUBLE_EQ(m->comb.BetaRolled, 0.75);
    EXPECT_FLOAT_EQ(m->comb.Eta, 1.0f);

    const double fy = 275, wpl = 1470e3, L = 7000;
    const double mcRd = wpl * fy / 1e6;
    const double av = std::max(8550 - 2 * 189.9 * 12.7 + (8.5 + 2 * 10.2) * 12.7, 1.0 * (453.4 - 2 * 12.7) * 8.5);
    const double vplRd = av * fy / std::sqrt(3.0) / 1000;
    const double mEd = 25 * 49 / 8.0, vEd = 25 * 3.5;
    const double mcr = Mcr(1.12, 0.45, 0, L, 1450e4, 37.1e4, 0.705e12);
    const double lambdaLt = std::sqrt(wpl * fy / mcr);
    const double chiMod = ChiLtRolled(lambdaLt, 0.49, 0.4, 0.75, 1.12);

    const DesignValues& d = m->design;
    EXPECT_TRUE(Near(d.MyRd, mcRd));
    EXPECT_TRUE(Near(d.MyRkM1, mcRd));  // gamma_M1 = 1.0
    EXPECT_TRUE(Near(d.VplzRd, vplRd));
    EXPECT_TRUE(Near(d.Mcr, mcr));
    EXPECT_TRUE(Near(d.ChiLTmod, chiMod));
    EXPECT_TRUE(Near(d.ChiLTmod * d.MyRdLT, chiMod * mcRd));
    const CheckResults& c = m->checks;
    EXPECT_TRUE(Near(c.SectionIR1, mEd / mcRd));
    EXPECT_TRUE(Near(c.SectionIR3, vEd / vplRd));
    EXPECT_TRUE(Near(c.MemberIRMax, mEd / (chiMod * mcRd)));
    EXPECT_EQ(c.BucklingLtText[3], "0.85");
}

// ---- (f) UC 305x305x283, S355, tf = 44.1 mm > 40: fy = 335 (Table 3.1, 40 < t <= 80) ------
//
// Catalogue (BS 4-1): h 365.3, b 322.2, tw 26.8, tf 44.1, r 15.2; A 360 cm2, Iy 78900 cm4,
// Iz 24600 cm4, Wpl,y 5110 cm3. eps = sqrt(235/335) = 0.8376; flange c/t = 132.5/44.1 = 3.0,
// web c/t = 246.7/26.8 = 9.2: class 1. Nc,Rd = A fy = 12060 kN; Mc,Rd = 1711.9 kNm.
// Pinned, L = 5 m, NEd = 5000 kN. Table 6.2: h/b = 1.13 <= 1.2, tf <= 100: b about y,
// c about z. Ncr,z = pi^2 E Iz / L^2 = 20394 kN, lambda_z = 0.7690, chi_z = 0.6816,
// Nb,z,Rd = 8220 kN; Ncr,y = 65410 kN, lambda_y = 0.4294, chi_y = 0.9133.
TEST(Verification, ThickFlangeTakesTheLowerYieldStrength) {
    Program program;
    auto m = Member(program, kBritishI, kS355, 5, kPinnedPinned);
    m->profile.BritishISeries = 2;
    m->profile.RowUC = 19;
    Axial(*m, 5000);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "UC 305x305x283");

    const double fy = 335, A = 36000, L = 5000;
    const double nRk = A * fy / 1000;
    const double ncrY = kPi * kPi * kE * 78900e4 / (L * L) / 1000;
    const double ncrZ = kPi * kPi * kE * 24600e4 / (L * L) / 1000;
    const double chiY = Chi(std::sqrt(nRk / ncrY), 0.34);
    const double chiZ = Chi(std::sqrt(nRk / ncrZ), 0.49);

    const DesignValues& d = m->design;
    EXPECT_FLOAT_EQ(m->material.Fy, 335);
    EXPECT_NEAR(m->material.Epsilon, std::sqrt(235 / 335.0), 1e-6);
    EXPECT_EQ(d.ClassN, 1);
    EXPECT_TRUE(Near(d.NcRd, nRk));
    EXPECT_TRUE(Near(d.MyRd, 5110e3 * fy / 1e6));
    EXPECT_EQ(d.CurveY, "b");
    EXPECT_EQ(d.CurveZ, "c");
    EXPECT_TRUE(Near(d.NbyRd, chiY * nRk));
    EXPECT_TRUE(Near(d.NbzRd, chiZ * nRk));
    EXPECT_NEAR(chiZ * nRk, 8220, 2);
    EXPECT_TRUE(Near(m->checks.SectionIRMax, 5000 / nRk));
    EXPECT_TRUE(Near(m->checks.MemberIRMax, 5000 / (chiZ * nRk)));
}

// ---- UC 305x305x137, S355, tf = 21.7 mm, UK annex: fy by EN 10025-2 ------------------------
//
// The UK National Annex (NA.2.4) takes fy from the product standard: EN 10025-2 gives S355
// 345 N/mm2 for 16 < t <= 40 mm, where Table 3.1 gives 355 for every t <= 40.
// Catalogue (BS 4-1): h 320.5, b 309.2, tw 13.8, tf 21.7, r 15.2; A 174 cm2, Iz 10700 cm4,
// Wpl,y 2300 cm3. eps = sqrt(235/345) = 0.8253; flange c/t = 132.5/21.7 = 6.1 (<= 9 eps),
// web c/t = 246.7/13.8 = 17.9: class 1. gamma_M0 = gamma_M1 = 1.0.
// Npl,Rd = 17400 * 345 = 6003 kN (6177 kN with 355); Mpl,y,Rd = 2300e3 * 345 = 793.5 kNm.
// Pinned, L = 3 m, NEd = 1000 kN: Ncr,z = pi^2 E Iz / L^2 = 24641 kN, lambda_z = 0.4936,
// curve c (h/b = 1.04 <= 1.2, tf <= 100), chi_z = 0.8466, Nb,z,Rd = 5082 kN (5205 kN with 355).
TEST(Verification, UkAnnexTakesTheProductStandardYieldStrength) {
    Program program;
    auto m = Member(program, kBritishI, kS355, 3, kPinnedPinned);
    m->comb.AnnexIndex = 4;
    SetupBas::ApplyAnnexDefaults(*m, 4);
    SetupBas::ComputeLoadFactors(*m, 4);
    m->profile.BritishISeries = 2;
    m->profile.RowUC = 15;
    Axial(*m, 1000);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "UC 305x305x137");
    EXPECT_DOUBLE_EQ(m->comb.GammaM0, 1.0);
    EXPECT_FLOAT_EQ(m->comb.GammaM1, 1.0f);

    const double A = 17400, L = 3000;
    const double ncrZ = kPi * kPi * kE * 10700e4 / (L * L) / 1000;
    for (const auto& [annex, fy] : {std::pair<int16_t, double>{4, 345}, std::pair<int16_t, double>{0, 355}}) {
        m->comb.AnnexIndex = annex;
        SetupBas::ApplyAnnexDefaults(*m, annex);
        Calculate(*m);
        const double nRk = A * fy / 1000;
        const double chiZ = Chi(std::sqrt(nRk / ncrZ), 0.49);
        const DesignValues& d = m->design;
        EXPECT_FLOAT_EQ(m->material.Fy, static_cast<float>(fy)) << annex;
        EXPECT_EQ(m->display->velkona.ifyk, fy == 345 ? "345" : "355");
        EXPECT_NEAR(m->material.Epsilon, std::sqrt(235 / fy), 1e-6);
        EXPECT_EQ(d.ClassN, 1);
        EXPECT_TRUE(Near(d.NcRd, nRk)) << annex;
        EXPECT_TRUE(Near(d.MyRd, 2300e3 * fy / 1e6)) << annex;
        EXPECT_EQ(d.CurveZ, "c");
        EXPECT_TRUE(Near(d.NbzRd, chiZ * nRk)) << annex;
        EXPECT_NEAR(d.NbzRd, fy == 345 ? 5082 : 5205, 3) << annex;
        EXPECT_TRUE(Near(m->checks.SectionIRMax, 1000 / nRk)) << annex;
    }
}

// ---- IPE 600, S355, simply supported, L = 6 m, NEd = 1100 kN and q = 40 kN/m -------------
//
// Catalogue: h 600, b 220, tw 12, tf 19, r 24; A 15598 mm2, Iy 92080e4 mm4,
// Wel,y = Iy/(h/2) = 3069.3e3 mm3. fy = 355, eps = 0.8136. Web c = d = 514 mm, c/t = 42.83;
// flange c/t = 80/19 = 4.2. Pure bending: class 1 (<= 72 eps = 58.6).
// With NEd = 1100 kN at mid-span (My,Ed = 180 kNm), Table 5.2 for the web:
// alpha = (c/2 + NEd/(2 tw fy))/c = 0.5 (1 + 1100e3/(514*12*355)) = 0.7512;
// class 2 limit 456 eps/(13 alpha - 1) = 42.33 < 42.83: not class 2. Elastic stresses at the
// web ends: sigma_N = 70.52, sigma_M = 180e6*281/92080e4 = 54.93 N/mm2, psi = 15.59/125.45 =
// 0.124; class 3 limit 42 eps/(0.67 + 0.33 psi) = 48.1: class 3.
// So 6.2.9.2 applies (no plastic interaction, no plastic My resistance). In pure compression
// the web is class 4 (42.83 > 42 eps = 34.2) and the program divides NEd by that Nc,Rd, on
// the safe side of the gross A: EN 1993-1-5 4.4, internal part, psi = 1, k_sigma = 4:
// lambda_p = 42.83/(28.4 eps 2) = 0.9268, rho = (lambda_p - 0.22)/lambda_p^2 = 0.8228,
// Aeff = A - (1 - rho) d tw = 14505 mm2, Nc,Rd = 5149 kN:
// IR = NEd/Nc,Rd + My,Ed/(Wel,y fy) = 1100/5149 + 180/1089.6 = 0.2136 + 0.1652 = 0.3788.
// (Taking alpha over the clear depth hw = 562 mm gives 0.7297 and class 2, and the plastic
// check 180/1246.8 = 0.144 without reduction: 60 % below the elastic criterion; and the
// plastic My,Rd in the linear sum would give 0.2136 + 0.1444 = 0.358.)
TEST(Verification, Ipe600WebMadeClass3ByTheAxialForce) {
    Program program;
    auto m = Member(program, kIPE, kS355, 6, kPinnedPinned);
    m->profile.RowIPE = 17;
    m->member.LtbCheckOn = 0;
    Axial(*m, 1100);
    UniformZ(*m, 40);
    Calculate(*m);
    ASSERT_EQ(m->display->velkona.obeam, "IPE600");

    const double fy = 355, A = 15598, wel = 92080e4 / 300;
    const double lp = 514 / 12.0 / (28.4 * std::sqrt(235 / fy) * 2);
    const double aeff = A - (1 - (lp - 0.22) / (lp * lp)) * 514 * 12;
    const double ir = 1100 / (aeff * fy / 1000) + 180 / (wel * fy / 1e6);
    EXPECT_EQ(m->design.ClassMy, 1);
    EXPECT_EQ(m->design.ClassN, 4);
    EXPECT_TRUE(Near(m->design.NcRd, aeff * fy / 1000));
    EXPECT_TRUE(Near(m->analysis.MyEdGov, 180));
    EXPECT_TRUE(Near(m->checks.SectionIR2, ir));
    EXPECT_EQ(m->checks.SectionText2[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
    EXPECT_EQ(m->checks.SectionText2[3], "0.38");
    EXPECT_TRUE(Near(m->checks.SectionIRMax, ir));

    // The member check of the same beam keeps the class of pure bending: its lateral-
    // torsional slenderness and resistance both take Wpl,y.
    m->member.LtbCheckOn = 1;
    Calculate(*m);
    EXPECT_TRUE(Near(m->checks.SectionIR2, ir));
    EXPECT_FLOAT_EQ(m->props.WyUsed, m->props.Wply);
    EXPECT_TRUE(Near(m->design.LambdaLT, std::sqrt(m->props.Wply * fy / m->design.Mcr)));
    EXPECT_TRUE(Near(m->design.MyRdLT, m->props.Wply * fy / 1e6));
}

}  // namespace
}  // namespace velkona
