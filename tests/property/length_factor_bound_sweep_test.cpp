// The length-factor bound reads only the factors whose Mcr can change its result and shows the
// others from them: seeded sweeps of random members whose Mcr is the closed form times the
// load level's ratio of energy solutions (typed or alternative moment factors, loads of both
// directions at a level), at the offered k = 2 and at factors typed with two and with more
// decimals, a few below forks beside them, and deep sections below forks. Each gives, to the
// last bit of every design value and of the utilisation, what the bound that reads every
// factor gives.
//
// In most members Mcr falls as k rises beyond forks, and no factor below k can lower the bound:
// a shown factor would be read the same whether the showing is right or not. So one sweep draws
// members whose Mcr turns beyond forks: deep single-symmetric welded I sections loaded on a
// flange far from the shear centre by a point load and a smaller load against it, with a large
// C3 (typed, or the fixed ends' point-load row). There the load level's ratio rises with the
// length faster than the closed form falls, Mcr rises from forks or falls to a valley and rises
// again. Where it turns, k is mostly taken just past the valley's floor, or at 2: there the
// factor at the floor lies just below what k's own Mcr compares it with, the others above it,
// and only a showing that holds tells them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/ltb/cvipping_kbound.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "property/field_walk.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kMembers = 48;
constexpr int kTurningMembers = 60;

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

// A deep welded single-symmetric I, one flange a quarter to 0.6 of the other's width, 4 to
// 12 m, mostly fixed at both ends, loaded on the narrow flange (or at a typed height) far from
// the shear centre by a point load and, against it, a uniform or a point load of 2 % to 150 % of
// its moment, its moment factors typed (C3 1.5 to 4) or alternative, at k = 2 or a factor typed
// beyond forks.
void RandomTurningMember(Model& m, Random& r) {
    m.profile.ProfileType = kWeldedISingleSym;
    FamilyDimensions& d = m.dims;
    const float wide = r.Real(250, 450), narrow = wide * r.Real(0.25, 0.6);
    const bool topWide = r.Chance(0.5);
    d.MonoIH = r.Real(400, 1000);
    d.MonoIB1 = topWide ? wide : narrow;
    d.MonoIB2 = topWide ? narrow : wide;
    d.MonoITw = r.Real(6, 15);
    d.MonoITf1 = r.Real(8, 30);
    d.MonoITf2 = r.Real(8, 30);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(4, 12);
    s.SupportCase = static_cast<int16_t>(r.Pick({2, 2, 2, 1, 3, 5}));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = 1;
    s.LateralRestraintCount = 0;
    s.LtbLengthFactor = r.Pick({2.0f, static_cast<float>(r.Int(101, 199)) / 100, r.Real(1, 2)});
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = r.Chance(0.5);
    s.ManualC1 = r.Real(1, 2.5);
    s.ManualC2 = r.Real(0, 1);
    s.ManualC3 = r.Real(1.5, 4);
    s.AltC1 = !s.ManualCFactors;
    s.LoadLevel = r.Chance(0.7) ? (topWide ? 3 : 1) : 4;  // mostly on the narrow flange
    s.Za = r.Real(150, 300) * (r.Chance(0.5) ? -1.0f : 1.0f);
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = 1;
    const float length = s.MemberLength, p = r.Real(5, 60), x = r.Real(0.2 * length, 0.8 * length);
    const float share = r.Pick({r.Real(0.02, 0.2), r.Real(0.2, 1.5)});
    const float against = (r.Chance(0.5) ? -1.0f : 1.0f) * share * p * x * (length - x) / length;  // kNm
    l.PointLoad[1] = against > 0 ? -p : p;
    l.PointLoadX[1] = x;
    l.PointLoadCase[1] = 1;
    l.PointLoadDir[1] = 1;
    if (r.Chance(0.6)) {
        l.UniformLoad[1] = against * 8 / (length * length);
        l.UniformLoadCase[1] = 1;
        l.UniformLoadDir[1] = 1;
    } else {
        const float x2 = r.Real(0.05 * length, 0.95 * length);
        l.PointLoad[2] = against * length / (x2 * (length - x2));
        l.PointLoadX[2] = x2;
        l.PointLoadCase[2] = 1;
        l.PointLoadDir[2] = 1;
    }
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
}

// The factor of two decimals k = step/100, as the bound reads it.
float StepFactor(int step) { return static_cast<float>(step / 100.0); }

