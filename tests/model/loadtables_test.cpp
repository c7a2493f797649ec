#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/loadtables.h"
#include "model/model.h"

namespace vk = velkona::velkonabas;
using velkona::Loads;
using velkona::Model;

namespace {

Model Member(float L, int16_t supportCase = 0) {
    Model m;
    m.member.MemberLength = L;
    m.member.SupportCase = supportCase;
    m.member.StiffenerSpacing = 100;
    return m;
}

// The texts with their non-breaking spaces (which keep a place or range on one line of the
// message) read as plain ones.
std::string Plain(std::string t) {
    for (std::size_t at; (at = t.find("\u00A0")) != std::string::npos;) t.replace(at, 2, " ");
    return t;
}
std::vector<std::string> Plain(std::vector<std::string> texts) {
    for (std::string& t : texts) t = Plain(t);
    return texts;
}

void Partial(Model& m, int row, float q1, float q2, float x1, float x2) {
    m.loads.PartialLoadQ1[row] = q1;
    m.loads.PartialLoadQ2[row] = q2;
    m.loads.PartialLoadX1[row] = x1;
    m.loads.PartialLoadX2[row] = x2;
}

}  // namespace

// A trapezoid is left as the calculation takes it: cut at the member end with the intensity
// there on the straight line between its ends, whichever end lies beyond; removed when it lies
// wholly beyond. Each is named; a load on the member stays as typed.
TEST(CheckLoads, PartialLoadsAreCutAtTheMemberEndAsTheyAct) {
    struct Case {
        float q1, q2, x1, x2;      // typed
        float eq1, eq2, ex1, ex2;  // after the check
        const char* named;         // what the check says, or nothing
    };
    const Case cases[] = {
        // 5 -> 0 over 2 .. 7: at x = 5, 5 - 5 x 3/5 = 2.
        {5, 0, 2, 7, 5, 2, 2, 5, "trapezoidal load 1 cut at the end: 5.0 -> 2.0 kN/m over x = 2.000 .. 5.000 m"},
        // Given from its far end, 8 at x = 7 to 4 at x = 3: at x = 5, 4 + 4 x 2/4 = 6.
        {8, 4, 7, 3, 6, 4, 5, 3, "trapezoidal load 1 cut at the end: 6.0 -> 4.0 kN/m over x = 5.000 .. 3.000 m"},
        {5, 0, 5, 7, 0, 0, 0, 0, "trapezoidal load 1 over x = 5.000 .. 7.000 m removed"},  // wholly beyond
        {5, 5, 1, 5, 5, 5, 1, 5, nullptr},  // up to the end: as typed
        {5, 5, 0, 0, 0, 0, 0, 0, nullptr},  // no length: loses its intensities
        {0, 0, 1, 3, 0, 0, 0, 0, nullptr},  // no intensity: positions cleared
        {5, 5, 2, 2, 5, 5, 2, 2, nullptr},  // equal positions pass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x2);
        Model m = Member(5);
        Partial(m, 1, c.q1, c.q2, c.x1, c.x2);
        m.loads.PartialLoadCase[1] = 2;
        m.loads.PartialLoadDir[1] = 0;
        m.loads.PartialLoadChecked[1] = true;
        const auto r = vk::CheckLoads(m);
        EXPECT_EQ(r.result, c.ex1 > c.ex2 ? 1 : 0);  // a load given from its far end keeps its order message
        EXPECT_FLOAT_EQ(m.loads.PartialLoadQ1[1], c.eq1);
        EXPECT_FLOAT_EQ(m.loads.PartialLoadQ2[1], c.eq2);
        EXPECT_EQ(m.loads.PartialLoadX1[1], c.ex1);
        EXPECT_EQ(m.loads.PartialLoadX2[1], c.ex2);
        EXPECT_EQ(Plain(r.changed), c.named ? std::vector<std::string>{c.named} : std::vector<std::string>{});
        // case, plane and mark are never changed
        EXPECT_EQ(m.loads.PartialLoadCase[1], 2.0f);
        EXPECT_EQ(m.loads.PartialLoadDir[1], 0.0f);
        EXPECT_TRUE(m.loads.PartialLoadChecked[1]);
    }
}

