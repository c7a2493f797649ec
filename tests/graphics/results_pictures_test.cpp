// The main window's pictures and results text on hand-set models: the layout rules, the
// cases each picture tells apart, and the inputs no picture may divide by or throw on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "graphics/canvas_recording.h"
#include "graphics/diagrams/grafik.h"
#include "graphics/recorded.h"
#include "graphics/text/results_text.h"
#include "model/profile_type.h"

using namespace velkona;
using velkona::testing::HasLine;
using velkona::testing::TextNamed;
using velkona::testing::TextsNamed;
using velkona::testing::VerticalLinesBetween;

namespace {

Model Member(float length = 5) {
    Model m;
    m.member.MemberLength = length;
    m.member.SupportCase = 0;
    m.comb.LoadCombination = 1;
    m.loads.LoadInputMode = 1;
    m.loadsUsed.LoadInputMode = 1;
    return m;
}

void Uniform(Loads& l, int row, float q, int16_t loadCase, int16_t dir) {
    l.UniformLoad[row] = q, l.UniformLoadCase[row] = loadCase, l.UniformLoadDir[row] = dir;
}
void Trapezoid(Loads& l, int row, float q1, float q2, float x1, float x2, float loadCase, float dir) {
    l.PartialLoadQ1[row] = q1, l.PartialLoadQ2[row] = q2, l.PartialLoadX1[row] = x1, l.PartialLoadX2[row] = x2;
    l.PartialLoadCase[row] = loadCase, l.PartialLoadDir[row] = dir;
}
void Point(Loads& l, int row, float value, float x, bool moment, int16_t dir, int16_t loadCase = 0) {
    l.PointLoad[row] = value, l.PointLoadX[row] = x, l.PointLoadIsMoment[row] = moment ? 1 : 0;
    l.PointLoadDir[row] = dir, l.PointLoadCase[row] = loadCase;
}

bool DrawLoads(const Model& m, RecordingCanvas& c, grafik::Plane p) {
    return grafik::DrawLoadDiagram(m, c, grafik::SumLoads(m), p);
}

bool AllFinite(const RecordingCanvas& c) {
    for (const CanvasOp& op : c.Ops())
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.r})
            if (!std::isfinite(v)) return false;
    return true;
}

// ---- load pictures ----------------------------------------------------------------------

struct LevelCase {
    const char* name;
    bool uniform, trapezoid, force, moment;
    double titleZ, titleY;
};

// Rows stack from 230 up by their steps (uniform 100 in z and 120 in y, trapezoids and forces
// 120, moments 140); the z title stands 20 higher. An empty row takes no room.
TEST(LoadPictures, RowsStackUpAndEmptyRowsTakeNoRoom) {
    const LevelCase cases[] = {
        {"no lateral load", false, false, false, false, 250, 230},
        {"point moments only", false, false, false, true, 230 + 140 + 20, 230 + 140},
        {"every row", true, true, true, true, 730, 730},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t dir : {int16_t{0}, int16_t{1}}) {
            const grafik::Plane plane = dir == 0 ? grafik::Plane::Y : grafik::Plane::Z;
            Model m = Member();
            Loads& l = m.loadsUsed;
            if (c.uniform) Uniform(l, 1, 10, 0, dir);
            if (c.trapezoid) Trapezoid(l, 1, 5, 10, 1, 2, 0, dir);
            if (c.force) Point(l, 1, 20, 2.5f, false, dir);
            if (c.moment) Point(l, 2, 15, 2.5f, true, dir);
            l.AxialLoad[1] = 100;
            RecordingCanvas pic(264, 286);
            const bool drew = DrawLoads(m, pic, plane);
            EXPECT_EQ(drew, c.uniform || c.trapezoid || c.force || c.moment);
            const double title = dir == 0 ? c.titleY : c.titleZ;
            EXPECT_DOUBLE_EQ(TextNamed(pic, "Lateral Load").y1, title);
            // The axial sketch belongs to the z picture, its title 250 above the lateral one.
            const auto axial = TextsNamed(pic, "Axial Load");
            ASSERT_EQ(axial.size(), dir == 0 ? 0u : 1u);
            if (dir == 1) {
                EXPECT_DOUBLE_EQ(axial[0].y1, title + 250);
            }
        }
    }
}

// A member shortened after its loads were entered (4 m): a trapezoid 10 -> 30 kN/m over
// 2..6 m acts up to the end, 10 -> 20 kN/m over 2..4 m (10 + 20 * 2/4 = 20); one over 5..7 m
// does not act. One given from its far end, 60 kN/m at 6 m to 12 kN/m at 2 m, acts as well:
// 12 -> 36 kN/m over 2..4 m (12 + 48 * 2/4 = 36). The picture shows what acts: nothing of a
// row right of the member's end (x = 900).
TEST(LoadPictures, TrapezoidsBeyondTheEndAreDrawnAsTheyAct) {
    Model m = Member(4);
    Trapezoid(m.loadsUsed, 1, 10, 30, 2, 6, 0, 1);
    Trapezoid(m.loadsUsed, 2, 40, 40, 5, 7, 0, 1);
    Trapezoid(m.loadsUsed, 3, 60, 12, 6, 2, 0, 1);
    RecordingCanvas pic(264, 286);
    EXPECT_TRUE(DrawLoads(m, pic, grafik::Plane::Z));
    for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line)) {
        if (std::min(op.y1, op.y2) < 230) continue;  // the member, its supports and length axis
        EXPECT_LE(op.x1, 900 + 1e-6);
        EXPECT_LE(op.x2, 900 + 1e-6);
    }
    const std::vector<std::string> texts = pic.ShownTexts();
    const auto shows = [&texts](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(shows("10.0"));
    EXPECT_TRUE(shows("20.0"));
    EXPECT_FALSE(shows("30.0"));
    EXPECT_FALSE(shows("40.0"));
    EXPECT_TRUE(shows("12.0"));
    EXPECT_TRUE(shows("36.0"));
    EXPECT_FALSE(shows("60.0"));
}

