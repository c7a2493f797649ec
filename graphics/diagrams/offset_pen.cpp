/*
 * Holds the picture rounding and the text output of OffsetPen. Text moves the canvas's current
 * position by the pen's origin and prints there. Title changes the underline, size and colour only
 * around that one Text call.
 */
#include "graphics/diagrams/offset_pen.h"

#include <cmath>

namespace velkona::grafik {

double RoundHalfEven(double x) {
    const double r = std::round(x);
    // Only exact halves go to the even neighbour: 2.5 gives 2*round(1.25) = 2, and -3.5 gives
    // 2*round(-1.75) = -4.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

void OffsetPen::Text(double x, double y, const std::string& text) {
    canvas_.SetCurrentX(x + ox_);
    canvas_.SetCurrentY(y + oy_);
    canvas_.Print(text);
}

void OffsetPen::Title(double x, double y, const std::string& text, double points, uint32_t color) {
    canvas_.SetFontUnderline(true);
    canvas_.SetFontSize(points);
    canvas_.SetForeColor(color);
    Text(x, y, text);
    // Ends in 7-point black text without underline, whatever the font state was before the call.
    canvas_.SetForeColor(kColorBlack);
    canvas_.SetFontSize(7);
    canvas_.SetFontUnderline(false);
}

}  // namespace velkona::grafik
