// The length-factor bound reads beyond forks only the factors whose Mcr can change its result
// and shows the others from them: a seeded sweep of random members whose Mcr is the closed
// form times the load level's ratio of energy solutions (typed or alternative moment factors,
// loads of both directions at a level), at the offered k = 2 and at factors typed with two and
// with more decimals, a few below forks beside them. Each gives, to the last bit of every design
// value and of the utilisation, what the bound that reads every factor gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/cvipping_kbound.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type_table.h"
#include "property/field_walk.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kMembers = 48;

// A member of section type `code` bent by loads of both directions in the z plane on a flange
// or at a typed height, its moment factors mostly typed or alternative, at a length factor
// mostly beyond forks.
void RandomBoundMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(2, 15);
    s.SupportCase = static_cast<int16_t>(r.Pick({0, 0, 1, 2, 3, 5}));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = 1;
    s.LateralRestraintCount = 0;
    s.LtbLengthFactor = r.Pick({2.0f, static_cast<float>(r.Int(101, 199)) / 100, r.Real(1, 2), r.Real(0.5, 1)});
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = r.Chance(0.5);
    s.ManualC1 = r.Real(1, 2.5);
    s.ManualC2 = r.Real(0, 1);
    s.ManualC3 = r.Real(0, 1);
    s.AltC1 = !s.ManualCFactors && r.Chance(0.7);
    s.LoadLevel = r.Pick<int16_t>({1, 3, 4});
    s.Za = r.Real(-300, 300);
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = 1;
    l.UniformLoad[1] = r.Real(-5, 15);
    l.UniformLoadCase[1] = 0;
    l.UniformLoadDir[1] = 1;
    l.UniformLoad[2] = r.Real(1, 15) * (r.Chance(0.3) ? -1.0f : 1.0f);
    l.UniformLoadCase[2] = static_cast<int16_t>(r.Int(1, 2));
    l.UniformLoadDir[2] = 1;
    l.AxialLoad[1] = r.Chance(0.5) ? r.Real(0, 300) : 0.0f;
    for (std::size_t i = 1; i <= 3; ++i) {
        l.PointLoad[i] = r.Real(-40, 40);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = 1;
    }
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
}

std::vector<int16_t> LoadLevelCodes() {
    std::vector<int16_t> codes;
    for (const int16_t code : Families().Codes())
        if (TypeRules(code).mcr == McrRule::ThreeFactor || TypeRules(code).mcr == McrRule::MonoSymmetricI)
            codes.push_back(code);
    return codes;
}

TEST(LengthFactorBoundSweep, FactorsShownFromOthersGiveTheFullBoundsAnswer) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    const std::vector<int16_t> codes = LoadLevelCodes();
    ASSERT_FALSE(codes.empty());
    Random r(kSeed);
    const int members = testing::SweepSize(kMembers);
    auto fast = std::make_unique<Model>(*start);
    auto full = std::make_unique<Model>(*start);
    for (int i = 0; i < members; ++i) {
        const int16_t code = codes[static_cast<std::size_t>(r.Int(0, static_cast<int>(codes.size()) - 1))];
        *fast = *start;
        RandomBoundMember(*fast, code, r);
        *full = *fast;
        CControl::Calculate(*fast);
        {
            const CVipping::FullLengthFactorBound every;
            CControl::Calculate(*full);
        }
        const std::string what = "member " + std::to_string(i) + ", profile type " + std::to_string(code) +
                                 ", k = " + std::to_string(fast->member.LtbLengthFactor);
        ASSERT_EQ(fast->display->velkona.ErrorVisible, full->display->velkona.ErrorVisible) << what;
        EXPECT_EQ(testing::Fingerprint(fast->design), testing::Fingerprint(full->design)) << what;
        EXPECT_EQ(fast->design.Mcr, full->design.Mcr) << what;
        EXPECT_EQ(fast->design.McrBoundFactor, full->design.McrBoundFactor) << what;
        EXPECT_EQ(fast->checks.MemberIRMax, full->checks.MemberIRMax) << what;
        EXPECT_EQ(fast->analysis.CombGoverning, full->analysis.CombGoverning) << what;
    }
}

}  // namespace
}  // namespace velkona
