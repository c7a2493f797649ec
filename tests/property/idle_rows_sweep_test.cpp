// Seeded sweeps of random members of every registered section type: loads that act in no
// combination change nothing.
// - Rows of a case that every combination takes at 0 (the user's factor 0, or psi0 = 0 under
//   Eq 6.10a), or rows of value 0, added to a member give every design value and every check
//   line of the member without them, to the bit.
// - A force standing on a support goes into it: added to a member (with the check stations it
//   brings) it leaves the member's moments, C1 and Mcr of every segment and the member check
//   as they were, to the rounding of the stations' places; also with the user's calculation
//   points on, where no station stands at a load inside the first or last interval of the
//   diagram.
//
// Size: VELKONA_SWEEP_SCALE=n runs n times as many members (the same first ones).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/member_ends.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "property/field_walk.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261215;
constexpr int kPerFamily = 4;

double Governing(const Model& m) { return std::max(m.checks.SectionIRMax, m.checks.MemberIRMax); }

// A random member with G and Q1 rows of either sign in both planes under a random annex and
// expression, Q2 holding no load yet, and the rows that `idle` leaves free empty.
void RandomMember(Model& m, int16_t code, Random& r) {
    testing::RandomBeam(m, code, r);
    const auto annex = static_cast<int16_t>(r.Int(0, m.comb.AnnexUpper));
    LoadCombination& c = m.comb;
    c.AnnexIndex = annex;
    SetupBas::ApplyAnnexDefaults(m, annex);
    SetupBas::ComputeLoadFactors(m, annex);
    c.PsiQ1 = r.Pick<float>({0.5f, 0.7f, 1.0f});
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    m.member.DeflectionCheckOn = 0;
    m.loads = Loads{};
    m.loads.LoadInputMode = 1;
    m.loads.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    testing::RandomLoadsOfThreeCases(m, r);
    Loads& l = m.loads;
    // Q2 empty; the uniform row 4, the partial rows 2 and 3 and the point rows 5 to 8 free.
    for (int i = 1; i <= 3; ++i) {
        if (l.UniformLoadCase[i] == 2) l.UniformLoad[i] = 0;
        if (l.AxialLoadCase[i] == 2.0f) l.AxialLoad[i] = 0;
    }
    if (l.PartialLoadCase[1] == 2.0f) l.PartialLoadQ1[1] = l.PartialLoadQ2[1] = 0;
    for (int i = 1; i <= 4; ++i)
        if (l.PointLoadCase[i] == 2) l.PointLoad[i] = 0;
}

// How Q2 acts in no combination: 0 the user's factors with 0 on Q2 (ULS and SLS), 1 Eq 6.10a
// with psi0 = 0 on Q2 (every design combination takes it at 0; the characteristic one still
// takes it, and the deflection check is off), 2 Q2 acts but its rows hold 0.
void MakeQ2Idle(Model& m, int how, Random& r) {
    LoadCombination& c = m.comb;
    if (how == 0) {
        c.LoadCombination = 4;
        c.UlsFactorG = r.Real(1, 1.35), c.UlsFactorQ1 = r.Real(0.5, 1.5), c.UlsFactorQ2 = 0;
        c.SlsFactorG = 1, c.SlsFactorQ1 = 1, c.SlsFactorQ2 = 0;
    } else if (how == 1) {
        c.LoadCombination = 1;
        c.PsiQ2 = 0;
    } else {
        c.LoadCombination = static_cast<int16_t>(r.Int(0, 3));
        c.PsiQ2 = r.Pick<float>({0.3f, 0.7f});
    }
}

// Q2 rows of every kind in the free rows; of value 0 where `zero`.
void AddQ2Rows(Model& m, bool zero, Random& r) {
    Loads& l = m.loads;
    const float L = m.member.MemberLength;
    const auto value = [&](double lo, double hi) { return zero ? 0.0f : r.Real(lo, hi) * (r.Chance(0.4) ? -1.0f : 1.0f); };
    l.UniformLoad[4] = value(0.5, 20);
    l.UniformLoadCase[4] = 2;
    l.UniformLoadDir[4] = static_cast<int16_t>(r.Chance(0.5));
    for (int i = 2; i <= 3; ++i) {
        const float q = value(1, 30);
        l.PartialLoadQ1[i] = q;
        l.PartialLoadQ2[i] = r.Chance(0.5) ? q : 0.0f;
        l.PartialLoadX1[i] = r.Real(0, L);
        l.PartialLoadX2[i] = r.Chance(0.3) ? l.PartialLoadX1[i] + L / 200 : r.Real(0, L);
        l.PartialLoadCase[i] = 2.0f;
        l.PartialLoadDir[i] = static_cast<float>(r.Chance(0.5));
    }
    for (int i = 5; i <= 8; ++i) {
        l.PointLoad[i] = value(1, 60);
        // Now and then on a support, on a diagram point or at another load's place.
        const int where = r.Int(0, 5);
        l.PointLoadX[i] = where == 0 ? 0.0f : where == 1 ? L : where == 2 ? L * r.Int(1, 49) / 50 :
                          where == 3 ? l.PointLoadX[static_cast<std::size_t>(r.Int(1, 4))] : r.Real(0, L);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.3));
        l.PointLoadCase[i] = 2;
        l.PointLoadDir[i] = static_cast<int16_t>(r.Chance(0.5));
    }
    l.AxialLoad[3] = value(5, 200);
    l.AxialLoadCase[3] = 2.0f;
}

