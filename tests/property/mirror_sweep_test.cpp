// A member and its mirror image: a seeded sweep of random members of every section type on
// the supports that are their own mirror image (pinned at both ends, fixed at both ends, the
// same spring at both ends), with random loads in both planes, forces and moments on the
// supports among them. The mirror image has every load at L - x (a partial load's ends and
// intensities exchanged, a point moment reversed, since the moment it adds from left to right
// is then passed from right to left) and the calculation points at L - x, some of them at
// point loads. Both must calculate
// alike, to the same utilisations, moment-shape factors and critical moment, and neither
// shows a line with a negative utilisation. A second sweep puts most point loads on diagram
// points (x = j L/50, the automatic stations among them), many of them moments, and the
// calculation points at them: which side of a step the point holds is there the rounding's
// choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/result_lines.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/setupfile.h"
#include "property/field_walk.h"
#include "profiles/angles/angles.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261214;
constexpr int kPerFamily = 300;
constexpr int kPerFamilyOnPoints = 200;

// The mirror image of a partial load has its ends at L - x rounded to 32 bits, each moved by
// up to half a unit in the last place of L (0.5 um at 12 m): a load a few tenths of a
// millimetre long would be another load by a tenth of a per cent, more than the comparisons
// allow; one of 10 mm by at most 1e-4.
constexpr float kShortestPartialLoad = 0.01f;  // m

// Partial load row i between x1 and x2 on a member of length L (at least 1 m), lengthened
// towards the far end, or back from it, to kShortestPartialLoad.
void PlacePartialLoad(Loads& l, int i, float x1, float x2, float L) {
    float lo = std::min(x1, x2), hi = std::max(x1, x2);
    if (hi - lo < kShortestPartialLoad) {
        hi = std::min(L, lo + kShortestPartialLoad);
        lo = hi - kShortestPartialLoad;
    }
    l.PartialLoadX1[i] = lo;
    l.PartialLoadX2[i] = hi;
}

// An extreme of a moment diagram near 0 is what is left of moments as large as the largest,
// each summed from the load lines in 32 bits; the two images sum them at other points and in
// another order. Such extremes (a few thousandths of a kNm beside tens of kNm) differ by up to
// 1.0e-6 of the largest moment in sweeps 30 times this one's size, their diagram points
// alike: an allowance of ten times that, of the largest moment of the plane in either image.
constexpr double kDiagramRounding = 1e-5;

void RandomMirrorableMember(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    const float scale = r.Real(0.7, 1.3);
    auto scaled = [&](auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_floating_point_v<V>) v = static_cast<V>(v * scale);
    };
    testing::WalkFields(m.dims, scaled);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(1, 12);
    const float L = s.MemberLength;
    s.SupportCase = r.Pick<int16_t>({0, 2, 3});
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.BucklingFactorY = r.Pick({0.5f, 0.7f, 1.0f});
    s.BucklingFactorZ = r.Pick({0.5f, 0.7f, 1.0f});
    s.LtbCheckOn = static_cast<int16_t>(r.Chance(0.8));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f});
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.7) ? 0 : r.Int(1, 3));
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.AltC1 = r.Chance(0.2);
    s.LoadLevel = static_cast<int16_t>(r.Int(1, 4));
    s.Za = r.Real(-300, 300);
    s.CalcPointsOn = static_cast<int16_t>(r.Chance(0.15));
    s.CalcPointsCount = static_cast<int16_t>(r.Int(1, 3));
    for (int i = 1; i <= 3; ++i) s.CalcPointX[i] = r.Real(0, L);

    Loads& l = m.loads;
    l.LoadInputMode = 1;
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    for (int i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = r.Load(300);
        l.AxialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.AxialLoadChecked[i] = true;
        // Both ends of one sign, as the loads window accepts them.
        l.PartialLoadQ1[i] = r.Load(20);
        l.PartialLoadQ2[i] = std::fabs(r.Load(20)) * (l.PartialLoadQ1[i] < 0 ? -1 : 1);
        const float x1 = r.Real(0, L), x2 = r.Real(0, L);
        PlacePartialLoad(l, i, x1, x2, L);
        l.PartialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.PartialLoadDir[i] = static_cast<float>(r.Int(0, 1));
        l.PartialLoadChecked[i] = true;
    }
    for (int i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = r.Load(15);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.UniformLoadChecked[i] = true;
    }
    for (int i = 1; i <= 8; ++i) {
        l.PointLoad[i] = 0;
        l.PointLoadX[i] = 0;
        if (r.Chance(0.6)) continue;
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.2));
        l.PointLoad[i] = r.Load(60);
        l.PointLoadX[i] = r.Chance(0.2) ? r.Pick({0.0f, L}) : r.Real(0, L);
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadChecked[i] = true;
    }
    // Calculation points at point loads inside the member, where the shear or the moment jumps.
    std::vector<float> inside;
    for (int i = 1; i <= 8; ++i)
        if (l.PointLoad[i] != 0 && l.PointLoadX[i] > 0 && l.PointLoadX[i] < L) inside.push_back(l.PointLoadX[i]);
    for (int i = 1; i <= 3 && !inside.empty(); ++i)
        if (r.Chance(0.5)) s.CalcPointX[i] = inside[static_cast<std::size_t>(r.Int(0, static_cast<int>(inside.size()) - 1))];
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
    m.comb.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
}