TEST(LoadPictures, LabelsJoinTheLoadCases) {
    struct Case {
        float g, q1, q2;
        const char* uniform;
        const char* axial;
    };
    const Case cases[] = {
        {10, 5, 0, "10.0(G)  5.0(Q1)", "10.0 (G) +5.0 (Q1) "},
        {0, 5, 0, "  5.0(Q1)", "+5.0 (Q1) "},
        {0, 50, 2.5f, "  50.0(Q1)  2.5(Q2)", "+50.0 (Q1) +2.5 (Q2) "},
    };
    for (const Case& c : cases) {
        Model m = Member();
        Loads& l = m.loadsUsed;
        Uniform(l, 1, c.g, 0, 1);
        Uniform(l, 2, c.q1, 1, 1);
        Uniform(l, 3, c.q2, 2, 1);
        l.AxialLoad = {0, c.g, c.q1, c.q2};
        l.AxialLoadCase = {0, 0, 1, 0.5f};  // any case other than 0 and 1 is Q2
        RecordingCanvas pic(264, 286);
        DrawLoads(m, pic, grafik::Plane::Z);
        const CanvasOp u = TextNamed(pic, c.uniform);
        EXPECT_DOUBLE_EQ(u.x1, 100);
        EXPECT_DOUBLE_EQ(u.y1, 225);
        EXPECT_DOUBLE_EQ(TextNamed(pic, c.axial).y1, 350 + 150);
    }
}

// "Basic loads" draws and sums only the ticked rows; other methods every row.
TEST(LoadPictures, BasicLoadsLeaveUntickedRowsOut) {
    Model m = Member();
    Uniform(m.loadsUsed, 1, 10, 0, 1);
    Uniform(m.loadsUsed, 2, 4, 0, 1);
    m.loadsUsed.UniformLoadChecked[1] = true;
    EXPECT_FLOAT_EQ(grafik::SumLoads(m).LoadTotal[6], 14);
    m.comb.LoadCombination = 5;
    EXPECT_FLOAT_EQ(grafik::SumLoads(m).LoadTotal[6], 10);
}

// A trapezoid from 1 m to 2 m is hatched every 0.01 m: 101 grey lines. Two trapezoids share
// the plane's scale: 10 kN/m stands 40 high, 5 kN/m 20.
TEST(LoadPictures, TrapezoidsShareOneScaleAndAreHatchedEveryCentimetre) {
    Model m = Member();
    Trapezoid(m.loadsUsed, 1, 10, 10, 1, 2, 0, 1);
    Trapezoid(m.loadsUsed, 2, -5, -5, 3, 4, 1, 1);
    RecordingCanvas pic(264, 286);
    DrawLoads(m, pic, grafik::Plane::Z);
    int grey = 0;
    for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line))
        if (op.color == kColorGrey && op.x1 >= 260 && op.x1 <= 420) ++grey;
    EXPECT_EQ(grey, 101);
    // X(p) = 100 + 800 p / 5: the first at 260..420, the second at 580..740, both from 230.
    EXPECT_TRUE(HasLine(pic, 260, 230, 260, 270));
    EXPECT_TRUE(HasLine(pic, 580, 230, 580, 250));  // negative intensities drawn upwards too
    EXPECT_EQ(TextsNamed(pic, "10.0").size(), 1u);  // equal ends: one value
    EXPECT_EQ(TextsNamed(pic, "-5.0").size(), 1u);
}

