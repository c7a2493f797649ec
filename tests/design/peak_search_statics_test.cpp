// The peak search between two diagram points never reports a moment beyond what the loads
// between them give, also where a short, intense load ends next to a support.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/hand_member.h"
#include "design/design_data.h"

namespace velkona {
namespace {

// A plate with a rolled angle, 47.386 m fixed at both ends, among other loads a permanent
// trapezoid from 0 at x = 0 to -7.15E+06 kN/m at x = 47.4 um (169 kN), and the same member
// mirrored. Statics over the first interval, 0 .. L/50: the diagram holds -364.66 kNm at the
// support with the reaction, -545.8 kN, as its shear; the sliver's 592 kN (with its factor)
// turn the shear to +46.2 kN at its end, and the uniform loads bring it down to +44.3 kN at
// L/50 (-321.79 kNm there). The moment falls only over the sliver, by less than
// |V(0)| x2 = 545.8*47.4E-6 = 0.026 kNm, and rises after it: nothing lies beyond M(0) - 0.026.
// The cubic through the support's shear and L/50 read -434.09 kNm at x = 0.0059 L.
constexpr double kSliverShare = 0.026;  // kNm, |V(0)| times the sliver's width

TEST(PeakSearchStatics, ASliverLoadAtASupportGivesNoPeakBeyondStatics) {
    testing::Program program;
    // Without the user's calculation points a station stands at the sliver's end; with them none
    // does, and the sliver is read as a force between the knots either side of it. The points
    // stand alike in the member and its mirror image.
    for (const bool points : {false, true}) {
        SCOPED_TRACE(points ? "calculation points" : "check stations");
        auto m = testing::OpenedDesignData(program, "peak-sliver-load-at-support.qdx");
        auto mirrored = testing::OpenedDesignData(program, "peak-sliver-load-at-support-mirrored.qdx");
        if (points) {
            for (Model* each : {m.get(), mirrored.get()}) {
                const float L = each->member.MemberLength;
                each->member.CalcPointsOn = 1;
                each->member.CalcPointsCount = 3;
                each->member.CalcPointX = {0, 10, L / 2, L - 10};
                testing::CalculateOrFail(*each);
            }
        }
        const AnalysisResults& a = m->analysis;
        const double atSupport = a.MyDiagram[0];
        ASSERT_NEAR(atSupport, -364.66, 0.01);
        EXPECT_GE(a.MyEdMin, atSupport - kSliverShare);
        for (int k = 0; k <= a.LastStation + a.PeakStations; ++k)
            EXPECT_GE(a.MyEdSt[k], atSupport - kSliverShare) << a.StationXL[k];
        // The mirror image is the same member: the same extremes and utilisations.
        constexpr double kRounding = 1e-5;  // 32-bit sums of the loads taken in the other order
        EXPECT_NEAR(mirrored->analysis.MyEdMin, a.MyEdMin, kRounding * std::fabs(a.MyEdMin));
        EXPECT_NEAR(mirrored->checks.SectionIRMax, m->checks.SectionIRMax, kRounding * m->checks.SectionIRMax);
        EXPECT_NEAR(mirrored->checks.MemberIRMax, m->checks.MemberIRMax, kRounding * m->checks.MemberIRMax);
    }
}


// A force standing on a support goes into the support: with the user's calculation points on
// (no station then stands at a force inside the first or last interval of the diagram) the
// member's moments, C1 and Mcr are those of the member without it. Each pair is one project
// without and with the force on the support:
// - IPE 300 S355, 5 m pinned, 100 kN G at a = 0.099 m (gamma_G 1.35), one calculation point at
//   2.5 m; with 50 kN G on the support at x = 0. The peak stands at the force:
//   M = 1.35 x 100 x a (L - a)/L = 135 x 0.099 x 4.901/5 = 13.10037 kNm.
// - a channel cantilever 0.127 m, P1 = 2.45289 kN up (G) at a1 = 2.44659 mm from the root and
//   P2 = 4.37194 kN down (Q1) at a2 = 0.105297 m, no line load in z; with 1050.8 kN on the root.
//   Eq 6.10 with the y plane's Q2 leading takes 1.35 G and 1.5 x 0.7 Q1. The diagram is
//   straight between the forces and 0 at the free end: the root carries the largest moment,
//   -(1.05 P2 a2 - 1.35 P1 a1) = -(0.483369 - 0.008102) = -0.47527 kNm, and at P1 it is smaller
//   by the shear between times a1, 4.59 kN x 2.45 mm = 0.0112 kNm.
// - a plate on springs of 66 %, a sliver load ending 18 mm from the support, read as a force
//   between the first two diagram points; with 1.49 kN on the support at x = 0.
struct SupportForcePair {
    const char *without, *with;
    double extreme;  // kNm, the member's governing My,Ed by hand (0: not given by hand)
};

const SupportForcePair kSupportForcePairs[] = {
    {"calcpoints-support-force-peak-without.qdx", "calcpoints-support-force-peak-with.qdx", 135 * 0.099 * 4.901 / 5},
    {"cantilever-root-force-calcpoints-without.qdx", "cantilever-root-force-calcpoints-with.qdx",
     -(1.05 * 4.37194 * 0.105297 - 1.35 * 2.45289 * 0.00244659)},
    {"support-force-extremes-without.qdx", "support-force-extremes-with.qdx", 0},
};

// The extreme by hand to the five digits given; the pair alike to the 32-bit sums of the
// diagram (the force on the support is in the sums at the end point only).
constexpr double kHandDigits = 5e-6;  // kNm
constexpr double kPairRounding = 1e-6;

TEST(PeakSearchStatics, AForceOnASupportChangesNoMomentWithCalculationPoints) {
    testing::Program program;
    for (const SupportForcePair& pair : kSupportForcePairs) {
        SCOPED_TRACE(pair.with);
        const auto without = testing::OpenedDesignData(program, pair.without);
        const auto with = testing::OpenedDesignData(program, pair.with);
        ASSERT_EQ(with->member.CalcPointsOn, 1);
        const AnalysisResults &a = with->analysis, &b = without->analysis;
        if (pair.extreme != 0) {
            EXPECT_NEAR(b.MyEdGov, pair.extreme, kHandDigits);
            EXPECT_NEAR(a.MyEdGov, pair.extreme, kHandDigits);
        }
        const double tol = kPairRounding * std::fabs(b.MyEdGov);
        EXPECT_NEAR(a.MyEdGov, b.MyEdGov, tol);
        EXPECT_NEAR(a.MyEdMax, b.MyEdMax, tol);
        EXPECT_NEAR(a.MyEdMin, b.MyEdMin, tol);
        for (int s = 0; s <= with->design.LateralRestraintCountUsed; ++s) {
            EXPECT_NEAR(with->design.SegmentC1[s], without->design.SegmentC1[s], kPairRounding) << "segment " << s;
            EXPECT_NEAR(with->design.SegmentMcr[s], without->design.SegmentMcr[s],
                        kPairRounding * without->design.SegmentMcr[s])
                << "segment " << s;
        }
        EXPECT_NEAR(with->design.C1, without->design.C1, kPairRounding);
        EXPECT_NEAR(with->checks.MemberIRMax, without->checks.MemberIRMax, kPairRounding * without->checks.MemberIRMax);
    }
}

}  // namespace
}  // namespace velkona
