// A point moment standing on a support has two sides there, as a moment inside the member has
// at its place: the member's side, which the member bends by (the diagram, C1, Mcr), and the
// support's side, the end section between the moment and the support, which carries what the
// support takes of it into its reaction. The section check reads both.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "model/model.h"

namespace velkona {
namespace {

// HEA 300 S355 (h 290, Iy 18260 cm4), 4 m, loads taken as given ("Basic loads"), gammaM0 = 1,
// support case `support` with springs of 80 %, M0 (kNm, z plane) at x and q (kN/m, z plane).
std::unique_ptr<Model> Hea300(int16_t support, float x, float m0, float q = 0) {
    auto m = std::make_unique<Model>(testing::ShippedProject());
    testing::MakeHandMember(*m, 4);
    testing::BasicLoadsOnly(*m);
    m->member.SupportCase = support;
    m->member.SpringRestraintPct = 80;
    testing::OneUniformLoad(*m, q);
    Loads& l = m->loads;
    l.PointLoad[1] = m0;
    l.PointLoadX[1] = x;
    l.PointLoadIsMoment[1] = -1;
    l.PointLoadCase[1] = 0;
    l.PointLoadDir[1] = 1;
    l.PointLoadChecked[1] = true;
    testing::CalculateWithoutErrorLine(*m);
    return m;
}

// The flange's c/tf = (300 - 8.5 - 2 x 27)/2/14 = 8.48 lies above 10 eps = 8.14 (eps = 0.814):
// class 3, My,Rd = Wel fy = 18260e4/145 x 355 = 447.055 kNm. The shear of a point moment
// (at most M0/L = 12.5 kN) is far below half of Vpl,Rd (about 764 kN).
constexpr double kMyRd = 182.6e6 / 145 * 355 / 1e6;

// 50 kNm on either end of each support case. The end section carries what the support there
// takes of it (the support's side), or all of it where the member carries it on (a pin, the
// cantilever's free end); on the springs of 80 % the support takes 0.8 x 50 = 40 kNm and the
// member carries 0.2 x 50 = 10 kNm beside it, the larger 40 governs. By statics:
//  pinned end: the member's end carries M0, M = M0 (1 - x/L) (the other end pinned);
//  fixed end: the support's reaction is -M0 (x = 0) or +M0 (x = L), no moment in the span
//   (fixed-fixed, the propped cantilever's fixed end, the cantilever's root);
//  cantilever's free end: M = -M0 along the whole member, the root included.
// The same moment 1 um inside the end gives the same section check.
TEST(MomentOnSupport, TheEndSectionCarriesWhatTheSupportTakes) {
    struct Case {
        int16_t support;
        float x;
        double endMoment;  // kNm, the largest magnitude in the member's end section
    };
    const std::vector<Case> cases{{0, 0, 50}, {0, 4, 50}, {1, 0, 50}, {1, 4, 50}, {2, 0, 50}, {2, 4, 50},
                                  {3, 0, 40}, {3, 4, 40}, {4, 0, 50}, {4, 4, 50}, {5, 0, 50}, {5, 4, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "support case " << c.support << ", 50 kNm at x = " << c.x);
        const auto on = Hea300(c.support, c.x, 50);
        EXPECT_NEAR(on->checks.SectionIRMax, c.endMoment / kMyRd, 2e-5);
        const float inside = c.x == 0 ? 1e-6f : 4 - 1e-6f;
        const auto near = Hea300(c.support, inside, 50);
        EXPECT_NEAR(on->checks.SectionIRMax, near->checks.SectionIRMax, 2e-5);
    }
}

// Under q = 20 kN/m as well, 50 kNm on a fixed end: the member bends as without the moment,
// C1 and Mcr are those of the member without it, and the end section carries both. Fixed-fixed
// by statics: -qL^2/12 = -26.667 kNm at the ends, with -M0 at x = 0 (+M0 at x = L, the mirror
// image -50 kNm) -76.667 kNm: IR = 76.667/447.055 = 0.17149 (V = qL/2 = 40 kN, no reduction).
TEST(MomentOnSupport, OnAFixedEndTheMemberBendsAsWithoutIt) {
    struct Case {
        int16_t support;
        float x, m0;
    };
    for (const Case& c : {Case{2, 0, 50}, Case{2, 4, -50}, Case{1, 4, 50}, Case{4, 0, 50}}) {
        SCOPED_TRACE(::testing::Message() << "support case " << c.support << ", " << c.m0 << " kNm at x = " << c.x);
        const auto with = Hea300(c.support, c.x, c.m0, 20), without = Hea300(c.support, c.x, 0, 20);
        EXPECT_NEAR(with->design.C1, without->design.C1, 1e-9);
        EXPECT_NEAR(with->design.Mcr, without->design.Mcr, 1e-9 * without->design.Mcr);
        EXPECT_GT(with->design.Mcr, 0);
        if (c.support == 2) EXPECT_NEAR(with->checks.SectionIRMax, (20 * 16 / 12.0 + 50) / kMyRd, 2e-5);
    }
}

}  // namespace
}  // namespace velkona
