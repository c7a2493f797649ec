// Seeded sweeps of random members of every registered section type under Eq 6.10, 6.10a, 6.10b
// and 6.10a/b:
// - a variable load that relieves the member never lowers the governing utilisation: with
//   permanent and Q1 loads in the z plane of both signs and Q2 empty, a uniform Q2 load
//   against the resultant of the others is added; EN 1990 takes it as absent where it
//   relieves, so the governing utilisation may rise (where Q2 adds somewhere) but never fall;
// - the governing utilisation is at least that of every combination EN 1990 allows, each
//   typed as "ULS/SLS" factors, and the deflection checked at least that of every
//   characteristic combination it allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kPerFamily = 40;

void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomBeam(m, code, r);
    const MemberSettings& s = m.member;
    // The starting project's loads replaced by these alone.
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = 1;
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    l.AxialLoad[1] = r.Chance(0.5) ? 0.0f : r.Real(-50, 150);
    l.AxialLoadCase[1] = static_cast<float>(r.Int(0, 1));
    for (int i = 1; i <= 2; ++i) {
        l.UniformLoad[i] = r.Real(1, 12) * (r.Chance(0.4) ? -1.0f : 1.0f);
        l.UniformLoadCase[i] = static_cast<int16_t>(i - 1);  // one G, one Q1
        l.UniformLoadDir[i] = 1;
    }
    for (int i = 1; i <= 2; ++i) {
        l.PointLoad[i] = r.Load(30) * (r.Chance(0.4) ? -1 : 1);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.15));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadDir[i] = 1;
    }
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 3));
    m.comb.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
}

double Governing(const Model& m) { return std::max(m.checks.SectionIRMax, m.checks.MemberIRMax); }

TEST(RelievingLoad, AddingOneNeverLowersTheGoverningUtilisation) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed);
    int compared = 0, leftOut = 0;
    auto before = std::make_unique<Model>(*start);
    auto after = std::make_unique<Model>(*start);
    for (int k = 0; k < kPerFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *before = *start;
            RandomMember(*before, code, r);
            CControl::Calculate(*before);
            if (before->display->velkona.ErrorVisible || !(Governing(*before) > 0)) continue;
            *after = *start;
            after->profile = before->profile;
            after->member = before->member;
            after->comb = before->comb;
            after->loads = before->loads;
            // Against the resultant of the other uniform loads, as large as a third to twice it.
            Loads& l = after->loads;
            const float resultant = l.UniformLoad[1] + l.UniformLoad[2];
            l.UniformLoad[3] = -(resultant == 0 ? 1.0f : resultant) * r.Real(0.3, 2.0);
            l.UniformLoadCase[3] = 2;
            l.UniformLoadDir[3] = 1;
            CControl::Calculate(*after);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k) +
                                     ", method " + std::to_string(before->comb.LoadCombination);
            // A combination with the load that exhausts a resistance ends the calculation with
            // its cause: no lower result either.
            if (after->display->velkona.ErrorVisible) continue;
            ++compared;
            if (after->analysis.Q2LeftOut) ++leftOut;
            EXPECT_GE(Governing(*after), Governing(*before) * (1 - 1e-6) - 1e-9) << what;
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Most members are compared, and in many of them the added load is left out.
    EXPECT_GT(compared, kPerFamily * static_cast<int>(Families().Codes().size()) / 2);
    EXPECT_GT(leftOut, compared / 10);
    RecordProperty("compared", compared);
}

// A random member with G, Q1 and Q2 rows of either sign in both planes (uniform, partial and
// point loads, point moments among them, and axial loads) under a random EN 1990 method and
// the EU or the Finnish annex with random psi0 and reliability class.
void RandomMemberOfThreeCases(Model& m, int16_t code, Random& r) {
    RandomMember(m, code, r);
    const int16_t annex = r.Pick<int16_t>({0, 0, 5});
    m.comb.AnnexIndex = annex;
    m.comb.SafetyClass = static_cast<int16_t>(r.Int(1, 3));
    SetupBas::ApplyAnnexDefaults(m, annex);
    SetupBas::ComputeLoadFactors(m, annex);
    m.comb.PsiQ1 = r.Pick<float>({0.5f, 0.6f, 0.7f, 1.0f});
    m.comb.PsiQ2 = r.Pick<float>({0, 0.3f, 0.6f, 0.7f});
    testing::RandomLoadsOfThreeCases(m, r);
}

