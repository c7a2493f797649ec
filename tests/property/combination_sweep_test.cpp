// Seeded sweeps of random members of every registered section type: every combination EN 1990
// allows is checked and the worst governs.
// - The governing utilisation EQUALS the largest of every combination the expression allows,
//   each typed as "ULS/SLS" factors on the same loads, and each plane's deflection the largest
//   of every characteristic combination; under every annex and expression, with G, Q1 and Q2
//   rows of either sign in both planes and axially.
// - A variable load added where there was none never lowers the governing utilisation: the
//   combinations without it are among those formed with it.
//
// Size: VELKONA_SWEEP_SCALE=n runs n times as many members (the same first ones).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kPerFamily = 25;

double Governing(const Model& m) { return std::max(m.checks.SectionIRMax, m.checks.MemberIRMax); }

// A random member with G, Q1 and Q2 rows of either sign in both planes (uniform, partial and
// point loads, point moments among them, and axial loads) under a random annex, EN 1990
// method (Eq 6.10, 6.10a, 6.10b, 6.10a/b), reliability class and psi0 of each variable case.
void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomBeam(m, code, r);
    m.member.DeflectionCheckOn = 1;
    const auto annex = static_cast<int16_t>(r.Int(0, m.comb.AnnexUpper));
    LoadCombination& c = m.comb;
    c.AnnexIndex = annex;
    SetupBas::ApplyAnnexDefaults(m, annex);
    c.LoadCombination = static_cast<int16_t>(r.Int(0, 3));
    c.SafetyClass = static_cast<int16_t>(r.Int(1, 3));
    SetupBas::ComputeLoadFactors(m, annex);
    c.PsiQ1 = r.Pick<float>({0.5f, 0.6f, 0.7f, 1.0f});
    c.PsiQ2 = r.Pick<float>({0, 0.3f, 0.6f, 0.7f, 1.0f});
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    // The starting project's loads replaced by these alone.
    m.loads = Loads{};
    m.loads.LoadInputMode = 1;
    m.loads.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    testing::RandomLoadsOfThreeCases(m, r);
}

// One combination, written from EN 1990 as this test reads it: the factors on G, Q1, Q2 for
// the design forces (uls) and of the characteristic combination (sls).
struct Typed {
    std::array<double, 3> uls{}, sls{};
    std::string name;
};

// The combinations EN 1990 forms from expression e (0 Eq 6.10, 1 Eq 6.10a, 2 Eq 6.10b):
// the permanent loads with gamma_G,sup and with gamma_G,inf, each with Q1 leading and Q2
// accompanying (psi0 of Q2), Q2 leading and Q1 accompanying (psi0 of Q1), each alone and
// none (10); under Eq 6.10a, which takes psi0 on each variable load, each at gamma_Q*psi0 or
// absent (8, the two orders typed alike). The characteristic combination beside each: G, the leading case at 1, the
// accompanying one at its psi0 (Eq 6.10a's too: its psi0 belongs to the design loads).
std::vector<Typed> Combinations(const LoadCombination& c, int e, const std::array<bool, 3>& loaded) {
    const auto [gSup, lead1, lead2, acc1, acc2] = testing::FactorsOf(c, e);
    const double p1 = c.PsiQ1, p2 = c.PsiQ2;
    std::vector<Typed> out;
    for (const auto& [g, gName] : {std::pair{gSup, "G sup"}, std::pair{double(c.GammaGInf), "G inf"}}) {
        const std::string n = gName;
        if (loaded[1]) out.push_back({{g, lead1, acc2}, {1, 1, p2}, n + ", Q1 leading, Q2 accompanying"});
        // Under Eq 6.10a the same design loads as Q1 leading; typed all the same for the
        // characteristic combination with Q2 leading. A case without load leads nothing.
        if (loaded[2]) out.push_back({{g, acc1, e == 1 ? acc2 : lead2}, {1, p1, 1}, n + ", Q2 leading, Q1 accompanying"});
        out.push_back({{g, lead1, 0}, {1, 1, 0}, n + ", Q1 alone"});
        out.push_back({{g, 0, lead2}, {1, 0, 1}, n + ", Q2 alone"});
        out.push_back({{g, 0, 0}, {1, 0, 0}, n + ", no variable load"});
    }
    return out;
}

