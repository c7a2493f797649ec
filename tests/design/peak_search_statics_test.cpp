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

}  // namespace
}  // namespace velkona
