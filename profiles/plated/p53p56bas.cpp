// The plates whose stiffener is built from two welded plates: the welded angle (53) and the
// T-girder (56).
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "model/display/display.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/plated/plates.h"

namespace velkona {

namespace {

using plated::Positive;

struct Dims {
    double b1, tf1, h, b2, tw, tf2;
};

// The shared part of both: geometry, sums, plastic axis and the figure outline from the
// rectangles (plate, web, flange; heights above the lower face of the flange, y from the
// left edge of the widest part).
void Store(Model& m, const Dims& x, const std::vector<plated::Rect>& rects) {
    if (!(x.tf2 < x.h)) throw vb::VbError(vb::kInvalidArgument, "Stiffener flange tf must be thinner than the depth h. ");
    auto& g = m.geom;
    auto& p = m.props;
    g.SecH = vb::ToSingle(x.h + x.tf1);
    g.SecB1 = vb::ToSingle(x.b1);
    g.SecB2 = vb::ToSingle(x.b2);
    g.SecTw = vb::ToSingle(x.tw);
    g.SecTf1 = vb::ToSingle(x.tf1);
    g.SecTf2 = vb::ToSingle(x.tf2);
    // The stiffener's lateral-torsional buckling takes its depth as SecH - SecTf.
    g.SecTf = g.SecTf1;
    g.SecR = 0;
    g.SecHw = g.SecH - g.SecTf1 - g.SecTf2;
    g.SecD = g.SecHw;
    g.FlangeCTop = vb::ToSingle((double(g.SecB1) - g.SecTw) / 2);
    std::vector<plated::Part> parts;
    for (const auto& r : rects) parts.push_back(plated::PartOf(r));
    plated::StoreGross(m, parts);
    plated::StorePlastic(m, rects);
    g.SecTmax = g.SecTf1;
    if (g.SecTf2 > g.SecTmax) g.SecTmax = g.SecTf2;
    if (g.SecTw > g.SecTmax) g.SecTmax = g.SecTw;

    // Figure: the three rectangles, each a closed set of points from point 1 on.
    auto& f = m.figure;
    int k = 1;
    double right = 0;
    for (const auto& r : rects) {
        const float x0 = vb::ToSingle(r.y0), x1 = vb::ToSingle(r.y0 + r.B);
        const float y0 = vb::ToSingle(r.z0), y1 = vb::ToSingle(r.z0 + r.T);
        for (auto pt : {std::array<float, 2>{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}})
            f.OutlinePt[static_cast<size_t>(k++)] = pt;
        if (r.y0 + r.B > right) right = r.y0 + r.B;
    }
    f.OutlineCount = static_cast<int16_t>(k - 1);
    f.FigB = vb::ToSingle(right);
    f.FigH = g.SecH;
    f.FigCentroidY = f.FigB / 2;
    f.FigCentroidZ = g.SecH - p.EzElastic;
}

std::string Designation(const char* head, const Dims& x) {
    auto t = [](double v) { return vb::SingleText(vb::ToSingle(v)); };
    return head + t(x.h) + "x" + t(x.b2) + "x" + t(x.tw) + "x" + t(x.tf2);
}

}  // namespace

void p53bas::CalcProperties(Model& m) {
    const auto& d = m.dims;
    const Dims x{Positive(vb::ToSingle(d.PlateLwB1), "Plate width b1"), Positive(vb::ToSingle(d.PlateLwTf1), "Plate thickness tf1"),
                 Positive(vb::ToSingle(d.PlateLwH), "Depth h"),          Positive(vb::ToSingle(d.PlateLwB2), "Flange width b"),
                 Positive(vb::ToSingle(d.PlateLwTw), "Web thickness tw"), Positive(d.PlateLwTf2, "Flange thickness tf")};
    // The web is centred on the plate; the flange stands out from the web's back face.
    const double xl = x.b1 / 2 - x.tw / 2;
    Store(m, x, {{x.b1, x.tf1, 0, x.h}, {x.tw, x.h - x.tf2, xl, x.tf2}, {x.b2, x.tf2, xl, 0}});
    const auto& g = m.geom;
    auto& p = m.props;
    m.geom.FlangeCBot = vb::ToSingle(x.b2 - double(g.SecTw));
    p.SurfacePerMetre = vb::ToSingle((2 * (x.b2 + double(g.SecH)) + 2 * x.b1 - 2 * x.tw) / 1000);
    plated::StoreStiffener(m, g.SecB2, g.SecTf2);
    m.display->velkona.obeam = Designation("Plate + L", x);
}

void p56bas::CalcProperties(Model& m) {
    const auto& d = m.dims;
    const Dims x{Positive(vb::ToSingle(d.PlateTB1), "Plate width b1"), Positive(vb::ToSingle(d.PlateTTf1), "Plate thickness tf1"),
                 Positive(vb::ToSingle(d.PlateTH), "Stiffener height h"), Positive(vb::ToSingle(d.PlateTB2), "Flange width b2"),
                 Positive(vb::ToSingle(d.PlateTTw), "Web thickness tw"), Positive(d.PlateTTf2, "Flange thickness tf2")};
    // Everything is centred on one vertical line; y from the left edge of the wider part.
    const double w = std::max(x.b1, x.b2);
    Store(m, x, {{x.b1, x.tf1, (w - x.b1) / 2, x.h}, {x.tw, x.h - x.tf2, (w - x.tw) / 2, x.tf2}, {x.b2, x.tf2, (w - x.b2) / 2, 0}});
    const auto& g = m.geom;
    auto& p = m.props;
    m.geom.FlangeCBot = vb::ToSingle((double(g.SecB2) - g.SecTw) / 2);
    p.SurfacePerMetre = vb::ToSingle((2 * (x.b2 + x.b1 + double(g.SecH)) - 2 * x.tw) / 1000);
    // Torsion constant of the three thin rectangles.
    double It = 0;
    for (auto [a, b] : {std::pair{x.b1, x.tf1}, {x.tw, x.h - x.tf2}, {x.b2, x.tf2}}) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        It += hi * lo * lo * lo / 3;
    }
    p.It = vb::ToSingle(It);
    p.WebArea = vb::ToSingle(double(g.SecHw) * g.SecTw);
    p.FlangeArea = vb::ToSingle(double(g.SecTf2) * g.SecB2);
    // The stiffener's flange alone about the web's axis.
    p.Iz = vb::ToSingle(double(p.FlangeArea) * g.SecB2 * g.SecB2 / 12);
    m.display->velkona.obeam = Designation("Plate + T", x);
}

}  // namespace velkona
