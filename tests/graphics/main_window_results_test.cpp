// The main window's results text and diagrams of whole members, calculated as the program
// calculates them, checked on the recording canvas against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/results_members.h"
#include "graphics/canvas_recording.h"
#include "graphics/diagrams/grafik.h"
#include "graphics/recorded.h"
#include "graphics/text/results_text.h"
#include "model/vbformat.h"

using namespace velkona;
using velkona::testing::RightEdge;
using velkona::testing::TextNamed;
using velkona::testing::HasLine;

namespace {

// The four diagram boxes at the main window's sizes in pixels.
struct Boxes {
    RecordingCanvas loadZ{264, 286}, my{264, 208}, loadY{264, 286}, mz{264, 208};
    grafik::DiagramBoxes Refs() { return {loadZ, my, loadY, mz}; }
    std::vector<bool> Visible() const { return {loadZ.Visible(), my.Visible(), loadY.Visible(), mz.Visible()}; }
};

// A piece of the results text: what is printed and the top of its row.
struct Piece {
    std::string text;
    double y;
};

// The results text of a calculated member on a results box of the main window's size.
std::vector<CanvasOp> ResultsText(const Model& m) {
    RecordingCanvas pic(772, 149);
    velkonabas::ScaleResultsBox(pic);
    velkonabas::ShowResultsText(m, pic);
    return pic.Shown(CanvasOp::Kind::Print);
}

const CanvasOp* Find(const std::vector<CanvasOp>& ops, const std::string& text) {
    for (const CanvasOp& op : ops)
        if (op.text == text) return &op;
    ADD_FAILURE() << "no text \"" << text << "\"";
    return nullptr;
}

class MainWindowResults : public ::testing::Test {
protected:
    velkona::testing::ResultsMembers members;
};

}  // namespace

// The new project: HEA 300, S355, 5 m pinned, Eq 6.10 with gamma_G = 1.35.
// qEd = 1.35 * 10 = 13.5 kN/m: My,max = qL^2/8 = 42.19 kNm at mid-span, V = qL/2 = 33.75 kN.
// Deflection (characteristic 10 kN/m): 5 q L^4 / (384 E Iy) = 5*10*5000^4/(384*210000*1.826e8)
// = 2.122 mm, L/d = 5000/2.122 = 2356.
TEST_F(MainWindowResults, DefaultProjectLoadPictures) {
    auto m = members.DefaultProject();
    members.Calculate(*m);
    Boxes b;
    grafik::DrawLoadDiagrams(*m, b.Refs());
    EXPECT_EQ(b.Visible(), (std::vector<bool>{true, true, false, false}));

    // Moment band: the baseline 76 at the ends, the peak 12 below it at mid-span; the picture
    // sits one unit right.
    const auto lines = b.my.Shown(CanvasOp::Kind::Line);
    auto curvePoint = [&](double x) {
        for (const CanvasOp& op : lines)
            if (std::abs(op.x2 - x) < 1e-6 && op.color == kColorBlue && std::abs(op.x1 - op.x2) > 1) return op.y2;
        return -1.0;
    };
    EXPECT_NEAR(curvePoint(51), 64, 1e-3);
    EXPECT_NEAR(curvePoint(91), 76, 1e-3);
    // First segment: from the left end to x = 0.1 m, where M/Mmax = 4 xi (1 - xi) = 1 - 0.96^2.
    EXPECT_TRUE(HasLine(b.my, 11, 76, 12.6, 76 - 12 * (1 - 0.96 * 0.96), 1e-3));

    const CanvasOp mmax = TextNamed(b.my, "42.2");
    EXPECT_NEAR(RightEdge(b.my, mmax), 51, 1e-9);
    EXPECT_NEAR(mmax.y1, 64, 1e-3);
    const CanvasOp mmin = TextNamed(b.my, "0.0");
    EXPECT_DOUBLE_EQ(mmin.x1, 12);
    EXPECT_DOUBLE_EQ(mmin.y1, 81);
    const CanvasOp vmax = TextNamed(b.my, "33.8");
    EXPECT_DOUBLE_EQ(vmax.x1, 12);
    EXPECT_NEAR(vmax.y1, 58, 1e-3);
    const CanvasOp vmin = TextNamed(b.my, "-33.8");
    EXPECT_NEAR(RightEdge(b.my, vmin), 91, 1e-9);
    EXPECT_NEAR(vmin.y1, 29, 1e-3);
    const CanvasOp defl = TextNamed(b.my, "Deflection: 2.1 mm  = l/2356");
    EXPECT_DOUBLE_EQ(defl.x1, 21);
    EXPECT_DOUBLE_EQ(defl.y1, 8);

    // Load picture: the uniform block at 230 labelled below it, title 20 above the block's
    // step, the axial sketch's text 150 and its title 250 above the title level 350.
    const CanvasOp q = TextNamed(b.loadZ, "10.0(G)");
    EXPECT_DOUBLE_EQ(q.x1, 100);
    EXPECT_DOUBLE_EQ(q.y1, 225);
    const CanvasOp lateral = TextNamed(b.loadZ, "Lateral Load");
    EXPECT_DOUBLE_EQ(lateral.y1, 350);
    EXPECT_DOUBLE_EQ(lateral.x1, 20);
    EXPECT_EQ(lateral.color, kColorBlue);
    EXPECT_TRUE(lateral.font.underline);
    EXPECT_EQ(lateral.font.size, 9);
    const CanvasOp n = TextNamed(b.loadZ, "100.0 (G) ");
    EXPECT_DOUBLE_EQ(n.x1, 40);
    EXPECT_DOUBLE_EQ(n.y1, 500);
    const CanvasOp axial = TextNamed(b.loadZ, "Axial Load");
    EXPECT_DOUBLE_EQ(axial.x1, 20);
    EXPECT_DOUBLE_EQ(axial.y1, 600);
}