// A point load is drawn in the direction it acts: a positive force down onto the member, a
// negative one up from it; a positive moment clockwise (it raises the sagging moment), a
// negative one anticlockwise. Loads of both signs at one place share the shaft or the arc
// and show both heads. X(2.5 m) = 500; the row's level is 230.
TEST(LoadPictures, PointLoadsAreDrawnInTheDirectionTheyAct) {
    struct Case {
        const char* name;
        std::vector<float> values;  // rows at 2.5 m, in z
        bool moment;
        const char* label;
        std::vector<std::vector<double>> lines;    // lines that must be there
        std::vector<std::vector<double>> missing;  // and lines that must not
        double arcStart, arcEnd;
    };
    const double pi = static_cast<double>(3.1415927f);
    const std::vector<double> downHead = {488, 242, 512, 242}, upHead = {488, 268, 512, 268};
    // moment heads point down at either end of the arc, 35 from the place
    const std::vector<double> rightHead = {523, 242, 547, 242}, leftHead = {453, 242, 477, 242};
    const Case cases[] = {
        {"down", {12.5f}, false, "12.5(Q2)", {{500, 232, 500, 280}, downHead}, {upHead}, 0, 0},
        {"up", {-12.5f}, false, "-12.5(Q2)", {{500, 230, 500, 278}, upHead, {500, 280, 500, 280}}, {downHead}, 0, 0},
        {"both", {40, -10}, false, "40.0(Q2)  -10.0(Q2)", {{500, 232, 500, 278}, downHead, upHead}, {}, 0, 0},
        {"clockwise", {15}, true, "15.0(Q2)", {rightHead}, {leftHead}, 0.15, pi},
        {"anticlockwise", {-15}, true, "-15.0(Q2)", {leftHead}, {rightHead}, 0, pi - 0.15},
        {"both senses", {15, -5}, true, "15.0(Q2)  -5.0(Q2)", {rightHead, leftHead}, {}, 0.15, pi - 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = Member();
        for (std::size_t i = 0; i < c.values.size(); ++i) Point(m.loadsUsed, int(i) + 1, c.values[i], 2.5f, c.moment, 1, 2);
        RecordingCanvas pic(264, 286);
        EXPECT_TRUE(DrawLoads(m, pic, grafik::Plane::Z));
        for (const auto& l : c.lines) EXPECT_TRUE(HasLine(pic, l[0], l[1], l[2], l[3])) << l[0] << "," << l[1];
        for (const auto& l : c.missing) EXPECT_FALSE(HasLine(pic, l[0], l[1], l[2], l[3])) << l[0] << "," << l[1];
        const CanvasOp t = TextNamed(pic, c.label);
        EXPECT_DOUBLE_EQ(t.y1, 230);
        const auto arcs = pic.Shown(CanvasOp::Kind::Arc);
        ASSERT_EQ(arcs.size(), c.moment ? 1u : 0u);
        if (c.moment) {
            EXPECT_NEAR(arcs[0].start, c.arcStart, 1e-6);
            EXPECT_NEAR(arcs[0].end, c.arcEnd, 1e-6);
        } else {
            EXPECT_NEAR(t.x1 + pic.TextWidth(t.text) / 2 + pic.TextWidth("I"), 500, 1e-9);
        }
    }
    // A force in z leaves the y picture empty.
    Model m = Member();
    Point(m.loadsUsed, 1, -12.5f, 2.5f, false, 1, 2);
    RecordingCanvas y(264, 286);
    EXPECT_FALSE(DrawLoads(m, y, grafik::Plane::Y));
}

// Loads at one place share one arrow and one label naming each; a load elsewhere keeps its
// own. Before, "40.0(G)" and "300.0(Q1)" centred on one x printed over each other.
TEST(LoadPictures, LoadsAtOnePlaceShareOneLabel) {
    Model m = Member();
    Loads& l = m.loadsUsed;
    Point(l, 1, 40, 2.5f, false, 1, 0);
    Point(l, 2, 300, 2.5f, false, 1, 1);
    Point(l, 3, 15, 4, false, 1, 0);
    Point(l, 4, 5, 1, true, 1, 0);
    Point(l, 5, 7, 1, true, 1, 2);
    RecordingCanvas pic(264, 286);
    DrawLoads(m, pic, grafik::Plane::Z);
    // X(p) = 100 + 800 p / 5: the forces at 500 and 740 from 230, the moments at 260 from 350.
    const CanvasOp both = TextNamed(pic, "40.0(G)  300.0(Q1)");
    EXPECT_NEAR(both.x1 + pic.TextWidth(both.text) / 2 + pic.TextWidth("I"), 500, 1e-9);
    EXPECT_TRUE(TextsNamed(pic, "40.0(G)").empty());
    EXPECT_TRUE(TextsNamed(pic, "300.0(Q1)").empty());
    EXPECT_EQ(TextsNamed(pic, "15.0(G)").size(), 1u);
    const auto shafts = VerticalLinesBetween(pic, 232, 280);
    EXPECT_EQ(std::count(shafts.begin(), shafts.end(), 500.0), 1);
    EXPECT_EQ(std::count(shafts.begin(), shafts.end(), 740.0), 1);
    EXPECT_EQ(TextsNamed(pic, "5.0(G)  7.0(Q2)").size(), 1u);
    EXPECT_EQ(pic.Shown(CanvasOp::Kind::Arc).size(), 1u);
    // Loads at one place in different planes are drawn each in its own picture.
    Point(l, 2, 300, 2.5f, false, 0, 1);
    RecordingCanvas z(264, 286), y(264, 286);
    DrawLoads(m, z, grafik::Plane::Z);
    DrawLoads(m, y, grafik::Plane::Y);
    EXPECT_EQ(TextsNamed(z, "40.0(G)").size(), 1u);
    EXPECT_EQ(TextsNamed(y, "300.0(Q1)").size(), 1u);
}

TEST(LoadPictures, SupportSymbolsByCase) {
    struct Case {
        int16_t supportCase;
        std::vector<std::vector<double>> lines;  // lines that must be there
        std::size_t circles;
    };
    const Case cases[] = {
        {0, {{50, 130, 150, 130}, {880, 130, 920, 130}, {900, 150, 900, 150}, {850, 130, 950, 130}}, 2},
        {2, {{100, 120, 100, 200}, {100, 175, 70, 175}, {900, 175, 930, 175}, {900, 120, 900, 200}}, 1},
        {3, {{76, 155, 76, 125}, {924, 125, 924, 155}, {906, 125, 946, 125}}, 1},
        {5, {{50, 130, 150, 130}, {926, 125, 926, 155}}, 2},
        {9, {}, 1},  // no symbols; the circle is the axis's origin dot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supportCase);
        Model m = Member();
        m.member.SupportCase = c.supportCase;
        RecordingCanvas pic(264, 286);
        DrawLoads(m, pic, grafik::Plane::Y);
        for (const auto& l : c.lines) EXPECT_TRUE(HasLine(pic, l[0], l[1], l[2], l[3]));
        EXPECT_EQ(pic.Shown(CanvasOp::Kind::Circle).size(), c.circles);
    }
}

// ---- moment, shear and deflection -------------------------------------------------------

TEST(ForceDiagrams, AZeroPlaneShowsFlatLinesAndZeroValues) {
    Model m = Member();
    RecordingCanvas pic(264, 208);
    grafik::DrawMomentShearDeflectionDiagram(m, pic, grafik::Plane::Y);
    const auto zeros = TextsNamed(pic, "0.0");
    ASSERT_EQ(zeros.size(), 4u);
    const double ys[] = {76, 81, 41, 46};  // Mmax, Mmin, Vmin, Vmax, each left-aligned at 11 + 1
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(zeros[i].x1, 12);
        EXPECT_NEAR(zeros[i].y1, ys[i], 1e-9);
    }
    EXPECT_EQ(TextNamed(pic, "Deflection: 0.0 mm  = l/").y1, 8);
    EXPECT_TRUE(HasLine(pic, 11, 10, 91, 10));  // the deflection baseline drops to 10
    EXPECT_TRUE(TextsNamed(pic, "x=0.000 m").empty());
    EXPECT_EQ(TextNamed(pic, "Mz/Vy/Deflection (kNm/kN/mm)").y1, 99);
    EXPECT_TRUE(AllFinite(pic));
}

// Upward deflection only: the value is negative, the span ratio 5000 / 4 = 1250. Fixed ends:
// two zero crossings, the first text starting at it, the second ending at it.
TEST(ForceDiagrams, UpwardDeflectionAndTwoZeroCrossings) {
    Model m = Member();
    AnalysisResults& a = m.analysis;
    a.DeflZMin = -4;
    a.DeflZ.fill(-4);
    a.MyZeroXL1 = 0.25f, a.MyZeroXL2 = 0.75f;
    a.MyEdMax = 10, a.MyEdMin = -20;
    RecordingCanvas pic(264, 208);
    grafik::DrawMomentShearDeflectionDiagram(m, pic, grafik::Plane::Z);
    EXPECT_EQ(TextNamed(pic, "Deflection: -4.0 mm  = l/1250").x1, 21);
    EXPECT_TRUE(HasLine(pic, 11, 20, 12.6, 20));  // -4 of peak 4 rises 10 above the baseline 10
    const auto crossings = TextsNamed(pic, "x=1.250 m");
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_NEAR(crossings[0].x1, 1 + 10 + 80 * 0.25, 1e-4);
    const CanvasOp second = TextNamed(pic, "x=3.750 m");
    EXPECT_NEAR(velkona::testing::RightEdge(pic, second), 1 + 10 + 80 * 0.75, 1e-4);
    EXPECT_EQ(second.y1, 82);
}