// Most point loads inside the member moved to a diagram point x = j L/50 (in 32 bits, as
// typed), many of them made moments, and the calculation points put at them.
void OnDiagramPoints(Model& m, Random& r) {
    Loads& l = m.loads;
    const float L = m.member.MemberLength;
    for (int i = 1; i <= 8; ++i) {
        if (l.PointLoad[i] == 0 || !(l.PointLoadX[i] > 0 && l.PointLoadX[i] < L)) continue;
        if (r.Chance(0.7)) l.PointLoadX[i] = static_cast<float>(L * r.Int(1, 49) / 50.0);
        if (r.Chance(0.3)) l.PointLoadIsMoment[i] = 1;
    }
    for (int i = 1; i <= 3; ++i)
        for (int q = 1; q <= 8; ++q)
            if (l.PointLoad[q] != 0 && r.Chance(0.3)) m.member.CalcPointX[i] = l.PointLoadX[q];
}

Model Mirrored(const Model& m) {
    Model u = m;
    const float L = u.member.MemberLength;
    Loads& l = u.loads;
    for (int i = 1; i <= 3; ++i) {
        l.PartialLoadX1[i] = L - m.loads.PartialLoadX2[i];
        l.PartialLoadX2[i] = L - m.loads.PartialLoadX1[i];
        l.PartialLoadQ1[i] = m.loads.PartialLoadQ2[i];
        l.PartialLoadQ2[i] = m.loads.PartialLoadQ1[i];
    }
    for (int i = 1; i <= 8; ++i) {
        l.PointLoadX[i] = L - l.PointLoadX[i];  // a row of value 0 places its stations too
        if (l.PointLoadIsMoment[i] != 0) l.PointLoad[i] = -l.PointLoad[i];
    }
    for (int i = 1; i <= 3; ++i) u.member.CalcPointX[i] = L - u.member.CalcPointX[i];
    return u;
}

::testing::AssertionResult Same(const char* what, double a, double b, double tol, double absolute = 1e-6) {
    if (std::fabs(a - b) <= tol * std::max(std::fabs(a), std::fabs(b)) + absolute) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << a << " as given, " << b << " mirrored";
}

// The largest moment of a plane of either image, by its extremes.
double LargestMoment(double max1, double min1, double max2, double min2) {
    return std::max({std::fabs(max1), std::fabs(min1), std::fabs(max2), std::fabs(min2)});
}