TEST(CheckLoads, OnlyTheFirstTrapezoidalErrorIsReportedAtEachCall) {
    Model m = Member(5);
    Partial(m, 2, 5, -5, 1, 2);  // signs differ
    Partial(m, 3, 5, 5, 3, 1);   // x1 > x2
    m.member.CalcPointX[2] = 7;
    auto r = vk::CheckLoads(m);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.message, " Trapezoidal load: One positive and one negative value ");
    EXPECT_EQ(r.focus, vk::LoadsFocus::PartialQ1);
    EXPECT_EQ(r.focusRow, 2);
    EXPECT_EQ(m.loads.PartialLoadQ2[2], -5.0f);  // the values that caused it stay
    EXPECT_EQ(m.member.CalcPointX[2], 5.0f);     // the later repairs still ran

    m.loads.PartialLoadQ2[2] = 5;
    r = vk::CheckLoads(m);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.message, " x1 < x2 ");
    EXPECT_EQ(r.focus, vk::LoadsFocus::PartialX1);
    EXPECT_EQ(r.focusRow, 3);

    std::swap(m.loads.PartialLoadX1[3], m.loads.PartialLoadX2[3]);
    EXPECT_EQ(vk::CheckLoads(m).result, 0);
}

// On every support, a point force or moment on the member stays as typed, at the supports too
// (the calculation takes it there); one beyond the end is removed and named.
TEST(CheckLoads, PointLoadsBeyondTheEndAreRemovedThoseOnTheMemberKept) {
    for (int16_t support = 0; support <= 5; ++support) {
        SCOPED_TRACE(support);
        Model m = Member(5, support);
        auto& l = m.loads;
        l.PointLoad[1] = 10, l.PointLoadX[1] = 0;  // force at 0
        l.PointLoad[2] = 10, l.PointLoadX[2] = 5;  // force at L
        l.PointLoad[3] = 10, l.PointLoadX[3] = 5, l.PointLoadIsMoment[3] = 1;  // moment at L
        l.PointLoad[4] = 10, l.PointLoadX[4] = 0, l.PointLoadIsMoment[4] = 1;  // moment at 0
        l.PointLoad[5] = 10, l.PointLoadX[5] = 5.5f, l.PointLoadIsMoment[5] = 1;  // beyond L
        l.PointLoad[6] = 10, l.PointLoadX[6] = 2.5f;                              // inside
        l.PointLoad[8] = -4, l.PointLoadX[8] = 6;                                 // beyond L
        l.PointLoadCase[5] = 2, l.PointLoadDir[5] = 0, l.PointLoadChecked[5] = true;
        const auto r = vk::CheckLoads(m);
        for (int i : {1, 2, 3, 4, 6}) EXPECT_EQ(l.PointLoad[i], 10.0f) << i;
        EXPECT_EQ(l.PointLoadX[2], 5.0f);
        EXPECT_EQ(l.PointLoad[5], 0.0f);
        EXPECT_EQ(l.PointLoadX[5], 0.0f);
        EXPECT_EQ(l.PointLoad[8], 0.0f);
        EXPECT_EQ(Plain(r.changed), (std::vector<std::string>{"point moment 5 at x = 5.500 m removed",
                                                       "point load 8 at x = 6.000 m removed"}));
        // a cleared row keeps its kind, case, plane and mark
        EXPECT_EQ(l.PointLoadIsMoment[5], 1);
        EXPECT_EQ(l.PointLoadCase[5], 2);
        EXPECT_EQ(l.PointLoadDir[5], 0);
        EXPECT_TRUE(l.PointLoadChecked[5]);
    }
}