// The results text of the new project with the deflection check, in print order. Hand values
// (HEA 300: A = 11253 mm2, Wel,y = 1.2593e6 mm3, Av = 3728 mm2, iy = 127.4 mm, iz = 74.9 mm;
// S355, eps = 0.814, lambda1 = 76.4):
//  - My,Rd = Wel,y fy = 447.1 kNm (flange class 3); NRd = A fy = 3994.8 kN;
//    Vz,Rd = Av fy / sqrt(3) = 764.1 kN;
//  - lambda_y = 5000 / 127.4 / 76.4 = 0.514, curve b: chi_y = 0.878, Nb,y,Rd = 3507.8 kN;
//    lambda_z = 0.874, curve c: chi_z = 0.616, Nb,z,Rd = 2460.7 kN;
//  - deflection 2.1 mm against L/300 = 16.7 mm: 0.13;
//  - both factors on G are checked and the worse governs: with gamma_G,inf = 1.0 (100 kN,
//    31.3 kNm) the z buckling line is 100/2460.7 + 1.00*31.3/(0.85*447.1) = 0.12.
TEST_F(MainWindowResults, DefaultProjectResultsTextRowsInOrder) {
    auto m = members.DefaultProject();
    m->member.DeflectionCheckOn = true;
    members.Calculate(*m);
    const auto ops = ResultsText(*m);
    const std::vector<Piece> expected = {
        {"SECTION CONTROL:", 0.3},
        {"IR = My,Ed/My,Rd = ", 1.5}, {"42.2/447.1 = ", 1.5},
        {"IR = NEd/NRd+My,Ed/My,Rd = ", 2.5}, {"135.0/3994.8+42.2/447.1 = ", 2.5},
        {"IR = Vz,Ed/Vz,Rd = ", 3.5}, {"33.8/764.1 = ", 3.5},
        {"0.09", 1.4}, {" < 1.0 (0.50L; Ch 6.2.5)", 1.4},
        {"0.13", 2.4}, {" < 1.0 (0.50L; Ch 6.2.1/6.2.9)", 2.4},
        {"0.04", 3.4}, {" < 1.0 (0.00L; Ch 6.2.6)", 3.4},
        {"Governing: EN 1990 Eq 6.10, G unfavourable (IR = 0.17; G favourable, \u03b3G,inf = 1.00: IR = 0.12)", 0.3},
        {"BUCKLING CONTROL:", 4.6}, {" (incl Lateral Torsional Buckling)", 4.6},
        {"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ", 5.7}, {" = ", 5.7},
        {"135.0/3507.8+0.961*42.2/(0.852*447.1)", 5.7}, {" =", 5.7},
        {"IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ", 6.7}, {" = ", 6.7},
        {"135.0/2460.7+1.00*42.2/(0.85*447.1)", 6.7}, {" =", 6.7},
        {"IR = My,Ed/(xLT*My,Rd) = ", 7.7}, {"42.2/(0.85*447.1) = ", 7.7},
        {"0.14", 5.7}, {" < 1.0 (Ch 6.3.3)", 5.7},
        {"0.17", 6.8}, {" < 1.0 (Ch 6.3.3)", 6.8},
        {"0.11", 7.9}, {" < 1.0 (Ch 6.3.2)", 7.9},
        {"DEFLECTION CONTROL:", 8.9}, {" (L/300)", 8.9},
        {"IR = dz/dzMax = ", 10}, {"2.1/16.7 = ", 10}, {"0.13", 10}, {" < 1.0", 10}, {"      ", 10},
    };
    ASSERT_EQ(ops.size(), expected.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].text, expected[i].text) << "piece " << i;
        EXPECT_NEAR(ops[i].y1, expected[i].y, 1e-5) << ops[i].text;
    }
    // Verdicts bold and green; headings bold and underlined; formulas plain.
    for (const char* verdict : {"0.09", "0.14", "0.17", "0.11"}) {
        const CanvasOp* op = Find(ops, verdict);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->color, VbRgb(0, 128, 0));
        EXPECT_TRUE(op->font.bold);
    }
    EXPECT_TRUE(ops[0].font.bold && ops[0].font.underline);
    EXPECT_FALSE(ops[1].font.bold || ops[1].font.underline);
    // Each right column starts one unit after its block's widest left text, rounded.
    RecordingCanvas measure(772, 149);
    velkonabas::ScaleResultsBox(measure);
    auto rightColumn = [&](std::size_t firstLeft, std::size_t lastLeft) {
        double widest = 10;
        for (std::size_t i = firstLeft; i <= lastLeft; ++i) widest = std::max(widest, RightEdge(measure, ops[i]));
        return std::nearbyint(widest) + 1;
    };
    EXPECT_DOUBLE_EQ(ops[7].x1, rightColumn(1, 6));
    EXPECT_DOUBLE_EQ(ops[26].x1, rightColumn(16, 25));
}

