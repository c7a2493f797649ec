// A moment applied to the member is a moment: on a cantilever's free end or within a member it
// makes no transverse load for the load level, and however the free end's moment is given
// (end forces or the loads table) the cantilever takes the same C1 and Mcr.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/hand_energy.h"
#include "common/hand_member.h"
#include "common/result_lines.h"
#include "design/ltb/cvipping.h"
#include "model/display/display.h"
#include "model/profile_type.h"

using namespace velkona;

namespace {

// HEA 240 S355, a cantilever 3 m long fixed at x = 0, LTB length factor 2, loads taken as given.
Model Hea240Cantilever(int16_t level) {
    Model m = velkona::testing::ShippedProject();
    m.profile.ProfileType = kHEA;
    m.profile.RowHEA = 7;  // HEA 240
    m.material.SteelGrade = velkona::testing::GradeNamed(m, "S355");
    velkona::testing::MakeHandMember(m, 3);
    m.member.SupportCase = 4;
    m.member.LtbCheckOn = 1;
    m.member.LtbLengthFactor = 2;
    m.member.LoadLevel = level;
    velkona::testing::BasicLoadsOnly(m);
    return m;
}

void PointRow(Model& m, size_t row, float value, float x, bool moment) {
    auto& l = m.loads;
    l.PointLoad[row] = value;
    l.PointLoadX[row] = x;
    l.PointLoadIsMoment[row] = moment ? 1 : 0;
    l.PointLoadDir[row] = 1;
    l.PointLoadChecked[row] = true;
}

// HEA 240, `length` m long on support case `support` with `restraints` lateral restraints,
// gammaM 1, the lateral-torsional buckling check on, loads taken as given.
Model Hea240Member(float length, int16_t support, int16_t restraints) {
    Model m = velkona::testing::ShippedProject();
    m.profile.ProfileType = kHEA;
    m.profile.RowHEA = 7;  // HEA 240
    velkona::testing::MakeHandMember(m, length);
    m.member.SupportCase = support;
    m.member.LtbCheckOn = 1;
    m.member.LateralRestraintCount = restraints;
    velkona::testing::BasicLoadsOnly(m);
    return m;
}

std::string Word(const Model& m) {
    const std::string& t = m.display->vipping.loadeffect;
    return t.substr(t.rfind(": ") + 2);
}

}  // namespace

// 20 kNm at the free end is uniform moment along the cantilever: over twice its length (k = 2,
// the tables at k/2 = 1) C1 = 1 and no transverse load for the load level to act on, so every
// load level gives one Mcr. HEA 240: Iz = 2769e4 mm4, It = 41.55e4 mm4, Iw = 328.5e9 mm6,
// E = 210000, G = E/2.6 = 80769, kL = 6000 mm:
//   pi^2 E Iz/(kL)^2 = 9.8696 x 210000 x 2769e4 / 6000^2 = 1.5942e6 N,
//   B = Iw/Iz + (kL)^2 G It/(pi^2 E Iz) = 11863 + 21051 = 32915 mm2, sqrt(B) = 181.42 mm,
//   Mcr = 1.0 x 1.5942e6 x 181.42 = 289.2 kNm.
TEST(LtbAppliedMoment, CantileverTipMomentIsUniformMomentOnEveryLoadLevel) {
    for (const bool endForces : {true, false})
        for (const int16_t level : {1, 2, 3}) {
            Model m = Hea240Cantilever(level);
            if (endForces) {
                velkona::testing::BasicEndForces(m, 0, -20);
                m.loads.EndVz = {};
            } else {
                PointRow(m, 1, 20, 3, true);
            }
            velkona::testing::CalculateOrFail(m);
            SCOPED_TRACE(std::string(endForces ? "end forces" : "loads table") + ", load level " +
                         std::to_string(level));
            ASSERT_NEAR(m.analysis.MyDiagram[0], -20, 1e-4);
            EXPECT_NEAR(m.design.C1, 1.0, 1e-4);
            EXPECT_NEAR(m.design.Mcr / 1e6, 289.2, 0.002 * 289.2);
            EXPECT_EQ(m.design.LoadSense, 0);
            EXPECT_EQ(m.design.LoadBothWays, 0);
            EXPECT_EQ(Word(m), "no effect");
            if (level != 2) EXPECT_NE(m.display->vipping.loadeffect.find("no transverse load"), std::string::npos);
        }
}

