// The load level with loads of both directions: Mcr by the energy solution with each load at
// its own place, direction and level, for the whole member and between restraints, and the
// word shown from what the load level did to Mcr against the loads at the shear centre.
// Hand values from the tests' own energy solution (common/hand_energy.h), itself checked
// against published C1, C2.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/hand_energy.h"
#include "common/hand_member.h"
#include "design/ltb/cvipping.h"
#include "model/display/display.h"
#include "model/profile_type.h"

using namespace velkona;
using velkona::testing::HandBeam;
using velkona::testing::HandEnergyMcr;
using velkona::testing::HandLoads;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The hand solutions against published factors with the closed form Mcr = C1 pi^2 EIz/(kL)^2
// (sqrt(Iw/Iz + (kL)^2 GIt/(pi^2 EIz) + (C2 zg)^2) - C2 zg), IPE 300 (Iz 603.8e4, It
// 20.12e4, Iw 125.9e9), L = 6 m, zg = 0 and +-150 mm.
// Forks (k = 1): uniform load C1 = 1.127, C2 = 0.454 (NCCI SN003), 1 %; point load at mid-span
// C1 = 1.365, C2 = 0.553 (ENV 1993-1-1 Annex F), 1.5 % (the closed form with one C2 for every
// section is itself approximate: SN003's C2 = 0.630 for this case lies 4 % off either way).
// Both ends held against lateral bending and warping (k = kw = 0.5, (k/kw)^2 Iw/Iz = Iw/Iz,
// ENV 1993-1-1 Annex F, Table F.1.2): uniform load C1 = 0.972, C2 = 0.304; point load at
// mid-span C1 = 1.070, C2 = 0.432; 1.5 %.
TEST(LtbBothWaysHand, EnergySolutionsOfTheTestsFollowThePublishedFactors) {
    const double E = 210000, G = E / 2.6, Iz = 603.8e4, It = 20.12e4, Iw = 125.9e9, L = 6000;
    HandLoads uniform, point;
    uniform.uniform.push_back({10, 0, L});
    point.points.push_back({10000, L / 2});
    struct Case {
        double k;
        double (*mcr)(const HandBeam&, const HandLoads&, int, int);
        double uniformC1, uniformC2, uniformTol, pointC1, pointC2, pointTol;
    };
    const Case cases[] = {
        {1.0, &HandEnergyMcr, 1.127, 0.454, 0.01, 1.365, 0.553, 0.015},
        {0.5, &velkona::testing::HandEnergyMcrHeldEnds, 0.972, 0.304, 0.015, 1.070, 0.432, 0.015},
    };
    for (const Case& c : cases) {
        const double kL = c.k * L;
        const double euler = kPi * kPi * E * Iz / (kL * kL), B = Iw / Iz + kL * kL * G * It / (kPi * kPi * E * Iz);
        const auto closed = [&](double c1, double c2, double zg) {
            return c1 * euler * (std::sqrt(B + c2 * zg * c2 * zg) - c2 * zg);
        };
        for (const double zg : {0.0, 150.0, -150.0}) {
            const HandBeam b{E * Iz, E * Iw, G * It, L, zg};
            SCOPED_TRACE("k = " + std::to_string(c.k) + ", zg = " + std::to_string(zg));
            const double u = closed(c.uniformC1, c.uniformC2, zg), p = closed(c.pointC1, c.pointC2, zg);
            EXPECT_NEAR(c.mcr(b, uniform, 16, 4000), u, c.uniformTol * u);
            EXPECT_NEAR(c.mcr(b, point, 16, 4000), p, c.pointTol * p);
        }
    }
}

// HEA 240 S355 (S355 for the record; Mcr is elastic), simply supported, loads as given, the
// load level on the top flange (zg = h/2 = 115 mm) unless said otherwise.
Model Hea240(float length) {
    Model m = velkona::testing::ShippedProject();
    m.profile.ProfileType = kHEA;
    m.profile.RowHEA = 7;  // HEA 240
    m.material.SteelGrade = velkona::testing::GradeNamed(m, "S355");
    velkona::testing::MakeHandMember(m, length);
    m.member.LtbCheckOn = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LoadLevel = 1;
    velkona::testing::BasicLoadsOnly(m);
    return m;
}

