// The section figure of the profile dialogs: the stock picture, the outline to scale with its
// axes and dimensions, and the boxes left blank.
#include <gtest/gtest.h>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "graphics/canvas_recording.h"
#include "graphics/figures/section_figure.h"
#include "graphics/recorded.h"

namespace velkona {
namespace {

using testing::HasLine;
using testing::TextNamed;

class SectionFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = program.NewProject();  // HEA300
        ASSERT_EQ(m->profile.ProfileType, 1);
        ASSERT_FALSE(CControl::Calculate(*m).failed);
    }
    // Where a section of extent B x H lies in the figure drawn to scale: the square's side
    // S = 1.8 max(B, H), the section's upper left corner (ox, oy), the mark a = 0.1 max(B, H).
    struct Frame {
        double ox, oy, a;
    };
    // Calculates the member as profile type `code`, checks the figure record's extent and
    // draws the figure to scale.
    Frame DrawToScale(int16_t code, double B, double H) {
        m->state.FigureScaleMode = 0;
        m->profile.ProfileType = code;
        EXPECT_FALSE(CControl::Calculate(*m).failed);
        EXPECT_DOUBLE_EQ(m->figure.FigB, B);
        EXPECT_DOUBLE_EQ(m->figure.FigH, H);
        grafik::DrawSectionFigure(*m, code, pic);
        const double e = std::max(B, H), S = 1.8 * e;
        return {(S - B) / 2, (S - H) / 2, 0.1 * e};
    }
    testing::Program program;
    std::unique_ptr<Model> m;
    RecordingCanvas pic{227, 228};
};

// HEA300: h = 290, b = 300, centroid at mid-height and mid-width. The width governs:
// S = 1.8 * 300 = 540, origin ((540 - 300)/2, (540 - 290)/2) = (120, 125), mark a = 30.
//   z axis: centroid (120 + 150, 125 + 145) = (270, 270) down to 125 + 1.1 * 290 = 444;
//           "Z" left of the arrowhead, a = 30 from the axis, centred on the tip:
//           (270 - 30 - width of "Z", 444 - height of "Z" / 2).
//   y axis: tip at 120 - 0.1 * 290 = 91.
//   width line: y = 125 - 0.15 * 290 = 81.5, from 120 to 420.
//   height line: x = 120 + 1.1 * 300 + 30/2 = 465, from 125 to 415.
TEST_F(SectionFigureTest, Hea300ToScaleHasItsAxesAndDimensionsWhereTheHandCalculationPutsThem) {
    m->state.FigureScaleMode = 0;
    grafik::DrawSectionFigure(*m, 1, pic);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 540);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), 540);
    EXPECT_EQ(pic.BorderStyle(), 1);
    EXPECT_TRUE(HasLine(pic, 270, 270, 270, 444));
    EXPECT_TRUE(HasLine(pic, 270, 444, 285, 429));  // arrowhead, a/2 = 15
    const CanvasOp z = TextNamed(pic, "Z");
    pic.SetFont(z.font);
    EXPECT_NEAR(z.x1, 240 - pic.TextWidth("Z"), 1e-9);
    EXPECT_NEAR(z.y1, 444 - pic.TextHeight("Z") / 2, 1e-9);
    EXPECT_TRUE(HasLine(pic, 270, 270, 91, 270));
    EXPECT_TRUE(HasLine(pic, 120, 81.5, 420, 81.5));
    EXPECT_TRUE(HasLine(pic, 465, 125, 465, 415));
    EXPECT_EQ(pic.Font().size, 11);

    // The outline is turned upright: the flanges' outer faces at the section's top (y 125)
    // and bottom (y 415), each 300 wide; nothing of it lies outside the section.
    double top = 0, bottom = 0;
    int outline = 0;
    for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line)) {
        const bool across = op.x1 >= 120 && op.x1 <= 420 && op.x2 >= 120 && op.x2 <= 420;
        if (across && op.y1 == op.y2 && op.y1 == 125) top += std::abs(op.x2 - op.x1);
        if (across && op.y1 == op.y2 && op.y1 == 415) bottom += std::abs(op.x2 - op.x1);
        const bool inside = op.x1 >= 120 && op.x1 <= 420 && op.y1 >= 125 && op.y1 <= 415 && op.x2 >= 120 &&
                            op.x2 <= 420 && op.y2 >= 125 && op.y2 <= 415;
        if (inside && op.y1 != 270) ++outline;
    }
    EXPECT_NEAR(top, 300, 1e-3);
    EXPECT_NEAR(bottom, 300, 1e-3);
    EXPECT_GE(outline, 20);
}