// IPE 300, S235, 20 kN/m and 200 kN: My,Ed = 20 * 5^2 / 8 = 62.5 kNm against
// Wpl,y fy = 628.4e3 * 235 = 147.7 kNm (class 1): 0.42. About z: iz = 33.5 mm,
// lambda_z = 5000 / 33.5 / 93.9 = 1.589, curve b: chi_z = 0.311, Nb,z,Rd = 0.311 * 5381 * 235
// = 393.7 kN, so 200 / 393.7 = 0.51 alone and 1.09 with the bending term: red, over its limit.
TEST_F(MainWindowResults, IpeResultsTextShowsTheExceededMemberCheckInRed) {
    auto m = members.IpeBeamColumn();
    members.Calculate(*m);
    const auto ops = ResultsText(*m);
    ASSERT_NE(Find(ops, "62.5/147.7 = "), nullptr);
    const CanvasOp* section = Find(ops, "0.42");
    ASSERT_NE(section, nullptr);
    EXPECT_NEAR(section->y1, 1.4, 1e-5);
    ASSERT_NE(Find(ops, "62.5/(0.67*147.7) = "), nullptr);
    const CanvasOp* y = Find(ops, "0.79");
    const CanvasOp* z = Find(ops, "1.09");
    const CanvasOp* lt = Find(ops, "0.63");
    ASSERT_TRUE(y && z && lt);
    EXPECT_EQ(y->color, VbRgb(0, 128, 0));
    EXPECT_EQ(z->color, VbRgb(128, 0, 0));
    EXPECT_EQ(lt->color, VbRgb(0, 128, 0));
    EXPECT_EQ((z + 1)->text, " > 1.0 (Ch 6.3.3)");
    EXPECT_EQ((z + 1)->color, kColorBlack);
}

// The new project's end forces: N = 100 kN, My 100 / 0 kNm, Vz 50 / 0 kN.
TEST_F(MainWindowResults, DefaultProjectEndForces) {
    auto m = members.DefaultProject();
    members.UseEndForces(*m);
    members.Calculate(*m);
    Boxes b;
    grafik::DrawEndForceDiagrams(*m, b.Refs());
    EXPECT_EQ(b.Visible(), (std::vector<bool>{true, true, false, false}));

    const CanvasOp n = TextNamed(b.loadZ, "100.0");
    EXPECT_DOUBLE_EQ(n.x1, 81);
    EXPECT_DOUBLE_EQ(n.y1, 131);

    // Moment: 100 at end 1 is the peak, 10 above the baseline 55 (hogging up, sagging down).
    const auto lines = b.my.Shown(CanvasOp::Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines.front().x1, 16, 1e-9);
    EXPECT_NEAR(lines.front().y1, 45, 1e-4);
    EXPECT_TRUE(HasLine(b.my, 16 + 1.4 * 49, 55 - 10 * 0.02, 86, 55, 1e-4));
    const auto hundreds = velkona::testing::TextsNamed(b.my, "100.0");
    ASSERT_EQ(hundreds.size(), 1u);
    EXPECT_NEAR(RightEdge(b.my, hundreds[0]), 15, 1e-9);
    EXPECT_NEAR(hundreds[0].y1, 47, 1e-4);
    const auto zeros = velkona::testing::TextsNamed(b.my, "0.0");
    ASSERT_EQ(zeros.size(), 2u);  // the moment and the shear at end 2
    EXPECT_DOUBLE_EQ(zeros[0].x1, 87);
    EXPECT_DOUBLE_EQ(zeros[0].y1, 57);
    const CanvasOp v = TextNamed(b.my, "50.0");
    EXPECT_NEAR(RightEdge(b.my, v), 15, 1e-9);
    EXPECT_NEAR(v.y1, 30, 1e-4);
    EXPECT_EQ(TextNamed(b.my, "Bending moment (My, kNm)").color, kColorBlue);
}

