// What a recalculation solves of the segments' energy solutions with the load level: in each
// combination only what decides its Mcr, and for the governing segment's texts the rest once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/hand_member.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kept.h"
#include "design/design_data.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

using testing::CalculateOrFail;

// An IPE 300 over 6 m, pinned, with `restraints` lateral restraints and its loads on the top
// flange, under EN 1990 Eq 6.10a/b: a permanent 4 kN/m, a variable 10 kN/m and a second
// variable 30 kN force at 2 m, so that several combinations are checked.
Model RestrainedIpe300(int16_t restraints) {
    Model m = testing::ShippedProject();
    m.profile.ProfileType = kIPE;
    m.profile.RowIPE = 10;
    m.member.MemberLength = 6;
    m.member.SupportCase = 0;
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = restraints;
    m.member.LoadLevel = 1;
    m.comb.LoadCombination = 3;
    Loads& l = m.loads;
    l.LoadInputMode = 1;
    testing::RemoveLoads(l);
    l.UniformLoad[1] = 4;
    l.UniformLoadDir[1] = 1;
    l.UniformLoad[2] = 10;
    l.UniformLoadDir[2] = 1;
    l.UniformLoadCase[2] = 1;
    l.PointLoad[1] = 30;
    l.PointLoadX[1] = 2;
    l.PointLoadDir[1] = 1;
    l.PointLoadCase[1] = 2;
    return m;
}

// The energy solutions a recalculation carries through where only the governing segment's
// texts need the load level: on the bottom flange of the IPE it raises every segment's
// solution above its closed form in every combination (decides no Mcr), and what it did
// (stabilising, not counted) is solved once, for the governing segment, with the load level
// and at the shear centre: 2 (it was 69, four segments in each of 17 combinations and the
// governing one at the shear centre). The single-symmetric I of k = 0.7 with six restraints
// carries a shift moment (class 4 under compression) and reads each sign of its moments: it
// solved 208, every combination's governing segment at the shear centre three times among
// them; what decides its Mcr (the held ends' bounds, the floor at forks) is left.
TEST(LtbSegmentSolutions, TextsAloneAreSolvedOnceForTheGoverningCombination) {
    {
        Model m = RestrainedIpe300(3);
        m.member.LoadLevel = 3;
        const CVipping::EnergySolutionCount count;
        CalculateOrFail(m);
        ASSERT_TRUE(m.analysis.TrialsChecked);
        EXPECT_EQ(m.display->vipping.loadeffect,
                  "load on the bottom flange, acting downward: stabilising, not counted between restraints");
        EXPECT_EQ(count.Solved(), 2);
    }
    const testing::Program program;
    const CVipping::EnergySolutionCount count;
    const auto m = testing::OpenedDesignData(program, "mono-i-k07-6-restraints-9m.qdx");
    ASSERT_TRUE(m->analysis.TrialsChecked);
    EXPECT_LE(count.Solved(), 40);
}

// What the governing combination's texts say of the load level, left to the end of the
// recalculation (which way the loads act, a load-level solution above the closed form left
// unsolved till then, a shift moment put on the diagram again), is what its checks run alone
// say, which solve it at once.
// Loads on the top and bottom flange of the IPE, the single-symmetric I's with six restraints
// and a shift moment, and one beyond forks (k = 1.81, whose bound is its load-level solution).
TEST(LtbSegmentSolutions, GoverningTextsAreThoseOfItsChecksAlone) {
    const testing::Program program;
    std::vector<std::pair<std::string, std::unique_ptr<Model>>> members;
    for (const int16_t level : {1, 3}) {
        auto m = std::make_unique<Model>(RestrainedIpe300(3));
        m->member.LoadLevel = level;
        CalculateOrFail(*m);
        members.emplace_back("IPE 300, load level " + std::to_string(level), std::move(m));
    }
    for (const char* file : {"mono-i-k07-6-restraints-9m.qdx", "mono-i-k05-6-restraints-8m-passing-ir066.qdx",
                             "ltb-segments-mono-i-k181.qdx"})
        members.emplace_back(file, testing::OpenedDesignData(program, file));
    for (auto& [name, m] : members) {
        SCOPED_TRACE(name);
        const DesignValues recalculated = m->design;
        const auto texts = m->display->vipping;
        EXPECT_EQ(recalculated.McrLoadLevelPending, 0);
        EXPECT_EQ(recalculated.McrSegmentWaiting, 0);
        CControl::RunChecks(*m);
        const DesignValues& alone = m->design;
        EXPECT_EQ(recalculated.Mcr, alone.Mcr);
        EXPECT_EQ(recalculated.LoadSense, alone.LoadSense);
        EXPECT_EQ(recalculated.LoadBothWays, alone.LoadBothWays);
        EXPECT_EQ(recalculated.LoadLevelUsed, alone.LoadLevelUsed);
        EXPECT_EQ(recalculated.LoadLevelSign, alone.LoadLevelSign);
        EXPECT_EQ(recalculated.LoadLevelNotCounted, alone.LoadLevelNotCounted);
        EXPECT_EQ(recalculated.McrShearCentre, alone.McrShearCentre);
        EXPECT_EQ(texts.loadeffect, m->display->vipping.loadeffect);
        EXPECT_EQ(texts.loadeffectbasis, m->display->vipping.loadeffectbasis);
        EXPECT_EQ(texts.mcrbasis, m->display->vipping.mcrbasis);
    }
}

