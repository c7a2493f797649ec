#include <gtest/gtest.h>

#include "graphics/canvas_recording.h"

using velkona::CanvasOp;
using velkona::RecordingCanvas;

// A 200 x 100 pixel surface scaled (0, 200)-(100, 0): x grows right, y grows upwards.
TEST(Canvas, UpwardScaleMapsCornersAndTextHangsDownTheScreen) {
    RecordingCanvas c(200, 100);
    c.Scale(0, 200, 100, 0);
    EXPECT_DOUBLE_EQ(c.PixelX(0), 0);
    EXPECT_DOUBLE_EQ(c.PixelX(100), 200);
    EXPECT_DOUBLE_EQ(c.PixelY(200), 0);    // top edge
    EXPECT_DOUBLE_EQ(c.PixelY(0), 100);    // bottom edge
    EXPECT_DOUBLE_EQ(c.PixelY(150), 25);
    EXPECT_DOUBLE_EQ(c.UserY(25), 150);

    // 9 pt = 12 px; "Ab" is 2 x 0.55 x 12 = 13.2 px wide, 1.15 x 12 = 13.8 px high.
    c.SetFontSize(9);
    EXPECT_NEAR(c.TextWidth("Ab"), 13.2 * 0.5, 1e-12);   // 0.5 user units per pixel in x
    EXPECT_NEAR(c.TextHeight("Ab"), 13.8 * 2.0, 1e-12);  // 2 user units per pixel in y
    c.SetCurrentX(10);
    c.SetCurrentY(150);
    c.Print("Ab");  // stays on the row
    EXPECT_NEAR(c.CurrentX(), 10 + 6.6, 1e-12);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 150);
    c.Print("Ab", true);  // ends the row: back to the left edge, one row down the screen
    EXPECT_DOUBLE_EQ(c.CurrentX(), 0);
    EXPECT_NEAR(c.CurrentY(), 150 - 27.6, 1e-12);
}

TEST(Canvas, UnscaledSurfaceWorksInTwips) {
    RecordingCanvas c(100, 50);
    EXPECT_FALSE(c.IsScaled());
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 1500);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 750);
    EXPECT_DOUBLE_EQ(c.PixelX(150), 10);
    c.Scale(0, 0, 10, 10);
    c.ResetScale();
    EXPECT_DOUBLE_EQ(c.PixelY(750), 50);
}

TEST(Canvas, DegenerateAreaMapsWithoutNonFiniteValues) {
    RecordingCanvas c(0, 0);  // a box not laid out yet
    c.Scale(0, 10, 10, 0);
    EXPECT_EQ(c.PixelX(5), 0);
    EXPECT_EQ(c.TextWidth("abc"), 0);
    c.Print("abc", true);
    EXPECT_EQ(c.CurrentY(), 0);
}

TEST(Canvas, RecordsSettingsOfEachOperationAndForgetsWhatClsErased) {
    RecordingCanvas c;
    c.Scale(0, 300, 1000, 0);
    c.Line(1, 1, 5, 5);
    c.Cls();
    EXPECT_DOUBLE_EQ(c.CurrentX(), 0);
    c.SetForeColor(velkona::kColorBlue);
    c.SetFillStyle(velkona::kFillSolid);
    c.SetFillColor(velkona::kColorGrey);
    c.SetDrawWidth(2);
    c.Line(10, 20, 30, 40, true);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 30);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 40);
    c.Circle(100, 140, 10);
    c.Arc(100, 100, 35, 0.15, 3.1415927, velkona::kColorRed);
    c.SetFontUnderline(true);
    c.Print("Lateral Load");

    const auto shown = c.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].Describe(),
              "Box (10, 20)-(30, 40) color=16711680 width=2 style=0 fill=0/12632256");
    EXPECT_EQ(shown[1].kind, CanvasOp::Kind::Circle);
    EXPECT_EQ(shown[1].color, velkona::kColorBlue);
    EXPECT_EQ(shown[2].color, velkona::kColorRed);  // colour passed to the call wins
    EXPECT_DOUBLE_EQ(shown[2].end, 3.1415927);
    EXPECT_TRUE(shown[3].font.underline);
    EXPECT_EQ(c.ShownTexts(), std::vector<std::string>{"Lateral Load"});

    c.SetPicture("hea");  // a picture replaces the drawing
    EXPECT_TRUE(c.Shown().empty());
}

TEST(Canvas, PaletteColours) {
    EXPECT_EQ(velkona::PaletteColor(2), velkona::VbRgb(0, 128, 0));
    EXPECT_EQ(velkona::PaletteColor(4), velkona::VbRgb(128, 0, 0));
    EXPECT_EQ(velkona::PaletteColor(0), velkona::kColorBlack);
    EXPECT_EQ(velkona::PaletteColor(99), velkona::kColorBlack);
    EXPECT_EQ(velkona::VbRgb(0, 255, 0), 0xFF00u);
}