// The IPE member's end forces: N 200, My 50 / -25, Vz 15 / 15.
TEST_F(MainWindowResults, IpeEndForces) {
    auto m = members.IpeBeamColumn();
    members.UseEndForces(*m);
    members.Calculate(*m);
    Boxes b;
    grafik::DrawEndForceDiagrams(*m, b.Refs());
    EXPECT_EQ(b.Visible(), (std::vector<bool>{true, true, false, false}));
    EXPECT_DOUBLE_EQ(TextNamed(b.loadZ, "200.0").x1, 81);
    const CanvasOp left = TextNamed(b.my, "50.0");
    EXPECT_NEAR(RightEdge(b.my, left), 15, 1e-9);
    EXPECT_NEAR(left.y1, 47, 1e-4);
    // -25 is half the peak: 5 below the baseline, the text 2 above that.
    const CanvasOp right = TextNamed(b.my, "-25.0");
    EXPECT_DOUBLE_EQ(right.x1, 87);
    EXPECT_NEAR(right.y1, 62, 1e-4);
    const auto shear = velkona::testing::TextsNamed(b.my, "15.0");
    ASSERT_EQ(shear.size(), 2u);
    EXPECT_NEAR(RightEdge(b.my, shear[0]), 15, 1e-9);
    EXPECT_DOUBLE_EQ(shear[1].x1, 87);
    EXPECT_NEAR(shear[0].y1, 30, 1e-4);
    EXPECT_NEAR(shear[1].y1, 30, 1e-4);
}

