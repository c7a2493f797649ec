// A variable load that relieves the member never lowers the governing utilisation: a seeded
// sweep of random members of every registered section type under Eq 6.10, 6.10a, 6.10b and
// 6.10a/b, with permanent and Q1 loads in the z plane of both signs and Q2 empty. A uniform Q2
// load against the resultant of the others is then added: EN 1990 takes it as absent where it
// relieves, so the governing utilisation may rise (where Q2 adds somewhere) but never fall.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kPerFamily = 40;

void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(1, 10);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.7) ? 0 : r.Int(1, 3));
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3});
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

}  // namespace
}  // namespace velkona
