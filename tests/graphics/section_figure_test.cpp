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
    testing::Program program;
    std::unique_ptr<Model> m;
    RecordingCanvas pic{227, 228};
};

// HEA300: h = 290, b = 300, centroid at mid-height and mid-width. The width governs:
// S = 1.8 * 300 = 540, origin ((540 - 300)/2, (540 - 290)/2) = (120, 125), mark a = 30.
//   z axis: centroid (120 + 150, 125 + 145) = (270, 270) down to 125 + 1.1 * 290 = 444;
//           "Z" at (270 - 30, 444).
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
    EXPECT_NEAR(z.x1, 240, 1e-9);
    EXPECT_NEAR(z.y1, 444, 1e-9);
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