// The plane flags come from this calculation's loads, whatever an earlier one left; the boxes
// follow them.
TEST_F(MainWindowResults, PlaneFlagsFollowTheCurrentLoads) {
    auto m = members.DefaultProject();
    m->loads.HasLoadY = 1;  // as a previous calculation with loads in y left it
    members.Calculate(*m);
    EXPECT_EQ(m->loads.HasLoadY, 0);
    EXPECT_EQ(m->loads.HasLoadZ, 1);

    m->loads.UniformLoadDir[1] = 0;  // the 10 kN/m now acts in y
    members.Calculate(*m);
    EXPECT_EQ(m->loads.HasLoadY, 1);
    EXPECT_EQ(m->loads.HasLoadZ, 0);
    Boxes b;
    grafik::DrawLoadDiagrams(*m, b.Refs());
    EXPECT_EQ(b.Visible(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(TextNamed(b.loadY, "10.0(G)").y1, 225);
    EXPECT_NEAR(RightEdge(b.mz, TextNamed(b.mz, "42.2")), 51, 1e-9);
}

// A section type that drops the y-plane loads (the HSQ beams, the flat bar; the T drops every
// lateral load and the self-weight) shows no y boxes: the boxes and the plane flags follow the
// loads in force, and the red line says what was dropped. The user's loads stay as entered.
TEST_F(MainWindowResults, DroppedYLoadsShowNoYBoxes) {
    struct Case {
        int16_t code;
        std::vector<bool> visible;  // load z, My, load y, Mz
        bool dropped;
    } cases[] = {
        {kHEA, {true, true, true, true}, false},
        {kHSQ, {true, true, false, false}, true},
        {kFlatBar, {true, true, false, false}, true},
        {kTee, {true, false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto m = members.DefaultProject();
        m->profile.ProfileType = c.code;
        Loads& l = m->loads;
        l.UniformLoad[2] = 5, l.UniformLoadCase[2] = 0, l.UniformLoadDir[2] = 0;  // 5 kN/m in y
        l.UniformLoadChecked[2] = true;
        CControl::Calculate(*m);
        Boxes b;
        grafik::DrawLoadDiagrams(*m, b.Refs());
        EXPECT_EQ(b.Visible(), c.visible);
        EXPECT_EQ(m->loads.HasLoadY, c.visible[2] ? 1 : 0);
        EXPECT_EQ(!m->analysis.IgnoredLoadText[1].empty(), c.dropped);
        EXPECT_FLOAT_EQ(m->loads.UniformLoad[2], 5);
    }
}

// A member line without values ("No Buckling", the exemption of 6.3.1.2(4)) is printed as it
// stands: the " = " and " =" that frame the values of the flexural lines would read "= =".
TEST_F(MainWindowResults, AMemberLineWithoutValuesIsNotFramed) {
    // A column in pure compression: with bending both interaction lines would stand.
    auto m = members.DefaultProject();
    m->member.BucklingFactorY = m->member.BucklingFactorZ = 0.001f;
    m->loads = Loads{};
    m->loads.LoadInputMode = 1;
    m->loads.AxialLoad[1] = 100;
    members.Calculate(*m);
    ASSERT_EQ(m->checks.BucklingYText[1], "No Buckling");
    const auto ops = ResultsText(*m);
    const auto at = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& op) { return op.text == "No Buckling"; });
    ASSERT_NE(at, ops.end());
    ASSERT_NE(at + 1, ops.end());
    EXPECT_NE((at + 1)->text, " = ");
    EXPECT_NE((at + 1)->text, " =");
}

// An interaction line shows its values with the decimals that give its result. IPE 300, S355,
// 6 m pinned, Annex B, end forces N 50 kN, My 100 / 0 kNm (A 5381 mm2, Iz 603.8E4 mm4, It
// 20.12E4 mm4, Iw 126E9 mm6, Wpl,y 628.4E3 mm3, gammaM1 1), by hand:
//  Ncr,z = pi^2 E Iz / L^2 = 347.6 kN, lambda_z = sqrt(1910.3/347.6) = 2.344, curve b:
//  chi_z = 0.1572, Nb,z,Rd = 300.4 kN;
//  Mcr = C1 pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz)) = 1.77 x 347.6 x 0.2600 = 160.0
//  kNm, lambda_LT = sqrt(223.1/160.0) = 1.181, rolled curve b: chi_LT = 0.5904, kc = 0.752,
//  f = 0.912, chi_LT,mod = 0.6474;
//  CmLT = 0.6 (psi = 0), kzy = 1 - 0.1/(CmLT - 0.25) x 50/300.4 = 0.9524;
//  IR = 50/300.4 + 0.9524 x 100/(0.6474 x 223.1) = 0.1665 + 0.6594 = 0.826.
// With one decimal "50.0/299.8+0.95*100.0/(0.65*223.1)" gives 0.1668 + 0.6551 = 0.82 beside
// the 0.83 shown; with the factors' third decimal, 50.0/299.8 + 0.952 x 100.0/(0.647 x 223.1)
// = 0.1668 + 0.6595 = 0.8263 gives it.
TEST_F(MainWindowResults, AnInteractionLineShowsTheDecimalsOfItsResult) {
    auto m = members.IpeBeamColumn();
    members.UseEndForces(*m);
    for (int16_t i = 0; i < int16_t(m->material.MaterialName.size()); ++i)
        if (m->material.MaterialName[i] == "S355") m->material.SteelGrade = i;
    m->member.MemberLength = 6;
    m->loads.EndForceN = 50;
    m->loads.EndMy = {0, 100, 0};
    m->loads.EndVz = {0, 100.0f / 6, 100.0f / 6};
    members.Calculate(*m);
    const DesignValues& d = m->design;
    EXPECT_NEAR(d.NbzRd, 300.4, 300.4 * 0.005);  // the table's section values against the hand's
    EXPECT_NEAR(d.Kzy, 0.9524, 0.0005);
    EXPECT_NEAR(d.ChiLTmod, 0.6474, 0.0005);
    EXPECT_NEAR(m->checks.BucklingZIR, 0.826, 0.002);
    EXPECT_EQ(m->checks.BucklingZText[2], "50.0/299.8+0.952*100.0/(0.647*223.1)");
    EXPECT_EQ(m->checks.BucklingZText[3], "0.83");
    // The results box shows the values and the result beside them.
    const auto ops = ResultsText(*m);
    EXPECT_NE(Find(ops, "50.0/299.8+0.952*100.0/(0.647*223.1)"), nullptr);
    EXPECT_NE(Find(ops, "0.83"), nullptr);
}

// A typed flexural buckling length factor that differs from what the support case gives is
// named, right-aligned on the buckling heading's row, whichever way the forces are given; a
// factor the support case set, one typed as the case gives it and the "no buckling" choice
// name nothing.
TEST_F(MainWindowResults, ATypedBucklingFactorThatDiffersFromTheSupportIsNamed) {
    struct Case {
        int16_t support, optionY;
        float ky;
        int16_t optionZ;
        float kz;
        bool endForces;
        const char* text;
    } cases[] = {
        {0, 2, 1.0f, 2, 1.0f, false, ""},
        {0, 6, 1.0f, 2, 1.0f, false, ""},
        {2, 5, 0.001f, 4, 0.5f, false, ""},
        {4, 6, 1.0f, 1, 2.0f, false, "ky = 1.00 typed; the support (Cantilever) gives 2.00"},
        {4, 6, 1.0f, 6, 1.0f, false, "ky = 1.00, kz = 1.00 typed; the support (Cantilever) gives 2.00"},
        {1, 3, 0.7f, 6, 0.85f, false, "kz = 0.85 typed; the support (Fixed - pinned) gives 0.70"},
        {4, 6, 1.0f, 6, 1.0f, true, "ky = 1.00, kz = 1.00 typed; the support (Cantilever) gives 2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = members.DefaultProject();
        MemberSettings& s = m->member;
        s.SupportCase = c.support;
        s.BucklingOptionY = c.optionY;
        s.BucklingFactorY = c.ky;
        s.BucklingOptionZ = c.optionZ;
        s.BucklingFactorZ = c.kz;
        if (c.endForces) members.UseEndForces(*m);
        members.Calculate(*m);
        EXPECT_EQ(velkonabas::TypedBucklingFactorText(*m), c.text);
        RecordingCanvas pic(772, 149);
        velkonabas::ScaleResultsBox(pic);
        velkonabas::ShowResultsText(*m, pic);
        if (*c.text == 0) continue;
        const CanvasOp heading = TextNamed(pic, "BUCKLING CONTROL:");
        const CanvasOp note = TextNamed(pic, c.text);
        EXPECT_DOUBLE_EQ(note.y1, heading.y1);
        EXPECT_NEAR(RightEdge(pic, note), 99, 1e-9);
        EXPECT_GT(note.x1, RightEdge(pic, heading) + 1);
    }
}

// An angle on one bolt buckles over the system length (EN 1993-1-1 BB.1.2(2): Lcr = L). A
// length factor below 1 is kept as given, and a line under the buckling lines says that the
// rule takes 1; a factor of 1 or more, two bolts or "no buckling" about an axis say nothing.
TEST_F(MainWindowResults, AOneBoltAngleWithALengthFactorBelowOneIsNamed) {
    struct Case {
        int16_t code, bolts;
        float ky, kz;
        const char* text;
    } cases[] = {
        {kLEqual, 1, 1.0f, 0.7f, "kz = 0.70 kept; EN 1993-1-1 BB.1.2(2) takes Lcr = L for one bolt"},
        {kLEqual, 1, 0.7f, 0.7f, "ky = 0.70, kz = 0.70 kept; EN 1993-1-1 BB.1.2(2) takes Lcr = L for one bolt"},
        {kLUnequal, 1, 0.5f, 1.0f, "ky = 0.50 kept; EN 1993-1-1 BB.1.2(2) takes Lcr = L for one leg"},
        {kLEqual, 1, 1.0f, 1.0f, ""},
        {kLEqual, 1, 1.0f, 2.0f, ""},
        {kLEqual, 2, 0.7f, 0.7f, ""},
        {kLEqual, 1, 0.001f, 1.0f, ""},  // no buckling about y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.text);
        auto m = members.DefaultProject();
        m->profile.ProfileType = c.code;
        m->profile.AngleBolts = c.bolts;
        MemberSettings& s = m->member;
        s.BucklingOptionY = c.ky == 0.001f ? 5 : 6;
        s.BucklingFactorY = c.ky;
        s.BucklingOptionZ = 6;
        s.BucklingFactorZ = c.kz;
        members.Calculate(*m);
        ASSERT_FALSE(m->checks.BucklingZText[1].empty());  // the 100 kN strut is checked
        EXPECT_EQ(velkonabas::OneBoltLengthText(*m), c.text);
        const std::vector<CanvasOp> shown = ResultsText(*m);
        if (*c.text == 0) {
            for (const CanvasOp& op : shown) EXPECT_EQ(op.text.find("BB.1.2"), std::string::npos) << op.text;
            continue;
        }
        // Under the last buckling line, from the left margin.
        const CanvasOp* note = Find(shown, c.text);
        const CanvasOp* last = Find(shown, m->checks.BucklingLtText[1]);
        ASSERT_TRUE(note && last);
        EXPECT_GT(note->y1, last->y1);
        EXPECT_DOUBLE_EQ(note->x1, 1);
    }
}

// The reasons beside the buckling heading, a typed factor and Cm raised to 0.9 for a sway mode
// (Method 2; the cantilever's ky = 2), share its row where they fit; where they do not (the
// lateral-torsional heading is long), the sway reason stands under the lines. Every text lies
// inside the box, none over another.
TEST_F(MainWindowResults, TheBucklingReasonsStandApartInsideTheBox) {
    const std::string sway = "Cmy = 0.90 (sway buckling mode, ky > 1)";
    struct Case {
        int16_t ltb;
        float kz;
        const char* typed;
    } cases[] = {
        {0, 2.0f, ""},
        {0, 1.0f, "kz = 1.00 typed; the support (Cantilever) gives 2.00"},
        {1, 1.0f, "kz = 1.00 typed; the support (Cantilever) gives 2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto m = members.DefaultProject();
        MemberSettings& s = m->member;
        s.SupportCase = 4;
        s.BucklingOptionY = 1, s.BucklingFactorY = 2.0f;
        s.BucklingOptionZ = c.kz == 2.0f ? 1 : 6, s.BucklingFactorZ = c.kz;
        s.LtbCheckOn = c.ltb;
        m->comb.InteractionMethod = 2;
        members.Calculate(*m);
        ASSERT_EQ(m->design.LtbCheckOnUsed, c.ltb);
        RecordingCanvas pic(772, 149);
        velkonabas::ScaleResultsBox(pic);
        velkonabas::ShowResultsText(*m, pic);
        const auto ops = pic.Shown(CanvasOp::Kind::Print);
        std::string all;
        for (const CanvasOp& op : ops) all += op.text + "|";
        EXPECT_NE(all.find(sway), std::string::npos) << all;
        EXPECT_NE(all.find(c.typed), std::string::npos) << all;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            EXPECT_GE(ops[i].x1, 0.99) << ops[i].text;
            EXPECT_LE(RightEdge(pic, ops[i]), 99 + 1e-9) << ops[i].text;
            EXPECT_LE(ops[i].y1, 11) << ops[i].text;
            for (std::size_t j = i + 1; j < ops.size(); ++j)
                if (std::fabs(ops[i].y1 - ops[j].y1) < 0.5)
                    EXPECT_TRUE(RightEdge(pic, ops[i]) <= ops[j].x1 || RightEdge(pic, ops[j]) <= ops[i].x1)
                        << ops[i].text << " over " << ops[j].text;
        }
    }
}

// HEB 300 cantilever (fixed at x = 0), L = 3 m, 5 kN/m down and a point force up at the tip,
// both permanent, with the self-weight, under the new project's Eq 6.10 (gamma_G = 1.35 on
// every permanent load). Self-weight: A = 14908 mm2 x 7850 kg/m3 = 117.0 kg/m, 1.170 kN/m at
// 10 N/kg, so w = 6.170 kN/m. With s = L - x from the tip:
//   M(s) = 1.35 (P s - w s^2 / 2), V(x = 0) = -1.35 (w L - P), V(tip) = 1.35 P.
// P = 10 kN: M peaks at s = P/w = 1.621 (x/L = 0.4598) with 1.35 P^2/(2w) = 10.94; the root
// carries 1.35 (30 - 27.77) = 3.02, which is no extreme; the least moment is the tip's 0.
// P = 5 kN: the root carries 1.35 (15 - 27.77) = -17.23, the largest hogging moment; the peak
// 1.35 x 25 / (2 x 6.170) = 2.735 at s = 0.810 (x/L = 0.7299).
// Each value stands at its place on the curve (x = 1 + 10 + 80 x/L): starting 1 right of it in
// the left half, ending at it beyond; a place found among the 51 points is within 0.8.
TEST_F(MainWindowResults, ACantileverLabelsEachValueWhereTheCurveTakesIt) {
    struct Label {
        const char* text;
        double xi;
        bool endsAtPlace;
        double y;
    };
    struct Case {
        float P;
        std::vector<Label> labels;
        const char* absent;  // a value at no labelled place
    };
    const Case cases[] = {
        {10,
         {{"10.9", 0.4598, true, 64}, {"0.0", 1, true, 81}, {"-11.5", 0, false, 41 - 12 * 11.49 / 13.5},
          {"13.5", 1, true, 58}},
         "3.0"},
        {5,
         {{"-17.2", 0, false, 93}, {"2.7", 0.7299, true, 76 - 12 * 2.735 / 17.234}, {"-18.2", 0, false, 29},
          {"6.8", 1, true, 41 + 5 + 12 * 6.75 / 18.24}},
         "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.P);
        auto m = members.DefaultProject();
        velkona::testing::RemoveLoads(m->loads);
        m->profile.ProfileType = kHEB;
        m->profile.RowHEB = 10;  // HEB 300
        m->member.SupportCase = 4;
        m->member.MemberLength = 3;
        Loads& l = m->loads;
        l.SelfWeightOn = 1;
        l.UniformLoad[1] = 5, l.UniformLoadCase[1] = 0, l.UniformLoadDir[1] = 1;
        l.PointLoad[1] = -c.P, l.PointLoadX[1] = 3, l.PointLoadDir[1] = 1, l.PointLoadCase[1] = 0;
        members.Calculate(*m);
        Boxes b;
        grafik::DrawLoadDiagrams(*m, b.Refs());
        for (const Label& want : c.labels) {
            SCOPED_TRACE(want.text);
            const CanvasOp t = TextNamed(b.my, want.text);
            const double place = 1 + 10 + 80 * want.xi;
            if (want.endsAtPlace)
                EXPECT_NEAR(RightEdge(b.my, t), place, 0.8);
            else
                EXPECT_NEAR(t.x1, place + 1, 0.8);
            EXPECT_NEAR(t.y1, want.y, 0.05);
        }
        EXPECT_TRUE(velkona::testing::TextsNamed(b.my, c.absent).empty());

        // The tip force acts upwards: its arrow stands on the level 330 (above the uniform
        // block's row) at the tip, x = 900, with its head at the top, 50 up.
        const std::string force = vb::Format(-c.P, "#0.0") + "(G)";
        EXPECT_NEAR(TextNamed(b.loadZ, force).y1, 330, 1e-9);
        EXPECT_TRUE(HasLine(b.loadZ, 900, 330, 900, 378));
        EXPECT_TRUE(HasLine(b.loadZ, 900 - 12, 368, 900 + 12, 368));
        EXPECT_FALSE(HasLine(b.loadZ, 900 - 12, 342, 900 + 12, 342));
    }
}

// The load pictures show every load the user typed that the section carries, whichever
// combination governs: a load the governing combination takes at 0 acts in another one (or in
// the deflection line), and one not drawn looks lost. The new project (HEA 300, 5 m, G 10 kN/m
// in z) with
//  - Q1 a force of 20 kN upwards at mid-span under Eq 6.10: it relieves, so the combination
//    without it governs (1.35 x 10 x 5^2 / 8 = 42.2 kNm against 42.2 - 1.5 x 20 x 5 / 4 = 4.7);
//  - Q1 10 kN/m and Q2 a force of 5 kN with psi0 = 0 under Eq 6.10: Q1 leading governs
//    (28.5 x 5^2 / 8 = 89.1 kNm against 13.5 x 5^2 / 8 + 1.5 x 5 x 5 / 4 + 1.05 x 10 x 5^2 / 8
//    = 84.4 kNm with Q2 leading, psi0 of Q1 0.7), and takes Q2 at 0;
//  - Q2 the same force at the user's factor 0: it acts in no design combination, but is typed
//    and the deflection line takes it.
TEST_F(MainWindowResults, TheLoadPictureShowsLoadsTheGoverningCombinationTakesAtZero) {
    struct Case {
        const char* what;
        int16_t method;
        float q1Uniform, force;
        int16_t forceCase;
        const char* label;
    };
    const Case cases[] = {
        {"relieving Q1 under Eq 6.10", 0, 0, -20, 1, "-20.0(Q1)"},
        {"Q2 with psi0 = 0 not leading", 0, 10, 5, 2, "5.0(Q2)"},
        {"Q2 at the user's factor 0", 4, 10, 5, 2, "5.0(Q2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = members.DefaultProject();
        m->comb.LoadCombination = c.method;
        m->comb.PsiQ1 = 0.7f, m->comb.PsiQ2 = 0;
        m->comb.UlsFactorG = 1.35f, m->comb.UlsFactorQ1 = 1.5f, m->comb.UlsFactorQ2 = 0;
        m->comb.SlsFactorG = m->comb.SlsFactorQ1 = m->comb.SlsFactorQ2 = 1;
        Loads& l = m->loads;
        l.UniformLoad[2] = c.q1Uniform, l.UniformLoadCase[2] = 1, l.UniformLoadDir[2] = 1;
        l.PointLoad[1] = c.force, l.PointLoadX[1] = 2.5f, l.PointLoadCase[1] = c.forceCase;
        l.PointLoadDir[1] = 1, l.PointLoadIsMoment[1] = 0;
        members.Calculate(*m);
        Boxes b;
        grafik::DrawLoadDiagrams(*m, b.Refs());
        TextNamed(b.loadZ, c.label);
        TextNamed(b.loadZ, c.q1Uniform != 0 ? "10.0(G)  10.0(Q1)" : "10.0(G)");
    }
}
