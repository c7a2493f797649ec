// Every combination EN 1990 allows is checked, each variable load also left out (EN 1990
// 6.4.3.2, Table A1.2(B): gamma_Q,inf = 0 where it is favourable) and each leading in turn,
// and the worst governs; the results name what the worst combination leaves out. Checked on
// whole members through the recalculation against hand calculations.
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
#include "model/projectfile.h"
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
    float psi2 = 0.6f;
};

std::unique_ptr<Model> MakeBeam(const Program& program, const Beam& b) {
    auto m = program.NewProject();
    m->comb.AnnexIndex = b.annex;
    m->comb.SafetyClass = b.safetyClass;
    m->comb.LoadCombination = b.combination;
    SetupBas::ApplyAnnexDefaults(*m, b.annex);
    SetupBas::ComputeLoadFactors(*m, b.annex);
    m->comb.PsiQ1 = 0.7f;
    m->comb.PsiQ2 = b.psi2;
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

// The governing combination, which variable case leads and what it leaves out, by hand (w
// the governing design load). Each variable case leads in turn: the leading one takes its
// partial factor, the other its factor times its own psi0; a case alone leads. Every
// combination is checked: G with gamma_G,sup and gamma_G,inf, each with both variable cases
// (each leading), each alone and neither; the largest |w| governs here (the section check at
// mid-span), so a case "relieves" exactly where the worst combination is without it.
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
// EU, Eq 6.10, every load down (wind 5 kN/m down): nothing relieves, nothing is left out;
//   Q1 leading 1.35*6 + 1.5*4 + 1.5*0.6*5 = 18.6 kN/m, Q2 leading 1.35*6 + 1.5*0.7*4 + 1.5*5
//   = 19.8 kN/m: My = 89.1 kNm, IR 0.603.
// EU, Eq 6.10, snow 4 kN/m down typed as Q2, Q1 empty: the snow is the only variable load and
//   leads: 1.35*6 + 1.5*4 = 14.1 kN/m, IR 0.430 (with psi0: 11.7 kN/m, 52.65 kNm).
// EU, Eq 6.10, Q1 1 kN/m up, Q2 12 kN/m up: Q2 leads the uplift with Q1 at psi0 of Q1 and G
//   favourable: 1.0*6 - 1.5*12 - 1.5*0.7*1 = -13.05 kN/m, My = -58.73 kNm, IR 0.398 (G
//   unfavourable: 8.1 - 18 - 1.05 = -10.95 kN/m, 49.28 kNm, IR 0.334; Q1 leading:
//   6 - 1.5 - 0.9*12 = -6.3 kN/m; G alone 8.1 kN/m, IR 0.247).
// EU, Eq 6.10a/b, Q1 4 and Q2 8 kN/m down: 6.10b with Q2 leading 0.85*1.35*6 + 1.5*0.7*4 +
//   1.5*8 = 23.085 kN/m, 103.88 kNm, IR 0.703 (Q1 leading 6.885 + 6 + 7.2 = 20.085; 6.10a
//   1.35*6 + 1.05*4 + 0.9*8 = 19.5 kN/m, 87.75 kNm, IR 0.594).
// FI, class 3, Eq 6.10a/b, Q1 2 and Q2 6 kN/m down: 6.10b with Q2 leading 1.1*(1.15*6 +
//   1.5*0.7*2 + 1.5*6) = 19.8 kN/m, IR 0.603 (Q1 leading 1.1*(6.9 + 3 + 5.4) = 16.83; 6.10a
//   8.91 kN/m, IR 0.27).
// EU, Eq 6.10, every load down (Q1 4, Q2 5) with psi0 of Q2 1.0: Q2 accompanying takes its
//   full factor, but the order still changes Q1's: Q1 leading 1.35*6 + 1.5*4 + 1.5*1.0*5 =
//   21.6 kN/m, My = 97.2 kNm, IR 0.658 (Q2 leading 8.1 + 1.5*0.7*4 + 7.5 = 19.8 kN/m): Q1
//   leads and is named.
TEST(RelievingVariableLoads, EachLeadsInTurnTheRelievingAreLeftOutAndTheWorstGoverns) {
    struct Case {
        const char* name;
        Beam beam;
        double w;
        bool q1Out, q2Out;
        int16_t leading, expression;
        const char* governing;
    };
    const Case cases[] = {
        {"6.10", {kEU, 0, 2, 6, 4, -5}, 14.1, false, true, 1, 0,
         "Governing: EN 1990 Eq 6.10, G unfavourable, Q1 leading, Q2 left out (favourable) (IR = 0.43; G favourable"},
        {"6.10a/b", {kEU, 3, 2, 6, 4, -5}, 12.885, false, true, 1, 2,
         "Governing: EN 1990 Eq 6.10b, G unfavourable, Q1 leading, Q2 left out (favourable) (IR = 0.39; Eq 6.10a: IR = 0.37)"},
        {"Q1 relieves, Q2 leads", {kEU, 0, 2, 6, -5, 4}, 14.1, true, false, 2, 0,
         "Governing: EN 1990 Eq 6.10, G unfavourable, Q2 leading, Q1 left out (favourable) (IR = 0.43; G favourable"},
        {"Finnish annex", {kFI, 3, 3, 6, 4, -5}, 1.1 * (1.15 * 6 + 1.5 * 4), false, true, 1, 2,
         "Governing: EN 1990 Eq 6.10b, G unfavourable, Q1 leading, Q2 left out (favourable) (IR = 0.43; Eq 6.10a: IR = 0.27)"},
        {"all loads one way", {kEU, 0, 2, 6, 4, 5}, 19.8, false, false, 2, 0,
         "Governing: EN 1990 Eq 6.10, G unfavourable, Q2 leading, Q1 accompanying"},
        {"a lone Q2", {kEU, 0, 2, 6, 0, 4}, 14.1, false, false, 2, 0, "Governing: EN 1990 Eq 6.10, G unfavourable, Q2 leading"},
        {"the larger uplift Q2 leads", {kEU, 0, 2, 6, -1, -12}, -13.05, false, false, 2, 0,
         "Governing: EN 1990 Eq 6.10, G favourable, \u03b3G,inf = 1.00, Q2 leading, Q1 accompanying (IR = 0.40; G "
         "unfavourable: IR = 0.33)"},
        {"6.10a/b, Q2 leads in 6.10b", {kEU, 3, 2, 6, 4, 8}, 23.085, false, false, 2, 2,
         "Governing: EN 1990 Eq 6.10b, G unfavourable, Q2 leading, Q1 accompanying (IR = 0.70; Eq 6.10a: IR = 0.59)"},
        {"Finnish annex, Q2 leads", {kFI, 3, 3, 6, 2, 6}, 1.1 * (1.15 * 6 + 1.5 * 0.7 * 2 + 1.5 * 6), false, false, 2, 2,
         "Governing: EN 1990 Eq 6.10b, G unfavourable, Q2 leading, Q1 accompanying (IR = 0.60; Eq 6.10a: IR = 0.27)"},
        {"psi0 of Q2 1.0", {kEU, 0, 2, 6, 4, 5, 1.0f}, 21.6, false, false, 1, 0,
         "Governing: EN 1990 Eq 6.10, G unfavourable, Q1 leading, Q2 accompanying (IR = 0.66; G favourable"},
    };
    Program program;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = MakeBeam(program, c.beam);
        Calculate(*m);
        const auto& a = m->analysis;
        const double myEd = c.w * kL * kL / 8;
        EXPECT_NEAR(a.MyEdGov, myEd, 0.002 * std::fabs(myEd));
        EXPECT_NEAR(m->checks.SectionIRMax, std::fabs(myEd) / kMplRd, 0.003 * std::fabs(myEd) / kMplRd);
        EXPECT_EQ(a.Q1LeftOut, c.q1Out);
        EXPECT_EQ(a.Q2LeftOut, c.q2Out);
        EXPECT_EQ(a.QLeading, c.leading);
        EXPECT_EQ(a.CombGoverning, c.expression);
        const std::string governing = velkonabas::GoverningExpressionText(*m);
        EXPECT_EQ(governing.rfind(c.governing, 0), 0u) << governing;
        // More Results names the leading case and what is left out, as the line does.
        const auto rows = detailed::DetailedRows(*m);
        const auto cell = [&rows](const char* name) {
            const auto r = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.cells[0] == name; });
            return r == rows.end() ? std::string("(none)") : r->cells[1];
        };
        EXPECT_EQ(cell(" Q leading"), c.leading == 1 ? "Q1" : "Q2");
        EXPECT_EQ(cell(" Q left out"), c.q1Out ? "Q1" : c.q2Out ? "Q2" : "(none)");
    }
}