void Uniform(Model& m, size_t row, float q) {
    m.loads.UniformLoad[row] = q;
    m.loads.UniformLoadDir[row] = 1;
    m.loads.UniformLoadChecked[row] = true;
}

void Point(Model& m, size_t row, float p, float x) {
    auto& l = m.loads;
    l.PointLoad[row] = p;
    l.PointLoadX[row] = x;
    l.PointLoadDir[row] = 1;
    l.PointLoadChecked[row] = true;
}

// The program's section values into the hand beam (the section is not what is checked here).
HandBeam HandOf(const Model& m, double L, double zg) {
    const double E = m.material.EModulus;
    return {E * m.props.Iz, E * m.props.Iw, E / 2.6 * m.props.It, L, zg};
}

std::string Word(const Model& m) {
    const std::string& t = m.display->vipping.loadeffect;
    return t.substr(t.rfind(": ") + 2);
}

// The gravity-and-uplift loads: 8 kN/m gravity over the span and 2 x 40 kN uplift 0.5 m from each
// support, L = 8 m. My,max = 8 x 8^2/8 - 40 x 0.5 = 44 kNm at mid-span; the resultant is
// 16 kN upward, yet the uplift near the supports does little work as the section twists and
// the span load on the top flange lowers Mcr: the hand energy solution gives a lower Mcr with
// the loads at 115 mm above the shear centre than at the shear centre (destabilising).
// Near-balanced: 10 kN/m gravity and 78 kN uplift at mid-span (resultant 2 kN, 1 % of the
// loads): the point load at mid-span, where the twist is largest, outweighs the spread load,
// and the load level on the top flange raises Mcr (stabilising).
TEST(LtbBothWays, WholeMemberTakesEachLoadAtItsOwnPlaceAndLevel) {
    struct Case {
        const char* what;
        void (*loads)(Model&);
        HandLoads hand;
        const char* word;
    };
    const Case cases[] = {
        {"HEA 240, uplift near the supports",
         [](Model& m) {
             Uniform(m, 1, 8);
             Point(m, 1, -40, 0.5f);
             Point(m, 2, -40, 7.5f);
         },
         {{{8, 0, 8000}}, {{-40000, 500}, {-40000, 7500}}},
         "destabilising"},
        {"near-balanced, uplift at mid-span",
         [](Model& m) {
             Uniform(m, 1, 10);
             Point(m, 1, -78, 4);
         },
         {{{10, 0, 8000}}, {{-78000, 4000}}},
         "stabilising"},
    };
    for (const Case& c : cases) {
        Model m = Hea240(8);
        c.loads(m);
        velkona::testing::CalculateOrFail(m);
        ASSERT_EQ(m.geom.SecH, 230) << c.what;
        const double withLevel = HandEnergyMcr(HandOf(m, 8000, 115), c.hand);
        const double atCentre = HandEnergyMcr(HandOf(m, 8000, 0), c.hand);
        // The hand solution says which way the load level acts.
        EXPECT_EQ(withLevel < atCentre ? "destabilising" : "stabilising", std::string(c.word)) << c.what;
        EXPECT_NEAR(m.design.Mcr, withLevel, 0.01 * withLevel) << c.what;
        EXPECT_EQ(m.display->vipping.loadeffect,
                  "load on the top flange, loads acting both ways: " + std::string(c.word))
            << c.what;
        EXPECT_EQ(Word(m), c.word) << c.what;
    }
}

