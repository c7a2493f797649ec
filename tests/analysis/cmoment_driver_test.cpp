// The analysis driver: restrictions by profile type on the analysis's own copy of the
// loads, the self-weight row, loads beyond the member end, natural frequencies.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "analysis_fixture.h"
#include "model/display/display.h"
#include "model/vberror.h"

using namespace velkona;
using analysistest::MakeMember;
using analysistest::ScopedCheckDispatch;

namespace {

// A stand-in for the checks, whose utilisation grows with every design force: of the
// combinations the analysis checks (G with gamma_G,sup and with gamma_G,inf), the one with
// gamma_G,sup governs these members, which carry permanent loads only.
void ChecksByForces(Model& m) {
    const auto& a = m.analysis;
    m.checks.SectionIRMax = std::fabs(a.NEd) + std::fabs(a.MyEdAbsMax) + std::fabs(a.MzEdAbsMax);
}

// Axial 100 kN, a y-plane uniform load of 5 kN/m and a y-plane point force of 10 kN at
// 1 m, a z-plane uniform load of 2 kN/m, all G, combined by Eq 6.10 (G: 1.35 * 1.1).
std::unique_ptr<Model> MixedLoads(int16_t profileType) {
    auto m = MakeMember();
    m->profile.ProfileType = profileType;
    auto& l = m->loads;
    l.AxialLoad[1] = 100;
    l.UniformLoad[1] = 2;
    l.UniformLoad[2] = 5;
    l.UniformLoadDir[2] = 0;
    l.PointLoad[3] = 10;
    l.PointLoadX[3] = 1;
    l.PointLoadDir[3] = 0;
    return m;
}

constexpr double kG = 1.35 * 1.1;

// HSQ beam (24): neither the axial load nor the y-plane loads act; the user's loads stay
// as entered and act again on an I section; the results say what was not taken.
TEST(Driver, RestrictionsWorkOnACopyOfTheLoads) {
    const ScopedCheckDispatch checks(&ChecksByForces);
    auto m = MixedLoads(24);
    const Loads user = m->loads;
    CMoment::AnalyseMember(*m);
    const auto& a = m->analysis;
    EXPECT_EQ(a.NEd, 0);
    for (int j = 0; j <= 50; ++j) EXPECT_EQ(a.MzDiagram[j], 0);
    EXPECT_NEAR(a.MyDiagram[25], kG * 2 * 16 / 8, 1e-4);
    EXPECT_EQ(a.IgnoredLoadText[1], "Axial loads and loads in the y plane: ");
    EXPECT_EQ(a.IgnoredLoadColor, 4);
    // The user's tables are untouched; the copy shows what acted.
    EXPECT_EQ(m->loads.UniformLoad, user.UniformLoad);
    EXPECT_EQ(m->loads.UniformLoadDir, user.UniformLoadDir);
    EXPECT_EQ(m->loads.PointLoad, user.PointLoad);
    EXPECT_EQ(m->loads.PointLoadX, user.PointLoadX);
    EXPECT_EQ(m->loads.AxialLoad, user.AxialLoad);
    EXPECT_EQ(m->loadsUsed.UniformLoad[2], 0);
    EXPECT_EQ(m->loadsUsed.AxialLoad[1], 0);

    m->profile.ProfileType = 1;
    CMoment::AnalyseMember(*m);
    EXPECT_NEAR(a.NEd, kG * 100, 1e-3);
    EXPECT_NEAR(a.MzDiagram[25], kG * (5 * 16 / 8.0 + 10 * 1 * 2 / 4.0), 1e-3);  // qL^2/8 + Pab/L
    EXPECT_EQ(a.IgnoredLoadText[1], "");
}

// A fault in the middle of the analysis still leaves the user's loads as entered.
TEST(Driver, UserLoadsStayAfterAFault) {
    auto m = MixedLoads(24);
    m->props.Iy = 0;  // the z-plane deflections divide by it
    const Loads user = m->loads;
    EXPECT_THROW(CMoment::AnalyseMember(*m), vb::VbError);
    EXPECT_EQ(m->loads.UniformLoad, user.UniformLoad);
    EXPECT_EQ(m->loads.UniformLoadDir, user.UniformLoadDir);
    EXPECT_EQ(m->loads.PointLoad, user.PointLoad);
    EXPECT_EQ(m->loads.AxialLoad, user.AxialLoad);
}

TEST(Driver, FlatBarKeepsItsAxialLoadAndTeeOnlyItsAxialLoad) {
    const ScopedCheckDispatch checks(&ChecksByForces);
    auto flat = MixedLoads(28);
    CMoment::AnalyseMember(*flat);
    EXPECT_NEAR(flat->analysis.NEd, kG * 100, 1e-3);
    EXPECT_EQ(flat->analysis.MzDiagram[25], 0);
    EXPECT_EQ(flat->analysis.IgnoredLoadText[1], "Loads in the y plane: ");

    auto tee = MixedLoads(26);
    tee->loads.SelfWeightOn = 1;
    CMoment::AnalyseMember(*tee);
    EXPECT_NEAR(tee->analysis.NEd, kG * 100, 1e-3);
    for (int j = 0; j <= 50; ++j) {
        EXPECT_EQ(tee->analysis.MyDiagram[j], 0);
        EXPECT_EQ(tee->analysis.MzDiagram[j], 0);
    }
    EXPECT_EQ(tee->analysis.IgnoredLoadText[1], "Lateral loads and self-weight: ");
    EXPECT_EQ(tee->loads.SelfWeightOn, 1);
    EXPECT_EQ(tee->loads.UniformLoad[1], 2);
}

// 42.4 kg/m is 0.424 kN/m in z, load case G, ticked; off again when switched off.
TEST(Driver, SelfWeightRow) {
    const ScopedCheckDispatch checks(&ChecksByForces);
    auto m = MakeMember();
    m->loads.SelfWeightOn = 1;
    CMoment::AnalyseMember(*m);
    EXPECT_NEAR(m->loads.UniformLoad[0], 0.424, 1e-6);
    EXPECT_EQ(m->loads.UniformLoadDir[0], 1);
    EXPECT_EQ(m->loads.UniformLoadCase[0], 0);
    EXPECT_TRUE(m->loads.UniformLoadChecked[0]);
    EXPECT_NEAR(m->analysis.MyDiagram[25], kG * 0.424 * 16 / 8, 1e-5);
    m->loads.SelfWeightOn = 0;
    CMoment::AnalyseMember(*m);
    EXPECT_EQ(m->loads.UniformLoad[0], 0);
    EXPECT_FALSE(m->loads.UniformLoadChecked[0]);
    EXPECT_EQ(m->analysis.MyDiagram[25], 0);
}

// A member shortened after the loads were entered: loads beyond its end do not act and
// set no check stations; a partial load across the end acts up to the end.
TEST(Driver, LoadsBeyondTheMemberEndDoNotAct) {
    const ScopedCheckDispatch checks(&ChecksByForces);
    for (int16_t support : {0, 4}) {
        auto m = MakeMember();
        m->member.SupportCase = support;
        m->loads.PointLoad[2] = 10;
        m->loads.PointLoadX[2] = 5;
        m->loads.PointLoad[3] = 4;
        m->loads.PointLoadIsMoment[3] = 1;
        m->loads.PointLoadX[3] = 4.5f;
        m->loads.PartialLoadQ1[1] = m->loads.PartialLoadQ2[1] = 3;
        m->loads.PartialLoadX1[1] = 4.2f;
        m->loads.PartialLoadX2[1] = 6;
        CMoment::AnalyseMember(*m);
        EXPECT_EQ(m->analysis.LastStation, 10);
        for (int j = 0; j <= 50; ++j) EXPECT_EQ(m->analysis.MyDiagram[j], 0) << support;
        EXPECT_EQ(m->loads.PointLoad[2], 10);  // the user's row stays as entered
    }
}

// Natural frequencies f_n = (lambda_n^2 / 2 pi) * sqrt(EI/m) / L^2 with the textbook
// eigenvalues lambda_n^2 of the Euler-Bernoulli beam; within 0.5 %.
TEST(Modal, NaturalFrequenciesAgainstTheBeamEigenvalues) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        int16_t support;
        double l1, l2, l3;  // lambda_n^2
    } cases[] = {
        {0, pi * pi, 4 * pi * pi, 9 * pi * pi},  // pinned: (n pi)^2, f1 = (pi/2) sqrt(EI/m)/L^2
        {1, 15.418, 49.965, 104.248},
        {2, 22.373, 61.673, 120.903},
        {4, 3.516, 22.034, 61.697},
    };
    for (const auto& c : cases) {
        auto m = MakeMember();
        m->member.SupportCase = c.support;
        m->member.MemberLength = 5;
        m->props.Iy = 1e7f;
        m->props.MassPerMetre = 50;
        Modal::NaturalFrequencies(*m);
        const double k = std::sqrt(210000.0 * 1e7 * 1e-6 / 50) / 25 / (2 * pi);  // Hz per lambda^2
        const auto& f = m->analysis.ModalFreq;
        EXPECT_TRUE(m->analysis.ModalValid);
        EXPECT_NEAR(f[1], c.l1 * k, 0.005 * c.l1 * k) << c.support;
        EXPECT_NEAR(f[2], c.l2 * k, 0.005 * c.l2 * k) << c.support;
        EXPECT_NEAR(f[3], c.l3 * k, 0.005 * c.l3 * k) << c.support;
    }
}