// Of a calculated member, the first factor of two decimals beyond forks whose Mcr lies above
// that of the factor before it, after Mcr fell from forks: the way out of a valley. 0 where
// Mcr falls all the way to k = 2 or rises from forks.
int FirstRiseAfterAFall(Model& m) {
    double before = CVipping::McrWithFactor(m, 1.0f);
    for (int step = 101; step <= 200; ++step) {
        const double mcr = CVipping::McrWithFactor(m, StepFactor(step));
        if (mcr > before) return step > 101 ? step : 0;
        before = mcr;
    }
    return 0;
}

// Of a calculated member, the first factor of two decimals between 0.7 and forks whose Mcr
// lies above that of the factor before it; 0 where none does.
int FirstRiseBelowForks(Model& m) {
    double before = CVipping::McrWithFactor(m, 0.7f);
    for (int step = 71; step <= 99; ++step) {
        const double mcr = CVipping::McrWithFactor(m, StepFactor(step));
        if (mcr > before) return step;
        before = mcr;
    }
    return 0;
}

std::vector<int16_t> LoadLevelCodes() {
    std::vector<int16_t> codes;
    for (const int16_t code : Families().Codes())
        if (TypeRules(code).mcr == McrRule::ThreeFactor || TypeRules(code).mcr == McrRule::MonoSymmetricI)
            codes.push_back(code);
    return codes;
}

// Calculates `fast` as the program does and a copy with the bound that reads every factor, and
// holds them equal.
void ExpectTheFullBoundsAnswer(Model& fast, Model& full, const std::string& what) {
    full = fast;
    CControl::Calculate(fast);
    {
        const CVipping::FullLengthFactorBound every;
        CControl::Calculate(full);
    }
    const std::string where = what + ", k = " + std::to_string(fast.member.LtbLengthFactor);
    ASSERT_EQ(fast.display->velkona.ErrorVisible, full.display->velkona.ErrorVisible) << where;
    EXPECT_EQ(testing::Fingerprint(fast.design), testing::Fingerprint(full.design)) << where;
    EXPECT_EQ(fast.design.Mcr, full.design.Mcr) << where;
    EXPECT_EQ(fast.design.McrBoundFactor, full.design.McrBoundFactor) << where;
    EXPECT_EQ(fast.checks.MemberIRMax, full.checks.MemberIRMax) << where;
    EXPECT_EQ(fast.analysis.CombGoverning, full.analysis.CombGoverning) << where;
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
        ExpectTheFullBoundsAnswer(*fast, *full, "member " + std::to_string(i) + ", profile type " + std::to_string(code));
    }
}

TEST(LengthFactorBoundSweep, FactorsShownWhereMcrTurnsGiveTheFullBoundsAnswer) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed + 1);
    const int members = testing::SweepSize(kTurningMembers);
    auto fast = std::make_unique<Model>(*start);
    auto full = std::make_unique<Model>(*start);
    for (int i = 0; i < members; ++i) {
        *fast = *start;
        RandomTurningMember(*fast, r);
        *full = *fast;
        CControl::Calculate(*full);
        if (const int rise = FirstRiseAfterAFall(*full); rise > 0 && r.Chance(0.8)) {
            const int past = std::min(200, rise + r.Int(0, 2));
            fast->member.LtbLengthFactor =
                r.Pick({StepFactor(past), StepFactor(past), r.Real(StepFactor(rise - 1), StepFactor(rise)), 2.0f});
        }
        ExpectTheFullBoundsAnswer(*fast, *full, "member " + std::to_string(i));
    }
}

// Past a valley beyond forks the bound follows the running least Mcr of the factors below k
// from a few of them read and the others shown, to the last bit (which factor lowered it, by
// more than rounding, and when), and the factors past k only where they may raise it: the
// members whose Mcr turns, at every factor from the valley's way out up to 2 (two decimals,
// more decimals, the offered 2) and at any factor beyond forks. Where a valley lies below k its
// floor lowers the bound, and only a sweep that follows the running least reads it right.
TEST(LengthFactorBoundSweep, FactorsPastAValleyGiveTheFullBoundsAnswer) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed + 4);
    const int members = testing::SweepSize(kTurningMembers);
    auto fast = std::make_unique<Model>(*start);
    auto full = std::make_unique<Model>(*start);
    int valleys = 0, lowered = 0;
    for (int i = 0; i < members; ++i) {
        *fast = *start;
        RandomTurningMember(*fast, r);
        *full = *fast;
        CControl::Calculate(*full);
        const int rise = FirstRiseAfterAFall(*full);
        valleys += rise > 0;
        fast->member.LtbLengthFactor =
            rise > 0 ? r.Pick({StepFactor(r.Int(rise, 200)), r.Real(StepFactor(rise - 1), 2), 2.0f})
                     : r.Pick({StepFactor(r.Int(101, 200)), r.Real(1, 2)});
        ExpectTheFullBoundsAnswer(*fast, *full, "member " + std::to_string(i));
        if (::testing::Test::HasFailure()) return;
        const McrRoute route = fast->design.McrEnergyMember;
        lowered += route == McrRoute::OtherFactor || route == McrRoute::BetweenFactors;
    }
    // Valleys were met, and the factors below k lowered the bound of some.
    EXPECT_GT(valleys, 0);
    EXPECT_GT(lowered, 0);
    RecordProperty("valleys", valleys);
    RecordProperty("bound decided", lowered);
}

