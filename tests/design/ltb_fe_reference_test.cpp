// The critical moment of I members held to the tests' own finite-element solution of
// lateral-torsional buckling (common/fe_ltb.h: lateral bending, twist and warping, the Wagner
// term, each load at its own place and height), for the route the length factor stands for:
// forks over k L for k >= 1, both ends held against lateral bending and warping for k = 0.5
// (and as the most any fixity gives for 0.5 < k < 1); a segment the same over the stretch
// between its restraints' true places i L / (n + 1). The program's Mcr, or its critical factor
// (Mcr over the moment it is read against), lies at most kConverged above the elements' value.
// Project files of members where it did not: the energy solution not converged with loads far
// below the shear centre and forces moved onto the diagram's points (LtbFeEnergySolution), a
// table row's one C2 read at k = 0.5 and a central force below the shear centre at k = 1
// (LtbFeTableRows), segments read between rounded diagram points (LtbFeSegments), and short
// modes next to held ends or inside a segment that a mesh of fixed divisions did not reach
// (LtbFeShortModes).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/fe_ltb_program.h"
#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design_data.h"
#include "model/display/display.h"

namespace velkona {
namespace {

using testing::OpenedDesignData;
using testing::Program;
namespace fe = testing::fe;

// The program's solution converged within half a percent of the exact critical factor.
constexpr double kConverged = 0.005;
// A utilisation against the elements' Mcr: the shown lines' rounding and kConverged through
// chi_LT.
constexpr double kLine = 0.003;
// The elements' own factor against the value given with each file (64 and 128 elements agree to
// 1e-6 there; the given values have five figures).
constexpr double kGiven = 1e-4;
// 64 elements against 128 (relative): the elements stand at their converged value, far below
// kConverged, so a reading above them is the program's own error. A short mode next to a held
// end is where they converge last (1.4e-4 there; 2e-7 of it left at 128).
constexpr double kElementsConverged = 2e-4;
// The short modes' elements: 128, within 1e-5 of 256 on each of those files.
constexpr int kShortModeElements = 128;

constexpr const char* kGirder = "mono-bottom-flange-both-ways-energy-above-fe-passes-at-098.qdx";
constexpr const char* kCloseOpposed = "mono-k05-fixed-close-opposed-forces-bottom-flange-energy-x1055.qdx";
constexpr const char* kBothWaysHeld = "mono-k05-fixed-forces-both-ways-bottom-flange-lumped-x1023.qdx";
constexpr const char* kForceUpK12 = "mono-altc1-k12-fixed-force-up-energy-series-x1030.qdx";
constexpr const char* kEndSegment = "mono-restraints-end-segment-energy-above-fe.qdx";
constexpr const char* kIpeRow = "ipe-row10-k05-pinned-udl-bottom-flange-passes-at-099-fails-with-held-ends-mcr.qdx";
constexpr const char* kWeldedRow = "weld-i-k05-pinned-udl-bottom-flange-row-c2-x106.qdx";
constexpr const char* kCutAt076 = "mono-k05-three-restraints-cut-at-076L-x121.qdx";
constexpr const char* kMomentAtCut = "mono-k12-five-restraints-springs-70-moment-at-cut-x123.qdx";
constexpr const char* kEndSegmentsCut = "mono-three-restraints-end-segment-cut-at-024L.qdx";
constexpr const char* kHeldGirder = "mono-held-ends-energy-above-fe-passes-at-0998.qdx";
constexpr const char* kStrongTop = "mono-held-ends-strong-top-flange-energy-x1017.qdx";
constexpr const char* kProppedOpposed = "mono-k05-propped-close-opposed-forces-973mm-below-x1005.qdx";
constexpr const char* kSignInSegment = "mono-segment-partial-load-changing-sign-bottom-flange-x1022.qdx";

using fe::ElementsFactor;

// The whole member's factor at or below the elements' (n of them).
void ExpectMemberMeetsElements(const Model& m, int n = 64) {
    const double elements = ElementsFactor(m, n);
    EXPECT_LE(fe::ProgramFactor(m), elements * (1 + kConverged)) << "elements " << elements;
}

// Each segment's readings at or below the elements' over its true stretch (fe::SegmentRatios).
void ExpectSegmentsMeetElements(const Model& m) {
    ASSERT_GT(m.design.LateralRestraintCountUsed, 0);
    const fe::Worst worst = fe::SegmentRatios(m);
    EXPECT_LE(worst.ratio, 1 + kConverged) << worst.where;
}

// The files as the elements take them: their diagrams by statics meet the program's analysis at
// its 51 points (a partial load's strips apart, fe::StripsMismatch), 64 and 128 elements agree,
// and the elements give the values found with them by an independent solution, to one unit of
// the last digit given and what the mesh still moves (64 against 128: the values given with the
// newest files are those of a finer mesh).
TEST(LtbFeFiles, TheElementsMeetTheValuesGivenWithEachFile) {
    struct Given {
        const char* file;
        int segment;    // -1: the whole member
        double factor;  // the critical factor of the member or segment
        double unit;    // the last digit given
    };
    const Given given[] = {{kIpeRow, -1, 1.38671, 1e-5},     {kForceUpK12, -1, 6.4664, 1e-4},
                           {kGirder, -1, 1.8836, 1e-4},      {kCloseOpposed, -1, 204.66, 1e-2},
                           {kBothWaysHeld, -1, 36.2528, 1e-4}, {kEndSegment, 4, 13.97, 1e-2},
                           {kCutAt076, 3, 9.134, 1e-3},      {kMomentAtCut, 4, 29.713, 1e-3},
                           {kEndSegmentsCut, 0, 1.270, 1e-3}, {kEndSegmentsCut, 3, 1.298, 1e-3},
                           {kHeldGirder, -1, 2.37957, 1e-5},  {kStrongTop, -1, 12925.60, 1e-2},
                           {kProppedOpposed, -1, 16.35190, 1e-5}, {kSignInSegment, 1, 784.39, 1e-2}};
    const Program program;
    for (const Given& c : given) {
        SCOPED_TRACE(c.file);
        const auto m = OpenedDesignData(program, c.file);
        const fe::Stretch member = fe::MemberStretchOf(*m);
        // kNm: the analysis's single precision
        EXPECT_LT(fe::DiagramMismatch(*m, member), 1e-3 + fe::StripsMismatch(member));
        const fe::Stretch s = c.segment < 0 ? member : fe::SegmentOf(member, c.segment, m->design.LateralRestraintCountUsed);
        const double elements = fe::RouteFactor(fe::SectionOf(*m), s, m->member.LtbLengthFactor);
        const double finer = fe::RouteFactor(fe::SectionOf(*m), s, m->member.LtbLengthFactor, 128);
        EXPECT_NEAR(elements, finer, kElementsConverged * finer);
        EXPECT_NEAR(elements, c.factor, c.unit + std::fabs(elements - finer));
    }
    // The welded I at k 0.5: both ends held, 986.0 kNm.
    const auto welded = OpenedDesignData(program, kWeldedRow);
    EXPECT_NEAR(ElementsFactor(*welded) * fe::MemberStretchOf(*welded).PeakMoment() / 1e6, 986.0, 0.1);
}

// ---- The energy solution converged, each load at its place ----------------------------------

// A welded single-symmetric I 765 (top 731 x 14.2, bottom 192 x 27.1), 29.8 m fixed at both
// ends, k 1, 19.6 kN/m down, 218.4 kN up and 73.9 kN down on the bottom flange, 733 mm below
// the shear centre: the elements' factor 1.8836 (Mcr 1 990.7 kNm): lambda_LT 1.16175, curve d,
// chi_LT 0.39191, and the member fails at 1.0037 (it read 1.9461 and passed at 0.98).
TEST(LtbFeEnergySolution, LoadsFarBelowTheShearCentreOfASingleSymmetricGirderMeetTheElements) {
    const Program program;
    const auto m = OpenedDesignData(program, kGirder);
    ExpectMemberMeetsElements(*m);
    EXPECT_NEAR(m->checks.BucklingLtIR, 1.0037, kLine);
    EXPECT_GT(m->checks.BucklingLtIR, 1.0);
}

// Both ends held (k 0.5), forces of both directions on the bottom flange, close together
// (150.2 kN up at 4.874 m, 192.5 kN down at 5.374 m of 7.31 m: the elements' 204.66 against
// 215.84) or apart (164.6 kN up at 7.014 m, 98.6 kN down at 8.864 m of 15.61 m: 36.2528 against
// 37.0855): each force at its place, not at the diagram's points beside it.
TEST(LtbFeEnergySolution, HeldEndsWithForcesAtTheirPlacesMeetTheElements) {
    const Program program;
    for (const char* file : {kCloseOpposed, kBothWaysHeld}) {
        SCOPED_TRACE(file);
        ExpectMemberMeetsElements(*OpenedDesignData(program, file));
    }
}

// k 1.2, the alternative C1, 181.3 kN up at 1.39 m on the bottom flange of a fixed-fixed I 766
// (top 67 x 37.5, bottom 425 x 10.6): forks over k L give 6.4664 (it read 6.6618), and the LTB
// line 0.2469 (it read 0.2416).
TEST(LtbFeEnergySolution, ForksOverKLWithAForceUpMeetTheElements) {
    const Program program;
    const auto m = OpenedDesignData(program, kForceUpK12);
    ExpectMemberMeetsElements(*m);
    EXPECT_NEAR(m->checks.BucklingLtIR, 0.2469, kLine);
}

// A fixed-fixed I 626 with 4 restraints and 61.8 kN at 15.986 m on the top flange: the last
// segment (from 4L/5) with its force at its place has 13.97 (1 290.6 kNm against 92.4 kNm), not
// the 14.62 of the force read as two forces at the diagram's points beside it.
TEST(LtbFeEnergySolution, ASegmentsForceAtItsPlaceMeetsTheElements) {
    const Program program;
    ExpectSegmentsMeetElements(*OpenedDesignData(program, kEndSegment));
}

// ---- Short modes ----------------------------------------------------------------------------

// A strongly single-symmetric I whose hogging moment next to a held end compresses its small
// flange, with its loads below the shear centre, buckles in a mode that lives within a short
// stretch beside that end: a mesh of fixed divisions (a sixteenth of the member, or half the
// twist's length) stops above it, and an unconverged Ritz solution always errs unsafe.
// A welded I 1194 (top 447 x 16.1, bottom 128 x 10.8, web 11.4), 22.14 m fixed at both ends,
// k 0.5, 23.9 kN/m down and 103.4 kN up at 15.739 m on the bottom flange: the elements' 2.37957
// at the hogging -840.243 kNm (Mcr 1 999.41 kNm): lambda_LT 0.89500, curve d, chi_LT 0.52361,
// and the member fails at 1.0019 (it read 2 014.05 kNm and passed at 0.9984).
TEST(LtbFeShortModes, AGirderHeldAtBothEndsFailsWithTheElementsMcr) {
    const Program program;
    const auto m = OpenedDesignData(program, kHeldGirder);
    ExpectMemberMeetsElements(*m, kShortModeElements);
    EXPECT_NEAR(m->checks.BucklingLtIR, 1.0019, kLine);
    EXPECT_GT(m->checks.BucklingLtIR, 1.0);
}

// The same short mode with a wide, thick top flange and with opposed forces close together:
// a mono 1000 (top 500 x 30, bottom 150 x 12, web 10), 4 m fixed at both ends, k 0.5, 10 kN/m
// down and 10 kN up at mid-span on the bottom flange: 12 925.60 (it read 13 141.78, x 1.0167);
// an I 1035 (top 348 x 30.5, bottom 122 x 34.8), 12.54 m propped, k 0.5, everything 973 mm below
// the shear centre, 131.4 kN down at 4.185 m and 162.1 kN up 0.6 m beyond it: held ends 16.35190
// (it read 16.43703).
TEST(LtbFeShortModes, HeldEndsWithLoadsBelowTheShearCentreMeetTheElements) {
    const Program program;
    for (const char* file : {kStrongTop, kProppedOpposed}) {
        SCOPED_TRACE(file);
        ExpectMemberMeetsElements(*OpenedDesignData(program, file), kShortModeElements);
    }
}

// A segment whose partial load starts inside it and changes sign beyond it reads its own
// stretch's solution, not only a load-level one: an I 607 (top 562 x 37.5, bottom 248 x 13.2),
// 10.94 m fixed at both ends, k 1, 4 restraints, on the bottom flange 8.52 kN/m down, 45.6 kN
// down at 7.339 m, 49.1 kN up at 8.017 m and -41.4 to +22.71 kN/m from 3.419 to 7.197 m:
// segment 1 (2.188 - 4.376 m) between forks 784.39 (it read 801.66, x 1.022). Another segment
// governs here; the same reading may govern elsewhere.
TEST(LtbFeShortModes, ASegmentWhosePartialLoadChangesSignMeetsTheElements) {
    const Program program;
    ExpectSegmentsMeetElements(*OpenedDesignData(program, kSignInSegment));
}

// ---- Table rows bounded ---------------------------------------------------------------------

// An IPE 300 (the table's row 10), 8 m pinned, 17.3 kN/m on the bottom flange, k 0.5: the row's
// C1 0.970 and C2 0.360 gave 201.10 kNm and 0.9874; both ends held give 1.38671 (191.92 kNm) and
// the member fails at 1.0153. A welded I 596 x 360 x 9.9 x 12.4, 18.31 m, 28.4 kN/m on the bottom
// flange: 986.0 kNm held (it read 1 044.35 kNm), the line 2.2275 (2.1607).
TEST(LtbFeTableRows, RowAtHalfLengthFactorWithAStabilisingLoadMeetsHeldEnds) {
    const Program program;
    const auto ipe = OpenedDesignData(program, kIpeRow);
    ExpectMemberMeetsElements(*ipe);
    EXPECT_NEAR(ipe->checks.BucklingLtIR, 1.0153, kLine);
    EXPECT_GT(ipe->checks.BucklingLtIR, 1.0);
    const auto welded = OpenedDesignData(program, kWeldedRow);
    ExpectMemberMeetsElements(*welded);
    EXPECT_NEAR(welded->checks.BucklingLtIR, 2.2275, kLine * 2.2275);
}

// An IPE 300 between forks (k 1) of the length where Anderson and Trahair's beam parameter
// K = sqrt(pi^2 EIw / (GIt L^2)) is 3 (1.336 m), with a central force 0.3 h (90 mm) below the
// shear centre: eps = (a / L) sqrt(EIz / GIt) = -0.595. Their exact values at K 3, delta 0
// (Table 1: eps 0.3, 0, -0.3, -0.6: 45.91, 54.20, 63.95, 75.05, gamma = Q L^2 / sqrt(EIz GIt))
// through the cubic of those four, and the elements (which meet their table, FeLtbReference),
// give Mcr 2 010.4 kNm; the row's C1 1.35 and C2 0.59 read 2 028.8 kNm (+0.9 %; +0.4 % at K 1,
// +1.5 % with the force on the bottom flange at K 1).
TEST(LtbFeTableRows, CentralForceBelowTheShearCentreMeetsAndersonAndTrahair) {
    const Program program;
    auto m = OpenedDesignData(program, kIpeRow);
    const fe::Section sec = fe::SectionOf(*m);
    constexpr double kPi = 3.14159265358979323846;
    const double length = kPi * std::sqrt(sec.EIw / sec.GIt) / 3, h = m->geom.SecH;
    MemberSettings& s = m->member;
    s.MemberLength = static_cast<float>(length / 1000);
    s.LtbLengthFactor = 1;
    s.LoadLevel = 4;
    s.Za = -0.3 * h;
    Loads& l = m->loads;
    l.UniformLoad[1] = 0;
    l.PointLoad[1] = 50;
    l.PointLoadX[1] = s.MemberLength / 2;
    l.PointLoadIsMoment[1] = 0;
    l.PointLoadCase[1] = 0;
    l.PointLoadDir[1] = 1;
    CControl::Calculate(*m);
    ASSERT_FALSE(m->display->velkona.ErrorVisible) << m->state.LastCalc.cause;
    // Anderson and Trahair through their four load heights at K 3, delta 0.
    const double eps = -0.3 * h / length * std::sqrt(sec.EIz / sec.GIt);
    const double at[] = {0.3, 0, -0.3, -0.6}, gamma[] = {45.91, 54.20, 63.95, 75.05};
    double published = 0;
    for (int i = 0; i < 4; ++i) {
        double w = gamma[i];
        for (int j = 0; j < 4; ++j)
            if (j != i) w *= (eps - at[j]) / (at[i] - at[j]);
        published += w;
    }
    const double mcrPublished = published * std::sqrt(sec.EIz * sec.GIt) / (length * length) * length / 4;
    const double mcrElements = ElementsFactor(*m) * fe::MemberStretchOf(*m).PeakMoment();
    EXPECT_NEAR(mcrElements, mcrPublished, 0.002 * mcrPublished);
    EXPECT_LE(m->design.Mcr, std::min(mcrElements, mcrPublished) * (1 + kConverged));
}

// ---- Segments between the restraints' true places -------------------------------------------

// Restraints at i L / (n + 1) fall between the 51 diagram points (L/4 at point 12.5): each
// segment runs from one restraint's true place to the next, and a moment or a force just inside
// it is its own. A propped I 658, k 0.5, three restraints, 189.9 kN at 7.548 m on the top
// flange: the last segment from 0.75 L held at its ends 9.134 (it read 11.048 over 0.76 L to L),
// the LTB line 0.4787 (0.4570). An I 924 on springs (70 %), k 1.2, five restraints, a point
// moment of 256.1 kNm 26 mm inside segment 4 (11.973 - 14.967 m): forks over 1.2 l 29.713 (it
// read 36.661). A pinned I 903, three restraints: the end segments up to L/4 and from 3L/4.
TEST(LtbFeSegments, EachSegmentRunsBetweenItsRestraintsTruePlaces) {
    const Program program;
    for (const char* file : {kCutAt076, kMomentAtCut, kEndSegmentsCut}) {
        SCOPED_TRACE(file);
        ExpectSegmentsMeetElements(*OpenedDesignData(program, file));
    }
    EXPECT_NEAR(OpenedDesignData(program, kCutAt076)->checks.BucklingLtIR, 0.4787, kLine);
}

}  // namespace
}  // namespace velkona
