// A member shortened after its loads were entered: the calculation ends in a result, what lies
// beyond the member end does not act, the load tables stay as entered and the results name
// each load that does not act or acts only in part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "model/display/display.h"
#include "model/profile_type.h"

namespace velkona {
namespace {

void ZLoad(Loads& l, int row, float x1, float x2, float q1, float q2) {
    l.PartialLoadX1[row] = x1;
    l.PartialLoadX2[row] = x2;
    l.PartialLoadQ1[row] = q1;
    l.PartialLoadQ2[row] = q2;
    l.PartialLoadDir[row] = 1;
    l.PartialLoadChecked[row] = true;
}

// IPE 300 S235, pinned, 4 m, "Basic loads", no self-weight: a trapezoid 10 -> 30 kN/m over
// x = 2..6 m, a second one over 5..7 m and a 25 kN point force at x = 5 m.
std::unique_ptr<Model> Shortened(const testing::Program& program) {
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = kIPE;
    m->profile.RowIPE = 10;
    m->material.SteelGrade = 0;
    testing::MakeHandMember(*m, 4);
    Loads& l = m->loads;
    l.SelfWeightOn = 0;
    ZLoad(l, 1, 2, 6, 10, 30);
    ZLoad(l, 2, 5, 7, 8, 8);
    l.PointLoad[2] = 25;
    l.PointLoadX[2] = 5;
    l.PointLoadDir[2] = 1;
    l.PointLoadChecked[2] = true;
    return m;
}

TEST(LoadsBeyondTheEnd, ActAsTheMemberWithoutThemAndAreNamed) {
    testing::Program program;
    auto beyond = Shortened(program);
    const Loads entered = beyond->loads;
    testing::CalculateWithoutErrorLine(*beyond);

    // The same member with what acts on it: the trapezoid from its start to the end, where
    // its line reaches 10 + (30 - 10)/(6 - 2) * (4 - 2) = 20 kN/m.
    auto inside = Shortened(program);
    Loads& l = inside->loads;
    ZLoad(l, 1, 2, 4, 10, 20);
    ZLoad(l, 2, 0, 0, 0, 0);
    l.PointLoad[2] = 0;
    testing::CalculateWithoutErrorLine(*inside);

    const AnalysisResults& a = beyond->analysis;
    EXPECT_EQ(a.MyDiagram, inside->analysis.MyDiagram);
    EXPECT_EQ(a.VzDiagram, inside->analysis.VzDiagram);
    EXPECT_EQ(a.DeflZ, inside->analysis.DeflZ);
    EXPECT_EQ(beyond->checks.SectionText1, inside->checks.SectionText1);
    EXPECT_EQ(beyond->checks.SectionText2, inside->checks.SectionText2);
    EXPECT_EQ(beyond->checks.SectionIRMax, inside->checks.SectionIRMax);
    EXPECT_EQ(beyond->checks.BucklingLtText, inside->checks.BucklingLtText);

    // By hand, the load on 2..4 m: W = (10 + 20)/2 * 2 = 30 kN at 2 + 2 (10 + 2*20)/(3 (10 + 20))
    // = 3.111 m from end 1; reaction at x = 0: 30 * (4 - 3.111)/4 = 6.667 kN, and My at x = 2 m
    // (the load's start, point 25) 6.667 * 2 = 13.33 kNm. Within 0.1 % (the strips).
    EXPECT_NEAR(a.VzDiagram[0], 20.0 / 3, 0.001 * 20.0 / 3);
    EXPECT_NEAR(a.MyDiagram[25], 40.0 / 3, 0.001 * 40.0 / 3);

    // The tables as entered; one red line names what does not act and what acts in part.
    Loads kept = entered;
    kept.HasLoadY = beyond->loads.HasLoadY;  // the load-plane flags are the calculation's
    kept.HasLoadZ = beyond->loads.HasLoadZ;
    EXPECT_EQ(beyond->loads, kept);
    EXPECT_EQ(a.BeyondEndText[1], "Part of trapezoidal load 1, trapezoidal load 2, point load 2: ");
    EXPECT_EQ(a.BeyondEndText[3], "not taken into account");
    EXPECT_EQ(a.BeyondEndText[4], " (beyond the member end)");
    EXPECT_EQ(a.BeyondEndColor, kColorExceeded);
    EXPECT_TRUE(inside->analysis.BeyondEndText[1].empty());
}

// The same member with calculation points at x = 1 m and 6 m: the second, beyond the 4 m
// member, is taken at the end. The checks are those of points at 1 m and 4 m, by hand the
// reactions 6.667 kN at x = 0 and 30 - 6.667 = 23.33 kN at x = 4 m: the shear line reads the
// end's 23.3 kN. One red line names the point; the stored point stays as typed.
TEST(LoadsBeyondTheEnd, ACalculationPointBeyondTheEndIsTakenAtTheEndAndNamed) {
    testing::Program program;
    const auto withPoints = [&program](float x2) {
        auto m = Shortened(program);
        m->member.CalcPointsOn = 1;
        m->member.CalcPointsCount = 2;
        m->member.CalcPointX = {0, 1, x2, 0};
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    const auto beyond = withPoints(6), atEnd = withPoints(4);
    const AnalysisResults& a = beyond->analysis;
    ASSERT_EQ(a.LastStation, 1);
    EXPECT_FLOAT_EQ(a.StationXL[0], 0.25f);
    EXPECT_FLOAT_EQ(a.StationXL[1], 1.0f);
    EXPECT_EQ(beyond->checks.SectionText1, atEnd->checks.SectionText1);
    EXPECT_EQ(beyond->checks.SectionText2, atEnd->checks.SectionText2);
    EXPECT_EQ(beyond->checks.SectionText3, atEnd->checks.SectionText3);
    EXPECT_EQ(beyond->checks.SectionIRMax, atEnd->checks.SectionIRMax);
    bool endShear = false;
    for (const auto* line : {&beyond->checks.SectionText1, &beyond->checks.SectionText2, &beyond->checks.SectionText3})
        for (const std::string& part : *line) endShear = endShear || part.rfind("23.3/", 0) == 0;
    EXPECT_TRUE(endShear);

    EXPECT_EQ(a.CalcPointBeyondEndText[1], "Calculation point x2: ");
    EXPECT_EQ(a.CalcPointBeyondEndText[3], "taken at the member end");
    EXPECT_EQ(a.CalcPointBeyondEndText[4], " (beyond the member end)");
    EXPECT_EQ(a.CalcPointBeyondEndColor, kColorExceeded);
    EXPECT_TRUE(atEnd->analysis.CalcPointBeyondEndText[1].empty());
    EXPECT_FLOAT_EQ(beyond->member.CalcPointX[2], 6.0f);

    // Both points beyond: one line names both.
    auto both = Shortened(program);
    both->member.CalcPointsOn = 1;
    both->member.CalcPointsCount = 3;
    both->member.CalcPointX = {0, 5, 1, 7};
    testing::CalculateWithoutErrorLine(*both);
    EXPECT_EQ(both->analysis.CalcPointBeyondEndText[1], "Calculation points x1, x3: ");
}

}  // namespace
}  // namespace velkona