// The same moment applied just inside the free end fills the diagram almost as far: uniform
// moment over 97 % of the cantilever or more, C1 = 1 and the 289.2 kNm above within 1 % (before,
// at x = 2.9 m the cap missed it: C1 1.12, 323.9 kNm).
TEST(LtbAppliedMoment, MomentJustInsideTheFreeEndIsUniformMomentToo) {
    for (const float x : {2.9f, 2.95f, 3.0f})
        for (const int16_t level : {1, 3}) {
            Model m = Hea240Cantilever(level);
            PointRow(m, 1, 20, x, true);
            velkona::testing::CalculateOrFail(m);
            SCOPED_TRACE("x = " + std::to_string(x) + " m, load level " + std::to_string(level));
            EXPECT_NEAR(m.design.C1, 1.0, 0.01);
            EXPECT_NEAR(m.design.Mcr / 1e6, 289.2, 0.01 * 289.2);
        }
}

// A moment within a cantilever steps its diagram and is no load: with 10 kN downward at the free
// end the loads act downward only (on the top flange, destabilising), as without the moment.
TEST(LtbAppliedMoment, MomentWithinACantileverIsNoLoad) {
    for (const bool withMoment : {false, true}) {
        Model m = Hea240Cantilever(1);
        PointRow(m, 1, 10, 3, false);
        if (withMoment) PointRow(m, 2, 20, 1.5f, true);
        velkona::testing::CalculateOrFail(m);
        SCOPED_TRACE(withMoment);
        EXPECT_EQ(m.design.LoadSense, 1);
        EXPECT_EQ(m.design.LoadBothWays, 0);
        EXPECT_EQ(m.display->vipping.loadeffect, "load on the top flange, acting downward: destabilising");
    }
}

// A force standing on a support of a fixed - fixed member bends nothing: with every other load
// in the y plane the My diagram stays 0 but for rounding, and Mcr, C1 and what the load level
// does stay those of the member without the force: over the whole member the uniform-load row
// at k = 1, C1 = 2.578, no transverse load; between restraints the same as without the force.
// Several lengths and both directions, since the rounding left differs.
TEST(LtbAppliedMoment, ForceOnASupportChangesNeitherMcrNorTheWord) {
    auto member = [](float length, float force, int16_t restraints) {
        Model m = Hea240Member(length, 2, restraints);
        m.member.LoadLevel = 1;
        auto& l = m.loads;
        l.UniformLoad[1] = 10;
        l.UniformLoadDir[1] = 0;  // y plane
        l.UniformLoadChecked[1] = true;
        if (force != 0) PointRow(m, 1, force, 0, false);
        velkona::testing::CalculateOrFail(m);
        return m;
    };
    for (const int16_t restraints : {0, 1})
        for (const float length : {3.744f, 5.0f, 6.47f, 9.12f})
            for (const float force : {-16.7f, 24.8f}) {
                SCOPED_TRACE("L = " + std::to_string(length) + " m, force " + std::to_string(force) + " kN, " +
                             std::to_string(restraints) + " restraints");
                const Model without = member(length, 0, restraints), with = member(length, force, restraints);
                EXPECT_EQ(with.design.C1, without.design.C1);
                EXPECT_EQ(with.design.Mcr, without.design.Mcr);
                EXPECT_EQ(with.display->vipping.loadeffect, without.display->vipping.loadeffect);
                // Nor does it add or change a member line.
                for (const auto& [w, wo] : {std::pair{with.checks.BucklingYText, without.checks.BucklingYText},
                                            std::pair{with.checks.BucklingZText, without.checks.BucklingZText},
                                            std::pair{with.checks.BucklingLtText, without.checks.BucklingLtText}})
                    EXPECT_EQ(velkona::testing::Whole(w), velkona::testing::Whole(wo));
                if (restraints != 0) continue;
                EXPECT_NEAR(without.design.C1, 2.578, 1e-4);
                EXPECT_EQ(with.display->vipping.loadeffect, "load on the top flange, no transverse load: no effect");
            }
}