// The z plane's picture of a member whose deflection is `d` alone, its check line showing
// `values` (none: no line).
RecordingCanvas DeflectionPicture(float d, const char* values = "") {
    Model m = Member();
    AnalysisResults& a = m.analysis;
    if (d > 0) a.DeflZMax = d;
    else a.DeflZMin = d;
    a.DeflZ.fill(d);
    if (*values) a.DeflZText = {"", "IR = dz/dzMax = ", values, "0.14", " < 1.0"};
    RecordingCanvas pic(264, 208);
    grafik::DrawMomentShearDeflectionDiagram(m, pic, grafik::Plane::Z);
    return pic;
}

// The label shows the deflection with the digits of its line: "0.045/0.327 = 0.14" beside
// "Deflection: 0.045 mm" (5000/0.045 = 111111), not "0.0 mm"; one decimal where the line has
// one, and where no line shows it (the deflection check off).
TEST(ForceDiagrams, TheDeflectionLabelTakesTheDigitsOfItsLine) {
    struct Case {
        float d;
        const char* values;
        const char* label;
    };
    const Case cases[] = {{0.045f, "0.045/0.327 = ", "Deflection: 0.045 mm  = l/111111"},
                          {-0.045f, "0.045/0.327 = ", "Deflection: -0.045 mm  = l/111111"},
                          {2.12f, "2.1/16.7 = ", "Deflection: 2.1 mm  = l/2358"},
                          {0.045f, "", "Deflection: 0.0 mm  = l/111111"}};
    for (const Case& c : cases) EXPECT_EQ(TextsNamed(DeflectionPicture(c.d, c.values), c.label).size(), 1u) << c.label;
}

// The span ratio of a deflection larger than the span: L = 5 m, 5000/d. Where "#0" would
// round it to "l/0" (d above twice the span) it keeps two significant digits.
TEST(ForceDiagrams, SpanRatioOfAHugeDeflectionIsNeverZero) {
    struct Case {
        float d;
        const char* text;
    };
    const Case cases[] = {{10000, "Deflection: 10000.0 mm  = l/1"},            // 0.5 rounds up
                          {12000, "Deflection: 12000.0 mm  = l/4.2E-1"},       // 0.4167
                          {2.5e7f, "Deflection: 25000000.0 mm  = l/2.0E-4"},   // 0.0002
                          {-2.5e7f, "Deflection: -25000000.0 mm  = l/2.0E-4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextNamed(DeflectionPicture(c.d), c.text).y1, 8);
    }
}

// The value texts start right of their point while they stay in the left half; the limits
// differ by band (0.4222 for the largest moment, 0.475 for the most negative one).
TEST(ForceDiagrams, ValueTextsTurnAtTheirLimits) {
    for (auto [xi, left] : {std::pair{0.42f, true}, std::pair{0.43f, false}}) {
        Model m = Member();
        m.analysis.MyEdMax = 10;
        m.analysis.MyEdMaxX = xi;
        RecordingCanvas pic(264, 208);
        grafik::DrawMomentShearDeflectionDiagram(m, pic, grafik::Plane::Z);
        const CanvasOp t = TextNamed(pic, "10.0");
        if (left)
            EXPECT_NEAR(t.x1, 1 + 11 + 80 * xi, 1e-4);
        else
            EXPECT_NEAR(velkona::testing::RightEdge(pic, t), 1 + 10 + 80 * xi, 1e-4);
    }
}

// A shear jump under a point force stands vertical at the force's place. Pinned beam, L = 5 m,
// 10 kN/m and P = 20 kN at a: V(x) = 10 (2.5 - x) + 20 (5 - a)/5 left of a, - 20 a/5 right
// of it. The 51 points alone would draw the jump as a slope from point j to j + 1.
TEST(ForceDiagrams, AShearJumpStandsVerticalAtItsForce) {
    struct Case {
        float a;
        double left, right;  // V just left and right of a
    };
    // a = 2.05: 4.5 + 11.8 = 16.3 and 4.5 - 8.2 = -3.7; a = 2.5 on a diagram point: 10, -10.
    for (const Case& c : {Case{2.05f, 16.3, -3.7}, Case{2.5f, 10, -10}}) {
        SCOPED_TRACE(c.a);
        Model m = Member();
        Point(m.loadsUsed, 1, 20, c.a, false, 1);
        Uniform(m.loadsUsed, 1, 10, 0, 1);
        AnalysisResults& an = m.analysis;
        for (int j = 0; j <= 50; ++j) {
            const double x = j / 50.0 * 5;
            an.VzDiagram[j] = static_cast<float>(10 * (2.5 - x) + (x < c.a ? 20 * (5 - c.a) / 5 : -20 * c.a / 5));
        }
        an.VzEdMax = an.VzDiagram[0];
        an.VzEdMin = an.VzDiagram[50];
        const double vpeak = std::max(an.VzEdMax, -an.VzEdMin);
        RecordingCanvas pic(264, 208);
        grafik::DrawMomentShearDeflectionDiagram(m, pic, grafik::Plane::Z);
        // Origin 1: x = 1 + 10 + 80 a / L; the band's baseline at 41, its peak 12 from it.
        const double x = 11 + 80 * c.a / 5;
        EXPECT_TRUE(HasLine(pic, x, 41 + 12 * c.left / vpeak, x, 41 + 12 * c.right / vpeak, 1e-3));
        // No line of the curve crosses the place of the force at a slant.
        for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line))
            if (op.color == kColorRed && op.x1 < x - 1e-6 && op.x2 > x + 1e-6) ADD_FAILURE() << op.Describe();
    }
}