// Pairs of random members of every section type, `perFamily` of each: `vary` sets up the
// member without the rows (from a random member, before it is calculated) and adds them to a copy;
// `compare` checks the two, calculated, where neither ended with a fault. Stops at the first
// pair that fails; most pairs are compared.
template <class Vary, class Compare>
void SweepPairs(std::uint32_t seed, int perFamily, Vary vary, Compare compare) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(seed);
    int compared = 0;
    auto without = std::make_unique<Model>(*start);
    auto with = std::make_unique<Model>(*start);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *without = *start;
            RandomMember(*without, code, r);
            const std::string what = vary(*without, *with, r) + ", profile type " + std::to_string(code) + ", member " +
                                     std::to_string(k);
            if (without->display->velkona.ErrorVisible || with->display->velkona.ErrorVisible) continue;
            ++compared;
            compare(*with, *without, what);
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(compared, perFamily * static_cast<int>(Families().Codes().size()) / 2);
}

TEST(IdleRows, RowsThatActInNoCombinationChangeNothing) {
    const auto vary = [](Model& without, Model& with, Random& r) {
        const int how = r.Int(0, 2);
        MakeQ2Idle(without, how, r);
        CControl::Calculate(without);
        with = without;
        AddQ2Rows(with, how == 2, r);
        CControl::Calculate(with);
        // The rows bring no fault either.
        EXPECT_EQ(with.display->velkona.ErrorVisible, without.display->velkona.ErrorVisible);
        return "Q2 idle by " + std::to_string(how);
    };
    const auto compare = [](const Model& with, const Model& without, const std::string& what) {
        EXPECT_EQ(Governing(with), Governing(without)) << what;
        EXPECT_EQ(testing::Fingerprint(with.design), testing::Fingerprint(without.design)) << what;
        EXPECT_EQ(testing::Fingerprint(with.checks), testing::Fingerprint(without.checks)) << what;
        EXPECT_EQ(with.analysis.MyDiagram, without.analysis.MyDiagram) << what;
        EXPECT_EQ(with.analysis.MzDiagram, without.analysis.MzDiagram) << what;
    };
    SweepPairs(kSeed, testing::SweepSize(kPerFamily), vary, compare);
}

// The member's moments, C1 and Mcr of its segments and the member check may move by what the
// peak search makes of one more station: the cubic through the moments and shears either side
// of a peak is exact where the line load varies linearly between them, but across the end of a
// partial load (solved as strips) it is off by up to about a ten-thousandth of the peak
// (7.5e-5 measured, a trapezoid ending 1.5 mm from the support), and a station between moves
// it; far below any figure shown. A reading that took a station's moment as the diagram's
// shape moves them by percents.
constexpr double kPeakSearchReach = 1e-4;

bool Near(double a, double b) { return std::fabs(a - b) <= kPeakSearchReach * std::max({std::fabs(a), std::fabs(b), 1e-9}); }

// Calculation points (one to three) at random places of the member.
void RandomCalcPoints(Model& m, Random& r) {
    const float L = m.member.MemberLength;
    m.member.CalcPointsOn = 1;
    m.member.CalcPointsCount = static_cast<int16_t>(r.Int(1, 3));
    for (std::size_t i = 1; i <= 3; ++i) m.member.CalcPointX[i] = r.Real(0, L);
}

TEST(IdleRows, AForceOnASupportChangesNoMomentC1OrMcr) {
  for (const bool points : {false, true}) {
    SCOPED_TRACE(points ? "calculation points" : "check stations");
    const auto vary = [points](Model& without, Model& with, Random& r) {
        if (points) RandomCalcPoints(without, r);
        without.comb.LoadCombination = 4;
        without.comb.UlsFactorG = 1.35f, without.comb.UlsFactorQ1 = 1.5f, without.comb.UlsFactorQ2 = 1.5f;
        CControl::Calculate(without);
        with = without;
        Loads& l = with.loads;
        const float L = with.member.MemberLength;
        l.PointLoad[6] = r.Real(-30, 30);
        l.PointLoadX[6] = with.member.SupportCase == 4 || r.Chance(0.5) ? 0.0f : L;
        l.PointLoadIsMoment[6] = 0;
        l.PointLoadCase[6] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[6] = static_cast<int16_t>(r.Chance(0.7));
        EXPECT_TRUE(member_ends::OnSupport(with.member.SupportCase, l.PointLoadX[6], L));
        // The support's side of the end section carries the force (its shear may exhaust a
        // resistance there, a fault): only the member is compared.
        CControl::Calculate(with);
        return std::string(points ? "force on a support, calculation points" : "force on a support");
    };
    const auto compare = [](const Model& with, const Model& without, const std::string& what) {
        const auto& a = with.analysis;
        const auto& b = without.analysis;
        EXPECT_TRUE(Near(a.MyEdGov, b.MyEdGov)) << what << ": My,Ed " << a.MyEdGov << " against " << b.MyEdGov;
        EXPECT_TRUE(Near(a.MzEdGov, b.MzEdGov)) << what << ": Mz,Ed " << a.MzEdGov << " against " << b.MzEdGov;
        for (std::size_t s = 0; s < with.design.SegmentMcr.size(); ++s) {
            EXPECT_TRUE(Near(with.design.SegmentMcr[s], without.design.SegmentMcr[s]))
                << what << ": segment " << s << " Mcr " << with.design.SegmentMcr[s] << " against "
                << without.design.SegmentMcr[s];
            EXPECT_TRUE(Near(with.design.SegmentC1[s], without.design.SegmentC1[s]))
                << what << ": segment " << s << " C1 " << with.design.SegmentC1[s] << " against "
                << without.design.SegmentC1[s];
        }
        EXPECT_TRUE(Near(with.checks.MemberIRMax, without.checks.MemberIRMax))
            << what << ": member " << with.checks.MemberIRMax << " against " << without.checks.MemberIRMax;
    };
    SweepPairs(kSeed + (points ? 2 : 1), testing::SweepSize(kPerFamily), vary, compare);
  }
}

}  // namespace
}  // namespace velkona
