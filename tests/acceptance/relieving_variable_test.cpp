// Variable loads that relieve the member are left out of the combination (EN 1990 6.4.3.2,
// Table A1.2(B): gamma_Q,inf = 0), checked on whole members through the recalculation
// against hand calculations.
//
// Beam: IPE 300, S235, simply supported, L = 6 m, self-weight off, no lateral-torsional
// buckling check. Catalogue: Wpl,y 628.4e3 mm3, Iy 8356e4 mm4. Class 1 in bending, gamma_M0
// = 1.0 under the annexes below: Mpl,Rd = 628.4e3 * 235 = 147.67 kNm, and the section check
// at mid-span (no shear there) is My,Ed / 147.67. Loads (downward positive): G 6.0 kN/m,
// snow 4.0 kN/m down, wind 5.0 kN/m up; psi0 of Q1 0.7, of Q2 0.6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "graphics/text/detailed_results.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupbas.h"

namespace velkona {
namespace {

constexpr int16_t kIPE = 4, kRowIPE300 = 10, kS235 = 0;
constexpr int16_t kEU = 0, kFI = 5;
constexpr double kL = 6.0, kMplRd = 628.4e3 * 235 / 1e6;

using testing::Program;

struct Beam {
    int16_t annex = kEU, combination = 0, safetyClass = 2;
    float g = 6, q1 = 4, q2 = -5;
};

std::unique_ptr<Model> MakeBeam(const Program& program, const Beam& b) {
    auto m = program.NewProject();
    m->comb.AnnexIndex = b.annex;
    m->comb.SafetyClass = b.safetyClass;
    m->comb.LoadCombination = b.combination;
    SetupBas::ApplyAnnexDefaults(*m, b.annex);
    SetupBas::ComputeLoadFactors(*m, b.annex);
    m->comb.PsiQ1 = 0.7f;
    m->comb.PsiQ2 = 0.6f;
    m->profile.ProfileType = kIPE;
    m->profile.RowIPE = kRowIPE300;
    m->material.SteelGrade = kS235;
    m->member.MemberLength = float(kL);
    m->member.SupportCase = 0;
    m->member.LtbCheckOn = 0;
    m->member.DeflectionCheckOn = 1;
    auto& l = m->loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = 0;
    l.AxialLoad = {};
    l.UniformLoad = {};
    for (const auto& [row, q, loadCase] : {std::tuple{1, b.g, 0}, std::tuple{2, b.q1, 1}, std::tuple{3, b.q2, 2}}) {
        l.UniformLoad[row] = q;
        l.UniformLoadCase[row] = int16_t(loadCase);
        l.UniformLoadDir[row] = 1;
    }
    return m;
}

void Calculate(Model& m) {
    CControl::Calculate(m);
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
}

// Mid-span deflection of a pinned beam under w kN/m: 5 w L^4 / (384 E Iy), in mm.
double Deflection(double w) { return 5 * w * std::pow(kL * 1000, 4) / (384 * 210000 * 8356e4); }

// The governing combination and what it leaves out, by hand (w the governing design load):
// EU, Eq 6.10, snow Q1 down, wind Q2 up:
//   every load taken 1.35*6 + 1.5*4 - 1.5*0.6*5 = 9.6 kN/m; the wind relieves: left out,
//   1.35*6 + 1.5*4 = 14.1 kN/m, My,Ed = 14.1*36/8 = 63.45 kNm, IR = 63.45/147.67 = 0.430.
//   Uplift: the snow relieves and G is favourable: 1.0*6 - 1.5*5 (wind leading, no psi0) =
//   -1.5 kN/m, My = -6.75 kNm, IR 0.046: the gravity case governs, G unfavourable.
// EU, Eq 6.10a/b: 6.10b 0.85*1.35*6 + 1.5*4 = 12.885 kN/m, 57.98 kNm, IR 0.393 (6.10a:
//   1.35*6 + 1.5*0.7*4 = 12.3 kN/m).
// EU, Eq 6.10, wind as Q1 (up), snow as Q2 (down): the wind relieves and the snow leads:
//   1.35*6 + 1.5*4 = 14.1 kN/m as above, Q1 left out.
// FI, class 3 (KFI 1.1), Eq 6.10a/b: 6.10a takes G only; 6.10b 1.1*(1.15*6 + 1.5*4) =
//   14.19 kN/m with the wind left out, My = 63.855 kNm, IR = 0.432 (uplift 0.9*6 - 1.1*1.5*5
//   = -2.85 kN/m; 6.10a 1.1*1.35*6 = 8.91 kN/m, 40.10 kNm, IR 0.27).
// EU, Eq 6.10, every load down (wind 5 kN/m down): nothing relieves, nothing is left out:
//   1.35*6 + 1.5*4 + 1.5*0.6*5 = 18.6 kN/m, 83.7 kNm, IR 0.567, as every load taken.
TEST(RelievingVariableLoads, AreLeftOutAndTheWorstGoverns) {
    struct Case {
        const char* name;
        Beam beam;
        double w;
        bool q1Out, q2Out;
        int16_t expression;
        const char* governing;
    };
    const Case cases[] = {
        {"6.10", {kEU, 0, 2, 6, 4, -5}, 14.1, false, true, 0, "Governing: EN 1990 Eq 6.10, G unfavourable, Q2 left out (favourable) (IR = 0.43; G favourable"},
        {"6.10a/b", {kEU, 3, 2, 6, 4, -5}, 12.885, false, true, 2,
         "Governing: EN 1990 Eq 6.10b, G unfavourable, Q2 left out (favourable) (IR = 0.39; Eq 6.10a: IR = 0.37)"},
        {"Q1 relieves, Q2 leads", {kEU, 0, 2, 6, -5, 4}, 14.1, true, false, 0,
         "Governing: EN 1990 Eq 6.10, G unfavourable, Q1 left out (favourable) (IR = 0.43; G favourable"},
        {"Finnish annex", {kFI, 3, 3, 6, 4, -5}, 1.1 * (1.15 * 6 + 1.5 * 4), false, true, 2,
         "Governing: EN 1990 Eq 6.10b, G unfavourable, Q2 left out (favourable) (IR = 0.43; Eq 6.10a: IR = 0.27)"},
        {"all loads one way", {kEU, 0, 2, 6, 4, 5}, 18.6, false, false, 0, ""},
    };
    Program program;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = MakeBeam(program, c.beam);
        Calculate(*m);
        const auto& a = m->analysis;
        const double myEd = c.w * kL * kL / 8;
        EXPECT_NEAR(a.MyEdGov, myEd, 0.002 * myEd);
        EXPECT_NEAR(m->checks.SectionIRMax, myEd / kMplRd, 0.003 * myEd / kMplRd);
        EXPECT_EQ(a.Q1LeftOut, c.q1Out);
        EXPECT_EQ(a.Q2LeftOut, c.q2Out);
        EXPECT_EQ(a.CombGoverning, c.expression);
        EXPECT_EQ(velkonabas::GoverningExpressionText(*m).rfind(c.governing, 0), 0u)
            << velkonabas::GoverningExpressionText(*m);
        if (c.q1Out || c.q2Out) {
            const auto rows = detailed::DetailedRows(*m);
            const auto left = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.cells[0] == " Q left out"; });
            ASSERT_NE(left, rows.end());
            EXPECT_EQ(left->cells[1], c.q1Out ? "Q1" : "Q2");
        }
    }
}