TEST(EndForceDiagrams, ArrowsAndValuesByCaseAndSign) {
    struct Case {
        int16_t supportCase;
        double nEd;
        double textX, tipX;
    };
    const Case cases[] = {{0, 25, 80, 200}, {0, -25, 100, 60}, {4, 25, 840, 800}, {3, -25, 840, 940}};
    for (const Case& c : cases) {
        Model m = Member();
        m.member.SupportCase = c.supportCase;
        m.analysis.NEd = c.nEd;
        RecordingCanvas pic(264, 286);
        grafik::DrawAxialForceDiagram(m, pic, 0, 0);
        const CanvasOp t = TextNamed(pic, "25.0");
        EXPECT_DOUBLE_EQ(t.x1, c.textX);
        EXPECT_DOUBLE_EQ(t.y1, 130);
        // The head's first line stands one unit behind the tip, one unit high.
        const double behind = c.tipX == 200 || c.tipX == 940 ? -1 : 1;
        EXPECT_TRUE(HasLine(pic, c.tipX + behind, 150.5, c.tipX + behind, 149.5))
            << c.supportCase << " " << c.nEd;
    }
}

TEST(EndForceDiagrams, ValuesOverAThousandLoseTheirDecimal) {
    Model m = Member();
    m.analysis.MyEnd1 = 1000;
    m.analysis.MyEnd2 = -1500.4f;
    RecordingCanvas pic(264, 208);
    grafik::DrawEndForceMomentShearDiagram(m, pic, grafik::Plane::Z, 0, 0);
    EXPECT_EQ(TextsNamed(pic, "1000.0").size(), 1u);
    EXPECT_EQ(TextNamed(pic, "-1500").x1, 86);
    // No shear: both texts 0.0 on the baseline.
    EXPECT_EQ(TextsNamed(pic, "0.0").size(), 2u);
    EXPECT_TRUE(AllFinite(pic));
}

// ---- the drivers ------------------------------------------------------------------------

struct Boxes {
    RecordingCanvas loadZ, my, loadY, mz;
    grafik::DiagramBoxes Refs() { return {loadZ, my, loadY, mz}; }
    std::vector<bool> Visible() const { return {loadZ.Visible(), my.Visible(), loadY.Visible(), mz.Visible()}; }
    void SetVisible(bool on) {
        for (Canvas* c : std::initializer_list<Canvas*>{&loadZ, &my, &loadY, &mz}) c->SetVisible(on);
    }
};

TEST(DiagramDrivers, BoxesFollowThePlaneFlags) {
    struct Case {
        const char* name;
        int16_t mode, hasY, hasZ, selfWeight;
        double nEd;
        bool startVisible;
        std::vector<bool> visible;  // PicLoadZ, PicMy, PicLoadY, PicMz
    };
    const Case cases[] = {
        {"loads in z", 1, 0, 1, 0, 0, false, {true, true, false, false}},
        {"loads in y", 1, 1, 0, 0, 0, true, {true, false, true, true}},
        // The calculation marks the z plane loaded by the self-weight in force.
        {"self-weight only", 1, 0, 1, 1, 0, false, {true, true, false, false}},
        {"self-weight that the section type drops", 1, 0, 0, 1, 0, false, {true, false, false, false}},
        {"axial loads only, after an end-force run hid the z box", 1, 0, 0, 0, 100, false,
         {true, false, false, false}},
        {"end forces: axial only", 0, 0, 0, 0, 100, true, {true, false, false, false}},
        {"end forces: nothing", 0, 0, 0, 0, 0, true, {false, false, false, false}},
        {"end forces: y only", 0, 1, 0, 0, 0, true, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = Member();
        m.loads.LoadInputMode = c.mode;
        m.loads.HasLoadY = c.hasY, m.loads.HasLoadZ = c.hasZ, m.loads.SelfWeightOn = c.selfWeight;
        m.analysis.NEd = c.nEd;
        Boxes b;
        b.SetVisible(c.startVisible);
        if (c.mode == 1)
            grafik::DrawLoadDiagrams(m, b.Refs());
        else
            grafik::DrawEndForceDiagrams(m, b.Refs());
        EXPECT_EQ(b.Visible(), c.visible);
    }
}

TEST(DiagramDrivers, AFailedCalculationLeavesNoPicture) {
    Model m = Member();
    m.loads.HasLoadY = m.loads.HasLoadZ = 1;
    Boxes b;
    grafik::DrawLoadDiagrams(m, b.Refs());
    RecordingCanvas text(772, 149);
    velkonabas::ShowResultsText(m, text);
    grafik::ClearDiagrams(b.Refs());
    velkonabas::ClearResultsText(text);
    for (RecordingCanvas* c : {&b.loadZ, &b.my, &b.loadY, &b.mz, &text}) EXPECT_TRUE(c->Shown().empty());
}

// ---- member schematic -------------------------------------------------------------------

std::vector<double> StiffenerLines(const Model& m) {
    RecordingCanvas pic(300, 90);
    grafik::DrawMemberSchematic(m, pic);
    EXPECT_TRUE(AllFinite(pic));
    std::vector<double> xs;
    for (double x : VerticalLinesBetween(pic, 1 + 159, 1 + 231))
        if (x > 1 + 170 && x < 1 + 830) xs.push_back(x);  // not the end posts
    return xs;
}

TEST(MemberSchematic, StiffenersAtAWholeUnitSpacing) {
    struct Case {
        float length, spacing;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {5, 2500, {501}},
        {5, 2000, {501}},  // 2.5 panels round to 2
        {5, 1000, {291, 431, 571, 711}},
        {6, 2000, {384, 617}},  // 3 panels, 233 apart
        {5, 5000, {}},
        {5, 20000, {}},  // rounds to no panel
        {5, 0, {}},
        {5, -100, {}},
        {0, 1000, {}},
        {5, 0.001f, {}},  // thinner than a unit: nothing rather than a smear at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " m, " << c.spacing << " mm");
        Model m = Member(c.length);
        m.member.WebStiffeners = 1;
        m.member.StiffenerSpacing = c.spacing;
        EXPECT_EQ(StiffenerLines(m), c.xs);
    }
}

TEST(MemberSchematic, RestraintsDivideTheMemberOnTheCompressedFlange) {
    struct Case {
        int16_t count;
        double myMid;
        std::vector<double> xs;
        double y;
    };
    const Case cases[] = {{1, 5, {501}, 241}, {3, -5, {326, 501, 676}, 151}, {3, 0, {326, 501, 676}, 151}};
    for (const Case& c : cases) {
        Model m = Member();
        m.member.LateralRestraintCount = c.count;
        m.analysis.MyMid = c.myMid;
        RecordingCanvas pic(300, 90);
        grafik::DrawMemberSchematic(m, pic);
        std::vector<double> xs;
        for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Circle))
            if (op.r == 6) {
                xs.push_back(op.x1);
                EXPECT_DOUBLE_EQ(op.y1, c.y);
                EXPECT_EQ(op.drawWidth, 2);
            }
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(MemberSchematic, SupportsEndPostsAndCalculationPoints) {
    Model m = Member();
    m.member.EndPostRigid = 1;
    m.member.CalcPointsOn = 1;
    m.member.CalcPointsCount = 7;  // out of range: counted as three
    m.member.CalcPointX = {0, 0, 2.5f, 5};
    RecordingCanvas pic(300, 90);
    const grafik::LengthBoxPlace place = grafik::DrawMemberSchematic(m, pic);
    EXPECT_DOUBLE_EQ(place.centreX, 501);
    EXPECT_DOUBLE_EQ(place.top, 91);
    // The pin: 29 lines from the apex on the bottom edge, one unit lower and wider each.
    int pin = 0;
    for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line))
        if (op.y1 == op.y2 && op.y1 <= 151 && op.y1 >= 123 && op.x1 > 800 && op.x2 < 900) ++pin;
    EXPECT_EQ(pin, 29);
    EXPECT_TRUE(HasLine(pic, 851 - 40, 123, 851 + 40, 123));
    // Both end posts; the calculation points dash-dot at both ends and mid-length.
    EXPECT_EQ(VerticalLinesBetween(pic, 160, 232), (std::vector<double>{161, 841}));
    std::vector<double> points;
    for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line))
        if (op.drawStyle == kDrawDashDot) points.push_back(op.x1);
    EXPECT_EQ(points, (std::vector<double>{151, 501, 851}));

    // A cantilever: the left end post only, a wall on the left, nothing on the right.
    m.member.SupportCase = 4;
    m.member.CalcPointsOn = 0;
    RecordingCanvas cantilever(300, 90);
    grafik::DrawMemberSchematic(m, cantilever);
    EXPECT_EQ(VerticalLinesBetween(cantilever, 160, 232), (std::vector<double>{161}));
    EXPECT_TRUE(HasLine(cantilever, 151, 121, 151, 271));
    EXPECT_TRUE(cantilever.Shown(CanvasOp::Kind::Circle).empty());
}

