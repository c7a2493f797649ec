// The moment diagram between its points with every load at its place, and the energy solution
// of a stretch of the member with its loads at their places, against the analysis's own
// diagram and an independent finite-element solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_stretch.h"
#include "design/design_data.h"

namespace velkona {
namespace {

using testing::OpenedDesignData;
using testing::Program;

// Files with forces, partial and uniform loads, applied moments, fixed ends, springs and
// restraints: the diagram between the points by statics meets the analysis at its points
// (each side of a step) and at its check stations (each side of a load there).
TEST(LtbStretch, MomentBetweenThePointsMeetsTheAnalysis) {
    const Program program;
    for (const char* file : {"mono-bottom-flange-both-ways-energy-above-fe-passes-at-098.qdx",
                             "mono-k12-five-restraints-springs-70-moment-at-cut-x123.qdx",
                             "mono-point-moments-energy-series-above-fe-x105.qdx",
                             "ipe-fixed-fixed-moments-in-span-bottom-flange-x183.qdx",
                             "welded-i-springs-29pct-udl-x133.qdx", "near-end-moment-segment.qdx",
                             "mono-k05-three-restraints-cut-at-076L-x121.qdx"}) {
        SCOPED_TRACE(file);
        const auto m = OpenedDesignData(program, file);
        const auto& a = m->analysis;
        double largest = 0;
        for (const float v : a.MyDiagram) largest = std::max(largest, std::fabs(double(v)));
        ASSERT_GT(largest, 0);
        // The analysis stores the diagram in 32 bits and takes a partial load as 20 forces.
        const double tolerance = 2e-5 * largest;
        for (int j = 0; j <= 50; ++j)
            for (const int side : {-1, 1}) {
                double expected = a.MyDiagram[static_cast<std::size_t>(j)];
                for (int s = 0; s < a.DiagramSteps; ++s)
                    if (a.DiagramStepAt[static_cast<std::size_t>(s)].point == j)
                        expected = side < 0 ? a.DiagramStepAt[static_cast<std::size_t>(s)].myLeft
                                            : a.DiagramStepAt[static_cast<std::size_t>(s)].myRight;
                EXPECT_NEAR(CVipping::LtbMomentAt(*m, j / 50.0, side), expected, tolerance) << "point " << j;
            }
        for (int k = 0; k <= a.LastStation; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            // A station at an applied moment holds one side of it (a pair, or a peak's).
            const double left = CVipping::LtbMomentAt(*m, a.StationXL[kk], -1);
            const double right = CVipping::LtbMomentAt(*m, a.StationXL[kk], 1);
            EXPECT_LE(std::min(std::fabs(left - a.MyEdSt[kk]), std::fabs(right - a.MyEdSt[kk])), tolerance)
                << "station " << k << " at " << a.StationXL[kk];
        }
    }
}

// The critical factor of the whole member's energy solution (its Mcr over the diagram's true
// peak) against an independent finite-element solution with every load at its place and
// height (64 and 128 elements agree to 1e-6, with the program's section constants): forks
// over k L for k >= 1, both ends held for k = 0.5.
TEST(LtbStretch, MemberEnergySolutionMeetsTheFiniteElements) {
    // The solution answers for 0.5 %; these members it meets far closer.
    constexpr double kWithin = 1e-3;
    const Program program;
    struct Case {
        const char* file;
        double fe;
    };
    for (const Case& c : {Case{"mono-bottom-flange-both-ways-energy-above-fe-passes-at-098.qdx", 1.8836},
                          Case{"mono-k05-fixed-close-opposed-forces-bottom-flange-energy-x1055.qdx", 204.66},
                          Case{"mono-k05-fixed-forces-both-ways-bottom-flange-lumped-x1023.qdx", 36.2528},
                          Case{"mono-altc1-k12-fixed-force-up-energy-series-x1030.qdx", 6.4664}}) {
        SCOPED_TRACE(c.file);
        const auto m = OpenedDesignData(program, c.file);
        const double peak = CVipping::LargestMoment(CVipping::StretchDiagram(*m, {}));
        const double factor = CVipping::MemberEnergySolution(*m) / peak;
        EXPECT_NEAR(factor / c.fe, 1, kWithin) << factor;
    }
}

}  // namespace
}  // namespace velkona
