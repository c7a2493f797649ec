// The permanent loads are checked with gamma_G,sup and with gamma_G,inf (EN 1990 Table
// A1.2(B)) and the worse governs, on whole members through the recalculation against hand
// calculations.
//
// Roof beam: IPE 330, S355, simply supported, L = 7.5 m, one lateral restraint at mid-span,
// loads at the centroid. G = 4.0 kN/m down plus the self-weight 7850 kg/m3 * 6261 mm2 =
// 49.15 kg/m = 0.4915 kN/m: G = 4.4915 kN/m; wind Q1 = 9.0 kN/m upward.
// Catalogue: Wpl,y 804.3e3 mm3, Iz 788.1e4 mm4, It 28.15e4 mm4, Iw 199.1e9 mm6; tf 11.5 mm:
// fy = 355; gamma_M0 = gamma_M1 = 1.0 under the annexes below.
// Each 3.75 m half: M/Mmax = 0, 0.4375, 0.75, 0.9375, 1 at its ends and quarter points,
// C1 = 1/sqrt((1 + 5*0.4375^2 + 10*0.75^2 + 5*0.9375^2)/21) = 1.324 (closed form for any
// diagram, k = 1); Mcr = 325.7 kNm, lambda_LT = sqrt(285.5/325.7) = 0.936; h/b = 2.06:
// curve c, chi_LT = 0.678, kc = 0.869, f = 0.937, chi_LT,mod = 0.724, Mb,Rd = 206.7 kNm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupbas.h"

namespace velkona {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 210000, kG = kE / 2.6;
constexpr int16_t kIPE = 4, kRowIPE330 = 11, kS355 = 5;
constexpr int16_t kEU = 0, kFI = 5;
constexpr double kL = 7.5, kGk = 4.0 + 7850 * 6261e-6 * 0.01, kWind = 9.0;

using testing::Program;

// Roof beam above under an annex, a combination method and a reliability class, with Q1
// acting up (wind) or down.
std::unique_ptr<Model> RoofBeam(const Program& program, int16_t annex, int16_t combination, int16_t safetyClass,
                                bool q1Upward) {
    auto m = program.NewProject();
    m->comb.AnnexIndex = annex;
    m->comb.SafetyClass = safetyClass;
    m->comb.LoadCombination = combination;
    SetupBas::ApplyAnnexDefaults(*m, annex);
    SetupBas::ComputeLoadFactors(*m, annex);
    m->profile.ProfileType = kIPE;
    m->profile.RowIPE = kRowIPE330;
    m->material.SteelGrade = kS355;
    m->member.MemberLength = float(kL);
    m->member.SupportCase = 0;
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 1.0f;
    m->member.LtbCheckOn = 1;
    m->member.LtbLengthFactor = 1.0f;
    m->member.LateralRestraintCount = 1;
    m->member.LoadLevel = 2;
    auto& l = m->loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 1;
    for (const auto& [row, q, loadCase] : {std::tuple{1, 4.0f, 0}, std::tuple{2, float(q1Upward ? -kWind : kWind), 1}}) {
        l.UniformLoad[row] = q;
        l.UniformLoadCase[row] = int16_t(loadCase);
        l.UniformLoadDir[row] = 1;
        l.UniformLoadChecked[row] = true;
    }
    return m;
}

// The hand utilisation of the beam under a design line load w (kN/m): lateral-torsional
// buckling of a restrained half (see above), which governs over the section (M/Mpl,Rd).
double HandIr(double w) {
    const double fy = 355, wpl = 804.3e3, iz = 788.1e4, it = 28.15e4, iw = 199.1e9, ls = kL * 1000 / 2;
    const double q1 = 0.4375, q2 = 0.75, q3 = 0.9375;
    const double c1 = 1 / std::sqrt((1 + 5 * q1 * q1 + 10 * q2 * q2 + 5 * q3 * q3) / 21);
    const double mcr = c1 * kPi * kPi * kE * iz / (ls * ls) * std::sqrt(iw / iz + ls * ls * kG * it / (kPi * kPi * kE * iz));
    const double lam = std::sqrt(wpl * fy / mcr);
    const double phi = 0.5 * (1 + 0.49 * (lam - 0.4) + 0.75 * lam * lam);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - 0.75 * lam * lam)));
    const double f = 1 - 0.5 * (1 - 1 / std::sqrt(c1)) * (1 - 2 * (lam - 0.8) * (lam - 0.8));
    const double chiMod = std::min({1.0, chi / f, 1 / (lam * lam)});
    return std::fabs(w) * kL * kL / 8 * 1e6 / (chiMod * wpl * fy);
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