TEST(MemberSchematic, NoLengthDrawsNoPositions) {
    Model m = Member(0);
    m.member.CalcPointsOn = 1;
    m.member.WebStiffeners = 1;
    m.member.StiffenerSpacing = 1000;
    RecordingCanvas pic(300, 90);
    EXPECT_NO_THROW(grafik::DrawMemberSchematic(m, pic));
    EXPECT_TRUE(AllFinite(pic));
    for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line)) EXPECT_NE(op.drawStyle, kDrawDashDot);

    Model loads = Member(0);
    Trapezoid(loads.loadsUsed, 1, 5, 5, 1, 2, 0, 1);
    Point(loads.loadsUsed, 1, 10, 1, false, 1);
    RecordingCanvas z(264, 286);
    EXPECT_NO_THROW(DrawLoads(loads, z, grafik::Plane::Z));
    EXPECT_TRUE(AllFinite(z));
    EXPECT_DOUBLE_EQ(TextNamed(z, "Lateral Load").y1, 250);
}

// ---- results text -----------------------------------------------------------------------

std::vector<CanvasOp> Printed(const Model& m) {
    RecordingCanvas pic(772, 149);
    velkonabas::ScaleResultsBox(pic);
    velkonabas::ShowResultsText(m, pic);
    return pic.Shown(CanvasOp::Kind::Print);
}

std::vector<std::string> TextsOf(const std::vector<CanvasOp>& ops) {
    std::vector<std::string> out;
    for (const CanvasOp& op : ops) out.push_back(op.text);
    return out;
}

// The heading names the places the checks are taken, on a 5 m member: a point beyond the end
// of a member shortened after it was typed (6.5 m) is checked at the end, 5.00 m or 1.00 L.
TEST(ResultsText, SectionHeadingListsTheCalculationPoints) {
    struct Case {
        int16_t on, count, relative;
        std::vector<std::string> heading;
        float third = 3.75f;
    };
    const Case cases[] = {
        {0, 2, 0, {"SECTION CONTROL:"}},
        {1, 2, 1, {"SECTION CONTROL:", " At: x= ", "0.25", "/", "0.50", " (L)"}},
        {1, 1, 0, {"SECTION CONTROL:", " At: x= ", "1.25", " (m)"}},
        {1, 0, 0, {"SECTION CONTROL:", " At: x= ", "1.25", "/", "2.50", "/", "3.75", " (m)"}},
        {1, 3, 0, {"SECTION CONTROL:", " At: x= ", "1.25", "/", "2.50", "/", "5.00", " (m)"}, 6.5f},
        {1, 3, 1, {"SECTION CONTROL:", " At: x= ", "0.25", "/", "0.50", "/", "1.00", " (L)"}, 6.5f},
    };
    for (const Case& c : cases) {
        Model m = Member();
        m.profile.ProfileType = kHSQ;  // no buckling block
        m.member.CalcPointsOn = c.on;
        m.member.CalcPointsCount = c.count;
        m.member.CalcPointsRelative = c.relative;
        m.member.CalcPointX = {0, 1.25f, 2.5f, c.third};
        EXPECT_EQ(TextsOf(Printed(m)), c.heading);
    }
}