// The message names every load changed and every calculation point in use that was moved,
// under the member length, each place or range on one line; none changed, none said. A point
// that is not in use moves without a word.
TEST(CheckLoads, TheMessageNamesTheLoadsChangedAndThePointsMoved) {
    Model m = Member(4);
    Partial(m, 1, 10, 20, 2, 6);
    m.loads.PointLoad[1] = 20, m.loads.PointLoadX[1] = 5;
    m.member.CalcPointsOn = 1;
    m.member.CalcPointsCount = 2;
    m.member.CalcPointX = {0, 5.5f, 3, 4.5f};
    const auto r = vk::CheckLoads(m);
    const std::string said = vk::ChangedLoadsMessage(r, 4);
    EXPECT_EQ(Plain(said),
              " Loads and calculation points beyond the member end (L = 4.000 m) changed as the calculation takes them: "
              "\ntrapezoidal load 1 cut at the end: 10.0 -> 15.0 kN/m over x = 2.000 .. 4.000 m"
              "\npoint load 1 at x = 5.000 m removed"
              "\ncalculation point 1 at x = 5.500 m moved to the member end, 4.000 m ");
    for (const char* glued : {"x\u00A0=\u00A02.000\u00A0..\u00A04.000\u00A0m", "x\u00A0=\u00A05.000\u00A0m",
                              "x\u00A0=\u00A05.500\u00A0m", "4.000\u00A0m "})
        EXPECT_NE(said.find(glued), std::string::npos) << glued;
    EXPECT_EQ(m.member.CalcPointX, (std::array<float, 4>{0, 4, 3, 4}));
    EXPECT_EQ(vk::ChangedLoadsMessage(vk::CheckLoads(m), 4), "");

    Model points = Member(4);
    points.member.CalcPointsOn = 1;
    points.member.CalcPointsCount = 3;
    points.member.CalcPointX = {0, 1, 6, 4.25f};
    EXPECT_EQ(Plain(vk::ChangedLoadsMessage(vk::CheckLoads(points), 4)),
              " Calculation points beyond the member end (L = 4.000 m) changed as the calculation takes them: "
              "\ncalculation point 2 at x = 6.000 m moved to the member end, 4.000 m"
              "\ncalculation point 3 at x = 4.250 m moved to the member end, 4.000 m ");

    Model off = Member(4);
    off.member.CalcPointX = {0, 1, 6, 4.25f};
    EXPECT_EQ(vk::ChangedLoadsMessage(vk::CheckLoads(off), 4), "");
    EXPECT_EQ(off.member.CalcPointX, (std::array<float, 4>{0, 1, 4, 4}));
}

TEST(CheckLoads, EmptyPointRowsCalcPointsAndStiffenerSpacing) {
    Model m = Member(2);
    m.loads.PointLoadX[7] = 1.5f;  // no value: position cleared
    m.member.CalcPointX[1] = 1, m.member.CalcPointX[3] = 2.5f;
    m.member.WebStiffeners = 1;
    m.member.StiffenerSpacing = 2500;
    EXPECT_EQ(vk::CheckLoads(m).result, 0);
    EXPECT_EQ(m.loads.PointLoadX[7], 0.0f);
    EXPECT_EQ(m.member.CalcPointX[1], 1.0f);
    EXPECT_EQ(m.member.CalcPointX[3], 2.0f);
    EXPECT_EQ(m.member.WebStiffeners, 0);
    EXPECT_EQ(m.member.StiffenerSpacing, 1000.0f);

    m.member.WebStiffeners = 1;
    m.member.StiffenerSpacing = 2000;  // equal to the member: kept
    vk::CheckLoads(m);
    EXPECT_EQ(m.member.WebStiffeners, 1);
    EXPECT_EQ(m.member.StiffenerSpacing, 2000.0f);
}