// The gravity-and-uplift loads with one restraint at mid-span, L = 8 m: each segment is 4 m between
// forks with its own part of the diagram (reactions 8 x 4 - 40 = -8 kN: M = -8 x - 4 x^2 +
// 40 <x - 0.5> kNm from the left support, 49 kNm at the restraint) and its own loads: 32 kN
// gravity spread over it and 40 kN uplift 0.5 m from the support, a resultant of 8 kN
// upward. The hand energy solution of the segment 0 - 4 m, loads 115 mm above the shear
// centre against the same loads at the shear centre: the load level lowers Mcr
// (destabilising), which the program counts, and so says.
TEST(LtbBothWays, BetweenRestraintsTheWordFollowsTheEnergySolution) {
    Model m = Hea240(8);
    m.member.LateralRestraintCount = 1;
    Uniform(m, 1, 8);
    Point(m, 1, -40, 0.5f);
    Point(m, 2, -40, 7.5f);
    velkona::testing::CalculateOrFail(m);
    ASSERT_EQ(m.design.LateralRestraintCountUsed, 1);
    HandLoads hand{{{8, 0, 8000}}, {{-40000, 500}, {-40000, 7500}}};
    HandBeam top = HandOf(m, 4000, 115), centre = HandOf(m, 4000, 0);
    top.span = centre.span = 8000;
    const double withLevel = HandEnergyMcr(top, hand), atCentre = HandEnergyMcr(centre, hand);
    ASSERT_LT(withLevel, atCentre);
    EXPECT_EQ(m.display->vipping.loadeffect, "load on the top flange, loads acting both ways: destabilising");
    EXPECT_EQ(m.design.McrLoadLevel, 1);
    EXPECT_NEAR(m.design.Mcr, withLevel, 0.01 * withLevel);
}

}  // namespace

// A moment applied in the z plane steps the diagram; the step is no transverse load, so it
// neither makes the loads act both ways nor does work at the load level. HEA 240, L = 8 m,
// 30 kNm at 2 m: with 8 kN/m gravity the loads act downward only; alone, between restraints,
// the load level does nothing (the Mcr of the top flange is that of the centroid).
TEST(LtbBothWays, AppliedMomentIsNoLoad) {
    Model withGravity = Hea240(8);
    Uniform(withGravity, 1, 8);
    Point(withGravity, 1, 30, 2);
    withGravity.loads.PointLoadIsMoment[1] = 1;
    velkona::testing::CalculateOrFail(withGravity);
    EXPECT_EQ(withGravity.display->vipping.loadeffect, "load on the top flange, acting downward: destabilising");

    auto alone = [](int16_t level) {
        Model m = Hea240(8);
        m.member.LateralRestraintCount = 1;
        m.member.LoadLevel = level;
        Point(m, 1, 30, 2);
        m.loads.PointLoadIsMoment[1] = 1;
        velkona::testing::CalculateOrFail(m);
        return m;
    };
    const Model top = alone(1), centroid = alone(2);
    EXPECT_NEAR(top.design.Mcr, centroid.design.Mcr, 1e-6 * centroid.design.Mcr);
    EXPECT_EQ(top.display->vipping.loadeffect,
              "load on the top flange, no load inside the governing segment: no effect");
}

// A cantilever, which the energy solution between forks does not hold: with loads of both
// directions the load level is taken on the side that lowers Mcr. HEA 240, L = 3 m fixed at
// x = 0, k = 2.0, 8 kN/m gravity and 10 kN uplift at the tip, load on the top flange: M(0) =
// -8 x 3^2/2 + 10 x 3 = -6 kNm, M(1.5) = -9 + 15 = +6 kNm, so the span-like row at k/2 = 1:
// C1 = 1.12, C2 = 0.45, and Mcr = C1 pi^2 EIz/(kL)^2 (sqrt(Iw/Iz + (kL)^2 GIt/(pi^2 EIz) +
// (C2 zg)^2) - C2 zg) with kL = 6 m, zg = +115 mm (destabilising).
TEST(LtbBothWays, CantileverTakesTheLoadLevelOnTheSafeSide) {
    Model m = Hea240(3);
    m.member.SupportCase = 4;
    m.member.LtbLengthFactor = 2;
    Uniform(m, 1, 8);
    Point(m, 1, -10, 3);
    velkona::testing::CalculateOrFail(m);
    const double E = m.material.EModulus, G = E / 2.6, Iz = m.props.Iz, It = m.props.It, Iw = m.props.Iw;
    const double L = 6000, euler = kPi * kPi * E * Iz / (L * L), B = Iw / Iz + L * L * G * It / (kPi * kPi * E * Iz);
    const double c2zg = 0.45 * 115;
    const double hand = 1.12 * euler * (std::sqrt(B + c2zg * c2zg) - c2zg);
    EXPECT_NEAR(m.design.Mcr, hand, 0.005 * hand);
    EXPECT_EQ(m.display->vipping.loadeffect,
              "load on the top flange, loads acting both ways, on a cantilever taken on the safe side: destabilising");
}