TEST(ResultsText, RowsCloseUpAndTheRightColumnStartsAtElevenAtLeast) {
    Model m = Member();
    m.profile.ProfileType = kHEA;
    m.checks.SectionText1 = {"", "A", "", "0.10", " < 1.0"};
    m.checks.SectionText3 = {"", "C", "", "0.30", " < 1.0"};
    m.checks.SectionColor1 = m.checks.SectionColor3 = 2;
    const auto ops = Printed(m);
    ASSERT_EQ(ops.size(), 9u);
    EXPECT_NEAR(ops[3].y1, 2.5, 1e-5);  // "C" closes up under "A"
    EXPECT_EQ(ops[5].text, "0.10");
    EXPECT_DOUBLE_EQ(ops[5].x1, 11);
    EXPECT_NEAR(ops[7].y1, 2.4, 1e-5);
}

// The red line of a dropped load heads the section block.
TEST(ResultsText, ADroppedLoadIsTheFirstRowInRed) {
    Model m = Member();
    m.profile.ProfileType = kTee;
    m.analysis.IgnoredLoadText = {"", "Loads in the y plane: ", "", "not taken into account",
                                  " (not carried by this section type)"};
    m.analysis.IgnoredLoadColor = 4;
    m.checks.SectionText1 = {"", "IR = NEd/NRd = ", "1.0/2.0 = ", "0.50", " < 1.0"};
    m.checks.SectionColor1 = 2;
    const auto ops = Printed(m);
    EXPECT_EQ(TextsOf(ops), (std::vector<std::string>{"SECTION CONTROL:", "Loads in the y plane: ", "",
                                                      "IR = NEd/NRd = ", "1.0/2.0 = ", "not taken into account",
                                                      " (not carried by this section type)", "0.50", " < 1.0"}));
    EXPECT_NEAR(ops[1].y1, 1.5, 1e-5);
    EXPECT_EQ(ops[5].color, VbRgb(128, 0, 0));
    EXPECT_TRUE(ops[5].font.bold);
    EXPECT_NEAR(ops[5].y1, 1.4, 1e-5);
}

// Buckling block: the left column advances only for present lines; the verdicts as their
// writer left them, the one over its limit red and " > " its limit.
TEST(ResultsText, BucklingBlockRowsAndVerdictTails) {
    Model m = Member();
    m.profile.ProfileType = kHEA;
    m.member.LtbCheckOn = 0;
    m.checks.BucklingZText = {"", "IR = NEd/Nb,z,Rd ", "1.2/1.0", "1.20", ""};
    WriteVerdict(m.checks.BucklingZText, m.checks.BucklingZColor, 1.2, 1.0, " (Ch 6.3.1)");
    m.checks.BucklingLtText = {"", "IR = LT = ", "1/2 = ", "0.50", ""};
    WriteVerdict(m.checks.BucklingLtText, m.checks.BucklingLtColor, 0.5, 1.0, " (Ch 6.3.2)");
    const auto ops = Printed(m);
    EXPECT_EQ(TextsOf(ops), (std::vector<std::string>{"SECTION CONTROL:", "BUCKLING CONTROL:", "IR = NEd/Nb,z,Rd ",
                                                      " = ", "1.2/1.0", " =", "IR = LT = ", "1/2 = ", "1.20",
                                                      " > 1.0 (Ch 6.3.1)", "0.50", " < 1.0 (Ch 6.3.2)"}));
    // Y0 = 0.3 + 1.1: heading at 1.6, rows from 2.7; the LT row's halves 0.1 apart.
    EXPECT_NEAR(ops[1].y1, 1.6, 1e-5);
    EXPECT_NEAR(ops[2].y1, 2.7, 1e-5);
    EXPECT_NEAR(ops[6].y1, 3.7, 1e-5);
    EXPECT_NEAR(ops[10].y1, 3.8, 1e-5);
}

// An angle's flexural line brings " = " with its utilisation: the values are not closed with
// a second one ("... = 150.0/353.3 = 0.42", not "... = 150.0/353.3 = = 0.42").
TEST(ResultsText, AFlexuralLineWithItsOwnEqualsSign) {
    Model m = Member();
    m.profile.ProfileType = kLEqual;
    m.member.LtbCheckOn = 0;
    m.checks.BucklingZText = {"", "IR = NEd/Nb,z,Rd ", "150.0/353.3", " = 0.42", ""};
    WriteVerdict(m.checks.BucklingZText, m.checks.BucklingZColor, 0.42, 1.0, " (Ch 6.3.1)");
    EXPECT_EQ(TextsOf(Printed(m)), (std::vector<std::string>{"SECTION CONTROL:", "BUCKLING CONTROL:",
                                                             "IR = NEd/Nb,z,Rd ", " = ", "150.0/353.3", " = 0.42",
                                                             " < 1.0 (Ch 6.3.1)"}));
}