TEST(Modal, WindowTexts) {
    auto m = MakeMember();
    m->member.MemberLength = 5;
    m->props.Iy = 1e7f;
    m->props.MassPerMetre = 50;
    Modal::NaturalFrequencies(*m);
    EXPECT_EQ(m->display->modalns.massa, "Mass: m = 50 kg/m");
    // T = 1/f to three significant digits: 1/12.870 = 0.0777 s, 1/51.48 = 0.0194 s,
    // 1/115.59 = 0.00865 s.
    EXPECT_EQ(m->display->modalns.mod1, "Mode 1: 12.87 Hz/0.0777s");
    EXPECT_EQ(m->display->modalns.mod2, "Mode 2: 51.48 Hz/0.0194s");
    EXPECT_EQ(m->display->modalns.mod3, "Mode 3: 115.59 Hz/0.00865s");
    EXPECT_EQ(m->display->modalns.Picture1, 0);
    // A line load of 10 kN/m in any plane or case counts as 1020 kg/m of mass.
    m->loads.UniformLoad[3] = 10;
    m->loads.UniformLoadDir[3] = 0;
    Modal::NaturalFrequencies(*m);
    EXPECT_EQ(m->display->modalns.massa, "Mass: m = 1070 kg/m");
    EXPECT_EQ(m->display->modalns.mod1, "Mode 1: 2.78 Hz/0.359s");  // 1/2.7821 Hz
}