// The gravity-and-uplift loads (8 kN/m gravity over 8 m, 2 x 40 kN uplift 0.5 m from each support)
// on HEA 240 with the length factor k and the load level, calculated.
namespace {
Model GravityAndUplift(float k, int16_t level) {
    Model m = Hea240(8);
    m.member.LtbLengthFactor = k;
    m.member.LoadLevel = level;
    Uniform(m, 1, 8);
    Point(m, 1, -40, 0.5f);
    Point(m, 2, -40, 7.5f);
    velkona::testing::CalculateOrFail(m);
    return m;
}
}  // namespace

// k = 0.5 holds both ends against lateral bending and warping: the member's own energy
// solution with those ends, each load at its own place, direction and level. The
// gravity-and-uplift loads, HEA 240, L = 8 m: the hand solution with held ends over the 8 m, the loads 115 mm above
// (top flange) or below (bottom flange) the shear centre; what the load level does is that
// against the loads at the shear centre.
TEST(LtbBothWays, FactorHalfTakesTheEnergySolutionWithHeldEnds) {
    const HandLoads hand{{{8, 0, 8000}}, {{-40000, 500}, {-40000, 7500}}};
    for (const int16_t level : {1, 3}) {
        const Model m = GravityAndUplift(0.5f, level);
        const double zg = level == 1 ? 115 : -115;
        const double withLevel = velkona::testing::HandEnergyMcrHeldEnds(HandOf(m, 8000, zg), hand);
        const double atCentre = velkona::testing::HandEnergyMcrHeldEnds(HandOf(m, 8000, 0), hand);
        const std::string word = withLevel < atCentre ? "destabilising" : "stabilising";
        SCOPED_TRACE(level);
        EXPECT_NEAR(m.design.Mcr, withLevel, 0.01 * withLevel);
        EXPECT_EQ(m.design.McrEnergyMember, McrRoute::HeldEndsEnergySolution);
        EXPECT_EQ(m.display->vipping.loadeffect,
                  std::string(level == 1 ? "load on the top flange" : "load on the bottom flange") +
                      ", loads acting both ways: " + word);
    }
}