// Between forks (k >= 1) a segment's energy bound is its load-level solution's very problem,
// which the segments therefore solve once: wherever the load-level solution applies, the bound
// solved on its own is that solution to the bit. Every segment of the governing combination of
// the IPE with its loads on either flange and of the single-symmetric I with k = 1.81.
TEST(LtbSegmentSolutions, BetweenForksTheBoundIsTheLoadLevelSolution) {
    const testing::Program program;
    std::vector<std::unique_ptr<Model>> members;
    for (const int16_t level : {1, 3}) {
        auto m = std::make_unique<Model>(RestrainedIpe300(3));
        m->member.LoadLevel = level;
        CalculateOrFail(*m);
        members.push_back(std::move(m));
    }
    members.push_back(testing::OpenedDesignData(program, "ltb-segments-mono-i-k181.qdx"));
    int compared = 0;
    for (const auto& m : members) {
        ASSERT_GE(m->member.LtbLengthFactor, 1);
        const int n = m->design.LateralRestraintCountUsed;
        for (int i = 0; i <= n; ++i) {
            const CVipping::Stretch s = CVipping::SegmentStretch(i, n);
            const double level = CVipping::SegmentLoadLevelMcr(*m, s);
            if (!(level > 0)) continue;
            EXPECT_EQ(CVipping::SegmentEnergyBound(*m, s, false), level) << "segment " << i;
            ++compared;
        }
    }
    EXPECT_GE(compared, 8);
}

// A recalculation's segments share one reading of the combination's loads and diagram, and
// each segment's energy solution takes the design moment its segment read from it. Each
// segment's Mcr is what the segment read on its own gives: the lower of its closed form and
// its load-level solution, each with its own design moment (a partial load makes the solution's
// largest moment that design moment). The IPE with its loads on the top flange (the solution
// lowers Mcr), a partial load over the first two segments added.
TEST(LtbSegmentSolutions, EachSegmentReadsItsOwnMomentsFromTheSharedReading) {
    // The energy solution's proven convergence; the stored C1 (32 bits) sits well inside it.
    constexpr double kSolution = 1e-6;
    Model m = RestrainedIpe300(3);
    Loads& l = m.loads;
    l.PartialLoadQ1[1] = 6;
    l.PartialLoadQ2[1] = 12;
    l.PartialLoadX1[1] = 0.5f;
    l.PartialLoadX2[1] = 2.5f;
    l.PartialLoadDir[1] = 1;
    l.PartialLoadCase[1] = 0;
    CalculateOrFail(m);
    CVipping::CalcLtbSegments(m);
    const DesignValues& d = m.design;
    ASSERT_EQ(d.LateralRestraintCountUsed, 3);
    int levelGoverns = 0;
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        const CVipping::Stretch s = CVipping::SegmentStretch(i, 3);
        const float design = CVipping::SegmentMomentsOf(m, s).design;
        const double closed = CVipping::SegmentCriticalMoment(m, d.SegmentC1[size_t(i)], d.SegmentC3[size_t(i)], design);
        const double level = CVipping::SegmentLoadLevelMcr(m, s);
        ASSERT_GT(level, 0);
        levelGoverns += level < closed;
        EXPECT_NEAR(d.SegmentMcr[size_t(i)], std::min(closed, level), kSolution * closed);
    }
    EXPECT_GE(levelGoverns, 2);
}

}  // namespace
}  // namespace velkona