// The program's own files: G 6 and Q2 4 kN/m down on an IPE 300 S355, 6 m, Eq 6.10; the one
// with a Q1 2 kN/m up, which relieves and is left out, and the one without Q1 give the same
// result, the snow leading alone: 1.35*6 + 1.5*4 = 14.1 kN/m, My,Ed = 63.45 kNm.
TEST(RelievingVariableLoads, ALoneQ2LeadsAsWhereQ1IsLeftOut) {
    Program program;
    for (const char* file : {"q1-empty.qdx", "q1-left-out.qdx"}) {
        SCOPED_TRACE(file);
        auto m = program.NewProject();
        ASSERT_TRUE(velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/" + file).ok());
        Calculate(*m);
        EXPECT_NEAR(m->analysis.MyEdGov, 63.45, 0.002 * 63.45);
        EXPECT_EQ(m->analysis.QLeading, 2);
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
                  "Governing: EN 1990 Eq 6.10, G favourable, \u03b3G,inf = 1.00, Q2 leading, Q1 left out (favourable)", 0),
              0u)
        << velkonabas::GoverningExpressionText(*m);
}

// The characteristic combination (G with each variable case leading in turn, the other at
// its psi0) leaves out a variable load that lowers the deflection, judged in the combination
// it would be in; 5*w*6000^4/(384*210000*8356e4) = 0.962 mm per kN/m:
//   snow Q1 4 down, wind Q2 5 up: G + Q1 = 10 kN/m, 9.62 mm (every load taken: 6 + 4 - 0.6*5
//   = 7 kN/m, 6.73 mm), the wind left out;
//   snow 4 down as Q2, Q1 empty: G + Q2 = 10 kN/m, 9.62 mm (not 6 + 0.6*4 = 8.4 kN/m);
//   Q1 1 up, Q2 12 up: G + 0.7*Q1 + Q2 = 6 - 0.7 - 12 = -6.7 kN/m, -6.45 mm (Q1 leading
//   6 - 1 - 7.2 = -2.2 kN/m);
//   every load down, Q1 4, Q2 5: G + 0.7*Q1 + Q2 = 13.8 kN/m, 13.28 mm (Q1 leading 13.0).
TEST(RelievingVariableLoads, TheDeflectionTakesEachLeadingCaseAndLeavesOutALoadThatLowersIt) {
    struct Case {
        Beam beam;
        double w;
        bool q1Out, q2Out;
        int16_t leading;
        const char* combination;
    };
    const Case cases[] = {
        {{kEU, 0, 2, 6, 4, -5}, 10, false, true, 1, "G + Q1"},
        {{kEU, 0, 2, 6, 0, 4}, 10, false, false, 2, "G + Q2"},
        {{kEU, 0, 2, 6, -1, -12}, -6.7, false, false, 2, "G + 0.7*Q1 + Q2"},
        {{kEU, 0, 2, 6, 4, 5}, 13.8, false, false, 2, "G + 0.7*Q1 + Q2"},
    };
    EXPECT_NEAR(Deflection(10), 9.62, 0.005);
    Program program;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combination);
        auto m = MakeBeam(program, c.beam);
        Calculate(*m);
        const auto& a = m->analysis;
        const double d = a.DeflZMax > -a.DeflZMin ? a.DeflZMax : a.DeflZMin;
        EXPECT_NEAR(std::fabs(d), std::fabs(Deflection(c.w)), 0.003 * std::fabs(Deflection(c.w)));
        EXPECT_EQ(a.DeflZQ1LeftOut, c.q1Out);
        EXPECT_EQ(a.DeflZQ2LeftOut, c.q2Out);
        EXPECT_EQ(a.DeflZQLeading, c.leading);
        // The deflection line names the combination it checks.
        EXPECT_NE(a.DeflZText[4].find(std::string("(") + c.combination + ")"), std::string::npos) << a.DeflZText[4];
    }
}

