#pragma once
// The support symbols of the load pictures and of the axial-force picture: roller, pin, wall
// and spring at the two ends of a bar, chosen by the support case. The three pictures draw
// the same symbols at their own places and sizes, given by a table of geometry.
#include <cstdint>

#include "graphics/diagrams/offset_pen.h"

namespace velkona::grafik {

struct SupportGeometry {
    double left = 0, right = 0;        // the bar's ends
    double rollerY = 0, rollerR = 0;   // roller disc centre and radius
    double groundY = 0;                // ground line of roller and pin, the pin's base
    double wallFrom = 0, wallTo = 0;   // the wall's vertical line
    double tickBase = 0, tickLength = 0;
    bool leftTicksTowardBar = false;   // left ticks drawn from their outer end to the wall
    double springY = 0, springGroundY = 0;
    double leftPostFrom = 0, leftPostTo = 0, rightPostFrom = 0, rightPostTo = 0;
    double rightPostBothSprings = 0, rightPostOneSpring = 0;  // right post's distance from the end
};

// Geometry of the lateral load pictures (bar 100..900 on y 150), of the axial-load sketch
// below the title level a (bar 250..750 on a + 70) and of the end-force axial picture.
SupportGeometry LoadPictureSupports();
SupportGeometry AxialSketchSupports(double a);
SupportGeometry AxialForceSupports();

// Draws the two ends' symbols of `supportCase` (0 roller-pin, 1 roller-wall, 2 wall-wall,
// 3 spring-spring, 4 wall-nothing, 5 roller-spring; any other value draws none) in the
// pen's current colours. Returns false for a support case outside 0..5.
bool DrawSupports(OffsetPen& pen, const SupportGeometry& g, int16_t supportCase);

}  // namespace velkona::grafik
