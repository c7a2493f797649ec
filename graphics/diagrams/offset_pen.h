#pragma once
// Drawing with an origin. The diagrams and the member schematic take offsets that are added
// to every coordinate they draw at (and to the text position); the pen adds them, so each
// routine states its coordinates exactly as its picture is laid out.
#include <string>

#include "graphics/canvas.h"

namespace velkona::grafik {

// pi as the pictures use it for their arcs: the 32-bit value.
inline constexpr double kPi = static_cast<double>(3.1415927f);

// Whole-number rounding of the pictures: halves go to the even neighbour (2.5 -> 2).
double RoundHalfEven(double x);

class OffsetPen {
public:
    OffsetPen(Canvas& canvas, double originX, double originY)
        : canvas_(canvas), ox_(originX), oy_(originY) {}

    Canvas& canvas() { return canvas_; }

    void Line(double x1, double y1, double x2, double y2) { canvas_.Line(x1 + ox_, y1 + oy_, x2 + ox_, y2 + oy_); }
    void Box(double x1, double y1, double x2, double y2) {
        canvas_.Line(x1 + ox_, y1 + oy_, x2 + ox_, y2 + oy_, true);
    }
    void Circle(double cx, double cy, double r) { canvas_.Circle(cx + ox_, cy + oy_, r); }
    void Arc(double cx, double cy, double r, double start, double end) {
        canvas_.Arc(cx + ox_, cy + oy_, r, start, end);
    }

    double TextWidth(const std::string& text) const { return canvas_.TextWidth(text); }
    // A text with its upper left corner at (x, y).
    void Text(double x, double y, const std::string& text);
    // A text that ends at x.
    void TextRight(double x, double y, const std::string& text) { Text(x - TextWidth(text), y, text); }
    // A text centred on x.
    void TextCentred(double x, double y, const std::string& text) { Text(x - TextWidth(text) / 2, y, text); }
    // Colour, text size and underline of a picture's title, and back to the plain text after.
    void Title(double x, double y, const std::string& text, double points, uint32_t color);

private:
    Canvas& canvas_;
    double ox_;
    double oy_;
};

}  // namespace velkona::grafik
