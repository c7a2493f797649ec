#include "graphics/diagrams/readout.h"

#include <cmath>

#include "model/vbformat.h"

namespace velkona::grafik {

MemberSpan DiagramMemberSpan(const Model& m) {
    if (m.loads.LoadInputMode == 1) return {11, 91};
    return {16, 86};
}

std::optional<std::string> DiagramReadout(const Model& m, bool zPlane, double x) {
    const MemberSpan s = DiagramMemberSpan(m);
    if (!(x > s.a && x < s.b)) return std::nullopt;
    // Multiplied before dividing, so a point exactly half-way reads as a half and goes to the
    // even neighbour.
    const int j = static_cast<int>(std::nearbyint((x - s.a) * 50 / (s.b - s.a)));
    const float pos = static_cast<float>((x - s.a) * m.member.MemberLength / (s.b - s.a));
    const auto& a = m.analysis;
    const float moment = zPlane ? a.MyDiagram[j] : a.MzDiagram[j];
    const float shear = zPlane ? a.VzDiagram[j] : a.VyDiagram[j];
    return " x = " + vb::Format(pos, "0.000") + " m" + (zPlane ? "  My = " : "  Mz = ") +
           vb::Format(moment, "0.0") + " kNm" + (zPlane ? "  Vz = " : "  Vy = ") +
           vb::Format(shear, "0.0") + " kN" + " ";
}

}  // namespace velkona::grafik
