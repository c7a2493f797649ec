// Seeded sweep: the combination that governs a random member, typed as "ULS/SLS" user factors
// on the same loads, gives the same utilisation as the program shows. A combination the
// program forms from an expression and the same factors typed are one combination: the same
// design forces, the same moment shape, load level and Mcr, the same lines. (Among the
// members: single-symmetric welded I sections in class 4 whose shift moment moves the diagram
// while the lateral-torsional buckling check reads it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/field_walk.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20260721;
constexpr int kPerFamily = 100;

// Far below any rounding of the checks: both compose the same 32-bit factors with the same
// case lines in the same order, so only a difference of path could part them.
constexpr double kSameResult = 1e-9;

double Governing(const Model& m) { return std::max(m.checks.SectionIRMax, m.checks.MemberIRMax); }

// A random member of section type `code` with G, Q1 and Q2 rows of either sign in both planes
// and axially, under a random annex, reliability class, psi0 and EN 1990 expression.
void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomBeam(m, code, r);
    m.member.DeflectionCheckOn = r.Chance(0.5);
    const auto annex = static_cast<int16_t>(r.Int(0, m.comb.AnnexUpper));
    m.comb.AnnexIndex = annex;
    m.comb.SafetyClass = static_cast<int16_t>(r.Int(1, 3));
    SetupBas::ApplyAnnexDefaults(m, annex);
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 3));
    m.comb.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    SetupBas::ComputeLoadFactors(m, annex);
    m.comb.PsiQ1 = r.Pick<float>({0.5f, 0.6f, 0.7f, 1.0f});
    m.comb.PsiQ2 = r.Pick<float>({0, 0.3f, 0.6f, 0.7f});
    m.loads = Loads{};
    m.loads.LoadInputMode = 1;
    m.loads.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    testing::RandomLoadsOfThreeCases(m, r);
}

// The factors on G, Q1 and Q2 of the combination the program names as governing, as EN 1990
// forms it (this test's own reading): expression e (0 Eq 6.10, 1 Eq 6.10a, 2 Eq 6.10b), G at
// gamma_G,sup or gamma_G,inf, the leading case at its partial factor, the accompanying one
// also times its psi0 (Eq 6.10a: psi0 on each), a case left out 0. Each is a 32-bit number,
// as the user's factors are.
std::array<float, 3> GoverningFactors(const Model& m) {
    const LoadCombination& c = m.comb;
    const AnalysisResults& a = m.analysis;
    const int e = a.CombGoverning == 0 ? c.LoadCombination : a.CombGoverning;
    const auto [gSup, lead1, lead2, acc1, acc2] = testing::FactorsOf(c, e);
    const bool q1 = !a.Q1LeftOut, q2 = !a.Q2LeftOut;
    const bool q2Leads = a.QLeading == 2;
    return {static_cast<float>(a.GFavourableGoverns ? double(c.GammaGInf) : gSup),
            static_cast<float>(q1 ? (q2 && q2Leads ? acc1 : lead1) : 0.0),
            static_cast<float>(q2 ? (q1 && !q2Leads ? acc2 : lead2) : 0.0)};
}

TEST(GoverningTyped, TheGoverningCombinationTypedGivesTheSameUtilisation) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed);
    int compared = 0, leftOut = 0, favourable = 0;
    auto program = std::make_unique<Model>(*start);
    auto typed = std::make_unique<Model>(*start);
    for (int k = 0; k < kPerFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *program = *start;
            RandomMember(*program, code, r);
            CControl::Calculate(*program);
            if (program->display->velkona.ErrorVisible || !(Governing(*program) > 0)) continue;
            const std::array<float, 3> f = GoverningFactors(*program);
            *typed = *program;
            LoadCombination& c = typed->comb;
            c.LoadCombination = 4;
            c.UlsFactorG = f[0], c.UlsFactorQ1 = f[1], c.UlsFactorQ2 = f[2];
            CControl::Calculate(*typed);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k) +
                                     ", method " + std::to_string(program->comb.LoadCombination) + ", factors " +
                                     std::to_string(f[0]) + " " + std::to_string(f[1]) + " " + std::to_string(f[2]);
            ASSERT_FALSE(typed->display->velkona.ErrorVisible) << what << ": " << typed->display->velkona.ErrorText;
            ++compared;
            if (program->analysis.Q1LeftOut || program->analysis.Q2LeftOut) ++leftOut;
            if (program->analysis.GFavourableGoverns) ++favourable;
            EXPECT_NEAR(Governing(*typed), Governing(*program), kSameResult * Governing(*program)) << what;
            // Every design value (class, C1, Cm, Mcr and the load level's effect on it...) and
            // every check line.
            EXPECT_EQ(testing::Fingerprint(typed->design), testing::Fingerprint(program->design)) << what;
            EXPECT_EQ(testing::Fingerprint(typed->checks), testing::Fingerprint(program->checks)) << what;
            EXPECT_EQ(typed->design.LoadLevelSign, program->design.LoadLevelSign) << what;
            for (const auto& [x, y] : {std::pair{&typed->analysis.MyDiagram, &program->analysis.MyDiagram},
                                       std::pair{&typed->analysis.MzDiagram, &program->analysis.MzDiagram}})
                EXPECT_EQ(*x, *y) << what;
            EXPECT_EQ(typed->analysis.MyEdGov, program->analysis.MyEdGov) << what;
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Most members are compared, among them many whose worst combination leaves a variable
    // load out or takes G at gamma_G,inf.
    EXPECT_GT(compared, kPerFamily * static_cast<int>(Families().Codes().size()) / 2);
    EXPECT_GT(leftOut, compared / 10);
    EXPECT_GT(favourable, compared / 20);
    RecordProperty("compared", compared);
}

}  // namespace
}  // namespace velkona
