/*
 * Turns a support case into two end symbols and draws them. DrawSupports checks the case against
 * 0..5, reads the left and right Symbol from kCases and hands each to DrawSymbol, which calls the
 * matching drawer. The drawers take every position from a SupportGeometry built by one of the
 * three factory functions, so one set of drawers serves the load picture, the axial-load sketch
 * and the axial-force picture. The drawers share no state, and colours come from the pen's canvas
 * as set by the caller.
 */
#include "graphics/diagrams/support_symbols.h"

namespace velkona::grafik {

namespace {

enum class Symbol { None, Roller, Pin, Wall, Spring };

struct EndSymbols {
    Symbol left;
    Symbol right;
};

// Row index is the support case; DrawSupports rejects values outside 0..5 before indexing.
constexpr EndSymbols kCases[6] = {
    {Symbol::Roller, Symbol::Pin},    {Symbol::Roller, Symbol::Wall}, {Symbol::Wall, Symbol::Wall},
    {Symbol::Spring, Symbol::Spring}, {Symbol::Wall, Symbol::None},   {Symbol::Roller, Symbol::Spring},
};

// Drawn at g.left only, since the table uses the roller only for the left end. Its ground line
// runs 50 either side of the end.
void Roller(OffsetPen& pen, const SupportGeometry& g) {
    pen.Circle(g.left, g.rollerY, g.rollerR);
    pen.Line(g.left - 50, g.groundY, g.left + 50, g.groundY);
}

// Drawn at g.right only. Line k runs from right-20+k to right+20-k, so the base is 40 wide on the
// ground line and narrows to a point 20 units further on.
void Pin(OffsetPen& pen, const SupportGeometry& g) {
    for (int k = 0; k <= 20; ++k) pen.Line(g.right - 20 + k, g.groundY + k, g.right + 20 - k, g.groundY + k);
    pen.Line(g.right - 50, g.groundY, g.right + 50, g.groundY);
}

// Four ticks 15 apart from tickBase. The flag changes only the direction each left tick is drawn
// in, not where it lies.
void Ticks(OffsetPen& pen, const SupportGeometry& g, double end, double outer) {
    for (int k = 0; k <= 3; ++k) {
        const double y = g.tickBase + 15 * k;
        if (g.leftTicksTowardBar && end == g.left)
            pen.Line(outer, y, end, y);
        else
            pen.Line(end, y, outer, y);
    }
}

void Wall(OffsetPen& pen, const SupportGeometry& g, bool leftEnd) {
    if (leftEnd) {
        pen.Line(g.left, g.wallFrom, g.left, g.wallTo);
        Ticks(pen, g, g.left, g.left - g.tickLength);
    } else {
        Ticks(pen, g, g.right, g.right + g.tickLength);
        pen.Line(g.right, g.wallFrom, g.right, g.wallTo);
    }
}

// A spiral of three half circles from the bar end outwards, a ground line and the post that
// carries the spiral's inner end. The right end is the mirror image, but for its post.
void Spring(OffsetPen& pen, const SupportGeometry& g, bool leftEnd, double postOffset) {
    // s mirrors the spiral outward from the bar end: -1 to the left, +1 to the right.
    const double s = leftEnd ? -1 : 1;
    const double end = leftEnd ? g.left : g.right;
    pen.Arc(end + s * 20, g.springY, 20, 0, kPi);
    pen.Arc(end + s * 25, g.springY, 15, kPi, 0);
    pen.Arc(end + s * 17, g.springY, 7, 0, kPi);
    if (leftEnd) {
        pen.Line(end - 45, g.springGroundY, end - 5, g.springGroundY);
        pen.Line(end - 24, g.leftPostFrom, end - 24, g.leftPostTo);
    } else {
        pen.Line(end + 6, g.springGroundY, end + 46, g.springGroundY);
        // The right post's distance from the end comes from the caller: 24 or 26 in the load
        // picture, 26 in the other two.
        pen.Line(end + postOffset, g.rightPostFrom, end + postOffset, g.rightPostTo);
    }
}

void DrawSymbol(OffsetPen& pen, const SupportGeometry& g, Symbol s, bool leftEnd, int16_t supportCase) {
    switch (s) {
    case Symbol::Roller: Roller(pen, g); break;
    case Symbol::Pin: Pin(pen, g); break;
    case Symbol::Wall: Wall(pen, g, leftEnd); break;
    case Symbol::Spring:
        // Case 3 has springs at both ends, which selects rightPostBothSprings; case 5 takes
        // rightPostOneSpring.
        Spring(pen, g, leftEnd, supportCase == 3 ? g.rightPostBothSprings : g.rightPostOneSpring);
        break;
    case Symbol::None: break;
    }
}

}  // namespace

SupportGeometry LoadPictureSupports() {
    SupportGeometry g;
    g.left = 100, g.right = 900;
    // The roller disc of radius 10 is centred at 140, so it touches the ground line at 130 and the
    // bar's bottom edge at 150.
    g.rollerY = 140, g.rollerR = 10, g.groundY = 130;
    g.wallFrom = 120, g.wallTo = 200, g.tickBase = 130, g.tickLength = 30;
    g.springY = 150, g.springGroundY = 125;
    g.leftPostFrom = 155, g.leftPostTo = 125, g.rightPostFrom = 125, g.rightPostTo = 155;
    g.rightPostBothSprings = 24, g.rightPostOneSpring = 26;
    return g;
}

SupportGeometry AxialSketchSupports(double a) {
    SupportGeometry g;
    g.left = 250, g.right = 750;
    g.rollerY = a + 60, g.rollerR = 10, g.groundY = a + 50;
    g.wallFrom = a + 50, g.wallTo = a + 95, g.tickBase = a + 50, g.tickLength = 20;
    // Only this picture draws its left ticks from the outer end towards the wall.
    g.leftTicksTowardBar = true;
    g.springY = a + 70, g.springGroundY = a + 45;
    g.leftPostFrom = g.rightPostFrom = a + 45;
    g.leftPostTo = g.rightPostTo = a + 75;
    g.rightPostBothSprings = g.rightPostOneSpring = 26;
    return g;
}

SupportGeometry AxialForceSupports() {
    SupportGeometry g;
    g.left = 250, g.right = 750;
    g.rollerY = 140, g.rollerR = 20, g.groundY = 130;
    g.wallFrom = 125, g.wallTo = 175, g.tickBase = 130, g.tickLength = 20;
    g.springY = 150, g.springGroundY = 125;
    g.leftPostFrom = g.rightPostFrom = 125;
    g.leftPostTo = g.rightPostTo = 155;
    g.rightPostBothSprings = g.rightPostOneSpring = 26;
    return g;
}

bool DrawSupports(OffsetPen& pen, const SupportGeometry& g, int16_t supportCase) {
    // Out-of-range cases return before kCases is indexed, and nothing is drawn.
    if (supportCase < 0 || supportCase > 5) return false;
    const EndSymbols& e = kCases[supportCase];
    DrawSymbol(pen, g, e.left, true, supportCase);
    DrawSymbol(pen, g, e.right, false, supportCase);
    return true;
}

}  // namespace velkona::grafik