// A lateral restraint where a point moment stands: the diagram steps there and each segment
// takes its own side of the step. HEA 240 pinned at x = 0 and fixed at x = L, 40 kNm at L/2
// with the restraint there, k = 1. V = (3 a^2/L^2 - 3) M0/(2 L) = -1.125 M0/L, so
// M = -1.125 M0 x/L left of the moment and M0 more right of it: -22.5 | 17.5 kNm at L/2, and
// M(L) = (3 a^2/L^2 - 1) M0/2 = -5 kNm. Segment 1: 0 to -22.5, psi = 0, C1 = 1.77. Segment 2:
// 17.5 to -5, psi = -0.2857, C1 = 2.35 - (0.2143/0.25) x (2.35 - 2.06) = 2.1014. Segment 1,
// with the larger moment and the smaller C1, governs: My,Ed = -22.5 kNm. Several lengths,
// since x/L in 32 bits puts the point at L/2 on either side of the moment.
TEST(LtbAppliedMoment, SegmentsEndingAtAPointMomentReadTheirOwnSide) {
    for (const float length : {5.0f, 3.744f, 6.47f, 0.53433686f}) {
        SCOPED_TRACE("L = " + std::to_string(length) + " m");
        Model m = Hea240Member(length, 1, 1);
        m.member.LtbLengthFactor = 1;
        PointRow(m, 1, 40, length / 2, true);
        velkona::testing::CalculateOrFail(m);
        EXPECT_NEAR(m.design.SegmentC1[0], 1.77, 1e-4);
        EXPECT_NEAR(m.design.SegmentC1[1], 2.1014, 1e-4);
        EXPECT_NEAR(m.analysis.MyEdGov, -22.5, 1e-4);
    }
}

// A moment standing on a fixed support goes into it: the member's diagram, and with it Mcr, C1
// and what the load level does, stay those of the member without it, whichever end carries it.
// HEA 240 over 5 m, fixed at both ends, 10 kN/m downward and 30 kN upward at 1.2 m (loads of
// both directions on the top flange: the energy solution with each load at its own place), and
// 25 kNm on the support at x = 0, or its mirror image: the force at 3.8 m and -25 kNm at x = L.
// Between springs of 60 % the member keeps 40 % of the moment (the blend of the pinned solution,
// which passes it on whole, and the fixed one): the member and its mirror image take one Mcr.
TEST(LtbAppliedMoment, MomentOnASupportGivesTheMemberAndItsMirrorImageOneMcr) {
    auto member = [](int16_t support, bool mirrored, float moment) {
        Model m = Hea240Member(5, support, 0);
        m.member.SpringRestraintPct = 60;
        m.member.LoadLevel = 1;
        auto& l = m.loads;
        l.UniformLoad[1] = 10;
        l.UniformLoadDir[1] = 1;
        l.UniformLoadChecked[1] = true;
        PointRow(m, 1, -30, mirrored ? 3.8f : 1.2f, false);
        if (moment != 0) PointRow(m, 2, mirrored ? -moment : moment, mirrored ? 5.0f : 0.0f, true);
        velkona::testing::CalculateOrFail(m);
        return m;
    };
    const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); };
    for (const int16_t support : {2, 3}) {
        SCOPED_TRACE("support case " + std::to_string(support));
        const Model given = member(support, false, 25), mirrored = member(support, true, 25);
        EXPECT_EQ(given.design.LoadBothWays, 1);
        EXPECT_PRED2(same, given.design.Mcr, mirrored.design.Mcr);
        EXPECT_PRED2(same, given.design.C1, mirrored.design.C1);
        EXPECT_EQ(given.display->vipping.loadeffect, mirrored.display->vipping.loadeffect);
        if (support != 2) continue;
        const Model without = member(2, false, 0);
        EXPECT_PRED2(same, given.design.Mcr, without.design.Mcr);
        EXPECT_PRED2(same, given.design.C1, without.design.C1);
        EXPECT_EQ(given.display->vipping.loadeffect, without.display->vipping.loadeffect);
    }
}