// One combination of an expression, written from EN 1990 as this test reads it: the factors
// on G, Q1, Q2 for the design forces (uls) and the characteristic combination (sls).
struct Typed {
    std::array<double, 3> uls{}, sls{};
    std::string name;
};

// The combinations EN 1990 forms from expression e (0 Eq 6.10, 1 Eq 6.10a, 2 Eq 6.10b) with
// the permanent loads unfavourable (gamma_G,sup) or favourable (gamma_G,inf) and the variable
// cases: Q1 leading with Q2 accompanying (psi0 of Q2), Q2 leading with Q1 accompanying (psi0
// of Q1), each alone, and none. Eq 6.10a takes psi0 on each variable load, leading or not.
// Each comes with the combination a load it leaves out or reduces would be in: `with[c]` for
// case c (G: the same with gamma_G,sup; a variable case: added with the factor it takes there,
// accompanying the case that leads without it).
struct Allowed {
    Typed combination;
    std::vector<std::pair<int, Typed>> with;  // (case, combination with it)
};

std::vector<Allowed> Combinations(const LoadCombination& c, int e) {
    const double kfi = c.KFI, kt = c.KfiText;
    const double gSup = e == 0 ? c.GammaG610 * kt : e == 1 ? c.GammaG610a * kt : c.Xi * kt * c.GammaG610b;
    const double gInf = c.GammaGInf;
    // The partial factor of a variable case when it leads and when it accompanies.
    const double lead1 = e == 0 ? c.GammaQ1610 * kfi : e == 1 ? c.GammaQ1610a * kfi * c.PsiQ1 : 1.5 * kfi;
    const double lead2 = e == 0 ? c.GammaQ2610 * kfi : e == 1 ? c.GammaQ2610a * kfi * c.PsiQ2 : 1.5 * kfi;
    const double acc1 = e == 1 ? lead1 : lead1 * c.PsiQ1, acc2 = e == 1 ? lead2 : lead2 * c.PsiQ2;
    const auto typed = [&](double g, double q1, double q2, double s1, double s2, const std::string& name) {
        return Typed{{g, q1, q2}, {1.0, s1, s2}, name};
    };
    const double p1 = c.PsiQ1, p2 = c.PsiQ2;
    std::vector<Allowed> out;
    for (const double g : {gSup, gInf}) {
        const std::string gName = g == gSup && g != gInf ? "G sup" : "G inf";
        const Typed q1Leads = typed(g, lead1, acc2, 1, p2, gName + ", Q1 leading, Q2 accompanying");
        const Typed q2Leads = typed(g, acc1, lead2, p1, 1, gName + ", Q2 leading, Q1 accompanying");
        const Typed q1Alone = typed(g, lead1, 0, 1, 0, gName + ", Q1 alone");
        const Typed q2Alone = typed(g, 0, lead2, 0, 1, gName + ", Q2 alone");
        const Typed none = typed(g, 0, 0, 0, 0, gName + ", no variable load");
        std::vector<Allowed> these{{q1Leads, {}}, {q1Alone, {{2, q1Leads}}}, {q2Alone, {{1, q2Leads}}},
                                   {none, {{1, q1Alone}, {2, q2Alone}}}};
        // Eq 6.10a: Q2 leading is the same design combination as Q1 leading.
        if (e != 1) these.push_back({q2Leads, {}});
        for (Allowed& a : these) {
            if (g != gSup) {
                Typed sup = a.combination;
                sup.uls[0] = gSup;
                a.with.push_back({0, sup});
            }
            out.push_back(a);
        }
    }
    return out;
}

// The design forces and deflections of a combination typed as "ULS/SLS" factors.
struct Forces {
    std::vector<double> uls, z, y;
    double ir = 0, deflZ = 0, deflY = 0;
    bool error = false;
};