TEST(RemoveMarkedLoads, ClearsOnlyMarkedRowsAndResetsTheOptions) {
    Model m;
    auto& l = m.loads;
    l.UniformLoad[1] = 3, l.UniformLoad[2] = 4, l.UniformLoadCase[2] = 1, l.UniformLoadDir[2] = 0;
    l.UniformLoadChecked[2] = true;
    l.AxialLoad[1] = 100, l.AxialLoadCase[1] = 2, l.AxialLoadChecked[1] = true;
    l.AxialLoad[2] = 50;
    l.PartialLoadQ1[3] = 1, l.PartialLoadX2[3] = 2, l.PartialLoadDir[3] = 0, l.PartialLoadChecked[3] = true;
    l.PointLoad[8] = 7, l.PointLoadIsMoment[8] = 1, l.PointLoadDir[8] = 0, l.PointLoadCase[8] = 2;
    l.PointLoadChecked[8] = true;
    l.SelfWeightOn = 1, l.PointLoadXRelative = 1, l.PartialLoadXRelative = 1;
    m.member.LoadLevel = 3;

    vk::RemoveMarkedLoads(m);
    EXPECT_EQ(l.UniformLoad[1], 3.0f);
    EXPECT_EQ(l.UniformLoad[2], 0.0f);
    EXPECT_EQ(l.UniformLoadCase[2], 0);
    EXPECT_EQ(l.UniformLoadDir[2], 1);
    EXPECT_TRUE(l.UniformLoadChecked[2]);  // marks stay
    EXPECT_EQ(l.AxialLoad[1], 0.0f);
    EXPECT_EQ(l.AxialLoadCase[1], 0.0f);
    EXPECT_EQ(l.AxialLoad[2], 50.0f);
    EXPECT_EQ(l.PartialLoadQ1[3], 0.0f);
    EXPECT_EQ(l.PartialLoadX2[3], 0.0f);
    EXPECT_EQ(l.PartialLoadDir[3], 1.0f);
    EXPECT_EQ(l.PointLoad[8], 0.0f);
    EXPECT_EQ(l.PointLoadIsMoment[8], 0);
    EXPECT_EQ(l.PointLoadDir[8], 1);
    EXPECT_EQ(l.PointLoadCase[8], 0);
    EXPECT_EQ(l.SelfWeightOn, 0);
    EXPECT_EQ(l.PointLoadXRelative, 0);
    EXPECT_EQ(l.PartialLoadXRelative, 0);
    EXPECT_EQ(m.member.LoadLevel, 1);
}

TEST(ClearLoads, KeepsOnlyAxialLoadsAndSaysWhenALoadWasDropped) {
    Loads l;
    l.AxialLoad[1] = 100, l.EndForceN = 20;
    l.UniformLoad[2] = 7, l.UniformLoadDir[2] = 0, l.UniformLoadCase[2] = 2;
    l.PartialLoadQ1[1] = 2, l.PartialLoadX2[1] = 3, l.PartialLoadDir[1] = 0;
    l.PointLoad[2] = 4, l.PointLoadX[2] = 1, l.PointLoadIsMoment[2] = 1;
    l.EndMy[1] = 3, l.EndMz[2] = 2, l.EndVy[1] = 1, l.EndVz[2] = 6;
    l.SelfWeightOn = 1, l.PointLoadXRelative = 1, l.PartialLoadXRelative = 1;
    l.AxialLoadChecked[1] = true, l.PointLoadChecked[2] = true;

    EXPECT_TRUE(vk::ClearLoads(l));
    EXPECT_EQ(l.AxialLoad[1], 100.0f);
    EXPECT_EQ(l.EndForceN, 20.0f);
    EXPECT_EQ(l.UniformLoad[2], 0.0f);
    EXPECT_EQ(l.UniformLoadDir[2], 1);
    EXPECT_EQ(l.UniformLoadCase[2], 0);
    EXPECT_EQ(l.PartialLoadQ1[1], 0.0f);
    EXPECT_EQ(l.PartialLoadX2[1], 0.0f);
    EXPECT_EQ(l.PartialLoadDir[1], 1.0f);
    EXPECT_EQ(l.PointLoad[2], 0.0f);
    EXPECT_EQ(l.PointLoadIsMoment[2], 0);
    EXPECT_EQ(l.EndMy[1], 0.0f);
    EXPECT_EQ(l.EndMz[2], 0.0f);
    EXPECT_EQ(l.EndVy[1], 0.0f);
    EXPECT_EQ(l.EndVz[2], 0.0f);
    EXPECT_EQ(l.SelfWeightOn, 0);
    EXPECT_EQ(l.PointLoadXRelative, 0);
    EXPECT_EQ(l.PartialLoadXRelative, 0);
    EXPECT_TRUE(l.AxialLoadChecked[1]);  // marks stay
    EXPECT_TRUE(l.PointLoadChecked[2]);

    Loads axialOnly;  // nothing lateral to drop
    axialOnly.AxialLoad[1] = 100;
    EXPECT_FALSE(vk::ClearLoads(axialOnly));
}