// A load that only adds tension relieves a member the other loads compress: it is left out.
// Column IPE 300 S235, L 3 m pinned, no bending: G 200 kN compression, Q1 50 kN tension.
// EU, Eq 6.10: Q1 left out, NEd = 1.35*200 = 270 kN (with Q1: 270 - 75 = 195 kN). Flexural
// buckling about z: A 5381 mm2, iz 33.5 mm, lambda = 3000/33.5/93.91 = 0.954, curve b:
// Phi = 0.5*(1 + 0.34*0.754 + 0.954^2) = 1.083, chi = 1/(1.083 + sqrt(1.083^2 - 0.954^2))
// = 0.627, Nb,Rd = 0.627*5381*235 = 792.5 kN, IR = 270/792.5 = 0.341.
TEST(RelievingVariableLoads, ATensionLoadRelievesACompressedMember) {
    Program program;
    auto m = MakeBeam(program, {kEU, 0, 2, 0, 0, 0});
    m->member.MemberLength = 3;
    auto& l = m->loads;
    l.AxialLoad[1] = 200;
    l.AxialLoadCase[1] = 0;
    l.AxialLoad[2] = -50;
    l.AxialLoadCase[2] = 1;
    Calculate(*m);
    EXPECT_NEAR(m->analysis.NEd, 270, 0.01);
    EXPECT_TRUE(m->analysis.Q1LeftOut);
    EXPECT_NEAR(m->checks.MemberIRMax, 0.341, 0.003);
}

}  // namespace
}  // namespace velkona

