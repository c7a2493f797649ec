// Maxima and moment-shape values, the deflection check and end-force mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/cmoment.h"
#include "analysis_fixture.h"
#include "graphics/text/detailed_results.h"
#include "model/vberror.h"

using namespace velkona;
using analysistest::MakeMember;

namespace {

constexpr int16_t kTrue = -1, kFalse = 0;

// A member of 5 m with one unfactored ("Basic loads") z-plane load.
std::unique_ptr<Model> BasicMember(int16_t support) {
    auto m = MakeMember();
    m->member.MemberLength = 5;
    m->member.SupportCase = support;
    m->comb.LoadCombination = 5;
    return m;
}

std::unique_ptr<Model> UniformTen(int16_t support) {
    auto m = BasicMember(support);
    m->loads.UniformLoad[1] = 10;
    m->loads.UniformLoadChecked[1] = true;
    CMoment::AnalyseMember(*m);
    return m;
}

TEST(Maxima, UniformLoadOnAPinnedMember) {
    const auto m = UniformTen(0);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.MyEdMax, 31.25, 1e-4);  // qL^2/8
    EXPECT_FLOAT_EQ(a.MyEdMaxX, 0.5f);
    EXPECT_EQ(a.MyEdMin, 0);
    EXPECT_EQ(a.MyEdMinX, 0);
    EXPECT_NEAR(a.VzEdMax, 25, 1e-4);
    EXPECT_NEAR(a.VzEdMin, -25, 1e-4);
    EXPECT_FLOAT_EQ(a.VzEdMinX, 1.0f);
    EXPECT_EQ(a.MyZeroXL1, 0);
    EXPECT_EQ(a.MyZeroXL2, 0);
    EXPECT_EQ(a.MySpanGoverns, kTrue);
    EXPECT_EQ(a.MyLinearShape, kFalse);
    EXPECT_EQ(a.MyUniformShape, kTrue);  // M(38) = 22.8 outside the band 12.5..18.75
    EXPECT_EQ(a.PsiMy, 0);
    EXPECT_EQ(a.AlphaHMy, 0);
    // 5qL^4/384EI = 5*10*625/384 * 1e12 / (2.1e5 * 1e8) = 3.8752 mm
    EXPECT_NEAR(a.DeflZMax, 3.8752, 1e-4);
    EXPECT_NEAR(a.DeflZAbs, 3.8752, 1e-4);
    EXPECT_NEAR(a.MyEdGov, 31.25, 1e-4);
}

TEST(Maxima, PointForceGivesTheShapeOfConcentratedLoads) {
    auto m = BasicMember(0);
    m->loads.PointLoad[1] = 10;
    m->loads.PointLoadX[1] = 2.5f;
    m->loads.PointLoadChecked[1] = true;
    CMoment::AnalyseMember(*m);
    EXPECT_NEAR(m->analysis.MyEdMax, 12.5, 1e-4);
    EXPECT_EQ(m->analysis.MyUniformShape, kFalse);  // M(38) = 6.0 inside 5.0..7.5
}

// Fixed ends: end moments -qL^2/12, zero crossings where L*x - x^2 - L^2/6 = 0, that is
// x/L = (1 -+ 1/sqrt 3)/2 = 0.2113 and 0.7887.
TEST(Maxima, UniformLoadOnAFixedMember) {
    const auto m = UniformTen(2);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.MyEnd1, -20.8333, 1e-3);
    EXPECT_NEAR(a.MyMid, 10.4167, 1e-3);
    EXPECT_NEAR(a.MyEdMin, -20.8333, 1e-3);
    EXPECT_NEAR(a.MyZeroXL1, 0.2113, 2e-3);
    EXPECT_NEAR(a.MyZeroXL2, 0.7887, 2e-3);
    EXPECT_EQ(a.MySpanGoverns, kFalse);
    EXPECT_NEAR(a.AlphaSMy, -0.5, 1e-4);
    EXPECT_EQ(a.AlphaHMy, 0);  // the branch not taken is derived too
    EXPECT_NEAR(a.PsiMy, 1, 1e-6);
    EXPECT_NEAR(a.MyEdGov, -20.8333, 1e-3);  // the larger magnitude, with its sign
}

TEST(Maxima, CantileverMomentsAreAllHogging) {
    const auto m = UniformTen(4);
    const auto& a = m->analysis;
    EXPECT_EQ(a.MyEdMax, 0);
    EXPECT_EQ(a.MyEdMaxX, 0);
    EXPECT_NEAR(a.MyEdMin, -125, 1e-3);  // qL^2/2
    EXPECT_EQ(a.MyEdMinX, 0);
    EXPECT_NEAR(a.VzEdMin, -50, 1e-4);   // reported as minus the load beyond x
    EXPECT_EQ(a.MyZeroXL1, 0);
    // qL^4/8EI = 10*625/8 * 1e12 / 2.1e13 = 37.202 mm at the tip
    EXPECT_NEAR(a.DeflZMax, 37.202, 1e-3);
}

