#pragma once
// The drawing surface of every figure, diagram and results text. Drawing routines receive a
// Canvas and use only the operations below; the windows hand them a picture box of the
// platform layer, the tests a RecordingCanvas (graphics/canvas_recording.h).
//
// Coordinates are user units set by Scale(x1, y1, x2, y2): x1 at the left edge, x2 at the
// right edge, y1 at the top, y2 at the bottom (y1 > y2 makes y grow upwards). A surface that
// was never scaled works in twips (1/1440 inch, 15 to a pixel at 96 dots per inch) from its
// upper left corner. Settings (colours, styles, font, position) persist until changed, and
// what is drawn persists until Cls or a new picture.
//
// Colours are numbers with red in the lowest byte, green in the next and blue in the third
// (0 black, 255 red, 65280 green, 16711680 blue, &HC0C0C0 grey), or system colours
// (kSystemColor plus the system colour index).
#include <cstdint>
#include <optional>
#include <string>

namespace velkona {

constexpr uint32_t VbRgb(int r, int g, int b) {
    return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           (static_cast<uint32_t>(b & 0xFF) << 16);
}
inline constexpr uint32_t kColorBlack = 0x000000;
inline constexpr uint32_t kColorWhite = 0xFFFFFF;
inline constexpr uint32_t kColorRed = 0x0000FF;
inline constexpr uint32_t kColorGreen = 0x00FF00;
inline constexpr uint32_t kColorBlue = 0xFF0000;
inline constexpr uint32_t kColorGrey = 0xC0C0C0;
// System colours: kSystemColor + index (5 window background, 8 window text, 15 button face,
// 18 button text, 13 highlight, 14 highlight text, ...).
inline constexpr uint32_t kSystemColor = 0x80000000u;

// The classic 16-colour palette by index: 0 black, 1 dark blue, 2 dark green (0, 128, 0),
// 3 dark cyan, 4 dark red (128, 0, 0), ... 15 white. Other indices give black.
uint32_t PaletteColor(int index);

// Fill of boxes and full circles.
enum FillStyleCode : int16_t {
    kFillSolid = 0,
    kFillTransparent = 1,
    kFillHorizontal = 2,
    kFillVertical = 3,
    kFillUpwardDiagonal = 4,
    kFillDownwardDiagonal = 5,
    kFillCross = 6,
    kFillDiagonalCross = 7,
};

// Pattern of lines; the patterns apply only to lines one pixel wide.
enum DrawStyleCode : int16_t {
    kDrawSolid = 0,
    kDrawDash = 1,
    kDrawDot = 2,
    kDrawDashDot = 3,
    kDrawDashDotDot = 4,
    kDrawInvisible = 5,
    kDrawInsideSolid = 6,
};

struct CanvasFont {
    std::string name = "Arial";
    double size = 8.0;  // points
    bool bold = false;
    bool underline = false;
    bool operator==(const CanvasFont&) const = default;
};

// Size of a text in pixels.
struct TextExtent {
    double width = 0;
    double height = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // ---- scale ----------------------------------------------------------------------------
    void Scale(double x1, double y1, double x2, double y2);
    // Back to the unscaled surface (twips from the upper left corner).
    void ResetScale();
    bool IsScaled() const { return scaled_; }
    double ScaleLeft() const;
    double ScaleTop() const;
    // Signed extent of the surface in user units (negative when the axis runs backwards).
    double ScaleWidth() const;
    double ScaleHeight() const;

    // ---- drawing --------------------------------------------------------------------------
    // Erases all drawing and text (a picture stays) and puts the current position at 0, 0.
    void Cls();
    // A line in ForeColor, DrawWidth and DrawStyle; with `box` the rectangle with these
    // corners, outlined in ForeColor and filled as FillStyle and FillColor say. The current
    // position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, bool box = false);
    // A full circle of radius r in x units, drawn round whatever the scale, filled as
    // FillStyle and FillColor say; outlined in `color` when given, else ForeColor.
    void Circle(double cx, double cy, double r, std::optional<uint32_t> color = std::nullopt);
    // The arc of that circle from `start` to `end` (radians, counter-clockwise on the screen
    // from the +x direction, so 0 to pi is the upper half). Arcs are not filled. A negative
    // angle also draws the radius to it, as the platform this program came from did.
    void Arc(double cx, double cy, double r, double start, double end,
             std::optional<uint32_t> color = std::nullopt);