namespace velkona {
namespace {

// Two PFC members (UK annex, Eq 6.10a/b, buckling about z "no buckling") whose only axial load
// is a small Q1 compression (0.229 kN in the first), shown passing (0.742 and 0.92) while a
// force test decided what relieves: the combination without Q1 gave 1.07 and 1.06. Each
// file's pair holds the same member with that combination typed as "ULS/SLS" factors (the
// independent path, each load case times its typed factor). Every combination is checked, so
// the member fails, by no less than that combination typed.
TEST(RelievingVariableLoads, APfcFailsByNoLessThanTheCombinationWithoutItsAxialQ1) {
    Program program;
    for (const char* name : {"pfc-axial-q1-01", "pfc-axial-q1-02"}) {
        SCOPED_TRACE(name);
        auto formed = program.NewProject();
        auto typed = program.NewProject();
        ASSERT_TRUE(velkonabas::ReadProject(*formed, std::string(VELKONA_TEST_DATA) + "/" + name + ".qdx").ok());
        ASSERT_TRUE(velkonabas::ReadProject(*typed, std::string(VELKONA_TEST_DATA) + "/" + name + "-typed.qdx").ok());
        ASSERT_EQ(typed->comb.LoadCombination, 4);
        Calculate(*formed);
        Calculate(*typed);
        const double ir = std::max(formed->checks.SectionIRMax, formed->checks.MemberIRMax);
        EXPECT_GT(ir, 1.0);
        EXPECT_GE(ir, std::max(typed->checks.SectionIRMax, typed->checks.MemberIRMax));
    }
}

}  // namespace
}  // namespace velkona