// A cantilever's factors are read as closed forms straight from its diagram (no route of
// energy solutions holds its ends): cantilevers of every section with a critical moment, the
// alternative C1 and typed factors among them, moments at the free end and along it, at
// factors of two decimals and typed with more from 0.5 up to 2 (the cantilever's forks), give
// what the bound that reads each factor by the member's own calculation gives.
TEST(LengthFactorBoundSweep, CantileverFactorsGiveTheFullBoundsAnswer) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    std::vector<int16_t> codes;
    for (const int16_t code : Families().Codes())
        if (TypeRules(code).mcr != McrRule::None) codes.push_back(code);
    ASSERT_FALSE(codes.empty());
    Random r(kSeed + 3);
    const int members = testing::SweepSize(kMembers);
    auto fast = std::make_unique<Model>(*start);
    auto full = std::make_unique<Model>(*start);
    int checked = 0, lowered = 0;
    for (int i = 0; i < members; ++i) {
        const int16_t code = codes[static_cast<std::size_t>(r.Int(0, static_cast<int>(codes.size()) - 1))];
        *fast = *start;
        RandomBoundMember(*fast, code, r);
        MemberSettings& s = fast->member;
        s.SupportCase = 4;
        s.LtbLengthFactor = r.Pick({static_cast<float>(r.Int(101, 199)) / 100, r.Real(1, 2), r.Real(0.5, 1),
                                    static_cast<float>(r.Int(51, 99)) / 100, 2.0f});
        for (std::size_t p = 1; p <= 3; ++p) fast->loads.PointLoadIsMoment[p] = static_cast<int16_t>(r.Chance(0.3));
        if (r.Chance(0.3)) fast->loads.PointLoadX[1] = s.MemberLength;
        ExpectTheFullBoundsAnswer(*fast, *full, "cantilever " + std::to_string(i) + ", profile type " + std::to_string(code));
        if (::testing::Test::HasFailure()) return;
        checked += fast->design.LtbCheckOnUsed == 1 && !fast->display->velkona.ErrorVisible;
        lowered += fast->design.McrEnergyMember == McrRoute::OtherFactor || fast->design.McrEnergyMember == McrRoute::BetweenFactors;
    }
    // Most calculate with the check, and the bound decided some of them: the factors read were
    // compared, not only the own one.
    EXPECT_GT(checked, members / 2);
    EXPECT_GT(lowered, 0);
    RecordProperty("checked", checked);
    RecordProperty("bound decided", lowered);
}

// Below forks the factors between two offered ones are shown from a few read ones and their
// own closed forms: the same deep sections loaded both ways, at factors of two decimals and
// typed with more between 0.5 and forks, give what the bound that reads every factor gives.
TEST(LengthFactorBoundSweep, FactorsShownBelowForksGiveTheFullBoundsAnswer) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(kSeed + 2);
    const int members = testing::SweepSize(kTurningMembers);
    auto fast = std::make_unique<Model>(*start);
    auto full = std::make_unique<Model>(*start);
    for (int i = 0; i < members; ++i) {
        *fast = *start;
        RandomTurningMember(*fast, r);
        fast->member.LtbLengthFactor = 0.99f;
        *full = *fast;
        CControl::Calculate(*full);
        // Past a rise the factors below k lower its bound, and the showing must find them.
        const int rise = FirstRiseBelowForks(*full);
        fast->member.LtbLengthFactor =
            rise > 0 && r.Chance(0.8)
                ? r.Pick({StepFactor(std::min(99, rise + r.Int(0, 2))), StepFactor(r.Int(rise, 99)),
                          r.Real(StepFactor(rise - 1), 1)})
                : r.Pick({StepFactor(r.Int(51, 99)), StepFactor(r.Int(71, 99)), r.Real(0.5, 1)});
        ExpectTheFullBoundsAnswer(*fast, *full, "member " + std::to_string(i));
    }
}

}  // namespace
}  // namespace velkona