    // ---- text -----------------------------------------------------------------------------
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    // Draws the text with its upper left corner at the current position, in the current font
    // and ForeColor. Staying on the row leaves CurrentX at the text's right end; ending the
    // row moves to the left edge, one text height further down the screen.
    void Print(const std::string& text, bool endRow = false);
    // Width and height of the text in the current font, in user units (never negative).
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    const CanvasFont& Font() const { return font_; }
    void SetFont(const CanvasFont& font) { font_ = font; }
    void SetFontName(const std::string& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }

    // ---- colours and styles -----------------------------------------------------------------
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t c) { foreColor_ = c; }
    uint32_t FillColor() const { return fillColor_; }
    void SetFillColor(uint32_t c) { fillColor_ = c; }
    int16_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int16_t s) { fillStyle_ = s; }
    int16_t DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int16_t s) { drawStyle_ = s; }
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t w) { drawWidth_ = w < 1 ? int16_t{1} : w; }

    // ---- the surface itself ---------------------------------------------------------------
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    // Shows the named stock picture from the upper left corner in place of any drawing; an
    // empty name removes picture and drawing.
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& name);
    int16_t BorderStyle() const { return borderStyle_; }  // 0 none, 1 single line
    void SetBorderStyle(int16_t style);

    // ---- mapping between user units and pixels of the drawing area -----------------------
    double PixelX(double x) const;
    double PixelY(double y) const;
    double UserX(double px) const;
    double UserY(double py) const;
    // Signed user units per pixel; 0 while the drawing area has no size.
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;

    // PixelX and PixelY for a drawing area of the given size in pixels, worked out once for
    // the several points of one primitive.
    struct PixelMap {
        double left = 0, top = 0, unitsX = 0, unitsY = 0;
        double X(double x) const { return unitsX != 0 ? (x - left) / unitsX : 0.0; }
        double Y(double y) const { return unitsY != 0 ? (y - top) / unitsY : 0.0; }
    };
    PixelMap PixelMapFor(double areaWidth, double areaHeight) const;

protected:
    // Size of the drawing area in pixels.
    virtual double AreaWidth() const = 0;
    virtual double AreaHeight() const = 0;
    // Twips per pixel of the unscaled surface.
    virtual double TwipsPerPixel() const { return 15.0; }

    // The primitives, in user units, with the settings above already current.
    virtual void OnScale() {}
    virtual void DoCls() = 0;
    virtual void DoLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DoBox(double x1, double y1, double x2, double y2) = 0;
    virtual void DoCircle(double cx, double cy, double r, uint32_t color) = 0;
    virtual void DoArc(double cx, double cy, double r, double start, double end,
                       uint32_t color) = 0;
    virtual void DoPrint(double x, double y, const std::string& text) = 0;
    virtual TextExtent MeasureText(const std::string& text) const = 0;
    virtual void OnVisible() {}
    virtual void OnPicture() {}
    virtual void OnBorderStyle() {}

private:
    // User units per pixel along an axis scaled from `from` to `to` over `pixels`.
    double UnitsPerPixel(double from, double to, double pixels) const;

    bool scaled_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    double currentX_ = 0, currentY_ = 0;
    CanvasFont font_;
    uint32_t foreColor_ = kColorBlack;
    uint32_t fillColor_ = kColorBlack;
    int16_t fillStyle_ = kFillTransparent;
    int16_t drawStyle_ = kDrawSolid;
    int16_t drawWidth_ = 1;
    bool visible_ = true;
    std::string picture_;
    int16_t borderStyle_ = 1;
};

}  // namespace velkona