// The wind lifts the beam: G relieves it and gamma_G,inf governs (1.35*G would give 52.3 kNm
// under Eq 6.10, 58.7 kNm under Eq 6.10a/b, both below the governing moments).
// EU, Eq 6.10: 1.0*4.4915 - 1.5*9 = -9.0085 kN/m, My,Ed = 9.0085*7.5^2/8 = 63.34 kNm,
//   IR = 63.34/206.7 = 0.306 (G unfavourable: 1.35*4.4915 - 13.5 = -7.437 kN/m, 52.29 kNm).
// EU, Eq 6.10a/b: Eq 6.10b with G favourable, the same -9.0085 kN/m (Eq 6.10b, G unfavourable:
//   0.85*1.35*4.4915 - 13.5 = -8.346 kN/m, 58.69 kNm; Eq 6.10a: 1.35*4.4915 - 1.5*0.7*9 =
//   -3.387 kN/m, with G favourable -4.959 kN/m).
// FI, reliability class 3 (KFI = 1.1), Eq 6.10a/b: Eq 6.10b with G favourable: neither KFI nor
//   another factor on 0.9*G: 0.9*4.4915 - 1.1*1.5*9 = -10.808 kN/m, My,Ed = 75.99 kNm
//   (G unfavourable: 1.1*(1.15*4.4915 - 13.5) = -9.168 kN/m, 64.47 kNm).
TEST(FavourablePermanentLoads, WindUpliftOfARoofBeamTakesGammaGInf) {
    struct Case {
        int16_t annex, combination, safetyClass;
        double w;  // kN/m, design load of the governing combination (downward positive)
        int16_t expression;
        const char* governing;
    };
    const Case cases[] = {
        {kEU, 0, 2, 1.0 * kGk - 1.5 * kWind, 0,
         "Governing: EN 1990 Eq 6.10, G favourable, \u03b3G,inf = 1.00, Q1 leading (IR = 0.31; G unfavourable: IR = 0.25)"},
        {kEU, 3, 2, 1.0 * kGk - 1.5 * kWind, 2, "Governing: EN 1990 Eq 6.10b, G favourable, \u03b3G,inf = 1.00, Q1 leading"},
        {kFI, 3, 3, 0.9 * kGk - 1.1 * 1.5 * kWind, 2, "Governing: EN 1990 Eq 6.10b, G favourable, \u03b3G,inf = 0.90, Q1 leading"},
    };
    Program program;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "annex " << c.annex << ", method " << c.combination);
        auto m = RoofBeam(program, c.annex, c.combination, c.safetyClass, true);
        Calculate(*m);
        const double myEd = c.w * kL * kL / 8;  // hogging: negative
        EXPECT_NEAR(m->analysis.MyEdGov, myEd, 0.005 * std::fabs(myEd));
        EXPECT_NEAR(m->checks.MemberIRMax, HandIr(c.w), 0.005 * HandIr(c.w));
        EXPECT_TRUE(m->analysis.GFavourableTried);
        EXPECT_TRUE(m->analysis.GFavourableGoverns);
        EXPECT_EQ(m->analysis.CombGoverning, c.expression);
        EXPECT_EQ(velkonabas::GoverningExpressionText(*m).rfind(c.governing, 0), 0u)
            << velkonabas::GoverningExpressionText(*m);
    }
}

// Snow instead of wind: G adds to Q1 everywhere. Both factors on G are checked and the worse
// governs, here 1.35*G. EU, Eq 6.10: 1.35*4.4915 + 1.5*9 = 19.564 kN/m, My,Ed = 137.56 kNm,
// IR = 137.56/206.7 = 0.666; G favourable: 1.0*4.4915 + 13.5 = 17.99 kN/m, IR 0.612.
TEST(FavourablePermanentLoads, SnowOnARoofBeamKeepsGammaGSup) {
    Program program;
    auto m = RoofBeam(program, kEU, 0, 2, false);
    Calculate(*m);
    const double w = 1.35 * kGk + 1.5 * kWind, myEd = w * kL * kL / 8;
    EXPECT_NEAR(m->analysis.MyEdGov, myEd, 0.005 * myEd);
    EXPECT_NEAR(m->checks.MemberIRMax, HandIr(w), 0.005 * HandIr(w));
    EXPECT_TRUE(m->analysis.GFavourableTried);
    EXPECT_FALSE(m->analysis.GFavourableGoverns);
    EXPECT_NEAR(m->analysis.IRMaxGFavourable, HandIr(1.0 * kGk + 1.5 * kWind), 0.005 * HandIr(1.0 * kGk + 1.5 * kWind));
    EXPECT_EQ(velkonabas::GoverningExpressionText(*m),
              "Governing: EN 1990 Eq 6.10, G unfavourable, Q1 leading (IR = 0.67; G favourable, \u03b3G,inf = 1.00: IR = 0.61)");
}

}  // namespace
}  // namespace velkona