// The dimensions of a figure to scale name the dialog's own boxes and measure what they
// hold: the plates' width is the plate b1 (placed across the plate) and their height the
// stiffener alone (below the plate, tf1 thick); the HSQ beams' height runs from the top to
// the bottom flange (the box holds h - tf2), their top flange b1 stands above them.
// With B, H the section's extent: S = 1.8 max(B, H), origin ((S - B)/2, (S - H)/2), mark
// a = 0.1 max(B, H); the width line at y = oy - 0.15 H, the height line at x = ox + 1.1 B + a/2.
TEST_F(SectionFigureTest, ToScaleDimensionsMeasureWhatTheDialogsBoxesHold) {
    struct Case {
        int16_t code;
        const char* width;
        double B, H;            // extent of the section
        double x0, x1;          // the width dimension, from the left edge
        double y0, y1;          // the height dimension, from the top edge
        const char* stray;      // a label that must not appear
    };
    m->dims.PlateTB2 = 400;  // the T's flange wider than its plate: the plate centred on it
    const Case cases[] = {
        // plate 600 x 10 + flat bar 200 x 10: H = 210
        {51, "b1", 600, 210, 0, 600, 10, 210, "b"},
        // plate 600 x 10 + L 300x100x11.5x16 (row 5): H = 310
        {52, "b1", 600, 310, 0, 600, 10, 310, "b"},
        // plate 600 x 10 + welded angle h 300: H = 310
        {53, "b1", 600, 310, 0, 600, 10, 310, "b"},
        // plate 600 x 10 + HP 80x7 (row 5): H = 90
        {54, "b1", 600, 90, 0, 600, 10, 90, "b"},
        // plate 300 x 20 over the T's flange 400: plate from (400 - 300)/2 = 50 to 350; T h 580
        {56, "b1", 400, 600, 50, 350, 20, 600, "b2"},
        // HSQ, h 300 overall with tf2 15: the box's h = 285 (its widths: the next test)
        {24, "b1", 540, 300, 120, 420, 0, 285, "b"},
        // HSQ with unequal outstands, tf2 15: h over the webs 285
        {25, "b1", 430, 300, 21, 321, 0, 285, "b"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        const auto [ox, oy, a] = DrawToScale(k.code, k.B, k.H);
        EXPECT_EQ(testing::TextsNamed(pic, k.width).size(), 1u);
        EXPECT_TRUE(testing::TextsNamed(pic, k.stray).empty());
        EXPECT_EQ(testing::TextsNamed(pic, "h").size(), 1u);
        const double yw = oy - 0.15 * k.H, xh = ox + 1.1 * k.B + a / 2;
        EXPECT_TRUE(HasLine(pic, ox + k.x0, yw, ox + k.x1, yw)) << "width line";
        EXPECT_TRUE(HasLine(pic, xh, oy + k.y0, xh, oy + k.y1)) << "height line";
        // the labels stand by their lines: "h" at the middle of its line, the width over its
        const CanvasOp h = TextNamed(pic, "h");
        EXPECT_NEAR(h.y1 + pic.TextHeight("B") / 2, oy + (k.y0 + k.y1) / 2, 1e-6);
        const CanvasOp w = TextNamed(pic, k.width);
        EXPECT_NEAR(w.x1 + pic.TextWidth("b") / 2, ox + (k.x0 + k.x1) / 2, 1e-6);
    }
}

// A section whose flanges have widths of their own names each where it is, as the dialog's
// picture does: b1 over the top flange, b2 under the bottom flange, each line from end to end
// of its flange. The b2 line runs below the z axis's tip and its "Z", its label right of the
// line's end. Flange extents from the left edge of the wider flange (new-project sections;
// the unequal box narrowed at the top to 400 over 600 sits 100 in).
TEST_F(SectionFigureTest, EachFlangeWidthStandsAtItsFlange) {
    struct Case {
        int16_t code;
        double B, H;
        double top0, top1, bottom0, bottom1;
    };
    m->dims.Box2B1 = 400;
    const Case cases[] = {
        {22, 400, 600, 100, 300, 0, 400},  // b1 200 centred over b2 400
        {24, 540, 300, 120, 420, 0, 540},  // b1 300 centred over b2 540
        {25, 430, 300, 21, 321, 0, 430},   // c + tw = 21
        {27, 600, 600, 100, 500, 0, 600},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        const auto [ox, oy, a] = DrawToScale(k.code, k.B, k.H);
        EXPECT_TRUE(testing::TextsNamed(pic, "b").empty());
        const double yTop = oy - 0.15 * k.H;
        EXPECT_TRUE(HasLine(pic, ox + k.top0, yTop, ox + k.top1, yTop)) << "b1 line";
        const CanvasOp b1 = TextNamed(pic, "b1");
        EXPECT_NEAR(b1.x1 + pic.TextWidth("b") / 2, ox + (k.top0 + k.top1) / 2, 1e-6);
        EXPECT_LT(b1.y1, yTop);

        const CanvasOp z = TextNamed(pic, "Z");
        const double zBottom = z.y1 + pic.TextHeight("Z");
        double yBottom = -1;
        for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line))
            if (op.y1 == op.y2 && std::abs(op.x1 - (ox + k.bottom0)) < 1e-6 && std::abs(op.x2 - (ox + k.bottom1)) < 1e-6 &&
                op.y1 > oy + k.H)
                yBottom = op.y1;
        ASSERT_GT(yBottom, 0) << "no b2 line under the section";
        EXPECT_GT(yBottom, zBottom);
        const CanvasOp b2 = TextNamed(pic, "b2");
        EXPECT_GT(b2.x1, ox + k.bottom1);
        EXPECT_NEAR(b2.y1 + pic.TextHeight("B") / 2, yBottom, 1e-6);
    }
}