// Other factors below 1 (0.7 here) have no energy solution with their own ends: the ratio of
// the fork-supported beam of length k L with the member's diagram lowers the closed form at the
// shear centre (a load near a held end twists less than near a fork, so that ratio lies on the
// safe side), but never raises it. The gravity-and-uplift loads with k = 0.7: that beam, 5.6 m long,
// carries 8/0.7^2 = 16.33 kN/m and 2 x 40/0.7 = 57.14 kN uplift 0.35 m from the forks; the
// hand ratio is its Mcr with the loads 115 mm above (top flange) or below (bottom flange) the
// shear centre over that at the shear centre. On the bottom flange it is above 1, a raise that
// is not counted: Mcr is that of the load at the centroid, or, where larger, that of the same
// member between forks (k = 1), which its held ends only stiffen.
TEST(LtbBothWays, OtherFactorsBelowOneLowerTheClosedFormButNeverRaiseIt) {
    const HandLoads hand{{{8 / 0.49, 0, 5600}}, {{-40000 / 0.7, 350}, {-40000 / 0.7, 5250}}};
    const Model top = GravityAndUplift(0.7f, 1), bottom = GravityAndUplift(0.7f, 3), centroid = GravityAndUplift(0.7f, 2);
    const double atCentre = HandEnergyMcr(HandOf(top, 5600, 0), hand);
    const double topRatio = HandEnergyMcr(HandOf(top, 5600, 115), hand) / atCentre;
    const double bottomRatio = HandEnergyMcr(HandOf(top, 5600, -115), hand) / atCentre;
    ASSERT_LT(topRatio, 1);
    ASSERT_GT(bottomRatio, 1);

    EXPECT_EQ(top.design.McrEnergyMember, McrRoute::LevelRatio);
    EXPECT_NEAR(top.design.Mcr / top.design.McrClosedForm, topRatio, 0.01 * topRatio);
    EXPECT_NEAR(top.design.McrClosedForm, centroid.design.Mcr, 1e-9 * centroid.design.Mcr);
    EXPECT_EQ(top.display->vipping.loadeffect, "load on the top flange, loads acting both ways: destabilising");

    // Here the member between forks gives less (325.9 against 327.6 kNm).
    const Model forks = GravityAndUplift(1, 3);
    ASSERT_LT(forks.design.Mcr, centroid.design.Mcr);
    EXPECT_NEAR(bottom.design.Mcr, centroid.design.Mcr, 1e-9 * centroid.design.Mcr);
    EXPECT_EQ(bottom.design.McrEnergyMember, McrRoute::ClosedForm);
    EXPECT_EQ(bottom.display->vipping.loadeffect,
              "load on the bottom flange, loads acting both ways: stabilising, not counted with k below 1");
    EXPECT_TRUE(CVipping::McrBasisLines(bottom).empty());
}

// The gravity-and-uplift member under EN 1990 Eq 6.10a/b with the uplift permanent and the
// gravity variable: the analysis checks several combinations, and only the governing one's
// loads are solved at the shear centre. Its design diagram is a g(x) + b u(x), g the moment of
// 8 kN/m and u that of the two 40 kN uplifts (-40 x up to 0.5 m, -20 kNm beyond): mid-span
// 64 a - 20 b, at 0.16 m 5.0176 a - 6.4 b. The hand energy solutions of a x 8 kN/m and
// b x 40 kN, loads 115 mm above the shear centre and at it, give Mcr, the Mcr at the shear
// centre and the word; the texts are those the combination gives when calculated alone.
TEST(LtbBothWays, GoverningCombinationIsSolvedAtTheShearCentre) {
    for (const float k : {1.0f, 1.37f}) {
        Model m = Hea240(8);
        m.comb.LoadCombination = 3;  // Eq 6.10a/b
        m.member.LtbLengthFactor = k;
        Uniform(m, 1, 8);
        m.loads.UniformLoadCase[1] = 1;
        Point(m, 1, -40, 0.5f);
        Point(m, 2, -40, 7.5f);
        velkona::testing::CalculateOrFail(m);
        SCOPED_TRACE(k);
        ASSERT_TRUE(m.analysis.TrialsChecked);
        const double mid = m.analysis.MyDiagram[25], near = m.analysis.MyDiagram[1];
        const double b = (5.0176 * mid - 64 * near) / (64 * 6.4 - 5.0176 * 20), a = (mid + 20 * b) / 64;
        ASSERT_GT(a, 0.5) << b;
        ASSERT_GT(b, 0.5) << a;
        const double kL = 8000.0 * k;
        // The fork-supported beam of length k L with the member's diagram: loads and places
        // stretched by k, spread loads divided by k^2 and point loads by k for the same moments.
        const HandLoads hand{{{8 * a / (k * k), 0, kL}}, {{-40000 * b / k, 500 * k}, {-40000 * b / k, 7500 * k}}};
        const double withLevel = HandEnergyMcr(HandOf(m, kL, 115), hand);
        const double atCentre = HandEnergyMcr(HandOf(m, kL, 0), hand);
        EXPECT_NEAR(m.design.Mcr, withLevel, 0.01 * withLevel);
        EXPECT_NEAR(m.design.McrShearCentre, atCentre, 0.01 * atCentre);
        EXPECT_EQ(Word(m), withLevel < atCentre ? "destabilising" : "stabilising");

        const double deferred = m.design.McrShearCentre;
        const std::string text = m.display->vipping.loadeffect;
        CVipping::CalcLtb(m);
        EXPECT_EQ(m.design.McrShearCentre, deferred);
        EXPECT_EQ(m.display->vipping.loadeffect, text);
        EXPECT_EQ(m.design.McrLoadLevelPending, 0);
    }
}