// Which load cases (G, Q1, Q2) the user typed a load in: a case without load is no action,
// and no combination has it lead; a case whose loads the section type does not carry is an
// action all the same, and leads in turn with its own loads dropped.
std::array<bool, 3> Loaded(const Loads& l) {
    std::array<bool, 3> loaded{};
    const auto mark = [&loaded](double loadCase, bool load) {
        if (load && (loadCase == 0.0 || loadCase == 1.0 || loadCase == 2.0)) loaded[static_cast<std::size_t>(loadCase)] = true;
    };
    for (int i = 1; i <= 3; ++i) mark(l.AxialLoadCase[i], l.AxialLoad[i] != 0);
    for (int i = 0; i <= 4; ++i) mark(l.UniformLoadCase[i], l.UniformLoad[i] != 0);
    for (int i = 1; i <= 3; ++i) mark(l.PartialLoadCase[i], l.PartialLoadQ1[i] != 0 || l.PartialLoadQ2[i] != 0);
    for (int i = 1; i <= 8; ++i) mark(l.PointLoadCase[i], l.PointLoad[i] != 0);
    return loaded;
}

struct Result {
    double ir = 0, deflZ = 0, deflY = 0;
    bool error = false;
};

Result Read(const Model& m) {
    const auto& a = m.analysis;
    Result r;
    r.error = m.display->velkona.ErrorVisible;
    r.ir = Governing(m);
    r.deflZ = std::max(std::fabs(a.DeflZMax), std::fabs(double(a.DeflZMin)));
    r.deflY = std::max(std::fabs(a.DeflYMax), std::fabs(double(a.DeflYMin)));
    return r;
}

Result RunTyped(Model& m, const Typed& t) {
    auto& c = m.comb;
    c.LoadCombination = 4;
    c.UlsFactorG = static_cast<float>(t.uls[0]), c.UlsFactorQ1 = static_cast<float>(t.uls[1]);
    c.UlsFactorQ2 = static_cast<float>(t.uls[2]);
    c.SlsFactorG = static_cast<float>(t.sls[0]), c.SlsFactorQ1 = static_cast<float>(t.sls[1]);
    c.SlsFactorQ2 = static_cast<float>(t.sls[2]);
    CControl::Calculate(m);
    return Read(m);
}

// How far the governing values may stand from the largest typed one, relative: far below any
// rounding of the checks. A trial and its factors typed compose the same 32-bit factors with
// the same case lines in the same order (the typed factors here are formed in the order the
// expressions form theirs and rounded to 32 bits as both are held), so they are one
// combination with one result, and the largest of them is the governing one.
constexpr double kTypedRounding = 1e-9;

bool Same(double program, double typed) {
    return std::fabs(program - typed) <= kTypedRounding * std::max(std::fabs(program), std::fabs(typed));
}

// Two combinations that govern alike give utilisations that differ only in the last bits of
// the checks' 32-bit rounding, and the program takes those within 4 units in the last place
// of 32 bits of the largest as a tie, which it names by the other utilisation (the one that
// did not govern shown at its worst): the governing utilisation may stand below the largest
// of every combination by that band, a rounding the program documents, and never above it.
constexpr std::int32_t kTieUlps = 4;

// Whether the program's governing utilisation is the largest typed one, or ties with it
// from below: at 32 bits, as the program compares them (the bit patterns of non-negative
// floats count up with their values).
bool GovernsOrTies(double program, double largestTyped) {
    if (Same(program, largestTyped)) return true;
    const auto p = static_cast<float>(program), t = static_cast<float>(largestTyped);
    return p >= 0 && p <= t && std::bit_cast<std::int32_t>(t) - std::bit_cast<std::int32_t>(p) <= kTieUlps;
}


