#include "profiles/rolled/rolled_i_shared.h"

namespace velkona::rolled_i {

void RequireDimensions(float h, float b, float tw, float tf, float area, const std::string& series,
                       const char* fileName) {
    if (!(h > 0 && b > 0 && tw > 0 && tf > 0 && area > 0))
        throw vb::VbError(vb::kDivisionByZero,
                          "Profile " + series + ": the table " + fileName + " was not read. ");
}

void DeriveIValues(Model& m) {
    auto& g = m.geom;
    auto& p = m.props;
    p.IzDeflection = p.Iz;
    p.ShearAreaY = vb::ToSingle(2.0 * g.SecB * g.SecTf);
    p.ShearAreaZ = vb::ToSingle((double(g.SecH) - 2.0 * g.SecTf) * g.SecTw);
    g.SecHw = vb::ToSingle(double(g.SecH) - 2.0 * g.SecTf);
    g.SecD = vb::ToSingle(double(g.SecH) - 2.0 * (double(g.SecR) + g.SecTf));
    g.SecTmax = g.SecTf <= g.SecTw ? g.SecTw : g.SecTf;
}

void ElasticModuli(Model& m) {
    auto& p = m.props;
    p.Wely = vb::ToSingle(vb::Div(p.Iy, m.geom.SecH / 2.0, "Section height is 0. "));
    p.Welz = vb::ToSingle(vb::Div(p.Iz, m.geom.SecB / 2.0, "Flange width is 0. "));
}

void IOutline(Model& m, float h, float b, float tw, float tf, float r, float tip) {
    const float xR = b / 2 + tw / 2;
    const float xL = b / 2 - tw / 2;
    const float r3 = 0.3f * r;
    const std::array<std::array<float, 2>, 21> pts{{
        {0, 0},
        {b, 0},
        {b, tip},
        {xR + r, tf},
        {xR + r3, tf + r3},
        {xR, tf + r},
        {xR, h - tf - r},
        {xR + r3, h - tf - r3},
        {xR + r, h - tf},
        {b, h - tip},
        {b, h},
        {0, h},
        {0, h - tip},
        {xL - r, h - tf},
        {xL - r3, h - tf - r3},
        {xL, h - tf - r},
        {xL, tf + r},
        {xL - r3, tf + r3},
        {xL - r, tf},
        {0, tip},
        {0, 0},
    }};
    auto& f = m.figure;
    for (std::size_t i = 0; i < pts.size(); ++i) f.OutlinePt[i + 1] = pts[i];
    f.OutlineCount = 21;
    f.FigOutlineSet = 1;
    f.FigH = h;
    f.FigB = b;
    f.FigCentroidZ = h / 2;
    f.FigCentroidY = b / 2;
}

}  // namespace velkona::rolled_i
