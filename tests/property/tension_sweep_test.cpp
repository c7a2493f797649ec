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

// The tension, in the load table (in any load case) or as the member's end force.
void AddTension(Model& m, Random& r) {
    const float n = -r.Pick({0.1f, r.Real(1, 20), r.Real(20, 500)});
    testing::AddAxialForce(m, n, r);
}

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
            testing::RandomMemberWithoutAxialForce(*without, code, r);
            CControl::Calculate(*without);
            if (without->display->velkona.ErrorVisible || !(without->checks.MemberIRMax > 0)) continue;
            testing::SameMember(*with, *start, *without);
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
                EXPECT_GE(testing::Shown(a), testing::Shown(b)) << both;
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
