#pragma once
// The read-out shown while the mouse moves over a moment diagram: the position along the
// member and the moment and shear of the nearest of the 51 diagram points.
#include <optional>
#include <string>

#include "model/model.h"

namespace velkona::grafik {

// Where the member lies in the diagram boxes' 0..100 scale: the load-table diagrams draw it
// from 11 to 91 (their origin sits one unit right of the frame's 10), the end-force
// diagrams from 16 to 86.
struct MemberSpan {
    double a = 0, b = 0;
};
MemberSpan DiagramMemberSpan(const Model& m);

// The text for the horizontal mouse coordinate `x` of the box's scale, or nothing when `x`
// lies outside the member (a and b themselves included). `zPlane`: the My/Vz diagram
// (PicMy); otherwise the Mz/Vy diagram (PicMz).
std::optional<std::string> DiagramReadout(const Model& m, bool zPlane, double x);

}  // namespace velkona::grafik