Forces RunTyped(Model& m, const Typed& t) {
    m.comb.LoadCombination = 4;
    auto& c = m.comb;
    c.UlsFactorG = static_cast<float>(t.uls[0]), c.UlsFactorQ1 = static_cast<float>(t.uls[1]);
    c.UlsFactorQ2 = static_cast<float>(t.uls[2]);
    c.SlsFactorG = static_cast<float>(t.sls[0]), c.SlsFactorQ1 = static_cast<float>(t.sls[1]);
    c.SlsFactorQ2 = static_cast<float>(t.sls[2]);
    CControl::Calculate(m);
    Forces f;
    f.error = m.display->velkona.ErrorVisible;
    if (f.error) return f;
    const auto& a = m.analysis;
    for (const auto* line : {&a.MyDiagram, &a.MzDiagram, &a.VzDiagram, &a.VyDiagram})
        f.uls.insert(f.uls.end(), line->begin(), line->end());
    f.uls.push_back(a.NEd);
    f.z.assign(a.DeflZ.begin(), a.DeflZ.end());
    f.y.assign(a.DeflY.begin(), a.DeflY.end());
    f.ir = Governing(m);
    f.deflZ = std::max(std::fabs(a.DeflZMax), std::fabs(double(a.DeflZMin)));
    f.deflY = std::max(std::fabs(a.DeflYMax), std::fabs(double(a.DeflYMin)));
    return f;
}

// Whether adding a load lowers or reverses some value of a combination: some value is
// smaller in magnitude with it, or of the other sign.
bool Relieves(const std::vector<double>& without, const std::vector<double>& with) {
    for (std::size_t j = 0; j < without.size(); ++j) {
        const double tol = 1e-6 * std::max(1.0, std::fabs(without[j]));
        if (without[j] * with[j] < 0 && std::fabs(without[j]) > tol) return true;
        if (std::fabs(with[j]) < std::fabs(without[j]) - tol) return true;
    }
    return false;
}

TEST(RelievingLoad, TheGoverningCombinationIsAtLeastEveryCombinationEn1990Allows) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed + 1);
    int members = 0, combinations = 0, leftOut = 0, q2Leading = 0;
    auto program = std::make_unique<Model>(*start);
    auto typed = std::make_unique<Model>(*start);
    for (int k = 0; k < kPerFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *program = *start;
            RandomMemberOfThreeCases(*program, code, r);
            program->member.DeflectionCheckOn = 1;
            CControl::Calculate(*program);
            if (program->display->velkona.ErrorVisible || !(Governing(*program) > 0)) continue;
            ++members;
            const auto& a = program->analysis;
            if (a.QLeading == 2) ++q2Leading;
            const double deflZ = std::max(std::fabs(a.DeflZMax), std::fabs(double(a.DeflZMin)));
            const double deflY = std::max(std::fabs(a.DeflYMax), std::fabs(double(a.DeflYMin)));
            const int16_t method = program->comb.LoadCombination;
            const std::vector<int> expressions = method == 3 ? std::vector<int>{1, 2} : std::vector<int>{method};
            *typed = *program;
            for (const int e : expressions) {
                for (const Allowed& allowed : Combinations(program->comb, e)) {
                    const Forces f = RunTyped(*typed, allowed.combination);
                    // A combination that exhausts a resistance ends with its cause: nothing to compare.
                    if (f.error) continue;
                    bool uls = true, z = true, y = true;
                    for (const auto& [loadCase, with] : allowed.with) {
                        const Forces w = RunTyped(*typed, with);
                        if (w.error) continue;
                        uls = uls && Relieves(f.uls, w.uls);
                        // The deflection of each plane: the variable cases only (G is unfavourable in it).
                        z = z && loadCase != 0 && Relieves(f.z, w.z);
                        y = y && loadCase != 0 && Relieves(f.y, w.y);
                    }
                    const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k) +
                                             ", method " + std::to_string(method) + ", expression " +
                                             std::to_string(e) + ": " + allowed.combination.name;
                    if (uls) {
                        ++combinations;
                        if (!allowed.with.empty()) ++leftOut;
                        EXPECT_GE(Governing(*program), f.ir * (1 - 1e-5) - 1e-9) << what;
                    }
                    if (z) EXPECT_GE(deflZ, f.deflZ * (1 - 1e-5) - 1e-9) << what << " (deflection z)";
                    if (y) EXPECT_GE(deflY, f.deflY * (1 - 1e-5) - 1e-9) << what << " (deflection y)";
                    if (::testing::Test::HasFailure()) return;
                }
            }
        }
    }
    // Most members are compared, many with a combination that leaves a load out or reduces
    // it, and in some Q2 leads.
    EXPECT_GT(members, kPerFamily * static_cast<int>(Families().Codes().size()) / 2);
    EXPECT_GT(leftOut, members);
    EXPECT_GT(q2Leading, members / 20);
    RecordProperty("members", members);
    RecordProperty("combinations", combinations);
}

}  // namespace
}  // namespace velkona