// Each member of `perFamily` random ones of every section type (`onPoints`: point loads moved
// to diagram points, as above) and its mirror image, calculated and compared.
void SweepMirrorImages(std::uint32_t seed, int perFamily, bool onPoints) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    const std::vector<int16_t> codes = Families().Codes();
    ASSERT_FALSE(codes.empty());

    Random r(seed), points(seed + 1);
    int projects = 0, compared = 0;
    auto given = std::make_unique<Model>(*start);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : codes) {
            *given = *start;
            RandomMirrorableMember(*given, code, r);
            if (onPoints) OnDiagramPoints(*given, points);
            auto mirrored = std::make_unique<Model>(Mirrored(*given));
            CControl::Calculate(*given);
            CControl::Calculate(*mirrored);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k);
            for (const Model* m : {given.get(), mirrored.get()})
                for (const std::string& line : testing::NegativeLines(*m)) ADD_FAILURE() << what << ", negative: " << line;
            const bool failed = given->display->velkona.ErrorVisible;
            ASSERT_EQ(failed, mirrored->display->velkona.ErrorVisible)
                << what << ": " << given->display->velkona.ErrorText << mirrored->display->velkona.ErrorText;
            ++projects;
            if (failed) continue;
            ++compared;
            const DesignValues &a = given->design, &b = mirrored->design;
            const CheckResults &ca = given->checks, &cb = mirrored->checks;
            // The combinations tried follow from the loads alone, whatever rounding leaves at
            // a point where a diagram crosses 0. (A diagram point at a point load holds one
            // side of its step, which the mirror image has on the other side: there the
            // combinations tried are not compared.)
            if (!onPoints) {
                EXPECT_EQ(given->analysis.TrialsChecked, mirrored->analysis.TrialsChecked) << what;
                EXPECT_EQ(given->analysis.GFavourableTried, mirrored->analysis.GFavourableTried) << what;
            }
            EXPECT_TRUE(Same("section utilisation", ca.SectionIRMax, cb.SectionIRMax, 1e-3)) << what;
            EXPECT_TRUE(Same("member utilisation", ca.MemberIRMax, cb.MemberIRMax, 1e-3)) << what;
            // The extremes, both sides of a step in the diagram among them.
            const AnalysisResults &ea = given->analysis, &eb = mirrored->analysis;
            const double roundingY = 1e-6 + kDiagramRounding * LargestMoment(ea.MyEdMax, ea.MyEdMin, eb.MyEdMax, eb.MyEdMin);
            const double roundingZ = 1e-6 + kDiagramRounding * LargestMoment(ea.MzEdMax, ea.MzEdMin, eb.MzEdMax, eb.MzEdMin);
            EXPECT_TRUE(Same("My,Ed max", ea.MyEdMax, eb.MyEdMax, 1e-3, roundingY)) << what;
            EXPECT_TRUE(Same("My,Ed min", ea.MyEdMin, eb.MyEdMin, 1e-3, roundingY)) << what;
            EXPECT_TRUE(Same("Mz,Ed max", ea.MzEdMax, eb.MzEdMax, 1e-3, roundingZ)) << what;
            EXPECT_TRUE(Same("Mz,Ed min", ea.MzEdMin, eb.MzEdMin, 1e-3, roundingZ)) << what;
            // Between lateral restraints each segment has its mirror image: of two segments
            // that govern alike, either may be named.
            const int n = a.LtbCheckOnUsed == 1 ? a.LateralRestraintCountUsed : -1;
            for (int i = 0; i <= n; ++i) {
                const auto ia = static_cast<std::size_t>(i), ib = static_cast<std::size_t>(n - i);
                EXPECT_TRUE(Same("C1", a.SegmentC1[ia], b.SegmentC1[ib], 1e-4)) << what << ", segment " << i;
                EXPECT_TRUE(Same("Mcr", a.SegmentMcr[ia], b.SegmentMcr[ib], 1e-3)) << what << ", segment " << i;
            }
            // An angle on one bolt is checked with each connected leg's eccentricity in turn and
            // shows the worse; of two that govern alike, either may be shown with its own Cm.
            if (!IsAngle(code) || angles::EndEccentricities(*given).size() < 2) {
                EXPECT_TRUE(Same("Cmy", a.Cmy, b.Cmy, 1e-4)) << what;
                EXPECT_TRUE(Same("Cmz", a.Cmz, b.Cmz, 1e-4)) << what;
                EXPECT_TRUE(Same("CmLT", a.CmLT, b.CmLT, 1e-4)) << what;
                EXPECT_TRUE(Same("Cmy,0", a.Cmy0, b.Cmy0, 1e-4)) << what;
                EXPECT_TRUE(Same("Cmz,0", a.Cmz0, b.Cmz0, 1e-4)) << what;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Most members calculate, so that the sweep compares results and not error labels.
    EXPECT_GT(compared, projects / 2) << compared << " of " << projects << " calculated";
    ::testing::Test::RecordProperty("compared", compared);
}

TEST(MirrorSweep, AMemberAndItsMirrorImageGetTheSameChecks) { SweepMirrorImages(kSeed, testing::SweepSize(kPerFamily), false); }

TEST(MirrorSweep, PointLoadsOnDiagramPointsGetTheSameChecks) { SweepMirrorImages(kSeed, testing::SweepSize(kPerFamilyOnPoints), true); }

}  // namespace
}  // namespace velkona
