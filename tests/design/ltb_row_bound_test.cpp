// A doubly symmetric I whose diagram is the one its table row was made for still meets the
// energy solution of that diagram with its loads at their level: the rows give one C2 for
// every section, and at k = 0.5 that C2 overstates a stabilising load (the row's C1 0.970 and
// C2 0.360 lie 2 to 7 % above both ends held), while at k = 1 a central force below the shear
// centre reads above the exact value. Values by an independent finite-element solution of
// lateral-torsional buckling (held ends: both ends held against lateral bending and warping)
// written with the files, and by the tests' own energy solution (common/hand_energy.h).
#include <gtest/gtest.h>

#include <cmath>

#include "common/hand_energy.h"
#include "common/hand_member.h"
#include "design/ltb/cvipping.h"
#include "design_data.h"
#include "model/display/display.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

using testing::OpenedDesignData;
using testing::Program;

// The program's held-ends series lies above the converged solution by up to 1 % where a load
// stands away from the shear centre; the forks' series by up to 0.5 %.
constexpr double kHeldSeries = 0.01;
constexpr double kSeries = 0.005;

// IPE 300 (the table's row 10), 8 m pinned, 17.3 kN/m on the bottom flange, k 0.5: the row's
// C1 0.970, C2 0.360, zg -150 mm gave 201.10 kNm and the line 0.9874; both ends held give
// 191.92 kNm (critical factor 1.38671), and with it the member fails at 1.0153. A welded I
// 596 x 360 x 9.9 x 12.4, 18.31 m, 28.4 kN/m on the bottom flange, k 0.5: 1 044.35 kNm against
// 986.0 kNm held, the line 2.1607 against 2.2275.
TEST(LtbRowBound, ATableRowAtHalfTheLengthMeetsBothEndsHeld) {
    const Program program;
    struct Case {
        const char* file;
        double heldMcr, line;  // kNm, with both ends held by the finite elements; the line with it
    };
    const Case cases[] = {
        {"ipe-row10-k05-pinned-udl-bottom-flange-passes-at-099-fails-with-held-ends-mcr.qdx", 191.92, 1.0153},
        {"weld-i-k05-pinned-udl-bottom-flange-row-c2-x106.qdx", 986.0, 2.2275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto m = OpenedDesignData(program, c.file);
        const DesignValues& d = m->design;
        EXPECT_LE(d.Mcr / 1e6, c.heldMcr * (1 + kHeldSeries));
        EXPECT_DOUBLE_EQ(d.Mcr, CVipping::MemberEnergySolution(*m));
        // The line moves with Mcr by at most half the series' part (lambda_LT as its root).
        EXPECT_GE(m->checks.BucklingLtIR, c.line * (1 - kHeldSeries));
    }
    const auto ipe = OpenedDesignData(program, cases[0].file);
    EXPECT_GT(ipe->checks.BucklingLtIR, 1.0);
}

// IPE 300, 6 m pinned, k 1, one force at mid-span 0.3 h (90 mm) below the centroid, the shear
// centre: the row's C1 and C2 read above the converged energy solution of the tests' own (a
// sine series of 40 terms: a Ritz solution, above the exact value, which the program's Mcr may
// not pass by more than its own series' part). The same member at the shear centre and on the
// top flange, and under a uniform load, never lie above it either.
TEST(LtbRowBound, ACentralForceBelowTheShearCentreMeetsTheEnergySolution) {
    const double E = 210000, G = E / 2.6, Iz = 603.8e4, It = 20.12e4, Iw = 125.9e9, h = 300;
    for (const double L : {2000.0, 3000.0, 6000.0})
    for (const bool uniform : {false, true}) {
        for (const double za : {-0.3 * h, 0.0, h / 2}) {
            SCOPED_TRACE(std::string(uniform ? "uniform load" : "central force") + ", za " + std::to_string(za));
            Model m = testing::ShippedProject();
            m.profile.ProfileType = kIPE;
            m.profile.RowIPE = 10;  // IPE 300
            testing::MakeHandMember(m, static_cast<float>(L / 1000));
            testing::BasicLoadsOnly(m);
            m.member.LtbCheckOn = 1;
            m.member.LtbLengthFactor = 1;
            m.member.LoadLevel = 4;
            m.member.Za = static_cast<float>(za);
            testing::HandLoads loads;
            if (uniform) {
                testing::OneUniformLoad(m, 20);
                loads.uniform.push_back({20, 0, L});
            } else {
                auto& l = m.loads;
                l.PointLoad[1] = 60;
                l.PointLoadX[1] = static_cast<float>(L / 2000);
                l.PointLoadDir[1] = 1;
                l.PointLoadChecked[1] = true;
                loads.points.push_back({60000, L / 2});
            }
            CControl::Calculate(m);
            ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.state.LastCalc.cause;
            const testing::HandBeam b{E * Iz, E * Iw, G * It, L, za};
            const double hand = testing::HandEnergyMcr(b, loads, 40, 4000);
            EXPECT_LE(m.design.Mcr, hand * (1 + kSeries)) << "C1 " << m.design.C1 << ", C2 " << m.design.C2;
        }
    }
}

}  // namespace
}  // namespace velkona