// Where ForkSolutionAtCentrePositive says so, the energy solution with the loads at the shear
// centre is positive and finite, as the combinations that leave it to the governing one take
// it to be. Diagrams of loads both ways (uplift near the supports, hogging ends, a sagging
// span between hogging ends), uniform moment, and seeded random ones from point loads of
// either sign; an antisymmetric diagram does no work on the first pair of sine terms, so the
// test cannot say and the combinations solve it.
TEST(LtbBothWays, ShearCentreSolutionIsPositiveWhereSaidSure) {
    const HandBeam beamValues{210000 * 603.8e4, 210000 * 125.9e9, 210000 / 2.6 * 20.12e4, 6000, 0};
    CVipping::EnergyBeam beam;
    beam.EIz = beamValues.EIz;
    beam.EIw = beamValues.EIw;
    beam.GIt = beamValues.GIt;
    auto diagramOf = [](const HandLoads& loads, double L) {
        std::array<double, 51> d{};
        for (size_t j = 0; j <= 50; ++j) d[j] = loads.Moment(L * j / 50, L);
        return d;
    };
    const double L = 6000;
    struct Case {
        const char* what;
        std::array<double, 51> moments;
        bool sure;
    };
    std::vector<Case> cases = {
        {"uplift near the supports", diagramOf({{{10, 0, L}}, {{-40000, 400}, {-40000, 5600}}}, L), true},
        {"uplift outweighing the span", diagramOf({{{2, 0, L}}, {{-40000, 1500}, {-40000, 4500}}}, L), true},
        {"uniform moment", {}, true},
        {"hogging ends", {}, true},
        {"antisymmetric", {}, false},
    };
    cases[2].moments.fill(50e6);
    for (size_t j = 0; j <= 50; ++j) {
        const double x = j / 50.0;
        cases[3].moments[j] = 100e6 * (x * (1 - x) * 4 - 0.6);
        cases[4].moments[j] = 100e6 * x * (1 - x) * (1 - 2 * x);
    }
    std::mt19937 rng(4242);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 300; ++i) {
        HandLoads loads;
        for (int p = std::uniform_int_distribution<int>(1, 5)(rng); p > 0; --p)
            loads.points.push_back({real(-60000, 60000), real(0, L)});
        if (real(0, 1) < 0.5) loads.uniform.push_back({real(-10, 20), real(0, L / 2), real(L / 2, L)});
        cases.push_back({"random", diagramOf(loads, L), false});
    }
    int sure = 0;
    for (const Case& c : cases) {
        const bool said = CVipping::ForkSolutionAtCentrePositive(c.moments);
        if (c.sure) EXPECT_TRUE(said) << c.what;
        if (std::string(c.what) == "antisymmetric") EXPECT_FALSE(said);
        if (!said) continue;
        ++sure;
        const double factor = CVipping::EnergyCriticalFactor(beam, L, c.moments);
        EXPECT_GT(factor, 0) << c.what;
        EXPECT_TRUE(std::isfinite(factor)) << c.what;
    }
    // Most diagrams do work on the first pair of terms.
    EXPECT_GT(sure, 250);
}
