#include "graphics/canvas.h"

#include <array>
#include <cmath>

namespace velkona {

uint32_t PaletteColor(int index) {
    static constexpr std::array<uint32_t, 16> kPalette = {
        VbRgb(0, 0, 0),       VbRgb(0, 0, 128),     VbRgb(0, 128, 0),     VbRgb(0, 128, 128),
        VbRgb(128, 0, 0),     VbRgb(128, 0, 128),   VbRgb(128, 128, 0),   VbRgb(192, 192, 192),
        VbRgb(128, 128, 128), VbRgb(0, 0, 255),     VbRgb(0, 255, 0),     VbRgb(0, 255, 255),
        VbRgb(255, 0, 0),     VbRgb(255, 0, 255),   VbRgb(255, 255, 0),   VbRgb(255, 255, 255),
    };
    if (index < 0 || index >= 16) return kColorBlack;
    return kPalette[static_cast<std::size_t>(index)];
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    scaled_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    OnScale();
}

void Canvas::ResetScale() {
    scaled_ = false;
    OnScale();
}

double Canvas::ScaleLeft() const { return scaled_ ? x1_ : 0.0; }
double Canvas::ScaleTop() const { return scaled_ ? y1_ : 0.0; }
double Canvas::ScaleWidth() const { return scaled_ ? x2_ - x1_ : AreaWidth() * TwipsPerPixel(); }
double Canvas::ScaleHeight() const {
    return scaled_ ? y2_ - y1_ : AreaHeight() * TwipsPerPixel();
}

double Canvas::UnitsPerPixel(double from, double to, double pixels) const {
    if (!scaled_) return TwipsPerPixel();
    return pixels > 0 ? (to - from) / pixels : 0.0;
}

double Canvas::UnitsPerPixelX() const { return scaled_ ? UnitsPerPixel(x1_, x2_, AreaWidth()) : TwipsPerPixel(); }
double Canvas::UnitsPerPixelY() const { return scaled_ ? UnitsPerPixel(y1_, y2_, AreaHeight()) : TwipsPerPixel(); }

Canvas::PixelMap Canvas::PixelMapFor(double areaWidth, double areaHeight) const {
    return {ScaleLeft(), ScaleTop(), UnitsPerPixel(x1_, x2_, areaWidth), UnitsPerPixel(y1_, y2_, areaHeight)};
}

double Canvas::PixelX(double x) const { return PixelMap{ScaleLeft(), 0, UnitsPerPixelX(), 0}.X(x); }
double Canvas::PixelY(double y) const { return PixelMap{0, ScaleTop(), 0, UnitsPerPixelY()}.Y(y); }

double Canvas::UserX(double px) const { return ScaleLeft() + px * UnitsPerPixelX(); }
double Canvas::UserY(double py) const { return ScaleTop() + py * UnitsPerPixelY(); }

void Canvas::Cls() {
    DoCls();
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::Line(double x1, double y1, double x2, double y2, bool box) {
    if (box)
        DoBox(x1, y1, x2, y2);
    else
        DoLine(x1, y1, x2, y2);
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::Circle(double cx, double cy, double r, std::optional<uint32_t> color) {
    DoCircle(cx, cy, r, color.value_or(foreColor_));
    currentX_ = cx;
    currentY_ = cy;
}

void Canvas::Arc(double cx, double cy, double r, double start, double end,
                 std::optional<uint32_t> color) {
    DoArc(cx, cy, r, start, end, color.value_or(foreColor_));
    currentX_ = cx;
    currentY_ = cy;
}

void Canvas::Print(const std::string& text, bool endRow) {
    DoPrint(currentX_, currentY_, text);
    const TextExtent e = MeasureText(text);
    if (endRow) {
        currentX_ = ScaleLeft();
        currentY_ += e.height * UnitsPerPixelY();
    } else {
        currentX_ += e.width * UnitsPerPixelX();
    }
}

double Canvas::TextWidth(const std::string& text) const {
    return std::fabs(MeasureText(text).width * UnitsPerPixelX());
}

double Canvas::TextHeight(const std::string& text) const {
    return std::fabs(MeasureText(text).height * UnitsPerPixelY());
}

void Canvas::SetVisible(bool on) {
    visible_ = on;
    OnVisible();
}

void Canvas::SetPicture(const std::string& name) {
    picture_ = name;
    OnPicture();
}

void Canvas::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    OnBorderStyle();
}

}  // namespace velkona