// A profile dialog lays its caption over the figure's lower left corner (from 6, 210 pixels,
// about 115 x 16): a figure to scale keeps out of it with every line and label, for every
// family drawn to scale with its new-project section.
TEST_F(SectionFigureTest, ToScaleFiguresLeaveTheCaptionBandClear) {
    const double bandRight = 130, bandTop = 205;  // pixels of the 227 x 228 box
    m->state.FigureScaleMode = 0;
    for (int16_t code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 31, 51, 52, 53, 54, 56,
                         101, 102, 103}) {
        SCOPED_TRACE(code);
        m->profile.ProfileType = code;
        ASSERT_FALSE(CControl::Calculate(*m).failed);
        grafik::DrawSectionFigure(*m, code, pic);
        const double px = 227 / pic.ScaleWidth(), py = 228 / pic.ScaleHeight();
        auto inBand = [&](double x, double y) { return x * px < bandRight && y * py > bandTop; };
        for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Line))
            EXPECT_FALSE(inBand(op.x1, op.y1) || inBand(op.x2, op.y2)) << op.x1 << "," << op.y1 << " - " << op.x2 << "," << op.y2;
        for (const CanvasOp& op : pic.Shown(CanvasOp::Kind::Print)) {
            pic.SetFont(op.font);
            EXPECT_FALSE(inBand(op.x1, op.y1 + pic.TextHeight(op.text))) << "\"" << op.text << "\"";
        }
    }
}

TEST_F(SectionFigureTest, StockModeShowsTheFamilysPictureWithoutBorder) {
    m->state.FigureScaleMode = 1;
    const std::pair<int16_t, const char*> cases[] = {{1, "pic01"}, {4, "pic04"}, {16, "pic16"}, {102, "picj"}};
    for (const auto& [code, picture] : cases) {
        grafik::DrawSectionFigure(*m, code, pic);
        EXPECT_EQ(pic.Picture(), picture) << code;
        EXPECT_EQ(pic.BorderStyle(), 0) << code;
        EXPECT_TRUE(pic.Shown(CanvasOp::Kind::Line).empty()) << code;
    }
    m->profile.BritishChannelSeries = 2;
    EXPECT_EQ(grafik::StockFigure(*m, 103), "picch");
    m->profile.BritishChannelSeries = 3;  // outside the list: no picture
    EXPECT_EQ(grafik::StockFigure(*m, 103), "");
}

TEST_F(SectionFigureTest, BoxStaysBlankWithoutAPositiveExtentOrForAnotherType) {
    m->state.FigureScaleMode = 0;
    for (auto [h, b] : {std::pair{0.f, 300.f}, {290.f, 0.f}, {-5.f, 300.f}}) {
        m->figure.FigH = h;
        m->figure.FigB = b;
        grafik::DrawSectionFigure(*m, 1, pic);
        EXPECT_EQ(pic.Picture(), "pic_blank");
        EXPECT_TRUE(pic.Shown(CanvasOp::Kind::Line).empty()) << h << " x " << b;
    }
    ASSERT_FALSE(CControl::Calculate(*m).failed);
    grafik::DrawSectionFigure(*m, 4, pic);  // the record holds the HEA, not an IPE
    EXPECT_TRUE(pic.Shown(CanvasOp::Kind::Line).empty());
}

}  // namespace
}  // namespace velkona