// A period keeps three significant digits however short it is (a stiff member's third mode
// lasts a few milliseconds), and never fewer than two decimals.
TEST(Modal, PeriodsWithTheDigitsTheyNeed) {
    const std::pair<double, const char*> cases[] = {
        {0.085601, "0.0856"}, {0.0095318, "0.00953"}, {0.0012345, "0.00123"}, {0.00012345, "0.000123"},
        {0.35944, "0.359"},   {2.5, "2.50"},          {12.5, "12.50"},        {0.099996, "0.1000"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Modal::PeriodText(seconds), text) << seconds;
}

// Without positive mass and stiffness, or on spring supports, there are no frequencies:
// nothing fails, and the text in the place of the mass says why.
TEST(Modal, NoneWithoutMassStiffnessOrCoefficientsAndTheReasonSaid) {
    struct Case {
        int16_t support;
        float load, iy;
        const char* reason;
    } cases[] = {{0, -1, 1e7f, "No downward mass: m = -52 kg/m (own mass and uniform loads)"},  // 50 - 102 kg/m
                 {0, 0, 0, "No bending stiffness: E*Iy must be greater than 0"},
                 {3, 0, 1e7f, Modal::kSpringSupports},
                 {5, 0, 1e7f, Modal::kSpringSupports}};
    for (const auto& c : cases) {
        auto m = MakeMember();
        m->member.SupportCase = 0;
        m->props.Iy = 1e7f;
        m->props.MassPerMetre = 50;
        Modal::NaturalFrequencies(*m);  // an earlier result on view
        m->member.SupportCase = c.support;
        m->props.Iy = c.iy;
        m->loads.UniformLoad[1] = c.load;
        EXPECT_NO_THROW(Modal::NaturalFrequencies(*m));
        EXPECT_FALSE(m->analysis.ModalValid) << c.support;
        EXPECT_EQ(m->analysis.ModalFreq[1], 0);
        EXPECT_EQ(m->display->modalns.mod1, "");
        EXPECT_EQ(m->display->modalns.massa, c.reason);
    }
}

}  // namespace
