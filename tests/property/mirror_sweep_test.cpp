// A member and its mirror image: a seeded sweep of random members of every section type on
// the supports that are their own mirror image (pinned at both ends, fixed at both ends, the
// same spring at both ends), with random loads in both planes, forces and moments on the
// supports among them. The mirror image (testing::MirrorImage) has every load and calculation
// point at L - x, some of the points at point loads. Both must calculate
// alike, to the same utilisations, moment-shape factors and critical moment, and neither
// shows a line with a negative utilisation. A second sweep puts most point loads on diagram
// points (x = j L/50, the automatic stations among them), many of them moments, and the
// calculation points at them: which side of a step the point holds is there the rounding's
// choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/mirror_image.h"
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
constexpr int kPerFamilySupportForce = 40;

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

::testing::AssertionResult Same(const char* what, double a, double b, double tol, double absolute = 1e-6) {
    if (std::fabs(a - b) <= tol * std::max(std::fabs(a), std::fabs(b)) + absolute) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << a << " as given, " << b << " in the other";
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
            auto mirrored = std::make_unique<Model>(testing::MirrorImage(*given));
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

// One member of every section type at a time, `perFamily` of each, on a support that is its own
// mirror image, with random loads but for one force in one plane of up to half the shear
// resistance of the section in that plane, standing on the support at x = 0; and its mirror
// image, the force on the support at x = L. The force goes into its support: the member beside
// it is the member without it, and the end section between the force and the support carries
// the support's reaction, the member's end shear and the force. So the section utilisation
// with the force is never below that without it, and mostly above; and the mirror images
// check alike, to the same section and member utilisations, in every family.
void SweepForcesOnSupports(std::uint32_t seed, int perFamily) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);
    Random r(seed);
    int projects = 0, compared = 0;
    std::map<int16_t, int> raised;  // by section type: members whose end section the force governs
    auto given = std::make_unique<Model>(*start);
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *given = *start;
            RandomMirrorableMember(*given, code, r);
            // The automatic stations: a calculation point stands at a support only by chance.
            given->member.CalcPointsOn = 0;
            Loads& l = given->loads;
            l.PointLoad = {};
            const int16_t dir = static_cast<int16_t>(r.Int(0, 1));
            CControl::Calculate(*given);
            const double vpl = dir != 0 ? given->design.VplzRd : given->design.VplyRd;
            l.PointLoad[1] = (r.Chance(0.5) ? -1.0f : 1.0f) * static_cast<float>(vpl > 0 ? r.Real(0.1, 0.5) * vpl : r.Real(10, 60));
            l.PointLoadX[1] = 0;
            l.PointLoadIsMoment[1] = 0;
            l.PointLoadCase[1] = static_cast<int16_t>(r.Int(0, 2));
            l.PointLoadDir[1] = dir;
            l.PointLoadChecked[1] = true;
            auto mirrored = std::make_unique<Model>(testing::MirrorImage(*given));
            auto without = std::make_unique<Model>(*given);
            without->loads.PointLoad[1] = 0;
            for (Model* m : {given.get(), mirrored.get(), without.get()}) CControl::Calculate(*m);
            const std::string what = "profile type " + std::to_string(code) + ", support case " +
                                     std::to_string(given->member.SupportCase) + ", " + (dir != 0 ? "z" : "y") +
                                     " plane, project " + std::to_string(k);
            const bool failed = given->display->velkona.ErrorVisible;
            ++projects;
            ASSERT_EQ(failed, mirrored->display->velkona.ErrorVisible)
                << what << ": " << given->display->velkona.ErrorText << mirrored->display->velkona.ErrorText;
            if (failed) continue;
            ++compared;
            EXPECT_TRUE(Same("section utilisation", given->checks.SectionIRMax, mirrored->checks.SectionIRMax, 1e-3)) << what;
            EXPECT_TRUE(Same("member utilisation", given->checks.MemberIRMax, mirrored->checks.MemberIRMax, 1e-3)) << what;
            if (without->display->velkona.ErrorVisible) continue;
            EXPECT_GE(given->checks.SectionIRMax, without->checks.SectionIRMax * (1 - 1e-6)) << what;
            raised[code] += given->checks.SectionIRMax > without->checks.SectionIRMax * (1 + 1e-6);
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(compared, projects / 2) << compared << " of " << projects << " calculated";
    // In every family the force governs the section now and then; but the T section's, which
    // carries axial force only (its loads across the member are left out, with a red line).
    for (const int16_t code : Families().Codes())
        if (code != kTee) EXPECT_GT(raised[code], 0) << "profile type " << code;
}

TEST(MirrorSweep, AForceOnEitherSupportIsInTheEndSectionOfEveryFamily) {
    SweepForcesOnSupports(kSeed + 2, testing::SweepSize(kPerFamilySupportForce));
}

}  // namespace
}  // namespace velkona