// Brackets on a diagram point of HEA 240 pinned, k = 1, with 4 kN/m of uplift on the span, the
// loads on the top flange (zg = 115 mm): with loads of both directions the member's Mcr is the
// energy solution with each load at its own place and level. A moment applied at a point steps
// the diagram and a force turns it: the force acts whole at that point, whichever side of the
// shear the rounding of x/L left there. At 0.4 L (x = 20 L/50) and at the first point from a
// support (x = L/50, whose interval to the support takes its shear from the next one), several
// lengths, since x/L in 32 bits puts the point on either side of the load:
//  - one bracket, 60 kN with its eccentric moment 60 x 0.25 = 15 kNm, and its mirror image (at
//    L - x, -15 kNm): Mcr is that of the independent hand energy solution (1 %) in both;
//  - two brackets on opposite faces, 30 kN and +-9 kNm each: the moments cancel, and Mcr is that
//    of the 60 kN alone.
TEST(LtbAppliedMoment, BracketsOnADiagramPointActAsTheirForces) {
    struct Bracket {
        float force, moment;
    };
    auto member = [](float length, float x, std::initializer_list<Bracket> brackets) {
        Model m = Hea240Member(length, 0, 0);
        m.member.LtbLengthFactor = 1;
        m.member.LoadLevel = 1;
        m.loads.UniformLoad[1] = -4;
        m.loads.UniformLoadDir[1] = 1;
        m.loads.UniformLoadChecked[1] = true;
        size_t row = 1;
        for (const Bracket& b : brackets) {
            PointRow(m, row++, b.force, x, false);
            if (b.moment != 0) PointRow(m, row++, b.moment, x, true);
        }
        velkona::testing::CalculateOrFail(m);
        EXPECT_EQ(m.design.McrEnergyMember, McrRoute::EnergySolution);
        return m;
    };
    for (const auto& [length, at] : {std::pair{5.0f, 0.4f}, {3.744f, 0.4f}, {6.47f, 0.4f}, {5.0f, 0.02f}, {6.47f, 0.02f}}) {
        SCOPED_TRACE("L = " + std::to_string(length) + " m, x = " + std::to_string(at) + " L");
        const float x = at * length;
        const Model given = member(length, x, {{60, 15}}), mirrored = member(length, length - x, {{60, -15}});
        const double L = length * 1000.0;
        velkona::testing::HandLoads hand;
        hand.uniform.push_back({-4, 0, L});
        hand.points.push_back({60000, at * L});
        hand.moments.push_back({15e6, at * L});
        const double E = given.material.EModulus;
        const velkona::testing::HandBeam beam{E * given.props.Iz, E * given.props.Iw, E / 2.6 * given.props.It, L, 115};
        const double expected = velkona::testing::HandEnergyMcr(beam, hand);
        EXPECT_NEAR(given.design.Mcr, expected, 0.01 * expected);
        // The two images' diagrams agree to the rounding of their 32-bit values (the loads' x and
        // L - x are rounded too); the side of the shear read wrongly moved Mcr by 1.4 %.
        EXPECT_NEAR(mirrored.design.Mcr, given.design.Mcr, 1e-5 * given.design.Mcr);

        const Model pair = member(length, x, {{30, 9}, {30, -9}}), alone = member(length, x, {{60, 0}});
        EXPECT_NEAR(pair.design.Mcr, alone.design.Mcr, 1e-6 * alone.design.Mcr);
    }
}
