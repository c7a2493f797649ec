// A point moment anywhere inside a segment of lateral-torsional buckling, however close to the
// segment's end at a support, is that segment's: its larger side is the segment's largest
// moment, as it is with the moment on the support itself.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/hand_member.h"
#include "design/design_data.h"

namespace velkona {
namespace {

// IPE 300 S355, 5 m pinned at x = 0 and fixed at x = L, 10 kN/m and 100 kNm, both G (gamma_G
// 1.35), 6 lateral restraints: the first segment runs from the pin to the diagram point at
// 7L/50 = 0.7 m. The moment stands at x = 5 um (a millionth of the length) or on the pin. The
// member's side of it carries 1.35 x 100 = 135.0 kNm beside the pin, less the shear (15.2 kN)
// times 5 um: 7.6E-5 kNm. The diagram's point at L/50 holds 133.41 kNm.
constexpr double kBesideThePin = 135.0;
constexpr double kShearTimesPlace = 1e-4;  // kNm, with the 32-bit rounding of 135 kNm

TEST(PeakNearEndMoment, AMomentBesideASupportIsItsSegments) {
    testing::Program program;
    for (const char* file : {"near-end-moment-segment.qdx", "near-end-moment-segment-at-0.qdx"}) {
        // With the user's calculation points on, no station stands at the moment: the peak
        // search puts one there.
        for (const bool points : {false, true}) {
            SCOPED_TRACE(::testing::Message() << file << (points ? ", calculation points" : ", check stations"));
            auto m = testing::OpenedDesignData(program, file);
            ASSERT_EQ(m->design.LateralRestraintCountUsed, 6);
            if (points) {
                m->member.CalcPointsOn = 1;
                m->member.CalcPointsCount = 3;
                m->member.CalcPointX = {0, 1, 2.5f, 4};
                testing::CalculateOrFail(*m);
            }
            EXPECT_EQ(m->member.LtbGoverningIndex, 0);
            EXPECT_NEAR(m->analysis.MyEdGov, kBesideThePin, kShearTimesPlace);
            EXPECT_NEAR(m->analysis.MyEdMax, kBesideThePin, kShearTimesPlace);
        }
    }
}

}  // namespace
}  // namespace velkona
