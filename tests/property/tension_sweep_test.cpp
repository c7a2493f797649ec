// A tension added to a member never lowers a member line: a seeded sweep of random members
// of every registered section type without axial force, bent about one or both axes, in
// either input mode, each calculated again with a tension added. EN 1993-1-1 gives no
// interaction of bending with tension; the member check does not count it. The loads are
// combined with fixed factors (user factors or basic loads), so that the tension changes no
// moment of the combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "common/result_lines.h"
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

constexpr std::uint32_t kSeed = 20261213;
constexpr int kPerFamily = 120;

void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(1, 12);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.BucklingFactorY = r.Pick({0.7f, 1.0f, 2.0f, r.Real(0.2, 3)});
    s.BucklingFactorZ = r.Pick({0.7f, 1.0f, 2.0f, r.Real(0.2, 3)});
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    s.LtbLengthFactor = r.Pick({0.7f, 1.0f, r.Real(0.5, 2)});
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.7) ? 0 : r.Int(1, 3));
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3});
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    // The starting project's loads replaced by these alone: no axial force.
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = static_cast<int16_t>(r.Chance(0.75));
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    for (int i = 1; i <= 2; ++i) {
        l.UniformLoad[i] = r.Real(0.5, 15) * (r.Chance(0.3) ? -1.0f : 1.0f);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = static_cast<int16_t>(i == 1 ? 1 : r.Int(0, 1));  // z, then y or z
        l.PointLoad[i] = r.Load(40);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.15));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.EndMy[i] = r.Load(150);
        l.EndMz[i] = r.Load(40);
        l.EndVz[i] = r.Load(60);
        l.EndVy[i] = r.Load(20);
    }
    LoadCombination& c = m.comb;
    c.LoadCombination = r.Pick<int16_t>({4, 5});
    c.UlsFactorG = r.Real(1, 1.35);
    c.UlsFactorQ1 = r.Real(1, 1.5);
    c.UlsFactorQ2 = r.Real(1, 1.5);
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    c.ElasticCheck = r.Chance(0.3);
    c.WebBuckling = r.Chance(0.3);
}

// The tension, in the load table (in any load case) or as the member's end force.
void AddTension(Model& m, Random& r) {
    Loads& l = m.loads;
    const float n = -r.Pick({0.1f, r.Real(1, 20), r.Real(20, 500)});
    l.EndForceN = n;
    l.AxialLoad[1] = n;
    l.AxialLoadCase[1] = static_cast<float>(r.Int(0, 2));
}

// The utilisation a member line shows (0 for an empty line).
double Shown(const ResultLine& l) { return l[3].empty() ? 0.0 : std::stod(l[3]); }

TEST(TensionSweep, AddingATensionNeverLowersAMemberLine) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed);
    int compared = 0, interaction = 0;
    auto without = std::make_unique<Model>(*start);
    auto with = std::make_unique<Model>(*start);
    for (int k = 0; k < kPerFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *without = *start;
            RandomMember(*without, code, r);
            CControl::Calculate(*without);
            if (without->display->velkona.ErrorVisible || !(without->checks.MemberIRMax > 0)) continue;
            *with = *start;
            with->profile = without->profile;
            with->member = without->member;
            with->comb = without->comb;
            with->loads = without->loads;
            AddTension(*with, r);
            CControl::Calculate(*with);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k) +
                                     ", NEd " + std::to_string(with->analysis.NEd);
            ASSERT_FALSE(with->display->velkona.ErrorVisible) << what << ": " << with->display->velkona.ErrorText;
            ++compared;
            const auto before = testing::CheckLinesOf(*without), after = testing::CheckLinesOf(*with);
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (!before[i].member) continue;
                const ResultLine &a = *after[i].line, &b = *before[i].line;
                const std::string both = what + ", " + before[i].name + ": " + testing::Whole(b) + " | " + testing::Whole(a);
                EXPECT_GE(Shown(a), Shown(b)) << both;
                // Not counted, the tension leaves the formula, its values and the result as they were.
                EXPECT_TRUE(a[1] == b[1] && a[2] == b[2] && a[3] == b[3]) << both;
            }
            EXPECT_GE(with->checks.MemberIRMax, without->checks.MemberIRMax * (1 - 1e-6)) << what;
            if (without->checks.BucklingYText[1].find("kyy") != std::string::npos) ++interaction;
            if (::testing::Test::HasFailure()) return;
        }
    }
    // The sweep reaches the interaction lines in many members (the families without a
    // member check, or without one in bending, are not compared).
    EXPECT_GT(interaction, compared / 5);
    RecordProperty("compared", compared);
    RecordProperty("interaction", interaction);
}

}  // namespace
}  // namespace velkona