// Shapes of given diagrams: the straight-line tests of Table B.3 and the end-moment ratio.
TEST(Maxima, ShapeOfLinearDiagrams) {
    struct Case {
        float end1, mid, end2;
        int16_t myLinear, mzLinear;
        double psi;
    } cases[] = {
        {10, 10, 10, kTrue, kFalse, 1},   // constant: My includes the bounds, Mz does not
        {0, 5, 10, kTrue, kTrue, 0},      // ends 0 and 10: psi 0
        {-8, 0, 8, kTrue, kTrue, -1},     // equal magnitudes: End2/End1
        {20, -5, -30, kTrue, kTrue, 20.0 / -30.0},
    };
    for (const auto& c : cases) {
        auto m = MakeMember();
        auto& a = m->analysis;
        a.LastStation = -1;
        for (int j = 0; j <= 50; ++j) {
            const float v = j <= 25 ? c.end1 + (c.mid - c.end1) * j / 25.0f : c.mid + (c.end2 - c.mid) * (j - 25) / 25.0f;
            a.MyDiagram[j] = a.MzDiagram[j] = v;
        }
        CMoment::FindMaxima(*m);
        EXPECT_EQ(a.MyLinearShape, c.myLinear) << c.end1 << " " << c.end2;
        EXPECT_EQ(a.MzLinearShape, c.mzLinear) << c.end1 << " " << c.end2;
        EXPECT_NEAR(a.PsiMy, c.psi, 1e-6) << c.end1 << " " << c.end2;
        EXPECT_NEAR(a.PsiMz, c.psi, 1e-6) << c.end1 << " " << c.end2;
    }
}

// L = 5 m, n = 250: the limit is 20.0 mm. A governing minimum (upward) reads as its size, as
// the ratio shown is; an exceeded limit reads " > ".
TEST(DeflectionCheck, ResultLines) {
    struct Case {
        double max;
        float min;
        std::string values, ir, limit;
        int16_t color;
    } cases[] = {
        {12.34, 0, "12.3/20.0 = ", "0.62", " < 1.0", 2},
        {0, -25, "25.0/20.0 = ", "1.25", " > 1.0", 4},
        {10, -10, "10.0/20.0 = ", "0.50", " < 1.0", 2},
        {20, 0, "20.0/20.0 = ", "1.00", " < 1.0", 2},
    };
    for (const auto& c : cases) {
        auto m = MakeMember();
        m->member.MemberLength = 5;
        auto& a = m->analysis;
        a.DeflZMax = a.DeflYMax = c.max;
        a.DeflZMin = a.DeflYMin = c.min;
        a.DeflYColor = 7;
        CMoment::DeflectionCheck(*m);
        EXPECT_EQ(a.DeflZText[1], "IR = dz/dzMax = ");
        EXPECT_EQ(a.DeflYText[1], "IR = dy/dyMax = ");
        EXPECT_EQ(a.DeflZText[2], c.values);
        EXPECT_EQ(a.DeflZText[3], c.ir);
        EXPECT_EQ(a.DeflZText[4], c.limit);
        EXPECT_EQ(a.DeflYText[4], c.limit);
        EXPECT_EQ(a.DeflZColor, c.color);
        EXPECT_EQ(a.DeflYColor, c.color);
    }
    // No deflection in y: empty line, colour left alone.
    auto m = MakeMember();
    m->analysis.DeflZMax = 3;
    m->analysis.DeflYColor = 7;
    CMoment::DeflectionCheck(*m);
    EXPECT_EQ(m->analysis.DeflYText[1], "");
    EXPECT_EQ(m->analysis.DeflYColor, 7);
    // n = 0 is a fault, not an infinite limit.
    m->comb.DeflectionLimit = 0;
    EXPECT_THROW(CMoment::DeflectionCheck(*m), vb::VbError);
}

TEST(EndForces, LinearBetweenTheEnds) {
    auto m = UniformTen(0);  // a loads-mode run first: its deflections must not stay
    auto& l = m->loads;
    l.LoadInputMode = 0;
    l.EndForceN = 150;
    l.EndMy = {0, 20, -30};
    l.EndVz = {0, -10, -10};
    CMoment::AnalyseMember(*m);
    const auto& a = m->analysis;
    EXPECT_NEAR(a.MyEdSt[0], 20, 1e-5);
    EXPECT_NEAR(a.MyEdSt[5], -5, 1e-5);
    EXPECT_NEAR(a.MyEdSt[10], -30, 1e-5);
    EXPECT_NEAR(a.MyDiagram[25], -5, 1e-4);
    EXPECT_NEAR(a.MyEdMax, 20, 1e-5);
    EXPECT_NEAR(a.MyEdMin, -30, 1e-4);
    EXPECT_FLOAT_EQ(a.MyEdMinX, 1.0f);
    EXPECT_NEAR(a.PsiMy, -0.6667, 1e-4);
    EXPECT_EQ(a.MyLinearShape, kTrue);
    EXPECT_EQ(a.NEd, 150);
    EXPECT_NEAR(a.MyEdGov, -30, 1e-4);
    EXPECT_NEAR(a.VzEdMax, -10, 1e-5);  // a maximum starts at end 1, not at 0
    for (int j = 0; j <= 50; ++j) EXPECT_EQ(a.DeflZ[j], 0);
    EXPECT_EQ(a.DeflZMax, 0);
    EXPECT_EQ(a.DeflZText[1], "");
}