// Under Eq 6.10a/b the heading row names the expression that governs and the factor on G, with
// the governing utilisation of each, right-aligned; under any other combination, or with end forces, nothing.
TEST(ResultsText, TheGoverningExpressionOfEq610ab) {
    struct Case {
        int16_t combination, inputMode, governing;
        std::string text;
    };
    const Case cases[] = {
        {3, 1, 1, "Governing: EN 1990 Eq 6.10a, G unfavourable (IR = 0.62; Eq 6.10b: IR = 0.55)"},
        {3, 1, 2, "Governing: EN 1990 Eq 6.10b, G unfavourable (IR = 0.55; Eq 6.10a: IR = 0.62)"},
        {1, 1, 0, ""},
        {3, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Model m = Member();
        m.profile.ProfileType = kHEA;
        m.comb.LoadCombination = c.combination;
        m.loads.LoadInputMode = c.inputMode;
        m.analysis.CombGoverning = c.governing;
        m.analysis.IRMaxEq610a = 0.6234;
        m.analysis.IRMaxEq610b = 0.5451f;
        EXPECT_EQ(velkonabas::GoverningExpressionText(m), c.text);
        RecordingCanvas pic(772, 149);
        velkonabas::ScaleResultsBox(pic);
        velkonabas::ShowResultsText(m, pic);
        const auto shown = velkona::testing::TextsNamed(pic, c.text);
        if (c.text.empty()) continue;
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_NEAR(shown[0].y1, 0.3, 1e-9);  // on the section heading's row
        EXPECT_NEAR(velkona::testing::RightEdge(pic, shown[0]), 99, 1e-6);
    }
}

// The governing line never runs into the section heading's row: the longest one (G
// favourable, Q2 leading, Q1 left out, the other factor's utilisation) beside the heading and
// three calculation points, in the main window's results box. Where it does not fit beside
// them it stands on a row of its own under the blocks, whole within the box.
TEST(ResultsText, TheGoverningLineKeepsClearOfTheHeadingRow) {
    for (const bool calcPoints : {false, true}) {
        SCOPED_TRACE(calcPoints);
        Model m = Member();
        m.profile.ProfileType = kHEA;
        m.comb.LoadCombination = 0;
        m.loads.LoadInputMode = 1;
        m.analysis.GFavourableTried = true;
        m.analysis.GFavourableGoverns = true;
        m.analysis.QLeading = 2;
        m.analysis.Q1LeftOut = true;
        m.analysis.IRMaxGFavourable = 0.43f;
        m.analysis.IRMaxGUnfavourable = 0.05f;
        m.member.CalcPointsOn = calcPoints ? 1 : 0;
        m.member.CalcPointsCount = 3;
        m.member.CalcPointX = {};
        m.member.CalcPointX[1] = 1.5f, m.member.CalcPointX[2] = 3, m.member.CalcPointX[3] = 4.5f;
        const std::string text = velkonabas::GoverningExpressionText(m);
        ASSERT_EQ(text.rfind("Governing: EN 1990 Eq 6.10, G favourable", 0), 0u) << text;
        RecordingCanvas pic(772, 149);
        velkonabas::ScaleResultsBox(pic);
        velkonabas::ShowResultsText(m, pic);
        const auto shown = velkona::testing::TextsNamed(pic, text);
        ASSERT_EQ(shown.size(), 1u);
        const CanvasOp& g = shown[0];
        EXPECT_GE(g.x1, 0);
        EXPECT_LE(velkona::testing::RightEdge(pic, g), 99 + 1e-6);
        // Nothing else printed on its row reaches into it.
        for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Print)) {
            if (op.text == text || std::abs(op.y1 - g.y1) > 0.5) continue;
            EXPECT_LE(velkona::testing::RightEdge(pic, op), g.x1) << op.text;
        }
    }
}

// A T section carries axial force only: with a lateral load and no axial force nothing is
// checked under Eq 6.10a/b, and no expression is named as governing ("IR = 0.00" of both
// would decide nothing).
TEST(ResultsText, NoGoverningExpressionWhenNothingWasChecked) {
    Model m = velkona::testing::ShippedProject();
    m.profile.ProfileType = kTee;
    velkona::testing::BasicLoadsOnly(m);
    m.comb.LoadCombination = 3;
    Uniform(m.loads, 1, 5, 1, 1);  // dropped: the T takes no lateral load
    m.loads.UniformLoadChecked[1] = true;
    velkona::testing::CalculateOrFail(m);
    EXPECT_EQ(m.checks.SectionIRMax, 0);
    EXPECT_EQ(velkonabas::GoverningExpressionText(m), "");
    for (const std::string& text : TextsOf(Printed(m))) EXPECT_EQ(text.find("Governing"), std::string::npos) << text;
}

// The buckling heading claims lateral-torsional buckling only when that check ran: the new
// project's member (100 kN and 10 kN/m) calculated as an IPE with the box ticked and not, and
// as an angle, which leaves the box ticked but takes no such check.
TEST(ResultsText, BucklingHeadingNamesLtbOnlyWhenItRan) {
    const struct {
        int16_t type, box;
        bool ran;
    } cases[] = {{kIPE, 1, true}, {kIPE, 0, false}, {kLEqual, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.box);
        Model m = velkona::testing::ShippedProject();
        m.profile.ProfileType = c.type;
        m.member.LtbCheckOn = c.box;
        velkona::testing::CalculateOrFail(m);
        ASSERT_FALSE(m.checks.BucklingZText[1].empty());
        EXPECT_EQ(m.member.LtbCheckOn, c.box);
        const auto texts = TextsOf(Printed(m));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), " (incl Lateral Torsional Buckling)"), c.ran ? 1 : 0);
    }
}

TEST(ResultsText, DeflectionBlock) {
    struct Case {
        int16_t type;
        bool z, y, buckling;
        std::vector<std::string> texts;
        double rowY;
    };
    // Section block alone ends at 1.4; an empty buckling block adds 1.3; the deflection heading
    // stands there and its row 1.1 lower.
    const Case cases[] = {
        {kHEA, true, true, false,
         {"SECTION CONTROL:", "DEFLECTION CONTROL:", " (L/250)", "z", "1/2 = ", "0.50", " < 1.0", "      ", "y",
          "3/4 = ", "0.75", " < 1.0"},
         1.4 + 1.3 + 1.1},
        {kHEA, false, true, false,
         {"SECTION CONTROL:", "DEFLECTION CONTROL:", " (L/250)", "y", "3/4 = ", "0.75", " < 1.0"}, 1.4 + 1.3 + 1.1},
        {kHSQ, false, false, true, {"SECTION CONTROL:"}, 0},
        // No member check: the deflection block follows the section block directly.
        {kBoxNonSym, true, false, true,
         {"SECTION CONTROL:", "DEFLECTION CONTROL:", " (L/250)", "z", "1/2 = ", "0.50", " < 1.0", "      "}, 1.4 + 1.1},
    };
    for (const Case& c : cases) {
        Model m = Member();
        m.profile.ProfileType = c.type;
        m.member.DeflectionCheckOn = true;
        m.comb.DeflectionLimit = 250;
        if (c.z) m.analysis.DeflZText = {"", "z", "1/2 = ", "0.50", " < 1.0"};
        if (c.y) m.analysis.DeflYText = {"", "y", "3/4 = ", "0.75", " < 1.0"};
        if (c.buckling) m.checks.BucklingYText = {"", "IR ", "1/2", "0.5", " < 1.0"};  // not shown without a member check
        const auto ops = Printed(m);
        EXPECT_EQ(TextsOf(ops), c.texts);
        if (c.rowY > 0) {
            EXPECT_NEAR(ops[3].y1, c.rowY, 1e-5);
            EXPECT_DOUBLE_EQ(ops[3].x1, 1);
        }
    }
}

}  // namespace