TEST(EveryCombination, TheGoverningUtilisationIsTheLargestOfEveryCombinationTyped) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed + 1);
    int members = 0, combinations = 0, leftOut = 0, gInf = 0, q2Leading = 0;
    auto program = std::make_unique<Model>(*start);
    auto typed = std::make_unique<Model>(*start);
    const int perFamily = testing::SweepSize(kPerFamily);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *program = *start;
            RandomMember(*program, code, r);
            CControl::Calculate(*program);
            if (program->display->velkona.ErrorVisible || !(Governing(*program) > 0)) continue;
            ++members;
            const Result p = Read(*program);
            const auto& a = program->analysis;
            leftOut += a.Q1LeftOut || a.Q2LeftOut;
            gInf += a.GFavourableGoverns;
            q2Leading += a.QLeading == 2;
            const int16_t method = program->comb.LoadCombination;
            const std::vector<int> expressions = method == 3 ? std::vector<int>{1, 2} : std::vector<int>{method};
            *typed = *program;
            Result worst;
            std::string worstName, errors, all;
            for (const int e : expressions) {
                for (const Typed& t : Combinations(program->comb, e, Loaded(program->loads))) {
                    const Result f = RunTyped(*typed, t);
                    ++combinations;
                    // A combination that exhausts a resistance ends the program's calculation
                    // too: none of these may.
                    if (f.error) errors += " " + t.name;
                    all += "\n  Eq " + std::to_string(e) + ", " + t.name + ": IR " + std::to_string(f.ir);
                    if (f.ir > worst.ir) worst.ir = f.ir, worstName = "Eq " + std::to_string(e) + ", " + t.name;
                    worst.deflZ = std::max(worst.deflZ, f.deflZ);
                    worst.deflY = std::max(worst.deflY, f.deflY);
                }
            }
            const std::string what = "profile type " + std::to_string(code) + ", member " + std::to_string(k) +
                                     ", annex " + std::to_string(program->comb.AnnexIndex) + ", method " +
                                     std::to_string(method) + "; worst typed: " + worstName;
            EXPECT_TRUE(errors.empty()) << what << ": typed combinations that fail:" << errors;
            EXPECT_TRUE(Same(p.deflZ, worst.deflZ)) << what << ": deflection z " << p.deflZ << " typed " << worst.deflZ;
            EXPECT_TRUE(Same(p.deflY, worst.deflY)) << what << ": deflection y " << p.deflY << " typed " << worst.deflY;
            EXPECT_TRUE(GovernsOrTies(p.ir, worst.ir)) << what << ": IR " << p.ir << ", typed " << worst.ir << " (relative "
                                              << (p.ir - worst.ir) / worst.ir << "); the program's "
                                              << velkonabas::GoverningExpressionText(*program) << all;
        }
    }
    // Most members are compared; in many the worst combination leaves a load out, takes
    // gamma_G,inf or has Q2 lead.
    const int families = static_cast<int>(Families().Codes().size());
    EXPECT_GT(members, perFamily * families / 2);
    EXPECT_GT(leftOut, members / 10);
    EXPECT_GT(gInf, members / 20);
    EXPECT_GT(q2Leading, members / 20);
    RecordProperty("members", members);
    RecordProperty("combinations", combinations);
}

// With permanent and Q1 loads in the z plane of both signs and Q2 empty, a uniform Q2 load
// against the resultant of the others is added: every combination without it is among those
// formed with it (its factors on G and Q1 are the same), so the governing utilisation may
// rise but never fall.
TEST(EveryCombination, AddingAVariableLoadNeverLowersTheGoverningUtilisation) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed);
    int compared = 0, leftOut = 0;
    auto before = std::make_unique<Model>(*start);
    auto after = std::make_unique<Model>(*start);
    const int perFamily = testing::SweepSize(kPerFamily);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *before = *start;
            RandomMember(*before, code, r);
            Loads& b = before->loads;
            for (int i = 1; i <= 3; ++i) {
                if (b.UniformLoadCase[i] == 2) b.UniformLoad[i] = 0;
                if (b.AxialLoadCase[i] == 2.0f) b.AxialLoad[i] = 0;
            }
            if (b.PartialLoadCase[1] == 2.0f) b.PartialLoadQ1[1] = b.PartialLoadQ2[1] = 0;
            for (int i = 1; i <= 4; ++i)
                if (b.PointLoadCase[i] == 2) b.PointLoad[i] = 0;
            CControl::Calculate(*before);
            if (before->display->velkona.ErrorVisible || !(Governing(*before) > 0)) continue;
            *after = *before;
            // Against the resultant of the other uniform loads, as large as a third to twice it.
            Loads& l = after->loads;
            const float resultant = l.UniformLoad[1] + l.UniformLoad[2];
            l.UniformLoad[3] = -(resultant == 0 ? 1.0f : resultant) * r.Real(0.3, 2.0);
            l.UniformLoadCase[3] = 2;
            l.UniformLoadDir[3] = 1;
            CControl::Calculate(*after);
            const std::string what = "profile type " + std::to_string(code) + ", member " + std::to_string(k) +
                                     ", method " + std::to_string(before->comb.LoadCombination);
            // A combination with the load that exhausts a resistance ends the calculation with
            // its cause: no lower result either.
            if (after->display->velkona.ErrorVisible) continue;
            ++compared;
            if (after->analysis.Q2LeftOut) ++leftOut;
            // The combination named may tie with the largest from below (see GovernsOrTies),
            // before and after.
            EXPECT_TRUE(Governing(*after) >= Governing(*before) * (1 - kTypedRounding) ||
                        GovernsOrTies(Governing(*after), Governing(*before)))
                << what << ": " << Governing(*after) << " after, " << Governing(*before) << " before";
        }
    }
    // Most members are compared, and in many of them the added load is left out.
    EXPECT_GT(compared, perFamily * static_cast<int>(Families().Codes().size()) / 2);
    EXPECT_GT(leftOut, compared / 10);
    RecordProperty("compared", compared);
}

}  // namespace
}  // namespace velkona