// The T section carries axial force only: given moments and shears do not act, the user's
// values stay in the model, and the results say so.
TEST(EndForces, TeeSectionKeepsOnlyTheAxialForce) {
    auto m = MakeMember();
    m->profile.ProfileType = 26;
    auto& l = m->loads;
    l.LoadInputMode = 0;
    l.EndForceN = 80;
    l.EndMy = {0, 5, 6};
    l.EndMz = {0, 1, 2};
    l.EndVz = {0, 3, 3};
    CMoment::AnalyseMember(*m);
    const auto& a = m->analysis;
    for (int k = 0; k <= a.LastStation; ++k) {
        EXPECT_EQ(a.MyEdSt[k], 0);
        EXPECT_EQ(a.MzEdSt[k], 0);
        EXPECT_EQ(a.VzEdSt[k], 0);
    }
    EXPECT_EQ(a.NEd, 80);
    EXPECT_EQ(m->loads.EndMy[2], 6);
    EXPECT_EQ(a.IgnoredLoadText[1], "End moments and shear forces: ");
    EXPECT_EQ(a.IgnoredLoadColor, 4);
}

}  // namespace

namespace {

// A cantilever (fixed at x = 0) carrying only a moment of 20 kNm at its free end: the moment
// is 20 kNm all along, a straight line of no load, whether the moment is in the loads table
// or given as end forces (the end moments 20 and 20 kNm). More Results reads "P-load" and
// "Line" for it in both. The diagram's last point of the loads table holds what lies beyond
// the moment (0); the shape and the end moment are those just inside the free end.
TEST(Maxima, ATipMomentOfACantileverReadsAsAStraightLineOfNoLoadInEitherInputMode) {
    for (const bool endForces : {false, true}) {
        SCOPED_TRACE(endForces ? "end forces" : "loads table");
        auto m = BasicMember(4);
        Loads& l = m->loads;
        if (endForces) {
            l.LoadInputMode = 0;
            l.EndMy = {0, 20, 20};
        } else {
            l.PointLoad[1] = 20;
            l.PointLoadX[1] = 5;
            l.PointLoadIsMoment[1] = -1;
            l.PointLoadDir[1] = 1;
            l.PointLoadChecked[1] = true;
        }
        CMoment::AnalyseMember(*m);
        const auto& a = m->analysis;
        EXPECT_NEAR(std::fabs(a.MyDiagram[25]), 20, 1e-4);
        EXPECT_EQ(a.MyUniformShape, kFalse);
        EXPECT_EQ(a.MyMixedShape, kFalse);
        EXPECT_EQ(a.MyLinearShape, kTrue);
        EXPECT_NEAR(a.MyEnd2, a.MyEnd1, 1e-4);
        EXPECT_NEAR(a.PsiMy, 1, 1e-6);
        const auto rows = detailed::DetailedRows(*m);
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[1].cells[1], "P-load");
        EXPECT_EQ(rows[2].cells[1], "Line");
    }
}

// The same tip moment with 10 kN down at the last diagram point, x = 49 L/50 = 4.9 m: the
// cantilever's shear steps there from -10 kN to 0, and the moment just inside the free end is
// the tip moment alone, -20 kNm, not the moment at the force carried out with the shear left of
// it (-19 kNm). At the fixed end -20 - 10 x 4.9 = -69 kNm: psi = 20/69 = 0.2899. Also at
// L = 3.744 m (the force at 3.66912 m, x/L rounded in 32 bits): -20 - 10 x 3.66912 = -56.6912,
// psi = 0.3528.
TEST(Maxima, AForceAtTheLastPointBesideACantileversTipMomentLeavesTheEndMomentAsIs) {
    for (const float length : {5.0f, 3.744f}) {
        SCOPED_TRACE(::testing::Message() << "L = " << length);
        auto m = BasicMember(4);
        m->member.MemberLength = length;
        Loads& l = m->loads;
        for (const std::size_t i : {1u, 2u}) {
            const bool moment = i == 1;
            l.PointLoad[i] = moment ? 20.0f : 10.0f;
            l.PointLoadX[i] = moment ? length : 0.98f * length;
            l.PointLoadIsMoment[i] = moment ? -1 : 0;
            l.PointLoadDir[i] = 1;
            l.PointLoadChecked[i] = true;
        }
        CMoment::AnalyseMember(*m);
        const auto& a = m->analysis;
        const double fixedEnd = -20 - 10 * 0.98 * length;
        EXPECT_NEAR(a.MyEnd1, fixedEnd, 1e-4);
        EXPECT_NEAR(a.MyEnd2, -20, 1e-4);
        EXPECT_NEAR(a.PsiMy, 20 / -fixedEnd, 1e-5);
    }
}

}  // namespace