// Uplift that governs: G 2 kN/m, snow 4 kN/m down, wind 12 kN/m up. EU, Eq 6.10:
//   gravity, the wind left out: 1.35*2 + 1.5*4 = 8.7 kN/m, 39.15 kNm, IR 0.265;
//   uplift, the snow left out, the wind leading and G favourable: 1.0*2 - 1.5*12 = -16 kN/m,
//   My = -16*36/8 = -72 kNm, IR = 72/147.67 = 0.488 (G unfavourable: 2.7 - 18 = -15.3 kN/m).
TEST(RelievingVariableLoads, UpliftLeavesTheSnowOutAndTheWindLeads) {
    Program program;
    auto m = MakeBeam(program, {kEU, 0, 2, 2, 4, -12});
    Calculate(*m);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.MyEdGov, -72.0, 0.15);
    EXPECT_NEAR(m->checks.SectionIRMax, 72.0 / kMplRd, 0.002);
    EXPECT_TRUE(a.Q1LeftOut);
    EXPECT_FALSE(a.Q2LeftOut);
    EXPECT_TRUE(a.GFavourableGoverns);
    EXPECT_EQ(velkonabas::GoverningExpressionText(*m).rfind(
                  "Governing: EN 1990 Eq 6.10, G favourable, \u03b3G,inf = 1.00, Q1 left out (favourable)", 0),
              0u)
        << velkonabas::GoverningExpressionText(*m);
}

// The characteristic combination leaves the wind out as well: G + Q1 = 10 kN/m, 5*10*6000^4 /
// (384*210000*8356e4) = 9.62 mm (every load taken: 6 + 4 - 0.6*5 = 7 kN/m, 6.73 mm).
TEST(RelievingVariableLoads, TheDeflectionLeavesOutALoadThatLowersIt) {
    Program program;
    auto m = MakeBeam(program, {});
    Calculate(*m);
    const auto& a = m->analysis;
    EXPECT_NEAR(Deflection(10), 9.62, 0.005);
    EXPECT_NEAR(a.DeflZMax, Deflection(10), 0.003 * Deflection(10));
    EXPECT_TRUE(a.DeflZQ2LeftOut);
    EXPECT_FALSE(a.DeflZQ1LeftOut);
}

}  // namespace
}  // namespace velkona
